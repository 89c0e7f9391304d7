/*
 * Lets the user mark anchor methods in a selection control and confirm them. ShowForm hands the
 * caller's list to the control, each check mark click runs updateOK, and onOK tests the tendon
 * count before it closes the dialog. The list is used in place, while kind is written back only
 * after OK.
 */
#include "anchor/forms/frmallanchorlist.h"

#include "anchor/forms/formregistry.h"
#include "anchor/forms/frmanckaisetudlg.h"
#include "anchor/forms/usrctrlancselect.h"
#include "ui/fonts.h"
#include "ui/guard.h"
#include "ui/showform.h"
#include "ui/twips.h"

#include <QPushButton>

namespace lumo {

frmAllAnchorList::frmAllAnchorList(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAllAnchorList"));
    setWindowTitle(QStringLiteral("アンカー工法選択"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ui::font(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    setFixedSize(ui::twipsToPixels(8175), ui::twipsToPixels(9150));

    ancSelect_ = new UserCtrlAncSelect(this);
    ancSelect_->hide(); // built when shown
    placeTwips(ancSelect_, 90, 0, 7995, 8535);
    connect(ancSelect_, &UserCtrlAncSelect::ClickCheckMark, this, [this] { ui::guard(this, [this] { updateOK(); }); });
    connect(ancSelect_, &UserCtrlAncSelect::ClickKaisetuButton, this,
            [this] { ui::guard(this, [this] { onKaisetuButton(); }); });

    cmdOK_ = new QPushButton(QStringLiteral("決定"), this);
    cmdOK_->setObjectName(QStringLiteral("CmdOK"));
    placeTwips(cmdOK_, 5490, 8625, 1215, 375);
    connect(cmdOK_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    auto* cmdCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    placeTwips(cmdCancel, 6840, 8625, 1215, 375);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmAllAnchorList::ShowForm(CSelectAncList& list, int16_t& kind)
{
    // Reset on each call, so closing without OK returns false even if an earlier showing was
    // confirmed.
    result_ = false;
    // Only the address is kept, so the list must live as long as the dialog uses it.
    list_ = &list;
    // List and type go in before show, because the control builds itself when shown.
    ancSelect_->setAncSlectList(&list);
    ancSelect_->setAncSelectType(kind);
    ancSelect_->show();
    updateOK();
    ui::showModal(*this, formRegistry());
    if (result_)
        kind = ancSelect_->AncSelectType();
    return result_;
}

void frmAllAnchorList::updateOK()
{
    // Without a list, or with nothing checked in it, OK stays disabled.
    cmdOK_->setEnabled(list_ && list_->CheckCNT() > 0);
}

void frmAllAnchorList::onOK()
{
    // A failed count leaves the dialog open with result_ still false.
    if (!UserCtrlAncSelect::CheckTendonCount(*list_))
        return;
    result_ = true;
    accept();
}

void frmAllAnchorList::onKaisetuButton()
{
    // The explanation window is a temporary that lasts for this statement. The control supplies
    // the clicked number and the list index from which the name is taken.
    frmAncKaisetuDlg(this).ShowForm(ancSelect_->ClickAncNo(), list_->item(ancSelect_->ClickAncKata())->AncName);
}

} // namespace lumo
