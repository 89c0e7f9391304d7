// The grid check against a small window whose grids depart from their limits
// tables in the ways a form can: a number column that forgot its limits, a
// number column kept as free text, a text column without its width, a
// refusal that misses the item's name, a required cell Delete empties, a
// grid without a table. Each is found; the grid that agrees with its table
// is clean.

#include "testsupport/gridinput.h"

#include "platform/grid/gridlimits.h"
#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"
#include "ui/sheetview.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

namespace {

using grid::CellType;
using grid::ColumnLimit;
using grid::SheetModel;

class GridCheckSample : public QWidget {
public:
    GridCheckSample()
    {
        new QVBoxLayout(this);

        // 数量 0 to 999 with two decimals, 名称 of 10 bytes, 採用 a check box.
        SheetModel& agrees = add("sprAgrees", 3, 5);
        agrees.setText(1, 0, QStringLiteral("数量"));
        agrees.setText(2, 0, QStringLiteral("名称"));
        agrees.setText(3, 0, QStringLiteral("採用"));
        agrees.setCellType(1, SheetModel::All, CellType::Number);
        agrees.setDecimals(1, SheetModel::All, 2);
        agrees.setNumberRange(1, SheetModel::All, 0, 999);
        agrees.setTextLimit(2, SheetModel::All, 10);
        agrees.setCellType(3, SheetModel::All, CellType::Check);
        for (int r = 1; r <= 5; ++r) {
            agrees.setText(1, r, QStringLiteral("%1.00").arg(r));
            agrees.setText(2, r, QStringLiteral("杭%1").arg(r));
        }

        // The same 数量 column without its range.
        SheetModel& forgot = add("sprForgot", 1, 5);
        forgot.setText(1, 0, QStringLiteral("数量"));
        forgot.setCellType(1, SheetModel::All, CellType::Number);
        forgot.setDecimals(1, SheetModel::All, 2);

        // 長さ, a number, kept as free text.
        SheetModel& freeText = add("sprFreeText", 1, 5);
        freeText.setText(1, 0, QStringLiteral("長さ"));

        // 名称 without its width.
        SheetModel& noWidth = add("sprNoWidth", 1, 5);
        noWidth.setText(1, 0, QStringLiteral("名称"));

        // A column its table names 杭長 under the heading 値: a refusal that
        // names only the heading misses the item.
        SheetModel& named = add("sprNamed", 1, 3);
        named.setText(1, 0, QStringLiteral("値"));
        named.setCellType(1, SheetModel::All, CellType::Number);
        named.setNumberRange(1, SheetModel::All, 0, 50);

        // A length that must not be blank: Delete empties it all the same.
        SheetModel& required = add("sprRequired", 1, 3);
        required.setText(1, 0, QStringLiteral("長さ"));
        required.setCellType(1, SheetModel::All, CellType::Number);
        required.setNumberRange(1, SheetModel::All, 0, 50);
        for (int r = 1; r <= 3; ++r)
            required.setText(1, r, QStringLiteral("1.00"));

        // Rows named by their heading under a grade that is a bare number: a
        // block of lines refused for its second line names that line's row.
        SheetModel& rowNamed = add("sprRowNamed", 1, 3);
        rowNamed.setText(1, 0, QStringLiteral("24"));
        rowNamed.setText(0, 1, QStringLiteral("杭A"));
        rowNamed.setText(0, 2, QStringLiteral("杭B"));
        rowNamed.setText(0, 3, QStringLiteral("杭C"));
        rowNamed.setCellType(1, SheetModel::All, CellType::Number);
        rowNamed.setDecimals(1, SheetModel::All, 2);
        rowNamed.setNumberRange(1, SheetModel::All, 0, 50);

        // A grid no table was written for.
        SheetModel& noTable = add("sprNoTable", 2, 3);
        noTable.setLocked(1, SheetModel::All, true);

        resize(500, 900);
        show();
    }

    SheetModel& add(const char* name, int columns, int rows)
    {
        sheets_.push_back(std::make_unique<SheetModel>(columns, rows));
        auto* view = new ui::SheetView(this);
        view->setObjectName(QString::fromLatin1(name));
        view->setSheet(sheets_.back().get());
        layout()->addWidget(view);
        return *sheets_.back();
    }

private:
    std::vector<std::unique_ptr<SheetModel>> sheets_;
};

} // namespace

TV_GRID_LIMITS(agrees, "GridCheckSample", "sprAgrees",
               {ColumnLimit::number(1, 1, 0, 999, 2), ColumnLimit::text(2, 2, 10), ColumnLimit::check(3, 3)})
TV_GRID_LIMITS(forgot, "GridCheckSample", "sprForgot", {ColumnLimit::number(1, 1, 0, 999, 2)})
TV_GRID_LIMITS(freeText, "GridCheckSample", "sprFreeText", {ColumnLimit::number(1, 1, 0, 100, 1)})
TV_GRID_LIMITS(noWidth, "GridCheckSample", "sprNoWidth", {ColumnLimit::text(1, 1, 10)})
TV_GRID_LIMITS(named, "GridCheckSample", "sprNamed", {ColumnLimit::number(1, 1, 0, 50, 2).named("杭長")})
TV_GRID_LIMITS(required, "GridCheckSample", "sprRequired", {ColumnLimit::number(1, 1, 0, 50, 2).required()})
TV_GRID_LIMITS(rowNamed, "GridCheckSample", "sprRowNamed", {ColumnLimit::number(1, 1, 0, 50, 2)})

namespace {

QStringList findingsOf(const testsupport::GridCheckResult& r, const QString& grid)
{
    QStringList about;
    for (const QString& f : r.findings)
        if (f.contains(QLatin1Char('/') + grid + QLatin1Char(' ')) || f.contains(QLatin1Char('/') + grid + QLatin1Char(':')))
            about.append(f);
    return about;
}

bool anyContains(const QStringList& list, const QString& words)
{
    for (const QString& s : list)
        if (s.contains(words))
            return true;
    return false;
}

std::string joined(const QStringList& list)
{
    return list.join(QLatin1Char('\n')).toStdString();
}

} // namespace

