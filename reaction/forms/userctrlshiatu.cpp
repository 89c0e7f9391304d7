/*
 * Builds the bearing-check panel and keeps its inputs in step with a private copy of the record,
 * rec_. SetHanInf only swaps that copy; SetDataUserCtrlShiatu must follow to bring the boxes, area
 * buttons and captions in line with it. Typing in D1 or u goes into rec_ at once, while
 * RefreshCheck, which reworks the results and paints them, waits until the box loses focus; an
 * area button or the reference button runs it directly. filling_ is raised while the panel writes
 * its own boxes, so that showing a record does not store it back.
 */
#include "reaction/forms/userctrlshiatu.h"

#include "reaction/forms/ctrlpictures.h"
#include "reaction/frame/framehelpers.h"
#include "reaction/inputview/hakonukireference.h"
#include "reaction/inputview/shiatsuview.h"
#include "reaction/section/allowabledesign.h"
#include "reaction/section/chaninf.h"

#include "common/vb/vbnum.h"
#include "ui/colors.h"
#include "ui/formunits.h"
#include "ui/guard.h"
#include "ui/numberbox.h"
#include "ui/textbox.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace kovo {

using namespace inputview;

namespace {

const QString mm = QStringLiteral("(mm)");

// Whole millimetres, 0 to 9999.
ui::NumberBox* sizeBox(QWidget* parent, const QString& name)
{
    // The same pattern serves for entry and display, so a size carries no decimals; the limits 0
    // and 9999 fit its four digits.
    auto* b = new ui::NumberBox(parent);
    b->setObjectName(name);
    b->setFormat(QStringLiteral("###0"));
    b->setDisplayFormat(QStringLiteral("###0"));
    b->setMinValue(0);
    b->setMaxValue(9999);
    b->setFixedWidth(64);
    return b;
}

QLabel* named(QWidget* parent, const QString& name, const QString& text = QString())
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QLabel* value(QWidget* parent, const QString& name)
{
    QLabel* l = named(parent, name);
    l->setMinimumWidth(72);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

UserCtrlShiatu::UserCtrlShiatu(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("UserCtrlShiatu"));

    auto* conditions = new QGroupBox(QStringLiteral("検討条件"), this);
    auto* c = new QGridLayout(conditions);
    imND1 = sizeBox(conditions, QStringLiteral("imND1"));
    CmdD1 = new QPushButton(QStringLiteral("参考値"), conditions);
    CmdD1->setObjectName(QStringLiteral("CmdD1"));
    imNu = sizeBox(conditions, QStringLiteral("imNu"));
    imTSigmack = new ui::TextBox(conditions);
    imTSigmack->setObjectName(QStringLiteral("imTSigmack"));
    // σck is only shown here: read-only, out of the tab order and on the button-face colour, it
    // gets its text from the record in SetDataUserCtrlShiatu.
    imTSigmack->setReadOnly(true);
    imTSigmack->setFocusPolicy(Qt::NoFocus);
    imTSigmack->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    imTSigmack->setFixedWidth(64);
    ui::setBackColor(*imTSigmack, ui::ButtonFace);
    lblSigmack = named(conditions, QStringLiteral("lblSigmack"), QStringLiteral("コンクリートの設計基準強度"));
    LblComent = named(conditions, QStringLiteral("LblComent"), QStringLiteral("※σck = f'ck とする"));
    Picture1 = named(conditions, QStringLiteral("Picture1"));
    Picture1->setFixedSize(220, 160);
    Picture1->setFrameShape(QFrame::Box);
    showCtrlPicture(*Picture1, QStringLiteral("shiatsu"));

    c->addWidget(new QLabel(QStringLiteral("アンカー箱抜径"), conditions), 0, 0);
    c->addWidget(new QLabel(QStringLiteral("D1 ＝"), conditions), 0, 1, Qt::AlignRight);
    c->addWidget(imND1, 0, 2);
    c->addWidget(new QLabel(mm, conditions), 0, 3);
    c->addWidget(CmdD1, 0, 4);
    c->addWidget(new QLabel(QStringLiteral("プレート幅"), conditions), 1, 0);
    c->addWidget(new QLabel(QStringLiteral("u ＝"), conditions), 1, 1, Qt::AlignRight);
    c->addWidget(imNu, 1, 2);
    c->addWidget(new QLabel(mm, conditions), 1, 3);
    c->addWidget(lblSigmack, 2, 0);
    c->addWidget(new QLabel(QStringLiteral("σck ＝"), conditions), 2, 1, Qt::AlignRight);
    c->addWidget(imTSigmack, 2, 2);
    c->addWidget(new QLabel(QStringLiteral("(N/mm²)"), conditions), 2, 3);
    c->addWidget(LblComent, 3, 0, 1, 4);

    // The two area-method groups share one place; the record's section type
    // shows one of them.
    const QString one[2] = {QStringLiteral("A ＝ b²"), QStringLiteral("A ＝ b² － π・D1² / 4")};
    const QString two[2] = {QStringLiteral("A ＝ b1・b2"), QStringLiteral("A ＝ b1・b2 － π・D1² / 4")};
    auto* areaPlace = new QWidget(conditions);
    auto* stack = new QGridLayout(areaPlace);
    stack->setContentsMargins(0, 0, 0, 0);
    // Both groups go into cell (0, 0) of the same grid, so swapping them does not move the rest of
    // the panel. Group k = 0 offers the square face b², k = 1 the rectangular face b1・b2.
    for (int k = 0; k < 2; ++k) {
        auto* f = new QGroupBox(QStringLiteral("コンクリート面の全面積の計算方法"), areaPlace);
        f->setObjectName(QStringLiteral("FrameMensekiType_%1").arg(k));
        auto* fb = new QVBoxLayout(f);
        // Each pair of buttons has its own group box as parent, and Qt makes radio buttons
        // exclusive within a parent, so checking one in the hidden group leaves the visible group
        // alone.
        auto& opts = k == 0 ? optMenseki1 : optMenseki2;
        for (int i = 0; i < 2; ++i) {
            opts[std::size_t(i)] = new QRadioButton(k == 0 ? one[i] : two[i], f);
            opts[std::size_t(i)]->setObjectName(QStringLiteral("%1_%2").arg(k == 0 ? "optMenseki1" : "optMenseki2").arg(i));
            fb->addWidget(opts[std::size_t(i)]);
            // clicked comes from the user and not from setChecked, so filling the panel does not
            // reach onMenseki, which has no filling_ test of its own. i is captured by value
            // because the loop variable is gone when the click arrives.
            connect(opts[std::size_t(i)], &QRadioButton::clicked, this,
                    [this, i] { ui::guard(this, [&] { onMenseki(i); }); });
        }
        FrameMensekiType[std::size_t(k)] = f;
        stack->addWidget(f, 0, 0);
    }
    // Until a record is shown the square-face group stands in the place; SetDataUserCtrlShiatu
    // then picks by areaFrame.
    FrameMensekiType[1]->hide();
    c->addWidget(areaPlace, 4, 0, 1, 5);
    c->addWidget(Picture1, 0, 5, 5, 1, Qt::AlignTop);

    auto* results = new QGroupBox(QStringLiteral("検討結果"), this);
    auto* r = new QGridLayout(results);
    LblAa = value(results, QStringLiteral("LblAa"));
    for (int i = 0; i < 2; ++i) {
        LblSigmaba[std::size_t(i)] = value(results, QStringLiteral("LblSigmaba_%1").arg(i));
        LblSigmab[std::size_t(i)] = value(results, QStringLiteral("LblSigmab_%1").arg(i));
    }
    LblHantei = named(results, QStringLiteral("LblHantei"));
    LblHantei->setMinimumWidth(40);
    const QString stress = QStringLiteral("(N/mm²)");
    r->addWidget(new QLabel(QStringLiteral("プレートの有効面積"), results), 0, 0, 1, 4);
    // By the formula in this caption, u = 200 and D1 = 60 give 40000 － 2827 = about 37173 mm².
    r->addWidget(new QLabel(QStringLiteral("Aa ＝ u² － π・D1² / 4 ＝"), results), 1, 0, Qt::AlignRight);
    r->addWidget(LblAa, 1, 1);
    r->addWidget(new QLabel(QStringLiteral("(mm²)"), results), 1, 2);
    r->addWidget(new QLabel(QStringLiteral("許容支圧応力度"), results), 2, 0, 1, 4);
    r->addWidget(new QLabel(QStringLiteral("σba ＝ ( 0.25 ＋ 0.05 ･ A / Aa ) ･ σck ＝"), results), 3, 0, Qt::AlignRight);
    r->addWidget(LblSigmaba[0], 3, 1);
    r->addWidget(new QLabel(stress, results), 3, 2);
    r->addWidget(new QLabel(QStringLiteral("σba ＝ 0.5 ･ σck ＝"), results), 4, 0, Qt::AlignRight);
    r->addWidget(LblSigmaba[1], 4, 1);
    r->addWidget(new QLabel(stress, results), 4, 2);
    r->addWidget(new QLabel(QStringLiteral("支圧応力度"), results), 5, 0, 1, 4);
    LblSigmabFormula = new QLabel(QStringLiteral("σb  ＝ Td / Aa ＝"), results);
    LblSigmabFormula->setObjectName(QStringLiteral("LblSigmabFormula"));
    r->addWidget(LblSigmabFormula, 6, 0, Qt::AlignRight);
    r->addWidget(LblSigmab[0], 6, 1);
    // The sign here is just the starting text; RefreshCheck rewrites the whole label with each
    // result.
    LblSigmabSign = new QLabel(stress + QStringLiteral("　≦　σba ＝"), results);
    LblSigmabSign->setObjectName(QStringLiteral("LblSigmabSign"));
    r->addWidget(LblSigmabSign, 6, 2);
    r->addWidget(LblSigmab[1], 6, 3);
    r->addWidget(new QLabel(stress + QStringLiteral("　→"), results), 6, 4);
    r->addWidget(LblHantei, 6, 5);
    r->setColumnStretch(6, 1);

    auto* box = new QVBoxLayout(this);
    box->addWidget(conditions);
    box->addWidget(results);
    box->addStretch();

    // Storing and checking are split: entering 120 may store 1, 12 and 120 in turn, but the
    // results are worked once, when the box is left.
    connect(imND1, &ui::NumberBox::changed, this, [this] { ui::guard(this, [this] { onD1Changed(); }); });
    connect(imND1, &ui::NumberBox::lostFocus, this, [this] { ui::guard(this, [this] { RefreshCheck(); }); });
    connect(imNu, &ui::NumberBox::changed, this, [this] { ui::guard(this, [this] { onUChanged(); }); });
    connect(imNu, &ui::NumberBox::lostFocus, this, [this] { ui::guard(this, [this] { RefreshCheck(); }); });
    connect(CmdD1, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdD1_Click(); }); });
}

