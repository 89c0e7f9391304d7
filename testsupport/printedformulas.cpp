#include "testsupport/printedformulas.h"

#include "testsupport/printedunits.h"

#include "platform/docx/docxpackage.h"
#include "platform/report/page.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace testsupport {
namespace {

// ---- tokens -----------------------------------------------------------------

enum class Tk {
    Num,      // a printed number
    Sym,      // a symbol (Mmax, σsa, Td')
    Op,       // + - * / ^ ( )
    Func,     // sqrt, cos, sin, tan
    Pi,       // π
    Eq,       // =
    Cmp,      // ≦ ≧ < >
    Space,    // a gap between printed items
    Text,     // anything else: Japanese text, separators
    Therefore,
    Verdict,  // OK NG OUT
    Unknown,  // … : the line elides something
};

struct Token {
    Tk kind = Tk::Text;
    QString text;
    double value = 0; // Num
    double ulp = 0;   // Num: half of it either side; 0 when exact
    bool implicit = false; // Op '*' put in for juxtaposition
    bool tight = false;    // that juxtaposition glued a number to its name ("4EI")
};

// π is a constant, never part of a name ("πD" is π × D).
bool isSymbolStart(QChar c)
{
    return c.unicode() < 0x3000 && c.isLetter() && c != QChar(0x03C0);
}

bool isSymbolChar(QChar c)
{
    return isSymbolStart(c) || c.isDigit() || c == u'\'' || c == u'_';
}

// The line with one spelling for every operator.
QString normalized(const QString& in)
{
    QString s;
    s.reserve(in.size() + 8);
    for (qsizetype i = 0; i < in.size(); ++i) {
        const QChar c = in[i];
        const char16_t u = c.unicode();
        // Leader dots ("・・・ OK") separate like text.
        if (u == 0x30FB && i + 1 < in.size() && in[i + 1].unicode() == 0x30FB) {
            while (i + 1 < in.size() && in[i + 1].unicode() == 0x30FB)
                ++i;
            s += QChar(0x3001);
            continue;
        }
        // Braces group like parentheses ("1.1 × {4 × c ＋ 0.7 × (cs − φ)}").
        if (u == 0xFF5B || u == u'{') {
            s += u'(';
            continue;
        }
        if (u == 0xFF5D || u == u'}') {
            s += u')';
            continue;
        }
        if (u >= 0xFF01 && u <= 0xFF5E) {
            s += QChar(char16_t(u - 0xFEE0));
            continue;
        }
        switch (u) {
        case 0x3000: s += u' '; break;
        case 0x2212: case 0x2010: case 0x2013: case 0x2014: s += u'-'; break;
        case 0x00D7: case 0x30FB: case 0x00B7: case 0x22C5: case 0x2219: case 0xFF65: s += u'*'; break;
        case 0x00F7: case 0x2215: s += u'/'; break;
        case 0x2032: case 0x2019: case 0x00B4: s += u'\''; break;
        case 0x2264: s += QChar(0x2266); break; // ≤ → ≦
        case 0x2265: s += QChar(0x2267); break; // ≥ → ≧
        case 0x207B: // "10⁻⁶": a raised exponent
            s += (s.endsWith(u'^') ? QString() : QStringLiteral("^")) + u'-';
            break;
        case 0x2070: case 0x00B9: case 0x2074: case 0x2075: case 0x2076: case 0x2077: case 0x2078: case 0x2079: {
            const int digit = u == 0x2070 ? 0 : u == 0x00B9 ? 1 : int(u - 0x2070);
            const bool raised = s.endsWith(u'-') && s.size() >= 2 && s[s.size() - 2] == u'^';
            const bool afterDigit = i > 0 && (in[i - 1].unicode() == 0x2070 || in[i - 1].unicode() == 0x00B9 ||
                                              (in[i - 1].unicode() >= 0x2074 && in[i - 1].unicode() <= 0x2079) ||
                                              in[i - 1].unicode() == 0x00B2 || in[i - 1].unicode() == 0x00B3);
            s += (raised || afterDigit ? QString() : QStringLiteral("^")) + QString::number(digit);
            break;
        }
        case 0x00B2:
        case 0x00B3: {
            // "10⁻³": a digit of a raised exponent already begun.
            const bool going = s.endsWith(QStringLiteral("^-")) ||
                               (i > 0 && (in[i - 1].unicode() == 0x2070 || in[i - 1].unicode() == 0x00B9 ||
                                          (in[i - 1].unicode() >= 0x2074 && in[i - 1].unicode() <= 0x2079)));
            s += (going ? QString() : QStringLiteral("^")) + (u == 0x00B2 ? u'2' : u'3');
            break;
        }
        case 0x00B0: break; // degrees: the functions take degrees
        case 0x22EF: s += QChar(0x2026); break;
        default: s += c;
        }
    }
    return s;
}

// Primes at the end of the name, so T'd and Td′ are one symbol.
QString symbolName(QString name)
{
    const int primes = int(name.count(u'\''));
    if (primes == 0)
        return name;
    name.remove(u'\'');
    return name + QString(primes, u'\'');
}

double ulpOf(const QString& digits)
{
    const qsizetype dot = digits.indexOf(u'.');
    if (dot >= 0)
        return std::pow(10.0, -double(digits.size() - dot - 1));
    // Whole numbers of up to three digits are dimensions, counts and
    // constants printed as they are; longer ones may be rounded values.
    if (digits.size() <= 3 || QRegularExpression(QStringLiteral("^10*$")).match(digits).hasMatch())
        return 0;
    return 1;
}

// The units a printed number may carry after it ("2.0 m", "300 kN"): names
// that stand for no value.
bool isUnitName(const QString& name)
{
    static const QStringList units = {QStringLiteral("m"),  QStringLiteral("mm"), QStringLiteral("cm"),
                                      QStringLiteral("kN"), QStringLiteral("N"),  QStringLiteral("t"),
                                      QStringLiteral("tf"), QStringLiteral("kgf")};
    return units.contains(name);
}

QList<Token> tokenize(const QString& line)
{
    QString s = normalized(line);
    // A section reference "（１．７．１）" is a remark, not numbers.
    static const QRegularExpression reference(QStringLiteral("\\(\\s*\\d+\\s*\\.\\s*\\d+(\\s*\\.\\s*\\d+)+\\s*\\)"));
    s.replace(reference, QStringLiteral("、"));
    QList<Token> out;
    auto push = [&](Tk k, const QString& t) {
        if (k == Tk::Text && !out.isEmpty() && out.back().kind == Tk::Text) {
            out.back().text += t;
            return;
        }
        if (k == Tk::Space && !out.isEmpty() && out.back().kind == Tk::Space)
            return;
        Token tok;
        tok.kind = k;
        tok.text = t;
        out << tok;
    };
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        if (c.isSpace()) {
            push(Tk::Space, QStringLiteral(" "));
            ++i;
        } else if (c.isDigit() || (c == u'.' && i + 1 < s.size() && s[i + 1].isDigit())) {
            QString digits;
            while (i < s.size()) {
                const QChar d = s[i];
                if (d.isDigit() || d == u'.') {
                    digits += d;
                    ++i;
                } else if (d == u',' && i + 3 < s.size() + 0 && s.mid(i + 1, 3).size() == 3 &&
                           s[i + 1].isDigit() && s[i + 2].isDigit() && s[i + 3].isDigit() &&
                           (i + 4 >= s.size() || !s[i + 4].isDigit())) {
                    ++i; // a thousands separator
                } else {
                    break;
                }
            }
            Token tok;
            tok.kind = Tk::Num;
            tok.text = digits;
            bool ok = false;
            tok.value = digits.toDouble(&ok);
            tok.ulp = ulpOf(digits);
            if (!ok)
                tok.kind = Tk::Text;
            // "30 ％" is the number 0.30.
            qsizetype k = i;
            while (k < s.size() && s[k] == u' ')
                ++k;
            if (ok && k < s.size() && s[k] == u'%') {
                tok.value /= 100;
                tok.ulp /= 100;
                tok.text += u'%';
                i = k + 1;
            }
            out << tok;
        } else if (isSymbolStart(c) && c.isUpper() && i + 2 < s.size() && s[i + 1] == u'/' && s[i + 2].isUpper() &&
                   (i == 0 || !isSymbolChar(s[i - 1])) && (i + 3 >= s.size() || !isSymbolChar(s[i + 3]))) {
            // "W/C": a ratio named by its two letters.
            push(Tk::Sym, s.mid(i, 3));
            i += 3;
        } else if (isSymbolStart(c)) {
            QString name;
            while (i < s.size() && isSymbolChar(s[i]))
                name += s[i++];
            if (name == u"OK" || name == u"NG" || name == u"OUT") {
                push(Tk::Verdict, name);
                continue;
            }
            static const QStringList funcs = {QStringLiteral("sqrt"), QStringLiteral("cos"), QStringLiteral("sin"),
                                              QStringLiteral("tan"), QStringLiteral("ln"), QStringLiteral("Ln")};
            bool func = false;
            for (const QString& f : funcs) {
                // "ln" is also a span count ("ln = 3"): a logarithm only
                // before its parenthesis.
                if (f.compare(QLatin1String("ln"), Qt::CaseInsensitive) == 0) {
                    qsizetype k = i;
                    while (k < s.size() && s[k].isSpace())
                        ++k;
                    if (name != f || k >= s.size() || s[k] != u'(')
                        continue;
                }
                if (name.startsWith(f) && (name.size() == f.size() || !name[f.size()].isDigit())) {
                    push(Tk::Func, f);
                    name = name.mid(f.size());
                    func = true;
                    break;
                }
            }
            if (!name.isEmpty()) {
                if (func && name[0].isDigit())
                    name.clear();
                else
                    push(Tk::Sym, symbolName(name));
            }
            if (func && name.isEmpty() && i < s.size() && s[i - 1].isDigit()) {
                // "cos20": the digits were read into the name; read them again.
                qsizetype back = i;
                while (back > 0 && s[back - 1].isDigit())
                    --back;
                i = back;
            }
        } else if (QStringLiteral("+-*/^()").contains(c)) {
            // "－" standing alone for "no value" ("≦0.01372 －", "τb ＝ －").
            if (c == u'-') {
                qsizetype k = i + 1;
                while (k < s.size() && s[k].isSpace())
                    ++k;
                const bool operand = k < s.size() && (s[k].isLetterOrNumber() || s[k] == u'(' || s[k] == u'.' ||
                                                      s[k] == QChar(0x03C0) || s[k] == QChar(0x221A));
                if (!operand) {
                    push(Tk::Text, QString(c));
                    ++i;
                    continue;
                }
            }
            push(Tk::Op, QString(c));
            ++i;
        } else if (c == u'=' || c == QChar(0x2192)) {
            // "＝ 100.00 → 70385": the arrow leads from the values to the result.
            push(Tk::Eq, QString(c));
            ++i;
        } else if (c == QChar(0x2266) || c == QChar(0x2267) || c == u'<' || c == u'>') {
            push(Tk::Cmp, QString(c));
            ++i;
        } else if (c == QChar(0x221A)) {
            push(Tk::Func, QStringLiteral("sqrt"));
            ++i;
        } else if (c == QChar(0x221B)) {
            push(Tk::Func, QStringLiteral("cbrt"));
            ++i;
        } else if (c == QChar(0x03C0)) {
            push(Tk::Pi, QString(c));
            ++i;
        } else if (c == QChar(0x2234)) {
            push(Tk::Therefore, QString(c));
            ++i;
        } else if (c == QChar(0x2026) || c == QChar(0x2025)) {
            // "…" inside a formula ("＋ …)") elides a term; anywhere else it
            // is a leader to a verdict or a remark ("≦ qa ＝ 1000 … OK").
            qsizetype k = i + 1;
            while (k < s.size() && (s[k].isSpace() || s[k] == QChar(0x2026) || s[k] == QChar(0x2025)))
                ++k;
            const bool elides = k < s.size() && QStringLiteral(")+-*/").contains(s[k]);
            push(elides ? Tk::Unknown : Tk::Text, elides ? QString(c) : QStringLiteral("、"));
            i = elides ? i + 1 : k;
        } else {
            push(Tk::Text, QString(c));
            ++i;
        }
    }
    return out;
}

// ---- intervals --------------------------------------------------------------

struct Interval {
    double lo = 0;
    double hi = 0;
    bool ok = true;
};

Interval bad()
{
    Interval r;
    r.ok = false;
    return r;
}

Interval span(double a, double b, double c, double d)
{
    return {std::min({a, b, c, d}), std::max({a, b, c, d}), true};
}

Interval add(Interval a, Interval b) { return {a.lo + b.lo, a.hi + b.hi, a.ok && b.ok}; }
Interval sub(Interval a, Interval b) { return {a.lo - b.hi, a.hi - b.lo, a.ok && b.ok}; }
Interval mul(Interval a, Interval b)
{
    Interval r = span(a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi);
    r.ok = a.ok && b.ok;
    return r;
}
Interval div(Interval a, Interval b)
{
    if (!a.ok || !b.ok || (b.lo <= 0 && b.hi >= 0))
        return bad();
    return mul(a, {1 / b.hi, 1 / b.lo, true});
}
Interval power(Interval a, Interval e)
{
    if (!a.ok || !e.ok)
        return bad();
    // An exponent of printed values ("e^(−βx)"): monotonic in each over a
    // positive base.
    if (e.lo != e.hi) {
        if (a.lo <= 0)
            return bad();
        return span(std::pow(a.lo, e.lo), std::pow(a.lo, e.hi), std::pow(a.hi, e.lo), std::pow(a.hi, e.hi));
    }
    const double n = e.lo;
    if (n == std::floor(n)) {
        Interval r = span(std::pow(a.lo, n), std::pow(a.hi, n), std::pow(a.lo, n), std::pow(a.hi, n));
        if (int64_t(n) % 2 == 0 && n > 0 && a.lo < 0 && a.hi > 0)
            r.lo = 0;
        return r;
    }
    if (a.lo < 0)
        return bad();
    return span(std::pow(a.lo, n), std::pow(a.hi, n), std::pow(a.lo, n), std::pow(a.hi, n));
}

// ---- expressions --------------------------------------------------------------

using Lookup = std::function<std::optional<Interval>(const QString& symbol)>;

// A recursive-descent reading of one element (the text between two "=")
// over its tokens, gaps dropped and juxtaposition read as a product.
class Expression {
public:
    explicit Expression(QList<Token> tokens)
    {
        QList<bool> spaced;
        for (Token& t : tokens) {
            if (t.kind != Tk::Space) {
                toks_ << t;
                spaced << false;
            } else if (!spaced.isEmpty()) {
                spaced.back() = true;
            }
        }
        // Juxtaposition: "0.7 Vcd", "2X", "b d²", "3·π·D", ")(": a product.
        QList<Token> withProducts;
        for (int i = 0; i < toks_.size(); ++i) {
            if (i > 0) {
                const Token& a = toks_[i - 1];
                const Token& b = toks_[i];
                const bool aEnds = a.kind == Tk::Num || a.kind == Tk::Sym || a.kind == Tk::Pi ||
                                   (a.kind == Tk::Op && a.text == u")");
                const bool bStarts = b.kind == Tk::Num || b.kind == Tk::Sym || b.kind == Tk::Pi || b.kind == Tk::Func ||
                                     (b.kind == Tk::Op && b.text == u"(");
                // "tan²φ": the power of a function, then its argument.
                const bool functionPower = i >= 3 && toks_[i - 2].kind == Tk::Op && toks_[i - 2].text == u"^" &&
                                           toks_[i - 3].kind == Tk::Func;
                if (aEnds && bStarts && !(a.kind == Tk::Num && b.kind == Tk::Num) && !functionPower) {
                    Token star;
                    star.kind = Tk::Op;
                    star.text = QStringLiteral("*");
                    star.implicit = true;
                    star.tight = a.kind == Tk::Num && b.kind == Tk::Sym && !spaced[i - 1];
                    withProducts << star;
                }
            }
            withProducts << toks_[i];
        }
        toks_ = withProducts;
    }

    const QList<Token>& tokens() const { return toks_; }
    bool empty() const { return toks_.isEmpty(); }

    bool hasKind(Tk k) const
    {
        return std::any_of(toks_.cbegin(), toks_.cend(), [k](const Token& t) { return t.kind == k; });
    }
    bool hasOperator() const
    {
        return std::any_of(toks_.cbegin(), toks_.cend(), [](const Token& t) {
            return (t.kind == Tk::Op && t.text != u"(" && t.text != u")") || t.kind == Tk::Func || t.kind == Tk::Pi;
        });
    }
    // Only tokens an expression is made of.
    bool readable() const
    {
        if (toks_.isEmpty())
            return false;
        for (const Token& t : toks_)
            if (t.kind != Tk::Num && t.kind != Tk::Sym && t.kind != Tk::Op && t.kind != Tk::Func && t.kind != Tk::Pi)
                return false;
        Lookup any = [](const QString&) { return std::optional<Interval>(Interval{1, 1, true}); };
        Expression copy = *this;
        copy.evaluate(any, false);
        return copy.complete_;
    }
    // A number as printed: "12.3", "−4", or with its power of ten
    // ("150 × 10⁻⁶").
    struct Printed {
        bool ok = false;
        double value = 0;
        double ulp = 0;       // of the digits, as an operand
        double resultUlp = 0; // of the digits, as a rounded result
    };
    Printed printed() const
    {
        Printed p;
        int i = 0;
        bool negative = false;
        if (i < toks_.size() && toks_[i].kind == Tk::Op && toks_[i].text == u"-") {
            negative = true;
            ++i;
        }
        if (i >= toks_.size() || toks_[i].kind != Tk::Num)
            return p;
        const Token& mantissa = toks_[i++];
        double scale = 1;
        if (i < toks_.size()) {
            // "× 10 ^ n" or "× 10 ^ − n" and nothing after it.
            if (!(toks_.size() - i >= 4 && toks_[i].kind == Tk::Op && toks_[i].text == u"*" && toks_[i + 1].kind == Tk::Num &&
                  toks_[i + 1].text == u"10" && toks_[i + 2].kind == Tk::Op && toks_[i + 2].text == u"^"))
                return p;
            i += 3;
            bool down = false;
            if (i < toks_.size() && toks_[i].kind == Tk::Op && toks_[i].text == u"-") {
                down = true;
                ++i;
            }
            if (i + 1 != toks_.size() || toks_[i].kind != Tk::Num || toks_[i].text.contains(u'.'))
                return p;
            scale = std::pow(10.0, down ? -toks_[i].value : toks_[i].value);
        }
        const QString digits = mantissa.text;
        const qsizetype dot = digits.indexOf(u'.');
        p.ok = true;
        p.value = (negative ? -mantissa.value : mantissa.value) * scale;
        p.ulp = ulpOf(digits) * scale;
        p.resultUlp = (dot < 0 ? 1 : std::pow(10.0, -double(digits.size() - dot - 1))) * scale;
        return p;
    }
    bool isNumber() const { return printed().ok; }
    double number() const { return printed().value; }
    double numberUlp() const { return printed().ulp; }
    // A printed result is rounded to its last digit, whole numbers too.
    double resultUlp() const { return printed().resultUlp; }
    QString numberText() const
    {
        QString t;
        for (const Token& k : toks_)
            t += k.text;
        return t;
    }
    bool isName() const { return toks_.size() == 1 && toks_[0].kind == Tk::Sym; }
    QString name() const { return isName() ? toks_[0].text : QString(); }
    QStringList symbols() const
    {
        QStringList out;
        for (int i = 0; i < toks_.size(); ++i) {
            const Token& t = toks_[i];
            const bool euler = t.text == u"e" && i + 1 < toks_.size() && toks_[i + 1].kind == Tk::Op && toks_[i + 1].text == u"^";
            if (t.kind == Tk::Sym && !euler && !out.contains(t.text))
                out << t.text;
        }
        return out;
    }

