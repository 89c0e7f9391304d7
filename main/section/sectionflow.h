#pragma once
// The rules of the automatic-design window that need no window: the record
// guard (backups taken when the window opens, restored when it closes unless
// a run's adopted pattern is kept), the checks in front of the four flow
// steps with their messages and tabs, the pattern browser's index, the
// caption and the layout arithmetic of a resize. The window calls these and
// shows what they decide.

#include "main/project/projectdata.h"
#include "main/section/strata.h"

#include <QString>

#include <cstdint>

namespace tervan {

namespace section {

// Input tabs of the window (the ground, strata-line and soil tabs are in
// strata.h).
inline constexpr int TabSlip = 2;
inline constexpr int TabAnchorage = 3;

// The records the window may change and their backups. Keep flags −1 keep the
// current record at closing, 0 restore it from the backup.
struct SectionRecordGuard {
    int16_t KeepAncInf = 0;
    int16_t KeepHanInf = 0;
    lumo::typANCINF AncInfBackup;
    kovo::typHanInf HanInfBackup;

    // Opening anew: both keep flags −1 and both backups from the records.
    void open(const prj::ProjectData& p);
    // A run starts: the records the engine changes are restored at closing
    // unless the result list adopts a pattern (it sets the flags again).
    void runStarted();
    // Closing: a kept slope-anchor record takes the automatic design's
    // drilling-diameter rule and diameter; a record not kept is restored from
    // its backup. Each keep flag is cleared only where it was set, and both
    // backups are taken again from the records.
    void close(prj::ProjectData& p);
    // Saving from the window: the records go back to the backups first, so
    // a shown but not adopted pattern is not saved. A record whose keep flag
    // is set (an adopted pattern) is saved as it stands.
    void restoreForSave(prj::ProjectData& p) const;
    // After the save, both backups from the records again.
    void takeBackups(const prj::ProjectData& p);
};

// Whether the main window only shows the hidden window again with all its
// state: it was closed before in this project, the anchor settings were not
// changed since and no data the automatic design depends on changed.
bool reshowOnly(bool autoFormOpened, bool anchorSettingsChanged, bool autoDataChanged);

// The outcome of a flow step's check: ok, or the message (information icon)
// and the tab to bring forward (-1 none).
struct FlowCheck {
    bool ok = true;
    QString message;
    int tab = -1;

    bool operator==(const FlowCheck&) const = default;
};

inline const QString MsgNoSlipSurface = QStringLiteral("すべり面が入力されていません。");
inline const QString MsgNoAnchorage = QStringLiteral("定着地盤が入力されていません。");
inline const QString MsgNoRanges = QStringLiteral("のり面の設定が行なわれてません。[のり面指定]より指定してください。");
inline const QString MsgGroundShort = QStringLiteral("地表線が入力不足です。");
inline const QString MsgRangesMissing = QStringLiteral("のり面設定が行なわれてません。");
inline const QString MsgNoAutoRun =
    QStringLiteral("自動計算が行なわれてません。[自動計算 (配置条件)]より計算してください。");
inline const QString MsgStopRun = QStringLiteral("計算を中断してもよろしいですか？");

// Step 1 "のり面指定" after the strata check passed: the slip surface, then
// the anchorage ground, each need two points.
FlowCheck checkStepRanges(const SectionLines& lines);
// Step 2 "自動計算 (配置条件)" after the strata check passed: a slope range.
FlowCheck checkStepConditions(bool hasRange);

// Before any step that works on the section: a ground line whose distances
// run backwards is named (the ground tab), since the strata built from a
// folded line cannot be told apart.
FlowCheck checkGroundOrder(const SectionLines& lines);
// Step 3 "概算工事費結果一覧" without patterns, after the strata check: a
// ground line of two points and a slope range, then rows of a run to list
// (hasRows: the last run left rows, or a run has just ended).
FlowCheck checkStepResultList(const SectionLines& lines, bool strataOk, bool hasRange, bool hasRows);

// The browse buttons 0 "《", 1 "<", 2 ">", 3 "》": the new pattern index.
int browsePattern(int button, int index, int patternCount);

// "自動計算の地形条件", with " - [file name]" when the project has a file name.
QString sectionCaption(const QString& fileName);

// The current line kind of an input tab: ground 0, strata 3 + list index,
// slip surface 1, anchorage ground 2, the soil tab 0.
int16_t currentLineKind(int tab, int strataListIndex);

// The smallest size of the window in the normal state, twips.
inline constexpr int MinWindowWidth = 12630;
inline constexpr int MinWindowHeight = 8895;

// The layout of a resize, in twips.
struct SectionLayout {
    int width = 0;
    int height = 0;
    int inputFrameTop = 50;
    int inputFrameHeight = 0;
    int resultFrameHeight = 0;
    int tabHeight = 0;
    int gridHeight = 0;
    int frame99Top = 0;
    bool resultGridsVisible = false;
    int kekkaListHeight = 0;
    int spread2Height = 0;
    int closeLeft = 0;
};
// lowerPaneHeight: the height of the lower left pane; normal: the window is
// in the normal state (a normal window is kept at least 12630 × 8895).
SectionLayout layoutFor(int width, int height, int lowerPaneHeight, bool normal, int closeButtonWidth);

} // namespace section

} // namespace tervan
