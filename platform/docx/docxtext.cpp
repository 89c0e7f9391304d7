/*
 * Searches paragraph text for patterns and edits the runs that hold it, and also reads and
 * rewrites the text of text boxes. A paragraph's texts are joined into one string with a list of
 * segments that leads from an offset back to its node. Matches come as spans of that string; a
 * span is first cut out of the nodes it covers, then the new text or run goes in where it started.
 * Segment offsets are taken once at construction and not updated, so spans are worked from the
 * last to the first. Nodes emptied on the way are remembered and removed at the end, which keeps
 * the segment handles valid while edits go on.
 */
#include "docx/docxtext.h"

#include "docx/docxxml.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstring>

namespace docx {

TextPattern::TextPattern(const QString& pattern, bool wildcard)
    : pattern_(pattern)
    , wildcard_(wildcard)
{
}

QList<std::pair<int, int>> TextPattern::matches(const QString& text) const
{
    QList<std::pair<int, int>> out;
    if (pattern_.isEmpty() || text.isEmpty())
        return out;
    // A wildcard pattern without "*" or "?" takes the plain search too, as no regular expression
    // is needed for it.
    const bool literal = !wildcard_
        || (!pattern_.contains(QLatin1Char('*')) && !pattern_.contains(QLatin1Char('?')));
    if (literal) {
        qsizetype from = 0;
        while ((from = text.indexOf(pattern_, from)) >= 0) {
            out.append({int(from), int(pattern_.size())});
            // Going on behind the whole match keeps matches from overlapping: "aa" in "aaa" is
            // found once, at 0.
            from += pattern_.size();
        }
        return out;
    }
    // The pattern is translated character by character, so "a*b" becomes "a.*?b". With nothing
    // behind it a "*" takes no characters: "a*" in "abc" gives the span (0, 1).
    QString rx;
    for (QChar c : pattern_) {
        if (c == QLatin1Char('*'))
            rx += QStringLiteral(".*?");
        else if (c == QLatin1Char('?'))
            rx += QLatin1Char('.');
        else
            rx += QRegularExpression::escape(QString(c));
    }
    // Without this option "." would stop at a line feed inside the text.
    const QRegularExpression re(rx, QRegularExpression::DotMatchesEverythingOption);
    qsizetype from = 0;
    while (from <= text.size()) {
        const QRegularExpressionMatch m = re.match(text, from);
        if (!m.hasMatch())
            break;
        // A pattern of "*" alone matches the empty string at each position. Such matches are
        // dropped, and stepping one character on keeps the loop from standing still.
        if (m.capturedLength() == 0) {
            from = m.capturedStart() + 1;
            continue;
        }
        out.append({int(m.capturedStart()), int(m.capturedLength())});
        from = m.capturedEnd();
    }
    return out;
}

namespace {

// The w:t nodes of a paragraph's own runs, in order (text boxes and
// pictures inside it are passed over: their paragraphs are searched on
// their own).
void collectTexts(pugi::xml_node node, std::vector<pugi::xml_node>& out)
{
    // Tabs and breaks add no character to the joined text, because w:t alone is collected.
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        const char* n = c.name();
        if (std::strcmp(n, "w:t") == 0) {
            out.push_back(c);
            continue;
        }
        if (std::strcmp(n, "w:drawing") == 0 || std::strcmp(n, "w:pict") == 0 || std::strcmp(n, "w:pPr") == 0
            || std::strcmp(n, "w:rPr") == 0 || std::strcmp(n, "mc:AlternateContent") == 0
            || std::strcmp(n, "w:txbxContent") == 0)
            continue;
        // Going down into other elements finds runs that are not direct children of the paragraph,
        // such as those in a hyperlink.
        collectTexts(c, out);
    }
}

// Puts the text that followed a cut span at the start of the split-off run.
void putTail(pugi::xml_node rest, const QString& tail)
{
    if (tail.isEmpty())
        return;
    // The properties must stay the first child of a run, so the text goes right behind them, or to
    // the front when there are none.
    pugi::xml_node rpr = rest.child("w:rPr");
    pugi::xml_node tt = rpr ? rest.insert_child_after("w:t", rpr) : rest.prepend_child("w:t");
    writeRunText(tt, tail);
}

// Removes a run that holds nothing but its properties.
void dropIfEmpty(pugi::xml_node run)
{
    for (pugi::xml_node c : run.children()) {
        if (!isNamed(c, "w:rPr"))
            return;
    }
    run.parent().remove_child(run);
}

// Gives a null node when the text does not stand directly in a w:r; callers test for that before
// they split the run.
pugi::xml_node runOf(pugi::xml_node t)
{
    pugi::xml_node r = t.parent();
    return isNamed(r, "w:r") ? r : pugi::xml_node();
}

} // namespace

