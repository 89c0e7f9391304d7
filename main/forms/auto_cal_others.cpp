// Tabs 1, 7 and 8 of the conditions form: the sections to try, the
// bearing-stress check with the chosen tendons, and the other settings
// (attachment angle, pictures of the run, slope protection, small beams, RSI
// and SSL-P options); the tab switch.

#include "main/forms/auto_cal.h"

#include "main/forms/notedialogs.h"

#include "reaction/section/dataconverter.h"
#include "ui/commoncontrol.h"
#include "ui/danmenlistview.h"
#include "ui/dlghaitilen.h"
#include "ui/flatbutton.h"
#include "ui/guard.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"
#include "ui/tabs.h"
#include "ui/textbox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tervan {

using namespace autodesign;

namespace {

// Returns its argument so that a label can be created, named and stored in one expression.
QLabel* named(QLabel* l, const QString& name)
{
    l->setObjectName(name);
    return l;
}

} // namespace

// Lays out the bar placement rule, the button for the standard sections and the section list. The
// list stays empty until SetupDanmenTable fills it during loading.
void Auto_Cal::buildSectionsTab()
{
    QFrame* page = FrameWork[TabSections];
    FrameHaitiLen = new QGroupBox(QStringLiteral("鉄筋の配置長"), page);
    FrameHaitiLen->setObjectName(QStringLiteral("FrameHaitiLen"));
    auto* h = new QHBoxLayout(FrameHaitiLen);
    // The ids 0 and 1 are stored as HaitiLenType by OptHaitiLen_Click, so the order of the two
    // options is part of the data.
    QButtonGroup* g = optionGroup(QStringLiteral("OptHaitiLen"), [this](int i) { OptHaitiLen_Click(i); });
    h->addWidget(option(g, QStringLiteral("OptHaitiLen"), 0, QStringLiteral("直接入力"), FrameHaitiLen));
    h->addWidget(option(g, QStringLiteral("OptHaitiLen"), 1, QStringLiteral("芯かぶりから計算"), FrameHaitiLen));
    h->addWidget(noteButton(QStringLiteral("VmFlatBtnStirrup"), FrameHaitiLen, [this] {
        ui::DlgHaitiLen dlg(this);
        dlg.exec();
    }));
    h->addStretch(1);
    // The standard sections come from the reaction-structure library's dialog.
    CmdDanmen = new QPushButton(QStringLiteral("標準断面"), page);
    CmdDanmen->setObjectName(QStringLiteral("CmdDanmen"));
    // Only a host that offers the section dialog makes the button usable.
    CmdDanmen->setEnabled(bool(host_.DanmenShow));
    connect(CmdDanmen, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdDanmen_Click(); }); });
    UCtrlDanmenTable = new ui::UCtrlDanmenList(page);
    UCtrlDanmenTable->setObjectName(QStringLiteral("UCtrlDanmenTable"));
    LblComment[0] = named(new QLabel(QStringLiteral("※スターラップ配置について"), page), QStringLiteral("LblComment_0"));
    LblComment[1] = named(new QLabel(QStringLiteral("許容せん断応力度（τca)を満足した場合は、スターラップは配置しません。"), page),
                          QStringLiteral("LblComment_1"));
    auto* v = new QVBoxLayout(page);
    v->addWidget(FrameHaitiLen);
    v->addWidget(CmdDanmen, 0, Qt::AlignLeft);
    v->addWidget(UCtrlDanmenTable, 1);
    v->addWidget(LblComment[0]);
    v->addWidget(LblComment[1]);
}

// Prepares the section list for the project's kind and fills it from the working frame types. The
// list works on converted data; edits return to the frame type through storeSectionRows.
void Auto_Cal::SetupDanmenTable()
{
    const int16_t typeHan = p_.gHanInf.Type_Han;
    UCtrlDanmenTable->SetTekkinNameList(host_.TekkinNameList ? host_.TekkinNameList() : QString());
    UCtrlDanmenTable->setHasKaisetu(true);
    UCtrlDanmenTable->setIsEdit(true);
    UCtrlDanmenTable->setIsSingleSelect(false);
    // Type_Han 2 and 4 are the kinds 3 and 5 that CmdDanmen_Click excludes in the same way.
    UCtrlDanmenTable->setIsBeamKind(typeHan != 2 && typeHan != 4);
    // Passed by address: a later change of the option is seen by the list without another call.
    UCtrlDanmenTable->setHaitiLenType(&w_.HaitiLenType);
    // Frame types count from 1, so Type_Han 0 reads item 1.
    UCtrlDanmenTable->setData(kovo::DataConverter::ToDanmenListData(*w_.FrameList->item(int16_t(typeHan + 1))));
    UCtrlDanmenTable->Redisplay();
}

