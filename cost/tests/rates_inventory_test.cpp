// The labour-rate file held to the rate editors' cells on reading: every
// declared column of every anchor-work rate grid, every entry box with its
// base combo and every cell of the reaction-structure editor is tried with a
// value outside its range in the delivered file, which must then be refused
// whole, naming the editor, the table or item, the row, the column and the
// range.

#include "cost_support.h"

#include "cost/engine/coststate.h"
#include "cost/files/bugafile.h"
#include "cost/rates/bugahcells.h"
#include "cost/rates/ratelimits.h"
#include "cost/records/costmarkers.h"

#include <QFile>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <set>

namespace qost {

namespace {

// Used for both writing and reading, so the files written here do not differ from what the reader
// expects in their header.
const QString kRatesHeader = QString::fromLatin1(basF_BUGA::kHeader);

// Declared columns the delivered file holds no value for, with the reason.
const std::map<std::pair<std::string, std::string>, const char*>& namedSkips()
{
    // Empty, so each declared column must have a stored value. An entry is keyed by editor and
    // grid, and would excuse all columns of that grid that have no cell.
    static const std::map<std::pair<std::string, std::string>, const char*> skips = {};
    return skips;
}

// The checks are EXPECT because ASSERT cannot be used in a function that returns a value. If the
// file cannot be read, the calling test still goes on with whatever record came back.
typBUGA deliveredRecord()
{
    QFile f(costtest::binDir() + QStringLiteral("/DorEred/Default/Bugakari.b130"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    std::array<QString, 10> history;
    typBUGA record;
    QString error;
    EXPECT_EQ(basF_BUGA::ReadBugaBytes(f.readAll(), kRatesHeader, history, record, &error), 0) << error.toStdString();
    return record;
}

// Why the reader refuses the file written from the record; empty when read.
QString refusalOf(const typBUGA& record)
{
    std::array<QString, 10> history;
    typBUGA out;
    QString error;
    // The record goes through the file's bytes and back, so the reader itself does the refusing.
    // Only its answer matters; the record and history it fills are dropped.
    const int16_t r = basF_BUGA::ReadBugaBytes(basF_BUGA::WriteBugaBytes(kRatesHeader, {}, record), kRatesHeader,
                                               history, out, &error);
    return r == 0 ? QString() : error;
}

} // namespace

TEST(RatesInventory, EveryDeclaredColumnIsHeldOnReading)
{
    typBUGA record = deliveredRecord();
    // The cells point into record: writing through member changes what refusalOf writes out. The
    // record must therefore stay in place as long as the cells are used.
    std::vector<rates::StoredRateCell> cells = rates::StoredRateCells(record);
    int fields = 0, tried = 0;
    QStringList skipped;
    for (const rates::RateGridLimits& g : rates::AllRateGridLimits()) {
        for (const grid::ColumnLimit& l : g.columns) {
            for (int col = l.col1; col <= l.col2; ++col) {
                ++fields;
                const rates::StoredRateCell* cell = nullptr;
                // A cell belongs to a column when it points at this very limit object, so the
                // limits must be walked by reference; a copy would match nothing. The first match
                // is enough, which means one row is tried per column.
                for (const rates::StoredRateCell& c : cells)
                    if (c.limit == &l && c.at.col == col && std::strcmp(c.at.grid, g.grid) == 0
                        && std::strcmp(c.at.editor, g.editor) == 0) {
                        cell = &c;
                        break;
                    }
                const QString where = QStringLiteral("%1.%2 列 %3").arg(g.editor, g.grid).arg(col);
                if (!cell) {
                    const auto skip = namedSkips().find({g.editor, g.grid});
                    // A column with neither a stored value nor a named reason ends the test, so a
                    // newly declared column cannot go unnoticed.
                    ASSERT_NE(skip, namedSkips().end()) << "no stored value for " << where.toStdString();
                    skipped << where + QStringLiteral(": ") + QString::fromUtf8(skip->second);
                    continue;
                }
                ++tried;
                const float kept = *cell->member;
                // One unit of the last decimal place: a range of 0.0 to 9.9 with one decimal is
                // tried with 10.0 and -0.1.
                const double step = std::pow(10.0, -l.decimals);
                // 0 stands for a cell never filled in and is taken.
                const double below = l.minimum - step == 0 ? -step : l.minimum - step;
                for (double bad : {l.maximum + step, below}) {
                    *cell->member = float(bad);
                    const QString error = refusalOf(record);
                    EXPECT_TRUE(error.contains(QString::fromUtf8(g.title))) << where.toStdString() << " " << bad
                                                                            << " " << error.toStdString();
                    EXPECT_TRUE(error.contains(QStringLiteral("%1 行 %2 列").arg(cell->at.row).arg(col)))
                        << error.toStdString();
                    EXPECT_TRUE(error.contains(grid::numberText(l.minimum, l.decimals) + QStringLiteral("～")
                                               + grid::numberText(l.maximum, l.decimals)))
                        << error.toStdString();
                }
                *cell->member = kept;
            }
        }
    }
    // With every kept value put back the record must be read again. This also shows that the
    // refusals above came from the values tried and not from the delivered data.
    EXPECT_TRUE(refusalOf(record).isEmpty());
    std::printf("labour-rate file: %d declared columns, %d tried, %d skipped\n", fields, tried, int(skipped.size()));
    for (const QString& s : skipped)
        std::printf("  skipped %s\n", qPrintable(s));
}

// The values just outside a range: 0 stands for a value never filled in and
// is taken, so the step below a range that starts one step above 0 is -step.
std::array<double, 2> outside(double minimum, double maximum, int decimals)
{
    // Compared within half a step, since tenths and hundredths are not exact in binary and an
    // exact comparison with 0 could miss. A range of 0.1 to 9.9 with one decimal gives 10.0 and
    // -0.1; 0 to 99 without decimals gives 100 and -1.
    const double step = std::pow(10.0, -decimals);
    const double below = std::abs(minimum - step) < step / 2 ? -step : minimum - step;
    return {maximum + step, below};
}

TEST(RatesInventory, EveryDeclaredBoxAndReactionCellIsHeldOnReading)
{
    typBUGA record = deliveredRecord();
    int declared = 0, tried = 0;
    QStringList skipped;
    // Uses EXPECT so that each missing part is reported and the caller still reaches the line that
    // puts the old value back.
    const auto expectNamed = [](const QString& error, const QStringList& parts, const QString& where) {
        for (const QString& p : parts)
            EXPECT_TRUE(error.contains(p)) << where.toStdString() << ": " << p.toStdString() << " not in "
                                           << error.toStdString();
    };
    // Base choices run from 0 to 7, so the 8 written below is the first value past the range, for
    // the boxes and the reaction-structure cells alike.
    const QString baseRange = rates::RangeText(0, 7, 0);

    for (const rates::RateBoxLimit& b : rates::AllRateBoxLimits()) {
        ++declared;
        const QString where = QStringLiteral("%1.%2").arg(b.editor, b.box);
        const QString title = QString::fromUtf8(b.title);
        // Only some boxes have a base combo. It is tried before the box's own number, and so also
        // for boxes that accept any number.
        if (b.base) {
            uint8_t* base = b.base(record);
            ASSERT_NE(base, nullptr) << where.toStdString();
            const uint8_t kept = *base;
            *base = 8;
            expectNamed(refusalOf(record), {title, QStringLiteral("「8」"), baseRange}, where);
            *base = kept;
        }
        float* m = b.member(record);
        ASSERT_NE(m, nullptr) << where.toStdString();
        if (b.anyNumber) {
            skipped << where + QStringLiteral(": ") + QString::fromUtf8(b.anyNumber);
            // The opposite check for a box without a range: 150 must be read without complaint.
            // Such a box counts as skipped, not as tried.
            const float kept = *m;
            *m = 150.0f;
            EXPECT_TRUE(refusalOf(record).isEmpty()) << where.toStdString();
            *m = kept;
            continue;
        }
        ++tried;
        const float kept = *m;
        for (double bad : outside(b.minimum, b.maximum, b.decimals)) {
            *m = float(bad);
            expectNamed(refusalOf(record), {title, rates::RangeText(b.minimum, b.maximum, b.decimals)}, where);
        }
        *m = kept;
    }
    // Kept here because declared goes on counting the reaction-structure cells below.
    const int boxes = declared;
    std::set<const float*> members;

    for (const rates::HCell& c : rates::BugaHCells()) {
        ++declared;
        const QString title = rates::BugaHGridTitle(c.grid);
        const QString where = QStringLiteral("%1 %2,%3").arg(c.grid).arg(c.col).arg(c.row);
        const QString cell = QStringLiteral("%1 行 %2 列").arg(c.row).arg(c.col);
        // A title equal to the grid's own name is taken to mean that the grid has no caption.
        ASSERT_NE(title, c.grid) << "no caption for " << c.grid.toStdString();
        if (c.kind == rates::HCellKind::Base) {
            ++tried;
            uint8_t* base = c.base(record.BugaH);
            const uint8_t kept = *base;
            *base = 8;
            expectNamed(refusalOf(record), {QStringLiteral("反力体工"), title, cell, baseRange}, where);
            *base = kept;
            continue;
        }
        float* m = c.member(record.BugaH);
        // A cell may address an element that the delivered record does not have; it is then listed
        // as skipped and does not fail the test.
        if (!m) {
            skipped << where + QStringLiteral(": no such element in the delivered file");
            continue;
        }
        // Checked before the member is entered in the set. Otherwise a locked cell could claim a
        // member, and a later editable cell showing the same one would be passed over untried.
        if (c.lockedCell) {
            skipped << where + QStringLiteral(": locked, passes its value through");
            continue;
        }
        // The back-fill thicknesses are one list shown in all three blocks:
        // a refusal names the first cell that shows it.
        if (!members.insert(m).second) {
            skipped << where + QStringLiteral(": the member of an earlier cell");
            continue;
        }
        ++tried;
        const float kept = *m;
        for (double bad : outside(c.minimum, c.maximum, c.decimals)) {
            *m = float(bad);
            expectNamed(refusalOf(record), {title, cell, rates::RangeText(c.minimum, c.maximum, c.decimals)}, where);
        }
        *m = kept;
    }
    EXPECT_TRUE(refusalOf(record).isEmpty());
    std::printf("labour-rate file: %d declared boxes and reaction-structure cells (%d boxes), %d tried, %d skipped\n",
                declared, boxes, tried, int(skipped.size()));
    for (const QString& s : skipped)
        std::printf("  skipped %s\n", qPrintable(s));
}

// Limits of a few cells as the rate editors give them, and the delivered
// value that loads only as delivered.
TEST(RatesInventory, CellsRefuseWhatTheirEditorRefuses)
{
    // An address within frmBugaA3, the value put there and whether it is taken. In sprHead 0.08
    // passes in column 1 but not in column 2, and 0.07 fails in column 1 too: the exception is
    // that one delivered value, not a lower minimum.
    struct Case {
        const char* grid;
        int table, col, row;
        float value;
        bool taken;
    };
    // frmBugaA3: 編成人員 0.0～9.9, 削孔ツールス損耗率 0～1 piece, 頭部処理工
    // 0.1～9.9 (0.08 delivered in 700kN以下 only).
    const Case cases[] = {
        {"sprHenseiAnc", 0, 2, 1, 9.9f, true},  {"sprHenseiAnc", 0, 2, 1, 10.0f, false},
        {"sprHenseiAnc", 0, 3, 17, -0.1f, false}, {"sprPipe_1", 3, 4, 2, 1.0f, true},
        {"sprPipe_1", 3, 4, 2, 1.001f, false},  {"sprPipe_0", 1, 2, 1, 0.0042f, true},
        {"sprHead", 0, 1, 1, 0.08f, true},      {"sprHead", 0, 1, 1, 0.07f, false},
        {"sprHead", 0, 2, 1, 0.08f, false},     {"sprHead", 0, 2, 1, 9.9f, true},
    };
    for (const Case& k : cases) {
        // A fresh record for each case, so nothing has to be put back and one value cannot affect
        // the next.
        typBUGA record = deliveredRecord();
        bool found = false;
        for (rates::StoredRateCell& c : rates::StoredRateCells(record))
            if (std::strcmp(c.at.editor, "frmBugaA3") == 0 && std::strcmp(c.at.grid, k.grid) == 0
                && c.at.table == k.table && c.at.col == k.col && c.at.row == k.row) {
                *c.member = k.value;
                found = true;
            }
        // Without this check a wrong address would change nothing, and the cases expected to be
        // taken would pass on the delivered values.
        ASSERT_TRUE(found) << k.grid << " " << k.col << "," << k.row;
        // Asks the check directly, without writing and reading the bytes as refusalOf does.
        EXPECT_EQ(rates::StoredRateRefusal(record).isEmpty(), k.taken) << k.grid << " " << k.value;
    }
}

class RatesLoad : public costtest::CostFixture {};

TEST_F(RatesLoad, RefusedFileLeavesTheRatesInMemoryAndNamesTheCell)
{
    copyDefault(QStringLiteral("Bugakari.b130"));
    ASSERT_EQ(basF_BUGA::LoadBugaFile(QStringLiteral("Bugakari.b130")), 0);
    // Copies taken after a good load, so that the comparison at the end shows whether the refused
    // load touched the state.
    const typBUGA before = state().bugaData;
    const std::array<QString, 10> history = state().bugaHistory;

    typBUGA damaged = before;
    // Element 2 of the list is the cell the message calls row 1, column 2; 12.5 is above its
    // maximum of 9.9.
    damaged.BugaA3.usrHead.sglList(2) = 12.5f; // 頭部処理工 700kN超え
    writeFile(QStringLiteral("Bad.b130"), basF_BUGA::WriteBugaBytes(kRatesHeader, {}, damaged));
    QString error;
    EXPECT_EQ(basF_BUGA::LoadBugaFile(QStringLiteral("Bad.b130"), &error), -1);
    // Compared as a whole, unlike the partial checks above: it fixes the order of file, editor,
    // table, row, column, value and range, as well as the wording.
    EXPECT_EQ(error, QStringLiteral("歩掛ファイル「Bad.b130」：「アンカー工(NMグラウンド アンカー)」の「頭部処理工」の 1 行 2 "
                                    "列の値「12.5」は 0.1～9.9（小数点以下 1 桁まで） の範囲にありません。"));
    // The file is refused whole: although only one value is wrong, neither the other rates nor the
    // history may be taken over from it.
    EXPECT_EQ(state().bugaData, before);
    EXPECT_EQ(state().bugaHistory, history);
}

} // namespace qost
