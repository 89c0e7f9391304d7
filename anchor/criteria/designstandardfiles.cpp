// Grout grades and bond stresses of the two design standards and of the SEEE
// and SSL methods: SK_00.ini to SK_03.ini in the data path. The readers take
// every entry; where an entry holds fewer items than its table has places, the
// places beyond keep their values. The writers write only the numeric tables.

#include "anchor/criteria/basancini.h"
#include "anchor/criteria/inireading.h"

#include <functional>
#include <vector>

namespace lumo {

using namespace criteria;

namespace {

// These section names serve the SK_00, SK_01 and SK_03 readers and have to match the text in those
// files exactly.
const QString S_GRADE = QStringLiteral("グラウトの設計基準強度");
const QString S_GRADE_SI = QStringLiteral("グラウトの設計基準強度SI");

// Reads one entry and hands items 0 .. min(n, count) - 1 to store as texts.
bool readTexts(EntryReader& r, const QString& section, const QString& key, int n,
               const std::function<void(int, const QString&)>& store)
{
    // A missing or empty entry has already been reported by read, so callers only pass the failure
    // on and show no message of their own.
    if (!r.read(section, key))
        return false;
    // Both limits are needed: with n = 5, an entry of 7 items drops the last two, and one of 3
    // items leaves places 3 and 4 unset here.
    for (int i = 0; i < n && i < r.count(); ++i)
        store(i, r.item(i));
    return true;
}

// The same for numbers. Every item is converted before any is stored, so an
// entry that fails leaves all its places as they were.
bool readNumbers(EntryReader& r, const QString& section, const QString& key, int n,
                 const std::function<void(int, float)>& store)
{
    // read also holds the entry as a whole to its declared range, so a refused entry never gets as
    // far as the conversion below.
    if (!r.read(section, key))
        return false;
    std::vector<float> values;
    for (int i = 0; i < n && i < r.count(); ++i) {
        float v = 0;
        // An empty item converts to 0 rather than failing, so "10,,12" stores 10, 0 and 12. Only
        // text that is not a number stops here, after number has named the entry in a message.
        if (!r.number(i, v))
            return false;
        values.push_back(v);
    }
    // The loop runs over the converted values, not over n, so a short entry leaves the later
    // places alone.
    for (size_t i = 0; i < values.size(); ++i)
        store(static_cast<int>(i), values[i]);
    return true;
}

// Reads the first item of an entry as a text.
bool readFirstText(EntryReader& r, const QString& section, const QString& key, QString& out)
{
    // A successful read yields at least one item, though it may be blank, so out is always
    // assigned when this returns true.
    return readTexts(r, section, key, 1, [&](int, const QString& t) { out = t; });
}

bool readFirstNumber(EntryReader& r, const QString& section, const QString& key, float& out)
{
    return readNumbers(r, section, key, 1, [&](int, float v) { out = v; });
}

// Joins n numbers with commas, in the form the readers split again. Element i is taken from
// values[i * stride], so the caller must own at least (n - 1) * stride + 1 contiguous floats.
QString joined(const float* values, int n, int stride = 1)
{
    QStringList parts;
    for (int i = 0; i < n; ++i)
        parts << numberText(values[i * stride]);
    return parts.join(QLatin1Char(','));
}

} // namespace

namespace basAncIni {

// Fills rec entry by entry and returns 0, or 1 at the first failure. What was stored before the
// failure stays in rec, so a caller must not take a record with status 1 as complete or unchanged.
int16_t ReadSK00(typSK00& rec)
{
    const QString path = dataPath(QStringLiteral("SK_00.ini"));
    // Checking first gives one "file not found" message; otherwise the first entry read would be
    // reported as the problem.
    if (!fileFound(path)) {
        ShowIniFileError(2, path);
        return 1;
    }
    EntryReader r(path);
    const QString PC = QStringLiteral("PC");
    const QString DPC = QStringLiteral("異形PC");
    const QString REF = QStringLiteral("参考文献SI");
    // The && chain stops at the first entry that fails, so later entries are not read and do not
    // raise further messages.
    bool ok = readTexts(r, S_GRADE, QStringLiteral("強度"), 5, [&](int g, const QString& t) { rec.strGrade[0][g] = t; })
              && readTexts(r, S_GRADE_SI, QStringLiteral("強度"), 5, [&](int g, const QString& t) { rec.strGrade[1][g] = t; })
              && readTexts(r, QStringLiteral("種類"), PC, 4, [&](int i, const QString& t) { rec.strKind[0][i] = t; })
              && readTexts(r, QStringLiteral("種類"), DPC, 4, [&](int i, const QString& t) { rec.strKind[1][i] = t; })
              && readFirstText(r, REF, QStringLiteral("文献"), rec.strBunken[0])
              && readFirstText(r, REF, QStringLiteral("版"), rec.strBunken[1]);
    // Bond stresses: (section, key) -> (unit, case).
    struct Table { const char* section; const QString& key; int u; int kase; };
    // Unit 1 takes the sections ending in "SI". The case is 0 or 1 for 仮設 and 2 or 3 for 永久, the
    // odd ones being 異形PC; WriteSK00 computes the same numbers, so both have to change together.
    const Table tables[] = {
        {"仮設", PC, 0, 0}, {"仮設", DPC, 0, 1}, {"永久", PC, 0, 2}, {"永久", DPC, 0, 3},
        {"仮設SI", PC, 1, 0}, {"仮設SI", DPC, 1, 1}, {"永久SI", PC, 1, 2}, {"永久SI", DPC, 1, 3},
    };
    for (const Table& t : tables) {
        if (!ok)
            break;
        // One entry holds the five grades of a single case, so the grade is the running index:
        // item 2 of 永久SI / 異形PC goes to sngTauB[1][2][3].
        ok = readNumbers(r, QString::fromUtf8(t.section), t.key, 5,
                         [&](int g, float v) { rec.sngTauB[t.u][g][t.kase] = v; });
    }
    return ok ? 0 : 1;
}

// Works like ReadSK00 but with four grades, and the stress array is indexed grade, case, unit
// instead of unit, grade, case.
int16_t ReadSK01(typSK01& rec)
{
    const QString path = dataPath(QStringLiteral("SK_01.ini"));
    if (!fileFound(path)) {
        ShowIniFileError(2, path);
        return 1;
    }
    EntryReader r(path);
    const QString F = QStringLiteral("F");
    const QString FTA = QStringLiteral("F-TA型");
    // In strBunken the first index picks title (0) or edition (1) and the second picks the
    // reference, so 参考文献2 / 版 lands in [1][1].
    bool ok = readTexts(r, S_GRADE, QStringLiteral("強度"), 4, [&](int g, const QString& t) { rec.strGrade[0][g] = t; })
              && readTexts(r, S_GRADE_SI, QStringLiteral("強度"), 4, [&](int g, const QString& t) { rec.strGrade[1][g] = t; })
              && readTexts(r, QStringLiteral("種類"), F, 3, [&](int i, const QString& t) { rec.strKind[i] = t; })
              && readFirstText(r, QStringLiteral("参考文献1"), QStringLiteral("文献"), rec.strBunken[0][0])
              && readFirstText(r, QStringLiteral("参考文献1"), QStringLiteral("版"), rec.strBunken[1][0])
              && readFirstText(r, QStringLiteral("参考文献2"), QStringLiteral("文献"), rec.strBunken[0][1])
              && readFirstText(r, QStringLiteral("参考文献2"), QStringLiteral("版"), rec.strBunken[1][1]);
    struct Table { const char* section; const QString& key; int kase; int u; };
    // F-TA型 is read for 永久 only, which gives three cases per unit instead of four.
    const Table tables[] = {
        {"仮設", F, 0, 0}, {"永久", F, 1, 0}, {"永久", FTA, 2, 0},
        {"仮設SI", F, 0, 1}, {"永久SI", F, 1, 1}, {"永久SI", FTA, 2, 1},
    };
    for (const Table& t : tables) {
        if (!ok)
            break;
        ok = readNumbers(r, QString::fromUtf8(t.section), t.key, 4,
                         [&](int g, float v) { rec.sngTauB[g][t.kase][t.u] = v; });
    }
    return ok ? 0 : 1;
}

// Each stress is an entry of its own with a single number, so the loops run over keys and not over
// the items of an entry.
int16_t ReadSK02(typSK02& rec)
{
    const QString path = dataPath(QStringLiteral("SK_02.ini"));
    if (!fileFound(path)) {
        ShowIniFileError(2, path);
        return 1;
    }
    EntryReader r(path);
    bool ok = readTexts(r, QStringLiteral("種類"), QStringLiteral("PC"), 3,
                        [&](int i, const QString& t) { rec.strKind[i] = t; })
              && readFirstText(r, QStringLiteral("参考文献"), QStringLiteral("文献"), rec.strBunken[0])
              && readFirstText(r, QStringLiteral("参考文献"), QStringLiteral("版"), rec.strBunken[1]);
    const char* keys[] = {"長期", "短期", "仮設"};
    // Both loop conditions test ok, so a failure in the inner loop ends the outer one too and the
    // error status survives.
    for (int u = 0; u < 2 && ok; ++u) {
        const QString section = u == 0 ? QStringLiteral("長期") : QStringLiteral("長期SI");
        for (int c = 0; c < 3 && ok; ++c)
            ok = readFirstNumber(r, section, QString::fromUtf8(keys[c]), rec.sngTauB[c][u]);
    }
    // 倍数 lies in a section named 短期, whereas the 短期 stresses above are keys inside the sections 長期
    // and 長期SI.
    if (ok)
        ok = readFirstNumber(r, QStringLiteral("短期"), QStringLiteral("倍数"), rec.sngMultiple);
    return ok ? 0 : 1;
}

// All eight entries hang on one && chain, so the first failure skips the rest; the first index of
// each two-dimensional table is the unit, 1 for SI.
int16_t ReadSK03(typSK03& rec)
{
    const QString path = dataPath(QStringLiteral("SK_03.ini"));
    if (!fileFound(path)) {
        ShowIniFileError(2, path);
        return 1;
    }
    EntryReader r(path);
    const QString CE = QStringLiteral("CE");
    bool ok = readTexts(r, S_GRADE, QStringLiteral("強度"), 5, [&](int g, const QString& t) { rec.strGrade[0][g] = t; })
              && readTexts(r, S_GRADE_SI, QStringLiteral("強度"), 5, [&](int g, const QString& t) { rec.strGrade[1][g] = t; })
              && readFirstText(r, QStringLiteral("参考文献"), QStringLiteral("文献"), rec.strBunken[0])
              && readFirstText(r, QStringLiteral("参考文献"), QStringLiteral("版"), rec.strBunken[1])
              && readNumbers(r, QStringLiteral("永久"), CE, 5, [&](int g, float v) { rec.sngTauB[0][g] = v; })
              && readNumbers(r, QStringLiteral("永久SI"), CE, 5, [&](int g, float v) { rec.sngTauB[1][g] = v; })
              && readNumbers(r, QStringLiteral("許容圧縮応力度"), CE, 5,
                             [&](int g, float v) { rec.sngStrsComp[0][g] = v; })
              && readNumbers(r, QStringLiteral("許容圧縮応力度SI"), CE, 5,
                             [&](int g, float v) { rec.sngStrsComp[1][g] = v; });
    return ok ? 0 : 1;
}

// Writes eight entries of five grades and returns 1 at the first failure. Entries written before
// it stay in the file, so a failed call can leave old and new rows side by side.
int16_t WriteSK00(const typSK00& rec)
{
    const QString path = dataPath(QStringLiteral("SK_00.ini"));
    const char* sections[2][2] = {{"仮設", "永久"}, {"仮設SI", "永久SI"}};
    for (int u = 0; u < 2; ++u) {
        for (int life = 0; life < 2; ++life) {
            for (int kind = 0; kind < 2; ++kind) {
                // Gives the case numbers used in ReadSK00: 永久 (life 1) with 異形PC (kind 1) is 1 * 2
                // + 1 = 3.
                const int kase = life * 2 + kind;
                QStringList parts;
                for (int g = 0; g < 5; ++g)
                    parts << numberText(rec.sngTauB[u][g][kase]);
                const QString key = kind == 0 ? QStringLiteral("PC") : QStringLiteral("異形PC");
                // writeKey checks the text before writing. While a CheckOnlyWrites object is alive
                // it checks only, so the same writer can test a record without touching the file.
                if (!writeKey(path, QString::fromUtf8(sections[u][life]), key, parts.join(QLatin1Char(','))))
                    return 1;
            }
        }
    }
    return 0;
}

int16_t WriteSK01(const typSK01& rec)
{
    const QString path = dataPath(QStringLiteral("SK_01.ini"));
    struct Key { const char* section; const char* key; int kase; };
    // The case numbers repeat those of ReadSK01; a different order here would put the stresses
    // under the wrong keys.
    const Key keys[] = {{"仮設", "F", 0}, {"永久", "F", 1}, {"永久", "F-TA型", 2}};
    for (int u = 0; u < 2; ++u) {
        for (const Key& k : keys) {
            QStringList parts;
            for (int g = 0; g < 4; ++g)
                parts << numberText(rec.sngTauB[g][k.kase][u]);
            // The SI section is the plain name with "SI" appended, so 永久 becomes 永久SI for unit 1.
            const QString section = QString::fromUtf8(k.section) + (u == 1 ? QStringLiteral("SI") : QString());
            if (!writeKey(path, section, QString::fromUtf8(k.key), parts.join(QLatin1Char(','))))
                return 1;
        }
    }
    return 0;
}

int16_t WriteSK02(const typSK02& rec)
{
    // Two groups (the sections "長期" and "長期SI"): a failure ends its group
    // only, so both groups are tried.
    const QString path = dataPath(QStringLiteral("SK_02.ini"));
    const char* keys[] = {"長期", "短期", "仮設"};
    int16_t status = 0;
    for (int u = 0; u < 2; ++u) {
        const QString section = u == 0 ? QStringLiteral("長期") : QStringLiteral("長期SI");
        for (int c = 0; c < 3; ++c) {
            if (!writeKey(path, section, QString::fromUtf8(keys[c]), numberText(rec.sngTauB[c][u]))) {
                // break leaves only the key loop, and status is never reset, so a later group that
                // succeeds cannot hide the failure.
                status = 1;
                break;
            }
        }
    }
    return status;
}

int16_t WriteSK03(const typSK03& rec)
{
    // Two groups: the bond stresses, then the compressive stresses.
    const QString path = dataPath(QStringLiteral("SK_03.ini"));
    const QString CE = QStringLiteral("CE");
    int16_t status = 0;
    // Within a group || skips the SI entry once the plain one fails. The second group is a
    // separate if, so it is still tried.
    if (!writeKey(path, QStringLiteral("永久"), CE, joined(rec.sngTauB[0].data(), 5))
        || !writeKey(path, QStringLiteral("永久SI"), CE, joined(rec.sngTauB[1].data(), 5)))
        status = 1;
    if (!writeKey(path, QStringLiteral("許容圧縮応力度"), CE, joined(rec.sngStrsComp[0].data(), 5))
        || !writeKey(path, QStringLiteral("許容圧縮応力度SI"), CE, joined(rec.sngStrsComp[1].data(), 5)))
        status = 1;
    return status;
}

} // namespace basAncIni
} // namespace lumo
