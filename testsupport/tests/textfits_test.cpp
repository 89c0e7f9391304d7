#include "testsupport/textfits.h"

#include "platform/grid/sheetmodel.h"
#include "ui/drawingview.h"
#include "ui/fonts.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"
#include "ui/textbox.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString LongName = QStringLiteral("地すべり抑止アンカー工の設計");
const QString LongItem = QStringLiteral("とても長い項目名の緊張材");
const QString LongCell = QStringLiteral("ＳＥＥＥ工法Ｆ２３０ＴＡ");
const QString LongHeading = QStringLiteral("設計アンカー力");
const QString LongRow = QStringLiteral("多重防食型の引張型アンカー");
const QString LongCurrent = QStringLiteral("全面定着型のアンカー");
const QString LongNote = QStringLiteral("計算は終了しました。結果を確認してください。");

// A window laid out by coordinates, as the program's forms are, in the
// forms' font: one of each kind of widget that shows text. Cramped, every
// text is cut one way (and a label lies over a button); with room, all of
// them fit.
std::unique_ptr<QWidget> probe(bool room)
{
    ui::installFontAliases();
    auto w = std::make_unique<QWidget>();
    w->setObjectName(QStringLiteral("frmProbe"));
    w->setWindowTitle(QStringLiteral("確認"));
    w->setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), 9));
    w->setFixedSize(700, 560);
    const auto wide = [room](int cramped, int roomy) { return room ? roomy : cramped; };

    auto* name = new ui::TextBox(w.get());
    name->setObjectName(QStringLiteral("txtName"));
    name->setReadOnly(true);
    name->setText(LongName);
    name->setGeometry(10, 10, wide(90, 220), 21);

    auto* value = new ui::NumberBox(w.get());
    value->setObjectName(QStringLiteral("imnValue"));
    value->setFormat(QStringLiteral("#######0.000"));
    value->setDisplayFormat(QStringLiteral("#######0.000"));
    value->setValue(1234567.125);
    value->setGeometry(10, 40, wide(60, 140), 21);

    // A drop-down list draws its current text in its edit field.
    auto* kind = new QComboBox(w.get());
    kind->setObjectName(QStringLiteral("cboKind"));
    kind->addItems({LongCurrent, QStringLiteral("短")});
    kind->setGeometry(10, 70, wide(100, 240), 22);

    // An editable combo box drops its list down as wide as itself: a short
    // current text, a long item.
    auto* tendon = new QComboBox(w.get());
    tendon->setObjectName(QStringLiteral("cboTendon"));
    tendon->setEditable(true);
    tendon->addItems({QStringLiteral("短"), LongItem});
    tendon->setGeometry(10, 100, wide(100, 240), 22);

    auto* list = new QListWidget(w.get());
    list->setObjectName(QStringLiteral("lstRows"));
    list->addItems({QStringLiteral("一"), LongRow});
    list->setGeometry(10, 130, wide(110, 300), 80);

    // A table: a long cell in the first column, a long heading over the
    // second.
    auto* table = new QTableWidget(2, 2, w.get());
    table->setObjectName(QStringLiteral("tblCells"));
    table->verticalHeader()->hide();
    table->setHorizontalHeaderLabels({QStringLiteral("名"), LongHeading});
    table->setItem(0, 0, new QTableWidgetItem(LongCell));
    table->setItem(0, 1, new QTableWidgetItem(QStringLiteral("1")));
    table->setColumnWidth(0, wide(70, 260));
    table->setColumnWidth(1, wide(50, 150));
    table->setGeometry(10, 220, wide(140, 440), 100);

    auto* count = new QSpinBox(w.get());
    count->setObjectName(QStringLiteral("spnCount"));
    count->setRange(0, 99999);
    count->setSuffix(QStringLiteral(" 本／段"));
    count->setValue(12345);
    count->setGeometry(10, 330, wide(70, 150), 22);

    auto* note = new QPlainTextEdit(w.get());
    note->setObjectName(QStringLiteral("txtNote"));
    note->setReadOnly(true);
    note->setPlainText(LongNote);
    note->setGeometry(10, 360, wide(150, 480), 30);

    auto* button = new QPushButton(QStringLiteral("計算"), w.get());
    button->setObjectName(QStringLiteral("cmdCalc"));
    button->setGeometry(10, 400, 80, 26);
    auto* over = new QLabel(QStringLiteral("重なる見出し"), w.get());
    over->setObjectName(QStringLiteral("lblOver"));
    over->setGeometry(wide(40, 100), 405, 100, 16);

    // What a person sees whole, cramped or not: a label far wider than its
    // text whose empty rest lies over a box; a box inside a frame that is
    // its sibling, not its parent; a drop-down list whose long item is wider
    // than the box (its list drops down as wide as the item).
    auto* wideLabel = new QLabel(QStringLiteral("幅"), w.get());
    wideLabel->setObjectName(QStringLiteral("lblWide"));
    wideLabel->setGeometry(300, 440, 300, 16);
    auto* beside = new ui::TextBox(w.get());
    beside->setObjectName(QStringLiteral("txtBeside"));
    beside->setGeometry(400, 438, 100, 21);
    auto* frame = new QFrame(w.get());
    frame->setObjectName(QStringLiteral("fraBox"));
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(10, 470, 260, 60);
    auto* inFrame = new ui::TextBox(frame->parentWidget());
    inFrame->setObjectName(QStringLiteral("txtInFrame"));
    inFrame->setText(QStringLiteral("枠の中"));
    inFrame->setGeometry(20, 480, 120, 21);
    inFrame->raise();
    auto* menuList = new QComboBox(w.get());
    menuList->setObjectName(QStringLiteral("cboMenu"));
    menuList->addItems({QStringLiteral("短"), LongItem + LongItem});
    menuList->setGeometry(300, 480, 80, 22);

    // A caption with a gap of blanks that a box is set into shows its
    // words around the box, not over it.
    auto* gapped = new QLabel(QStringLiteral("最小間隔　＝　　　　　　(m)"), w.get());
    gapped->setObjectName(QStringLiteral("lblGap"));
    gapped->setGeometry(300, 8, 300, 20);
    const QFontMetrics fm(w->font());
    auto* inGap = new ui::NumberBox(w.get());
    inGap->setObjectName(QStringLiteral("imnInGap"));
    inGap->setGeometry(300 + fm.horizontalAdvance(QStringLiteral("最小間隔　＝　")), 7,
                       fm.horizontalAdvance(QStringLiteral("　　　　")), 21);
    // A box just wide enough for its text: the edit counts its text and a
    // pixel for the cursor, not the font's widest bearings (which would ask
    // for some twenty pixels more).
    auto* snug = new ui::TextBox(w.get());
    snug->setObjectName(QStringLiteral("txtSnug"));
    snug->setText(QStringLiteral(" 0.20"));
    const int frameWidth = snug->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, snug);
    snug->setGeometry(300, 40, fm.horizontalAdvance(snug->text()) + 1 + 2 * 2 + 2 * frameWidth, 21);

    w->show();
    QApplication::processEvents();
    return w;
}

