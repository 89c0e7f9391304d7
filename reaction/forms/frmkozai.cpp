/*
 * Builds and runs the editors for five steel tables from one class, whose index picks the table,
 * the caption, the picture and the buttons. Control goes from ShowForm through Prepare, which
 * loads the sheet and sets edit mode, into a modal loop where the button slots and onOk work on
 * the sheet reached through sheet(). Adding a row passes that same sheet by reference to
 * frmAddData, which writes into it before closing, so the editor then works on the longer sheet.
 * The row counts of the two growing tables come from the shared module state as it stands when
 * Prepare runs.
 */
#include "reaction/forms/frmkozai.h"

#include "reaction/forms/formregistry.h"
#include "reaction/forms/tablefigures.h"
#include "reaction/state/modulestate.h"
#include "reaction/tables/tablechecks.h"

#include "common/text/cp932check.h"
#include "platform/msg/messagebox.h"
#include "ui/guard.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace kovo {

namespace {

// Takes the index as an argument because it runs while the base class is being constructed, before
// index_ has a value. An index outside 1 to 5 is pulled to the nearest end: 0 gives KoIkei and 9
// gives KoHuto.
basKikaku::TableId tableOf(int16_t index)
{
    static const std::array<basKikaku::TableId, 5> ids = {basKikaku::TableId::KoIkei, basKikaku::TableId::KoH,
                                                          basKikaku::TableId::KoMizo, basKikaku::TableId::KoTohen,
                                                          basKikaku::TableId::KoHuto};
    return ids[std::size_t(std::clamp<int16_t>(index, 1, 5) - 1)];
}

// The captions stand in the same order as the ids in tableOf and use the same clamp, so both lists
// must change together. Index 3 reads slot 2 in each: KoMizo and its channel caption.
const char* captionOf(int16_t index)
{
    static const char* captions[] = {"異形鉄筋", "Ｈ形鋼規格", "溝形鋼規格", "等辺山形鋼規格", "不等辺山形鋼規格"};
    return captions[std::clamp<int16_t>(index, 1, 5) - 1];
}

} // namespace

frmKozai::frmKozai(int16_t index, QWidget* parent) : TableEditor(tableOf(index), parent), index_(index)
{
    // The name takes the index as passed, without the clamp used for the table and the caption.
    setObjectName(QStringLiteral("frmKozai%1").arg(index));
    setWindowTitle(QString::fromUtf8(captionOf(index)));
    if (index >= 2) {
        auto* row = new QHBoxLayout;
        auto* image = new QLabel(this);
        image->setObjectName(QStringLiteral("Image1"));
        // Indexes 4 and 5 share the angle picture, for equal and unequal legs alike.
        image->setPixmap(tableFigure(index == 2   ? TableFigure::HSection
                                     : index == 3 ? TableFigure::Channel
                                                  : TableFigure::Angle));
        row->addWidget(image);
        row->addStretch();
        // Indexes 4 and 5 get the picture without buttons, and index 1 skips this whole row, so
        // their row counts cannot be changed from here.
        if (index <= 3) {
            auto* add = new QPushButton(QStringLiteral("データ追加"), this);
            add->setObjectName(QStringLiteral("cmdAdd"));
            auto* del = new QPushButton(QStringLiteral("データ削除"), this);
            del->setObjectName(QStringLiteral("cmdDel"));
            row->addWidget(add, 0, Qt::AlignBottom);
            row->addWidget(del, 0, Qt::AlignBottom);
            connect(add, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { cmdAdd_Click(); }); });
            connect(del, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { cmdDel_Click(); }); });
        }
        body()->insertLayout(0, row);
    }
}

void frmKozai::Prepare()
{
    const KikakuTables& t = mSubHanryoku::state().Kikaku;
    // The H-section and channel grids hold the rows before the end row, as
    // the library last read them; the other tables have fixed rows.
    int rows = 0;
    // The lower bound of 0 keeps a negative count from reaching loadTable and setRowCount.
    if (index_ == 2)
        rows = std::max<int>(t.KoHCount, 0);
    else if (index_ == 3)
        rows = std::max<int>(t.KoMizoCount, 0);
    // For indexes 1, 4 and 5 rows is still 0 here, and their row count is not touched again after
    // the load.
    loadTable(rows);
    if (index_ == 2 || index_ == 3) {
        // A table read with no rows would otherwise come back with the
        // schema's size: keep it at what the library holds.
        sheet().setRowCount(rows);
    }
    // Runs after the row count is final, with the number of visible rows taken from the schema and
    // not from the sheet.
    fitRows(grid(), schema().visibleRows);
    setMode(Mode::Edit);
}

