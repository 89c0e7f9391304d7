/*
 * Builds complete project files in memory so that a test can hand a reader the bytes of an old
 * version. oldFileBytes runs through the blocks in file order and chooses by version which layout
 * strings and which extra blocks apply. Writer::record splits a layout string into members, looks
 * up their values by name in a Values object and sends them to one BinaryWriter. Nothing in the
 * output marks where a member starts, so the order of calls and of names in a layout is the file
 * format itself: one member too many or too few shifts all that follows.
 */
#pragma once
// Project files of versions 6.03 and 9.02 written byte by byte, as those
// versions laid their records out: every block and every record member is
// written from the member lists below, not through the program's own record
// walks, so a fault shared by a walk and its reader still shows.
//
// A record is given as a member list "name:Tn ...", n elements of type T:
// S text (16-bit byte count, CP932 bytes), I Integer, F Single, D Double,
// B Boolean, Y Byte, V Variant cell (16 bytes, Empty). A member takes the
// values the fixture names for it, and 0 or an empty text otherwise.

#include "main/project/fileversion.h"

#include "common/io/binaryio.h"
#include "common/text/cp932.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace tervan::oldbytes {

// The values of one record by member name; an array member takes its
// elements in storage order, an element of a record array is named
// "usrTENDON[0].intCode".
struct Values {
    // Keys are member names without the ":T" part. A double holds 16-bit and 32-bit integers
    // exactly, so one list type serves all numeric members. A key that the written layout does not
    // contain is never looked up and has no effect.
    QMap<QString, QList<double>> numbers;
    // Read for S members only; a text stored under the name of a numeric member is not written,
    // nor is a number stored under the name of a text.
    QMap<QString, QString> texts;

    // Replaces an earlier list of the same name. The returned reference allows chains such as
    // Values().set(...).set(...) inside a call to record; the temporary lives until that full
    // expression ends, so the reference must not be kept beyond it.
    Values& set(const QString& name, QList<double> v)
    {
        numbers[name] = std::move(v);
        return *this;
    }
    Values& text(const QString& name, const QString& t)
    {
        texts[name] = t;
        return *this;
    }
};

