// Hand-over of one structure to the cost library: the content of
// "~HanRes.tmp", the call on the cost object and the failures.

#include "han_fixture.h"

#include "reaction/handover/hanresfile.h"

#include "common/vb/vberror.h"

#include <functional>

namespace kovo {

using namespace hantest;
using namespace mSubHanryoku;

namespace {

// A cost object that records what it was asked and what the file held.
struct FakeCost : GaisanOutput {
    QString path;
    QByteArray seen;
    int16_t lastIndex = 0;
    std::function<void()> fail;

    void Soukatsu_Show_fromHan() override
    {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            seen = f.readAll();
        if (fail)
            fail();
    }
    void TankaUragome_Show_fromHan(int16_t& index) override { lastIndex = index; }
    void SekouryouUragome_Show_fromHan(int16_t& index) override { lastIndex = int16_t(index + 100); }
};

QStringList linesOf(const QByteArray& bytes)
{
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.takeLast(), QString()); // every line ends with CR LF
    return lines;
}

} // namespace

TEST(HanResFile, DefaultBackFillGivesFortyNineLines)
{
    typGaisanCond c;
    c.bytSI = 1;
    c.intNo = 2;
    c.sglWidth = 1.5f;
    c.sglHeight = 0.25f;
    c.sglTd = 312.5f;
    c.intGRASPTekkin = 8;
    c.IsAPLSheetDevo = true;
    CDataUragome u;
    typHan2Inf h2;
    h2.Grasp_c = 88;
    const QStringList lines = linesOf(HanResFileText(c, u, h2));
    ASSERT_EQ(lines.size(), 49);
    EXPECT_EQ(lines[0], QStringLiteral("1"));
    EXPECT_EQ(lines[1], QStringLiteral("2"));
    EXPECT_EQ(lines[12], QStringLiteral("1.5"));
    EXPECT_EQ(lines[13], QStringLiteral("0.25"));
    EXPECT_EQ(lines[17], QStringLiteral("312.5"));
    EXPECT_EQ(lines[18], QStringLiteral("8"));
    EXPECT_EQ(lines[27], QStringLiteral("#TRUE#"));
    EXPECT_EQ(lines[28], QStringLiteral("#FALSE#"));  // back-fill not used
    EXPECT_EQ(lines[29], QStringLiteral("100"));      // share
    EXPECT_EQ(lines[30], QStringLiteral("-32768"));   // mortar thickness unset
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(lines[31 + 3 * i], QStringLiteral("-2147483648")) << i;
        EXPECT_EQ(lines[32 + 3 * i], QStringLiteral("-2147483648")) << i;
        EXPECT_EQ(lines[33 + 3 * i], QStringLiteral("-1E+38")) << i;
    }
    EXPECT_EQ(lines[46], QStringLiteral("0"));
    EXPECT_EQ(lines[47], QStringLiteral("-1"));
    EXPECT_EQ(lines[48], QStringLiteral("88"));

    // Given back-fill classes appear in class order, size, price, quantity.
    u.IsUragome = true;
    u.SetSizeList = std::make_shared<CDataUragome::LongList>(CDataUragome::LongList{100, 150, 200, 250, 300});
    u.SetPriceList = std::make_shared<CDataUragome::LongList>(CDataUragome::LongList{5000, 7000, 9000, 11000, 13000});
    u.SetDayList = std::make_shared<CDataUragome::SingleList>(CDataUragome::SingleList{12, 10, 8.5f, 7, 6});
    const QStringList given = linesOf(HanResFileText(c, u, h2));
    EXPECT_EQ(given[28], QStringLiteral("#TRUE#"));
    EXPECT_EQ(given[34], QStringLiteral("150"));
    EXPECT_EQ(given[35], QStringLiteral("7000"));
    EXPECT_EQ(given[39], QStringLiteral("8.5"));

    // A price list shorter than the size list cannot be written.
    u.SetPriceList = std::make_shared<CDataUragome::LongList>(CDataUragome::LongList{5000});
    try {
        HanResFileText(c, u, h2);
        ADD_FAILURE() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 9);
    }
}

TEST(HanResFile, WrittenBesideTheDataFolderReadAndDeleted)
{
    Library lib;
    auto cost = std::make_shared<FakeCost>();
    lib.han.clsGaisan = cost;
    lib.han.DataInit(lib.rec, lib.rec2); // keeps the cost object
    ModuleState& st = state();
    st.Han2Inf = lib.rec2; // as the calculation dialog leaves it
    st.CurUragome = std::make_shared<CDataUragome>();
    st.GaisanCond.bytSI = 1;
    st.GaisanCond.intNo = 3;

    const QString path = lib.folder.programPath + QStringLiteral("~HanRes.tmp");
    EXPECT_EQ(QFileInfo(HanResFilePath()).absoluteFilePath(), QFileInfo(path).absoluteFilePath());
    cost->path = path;
    msg::ScriptedResponder responder;
    EXPECT_TRUE(ShowGaisanSoukatsu());
    const QStringList lines = linesOf(cost->seen);
    ASSERT_EQ(lines.size(), 49);
    EXPECT_EQ(lines[1], QStringLiteral("3"));
    EXPECT_EQ(lines[48], QStringLiteral("88"));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(responder.messages().isEmpty());

    int16_t index = 4;
    ShowUragomeTanka(index);
    EXPECT_EQ(cost->lastIndex, 4);
    ShowUragomeSekouryou(index);
    EXPECT_EQ(cost->lastIndex, 104);
}

TEST(HanResFile, FailuresAreReported)
{
    Library lib;
    ModuleState& st = state();
    st.CurUragome = std::make_shared<CDataUragome>();
    msg::ScriptedResponder responder;

    // No cost object: error 91, shown with its number and text.
    st.CostObject.reset();
    EXPECT_FALSE(ShowGaisanSoukatsu());
    ASSERT_EQ(responder.messages().size(), 1);
    const msg::Message& m = responder.messages()[0];
    EXPECT_EQ(m.text, QStringLiteral("概算工事費設定ファイル書き込みエラー　エラー番号：91\r"
                                     "オブジェクト変数または With ブロック変数が設定されていません。"));
    EXPECT_EQ(m.style, msg::vbOKOnly);
    EXPECT_TRUE(m.title.isEmpty());
    int16_t index = 0;
    EXPECT_THROW(ShowUragomeTanka(index), vb::VbError);

    // A failure inside the cost library keeps its number.
    auto cost = std::make_shared<FakeCost>();
    cost->fail = [] { throw vb::VbError(13, QStringLiteral("Type mismatch")); };
    st.CostObject = cost;
    responder.clear();
    EXPECT_FALSE(ShowGaisanSoukatsu());
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.contains(QStringLiteral("エラー番号：13\rType mismatch")));

    // A folder that cannot be written: reported, and no file is left behind.
    cost->fail = nullptr;
    st.DataPath = lib.folder.programPath + QStringLiteral("no/such/folder/HanData/");
    responder.clear();
    EXPECT_FALSE(ShowGaisanSoukatsu());
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.contains(QStringLiteral("エラー番号：75\r")));
    EXPECT_TRUE(cost->seen.isEmpty());
    EXPECT_FALSE(QFile::exists(HanResFilePath()));
}

} // namespace kovo
