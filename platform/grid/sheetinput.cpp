#include "grid/sheetinput.h"

#include "common/text/cp932.h"
#include "common/text/cp932check.h"
#include "common/vb/vbformat.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace grid {
namespace {

// How far a value may pass a limit and still count as on it: forms give
// limits that were Singles (0.1f is a little above 0.1), so a limit holds
// to the precision of a Single, and never by as much as half the last
// decimal the cell shows.
double slack(double limit, int decimals)
{
    return std::min(std::abs(limit) * 1.2e-7, 0.5 * std::pow(10.0, -decimals)) + 1e-12;
}

// A limit as the cell can hold it: the lowest rounded up, the highest down,
// to the cell's decimals (9.999 in a cell of two decimals is 9.99).
QString limitText(double limit, int decimals, bool lowest)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = lowest ? std::ceil((limit - slack(limit, decimals)) * scale)
                                 : std::floor((limit + slack(limit, decimals)) * scale);
    return numberText(scaled / scale, decimals);
}

// A typed number rounded to the cell's decimals, half away from zero as the
// decimal text reads: 1.005 is a hair below its half in binary and would
// otherwise keep 1.00.
double roundedAsTyped(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    double x = value * scale;
    x += std::copysign(std::abs(x) * 4 * std::numeric_limits<double>::epsilon(), x);
    return std::round(x) / scale;
}

} // namespace

QString halfWidthNumber(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'０' && u <= u'９')
            out += QChar(u'0' + (u - u'０'));
        else if (u == u'．')
            out += u'.';
        else if (u == u'－' || u == u'−')
            out += u'-';
        else if (u == u'＋')
            out += u'+';
        else if (u == u'\u3000')
            out += u' ';
        else
            out += c;
    }
    return out;
}

QString numberText(double value, int decimals)
{
    QString pattern = QStringLiteral("0");
    if (decimals > 0)
        pattern += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return vb::Format(value, pattern);
}

std::optional<double> plainNumber(const QString& text)
{
    static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString t = halfWidthNumber(text).trimmed();
    if (!plain.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QString quotedInput(const QString& text)
{
    constexpr qsizetype Longest = 20;
    QString t = text;
    t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t.size() > Longest ? t.left(Longest) + QStringLiteral("…") : t;
}

QString refusedInputText(const QString& item, const QString& text, const QString& reason)
{
    return QStringLiteral("%1に「%2」は入力できません。\r%3").arg(item, quotedInput(text), reason);
}

QString rangeReason(const QString& lowest, const QString& highest)
{
    return QStringLiteral("%1～%2の範囲で入力してください。").arg(lowest, highest);
}

QString decimalsReason(const QString& lowest, const QString& highest, int decimals)
{
    if (decimals <= 0)
        return QStringLiteral("%1～%2の範囲の整数で入力してください。").arg(lowest, highest);
    return QStringLiteral("%1～%2の範囲で、小数点以下 %3 桁までで入力してください。").arg(lowest, highest).arg(decimals);
}

int givenDecimals(const QString& text)
{
    const QString t = halfWidthNumber(text).trimmed();
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    if (point < 0)
        return 0;
    qsizetype end = t.size();
    while (end > point + 1 && t.at(end - 1) == QLatin1Char('0'))
        --end;
    return int(end - point - 1);
}

CellInput acceptCellInput(const SheetCell& cell, const QString& text)
{
    if (!cell.editable())
        return {false, {}, QStringLiteral("このセルは変更できません。")};
    switch (cell.type) {
    case CellType::Number: {
        if (halfWidthNumber(text).trimmed().isEmpty())
            return {true, QString(), {}};
        const std::optional<double> v = plainNumber(text);
        if (!v)
            return {false, {}, QStringLiteral("数値を入力してください。")};
        QString kept = numberText(roundedAsTyped(*v, cell.decimals), cell.decimals);
        if (kept.toDouble() == 0)
            kept = numberText(0.0, cell.decimals); // no "-0.000"
        // The value as the cell keeps it (rounded to its decimals) must lie
        // within its limits.
        const double rounded = kept.toDouble();
        const QString lowest = limitText(cell.minimum, cell.decimals, true);
        const QString highest = limitText(cell.maximum, cell.decimals, false);
        if (rounded < cell.minimum - slack(cell.minimum, cell.decimals)
            || rounded > cell.maximum + slack(cell.maximum, cell.decimals))
            return {false, {}, rangeReason(lowest, highest)};
        // More decimals than the cell keeps are refused, as the number boxes
        // refuse them: rounded, 12.5 % would be priced as 13 % and a width of
        // 12.7 mm worked as 13 mm without a word.
        if (givenDecimals(text) > cell.decimals)
            return {false, {}, decimalsReason(lowest, highest, cell.decimals)};
        return {true, kept, {}};
    }
    case CellType::Check: {
        const QString t = text.trimmed();
        if (t.isEmpty() || t == QLatin1String("0"))
            return {true, QString(), {}};
        if (t == QLatin1String("1"))
            return {true, QStringLiteral("1"), {}};
        return {false, {}, QStringLiteral("チェック欄には 1 か空欄を入力してください。")};
    }
    case CellType::Edit: {
        // Every grid's texts go into CP932 files: a character they cannot
        // hold, or more bytes than the stored field has, is refused here
        // rather than lost as "?" when the file is written.
        const QString bad = cp932::unencodable(text);
        if (!bad.isEmpty())
            return {false, {},
                    QStringLiteral("文字「%1」はデータファイルの文字コード（Shift-JIS）で表せません。").arg(bad)};
        if (cell.maxChars > 0 && text.size() > cell.maxChars)
            return {false, {}, QStringLiteral("%1 文字まで入力できます。（%2 文字あります）").arg(cell.maxChars).arg(text.size())};
        if (cell.maxBytes > 0 && cp932::byteLength(text) > cell.maxBytes)
            return {false, {},
                    QStringLiteral("全角で %1 文字、半角で %2 文字まで入力できます。").arg(cell.maxBytes / 2).arg(cell.maxBytes)};
        return {true, text, {}};
    }
    default:
        return {true, text, {}};
    }
}

} // namespace grid
