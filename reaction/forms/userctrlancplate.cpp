/*
 * Lets the user choose and fill in one of four anchor plate checks and shows the results. All
 * input goes into the record rec_; RefreshAncPlate turns that record into a view of box values,
 * label texts, colours and a method number, and paint writes the view into the widgets, which it
 * finds by object name. The owner hands a record in with SetHanInf, calls SetDataUserCtrlAncPlate
 * to show it and reads it back with GetHanInf. The flag filling_ is set while the program writes
 * widgets, so those writes are not taken for user input.
 */
#include "reaction/forms/userctrlancplate.h"

#include "reaction/forms/ctrlpictures.h"
#include "reaction/section/allowabledesign.h"
#include "reaction/section/chaninf.h"

#include "ui/colors.h"
#include "ui/formunits.h"
#include "ui/guard.h"
#include "ui/numberbox.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace kovo {

using namespace inputview;

namespace {

const QString mm = QStringLiteral("(mm)");
// Written with the superscript two, never with the squared-metre sign "㎡":
// the CJK faces draw that sign in one cell, its ² pressed into the m.
const QString stressUnit = QStringLiteral("(N/mm²)");

// One row of a method frame: caption, symbol with "＝", value, unit.
void row(QGridLayout* g, int r, const QString& caption, const QString& symbol, QWidget* value, const QString& unit)
{
    // The grid must already sit on a widget, since the labels take that widget as their parent.
    QWidget* parent = g->parentWidget();
    g->addWidget(new QLabel(caption, parent), r, 0);
    g->addWidget(new QLabel(symbol, parent), r, 1, Qt::AlignRight);
    g->addWidget(value, r, 2);
    g->addWidget(new QLabel(unit, parent), r, 3);
}

// A line of text across the frame (a heading or a formula).
void line(QGridLayout* g, int r, const QString& text, int col = 0, int span = 4)
{
    g->addWidget(new QLabel(text, g->parentWidget()), r, col, 1, span);
}

// The parent may be null, as in the build methods below: methodFrame adopts the label afterwards.
// The fixed size keeps the frame steady whichever picture is loaded.
QLabel* picture(QWidget* parent, const QString& name, int height)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFixedSize(260, height);
    l->setFrameShape(QFrame::Box);
    return l;
}

// A method frame: its rows at the left, its picture at the right.
QWidget* methodFrame(QWidget* parent, const QString& name, QGridLayout*& rows, QLabel* pic)
{
    // Hands the grid for the rows back through rows, which is why the callers start with a null
    // pointer and read the row parent from the grid afterwards.
    auto* frame = new QWidget(parent);
    frame->setObjectName(name);
    auto* box = new QHBoxLayout(frame);
    box->setContentsMargins(0, 0, 0, 0);
    auto* left = new QWidget(frame);
    rows = new QGridLayout(left);
    rows->setContentsMargins(0, 0, 0, 0);
    // The rows use columns 0 to 3; the empty column 4 takes the spare width, so caption, symbol,
    // value and unit stay together at the left.
    rows->setColumnStretch(4, 1);
    box->addWidget(left, 0, Qt::AlignTop);
    pic->setParent(frame);
    box->addWidget(pic, 0, Qt::AlignTop);
    box->addStretch();
    return frame;
}

} // namespace

