/*
 * Shows candidate beam sections as grid rows with three common settings below them, and turns the
 * edited cells back into a data record. setData only stores the record in data_; Redisplay writes
 * it into the cells and applies the switches; data() starts from a copy of data_ and lays the
 * contents of the cells and boxes over it. Absent values are sentinel numbers in the record and
 * empty cells on screen, in both directions. Call Redisplay after setData and before data(), or
 * the cells of the former record are laid over the new one.
 */
#include "ui/danmenlistview.h"

#include "platform/danmenlist/danmenlistlimits.h"
#include "platform/grid/gridlimits.h"
#include "platform/grid/sheetinput.h"
#include "platform/msg/messagebox.h"

#include "ui/guard.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <limits>

namespace ui {

namespace {

// Sentinels for "no value": UnsetLong serves b, h and d, UnsetInteger the bar indexes, counts and
// spacings, UnsetSingle the lengths, covers and common settings. A field must be shown and read
// back with the same one, or an empty cell returns as a large negative number.
constexpr int32_t UnsetLong = std::numeric_limits<int32_t>::min();
constexpr int32_t UnsetInteger = -32768;
constexpr float UnsetSingle = -1E+38f;

QString longText(int32_t v, int32_t unset) { return v == unset ? QString() : QString::number(v); }
// The exact comparison holds because the sentinel is stored as it is, not calculated.
// QString::number gives six significant digits, which hides the float's rounding: 62.3f widens to
// about 62.2999992 and still prints as 62.3.
QString singleText(float v) { return v == UnsetSingle ? QString() : QString::number(double(v)); }

int32_t longValue(const grid::SheetModel& s, int col, int row, int32_t unset)
{
    // The conversion drops any fraction, so 12.7 becomes 12; a cell without a number gives the
    // caller's sentinel.
    const std::optional<double> v = s.number(col, row);
    return v ? int32_t(*v) : unset;
}

float singleValue(const grid::SheetModel& s, int col, int row)
{
    const std::optional<double> v = s.number(col, row);
    return v ? float(*v) : UnsetSingle;
}

NumberBox* commonBox(QWidget* parent, const char* name, const danmenlist::NumberLimit& limit)
{
    // The format follows the declared decimals: 0 gives "##0", 1 gives "##0.0" and 2 gives
    // "##0.00".
    const QString format = limit.decimals == 0 ? QStringLiteral("##0")
                                               : QStringLiteral("##0.") + QString(limit.decimals, u'0');
    auto* b = new NumberBox(parent);
    b->setObjectName(QLatin1String(name));
    b->setFormat(format);
    b->setDisplayFormat(format);
    b->setMinValue(limit.minimum);
    b->setMaxValue(limit.maximum);
    b->setFixedWidth(70);
    return b;
}

// The grid crawl's view of a run of number columns, from the declaration.
grid::ColumnLimit columnLimit(int first, int last, danmenlist::RowNumber which)
{
    const danmenlist::NumberLimit& l = danmenlist::rowNumber(which);
    // Marked as locked in some states because applySwitches locks these columns when editing is
    // off or the placement-length rule rules out entry.
    return grid::ColumnLimit::number(first, last, l.minimum, l.maximum, l.decimals).lockedInSomeStates();
}

} // namespace

// The section sizes in whole millimetres, the placement length and the
// cover to a tenth of a millimetre, the bar counts and the stirrup spacings
// as whole numbers; the bars are named by their size in the bar table (the
// name or its number), the two check columns choose the row and the stirrups.
TV_GRID_LIMITS(danmenList, "UCtrlDanmenList", "SprdDanmen",
               {grid::ColumnLimit::check(1, 1).lockedInSomeStates(), columnLimit(2, 4, danmenlist::RowNumber::B),
                columnLimit(5, 6, danmenlist::RowNumber::HaitiLen),
                grid::ColumnLimit::choice(7, 8).lockedInSomeStates(), columnLimit(9, 9, danmenlist::RowNumber::TekkinMaxNum),
                grid::ColumnLimit::check(10, 10).lockedInSomeStates(),
                grid::ColumnLimit::choice(11, 11).lockedInSomeStates(), columnLimit(12, 12, danmenlist::RowNumber::StirrupNum),
                columnLimit(13, 14, danmenlist::RowNumber::StirrupMinSpan)})

UCtrlDanmenList::UCtrlDanmenList(QWidget* parent) : QWidget(parent), sheet_(ColumnCount, 0)
{
    grid_ = new SheetView(this);
    grid_->setObjectName(QStringLiteral("SprdDanmen"));
    buildSheet();
    // The grid gets a pointer to the sheet_ member, so the cells belong to this widget and can be
    // read without going through the grid.
    grid_->setSheet(&sheet_);

    kaisetu_ = new QLabel(QStringLiteral("※b：梁幅　h：梁高　d：有効高さ（mm）。チェックした断面を自動計算で検討します。"), this);
    kaisetu_->setObjectName(QStringLiteral("LblKaisetu"));
    using danmenlist::CommonNumber;
    minKaburi_ = commonBox(this, "imNMinKaburi", danmenlist::commonNumber(CommonNumber::MinKaburi));
    suiheiAki_ = commonBox(this, "imNSuiheiAki", danmenlist::commonNumber(CommonNumber::SuiheiAki));
    stirrupMarume_ = commonBox(this, "imNStirrupMarume", danmenlist::commonNumber(CommonNumber::StirrupMarume));

    auto* common = new QGridLayout;
    const QString labels[] = {QStringLiteral("最小かぶり"), QStringLiteral("鉄筋の水平あき"),
                              QStringLiteral("スターラップ間隔の丸め")};
    NumberBox* boxes[] = {minKaburi_, suiheiAki_, stirrupMarume_};
    // Each setting takes three layout columns (name, box, unit), so the second setting's box lands
    // in column 4. The last unit is in column 8, and the empty column 9 takes the spare width.
    for (int i = 0; i < 3; ++i) {
        common->addWidget(new QLabel(labels[i], this), 0, i * 3);
        common->addWidget(boxes[i], 0, i * 3 + 1);
        common->addWidget(new QLabel(QStringLiteral("(mm)"), this), 0, i * 3 + 2);
    }
    common->setColumnStretch(9, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_, 1);
    layout->addWidget(kaisetu_);
    layout->addLayout(common);

    connect(grid_, &SheetView::changed, this, [this](int col, int row) {
        guard(this, [this, col, row] { onCellChanged(col, row); });
    });
}

void UCtrlDanmenList::buildSheet()
{
    sheet_.setHeadingRowCount(2);
    const int top = grid::SheetModel::HeadingRow;
    const int low = top + 1;
    const auto head = [&](int col, const QString& upper, const QString& lower) {
        sheet_.setText(col, top, upper);
        sheet_.setText(col, low, lower);
    };
    head(ColSelect, QStringLiteral("選択"), QString());
    head(ColB, QStringLiteral("b"), QStringLiteral("(mm)"));
    head(ColH, QStringLiteral("h"), QStringLiteral("(mm)"));
    head(ColD, QStringLiteral("d"), QStringLiteral("(mm)"));
    head(ColHaitiLen, QStringLiteral("配置長"), QStringLiteral("(mm)"));
    head(ColShinKaburi, QStringLiteral("芯かぶり"), QStringLiteral("(mm)"));
    head(ColTekkinMin, QStringLiteral("主鉄筋"), QStringLiteral("最小径"));
    head(ColTekkinMax, QString(), QStringLiteral("最大径"));
    head(ColTekkinMaxNum, QString(), QStringLiteral("最大本数"));
    head(ColStirrupSelect, QStringLiteral("スターラップ"), QStringLiteral("配置"));
    head(ColStirrupIndex, QString(), QStringLiteral("径"));
    head(ColStirrupNum, QString(), QStringLiteral("本数"));
    head(ColStirrupMin, QString(), QStringLiteral("最小間隔"));
    head(ColStirrupMax, QString(), QStringLiteral("最大間隔"));
    // The selection heading spans both rows; the main-bar and stirrup titles span their columns in
    // the upper row only, so the lower row still names each column. The empty upper texts set
    // above lie under these joins.
    sheet_.joinCells({ColSelect, top, ColSelect, low});
    sheet_.joinCells({ColTekkinMin, top, ColTekkinMaxNum, top});
    sheet_.joinCells({ColStirrupSelect, top, ColStirrupMax, top});
    for (int c = 1; c <= ColumnCount; ++c)
        sheet_.setColumnWidth(c, c == ColSelect || c == ColStirrupSelect ? 4.5 : 7.5);
}

void UCtrlDanmenList::SetTekkinNameList(const QString& tabbed)
{
    // Splitting an empty string would give a list with one empty name. An empty list is needed
    // instead, because barIndex takes it as "no table" and then accepts plain numbers.
    barNames_ = tabbed.isEmpty() ? QStringList() : tabbed.split(QLatin1Char('\t'));
}

void UCtrlDanmenList::setHasKaisetu(bool on) { kaisetu_->setVisible(on); }
// This switch and the two below are only stored and reach the grid at the next Redisplay, whereas
// setHasKaisetu acts at once.
void UCtrlDanmenList::setIsEdit(bool on) { edit_ = on; }
void UCtrlDanmenList::setIsSingleSelect(bool on) { singleSelect_ = on; }
void UCtrlDanmenList::setIsBeamKind(bool on) { beamKind_ = on; }
// Only the pointer is kept, so the number it points to must outlive its use here; a later change
// of that number shows at the next Redisplay.
void UCtrlDanmenList::setHaitiLenType(const int16_t* rule) { haitiLenType_ = rule; }

void UCtrlDanmenList::setData(const danmenlist::DanmenListData& data) { data_ = data; }

QString UCtrlDanmenList::barName(int32_t index) const
{
    if (index == UnsetInteger)
        return {};
    // With three names, index 2 gives the second name, while 0 or 5 lies outside the table and is
    // shown as its number.
    if (barNames_.isEmpty() || index < 1 || index > barNames_.size())
        return QString::number(index);
    return barNames_[index - 1];
}

std::optional<int32_t> UCtrlDanmenList::barIndex(const QString& text) const
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return UnsetInteger;
    // Names are tried before numbers, so a name made of digits wins over the index it spells. A
    // name that occurs twice gives its first index.
    const qsizetype at = barNames_.indexOf(t);
    if (at >= 0)
        return int32_t(at + 1);
    bool ok = false;
    const int n = t.toInt(&ok);
    // Without a table any whole number passes. With three names "3" gives 3, while "4" gives no
    // index and the callers fall back to the stored one.
    if (ok && (barNames_.isEmpty() || (n >= 1 && n <= barNames_.size())))
        return n;
    return std::nullopt;
}