bool found(const QStringList& findings, const QString& name, const QString& text)
{
    for (const QString& f : findings)
        if (f.contains(name) && f.contains(text))
            return true;
    return false;
}

// Each kind of widget that shows text is measured: every cut text of the
// cramped window is found, on the widget that cuts it.
TEST(TextFits, FindsEveryCutTextOfEachKindOfWidget)
{
    const auto w = probe(false);
    const QStringList findings = testsupport::textFitFindings(w.get());
    const QString all = findings.join(QLatin1Char('\n'));
    struct Case {
        const char* what;
        QString name;
        QString text;
    };
    const Case cases[] = {
        {"read-only text box", QStringLiteral("txtName"), LongName},
        {"number box", QStringLiteral("imnValue"), QStringLiteral("1234567.125")},
        {"combo box current text", QStringLiteral("cboKind"), LongCurrent},
        {"combo box list item", QStringLiteral("cboTendon"), LongItem},
        {"list item", QStringLiteral("lstRows"), LongRow},
        {"table cell", QStringLiteral("tblCells"), LongCell},
        {"table heading", QStringLiteral("QHeaderView"), LongHeading},
        {"spin box", QStringLiteral("spnCount"), QStringLiteral("12345 本／段")},
        {"one-line read-only text box", QStringLiteral("txtNote"), LongNote.left(20)},
        {"label over a button", QStringLiteral("他の部品と重なる"), QStringLiteral("lblOver [QLabel]「重なる見出し」")},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(found(findings, c.name, c.text)) << c.what << " not found in:\n" << all.toStdString();
}

// The same window with room is clean, and so are the things a person sees
// whole: the empty rest of a wide label over a box, a box inside a frame
// that is its sibling, a box set into a caption's gap of blanks, a box just
// wide enough for its text, and a menu-style drop-down whose list widens to
// its longest item.
TEST(TextFits, TheWindowWithRoomIsClean)
{
    const auto w = probe(true);
    const testsupport::TextFitResult result = testsupport::measureTextFits(w.get());
    EXPECT_TRUE(result.findings.isEmpty()) << result.findings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(result.excused.isEmpty()) << result.excused.join(QLatin1Char('\n')).toStdString();
}

// A figure of ours drawn by itself (a picture box of the forms): a line
// across its middle, the captions laid on it as its children.
class FigureBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(0, height() / 2, width(), height() / 2);
    }
};

