#pragma once
// cdlgPreview ("印刷プレビュー"): the result list or the calculation report
// (intPreviewKind of the library state), one page at a time at a chosen scale,
// with paging and printing. Every page shown is a preview run of the report
// on the window's own engine; the scale is the view's zoom.

#include "platform/report/reportengine.h"

#include <QDialog>

#include <cstdint>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace ui {
class PageView;
class ReportPrinter;
} // namespace ui

namespace lumo {

class cdlgPreview : public QDialog {
    Q_OBJECT
public:
    explicit cdlgPreview(QWidget* owner = nullptr);
    ~cdlgPreview() override;

    // Shows the window maximized and modal over owner. The opener has set
    // intOutMode 0, intScale and intPreviewKind (and counted the report).
    static void ShowForm(QWidget* owner);

    int currentPage() const { return current_; }
    int lastPage() const { return last_; }
    report::ReportEngine& Jvrpt1() { return engine_; }
    ui::ReportPrinter& printer() { return *printer_; }
    ui::PageView& view() { return *picArea_; }

    // The scale choices of cboScale, in list order.
    static const int kScales[7];

protected:
    // The viewport's resizes: a fitted scale fits again.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The first showing fits the page to the window as it opens.
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void applyScale();
    void drawPage();
    void onScaleChosen(int index);
    void onScaleTyped();
    void onPageClicked();
    void onPrint();
    void showScaleText();
    void refit();
    int fit(int choice) const;

    report::ReportEngine engine_;
    std::unique_ptr<ui::ReportPrinter> printer_;
    ui::PageView* picArea_ = nullptr;
    QComboBox* cboScale_ = nullptr;
    QLabel* lblPage_ = nullptr;
    QPushButton* cmdPre_ = nullptr;
    QPushButton* cmdNext_ = nullptr;
    int current_ = 1;
    int last_ = 1;
    int remembered_ = 100;
    int choice_ = 8;
};

} // namespace lumo
