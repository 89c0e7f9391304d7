/*
 * Runs three checks in turn, and the first to fail decides the message: the header must be
 * accepted, the blocks must read back, and the values must lie in range.
 */
#include "main/project/savecheck.h"

#include "main/project/fileversion.h"
#include "main/project/loadranges.h"
#include "main/project/projectfile.h"

#include "common/io/binaryio.h"

#include <exception>

namespace tervan {

namespace prj {

std::optional<QString> SaveRefusal(const QByteArray& fileBytes, const ProjectData& p)
{
    const QString cannotSave = QStringLiteral("データファイルを保存できませんでした。");
    const QByteArray header = fileBytes.left(kHeaderLength);
    const QString unreadable = QStringLiteral("保存するデータを読み込み直せないため、") + cannotSave;
    if (!IsAcceptedHeader(header))
        return unreadable;

    ProjectData scratch = p.clone();
    InitCheckSuuryouData(scratch);
    // The reader starts just past the header, at block 2, because the header is passed separately.
    vbio::BinaryReader reader(fileBytes.mid(kHeaderLength));
    try {
        ReadProjectFileBlocks(reader, scratch, header);
    } catch (const std::exception&) {
        return unreadable;
    }
    // The five texts are filled in one pass, so a percent sign inside a value is not taken for
    // another placeholder.
    if (const std::optional<ValueOutOfRange> bad = FindValueOutOfRange(scratch))
        return QStringLiteral("「%1」の値 %2 が、入力できる範囲（%3～%4）を外れているため、%5\r"
                              "保存すると、このファイルを開けなくなります。値を入力し直してから保存してください。")
            .arg(bad->item, bad->value, bad->lowest, bad->highest, cannotSave);
    return std::nullopt;
}

} // namespace prj

} // namespace tervan
