/*
 * Carries the edits of the tendon registration dialog from the grid through the row buffer to the
 * files. FillTendonSpread has loaded the buffer; ApplyCell and ClearRow change it cell by cell,
 * and the Show functions write parts of it back to the grid for the chosen plate, nut or unit.
 * SaveSteelKind then writes the buffer and the product's master row, and updates the cache only
 * after both succeeded. GetName and SavePlateNutNames do the same for the product's name record.
 * PickerAnswer builds the text answer of the tendon picker from the same buffer.
 */
#include "anchor/catalog/tendonregistration.h"

#include "anchor/catalog/catalogranges.h"
#include "anchor/catalog/catalogtexts.h"
#include "anchor/catalog/namedb.h"
#include "anchor/catalog/tendondb.h"
#include "anchor/catalog/tendonpicklists.h"
#include "anchor/catalog/tmstdb.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/catalog/registrationstate.h"
#include "anchor/entry/anchorstate.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/db/database.h"

namespace lumo::registration {

namespace {

QString rtrim(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}

// Grid row r belongs to buffer element r - 1. Rows outside 1 to 20 have no record, and callers
// must expect null.
typTENDON* recordOf(int r)
{
    if (r < 1 || r > kTendonRowsPerKind)
        return nullptr;
    return &registrationState().usrTendonRow[size_t(r - 1)];
}

QString shown(double v)
{
    return v == 0 ? QString() : vb::CStr(v);
}

// Keeps the value a float on its way to CStr. Widened to double, 0.1f would be 0.10000000149 and
// could show digits nobody typed. Zero is shown as an empty cell.
QString shown(float v)
{
    return v == 0 ? QString() : vb::CStr(v);
}

int16_t materialCode()
{
    return basS1::MaterialCode();
}

// Null when the current product row lies outside the cache. The pointer leads into the cache
// itself, so a change made through it is seen at once; SaveSteelKind therefore edits a copy.
TmstCacheRow* productCacheRow()
{
    AnchorState& s = state();
    const int r = registrationState().intCurTmstRow;
    if (r < 0 || r >= s.intTmstRowCount || r >= int(s.usrTmstRow.size()))
        return nullptr;
    return &s.usrTmstRow[size_t(r)];
}

// Writes the named buffer rows and deletes the surplus ones, inside the open
// tendon database. False after a failure (box shown).
bool writeTendonRows(const TendonKey& kind, int16_t& written)
{
    const RegistrationState& reg = registrationState();
    written = 0;
    for (const typTENDON& rec : reg.usrTendonRow) {
        if (rtrim(rec.TD_NAME).isEmpty())
            continue;
        typTENDON t = rec;
        // The key is stamped on a copy: a row typed into an unused buffer element still has a key
        // of zeros, and cleared rows leave gaps in the numbers. Named rows are numbered 0, 1, 2
        // and so on without gaps, in buffer order.
        t.TD_CODE = kind.code;
        t.TD_MECODE = kind.meCode;
        t.TD_STCODE = kind.stCode;
        t.TD_NUM = written;
        if (basDB_TENDON::PutTendon(t) != 0)
            return false;
        ++written;
    }
    // Removes the numbers that were stored before but are no longer needed. If 5 rows were read
    // and one was cleared, the other 4 are written as 0 to 3 and number 4 is deleted. When rows
    // were added the loop does not run.
    for (int m = written; m < reg.intTendonRowCount; ++m)
        if (basDB_TENDON::DeleteTendon({kind.code, kind.meCode, kind.stCode, int16_t(m)}) != 0)
            return false;
    return true;
}

bool writeMaster(const typTMSTINF& row)
{
    if (!basDB_TMST::OpenTmstDB())
        return false;
    const bool ok = basDB_TMST::WriteTmst(row) == 0;
    basDB_TMST::CloseTmstDB();
    return ok;
}

} // namespace

// Returns 0 when saved and 1 otherwise. The new plate, nut and load values go into a copy of the
// master row, so a failure at any step leaves the cache and the row buffer unchanged and the
// dialog can try again.
int16_t SaveSteelKind(int16_t plateNo, int16_t nutNo, const StrandLoads& loads)
{
    AnchorState& s = state();
    RegistrationState& reg = registrationState();
    TmstCacheRow* cache = productCacheRow();
    if (!cache)
        return 1;
    const int sta = std::clamp<int>(reg.intCurSta, 0, 6);
    typTMSTINF master = cache->master;
    typTMSTSTAINF& standard = master.usrSTA[size_t(sta)];
    standard.intPlateNo = plateNo;
    standard.intNutNo = nutNo;
    standard.lngTenLd = loads.tus;
    standard.lngSurLd = loads.tys;
    // A name wider than its field is refused, named by its grid row, before
    // either file is opened.
    if (catalog::refusedText(CallNameRefusal()))
        return 1;

    if (!basDB_TENDON::OpenTendonDB())
        return 1;
    const TendonKey kind{materialCode(), master.intMeCode, int16_t(sta), 0};
    bool ok = false;
    db::Database& tendonDb = s.tendonTable.database;
    try {
        // Declared inside the try block so that the transaction ends before CloseTendonDB below,
        // also when an error is thrown.
        db::Transaction tx(tendonDb);
        int16_t written = 0;
        // The order matters: the tendon rows are written first but stay uncommitted until the
        // master row has been written. A failure in either function skips the commit.
        if (writeTendonRows(kind, written) && writeMaster(master)) {
            tx.commit();
            ok = true;
        }
    } catch (const db::DbError& e) {
        basDB_TMST::ShowDBError(QStringLiteral("dbTENDON.mdb"), e.number(), e.description());
    }
    basDB_TENDON::CloseTendonDB();
    if (!ok)
        return 1;
    // Reached only after the commit. The buffer and its count are emptied together, so the grid
    // has to be filled again before further edits; a second save without that would find nothing
    // to write and nothing to delete.
    cache->master = master;
    reg.usrTendonRow = {};
    reg.intTendonRowCount = 0;
    return 0;
}

// Returns the text for the first name that does not fit, or an empty string when all fit. The
// buffer index is turned into the grid row, so element 2 is reported as row 3. Unnamed rows are
// skipped, as they are when writing.
QString CallNameRefusal()
{
    const RegistrationState& reg = registrationState();
    for (size_t i = 0; i < reg.usrTendonRow.size(); ++i) {
        const QString name = rtrim(reg.usrTendonRow[i].TD_NAME);
        if (name.isEmpty())
            continue;
        const QString refusal =
            catalog::textRefusal(catalog::TextColumn::CallName, QStringLiteral("（%1行目）").arg(i + 1), name);
        if (!refusal.isEmpty())
            return refusal;
    }
    return {};
}

// Looks at the grid, not at the buffer, so rows without a buffer record count as well. A grid
// without rows gives true.
bool AllNamed(const grid::SheetModel& grid)
{
    for (int r = 1; r <= grid.rowCount(); ++r)
        if (grid.text(2, r).isEmpty())
            return false;
    return true;
}

// Empties the record and the cells of the row. With its name gone the record is skipped by
// writeTendonRows, and that is how a cleared tendon leaves the database on the next save. A row
// beyond the buffer just has its cells cleared.
void ClearRow(grid::SheetModel& grid, int r)
{
    if (typTENDON* rec = recordOf(r)) {
        typTENDON empty;
        empty.TD_CODE = rec->TD_CODE;
        empty.TD_MECODE = rec->TD_MECODE;
        empty.TD_STCODE = rec->TD_STCODE;
        empty.TD_NUM = rec->TD_NUM;
        empty.TD_FLG = QStringLiteral("0");
        // TD_DIAMETER is not a value of this dialog: it stays.
        empty.TD_DIAMETER = rec->TD_DIAMETER;
        *rec = empty;
    }
    for (int c = 1; c <= grid.columnCount(); ++c)
        grid.setText(c, r, QString());
}

// Takes one edited cell into the buffer. The result is false only when the perimeter is out of
// range; the cell then shows the stored value again and the record is unchanged. Rows without a
// record and columns without a case are accepted and ignored.
bool ApplyCell(grid::SheetModel& grid, int col, int r, int unit)
{
    typTENDON* rec = recordOf(r);
    if (!rec)
        return true;
    const QString text = grid.text(col, r);
    const size_t u = unit == 1 ? 1 : 0;
    switch (col) {
    case 1:
        // Only a named tendon can be a design candidate; on an unnamed row the tick is taken away
        // again.
        if (!rtrim(rec->TD_NAME).isEmpty()) {
            rec->TD_FLG = text == QStringLiteral("1") ? QStringLiteral("1") : QStringLiteral("0");
        } else {
            grid.setText(1, r, QString());
            rec->TD_FLG = QStringLiteral("0");
        }
        return true;
    case 2: {
        const QString name = rtrim(text);
        const bool hadName = !rtrim(rec->TD_NAME).isEmpty();
        if (!name.isEmpty()) {
            // The first name given to a row also ticks it as a candidate. Renaming leaves the tick
            // as the user set it.
            if (!hadName) {
                grid.setText(1, r, QStringLiteral("1"));
                rec->TD_FLG = QStringLiteral("1");
            }
            rec->TD_NAME = name;
        } else if (hadName) {
            // Removing the name removes the tendon: the remaining values of the row go too, in the
            // record and in the grid.
            ClearRow(grid, r);
        }
        return true;
    }
    case 3: {
        QString message;
        const catalog::NumberField& f = catalog::numberField(catalog::NumberColumn::Perimeter);
        if (basAnchor::CheckInputRange(QString::fromUtf8(f.caption), text, float(f.minimum), float(f.maximum), 1,
                                       QString::fromUtf8(f.pattern), message) != 0) {
            grid.setText(3, r, shown(rec->TD_SYUTYOU));
            return false;
        }
        rec->TD_SYUTYOU = basAnchor::ValSng(text);
        return true;
    }
    case 4:
        // Writes the load of the current unit only; the value held for the other unit is not
        // converted and stays as it is.
        rec->TD_TENLD[u] = basAnchor::ValLng(text);
        return true;
    case 5:
        rec->TD_SURLD[u] = basAnchor::ValLng(text);
        return true;
    case 6:
        rec->TD_REMAIN = basAnchor::ValInt(text);
        return true;
    }
    RegistrationState& reg = registrationState();
    // The plate columns edit the entry of the plate number chosen in the dialog. The clamp keeps
    // the index inside the 10 entries.
    typTENDONPLATE& plate = rec->TD_PLATE[size_t(std::clamp<int>(reg.intCurPlateNo, 0, 9))];
    switch (col) {
    case 7:
        plate.TD_PLTLEG = basAnchor::ValInt(text);
        break;
    case 8:
        plate.TD_PLTTHK = basAnchor::ValInt(text);
        break;
    case 9:
        plate.TD_PLTH = basAnchor::ValSng(text);
        break;
    case 10:
        // Plate and nut values share the TD_PLATE array but are chosen separately, so the nut
        // diameter may go to another entry than the plate sizes. With plate 1 and nut 3 chosen,
        // the side length goes to TD_PLATE[1] and the nut diameter to TD_PLATE[3].
        rec->TD_PLATE[size_t(std::clamp<int>(reg.intCurNutNo, 0, 9))].TD_NUT = basAnchor::ValSng(text);
        break;
    case 11:
        rec->TD_N = vb::CInt(double(basAnchor::ValSng(text)));
        break;
    default:
        break;
    }
    return true;
}

// Called when another plate number is chosen. Rows without a name are passed over and their cells
// are not touched. A size of 0 empties its cell, so no value of the previous plate stays visible.
void ShowPlate(grid::SheetModel& grid, int n)
{
    const RegistrationState& reg = registrationState();
    const size_t k = size_t(std::clamp(n, 0, 9));
    const bool redraw = grid.redraw();
    grid.setRedraw(false);
    for (int r = 1; r <= std::min(grid.rowCount(), kTendonRowsPerKind); ++r) {
        const typTENDON& rec = reg.usrTendonRow[size_t(r - 1)];
        if (rec.TD_NAME.isEmpty())
            continue;
        const typTENDONPLATE& p = rec.TD_PLATE[k];
        grid.setText(7, r, p.TD_PLTLEG == 0 ? QString() : QString::number(p.TD_PLTLEG));
        grid.setText(8, r, p.TD_PLTTHK == 0 ? QString() : QString::number(p.TD_PLTTHK));
        grid.setText(9, r, shown(p.TD_PLTH));
    }
    grid.setRedraw(redraw);
}

void ShowNut(grid::SheetModel& grid, int n)
{
    const RegistrationState& reg = registrationState();
    const size_t k = size_t(std::clamp(n, 0, 9));
    for (int r = 1; r <= std::min(grid.rowCount(), kTendonRowsPerKind); ++r) {
        const typTENDON& rec = reg.usrTendonRow[size_t(r - 1)];
        if (!rec.TD_NAME.isEmpty())
            grid.setText(10, r, shown(rec.TD_PLATE[k].TD_NUT));
    }
}

int32_t LargestLoad(int unit)
{
    // Tensile and yield loads share their range.
    return int32_t(catalog::numberField(catalog::tensileLoadColumn(unit)).maximum);
}

QString UnitText(int unit)
{
    return unit == 1 ? QStringLiteral("(N)") : QStringLiteral("(kgf)");
}

// Sets headings, input ranges and values for one unit. The range is set on unnamed rows as well,
// because the user may type a new tendon there. Loads of 0 are not written.
void ShowLoads(grid::SheetModel& grid, int unit)
{
    const RegistrationState& reg = registrationState();
    const size_t u = unit == 1 ? 1 : 0;
    const double largest = LargestLoad(unit);
    const double smallest = catalog::numberField(catalog::tensileLoadColumn(unit)).minimum;
    grid.setText(4, 0, QStringLiteral("引張荷重\rTus ") + UnitText(unit));
    grid.setText(5, 0, QStringLiteral("降伏荷重\rTys ") + UnitText(unit));
    for (int r = 1; r <= std::min(grid.rowCount(), kTendonRowsPerKind); ++r) {
        const typTENDON& rec = reg.usrTendonRow[size_t(r - 1)];
        const bool named = !rec.TD_NAME.isEmpty();
        grid.setNumberRange(4, r, smallest, largest);
        if (named && rec.TD_TENLD[u] != 0)
            grid.setText(4, r, QString::number(rec.TD_TENLD[u]));
        // Rows with TD_CODE 4 or 5 get neither a range nor a value in the yield column.
        if (rec.TD_CODE != 4 && rec.TD_CODE != 5) {
            grid.setNumberRange(5, r, smallest, largest);
            if (named && rec.TD_SURLD[u] != 0)
                grid.setText(5, r, QString::number(rec.TD_SURLD[u]));
        }
        if (named && rec.TD_N != 0)
            grid.setText(11, r, QString::number(rec.TD_N));
    }
}

// Loads the name record of the current product into the registration state. Returns 0 when a row
// was read, 1 when there is none and -1 after a failure, in which case the record held so far
// stays.
int16_t GetName()
{
    AnchorState& s = state();
    RegistrationState& reg = registrationState();
    if (!basDB_NAME::OpenNameDB())
        return -1;
    const TmstCacheRow* cache = productCacheRow();
    const NameKey key{materialCode(), cache ? cache->master.intMeCode : int16_t(0)};
    int16_t status = -1;
    const int16_t found = basDB_NAME::SelectName(key, key);
    if (found == 1) {
        typNAME rec;
        if (basDB_NAME::ReadNextName(rec) == 0) {
            reg.usrNameRec = rec;
            status = 0;
        }
    } else if (found == 0) {
        // The empty record gets the product's key, so that SavePlateNutNames can later write it as
        // a new row without setting the key itself.
        basDB_NAME::ClearName(reg.usrNameRec);
        reg.usrNameRec.NM_CODE = key.code;
        reg.usrNameRec.NM_MECODE = key.meCode;
        status = 1;
    }
    basDB_NAME::CloseNameDB();
    return status;
}

// Relies on GetName having loaded the record for this product, since its key and the list not
// being edited are written back from there. The work is done on a copy that replaces the held
// record only after the write succeeded.
int16_t SavePlateNutNames(int which, const std::array<QString, 10>& names)
{
    RegistrationState& reg = registrationState();
    typNAME rec = reg.usrNameRec;
    std::array<QString, 10>& target = which == 0 ? rec.NM_PLATE : rec.NM_NAT;
    for (size_t n = 0; n < target.size(); ++n)
        target[n] = rtrim(names[n]);
    if (!basDB_NAME::OpenNameDB())
        return 1;
    const int16_t rc = basDB_NAME::PutName(rec);
    basDB_NAME::CloseNameDB();
    if (rc != 0)
        return 1;
    reg.usrNameRec = rec;
    return 0;
}

// Gives no value when the text fails the range check for the unit, otherwise the load as a whole
// number. item is the caption handed to that check.
std::optional<int32_t> CheckStrandLoad(const QString& item, const QString& text, int unit)
{
    QString message;
    // The strand boxes store into the tendon master's load columns.
    const catalog::NumberField& f = catalog::numberField(catalog::strandTensileLoadColumn(unit));
    if (basAnchor::CheckInputRange(item, text, float(f.minimum), float(f.maximum), 1,
                                   QString::fromUtf8(f.pattern), message) != 0)
        return std::nullopt;
    return basAnchor::ValLng(text);
}

// Gives no answer unless the drilling type is a whole number from 0 to 4, because it indexes the
// five entries of TD_SAKU. The drilling diameter is taken from the row buffer, so the buffer must
// still hold the rows the picker shows.
std::optional<QString> PickerAnswer(const PickerChoice& c)
{
    const QString missing = QStringLiteral("-9e32");
    const QString sakuText = c.sakuF.trimmed();
    if (!vb::IsNumeric(sakuText))
        return std::nullopt;
    const double sakuValue = vb::Val(sakuText);
    if (sakuValue != vb::Int(sakuValue) || sakuValue < 0 || sakuValue > 4)
        return std::nullopt;
    const int saku = int(sakuValue);

    auto load = [&](const QString& cell) {
        const QString t = cell.trimmed();
        if (t.isEmpty())
            return missing;
        // Divides by 1000 and cuts, rather than rounds, to one decimal: 123456 becomes 1234.56,
        // then 1234, then 123.4.
        return vb::CStr(vb::Int(vb::Val(t) / 100) / 10);
    };

    QString drilling = missing;
    if (c.row >= 1 && c.row <= kTendonRowsPerKind) {
        const int16_t d = registrationState().usrTendonRow[size_t(c.row - 1)].TD_SAKU[size_t(saku)];
        if (d != 0)
            drilling = QString::number(d);
    }
    const QString perimeter = c.perimeterHidden || c.perimeter.isEmpty() ? missing : c.perimeter;
    const QStringList fields{c.product.trimmed(), c.steelKind, c.callName, perimeter, drilling, load(c.tus),
                             load(c.tys)};
    QString answer;
    // A comma follows the last field too, so the answer always has seven commas of its own.
    // Missing numbers are filled with the marker instead of being dropped, which keeps the later
    // fields in position.
    for (const QString& f : fields)
        answer += f + QLatin1Char(',');
    return answer;
}

} // namespace lumo::registration
