/*
 * Lets the user set a day conversion rate, either worked out from working and calendar days or
 * typed in directly. ShowForm loads the caller's four values through setValues, runs the dialog
 * modally and reads the result from values_. The chosen type lives in values_ and follows the
 * radio buttons at once, while days and rate stay in their boxes until onOK checks and takes them.
 * The rules of the rate itself are in dayrate; the code here moves values and switches the boxes.
 */
#include "cost/forms/dlgday.h"

#include "cost/conditions/choicelimits.h"
#include "cost/forms/formregistry.h"
#include "cost/records/costmarkers.h"

#include "platform/msg/messagebox.h"
#include "ui/commoncontrol.h"
#include "ui/fonts.h"
#include "ui/guard.h"
#include "ui/keycodes.h"
#include "ui/numberbox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qost {

namespace {

ui::NumberBox* numberBox(const QString& name, double lo, double hi, const QString& format, QWidget* parent)
{
    auto* box = new ui::NumberBox(parent);
    box->setObjectName(name);
    box->setMinValue(lo);
    box->setMaxValue(hi);
    box->setFormat(format);
    // The same format serves for typing and for display, so the text does not change its shape
    // when the box gets or loses the focus.
    box->setDisplayFormat(format);
    box->setFixedWidth(70);
    box->setAlignment(Qt::AlignRight);
    return box;
}

} // namespace