// Lets the library assign standard sections and takes over the result for the current kind only.
// If the dialog is cancelled, the rows in the list stay as they are.
void Auto_Cal::CmdDanmen_Click()
{
    const int16_t k = host_.HanType ? host_.HanType() : int16_t(p_.gHanInf.Type_Han + 1);
    UCtrlDanmenTable->setIsBeamKind(k != 3 && k != 5);
    // The dialog takes the zero-based Type_Han, hence k - 1.
    if (!host_.DanmenShow || !host_.DanmenShow(int16_t(k - 1)))
        return;
    const auto fresh = host_.GenbaFrameListClone ? host_.GenbaFrameListClone() : nullptr;
    // k has to lie within both lists, counted from 1, before either is indexed. Without a clone
    // from the host there is nothing to take over.
    if (!fresh || k < 1 || k > fresh->Count() || k > w_.FrameList->Count())
        return;
    // Replaces this one item of the working list; the project's own list is not touched here.
    w_.FrameList->setItem(k, fresh->item(k));
    // Rows typed in the list but not stored yet give way to the assigned ones.
    UCtrlDanmenTable->setData(
        kovo::DataConverter::ToDanmenListData(*w_.FrameList->item(int16_t(p_.gHanInf.Type_Han + 1))));
    UCtrlDanmenTable->Redisplay();
}

void Auto_Cal::OptHaitiLen_Click(int index)
{
    // The rule is stored before the list is refreshed, because the list reads it through the
    // address it was given.
    w_.HaitiLenType = int16_t(index);
    setPlacementRule(index);
}

void Auto_Cal::setPlacementRule(int)
{
    // The list reads the rule through its reference; keep the rows typed so far.
    UCtrlDanmenTable->setData(UCtrlDanmenTable->data());
    UCtrlDanmenTable->Redisplay();
}

// Overwrites the working frame type with the rows now in the list. It runs as the callback that
// checkInput passes to the check. SetupDanmenTable filled the list from item Type_Han + 1, so
// HanType has to return that same number for the rows to go back where they came from.
void Auto_Cal::storeSectionRows()
{
    const int16_t k = host_.HanType ? host_.HanType() : int16_t(p_.gHanInf.Type_Han + 1);
    kovo::DataConverter::FromDanmenListData(UCtrlDanmenTable->data(), *w_.FrameList->item(k));
}

// Lays out the switch for the bearing check, the tendon sheet and the two red notes. The sheet's
// rows are filled later by FillTendonGrid.
void Auto_Cal::buildBearingTab()
{
    QFrame* page = FrameWork[TabBearing];
    // The handler uses labels and a sheet view created further down. That works because it runs
    // only on a toggle, and the box is first set in Form_Load.
    ChkShiatuONOFF = check(QStringLiteral("ChkShiatuONOFF"), QStringLiteral("支圧応力度の検討をする"), page, [this] {
        const int value = ChkShiatuONOFF->isChecked() ? 1 : 0;
        LblShiatu[0]->setVisible(value != 0);
        LblShiatu[1]->setVisible(value != 0);
        EnableShiatuGrid(value);
    });
    shiatuSheet_.setText(1, grid::SheetModel::HeadingRow, QStringLiteral("アンカー工法"));
    shiatuSheet_.setText(2, grid::SheetModel::HeadingRow, QStringLiteral("規格"));
    shiatuSheet_.setText(3, grid::SheetModel::HeadingRow, QStringLiteral("プレート種別"));
    for (int c = 1; c <= 3; ++c)
        shiatuSheet_.setColumnWidth(c, c == 1 ? 26 : 16);
    SprdShiatu = new ui::SheetView(page);
    SprdShiatu->setObjectName(QStringLiteral("SprdShiatu"));
    // The view gets the address of the form's own model, so later code writes to shiatuSheet_ and
    // not to the view.
    SprdShiatu->setSheet(&shiatuSheet_);
    ui::CommonControl::SetSpreadStyle(*SprdShiatu);
    LblShiatu[0] = named(new QLabel(QStringLiteral("※支圧応力度の検討をする場合は、プレート種別が正しく選択されているか確認して下さい。"),
                                    page),
                         QStringLiteral("LblShiatu_0"));
    LblShiatu[1] = named(new QLabel(QStringLiteral("プレート種別の選択は、トップ画面メニュー[アンカー情報]-[テンドン規格]から"
                                                   "該当するより線を選択した画面で行えます。\n"),
                                    page),
                         QStringLiteral("LblShiatu_1"));
    for (QLabel* l : LblShiatu) {
        l->setStyleSheet(QStringLiteral("color: red"));
        l->setWordWrap(true);
    }
    auto* v = new QVBoxLayout(page);
    v->addWidget(ChkShiatuONOFF);
    v->addWidget(SprdShiatu, 1);
    v->addWidget(LblShiatu[0]);
    v->addWidget(LblShiatu[1]);
}