// Builds all four method frames at once and leaves them hidden. No record is shown yet; the frames
// appear through EnablePlateInputs once a record asks for the check.
UserCtrlAncPlate::UserCtrlAncPlate(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("UserCtrlAncPlate"));

    ChkCalcPlate = new QCheckBox(QStringLiteral("アンカープレートを検討する"), this);
    ChkCalcPlate->setObjectName(QStringLiteral("ChkCalcPlate"));

    FrameSigmasa = new QGroupBox(QStringLiteral("プレートの許容曲げ応力度(σsa)"), this);
    FrameSigmasa->setObjectName(QStringLiteral("FrameSigmasa"));
    auto* sa = new QGridLayout(FrameSigmasa);
    const QString terms[2] = {QStringLiteral("長期"), QStringLiteral("短期")};
    // Each term takes three grid columns: 長期 uses 0 to 2, 短期 uses 3 to 5. The index is also the
    // value stored in PKyoyou.
    for (int i = 0; i < 2; ++i) {
        optPKyoyou[i] = new QRadioButton(terms[i], FrameSigmasa);
        optPKyoyou[i]->setObjectName(QStringLiteral("optPKyoyou_%1").arg(i));
        LblSigmasa[i] = label(FrameSigmasa, QStringLiteral("LblSigmasa_%1").arg(i));
        LblSigmasa[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        LblSigmasa[i]->setMinimumWidth(40);
        LblTani[i] = label(FrameSigmasa, QStringLiteral("LblTani_%1").arg(i), stressUnit);
        sa->addWidget(optPKyoyou[i], 0, 3 * i);
        sa->addWidget(LblSigmasa[i], 0, 3 * i + 1);
        sa->addWidget(LblTani[i], 0, 3 * i + 2);
    }

    FrameType = new QGroupBox(QStringLiteral("プレート検討式の選択"), this);
    FrameType->setObjectName(QStringLiteral("FrameType"));
    auto* types = new QGridLayout(FrameType);
    const QString methods[4] = {QStringLiteral("日本アンカー協会"), QStringLiteral("SEEEグランドアンカー研究会"),
                                QStringLiteral("KTB協会"), QStringLiteral("SSLアンカー協会")};
    // Fills two by two: index 2 lands in row 1, column 0. The index is the value stored in PPlate
    // and the position in fraAPlate, so the order of names, frames and stored records must stay
    // the same.
    for (int i = 0; i < 4; ++i) {
        optPPlate[i] = new QRadioButton(methods[i], FrameType);
        optPPlate[i]->setObjectName(QStringLiteral("optPPlate_%1").arg(i));
        types->addWidget(optPPlate[i], i / 2, i % 2);
    }

    // The four method frames share one place; only the chosen one shows.
    auto* methodArea = new QWidget(this);
    auto* stack = new QGridLayout(methodArea);
    stack->setContentsMargins(0, 0, 0, 0);
    // The builders create their frames under this control; the loop below moves them into the
    // shared place. Lookups by name still work, because findChild searches the whole tree.
    fraAPlate[0] = buildJapanAnchorAssociation();
    fraAPlate[1] = buildSeee();
    fraAPlate[2] = buildKtb();
    fraAPlate[3] = buildSsl();
    for (QWidget* f : fraAPlate) {
        // The place keeps the room of the largest frame whether one shows or
        // none, so the dialog around it keeps its size and its buttons stay put.
        QSizePolicy keep = f->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        f->setSizePolicy(keep);
        f->setParent(methodArea);
        stack->addWidget(f, 0, 0, Qt::AlignTop | Qt::AlignLeft);
        f->hide();
    }

    auto* options = new QHBoxLayout;
    options->addWidget(FrameSigmasa);
    options->addWidget(FrameType);
    options->addStretch();
    auto* box = new QVBoxLayout(this);
    box->addWidget(ChkCalcPlate);
    box->addLayout(options);
    box->addWidget(methodArea, 1);

    // The signal clicked comes from the user, not from setChecked, so filling the controls from a
    // record does not run these handlers. With toggled it would.
    connect(ChkCalcPlate, &QCheckBox::clicked, this, [this] { ui::guard(this, [this] { ChkCalcPlate_Click(); }); });
    for (int i = 0; i < 2; ++i)
        connect(optPKyoyou[i], &QRadioButton::clicked, this, [this, i] {
            ui::guard(this, [&] {
                // The record changes first, because RefreshPlateCheck computes from it and not
                // from the buttons.
                rec_.PKyoyou = int16_t(i);
                RefreshPlateCheck();
            });
        });
    for (int i = 0; i < 4; ++i)
        connect(optPPlate[i], &QRadioButton::clicked, this, [this, i] {
            ui::guard(this, [&] {
                rec_.PPlate = int16_t(i);
                RefreshPlateCheck();
            });
        });
}

