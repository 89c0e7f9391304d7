#pragma once
// The report matrix tests print every branch of a report through both
// back-ends (the paper engine's recorded pages and the .docx read back) and
// hand what was printed to one ReportMatrix, which runs the checks over it:
//
// - Formulas: every printed formula line (testsupport/printedformulas.h),
//   the outputs of one branch read together (a value printed on one page or
//   in one output serves the formulas of the others); per report kind and
//   back-end one line "formula lines <kind> <paper|docx>: checked C,
//   definitions D, …, values from elsewhere B, unread U" (B: lines checked
//   with a value their own page does not print, by where it was taken
//   from); every unread line is a finding. Formulas of symbols printed
//   with no number ("w ＝ Td ／ (lh ＋ lw)"): "formulas without numbers
//   <kind> <paper|docx>: lines L, judged J, with a reason R (reason count;
//   …)".
// - Tables: quantity × unit price = amount and the totals of the printed
//   tables (testsupport/printedtables.h), with the formulas; per kind and
//   back-end "tables <kind> <paper|docx>: tables T, rows R, totals S,
//   unread U"; every unread table line is a finding. A judged line (a
//   candidate with its verdict) printed by two outputs of a branch (the
//   list and the full report, paper and .docx) must print the same values.
//   A value printed rounded differs by its rounding at most. A stress of a
//   judged line (σs, σc, τo) over the allowable value the branch prints for
//   it (one value of σsa, σca, τoa) must not be judged OK; such a line
//   counts among the table rows checked. A row of stresses with no verdict
//   (a list of sections: "上部σx", "下部τy") is judged against the one
//   allowable value printed for its kind of stress (σ… against σsa, τ…
//   against τsa where no allowable value of its own symbol is printed);
//   "stresses <kind> <paper|docx>: rows R, over the allowable value O".
// - Outputs: every number of every table row printed by two outputs of a
//   branch agrees (testsupport/printedoutputs.h): the paper and the .docx
//   of one report row by row and cell by cell, and two reports of the
//   branch (the list and the full report) by the names of their rows; a
//   report that prints no table is compared paper against .docx line by
//   line (compareSameReportLines), and a comparison of paper and .docx that
//   reads nothing fails its kind; per
//   comparison "outputs <kind> paper / docx: rows R, cells C, unmatched U"
//   with the reasons of the unmatched rows. TV_DUMP_ROWS=<file> appends
//   every row compared and every row left unmatched to the file.
// - Verdicts: a required value printed beside the value used has its
//   comparison and verdict on the same page (testsupport/requiredverdicts.h);
//   per kind and back-end "verdicts <kind> <paper|docx>: lines found F, with
//   verdict V, excused E (reason count; …)".
// - Layout: the page layout of paper and .docx (testsupport/pagelayout.h);
//   per kind and back-end one line "layout <kind> <paper|docx>: …" with
//   what the check measured and what it left aside, by reason.
//
// Every layout the pages drew is noted, and saved when the test finishes,
// for the count of layouts printed over all matrix tests.
//
// An output with nothing printed, an unreadable .docx and a report kind in
// which no line was checked are findings too. Findings fail the test unless
// the ledger of findings not mended yet holds them
// (testsupport/findingsledger.h).

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include "testsupport/pagelayout.h"
#include "testsupport/printedformulas.h"
#include "testsupport/printedoutputs.h"
#include "testsupport/printedtables.h"
#include "testsupport/requiredverdicts.h"

#include <optional>

namespace report {
struct Page;
}

namespace testsupport {

enum class MatrixCheck { Formulas, Layout };

class ReportMatrix {
public:
    // layoutFolders: the folders the reports take their layouts from
    // (".../AnchorData/form/"); the layouts the pages drew from them count
    // towards "layouts printed" (testsupport/layoutcoverage.h).
    explicit ReportMatrix(MatrixCheck check, const QStringList& layoutFolders = {});
    void setLayoutFolders(const QStringList& folders) { layoutFolders_ = folders; }

