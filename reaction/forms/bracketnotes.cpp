/*
 * Builds three reference dialogs in code: a browser on a local help page, a text with a picture,
 * and two tables of allowable shear stress. Each constructor stacks its widgets in a vertical box,
 * ends with the shared close row and settles caption and frame through sideui. The tables rest on
 * two helpers, one for the grid and one for its cells, so a table's content sits in the lambda
 * that fills it.
 */
#include "reaction/forms/bracketnotes.h"

#include "reaction/forms/sideframe.h"
#include "reaction/state/modulestate.h"

#include <QBoxLayout>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QTextBrowser>
#include <QUrl>

namespace kovo {

namespace {

QHBoxLayout* closeRow(QDialog& dlg)
{
    // Created without a parent: the dialog's box takes ownership when the row is added with
    // addLayout.
    auto* h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(sideui::closeButton(dlg));
    return h;
}

// One cell of a drawn table: ruled, shaded when it is a heading.
QLabel* cell(const QString& text, bool heading, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setMargin(4);
    // The border is part of the cell's own style, so a cell spanning several rows or columns is
    // ruled around its whole area.
    l->setStyleSheet(heading ? QStringLiteral("border: 1px solid black; background: rgb(220, 220, 220);")
                             : QStringLiteral("border: 1px solid black; background: white;"));
    return l;
}

// Runs fill at once and does not keep it. The callback gets the grid to place cells in and the
// widget that must be their parent.
QWidget* table(QWidget* parent, const std::function<void(QGridLayout*, QWidget*)>& fill)
{
    auto* w = new QWidget(parent);
    auto* g = new QGridLayout(w);
    // Without the gap between cells their borders touch and read as the ruled lines of one table.
    g->setSpacing(0);
    fill(g, w);
    return w;
}

} // namespace

QString frmHosokuHTML::PagePath(int16_t index)
{
    // The folder is joined without a separator, so MainEXEPath has to end in one.
    const QString base = mSubHanryoku::state().MainEXEPath;
    switch (index) {
    case 0: return base + QStringLiteral("Help/braket/braketsuu.html");
    case 1: return base + QStringLiteral("Help/Tauca.html");
    default: return QString();
    }
}

frmHosokuHTML::frmHosokuHTML(int16_t index, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmHosokuHTML"));
    // Our own pages only: no links are followed out of the browser and
    // nothing is fetched from the network.
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("WebBrowser1"));
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    browser_->setMinimumSize(640, 460);
    const QString page = PagePath(index);
    // An index without a page, such as 2, or a file that is not there leaves the browser blank;
    // the dialog still opens.
    if (!page.isEmpty() && QFile::exists(page))
        browser_->setSource(QUrl::fromLocalFile(page), QTextDocument::HtmlResource);
    auto* box = new QVBoxLayout(this);
    box->addWidget(browser_);
    box->addLayout(closeRow(*this));
    // Only index 1 has its own caption; 0 and unknown indexes share the bracket one.
    sideui::fixedDialog(*this, index == 1 ? QStringLiteral("許容せん断応力度(τca)の補正")
                                          : QStringLiteral("ブラケット枚数について"));
}

void frmHosokuHTML::ShowForm(int16_t index, QWidget* owner)
{
    // The dialog can live on the stack because showModal is expected to return only after it is
    // closed.
    frmHosokuHTML dlg(index, owner);
    sideui::showModal(dlg);
}

frmHosokuFutanritu::frmHosokuFutanritu(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmHosokuFutanritu"));
    auto* box = new QVBoxLayout(this);
    box->addWidget(sideui::text(
        QStringLiteral("『グラウンドアンカー設計施工マニュアル　平成25年6月   （一社）日本アンカー協会』の計算例では、"
                       "ブラケットに作用するアンカー荷重は、下部のみに作用するものとして検討しています。"
                       "この場合、上部0％、下部100％と入力して下さい。"),
        this));
    box->addWidget(sideui::text(QStringLiteral("一方、都市土木などでは下図のように、上下継ぎ材等を用いて腹起こしを一体構造とし、"
                                               "経験的に上部50％、下部50％とされた事例もあります。"),
                                this));
    box->addWidget(sideui::picture(QStringLiteral("futanritu"), this));
    box->addLayout(closeRow(*this));
    sideui::fixedDialog(*this, QStringLiteral("アンカー荷重の負担率について"));
    setFixedWidth(560);
}

