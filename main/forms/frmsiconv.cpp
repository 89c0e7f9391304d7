/*
 * Asks for one conversion coefficient and hands its text back to the caller. The constructor fills
 * the list and leaves it unselected, the button handler turns an empty choice away and stores a
 * valid one, and ShowForm reads the stored text once the modal run has ended. The conversion
 * itself is not done here.
 */
#include "main/forms/frmsiconv.h"

#include "main/forms/dialogframe.h"
#include "main/forms/formregistry.h"
#include "main/project/siconvert.h"

#include "platform/msg/messagebox.h"
#include "ui/guard.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace tervan {

frmSIConv::frmSIConv(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmSIConv"));

    auto* title = new QLabel(QStringLiteral("「重力単位」→「SI単位」に変換します。"), this);
    title->setObjectName(QStringLiteral("Label5_0"));

    auto* Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* choose = new QLabel(QStringLiteral("変換係数を選択して下さい。"), Frame1);
    choose->setObjectName(QStringLiteral("Label5_1"));
    auto* Label11 = new QLabel(QStringLiteral("変換係数　"), Frame1);
    Label11->setObjectName(QStringLiteral("Label11"));
    cboCoef = new QComboBox(Frame1);
    cboCoef->setObjectName(QStringLiteral("cboCoef"));
    cboCoef->setEditable(false);
    cboCoef->addItems(prj::GravityCoefficientTexts());
    // Adding items to an empty combo box selects the first one. Going back to -1 lets
    // OKButton_Click tell a real choice from a default nobody made.
    cboCoef->setCurrentIndex(-1);
    cboCoef->setMinimumWidth(110);
    auto* row = new QHBoxLayout;
    row->addWidget(Label11);
    row->addWidget(cboCoef);
    row->addStretch();
    auto* frameBox = new QVBoxLayout(Frame1);
    frameBox->addWidget(choose);
    frameBox->addLayout(row);

    auto* OKButton = new QPushButton(QStringLiteral("変換"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { OKButton_Click(); }); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);

    auto* box = new QVBoxLayout(this);
    box->addWidget(title);
    box->addWidget(Frame1);
    box->addLayout(buttons);
    makeFixedDialog(*this, QStringLiteral("SI単位変換"));
    // No close box: "変換" is the only way out.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
}

void frmSIConv::OKButton_Click()
{
    if (cboCoef->currentIndex() < 0) {
        msg::MsgBox(QStringLiteral("係数が選択されていません。") + QChar(13) + QStringLiteral("係数を選択してください。"),
                    msg::vbExclamation, QStringLiteral("係数エラー"));
        // Returning without accept() keeps the dialog open with coefficient_ still empty, so the
        // user can choose and press again.
        return;
    }
    coefficient_ = cboCoef->currentText();
    accept();
}

QString frmSIConv::ShowForm(QWidget* owner)
{
    frmSIConv dlg(owner);
    ui::showModal(dlg, formRegistry());
    // The text is returned by value, so it outlives the dialog on the stack.
    return dlg.coefficient();
}

} // namespace tervan