TEST(GridCheck, EachDepartureFromTheTableIsFoundAndTheGridThatAgreesIsClean)
{
    GridCheckSample window;
    msg::ScriptedResponder boxes;
    const testsupport::GridCheckResult r = testsupport::checkGridInput(&window, boxes);

    EXPECT_TRUE(findingsOf(r, QStringLiteral("sprAgrees")).isEmpty()) << joined(findingsOf(r, QStringLiteral("sprAgrees")));

    // The forgotten range lets −1 and eight nines in.
    const QStringList forgot = findingsOf(r, QStringLiteral("sprForgot"));
    EXPECT_TRUE(anyContains(forgot, QStringLiteral("minus one typed"))) << joined(forgot);
    EXPECT_TRUE(anyContains(forgot, QStringLiteral("eight nines pasted"))) << joined(forgot);

    // The number kept as text: its kind, and letters taken.
    const QStringList freeText = findingsOf(r, QStringLiteral("sprFreeText"));
    EXPECT_TRUE(anyContains(freeText, QStringLiteral("the table says number, the cell is free text"))) << joined(freeText);
    EXPECT_TRUE(anyContains(freeText, QStringLiteral("letters typed"))) << joined(freeText);

    // The missing width lets eleven bytes in.
    const QStringList noWidth = findingsOf(r, QStringLiteral("sprNoWidth"));
    EXPECT_TRUE(anyContains(noWidth, QStringLiteral("a byte too wide pasted"))) << joined(noWidth);
    EXPECT_TRUE(anyContains(noWidth, QStringLiteral("a kanji too wide typed"))) << joined(noWidth);

    // A refusal that does not name the item the table gives.
    const QStringList named = findingsOf(r, QStringLiteral("sprNamed"));
    EXPECT_TRUE(anyContains(named, QStringLiteral("letters pasted: the refusal does not name \"杭長\""))) << joined(named);

    // Delete empties a cell that must not be blank.
    const QStringList required = findingsOf(r, QStringLiteral("sprRequired"));
    EXPECT_TRUE(required.contains(QStringLiteral("GridCheckSample/sprRequired (1, 2) Delete: a required cell was left empty")))
        << joined(required);

    // The grid without a table: the window, the grid and its first editable cell.
    EXPECT_TRUE(r.findings.contains(QStringLiteral("GridCheckSample/sprNoTable: no limits table, yet cell (2, 1) is editable")))
        << joined(r.findings);

    // A refusal that names the row of the line refused.
    EXPECT_TRUE(findingsOf(r, QStringLiteral("sprRowNamed")).isEmpty()) << joined(findingsOf(r, QStringLiteral("sprRowNamed")));

    EXPECT_EQ(r.gridsInWindow, 8);
    EXPECT_EQ(r.gridsChecked, 7);
    EXPECT_EQ(r.columnsInTables, 9);
    EXPECT_EQ(r.columnsChecked, 9);
    EXPECT_EQ(r.countLines(), (QStringList{QStringLiteral("grids checked: 7 of 8"), QStringLiteral("columns checked: 9 of 9")}));
}

// A block of the table over cells the user may not change, or beyond the
// grid, is a finding as well.
TEST(GridCheck, ABlockOverLockedCellsIsFound)
{
    GridCheckSample window;
    // The 名称 column locked in its last two rows.
    auto* grid = window.findChild<ui::SheetView*>(QStringLiteral("sprAgrees"));
    grid->sheet()->setLocked(2, 4, true);
    grid->sheet()->setLocked(2, 5, true);
    msg::ScriptedResponder boxes;
    const testsupport::GridCheckResult r = testsupport::checkGridInput(&window, boxes);
    EXPECT_TRUE(r.findings.contains(QStringLiteral(
        "GridCheckSample/sprAgrees (2, 4): the table gives limits to 2 cell(s) of column 2 the user may not change")))
        << joined(findingsOf(r, QStringLiteral("sprAgrees")));
}