    // The value's interval: each printed number anywhere in its rounding;
    // with exact, every number as printed.
    Interval evaluate(const Lookup& lookup, bool exact = false)
    {
        lookup_ = &lookup;
        exact_ = exact;
        pos_ = 0;
        ok_ = true;
        Interval v = sum();
        complete_ = ok_ && pos_ == toks_.size();
        if (!complete_)
            return bad();
        return v;
    }

private:
    const Token* peek() const { return pos_ < toks_.size() ? &toks_[pos_] : nullptr; }
    bool peekOp(char16_t op) const
    {
        const Token* t = peek();
        return t && t->kind == Tk::Op && t->text.size() == 1 && t->text[0] == op;
    }
    Interval sum()
    {
        Interval v = product();
        while (peekOp(u'+') || peekOp(u'-')) {
            const bool plus = peekOp(u'+');
            ++pos_;
            const Interval r = product();
            v = plus ? add(v, r) : sub(v, r);
        }
        return v;
    }
    Interval product()
    {
        Interval v = unary();
        while (peekOp(u'*') || peekOp(u'/')) {
            const bool times = peekOp(u'*');
            ++pos_;
            Interval r = unary();
            // "K × b ／ 4EI": a coefficient glued to its name divides with it.
            while (!times && pos_ < toks_.size() && toks_[pos_].tight) {
                ++pos_;
                r = mul(r, unary());
            }
            v = times ? mul(v, r) : div(v, r);
        }
        return v;
    }
    Interval unary()
    {
        if (peekOp(u'-')) {
            ++pos_;
            const Interval v = unary();
            return {-v.hi, -v.lo, v.ok};
        }
        if (peekOp(u'+')) {
            ++pos_;
            return unary();
        }
        return powered();
    }
    Interval powered()
    {
        Interval v = atom();
        while (peekOp(u'^')) {
            ++pos_;
            // The exponent is a constant of the formula.
            const bool wasExact = exact_;
            exact_ = true;
            Interval e;
            if (peekOp(u'-')) {
                ++pos_;
                e = atom();
                e = {-e.hi, -e.lo, e.ok};
            } else {
                e = atom();
            }
            exact_ = wasExact;
            v = power(v, e);
        }
        return v;
    }
    Interval atom()
    {
        const Token* t = peek();
        if (!t) {
            ok_ = false;
            return bad();
        }
        ++pos_;
        switch (t->kind) {
        case Tk::Num: {
            // 10 raised to a power is exact, whatever its digits.
            const double h = exact_ || peekOp(u'^') ? 0 : t->ulp / 2;
            return {t->value - h, t->value + h, true};
        }
        case Tk::Pi:
            return {M_PI, M_PI, true};
        case Tk::Unknown:
            // The terms a formula elides ("＋ …") add to it: any value from
            // nothing up, so the printed part bounds the result.
            if (elided_)
                return {0, 1e15, true};
            ok_ = false;
            return bad();
        case Tk::Sym: {
            // "e^(−βx)": the base of the natural logarithm.
            if (t->text == u"e" && peekOp(u'^'))
                return {M_E, M_E, true};
            const std::optional<Interval> v = (*lookup_)(t->text);
            if (!v) {
                ok_ = false;
                return bad();
            }
            return *v;
        }
        case Tk::Func: {
            const QString f = t->text;
            // "tan² 40": the function's value squared.
            std::optional<Interval> raised;
            if (peekOp(u'^')) {
                ++pos_;
                const bool wasExact = exact_;
                exact_ = true;
                raised = atom();
                exact_ = wasExact;
            }
            if (raised) {
                Token plain = *t;
                const Interval v = function(plain.text, powered());
                return power(v, *raised);
            }
            return function(f, powered());
        }
        default:
            break;
        }
        if (t->kind == Tk::Op && t->text == u"(") {
            const Interval v = sum();
            if (!peekOp(u')')) {
                ok_ = false;
                return bad();
            }
            ++pos_;
            return v;
        }
        ok_ = false;
        return bad();
    }
    Interval function(const QString& f, const Interval& a) const
    {
        {
            if (!a.ok)
                return a;
            if (f == u"sqrt")
                return a.lo < 0 ? bad() : Interval{std::sqrt(a.lo), std::sqrt(a.hi), true};
            if (f == u"cbrt")
                return Interval{std::cbrt(a.lo), std::cbrt(a.hi), true};
            if (f == u"ln" || f == u"Ln")
                return a.lo <= 0 ? bad() : Interval{std::log(a.lo), std::log(a.hi), true};
            const double k = radians_ ? 1.0 : M_PI / 180;
            auto fn = [&](double x) {
                return f == u"cos" ? std::cos(x * k) : f == u"sin" ? std::sin(x * k) : std::tan(x * k);
            };
            // Angles of a report stay within a quarter turn: monotonic there.
            return span(fn(a.lo), fn(a.hi), fn(a.lo), fn(a.hi));
        }
    }

public:
    // Angles of the trigonometric functions in radians ("cos βx" of the
    // elastic beam) instead of the degrees a report prints its angles in.
    bool radians_ = false;
    // Read "…" as an elided term (see atom()).
    bool elided_ = false;

private:
    QList<Token> toks_;
    const Lookup* lookup_ = nullptr;
    bool exact_ = false;
    qsizetype pos_ = 0;
    bool ok_ = true;
    bool complete_ = false;
};

QString joined(const QList<Token>& tokens)
{
    QString s;
    for (const Token& t : tokens)
        if (!t.implicit)
            s += t.text;
    return s.trimmed();
}

// ---- statements -----------------------------------------------------------

// A chain of elements joined by "=", and what stands after it on the line.
struct Chain {
    QList<QList<Token>> elements;
};

// One side of a comparison or a whole statement: its chains (a side may
// hold several statements side by side: "b ＝ 300　d ＝ 250").
struct Piece {
    QList<Chain> chains;
};

bool completeNumeric(const QList<Token>& tokens)
{
    bool hasNum = false;
    for (const Token& t : tokens) {
        if (t.kind == Tk::Space)
            continue;
        if (t.kind == Tk::Sym || t.kind == Tk::Unknown)
            return false;
        hasNum = hasNum || t.kind == Tk::Num;
    }
    return hasNum && Expression(tokens).readable();
}

// "cm 2", "mm 3": a unit's exponent printed as a text of its own.
bool detachedExponent(const QList<Token>& tokens, int at)
{
    if (!(tokens[at].kind == Tk::Num && (tokens[at].text == u"2" || tokens[at].text == u"3")))
        return false;
    int k = at - 1;
    while (k >= 0 && tokens[k].kind == Tk::Space)
        --k;
    static const QStringList units = {QStringLiteral("m"), QStringLiteral("mm"), QStringLiteral("cm")};
    return k >= 0 && tokens[k].kind == Tk::Sym && units.contains(tokens[k].text);
}

// An element that is a unit and nothing else ("kN/", "N/mm2", "N*mm/mm",
// "－ kgf/cm 2" for no value): no arithmetic, whatever its signs.
bool unitOnly(const QList<Token>& tokens)
{
    static const QStringList units = {QStringLiteral("m"),  QStringLiteral("mm"), QStringLiteral("cm"),
                                      QStringLiteral("kN"), QStringLiteral("N"),  QStringLiteral("t"),
                                      QStringLiteral("tf"), QStringLiteral("kgf"), QStringLiteral("kg"),
                                      QStringLiteral("MN"), QStringLiteral("m'")};
    bool unit = false;
    const Token* before = nullptr;
    const Token* last = nullptr;
    for (const Token& t : tokens)
        if (t.kind != Tk::Space)
            last = &t;
    for (const Token& t : tokens) {
        if (t.kind == Tk::Space)
            continue;
        if (t.kind == Tk::Sym) {
            if (!units.contains(t.text))
                return false;
            unit = true;
        } else if (t.kind == Tk::Op) {
            const bool noValue = t.text == u"-" && (!before || &t == last);
            if (!noValue && t.text != u"/" && t.text != u"*" && t.text != u"^" && t.text != u"(" && t.text != u")")
                return false;
        } else if (t.kind == Tk::Num) {
            const bool exponent = before && ((before->kind == Tk::Op && before->text == u"^") ||
                                             (before->kind == Tk::Sym && t.value >= 2 && t.value <= 4 && !t.text.contains(u'.')));
            if (!exponent)
                return false;
        } else {
            return false;
        }
        before = &t;
    }
    return unit;
}

// A "(…)" from tokens[at] holding no number: a unit ("(kN/m)").
bool unitInParentheses(const QList<Token>& tokens, int at)
{
    if (!(tokens[at].kind == Tk::Op && tokens[at].text == u"("))
        return false;
    for (int i = at + 1; i < tokens.size(); ++i) {
        if (tokens[i].kind == Tk::Op && tokens[i].text == u")")
            return true;
        if (tokens[i].kind != Tk::Sym && tokens[i].kind != Tk::Space &&
            !(tokens[i].kind == Tk::Op && (tokens[i].text == u"*" || tokens[i].text == u"/" || tokens[i].text == u"^")) &&
            !(tokens[i].kind == Tk::Num && i > 0 && tokens[i - 1].text == u"^") && !detachedExponent(tokens, i))
            return false;
    }
    return false;
}

// Units in parentheses after a number or a symbol ("300.0 (kN/本)",
// "σsa(N/mm²)"): parentheses holding no number, no "=" and no comparison.
// They become a gap, so they neither multiply nor split a statement.
QList<Token> withoutUnits(const QList<Token>& input)
{
    QList<Token> tokens = input;
    // Parentheses around a remark or a statement of their own
    // ("（アンカー１本あたり）", "（a／2 ＝ 50）") separate like text.
    for (int i = 0; i < tokens.size(); ++i) {
        if (!(tokens[i].kind == Tk::Op && tokens[i].text == u"("))
            continue;
        int depth = 0;
        int close = -1;
        bool separates = false;
        for (int k = i; k < tokens.size(); ++k) {
            if (tokens[k].kind == Tk::Op && tokens[k].text == u"(")
                ++depth;
            if (tokens[k].kind == Tk::Op && tokens[k].text == u")" && --depth == 0) {
                close = k;
                break;
            }
            separates = separates || tokens[k].kind == Tk::Text || tokens[k].kind == Tk::Eq || tokens[k].kind == Tk::Cmp;
        }
        if (separates && close > i) {
            tokens[i].kind = Tk::Text;
            tokens[close].kind = Tk::Text;
        }
    }
    // "ℓ min ＝ 1.30": the script ℓ is drawn apart from the rest of its name.
    for (int i = 0; i + 2 < tokens.size(); ++i) {
        if (!(tokens[i].kind == Tk::Sym && tokens[i].text == QString(QChar(0x2113)) && tokens[i + 1].kind == Tk::Space &&
              tokens[i + 2].kind == Tk::Sym && tokens[i + 2].text.front().isLower()))
            continue;
        int next = i + 3;
        while (next < tokens.size() && tokens[next].kind == Tk::Space)
            ++next;
        if (next < tokens.size() && (tokens[next].kind == Tk::Eq || tokens[next].kind == Tk::Cmp)) {
            tokens[i].text += tokens[i + 2].text;
            tokens.erase(tokens.begin() + i + 1, tokens.begin() + i + 3);
        }
    }
    // "∴k 1 ＝0.85": a subscript printed apart from its letter.
    for (int i = 0; i + 2 < tokens.size(); ++i) {
        if (!(tokens[i].kind == Tk::Sym && tokens[i + 1].kind == Tk::Space && tokens[i + 2].kind == Tk::Num &&
              !tokens[i + 2].text.contains(u'.') && tokens[i + 2].text.size() <= 2))
            continue;
        int next = i + 3;
        while (next < tokens.size() && tokens[next].kind == Tk::Space)
            ++next;
        if (next < tokens.size() && tokens[next].kind == Tk::Eq) {
            tokens[i].text += tokens[i + 2].text;
            tokens.erase(tokens.begin() + i + 1, tokens.begin() + i + 3);
        }
    }
    for (int i = 0; i + 2 < tokens.size(); ++i) {
        if (!(tokens[i].kind == Tk::Op && tokens[i].text == u"(" && tokens[i + 2].kind == Tk::Op && tokens[i + 2].text == u")"))
            continue;
        int before = i - 1;
        while (before >= 0 && tokens[before].kind == Tk::Space)
            --before;
        // "耐荷体の長さ (L2) ＝ 1.54": the name of the label.
        if (tokens[i + 1].kind == Tk::Sym && (before < 0 || tokens[before].kind == Tk::Text)) {
            tokens[i].kind = Tk::Space;
            tokens[i].text = QStringLiteral(" ");
            tokens[i + 2].kind = Tk::Space;
            tokens[i + 2].text = QStringLiteral(" ");
        }
    }
    // "× 0.8 （ 80 %）": the same number restated.
    for (int i = 0; i < tokens.size(); ++i) {
        if (!(tokens[i].kind == Tk::Op && tokens[i].text == u"("))
            continue;
        int before = i - 1;
        while (before >= 0 && tokens[before].kind == Tk::Space)
            --before;
        int num = i + 1;
        while (num < tokens.size() && tokens[num].kind == Tk::Space)
            ++num;
        int close = num + 1;
        while (close < tokens.size() && tokens[close].kind == Tk::Space)
            ++close;
        if (before >= 0 && tokens[before].kind == Tk::Num && num < tokens.size() && tokens[num].kind == Tk::Num &&
            tokens[num].text.endsWith(u'%') && close < tokens.size() && tokens[close].kind == Tk::Op && tokens[close].text == u")")
            for (int k = i; k <= close; ++k) {
                tokens[k].kind = Tk::Space;
                tokens[k].text = QStringLiteral(" ");
            }
    }
    // "10" and a raised exponent printed apart ("2.3 ×10 4", "4.17 ×10 -3"): a power.
    for (int i = 0; i + 3 < tokens.size(); ++i) {
        if (tokens[i].kind == Tk::Num && tokens[i].text == u"10" && tokens[i + 1].kind == Tk::Space &&
            tokens[i + 2].kind == Tk::Op && tokens[i + 2].text == u"-" && tokens[i + 3].kind == Tk::Num &&
            !tokens[i + 3].text.contains(u'.') && tokens[i + 3].text.size() <= 2 && i > 0 &&
            (tokens[i - 1].text == u"*" || (i > 1 && tokens[i - 1].kind == Tk::Space && tokens[i - 2].text == u"*"))) {
            tokens[i + 1].kind = Tk::Op;
            tokens[i + 1].text = QStringLiteral("^");
        }
    }
    for (int i = 0; i + 2 < tokens.size(); ++i) {
        if (tokens[i].kind == Tk::Num && tokens[i].text == u"10" && tokens[i + 1].kind == Tk::Space &&
            tokens[i + 2].kind == Tk::Num && !tokens[i + 2].text.contains(u'.') && tokens[i + 2].text.size() <= 2) {
            tokens[i + 1].kind = Tk::Op;
            tokens[i + 1].text = QStringLiteral("^");
        }
    }
    // A unit printed straight after its number ("60mm", "1.80m", "102.63kN/m").
    static const QStringList units = {QStringLiteral("m"),   QStringLiteral("mm"), QStringLiteral("cm"),
                                      QStringLiteral("kN"),  QStringLiteral("N"),  QStringLiteral("t"),
                                      QStringLiteral("tf"),  QStringLiteral("kgf"), QStringLiteral("kg"),
                                      QStringLiteral("m'")};
    for (int i = 1; i < tokens.size(); ++i) {
        // A unit a blank after its number, where a name follows it
        // ("1.000 m　L/2 ＝ 0.500 m"): not a product with the name.
        if (i >= 2 && tokens[i - 2].kind == Tk::Num && tokens[i - 1].kind == Tk::Space && tokens[i].kind == Tk::Sym &&
            units.contains(tokens[i].text)) {
            // The unit as far as it goes: "N/mm²", "kN/m".
            int end = i + 1;
            for (;;) {
                if (end + 2 < tokens.size() && tokens[end].kind == Tk::Space && tokens[end + 1].kind == Tk::Op &&
                    tokens[end + 1].text == u"^" && tokens[end + 2].kind == Tk::Num)
                    end += 3; // "mm ²"
                else if (end + 1 < tokens.size() &&
                         ((tokens[end].kind == Tk::Op && tokens[end].text == u"/" && tokens[end + 1].kind == Tk::Sym &&
                           units.contains(tokens[end + 1].text)) ||
                          (tokens[end].kind == Tk::Op && tokens[end].text == u"^" && tokens[end + 1].kind == Tk::Num) ||
                          (tokens[end].kind == Tk::Space && detachedExponent(tokens, end + 1))))
                    end += 2;
                else
                    break;
            }
            int next = end;
            while (next < tokens.size() && tokens[next].kind == Tk::Space)
                ++next;
            if (end - i > 1 || next >= tokens.size() || tokens[next].kind == Tk::Sym || tokens[next].kind == Tk::Text) {
                tokens[i].kind = Tk::Space;
                tokens[i].text = QStringLiteral(" ");
                tokens.erase(tokens.begin() + i + 1, tokens.begin() + end);
                continue;
            }
        }
        if (!(tokens[i - 1].kind == Tk::Num && tokens[i].kind == Tk::Sym && units.contains(tokens[i].text)))
            continue;
        int k = i;
        while (k < tokens.size()) {
            if (tokens[k].kind == Tk::Sym && units.contains(tokens[k].text)) {
                ++k;
            } else if (tokens[k].kind == Tk::Op && tokens[k].text == u"^" && k + 1 < tokens.size() &&
                       tokens[k + 1].kind == Tk::Num) {
                k += 2;
            } else if (tokens[k].kind == Tk::Op && (tokens[k].text == u"/" || tokens[k].text == u"*") &&
                       k + 1 < tokens.size() && tokens[k + 1].kind == Tk::Sym && units.contains(tokens[k + 1].text)) {
                ++k;
            } else {
                break;
            }
        }
        // Not when the "unit" goes on as an operand ("2m × …" is 2 × m);
        // a composite unit is one whatever follows ("80.0 N/mm² × 0.8").
        if (k < tokens.size() && tokens[k].kind == Tk::Op && tokens[k].text != u")" && tokens[k].text != u"(" &&
            k - i == 1)
            continue;
        tokens[i].kind = Tk::Space;
        tokens[i].text = QStringLiteral(" ");
        tokens.erase(tokens.begin() + i + 1, tokens.begin() + k);
    }
    QList<Token> out;
    for (int i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.kind == Tk::Op && t.text == u"(") {
            int before = int(out.size()) - 1;
            while (before >= 0 && out[before].kind == Tk::Space)
                --before;
            const bool afterOperand = before >= 0 && (out[before].kind == Tk::Num || out[before].kind == Tk::Sym);
            int close = -1;
            bool unit = afterOperand;
            for (int k = i + 1; k < tokens.size() && unit; ++k) {
                const Token& u = tokens[k];
                if (u.kind == Tk::Op && u.text == u")") {
                    close = k;
                    break;
                }
                if (u.kind == Tk::Op && (u.text == u"(" || u.text == u"+" || u.text == u"-"))
                    unit = false;
                if (u.kind == Tk::Num && !(k > 0 && tokens[k - 1].text == u"^") && !detachedExponent(tokens, k))
                    unit = false;
                if (u.kind == Tk::Eq || u.kind == Tk::Cmp || u.kind == Tk::Func || u.kind == Tk::Pi)
                    unit = false;
            }
            if (unit && close > i) {
                Token gap;
                gap.kind = Tk::Space;
                gap.text = QStringLiteral(" ");
                out << gap;
                i = close;
                continue;
            }
        }
        out << t;
    }
    return out;
}