// "name:T" for each of count elements of a record array, the members given
// by fields.
inline QString repeated(const QString& name, int count, const QString& fields)
{
    QStringList out;
    // The outer loop runs over the elements, so the members of one element stay together as in a
    // stored record array. For "usrHor", 2 and "bytHorUnit:Y sngHori:F" the result is
    // "usrHor[0].bytHorUnit:Y usrHor[0].sngHori:F usrHor[1].bytHorUnit:Y usrHor[1].sngHori:F".
    for (int i = 0; i < count; ++i)
        for (const QString& f : fields.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            out << QStringLiteral("%1[%2].%3").arg(name).arg(i).arg(f);
    return out.join(QLatin1Char(' '));
}

// Counts entries of the layout, not written elements: "Type_PC:I2 Type_PUC:I3" gives 2, although
// record writes five Integers for it.
inline int memberCount(const QString& layout) { return int(layout.split(QLatin1Char(' '), Qt::SkipEmptyParts).size()); }

// Turns member values into file bytes. The numeric put methods share the signature void(double),
// which lets repeat take any of them as a member pointer and lets record pass on a looked-up value
// unchanged. Integer conversions cut off the fraction, and the value must fit the target type,
// since converting a double out of range is undefined in C++.
class Writer {
public:
    void i16(double v) { w_.writeInt16(int16_t(v)); }
    void i32(double v) { w_.writeInt32(int32_t(v)); }
    void f32(double v) { w_.writeSingle(float(v)); }
    void f64(double v) { w_.writeDouble(v); }
    void byte(double v) { w_.writeByte(uint8_t(v)); }
    // A Boolean takes two bytes, and true is -1 (all bits set), as Visual Basic stores it; any
    // value other than 0 counts as true.
    void boolean(double v) { w_.writeInt16(v != 0 ? -1 : 0); }
    void text(const QString& t)
    {
        // Encoded before the count is written because the count is in bytes, not characters: "植生工"
        // has 3 characters but 6 bytes in CP932. An empty text leaves only the count 0. The count
        // is a signed 16-bit value, so a text may have at most 32767 bytes.
        const QByteArray b = cp932::encode(t);
        w_.writeInt16(int16_t(b.size()));
        w_.writeBytes(b);
    }
    void raw(const QByteArray& b) { w_.writeBytes(b); }
    // Writes the same value n times, 0 unless given: repeat(3, &Writer::i16) yields three zero
    // Integers, 6 bytes. Nothing is written for n of 0.
    void repeat(int n, void (Writer::*put)(double), double v = 0)
    {
        for (int i = 0; i < n; ++i)
            (this->*put)(v);
    }

    // Writes the members of layout in order with their values.
    void record(const QString& layout, const Values& values = {})
    {
        // Empty parts are skipped because layouts are joined from pieces that may bring a space at
        // both ends; a double space must not count as a member.
        for (const QString& field : layout.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // The name ends at the last colon, and the type letter must follow it directly; at()
            // requires that this character exists.
            const qsizetype colon = field.lastIndexOf(QLatin1Char(':'));
            const QString name = field.left(colon);
            const QChar type = field.at(colon + 1);
            // Digits behind the type letter are the element count. In "BuntanRitsu:F4" the colon
            // is at 11 and the size is 14, so the text from 13 on, "4", is read; in "Hosei:I"
            // nothing follows the letter and the count is 1.
            const int count = colon + 2 < field.size() ? field.mid(colon + 2).toInt() : 1;
            // Texts leave the loop here, before the count is used: an S member writes exactly one
            // text, empty if the fixture names none.
            if (type == QLatin1Char('S')) {
                text(values.texts.value(name));
                continue;
            }
            // A name without values gives an empty list, which the loop below fills up with zeros.
            const QList<double> v = values.numbers.value(name);
            for (int i = 0; i < count; ++i) {
                // A short list is padded and a long one cut to the count, so the record keeps its
                // size: {0.5} for an F4 member writes 0.5, 0, 0, 0.
                const double x = i < v.size() ? v[i] : 0;
                switch (type.toLatin1()) {
                case 'I': i16(x); break;
                case 'F': f32(x); break;
                case 'D': f64(x); break;
                case 'B': boolean(x); break;
                case 'Y': byte(x); break;
                // The value is not used here; sixteen zero bytes form an Empty Variant, whose type
                // tag is 0. G_Select:V16 therefore takes 256 bytes.
                case 'V': raw(QByteArray(16, '\0')); break;
                }
            }
        }
    }

    QByteArray bytes() const { return w_.bytes(); }

private:
    vbio::BinaryWriter w_;
};

// --- the reaction-structure record

// The current record, which 8.001 and 9.02 and later write.
inline const QString& hanInfCurrent()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. Members such as IsSiji, PIsCalc and the KDcalc_ group exist here but not in
    // hanInf603; values set for them vanish when the older layout is written.
    static const QString s = QStringLiteral(
        "Chikumei:S Sokusenmei:S Bikou:S Hosei:I Hosei_H:F Hosei_V:F Type_Han:I FukitukeZaiIndex:I FukitukeZai:S "
        "WakuCalcType:I Han_Title:S Type_PC:I2 Type_PUC:I3 Type_FIT:I Type_FFU:I AlfaLimit1:F AlfaLimit2:F "
        "Kouzou:I Buntan:I Type_lh:I Type_lw:I Type_w:I BuntanRitsu:F4 KajuuBuntan:I "
        "Jiban:F HariDan:F Type_Harihaba:I Siji:F IsSiji:B J_Av:F J_Bv:F J_Eo:F J_Alfa:F J_Kvo:F Kyoyou:F6 "
        "Type_SendanOuryoku:I Type_Sendan:I Type_SmaxSyousa:I SmaxSyousa:F SmaxX:F2 Type_MmaxSyousa:I MmaxSyousa:F "
        "MmaxX:F2 Type_Mmax:I Type_Smax:I MmaxHosei:I MmaxHoseiLimit:I SekkeiAnchor:F HoseiAnchor:F "
        "Type_Haikin:I TekkinHi:F WakuKeijou:F10 Type_Danmen:I DanmenKeijou:F12 Shiatsu:F5 Type_Menseki:I "
        "Type_CalcHaitiLen:I HaitiLenKeijyou:F4 "
        "PKyoyou:I PPlate:I PAtsusa:F PNut:F PAna:F PHaba:F PHAna:F PHAtsusa:F PHZH:F PHZp:F PRAtsusa:F PSayou:F "
        "PPoason:F PAncplateAna:F PIsCalc:B "
        "G_Type_Saku:I G_TL:F G_TL_X:I G_Jiban:F G_Ouryokudo:F2 G_Select:V16 G_Space:F7 G_Tekkin:F7 G_RC_B:S "
        "G_RC_t:S G_BP_B:S G_BP_t:S G_TekkinNum:S "
        "KH_Td:F KH_ln:I KH_l:F KH_ll:F KH_lr:F KH_alfa:F KH_LB:F KH_n:F KH_m:F KH_Kouzai:I KH_Honsuu:I "
        "KH_Sabishiro:F KH_Kyoyou:I KH_Sayou:I KH_YoyuuNaga:F KH_nmCalcType:I KH_d3:F KH_KouzaiType:I "
        "q:F Sekimen:F lh:F lw:F w:F3 p:F3 Mmax:F3 mmaxc:F2 mmaxa:F2 MmaxHoseichi:F2 MmaxHoseichi10:F2 "
        "MmaxHoseichiHari:F2 MmaxHoseiMae:F2 Smax:F3 smaxc:F2 smaxa:F2 SmaxAd:F2 As1:F2 As2:F2 S_A:F S_AA:F "
        "S_Sba:F S_Sba1:F S_Sba2:F S_Sb:F O_up:F O_Tp:F P_Ssa:F P_p:F P_M:F P_td:F P_Tsa:F P_Ss:F PKTB_As:F "
        "PKTB_Tau:F PKTB_M:F PKTB_Z:F PKTB_Sigma:F P_A0:F P_A:F P_NeedLs:F P_Ps:F P_MaxMr:F P_MaxMt:F "
        "P_MaxMrR:F P_MaxMtR:F p_Needh:F KasouHariLimit:I "
        "BR_typYousetsu:I BR_Kyokutyou:F BR_TdKeiSuu:F BR_NB1:I BR_Yousetsu:F BR_AB:F2 BR_DB:F2 BR_BC:F2 "
        "BR_Sita:F2 BR_KouzaiType:I BR_DB1Type:I BR_Futanritu:I2 BR_W:F2 BR_NB2:I BR_PLt:F2 BR_KuiAtu:F "
        "BR_SyousaType:I BR_IsSameBC:B BR_InputYousetsu:F "
        "KD_t1:F KD_a:F KD_b:F KD_h1:F KD_h2:F KD_h3:F KD_Dr:F KD_G:F KD_D:F KD_u:F KD_t2:F KDcalc_G1:F "
        "KDcalc_G2:F KDcalc_E1:F KDcalc_E2:F KDcalc_D:F KDcalc_MarumeType:I KD_CalcType:I KD_uDash:F "
        "Type_KTB:I Type_DCR:I Type_ACR:I Type_GET:I Type_KAL:I2 intKoalaUnpanCheck:I sngKoalaUnpan:F3 "
        "intKoalaKoubaiCheck:I sngKoalaKoubai:F3 intKoalaDoshitu:I Type_RCC:I Type_KIT:I Type_DSC:I "
        "IsAPLSheetDevo:B bolShiatuCalcONOFF:B");
    return s;
}

