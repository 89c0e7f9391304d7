#pragma once
// The cost choices and the automatic-design conditions of project files
// written by older versions (blocks 21 to 26): their old layouts, the
// converters to the current records, the corrections made right after them,
// and one reader per block family for the loader.
//
// Cost choices (block 26). Files up to B3.002 hold typOLD_COND_CHOICE, 3.02
// to 11.021 typOLD_COND_CHOICE_V1104, 12.001 typOLD_COND_CHOICE_V1202,
// 13.001 and 13.002 typOLD_COND_CHOICE_V1300, later files the current
// record. Each converter starts from the cost library's defaults, takes every
// member the old layout has, and switches relocation and scaffolding off.
//
// Automatic-design conditions (blocks 21 to 25). Files of 4.00 to 8.001 hold
// the frame and slab rules without their members 6 and 7 (typOLD_AUTO_NORIWAKU,
// typOLD_AUTO_RENZOKU); files up to 3.02 hold four records of a still older
// form that are stepped over. The rules of precast products (block 25) came
// in three lengths: members 1 to 7 up to 10.000, 1 to 11 in 11.004 to 12.001,
// all twelve from 13.001 on.

#include "main/autodesign/autocalcconditions.h"
#include "main/project/condchoiceio.h"

#include "common/io/binaryio.h"
#include "common/io/recordwalk.h"
#include "cost/records/condrecords.h"
#include "reaction/record/haninf.h"

#include <QByteArray>

#include <array>
#include <cstdint>

// The project-file forms of the older cost-choice layouts: the members in
// declared order without padding, texts as a 16-bit byte count and CP932
// bytes. Declared in the records' own namespace, where the record walk finds
// them.
namespace qost {

template <class S, class V> void members(vbio::RecordTag<typOLD_COND_CHOICE>, S& c, V&& v)
{
    v("bytMethodANC", c.bytMethodANC);
    v("bytDigTypeANC", c.bytDigTypeANC);
    v("strFileNameT", c.strFileNameT);
    v("strFileNameB", c.strFileNameB);
}

template <class S, class V> void members(vbio::RecordTag<typOLD_COND_CHOICE_V1104>, S& c, V&& v)
{
    v("bytMethodANC", c.bytMethodANC);
    v("bytDigTypeANC", c.bytDigTypeANC);
    v("strFileNameT", c.strFileNameT);
    v("strFileNameB", c.strFileNameB);
    v("bytAssembleType", c.bytAssembleType);
}

template <class S, class V> void members(vbio::RecordTag<typOLD_COND_CHOICE_V1202>, S& c, V&& v)
{
    firstChoiceMembers(c, v);
}

template <class S, class V> void members(vbio::RecordTag<typOLD_COND_CHOICE_V1300>, S& c, V&& v)
{
    firstChoiceMembers(c, v);
    constructionDayMembers(c, v);
}

} // namespace qost

namespace tervan {

namespace prj {

// --- old layouts of the automatic-design conditions ---------------------

// Slope-frame rules of files 4.00 to 8.001 (124 bytes): typAUTO_NORIWAKU
// without intReserve2 and dblReserve2.
struct typOLD_AUTO_NORIWAKU {
    int16_t intReserve1 = 0;
    double dblReserve1 = 0;
    double dblSpanNum = 0;
    int16_t intHaridashiCut = 0;
    double dblMinHaridashi = 0;
    int16_t intUeType = 0;
    double dblUeFix = 0;
    double dblUeRatio = 0;
    int16_t intSitaType = 0;
    double dblSitaFix = 0;
    double dblSitaRatio = 0;
    int16_t intHidariType = 0;
    double dblHidariFix = 0;
    double dblHidariRatio = 0;
    int16_t intMigiType = 0;
    double dblMigiFix = 0;
    double dblMigiRatio = 0;
    int16_t intKobari = 0;
    double dblKobariKankaku = 0;
    int16_t intKobariDanmen = 0;
    double dblKobariSize = 0;
    float sngAncNukikei = 0;

    bool operator==(const typOLD_AUTO_NORIWAKU&) const = default;
};

// Continuous-slab rules of files 4.00 to 8.001 (92 bytes): typAUTO_RENZOKU
// without intReserve1 and dblReserve1.
struct typOLD_AUTO_RENZOKU {
    int16_t intKasouHari = 0;
    int16_t intKasouHariLimit = 0;
    int16_t intSpanNum = 0;
    int16_t intHaridashiCut = 0;
    double dblMinHaridashi = 0;
    int16_t intUeType = 0;
    double dblUeFix = 0;
    double dblUeRatio = 0;
    int16_t intSitaType = 0;
    double dblSitaFix = 0;
    double dblSitaRatio = 0;
    int16_t intHidariType = 0;
    double dblHidariFix = 0;
    double dblHidariRatio = 0;
    int16_t intMigiType = 0;
    double dblMigiFix = 0;
    double dblMigiRatio = 0;
    float sngAncNukikei = 0;

