/*
 * Edits up to ten slope ranges on one ground line: end points, line kind, excluded ends, anchor
 * limit and placement of the first anchor. The controls show one range at a time; edits go to the
 * working copy wk_ and to MaxAncWk, and CommitNoriData in onOK carries them to stored_. ShowForm
 * has to load that copy first, then onRangeChanged shows a range and measures it. The section
 * window is reached through hooks that may be empty. Closing ends in done, which redraws the
 * window and gives its controls back.
 */
#include "main/forms/norimenselect.h"

#include "main/forms/dialogframe.h"
#include "main/forms/norimenpictures.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/grid/gridlimits.h"
#include "platform/msg/messagebox.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/fonts.h"
#include "ui/guard.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"
#include "ui/twips.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace tervan {

using namespace section;

namespace {

// Rows 1 and 2 of the sheet hold the upper and the lower end point, X in column 1 and Y in column
// 2. The two rows named here hold derived figures, in column 1 only.
constexpr int RowLength = 3;
constexpr int RowGradient = 4;

// The position in this list is the range number used in wk_ and MaxAncWk: 範囲１ is 0 and 範囲１０ is 9.
const char* const RangeNames[] = {"範囲１", "範囲２", "範囲３", "範囲４", "範囲５",
                                  "範囲６", "範囲７", "範囲８", "範囲９", "範囲１０"};

QLabel* label(const QString& name, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

ui::NumberBox* numberBox(const QString& name, const QString& format, double low, double high, QWidget* parent)
{
    auto* box = new ui::NumberBox(parent);
    box->setObjectName(name);
    box->setFormat(format);
    box->setDisplayFormat(format);
    box->setMinValue(low);
    box->setMaxValue(high);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(ui::twipsToPixels(1100));
    return box;
}

// Takes format and bounds from one BoxLimit, so they are declared with SlopeRanges and not
// repeated at each box.
ui::NumberBox* numberBox(const QString& name, const SlopeRanges::BoxLimit& limit, QWidget* parent)
{
    return numberBox(name, QLatin1String(limit.format), limit.minimum, limit.maximum, parent);
}

// Used for the excluded lengths, where an empty box means that nothing is cut off at that end.
double valueOrZero(const ui::NumberBox* box)
{
    return box->value().value_or(0.0);
}

} // namespace

Norimen_Select::Norimen_Select(const SectionLines& lines, SlopeRanges& stored, SlopeRangesWork& wk,
                               NorimenSelectHooks hooks, QWidget* owner)
    : QDialog(owner), lines_(lines), stored_(stored), wk_(wk), hooks_(std::move(hooks))
{
    setObjectName(QStringLiteral("Norimen_Select"));
    // Closing also deletes the dialog, so it has to be created with new, and its pointer must not
    // be used after it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(ui::font(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    // The sheet is laid out before buildControls gives it to its view, and all controls exist
    // before connectControls attaches handlers to them.
    SetupEndPointSheet(sheet_);
    buildControls();
    connectControls();
    makeFixedDialog(*this, QStringLiteral("配置のり面指定"));
}

// The typed ends of the range: X and Y of the upper and the lower end point,
// each a point of the ground line (any other is refused, named).
TV_GRID_LIMITS(slopeRangeEnds, "Norimen_Select", "vaSpread1",
               {grid::ColumnLimit::choice(1, 2).rows(1, 2)})

void Norimen_Select::buildControls()
{
    auto* box = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    top->addWidget(label(QStringLiteral("Label2"), QStringLiteral("配置のり面"), this));
    CmbNorimen = new QComboBox(this);
    CmbNorimen->setObjectName(QStringLiteral("CmbNorimen"));
    for (const char* name : RangeNames)
        CmbNorimen->addItem(QString::fromUtf8(name));
    top->addWidget(CmbNorimen);
    top->addStretch();
    auto* clear = new QPushButton(QStringLiteral("選択中の配置のり面をクリア"), this);
    clear->setObjectName(QStringLiteral("CmdClear"));
    // Push buttons in a dialog are auto-default by nature, and Enter in a box would press one of
    // them. It is switched off here and on OK and Cancel, so that finishing a number with Enter
    // neither clears the range nor closes the dialog.
    clear->setAutoDefault(false);
    top->addWidget(clear);
    box->addLayout(top);

    auto* frame1 = new QGroupBox(QStringLiteral("アンカー設置範囲"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* range = new QVBoxLayout(frame1);
    vaSpread1 = new ui::SheetView(frame1);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    sheet_.setColumnWidth(0, 12);
    sheet_.setColumnWidth(1, 18.5);
    sheet_.setColumnWidth(2, 18.5);
    vaSpread1->setSheet(&sheet_);
    ui::CommonControl::SetSpreadStyle(*vaSpread1);
    vaSpread1->setFont(ui::font(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    vaSpread1->setFixedHeight(ui::twipsToPixels(1700));
    range->addWidget(vaSpread1);
    auto* hint = label(QStringLiteral("Label1_0"), QStringLiteral("※地表面の座標点をクリックすると選択できます"), frame1);
    ui::setForeColor(*hint, ui::rgb(0, 0, 255));
    range->addWidget(hint);

    auto* kindRow = new QHBoxLayout;
    auto* frame2 = new QGroupBox(QStringLiteral("地表線"), frame1);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* kinds = new QVBoxLayout(frame2);
    const char* kindCaptions[] = {"単線", "連続線"};
    auto* kindGroup = new QButtonGroup(this);
    for (int t = 0; t < 2; ++t) {
        OptNoriType[size_t(t)] = new QRadioButton(QString::fromUtf8(kindCaptions[t]), frame2);
        OptNoriType[size_t(t)]->setObjectName(QStringLiteral("OptNoriType_%1").arg(t));
        kindGroup->addButton(OptNoriType[size_t(t)], t);
        kinds->addWidget(OptNoriType[size_t(t)]);
    }
    // Checked before the group's signal is connected further down, so this first choice does not
    // call onLineType and writes nothing to wk_. The picture is therefore set by hand to match.
    OptNoriType[0]->setChecked(true);
    kindRow->addWidget(frame2);
    PicHani = label(QStringLiteral("PicHani"), QString(), frame1);
    PicHani->setFrameShape(QFrame::Box);
    PicHani->setPixmap(NorimenHaniPicture(1));
    kindRow->addWidget(PicHani);
    kindRow->addStretch();
    range->addLayout(kindRow);

    auto* maxRow = new QHBoxLayout;
    maxRow->addWidget(label(QStringLiteral("Label7_0"), QStringLiteral("アンカー配置制限 最大"), frame1));
    imNMaxAnc = numberBox(QStringLiteral("imNMaxAnc"), SlopeRanges::MaxAncBox, frame1);
    maxRow->addWidget(imNMaxAnc);
    maxRow->addWidget(label(QStringLiteral("Label7_1"), QStringLiteral("（本） まで"), frame1));
    auto* noLimit = label(QStringLiteral("Label1_1"), QStringLiteral("※空白は制限なし"), frame1);
    ui::setForeColor(*noLimit, ui::rgb(0, 0, 255));
    maxRow->addWidget(noLimit);
    maxRow->addStretch();
    range->addLayout(maxRow);

    Check2 = new QCheckBox(QStringLiteral("設置範囲内で除外する区間を指定する"), frame1);
    Check2->setObjectName(QStringLiteral("Check2"));
    range->addWidget(Check2);
    auto* excl = new QGridLayout;
    const char* lblTexts[] = {"上端点から", "（m） まで除外", "下端点から", "（m） まで除外", "配置可能範囲", "（m）", "メモ"};
    for (int i = 0; i < 7; ++i)
        LblJyogai[size_t(i)] = label(QStringLiteral("LblJyogai_%1").arg(i), QString::fromUtf8(lblTexts[i]), frame1);
    // Row k puts its box between labels 2k and 2k + 1: row 0 takes labels 0 and 1 for the upper
    // end, row 1 takes labels 2 and 3 for the lower end. Labels 4 to 6 belong to the rows below.
    for (int k = 0; k < 2; ++k) {
        imNumber1[size_t(k)] = numberBox(QStringLiteral("imNumber1_%1").arg(k), SlopeRanges::ExcludedLengthBox, frame1);
        excl->addWidget(LblJyogai[size_t(2 * k)], k, 0);
        excl->addWidget(imNumber1[size_t(k)], k, 1);
        excl->addWidget(LblJyogai[size_t(2 * k + 1)], k, 2);
    }
    // Display only: the remaining length follows from the others.
    imNNoriLen = numberBox(QStringLiteral("imNNoriLen"), QStringLiteral("####0.000"), -99999, 99999, frame1);
    imNNoriLen->setReadOnly(true);
    imNNoriLen->setFocusPolicy(Qt::NoFocus);
    excl->addWidget(LblJyogai[4], 2, 0);
    excl->addWidget(imNNoriLen, 2, 1);
    excl->addWidget(LblJyogai[5], 2, 2);
    TxtMemo = new QLineEdit(frame1);
    TxtMemo->setObjectName(QStringLiteral("TxtMemo"));
    // The memo goes with the exclusion; EnableJyogai opens it when that is ticked.
    TxtMemo->setEnabled(false);
    excl->addWidget(LblJyogai[6], 3, 0);
    excl->addWidget(TxtMemo, 3, 1, 1, 3);
    excl->setColumnStretch(3, 1);
    range->addLayout(excl);
    box->addWidget(frame1);

    auto* frame4 = new QGroupBox(QStringLiteral("アンカー配置方法　（配置開始位置）"), this);
    frame4->setObjectName(QStringLiteral("Frame4"));
    auto* methods = new QHBoxLayout(frame4);
    auto* grid = new QGridLayout;
    const char* methodCaptions[] = {"範囲内で中央割付", "上端側から割付", "下端側から割付", "上端側から割付", "下端側から割付"};
    auto* methodGroup = new QButtonGroup(this);
    for (int m = 0; m < 5; ++m) {
        Option2[size_t(m)] = new QRadioButton(QString::fromUtf8(methodCaptions[m]), frame4);
        Option2[size_t(m)]->setObjectName(QStringLiteral("Option2_%1").arg(m));
        methodGroup->addButton(Option2[size_t(m)], m);
        grid->addWidget(Option2[size_t(m)], m, 0);
        // Method 0 centres the anchors and needs no start distance. No box or unit label is made
        // for index 0, so loops over imNPich and LblPichTani have to start at 1.
        if (m == 0)
            continue;
        // Methods 1 and 2 give the start distance in metres, 3 and 4 as a multiple of the anchor
        // spacing.
        const bool metres = m <= 2;
        imNPich[size_t(m)] = numberBox(QStringLiteral("imNPich_%1").arg(m),
                                       metres ? SlopeRanges::PitchMetresBox : SlopeRanges::PitchMultipleBox, frame4);
        LblPichTani[size_t(m)] = label(QStringLiteral("LblPichTani_%1").arg(m),
                                       metres ? QStringLiteral("（m）") : QStringLiteral("（倍）"), frame4);
        // A refusal names the box by its option and unit: two options share
        // a caption.
        imNPich[size_t(m)]->setCaption(Option2[size_t(m)]->text() + LblPichTani[size_t(m)]->text());
        grid->addWidget(imNPich[size_t(m)], m, 1);
        grid->addWidget(LblPichTani[size_t(m)], m, 2);
    }
    imNPich[3]->setValue(0.5);
    imNPich[4]->setValue(0.5);
    methods->addLayout(grid);
    PicHaiti = label(QStringLiteral("PicHaiti"), QString(), frame4);
    PicHaiti->setFrameShape(QFrame::Box);
    PicHaiti->setPixmap(NorimenHaitiPicture(1));
    methods->addWidget(PicHaiti, 0, Qt::AlignTop);
    box->addWidget(frame4);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("CmdOK"));
    ok->setAutoDefault(false);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CmdCancel"));
    cancel->setAutoDefault(false);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    box->addLayout(buttons);

    connect(clear, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onClear(); }); });
    connect(ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onCancel(); }); });
    // The signal comes twice for one change, for the button going off and for the one going on.
    // Only the second counts, so the handler runs once, with the new id. It also runs when
    // ShowNoriData checks an option.
    connect(kindGroup, &QButtonGroup::idToggled, this, [this](int t, bool on) {
        if (on)
            ui::guard(this, [this, t] { onLineType(t); });
    });
    connect(methodGroup, &QButtonGroup::idToggled, this, [this](int m, bool on) {
        if (on)
            ui::guard(this, [this, m] { onMethod(m); });
    });
}

