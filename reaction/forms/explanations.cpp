/*
 * Builds modal explanation windows from fixed Japanese text, sketches and literature lines. The
 * constructors stack rows in a box layout, end with the row made by closeRow and, except for the
 * frameless note, finish in sideui::fixedDialog. Windows that compare load models get their framed
 * columns from model. The one window with a choice redraws its sketch and reference line when its
 * combo box changes. The static ShowForm functions build a dialog on the stack and pass it to
 * showAtTwips, which places it and then shows it.
 */
#include "reaction/forms/explanations.h"

#include "reaction/forms/sideframe.h"

#include "ui/twips.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace kovo {

namespace {

// The layout is created without a parent; the addLayout call of the constructor using it takes
// ownership. The leading stretch pushes the button to the right edge.
QHBoxLayout* closeRow(QDialog& dlg)
{
    auto* h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(sideui::closeButton(dlg));
    return h;
}

// A framed model: its title, a sketch and the lines below it.
QGroupBox* model(QWidget* parent, const QString& title, const QString& sketch, const QStringList& lines)
{
    auto* g = new QGroupBox(title, parent);
    auto* v = new QVBoxLayout(g);
    // A model without a sketch name becomes a box of text lines only.
    if (!sketch.isEmpty())
        v->addWidget(sideui::picture(sketch, g));
    for (const QString& l : lines)
        v->addWidget(sideui::text(l, g));
    // Models stand side by side and share the height of the tallest, so this stretch keeps the
    // content of a shorter one at the top.
    v->addStretch();
    return g;
}

// One literature choice: the text in the combo box and the full reference shown below the sketch.
// Both are UTF-8 and must be read with QString::fromUtf8.
struct Literature {
    const char* entry;
    const char* line;
};
// The position in this table is the combo index and also the number in the sketch name, so entry 2
// belongs to toubunpu_2. Reordering the rows means renaming the sketches too.
const Literature kBunken[3] = {
    {"NEXCO", "参考文献：グラウンドアンカー設計・施工要領  平成19年8月  P90"},
    {"(一社)全国特定法面保護協会", "参考文献：のり枠工の設計・施工指針 (改訂版第3版)  平成25年10月  P42、付2"},
    {"フリーフレーム協会", "参考文献：新版フリーフレーム工法  2008年4月  P60～62"},
};

} // namespace

void showAtTwips(QDialog& dlg, float top, float left)
{
    // QWidget::move takes x before y, so left goes first although top is the first parameter. The
    // move has to come before showModal, which keeps control while the window is open.
    dlg.move(ui::twipsToPixels(left), ui::twipsToPixels(top));
    sideui::showModal(dlg);
}

// Two framed models side by side: the anchor as support under a uniform load, and the pile as
// support under a concentrated anchor force.
frmHosokuKajyuu::frmHosokuKajyuu(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmHosokuKajyuu"));
    setStyleSheet(QStringLiteral("QDialog { background: rgb(255, 255, 225); }"));
    auto* h = new QHBoxLayout;
    h->addWidget(model(this, QStringLiteral("等分布荷重"), QStringLiteral("kajyuu_0"),
                       {QStringLiteral("アンカーを支点とし、背後の地盤反力を等分布荷重とするモデル。"),
                        QStringLiteral("解析モデル：単純梁 または 連続梁")}));
    h->addWidget(model(this, QStringLiteral("集中荷重"), QStringLiteral("kajyuu_1"),
                       {QStringLiteral("杭を支点とし、アンカー力を集中荷重とするモデル。"),
                        QStringLiteral("解析モデル：単純梁")}));
    auto* box = new QVBoxLayout(this);
    box->addLayout(h);
    box->addLayout(closeRow(*this));
    sideui::fixedDialog(*this, QStringLiteral("作用荷重について"));
}