// The name is the key under which paint finds the label, so it must match the names the view
// delivers.
QLabel* UserCtrlAncPlate::label(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// With input true a change goes to onInput, which picks the record field by the box's name; a new
// input therefore needs a branch there. With input false the box displays a result. Paint writes
// both kinds.
ui::NumberBox* UserCtrlAncPlate::numberBox(QWidget* parent, const QString& name, const QString& format, double min,
                                           double max, bool input)
{
    auto* b = new ui::NumberBox(parent);
    b->setObjectName(name);
    b->setFormat(format);
    b->setDisplayFormat(format);
    b->setMinValue(min);
    b->setMaxValue(max);
    b->setFixedWidth(80);
    if (input) {
        connect(b, &ui::NumberBox::changed, this, [this, b] { ui::guard(this, [&] { onInput(b); }); });
    } else {
        // Shown values: the check writes them, the user does not.
        b->setReadOnly(true);
        b->setFocusPolicy(Qt::NoFocus);
        ui::setBackColor(*b, ui::ButtonFace);
    }
    return b;
}

// Method 0, where the thickness t is the one input. The formulas are captions; the numbers come
// from RefreshAncPlate. By the captions, Px = 400000 N and D1 = 200 mm give M = 400000 x 200 / 4 =
// 20000000 N・mm, and with u = 400 mm and σsa = 200 N/mm² t' = √(120000000 / 80000) = 38.7 mm.
QWidget* UserCtrlAncPlate::buildJapanAnchorAssociation()
{
    QGridLayout* g = nullptr;
    PicPlate[0] = picture(nullptr, QStringLiteral("PicPlate_0"), 200);
    QWidget* f = methodFrame(this, QStringLiteral("fraAPlate_0"), g, PicPlate[0]);
    QWidget* p = g->parentWidget();
    row(g, 0, QStringLiteral("プレート幅"), QStringLiteral("u ＝"),
        numberBox(p, QStringLiteral("imnAPHaba_0"), QStringLiteral("####0"), -99999, 99999, false), mm);
    row(g, 1, QStringLiteral("アンカー箱抜径"), QStringLiteral("D1 ＝"),
        numberBox(p, QStringLiteral("imnAPHako_0"), QStringLiteral("####0"), -99999, 99999, false), mm);
    line(g, 2, QStringLiteral("プレートを二方向の梁と考えると"));
    // Left empty here; paint supplies the text when the view carries this name.
    g->addWidget(label(p, QStringLiteral("LblTdShiki_0")), 3, 0, 1, 2);
    g->addWidget(numberBox(p, QStringLiteral("imnAPPx_0"), QStringLiteral("#####0"), -999999, 999999, false), 3, 2);
    g->addWidget(new QLabel(QStringLiteral("(N)"), p), 3, 3);
    line(g, 4, QStringLiteral("曲げモーメント"));
    row(g, 5, QString(), QStringLiteral("M ＝ Px ・ D1 / 4 ＝"),
        numberBox(p, QStringLiteral("imnAPM_0"), QStringLiteral("#######0"), -99999999, 99999999, false),
        QStringLiteral("(N・mm)"));
    line(g, 6, QStringLiteral("プレートの必要厚さ"));
    row(g, 7, QString(), QStringLiteral("t' ＝ √( 6・M / ( u・σsa ) ) ＝"),
        numberBox(p, QStringLiteral("imnAPHAtsusa_0"), QStringLiteral("###0.0"), 0, 9999.9, false), mm);
    row(g, 8, QStringLiteral("したがって、"), QStringLiteral("t ＝"),
        numberBox(p, QStringLiteral("imnPAtsusa_0"), QStringLiteral("##0"), 0, 999, true), mm);
    return f;
}

// Method 1 adds nut diameter and plate hole as inputs. By its captions, Px = 400000 N, D1 = 200
// and D2 = 120 give M = 400000 x 80 / 2 = 16000000 N・mm; with u = 400, c = 100 and σsa = 200, t' =
// √(96000000 / (300 x 200)) = 40 mm.
QWidget* UserCtrlAncPlate::buildSeee()
{
    QGridLayout* g = nullptr;
    PicPlate[1] = picture(nullptr, QStringLiteral("PicPlate_1"), 200);
    QWidget* f = methodFrame(this, QStringLiteral("fraAPlate_1"), g, PicPlate[1]);
    QWidget* p = g->parentWidget();
    row(g, 0, QStringLiteral("プレート幅"), QStringLiteral("u ＝"),
        numberBox(p, QStringLiteral("imnAPHaba_1"), QStringLiteral("####0"), 0, 99999, false), mm);
    row(g, 1, QStringLiteral("アンカー箱抜径"), QStringLiteral("D1 ＝"),
        numberBox(p, QStringLiteral("imnAPHako_1"), QStringLiteral("####0"), 0, 99999, false), mm);
    row(g, 2, QStringLiteral("ナットの径"), QStringLiteral("D2 ＝"),
        numberBox(p, QStringLiteral("imnAPNut_1"), QStringLiteral("####0"), 0, 999, true), mm);
    row(g, 3, QStringLiteral("プレートの孔径"), QStringLiteral("c ＝"),
        numberBox(p, QStringLiteral("imnAPAna_1"), QStringLiteral("####0"), 0, 999, true), mm);
    line(g, 4, QStringLiteral("プレートを二方向の梁と考えると"));
    g->addWidget(label(p, QStringLiteral("LblTdShiki_1")), 5, 0, 1, 2);
    g->addWidget(numberBox(p, QStringLiteral("imnAPPx_1"), QStringLiteral("#####0"), 0, 999999, false), 5, 2);
    g->addWidget(new QLabel(QStringLiteral("(N)"), p), 5, 3);
    line(g, 6, QStringLiteral("曲げモーメント"));
    // Moment and needed thickness are labels here, not number boxes as in method 0, so they have
    // to arrive among the view's labels.
    QLabel* m = label(p, QStringLiteral("LblAPM1"));
    m->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row(g, 7, QString(), QStringLiteral("M ＝ Px ・ (D1 － D2) / 2 ＝"), m, QStringLiteral("(N・mm)"));
    line(g, 8, QStringLiteral("プレートの必要厚さ"));
    QLabel* t = label(p, QStringLiteral("LblAPHAtsusa1"));
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row(g, 9, QString(), QStringLiteral("t' ＝ √( 6･M / ( (u - c)･σsa ) ) ＝"), t, mm);
    QLabel* note = label(p, QStringLiteral("LbltdashComment"));
    ui::setForeColor(*note, VerdictRed);
    // Hidden until a view explicitly sets its visibility; the text comes from the view as well.
    note->hide();
    g->addWidget(note, 10, 0, 1, 4);
    row(g, 11, QStringLiteral("したがって、"), QStringLiteral("t ＝"),
        numberBox(p, QStringLiteral("imnPAtsusa_1"), QStringLiteral("##0"), 0, 999, true), mm);
    return f;
}

// Method 2 works the other way round: width, hole, head diameter and thickness are entered, and
// the results are two stresses beside their allowable values. Only D1 among the plate dimensions
// is shown and not entered.
QWidget* UserCtrlAncPlate::buildKtb()
{
    QGridLayout* g = nullptr;
    PicPlate[2] = picture(nullptr, QStringLiteral("PicPlate_2"), 200);
    QWidget* f = methodFrame(this, QStringLiteral("fraAPlate_2"), g, PicPlate[2]);
    QWidget* p = g->parentWidget();
    row(g, 0, QStringLiteral("プレート幅"), QStringLiteral("u ＝"),
        numberBox(p, QStringLiteral("imnAPHaba_2"), QStringLiteral("###0"), 0, 2000, true), mm);
    row(g, 1, QStringLiteral("プレートの孔径"), QStringLiteral("c ＝"),
        numberBox(p, QStringLiteral("imnAPAna_2"), QStringLiteral("##0"), 0, 999, true), mm);
    row(g, 2, QStringLiteral("アンカー箱抜径"), QStringLiteral("D1 ＝"),
        numberBox(p, QStringLiteral("imnAPHako_2"), QStringLiteral("###0"), 0, 9999, false), mm);
    row(g, 3, QStringLiteral("アンカーヘッド・ナットの径"), QStringLiteral("D2 ＝"),
        numberBox(p, QStringLiteral("imnAPNut_2"), QStringLiteral("###0"), 0, 9999, true), mm);
    row(g, 4, QStringLiteral("プレートの厚さ"), QStringLiteral("t ＝"),
        numberBox(p, QStringLiteral("imnAPAtsusa_2"), QStringLiteral("##0"), 0, 999, true), mm);

    // The grey panel of the two stresses and their verdicts.
    auto* panel = new QFrame(p);
    panel->setObjectName(QStringLiteral("fraKTBResult"));
    panel->setFrameShape(QFrame::Panel);
    panel->setAutoFillBackground(true);
    ui::setBackColor(*panel, ui::rgb(224, 224, 224));
    auto* pg = new QGridLayout(panel);
    // Takes two grid rows, the caption in r and the comparison in r + 1, and i is the suffix of
    // the three object names. The calls with r = 0 and r = 3 leave row 2 free for the note between
    // them.
    const auto stressRow = [&](int r, int i, const QString& caption, const QString& sym, const QString& symA) {
        pg->addWidget(new QLabel(caption, panel), r, 0, 1, 7);
        pg->addWidget(new QLabel(sym, panel), r + 1, 0, Qt::AlignRight);
        pg->addWidget(numberBox(panel, QStringLiteral("imnAPSs_%1").arg(i), QStringLiteral("#####0.0"), 0, 999999.9,
                                false),
                      r + 1, 1);
        pg->addWidget(new QLabel(stressUnit + QStringLiteral("　≦　") + symA, panel), r + 1, 2);
        pg->addWidget(numberBox(panel, QStringLiteral("imnAPSsa_%1").arg(i), QStringLiteral("####0.0"), 0, 99999.9,
                                false),
                      r + 1, 3);
        pg->addWidget(new QLabel(stressUnit + QStringLiteral("  →"), panel), r + 1, 4);
        QLabel* ok = label(panel, QStringLiteral("lblAPok_%1").arg(i));
        ok->setMinimumWidth(36);
        pg->addWidget(ok, r + 1, 5);
    };
    stressRow(0, 2, QStringLiteral("せん断応力度"), QStringLiteral("τ ＝"), QStringLiteral("τsa ＝"));
    // Its text is set here for the case where the opening is no wider than the head, leaving no
    // span to bend; a view switches it on and off.
    QLabel* note = label(panel, QStringLiteral("LblComment"), QStringLiteral("※ D1≦D2より、曲げ応力度は発生しない。"));
    ui::setForeColor(*note, VerdictRed);
    note->hide();
    pg->addWidget(note, 2, 0, 1, 7);
    stressRow(3, 3, QStringLiteral("曲げ応力度"), QStringLiteral("σ ＝"), QStringLiteral("σsa ＝"));
    g->addWidget(panel, 5, 0, 1, 5);
    return f;
}

// Method 3 has inputs of its own for load range, hole and Poisson's ratio, and reports the largest
// radial and tangential moments per unit width together with the radius where each occurs. The
// larger of the two leads to the needed thickness, which stands above the entered one.
QWidget* UserCtrlAncPlate::buildSsl()
{
    QGridLayout* g = nullptr;
    QLabel* image3 = picture(nullptr, QStringLiteral("Image3"), 200);
    QWidget* f = methodFrame(this, QStringLiteral("fraAPlate_3"), g, image3);
    // Loaded once here, because paint exchanges pictures for methods 0 to 2 and leaves this one
    // alone.
    showCtrlPicture(*image3, QStringLiteral("plate_ssl"));
    QWidget* p = g->parentWidget();
    row(g, 0, QStringLiteral("プレート幅"), QStringLiteral("u ＝"),
        numberBox(p, QStringLiteral("imnAPHaba_3"), QStringLiteral("####0"), -99999, 99999, false), mm);
    row(g, 1, QStringLiteral("分布荷重の作用範囲"), QStringLiteral("ｌ ＝"),
        numberBox(p, QStringLiteral("imnAPSayou"), QStringLiteral("###0"), 0, 2000, true), mm);
    row(g, 2, QStringLiteral("アンカー箱抜径"), QStringLiteral("D1 ＝"),
        numberBox(p, QStringLiteral("imnAPHakonuki"), QStringLiteral("####0"), -99999, 99999, false), mm);
    row(g, 3, QStringLiteral("プレートの孔径"), QStringLiteral("c ＝"),
        numberBox(p, QStringLiteral("imnAPSSLAPAna"), QStringLiteral("###0"), 0, 2000, true), mm);
    row(g, 4, QStringLiteral("プレートのポアソン比"), QStringLiteral("νs   ＝"),
        numberBox(p, QStringLiteral("imnAPPoason"), QStringLiteral("0.00"), 0, 9.99, true), QString());

    const QString moment = QStringLiteral("(N・mm/mm)");
    // Adds a caption row and a value row, so calls must be two rows apart. The names in value and
    // at become two labels: the moment itself, and the radius shown inside the brackets after the
    // unit.
    const auto maxRow = [&](int r, const QString& caption, const QString& sym, const QString& value,
                            const QString& at) {
        line(g, r, caption);
        g->addWidget(new QLabel(sym, p), r + 1, 0, 1, 2, Qt::AlignRight);
        QLabel* v = label(p, value);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(v, r + 1, 2);
        auto* unit = new QWidget(p);
        auto* u = new QHBoxLayout(unit);
        u->setContentsMargins(0, 0, 0, 0);
        u->addWidget(new QLabel(moment + QStringLiteral("  [  r  ="), unit));
        u->addWidget(label(unit, at));
        u->addWidget(new QLabel(QStringLiteral("(mm) ]"), unit));
        u->addStretch();
        // Spans columns 3 and 4 so the long unit text can run into the stretching column and does
        // not widen the plain unit column.
        g->addWidget(unit, r + 1, 3, 1, 2);
    };
    maxRow(5, QStringLiteral("半径方向の最大曲げモーメント"), QStringLiteral("(Mr）max　＝　"), QStringLiteral("LblMr"),
           QStringLiteral("LblMr_r"));
    maxRow(7, QStringLiteral("円周方向の最大曲げモーメント"), QStringLiteral("(Mt）max　＝"), QStringLiteral("LblMt"),
           QStringLiteral("LblMt_r"));
    line(g, 9, QStringLiteral("※　r = プレートの抜き穴中心からの距離"));
    line(g, 10, QStringLiteral("よって、(Mr）max と (Mt）max の大きい方を Mmax とする。"));
    QLabel* mmax = label(p, QStringLiteral("LblMMax"));
    mmax->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row(g, 11, QString(), QStringLiteral("最大曲げモーメント 　Mmax = "), mmax, moment);
    QLabel* need = label(p, QStringLiteral("LblAtusa"));
    need->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row(g, 12, QString(), QStringLiteral("プレート必要厚さ　　　　 　h'  ="), need, mm);
    auto* unit = new QWidget(p);
    auto* u = new QHBoxLayout(unit);
    u->setContentsMargins(0, 0, 0, 0);
    u->addWidget(new QLabel(QStringLiteral("(mm)    →"), unit));
    QLabel* judge = label(unit, QStringLiteral("LblSSLHantei"));
    judge->setMinimumWidth(60);
    u->addWidget(judge);
    u->addStretch();
    g->addWidget(new QLabel(QStringLiteral("したがって、"), p), 13, 0);
    g->addWidget(new QLabel(QStringLiteral("h ＝"), p), 13, 1, Qt::AlignRight);
    g->addWidget(numberBox(p, QStringLiteral("imnAPAtsusa_3"), QStringLiteral("###0"), 0, 2000, true), 13, 2);
    g->addWidget(unit, 13, 3, 1, 2);
    return f;
}

// Stores the record without touching a widget. SetDataUserCtrlAncPlate has to follow, as the radio
// buttons are set nowhere else from the record.
void UserCtrlAncPlate::SetHanInf(const CHanInf& value)
{
    rec_ = value.TypeValue();
}

// Builds a new object from the record as it stands, including inputs of methods that are not
// chosen at the moment.
std::shared_ptr<CHanInf> UserCtrlAncPlate::GetHanInf() const
{
    return basCalc::NewHanInf(rec_);
}

// Asks for the allowable stress texts again on each show, then brings the switch and the frames in
// line with the record. The radio buttons are not touched here.
void UserCtrlAncPlate::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ui::guard(this, [this] {
        const auto [longTerm, shortTerm] = PlateSigmasaTexts();
        LblSigmasa[0]->setText(longTerm);
        LblSigmasa[1]->setText(shortTerm);
        ChkCalcPlate->setChecked(rec_.PIsCalc);
        EnablePlateInputs(rec_.PIsCalc);
    });
}