// Splits the tokens between two texts into statements: a new statement
// starts after a gap that follows a complete number or expression of
// numbers when a symbol or a unit comes next ("b ＝ 300　d ＝ 250",
// "＝ 67.35 kN・m"), and "=" links the elements of one statement.
QList<Chain> chainsOf(const QList<Token>& tokens, bool afterText = false, bool afterComparison = false)
{
    QList<Chain> chains;
    Chain current;
    QList<Token> element;
    int depth = 0;
    auto closeElement = [&]() {
        current.elements << element;
        element.clear();
    };
    auto closeChain = [&]() {
        closeElement();
        chains << current;
        current = Chain();
    };
    auto nextSolid = [&](int from) {
        while (from < tokens.size() && tokens[from].kind == Tk::Space)
            ++from;
        return from;
    };
    auto lastSolid = [&]() -> const Token* {
        for (int k = int(element.size()) - 1; k >= 0; --k)
            if (element[k].kind != Tk::Space)
                return &element[k];
        return nullptr;
    };
    // A number after a sign in a sum of numbers, in a chain with no result
    // yet, is the coefficient of the name at symbol ("β ＝ 0.52 ＋ 80 ε'cu ＝
    // 0.8").
    auto termCoefficient = [&](int symbol) {
        if (current.elements.isEmpty() || symbol >= tokens.size() || tokens[symbol].kind != Tk::Sym ||
            isUnitName(tokens[symbol].text))
            return false;
        QList<const Token*> solid;
        for (const Token& k : element)
            if (k.kind != Tk::Space)
                solid << &k;
        const bool noResult = std::none_of(current.elements.cbegin(), current.elements.cend(),
                                           [](const QList<Token>& e) { return Expression(e).isNumber(); });
        // (Not the power of ten of a number, "7.29 ×10 -3 (m⁴) β ＝".)
        return noResult && solid.size() >= 3 && !Expression(element).isNumber() &&
               !(solid[solid.size() - 3]->kind == Tk::Op && solid[solid.size() - 3]->text == u"^") &&
               solid.back()->kind == Tk::Num && solid[solid.size() - 2]->kind == Tk::Op &&
               (solid[solid.size() - 2]->text == u"+" || solid[solid.size() - 2]->text == u"-") &&
               std::none_of(element.cbegin(), element.cend(), [](const Token& k) { return k.kind == Tk::Sym; });
    };
    for (int i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        // A name followed by "=" after a complete element starts the next
        // statement ("… (b × j × d)　b ＝ 400", "0.50n ＝4"), unless it is the
        // unit of a number before it ("− 2.0 m ＝").
        if (t.kind == Tk::Sym && depth == 0) {
            const int after = nextSolid(i + 1);
            const Token* before = lastSolid();
            // Glued to a number ("0.5σck ＝") it is a product, unless the
            // number ends the statement before it ("b ＝400d ＝420").
            const bool glued = i > 0 && tokens[i - 1].kind == Tk::Num;
            // "4u ＋ πd ＝": π and its name are one term.
            if (i > 0 && tokens[i - 1].kind == Tk::Pi) {
                element << t;
                continue;
            }
            // A lone number before it is its coefficient ("≧ 0.7 Vcd ＝").
            // But a number printed straight after a label is the label's
            // value and the name its own field ("下0.50n ＝2").
            const bool labelValue = afterText && chains.isEmpty() && current.elements.isEmpty() && glued &&
                                    !tokens.isEmpty() && tokens.front().kind == Tk::Num;
            const bool coefficient =
                (current.elements.isEmpty() && Expression(element).isNumber() && !labelValue) || (!glued && termCoefficient(i));
            // A row of numbers before it ("1 2 3 4 f＝300kN") ends there too.
            const bool numberRow = !glued && before && before->kind == Tk::Num && !Expression(element).readable() &&
                                   std::none_of(element.cbegin(), element.cend(), [](const Token& k) {
                                       return k.kind == Tk::Op || k.kind == Tk::Sym;
                                   });
            // A sum printed as the remark of a row of quantities ("m 40.0 32.0
            // － 72.0 ΣL=236.0m", "－" for a quantity with no value) is a
            // statement of its own; the table check adds it up.
            const bool remarkSum = t.text.startsWith(QChar(0x03A3)) && current.elements.isEmpty() && i > 0 &&
                                   tokens[i - 1].kind == Tk::Space && after < tokens.size() &&
                                   tokens[after].kind == Tk::Eq;
            if (remarkSum) {
                closeChain();
                element << t;
                continue;
            }
            if (after < tokens.size() && tokens[after].kind == Tk::Eq && before &&
                !(before->kind == Tk::Num && isUnitName(t.text)) &&
                (!glued || !current.elements.isEmpty() || labelValue) &&
                !coefficient && (Expression(element).readable() || numberRow)) {
                closeChain();
                element << t;
                continue;
            }
        }
        if (t.kind == Tk::Op && t.text == u"(")
            ++depth;
        if (t.kind == Tk::Op && t.text == u")")
            depth = std::max(0, depth - 1);
        if (t.kind == Tk::Eq) {
            // "kc ＝ 5.129 → α ＝ 0.6": the arrow leads to the next statement.
            const int a = nextSolid(i + 1);
            const int b = a < tokens.size() ? nextSolid(a + 1) : a;
            // ("… → ℓd ＝ 445 mm" names the same statement's result.)
            const QString own = current.elements.isEmpty() ? Expression(element).name()
                                                            : Expression(current.elements.front()).name();
            if (t.text == QString(QChar(0x2192)) && a < tokens.size() && tokens[a].kind == Tk::Sym && b < tokens.size() &&
                tokens[b].kind == Tk::Eq && tokens[b].text != QString(QChar(0x2192)) && tokens[a].text != own) {
                closeChain();
                depth = 0;
                continue;
            }
            closeElement();
            depth = 0;
            continue;
        }
        // (Not a coefficient before its name: "≧ 0.75 pb ＝ 0.01372", "p ≦
        // 0.75 pb を満たす".)
        const bool coefficientOfNext = afterComparison && chains.isEmpty() && current.elements.isEmpty() &&
                                       Expression(element).isNumber() &&
                                       i + 1 < tokens.size() && tokens[i + 1].kind == Tk::Sym &&
                                       (nextSolid(i + 2) >= tokens.size() || tokens[nextSolid(i + 2)].kind == Tk::Eq) &&
                                       !isUnitName(tokens[i + 1].text);
        // A unit after a number that the statement goes on from ("D1 ＝ 100
        // mm ＝ 10.0 (cm)") is the number's: the value follows in the other
        // unit.
        // (Not "m" or "t", which are names as often: "j ＝ 0.871 m ＝ 23.83
        // Mmax", "u ＝ 400 mm　t ＝ 25 mm".)
        const bool unitGoingOn = [&]() {
            if (t.kind != Tk::Space || i + 1 >= tokens.size() || tokens[i + 1].kind != Tk::Sym ||
                !isUnitName(tokens[i + 1].text) || tokens[i + 1].text.size() < 2 || current.elements.isEmpty() || !lastSolid() ||
                lastSolid()->kind != Tk::Num)
                return false;
            const int eq = nextSolid(i + 2);
            const int number = eq < tokens.size() && tokens[eq].kind == Tk::Eq ? nextSolid(eq + 1) : int(tokens.size());
            if (number >= tokens.size() || tokens[number].kind != Tk::Num)
                return false;
            // The value in the other unit ends the statement, its unit
            // printed after it (a unit in parentheses is taken off before).
            const int unit = nextSolid(number + 1);
            return unit >= tokens.size() || (tokens[unit].kind == Tk::Sym && isUnitName(tokens[unit].text) &&
                                             nextSolid(unit + 1) >= tokens.size());
        }();
        if (unitGoingOn) {
            ++i; // the unit, no factor of the value
            continue;
        }
        if (t.kind == Tk::Space && depth == 0 && i + 1 < tokens.size() &&
            (tokens[i + 1].kind == Tk::Sym || unitInParentheses(tokens, i + 1) ||
             // a number that opens a label ("92.98 kg/m　1基当りの重量")
             (nextSolid(i + 1) < tokens.size() && tokens[nextSolid(i + 1)].kind == Tk::Num &&
              (nextSolid(i + 1) + 1 == tokens.size() || tokens[nextSolid(i + 1) + 1].kind == Tk::Text))) &&
            completeNumeric(element) && !coefficientOfNext && !termCoefficient(i + 1)) {
            closeChain();
            // A unit in parentheses after a number belongs to no statement.
            if (unitInParentheses(tokens, i + 1)) {
                ++i;
                while (i < tokens.size() && !(tokens[i].kind == Tk::Op && tokens[i].text == u")"))
                    ++i;
            }
            continue;
        }
        element << t;
    }
    closeChain();
    return chains;
}

// ---- the check --------------------------------------------------------------

struct Known {
    double value = 0;
    double ulp = 0;
    int line = 0;
    // The heading of the section it was printed under (spaces dropped).
    QString section;
    // Where it was printed: the output, its page, and the line its section
    // starts at.
    int output = -1;
    int page = 0;
    int sectionStart = -1;
    int chapterStart = -1;
};

// Every value the outputs of one report print for a symbol ("X ＝ 12.3"),
// from every page and both back-ends, with where it was printed: a line is
// judged with the values nearest it, and a value printed on another page or
// only in the other output serves where its own page prints none.
using SymbolPool = QHash<QString, QList<Known>>;

// A fraction printed over three lines, its bar on the middle one:
//     9.75×2.50                 Po ＝ 10.0
//   Td ＝ ＝ 12.19 (tf/本)        ＝ 8.67 (tf)
//       2                     1.20×cos(50.00)＋sin(50.00)×0.5
// becomes one line "Td ＝ (9.75×2.50) ／ (2) ＝ 12.19 (tf/本)".
QList<PrintedLine> withFractionsJoined(const QList<PrintedLine>& in)
{
    static const QRegularExpression bar(
        QStringLiteral("^\\s*([A-Za-z\\x{0370}-\\x{03FF}\\x{2113}][A-Za-z0-9'\\x{2032}]*)?\\s*[=＝]\\s*([=＝])?\\s*(-?[0-9][0-9,]*(?:\\.[0-9]+)?\\s*(?:[(（][^()（）0-9]*[)）])?)\\s*$"));
    static const QRegularExpression numeric(QStringLiteral("^[\\s0-9.,()（）×・*/／+＋\\-−－^²³πcossintaln√{}｛｝]+$"));
    static const QRegularExpression numeratorWithName(
        QStringLiteral("^\\s*([A-Za-z\\x{0370}-\\x{03FF}\\x{2113}][A-Za-z0-9'\\x{2032}]*)\\s*[=＝]\\s*([^=＝]+)$"));
    QList<PrintedLine> out;
    for (int i = 0; i < in.size(); ++i) {
        if (i + 2 < in.size()) {
            const QRegularExpressionMatch b = bar.match(in[i + 1].text);
            const QString num = in[i].text.trimmed();
            const QString den = in[i + 2].text.trimmed();
            if (b.hasMatch() && !den.isEmpty() && numeric.match(den).hasMatch() && !num.isEmpty()) {
                const QString name = b.captured(1);
                const bool doubled = !b.captured(2).isEmpty();
                const QRegularExpressionMatch n = numeratorWithName.match(num);
                QString line;
                if (doubled && !name.isEmpty() && numeric.match(num).hasMatch())
                    line = name + QStringLiteral(" ＝ (") + num + QStringLiteral(") ／ (") + den + QStringLiteral(") ＝ ") +
                           b.captured(3);
                else if (!doubled && name.isEmpty() && n.hasMatch() && numeric.match(n.captured(2)).hasMatch())
                    line = n.captured(1) + QStringLiteral(" ＝ (") + n.captured(2).trimmed() + QStringLiteral(") ／ (") + den +
                           QStringLiteral(") ＝ ") + b.captured(3);
                if (!line.isEmpty()) {
                    out << PrintedLine{in[i + 1].where, line, in[i + 1].page};
                    i += 2;
                    continue;
                }
            }
        }
        out << in[i];
    }
    return out;
}

class Checker {
public:
    Checker(const SymbolPool* pool, SymbolPool* collect) : pool_(pool), collect_(collect) {}
    // The units and worked-out values of the whole report: filled while
    // collecting, read while checking.
    void useBook(units::ReportBook* book, int output)
    {
        book_ = book;
        output_ = output;
    }

    FormulaCheck run(const QList<PrintedLine>& printed)
    {
        const QList<PrintedLine> lines = withFractionsJoined(printed);
        FormulaCheck out;
        for (int n = 0; n < lines.size(); ++n) {
            line_ = n;
            where_ = lines[n].where;
            page_ = pageOf(lines[n]);
            borrowed_.clear();
            QString text = lines[n].text;
            // A legend of the formula's symbols with no value of its own
            // ("U：テンドンの周長　τb：…") may stand between a formula and its
            // numbers: they are read together, past it.
            if (n + 2 < lines.size() && bareLegend(lines[n + 1].text)) {
                QString joined = substitutedOnNext(text, lines[n + 2].text);
                if (joined.isEmpty())
                    joined = continued(text, lines[n + 2].text);
                if (!joined.isEmpty()) {
                    text = joined;
                    n += 2;
                }
            }
            if (n + 1 < lines.size()) {
                const QString joined = substitutedOnNext(text, lines[n + 1].text);
                if (!joined.isEmpty()) {
                    text = joined;
                    ++n;
                }
            }
            // A formula going on over lines that open with "＋" or "－" and
            // hold no "=" of their own is one formula.
            while (n + 1 < lines.size() && goesOnWithATerm(text, lines[n + 1].text)) {
                text += QLatin1Char(' ') + lines[n + 1].text;
                ++n;
            }
            // "(Mr) ＝ …" with its value on the next line, "(Mr)max ＝ 324".
            if (n + 1 < lines.size()) {
                const QString joined = resultOfTheMaximum(text, lines[n + 1].text);
                if (!joined.isEmpty()) {
                    text = joined;
                    ++n;
                }
            }
            // A result printed on the lines after its formula is read with
            // it: a line that opens with "＝", with an operator and goes on
            // to a result, or that is only a result with its unit.
            while (n + 1 < lines.size()) {
                const QString joined = continued(text, lines[n + 1].text);
                if (joined.isEmpty())
                    break;
                text = joined;
                ++n;
            }
            text_ = text.simplified();
            if (condition_ && !collect_ && line_ > condition_->line && !text_.isEmpty()) {
                conditionFollowed(text_.contains(QStringLiteral("行わない")));
                condition_.reset();
            }
            checks_ = 0;
            unreadStatement_ = false;
            // A heading starts a section: symbols are often reused in the
            // next one with other meanings.
            static const QRegularExpression heading(
                QStringLiteral("^\\s*([(（][0-9０-９]+[)）]|[0-9０-９]+[．.][0-9０-９．.]*\\s*[^0-9０-９\\s=＝])"));
            // "１． ７ 　アンカープレートの照査": a heading numbered with spaces.
            static const QRegularExpression spacedHeading(
                QStringLiteral("^\\s*[0-9０-９]+(?:\\s*．\\s*[0-9０-９]+)+\\s+[^\\x{0000}-\\x{007F}０-９\\s＝]"));
            const QRegularExpressionMatch h = heading.match(text_);
            if (h.hasMatch() || spacedHeading.match(text_).hasMatch()) {
                sectionStart_ = line_;
                // A numbered heading ("１．６ 断面の照査") starts a chapter that
                // holds the "(1)", "(2)" sections after it.
                if (!h.hasMatch() || !h.captured(1).trimmed().startsWith(u'(') && !h.captured(1).trimmed().startsWith(u'（'))
                    chapterStart_ = line_;
                section_ = normalized(text_).remove(u' ');
            }
            if (book_ && collect_)
                book_->readLine(output_, where_, text_, page_);
            scale_.clear();
            const QList<Token> tokens = tokenize(readAs(text));
            const bool statement = printsStatement(tokens);
            definitionsOnly_ = true;
            operatorElements_.clear();
            reasons_.clear();
            bareResolved_ = false;
            bareJudged_ = false;
            bareReason_.clear();
            checkLine(tokens);
            if (!collect_) {
                barAreas(normalized(text_));
                anglesInRows(normalized(text_));
            }
            adopt(text_);
            legend(text_);
            boreOfRow(normalized(text_));
            raisedByRate(normalized(text_));
            unitsOf(text_);
            extremes(normalized(text_));
            costRows(normalized(text_));
            const int beforeWords = checks_;
            if (!collect_)
                choicesInWords();
            previousText_ = text_;
            // A sentence that states a choice or a rounding is a line judged.
            const bool statedInWords = checks_ > beforeWords;
            if (!statement && !statedInWords && !collect_)
                countBareFormula(tokens, out);
            if ((!statement && !statedInWords) || collect_)
                continue;
            if (checks_ > 0 && !unreadStatement_) {
                ++out.checked;
                if (!borrowed_.isEmpty()) {
                    ++out.borrowed;
                    ++out.borrowedReasons[borrowed_];
                }
            } else if (definitionsOnly_ && !unreadStatement_) {
                ++out.definitions;
                explainOperators(out);
            } else {
                ++out.unread;
                out.unreadLines << (where_.isEmpty() ? QString() : where_ + QStringLiteral(": ")) + text_;
            }
        }
        if (condition_ && !collect_)
            conditionFollowed(false);
        for (const Pending& p : pending_)
            findings_ << (p.where.isEmpty() ? QString() : p.where + QStringLiteral(": ")) +
                             QStringLiteral("\"%1\": no value of %2 is printed after it").arg(p.text, p.name);
        out.findings = findings_;
        out.comparisonReasons = comparisonReasons_;
        for (int n : comparisonReasons_)
            out.comparisonsNotJudged += n;
        return out;
    }

private:
    // The page a line was printed on: its own number, else "page N" of
    // where it stands.
    static int pageOf(const PrintedLine& l)
    {
        if (l.page > 0)
            return l.page;
        static const QRegularExpression page(QStringLiteral("^page ([0-9]+)"));
        const QRegularExpressionMatch m = page.match(l.where);
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    }

    // A line that prints "=" or a comparison, and a number.
    static bool printsStatement(const QList<Token>& tokens)
    {
        bool relation = false;
        bool number = false;
        for (const Token& t : tokens) {
            relation = relation || (t.kind == Tk::Eq && t.text != QString(QChar(0x2192))) || t.kind == Tk::Cmp;
            number = number || t.kind == Tk::Num;
        }
        return relation && number;
    }

    // "U：テンドンの周長　τb：テンドンとグラウトの許容付着応力度": names and
    // what they stand for, no value.
    static bool bareLegend(const QString& line)
    {
        static const QRegularExpression legendLine(
            QStringLiteral("^\\s*[A-Za-z\\x{0370}-\\x{03FF}\\x{2113}][A-Za-z0-9'\\x{2032}]*\\s*[：:][^0-9０-９=＝]*$"));
        return legendLine.match(line).hasMatch();
    }

    // "　− (1＋ν0.30) × Ps5.072 × b30²／4 × ln(a50／r39)" after a formula
    // with "=" and an operator: a term of that formula (or its divisor,
    // "　　／｛4 × r39² × …｝").
    static bool goesOnWithATerm(const QString& line, const QString& next)
    {
        const QString a = normalized(line).trimmed();
        const QString b = normalized(next).trimmed();
        static const QRegularExpression term(QStringLiteral("^[-+/*]\\s*[0-9(A-Za-z\\x{0370}-\\x{03FF}\\x{03C0}\\x{221A}]"));
        static const QRegularExpression verdictEnd(QStringLiteral("(OK|NG|OUT)$"));
        if (!term.match(b).hasMatch() || b.contains(u'=') || b.contains(QChar(0x2266)) || b.contains(QChar(0x2267)) ||
            b.contains(u'<') || b.contains(u'>'))
            return false;
        const qsizetype eq = a.lastIndexOf(u'=');
        static const QRegularExpression op(QStringLiteral("[-+*/^]"));
        return eq >= 0 && op.match(a.mid(eq + 1)).hasMatch() && !verdictEnd.match(a).hasMatch();
    }

    // "(Mr) ＝ <formula>" and "(Mr)max ＝ 324 N･mm / mm" on the next line: the
    // formula's value where it is largest.
    static QString resultOfTheMaximum(const QString& line, const QString& next)
    {
        static const QRegularExpression formula(QStringLiteral("^\\s*(\\([^()=]+\\))\\s*=\\s*[^=]+$"));
        static const QRegularExpression value(QStringLiteral("^\\s*(\\([^()=]+\\))max\\s*=\\s*(-?[0-9][0-9,]*(?:\\.[0-9]+)?)(.*)$"));
        const QRegularExpressionMatch f = formula.match(normalized(line));
        const QRegularExpressionMatch v = value.match(normalized(next));
        if (!f.hasMatch() || !v.hasMatch() || f.captured(1).remove(u' ') != v.captured(1).remove(u' '))
            return {};
        return line + QStringLiteral(" ＝ ") + v.captured(2) + v.captured(3);
    }

    // The line as the check reads it:
    // - "k ＝ 684.40 [= 253.95・Ln(qu)+508.38]": the formula the value comes
    //   from, "k ＝ 253.95・Ln(qu)+508.38 ＝ 684.40";
    // - "（10・τ、τ は N/mm²） qu ＝ 2.0": the formula of the name after it,
    //   its symbol in the unit the remark names;
    // - a formula printed with every symbol's value beside it ("(3＋ν0.30) ×
    //   Ps5.072 × (r39² − a50²)"): those values.
    QString readAs(const QString& line)
    {
        QString s = normalized(line);
        // "＝ 5389 (mm) → 0.01 m 単位で 5.39 (m)": the unit it is rounded to
        // is no value of the formula.
        static const QRegularExpression roundedTo(
            QStringLiteral("\\x{2192}\\s*[0-9]+(?:\\.[0-9]+)?\\s*(?:mm|cm|m)?\\s*単位で(?:切り上げ|切り捨て|四捨五入)?\\s*"));
        s.replace(roundedTo, QStringLiteral("\u2192 "));
        static const QRegularExpression bracketed(
            QStringLiteral("=\\s*(-?[0-9][0-9,]*(?:\\.[0-9]+)?)\\s*\\[\\s*=\\s*([^\\]=]+)\\]"));
        s.replace(bracketed, QStringLiteral("= \\2 = \\1"));
        static const QRegularExpression remark(QStringLiteral(
            "\\(\\s*([^()=、,，]*[-+*/][^()=、,，]*)\\s*[、,，]\\s*([A-Za-z\\x{0370}-\\x{03FF}][A-Za-z0-9']*)\\s*は\\s*([^()]+?)\\s*\\)"
            "\\s*([A-Za-z\\x{0370}-\\x{03FF}][A-Za-z0-9']*)\\s*=\\s*(-?[0-9][0-9,]*(?:\\.[0-9]+)?)"));
        const QRegularExpressionMatch r = remark.match(s);
        if (r.hasMatch()) {
            const QString symbol = symbolName(r.captured(2));
            const QString unit = r.captured(3).remove(u' ');
            if (unit.startsWith(QStringLiteral("N/mm")) && kgfPerCm2_.contains(symbol))
                scale_.insert(symbol, 0.0980665);
            s.replace(r.capturedStart(), r.capturedLength(),
                      QStringLiteral("、 %1 = %2 = %3").arg(r.captured(4), r.captured(1), r.captured(5)));
        }
        // "V＝π×φ^2/4×ΣL×(1＋K) m3 0.27": a row of a quantity sheet printing
        // the formula, the unit and the quantity it gives.
        static const QRegularExpression quantity(QStringLiteral(
            "=\\s*(\\S*[-+*/^]\\S*)\\s+(m3|m2|m)\\s+(-?[0-9][0-9,]*(?:\\.[0-9]+)?)(?=\\s|$)"));
        s.replace(quantity, QStringLiteral("= \\1 = \\3 "));
        // "L2sが 3000 (mm) であるから L2n ≦ L2s": the sentence states the
        // name's value.
        static const QRegularExpression statedBy(QStringLiteral(
            "([A-Za-z\\x{0370}-\\x{03FF}\\x{2113}][A-Za-z0-9'\\x{2032}]*)\\s*が\\s*(-?[0-9][0-9,]*(?:\\.[0-9]+)?)"));
        s.replace(statedBy, QStringLiteral("、 \\1 = \\2 "));
        return withValuesBeside(s);
    }

