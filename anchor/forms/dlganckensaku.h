#pragma once
// DlgAncKensaku "検索条件一覧表": the condition table of the method search, one
// row per permanent method in use and one column per condition item, "○"
// where the method meets the condition. In edit mode a click on a mark cell
// switches it; "初期設定に戻す" shows the factory marks; "OK" writes the grid
// back into CheckMarkTBL in one transaction. The grid is the working copy:
// nothing reaches the database before OK, and a failed write shows the
// database error and keeps the dialog open with its edits. Saving replaces the
// whole table, so marks of methods that are not listed are gone afterwards.

#include "anchor/catalog/idconvertor.h"
#include "platform/grid/sheetmodel.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <cstdint>

class QCheckBox;

namespace db {
class Database;
}
namespace ui {
class SheetView;
}

namespace lumo {

class DlgAncKensaku : public QDialog {
    Q_OBJECT
public:
    // Grid columns: the method name, the marks of condition items 1-14 in
    // columns 2-15, the description button.
    static constexpr int ColName = 1;
    static constexpr int ColFirstMark = 2;
    static constexpr int ColLastMark = 15;
    static constexpr int ColButton = 16;

    explicit DlgAncKensaku(QWidget* parent = nullptr);

    // Shows the table over the open connection (the caller closes it). True
    // when the marks were written back.
    bool ShowForm(db::Database& cn);

    grid::SheetModel& sheet() { return sheet_; }
    ui::SheetView* view() const { return view_; }
    bool isModified() const { return modified_; }

private:
    void build();
    void formLoad();
    void widenToColumns();
    void loadMethods();
    void showMarks(bool factory);
    void onCellClicked(int col, int row);
    void onButtonClicked(int col, int row);
    void onDefault();
    void onOK();
    void writeMarks();

    db::Database* cn_ = nullptr;
    grid::SheetModel sheet_;
    ui::SheetView* view_ = nullptr;
    QCheckBox* chkInput_ = nullptr;
    QList<int16_t> ids_;  // method number by grid row (index 0 free)
    QList<QString> names_; // method name by grid row (index 0 free)
    IdConvertor conv_;
    bool modified_ = false;
    bool result_ = false;
};

} // namespace lumo
