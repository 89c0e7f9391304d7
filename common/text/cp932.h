#pragma once
// Code page 932 (Windows-31J), the encoding of every project, criteria and
// cost file. All conversion goes through here so that one table decides how
// "～", "－", "①" and "㎡" travel.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace cp932 {

// Text to CP932 bytes. A character with no CP932 form becomes "?"; ok (when
// given) is set false in that case.
QByteArray encode(const QString& text, bool* ok = nullptr);

// CP932 bytes to text. Byte sequences that are not valid CP932 become U+FFFD.
QString decode(const QByteArray& bytes);
QString decode(const char* data, qsizetype size);

// While one is alive on a thread, every text that decode() on that thread
// met bytes in that are not CP932 is kept in it (as decoded, U+FFFD where
// the bytes were), so that a reader can refuse a damaged text instead of
// showing it.
class UndecodableTexts {
public:
    UndecodableTexts();
    ~UndecodableTexts();
    UndecodableTexts(const UndecodableTexts&) = delete;
    UndecodableTexts& operator=(const UndecodableTexts&) = delete;

    const QStringList& texts() const { return texts_; }

private:
    friend QString decode(const char* data, qsizetype size);
    QStringList texts_;
    UndecodableTexts* outer_;
};

// Number of CP932 bytes of the text (VB's LenB of StrConv(..., vbFromUnicode)).
qsizetype byteLength(const QString& text);

} // namespace cp932