void UCtrlDanmenList::Redisplay()
{
    // onCellChanged returns at once while this is set, so a change signalled during the fill is
    // not taken for the user's typing.
    filling_ = true;
    const int rows = data_.Rows.Count();
    sheet_.setRowCount(rows);
    for (int r = 1; r <= rows; ++r) {
        const danmenlist::DanmenRowData& d = data_.Rows.Item(r);
        // Type, decimals and range are set again for each cell at every redisplay, since the
        // number of rows follows the data.
        const auto number = [&](int col, const QString& text, danmenlist::RowNumber which) {
            const danmenlist::NumberLimit& l = danmenlist::rowNumber(which);
            const int decimals = l.decimals;
            sheet_.setCellType(col, r, grid::CellType::Number);
            sheet_.setDecimals(col, r, decimals);
            sheet_.setNumberRange(col, r, l.minimum, l.maximum);
            sheet_.setText(col, r, text);
        };
        sheet_.setCellType(ColSelect, r, grid::CellType::Check);
        // data() counts a box as ticked only when its text is exactly "1", so both check columns
        // must be written this way.
        sheet_.setText(ColSelect, r, d.IsSelect ? QStringLiteral("1") : QString());
        using danmenlist::RowNumber;
        number(ColB, longText(d.b, UnsetLong), RowNumber::B);
        number(ColH, longText(d.h, UnsetLong), RowNumber::H);
        number(ColD, longText(d.d, UnsetLong), RowNumber::D);
        number(ColHaitiLen, singleText(d.HaitiLen), RowNumber::HaitiLen);
        number(ColShinKaburi, singleText(d.ShinKaburi), RowNumber::ShinKaburi);
        sheet_.setText(ColTekkinMin, r, barName(d.TekkinIndexMin));
        sheet_.setText(ColTekkinMax, r, barName(d.TekkinIndexMax));
        number(ColTekkinMaxNum, longText(d.TekkinMaxNum, UnsetInteger), RowNumber::TekkinMaxNum);
        sheet_.setCellType(ColStirrupSelect, r, grid::CellType::Check);
        sheet_.setText(ColStirrupSelect, r, d.StirrupIsSelect ? QStringLiteral("1") : QString());
        sheet_.setText(ColStirrupIndex, r, barName(d.StirrupIndex));
        number(ColStirrupNum, longText(d.StirrupNum, UnsetInteger), RowNumber::StirrupNum);
        number(ColStirrupMin, longText(d.StirrupMinSpan, UnsetInteger), RowNumber::StirrupMinSpan);
        number(ColStirrupMax, longText(d.StirrupMaxSpan, UnsetInteger), RowNumber::StirrupMaxSpan);
    }
    // The sentinel must not reach a box as a number; it is passed as no value, which data() turns
    // back into UnsetSingle.
    minKaburi_->setValue(data_.MinKaburi == UnsetSingle ? std::nullopt : std::optional<double>(data_.MinKaburi));
    suiheiAki_->setValue(data_.SuiheiAki == UnsetSingle ? std::nullopt : std::optional<double>(data_.SuiheiAki));
    stirrupMarume_->setValue(data_.StirrupMarume == UnsetSingle ? std::nullopt
                                                                : std::optional<double>(data_.StirrupMarume));
    // Has to follow setRowCount and the fill, because the locks are set cell by cell over the rows
    // the sheet has now.
    applySwitches();
    filling_ = false;
}

