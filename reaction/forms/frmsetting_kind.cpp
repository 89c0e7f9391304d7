// Kind and group switching of the settings dialog and the overview of the
// chosen kind on its first page.

#include "reaction/forms/frmsetting.h"

#include "reaction/frame/framehelpers.h"
#include "reaction/setting/kindoverview.h"
#include "reaction/setting/settingrules.h"
#include "reaction/state/modulestate.h"

#include "ui/colors.h"
#include "ui/formunits.h"
#include "ui/tabs.h"

#include <algorithm>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QPushButton>

namespace kovo {

using mSubHanryoku::state;

// Maps a kind to its product list, or null where it has none. connectInputs and
// optHanSyubetu_Click loop over kinds 5 to 20 and rely on that null. A kind added here also needs
// a case in productSelected, or its choice is dropped.
QComboBox* frmSetting::selectorOf(int16_t kind) const
{
    switch (kind) {
    case 6: return cmbPC;
    case 7: return cmbPUC;
    case 8: return cmbFIT;
    case 11: return cmbFFU;
    case 12: return cmbKTB;
    case 13: return cmbDCR;
    case 14: return cmbACR;
    case 15: return cmbGET;
    case 16: return cmbKoala;
    case 17: return cmbRCC;
    case 18: return cmbKIT;
    case 19: return cmbDSC;
    default: return nullptr;
    }
}

// Not every list has a detail button, and kind 20 has a button without a list, so the two lookups
// must be tested separately.
QPushButton* frmSetting::detailButtonOf(int16_t kind) const
{
    switch (kind) {
    case 6: return CmdPC;
    case 7: return CmdPUC;
    case 16: return CmdKoala;
    case 20: return CmdAPL;
    default: return nullptr;
    }
}

void frmSetting::setPageVisible(int index, bool visible)
{
    // Hiding a tab keeps the indices of the others, so page numbers used elsewhere, such as 12 for
    // the back-filling page, remain valid.
    SSTab1->setTabHidden(index, !visible);
}

// Makes a kind current and brings the whole dialog in line with it. Besides the user's click,
// OptHanType_Click and OptSyousaType_Click call it to reapply the state, so it must give the same
// result when run again for the same kind.
void frmSetting::optHanSyubetu_Click(int index)
{
    typHanInf& h = w_.Han;
    h.Type_Han = int16_t(index);
    // Remembered so that OptHanType_Click can return to this kind when its group is chosen again.
    setting::RememberKindOfGroup(w_.LastKindOfGroup, h.Type_Han);
    // Needed when the call comes from code and not from a click; setChecked does not send
    // idClicked, so this does not recurse.
    if (QAbstractButton* b = optHanSyubetu->button(index))
        b->setChecked(true);
    ShowMmaxFrame();
    fraK->setVisible(setting::FormulaFrameVisible(h.Type_Han, h.Kouzou));
    const QStringList& names = state().HanKindNames;
    // A name list that is too short gives an empty title instead of reading past its end.
    h.Han_Title = index < names.size() ? names[index] : QString();
    setWindowTitle(QStringLiteral("反力体設定 - ") + h.Han_Title);

    // All lists and buttons are switched off first, then those of the current kind on, so the
    // previous kind need not be known.
    for (int16_t k = 5; k <= 20; ++k) {
        if (QComboBox* c = selectorOf(k))
            ui::EnableInput(*c, 0);
        if (QPushButton* b = detailButtonOf(k))
            ui::EnableInput(*b, 0);
    }
    if (QComboBox* c = selectorOf(h.Type_Han))
        ui::EnableInput(*c, -1);
    if (QPushButton* b = detailButtonOf(h.Type_Han))
        ui::EnableInput(*b, -1);

    const setting::PageSet pages = setting::VisiblePages(h.Type_Han, h.Kouzou, h.WakuCalcType);
    // Page 0 is selected before pages are hidden; otherwise hiding the current page would make Qt
    // move to another one by itself.
    SSTab1->setCurrentIndex(0);
    for (int i = 0; i < setting::PageCount; ++i)
        setPageVisible(i, pages[std::size_t(i)]);
    const int frame = setting::ModelFrameOf(h.Type_Han);
    // A negative frame number means that the kind has no model frame to caption.
    if (frame >= 0)
        (frame == 0 ? FrameKouzou0 : FrameKouzou1)->setTitle(setting::ModelFrameCaption(h.Type_Han));

    LblFukituke->setVisible(h.Type_Han == 1);
    CmbFukituke->setVisible(h.Type_Han == 1);
    const bool framesDesign = h.Type_Han == 0 || h.Type_Han == 1;
    FrameCalcType->setEnabled(framesDesign);
    for (QAbstractButton* b : OptSyousaType->buttons())
        b->setEnabled(framesDesign);

    // The punching-shear stress applies to the flat block, the slab and GRASP.
    const bool punching = h.Type_Han == 2 || h.Type_Han == 4 || h.Type_Han == 5;
    // For other kinds the cell is locked and its text takes the background colour, so the value is
    // invisible but stays in the sheet for a return to a kind that uses it.
    kyoyou_.setLocked(4, 1, !punching);
    kyoyou_.setBackColor(4, 1, punching ? ui::rgb(255, 255, 255) : ui::ButtonFace);
    kyoyou_.setForeColor(4, 1, punching ? ui::rgb(0, 0, 0) : ui::ButtonFace);

    SetWakuzaiCaptions(h.FukitukeZai, h.Type_Han);
    ShowGaiyou(h.Type_Han);
    ShowBuntanPicture();
    const bool scFrames = h.Type_Han != 5;
    FrameSc->setVisible(scFrames);
    FrmSc1->setVisible(scFrames);
    FrmSc2->setVisible(scFrames);
}

// Groups 1 and 2 share the product frame; any other number changes nothing.
void frmSetting::ShowTypeFrame(int group)
{
    if (group == 0) {
        FrameType0->setVisible(true);
        FrameType1->setVisible(false);
        NijiFrame->setVisible(false);
    } else if (group == 1 || group == 2) {
        FrameType0->setVisible(false);
        FrameType1->setVisible(true);
        NijiFrame->setVisible(true);
    }
}

// Switches between the groups of kinds and restores the kind last used in the new one. With
// last[1] = 7 and last[2] = 13, choosing group 2 puts option 7 off, stores 13 and hands it to
// optHanSyubetu_Click, which updates the rest.
void frmSetting::OptHanType_Click(int index)
{
    ShowTypeFrame(index);
    auto& last = w_.LastKindOfGroup;
    // The kind options of the two product groups lie in different frames:
    // the option of the group left is put off so that one kind stays on.
    optHanSyubetu->setExclusive(false);
    if (index == 0) {
        // A kind of 4 or less already belongs to this group and is kept.
        if (w_.Han.Type_Han > 4)
            w_.Han.Type_Han = last[0];
    } else if (index == 1) {
        if (QAbstractButton* b = optHanSyubetu->button(last[2]))
            b->setChecked(false);
        w_.Han.Type_Han = last[1];
        FrameTypeNiji0->setVisible(true);
        FrameTypeNiji1->setVisible(false);
    } else if (index == 2) {
        if (QAbstractButton* b = optHanSyubetu->button(last[1]))
            b->setChecked(false);
        w_.Han.Type_Han = last[2];
        FrameTypeNiji0->setVisible(false);
        FrameTypeNiji1->setVisible(true);
    }
    // Must be restored before the new kind is checked below, so that checking it puts the previous
    // option off.
    optHanSyubetu->setExclusive(true);
    if (QAbstractButton* b = OptHanType->button(index))
        b->setChecked(true);
    optHanSyubetu_Click(w_.Han.Type_Han);
    ShowBuntanPicture();
}

void frmSetting::OptSyousaType_Click(int index)
{
    w_.Han.WakuCalcType = int16_t(index);
    if (QAbstractButton* b = OptSyousaType->button(index))
        b->setChecked(true);
    // The visible pages depend on the calculation type too, so the current kind is applied again.
    optHanSyubetu_Click(w_.Han.Type_Han);
}

// The captions here use the arguments, but SetAnzenKeisuuLabels reads kind and material from the
// record, so the caller must have stored both beforehand.
void frmSetting::SetWakuzaiCaptions(const QString& text, int16_t kind)
{
    const QString name = mSubHanryoku::GetWakuzaiName(kind, text);
    kyoyou_.setText(1, 0, name);
    FrameSc->setTitle(name + QStringLiteral("の負担するせん断力 Sc の算出式"));
    FrameWaku->setTitle(name);
    LblWaku[1]->setText(name + QStringLiteral("の品質がひび割れ幅に及ぼす影響を表す係数"));
    LblWaku[2]->setText(name + QStringLiteral("の収縮等によるひび割れ幅の増加を考慮するための数値"));
    SetAnzenKeisuuLabels();
}

// Also called by FillAnzenKeisuuGrid, whose clearing removes the labels.
void frmSetting::SetAnzenKeisuuLabels()
{
    const QString name = mSubHanryoku::GetWakuzaiName(w_.Han.Type_Han, w_.Han.FukitukeZai);
    anzen_.setText(1, grid::SheetModel::HeadingRow + 1, name + QStringLiteral("γc"));
    anzen_.setText(2, 5, QStringLiteral("－"));
    anzen_.setText(3, 1, QStringLiteral("曲げ・軸耐力"));
    anzen_.setText(3, 2, name + QStringLiteral("が負担するせん断耐力"));
    anzen_.setText(3, 3, QStringLiteral("せん断補強筋が負担するせん断耐力"));
    anzen_.setText(3, 4, QStringLiteral("斜め圧縮破壊耐力"));
}

// Kinds below 5 get a text with its source; the others get the product frame with size table,
// features, picture and supplier link.
void frmSetting::ShowGaiyou(int16_t kind)
{
    const setting::KindOverview& o = setting::OverviewOf(state().DataPath);
    NijiFrame->setVisible(false);
    if (kind < 5) {
        // The stored text separates lines with carriage returns, which are turned into line feeds
        // for the label.
        LblTokutyouGENBA1->setText(QString(o.genbaText(kind)).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        LblTokutyouGENBA6->setText(o.genbaSource(kind));
        return;
    }
    QAbstractButton* option = optHanSyubetu->button(kind);
    NijiFrame->setTitle(QStringLiteral("概要 (") + (option ? option->text().replace(QStringLiteral("&&"), QStringLiteral("&")) : QString())
                        + QStringLiteral(")"));
    NijiFrame->setVisible(true);
    ShowSizeTable(kind);
    const auto lines = o.features(kind);
    for (std::size_t i = 0; i < 4; ++i)
        LblTokutyou[i]->setText(lines[i]);
    ShowNijiPicture(kind, setting::OverviewSubType(w_.Han, kind));
    // The supplier page: kind 17 keeps the address it had.
    if (kind != 17)
        hpAddress_ = setting::SupplierAddress(kind);
    // For kind 17 the frame stays hidden even if an address from another kind is still held.
    HpFrame->setVisible(kind != 17 && !hpAddress_.isEmpty());
}

void frmSetting::ShowSizeTable(int16_t kind)
{
    // The table's entries 0 to 3 fill sheet rows 1 to 4, with the header in column 0.
    const setting::SizeTable t = setting::OverviewOf(state().DataPath).sizeTable(kind);
    for (int r = 1; r <= 4; ++r) {
        const setting::SizeRow& row = t[std::size_t(r - 1)];
        typeTable_.setText(0, r, row.header);
        typeTable_.setText(1, r, row.load);
        typeTable_.setText(2, r, row.thickness);
        typeTable_.setText(3, r, row.weight);
    }
}

void frmSetting::ShowNijiPicture(int16_t kind, int16_t subType)
{
    const QString name = setting::ProductPictureName(kind, subType);
    PicFrame->setProperty("pictureName", name);
    // An empty name clears the picture of the kind shown before.
    PicFrame->setPixmap(name.isEmpty() ? QPixmap() : picture(name));
}

// Stores the chosen list row in the field of its kind. For kinds 6, 7 and 16 this is entry 0 of an
// array; in Type_PC and Type_PUC the later entries belong to the detail dialogs and are left
// alone.
void frmSetting::productSelected(int16_t kind, int index)
{
    typHanInf& h = w_.Han;
    const auto i = int16_t(index);
    switch (kind) {
    case 6: h.Type_PC[0] = i; break;
    case 7: h.Type_PUC[0] = i; break;
    case 8: h.Type_FIT = i; break;
    case 11: h.Type_FFU = i; break;
    case 12: h.Type_KTB = i; break;
    case 13: h.Type_DCR = i; break;
    case 14: h.Type_ACR = i; break;
    case 15: h.Type_GET = i; break;
    case 16: h.Type_KAL[0] = i; break;
    case 17: h.Type_RCC = i; break;
    case 18: h.Type_KIT = i; break;
    case 19: h.Type_DSC = i; break;
    default: return;
    }
    ShowNijiPicture(kind, i);
}

void frmSetting::GrowToPage()
{
    // Sized once, before the window is first shown; afterwards a kind that
    // needs more room scrolls inside its page.
    if (isVisible() || testAttribute(Qt::WA_Resized))
        return;
    const QScreen* s = screen();
    if (!s)
        return;
    // The tallest first page is that of a product with its overview, so the
    // window is measured with those frames shown.
    const bool shown0 = !FrameType0->isHidden(), shown1 = !FrameType1->isHidden(), shownNiji = !NijiFrame->isHidden();
    FrameType0->setVisible(false);
    FrameType1->setVisible(true);
    NijiFrame->setVisible(true);
    // The layouts are refreshed by hand, since size hints cached before the frames were shown
    // would give too small a window.
    for (QWidget* w : {static_cast<QWidget*>(NijiFrame), static_cast<QWidget*>(FrameType1)})
        if (QLayout* l = w->layout())
            l->activate();
    if (QLayout* l = layout())
        l->invalidate();
    const QSize want = sizeHint();
    FrameType0->setVisible(shown0);
    FrameType1->setVisible(shown1);
    NijiFrame->setVisible(shownNiji);
    // The title bar and borders are not known before the window is shown.
    constexpr int border = 40;
    const QRect room = s->availableGeometry();
    // With 1366 by 728 available and 900 by 800 wanted, the window becomes 900 by 688.
    resize(std::min(want.width(), room.width()), std::min(want.height(), room.height() - border));
}

} // namespace kovo