// The tables the sources declare: the program's .cpp files, not its tests.
TEST(GridCheck, DeclaredTablesAreReadFromTheProgramSources)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&](const QString& relative, const QByteArray& text) {
        QDir(dir.path()).mkpath(QFileInfo(dir.filePath(relative)).path());
        QFile f(dir.filePath(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write(QStringLiteral("cost/forms/frmdigl.cpp"),
          "TV_GRID_LIMITS(lengths, \"frmDigL\", \"vaSpread1\",\n"
          "               {grid::ColumnLimit::number(2, 12, 0, 999.999, 3),\n"
          "                grid::ColumnLimit::text(13, 13, 20).rows(2)})\n"
          "TV_GRID_LIMITS(note, \"frmDigL\", \"vaSpread2\", {grid::ColumnLimit::check(1, 1)})\n");
    write(QStringLiteral("cost/tests/forms/frmdigl_test.cpp"),
          "TV_GRID_LIMITS(sample, \"Sample\", \"spr\", {grid::ColumnLimit::check(1, 1)})\n");
    write(QStringLiteral("main/forms/other.cpp"), "// no grid here\n");
    // One macro that writes the table of each window showing the same grid.
    write(QStringLiteral("reaction/tables/schema.cpp"),
          "#define ANGLE_LIMITS(id, owner)                \\\n"
          "    TV_GRID_LIMITS(id, owner, \"spd1\",          \\\n"
          "                   {grid::ColumnLimit::check(1, 1), grid::ColumnLimit::number(2, 3, 0, 999, 0)})\n"
          "ANGLE_LIMITS(angleA, \"frmAngleA\")\n"
          "ANGLE_LIMITS(angleB, \"frmAngleB\")\n");

    const QList<testsupport::DeclaredGridTable> tables = testsupport::declaredGridTables(dir.path());
    ASSERT_EQ(tables.size(), 4);
    EXPECT_EQ(tables[0].owner, QStringLiteral("frmDigL"));
    EXPECT_EQ(tables[0].grid, QStringLiteral("vaSpread1"));
    EXPECT_EQ(tables[0].file, QStringLiteral("cost/forms/frmdigl.cpp"));
    EXPECT_EQ(tables[0].columns, 12);
    EXPECT_EQ(tables[1].grid, QStringLiteral("vaSpread2"));
    EXPECT_EQ(tables[1].columns, 1);
    EXPECT_EQ(tables[2].owner, QStringLiteral("frmAngleA"));
    EXPECT_EQ(tables[3].owner, QStringLiteral("frmAngleB"));
    EXPECT_EQ(tables[3].grid, QStringLiteral("spd1"));
    EXPECT_EQ(tables[3].file, QStringLiteral("reaction/tables/schema.cpp"));
    EXPECT_EQ(tables[3].columns, 3);

    // A crawl's tally: M counts the declared tables and the grids met
    // without one; a grid shown by two windows is counted once, and of a
    // table this program does not link the columns tried count by number.
    testsupport::GridCheckTally tally(dir.path());
    testsupport::GridCheckResult one;
    one.checkedGrids = {QStringLiteral("frmDigL/vaSpread1")};
    one.checkedColumns = {11};
    one.checkedColumnKeys = {{1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012}};
    one.gridsWithoutTable = {QStringLiteral("frmX/spr1")};
    tally.add(one);
    tally.add(one);
    EXPECT_EQ(tally.lines(), (QStringList{QStringLiteral("grids checked: 1 of 5"), QStringLiteral("columns checked: 11 of 19")}));
}

// The columns count what the sources declare: a declared column no state
// tried is named (a count of the columns each state tried said N of N all
// the same), unless its table names it skipped with a reason; a block of the
// columns a grid gets from its data counts once; a grid tried against a
// table no source declares is named.
TV_GRID_LIMITS(coverageTried, "CoverageSample", "sprTried",
               {ColumnLimit::number(1, 2, 0, 9, 0), ColumnLimit::text(3, 3, 10)})
TV_GRID_LIMITS(coverageSkips, "CoverageSample", "sprSkips",
               {ColumnLimit::number(1, 1, 0, 9, 0), ColumnLimit::number(2, 2, 0, 9, 0).untried("shown only while printing")})
TV_GRID_LIMITS(coverageStandards, "CoverageSample", "sprStandards", {ColumnLimit::number(3, 3, 0, 9, 0).toLastColumn()})

TEST(GridCheck, ColumnsAreCountedAgainstTheDeclaredOnes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath(QStringLiteral("main/forms"));
    QFile f(dir.filePath(QStringLiteral("main/forms/coverage.cpp")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("TV_GRID_LIMITS(coverageTried, \"CoverageSample\", \"sprTried\", {})\n"
            "TV_GRID_LIMITS(coverageSkips, \"CoverageSample\", \"sprSkips\", {})\n"
            "TV_GRID_LIMITS(coverageStandards, \"CoverageSample\", \"sprStandards\", {})\n");
    f.close();

    testsupport::GridCheckResult r;
    // Three columns tried in all (what the old count added up), two of them
    // the same declared column 1; column 3 of sprTried never.
    r.checkedGrids = {QStringLiteral("CoverageSample/sprTried"), QStringLiteral("CoverageSample/sprSkips"),
                      QStringLiteral("CoverageSample/sprStandards"), QStringLiteral("CoverageSample/sprMadeAtRunTime")};
    r.checkedColumns = {3, 1, 3, 2};
    r.checkedColumnKeys = {{1001, 1001, 1002}, {1001}, {1003, 1004, 1005}, {1001, 1002}};
    const testsupport::GridCoverage c = testsupport::gridCoverage(testsupport::declaredGridTables(dir.path()), {r});

    EXPECT_EQ(c.lines(), (QStringList{QStringLiteral("grids checked: 3 of 3"), QStringLiteral("columns checked: 4 of 6"),
                                      QStringLiteral("columns skipped: 1")}));
    EXPECT_EQ(c.untried, QStringList{QStringLiteral("CoverageSample/sprTried: column 3 of rows 1-")});
    EXPECT_EQ(c.skipped,
              QStringList{QStringLiteral("CoverageSample/sprSkips: column 2 of rows 1-: shown only while printing")});
    EXPECT_EQ(c.undeclared, QStringList{QStringLiteral("CoverageSample/sprMadeAtRunTime")});
}

// Three grids for the rules a table can state beyond a fixed range: a name of
// at most 5 characters (its window cuts a longer one), a range read from a
// criteria file when the grid is checked, and one column per standard the
// file holds, from column 2 to the last.
namespace {

class RuleSample : public QWidget {
public:
    RuleSample()
    {
        new QVBoxLayout(this);
        add("sprChars", 1, 3).setText(1, 0, QStringLiteral("名称"));
        SheetModel& fromFile = add("sprFromFile", 1, 3);
        fromFile.setText(1, 0, QStringLiteral("自由長"));
        fromFile.setCellType(1, SheetModel::All, CellType::Number);
        fromFile.setDecimals(1, SheetModel::All, 1);
        fromFile.setNumberRange(1, SheetModel::All, 4, 50);
        SheetModel& standards = add("sprStandards", 4, 3);
        for (int c = 2; c <= 4; ++c) {
            standards.setText(c, 0, QStringLiteral("規格%1").arg(c - 1));
            standards.setCellType(c, SheetModel::All, CellType::Number);
            standards.setDecimals(c, SheetModel::All, 1);
            standards.setNumberRange(c, SheetModel::All, 0, 9.9);
        }
        standards.setLocked(1, SheetModel::All, true);
        resize(500, 600);
        show();
    }

    SheetModel& add(const char* name, int columns, int rows)
    {
        sheets_.push_back(std::make_unique<SheetModel>(columns, rows));
        auto* view = new ui::SheetView(this);
        view->setObjectName(QString::fromLatin1(name));
        view->setSheet(sheets_.back().get());
        layout()->addWidget(view);
        if (cutTo > 0 && QLatin1String(name) == QLatin1String("sprChars")) {
            // The window cuts a longer name to its length, as a grid's editor keeps it.
            SheetModel* sheet = sheets_.back().get();
            connect(view, &ui::SheetView::changed, this, [this, sheet](int col, int row) {
                if (sheet->text(col, row).size() > cutTo)
                    sheet->setText(col, row, sheet->text(col, row).left(cutTo));
            });
        }
        return *sheets_.back();
    }

    static inline int cutTo = 0;
    static inline double fileMaximum = 40;

private:
    std::vector<std::unique_ptr<SheetModel>> sheets_;
};

bool freeLengthFromFile(double& minimum, double& maximum)
{
    minimum = 4;
    maximum = RuleSample::fileMaximum;
    return true;
}

} // namespace

TV_GRID_LIMITS(ruleChars, "RuleSample", "sprChars", {ColumnLimit::text(1, 1).characters(5)})
TV_GRID_LIMITS(ruleFromFile, "RuleSample", "sprFromFile",
               {ColumnLimit::number(1, 1, 4, 30, 1).rangeFrom(freeLengthFromFile, "the criteria file")})
TV_GRID_LIMITS(ruleStandards, "RuleSample", "sprStandards", {ColumnLimit::number(2, 2, 0, 9.9, 1).toLastColumn()})

TEST(GridCheck, LengthRangeFromAFileAndColumnsToTheLastAreHeldToTheTable)
{
    // A window that keeps the whole of a long name, a cell whose range is
    // not the file's, and a standard's column that forgot its range.
    RuleSample::cutTo = 0;
    RuleSample::fileMaximum = 40;
    {
        RuleSample window;
        window.findChild<ui::SheetView*>(QStringLiteral("sprStandards"))->sheet()->setNumberRange(4, SheetModel::All, 0, 1e9);
        msg::ScriptedResponder boxes;
        const testsupport::GridCheckResult r = testsupport::checkGridInput(&window, boxes);
        EXPECT_TRUE(anyContains(findingsOf(r, QStringLiteral("sprChars")), QStringLiteral("a character too long pasted")))
            << joined(r.findings);
        EXPECT_TRUE(anyContains(findingsOf(r, QStringLiteral("sprFromFile")), QStringLiteral("above highest pasted")))
            << joined(r.findings);
        const QStringList standards = findingsOf(r, QStringLiteral("sprStandards"));
        EXPECT_TRUE(anyContains(standards, QStringLiteral("(4, 2) eight nines"))) << joined(standards);
        EXPECT_FALSE(anyContains(standards, QStringLiteral("(3, 2)"))) << joined(standards);
    }
    // The window that cuts the name, a file that allows what the cell does,
    // every standard's column within its range: clean, and the standards
    // count as the one column the table declares.
    RuleSample::cutTo = 5;
    RuleSample::fileMaximum = 50;
    RuleSample window;
    msg::ScriptedResponder boxes;
    const testsupport::GridCheckResult r = testsupport::checkGridInput(&window, boxes);
    EXPECT_TRUE(r.findings.isEmpty()) << joined(r.findings);
    EXPECT_EQ(r.columnsInTables, 3);
    EXPECT_EQ(r.checkedColumnKeys.value(2), (QList<int>{1002, 1003, 1004}));
}

// The confirm: after the hostile inputs the check puts a value within the
// table into each number column tried, presses the window's OK and reads the
// record the window keeps, not the grid again.
namespace {

class ConfirmSample : public QWidget {
public:
    ConfirmSample() : sheet_(1, 3)
    {
        new QVBoxLayout(this);
        sheet_.setText(1, 0, QStringLiteral("実施率"));
        sheet_.setCellType(1, SheetModel::All, CellType::Number);
        sheet_.setDecimals(1, SheetModel::All, 1);
        sheet_.setNumberRange(1, SheetModel::All, 0, 99.9);
        auto* view = new ui::SheetView(this);
        view->setObjectName(QStringLiteral("sprRitu"));
        view->setSheet(&sheet_);
        layout()->addWidget(view);
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("OKButton"));
        layout()->addWidget(ok);
        connect(ok, &QPushButton::clicked, this, [this] {
            for (int r = 1; r <= 3; ++r) {
                const double v = sheet_.text(1, r).toDouble();
                // The planted fault: the record keeps whole percent only.
                record[std::size_t(r - 1)] = wholeOnly ? std::round(v) : v;
            }
        });
        resize(300, 300);
        show();
    }

    static inline bool wholeOnly = true;
    std::array<double, 3> record{};

private:
    SheetModel sheet_;
};

} // namespace

TV_GRID_LIMITS(confirmRitu, "ConfirmSample", "sprRitu", {ColumnLimit::number(1, 1, 0, 99.9, 1)})

TEST(GridCheck, TheConfirmedRecordHoldsWhatTheCellsShowed)
{
    testsupport::setGridConfirm(QStringLiteral("ConfirmSample"),
                                {QStringLiteral("OKButton"), [](QWidget* w, const QString& grid, int col, int row) -> std::optional<double> {
                                     if (grid != QLatin1String("sprRitu") || col != 1)
                                         return std::nullopt;
                                     return static_cast<ConfirmSample*>(w)->record.at(std::size_t(row - 1));
                                 }});
    msg::ScriptedResponder boxes;
    ConfirmSample::wholeOnly = true;
    {
        ConfirmSample window;
        const testsupport::GridCheckResult r = testsupport::checkGridInput(&window, boxes);
        EXPECT_TRUE(r.findings.contains(
            QStringLiteral("ConfirmSample/sprRitu (1, 2): \"99.9\" confirmed, the record holds 100")))
            << joined(r.findings);
    }
    ConfirmSample::wholeOnly = false;
    {
        ConfirmSample window;
        const testsupport::GridCheckResult r = testsupport::checkGridInput(&window, boxes);
        EXPECT_TRUE(r.findings.isEmpty()) << joined(r.findings);
        EXPECT_DOUBLE_EQ(window.record[1], 99.9);
    }
    testsupport::setGridConfirm(QStringLiteral("ConfirmSample"), {});
}

// Each cell confirmed gets a value of its own within its grid, so that a
// record that keeps a cell's value in another cell's place is seen: two
// columns swapped (numbers and short texts), a row kept one row down.
// Planted: with one value in every cell of a column's kind each of these
// records holds what the cells showed.
namespace {

enum class Misplace { None, Columns, RowDown };

class MisplaceSample : public QWidget {
public:
    MisplaceSample() : sheet_(4, 2)
    {
        new QVBoxLayout(this);
        for (int col = 1; col <= 4; ++col)
            sheet_.setText(col, 0, QStringLiteral("項目%1").arg(col));
        for (int col = 1; col <= 2; ++col) {
            sheet_.setCellType(col, SheetModel::All, CellType::Number);
            sheet_.setDecimals(col, SheetModel::All, 1);
            sheet_.setNumberRange(col, SheetModel::All, 0, 99.9);
        }
        for (int col = 3; col <= 4; ++col) {
            sheet_.setCellType(col, SheetModel::All, CellType::Edit);
            sheet_.setTextLength(col, SheetModel::All, 2);
        }
        auto* view = new ui::SheetView(this);
        view->setObjectName(QStringLiteral("sprGrid"));
        view->setSheet(&sheet_);
        layout()->addWidget(view);
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("OKButton"));
        layout()->addWidget(ok);
        connect(ok, &QPushButton::clicked, this, [this] {
            for (int row = 1; row <= 2; ++row)
                if (lowerFirst && sheet_.text(1, row).toDouble() > sheet_.text(2, row).toDouble()) {
                    msg::MsgBox(QStringLiteral("下限値≦上限値の値を指定してください。"), msg::vbExclamation);
                    return;
                }
            for (int row = 1; row <= 2; ++row)
                for (int col = 1; col <= 4; ++col) {
                    int from = col, fromRow = row;
                    if (fault == Misplace::Columns)
                        from = col == 1 ? 2 : col == 2 ? 1 : col == 3 ? 4 : 3;
                    else if (fault == Misplace::RowDown)
                        fromRow = std::max(1, row - 1);
                    record[std::size_t(row - 1)][std::size_t(col - 1)] = sheet_.text(from, fromRow);
                }
        });
        resize(400, 300);
        show();
    }

    static inline Misplace fault = Misplace::None;
    // OK refuses a row whose column 1 exceeds its column 2.
    static inline bool lowerFirst = false;
    std::array<std::array<QString, 4>, 2> record{};

private:
    SheetModel sheet_;
};

} // namespace

// Each row its own block, so that both rows of every column are confirmed.
TV_GRID_LIMITS(misplaceGrid, "MisplaceSample", "sprGrid",
               {ColumnLimit::number(1, 2, 0, 99.9, 1).rows(1, 1), ColumnLimit::number(1, 2, 0, 99.9, 1).rows(2, 2),
                ColumnLimit::text(3, 4).characters(2).rows(1, 1), ColumnLimit::text(3, 4).characters(2).rows(2, 2)})

TEST(GridCheck, TheConfirmFindsAValueKeptInAnotherCellsPlace)
{
    const auto kept = [](QWidget* w, const QString& grid, int col, int row) -> std::optional<QString> {
        if (grid != QLatin1String("sprGrid") || col < 1 || col > 4 || row < 1 || row > 2)
            return std::nullopt;
        return static_cast<MisplaceSample*>(w)->record[std::size_t(row - 1)][std::size_t(col - 1)];
    };
    testsupport::setGridConfirm(QStringLiteral("MisplaceSample"),
                                {QStringLiteral("OKButton"),
                                 [kept](QWidget* w, const QString& grid, int col, int row) -> std::optional<double> {
                                     const std::optional<QString> t = kept(w, grid, col, row);
                                     bool ok = false;
                                     const double v = t ? t->toDouble(&ok) : 0;
                                     return ok ? std::optional<double>(v) : std::nullopt;
                                 },
                                 {}, kept});
    struct Case {
        Misplace fault;
        const char* cells; // the cells named, each once
    };
    const Case cases[] = {
        {Misplace::None, ""},
        {Misplace::Columns, "(1, 1) (1, 2) (2, 1) (2, 2) (3, 1) (3, 2) (4, 1) (4, 2)"},
        {Misplace::RowDown, "(1, 2) (2, 2) (3, 2) (4, 2)"},
    };
    msg::ScriptedResponder boxes;
    for (const Case& c : cases) {
        MisplaceSample::fault = c.fault;
        MisplaceSample window;
        const testsupport::GridCheckResult r = testsupport::checkGridInput(&window, boxes);
        EXPECT_EQ(r.confirmedCells, 8);
        QStringList named;
        for (const QString& f : r.findings) {
            EXPECT_TRUE(f.contains(QLatin1String("confirmed, the record holds"))) << f.toStdString();
            named.append(f.section(u':', 0, 0).section(u' ', 1));
        }
        named.sort();
        EXPECT_EQ(named.join(u' '), QString::fromLatin1(c.cells)) << joined(r.findings);
    }
    MisplaceSample::fault = Misplace::None;
    testsupport::setGridConfirm(QStringLiteral("MisplaceSample"), {});
}

// A window that demands a pair in order (a lower limit left of its upper
// one) is confirmed with values in that order when its confirm names the
// run, each cell still its own value; without the run the window refuses.
TEST(GridCheck, TheConfirmKeepsTheOrderTheWindowDemands)
{
    const auto number = [](QWidget* w, const QString& grid, int col, int row) -> std::optional<double> {
        if (grid != QLatin1String("sprGrid") || col < 1 || col > 2 || row < 1 || row > 2)
            return std::nullopt;
        bool ok = false;
        const double v = static_cast<MisplaceSample*>(w)->record[std::size_t(row - 1)][std::size_t(col - 1)].toDouble(&ok);
        return ok ? std::optional<double>(v) : std::nullopt;
    };
    MisplaceSample::lowerFirst = true;
    msg::ScriptedResponder boxes;
    for (const bool named : {false, true}) {
        testsupport::GridConfirm confirm{QStringLiteral("OKButton"), number};
        if (named)
            confirm.ascending = {{QStringLiteral("sprGrid"), {1, 2}}};
        testsupport::setGridConfirm(QStringLiteral("MisplaceSample"), confirm);
        MisplaceSample window;
        const testsupport::GridCheckResult r = testsupport::checkGridInput(&window, boxes);
        if (named) {
            EXPECT_TRUE(r.findings.isEmpty()) << joined(r.findings);
            EXPECT_EQ(r.confirmedCells, 4);
            for (std::size_t row = 0; row < 2; ++row)
                EXPECT_LT(window.record[row][0].toDouble(), window.record[row][1].toDouble()) << row;
            EXPECT_NE(window.record[0][0], window.record[1][0]);
        } else {
            ASSERT_FALSE(r.findings.isEmpty());
            EXPECT_TRUE(r.findings.first().contains(QLatin1String("the confirm said"))) << joined(r.findings);
        }
    }
    MisplaceSample::lowerFirst = false;
    testsupport::setGridConfirm(QStringLiteral("MisplaceSample"), {});
}

// The confirm of a text column compares the text the record keeps with the
// text the cell showed; a box the window asks for before it accepts is
// filled first. Planted: a record that keeps the name in a field of 20 bytes
// (ten full-width characters of the thirty the cell keeps).
namespace {

class ConfirmTextSample : public QWidget {
public:
    ConfirmTextSample() : sheet_(1, 2)
    {
        new QVBoxLayout(this);
        sheet_.setText(1, 0, QStringLiteral("名称"));
        sheet_.setCellType(1, SheetModel::All, CellType::Edit);
        sheet_.setTextLength(1, SheetModel::All, 30);
        auto* view = new ui::SheetView(this);
        view->setObjectName(QStringLiteral("sprName"));
        view->setSheet(&sheet_);
        layout()->addWidget(view);
        auto* required = new QLineEdit(this);
        required->setObjectName(QStringLiteral("txtRequired"));
        layout()->addWidget(required);
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("OKButton"));
        layout()->addWidget(ok);
        connect(ok, &QPushButton::clicked, this, [this, required] {
            if (required->text().isEmpty())
                return; // refused: nothing is kept
            for (int r = 1; r <= 2; ++r)
                record[std::size_t(r - 1)] = byteField ? sheet_.text(1, r).left(10) : sheet_.text(1, r);
        });
        resize(300, 300);
        show();
    }

    static inline bool byteField = true;
    std::array<QString, 2> record{};

private:
    SheetModel sheet_;
};

} // namespace

TV_GRID_LIMITS(confirmName, "ConfirmTextSample", "sprName", {ColumnLimit::text(1, 1).characters(30)})

TEST(GridCheck, TheConfirmedRecordHoldsTheTextTheCellShowed)
{
    const auto text = [](QWidget* w, const QString& grid, int col, int row) -> std::optional<QString> {
        const QString kept = static_cast<ConfirmTextSample*>(w)->record.at(std::size_t(row - 1));
        return grid == QLatin1String("sprName") && col == 1 && !kept.isEmpty() ? std::optional<QString>(kept)
                                                                               : std::nullopt;
    };
    const auto noNumber = [](QWidget*, const QString&, int, int) -> std::optional<double> { return std::nullopt; };
    const auto fillRequired = [](QWidget* w) { w->findChild<QLineEdit*>(QStringLiteral("txtRequired"))->setText(QStringLiteral("1")); };
    msg::ScriptedResponder boxes;
    struct Case {
        bool byteField;
        bool prepare;
        const char* finding; // a part of the one finding; null: none
    };
    const Case cases[] = {{true, true, "confirmed, the record holds \""},
                          {false, false, "confirmed, yet the record holds no text for the cell"},
                          {false, true, nullptr}};
    for (const Case& c : cases) {
        ConfirmTextSample::byteField = c.byteField;
        testsupport::setGridConfirm(QStringLiteral("ConfirmTextSample"),
                                    {QStringLiteral("OKButton"), noNumber, {}, text,
                                     c.prepare ? std::function<void(QWidget*)>(fillRequired) : nullptr});
        ConfirmTextSample window;
        const testsupport::GridCheckResult r = testsupport::checkGridInput(&window, boxes);
        if (c.finding) {
            ASSERT_EQ(r.findings.size(), 1) << joined(r.findings);
            EXPECT_TRUE(r.findings.first().contains(QString::fromUtf8(c.finding))) << joined(r.findings);
        } else {
            EXPECT_TRUE(r.findings.isEmpty()) << joined(r.findings);
            EXPECT_GT(r.confirmedCells, 0);
        }
    }
    testsupport::setGridConfirm(QStringLiteral("ConfirmTextSample"), {});
}

// The confirm of a choice column: the value a person picks there (one the
// window offers) is typed, and the record must keep that choice. Planted: a
// record that keeps the bar after the one chosen.
namespace {

class ConfirmChoiceSample : public QWidget {
public:
    ConfirmChoiceSample() : sheet_(1, 2)
    {
        new QVBoxLayout(this);
        sheet_.setText(1, 0, QStringLiteral("鉄筋"));
        sheet_.setCellType(1, SheetModel::All, CellType::Edit);
        sheet_.setText(1, 1, QStringLiteral("D13"));
        sheet_.setText(1, 2, QStringLiteral("D13"));
        auto* view = new ui::SheetView(this);
        view->setObjectName(QStringLiteral("sprBar"));
        view->setSheet(&sheet_);
        layout()->addWidget(view);
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("OKButton"));
        layout()->addWidget(ok);
        connect(ok, &QPushButton::clicked, this, [this] {
            for (int r = 1; r <= 2; ++r) {
                const int chosen = int(bars().indexOf(sheet_.text(1, r))) + 1;
                record[std::size_t(r - 1)] = chosen > 0 && nextBar ? chosen + 1 : chosen;
            }
        });
        resize(300, 300);
        show();
    }

    static QStringList bars() { return {QStringLiteral("D13"), QStringLiteral("D16"), QStringLiteral("D19")}; }
    static inline bool nextBar = true;
    std::array<int, 2> record{};

private:
    SheetModel sheet_;
};

} // namespace

