/*
 * Lets the user pick one of eight virtual beam width formulas by picture or radio button, set the
 * anchor plate width and choose whether member dimensions limit the result. Every edit goes at
 * once into a private copy of the hand-over record, and only OK copies it back into the shared
 * state. Both ways of picking a formula meet in choose, which stores the index, sets the radio
 * buttons and redraws the pictures from that one value. The caller must therefore fill the shared
 * record before the dialog is constructed and read it after the dialog closes.
 */
#include "reaction/forms/frmh4.h"

#include "reaction/forms/sideframe.h"
#include "reaction/state/modulestate.h"

#include "ui/guard.h"
#include "ui/numberbox.h"
#include "ui/picgray.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <functional>

namespace kovo {

namespace {

class ClickPicture : public QLabel {
public:
    ClickPicture(std::function<void()> onClick, QWidget* parent) : QLabel(parent), onClick_(std::move(onClick)) {}

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        // Presses of other mouse buttons do nothing, so only the left button changes the rule.
        if (e->button() == Qt::LeftButton)
            ui::guard(this, onClick_);
    }

private:
    std::function<void()> onClick_;
};

// The position in this list is the number stored in Type_Harihaba, so the order is part of the
// record's meaning: index 1 is b = u + 2d, index 5 is b = 2d.
const char* const kRules[8] = {"b = u + d", "b = ｕ + 2・d", "b = ｕ + ｈ", "b = ｕ + 2・ｈ",
                               "b = d",     "b = 2・d",     "b = h",       "b = 2・h"};

} // namespace

