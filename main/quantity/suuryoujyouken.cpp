/*
 * Copies, resets, totals, compares and stores the quantity conditions. The scalar fields are plain
 * values, while the anchor types sit behind a shared pointer, so most of the care here goes into
 * which list object an instance ends up with. Assignment builds a fresh list, Copy() goes through
 * assignment and then puts the old list back, and read() refills the old list object. The weighted
 * totals share one helper that tells "nothing set" from zero.
 */
#include "main/quantity/suuryoujyouken.h"

#include "common/vb/vberror.h"

#include <cmath>

namespace tervan {

namespace quantity {

namespace {

// Runs after each addition, so a total that grows to infinity or NaN raises the VB overflow error
// at the type that caused it instead of reaching a sheet.
double checkedSum(double s)
{
    if (!std::isfinite(s))
        vb::raise(vb::ErrNo::Overflow);
    return s;
}

// Sum of per-anchor value × count over the types whose value is set; unset
// when no type has one.
template <class ValueOf>
double totalOver(const CDataAncTyouList& list, ValueOf valueOf)
{
    // The unset marker doubles as "nothing added yet". With values 0.5, unset and 0.3 and counts
    // 4, 7 and 10, the total is 2 + 3 = 5; the middle type is skipped and its count plays no part.
    double total = vb::UnsetDouble;
    for (int16_t i = 1; i <= list.count(); ++i) {
        const CDataAncTyouItem& t = *list.item(i);
        const double v = valueOf(t);
        if (v == vb::UnsetDouble)
            continue;
        // The first set value swaps the marker for a real zero; otherwise -1E+308 would stay in
        // the sum.
        if (total == vb::UnsetDouble)
            total = 0;
        total = checkedSum(v * t.AncHonsuu + total);
    }
    return total;
}

} // namespace

// The member starts without a list and the assignment always creates one, so the copy owns a list
// even when the source, having been moved from, has none.
CDataSuuryouJyouken::CDataSuuryouJyouken(const CDataSuuryouJyouken& other)
{
    *this = other;
}

// The fields are listed by hand. A new one must be added here and in InitData, operator== and
// members(); one forgotten here is also lost in Copy(), which relies on this assignment.
CDataSuuryouJyouken& CDataSuuryouJyouken::operator=(const CDataSuuryouJyouken& other)
{
    if (this == &other)
        return *this;
    // Built completely before the first field is written, so an exception while copying the types
    // leaves this object as it was.
    auto list = std::make_shared<CDataAncTyouList>();
    if (other.AnctyouList)
        list->Copy(*other.AnctyouList);
    KouzaiIndex = other.KouzaiIndex;
    KouhouIndex = other.KouhouIndex;
    KikakuIndex = other.KikakuIndex;
    YobinaIndex = other.YobinaIndex;
    Td = other.Td;
    yotyou = other.yotyou;
    La = other.La;
    Fai = other.Fai;
    PlateHaba = other.PlateHaba;
    PlateAtusa = other.PlateAtusa;
    Sakukoutype = other.Sakukoutype;
    IsBousyoku = other.IsBousyoku;
    BousyokuType = other.BousyokuType;
    KumitateType = other.KumitateType;
    TeityakuMethodType = other.TeityakuMethodType;
    LossRitu = other.LossRitu;
    Isetu = other.Isetu;
    Ashiba = other.Ashiba;
    // Only the pointer is replaced. Whoever shares the former list object keeps it with its old
    // types.
    AnctyouList = std::move(list);
    SEEEKousoku = other.SEEEKousoku;
    SSLExtention = other.SSLExtention;
    HanryokuType = other.HanryokuType;
    RSITyuunyuuType = other.RSITyuunyuuType;
    SSLHeisoutyou = other.SSLHeisoutyou;
    PrintSoukatu = other.PrintSoukatu;
    IsIsetu = other.IsIsetu;
    IsAshiba = other.IsAshiba;
    SyousaiInfo = other.SyousaiInfo;
    InputType = other.InputType;
    InputAddString = other.InputAddString;
    IchiranHeaderType = other.IchiranHeaderType;
    KusabiKousokugutyou = other.KusabiKousokugutyou;
    kouzai = other.kouzai;
    kouhou = other.kouhou;
    kikaku = other.kikaku;
    Yobina = other.Yobina;
    return *this;
}

void CDataSuuryouJyouken::InitData()
{
    KouzaiIndex = -1;
    KouhouIndex = -1;
    KikakuIndex = -1;
    YobinaIndex = -1;
    Td = vb::UnsetSingle;
    yotyou = vb::UnsetDouble;
    La = vb::UnsetDouble;
    Fai = vb::UnsetDouble;
    PlateHaba = vb::UnsetDouble;
    PlateAtusa = vb::UnsetDouble;
    Sakukoutype = -1;
    IsBousyoku = true;
    BousyokuType = -1;
    KumitateType = -1;
    TeityakuMethodType = -1;
    LossRitu = 2.2f;
    Isetu = vb::UnsetSingle;
    Ashiba = vb::UnsetSingle;
    AnctyouList = std::make_shared<CDataAncTyouList>();
    SEEEKousoku = 0;
    SSLExtention = vb::UnsetInteger;
    HanryokuType = -1;
    RSITyuunyuuType = 1;
    SSLHeisoutyou = vb::UnsetDouble;
    PrintSoukatu = true;
    IsIsetu = true;
    IsAshiba = true;
    SyousaiInfo = false;
    InputType = 1;
    InputAddString = QStringLiteral(" タイプ");
    // Follows InputType, so it has to come after that field has been set.
    IchiranHeaderType = InputType;
    KusabiKousokugutyou = vb::UnsetDouble;
    kouzai.clear();
    kouhou.clear();
    kikaku.clear();
    Yobina.clear();
}

void CDataSuuryouJyouken::Copy(const CDataSuuryouJyouken& src)
{
    // Every field but the list by assignment of a deep copy, then the source's
    // types appended behind those this object already holds.
    std::shared_ptr<CDataAncTyouList> own = AnctyouList;
    // Held separately because the assignment below replaces this object's list pointer.
    const std::shared_ptr<CDataAncTyouList> theirs = src.AnctyouList;
    *this = src;
    // Drops the copy that the assignment has just made and returns to the former list, so the
    // types already held survive. With two own types and three in the source, the result is five,
    // own types first.
    AnctyouList = own ? own : std::make_shared<CDataAncTyouList>();
    if (theirs)
        AnctyouList->Copy(*theirs);
}

double CDataSuuryouJyouken::TotalGrout() const
{
    return totalOver(*AnctyouList, [](const CDataAncTyouItem& t) { return t.Grout; });
}

double CDataSuuryouJyouken::TotalSakukouTyou() const
{
    return totalOver(*AnctyouList, [](const CDataAncTyouItem& t) { return t.SakukouTyou(); });
}

// Classes count from 1 but the array from 0, so class 1 reads element 0 and class 5 element 4. The
// range is checked before the walk, so a wrong k raises the error even when there are no types.
double CDataSuuryouJyouken::TotalSakukouTyouDoshitu(int16_t k) const
{
    if (k < 1 || k > SoilClassCount)
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return totalOver(*AnctyouList, [k](const CDataAncTyouItem& t) {
        return t.SakukouList()[static_cast<std::size_t>(k - 1)];
    });
}

// Unlike the other totals this one starts at 0 and has no unset result, so callers can test for 0,
// as MoveShare does with the total it is given.
double CDataSuuryouJyouken::TotalAncHonsuu() const
{
    double total = 0;
    for (int16_t i = 1; i <= AnctyouList->count(); ++i)
        total += AnctyouList->item(i)->AncHonsuu;
    return total;
}

// The field order and layout come from members(), which dereferences the list, so the object must
// hold one.
void CDataSuuryouJyouken::write(vbio::BinaryWriter& w) const
{
    vbio::writeRecord(w, *this);
}

void CDataSuuryouJyouken::read(vbio::BinaryReader& r, float fileVersion)
{
    // Into a new object: a record cut short leaves this one as it was, and
    // the members the file's version lacks take their initial values. The
    // name texts are not stored and stay what they were.
    CDataSuuryouJyouken scratch;
    scratch.kouzai = kouzai;
    scratch.kouhou = kouhou;
    scratch.kikaku = kikaku;
    scratch.Yobina = Yobina;
    // The list object stays the same one; it takes the types read.
    const std::shared_ptr<CDataAncTyouList> own = AnctyouList;
    vbio::readWhole(r, *this, std::move(scratch), vbio::MemberList{}, fileVersion);
    // Reached only when the whole record was read. By then the scratch object's list has taken the
    // place of the old one; its contents are moved back into the old object so that other holders
    // of that pointer see the new types. Without an earlier list, the one just read stays.
    if (own) {
        *own = std::move(*AnctyouList);
        AnctyouList = own;
    }
}

bool CDataSuuryouJyouken::operator==(const CDataSuuryouJyouken& o) const
{
    // Two lists are compared by content, not by address. If either is missing, the pointers are
    // compared, which makes the objects equal only when both are missing.
    const bool listsEqual = (AnctyouList && o.AnctyouList) ? *AnctyouList == *o.AnctyouList
                                                           : AnctyouList == o.AnctyouList;
    return listsEqual && KouzaiIndex == o.KouzaiIndex && KouhouIndex == o.KouhouIndex
        && KikakuIndex == o.KikakuIndex && YobinaIndex == o.YobinaIndex && Td == o.Td
        && yotyou == o.yotyou && La == o.La && Fai == o.Fai && PlateHaba == o.PlateHaba
        && PlateAtusa == o.PlateAtusa && Sakukoutype == o.Sakukoutype
        && IsBousyoku == o.IsBousyoku && BousyokuType == o.BousyokuType
        && KumitateType == o.KumitateType && TeityakuMethodType == o.TeityakuMethodType
        && LossRitu == o.LossRitu && Isetu == o.Isetu && Ashiba == o.Ashiba
        && SEEEKousoku == o.SEEEKousoku && SSLExtention == o.SSLExtention
        && HanryokuType == o.HanryokuType && RSITyuunyuuType == o.RSITyuunyuuType
        && SSLHeisoutyou == o.SSLHeisoutyou && PrintSoukatu == o.PrintSoukatu
        && IsIsetu == o.IsIsetu && IsAshiba == o.IsAshiba && SyousaiInfo == o.SyousaiInfo
        && InputType == o.InputType && InputAddString == o.InputAddString
        && IchiranHeaderType == o.IchiranHeaderType
        && KusabiKousokugutyou == o.KusabiKousokugutyou && kouzai == o.kouzai
        && kouhou == o.kouhou && kikaku == o.kikaku && Yobina == o.Yobina;
}

} // namespace quantity

} // namespace tervan
