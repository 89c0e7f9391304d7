#pragma once
// 「印刷プレビュー」: the pages of one paper report of the main program, paged
// and zoomed, printed on request. The report is laid out once when the window
// loads; its pages stay with the window until it closes, so it prints as
// often as the user asks. The same window prints a report without showing
// itself (NotShowForm).
//
// The layout of each report kind comes from the installed PreviewLayout (the
// program installs one that reads the project); printing goes to the
// installed PrintSink (by default the print dialog, then the printer).

#include "platform/report/page.h"
#include "platform/report/reportengine.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace ui {
class PageView;
}

namespace tervan {

class frmPreview : public QDialog {
    Q_OBJECT
public:
    // Lays out report kind into the engine at scale; returns its page count.
    using PreviewLayout =
        std::function<int16_t(::report::ReportEngine& c, int16_t kind, int16_t number, int16_t header, int16_t scale)>;
    // Prints the pages; owner parents a dialog.
    using PrintSink = std::function<void(const QList<::report::Page>& pages, QWidget* owner)>;

    static PreviewLayout setLayout(PreviewLayout layout);
    static PrintSink setPrintSink(PrintSink sink);

    explicit frmPreview(QWidget* owner = nullptr);
    ~frmPreview() override;

    // Stores the values and shows the window modally; returns when it closes.
    static void ShowForm(int16_t orientation, int16_t kind, int16_t number, int16_t header, QWidget* owner = nullptr);
    // Prints the report without showing a window.
    static void NotShowForm(int16_t kind, int16_t number, int16_t header, QWidget* owner = nullptr);

    // The loading: lays out the report, page 1, the whole page in view. A
    // failure is shown and leaves the window empty (it still closes).
    void Form_Load();
    void setReport(int16_t orientation, int16_t kind, int16_t number, int16_t header);

    // The zoom that fits the page (mode 0 width, 1 height, 2 both), 25..150.
    int16_t GetFitScale(int16_t mode) const;

    void cmdPrint_Click();
    void cmdNext_Click();
    void cmdPrev_Click();
    void cboScale_Click();

    // What the report is, as its document is named ("座標一覧表"); a print to
    // a file proposes a file under it.
    QString reportName() const;

    int pageCount() const { return pageCount_; }
    const ::report::ReportEngine& engine() const { return Jvrpt1_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

private:
    void PrintReport();
    void ShowPageNumber();
    void UpdatePageButtons();

    ::report::ReportEngine Jvrpt1_;
    ui::PageView* JiveViewCtrl1_ = nullptr;
    QPushButton* cmdPrev_ = nullptr;
    QPushButton* cmdNext_ = nullptr;
    QComboBox* cboScale_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
    QLabel* lblPage_ = nullptr;

    int16_t orientation_ = 0;
    int16_t kind_ = 0;
    int16_t number_ = 0;
    int16_t header_ = 0;
    bool loading_ = false;
    int pageCount_ = 0;
};

} // namespace tervan
