#include "testsupport/gridinput.h"

#include "testsupport/drivers.h"

#include "common/text/cp932.h"
#include "common/text/cp932check.h"
#include "platform/grid/gridlimits.h"
#include "platform/grid/sheetinput.h"
#include "platform/grid/sheetmodel.h"
#include "ui/sheetview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <typeinfo>

namespace testsupport {
namespace {

using grid::ColumnLimit;
using grid::LimitKind;
using grid::SheetModel;

// More findings than this about one column are summed up in one line.
constexpr int FindingsPerColumn = 10;

// The class name of an object without its namespace ("frmAnchor").
QString bareName(const char* name)
{
    QString n = QString::fromLatin1(name);
    const qsizetype colons = n.lastIndexOf(QStringLiteral("::"));
    return colons >= 0 ? n.mid(colons + 2) : n;
}

QString classOf(const QObject* o)
{
    int status = 0;
    const char* mangled = typeid(*o).name();
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return bareName(status == 0 && plain ? plain.get() : o->metaObject()->className());
}

// The table of a grid: the nearest of the grid and its ancestors whose class
// (its own, or a Qt class it comes from) owns a table of that grid's name.
const grid::GridLimits* tableOf(const ui::SheetView* grid, QString* owner)
{
    for (const QObject* o = grid; o; o = o->parent()) {
        QStringList names{classOf(o)};
        for (const QMetaObject* m = o->metaObject(); m; m = m->superClass())
            names.append(bareName(m->className()));
        for (const QString& name : names) {
            if (const grid::GridLimits* t = grid::gridLimitsFor(name, grid->objectName())) {
                *owner = name;
                return t;
            }
        }
    }
    return nullptr;
}

int columnsOf(const grid::GridLimits& table)
{
    int n = 0;
    for (const ColumnLimit& c : table.columns)
        n += c.declaredColumns();
    return n;
}

QString kindName(LimitKind kind)
{
    switch (kind) {
    case LimitKind::Number: return QStringLiteral("number");
    case LimitKind::Text: return QStringLiteral("text");
    case LimitKind::Check: return QStringLiteral("check");
    case LimitKind::Choice: return QStringLiteral("choice");
    }
    return {};
}

bool typeMatches(LimitKind kind, grid::CellType type)
{
    switch (kind) {
    case LimitKind::Number: return type == grid::CellType::Number;
    case LimitKind::Text: return type == grid::CellType::Edit;
    case LimitKind::Check: return type == grid::CellType::Check;
    case LimitKind::Choice: return type == grid::CellType::Edit || type == grid::CellType::Number;
    }
    return false;
}

QString cellName(int col, int row)
{
    return QStringLiteral("(%1, %2)").arg(col).arg(row);
}

// The grid's ancestors brought to the front (the pages of tab widgets), so
// that the grid can take keys as a person's grid does.
void bringForward(ui::SheetView* grid)
{
    QWidget* child = grid;
    for (QWidget* w = grid->parentWidget(); w; child = w, w = w->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            const int page = tabs->indexOf(child);
            if (page >= 0 && tabs->isTabEnabled(page))
                tabs->setCurrentIndex(page);
        }
    }
}

bool visibleCell(const SheetModel& s, int col, int row)
{
    return !s.isColumnHidden(col) && !s.isRowHidden(row);
}

// --- what the table says a cell makes of a text ------------------------------

struct Expected {
    enum Kind {
        Taken,      // the cell holds text
        Refused,    // every cell as it was, a message naming the item
        NotBlank,   // a required cell: refused, or its value put back
        TakenOrRefused, // 0 in a cell that empties it, 0 beyond its range
        CutOrRefused,   // a text longer than its column: cut to the length, or refused
        Chosen,     // a choice column: taken (as the window shows it), or the cell as it was and named
        Unknown,    // the cell is not in the table: only no run-time error
    };
    Kind kind = Unknown;
    QString text;
    std::optional<QString> alsoTaken; // a second way the window may show the same value
};

QString halfWidth(const QString& text)
{
    QString out;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'０' && u <= u'９')
            out += QChar(u'0' + (u - u'０'));
        else if (u == u'．')
            out += u'.';
        else if (u == u'－' || u == u'−')
            out += u'-';
        else if (u == u'＋')
            out += u'+';
        else if (u == u'\u3000')
            out += u' ';
        else
            out += c;
    }
    return out;
}

