// The criteria load: every criteria file in a fixed order, stopping at the
// first reader that fails. Members read before the stop keep their new
// values; the file that fails and the files after it keep their previous
// ones (each file is read into a copy that is taken over only when the
// whole file was read).

#include "anchor/criteria/basancini.h"

#include "anchor/entry/anchorstate.h"

#include <functional>

namespace lumo::basAncIni {

int16_t LoadAllCriteria()
{
    CriteriaValues& c = state().criteria;
    // A reader fills the copy; the kept member takes it only on success.
    auto whole = [](auto& kept, auto read) {
        auto copy = kept;
        const int16_t status = read(copy);
        if (status == 0)
            kept = copy;
        return status;
    };
    const std::function<int16_t()> readers[] = {
        [&] { return whole(c.pusrSpanKTB, [&](auto& r) { return ReadTaikataiSpacing(r, 0); }); },
        [&] { return whole(c.pusrSK00, [&](auto& r) { return ReadSK00(r); }); },
        [&] { return whole(c.pusrSK01, [&](auto& r) { return ReadSK01(r); }); },
        [&] { return whole(c.pusrSK02, [&](auto& r) { return ReadSK02(r); }); },
        [&] { return whole(c.pusrSK03, [&](auto& r) { return ReadSK03(r); }); },
        [&] { return whole(c.pusrSK05, [&](auto& r) { return ReadSK05(r); }); },
        [&] { return whole(c.pusrSK06, [&](auto& r) { return ReadSK06(r); }); },
        [&] { return whole(c.pusrSK07, [&](auto& r) { return ReadSK07(r); }); },
        [&] { return whole(c.pusrSK08, [&](auto& r) { return ReadSK08(r); }); },
        [&] { return whole(c.pusrSK09, [&](auto& r) { return ReadSK09(r); }); },
        [&] { return whole(c.pusrSK1, [&](auto& r) { return ReadSK1(r); }); },
        [&] { return whole(c.pusrSK3, [&](auto& r) { return ReadSK3(r); }); },
        [&] { return whole(c.pusrSK4, [&](auto& r) { return ReadSK4(r); }); },
        [&] { return whole(c.pusrSK5, [&](auto& r) { return ReadSK5(r); }); },
        [&] { return whole(c.pusrM0, [&](auto& r) { return ReadM0(r); }); },
        [&] { return whole(c.pusrM1, [&](auto& r) { return ReadM1(r); }); },
        [&] { return whole(c.pusrM2, [&](auto& r) { return ReadM2(r); }); },
        [&] { return whole(c.pusrM3, [&](auto& r) { return ReadM3(r); }); },
        [&] { return whole(c.pusrSpanSuperMC, [&](auto& r) { return ReadTaikataiSpacing(r, 1); }); },
    };
    for (const auto& read : readers) {
        if (read() != 0)
            return 1;
    }
    return 0;
}

bool ReadAllAncIni()
{
    return LoadAllCriteria() != 1;
}

} // namespace lumo::basAncIni
