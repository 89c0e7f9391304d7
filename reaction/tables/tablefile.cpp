/*
 * Moves one table between its file and an editor's sheet, with the schema giving file name, layout
 * and reader. Loading always leaves a sheet the editor can show, and saving also refreshes the
 * tables in memory.
 */
#include "reaction/tables/tablefile.h"

#include "common/vb/vberror.h"

namespace kovo {

namespace basKikaku {

QString TableFilePath(const QString& dataPath, const TableSchema& schema)
{
    // An empty folder gives the bare file name; a slash in front would point to the root.
    if (dataPath.isEmpty() || dataPath.endsWith(u'/') || dataPath.endsWith(u'\\'))
        return dataPath + schema.fileName;
    return dataPath + u'/' + schema.fileName;
}

bool LoadTableSheet(grid::SheetModel& sheet, const TableSchema& schema, const QString& dataPath, int rowCount,
                    QString* errorText)
{
    const QString path = TableFilePath(dataPath, schema);
    QString why;
    bool read = sheet.load(path, &why);
    if (read) {
        // A file holding a value the editor's cells would not keep is
        // refused whole, as the table's reader refuses it.
        why = StoredValueRefusal(sheet, schema);
        // An empty refusal text means the values are acceptable; otherwise why already holds the
        // reason for the message below.
        read = why.isEmpty();
    }
    if (!read) {
        // The caller gets false together with the built-in content, cut or extended to rowCount
        // when that is positive.
        FillBuiltInContent(sheet, schema);
        if (rowCount > 0)
            sheet.setRowCount(rowCount);
        if (errorText)
            *errorText = QStringLiteral("%1 を読み込めませんでした。\r%2").arg(path, why);
        return false;
    }
    ApplySchema(sheet, schema, rowCount);
    return true;
}

bool SaveTableSheet(const grid::SheetModel& sheet, const TableSchema& schema, const QString& dataPath,
                    KikakuTables& tables, QString* errorText)
{
    const QString path = TableFilePath(dataPath, schema);
    QString why;
    if (!sheet.save(path, &why)) {
        if (errorText)
            *errorText = QStringLiteral("%1 を保存できませんでした。\r%2").arg(path, why);
        return false;
    }
    // A table without a reader is only stored in its file.
    if (!schema.reader)
        return true;
    try {
        // Reads the sheet just saved back into tables. If this fails, false is returned although
        // the file has already been written.
        schema.reader(sheet, tables);
    } catch (const StoredValueError& e) {
        if (errorText)
            *errorText = QStringLiteral("%1 を読み込めませんでした。\r%2").arg(path, e.text());
        return false;
    } catch (const vb::VbError& e) {
        if (errorText)
            *errorText = QStringLiteral("%1 を読み込めませんでした。\r%2の値が数値ではありません。").arg(path, e.source());
        return false;
    }
    return true;
}

} // namespace basKikaku

} // namespace kovo
