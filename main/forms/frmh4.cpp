/*
 * Lets the user pick one of eight width formulas, by radio button or by picture, and one of two
 * limit settings. Every way of picking a formula ends in choose, which keeps formula_ and the
 * strength of the pictures in step. The dialog works on its own copies of both values, and
 * ShowForm hands them back after OK only.
 */
#include "main/forms/frmh4.h"

#include "main/forms/dialogframe.h"
#include "main/forms/formregistry.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace tervan {

namespace {
// A picture that selects its formula when clicked.
class ClickLabel : public QLabel {
public:
    // QLabel has no click signal, so the action is given as a function and called from the mouse
    // press.
    ClickLabel(std::function<void()> onClick, QWidget* parent) : QLabel(parent), onClick_(std::move(onClick)) {}

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            onClick_();
    }

private:
    std::function<void()> onClick_;
};
} // namespace

QString frmH4::FormulaText(int index)
{
    // The position in this table is also the value returned to the caller, the button id and the
    // number of the picture, so reordering the entries would change what a given value means.
    static const char* texts[] = {"b = u + d", "b = u + 2・d", "b = u + h", "b = u + 2・h",
                                  "b = d",     "b = 2・d",     "b = h",     "b = 2・h"};
    return index >= 0 && index < 8 ? QString::fromUtf8(texts[index]) : QString();
}

frmH4::frmH4(int16_t formula, int16_t limit, QWidget* owner) : QDialog(owner), formula_(formula), limit_(limit)
{
    setObjectName(QStringLiteral("frmH4"));
    auto* formulas = new QGroupBox(QStringLiteral("仮想梁幅の算定式"), this);
    auto* grid = new QGridLayout(formulas);
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 8; ++i) {
        auto* opt = new QRadioButton(FormulaText(i), formulas);
        opt->setObjectName(QStringLiteral("optH4_5_%1").arg(i));
        // Setting a radio button from code does not emit clicked, so choose is called here as
        // well. The array entry is filled further down in this loop, before any click can arrive.
        auto* pic = new ClickLabel([this, i] { optH4_5[size_t(i)]->setChecked(true); choose(i); }, formulas);
        pic->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        pic->setPixmap(QPixmap(QStringLiteral(":/images/h4_%1.svg").arg(i)));
        // choose and pictureActive cast this effect without a test, so every picture must have
        // one. The picture takes ownership of it.
        pic->setGraphicsEffect(new QGraphicsOpacityEffect(pic));
        group->addButton(opt, i);
        // Four formulas to a row, each picture above its button: formula 5 has its picture in grid
        // row 2, column 1, and its button in row 3, column 1.
        grid->addWidget(pic, (i / 4) * 2, i % 4, Qt::AlignCenter);
        grid->addWidget(opt, (i / 4) * 2 + 1, i % 4, Qt::AlignCenter);
        optH4_5[size_t(i)] = opt;
        Picture1[size_t(i)] = pic;
        connect(opt, &QRadioButton::clicked, this, [this, i] { choose(i); });
    }
    auto* legend = new QLabel(QStringLiteral("b : 仮想梁幅　　d : 有効高　　h : 梁高"), this);

    auto* limits = new QGroupBox(QStringLiteral("仮想梁幅の制限"), this);
    auto* lbox = new QVBoxLayout(limits);
    const char* limitTexts[] = {"部材断面の寸法によって制限する", "部材断面の寸法によって制限しない"};
    for (int i = 0; i < 2; ++i) {
        auto* opt = new QRadioButton(QString::fromUtf8(limitTexts[i]), limits);
        opt->setObjectName(QStringLiteral("Option1_%1").arg(i));
        lbox->addWidget(opt);
        Option1[size_t(i)] = opt;
        connect(opt, &QRadioButton::clicked, this, [this, i] { limit_ = int16_t(i); });
    }
    auto* note = new QLabel(QStringLiteral("制限する場合の上限\n"
                                           "　独立基礎型（平板ブロック）: 辺長（片側）× 2\n"
                                           "　連続基礎型（連続スラブ）: 等分布荷重ではスパン長、集中荷重では辺長 × 2\n"
                                           "　両側の辺長が異なるときは短い方"),
                            limits);
    lbox->addWidget(note);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdH4_7"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("cmdH4_8"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* box = new QVBoxLayout(this);
    box->addWidget(formulas);
    box->addWidget(legend);
    box->addWidget(limits);
    box->addLayout(buttons);
    makeFixedDialog(*this, QStringLiteral("仮想梁幅の選択"));

    // A value outside 0 to 7 checks no button, and choose then dims all eight pictures.
    if (formula_ >= 0 && formula_ < 8)
        optH4_5[size_t(formula_)]->setChecked(true);
    // Any limit other than 1 is shown as the first choice.
    Option1[limit_ == 1 ? 1 : 0]->setChecked(true);
    choose(formula_);
    connect(ok, &QPushButton::clicked, this, [this] {
        ok_ = true;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmH4::choose(int index)
{
    // No range test is needed here: an index that matches no picture just leaves them all at 0.3.
    formula_ = int16_t(index);
    for (int i = 0; i < 8; ++i)
        static_cast<QGraphicsOpacityEffect*>(Picture1[size_t(i)]->graphicsEffect())->setOpacity(i == index ? 1.0 : 0.3);
}

bool frmH4::pictureActive(int i) const
{
    // The exact comparison works because choose stores the literal 1.0 and never computes it.
    return static_cast<QGraphicsOpacityEffect*>(Picture1[size_t(i)]->graphicsEffect())->opacity() == 1.0;
}

int frmH4::ShowForm(int16_t& formula, int16_t& limit, QWidget* owner)
{
    frmH4 dlg(formula, limit, owner);
    ui::showModal(dlg, formRegistry());
    // Cancel and the window's close button both leave ok_ false, so the caller's values stay as
    // they were.
    if (!dlg.ok_)
        return 0;
    formula = dlg.formula_;
    limit = dlg.limit_;
    return -1;
}

} // namespace tervan