// Nothing on screen changes here; the panel goes on showing the former record until
// SetDataUserCtrlShiatu is called.
void UserCtrlShiatu::SetHanInf(const CHanInf& value)
{
    rec_ = value.TypeValue();
}

// The host gets a new object built from rec_, which already holds what has been typed, even in a
// box that still has the focus.
std::shared_ptr<CHanInf> UserCtrlShiatu::GetHanInf() const
{
    return basCalc::NewHanInf(rec_);
}

void UserCtrlShiatu::SetDataUserCtrlShiatu()
{
    const ShiatsuLayout l = ShiatsuLayoutOf(rec_);
    {
        // While this is set, onD1Changed and onUChanged return at once. Otherwise writing u into
        // its box could also overwrite PHaba of the record being shown. The rollback restores the
        // flag at the end of the block, even if something throws.
        const QScopedValueRollback<bool> quiet(filling_, true);
        FrameMensekiType[0]->setVisible(l.areaFrame == 0);
        FrameMensekiType[1]->setVisible(l.areaFrame != 0);
        // The value indexes two-element arrays, so anything but 0 or 1 must stay out; the buttons
        // then keep their state. Both groups are set, so the visible one is right whichever it is.
        if (rec_.Type_Menseki == 0 || rec_.Type_Menseki == 1) {
            optMenseki1[std::size_t(rec_.Type_Menseki)]->setChecked(true);
            optMenseki2[std::size_t(rec_.Type_Menseki)]->setChecked(true);
        }
        // A zero leaves the box as it was.
        if (l.u)
            imNu->setValue(*l.u);
        if (l.d1)
            imND1->setValue(*l.d1);
        imTSigmack->setText(l.sigmaCk);
    }
    // The results are worked from rec_ and not from the boxes, so a box left as it was does not
    // affect them.
    RefreshCheck();
    for (QGroupBox* f : FrameMensekiType)
        f->setTitle(l.areaCaption);
    lblSigmack->setText(l.sigmaCkCaption);
    LblComent->setVisible(l.noteVisible);
}

