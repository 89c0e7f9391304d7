/*
 * Works out the pedestal dimensions while the user types and hands them to the caller on request.
 * The input boxes and the rounding choice write into in_, and after each such change
 * Dimensioning() recalculates from the whole of in_. A result goes to dims_ and the read-only
 * boxes; without one the boxes are cleared and "代入" is disabled. ShowForm() wraps this for the
 * caller: edited inputs go back in any case, results only once OKButton_Click() has set ok_.
 */
#include "reaction/forms/frmcalcdaiza.h"

#include "reaction/forms/formregistry.h"
#include "reaction/forms/steelparts.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"
#include "ui/guard.h"
#include "ui/numberbox.h"
#include "ui/showform.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace kovo {

using namespace steelparts;

frmCalcDaiza::frmCalcDaiza(int16_t kind, const steel::DaizaDimsInput& in, QWidget* owner) : QDialog(owner), in_(in)
{
    setObjectName(QStringLiteral("frmCalcDaiza"));
    setWindowTitle(QStringLiteral("台座寸法　自動算出"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* root = new QHBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);

    auto* fraCond = new QGroupBox(QStringLiteral("算出条件"), this);
    auto* cl = new QGridLayout(fraCond);
    auto* pic = pictureLabel(QStringLiteral("PicModel"), fraCond);
    // Kind 0 shows picture daiza_dims_1, any other kind daiza_dims_2.
    showPicture(*pic, QStringLiteral("daiza_dims_%1").arg(kind != 0 ? 2 : 1));
    cl->addWidget(pic, 0, 0, 1, 3);
    // The order G1, G2, E1, E2, D is used again by the fields table in the change handler below;
    // both index inputs_, so they must be changed together.
    const char* names[] = {"imN_G1", "imN_G2", "imN_E1", "imN_E2", "imN_D"};
    const char* caps[] = {"G1 ＝", "G2 ＝", "E1 ＝", "E2 ＝", "D  ＝"};
    const float values[] = {in.G1, in.G2, in.E1, in.E2, in.D};
    for (int i = 0; i < 5; ++i) {
        cl->addWidget(label(QString::fromUtf8(caps[i]), fraCond), 1 + i, 0);
        inputs_[size_t(i)] = numberBox(QString::fromLatin1(names[i]), QStringLiteral("####0.0"), -99999.9, 99999.9, fraCond);
        cl->addWidget(inputs_[size_t(i)], 1 + i, 1);
        cl->addWidget(label(QStringLiteral("(mm)"), fraCond), 1 + i, 2);
        // UnsetSingle marks a dimension that was not entered. Its box stays empty instead of
        // showing the marker as a number.
        if (values[i] != vb::UnsetSingle)
            inputs_[size_t(i)]->setValue(double(values[i]));
    }
    root->addWidget(fraCond);

    auto* right = new QVBoxLayout;
    root->addLayout(right);
    auto* fraWaler = new QGroupBox(QStringLiteral("腹起こし条件"), this);
    auto* wl = new QGridLayout(fraWaler);
    const QString wcaps[] = {QStringLiteral("ｎ  ＝"), QStringLiteral("m  ＝"), QStringLiteral("L  ＝"), QStringLiteral("α  ＝")};
    const QString wnames[] = {QStringLiteral("Lbln"), QStringLiteral("Lblm"), QStringLiteral("LblL"), QStringLiteral("LblAlpha")};
    // L is not an input of its own but the sum of the two distances: n 150 and m 250 show L 400.
    // These four values are labels and cannot be edited here.
    const QString wvalues[] = {vb::CStr(in.n), vb::CStr(in.m), vb::CStr(in.n + in.m),
                               vb::Format(in.alfa, QStringLiteral("0.0"))};
    for (int i = 0; i < 4; ++i) {
        wl->addWidget(label(wcaps[i], fraWaler), i, 0);
        auto* v = label(wvalues[i], fraWaler, wnames[i]);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setMinimumWidth(60);
        wl->addWidget(v, i, 1);
        wl->addWidget(label(i == 3 ? QStringLiteral("(°)") : QStringLiteral("(mm)"), fraWaler), i, 2);
    }
    right->addWidget(fraWaler);

    auto* fraRes = new QGroupBox(QStringLiteral("計算結果"), this);
    auto* rl = new QGridLayout(fraRes);
    // Dimensioning() fills results_ in this same order, h1, h2, h3, a.
    const char* rnames[] = {"imN_h1", "imN_h2", "imN_h3", "imN_a"};
    const char* rcaps[] = {"h1 ＝", "h2 ＝", "h3 ＝", "a  ＝"};
    for (int i = 0; i < 4; ++i) {
        rl->addWidget(label(QString::fromUtf8(rcaps[i]), fraRes), i, 0);
        results_[size_t(i)] = numberBox(QString::fromLatin1(rnames[i]), QStringLiteral("####0.0"), -99999.9, 99999.9, fraRes);
        results_[size_t(i)]->setReadOnly(true);
        rl->addWidget(results_[size_t(i)], i, 1);
        rl->addWidget(label(QStringLiteral("(mm)"), fraRes), i, 2);
    }
    right->addWidget(fraRes);

    auto* fraMarume = new QGroupBox(QStringLiteral("丸め処理"), this);
    auto* ml = new QVBoxLayout(fraMarume);
    auto* group = new QButtonGroup(this);
    const char* mcaps[] = {"小数第1位四捨五入", "小数第2位四捨五入"};
    for (int i = 0; i < 2; ++i) {
        OptMarume[size_t(i)] = new QRadioButton(QString::fromUtf8(mcaps[i]), fraMarume);
        OptMarume[size_t(i)]->setObjectName(QStringLiteral("OptMarume_%1").arg(i));
        group->addButton(OptMarume[size_t(i)], i);
        ml->addWidget(OptMarume[size_t(i)]);
    }
    // Checked before idToggled is connected, so the initial choice does not start a calculation.
    // Any rounding other than 0 selects the second button.
    OptMarume[size_t(in.rounding != 0)]->setChecked(true);
    right->addWidget(fraMarume);

    auto* bl = new QHBoxLayout;
    bl->addStretch();
    OKButton = button(QStringLiteral("OKButton"), QStringLiteral("代入"), this);
    auto* cancel = button(QStringLiteral("CancelButton"), QStringLiteral("キャンセル"), this);
    bl->addWidget(OKButton);
    bl->addWidget(cancel);
    right->addLayout(bl);

    // Connected after the boxes were filled, so the initial values do not run the handler five
    // times; the single call at the end of the constructor does the first calculation.
    for (int i = 0; i < 5; ++i) {
        connect(inputs_[size_t(i)], &ui::NumberBox::changed, this, [this, i] {
            ui::guard(this, [&] {
                // An emptied box counts as not entered.
                const float v = boxSingle(*inputs_[size_t(i)]);
                float* fields[] = {&in_.G1, &in_.G2, &in_.E1, &in_.E2, &in_.D};
                *fields[i] = v;
                Dimensioning();
            });
        });
    }
    // A change of choice toggles two buttons, one off and one on. Only the one switched on is
    // handled, which gives one recalculation per change.
    connect(group, &QButtonGroup::idToggled, this, [this](int i, bool on) {
        if (!on)
            return;
        ui::guard(this, [&] {
            in_.rounding = int16_t(i);
            Dimensioning();
        });
    });
    connect(OKButton, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { OKButton_Click(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { reject(); }); });
    ui::guard(this, [this] { Dimensioning(); });
}

// Recalculates from in_ and shows the outcome. Needs the result boxes and OKButton to exist.
void frmCalcDaiza::Dimensioning()
{
    const auto r = steel::CalcDaizaDims(in_);
    if (!r) {
        // dims_ keeps its last successful result here, so the button must be disabled or old
        // numbers could be assigned to new inputs.
        for (auto* b : results_)
            b->clearValue();
        OKButton->setEnabled(false);
        return;
    }
    dims_ = *r;
    const float values[] = {r->h1, r->h2, r->h3, r->a};
    for (int i = 0; i < 4; ++i)
        results_[size_t(i)]->setValue(double(values[i]));
    OKButton->setEnabled(true);
}

// A result that is not assignable leaves the dialog open and ok_ false, so the inputs can be
// corrected.
void frmCalcDaiza::OKButton_Click()
{
    if (!dims_.assignable()) {
        msg::MsgBox(QStringLiteral("マイナスの値は代入できません。入力し直してください。"), msg::vbOKOnly | msg::vbInformation,
                    QString());
        return;
    }
    ok_ = true;
    accept();
}

// Runs the dialog on the caller's values. The inputs and the rounding are copied back after a
// cancel too; a, h1, h2 and h3 keep the caller's values unless ok_ is set. kind, n, m and alfa are
// references but are not written.
bool frmCalcDaiza::ShowForm(int16_t& kind, float& G1, float& G2, float& E1, float& E2, float& D, float& n, float& m,
                            float& alfa, float& a, float& h1, float& h2, float& h3, int16_t& rounding, QWidget* owner)
{
    steel::DaizaDimsInput in{G1, G2, E1, E2, D, n, m, alfa, rounding};
    frmCalcDaiza dlg(kind, in, owner);
    ui::showModal(dlg, formRegistry());
    G1 = dlg.in_.G1;
    G2 = dlg.in_.G2;
    E1 = dlg.in_.E1;
    E2 = dlg.in_.E2;
    D = dlg.in_.D;
    rounding = dlg.in_.rounding;
    if (dlg.ok_) {
        a = dlg.dims_.a;
        h1 = dlg.dims_.h1;
        h2 = dlg.dims_.h2;
        h3 = dlg.dims_.h3;
    }
    return dlg.ok_;
}

} // namespace kovo