void Norimen_Select::connectControls()
{
    // The handlers run for changes made by code as well as by the user. When ShowNoriData fills
    // the controls, the tick, the options and the memo are written back to the current range; only
    // the excluded lengths are held off, by showing_.
    connect(CmbNorimen, &QComboBox::currentIndexChanged, this,
            [this](int n) { ui::guard(this, [this, n] { onRangeChanged(n); }); });
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) { ui::guard(this, [this, on] { onJyogaiCheck(on); }); });
    for (int k = 0; k < 2; ++k)
        connect(imNumber1[size_t(k)], &ui::NumberBox::changed, this, [this, k] {
            // ShowNoriData sets the two lengths one after the other. Without the test on showing_,
            // the first would be handled while the second box still held the previous range's
            // figure, and a wrong remaining length would be stored.
            if (!showing_ && Check2->isChecked())
                ui::guard(this, [this, k] { SetJyogaiData(k); });
        });
    for (int m = 1; m <= 4; ++m)
        connect(imNPich[size_t(m)], &ui::EntryBox::lostFocus, this,
                [this, m] { ui::guard(this, [this, m] { onPichLeft(m); }); });
    connect(imNMaxAnc, &ui::EntryBox::lostFocus, this, [this] { ui::guard(this, [this] { onMaxAncLeft(); }); });
    connect(imNMaxAnc, &ui::EntryBox::keyDown, this, [this](int keyCode, int) {
        ui::guard(this, [this, keyCode] { ui::CommonEvent::ClearNumberOnDelete(*imNMaxAnc, int16_t(keyCode)); });
    });
    // The memo is stored at each change, so onOK has nothing to collect from this box.
    connect(TxtMemo, &QLineEdit::textChanged, this, [this](const QString& text) {
        wk_.NoriMemoWk[size_t(currentRange())] = text;
    });
    connect(vaSpread1, &ui::SheetView::changed, this,
            [this](int col, int row) { ui::guard(this, [this, col, row] { onCellChanged(col, row); }); });
    connect(vaSpread1, &ui::SheetView::leaveCell, this, [this](int col, int row, int newCol, int newRow, bool* cancel) {
        ui::guard(this, [=, this] { onLeaveCell(col, row, newCol, newRow, cancel); });
    });
}

