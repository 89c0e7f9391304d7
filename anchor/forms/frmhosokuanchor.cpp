/*
 * Builds five modal explanation windows out of fixed text, formula and picture widgets. Small
 * helpers make the parts: text() a wrapped paragraph, formula() a fraction, panel() the white
 * frame that stacks them from top to bottom. A window's constructor hands its content to
 * HosokuWindow::finish(), which adds the close button and fixes the size, so finish() has to be
 * the last step. The static ShowForm() functions go through showOver(), which creates the window
 * on the stack, runs it and destroys it again. One window shows a sheet instead of a panel and
 * owns the sheet's model itself.
 */
#include "anchor/forms/frmhosokuanchor.h"

#include "anchor/forms/formregistry.h"
#include "platform/grid/sheetmodel.h"
#include "ui/commoncontrol.h"
#include "ui/fonts.h"
#include "ui/sheetview.h"
#include "ui/showform.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <cmath>

namespace lumo {

namespace {

const QChar Q(0x22); // the double quotation mark of the quoted terms

QLabel* text(const QString& s)
{
    auto* l = new QLabel(s);
    l->setWordWrap(true);
    // QLabel otherwise guesses from the content whether a string is rich text; plain text shows
    // the string as it stands and keeps its line breaks.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// A label that draws a short red wavy line under one part of its text, as a
// marker on a term of a formula.
class WavyLabel : public QLabel {
public:
    WavyLabel(const QString& s, const QString& marked) : QLabel(s), marked_(marked)
    {
        setTextFormat(Qt::PlainText);
        // Four pixels below the text are kept free for the wave, which runs from the text's lower
        // edge to about two pixels beneath it.
        setContentsMargins(0, 0, 0, 4);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QLabel::paintEvent(e);
        const qsizetype pos = text().indexOf(marked_);
        if (pos < 0)
            return;
        const QFontMetrics fm(font());
        // The wave starts after the width of the text in front of the marked part. This reckons
        // from the left edge of the contents, so it fits only while the label is no wider than its
        // text. The one use meets this: its denominator is the longest line of its fraction and
        // sets the column's width.
        const int x0 = contentsRect().left() + fm.horizontalAdvance(text().left(pos));
        const int x1 = x0 + fm.horizontalAdvance(marked_);
        const int y = contentsRect().top() + fm.ascent() + fm.descent() + 1;
        QPainterPath wave(QPointF(x0, y));
        // Each step of four pixels draws a bump over two and a flat piece over two, the bumps
        // turning up and down by turns: with x0 = 0 and x1 = 10 the steps start at 0 (up), 4
        // (down) and 8 (up), and the line ends at 12, past the marked part by less than one step.
        for (int x = x0; x < x1; x += 4)
            wave.quadTo(x + 1, (x - x0) % 8 == 0 ? y - 2 : y + 2, x + 2, y), wave.quadTo(x + 3, y, x + 4, y);
        QPainter p(this);
        p.setPen(QPen(Qt::red, 1));
        p.drawPath(wave);
    }

private:
    QString marked_;
};

// lead, then numerator over a line over denominator, then tail.
QWidget* formula(const QString& lead, QLabel* numerator, QLabel* denominator, const QString& tail = QString())
{
    // The parts are made without a parent and become children of w through the layouts, so whoever
    // owns w also owns the two labels passed in.
    auto* w = new QWidget;
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(24, 2, 0, 2);
    auto* frac = new QVBoxLayout;
    frac->setSpacing(1);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: black"));
    numerator->setAlignment(Qt::AlignHCenter);
    denominator->setAlignment(Qt::AlignHCenter);
    frac->addWidget(numerator);
    frac->addWidget(line);
    frac->addWidget(denominator);
    row->addWidget(new QLabel(lead));
    row->addLayout(frac);
    if (!tail.isEmpty())
        row->addWidget(new QLabel(tail));
    row->addStretch();
    return w;
}

QWidget* formula(const QString& lead, const QString& numerator, const QString& denominator,
                 const QString& tail = QString())
{
    return formula(lead, new QLabel(numerator), new QLabel(denominator), tail);
}

// The white panel with a thin black border that holds the texts.
QFrame* panel(std::initializer_list<QWidget*> items)
{
    auto* f = new QFrame;
    f->setObjectName(QStringLiteral("panel"));
    // Bound to the object name because QLabel derives from QFrame: a bare QFrame rule would put a
    // border around the texts as well.
    f->setStyleSheet(QStringLiteral("QFrame#panel { background: white; border: 1px solid black; }"));
    // Wide enough that no formula line wraps.
    f->setMinimumWidth(680);
    auto* l = new QVBoxLayout(f);
    for (QWidget* w : items)
        l->addWidget(w);
    l->addStretch();
    return f;
}

// The picture of the anchor inclination: a wall standing in the ground, an
// anchor through it running down to the right, and the angle between the
// horizontal and the anchor.
class InclinationPicture : public QWidget {
public:
    InclinationPicture() { setFixedSize(320, 200); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), Qt::white);
        const int wallX = 110;
        const int ground = 30;
        // Ground behind the wall, and below the excavation.
        p.fillRect(QRect(wallX, ground, width() - wallX - 10, height() - ground - 10), QColor(235, 220, 190));
        // The soil left of the wall starts at y = 150 against 30 on the right, so 120 pixels of
        // wall stand free above the excavation floor.
        p.fillRect(QRect(10, 150, wallX - 10, height() - 160), QColor(235, 220, 190));
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(wallX, ground, width() - 10, ground);
        p.drawLine(10, 150, wallX, 150);
        // The wall.
        p.fillRect(QRect(wallX - 8, ground - 10, 8, height() - ground), QColor(150, 150, 150));
        p.drawRect(QRect(wallX - 8, ground - 10, 8, height() - ground));
        // The anchor, down to the right at 25 degrees.
        const QPointF head(wallX - 14, 80);
        const double a = 25.0 * 3.14159265358979 / 180.0;
        // Screen y grows downwards, so adding the sine leads down: from the head at (96, 80) the
        // tip lies near (277, 165), inside the 320 by 200 widget.
        const QPointF tip(head.x() + 200 * std::cos(a), head.y() + 200 * std::sin(a));
        p.setPen(QPen(Qt::blue, 3));
        p.drawLine(head, tip);
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawLine(head, QPointF(head.x() + 190, head.y()));
        p.setPen(QPen(Qt::red, 1));
        // Qt counts arc angles in sixteenths of a degree, from three o'clock and positive
        // anticlockwise, so the negative span sweeps 25 degrees down from the dashed horizontal to
        // the anchor. It has to change together with the angle in a.
        p.drawArc(QRectF(head.x() - 110, head.y() - 110, 220, 220), 0, -25 * 16);
        p.setPen(Qt::black);
        p.drawText(QPointF(head.x() + 116, head.y() + 22), QStringLiteral("α"));
    }
};

} // namespace

