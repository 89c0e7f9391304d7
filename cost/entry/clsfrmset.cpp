#include "cost/entry/clsfrmset.h"

#include "cost/engine/coststate.h"
#include "cost/entry/filelists.h"
#include "cost/records/condchoice.h"

#include "common/vb/vberror.h"

#include <array>

namespace qost {

namespace {

// VB's Trim: blanks (not other white space) at both ends.
QString trimBlanks(const QString& s)
{
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && s[first] == QLatin1Char(' '))
        ++first;
    while (last > first && s[last - 1] == QLatin1Char(' '))
        --last;
    return s.mid(first, last - first);
}

const typCOND_ANCLIST& entry(const std::vector<typCOND_ANCLIST>& list, int16_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return list[static_cast<std::size_t>(index)];
}

std::array<CostEditorWindow, CostEditorCount>& editorWindows()
{
    static std::array<CostEditorWindow, CostEditorCount> windows;
    return windows;
}

} // namespace

CostEditorWindow setCostEditorWindow(CostEditor editor, CostEditorWindow window)
{
    CostEditorWindow& slot = editorWindows()[std::size_t(editor)];
    CostEditorWindow before = std::move(slot);
    slot = std::move(window);
    return before;
}

void ShowCostEditor(CostEditor editor, const QString& fileName)
{
    const CostEditorWindow& window = editorWindows()[std::size_t(editor)];
    if (window)
        window(fileName);
}

void clsFrmSet::DataInit(typCOND_CHOICE& choice, bool STB_3DFlag) const
{
    FillDefaultCondChoice(choice, STB_3DFlag);
}

void clsFrmSet::SetCondAnclist(const std::vector<typCOND_ANCLIST>& slope,
                               const std::vector<typCOND_ANCLIST>& retaining)
{
    if (slope.empty())
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    slope_ = slope;
    if (retaining.empty())
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    retaining_ = retaining;
}

typCOND_ANCLIST clsFrmSet::GetCondAnclist(int16_t index) const
{
    return entry(slope_, index);
}

typCOND_ANCLIST clsFrmSet::GetCondAncdodomelist(int16_t index) const
{
    return entry(retaining_, index);
}

uint8_t clsFrmSet::BugaFileListExist() const
{
    return basF_PBFILE2::FindFileListIndex(state().bugaFileList, choice_.strFileNameB, 1) >= 0 ? 1 : 0;
}

uint8_t clsFrmSet::MTFileListExist() const
{
    return basF_PBFILE2::FindFileListIndex(state().tankaFileList, choice_.strFileNameT, 1) >= 0 ? 1 : 0;
}

void clsFrmSet::SetDDEesty(bool ddeswitch) const
{
    state().ddeSwitch = ddeswitch;
}

void clsFrmSet::SetDDEreturnText(const QString& text) const
{
    state().ddeReturnText = trimBlanks(text);
}

QString clsFrmSet::GetDDEreturnText() const
{
    return state().ddeReturnText;
}

} // namespace qost
