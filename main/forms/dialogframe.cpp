#include "main/forms/dialogframe.h"

#include <QLayout>
#include <QPushButton>

namespace tervan {

void makeFixedDialog(QDialog& dlg, const QString& caption)
{
    dlg.setWindowTitle(caption);
    dlg.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (dlg.layout())
        dlg.layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton* closeButton(QDialog* dlg)
{
    auto* b = new QPushButton(QStringLiteral("閉じる"), dlg);
    b->setObjectName(QStringLiteral("cmdOK"));
    b->setDefault(true);
    QObject::connect(b, &QPushButton::clicked, dlg, &QDialog::accept);
    return b;
}

} // namespace tervan
