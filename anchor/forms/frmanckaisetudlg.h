#pragma once
// frmAncKaisetuDlg: the description of one anchor method, captioned with its
// name and "の説明": up to four feature lines, a contact table whose first
// row is the method's name, and a link to the method's page when the
// description has one. Descriptions come from the delivered texts
// (ancselectdata.h, table "kaisetu": method number, page, four lines, six
// contact values); a method without one shows empty lines.

#include "platform/grid/sheetmodel.h"

#include <QDialog>
#include <QLabel>

#include <cstdint>

class QFrame;

namespace ui {
class SheetView;
}

namespace lumo {

class frmAncKaisetuDlg : public QDialog {
    Q_OBJECT
public:
    explicit frmAncKaisetuDlg(QWidget* parent = nullptr);

    // Fills the dialog for the method and shows it modally.
    void ShowForm(int16_t ancNo, const QString& ancName);

    // Fills the dialog without showing it (ShowForm's load).
    void load(int16_t ancNo, const QString& ancName);
    QString pageAddress() const { return pageAddress_; }
    grid::SheetModel& contacts() { return contacts_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void setLinkHover(bool hover);

    int16_t ancNo_ = 0;
    QString ancName_;
    QString pageAddress_;
    grid::SheetModel contacts_;
    ui::SheetView* sprdContact_ = nullptr;
    QLabel* lblTokutyou_[4] = {};
    QFrame* linkFrame_ = nullptr;
    QLabel* lblHpAddress_ = nullptr;
    QFrame* lineHpAddress_ = nullptr;
};

} // namespace lumo
