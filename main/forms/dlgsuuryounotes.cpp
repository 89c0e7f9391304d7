/*
 * Fills the note dialogs that the caller hands in; the dialogs themselves are not created here.
 * Each function in notes names the dialog, gives it an outer layout, puts its texts into a sunken
 * frame and ends by passing the dialog, the outer layout and the title to finishNoteDialog. The
 * two local helpers build the frame and the text labels.
 */
#include "main/forms/notedialogs.h"

#include "main/forms/dialogframe.h"

#include "ui/fonts.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace tervan {

namespace {

// The framed area that holds a note's texts.
QVBoxLayout* framedArea(QDialog* dlg, QVBoxLayout* box)
{
    // The returned layout is installed on the frame, so its parentWidget() is the frame; the
    // callers use that as the parent of their labels.
    auto* frame = new QFrame(dlg);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    box->addWidget(frame);
    return new QVBoxLayout(frame);
}

// With the default width of 0 the text stays on one unwrapped line; a positive width in pixels
// fixes the label to it and wraps the text.
QLabel* line(const QString& text, QWidget* parent, int width = 0)
{
    auto* l = new QLabel(text, parent);
    if (width > 0) {
        l->setWordWrap(true);
        l->setFixedWidth(width);
    }
    return l;
}

} // namespace

namespace notes {

// How anchor quantities are entered and worked out.
void suuryouInfo(QDialog* dlg)
{
    dlg->setObjectName(QStringLiteral("DlgSuuryouInfo"));
    auto* box = new QVBoxLayout(dlg);
    QVBoxLayout* area = framedArea(dlg, box);
    QWidget* parent = area->parentWidget();
    area->addWidget(line(QStringLiteral("①数量の入力方法"), parent));
    area->addWidget(line(QStringLiteral("「本数」は、工事一式当たりのアンカー本数を入力して下さい。"), parent, 520));
    area->addWidget(line(
        QStringLiteral("「反力体等厚さ」および「削孔土質」は、アンカー1本当たりの数量を入力して下さい。"), parent, 520));
    area->addWidget(line(QStringLiteral("②算出式"), parent));
    // The formulas are padded with spaces to line up their equals signs, which works only in a
    // fixed-pitch font.
    const QFont mono = ui::font(QStringLiteral("ＭＳ ゴシック"), 9);
    const QString formulas[] = {
        QStringLiteral("全長（テンドン長）＝ アンカー長 ＋ 緊張余長"),
        QStringLiteral("アンカー長 　　　 ＝ 削孔長 ＋ 反力体等厚さ"),
        QStringLiteral("自由長　　 　　　 ＝ アンカー長 － アンカー体長"),
        QStringLiteral("削孔長　　　　　  ＝ 削孔土質の合計"),
        // The exponent of the diameter set small and raised.
        QStringLiteral("グラウト　　　　  ＝ π × 削孔径<sup>2</sup> ÷ 4 × 削孔長 × ( 1 ＋ ロス率 )"),
    };
    for (const QString& f : formulas) {
        // Rich text collapses runs of plain spaces, which would undo the padding, so each becomes
        // a non-breaking one; full-width spaces are left alone. The replacement also reaches into
        // tags: the sup tag survives because it has no space in it, but a tag with attributes
        // would be broken. It works on a copy, as replace() changes the string in place.
        auto* l = line(QString(f).replace(QLatin1Char(' '), QStringLiteral("&nbsp;")), parent);
        l->setTextFormat(Qt::RichText);
        l->setFont(mono);
        l->setContentsMargins(16, 0, 0, 0);
        area->addWidget(l);
    }
    auto* picture = new QLabel(parent);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setPixmap(QPixmap(QStringLiteral(":/images/suuryou_info.svg")));
    picture->setAlignment(Qt::AlignCenter);
    area->addWidget(picture);
    finishNoteDialog(*dlg, box, QStringLiteral("アンカー数量について"));
}

// The grout loss rate.
void suuryouLoss(QDialog* dlg)
{
    dlg->setObjectName(QStringLiteral("DlgSuuryouLoss"));
    auto* box = new QVBoxLayout(dlg);
    QVBoxLayout* area = framedArea(dlg, box);
    area->addWidget(line(QStringLiteral("国土交通省土木工事積算基準"), area->parentWidget()));
    area->addWidget(line(QStringLiteral("設計におけるロス率（K）は、2.2を標準とする。ただし、過去の実績や土質条件等により"
                                        "本係数を使用することが不合理である場合は、別途考慮する。"),
                         area->parentWidget(), 420));
    finishNoteDialog(*dlg, box, QStringLiteral("ロス率について"));
}

// The machine moves and scaffolding.
void suuryouIsetu(QDialog* dlg)
{
    dlg->setObjectName(QStringLiteral("DlgSuuryouIsetu"));
    auto* box = new QVBoxLayout(dlg);
    QVBoxLayout* area = framedArea(dlg, box);
    area->addWidget(line(QStringLiteral("「ボーリングマシン移設」および「足場工」は、工事一式当たりの数量を入力して下さい。"),
                         area->parentWidget(), 420));
    finishNoteDialog(*dlg, box, QStringLiteral("移設工および足場工について"));
}

} // namespace notes

} // namespace tervan