// The record of 5.00 to 6.03 files: the oldest layout with the members each
// later layout added behind the member it follows, up to G_TekkinNum,
// KH_YoyuuNaga, Type_RCC, Type_KIT and bolShiatuCalcONOFF; the spare
// Integers at the end.
inline const QString& hanInf603()
{
    // Between P_td and P_A0 this layout has seven Singles, as the current one does, but with other
    // names: P_Z, P_Ss, P_As, P_Sc2, P_M2, P_Z2, P_Ss2. A fixture must use the names of the layout
    // it writes, because only P_Ss is found in both, and at the same position.
    static const QString s = QStringLiteral(
        "Chikumei:S Sokusenmei:S Bikou:S Hosei:I Hosei_H:F Hosei_V:F Type_Han:I Han_Title:S Type_PC:I2 "
        "Type_PUC:I3 Type_FIT:I Type_FFU:I AlfaLimit1:F AlfaLimit2:F "
        "Kouzou:I Buntan:I Type_lh:I Type_lw:I Type_w:I BuntanRitsu:F4 KajuuBuntan:I "
        "Jiban:F HariDan:F Type_Harihaba:I Siji:F J_Av:F J_Bv:F J_Eo:F J_Alfa:F J_Kvo:F Kyoyou:F6 "
        "Type_SendanOuryoku:I Type_Sendan:I Type_SmaxSyousa:I SmaxSyousa:F SmaxX:F2 Type_MmaxSyousa:I MmaxSyousa:F "
        "MmaxX:F2 Type_Mmax:I Type_Smax:I MmaxHosei:I MmaxHoseiLimit:I SekkeiAnchor:F HoseiAnchor:F "
        "Type_Haikin:I TekkinHi:F WakuKeijou:F10 Type_Danmen:I DanmenKeijou:F12 Shiatsu:F5 Type_Menseki:I "
        "PKyoyou:I PPlate:I PAtsusa:F PNut:F PAna:F PHaba:F PHAna:F PHAtsusa:F PHZH:F PHZp:F PRAtsusa:F PSayou:F "
        "PPoason:F PAncplateAna:F "
        "G_Type_Saku:I G_TL:F G_TL_X:I G_Jiban:F G_Ouryokudo:F2 G_Select:V16 G_Space:F7 G_Tekkin:F7 G_RC_B:S "
        "G_RC_t:S G_BP_B:S G_BP_t:S G_TekkinNum:S "
        "KH_Td:F KH_ln:I KH_l:F KH_ll:F KH_lr:F KH_alfa:F KH_LB:F KH_n:F KH_m:F KH_Kouzai:I KH_Honsuu:I "
        "KH_Sabishiro:F KH_Kyoyou:I KH_Sayou:I KH_YoyuuNaga:F "
        "q:F Sekimen:F lh:F lw:F w:F3 p:F3 Mmax:F3 mmaxc:F2 mmaxa:F2 MmaxHoseichi:F2 MmaxHoseichi10:F2 "
        "MmaxHoseichiHari:F2 MmaxHoseiMae:F2 Smax:F3 smaxc:F2 smaxa:F2 SmaxAd:F2 As1:F2 As2:F2 S_A:F S_AA:F "
        "S_Sba:F S_Sba1:F S_Sba2:F S_Sb:F O_up:F O_Tp:F P_Ssa:F P_p:F P_M:F P_td:F P_Z:F P_Ss:F P_As:F "
        "P_Sc2:F P_M2:F P_Z2:F P_Ss2:F P_A0:F P_A:F P_NeedLs:F P_Ps:F P_MaxMr:F P_MaxMt:F "
        "P_MaxMrR:F P_MaxMtR:F p_Needh:F KasouHariLimit:I "
        "BR_typYousetsu:I BR_Kyokutyou:F BR_TdKeiSuu:F BR_NB1:I BR_Yousetsu:F BR_AB:F2 BR_DB:F2 BR_BC:F2 "
        "BR_Sita:F2 "
        "KD_t1:F KD_a:F KD_b:F KD_h1:F KD_h2:F KD_h3:F KD_Dr:F KD_G:F KD_D:F KD_u:F KD_t2:F "
        "Type_KTB:I Type_DCR:I Type_ACR:I Type_GET:I Type_KAL:I2 intKoalaUnpanCheck:I sngKoalaUnpan:F3 "
        "intKoalaKoubaiCheck:I sngKoalaKoubai:F3 intKoalaDoshitu:I Type_RCC:I Type_KIT:I "
        "bolShiatuCalcONOFF:B dummy:I10");
    return s;
}

