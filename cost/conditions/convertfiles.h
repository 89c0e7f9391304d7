#pragma once
// Conversion of labour-rate and unit-price files of the versions 11.00/11.01
// into the current format, without the window: the files each list offers,
// the check of the new name and one conversion with its outcome. Everything
// happens in the cost data folder.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace qost::convertfiles {

// The kind as the window's option counts it: 0 labour rate, other unit price.
struct KindTexts {
    QString name;       // "歩掛ファイル" / "単価ファイル"
    QString listTitle;  // "◆ 歩掛ファイル一覧 ◆" / "◆ 単価ファイル一覧 ◆"
    QString oldExt;     // "b22" / "t22"
    QString currentExt; // ".b130" / ".t131"
};
KindTexts Texts(uint8_t kind);

// Files of the folder whose text after the last "." is exactly the old
// extension (letter case counts), in name order.
QStringList OldFiles(uint8_t kind);
// Files whose "." and text after it are exactly the current extension.
QStringList CurrentFiles(uint8_t kind);

// The name box up to the last "." of the chosen file.
QString BaseName(const QString& fileName);

// A name the converted file may take: a bare name without a separator, "..",
// a control character or a quote.
bool IsAllowedName(const QString& name);

// The message that stops "変換" before converting, in the window's order
// (no old file chosen, no name, a name that is not allowed, a file of the
// new name already in the cost data folder); empty when it may convert.
QString CheckRequest(uint8_t kind, const QString& oldName, const QString& newBase);

// Converts oldName into newBase + the current extension. Empty when done;
// otherwise the message that reports why it could not, and no file of the
// new name is left behind.
QString Convert(uint8_t kind, const QString& oldName, const QString& newBase);

} // namespace qost::convertfiles
