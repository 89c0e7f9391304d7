/*
 * Holds the anchor types of a quantity take-off, derives their lengths and moves them to and from
 * the binary file. An item computes drilling, anchor and tendon length anew on each call from its
 * entered values. The list shares its items through pointers and writes a count ahead of them. On
 * reading, both levels check the stored count against the bytes left before using it.
 */
#include "main/quantity/anctyou.h"

#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"

#include <cmath>

namespace tervan {

namespace quantity {

namespace {

// Double addition yields infinity instead of an error, so the check has to follow each sum. Two
// unset markers of -1E+308 add up to minus infinity and raise Overflow.
double checkedSum(double s)
{
    if (!std::isfinite(s))
        vb::raise(vb::ErrNo::Overflow);
    return s;
}

} // namespace

// --- CDataAncTyouItem ------------------------------------------------------

void CDataAncTyouItem::InitData()
{
    AncName.clear();
    AncHonsuu = vb::UnsetInteger;
    HanPlateAtusa = vb::UnsetDouble;
    sakukou_.fill(vb::UnsetDouble);
    Bikou.clear();
    Grout = vb::UnsetDouble;
}

void CDataAncTyouItem::Copy(const CDataAncTyouItem& src)
{
    *this = src;
}

void CDataAncTyouItem::SetSakukouList(double value, int16_t k)
{
    std::array<double, SoilClassCount> next{};
    for (int p = 1; p <= SoilClassCount; ++p) {
        const double current = sakukou_[static_cast<std::size_t>(p - 1)];
        // An unset length keeps its marker; the others go to 0.001 m as the
        // text "0.000" shows them.
        if (p == k)
            next[static_cast<std::size_t>(p - 1)] = value;
        else if (current == vb::UnsetDouble)
            next[static_cast<std::size_t>(p - 1)] = current;
        else
            next[static_cast<std::size_t>(p - 1)] = vb::RoundByFormat(current, QStringLiteral("0.000"));
    }
    sakukou_ = next;
}

double CDataAncTyouItem::SakukouTyou() const
{
    // Starting from the marker keeps "no length set" apart from a sum of 0; the first set length
    // turns it into 0 before adding.
    double total = vb::UnsetDouble;
    for (double v : sakukou_) {
        if (v == vb::UnsetDouble)
            continue;
        if (total == vb::UnsetDouble)
            total = 0;
        total = checkedSum(total + v);
    }
    return total;
}

double CDataAncTyouItem::AnchorTyou() const
{
    if (HanPlateAtusa == vb::UnsetDouble)
        return 0;
    return checkedSum(SakukouTyou() + HanPlateAtusa);
}

double CDataAncTyouItem::TendonTyou(double allowance) const
{
    return checkedSum(checkedSum(HanPlateAtusa + SakukouTyou()) + allowance);
}

QString CDataAncTyouItem::GetAncName() const
{
    if (!AncName.isEmpty())
        return AncName;
    return QStringLiteral("L=") + vb::Format(AnchorTyou(), QStringLiteral("0.000")) + QStringLiteral("m");
}

void CDataAncTyouItem::write(vbio::BinaryWriter& w) const
{
    w.writeStr(AncName);
    w.writeInt16(AncHonsuu);
    w.writeDouble(HanPlateAtusa);
    w.writeInt16(static_cast<int16_t>(SoilClassCount));
    for (double v : sakukou_)
        w.writeDouble(v);
    w.writeStr(Bikou);
}

void CDataAncTyouItem::read(vbio::BinaryReader& r)
{
    AncName = r.readStr();
    AncHonsuu = r.readInt16();
    HanPlateAtusa = r.readDouble();
    const int16_t n = r.readInt16();
    if (n < 0 || static_cast<qsizetype>(n) * 8 > r.remaining())
        vb::raise(vb::ErrNo::InputPastEndOfFile);
    // Files of the system always hold five lengths; any other number is taken
    // as far as it goes, so that an item always has its five soil classes.
    std::array<double, SoilClassCount> lengths;
    lengths.fill(vb::UnsetDouble);
    // Every stored length is read even when it is not kept, so that Bikou is read from its right
    // position: with n = 7 two are dropped, with n = 3 classes 4 and 5 stay unset.
    for (int i = 0; i < n; ++i) {
        const double v = r.readDouble();
        if (i < SoilClassCount)
            lengths[static_cast<std::size_t>(i)] = v;
    }
    sakukou_ = lengths;
    Bikou = r.readStr();
}

// --- CDataAncTyouList ------------------------------------------------------

void CDataAncTyouList::InitData()
{
    items_ = {};
}

void CDataAncTyouList::Copy(const CDataAncTyouList& src)
{
    // The pointers are copied first because src may be this list: Add then grows items_ without
    // disturbing the loop, and a list of 3 ends with 6.
    const std::vector<std::shared_ptr<CDataAncTyouItem>> source = src.items_;
    for (const auto& it : source) {
        auto copy = std::make_shared<CDataAncTyouItem>();
        copy->Copy(*it);
        Add(std::move(copy));
    }
}

void CDataAncTyouList::Add(std::shared_ptr<CDataAncTyouItem> item)
{
    if (items_.size() >= 32767)
        vb::raise(vb::ErrNo::Overflow);
    items_.push_back(std::move(item));
}

std::shared_ptr<CDataAncTyouItem> CDataAncTyouList::AddNew()
{
    auto item = std::make_shared<CDataAncTyouItem>();
    Add(item);
    return item;
}

void CDataAncTyouList::Clear()
{
    while (!items_.empty())
        items_.pop_back();
}

int16_t CDataAncTyouList::count() const
{
    return static_cast<int16_t>(items_.size());
}

const std::shared_ptr<CDataAncTyouItem>& CDataAncTyouList::item(int16_t pos) const
{
    if (pos < 1 || pos > static_cast<int>(items_.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return items_[static_cast<std::size_t>(pos - 1)];
}

void CDataAncTyouList::write(vbio::BinaryWriter& w) const
{
    w.writeInt32(static_cast<int32_t>(items_.size()));
    for (const auto& it : items_)
        it->write(w);
}

void CDataAncTyouList::read(vbio::BinaryReader& r)
{
    // The checks come before Clear, so a rejected count leaves the held items in place. Ten items
    // need at least 10 × 16 = 160 bytes.
    const int32_t c = r.readInt32();
    if (c < 0)
        vb::raise(vb::ErrNo::InputPastEndOfFile);
    if (c > 32767)
        vb::raise(vb::ErrNo::Overflow);
    if (static_cast<qsizetype>(c) * CDataAncTyouItem::MinFileBytes > r.remaining())
        vb::raise(vb::ErrNo::InputPastEndOfFile);
    Clear();
    items_.reserve(static_cast<std::size_t>(c));
    for (int32_t i = 0; i < c; ++i) {
        auto item = std::make_shared<CDataAncTyouItem>();
        item->read(r);
        items_.push_back(std::move(item));
    }
}

bool CDataAncTyouList::operator==(const CDataAncTyouList& other) const
{
    if (items_.size() != other.items_.size())
        return false;
    // Compares the items, not the pointers. Grout takes part although the file does not hold it,
    // so a reloaded list can differ from one whose Grout was set.
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (!(*items_[i] == *other.items_[i]))
            return false;
    return true;
}

} // namespace quantity

} // namespace tervan