void UserCtrlAncPlate::SetDataUserCtrlAncPlate()
{
    {
        // Ends with the inner block, so filling_ is back at its former value before
        // EnablePlateInputs starts the refresh.
        const QScopedValueRollback<bool> quiet(filling_, true);
        // A stored number outside 0 and 1 would index past the two buttons; the choice on screen
        // then stays as it was. PPlate below is checked for 0 to 3 in the same way.
        if (rec_.PKyoyou >= 0 && rec_.PKyoyou < 2)
            optPKyoyou[std::size_t(rec_.PKyoyou)]->setChecked(true);
        if (rec_.PPlate >= 0 && rec_.PPlate < 4)
            optPPlate[std::size_t(rec_.PPlate)]->setChecked(true);
        // The switch follows the record handed in, whether or not the control
        // has been shown since.
        ChkCalcPlate->setChecked(rec_.PIsCalc);
    }
    EnablePlateInputs(rec_.PIsCalc);
}

void UserCtrlAncPlate::ChkCalcPlate_Click()
{
    rec_.PIsCalc = ChkCalcPlate->isChecked();
    EnablePlateInputs(rec_.PIsCalc);
}

// Copies one changed box into its record field and recomputes. Thickness is one field for all four
// methods, and nut and hole are shared by methods 1 and 2, so a value entered in one method is
// still there after switching to another. Method 3 keeps its hole in a field of its own.
void UserCtrlAncPlate::onInput(ui::NumberBox* box)
{
    // Paint also writes input boxes; without this test a change signal from such a write would
    // enter the record and start another refresh inside the first.
    if (filling_)
        return;
    // An emptied box counts as 0 in the record.
    const float v = float(box->value().value_or(0));
    const QString n = box->objectName();
    // Matches by the end of the name because the prefixes differ: imnPAtsusa_0 and imnPAtsusa_1,
    // but imnAPAtsusa_2 and imnAPAtsusa_3. The result box imnAPHAtsusa_0 does not match, having an
    // H before Atsusa.
    if (n.endsWith(QLatin1String("PAtsusa_0")) || n.endsWith(QLatin1String("PAtsusa_1"))
        || n.endsWith(QLatin1String("APAtsusa_2")) || n.endsWith(QLatin1String("APAtsusa_3")))
        rec_.PAtsusa = v;
    else if (n.startsWith(QLatin1String("imnAPNut_")))
        rec_.PNut = v;
    else if (n.startsWith(QLatin1String("imnAPAna_")))
        rec_.PAna = v;
    else if (n == QLatin1String("imnAPHaba_2")) {
        // The KTB width is the plate width of the bearing check too.
        rec_.PHaba = v;
        rec_.Shiatsu[2] = v;
    } else if (n == QLatin1String("imnAPSayou"))
        rec_.PSayou = v;
    else if (n == QLatin1String("imnAPSSLAPAna"))
        rec_.PAncplateAna = v;
    else if (n == QLatin1String("imnAPPoason"))
        rec_.PPoason = v;
    // Passes the box along so that paint leaves it alone while the user is typing in it.
    RefreshPlateCheck(box);
}

