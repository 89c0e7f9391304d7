/*
 * Builds the common parts of side dialogs: the fixed frame, the default close button, resource
 * pictures and wrapped labels, and hands a dialog on to the modal runner. The caller installs the
 * dialog's layout before it calls fixedDialog, because the size constraint and the width floor for
 * the title live in that layout. Buttons and labels made here belong to the parent passed in,
 * which deletes them.
 */
#include "reaction/forms/sideframe.h"

#include "reaction/forms/formregistry.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QPushButton>

namespace kovo::sideui {

void fixedDialog(QDialog& dlg, const QString& caption)
{
    dlg.setWindowTitle(caption);
    dlg.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (dlg.layout()) {
        dlg.layout()->setSizeConstraint(QLayout::SetFixedSize);
        // A small dialog is made wide enough for its title (icon and buttons
        // of the frame included), so the title bar shows it whole.
        QFont bold = dlg.font();
        bold.setBold(true);
        // A caption 120 pixels wide in bold gives a spacer 230 wide and 0 high.
        const int titleWidth = QFontMetrics(bold).horizontalAdvance(caption) + 110;
        dlg.layout()->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
    }
}

QPushButton* closeButton(QDialog& dlg)
{
    auto* b = new QPushButton(QStringLiteral("閉じる"), &dlg);
    b->setObjectName(QStringLiteral("cmdClose"));
    b->setDefault(true);
    QObject::connect(b, &QPushButton::clicked, &dlg, &QDialog::accept);
    return b;
}

QPixmap pictureOf(const QString& name)
{
    return QPixmap(QStringLiteral(":/kovo/%1.svg").arg(name));
}

QLabel* picture(const QString& name, QWidget* parent, const QString& objectName)
{
    auto* l = new QLabel(parent);
    l->setPixmap(pictureOf(name));
    l->setAlignment(Qt::AlignCenter);
    // Without an objectName the label takes the picture's name, so findChild can still reach it.
    l->setObjectName(objectName.isEmpty() ? name : objectName);
    return l;
}

QLabel* text(const QString& t, QWidget* parent, const QString& objectName)
{
    auto* l = new QLabel(t, parent);
    l->setWordWrap(true);
    if (!objectName.isEmpty())
        l->setObjectName(objectName);
    return l;
}

int showModal(QDialog& dlg)
{
    return ui::showModal(dlg, formRegistry());
}

} // namespace kovo::sideui
