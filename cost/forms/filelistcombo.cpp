/*
 * Takes the names and the index from one FileListChoices call, so the index fits the names just
 * added; -1 would select nothing.
 */
#include "cost/forms/filelistcombo.h"

#include "cost/entry/filelists.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace qost::basF_PBFILE2 {

void SetFileListCombo(typFileList& list, QComboBox& combo, const QString& name)
{
    QStringList names;
    const int16_t index = FileListChoices(list, name, names);
    const QSignalBlocker hold(&combo);
    combo.clear();
    combo.addItems(names);
    combo.setCurrentIndex(index);
}

} // namespace qost::basF_PBFILE2
