#include "main/autodesign/autocalcconditions.h"

namespace autodesign {

namespace {

void requireBytes(const vbio::BinaryReader& r, qsizetype n)
{
    if (r.remaining() < n)
        vb::raise(vb::ErrNo::InputPastEndOfFile);
}

// One overhang, length or spacing group: rule, fixed value, multiple.
void putGroup(vbio::BinaryWriter& w, int16_t type, double fix, double ratio)
{
    w.writeInt16(type);
    w.writeDouble(fix);
    w.writeDouble(ratio);
}

void getGroup(vbio::BinaryReader& r, int16_t& type, double& fix, double& ratio)
{
    type = r.readInt16();
    fix = r.readDouble();
    ratio = r.readDouble();
}

} // namespace

// --- slope protection ------------------------------------------------------

void typNORIMEN_HOGO::resetToDefaults()
{
    *this = typNORIMEN_HOGO{};
}

void typNORIMEN_HOGO::write(vbio::BinaryWriter& w) const
{
    w.writeInt16(intHogo);
    w.writeStr(strHogoName);
    w.writeInt16(intHogoTanka);
    w.writeSingle(sngHogoDay);
}

void typNORIMEN_HOGO::read(vbio::BinaryReader& r)
{
    // Read into a copy: a name that runs past the end leaves the record as it was.
    typNORIMEN_HOGO t;
    t.intHogo = r.readInt16();
    t.strHogoName = r.readStr();
    t.intHogoTanka = r.readInt16();
    t.sngHogoDay = r.readSingle();
    *this = std::move(t);
}

// --- slope frames ----------------------------------------------------------

void typAUTO_NORIWAKU::resetToDefaults()
{
    *this = typAUTO_NORIWAKU{};
}

void typAUTO_NORIWAKU::write(vbio::BinaryWriter& w) const
{
    w.writeInt16(intReserve1);
    w.writeDouble(dblReserve1);
    w.writeDouble(dblSpanNum);
    w.writeInt16(intHaridashiCut);
    w.writeDouble(dblMinHaridashi);
    w.writeInt16(intReserve2);
    w.writeDouble(dblReserve2);
    putGroup(w, intUeType, dblUeFix, dblUeRatio);
    putGroup(w, intSitaType, dblSitaFix, dblSitaRatio);
    putGroup(w, intHidariType, dblHidariFix, dblHidariRatio);
    putGroup(w, intMigiType, dblMigiFix, dblMigiRatio);
    w.writeInt16(intKobari);
    w.writeDouble(dblKobariKankaku);
    w.writeInt16(intKobariDanmen);
    w.writeDouble(dblKobariSize);
    w.writeSingle(sngAncNukikei);
}

void typAUTO_NORIWAKU::read(vbio::BinaryReader& r)
{
    requireBytes(r, FileBytes);
    intReserve1 = r.readInt16();
    dblReserve1 = r.readDouble();
    dblSpanNum = r.readDouble();
    intHaridashiCut = r.readInt16();
    dblMinHaridashi = r.readDouble();
    intReserve2 = r.readInt16();
    dblReserve2 = r.readDouble();
    getGroup(r, intUeType, dblUeFix, dblUeRatio);
    getGroup(r, intSitaType, dblSitaFix, dblSitaRatio);
    getGroup(r, intHidariType, dblHidariFix, dblHidariRatio);
    getGroup(r, intMigiType, dblMigiFix, dblMigiRatio);
    intKobari = r.readInt16();
    dblKobariKankaku = r.readDouble();
    intKobariDanmen = r.readInt16();
    dblKobariSize = r.readDouble();
    sngAncNukikei = r.readSingle();
}

// --- flat blocks -----------------------------------------------------------

void typAUTO_HEIBAN::resetToDefaults()
{
    const int16_t keptLimit = intKasouHariLimit;
    *this = typAUTO_HEIBAN{};
    intKasouHariLimit = keptLimit;
}

void typAUTO_HEIBAN::write(vbio::BinaryWriter& w) const
{
    w.writeInt16(intKasouHari);
    w.writeInt16(intKasouHariLimit);
    w.writeInt16(intHaitiType);
    putGroup(w, intTateType, dblTateFix, dblTateRatio);
    putGroup(w, intYokoType, dblYokoFix, dblYokoRatio);
    putGroup(w, intTateAkiType, dblTateAkiFix, dblTateAkiRatio);
    putGroup(w, intYokoAkiType, dblYokoAkiFix, dblYokoAkiRatio);
    w.writeSingle(sngAncNukikei);
}

void typAUTO_HEIBAN::read(vbio::BinaryReader& r)
{
    requireBytes(r, FileBytes);
    intKasouHari = r.readInt16();
    intKasouHariLimit = r.readInt16();
    intHaitiType = r.readInt16();
    getGroup(r, intTateType, dblTateFix, dblTateRatio);
    getGroup(r, intYokoType, dblYokoFix, dblYokoRatio);
    getGroup(r, intTateAkiType, dblTateAkiFix, dblTateAkiRatio);
    getGroup(r, intYokoAkiType, dblYokoAkiFix, dblYokoAkiRatio);
    sngAncNukikei = r.readSingle();
}

// --- cross blocks ----------------------------------------------------------

void typAUTO_JYUJI::resetToDefaults()
{
    const double tateFix = dblTateFix;
    const double yokoFix = dblYokoFix;
    const double tateAkiFix = dblTateAkiFix;
    const double yokoAkiFix = dblYokoAkiFix;
    *this = typAUTO_JYUJI{};
    dblTateFix = tateFix;
    dblYokoFix = yokoFix;
    dblTateAkiFix = tateAkiFix;
    dblYokoAkiFix = yokoAkiFix;
}

void typAUTO_JYUJI::write(vbio::BinaryWriter& w) const
{
    w.writeInt16(intHaitiType);
    putGroup(w, intTateType, dblTateFix, dblTateRatio);
    putGroup(w, intYokoType, dblYokoFix, dblYokoRatio);
    putGroup(w, intTateAkiType, dblTateAkiFix, dblTateAkiRatio);
    putGroup(w, intYokoAkiType, dblYokoAkiFix, dblYokoAkiRatio);
    w.writeInt16(intHariType);
    w.writeDouble(dblHariHaba);
    w.writeDouble(dblHariNaga);
    w.writeSingle(sngAncNukikei);
}

void typAUTO_JYUJI::read(vbio::BinaryReader& r)
{
    requireBytes(r, FileBytes);
    intHaitiType = r.readInt16();
    getGroup(r, intTateType, dblTateFix, dblTateRatio);
    getGroup(r, intYokoType, dblYokoFix, dblYokoRatio);
    getGroup(r, intTateAkiType, dblTateAkiFix, dblTateAkiRatio);
    getGroup(r, intYokoAkiType, dblYokoAkiFix, dblYokoAkiRatio);
    intHariType = r.readInt16();
    dblHariHaba = r.readDouble();
    dblHariNaga = r.readDouble();
    sngAncNukikei = r.readSingle();
}

// --- continuous slabs ------------------------------------------------------

void typAUTO_RENZOKU::resetToDefaults()
{
    const int16_t keptLimit = intKasouHariLimit;
    *this = typAUTO_RENZOKU{};
    intKasouHariLimit = keptLimit;
}

void typAUTO_RENZOKU::write(vbio::BinaryWriter& w) const
{
    w.writeInt16(intKasouHari);
    w.writeInt16(intKasouHariLimit);
    w.writeInt16(intSpanNum);
    w.writeInt16(intHaridashiCut);
    w.writeDouble(dblMinHaridashi);
    w.writeInt16(intReserve1);
    w.writeDouble(dblReserve1);
    putGroup(w, intUeType, dblUeFix, dblUeRatio);
    putGroup(w, intSitaType, dblSitaFix, dblSitaRatio);
    putGroup(w, intHidariType, dblHidariFix, dblHidariRatio);
    putGroup(w, intMigiType, dblMigiFix, dblMigiRatio);
    w.writeSingle(sngAncNukikei);
}

void typAUTO_RENZOKU::read(vbio::BinaryReader& r)
{
    requireBytes(r, FileBytes);
    intKasouHari = r.readInt16();
    intKasouHariLimit = r.readInt16();
    intSpanNum = r.readInt16();
    intHaridashiCut = r.readInt16();
    dblMinHaridashi = r.readDouble();
    intReserve1 = r.readInt16();
    dblReserve1 = r.readDouble();
    getGroup(r, intUeType, dblUeFix, dblUeRatio);
    getGroup(r, intSitaType, dblSitaFix, dblSitaRatio);
    getGroup(r, intHidariType, dblHidariFix, dblHidariRatio);
    getGroup(r, intMigiType, dblMigiFix, dblMigiRatio);
    sngAncNukikei = r.readSingle();
}

// --- precast products and plates -------------------------------------------

void typAUTO_NIJI::resetToDefaults()
{
    *this = typAUTO_NIJI{};
}

void typAUTO_NIJI::write(vbio::BinaryWriter& w) const
{
    w.writeInt16(intHaitiType);
    putGroup(w, intTateAkiType, dblTateAkiFix, dblTateAkiRatio);
    putGroup(w, intYokoAkiType, dblYokoAkiFix, dblYokoAkiRatio);
    w.writeBool(bolMinSize);
    w.writeDouble(dblMinSize);
    w.writeBool(bolNoneHaichi);
    w.writeBool(bolSemiSquer45do);
    w.writeBool(bolPriorityTa);
}

void typAUTO_NIJI::read(vbio::BinaryReader& r)
{
    requireBytes(r, FileBytes);
    intHaitiType = r.readInt16();
    getGroup(r, intTateAkiType, dblTateAkiFix, dblTateAkiRatio);
    getGroup(r, intYokoAkiType, dblYokoAkiFix, dblYokoAkiRatio);
    bolMinSize = r.readBool();
    dblMinSize = r.readDouble();
    bolNoneHaichi = r.readBool();
    bolSemiSquer45do = r.readBool();
    bolPriorityTa = r.readBool();
}

// --- the conditions --------------------------------------------------------

void AutoCalcConditions::initAutoCalcData()
{
    AutoSuihei = {0, 0, 0};
    AutoDansu = {0, 0, 0};
    AutoKeikaku = {vb::UnsetDouble, vb::UnsetDouble, vb::UnsetDouble};
    AutoTateType = 0;
    AutoTateRatio = 1.0;
    AutoTateFix = 0;
    AutoThetaType = 1;
    AutoTheta = vb::UnsetDouble;
    AutoJiyuMarumeType = 0;
    AutoJiyuMarume = 0.5;
    AutoYotyouType = 1;
    AutoYotyou = 0.5;
    AutoNorimenHogo.resetToDefaults();
    AutoSakukouType = 0;
    AutoSakukou = 0;
    AutoHaitiLenType = 0;
    AutoShiatuONOFF = false;
    AutoNoriwaku.resetToDefaults();
    AutoHeiban.resetToDefaults();
    AutoJyuji.resetToDefaults();
    AutoRenzoku.resetToDefaults();
    AutoNiji.resetToDefaults();
}

void AutoCalcConditions::initCheckValues()
{
    AutoToritukekaku = vb::UnsetDouble;
    AutoRSIInjectionType = 1;
    AutoRSIRepeatPourNum = 1;
}

void AutoCalcConditions::resetToDefaults()
{
    initAutoCalcData();
    initCheckValues();
}

void AutoCalcConditions::writeSpacingRanges(vbio::BinaryWriter& w) const
{
    for (std::size_t k = 0; k < 3; ++k) {
        w.writeDouble(AutoSuihei[k]);
        w.writeDouble(AutoDansu[k]);
        w.writeDouble(AutoKeikaku[k]);
    }
}

void AutoCalcConditions::readSpacingRanges(vbio::BinaryReader& r)
{
    requireBytes(r, 72);
    for (std::size_t k = 0; k < 3; ++k) {
        AutoSuihei[k] = r.readDouble();
        AutoDansu[k] = r.readDouble();
        AutoKeikaku[k] = r.readDouble();
    }
}

void AutoCalcConditions::writePlacementValues(vbio::BinaryWriter& w) const
{
    w.writeDouble(AutoTateFix);
    w.writeDouble(AutoTateRatio);
    w.writeInt16(AutoTateType);
    w.writeInt16(AutoReserve1);
    w.writeInt16(AutoThetaType);
    w.writeInt16(AutoReserve2);
    w.writeDouble(AutoJiyuMarume);
    w.writeDouble(AutoYotyou);
    w.writeDouble(AutoYotyouType);
    w.writeDouble(AutoJiyuMarumeType);
}

void AutoCalcConditions::readPlacementValues(vbio::BinaryReader& r)
{
    requireBytes(r, 56);
    AutoTateFix = r.readDouble();
    AutoTateRatio = r.readDouble();
    AutoTateType = r.readInt16();
    AutoReserve1 = r.readInt16();
    AutoThetaType = r.readInt16();
    AutoReserve2 = r.readInt16();
    AutoJiyuMarume = r.readDouble();
    AutoYotyou = r.readDouble();
    AutoYotyouType = r.readDouble();
    AutoJiyuMarumeType = r.readDouble();
}

void AutoCalcConditions::writeStructureRules(vbio::BinaryWriter& w) const
{
    AutoNorimenHogo.write(w);
    AutoNoriwaku.write(w);
    AutoHeiban.write(w);
    AutoJyuji.write(w);
    AutoRenzoku.write(w);
    AutoNiji.write(w);
}

void AutoCalcConditions::readStructureRules(vbio::BinaryReader& r)
{
    AutoNorimenHogo.read(r);
    AutoNoriwaku.read(r);
    AutoHeiban.read(r);
    AutoJyuji.read(r);
    AutoRenzoku.read(r);
    AutoNiji.read(r);
}

void AutoCalcConditions::writeTheta(vbio::BinaryWriter& w) const
{
    w.writeDouble(AutoTheta);
}

void AutoCalcConditions::readTheta(vbio::BinaryReader& r)
{
    AutoTheta = r.readDouble();
}

void AutoCalcConditions::writeBearingCheck(vbio::BinaryWriter& w) const
{
    w.writeBool(AutoShiatuONOFF);
}

void AutoCalcConditions::readBearingCheck(vbio::BinaryReader& r)
{
    AutoShiatuONOFF = r.readBool();
}

void AutoCalcConditions::writeAncTaiGeo(vbio::BinaryWriter& w) const
{
    for (std::size_t i = 1; i <= 3; ++i)
        w.writeInt16(AutoAncTaiGeo[i]);
}

void AutoCalcConditions::readAncTaiGeo(vbio::BinaryReader& r)
{
    requireBytes(r, 6);
    for (std::size_t i = 1; i <= 3; ++i)
        AutoAncTaiGeo[i] = r.readInt16();
}

void AutoCalcConditions::writeSSLDoshitu(vbio::BinaryWriter& w) const
{
    w.writeInt16(AutoSSLDoshitu);
}

void AutoCalcConditions::readSSLDoshitu(vbio::BinaryReader& r)
{
    AutoSSLDoshitu = r.readInt16();
}

void AutoCalcConditions::writeDrillAndBars(vbio::BinaryWriter& w) const
{
    w.writeInt16(AutoSakukouType);
    w.writeInt16(AutoSakukou);
    w.writeInt16(AutoHaitiLenType);
}

void AutoCalcConditions::readDrillAndBars(vbio::BinaryReader& r)
{
    requireBytes(r, 6);
    AutoSakukouType = r.readInt16();
    AutoSakukou = r.readInt16();
    AutoHaitiLenType = r.readInt16();
}

void AutoCalcConditions::writeRSIAndAllowanceDir(vbio::BinaryWriter& w) const
{
    w.writeInt16(AutoRSIInjectionType);
    w.writeInt16(AutoRSIRepeatPourNum);
    w.writeInt16(AutoYotyouDir);
}

void AutoCalcConditions::readRSIAndAllowanceDir(vbio::BinaryReader& r)
{
    requireBytes(r, 6);
    AutoRSIInjectionType = r.readInt16();
    AutoRSIRepeatPourNum = r.readInt16();
    AutoYotyouDir = r.readInt16();
}

void AutoCalcConditions::writeAngleLimit(vbio::BinaryWriter& w) const
{
    w.writeBool(AutoToritukeLimit);
    w.writeDouble(AutoToritukekaku);
}

void AutoCalcConditions::readAngleLimit(vbio::BinaryReader& r)
{
    requireBytes(r, 10);
    AutoToritukeLimit = r.readBool();
    AutoToritukekaku = r.readDouble();
}

} // namespace autodesign