frmH4::frmH4(QWidget* owner) : QDialog(owner), rec_(mSubHanryoku::state().HanInfForH4)
{
    setObjectName(QStringLiteral("frmH4"));
    auto* rules = new QGroupBox(QStringLiteral("仮想梁幅の算定式"), this);
    auto* grid = new QGridLayout(rules);
    for (int i = 0; i < 8; ++i) {
        auto* opt = new QRadioButton(QString::fromUtf8(kRules[i]), rules);
        opt->setObjectName(QStringLiteral("optHarihaba_%1").arg(i));
        // An auto-exclusive button refuses to be unchecked, while choose sets all eight states
        // itself. Without exclusivity a click on the chosen option first toggles it off, and
        // choose then checks it again.
        opt->setAutoExclusive(false);
        auto* pic = new ClickPicture([this, i] { choose(i); }, rules);
        pic->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        pic->setFrameShape(QFrame::Box);
        pictures_[size_t(i)] = sideui::pictureOf(QStringLiteral("h4_%1").arg(i));
        // Four rules to a line, each picture above its option: rule 5 has its picture in row 2,
        // column 1 and its option in row 3, column 1.
        grid->addWidget(pic, (i / 4) * 2, i % 4, Qt::AlignCenter);
        grid->addWidget(opt, (i / 4) * 2 + 1, i % 4, Qt::AlignCenter);
        optHarihaba[size_t(i)] = opt;
        Picture1[size_t(i)] = pic;
        connect(opt, &QRadioButton::clicked, this, [this, i] { ui::guard(this, [this, i] { choose(i); }); });
    }
    auto* legend = new QLabel(QStringLiteral("ｕ : アンカープレート幅　　ｄ : 有効高　　ｈ : 梁高"), this);

    auto* plate = new QHBoxLayout;
    plate->addWidget(new QLabel(QStringLiteral("アンカープレート幅　ｕ"), this));
    imnAncPlate = new ui::NumberBox(this);
    imnAncPlate->setObjectName(QStringLiteral("imnAncPlate"));
    imnAncPlate->setFormat(QStringLiteral("###0"));
    imnAncPlate->setMinValue(1);
    imnAncPlate->setMaxValue(9999);
    imnAncPlate->setFixedWidth(80);
    plate->addWidget(imnAncPlate);
    plate->addWidget(new QLabel(QStringLiteral("(mm)"), this));
    plate->addStretch();
    // An emptied box is stored as 0, the value that the constructor treats as no width given.
    connect(imnAncPlate, &ui::NumberBox::changed, this, [this] {
        ui::guard(this, [this] { rec_.Shiatsu[2] = float(imnAncPlate->value().value_or(0)); });
    });

    auto* limits = new QGroupBox(QStringLiteral("仮想梁幅の制限"), this);
    auto* lbox = new QVBoxLayout(limits);
    const char* limitTexts[2] = {"部材断面の寸法によって制限する", "部材断面の寸法によって制限しない"};
    auto* limitGroup = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto* opt = new QRadioButton(QString::fromUtf8(limitTexts[i]), limits);
        opt->setObjectName(QStringLiteral("Option1_%1").arg(i));
        limitGroup->addButton(opt, i);
        lbox->addWidget(opt);
        Option1[size_t(i)] = opt;
        // The option's position is the stored value: 0 limits the width by the member's
        // dimensions, 1 does not.
        connect(opt, &QRadioButton::clicked, this, [this, i] { rec_.KasouHariLimit = int16_t(i); });
    }
    lbox->addWidget(sideui::text(QStringLiteral("独立基礎型（平板ブロック）：仮想梁幅は辺長（片側）の２倍以下\n"
                                                "連続基礎型（連続板）：等分布荷重ではスパン長以下、集中荷重では辺長（片側）の２倍以下\n"
                                                "※辺長(片側)の値が異なる場合は、短い方を採用"),
                                 limits));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdButton_0"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("cmdButton_1"));
    connect(ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* box = new QVBoxLayout(this);
    box->addWidget(rules);
    box->addWidget(legend);
    box->addLayout(plate);
    box->addWidget(limits);
    box->addLayout(buttons);
    sideui::fixedDialog(*this, QStringLiteral("仮想梁幅の選択"));

    // A rule outside 0-7 selects no option and keeps its value until the
    // user picks one.
    if (rec_.Type_Harihaba >= 0 && rec_.Type_Harihaba < 8)
        optHarihaba[size_t(rec_.Type_Harihaba)]->setChecked(true);
    if (rec_.Shiatsu[2] != 0) {
        // The clamp affects the display only. With signals blocked, a stored width of 12000 shows
        // as 9999 while the record keeps 12000 until the box changes.
        const double u = std::clamp(double(rec_.Shiatsu[2]), imnAncPlate->minValue(), imnAncPlate->maxValue());
        QSignalBlocker block(imnAncPlate);
        imnAncPlate->setValue(u);
    }
    if (rec_.KasouHariLimit == 0 || rec_.KasouHariLimit == 1)
        Option1[size_t(rec_.KasouHariLimit)]->setChecked(true);
    ShadeOptionPictures();
}

void frmH4::choose(int index)
{
    rec_.Type_Harihaba = int16_t(index);
    // setChecked does not emit clicked, so this loop cannot call choose again.
    for (int i = 0; i < 8; ++i)
        optHarihaba[size_t(i)]->setChecked(i == index);
    ShadeOptionPictures();
}

void frmH4::ShadeOptionPictures()
{
    for (int i = 0; i < 8; ++i) {
        plain_[size_t(i)] = rec_.Type_Harihaba == i;
        // Each redraw starts from the untouched picture in pictures_, so the greying does not
        // build up from one choice to the next.
        Picture1[size_t(i)]->setPixmap(ui::SetPicGray(pictures_[size_t(i)], ui::GreySource(), plain_[size_t(i)]));
    }
}

void frmH4::onOK()
{
    // The whole record goes back, including the fields this dialog has no control for, as they
    // were when it opened.
    mSubHanryoku::state().HanInfForH4 = rec_;
    accept();
}

void frmH4::Show(QWidget* owner)
{
    frmH4 dlg(owner);
    sideui::showModal(dlg);
}

} // namespace kovo