TV_GRID_LIMITS(confirmBar, "ConfirmChoiceSample", "sprBar", {ColumnLimit::choice(1, 1)})

TEST(GridCheck, TheConfirmedRecordKeepsTheChoiceTyped)
{
    const auto stored = [](QWidget* w, const QString& grid, int col, int row) -> std::optional<double> {
        const int kept = static_cast<ConfirmChoiceSample*>(w)->record.at(std::size_t(row - 1));
        return grid == QLatin1String("sprBar") && col == 1 && kept > 0 ? std::optional<double>(kept) : std::nullopt;
    };
    const auto d19 = [](QWidget*, const QString&, int, int) -> std::optional<std::pair<QString, double>> {
        return std::pair<QString, double>{QStringLiteral("D19"), 3};
    };
    msg::ScriptedResponder boxes;
    for (const bool planted : {true, false}) {
        ConfirmChoiceSample::nextBar = planted;
        testsupport::setGridConfirm(QStringLiteral("ConfirmChoiceSample"),
                                    {QStringLiteral("OKButton"), stored, {}, {}, {}, d19});
        ConfirmChoiceSample window;
        const testsupport::GridCheckResult r = testsupport::checkGridInput(&window, boxes);
        EXPECT_GT(r.confirmedCells, 0);
        if (planted)
            EXPECT_TRUE(r.findings.contains(QStringLiteral("ConfirmChoiceSample/sprBar (1, 2): \"D19\" confirmed, the record holds 4")))
                << joined(r.findings);
        else
            EXPECT_TRUE(r.findings.isEmpty()) << joined(r.findings);
    }
    testsupport::setGridConfirm(QStringLiteral("ConfirmChoiceSample"), {});
}

