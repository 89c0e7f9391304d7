/*
 * Shows a modal, read-only description of one anchor method: four feature lines, a contact table
 * and a link to the method's page. The widgets are built once in the constructor, while each
 * ShowForm call looks up the row for the given number and overwrites the texts before the dialog
 * opens. The page address read in that step is kept in the object, because the link's click
 * handler needs it later. The link is a plain label, so hovering and clicking reach the dialog
 * through its event filter.
 */
#include "anchor/forms/frmanckaisetudlg.h"

#include "anchor/forms/ancselectdata.h"
#include "anchor/forms/formregistry.h"
#include "anchor/forms/usrctrlancselect.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/fonts.h"
#include "ui/guard.h"
#include "ui/sheetview.h"
#include "ui/shellopen.h"
#include "ui/showform.h"
#include "ui/twips.h"

#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

#include <optional>

namespace lumo {

namespace {

// A twip is 1/1440 inch, so at 96 dpi 15 twips make a pixel and 8400 by 6000 comes to 560 by 400
// pixels.
constexpr double kWidth = 8400; // twips
constexpr double kHeight = 6000;

} // namespace

frmAncKaisetuDlg::frmAncKaisetuDlg(QWidget* parent) : QDialog(parent), contacts_(1, 7)
{
    setObjectName(QStringLiteral("frmAncKaisetuDlg"));
    build();
}

void frmAncKaisetuDlg::build()
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ui::font(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    setFixedSize(ui::twipsToPixels(kWidth), ui::twipsToPixels(kHeight));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("PicTokutyou"));
    panel->setStyleSheet(QStringLiteral("QFrame#PicTokutyou { background: white; border: 1px solid #a0a0a0; }"));
    placeTwips(panel, 120, 120, kWidth - 240, 2640);
    auto* heading = new QLabel(QStringLiteral("- 特長 -"), panel);
    heading->setObjectName(QStringLiteral("LblTokutyouTitle"));
    placeTwips(heading, 120, 90, 2000, 300);
    // Rows step by 555 for a height of 540, leaving a gap of 15. The last one starts at 420 + 3 *
    // 555 = 2085 and ends at 2625, just inside the panel's 2640, so a fifth line would need a
    // taller panel.
    for (int i = 0; i < 4; ++i) {
        lblTokutyou_[i] = new QLabel(panel);
        lblTokutyou_[i]->setObjectName(QStringLiteral("LblTokutyou(%1)").arg(i + 1));
        lblTokutyou_[i]->setWordWrap(true);
        lblTokutyou_[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Two wrapped lines each.
        placeTwips(lblTokutyou_[i], 240, 420 + i * 555, kWidth - 600, 540);
    }

    // The order is tied to load(): the first caption belongs to the method name, the other six to
    // consecutive fields of the description row. Reordering here alone would put values beside the
    // wrong captions.
    const QStringList heads = {QStringLiteral("製品名"), QStringLiteral("連絡先"), QStringLiteral("住所"),
                               QStringLiteral("TEL"),    QStringLiteral("FAX"),    QStringLiteral("URL"),
                               QStringLiteral("E-mail")};
    contacts_.setColumnWidth(0, 8.0);
    contacts_.setColumnWidth(1, 74.0);
    // Without heading rows the captions in column 0 are the only headings.
    contacts_.setHeadingRowCount(0);
    for (int r = 1; r <= 7; ++r) {
        contacts_.setText(0, r, heads[r - 1]);
        contacts_.setCellType(1, r, grid::CellType::Static);
        contacts_.setAlignment(1, r, Qt::AlignLeft | Qt::AlignVCenter);
    }
    sprdContact_ = new ui::SheetView(this);
    sprdContact_->setObjectName(QStringLiteral("SprdContact"));
    sprdContact_->setSheet(&contacts_);
    placeTwips(sprdContact_, 120, 2880, kWidth - 240, 2280);

    linkFrame_ = new QFrame(this);
    linkFrame_->setObjectName(QStringLiteral("FrameLink"));
    placeTwips(linkFrame_, 120, 5280, 4000, 360);
    auto* picture = new QLabel(linkFrame_);
    const QPixmap character(ancSelectFolder() + QStringLiteral("chara_rest.png"));
    // A picture that cannot be loaded leaves the label empty, and the link text beside it still
    // works.
    if (!character.isNull())
        picture->setPixmap(character.scaled(ui::twipsToPixels(330), ui::twipsToPixels(330), Qt::KeepAspectRatio,
                                            Qt::SmoothTransformation));
    placeTwips(picture, 0, 0, 360, 360);
    lblHpAddress_ = new QLabel(QStringLiteral("工法の紹介ページへ"), linkFrame_);
    lblHpAddress_->setObjectName(QStringLiteral("LblHpAddress"));
    lblHpAddress_->setStyleSheet(QStringLiteral("color: #0000ff;"));
    placeTwips(lblHpAddress_, 450, 60, 2400, 225);
    // QLabel has no clicked signal, and enter and leave are needed too, so eventFilter() handles
    // all three.
    lblHpAddress_->installEventFilter(this);
    // A frame one pixel high serves as the link's underline, shown only while the pointer is over
    // the text.
    lineHpAddress_ = new QFrame(linkFrame_);
    lineHpAddress_->setObjectName(QStringLiteral("LineHpAddress"));
    lineHpAddress_->setStyleSheet(QStringLiteral("background: #0000ff;"));
    lineHpAddress_->setGeometry(ui::twipsToPixels(450), ui::twipsToPixels(300), ui::twipsToPixels(1500), 1);
    lineHpAddress_->hide();

    auto* ok = new QPushButton(QStringLiteral("閉じる"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    // The right edge falls at 7065 + 1215 = 8280, which keeps the same 120 margin as the panel and
    // the table.
    placeTwips(ok, kWidth - 1335, kHeight - 555, 1215, 375);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAncKaisetuDlg::load(int16_t ancNo, const QString& ancName)
{
    ancNo_ = ancNo;
    ancName_ = ancName;
    ui::CommonControl::SetSpreadStyle(*sprdContact_);
    sprdContact_->setSelectionColors(ui::rgb(255, 255, 255), ui::rgb(0, 0, 0)); // a table to read
    setWindowTitle(ancName + QStringLiteral("の説明"));

    // Fields of a description: page, lines 1-4, then the six contact values.
    const QStringList row = AncSelectTexts::delivered().row(QStringLiteral("kaisetu"), QString::number(ancNo));
    // value() gives an empty string past the end of the list, so a missing or short row yields
    // blank texts instead of an out-of-range access.
    pageAddress_ = row.value(1).trimmed();
    // Hiding the frame takes picture, text and underline with it, so a method with no page offers
    // nothing to click.
    linkFrame_->setVisible(!pageAddress_.isEmpty());
    for (int i = 0; i < 4; ++i)
        lblTokutyou_[i]->setText(QStringLiteral("・") + row.value(2 + i));
    contacts_.setText(1, 1, ancName);
    // Row 2 takes field 6 and row 7 takes field 11; row 1 holds the caller's name, not a field.
    for (int r = 2; r <= 7; ++r)
        contacts_.setText(1, r, row.value(6 + r - 2));
}

void frmAncKaisetuDlg::ShowForm(int16_t ancNo, const QString& ancName)
{
    pageAddress_.clear();
    load(ancNo, ancName);
    ui::showModal(*this, formRegistry());
}

void frmAncKaisetuDlg::setLinkHover(bool hover)
{
    lineHpAddress_->setVisible(hover);
    // With no link cursor available, hovering still shows the underline and the pointer keeps its
    // normal shape.
    const std::optional<QCursor> pointer = hover ? ancSelectLinkCursor() : std::nullopt;
    if (pointer)
        setCursor(*pointer);
    else
        unsetCursor();
}

bool frmAncKaisetuDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblHpAddress_) {
        if (event->type() == QEvent::Enter)
            setLinkHover(true);
        else if (event->type() == QEvent::Leave)
            setLinkHover(false);
        else if (event->type() == QEvent::MouseButtonRelease
                 && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            ui::guard(this, [this] { ui::ShellOpenOrSay(pageAddress_); });
    }
    // The label's events are only observed here, so they still go on to the base class.
    return QDialog::eventFilter(watched, event);
}

} // namespace lumo
