/*
 * Takes the design anchor force Td, derives the corrected force Td' from it and opens the product
 * result window. The dialog works on rec_, a copy of the shared record that load() takes from the
 * module state, so typing alone changes nothing outside. An edit of Td passes through showHosei(),
 * which keeps HoseiAnchor in step before anything reads it. "計算" puts the copy into the shared
 * state once the checks have passed; the other buttons hand it to closeCalcDialog().
 */
#include "reaction/forms/frmcalc6.h"

#include "reaction/entry/resultwindows.h"
#include "reaction/forms/calcbuttons.h"
#include "reaction/forms/formregistry.h"
#include "reaction/frame/inputcheck.h"
#include "reaction/frame/hanryokunumeric.h"
#include "reaction/result/nijigrids.h"
#include "reaction/state/modulestate.h"

#include "platform/msg/messagebox.h"

#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/formunits.h"
#include "ui/guard.h"
#include "ui/numberbox.h"
#include "ui/showform.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>


namespace kovo {

using mSubHanryoku::state;

frmCalc6::frmCalc6(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCalc6"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* td = new QHBoxLayout;
    td->addWidget(new QLabel(QStringLiteral("設計アンカー力 Td ＝"), this));
    imnSekkeiAnchor = new ui::NumberBox(this);
    imnSekkeiAnchor->setObjectName(QStringLiteral("imnSekkeiAnchor"));
    imnSekkeiAnchor->setFormat(QStringLiteral("###0.0"));
    imnSekkeiAnchor->setMinValue(0.1);
    imnSekkeiAnchor->setMaxValue(9999.9);
    imnSekkeiAnchor->setFixedWidth(80);
    td->addWidget(imnSekkeiAnchor);
    td->addWidget(new QLabel(QStringLiteral("(kN/本)"), this));
    td->addStretch();

    fraHosei = new QGroupBox(this);
    fraHosei->setObjectName(QStringLiteral("fraHosei"));
    fraHosei->setFlat(true);
    fraHosei->setStyleSheet(QStringLiteral("QGroupBox{border:0;}"));
    auto* hl = new QHBoxLayout(fraHosei);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->addWidget(new QLabel(QStringLiteral("補正アンカー力 Td'＝"), fraHosei));
    ImnHoseiAnchor = new ui::NumberBox(fraHosei);
    ImnHoseiAnchor->setObjectName(QStringLiteral("ImnHoseiAnchor"));
    ImnHoseiAnchor->setFormat(QStringLiteral("###0.0"));
    ImnHoseiAnchor->setMinValue(0);
    ImnHoseiAnchor->setMaxValue(9999.9);
    // Td' is computed from Td: shown as a value, not as a box to type in.
    ImnHoseiAnchor->setReadOnly(true);
    ImnHoseiAnchor->setFocusPolicy(Qt::NoFocus);
    ImnHoseiAnchor->setFrame(false);
    ui::setBackColor(*ImnHoseiAnchor, ui::ButtonFace);
    ImnHoseiAnchor->setFixedWidth(80);
    hl->addWidget(ImnHoseiAnchor);
    hl->addWidget(new QLabel(QStringLiteral("(kN/本)"), fraHosei));
    hl->addStretch();

    ttRow_ = new QWidget(this);
    ttRow_->setObjectName(QStringLiteral("ttRow"));
    auto* tl = new QHBoxLayout(ttRow_);
    tl->setContentsMargins(0, 0, 0, 0);
    auto* ttLabel = new QLabel(QStringLiteral("１次緊張定着荷重 Tt ＝"), ttRow_);
    ttLabel->setObjectName(QStringLiteral("lblG1_1_19"));
    auto* ttBox = new ui::NumberBox(ttRow_);
    ttBox->setObjectName(QStringLiteral("imnG1_6"));
    auto* ttUnit = new QLabel(QStringLiteral("(ｋN/本)"), ttRow_);
    ttUnit->setObjectName(QStringLiteral("lblTannihon_5"));
    tl->addWidget(ttLabel);
    tl->addWidget(ttBox);
    tl->addWidget(ttUnit);

    auto* buttons = calcButtonRow(this, QStringLiteral("反力体設定へ"), [this](int i) { onButton(i); });

    auto* box = new QVBoxLayout(this);
    box->addLayout(td);
    box->addWidget(fraHosei);
    box->addWidget(ttRow_);
    box->addStretch();
    box->addLayout(buttons);

    connect(imnSekkeiAnchor, &ui::NumberBox::changed, this, [this] {
        // load() sets filling_ while it writes the box, so a value put there by the program is not
        // stored back as if it had been typed.
        if (filling_)
            return;
        ui::guard(this, [this] {
            // An emptied box has no value and is stored as 0, the same number load() reads as "not
            // entered".
            rec_.SekkeiAnchor = float(imnSekkeiAnchor->value().value_or(0));
            showHosei();
        });
    });
    connect(imnSekkeiAnchor, &ui::EntryBox::keyDown, this,
            [this](int key, int) { ui::CommonEvent::ClearNumberOnDelete(*imnSekkeiAnchor, int16_t(key)); });

    // This comes last because load() writes to the boxes, the group and the row created above.
    ui::guard(this, [this] { load(); });
}

void frmCalc6::ShowForm(QWidget* owner)
{
    frmCalc6 dlg(owner);
    ui::showModal(dlg, formRegistry());
}

// Fills the dialog from a fresh copy of the shared record. The boxes must already exist.
void frmCalc6::load()
{
    mSubHanryoku::ModuleState& st = state();
    rec_ = st.HanInf;
    st.GoToCalc = false;
    rec_.Han_Title = st.HanKindNames.value(rec_.Type_Han);
    setWindowTitle(QStringLiteral("反力体計算 - ") + rec_.Han_Title);
    filling_ = true;
    // A Td of 0 leaves the box empty; 0 would also lie below the box's minimum of 0.1.
    if (rec_.SekkeiAnchor != 0)
        ui::SetNumberBoxValue(*imnSekkeiAnchor, std::optional<double>(rec_.SekkeiAnchor));
    filling_ = false;
    // The change handler was held off while the box was filled, so Td' has to be worked out here
    // by hand.
    showHosei();
    ttRow_->hide();
}

// Sets HoseiAnchor in both cases, so later steps can use it without looking at Hosei. With Hosei 0
// a Td of 350.0 gives a HoseiAnchor of 350.0 and the group is hidden; with Hosei 1 the value comes
// from CalcHoseiAnchor() and is shown.
void frmCalc6::showHosei()
{
    const bool on = rec_.Hosei == 1;
    rec_.HoseiAnchor =
        on ? mSubHanryoku::CalcHoseiAnchor(rec_.SekkeiAnchor, rec_.Hosei_H, rec_.Hosei_V) : rec_.SekkeiAnchor;
    if (on)
        ui::SetNumberBoxValue(*ImnHoseiAnchor, std::optional<double>(rec_.HoseiAnchor));
    fraHosei->setVisible(on);
}

void frmCalc6::onButton(int index)
{
    if (index != 0) {
        closeCalcDialog(*this, index, rec_);
        return;
    }
    // A true result means the input was refused; the dialog stays open with the entries as they
    // are.
    if (mSubHanryoku::CheckNijiInput(rec_, 1))
        return;
    mSubHanryoku::ModuleState& st = state();
    // A kind whose tables hold no standard would open an empty table: say
    // why instead.
    if (!result::NijiHasProducts(rec_.Type_Han)) {
        msg::MsgBox(rec_.Han_Title.trimmed() +
                        QStringLiteral("は製品の規格が登録されていないため、計算できません。\r"
                                       "反力体設定の[反力体の選択]で他の反力体を選択して下さい。"),
                    msg::vbOKOnly | msg::vbExclamation);
        return;
    }
    // ResSec takes no argument, so the record has to be in the shared state before the window
    // opens.
    st.HanInf = rec_;
    try {
        if (const auto& show = resultWindows().ResSec)
            show();
    } catch (...) {
        // After a failure the shared record is set to the input again, and the exception goes on
        // to the caller.
        st.HanInf = rec_;
        throw;
    }
    // The same happens after a normal return: whatever was written to the shared record while the
    // window was open gives way to the input. The dialog itself is not closed here, so another Td
    // can be tried.
    st.HanInf = rec_;
}

} // namespace kovo
