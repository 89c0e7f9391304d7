#pragma once
// cdlgResult: the results of the anchor calculation, one table row per chosen
// tendon and inclination. Building the form runs the calculation; the user
// marks one row and decides what follows: the hand-over to the reaction-
// structure (or steel waling) calculation, the cost summary, the maintenance
// cost, the quantity calculation, or closing. How the form was left goes into
// the library state (Closed1, PosCheckNo, PosSortKey, OppCalClose_Flag,
// AncPlateType, the quantity conditions). Every decision is a function of
// basResultForm; the form shows the table those functions leave.

#include "anchor/calc/resultsession.h"
#include "anchor/result/resulttable.h"
#include "platform/grid/sheetmodel.h"
#include "platform/report/reportengine.h"

#include <QDialog>
#include <QString>

#include <memory>

#include <cstdint>

class QFrame;
class QLabel;
class QPushButton;

namespace ui {
class ReportPrinter;
class SheetView;
} // namespace ui

namespace lumo {

class cdlgResult : public QDialog {
    Q_OBJECT
public:
    // Builds the form over owner (the window OwnerWindowHandle of the
    // free-length keeper names, when there is one, takes its place) and runs
    // the calculation on the kept anchor record.
    explicit cdlgResult(QWidget* owner = nullptr);
    ~cdlgResult() override;

    // "END" when the calculation gave no result: the form is not to be shown.
    QString Tag() const { return tag_; }
    // The table content the form shows.
    const ResultTable& table() const { return table_; }
    // The marked row as the form last saw it (basResultForm codes).
    int16_t markedRow() const { return marked_; }

    // The owner window the main program named (QWidget::find of the keeper's
    // OwnerWindowHandle), or nullptr.
    static QWidget* mainOwnerWindow();

    // Closing, by any path: the main program's object is told to clear its
    // drilling and free lengths when the form was left with "閉じる", its
    // close box or after a hand-over.
    void done(int r) override;

private:
    void build();
    void subFormInit();
    void calculate();
    void showTable();
    void updateButtons();
    int16_t sortMode() const;

    void onMarkClicked(int col, int row, int down);
    void onCellChanged(int col, int row);
    void onOptimum();
    void onStep();
    void onSort();
    void onFollow(int16_t closeAction);
    void onQuantity();
    void onHandover();
    void onListPrint();
    void onListPreview();
    void onReport(int16_t outMode);
    void onListWord();
    void onReportWord();

    ResultTable table_;
    grid::SheetModel sheet_;
    ResultSession session_;
    QString tag_;
    int16_t marked_ = -1;
    bool closed_ = false;

    QFrame* frameButton_ = nullptr;
    ui::SheetView* sprRes_ = nullptr;
    // The result list's print (Jvrpt1) and its printer.
    report::ReportEngine jvrpt1_;
    std::unique_ptr<ui::ReportPrinter> printer_;

public:
    report::ReportEngine& Jvrpt1() { return jvrpt1_; }
    ui::ReportPrinter& printer() { return *printer_; }
};

// What the "計算" button of the anchor setting form runs for the
// horizontal-force design, after its own checks: builds the result form
// (which calculates) and, when there are results, shows it modally over
// settingForm. False when nothing was calculated (the form was unloaded
// unshown). The caller then reads OppCalClose_Flag and Closed1.
bool RunResultForm(QWidget* settingForm);

// Installs the windowed result form that clsAnchor::ExecCalc shows, and the
// report dialog and preview window of the entry class.
void installResultWindow();

} // namespace lumo
