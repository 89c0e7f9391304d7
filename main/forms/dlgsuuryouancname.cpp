/*
 * Lets the user choose a length basis and a suffix for entering anchor type names in bulk. The
 * constructor builds the controls, shows the stored values and only then connects the signals.
 * Option clicks update the basis and the label in front of the suffix box, while the suffix is
 * taken over when the OK button is pressed. ShowForm runs the dialog modally and returns its
 * result code.
 */
#include "main/forms/dlgsuuryouancname.h"

#include "main/forms/dialogframe.h"
#include "main/forms/formregistry.h"

#include "ui/guard.h"
#include "ui/textbox.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tervan {

DlgSuuryouAncName::DlgSuuryouAncName(int16_t basis, const QString& suffix, QWidget* owner)
    : QDialog(owner), basis_(basis), suffix_(suffix)
{
    setObjectName(QStringLiteral("DlgSuuryouAncName"));
    // The array index is the basis value, not the position on screen: option 1 is placed first, to
    // the left of option 0.
    OptDispType[1] = new QRadioButton(QStringLiteral("全長（テンドン長）"), this);
    OptDispType[1]->setObjectName(QStringLiteral("OptDispType_1"));
    OptDispType[0] = new QRadioButton(QStringLiteral("アンカー長"), this);
    OptDispType[0]->setObjectName(QStringLiteral("OptDispType_0"));
    auto* group = new QButtonGroup(this);
    // The ids equal the basis values, because idClicked passes them straight to OptDispType_Click.
    group->addButton(OptDispType[0], 0);
    group->addButton(OptDispType[1], 1);
    auto* options = new QHBoxLayout;
    options->addWidget(OptDispType[1]);
    options->addWidget(OptDispType[0]);
    options->addStretch();

    auto* Frame1 = new QGroupBox(QStringLiteral("アンカータイプ呼び名"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    LbLName = new QLabel(Frame1);
    LbLName->setObjectName(QStringLiteral("LbLName"));
    LbLName->setMinimumWidth(110);
    imTAddString = new ui::TextBox(Frame1);
    imTAddString->setObjectName(QStringLiteral("imTAddString"));
    imTAddString->setMinimumWidth(150);
    // The suffix becomes part of every name, which the project file keeps in CP932.
    imTAddString->setCodePageField(QStringLiteral("アンカータイプ呼び名"));
    auto* nameRow = new QHBoxLayout(Frame1);
    nameRow->addWidget(LbLName);
    nameRow->addWidget(new QLabel(QStringLiteral("＋"), Frame1));
    nameRow->addWidget(imTAddString, 1);

    auto* OKButton = new QPushButton(QStringLiteral("一括入力"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    auto* CancelButton = new QPushButton(QStringLiteral("キャンセル"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);

    auto* box = new QVBoxLayout(this);
    box->addLayout(options);
    box->addWidget(Frame1);
    box->addLayout(buttons);
    makeFixedDialog(*this, QStringLiteral("アンカータイプ呼び名の一括入力"));

    // Form_Load: the stored basis and suffix. A basis other than 0 or 1 has
    // no option: none is selected and the label stays empty.
    if (basis_ == 0 || basis_ == 1)
        OptDispType[size_t(basis_)]->setChecked(true);
    // Called directly because setChecked does not emit idClicked, and the label would otherwise
    // stay empty until the first click. For basis 1 it shows the full tendon length text.
    OptDispType_Click(basis_);
    imTAddString->setText(suffix_);

    connect(group, &QButtonGroup::idClicked, this,
            [this](int id) { ui::guard(this, [this, id] { OptDispType_Click(id); }); });
    connect(OKButton, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { OKButton_Click(); }); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Keeps the basis and the label in step. Any index other than 0 or 1 is stored as it is and clears
// the label.
void DlgSuuryouAncName::OptDispType_Click(int index)
{
    basis_ = int16_t(index);
    LbLName->setText(index == 0 ? QStringLiteral("アンカー長") : index == 1 ? QStringLiteral("全長(テンドン長)") : QString());
}

void DlgSuuryouAncName::OKButton_Click()
{
    // Marks the dialog as confirmed for ShowForm's return value; Cancel goes straight to reject
    // and never passes here.
    result_ = -1;
    // The text box is read only here, so edits to the suffix are dropped on Cancel and ShowForm
    // hands back the suffix it was given.
    suffix_ = imTAddString->text();
    accept();
}

int16_t DlgSuuryouAncName::ShowForm(int16_t& basis, QString& suffix, QWidget* owner)
{
    DlgSuuryouAncName dlg(basis, suffix, owner);
    ui::showModal(dlg, formRegistry());
    basis = dlg.basis_;
    suffix = dlg.suffix_;
    return dlg.result_;
}

} // namespace tervan