frmTauRitu::frmTauRitu(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmTauRitu"));
    auto* box = new QVBoxLayout(this);
    box->addWidget(new QLabel(QStringLiteral("構造用鋼材の許容応力度　(N/mm²)"), this));
    // Rows 0 and 1 are headings and columns 0 to 2 row labels, so the four steel groups take
    // columns 3 to 6. A further group needs a wider heading span, larger arrays and new loop
    // limits.
    box->addWidget(table(this, [](QGridLayout* g, QWidget* w) {
        g->addWidget(cell(QStringLiteral("区分"), true, w), 0, 0, 2, 2);
        g->addWidget(cell(QStringLiteral("応力度の種類"), true, w), 0, 2, 2, 1);
        g->addWidget(cell(QStringLiteral("鋼材記号"), true, w), 0, 3, 1, 4);
        const char* steels[4] = {"SS400\nSM400\nSMA400W\nSKK400\nSKY400", "SM490\nSKK490\nSKY490",
                                 "SM490Y\nSM520\nSMA490W", "SM570\nSMA570W"};
        // The steel names sit in row 1, under the heading that spans columns 3 to 6; i = 2 lands
        // in column 5.
        for (int i = 0; i < 4; ++i)
            g->addWidget(cell(QString::fromUtf8(steels[i]), true, w), 1, 3 + i);
        g->addWidget(cell(QStringLiteral("母材部"), true, w), 2, 0, 1, 2);
        // Covers rows 3 and 4, leaving column 1 to tell shop welding from site welding.
        g->addWidget(cell(QStringLiteral("溶接部"), true, w), 3, 0, 2, 1);
        g->addWidget(cell(QStringLiteral("工場溶接\n(すみ肉溶接、部分溶込みグルーブ溶接)"), true, w), 3, 1);
        g->addWidget(cell(QStringLiteral("現場溶接"), true, w), 4, 1);
        // One cell for rows 2 to 4, since the three rows all concern shear.
        g->addWidget(cell(QStringLiteral("せん断"), false, w), 2, 2, 3, 1);
        const char* values[4] = {"80", "105", "120", "145"};
        // Base metal (row 2) and shop weld (row 3) carry the same figures: i = 1 puts 105 in
        // column 4 of both.
        for (int r = 2; r <= 3; ++r)
            for (int i = 0; i < 4; ++i)
                g->addWidget(cell(QString::fromUtf8(values[i]), false, w), r, 3 + i);
        // Site welding has a sentence instead of figures, so it spans the four steel columns.
        g->addWidget(cell(QStringLiteral("原則として工場溶接と同じ値とする。"), false, w), 4, 3, 1, 4);
    }));
    box->addWidget(new QLabel(QStringLiteral("参考文献 ： 道路橋示方書・同解説　(Ⅳ下部構造編) P167"), this));
    box->addWidget(new QLabel(QStringLiteral("(平成24年3月　社団法人　日本道路協会)"), this));
    box->addSpacing(12);
    box->addWidget(new QLabel(QStringLiteral("鋼材の許容応力度　(N/mm²)"), this));
    box->addWidget(table(this, [](QGridLayout* g, QWidget* w) {
        g->addWidget(cell(QStringLiteral("種類"), true, w), 0, 0);
        g->addWidget(cell(QStringLiteral("SS400"), true, w), 0, 1);
        g->addWidget(cell(QStringLiteral("SM490"), true, w), 0, 2);
        g->addWidget(cell(QStringLiteral("せん断"), true, w), 1, 0);
        g->addWidget(cell(QStringLiteral("120"), false, w), 1, 1);
        g->addWidget(cell(QStringLiteral("160"), false, w), 1, 2);
        // By this note a site weld in SS400 comes to 120 × 0.8 = 96 and in SM490 to 160 × 0.8 =
        // 128.
        g->addWidget(cell(QStringLiteral("工場溶接部は母材と同じ値を用い、現場溶接部は施工条件を考慮し 80 % とする。"), false, w),
                     2, 0, 1, 3);
    }));
    box->addWidget(new QLabel(QStringLiteral("参考文献 ： 道路土工　仮設構造物工指針 P47"), this));
    box->addWidget(new QLabel(QStringLiteral("(平成11年3月　社団法人　日本道路協会)"), this));
    box->addLayout(closeRow(*this));
    sideui::fixedDialog(*this, QStringLiteral("見込み許容せん断応力度の参考"));
}

} // namespace kovo
