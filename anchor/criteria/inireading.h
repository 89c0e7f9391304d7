#pragma once
// Helpers shared by the criteria readers and writers (internal to the
// criteria module).

#include "anchor/criteria/basancini.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace lumo::criteria {

// DataPath + name, and MainEXEPath + "AnchorData/" + name.
QString dataPath(const QString& name);
QString builtInPath(const QString& name);

// A regular file of exactly that name exists.
bool fileFound(const QString& path);

// VB's blank trimming (the ASCII blank only).
QString rtrimBlanks(const QString& s);
QString trimBlanks(const QString& s);

// A criteria number: empty text (after trailing blanks) gives 0; false when the
// text is not a number or lies beyond the Single range.
bool toSingle(const QString& text, float& out);

// The general number form writers use ("1.6", "0.4", "16").
QString numberText(float value);
QString joinNumbers(std::initializer_list<float> values);

// "環境エラー" boxes of the readers.
void showMissingEntry(const QString& path, const QString& section, const QString& key);
void showNotNumeric(const QString& path, const QString& section, const QString& key);
// The same box for any other fault of one entry: the first line says what
// is wrong with it, then (reading) "処理を終了します。", the entry named by
// file, section and key as for a missing one, the detail lines (value,
// range) and (reading) where the delivered copy of the file lies.
void showEntryFault(const QString& firstLine, const QString& path, const QString& section, const QString& key,
                    const QString& detail, bool reading);

// Reads entries of one data-path file through basAncIni::GetIniEntry.
class EntryReader {
public:
    explicit EntryReader(const QString& path);

    // Reads section/key; false after its box.
    bool read(const QString& section, const QString& key);

    int count() const { return entry_.intCount; }
    // Item i right-trimmed; empty beyond the items read.
    QString item(int i) const;
    // Item i as a number (an empty or absent item gives 0); false after the
    // not-numeric box.
    bool number(int i, float& out) const;

    const QString& path() const { return entry_.strFile; }

private:
    typIniEntry entry_;
};

// Reads entries of one file with built-in defaults: texts as they stand,
// numbers numeric. Such a file heals itself: a number entry that is missing
// (or empty) takes its built-in default, which is written back into the file
// without a message.
class DefaultsReader {
public:
    explicit DefaultsReader(const QString& path) : path_(path) {}
    QString text(const QString& section, const QString& key) const;
    // The number of the entry, or def for a missing entry (written back);
    // false after the not-numeric box, with out left as it was.
    bool number(const QString& section, const QString& key, float def, float& out) const;

private:
    QString path_;
};

// Writes one key of a data-path file; false after the file-error box.
bool writeKey(const QString& path, const QString& section, const QString& key,
              const QString& value);
// Writes one key of a file with built-in defaults; a failure is passed over.
void writeKeyQuietly(const QString& path, const QString& section, const QString& key,
                     const QString& value);

} // namespace lumo::criteria
