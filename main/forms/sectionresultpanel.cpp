/*
 * Builds the whole result group box in the constructor and afterwards changes it only through
 * small setters that write straight into the widgets. Qt's parent chain owns the widgets, while
 * the panel owns the two sheet models and lends them to their views. Clicks leave as signals, so
 * no button changes the panel by itself. The counter is also kept as two integers, which callers
 * can read back.
 */
#include "main/forms/sectionresultpanel.h"

#include "common/vb/vbnum.h"
#include "platform/grid/sheetmodel.h"
#include "ui/commoncontrol.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"
#include "ui/flatbutton.h"

#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tervan {

namespace {

// Rows of the shown pattern: caption, unit after the bounds, display pattern.
struct ValueRow {
    const char* caption;
    // Carries the closing bracket for the "(" label set before the bounds, so a row reads:
    // caption, value, "(", lower, "～", upper, "m )".
    const char* unit;
    const char* format;
};
// The order is shared: the same index selects the entries of shown_ and bounds_, the row of
// setRange and boxes 0 to 3 of showNumber. Moving an entry here means changing those callers too.
const ValueRow kRows[4] = {{"水平間隔", "m )", "##0.00"},
                           {"縦間隔", "m )", "##0.00"},
                           {"施工段数", "段 )", "##0"},
                           {"ｱﾝｶｰ傾角", "°)", "##0.0"}};

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

SectionResultPanel::SectionResultPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("計算結果"), parent)
{
    setObjectName(QStringLiteral("Frame3"));
    auto* box = new QVBoxLayout(this);

    auto* values = new QGridLayout;
    // Each pass fills one grid row and takes its object names from the row index: r = 2 makes
    // imNumber7 for the value and imNumber3_0 and imNumber3_1 for its bounds.
    for (int r = 0; r < 4; ++r) {
        values->addWidget(new QLabel(QString::fromUtf8(kRows[r].caption), this), r, 0);
        shown_[size_t(r)] = numberBox(QStringLiteral("imNumber%1").arg(5 + r), QString::fromUtf8(kRows[r].format));
        values->addWidget(shown_[size_t(r)], r, 1);
        values->addWidget(new QLabel(QStringLiteral("("), this), r, 2);
        for (int i = 0; i < 2; ++i) {
            auto* b = numberBox(QStringLiteral("imNumber%1_%2").arg(1 + r).arg(i), QString::fromUtf8(kRows[r].format));
            // Bounds are disabled as well as read-only, which sets them apart from the values of
            // the pattern.
            b->setEnabled(false);
            bounds_[size_t(r)][size_t(i)] = b;
            // Puts the lower bound in column 3 and the upper in column 5, leaving column 4 for the
            // "～" label.
            values->addWidget(b, r, 3 + 2 * i);
        }
        values->addWidget(new QLabel(QStringLiteral("～"), this), r, 4);
        values->addWidget(new QLabel(QString::fromUtf8(kRows[r].unit), this), r, 6);
    }
    values->addWidget(new QLabel(QStringLiteral("設計ｱﾝｶｰ力"), this), 4, 0);
    // This format is provisional: setUnit replaces it at the end of the constructor.
    force_ = numberBox(QStringLiteral("imNumber11"), QStringLiteral("####0.0"));
    values->addWidget(force_, 4, 1);
    forceUnit_ = new QLabel(this);
    forceUnit_->setObjectName(QStringLiteral("lblAncRyokuUnit"));
    values->addWidget(forceUnit_, 4, 2, 1, 3);
    values->addWidget(new QLabel(QStringLiteral("ｱﾝｶｰ種別"), this), 5, 0);
    kind_ = new QLabel(this);
    kind_->setObjectName(QStringLiteral("Label15"));
    values->addWidget(kind_, 5, 1, 1, 6);
    values->addWidget(new QLabel(QStringLiteral("ﾃﾝﾄﾞﾝ規格"), this), 6, 0);
    tendon_ = new QLabel(this);
    tendon_->setObjectName(QStringLiteral("Label16"));
    values->addWidget(tendon_, 6, 1, 1, 6);
    values->addWidget(new QLabel(QStringLiteral("ｱﾝｶｰ体長"), this), 7, 0);
    bodyLength_ = numberBox(QStringLiteral("imNumber9"), QStringLiteral("##0.0"));
    values->addWidget(bodyLength_, 7, 1);
    values->addWidget(new QLabel(QStringLiteral("(m)"), this), 7, 2);
    auto* errNo = ui::explanationButton(this, QStringLiteral("VmFErrNo"));
    values->addWidget(errNo, 7, 5, 1, 2);
    // Column 7 holds no widget; it takes the spare width so that the boxes stay together on the
    // left.
    values->setColumnStretch(7, 1);
    box->addLayout(values);

    // One row per anchor row of the shown pattern, then the sums.
    kekkaSheet_ = std::make_unique<grid::SheetModel>(3, 10);
    kekkaSheet_->setText(1, 0, QStringLiteral("自由長\nlf(m)"));
    kekkaSheet_->setText(2, 0, QStringLiteral("ｱﾝｶｰ長\nL(m)"));
    kekkaSheet_->setText(3, 0, QStringLiteral("すべり面\nθ(°)"));
    // The three captions have a line break each, so the heading row gets twice the height of a
    // body row.
    kekkaSheet_->setRowHeight(0, 2 * kekkaSheet_->rowHeight(1));
    summarySheet_ = std::make_unique<grid::SheetModel>(3, 2);
    // The sums have no captions of their own; their columns match those of the grid above through
    // the equal widths set below.
    summarySheet_->setHeadingRowCount(0);
    for (grid::SheetModel* sheet : {kekkaSheet_.get(), summarySheet_.get()}) {
        // Locked static cells make both grids display only; their content comes through the models
        // that kekkaList() and summary() hand out.
        sheet->setLocked(grid::SheetModel::All, grid::SheetModel::All, true);
        sheet->setCellType(grid::SheetModel::All, grid::SheetModel::All, grid::CellType::Static);
        for (int c = 1; c <= 3; ++c)
            sheet->setColumnWidth(c, 10);
    }
    kekkaView_ = new ui::SheetView(this);
    kekkaView_->setObjectName(QStringLiteral("SpdKekkaList"));
    kekkaView_->setSheet(kekkaSheet_.get());
    summaryView_ = new ui::SheetView(this);
    summaryView_->setObjectName(QStringLiteral("vaSpread2"));
    summaryView_->setSheet(summarySheet_.get());
    for (ui::SheetView* v : {kekkaView_, summaryView_})
        ui::CommonControl::SetSpreadStyle(*v);
    // The height is fixed to two rows plus the frame above and below, so all spare height goes to
    // the upper grid, which has the stretch factor.
    summaryView_->setFixedHeight(summaryView_->rowHeight(0) + summaryView_->rowHeight(1) + 2 * summaryView_->frameWidth());
    box->addWidget(kekkaView_, 1);
    box->addWidget(summaryView_);

    auto* browseRow = new QHBoxLayout;
    auto* redrawButton = button(QStringLiteral("CmdRedraw"), QStringLiteral("再表示"), this);
    redrawButton->setToolTip(QStringLiteral("ユーザの設定条件により再表示"));
    browseRow->addWidget(redrawButton);
    browseRow->addStretch();
    const QString arrows[] = {QStringLiteral("《"), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("》")};
    for (int i = 0; i < 4; ++i) {
        auto* b = button(QStringLiteral("Command20_%1").arg(i), arrows[i], this);
        b->setToolTip(QStringLiteral("ステップ計算"));
        b->setFixedWidth(32);
        browseRow->addWidget(b);
        // i is captured by value, so each button keeps its own index after the loop has ended.
        connect(b, &QPushButton::clicked, this, [this, i] { emit browse(i); });
        // The counter is added after the second button, which places it between "<" and ">".
        if (i == 1) {
            counter_ = new QLabel(this);
            counter_->setObjectName(QStringLiteral("imNumber10"));
            counter_->setAlignment(Qt::AlignCenter);
            counter_->setMinimumWidth(80);
            counter_->setFrameShape(QFrame::Panel);
            counter_->setFrameShadow(QFrame::Sunken);
            browseRow->addWidget(counter_);
        }
    }
    box->addLayout(browseRow);

    // The output buttons are children of this widget, so hiding or disabling it covers all of them
    // at once.
    auto* frame33 = new QWidget(this);
    frame33->setObjectName(QStringLiteral("Frame33"));
    auto* f33 = new QHBoxLayout(frame33);
    f33->setContentsMargins(0, 0, 0, 0);
    auto* toInput = button(QStringLiteral("CmdReplace_1"), QStringLiteral("座標表示"), frame33);
    f33->addWidget(toInput);
    f33->addStretch();
    auto* preview = button(QStringLiteral("CmdPrint_0"), QStringLiteral("プレビュー"), frame33);
    preview->setToolTip(QStringLiteral("印刷プレビュー"));
    auto* print = button(QStringLiteral("CmdPrint_1"), QStringLiteral("印刷"), frame33);
    print->setToolTip(QStringLiteral("地形の報告書印刷"));
    auto* word = button(QStringLiteral("CmdPrintWord"), QStringLiteral("文書"), frame33);
    word->setToolTip(QStringLiteral("地形の報告書印刷"));
    for (QPushButton* b : {preview, print, word})
        f33->addWidget(b);
    box->addWidget(frame33);

    connect(redrawButton, &QPushButton::clicked, this, &SectionResultPanel::redraw);
    connect(errNo, &QPushButton::clicked, this, &SectionResultPanel::explain);
    connect(toInput, &QPushButton::clicked, this, &SectionResultPanel::toInputSide);
    // The local button pointer named print hides the signal of the same name here, so the signal
    // has to be reached through this->.
    connect(preview, &QPushButton::clicked, this, [this] { emit this->print(0); });
    connect(print, &QPushButton::clicked, this, [this] { emit this->print(1); });
    connect(word, &QPushButton::clicked, this, &SectionResultPanel::printWord);
    // These two calls come last because they write to the force box, the labels, the counter and
    // both sheets, all of which must exist by then. The panel therefore starts in SI units with
    // nothing shown.
    setUnit(1);
    clearAll();
}