int Norimen_Select::currentRange() const
{
    // A combo box without a current row gives -1. That becomes 0 here, because the result is used
    // directly as an index into the working arrays.
    return std::max(CmbNorimen->currentIndex(), 0);
}

// Opens the dialog without waiting: show returns at once, and results arrive later through
// stored_. left and top are in twips. The line number and the working copy have to be set before
// any range is shown, since showing one reads both.
void Norimen_Select::ShowForm(int32_t left, int32_t top, int16_t lineNo)
{
    MaxAncWk = stored_.NoriMaxAnc;
    PointLineNo = lineNo;
    LoadNorimenWorkData(stored_, wk_);
    // Setting a combo box to the row it already has sends no signal, so for row 0 the range change
    // is called directly.
    if (CmbNorimen->currentIndex() != 0)
        CmbNorimen->setCurrentIndex(0); // runs the range change
    else
        onRangeChanged(0);
    ShowNoriData(0);
    SetPointBackColor(1, 0);
    int32_t items = -1;
    ui::CommonControl::SetComboDropHeight(*CmbNorimen, items);
    move(ui::twipsToPixels(left), ui::twipsToPixels(top));
    show();
}

// Runs when another range has been chosen. At this point the boxes still show the range being
// left, so the test on the remaining length judges that one: if the exclusions are longer than its
// slope, the choice is taken back.
void Norimen_Select::onRangeChanged(int n)
{
    if (n < 0)
        return;
    if (imNNoriLen->value() && *imNNoriLen->value() < 0) {
        msg::MsgBox(QStringLiteral("指定範囲が間違っています。入力しなおしてください。"), msg::vbOKOnly | msg::vbExclamation);
        // Zeroed before the combo box is set back. That step enters this method again for
        // PrevNoriNo, and a length still negative would be refused there too.
        imNNoriLen->setValue(0.0);
        CmbNorimen->setCurrentIndex(PrevNoriNo); // shows that range again
        return;
    }
    redraw();
    ShowNoriData(n);
    // Has to follow ShowNoriData, which does not fill the length row when both ends are set. Until
    // this call the row may hold the previous range's length, and the remaining length worked out
    // from it would be wrong.
    SetDataNorinaga(n);
    sheet_.setActiveCell(1, 1);
    SetPointBackColor(1, 0);
    // Set last, so it names the range that was really shown and is the one to return to after a
    // refusal.
    PrevNoriNo = int16_t(n);
}

