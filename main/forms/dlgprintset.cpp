/*
 * Asks in a modal dialog whether page numbers are printed. The check box starts from the caller's
 * setting, and its state reaches the caller only through the OK handler and ShowForm.
 */
#include "main/forms/dlgprintset.h"

#include "main/forms/dialogframe.h"
#include "main/forms/formregistry.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QPushButton>

namespace tervan {

DlgPrintSet::DlgPrintSet(bool pageNo, QWidget* owner) : QDialog(owner), pageNo_(pageNo)
{
    setObjectName(QStringLiteral("DlgPrintSet"));
    ChkPageNO = new QCheckBox(QStringLiteral("ページ番号を表示する"), this);
    ChkPageNO->setObjectName(QStringLiteral("ChkPageNO"));
    ChkPageNO->setChecked(pageNo);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* box = new QVBoxLayout(this);
    box->addWidget(ChkPageNO);
    box->addLayout(buttons);
    makeFixedDialog(*this, QStringLiteral("印刷設定"));
    // The check box is read here and nowhere else, so after Cancel or closing the window ok_ is
    // still false and the ticked state is dropped.
    connect(ok, &QPushButton::clicked, this, [this] {
        ok_ = true;
        pageNo_ = ChkPageNO->isChecked();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool DlgPrintSet::ShowForm(bool& pageNo, QWidget* owner)
{
    DlgPrintSet dlg(pageNo, owner);
    ui::showModal(dlg, formRegistry());
    // The caller's variable is written only after OK; with true passed in, unticking and then
    // cancelling leaves it true.
    if (dlg.ok_)
        pageNo = dlg.pageNo_;
    return dlg.ok_;
}

} // namespace tervan