// The formulas are plain text and nothing is calculated here, so a change to the correction
// elsewhere must be repeated in these strings. Worked through with P = 80, b = 0.4 and β = 1: Mmax
// = 80 / 4 = 20, ⊿M′ = 80 × 0.4 / 8 = 4, ⊿M″ = 2, so ⊿M = 2 and M'max = 18.
frmAboutMmax::frmAboutMmax(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAboutMmax"));
    auto* box = new QVBoxLayout(this);
    box->addWidget(sideui::text(
        QStringLiteral("弾性床上の梁に集中荷重 P が作用する場合、最大曲げモーメントは載荷点に生じ、\n"
                       "　Mmax = P / (4・β)　　（β：地盤の特性値）\n"
                       "となります。曲げモーメントは載荷点から離れると急激に小さくなるため、荷重を枠幅に\n"
                       "分布させて最大曲げモーメントを補正することができます。"),
        this));
    auto* row = new QHBoxLayout;
    row->addWidget(sideui::picture(QStringLiteral("mmax"), this));
    // The 10 % limit ⊿M″ counts only when the matching option is chosen; the text says so in
    // brackets, and without it ⊿M′ stands alone.
    row->addWidget(sideui::text(QStringLiteral("分布荷重　　q = P / b　　（b：枠幅）\n\n"
                                               "補正量　　⊿M′ = q・b/2・b/4 = P・b/8\n"
                                               "　　　　　⊿M″ = Mmax × 0.1\n"
                                               "　　　　　（「補正値はＭｍａｘの１０％以内」を選択した場合のみ考慮）\n"
                                               "　　　　　⊿M = min(⊿M′, ⊿M″)\n\n"
                                               "補正後の最大曲げモーメント\n"
                                               "　　　　　M'max = Mmax － ⊿M"),
                                this),
                 1);
    box->addLayout(row);
    box->addWidget(new QLabel(QStringLiteral("参考文献：グラウンドアンカー設計・施工要領　平成19年8月　P93～95"), this));
    box->addWidget(new QLabel(QStringLiteral("参考文献：のり枠工の設計・施工指針（改訂版）　平成15年3月　P85～86"), this));
    box->addLayout(closeRow(*this));
    sideui::fixedDialog(*this, QStringLiteral("最大曲げモーメント力の補正について"));
}

// The sketch and reference labels are created empty and get their content from CmbBunken_Click,
// which the last line of the constructor sets off.
DlgToubunpu::DlgToubunpu(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("DlgToubunpu"));
    CmbBunken = new QComboBox(this);
    CmbBunken->setObjectName(QStringLiteral("CmbBunken"));
    for (const Literature& l : kBunken)
        CmbBunken->addItem(QString::fromUtf8(l.entry));
    PicArea = new QLabel(this);
    PicArea->setObjectName(QStringLiteral("PicArea"));
    PicArea->setAlignment(Qt::AlignCenter);
    PicArea->setFrameShape(QFrame::Box);
    LblBunken0 = new QLabel(this);
    LblBunken0->setObjectName(QStringLiteral("LblBunken_0"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("文献"), this));
    top->addWidget(CmbBunken, 1);
    auto* box = new QVBoxLayout(this);
    box->addLayout(top);
    box->addWidget(PicArea);
    box->addWidget(LblBunken0);
    box->addLayout(closeRow(*this));
    sideui::fixedDialog(*this, QStringLiteral("等分布荷重について"));
    // Connected after the items are added, because adding the first item already moves the index
    // from -1 to 0 and would call the handler too early.
    connect(CmbBunken, &QComboBox::currentIndexChanged, this, [this](int i) { CmbBunken_Click(i); });
    // The index is 0 at this point, so choosing 1 is a real change and sends the signal that fills
    // the sketch and the reference. Starting with 0 would send nothing and leave both labels
    // empty.
    CmbBunken->setCurrentIndex(1);
}

void DlgToubunpu::CmbBunken_Click(int index)
{
    // The name is kept in picture_ so that pictureName can report which sketch is shown.
    picture_ = QStringLiteral("toubunpu_%1").arg(index);
    PicArea->setPixmap(sideui::pictureOf(picture_));
    // The limit 3 is the size of kBunken and must grow with it. For an index outside the table,
    // such as -1 for no selection, the previous reference line stays.
    if (index >= 0 && index < 3)
        LblBunken0->setText(QString::fromUtf8(kBunken[index].line));
}