// A picture of the given size with a black line across its middle and a
// black block in its right quarter.
QPixmap linePicture(const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(0, size.height() / 2, size.width(), size.height() / 2);
    p.fillRect(size.width() * 3 / 4, 4, size.width() / 4 - 4, 20, Qt::black);
    return pixmap;
}

// Pictures, drawings and number columns, each rule with its fault planted
// (faulty) or mended: a caption on a picture label's line and on a drawn
// figure's line (both children of the picture, which the overlap check
// leaves to their picture), a drawing whose line runs past its page, a
// picture larger than its label with ink in the part cut off, and a grid
// whose number column stands left while the window's other number columns
// stand right.
std::unique_ptr<QWidget> pictureProbe(bool faulty)
{
    ui::installFontAliases();
    auto w = std::make_unique<QWidget>();
    w->setObjectName(QStringLiteral("frmPictures"));
    w->setWindowTitle(QStringLiteral("図"));
    w->setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), 9));
    w->setFixedSize(760, 560);

    auto* picture = new QLabel(w.get());
    picture->setObjectName(QStringLiteral("PicLoad"));
    picture->setGeometry(10, 10, 240, 120);
    picture->setPixmap(linePicture(QSize(240, 120)));
    auto* onPicture = new QLabel(QStringLiteral("作用荷重"), picture);
    onPicture->setObjectName(QStringLiteral("lblOnPicture"));
    onPicture->setGeometry(20, faulty ? 52 : 80, 80, 16);

    auto* figure = new FigureBox(w.get());
    figure->setObjectName(QStringLiteral("picFigure"));
    figure->setGeometry(270, 10, 240, 120);
    auto* onFigure = new QLabel(QStringLiteral("縦梁"), figure);
    onFigure->setObjectName(QStringLiteral("lblOnFigure"));
    onFigure->setGeometry(20, faulty ? 52 : 10, 80, 16);
    // A caption on its own white ground may stand on the line.
    auto* grounded = new QLabel(QStringLiteral("横梁"), figure);
    grounded->setObjectName(QStringLiteral("lblGrounded"));
    grounded->setAutoFillBackground(true);
    grounded->setGeometry(140, 52, 60, 16);

    auto* drawing = new ui::DrawingView(w.get());
    drawing->setObjectName(QStringLiteral("vsDraw"));
    drawing->setGeometry(530, 10, 200, 200);
    draw::RecordingSurface& s = drawing->surface();
    s.setScaleWidth(100);
    s.setScaleHeight(100);
    s.setScaleLeft(0);
    s.setScaleTop(0);
    s.line(10, 10, faulty ? 140 : 90, 90);

    auto* big = new QLabel(w.get());
    big->setObjectName(QStringLiteral("PicBig"));
    big->setGeometry(10, 150, faulty ? 160 : 240, 120);
    big->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    big->setPixmap(linePicture(QSize(240, 120)));

    // Two grids of one window: a list with its amounts right-aligned, and
    // its totals, whose amount is typed text when faulty (left-aligned).
    static grid::SheetModel list, totals;
    list = grid::SheetModel(2, 2);
    totals = grid::SheetModel(1, 1);
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 2; ++col) {
            list.setCellType(col, row, grid::CellType::Number);
            list.setDecimals(col, row, 0);
            list.setText(col, row, QString::number(1000 * row + col));
        }
    totals.setCellType(1, 1, faulty ? grid::CellType::Edit : grid::CellType::Number);
    totals.setDecimals(1, 1, 0);
    totals.setText(1, 1, QStringLiteral("3003"));
    auto* listView = new ui::SheetView(w.get());
    listView->setObjectName(QStringLiteral("SpreadList"));
    listView->setSheet(&list);
    listView->setGeometry(10, 300, 300, 120);
    auto* totalView = new ui::SheetView(w.get());
    totalView->setObjectName(QStringLiteral("SpreadTotal"));
    totalView->setSheet(&totals);
    totalView->setGeometry(10, 430, 300, 80);

    w->show();
    QApplication::processEvents();
    return w;
}