void frmKozai::ShowForm()
{
    Prepare();
    ui::showModal(*this, formRegistry());
}

// A bar name goes with the section results into the project, whose file
// keeps its texts in CP932: a name the code page cannot hold is refused
// here, with its row named, before anything is saved.
void frmKozai::onOk()
{
    // Column 2 is checked for the bar table alone; the other four indexes go straight to the base
    // handler.
    if (index_ == 1) {
        grid::SheetModel& s = sheet();
        for (int r = 1; r <= s.rowCount(); ++r) {
            const QString refusal = cp932::fieldRefusal(QStringLiteral("名称（%1行目）").arg(r), s.text(2, r));
            if (refusal.isEmpty())
                continue;
            // The cell is made active before the message, so the user is on the refused name when
            // the box closes. The scan stops at the first refusal, and a second bad name shows up
            // on the next OK.
            s.setActiveCell(2, r);
            msg::MsgBox(refusal, msg::vbOKOnly | msg::vbExclamation, windowTitle());
            return;
        }
    }
    // Reached for the bar table only when no row was refused, so the base class handler never
    // starts with a refused name in the sheet.
    TableEditor::onOk();
}

void frmKozai::cmdAdd_Click()
{
    // At the schema's limit the click does nothing, and the entry dialog does not open.
    if (sheet().rowCount() >= schema().maxRows)
        return;
    frmAddData dlg(sheet(), index_ == 3, this);
    // The dialog has already appended its row to this sheet when it returns Accepted, so
    // rowCount() is the new count and the schema is applied to the added row too. After Cancel the
    // sheet is unchanged and this is skipped.
    if (ui::showModal(dlg, formRegistry()) == QDialog::Accepted)
        basKikaku::ApplySchema(sheet(), schema(), sheet().rowCount());
}

void frmKozai::cmdDel_Click()
{
    grid::SheetModel& s = sheet();
    // The minimum is tested before the question, so the user is not asked to confirm a deletion
    // that would then be refused.
    if (!basKikaku::MayDeleteRow(s, basKikaku::SteelSectionMinimumRows)) {
        msg::MsgBox(basKikaku::DeleteRefusedMessage(basKikaku::SteelSectionMinimumRows),
                    msg::vbOKOnly | msg::vbExclamation, QStringLiteral("エラー"));
        return;
    }
    if (msg::MsgBox(QStringLiteral("データを削除していいですか？"), msg::vbYesNo | msg::vbExclamation,
                    QStringLiteral("削除確認"))
        != msg::vbYes)
        return;
    const int row = s.activeRow();
    // Redraw stays off while cells are shifted one at a time and must be turned on again at the
    // end. There is no return between the two calls.
    s.setRedraw(false);
    // The rows below move up by one; the last row goes.
    for (int r = row; r < s.rowCount(); ++r)
        for (int c = 1; c <= s.columnCount(); ++c)
            s.setText(c, r, s.text(c, r + 1));
    // With 5 rows and row 2 active, rows 3, 4 and 5 have been copied to 2, 3 and 4, so row 5 is a
    // leftover copy and is cut off here. The copy starts at column 1, so column 0 keeps its texts
    // in place.
    s.setRowCount(s.rowCount() - 1);
    // Keeps the active row inside the shortened sheet: deleting row 5 of 5 leaves row 4 active,
    // deleting row 2 leaves row 2. The inner max gives row 1 if no rows remain.
    s.setActiveCell(1, std::min(row, std::max(s.rowCount(), 1)));
    s.setRedraw(true);
}

