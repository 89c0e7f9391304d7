/*
 * Shows a fixed table of three anchorage types and their re-tensioning, with an introduction above
 * and two notes and a source line below. The constructor places the parts at fixed twip positions;
 * fillTable() writes the two-row heading, takes the sentences from the delivered texts by the
 * type's name and enters the set losses itself. Cells are joined in heading and body where one
 * text serves several columns or rows, so texts and joined blocks have to be changed together.
 */
#include "anchor/forms/frmhosokuancselect3.h"

#include "anchor/forms/ancselectdata.h"
#include "anchor/forms/formregistry.h"
#include "anchor/forms/usrctrlancselect.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/fonts.h"
#include "ui/sheetview.h"
#include "ui/showform.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPushButton>

namespace lumo {

namespace {

constexpr double kWidth = 10200;  // twips
constexpr double kHeight = 7430;

// Each label gets a fixed box and wraps inside it, starting at the top. A longer text does not
// push the next label down; the box has to be enlarged by hand.
QLabel* label(QWidget* parent, const QString& text, double left, double top, double width, double height)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(l, left, top, width, height);
    return l;
}

} // namespace

frmHosokuAncSelect3::frmHosokuAncSelect3(QWidget* parent) : QDialog(parent), sheet_(6, 3)
{
    setObjectName(QStringLiteral("frmHosokuAncSelect3"));
    setWindowTitle(QStringLiteral("定着機構について"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ui::font(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    setFixedSize(ui::twipsToPixels(kWidth), ui::twipsToPixels(kHeight));

    auto* heading = label(this, QStringLiteral("定着機構"), 150, 120, 3000, 300);
    heading->setFont(ui::font(QStringLiteral("ＭＳ Ｐゴシック"), 11, true));
    label(this,
          QStringLiteral("アンカーの定着方式にはくさび、ナット、くさびナットがあり、それぞれ再緊張、緊張力緩和、"
                         "セット量、計測機器設置等を考慮して選定します。\n下表は再緊張の方法およびセット量の目安です。"),
          300, 480, kWidth - 450, 810); // its two lines, the first wrapped

    fillTable();
    view_ = new ui::SheetView(this);
    view_->setObjectName(QStringLiteral("vaSpread1"));
    view_->setSheet(&sheet_);
    // The parts are stacked by hand: the introduction ends at 1290, the table runs from 1380 to
    // 5390, the first note starts at 5480 and the button at 6905. A taller part means moving those
    // below it.
    placeTwips(view_, 150, 1380, kWidth - 300, 4010);
    ui::CommonControl::SetSpreadStyle(*view_);
    view_->setSelectionColors(ui::rgb(255, 255, 255), ui::rgb(0, 0, 0)); // a table to read, not to pick from

    label(this, QStringLiteral("注1."), 150, 5480, 450, 255);
    label(this,
          QStringLiteral("くさび定着方式には、定着くさびの圧入機構を有したコントロールセッティング方式と、テンドンを過緊張して"
                         "おきテンドンの戻りに定着くさびを連動させ引き込ませながら定着させるフリーセッティング方式とがある。"),
          600, 5480, kWidth - 750, 540);
    label(this, QStringLiteral("注2."), 150, 6080, 450, 255);
    label(this, QStringLiteral("鋼棒の場合は、カップラー1個につき1mmのセット量を考慮する。"), 600, 6080, kWidth - 750, 255);
    auto* source = label(this,
                         QStringLiteral("（グラウンドアンカー設計施工マニュアル　P62、101 平成25年6月　(一社)日本アンカー協会 より引用）"),
                         150, 6440, kWidth - 300, 300);
    source->setAlignment(Qt::AlignRight | Qt::AlignTop);

    auto* ok = new QPushButton(QStringLiteral("閉じる"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    placeTwips(ok, kWidth - 1365, kHeight - 525, 1215, 375);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void frmHosokuAncSelect3::fillTable()
{
    using grid::CellBlock;
    using grid::SheetModel;
    constexpr int h1 = SheetModel::HeadingRow;
    // The second heading row is addressed from HeadingRow, while the data rows still count from 1.
    constexpr int h2 = SheetModel::HeadingRow + 1;
    sheet_.setHeadingRowCount(2);
    sheet_.setColumnHidden(0, true);
    const QList<double> widths = {8.5, 21.0, 20.0, 19.0, 8.0, 21.0};
    for (int c = 1; c <= 6; ++c)
        sheet_.setColumnWidth(c, widths[c - 1]);
    sheet_.setRowHeight(h1, 16);
    sheet_.setRowHeight(h2, 26); // the re-tensioning cases take two lines

    sheet_.setText(1, h1, QStringLiteral("定着方式"));
    // A block is given as first column, first row, last column, last row; its text stands in the
    // first cell.
    sheet_.joinCells({1, h1, 1, h2});
    sheet_.setText(2, h1, QStringLiteral("再緊張の方法"));
    sheet_.joinCells({2, h1, 4, h1});
    sheet_.setText(2, h2, QStringLiteral("余長が十分ある場合"));
    sheet_.setText(3, h2, QStringLiteral("余長が十分でない場合"));
    sheet_.setText(4, h2, QStringLiteral("再緊張できる荷重"));
    sheet_.setText(5, h1, QStringLiteral("セット量"));
    sheet_.joinCells({5, h1, 5, h2});
    sheet_.setText(6, h1, QStringLiteral("備考"));
    sheet_.joinCells({6, h1, 6, h2});

    // Rows: the anchorage type, then its sentences from the texts (enough
    // spare length, not enough, load, remarks into columns 2, 3, 4 and 6).
    const AncSelectTexts texts = AncSelectTexts::delivered();
    const QStringList kinds = {QStringLiteral("くさび"), QStringLiteral("ナット"), QStringLiteral("くさびナット")};
    for (int r = 1; r <= 3; ++r) {
        sheet_.setRowHeight(r, 50.0); // three lines of text
        for (int c = 1; c <= 6; ++c) {
            sheet_.setCellType(c, r, grid::CellType::Static);
            sheet_.setAlignment(c, r, Qt::AlignLeft | Qt::AlignVCenter);
        }
        sheet_.setText(1, r, kinds[r - 1]);
        const QStringList row = texts.row(QStringLiteral("hosoku3"), kinds[r - 1]);
        // Fields 1 to 4 of the row go to these columns, so field 4, the remarks, lands in column
        // 6; column 5 is skipped because its set losses are written below. value() gives an empty
        // string for an absent field.
        const int columns[4] = {2, 3, 4, 6};
        for (int k = 0; k < 4; ++k)
            sheet_.setText(columns[k], r, row.value(k + 1));
    }
    sheet_.setText(5, 1, QStringLiteral("2～12mm"));
    sheet_.setText(5, 2, QStringLiteral("1mm程度"));
    // Has to follow the loop, which sets the cells to left alignment.
    sheet_.setAlignment(5, 1, Qt::AlignCenter);
    sheet_.setAlignment(5, 2, Qt::AlignCenter);
    // The nut is re-tensioned the same way whatever the spare length, and
    // the nut types share one set loss.
    sheet_.joinCells({2, 2, 3, 2});
    // Row 3 gets no set loss of its own: the block shows the 1mm程度 entered in row 2, its first
    // cell.
    sheet_.joinCells({5, 2, 5, 3});
}

void frmHosokuAncSelect3::ShowForm()
{
    ui::showModal(*this, formRegistry());
}

} // namespace lumo
