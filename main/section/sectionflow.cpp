/*
 * Decides what the window may do and leaves the showing to its caller. The record guard is the
 * only part with state: open takes the backups, runStarted marks both records for restoring, and
 * close or restoreForSave then acts on the keep flags, where any value but 0 means keep. The step
 * checks return the first obstacle they meet as a message and a tab, or a default result that
 * means ok. The rest is plain arithmetic and lookup on the arguments.
 */
#include "main/section/sectionflow.h"

#include "main/section/sectionedit.h"

namespace tervan {

namespace section {

void SectionRecordGuard::open(const prj::ProjectData& p)
{
    KeepAncInf = -1;
    KeepHanInf = -1;
    takeBackups(p);
}

void SectionRecordGuard::runStarted()
{
    KeepAncInf = 0;
    KeepHanInf = 0;
}

// The two records are settled independently, so one can be kept while the other goes back. Both
// flags are 0 afterwards, and the fresh backups equal the records as they were left.
void SectionRecordGuard::close(prj::ProjectData& p)
{
    if (KeepAncInf != 0) {
        KeepAncInf = 0;
        p.gAncInf.intGSakukouType = p.Auto.AutoSakukouType;
        p.gAncInf.intGSakukou = p.Auto.AutoSakukou;
    } else {
        p.gAncInf = AncInfBackup;
    }
    if (KeepHanInf != 0)
        KeepHanInf = 0;
    else
        p.gHanInf = HanInfBackup;
    takeBackups(p);
}

// Leaves flags and backups as they are, so a later close still decides in the same way.
void SectionRecordGuard::restoreForSave(prj::ProjectData& p) const
{
    if (KeepAncInf == 0)
        p.gAncInf = AncInfBackup;
    if (KeepHanInf == 0)
        p.gHanInf = HanInfBackup;
}

void SectionRecordGuard::takeBackups(const prj::ProjectData& p)
{
    AncInfBackup = p.gAncInf;
    HanInfBackup = p.gHanInf;
}

bool reshowOnly(bool autoFormOpened, bool anchorSettingsChanged, bool autoDataChanged)
{
    return autoFormOpened && !anchorSettingsChanged && !autoDataChanged;
}

FlowCheck checkStepRanges(const SectionLines& lines)
{
    // The slip surface is tested first, so when both lines are short only its message appears.
    if (lines.ZahyouCount[KindSlip] < 2)
        return {false, MsgNoSlipSurface, TabSlip};
    if (lines.ZahyouCount[KindAnchorage] < 2)
        return {false, MsgNoAnchorage, TabAnchorage};
    return {};
}

FlowCheck checkGroundOrder(const SectionLines& lines)
{
    if (const std::optional<int> point = FirstBackwardGroundPoint(lines))
        return {false, BackwardGroundPointMessage(*point), TabGround};
    return {};
}

FlowCheck checkStepConditions(bool hasRange)
{
    if (!hasRange)
        return {false, MsgNoRanges, -1};
    return {};
}

FlowCheck checkStepResultList(const SectionLines& lines, bool strataOk, bool hasRange, bool hasRows)
{
    if (strataOk && hasRange) {
        // Before any run the list would open empty without a word.
        if (!hasRows)
            return {false, MsgNoAutoRun, -1};
        return {};
    }
    // Reached only when the strata or the range is lacking; the ground count then just chooses
    // between the two messages.
    if (lines.ZahyouCount[KindGround] < 2)
        return {false, MsgGroundShort, -1};
    return {false, MsgRangesMissing, -1};
}

int browsePattern(int button, int index, int patternCount)
{
    // Single steps stop at the ends instead of wrapping: with 4 patterns, button 2 at index 3
    // stays at 3. An unknown button keeps the index.
    switch (button) {
    case 0:
        return 0;
    case 1:
        return index > 0 ? index - 1 : index;
    case 2:
        return index < patternCount - 1 ? index + 1 : index;
    case 3:
        return patternCount - 1;
    default:
        return index;
    }
}

QString sectionCaption(const QString& fileName)
{
    QString caption = QStringLiteral("自動計算の地形条件");
    if (!fileName.isEmpty())
        caption += QStringLiteral(" - [") + fileName + QStringLiteral("]");
    return caption;
}

int16_t currentLineKind(int tab, int strataListIndex)
{
    switch (tab) {
    case TabStrataLines:
        // The list index counts from 0, so the first entry is the first stratum.
        return static_cast<int16_t>(KindFirstStratum + strataListIndex);
    case TabSlip:
        return KindSlip;
    case TabAnchorage:
        return KindAnchorage;
    default:
        return KindGround;
    }
}

SectionLayout layoutFor(int width, int height, int lowerPaneHeight, bool normal, int closeButtonWidth)
{
    SectionLayout l;
    l.width = width;
    l.height = height;
    // In any other window state the given size is taken as it is.
    if (normal) {
        if (l.width <= MinWindowWidth)
            l.width = MinWindowWidth;
        if (l.height <= MinWindowHeight)
            l.height = MinWindowHeight;
    }
    l.inputFrameHeight = lowerPaneHeight;
    l.resultFrameHeight = lowerPaneHeight - 200;
    l.tabHeight = lowerPaneHeight - 800;
    l.gridHeight = l.tabHeight - 500 >= 2535 ? l.tabHeight - 1600 : 2535;
    l.frame99Top = l.tabHeight + 240;
    // Below 4900 the result grids are hidden and both heights become 0, so the list height cannot
    // turn negative. A lower pane of 6000 gives a result frame of 5800 and a list of 900.
    l.resultGridsVisible = l.resultFrameHeight >= 4900;
    l.kekkaListHeight = l.resultGridsVisible ? l.resultFrameHeight - 4900 : 0;
    l.spread2Height = l.resultGridsVisible ? 495 : 0;
    // Follows the width after the minimum was applied: 12630 with a button 1200 wide gives 6780.
    l.closeLeft = l.width - closeButtonWidth + 350 - 5000;
    return l;
}

} // namespace section

} // namespace tervan
