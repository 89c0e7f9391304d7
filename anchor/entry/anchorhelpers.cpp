/*
 * Checks and converts the values typed into the anchor forms and turns criteria and tendon records
 * into texts and cell looks. An entry passes the empty test, the numeric test, the range test and,
 * for typed text, a decimals test; the first failure decides the result code and the message. The
 * conversions share one tolerant step that treats blanks as no number. The later functions only
 * read the records they are given and return plain data, so a form can draw them without knowing
 * the rules. The fatal-error handler is the one piece of state kept between calls.
 */
#include "anchor/entry/anchorhelpers.h"

#include "anchor/entry/detailcomplete.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace lumo::basAnchor {

namespace {

const QChar CR(13);

// Strips only the ordinary space, and only at the end: leading blanks, tabs and full-width blanks
// stay and count as content in the empty tests.
QString rightTrimmed(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}

int16_t rangeResult(const QString& label, float x, float min, float max, int16_t show,
                    const QString& pattern, QString& messageText)
{
    // Both bounds are accepted. Written as a positive test, so a NaN, for which each comparison is
    // false, ends up out of range.
    if (min <= x && x <= max)
        return 0;
    messageText = label + QStringLiteral("に範囲外の数値が入力されました。") + CR
                + QStringLiteral("入力範囲：") + vb::Format(min, pattern) + QStringLiteral(" ～ ")
                + vb::Format(max, pattern);
    if (show == 1)
        msg::MsgBox(messageText, msg::vbExclamation, QStringLiteral("入力エラー"));
    return 2;
}

// The number a tolerant conversion starts from; nullopt for an empty entry.
std::optional<double> tolerantNumber(const QVariant& value)
{
    // The caller chooses what an empty entry becomes; here it is kept apart from a real 0.
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    if (value.typeId() == QMetaType::QString) {
        // In Qt 6 a variant holding a null string is not itself null, so it passes the test above
        // and is caught here as an empty text.
        const QString text = rightTrimmed(value.toString());
        if (text.isEmpty())
            return std::nullopt;
        return vb::CDblText(text);
    }
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok)
        vb::raise(vb::ErrNo::TypeMismatch);
    return d;
}

// A function-local static is built on first use, so a handler can be installed even while other
// units are still initialising their statics.
std::function<void()>& fatalHandler()
{
    static std::function<void()> handler;
    return handler;
}

// Cut off after 13 decimals, so SinDeg(180) gives about 9.3e-14 and TanDeg(90) a finite number
// near 2e13. Compare results with a tolerance.
constexpr double kPi = 3.1415926535897;

} // namespace

int16_t CheckInputRange(const QString& label, const QString& value, float min, float max,
                        int16_t show, const QString& pattern, QString& messageText)
{
    // Must come before the numeric test, or a blank entry could be reported as not numeric.
    if (rightTrimmed(value).isEmpty())
        return 0;
    if (!vb::IsNumeric(value)) {
        messageText = label + QStringLiteral("に数値以外の文字が入力されました。") + CR
                    + QStringLiteral("数値を入力してください。");
        if (show == 1)
            msg::MsgBox(messageText, msg::vbExclamation, QStringLiteral("入力エラー"));
        return 1;
    }
    // The text is narrowed to float before comparing, like the bounds. As a double, a typed 0.1
    // would lie below the bound 0.1f, which is about 0.1000000015, and the lowest permitted value
    // would be refused.
    return rangeResult(label, ValSng(value), min, max, show, pattern, messageText);
}

int16_t CheckInputRange(const QString& label, float value, float min, float max, int16_t show,
                        const QString& pattern, QString& messageText)
{
    return rangeResult(label, value, min, max, show, pattern, messageText);
}

// Counts "0" and "#" alike after the point, so "0.0#" gives 2; other characters there are skipped.
int PatternDecimals(const QString& pattern)
{
    const QString first = pattern.section(QLatin1Char(';'), 0, 0);
    const qsizetype point = first.indexOf(QLatin1Char('.'));
    if (point < 0)
        return 0;
    int decimals = 0;
    for (qsizetype i = point + 1; i < first.size(); ++i)
        if (first.at(i) == QLatin1Char('0') || first.at(i) == QLatin1Char('#'))
            ++decimals;
    return decimals;
}

