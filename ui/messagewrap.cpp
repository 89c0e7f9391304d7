#include "ui/messagewrap.h"

#include <QStringList>

#include <algorithm>

namespace ui {
namespace {

// Marks that close a phrase: a line may end after them but never start
// with them.
bool closesPhrase(QChar c)
{
    static const QString marks = QStringLiteral("、。，．,.!?！？)）」』】〕］]}｝〉》：:；;");
    return marks.contains(c);
}

bool opensPhrase(QChar c)
{
    static const QString marks = QStringLiteral("(（「『【〔［[{｛〈《");
    return marks.contains(c);
}

// Characters that never start a line: closing marks, small kana, the
// prolonged-sound and iteration marks, the middle dot.
bool mayNotStartLine(QChar c)
{
    static const QString marks = QStringLiteral("ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーゝゞヽヾ々・゛゜");
    return closesPhrase(c) || marks.contains(c) || c.isLowSurrogate();
}

bool isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

bool isHiragana(QChar c)
{
    return c.unicode() >= 0x3041 && c.unicode() <= 0x309F;
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() && !isHiragana(c);
}

bool isKatakana(QChar c)
{
    return (c.unicode() >= 0x30A1 && c.unicode() <= 0x30FA) || c.unicode() == 0x30FC;
}

// How good a break before line[i] is: 4 at a punctuation mark, bracket,
// blank or after a path separator, 3 where a run of hiragana ends before a word, 2 between other
// characters that may be parted, 1 inside a katakana word (only when nothing
// better fits), 0 where no break may fall.
int breakRank(const QString& line, qsizetype i)
{
    const QChar prev = line[i - 1];
    const QChar next = line[i];
    if (mayNotStartLine(next) || opensPhrase(prev) || prev.isHighSurrogate())
        return 0;
    // A path is broken after a folder's separator, so each line ends with a
    // whole folder name and the next never starts with a separator.
    if (isSeparator(next))
        return 0;
    // A decimal point or a thousands comma between digits is part of the
    // number: "0.001" and "12.7" stay on one line.
    const auto isDigit = [](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; };
    if ((prev == QLatin1Char('.') || prev == QLatin1Char(',')) && i >= 2 && isDigit(line[i - 2]) && isDigit(next))
        return 0;
    if (prev.isSpace() || closesPhrase(prev) || opensPhrase(next) || isSeparator(prev))
        return 4;
    if (isHiragana(prev) && isWordChar(next))
        return 3;
    // Letters and digits of one Latin word or number stay together.
    if (prev.unicode() < 0x80 && next.unicode() < 0x80 && prev.isLetterOrNumber() && next.isLetterOrNumber())
        return 0;
    if (isKatakana(prev) && isKatakana(next))
        return 1;
    return 2;
}

// The line broken into pieces no wider than maxWidth (a piece that cannot be
// broken stays whole).
QStringList wrapLine(QString rest, const QFontMetrics& fm, int maxWidth)
{
    QStringList out;
    while (rest.size() > 1 && fm.horizontalAdvance(rest) > maxWidth) {
        // The longest start of rest that fits.
        qsizetype fit = 1;
        for (qsizetype i = 2; i < rest.size(); ++i) {
            if (fm.horizontalAdvance(rest.left(i)) > maxWidth)
                break;
            fit = i;
        }
        // The best break within it; a good break is taken only when the line
        // it ends is at least half full.
        qsizetype cut = 0;
        for (int wanted : {4, 3, 2, 1}) {
            for (qsizetype i = fit; i >= 1 && !cut; --i) {
                if (breakRank(rest, i) < wanted)
                    continue;
                if (wanted > 2 && fm.horizontalAdvance(rest.left(i)) * 2 < maxWidth)
                    break;
                cut = i;
            }
            if (cut)
                break;
        }
        if (!cut)
            cut = fit;
        out << rest.left(cut);
        rest = rest.mid(cut);
    }
    out << rest;
    return out;
}

} // namespace

QString wrapMessageText(const QString& text, const QFontMetrics& fm, int maxWidth)
{
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines << wrapLine(line, fm, std::max(maxWidth, 1));
    return lines.join(QLatin1Char('\n'));
}

int widestLine(const QString& text, const QFontMetrics& fm)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

} // namespace ui