void UCtrlDanmenList::applySwitches()
{
    // Without a rule -1 is used, which matches neither test below, so both length columns stay
    // open while editing is on.
    const int16_t rule = haitiLenType_ ? *haitiLenType_ : -1;
    // Hiding a column leaves its texts in place, and data() reads hidden columns like the others,
    // so their values survive the round trip.
    sheet_.setColumnHidden(ColSelect, singleSelect_);
    sheet_.setColumnHidden(ColB, !beamKind_);
    sheet_.setColumnHidden(ColHaitiLen, !beamKind_);
    sheet_.setColumnHidden(ColShinKaburi, !beamKind_);
    for (int r = 1; r <= sheet_.rowCount(); ++r) {
        // Starts after ColSelect, so sections can still be ticked when editing is off. With
        // editing on, rule 1 locks only the placement length and rule 0 only the centre cover.
        for (int c = ColB; c <= ColumnCount; ++c) {
            bool locked = !edit_;
            if (c == ColHaitiLen)
                locked = locked || rule == 1;
            else if (c == ColShinKaburi)
                locked = locked || rule == 0;
            sheet_.setLocked(c, r, locked);
        }
    }
    for (NumberBox* b : {minKaburi_, suiheiAki_, stirrupMarume_})
        b->setEnabled(edit_);
}

