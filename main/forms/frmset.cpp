/*
 * Edits the autosave switch, its interval in minutes and the confirmation switch. setValues loads
 * the members and the widgets before the window is shown. From then on each check box writes its
 * member as soon as it is clicked, while the interval is read from its box only in onOK. ShowForm
 * wraps these steps in one modal call.
 */
#include "main/forms/frmset.h"

#include "main/forms/dialogframe.h"
#include "main/forms/formregistry.h"
#include "ui/guard.h"
#include "ui/numberbox.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace tervan {

frmSet::frmSet(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmSet"));
    ChkAutoSave = new QCheckBox(QStringLiteral("自動保存を行う"), this);
    ChkAutoSave->setObjectName(QStringLiteral("ChkAutoSave"));
    imNInterval = new ui::NumberBox(this);
    imNInterval->setObjectName(QStringLiteral("imNInterval"));
    imNInterval->setFormat(QStringLiteral("#0"));
    imNInterval->setDisplayFormat(QStringLiteral("#0"));
    // The limits 1 and 60 are repeated in the check in onOK and have to be changed together.
    imNInterval->setMinValue(1);
    imNInterval->setMaxValue(60);
    imNInterval->setFixedWidth(48);
    ChkMessageBox = new QCheckBox(QStringLiteral("確認メッセージの表示"), this);
    ChkMessageBox->setObjectName(QStringLiteral("ChkMessageBox"));
    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    auto* cmdCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* interval = new QHBoxLayout;
    interval->addSpacing(20);
    interval->addWidget(new QLabel(QStringLiteral("間隔："), this));
    interval->addWidget(imNInterval);
    interval->addWidget(new QLabel(QStringLiteral("分"), this));
    interval->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* box = new QVBoxLayout(this);
    box->addWidget(ChkAutoSave);
    box->addLayout(interval);
    box->addWidget(ChkMessageBox);
    box->addLayout(buttons);
    makeFixedDialog(*this, QStringLiteral("自動保存"));

    // clicked is not sent by setChecked, so loading the values does not run these handlers;
    // setValues calls updateEnabling itself for that reason.
    connect(ChkAutoSave, &QCheckBox::clicked, this, [this] {
        ui::guard(this, [this] {
            on_ = ChkAutoSave->isChecked() ? 1 : 0;
            updateEnabling();
        });
    });
    connect(ChkMessageBox, &QCheckBox::clicked, this,
            [this] { ui::guard(this, [this] { confirm_ = ChkMessageBox->isChecked() ? 1 : 0; }); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSet::setValues(int16_t interval, int16_t autosaveOn, int16_t confirm)
{
    interval_ = interval;
    on_ = autosaveOn;
    confirm_ = confirm;
    // Only the value 1 counts as on; another value shows an empty box.
    ChkAutoSave->setChecked(on_ == 1);
    ChkMessageBox->setChecked(confirm_ == 1);
    imNInterval->setValue(double(interval_));
    updateEnabling();
}

// The confirmation can be chosen only while autosave is ticked. Disabling its box keeps the tick
// and confirm_ as they are.
void frmSet::updateEnabling() { ChkMessageBox->setEnabled(ChkAutoSave->isChecked()); }

void frmSet::onOK()
{
    // An emptied box keeps the interval it showed.
    if (const auto v = imNInterval->value(); v && *v >= 1 && *v <= 60)
        interval_ = int16_t(std::lround(*v));
    ok_ = true;
    accept();
}

int frmSet::ShowForm(int16_t& interval, int16_t& autosaveOn, int16_t& confirm, QWidget* owner)
{
    frmSet dlg(owner);
    dlg.setValues(interval, autosaveOn, confirm);
    ui::showModal(dlg, formRegistry());
    interval = dlg.interval_;
    autosaveOn = dlg.on_;
    confirm = dlg.confirm_;
    // ok_ is set only in onOK, so closing the window in another way returns 0.
    return dlg.ok_ ? -1 : 0;
}

} // namespace tervan
