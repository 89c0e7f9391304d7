/*
 * Lays out the safety-factor sheet and moves factors between it and a typAnzenKeisuu. One table,
 * factorCells(), pairs each entry cell with its member; setup, display, reading back and the cell
 * test walk it, so they agree on the layout. AnzenDeleteCell spells out the joins by itself and
 * has to change with them. SetupAnzenSheet sizes the sheet before ShowAnzenSet fills it and
 * TakeAnzenSet reads it, while CopyAnzenSet hands a set to a structure without using the sheet.
 */
#include "reaction/side/anzengrid.h"
#include "reaction/setting/storedlimits.h"

#include "common/vb/vbnum.h"

#include <array>
#include <functional>

namespace kovo::side {

namespace {

using grid::SheetModel;
using section::typAnzenKeisuu;

constexpr int Cols = 7;
constexpr int Rows = 5;
QString materialName(const QString& wakuzai)
{
    return wakuzai.isEmpty() ? QStringLiteral("モルタル") : wakuzai;
}

QString resistanceLabel(int row, const QString& wakuzai)
{
    switch (row) {
    case 0: return QStringLiteral("曲げ・軸耐力");
    case 1: return materialName(wakuzai) + QStringLiteral("が負担するせん断耐力");
    case 2: return QStringLiteral("せん断補強筋が負担するせん断耐力");
    default: return QStringLiteral("斜め圧縮破壊耐力");
    }
}

// One factor cell and the member of the set it shows.
struct FactorCell {
    int col;
    int row;
    // Returns a reference, so one accessor serves both reading and writing; the price is that it
    // needs a non-const set.
    std::function<float&(typAnzenKeisuu&)> member;
};

// Built on the first call and shared afterwards. Five pairs, the four Gammab cells of column 4 and
// the one joined cell make fifteen entries.
const std::vector<FactorCell>& factorCells()
{
    static const std::vector<FactorCell> cells = [] {
        std::vector<FactorCell> v;
        // Element 0 goes to row 1 and element 1 to row 5, so GammaS[1] appears at column 2, row 5.
        const auto pair = [&v](int col, std::array<float, 2> typAnzenKeisuu::*m) {
            v.push_back({col, 1, [m](typAnzenKeisuu& s) -> float& { return (s.*m)[0]; }});
            v.push_back({col, 5, [m](typAnzenKeisuu& s) -> float& { return (s.*m)[1]; }});
        };
        pair(1, &typAnzenKeisuu::GammaC);
        pair(2, &typAnzenKeisuu::GammaS);
        pair(5, &typAnzenKeisuu::Gammaa);
        pair(6, &typAnzenKeisuu::Gammaf);
        pair(7, &typAnzenKeisuu::Gammai);
        for (int i = 0; i < 4; ++i)
            v.push_back({4, i + 1, [i](typAnzenKeisuu& s) -> float& { return s.Gammab[size_t(i)]; }});
        // Columns 3 and 4 are joined in row 5, so the fifth Gammab is addressed through column 3,
        // the first cell of that join.
        v.push_back({3, 5, [](typAnzenKeisuu& s) -> float& { return s.Gammab[4]; }});
        return v;
    }();
    return cells;
}

QString factorText(float f)
{
    // Seven significant digits drop the binary tail of a float: 1.15f widened to double is about
    // 1.14999998 and still shows as 1.15.
    return QString::number(double(f), 'g', 7);
}

} // namespace

void SetupAnzenSheet(SheetModel& sheet, const QString& wakuzai)
{
    sheet.setColumnCount(Cols);
    sheet.setRowCount(Rows);
    sheet.setHeadingRowCount(2);
    const int h1 = SheetModel::HeadingRow;
    const int h2 = SheetModel::HeadingRow + 1;
    sheet.setText(1, h1, QStringLiteral("材料係数"));
    sheet.joinCells({1, h1, 2, h1});
    sheet.setText(1, h2, materialName(wakuzai) + QStringLiteral("\nγc"));
    sheet.setText(2, h2, QStringLiteral("鋼材\nγs"));
    sheet.setText(3, h1, QStringLiteral("部材係数\nγb"));
    sheet.joinCells({3, h1, 4, h2});
    sheet.setText(5, h1, QStringLiteral("構造解析\n係数\nγa"));
    sheet.setText(6, h1, QStringLiteral("荷重係数\nγf"));
    sheet.setText(7, h1, QStringLiteral("構造物係数\nγi"));
    for (int c = 5; c <= 7; ++c)
        sheet.joinCells({c, h1, c, h2});
    // The header column names the limit state once, beside its first row.
    sheet.setText(0, 1, QStringLiteral("終局限界状態"));
    for (int r = 2; r <= 4; ++r)
        sheet.setText(0, r, QStringLiteral(" ")); // no row numbers under the join
    sheet.joinCells({0, 1, 0, 4});
    sheet.setText(0, 5, QStringLiteral("使用限界状態"));
    for (int c : {1, 2, 5, 6, 7})
        sheet.joinCells({c, 1, c, 4});
    sheet.joinCells({3, 5, 4, 5});
    // The cells under a join hold no factor: only the join's first cell is
    // entered.
    for (int c : {1, 2, 5, 6, 7})
        for (int r = 2; r <= 4; ++r)
            sheet.setLocked(c, r, true);
    sheet.setLocked(4, 5, true);
    // Stops at row 4 because row 5 of this column is a factor cell and must stay open for entry.
    for (int r = 1; r <= 4; ++r) {
        sheet.setCellType(3, r, grid::CellType::Static);
        sheet.setLocked(3, r, true);
    }
    for (const FactorCell& f : factorCells()) {
        sheet.setCellType(f.col, f.row, grid::CellType::Number);
        sheet.setDecimals(f.col, f.row, limits::SafetyFactor.decimals);
        sheet.setNumberRange(f.col, f.row, limits::SafetyFactor.minimum, limits::SafetyFactor.maximum);
        sheet.setAlignment(f.col, f.row, Qt::AlignCenter);
    }
    sheet.setColumnWidth(0, 14);
    sheet.setColumnWidth(3, 36);
    for (int c : {1, 2, 4})
        sheet.setColumnWidth(c, 9);
    for (int c : {5, 6, 7})
        sheet.setColumnWidth(c, 11);
}

void ShowAnzenSet(SheetModel& sheet, const typAnzenKeisuu& set, const QString& wakuzai)
{
    for (int c = 1; c <= Cols; ++c)
        for (int r = 1; r <= Rows; ++r)
            sheet.setText(c, r, QString());
    for (int r = 0; r < 4; ++r)
        sheet.setText(3, r + 1, resistanceLabel(r, wakuzai));
    // The accessors take a non-const set, so the values are read from a local copy.
    typAnzenKeisuu copy = set;
    for (const FactorCell& f : factorCells()) {
        const float v = f.member(copy);
        if (v != vb::UnsetSingle)
            sheet.setText(f.col, f.row, factorText(v));
    }
}

void TakeAnzenSet(const SheetModel& sheet, typAnzenKeisuu& set)
{
    for (const FactorCell& f : factorCells()) {
        const QString text = sheet.text(f.col, f.row).trimmed();
        bool ok = false;
        const double v = text.toDouble(&ok);
        // Text that is not a number is treated like an empty cell, so no factor keeps its earlier
        // value.
        f.member(set) = text.isEmpty() || !ok ? vb::UnsetSingle : float(v);
    }
}

std::optional<std::pair<int, int>> AnzenDeleteCell(int col, int row)
{
    if (row < 1 || row > Rows)
        return std::nullopt;
    switch (col) {
    case 1: case 2: case 5: case 6: case 7:
        // Rows 2-4 lie under the join that starts in row 1: column 6, row 3 answers with column 6,
        // row 1.
        return std::pair{col, row <= 4 ? 1 : 5};
    case 3:
        if (row == 5)
            return std::pair{3, 5};
        return std::nullopt;
    case 4:
        // Column 4 is covered in row 5, so the answer there is the join's first cell in column 3.
        return row <= 4 ? std::pair{4, row} : std::pair{3, 5};
    default:
        return std::nullopt;
    }
}

bool IsAnzenFactorCell(int col, int row)
{
    for (const FactorCell& f : factorCells())
        if (f.col == col && f.row == row)
            return true;
    return false;
}

void CopyAnzenSet(const typAnzenKeisuu& set, CDataGammaKeisuu& gamma)
{
    // The setters count from 1 and the arrays from 0.
    for (int16_t i = 1; i <= 5; ++i)
        gamma.setGammab(i, set.Gammab[size_t(i - 1)]);
    for (int16_t i = 1; i <= 2; ++i) {
        gamma.setGammaS(i, set.GammaS[size_t(i - 1)]);
        gamma.setGammaC(i, set.GammaC[size_t(i - 1)]);
        gamma.setGammaa(i, set.Gammaa[size_t(i - 1)]);
        gamma.setGammaf(i, set.Gammaf[size_t(i - 1)]);
        gamma.setGammai(i, set.Gammai[size_t(i - 1)]);
    }
}

} // namespace kovo::side
