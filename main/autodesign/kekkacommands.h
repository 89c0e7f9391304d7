#pragma once
// What the commands of the automatic-design result list do without a window:
// the checks of the chosen row and the messages they give, the range costs
// written before the reaction structures per installation range open, the
// text the list puts on the clipboard, the table the printed cost list reads,
// and the busy state of an output.

#include "main/autodesign/enginetypes.h"

#include "msg/messagebox.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qost {
struct typDEVO_RESULT;
}

namespace tervan {

namespace prj {
struct ProjectData;
}

namespace autodesign {

struct AutoResultStore;
class KekkaList;

// --- the chosen row ------------------------------------------------------

// The common start of the commands on the chosen row: the result-row index k
// of the ticked row, or the "選択エラー" message when no row is ticked.
struct ChosenRow {
    int k = -1;                       // result row; -1 when refused
    std::optional<msg::Message> refusal;
};
ChosenRow chosenResultRow(const KekkaList& list);

// Refusals of a result row without a design force (the range calculation)
// or without a force or decided body length (the detailed calculation).
std::optional<msg::Message> hanryokutaiRefusal(const AutoResultStore& store, int k);
std::optional<msg::Message> settingAnchorRefusal(const AutoResultStore& store, int k);
// The question before the list closes for the detailed calculation.
msg::Message settingAnchorQuestion();
// "クリップボードにコピーしました。"
msg::Message copiedMessage();

// --- range costs ------------------------------------------------------------

// Writes the costs of the installation ranges of result row k from the three
// estimates of that row (anchor work, structure, maintenance): per range in
// use (the engine's list, from ancCount: anchor stages per slope range, -1
// none) its structure cost, its maintenance as the sum of its own stages and
// its anchor cost per stage. Returns the maintenance total for the range
// report (0 without maintenance).
int32_t writeRangeCosts(SettiHanniArray& hanni, const std::array<int16_t, kRangeSlots>& ancCount,
                        const qost::typDEVO_RESULT& anc, const qost::typDEVO_RESULT& frame,
                        const qost::typDEVO_RESULT& iji, bool ijikanri);

// Estimates result row k through the cost glue (one estimate object, created
// and released here) and writes its range costs into hanni. Returns the
// maintenance total.
int32_t prepareRangeCosts(prj::ProjectData& p, int k, SettiHanniArray& hanni);

// Estimates result row k through the cost glue, as the detailed calculation
// does before it leaves the list.
void estimateResultRow(const prj::ProjectData& p, int k);

// --- clipboard and print table ------------------------------------------------

QString RemoveLineFeeds(const QString& text);

// The list as tab-separated text: four heading lines and one line per grid
// row; every cell (the row cell first) followed by a tab, every line by a
// line feed; visible columns only, the three grids side by side; a ticked
// check box as "●". Empty when the list has no rows.
QString kekkaClipboardText(const KekkaList& list);

// The texts of the base list for the printed cost list: cell(j, i) is column
// j (2 to the last column) of grid row i + 1, in the order of the window.
struct KekkaPrintTable {
    int columns = 0; // first index 0 .. columns
    int rows = 0;    // second index 0 .. rows
    std::vector<QString> texts;

    QString cell(int col, int row) const;
};
KekkaPrintTable MakePrintTable(const KekkaList& list);

// --- busy state -------------------------------------------------------------

// The busy state of a document output: IsBusy set and the commands disabled
// while the scope lives; on any exit (normal end, error, cancel) the exit
// step runs first (it closes the wait window), then IsBusy is cleared and the
// commands are enabled again.
class KekkaBusyScope {
public:
    KekkaBusyScope(KekkaList& list, std::function<void(bool enabled)> enableCommands);
    ~KekkaBusyScope();
    KekkaBusyScope(const KekkaBusyScope&) = delete;
    KekkaBusyScope& operator=(const KekkaBusyScope&) = delete;

    // Replaces the step run first on exit (e.g. closing the wait window).
    void setOnExit(std::function<void()> onExit) { onExit_ = std::move(onExit); }

private:
    KekkaList& list_;
    std::function<void(bool)> enable_;
    std::function<void()> onExit_;
};

} // namespace autodesign

} // namespace tervan
