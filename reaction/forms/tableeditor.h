#pragma once
// The frame every standard-table editor shares: one table sheet shown in the
// grid "spd1" with the buttons "cmdOk" and "cmdCancel", configured by the
// table's schema. It loads the table file (an unreadable file is reported
// once and the editor opens without "OK", so nothing is saved over it), asks
// before saving, writes the file atomically and then refreshes the library's
// table from the saved sheet. A failed write names the file and the reason
// and keeps the editor open with its edits.

#include "reaction/tables/tableschema.h"

#include "platform/grid/sheetmodel.h"

#include <QDialog>

class QPushButton;
class QVBoxLayout;

namespace ui {
class SheetView;
}

namespace kovo {

class TableEditor : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Edit, View, Reference };

    TableEditor(basKikaku::TableId table, QWidget* parent = nullptr);

    grid::SheetModel& sheet() { return sheet_; }
    ui::SheetView* grid() const { return spd1_; }
    Mode mode() const { return mode_; }
    // The table file could not be read when the editor loaded.
    bool unreadable() const { return unreadable_; }

protected:
    const basKikaku::TableSchema& schema() const { return schema_; }
    QVBoxLayout* body() const { return body_; }
    QPushButton* okButton() const { return cmdOk_; }
    QPushButton* cancelButton() const { return cmdCancel_; }

    // Loads the table file into the sheet (rows as ApplySchema takes them)
    // and reports a file that cannot be read.
    void loadTable(int rows = 0);
    // Edit: "OK" saves; View: no "OK", "閉じる", every cell locked;
    // Reference: every cell locked, "OK" reads "代入".
    void setMode(Mode mode);
    // Locks or unlocks every cell of a sheet.
    static void lockAll(grid::SheetModel& sheet, bool locked);

    // "現在の設定値を保存していいですか？": Yes runs save (the dialog closes
    // when it succeeds), No closes, Cancel keeps the editor open.
    void askAndSave(const std::function<bool()>& save);
    // Saves a sheet to its table file and refreshes its table; a failure is
    // shown and gives false.
    bool saveSheet(const grid::SheetModel& sheet, const basKikaku::TableSchema& schema);
    // Column widths that show the headings and every value.
    static void fitColumns(grid::SheetModel& sheet);
    // The grid sized to its shown columns and rows rows at once, with a
    // vertical scroll bar when it holds more.
    static void fitRows(ui::SheetView* view, int rows);

    // "OK" in edit mode (askAndSave with the sheet by default) and in
    // reference mode (nothing by default).
    virtual void onOk();
    virtual void onReference() {}

private:
    const basKikaku::TableSchema& schema_;
    grid::SheetModel sheet_;
    ui::SheetView* spd1_;
    QVBoxLayout* body_;
    QPushButton* cmdOk_;
    QPushButton* cmdCancel_;
    Mode mode_ = Mode::Edit;
    bool unreadable_ = false;
};

} // namespace kovo
