#pragma once
// The delivered data of the method choice dialogs, in the folder AncSelect/
// of the library's data folder: the explanation texts, the character
// pictures, the link pointer and the study page.
//
// AncSelectTexts.txt: UTF-8, one row a line, fields separated by tabs, the
// first field naming the table the row belongs to; lines starting with "#"
// and empty lines are notes. A missing or unreadable file gives empty tables,
// so every dialog still opens, only without its sentences. A missing picture
// or pointer file leaves the default look.

#include <QCursor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumo {

// DataPath + "AncSelect/".
QString ancSelectFolder();

// The pointer shown over a link; none when its file is missing.
std::optional<QCursor> ancSelectLinkCursor();

class AncSelectTexts {
public:
    // Reads the file at path; a file that cannot be read leaves every table
    // empty.
    explicit AncSelectTexts(const QString& path);
    // The delivered file.
    static AncSelectTexts delivered();

    // The rows of one table in file order, without the table's name.
    QList<QStringList> rows(const QString& table) const;
    // The first row of table whose first field is key, without the table's
    // name; empty when none.
    QStringList row(const QString& table, const QString& key) const;
    // Field n (0-based) of that row; empty when the row or field is missing.
    QString field(const QString& table, const QString& key, int n) const;

private:
    QList<QStringList> rows_; // every row with its table name in front
};

} // namespace lumo