HosokuWindow::HosokuWindow(QWidget* owner, const QString& name, const QString& caption) : QDialog(owner)
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), 9));
}

void HosokuWindow::runModal()
{
    ui::showModal(*this, formRegistry());
}

// Call once, as the last step of a constructor: it installs the window's layout, which makes
// content a child of the window, and then freezes the size at what the layout asks for. Anything
// added later would get no extra room.
void HosokuWindow::finish(QWidget* content)
{
    auto* close = new QPushButton(QStringLiteral("閉じる"));
    close->setObjectName(QStringLiteral("OKButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* l = new QVBoxLayout(this);
    l->addWidget(content);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    l->addLayout(buttons);
    setFixedSize(sizeHint());
}

// ---------------------------------------------------------------------------

frmHosokuAncSelect::frmHosokuAncSelect(QWidget* owner)
    : HosokuWindow(owner, QStringLiteral("frmHosokuAncSelect"), QStringLiteral("アンカー選定についての補足説明")),
      sheet_(new grid::SheetModel(2, 3))
{
    const QChar LF(10);
    grid::SheetModel& s = *sheet_;
    s.setText(1, grid::SheetModel::HeadingRow, QStringLiteral("アンカー選定方法"));
    s.setText(2, grid::SheetModel::HeadingRow, QStringLiteral("説明"));
    const QString ways[] = {QStringLiteral("アンカー工法を検索する"), QStringLiteral("採用工法が決まっている"),
                            QStringLiteral("複数の工法を任意に選定する")};
    const QString notes[] = {
        QStringLiteral("アンカー工法を検索する機能で、色々な条件で工法を絞り込みたい場合に使用します。") + LF
            + QStringLiteral("対象は永久アンカーのみです。"),
        QStringLiteral("採用したいアンカー工法が既に決まっている場合に使用します。") + LF
            + QStringLiteral("該当するアンカー工法のテンドン選定書が出力されます。") + LF
            + QStringLiteral("対象は永久アンカーのみです。"),
        QStringLiteral("複数のアンカー工法を任意に選定して検討する場合に使用します。") + LF
            + QStringLiteral("対象はすべてのアンカー工法（永久および仮設）です。"),
    };
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 2; ++c) {
            s.setCellType(c, r, grid::CellType::Static);
            s.setAlignment(c, r, Qt::AlignLeft | Qt::AlignVCenter);
        }
        s.setText(1, r, ways[r - 1]);
        s.setText(2, r, notes[r - 1]);
        // 14 for each line plus 4: the first note has one LF, so two lines and 32; the second has
        // two, so three lines and 46.
        s.setRowHeight(r, 14 * (notes[r - 1].count(LF) + 1) + 4);
    }
    s.setColumnWidth(1, 28);
    s.setColumnWidth(2, 82);
    view_ = new ui::SheetView;
    view_->setObjectName(QStringLiteral("vaSpread1"));
    view_->setSheet(sheet_);
    ui::CommonControl::SetSpreadStyle(*view_);
    view_->setMinimumSize(860, 230);
    finish(view_);
}

