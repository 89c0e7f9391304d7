/*
 * Offers four data exchange actions as buttons and returns the number of the one pressed, without
 * carrying out any of them. The constructor draws the two button pictures with QPainter, lays out
 * the groups and connects the buttons to choose(), which stores the number and closes the dialog.
 * ShowForm places the dialog, runs it and reads the stored number. Sizes and positions are given
 * in twips and converted to pixels on use.
 */
#include "main/forms/dlgxml.h"

#include "main/forms/dialogframe.h"
#include "main/forms/formregistry.h"
#include "ui/guard.h"
#include "ui/twips.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace tervan {

namespace {

constexpr int FormWidth = 4665;  // twips
constexpr int FormHeight = 3990;
// A twip is 1/1440 inch, so at 96 dpi there are 15 to a pixel and a big button measures 111 x 47
// pixels.
constexpr int BigButtonWidth = 1665;
constexpr int BigButtonHeight = 705;

QSize twips(int w, int h)
{
    return {ui::twipsToPixels(w), ui::twipsToPixels(h)};
}

// The stability button's picture: a slope with its slip circle.
QIcon stabilityPicture(const QSize& size)
{
    QPixmap pixmap(size);
    // A new QPixmap has undefined contents, so it must be filled before anything is drawn on it.
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    QPainterPath ground;
    // All points are fractions of the picture size, so the drawing scales with the button. As y
    // grows downwards, the ground runs from the high side at 0.25 h on the left to the low side at
    // 0.8 h on the right.
    ground.moveTo(0, h * 0.25);
    ground.lineTo(w * 0.3, h * 0.25);
    ground.lineTo(w * 0.7, h * 0.8);
    ground.lineTo(w, h * 0.8);
    ground.lineTo(w, h);
    ground.lineTo(0, h);
    ground.closeSubpath();
    p.fillPath(ground, QColor(220, 240, 160));
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.drawPath(ground);
    p.setPen(QPen(QColor(200, 0, 0), 2, Qt::SolidLine));
    // Qt takes arc angles in sixteenths of a degree, counterclockwise from three o'clock. This arc
    // runs from 200 to 300 degrees on an ellipse centred on the top edge: it starts near (0.17 w,
    // 0.31 h), reaches its lowest point at 0.9 h and ends near (0.75 w, 0.78 h). It therefore
    // stays inside the picture although the rectangle begins above it.
    p.drawArc(QRectF(w * 0.15, -h * 0.9, w * 0.8, h * 1.8), 200 * 16, 100 * 16);
    return QIcon(pixmap);
}

// The CAD button's picture: a drawing sheet with a section and a dimension.
QIcon cadPicture(const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    p.setPen(QPen(QColor(0, 0, 128), 1));
    p.drawRect(QRectF(w * 0.2, h * 0.1, w * 0.6, h * 0.8));
    p.setPen(QPen(QColor(0, 0, 0), 2));
    p.drawPolyline(QPolygonF({QPointF(w * 0.25, h * 0.35), QPointF(w * 0.42, h * 0.35), QPointF(w * 0.6, h * 0.7),
                              QPointF(w * 0.75, h * 0.7)}));
    p.setPen(QPen(QColor(200, 0, 0), 1));
    p.drawLine(QPointF(w * 0.25, h * 0.2), QPointF(w * 0.75, h * 0.2));
    return QIcon(pixmap);
}

QPushButton* pictureButton(const char* name, const QString& tip, const QIcon& icon, QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    b->setFixedSize(twips(BigButtonWidth, BigButtonHeight));
    b->setIcon(icon);
    // setFixedSize has already resized the button, so size() is the final size here. The 8 pixels
    // taken off leave a margin around the icon.
    b->setIconSize(b->size() - QSize(8, 8));
    return b;
}

} // namespace

