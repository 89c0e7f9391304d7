#include "anchor/forms/criteriadialog.h"

#include "anchor/forms/cellpicture.h"
#include "ui/fonts.h"
#include "ui/twips.h"

#include <QDialog>
#include <QPushButton>

namespace lumo {

void setUpCriteriaDialog(QDialog& dlg, const QString& name, const QString& caption, int width, int height)
{
    dlg.setObjectName(name);
    dlg.setWindowTitle(caption);
    dlg.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                       | Qt::WindowCloseButtonHint);
    dlg.setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), 9));
    dlg.setFixedSize(ui::twipsToPixels(width), ui::twipsToPixels(height));
}

QPushButton* criteriaButton(QWidget& parent, const QString& name, const QString& caption, int left, int top,
                            int width, int height)
{
    auto* b = new QPushButton(caption, &parent);
    b->setObjectName(name);
    b->setFont(ui::font(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    b->setAutoDefault(false);
    placeTwips(*b, left, top, width, height);
    return b;
}

} // namespace lumo
