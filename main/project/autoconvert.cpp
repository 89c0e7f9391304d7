/*
 * Reads the cost choice record and the automatic-design rule records in the layout the file header
 * selects and brings older layouts to the current types. The reading functions pick the layout;
 * the converting ones carry the values over and set some members the old layout lacks. The four
 * main rule records are read in a fixed order into a working copy. For the oldest files they are
 * read and dropped, and SetOldBoxOutDiameters takes the diameter from the reaction-structure
 * record instead, which must therefore be loaded before that call.
 */
#include "main/project/autoconvert.h"

#include "main/project/condchoiceio.h"
#include "main/project/fileversion.h"
#include "main/project/hanconvert.h"

#include "common/vb/vbnum.h"
#include "cost/records/condchoice.h"

namespace tervan {

namespace prj {

namespace {

// What every converted choice record has: relocation and scaffolding were
// not priced by the versions that wrote the old layouts.
qost::typCOND_CHOICE withoutRelocationAndScaffolding(qost::typCOND_CHOICE c)
{
    c.IsIsetu = false;
    c.IsAshiba = false;
    return c;
}

template <class Rec> Rec readRecordOf(vbio::BinaryReader& r)
{
    Rec rec;
    vbio::readRecord(r, rec);
    return rec;
}

// A length factor above 1 and a spacing factor of 1 or more were allowed by
// versions before 8.002 and are out of range now.
template <class Block> void correctBlockFactors(Block& b)
{
    // The limits differ at exactly 1: a length factor of 1 stays, while a spacing factor of 1
    // becomes 0.5.
    if (b.dblTateRatio > 1)
        b.dblTateRatio = 0.5;
    if (b.dblYokoRatio > 1)
        b.dblYokoRatio = 0.5;
    if (b.dblTateAkiRatio >= 1)
        b.dblTateAkiRatio = 0.5;
    if (b.dblYokoAkiRatio >= 1)
        b.dblYokoAkiRatio = 0.5;
}

// The members 8 and later of the frame and slab rules: the four overhangs,
// which both old records hold under the same names.
template <class Cur, class Old> void takeOverhangs(Cur& c, const Old& o)
{
    c.intUeType = o.intUeType;
    c.dblUeFix = o.dblUeFix;
    c.dblUeRatio = o.dblUeRatio;
    c.intSitaType = o.intSitaType;
    c.dblSitaFix = o.dblSitaFix;
    c.dblSitaRatio = o.dblSitaRatio;
    c.intHidariType = o.intHidariType;
    c.dblHidariFix = o.dblHidariFix;
    c.dblHidariRatio = o.dblHidariRatio;
    c.intMigiType = o.intMigiType;
    c.dblMigiFix = o.dblMigiFix;
    c.dblMigiRatio = o.dblMigiRatio;
}

// Visits only the first n members of a record, for the shorter forms of a
// record whose later members came with later versions.
struct FirstMembers {
    int n;
    template <class Rec, class V> void operator()(Rec& rec, V& v) const
    {
        int i = 0;
        // The walk still passes over every member, but v is called only while the counter is below
        // n: with n = 7 the members at positions 0 to 6 are handed on.
        vbio::walkMembers(rec, [&](const char* name, auto& m) {
            if (i++ < n)
                v(name, m);
        });
    }
};

// ReadAutoRecordsByVersion drops the rule records of these versions and SetOldBoxOutDiameters
// supplies their diameters, so both must test the same group.
bool upTo302(const QByteArray& header)
{
    return IsHeaderOf(header, {"1.00", "2.02", "B3.002", "3.02"});
}

} // namespace

qost::typCOND_CHOICE ConvertOLD_COND_CHOICE(const qost::typOLD_COND_CHOICE& old)
{
    return withoutRelocationAndScaffolding(qost::ConvertCondChoice(old));
}

qost::typCOND_CHOICE ConvertOLD_COND_CHOICE_V1104(const qost::typOLD_COND_CHOICE_V1104& old)
{
    return withoutRelocationAndScaffolding(qost::ConvertCondChoice(old));
}

qost::typCOND_CHOICE ConvertOLD_COND_CHOICE_V1202(const qost::typOLD_COND_CHOICE_V1202& old)
{
    qost::typCOND_CHOICE c = withoutRelocationAndScaffolding(qost::ConvertCondChoice(old));
    // Construction days came after this layout: its files get the rate of a
    // month of 20 working and 30 calendar days, whatever the defaults say.
    c.IsDayConstruct = false;
    c.ExchangeRateType = 0;
    c.WorkDay = 20;
    c.CalendarDay = 30;
    c.ExchangeRate = vb::UnsetSingle;
    return c;
}

// Unlike the conversion from V1202, this one leaves the construction-day members as
// ConvertCondChoice delivers them.
qost::typCOND_CHOICE ConvertOLD_COND_CHOICE_V1300(const qost::typOLD_COND_CHOICE_V1300& old)
{
    return withoutRelocationAndScaffolding(qost::ConvertCondChoice(old));
}

void ReadCondChoiceByVersion(vbio::BinaryReader& r, const QByteArray& header, qost::typCOND_CHOICE& choice)
{
    // 13.001 and 13.002 also count as 13 or later but have a layout of their own, so they are
    // excluded here and handled next.
    if (IsVer13OrLater(header) && !IsVer13001Or13002(header)) {
        GetCondChoice(r, choice);
        return;
    }
    if (IsVer13001Or13002(header)) {
        choice = ConvertOLD_COND_CHOICE_V1300(readRecordOf<qost::typOLD_COND_CHOICE_V1300>(r));
        return;
    }
    if (IsVer12001(header)) {
        choice = ConvertOLD_COND_CHOICE_V1202(readRecordOf<qost::typOLD_COND_CHOICE_V1202>(r));
        return;
    }
    // 3.02 is not in this list, although upTo302 includes it: its choice record is read in the
    // V1104 layout.
    qost::typCOND_CHOICE c = IsHeaderOf(header, {"1.00", "2.02", "B3.002"})
                                 ? ConvertOLD_COND_CHOICE(readRecordOf<qost::typOLD_COND_CHOICE>(r))
                                 : ConvertOLD_COND_CHOICE_V1104(readRecordOf<qost::typOLD_COND_CHOICE_V1104>(r));
    // Only the flag is cleared on this path; the rate and day counts stay as the conversion left
    // them. The choice is assigned last, so a failed read does not touch it.
    c.IsDayConstruct = false;
    choice = std::move(c);
}

void ConvertAutoCalOld(const typOLD_AUTO_NORIWAKU& oldFrame, const typOLD_AUTO_RENZOKU& oldSlab,
                       autodesign::AutoCalcConditions& conds)
{
    autodesign::typAUTO_NORIWAKU& f = conds.AutoNoriwaku;
    f.intReserve1 = oldFrame.intReserve1;
    f.dblReserve1 = oldFrame.dblReserve1;
    f.dblSpanNum = oldFrame.dblSpanNum;
    f.intHaridashiCut = oldFrame.intHaridashiCut;
    f.dblMinHaridashi = oldFrame.dblMinHaridashi;
    // With any other value of intHaridashiCut, intReserve2 keeps what conds held before the call.
    // The slab rule below treats its intReserve1 the same way.
    if (f.intHaridashiCut == 1)
        f.intReserve2 = 0;
    takeOverhangs(f, oldFrame);
    f.intKobari = oldFrame.intKobari;
    f.dblKobariKankaku = oldFrame.dblKobariKankaku;
    f.intKobariDanmen = oldFrame.intKobariDanmen;
    f.dblKobariSize = oldFrame.dblKobariSize;
    f.sngAncNukikei = oldFrame.sngAncNukikei;

    autodesign::typAUTO_RENZOKU& s = conds.AutoRenzoku;
    s.intKasouHari = oldSlab.intKasouHari;
    s.intKasouHariLimit = oldSlab.intKasouHariLimit;
    s.intSpanNum = oldSlab.intSpanNum;
    s.intHaridashiCut = oldSlab.intHaridashiCut;
    s.dblMinHaridashi = oldSlab.dblMinHaridashi;
    if (s.intHaridashiCut == 1)
        s.intReserve1 = 0;
    takeOverhangs(s, oldSlab);
    s.sngAncNukikei = oldSlab.sngAncNukikei;
}

void CorrectOldBlockFactors(autodesign::AutoCalcConditions& conds)
{
    correctBlockFactors(conds.AutoHeiban);
    correctBlockFactors(conds.AutoJyuji);
}

void ReadAutoRecordsByVersion(vbio::BinaryReader& r, const QByteArray& header, autodesign::AutoCalcConditions& conds)
{
    const qsizetype start = r.position();
    try {
        if (upTo302(header)) {
            // These reads only move the reader past the four records, so that whatever follows is
            // read from the right place; conds stays as it is.
            readRecordOf<typOLD302_AUTO_NORIWAKU>(r);
            readRecordOf<typOLD302_AUTO_HEIBAN>(r);
            readRecordOf<typOLD302_AUTO_JYUJI>(r);
            readRecordOf<typOLD302_AUTO_RENZOKU>(r);
            return;
        }
        // The copy starts from conds and not from an empty record, because ConvertAutoCalOld
        // leaves some members alone and those must keep their present values.
        autodesign::AutoCalcConditions read = conds;
        // 8.001 passes the version 8 test but still has the old frame and slab layouts, and its
        // block factors need the correction too.
        if (IsVer8OrLater(header) && !IsHeaderOf(header, {"8.001"})) {
            vbio::readRecord(r, read.AutoNoriwaku);
            vbio::readRecord(r, read.AutoHeiban);
            vbio::readRecord(r, read.AutoJyuji);
            vbio::readRecord(r, read.AutoRenzoku);
        } else {
            // The two block records lie between frame and slab in the file, so the old frame is
            // held until the slab has been read and both can be converted together.
            const auto oldFrame = readRecordOf<typOLD_AUTO_NORIWAKU>(r);
            vbio::readRecord(r, read.AutoHeiban);
            vbio::readRecord(r, read.AutoJyuji);
            const auto oldSlab = readRecordOf<typOLD_AUTO_RENZOKU>(r);
            ConvertAutoCalOld(oldFrame, oldSlab, read);
            CorrectOldBlockFactors(read);
        }
        conds = std::move(read);
    } catch (...) {
        // A failure in any of the records puts the reader back to where the first one began. conds
        // is unchanged then, since only the finished copy is moved into it.
        r.seek(start);
        throw;
    }
}

void ReadAutoPrecastCondByVersion(vbio::BinaryReader& r, const QByteArray& header, autodesign::typAUTO_NIJI& rules)
{
    // From 13 on the whole record is read. Files of 11 and 12 have the first 11 members visited,
    // older ones the first 7.
    if (IsVer13OrLater(header))
        vbio::readRecord(r, rules);
    else
        vbio::readWhole(r, rules, rules, FirstMembers{IsVer11OrLater(header) ? 11 : 7});
}

void SetOldBoxOutDiameters(const QByteArray& header, const kovo::typHanInf& han,
                           autodesign::AutoCalcConditions& conds)
{
    // Later versions leave here with the diameters their own rule records delivered.
    if (!upTo302(header))
        return;
    const float diameter = han.Shiatsu[3];
    conds.AutoNoriwaku.sngAncNukikei = diameter;
    conds.AutoHeiban.sngAncNukikei = diameter;
    conds.AutoJyuji.sngAncNukikei = diameter;
    conds.AutoRenzoku.sngAncNukikei = diameter;
}

} // namespace prj

} // namespace tervan