void UserCtrlShiatu::onD1Changed()
{
    if (filling_)
        return;
    // D1 lives in Shiatsu[3] and u in Shiatsu[2]; an emptied box has no value and is stored as 0.
    rec_.Shiatsu[3] = float(imND1->value().value_or(0));
}

void UserCtrlShiatu::onUChanged()
{
    if (filling_)
        return;
    // The plate width is also the anchor-plate check's.
    const float u = float(imNu->value().value_or(0));
    rec_.Shiatsu[2] = u;
    rec_.PHaba = u;
}

// Index 0 takes the full face and 1 deducts the D1 hole, in both groups alike, so one field serves
// the square and the rectangular section. With b = 300 and D1 = 100 the captions give 90000
// against about 82146 mm².
void UserCtrlShiatu::onMenseki(int index)
{
    rec_.Type_Menseki = int16_t(index);
    RefreshCheck();
}

// The dialog starts from the stored D1 and hands its choice back through d1; if it returns false,
// the box, the record and the results stay untouched.
void UserCtrlShiatu::CmdD1_Click()
{
    double d1 = rec_.Shiatsu[3];
    if (!AskHakonukiReference(d1))
        return;
    // The box is written first and onD1Changed then reads it back, so the record holds what the
    // box shows rather than d1 itself. The direct call makes the store independent of any signal
    // from the box, and running twice would only store the same value again.
    ui::SetNumberBoxValue(*imND1, std::optional<double>(d1));
    onD1Changed();
    RefreshCheck();
}

