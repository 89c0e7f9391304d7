// Structure model, beams, load sharing, Mmax/Smax formulas, check positions
// and the crack-width environment of the settings dialog. Each handler stores
// its field in the copy and puts the same index on in its twin option set.

#include "reaction/forms/frmsetting.h"

#include "reaction/section/seinoucheck.h"
#include "reaction/setting/settingrules.h"

#include "ui/colors.h"
#include "ui/formunits.h"
#include "ui/numberbox.h"
#include "ui/picgray.h"
#include "ui/tabs.h"

#include "common/vb/vbnum.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>

#include <utility>

namespace kovo {

namespace {

// setChecked does not emit clicked, so putting an index on in a twin option set does not count as
// another user click.
void check(QButtonGroup* group, int index)
{
    if (QAbstractButton* b = group->button(index))
        b->setChecked(true);
}

} // namespace

// Stores the structure model and updates what depends on it. Kouzou must be stored before the
// calls at the end, since ShowKajuuTab and ShowMmaxFrame read it from w_.Han rather than from the
// argument.
void frmSetting::optKouzou_Click(int index)
{
    typHanInf& h = w_.Han;
    const bool elastic = index == 1;
    fraKouzou0->setVisible(!elastic);
    fraKouzou1->setVisible(!elastic);
    h.Kouzou = int16_t(index);
    check(optKouzou1, index);
    check(optKouzou2, index);
    // Model 1 works with Buntan 0 alone, so an earlier choice of 1 or 2 is overwritten. Going back
    // to model 0 does not bring it back.
    if (elastic)
        optKajuuBuntan12_Click(0);
    fraK->setVisible(setting::FormulaFrameVisible(h.Type_Han, h.Kouzou));
    ShowKajuuTab();
    ShowMmaxFrame();
    SetKouzouPicture(h.Kouzou);
}

// Four pictures stand for two models: 0 and 2 choose model 0, 1 and 3 choose model 1. A click on a
// picture of the current model does nothing, so dependent settings are not reset.
void frmSetting::PicKouzou_Click(int index)
{
    if (index < 0 || index > 3)
        return;
    const int model = index % 2;
    if (model != w_.Han.Kouzou)
        optKouzou_Click(model);
}

void frmSetting::SetKouzouPicture(int16_t model)
{
    static const char* const names[4] = {"Kouzou0.svg", "Kouzou1.svg", "Kouzou2.svg", "Kouzou3.svg"};
    for (int i = 0; i < 4; ++i) {
        // Odd pictures belong to a nonzero model and even ones to model 0. For model 1, Kouzou1
        // and Kouzou3 stay plain while Kouzou0 and Kouzou2 are greyed.
        const bool plain = (i % 2 == 1) == (model != 0);
        const QPixmap pic = picture(QString::fromLatin1(names[i]));
        PicKouzou[std::size_t(i)]->setPixmap(ui::SetPicGray(pic, ui::GreySource(), plain));
        PicKouzou[std::size_t(i)]->setProperty("greyed", !plain);
    }
}

// Starts from the pages visible now, lets the rule change the set, and applies the result to pages
// 3, 4 and 5 alone. The other pages keep their state whatever the set says.
void frmSetting::ShowKajuuTab()
{
    setting::PageSet pages{};
    for (int i = 0; i < setting::PageCount; ++i)
        pages[std::size_t(i)] = !SSTab1->isTabHidden(i);
    setting::ApplyLoadPages(pages, w_.Han.Type_Han, w_.Han.Kouzou);
    for (int i : {3, 4, 5})
        setPageVisible(i, pages[std::size_t(i)]);
}

void frmSetting::ShowMmaxFrame()
{
    fraMmax0->setVisible(setting::MmaxCorrectionVisible(w_.Han.Kouzou));
    fraMmax1->setVisible(setting::MmaxPositionVisible(w_.Han.Type_Han, w_.Han.Kouzou));
}

void frmSetting::optKajuuBuntan12_Click(int index)
{
    SetBuntan(int16_t(index));
    check(optKajuuBuntan1, index);
    check(optKajuuBuntan2, index);
}

// A nonzero Buntan fixes the load type at 2 and locks the alternatives. Returning to 0 unlocks
// them but leaves Type_w at 2 until another type is chosen.
void frmSetting::SetBuntan(int16_t b)
{
    w_.Han.Buntan = b;
    EnableHariLength(b);
    if (b != 0) {
        optSayouKajuu_Click(2);
        EnableSayouKajuu(false);
    } else {
        EnableSayouKajuu(true);
    }
}

// Buntan 0 enables both directions, 1 just the vertical beam and 2 just the horizontal one.
void frmSetting::EnableHariLength(int16_t b)
{
    const bool vertical = b != 2;
    const bool horizontal = b != 1;
    fraTypeL1_0->setEnabled(vertical);
    LblTatehari->setEnabled(vertical);
    fraTypeL1_1->setEnabled(horizontal);
    LblYokohari->setEnabled(horizontal);
}

// Button 2 and the labels ending in "_2" are left enabled, because 2 is the type SetBuntan forces.
// Both groups must contain buttons 0, 1 and 3, as the pointers are used without a test.
void frmSetting::EnableSayouKajuu(bool flag)
{
    for (QButtonGroup* g : {optSayouKajuu1, optSayouKajuu2})
        for (int i : {0, 1, 3})
            g->button(i)->setEnabled(flag);
    for (QLabel* l : LblSayou) {
        const bool second = l->objectName().endsWith(QStringLiteral("_2"));
        l->setEnabled(flag || second);
    }
}

void frmSetting::optSayouKajuu_Click(int index)
{
    w_.Han.Type_w = int16_t(index);
    check(optSayouKajuu1, index);
    check(optSayouKajuu2, index);
}

void frmSetting::optTypeLh_Click(int index)
{
    w_.Han.Type_lh = int16_t(index);
    check(optTypeLh, index);
    ShowBuntanPicture();
}

void frmSetting::optTypeLw_Click(int index)
{
    w_.Han.Type_lw = int16_t(index);
    check(optTypeLw, index);
    ShowBuntanPicture();
}

// Picks the picture from the kind and the two beam-length types. Kinds 0 and 1 use Buntan0_1 to
// Buntan0_4, kind 4 uses Buntan0_5 to Buntan0_8, and kinds 2 and 3 have one picture each, whatever
// the length types. For other kinds both pictures stay as they are.
void frmSetting::ShowBuntanPicture()
{
    const typHanInf& h = w_.Han;
    int base = -1;
    if (h.Type_Han == 0 || h.Type_Han == 1)
        base = 0;
    else if (h.Type_Han == 4)
        base = 4;
    if (base >= 0) {
        // For types 0 and 1, n equals 4 - lh - 2 * lw. Kind 4 with lh 1 and lw 0 gives n = 3 and
        // so Buntan0_7.svg.
        int n = 0;
        if (h.Type_lh == 0 && h.Type_lw == 0)
            n = 4;
        else if (h.Type_lh == 1 && h.Type_lw == 0)
            n = 3;
        else if (h.Type_lh == 0 && h.Type_lw == 1)
            n = 2;
        else if (h.Type_lh == 1 && h.Type_lw == 1)
            n = 1;
        // Any other pair of length types keeps the picture already shown.
        if (n == 0)
            return;
        const QString name = QStringLiteral("Buntan0_%1.svg").arg(base + n);
        PicBuntan[0]->setProperty("pictureName", name);
        PicBuntan[0]->setPixmap(picture(name));
    } else if (h.Type_Han == 2 || h.Type_Han == 3) {
        const QString name = QStringLiteral("Buntan1_%1.svg").arg(h.Type_Han == 2 ? 2 : 1);
        PicBuntan[1]->setProperty("pictureName", name);
        PicBuntan[1]->setPixmap(picture(name));
    }
}

void frmSetting::optKajuuBuntan_Click(int index)
{
    w_.Han.KajuuBuntan = int16_t(index);
    check(optKajuuBuntan, index);
}

// The rows are marked first, while Type_Mmax still holds the old choice whose colour has to be
// removed. One option sets the formula for both Mmax and Smax.
void frmSetting::optKM_Click(int index)
{
    MarkKMRows(index + 1, w_.Han.Type_Mmax + 1);
    w_.Han.Type_Mmax = int16_t(index);
    w_.Han.Type_Smax = int16_t(index);
    check(optKM, index);
}

// Each formula owns two rows in columns 2 to 4: block 2 covers rows 3 and 4. The old block is
// reset before the new one is coloured, so choosing the same block again leaves it highlighted.
// Blocks outside 1 to 3 are not coloured.
void frmSetting::MarkKMRows(int chosen, int previous)
{
    if (previous == 0) {
        mmax_.setBackColor(grid::SheetModel::All, grid::SheetModel::All, ui::ButtonFace);
    } else if (previous >= 1 && previous <= 3) {
        for (int c = 2; c <= 4; ++c)
            for (int r : {2 * previous - 1, 2 * previous})
                mmax_.setBackColor(c, r, ui::ButtonFace);
    }
    if (chosen >= 1 && chosen <= 3)
        for (int c = 2; c <= 4; ++c)
            for (int r : {2 * chosen - 1, 2 * chosen})
                mmax_.setBackColor(c, r, ui::rgb(225, 255, 225));
}

// Choice 0 opens the position box for input and any other choice closes it; -1 is the Basic form
// of True.
void frmSetting::optMmax_Click(int index)
{
    w_.Han.Type_MmaxSyousa = int16_t(index);
    check(optMmax, index);
    ui::EnableInput(*imnMmax, index == 0 ? -1 : 0);
}

void frmSetting::optSmax_Click(int index)
{
    w_.Han.Type_SmaxSyousa = int16_t(index);
    check(optSmax, index);
    ui::EnableInput(*imnSmax, index == 0 ? -1 : 0);
}

// Type 3 means that k4 is typed in by the user, so the box becomes writable and white. TypeWa has
// to be stored before ShowK4, which reads it to decide what to display.
void frmSetting::OptWaType_Click(int index)
{
    w_.Seinou.TypeWa = int16_t(index);
    check(OptWaType, index);
    const bool given = index == 3;
    imNk4->setReadOnly(!given);
    ui::setBackColor(*imNk4, given ? ui::rgb(255, 255, 255) : 0xDFFFFFu);
    ShowK4();
}

// Types up to 2 show the coefficient looked up for the type, and the others show the stored k4 or
// an empty box. Seinou.k4 is only read here.
void frmSetting::ShowK4()
{
    const int16_t t = w_.Seinou.TypeWa;
    // The previous flag is saved and put back, so a call made during loading does not end the
    // loading state early.
    const bool wasLoading = std::exchange(loading_, true);
    if (t <= 2)
        imNk4->setValue(double(basCalcSeinou::GetHibiwareKeisuu(t)));
    else if (w_.Seinou.k4 == vb::UnsetSingle)
        imNk4->clearValue();
    else
        imNk4->setValue(double(w_.Seinou.k4));
    loading_ = wasLoading;
}

} // namespace kovo
