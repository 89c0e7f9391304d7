// The controls of the settings dialog, page by page.

#include "reaction/forms/frmsetting.h"

#include "reaction/record/haninfdefaults.h"
#include "reaction/setting/settingboxes.h"
#include "reaction/setting/storedlimits.h"
#include "reaction/setting/settingrules.h"
#include "reaction/setting/settingsheets.h"
#include "reaction/state/modulestate.h"

#include "platform/grid/gridlimits.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "reaction/forms/settingdialogs.h"
#include "ui/flatbutton.h"
#include "ui/guard.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"
#include "ui/tabs.h"
#include "ui/textbox.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

namespace kovo {

namespace {

// Captions are UTF-8 literals and must be converted as such; fromLatin1() would garble the
// Japanese text. Object names and number formats are plain ASCII and go through fromLatin1()
// instead.
QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// Builds the name of a member of a control array: indexed("Page", 3) gives "Page_3".
// buildSeinouPages() finds buttons again by names made this way, so the separator must not change
// on one side alone.
QString indexed(const char* name, int i)
{
    return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(i);
}

// One option set: buttons name_0 ... with the captions, ids their index.
QButtonGroup* options(QWidget* parent, QBoxLayout* layout, const char* name, const QStringList& captions)
{
    // The group and its buttons belong to the parent widget, the layout only places them. Callers
    // may insert further widgets between the buttons afterwards, counting from the positions this
    // loop gives them.
    auto* group = new QButtonGroup(parent);
    group->setObjectName(QString::fromLatin1(name));
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QRadioButton(captions[i], parent);
        b->setObjectName(indexed(name, i));
        // The id is given explicitly because QButtonGroup would otherwise hand out negative ids of
        // its own. With it, the id is the position in the caption list, so reordering the captions
        // changes what an id stands for.
        group->addButton(b, i);
        layout->addWidget(b);
    }
    return group;
}

QLabel* label(QWidget* parent, const QString& text, const QString& name = QString())
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

// The other two overloads end here, so width and format handling are set in one place. Editing and
// display get the same format, so a number looks the same whether or not its box has the focus.
ui::NumberBox* number(QWidget* parent, const char* name, const char* format, double min, double max)
{
    auto* b = new ui::NumberBox(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFormat(QString::fromLatin1(format));
    b->setDisplayFormat(QString::fromLatin1(format));
    b->setMinValue(min);
    b->setMaxValue(max);
    b->setFixedWidth(90);
    return b;
}

// A box of a section object, as the declaration the project loader reads
// gives it.
ui::NumberBox* number(QWidget* parent, const char* name, const limits::NumberLimit& limit)
{
    return number(parent, name, limit.format, limit.minimum, limit.maximum);
}

// A box of the record, as the table the project loader reads gives it.
ui::NumberBox* number(QWidget* parent, setting::SettingBox box)
{
    // The object name comes from the table along with format and range, so the caller passes just
    // the key. With the overload above, the caller names the box itself.
    const setting::SettingBoxDef& d = setting::SettingBoxFormat(box);
    return number(parent, d.name, d.format, d.minimum, d.maximum);
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

ui::FlatButton* flat(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new ui::FlatButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QComboBox* combo(QWidget* parent, const char* name, const QStringList& items)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    // The position in the list becomes the combo index, and the first entry is current as soon as
    // it is added. Reordering a list therefore changes the index of its entries.
    c->addItems(items);
    return c;
}

// A labelled box in a row: caption, box, unit.
QHBoxLayout* row(QWidget* parent, const QString& caption, QWidget* box, const QString& unit = QString())
{
    // Positions in the returned row are 0 caption, 1 box, 2 unit if there is one, and then the
    // stretch. Callers rely on this when they insert a unit or a button before the stretch: at 2
    // when no unit was passed, at 3 when one was. The layout has no parent yet, so the caller must
    // add it to one. The minimum caption width lines up the boxes of rows that stand below each
    // other.
    auto* h = new QHBoxLayout;
    auto* l = label(parent, caption);
    l->setMinimumWidth(200);
    h->addWidget(l);
    h->addWidget(box);
    if (!unit.isEmpty())
        h->addWidget(label(parent, unit));
    h->addStretch();
    return h;
}

ui::SheetView* sheetView(QWidget* parent, const char* name, grid::SheetModel& sheet)
{
    // The view shows a model that the dialog holds as a member. Cell types, ranges and locks are
    // set on the model; on the view, the build methods set little more than its size.
    auto* v = new ui::SheetView(parent);
    v->setObjectName(QString::fromLatin1(name));
    v->setSheet(&sheet);
    return v;
}

// A page's scroll area asks for the whole page (a plain scroll area asks for
// at most a few dozen lines) but can be made smaller.
class PageScroll : public QScrollArea {
public:
    explicit PageScroll(QWidget* parent) : QScrollArea(parent)
    {
        // Lets the page grow to the width and height of the tab; otherwise it would keep its own
        // size and leave the rest of the tab blank.
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
    }
    QSize sizeHint() const override
    {
        // The width of the vertical scroll bar is added so that the bar, when it appears, does not
        // cut into the page and force a horizontal one. A page asking for 700 x 900 with a bar 17
        // wide gives 717 x 900. Before a page is set, the plain scroll area's hint is used.
        const QSize bars(verticalScrollBar()->sizeHint().width(), 0);
        return widget() ? widget()->sizeHint() + bars : QScrollArea::sizeHint();
    }
    // A small fixed minimum lets the layout make a page smaller than its hint, and the page then
    // scrolls. A minimum taken from the page would stop the window from shrinking.
    QSize minimumSizeHint() const override { return QSize(80, 80); }
};

} // namespace

frmSetting::frmSetting(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmSetting"));
    setWindowTitle(u("反力体設定"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* outer = new QVBoxLayout(this);
    SSTab1 = new ui::Tabs(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The position in this list is the page index that page() and the build methods use, and there
    // must be one caption for each of the PageCount pages. Pages 1 and 2 share a caption, as do
    // pages 3 to 5, so a page has to be identified by its index and not by its tab text.
    static const char* const captions[setting::PageCount] = {
        "反力体の選択", "構造ﾓﾃﾞﾙ", "構造ﾓﾃﾞﾙ", "作用荷重", "作用荷重", "作用荷重", "曲げﾓｰﾒﾝﾄ・せん断力",
        "許容応力度", "部材強度・安全係数", "ひび割れ照査", "地盤支持力・Tdの補正", "ＧＲＡＳＰ詳細設定", "裏込め工"};
    for (int i = 0; i < setting::PageCount; ++i) {
        // Each page scrolls inside its tab, so a kind whose frames need more
        // room than the window has scrolls instead of making the window grow.
        auto* scroll = new PageScroll(SSTab1);
        scroll->setObjectName(indexed("PageScroll", i));
        // Made without a parent because setWidget() takes ownership of it. pages_ keeps a plain
        // pointer, through which the build methods later give the page its layout.
        auto* p = new QWidget;
        p->setObjectName(indexed("Page", i));
        scroll->setWidget(p);
        pages_[std::size_t(i)] = p;
        SSTab1->addTab(scroll, u(captions[i]));
    }
    outer->addWidget(SSTab1);

    // The pages must exist by now, since each build method fetches its page by index, and
    // buildButtons() needs the outer layout, with the tabs already in it, to stand below them. The
    // sheet styles are applied to the whole dialog and so come after the sheets are made.
    // connectInputs() comes last, when the controls it can connect are there. No values are loaded
    // here; that is setWork()'s part.
    buildPage0();
    buildModelPages();
    buildLoadPages();
    buildMomentPage();
    buildAllowablePage();
    buildSeinouPages();
    buildGroundPage();
    buildGraspPage();
    buildUragomePage();
    buildButtons();
    ui::CommonControl::SetFormSpreadStyles(*this);
    connectInputs();
}

frmSetting::~frmSetting() = default;

// Builds the choice of group, design method and kind, with the product overview below. The frames
// for every group are built here one under the other, whatever the present kind is; except for
// HpFrame, nothing is hidden at this point.
void frmSetting::buildPage0()
{
    QWidget* p = page(0);
    auto* v = new QVBoxLayout(p);

    auto* top = new QHBoxLayout;
    auto* frame6 = new QGroupBox(u("反力体種別"), p);
    frame6->setObjectName(QStringLiteral("Frame6"));
    auto* f6 = new QHBoxLayout(frame6);
    OptHanType = options(frame6, f6, "OptHanType", {u("現場打ち製品"), u("二次製品（コンクリート）"), u("二次製品(その他)")});
    top->addWidget(frame6);
    FrameCalcType = new QGroupBox(u("のり枠の設計方法"), p);
    FrameCalcType->setObjectName(QStringLiteral("FrameCalcType"));
    auto* fc = new QVBoxLayout(FrameCalcType);
    OptSyousaType = options(FrameCalcType, fc, "OptSyousaType", {u("限界状態設計法（性能照査型）"), u("許容応力度法（仕様規定型）")});
    top->addWidget(FrameCalcType);
    v->addLayout(top);

    // One group spans the kind buttons of three frames, with the kind number 0-20 as id. Radio
    // buttons exclude each other on their own only within one parent, so without the common group
    // a kind could be chosen in each frame at once. The buttons get no caption here.
    optHanSyubetu = new QButtonGroup(p);
    optHanSyubetu->setObjectName(QStringLiteral("optHanSyubetu"));
    auto kindOption = [&](QWidget* parent, int kind) {
        auto* b = new QRadioButton(parent);
        b->setObjectName(indexed("optHanSyubetu", kind));
        optHanSyubetu->addButton(b, kind);
        return b;
    };

    // Cast-in-place kinds with their guideline text.
    FrameType0 = new QGroupBox(u("現場打ち製品"), p);
    FrameType0->setObjectName(QStringLiteral("FrameType_0"));
    auto* g0 = new QVBoxLayout(FrameType0);
    auto* kinds0 = new QHBoxLayout;
    for (int k = 0; k <= 4; ++k)
        kinds0->addWidget(kindOption(FrameType0, k));
    kinds0->addStretch();
    g0->addLayout(kinds0);
    auto* fuki = new QHBoxLayout;
    LblFukituke = label(FrameType0, u("吹付材料："), QStringLiteral("LblFukituke"));
    CmbFukituke = combo(FrameType0, "CmbFukituke", hanrec::FukitukeZaiNames());
    fuki->addWidget(LblFukituke);
    fuki->addWidget(CmbFukituke);
    fuki->addStretch();
    g0->addLayout(fuki);
    GenbaFrame = new QWidget(FrameType0);
    auto* gv = new QVBoxLayout(GenbaFrame);
    LblTokutyouGENBA1 = label(GenbaFrame, QString(), QStringLiteral("LblTokutyouGENBA_1"));
    LblTokutyouGENBA1->setWordWrap(true);
    LblTokutyouGENBA6 = label(GenbaFrame, QString(), QStringLiteral("LblTokutyouGENBA_6"));
    LblTokutyouGENBA6->setAlignment(Qt::AlignRight);
    gv->addWidget(LblTokutyouGENBA1);
    gv->addWidget(LblTokutyouGENBA6);
    g0->addWidget(GenbaFrame);
    v->addWidget(FrameType0);

    // Products: two option frames in one place, sub-type lists beside them.
    FrameType1 = new QGroupBox(u("二次製品"), p);
    FrameType1->setObjectName(QStringLiteral("FrameType_1"));
    auto* g1 = new QHBoxLayout(FrameType1);
    FrameTypeNiji0 = new QGroupBox(FrameType1);
    FrameTypeNiji0->setObjectName(QStringLiteral("FrameTypeNiji_0"));
    FrameTypeNiji1 = new QGroupBox(FrameType1);
    FrameTypeNiji1->setObjectName(QStringLiteral("FrameTypeNiji_1"));
    auto* n0 = new QGridLayout(FrameTypeNiji0);
    auto* n1 = new QGridLayout(FrameTypeNiji1);
    // The lists and detail buttons are made before the loop further down, which fetches them by
    // kind through selectorOf() and detailButtonOf() and leaves the place empty when it gets null.
    cmbPC = combo(FrameTypeNiji0, "cmbPC", {u("クロス"), u("セミスクエア"), u("スクエア")});
    cmbPUC = combo(FrameTypeNiji0, "cmbPUC_0", {u("クロス"), u("セミスクエア"), u("スクエア")});
    cmbFIT = combo(FrameTypeNiji0, "cmbFIT", {u("N型"), u("WEB型")});
    cmbRCC = combo(FrameTypeNiji0, "cmbRCC", {u("クロス"), u("スクエア")});
    cmbDSC = combo(FrameTypeNiji0, "cmbDSC", {u("Dタイプ"), u("DSタイプ")});
    cmbFFU = combo(FrameTypeNiji1, "cmbFFU", {u("スクエア"), u("クロス")});
    cmbKTB = combo(FrameTypeNiji1, "cmbKTB", {u("クロス"), u("セミスクエア"), u("スクエア(全面緑化型)"), u("オクト(全面緑化型)")});
    cmbDCR = combo(FrameTypeNiji1, "cmbDCR", {u("クロス"), u("セミスクエア"), u("スクエア"), u("スクエアミニ")});
    cmbACR = combo(FrameTypeNiji1, "cmbACR", {u("クロス"), u("セミスクエア")});
    cmbGET = combo(FrameTypeNiji1, "cmbGET", {u("ポリゴンタイプ"), u("スタータイプ")});
    cmbKoala = combo(FrameTypeNiji1, "cmbKoala_0", {u("クロス[一体型]"), u("クロス[組立型]"), u("セミスクエア")});
    cmbKIT = combo(FrameTypeNiji1, "cmbKIT", {u("クロス"), u("セミスクエア")});
    CmdPC = button(FrameTypeNiji0, "CmdPC", u("詳細設定"));
    CmdPUC = button(FrameTypeNiji0, "CmdPUC", u("詳細設定"));
    CmdKoala = button(FrameTypeNiji1, "CmdKoala", u("詳細設定"));
    CmdAPL = button(FrameTypeNiji1, "CmdAPL", u("詳細設定"));
    // Each frame counts its own rows, so its kinds follow one another without gaps even when the
    // groups alternate. If kinds 5 and 7 were in group 1 and 6 in another, 5 and 7 would take rows
    // 0 and 1 of the first frame and 6 row 0 of the second.
    int r0 = 0, r1 = 0;
    for (int k = 5; k <= 20; ++k) {
        const bool first = setting::GetKindGroup(int16_t(k)) == 1;
        QGroupBox* frame = first ? FrameTypeNiji0 : FrameTypeNiji1;
        QGridLayout* grid = first ? n0 : n1;
        int& r = first ? r0 : r1;
        grid->addWidget(kindOption(frame, k), r, 0);
        if (QComboBox* c = selectorOf(int16_t(k)))
            grid->addWidget(c, r, 1);
        // A detail button keeps its own width; left to the grid it would
        // stretch over all the room the wide frame has spare.
        if (QPushButton* b = detailButtonOf(int16_t(k)))
            grid->addWidget(b, r, 2, Qt::AlignLeft);
        ++r;
    }
    g1->addWidget(FrameTypeNiji0);
    g1->addWidget(FrameTypeNiji1);
    v->addWidget(FrameType1);

    // The product overview.
    NijiFrame = new QGroupBox(p);
    NijiFrame->setObjectName(QStringLiteral("NijiFrame"));
    auto* nf = new QHBoxLayout(NijiFrame);
    auto* left = new QVBoxLayout;
    left->addWidget(label(NijiFrame, u("- 特長 -")));
    for (int i = 0; i < 4; ++i) {
        // The object names count from 1 while the array counts from 0: LblTokutyou[0] is named
        // "LblTokutyou_1".
        LblTokutyou[std::size_t(i)] = label(NijiFrame, QString(), indexed("LblTokutyou", i + 1));
        LblTokutyou[std::size_t(i)]->setWordWrap(true);
        left->addWidget(LblTokutyou[std::size_t(i)]);
    }
    typeTable_.setColumnCount(3);
    typeTable_.setRowCount(4);
    typeTable_.setText(1, 0, u("設計荷重(kN)"));
    typeTable_.setText(2, 0, u("製品厚さ(mm)"));
    typeTable_.setText(3, 0, u("参考重量(kg)"));
    // SheetModel::All for both column and row locks the whole table, as it is there to be read.
    // Just its row captions are fixed here.
    typeTable_.setLocked(grid::SheetModel::All, grid::SheetModel::All, true);
    for (int c = 1; c <= 3; ++c)
        typeTable_.setColumnWidth(c, 14);
    typeTable_.setColumnWidth(0, 20);
    auto* typeView = sheetView(NijiFrame, "SprdTypeTable", typeTable_);
    typeView->setMinimumHeight(130);
    left->addWidget(typeView);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button(NijiFrame, "CmdKikaku", u("規格一覧")));
    buttons->addWidget(button(NijiFrame, "CmdContact", u("連絡先")));
    HpFrame = new QWidget(NijiFrame);
    HpFrame->setObjectName(QStringLiteral("FrameHp"));
    auto* hp = new QHBoxLayout(HpFrame);
    LblHpAddress = label(HpFrame, u("製品情報のページ"), QStringLiteral("LblHpAddress"));
    // Blue text and a hand cursor make the label look like a link, but a QLabel with plain text
    // does nothing by itself when clicked. The frame around it starts hidden.
    LblHpAddress->setCursor(Qt::PointingHandCursor);
    ui::setForeColor(*LblHpAddress, ui::rgb(0, 0, 255));
    hp->addWidget(LblHpAddress);
    HpFrame->hide();
    buttons->addWidget(HpFrame);
    buttons->addStretch();
    left->addLayout(buttons);
    nf->addLayout(left, 3);
    PicFrame = label(NijiFrame, QString(), QStringLiteral("PicFrame"));
    PicFrame->setFixedSize(220, 220);
    PicFrame->setAlignment(Qt::AlignCenter);
    PicFrame->setFrameShape(QFrame::Box);
    nf->addWidget(PicFrame, 1, Qt::AlignTop);
    v->addWidget(NijiFrame);
    // Takes up the spare height. The page is stretched to the scroll area, and without this the
    // frames would be pulled apart instead of staying at the top; the other pages end the same
    // way.
    v->addStretch();
}

// Builds pages 1 and 2 as twins in two passes with the same captions. The pass number t picks the
// page, the object names and the members to assign, so a change made here reaches both pages. The
// option ids are equal on both, which lets one handler serve the two sets.
void frmSetting::buildModelPages()
{
    const QStringList models = {u("アンカー打設位置を支点とする方法"), u("弾性床上の梁とする方法")};
    const QStringList beams = {u("縦・横"), u("縦のみ"), u("横のみ")};
    for (int t = 0; t < 2; ++t) {
        QWidget* p = page(1 + t);
        auto* v = new QVBoxLayout(p);
        auto* frame = new QGroupBox(p);
        frame->setObjectName(indexed("FrameKouzou", t));
        (t == 0 ? FrameKouzou0 : FrameKouzou1) = frame;
        auto* fv = new QGridLayout(frame);
        auto* optBox = new QVBoxLayout;
        QButtonGroup* g = options(frame, optBox, t == 0 ? "optKouzou1" : "optKouzou2", models);
        (t == 0 ? optKouzou1 : optKouzou2) = g;
        fv->addLayout(optBox, 0, 0, 1, 2);
        for (int m = 0; m < 2; ++m) {
            // The four pictures are numbered across both pages as 2 * t + m: on the second page (t
            // = 1) the first method (m = 0) has PicKouzou_2.
            auto* pic = label(frame, QString(), indexed("PicKouzou", 2 * t + m));
            pic->setFixedSize(260, 160);
            pic->setAlignment(Qt::AlignCenter);
            // A QLabel has no clicked signal, so the dialog watches the picture's events in its
            // own eventFilter().
            pic->installEventFilter(this);
            PicKouzou[std::size_t(2 * t + m)] = pic;
            fv->addWidget(pic, 1, m);
        }
        v->addWidget(frame);
        auto* beamFrame = new QGroupBox(u("計算する梁"), p);
        beamFrame->setObjectName(indexed("fraKouzou", t));
        (t == 0 ? fraKouzou0 : fraKouzou1) = beamFrame;
        auto* bh = new QHBoxLayout(beamFrame);
        (t == 0 ? optKajuuBuntan1 : optKajuuBuntan2) =
            options(beamFrame, bh, t == 0 ? "optKajuuBuntan1" : "optKajuuBuntan2", beams);
        v->addWidget(beamFrame);
        v->addStretch();
    }
}

// Builds the pages for soft ground, 3 and 4, in one loop and the page for hard ground, 5, after
// it. The two soft-ground pages differ in the block on beam lengths: page 3 offers options for lh
// and lw, page 4 just states what they are.
void frmSetting::buildLoadPages()
{
    const QStringList formulas = {u("縦梁・横梁で均等に算出(交点部を考慮しない)"), u("縦梁・横梁で均等に算出(交点部を考慮する)"),
                                  u("縦梁・横梁で各々算出(一方向で荷重負担)"), u("縦梁・横梁で各々算出(二方向で荷重負担)")};
    // These texts stand beside the options in formulas[], so both lists must keep the same order.
    // With Td = 600, lh = lw = 3 and b = 0.5 they read: 600 / 6 = 100; 600 / 5.5 = about 109.1;
    // 200 for each beam; 300 / 3 = 100 for each beam.
    const char* const sayou[4] = {"w ＝ Td / (lh + lw)", "w ＝ Td / ((lh + lw) - b)", "w1 ＝ Td / lh ,  w2 ＝ Td / lw",
                                  "w1 ＝ (Td / 2) / lh ,  w2 ＝ (Td / 2) / lw"};
    for (int t = 0; t < 2; ++t) {
        QWidget* p = page(3 + t);
        auto* v = new QVBoxLayout(p);
        auto* frame = new QGroupBox(u("作用荷重(地山が軟らかい場合)"), p);
        frame->setObjectName(indexed("fraSetting", 3 + t));
        auto* fv = new QVBoxLayout(frame);
        auto* h = new QHBoxLayout;
        if (t == 0) {
            auto* lens = new QVBoxLayout;
            fraTypeL1_0 = new QGroupBox(u("縦梁長さ"), frame);
            fraTypeL1_0->setObjectName(QStringLiteral("fraTypeL1_0"));
            auto* l0 = new QVBoxLayout(fraTypeL1_0);
            optTypeLh = options(fraTypeL1_0, l0, "optTypeLh", {u("縦梁の全長で均等配分"), u("スパンで均等配分")});
            fraTypeL1_1 = new QGroupBox(u("横梁長さ"), frame);
            fraTypeL1_1->setObjectName(QStringLiteral("fraTypeL1_1"));
            auto* l1 = new QVBoxLayout(fraTypeL1_1);
            optTypeLw = options(fraTypeL1_1, l1, "optTypeLw", {u("横梁の全長で均等配分"), u("スパンで均等配分")});
            lens->addWidget(fraTypeL1_0);
            lens->addWidget(fraTypeL1_1);
            h->addLayout(lens);
        } else {
            auto* lens = new QVBoxLayout;
            LblTatehari = label(frame, u("縦梁長さ　：　lh ＝ 反力体の縦長"), QStringLiteral("LblTatehari"));
            LblYokohari = label(frame, u("横梁長さ　：　lw ＝ 反力体の横長"), QStringLiteral("LblYokohari"));
            lens->addWidget(LblTatehari);
            lens->addWidget(LblYokohari);
            lens->addStretch();
            h->addLayout(lens);
        }
        auto* pic = label(frame, QString(), indexed("PicBuntan", t));
        pic->setFixedSize(240, 180);
        pic->setAlignment(Qt::AlignCenter);
        PicBuntan[std::size_t(t)] = pic;
        h->addWidget(pic);
        fv->addLayout(h);
        auto* sayouFrame = new QGroupBox(frame);
        sayouFrame->setObjectName(indexed("fraSayouKajuu", t));
        auto* sg = new QGridLayout(sayouFrame);
        // Made by hand instead of through options(), because each button shares a grid row with
        // its formula and options() fills a plain box layout.
        auto* group = new QButtonGroup(sayouFrame);
        group->setObjectName(QString::fromLatin1(t == 0 ? "optSayouKajuu1" : "optSayouKajuu2"));
        for (int i = 0; i < 4; ++i) {
            auto* b = new QRadioButton(formulas[i], sayouFrame);
            b->setObjectName(indexed(t == 0 ? "optSayouKajuu1" : "optSayouKajuu2", i));
            group->addButton(b, i);
            sg->addWidget(b, i, 0);
            auto* f = label(sayouFrame, u(sayou[i]), indexed(t == 0 ? "LblSayou" : "LblSayou2", i));
            // The vector runs on over both pages: entries 0-3 belong to page 3 and 4-7 to page 4.
            // The object names start again at 0, so LblSayou[6] is named "LblSayou2_2".
            LblSayou.push_back(f);
            sg->addWidget(f, i, 1);
        }
        (t == 0 ? optSayouKajuu1 : optSayouKajuu2) = group;
        fv->addWidget(sayouFrame);
        auto* explain = ui::explanationButton(frame, indexed("VmFlatBtnToubunpu", t));
        connect(explain, &QPushButton::clicked, this, [this] {
            ui::guard(this, [this] {
                // The hook is tested when the button is clicked and not when it is built, so it
                // may be set later. While it is unset, a click does nothing.
                if (settingDialogs().Explanation)
                    settingDialogs().Explanation(this, QStringLiteral("DlgToubunpu"));
            });
        });
        fv->addWidget(explain, 0, Qt::AlignLeft);
        v->addWidget(frame);
        v->addStretch();
    }

    QWidget* p = page(5);
    auto* v = new QVBoxLayout(p);
    auto* frame = new QGroupBox(u("作用荷重(地山が硬い場合)"), p);
    frame->setObjectName(QStringLiteral("fraSetting_5"));
    auto* fv = new QVBoxLayout(frame);
    // K and E are entered scaled: the unit labels carry the power of ten in
    // the gravitational form and, as their Tag, in the SI form that the
    // ground-reaction dialog and the report print.
    imnK = number(frame, setting::SettingBox::K);
    auto* kRow = row(frame, u("地盤反力係数　K"), imnK);
    auto* kUnit = label(frame, u("(kgf/cm³)"), QStringLiteral("lblJibanTani"));
    // One kgf/cm³ is about 9.8×10³ kN/m³, close to 1 in the unit of the Tag, so a number has
    // nearly the same size in either system. The same holds for E below: 10⁵ kgf/cm² is about
    // 0.98×10⁷ kN/m².
    kUnit->setProperty("Tag", u("×10⁴ (kN/m³)"));
    // row() was called without a unit because this label needs an object name and a Tag. Position
    // 2 is therefore the place between the box and the stretch, and the button follows at 3;
    // appended widgets would land behind the stretch at the right edge.
    kRow->insertWidget(2, kUnit);
    cmdJiban = button(frame, "cmdJiban", u("地盤反力係数算出"));
    kRow->insertWidget(3, cmdJiban);
    fv->addLayout(kRow);
    imnE = number(frame, setting::SettingBox::E);
    auto* eRow = row(frame, u("梁の弾性係数　E"), imnE);
    auto* eUnit = label(frame, u("×10⁵ (kgf/cm²)"), QStringLiteral("lblHariDanTani"));
    eUnit->setProperty("Tag", u("×10⁷ (kN/m²)"));
    eRow->insertWidget(2, eUnit);
    fv->addLayout(eRow);
    auto* buntan = new QGroupBox(u("作用荷重の分担方法"), frame);
    buntan->setObjectName(QStringLiteral("fraBuntan"));
    auto* bv = new QVBoxLayout(buntan);
    optKajuuBuntan = options(buntan, bv, "optKajuuBuntan",
                             {u(" 二方向の梁(分担率を使用する)"), u(" 一方向の梁"), u(" 二方向の梁(均等に分担する)")});
    fv->addWidget(buntan);
    v->addWidget(frame);
    v->addStretch();
}

// Builds the check positions for moment and shear, the correction of the largest moment and the
// table of coefficients. The moment and shear positions share one caption list, so an id means the
// same in both sets: 0 a given x, 1 b/2, 2 b/2 + h/2. With b = 300 and h = 400 the last two are
// 150 and 350 mm.
void frmSetting::buildMomentPage()
{
    QWidget* p = page(6);
    auto* v = new QVBoxLayout(p);
    const QStringList positions = {u("指定　ｘ ＝"), u("ｘ ＝ b/2"), u("ｘ ＝ b/2 + h/2")};

    fraMmax1 = new QGroupBox(u("曲げモーメントの照査位置"), p);
    fraMmax1->setObjectName(QStringLiteral("fraMmax_1"));
    auto* m1 = new QHBoxLayout(fraMmax1);
    optMmax = options(fraMmax1, m1, "optMmax", positions);
    imnMmax = number(fraMmax1, setting::SettingBox::Mmax);
    // options() has put the three buttons at positions 0, 1 and 2. Inserting the box at 1 and its
    // unit at 2 places them right behind the first option, the one whose x is typed, and moves the
    // other two along.
    m1->insertWidget(1, imnMmax);
    m1->insertWidget(2, label(fraMmax1, u("(mm)")));
    v->addWidget(fraMmax1);

    fraMmax0 = new QGroupBox(u("最大曲げモーメントの補正"), p);
    fraMmax0->setObjectName(QStringLiteral("fraMmax_0"));
    auto* m0 = new QHBoxLayout(fraMmax0);
    chkMHosei = new QCheckBox(u("最大曲げモーメントを補正する"), fraMmax0);
    chkMHosei->setObjectName(QStringLiteral("chkMHosei"));
    chkMHoseiLimit = new QCheckBox(u("補正値はＭｍａｘの１０％以内"), fraMmax0);
    chkMHoseiLimit->setObjectName(QStringLiteral("chkMHoseiLimit"));
    m0->addWidget(chkMHosei);
    m0->addWidget(chkMHoseiLimit);
    auto* explain = ui::explanationButton(fraMmax0, QStringLiteral("VmFlatBtnMmax"));
    connect(explain, &QPushButton::clicked, this, [this] {
        ui::guard(this, [this] {
            if (settingDialogs().Explanation)
                settingDialogs().Explanation(this, QStringLiteral("frmAboutMmax"));
        });
    });
    m0->addWidget(explain);
    v->addWidget(fraMmax0);

    auto* frame5 = new QGroupBox(u("せん断力の照査位置"), p);
    frame5->setObjectName(QStringLiteral("Frame5"));
    auto* s5 = new QHBoxLayout(frame5);
    optSmax = options(frame5, s5, "optSmax", positions);
    imnSmax = number(frame5, setting::SettingBox::Smax);
    // Inserted behind the first option as for the moment above, so the typed x stands next to the
    // option it belongs to.
    s5->insertWidget(1, imnSmax);
    s5->insertWidget(2, label(frame5, u("(mm)")));
    v->addWidget(frame5);

    fraK = new QGroupBox(u("Mmax・Smax の係数"), p);
    fraK->setObjectName(QStringLiteral("fraK"));
    auto* kh = new QHBoxLayout(fraK);
    auto* kv = new QVBoxLayout;
    optKM = options(fraK, kv, "optKM", {u("全国特定法面保護協会 (H15 計算例)"), u("フリーフレーム協会 (計算例)"), u("土木学会構造力学公式集")});
    kv->addWidget(label(fraK, u("Mmax ＝ Km ・w・l²")));
    kv->addWidget(label(fraK, u("Smax ＝ Ks ・w・l")));
    kh->addLayout(kv);
    // A table to be read: row 0 holds the headings, the 24 cells below are filled once with text,
    // and everything is locked. Cells are addressed column first, in setText() as well as in
    // MmaxCoefficientText(). Column 0 has no captions and is hidden.
    mmax_.setColumnCount(4);
    mmax_.setRowCount(6);
    mmax_.setText(1, 0, u("係数"));
    mmax_.setText(2, 0, u("2スパン"));
    mmax_.setText(3, 0, u("3スパン"));
    mmax_.setText(4, 0, u("4スパン以上"));
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 4; ++c)
            mmax_.setText(c, r, setting::MmaxCoefficientText(c, r));
    mmax_.setLocked(grid::SheetModel::All, grid::SheetModel::All, true);
    mmax_.setColumnHidden(0, true);
    auto* view = sheetView(fraK, "SprdMmax", mmax_);
    view->setMinimumSize(330, 190);
    kh->addWidget(view);
    v->addWidget(fraK);
    v->addStretch();
}

// SI decimals (the unit rule adds one to each column's gravitational
// decimals; σck keeps one, see setWork); column 4 (τpa) is open only for the
// flat block, the continuous slab and GRASP.
TV_GRID_LIMITS(settingKyoyou, "frmSetting", "spdKyoyou",
               {grid::ColumnLimit::number(1, 1, 0, 999.99, 1).rows(1, 1),
                grid::ColumnLimit::number(2, 2, 1, 999, 1).rows(1, 1),
                grid::ColumnLimit::number(3, 3, 0.01, 99.99, 3).rows(1, 1),
                grid::ColumnLimit::number(4, 4, 0.01, 99.99, 3).rows(1, 1).lockedInSomeStates(), // τpa: kinds 2, 4, 5
                grid::ColumnLimit::number(5, 5, 0.1, 99.9, 2).rows(1, 1),
                grid::ColumnLimit::number(6, 6, 1, 9999, 1).rows(1, 1)})

void frmSetting::buildAllowablePage()
{
    QWidget* p = page(7);
    auto* v = new QVBoxLayout(p);
    auto* frame = new QGroupBox(u("許容応力度"), p);
    frame->setObjectName(QStringLiteral("fraSetting_7"));
    auto* fv = new QVBoxLayout(frame);
    kyoyou_.setColumnCount(6);
    kyoyou_.setRowCount(1);
    // Two heading rows: row 0 names the material, HeadingRow + 1 the single stress.
    kyoyou_.setHeadingRowCount(2);
    const char* const heads[6] = {"設計基準\n強度\nσck", "許容圧縮\n応力度\nσca", "許容せん\n断応力度\nτca",
                                  "許容押し抜き\nせん断応力度\nτpa", "許容付着\n応力度\nτoa", "許容引張\n応力度\nσsa"};
    kyoyou_.setText(1, 0, u("コンクリート/モルタル"));
    kyoyou_.setText(6, 0, u("鉄筋"));
    // The four numbers are the corners: first column, first row, last column, last row. The
    // concrete/mortar title set in column 1 thus spans columns 1 to 5, and column 6 keeps its own
    // title for the reinforcement.
    kyoyou_.joinCells({1, 0, 5, 0});
    for (int c = 1; c <= 6; ++c) {
        kyoyou_.setText(c, grid::SheetModel::HeadingRow + 1, u(heads[c - 1]));
        kyoyou_.setColumnWidth(c, 12);
        kyoyou_.setCellType(c, 1, grid::CellType::Number);
    }
    // Gravitational units; an SI project shows one decimal more in every
    // column. An allowable stress starts at its first step: 0 is "not given"
    // and is left as an empty cell, never typed.
    const int decimals[6] = {2, 0, 2, 2, 1, 0};
    const double minima[6] = {0, 1, 0.01, 0.01, 0.1, 1};
    const double maxima[6] = {999.99, 999, 99.99, 99.99, 99.9, 9999};
    for (int c = 1; c <= 6; ++c) {
        kyoyou_.setDecimals(c, 1, decimals[c - 1]);
        kyoyou_.setNumberRange(c, 1, minima[c - 1], maxima[c - 1]);
    }
    kyoyou_.setText(0, 1, u("許容値"));
    spdKyoyou = sheetView(frame, "spdKyoyou", kyoyou_);
    spdKyoyou->setMinimumHeight(110);
    fv->addWidget(spdKyoyou);
    cmdKyoyoCon = button(frame, "cmdKyoyoCon", u("参考値"));
    fv->addWidget(cmdKyoyoCon, 0, Qt::AlignRight);
    v->addWidget(frame);

    auto* frame2 = new QGroupBox(u("せん断応力度の算出式"), p);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QVBoxLayout(frame2);
    // The index matters when this set is compared with optSendan below: here option 1 is the
    // formula with j, there it is option 0. The first pair in the note at the foot of the page is
    // therefore option 1 here with option 0 there, and the second pair is 0 with 1.
    optSendanOuryoku = options(frame2, f2, "optSendanOuryoku",
                               {u("平均せん断応力度　τc ＝ Smax / (b・d)"), u("最大せん断応力度　τc ＝ Smax / (b・j・d)")});
    v->addWidget(frame2);
    FrameSc = new QGroupBox(p);
    FrameSc->setObjectName(QStringLiteral("FrameSc"));
    auto* sc = new QHBoxLayout(FrameSc);
    // Each of the two buttons stands in a group box of its own, so they would not exclude each
    // other without this common group. The boxes are named from 1 and the buttons from 0: FrmSc_1
    // holds optSendan_0.
    optSendan = new QButtonGroup(FrameSc);
    optSendan->setObjectName(QStringLiteral("optSendan"));
    const char* const scFormulas[2] = {"Sc ＝ τa・b・d・j / 2", "Sc ＝ τa・b・d / 2"};
    for (int i = 0; i < 2; ++i) {
        auto* f = new QGroupBox(FrameSc);
        f->setObjectName(indexed("FrmSc", i + 1));
        (i == 0 ? FrmSc1 : FrmSc2) = f;
        auto* fl = new QVBoxLayout(f);
        auto* b = new QRadioButton(u(scFormulas[i]), f);
        b->setObjectName(indexed("optSendan", i));
        optSendan->addButton(b, i);
        fl->addWidget(b);
        sc->addWidget(f);
    }
    v->addWidget(FrameSc);
    auto* note = label(p, u("全国特定法面保護協会の指針、フリーフレーム協会の便覧：τc ＝ Smax / (b・j・d)、Sc ＝ τa・b・d・j / 2\n"
                            "NEXCO の要領：τc ＝ Smax / (b・d)、Sc ＝ τa・b・d / 2"));
    v->addWidget(note);
    v->addStretch();
}

// The factor cells: row 1 of the material, analysis, load and structure
// factors, the four member factors of the ultimate state, and row 5 of the
// serviceability state (column 2 of row 5 is the dash, column 3 its γb).
// A typed 0 empties the cell: the factor is not given.
namespace {
// Takes range and decimals from limits::SafetyFactor, the same record buildSeinouPages() gives to
// the cells, so the declared limits and the sheet cannot drift apart. The caller narrows the block
// to its rows.
grid::ColumnLimit factorCells(int col1, int col2)
{
    const limits::NumberLimit& f = limits::SafetyFactor;
    return grid::ColumnLimit::number(col1, col2, f.minimum, f.maximum, f.decimals).zeroIsEmpty();
}
} // namespace
TV_GRID_LIMITS(settingAnzen, "frmSetting", "SprdAnzenKeisuu",
               {factorCells(1, 2).rows(1, 1), factorCells(5, 7).rows(1, 1), factorCells(4, 4).rows(1, 4),
                factorCells(1, 1).rows(5, 5), factorCells(3, 3).rows(5, 5), factorCells(5, 7).rows(5, 5)})

void frmSetting::buildSeinouPages()
{
    // This method builds two pages: page 8 with the material strengths and safety factors, and
    // then page 9 with the crack checks.
    QWidget* p = page(8);
    auto* v = new QVBoxLayout(p);
    FrameWaku = new QGroupBox(p);
    FrameWaku->setObjectName(QStringLiteral("FrameWaku"));
    auto* wv = new QVBoxLayout(FrameWaku);
    imNfck = number(FrameWaku, "imNfck", limits::Fck);
    imNEc = number(FrameWaku, "imNEc", limits::Ec);
    wv->addLayout(row(FrameWaku, u("設計基準強度　f'ck"), imNfck, u("(N/mm²)")));
    auto* ecRow = row(FrameWaku, u("ヤング係数　Ec"), imNEc, u("(kN/mm²)"));
    // This row has a unit, so position 3 is the one before the stretch and puts the button right
    // after the unit.
    ecRow->insertWidget(3, button(FrameWaku, "CmdWakuzai", u("参考値")));
    wv->addLayout(ecRow);
    v->addWidget(FrameWaku);

    auto* frame7 = new QGroupBox(u("鉄筋"), p);
    frame7->setObjectName(QStringLiteral("Frame7_1"));
    auto* tv = new QGridLayout(frame7);
    imTTekkin = new ui::TextBox(frame7);
    imTTekkin->setObjectName(QStringLiteral("imTTekkin"));
    imNTekkin_fyk = number(frame7, "imNTekkin_fyk", limits::Fyk);
    imNTekkin_Es = number(frame7, "imNTekkin_Es", limits::Es);
    imTStirrup = new ui::TextBox(frame7);
    imTStirrup->setObjectName(QStringLiteral("imTStirrup"));
    imNStirrup_fwyk = number(frame7, "imNStirrup_fwyk", limits::Fwyk);
    tv->addWidget(label(frame7, u("軸方向鉄筋")), 0, 0);
    tv->addWidget(imTTekkin, 0, 1);
    // Each strength box with its unit beside it.
    auto withUnit = [frame7](QWidget* box, const QString& unit) {
        auto* h = new QHBoxLayout;
        h->addWidget(box);
        h->addWidget(label(frame7, unit));
        return h;
    };
    tv->addWidget(label(frame7, u("fyk")), 0, 2);
    tv->addLayout(withUnit(imNTekkin_fyk, u("(N/mm²)")), 0, 3);
    tv->addWidget(label(frame7, u("Es")), 0, 4);
    tv->addLayout(withUnit(imNTekkin_Es, u("(kN/mm²)")), 0, 5);
    QPushButton* tekkinRef = button(frame7, "CmdTekkin_0", u("参考値"));
    tv->addWidget(tekkinRef, 0, 6);
    tv->addWidget(label(frame7, u("スターラップ")), 1, 0);
    tv->addWidget(imTStirrup, 1, 1);
    tv->addWidget(label(frame7, u("fwyk")), 1, 2);
    tv->addLayout(withUnit(imNStirrup_fwyk, u("(N/mm²)")), 1, 3);
    QPushButton* stirrupRef = button(frame7, "CmdTekkin_1", u("参考値"));
    // The stirrup row has no Es box, so columns 4 and 5 stay empty; the button still goes to
    // column 6 to stand under that of the row above.
    tv->addWidget(stirrupRef, 1, 6);
    // Tab runs along each row to its own reference button, then to the next
    // row (the buttons were made after both rows of boxes).
    QWidget* const order[] = {imTTekkin, imNTekkin_fyk, imNTekkin_Es, tekkinRef, imTStirrup, imNStirrup_fwyk, stirrupRef};
    // setTabOrder() places its second widget directly after the first, so the chain has to be set
    // pair by pair from the front. The seven widgets give six calls, starting at i = 1.
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    v->addWidget(frame7);

    auto* frame11 = new QGroupBox(u("安全係数"), p);
    frame11->setObjectName(QStringLiteral("Frame11"));
    auto* av = new QVBoxLayout(frame11);
    anzen_.setColumnCount(7);
    anzen_.setRowCount(5);
    anzen_.setHeadingRowCount(2);
    // Rows 1 to 4 belong to the ultimate limit state and row 5 to the serviceability state. This
    // split decides which cells are opened further down.
    for (int r = 1; r <= 4; ++r)
        anzen_.setText(0, r, u("終局限界状態"));
    anzen_.setText(0, 5, u("使用限界状態"));
    anzen_.setText(1, 0, u("材料係数"));
    anzen_.joinCells({1, 0, 2, 0});
    anzen_.setText(3, 0, u("部材係数\nγb"));
    anzen_.joinCells({3, 0, 4, 0});
    anzen_.setText(5, 0, u("構造解析\n係数\nγa"));
    anzen_.setText(6, 0, u("荷重係数\nγf"));
    anzen_.setText(7, 0, u("構造物\n係数\nγi"));
    anzen_.setText(1, grid::SheetModel::HeadingRow + 1, u("モルタル\nγc"));
    anzen_.setText(2, grid::SheetModel::HeadingRow + 1, u("鋼材γs"));
    for (int c = 1; c <= 7; ++c) {
        anzen_.setCellType(c, grid::SheetModel::All, grid::CellType::Number);
        anzen_.setDecimals(c, grid::SheetModel::All, limits::SafetyFactor.decimals);
        anzen_.setNumberRange(c, grid::SheetModel::All, limits::SafetyFactor.minimum, limits::SafetyFactor.maximum);
        // Everything is locked first, and the loop over FactorCells() then opens the cells that
        // take a factor. In the other order this line would close them again. A cell's pair is
        // column first, row second.
        anzen_.setLocked(c, grid::SheetModel::All, true);
        anzen_.setColumnWidth(c, c == 3 ? 30 : 9);
    }
    anzen_.setColumnWidth(0, 12);
    for (const auto& [cell, ref] : setting::FactorCells())
        anzen_.setLocked(cell.first, cell.second, false);
    // Must follow the loop that makes whole columns numeric, or it would be undone. In rows 1 to
    // 4, column 3 is a fixed text cell, which is why it is so wide; in row 5 it stays numeric and
    // holds a factor.
    for (int r = 1; r <= 4; ++r)
        anzen_.setCellType(3, r, grid::CellType::Static);
    anzen_.setCellType(2, 5, grid::CellType::Static);
    // The factor cells lie between cells that take nothing: a pasted block
    // that does not fit them is refused whole rather than half written.
    anzen_.setPasteRefusesFixedCells(true);
    SprdAnzenKeisuu = sheetView(frame11, "SprdAnzenKeisuu", anzen_);
    // Tall enough for its two heading rows and all five rows, without scrolling.
    SprdAnzenKeisuu->setMinimumHeight(260);
    av->addWidget(SprdAnzenKeisuu);
    av->addWidget(button(frame11, "CmdAnzenKeisuu", u("参考値")), 0, Qt::AlignRight);
    v->addWidget(frame11);
    v->addStretch();

    // Page 9: crack checks.
    QWidget* p9 = page(9);
    auto* v9 = new QVBoxLayout(p9);
    auto* s0 = new QGroupBox(u("曲げひび割れの照査"), p9);
    s0->setObjectName(QStringLiteral("FrameShiyou_0"));
    auto* sv = new QVBoxLayout(s0);
    imNk1 = number(s0, "imNk1", limits::K1);
    imNk2 = number(s0, "imNk2", limits::K2);
    imNEcsd = number(s0, "imNEcsd", limits::Ecsd);
    // The three coefficients stand in one column of boxes after their
    // captions (the last two name the frame material, written later).
    LblWaku[1] = label(s0, QString(), QStringLiteral("LblWaku_1"));
    LblWaku[2] = label(s0, QString(), QStringLiteral("LblWaku_2"));
    auto* coefficients = new QGridLayout;
    coefficients->addWidget(label(s0, u("k1 : 鉄筋の表面形状がひび割れ幅に及ぼす影響を表す係数")), 0, 0);
    coefficients->addWidget(imNk1, 0, 1);
    coefficients->addWidget(LblWaku[1], 1, 0);
    coefficients->addWidget(imNk2, 1, 1);
    coefficients->addWidget(LblWaku[2], 2, 0);
    coefficients->addWidget(imNEcsd, 2, 1);
    coefficients->addWidget(label(s0, u("(×10⁻⁶)")), 2, 2);
    // An empty fourth column takes the spare width, so the boxes stay close to their captions.
    coefficients->setColumnStretch(3, 1);
    sv->addLayout(coefficients);
    auto* waFrame = new QGroupBox(u("許容ひび割れ幅 wa ＝ k4・c"), s0);
    waFrame->setObjectName(QStringLiteral("FrameWa"));
    auto* wa = new QHBoxLayout(waFrame);
    OptWaType = options(waFrame, wa, "OptWaType", {u("一般の環境"), u("腐食性環境"), u("特に厳しい腐食性環境"), u("任意")});
    // Added after the options, so the box stands behind the fourth one (id 3), the choice of a
    // free k4. By the frame's title the allowable width is k4 times c: k4 = 0.005 with c = 40 mm
    // gives 0.2 mm.
    imNk4 = number(waFrame, "imNk4", limits::K4);
    wa->addWidget(label(waFrame, u("k4")));
    wa->addWidget(imNk4);
    sv->addWidget(waFrame);
    auto* hb = new QHBoxLayout;
    hb->addWidget(ui::explanationButton(s0, QStringLiteral("VmFlatBtnHibi_0")));
    hb->addWidget(flat(s0, QStringLiteral("VmFlatBtnHibi_1"), u("許容ひび割れ幅の解説")));
    hb->addStretch();
    sv->addLayout(hb);
    v9->addWidget(s0);
    auto* s1 = new QGroupBox(u("せん断ひび割れの照査"), p9);
    s1->setObjectName(QStringLiteral("FrameShiyou_1"));
    auto* s1v = new QHBoxLayout(s1);
    imNSigmaa = number(s1, "imNSigmaa", limits::Sigmaa);
    s1v->addLayout(row(s1, u("スターラップの応力度の制限値　σa"), imNSigmaa, u("(N/mm²)")));
    s1v->addWidget(ui::explanationButton(s1, QStringLiteral("VmFlatBtnHibi_2")));
    v9->addWidget(s1);
    v9->addStretch();
    // Static because the click handlers read the list long after this method has returned; a local
    // array would be gone by then, and the lambda does not capture it.
    static const char* const hibi[3] = {"DlgMageHibi", "DlgHibiwareHaba", "DlgSendanHibi"};
    for (int i = 0; i < 3; ++i) {
        // The buttons are found again by name, and the same i picks the dialog: VmFlatBtnHibi_1
        // opens DlgHibiwareHaba. The three were made in different ways and stand in two frames, so
        // the search has to come after both frames are filled. A renamed button would give null
        // here and its connect would fail.
        auto* b = findChild<QPushButton*>(indexed("VmFlatBtnHibi", i));
        connect(b, &QPushButton::clicked, this, [this, i] {
            ui::guard(this, [this, i] {
                if (settingDialogs().Explanation)
                    settingDialogs().Explanation(this, QString::fromLatin1(hibi[i]));
            });
        });
    }
}

// Builds the reduction of the design anchor force by two angles and, below it, the check of the
// allowable ground bearing. Captions and units are also collected in lblHosei and lblSiji, so the
// labels of one block can be handled together with its boxes.
void frmSetting::buildGroundPage()
{
    QWidget* p = page(10);
    auto* v = new QVBoxLayout(p);
    auto* hosei = new QGroupBox(u("設計アンカー力の補正"), p);
    hosei->setObjectName(QStringLiteral("fraSetting_6"));
    auto* hv = new QVBoxLayout(hosei);
    chkHosei = new QCheckBox(u("反力体に作用する設計アンカー力（Td）を低減する"), hosei);
    chkHosei->setObjectName(QStringLiteral("chkHosei"));
    hv->addWidget(chkHosei);
    auto* pics = new QHBoxLayout;
    const char* const captions[2] = {"横断方向　ζ", "水平方向　ψ"};
    for (int i = 0; i < 2; ++i) {
        auto* col = new QVBoxLayout;
        PicHosei[std::size_t(i)] = label(hosei, QString(), QString::fromLatin1(i == 0 ? "PicYoko" : "PicSuihei"));
        PicHosei[std::size_t(i)]->setFixedSize(200, 150);
        PicHosei[std::size_t(i)]->setAlignment(Qt::AlignCenter);
        col->addWidget(PicHosei[std::size_t(i)]);
        imnHosei[std::size_t(i)] = number(hosei, i == 0 ? setting::SettingBox::HoseiH : setting::SettingBox::HoseiV);
        // The names count from 1 in pairs of caption and unit: i = 0 gives lblHosei_1 and _2, i =
        // 1 gives _3 and _4, and the formula below is _5. The vector counts from 0, so lblHosei[2]
        // is the label named "lblHosei_3". Keep the order of the push_backs, on which this
        // relation rests.
        auto* l = label(hosei, u(captions[i]), indexed("lblHosei", 1 + 2 * i));
        auto* unit = label(hosei, u("(°)"), indexed("lblHosei", 2 + 2 * i));
        lblHosei.push_back(l);
        lblHosei.push_back(unit);
        auto* r = new QHBoxLayout;
        r->addWidget(l);
        r->addWidget(imnHosei[std::size_t(i)]);
        r->addWidget(unit);
        r->addStretch();
        col->addLayout(r);
        pics->addLayout(col);
    }
    // With Td = 500, ζ = 30° and ψ = 20° the formula gives 500 × 0.866 × 0.940, about 407. Two
    // angles of 0 leave Td as it is.
    auto* formula = label(hosei, u("T'd ＝ Td・cosζ・cosψ"), QStringLiteral("lblHosei_5"));
    lblHosei.push_back(formula);
    hv->addLayout(pics);
    hv->addWidget(formula);
    v->addWidget(hosei);

    auto* siji = new QGroupBox(u("地盤の許容支持力"), p);
    siji->setObjectName(QStringLiteral("fraN1_2"));
    auto* sv = new QVBoxLayout(siji);
    ChkSiji = new QCheckBox(u("地盤の許容支持力の検討する"), siji);
    ChkSiji->setObjectName(QStringLiteral("ChkSiji"));
    sv->addWidget(ChkSiji);
    imnSiji = number(siji, setting::SettingBox::Siji);
    auto* r = new QHBoxLayout;
    for (int i = 0; i < 3; ++i)
        lblSiji.push_back(label(siji, QString(), indexed("lblSiji", i)));
    lblSiji[0]->setText(u("許容支持力"));
    lblSiji[1]->setText(u("qa ＝"));
    lblSiji[2]->setText(u("(kN/m²)"));
    r->addWidget(lblSiji[0]);
    r->addWidget(lblSiji[1]);
    r->addWidget(imnSiji);
    r->addWidget(lblSiji[2]);
    cmdKyoyoJi = button(siji, "cmdKyoyoJi", u("参考値"));
    r->addWidget(cmdKyoyoJi);
    r->addStretch();
    sv->addLayout(r);
    v->addWidget(siji);
    v->addStretch();
}

// The GRASP steel allowables σsa1 and τsa1 (N/mm², one decimal) take the
// values of the steel allowable-stress table ("参考値"): they hold what that
// table may hold, 0 to 99999.9.
TV_GRID_LIMITS(settingGrasp, "frmSetting", "spdGrasp", {grid::ColumnLimit::number(1, 1, 0, 99999.9, 1).rows(1, 2)})

void frmSetting::buildGraspPage()
{
    // Builds the effective depth of the slab, the two steel allowables and the inputs for the
    // steel bearing plate.
    QWidget* p = page(11);
    auto* v = new QVBoxLayout(p);
    auto* frame = new QGroupBox(u("RC受圧板の有効高"), p);
    frame->setObjectName(QStringLiteral("fraGraspfrmHanryoku_0"));
    auto* fh = new QHBoxLayout(frame);
    auto* fv = new QVBoxLayout;
    // The two formulas differ by one bar diameter. With h = 300 and c = 50 the second gives 250
    // mm, and the first about 234 mm, less by the diameter of a D16 bar.
    OptGraspd = options(frame, fv, "OptGraspd",
                        {u("有効高(d) ＝ RC受圧板厚さ(h)－芯かぶり(c)－鉄筋径(D16) "), u("有効高(d) ＝ RC受圧板厚さ(h)－芯かぶり(c) ")});
    imNGraspc = number(frame, setting::SettingBox::GraspC);
    fv->addLayout(row(frame, u("芯かぶり(c)"), imNGraspc, u("(mm)")));
    fh->addLayout(fv);
    PicGRASP = label(frame, QString(), QStringLiteral("PicGRASP"));
    PicGRASP->setFixedSize(220, 140);
    PicGRASP->setAlignment(Qt::AlignCenter);
    fh->addWidget(PicGRASP);
    v->addWidget(frame);

    auto* frame8 = new QGroupBox(u("鋼材の応力度"), p);
    frame8->setObjectName(QStringLiteral("Frame8"));
    auto* f8 = new QHBoxLayout(frame8);
    grasp_.setColumnCount(1);
    grasp_.setRowCount(2);
    grasp_.setText(1, 0, u("鋼材"));
    grasp_.setText(0, 1, u("許容曲げ応力度  σsa1"));
    grasp_.setText(0, 2, u("許容せん断応力度  τsa1"));
    // SheetModel::All as the row gives both rows one type, one decimal and one range. The range
    // and the decimal repeat the limits table above this method, so change both together.
    grasp_.setCellType(1, grid::SheetModel::All, grid::CellType::Number);
    grasp_.setDecimals(1, grid::SheetModel::All, 1);
    grasp_.setNumberRange(1, grid::SheetModel::All, 0, 99999.9);
    grasp_.setColumnWidth(0, 24);
    grasp_.setColumnWidth(1, 10);
    spdGrasp = sheetView(frame8, "spdGrasp", grasp_);
    spdGrasp->setMinimumHeight(90);
    f8->addWidget(spdGrasp);
    f8->addWidget(label(frame8, u("(N/mm²)")));
    f8->addWidget(button(frame8, "cmdG1_8", u("参考値")));
    v->addWidget(frame8);

    auto* plate = new QGroupBox(u("鋼製支圧板の検討"), p);
    plate->setObjectName(QStringLiteral("fraG1_2_0"));
    auto* pv = new QVBoxLayout(plate);
    txtG1_5 = number(plate, setting::SettingBox::GraspTt);
    // The box holds a percentage of the design anchor force, as its caption and unit say: 80 with
    // a force of 500 kN stands for 400 kN.
    auto* tRow = row(plate, u("１次緊張定着荷重 Tt　　設計アンカー力の"), txtG1_5, u("％ とする"));
    pv->addLayout(tRow);
    imnG1_8 = number(plate, setting::SettingBox::GJiban);
    pv->addLayout(row(plate, u("地盤の限界支持力"), imnG1_8, u("(kN/m²)")));
    v->addWidget(plate);
    v->addStretch();
}

// The own-price sheet has no heading rows: its captions stand in fixed cells,
// so each block names its item.
namespace {
// Range, decimals and item name come from one NumberLimit, the same record buildUragomePage() uses
// for the cells. Unlike factorCells(), a typed 0 is not turned into an empty cell.
grid::ColumnLimit priceCells(int col1, int col2, const limits::NumberLimit& l)
{
    return grid::ColumnLimit::number(col1, col2, l.minimum, l.maximum, l.decimals).named(l.caption);
}
} // namespace
TV_GRID_LIMITS(settingUragome, "frmSetting", "SprdSet",
               {priceCells(3, 7, limits::SetSize).rows(2, 2), priceCells(3, 7, limits::SetPrice).rows(4, 4),
                priceCells(3, 7, limits::SetDay).rows(5, 5), priceCells(1, 1, limits::SetMortarH).rows(4, 4)})

void frmSetting::buildUragomePage()
{
    QWidget* p = page(12);
    auto* v = new QVBoxLayout(p);
    auto* frame1 = new QWidget(p);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QVBoxLayout(frame1);
    f1->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    ChkZabuton = new QCheckBox(u("ざぶとんわく裏込め工を使用する"), frame1);
    ChkZabuton->setObjectName(QStringLiteral("ChkZabuton"));
    top->addWidget(ChkZabuton);
    VmFlatBtnZabuton = flat(frame1, QStringLiteral("VmFlatBtnZabuton"), u("登録単価について"));
    top->addWidget(VmFlatBtnZabuton);
    top->addStretch();
    f1->addLayout(top);
    // The eight labels are made first so that each index has its label before the frames are
    // built. They start as children of frame1; adding one to the layout of a group box later moves
    // it into that box. Their texts are set where they are placed.
    for (int i = 0; i < 8; ++i)
        LblUragome[std::size_t(i)] = label(frame1, QString(), indexed("LblUragome", i));

    FrameZabutonRitu = new QGroupBox(u("施工率"), frame1);
    FrameZabutonRitu->setObjectName(QStringLiteral("FrameZabutonRitu"));
    auto* rr = new QHBoxLayout(FrameZabutonRitu);
    imNRitu = number(FrameZabutonRitu, "imNRitu", limits::Ritu);
    LblUragome[2]->setText(u("反力体全体の"));
    LblUragome[3]->setText(u("(%)"));
    rr->addWidget(LblUragome[2]);
    rr->addWidget(imNRitu);
    rr->addWidget(LblUragome[3]);
    rr->addStretch();
    f1->addWidget(FrameZabutonRitu);

    FrameZabutonGaisan = new QGroupBox(u("概算工事費"), frame1);
    FrameZabutonGaisan->setObjectName(QStringLiteral("FrameZabutonGaisan"));
    auto* gv = new QVBoxLayout(FrameZabutonGaisan);
    // Made by hand instead of through options(), because the first option shares its row with the
    // thickness list and two buttons, and the price sheet belongs under the second.
    OptZabutonTanka = new QButtonGroup(FrameZabutonGaisan);
    OptZabutonTanka->setObjectName(QStringLiteral("OptZabutonTanka"));
    auto* reg = new QHBoxLayout;
    auto* opt0 = new QRadioButton(u("登録単価を使用する"), FrameZabutonGaisan);
    opt0->setObjectName(QStringLiteral("OptZabutonTanka_0"));
    OptZabutonTanka->addButton(opt0, 0);
    reg->addWidget(opt0);
    LblUragome[0]->setText(u("モルタルの平均厚さ"));
    // Thicknesses in cm. Index 0 is 5; from index 1 on the thickness is ten times the index, so
    // index 3 is 30 and index 7 is 70. An index cannot be converted without treating 0 apart.
    CmbMortarHIndex = combo(FrameZabutonGaisan, "CmbMortarHIndex", {"5", "10", "20", "30", "40", "50", "60", "70"});
    LblUragome[1]->setText(u("(cm)"));
    reg->addWidget(LblUragome[0]);
    reg->addWidget(CmbMortarHIndex);
    reg->addWidget(LblUragome[1]);
    CmdTanka = button(FrameZabutonGaisan, "CmdTanka", u("単価参照"));
    CmdSekouryou = button(FrameZabutonGaisan, "CmdSekouryou", u("施工量参照"));
    reg->addWidget(CmdTanka);
    reg->addWidget(CmdSekouryou);
    reg->addStretch();
    gv->addLayout(reg);
    LblNijiType = label(FrameZabutonGaisan, QString(), QStringLiteral("LblNijiType"));
    gv->addWidget(LblNijiType);
    auto* notes = label(FrameZabutonGaisan, u("※ RCｸﾛｱﾌﾞﾛｯｸ、PCﾌﾚｰﾑ、PUC受圧板、KIT受圧板、ｽｰﾊﾟｰﾒﾀﾙﾌﾚｰﾑ(ｵｸﾄ除く)、FFU受圧板のみ対応"),
                        QStringLiteral("LblUragome_4"));
    LblUragome[4]->deleteLater();
    // The entry has to point at the new label, since the one made in the loop above is about to be
    // deleted. deleteLater() removes that one when control is back in the event loop.
    LblUragome[4] = notes;
    gv->addWidget(notes);
    auto* opt1 = new QRadioButton(u("単価を指定する"), FrameZabutonGaisan);
    opt1->setObjectName(QStringLiteral("OptZabutonTanka_1"));
    OptZabutonTanka->addButton(opt1, 1);
    gv->addWidget(opt1);
    set_.setColumnCount(7);
    set_.setRowCount(5);
    // Without heading rows the captions are ordinary cells from row 1 on. The sheet therefore
    // starts wholly locked and static, and the lines below open the input cells: rows 2, 4 and 5
    // of columns 3 to 7, and the mortar thickness in column 1, row 4. The ranges come from the
    // same records as the limits table above.
    set_.setHeadingRowCount(0);
    set_.setColumnHidden(0, true);
    set_.setLocked(grid::SheetModel::All, grid::SheetModel::All, true);
    set_.setCellType(grid::SheetModel::All, grid::SheetModel::All, grid::CellType::Static);
    // Joins rows 1 to 3 of column 1, so that the three-line caption stands above the thickness
    // cell in row 4.
    set_.joinCells({1, 1, 1, 3});
    set_.setText(1, 1, u("モルタルの\n平均厚さ\n(cm)"));
    // Each of the five columns is one size class, read downwards: "L", the size typed in row 2,
    // "cm or less", then the price in row 4 and the number placed per day in row 5. A 200 in row 2
    // makes it the class up to 200 cm.
    for (int c = 3; c <= 7; ++c) {
        set_.setText(c, 1, u("受圧板寸法 L"));
        set_.setText(c, 3, u("cm以下"));
        // Rows 2 and 4 get type and lock together here, but their decimals and ranges differ and
        // are set one by one below. Row 5 is opened separately.
        for (int r : {2, 4}) {
            set_.setCellType(c, r, grid::CellType::Number);
            set_.setLocked(c, r, false);
        }
        set_.setDecimals(c, 2, limits::SetSize.decimals);
        set_.setNumberRange(c, 2, limits::SetSize.minimum, limits::SetSize.maximum);
        set_.setDecimals(c, 4, limits::SetPrice.decimals);
        set_.setNumberRange(c, 4, limits::SetPrice.minimum, limits::SetPrice.maximum);
        set_.setCellType(c, 5, grid::CellType::Number);
        set_.setDecimals(c, 5, limits::SetDay.decimals);
        set_.setNumberRange(c, 5, limits::SetDay.minimum, limits::SetDay.maximum);
        set_.setLocked(c, 5, false);
        set_.setColumnWidth(c, 10);
    }
    set_.setText(2, 4, u("単価(円/基)"));
    set_.setText(2, 5, u("施工量(基/日)"));
    set_.setCellType(1, 4, grid::CellType::Number);
    set_.setDecimals(1, 4, limits::SetMortarH.decimals);
    set_.setNumberRange(1, 4, limits::SetMortarH.minimum, limits::SetMortarH.maximum);
    set_.setLocked(1, 4, false);
    set_.setColumnWidth(1, 12);
    set_.setColumnWidth(2, 13);
    set_.setRowHeight(1, 16);
    SprdSet = sheetView(FrameZabutonGaisan, "SprdSet", set_);
    SprdSet->setMinimumHeight(150);
    gv->addWidget(SprdSet);
    LblUragome[6]->setText(u("※受圧板寸法が縦、横で異なる場合は、大きい方を採用"));
    LblUragome[7]->setText(u("※現場打コンクリート枠、吹付枠、連続板の受圧板寸法 L は、スパン長ｌになります"));
    gv->addWidget(LblUragome[6]);
    gv->addWidget(LblUragome[7]);
    f1->addWidget(FrameZabutonGaisan);

    FrameZabutonAdd = new QGroupBox(u("自動計算"), frame1);
    FrameZabutonAdd->setObjectName(QStringLiteral("FrameZabutonAdd"));
    auto* av = new QVBoxLayout(FrameZabutonAdd);
    ChkAddPlate = new QCheckBox(u("自動計算のアンカー長算出(反力体厚さ)に裏込め厚さを加える"), FrameZabutonAdd);
    ChkAddPlate->setObjectName(QStringLiteral("ChkAddPlate"));
    av->addWidget(ChkAddPlate);
    auto* ah = new QHBoxLayout;
    OptAddType = options(FrameZabutonAdd, ah, "OptAddType", {u("モルタルの平均厚さ"), u("固定値")});
    // This fixed value is in mm, while the mortar thicknesses further up are in cm: 10 there
    // corresponds to 100 here. options() has already filled the row with the two buttons, so the
    // box comes after the second, the fixed value.
    imNMortarH = number(FrameZabutonAdd, "imNMortarH", limits::MortarH);
    LblZabutonAddTani = label(FrameZabutonAdd, u("(mm)"), QStringLiteral("LblZabutonAddTani"));
    ah->addWidget(imNMortarH);
    ah->addWidget(LblZabutonAddTani);
    ah->addStretch();
    av->addLayout(ah);
    f1->addWidget(FrameZabutonAdd);
    LblUragome[5]->setText(u("裏込め工材料（吹付途中）　／　裏込め工完成形（吹付後）"));
    f1->addWidget(LblUragome[5]);
    v->addWidget(frame1);
    v->addStretch();
}

void frmSetting::buildButtons()
{
    auto* h = new QHBoxLayout;
    h->addStretch();
    static const char* const captions[4] = {"OK", "キャンセル", "反力体計算へ", "自動計算へ"};
    // The list gives the order in the row, while i stays the button's number: the calculation
    // buttons 2 and 3 come first, then OK (0) and cancel (1). The number picks the caption, forms
    // the object name and is what cmdButton_Click() receives, so move a button by changing this
    // list and not the captions.
    for (int i : {2, 3, 0, 1}) {
        auto* b = button(this, "", u(captions[i]));
        b->setObjectName(indexed("cmdButton", i));
        // Keeps these four from becoming the dialog's default button, so that Enter typed in an
        // input does not confirm or cancel the whole dialog.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { ui::guard(this, [this, i] { cmdButton_Click(i); }); });
        h->addWidget(b);
    }
    // layout() is the vertical box layout the constructor set on the dialog. The cast is not
    // checked, so it holds just as long as that layout is a QBoxLayout, and the constructor must
    // have made it before this call.
    static_cast<QBoxLayout*>(layout())->addLayout(h);
}

} // namespace kovo
