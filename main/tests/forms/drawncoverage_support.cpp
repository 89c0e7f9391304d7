/*
 * Finds the classes that paint themselves by reading the sources as text, and collects what the
 * text-fit check did with them during a crawl. Measuring a window adds tagged, tab-separated lines
 * to a set, so a window measured twice adds nothing new. Saving and reading back share the suffix
 * ".drawn", which must stay the same in both. The credit step then compares the classes seen with
 * those found in the sources.
 */
#include "main/tests/forms/drawncoverage.h"

#include "main/tests/forms/windowclasses.h"
#include "main/tests/forms/windowcrawl.h"
#include "testsupport/textfits.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QWidget>

#include <gtest/gtest.h>

#include <iostream>

namespace tervan::apptest {

QHash<QString, QString> scanDrawnWidgetClasses(const QString& sourceDir)
{
    // class Name [final] : bases {   (export macros allowed before the name)
    static const QRegularExpression head(
        QStringLiteral(R"(\b(?:class|struct)\s+(?:[A-Z_]+_EXPORT\s+)?(\w+)\s*(?:final\s*)?:\s*[^{;()]*\{)"));
    static const QRegularExpression paint(QStringLiteral(R"(\bvoid\s+paintEvent\s*\()"));
    QHash<QString, QString> out;
    forEachProgramSource(sourceDir, [&](const QString& rel, const QString& text) {
        for (auto m = head.globalMatch(text); m.hasNext();) {
            const auto c = m.next();
            // The class body: up to the brace that closes the one the
            // head ends with.
            int depth = 0;
            // Starts on the head's own brace, so the depth is 1 after the first step. For "{ void
            // f() {} }" it runs 1, 2, 1, 0 and stops at the last brace.
            qsizetype end = c.capturedEnd() - 1;
            for (; end < text.size(); ++end) {
                if (text.at(end) == QLatin1Char('{'))
                    ++depth;
                else if (text.at(end) == QLatin1Char('}') && --depth == 0)
                    break;
            }
            const QString body = text.mid(c.capturedEnd(), end - c.capturedEnd());
            // The first declaration found keeps its file when a class name occurs again.
            if (paint.match(body).hasMatch() && !out.contains(c.captured(1)))
                out.insert(c.captured(1), rel);
        }
    });
    return out;
}

QSet<QString> creditedDrawnClasses(const WindowClassInventory& inv, const QHash<QString, QString>& drawn,
                                   const QSet<QString>& seen)
{
    QSet<QString> out, done;
    QStringList todo(seen.cbegin(), seen.cend());
    while (!todo.isEmpty()) {
        const QString c = todo.takeLast();
        if (done.contains(c))
            continue;
        // Marks the class before its bases are queued, so a base reached along several paths is
        // handled once and the loop ends.
        done.insert(c);
        if (drawn.contains(c))
            out.insert(c);
        // Bases are followed even from a class that does not paint itself: with C from B from A,
        // where only A paints, seeing C credits A.
        todo << inv.bases.value(c);
    }
    return out;
}

QStringList DrawnCoverage::measure(const QWidget* window)
{
    const testsupport::TextFitResult fit = testsupport::measureTextFits(window);
    if (qEnvironmentVariableIsSet("TV_TEXTFITS_LOG") && !fit.excused.isEmpty())
        std::cerr << "not measured in " << window->windowTitle().toStdString() << ": "
                  << fit.excused.join(QStringLiteral("; ")).toStdString() << std::endl;
    for (const QString& c : fit.drawnChecked)
        lines_.insert(QStringLiteral("drawn\t") + c);
    for (const QString& s : fit.drawnSkipped)
        lines_.insert(QStringLiteral("skipped\t") + s);
    // The window's class leads each view line, so equally named grids of different windows stay
    // apart.
    const QString cls = windowClassName(window);
    for (const QString& v : fit.alignmentViews)
        lines_.insert(QStringLiteral("view\t") + cls + u'|' + v);
    return fit.findings;
}

bool DrawnCoverage::save() const
{
    return saveCoverageLines(QStringLiteral(".drawn"), lines_);
}

QStringList savedDrawnCoverage(const QString& folder)
{
    const QSet<QString> lines = savedCoverageLines(folder, QStringLiteral(".drawn"));
    QStringList sorted(lines.cbegin(), lines.cend());
    // A QSet has no fixed order; sorting makes the result the same from run to run.
    sorted.sort();
    return sorted;
}

} // namespace tervan::apptest
