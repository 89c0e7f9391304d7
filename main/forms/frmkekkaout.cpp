/*
 * Builds two modal explanation dialogs from shared helpers for labels, pictures and item headings.
 * Each constructor puts its whole content into a white frame, then adds the close row and hands
 * the dialog to makeFixedDialog. ShowForm creates the dialog on the stack and runs it through
 * ui::showModal with the form registry, so nothing of it survives the call. The second dialog also
 * fills a SheetModel that it owns through a raw pointer and shows in a SheetView, which ties the
 * order of its destructor to both.
 */
#include "main/forms/frmkekkaout.h"

#include "main/forms/dialogframe.h"
#include "main/forms/formregistry.h"
#include "platform/grid/sheetmodel.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/fonts.h"
#include "ui/sheetview.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

namespace tervan {

namespace {

// The error texts in both windows: bold dark red.
QLabel* errorText(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setFont(ui::font(QStringLiteral("ＭＳ Ｐゴシック"), 9.75, true));
    ui::setForeColor(*l, ui::rgb(192, 0, 0));
    return l;
}

// With width 0 the label keeps its natural size and breaks only where the text has a line break. A
// positive width turns on word wrap and fixes the width, so a long text grows downwards instead of
// widening the dialog.
QLabel* plain(const QString& text, QWidget* parent, int width = 0)
{
    auto* l = new QLabel(text, parent);
    if (width > 0) {
        l->setWordWrap(true);
        l->setFixedWidth(width);
    }
    return l;
}

// image is a file name below the resource prefix :/images/. If it cannot be loaded the pixmap is
// null and the label stays blank, without an error.
QLabel* picture(const QString& name, const QString& image, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setPixmap(QPixmap(QStringLiteral(":/images/") + image));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// The number and the error text of one item on one line.
QHBoxLayout* itemHead(const QString& number, const QString& error, QWidget* parent)
{
    // Created without a parent: the caller has to add the row to another layout, which then takes
    // ownership of it.
    auto* row = new QHBoxLayout;
    row->addWidget(plain(number, parent));
    row->addWidget(errorText(error, parent));
    // The number is at index 0, the error text at 1 and this stretch at 2. The second dialog
    // relies on that: its insertWidget(2, ...) puts the explanation between the error text and the
    // stretch.
    row->addStretch();
    return row;
}

// The white field behind the items.
QFrame* whiteField(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::Box);
    // Without this a child frame does not paint its own palette background, and the dialog's
    // colour would show through.
    f->setAutoFillBackground(true);
    ui::setBackColor(*f, ui::rgb(255, 255, 255));
    return f;
}

// "Po = Pr / (cosβ+sinβ・tanφ)" with the fraction written as a fraction.
QWidget* denominatorFormula(QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* row = new QHBoxLayout(w);
    // Without margins the formula starts at the same left edge as the labels above and below it.
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(plain(QStringLiteral("Po = "), w));
    // The column is as wide as its wider text, the denominator, and the line between the two is
    // stretched to that width, which makes it look like a fraction bar.
    auto* fraction = new QVBoxLayout;
    fraction->setSpacing(1);
    auto* numerator = plain(QStringLiteral("Pr"), w);
    numerator->setAlignment(Qt::AlignCenter);
    auto* bar = new QFrame(w);
    bar->setFrameShape(QFrame::HLine);
    bar->setLineWidth(1);
    auto* denominator = plain(QStringLiteral("cosβ+sinβ・tanφ"), w);
    denominator->setAlignment(Qt::AlignCenter);
    fraction->addWidget(numerator);
    fraction->addWidget(bar);
    fraction->addWidget(denominator);
    row->addLayout(fraction);
    row->addStretch();
    return w;
}

// The close button at the bottom right.
void addCloseRow(QDialog& dlg, QVBoxLayout* box)
{
    auto* buttons = new QHBoxLayout;
    // The stretch in front takes up the free width and so pushes the button to the right.
    buttons->addStretch();
    buttons->addWidget(closeButton(&dlg));
    box->addLayout(buttons);
}

// Wrapping width of a description that fills one grid column. Item 2 spans two columns and wraps
// at 2 * 230 + 18 = 478, where 18 is the horizontal spacing between the columns; a change of that
// spacing has to be made there as well.
constexpr int TextWidth = 230;

} // namespace

frmKekkaOUT::frmKekkaOUT(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmKekkaOUT"));
    auto* box = new QVBoxLayout(this);
    box->addWidget(plain(QStringLiteral("アンカーの計算結果がでない場合は、テンドン規格欄にエラーメッセージを表示します。"
                                        "その内容は以下のとおりです。"),
                         this));
    QFrame* field = whiteField(this);
    auto* grid = new QGridLayout(field);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(14);

    // Starts a grid cell with its heading line. The caller appends the picture and the
    // description, closes with a stretch so that the content stays at the top beside a taller
    // neighbour, and gives the layout to the grid.
    auto item = [field](const QString& number, const QString& error) {
        auto* v = new QVBoxLayout;
        v->addLayout(itemHead(number, error, field));
        return v;
    };

    QVBoxLayout* i1 = item(QStringLiteral("1."), QStringLiteral("[配置不可1]"));
    i1->addWidget(picture(QStringLiteral("Picture1"), QStringLiteral("kekkaout_1.svg"), field));
    i1->addWidget(plain(QStringLiteral("すべり面と定着地盤にアンカー材が交差しない場合。"), field, TextWidth));
    i1->addStretch();
    grid->addLayout(i1, 0, 0);

    QVBoxLayout* i2 = item(QStringLiteral("2."), QStringLiteral("[配置不可2]"));
    auto* pictures2 = new QHBoxLayout;
    pictures2->addWidget(picture(QStringLiteral("Picture2_0"), QStringLiteral("kekkaout_2a.svg"), field));
    pictures2->addWidget(picture(QStringLiteral("Picture2_1"), QStringLiteral("kekkaout_2b.svg"), field));
    i2->addLayout(pictures2);
    i2->addWidget(plain(QStringLiteral("指定したのり面範囲内にアンカーを設置できない場合。\n"
                                       "また、端部アンカーを設置した時、反力体が配置できない場合。\n"
                                       "（二次製品の場合は、張出し長がスパン長の1/2を確保できない場合は、配置不可と判定します。）"),
                        field, 2 * TextWidth + 18));
    i2->addStretch();
    // Row 0, column 1, one row high and two columns wide, since this item has two pictures side by
    // side. Row 1 below uses all three columns singly.
    grid->addLayout(i2, 0, 1, 1, 2);

    QVBoxLayout* i3 = item(QStringLiteral("3."), QStringLiteral("[規格なし]"));
    i3->addWidget(picture(QStringLiteral("Picture3"), QStringLiteral("kekkaout_3.svg"), field));
    i3->addWidget(plain(QStringLiteral("許容引張力が設計アンカー力を満足しない場合。"), field, TextWidth));
    i3->addStretch();
    grid->addLayout(i3, 1, 0);

    QVBoxLayout* i4 = item(QStringLiteral("4."), QStringLiteral("[La範囲外]"));
    i4->addWidget(picture(QStringLiteral("Picture4"), QStringLiteral("kekkaout_4.svg"), field));
    i4->addWidget(plain(QStringLiteral("アンカー体長(La)が上限値を超えた場合。"), field, TextWidth));
    i4->addStretch();
    grid->addLayout(i4, 1, 1);

    // Items 5 and 6 share the last cell, one above the other. The formula and the label after it
    // read as one sentence, so they have to stay next to each other.
    auto* third = new QVBoxLayout;
    third->addLayout(itemHead(QStringLiteral("5."), QStringLiteral("[分母0以下]"), field));
    third->addWidget(denominatorFormula(field));
    third->addWidget(plain(QStringLiteral("の分母が0以下の場合。"), field, TextWidth));
    third->addSpacing(24);
    third->addLayout(itemHead(QStringLiteral("6."), QStringLiteral("[Td範囲外]"), field));
    third->addWidget(plain(QStringLiteral("指定した設計アンカー力の制限値を超えた場合。"), field, TextWidth));
    third->addStretch();
    grid->addLayout(third, 1, 2);

    box->addWidget(field);
    addCloseRow(*this, box);
    makeFixedDialog(*this, QStringLiteral("アンカーのエラーメッセージについて"));
}

void frmKekkaOUT::ShowForm(QWidget* owner)
{
    frmKekkaOUT dlg(owner);
    ui::showModal(dlg, formRegistry());
}

namespace {

// The check items of the table, one row of the grid each; a "/" in a text
// splits it onto two lines of its cell.
struct CheckRow {
    const char* kind;
    const char* method;
    std::vector<const char*> items;
};

// Reads the text as UTF-8 and turns each "/" into a line break: "せん断/応力" becomes せん断 above 応力. A
// text without a slash stays on one line, and an item that needs a real slash cannot be written
// this way.
QString twoLines(const char* text)
{
    return QString::fromUtf8(text).replace(QLatin1Char('/'), QStringLiteral("\n"));
}

void fillCheckTable(grid::SheetModel& t)
{
    // The five checks of the allowable stress method, shared by the last three rows.
    const char* const concrete[] = {"圧縮応力", "せん断/応力", "付着応力", "引張応力/（鉄筋）", "支圧応力/(※2）"};
    // The second row has no kind of its own because its first cell is joined with the one above at
    // the end of the function.
    const std::vector<CheckRow> rows = {
        {"現場打ちコンクリート枠、吹付枠", "限界状態設計法",
         {"釣合い/鉄筋比", "曲げの/安全性", "斜め/圧縮破壊", "せん断の/安全性", "曲げ/ひび割れ", "せん断/ひび割れ",
          "支圧応力/(※2）"}},
        {"", "許容応力度法", {std::begin(concrete), std::end(concrete)}},
        {"十字ブロック", "許容応力度法", {std::begin(concrete), std::end(concrete)}},
        {"平板ブロック、連続板", "許容応力度法", {std::begin(concrete), std::end(concrete)}},
    };
    // Column 1 holds the kind, column 2 the design method and columns 3 to 9 up to seven check
    // items. Column 0 and the heading rows are switched off.
    t.setColumnCount(9);
    t.setRowCount(int(rows.size()));
    t.setHeadingRowCount(0);
    t.setColumnHidden(0, true);
    t.setColumnWidth(1, 16.37);
    t.setColumnWidth(2, 14);
    for (int c = 3; c <= 9; ++c)
        t.setColumnWidth(c, c == 9 ? 10.5 : 8.5);
    for (int r = 1; r <= t.rowCount(); ++r) {
        t.setRowHeight(r, 30);
        // The sheet counts its rows from 1, the vector from 0.
        const CheckRow& row = rows[size_t(r - 1)];
        t.setText(1, r, twoLines(row.kind));
        t.setText(2, r, twoLines(row.method));
        // Item i goes to column 3 + i: the seven items of the first row end in column 9, the five
        // of the others in column 7. An eighth item would need a further column.
        for (size_t i = 0; i < row.items.size(); ++i)
            t.setText(3 + int(i), r, twoLines(row.items[i]));
        // Only the row of the flat blocks has this extra check. It goes straight into column 9, so
        // column 8 stays empty in that row.
        if (r == 4)
            t.setText(9, r, twoLines("押抜せん断/応力"));
        // Empty cells are included, so that no cell of the table can be edited.
        for (int c = 1; c <= 9; ++c) {
            t.setCellType(c, r, grid::CellType::Static);
            t.setAlignment(c, r, c == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            t.setLocked(c, r, true);
        }
    }
    // The cast-in-place frames take two rows, one per design method.
    t.joinCells({1, 1, 1, 2});
}

} // namespace

frmKekkaOUT2::frmKekkaOUT2(QWidget* owner) : QDialog(owner), table_(new grid::SheetModel)
{
    setObjectName(QStringLiteral("frmKekkaOUT2"));
    auto* box = new QVBoxLayout(this);
    box->addWidget(plain(QStringLiteral("反力体の計算結果がでない場合は、反力体規格欄および数量欄にエラーメッセージを表示します。"
                                        "その内容は以下のとおりです。"),
                         this));
    QFrame* field = whiteField(this);
    auto* v = new QVBoxLayout(field);
    // Wrapping width of the full-width texts. The explanation in the first heading gets 680 - 110
    // = 570, which leaves room for the number and the error text in front of it.
    constexpr int wide = 680;

    auto* head1 = itemHead(QStringLiteral("1."), QStringLiteral("[規格なし]"), field);
    head1->insertWidget(2, plain(QStringLiteral("・・・ 反力体が配置可能なサイズの範囲で、許容アンカー力（※1）"
                                                "および許容地盤支持力が満足する規格が存在しない場合。"),
                                 field, wide - 110));
    v->addLayout(head1);
    v->addWidget(plain(QStringLiteral("（※1）現場打ち製品の許容アンカー力は、下表の照査項目に分類されます。\n"
                                      "詳細については、［反力体範囲別計算］→［反力体報告書出力］で確認することができます。\n"),
                       field, wide));
    // Has to come before the size calculation below, which reads the column count and widths from
    // the model.
    fillCheckTable(*table_);
    auto* Sprd = new ui::SheetView(field);
    Sprd->setObjectName(QStringLiteral("Sprd"));
    ui::CommonControl::SetSpreadStyle(*Sprd);
    Sprd->setSelectionColors(ui::rgb(255, 255, 255), ui::rgb(0, 0, 0));
    Sprd->setSheet(table_);
    Sprd->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Sprd->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Sprd->setFocusPolicy(Qt::NoFocus);
    // Both frame edges plus the pixel widths of columns 1 to 9; the hidden column 0 is left out.
    // The scroll bars are off, so the view must be exactly large enough to show everything.
    int tableWidth = 2 * Sprd->frameWidth();
    for (int c = 1; c <= table_->columnCount(); ++c)
        tableWidth += Sprd->widthToPixels(table_->columnWidth(c));
    // The 4 and the 30 repeat the row count and row height set in fillCheckTable. If a row is
    // added there without a change here, it is cut off.
    Sprd->setFixedSize(tableWidth, 2 * Sprd->frameWidth() + 4 * Sprd->heightToPixels(30));
    v->addWidget(Sprd);
    auto* note2 = plain(QStringLiteral("（※2）支圧応力度を検討する場合、照査します。"), field);
    v->addWidget(note2, 0, Qt::AlignLeft);
    // Moves the note to the right edge of the table: with a table of 700 pixels and a note of 260,
    // the left margin becomes 440. The size hint is taken before the margin is set, since a
    // label's hint includes its margins.
    note2->setContentsMargins(tableWidth - note2->sizeHint().width(), 0, 0, 0);
    v->addSpacing(10);

    auto* lower = new QHBoxLayout;
    auto* i2 = new QVBoxLayout;
    auto* head2 = itemHead(QStringLiteral("2."), QStringLiteral("[角度OUT]"), field);
    head2->insertWidget(2, plain(QStringLiteral("・・・ アンカー取付角の制限値を超えた場合。"), field));
    i2->addLayout(head2);
    i2->addWidget(plain(QStringLiteral("詳細については、［反力体範囲別計算］で確認することができます。\n"), field, 320));
    i2->addWidget(picture(QStringLiteral("Picture1"), QStringLiteral("kekkaout2_angle.svg"), field));
    i2->addStretch();
    lower->addLayout(i2);
    auto* i3 = new QVBoxLayout;
    auto* head3 = itemHead(QStringLiteral("3."), QStringLiteral("[張出不可]"), field);
    head3->insertWidget(2, plain(QStringLiteral("・・・ 各のり面範囲の最初に打設される反力体の張出し\nが設置できなかった場合。"),
                                 field));
    i3->addLayout(head3);
    i3->addWidget(picture(QStringLiteral("Picture2"), QStringLiteral("kekkaout2_overhang.svg"), field));
    i3->addStretch();
    lower->addLayout(i3);
    v->addLayout(lower);

    box->addWidget(field);
    addCloseRow(*this, box);
    makeFixedDialog(*this, QStringLiteral("反力体のエラーメッセージについて"));
}

frmKekkaOUT2::~frmKekkaOUT2()
{
    // The grid view lets go of the table before the table goes.
    for (ui::SheetView* view : findChildren<ui::SheetView*>())
        view->setSheet(nullptr);
    // The child widgets are destroyed only after this body, in the base class destructor, so a
    // view still attached would outlive its table.
    delete table_;
}

void frmKekkaOUT2::ShowForm(QWidget* owner)
{
    frmKekkaOUT2 dlg(owner);
    // Gives the dialog its final size before the centring below uses it.
    dlg.adjustSize();
    // Takes the owner's screen, or the primary one without an owner. If there is none, the
    // position is left to the window system.
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
        // For example, a 760 x 640 dialog on an available area of 1920 x 1040 at the origin gets
        // its top left corner at (580, 200).
        QRect r(QPoint(), dlg.size());
        r.moveCenter(screen->availableGeometry().center());
        dlg.move(r.topLeft());
    }
    ui::showModal(dlg, formRegistry());
}

} // namespace tervan