DlgXML::DlgXML(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("DlgXML"));
    auto* box = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    // The same size as the icon size set in pictureButton, so the pictures are shown without
    // scaling; keep the two in step.
    const QSize picture = twips(BigButtonWidth, BigButtonHeight) - QSize(8, 8);
    auto* stabilo = new QGroupBox(QStringLiteral("Stabilo形式"), this);
    stabilo->setObjectName(QStringLiteral("Frame1_0"));
    auto* s = new QVBoxLayout(stabilo);
    auto* cmdStabilo = pictureButton(
        "CmdStabilo", QStringLiteral("ヴェルモ開発の安定計算ソフトStabiloからのデータ読み込みができます"),
        stabilityPicture(picture), stabilo);
    s->addWidget(cmdStabilo, 0, Qt::AlignCenter);
    auto* cad = new QGroupBox(QStringLiteral("CAD形式"), this);
    cad->setObjectName(QStringLiteral("Frame1_1"));
    auto* c = new QVBoxLayout(cad);
    auto* cmdCad = pictureButton(
        "CmdMORVA5",
        QStringLiteral("QXF形式（ヴェルモ開発のCADソフト）、DXF形式、SXF形式（SFC,P21）で断面図データの書き出しができます"),
        cadPicture(picture), cad);
    c->addWidget(cmdCad, 0, Qt::AlignCenter);
    top->addWidget(stabilo);
    top->addWidget(cad);
    box->addLayout(top);

    auto* xml = new QGroupBox(QStringLiteral("ヴェルモ共通地形データ（XML形式）"), this);
    xml->setObjectName(QStringLiteral("Frame2"));
    auto* x = new QGridLayout(xml);
    auto* read = new QPushButton(QStringLiteral("読み込み"), xml);
    read->setObjectName(QStringLiteral("CmdXML_0"));
    auto* save = new QPushButton(QStringLiteral("保存"), xml);
    save->setObjectName(QStringLiteral("CmdXML_1"));
    for (QPushButton* b : {read, save})
        b->setFixedSize(twips(BigButtonWidth, BigButtonHeight));
    x->addWidget(read, 0, 0, Qt::AlignCenter);
    x->addWidget(save, 0, 1, Qt::AlignCenter);
    auto* note = new QLabel(QStringLiteral("※ヴェルモ開発（株）の共通地形データを操作します。"), xml);
    note->setObjectName(QStringLiteral("Label1"));
    x->addWidget(note, 1, 0, 1, 2);
    box->addWidget(xml);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setFixedSize(twips(1215, 375));
    bottom->addWidget(close);
    box->addLayout(bottom);

    // The numbers are the return values of ShowForm and do not follow the layout: the Stabilo
    // button at the top left gives 2.
    connect(read, &QPushButton::clicked, this, [this] { choose(0); });
    connect(save, &QPushButton::clicked, this, [this] { choose(1); });
    connect(cmdStabilo, &QPushButton::clicked, this, [this] { choose(2); });
    connect(cmdCad, &QPushButton::clicked, this, [this] { choose(3); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    makeFixedDialog(*this, QStringLiteral("データ互換"));
    // At least the form's own size; larger where the texts need it.
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    // expandedTo takes the larger width and the larger height separately. At 96 dpi the form is
    // 311 x 266 pixels, so a size hint of 340 x 240 would give 340 x 266.
    setFixedSize(sizeHint().expandedTo(twips(FormWidth, FormHeight)));
}

void DlgXML::choose(int16_t choice)
{
    // This is the one place where a choice is stored; 閉じる and the close box bypass it, so the
    // result stays -1.
    result_ = choice;
    accept();
}

int16_t DlgXML::ShowForm(int32_t posLeft, int32_t posTop, QWidget* owner)
{
    DlgXML dlg(owner);
    dlg.result_ = -1;
    // Done before the dialog is shown, since Qt picks a position itself for a dialog that has not
    // been moved.
    dlg.move(ui::twipsToPixels(posLeft), ui::twipsToPixels(posTop));
    ui::showModal(dlg, formRegistry());
    return dlg.result_;
}

} // namespace tervan