// A plain decimal text rounded to decimals, half away from zero, worked on
// the digits as typed (so "1.005" is 1.01, whatever binary makes of it).
std::optional<double> roundedDecimal(const QString& typed, int decimals)
{
    static const QRegularExpression plain(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
    const QRegularExpressionMatch m = plain.match(typed);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return std::nullopt;
    const bool negative = m.captured(1) == QLatin1String("-");
    const QString whole = m.captured(2).isEmpty() ? QStringLiteral("0") : m.captured(2);
    QString fraction = m.captured(3);
    const bool up = fraction.size() > decimals && fraction.at(decimals) >= QLatin1Char('5');
    fraction = fraction.left(decimals).leftJustified(decimals, QLatin1Char('0'));
    QString digits = whole + fraction;
    if (up) {
        int i = int(digits.size()) - 1;
        while (i >= 0 && digits.at(i) == QLatin1Char('9'))
            digits[i--] = QLatin1Char('0');
        if (i < 0)
            digits.prepend(QLatin1Char('1'));
        else
            digits[i] = QChar(digits.at(i).unicode() + 1);
    }
    QString text = decimals > 0 ? digits.left(digits.size() - decimals) + QLatin1Char('.') + digits.right(decimals)
                                : digits;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return negative ? -v : v;
}

// The decimals a plain number text gives, its trailing zeros not counted.
int decimalsGiven(const QString& typed)
{
    const qsizetype point = typed.indexOf(QLatin1Char('.'));
    if (point < 0)
        return 0;
    QString fraction = typed.mid(point + 1);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return int(fraction.size());
}

bool withinLimits(double v, const ColumnLimit& lim)
{
    const double tolerance = 0.5 * std::pow(10.0, -lim.decimals) * 1e-3;
    return v >= lim.minimum - tolerance && v <= lim.maximum + tolerance;
}

QString shown(double v, int decimals)
{
    return grid::numberText(v == 0 ? 0.0 : v, decimals);
}

Expected expectedOf(const ColumnLimit& lim, const QString& input)
{
    switch (lim.kind) {
    case LimitKind::Number: {
        const QString t = halfWidth(input).trimmed();
        if (t.isEmpty())
            return lim.blankRefused ? Expected{Expected::NotBlank, {}} : Expected{Expected::Taken, QString()};
        const std::optional<double> v = roundedDecimal(t, lim.decimals);
        if (!v || decimalsGiven(t) > lim.decimals)
            return {Expected::Refused, {}};
        if (lim.zeroEmpties && *v == 0)
            return withinLimits(0, lim) ? Expected{Expected::Taken, QString()} : Expected{Expected::TakenOrRefused, {}};
        if (lim.zeroMayEmpty && *v == 0 && withinLimits(0, lim))
            return {Expected::Taken, shown(0, lim.decimals), QString()};
        if (!withinLimits(*v, lim))
            return {Expected::Refused, {}};
        return {Expected::Taken, shown(*v, lim.decimals)};
    }
    case LimitKind::Text:
        if (!cp932::unencodable(input).isEmpty())
            return {Expected::Refused, {}};
        if (lim.maxBytes > 0 && cp932::byteLength(input) > lim.maxBytes)
            return {Expected::Refused, {}};
        if (lim.maxChars > 0 && input.size() > lim.maxChars)
            return {Expected::CutOrRefused, input.left(lim.maxChars)};
        return {Expected::Taken, input};
    case LimitKind::Choice:
        if (input.trimmed().isEmpty())
            return {Expected::Taken, QString()};
        if (!cp932::unencodable(input).isEmpty())
            return {Expected::Refused, {}};
        return {Expected::Chosen, {}};
    case LimitKind::Check: {
        const QString t = input.trimmed();
        if (t.isEmpty() || t == QLatin1String("0"))
            return {Expected::Taken, QString()};
        if (t == QLatin1String("1"))
            return {Expected::Taken, QStringLiteral("1")};
        return {Expected::Refused, {}};
    }
    }
    return {};
}

// --- the inputs ------------------------------------------------------------

struct Input {
    QString what;
    QString text;
    bool typed; // one line: typed as well as pasted
};

QString tenThousandRows()
{
    QString text;
    for (int i = 0; i < 10000; ++i)
        text += QStringLiteral("%1\n").arg(i % 10);
    return text;
}

// The lowest and highest value the column may hold, at its decimals.
double lowest(const ColumnLimit& lim)
{
    const double scale = std::pow(10.0, lim.decimals);
    return std::ceil(lim.minimum * scale - 1e-6) / scale;
}
double highest(const ColumnLimit& lim)
{
    const double scale = std::pow(10.0, lim.decimals);
    return std::floor(lim.maximum * scale + 1e-6) / scale;
}

// A value the column takes, for blocks and for a cell Delete clears.
QString goodValue(const ColumnLimit& lim)
{
    switch (lim.kind) {
    case LimitKind::Number: {
        const double lo = lowest(lim), hi = highest(lim);
        double v = 1;
        if (v < lo || v > hi)
            v = lo > 0 ? lo : hi;
        if (v == 0 && lim.zeroEmpties && hi > 0)
            v = hi;
        return shown(v, lim.decimals);
    }
    case LimitKind::Text: return lim.maxBytes > 0 && lim.maxBytes < 2 ? QStringLiteral("a") : QStringLiteral("ab");
    case LimitKind::Check: return QStringLiteral("1");
    case LimitKind::Choice: return QString(); // what the cell holds is the window's own choice
    }
    return {};
}

QList<Input> inputsFor(const ColumnLimit& lim)
{
    QList<Input> in = {
        {QStringLiteral("letters"), QStringLiteral("abc"), true},
        {QStringLiteral("empty"), QString(), true},
        {QStringLiteral("minus one"), QStringLiteral("-1"), true},
        {QStringLiteral("zero"), QStringLiteral("0"), true},
        {QStringLiteral("beyond Double"), QStringLiteral("1e400"), true},
        {QStringLiteral("nan"), QStringLiteral("nan"), true},
        {QStringLiteral("inf"), QStringLiteral("inf"), true},
        {QStringLiteral("unset marker"), QStringLiteral("-1e308"), true},
        {QStringLiteral("eight nines"), QStringLiteral("99999999"), true},
        {QStringLiteral("full-width"), QStringLiteral("１２０"), true},
        {QStringLiteral("emoji"), QStringLiteral("😀"), true},
        {QStringLiteral("outside JIS"), QStringLiteral("髙"), true},
    };
    if (lim.kind == LimitKind::Number) {
        const double step = std::pow(10.0, -lim.decimals);
        const double lo = lowest(lim), hi = highest(lim);
        const auto add = [&](const char* what, double v) {
            if (std::isfinite(v) && std::abs(v) < 1e15)
                in.append({QString::fromLatin1(what), shown(v, lim.decimals), true});
        };
        add("lowest", lo);
        add("highest", hi);
        add("below lowest", lo - step);
        add("above highest", hi + step);
        // One decimal more than the cell shows, ending in 5: refused rather
        // than rounded; a zero there is no decimal and is taken.
        const QString good = goodValue(lim);
        const QString half = lim.decimals > 0 ? good + QLatin1Char('5') : good + QStringLiteral(".5");
        in.append({QStringLiteral("half"), half, true});
        const QString zero = lim.decimals > 0 ? good + QLatin1Char('0') : good + QStringLiteral(".0");
        in.append({QStringLiteral("a zero decimal"), zero, true});
        if (lo < 0)
            in.append({QStringLiteral("minus half"), QStringLiteral("-") + half, true});
    }
    if (lim.kind == LimitKind::Text && lim.maxBytes > 0) {
        in.append({QStringLiteral("full width"), QString(lim.maxBytes, QLatin1Char('x')), true});
        in.append({QStringLiteral("a byte too wide"), QString(lim.maxBytes + 1, QLatin1Char('x')), true});
        in.append({QStringLiteral("a kanji too wide"), QString(lim.maxBytes / 2 + 1, QChar(u'字')), true});
    }
    if (lim.kind == LimitKind::Text && lim.maxChars > 0) {
        in.append({QStringLiteral("full length"), QString(lim.maxChars, QChar(u'字')), true});
        in.append({QStringLiteral("a character too long"), QString(lim.maxChars + 1, QLatin1Char('x')), true});
        in.append({QStringLiteral("a kanji too long"), QString(lim.maxChars + 1, QChar(u'字')), true});
    }
    return in;
}

// --- one grid ------------------------------------------------------------

struct Snapshot {
    int columns = 0;
    int rows = 0;
    QStringList texts;

    explicit Snapshot(const SheetModel& s) : columns(s.columnCount()), rows(s.rowCount())
    {
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= columns; ++c)
                texts.append(s.text(c, r));
    }
    const QString& text(int col, int row) const { return texts.at((row - 1) * columns + col - 1); }
    // The first cell the sheet no longer holds as it was; empty when none.
    QString firstChange(const SheetModel& s) const
    {
        if (s.columnCount() != columns || s.rowCount() != rows)
            return QStringLiteral("the grid went from %1 x %2 to %3 x %4 cells")
                .arg(columns).arg(rows).arg(s.columnCount()).arg(s.rowCount());
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= columns; ++c)
                if (s.text(c, r) != text(c, r))
                    return QStringLiteral("%1 went from \"%2\" to \"%3\"")
                        .arg(cellName(c, r), grid::quotedInput(text(c, r)), grid::quotedInput(s.text(c, r)));
        return {};
    }
    // Puts back every cell that changed, as the program filled it.
    // Puts the cells back; with a grid, its window hears of each cell put
    // back as of an edit, so that what it keeps follows the cells again (a
    // window that restores its last value on a refusal must not restore
    // one from an earlier case).
    void restore(SheetModel& s, ui::SheetView* grid = nullptr) const
    {
        std::vector<std::pair<int, int>> changed;
        for (int r = 1; r <= std::min(rows, s.rowCount()); ++r)
            for (int c = 1; c <= std::min(columns, s.columnCount()); ++c)
                if (s.text(c, r) != text(c, r)) {
                    s.setText(c, r, text(c, r));
                    changed.emplace_back(c, r);
                }
        if (!grid)
            return;
        ModalAnswer closeAny([](QWidget* dialog) { dialog->close(); });
        for (const auto& [c, r] : changed)
            if (grid && grid->sheet() == &s && s.cell(c, r).editable())
                emit grid->changed(c, r);
        QApplication::processEvents();
    }
};

// A caption as the user reads it: on one line, without blanks or the mark
// of the row the next pick fills; empty for a number (a row number).
QString captionWords(QString t)
{
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{3000}]+"));
    t.remove(blanks);
    while (t.endsWith(QLatin1Char('*')))
        t.chop(1);
    bool number = false;
    t.toDouble(&number);
    return number ? QString() : t;
}

QString captionAt(const SheetModel& s, int col, int row)
{
    const grid::CellBlock join = s.joinedBlock(col, row).normalized();
    return captionWords(s.text(join.col1, join.row1 == SheetModel::HeadingRow ? 0 : join.row1));
}

