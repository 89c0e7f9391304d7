// Exchange XML files: the encodings read (by mark or declaration), the ones
// refused, the bound on the size, and the Shift-JIS writer.

#include "platform/xml/xmlfile.h"

#include "common/text/cp932.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tervan;

namespace {

// The declaration is plain ASCII, so it can stand before a body in Shift-JIS or UTF-8 alike. In
// UTF-16 the declaration has to be encoded along with the text, so those cases build theirs
// separately.
QByteArray declared(const char* encoding, const QByteArray& body)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"") + encoding + "\"?>" + body;
}

} // namespace

TEST(XmlFile, EncodingsFromTheMarkOrTheDeclaration)
{
    // The spaces around the text check that NodeText trims. The ① lies outside the basic JIS
    // character set but inside CP932, so all four Shift-JIS names have to lead to the CP932 table.
    const QString text = QStringLiteral("<R><A> 地層線① </A></R>");
    // This encoder puts a byte order mark before its first output and the next one does not, so
    // the big-endian case can be recognised only by the zero bytes around "<?".
    QStringEncoder le(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    QStringEncoder be(QStringEncoder::Utf16BE);
    const QString utf16Decl = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>");
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"shift_jis", declared("shift_jis", cp932::encode(text))},
        {"Windows-31J", declared("Windows-31J", cp932::encode(text))},
        {"cp932", declared("cp932", cp932::encode(text))},
        {"x-sjis", declared("x-sjis", cp932::encode(text))},
        {"UTF-8", declared("UTF-8", text.toUtf8())},
        {"no declaration", text.toUtf8()},
        {"UTF-8 mark", QByteArray("\xEF\xBB\xBF") + declared("utf-8", text.toUtf8())},
        {"UTF-16LE mark", QByteArray(le.encode(utf16Decl + text))},
        {"UTF-16BE without mark", QByteArray(be.encode(utf16Decl + text))},
    };
    for (const auto& c : cases) {
        pugi::xml_document doc;
        QString reason;
        ASSERT_TRUE(xml::ParseXmlBytes(c.bytes, doc, reason)) << c.name << " " << reason.toStdString();
        EXPECT_EQ(xml::NodeText(doc.child("R")), QStringLiteral("地層線①")) << c.name;
    }
}

TEST(XmlFile, UnknownEncodingsBadBytesAndBrokenFilesGiveTheirReason)
{
    const struct {
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {declared("EUC-JP", "<R/>"), "XMLファイルの文字コード「euc-jp」には対応していません。"},
        {declared("ISO-8859-1", "<R/>"), "文字コード「iso-8859-1」"},
        {declared("UTF-8", "<R>\xff</R>"), "UTF-8として正しくない文字があります"},
        {declared("UTF-8", "<R>\n<A>\n</R>"), "XMLの書式が正しくありません（3 行目"},
        {QByteArray(), "ルート要素がありません"},
    };
    for (const auto& c : cases) {
        pugi::xml_document doc;
        QString reason;
        EXPECT_FALSE(xml::ParseXmlBytes(c.bytes, doc, reason)) << c.reason;
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.reason))) << reason.toStdString();
        // A refused document is left empty, so a caller cannot go on with half a tree.
        EXPECT_FALSE(doc.first_child());
    }
}

TEST(XmlFile, TheSizeIsBoundedAndTheWriterWritesShiftJis)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.xml"));
    pugi::xml_document doc;
    pugi::xml_node root = xml::AddElement(doc, "ROOT");
    // The text is handed over unescaped; the escapes checked below are made when the document is
    // saved.
    xml::AddTextElement(root, "NAME", QStringLiteral("北地区 <1> & ①"));
    QString reason;
    ASSERT_TRUE(xml::SaveXmlShiftJis(doc, path, reason)) << reason.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"shift_jis\"?>"));
    EXPECT_TRUE(bytes.contains(cp932::encode(QStringLiteral("北地区 &lt;1&gt; &amp; ①"))));

    pugi::xml_document back;
    // The limit is inclusive: a file of exactly the allowed size loads, and one byte less as the
    // limit refuses it.
    ASSERT_TRUE(xml::LoadXmlFile(path, bytes.size(), back, reason)) << reason.toStdString();
    EXPECT_EQ(xml::NodeText(back.child("ROOT").child("NAME")), QStringLiteral("北地区 <1> & ①"));
    EXPECT_FALSE(xml::LoadXmlFile(path, bytes.size() - 1, back, reason));
    // The limit is shown in whole megabytes, so one of a few hundred bytes is divided down to 0.
    EXPECT_EQ(reason, QStringLiteral("ファイルが大きすぎます（上限 0 MB）。"));
}

// Nesting is bounded: a document nested far beyond any exchange format is
// refused with its reason (not walked until the stack runs out); one at the
// limit is read, and its text is collected in document order.
TEST(XmlFile, NestingBeyondTheLimitIsRefused)
{
    // Puts one digit inside each opened element: depth 3 gives <a>0<a>1<a>2</a></a></a>. The text
    // of the whole then has one character per level, in document order.
    auto nested = [](int depth) {
        QByteArray b;
        for (int i = 0; i < depth; ++i)
            b += "<a>" + QByteArray::number(i % 10);
        for (int i = 0; i < depth; ++i)
            b += "</a>";
        return b;
    };
    pugi::xml_document doc;
    QString reason;
    // The first depth is far out of range; the second is one past the limit and pins the boundary
    // exactly.
    for (int depth : {200000, tervan::xml::MaxXmlDepth + 1}) {
        EXPECT_FALSE(tervan::xml::ParseXmlBytes(nested(depth), doc, reason)) << depth;
        EXPECT_EQ(reason, QStringLiteral("XMLの要素の入れ子が深すぎます（64 段まで）。"));
        EXPECT_FALSE(doc.first_child());
    }
    // The same document is used again after two refusals, since each parse begins by resetting it.
    ASSERT_TRUE(tervan::xml::ParseXmlBytes(nested(tervan::xml::MaxXmlDepth), doc, reason)) << reason.toStdString();
    const QString text = tervan::xml::NodeText(doc.first_child());
    EXPECT_EQ(text.size(), tervan::xml::MaxXmlDepth);
    EXPECT_TRUE(text.startsWith(QStringLiteral("0123456789012"))) << text.toStdString();
}
