/*
 * Finds a program's window classes by reading its sources as text, and keeps on disk which of them
 * test runs opened. scanWindowClasses() gathers bases by plain name and window flags file by file,
 * then resolves template arguments, then walks up the bases to decide what is a window. credited()
 * walks the same base map from the classes shown. The save functions write sorted text files into
 * one coverage folder and the saved functions read back the union of the files found, so a count
 * is complete once the saving tests have run.
 */
#include "main/tests/forms/windowclasses.h"

#include "testsupport/layoutcoverage.h"

#include "testsupport/datatree.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include <gtest/gtest.h>

namespace tervan::apptest {

namespace {

// Reduces a base as written to the key used in the base map: "public tervan::BugaEditor<ns::F, B>"
// gives "BugaEditor".
QString classPlainName(QString name)
{
    name = name.trimmed();
    for (const char* word : {"public ", "protected ", "private ", "virtual "})
        while (name.startsWith(QLatin1String(word)))
            name = name.mid(int(qstrlen(word))).trimmed();
    // Template arguments go before the namespace: in "Editor<ns::Block>" the last "::" is inside
    // the brackets, and cutting there first would leave "Block>".
    const int angle = name.indexOf(QLatin1Char('<'));
    if (angle >= 0)
        name.truncate(angle);
    const int colons = name.lastIndexOf(QStringLiteral("::"));
    if (colons >= 0)
        name = name.mid(colons + 2);
    return name.trimmed();
}

// A list split at the commas outside template arguments.
QStringList classSplitTopLevel(const QString& list)
{
    QStringList out;
    // Counts open angle brackets, so "Editor<A, B>, Other" gives two parts and not three. Parts
    // keep their blanks; callers trim them.
    int depth = 0;
    QString current;
    for (QChar c : list) {
        if (c == QLatin1Char('<'))
            ++depth;
        else if (c == QLatin1Char('>'))
            --depth;
        if (c == QLatin1Char(',') && depth == 0) {
            out << current;
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.trimmed().isEmpty())
        out << current;
    return out;
}

// The base list of a class head, by plain names.
QStringList classSplitBases(const QString& list)
{
    QStringList out;
    for (const QString& part : classSplitTopLevel(list))
        out << classPlainName(part);
    return out;
}

// The template arguments of a base ("BugaEditor<frmBugaPaged, Block>"), as
// written.
QStringList classTemplateArguments(const QString& base)
{
    // First opening and last closing bracket, so nested templates stay whole. In the example above
    // they are at 10 and 30, and mid(11, 19) takes "frmBugaPaged, Block".
    const int open = base.indexOf(QLatin1Char('<'));
    const int close = base.lastIndexOf(QLatin1Char('>'));
    if (open < 0 || close <= open)
        return {};
    return classSplitTopLevel(base.mid(open + 1, close - open - 1));
}

// Walks up the bases depth first until it meets one of Qt's two window classes or a class whose
// constructor makes it a window. A name without an entry in bases ends its branch. seen must be
// empty at the start of each question.
bool classDerivesFromWindow(const QString& name, const QHash<QString, QStringList>& bases, const QSet<QString>& topLevel,
                            QSet<QString>& seen)
{
    if (name == QLatin1String("QDialog") || name == QLatin1String("QMainWindow") || topLevel.contains(name))
        return true;
    // Ends the recursion if classes of the same plain name form a circle. False is right for a
    // repeat, because the first visit already covers its bases.
    if (seen.contains(name))
        return false;
    seen.insert(name);
    for (const QString& b : bases.value(name))
        if (classDerivesFromWindow(b, bases, topLevel, seen))
            return true;
    return false;
}

} // namespace

// Follows the shown classes up through their bases, then drops what is no window class, such as
// QWidget. Credit goes up, not sideways: frmNijiPUC credits frmNiji but not frmNijiPC, which is
// not among its bases.
QSet<QString> WindowClassInventory::credited(const QSet<QString>& shown) const
{
    QSet<QString> out;
    QStringList todo(shown.cbegin(), shown.cend());
    while (!todo.isEmpty()) {
        const QString c = todo.takeLast();
        if (out.contains(c))
            continue;
        out.insert(c);
        todo << bases.value(c);
    }
    const QSet<QString> windows(classes.cbegin(), classes.cend());
    return out.intersect(windows);
}

void forEachProgramSource(const QString& sourceDir,
                          const std::function<void(const QString& rel, const QString& text)>& each)
{
    const QDir root(sourceDir);
    for (const char* folder : {"anchor", "reaction", "cost", "docout", "main", "ui", "platform", "common"}) {
        QDirIterator it(root.filePath(QLatin1String(folder)), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString rel = root.relativeFilePath(path);
            // Tested on the relative path, so a source folder that itself lies below a folder
            // named tests is still read.
            if (rel.contains(QStringLiteral("/tests/")))
                continue;
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                each(rel, QString::fromUtf8(f.readAll()));
        }
    }
}

// Leaves two things until all files are read: template arguments, because a template may be
// declared in a file read after its use, and the window decision, because the same holds for a
// base.
WindowClassInventory scanWindowClasses(const QString& sourceDir)
{
    WindowClassInventory inv;
    // class Name [final] : bases {   (export macros allowed before the name)
    static const QRegularExpression head(
        QStringLiteral(R"(\b(?:class|struct)\s+(?:[A-Z_]+_EXPORT\s+)?(\w+)\s*(?:final\s*)?:\s*([^{;()]*)\{)"));
    // A macro that declares a class of its first parameter: the classes are
    // its uses, KOVO_NIJI_FORM(frmNijiPC, 6).
    static const QRegularExpression define(QStringLiteral(R"(#define\s+(\w+)\((\w+)[^)]*\)((?:[^\n]*\\\n)*[^\n]*))"));
    // template <class Frame, class Block> right before a class head.
    static const QRegularExpression templateHead(QStringLiteral(R"(template\s*<([^<>]*)>\s*$)"));
    static const QRegularExpression spaceOrDots(QStringLiteral(R"([\s.]+)"));
    // A constructor that makes its widget a window of its own: the flags
    // given to its base ("QWidget(owner, Qt::Window)") or set in its body
    // ("setWindowFlags(Qt::Window | ...)").
    static const QRegularExpression constructor(QStringLiteral(R"(\b(\w+)::\1\s*\([^;{]*?\)\s*(:[^{;]*)?\{)"));
    // The closing word boundary matters: Qt::Window counts, while Qt::WindowFlags,
    // Qt::WindowStaysOnTopHint and Qt::ToolTip do not.
    static const QRegularExpression windowFlag(QStringLiteral(R"(\bQt::(?:Window|Dialog|Tool)\b)"));
    static const QRegularExpression setFlags(QStringLiteral(R"(\bsetWindowFlags?\s*\(([^;]*)\);)"));
    QSet<QString> topLevel;
    QList<std::pair<QString, QString>> heads; // class, base list as written
    QHash<QString, QList<int>> parameterBases; // class template, its parameters it derives from
    forEachProgramSource(sourceDir, [&](const QString& rel, const QString& source) {
        QString text = source;
        QList<std::pair<QString, QString>> macros; // macro, base
        for (auto m = define.globalMatch(text); m.hasNext();) {
            const auto d = m.next();
            const QRegularExpression inner(QStringLiteral(R"(\bclass\s+%1\s+(?:final\s*)?:\s*([^{]*)\{)").arg(d.captured(2)));
            const auto c = inner.match(d.captured(3));
            if (c.hasMatch())
                macros.append({d.captured(1), c.captured(1)});
        }
        // Must follow the collecting of macros and precede the searches below. Left in, a define
        // line would match as a use of its own macro, and the class head in its body would add the
        // parameter's name as a class.
        text.remove(define);
        for (auto m = constructor.globalMatch(text); m.hasNext();) {
            const auto c = m.next();
            // The body up to the next definition at the start of a line.
            const qsizetype end = text.indexOf(QStringLiteral("\n}"), c.capturedEnd());
            // With no later brace at the start of a line, end is -1 and the length -1 takes the
            // rest of the file.
            const QString body = text.mid(c.capturedEnd(), end < 0 ? -1 : end - c.capturedEnd());
            bool window = windowFlag.match(c.captured(2)).hasMatch();
            for (auto f = setFlags.globalMatch(body); f.hasNext() && !window;)
                window = windowFlag.match(f.next().captured(1)).hasMatch();
            if (window)
                topLevel.insert(c.captured(1));
        }
        // Uses are looked for in the file that defines the macro. The first argument becomes a
        // class with the bases found in the macro's body.
        for (const auto& [macro, baseList] : macros) {
            const QRegularExpression use(QStringLiteral(R"(\b%1\(\s*(\w+))").arg(macro));
            for (auto m = use.globalMatch(text); m.hasNext();) {
                const QString name = m.next().captured(1);
                inv.bases[name] << classSplitBases(baseList);
                inv.declaredIn.insert(name, rel);
            }
        }
        for (auto m = head.globalMatch(text); m.hasNext();) {
            const auto c = m.next();
            inv.bases[c.captured(1)] << classSplitBases(c.captured(2));
            heads.append({c.captured(1), c.captured(2)});
            if (!inv.declaredIn.contains(c.captured(1)))
                inv.declaredIn.insert(c.captured(1), rel);
            // A class template deriving from its own parameters.
            const qsizetype from = std::max<qsizetype>(0, c.capturedStart() - 300);
            const auto t = templateHead.match(text.mid(from, c.capturedStart() - from));
            if (!t.hasMatch())
                continue;
            QStringList parameters;
            // "class Frame = QDialog" loses its default and leaves its last word, "Frame";
            // "class... Args" gives "Args".
            for (const QString& p : classSplitTopLevel(t.captured(1)))
                parameters << p.section(QLatin1Char('='), 0, 0).trimmed().section(spaceOrDots, -1);
            const QStringList bases = classSplitBases(c.captured(2));
            for (int i = 0; i < parameters.size(); ++i)
                if (bases.contains(parameters[i]))
                    parameterBases[c.captured(1)] << i;
        }
    });
    // A class deriving from such a template derives from the arguments in
    // those places too: frmBugaA2 : BugaEditor<frmBugaPaged, ...>.
    for (const auto& [name, baseList] : heads)
        for (const QString& base : classSplitTopLevel(baseList)) {
            const QStringList arguments = classTemplateArguments(base);
            // BugaEditor<F, B> : F recorded place 0, so frmBugaA2 gains its argument 0,
            // frmBugaPaged, as a base. A place beyond the arguments written, where a default
            // applies, is skipped.
            for (int i : parameterBases.value(classPlainName(base)))
                if (i < arguments.size())
                    inv.bases[name] << classPlainName(arguments[i]);
        }
    // A class needs an entry in the base map to be counted; a window flag in its constructor is
    // not enough. QHash has no fixed order, hence the sort below.
    for (auto it = inv.bases.cbegin(); it != inv.bases.cend(); ++it) {
        QSet<QString> seen;
        if (classDerivesFromWindow(it.key(), inv.bases, topLevel, seen))
            inv.classes << it.key();
    }
    inv.classes.sort();
    return inv;
}

// A sibling of the delivered folder: "/b/delivered" would give "/b/window-coverage". cleanPath()
// works on the text alone, so the folder need not exist yet.
QString windowCoverageFolder()
{
    return QDir::cleanPath(QDir(testsupport::deliveredFolder()).absoluteFilePath(QStringLiteral("../window-coverage")));
}

QString windowCoverageFile(const QString& suffix)
{
    return windowCoverageFolder() + u'/' + testsupport::runningTestFileName() + suffix;
}

// Writes class, tab and state on one line, which savedOpenedWindowClasses() splits again, so a
// state must hold no tab or line break. An earlier file of the same name is replaced.
bool saveOpenedWindowClasses(const QHash<QString, QString>& stateOfClass)
{
    if (!QDir().mkpath(windowCoverageFolder()))
        return false;
    QFile out(windowCoverageFile(QStringLiteral(".txt")));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QStringList sorted = stateOfClass.keys();
    sorted.sort();
    QByteArray text;
    for (const QString& c : sorted)
        text += c.toUtf8() + '\t' + stateOfClass.value(c).toUtf8() + '\n';
    return out.write(text) == text.size();
}

bool saveCoverageLines(const QString& suffix, const QSet<QString>& lines)
{
    if (!QDir().mkpath(windowCoverageFolder()))
        return false;
    QFile out(windowCoverageFile(suffix));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QStringList sorted(lines.cbegin(), lines.cend());
    sorted.sort();
    const QByteArray text = sorted.join(QLatin1Char('\n')).toUtf8() + '\n';
    return out.write(text) == text.size();
}

// Joins the lines of the files whose names end in suffix. A missing folder gives an empty set, and
// a file that cannot be opened is passed over.
QSet<QString> savedCoverageLines(const QString& folder, const QString& suffix)
{
    QSet<QString> out;
    for (const QFileInfo& f : QDir(folder).entryInfoList({u'*' + suffix}, QDir::Files, QDir::Name)) {
        QFile in(f.filePath());
        if (!in.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : in.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                out.insert(QString::fromUtf8(line.trimmed()));
    }
    return out;
}

bool saveMeasuredWindowStates(const QSet<QString>& states)
{
    return saveCoverageLines(QStringLiteral(".states"), states);
}

QSet<QString> savedMeasuredWindowStates(const QString& folder)
{
    return savedCoverageLines(folder, QStringLiteral(".states"));
}

QHash<QString, QStringList> savedOpenedWindowClasses(const QString& folder)
{
    QHash<QString, QStringList> out;
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (const QFileInfo& f : files) {
        QFile in(f.filePath());
        if (!in.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : in.readAll().split('\n')) {
            const QList<QByteArray> parts = line.trimmed().split('\t');
            if (parts.value(0).isEmpty())
                continue;
            // A line without a tab still counts its class, with an empty state. The reference
            // stays valid because out gets no other entry before its last use.
            QStringList& states = out[QString::fromUtf8(parts.value(0))];
            const QString state = QString::fromUtf8(parts.value(1));
            if (!states.contains(state))
                states << state;
        }
    }
    return out;
}

} // namespace tervan::apptest
