#include "main/forms/dialogframe.h"

#include <QLayout>

namespace tervan {

void makeFixedDialog(QDialog& dlg, const QString& caption)
{
    dlg.setWindowTitle(caption);
    dlg.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (dlg.layout())
        dlg.layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace tervan
