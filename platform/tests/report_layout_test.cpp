// Report layout files: what the reader keeps of a layout (defaults, layouts
// by number and name, groups of fields on one place) and how a damaged or
// missing file is named in its error.

#include "common/vb/vberror.h"
#include "platform/report/layout.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using report::HAlign;
using report::LayoutFile;

// Feeds JSON text to the layout parser and checks what comes back: values taken from the defaults
// or overridden, lookup by number and by name, and the group each field ends up in. The same
// parser then gets broken JSON, and the file reader a path that does not exist; both must throw a
// vb::VbError whose description names the file. This literal serves the first test alone, which
// repeats its indexes, names and numbers, so the two have to change together.
const char* const rptLayoutJson = R"({
  "paper": {"width": 21000, "height": 29700},
  "defaults": {"face": "ＭＳ ゴシック", "size": 9, "align": "right"},
  "layouts": [
    {"name": "見出し", "height": 1000,
     "texts": [{"box": [1000, 100, 20000, 900], "text": "設計条件", "size": 14, "style": "bold", "align": "center"}],
     "lines": [{"from": [1000, 950], "to": [20000, 950], "width": 20, "style": "dash"}],
     "fields": [{"name": "IND1", "box": [1000, 100, 2000, 900], "align": "left"}]},
    {"name": "行", "height": 500,
     "frames": [{"box": [1000, 0, 20000, 500], "fill": "#e0e0e0"}],
     "fields": [
       {"name": "Po", "box": [1000, 0, 3000, 500], "format": "0.00"},
       {"name": "Po_SI", "box": [1000, 0, 3000, 500], "format": "0.0"},
       {"name": "Po_なし", "box": [1000, 0, 3000, 500]},
       {"name": "lsa", "box": [3000, 0, 5000, 500]},
       {"name": "lsaErr", "box": [3000, 0, 5000, 500]},
       {"name": "Lf", "box": [5000, 0, 7000, 500], "group": ""},
       {"name": "Lf_SI", "box": [7000, 0, 9000, 500], "group": "own"},
       {"name": "図", "box": [9000, 0, 12000, 500], "image": true}]}
  ]
})";

TEST(ReportLayout, ReadsLayoutsByNumberAndNameWithDefaultsAndGroups)
{
    const LayoutFile f = report::parseLayout(rptLayoutJson, QStringLiteral("test.jfm"));
    ASSERT_EQ(f.layouts.size(), 2);
    // Numbers count from 1, so 2 is the second layout. Both lookups return pointers, and comparing
    // them shows that they reach the same object, not an equal copy.
    EXPECT_EQ(f.byIndex(2), f.byName(QStringLiteral("行")));
    // 0 and 3 lie just outside the range 1 to 2, and give null instead of an error.
    EXPECT_EQ(f.byIndex(0), nullptr);
    EXPECT_EQ(f.byIndex(3), nullptr);

    const report::Layout& head = *f.byIndex(1);
    EXPECT_EQ(head.height, 1000);
    EXPECT_EQ(head.texts[0].style.face, QStringLiteral("ＭＳ ゴシック")); // from the defaults
    EXPECT_EQ(head.texts[0].style.size, 14);
    EXPECT_TRUE(head.texts[0].style.bold);
    // The text's own "center" wins over the "right" of the defaults.
    EXPECT_EQ(head.texts[0].style.align, HAlign::Center);
    EXPECT_EQ(head.fields[0].style.align, HAlign::Left);
    EXPECT_EQ(head.lines[0].style, report::LineStyle::Dash);
    // The line at 950 lies below the texts and counts in the extent.
    EXPECT_EQ(head.extent(), QRectF(QPointF(1000, 100), QPointF(20000, 950)));

    const report::Layout& row = *f.byIndex(2);
    // The result of field() is dereferenced unchecked, so pass only names that the second layout
    // contains.
    auto group = [&](const char* name) { return row.field(QString::fromUtf8(name))->group; };
    EXPECT_EQ(group("Po"), QStringLiteral("Po"));
    // Neither field states a group: the name without its marker supplies it, so Po, Po_SI and
    // Po_なし meet in "Po".
    EXPECT_EQ(group("Po_SI"), QStringLiteral("Po"));
    EXPECT_EQ(group("Po_なし"), QStringLiteral("Po"));
    EXPECT_EQ(group("lsaErr"), QStringLiteral("lsa"));
    EXPECT_EQ(group("Lf"), QString());   // explicitly none
    EXPECT_EQ(group("Lf_SI"), QString()); // a group of one is none
    EXPECT_EQ(row.field(QStringLiteral("Po"))->style.align, HAlign::Right);
    EXPECT_EQ(row.field(QStringLiteral("Po"))->format, QStringLiteral("0.00"));
    EXPECT_TRUE(row.field(QStringLiteral("図"))->image);
    EXPECT_EQ(row.frames[0].fill, QStringLiteral("#e0e0e0"));
}

