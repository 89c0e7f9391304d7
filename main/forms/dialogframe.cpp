/*
 * Gives small dialogs a common fixed frame, close button and modal display. A note dialog is first
 * filled with its text, then finishNoteDialog adds the button row and applies the frame, and
 * showNoteDialog runs it.
 */
#include "main/forms/dialogframe.h"

#include "main/forms/formregistry.h"

#include <QBoxLayout>
#include <QLayout>
#include <QPushButton>

namespace tervan {

// Call this once the layout is installed and before showing: without a layout the size is not
// fixed, and setWindowFlags hides a visible widget.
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

void finishNoteDialog(QDialog& dlg, QVBoxLayout* box, const QString& caption)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton(&dlg));
    box->addLayout(buttons);
    makeFixedDialog(dlg, caption);
}

void showNoteDialog(QDialog& dlg)
{
    ui::showModal(dlg, formRegistry());
}

} // namespace tervan