// The sheet is held by reference and must outlive the dialog; cmdAdd_Click meets this by running
// the dialog modally on its own sheet.
frmAddData::frmAddData(grid::SheetModel& target, bool channel, QWidget* parent)
    : QDialog(parent), target_(target), channel_(channel)
{
    setObjectName(QStringLiteral("frmAddData"));
    setWindowTitle(QStringLiteral("データ追加"));
    struct Box {
        const char* label;
        int decimals;
        double maximum;
    };
    // H-section boxes 0-12, channel boxes 13-24.
    static const std::array<Box, 25> boxes = {{
        {"呼称 H", 0, 9999},       {"呼称 B", 0, 9999},
        {"標準断面寸法 H(mm)", 0, 9999}, {"標準断面寸法 B(mm)", 0, 9999},
        {"t1(mm)", 1, 9999.9},      {"t2(mm)", 1, 9999.9},        {"r(mm)", 1, 9999.9},
        {"断面積 A(cm²)", 3, 9999.999}, {"単位重量 W(kg/m)", 2, 9999.99},
        {"断面二次ﾓｰﾒﾝﾄ Ix(cm⁴)", 1, 9999999.9}, {"断面二次ﾓｰﾒﾝﾄ Iy(cm⁴)", 1, 999999.9},
        {"断面係数 Zx(cm³)", 2, 99999.99}, {"断面係数 Zy(cm³)", 2, 99999.99},
        {"標準断面寸法 H(mm)", 0, 9999}, {"標準断面寸法 B(mm)", 0, 9999},
        {"標準断面寸法 t1(mm)", 0, 9999}, {"標準断面寸法 t2(mm)", 0, 9999},
        {"r1(mm)", 1, 9999.9},      {"r2(mm)", 1, 9999.9},
        {"断面積 A(cm²)", 3, 9999.999}, {"単位重量 W(kg/m)", 2, 9999.99},
        {"断面二次ﾓｰﾒﾝﾄ Ix(cm⁴)", 1, 9999999.9}, {"断面二次ﾓｰﾒﾝﾄ Iy(cm⁴)", 1, 999999.9},
        {"断面係数 Zx(cm³)", 2, 99999.99}, {"断面係数 Zy(cm³)", 2, 99999.99},
    }};
    auto* outer = new QVBoxLayout(this);
    QGroupBox* frames[2] = {new QGroupBox(QStringLiteral("Ｈ型鋼"), this), new QGroupBox(QStringLiteral("溝型鋼"), this)};
    frames[0]->setObjectName(QStringLiteral("Frame1(0)"));
    frames[1]->setObjectName(QStringLiteral("Frame1(1)"));
    QGridLayout* grids[2] = {new QGridLayout(frames[0]), new QGridLayout(frames[1])};
    // All 25 boxes are created whichever frame is shown, so a box's number is also its position in
    // boxes_ and items_. cmdOk_Click relies on this when it picks a range by number.
    for (int i = 0; i < 25; ++i) {
        const int f = i < 13 ? 0 : 1;
        const int line = f == 0 ? i : i - 13;
        auto* label = new QLabel(QString::fromUtf8(boxes[i].label), frames[f]);
        auto* box = new ui::NumberBox(frames[f]);
        box->setObjectName(QStringLiteral("imNumber1(%1)").arg(i));
        // As many whole places as the maximum has, the box's decimals after.
        const int whole = int(QString::number(qint64(boxes[i].maximum)).size());
        // A maximum of 9999.999 with 3 decimals is cut to 9999, which has 4 digits, and gives
        // "###0.000". The last whole place is a 0, so a value below 1 keeps its leading zero.
        QString pattern = QString(whole - 1, u'#') + u'0';
        if (boxes[i].decimals > 0)
            pattern += u'.' + QString(boxes[i].decimals, u'0');
        box->setFormat(pattern);
        box->setDisplayFormat(pattern);
        box->setMinValue(0);
        box->setMaxValue(boxes[i].maximum);
        grids[f]->addWidget(label, line, 0);
        grids[f]->addWidget(box, line, 1);
        boxes_ << box;
        items_ << QString::fromUtf8(boxes[i].label);
    }
    outer->addWidget(frames[0]);
    outer->addWidget(frames[1]);
    // The index is reversed because it names the frame to hide: the channel editor hides frame 0.
    frames[channel ? 0 : 1]->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { cmdOk_Click(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { reject(); }); });
}

void frmAddData::cmdOk_Click()
{
    const int first = channel_ ? 13 : 0;
    const int last = channel_ ? 24 : 12;
    // Optionals keep an empty box apart from one holding 0, which the message below needs.
    std::vector<std::optional<double>> values;
    for (int i = first; i <= last; ++i)
        values.push_back(boxes_[i]->value());
    // The result counts from the start of this range, so first is added to reach the box: for a
    // channel, 2 means box 15, the t1 item.
    const int missing = basKikaku::FirstMissingValue(values);
    if (missing >= 0) {
        // Name the item that stops the row, and whether it is empty or 0.
        const QString item = items_[first + missing];
        const QString why = values[std::size_t(missing)]
                                ? QStringLiteral("「%1」に 0 が入力されています。").arg(item)
                                : QStringLiteral("「%1」が入力されていません。").arg(item);
        msg::MsgBox(why + QStringLiteral("\r全ての項目を埋めて下さい"), msg::vbOKOnly | msg::vbExclamation,
                    QStringLiteral("入力エラー"));
        boxes_[first + missing]->setFocus();
        return;
    }
    // Dereferencing relies on the check above having stopped at any empty box.
    std::vector<double> row;
    for (const auto& v : values)
        row.push_back(*v);
    // The append must come before accept(), because the caller reads the new row count as soon as
    // the dialog returns.
    basKikaku::AppendSectionRow(target_, row);
    accept();
}

} // namespace kovo