int16_t CheckEntryText(const QString& label, const QString& value, float min, float max, int16_t show,
                       const QString& pattern, QString& messageText)
{
    if (const int16_t r = CheckInputRange(label, value, min, max, show, pattern, messageText); r != 0)
        return r;
    // Result 0 above also covers an empty entry, which has no number to compare below.
    if (rightTrimmed(value).isEmpty())
        return 0;
    // The number as typed against the number the pattern would keep.
    const double typed = vb::CDblText(rightTrimmed(value));
    // Numbers are compared, not texts. With pattern "0.0", "12.30" is kept as 12.3 and passes,
    // while "12.34" is also kept as 12.3 and the difference of 0.04 gives result 3. The tolerance
    // grows with the value above 1 and absorbs only floating-point noise.
    const double kept = vb::CDblText(vb::Format(typed, pattern));
    if (std::abs(kept - typed) <= 1e-9 * std::max(1.0, std::abs(typed)))
        return 0;
    const int decimals = PatternDecimals(pattern);
    const QString how = decimals > 0 ? QStringLiteral("は小数点以下 %1 桁までで入力してください。").arg(decimals)
                                     : QStringLiteral("は整数で入力してください。");
    messageText = label + how + CR + QStringLiteral("入力範囲：") + vb::Format(min, pattern) + QStringLiteral(" ～ ")
                + vb::Format(max, pattern);
    if (show == 1)
        msg::MsgBox(messageText, msg::vbExclamation, QStringLiteral("入力エラー"));
    return 3;
}

float ValSng(const QVariant& value)
{
    const auto d = tolerantNumber(value);
    return d ? vb::CSng(*d) : 0.0f;
}

int16_t ValInt(const QVariant& value)
{
    const auto d = tolerantNumber(value);
    return d ? vb::CInt(*d) : int16_t(0);
}

int32_t ValLng(const QVariant& value)
{
    const auto d = tolerantNumber(value);
    return d ? vb::CLng(*d) : 0;
}

QString AlignNumberText(const QString& text, int intWidth, int decWidth)
{
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    // The extra blank stands in for the point, so whole numbers line up with the others: widths 3
    // and 2 turn "12" into " 12   " and "1.5" into "  1.5 ", six characters each.
    if (dot < 0)
        return text.rightJustified(intWidth, QLatin1Char(' ')) + QString(decWidth + 1, QLatin1Char(' '));
    const QString left = text.left(dot).rightJustified(intWidth, QLatin1Char(' '));
    const QString right = text.mid(dot + 1).leftJustified(decWidth, QLatin1Char(' '));
    return left + QLatin1Char('.') + right;
}

QString FormatAlign(double value, const QString& pattern, int intWidth, int decWidth)
{
    return AlignNumberText(vb::Format(value, pattern), intWidth, decWidth);
}

QString FormatAlign(float value, const QString& pattern, int intWidth, int decWidth)
{
    return AlignNumberText(vb::Format(value, pattern), intWidth, decWidth);
}

double SinDeg(double deg) { return std::sin(deg * kPi / 180.0); }
double CosDeg(double deg) { return std::cos(deg * kPi / 180.0); }
double TanDeg(double deg) { return std::tan(deg * kPi / 180.0); }
double AtnDeg(double value) { return std::atan(value) * 180.0 / kPi; }

void FatalError()
{
    msg::MsgBox(QStringLiteral("致命的なエラーです。"), msg::vbCritical);
    // Calling an empty std::function throws, hence the test. FatalError returns to its caller
    // afterwards; it does not end the program itself.
    if (fatalHandler())
        fatalHandler()();
}

void SetFatalErrorHandler(std::function<void()> handler)
{
    fatalHandler() = std::move(handler);
}

// The ranges and patterns equal BondGravity and BondSI in storedranges.cpp; a change to either
// side has to be made in both to keep them equal.
StressUnitSpec StressUnitFor(int unit)
{
    switch (unit) {
    case 0:
        return {QStringLiteral("kgf/cm2"), 1, 0.1f, 99.9f, QStringLiteral("0.0")};
    case 1:
        return {QStringLiteral("N/mm2"), 2, 0.01f, 9.999f, QStringLiteral("0.00")};
    default:
        return {};
    }
}

QString StressUnitCaption(int unit)
{
    const StressUnitSpec units = StressUnitFor(unit);
    // An empty unit text marks an unknown unit; without this the caption would be "()".
    if (units.unitText.isEmpty())
        return QString();
    return QLatin1Char('(') + units.unitText + QLatin1Char(')');
}

