// The anchor material of the quantity conditions window: the four lists
// follow the cascade, the method frames and the plate inputs follow its
// codes, and the three "参考値" pick lists.

#include "main/forms/frmsuuryoujyouken.h"

#include "main/forms/dlgsuuryouplatelist.h"
#include "main/forms/dlgsuuryousakukoukeilist.h"
#include "main/forms/dlgsuuryouyotyoulist.h"
#include "main/quantity/picklists.h"

#include "platform/msg/messagebox.h"
#include "ui/commoncontrol.h"
#include "ui/numberbox.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace tervan {

using quantity::JyoukenBox;

namespace {

// Rebuilds the list from the cascade, with each entry's data as item data. The selection is set
// after the entries, because the first one added to an empty combo box becomes current by itself.
void showCombo(QComboBox& combo, const quantity::CatalogCombo& list)
{
    combo.clear();
    for (const quantity::CatalogEntry& e : list.entries)
        combo.addItem(e.text, int(e.data));
    combo.setCurrentIndex(list.selected);
    ui::CommonControl::EnableControl(list.enabled ? -1 : 0, combo);
}

} // namespace

void frmSuuryouJyouken::showCascade()
{
    // Clearing and refilling the lists emits index changes; the flag marks them as made by the
    // code and not by the user. It has to be reset before this function is left, so put no return
    // in between.
    syncing_ = true;
    showCombo(*CmbKouzai, cascade_.kouzai);
    showCombo(*CmbKouhouName, cascade_.kouhou);
    showCombo(*CmbKikaku, cascade_.kikaku);
    showCombo(*CmbYobina, cascade_.yobina);
    syncing_ = false;
    LblBousyoku->setText(cascade_.bousyokuText());
    const quantity::MethodFrames& f = cascade_.frames;
    FrameSSL->setVisible(f.ssl);
    FrameSSLMP->setVisible(f.sslmp);
    FrameRSI->setVisible(f.rsi);
    FrameKTB->setVisible(f.ktb);
    FrameSEEE->setVisible(f.seee);
    FrameKusabi->setVisible(f.kusabi);
    // Comes last, as the plate inputs follow the same cascade state as the lists and frames just
    // shown.
    SetPlateEnabled();
}

// The cascade works out its frames first; showing it before that would display the old ones.
void frmSuuryouJyouken::SetKouhouFrames()
{
    cascade_.SetKouhouFrames();
    showCascade();
}

// Labels, boxes and pick button follow one flag, so the list cannot be opened to fill boxes that
// are greyed.
void frmSuuryouJyouken::SetPlateEnabled()
{
    const bool on = cascade_.IsPlateEnabled();
    for (QLabel* l : {LblPlateH[0], LblPlateH[1], LblPlateThick[0], LblPlateThick[1]})
        l->setEnabled(on);
    ui::CommonControl::EnableControl(on ? -1 : 0, *box(JyoukenBox::PlateH));
    ui::CommonControl::EnableControl(on ? -1 : 0, *box(JyoukenBox::PlateThick));
    CmdSankou->setEnabled(on);
}

// Each of the three pick lists asks this first, since they look up their rows by the material
// indexes. The user gets the message here, so the callers just return.
bool frmSuuryouJyouken::pickListGate()
{
    if (cascade_.materialChosen())
        return true;
    msg::MsgBox(quantity::MsgChooseMaterialFirst, msg::vbInformation);
    return false;
}

void frmSuuryouJyouken::CmdYotyou_Click()
{
    if (!pickListGate())
        return;
    int32_t yotyou = 0;
    // A false result leaves the box and the grid as they were; otherwise the choice comes back in
    // yotyou.
    if (!DlgSuuryouYotyouList::ShowForm(catalog_, cascade_.CurKouzaiIndex, cascade_.CurKouhouIndex,
                                        cascade_.CurKikakuIndex, quantity::PickSelectIndex(cascade_),
                                        cascade_.kouhou.text(), cascade_.kikaku.text(), yotyou, this))
        return;
    const QString text = quantity::YotyouBoxText(yotyou);
    // An empty text clears the box; converted to a number it would enter 0 instead.
    if (text.isEmpty())
        box(JyoukenBox::Yotyou)->clearValue();
    else
        box(JyoukenBox::Yotyou)->setValue(text.toDouble());
    // The value was set by code, so the derived columns of the grid are brought up to date here.
    grid_.RecalcAnchorRows();
}

void frmSuuryouJyouken::CmdSankou_Click()
{
    if (!pickListGate())
        return;
    int32_t U = 0;
    int32_t t = 0;
    if (!DlgSuuryouPlateList::ShowForm(catalog_, cascade_.CurKouzaiIndex, cascade_.CurKouhouIndex,
                                       cascade_.CurKikakuIndex, quantity::PickSelectIndex(cascade_),
                                       quantity::PlateKouhouHeading(cascade_.kouhou.text(), cascade_.kikaku.text()), U,
                                       t, this))
        return;
    // One choice fills both plate boxes, each cleared on its own if its text is empty.
    for (auto [b, value] : {std::pair{JyoukenBox::PlateH, U}, std::pair{JyoukenBox::PlateThick, t}}) {
        const QString text = quantity::MillimetreBoxText(value);
        if (text.isEmpty())
            box(b)->clearValue();
        else
            box(b)->setValue(text.toDouble());
    }
}

void frmSuuryouJyouken::CmdFai_Click()
{
    if (!pickListGate())
        return;
    int32_t fai = 0;
    if (!DlgSuuryouSakukoukeiList::ShowForm(catalog_, cascade_.CurKouzaiIndex, cascade_.CurKouhouIndex,
                                            cascade_.CurKikakuIndex, quantity::PickSelectIndex(cascade_),
                                            cascade_.kouhou.text(), cascade_.kikaku.text(), fai, this))
        return;
    // Same path as for the plate sizes: the text conversion decides between clearing the box and
    // setting it, and the grid is recalculated in both cases.
    const QString text = quantity::MillimetreBoxText(fai);
    if (text.isEmpty())
        box(JyoukenBox::Sakukoukei)->clearValue();
    else
        box(JyoukenBox::Sakukoukei)->setValue(text.toDouble());
    grid_.RecalcAnchorRows();
}

} // namespace tervan
