// Limits and method values: M_0.ini (inclination limits, built-in defaults,
// in the program's AnchorData folder), M_1.ini to M_3.ini, KTB.ini and
// SUPERMC.ini (data path, required), and RSI_Tta.ini (data path, built-in
// defaults, read only when the RSI dialog opens).

#include "anchor/criteria/basancini.h"
#include "anchor/criteria/inireading.h"
#include "anchor/criteria/limitranges.h"
#include "anchor/criteria/storedranges.h"

#include "anchor/entry/anchorstate.h"

namespace lumo {

using namespace criteria;

namespace {

const QString S_REF = QStringLiteral("参考文献");
const QString S_OTHER = QStringLiteral("その他");
const QString K_LOW = QStringLiteral("下限値");
const QString K_UPP = QStringLiteral("上限値");
const QString S_RSI = QStringLiteral("インジェクションパイプとグラウトの許容付着力");

bool missingFile(const QString& path)
{
    if (fileFound(path))
        return false;
    basAncIni::ShowIniFileError(2, path);
    return true;
}

bool readNumber(EntryReader& r, const QString& section, const QString& key, float& out)
{
    return r.read(section, key) && r.number(0, out);
}

bool readText(EntryReader& r, const QString& section, const QString& key, QString& out)
{
    if (!r.read(section, key))
        return false;
    out = r.item(0);
    return true;
}

// "する" 1, "しない" 0; any other text leaves the switch as it was.
bool readSwitch(EntryReader& r, const QString& section, const QString& key, int16_t& out)
{
    if (!r.read(section, key))
        return false;
    const QString t = trimBlanks(r.item(0));
    if (t == QStringLiteral("する"))
        out = 1;
    else if (t == QStringLiteral("しない"))
        out = 0;
    return true;
}

// Reads a lower and an upper limit and takes them only when they are within
// their editors' ranges and in order.
bool readPair(EntryReader& r, const LimitPair& pair, float& low, float& upp)
{
    const LimitEntry& l = limitEntry(pair.low);
    const LimitEntry& u = limitEntry(pair.upp);
    float lo = 0;
    float up = 0;
    if (!readNumber(r, QString::fromUtf8(l.section), QString::fromUtf8(l.key), lo)
        || !readNumber(r, QString::fromUtf8(u.section), QString::fromUtf8(u.key), up)
        || !acceptReadPair(r.path(), pair, lo, up))
        return false;
    low = lo;
    upp = up;
    return true;
}

// Writes a lower and an upper limit, when they are within their editors'
// ranges and in order; false after the box of the check or of the write.
bool writePair(const QString& path, const LimitPair& pair, float low, float upp)
{
    const LimitEntry& l = limitEntry(pair.low);
    const LimitEntry& u = limitEntry(pair.upp);
    return acceptWrittenPair(path, pair, low, upp)
           && writeKey(path, QString::fromUtf8(l.section), QString::fromUtf8(l.key), numberText(low))
           && writeKey(path, QString::fromUtf8(u.section), QString::fromUtf8(u.key), numberText(upp));
}

QString switchText(int16_t value)
{
    return value == 1 ? QStringLiteral("する") : QStringLiteral("しない");
}

QString spacingFile(uint8_t flag)
{
    return flag == 0 ? QStringLiteral("KTB.ini") : QStringLiteral("SUPERMC.ini");
}

LimitPair spacingPair(uint8_t flag)
{
    return flag == 0 ? LimitPair{Limit::KtbSpacingMin, Limit::KtbSpacingMax}
                     : LimitPair{Limit::SuperMcSpacingMin, Limit::SuperMcSpacingMax};
}

QString tauTaKey(int i)
{
    return QStringLiteral("τta%1").arg(i);
}

bool writeQuietly(const QString& path, const QString& section, const QString& key, const QString& value)
{
    writeKeyQuietly(path, section, key, value);
    return true;
}

// The keys of M_0.ini in their order; false at the first key write refuses.
bool writeM0(const typM0l& rec, bool (*write)(const QString&, const QString&, const QString&, const QString&))
{
    const QString path = builtInPath(QStringLiteral("M_0.ini"));
    const QString S0 = QStringLiteral("地すべり力");
    const QString S1 = QStringLiteral("不足水平力");
    return write(path, QStringLiteral("Iniファイルについての備考"), QStringLiteral("1"),
                 QStringLiteral("アンカー傾角の制限情報"))
        && write(path, S0, K_UPP, numberText(rec.usrVal[0].sngUpp))
        && write(path, S0, K_LOW, numberText(rec.usrVal[0].sngLow))
        && write(path, S1, K_UPP, numberText(rec.usrVal[1].sngUpp))
        && write(path, S1, K_LOW, numberText(rec.usrVal[1].sngLow))
        && write(path, S_REF, QStringLiteral("文献"), rec.strRef[0])
        && write(path, S_REF, QStringLiteral("版"), rec.strRef[1]);
}

// The two inclination ranges of M_0.ini against their dialog's range and
// order, by check (the reader's or the writer's).
bool acceptM0(const QString& path, const std::array<typM0ls, 2>& v,
              bool (*check)(const QString&, const LimitPair&, float, float))
{
    return check(path, {Limit::SlopeInclinationLow, Limit::SlopeInclinationUpp}, v[0].sngLow, v[0].sngUpp)
           && check(path, {Limit::RetainInclinationLow, Limit::RetainInclinationUpp}, v[1].sngLow, v[1].sngUpp);
}

} // namespace

namespace basAncIni {

typM0l DefaultM0()
{
    typM0l r;
    r.usrVal[0] = {5, 45};
    r.usrVal[1] = {5, 45};
    r.strRef[0] = QStringLiteral("グラウンドアンカー設計・施工基準 同解説 P.96");
    r.strRef[1] = QStringLiteral("(平成15年8月26日版　地盤工学会)");
    return r;
}

int16_t ReadM0(typM0l& rec)
{
    const QString path = builtInPath(QStringLiteral("M_0.ini"));
    if (path.isEmpty() || !fileFound(path)) {
        rec = DefaultM0();
        writeM0(rec, &writeQuietly);
        return 0;
    }
    const DefaultsReader r(path);
    const typM0l def = DefaultM0();
    const QString S0 = QStringLiteral("地すべり力");
    const QString S1 = QStringLiteral("不足水平力");
    // Both ranges are taken only when every value is one the dialog could
    // have stored and each lower limit lies at or below its upper one.
    std::array<typM0ls, 2> read = rec.usrVal;
    if (!r.number(S0, K_UPP, def.usrVal[0].sngUpp, read[0].sngUpp)
        || !r.number(S0, K_LOW, def.usrVal[0].sngLow, read[0].sngLow)
        || !r.number(S1, K_UPP, def.usrVal[1].sngUpp, read[1].sngUpp)
        || !r.number(S1, K_LOW, def.usrVal[1].sngLow, read[1].sngLow)
        || !acceptM0(path, read, &acceptReadPair))
        return 1;
    rec.usrVal = read;
    rec.strRef[0] = r.text(S_REF, QStringLiteral("文献"));
    rec.strRef[1] = r.text(S_REF, QStringLiteral("版"));
    return 0;
}

int16_t WriteM0(const typM0l& rec)
{
    return acceptM0(builtInPath(QStringLiteral("M_0.ini")), rec.usrVal, &acceptWrittenPair) && writeM0(rec, &writeKey)
               ? 0
               : 1;
}

int16_t ReadM1(typM1l& rec)
{
    const QString path = dataPath(QStringLiteral("M_1.ini"));
    if (missingFile(path))
        return 1;
    EntryReader r(path);
    return readSwitch(r, S_OTHER, QStringLiteral("置換"), rec.intRe) ? 0 : 1;
}

int16_t WriteM1(const typM1l& rec)
{
    return writeKey(dataPath(QStringLiteral("M_1.ini")), S_OTHER, QStringLiteral("置換"), switchText(rec.intRe))
               ? 0
               : 1;
}

int16_t ReadM2(typM2l& rec)
{
    const QString path = dataPath(QStringLiteral("M_2.ini"));
    if (missingFile(path))
        return 1;
    EntryReader r(path);
    const bool ok = readPair(r, {Limit::BodyLengthLow, Limit::BodyLengthUpp}, rec.sngLow, rec.sngUpp)
                    && readSwitch(r, S_OTHER, QStringLiteral("再計算"), rec.intReCal)
                    && readText(r, S_REF, QStringLiteral("文献"), rec.strRef[0])
                    && readText(r, S_REF, QStringLiteral("版"), rec.strRef[1]);
    return ok ? 0 : 1;
}

int16_t WriteM2(const typM2l& rec)
{
    const QString path = dataPath(QStringLiteral("M_2.ini"));
    const bool ok = writePair(path, {Limit::BodyLengthLow, Limit::BodyLengthUpp}, rec.sngLow, rec.sngUpp)
                    && writeKey(path, S_OTHER, QStringLiteral("再計算"), switchText(rec.intReCal));
    return ok ? 0 : 1;
}

int16_t ReadM3(typM2l& rec)
{
    const QString path = dataPath(QStringLiteral("M_3.ini"));
    if (missingFile(path))
        return 1;
    EntryReader r(path);
    const bool ok = readPair(r, {Limit::FreeLengthLow, Limit::FreeLengthUpp}, rec.sngLow, rec.sngUpp)
                    && readText(r, S_REF, QStringLiteral("文献"), rec.strRef[0])
                    && readText(r, S_REF, QStringLiteral("版"), rec.strRef[1]);
    return ok ? 0 : 1;
}

int16_t WriteM3(const typM2l& rec)
{
    const QString path = dataPath(QStringLiteral("M_3.ini"));
    return writePair(path, {Limit::FreeLengthLow, Limit::FreeLengthUpp}, rec.sngLow, rec.sngUpp) ? 0 : 1;
}

int16_t ReadTaikataiSpacing(std::array<float, 2>& pair, uint8_t flag)
{
    const QString path = dataPath(spacingFile(flag));
    if (missingFile(path))
        return 1;
    EntryReader r(path);
    return readPair(r, spacingPair(flag), pair[0], pair[1]) ? 0 : 1;
}

int16_t WriteTaikataiSpacing(const std::array<float, 2>& pair, uint8_t flag)
{
    return writePair(dataPath(spacingFile(flag)), spacingPair(flag), pair[0], pair[1]) ? 0 : 1;
}

void SetRsiTauTaDefaults()
{
    auto& t = state().criteria.psngTauTa;
    t[1] = 0.5f;
    t[2] = 0.75f;
}

void ReadRsiTauTa()
{
    const QString path = dataPath(QStringLiteral("RSI_Tta.ini"));
    if (path.isEmpty() || !fileFound(path)) {
        SetRsiTauTaDefaults();
        WriteRsiTauTa();
        return;
    }
    // An entry that is missing or not a number keeps the value it had; one
    // outside its editor's range keeps it too, after the box naming it.
    auto& t = state().criteria.psngTauTa;
    for (int i = 1; i <= 2; ++i) {
        const QString text = GetProfileText(path, S_RSI, tauTaKey(i));
        float v = 0;
        if (!rtrimBlanks(text).isEmpty() && toSingle(text, v) && acceptReadNumbers(path, S_RSI, tauTaKey(i), {v}))
            t[static_cast<size_t>(i)] = v;
    }
}

void WriteRsiTauTa()
{
    const QString path = dataPath(QStringLiteral("RSI_Tta.ini"));
    const auto& t = state().criteria.psngTauTa;
    for (int i = 1; i <= 2; ++i)
        writeKeyQuietly(path, S_RSI, tauTaKey(i), numberText(t[static_cast<size_t>(i)]));
}

} // namespace basAncIni
} // namespace lumo
