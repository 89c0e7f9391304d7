/*
 * Builds a fixed-size note window with five text lines on a white framed box and one button that
 * closes it. All the work is in the constructor: the widest line is measured first, and its
 * surplus over the design width then widens the window, the box and the labels and shifts the
 * button.
 */
#include "anchor/forms/dlgplatenutcomment.h"

#include "ui/fonts.h"
#include "ui/guard.h"
#include "ui/twips.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace lumo {

DlgPlateNutComment::DlgPlateNutComment(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DlgPlateNutComment"));
    setWindowTitle(QStringLiteral("プレート寸法、ヘッド・ナット径について"));
    setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), 9));
    const QStringList lines{QStringLiteral("　プレート寸法（u,t,C）およびヘッド・ナット径（D2）は、現場打ち反力体の支圧応力度や"),
                            QStringLiteral("プレート計算で使用します。（平板ブロック、連続板は、仮想梁幅の設定でも使用）"),
                            QStringLiteral("　初期登録の寸法は、アンカーメーカーのカタログ値になります。"),
                            QStringLiteral("　カタログの寸法は、標準削孔径による箱抜き径および所定のコンクリート（モルタル）"),
                            QStringLiteral("強度から定められております。")};
    // The lines keep their breaks; the window widens to the widest of them
    // in the font it is shown with.
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, QFontMetrics(font()).horizontalAdvance(line) + 4);
    // The design width of 6435 twips is the lower bound. extra is 0 when every line fits, so the
    // layout keeps its design size; otherwise it carries the surplus pixels.
    const int labelWidth = std::max(ui::twipsToPixels(6435), widest);
    const int extra = labelWidth - ui::twipsToPixels(6435);
    setFixedSize(ui::twipsToPixels(7185) + extra, ui::twipsToPixels(2850));
    // The labels are siblings of this box, not its children, so the box has to be created first
    // for them to stack above it.
    auto* box = new QFrame(this);
    box->setGeometry(ui::twipsToPixels(150), ui::twipsToPixels(210), ui::twipsToPixels(6855) + extra,
                     ui::twipsToPixels(2055));
    box->setAutoFillBackground(true);
    box->setFrameShape(QFrame::Box);
    box->setStyleSheet(QStringLiteral("QFrame { background: white; }"));
    // Tops in twips from the dialog's upper edge. Steps of 270 join the lines of a paragraph,
    // steps of 360 start a new one.
    const int ys[] = {510, 780, 1140, 1500, 1770};
    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(lines[i], this);
        l->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setGeometry(ui::twipsToPixels(375), ui::twipsToPixels(ys[i]), labelWidth, ui::twipsToPixels(255));
    }
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setGeometry(ui::twipsToPixels(5790) + extra, ui::twipsToPixels(2370), ui::twipsToPixels(1215), ui::twipsToPixels(375));
    connect(close, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { accept(); }); });
}

} // namespace lumo
