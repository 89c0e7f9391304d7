// The crawl's confirms of the anchor library's windows: the tendon catalogue
// dialogs, which write the catalogue databases, the criteria tables, which
// write their INI files, and the anchor setting form, which hands its record
// back. Each reader reads what the window stored the way the program reads it
// again: the catalogue and the criteria files only where they lie in the
// test's temporary folder.

#include "anchor/catalog/namedb.h"
#include "anchor/catalog/registrationstate.h"
#include "anchor/catalog/tendonpicklists.h"
#include "anchor/catalog/tendonregistration.h"
#include "anchor/catalog/tmstdb.h"
#include "anchor/criteria/basancini.h"
#include "anchor/criteria/bondtables.h"
#include "anchor/criteria/factortables.h"
#include "anchor/criteria/frictiontable.h"
#include "anchor/criteria/inireading.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/forms/cdlgs1.h"
#include "anchor/forms/cdlgs12.h"
#include "anchor/forms/frmanchor.h"
#include "platform/grid/sheetmodel.h"
#include "testsupport/drivers.h"
#include "testsupport/gridinput.h"

#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QLineEdit>

#include <optional>

namespace tervan::apptest {

namespace {

bool underTemp(const QString& path)
{
    return QDir::cleanPath(path).startsWith(QDir::cleanPath(QDir::tempPath()) + u'/');
}

QString rtrim(QString s)
{
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

std::optional<double> numberOf(const QString& text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

int unitInForce()
{
    return lumo::state().pintUnit == 1 ? 1 : 0;
}

// The tendon-master row of the key as the tendon master now holds it.
std::optional<lumo::typTMSTINF> masterRowStored(int16_t code, int16_t meCode)
{
    if (!underTemp(lumo::catalogPath(QStringLiteral("dbTMST.mdb"))) || !lumo::basDB_TMST::OpenTmstDB())
        return std::nullopt;
    std::optional<lumo::typTMSTINF> row;
    lumo::typTMSTINF rec;
    if (lumo::basDB_TMST::SelectTmst(code, meCode, code, meCode) == 1 && lumo::basDB_TMST::ReadNextTmst(rec) == 0)
        row = rec;
    lumo::basDB_TMST::CloseTmstDB();
    return row;
}

// The cache row of the product the registration dialogs show.
const lumo::TmstCacheRow* productShown()
{
    const lumo::AnchorState& s = lumo::state();
    const int r = lumo::registrationState().intCurTmstRow;
    return r >= 0 && r < s.intTmstRowCount && r < int(s.usrTmstRow.size()) ? &s.usrTmstRow[std::size_t(r)] : nullptr;
}

// The tendon-standard dialog writes the steel kind shown on OK: its tendon
// rows into the tendon database and its plate and nut numbers and strand
// loads into the tendon master. Its grid is built again from those files as
// the dialog fills it when the steel kind is chosen: the rows of the
// standard, then the plate columns of the standard's plate number, the nut
// column of its nut number, and the loads in the unit system in force. The
// registration state the reading fills is put back afterwards.
std::optional<QString> tendonStandardText(QWidget* w, const QString& grid, int col, int row)
{
    auto* d = qobject_cast<lumo::cdlgS1*>(w);
    const lumo::TmstCacheRow* product = productShown();
    if (!d || grid != QLatin1String("vaSpread1") || !product
        || !underTemp(lumo::catalogPath(QStringLiteral("dbTENDON.mdb"))))
        return std::nullopt;
    const std::optional<lumo::typTMSTINF> master = masterRowStored(product->master.intCode, product->master.intMeCode);
    if (!master)
        return std::nullopt;
    lumo::RegistrationState& reg = lumo::registrationState();
    const lumo::RegistrationState kept = reg;
    grid::SheetModel s;
    s.setColumnCount(d->sheet().columnCount());
    s.setRowCount(d->sheet().rowCount());
    std::optional<QString> text;
    if (lumo::basS1::FillTendonSpread(1, s) >= 0) {
        const lumo::typTMSTSTAINF& sta = master->usrSTA[std::size_t(std::clamp<int>(reg.intCurSta, 0, 6))];
        lumo::registration::ShowPlate(s, sta.intPlateNo);
        lumo::registration::ShowNut(s, sta.intNutNo);
        lumo::registration::ShowLoads(s, unitInForce());
        if (row >= 1 && row <= s.rowCount())
            text = s.text(col, row);
    }
    reg = kept;
    return text;
}

std::optional<double> tendonStandardNumber(QWidget* w, const QString& grid, int col, int row)
{
    const std::optional<QString> text = tendonStandardText(w, grid, col, row);
    return text ? numberOf(*text) : std::nullopt;
}

// The steel-name dialog registers (or renames) the user tendon named in its
// name box with its seven type names; the tendon master's live row of that
// name is read again.
std::optional<QString> steelTypeNameStored(QWidget* w, const QString& grid, int col, int row)
{
    const auto* box = w->findChild<QLineEdit*>(QStringLiteral("imTxtTen"));
    if (grid != QLatin1String("sprType") || col != 1 || row < 1 || row > 7 || !box
        || !underTemp(lumo::catalogPath(QStringLiteral("dbTMST.mdb"))) || !lumo::basDB_TMST::OpenTmstDB())
        return std::nullopt;
    std::optional<QString> stored;
    const int16_t found = lumo::basDB_TMST::SelectTmst(9, 1, 9, 32767);
    lumo::typTMSTINF rec;
    for (int i = 0; i < found && lumo::basDB_TMST::ReadNextTmst(rec) == 0; ++i)
        if (rec.strDltFlg.trimmed().toInt() == 0 && rtrim(rec.strMeName) == rtrim(box->text()))
            stored = rtrim(rec.usrSTA[std::size_t(row - 1)].strStaName);
    lumo::basDB_TMST::CloseTmstDB();
    return stored;
}

// "(新規登録)" needs a steel name: a person types one first.
void steelNameGiven(QWidget* w)
{
    const auto* box = w->findChild<QLineEdit*>(QStringLiteral("imTxtTen"));
    if (box && rtrim(box->text()).isEmpty())
        testsupport::enter(w, QStringLiteral("imTxtTen"), QStringLiteral("確認用鋼材"));
}

// The plate or nut names go into the name row of the product shown.
std::optional<QString> plateNutNameStored(QWidget* w, const QString& grid, int col, int row)
{
    const auto* d = qobject_cast<lumo::cdlgS12*>(w);
    const lumo::TmstCacheRow* product = productShown();
    if (!d || !product || grid != QLatin1String("sprName") || col != 1 || row < 1 || row > 10
        || !underTemp(lumo::catalogPath(QStringLiteral("dbNAME.mdb"))) || !lumo::basDB_NAME::OpenNameDB())
        return std::nullopt;
    const lumo::NameKey key{lumo::basS1::MaterialCode(), product->master.intMeCode};
    std::optional<QString> stored;
    lumo::typNAME rec;
    if (lumo::basDB_NAME::SelectName(key, key) == 1 && lumo::basDB_NAME::ReadNextName(rec) == 0)
        stored = rtrim((d->which() == 0 ? rec.NM_PLATE : rec.NM_NAT)[std::size_t(row - 1)]);
    lumo::basDB_NAME::CloseNameDB();
    return stored;
}

// The drilling-type names go into the tendon-master row shown: line l of
// type k is the grid's column k, row l.
std::optional<QString> drillTypeNameStored(QWidget*, const QString& grid, int col, int row)
{
    const lumo::TmstCacheRow* product = productShown();
    if (!product || grid != QLatin1String("vaSpread1") || col < 1 || col > 5 || row < 1 || row > 4)
        return std::nullopt;
    const std::optional<lumo::typTMSTINF> master = masterRowStored(product->master.intCode, product->master.intMeCode);
    if (!master)
        return std::nullopt;
    return rtrim(master->strTypName[std::size_t(col - 1)][std::size_t(row - 1)]);
}

// The criteria files lie in the data folder and, for the outside methods, in
// the program's AnchorData folder; both must be the test's own.
bool criteriaFilesUnderTemp()
{
    return underTemp(lumo::criteria::dataPath(QStringLiteral("SK_00.ini")))
           && underTemp(lumo::criteria::builtInPath(QStringLiteral("SK_09.ini")));
}

std::optional<double> member(const float* m)
{
    return m ? std::optional<double>(*m) : std::nullopt;
}

// The bond-stress tables write all their files on OK; every file is read
// again and each cell's value taken in the unit system in force.
std::optional<double> bondStressStored(QWidget*, const QString& grid, int col, int row)
{
    using lumo::criteria::BondGrid;
    static const QHash<QString, BondGrid> grids{
        {QStringLiteral("spr0"), BondGrid::Spr0},       {QStringLiteral("spr10"), BondGrid::Spr10},
        {QStringLiteral("spr11"), BondGrid::Spr11},     {QStringLiteral("spr2"), BondGrid::Spr2},
        {QStringLiteral("SprdQSA"), BondGrid::SprdQSA}, {QStringLiteral("spr3"), BondGrid::Spr3},
        {QStringLiteral("spr6"), BondGrid::Spr6},       {QStringLiteral("spr7"), BondGrid::Spr7},
        {QStringLiteral("spr8"), BondGrid::Spr8}};
    if (!grids.contains(grid) || !criteriaFilesUnderTemp())
        return std::nullopt;
    namespace ini = lumo::basAncIni;
    lumo::CriteriaValues v;
    if (ini::ReadSK00(v.pusrSK00) != 0 || ini::ReadSK01(v.pusrSK01) != 0 || ini::ReadSK4(v.pusrSK4) != 0
        || ini::ReadSK02(v.pusrSK02) != 0 || ini::ReadSK03(v.pusrSK03) != 0 || ini::ReadSK06(v.pusrSK06) != 0
        || ini::ReadSK07(v.pusrSK07) != 0 || ini::ReadSK08(v.pusrSK08) != 0 || ini::ReadSK09(v.pusrSK09) != 0)
        return std::nullopt;
    lumo::criteria::BondCopies copies = lumo::criteria::TakeBondCopies(v);
    return member(lumo::criteria::BondCellMember(copies, unitInForce(), grids.value(grid), col, row));
}

std::optional<double> skinFrictionStored(QWidget*, const QString& grid, int col, int row)
{
    lumo::typSK1 rec;
    if (grid != QLatin1String("sprValue") || !criteriaFilesUnderTemp() || lumo::basAncIni::ReadSK1(rec) != 0)
        return std::nullopt;
    return member(lumo::criteria::FrictionCell(rec, col, row));
}

std::optional<double> safetyFactorStored(QWidget*, const QString& grid, int col, int row)
{
    lumo::typSK3 rec;
    if (grid != QLatin1String("sprValue") || !criteriaFilesUnderTemp() || lumo::basAncIni::ReadSK3(rec) != 0)
        return std::nullopt;
    return member(lumo::criteria::SafetyFactorCell(rec, col, row));
}

// The grid shows the factors of the first association; both are written.
std::optional<double> tensileFactorStored(QWidget*, const QString& grid, int col, int row)
{
    lumo::typSK5 rec;
    if (grid != QLatin1String("sprValue") || !criteriaFilesUnderTemp() || lumo::basAncIni::ReadSK5(rec) != 0)
        return std::nullopt;
    return member(lumo::criteria::TensileFactorCell(rec, col, row));
}

// σca of the grade in column 2-6, in the file of the method chosen: SK_09
// for QSA, SK_03 for SSL; the table keeps the SI values.
std::optional<double> groutSigmacaStored(QWidget* w, const QString& grid, int col, int row)
{
    const auto* method = w->findChild<QComboBox*>(QStringLiteral("cboKouhou"));
    if (grid != QLatin1String("spr3") || row != 3 || col < 2 || col > 6 || !method || !criteriaFilesUnderTemp())
        return std::nullopt;
    lumo::typSK03 rec;
    const int16_t read = method->currentIndex() == 1 ? lumo::basAncIni::ReadSK03(rec) : lumo::basAncIni::ReadSK09(rec);
    if (read != 0)
        return std::nullopt;
    return rec.sngStrsComp[1][std::size_t(col - 2)];
}

// The anchor setting form hands its record back on OK: τb of the tendon of
// each list row, in the unit system in force.
std::optional<double> anchorSettingStored(QWidget* w, const QString& grid, int col, int row)
{
    const auto* d = qobject_cast<lumo::frmAnchor*>(w);
    if (!d || !d->okFlag() || grid != QLatin1String("sprTen2") || col != 3 || row < 1
        || row > int(lumo::state().entry.pusrAnc.usrTENDON.size()))
        return std::nullopt;
    return lumo::state().entry.pusrAnc.usrTENDON[std::size_t(row - 1)].sngStrsAdh[std::size_t(unitInForce())];
}

} // namespace

void addAnchorConfirms(QHash<QString, testsupport::GridConfirm>& all)
{
    const QString ok = QStringLiteral("OKButton");
    all.insert(QStringLiteral("cdlgS1"), {ok, tendonStandardNumber, {}, tendonStandardText});
    all.insert(QStringLiteral("cdlgS10"), {ok, {}, {}, steelTypeNameStored, steelNameGiven});
    all.insert(QStringLiteral("cdlgS12"), {ok, {}, {}, plateNutNameStored});
    all.insert(QStringLiteral("cdlgS20"), {ok, {}, {}, drillTypeNameStored});
    all.insert(QStringLiteral("cdlgS30"), {ok, bondStressStored});
    // Each row's lower friction value (column 4) may not exceed its upper
    // one (column 6): OK refuses the table otherwise.
    all.insert(QStringLiteral("cdlgS31"), {ok, skinFrictionStored, {}, {}, {}, {}, {{QStringLiteral("sprValue"), {4, 6}}}});
    all.insert(QStringLiteral("cdlgS33"), {ok, safetyFactorStored});
    all.insert(QStringLiteral("cdlgS35"), {ok, tensileFactorStored});
    all.insert(QStringLiteral("frmSSLSigmaca"), {ok, groutSigmacaStored});
    all.insert(QStringLiteral("frmAnchor"), {QStringLiteral("CmdOK"), anchorSettingStored});
}

} // namespace tervan::apptest
