#pragma once
// The file combo of the cost editors and forms (basF_PBFILE2.SetFileListCombo):
// the list of valid files of its kind rebuilt from the cost data folder, its
// names in the combo, the given name selected (compared in lower case), or
// nothing selected when it is not among them. The combo's signals are held
// back while it is filled.

#include "cost/engine/coststate.h"
#include "cost/entry/filelists.h"

#include <QString>

class QComboBox;

namespace qost::basF_PBFILE2 {

void SetFileListCombo(typFileList& list, QComboBox& combo, const QString& name);

} // namespace qost::basF_PBFILE2
