#include "reaction/report/reportvalues.h"

#include "reaction/state/modulestate.h"

namespace kovo {

double PitchValue(const QString& pitchText)
{
    if (pitchText.isEmpty() || pitchText.trimmed() == QStringLiteral("配置不可"))
        return 0;
    // The number at the start of the part before "(": leading blanks
    // skipped, reading stops at the first character that cannot continue a
    // number. A text without "(" is read the same way.
    const QString head = pitchText.section(QLatin1Char('('), 0, 0);
    int i = 0;
    while (i < head.size() && head[i].isSpace())
        ++i;
    QString digits;
    bool point = false;
    if (i < head.size() && (head[i] == QLatin1Char('-') || head[i] == QLatin1Char('+')))
        digits += head[i++];
    for (; i < head.size(); ++i) {
        const QChar c = head[i];
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
        else if (c == QLatin1Char('.') && !point) {
            point = true;
            digits += c;
        } else
            break;
    }
    bool ok = false;
    const double v = digits.toDouble(&ok);
    return ok ? v : 0;
}

void SetPrintValues(const mSubHanryoku::ModuleState& s, ReportValues& v)
{
    (void)s;
    (void)v;
}

} // namespace kovo