    // The outputs between begin and end are one branch of the matrix.
    void beginBranch(const QString& branch);
    // The lines of the branch's tables add up this many stages, each rounded
    // on its own (a cost summary over all stages); 1 again at the next branch.
    void setRollUpStages(int stages) { rollUpStages_ = stages; }
    // kind names the report ("anchor report", "range sheet"); the same kind
    // printed by several branches counts together.
    void addPages(const QString& kind, const QList<::report::Page>& pages);
    // No bytes: the document was not saved.
    void addDocx(const QString& kind, const std::optional<QByteArray>& bytes);
    void addFinding(const QString& what);
    // A report kind that prints no arithmetic at all (a list of names and
    // coordinates), with the reason: it is not failed for having no checked
    // line, and any statement or table it does print is still checked.
    void declareNoArithmetic(const QString& kind, const QString& why);
    // A report kind that lists stresses with no verdict and leaves out the
    // sections that fail: a stress over its allowable value is a finding.
    // Without it such rows are counted as over the allowable value.
    void declareFailingLeftOut(const QString& kind) { failingLeftOut_ << kind; }
    // A line of the kind known to print a required value beside the value
    // used without their verdict (the part of the line given), with why it
    // is not mended here: counted as excused by that reason in the verdict
    // counts. Any other such line stays a finding.
    void declareVerdictOpen(const QString& kind, const QString& linePart, const QString& why)
    {
        verdictOpen_[kind] << qMakePair(linePart, why);
    }
    // The lines of points the branch entered, each a list of points: the
    // tables of points the outputs of the kind print are compared with
    // them ("points <kind> <paper|docx>: lines L, points P").
    void enterPoints(const QString& kind, const QList<QList<QPointF>>& lines) { entered_.insert(kind, lines); }
    // The tendons the branch selected (method, standard) and the standards
    // of each method in the catalogue: the outputs of the kind print those
    // tendons, each a standard of its method ("tendons <kind> <paper|docx>:
    // checked N").
    void enterTendons(const QString& kind, const QList<QPair<QString, QString>>& tendons,
                      const QMap<QString, QStringList>& catalogue)
    {
        tendons_.insert(kind, {tendons, catalogue});
    }
    // Rows the branch entered that the kind's tables print (on paper or in
    // the .docx, each in its own words): each printed as entered, by its
    // headings (testsupport/printedtables.h, checkEnteredRows; "entered
    // <kind> <paper|docx>: cells compared N").
    void enterRows(const QString& kind, bool docx, const QList<EnteredRow>& rows, bool everyPrinted)
    {
        enteredRows_[kind + (docx ? QStringLiteral(" docx") : QStringLiteral(" paper"))] = {rows, everyPrinted};
    }
    // Groups of items the branch ticked, which the outputs of the kind mark
    // with "○" ("ticks <kind> <paper|docx>: items N").
    void enterTicks(const QString& kind, const QList<TickedGroup>& groups) { ticks_.insert(kind, groups); }
    void endBranch();

    // Prints the counts and fails the current test on every finding its
    // ledger does not hold.
    void finish();

    // For the checkers' own tests: the findings so far, grouped by branch.
    QStringList findings() const;
    QStringList countLines() const;

private:
    struct Output {
        QString kind;
        bool docx = false;
        QList<PrintedLine> lines;
        QList<JudgedRow> judged;
        QList<ComparedRow> rows;
        QList<TableAsPrinted> tables;
    };
    void compareJudgedRows();
    void compareOutputs();
    // The comparisons of outputs: "<kind> paper / docx", "<kind> / <kind>".
    struct Compared {
        int rows = 0;
        int cells = 0;
        QMap<QString, int> unmatched; // by reason
    };
    void noteCompared(const QString& what, const OutputComparison& c);
    QStringList comparedOrder_;
    QMap<QString, Compared> compared_;
    void judgeAgainstAllowables();
    void judgeStressesWithoutVerdict();
    struct Counts {
        int checked = 0;
        int definitions = 0;
        int unread = 0;
        int definitionsWithOperator = 0;
        QMap<QString, int> operatorReasons;
        int comparisonsNotJudged = 0;
        QMap<QString, int> comparisonReasons;
        int borrowed = 0;
        QMap<QString, int> borrowedReasons;
        int bareFormulas = 0; // formulas of symbols printed without numbers
        int bareJudged = 0;
        QMap<QString, int> bareReasons;
        int tables = 0;
        int tableRows = 0;
        int tableTotals = 0;
        int tableUnread = 0;
        int stressRows = 0; // rows of stresses with no verdict judged against the allowable values
        int stressOver = 0; // of them, rows with a stress over its allowable value
        int comparedRows = 0; // rows compared with the other print of the report
        int pointLines = 0;   // lines of points compared with those entered
        int points = 0;
        int tendons = 0; // tendons printed and checked against the catalogue
        int enteredCells = 0; // cells of rows compared with those entered
        int tickedItems = 0;  // items of ticked groups judged by their marks
    };
    void checkTables(const QString& kind, bool docx, const QStringList& found, int tables, int rows, int totals,
                     const QStringList& unread);
    void noteOutput(const QString& kind, bool docx);
    MatrixCheck check_;
    QStringList layoutFolders_;
    QString branch_;
    int rollUpStages_ = 1;
    QList<Output> outputs_;
    QList<QPair<QString, QString>> findings_;
    // "<kind> <paper|docx>" in the order first printed.
    QStringList kindOrder_;
    QMap<QString, Counts> counts_;
    QMap<QString, QString> noArithmetic_;
    // "<kind> <paper|docx>": what the layout check measured.
    QMap<QString, LayoutCounts> layoutCounts_;
    QStringList failingLeftOut_;
    QMap<QString, QList<QList<QPointF>>> entered_; // of the current branch, by kind
    void comparePointsEntered();
    QMap<QString, QPair<QList<QPair<QString, QString>>, QMap<QString, QStringList>>> tendons_;
    QMap<QString, QPair<QList<EnteredRow>, bool>> enteredRows_; // "<kind> <paper|docx>" of the current branch
    QMap<QString, QList<TickedGroup>> ticks_;                   // by kind, of the current branch
    // "<kind> <paper|docx>": requirements and values used against their
    // verdicts (testsupport/requiredverdicts.h).
    QMap<QString, RequiredVerdictCounts> verdicts_;
    QMap<QString, QList<QPair<QString, QString>>> verdictOpen_; // by kind: line part, why
    void checkVerdicts(const QString& kind, bool docx, const QList<QList<PrintedLine>>& pages);
};

} // namespace testsupport