frmHosokuAncSelect::~frmHosokuAncSelect()
{
    // The view is a child widget and is destroyed only later, by the base class, so it must let go
    // of the model before the model is deleted.
    view_->setSheet(nullptr);
    delete sheet_;
}

const grid::SheetModel& frmHosokuAncSelect::sheet() const
{
    return *sheet_;
}

void frmHosokuAncSelect::ShowForm(QWidget* owner)
{
    showOver<frmHosokuAncSelect>(owner);
}

// ---------------------------------------------------------------------------

frmHosokuPFsDlg::frmHosokuPFsDlg(QWidget* owner)
    : HosokuWindow(owner, QStringLiteral("frmHosokuPFsDlg"), QStringLiteral("計画安全率についての捕捉説明"))
{
    // The list runs from top to bottom and derives formula ③: ① and ② are each solved for
    // PFs・ΣT－ΣS and set equal. The wavy line marks the term in which the denominator differs from
    // the numerator. With sinβ・tanφ = 0.4, cosβ = 0.8 and PFs = 1.2, Po1 is 1.2 / 1.36, about 0.88
    // of Po2; with PFs = 1 both are the same.
    finish(panel({
        text(QStringLiteral("　ここでは、計画安全率 PFs の入力が必要になります。それは次の理由によります。")),
        text(QStringLiteral("　上式はアンカー力の引き止め力を安全率算出の滑動力から除算し、締め付け力を抵抗力に加算する式です。")),
        formula(QStringLiteral("PFs  ="), QStringLiteral("ΣS＋Po1・sinβ・tanφ"), QStringLiteral("ΣT－Po1・cosβ"),
                QStringLiteral("・・・　①")),
        text(QStringLiteral("　下式はアンカー力の引き止め、締め付け力を安全率算出の抵抗力に加算する式です。")),
        formula(QStringLiteral("PFs  ="), QStringLiteral("ΣS＋Po2・(sinβ・tanφ＋cosβ)"), QStringLiteral("ΣT"),
                QStringLiteral("・・・　②")),
        text(QStringLiteral("　ここで、上式① を変形すると、\n"
                            "（ΣT－Po1・cosβ）・PFs  =  ΣS＋Po1・sinβ・tanφ\n"
                            "PFs・ΣT－ΣS  =  Po1・（sinβ・tanφ＋PFs・cosβ)　・・・　①'")),
        text(QStringLiteral("　また、下式② を変形すると、\n"
                            "PFs・ΣT－ΣS  =  Po2・（sinβ・tanφ＋cosβ)　・・・　②'")),
        text(QStringLiteral("　式①'、②' より Po1 と Po2 の関係は、式③ のようになります。\n"
                            "Po1・（sinβ・tanφ＋PFs・cosβ）  =  Po2・（sinβ・tanφ＋cosβ)")),
        formula(QStringLiteral("Po1 =  Po2・"), new QLabel(QStringLiteral("sinβ・tanφ＋cosβ")),
                new WavyLabel(QStringLiteral("sinβ・tanφ＋PFs・cosβ"), QStringLiteral("PFs・cosβ")),
                QStringLiteral("・・・　③")),
        text(QStringLiteral("　したがって、上式をとった場合のアンカー力の算出には PFs が必要になります。"
                            "また、PFs の値が大きくなるにつれてアンカー力は小さくなります。")),
    }));
}

void frmHosokuPFsDlg::ShowForm(QWidget* owner)
{
    showOver<frmHosokuPFsDlg>(owner);
}

// ---------------------------------------------------------------------------