// Fills the controls from wk_ and MaxAncWk. n has to be the range current in CmbNorimen, because
// the handlers set off by this filling write to currentRange().
void Norimen_Select::ShowNoriData(int n)
{
    const auto i = size_t(n);
    showing_ = true;
    // End points are stored as 1-based point numbers, with 0 for an end not yet chosen: 3 reads
    // Zahyou(2, PointLineNo). With either end missing, the coordinates, length and gradient are
    // all blanked.
    const int upper = wk_.NoriIdxWk(0, n);
    const int lower = wk_.NoriIdxWk(1, n);
    if (upper != 0 && lower != 0) {
        const typZAHYOU& u = lines_.Zahyou(upper - 1, PointLineNo);
        const typZAHYOU& l = lines_.Zahyou(lower - 1, PointLineNo);
        sheet_.setText(1, 1, vb::CStr(u.X));
        sheet_.setText(2, 1, vb::CStr(u.Y));
        sheet_.setText(1, 2, vb::CStr(l.X));
        sheet_.setText(2, 2, vb::CStr(l.Y));
        sheet_.setText(1, RowGradient, vb::Format(GetNoriKoubai(u, l), QStringLiteral("0.0")));
    } else {
        for (int row = 1; row <= RowGradient; ++row)
            sheet_.setText(1, row, QString());
        sheet_.setText(2, 1, QString());
        sheet_.setText(2, 2, QString());
    }
    // No limit is shown as an empty box; onMaxAncLeft turns an empty box back into NoLimit.
    if (MaxAncWk[i] == SlopeRanges::NoLimit)
        imNMaxAnc->clearValue();
    else
        imNMaxAnc->setValue(double(MaxAncWk[i]));
    const bool excluded = wk_.NoriJyogaiFlgWk[i] == 1;
    for (int k = 0; k < 2; ++k)
        imNumber1[size_t(k)]->setValue(excluded ? wk_.NoriJyogaiLenWk(k, n) : 0.0);
    imNNoriLen->setValue(excluded ? wk_.NoriJyogaiLenWk(2, n) : 0.0);
    // A changed check box or option runs its own handling, as a click does.
    Check2->setChecked(excluded);
    // Called directly as well, because setChecked sends no signal when the tick already has that
    // state, and the boxes have to be right in either case.
    EnableJyogai(excluded);
    const int16_t type = wk_.NoriLineTypeWk[i];
    if (type == 0 || type == 1)
        OptNoriType[size_t(type)]->setChecked(true);
    TxtMemo->setText(wk_.NoriMemoWk[i]);
    const int16_t method = wk_.NoriHaitiTypeWk[i];
    if (method >= 0 && method <= 4)
        Option2[size_t(method)]->setChecked(true);
    for (int m = 1; m <= 4; ++m) {
        // The range comes first here, whereas NoriIdxWk and NoriJyogaiLenWk take it second. A
        // stored 0 stands for no entry, so a typed 0 comes back as an empty box.
        const double v = wk_.NoriPichWk(n, m);
        if (v == 0)
            imNPich[size_t(m)]->clearValue();
        else
            imNPich[size_t(m)]->setValue(v);
    }
    SetJyogaiData(n);
    showing_ = false;
}

