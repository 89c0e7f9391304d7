/*
 * Reads XML in several encodings into a pugixml tree and writes such a tree as Shift-JIS. On the
 * way in, LoadXmlFile bounds the size and passes the bytes to ParseXmlBytes, which turns them into
 * UTF-8, parses them and refuses nesting that is too deep. Both empty the document first, so after
 * a failure it holds nothing and the reason tells why. The depth check and NodeText share one walk
 * without recursion. Saving runs the other way, from the tree through UTF-8 to CP932 bytes and
 * then to the file.
 */
#include "platform/xml/xmlfile.h"

#include "common/io/atomicfile.h"
#include "common/text/cp932.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <sstream>

namespace tervan::xml {

namespace {

enum class Encoding { Utf8, Utf16LE, Utf16BE, Cp932 };

// The bytes are compared as unsigned because char may be signed, in which case a mark byte such as
// 0xEF would be negative and not match.
bool startsWith(const QByteArray& b, std::initializer_list<unsigned char> bytes)
{
    if (b.size() < qsizetype(bytes.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char c : bytes)
        if (static_cast<unsigned char>(b[i++]) != c)
            return false;
    return true;
}

// The encoding name of the declaration, lower case; empty when the document
// has no declaration or the declaration names none.
QString declaredEncoding(const QByteArray& bytes)
{
    if (!bytes.startsWith("<?xml"))
        return {};
    // A declaration whose end is missing or lies more than 1024 bytes in counts as none, so the
    // document is then read as UTF-8.
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0 || end > 1024)
        return {};
    static const QRegularExpression re(QStringLiteral(R"(encoding\s*=\s*["']([^"']*)["'])"));
    // Latin-1 maps each byte to one character, so this conversion cannot fail whatever encoding
    // the document turns out to have.
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(bytes.left(end)));
    return m.hasMatch() ? m.captured(1).trimmed().toLower() : QString();
}

// The document as UTF-8 bytes for the parser; false with the reason when the
// encoding is unknown or the bytes do not fit it.
bool toUtf8(const QByteArray& bytes, QByteArray& utf8, QString& reason)
{
    Encoding enc = Encoding::Utf8;
    qsizetype skip = 0;
    // The marks are tested before the declaration and win over it: a file with the UTF-8 mark is
    // read as UTF-8 even if it declares shift_jis.
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF})) {
        skip = 3;
    } else if (startsWith(bytes, {0xFF, 0xFE})) {
        enc = Encoding::Utf16LE;
        skip = 2;
    } else if (startsWith(bytes, {0xFE, 0xFF})) {
        enc = Encoding::Utf16BE;
        // Without a mark, UTF-16 still shows in the zero bytes around "<?". This has to be tested
        // here, because the byte search for a declaration below would not find one written in
        // two-byte units.
        skip = 2;
    } else if (startsWith(bytes, {'<', 0, '?', 0})) {
        enc = Encoding::Utf16LE;
    } else if (startsWith(bytes, {0, '<', 0, '?'})) {
        enc = Encoding::Utf16BE;
    } else {
        // No name means UTF-8. A name outside the lists is refused, including "utf-16" when the
        // bytes showed no sign of it above.
        const QString name = declaredEncoding(bytes);
        if (name == QLatin1String("shift_jis") || name == QLatin1String("windows-31j") || name == QLatin1String("cp932")
            || name == QLatin1String("x-sjis")) {
            enc = Encoding::Cp932;
        } else if (!name.isEmpty() && name != QLatin1String("utf-8") && name != QLatin1String("utf8")) {
            reason = QStringLiteral("XMLファイルの文字コード「%1」には対応していません。").arg(name);
            return false;
        }
    }
    const QByteArray body = bytes.mid(skip);
    switch (enc) {
    case Encoding::Cp932:
        utf8 = cp932::decode(body).toUtf8();
        return true;
    case Encoding::Utf8: {
        QStringDecoder check(QStringDecoder::Utf8);
        // Decoding serves only as a check here; the parser receives the original bytes without the
        // mark.
        const QString text = check.decode(body);
        if (check.hasError()) {
            reason = QStringLiteral("XMLファイルにUTF-8として正しくない文字があります。");
            return false;
        }
        utf8 = body;
        return true;
    }
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
        QStringDecoder dec(enc == Encoding::Utf16LE ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        const QString text = dec.decode(body);
        // The decoder may hold back a lone last byte as the start of another unit instead of
        // reporting it, so an odd length is tested separately.
        if (dec.hasError() || body.size() % 2 != 0) {
            reason = QStringLiteral("XMLファイルにUTF-16として正しくない文字があります。");
            return false;
        }
        utf8 = text.toUtf8();
        return true;
    }
    }
    return false;
}