    // "(3+ν0.30)*Ps5.072*(r39^2-a50^2)": each symbol printed with its value
    // after it. Read as the values where at least three symbols are so
    // printed and none without its value.
    static QString withValuesBeside(const QString& s)
    {
        static const QRegularExpression named(QStringLiteral(
            "(?<![A-Za-z\\x{0370}-\\x{03FF}])(?!ln\\(|cos|sin|tan|sqrt)([A-Za-z\\x{0370}-\\x{03FF}]{1,2})\\s*([0-9]+(?:\\.[0-9]+)?)"));
        const qsizetype eq = s.indexOf(u'=');
        if (eq < 0)
            return s;
        QString rhs = s.mid(eq + 1);
        const qsizetype nextEq = rhs.indexOf(u'=');
        QString formula = nextEq < 0 ? rhs : rhs.left(nextEq);
        // (Names with a subscript, "ℓ1 × b1 ＋ ℓ2 × b2", print no decimals.)
        int annotated = 0;
        int decimals = 0;
        for (QRegularExpressionMatchIterator it = named.globalMatch(formula); it.hasNext();) {
            ++annotated;
            decimals += it.next().captured(2).contains(u'.') ? 1 : 0;
        }
        if (annotated < 3 || decimals < 2)
            return s;
        QString values = formula;
        values.replace(named, QStringLiteral("(\\2)"));
        QString probe = values;
        probe.remove(QRegularExpression(QStringLiteral("ln|cos|sin|tan|sqrt")));
        static const QRegularExpression bareName(QStringLiteral("[A-Za-z\\x{0370}-\\x{03FF}]"));
        if (bareName.match(probe).hasMatch())
            return s;
        return s.left(eq + 1) + values + (nextEq < 0 ? QString() : rhs.mid(nextEq));
    }

    // The stresses printed in kgf/cm², for a remark that states them in N/mm².
    void unitsOf(const QString& text)
    {
        static const QRegularExpression stress(QStringLiteral(
            "([A-Za-z\\x{0370}-\\x{03FF}][A-Za-z0-9']*)\\s*=\\s*-?[0-9][0-9,]*(?:\\.[0-9]+)?\\s*\\(\\s*(kgf/cm|N/mm)"));
        for (QRegularExpressionMatchIterator it = stress.globalMatch(normalized(text)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString symbol = symbolName(m.captured(1));
            if (m.captured(2) == u"kgf/cm")
                kgfPerCm2_.insert(symbol);
            else
                kgfPerCm2_.remove(symbol);
        }
    }

    // "ℓa1 ＝ 1000・Td・Fs ／（π・dA・τw）" with "ℓa1 ＝ 1000 × 119.54 × 2.5 ／（π
    // × 90 × 1.28 ）" on the next line: one statement, the numbers standing
    // in the formula's place. Empty when the next line is no such thing.
    static QString substitutedOnNext(const QString& line, const QString& next)
    {
        static const QRegularExpression formula(QStringLiteral(
            "([A-Za-z\\x{0370}-\\x{03FF}\\x{2113}][A-Za-z0-9'\\x{2032}]*)\\s*[=＝]\\s*([^=＝]+)$"));
        static const QRegularExpression numbers(QStringLiteral(
            "^\\s*([A-Za-z\\x{0370}-\\x{03FF}\\x{2113}][A-Za-z0-9'\\x{2032}]*)\\s*[=＝]\\s*([^=＝]+)(.*)$"));
        const QRegularExpressionMatch f = formula.match(line);
        const QRegularExpressionMatch v = numbers.match(next);
        if (!f.hasMatch() || !v.hasMatch() || symbolName(normalized(f.captured(1))) != symbolName(normalized(v.captured(1))))
            return {};
        auto solid = [](const QString& t) {
            QList<Token> out;
            for (const Token& k : withoutUnits(tokenize(t)))
                if (k.kind != Tk::Space)
                    out << k;
            return out;
        };
        const Expression symbolic(solid(f.captured(2)));
        const Expression numeric(solid(v.captured(2)));
        if (!symbolic.hasKind(Tk::Sym) || !symbolic.hasOperator() || !symbolic.readable() || numeric.hasKind(Tk::Sym) ||
            !numeric.hasOperator() || !numeric.readable())
            return {};
        // A fraction printed over three lines was read with parentheses of
        // its own: it stands on its own line.
        if (numeric.numberText().contains(u'(') && !symbolic.numberText().contains(u'('))
            return {};
        return line + QStringLiteral(" ＝ ") + v.captured(2) + v.captured(3);
    }

    // The line with the next one joined when the next one goes on with its
    // statement; empty when it does not.
    static QString continued(const QString& line, const QString& next)
    {
        const QString a = normalized(line).trimmed();
        const QString b = normalized(next).trimmed();
        if (a.isEmpty() || b.isEmpty())
            return {};
        static const QRegularExpression verdictEnd(QStringLiteral("(OK|NG|OUT)$"));
        if (verdictEnd.match(a).hasMatch())
            return {};
        // What the line before ends in: an open formula has an operator
        // after its last "=" (or holds no "=" but an operator between numbers).
        const qsizetype lastEq = std::max(a.lastIndexOf(u'='), a.lastIndexOf(QChar(0x2192)));
        const QString tail = a.mid(lastEq + 1);
        static const QRegularExpression operatorBetween(QStringLiteral("[0-9A-Za-z)\\x{03C0}]\\s*[-+*/^]\\s*[0-9A-Za-z(\\x{03C0}\\x{221A}]"));
        const bool open = operatorBetween.match(tail).hasMatch() && lastEq >= 0;
        static const QRegularExpression opensWithEq(QStringLiteral("^[=\\x{2192}]"));
        static const QRegularExpression opensWithOperator(QStringLiteral("^[-+*/]\\s*[0-9(]"));
        // "826 (mm) = 0.83 (m)": a result and its unit, in one or two units.
        static const QRegularExpression onlyResult(QStringLiteral(
            "^-?[0-9][0-9,]*(\\.[0-9]+)?\\s*(\\([^()0-9]*\\))?\\s*(=\\s*-?[0-9][0-9,]*(\\.[0-9]+)?\\s*(\\([^()0-9]*\\))?\\s*)?$"));
        if (opensWithEq.match(b).hasMatch())
            return lastEq >= 0 || operatorBetween.match(a).hasMatch() ? line + QLatin1Char(' ') + next : QString();
        // A formula broken after an operator or an opening bracket goes on
        // with the next line ("… ×（0.5 × 1.2 ＋" / "1000 × … )} ＝ 0.37").
        static const QRegularExpression endsOpen(QStringLiteral("[-+*/(]\\s*$"));
        static const QRegularExpression opensWithOperand(QStringLiteral("^[0-9(\\x{03C0}\\x{221A}A-Za-z]"));
        if (lastEq >= 0 && endsOpen.match(a).hasMatch() && opensWithOperand.match(b).hasMatch())
            return line + QLatin1Char(' ') + next;
        if (!open)
            return {};
        // "× (1 − …)" goes on with a product; "− 2000 = …" with its result.
        if (opensWithOperator.match(b).hasMatch() && (b.contains(u'=') || b.startsWith(u'*') || b.startsWith(u'/')))
            return line + QLatin1Char(' ') + next;
        if (onlyResult.match(b).hasMatch())
            return line + QStringLiteral(" ＝ ") + next;
        return {};
    }

    // "La ＝ 5.39 m となるが、0.5 m 単位で切り上げ 5.5 m とする。": the value
    // the sentence settles on is the symbol's from here on.
    void adopt(const QString& text)
    {
        static const QRegularExpression computed(QStringLiteral("([A-Za-z\\x{2113}][A-Za-z0-9'\\x{2032}]*)\\s*[=＝]\\s*[0-9.]+[^=＝]*となるが"));
        static const QRegularExpression settled(QStringLiteral("([0-9]+(?:\\.[0-9]+)?)\\s*[(（]?(m|mm|cm|kN|tf)?[)）]?\\s*とする"));
        const QRegularExpressionMatch c = computed.match(text);
        if (c.hasMatch()) {
            adopting_ = symbolName(normalized(c.captured(1)));
            adoptingLine_ = line_;
        }
        // "La ＝ LM1 ＋ hr ＝ 0.600 ＋ 1.0 ＝ 1.600 (m)" and then "0.5 m 単位で
        // 切り上げ 2.0 m とする。": the rounding up settles that formula's value.
        static const QRegularExpression formula(QStringLiteral(
            "^\\s*([A-Za-z\\x{2113}][A-Za-z0-9'\\x{2032}]*)\\s*[=＝][^=＝]+[=＝].*[=＝]\\s*[0-9.]+\\s*(?:[(（]?m[)）]?)?\\s*$"));
        const QRegularExpressionMatch f = formula.match(text);
        if (f.hasMatch()) {
            formulaResult_ = symbolName(normalized(f.captured(1)));
            formulaLine_ = line_;
        }
        if (adopting_.isEmpty() && !formulaResult_.isEmpty() && line_ - formulaLine_ <= 2 && text.contains(QStringLiteral("切り上げ"))) {
            adopting_ = formulaResult_;
            adoptingLine_ = line_;
        }
        // "仮想梁幅　b ＝ 5.700 m" and then "しかしながら、仮想梁幅は形状寸法に
        // 制限を受けるため 1.500 (m)とする。": the sentence names the value by
        // its label.
        static const QRegularExpression labelled(QStringLiteral(
            "^\\s*([^\\x{0000}-\\x{007F}\\s=＝]{2,})\\s+([A-Za-z\\x{0370}-\\x{03FF}\\x{2113}][A-Za-z0-9'\\x{2032}]*)\\s*[=＝]\\s*[0-9.]+\\s*\\S*\\s*$"));
        const QRegularExpressionMatch l = labelled.match(text);
        if (l.hasMatch()) {
            labelText_ = l.captured(1);
            labelSymbol_ = symbolName(normalized(l.captured(2)));
            labelLine_ = line_;
        }
        if (adopting_.isEmpty() && !labelText_.isEmpty() && line_ - labelLine_ <= 2 && line_ > labelLine_ &&
            text.contains(labelText_ + QStringLiteral("は"))) {
            adopting_ = labelSymbol_;
            adoptingLine_ = line_;
        }
        const QRegularExpressionMatch a = settled.match(text);
        if (a.hasMatch() && !adopting_.isEmpty() && line_ - adoptingLine_ <= 2) {
            const QString digits = a.captured(1);
            note(adopting_, Known{digits.toDouble(), ulpOf(digits), line_});
            if (book_ && collect_ && !a.captured(2).isEmpty())
                book_->settledValue(output_, where_, text_, adopting_, digits, a.captured(2));
            adopting_.clear();
        }
    }

    // "c ＝ min(c，a／2) ＝ 58", "Sxmax ＝ max(Sx1, Sx2) ＝ 71.42", "ℓa ＝ max（
    // ℓa1 ＝ 0.83 ， ℓa2 ＝ 0.64 ）＝ 0.83", "max（ ℓsa , ℓsa' , ℓa ）＝ max（
    // 2.55 , 3.18 , 4.50 ）＝ 4.50": the smallest or largest of the arguments
    // (numbers, names with their values printed nearest before, expressions
    // of them, or names stated with their value), and the name's value. The
    // name inside its own call ("min(c, …)") is its value printed before.
    void extremes(const QString& text)
    {
        static const QRegularExpression call(QStringLiteral(
            "(?:([A-Za-z\\x{0370}-\\x{03FF}\\x{2113}][A-Za-z0-9'\\x{2032}]*)\\s*=\\s*)?(min|max)\\s*\\(([^()]*)\\)"));
        static const QRegularExpression result(QStringLiteral(
            "^\\s*=\\s*(?:(?:min|max)\\s*\\([^()]*\\)\\s*=\\s*)*(-?[0-9][0-9,]*(?:\\.[0-9]+)?)"));
        static const QRegularExpression stated(QStringLiteral(
            "^([A-Za-z\\x{0370}-\\x{03FF}\\x{2113}][A-Za-z0-9'\\x{2032}]*)\\s*=\\s*(-?[0-9][0-9,]*(?:\\.[0-9]+)?)$"));
        extremeUnread_.clear();
        QRegularExpressionMatchIterator it = call.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const QRegularExpressionMatch r = result.match(text.mid(m.capturedEnd()));
            if (!r.hasMatch())
                continue;
            QString digits = r.captured(1);
            digits.remove(u',');
            const Expression printed(tokenize(digits));
            const QString self = m.captured(1).isEmpty() ? QString() : symbolName(normalized(m.captured(1)));
            const std::optional<Known> before = self.isEmpty() || !known_.contains(self)
                                                    ? std::nullopt
                                                    : std::optional<Known>(known_.value(self));
            if (!self.isEmpty())
                note(self, Known{printed.number(), ulpOf(digits), line_});
            if (collect_)
                continue;
            const Lookup values = [&](const QString& n) -> std::optional<Interval> {
                std::optional<Known> k;
                if (n == self)
                    k = before;
                else if (known_.contains(n))
                    k = known_.value(n);
                else if (const QList<Known> all = candidates(n); all.size() == 1)
                    k = all.front();
                if (!k)
                    return std::nullopt;
                const double h = operandUlp(*k) / 2;
                return Interval{k->value - h, k->value + h, true};
            };
            std::optional<Interval> v;
            bool read = true;
            for (QString arg : m.captured(3).split(QRegularExpression(QStringLiteral("[,、]")))) {
                arg = arg.trimmed();
                const QRegularExpressionMatch s = stated.match(arg);
                QList<Token> tokens;
                for (const Token& t : tokenize(s.hasMatch() ? s.captured(2) : arg))
                    if (t.kind != Tk::Space)
                        tokens << t;
                Expression e(tokens);
                const Interval a = e.evaluate(values);
                if (tokens.isEmpty() || !a.ok) {
                    read = false;
                    break;
                }
                if (!v)
                    v = a;
                else if (m.captured(2) == u"min")
                    v = Interval{std::min(v->lo, a.lo), std::min(v->hi, a.hi), true};
                else
                    v = Interval{std::max(v->lo, a.lo), std::max(v->hi, a.hi), true};
            }
            if (!read || !v) {
                extremeUnread_ << m.captured(3);
                continue;
            }
            ++checks_;
            if (!withinRounding(*v, printed.number(), printed.resultUlp()))
                finding(QStringLiteral("%1(%2) is %3, printed %4").arg(m.captured(2), m.captured(3), middle(*v), r.captured(1)));
        }
    }

    // "削孔 二重管 , φ135 , 粘性土・砂質土 m 4.0": the bore of a quantity
    // sheet's drilling row, in mm; the sheet works its volumes in metres.
    void boreOfRow(const QString& text)
    {
        static const QRegularExpression bore(QStringLiteral("[,、]\\s*φ\\s*([0-9]+(?:\\.[0-9]+)?)\\s*[,、]"));
        const QRegularExpressionMatch m = bore.match(text);
        if (m.hasMatch())
            note(QStringLiteral("φ"), Known{m.captured(1).toDouble() / 1000, ulpOf(m.captured(1)) / 1000, line_});
    }

    // "τa ＝ 9.6 kgf/cm 2 [増加率：1.2] を乗じた値": a value printed with the rate
    // it was raised by; "τR ＝ 1.20 τ ＝ 9.60 (kgf/cm²) （割増し後）": the rate
    // and the raised value a formula uses, which are those the conditions print.
    void raisedByRate(const QString& text)
    {
        static const QRegularExpression stated(QStringLiteral(
            "([A-Za-z\\x{0370}-\\x{03FF}][A-Za-z0-9']*)\\s*=\\s*([0-9]+(?:\\.[0-9]+)?)[^=\\[]*\\[増加率[：:]\\s*([0-9]+(?:\\.[0-9]+)?)\\]\\s*を乗じた値"));
        static const QRegularExpression used(QStringLiteral(
            "([A-Za-z\\x{0370}-\\x{03FF}][A-Za-z0-9']*)R\\s*=\\s*([0-9]+(?:\\.[0-9]+)?)\\s+([A-Za-z\\x{0370}-\\x{03FF}][A-Za-z0-9']*)\\s*=\\s*([0-9]+(?:\\.[0-9]+)?)[^=]*割増し後"));
        const QRegularExpressionMatch a = stated.match(text);
        if (a.hasMatch())
            raised_.insert(a.captured(1), {a.captured(2), a.captured(3)});
        const QRegularExpressionMatch u = used.match(text);
        if (!u.hasMatch() || collect_ || u.captured(1) != u.captured(3))
            return;
        // The conditions name the value τ, or τa where it is the allowable one.
        const QString name = raised_.contains(u.captured(3)) ? u.captured(3) : u.captured(3) + u'a';
        if (!raised_.contains(name))
            return;
        const QPair<QString, QString> printed = raised_.value(name);
        auto same = [](const QString& x, const QString& y) {
            return std::abs(x.toDouble() - y.toDouble()) <= (ulpOf(x) + ulpOf(y)) / 2 + 1e-9;
        };
        ++checks_;
        if (!same(u.captured(2), printed.second) || !same(u.captured(4), printed.first))
            finding(QStringLiteral("the rate %1 and the raised %2 ＝ %3 are not the %4 ＝ %5 raised by %6 the conditions print")
                        .arg(u.captured(2), u.captured(3), u.captured(4), name, printed.first, printed.second));
    }

