#pragma once
// What the detail tables of the registration dialog share: a grid of the
// named tendon rows of the steel kind shown (column 1 the call name), a
// working copy of the registration buffer that the grid edits, and OK and
// Cancel. OK hands every listed row's values back to the buffer (the
// registration dialog stores the buffer when it saves the steel kind);
// Cancel drops the working copy.

#include "anchor/catalog/registrationstate.h"
#include "platform/grid/sheetmodel.h"

#include <QDialog>

#include <array>
#include <vector>

class QBoxLayout;
class QPushButton;

namespace ui {
class SheetView;
}

namespace lumo {

class TendonDetailTable : public QDialog {
    Q_OBJECT
public:
    grid::SheetModel& sheet() { return sheet_; }

protected:
    TendonDetailTable(QWidget* owner, const QString& objectName, const QString& gridName, int columns);

    // Lists the named rows of the buffer: their call names in column 1, one
    // table row each, and fills the working copy from the buffer.
    void listRows();
    int rowCount() const { return int(rows_.size()); }
    // The working record of table row r (1 to rowCount()).
    typTENDON& work(int r) { return work_[size_t(rows_[size_t(r - 1)])]; }

    // Sizes the grid to its shown columns and rows and adds it to the
    // dialog's layout below the given widgets.
    void place(std::initializer_list<QWidget*> above, std::initializer_list<QWidget*> below = {});

    // Makes column col number cells with decimals and limits, right-aligned.
    void numberColumn(int col, int decimals, double lowest, double highest);
    // A value as a number cell of that many decimals shows it; blank for 0
    // when zeroBlank.
    static QString cellText(double value, int decimals, bool zeroBlank = false);

    // A changed cell: takes its text into the working record.
    virtual void takeCell(int col, int r) = 0;
    // OK: copies the table's values of a working record back into the buffer.
    virtual void takeBack(const typTENDON& from, typTENDON& to) const = 0;

    grid::SheetModel sheet_;
    ui::SheetView* grid_ = nullptr;
    QPushButton* OKButton_ = nullptr;
    QPushButton* CancelButton_ = nullptr;

private:
    void onOK();

    std::vector<int> rows_;
    std::array<typTENDON, kTendonRowsPerKind> work_{};
};

} // namespace lumo