// Lists the chosen tendons, one row each, with the names the host finds for them.
void Auto_Cal::FillTendonGrid()
{
    // The clamp keeps a negative count from reaching setRowCount and bounds the index r - 1 below.
    // Rows count from 1, the tendon array from 0.
    const int n = std::clamp<int>(p_.gAncInf.intTendonNum, 0, lumo::kTendonEntries);
    shiatuSheet_.setRowCount(n);
    for (int r = 1; r <= n; ++r) {
        // Declared inside the loop so that a name the host leaves unset shows as blank and not as
        // the one from the row above.
        QString method;
        QString standard;
        QString plate;
        if (host_.TendonNames)
            host_.TendonNames(p_.gAncInf.usrTENDON[size_t(r - 1)], method, standard, plate);
        shiatuSheet_.setText(1, r, method);
        shiatuSheet_.setText(2, r, standard);
        shiatuSheet_.setText(3, r, plate);
        // The sheet is for reading only; locking holds even while the check is switched on.
        for (int c = 1; c <= 3; ++c)
            shiatuSheet_.setLocked(c, r, true);
    }
}

// Switches the sheet with the tick; only the value 1 counts as on. When off, it returns early and
// leaves the look that EnableSpread gave.
void Auto_Cal::EnableShiatuGrid(int value)
{
    const bool on = value == 1;
    ui::CommonControl::EnableSpread(on, *SprdShiatu);
    if (!on)
        return;
    ui::CommonControl::SetSpreadStyle(*SprdShiatu);
    for (int r = 1; r <= shiatuSheet_.rowCount(); ++r) {
        // The colour value holds blue in the high byte and red in the low one, so DF at the front
        // is the blue part of RGB(255, 255, 223).
        shiatuSheet_.setBackColor(1, r, 0xDFFFFF); // RGB(255, 255, 223)
        shiatuSheet_.setBackColor(2, r, 0xDFFFFF);
        shiatuSheet_.setBackColor(3, r, 0xE1FFE1); // RGB(225, 255, 225)
    }
}