QString DlgToubunpu::referenceLine() const
{
    return LblBunken0->text();
}

// Compares the two ways of checking the weld, combined stress and shear alone; frmBR1 opens it
// from the button beside that choice.
DlgBracketSyousa::DlgBracketSyousa(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("DlgBracketSyousa"));
    auto* h = new QHBoxLayout;
    h->addWidget(model(this, QStringLiteral("合成応力"), QStringLiteral("weld_0"),
                       {QStringLiteral("溶接部に曲げモーメントおよびせん断力が組み合わされて作用する、合成応力度モデルとして照査します。"),
                        QStringLiteral("参考文献\n"
                                       "・グラウンドアンカー工法の調査・設計から施工まで\n　（社）地盤工学会（H9年3月）p.186\n"
                                       "・グラウンドアンカー工法設計施工指針\n　グラウンドアンカー技術協会（1996年6月）p.152\n"
                                       "・建築地盤アンカー設計施工指針・同解説\n　（社）日本建築学会（2001年1月）p.108\n"
                                       "・山留め設計施工指針\n　（社）日本建築学会（2002年2月）p.193")}));
    h->addWidget(model(this, QStringLiteral("せん断力のみ"), QStringLiteral("weld_1"),
                       {QStringLiteral("溶接部にせん断力のみが作用するモデルとして照査します。"),
                        QStringLiteral("（参考文献は無いが、これまで経験的に用いられてきた）")}));
    auto* box = new QVBoxLayout(this);
    box->addLayout(h);
    box->addLayout(closeRow(*this));
    sideui::fixedDialog(*this, QStringLiteral("ブラケット計算の応力度照査方法について"));
    setFixedWidth(760);
}

// Three plate models side by side: half the load at each end of the anchor head, the full load at
// the plate centre, and a uniform load passed down through an upper plate.
DlgDaizaPlate::DlgDaizaPlate(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("DlgDaizaPlate"));
    auto* h = new QHBoxLayout;
    h->addWidget(model(this, QStringLiteral("日本アンカー協会"), QStringLiteral("plate_0"),
                       {QStringLiteral("アンカーヘッド（またはナット）の端部にアンカー荷重の半分（Td/2）が集中荷重として作用するモデルです。"
                                       "アンカーヘッド（またはナット）の大きさによってプレート有効幅を検討します。"),
                        QStringLiteral("参考文献：グラウンドアンカー設計施工マニュアル\n（一社）日本アンカー協会　平成25年6月　P215")}));
    h->addWidget(model(this, QStringLiteral("集中荷重モデル"), QStringLiteral("plate_1"),
                       {QStringLiteral("アンカーヘッド（またはナット）を考慮せず、プレート中心にアンカー荷重（Td）が集中荷重として作用するモデルです。"
                                       "プレート全断面を有効幅として検討します。"),
                        QStringLiteral("モデルから計算式を構築")}));
    h->addWidget(model(this, QStringLiteral("等分布荷重モデル"), QStringLiteral("plate_2"),
                       {QStringLiteral("プレートを2枚使用することで、上部プレートを介して下部プレートに等分布荷重が作用するモデルです。"
                                       "下部プレート全断面を有効幅として検討します。"),
                        QStringLiteral("モデルから計算式を構築")}));
    auto* box = new QVBoxLayout(this);
    box->addLayout(h);
    box->addLayout(closeRow(*this));
    sideui::fixedDialog(*this, QStringLiteral("プレート検討式の解説"));
    setFixedWidth(820);
}