    // The class of a length a cost row is priced for ("10m＜削孔長≦20m",
    // "テンドン長＜6m", "自由長≦10m"), in its remark.
    struct LengthClass {
        QString length;
        std::optional<double> above; // "10m＜"
        std::optional<double> upTo;  // "≦20m"
        std::optional<double> below; // "＜6m"
    };
    static std::optional<LengthClass> lengthClass(const QString& text)
    {
        static const QRegularExpression range(QStringLiteral(
            "(?:([0-9]+(?:\\.[0-9]+)?)m\\s*<\\s*)?([^\\s|<\\x{2266}0-9]*長)\\s*(?:(<|\\x{2266})\\s*([0-9]+(?:\\.[0-9]+)?)m)?\\s*(?:\\||$)"));
        for (QRegularExpressionMatchIterator it = range.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(1).isEmpty() && m.captured(4).isEmpty())
                continue;
            LengthClass c;
            c.length = m.captured(2);
            if (!m.captured(1).isEmpty())
                c.above = m.captured(1).toDouble();
            if (m.captured(3) == u"<")
                c.below = m.captured(4).toDouble();
            else if (!m.captured(4).isEmpty())
                c.upTo = m.captured(4).toDouble();
            return c;
        }
        return std::nullopt;
    }

    // The rows of a cost table: its drilling rows add up the metres drilled,
    // and a row priced by the class of the drilling length ("アンカー加工・組立、
    // 挿入工 1300kN未満 本 13.320 … 10m＜削孔長≦20m") is judged against the
    // metres drilled per anchor of its count. The class of a length the table
    // does not print is counted by that reason.
    void costRows(const QString& text)
    {
        if (text.contains(QStringLiteral("名称")) && text.contains(QStringLiteral("数量"))) {
            drilled_ = 0;
            return;
        }
        const QStringList cells = text.split(QRegularExpression(QStringLiteral("[\\s|]+")), Qt::SkipEmptyParts);
        // The quantity after the unit: "m 113.220", "本 13.320".
        auto quantityAfter = [&](const QString& unit) -> std::optional<double> {
            for (int i = 0; i + 1 < cells.size(); ++i) {
                if (cells[i] != unit)
                    continue;
                bool ok = false;
                const double v = QString(cells[i + 1]).remove(u',').toDouble(&ok);
                if (ok && cells[i + 1].contains(u'.'))
                    return v;
            }
            return std::nullopt;
        };
        if (text.trimmed().startsWith(QStringLiteral("削孔工"))) {
            if (const std::optional<double> m = quantityAfter(QStringLiteral("m")))
                drilled_ += *m;
            return;
        }
        const std::optional<LengthClass> c = lengthClass(text);
        if (!c || collect_)
            return;
        const std::optional<double> count = quantityAfter(QStringLiteral("本"));
        if (c->length != QStringLiteral("削孔長") || drilled_ <= 0 || !count || *count <= 0) {
            notJudged(QStringLiteral("the class of a length its table does not print"));
            return;
        }
        ++checks_;
        // The metres and the count are printed to 0.001.
        const double perAnchor = drilled_ / *count;
        const double slack = 0.001 * (1 + perAnchor) / *count;
        const bool holds = (!c->above || perAnchor > *c->above - slack) && (!c->upTo || perAnchor <= *c->upTo + slack) &&
                           (!c->below || perAnchor < *c->below + slack);
        if (!holds)
            finding(QStringLiteral("the drilling length per anchor is %1 m (%2 m ／ %3), outside the row's class")
                        .arg(perAnchor, 0, 'f', 2)
                        .arg(drilled_)
                        .arg(*count));
    }

    // A legend line "L2：標準の長さ 3000 (mm)" or "qu：定着地盤の一軸圧縮強度
    // 5.000 MN/m²" gives the symbol its value.
    void legend(const QString& text)
    {
        static const QRegularExpression line(QStringLiteral(
            "^\\s*([A-Za-z\\x{0370}-\\x{03FF}\\x{2113}][A-Za-z0-9'\\x{2032}]*)\\s*[：:]\\s*[^0-9=＝：:]+?\\s*"
            "(-?[0-9][0-9,]*(?:\\.[0-9]+)?)\\s*[(（]?[A-Za-z/²³・･°]*[)）]?\\s*$"));
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch())
            return;
        QString digits = m.captured(2);
        digits.remove(u',');
        note(symbolName(normalized(m.captured(1))), Known{digits.toDouble(), ulpOf(digits), line_});
    }

    void notJudged(const QString& why)
    {
        if (!collect_)
            ++comparisonReasons_[why];
    }

    void finding(const QString& what)
    {
        if (collect_)
            return;
        const QString f = (where_.isEmpty() ? QString() : where_ + QStringLiteral(": ")) + QStringLiteral("\"%1\": %2").arg(text_, what);
        if (!findings_.contains(f))
            findings_ << f;
    }

    // The line after the condition of a check makes the check, or says it
    // does not.
    void conditionFollowed(bool notMade)
    {
        const Condition& c = *condition_;
        if (c.holds != notMade)
            return;
        const QString f = (c.where.isEmpty() ? QString() : c.where + QStringLiteral(": ")) +
                          QStringLiteral("\"%1\": %2 %3").arg(c.text, c.judged,
                                                             c.holds ? QStringLiteral("holds but the check is not made")
                                                                     : QStringLiteral("does not hold but the check is made"));
        if (!findings_.contains(f))
            findings_ << f;
    }

    // A name and a key that spells its script ℓ as "l" (the pages print
    // "lab" in a sentence and "ℓab" in a formula).
    static QString plainName(const QString& name)
    {
        return name.startsWith(QChar(0x2113)) ? QStringLiteral("l") + name.mid(1) : name;
    }

    void note(const QString& name, Known k)
    {
        // A conclusion waiting for the value printed after it.
        for (int i = 0; !collect_ && i < pending_.size(); ++i) {
            const Pending& p = pending_[i];
            if (plainName(p.name) != plainName(name))
                continue;
            const bool lessSign = p.cmp == QString(QChar(0x2266)) || p.cmp == u"<";
            const double slack = (k.ulp + p.limit.ulp) / 2 + 1e-9 * std::max(std::abs(k.value), std::abs(p.limit.value));
            const bool holds = lessSign ? k.value <= p.limit.value + slack : k.value >= p.limit.value - slack;
            if (!holds) {
                const QString f = (p.where.isEmpty() ? QString() : p.where + QStringLiteral(": ")) +
                                  QStringLiteral("\"%1\": %2 ＝ %3 printed after it (%4): %3 %5 %6 does not hold")
                                      .arg(p.text, name)
                                      .arg(k.value)
                                      .arg(where_)
                                      .arg(p.cmp)
                                      .arg(p.limit.value);
                if (!findings_.contains(f))
                    findings_ << f;
            }
            pending_.removeAt(i--);
        }
        if (k.section.isEmpty())
            k.section = section_;
        k.output = output_;
        k.page = page_;
        k.sectionStart = sectionStart_;
        k.chapterStart = chapterStart_;
        known_.insert(name, k);
        if (collect_ && book_)
            book_->printedValue(name, k.value);
        if (collect_) {
            QList<Known>& all = (*collect_)[name];
            if (std::none_of(all.cbegin(), all.cend(), [&](const Known& o) {
                    return o.value == k.value && o.ulp == k.ulp && o.output == k.output && o.line == k.line;
                }))
                all << k;
        }
    }

    // The value printed last for the symbol in this output.
    std::optional<Interval> lookup(const QString& name) const
    {
        const auto it = known_.constFind(name);
        if (it == known_.cend())
            return std::nullopt;
        const double h = it->ulp / 2;
        return Interval{it->value - h, it->value + h, true};
    }

    // The values a line is judged with for the symbol, nearest first: those
    // printed on its line, else in its section, else in the chapter of its
    // section, else on its page (before the line the nearest first, then
    // after it). Only where its page
    // prints none are the values printed elsewhere taken: this output's last
    // one before the line first, then its others, then the other outputs'
    // (noted for the count of lines so judged).
    QList<Known> candidates(const QString& name) const
    {
        QList<Known> out;
        auto add = [&out](const Known& k) {
            if (std::none_of(out.cbegin(), out.cend(), [&](const Known& o) { return o.value == k.value; }))
                out << k;
        };
        const auto it = known_.constFind(name);
        if (!pool_) {
            if (it != known_.cend())
                out << *it;
        } else {
            const QList<Known> all = pool_->value(name);
            QList<Known> near;
            for (const Known& k : all)
                if (k.output == output_ && (k.page == page_ || (sectionStart_ >= 0 && k.sectionStart == sectionStart_) ||
                                            (chapterStart_ >= 0 && k.chapterStart == chapterStart_)))
                    near << k;
            // Before the line, the nearest first; then after it, the nearest first.
            std::stable_sort(near.begin(), near.end(), [&](const Known& a, const Known& b) {
                const bool ba = a.line <= line_;
                const bool bb = b.line <= line_;
                if (ba != bb)
                    return ba;
                return std::abs(a.line - line_) < std::abs(b.line - line_);
            });
            for (const Known& k : near)
                if (k.line == line_)
                    add(k);
            if (out.isEmpty())
                for (const Known& k : near)
                    if (sectionStart_ >= 0 && k.sectionStart == sectionStart_)
                        add(k);
            if (out.isEmpty())
                for (const Known& k : near)
                    if (k.chapterStart == chapterStart_ && chapterStart_ >= 0)
                        add(k);
            if (out.isEmpty())
                for (const Known& k : near)
                    if (k.page == page_)
                        add(k);
            if (out.isEmpty()) {
                if (it != known_.cend())
                    add(*it);
                for (const Known& k : all)
                    if (k.output == output_)
                        add(k);
                const bool own = !out.isEmpty();
                for (const Known& k : all)
                    add(k);
                if (!out.isEmpty())
                    borrowed_ = own ? QStringLiteral("a value printed on another page")
                                    : QStringLiteral("a value printed only by another output");
            }
        }
        // The line states the symbol in another unit than it was printed
        // in ("（10・τ、τ は N/mm²）" after "τ ＝ 2.00 (kgf/cm²)").
        const double f = scale_.value(name, 1.0);
        if (f != 1.0)
            for (Known& k : out) {
                k.value *= f;
                k.ulp *= f;
            }
        return out;
    }

    void checkLine(const QList<Token>& tokens)
    {
        // Pieces between texts; comparisons link consecutive pieces' chains.
        struct Side {
            QList<Chain> chains;
            QList<Chain> all; // with the expressions standing alone ("2・bes")
            QString cmpAfter; // the comparison that follows this side
        };
        QList<Side> sides;
        QList<QString> verdicts;
        QList<Token> run;
        bool afterText = false;
        bool afterComparison = false;
        auto flush = [&](const QString& cmp) {
            Side s;
            s.all = chainsOf(run, afterText, afterComparison);
            for (const Chain& c : s.all)
                for (const QList<Token>& el : c.elements)
                    if (printsOperator(Expression(el)))
                        operatorElements_ << el;
            // A unit standing alone ("(mm)", "kN・m") is no statement.
            // nor a unit after a statement ("28 mm").
            for (const Chain& c : chainsOf(run, afterText, afterComparison)) {
                if (c.elements.size() == 1) {
                    const Expression e(c.elements.front());
                    if ((!e.isNumber() && !e.isName()) || (e.isName() && !s.chains.isEmpty()))
                        continue;
                }
                s.chains << c;
            }
            s.cmpAfter = cmp;
            sides << s;
            run.clear();
        };
        for (const Token& t : withoutUnits(tokens)) {
            switch (t.kind) {
            case Tk::Cmp:
                flush(t.text);
                afterText = false;
                afterComparison = true;
                continue;
            case Tk::Text:
            case Tk::Therefore:
                flush({});
                afterText = t.kind == Tk::Text;
                afterComparison = false;
                continue;
            case Tk::Verdict:
                flush({});
                afterText = false;
                afterComparison = false;
                verdicts << t.text;
                break;
            default:
                run << t;
            }
        }
        flush({});

        // "A ＝ L1 × b1 ＋ L2 × b2（b1 ＝ 0.400 m）＝ 1.12": the result after a
        // remark belongs to the formula before it.
        for (int i = 1; i < sides.size(); ++i) {
            if (sides[i].chains.isEmpty())
                continue;
            const Chain& c = sides[i].chains.front();
            if (c.elements.size() < 2 || !Expression(c.elements.front()).empty() ||
                !Expression(c.elements.back()).isNumber())
                continue;
            for (int k = i - 1; k >= std::max(0, i - 4); --k) {
                if (sides[k].chains.isEmpty() || !sides[k].cmpAfter.isEmpty())
                    continue;
                Chain& f = sides[k].chains.back();
                const bool result = std::any_of(f.elements.cbegin(), f.elements.cend(),
                                                [](const QList<Token>& t) { return Expression(t).isNumber(); });
                if (f.elements.size() >= 2 && printsOperator(Expression(f.elements.back())) && !result) {
                    f.elements << c.elements.mid(1);
                    sides[i].chains.removeFirst();
                    break;
                }
            }
        }

        // Values printed anywhere on the line serve its formulas: a row may
        // print the formula first and its operands after it.
        for (const Side& s : sides)
            for (const Chain& c : s.chains)
                define(c);
        if (collect_)
            return;
        for (const Side& s : sides)
            for (const Chain& c : s.chains)
                checkChain(c);
        bool compared = false;
        rules_ = false;
        // A name compared with numbers in two places apart ("α ＝ 1.0（kc ≦
        // 1.0），0.9（kc ≦ 1.5）"): the cases of a rule, of which one holds.
        caseNames_.clear();
        {
            QHash<QString, int> seen;
            for (int i = 0; i + 1 < sides.size(); ++i) {
                if (sides[i].cmpAfter.isEmpty() || sides[i].chains.isEmpty() || sides[i + 1].chains.isEmpty())
                    continue;
                const Chain& l = sides[i].chains.back();
                const Chain& r = sides[i + 1].chains.front();
                const bool ln = l.elements.size() == 1 && Expression(l.elements.front()).isName();
                const bool rn = r.elements.size() == 1 && Expression(r.elements.front()).isName();
                const bool lnum = l.elements.size() == 1 && Expression(l.elements.front()).isNumber();
                const bool rnum = r.elements.size() == 1 && Expression(r.elements.front()).isNumber();
                // (A range "18 < λ ≦ 92" shares its name between two signs.)
                const bool chained = i > 0 && !sides[i - 1].cmpAfter.isEmpty();
                if (ln && rnum && !chained)
                    ++seen[Expression(l.elements.front()).name()];
                if (rn && lnum && !(i + 2 < sides.size() && !sides[i + 1].cmpAfter.isEmpty()))
                    ++seen[Expression(r.elements.front()).name()];
            }
            for (auto it = seen.cbegin(); it != seen.cend(); ++it)
                if (it.value() >= 2)
                    caseNames_ << it.key();
        }
        // "制限値 ≦0.01372 ≦751.15": limits of a table's columns side by side.
        int limitValue = -1;
        for (int i = 0; i + 1 < sides.size(); ++i) {
            if (sides[i].cmpAfter.isEmpty())
                continue;
            if (i == limitValue && verdicts.isEmpty() && sides[i + 1].chains.size() == 1 &&
                sides[i + 1].chains.front().elements.size() == 1 &&
                Expression(sides[i + 1].chains.front().elements.front()).isNumber()) {
                rules_ = true;
                if (!lengthClass(normalized(text_)))
                    notJudged(QStringLiteral("a limit printed after its label"));
                limitValue = i + 1;
                continue;
            }
            if (sides[i].chains.isEmpty() || sides[i + 1].chains.isEmpty()) {
                // A limit printed after its label ("制限値 ≦0.01372") states
                // a rule; the table above it is judged against it.
                if (sides[i].chains.isEmpty() && !sides[i + 1].chains.isEmpty() && verdicts.isEmpty() &&
                    sides[i + 1].chains.front().elements.size() == 1 &&
                    Expression(sides[i + 1].chains.front().elements.front()).isNumber()) {
                    rules_ = true;
                    if (!lengthClass(normalized(text_)))
                        notJudged(QStringLiteral("a limit printed after its label"));
                    limitValue = i + 1;
                    continue;
                }
                // A name against an expression of names ("lr ＜ 2・bes より"):
                // judged with the values the report prints for them.
                const QList<Chain>& left = sides[i].chains.isEmpty() ? sides[i].all : sides[i].chains;
                const QList<Chain>& right = sides[i + 1].chains.isEmpty() ? sides[i + 1].all : sides[i + 1].chains;
                if (!left.isEmpty() && !right.isEmpty()) {
                    compared = checkComparison(left.back(), sides[i].cmpAfter, right.front(), verdicts) || compared;
                    continue;
                }
                rules_ = true;
                notJudged(QStringLiteral("a sign with nothing on one side"));
                continue;
            }
            compared = checkComparison(sides[i].chains.back(), sides[i].cmpAfter, sides[i + 1].chains.front(), verdicts) || compared;
        }
        // A comparison the line prints with numbers is read, or the line is not.
        if (!compared && !rules_)
            for (const Side& s : sides)
                if (!s.cmpAfter.isEmpty())
                    definitionsOnly_ = false;
    }

    // "X ＝ 12.3", "X ＝ Y ＝ 12.3" and a label's "＝ 12.3" define; a chain
    // with an expression in it is a statement to check.
    void define(const Chain& c)
    {
        if (c.elements.size() < 2)
            return;
        // Plain values, or a formula of symbols printed with no result
        // ("A ＝ π・(D² － ds²)／4": its numbers follow on lines of their own).
        bool plain = true;
        bool result = false;
        for (int i = 0; i < c.elements.size(); ++i) {
            const Expression e(c.elements[i]);
            result = result || e.isNumber();
            if (!(e.empty() || e.isName() || e.isNumber()))
                plain = false;
        }
        // A formula printed with part of it elided ("＋ …)") states its
        // result; so do a label's dimensions ("寸法(縦×横×厚さ) = 1.85 ×
        // 1.85 × 0.18 m").
        const bool elided = std::any_of(c.elements.cbegin(), c.elements.cend(),
                                        [](const QList<Token>& t) { return Expression(t).hasKind(Tk::Unknown); });
        const Expression last(c.elements.back());
        const bool dimensions = text_.contains(QStringLiteral("寸法")) && c.elements.size() == 2 &&
                                Expression(c.elements.front()).empty() &&
                                std::all_of(last.tokens().cbegin(), last.tokens().cend(), [](const Token& t) {
                                    return t.kind == Tk::Num || (t.kind == Tk::Op && t.text == u"*");
                                });
        if (!plain && !(elided && result) && !dimensions &&
            (result || !std::any_of(c.elements.cbegin(), c.elements.cend(),
                                    [](const QList<Token>& t) { return Expression(t).hasKind(Tk::Sym); })))
            definitionsOnly_ = false;
        const Expression first(c.elements.front());
        if (collect_ && book_ && !plain && result && !elided)
            book_->workedOut(first.isName() ? first.name() : QString(), last.isNumber() ? last.numberText() : QString());
        if (!first.isName())
            return;
        for (int i = int(c.elements.size()) - 1; i > 0; --i) {
            const Expression e(c.elements[i]);
            if (e.isNumber()) {
                // A value printed in two units ("＝ 3171 (mm) ＝ 3.18 (m)"):
                // both are the name's.
                const Expression before(c.elements[i - 1]);
                if (i > 1 && before.isNumber())
                    note(first.name(), Known{before.number(), before.numberUlp(), line_});
                note(first.name(), Known{e.number(), e.numberUlp(), line_});
                return;
            }
        }
    }

    // The value a chain ends in: its last number, else its name's value.
    std::optional<Known> valueOf(const Chain& c, bool fromLeft, bool anywhere) const
    {
        for (int i = int(c.elements.size()) - 1; i >= 0; --i) {
            Expression e(c.elements[i]);
            if (e.isNumber())
                return Known{e.number(), e.numberUlp(), line_};
        }
        // A name's value counts when the line itself prints it, or, for a
        // check with its verdict, wherever the report prints it; a rule
        // ("0.9（kc ≦ 1.5）") compares no printed values.
        Expression edge(fromLeft ? c.elements.back() : c.elements.front());
        if (edge.isName()) {
            const auto it = known_.constFind(edge.name());
            if (it != known_.cend() && it->line == line_)
                return *it;
            if (anywhere) {
                const std::optional<Known> v = nearestValue(edge.name());
                if (v)
                    return v;
            }
        }
        // "2・bes": an expression of names, with their values.
        if (anywhere && edge.hasKind(Tk::Sym) && edge.hasOperator() && !edge.hasKind(Tk::Unknown) && edge.readable()) {
            // Each operand rounded only where the report worked it out, as in
            // a formula.
            const Lookup values = [&](const QString& n) -> std::optional<Interval> {
                const std::optional<Known> v = nearestValue(n);
                if (!v)
                    return std::nullopt;
                const double h = operandUlp(*v) / 2;
                return Interval{v->value - h, v->value + h, true};
            };
            const Interval v = edge.evaluate(values);
            if (v.ok)
                return Known{(v.lo + v.hi) / 2, v.hi - v.lo, line_};
        }
        return std::nullopt;
    }

    // The one value a comparison takes for a name it prints without one:
    // the nearest printed before it in this output, where it is the
    // nearest the check judges with (see candidates), else the only value
    // there is.
    std::optional<Known> nearestValue(const QString& name) const
    {
        const QList<Known> all = candidates(name);
        if (all.isEmpty())
            return std::nullopt;
        if ((all.front().output == output_ && all.front().line <= line_) || all.size() == 1)
            return all.front();
        return std::nullopt;
    }

    static QString nameOf(const Chain& c)
    {
        return c.elements.isEmpty() ? QString() : Expression(c.elements.front()).name();
    }

    // Checks a printed comparison; false when its values cannot be read.
    bool checkComparison(const Chain& left, const QString& cmp, const Chain& right, const QList<QString>& verdicts)
    {
        const bool verdict = !verdicts.isEmpty();
        std::optional<Known> a = valueOf(left, true, verdict);
        std::optional<Known> b = valueOf(right, false, verdict);
        const bool leftName = left.elements.size() == 1 && Expression(left.elements.back()).isName();
        const bool rightName = right.elements.size() == 1 && Expression(right.elements.front()).isName();
        // The cases a rule lists compare no printed value.
        if (!verdict && ((leftName && caseNames_.contains(Expression(left.elements.back()).name())) ||
                         (rightName && caseNames_.contains(Expression(right.elements.front()).name())))) {
            rules_ = true;
            notJudged(QStringLiteral("a case among the cases of a rule"));
            return false;
        }
        // Names compared with names are judged with the values the report
        // prints for them ("σ ≦ σa", "lr ＜ 2・bes より"), with or without a
        // verdict. (A name against a number printed with no verdict states
        // a limit: "1.0 m ≦ lab ≦ 2.0 m であり".)
        auto printsNumber = [](const Chain& c) {
            return std::any_of(c.elements.cbegin(), c.elements.cend(),
                               [](const QList<Token>& t) { return Expression(t).hasKind(Tk::Num); });
        };
        // A comparison a sentence draws its conclusion from ("18 < λ ≦ 92 より
        // σca ＝ …") holds for the values printed before it.
        static const QRegularExpression hence(QStringLiteral("(より|から|ので|ため)"));
        const bool asserted = hence.match(text_).hasMatch();
        // The condition of a check ("曲げ破壊に対する照査は、p ≦ 0.75 pb を満たす
        // ときに行う。"): judged with the values printed, the line after it
        // must make the check where it holds and say it is not made where it
        // does not.
        if (!verdict && text_.contains(QStringLiteral("を満たすときに行う"))) {
            const std::optional<Known> x = a ? a : valueOf(left, true, true);
            const std::optional<Known> y = b ? b : valueOf(right, false, true);
            if (x && y) {
                const bool lessSign = cmp == QString(QChar(0x2266)) || cmp == u"<";
                const double slack = (x->ulp + y->ulp) / 2 + 1e-9 * std::max(std::abs(x->value), std::abs(y->value));
                const bool holds = lessSign ? x->value <= y->value + slack : x->value >= y->value - slack;
                ++checks_;
                condition_ = Condition{holds, line_, where_, text_,
                                       QStringLiteral("%1 %2 %3").arg(x->value).arg(cmp).arg(y->value)};
                return true;
            }
        }
        // "したがって、lab ≦ 2.0 m となるように、KTB12.7-6を使用する。": a
        // conclusion about what is chosen, whose value the report prints after
        // it: judged against the next value printed for the name.
        if (!verdict && text_.contains(QStringLiteral("となるように")) && leftName && b &&
            !printsNumber(left)) {
            pending_ << Pending{Expression(left.elements.back()).name(), cmp, *b, where_, text_};
            ++checks_;
            return true;
        }
        if ((!a || !b) && ((!printsNumber(left) && !printsNumber(right)) || asserted)) {
            if (!a)
                a = valueOf(left, true, true);
            if (!b)
                b = valueOf(right, false, true);
        }
        if (!a || !b) {
            // A stated limit ("1.0 m ≦ lab ≦ 2.0 m") compares a name with a
            // number and judges nothing: it defines a rule.
            auto numberIn = [](const Chain& c) {
                return std::any_of(c.elements.cbegin(), c.elements.cend(),
                                   [](const QList<Token>& t) { return Expression(t).hasKind(Tk::Num); });
            };
            // A condition between symbols ("lr ＜ 2・bes より") compares no
            // printed values either.
            if (!verdict && ((leftName || rightName) || (!numberIn(left) && !numberIn(right)))) {
                rules_ = true;
                notJudged(numberIn(left) || numberIn(right)
                              ? QStringLiteral("a limit stated for a name")
                              : QStringLiteral("names with no value printed in the report, or several"));
            }
            return false;
        }
        ++checks_;
        const bool lessSign = cmp == QString(QChar(0x2266)) || cmp == u"<";
        const bool strict = cmp == u"<" || cmp == u">";
        // Printed values are rounded: equal as printed holds either way.
        const double slack = (a->ulp + b->ulp) / 2 + 1e-9 * std::max(std::abs(a->value), std::abs(b->value));
        const bool holds = lessSign ? a->value <= b->value + slack : a->value >= b->value - slack;
        if (!holds) {
            finding(QStringLiteral("%1 %2 %3 does not hold").arg(a->value).arg(cmp).arg(b->value));
            return true;
        }
        const bool saysOk = verdicts.contains(QStringLiteral("OK"));
        const bool saysNg = verdicts.contains(QStringLiteral("NG")) || verdicts.contains(QStringLiteral("OUT"));
        // Which way passes: under an allowable value (σsa, τa, qa), over a
        // required one (t′ beside t).
        const QString ln = nameOf(left);
        QString rn = nameOf(right);
        if (rn.isEmpty() && right.elements.size() == 1)
            rn = Expression(right.elements.front()).name();
        static const QRegularExpression allowable(QStringLiteral("^[στqQfTPRNHSVpwW][A-Za-z0-9']*a\\d*'?$"));
        const bool isAllowable = !rn.isEmpty() && allowable.match(rn).hasMatch();
        const bool isRequired = !rn.isEmpty() && ((!ln.isEmpty() && rn == ln + u'\'') || rn.endsWith(QStringLiteral("req")) ||
                                                  rn.endsWith(QStringLiteral("min")));
        if (isAllowable || isRequired) {
            const bool passes = isAllowable ? a->value <= b->value : a->value >= b->value;
            if (passes && saysNg && !saysOk)
                finding(QStringLiteral("%1 %2 %3 passes but the line says NG").arg(a->value).arg(cmp).arg(b->value));
            else if (!passes && saysOk && !saysNg)
                finding(QStringLiteral("%1 %2 %3 fails but the line says OK").arg(a->value).arg(cmp).arg(b->value));
            else if (!passes && !saysNg)
                finding(QStringLiteral("%1 %2 %3 fails and the line prints no NG").arg(a->value).arg(cmp).arg(b->value));
            return true;
        }
        // Whatever the names: a check printed as satisfied ("≦", "≧") and
        // holding is no NG; a failing check prints its strict sign.
        if (!strict && saysNg && !saysOk)
            finding(QStringLiteral("%1 %2 %3 holds but the line says %4").arg(a->value).arg(cmp).arg(b->value).arg(verdicts.back()));
        return true;
    }

    static bool withinRounding(Interval v, double printed, double ulp)
    {
        // The printed result is the value rounded to its last digit: to
        // the nearest, or up or down where the report rounds to the safe
        // side (a stress up, a capacity down), never a whole digit off.
        const double slack = std::max(ulp, 0.0) * (1 - 1e-6) + std::abs(printed) * 1e-12 + 1e-12;
        return v.hi > printed - slack && v.lo < printed + slack;
    }

    void checkChain(const Chain& c)
    {
        QList<Expression> el;
        for (const QList<Token>& t : c.elements)
            el << Expression(t);
        if (el.size() < 2)
            return;
        const int checksBefore = checks_;
        const Lookup none = [](const QString&) { return std::optional<Interval>(); };
        int lastNumber = -1;
        for (int i = int(el.size()) - 1; i >= 0; --i)
            if (el[i].isNumber()) {
                lastNumber = i;
                break;
            }

        for (int i = 0; i < el.size(); ++i) {
            Expression& e = el[i];
            const bool numeric = !e.hasKind(Tk::Sym) && !e.hasKind(Tk::Unknown) && e.hasKind(Tk::Num);
            // A substitution that does not read ("＝ ×60"): numbers with an
            // operator missing its operand.
            if (i > 0 && numeric && !e.readable()) {
                ++checks_;
                finding(QStringLiteral("\"%1\" does not read as an expression").arg(joined(e.tokens())));
                continue;
            }
            if (e.hasKind(Tk::Unknown) && lastNumber > i && e.hasOperator()) {
                judgeElided(e, el[0].isName() && i > 0 ? el[0].name() : QString(), el[lastNumber]);
                continue;
            }
            if (!e.readable() || e.hasKind(Tk::Unknown))
                continue;
            // The numbers stand in the symbols' order and count.
            if (i + 1 < el.size() && e.hasKind(Tk::Sym) && e.hasOperator()) {
                Expression& next = el[i + 1];
                if (!next.hasKind(Tk::Sym) && next.hasOperator() && next.readable() && !next.isNumber()) {
                    ++checks_;
                    checkSubstitution(e, next);
                }
            }
            // A numeric expression gives the number printed after it.
            if (numeric && e.hasOperator() && !e.isNumber()) {
                int j = i + 1;
                while (j < el.size() && !el[j].isNumber())
                    ++j;
                if (j < el.size()) {
                    Expression operands = exactUnlessWorkedOut(e);
                    const Interval v = operands.evaluate(none);
                    if (v.ok) {
                        ++checks_;
                        if (!withinRounding(v, el[j].number(), el[j].resultUlp()))
                            finding(QStringLiteral("%1 gives %2, printed %3")
                                        .arg(joined(e.tokens()))
                                        .arg(middle(v))
                                        .arg(el[j].numberText()));
                    }
                }
            }
            // A formula of symbols gives its result from the values printed
            // before it (a power of ten between the units where the line
            // prints them).
            // (A statement that opens with a bare product, "0.5σck ＝ 12.00",
            // is not read so: a coefficient glued to a name is too often two
            // fields printed side by side.)
            const bool explicitOperator = std::any_of(e.tokens().cbegin(), e.tokens().cend(), [](const Token& t) {
                return (t.kind == Tk::Op && !t.implicit && t.text != u"(" && t.text != u")") || t.kind == Tk::Func;
            });
            if (e.hasKind(Tk::Sym) && e.hasOperator() && i + 1 < el.size() && lastNumber > i) {
                bool substituted = false;
                for (int j = i + 1; j < lastNumber; ++j)
                    substituted = substituted || (el[j].hasOperator() && !el[j].hasKind(Tk::Sym));
                // A bare product is read only where it holds ("0.5σck ＝ 12.00"):
                // it may be two fields side by side, which find nothing.
                if (!substituted)
                    checkResolved(e, el[0].isName() && i > 0 ? el[0].name() : QString(), el[lastNumber],
                                  i == 0 && !explicitOperator);
            }
        }
        // A formula printed with its result and no check of it is a
        // statement the check could not read, whatever else the line holds
        // (an elided formula only states its value).
        const bool stated = std::any_of(el.cbegin(), el.cend(), [](const Expression& e) { return e.hasKind(Tk::Unknown); });
        const bool formula = std::any_of(el.cbegin(), el.cbegin() + std::max(lastNumber, 0),
                                         [](const Expression& e) { return e.hasOperator() && !e.isNumber(); });
        if (lastNumber > 0 && formula && !stated && checks_ == checksBefore)
            unreadStatement_ = true;
        if (lastNumber < 0 && el[0].isName())
            for (int i = 1; i < el.size(); ++i)
                if (el[i].hasKind(Tk::Sym) && el[i].hasOperator())
                    resolveByName(el[i], el[0].name());
        // What the chain defines serves the lines after it.
        if (el[0].isName() && lastNumber > 0)
            note(el[0].name(), Known{el[lastNumber].number(), el[lastNumber].numberUlp(), line_});
    }

    // An element that prints arithmetic: an operator of its own (not a
    // juxtaposition: "m3 10.74" is a unit and its values) between operands,
    // and not a number with its power of ten.
    static bool printsOperator(const Expression& e)
    {
        if (e.isNumber())
            return false;
        const QList<Token>& t = e.tokens();
        const bool operand = std::any_of(t.cbegin(), t.cend(), [](const Token& k) {
            return k.kind == Tk::Num || k.kind == Tk::Sym || k.kind == Tk::Pi;
        });
        const bool op = std::any_of(t.cbegin(), t.cend(), [](const Token& k) {
            return (k.kind == Tk::Op && !k.implicit && k.text != u"(" && k.text != u")") || k.kind == Tk::Func ||
                   k.kind == Tk::Pi;
        });
        return operand && op;
    }

    // Choices and roundings a sentence states, worked out from the values it
    // names:
    // - "asbar ＝ 131.365 → 131.37 (mm²)（切り上げ）": the value rounded up
    //   (down: 切り捨て, to the nearest: 四捨五入) to the last digit printed;
    // - "La = 5.39 m となるが、0.5 m 単位で切り上げ 5.5 m とする。" (the value
    //   may end the line before): rounded to the unit the sentence names;
    // - "∴ σba ＝ 12.00 (N/mm²)（小さい方）" under "σba ＝ … ＝ 22.26 ＞ 0.5σck ＝
    //   12.00": the smaller (larger) of the two values compared;
    // - "張出し長 ℓ1b＝0.60m ℓ1a＝0.40m（長い方のB側で照査）": the side named is
    //   the longer;
    // - under a heading "設計断面力（縦梁・横梁の大きい方）": each value the
    //   larger of the values the two sections before print for its name.
    void choicesInWords()
    {
        const QString t = text_.normalized(QString::NormalizationForm_KC).remove(u',');
        static const QString num = QStringLiteral("(-?[0-9]+(?:\\.[0-9]+)?)");
        auto decimals = [](const QString& n) { return n.contains(u'.') ? int(n.size() - n.indexOf(u'.') - 1) : 0; };
        auto rounded = [](double v, double unit, const QString& how) {
            const double q = v / unit;
            const double r = how == QStringLiteral("切り上げ")   ? std::ceil(q - 1e-9)
                             : how == QStringLiteral("切り捨て") ? std::floor(q + 1e-9)
                                                                 : std::round(q);
            return r * unit;
        };
        static const QRegularExpression marked(num + QStringLiteral("\\s*\\x{2192}\\s*") + num +
                                               QStringLiteral("[^\\x{2192}]*\\((切り上げ|切り捨て|四捨五入)\\)"));
        const QRegularExpressionMatch m = marked.match(t);
        if (m.hasMatch()) {
            // The value rounded is itself printed rounded: any value its digits
            // stand for may give the result ("128.960" may be 128.9604, rounded
            // up to 128.97).
            const double unit = std::pow(10.0, -decimals(m.captured(2)));
            const double half = 0.5 * std::pow(10.0, -decimals(m.captured(1)));
            const double value = m.captured(1).toDouble();
            const double lo = rounded(value - half + 1e-12, unit, m.captured(3));
            const double hi = rounded(value + half - 1e-12, unit, m.captured(3));
            const double want = rounded(value, unit, m.captured(3));
            const double printed = m.captured(2).toDouble();
            ++checks_;
            if (printed < lo - unit * 1e-6 || printed > hi + unit * 1e-6)
                finding(QStringLiteral("%1 %2 to %3 gives %4, printed %5")
                            .arg(m.captured(1), m.captured(3))
                            .arg(unit)
                            .arg(want)
                            .arg(m.captured(2)));
        }
        static const QRegularExpression unitWord(
            QStringLiteral("=\\s*") + num + QStringLiteral("\\s*\\(?\\s*(mm|cm|m)?\\s*\\)?\\s*となるが[、,]?\\s*") + num +
            QStringLiteral("\\s*\\(?\\s*(mm|cm|m)?\\s*\\)?\\s*単位で(切り上げ|切り捨て|四捨五入)\\s*") + num);
        QRegularExpressionMatch u = unitWord.match(t);
        if (!u.hasMatch() && previousText_.contains(QStringLiteral("となるが")))
            u = unitWord.match(previousText_.normalized(QString::NormalizationForm_KC).remove(u',') + t);
        if (u.hasMatch() && u.captured(2) == u.captured(4)) {
            const double want = rounded(u.captured(1).toDouble(), u.captured(3).toDouble(), u.captured(5));
            ++checks_;
            if (std::abs(want - u.captured(6).toDouble()) > 1e-9 * std::max(1.0, std::abs(want)))
                finding(QStringLiteral("%1 %2 to %3 %4 gives %5, printed %6")
                            .arg(u.captured(1), u.captured(5), u.captured(3), u.captured(4))
                            .arg(want)
                            .arg(u.captured(6)));
        }
        static const QRegularExpression chosen(QStringLiteral("=\\s*") + num + QStringLiteral("[^=]*\\((小さい方|大きい方)\\)"));
        const QRegularExpressionMatch c = chosen.match(t);
        if (c.hasMatch()) {
            const QString before = previousText_.normalized(QString::NormalizationForm_KC).remove(u',');
            static const QRegularExpression sign(QStringLiteral("[<>\\x{2266}\\x{2267}]"));
            const qsizetype at = before.indexOf(sign);
            static const QRegularExpression number(QStringLiteral("(?<![A-Za-z0-9.])-?[0-9]+(?:\\.[0-9]+)?"));
            auto last = [&](const QString& part) {
                QString n;
                for (QRegularExpressionMatchIterator it = number.globalMatch(part); it.hasNext();)
                    n = it.next().captured(0);
                return n;
            };
            // The value after the sign: the result of its side ("0.5σck = 12.00
            // (N/mm²)"), not the digits of its unit.
            static const QRegularExpression result(QStringLiteral("=\\s*(-?[0-9]+(?:\\.[0-9]+)?)"));
            QString b;
            for (QRegularExpressionMatchIterator it = result.globalMatch(before.mid(at + 1)); at > 0 && it.hasNext();)
                b = it.next().captured(1);
            const QString a = at > 0 ? last(before.left(at)) : QString();
            if (!a.isEmpty() && !b.isEmpty()) {
                const bool smaller = c.captured(2) == QStringLiteral("小さい方");
                const double want = smaller ? std::min(a.toDouble(), b.toDouble()) : std::max(a.toDouble(), b.toDouble());
                const double slack = 0.5 * std::pow(10.0, -decimals(c.captured(1))) + 1e-9;
                ++checks_;
                if (std::abs(want - c.captured(1).toDouble()) > slack)
                    finding(QStringLiteral("the %1 of %2 and %3 is %4, printed %5")
                                .arg(smaller ? QStringLiteral("smaller") : QStringLiteral("larger"), a, b)
                                .arg(want)
                                .arg(c.captured(1)));
            }
        }
        static const QRegularExpression side(QStringLiteral("(?:l|ℓ)(\\d)\\s*([ab])\\s*=\\s*") + num +
                                             QStringLiteral("\\s*m\\s*(?:l|ℓ)\\d\\s*([ab])\\s*=\\s*") + num +
                                             QStringLiteral("\\s*m\\s*\\(長い方の\\s*([AB])\\s*側"));
        const QRegularExpressionMatch sd = side.match(t);
        if (sd.hasMatch()) {
            const bool firstNamed = sd.captured(2).toUpper() == sd.captured(6);
            const double named = (firstNamed ? sd.captured(3) : sd.captured(5)).toDouble();
            const double other = (firstNamed ? sd.captured(5) : sd.captured(3)).toDouble();
            ++checks_;
            if (named < other - 1e-9)
                finding(QStringLiteral("the %1 side is %2 m, shorter than the other side's %3 m")
                            .arg(sd.captured(6))
                            .arg(named)
                            .arg(other));
        }
        // The larger of the two sections before, for each name defined.
        if (pool_ && section_.contains(QStringLiteral("大きい方")) && line_ > sectionStart_ && sectionStart_ >= 0) {
            static const QRegularExpression defined(QStringLiteral("(?<![A-Za-z0-9])([A-Z][A-Za-z]*max)\\s*=\\s*") + num);
            for (QRegularExpressionMatchIterator it = defined.globalMatch(t); it.hasNext();) {
                const QRegularExpressionMatch d = it.next();
                QMap<int, Known> lastOfSection; // by the line its section starts at
                for (const Known& k : pool_->value(d.captured(1)))
                    if (k.output == output_ && k.line < sectionStart_ && k.sectionStart >= 0 &&
                        (!lastOfSection.contains(k.sectionStart) || lastOfSection[k.sectionStart].line < k.line))
                        lastOfSection.insert(k.sectionStart, k);
                if (lastOfSection.size() < 2)
                    continue;
                const QList<Known> two = lastOfSection.values().mid(lastOfSection.size() - 2);
                const double want = std::max(two[0].value, two[1].value);
                const double slack = (two[0].ulp + two[1].ulp) / 2 + 0.5 * std::pow(10.0, -decimals(d.captured(2))) + 1e-9;
                ++checks_;
                if (std::abs(want - d.captured(2).toDouble()) > slack)
                    finding(QStringLiteral("%1 is the larger of %2 and %3, printed %4")
                                .arg(d.captured(1))
                                .arg(two[0].value)
                                .arg(two[1].value)
                                .arg(d.captured(2)));
            }
        }
    }

    // A line that states a formula of symbols and prints no number ("w ＝
    // Td ／ (lh ＋ lw)", "Vcd ＝ βd × βp × fvcd × b × d ／ γb"): worked out
    // with the values its section prints (see resolveByName), or counted
    // with the reason why not; one with neither is a finding.
    void countBareFormula(const QList<Token>& tokens, FormulaCheck& out)
    {
        const bool relation = std::any_of(tokens.cbegin(), tokens.cend(), [](const Token& t) {
            return t.kind == Tk::Eq && t.text != QString(QChar(0x2192));
        });
        const bool operation = std::any_of(tokens.cbegin(), tokens.cend(), [](const Token& t) {
            return (t.kind == Tk::Op && !t.implicit && t.text != u"(" && t.text != u")") || t.kind == Tk::Func;
        });
        QList<QList<Token>> formulas;
        for (const QList<Token>& el : operatorElements_)
            if (!unitOnly(el))
                formulas << el;
        if (!relation || !operation)
            return;
        ++out.bareFormulas;
        if (bareJudged_) {
            ++out.bareJudged;
            return;
        }
        QString why = bareFormulaReason();
        if (why.isEmpty())
            why = bareReason_;
        for (int i = 0; why.isEmpty() && i < formulas.size(); ++i) {
            const std::optional<QString> r = operatorReason(formulas[i]);
            if (r && !r->isEmpty())
                why = *r;
        }
        bool right = false;
        for (const Token& t : tokens) {
            right = right || t.kind == Tk::Eq;
            if (why.isEmpty() && pool_ && right && t.kind == Tk::Sym && !isUnitName(t.text) &&
                !pool_->contains(symbolName(t.text)))
                why = QStringLiteral("a symbol of the formula has no value printed in the report");
        }
        if (why.isEmpty()) {
            finding(QStringLiteral("a formula printed without numbers that is worked out nowhere"));
            why = QStringLiteral("none (a finding)");
        }
        ++out.bareReasons[why];
    }

    // Why a formula printed without numbers that names no result was not
    // worked out: what the line states instead.
    QString bareFormulaReason() const
    {
        const QString t = normalized(text_);
        // "上部材　Mxmax = -  kN・m　Sxmax = -  kN": a dash where a value was
        // not worked out, and its unit.
        static const QRegularExpression dash(QStringLiteral("=\\s*-\\s*(?:[A-Za-z]|$)"));
        static const QRegularExpression operand(QStringLiteral("=\\s*[^-\\s]"));
        if (dash.match(t).hasMatch() && !operand.match(t).hasMatch())
            return QStringLiteral("a dash printed for a value not worked out");
        // "Σℓ ＝ スパン長の和 ＋ 張出し長の和": a sum of quantities named in words.
        static const QRegularExpression words(QStringLiteral(
            "=\\s*[\\x{3040}-\\x{30FF}\\x{4E00}-\\x{9FFF}]+\\s*[-+*/]\\s*[\\x{3040}-\\x{30FF}\\x{4E00}-\\x{9FFF}]"));
        if (words.match(t).hasMatch())
            return QStringLiteral("a formula of quantities named in words");
        // "自由長 Lf (m) ｜ アンカー体長 La (m) ｜ アンカー長 L ＝ La ＋ Lf (m)": the
        // headings of a table, one of them the formula of its column.
        static const QRegularExpression headings(QStringLiteral("\\([A-Za-z/²³]+\\).*=.*\\([A-Za-z/²³]+\\)\\s*$"));
        if (headings.match(t).hasMatch())
            return QStringLiteral("a table heading stating the formula of its column");
        return {};
    }

    // A definition that still prints an operator: the reason for each such
    // element, counted once a line; an element with no reason is a finding.
    void explainOperators(FormulaCheck& out)
    {
        QStringList reasons;
        for (const QList<Token>& el : operatorElements_) {
            const std::optional<QString> why = operatorReason(el);
            if (!why) {
                finding(QStringLiteral("\"%1\" prints an operator that is not worked out")
                            .arg(joined(Expression(el).tokens())));
                if (!reasons.contains(QStringLiteral("none (a finding)")))
                    reasons << QStringLiteral("none (a finding)");
            } else if (!why->isEmpty() && !reasons.contains(*why)) {
                reasons << *why;
            }
        }
        if (reasons.isEmpty())
            return;
        ++out.definitionsWithOperator;
        for (const QString& r : reasons)
            ++out.operatorReasons[r];
    }

    // Why an element printing an operator was not worked out: empty when it
    // is no arithmetic (a unit), nothing when the check knows no reason.
    std::optional<QString> operatorReason(const QList<Token>& el) const
    {
        const Expression e(el);
        if (unitOnly(el))
            return QString();
        const QString text = joined(e.tokens());
        const auto it = reasons_.constFind(text);
        if (it != reasons_.cend())
            return *it;
        // "H-300×300×10×15", "L-65×65×8", "RC-1030", "KTB12.7-6": names.
        static const QRegularExpression designation(QStringLiteral("^[A-Z]{1,4}[0-9.]*-[0-9A-Z]"));
        if (designation.match(text).hasMatch())
            return QStringLiteral("a product or section name");
        // "D13 × 4 本": bars and their count, before their area.
        static const QRegularExpression bars(QStringLiteral("^D[0-9]+\\*[0-9]+$"));
        if (bars.match(text).hasMatch() && text_.contains(QStringLiteral("本")))
            return QStringLiteral("a bar size and its count");
        if (e.hasKind(Tk::Unknown))
            return QStringLiteral("an elided formula that prints no result");
        // A min or max whose arguments have no value printed for their names.
        if (std::any_of(extremeUnread_.cbegin(), extremeUnread_.cend(),
                        [&](const QString& args) { return QString(args).remove(u' ').contains(text); }))
            return QStringLiteral("an argument of min or max whose names have no value printed");
        if (rules_)
            return QStringLiteral("a condition stated between names");
        // "m 40.0 32.0 － 72.0": a unit and its row of quantities, "－" for none.
        const auto first = std::find_if(el.cbegin(), el.cend(), [](const Token& t) { return t.kind != Tk::Space; });
        if (first != el.cend() && first->kind == Tk::Sym && isUnitName(first->text) &&
            std::all_of(first + 1, el.cend(), [](const Token& t) {
                return t.kind == Tk::Num || t.kind == Tk::Space || (t.kind == Tk::Op && t.text == u"-");
            }))
            return QStringLiteral("a row of quantities with \"－\" for none");
        // "鉄筋のあき a ＝ 116.3 mm の 1／2": a fraction of the value before
        // it, in a sentence.
        static const QRegularExpression fraction(QStringLiteral("^[0-9]+/[0-9]+$"));
        if (fraction.match(text).hasMatch() &&
            normalized(text_).remove(u' ').contains(QStringLiteral("の") + text))
            return QStringLiteral("a fraction of a value named in a sentence");
        // "溶接長 L' = 150 mm・2": a length and how many of it.
        static const QRegularExpression counted(QStringLiteral("^(mm|cm|m)\\*[0-9]+$"));
        if (counted.match(text).hasMatch())
            return QStringLiteral("a length printed with its count");
        // "寸法(縦×横×厚さ) = 1.85 × 1.85 × 0.18 m": a label's dimensions.
        if (text_.contains(QStringLiteral("寸法")) && !e.hasKind(Tk::Sym))
            return QStringLiteral("the dimensions of a label");
        return std::nullopt;
    }

    // "すべり面の摩擦係数 tanφ ｜ 0.50000 (φ=26.565°)": a table row printing a
    // function of an angle, its value and the angle.
    void anglesInRows(const QString& text)
    {
        static const QRegularExpression row(QStringLiteral(
            "(tan|sin|cos)\\s*(\\S+?)\\s*\\|\\s*([0-9]+(?:\\.[0-9]+)?)\\s*\\(\\s*(\\S+?)\\s*=\\s*([0-9]+(?:\\.[0-9]+)?)\\s*\\)"));
        for (QRegularExpressionMatchIterator it = row.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(2) != m.captured(4))
                continue;
            const double a = m.captured(5).toDouble() * M_PI / 180;
            const double h = ulpOf(m.captured(5)) / 2 * M_PI / 180;
            auto fn = [&](double x) { return m.captured(1) == u"tan" ? std::tan(x) : m.captured(1) == u"sin" ? std::sin(x) : std::cos(x); };
            const Interval v = span(fn(a - h), fn(a + h), fn(a - h), fn(a + h));
            const Expression printed(tokenize(m.captured(3)));
            ++checks_;
            if (!withinRounding(v, printed.number(), printed.resultUlp()))
                finding(QStringLiteral("%1 %2° is %3, printed %4").arg(m.captured(1), m.captured(5), middle(v), m.captured(3)));
        }
    }

    // The nominal area of a deformed bar (mm²).
    static double barArea(int size)
    {
        static const QHash<int, double> area = {{6, 31.67},  {10, 71.33},  {13, 126.7}, {16, 198.6}, {19, 286.5},
                                                {22, 387.1}, {25, 506.7},  {29, 642.4}, {32, 794.2}, {35, 956.6},
                                                {38, 1140},  {41, 1340},   {51, 2027}};
        return area.value(size, 0);
    }

    // "引張鉄筋 D13 × 4 本 As ＝ 506.8 (mm²) as ＝ 126.70": the area is the count
    // times the bar's ("as" where printed, else the bar's nominal area);
    // "配置鉄筋 D10 as ＝ 71.33 × 2 本": the bar's area times its count.
    void barAreas(const QString& text)
    {
        static const QRegularExpression total(QStringLiteral(
            "D([0-9]+)\\s*\\*\\s*([0-9]+)\\s*本\\s*As('?)\\s*=\\s*([0-9][0-9,]*(?:\\.[0-9]+)?)\\s*"
            "(?:\\(\\s*(mm|cm)[^)]*\\))?(?:\\s*as'?\\s*=\\s*([0-9]+(?:\\.[0-9]+)?))?"));
        static const QRegularExpression each(QStringLiteral(
            "D([0-9]+)\\s*[aA]s'?\\s*=\\s*([0-9]+(?:\\.[0-9]+)?)\\s*\\*\\s*[0-9]+\\s*本"));
        for (QRegularExpressionMatchIterator it = total.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const int count = m.captured(2).toInt();
            QString digits = m.captured(4);
            digits.remove(u',');
            const double printed = digits.toDouble();
            const double ulp = Expression(tokenize(digits)).resultUlp();
            QList<double> one;
            if (!m.captured(6).isEmpty()) {
                one << m.captured(6).toDouble();
            } else {
                const double a = barArea(m.captured(1).toInt());
                if (a == 0)
                    continue;
                if (m.captured(5) != u"cm")
                    one << a;
                if (m.captured(5) != u"mm")
                    one << a / 100;
            }
            const double oneUlp = m.captured(6).isEmpty() ? 0 : ulpOf(m.captured(6));
            ++checks_;
            const bool holds = std::any_of(one.cbegin(), one.cend(), [&](double a) {
                return std::abs(count * a - printed) <= ulp / 2 + count * oneUlp / 2 + 1e-9 * printed;
            });
            if (!holds)
                finding(QStringLiteral("%1 bars of D%2 are %3, printed As%4 %5")
                            .arg(count)
                            .arg(m.captured(1))
                            .arg(count * one.front())
                            .arg(m.captured(3), m.captured(4)));
        }
        for (QRegularExpressionMatchIterator it = each.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const double a = barArea(m.captured(1).toInt());
            if (a == 0)
                continue;
            const double printed = m.captured(2).toDouble();
            const double half = ulpOf(m.captured(2)) / 2 + 1e-9;
            ++checks_;
            if (std::abs(printed - a) > half && std::abs(printed - a / 100) > half / 100 + 1e-9 &&
                std::abs(printed - a / 100) > half)
                finding(QStringLiteral("a D%1 bar is %2 mm², printed %3").arg(m.captured(1)).arg(a).arg(m.captured(2)));
        }
    }

    // A printed value as the digits it was printed with.
    static Expression printedAs(const Known& k)
    {
        if (k.ulp > 1.5) {
            const int n = int(std::lround(std::log10(k.ulp)));
            return Expression(tokenize(QStringLiteral("%1 × 10^%2").arg(QString::number(k.value / std::pow(10.0, n), 'f', 0)).arg(n)));
        }
        const int decimals = k.ulp > 0 && k.ulp < 1 ? int(std::lround(-std::log10(k.ulp))) : 0;
        return Expression(tokenize(QString::number(k.value, 'f', decimals)));
    }

    // A formula of symbols printed with no result ("ℓd ＝ σsa × φ ／ (4 ×
    // τoa)", "（q ＝ k・r） q ＝ 256.7"): it gives the value printed for its
    // name after it in its section ("τo ＝ 0.624" under "τo ＝ Smax × 10³ ／
    // (U × n × j × d)　U ＝ 40　n ＝ 4"), or, where its name has none there,
    // the values printed for the name with a subscript on the lines that
    // follow ("縦梁 w1 ＝ 125.00　横梁 w2 ＝ 125.00" under "w ＝ Td ／ (lh ＋
    // lw)"); each symbol takes the one value its section prints nearest the
    // formula (see sectionValue). Only where the section prints no result
    // is a value of the name printed elsewhere taken, any of them.
    void resolveByName(Expression& e, const QString& name)
    {
        bareResolved_ = true;
        const int start = checks_;
        resolveInSection(e, name);
        bareJudged_ = bareJudged_ || checks_ > start;
    }

    void resolveInSection(Expression& e, const QString& name)
    {
        const QString text = joined(e.tokens());
        auto because = [&](const QString& why) {
            reasons_.insert(text, why);
            bareReason_ = why;
        };
        // One of the formulas a method lists for the name ("・引止め効果のみ Po ＝
        // Pr／cosβ", "・締付け効果のみ Po ＝ …"), of which one is adopted.
        static const QRegularExpression listed(QStringLiteral("^\\s*[・･]"));
        const bool oneOfAList = listed.match(text_).hasMatch();
        const QList<Known> after = resultsAfter(name);
        if (!after.isEmpty() && pool_) {
            QHash<QString, Known> chosen;
            for (const QString& s : e.symbols()) {
                const std::optional<Known> v = sectionValue(s, after.back().line);
                if (v)
                    chosen.insert(s, *v);
            }
            for (const Known& k : after) {
                const std::optional<double> unit = book_ ? book_->siFactorOfSymbol(name, k.value) : std::nullopt;
                checkResolved(e, name, printedAs(k), oneOfAList, unit, &chosen);
            }
            if (oneOfAList && checks_ == 0)
                because(QStringLiteral("one of the formulas a method lists for its name"));
            else if (bareReason_.isEmpty() && reasons_.contains(text))
                bareReason_ = reasons_.value(text);
            return;
        }
        const QList<Known> results = candidates(name);
        if (results.isEmpty()) {
            because(QStringLiteral("a formula whose name has no value printed in the report"));
            return;
        }
        // Each value printed for the name, in the unit it was printed in: the
        // symbols printed in other units than the result (a tension in kN, an
        // area in mm², a stress in N/mm²) give it only through the
        // conversion of those units.
        const int before = checks_;
        for (const Known& k : results.mid(0, 12)) {
            const std::optional<double> unit = book_ ? book_->siFactorOfSymbol(name, k.value) : std::nullopt;
            checkResolved(e, name, printedAs(k), true, unit);
            if (checks_ > before)
                return;
        }
        if (reasons_.contains(text)) {
            bareReason_ = reasons_.value(text);
            return;
        }
        if (oneOfAList) {
            because(QStringLiteral("one of the formulas a method lists for its name"));
            return;
        }
        // "w ＝ Td × b ／ A" of the design policy, and "w ＝ 0.303" the crack
        // width of a later section: the name stands for another thing there.
        if (std::none_of(results.cbegin(), results.cend(), [&](const Known& k) { return k.section == section_; })) {
            because(QStringLiteral("a formula whose name has values printed only under other headings"));
            return;
        }
        checkResolved(e, name, printedAs(results.front()), false);
        if (reasons_.contains(text))
            bareReason_ = reasons_.value(text);
    }

    // The values printed for a name after the line in its section (on the
    // line itself too, right of the formula): the nearest one; else the
    // values of the name with a subscript ("w1", "w2") the lines up to the
    // next value of another name print, each of them.
    QList<Known> resultsAfter(const QString& name) const
    {
        if (!pool_)
            return {};
        auto inSection = [&](const Known& k) {
            return k.output == output_ && k.line >= line_ && k.sectionStart == sectionStart_ &&
                   (sectionStart_ >= 0 || k.page == page_);
        };
        std::optional<Known> nearest;
        for (const Known& k : pool_->value(name))
            if (inSection(k) && (!nearest || k.line < nearest->line))
                nearest = k;
        if (nearest)
            return {*nearest};
        // The subscripted names printed on the first line after the formula
        // that prints any of them.
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        QList<Known> subscripted;
        int first = -1;
        for (auto it = pool_->cbegin(); it != pool_->cend(); ++it) {
            if (!it.key().startsWith(name) || !digits.match(it.key().mid(name.size())).hasMatch())
                continue;
            for (const Known& k : it.value())
                if (inSection(k) && k.line > line_ && (first < 0 || k.line <= first)) {
                    if (k.line < first)
                        subscripted.clear();
                    first = k.line;
                    subscripted << k;
                }
        }
        return subscripted;
    }

    // The one value a formula printed without its result takes for a
    // symbol: the value printed on its line, else on the lines after it up
    // to its result (the numbers or the legend printed under it, the last
    // of them), else the
    // nearest printed before it in its section, then in its chapter, then on
    // its page; else the nearest the check takes anywhere (see candidates).
    std::optional<Known> sectionValue(const QString& name, int resultLine) const
    {
        // (A sentence prints "lab" where the formula beside it prints "ℓab".)
        QList<Known> all = pool_->value(name);
        if (name.startsWith(u'l') && name.size() > 1)
            all << pool_->value(QString(QChar(0x2113)) + name.mid(1));
        else if (name.startsWith(QChar(0x2113)))
            all << pool_->value(QStringLiteral("l") + name.mid(1));
        std::optional<Known> best;
        int bestRank = 99;
        int bestDistance = 0;
        for (const Known& k : all) {
            if (k.output != output_)
                continue;
            int rank = 99;
            if (k.line == line_)
                rank = 0;
            else if (k.line > line_ && k.line <= resultLine && k.sectionStart == sectionStart_)
                rank = 1;
            else if (k.line < line_ && sectionStart_ >= 0 && k.sectionStart == sectionStart_)
                rank = 2;
            else if (k.line < line_ && chapterStart_ >= 0 && k.chapterStart == chapterStart_)
                rank = 3;
            else if (k.line < line_ && k.page == page_)
                rank = 4;
            // Between the formula and its result the value printed last is
            // the one adopted ("α ＝ 0.81 ＞ 0.68 ∴α=0.68", "α ＝ 0.68").
            const int distance = rank == 1 ? resultLine - k.line : std::abs(k.line - line_);
            if (rank < bestRank || (rank == bestRank && rank < 99 && distance < bestDistance)) {
                best = k;
                bestRank = rank;
                bestDistance = distance;
            }
        }
        if (bestRank < 99)
            return best;
        const QList<Known> c = candidates(name);
        if (c.isEmpty())
            return std::nullopt;
        return c.front();
    }

    // A formula with a term elided ("(b d² × k/2 × (1 − k/3) ＋ …)"): judged by
    // what it prints, the elided term any value from nothing up.
    void judgeElided(Expression& e, const QString& self, const Expression& result)
    {
        e.elided_ = true;
        if (!e.hasKind(Tk::Sym)) {
            const Lookup none = [](const QString&) { return std::optional<Interval>(); };
            // The numbers printed as entered are exact, as in any formula.
            Expression operands = exactUnlessWorkedOut(e);
            operands.elided_ = true;
            const Interval v = operands.evaluate(none);
            if (v.ok) {
                ++checks_;
                if (!withinRounding(v, result.number(), result.resultUlp()))
                    finding(QStringLiteral("%1 gives %2 at most, printed %3")
                                .arg(joined(e.tokens()), middle({v.lo, v.lo, true}), result.numberText()));
            }
        } else {
            checkResolved(e, self, result, false);
        }
        e.elided_ = false;
    }

    // The numbers of an expression as the report stands behind them: a
    // number the report worked out (a formula's result, a value of a symbol
    // it works out) was printed rounded and carries half a unit of its last
    // digit, and so does a decimal of three figures or more (a value
    // converted between unit systems, or from the program's tables, held to
    // more digits than printed: "8.16" tf); a constant of a formula or an
    // input printed as entered is exact. ("1.5 × 1.3 × 1.1 ＝ 2.21" of three
    // inputs is 2.145, not a rounding of 2.21; "3 × 0.67 ＝ 2.00" holds where
    // 0.67 is the printed result of 2／3.)
    Expression exactUnlessWorkedOut(const Expression& e) const
    {
        if (!book_)
            return e;
        QList<Token> tokens = e.tokens();
        for (Token& t : tokens)
            if (t.kind == Tk::Num && !book_->rounded(t.text))
                t.ulp = 0;
        return Expression(tokens);
    }

    // A symbol's printed value as an operand: rounded when worked out or
    // printed to three figures or more, exact otherwise.
    double operandUlp(const Known& k) const
    {
        if (!book_ || book_->roundedValue(k.value))
            return k.ulp;
        const bool decimal = k.ulp > 0 && k.ulp < 1;
        return decimal && units::roundedDigits(QString::number(k.value, 'f', int(std::lround(-std::log10(k.ulp))))) ? k.ulp : 0;
    }

    static QString middle(Interval v)
    {
        const double m = (v.lo + v.hi) / 2;
        return QString::number(m, 'g', 6);
    }

    // chosen: the one value each symbol takes (a formula printed without
    // its result); otherwise each of the values the report prints for it.
    void checkResolved(Expression& e, const QString& self, const Expression& result, bool quiet = false,
                       std::optional<double> resultUnit = std::nullopt, const QHash<QString, Known>* chosen = nullptr)
    {
        // Each symbol's values: this output's last first, then the others
        // the report prints for it.
        const QStringList symbols = e.symbols();
        QList<QList<Known>> values;
        for (const QString& s : symbols) {
            if (s == self) {
                reasons_.insert(joined(e.tokens()), QStringLiteral("a formula that holds its own name"));
                return;
            }
            QList<Known> c = chosen ? (chosen->contains(s) ? QList<Known>{chosen->value(s)} : QList<Known>()) : candidates(s);
            // "2np": a product of one-letter symbols printed as one name.
            if (c.isEmpty() && s.size() > 1 && s.size() <= 3) {
                double value = 1;
                double relative = 0;
                bool all = true;
                for (QChar letter : s) {
                    const QList<Known> part =
                        chosen ? (pool_ ? QList<Known>{sectionValue(QString(letter), line_).value_or(Known{})} : QList<Known>())
                               : candidates(QString(letter));
                    if (part.isEmpty() || part.front().value == 0) {
                        all = false;
                        break;
                    }
                    value *= part.front().value;
                    relative += part.front().ulp / 2 / std::abs(part.front().value);
                }
                if (all)
                    c << Known{value, 2 * relative * std::abs(value), line_};
            }
            if (c.isEmpty()) {
                reasons_.insert(joined(e.tokens()), QStringLiteral("a symbol of the formula has no value printed in the report"));
                return;
            }
            values << c.mid(0, 12);
        }
        const double printed = result.number();
        const double ulp = result.resultUlp();
        // A printed value of one significant digit or zero would take any
        // value scaled far enough: no power of ten for it; otherwise only
        // the conversions of the units the line prints.
        QList<int> powers = {0};
        if (std::abs(printed) >= 10 * std::max(ulp, 1e-12))
            powers << units::conversionsOnLine(text_);
        // What one of the result's unit is in N and m: the unit printed with
        // it on the line, else the one given.
        std::optional<double> resultScale;
        if (book_)
            for (const units::UnitUse& u : units::unitsPrinted(text_))
                if (units::numberKey(u.number) == units::numberKey(result.numberText()))
                    resultScale = units::siFactor(u.unit);
        if (!resultScale)
            resultScale = resultUnit;
        QList<int> pick(symbols.size(), 0);
        Interval first = bad();
        bool any = false;
        for (int combination = 0; combination < 512; ++combination) {
            const Lookup lookupPick = [&](const QString& n) -> std::optional<Interval> {
                const int k = int(symbols.indexOf(n));
                if (k < 0)
                    return std::nullopt;
                const Known& v = values[k][pick[k]];
                const double h = operandUlp(v) / 2;
                return Interval{v.value - h, v.value + h, true};
            };
            // The same values in the base units (N, m) of the units the
            // report prints the symbols in, for a result in its own unit.
            const Lookup lookupBase = [&](const QString& n) -> std::optional<Interval> {
                const std::optional<Interval> v = lookupPick(n);
                if (!v || !book_)
                    return v;
                const int k = int(symbols.indexOf(n));
                const std::optional<double> s = book_->siFactorOfSymbol(n, values[k][pick[k]].value);
                const double f = s ? *s : 1.0;
                return Interval{v->lo * f, v->hi * f, true};
            };
            for (bool radians : {false, true}) {
                if (radians && !e.hasKind(Tk::Func))
                    break;
                e.radians_ = radians;
                const Interval v = e.evaluate(lookupPick);
                e.radians_ = false;
                if (!v.ok)
                    continue;
                if (!any)
                    first = v;
                any = true;
                for (int k : powers) {
                    const double f = std::pow(10.0, k);
                    if (withinRounding({std::min(v.lo * f, v.hi * f), std::max(v.lo * f, v.hi * f), true}, printed, ulp)) {
                        ++checks_;
                        return;
                    }
                }
                if (resultScale) {
                    const Interval base = e.evaluate(lookupBase);
                    const double f = *resultScale;
                    if (base.ok && withinRounding(base, printed * f, ulp * f)) {
                        ++checks_;
                        return;
                    }
                }
            }
            // The next combination of the symbols' values.
            int k = 0;
            while (k < pick.size() && ++pick[k] == values[k].size())
                pick[k++] = 0;
            if (k == pick.size())
                break;
        }
        if (!any || quiet)
            return;
        ++checks_;
        QStringList values2;
        for (int k = 0; k < symbols.size(); ++k)
            values2 << QStringLiteral("%1 = %2").arg(symbols[k]).arg(values[k].front().value);
        finding(QStringLiteral("%1 with %2 gives %3, printed %4")
                    .arg(joined(e.tokens()), values2.join(QStringLiteral(", ")), middle(first),
                         result.numberText()));
    }

    // A number put in for a symbol is the symbol's printed value (in the
    // unit of the line: a power of ten of it).
    // A number followed by its power of ten ("150.0 × 10^3") stands for the
    // value in either of the two units.
    void checkSubstitutedValue(const QString& symbol, const Token& number, int power = 0)
    {
        if (isUnitName(symbol))
            return;
        // The number is one of the values the line's page prints for the
        // symbol (nearest first), or where the page prints none, one the
        // report prints elsewhere (a statement, or a row that names the
        // symbol), in the unit printed or converted to a unit the line
        // prints.
        const QString borrowedBefore = borrowed_;
        borrowed_.clear();
        const QList<Known> all = candidates(symbol);
        const bool ownPage = borrowed_.isEmpty();
        if (borrowed_.isEmpty())
            borrowed_ = borrowedBefore;
        if (all.isEmpty() || (book_ && (ownPage ? book_->inRowOnPage(symbol, number.text, output_, page_)
                                                : book_->inRow(symbol, number.text))))
            return;
        for (const Known& k : all) {
            const QString unit = book_ ? book_->unitOfValue(symbol, k.value) : QString();
            QList<int> powers = QList<int>{0} << units::conversionsOnLine(text_, QStringList{unit});
            if (power != 0)
                powers << -power;
            for (int p : powers) {
                const double f = std::pow(10.0, p);
                const double slack = (k.ulp * f + number.ulp) / 2 + 1e-9 * std::abs(number.value) + 1e-12;
                if (std::abs(k.value * f - number.value) <= slack)
                    return;
                // The value rounded to fewer digits where it is put in.
                if (number.ulp > 0 && std::abs(k.value * f - number.value) <= number.ulp / 2 + 1e-9)
                    return;
            }
        }
        finding(QStringLiteral("%1 is printed as %2 but put in as %3").arg(symbol).arg(all.front().value).arg(number.text));
    }
    void checkSubstitution(const Expression& formula, const Expression& numbers)
    {
        const QList<Token>& f = formula.tokens();
        const QList<Token>& n = numbers.tokens();
        int j = 0;
        bool same = true;
        for (int i = 0; i < f.size() && same; ++i) {
            const Token& a = f[i];
            // A unit after a constant ("− 2.0 m") is not a symbol the
            // numbers stand for.
            if (a.implicit && i > 0 && f[i - 1].kind == Tk::Num && i + 1 < f.size() && f[i + 1].kind == Tk::Sym &&
                isUnitName(f[i + 1].text) && !(j < n.size() && n[j].kind == Tk::Op && n[j].text == u"*")) {
                ++i;
                continue;
            }
            if (j >= n.size()) {
                same = false;
                break;
            }
            // A group of symbols may be substituted by its value:
            // "0.60・(Tus・N) ＝ 0.60 × 37.400".
            if (a.kind == Tk::Op && a.text == u"(" && n[j].kind == Tk::Num) {
                int k = i;
                int depth = 0;
                bool symbolsOnly = true;
                do {
                    if (f[k].text == u"(" && f[k].kind == Tk::Op)
                        ++depth;
                    if (f[k].text == u")" && f[k].kind == Tk::Op)
                        --depth;
                    symbolsOnly = symbolsOnly && f[k].kind != Tk::Num;
                    ++k;
                } while (k < f.size() && depth > 0);
                if (symbolsOnly && depth == 0) {
                    i = k - 1;
                    ++j;
                    continue;
                }
            }
            if (a.kind == Tk::Sym) {
                // A number, a negative number, or a group in parentheses.
                if (n[j].kind == Tk::Op && n[j].text == u"-" && j + 1 < n.size() && n[j + 1].kind == Tk::Num) {
                    Token negative = n[j + 1];
                    negative.value = -negative.value;
                    negative.text.prepend(u'-');
                    checkSubstitutedValue(a.text, negative);
                    j += 2;
                } else if (n[j].kind == Tk::Num) {
                    const Token& value = n[j];
                    ++j;
                    // The value in the unit of the line: "Td／2 ＝ 150.0 × 10^3／2"
                    // prints kN as N. The formula holds no such factor.
                    const bool formulaHasIt = i + 2 < f.size() && f[i + 1].kind == Tk::Op && f[i + 1].text == u"*" &&
                                              f[i + 2].kind == Tk::Num && f[i + 2].value == 10;
                    // Either way the number is the symbol's value in the
                    // unit before the factor, or with it ("Td ＝ 300.0 × 10^3
                    // (N)" printed for "Td × 10^3 ／ Aa").
                    int power = 0;
                    if (j + 3 < n.size() && n[j].kind == Tk::Op && n[j].text == u"*" && n[j + 1].kind == Tk::Num &&
                        n[j + 1].value == 10 && n[j + 2].kind == Tk::Op && n[j + 2].text == u"^" && n[j + 3].kind == Tk::Num) {
                        power = int(std::lround(n[j + 3].value));
                        if (!formulaHasIt)
                            j += 4;
                    }
                    checkSubstitutedValue(a.text, value, power);
                } else if (n[j].kind == Tk::Op && n[j].text == u"(") {
                    int depth = 0;
                    do {
                        if (n[j].text == u"(")
                            ++depth;
                        if (n[j].text == u")")
                            --depth;
                        ++j;
                    } while (j < n.size() && depth > 0);
                } else {
                    same = false;
                }
                continue;
            }
            const Token& b = n[j++];
            if (a.kind != b.kind) {
                same = false;
            } else if (a.kind == Tk::Num) {
                same = std::abs(a.value - b.value) <= std::max(a.ulp, b.ulp) / 2 + 1e-12 * std::abs(a.value);
                // "－ 3.0 m" put in as "- 300" in a line worked in cm, or
                // "- 3000" in mm.
                const bool metres =
                    (i + 2 < f.size() && f[i + 1].implicit && f[i + 2].kind == Tk::Sym && f[i + 2].text == u"m") ||
                    (i + 1 == f.size() && i > 0 && f[i - 1].kind == Tk::Op && (f[i - 1].text == u"-" || f[i - 1].text == u"+") &&
                     QRegularExpression(QRegularExpression::escape(a.text) + QStringLiteral("\\s*m(?![A-Za-z²³])"))
                         .match(normalized(text_))
                         .hasMatch());
                for (double unit : {100.0, 1000.0})
                    same = same || (metres && std::abs(a.value * unit - b.value) <= std::max(a.ulp * unit, b.ulp) / 2 + 1e-9);
            } else if (a.kind == Tk::Op || a.kind == Tk::Func) {
                same = a.text == b.text;
            }
        }
        if (same && j == n.size())
            return;
        finding(QStringLiteral("the numbers \"%1\" do not stand for \"%2\" in its order and count")
                    .arg(joined(n), joined(f)));
    }


    const SymbolPool* pool_ = nullptr;
    SymbolPool* collect_ = nullptr;
    units::ReportBook* book_ = nullptr;
    int output_ = 0;
    int page_ = 0;
    // Where a value of this line was taken from when its page prints none.
    mutable QString borrowed_;
    QHash<QString, Known> known_;
    QStringList findings_;
    int line_ = 0;
    int checks_ = 0;
    bool definitionsOnly_ = true;
    QString adopting_;
    int adoptingLine_ = 0;
    QString formulaResult_;
    int formulaLine_ = 0;
    QString labelText_;
    QString labelSymbol_;
    int labelLine_ = 0;
    bool rules_ = false;
    // The metres the drilling rows of the current cost table add up to.
    double drilled_ = 0;
    // Values printed with the rate they were raised by: value, rate.
    QHash<QString, QPair<QString, QString>> raised_;
    // Conclusions judged against the value printed after them.
    struct Pending {
        QString name;
        QString cmp;
        Known limit;
        QString where;
        QString text;
    };
    QList<Pending> pending_;
    // The condition of a check, judged against the line after it.
    struct Condition {
        bool holds = true;
        int line = 0;
        QString where;
        QString text;
        QString judged;
    };
    std::optional<Condition> condition_;
    // The arguments of the line's min and max calls that could not be read.
    QStringList extremeUnread_;
    // The elements of the line that print an operator, and why one was not
    // worked out where the check knows it.
    QList<QList<Token>> operatorElements_;
    QHash<QString, QString> reasons_;
    // A formula of symbols the line prints without its result: whether one
    // was worked out, and the reason where none was.
    bool bareResolved_ = false;
    bool bareJudged_ = false;
    QString bareReason_;
    bool unreadStatement_ = false;
    int sectionStart_ = -1;
    int chapterStart_ = -1;
    QString section_;
    QSet<QString> caseNames_;
    // Comparisons not judged, by the reason why.
    QMap<QString, int> comparisonReasons_;
    // Factors of the symbols this line states in another unit, and the
    // symbols last printed as a stress in kgf/cm².
    QHash<QString, double> scale_;
    QSet<QString> kgfPerCm2_;
    QString where_;
    QString text_;
    QString previousText_;
};