// A window whose tab pages keep their controls disabled while not current:
// before the confirm the check brings the grid's page forward, as a person
// does before typing, so that what the page's record keeps is confirmed.
// Without a confirm the check leaves the page alone. Planted: a record that
// keeps whole numbers only.
namespace {

class ConfirmPageSample : public QWidget {
public:
    ConfirmPageSample() : sheet_(1, 3)
    {
        new QVBoxLayout(this);
        auto* tabs = new QTabWidget(this);
        tabs->setObjectName(QStringLiteral("tabs"));
        tabs->addTab(new QWidget, QStringLiteral("一般"));
        auto* page = new QWidget;
        new QVBoxLayout(page);
        sheet_.setText(1, 0, QStringLiteral("付着応力度"));
        sheet_.setCellType(1, SheetModel::All, CellType::Number);
        sheet_.setDecimals(1, SheetModel::All, 2);
        sheet_.setNumberRange(1, SheetModel::All, 0.01, 9.99);
        auto* view = new ui::SheetView(page);
        view->setObjectName(QStringLiteral("sprTau"));
        view->setSheet(&sheet_);
        page->layout()->addWidget(view);
        tabs->addTab(page, QStringLiteral("種別"));
        page->setEnabled(false);
        connect(tabs, &QTabWidget::currentChanged, page, [page](int index) { page->setEnabled(index == 1); });
        layout()->addWidget(tabs);
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("OKButton"));
        layout()->addWidget(ok);
        connect(ok, &QPushButton::clicked, this, [this] {
            for (int r = 1; r <= 3; ++r)
                record[std::size_t(r - 1)] = std::round(sheet_.text(1, r).toDouble());
        });
        resize(300, 300);
        show();
    }

