#include "main/app/commandline.h"

#include <cmath>

namespace tervan::app {

QString ArgumentText(const QStringList& arguments)
{
    return arguments.mid(1).join(QLatin1Char(' '));
}

namespace {
// The window number after "#": a whole number; a text that is none (or out of
// the 32-bit range) names no window.
int32_t ownerWindowOf(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return 0;
    const double r = std::nearbyint(v); // rounds halves to even, as CLng does
    if (r < -2147483648.0 || r > 2147483647.0)
        return 0;
    return int32_t(r);
}
} // namespace

CommandLine ParseCommandLine(const QString& argumentText)
{
    CommandLine cl;
    const qsizetype hash = argumentText.lastIndexOf(QLatin1Char('#'));
    const QString key = hash >= 0 ? argumentText.left(hash) : argumentText;
    if (key == QLatin1String("/DDE")) {
        cl.startMode = 2;
        if (hash >= 0 && hash < argumentText.size() - 1)
            cl.ownerWindow = ownerWindowOf(argumentText.mid(hash + 1));
    } else if (key == QLatin1String("/MORVA5")) {
        cl.startMode = 3;
    }
    return cl;
}

QString CommandLineFilePath(const QString& argumentText)
{
    if (argumentText.isEmpty())
        return QString();
    if (argumentText.endsWith(QLatin1Char('"')))
        return argumentText.mid(1, argumentText.size() - 2);
    return argumentText;
}

} // namespace tervan::app
