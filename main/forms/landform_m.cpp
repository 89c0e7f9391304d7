/*
 * Edits a copy of the drawing range and hands it back only once it passes the checks. The
 * constructor fills the boxes from the given record; after that the check boxes and interval boxes
 * write to work_ as they change, while the axis bounds reach it through boundLeft when a box loses
 * the focus. onOK takes both axes over once more, tests work_ against section::DrawRangeItems and
 * either reports what is wrong or sets ok_ and closes. ShowForm looks at ok_ to decide whether the
 * caller's record is replaced.
 */
#include "main/forms/landform_m.h"

#include "main/forms/dialogframe.h"
#include "main/forms/formregistry.h"

#include "common/vb/vbformat.h"
#include "platform/msg/messagebox.h"
#include "ui/guard.h"
#include "ui/numberbox.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tervan {

namespace {

// An empty box counts as 0.
double valueOf(const ui::NumberBox* box)
{
    return box->value().value_or(0.0);
}

QLabel* label(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

} // namespace

// Makes a box with three decimals, used for coordinates, spans and intervals alike. The limits set
// here are only what the box itself takes; what the record may hold is tested in onOK.
ui::NumberBox* landform_M::number(const char* name, double value)
{
    auto* box = new ui::NumberBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setFormat(QStringLiteral("#####0.000"));
    box->setDisplayFormat(QStringLiteral("#####0.000"));
    box->setMinValue(-999999.999);
    box->setMaxValue(999999.999);
    box->setValue(value);
    box->setFixedWidth(90);
    return box;
}

landform_M::landform_M(const section::typDRAWRANGE& range, QWidget* owner) : QDialog(owner), work_(range)
{
    setObjectName(QStringLiteral("landform_M"));
    auto* box = new QVBoxLayout(this);

    auto* axes = new QGroupBox(QStringLiteral("座標軸の設定"), this);
    auto* a = new QGridLayout(axes);
    TxtXMin_ = number("TxtXMin", range.XMin);
    TxtXMax_ = number("TxtXMax", range.XMax);
    TxtYMin_ = number("TxtYMin", range.YMin);
    TxtYMax_ = number("TxtYMax", range.YMax);
    TxtWidth_ = number("TxtWidth", range.XMax - range.XMin);
    TxtHeight_ = number("TxtHeight", range.YMax - range.YMin);
    // The spans are output only. They are read-only and out of reach of the Tab key and the mouse,
    // and boundLeft refreshes them from the bounds.
    TxtWidth_->setReadOnly(true);
    TxtHeight_->setReadOnly(true);
    TxtWidth_->setFocusPolicy(Qt::NoFocus);
    TxtHeight_->setFocusPolicy(Qt::NoFocus);
    // One row per axis: lower "～" upper (m), then the span of the two.
    const auto addAxis = [&](int row, const QString& caption, ui::NumberBox* lower, ui::NumberBox* upper,
                             const QString& spanCaption, ui::NumberBox* span) {
        a->addWidget(label(caption, axes), row, 0);
        a->addWidget(lower, row, 1);
        a->addWidget(label(QStringLiteral("～"), axes), row, 2);
        a->addWidget(upper, row, 3);
        a->addWidget(label(QStringLiteral("(m)"), axes), row, 4);
        a->addWidget(label(spanCaption, axes), row, 5);
        a->addWidget(span, row, 6);
        a->addWidget(label(QStringLiteral("(m)"), axes), row, 7);
    };
    addAxis(0, QStringLiteral("Ｘ座標："), TxtXMin_, TxtXMax_, QStringLiteral("Ｘ座標の幅"), TxtWidth_);
    addAxis(1, QStringLiteral("Ｙ座標："), TxtYMin_, TxtYMax_, QStringLiteral("Ｙ座標の高さ"), TxtHeight_);
    box->addWidget(axes);

    auto* show = new QGroupBox(QStringLiteral("表示の設定"), this);
    auto* s = new QHBoxLayout(show);
    ChkAxis_ = new QCheckBox(QStringLiteral("座標軸"), show);
    ChkAxis_->setObjectName(QStringLiteral("ChkAxis"));
    // Only the value 1 counts as on. Any other value shows as unticked and stays in work_ as it
    // came until the box is clicked, which stores 0 or 1.
    ChkAxis_->setChecked(range.AxisOn == 1);
    ChkGrid_ = new QCheckBox(QStringLiteral("グリッド"), show);
    ChkGrid_->setObjectName(QStringLiteral("ChkGrid"));
    ChkGrid_->setChecked(range.GridOn == 1);
    s->addWidget(ChkAxis_);
    s->addWidget(ChkGrid_);
    s->addStretch();
    box->addWidget(show);

    auto* steps = new QGroupBox(QStringLiteral("グリッドの設定"), this);
    auto* g = new QGridLayout(steps);
    TxtGridX_ = number("TxtGridX", range.GridStepX);
    TxtGridY_ = number("TxtGridY", range.GridStepY);
    TxtLabelX_ = number("TxtLabelX", range.LabelStepX);
    TxtLabelY_ = number("TxtLabelY", range.LabelStepY);
    g->addWidget(label(QStringLiteral("グリッドの間隔"), steps), 0, 0);
    g->addWidget(label(QStringLiteral("Ｘ方向"), steps), 0, 1);
    g->addWidget(TxtGridX_, 0, 2);
    g->addWidget(label(QStringLiteral("Ｙ方向"), steps), 0, 3);
    g->addWidget(TxtGridY_, 0, 4);
    g->addWidget(label(QStringLiteral("(m)"), steps), 0, 5);
    g->addWidget(label(QStringLiteral("目盛数値の間隔"), steps), 1, 0);
    g->addWidget(label(QStringLiteral("Ｘ方向"), steps), 1, 1);
    g->addWidget(TxtLabelX_, 1, 2);
    g->addWidget(label(QStringLiteral("Ｙ方向"), steps), 1, 3);
    g->addWidget(TxtLabelY_, 1, 4);
    g->addWidget(label(QStringLiteral("(m)"), steps), 1, 5);
    box->addWidget(steps);
    // A message about a box names it so that it cannot be taken for its
    // neighbour: the start and end of each axis, and the direction of each
    // interval with the interval it belongs to.
    const std::pair<ui::NumberBox*, const char*> captions[] = {
        {TxtXMin_, "Ｘ座標（始点）"},          {TxtXMax_, "Ｘ座標（終点）"},
        {TxtYMin_, "Ｙ座標（始点）"},          {TxtYMax_, "Ｙ座標（終点）"},
        {TxtGridX_, "グリッドの間隔（Ｘ方向）"}, {TxtGridY_, "グリッドの間隔（Ｙ方向）"},
        {TxtLabelX_, "目盛数値の間隔（Ｘ方向）"}, {TxtLabelY_, "目盛数値の間隔（Ｙ方向）"},
    };
    // The width and height boxes get no caption, since nothing can be typed into them; onOK words
    // their messages itself.
    for (const auto& [b, caption] : captions)
        b->setCaption(QString::fromUtf8(caption));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("CmdOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    box->addLayout(buttons);
    makeFixedDialog(*this, QStringLiteral("表示範囲の設定"));

    // Bounds are taken when the box is left and not at each keystroke, so the span does not jump
    // about while a number is half typed. Both boxes of an axis share one handler, because it
    // reads the pair.
    for (ui::NumberBox* bound : {TxtXMin_, TxtXMax_})
        connect(bound, &ui::NumberBox::lostFocus, this, [this] { ui::guard(this, [this] { boundLeft(true); }); });
    for (ui::NumberBox* bound : {TxtYMin_, TxtYMax_})
        connect(bound, &ui::NumberBox::lostFocus, this, [this] { ui::guard(this, [this] { boundLeft(false); }); });
    connect(ChkAxis_, &QCheckBox::clicked, this, [this](bool on) { work_.AxisOn = on ? 1 : 0; });
    connect(ChkGrid_, &QCheckBox::clicked, this, [this](bool on) { work_.GridOn = on ? 1 : 0; });
    // Each interval box is paired with the field it fills. The handlers capture box and member
    // pointer by copy, because this table is gone once the constructor returns. An emptied box
    // stores 0 in its field.
    const std::pair<ui::NumberBox*, double section::typDRAWRANGE::*> steps2[] = {
        {TxtGridX_, &section::typDRAWRANGE::GridStepX},
        {TxtGridY_, &section::typDRAWRANGE::GridStepY},
        {TxtLabelX_, &section::typDRAWRANGE::LabelStepX},
        {TxtLabelY_, &section::typDRAWRANGE::LabelStepY},
    };
    for (const auto& [step, member] : steps2)
        connect(step, &ui::NumberBox::changed, this, [this, step, member] { work_.*member = valueOf(step); });
    connect(ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Reads both bounds of one axis, whichever box was left, and brings the span box and work_ into
// step. The span is the absolute difference: a lower bound of 50 and an upper one of 10 show 40,
// while work_ keeps 50 and 10 in the order typed.
void landform_M::boundLeft(bool xAxis)
{
    ui::NumberBox* lower = xAxis ? TxtXMin_ : TxtYMin_;
    ui::NumberBox* upper = xAxis ? TxtXMax_ : TxtYMax_;
    (xAxis ? TxtWidth_ : TxtHeight_)->setValue(std::fabs(valueOf(upper) - valueOf(lower)));
    (xAxis ? work_.XMin : work_.YMin) = valueOf(lower);
    (xAxis ? work_.XMax : work_.YMax) = valueOf(upper);
}

// Gathers every item of work_ that is outside its limits into one message, so the user sees all of
// them at once. With a message shown the dialog stays open and ok_ stays false; with none it
// closes.
void landform_M::onOK()
{
    // The width and height boxes follow the bounds when a bound box is left;
    // a bound typed and not yet left counts too.
    boundLeft(true);
    boundLeft(false);
    // What the record may hold is declared with it (section::DrawRangeItems):
    // a zero size or interval is named as such, any other value outside its
    // limits with the range. Each field is named by the caption its box's own
    // messages use; an axis whose bound was named is not named again for its
    // size.
    const auto& items = section::DrawRangeItems();
    // The entries stand in the order of DrawRangeItems, so reordering one means reordering the
    // other. Positions 0 to 3 are the bounds, 4 and 5 the width and height, 8 to 11 the intervals.
    // Where the pointer is null at 6 and 7, the name comes from the item's own caption.
    ui::NumberBox* const boxes[] = {TxtXMin_, TxtXMax_, TxtYMin_, TxtYMax_, nullptr,   nullptr,
                                    nullptr,  nullptr,  TxtGridX_, TxtGridY_, TxtLabelX_, TxtLabelY_};
    // This pins the table's own length only. The loop runs to items.size(), so an item added there
    // needs an entry here as well.
    static_assert(std::size(boxes) == 12);
    bool boundNamed[2] = {false, false};
    QStringList wrong;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const section::DrawRangeItem& item = items[i];
        if (!item.outside(work_))
            continue;
        const double v = item.valueOf(work_);
        const QString range = QStringLiteral("は %1 ～ %2 (m) の範囲で入力してください。")
                                  .arg(vb::Format(item.minimum, QString::fromUtf8(item.format)),
                                       vb::Format(item.maximum, QString::fromUtf8(item.format)));
        // The sizes come after all four bounds in the list, so boundNamed is complete by now.
        // Index 4 looks at the X flag, index 5 at the Y flag.
        if (i == 4 || i == 5) {
            // The width and the height follow the bounds.
            if (boundNamed[i - 4])
                continue;
            const QString axis = i == 4 ? QStringLiteral("「Ｘ座標」の幅") : QStringLiteral("「Ｙ座標」の高さ");
            wrong << (v == 0 ? axis + QStringLiteral("が 0 です。") : axis + range);
            continue;
        }
        const QString named = QStringLiteral("「")
                              + (boxes[i] ? boxes[i]->caption() : QString::fromUtf8(item.caption)) + QStringLiteral("」");
        // Halving the index gives the axis: 0 and 1 are the X bounds and set flag 0, 2 and 3 are
        // the Y bounds and set flag 1.
        if (i < 4)
            boundNamed[i / 2] = true;
        // A value of 0 is reported this way only if its item counts 0 as outside; a bound or
        // interval that may be 0 has already been skipped.
        wrong << (v == 0 ? named + QStringLiteral("が 0 です。") : named + range);
    }
    if (!wrong.isEmpty()) {
        msg::MsgBox(QStringLiteral("間違った値が入力されています。設定しなおしてください。\r\r") + wrong.join(QLatin1Char('\r')),
                    msg::vbExclamation);
        return;
    }
    ok_ = true;
    accept();
}

// The dialog works on its own copy, so after a cancel range is as it was, even though the boxes
// have been writing to work_ all along.
int landform_M::ShowForm(section::typDRAWRANGE& range, QWidget* owner)
{
    landform_M dlg(range, owner);
    ui::showModal(dlg, formRegistry());
    if (!dlg.ok_)
        return 0;
    range = dlg.work_;
    return -1;
}

} // namespace tervan
