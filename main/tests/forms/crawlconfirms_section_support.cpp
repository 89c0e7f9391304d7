// The crawl's confirms of the bracket conditions, the GRASP bed plates, the
// Koala correction factors, the standard sections and the section window:
// each reads back what the window's confirm stored, where the program reads
// it again (the module record, the product database, the project file).

#include "main/app/filedialogs.h"
#include "main/forms/coordinate_input.h"
#include "main/forms/norimenselect.h"
#include "main/forms/sectioninputtabs.h"
#include "main/project/projectfile.h"
#include "platform/grid/sheetinput.h"
#include "reaction/forms/dlgwakudanmen.h"
#include "reaction/forms/frmbr1.h"
#include "reaction/forms/frmnijigrasp2.h"
#include "reaction/forms/frmsettingkoala.h"
#include "reaction/products/productdb.h"
#include "reaction/section/dataconverter.h"
#include "reaction/side/frametypes.h"
#include "reaction/state/modulestate.h"
#include "testsupport/drivers.h"
#include "testsupport/gridinput.h"
#include "ui/danmenlistview.h"

#include "common/vb/vbnum.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <cstdlib>
#include <memory>
#include <optional>

namespace tervan::apptest {

namespace {

// Whether a file lies in the test's own temporary folder: a file elsewhere
// is never read as the record.
bool inTestFolder(const QString& path)
{
    return QDir::cleanPath(path).startsWith(QDir::cleanPath(QDir::tempPath()) + u'/');
}

template <typename T>
std::optional<double> setOrNone(T value, T unset)
{
    return value == unset ? std::nullopt : std::optional<double>(double(value));
}

// The bracket conditions: OK copies the working record into the module's
// reaction-structure record, which the bracket results and the report read.
// Columns 2 and 3 are the upper and the lower bracket; the counts of rows 8
// and 9 are kept once, from the upper column.
std::optional<double> bracketStored(QWidget* w, const QString& grid, int col, int row)
{
    const auto* d = qobject_cast<kovo::frmBR1*>(w);
    if (!d || d->result() != QDialog::Accepted || grid != QLatin1String("SprdJyouken") || col < 2 || col > 3)
        return std::nullopt;
    const kovo::typHanInf& h = kovo::mSubHanryoku::state().HanInf;
    const int k = col - 1;
    switch (row) {
    case 1: return h.BR_Futanritu[k];
    case 2: return h.BR_W[k];
    case 3: return h.BR_AB[k];
    case 6: return h.BR_BC[k];
    case 7: return h.BR_PLt[k];
    case 8: return col == 2 ? std::optional<double>(h.BR_NB1) : std::nullopt;
    case 9: return col == 2 ? std::optional<double>(h.BR_NB2) : std::nullopt;
    default: return std::nullopt;
    }
}

// The GRASP bed plates: OK writes the names and sides to the product
// database, which is read again as the library loads it.
std::optional<kovo::typKabuShikiita> bedPlateStored(QWidget* w, const QString& grid, int row)
{
    const auto* d = qobject_cast<kovo::frmNijiGRASP2*>(w);
    if (!d || d->result() != QDialog::Accepted || grid != QLatin1String("spdShikiita")
        || !inTestFolder(kovo::basKikaku::ProductDBPath()))
        return std::nullopt;
    db::Database database;
    if (!kovo::basKikaku::OpenProductDB(database))
        return std::nullopt;
    vb::List<kovo::typKabuShikiita> plates;
    try {
        kovo::basKikaku::ReadKabuShikiitaTBL(database, plates);
    } catch (const vb::VbError&) {
        plates = {};
    }
    kovo::basKikaku::CloseProductDB(database);
    if (row < 1 || !plates.has(row))
        return std::nullopt;
    return plates[row];
}

std::optional<double> bedPlateSide(QWidget* w, const QString& grid, int col, int row)
{
    const auto plate = col == 2 ? bedPlateStored(w, grid, row) : std::nullopt;
    return plate ? std::optional<double>(plate->Side) : std::nullopt;
}

std::optional<QString> bedPlateName(QWidget* w, const QString& grid, int col, int row)
{
    const auto plate = col == 1 ? bedPlateStored(w, grid, row) : std::nullopt;
    return plate ? std::optional<QString>(plate->Name) : std::nullopt;
}

// The Koala correction factors: OK hands the record back with the factors of
// both grids (row 2, one per column).
std::optional<double> koalaStored(QWidget* w, const QString& grid, int col, int row)
{
    const auto* d = qobject_cast<kovo::frmSettingKoala*>(w);
    if (!d || !d->confirmed() || row != 2 || col < 1 || col > 3)
        return std::nullopt;
    const kovo::typHanInf& r = d->record();
    if (grid == QLatin1String("spdUnpan"))
        return r.sngKoalaUnpan[col];
    if (grid == QLatin1String("spdKoubai"))
        return r.sngKoalaKoubai[col];
    return std::nullopt;
}

// The standard sections: OK writes the sections of all five frame types to
// the product database; the frame type shown is read again from there and
// turned into the rows of the section list, as the dialog opens it.
std::optional<double> standardSectionStored(QWidget* w, const QString& grid, int col, int row)
{
    const auto* d = qobject_cast<kovo::DlgWakuDanmen*>(w);
    if (!d || !d->result() || grid != QLatin1String("SprdDanmen") || !inTestFolder(kovo::basKikaku::ProductDBPath()))
        return std::nullopt;
    db::Database database;
    if (!kovo::basKikaku::OpenProductDB(database))
        return std::nullopt;
    std::shared_ptr<kovo::CDataGenbaFrameList> frames;
    try {
        frames = kovo::basKikaku::ReadGenbaFrameTables(database);
    } catch (const vb::VbError&) {
        frames = nullptr;
    }
    kovo::basKikaku::CloseProductDB(database);
    const int16_t item = int16_t(kovo::side::HanTypeToListIndex(int16_t(d->currentListIndex())) + 1);
    if (!frames || item > frames->Count() || !frames->item(item))
        return std::nullopt;
    const danmenlist::DanmenListData data = kovo::DataConverter::ToDanmenListData(*frames->item(item));
    if (row < 1 || row > data.Rows.Count())
        return std::nullopt;
    const danmenlist::DanmenRowData& s = data.Rows.Item(row);
    constexpr int32_t unsetLong = std::numeric_limits<int32_t>::min();
    constexpr int32_t unsetInteger = -32768;
    constexpr float unsetSingle = -1E+38f;
    using L = ui::UCtrlDanmenList;
    switch (col) {
    case L::ColB: return setOrNone(s.b, unsetLong);
    case L::ColH: return setOrNone(s.h, unsetLong);
    case L::ColD: return setOrNone(s.d, unsetLong);
    case L::ColHaitiLen: return setOrNone(s.HaitiLen, unsetSingle);
    case L::ColShinKaburi: return setOrNone(s.ShinKaburi, unsetSingle);
    case L::ColTekkinMaxNum: return setOrNone(s.TekkinMaxNum, unsetInteger);
    case L::ColStirrupNum: return setOrNone(s.StirrupNum, unsetInteger);
    case L::ColStirrupMin: return setOrNone(s.StirrupMinSpan, unsetInteger);
    case L::ColStirrupMax: return setOrNone(s.StirrupMaxSpan, unsetInteger);
    default: return std::nullopt;
    }
}

// The section window keeps each point as it is typed; its own save button
// ("データの保存") writes the project through 名前を付けて保存. The save
// dialog is answered with a file in the test's folder, and the file is read
// again as the program opens it.
struct SectionSave {
    std::unique_ptr<app::ScriptedFileDialogs> dialogs;
    QString path;
    int saves = 0;
};

SectionSave& sectionSave()
{
    static SectionSave s;
    return s;
}

void answerSectionSave(QWidget*)
{
    SectionSave& s = sectionSave();
    s.path = QDir(QDir::tempPath()).filePath(QStringLiteral("section-confirm-%1.qv13").arg(++s.saves));
    QFile::remove(s.path);
    s.dialogs = std::make_unique<app::ScriptedFileDialogs>();
    s.dialogs->queue(s.path);
}

std::optional<double> sectionPointStored(QWidget* w, const QString& grid, int col, int row)
{
    SectionSave& s = sectionSave();
    s.dialogs.reset(); // the save has been answered: the crawl's own dialogs again
    const auto* window = qobject_cast<coordinate_INPUT*>(w);
    if (!window || !window->inputTabs() || (col != 1 && col != 2) || row < 1 || !inTestFolder(s.path)
        || !QFile::exists(s.path))
        return std::nullopt;
    int kind = -1;
    for (int g = 0; g <= 3; ++g)
        if (grid == QStringLiteral("vaSpread3_%1").arg(g))
            kind = g < 3 ? g : section::KindFirstStratum + window->inputTabs()->strataIndex();
    if (kind < 0)
        return std::nullopt;
    prj::ProjectData back = prj::project().clone();
    back.Section.Lines.clear();
    if (prj::Load_AncFile(s.path, back) != -1)
        return std::nullopt;
    const section::SectionLines& lines = back.Section.Lines;
    if (row > lines.ZahyouCount[std::size_t(kind)])
        return std::nullopt;
    const section::typZAHYOU& p = lines.Zahyou(row - 1, kind);
    return col == 1 ? p.X : p.Y;
}

// The slope ranges: an end point typed into the grid only finds a point of
// the ground line, and the range keeps that point's number; OK copies the
// working ranges into the project's stored ones, which the automatic design
// lays its anchors by. The confirm types the coordinates of another ground
// point for the end tried, one that keeps the upper end not below the lower
// one, and reads the stored number back as its point's coordinates. The
// dialog deletes itself on OK, so the range is remembered here. Once read,
// the ranges are put back as they were before the confirm, so that the
// crawl goes on with the section as the state made it.
struct SlopeEndPick {
    const QWidget* window = nullptr;
    int range = -1;
    int row = 0;
    int point = -1; // 0-based ground point
    std::optional<section::SlopeRanges> ranges;
    std::optional<section::SlopeRangesWork> work;
    std::optional<int> stored; // the point number the range kept, once read
};

SlopeEndPick& slopeEndPick()
{
    static SlopeEndPick s;
    return s;
}

// The text a ground coordinate is typed with: as the dialog writes a point
// found, and as the cell shows it, where the two agree.
QString coordinateText(double v)
{
    return vb::CStr(v).trimmed();
}

// A ground point for the end of the given row (1 upper, 2 lower) other than
// the point own it holds and the point stored for it (0: none), on its side
// of the other end (0: none); -1 when there is none. The point next to the
// stored one is taken first, so that the range stays much as it was for
// what the crawl does with it afterwards.
int pickGroundPoint(const section::SectionLines& lines, int own, int stored, int other, int row)
{
    const auto& ground = [&](int i) -> const section::typZAHYOU& { return lines.Zahyou(i, section::KindGround); };
    const int count = lines.ZahyouCount[section::KindGround];
    // With neither a stored point nor the other end, the lowest point is
    // taken for the lower end and the highest for the upper one, so that
    // the other end can still be set to keep the order.
    const auto better = [&](int i, int than) {
        if (than < 0)
            return true;
        if (stored > 0)
            return std::abs(i + 1 - stored) < std::abs(than + 1 - stored);
        return other == 0 && (row == 1 ? ground(i).Y > ground(than).Y : ground(i).Y < ground(than).Y);
    };
    int best = -1, fallback = -1;
    for (int i = 0; i < count; ++i) {
        const section::typZAHYOU& q = ground(i);
        if ((own > 0 && (i + 1 == own || q == ground(own - 1))) || i + 1 == stored)
            continue;
        if (other > 0 && (q == ground(other - 1) || (row == 1 ? q.Y < ground(other - 1).Y : q.Y > ground(other - 1).Y)))
            continue;
        // The X typed goes with the Y the row holds: that pair must be no
        // ground point of its own.
        bool hitsAnother = false;
        for (int j = 0; j < count && own > 0 && !hitsAnother; ++j)
            hitsAnother = ground(j).X == q.X && ground(j).Y == ground(own - 1).Y;
        if (hitsAnother)
            continue;
        if (coordinateText(q.X) == grid::numberText(q.X, 3) && coordinateText(q.Y) == grid::numberText(q.Y, 3)) {
            if (better(i, best))
                best = i;
        } else if (better(i, fallback)) {
            fallback = i;
        }
    }
    return best >= 0 ? best : fallback;
}

std::optional<std::pair<QString, double>> slopeEndChoice(QWidget* w, const QString& grid, int col, int row)
{
    const auto* d = qobject_cast<Norimen_Select*>(w);
    if (!d || grid != QLatin1String("vaSpread1") || (row != 1 && row != 2) || (col != 1 && col != 2))
        return std::nullopt;
    const prj::ProjectData& p = prj::project();
    const int n = d->currentRange();
    SlopeEndPick& s = slopeEndPick();
    if (col == 1 || s.window != w || s.range != n || s.row != row) {
        const int own = p.RangesWk.NoriIdxWk(row - 1, n);
        const int other = p.RangesWk.NoriIdxWk(2 - row, n);
        const int stored = p.Section.Ranges.NoriIdx(row - 1, n);
        s = {w, n, row, col == 1 ? pickGroundPoint(p.Section.Lines, own, stored, other, row) : -1,
             p.Section.Ranges, p.RangesWk, std::nullopt};
        // An end not set refuses an X typed alone and empties its row: a
        // person types the Y first there, and the X then finds the point.
        if (s.point >= 0 && own == 0)
            testsupport::typeCell(w, grid, 2, row,
                                  coordinateText(p.Section.Lines.Zahyou(s.point, section::KindGround).Y));
    }
    if (s.point < 0)
        return std::nullopt;
    const section::typZAHYOU& q = p.Section.Lines.Zahyou(s.point, section::KindGround);
    const double v = col == 1 ? q.X : q.Y;
    return std::pair<QString, double>{coordinateText(v), v};
}

// OK takes a range only with both its ends: where the crawl left the other
// end of the range empty, a person sets it again, to the point stored for it
// where that is on its side of the end just typed.
void setOtherSlopeEnd(QWidget* w)
{
    const SlopeEndPick& s = slopeEndPick();
    if (s.window != w || s.point < 0)
        return;
    const prj::ProjectData& p = prj::project();
    const int row = 3 - s.row;
    if (p.RangesWk.NoriIdxWk(row - 1, s.range) != 0)
        return;
    const section::SectionLines& lines = p.Section.Lines;
    const int stored = p.Section.Ranges.NoriIdx(row - 1, s.range);
    const section::typZAHYOU& typed = lines.Zahyou(s.point, section::KindGround);
    int other = stored - 1;
    if (stored < 1 || stored > lines.ZahyouCount[section::KindGround] || lines.Zahyou(other, section::KindGround) == typed
        || (row == 1 ? lines.Zahyou(other, section::KindGround).Y < typed.Y : lines.Zahyou(other, section::KindGround).Y > typed.Y))
        other = pickGroundPoint(lines, 0, 0, s.point + 1, row);
    if (other < 0)
        return;
    const section::typZAHYOU& q = p.Section.Lines.Zahyou(other, section::KindGround);
    testsupport::typeCell(w, QStringLiteral("vaSpread1"), 2, row, coordinateText(q.Y));
    testsupport::typeCell(w, QStringLiteral("vaSpread1"), 1, row, coordinateText(q.X));
}

std::optional<double> slopeEndStored(QWidget*, const QString& grid, int col, int row)
{
    SlopeEndPick& s = slopeEndPick();
    if (grid != QLatin1String("vaSpread1") || s.range < 0 || row != s.row || (col != 1 && col != 2))
        return std::nullopt;
    prj::ProjectData& p = prj::project();
    if (!s.stored) {
        s.stored = p.Section.Ranges.NoriIdx(row - 1, s.range);
        if (s.ranges && s.work) {
            p.Section.Ranges = *s.ranges;
            p.RangesWk = *s.work;
        }
    }
    const int point = *s.stored;
    if (point < 1 || point > p.Section.Lines.ZahyouCount[section::KindGround])
        return std::nullopt;
    const section::typZAHYOU& q = p.Section.Lines.Zahyou(point - 1, section::KindGround);
    return col == 1 ? q.X : q.Y;
}

} // namespace

void addSectionConfirms(QHash<QString, testsupport::GridConfirm>& all)
{
    all.insert(QStringLiteral("frmBR1"), {QStringLiteral("CmdOK"), bracketStored});
    all.insert(QStringLiteral("frmNijiGRASP2"), {QStringLiteral("cmdOk"), bedPlateSide, {}, bedPlateName});
    all.insert(QStringLiteral("frmSettingKoala"), {QStringLiteral("OKButton"), koalaStored});
    // A section's smallest stirrup spacing (column 13) may not exceed its
    // largest (column 14): OK refuses the frame type otherwise.
    all.insert(QStringLiteral("DlgWakuDanmen"), {QStringLiteral("OKButton"), standardSectionStored, {}, {}, {}, {},
                                                 {{QStringLiteral("SprdDanmen"), {ui::UCtrlDanmenList::ColStirrupMin,
                                                                                  ui::UCtrlDanmenList::ColStirrupMax}}}});
    all.insert(QStringLiteral("Norimen_Select"),
               {QStringLiteral("CmdOK"), slopeEndStored, {}, {}, setOtherSlopeEnd, slopeEndChoice});
    all.insert(QStringLiteral("coordinate_INPUT"),
               {QStringLiteral("CmdDataSave"), sectionPointStored, {}, {}, answerSectionSave});
}

} // namespace tervan::apptest
