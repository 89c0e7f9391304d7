// The back-fill page of the settings dialog.

#include "reaction/forms/frmsetting.h"

#include "reaction/setting/settingrules.h"
#include "reaction/setting/settingsheets.h"

#include "common/vb/vbnum.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace kovo {

// Shows the back-fill record. The option buttons are set before EnableUragomeInputs is called,
// because that method reads the checked button rather than the record to decide which price inputs
// are open.
void frmSetting::FillUragomePage()
{
    const CDataUragome& u = w_.Uragome;
    ChkZabuton->setChecked(u.IsUragome);
    if (QAbstractButton* b = OptZabutonTanka->button(u.TankaType))
        b->setChecked(true);
    // UnsetInteger marks a rate that was not entered; it is shown as an empty box, not as a
    // number.
    if (u.Ritu == vb::UnsetInteger)
        imNRitu->clearValue();
    else
        imNRitu->setValue(double(u.Ritu));
    ChkAddPlate->setChecked(u.IsAddPlate);
    if (QAbstractButton* b = OptAddType->button(u.MortarHType))
        b->setChecked(true);
    if (u.MortarH == vb::UnsetInteger)
        imNMortarH->clearValue();
    else
        imNMortarH->setValue(double(u.MortarH));
    EnableUragomeInputs(u.IsUragome);
    CmbMortarHIndex->setCurrentIndex(u.RegMortarHIndex);
    const setting::UragomeSheetTexts t = setting::UragomeSheetOf(u);
    for (int k = 0; k < 5; ++k) {
        set_.setText(k + 3, 2, t.size[std::size_t(k)]);
        set_.setText(k + 3, 4, t.price[std::size_t(k)]);
        set_.setText(k + 3, 5, t.day[std::size_t(k)]);
    }
    set_.setText(1, 4, t.mortarH);
}

// Opens or closes the page's inputs together with the main tick. While the page is on, the price
// choice decides between two sets: registered prices (button 0) open the thickness list and the
// product note, and own prices open the sheet.
void frmSetting::EnableUragomeInputs(bool flag)
{
    const int16_t f = flag ? -1 : 0;
    FrameZabutonGaisan->setEnabled(flag);
    for (QAbstractButton* b : OptZabutonTanka->buttons())
        b->setEnabled(flag);
    CmdTanka->setEnabled(flag);
    CmdSekouryou->setEnabled(flag);
    // This loop covers all labels, so it must run before labels 0, 1, 6 and 7 are set one by one
    // below; in the reverse order it would undo them.
    for (QLabel* l : LblUragome)
        l->setEnabled(flag);
    ui::CommonControl::EnableControl(f, *imNRitu);
    if (flag) {
        const bool registered = OptZabutonTanka->checkedId() == 0;
        LblNijiType->setEnabled(registered);
        LblNijiType->setVisible(registered);
        ui::CommonControl::EnableSpread(!registered, *SprdSet);
        LblUragome[0]->setEnabled(registered);
        LblUragome[1]->setEnabled(registered);
        LblUragome[6]->setEnabled(!registered);
        LblUragome[7]->setEnabled(!registered);
        CmbMortarHIndex->setEnabled(registered);
    } else {
        LblNijiType->setEnabled(false);
        LblNijiType->setVisible(false);
        ui::CommonControl::EnableSpread(false, *SprdSet);
        for (int i : {0, 1, 6, 7})
            LblUragome[std::size_t(i)]->setEnabled(false);
        CmbMortarHIndex->setEnabled(false);
        CmdTanka->setEnabled(false);
        CmdSekouryou->setEnabled(false);
    }
    VmFlatBtnZabuton->setEnabled(flag);
    FrameZabutonRitu->setEnabled(flag);
    FrameZabutonAdd->setEnabled(flag);
    ChkAddPlate->setEnabled(flag);
    // Comes after the general enabling, since the thickness inputs also need the additional-plate
    // tick. With the page off they are closed whatever that tick says.
    EnableUragomeThickness(flag ? w_.Uragome.IsAddPlate : false);
}

// The flag governs the two type buttons, but the thickness box is decided from the copy and the
// checked button. IsAddPlate and IsUragome must therefore be up to date in w_ before the call.
// With both true, type 1 opens the box and type 0 closes it.
void frmSetting::EnableUragomeThickness(bool flag)
{
    for (QAbstractButton* b : OptAddType->buttons())
        b->setEnabled(flag);
    const bool fixed = w_.Uragome.IsAddPlate && w_.Uragome.IsUragome && OptAddType->checkedId() == 1;
    LblZabutonAddTani->setEnabled(fixed);
    ui::CommonControl::EnableControl(fixed ? -1 : 0, *imNMortarH);
}

// For a product without a registered price, a red note asks the user to choose own prices. The
// label's visibility is left to EnableUragomeInputs, which shows it just while the registered
// price is selected.
void frmSetting::ShowUragomeProductNote()
{
    if (setting::IsUragomeTankaProduct(w_.Han)) {
        LblNijiType->setText(QString());
    } else {
        LblNijiType->setText(QStringLiteral("<<対応外のため「単価を指定する」を選択してください>>"));
        ui::setForeColor(*LblNijiType, ui::rgb(255, 0, 0));
    }
}

} // namespace kovo
