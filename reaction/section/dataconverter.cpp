/*
 * Carries section settings between a frame's nested objects and flat rows, matched by position.
 * Reading appends one row for each section and then adds the common settings. Writing back goes
 * over the rows twice, first to check ranges and then to assign, so a value that does not fit is
 * met while the frame is still untouched.
 */
#include "reaction/section/dataconverter.h"

#include "common/vb/vberror.h"

#include <limits>

namespace kovo::DataConverter {

namespace {

void checkInteger(int32_t v)
{
    // The limits themselves pass: 32767 is accepted and 32768 raises.
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        throw vb::VbError(vb::ErrNo::Overflow);
}

void checkRow(const danmenlist::DanmenRowData& r)
{
    // These seven are the values FromDanmenListData narrows to 16 bits; b, h and d are assigned
    // without a cast and need no test. A further narrowed field has to be added here as well.
    for (int32_t v : {r.TekkinIndexMin, r.TekkinIndexMax, r.TekkinMaxNum, r.StirrupIndex, r.StirrupNum,
                      r.StirrupMinSpan, r.StirrupMaxSpan})
        checkInteger(v);
}

} // namespace

danmenlist::DanmenListData ToDanmenListData(const CDataGenbaFrame& frame)
{
    danmenlist::DanmenListData data;
    const CDataDanmenList& list = *frame.DanmenList;
    for (int16_t i = 1; i <= list.Count(); ++i) {
        const CDataDanmen& s = *list.item(i);
        danmenlist::DanmenRowData r;
        r.IsSelect = s.IsSelect;
        r.b = s.b;
        r.h = s.h;
        r.d = s.d;
        r.HaitiLen = s.HaitiLen;
        r.ShinKaburi = s.ShinKaburi;
        r.TekkinIndexMin = s.TekkinRange->IndexMin;
        r.TekkinIndexMax = s.TekkinRange->IndexMax;
        r.TekkinMaxNum = s.TekkinRange->MaxNum;
        r.StirrupIsSelect = s.StirrupRange->IsSelect;
        r.StirrupIndex = s.StirrupRange->IndexTekkin;
        r.StirrupNum = s.StirrupRange->num;
        r.StirrupMinSpan = s.StirrupRange->MinLen;
        r.StirrupMaxSpan = s.StirrupRange->MaxLen;
        data.Rows.Add(r);
    }
    data.MinKaburi = frame.DanmenCommon->MinKaburi;
    data.StirrupMarume = frame.DanmenCommon->StirrupMarume;
    data.SuiheiAki = frame.DanmenCommon->SuiheiAki;
    return data;
}

void FromDanmenListData(const danmenlist::DanmenListData& data, CDataGenbaFrame& frame)
{
    CDataDanmenList& list = *frame.DanmenList;
    const int32_t rows = data.Rows.Count();
    // Fewer rows than sections are accepted. The bound also guarantees that each position used
    // below names an existing section.
    if (rows > list.Count())
        throw vb::VbError(vb::ErrNo::SubscriptOutOfRange);
    for (int32_t i = 1; i <= rows; ++i)
        checkRow(data.Rows.Item(i));
    for (int32_t i = 1; i <= rows; ++i) {
        const danmenlist::DanmenRowData& r = data.Rows.Item(i);
        // The section is edited through its reference, so whoever else holds it or its range
        // objects sees the new values.
        CDataDanmen& s = *list.item(int16_t(i));
        s.IsSelect = r.IsSelect;
        s.b = r.b;
        s.h = r.h;
        s.d = r.d;
        s.HaitiLen = r.HaitiLen;
        s.ShinKaburi = r.ShinKaburi;
        s.TekkinRange->IndexMin = int16_t(r.TekkinIndexMin);
        s.TekkinRange->IndexMax = int16_t(r.TekkinIndexMax);
        s.TekkinRange->MaxNum = int16_t(r.TekkinMaxNum);
        s.StirrupRange->IsSelect = r.StirrupIsSelect;
        s.StirrupRange->IndexTekkin = int16_t(r.StirrupIndex);
        s.StirrupRange->num = int16_t(r.StirrupNum);
        s.StirrupRange->MinLen = int16_t(r.StirrupMinSpan);
        s.StirrupRange->MaxLen = int16_t(r.StirrupMaxSpan);
    }
    frame.DanmenCommon->MinKaburi = data.MinKaburi;
    frame.DanmenCommon->StirrupMarume = data.StirrupMarume;
    frame.DanmenCommon->SuiheiAki = data.SuiheiAki;
}

} // namespace kovo::DataConverter