// Builds the groups of the last tab in two columns: angle limit, pictures and slope protection on
// the left, the three cost groups on the right. Tick handlers refer to labels and boxes made after
// them, so no tick may be set before the function has finished.
void Auto_Cal::buildOthersTab()
{
    QFrame* page = FrameWork[TabOthers];
    auto* Frame3 = new QGroupBox(QStringLiteral("取付角の制限"), page);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* g3 = new QGridLayout(Frame3);
    ChkToritukekaku = check(QStringLiteral("ChkToritukekaku"), QStringLiteral("反力体とのアンカー取付角を制限する"), Frame3,
                            [this] { EnableToritukekaku(ChkToritukekaku->isChecked() ? 1 : 0); });
    g3->addWidget(ChkToritukekaku, 0, 0, 1, 3);
    g3->addWidget(noteButton(QStringLiteral("VmFlatBtnToritukekaku"), Frame3, [this] { DlgAncToritukekaku::ShowForm(this); }),
                  0, 3);
    LblTorituke[0] = named(new QLabel(QStringLiteral("δ＝±"), Frame3), QStringLiteral("LblTorituke_0"));
    LblTorituke[1] = named(new QLabel(QStringLiteral("(°) より大きい場合は配置不可とする"), Frame3), QStringLiteral("LblTorituke_1"));
    g3->addWidget(LblTorituke[0], 1, 0);
    // makeBox binds the box to its table row, so no separate connection is needed here.
    g3->addWidget(makeBox(QStringLiteral("imNToritukekaku"), Frame3), 1, 1);
    g3->addWidget(LblTorituke[1], 1, 2, 1, 2);

    auto* FrameDouga = new QGroupBox(page);
    FrameDouga->setObjectName(QStringLiteral("FrameDouga"));
    auto* gd = new QGridLayout(FrameDouga);
    ChkAutoImage = check(QStringLiteral("ChkAutoImage"), QStringLiteral("自動計算時のアンカー配置画像を保存する"), FrameDouga,
                         [this] { EnableAutoImage(ChkAutoImage->isChecked() ? 1 : 0); });
    gd->addWidget(ChkAutoImage, 0, 0, 1, 3);
    LblAutoImage = named(new QLabel(QStringLiteral("保存先："), FrameDouga), QStringLiteral("LblAutoImage"));
    imText2 = new ui::TextBox(FrameDouga);
    imText2->setObjectName(QStringLiteral("imText2"));
    Command5 = new QPushButton(QStringLiteral("参照"), FrameDouga);
    Command5->setObjectName(QStringLiteral("Command5"));
    connect(Command5, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { Command5_Click(); }); });
    gd->addWidget(LblAutoImage, 1, 0);
    gd->addWidget(imText2, 1, 1);
    gd->addWidget(Command5, 1, 2);

    auto* FrameHogo = new QGroupBox(QStringLiteral("のり面保護工 (概算工事費)"), page);
    FrameHogo->setObjectName(QStringLiteral("FrameHogo"));
    auto* gh = new QGridLayout(FrameHogo);
    ChkNorimenHogo = check(QStringLiteral("ChkNorimenHogo"), QStringLiteral("のり面保護工考慮"), FrameHogo, [this] {
        // Unlike the angle limit and the picture switch, this tick is also stored in the working
        // copy as 0 or 1 at once.
        const int value = ChkNorimenHogo->isChecked() ? 1 : 0;
        EnableNorimenHogo(value);
        w_.NorimenHogo.intHogo = int16_t(value);
    });
    // The order matters to EnableNorimenHogo: labels 0 to 2 follow the tick, while 3 and 4 belong
    // to the daily output.
    const QString hogoLabels[] = {QStringLiteral("名称"), QStringLiteral("単価"), QStringLiteral("（千円/m2）"),
                                  QStringLiteral("施工量"), QStringLiteral("(m2/日)")};
    for (int i = 0; i < 5; ++i)
        LblHogo[size_t(i)] = named(new QLabel(hogoLabels[i], FrameHogo), QStringLiteral("LblHogo_%1").arg(i));
    imTNorimenHogoName = new ui::TextBox(FrameHogo);
    imTNorimenHogoName->setObjectName(QStringLiteral("imTNorimenHogoName"));
    // A text box has no row in the number table, so its text is bound here and stored at every
    // change.
    connect(imTNorimenHogoName, &QLineEdit::textChanged, this,
            [this](const QString& text) { w_.NorimenHogo.strHogoName = text; });
    gh->addWidget(ChkNorimenHogo, 0, 0, 1, 3);
    gh->addWidget(LblHogo[0], 1, 0);
    gh->addWidget(imTNorimenHogoName, 1, 1, 1, 2);
    gh->addWidget(LblHogo[1], 2, 0);
    gh->addWidget(makeBox(QStringLiteral("imNNorimenHogoTanka"), FrameHogo), 2, 1);
    gh->addWidget(LblHogo[2], 2, 2);
    gh->addWidget(LblHogo[3], 3, 0);
    gh->addWidget(makeBox(QStringLiteral("imTNorimenHogoDay"), FrameHogo), 3, 1);
    gh->addWidget(LblHogo[4], 3, 2);

    FrameKobariGaisan = new QGroupBox(QStringLiteral("小梁工 (概算工事費)"), page);
    FrameKobariGaisan->setObjectName(QStringLiteral("FrameKobariGaisan"));
    auto* gk = new QGridLayout(FrameKobariGaisan);
    ChkKobari = check(QStringLiteral("ChkKobari"), QStringLiteral("小梁を設ける"), FrameKobariGaisan, [this] {
        // Stored first, then passed on, so the enabling works from the value that will be checked.
        w_.Noriwaku.intKobari = ChkKobari->isChecked() ? 1 : 0;
        EnableKobari(w_.Noriwaku.intKobari);
    });
    LblKobari[0] = named(new QLabel(QStringLiteral("梁間隔"), FrameKobariGaisan), QStringLiteral("LblKobari_0"));
    LblKobari[1] = named(new QLabel(QStringLiteral("(m) 以上に設置"), FrameKobariGaisan), QStringLiteral("LblKobari_1"));
    gk->addWidget(ChkKobari, 0, 0, 1, 3);
    gk->addWidget(LblKobari[0], 1, 0);
    gk->addWidget(makeBox(QStringLiteral("imNumber21"), FrameKobariGaisan), 1, 1);
    gk->addWidget(LblKobari[1], 1, 2);
    FrameKobari = new QGroupBox(QStringLiteral("小梁の断面形状"), FrameKobariGaisan);
    FrameKobari->setObjectName(QStringLiteral("FrameKobari"));
    auto* gkb = new QGridLayout(FrameKobari);
    // Option 0 takes over the section of the main beam and needs no size; with option 1 the size
    // box and its unit open. EnableKobari applies the same rule when the tick changes.
    QButtonGroup* opt7 = optionGroup(QStringLiteral("Option7"), [this](int i) {
        w_.Noriwaku.intKobariDanmen = int16_t(i);
        CommonControlEnable(box(QStringLiteral("imNumber22")), i != 0);
        LblKobari[2]->setEnabled(i != 0);
    });
    gkb->addWidget(option(opt7, QStringLiteral("Option7"), 0, QStringLiteral("主梁と同断面"), FrameKobari), 0, 0, 1, 3);
    gkb->addWidget(option(opt7, QStringLiteral("Option7"), 1, QStringLiteral("梁幅 ＝ 梁高 ＝"), FrameKobari), 1, 0);
    gkb->addWidget(makeBox(QStringLiteral("imNumber22"), FrameKobari), 1, 1);
    LblKobari[2] = named(new QLabel(QStringLiteral("(mm)"), FrameKobari), QStringLiteral("LblKobari_2"));
    gkb->addWidget(LblKobari[2], 1, 2);
    gk->addWidget(FrameKobari, 2, 0, 1, 3);

    FrameRSI = new QGroupBox(QStringLiteral("RSIグラウンドアンカー (概算工事費)"), page);
    FrameRSI->setObjectName(QStringLiteral("FrameRSI"));
    auto* gr = new QGridLayout(FrameRSI);
    CmbRSI = new QComboBox(FrameRSI);
    CmbRSI->setObjectName(QStringLiteral("CmbRSI"));
    // The position of an entry is the code stored as AutoRSIInjectionType, so entries must not be
    // reordered.
    CmbRSI->addItems({QStringLiteral("Ａタイプ（100cm)"), QStringLiteral("Ｂタイプ（50cm）")});
    // A combo box selects its first entry when items are added to an empty one. Resetting it keeps
    // an unchosen type recognisable as -1.
    CmbRSI->setCurrentIndex(-1);
    gr->addWidget(new QLabel(QStringLiteral("注入孔タイプ"), FrameRSI), 0, 0);
    gr->addWidget(CmbRSI, 0, 1);
    // The explanation is the cost library's window.
    ui::FlatButton* rsiNote = noteButton(QStringLiteral("VmFlatBtnRSI"), FrameRSI, [this] { host_.RSINote(); });
    // The click handler calls RSINote without testing it. Disabling the button when the host gives
    // none is what keeps an empty function from being called.
    rsiNote->setEnabled(bool(host_.RSINote));
    gr->addWidget(rsiNote, 0, 2);
    gr->addWidget(new QLabel(QStringLiteral("注入回数"), FrameRSI), 1, 0);
    gr->addWidget(makeBox(QStringLiteral("imNRSIRepeatPourNum"), FrameRSI), 1, 1);
    gr->addWidget(new QLabel(QStringLiteral("回"), FrameRSI), 1, 2);

    FrameSSL = new QGroupBox(QStringLiteral("SSL-P300型永久アンカー (概算工事費) "), page);
    FrameSSL->setObjectName(QStringLiteral("FrameSSL"));
    auto* gsl = new QHBoxLayout(FrameSSL);
    CmbSSLDoshitu = new QComboBox(FrameSSL);
    CmbSSLDoshitu->setObjectName(QStringLiteral("CmbSSLDoshitu"));
    // The position is again the stored code: 0, 1 and 2 of AutoSSLDoshitu, as ShowCostFrames
    // expects.
    CmbSSLDoshitu->addItems({QStringLiteral("粘性土"), QStringLiteral("砂質土"), QStringLiteral("軟岩")});
    CmbSSLDoshitu->setCurrentIndex(-1);
    // The one condition written at once: the soil is kept even on cancel.
    connect(CmbSSLDoshitu, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The signal is connected only after the entries are added and the index is reset;
        // otherwise adding the first entry would store soil 0 in the project. Clearing the
        // selection gives -1, which is not stored.
        if (index >= 0)
            p_.Auto.AutoSSLDoshitu = int16_t(index);
    });
    gsl->addWidget(new QLabel(QStringLiteral("拘束部土質"), FrameSSL));
    gsl->addWidget(CmbSSLDoshitu);
    gsl->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addWidget(Frame3);
    left->addWidget(FrameDouga);
    left->addWidget(FrameHogo);
    left->addStretch(1);
    // A hidden group takes no room in this layout, and the stretch at its end absorbs what is
    // left, so the groups below move up.
    costLayout_ = new QVBoxLayout;
    costLayout_->addWidget(FrameKobariGaisan);
    costLayout_->addWidget(FrameRSI);
    costLayout_->addWidget(FrameSSL);
    costLayout_->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addLayout(costLayout_, 1);
}

