#pragma once
// Which texts CP932 cannot hold whole: a writer of a CP932 file learns which
// of the texts it wrote lost characters (they went in as "?"), and an entry
// box which characters it cannot take.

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

} // namespace cp932