// Works out the derived figures of range n: slope length, gradient and, through SetJyogaiData, the
// remaining length. It is to be called whenever the end points or the line kind have changed.
void Norimen_Select::SetDataNorinaga(int n)
{
    const float length = rangeLength(n, true);
    // A length of 0 is shown as an empty cell, which SetJyogaiData reads as no length at all. It
    // reads this text and not the number, so the row has to be written first.
    sheet_.setText(1, RowLength, length == 0 ? QString() : vb::Format(length, QStringLiteral("0.00")));
    const int upper = wk_.NoriIdxWk(0, n);
    const int lower = wk_.NoriIdxWk(1, n);
    if (upper != 0 && lower != 0) {
        const double g = GetNoriKoubai(lines_.Zahyou(upper - 1, PointLineNo), lines_.Zahyou(lower - 1, PointLineNo));
        sheet_.setText(1, RowGradient, vb::Format(g, QStringLiteral("0.0")));
    } else {
        sheet_.setText(1, RowGradient, QString());
    }
    SetJyogaiData(n);
}

// The remaining length is the slope length as shown (two decimals) less both
// excluded lengths; k says which excluded length is stored with it (0 the
// upper one, any other the lower one).
void Norimen_Select::SetJyogaiData(int k)
{
    const int n = currentRange();
    const QString shown = sheet_.text(1, RowLength);
    // Saved and put back, not simply cleared, because this also runs inside ShowNoriData, which
    // has raised the flag for its own use.
    const bool wasShowing = showing_;
    showing_ = true;
    if (shown.isEmpty()) {
        imNNoriLen->clearValue();
        wk_.NoriJyogaiLenWk(2, n) = 0;
    } else {
        // With 25.40 shown, exclusions of 2.5 and 3 leave 19.9. Exclusions of 20 and 10 leave
        // -4.6, which is stored as it is and refused by onRangeChanged when the user goes to
        // another range.
        const double rest = vb::Val(shown) - valueOrZero(imNumber1[0]) - valueOrZero(imNumber1[1]);
        imNNoriLen->setValue(rest);
        wk_.NoriJyogaiLenWk(2, n) = rest;
    }
    showing_ = wasShowing;
    if (k == 0)
        wk_.NoriJyogaiLenWk(0, n) = valueOrZero(imNumber1[0]);
    else
        wk_.NoriJyogaiLenWk(1, n) = valueOrZero(imNumber1[1]);
}

