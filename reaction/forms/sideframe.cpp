#include "reaction/forms/sideframe.h"

#include "reaction/forms/formregistry.h"

#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QPushButton>

namespace kovo::sideui {

void fixedDialog(QDialog& dlg, const QString& caption)
{
    dlg.setWindowTitle(caption);
    dlg.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (dlg.layout())
        dlg.layout()->setSizeConstraint(QLayout::SetFixedSize);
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
