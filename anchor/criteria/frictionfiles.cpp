// Skin friction (SK_1.ini), design safety factors (SK_3.ini), SEEE anchorage
// bodies (SK_4.ini) and tensile-force factors (SK_5.ini), all in the data
// path and all required. An item that an entry does not hold counts as empty,
// that is 0; texts are the first item of their entry. The writers write only
// the numbers, never the N values, titles or references.

#include "anchor/criteria/basancini.h"
#include "anchor/criteria/inireading.h"

#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"

#include <vector>

namespace lumo {

using namespace criteria;

namespace {

// Returns true when the file is missing, after showing the message, so a reader needs only to
// return 1.
bool missingFile(const QString& path)
{
    if (fileFound(path))
        return false;
    basAncIni::ShowIniFileError(2, path);
    return true;
}

// Reads an entry and its items 0 .. n - 1 as numbers (absent items give 0).
// Every item is converted before any is stored, so an entry that fails leaves
// all its members as they were.
bool readNumbers(EntryReader& r, const QString& section, const QString& key, int n, float* out[])
{
    // Stops before any conversion when the entry is missing, empty or outside its declared range.
    if (!r.read(section, key))
        return false;
    std::vector<float> values(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // number gives 0 for an index past the last item, so with n = 2 the entry "0.5" yields 0.5
        // and 0. It fails only on text that is not a number.
        if (!r.number(i, values[static_cast<size_t>(i)]))
            return false;
    }
    // out must hold n valid pointers; they let one entry fill members that do not lie next to each
    // other.
    for (int i = 0; i < n; ++i)
        *out[i] = values[static_cast<size_t>(i)];
    return true;
}

bool readRange(EntryReader& r, const QString& section, const QString& key, typSK1s& range)
{
    // The lower value comes first in the entry; rangeText writes the pair in the same order.
    float* out[] = {&range.sngLow, &range.sngUpp};
    return readNumbers(r, section, key, 2, out);
}

bool readText(EntryReader& r, const QString& section, const QString& key, QString& out)
{
    if (!r.read(section, key))
        return false;
    // Only the first item is kept, so a title containing a comma is cut there: "A,B" gives "A".
    out = r.item(0);
    return true;
}

QString rangeText(const typSK1s& range)
{
    return numberText(range.sngLow) + QLatin1Char(',') + numberText(range.sngUpp);
}

// The position in this list is the index into usrRock for both reader and writer, so reordering it
// would move values between rock classes.
const char* const kRockKeys[] = {"硬岩", "軟岩", "風化岩", "土丹"};

QString nKey(int i)
{
    // Keys count from 1 and indices from 0: index 0 is N1 and index 4 is N5.
    return QStringLiteral("N%1").arg(i + 1);
}

QString unitSection(const char* name, int u)
{
    // Unit 0 uses the plain section name and unit 1 the name with "SI" added, as in 岩盤 and 岩盤SI.
    return QString::fromUtf8(name) + (u == 1 ? QStringLiteral("SI") : QString());
}

} // namespace

namespace basAncIni {

// Reads N values, references, the friction ranges of both units and the cohesion in turn. It
// returns 1 at the first failure, with the parts already read left in rec.
int16_t ReadSK1(typSK1& rec)
{
    const QString path = dataPath(QStringLiteral("SK_1.ini"));
    if (missingFile(path))
        return 1;
    EntryReader r(path);
    // The N values heading the gravel and sand rows: the leading whole number.
    for (int i = 0; i < 5; ++i) {
        if (!r.read(QStringLiteral("Ｎ値"), nKey(i)))
            return 1;
        try {
            // Val takes the number at the start of the text and ignores what follows, so "10以上"
            // gives 10. CInt throws when the result does not fit, and the handler turns that into
            // the usual message.
            rec.intN[static_cast<size_t>(i)] = vb::CInt(vb::Val(r.item(0)));
        } catch (const vb::VbError&) {
            showNotNumeric(path, QStringLiteral("Ｎ値"), nKey(i));
            return 1;
        }
    }
    for (int u = 0; u < 2; ++u) {
        const QString section = unitSection("参考文献", u);
        if (!readText(r, section, QStringLiteral("文献"), rec.strBunken[u][0])
            || !readText(r, section, QStringLiteral("版"), rec.strBunken[u][1]))
            return 1;
    }
    for (int u = 0; u < 2; ++u) {
        // t refers into rec, so the ranges are stored straight into the caller's record.
        typSK1u& t = rec.usrUnit[static_cast<size_t>(u)];
        for (int k = 0; k < 4; ++k) {
            if (!readRange(r, unitSection("岩盤", u), QString::fromUtf8(kRockKeys[k]), t.usrRock[k]))
                return 1;
        }
        for (int i = 0; i < 5; ++i) {
            if (!readRange(r, unitSection("砂礫", u), nKey(i), t.usrGravel[i]))
                return 1;
        }
        for (int i = 0; i < 5; ++i) {
            if (!readRange(r, unitSection("砂", u), nKey(i), t.usrSand[i]))
                return 1;
        }
    }
    // The cohesion has a single entry without an SI twin, so it is read outside the unit loop.
    float* cohesion[] = {&rec.sngCohesion};
    return readNumbers(r, QStringLiteral("粘性土"), QStringLiteral("粘着力"), 1, cohesion) ? 0 : 1;
}

// Writes 28 entries, 14 for each unit, and stops at the first failure; the entries already written
// are not rolled back.
int16_t WriteSK1(const typSK1& rec)
{
    const QString path = dataPath(QStringLiteral("SK_1.ini"));
    for (int u = 0; u < 2; ++u) {
        const typSK1u& t = rec.usrUnit[static_cast<size_t>(u)];
        for (int k = 0; k < 4; ++k) {
            if (!writeKey(path, unitSection("岩盤", u), QString::fromUtf8(kRockKeys[k]), rangeText(t.usrRock[k])))
                return 1;
        }
        for (int i = 0; i < 5; ++i) {
            if (!writeKey(path, unitSection("砂礫", u), nKey(i), rangeText(t.usrGravel[i])))
                return 1;
        }
        for (int i = 0; i < 5; ++i) {
            if (!writeKey(path, unitSection("砂", u), nKey(i), rangeText(t.usrSand[i])))
                return 1;
        }
    }
    return 0;
}

int16_t ReadSK3(typSK3& rec)
{
    const QString path = dataPath(QStringLiteral("SK_3.ini"));
    if (missingFile(path))
        return 1;
    EntryReader r(path);
    const QString S = QStringLiteral("安全率");
    float* kasetu[] = {&rec.sngKasetu};
    float* jyouji[] = {&rec.sngEikyuJyouji};
    // The seismic factor is one entry with two items, lower then upper, so both limits are
    // accepted or rejected together.
    float* jishin[] = {&rec.sngEikyuJishin[0], &rec.sngEikyuJishin[1]};
    const bool ok = readText(r, QStringLiteral("参考文献"), QStringLiteral("文献"), rec.strBunken[0])
                    && readText(r, QStringLiteral("参考文献"), QStringLiteral("版"), rec.strBunken[1])
                    && readNumbers(r, S, QStringLiteral("仮設"), 1, kasetu)
                    && readNumbers(r, S, QStringLiteral("永久常時"), 1, jyouji)
                    && readNumbers(r, S, QStringLiteral("永久地震"), 2, jishin);
    return ok ? 0 : 1;
}

int16_t WriteSK3(const typSK3& rec)
{
    const QString path = dataPath(QStringLiteral("SK_3.ini"));
    const QString S = QStringLiteral("安全率");
    // The && chain leaves the later keys unwritten once one fails.
    const bool ok = writeKey(path, S, QStringLiteral("仮設"), numberText(rec.sngKasetu))
                    && writeKey(path, S, QStringLiteral("永久常時"), numberText(rec.sngEikyuJyouji))
                    && writeKey(path, S, QStringLiteral("永久地震"),
                                joinNumbers({rec.sngEikyuJishin[0], rec.sngEikyuJishin[1]}));
    return ok ? 0 : 1;
}

int16_t ReadSK4(typSK4& rec)
{
    const QString path = dataPath(QStringLiteral("SK_4.ini"));
    if (missingFile(path))
        return 1;
    EntryReader r(path);
    const QString LARGE = QStringLiteral("大きい地盤");
    const QString SMALL = QStringLiteral("小さい地盤");
    for (int u = 0; u < 2; ++u) {
        const QString section = unitSection("グラウトの設計基準強度", u);
        if (!r.read(section, LARGE))
            return 1;
        // Three items of the 大きい地盤 entry fill places 0 to 2 and the single 小さい地盤 item fills place
        // 3. An absent item becomes an empty text and overwrites what the record held.
        for (int c = 0; c < 3; ++c)
            rec.strGrade[u][c] = r.item(c);
        if (!r.read(section, SMALL))
            return 1;
        rec.strGrade[u][3] = r.item(0);
    }
    if (!readText(r, QStringLiteral("参考文献"), QStringLiteral("文献"), rec.strBunken[0])
        || !readText(r, QStringLiteral("参考文献"), QStringLiteral("版"), rec.strBunken[1]))
        return 1;
    for (int u = 0; u < 2; ++u) {
        const QString section = unitSection("定着体", u);
        // The stresses use the same layout as the grades, so index c of sngTauB belongs to index c
        // of strGrade.
        float* large[] = {&rec.sngTauB[u][0], &rec.sngTauB[u][1], &rec.sngTauB[u][2]};
        float* small[] = {&rec.sngTauB[u][3]};
        if (!readNumbers(r, section, LARGE, 3, large) || !readNumbers(r, section, SMALL, 1, small))
            return 1;
    }
    return 0;
}

int16_t WriteSK4(const typSK4& rec)
{
    const QString path = dataPath(QStringLiteral("SK_4.ini"));
    for (int u = 0; u < 2; ++u) {
        const QString section = unitSection("定着体", u);
        const auto& t = rec.sngTauB[u];
        // Splits the four stresses as ReadSK4 expects them: three joined in one entry, the fourth
        // alone.
        if (!writeKey(path, section, QStringLiteral("大きい地盤"), joinNumbers({t[0], t[1], t[2]}))
            || !writeKey(path, section, QStringLiteral("小さい地盤"), numberText(t[3])))
            return 1;
    }
    return 0;
}

namespace {
// One row ties a key in SK_5.ini to its place in the record; reader and writer share the list, so
// they cannot drift apart.
struct RateKey {
    int ass;
    int kase;
    const char* key;
};
const RateKey kRateKeys[] = {
    {0, 0, "仮設"}, {0, 1, "永久常時"}, {0, 2, "永久地震"}, {1, 1, "緊張力導入時"}, {1, 2, "定着完了時"},
};
// Both lists are indexed by ass and must keep the same order. The full-width slash is part of the
// section name.
const char* const kAssSections[] = {"地盤工学会", "日本建築学会"};
const char* const kAssReferences[] = {"参考文献／地盤工学会", "参考文献／日本建築学会"};
} // namespace

int16_t ReadSK5(typSK5& rec)
{
    const QString path = dataPath(QStringLiteral("SK_5.ini"));
    if (missingFile(path))
        return 1;
    EntryReader r(path);
    for (int a = 0; a < 2; ++a) {
        typSK5a& ass = rec.usrAss[static_cast<size_t>(a)];
        for (const RateKey& k : kRateKeys) {
            // The list covers both institutes, so rows of the other one are passed over; each
            // institute's rates are read before its reference.
            if (k.ass != a)
                continue;
            // An entry holds two items, one for each first index of sngRate, in the order WriteSK5
            // joins them.
            float* rates[] = {&ass.sngRate[0][k.kase], &ass.sngRate[1][k.kase]};
            if (!readNumbers(r, QString::fromUtf8(kAssSections[a]), QString::fromUtf8(k.key), 2, rates))
                return 1;
        }
        const QString ref = QString::fromUtf8(kAssReferences[a]);
        if (!readText(r, ref, QStringLiteral("文献"), ass.strBunken[0])
            || !readText(r, ref, QStringLiteral("版"), ass.strBunken[1]))
            return 1;
    }
    return 0;
}

int16_t WriteSK5(const typSK5& rec)
{
    const QString path = dataPath(QStringLiteral("SK_5.ini"));
    // The rows already name their institute, so one pass over the list is enough; the first
    // failure ends it.
    for (const RateKey& k : kRateKeys) {
        const typSK5a& ass = rec.usrAss[static_cast<size_t>(k.ass)];
        if (!writeKey(path, QString::fromUtf8(kAssSections[k.ass]), QString::fromUtf8(k.key),
                      joinNumbers({ass.sngRate[0][k.kase], ass.sngRate[1][k.kase]})))
            return 1;
    }
    return 0;
}

} // namespace basAncIni
} // namespace lumo
