#pragma once
// Which texts CP932 cannot hold whole: a writer of a CP932 file learns which
// of the texts it wrote lost characters (they went in as "?"), and an entry
// box which characters it cannot take and how to say so.

#include <QString>
#include <QStringList>

namespace cp932 {

// While one is alive on a thread, every text that encode() on that thread
// could not convert whole is kept in it.
class LossyTexts {
public:
    LossyTexts();
    ~LossyTexts();
    LossyTexts(const LossyTexts&) = delete;
    LossyTexts& operator=(const LossyTexts&) = delete;

    const QStringList& texts() const { return texts_; }
    void add(const QString& text) { texts_.append(text); }

private:
    QStringList texts_;
    LossyTexts* outer_;
};

// The characters of text that have no CP932 form, each once, in the order
// they first occur (a character beyond the basic plane stays whole).
QString unencodable(const QString& text);

// The message that refuses characters typed into a field because the data
// files cannot hold them, naming the field and the characters. The main
// window's site texts say it the same way.
QString unencodableMessage(const QString& field, const QString& characters);

// The message that refuses a text longer than its field holds, counted in
// CP932 bytes (a full-width character takes two).
QString tooLongMessage(const QString& field, qsizetype maxBytes);

// Why text cannot go into the field: the message of the first characters
// the code page lacks, else of a length past maxBytes (0: no limit), else
// empty when the text can be stored as it stands.
QString fieldRefusal(const QString& field, const QString& text, qsizetype maxBytes = 0);

} // namespace cp932
