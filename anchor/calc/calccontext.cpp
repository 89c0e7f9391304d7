#include "anchor/calc/calccontext.h"

#include "common/vb/vberror.h"

namespace lumo {

bool CatalogTendonReader::open()
{
    return basDB_TENDON::OpenTendonDB();
}

void CatalogTendonReader::close()
{
    basDB_TENDON::CloseTendonDB();
}

int16_t CatalogTendonReader::select(const TendonKey& low, const TendonKey& high)
{
    return basDB_TENDON::SelectTendon(low, high, 0);
}

int16_t CatalogTendonReader::read(int16_t direction, typTENDON& row)
{
    // A damaged value in the row is a failed read, not a crash of the
    // calculation.
    try {
        return direction == 0 ? basDB_TENDON::ReadNextTendon(row) : basDB_TENDON::ReadPrevTendon(row);
    } catch (const vb::VbError&) {
        return 1;
    }
}

bool CatalogTmstReader::open()
{
    return basDB_TMST::OpenTmstDB();
}

void CatalogTmstReader::close()
{
    basDB_TMST::CloseTmstDB();
}

int16_t CatalogTmstReader::lookup(int16_t code, int16_t meCode, typTMSTINF& row)
{
    if (basDB_TMST::SelectTmst(code, meCode, code, meCode) != 1)
        return 1;
    try {
        return basDB_TMST::ReadNextTmst(row) == 0 ? 0 : 1;
    } catch (const vb::VbError&) {
        return 1;
    }
}

namespace {
bool sameKey(const TendonKey& a, const TendonKey& b)
{
    return a.code == b.code && a.meCode == b.meCode && a.stCode == b.stCode && a.num == b.num;
}
} // namespace

RememberingTendonReader::~RememberingTendonReader()
{
    close();
}

bool RememberingTendonReader::open()
{
    return true;
}

void RememberingTendonReader::close()
{
    if (innerOpen_)
        inner_.close();
    innerOpen_ = false;
    current_ = nullptr;
}

bool RememberingTendonReader::ensureOpen()
{
    if (!innerOpen_)
        innerOpen_ = inner_.open();
    return innerOpen_;
}

int16_t RememberingTendonReader::select(const TendonKey& low, const TendonKey& high)
{
    pos_ = 0;
    started_ = false;
    current_ = nullptr;
    for (const Selection& s : remembered_) {
        if (sameKey(s.low, low) && sameKey(s.high, high)) {
            current_ = &s;
            return static_cast<int16_t>(s.rows.size());
        }
    }
    if (!ensureOpen())
        return -1;
    const int16_t n = inner_.select(low, high);
    if (n < 0)
        return n;
    Selection s{low, high, {}, -1};
    s.rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        typTENDON row;
        const int16_t r = inner_.read(0, row);
        if (r == 1) {
            s.failsAt = i;
            break;
        }
        if (r != 0)
            break;
        s.rows.push_back(std::move(row));
    }
    if (s.failsAt >= 0) {
        passing_ = std::move(s);
        current_ = &passing_;
    } else {
        remembered_.push_back(std::move(s));
        current_ = &remembered_.back();
    }
    return n;
}

int16_t RememberingTendonReader::read(int16_t direction, typTENDON& row)
{
    if (!current_)
        return 2;
    const int size = static_cast<int>(current_->rows.size()) + (current_->failsAt >= 0 ? 1 : 0);
    if (size == 0)
        return 2;
    if (!started_) {
        started_ = true;
    } else {
        const int next = pos_ + (direction == 0 ? 1 : -1);
        if (next < 0 || next >= size)
            return 2;
        pos_ = next;
    }
    if (pos_ == current_->failsAt)
        return 1;
    row = current_->rows[static_cast<size_t>(pos_)];
    return 0;
}

RememberingTmstReader::~RememberingTmstReader()
{
    close();
}

bool RememberingTmstReader::open()
{
    return true;
}

void RememberingTmstReader::close()
{
    if (innerOpen_)
        inner_.close();
    innerOpen_ = false;
}

int16_t RememberingTmstReader::lookup(int16_t code, int16_t meCode, typTMSTINF& row)
{
    for (const typTMSTINF& r : remembered_) {
        if (r.intCode == code && r.intMeCode == meCode) {
            row = r;
            return 0;
        }
    }
    if (!innerOpen_)
        innerOpen_ = inner_.open();
    if (!innerOpen_)
        return 1;
    const int16_t r = inner_.lookup(code, meCode, row);
    if (r == 0)
        remembered_.push_back(row);
    return r;
}

const typTENDON& CalcContext::tendonRow(const typCALINF& rec) const
{
    const int at = rec.intTenRow;
    if (at < 0 || at >= static_cast<int>(state.usrTendonCache.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange, QStringLiteral("tendonRow"));
    return state.usrTendonCache[static_cast<size_t>(at)];
}

const typTMSTINF& CalcContext::methodRow(const typCALINF& rec) const
{
    const int at = rec.intMethRow;
    if (at < 0 || at >= static_cast<int>(state.usrTmstCache.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange, QStringLiteral("methodRow"));
    return state.usrTmstCache[static_cast<size_t>(at)];
}

} // namespace lumo