// The words a refusal of the cell must hold, any one of them: the table's
// own name for the item, or the column's own heading (its lowest heading
// row that shows text) and the row's caption; a sheet that draws its
// captions in fixed cells at its top and left edge is read the same way.
QStringList itemWords(const SheetModel& s, const ColumnLimit& lim, int col, int row)
{
    if (lim.item)
        return {captionWords(QString::fromUtf8(lim.item))};
    QStringList words;
    for (int h = s.headingRowCount() - 1; h >= 0; --h) {
        const QString t = captionAt(s, col, h == 0 ? 0 : SheetModel::HeadingRow + h);
        if (!t.isEmpty()) {
            words.append(t);
            break;
        }
    }
    if (!s.isColumnHidden(0)) {
        const QString t = captionAt(s, 0, row);
        if (!t.isEmpty())
            words.append(t);
    }
    if (words.isEmpty()) {
        for (int r = row - 1; r >= 1 && !s.cell(col, r).editable(); --r)
            if (const QString t = captionAt(s, col, r); !t.isEmpty()) {
                words.append(t);
                break;
            }
        for (int c = col - 1; c >= 1 && !s.cell(c, row).editable(); --c)
            if (const QString t = captionAt(s, c, row); !t.isEmpty()) {
                words.append(t);
                break;
            }
    }
    return words;
}

class GridCheck {
public:
    GridCheck(ui::SheetView* grid, const grid::GridLimits* table, const QString& where,
              msg::ScriptedResponder& boxes, GridCheckResult& result)
        : grid_(grid), sheet_(grid->sheet()), table_(table), where_(where), boxes_(boxes), result_(result)
    {
    }

    // Every editable cell in a block of the table, every block over editable
    // cells of its kind.
    void coverage()
    {
        const SheetModel& s = *sheet_;
        const int last = s.rowCount();
        for (int col = 1; col <= s.columnCount(); ++col) {
            int uncovered = 0, first = 0;
            for (int row = 1; row <= last; ++row) {
                if (visibleCell(s, col, row) && s.cell(col, row).editable() && !table_->limitOf(col, row, last)) {
                    if (!uncovered++)
                        first = row;
                }
            }
            if (uncovered)
                find(QStringLiteral("%1: column %2 has %3 editable cell(s) in no block of its limits table")
                         .arg(cellName(col, first)).arg(col).arg(uncovered));
        }
        for (const ColumnLimit& lim : table_->columns) {
            for (int col = lim.col1; col <= lim.lastColumnIn(s.columnCount()); ++col) {
                int locked = 0, wrong = 0, firstLocked = 0, firstWrong = 0, open = 0;
                const bool lockedMode = lim.lockedWhen && lim.lockedWhen();
                const int row2 = std::min(lim.row2 > 0 ? lim.row2 : last, last);
                if (lim.row1 > last && col <= s.columnCount())
                    continue; // no rows there yet: nothing to hold limits
                if (col > s.columnCount()) {
                    find(QStringLiteral("the %1 block of column %2, rows %3-%4, lies outside the grid (%5 x %6)")
                             .arg(kindName(lim.kind)).arg(col).arg(lim.row1).arg(lim.row2).arg(s.columnCount()).arg(last));
                    continue;
                }
                for (int row = lim.row1; row <= row2; ++row) {
                    if (!visibleCell(s, col, row) || table_->limitOf(col, row, last) != &lim)
                        continue;
                    const grid::SheetCell& cell = s.cell(col, row);
                    if (lockedMode) {
                        open += cell.editable() ? 1 : 0;
                        continue;
                    }
                    if (!cell.editable()) {
                        if (lim.mayLock)
                            continue; // locked in the window's present state
                        if (!locked++)
                            firstLocked = row;
                    } else if (!typeMatches(lim.kind, cell.type)) {
                        if (!wrong++)
                            firstWrong = row;
                    }
                }
                if (open)
                    find(QStringLiteral("%1: column %2 is locked %3, yet %4 of its cell(s) can be changed")
                             .arg(cellName(col, lim.row1))
                             .arg(col)
                             .arg(QString::fromUtf8(lim.lockedWhenName))
                             .arg(open));
                if (locked)
                    find(QStringLiteral("%1: the table gives limits to %2 cell(s) of column %3 the user may not change")
                             .arg(cellName(col, firstLocked)).arg(locked).arg(col));
                if (wrong)
                    find(QStringLiteral("%1: the table says %2, the cell is %3 (%4 cell(s) of column %5)")
                             .arg(cellName(col, firstWrong), kindName(lim.kind), cellTypeName(s.cell(col, firstWrong).type))
                             .arg(wrong).arg(col));
            }
        }
    }

    // Tries every column of every block; returns how many were tried.
    int columns()
    {
        int tried = 0;
        int block = 0;
        for (const ColumnLimit& lim : table_->columns) {
            ++block;
            for (int col = lim.col1; col <= lim.lastColumnIn(sheet_->columnCount()); ++col) {
                if (!alive())
                    return tried;
                const QList<int> rows = rowsToTry(lim, col);
                if (rows.isEmpty())
                    continue;
                ++tried;
                triedKeys_.append(block * 1000 + col);
                triedCells_.append({&lim, col, rows.first()});
                for (int row : rows) {
                    if (!alive())
                        return tried;
                    findingsHere_ = 0;
                    column(lim, col, row);
                    if (findingsHere_ > FindingsPerColumn)
                        result_.findings.append(QStringLiteral("%1 %2: %3 more finding(s) left out")
                                                    .arg(where_, cellName(col, row)).arg(findingsHere_ - FindingsPerColumn));
                }
            }
        }
        return tried;
    }

    // The columns tried (block * 1000 + column).
    const QList<int>& triedKeys() const { return triedKeys_; }

    // The cell of each column tried, with its block.
    struct TriedCell {
        const ColumnLimit* limit;
        int col, row;
    };
    const QList<TriedCell>& triedCells() const { return triedCells_; }

private:
    static QString cellTypeName(grid::CellType t)
    {
        switch (t) {
        case grid::CellType::Edit: return QStringLiteral("free text");
        case grid::CellType::Number: return QStringLiteral("a number");
        case grid::CellType::Check: return QStringLiteral("a check box");
        case grid::CellType::Button: return QStringLiteral("a button");
        case grid::CellType::Static: return QStringLiteral("static text");
        }
        return {};
    }

    bool alive() const { return grid_ && grid_->sheet() == sheet_; }

    void find(const QString& what)
    {
        result_.findings.append(where_ + QLatin1Char(' ') + what);
    }
    void findInColumn(const QString& what)
    {
        if (++findingsHere_ <= FindingsPerColumn)
            find(what);
    }

    // The rows of the block tried in the column: the middle one of its
    // visible editable rows (first: the one the confirm fills), then its
    // first and last, where a window's own row limits most often part from
    // the table's (a range that starts a row late, a last row left out).
    QList<int> rowsToTry(const ColumnLimit& lim, int col) const
    {
        const SheetModel& s = *sheet_;
        const int last = s.rowCount();
        if (col > s.columnCount() || s.isColumnHidden(col))
            return {};
        QList<int> rows;
        for (int row = lim.row1; row <= std::min(lim.row2 > 0 ? lim.row2 : last, last); ++row)
            if (!s.isRowHidden(row) && s.cell(col, row).editable() && table_->limitOf(col, row, last) == &lim)
                rows.append(row);
        if (rows.isEmpty())
            return {};
        QList<int> out{rows.at(rows.size() / 2)};
        for (int row : {rows.first(), rows.last()})
            if (!out.contains(row))
                out.append(row);
        return out;
    }