void UserCtrlShiatu::RefreshCheck()
{
    // The flat block and the continuous slab take their beam width, and so
    // the concrete face A, from the plate width: a new u is judged with the
    // width it gives, as the calculation will judge it.
    if (rec_.Type_Han == 2 || rec_.Type_Han == 4)
        mSubHanryoku::CalcYuukouHaba(rec_);
    // This has to come after the width step above, since it judges the record as it stands at this
    // moment.
    const ShiatsuView v = RefreshShiatsu(rec_);
    // The stress is worked from Td' when the anchor force is reduced for its
    // angles, as the report names it.
    LblSigmabFormula->setText(rec_.Hosei == 0 ? QStringLiteral("σb  ＝ Td / Aa ＝") : QStringLiteral("σb  ＝ Td' / Aa ＝"));
    LblAa->setText(v.aa);
    LblSigmaba[0]->setText(v.sigmaba1);
    LblSigmaba[1]->setText(v.sigmaba2);
    LblSigmab[0]->setText(v.sigmab);
    LblSigmab[1]->setText(v.sigmaba);
    LblHantei->setText(v.verdict.text);
    // The sign follows the numbers, as the report prints it: "＞" above an OUT.
    const bool over = v.verdict.text == QLatin1String("OUT");
    // The sign hangs on the verdict text, not on a second comparison of σb and σba, so the two
    // cannot disagree. Any text other than OUT, an empty one included, gives "≦".
    LblSigmabSign->setText(QStringLiteral("(N/mm²)") + (over ? QStringLiteral("　＞　σba ＝") : QStringLiteral("　≦　σba ＝")));
    // A verdict may come without a colour; the label then keeps the one it has.
    if (v.verdict.color)
        ui::setForeColor(*LblHantei, *v.verdict.color);
}

} // namespace kovo
