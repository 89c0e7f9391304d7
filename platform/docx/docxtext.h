#pragma once
// Finding and replacing text in paragraphs. A paragraph's text is the text
// of its runs joined, with a map back to the run texts, so a mark that the
// editing split over several runs (part bold, part not) is found whole.
// Each paragraph is searched on its own (a match never spans two).

#include <pugixml.hpp>

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace docx {

// A pattern as the search takes it: literal, or with wildcards, where "*"
// stands for the shortest run of any characters and "?" for one character
// (everything else literal). Matching is exact: case and width count.
class TextPattern {
public:
    TextPattern(const QString& pattern, bool wildcard);
    bool isValid() const { return !pattern_.isEmpty(); }
    // The matches in text, left to right, not overlapping, none empty:
    // (start, length).
    QList<std::pair<int, int>> matches(const QString& text) const;

private:
    QString pattern_;
    bool wildcard_;
};

// The joined text of one paragraph and where each segment of it lies.
class ParagraphText {
public:
    explicit ParagraphText(pugi::xml_node p);
    const QString& text() const { return text_; }

    // Replaces the span by replacement, written into the run where the span
    // starts with that run's formatting; the rest of the span is cut from
    // the runs it covers (runs left empty go). Line breaks and tabs in the
    // replacement become breaks and tabs of the run. With colour (RRGGBB or
    // "auto") the replacement goes into a run of its own in that colour.
    // Spans must be replaced from the last to the first.
    void replace(int start, int length, const QString& replacement, const std::optional<QString>& colour = {});
    // Cuts the span and puts the run made by make (a w:r appended to the
    // paragraph it is given) where the span started.
    void replaceWithRun(int start, int length, const std::function<pugi::xml_node(pugi::xml_node p)>& make);
    // Drops the runs the replacements emptied.
    void tidy();

private:
    struct Segment {
        pugi::xml_node t;
        int start;
        int length;
    };
    int segmentAt(int offset) const;
    // Cuts [start, start+length) and returns the segment holding start,
    // whose text then ends where the span started; tail gets the text that
    // followed the span in that segment.
    int cut(int start, int length, QString* tail);

    pugi::xml_node p_;
    QString text_;
    std::vector<Segment> segments_;
    std::vector<pugi::xml_node> emptied_;
};

// Replaces every match of pattern in every paragraph below root; the number
// of replacements.
int replaceAll(pugi::xml_node root, const TextPattern& pattern, const QString& replacement,
               const std::optional<QString>& colour = {});

// Writes text into the text node t, turning CR, LF and CR LF into line
// breaks and tabs into tabs (sibling nodes of t in its run).
void writeRunText(pugi::xml_node t, const QString& text);

// A run after run with a copy of its properties, holding the children that
// followed after (moved); returns the new run.
pugi::xml_node splitRunAfter(pugi::xml_node run, pugi::xml_node after);

// The texts of a text box (w:txbxContent): its paragraphs joined by CR.
QString textBoxText(pugi::xml_node content);
// Makes text the whole text of the text box: one paragraph per line, in the
// formatting of its first paragraph and first run.
void setTextBoxText(pugi::xml_node content, const QString& text);

} // namespace docx