    // Types the text into the active cell as a person does: F2, the text
    // (what the keyboard has not, as an input method gives it), Enter.
    // Returns what the editor held when Enter was pressed (a number cell's
    // editor lets only the keys of a number in); none when F2 opens no
    // editor.
    std::optional<QString> typeLine(const QString& text)
    {
        QTest::keyClick(grid_, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(grid_->editor());
        if (!grid_->isEditing() || !editor)
            return std::nullopt;
        editor->selectAll();
        if (text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Backspace);
        QString composed;
        const auto commit = [&] {
            if (composed.isEmpty())
                return;
            QInputMethodEvent event;
            event.setCommitString(composed);
            QApplication::sendEvent(editor, &event);
            composed.clear();
        };
        for (QChar c : text) {
            if (c.unicode() < 0x80) {
                commit();
                QTest::keyClick(editor, c.toLatin1());
            } else {
                composed += c;
            }
        }
        commit();
        const QString entered = editor->text();
        QTest::keyClick(editor, Qt::Key_Return);
        if (grid_)
            grid_->commitEdit();
        return entered;
    }

    QStringList said() const
    {
        QStringList texts;
        for (const msg::Message& m : boxes_.messages())
            texts.append(m.text);
        return texts;
    }

    // Whether a message names the item (blanks aside).
    static bool named(const QStringList& messages, const QStringList& words)
    {
        static const QRegularExpression blanks(QStringLiteral("[\\s\\x{3000}]+"));
        for (QString m : messages) {
            m.remove(blanks);
            if (words.isEmpty() && !m.isEmpty())
                return true;
            for (const QString& w : words)
                if (!w.isEmpty() && m.contains(w))
                    return true;
        }
        return false;
    }

    // Runs one input on the cell; how says typed or pasted.
    void tryInput(const ColumnLimit& lim, int col, int row, const Input& in, bool typed)
    {
        SheetModel& s = *sheet_;
        const QString how = QStringLiteral("%1 %2 %3: ").arg(cellName(col, row), in.what, typed ? "typed" : "pasted");
        const Snapshot before(s);
        boxes_.clear();
        // What reached the cell: the paste's text, or what the editor let in
        // of the keys.
        Input given = in;
        {
            ModalAnswer closeAny([](QWidget* dialog) { dialog->close(); });
            s.setActiveCell(col, row);
            grid_->setFocus();
            if (typed) {
                const std::optional<QString> entered = typeLine(in.text);
                if (!entered) {
                    findInColumn(how + QStringLiteral("F2 opens no editor on the cell"));
                    return;
                }
                given.text = *entered;
                const Expected meant = expectedOf(lim, in.text);
                if (meant.kind == Expected::Taken && meant.text != before.text(col, row) && *entered == before.text(col, row)
                    && *entered != halfWidth(in.text).trimmed())
                    findInColumn(how + QStringLiteral("\"%1\" is within the column's limits, yet the editor took none of its keys")
                                           .arg(grid::quotedInput(in.text)));
            } else {
                QApplication::clipboard()->setText(in.text);
                QTest::keyClick(grid_, Qt::Key_V, Qt::ControlModifier);
            }
            QApplication::processEvents();
        }
        const QStringList messages = said();
        for (const QString& m : messages)
            if (m.contains(QStringLiteral("実行時エラー")))
                findInColumn(how + QStringLiteral("a run-time error: ") + grid::quotedInput(m));
        if (!alive())
            return; // the window put another sheet in place
        judge(lim, col, row, given, how, before, messages);
        before.restore(s, grid_);
    }

    void judge(const ColumnLimit& lim, int col, int row, const Input& in, const QString& how, const Snapshot& before,
               const QStringList& messages)
    {
        const SheetModel& s = *sheet_;
        const int last = before.rows;
        const QStringList lines = in.text.split(QLatin1Char('\n'));
        const bool manyLines = lines.size() > 1;
        // A block of lines goes down the column from the cell; it is taken
        // whole or not at all.
        std::vector<std::pair<int, Expected>> cells;
        bool refused = false, unknown = false, notBlank = false;
        const int lineCount = int(lines.size()) - (manyLines && lines.last().isEmpty() ? 1 : 0);
        if (row + lineCount - 1 > last) {
            refused = true;
        } else {
            for (int i = 0; i < lineCount; ++i) {
                const int r = row + i;
                if (!s.cell(col, r).editable() && i > 0) {
                    // A grid that refuses a paste onto its fixed cells refuses
                    // the block whose line would change such a cell.
                    const QString pasted = lines.at(i).trimmed();
                    if (s.pasteRefusesFixedCells() && !pasted.isEmpty() && pasted != s.text(col, r).trimmed())
                        refused = true;
                    continue;
                }
                const ColumnLimit* l = i == 0 ? &lim : table_->limitOf(col, r, last);
                const Expected e = l ? expectedOf(*l, lines.at(i)) : Expected{};
                refused |= e.kind == Expected::Refused;
                unknown |= e.kind == Expected::Unknown || e.kind == Expected::TakenOrRefused;
                notBlank |= e.kind == Expected::NotBlank;
                cells.emplace_back(r, e);
            }
        }
        const QString typedText = grid::quotedInput(in.text);
        if (!refused && !manyLines && cells.size() == 1 && cells.front().second.kind == Expected::CutOrRefused) {
            // Kept to the column's length, or left as it was and named.
            const QString& cut = cells.front().second.text;
            if (s.text(col, row) == cut)
                return;
            if (!before.firstChange(s).isEmpty())
                findInColumn(how + QStringLiteral("\"%1\" is longer than the column keeps: %2 should hold \"%3\" or stay as it was, holds \"%4\"")
                                       .arg(typedText, cellName(col, row), cut, grid::quotedInput(s.text(col, row))));
            else if (messages.isEmpty())
                findInColumn(how + QStringLiteral("\"%1\" is refused without a message").arg(typedText));
            else if (!named(messages, itemWords(s, lim, col, row)))
                findInColumn(how + QStringLiteral("the refusal does not name the cell: %1")
                                       .arg(grid::quotedInput(messages.join(QLatin1Char('|')))));
            return;
        }
        if (refused) {
            const QString change = before.firstChange(s);
            // A block of lines is refused for the line that cannot go in: the
            // refusal may name that line's cell as well as the first one.
            QStringList words = itemWords(s, lim, col, row);
            for (const auto& [r, e] : cells)
                if (r != row && e.kind == Expected::Refused)
                    if (const ColumnLimit* l = table_->limitOf(col, r, last))
                        for (const QString& w : itemWords(s, *l, col, r))
                            if (!words.contains(w))
                                words.append(w);
            if (!change.isEmpty())
                findInColumn(how + QStringLiteral("\"%1\" is beyond the column's limits, yet %2").arg(typedText, change));
            else if (messages.isEmpty())
                findInColumn(how + QStringLiteral("\"%1\" is refused without a message").arg(typedText));
            else if (!named(messages, words))
                findInColumn(how + QStringLiteral("the refusal does not name %1: %2")
                                       .arg(words.isEmpty() ? QStringLiteral("the cell") : QLatin1Char('"') + words.join(QStringLiteral("\" or \"")) + QLatin1Char('"'),
                                            grid::quotedInput(messages.join(QLatin1Char('|')))));
            return;
        }
        if (notBlank && !manyLines) {
            if (s.text(col, row).isEmpty() && !before.text(col, row).isEmpty())
                findInColumn(how + QStringLiteral("a required cell was left empty"));
            return;
        }
        if (!manyLines && cells.size() == 1 && cells.front().second.kind == Expected::Chosen) {
            // A choice the window did not take leaves the cell as it was,
            // and says so naming the cell.
            if (s.text(col, row) == before.text(col, row) && halfWidth(in.text).trimmed() != before.text(col, row)) {
                const QStringList words = itemWords(s, lim, col, row);
                if (messages.isEmpty())
                    findInColumn(how + QStringLiteral("\"%1\" is refused without a message").arg(typedText));
                else if (!named(messages, words))
                    findInColumn(how + QStringLiteral("the refusal does not name the cell: %1")
                                           .arg(grid::quotedInput(messages.join(QLatin1Char('|')))));
            }
            return;
        }
        if (unknown && !manyLines) {
            const Expected& e = cells.front().second;
            if (e.kind == Expected::TakenOrRefused && !s.text(col, row).isEmpty() && s.text(col, row) != before.text(col, row))
                findInColumn(how + QStringLiteral("the cell holds \"%1\", neither empty nor as it was").arg(s.text(col, row)));
            return;
        }
        for (const auto& [r, e] : cells) {
            if (e.kind != Expected::Taken)
                continue;
            if (s.text(col, r) != e.text && s.text(col, r) != e.alsoTaken)
                findInColumn(how + QStringLiteral("\"%1\" is within the column's limits: %2 should hold \"%3\", holds \"%4\"%5")
                                       .arg(typedText, cellName(col, r), e.text, grid::quotedInput(s.text(col, r)),
                                            messages.isEmpty() ? QString()
                                                               : QStringLiteral(" (said: %1)").arg(grid::quotedInput(messages.join(QLatin1Char('|'))))));
        }
    }

    // Delete on the cell: empties it only when blank is allowed; a required
    // cell keeps a value (refused, or put back).
    void pressDelete(const ColumnLimit& lim, int col, int row)
    {
        SheetModel& s = *sheet_;
        const Snapshot before(s);
        boxes_.clear();
        QString held; // what the cell held when Delete was pressed
        {
            ModalAnswer closeAny([](QWidget* dialog) { dialog->close(); });
            s.setActiveCell(col, row);
            grid_->setFocus();
            // An empty cell is given a value first, pasted as the user
            // would, so that its window knows of it.
            if (s.text(col, row).isEmpty() && !goodValue(lim).isEmpty()) {
                QApplication::clipboard()->setText(goodValue(lim));
                QTest::keyClick(grid_, Qt::Key_V, Qt::ControlModifier);
                QApplication::processEvents();
                if (!alive())
                    return;
                if (s.text(col, row).isEmpty())
                    s.setText(col, row, goodValue(lim));
                s.setActiveCell(col, row);
            }
            held = s.text(col, row);
            QTest::keyClick(grid_, Qt::Key_Delete);
            QApplication::processEvents();
        }
        const QString how = QStringLiteral("%1 Delete: ").arg(cellName(col, row));
        for (const QString& m : said())
            if (m.contains(QStringLiteral("実行時エラー")))
                findInColumn(how + QStringLiteral("a run-time error: ") + grid::quotedInput(m));
        if (!alive())
            return;
        const bool blankAllowed = !(lim.kind == LimitKind::Number && lim.blankRefused);
        // A window may take Delete for more than the cell (the whole row,
        // once asked) and leave the cell when that is declined; anything
        // but empty or as it was is a fault.
        if (blankAllowed && !s.text(col, row).isEmpty() && s.text(col, row) != held)
            findInColumn(how + QStringLiteral("the cell went from \"%1\" to \"%2\"")
                                   .arg(grid::quotedInput(held), grid::quotedInput(s.text(col, row))));
        if (!blankAllowed && s.text(col, row).isEmpty())
            findInColumn(how + QStringLiteral("a required cell was left empty"));
        before.restore(s, grid_);
    }

    void column(const ColumnLimit& lim, int col, int row)
    {
        for (const Input& in : inputsFor(lim)) {
            for (int typed = 0; typed <= 1; ++typed) {
                if (typed && (!in.typed || lim.kind == LimitKind::Check))
                    continue; // check boxes are clicked, not typed
                if (!typed && in.text.isEmpty())
                    continue; // an empty clipboard pastes nothing
                if (!typed && !grid_->autoClipboard())
                    continue; // a grid without Ctrl+V takes no paste at all
                if (!alive())
                    return;
                tryInput(lim, col, row, in, typed == 1);
            }
        }
        const QString good = goodValue(lim);
        if (good.isEmpty()) {
            // A choice column: its good values are the window's own.
            if (alive())
                pressDelete(lim, col, row);
            return;
        }
        const QList<Input> blocks = {
            {QStringLiteral("three lines"), good + QLatin1Char('\n') + good + QLatin1Char('\n') + good, false},
            {QStringLiteral("three lines, one letters"), good + QStringLiteral("\nabc\n") + good, false},
            {QStringLiteral("10 000 rows"), tenThousandRows(), false},
        };
        for (const Input& in : blocks) {
            if (!alive() || !grid_->autoClipboard())
                return;
            tryInput(lim, col, row, in, false);
        }
        if (alive())
            pressDelete(lim, col, row);
        // What the grid holds afterwards is what the window's OK stores:
        // each cell of the column within its limits. A value the window was
        // given with more decimals than a user may type (a delivered table's
        // 0.05 in a cell of one decimal) is stored as it came, not refused.
        if (alive()) {
            const SheetModel& s = *sheet_;
            for (int r = 1; r <= s.rowCount(); ++r) {
                const ColumnLimit* l = table_->limitOf(col, r, s.rowCount());
                if (l != &lim || !s.cell(col, r).editable())
                    continue;
                // Such a value is judged at the column's own decimals, as
                // the limits are declared: a delivered 0.08 in a 0.1～9.9 cell
                // of one decimal stands for 0.1.
                const QString given = halfWidth(s.text(col, r)).trimmed();
                QString judged = given;
                bool isNumber = false;
                const double v = given.toDouble(&isNumber);
                if (isNumber && decimalsGiven(given) > lim.decimals)
                    judged = QString::number(v, 'f', lim.decimals);
                if (expectedOf(lim, judged).kind == Expected::Refused)
                    findInColumn(QStringLiteral("%1 holds \"%2\", which its limits refuse")
                                     .arg(cellName(col, r), grid::quotedInput(s.text(col, r))));
            }
        }
    }

    QPointer<ui::SheetView> grid_;
    SheetModel* sheet_;
    const grid::GridLimits* table_;
    QString where_;
    msg::ScriptedResponder& boxes_;
    GridCheckResult& result_;
    QList<int> triedKeys_;
    QList<TriedCell> triedCells_;
    int findingsHere_ = 0;
};

QString sourceFolder(const QString& given)
{
    if (!given.isEmpty())
        return given;
    const QByteArray env = qgetenv("TV_SOURCE_DIR");
    return env.isEmpty() ? QString() : QString::fromLocal8Bit(env);
}

bool isTestSource(const QString& relative)
{
    return relative.contains(QStringLiteral("/tests/")) || relative.startsWith(QStringLiteral("tests/"))
           || relative.endsWith(QStringLiteral("_test.cpp")) || relative.startsWith(QStringLiteral("testsupport/"));
}

// The arguments of a macro call whose "(" is at open, split at the commas
// outside brackets and strings; empty when the call does not close.
QStringList macroArguments(const QString& text, qsizetype open)
{
    QStringList args;
    QString current;
    int depth = 0;
    bool quoted = false;
    for (qsizetype i = open; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            current += c;
            if (c == QLatin1Char('\\') && i + 1 < text.size())
                current += text.at(++i);
            else if (c == QLatin1Char('"'))
                quoted = false;
            continue;
        }
        if (c == QLatin1Char('"')) {
            quoted = true;
            current += c;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('{') || c == QLatin1Char('[')) {
            if (depth++ > 0)
                current += c;
        } else if (c == QLatin1Char(')') || c == QLatin1Char('}') || c == QLatin1Char(']')) {
            if (--depth == 0) {
                args.append(current);
                return args;
            }
            current += c;
        } else if (c == QLatin1Char(',') && depth == 1) {
            args.append(current);
            current.clear();
        } else if (depth > 0 && c != QLatin1Char('\\')) {
            current += c;
        }
    }
    return {};
}

} // namespace

