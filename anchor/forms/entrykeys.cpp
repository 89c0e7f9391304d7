#include "anchor/forms/entrykeys.h"

#include "anchor/entry/anchorhelpers.h"
#include "ui/textbox.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QValidator>

#include <cmath>

namespace lumo {

namespace {

// The whole places the larger of the two limits needs (at least one).
int wholePlaces(const EntryKeyRule& rule)
{
    const double widest = std::max(std::abs(rule.min), std::abs(rule.max));
    int places = 1;
    for (double x = std::floor(widest); x >= 10; x = std::floor(x / 10))
        ++places;
    return places;
}

// Every start of a number the rule allows; blanks around it are the aligned
// texts the forms show.
class EntryKeyValidator : public QValidator {
public:
    EntryKeyValidator(std::function<EntryKeyRule()> rule, QObject* parent) : QValidator(parent), rule_(std::move(rule))
    {
    }

    State validate(QString& input, int&) const override
    {
        const EntryKeyRule rule = rule_();
        const int decimals = basAnchor::PatternDecimals(rule.pattern);
        QString p = QStringLiteral("^ *") + (rule.min < 0 ? QStringLiteral("-?") : QString())
                  + QStringLiteral("\\d{0,%1}").arg(wholePlaces(rule));
        if (decimals > 0)
            p += QStringLiteral("(\\.\\d{0,%1})?").arg(decimals);
        p += QStringLiteral(" *$");
        if (!QRegularExpression(p).match(input).hasMatch())
            return Invalid;
        // A number already above the highest value only grows as it is typed on.
        bool ok = false;
        const double v = input.trimmed().toDouble(&ok);
        if (ok && rule.max >= 0 && v > rule.max + 1e-9 * std::max(1.0, rule.max))
            return Invalid;
        return Acceptable;
    }

private:
    std::function<EntryKeyRule()> rule_;
};

// Watches the keys of one box: what a key would make of the text, and
// whether the box took it.
class EntryKeyGuard : public QObject {
public:
    EntryKeyGuard(ui::TextBox& box, std::function<void(const QString&)> refuse)
        : QObject(&box), box_(box), refuse_(std::move(refuse))
    {
        box.installEventFilter(this);
        connect(&box, &QLineEdit::inputRejected, this, [this] { onRejected(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &box_ || event->type() != QEvent::KeyPress || inKey_)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const QString given = replaced(key->matches(QKeySequence::Paste) ? QApplication::clipboard()->text()
                                                                         : key->text());
        // The box handles the key itself, so that a refusal is known when
        // the key is done.
        inKey_ = true;
        rejected_ = false;
        static_cast<QObject&>(box_).event(event);
        inKey_ = false;
        if (std::exchange(rejected_, false))
            refuse_(given);
        return true;
    }

private:
    // The text with the selection (or at the cursor) replaced by inserted.
    QString replaced(const QString& inserted) const
    {
        const QString t = box_.text();
        const int from = box_.hasSelectedText() ? int(box_.selectionStart()) : int(box_.cursorPosition());
        const int to = box_.hasSelectedText() ? int(box_.selectionEnd()) : from;
        return t.left(from) + inserted + t.mid(to);
    }

    void onRejected()
    {
        if (inKey_) {
            rejected_ = true;
            return;
        }
        if (!box_.hasFocus())
            return;
        // A paste from the context menu: refused once the line edit is done.
        const QString given = replaced(QApplication::clipboard()->text());
        QTimer::singleShot(0, this, [guard = QPointer<EntryKeyGuard>(this), given] {
            if (guard)
                guard->refuse_(given);
        });
    }

    ui::TextBox& box_;
    std::function<void(const QString&)> refuse_;
    bool inKey_ = false;
    bool rejected_ = false;
};

} // namespace

void holdEntryKeys(ui::TextBox& box, const EntryKeyRule& rule, std::function<void(const QString& given)> refuse)
{
    holdEntryKeys(box, std::function<EntryKeyRule()>([rule] { return rule; }), std::move(refuse));
}

void holdEntryKeys(ui::TextBox& box, std::function<EntryKeyRule()> rule,
                   std::function<void(const QString& given)> refuse)
{
    box.setValidator(new EntryKeyValidator(std::move(rule), &box));
    new EntryKeyGuard(box, std::move(refuse));
}

} // namespace lumo