// The three texts are shown as received, so the caller does the formatting and decides which plate
// is the thinner one.
frmHosokuKyakutyou::frmHosokuKyakutyou(const QString& range, const QString& t1, const QString& t2, QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmHosokuKyakutyou"));
    auto* box = new QVBoxLayout(this);
    box->addWidget(new QLabel(QStringLiteral("脚長　D　の範囲は"), this));
    box->addWidget(sideui::picture(QStringLiteral("kyakutyou"), this, QStringLiteral("PicKyakutyou")));
    // The range is completed to a sentence here, so it must arrive as a bare phrase without an
    // ending.
    auto* hani = new QLabel(range + QStringLiteral(" とする。"), this);
    hani->setObjectName(QStringLiteral("LblHani"));
    box->addWidget(hani);
    auto* title0 = new QLabel(t1, this);
    title0->setObjectName(QStringLiteral("LblTitle_0"));
    auto* title1 = new QLabel(t2, this);
    title1->setObjectName(QStringLiteral("LblTitle_1"));
    box->addWidget(title0);
    box->addWidget(title1);
    box->addWidget(new QLabel(QStringLiteral("参考文献：道路橋示方書・同解説　Ⅱ鋼橋編　P220　平成24年3月"), this));
    box->addLayout(closeRow(*this));
    sideui::fixedDialog(*this, QStringLiteral("脚長について"));
}

// The reference parameters are only read, but being non-const they need named variables; a literal
// or a temporary does not compile.
void frmHosokuKyakutyou::ShowForm(float& top, float& left, QString& range, QString& t1, QString& t2, QWidget* owner)
{
    frmHosokuKyakutyou dlg(range, t1, t2, owner);
    showAtTwips(dlg, top, left);
}

// Fixed list of steel grades and thicknesses in a two-column grid, captions left and values right.
frmHosokuPlateAtu::frmHosokuPlateAtu(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmHosokuPlateAtu"));
    auto* box = new QVBoxLayout(this);
    box->addWidget(new QLabel(QStringLiteral("市場品として入手しやすい鋼板"), this));
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("材質"), this), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("SS400、SM400A、SM490A"), this), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("板厚"), this), 1, 0);
    g->addWidget(new QLabel(QStringLiteral("9、12、16、19、22、25、28、32、38 (mm)"), this), 1, 1);
    box->addLayout(g);
    box->addWidget(new QLabel(QStringLiteral("参考文献：鋼橋の設計データブック（2006年）　日本橋梁建設協会　P173"), this));
    box->addLayout(closeRow(*this));
    sideui::fixedDialog(*this, QStringLiteral("板厚について"));
}

void frmHosokuPlateAtu::ShowForm(float& top, float& left, QWidget* owner)
{
    frmHosokuPlateAtu dlg(owner);
    showAtTwips(dlg, top, left);
}

frmHosokuDlg::frmHosokuDlg(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmHosokuDlg"));
    // Without a frame there is no title bar, so the button from closeRow is the visible way to
    // close the window.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* box = new QVBoxLayout(this);
    box->addWidget(sideui::text(QStringLiteral("ここでは、受圧板選定書が出力されますが、その内容は標準的な一例でありますので、"
                                               "特別な場合はWord出力で編集してください。"),
                                this));
    box->addLayout(closeRow(*this));
    setFixedWidth(420);
}

// Paints the background and outline itself, since the window has no system frame. The child
// widgets are drawn afterwards, on top of it.
void frmHosokuDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The fill comes first; done later it would cover the outline.
    p.fillRect(rect(), QColor(0xFF, 0xFF, 0xE8));
    p.setPen(QPen(QColor(0xFF, 0x80, 0x00), 2));
    // A 2 pixel pen is centred on the line it draws, so the rectangle is moved in by 1 pixel. At
    // the width of 420 the left stroke covers columns 0 and 1 and the right one 418 and 419;
    // without the inset half of it would be cut off.
    p.drawRect(rect().adjusted(1, 1, -1, -1));
}

// The dialog lives on the stack and is gone once showAtTwips returns.
void frmHosokuDlg::ShowForm(float& top, float& left, QWidget* owner)
{
    frmHosokuDlg dlg(owner);
    showAtTwips(dlg, top, left);
}

} // namespace kovo