ParagraphText::ParagraphText(pugi::xml_node p)
    : p_(p)
{
    std::vector<pugi::xml_node> ts;
    collectTexts(p, ts);
    // Two runs "Na" and "me" give the text "Name" with segments starting at 0 and 2, both of
    // length 2. An empty w:t gets a segment of length 0.
    for (pugi::xml_node t : ts) {
        const QString s = nodeText(t);
        segments_.push_back({t, int(text_.size()), int(s.size())});
        text_ += s;
    }
}

// Finds the segment whose half-open range holds offset. Segments of length 0 are never found, and
// an offset at or past the end of the text gives -1.
int ParagraphText::segmentAt(int offset) const
{
    for (int i = 0; i < int(segments_.size()); ++i) {
        const Segment& pc = segments_[std::size_t(i)];
        if (offset >= pc.start && offset < pc.start + pc.length)
            return i;
    }
    return -1;
}

int ParagraphText::cut(int start, int length, QString* tail)
{
    const int a = segmentAt(start);
    // Looking up the last character of the span, not the position behind it, keeps a span that
    // ends with its segment from reaching into the next one.
    const int b = segmentAt(start + length - 1);
    if (a < 0 || b < 0)
        return -1;
    Segment& first = segments_[std::size_t(a)];
    const QString firstText = nodeText(first.t);
    // With texts "Hel" and "lo wo", cutting 4 characters from 2 gives inA 2 and end 6. The first
    // text becomes "He", the second loses its first 3 characters and becomes "wo".
    const int inA = start - first.start;
    const int end = start + length;
    if (a == b) {
        *tail = firstText.mid(inA + length);
    } else {
        // What follows the span stays in its own later node here, so there is no tail to hand
        // back.
        tail->clear();
        for (int i = a + 1; i < b; ++i) {
            setNodeText(segments_[std::size_t(i)].t, QString());
            emptied_.push_back(segments_[std::size_t(i)].t);
        }
        Segment& last = segments_[std::size_t(b)];
        const QString rest = nodeText(last.t).mid(end - last.start);
        setNodeText(last.t, rest);
        if (rest.isEmpty())
            emptied_.push_back(last.t);
    }
    // Text before the span keeps its offsets, which is why spans further left can still be cut
    // afterwards.
    setNodeText(first.t, firstText.left(inA));
    return a;
}

void ParagraphText::replace(int start, int length, const QString& replacement, const std::optional<QString>& colour)
{
    QString tail;
    const int a = cut(start, length, &tail);
    if (a < 0)
        return;
    pugi::xml_node t = segments_[std::size_t(a)].t;
    if (!colour) {
        // The tail is written back behind the replacement. In "a-b-c" with "-" turned to "+", the
        // second mark gives "a-b+c", and the first then carries "b+c" along as its tail.
        writeRunText(t, nodeText(t) + replacement + tail);
        // An empty text with something after it in the run, such as a break just written, is not
        // listed for removal.
        if (nodeText(t).isEmpty() && !t.next_sibling())
            emptied_.push_back(t);
        return;
    }
    pugi::xml_node run = runOf(t);
    if (!run)
        return;
    // The run becomes up to three in a row: the text before the span, the coloured replacement,
    // and the rest with the tail. The coloured copy is inserted directly after the first run and
    // so lands before the rest.
    pugi::xml_node rest = splitRunAfter(run, t);
    putTail(rest, tail);
    pugi::xml_node coloured = run.parent().insert_copy_after(run, run);
    // The copy serves for its properties alone; its other children would double the content of the
    // first run.
    for (pugi::xml_node c = coloured.first_child(); c;) {
        pugi::xml_node next = c.next_sibling();
        if (!isNamed(c, "w:rPr"))
            coloured.remove_child(c);
        c = next;
    }
    pugi::xml_node rpr = ensureFirst(coloured, "w:rPr");
    setAttr(ensureChild(rpr, "w:color", kRPrOrder), "w:val", *colour);
    writeRunText(coloured.append_child("w:t"), replacement);
    if (nodeText(t).isEmpty())
        emptied_.push_back(t);
    dropIfEmpty(rest);
}

void ParagraphText::replaceWithRun(int start, int length, const std::function<pugi::xml_node(pugi::xml_node)>& make)
{
    QString tail;
    const int a = cut(start, length, &tail);
    if (a < 0)
        return;
    pugi::xml_node t = segments_[std::size_t(a)].t;
    pugi::xml_node run = runOf(t);
    if (!run)
        return;
    pugi::xml_node rest = splitRunAfter(run, t);
    putTail(rest, tail);
    // The made run is appended at the end of the parent and then moved behind the first run, ahead
    // of the rest. The parent is that of the run, which need not be the paragraph itself.
    pugi::xml_node made = make(run.parent());
    run.parent().insert_move_after(made, run);
    if (nodeText(t).isEmpty())
        emptied_.push_back(t);
    dropIfEmpty(rest);
}

