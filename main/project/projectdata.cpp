/*
 * Creates, copies, compares and resets the data of a project. A loader clones the open project,
 * sets defaults with InitCheckSuuryouData, reads the file into the clone and moves it over the
 * original on success. The Init procedures each cover a separate part, so a full reset takes
 * several of them. An installed ProjectHost supplies the standard frame list; the pointer to it is
 * shared by the whole process.
 */
#include "main/project/projectdata.h"

#include "main/project/projectfile.h"

#include "reaction/section/sectiontypes.h"

#include <algorithm>

namespace tervan {

namespace prj {

namespace {

// Holds the host for setter and getter alike; null until one is installed, so callers test it
// before use.
ProjectHost*& hostSlot()
{
    static ProjectHost* host = nullptr;
    return host;
}

template <class T>
std::shared_ptr<T> copyOf(const std::shared_ptr<T>& source)
{
    // The result is never null: an empty source gives a newly made object with its constructor's
    // values.
    auto copy = std::make_shared<T>();
    if (source)
        copy->Copy(*source);
    return copy;
}

// CDataUragome::Copy shares the three lists; a clone needs lists of its own.
std::shared_ptr<kovo::CDataUragome> uragomeCopy(const std::shared_ptr<kovo::CDataUragome>& source)
{
    auto copy = copyOf(source);
    // The test keeps a list that was not set unset in the copy. Without the new list, a change to
    // a price in the scratch project would show in the open one.
    if (copy->SetSizeList)
        copy->SetSizeList = std::make_shared<kovo::CDataUragome::LongList>(*copy->SetSizeList);
    if (copy->SetPriceList)
        copy->SetPriceList = std::make_shared<kovo::CDataUragome::LongList>(*copy->SetPriceList);
    if (copy->SetDayList)
        copy->SetDayList = std::make_shared<kovo::CDataUragome::SingleList>(*copy->SetDayList);
    return copy;
}

} // namespace

ProjectHost* setProjectHost(ProjectHost* host)
{
    ProjectHost* before = hostSlot();
    hostSlot() = host;
    return before;
}

ProjectHost* projectHost()
{
    return hostSlot();
}

// The shared objects exist from the start because other code takes them without creating them.
// Moving from a project leaves these pointers null, so a moved-from project must not be used as it
// stands.
ProjectData::ProjectData()
    : gDataCheck(std::make_shared<lumo::CDataCheck>()),
      gDanmenCommon(std::make_shared<kovo::CDataDanmenCommon>()),
      gTekkinRange(std::make_shared<kovo::CDataTekkinRange>()),
      gStirrupRange(std::make_shared<kovo::CDataStirrupRange>()),
      gGenbaFrameList(std::make_shared<kovo::CDataGenbaFrameList>()),
      gSeinouKeisuu(std::make_shared<kovo::CDataSeinouKeisuu>()),
      gUragome(std::make_shared<kovo::CDataUragome>())
{
}

ProjectData ProjectData::clone() const
{
    // Members are copied one by one by hand: a new member of ProjectData must be added here, or
    // the clone silently carries its default.
    ProjectData c;
    c.gSaveInfo = gSaveInfo;
    c.gUnitSI = gUnitSI;
    c.gAncInf = gAncInf;
    c.gDodomeAncInf = gDodomeAncInf;
    c.Section = Section;
    c.Auto = Auto;
    c.gCondChoice = gCondChoice;
    c.gHanInf = gHanInf;
    c.gSortKeys = gSortKeys;
    c.gSortOrders = gSortOrders;
    c.gSelectType = gSelectType;
    c.gSelectAncNumType = gSelectAncNumType;
    c.gDataCheck = copyOf(gDataCheck);
    c.gDanmenCommon = copyOf(gDanmenCommon);
    c.gTekkinRange = copyOf(gTekkinRange);
    c.gStirrupRange = copyOf(gStirrupRange);
    // This class makes its own clone; a null list becomes an empty one, as copyOf does for the
    // others.
    c.gGenbaFrameList = gGenbaFrameList ? gGenbaFrameList->GetClone() : std::make_shared<kovo::CDataGenbaFrameList>();
    c.gSeinouKeisuu = copyOf(gSeinouKeisuu);
    c.gSuuryouJyouken = gSuuryouJyouken;
    c.gQtySoilClass = gQtySoilClass;
    c.gHan2Inf = gHan2Inf;
    c.gUragome = uragomeCopy(gUragome);
    c.gPintUnit = gPintUnit;
    c.gDataModified = gDataModified;
    c.AutoFormOpened = AutoFormOpened;
    c.RangesWk = RangesWk;
    c.AutoResults = AutoResults;
    return c;
}

bool ProjectData::sameContent(const ProjectData& other) const
{
    // Both projects are written out in full in memory and the bytes compared, so a value counts as
    // soon as the file's serializer writes it.
    return ProjectFileBytes(*this) == ProjectFileBytes(other);
}

ProjectData& project()
{
    // Built on the first call with the constructor's values only; the defaults of a new project
    // come from InitProjectData.
    static ProjectData data;
    return data;
}

void ShareSiteTexts(ProjectData& p)
{
    // The copying goes one way, from gAncInf; a text changed in one of the copies is overwritten
    // here.
    p.gHanInf.Chikumei = p.gAncInf.strDistName;
    p.gHanInf.Sokusenmei = p.gAncInf.strLineName;
    p.gHanInf.Bikou = p.gAncInf.strNote;
    p.gDodomeAncInf.strDistName = p.gAncInf.strDistName;
    p.gDodomeAncInf.strLineName = p.gAncInf.strLineName;
    p.gDodomeAncInf.strNote = p.gAncInf.strNote;
}

void InitProjectData(ProjectData& p)
{
    p.Section.Lines.clear();
    p.Section.Ranges.clearEndPoints();
    p.RangesWk.clearEndPoints();
    ResetRealArray(p);
    p.gUnitSI = 1;
    // Taken from gUnitSI, so it must follow the line that sets the unit.
    p.gPintUnit = p.gUnitSI;
    p.gAncInf.bytTensType = 1;
    p.gAncInf.bytEffPul = 1;
    p.gAncInf.bytCalType = 1;
    p.Section.DrawRange.resetToDefaults();
    InitListRows(p);
    InitAutoCalcData(p);
    // New objects are made instead of clearing the old ones, so whoever still holds a reference to
    // an old object keeps its values.
    p.gDanmenCommon = std::make_shared<kovo::CDataDanmenCommon>();
    p.gTekkinRange = std::make_shared<kovo::CDataTekkinRange>();
    p.gStirrupRange = std::make_shared<kovo::CDataStirrupRange>();
    p.gSeinouKeisuu = std::make_shared<kovo::CDataSeinouKeisuu>();
    p.gGenbaFrameList = std::make_shared<kovo::CDataGenbaFrameList>();
    if (ProjectHost* host = projectHost()) {
        // A host may return null; the empty list made just above then stays.
        if (auto standard = host->GetGenbaFrameListClone())
            p.gGenbaFrameList = std::move(standard);
    }
    p.gUragome = std::make_shared<kovo::CDataUragome>();
    p.AutoResults.clear();
    p.AutoResults.AutoRunStarted = false;
    p.AutoResults.KekkaAfterCalc = 0;
    p.gDataModified = false;
    p.AutoFormOpened = false;
}

void InitSortKey(ProjectData& p)
{
    // Keys run from entry 1, in order of priority. Entry 0 is left alone, although the file stores
    // all four.
    p.gSortKeys[1] = 18;
    p.gSortKeys[2] = 5;
    p.gSortKeys[3] = 6;
    p.gSortOrders[1] = p.gSortOrders[2] = p.gSortOrders[3] = 0;
}

void ResetRealArray(ProjectData& p)
{
    section::resetTanenko(p.Section.TanenkoData);
}

void InitListRows(ProjectData& p)
{
    p.Section.Ranges.initListRows();
}

void InitListRow(ProjectData& p, int n)
{
    p.Section.Ranges.initListRow(n);
}

void InitAutoCalcData(ProjectData& p)
{
    p.Auto.initAutoCalcData();
}

void InitCheckSuuryouData(ProjectData& p)
{
    // Load_AncFile runs this on the clone before reading, so a value the file does not set starts
    // from its default and not from the project open until then.
    p.gSelectAncNumType = 1;
    p.gSelectType = 0;
    vb::need(p.gDataCheck).InitData();
    InitRSIOption(p);
    p.Section.Ranges.resetMaxAnc();
    p.gSuuryouJyouken = quantity::CDataSuuryouJyouken();
    SetDefaultQtySoilClasses(p.gQtySoilClass);
    p.Auto.AutoToritukekaku = vb::UnsetDouble;
}

void InitRSIOption(ProjectData& p)
{
    p.Auto.AutoRSIInjectionType = 1;
    p.Auto.AutoRSIRepeatPourNum = 1;
}

void SetDefaultQtySoilClasses(std::array<int16_t, 11>& table)
{
    static constexpr std::array<int16_t, 9> defaults = {1, 1, 2, 2, 2, 3, 4, 5, 5};
    // The index is shifted by 2: defaults[0] goes to entry 2 and defaults[8], a 5, to entry 10,
    // the last one of the table.
    for (std::size_t i = 0; i < defaults.size(); ++i)
        table[i + 2] = defaults[i];
}

void ResetRSIOptionIfUnused(ProjectData& p)
{
    // Every chosen tendon counts, from entry 0; a count beyond the entries
    // that exist never reads past them.
    const int n = std::clamp<int>(p.gAncInf.intTendonNum, 0, lumo::kTendonEntries);
    for (int i = 0; i < n; ++i) {
        const auto& t = p.gAncInf.usrTENDON[std::size_t(i)];
        // The first match is enough to keep both values as they are.
        if (t.intCode == 1 && t.intMeCode == 17)
            return;
    }
    // Also reached when no tendon is chosen: a count of 0 or below skips the loop.
    InitRSIOption(p);
}

} // namespace prj

} // namespace tervan