// ---- reading the pages --------------------------------------------------------

QString itemText(const report::PageItem& it)
{
    QString t = it.text;
    t.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
    // The forms draw ℓ as "l" in the MT Extra face.
    if (it.style.face == QLatin1String("MT Extra"))
        t.replace(u'l', QChar(0x2113));
    return t;
}

} // namespace

QList<PrintedLine> pageLines(const QList<report::Page>& pages)
{
    QList<PrintedLine> out;
    for (int p = 0; p < pages.size(); ++p) {
        QList<const report::PageItem*> items;
        for (const report::PageItem& it : pages[p].items)
            if (it.kind == report::PageItem::Text && !it.text.trimmed().isEmpty())
                items << &it;
        std::stable_sort(items.begin(), items.end(),
                         [](const report::PageItem* a, const report::PageItem* b) { return a->box.top() < b->box.top(); });
        // A row: items whose boxes share most of their height.
        QList<QList<const report::PageItem*>> rows;
        QList<QRectF> bands;
        for (const report::PageItem* it : items) {
            int found = -1;
            for (int r = int(rows.size()) - 1; r >= 0 && r >= int(rows.size()) - 4; --r) {
                const QRectF& band = bands[r];
                const double overlap = std::min(band.bottom(), it->box.bottom()) - std::max(band.top(), it->box.top());
                if (overlap > 0.5 * std::min(band.height(), it->box.height())) {
                    found = r;
                    break;
                }
            }
            if (found < 0) {
                rows << QList<const report::PageItem*>{it};
                bands << it->box;
            } else {
                rows[found] << it;
            }
        }
        for (QList<const report::PageItem*>& row : rows) {
            std::stable_sort(row.begin(), row.end(), [](const report::PageItem* a, const report::PageItem* b) {
                return a->box.left() < b->box.left();
            });
            QString line;
            const report::PageItem* previous = nullptr;
            static const QRegularExpression subscript(QStringLiteral("^[0-9a-zA-Z]{1,2}(?![0-9a-zA-Z.])"));
            for (const report::PageItem* it : row) {
                const QString t = itemText(*it);
                // The script ℓ and its subscript are two items of one
                // symbol, side by side ("ℓ" "1": ℓ1; "ℓ" "B/4": ℓB/4).
                const bool sub = previous && itemText(*previous).trimmed() == QString(QChar(0x2113)) &&
                                 it->box.left() - previous->box.right() < 100 &&
                                 subscript.match(t.trimmed()).hasMatch();
                if (!line.isEmpty() && !sub)
                    line += u' ';
                line += sub ? t.trimmed() : t;
                previous = it;
            }
            out << PrintedLine{QStringLiteral("page %1").arg(p + 1), line, p + 1};
        }
    }
    return out;
}