void UCtrlDanmenList::onCellChanged(int col, int row)
{
    // Heading rows have no record in data_, so they must be turned away before Rows.Item is
    // reached.
    if (filling_ || row < 1)
        return;
    if (col == ColTekkinMin || col == ColTekkinMax || col == ColStirrupIndex) {
        // A bar that is not in the table: the name before comes back, and
        // the user is told why.
        const std::optional<int32_t> index = barIndex(sheet_.text(col, row));
        const danmenlist::DanmenRowData& d = data_.Rows.Item(row);
        const int32_t before = col == ColTekkinMin ? d.TekkinIndexMin
                               : col == ColTekkinMax ? d.TekkinIndexMax
                                                     : d.StirrupIndex;
        // Taken before the cell is overwritten, because the message quotes what the user typed.
        const QString typed = sheet_.text(col, row);
        filling_ = true;
        // A valid entry is rewritten too: typing 2 leaves the second name in the cell. An emptied
        // cell yields UnsetInteger, stays empty and brings no message.
        sheet_.setText(col, row, barName(index ? *index : before));
        filling_ = false;
        if (!index)
            guard(this, [&] {
                msg::MsgBox(QStringLiteral("%1に「%2」は入力できません。\r鉄筋表にある鉄筋の名前か番号を入力してください。")
                                .arg(sheet_.cellLabel(col, row), grid::quotedInput(typed)),
                            msg::vbExclamation);
            });
    }
}