// Opens or greys the limit box together with the labels on both sides of it. Only the value 1
// counts as on.
void Auto_Cal::EnableToritukekaku(int value)
{
    const bool on = value == 1;
    CommonControlEnable(box(QStringLiteral("imNToritukekaku")), on);
    LblTorituke[0]->setEnabled(on);
    LblTorituke[1]->setEnabled(on);
}

// Enables the slope protection fields in two steps: name and price follow the tick, the daily
// output needs IsDayConstruct as well. With the tick set and IsDayConstruct false, the price can
// be typed while the output stays grey.
void Auto_Cal::EnableNorimenHogo(int value)
{
    const bool on = value == 1;
    CommonControlEnable(box(QStringLiteral("imNNorimenHogoTanka")), on);
    CommonControlEnable(imTNorimenHogoName, on);
    // The daily output matters only when the estimate computes days.
    const bool day = on && p_.gCondChoice.IsDayConstruct;
    CommonControlEnable(box(QStringLiteral("imTNorimenHogoDay")), day);
    LblHogo[3]->setEnabled(day);
    LblHogo[4]->setEnabled(day);
    for (int i = 0; i < 3; ++i)
        LblHogo[size_t(i)]->setEnabled(on);
}

// Everything first follows the tick, then the size box and its unit are narrowed down by the
// section option. The option therefore has to be selected before this is called during loading.
void Auto_Cal::EnableKobari(int value)
{
    const bool on = value == 1;
    CommonControlEnable(box(QStringLiteral("imNumber21")), on);
    CommonControlEnable(box(QStringLiteral("imNumber22")), on);
    for (QAbstractButton* b : groups_.value(QStringLiteral("Option7"))->buttons())
        b->setEnabled(on);
    LblKobari[0]->setEnabled(on);
    LblKobari[1]->setEnabled(on);
    FrameKobari->setEnabled(on);
    LblKobari[2]->setEnabled(on);
    if (on) {
        // True for option 1, and also while neither option is selected.
        const bool size = !groups_.value(QStringLiteral("Option7"))->button(0)->isChecked();
        CommonControlEnable(box(QStringLiteral("imNumber22")), size);
        LblKobari[2]->setEnabled(size);
    }
}

