#pragma once
// cdlgLength ("報告書出力"): the report output dialog of one result. The
// user chooses the report parts, may give the anchor body length La the
// report prints instead of the calculated one and a free length per stage,
// and previews or prints the report. The checks and the stored choices are
// basReport's (anchor/report/lengthchoices.h).

#include "anchor/report/lengthchoices.h"
#include "platform/grid/sheetmodel.h"
#include "platform/report/reportengine.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class ReportPrinter;
class SheetView;
} // namespace ui

namespace lumo {

class cdlgLength : public QDialog {
    Q_OBJECT
public:
    // wordFlag 1: the word-processor output, any other value paper.
    explicit cdlgLength(int16_t wordFlag, QWidget* owner = nullptr);
    ~cdlgLength() override;

    // Keeps the flag and shows the dialog modal.
    static void ShowForm(int16_t wordFlag, QWidget* owner = nullptr);

    report::ReportEngine& Jvrpt1() { return engine_; }
    ui::ReportPrinter& printer() { return *printer_; }
    grid::SheetModel& sheet() { return sheet_; }

    // Opens the preview of the report (the window, modal); tests replace it.
    std::function<void(QWidget* owner)> showPreview;

protected:
    // The La box: its text selected on entry, Up and Down move to the
    // previous and next control.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing is refused while a document is being written.
    void reject() override;
    // However the dialog ends, what the user typed is kept for the result.
    void done(int result) override;

private:
    void build();
    void fillDialog();
    void refreshLengths();
    float laForSums() const;
    void onLaTicked();
    void onFreeTicked();
    void onLaLeft();
    void onCellChanged(int col, int row);
    void onOutput();
    bool anyReportChecked();
    void outputPaper();
    void outputWord();
    std::vector<float> freeLengths() const;
    void setFreeLength(int row, const QString& text);
    void restoreInput();
    void keepInput();

    int16_t wordFlag_ = 0;
    report::ReportEngine engine_;
    std::unique_ptr<ui::ReportPrinter> printer_;
    grid::SheetModel sheet_;
    basReport::LengthDialogValues values_;
    QCheckBox* checkCalc_ = nullptr;
    QCheckBox* checkAnc_ = nullptr;
    QPushButton* note_ = nullptr;
    std::array<QLabel*, 5> label1_{};
    std::array<QLabel*, 5> lblValue_{};
    std::array<QLabel*, 5> lblUnit_{};
    QGroupBox* fraLa_ = nullptr;
    std::array<QCheckBox*, 2> chkOut_{};
    QLineEdit* imTxtLa_ = nullptr;
    QLabel* lblLab_ = nullptr;
    QGroupBox* fralf_ = nullptr;
    ui::SheetView* vaSpread1_ = nullptr;
    QPushButton* ok_ = nullptr;
    bool checkingLa_ = false;
    bool busy_ = false;
};

} // namespace lumo
