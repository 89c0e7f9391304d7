#include "text/cp932.h"
#include "text/cp932check.h"

#include <iconv.h>

#include <cerrno>
#include <mutex>

namespace cp932 {
namespace {

// iconv descriptors are not thread-safe; one pair guarded by a mutex is plenty
// for the file sizes this system reads.
struct Converters {
    iconv_t toCp932 = iconv_open("CP932", "UTF-16LE");
    iconv_t fromCp932 = iconv_open("UTF-16LE", "CP932");
    std::mutex lock;
};

Converters& converters()
{
    static Converters c;
    return c;
}

thread_local LossyTexts* recorder = nullptr;
thread_local UndecodableTexts* undecodable = nullptr;

} // namespace

LossyTexts::LossyTexts() : outer_(recorder) { recorder = this; }
LossyTexts::~LossyTexts() { recorder = outer_; }

UndecodableTexts::UndecodableTexts() : outer_(undecodable) { undecodable = this; }
UndecodableTexts::~UndecodableTexts() { undecodable = outer_; }

namespace {

// Text to CP932 bytes, "?" for a character without a CP932 form (ok false).
QByteArray convert(const QString& text, bool* ok)
{
    *ok = true;
    QByteArray out;
    if (text.isEmpty())
        return out;
    Converters& c = converters();
    std::lock_guard guard(c.lock);
    iconv(c.toCp932, nullptr, nullptr, nullptr, nullptr);

    const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
    qsizetype count = text.size();
    out.resize(count * 2 + 4);
    char* in = reinterpret_cast<char*>(const_cast<char16_t*>(units));
    size_t inLeft = static_cast<size_t>(count) * 2;
    char* dst = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    while (inLeft > 0) {
        size_t r = iconv(c.toCp932, &in, &inLeft, &dst, &outLeft);
        if (r != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG) {
            qsizetype used = dst - out.data();
            out.resize(out.size() * 2);
            dst = out.data() + used;
            outLeft = static_cast<size_t>(out.size() - used);
            continue;
        }
        // A character without a CP932 form (or a lone surrogate): write "?"
        // and step over the whole character.
        if (ok)
            *ok = false;
        if (outLeft == 0) {
            qsizetype used = dst - out.data();
            out.resize(out.size() * 2);
            dst = out.data() + used;
            outLeft = static_cast<size_t>(out.size() - used);
        }
        *dst++ = '?';
        --outLeft;
        char16_t u = static_cast<char16_t>(static_cast<unsigned char>(in[0]) | (static_cast<unsigned char>(in[1]) << 8));
        size_t step = 2;
        if (u >= 0xD800 && u <= 0xDBFF && inLeft >= 4)
            step = 4;
        in += step;
        inLeft -= step;
        iconv(c.toCp932, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(dst - out.data());
    return out;
}

} // namespace

QByteArray encode(const QString& text, bool* ok)
{
    bool whole = true;
    QByteArray out = convert(text, &whole);
    if (ok)
        *ok = whole;
    if (!whole && recorder)
        recorder->add(text);
    return out;
}

QString unencodable(const QString& text)
{
    QString out;
    bool ok = true;
    convert(text, &ok);
    if (ok)
        return out;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString c = text.mid(i, n);
        i += n;
        bool one = true;
        convert(c, &one);
        if (!one && !out.contains(c))
            out += c;
    }
    return out;
}

QString decode(const char* data, qsizetype size)
{
    if (size <= 0)
        return {};
    Converters& c = converters();
    std::lock_guard guard(c.lock);
    iconv(c.fromCp932, nullptr, nullptr, nullptr, nullptr);

    bool replaced = false;
    QString out;
    out.resize(size); // never more UTF-16 units than bytes
    char* in = const_cast<char*>(data);
    size_t inLeft = static_cast<size_t>(size);
    char* dst = reinterpret_cast<char*>(out.data());
    size_t outLeft = static_cast<size_t>(size) * 2;
    while (inLeft > 0) {
        size_t r = iconv(c.fromCp932, &in, &inLeft, &dst, &outLeft);
        if (r != static_cast<size_t>(-1))
            break;
        // An invalid or incomplete sequence: one replacement character, one byte skipped.
        if (outLeft < 2)
            break;
        dst[0] = static_cast<char>(0xFD);
        dst[1] = static_cast<char>(0xFF);
        replaced = true;
        dst += 2;
        outLeft -= 2;
        ++in;
        --inLeft;
        iconv(c.fromCp932, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize((dst - reinterpret_cast<char*>(out.data())) / 2);
    if (replaced && undecodable)
        undecodable->texts_.append(out);
    return out;
}

QString decode(const QByteArray& bytes)
{
    return decode(bytes.constData(), bytes.size());
}

qsizetype byteLength(const QString& text)
{
    return encode(text).size();
}

} // namespace cp932

namespace cp932 {

QString unencodableMessage(const QString& field, const QString& characters)
{
    return QStringLiteral("「%1」に入力された文字「%2」は、データファイルの文字コード（Shift-JIS）で表せないため入力できません。")
        .arg(field, characters);
}

QString tooLongMessage(const QString& field, qsizetype maxBytes)
{
    return QStringLiteral("「%1」が長すぎます。全角で %2 文字、半角で %3 文字まで入力できます。")
        .arg(field)
        .arg(maxBytes / 2)
        .arg(maxBytes);
}

QString fieldRefusal(const QString& field, const QString& text, qsizetype maxBytes)
{
    const QString bad = unencodable(text);
    if (!bad.isEmpty())
        return unencodableMessage(field, bad);
    if (maxBytes > 0 && byteLength(text) > maxBytes)
        return tooLongMessage(field, maxBytes);
    return {};
}

} // namespace cp932
