#pragma once
// 「印刷プレビュー」 of the cost tables: the recorded pages of one printed table,
// page by page, with a zoom list (fixed zooms, page width, whole page), page
// buttons and printing. It opens maximized at "ページ全体を表示", which it
// takes again whenever it becomes the active window; a resize applies the
// chosen entry again.

#include "platform/report/page.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QPushButton;

namespace ui {
class PageView;
}

namespace qost {

class frmPreview : public QDialog {
    Q_OBJECT
public:
    explicit frmPreview(QWidget* owner = nullptr);

    // The pages to show; page 1 is shown.
    void setPages(const QList<::report::Page>& pages);
    // Shows pages modally, maximized. reportKind names the table for the file
    // a print to a file proposes ("アンカー工総括表").
    static void ShowForm(const QList<::report::Page>& pages, QWidget* owner, const QString& reportKind = QString());
    void setReportKind(const QString& kind) { reportKind_ = kind; }

    // "P.<current>/<count>".
    void ShowPageState();
    void EnablePageButtons();
    // Applies the selected zoom entry (none selected: the zoom stays).
    void ApplyZoomChoice();
    ui::PageView* viewer() const { return JiveViewCtrl1; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void onNext();
    void onPrev();
    void onPrint();
    void chooseWholePage();

    QList<::report::Page> pages_;
    QString reportKind_;
    QLabel* lblPage;
    QPushButton* cmdPrev;
    QPushButton* cmdNext;
    QComboBox* cboScale;
    QPushButton* cmdPrint;
    QPushButton* cmdClose;
    ui::PageView* JiveViewCtrl1;
};

} // namespace qost