SectionResultPanel::~SectionResultPanel() = default;

// Makes a box owned by the panel; the caller still has to place it in a layout. Read-only and
// without focus, it is passed over by the Tab key and changes only through code.
ui::NumberBox* SectionResultPanel::numberBox(const QString& name, const QString& format)
{
    auto* b = new ui::NumberBox(this);
    b->setObjectName(name);
    b->setFormat(format);
    b->setDisplayFormat(format);
    b->setMinValue(-99999);
    b->setMaxValue(99999);
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAlignment(Qt::AlignRight);
    b->setMaximumWidth(80);
    return b;
}

void SectionResultPanel::setUnit(int16_t unitSI)
{
    const bool si = unitSI != 0;
    forceUnit_->setText(si ? QStringLiteral("（kN/本）") : QStringLiteral("（tf/本）"));
    force_->setMaxValue(si ? 99999 : 9999);
    force_->setFormat(si ? QStringLiteral("####0.0") : QStringLiteral("####0.00"));
    force_->setDisplayFormat(force_->format());
}

// Rows outside 0 to 3 are ignored. The two bounds are judged separately, so one box may be empty
// while the other shows a number, and a lower bound above the upper is shown as given.
void SectionResultPanel::setRange(int row, double lower, double upper)
{
    if (row < 0 || row > 3)
        return;
    // A bound the conditions leave unset shows an empty box.
    auto show = [](ui::NumberBox* b, double v) {
        // The comparison is <= and not ==, so a value below the unset marker also leaves the box
        // empty.
        if (v <= vb::UnsetDouble)
            b->clearValue();
        else
            b->setValue(v);
    };
    show(bounds_[size_t(row)][0], lower);
    show(bounds_[size_t(row)][1], upper);
}