DlgDay::DlgDay(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("DlgDay"));
    setWindowTitle(QStringLiteral("暦日換算率の設定"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ui::font(QStringLiteral("ＭＳ Ｐゴシック"), 9));

    auto* frame = new QGroupBox(QStringLiteral("暦日換算率"), this);
    auto* g = new QGridLayout(frame);
    // Both buttons have the frame as parent, which makes them exclude each other without a button
    // group.
    OptType[0] = new QRadioButton(QStringLiteral("暦日／稼働日"), frame);
    OptType[1] = new QRadioButton(QStringLiteral("指定する"), frame);
    OptType[0]->setObjectName(QStringLiteral("OptType_0"));
    OptType[1]->setObjectName(QStringLiteral("OptType_1"));
    const auto& days = choicelimits::MonthDays;
    const auto& rate = choicelimits::ExchangeRate;
    imNWorkDay = numberBox(QStringLiteral("imNWorkDay"), days.minimum, days.maximum, QLatin1String(days.format), frame);
    imNCalendarDay = numberBox(QStringLiteral("imNCalendarDay"), days.minimum, days.maximum, QLatin1String(days.format),
                               frame);
    // Holds a computed result, so it has a range of its own instead of the limits declared for a
    // typed rate.
    imNRateCalc = numberBox(QStringLiteral("imNRateCalc"), 0, 99.999, QStringLiteral("#0.000"), frame);
    imNRate = numberBox(QStringLiteral("imNRate"), rate.minimum, rate.maximum, QLatin1String(rate.format), frame);
    dayLabels_[0] = new QLabel(QStringLiteral("稼動日"), frame);
    dayLabels_[1] = new QLabel(QStringLiteral("(日)"), frame);
    dayLabels_[2] = new QLabel(QStringLiteral("暦日"), frame);
    dayLabels_[3] = new QLabel(QStringLiteral("(日)"), frame);
    g->addWidget(OptType[0], 0, 0, 1, 3);
    g->addWidget(dayLabels_[0], 1, 1);
    g->addWidget(imNWorkDay, 1, 2);
    g->addWidget(dayLabels_[1], 1, 3);
    g->addWidget(dayLabels_[2], 2, 1);
    g->addWidget(imNCalendarDay, 2, 2);
    g->addWidget(dayLabels_[3], 2, 3);
    g->addWidget(new QLabel(QStringLiteral("＝"), frame), 1, 4, 2, 1);
    g->addWidget(imNRateCalc, 1, 5, 2, 1);
    g->addWidget(OptType[1], 3, 0, 1, 3);
    g->addWidget(imNRate, 4, 2);
    g->setColumnMinimumWidth(0, 16);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    // Otherwise this button would take over the default from OK as soon as it had the focus.
    cancel->setAutoDefault(false);

    auto* v = new QVBoxLayout(this);
    v->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    v->addLayout(buttons);
    // Ties the dialog to the size its layout asks for, so the user cannot resize it.
    v->setSizeConstraint(QLayout::SetFixedSize);

    // Connected to clicked, which only the user's action emits. The setChecked in setValues does
    // not reach chooseType this way, so setValues calls it itself.
    for (int16_t i = 0; i < 2; ++i)
        connect(OptType[i], &QRadioButton::clicked, this, [this, i] { ui::guard(this, [this, i] { chooseType(i); }); });
    // The result is worked out on leaving a day box, not at each key, so a half-typed number is
    // not used.
    for (ui::NumberBox* box : {imNWorkDay, imNCalendarDay})
        connect(box, &ui::NumberBox::lostFocus, this, [this] { ui::guard(this, [this] { showRate(); }); });
    connect(imNRate, &ui::NumberBox::keyDown, this, [this](int keyCode, int) {
        ui::guard(this, [this, keyCode] { ui::CommonEvent::ClearNumberOnDelete(*imNRate, int16_t(keyCode)); });
    });
    connect(ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void DlgDay::setValues(const dayrate::DayRate& v)
{
    values_ = v;
    // Maps every type but 0 to the second button, so the index stays inside OptType.
    const int16_t type = v.ExchangeRateType == 0 ? 0 : 1;
    OptType[type]->setChecked(true);
    imNWorkDay->setValue(double(v.WorkDay));
    imNCalendarDay->setValue(double(v.CalendarDay));
    // Reads the two day boxes, so it has to come after they are filled.
    showRate();
    // The marker for an unset rate is shown as an empty box, never as a number.
    if (v.ExchangeRate == kRateUnset)
        imNRate->clearValue();
    else
        imNRate->setValue(double(v.ExchangeRate));
    chooseType(v.ExchangeRateType);
}

// Records the type and enables only the boxes that belong to it: type 0 opens the two day boxes
// with their labels and the result, any other type the typed rate. The values in disabled boxes
// stay, so switching back and forth loses nothing.
void DlgDay::chooseType(int16_t type)
{
    values_.ExchangeRateType = type;
    const bool byDays = type == 0;
    // EnableControl takes a number as its flag, with -1 for on and 0 for off.
    ui::CommonControl::EnableControl(byDays ? -1 : 0, *imNWorkDay);
    ui::CommonControl::EnableControl(byDays ? -1 : 0, *imNCalendarDay);
    ui::CommonControl::EnableReadOnlyControl(byDays, *imNRateCalc);
    for (QLabel* l : dayLabels_)
        l->setEnabled(byDays);
    ui::CommonControl::EnableControl(byDays ? 0 : -1, *imNRate);
}

void DlgDay::showRate()
{
    const QString text = dayrate::RateText(imNWorkDay->value(), imNCalendarDay->value());
    // An empty text means there is no rate to show; turning it into a number would display 0.000
    // instead.
    if (text.isEmpty())
        imNRateCalc->clearValue();
    else
        imNRateCalc->setValue(text.toDouble());
}

void DlgDay::onOK()
{
    // The check gets the type as well as the typed rate. A refusal is shown and the dialog stays
    // open with its boxes unchanged, so the user can correct the entry.
    const QString refusal = dayrate::CheckRate(values_.ExchangeRateType, imNRate->value());
    if (!refusal.isEmpty()) {
        msg::MsgBox(refusal, msg::vbInformation);
        return;
    }
    values_ = dayrate::TakeBoxes(values_.ExchangeRateType, imNWorkDay->value(), imNCalendarDay->value(),
                                 imNRate->value());
    // Tells ShowForm that the values were accepted; cancelling or closing the window does not pass
    // here.
    confirmed_ = true;
    accept();
}

bool DlgDay::ShowForm(QWidget* owner, int16_t& ExchangeRateType, int16_t& WorkDay, int16_t& CalendarDay,
                      float& ExchangeRate)
{
    DlgDay dlg(owner);
    // The values are given by position, and the first three are all int16_t, so a wrong order
    // would compile without an error.
    dlg.setValues({ExchangeRateType, WorkDay, CalendarDay, ExchangeRate});
    ui::showModal(dlg, formRegistry());
    const dayrate::DayRate& v = dlg.values();
    ExchangeRateType = v.ExchangeRateType;
    WorkDay = v.WorkDay;
    CalendarDay = v.CalendarDay;
    ExchangeRate = v.ExchangeRate;
    return dlg.confirmed();
}

} // namespace qost