    std::array<double, 3> record{};

private:
    SheetModel sheet_;
};

} // namespace

TV_GRID_LIMITS(confirmPageTau, "ConfirmPageSample", "sprTau", {ColumnLimit::number(1, 1, 0.01, 9.99, 2)})

TEST(GridCheck, TheConfirmBringsTheGridsPageForward)
{
    msg::ScriptedResponder boxes;
    {
        ConfirmPageSample window;
        const testsupport::GridCheckResult r = testsupport::checkGridInput(&window, boxes);
        EXPECT_EQ(r.gridsChecked, 0);
        EXPECT_EQ(window.findChild<QTabWidget*>()->currentIndex(), 0);
    }
    testsupport::setGridConfirm(QStringLiteral("ConfirmPageSample"),
                                {QStringLiteral("OKButton"), [](QWidget* w, const QString& grid, int col, int row) -> std::optional<double> {
                                     if (grid != QLatin1String("sprTau") || col != 1)
                                         return std::nullopt;
                                     return static_cast<ConfirmPageSample*>(w)->record.at(std::size_t(row - 1));
                                 }});
    {
        ConfirmPageSample window;
        const testsupport::GridCheckResult r = testsupport::checkGridInput(&window, boxes);
        EXPECT_GT(r.confirmedCells, 0);
        EXPECT_TRUE(r.findings.contains(
            QStringLiteral("ConfirmPageSample/sprTau (1, 2): \"9.99\" confirmed, the record holds 10")))
            << joined(r.findings);
    }
    testsupport::setGridConfirm(QStringLiteral("ConfirmPageSample"), {});
}