void ParagraphText::tidy()
{
    for (pugi::xml_node t : emptied_) {
        // The text is looked at again, and a node that is not empty now stays.
        if (!t || !nodeText(t).isEmpty())
            continue;
        pugi::xml_node run = t.parent();
        run.remove_child(t);
        bool content = false;
        for (pugi::xml_node c : run.children()) {
            if (!isNamed(c, "w:rPr"))
                content = true;
        }
        // A run that still holds a break, tab or picture is kept, though its text is gone.
        if (!content && isNamed(run, "w:r"))
            run.parent().remove_child(run);
    }
    emptied_.clear();
}

int replaceAll(pugi::xml_node root, const TextPattern& pattern, const QString& replacement,
               const std::optional<QString>& colour)
{
    int count = 0;
    // The paragraphs are gathered before any edit, so changing runs does not disturb the walk.
    // Text-box paragraphs come as entries of their own and are left out of the text of the
    // paragraph around them, so a match there is counted once.
    for (pugi::xml_node p : paragraphsOf(root)) {
        ParagraphText pt(p);
        const auto found = pattern.matches(pt.text());
        for (auto it = found.crbegin(); it != found.crend(); ++it)
            pt.replace(it->first, it->second, replacement, colour);
        pt.tidy();
        count += int(found.size());
    }
    return count;
}

void writeRunText(pugi::xml_node t, const QString& text)
{
    // CR LF stands first among the alternatives, so the pair makes one break instead of two.
    static const QRegularExpression breaks(QStringLiteral("(\\r\\n|\\r|\\n|\\t)"));
    if (!text.contains(breaks)) {
        setNodeText(t, text);
        return;
    }
    pugi::xml_node parent = t.parent();
    pugi::xml_node at = t;
    qsizetype from = 0;
    bool firstText = true;
    // The first piece always goes into t, even when empty, so that its old text is replaced. Later
    // empty pieces make no node: "a", LF, LF, "b" becomes a text, two breaks and a text.
    auto textNode = [&](const QString& s) {
        if (firstText) {
            setNodeText(t, s);
            firstText = false;
            return;
        }
        if (s.isEmpty())
            return;
        at = parent.insert_child_after("w:t", at);
        setNodeText(at, s);
    };
    QRegularExpressionMatchIterator it = breaks.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        textNode(text.mid(from, m.capturedStart() - from));
        at = parent.insert_child_after(m.captured() == QLatin1String("\t") ? "w:tab" : "w:br", at);
        from = m.capturedEnd();
    }
    textNode(text.mid(from));
}

pugi::xml_node splitRunAfter(pugi::xml_node run, pugi::xml_node after)
{
    pugi::xml_node rest = run.parent().insert_child_after("w:r", run);
    if (pugi::xml_node rpr = run.child("w:rPr"))
        rest.append_copy(rpr);
    for (pugi::xml_node c = after.next_sibling(); c;) {
        // The next sibling is read before the move, since afterwards c has its neighbours in the
        // new run.
        pugi::xml_node next = c.next_sibling();
        rest.append_move(c);
        c = next;
    }
    return rest;
}

QString textBoxText(pugi::xml_node content)
{
    QStringList lines;
    for (pugi::xml_node p : content.children("w:p"))
        lines.append(ParagraphText(p).text());
    return lines.join(QLatin1Char('\r'));
}

void setTextBoxText(pugi::xml_node content, const QString& text)
{
    pugi::xml_node firstP = content.child("w:p");
    // The copies live in a document of their own because the originals go when the box is emptied
    // below.
    pugi::xml_document keep;
    pugi::xml_node ppr = firstP ? keep.append_copy(firstP.child("w:pPr")) : pugi::xml_node();
    pugi::xml_node rpr;
    if (firstP) {
        // The properties come from the first run that has some, which need not be the first run.
        forEach(firstP, "w:r", [&](pugi::xml_node r) {
            if (!rpr && r.child("w:rPr"))
                rpr = keep.append_copy(r.child("w:rPr"));
        });
    }
    while (pugi::xml_node c = content.first_child())
        content.remove_child(c);
    // CR LF is folded first; otherwise its LF would turn into a second CR and add an empty line.
    const QStringList lines = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\r"))
                                  .replace(QLatin1Char('\n'), QLatin1Char('\r'))
                                  .split(QLatin1Char('\r'));
    // An empty text still splits into one empty line, so the box keeps at least one paragraph.
    for (const QString& line : lines) {
        pugi::xml_node p = content.append_child("w:p");
        if (ppr)
            p.append_copy(ppr);
        if (line.isEmpty())
            continue;
        pugi::xml_node r = p.append_child("w:r");
        if (rpr)
            r.append_copy(rpr);
        writeRunText(r.append_child("w:t"), line);
    }
}

} // namespace docx
