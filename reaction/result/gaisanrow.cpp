/*
 * Converts one input record into the condition row of the rough-estimate structure. Type_Han
 * decides which fields carry data, and those that do not apply get a fixed 0 or 1, so no value
 * from an earlier fill remains in the fields set here.
 */
#include "reaction/result/gaisanrow.h"

#include "common/vb/vbnum.h"

namespace kovo::result {

namespace {

// The five frame-shape values of a beam direction.
struct FrameShape {
    float n, l, la, lb, L;
};

FrameShape shapeOf(const typHanInf& rec, int d)
{
    return {rec.WakuKeijou(d, 1), rec.WakuKeijou(d, 2), rec.WakuKeijou(d, 3), rec.WakuKeijou(d, 4),
            rec.WakuKeijou(d, 5)};
}

float spanLength(const typHanInf& rec, const FrameShape& s)
{
    // With Kouzou 0, l wins when positive; otherwise the span is the sum of la and lb, so 0, 700
    // and 800 give 1500.
    if (rec.Kouzou != 0)
        return s.L;
    return s.l > 0 ? s.l : s.la + s.lb;
}

} // namespace

void FillGaisanCond(const typHanInf& rec, int16_t sectionDir, int16_t unitFlag, typGaisanCond& cond)
{
    const int16_t kind = rec.Type_Han;
    const bool frame = kind == 0 || kind == 1;
    const bool spans = frame || kind == 4;
    const float b = rec.DanmenKeijou(sectionDir, 1);
    const float h = rec.DanmenKeijou(sectionDir, 2);
    const FrameShape v = shapeOf(rec, 1);
    const FrameShape hz = shapeOf(rec, 2);

    cond.bytSI = static_cast<uint8_t>(unitFlag);
    // Types 0 to 4 become 1, 2, 4, 3, 5: the two block types swap places.
    cond.intNo = kind == 2 ? 4 : kind == 3 ? 3 : static_cast<int16_t>(kind + 1);
    // Whole hundreds of b, so 1450 gives 14.
    cond.intStdd1 = kind == 1 ? static_cast<int16_t>(vb::Int(b / 100.0)) : 1;
    cond.intStdd2 = 0;
    // One more than the second direction's n: 3 gives 4.
    cond.sglColNum = spans ? hz.n + 1 : 1;
    cond.intSpanNum = spans ? vb::CInt(v.n) : 0;
    cond.sglSpanL1 = spans ? spanLength(rec, v) : 0;
    cond.sglSpanL2 = spans ? spanLength(rec, hz) : 0;
    const bool arms = kind != 2;
    cond.sglTopHari1 = arms ? v.la : 0;
    cond.sglTopHari2 = arms ? hz.la : 0;
    cond.sglBtmHari1 = arms ? v.lb : 0;
    cond.sglBtmHari2 = arms ? hz.lb : 0;
    cond.sglWidth = kind == 2 ? 0 : b / 1000;
    cond.sglHeight = h / 1000;
    const bool blocks = kind == 2 || kind == 3;
    cond.sglVert = blocks ? v.L : 0;
    cond.sglHorz = blocks ? hz.L : 0;
    cond.sglAncNum = 1;
    cond.sglTd = rec.SekkeiAnchor;
}

} // namespace kovo::result
