#pragma once
// What the anchor benchmarks share: the build's program folder, a flat copy
// of a delivered data folder into the benchmark's temporary folder, the
// library loaded on that copy, the landslide design they calculate, and the
// anchor families whose reports are timed.

#include "testsupport/benchfolder.h"

#include "anchor/entry/ancinf.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/clsanchor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <vector>

namespace lumo::bench {

// The build's program folder: TV_BIN_DIR, else bin/ beside this program's folder.
inline QString binDir()
{
    return testsupport::benchBinDir();
}

// Copies the files (not the subfolders) of src into dst, writable.
inline bool copyFiles(const QString& src, const QString& dst)
{
    QDir().mkpath(dst);
    for (const QFileInfo& f : QDir(src).entryInfoList(QDir::Files)) {
        const QString target = dst + QLatin1Char('/') + f.fileName();
        if (!QFile::copy(f.absoluteFilePath(), target))
            return false;
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    return true;
}

// The delivered AnchorData tree copied into dir (with its report forms when
// withForms), the library state reset on it in SI units and the catalogue
// loaded; false when anything is missing.
inline bool loadDelivered(const QTemporaryDir& dir, bool withForms)
{
    const QString data = dir.path() + QStringLiteral("/AnchorData/");
    const QString delivered = binDir() + QStringLiteral("/AnchorData");
    if (!copyFiles(delivered, data) || !copyFiles(delivered + QStringLiteral("/Default"), data + "AncDB01") ||
        (withForms && !copyFiles(delivered + QStringLiteral("/form"), data + "form")))
        return false;
    resetState();
    AnchorState& s = state();
    s.MainEXEPath = dir.path() + QLatin1Char('/');
    s.DataPath = data;
    s.DatabaseFolder = QStringLiteral("AncDB01/");
    s.pintUnit = 1;
    return clsAnchor().DataInit_LoadAnchorMDB();
}

// A landslide design in SI units: Pr 150 kN/m, slip surface 20 degrees,
// spacing 2.5 m, both effects, formula 1, inclinations low to high by step
// over the given number of stages.
inline typANCINF landslideDesign(float low, float high, float step = 1, int16_t stages = 2)
{
    typANCINF a = DefaultAncInf();
    a.sngGRest = {15.3f, 150.0f};
    a.sngGrade = 20;
    a.sngGHInterval = 2.5f;
    a.intGPlateNum = stages;
    a.sngGIncLow = low;
    a.sngGIncUpp = high;
    a.sngGIncInt = step;
    a.bytCalType = 1;
    a.bytEffPul = 1;
    a.bytEffClamp = 1;
    a.sngAngFri = 0.5f;
    a.usrCond[1].sngResFri = 0.3f;
    a.usrCond[0].sngDSafetyFac = 2.5f;
    a.usrCond[0].sngRndUnit = 0.5f;
    a.bytTensType = 1;
    return a;
}

// Adds tendon entry (code, me, sta) with bond stresses 10 kgf/cm2 and
// 1 N/mm2 and empty detail settings; returns its detail settings.
inline TypDetailItemInf& addTendon(typANCINF& a, int16_t code, int16_t me, int16_t sta)
{
    const auto entry = static_cast<size_t>(a.intTendonNum);
    typTENINF& t = a.usrTENDON[entry];
    t.intCode = code;
    t.intMeCode = me;
    t.intStaNo = sta;
    t.sngStrsAdh = {10.0f, 1.0f};
    a.usrTENDONDetail[entry] = emptyDetailItem();
    ++a.intTendonNum;
    return a.usrTENDONDetail[entry];
}

// A family of anchor methods whose reports share their chapters, with its
// tendons as (material, method, standard).
struct Family {
    const char* name;
    std::vector<std::array<int16_t, 3>> tendons; // material, method, standard
};

inline const Family kFamilies[] = {
    {"common", {{1, 1, 0}, {1, 2, 0}, {1, 5, 0}, {1, 10, 0}, {1, 13, 0}, {1, 14, 0}, {1, 18, 0}, {4, 1, 0}}},
    {"SEEE", {{2, 1, 2}, {2, 1, 3}}},
    {"KTB", {{1, 6, 0}, {1, 8, 0}, {1, 9, 0}}},
    {"SSL-CE", {{1, 7, 0}}},
    {"QSA", {{1, 20, 0}}},
    {"SSL-M", {{1, 15, 0}}},
    {"SSL-P", {{1, 16, 0}}},
    {"RSI", {{1, 17, 0}}},
    {"KUSABI", {{1, 19, 0}}},
};

} // namespace lumo::bench
