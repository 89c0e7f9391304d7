/*
 * Builds the common frame of the detail dialogs in three steps around the caller's own layout. The
 * caption is set first, the button row is added below the fields, and the size is fixed last,
 * because it depends on both the finished layout and the title.
 */
#include "anchor/forms/detaildialogshape.h"

#include <QFontMetrics>

#include <algorithm>

#include "ui/guard.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

namespace lumo {

void shapeDetailDialog(QDialog& dlg, const QString& caption)
{
    dlg.setWindowTitle(caption);
    dlg.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                       | Qt::MSWindowsFixedSizeDialogHint);
    dlg.setModal(true);
}

// Only the cancel button is connected here; the caller must connect the returned ok button itself.
DetailButtons addDetailButtons(QDialog& dlg, QBoxLayout& layout)
{
    DetailButtons b;
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    b.ok = new QPushButton(QStringLiteral("OK"), &dlg);
    b.ok->setObjectName(QStringLiteral("CmdOK"));
    b.ok->setDefault(true);
    b.cancel = new QPushButton(QStringLiteral("キャンセル"), &dlg);
    b.cancel->setObjectName(QStringLiteral("CmdCancel"));
    for (QPushButton* button : {b.ok, b.cancel}) {
        button->setMinimumWidth(90);
        row->addWidget(button);
    }
    layout.addLayout(row);
    QObject::connect(b.cancel, &QPushButton::clicked, &dlg, [&dlg] { ui::guard(&dlg, [&dlg] { dlg.reject(); }); });
    return b;
}

void fixDetailDialogSize(QDialog& dlg)
{
    dlg.adjustSize();
    // No narrower than its title needs in the title bar, beside the bar's
    // icon and its buttons (about 110 pixels).
    QFont titleFont = dlg.font();
    titleFont.setBold(true);
    QSize size = dlg.sizeHint();
    // A title 300 pixels wide asks for at least 410, even if the fields need less.
    size.setWidth(std::max(size.width(), QFontMetrics(titleFont).horizontalAdvance(dlg.windowTitle()) + 110));
    dlg.setFixedSize(size);
}

} // namespace lumo