// Switches the choices on or off but leaves ChkCalcPlate usable, since it is the way back.
// Switching on recomputes from the record; switching off hides the frames while their place keeps
// its size.
void UserCtrlAncPlate::EnablePlateInputs(bool flag)
{
    for (QWidget* w : std::initializer_list<QWidget*>{FrameSigmasa, FrameType})
        w->setEnabled(flag);
    // Qt keeps a child that was disabled by its own call disabled when its parent is enabled
    // again, so these loops must run in both directions and not just when switching off.
    for (QRadioButton* o : optPPlate)
        o->setEnabled(flag);
    for (QRadioButton* o : optPKyoyou)
        o->setEnabled(flag);
    for (QLabel* l : LblSigmasa)
        l->setEnabled(flag);
    for (QLabel* l : LblTani)
        l->setEnabled(flag);
    if (flag) {
        RefreshPlateCheck();
    } else {
        // The inputs and the last results stay in the record.
        for (QWidget* f : fraAPlate)
            f->hide();
    }
}

// Computes the view from the record, shows the frame of the chosen method and fills it. A method
// number outside 0 to 3 matches no frame and hides all four. The source is the box being edited,
// or null when a button or a new record caused the refresh.
void UserCtrlAncPlate::RefreshPlateCheck(ui::NumberBox* source)
{
    const AncPlateView view = RefreshAncPlate(rec_);
    for (int i = 0; i < 4; ++i)
        fraAPlate[std::size_t(i)]->setVisible(i == view.method);
    paint(view, source);
}