TEST(TextFits, FindsCaptionsOnFiguresDrawingsOutOfTheirFrameAndOddNumberColumns)
{
    const auto w = pictureProbe(true);
    const QStringList findings = testsupport::textFitFindings(w.get());
    const QString all = findings.join(QLatin1Char('\n'));
    struct Case {
        const char* what;
        QString name;
        QString text;
    };
    const Case cases[] = {
        {"caption on a picture's line", QStringLiteral("lblOnPicture"), QStringLiteral("絵・図の線に重なる")},
        {"caption on a drawn figure's line", QStringLiteral("lblOnFigure"), QStringLiteral("絵・図の線に重なる")},
        {"drawing past its page", QStringLiteral("vsDraw"), QStringLiteral("枠の外まで描かれ")},
        {"picture cut by its label", QStringLiteral("PicBig"), QStringLiteral("絵が枠で切れる")},
        {"number column left of right-aligned ones", QStringLiteral("SpreadTotal"), QStringLiteral("左寄せ")},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(found(findings, c.name, c.text)) << c.what << " not found in:\n" << all.toStdString();
    EXPECT_FALSE(found(findings, QStringLiteral("lblGrounded"), QString())) << all.toStdString();
    EXPECT_FALSE(found(findings, QStringLiteral("SpreadList"), QString())) << all.toStdString();
}

TEST(TextFits, PicturesDrawingsAndNumberColumnsInOrderAreClean)
{
    const auto w = pictureProbe(false);
    const QStringList findings = testsupport::textFitFindings(w.get());
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
}

// A figure of ours that draws a dimension line and its caption from
// coordinates of its own: faulty, the line runs 40 pixels past its right
// edge and the caption past its bottom, where the screen cuts them off.
class DimensionFigure : public QWidget {
public:
    DimensionFigure(bool faulty, QWidget* parent) : QWidget(parent), faulty_(faulty) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(10, 20, faulty_ ? width() + 40 : width() - 10, 20);
        p.drawText(QPointF(20, faulty_ ? height() + 8 : height() - 8), QStringLiteral("L = 3.00 m"));
    }

private:
    bool faulty_;
};

// A page of ours larger than its view, which scrolls to the rest of it: its
// drawing runs past the viewport in both directions, out of sight, not cut.
class ScrolledPage : public QAbstractScrollArea {
public:
    explicit ScrolledPage(QWidget* parent) : QAbstractScrollArea(parent)
    {
        horizontalScrollBar()->setRange(0, 400);
        verticalScrollBar()->setRange(0, 400);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(viewport());
        p.setPen(QPen(Qt::black, 2));
        p.drawRect(QRect(-horizontalScrollBar()->value() + 4, -verticalScrollBar()->value() + 4, 500, 500));
        p.drawLine(0, 0, 500, 500);
    }
};

// Widgets that draw themselves: a figure of ours whose line and caption run
// out of its frame (or stay in it), a scrolled page of ours, and the
// toolkit's own label, which is not played again.
std::unique_ptr<QWidget> drawnProbe(bool faulty)
{
    ui::installFontAliases();
    auto w = std::make_unique<QWidget>();
    w->setObjectName(QStringLiteral("frmDrawn"));
    w->setWindowTitle(QStringLiteral("描画"));
    w->setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), 9));
    w->setFixedSize(520, 300);
    auto* figure = new DimensionFigure(faulty, w.get());
    figure->setObjectName(QStringLiteral("picDimension"));
    figure->setGeometry(10, 10, 200, 60);
    auto* page = new ScrolledPage(w.get());
    page->setObjectName(QStringLiteral("PagePreview"));
    page->setGeometry(230, 10, 200, 200);
    auto* label = new QLabel(QStringLiteral("寸法"), w.get());
    label->setGeometry(10, 100, 80, 20);
    w->show();
    QApplication::processEvents();
    return w;
}