QList<ui::SheetView*> gridsUnder(const QWidget* root)
{
    QList<ui::SheetView*> grids;
    if (auto* self = qobject_cast<ui::SheetView*>(const_cast<QWidget*>(root)); self && self->sheet())
        grids.append(self);
    for (ui::SheetView* g : root->findChildren<ui::SheetView*>())
        if (g->sheet())
            grids.append(g);
    return grids;
}

QList<DeclaredGridTable> declaredGridTables(const QString& sourceDir)
{
    QList<DeclaredGridTable> found;
    const QString root = sourceFolder(sourceDir);
    if (root.isEmpty())
        return found;
    const QDir base(root);
    QStringList files;
    QDirIterator it(root, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = base.relativeFilePath(path);
        if (relative.startsWith(QStringLiteral("build")) || relative.startsWith(QLatin1Char('.')) || isTestSource(relative))
            continue;
        files.append(relative);
    }
    files.sort();
    QHash<QString, QString> texts;
    for (const QString& relative : files) {
        QFile f(base.filePath(relative));
        if (f.open(QIODevice::ReadOnly))
            texts.insert(relative, QString::fromUtf8(f.readAll()));
    }

    // A macro that writes a table for the owner (and grid) it is given:
    // each of its uses declares one.
    struct Wrapper {
        QStringList params;
        QString owner, grid; // a literal, or the parameter that gives it
        QString body;
    };
    static const QRegularExpression define(QStringLiteral("#define\\s+(\\w+)\\(([^)]*)\\)((?:[^\\n]*\\\\\\n)*[^\\n]*)"));
    QHash<QString, Wrapper> wrappers;
    const auto literal = [](const QString& arg) -> std::optional<QString> {
        const QString t = arg.trimmed();
        if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))
            return t.mid(1, t.size() - 2);
        return std::nullopt;
    };
    const auto addTable = [&](const QString& owner, const QString& grid, const QString& file, const QString& body) {
        DeclaredGridTable t{owner, grid, file, 0};
        if (const grid::GridLimits* table = grid::gridLimitsFor(owner, grid)) {
            t.columns = columnsOf(*table);
        } else {
            // Not linked into this program: its blocks counted from the text.
            static const QRegularExpression block(QStringLiteral("\\b(?:number|text|check)\\(\\s*(\\d+)\\s*,\\s*(\\d+)"));
            for (QRegularExpressionMatchIterator b = block.globalMatch(body); b.hasNext();) {
                const QRegularExpressionMatch c = b.next();
                t.columns += c.captured(2).toInt() - c.captured(1).toInt() + 1;
            }
        }
        found.append(t);
    };

    for (const QString& relative : files) {
        const QString& text = texts[relative];
        if (!text.contains(QStringLiteral("TV_GRID_LIMITS(")))
            continue;
        QList<std::pair<qsizetype, qsizetype>> defined; // spans of macro bodies
        for (QRegularExpressionMatchIterator m = define.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch d = m.next();
            defined.append({d.capturedStart(), d.capturedEnd()});
            const QString body = d.captured(3);
            const qsizetype at = body.indexOf(QStringLiteral("TV_GRID_LIMITS("));
            if (at < 0 || d.captured(1) == QLatin1String("TV_GRID_LIMITS"))
                continue;
            const QStringList args = macroArguments(body, at + 14);
            if (args.size() < 4)
                continue;
            Wrapper w;
            for (const QString& p : d.captured(2).split(QLatin1Char(',')))
                w.params.append(p.trimmed());
            w.owner = args.at(1).trimmed();
            w.grid = args.at(2).trimmed();
            w.body = args.mid(3).join(QLatin1Char(','));
            wrappers.insert(d.captured(1), w);
        }
        for (qsizetype at = text.indexOf(QStringLiteral("TV_GRID_LIMITS(")); at >= 0;
             at = text.indexOf(QStringLiteral("TV_GRID_LIMITS("), at + 1)) {
            bool inMacro = false;
            for (const auto& [from, to] : defined)
                inMacro |= at >= from && at < to;
            if (inMacro)
                continue;
            const QStringList args = macroArguments(text, at + 14);
            if (args.size() < 4)
                continue;
            const std::optional<QString> owner = literal(args.at(1)), grid = literal(args.at(2));
            if (owner && grid)
                addTable(*owner, *grid, relative, args.mid(3).join(QLatin1Char(',')));
        }
    }
    for (auto w = wrappers.cbegin(); w != wrappers.cend(); ++w) {
        const QRegularExpression use(QStringLiteral("(?<!#define )\\b%1\\s*\\(").arg(w.key()));
        for (const QString& relative : files) {
            const QString& text = texts[relative];
            for (QRegularExpressionMatchIterator m = use.globalMatch(text); m.hasNext();) {
                const QRegularExpressionMatch hit = m.next();
                const QStringList args = macroArguments(text, hit.capturedEnd() - 1);
                const auto value = [&](const QString& given) -> std::optional<QString> {
                    if (const std::optional<QString> l = literal(given))
                        return l;
                    const qsizetype i = w->params.indexOf(given);
                    return i >= 0 && i < args.size() ? literal(args.at(i)) : std::nullopt;
                };
                const std::optional<QString> owner = value(w->owner), grid = value(w->grid);
                if (owner && grid)
                    addTable(*owner, *grid, relative, w->body);
            }
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const DeclaredGridTable& a, const DeclaredGridTable& b) { return a.file < b.file; });
    return found;
}

