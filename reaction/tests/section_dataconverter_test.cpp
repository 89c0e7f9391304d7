/*
 * Checks the conversion of a frame's sections into plain rows and back. The tests start from a
 * fresh converterFrame, take rows from it with ToDanmenListData or build them by hand, and mostly
 * write them back with FromDanmenListData. Rows match sections by position, and the write-back is
 * all or nothing: one row that does not fit leaves the frame as it was. CheckModify against a copy
 * taken beforehand shows whether a value changed.
 */
#include "reaction/section/dataconverter.h"

#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"
#include "reaction/section/sectiontypes.h"

#include <gtest/gtest.h>

namespace kovo {

namespace {

// A frame of three sections with distinct values; the second has its
// ranges unset.
CDataGenbaFrame converterFrame()
{
    CDataGenbaFrame f;
    for (int i = 1; i <= 3; ++i) {
        auto s = f.DanmenList->AddNew();
        s->IsSelect = i != 2;
        s->b = 300 + i;
        s->h = 400 + i;
        // The unset markers sit in different sections: d in the third, ShinKaburi in the first,
        // the ranges in the second. A marker turned into an ordinary number therefore shows up in
        // a known place.
        s->d = i == 3 ? section::UnsetLong : 330 + i;
        s->HaitiLen = 150.5f + float(i);
        s->ShinKaburi = i == 1 ? vb::UnsetSingle : 70.0f;
        if (i != 2) {
            s->TekkinRange->IndexMin = int16_t(i);
            s->TekkinRange->IndexMax = int16_t(i + 3);
            s->TekkinRange->MaxNum = 6;
            s->StirrupRange->IsSelect = true;
            s->StirrupRange->IndexTekkin = 1;
            s->StirrupRange->num = 2;
            s->StirrupRange->MinLen = 100;
            s->StirrupRange->MaxLen = 300;
        }
    }
    f.DanmenCommon->MinKaburi = 40;
    f.DanmenCommon->SuiheiAki = 25;
    f.DanmenCommon->StirrupMarume = 50;
    return f;
}

} // namespace

TEST(DataConverter, RoundTripKeepsEveryMemberAndMarker)
{
    CDataGenbaFrame f = converterFrame();
    CDataGenbaFrame before;
    before.Copy(f);
    const danmenlist::DanmenListData data = DataConverter::ToDanmenListData(f);
    ASSERT_EQ(data.Rows.Count(), 3);
    // The range index of section 2 was left unset, and its 16-bit marker must reach the row as it
    // is.
    EXPECT_EQ(data.Rows.Item(2).TekkinIndexMin, -32768);
    EXPECT_EQ(data.Rows.Item(3).d, section::UnsetLong);
    EXPECT_EQ(data.Rows.Item(1).ShinKaburi, vb::UnsetSingle);
    EXPECT_EQ(data.SuiheiAki, 25.0f);

    const auto section2 = f.DanmenList->item(2);
    DataConverter::FromDanmenListData(data, f);
    EXPECT_FALSE(f.CheckModify(before));
    EXPECT_EQ(f.DanmenList->item(2), section2) << "the frame's objects stay";
}

TEST(DataConverter, FewerRowsChangeOnlyTheFirstSections)
{
    CDataGenbaFrame f = converterFrame();
    danmenlist::DanmenListData data;
    danmenlist::DanmenRowData r;
    r.h = 999;
    data.Rows.Add(r);
    data.MinKaburi = 45;
    DataConverter::FromDanmenListData(data, f);
    EXPECT_EQ(f.DanmenList->item(1)->h, 999);
    EXPECT_EQ(f.DanmenList->item(2)->h, 402);
    EXPECT_EQ(f.DanmenCommon->MinKaburi, 45.0f);
}

TEST(DataConverter, RefusedRowsLeaveTheFrameUnchanged)
{
    struct {
        const char* what;
        int rows;
        int32_t badValue;
        vb::ErrNo error;
    } cases[] = {
        {"more rows than sections", 4, 1, vb::ErrNo::SubscriptOutOfRange},
        {"a value beyond 16 bits in the last row", 3, 40000, vb::ErrNo::Overflow},
        {"a value below 16 bits", 3, -40000, vb::ErrNo::Overflow},
    };
    for (const auto& c : cases) {
        CDataGenbaFrame f = converterFrame();
        CDataGenbaFrame before;
        before.Copy(f);
        danmenlist::DanmenListData data = DataConverter::ToDanmenListData(f);
        // Valid edits go into the first row and the common cover while a bad value sits in the
        // last row, so a converter that wrote before checking every row would leave a difference
        // for CheckModify.
        data.Rows.Item(1).h = 777; // would change the first section
        data.MinKaburi = 99;
        // For the first case 4 > 3 appends a default row and badValue goes unused. The others put
        // 40000 (above 32767) or -40000 (below -32768) into row 3.
        if (c.rows > data.Rows.Count())
            data.Rows.Add({});
        else
            data.Rows.Item(c.rows).StirrupMaxSpan = c.badValue;
        try {
            DataConverter::FromDanmenListData(data, f);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), int32_t(c.error)) << c.what;
        }
        EXPECT_FALSE(f.CheckModify(before)) << c.what;
    }
}

TEST(DataConverter, RowsAreCopiesOfTheSections)
{
    CDataGenbaFrame f = converterFrame();
    danmenlist::DanmenListData data = DataConverter::ToDanmenListData(f);
    data.Rows.Item(1).b = 1;
    EXPECT_EQ(f.DanmenList->item(1)->b, 301);
    EXPECT_THROW(data.Rows.Item(4), vb::VbError);
}

} // namespace kovo