TEST(ReportLayout, ImpliedGroupStripsEveryTrailingMarker)
{
    // Markers come off from the end one after another: first _なし, then _SI, which leaves "La".
    EXPECT_EQ(report::impliedGroup(QStringLiteral("La_SI_なし")), QStringLiteral("La"));
    EXPECT_EQ(report::impliedGroup(QStringLiteral("laErr")), QStringLiteral("la"));
    // Stripping here would leave an empty name, so the marker stays.
    EXPECT_EQ(report::impliedGroup(QStringLiteral("Err")), QStringLiteral("Err"));
}

TEST(ReportLayout, DamagedFilesNameTheFileAndTheItem)
{
    struct Case {
        const char* json;
        const char* item; // what the error text must name
    };
    // Items are named by position counted from 0, unlike byIndex. A box needs four numbers with
    // its right edge not before its left: [100, 0, 50, 10] runs from 100 back to 50 and is
    // refused. Of two fields with the same name, the second is the one reported, hence fields[1].
    const Case cases[] = {
        {R"({"layouts": [)", "JSON"},
        {R"([1, 2])", "オブジェクト"},
        {R"({"paper": {"width": 0, "height": 29700}, "layouts": [{}]})", "paper: width"},
        {R"({})", "layouts"},
        {R"({"layouts": []})", "layouts"},
        {R"({"layouts": [{"fields": [{"name": "La", "box": [0, 0, 100]}]}]})", "layouts[0].fields[0] (La): box"},
        {R"({"layouts": [{}, {"texts": [{"box": [100, 0, 50, 10]}]}]})", "layouts[1].texts[0]: box"},
        {R"({"layouts": [{"fields": [{"name": "a", "box": [0, 0, 1, 1], "align": "middle"}]}]})", "align"},
        {R"({"layouts": [{"fields": [{"name": "a", "box": [0, 0, 1, 1]}, {"name": "a", "box": [0, 0, 1, 1]}]}]})",
         "fields[1] (a)"},
        {R"({"layouts": [{"fields": [{"box": [0, 0, 1, 1]}]}]})", "fields[0]: name"},
        {R"({"layouts": [{"lines": [{"from": [0, 0], "to": [1]}]}]})", "lines[0]: to"},
        {R"({"layouts": [{"pictures": [{"box": [0, 0, 1, 1]}]}]})", "pictures[0]: file"},
        {R"({"layouts": [{"frames": [{"box": [0, 0, 1, 1], "fill": "grey"}]}]})", "frames[0]: fill"},
        {R"({"layouts": [{"texts": "none"}]})", "layouts[0].texts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            // The name is only a label for the error text, as the JSON itself is passed in.
            report::parseLayout(c.json, QStringLiteral("form/壊れ.jfm"));
            // Reached only if nothing was thrown. Unlike FAIL, this does not leave the test, so
            // the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), report::ErrLayoutDamaged);
            EXPECT_TRUE(e.description().contains(QStringLiteral("form/壊れ.jfm"))) << e.description().toStdString();
            EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.item))) << e.description().toStdString();
        }
    }
}

TEST(ReportLayout, MissingFileIsErrorFiftyThreeNamingThePath)
{
    // A fresh directory is empty, so the path below cannot exist.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ない.jfm"));
    try {
        report::readLayoutFile(path);
        FAIL() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 53);
        EXPECT_TRUE(e.description().contains(path));
    }
}

} // namespace