void Norimen_Select::EnableJyogai(bool e)
{
    for (ui::NumberBox* box : imNumber1)
        ui::CommonControl::EnableControl(e ? -1 : 0, *box);
    // The remaining length is handled apart from the entry boxes: the call after this one decides
    // whether it is enabled, and it stays read-only in either state.
    ui::CommonControl::EnableControl(0, *imNNoriLen);
    imNNoriLen->setEnabled(e);
    ui::CommonControl::EnableControl(e ? -1 : 0, *TxtMemo);
    for (QLabel* l : LblJyogai)
        l->setEnabled(e);
}

// Chooses among the four range pictures by line kind and tick: kind 0 gives 1 or 2, kind 1 gives 3
// or 4, the higher number with the exclusion ticked. Any other kind leaves the picture as it is.
void Norimen_Select::SetHaniPicture(int t)
{
    const bool ticked = Check2->isChecked();
    if (t == 0)
        PicHani->setPixmap(NorimenHaniPicture(ticked ? 2 : 1));
    else if (t == 1)
        PicHani->setPixmap(NorimenHaniPicture(ticked ? 4 : 3));
}

// Stores the tick for the current range and opens or closes the boxes that go with it. Unticking
// discards both excluded lengths, so ticking again starts from 0.
void Norimen_Select::onJyogaiCheck(bool ticked)
{
    const int n = currentRange();
    wk_.NoriJyogaiFlgWk[size_t(n)] = ticked ? 1 : 0;
    EnableJyogai(ticked);
    if (!ticked) {
        const bool wasShowing = showing_;
        showing_ = true;
        imNumber1[0]->setValue(0.0);
        imNumber1[1]->setValue(0.0);
        imNNoriLen->setValue(0.0);
        showing_ = wasShowing;
        // The boxes' own handler does nothing while the exclusion is unticked, so these two calls
        // are what brings the zeros into wk_, the upper end first and then the lower. They also
        // set the remaining length back to the full slope length, if one is shown.
        SetJyogaiData(0);
        SetJyogaiData(1);
    }
    SetHaniPicture(wk_.NoriLineTypeWk[size_t(n)]);
}

