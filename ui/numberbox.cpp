#include "ui/numberbox.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <QApplication>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QToolTip>

namespace ui {
namespace {

QString shown(double value, const QString& pattern)
{
    if (pattern.isEmpty())
        return vb::CStr(value);
    // A pattern whose decimal places are all optional ("##0.#") leaves the
    // point alone after a whole number; the box shows "115", not "115.".
    QString t = vb::Format(value, pattern);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t;
}

// The digit places of a pattern's first section before and after its point.
std::pair<int, int> digitPlaces(const QString& pattern)
{
    const QString first = pattern.section(QLatin1Char(';'), 0, 0);
    int whole = 0;
    int decimals = 0;
    bool afterPoint = false;
    for (QChar c : first) {
        if (c == QLatin1Char('.'))
            afterPoint = true;
        else if (c == QLatin1Char('0') || c == QLatin1Char('#'))
            ++(afterPoint ? decimals : whole);
    }
    return {whole, decimals};
}

// What a box says when it refuses a keystroke: its range, in its edit pattern.
QString refusalText(const NumberBox& box)
{
    const QString pattern = box.format().section(QLatin1Char(';'), 0, 0);
    return QStringLiteral("%1 ～ %2 の範囲で入力してください。").arg(shown(box.minValue(), pattern), shown(box.maxValue(), pattern));
}

} // namespace

NumberBox::NumberBox(QWidget* parent) : EntryBox(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    updateValidator();
    connect(this, &QLineEdit::textEdited, this, [this] {
        typed_ = true;
        emit changed();
    });
    // A keystroke the box cannot hold (a minus where no negative value is
    // allowed, a digit beyond the pattern's places) is refused, and the user
    // is told so at the box instead of seeing a different number afterwards.
    connect(this, &QLineEdit::inputRejected, this, [this] {
        QApplication::beep();
        QToolTip::showText(mapToGlobal(QPoint(0, height())), refusalText(*this), this);
    });
}



std::optional<double> NumberBox::value() const
{
    return typed_ ? accepted(text()) : value_;
}

void NumberBox::setValue(double value)
{
    setValue(std::optional<double>(value));
}

void NumberBox::setValue(std::optional<double> value)
{
    const bool differs = value != value_;
    value_ = value;
    typed_ = false;
    editStart_ = value;
    showValue();
    if (differs)
        emit changed();
}

void NumberBox::setMinValue(double value)
{
    min_ = value;
    updateValidator();
}

void NumberBox::setMaxValue(double value)
{
    max_ = value;
}

void NumberBox::setFormat(const QString& pattern)
{
    format_ = pattern;
    if (pattern.isEmpty()) {
        wholePlaces_ = decimalPlaces_ = 15;
    } else {
        std::tie(wholePlaces_, decimalPlaces_) = digitPlaces(pattern);
        wholePlaces_ = std::max(wholePlaces_, 1);
    }
    updateValidator();
    showValue();
}

void NumberBox::setDisplayFormat(const QString& pattern)
{
    displayFormat_ = pattern;
    showValue();
}

void NumberBox::beginEdit()
{
    editing_ = true;
    typed_ = false;
    editStart_ = value_;
    showValue();
    selectAll();
}

bool NumberBox::endEdit()
{
    if (!editing_)
        return false;
    if (typed_)
        value_ = accepted(text());
    editing_ = false;
    typed_ = false;
    showValue();
    return value_ != editStart_;
}

void NumberBox::resumeEdit()
{
    editing_ = true;
    showValue();
}

std::optional<double> NumberBox::accepted(const QString& text) const
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || v < min_ || v > max_)
        return value_;
    return v;
}

void NumberBox::showValue()
{
    QString t;
    if (value_)
        t = shown(*value_, editing_ || displayFormat_.isEmpty() ? format_ : displayFormat_);
    if (t != text())
        setText(t);
}

void NumberBox::updateValidator()
{
    const QString sign = min_ < 0 ? QStringLiteral("-?") : QString();
    QString pattern = sign + QStringLiteral("\\d{0,%1}").arg(wholePlaces_);
    if (decimalPlaces_ > 0)
        pattern += QStringLiteral("(\\.\\d{0,%1})?").arg(decimalPlaces_);
    auto* old = validator();
    setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), this));
    delete old;
}

} // namespace ui