QStringList GridCheckResult::countLines() const
{
    return {QStringLiteral("grids checked: %1 of %2").arg(gridsChecked).arg(gridsInWindow),
            QStringLiteral("columns checked: %1 of %2").arg(columnsChecked).arg(columnsInTables)};
}

std::string GridCheckResult::report() const
{
    return (countLines() + findings).join(QLatin1Char('\n')).toStdString();
}

namespace {

QHash<QString, GridConfirm>& confirms()
{
    static QHash<QString, GridConfirm> all;
    return all;
}

// A value each tried number cell takes and shows other than it holds, put
// in as the user pastes it; the confirm button pressed; the record read.
struct ConfirmCell {
    QPointer<ui::SheetView> grid;
    QString where;
    ColumnLimit limit;
    int col, row;
    double value = 0;
    QString text;
    QString entry; // what is pasted into the cell
};

// The text put into a text cell before the confirm: as many full-width
// characters as the cell keeps (a field of fixed bytes keeps two bytes a
// character), so that a record that cuts by bytes, or shorter than the cell,
// is seen. It opens with a mark of its own among the grid's cells (the
// cell's place in the grid's count), then names the cell, so that however
// short the cell, cells kept in swapped places are seen too.
QString confirmText(const ColumnLimit& limit, int col, int row, int nth)
{
    static const QString marks = QStringLiteral("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわを");
    const bool halfWidth = limit.maxBytes == 1; // a one-byte field keeps no full-width character
    int n = limit.maxChars > 0 ? limit.maxChars : 10;
    if (limit.maxBytes > 0)
        n = std::min(n, halfWidth ? 1 : limit.maxBytes / 2);
    if (halfWidth)
        return QString(QChar(u'A' + nth % 26));
    QString mark;
    for (int k = nth;; k = k / int(marks.size()) - 1) {
        mark.prepend(marks.at(k % int(marks.size())));
        if (k < int(marks.size()))
            break;
    }
    QString tag = QStringLiteral("%1確%2行%3列").arg(mark).arg(row).arg(col);
    for (QChar& ch : tag)
        if (ch.isDigit())
            ch = QChar(0xFF10 + ch.digitValue()); // full-width digits: two bytes each
    QString text = tag;
    while (text.size() < n)
        text += QStringLiteral("あいうえおかきくけこ").at((text.size() - tag.size()) % 10);
    return text.left(std::max(n, 1));
}

// The number put into a number cell before the confirm: the column's top
// stepped down by its smallest step, to the first value no other cell of the
// grid was given and the cell does not show already, so that a record that
// keeps a cell's value in another cell's place (columns or rows swapped, a
// row shifted) is seen. Past the column's foot it starts again at the top.
// None: the column holds no value it may be given.
std::optional<double> confirmNumber(const ColumnLimit& limit, const QString& showing, const QSet<QString>& given)
{
    const double hi = highest(limit), lo = lowest(limit);
    if (!(lo <= hi))
        return std::nullopt;
    const double step = std::pow(10.0, -limit.decimals);
    const double count = std::floor((hi - lo) / step + 0.5) + 1;
    const int tries = int(std::min(count, 100000.0));
    std::optional<double> fallback;
    for (int k = 0; k < tries; ++k) {
        const double v = std::round((hi - k * step) / step) * step;
        const QString text = shown(v, limit.decimals);
        if (text == showing || (limit.zeroEmpties && v == 0))
            continue;
        if (!given.contains(text))
            return v;
        if (!fallback)
            fallback = v; // every value is taken: one the cell does not show
    }
    return fallback;
}

// The values planned for the cells of each run the window keeps in order,
// handed out again lowest first from the run's first column (each cell
// still a value of its own); a run whose columns could not hold each
// other's values is left as planned.
void keepAscending(const GridConfirm& confirm, QList<ConfirmCell>& planned)
{
    for (const GridConfirm::Ascending& run : confirm.ascending) {
        QHash<int, QList<ConfirmCell*>> rows;
        for (ConfirmCell& c : planned)
            if (c.limit.kind == LimitKind::Number && c.where.section(u'/', -1) == run.grid
                && run.columns.contains(c.col) && (run.row == 0 || c.row == run.row))
                rows[c.row].append(&c);
        for (QList<ConfirmCell*>& cells : rows) {
            std::sort(cells.begin(), cells.end(), [&run](const ConfirmCell* a, const ConfirmCell* b) {
                return run.columns.indexOf(a->col) < run.columns.indexOf(b->col);
            });
            QList<double> values;
            for (const ConfirmCell* c : cells)
                values.append(c->value);
            std::sort(values.begin(), values.end());
            bool fits = true;
            for (qsizetype i = 0; i < cells.size(); ++i)
                fits = fits && values[i] >= lowest(cells[i]->limit) && values[i] <= highest(cells[i]->limit)
                       && !(cells[i]->limit.zeroEmpties && values[i] == 0);
            if (!fits)
                continue;
            for (qsizetype i = 0; i < cells.size(); ++i) {
                cells[i]->value = values[i];
                cells[i]->entry = shown(values[i], cells[i]->limit.decimals);
            }
        }
    }
}

void confirmStored(QWidget* root, const QString& window, const GridConfirm& confirm, QList<ConfirmCell> cells,
                   msg::ScriptedResponder& boxes, GridCheckResult& result)
{
    QList<ConfirmCell> entered;
    // What each grid's cells were given so far: each cell gets a value of
    // its own within its grid.
    QHash<QString, QSet<QString>> given;
    QList<ConfirmCell> planned;
    for (ConfirmCell& c : cells) {
        const bool number = c.limit.kind == LimitKind::Number;
        const bool textCell = c.limit.kind == LimitKind::Text && confirm.storedText;
        const bool chosen = c.limit.kind == LimitKind::Choice && confirm.choice;
        if (!c.grid || !c.grid->sheet() || !c.grid->isEnabled() || !(number || textCell || chosen))
            continue;
        SheetModel& s = *c.grid->sheet();
        if (c.col > s.columnCount() || c.row > s.rowCount() || !s.cell(c.col, c.row).editable())
            continue;
        QString entry;
        if (number) {
            const std::optional<double> v = confirmNumber(c.limit, s.text(c.col, c.row), given[c.where]);
            if (!v)
                continue;
            c.value = *v;
            entry = shown(c.value, c.limit.decimals);
        } else if (chosen) {
            const auto pick = confirm.choice(root, c.where.section(u'/', -1), c.col, c.row);
            if (!pick || pick->first == s.text(c.col, c.row))
                continue;
            entry = pick->first;
            c.value = pick->second;
            c.text = entry;
        } else {
            QSet<QString>& taken = given[c.where];
            for (int nth = int(taken.size());; ++nth) {
                entry = confirmText(c.limit, c.col, c.row, nth);
                if (entry != s.text(c.col, c.row) && !taken.contains(entry))
                    break;
                if (nth > int(taken.size()) + 100) { // a one-character cell offers few texts
                    if (entry == s.text(c.col, c.row))
                        entry.chop(1);
                    break;
                }
            }
            c.text = entry;
        }
        given[c.where].insert(entry);
        c.entry = entry;
        planned.append(c);
    }
    keepAscending(confirm, planned);
    for (ConfirmCell& c : planned) {
        if (!c.grid || !c.grid->sheet())
            continue;
        SheetModel& s = *c.grid->sheet();
        const QString text = c.entry;
        bringForward(c.grid);
        {
            ModalAnswer closeAny([](QWidget* dialog) { dialog->close(); });
            s.setActiveCell(c.col, c.row);
            c.grid->setFocus();
            QApplication::clipboard()->setText(text);
            QTest::keyClick(c.grid, Qt::Key_V, Qt::ControlModifier);
            QApplication::processEvents();
        }
        if (c.grid && c.grid->sheet() == &s && s.text(c.col, c.row) == text)
            entered.append(c);
    }
    if (entered.isEmpty())
        return;
    auto* button = root->findChild<QAbstractButton*>(confirm.button);
    if (!button) {
        result.findings.append(QStringLiteral("%1: no confirm button %2").arg(window, confirm.button));
        return;
    }
    if (confirm.prepare) {
        ModalAnswer closeAny([](QWidget* dialog) { dialog->close(); });
        confirm.prepare(root);
        QApplication::processEvents();
    }
    boxes.clear();
    for (int answer : confirm.answers)
        boxes.queue(answer);
    {
        // A dialog the confirm opens is closed; the windows up before it
        // (the confirmed window's owners, modal beneath it) are left alone
        // when the confirmed window closes over them.
        QList<QPointer<QWidget>> upBefore;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                upBefore.append(w);
        ModalAnswer closeNew([&upBefore](QWidget* dialog) {
            if (!upBefore.contains(dialog))
                dialog->close();
        });
        button->click();
        QApplication::processEvents();
    }
    result.confirmedCells += int(entered.size());
    for (const ConfirmCell& c : entered)
        if (!result.confirmedGrids.contains(c.where))
            result.confirmedGrids.append(c.where);
    for (const msg::Message& m : boxes.messages().mid(confirm.answers.size()))
        result.findings.append(QStringLiteral("%1 %2: the confirm said \"%3\"")
                                   .arg(window, confirm.button, grid::quotedInput(m.text)));
    for (const ConfirmCell& c : entered) {
        if (c.limit.kind == LimitKind::Text) {
            const std::optional<QString> stored = confirm.storedText(root, c.where.section(u'/', -1), c.col, c.row);
            if (!stored)
                result.findings.append(QStringLiteral("%1 %2: \"%3\" confirmed, yet the record holds no text for the cell")
                                           .arg(c.where, cellName(c.col, c.row), c.text));
            else if (*stored != c.text)
                result.findings.append(QStringLiteral("%1 %2: \"%3\" confirmed, the record holds \"%4\"")
                                           .arg(c.where, cellName(c.col, c.row), c.text, grid::quotedInput(*stored)));
            continue;
        }
        const std::optional<double> stored = confirm.stored(root, c.where.section(u'/', -1), c.col, c.row);
        if (c.limit.kind == LimitKind::Choice) {
            // A value picked is kept as the window offered it.
            if (!stored)
                result.findings.append(QStringLiteral("%1 %2: \"%3\" confirmed, yet the record holds nothing for the cell")
                                           .arg(c.where, cellName(c.col, c.row), c.text));
            else if (!(std::abs(*stored - c.value) <= 1e-9 * std::max(1.0, std::abs(c.value))))
                result.findings.append(QStringLiteral("%1 %2: \"%3\" confirmed, the record holds %4")
                                           .arg(c.where, cellName(c.col, c.row), c.text)
                                           .arg(*stored, 0, 'g', 15));
            continue;
        }
        const QString typed = shown(c.value, c.limit.decimals);
        const double tolerance = 0.5 * std::pow(10.0, -c.limit.decimals);
        if (!stored)
            result.findings.append(QStringLiteral("%1 %2: \"%3\" confirmed, yet the record holds nothing for the cell")
                                       .arg(c.where, cellName(c.col, c.row), typed));
        else if (!(std::abs(*stored - c.value) < tolerance))
            result.findings.append(QStringLiteral("%1 %2: \"%3\" confirmed, the record holds %4")
                                       .arg(c.where, cellName(c.col, c.row), typed)
                                       .arg(*stored, 0, 'g', 15));
    }
}

} // namespace

