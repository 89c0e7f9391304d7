#include "main/tests/forms/crawlconfirms.h"

#include "anchor/catalog/methoddetails.h"
#include "anchor/catalog/registrationstate.h"
#include "anchor/catalog/tendonpicklists.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/forms/cdlgs2.h"
#include "common/vb/vbnum.h"
#include "cost/engine/coststate.h"
#include "cost/files/bugafile.h"
#include "cost/files/costpaths.h"
#include "cost/forms/frmbugah.h"
#include "cost/rates/bugahcells.h"
#include "cost/tests/forms/maintenancestored.h"
#include "main/forms/frmsuuryoujyouken.h"
#include "platform/grid/sheetmodel.h"
#include "reaction/forms/frmsetting.h"
#include "reaction/section/seinouanzen.h"
#include "reaction/setting/settingsheets.h"
#include "reaction/side/anzengrid.h"
#include "reaction/state/modulestate.h"
#include "reaction/tables/tablefile.h"
#include "reaction/tables/tableschema.h"
#include "testsupport/drivers.h"

#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QTabBar>

#include <optional>

namespace tervan::apptest {

void addCostConfirms(QHash<QString, testsupport::GridConfirm>& all);
void addSectionConfirms(QHash<QString, testsupport::GridConfirm>& all);
void addAnchorConfirms(QHash<QString, testsupport::GridConfirm>& all);

namespace {

// The registration buffer's record behind row r of a detail table: the
// table lists the named rows of the buffer in order.
const lumo::typTENDON* tendonBehind(int row)
{
    const std::vector<int> rows = lumo::methoddetail::NamedRows();
    if (row < 1 || row > int(rows.size()))
        return nullptr;
    return &lumo::registrationState().usrTendonRow.at(std::size_t(rows[std::size_t(row - 1)]));
}

// A detail table of the tendon-standard dialog: OK hands its columns back to
// the dialog's registration buffer.
using TendonField = std::optional<double> (*)(const lumo::typTENDON& t, int col);

testsupport::GridConfirm detailTable(const char* grid, TendonField field)
{
    return {QStringLiteral("OKButton"),
            [grid, field](QWidget*, const QString& g, int col, int row) -> std::optional<double> {
                const lumo::typTENDON* t = g == QLatin1String(grid) ? tendonBehind(row) : nullptr;
                return t ? field(*t, col) : std::nullopt;
            }};
}

// A standard-table editor: OK asks "保存していいですか" (Yes) and writes the
// table file of each grid into the reaction data folder, which the test
// program keeps in its own temporary folder; the file is read again.
testsupport::GridConfirm tableFile(QHash<QString, kovo::basKikaku::TableId> tables)
{
    return {QStringLiteral("cmdOk"),
            [tables](QWidget*, const QString& grid, int col, int row) -> std::optional<double> {
                const QString folder = kovo::mSubHanryoku::state().DataPath;
                if (!tables.contains(grid) || !QDir::cleanPath(folder).startsWith(QDir::cleanPath(QDir::tempPath())))
                    return std::nullopt; // a file outside the test's folder is never read as the record
                // The H-section and channel tables are read back with as
                // many rows as the library now holds, as the editor opens
                // them again; the other tables have fixed rows.
                using kovo::basKikaku::TableId;
                const TableId id = tables.value(grid);
                const auto& kikaku = kovo::mSubHanryoku::state().Kikaku;
                const int rows = id == TableId::KoH ? kikaku.KoHCount : id == TableId::KoMizo ? kikaku.KoMizoCount : 0;
                grid::SheetModel s;
                kovo::basKikaku::LoadTableSheet(s, kovo::basKikaku::Schema(id), folder, rows, nullptr);
                if (rows > 0)
                    s.setRowCount(rows);
                bool ok = false;
                const double v = s.text(col, row).toDouble(&ok);
                return ok ? std::optional<double>(v) : std::nullopt;
            },
            {msg::vbYes}};
}

// The reaction-structure settings hand their working copies back to the
// caller on OK: the allowable stresses, the partial factors, the GRASP steel
// stresses and the own back-fill prices.
std::optional<double> settingStored(QWidget* w, const QString& grid, int col, int row)
{
    const auto* d = qobject_cast<kovo::frmSetting*>(w);
    if (!d)
        return std::nullopt;
    const kovo::setting::SettingWork& work = d->work();
    if (work.OkFlag != -1)
        return std::nullopt; // OK refused: nothing was handed back
    const auto number = [](const QString& text) -> std::optional<double> {
        bool ok = false;
        const double v = text.toDouble(&ok);
        return ok ? std::optional<double>(v) : std::nullopt;
    };
    if (grid == QLatin1String("spdKyoyou") && row == 1 && col >= 1 && col <= 6)
        return work.Han.Kyoyou[col];
    if (grid == QLatin1String("spdGrasp") && col == 1 && (row == 1 || row == 2))
        return work.Han.G_Ouryokudo[row];
    if (grid == QLatin1String("SprdAnzenKeisuu")) {
        const auto ref = kovo::setting::FactorOfCell(col, row);
        if (!ref || !work.Seinou.GammaKeisuu)
            return std::nullopt;
        return kovo::setting::ReadFactor(*work.Seinou.GammaKeisuu, *ref);
    }
    if (grid == QLatin1String("SprdSet")) {
        const kovo::setting::UragomeSheetTexts t = kovo::setting::UragomeSheetOf(work.Uragome);
        const int k = col - 3;
        if (col == 1 && row == 4)
            return number(t.mortarH);
        if (k < 0 || k > 4)
            return std::nullopt;
        switch (row) {
        case 2: return number(t.size[std::size_t(k)]);
        case 4: return number(t.price[std::size_t(k)]);
        case 5: return number(t.day[std::size_t(k)]);
        default: return std::nullopt;
        }
    }
    return std::nullopt;
}

// Whether a file of the given name lies in the test's own temporary folder:
// a file elsewhere is never read as the record.
bool underTemp(const QString& path)
{
    return QDir::cleanPath(path).startsWith(QDir::cleanPath(QDir::tempPath()) + u'/');
}

// The drilling-diameter dialog (mode 2 of the tendon sheet) writes the rows
// of the steel kind shown into the tendon catalogue on OK; the catalogue is
// read again into a sheet of the dialog's size, as the dialog fills its own.
template <typename Dialog, int mode>
std::optional<QString> tendonCatalogueText(QWidget* w, const QString& grid, int col, int row)
{
    auto* d = qobject_cast<Dialog*>(w);
    if (!d || grid != QLatin1String("vaSpread1") || !underTemp(lumo::catalogPath(QStringLiteral("dbTENDON.mdb"))))
        return std::nullopt;
    grid::SheetModel s;
    s.setColumnCount(d->sheet().columnCount());
    s.setRowCount(d->sheet().rowCount());
    if (lumo::basS1::FillTendonSpread(mode, s) < 0)
        return std::nullopt;
    return s.text(col, row);
}

template <typename Dialog, int mode>
std::optional<double> tendonCatalogueNumber(QWidget* w, const QString& grid, int col, int row)
{
    const std::optional<QString> text = tendonCatalogueText<Dialog, mode>(w, grid, col, row);
    bool ok = false;
    const double v = text ? text->toDouble(&ok) : 0;
    return ok ? std::optional<double>(v) : std::nullopt;
}

// The reaction-structure labour rates: "上書き保存" writes the labour-rate
// file the editor is open on, which is read again; the cost state the
// program holds is put back afterwards. Of the back-fill grid only the type
// shown is the user's.
std::optional<double> bugaHStored(QWidget* w, const QString& grid, int col, int row)
{
    const auto* d = qobject_cast<qost::frmBugaH*>(w);
    if (!d || d->fileName().isEmpty() || !underTemp(qost::costFilePath(d->fileName())))
        return std::nullopt;
    auto& st = qost::state();
    const auto data = st.bugaData;
    const auto history = st.bugaHistory;
    std::optional<double> stored;
    if (qost::basF_BUGA::LoadBugaFile(d->fileName()) == 0) {
        qost::typBUGA_H& h = st.bugaData.BugaH;
        for (const qost::rates::HCell& c : qost::rates::BugaHCells()) {
            if (c.grid != grid || c.col != col || c.row != row || c.kind == qost::rates::HCellKind::Base)
                continue;
            if (c.kind == qost::rates::HCellKind::BackFill && c.type != d->zabutonIndex())
                continue;
            if (const float* m = c.member(h)) {
                stored = *m;
                break;
            }
        }
    }
    st.bugaData = data;
    st.bugaHistory = history;
    return stored;
}

// The safety-factor sets: OK in the editing mode writes all four sets to the
// program's factor file, which is read again; the set shown is the one the
// cells belong to.
std::optional<double> anzenSetStored(QWidget* w, const QString& grid, int col, int row)
{
    const QString mainPath = kovo::mSubHanryoku::state().MainEXEPath;
    const auto* sets = w->findChild<QComboBox*>(QStringLiteral("CmbSyutten"));
    if (grid != QLatin1String("SprdAnzenKeisuu") || !sets || sets->currentIndex() < 0
        || !underTemp(kovo::basIniFile::SeinouAnzenPath(mainPath)))
        return std::nullopt;
    kovo::section::AnzenSetArray stored;
    kovo::basIniFile::ReadSeinouAnzen(stored, mainPath);
    if (std::size_t(sets->currentIndex()) >= stored.size())
        return std::nullopt;
    grid::SheetModel s;
    kovo::side::SetupAnzenSheet(s);
    kovo::side::ShowAnzenSet(s, stored[std::size_t(sets->currentIndex())]);
    return s.number(col, row);
}

// The settings refuse OK while a bearing strength they ask for is empty: the
// crawl's states may leave one so; a person fills it in first.
void settingRequiredBoxes(QWidget* w)
{
    const auto* d = qobject_cast<kovo::frmSetting*>(w);
    if (!d)
        return;
    const kovo::setting::SettingWork& work = d->work();
    if (work.Han.IsSiji && work.Han.Siji == 0)
        testsupport::enter(w, QStringLiteral("imnSiji"), QStringLiteral("300"));
    if (work.Han.Type_Han == 5 && work.Han2.Grasp_c == vb::UnsetDouble)
        testsupport::enter(w, QStringLiteral("imNGraspc"), QStringLiteral("100"));
    if (work.Han.Type_Han == 5 && work.Han.G_Jiban == 0)
        testsupport::enter(w, QStringLiteral("imnG1_8"), QStringLiteral("1000"));
}

// The quantity conditions hand the edited copy back to the caller on OK:
// one anchor type a row, the count, the reaction-structure thickness and the
// drilling lengths of soil classes 1-5 in columns 8-12.
std::shared_ptr<tervan::quantity::CDataAncTyouItem> anchorTypeStored(QWidget* w, const QString& grid, int row)
{
    const auto* d = qobject_cast<tervan::frmSuuryouJyouken*>(w);
    if (!d || grid != QLatin1String("SprdAnchorInf") || !d->IsAccepted())
        return nullptr;
    const auto& list = d->EditJyouken().AnctyouList;
    if (!list || row < 1 || row > list->count())
        return nullptr;
    return list->item(int16_t(row));
}

std::optional<double> anchorTypeNumber(QWidget* w, const QString& grid, int col, int row)
{
    const auto item = anchorTypeStored(w, grid, row);
    if (!item)
        return std::nullopt;
    if (col == 2)
        return item->AncHonsuu;
    if (col == 6)
        return item->HanPlateAtusa;
    if (col >= 8 && col <= 12)
        return item->SakukouList()[std::size_t(col - 8)];
    return std::nullopt;
}

std::optional<QString> anchorTypeText(QWidget* w, const QString& grid, int col, int row)
{
    const auto item = anchorTypeStored(w, grid, row);
    if (!item)
        return std::nullopt;
    if (col == 1)
        return item->AncName;
    if (col == 14)
        return item->Bikou;
    return std::nullopt;
}

void addTableEditors(QHash<QString, testsupport::GridConfirm>& all)
{
    using kovo::basKikaku::TableId;
    const QString spd1 = QStringLiteral("spd1");
    for (const kovo::basKikaku::NijiForm& f : kovo::basKikaku::NijiForms())
        all.insert(f.formName, tableFile({{spd1, f.table}}));
    const std::pair<const char*, TableId> sections[] = {{"frmKozai1", TableId::KoIkei},
                                                        {"frmKozai2", TableId::KoH},
                                                        {"frmKozai3", TableId::KoMizo},
                                                        {"frmKozai4", TableId::KoTohen},
                                                        {"frmKozai5", TableId::KoHuto},
                                                        {"frmKyoyoJi", TableId::Jiban},
                                                        {"frmKyoyoCon", TableId::ConCon},
                                                        {"frmHakonuki", TableId::Hakonuki}};
    for (const auto& [form, table] : sections)
        all.insert(QLatin1String(form), tableFile({{spd1, table}}));
    all.insert(QStringLiteral("frmKyoyoKo"),
               tableFile({{spd1, TableId::KozaiSS400}, {QStringLiteral("spd2"), TableId::KozaiSS490}}));
}

const QHash<QString, testsupport::GridConfirm>& confirms()
{
    static const QHash<QString, testsupport::GridConfirm> all = [] {
        QHash<QString, testsupport::GridConfirm> all{
        // SSL-CE: L2, L3 and the sheath diameter ds; QSA the same without L2.
        {QStringLiteral("cdlgS1_SSLCE"), detailTable("vaSpread1", [](const lumo::typTENDON& t, int col) -> std::optional<double> {
             switch (col) {
             case 2: return t.TD_SSL.TD_SSL_L2;
             case 3: return t.TD_SSL.TD_SSL_L3;
             case 4: return t.TD_SSL.TD_SSL_ds;
             default: return std::nullopt;
             }
         })},
        {QStringLiteral("cdlgS1_QSA"), detailTable("vaSpread1", [](const lumo::typTENDON& t, int col) -> std::optional<double> {
             switch (col) {
             case 3: return t.TD_SSL.TD_SSL_L3;
             case 4: return t.TD_SSL.TD_SSL_ds;
             default: return std::nullopt;
             }
         })},
        // The injection pipe's inner diameter dt and its マンション length.
        {QStringLiteral("cdlgS1_RSI"), detailTable("vaSpread1", [](const lumo::typTENDON& t, int col) -> std::optional<double> {
             switch (col) {
             case 2: return t.TD_RSI.TD_RSI_dt;
             case 3: return t.TD_RSI.TD_RSI_Mansyon;
             default: return std::nullopt;
             }
         })},
        // The bearing area F (cm2) and the bearing body's length, typed in mm
        // and kept in m.
        {QStringLiteral("cdlgS1_SSLMP"), detailTable("vaSpread1", [](const lumo::typTENDON& t, int col) -> std::optional<double> {
             switch (col) {
             case 2: return t.TD_SSL.TD_SSL_F;
             case 3: return double(t.TD_SSL.TD_SSL_Shiatutai) * 1000;
             default: return std::nullopt;
             }
         })},
        // The sleeve, fixed and reserve lengths of the body type whose tab is
        // current.
        {QStringLiteral("cdlgS1_SEEE"), {QStringLiteral("OKButton"),
                                         [](QWidget* w, const QString& g, int col, int row) -> std::optional<double> {
                                             const lumo::typTENDON* t = g == QLatin1String("vaSpread1") ? tendonBehind(row) : nullptr;
                                             if (!t)
                                                 return std::nullopt;
                                             const auto* tabs = w->findChild<QTabBar*>();
                                             const lumo::typTENDONBODY& b = t->TD_BODY[tabs && tabs->currentIndex() == 1 ? 1 : 0];
                                             switch (col) {
                                             case 2: return b.TD_MAN;
                                             case 3: return b.TD_FIX;
                                             case 4: return b.TD_RNG;
                                             default: return std::nullopt;
                                             }
                                         }}},
        // The maintenance settings hand their record back.
        {QStringLiteral("DlgIjikanri"), {QStringLiteral("OKButton"), qosttest::maintenanceStored}},
        // The length of the fixed tip.
        {QStringLiteral("cdlgS1_Kusabi"), detailTable("SprdList", [](const lumo::typTENDON& t, int col) -> std::optional<double> {
             if (col == 2)
                 return t.TD_Kusabi_SentanLen;
             return std::nullopt;
         })},
        };
        // The five plate sizes of the own back-fill prices (row 2) may not
        // fall from left to right: OK refuses them otherwise.
        all.insert(QStringLiteral("frmSetting"), {QStringLiteral("cmdButton_0"), settingStored, {}, {}, settingRequiredBoxes, {},
                                                  {{QStringLiteral("SprdSet"), {3, 4, 5, 6, 7}, 2}}});
        all.insert(QStringLiteral("cdlgS2"), {QStringLiteral("OKButton"), tendonCatalogueNumber<lumo::cdlgS2, 2>});
        all.insert(QStringLiteral("frmSuuryouJyouken"), {QStringLiteral("CmdOK"), anchorTypeNumber, {}, anchorTypeText});
        all.insert(QStringLiteral("frmBugaH"), {QStringLiteral("Command1"), bugaHStored});
        all.insert(QStringLiteral("DlgAnzenKeisuu"), {QStringLiteral("OKButton"), anzenSetStored});
        addTableEditors(all);
        addCostConfirms(all);
        addSectionConfirms(all);
        addAnchorConfirms(all);
        return all;
    }();
    return all;
}

const QHash<QString, QString>& reasons()
{
    // The result windows choose by a tick of a row; their other cells only
    // show. The confirm reads number cells back, and these grids hold none
    // the user may change.
    const QString ticksOnly = QStringLiteral("a tick chooses a row; every number cell only shows");
    static const QHash<QString, QString> all{
        {QStringLiteral("frmBR2"), ticksOnly},
        {QStringLiteral("frmKHRes1"), ticksOnly},
        {QStringLiteral("frmRes1"), ticksOnly},
        {QStringLiteral("frmResSec"), ticksOnly},
        {QStringLiteral("frmResSeinou"), ticksOnly},
        {QStringLiteral("frmAllAnchorList"),
         QStringLiteral("a tick chooses a standard; every other cell of the method list only shows")},
        {QStringLiteral("frmHanRept"), QStringLiteral("only the 指定 tick of each range row is the user's")},
        {QStringLiteral("DlgSuuryouTougou"),
         QStringLiteral("the merge hands back only its 統合 answer: the merged row is the one the merge worked out, and nothing typed here is read back")},
        {QStringLiteral("frmMainMenu"),
         QStringLiteral("the main window has no grid of its own: the grids under it are the section window's (coordinate_INPUT), confirmed there by its save")},
        {QStringLiteral("frmSoukatu"),
         QStringLiteral("the summary is the estimate's result: what is typed over it is kept by no record")},
        {QStringLiteral("frmUtiwake"),
         QStringLiteral("the breakdown shows the estimate's cost lines as text; it has no OK, and what is typed over "
                        "it is kept by no record")},
    };
    return all;
}

} // namespace

const testsupport::GridConfirm* crawlConfirm(const QString& windowClass)
{
    const auto c = confirms().constFind(windowClass);
    return c == confirms().cend() ? nullptr : &*c;
}

QString withoutConfirm(const QString& windowClass)
{
    return reasons().value(windowClass);
}

} // namespace tervan::apptest
