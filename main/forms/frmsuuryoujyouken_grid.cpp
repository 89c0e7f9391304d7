// The anchor-type grid of the quantity conditions window: its view, keys,
// context menu and row commands, the bulk naming and the merge.

#include "main/forms/frmsuuryoujyouken.h"

#include "main/forms/dlgsuuryouancname.h"
#include "main/forms/dlgsuuryoutougou.h"
#include "main/quantity/anctypemerge.h"
#include "main/quantity/anctypenaming.h"

#include "common/text/cp932check.h"
#include "platform/msg/messagebox.h"
#include "ui/guard.h"
#include "ui/keycodes.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace tervan {

// Needs the widgets of buildQuantityFrame: it uses SprdAnchorInf and the Popup actions directly
// and looks the buttons up by object name. Buttons and menu entries run the same row commands, and
// both go through gridCommand.
void frmSuuryouJyouken::connectGrid()
{
    // Mouse presses in a scroll area arrive at its viewport, not at the view, so the filter sits
    // there and eventFilter compares with the same viewport.
    SprdAnchorInf->viewport()->installEventFilter(this);
    // Leaving a cell and every accepted edit recompute the derived columns.
    connect(SprdAnchorInf, &ui::SheetView::leaveCell, this,
            [this](int, int, int, int, bool*) { ui::guard(this, [this] { grid_.RecalcAnchorRows(); }); });
    connect(SprdAnchorInf, &ui::SheetView::changed, this, [this](int col, int row) {
        ui::guard(this, [this, col, row] {
            // A pasted text longer than the column takes is cut to its length.
            const quantity::AncTypeColumnDef& column = quantity::AncTypeColumn(col);
            QString text = grid_.sheet().text(col, row);
            // A maxLength of 0 means no limit. With a limit of 30, a pasted text of 35 characters
            // keeps its first 30.
            if (column.maxLength > 0 && text.size() > column.maxLength) {
                text = text.left(column.maxLength);
                grid_.sheet().setText(col, row, text);
            }
            // The names and remarks go into the project file in CP932: what
            // the code page lacks is taken out again and named.
            if (column.maxLength > 0 && !column.locked) {
                // Looks at the text as already cut, so a character that fell to the length limit
                // is not reported as well.
                const QString bad = cp932::unencodable(text);
                if (!bad.isEmpty()) {
                    QString kept = text;
                    // A character outside the basic plane takes two QChars and must go as a pair:
                    // one plain character and one pair make a size of 3 but two rounds. Each
                    // remove takes out every occurrence in the text.
                    for (qsizetype i = 0; i < bad.size();) {
                        const qsizetype n = bad.at(i).isHighSurrogate() && i + 1 < bad.size() ? 2 : 1;
                        kept.remove(bad.mid(i, n));
                        i += n;
                    }
                    grid_.sheet().setText(col, row, kept);
                    // Takes the last line of a header of several lines, so "A\nB" is named "B" in
                    // the message.
                    const QString field = column.header.section(QLatin1Char('\n'), -1)
                                          + QStringLiteral("（%1行目）").arg(row);
                    msg::MsgBox(cp932::unencodableMessage(field, bad), msg::vbOKOnly | msg::vbExclamation);
                }
            }
            // Comes after the cut and the removal, so the derived columns are worked out from the
            // text that stays in the cell.
            grid_.RecalcAnchorRows();
        });
    });
    // The name and remark editors take no more than their columns hold.
    connect(SprdAnchorInf, &ui::SheetView::editModeChanged, this, [this](int col, int, int mode, bool) {
        if (mode != 1)
            return;
        const quantity::AncTypeColumnDef& column = quantity::AncTypeColumn(col);
        // The cast gives null where the cell's editor is no line edit; the limit is then left to
        // the changed handler above.
        if (auto* edit = qobject_cast<QLineEdit*>(SprdAnchorInf->editor()); edit && column.maxLength > 0)
            edit->setMaxLength(column.maxLength);
    });
    connect(SprdAnchorInf, &ui::SheetView::keyDown, this, [this](int keyCode, int) {
        if (keyCode == ui::KeyDelete)
            ui::guard(this, [this] { grid_.DeleteKey(); });
    });

    // findChild matches the object names given in buildQuantityFrame. After a renaming on one side
    // only it returns null and the button stays unconnected. run is captured by value because it
    // must outlive connectGrid.
    const auto command = [this](const QString& name, std::function<void()> run) {
        auto* b = findChild<QPushButton*>(name);
        connect(b, &QPushButton::clicked, this, [this, run] { gridCommand(run); });
    };
    command(QStringLiteral("CmdNew"), [this] { grid_.AppendAnchorRow(); });
    // CmdAdd inserts and CmdNew appends, whereas in the menu PopupAdd is the one that appends.
    command(QStringLiteral("CmdAdd"), [this] { grid_.InsertAnchorRow(); });
    command(QStringLiteral("CmdDelete"), [this] { grid_.DeleteAnchorRow(); });
    // The ↑ button and its menu entry pass 0, the ↓ ones pass 1; for the sort buttons below, 0
    // goes with 昇順 and 1 with 降順.
    command(QStringLiteral("CmdUpDown_0"), [this] { grid_.MoveAnchorRow(0); });
    command(QStringLiteral("CmdUpDown_1"), [this] { grid_.MoveAnchorRow(1); });
    command(QStringLiteral("CmdSort_0"), [this] { grid_.SortAnchorRows(0); });
    command(QStringLiteral("CmdSort_1"), [this] { grid_.SortAnchorRows(1); });
    command(QStringLiteral("Command6"), [this] { MergeAnchorTypes(); });
    command(QStringLiteral("CmbSetAncName"), [this] { CmbSetAncName_Click(); });

    const auto menuItem = [this](QAction* a, std::function<void()> run) {
        connect(a, &QAction::triggered, this, [this, run] { gridCommand(run); });
    };
    menuItem(PopupKetugou, [this] { MergeAnchorTypes(); });
    menuItem(PopupUP, [this] { grid_.MoveAnchorRow(0); });
    menuItem(PopupDOWN, [this] { grid_.MoveAnchorRow(1); });
    menuItem(PopupAdd, [this] { grid_.AppendAnchorRow(); });
    menuItem(PopupInsert, [this] { grid_.InsertAnchorRow(); });
    menuItem(PopupDelete, [this] { grid_.DeleteAnchorRow(); });
}