// Every widget that paints itself with a paint event of ours is played
// again without its clip, whatever its class: the figure whose line runs
// past its frame is found; the same figure in its frame and the scrolled
// page are not; the toolkit's label is not one of them.
TEST(TextFits, FindsAWidgetOfOursDrawingOutOfItsFrame)
{
    for (const bool faulty : {true, false}) {
        SCOPED_TRACE(faulty);
        const auto w = drawnProbe(faulty);
        const testsupport::TextFitResult result = testsupport::measureTextFits(w.get());
        const QString all = result.findings.join(QLatin1Char('\n'));
        EXPECT_EQ(found(result.findings, QStringLiteral("picDimension"), QStringLiteral("枠の外まで出て")), faulty)
            << all.toStdString();
        EXPECT_FALSE(found(result.findings, QStringLiteral("PagePreview"), QString())) << all.toStdString();
        QStringList checked = result.drawnChecked;
        checked.sort();
        EXPECT_EQ(checked, (QStringList{QStringLiteral("DimensionFigure"), QStringLiteral("ScrolledPage")}));
        EXPECT_TRUE(result.drawnSkipped.isEmpty()) << result.drawnSkipped.join(QLatin1Char('\n')).toStdString();
    }
}

// The number columns of the toolkit's tables are compared with the grids'
// of the same window: a table widget whose amounts stand left (the
// delegate's side for a text without an alignment) beside a grid whose
// amounts stand right is found; set right, it is not. Both views counted.
TEST(TextFits, ComparesTheNumberColumnsOfTablesWithTheGrids)
{
    for (const bool faulty : {true, false}) {
        SCOPED_TRACE(faulty);
        ui::installFontAliases();
        QWidget w;
        w.setObjectName(QStringLiteral("frmTables"));
        w.setWindowTitle(QStringLiteral("一覧"));
        w.setFixedSize(640, 300);
        grid::SheetModel amounts(2, 2);
        for (int row = 1; row <= 2; ++row)
            for (int col = 1; col <= 2; ++col) {
                amounts.setCellType(col, row, grid::CellType::Number);
                amounts.setDecimals(col, row, 0);
                amounts.setText(col, row, QString::number(100 * row + col));
            }
        auto* sheet = new ui::SheetView(&w);
        sheet->setObjectName(QStringLiteral("SpreadAmounts"));
        sheet->setSheet(&amounts);
        sheet->setGeometry(10, 10, 300, 120);
        auto* table = new QTableWidget(2, 2, &w);
        table->setObjectName(QStringLiteral("tblLengths"));
        table->setHorizontalHeaderLabels({QStringLiteral("名称"), QStringLiteral("長さ")});
        for (int row = 0; row < 2; ++row) {
            table->setItem(row, 0, new QTableWidgetItem(QStringLiteral("A%1").arg(row + 1)));
            auto* length = new QTableWidgetItem(QString::number(12.5 + row, 'f', 1));
            if (!faulty)
                length->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, 1, length);
        }
        table->setGeometry(320, 10, 300, 120);
        w.show();
        QApplication::processEvents();
        const testsupport::TextFitResult result = testsupport::measureTextFits(&w);
        const QString all = result.findings.join(QLatin1Char('\n'));
        EXPECT_EQ(found(result.findings, QStringLiteral("tblLengths"), QStringLiteral("列2）が他の数値の列（2 列）と逆に左寄せ")),
                  faulty)
            << all.toStdString();
        EXPECT_FALSE(found(result.findings, QStringLiteral("SpreadAmounts"), QString())) << all.toStdString();
        EXPECT_EQ(result.alignmentViews.size(), 2) << result.alignmentViews.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(result.alignmentViews.contains(QStringLiteral("view|tblLengths [QTableWidget]|1")))
            << result.alignmentViews.join(QLatin1Char('\n')).toStdString();
    }
}

// The toolkit's dialogs the program shows are measured as its own windows:
// a file dialog whose proposed name is longer than its name box is cut.
TEST(TextFits, MeasuresTheToolkitsFileDialog)
{
    ui::installFontAliases();
    QFileDialog dialog(nullptr, QStringLiteral("名前を付けて保存"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(QStringLiteral("地すべり抑止アンカー工の設計計算書_第二工区_法面その三_修正版_最終.qv13"));
    dialog.setFixedSize(420, 300);
    dialog.show();
    QApplication::processEvents();
    const testsupport::TextFitResult result = testsupport::measureTextFits(&dialog);
    EXPECT_TRUE(found(result.findings, QStringLiteral("fileNameEdit"), QStringLiteral("地すべり")))
        << result.findings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(result.excused.isEmpty()) << result.excused.join(QLatin1Char('\n')).toStdString();
}

} // namespace
