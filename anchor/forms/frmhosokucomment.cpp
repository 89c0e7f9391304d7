/*
 * Shows a fixed note in a small frameless window that its caller places; the close button is
 * inside because the window has no title bar.
 */
#include "anchor/forms/frmhosokucomment.h"

#include "ui/guard.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumo {

QString frmHosokuComment::noteText()
{
    return QStringLiteral("ここでは、テンドン選定書が出力されますが、その内容は標準的な一例でありますので、"
                          "特別な場合はWord出力で編集してください。");
}

frmHosokuComment::frmHosokuComment(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    // The style sheet below selects the window by this name, so both have to be changed together.
    setObjectName(QStringLiteral("frmHosokuComment"));
    // Pale yellow with an orange frame.
    setStyleSheet(QStringLiteral("QDialog#frmHosokuComment { background: #FFFFE8; border: 2px solid #FF8C00; }"));
    auto* label = new QLabel(noteText(), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setWordWrap(true);
    // The fixed width makes the text wrap; the height of the window follows from it.
    label->setFixedWidth(ui::twipsToPixels(4200));
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 10);
    layout->addWidget(label);
    layout->addWidget(close, 0, Qt::AlignRight);
    connect(close, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { accept(); }); });
}

void frmHosokuComment::ShowForm(int topTwips, int leftTwips, QWidget* owner)
{
    frmHosokuComment note(owner);
    // move() takes x first, so left comes before top here, the reverse of this function's own
    // parameters.
    note.move(ui::twipsToPixels(leftTwips), ui::twipsToPixels(topTwips));
    note.exec();
}

} // namespace lumo