QString GroundStressText(const typANCINF& rec, int unit)
{
    // The unit indexes the array below, so it has to be checked first.
    if (unit != 0 && unit != 1)
        return QString();
    const typCOND& cond = rec.usrCond[static_cast<std::size_t>(unit)];
    float value = 0;
    if (rec.bytAssType == 0)
        value = cond.sngResFri;
    else if (rec.bytAssType == 1)
        value = cond.sngStrsFri;
    else
        return QString();
    if (value == 0.0f)
        return QString();
    return FormatAlign(value, StressUnitFor(unit).pattern, 2, 2);
}

BondStressCell BondStressCellFor(const typANCINF& rec, int entry, int unit)
{
    BondStressCell cell;
    // A bad unit or a zero-based entry outside the list returns the default cell, which is marked
    // empty. A stored 0 is also marked empty, but still carries the decimals and range.
    if ((unit != 0 && unit != 1) || entry < 0 || entry >= kTendonEntries)
        return cell;
    const StressUnitSpec units = StressUnitFor(unit);
    cell.decimals = units.decimals;
    cell.lowest = units.lowest;
    cell.highest = units.highest;
    cell.value = rec.usrTENDON[static_cast<std::size_t>(entry)].sngStrsAdh[static_cast<std::size_t>(unit)];
    cell.empty = cell.value == 0.0f;
    return cell;
}

TensileFactorCaptions TensileFactorCaptionsFor(const typSK5& factors, int tensileOnlyCount,
                                               int tendonCount)
{
    const QString pattern = QStringLiteral("0.00");
    // Indices are standard (0 ground anchor, 1 building guideline), factor (0 Tus, 1 Tys) and
    // case.
    auto f = [&](int ass, int item, int kase) {
        return vb::Format(factors.usrAss[static_cast<std::size_t>(ass)]
                              .sngRate[static_cast<std::size_t>(item)][static_cast<std::size_t>(kase)],
                          pattern);
    };
    // Tendons of material 4 or 5 method 1 have no yield load of their own.
    const bool tensileOnly = tendonCount > 0 && tensileOnlyCount == tendonCount;

    // Tys is dropped only when the whole list is tensile-only: 2 rows of 3 still show both
    // factors. The count must be above 0, since an empty list would otherwise match as 0 == 0.
    TensileFactorCaptions c;
    for (int k = 0; k < 3; ++k) {
        c.tus[static_cast<std::size_t>(k)] = f(0, 0, k);
        c.tys[static_cast<std::size_t>(k)] = tensileOnly ? QStringLiteral(" -") : f(0, 1, k);
    }
    // Building guideline: case 1 at tensioning, case 2 at anchoring completion.
    // Without a chosen tendon both factors are shown, as the ranks of the
    // ground-anchor standard show theirs.
    auto line = [&](int kase) {
        std::array<QString, 4> l;
        l[0] = f(1, 0, kase);
        // The last two parts stay empty here, leaving their labels blank.
        if (tensileOnly) {
            l[1] = QStringLiteral("Tus");
        } else {
            l[1] = QStringLiteral("Tus と");
            l[2] = f(1, 1, kase);
            l[3] = QStringLiteral("Tys の小さいほうの値");
        }
        return l;
    };
    c.tensioning = line(1);
    c.anchored = line(2);
    return c;
}

TendonRowButtons TendonRowButtonsFor(const typTENINF& tendon, const TypDetailItemInf& detail)
{
    constexpr uint32_t white = 0xFFFFFF;
    constexpr uint32_t pink = 0xFFD2D2; // red 255, green 210, blue 210
    bool hasDetail = false;
    // Material 1 is decided by its method, material 2 by its standard; other materials have no
    // detail settings.
    if (tendon.intCode == 1) {
        for (int m : {7, 11, 15, 16, 17, 19, 20})
            hasDetail = hasDetail || tendon.intMeCode == m;
    } else if (tendon.intCode == 2) {
        hasDetail = tendon.intStaNo == 2 || tendon.intStaNo == 3;
    }
    TendonRowButtons b;
    if (!hasDetail) {
        b.statusText = QStringLiteral("－");
        b.statusColor = white;
        b.detailText = QStringLiteral("－");
        return b;
    }
    b.detailButton = true;
    b.detailText = QStringLiteral("詳細設定");
    // Asked only for rows that have details; each non-zero answer counts as complete.
    if (IsDetailComplete(1, tendon.intMeCode, detail) != 0) {
        b.statusText = QStringLiteral("済");
        b.statusColor = white;
    } else {
        b.statusText = QStringLiteral("未設定");
        b.statusColor = pink;
    }
    return b;
}

} // namespace lumo::basAnchor