    bool operator==(const typOLD_AUTO_RENZOKU&) const = default;
};

// The four condition records of files up to 3.02, in file order: frames,
// flat blocks, cross blocks, slabs. Nothing of them is used, so they are
// kept as the bytes they take on disk.
template <int Bytes> struct typOLD302_AUTO_RULES {
    std::array<uint8_t, Bytes> bytes{};

    bool operator==(const typOLD302_AUTO_RULES&) const = default;
};
using typOLD302_AUTO_NORIWAKU = typOLD302_AUTO_RULES<120>;
using typOLD302_AUTO_HEIBAN = typOLD302_AUTO_RULES<76>;
using typOLD302_AUTO_JYUJI = typOLD302_AUTO_RULES<92>;
using typOLD302_AUTO_RENZOKU = typOLD302_AUTO_RULES<86>;

template <class S, class V> void members(vbio::RecordTag<typOLD_AUTO_NORIWAKU>, S& s, V&& v)
{
    v("intReserve1", s.intReserve1);
    v("dblReserve1", s.dblReserve1);
    v("dblSpanNum", s.dblSpanNum);
    v("intHaridashiCut", s.intHaridashiCut);
    v("dblMinHaridashi", s.dblMinHaridashi);
    autodesign::overhangMembers(s, v);
    v("intKobari", s.intKobari);
    v("dblKobariKankaku", s.dblKobariKankaku);
    v("intKobariDanmen", s.intKobariDanmen);
    v("dblKobariSize", s.dblKobariSize);
    v("sngAncNukikei", s.sngAncNukikei);
}

template <class S, class V> void members(vbio::RecordTag<typOLD_AUTO_RENZOKU>, S& s, V&& v)
{
    v("intKasouHari", s.intKasouHari);
    v("intKasouHariLimit", s.intKasouHariLimit);
    v("intSpanNum", s.intSpanNum);
    v("intHaridashiCut", s.intHaridashiCut);
    v("dblMinHaridashi", s.dblMinHaridashi);
    autodesign::overhangMembers(s, v);
    v("sngAncNukikei", s.sngAncNukikei);
}

template <int Bytes, class S, class V> void members(vbio::RecordTag<typOLD302_AUTO_RULES<Bytes>>, S& s, V&& v)
{
    v("bytes", s.bytes);
}

// --- cost choices ----------------------------------------------------------

qost::typCOND_CHOICE ConvertOLD_COND_CHOICE(const qost::typOLD_COND_CHOICE& old);
qost::typCOND_CHOICE ConvertOLD_COND_CHOICE_V1104(const qost::typOLD_COND_CHOICE_V1104& old);
// Also: no construction days, the calendar-day rate from 20 working and 30
// calendar days a month, no rate given.
qost::typCOND_CHOICE ConvertOLD_COND_CHOICE_V1202(const qost::typOLD_COND_CHOICE_V1202& old);
qost::typCOND_CHOICE ConvertOLD_COND_CHOICE_V1300(const qost::typOLD_COND_CHOICE_V1300& old);

// Block 26 of a file with this header: reads the layout of its version,
// converts it and replaces choice with the result; after the two oldest
// layouts construction days are switched off. The loader then hands the
// choices to the cost library (SetCondChoice) itself, for every version, and
// before block 27 (whose reader asks the library about a 1.00 file's cost
// files). The unit-price extension of 13.001 to 13.010 files is the loader's
// correction after block 41. A short input raises vb::VbError 62 and leaves
// choice and the read position as they were.
void ReadCondChoiceByVersion(vbio::BinaryReader& r, const QByteArray& header, qost::typCOND_CHOICE& choice);

// --- automatic-design conditions -------------------------------------------

// The old frame and slab rules into the current records: members 1 to 5
// and 8 on taken from the old records in order; member 6 (intReserve2,
// intReserve1 of slabs) becomes 0 when overhangs are cut, else members 6 and
// 7 keep what they hold (a new project's 1 and 0.5). Nothing else of conds
// changes.
void ConvertAutoCalOld(const typOLD_AUTO_NORIWAKU& oldFrame, const typOLD_AUTO_RENZOKU& oldSlab,
                       autodesign::AutoCalcConditions& conds);

// The corrections of flat and cross blocks of files 4.00 to 8.001: a length
// factor above 1 and a spacing factor of 1 or more become 0.5.
void CorrectOldBlockFactors(autodesign::AutoCalcConditions& conds);

// Blocks 21 to 24 of a file with this header into the conditions of the
// loader's scratch project (which holds a new project's values): the
// current records from 8.002 on; for 4.00 to 8.001 the old frame record, the
// flat and cross blocks and the old slab record, converted and corrected;
// for files up to 3.02 four older records stepped over, every condition
// left as it was (the box-out diameter is set after block 27, see
// SetOldBoxOutDiameters). A short input raises vb::VbError 62 with conds and
// the read position as they were.
void ReadAutoRecordsByVersion(vbio::BinaryReader& r, const QByteArray& header, autodesign::AutoCalcConditions& conds);

// Block 25: the precast rules as long as the file's version has them; the
// members a shorter form lacks keep what rules held. A short input raises
// vb::VbError 62 with rules and the read position as they were.
void ReadAutoPrecastCondByVersion(vbio::BinaryReader& r, const QByteArray& header, autodesign::typAUTO_NIJI& rules);

// After block 27 of files up to 3.02: the anchor box-out diameter of the
// frame, flat-block, cross-block and slab rules becomes that of the bearing
// check of the reaction-structure record just read, Shiatsu(3). Other
// versions are left as they are.
void SetOldBoxOutDiameters(const QByteArray& header, const kovo::typHanInf& han,
                           autodesign::AutoCalcConditions& conds);

} // namespace prj

} // namespace tervan