// Both steps run in one guard, so an exception from commitEdit also skips the command, which would
// otherwise work on rows without the typed text.
void frmSuuryouJyouken::gridCommand(const std::function<void()>& command)
{
    ui::guard(this, [this, &command] {
        // What is being typed belongs to the row before the command moves it.
        SprdAnchorInf->commitEdit();
        command();
    });
}

void frmSuuryouJyouken::showGridLabels()
{
    LblSouHonsuu->setText(grid_.totalText());
    LblAncCount->setText(grid_.ancCountText());
}

void frmSuuryouJyouken::CmbSetAncName_Click()
{
    const auto dialog = [this](int16_t& basis, QString& suffix) {
        return DlgSuuryouAncName::ShowForm(basis, suffix, this);
    };
    // A box whose value tests false hands over an empty string. The dialog goes in as a callback
    // and can change basis and suffix, which it gets by reference.
    quantity::CmbSetAncName(grid_, form_.EditJyouken, form_.HeaderTypeChoice,
                            box(quantity::JyoukenBox::Yotyou)->value() ? box(quantity::JyoukenBox::Yotyou)->text()
                                                                       : QString(),
                            dialog);
}

void frmSuuryouJyouken::MergeAnchorTypes()
{
    const auto confirm = [this](double referenceLength, const QString& tendonText,
                                const quantity::CDataAncTyouList& selected, const quantity::CDataAncTyouList& merged) {
        return DlgSuuryouTougou::ShowForm(referenceLength, tendonText, selected, merged, this);
    };
    quantity::MergeAnchorTypes(grid_, confirm);
}

// The same menu object is reused, so the visibility must be set before each showing: one selected
// row gets the row commands, any other selection only the merge.
QMenu* frmSuuryouJyouken::preparePopup()
{
    const bool single = grid_.selectionIsSingleRow();
    PopupKetugou->setVisible(!single);
    for (QAction* a : {PopupUP, PopupDOWN, Popupbar, PopupAdd, PopupInsert, PopupDelete})
        a->setVisible(single);
    return PopupSousa;
}

// exec returns only after the menu has closed; the chosen entry runs through its own triggered
// connection and gridCommand.
void frmSuuryouJyouken::showPopupAt(const QPoint& globalPos)
{
    SprdAnchorInf->commitEdit();
    preparePopup()->exec(globalPos);
}

bool frmSuuryouJyouken::eventFilter(QObject* watched, QEvent* event)
{
    // The right button shows the context menu over the selection as it
    // stands (the press does not select the cell under the mouse).
    if (watched == SprdAnchorInf->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            const QPoint at = mouse->globalPosition().toPoint();
            ui::guard(this, [this, at] { showPopupAt(at); });
            // Returning true ends the event here; other presses go on to the base class and reach
            // the grid as usual.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tervan