// Any value but 0 counts as on here. The label is greyed through its style sheet and is not itself
// disabled.
void Auto_Cal::EnableAutoImage(int value)
{
    const bool on = value != 0;
    LblAutoImage->setStyleSheet(on ? QStringLiteral("color: black") : QStringLiteral("color: gray"));
    Command5->setEnabled(on);
    CommonControlEnable(imText2, on);
}

void Auto_Cal::Command5_Click()
{
    const QString path = host_.SaveFileName ? host_.SaveFileName(QStringLiteral("地形動画ファイルの保存"),
                                                                 QStringLiteral("AVIファイル (*.avi)|*.avi|"))
                                             : QString();
    // An empty path means the dialog was cancelled or the host has none; a path chosen earlier is
    // then kept.
    if (!path.isEmpty())
        imText2->setText(path);
}

// Enables one page and disables the others. Qt disables the children of a disabled page with it
// and gives them back afterwards, except those disabled on their own, so what the Enable functions
// set survives a change of tab.
void Auto_Cal::ShowWorkFrame(int index)
{
    for (QFrame* f : FrameWork)
        f->setEnabled(false);
    // An index outside the nine pages, such as -1, leaves them all disabled.
    if (index >= 0 && index < int(FrameWork.size()))
        FrameWork[size_t(index)]->setEnabled(true);
}

} // namespace tervan