// --- the anchor design record

inline QString ancInfOld(bool layout1002)
{
    // The flag makes two differences: three pairs of drilling members are added, and the
    // per-tendon detail array gets another name and two more members. A fixture for one layout
    // thus names its detail values "usrTENDONDetail[0].sngqu", for the other
    // "usrTENDONSSL[0].sngqu".
    const QString tendon = QStringLiteral("intCode:I intMeCode:I intStaNo:I sngStrsAdh:F2 strAncName:S strStaName:S");
    const QString ssl = QStringLiteral("sngSigmaca:F IntGenbaHikinuki:I IntKyokugen:I sngHakaiAnzenritu:F "
                                       "sngMaxKajyuu:F intDoshitu:I sngHeisokuAnzenritu:F sngqu:F sngPoason:F "
                                       "sngk0:F sngFai:F sngC:F");
    const QString drilling = QStringLiteral(" %1SakukouType:I %1Sakukou:I ");
    QString s = QStringLiteral("bytCallType:Y strDistName:S strLineName:S strNote:S bytExtType:Y bytAssType:Y "
                               "sngGRest:F2 sngGrade:F sngGHInterval:F intGPlateNum:I sngGIncLow:F sngGIncUpp:F "
                               "sngGIncInt:F");
    if (layout1002)
        s += drilling.arg(QStringLiteral("intG"));
    s += QLatin1Char(' ') + repeated(QStringLiteral("usrHor"), 2, QStringLiteral("bytHorUnit:Y sngHori:F"));
    s += QStringLiteral(" sngHInterval:F sngIncLow:F sngIncUpp:F sngIncInt:F");
    if (layout1002)
        s += drilling.arg(QStringLiteral("intH"));
    s += QStringLiteral(" bytCalType:Y sngPSafetyFac:F bytEffPul:Y bytEffClamp:Y bytAngType:Y sngAngFri:F ");
    // All 33 entries are written whatever intTendonNum says; an entry without values still takes
    // 18 bytes: three Integers, two Singles and two empty texts.
    s += repeated(QStringLiteral("usrTENDON"), 33, tendon);
    s += QStringLiteral(" intTendonNum:I bytTensType:Y ");
    s += repeated(QStringLiteral("usrCond"), 2, QStringLiteral("sngResFri:F sngStrsFri:F sngDSafetyFac:F sngRndUnit:F"));
    s += QStringLiteral(" bytBindType:Y bytNType:Y sngSigmaca:F ");
    // An entry takes 42 bytes in the older form and 50 with the two RSI_ Singles, so the array
    // grows from 1386 to 1650 bytes. The element prefix keeps an entry's sngSigmaca apart from the
    // record's own member of that name, written just before.
    s += layout1002 ? repeated(QStringLiteral("usrTENDONDetail"), 33, ssl + QStringLiteral(" RSI_TauR:F RSI_TauTa:F"))
                    : repeated(QStringLiteral("usrTENDONSSL"), 33, ssl);
    s += QStringLiteral(" intPrType:I sngAncNum:F sngARest:F2 bytAGradeType:Y sngAGrade:F sngAHInterLow:F "
                        "sngAHInterUpp:F sngAHInterInt:F intAPlateNumLow:I intAPlateNumUpp:I intAPlateNumInt:I "
                        "sngAIncLow:F sngAIncUpp:F sngAIncInt:F");
    if (layout1002)
        s += drilling.arg(QStringLiteral("intA"));
    s += QStringLiteral(" intAExeNo:I sngAExeLng:F bytALocateType:Y bytASBlankType:Y sngASValue:F bytAHBlankType:Y "
                        "sngAHValue:F sngAMinInt:F sngAMinLng:F sngARndUnit:F");
    return s;
}

