#pragma once
// clsFrmSet: the conditions facade of the cost library, without its windows.
// It keeps one cost choice record and the two anchor lists of the conditions
// form, answers whether the chosen cost files are usable, and holds the
// library-wide DDE switch and DDE return text, and opens the editors of the
// unit-price and labour-rate files on the kept file names through the
// installed editor windows (none installed: nothing opens).
//
// Anchor lists are arrays (0 To n): n anchors in slots 0 .. n - 1 and a spare
// slot n, so a list without anchors has one element.

#include "cost/records/condrecords.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

namespace qost {

// The editors that clsFrmSet opens.
enum class CostEditor : uint8_t {
    Tanka,   // frmTanka, the unit prices
    ZaiInfo, // frmZaiInfo, the material information
    BugaA1,  // frmBugaA1, ministry-standard anchor rates
    BugaA2,  // frmBugaA2, anchor-association rates
    BugaA3,  // frmBugaA3, NM anchor rates
    BugaA5,  // frmBugaA5, SSL and QSA anchor rates
    BugaRSI, // frmBugaARSI, RSI anchor rates
    BugaIji, // frmBugaIji, maintenance rates
    BugaH,   // frmBugaH, reaction-structure rates
};
inline constexpr std::size_t CostEditorCount = 9;

// The window of one editor: opens it modally on the file name (a bare name in
// the cost data folder) and returns when it has closed. The cost library's
// forms install one per editor at start-up; until then (and in tests that
// install none) the headless default opens nothing.
using CostEditorWindow = std::function<void(const QString& fileName)>;
// Installs the window of an editor (an empty function: the headless default);
// returns the one installed before.
CostEditorWindow setCostEditorWindow(CostEditor editor, CostEditorWindow window);
// Opens the editor through its installed window.
void ShowCostEditor(CostEditor editor, const QString& fileName);

class clsFrmSet {
public:
    // Fills choice with the default cost choices; the kept record is not touched.
    void DataInit(typCOND_CHOICE& choice, bool STB_3DFlag) const;

    void SetCondChoice(const typCOND_CHOICE& choice) { choice_ = choice; }
    typCOND_CHOICE GetCondChoice() const { return choice_; }

    // Replaces both kept lists by copies. An empty array raises "subscript out
    // of range" (the lists are then kept as far as they were copied).
    void SetCondAnclist(const std::vector<typCOND_ANCLIST>& slope, const std::vector<typCOND_ANCLIST>& retaining);
    // Entry index of the kept lists; an index outside raises "subscript out of range".
    typCOND_ANCLIST GetCondAnclist(int16_t index) const;
    typCOND_ANCLIST GetCondAncdodomelist(int16_t index) const;

    // The editors, each opened modally on the kept unit-price (Tanka_Show,
    // Buzai_Show) or labour-rate file name (the others) as it stands.
    void Buzai_Show() const { ShowCostEditor(CostEditor::ZaiInfo, choice_.strFileNameT); }
    void Tanka_Show() const { ShowCostEditor(CostEditor::Tanka, choice_.strFileNameT); }
    void BugaA1_Show() const { ShowCostEditor(CostEditor::BugaA1, choice_.strFileNameB); }
    void BugaA2_Show() const { ShowCostEditor(CostEditor::BugaA2, choice_.strFileNameB); }
    void BugaA3_Show() const { ShowCostEditor(CostEditor::BugaA3, choice_.strFileNameB); }
    void BugaA5_Show() const { ShowCostEditor(CostEditor::BugaA5, choice_.strFileNameB); }
    void BugaRSI_Show() const { ShowCostEditor(CostEditor::BugaRSI, choice_.strFileNameB); }
    void BugaIjikanri_Show() const { ShowCostEditor(CostEditor::BugaIji, choice_.strFileNameB); }
    // The member's name is spelt so.
    void BugaH_Syow() const { ShowCostEditor(CostEditor::BugaH, choice_.strFileNameB); }

    // The conditions form on the kept record and lists (conditionwindows.h):
    // 1 after OK, the record and the slope-anchor list replaced; 0 otherwise.
    int16_t Jouken_Show();
    // The explanation of the RSI injection settings.
    void DlgRSIRepeatPour_Show() const;
    // The conversion window of old labour-rate and unit-price files.
    void ConvertDevoFileDlg_Show() const;

    // 1 when the kept labour-rate (unit-price) file name is among the valid
    // files of the cost data folder, compared in lower case; else 0.
    uint8_t BugaFileListExist() const;
    uint8_t MTFileListExist() const;

    // The library-wide DDE switch and DDE return text.
    void SetDDEesty(bool ddeswitch) const;
    // Stores the text without leading and trailing blanks.
    void SetDDEreturnText(const QString& text) const;
    QString GetDDEreturnText() const;

private:
    typCOND_CHOICE choice_;
    std::vector<typCOND_ANCLIST> slope_ = std::vector<typCOND_ANCLIST>(1);
    std::vector<typCOND_ANCLIST> retaining_ = std::vector<typCOND_ANCLIST>(1);
};

} // namespace qost
