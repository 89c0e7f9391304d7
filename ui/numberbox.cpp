#include "ui/numberbox.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/grid/sheetinput.h"
#include "platform/msg/messagebox.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTimer>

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

// A label's text as the name of a box: one line, blanks run together, without
// the "＝" or ":" that leads to the box.
QString captionName(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('&'), QString());
    t.replace(QChar(u'\u3000'), QLatin1Char(' '));
    t = t.simplified();
    static const QString trailing = QStringLiteral("＝=：: ");
    while (!t.isEmpty() && trailing.contains(t.back()))
        t.chop(1);
    return t;
}

// A label that only joins two boxes ("～" between the ends of a range).
bool isConnector(const QString& name)
{
    static const QString connectors = QStringLiteral("～〜~－-");
    for (QChar c : name)
        if (!connectors.contains(c))
            return false;
    return true;
}

// A label worth naming a box by: shown text that is not only a unit "(m)"
// or the "～" between two ends of a range (the upper end is named by the
// label of the range, further to the left).
QString labelText(QLayoutItem* item)
{
    auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    if (!label || label->text().isEmpty())
        return {};
    const QString name = captionName(label->text());
    if (name.isEmpty() || name.startsWith(QLatin1Char('(')) || name.startsWith(QChar(u'（')) || isConnector(name))
        return {};
    return name;
}

// The text of the label before the box in the layout that holds it: to its
// left in a grid row, the label before it in a row of boxes.
QString captionInLayout(QLayout* layout, const QWidget* box)
{
    if (!layout)
        return {};
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == box) {
            if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
                int row = 0, col = 0, rows = 0, cols = 0;
                grid->getItemPosition(i, &row, &col, &rows, &cols);
                for (int c = col - 1; c >= 0; --c)
                    if (const QString t = labelText(grid->itemAtPosition(row, c)); !t.isEmpty())
                        return t;
                return {};
            }
            for (int j = i - 1; j >= 0; --j)
                if (const QString t = labelText(layout->itemAt(j)); !t.isEmpty())
                    return t;
            return {};
        }
        if (QLayout* inner = item->layout())
            if (const QString t = captionInLayout(inner, box); !t.isEmpty())
                return t;
    }
    return {};
}

// How many decimals a plain number text has.
int decimalsOf(const QString& text)
{
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : int(text.size() - point - 1);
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
    // A keystroke or a paste the box cannot hold (a minus where no negative
    // value is allowed, a digit beyond the pattern's places, a letter) is not
    // taken. Rather than leave a part of what was typed to become another
    // number, the box refuses the whole entry: keyPressEvent does so once
    // the key is done; a paste from the context menu is refused here, once
    // the line edit is done with it.
    connect(this, &QLineEdit::inputRejected, this, [this] {
        if (inKey_) {
            rejected_ = true;
            return;
        }
        // A value set by code that the pattern cannot show (a marker kept in
        // a hidden box) is no entry of the user's.
        if (showing_ || !hasFocus())
            return;
        const QString pasted = QApplication::clipboard()->text();
        const QString given = hasSelectedText()
                                  ? text().left(selectionStart()) + pasted + text().mid(selectionEnd())
                                  : text().left(cursorPosition()) + pasted + text().mid(cursorPosition());
        QTimer::singleShot(0, this, [box = QPointer<NumberBox>(this), given] {
            if (box)
                box->refuse(given);
        });
    });
}

QString NumberBox::caption() const
{
    if (!caption_.isEmpty())
        return caption_;
    for (const QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (const QString t = captionInLayout(w->layout(), this); !t.isEmpty())
            return t;
        if (w->isWindow())
            break;
    }
    return QStringLiteral("入力欄");
}

void NumberBox::keyPressEvent(QKeyEvent* event)
{
    // What the key would make of the text, for the message when it is not
    // taken.
    QString inserted = event->text();
    if (event->matches(QKeySequence::Paste))
        inserted = QApplication::clipboard()->text();
    const QString before = text();
    const int from = hasSelectedText() ? int(selectionStart()) : int(cursorPosition());
    const int to = hasSelectedText() ? int(selectionEnd()) : from;
    keyGiven_ = before.left(from) + inserted + before.mid(to);

    inKey_ = true;
    rejected_ = false;
    EntryBox::keyPressEvent(event);
    inKey_ = false;
    if (std::exchange(rejected_, false))
        refuse(keyGiven_);
}

QString NumberBox::refusalReason(const QString& given) const
{
    const QString pattern = format_.section(QLatin1Char(';'), 0, 0);
    const QString low = shown(min_, pattern);
    const QString high = shown(max_, pattern);
    const std::optional<double> v = grid::plainNumber(given);
    // A decimal point alone ("3.") is already more than a whole-number box
    // takes: the reason is the whole number, not the range the value lies in.
    const QString t = given.trimmed();
    const bool tooPrecise = decimalsOf(t) > decimalPlaces_ || (decimalPlaces_ == 0 && t.contains(QLatin1Char('.')));
    if (v && *v >= min_ && *v <= max_ && tooPrecise) {
        if (decimalPlaces_ == 0)
            return QStringLiteral("%1～%2の範囲の整数で入力してください。").arg(low, high);
        return QStringLiteral("%1～%2の範囲で、小数点以下 %3 桁までで入力してください。")
            .arg(low, high)
            .arg(decimalPlaces_);
    }
    return grid::rangeReason(low, high);
}

void NumberBox::refuse(const QString& given)
{
    QApplication::beep();
    const bool wasTyped = std::exchange(typed_, false);
    showValue();
    if (editing_)
        selectAll();
    // Whoever read the part typed reads the value kept.
    if (wasTyped)
        emit changed();
    msg::MsgBox(grid::refusedInputText(caption(), given, refusalReason(given)), msg::vbOKOnly | msg::vbExclamation);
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
    // A number outside the limits (or a lone "-" or ".") is refused whole.
    QString refused;
    if (typed_) {
        const QString t = text().trimmed();
        bool ok = t.isEmpty();
        const double v = ok ? 0 : t.toDouble(&ok);
        if (ok && (t.isEmpty() || (v >= min_ && v <= max_)))
            value_ = accepted(t);
        else
            refused = text();
    }
    editing_ = false;
    typed_ = false;
    showValue();
    if (!refused.isEmpty())
        refuse(refused);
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
    if (t != text()) {
        showing_ = true;
        setText(t);
        showing_ = false;
    }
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
