// Tab 0 of the conditions form, "アンカー配置": Pr, the three ranges and the
// pattern count, the slip-surface gradient, the vertical spacing, drilling
// diameter, rounding, insertion allowance and the design-force limit.

#include "main/forms/auto_cal.h"

#include "main/forms/formregistry.h"
#include "main/forms/frmhosokudlg.h"
#include "main/forms/notedialogs.h"

#include "ui/commoncontrol.h"
#include "ui/flatbutton.h"
#include "ui/frmhosokusakukou.h"
#include "ui/guard.h"
#include "ui/numberbox.h"
#include "ui/twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tervan {

using namespace autodesign;

namespace {

// Builds the anchor placement page and keeps the working record w_ in step with its options.
// Choices made in the radio groups, the gradient list and the limit check box go straight into w_,
// and the same handlers switch the related number boxes and labels on or off. Number boxes are
// created by name with makeBox and fetched again by that name through box, so the two strings have
// to match. Handlers reach their widgets through members filled in during the build, so they must
// not run until the page is complete.
QLabel* label(const QString& text, QWidget* parent, const QString& name = QString())
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

} // namespace

// Builds the page group by group and places the groups in one grid at the end. The handlers
// capture this rather than the widgets, which lets them refer to labels and boxes created further
// down.
void Auto_Cal::buildPlacementTab()
{
    QFrame* page = FrameWork[TabPlacement];
    auto* Frame1 = new QGroupBox(QStringLiteral("基本配置条件"), page);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* g = new QGridLayout(Frame1);
    g->addWidget(label(QStringLiteral("必要抑止力　    Pr  ＝"), Frame1), 0, 0);
    g->addWidget(makeBox(QStringLiteral("imNPr"), Frame1), 0, 1);
    g->addWidget(label(QStringLiteral("(kN/m)"), Frame1), 0, 2);
    // The note opens beside the button, measured from the form.
    ui::FlatButton* prNote = noteButton(QStringLiteral("VmFlatBtnPr"), Frame1, [this] {
        // The button is looked up by name at click time because the pointer returned by noteButton
        // does not exist yet while this lambda is being passed to it. mapTo needs the form to be
        // an ancestor of the button.
        const QPoint at = findChild<QWidget*>(QStringLiteral("VmFlatBtnPr"))->mapTo(this, QPoint());
        // The vertical position is passed first, then the horizontal one. Both sums are in twips,
        // so the pixel values are converted before the offsets are added; at 96 dpi, 1500 twips
        // are 100 pixels.
        frmHosokuDlg::ShowForm(ui::pixelsToTwips(y()) + 1500 + ui::pixelsToTwips(at.y()),
                               ui::pixelsToTwips(x()) + 400 + ui::pixelsToTwips(at.x()), this);
    });
    g->addWidget(prNote, 0, 3);
    g->addWidget(label(QStringLiteral("ピッチ"), Frame1), 1, 5);
    const QString rows[] = {QStringLiteral("水平間隔　      　a  ＝"), QStringLiteral("施工段数　     　ｍ  ＝"),
                            QStringLiteral("アンカー傾角　  α　＝")};
    const QString units[] = {QStringLiteral("(m)"), QStringLiteral("(段)"), QStringLiteral("(°)")};
    // One row per range: from, to and pitch in columns 1, 3 and 5, with the unit repeated after
    // the upper end and after the pitch. For r = 1 the grid row is 3, the boxes are imNumber2_0,
    // imNumber2_1 and imNumber2_2, and the unit is the one for the stage count.
    for (int r = 0; r < 3; ++r) {
        const int row = r + 2;
        g->addWidget(label(rows[r], Frame1), row, 0);
        const QString name = QStringLiteral("imNumber%1_").arg(r + 1);
        g->addWidget(makeBox(name + QLatin1Char('0'), Frame1), row, 1);
        g->addWidget(label(QStringLiteral("～"), Frame1), row, 2, Qt::AlignCenter);
        g->addWidget(makeBox(name + QLatin1Char('1'), Frame1), row, 3);
        g->addWidget(label(units[r], Frame1), row, 4);
        g->addWidget(makeBox(name + QLatin1Char('2'), Frame1), row, 5);
        g->addWidget(label(units[r], Frame1), row, 6);
    }
    g->addWidget(label(QStringLiteral("すべり面勾配"), Frame1), 5, 0);
    CmbThetaType = new QComboBox(Frame1);
    CmbThetaType->setObjectName(QStringLiteral("CmbThetaType"));
    CmbThetaType->addItems({QStringLiteral("角度指定"), QStringLiteral("作図平均"), QStringLiteral("単純平均")});
    // Adding items to an empty combo box selects the first one, so the selection is cleared here
    // and the list starts with no choice shown.
    CmbThetaType->setCurrentIndex(-1);
    // The activated signal comes from user action and not from setCurrentIndex. Code that sets the
    // index itself must also call CmbThetaType_Click to bring the angle box into line.
    connect(CmbThetaType, &QComboBox::activated, this, [this] { ui::guard(this, [this] { CmbThetaType_Click(); }); });
    g->addWidget(label(QStringLiteral("θ　＝"), Frame1), 6, 0, Qt::AlignRight);
    g->addWidget(CmbThetaType, 5, 1, 1, 2);
    LblKakudo[0] = label(QStringLiteral("固定値"), Frame1, QStringLiteral("LblKakudo_0"));
    LblKakudo[1] = label(QStringLiteral("(°)"), Frame1, QStringLiteral("LblKakudo_1"));
    g->addWidget(LblKakudo[0], 6, 1);
    g->addWidget(makeBox(QStringLiteral("imnTheta"), Frame1), 6, 2);
    g->addWidget(LblKakudo[1], 6, 3);
    g->addWidget(noteButton(QStringLiteral("VmFlatBtnTheta"), Frame1, [this] { frmHosokuKakudo::ShowForm(this); }), 6, 4);
    auto* Frame38 = new QGroupBox(QStringLiteral("パターン数"), Frame1);
    Frame38->setObjectName(QStringLiteral("Frame38"));
    auto* f38 = new QHBoxLayout(Frame38);
    // The count label starts empty; the minimum width keeps the frame from collapsing around it
    // until a number is set.
    LblPttern = label(QString(), Frame38, QStringLiteral("LblPttern"));
    LblPttern->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblPttern->setMinimumWidth(50);
    f38->addWidget(LblPttern);
    f38->addWidget(label(QStringLiteral("件"), Frame38));
    g->addWidget(Frame38, 5, 4, 1, 3);

    // The vertical spacing of the anchor rows.
    auto* Frame2 = new QGroupBox(QStringLiteral("縦方向配置条件"), page);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* g2 = new QGridLayout(Frame2);
    // Choice 0 makes the vertical spacing a multiple of the horizontal one and opens imNumber4
    // with labels 0 and 1. Choice 1 fixes it in metres and opens imNumber5 with labels 2 and 3.
    // One of the two inputs is open at a time.
    QButtonGroup* opt1 = optionGroup(QStringLiteral("Option1"), [this](int i) {
        w_.TateType = int16_t(i);
        CommonControlEnable(box(QStringLiteral("imNumber5")), i != 0);
        CommonControlEnable(box(QStringLiteral("imNumber4")), i == 0);
        LblTateHaiti[0]->setEnabled(i == 0);
        LblTateHaiti[1]->setEnabled(i == 0);
        LblTateHaiti[2]->setEnabled(i != 0);
        LblTateHaiti[3]->setEnabled(i != 0);
    });
    g2->addWidget(option(opt1, QStringLiteral("Option1"), 0, QStringLiteral("水平間隔に連動"), Frame2), 0, 0);
    g2->addWidget(option(opt1, QStringLiteral("Option1"), 1, QStringLiteral("縦間隔固定"), Frame2), 1, 0);
    LblTateHaiti[0] = label(QStringLiteral("縦間隔　＝"), Frame2, QStringLiteral("LblTateHaiti_0"));
    LblTateHaiti[1] = label(QStringLiteral("× 水平間隔 (m)"), Frame2, QStringLiteral("LblTateHaiti_1"));
    LblTateHaiti[2] = label(QStringLiteral("固定長　＝"), Frame2, QStringLiteral("LblTateHaiti_2"));
    LblTateHaiti[3] = label(QStringLiteral("(m)"), Frame2, QStringLiteral("LblTateHaiti_3"));
    g2->addWidget(LblTateHaiti[0], 0, 1);
    g2->addWidget(makeBox(QStringLiteral("imNumber4"), Frame2), 0, 2);
    g2->addWidget(LblTateHaiti[1], 0, 3);
    g2->addWidget(LblTateHaiti[2], 1, 1);
    g2->addWidget(makeBox(QStringLiteral("imNumber5"), Frame2), 1, 2);
    g2->addWidget(LblTateHaiti[3], 1, 3);

    // Drilling diameter.
    auto* FrameSakukou = new QGroupBox(QStringLiteral("削孔径"), page);
    FrameSakukou->setObjectName(QStringLiteral("FrameSakukou"));
    auto* gs = new QGridLayout(FrameSakukou);
    // Choice 0 takes the diameter registered for the anchor steel, so the fixed value, its unit
    // and the reference button are closed. Choice 1 opens the three together.
    QButtonGroup* sak = optionGroup(QStringLiteral("OptSakukou"), [this](int i) {
        w_.SakukouType = int16_t(i);
        CommonControlEnable(box(QStringLiteral("imNSakukou")), i != 0);
        CommonControlEnable(CmdFai, i != 0);
        LblSakukou->setEnabled(i != 0);
    });
    gs->addWidget(option(sak, QStringLiteral("OptSakukou"), 0, QStringLiteral("各アンカー鋼材の登録値"), FrameSakukou), 0,
                  0, 1, 3);
    gs->addWidget(option(sak, QStringLiteral("OptSakukou"), 1, QStringLiteral("固定値"), FrameSakukou), 1, 0);
    gs->addWidget(makeBox(QStringLiteral("imNSakukou"), FrameSakukou), 1, 1);
    LblSakukou = label(QStringLiteral("(mm)"), FrameSakukou, QStringLiteral("LblSakukou"));
    gs->addWidget(LblSakukou, 1, 2);
    CmdFai = new QPushButton(QStringLiteral("参考値"), FrameSakukou);
    CmdFai->setObjectName(QStringLiteral("CmdFai"));
    connect(CmdFai, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdFai_Click(); }); });
    gs->addWidget(CmdFai, 1, 3);

    // Rounding of the free length and the insertion allowance.
    const auto threeWay = [this](QGroupBox* frame, const QString& group, const QString& boxName, QLabel*& unit,
                                 double AutoCalWork::*type) {
        auto* gl = new QGridLayout(frame);
        const QString captions[] = {QStringLiteral("0.5(m)"), QStringLiteral("1.0(m)"), QStringLiteral("任意")};
        // unit is a reference to a member of the form and is captured as such, so the handler sees
        // the label assigned below. A copy of the pointer taken here would hold its value from
        // before the label existed.
        QButtonGroup* grp = optionGroup(group, [this, boxName, type, &unit](int i) {
            // The field is a double, so the button number is stored as 0.0, 1.0 or 2.0. It is the
            // index of the choice and not the length: 1.0 m is stored as 1.0, but 0.5 m as 0.0.
            w_.*type = double(i);
            // The free-value box and its unit open for the third choice alone.
            CommonControlEnable(box(boxName), i == 2);
            unit->setEnabled(i == 2);
        });
        for (int i = 0; i < 3; ++i)
            gl->addWidget(option(grp, group, i, captions[i], frame), 0, i);
        gl->addWidget(makeBox(boxName, frame), 0, 3);
        unit = label(QStringLiteral("(m)"), frame);
        gl->addWidget(unit, 0, 4);
        return gl;
    };
    auto* Frame9 = new QGroupBox(QStringLiteral("自由長の丸め"), page);
    Frame9->setObjectName(QStringLiteral("Frame9"));
    threeWay(Frame9, QStringLiteral("Option2"), QStringLiteral("imNumber6"), LblMarume1, &AutoCalWork::JiyuMarumeType);
    // threeWay creates the unit label without an object name, so the name is given here, once the
    // member points to it.
    LblMarume1->setObjectName(QStringLiteral("LblMarume1"));
    auto* Frame8 = new QGroupBox(QStringLiteral("定着地盤の挿入余裕長             "), page);
    Frame8->setObjectName(QStringLiteral("Frame8"));
    // The returned grid is used to add the direction of the allowance in row 1, below the three
    // choices and the free value in row 0.
    QGridLayout* g8 = threeWay(Frame8, QStringLiteral("Option3"), QStringLiteral("imNumber7"), LblMarume2,
                               &AutoCalWork::YotyouType);
    LblMarume2->setObjectName(QStringLiteral("LblMarume2"));
    // The direction is independent of the length choice: it is stored without enabling or
    // disabling anything.
    QButtonGroup* dir = optionGroup(QStringLiteral("OptYotyouType"), [this](int i) { w_.YotyouDir = int16_t(i); });
    g8->addWidget(option(dir, QStringLiteral("OptYotyouType"), 0, QStringLiteral("定着地盤線に直行方向"), Frame8), 1, 0,
                  1, 2);
    g8->addWidget(option(dir, QStringLiteral("OptYotyouType"), 1, QStringLiteral("アンカー打設方向"), Frame8), 1, 2, 1,
                  2);
    g8->addWidget(noteButton(QStringLiteral("VmFlatBtnYotyou"), Frame8, [this] { DlgSounyuYotyou::ShowForm(this); }), 1,
                  4);

    // Design-force limit.
    auto* Frame7 = new QGroupBox(QStringLiteral("設計アンカー力の制限            "), page);
    Frame7->setObjectName(QStringLiteral("Frame7"));
    auto* g7 = new QGridLayout(Frame7);
    // The handler reads the state back from ChkTdLimit, so the member must be assigned before the
    // box is toggled.
    ChkTdLimit = check(QStringLiteral("ChkTdLimit"), QStringLiteral("設計アンカー力を制限する"), Frame7, [this] {
        w_.IsTdLimit = ChkTdLimit->isChecked();
        EnableTdLimit(w_.IsTdLimit);
    });
    g7->addWidget(ChkTdLimit, 0, 0, 1, 3);
    g7->addWidget(noteButton(QStringLiteral("VmFTdLimit"), Frame7, [this] { DlgTdLimit::ShowForm(this); }), 0, 3);
    LblTdLimit[0] = label(QStringLiteral("Td　≦"), Frame7, QStringLiteral("LblTdLimit_0"));
    LblTdLimit[1] = label(QStringLiteral("(kN/本)"), Frame7, QStringLiteral("LblTdLimit_1"));
    g7->addWidget(LblTdLimit[0], 1, 0);
    g7->addWidget(makeBox(QStringLiteral("imNTdLimt"), Frame7), 1, 1);
    g7->addWidget(LblTdLimit[1], 1, 2);

    // Frame8 has two rows of options and spans grid rows 2 and 3, beside Frame9 and Frame7. The
    // empty row 4 takes the spare height, which keeps the groups together at the top.
    auto* layout = new QGridLayout(page);
    layout->addWidget(Frame1, 0, 0, 1, 2);
    layout->addWidget(Frame2, 1, 0);
    layout->addWidget(FrameSakukou, 1, 1);
    layout->addWidget(Frame9, 2, 0);
    layout->addWidget(Frame8, 2, 1, 2, 1);
    layout->addWidget(Frame7, 3, 0);
    layout->setRowStretch(4, 1);
}

