#pragma once
// The explanation dialogs of three condition groups of the method search:
// frmHosokuAncSelect1 "引張材の構成について", frmHosokuAncSelect2 "応力の伝達方式
// について" and frmHosokuAncSelect5 "評定・審査機関について". Each is a read-only
// table of the group's items, one row each, with a sentence per item from the
// delivered texts (ancselectdata.h), and a "閉じる" button.

#include "platform/grid/sheetmodel.h"

#include <QDialog>
#include <QStringList>

namespace ui {
class SheetView;
}

namespace lumo {

class frmHosokuAncSelectTable : public QDialog {
    Q_OBJECT
public:
    // Shows the dialog modally.
    void ShowForm();
    grid::SheetModel& sheet() { return sheet_; }

protected:
    struct Layout {
        QString objectName;
        QString caption;
        double width;  // twips
        double height; // twips
        QStringList headers;
        QList<double> columnWidths;
        QString table;       // table of the delivered texts
        QList<QStringList> rows; // fixed cells of each row; the sentence follows
    };
    frmHosokuAncSelectTable(const Layout& layout, QWidget* parent);

private:
    grid::SheetModel sheet_;
    ui::SheetView* view_ = nullptr;
};

class frmHosokuAncSelect1 : public frmHosokuAncSelectTable {
    Q_OBJECT
public:
    explicit frmHosokuAncSelect1(QWidget* parent = nullptr);
};

class frmHosokuAncSelect2 : public frmHosokuAncSelectTable {
    Q_OBJECT
public:
    explicit frmHosokuAncSelect2(QWidget* parent = nullptr);
};

class frmHosokuAncSelect5 : public frmHosokuAncSelectTable {
    Q_OBJECT
public:
    explicit frmHosokuAncSelect5(QWidget* parent = nullptr);
};

} // namespace lumo
