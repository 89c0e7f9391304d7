/*
 * Moves one number between a record and its entry box. bind keeps a pointer into the record, so
 * the record must stay alive and in place; load and store then work on the element chosen by
 * setUnit.
 */
#include "ui/unitbinder.h"

#include "ui/numberbox.h"

#include <QLabel>

namespace ui {

UnitBinder::UnitBinder(QLabel* label, NumberBox* box, QLabel* unitLabel)
    : label_(label), box_(box), unitLabel_(unitLabel)
{
}

void UnitBinder::bind(float (&member)[2], const Units& gravitational, const Units& si)
{
    member_ = &member[0];
    gravitational_ = gravitational;
    si_ = si;
}

void UnitBinder::bind(double (&member)[2], const Units& gravitational, const Units& si)
{
    member_ = &member[0];
    gravitational_ = gravitational;
    si_ = si;
}

// Changes the index alone. The box keeps its old number, pattern and limits until load runs, so a
// store in between would write the old unit's number into the new element.
void UnitBinder::setUnit(int unitSwitch)
{
    unit_ = unitSwitch == 1 ? 1 : 0;
}

void UnitBinder::applyUnits()
{
    const Units& u = units();
    box_->setFormat(u.format);
    box_->setDisplayFormat(u.displayFormat);
    box_->setMinValue(u.minimum);
    box_->setMaxValue(u.maximum);
    if (unitLabel_)
        unitLabel_->setText(u.unitText);
}

void UnitBinder::load()
{
    applyUnits();
    if (auto* f = std::get_if<float*>(&member_))
        box_->setValue(double((*f)[unit_]));
    else if (auto* d = std::get_if<double*>(&member_))
        box_->setValue((*d)[unit_]);
}

bool UnitBinder::store()
{
    const std::optional<double> v = box_->value();
    if (!v)
        return false;
    if (auto* f = std::get_if<float*>(&member_))
        (*f)[unit_] = float(*v);
    else if (auto* d = std::get_if<double*>(&member_))
        (*d)[unit_] = *v;
    else
        return false;
    return true;
}

} // namespace ui
