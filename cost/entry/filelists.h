#pragma once
// Lists of the valid cost files of the cost data folder (basF_PBFILE2): a
// file is valid when the header check of its kind accepts it. The library
// keeps one list per kind in its state (tankaFileList kind 0, bugaFileList
// kind 1).

#include "cost/engine/coststate.h"

#include <QString>
#include <QStringList>

namespace qost::basF_PBFILE2 {

// Rebuilds the list from the folder: every file, in name order, whose header
// is the current one of the list's kind. A missing folder gives an empty list.
void BuildFileList(typFileList& list);
// The position (from 0) of name in the list, compared in lower case; -1 when
// absent. rebuild 1 rebuilds the list first.
int16_t FindFileListIndex(typFileList& list, const QString& name, uint8_t rebuild);
// What a file combo box shows: the list rebuilt, its names in order, and the
// position of name among them (-1 when absent or the list is empty).
int16_t FileListChoices(typFileList& list, const QString& name, QStringList& names);

// The cost editors' message for a file they cannot take: its name and
// "無効なファイル", then the reason it was refused on a line of its own when
// there is one.
QString InvalidFileMessage(const QString& fileName, const QString& reason);

// Why an estimate cannot be run on the unit-price file fileNameT and the
// labour-rate file fileNameB, in the editors' words: the first of the two
// that is not among the valid files of its kind ("「name」がファイルリストに
// ありません。"), or that its reader refuses (the reader's reason); empty
// when both are taken. Nothing in memory changes.
QString CostFilesRefusal(const QString& fileNameT, const QString& fileNameB);

} // namespace qost::basF_PBFILE2