frmHosokuPFs::frmHosokuPFs(QWidget* owner)
    : HosokuWindow(owner, QStringLiteral("frmHosokuPFs"), QStringLiteral("計算式について"))
{
    const QString references1 =
        QStringLiteral("「道路土工　切土工・斜面安定工指針　社団法人日本道路協会　平成21年6月（p.426）」\n"
                       "「砂防・地すべり設計実例　財団法人砂防・地すべり技術センター　平成5年2月（p.240）」\n"
                       "に示されています。");
    const QString references2 =
        QStringLiteral("「道路土工　切土工・斜面安定工指針　社団法人日本道路協会　平成21年6月（p.290）」\n"
                       "「新・斜面崩壊防止工事の設計と実例 国土交通省(旧建設省)河川局砂防部 平成19年9月(p.250）」\n"
                       "「建設省河川砂防技術基準(案)同解説　設計編Ⅱ　建設省河川局　平成11年7月（p.63）」\n"
                       "に示されています。\n"
                       "「道路土工のり面工・斜面安定工指針」では、下式を基本としていますが、地すべりの場合は上式も使用されることがあるようです。");
    // The second Po formula only gives the numerator of the first a name of its own. Their
    // denominator is the bracket of formula ①' in frmHosokuPFsDlg with its two terms swapped, so a
    // change of notation concerns both windows.
    finish(panel({
        text(QStringLiteral("　もともと斜面の安定化の計算式（安全率の算出式）の基本は次式です。")),
        formula(QStringLiteral("Fs ="), QStringLiteral("すべりに抵抗する力"), QStringLiteral("すべろうとする力")),
        text(QStringLiteral("　この式にアンカー工で対策をする場合、アンカー工の力を「すべろうとする力から引く」のか"
                            "「すべり抵抗力に足す」のかの２種類があります。")),
        text(QStringLiteral("　アンカー式のうちの上式はアンカーによる") + Q + QStringLiteral("すべり面を押さえつける力") + Q
             + QStringLiteral("（締め付け効果：Po･sinβ･tanφ）を「すべりに抵抗する力」にプラスし、") + Q
             + QStringLiteral("すべり面沿いに引き止める力") + Q
             + QStringLiteral("（引き止め効果）を「すべろうとする力」からマイナスした算式で、極めて理論的な式です。")),
        text(references1),
        text(QStringLiteral("　一方下式は、") + Q + QStringLiteral("締め付け力") + Q + QStringLiteral("と") + Q
             + QStringLiteral("引き止め力") + Q
             + QStringLiteral("の両方を「すべりに抵抗する力」とみなす計算式で古くから経験的に使用されてきた式です。")),
        text(references2),
        text(QStringLiteral("　また、ここで上式は次のように変形されるため、斜面の計画安全率（PFs）の入力が必要となります。")),
        formula(QStringLiteral("Po =  "), QStringLiteral("PFs・すべろうとする力　-　すべりに抵抗する力"),
                QStringLiteral("PFs・cosβ＋sinβ・tanφ　 ")),
        formula(QStringLiteral("Po =  "), QStringLiteral("必要抑止力"), QStringLiteral("PFs・cosβ＋sinβ・tanφ ")),
        text(QStringLiteral("（Po：必要アンカー力、β：アンカーとすべり面のなす角度、φ：内部摩擦角）")),
    }));
}

void frmHosokuPFs::ShowForm(QWidget* owner)
{
    showOver<frmHosokuPFs>(owner);
}

// ---------------------------------------------------------------------------

frmHosokuKouka::frmHosokuKouka(QWidget* owner)
    : HosokuWindow(owner, QStringLiteral("frmHosokuKouka"), QStringLiteral("アンカー機能の選定について"))
{
    // For β = 30° and φ = 20° the first effect gives 0.87・Po and the second 0.5・0.364・Po, about
    // 0.18・Po, which is the relation the text calls usual.
    finish(panel({
        text(QStringLiteral("①　引き止め効果")),
        text(QStringLiteral("テンドンの引張り強さを利用して、地すべり土塊がすべろうとするのを引き止めるもので、\n"
                            "Po・cosβで表されます。通常同じPrに対して後述の締め付け効果より大きな効果を発揮\n"
                            "することになります。")),
        text(QStringLiteral("②　締め付け効果")),
        text(QStringLiteral(" アンカーによってすべり面を押さえつけることによりすべり面に対する垂直応力を増大さ\n"
                            "せ、すべりに抵抗する力を増大させるものであり、一般にPo・sinβ・tanφで表されます。\n"
                            "したがって、すべり面での内部摩擦角φが大きい場合に、より大きな効果が発揮されます。")),
        text(QStringLiteral("これらのどちらの機能（あるいは両方）を見込むかは、設計の意図とともに大きく経済性を\n"
                            "左右する問題であり、慎重に設定しなければなりません。")),
    }));
}

void frmHosokuKouka::ShowForm(QWidget* owner)
{
    showOver<frmHosokuKouka>(owner);
}

// ---------------------------------------------------------------------------

frmHosokuDodomeAlpha::frmHosokuDodomeAlpha(QWidget* owner)
    : HosokuWindow(owner, QStringLiteral("frmHosokuDodomeAlpha"), QStringLiteral("アンカー傾角について"))
{
    // The picture shows the rule stated above it: its anchor points down from the horizontal,
    // which is a positive angle.
    finish(panel({text(QStringLiteral("水平より下向を正")), new InclinationPicture}));
}

void frmHosokuDodomeAlpha::ShowForm(QWidget* owner)
{
    showOver<frmHosokuDodomeAlpha>(owner);
}

} // namespace lumo