void setGridConfirm(const QString& windowClass, const GridConfirm& confirm)
{
    if (confirm.button.isEmpty())
        confirms().remove(windowClass);
    else
        confirms().insert(windowClass, confirm);
}

GridCheckResult checkGridInput(QWidget* root, msg::ScriptedResponder& boxes)
{
    GridCheckResult result;
    const QString window = classOf(root);
    QList<ConfirmCell> confirmCells;
    QList<QPointer<ui::SheetView>> grids;
    for (ui::SheetView* g : gridsUnder(root))
        grids.append(g);
    for (const QPointer<ui::SheetView>& grid : grids) {
        if (!grid || !grid->sheet())
            continue;
        const SheetModel& s = *grid->sheet();
        QString owner;
        const grid::GridLimits* table = tableOf(grid, &owner);
        if (!table) {
            const auto firstEditable = [&s]() -> QString {
                for (int row = 1; row <= s.rowCount(); ++row)
                    for (int col = 1; col <= s.columnCount(); ++col)
                        if (visibleCell(s, col, row) && s.cell(col, row).editable())
                            return cellName(col, row);
                return {};
            };
            if (const QString cell = firstEditable(); !cell.isEmpty()) {
                ++result.gridsInWindow;
                result.gridsWithoutTable.append(window + QLatin1Char('/') + grid->objectName());
                result.findings.append(QStringLiteral("%1/%2: no limits table, yet cell %3 is editable")
                                           .arg(window, grid->objectName(), cell));
            }
            continue;
        }
        ++result.gridsInWindow;
        result.columnsInTables += columnsOf(*table);
        // A range the table reads from elsewhere (a criteria file, the unit
        // system in force) is read now, into a copy of the table.
        grid::GridLimits resolved = *table;
        for (ColumnLimit& c : resolved.columns) {
            if (!c.rangeSource)
                continue;
            double minimum = 0, maximum = 0;
            if (c.rangeSource(minimum, maximum)) {
                c.minimum = minimum;
                c.maximum = maximum;
            } else {
                result.findings.append(QStringLiteral("%1/%2: the range of columns %3-%4 (%5) cannot be read")
                                           .arg(owner, grid->objectName())
                                           .arg(c.col1)
                                           .arg(c.col2)
                                           .arg(QString::fromUtf8(c.rangeSourceName)));
            }
        }
        table = &resolved;
        GridCheck check(grid, table, owner + QLatin1Char('/') + grid->objectName(), boxes, result);
        check.coverage();
        if (!grid->isEnabled() && confirms().contains(window)) {
            // Before a window's confirm a person brings each grid's page
            // forward: a page not current may keep its grids disabled.
            for (QWidget* w = grid->parentWidget(); w; w = w->parentWidget())
                if (auto* tabs = qobject_cast<QTabWidget*>(w))
                    for (int page = 0; page < tabs->count(); ++page)
                        if (tabs->widget(page)->isAncestorOf(grid) && tabs->isTabEnabled(page))
                            tabs->setCurrentIndex(page);
            QApplication::processEvents();
        }
        if (!grid || !grid->isEnabled())
            continue; // not in use in this state of the window: counted, not tried
        bringForward(grid);
        const int tried = check.columns();
        for (const GridCheck::TriedCell& c : check.triedCells()) {
            const qsizetype block = c.limit - table->columns.data();
            confirmCells.append({grid, owner + QLatin1Char('/') + grid->objectName(), table->columns[std::size_t(block)],
                                 c.col, c.row});
        }
        if (tried > 0) {
            ++result.gridsChecked;
            result.columnsChecked += tried;
            result.checkedGrids.append(owner + QLatin1Char('/') + grid->objectName());
            result.checkedColumns.append(tried);
            result.checkedColumnKeys.append(check.triedKeys());
        }
    }
    if (const auto c = confirms().constFind(window); c != confirms().cend())
        confirmStored(root, window, *c, confirmCells, boxes, result);
    return result;
}