// A dialog opened over a modal owner closes itself on OK: the check closes
// a dialog its confirm opens, never the owner beneath that becomes the active
// modal window. The OK here takes a while, so that the check's watch for new
// dialogs is due when the owner comes up again.
namespace {

class ConfirmOwnedSample : public QDialog {
public:
    explicit ConfirmOwnedSample(QWidget* owner) : QDialog(owner), sheet_(1, 3)
    {
        new QVBoxLayout(this);
        sheet_.setText(1, 0, QStringLiteral("名称"));
        sheet_.setCellType(1, SheetModel::All, CellType::Edit);
        sheet_.setTextLength(1, SheetModel::All, 10);
        auto* view = new ui::SheetView(this);
        view->setObjectName(QStringLiteral("sprName"));
        view->setSheet(&sheet_);
        layout()->addWidget(view);
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("OKButton"));
        layout()->addWidget(ok);
        connect(ok, &QPushButton::clicked, this, [this] {
            for (int r = 1; r <= 3; ++r)
                record[std::size_t(r - 1)] = sheet_.text(1, r);
            accept();
            QThread::msleep(50);
        });
        setWindowModality(Qt::ApplicationModal);
        resize(300, 300);
        show();
    }

    std::array<QString, 3> record{};

private:
    SheetModel sheet_;
};

} // namespace