// Writes what the view names and leaves other widgets as they are, so a name dropped from the view
// keeps its old content on screen.
void UserCtrlAncPlate::paint(const AncPlateView& view, ui::NumberBox* source)
{
    // Restores the earlier value on leaving, also after an exception, so input is not left
    // blocked.
    const QScopedValueRollback<bool> quiet(filling_, true);
    if (view.method >= 0 && view.method < 3)
        showCtrlPicture(*PicPlate[std::size_t(view.method)], QStringLiteral("plate_%1").arg(view.picture));
    for (const auto& [name, value] : view.boxes) {
        auto* box = findChild<ui::NumberBox*>(name);
        // Rewriting the box in use could reformat half-typed text or move the cursor. Names
        // without a widget are skipped.
        if (!box || box == source)
            continue;
        // A view value may be absent; the box then goes empty, which differs from showing 0.
        if (value)
            ui::SetNumberBoxValue(*box, value);
        else
            box->clearValue();
    }
    for (const auto& [name, show] : view.labels) {
        auto* l = findChild<QLabel*>(name);
        if (!l)
            continue;
        l->setText(show.text);
        // Colour and visibility are optional: when unset, the label keeps what the last view gave
        // it. A verdict that turned red stays red until a view sends another colour, and a hidden
        // note stays hidden until one shows it.
        if (show.color)
            ui::setForeColor(*l, *show.color);
        if (show.visible)
            l->setVisible(*show.visible);
    }
}

} // namespace kovo