GridCheckTally::GridCheckTally(const QString& sourceDir) : declared_(declaredGridTables(sourceDir)) {}

void GridCheckTally::add(const GridCheckResult& result)
{
    results_.append(result);
}

namespace {

QString rowsText(const ColumnLimit& c)
{
    return c.row2 == c.row1 ? QStringLiteral("row %1").arg(c.row1)
           : c.row2 > 0    ? QStringLiteral("rows %1-%2").arg(c.row1).arg(c.row2)
                           : QStringLiteral("rows %1-").arg(c.row1);
}

} // namespace

GridCoverage gridCoverage(const QList<DeclaredGridTable>& declared, const QList<GridCheckResult>& results)
{
    GridCoverage out;
    QHash<QString, QSet<int>> tried; // owner/grid -> block * 1000 + column, over every state
    QSet<QString> withoutTable;
    for (const GridCheckResult& r : results) {
        for (qsizetype i = 0; i < r.checkedGrids.size(); ++i) {
            QSet<int>& keys = tried[r.checkedGrids.at(i)];
            for (int k : r.checkedColumnKeys.value(i))
                keys.insert(k);
        }
        for (const QString& g : r.gridsWithoutTable)
            withoutTable.insert(g);
        for (const QString& f : r.findings)
            if (!out.findings.contains(f))
                out.findings.append(f);
    }
    QSet<QString> declaredKeys;
    for (const DeclaredGridTable& t : declared) {
        const QString key = t.owner + u'/' + t.grid;
        declaredKeys.insert(key);
        out.columns += t.columns;
        const grid::GridLimits* table = grid::gridLimitsFor(t.owner, t.grid);
        const QSet<int> keys = tried.value(key);
        if (tried.contains(key) && !table) {
            // Declared in a source this program does not link: its columns
            // are known by count only.
            ++out.gridsChecked;
            const int n = std::min(int(keys.size()), t.columns);
            out.columnsChecked += n;
            if (n < t.columns)
                out.untried << QStringLiteral("%1: %2 of %3 columns (its table is not linked into this program)")
                                   .arg(key).arg(n).arg(t.columns);
            continue;
        }
        if (!tried.contains(key)) {
            // A table no state tried: every column it declares is untried,
            // unless all of them are skipped with their reasons.
            bool allSkipped = table != nullptr;
            if (table)
                for (const ColumnLimit& c : table->columns)
                    allSkipped &= c.skipReason != nullptr;
            if (allSkipped && table) {
                for (const ColumnLimit& c : table->columns) {
                    out.columnsSkipped += c.declaredColumns();
                    out.skipped << QStringLiteral("%1: columns %2-%3 of %4: %5")
                                       .arg(key).arg(c.col1).arg(c.stretches() ? QStringLiteral("last") : QString::number(c.col2))
                                       .arg(rowsText(c), QString::fromUtf8(c.skipReason));
                }
            } else {
                out.unreached << QStringLiteral("%1 (%2)").arg(key, t.file);
            }
            continue;
        }
        ++out.gridsChecked;
        int block = 0;
        for (const ColumnLimit& c : table->columns) {
            ++block;
            const auto wasTried = [&](int col) {
                if (!c.stretches())
                    return keys.contains(block * 1000 + col);
                for (int k : keys)
                    if (k / 1000 == block && k % 1000 >= c.col1)
                        return true;
                return false;
            };
            const int last = c.stretches() ? c.col1 : c.col2;
            for (int col = c.col1; col <= last; ++col) {
                const QString name = QStringLiteral("%1: column %2%3 of %4")
                                         .arg(key).arg(col).arg(c.stretches() ? QStringLiteral(" to the last") : QString(), rowsText(c));
                if (wasTried(col))
                    ++out.columnsChecked;
                else if (c.skipReason) {
                    ++out.columnsSkipped;
                    out.skipped << name + QStringLiteral(": ") + QString::fromUtf8(c.skipReason);
                } else
                    out.untried << name;
            }
        }
    }
    for (auto it = tried.cbegin(); it != tried.cend(); ++it)
        if (!declaredKeys.contains(it.key()))
            out.undeclared << it.key();
    out.undeclared.sort();
    out.withoutTable = QStringList(withoutTable.cbegin(), withoutTable.cend());
    out.withoutTable.sort();
    out.grids = int(declared.size()) + int(out.withoutTable.size());
    return out;
}

QStringList GridCoverage::lines() const
{
    QStringList l{QStringLiteral("grids checked: %1 of %2").arg(gridsChecked).arg(grids),
                  QStringLiteral("columns checked: %1 of %2").arg(columnsChecked).arg(columns)};
    if (columnsSkipped > 0)
        l << QStringLiteral("columns skipped: %1").arg(columnsSkipped);
    return l;
}

} // namespace testsupport