QList<PrintedLine> docxLines(const QByteArray& zipBytes)
{
    QList<PrintedLine> out;
    docx::Package pkg;
    if (!pkg.read(zipBytes))
        return out;
    pugi::xml_document doc;
    if (!docx::parseXml(pkg.part(QStringLiteral("word/document.xml")), doc))
        return out;
    auto runText = [](pugi::xml_node r) {
        QString t;
        const QString face = QString::fromUtf8(r.child("w:rPr").child("w:rFonts").attribute("w:ascii").value());
        const bool sup = QString::fromUtf8(r.child("w:rPr").child("w:vertAlign").attribute("w:val").value()) ==
                         QLatin1String("superscript");
        for (pugi::xml_node c : r.children()) {
            const QString n = QString::fromUtf8(c.name());
            if (n == u"w:t") {
                QString s = QString::fromUtf8(c.text().get());
                if (face == QLatin1String("MT Extra"))
                    s.replace(u'l', QChar(0x2113));
                if (sup)
                    s = QStringLiteral("^") + s;
                t += s;
            } else if (n == u"w:tab" || n == u"w:br" || n == u"w:cr") {
                t += u' ';
            }
        }
        return t;
    };
    auto paraText = [&](pugi::xml_node p) {
        QString t;
        for (pugi::xpath_node r : p.select_nodes(".//w:r"))
            t += runText(r.node());
        return t;
    };
    int n = 0;
    // The pages of the document as its breaks set them: a page break, a
    // paragraph that starts a page, a section break.
    int page = 1;
    std::function<void(pugi::xml_node)> walk = [&](pugi::xml_node parent) {
        for (pugi::xml_node c : parent.children()) {
            const QString name = QString::fromUtf8(c.name());
            if (name == u"w:p") {
                ++n;
                const pugi::xml_node before = c.child("w:pPr").child("w:pageBreakBefore");
                if (before && QString::fromUtf8(before.attribute("w:val").value()) != u"0" &&
                    QString::fromUtf8(before.attribute("w:val").value()) != u"false")
                    ++page;
                out << PrintedLine{QStringLiteral("docx paragraph %1").arg(n), paraText(c), page};
                for (pugi::xpath_node br : c.select_nodes(".//w:br[@w:type='page']")) {
                    (void)br;
                    ++page;
                }
                if (c.child("w:pPr").child("w:sectPr"))
                    ++page;
            } else if (name == u"w:tbl") {
                for (pugi::xml_node tr : c.children("w:tr")) {
                    ++n;
                    QStringList cells;
                    for (pugi::xml_node tc : tr.children("w:tc")) {
                        QStringList ps;
                        for (pugi::xml_node p : tc.children("w:p"))
                            ps << paraText(p);
                        cells << ps.join(u' ');
                    }
                    // Cells apart: a text between them ends each statement.
                    out << PrintedLine{QStringLiteral("docx table row %1").arg(n), cells.join(QStringLiteral(" ｜ ")), page};
                }
            } else if (name == u"w:sdt" || name == u"w:sdtContent" || name == u"w:body") {
                walk(c);
            }
        }
    };
    walk(doc.child("w:document").child("w:body"));
    return out;
}

