/*
 * Shows one standard table in a grid and carries it from file to sheet and back. A derived editor
 * sets its title, loads the table and then chooses the mode, since the mode decides from the load
 * result whether OK may show. OK commits the cell being edited and goes to the save or the
 * reference handler; saving passes through a confirmation, and the dialog closes after a
 * successful write. The sizing helpers measure the sheet first and the view afterwards.
 */
#include "reaction/forms/tableeditor.h"

#include "reaction/state/modulestate.h"
#include "reaction/tables/tablefile.h"

#include "platform/msg/messagebox.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "ui/sheetview.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>

#include <cmath>
#include <QVBoxLayout>

namespace kovo {

TableEditor::TableEditor(basKikaku::TableId table, QWidget* parent)
    : QDialog(parent), schema_(basKikaku::Schema(table))
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* outer = new QVBoxLayout(this);
    // A layout of its own above the buttons, so a derived editor can add widgets to it without
    // disturbing the button row.
    body_ = new QVBoxLayout;
    outer->addLayout(body_);
    spd1_ = new ui::SheetView(this);
    spd1_->setObjectName(QStringLiteral("spd1"));
    spd1_->setSheet(&sheet_);
    ui::CommonControl::SetSpreadStyle(*spd1_);
    body_->addWidget(spd1_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOk_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel_ = new QPushButton(QStringLiteral("キャンセル"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdOk_);
    buttons->addWidget(cmdCancel_);
    outer->addLayout(buttons);

    connect(cmdOk_, &QPushButton::clicked, this, [this] {
        ui::guard(this, [this] {
            // Brings a cell still open for editing into the sheet first; the save would otherwise
            // miss the last typed value.
            spd1_->commitEdit();
            if (mode_ == Mode::Reference)
                onReference();
            else
                onOk();
        });
    });
    // Cancel closes without the save question, so edits in the sheet are dropped.
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { reject(); }); });
}

// Call after the window title is set, because the error box uses it, and before setMode, because
// this hides OK even where Reference mode would show it for built-in content.
void TableEditor::loadTable(int rows)
{
    QString why;
    unreadable_ = !basKikaku::LoadTableSheet(sheet_, schema_, mSubHanryoku::state().DataPath, rows, &why);
    fitColumns(sheet_);
    if (unreadable_) {
        msg::MsgBox(why, msg::vbOKOnly | msg::vbExclamation, windowTitle());
        cmdOk_->hide();
    }
}

// May be called again to change mode, but Edit does not unlock cells that View or Reference
// locked.
void TableEditor::setMode(Mode mode)
{
    mode_ = mode;
    switch (mode) {
    case Mode::Edit:
        cmdOk_->setText(QStringLiteral("OK"));
        cmdCancel_->setText(QStringLiteral("キャンセル"));
        cmdOk_->setVisible(!unreadable_);
        break;
    case Mode::View:
        cmdOk_->hide();
        cmdCancel_->setText(QStringLiteral("閉じる"));
        lockAll(sheet_, true);
        break;
    case Mode::Reference:
        cmdOk_->setText(QStringLiteral("代入"));
        cmdCancel_->setText(QStringLiteral("キャンセル"));
        // A table with built-in content can still be taken over when its file was unreadable.
        cmdOk_->setVisible(!unreadable_ || basKikaku::HasBuiltInContent(schema_.id));
        lockAll(sheet_, true);
        break;
    }
    adjustSize();
}

void TableEditor::lockAll(grid::SheetModel& sheet, bool locked)
{
    sheet.setLocked(grid::SheetModel::All, grid::SheetModel::All, locked);
}

void TableEditor::askAndSave(const std::function<bool()>& save)
{
    const int answer = msg::MsgBox(QStringLiteral("現在の設定値を保存していいですか？"),
                                   msg::vbYesNoCancel | msg::vbExclamation, QStringLiteral("保存確認"));
    if (answer == msg::vbYes) {
        // A failed save leaves the dialog open with the sheet as edited; Cancel matches neither
        // branch and does the same.
        if (save())
            accept();
    } else if (answer == msg::vbNo) {
        reject();
    }
}

bool TableEditor::saveSheet(const grid::SheetModel& sheet, const basKikaku::TableSchema& schema)
{
    QString why;
    if (basKikaku::SaveTableSheet(sheet, schema, mSubHanryoku::state().DataPath, mSubHanryoku::state().Kikaku, &why))
        return true;
    msg::MsgBox(why, msg::vbOKOnly | msg::vbExclamation, windowTitle());
    return false;
}

void TableEditor::fitColumns(grid::SheetModel& sheet)
{
    // Widths in digits: a full-width character takes two. The data sets the
    // width; the grid widens a column further where its heading needs it, at
    // the heading's own font.
    const auto widthOf = [](const QString& text) {
        // Takes the widest line of a multi-line text. "呼び名" counts 6, and "ｱﾝｶｰ力" also 6: four
        // half-width katakana at 1 each plus one full-width character at 2.
        int widest = 0;
        for (const QString& line : text.split(u'\n')) {
            int w = 0;
            for (QChar c : line)
                w += c.unicode() < 0x80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) ? 1 : 2;
            widest = std::max(widest, w);
        }
        return widest;
    };
    for (int c = 1; c <= sheet.columnCount(); ++c) {
        // At least 4 digits plus one of air, so an empty column becomes 5 wide. Sheet columns and
        // rows count from 1 here, unlike the view's model in fitRows.
        int widest = 4;
        for (int r = 1; r <= sheet.rowCount(); ++r)
            widest = std::max(widest, widthOf(sheet.text(c, r)));
        sheet.setColumnWidth(c, widest + 1);
    }
}

// Reads the view's present column widths, so fitColumns has to run first. With 10 rows of 20
// pixels, a header hint of 24 and a frame of 1, the height is 24 + 2 + 200 + 16 = 242.
void TableEditor::fitRows(ui::SheetView* view, int rows)
{
    // The header column as wide as the view made it for the longest row name.
    const QHeaderView* names = view->verticalHeader();
    int width = !names->isHidden() ? std::max(names->sizeHint().width(), names->minimumWidth()) : 0;
    width += 2 * view->frameWidth();
    for (int c = 0; c < view->model()->columnCount(); ++c)
        if (!view->isColumnHidden(c))
            width += view->columnWidth(c);
    int shown = 0;
    int height = view->horizontalHeader()->sizeHint().height() + 2 * view->frameWidth();
    int rowSize = view->verticalHeader()->defaultSectionSize();
    for (int r = 0; r < view->model()->rowCount(); ++r) {
        if (view->isRowHidden(r))
            continue;
        // The last shown row sets the height used for all rows; the header's default size stands
        // in when none is shown.
        rowSize = view->rowHeight(r);
        ++shown;
    }
    height += rows * rowSize;
    if (shown > rows)
        width += view->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(shown > rows ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Room for the header's own margins, which the hints leave out.
    view->setFixedSize(width + 40, height + 16);
}

void TableEditor::onOk()
{
    askAndSave([this] { return saveSheet(sheet_, schema_); });
}

} // namespace kovo
