// The criteria load: every criteria file in a fixed order, stopping at the
// first reader that fails. Members read before the stop keep their new
// values; the files after it keep their previous ones.

#include "anchor/criteria/basancini.h"

#include "anchor/entry/anchorstate.h"

#include <functional>

namespace lumo::basAncIni {

int16_t LoadAllCriteria()
{
    CriteriaValues& c = state().criteria;
    const std::function<int16_t()> readers[] = {
        [&] { return ReadTaikataiSpacing(c.pusrSpanKTB, 0); },
        [&] { return ReadSK00(c.pusrSK00); },
        [&] { return ReadSK01(c.pusrSK01); },
        [&] { return ReadSK02(c.pusrSK02); },
        [&] { return ReadSK03(c.pusrSK03); },
        [&] { return ReadSK05(c.pusrSK05); },
        [&] { return ReadSK06(c.pusrSK06); },
        [&] { return ReadSK07(c.pusrSK07); },
        [&] { return ReadSK08(c.pusrSK08); },
        [&] { return ReadSK09(c.pusrSK09); },
        [&] { return ReadSK1(c.pusrSK1); },
        [&] { return ReadSK3(c.pusrSK3); },
        [&] { return ReadSK4(c.pusrSK4); },
        [&] { return ReadSK5(c.pusrSK5); },
        [&] { return ReadM0(c.pusrM0); },
        [&] { return ReadM1(c.pusrM1); },
        [&] { return ReadM2(c.pusrM2); },
        [&] { return ReadM3(c.pusrM3); },
        [&] { return ReadTaikataiSpacing(c.pusrSpanSuperMC, 1); },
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
