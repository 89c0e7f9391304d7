/*
 * Draws a beam section with its dimensions and shows it in a fixed-size dialog above the formula
 * for the placing length. The picture is painted in code with fixed pixel positions, so the bars
 * and dimension lines must be moved together.
 */
#include "ui/dlghaitilen.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace ui {

QPixmap DlgHaitiLen::picture()
{
    QPixmap pm(300, 150);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect beam(40, 30, 220, 70);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(0xdd, 0xe6, 0xee));
    p.drawRect(beam);
    // Bars at the centre cover from each side.
    p.setBrush(QColor(0x55, 0x55, 0x55));
    const int cover = 25;
    // The step is (220 - 50) / 4 = 42 in whole numbers, so from x = 65 the bars stand at 65, 107,
    // 149, 191 and 233, within the limit of 234.
    for (int x = beam.left() + cover; x <= beam.right() - cover; x += (beam.width() - 2 * cover) / 4)
        p.drawEllipse(QPoint(x, beam.bottom() - 15), 5, 5);
    // Dimension lines: the width, the covers and the placing length.
    p.setPen(QPen(Qt::darkRed, 1));
    auto dim = [&](int x1, int x2, int y, const QString& text) {
        p.drawLine(x1, y, x2, y);
        p.drawLine(x1, y - 4, x1, y + 4);
        p.drawLine(x2, y - 4, x2, y + 4);
        p.drawText(QRect(x1, y - 16, x2 - x1, 14), Qt::AlignCenter, text);
    };
    dim(beam.left(), beam.right(), 20, QStringLiteral("梁幅"));
    dim(beam.left(), beam.left() + cover, 122, QStringLiteral("芯かぶり"));
    dim(beam.right() - cover, beam.right(), 122, QStringLiteral("芯かぶり"));
    // Widened by the bar radius of 5 at each end, so the line agrees with the formula in the
    // dialog: 219 - 2 × 25 + 10 = 179, from x = 60 to 239.
    dim(beam.left() + cover - 5, beam.right() - cover + 5, 142, QStringLiteral("配置長"));
    return pm;
}

DlgHaitiLen::DlgHaitiLen(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("DlgHaitiLen"));
    setWindowTitle(QStringLiteral("鉄筋の配置長"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* pic = new QLabel(this);
    pic->setObjectName(QStringLiteral("Picture1"));
    pic->setPixmap(picture());
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("cmdOK"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* box = new QVBoxLayout(this);
    box->addWidget(pic);
    box->addWidget(new QLabel(QStringLiteral("※芯かぶりから計算する場合は、以下の式による。"), this));
    box->addWidget(new QLabel(QStringLiteral("鉄筋の配置長 ＝ 梁幅 － 芯かぶり × 2 ＋ 鉄筋径"), this));
    box->addLayout(buttons);
    // Ties the dialog to the layout's size hint, so it fits the picture and texts and cannot be
    // resized.
    box->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace ui
