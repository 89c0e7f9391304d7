#pragma once
// The preview window of the reaction-structure reports: the finished pages
// of one report, paged, zoomed (fixed steps or fitted to the window) and
// printed. The report is built before the window shows (PrnRtn::MakeReport);
// an error there ends the output before anything opens.

#include "platform/report/page.h"

#include <QDialog>
#include <QList>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace ui {
class PageView;
}

namespace kovo {

class frmPreview : public QDialog {
    Q_OBJECT
public:
    // Prints pages for owner: false when the user cancelled; a failure
    // raises vb::VbError. The default shows the print dialog.
    using PrintSink = std::function<bool(const QList<::report::Page>& pages, QWidget* owner)>;
    // Installs a sink (nullptr: the print dialog); returns the one before.
    static PrintSink setPrintSink(PrintSink sink);
    static const PrintSink& printSink();

    // pages of one report on paper of paperWidth × paperHeight twips (0
    // when the report has no sheet).
    frmPreview(const QList<::report::Page>& pages, int32_t paperWidth, int32_t paperHeight,
               QWidget* owner = nullptr);

    // The zoom the viewer shows.
    int zoom() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void cboScale_Click();
    void cmdNext_Click();
    void cmdPrev_Click();
    void cmdPrint_Click();
    void ShowPageNumber();
    void UpdatePageButtons();
    int GetFitScale(int mode) const;
    void placeControls();

    QList<::report::Page> pages_;
    int32_t paperWidth_ = 0;
    int32_t paperHeight_ = 0;
    QLabel* lblPage_ = nullptr;
    QPushButton* cmdPrev_ = nullptr;
    QPushButton* cmdNext_ = nullptr;
    QComboBox* cboScale_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
    ui::PageView* JiveViewCtrl1_ = nullptr;
};

} // namespace kovo
