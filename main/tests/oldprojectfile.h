/*
 * Builds a project file of a chosen older version in memory as one run of bytes, starting with
 * that version's header. The header bytes decide everything after them: which blocks are present,
 * and which layout each takes. Two helpers pick the layouts of blocks 26 and 27, and the main
 * function calls them in its walk through the blocks. Direct writes and serializer calls share one
 * writer, so the order of the statements is the file format. A block in an old layout mostly holds
 * generated sample values, so what a test reads back from it is not what the project held.
 */
#pragma once
// Whole project files of older versions, for the tests: each block in the
// form its version had, the old records from the sample writers of the
// three libraries' old layouts, the other blocks from a project's values.

#include "main/tests/oldlayouts.h"
#include "main/tests/oldlayouts_han.h"

#include "main/project/ancconvert.h"
#include "main/project/datacheckserz.h"
#include "main/project/fileversion.h"
#include "main/project/hanconvert.h"
#include "main/project/projectdata.h"
#include "main/project/sectionserializers.h"
#include "main/project/serzfile.h"

#include "common/io/binaryio.h"
#include "cost/entry/clsfrmset.h"

namespace tervan::testing {

using namespace tervan::oldlayouts;

// Only the Current layout takes its values from current. Each old layout gets a fresh
// distinctRecord counting from 1, so current has no effect on those files.
inline void appendHanInfOf(vbio::BinaryWriter& w, const QByteArray& h, const kovo::typHanInf& current)
{
    using enum kovo::HanLayout;
    // A 1.00 file with cost files the program does not list: the oldest layout.
    switch (prj::HanInfLayoutOfFile(h, qost::clsFrmSet())) {
    case OLD: appendOldHanInf(w, distinctRecord<kovo::typOLDHanInf>()); return;
    case OLD2: appendOldHanInf(w, distinctRecord<kovo::typOLD2HanInf>()); return;
    case OLD303: appendOldHanInf(w, distinctRecord<kovo::typOLD303HanInf>()); return;
    case OLD401: appendOldHanInf(w, distinctRecord<kovo::typOLD401HanInf>()); return;
    case OLD603: appendOldHanInf(w, distinctRecord<kovo::typOLD603HanInf>()); return;
    case OLD702: appendOldHanInf(w, distinctRecord<kovo::typOLD702HanInf>()); return;
    case OLD803: appendOldHanInf(w, distinctRecord<kovo::typOLD803HanInf>()); return;
    case OLD901: appendOldHanInf(w, distinctRecord<kovo::typOLD901HanInf>()); return;
    case Current: vbio::writeRecord(w, current); return;
    }
}

inline void appendCondChoiceOf(vbio::BinaryWriter& w, const QByteArray& h, const qost::typCOND_CHOICE& current)
{
    // The order of the tests matters: the second branch takes whatever is before 12 and not named
    // here, so the later ones see only 12 and up. The named list is not the upTo302 group of
    // oldProjectFile: 3.02 is missing from it and gets the V1104 layout, as 4.00 does.
    if (prj::IsHeaderOf(h, {"1.00", "2.02", "B3.002"}))
        appendOldCondChoice(w, distinctRecord<qost::typOLD_COND_CHOICE>());
    else if (!prj::IsVer12OrLater(h))
        appendOldCondChoice(w, distinctRecord<qost::typOLD_COND_CHOICE_V1104>());
    else if (prj::IsVer12001(h))
        appendOldCondChoice(w, distinctRecord<qost::typOLD_COND_CHOICE_V1202>());
    else if (prj::IsVer13001Or13002(h))
        appendOldCondChoice(w, distinctRecord<qost::typOLD_COND_CHOICE_V1300>());
    else
        vbio::writeRecord(w, current);
}

// The whole file of version (a name of the version table) with the values of
// src where a block keeps its form, unitSI in block 3.
inline QByteArray oldProjectFile(const QString& version, prj::ProjectData& src, int16_t unitSI = 1)
{
    using namespace prj;
    const QByteArray h = headerOf(version);
    const float fileVersion = GetFileVersion(h);
    // The oldest groups are picked by listing header names; the later steps use "or later" tests.
    const bool upTo202 = IsHeaderOf(h, {"1.00", "2.02"});
    const bool upTo302 = upTo202 || IsHeaderOf(h, {"B3.002", "3.02"});
    const bool v10 = IsVer10OrLater(h);
    autodesign::AutoCalcConditions& a = src.Auto;

    vbio::BinaryWriter w;
    w.writeBytes(h);
    // The serializer writes through w as well, so its calls and the direct writes below must stay
    // in block order.
    SerzFile file(w, fileVersion);
    if (!upTo202)
        file("gSaveInfo", src.gSaveInfo);                                  // 2
    w.writeInt16(unitSI);                                                  // 3
    appendSampleAncInf(w, AncLayoutForHeader(h));                          // 4
    // From version 10 a second anchor record follows in the same layout. Both are samples; the
    // anchor values of src are not used.
    if (v10)
        appendSampleAncInf(w, AncLayoutForHeader(h));                      // 5

    section::SectionData& s = src.Section;                                 // 6-17
    s.DrawRange.write(w);
    s.Lines.write(w, v10 ? section::SectionLines::FileForm{} : section::SectionLines::FileForm::older());
    // The Tanenko data stands between the lines and the ranges, and only from version 13; writing
    // it for an older header would shift all that follows.
    if (IsVer13OrLater(h))
        section::writeTanenko(w, s.TanenkoData);
    s.Ranges.write(w, IsVer9OrLater(h));

    autodesign::spacingRanges(a, file);                                    // 18
    autodesign::placementValues(a, file);                                  // 19
    if (IsVer13OrLater(h)) {                                               // 20
        file("AutoNorimenHogo", a.AutoNorimenHogo);
    } else {
        // Before version 13 these three members are written one by one, as a 16-bit number, a text
        // and a 16-bit number.
        w.writeInt16(a.AutoNorimenHogo.intHogo);
        w.writeStr(a.AutoNorimenHogo.strHogoName);
        w.writeInt16(a.AutoNorimenHogo.intHogoTanka);
    }
    if (upTo302) {                                                         // 21-24
        // 120 + 76 + 92 + 86 = 374 filler bytes, with nothing from src.
        appendOld302AutoRecords(w);
    } else if (!IsVer8OrLater(h) || IsHeaderOf(h, {"8.001"})) {
        // 8.001 has to be named because it already counts as version 8, as for block 34, but still
        // has the old records. Only the frame and slab records are samples; the two between them
        // come from src.
        appendOldAutoRecords(w, distinctRecord<typOLD_AUTO_NORIWAKU>(), a.AutoHeiban, a.AutoJyuji,
                             distinctRecord<typOLD_AUTO_RENZOKU>());
    } else {
        file("AutoNoriwaku", a.AutoNoriwaku);
        file("AutoHeiban", a.AutoHeiban);
        file("AutoJyuji", a.AutoJyuji);
        file("AutoRenzoku", a.AutoRenzoku);
    }
    // Tested from the newest down: 13 and later store 12 members, 11 and 12 store 11, older files
    // 7.
    appendAutoPrecastCond(w, a.AutoNiji, IsVer13OrLater(h) ? 12 : IsVer11OrLater(h) ? 11 : 7); // 25
    appendCondChoiceOf(w, h, src.gCondChoice);                             // 26
    appendHanInfOf(w, h, src.gHanInf);                                     // 27
    if (!upTo202)
        file("AutoTheta", a.AutoTheta);                                    // 28
    if (!upTo302)
        for (std::size_t k = 0; k < src.gSortKeys.size(); ++k) {           // 29
            // Keys and orders alternate (key 0, order 0, key 1, order 1), so gSortOrders needs at
            // least as many entries as gSortKeys.
            file("gSortKeys", src.gSortKeys[k]);
            file("gSortOrders", src.gSortOrders[k]);
        }
    file("AutoShiatuONOFF", a.AutoShiatuONOFF);                            // 30
    file("gSelectType", src.gSelectType);
    file("gSelectAncNumType", src.gSelectAncNumType);
    CDataCheckSerz().Serialize(vb::need(src.gDataCheck), file, 0);         // 31
    autodesign::ancTaiGeo(a, file);                                        // 32
    if (IsVer902OrLater(h))
        file("AutoSSLDoshitu", a.AutoSSLDoshitu);                          // 33
    if (IsVer8OrLater(h)) {
        SerzDataDanmenCommon().Serialize(vb::need(src.gDanmenCommon), file, 0); // 34
        SerzDataTekkinRange().Serialize(vb::need(src.gTekkinRange), file, 0);
        SerzDataStirrupRange().Serialize(vb::need(src.gStirrupRange), file, 0);
        SerzDataGenbaFrameList().Serialize(vb::need(src.gGenbaFrameList), file, 0);
        SerzDataSeinouKeisuu().Serialize(vb::need(src.gSeinouKeisuu), file, 0);
        autodesign::drillAndBars(a, file);                                 // 35
    }
    if (IsVer902OrLater(h)) {                                              // 36
        // This flag comes from src even when block 27 above was given a sample record.
        file("IsAPLSheetDevo", src.gHanInf.IsAPLSheetDevo);
        file("AutoRSIInjectionType", a.AutoRSIInjectionType);
        file("AutoRSIRepeatPourNum", a.AutoRSIRepeatPourNum);
    }
    if (IsVer11OrLater(h)) {
        file("AutoYotyouDir", a.AutoYotyouDir);
        file("gSuuryouJyouken", src.gSuuryouJyouken);                      // 37
        // Counting starts at 1: entry 0 is not stored.
        for (std::size_t c = 1; c < src.gQtySoilClass.size(); ++c)         // 38
            file("gQtySoilClass", src.gQtySoilClass[c]);
        autodesign::angleLimit(a, file);                                   // 39
    }
    if (IsVer12OrLater(h)) {
        file("gHan2Inf", src.gHan2Inf);                                    // 40
        // Unlike the serializer calls above, which pass 0, this one is given the file version.
        SerzDataUragome().Serialize(vb::need(src.gUragome), file, fileVersion); // 41
    } else if (IsHeaderOf(h, {"11.021"})) {
        // 11.021 holds just these two members of the record that 12 and later store whole; other
        // versions before 12 hold none of it.
        file("KH_S_lr", src.gHan2Inf.KH_S_lr);
        file("KH_S_LB", src.gHan2Inf.KH_S_LB);
    }
    return w.take();
}

} // namespace tervan::testing