danmenlist::DanmenListData UCtrlDanmenList::data() const
{
    danmenlist::DanmenListData out = data_;
    // Text that barIndex cannot resolve keeps the stored index. This also preserves an index
    // outside the table: 5 with three names is shown as "5", is not accepted as an entry, and so
    // stays 5.
    const auto bar = [this](int col, int row, int32_t before) {
        const std::optional<int32_t> index = barIndex(sheet_.text(col, row));
        return index ? *index : before;
    };
    // Stops at the shorter of the two, since the sheet's row count changes only in Redisplay;
    // records beyond it keep their stored values.
    for (int r = 1; r <= out.Rows.Count() && r <= sheet_.rowCount(); ++r) {
        danmenlist::DanmenRowData& d = out.Rows.Item(r);
        d.IsSelect = sheet_.text(ColSelect, r) == QStringLiteral("1");
        d.b = longValue(sheet_, ColB, r, UnsetLong);
        d.h = longValue(sheet_, ColH, r, UnsetLong);
        d.d = longValue(sheet_, ColD, r, UnsetLong);
        d.HaitiLen = singleValue(sheet_, ColHaitiLen, r);
        d.ShinKaburi = singleValue(sheet_, ColShinKaburi, r);
        d.TekkinIndexMin = bar(ColTekkinMin, r, d.TekkinIndexMin);
        d.TekkinIndexMax = bar(ColTekkinMax, r, d.TekkinIndexMax);
        d.TekkinMaxNum = longValue(sheet_, ColTekkinMaxNum, r, UnsetInteger);
        d.StirrupIsSelect = sheet_.text(ColStirrupSelect, r) == QStringLiteral("1");
        d.StirrupIndex = bar(ColStirrupIndex, r, d.StirrupIndex);
        d.StirrupNum = longValue(sheet_, ColStirrupNum, r, UnsetInteger);
        d.StirrupMinSpan = longValue(sheet_, ColStirrupMin, r, UnsetInteger);
        d.StirrupMaxSpan = longValue(sheet_, ColStirrupMax, r, UnsetInteger);
    }
    // An empty box becomes UnsetSingle, the counterpart of the conversion in Redisplay.
    const auto common = [](const NumberBox* b) {
        const std::optional<double> v = b->value();
        return v ? float(*v) : UnsetSingle;
    };
    out.MinKaburi = common(minKaburi_);
    out.SuiheiAki = common(suiheiAki_);
    out.StirrupMarume = common(stirrupMarume_);
    return out;
}

int UCtrlDanmenList::chosenRow() const
{
    if (sheet_.rowCount() == 0)
        return 0;
    // The active row may lie outside the data rows: with five rows, 0 gives 1 and 7 gives 5. The
    // empty sheet is handled first because the bounds 1 and 0 would be invalid for clamp.
    return std::clamp(sheet_.activeRow(), 1, sheet_.rowCount());
}

} // namespace ui
