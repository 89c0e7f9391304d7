/*
 * Offers a choice between two options whose texts and object names come from the caller. The radio
 * buttons themselves hold the state: setValue checks one, value reads it back, and showForm puts
 * both around the modal run.
 */
#include "anchor/forms/dlgsetoption.h"

#include "anchor/forms/detaildialogshape.h"
#include "anchor/forms/formregistry.h"
#include "ui/guard.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>


namespace lumo {

DlgSetOption::DlgSetOption(const QString& formName, const QString& caption, const QString& frame,
                           const QString& optionName, const std::array<QString, 2>& options, QWidget* owner)
    : QDialog(owner)
{
    setObjectName(formName);
    shapeDetailDialog(*this, caption);
    auto* layout = new QVBoxLayout(this);
    auto* box = new QGroupBox(frame, this);
    auto* boxLayout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        options_[size_t(i)] = new QRadioButton(options[size_t(i)], box);
        options_[size_t(i)]->setObjectName(QStringLiteral("%1(%2)").arg(optionName).arg(i));
        group->addButton(options_[size_t(i)], i);
        boxLayout->addWidget(options_[size_t(i)]);
    }
    layout->addWidget(box);
    const DetailButtons buttons = addDetailButtons(*this, *layout);
    connect(buttons.ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { accept(); }); });
    // With neither button checked value() would return 1, so the first option is set from the
    // start.
    options_[0]->setChecked(true);
    fixDetailDialogSize(*this);
}

// Anything other than 1 selects the first option; a stored 2 therefore comes back as 0 after OK.
void DlgSetOption::setValue(int16_t value)
{
    options_[value == 1 ? 1 : 0]->setChecked(true);
}

int16_t DlgSetOption::value() const
{
    return options_[0]->isChecked() ? 0 : 1;
}

int16_t DlgSetOption::showForm(int16_t& value)
{
    setValue(value);
    if (ui::showModal(*this, formRegistry()) != QDialog::Accepted)
        return 0;
    // The parameter hides the method of the same name, hence the explicit this.
    value = this->value();
    return -1;
}

} // namespace lumo