void Norimen_Select::onLineType(int t)
{
    const int n = currentRange();
    // Stored before measuring, because SlopeRangeLength works from wk_ and would otherwise be
    // given the old kind.
    wk_.NoriLineTypeWk[size_t(n)] = int16_t(t);
    redraw();
    SetDataNorinaga(n);
    SetHaniPicture(t);
}

// Leaves only the chosen method's box open; method 0 leaves none. Values of the closed boxes stay
// in wk_, so they are there again when the user returns to that method. Pictures count from 1, so
// method 3 shows picture 4.
void Norimen_Select::onMethod(int m)
{
    wk_.NoriHaitiTypeWk[size_t(currentRange())] = int16_t(m);
    for (int k = 1; k <= 4; ++k) {
        ui::CommonControl::EnableControl(0, *imNPich[size_t(k)]);
        LblPichTani[size_t(k)]->setEnabled(false);
    }
    if (m > 0) {
        ui::CommonControl::EnableControl(-1, *imNPich[size_t(m)]);
        LblPichTani[size_t(m)]->setEnabled(true);
    }
    PicHaiti->setPixmap(NorimenHaitiPicture(m + 1));
}

// m is 1 to 4. The distance is stored when its box is left, an empty one as 0. onOK calls this for
// all four boxes, since a click there need not have gone through the focus change.
void Norimen_Select::onPichLeft(int m)
{
    ui::NumberBox* box = imNPich[size_t(m)];
    const std::optional<double> v = box->value();
    if (!v) {
        box->clearValue();
        wk_.NoriPichWk(currentRange(), m) = 0;
    } else {
        wk_.NoriPichWk(currentRange(), m) = *v;
    }
}

void Norimen_Select::onMaxAncLeft()
{
    const std::optional<double> v = imNMaxAnc->value();
    if (!v) {
        imNMaxAnc->clearValue();
        MaxAncWk[size_t(currentRange())] = SlopeRanges::NoLimit;
    } else {
        // The limit goes to MaxAncWk, which is kept beside wk_ and has to be passed along with it
        // when clearing and committing.
        MaxAncWk[size_t(currentRange())] = vb::CInt(*v);
    }
}

void Norimen_Select::onCellChanged(int col, int row)
{
    Q_UNUSED(col);
    if (row != 1 && row != 2)
        return;
    const QString x = sheet_.text(1, row);
    const QString y = sheet_.text(2, row);
    // An end point needs both coordinates, so an X typed into an empty row does nothing until its
    // Y follows.
    if (x.isEmpty() || y.isEmpty())
        return;
    const auto fx = float(vb::Val(x));
    const auto fy = float(vb::Val(y));
    // With this hook set, the section window takes the typed point over. Without it the point goes
    // straight to PickEndPoint, marked as typed and with no tolerance.
    if (hooks_.DRAW_Picture_Aria)
        hooks_.DRAW_Picture_Aria(fx, fy);
    else
        PickEndPoint(fx, fy, true, 0, false);
}