// Gives a phrase without a full stop, because the caller sets it in brackets behind the line
// number.
QString statusText(pugi::xml_parse_status status)
{
    switch (status) {
    case pugi::status_out_of_memory:
        return QStringLiteral("メモリが不足しています");
    case pugi::status_bad_pi:
        return QStringLiteral("処理命令が正しくありません");
    case pugi::status_bad_comment:
        return QStringLiteral("コメントが正しくありません");
    case pugi::status_bad_cdata:
        return QStringLiteral("CDATAセクションが正しくありません");
    case pugi::status_bad_doctype:
        return QStringLiteral("文書型宣言が正しくありません");
    case pugi::status_bad_pcdata:
        return QStringLiteral("テキストが正しくありません");
    case pugi::status_bad_start_element:
        return QStringLiteral("開始タグが正しくありません");
    case pugi::status_bad_attribute:
        return QStringLiteral("属性が正しくありません");
    case pugi::status_bad_end_element:
        return QStringLiteral("終了タグが正しくありません");
    case pugi::status_end_element_mismatch:
        return QStringLiteral("開始タグと終了タグが対応していません");
    case pugi::status_no_document_element:
        return QStringLiteral("ルート要素がありません");
    default:
        return QStringLiteral("解析できない記述があります");
    }
}

// The next node of a walk in document order below top: the first child when
// descend is true and there is one, else the next sibling of the node or of
// its nearest ancestor below top. depth follows the steps; an empty node at
// the end. The walk keeps no stack, so nesting of any depth costs nothing.
pugi::xml_node nextInWalk(pugi::xml_node n, pugi::xml_node top, bool descend, int& depth)
{
    if (descend && n.first_child()) {
        ++depth;
        return n.first_child();
    }
    // Climbs until an ancestor has a next sibling. In <a><b/></a><c/> walked from the document, b
    // at depth 2 has neither child nor sibling, so the walk goes up to a at depth 1 and returns c.
    // Reaching top ends it.
    while (n && n != top) {
        if (pugi::xml_node s = n.next_sibling())
            return s;
        n = n.parent();
        --depth;
    }
    return {};
}

// True when some element of the document lies more than limit elements deep.
bool nestedBeyond(const pugi::xml_document& doc, int limit)
{
    // Nodes directly below the document are at depth 1. Only elements are held to the limit: a
    // text inside an element at the limit lies one step deeper and is still accepted.
    int depth = 1;
    for (pugi::xml_node n = doc.first_child(); n; n = nextInWalk(n, doc, true, depth))
        if (depth > limit && n.type() == pugi::node_element)
            return true;
    return false;
}

} // namespace

bool ParseXmlBytes(const QByteArray& bytes, pugi::xml_document& doc, QString& reason)
{
    doc.reset();
    QByteArray utf8;
    if (!toUtf8(bytes, utf8, reason))
        return false;
    // The default flags replace the five predefined entities and character
    // references only; without parse_doctype a document type declaration is
    // skipped whole, so nothing it declares is fetched or expanded.
    const pugi::xml_parse_result r =
        doc.load_buffer(utf8.constData(), size_t(utf8.size()), pugi::parse_default, pugi::encoding_utf8);
    // The depth can be measured afterwards because pugixml parses without recursion, so deep
    // nesting does not use up the stack before this point.
    if (r) {
        if (!nestedBeyond(doc, MaxXmlDepth))
            return true;
        reason = QStringLiteral("XMLの要素の入れ子が深すぎます（%1 段まで）。").arg(MaxXmlDepth);
        doc.reset();
        return false;
    }
    const qsizetype offset = std::min<qsizetype>(qsizetype(r.offset), utf8.size());
    const qsizetype line = utf8.left(offset).count('\n') + 1;
    reason = QStringLiteral("XMLの書式が正しくありません（%1 行目: %2）。").arg(line).arg(statusText(r.status));
    // A failed parse can leave the nodes read so far in the document; they are dropped.
    doc.reset();
    return false;
}