// Stores the gradient method and opens the angle input for method 0, the angle given by hand. The
// other two methods close it.
void Auto_Cal::CmbThetaType_Click()
{
    const int i = CmbThetaType->currentIndex();
    // With no selection the index is -1. The stored method is then kept, while the angle input
    // below is still closed.
    if (i >= 0)
        w_.ThetaType = int16_t(i);
    const bool given = i == 0;
    CommonControlEnable(box(QStringLiteral("imnTheta")), given);
    LblKakudo[0]->setEnabled(given);
    LblKakudo[1]->setEnabled(given);
}

void Auto_Cal::CmdFai_Click()
{
    int32_t diameter = 0;
    // A result of -1 means that a diameter was taken over; with other results the box and the
    // record stay as they are.
    if (ui::frmHosokuSakukou::ShowForm(diameter, &formRegistry(), this) == -1) {
        box(QStringLiteral("imNSakukou"))->setValue(double(diameter));
        // The record is written along with the box so that the two agree at once. The field has 16
        // bits, so the diameter must fit in that range.
        w_.Sakukou = int16_t(diameter);
    }
}

// Switches the limit value and its two labels together. It leaves w_.IsTdLimit alone, so a caller
// that changes the setting stores it separately.
void Auto_Cal::EnableTdLimit(bool enabled)
{
    CommonControlEnable(box(QStringLiteral("imNTdLimt")), enabled);
    LblTdLimit[0]->setEnabled(enabled);
    LblTdLimit[1]->setEnabled(enabled);
}

} // namespace tervan