TV_GRID_LIMITS(confirmOwnedName, "ConfirmOwnedSample", "sprName", {ColumnLimit::text(1, 1).characters(10)})

TEST(GridCheck, TheConfirmLeavesTheOwnerOfTheDialogItClosesOpen)
{
    testsupport::setGridConfirm(
        QStringLiteral("ConfirmOwnedSample"),
        {QStringLiteral("OKButton"), [](QWidget*, const QString&, int, int) -> std::optional<double> { return std::nullopt; },
         {},
         [](QWidget* w, const QString& grid, int col, int row) -> std::optional<QString> {
             if (grid != QLatin1String("sprName") || col != 1)
                 return std::nullopt;
             return static_cast<ConfirmOwnedSample*>(w)->record.at(std::size_t(row - 1));
         }});
    QDialog owner;
    owner.setWindowModality(Qt::ApplicationModal);
    owner.show();
    ConfirmOwnedSample window(&owner);
    msg::ScriptedResponder boxes;
    const testsupport::GridCheckResult r = testsupport::checkGridInput(&window, boxes);
    EXPECT_TRUE(r.findings.isEmpty()) << joined(r.findings);
    EXPECT_GT(r.confirmedCells, 0);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(owner.isVisible());
    testsupport::setGridConfirm(QStringLiteral("ConfirmOwnedSample"), {});
}

// A grid locked in one mode of the program (a read-only picker) and open in
// the others: the table says so, and the check holds the grid to it both
// ways. Planted: a grid that stays open in the mode, and one that is locked
// outside it.
namespace {

class PickerSample : public QWidget {
public:
    explicit PickerSample(bool locked) : sheet_(1, 3)
    {
        new QVBoxLayout(this);
        sheet_.setText(1, 0, QStringLiteral("余長"));
        sheet_.setCellType(1, SheetModel::All, CellType::Number);
        sheet_.setDecimals(1, SheetModel::All, 0);
        sheet_.setNumberRange(1, SheetModel::All, 0, 9999);
        sheet_.setLocked(1, SheetModel::All, locked);
        auto* view = new ui::SheetView(this);
        view->setObjectName(QStringLiteral("sprPick"));
        view->setSheet(&sheet_);
        layout()->addWidget(view);
        show();
    }
    static inline bool picking = false;

private:
    SheetModel sheet_;
};

bool samplePicking()
{
    return PickerSample::picking;
}

} // namespace

TV_GRID_LIMITS(pickerSample, "PickerSample", "sprPick",
               {ColumnLimit::number(1, 1, 0, 9999, 0).lockedWhile(samplePicking, "while picking")})

TEST(GridCheck, AGridLockedInOneModeIsHeldToItBothWays)
{
    struct Case {
        bool picking, locked;
        const char* finding; // null: clean
    };
    const Case cases[] = {
        {true, true, nullptr},
        {false, false, nullptr},
        {true, false, "PickerSample/sprPick (1, 1): column 1 is locked while picking, yet 3 of its cell(s) can be changed"},
        {false, true, "PickerSample/sprPick (1, 1): the table gives limits to 3 cell(s) of column 1 the user may not change"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finding ? c.finding : "clean");
        PickerSample::picking = c.picking;
        PickerSample window(c.locked);
        msg::ScriptedResponder boxes;
        const testsupport::GridCheckResult r = testsupport::checkGridInput(&window, boxes);
        if (c.finding)
            EXPECT_TRUE(r.findings.contains(QString::fromUtf8(c.finding))) << joined(r.findings);
        else
            EXPECT_TRUE(r.findings.isEmpty()) << joined(r.findings);
    }
    PickerSample::picking = false;
}

namespace {

// A grid whose window sets the range of its 長さ column on the rows in
// between only: its first and last rows take any number.
class EdgeRowsSample : public QWidget {
public:
    EdgeRowsSample()
    {
        new QVBoxLayout(this);
        sheet_.setText(1, 0, QStringLiteral("長さ"));
        sheet_.setCellType(1, SheetModel::All, CellType::Number);
        sheet_.setDecimals(1, SheetModel::All, 1);
        for (int r = 2; r <= 4; ++r)
            sheet_.setNumberRange(1, r, 0, 50);
        for (int r = 1; r <= 5; ++r)
            sheet_.setText(1, r, QStringLiteral("%1.0").arg(r));
        auto* view = new ui::SheetView(this);
        view->setObjectName(QStringLiteral("sprEdge"));
        view->setSheet(&sheet_);
        layout()->addWidget(view);
        resize(300, 400);
        show();
    }

private:
    SheetModel sheet_{1, 5};
};

} // namespace

TV_GRID_LIMITS(edgeRowsSample, "EdgeRowsSample", "sprEdge", {ColumnLimit::number(1, 1, 0, 50, 1)})

// The rows at the ends of a block are tried as well as its middle one: a
// window that leaves its limit off the first or last row is found there.
TEST(GridCheck, TheFirstAndLastRowsOfABlockAreTried)
{
    EdgeRowsSample window;
    msg::ScriptedResponder boxes;
    const testsupport::GridCheckResult r = testsupport::checkGridInput(&window, boxes);
    for (const char* cell : {"(1, 1) minus one typed", "(1, 5) minus one typed"})
        EXPECT_TRUE(anyContains(r.findings, QStringLiteral("EdgeRowsSample/sprEdge ") + QString::fromUtf8(cell)))
            << cell << "\n" << joined(r.findings);
    EXPECT_FALSE(anyContains(r.findings, QStringLiteral("sprEdge (1, 3)"))) << joined(r.findings);
    EXPECT_EQ(r.columnsChecked, 1);
}
