#pragma once
// A report line that prints a required value beside the value used must
// print their comparison and verdict on the same page: an engineer signing
// the report reads "必要 … / 使用 …" and looks for "≦ … OK" or "＞ … OUT"
// before the next page.
//
// - A heading (an enumeration, "３．", "(2)", "4.1", and no "=") is
//   neither a requirement nor a use. A line prints a value when a number
//   stands on it outside its enumeration and outside the designations of
//   products ("D16", "SS400", "KTB12.7-6").
// - A requirement line prints a value and says it is required: "必要",
//   "所要", or a bound "x ≧ … = 12.3"; "最小", "最大", "min", "max" only
//   when the line also prints the value used, for alone they name the
//   greatest force of a section ("最大曲げモーメント Mmax = 10.5").
// - A use line prints a value and the value used: "使用", "採用".
// - A requirement line is also a design value over its design capacity
//   against 1.0 ("γi × Md ／ Mud ＝ … ＝ 0.42 ≦ 1.0"), the check of a limit
//   state; its verdict ("曲げ耐力の照査　…　OK") must say OUT where it is over
//   1.0 and OK where it is within.
// - A verdict line prints a comparison sign (≦ ≧ < > ＜ ＞) and a verdict
//   (OK, OUT, NG).
// Every requirement or use line is found, and needs its own comparison and
// verdict: on its line; on the line after it where it prints the comparison
// itself; or a verdict line of its page that compares its value (names its
// symbol, "使用板厚 t ＝ 25 mm ≧ t'　…… OK" for "必要板厚 t' ＝ 12.3", or
// prints its value). A verdict of another line on the page does not serve.
// A summary table's required bar areas ("必要引張鉄筋量　As 295.4　521.2")
// are held column by column to the bars each member's row uses ("横　梁 …
// D13 4 506.8 … OK"): less than required under OK is a finding. A summary
// row's OK is held to the checks of its member on the pages after it (the
// quantities its headings print): one of them OUT or NG is a finding (τc
// over its allowable value where the row marks "※": stirrups take it).
// One without its verdict is excused only with a reason the check can name:
//   "a requirement with no value used on its page" (the rule needs both; the
//   bars a row prints count as used),
//   "a value used on a page that works nothing out" (no requirement and no
//   formula result beside it),
//   "a choice made so that its limit holds, judged against the value printed
//   after it" ("lab ≦ 2.0 m となるように、KTB12.7-6を使用する。").
// Any other line without its verdict is a finding naming the page and the
// line.
//
// Pages: the recorded pages of paper, the pages of a .docx (its paragraphs
// between page breaks).

#include "testsupport/printedformulas.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace report {
struct Page;
}

namespace testsupport {

struct RequiredVerdictCounts {
    int found = 0;       // requirement and use lines
    int withVerdict = 0; // of them, with a verdict on their page
    QMap<QString, int> excused; // by reason
    QString summary() const;
    void add(const RequiredVerdictCounts& o);
};

// The lines of one output, page by page; returns the findings.
QStringList checkRequiredVerdicts(const QList<QList<PrintedLine>>& pages, RequiredVerdictCounts* counts = nullptr);

// The paper pages and the .docx pages as lists of lines.
QList<QList<PrintedLine>> paperPagesOfLines(const QList<::report::Page>& pages);
QList<QList<PrintedLine>> docxPagesOfLines(const QByteArray& zipBytes);

} // namespace testsupport