void SectionResultPanel::showRowLabels(const lumo::TypKekka& row)
{
    // Black is set explicitly, since the labels would otherwise keep the red of an earlier row
    // with an error.
    const QString colour = row.ErrNo != 0 ? QStringLiteral("color: #ff0000;") : QStringLiteral("color: #000000;");
    kind_->setStyleSheet(colour);
    tendon_->setStyleSheet(colour);
    kind_->setText(row.Syubetu);
    tendon_->setText(row.Tendon);
    force_->setValue(double(row.AncRyoku));
}

// Fills entries 0, 2 and 3 only. Entry 1, the vertical spacing, comes from showLengths, so a
// complete row needs both calls.
void SectionResultPanel::showRowValues(float kankaku, int16_t dansuu, float keikaku)
{
    shown_[0]->setValue(double(kankaku));
    shown_[2]->setValue(double(dansuu));
    shown_[3]->setValue(double(keikaku));
}

void SectionResultPanel::showLengths(double tate, double taityou)
{
    shown_[1]->setValue(tate);
    bodyLength_->setValue(taityou);
}

// A box number outside 0 to 5 is ignored.
void SectionResultPanel::showNumber(int box, double value, uint32_t colour)
{
    ui::NumberBox* b = nullptr;
    if (box >= 0 && box < 4)
        b = shown_[size_t(box)];
    else if (box == 4)
        b = force_;
    else if (box == 5)
        b = bodyLength_;
    if (!b)
        return;
    b->setValue(value);
    // Red is in the lowest byte, the reverse of the usual #RRGGBB order: 0x0000FF gives
    // QColor(255, 0, 0) and the text "#ff0000". The colour stays with the box until the next call
    // for it; passing 0 makes it black.
    const QColor c(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
    b->setStyleSheet(QStringLiteral("color: %1;").arg(c.name()));
}

// Changes the texts but not the colour, which remains as showRowLabels last set it.
void SectionResultPanel::showRowTexts(const QString& syubetu, const QString& tendon)
{
    kind_->setText(syubetu);
    tendon_->setText(tendon);
}

// Takes the numbers as they are, without comparing them: 3 and 12 show as "3 / 12".
void SectionResultPanel::setCounter(int current, int total)
{
    current_ = current;
    total_ = total;
    counter_->setText(QStringLiteral("%1 / %2").arg(current).arg(total));
}

void SectionResultPanel::clearAll()
{
    // Without a run there is no value to show: the boxes stay empty rather
    // than showing 0.00, 0 or 0.0 as if a pattern had them.
    for (ui::NumberBox* b : shown_)
        b->clearValue();
    for (auto& pair : bounds_)
        for (ui::NumberBox* b : pair)
            b->clearValue();
    force_->clearValue();
    bodyLength_->clearValue();
    kind_->clear();
    tendon_->clear();
    setCounter(0, 0);
    // The block starts at column 1, row 1, so the captions in row 0 of the upper grid survive. The
    // unit label and the number formats are also left alone.
    for (grid::SheetModel* sheet : {kekkaSheet_.get(), summarySheet_.get()})
        sheet->clearBlock(grid::CellBlock{1, 1, sheet->columnCount(), sheet->rowCount()});
}

// The texts are kept while hidden and can be changed meanwhile.
void SectionResultPanel::setLabelsVisible(bool visible)
{
    kind_->setVisible(visible);
    tendon_->setVisible(visible);
}

// Only the views are hidden; the models can still be filled and show their current content when
// the views return.
void SectionResultPanel::setGridsVisible(bool visible)
{
    kekkaView_->setVisible(visible);
    summaryView_->setVisible(visible);
}

} // namespace tervan