// The cursor never stays in the length and gradient rows: down from the
// lower end it goes back to the upper end.
void Norimen_Select::onLeaveCell(int col, int row, int newCol, int newRow, bool* cancel)
{
    Q_UNUSED(newCol);
    // Going down from row 2 to row 3 is cancelled, and the cell in row 1 of the same column
    // becomes the active one; the colour moves from row 2 to row 1 with it.
    if (newRow == RowLength) {
        *cancel = true;
        sheet_.setActiveCell(col, 1);
        SetPointBackColor(1, row);
    } else if (newRow != row) {
        // Moving between X and Y within a row leaves the colour alone.
        SetPointBackColor(newRow, row);
    }
}

void Norimen_Select::SetPointBackColor(int32_t newRow, int32_t oldRow)
{
    // The namespace has to be written out: inside the class the bare name finds this member, which
    // hides the function of the same name.
    section::SetPointBackColor(sheet_, newRow, oldRow);
}

// Passes a point for the current range to PickRangeEndPoint together with wk_ and the sheet. The
// drawing and the derived rows are brought up to date afterwards, since either end may have
// changed.
void Norimen_Select::PickEndPoint(double x, double y, bool typed, double tolerance, bool slopeFallsRight)
{
    const int n = currentRange();
    PickRangeEndPoint(lines_, wk_, sheet_, n, {x, y, typed, tolerance, slopeFallsRight});
    redraw();
    SetDataNorinaga(n);
}

// Clears the current range in the working copy only; stored_ keeps its data until OK.
void Norimen_Select::onClear()
{
    const int n = currentRange();
    ClearNoriData(wk_, MaxAncWk, n);
    // These two flags are one pair for the whole working copy, not one per range, and are reset
    // here on their own.
    wk_.NoriPointSet = {false, false};
    ShowNoriData(n);
    EnableJyogai(false);
    redraw();
}

void Norimen_Select::onOK()
{
    // A number typed and not yet left counts, as leaving the box would.
    for (int m = 1; m <= 4; ++m)
        onPichLeft(m);
    onMaxAncLeft();
    // A result of 0 means the ranges can be taken. Any other number selects the message, and the
    // dialog stays open with stored_ untouched.
    const int16_t result = CheckNoriData(wk_);
    if (result != 0) {
        msg::MsgBox(CheckNoriMessage(result), msg::vbOKOnly | msg::vbExclamation);
        return;
    }
    CommitNoriData(wk_, MaxAncWk, stored_);
    accept();
}

void Norimen_Select::onCancel()
{
    // Restored before reject, because that runs done and unload, whose redraw already shows the
    // working copy.
    RestoreNoriDataOnCancel(stored_, wk_);
    reject();
}

void Norimen_Select::redraw()
{
    if (hooks_.ALL_Redraw)
        hooks_.ALL_Redraw();
}

// The section window measures the range when its hook is set, and only then does select have an
// effect. Otherwise the length is computed from the ground line and wk_.
float Norimen_Select::rangeLength(int n, bool select)
{
    if (hooks_.Norimen_Line)
        return hooks_.Norimen_Line(int16_t(n), select);
    return SlopeRangeLength(lines_, wk_, n);
}

// accept, reject and the close box all come through here in Qt, so the window gets its controls
// back from one place. The base class runs first, so the dialog is already hidden when the section
// is redrawn.
void Norimen_Select::done(int result)
{
    QDialog::done(result);
    unload();
}

// However the dialog goes (OK, Cancel, the close box), the section window
// is redrawn with the working copy and takes its controls back.
void Norimen_Select::unload()
{
    // A second call of done finds the flag set, so the hooks run once for each dialog.
    if (unloaded_)
        return;
    unloaded_ = true;
    redraw();
    if (hooks_.coordinate_INPUT_EnabledCtrl)
        hooks_.coordinate_INPUT_EnabledCtrl(true);
    if (hooks_.Refresh)
        hooks_.Refresh();
    // Deletion waits for the event loop, so onOK or onCancel, still on the call stack at this
    // point, can return on a live object.
    if (testAttribute(Qt::WA_DeleteOnClose))
        deleteLater();
}

} // namespace tervan