QList<FormulaCheck> checkReportOutputs(const QList<QList<PrintedLine>>& outputs)
{
    if (qEnvironmentVariableIsSet("TV_DUMP_LINES")) {
        QFile f(qEnvironmentVariable("TV_DUMP_LINES"));
        f.open(QIODevice::Append);
        for (const QList<PrintedLine>& lines : outputs) {
            for (const PrintedLine& l : lines)
                f.write((l.where + QStringLiteral("\t") + l.text + QStringLiteral("\n")).toUtf8());
            f.write("=====\n");
        }
        f.write("#####\n");
    }
    // First every value each output prints, then the checks with them.
    SymbolPool pool;
    units::ReportBook book;
    for (int i = 0; i < outputs.size(); ++i) {
        Checker collect(nullptr, &pool);
        collect.useBook(&book, i);
        collect.run(outputs[i]);
    }
    book.finish();
    QList<FormulaCheck> out;
    for (int i = 0; i < outputs.size(); ++i) {
        Checker check(&pool, nullptr);
        check.useBook(&book, i);
        out << check.run(outputs[i]);
    }
    // A symbol printed in two units, the outputs read together.
    for (const auto& [output, finding] : book.unitFindings())
        if (!out[output].findings.contains(finding))
            out[output].findings << finding;
    return out;
}

FormulaCheck checkFormulaLines(const QList<PrintedLine>& lines)
{
    return checkReportOutputs({lines}).front();
}

QStringList checkPrintedLines(const QList<PrintedLine>& lines)
{
    return checkFormulaLines(lines).findings;
}

QStringList checkPrintedLines(const QStringList& lines)
{
    QList<PrintedLine> l;
    for (const QString& s : lines)
        l << PrintedLine{QString(), s};
    return checkPrintedLines(l);
}

QStringList checkPrintedFormulas(const QList<report::Page>& pages)
{
    return checkPrintedLines(pageLines(pages));
}

QStringList checkDocxFormulas(const QByteArray& zipBytes)
{
    return checkPrintedLines(docxLines(zipBytes));
}

QStringList groupFindings(const QList<QPair<QString, QString>>& branchFindings)
{
    static const QRegularExpression place(QStringLiteral("(page|paragraph|table row|row|cell|table) \\d+"));
    QStringList order;
    QHash<QString, QStringList> branches;
    for (const auto& [branch, finding] : branchFindings) {
        QString key = finding;
        key.replace(place, QStringLiteral("\\1 #"));
        if (!branches.contains(key))
            order << key;
        if (!branches[key].contains(branch))
            branches[key] << branch;
    }
    QStringList out;
    for (const QString& key : order) {
        const QStringList& b = branches[key];
        out << (b.size() == 1 ? QStringLiteral("%1 [%2]").arg(key, b.front())
                              : QStringLiteral("%1 [%2 branches, first %3]").arg(key).arg(b.size()).arg(b.front()));
    }
    return out;
}

} // namespace testsupport