// --- whole files

struct FileValues {
    // These three members are what a test can vary; the rest of the file is fixed in oldFileBytes.
    // Left at their defaults, the two records consist of zeros and empty texts.
    int16_t unitSI = 1;
    Values anc;
    Values han;
};

// A file of version "6.03" or "9.02" with the two records given and plain
// values elsewhere: no section points, slope ranges without ends, empty
// texts, the cost files named, the sort keys of a new project.
inline QByteArray oldFileBytes(const QString& version, const FileValues& v)
{
    // Any text other than "9.02" selects the 6.03 layouts, while the header is still made from the
    // text passed in, so only the two supported versions give a consistent file.
    const bool v902 = version == QStringLiteral("9.02");
    Writer w;
    // The numbers at the line ends count the blocks of the file, with gaps where these versions
    // have no such block.
    w.raw(prj::headerOf(version));                                          // 1
    // Each text differs by its index, so a reader that swaps or skips one can be noticed.
    for (int i = 0; i < 5; ++i)                                             // 2
        w.text(QStringLiteral("情報%1").arg(i));
    w.i16(v.unitSI);                                                        // 3
    w.record(ancInfOld(v902), v.anc);                                       // 4 (no 5 before 10.000)
    w.record(QStringLiteral("XMin:D XMax:D YMin:D YMax:D Sw:I2 GridX:D GridY:D LabelX:D LabelY:D"),  // 6
             Values()
                 .set(QStringLiteral("XMax"), {100})
                 .set(QStringLiteral("YMax"), {100})
                 .set(QStringLiteral("Sw"), {1, 1})
                 .set(QStringLiteral("GridX"), {10})
                 .set(QStringLiteral("GridY"), {10})
                 .set(QStringLiteral("LabelX"), {20})
                 .set(QStringLiteral("LabelY"), {20}));
    // 14028 Doubles of zero, 112224 bytes: the storage has a fixed size and is present even
    // without section points.
    w.repeat(501 * 14 * 2, &Writer::f64);                                   // 7: 14 lines
    w.repeat(14, &Writer::i16);                                             // 8
    w.repeat(501, &Writer::i16);                                            // 9 (no 10)
    w.repeat(11, &Writer::i16);                                             // 11 (no 12)
    w.repeat(22, &Writer::i16);                                             // 13
    w.repeat(55, &Writer::f64);                                             // 14
    // Each of the eleven records holds three Integers in 6.03 and four in 9.02, 66 against 88
    // bytes in total.
    for (int r = 0; r < 11; ++r) {                                          // 15
        w.i16(0);
        w.i16(0);
        w.i16(0);
        if (v902)
            w.i16(-32768);
    }
    w.repeat(33, &Writer::f64);                                             // 16
    for (int r = 0; r < 11; ++r)                                            // 17
        w.text(QString());
    w.repeat(9, &Writer::f64);                                              // 18
    w.record(QStringLiteral("a:D b:D c:I d:I e:I f:I g:D h:D i:D j:D"));    // 19
    w.i16(0);                                                               // 20 (older form)
    w.text(QStringLiteral("植生工"));
    w.i16(0);
    // The trailing space allows plain concatenation. The names repeat within a record, which is
    // harmless only because these records are written without values; a value set for such a name
    // would go into each repetition.
    const QString group = QStringLiteral("o:I f:D k:D ");
    const QString groups4 = group + group + group + group;
    // The versions differ in the first and the fourth record, where 9.02 has an Integer and a
    // Double more before the groups, 10 bytes each; the second and third are the same in both.
    if (v902) {                                                             // 21-24
        w.record(QStringLiteral("a:I b:D c:D d:I e:D f:I g:D ") + groups4 + QStringLiteral("t:I u:D v:I x:D y:F"));
        w.record(QStringLiteral("a:I b:I c:I ") + groups4 + QStringLiteral("y:F"));
        w.record(QStringLiteral("a:I ") + groups4 + QStringLiteral("t:I u:D v:D y:F"));
        w.record(QStringLiteral("a:I b:I c:I d:I e:D f:I g:D ") + groups4 + QStringLiteral("y:F"));
    } else {
        w.record(QStringLiteral("a:I b:D c:D d:I e:D ") + groups4 + QStringLiteral("t:I u:D v:I x:D y:F"));
        w.record(QStringLiteral("a:I b:I c:I ") + groups4 + QStringLiteral("y:F"));
        w.record(QStringLiteral("a:I ") + groups4 + QStringLiteral("t:I u:D v:D y:F"));
        w.record(QStringLiteral("a:I b:I c:I d:I e:D ") + groups4 + QStringLiteral("y:F"));
    }
    w.record(QStringLiteral("a:I ") + group + group);                       // 25: members 1 to 7
    w.byte(0);                                                              // 26: typOLD_COND_CHOICE_V1104
    w.byte(1);
    w.text(QStringLiteral("Tanka.t130"));
    w.text(QStringLiteral("Bugakari.b130"));
    w.byte(1);
    // The names in v.han are matched against the layout chosen here, so the same values can fill
    // different members in the two versions.
    w.record(v902 ? hanInfCurrent() : hanInf603(), v.han);                  // 27
    w.f64(0);                                                               // 28
    // Each key is followed by a zero Integer, giving 0, 0, 18, 0, 5, 0, 6, 0.
    for (int16_t key : {0, 18, 5, 6}) {                                     // 29
        w.i16(key);
        w.i16(0);
    }
    w.repeat(3, &Writer::i16);                                              // 30
    // An empty group is a true Boolean and a 32-bit count of 0, so 6 bytes; the count is wider
    // than the Integers around it.
    for (int g = 0; g < 5; ++g) {                                           // 31: five empty groups
        w.boolean(1);
        w.i32(0);
    }
    w.repeat(3, &Writer::i16);                                              // 32
    // A 6.03 file ends with block 32, and the blocks below are written for 9.02 only.
    if (!v902)
        return w.bytes();
    w.i16(0);                                                               // 33
    w.record(QStringLiteral("StirrupMarume:F SuiheiAki:F MinKaburi:F"),     // 34
             Values().set(QStringLiteral("StirrupMarume"), {50}).set(QStringLiteral("SuiheiAki"), {40})
                 .set(QStringLiteral("MinKaburi"), {40}));
    w.record(QStringLiteral("IndexMin:I IndexMax:I MaxNum:I"), Values().set(QStringLiteral("IndexMin"), {1})
                                                                   .set(QStringLiteral("IndexMax"), {6}));
    w.record(QStringLiteral("IsSelect:B IndexTekkin:I num:I MinLen:I MaxLen:I"));
    // With a count of 0 no entries follow, and the next record starts directly behind these four
    // bytes.
    w.i32(0);                                                               // no site frame types
    w.record(QStringLiteral("fck:F Ec:F Tekkin:S fyk:F Es:F Stirrup:S fwyk:F k1:F k2:F Ecsd:F TypeWa:I k4:F "
                            "Sigmaa:F Gamma:F15"));
    w.repeat(3, &Writer::i16);                                              // 35
    // The Boolean is stored as -1 but the two Integers after it as 1, so boolean and i16 are not
    // interchangeable although both write two bytes.
    w.boolean(1);                                                           // 36 (no allowance direction before 11.004)
    w.i16(1);
    w.i16(1);
    return w.bytes();                                                       // 37 to 41 came later
}

} // namespace tervan::oldbytes
