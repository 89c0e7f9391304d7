/*
 * Builds and drives the editor for one product's standard table on top of TableEditor. The
 * constructor only lays out the option buttons and notes; Prepare loads the table, picks the block
 * and sets the mode, so it has to run before the window is shown, as ShowForm does. Each block
 * change ends in opt1_Click, which narrows the shared sheet to the rows of that block.
 */
#include "reaction/forms/frmniji.h"

#include "reaction/forms/formregistry.h"
#include "reaction/tables/sheetrows.h"

#include "ui/guard.h"
#include "ui/sheetview.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kovo {

namespace {

// A kind without a form of its own falls back to the first entry of the list, so form_ can be
// bound for every number passed in.
const basKikaku::NijiForm& formOf(int16_t kind)
{
    const basKikaku::NijiForm* f = basKikaku::NijiFormOfKind(kind);
    return f ? *f : basKikaku::NijiForms().front();
}

} // namespace

frmNiji::frmNiji(int16_t kind, QWidget* parent)
    : TableEditor(formOf(kind).table, parent), form_(formOf(kind))
{
    setObjectName(form_.formName);
    setWindowTitle(form_.caption);
    const auto& blocks = schema().blocks;
    // GET has one block and shows no choice; the anchor panel has none.
    if (blocks.size() > 1) {
        auto* frame = new QGroupBox(this);
        frame->setObjectName(QStringLiteral("Frame1"));
        auto* row = new QHBoxLayout(frame);
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            auto* o = new QRadioButton(blocks[i].caption, frame);
            o->setObjectName(QStringLiteral("opt1(%1)").arg(i));
            row->addWidget(o);
            options_ << o;
            // A switch also sends toggled for the button going off; only the one going on may
            // change the rows.
            connect(o, &QRadioButton::toggled, this, [this, i](bool on) {
                if (on)
                    ui::guard(this, [this, i] { opt1_Click(int(i)); });
            });
        }
        row->addStretch();
        body()->insertWidget(0, frame);
    }
    auto* note = new QLabel(QStringLiteral("※ 斜め寸法はセミスクエアタイプのみ対応"), this);
    note->setObjectName(QStringLiteral("Label1"));
    body()->addWidget(note);
    if (form_.kind == 16) {
        auto* koala = new QLabel(QStringLiteral("(初期値登録は、縦寸法を√2で除算した値となっております)"), this);
        koala->setObjectName(QStringLiteral("Label2"));
        body()->addWidget(koala);
    }
}

void frmNiji::Prepare(bool isEdit, int16_t subType)
{
    loadTable();
    const int count = int(schema().blocks.size());
    // Editing ignores the sub-type, and a sub-type outside the blocks falls back to block 0.
    block_ = isEdit ? 0 : subType;
    if (block_ < 0 || block_ >= count)
        block_ = 0;
    // Checking a button that is already checked sends no toggled signal, so the rows are then
    // shown by a direct call. Otherwise the signal itself leads to opt1_Click.
    if (options_.isEmpty())
        opt1_Click(block_);
    else if (options_[block_]->isChecked())
        opt1_Click(block_);
    else
        options_[block_]->setChecked(true);
    fitRows(grid(), schema().visibleRows);
    setMode(isEdit ? Mode::Edit : Mode::View);
}

void frmNiji::ShowForm(bool& isEdit, int16_t& subType)
{
    Prepare(isEdit, subType);
    ui::showModal(*this, formRegistry());
}

void frmNiji::opt1_Click(int index)
{
    grid::SheetModel& s = sheet();
    const auto& blocks = schema().blocks;
    if (blocks.empty()) {
        basKikaku::ShowRowRange(s, 1, int16_t(s.rowCount()));
        s.setActiveCell(1, 1);
        return;
    }
    block_ = index;
    const basKikaku::RowBlock& b = blocks[std::size_t(index)];
    // The helpers take a block in different terms: for rows 9 to 12, the row count 12 - 9 + 1 = 4
    // with the index, the preceding row 8 with the count 4, or the bounds themselves.
    switch (schema().blockView) {
    case basKikaku::BlockView::RowBlock:
        basKikaku::ShowRowBlock(s, int16_t(b.last - b.first + 1), int16_t(index));
        break;
    case basKikaku::BlockView::RowsAfter:
        if (index == 0)
            basKikaku::ShowRowsAfter(s, b.last, 0, 0);
        else
            basKikaku::ShowRowsAfter(s, int16_t(b.first - 1), int16_t(b.last - b.first + 1), 1);
        break;
    default:
        basKikaku::ShowRowRange(s, b.first, b.last);
        break;
    }
    s.setActiveCell(1, b.first);
    // The blocks show different numbers of rows: the scroll bar is there
    // whenever the block chosen has more rows than the grid shows.
    if (isVisible())
        fitRows(grid(), schema().visibleRows);
}

} // namespace kovo