bool LoadXmlFile(const QString& path, qsizetype maxBytes, pugi::xml_document& doc, QString& reason)
{
    doc.reset();
    QFile file(path);
    if (!file.exists()) {
        reason = QStringLiteral("ファイルが見つかりません。");
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        reason = QStringLiteral("ファイルを開けません（%1）。").arg(file.errorString());
        return false;
    }
    // Asking for one byte more than allowed shows that a file is too large without reading all of
    // it. A file of exactly maxBytes yields no extra byte and passes.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        reason = QStringLiteral("ファイルを読み込めません（%1）。").arg(file.errorString());
        return false;
    }
    if (bytes.size() > maxBytes) {
        // Whole megabytes, rounded down, so a limit below 1 MB is shown as 0.
        reason = QStringLiteral("ファイルが大きすぎます（上限 %1 MB）。").arg(maxBytes / (1024 * 1024));
        return false;
    }
    return ParseXmlBytes(bytes, doc, reason);
}

// Joins the texts and CDATA sections at all levels below node in document order and trims only the
// ends of the result: <R>a<B>b</B>c</R> gives "abc". An empty node gives an empty text, so the
// result of a failed child() lookup can be passed in.
QString NodeText(pugi::xml_node node)
{
    std::string text;
    // The walk requires a depth to keep up to date; its value plays no part here.
    int depth = 0;
    pugi::xml_node n = node.first_child();
    while (n) {
        const pugi::xml_node_type type = n.type();
        if (type == pugi::node_pcdata || type == pugi::node_cdata)
            text += n.value();
        n = nextInWalk(n, node, type == pugi::node_element, depth);
    }
    return QString::fromUtf8(text.data(), qsizetype(text.size())).trimmed();
}

pugi::xml_node AddElement(pugi::xml_node parent, const char* name)
{
    return parent.append_child(name);
}

// The text is stored as it is and escaped on saving, so it must be passed unescaped or "&amp;"
// would be written as "&amp;amp;".
pugi::xml_node AddTextElement(pugi::xml_node parent, const char* name, const QString& text)
{
    pugi::xml_node e = parent.append_child(name);
    e.append_child(pugi::node_pcdata).set_value(text.toUtf8().constData());
    return e;
}

// Takes text that is already UTF-8. A plain string literal selects this overload without a detour
// through QString.
pugi::xml_node AddTextElement(pugi::xml_node parent, const char* name, const char* utf8)
{
    pugi::xml_node e = parent.append_child(name);
    e.append_child(pugi::node_pcdata).set_value(utf8);
    return e;
}

bool SaveXmlShiftJis(const pugi::xml_document& doc, const QString& path, QString& reason)
{
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"shift_jis\"?>\n";
    // The declaration is written by hand above because the bytes become Shift-JIS only after
    // pugixml is done. The flag stops the library from adding its own; a declaration node inside
    // doc would still be written, but documents read by ParseXmlBytes have none, as the default
    // parse flags drop it.
    doc.save(out, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    const std::string utf8 = out.str();
    const QByteArray bytes = cp932::encode(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));

    const QString folder = QFileInfo(path).absolutePath();
    // Creates the last folder of the path only; when its parent is missing too, mkdir fails and
    // the save is refused.
    if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder)) {
        reason = QStringLiteral("フォルダを作成できません。");
        return false;
    }
    QString error;
    if (!vbio::writeFileAtomically(path, bytes, &error)) {
        reason = QStringLiteral("ファイルを書き込めません（%1）。").arg(error);
        return false;
    }
    return true;
}

} // namespace tervan::xml
