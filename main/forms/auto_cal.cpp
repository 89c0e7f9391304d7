// The frame of the conditions form: the tabs and buttons, the number boxes
// bound through the field table, loading, and the start and cancel buttons.

#include "main/forms/auto_cal.h"

#include "main/forms/formregistry.h"

#include "common/vb/vbformat.h"
#include "platform/msg/messagebox.h"
#include "ui/commoncontrol.h"
#include "ui/flatbutton.h"
#include "ui/guard.h"
#include "ui/keycodes.h"
#include "ui/numberbox.h"
#include "ui/tabs.h"
#include "ui/textbox.h"
#include "ui/twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tervan {

using namespace autodesign;

void CommonControlEnable(QWidget* control, bool enabled)
{
    // A null control is skipped, which covers a box name that is not registered in boxes_.
    if (control)
        ui::CommonControl::EnableControl(enabled ? -1 : 0, *control);
}

// Builds the form in a fixed order: empty pages, their contents, the buttons, then the values.
// Form_Load reaches into widgets of several tabs, so it can only run once they all exist. The
// project is held by reference and has to outlive the form.
Auto_Cal::Auto_Cal(prj::ProjectData& project, AutoCalHost host, QWidget* owner)
    : QDialog(owner), p_(project), host_(std::move(host))
{
    setObjectName(QStringLiteral("Auto_Cal"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SSTab1 = new ui::Tabs(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    const QString captions[] = {QStringLiteral("アンカー配置"),     QStringLiteral("反力体の検討規格"),
                                QStringLiteral("反力体形状"),       QStringLiteral("反力体形状"),
                                QStringLiteral("反力体形状"),       QStringLiteral("反力体形状"),
                                QStringLiteral("反力体形状"),       QStringLiteral("支圧応力度の検討"),
                                QStringLiteral("その他の設定")};
    // The pages are added in rising order so that the slot in FrameWork and the position of the
    // tab agree; the Tab constants index both.
    for (int i = 0; i < 9; ++i)
        workFrame(i, captions[i]);
    buildPlacementTab();
    buildSectionsTab();
    buildFrameTab();
    buildHeibanTab();
    buildJyujiTab();
    buildRenzokuTab();
    buildProductsTab();
    buildBearingTab();
    buildOthersTab();
    // Runs after the build functions because it looks at the buttons they left in CmdD1 and
    // CmdNijiList; a null button is skipped.
    connectTableButtons();

    CmdCalc = new QPushButton(QStringLiteral("計算開始"), this);
    CmdCalc->setObjectName(QStringLiteral("CmdCalc"));
    CmdCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    connect(CmdCalc, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdCalc_Click(); }); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdCancel_Click(); }); });
    connect(SSTab1, &ui::Tabs::tabClicked, this,
            [this](int) { ui::guard(this, [this] { ShowWorkFrame(SSTab1->currentIndex()); }); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CmdCalc);
    buttons->addWidget(CmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(buttons);

    Form_Load();
    // The size is fixed only after loading, which decides what groups are visible and so what the
    // hint asks for. The two twip values act as a minimum in each direction.
    setFixedSize(sizeHint().expandedTo(QSize(ui::twipsToPixels(9645), ui::twipsToPixels(8115))));
}

Auto_Cal::~Auto_Cal() = default;

// The "参考値" buttons of the box-out diameters and "規格一覧" open the tables
// of the reaction-structure library when the host offers them.
void Auto_Cal::connectTableButtons()
{
    for (int i = 0; i < int(CmdD1.size()); ++i) {
        if (!CmdD1[size_t(i)])
            continue;
        // Without the host's table the button stays visible but greyed.
        CmdD1[size_t(i)]->setEnabled(bool(host_.AncHakonuki));
        connect(CmdD1[size_t(i)], &QPushButton::clicked, this, [this, i] {
            ui::guard(this, [this, i] {
                float d1 = 0;
                // The box changes only when the host reports that a diameter was taken; otherwise
                // it keeps its value.
                if (host_.AncHakonuki && host_.AncHakonuki(d1))
                    box(QStringLiteral("imNumD1_%1").arg(i))->setValue(double(d1));
            });
        });
    }
    if (CmdNijiList) {
        CmdNijiList->setEnabled(bool(host_.NijiList));
        connect(CmdNijiList, &QPushButton::clicked, this, [this] {
            ui::guard(this, [this] {
                // Kinds count from 1 here, while NijiList takes the zero-based Type_Han. With
                // Type_Han 5 and no HanType function, k is 6 and the list is opened with 5.
                const int16_t k = host_.HanType ? host_.HanType() : int16_t(p_.gHanInf.Type_Han + 1);
                if (host_.NijiList)
                    host_.NijiList(int16_t(k - 1));
            });
        });
    }
}

// The answer comes from calcStarted_ and not from the dialog code, so cancelling or closing the
// window gives false. The form lives on the stack and its working copies go with it.
bool Auto_Cal::ShowForm(prj::ProjectData& project, AutoCalHost host, QWidget* owner)
{
    Auto_Cal form(project, std::move(host), owner);
    ui::showModal(form, formRegistry());
    return form.CalcStarted();
}

QFrame* Auto_Cal::workFrame(int tab, const QString& caption)
{
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("FrameWork_%1").arg(tab));
    frame->setFrameShape(QFrame::NoFrame);
    FrameWork[size_t(tab)] = frame;
    SSTab1->addTab(frame, caption);
    return frame;
}

// --- control helpers ---------------------------------------------------------

ui::NumberBox* Auto_Cal::makeBox(const QString& name, QWidget* parent)
{
    // The name ties three things together: the row of the field table, the object name and the key
    // in boxes_. It must have a row, since format and limits are taken from it.
    const BoxEntry* entry = findBox(name);
    Q_ASSERT(entry);
    auto* b = new ui::NumberBox(parent);
    b->setObjectName(name);
    b->setFormat(entry->format);
    b->setDisplayFormat(entry->format);
    b->setMinValue(entry->minimum);
    b->setMaxValue(entry->maximum);
    b->setFixedWidth(70);
    // Handlers and loadBoxes find the box through this entry. A second box under the same name
    // would replace the first here.
    boxes_.insert(name, b);
    bindBox(b, *entry);
    return b;
}

// Sends both events of a box to onBoxEvent together with its table row; applyBox then decides from
// the row and the event what to do with the value. Boxes whose row sets deleteKey are also emptied
// as a whole by the Delete key.
void Auto_Cal::bindBox(ui::NumberBox* b, const BoxEntry& entry)
{
    const BoxEntry* s = &entry; // rows of the table live as long as the program
    connect(b, &ui::NumberBox::changed, this, [this, b, s] { ui::guard(this, [=] { onBoxEvent(b, *s, OnChange); }); });
    connect(b, &ui::EntryBox::lostFocus, this, [this, b, s] { ui::guard(this, [=] { onBoxEvent(b, *s, OnFocusOut); }); });
    if (entry.deleteKey) {
        connect(b, &ui::EntryBox::keyDown, this, [b](int keyCode, int) {
            if (keyCode == ui::KeyDelete)
                b->clearValue();
        });
    }
}

// Passes the value of the box through applyBox into the working copy and clears the box when the
// result asks for it.
void Auto_Cal::onBoxEvent(ui::NumberBox* b, const BoxEntry& entry, BoxEvent event)
{
    const BoxWrite out = applyBox(entry, w_, b->value(), event);
    if (out.clearText && b->value().has_value()) {
        // Clearing is itself a change; with the signals blocked it does not come back here as a
        // second event.
        const QSignalBlocker quiet(b);
        b->clearValue();
    }
    // The count comes from the host, so it is refreshed when the user leaves the box and not at
    // each change.
    if (entry.countsPatterns && event == OnFocusOut)
        ShowPatternCount();
}

// Makes a registered button group whose handler gets the id of the newly selected button. Because
// idToggled is used and not a click signal, selecting a button from code, as Form_Load does, runs
// the handler too.
QButtonGroup* Auto_Cal::optionGroup(const QString& name, std::function<void(int)> onClick)
{
    auto* g = new QButtonGroup(this);
    g->setObjectName(name);
    groups_.insert(name, g);
    connect(g, &QButtonGroup::idToggled, this, [this, onClick = std::move(onClick)](int id, bool on) {
        // A switch reports two toggles, the old button going off and the new one going on; only
        // the second counts.
        if (on)
            ui::guard(this, [&] { onClick(id); });
    });
    return g;
}

// The index serves as button id and as suffix of the object name. Handlers receive that id, and
// loading selects a button by the stored code, so the index has to equal the code.
QRadioButton* Auto_Cal::option(QButtonGroup* group, const QString& name, int index, const QString& caption,
                               QWidget* parent)
{
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(QStringLiteral("%1_%2").arg(name).arg(index));
    group->addButton(r, index);
    return r;
}

// toggled also fires when code changes the tick, but not when the state stays the same. A box that
// starts unticked and is loaded as unticked runs no handler, which is why Form_Load calls the
// matching Enable functions itself.
QCheckBox* Auto_Cal::check(const QString& name, const QString& caption, QWidget* parent, std::function<void()> onClick)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    connect(c, &QCheckBox::toggled, this, [this, onClick = std::move(onClick)] { ui::guard(this, onClick); });
    return c;
}

ui::FlatButton* Auto_Cal::noteButton(const QString& name, QWidget* parent, std::function<void()> onClick)
{
    auto* b = ui::explanationButton(parent, name);
    connect(b, &QPushButton::clicked, this, [this, onClick = std::move(onClick)] { ui::guard(this, onClick); });
    return b;
}

// Builds a choice between a fixed length in metres (id 0) and a value tied to the span (id 1).
// Each selection writes the id to *code and enables the matching box. The pointer is kept by the
// handler, so its target must stay in place as long as the buttons can be used.
Auto_Cal::Pair Auto_Cal::makePair(const QString& optName, const QString& boxName, const QString& caption,
                                  const QString& ratioUnit, int16_t* code, QWidget* parent)
{
    Pair p;
    p.code = code;
    p.frame = new QGroupBox(caption, parent);
    p.frame->setObjectName(optName + QStringLiteral("_Frame"));
    auto* grid = new QGridLayout(p.frame);
    p.group = new QButtonGroup(this);
    p.group->setObjectName(optName);
    groups_.insert(optName, p.group);
    // The suffixes _0 and _1 complete the names looked up in the field table, so a pair needs a
    // row for each.
    p.fixed = makeBox(boxName + QStringLiteral("_0"), p.frame);
    p.ratio = makeBox(boxName + QStringLiteral("_1"), p.frame);
    p.labels[0] = new QLabel(QStringLiteral("(m)"), p.frame);
    p.labels[1] = new QLabel(ratioUnit, p.frame);
    grid->addWidget(option(p.group, optName, 0, QStringLiteral("固定値"), p.frame), 0, 0);
    grid->addWidget(p.fixed, 0, 1);
    grid->addWidget(p.labels[0], 0, 2);
    grid->addWidget(option(p.group, optName, 1, QStringLiteral("スパン長に連動"), p.frame), 1, 0);
    grid->addWidget(p.ratio, 1, 1);
    grid->addWidget(p.labels[1], 1, 2);
    // The pair handler: the code, then one of the two boxes.
    connect(p.group, &QButtonGroup::idToggled, this, [this, p](int id, bool on) {
        if (!on)
            return;
        ui::guard(this, [&] {
            *p.code = int16_t(id);
            EnableFixedOrSpan(id == 0, p.fixed, p.ratio);
        });
    });
    return p;
}

// --- loading -----------------------------------------------------------------

void Auto_Cal::loadBoxes()
{
    // Walks the table and not boxes_, so a row whose box was not built is passed over, as is a row
    // without a working field.
    for (const BoxEntry& entry : autoCalBoxes()) {
        ui::NumberBox* b = boxes_.value(entry.name);
        if (b && entry.field)
            b->setValue(loadedValue(entry, w_));
    }
}

// Fills the form from the project. The working copy comes first, then the choice of tabs, the
// number boxes, and last the ticks and options. Setting those runs their handlers, and
// IsFormLoading stays true meanwhile. The Enable functions are called directly as well, because an
// unchanged tick sends no signal.
void Auto_Cal::Form_Load()
{
    IsFormLoading = true;
    const int16_t k = host_.HanType ? host_.HanType() : int16_t(p_.gHanInf.Type_Han + 1);
    const AutoCalcConditions& c = p_.Auto;
    w_ = loadWork(c, p_.gAncInf, *p_.gGenbaFrameList);
    // Has to follow the assignment above, which replaces the whole of w_.
    scanTendons(p_.gAncInf, w_);

    // Tabs of the kind.
    for (int i = 0; i < 9; ++i)
        SSTab1->setTabHidden(i, true);
    SSTab1->setTabHidden(TabPlacement, false);
    const bool frameKind = k >= 1 && k <= 5;
    // Kinds 1 and 2 share the frame tab, kinds 3 to 5 equal their own tab number, and the rest use
    // the product tab: k = 4 opens tab 4, k = 6 opens TabProducts.
    const int shapeTab = k == 1 || k == 2 ? TabFrames : frameKind ? k : TabProducts;
    SSTab1->setTabHidden(shapeTab, false);
    SSTab1->setTabHidden(TabBearing, !frameKind);
    SSTab1->setTabHidden(TabSections, !frameKind);
    SSTab1->setTabHidden(TabOthers, false);
    SSTab1->setCurrentIndex(TabPlacement);
    if (frameKind) {
        // The rows must be in the list before the option below is selected, since its handler
        // takes the list's data and hands it back.
        SetupDanmenTable();
        groups_.value(QStringLiteral("OptHaitiLen"))->button(w_.HaitiLenType == 1 ? 1 : 0)->setChecked(true);
        setPlacementRule(w_.HaitiLenType);
        // Kinds 3 and 5 are the ones SetupDanmenTable marks as not being beams.
        FrameHaitiLen->setVisible(k != 3 && k != 5);
    }
    FrameMinOption->setVisible(k != 6);

    const QString title = p_.gHanInf.Han_Title;
    setWindowTitle(QStringLiteral("配置条件　") + QStringLiteral("(") + title + QStringLiteral(")"));

    loadBoxes();
    // Slope frames and slabs.
    ChkMinHaridashi->setChecked(w_.Noriwaku.intHaridashiCut == 1);
    // Set from the tick directly, so the box is right even when the tick did not change and no
    // handler ran.
    box(QStringLiteral("imNMinHaridashi"))->setEnabled(ChkMinHaridashi->isChecked());
    Check4->setChecked(w_.Renzoku.intHaridashiCut == 1);
    box(QStringLiteral("imNumber52"))->setEnabled(Check4->isChecked());
    const int16_t konCodes[] = {w_.Noriwaku.intUeType, w_.Noriwaku.intSitaType, w_.Noriwaku.intHidariType,
                                w_.Noriwaku.intMigiType};
    const int16_t renCodes[] = {w_.Renzoku.intUeType, w_.Renzoku.intSitaType, w_.Renzoku.intHidariType,
                                w_.Renzoku.intMigiType};
    // The codes were copied beforehand and are matched by position, so both arrays must keep the
    // order in which kon_ and ren_ were filled.
    for (size_t i = 0; i < 4; ++i) {
        SetPair(kon_[i], konCodes[i]);
        SetPair(ren_[i], renCodes[i]);
    }
    // Blocks.
    ShowKasouHariPicture(0, w_.Heiban.intKasouHari);
    ShowKasouHariPicture(1, w_.Renzoku.intKasouHari);
    // A stored code without a button leaves the group unselected; SetHeiHaitiMode still receives
    // the code itself.
    if (auto* b = groups_.value(QStringLiteral("Option4"))->button(w_.Heiban.intHaitiType))
        b->setChecked(true);
    SetHeiHaitiMode(w_.Heiban.intHaitiType);
    SetJyuHaitiMode(w_.Jyuji.intHaitiType);
    // Products.
    const int16_t nijiMethod = w_.Niji.intHaitiType;
    // Method 2 has no option button of its own: it shows as button 0 with this box ticked. Method
    // 1 shows as button 1 without the tick.
    ChkAkikankaku->setChecked(nijiMethod == 2);
    if (auto* b = groups_.value(QStringLiteral("Option9"))->button(nijiMethod == 2 ? 0 : nijiMethod)) {
        // Button 0 may stand for method 2 here, so the option handler is kept from running; the
        // mode is set directly below.
        const QSignalBlocker quiet(b->group());
        b->setChecked(true);
    }
    SetNijiHaitiMode(nijiMethod == 2 ? 0 : nijiMethod);
    ChkMinSize->setChecked(w_.Niji.bolMinSize);
    ChkNoneHaichi->setChecked(w_.Niji.bolNoneHaichi);
    ChkPriorityTa->setChecked(w_.Niji.bolPriorityTa);
    const bool semi = isSemiSquare(p_.gHanInf);
    if (semi)
        ChkSemiSquer45do->setChecked(w_.Niji.bolSemiSquer45do);
    else
        w_.Niji.bolSemiSquer45do = false;
    // For other kinds the flag was just cleared in the working copy, so a true left from earlier
    // settings is not carried on behind a hidden box.
    ChkSemiSquer45do->setVisible(semi);
    PicSemi->setVisible(semi);
    ShowSemiPicture();

    // Bearing capacity.
    const QString qa = p_.gHanInf.IsSiji
                           ? QStringLiteral("[ qa =  ") + vb::Format(p_.gHanInf.Siji, QStringLiteral("####0.0")) +
                                 QStringLiteral(" (kN/m2) ]")
                           : QStringLiteral("[ qa =  ----  (kN/m2) ]");
    // Both labels show the same text: a Siji of 150 reads 150.0, and dashes appear while IsSiji is
    // false.
    Label27->setText(qa);
    Label31->setText(qa);

    // Tab 0.
    CmbThetaType->setCurrentIndex(w_.ThetaType >= 0 && w_.ThetaType <= 2 ? w_.ThetaType : -1);
    // Called directly so that the dependent controls are set even if the index did not change.
    CmbThetaType_Click();
    groups_.value(QStringLiteral("OptSakukou"))->button(w_.SakukouType != 0 ? 1 : 0)->setChecked(true);
    ChkTdLimit->setChecked(w_.IsTdLimit);
    EnableTdLimit(w_.IsTdLimit);
    // The option groups enable their boxes; none of them before.
    for (const char* name : {"imNumber6", "imNumber7", "imNumber5"})
        CommonControlEnable(box(QLatin1String(name)), false);
    CommonControlEnable(box(QStringLiteral("imNumber4")), true);
    // Selects a button by its stored code. A code outside 0 to 2, or one without a button, leaves
    // the group as it is; the range is tested before the cast to int.
    const auto select = [this](const char* group, double code) {
        if (code >= 0 && code <= 2)
            if (auto* b = groups_.value(QLatin1String(group))->button(int(code)))
                b->setChecked(true);
    };
    select("Option1", c.AutoTateType);
    select("Option2", w_.JiyuMarumeType);
    select("OptYotyouType", w_.YotyouDir);
    select("Option3", w_.YotyouType);
    ShowPatternCount();

    // Tabs 7 and 8.
    ChkShiatuONOFF->setChecked(c.AutoShiatuONOFF);
    LblShiatu[0]->setVisible(c.AutoShiatuONOFF);
    LblShiatu[1]->setVisible(c.AutoShiatuONOFF);
    EnableShiatuGrid(c.AutoShiatuONOFF ? 1 : 0);
    ChkToritukekaku->setChecked(c.AutoToritukeLimit);
    // The unset marker becomes an empty box, so it never shows as a number.
    box(QStringLiteral("imNToritukekaku"))
        ->setValue(c.AutoToritukekaku == vb::UnsetDouble ? std::nullopt : std::optional<double>(c.AutoToritukekaku));
    EnableToritukekaku(c.AutoToritukeLimit ? 1 : 0);
    // The picture file is not remembered: each opening starts with an empty path and its controls
    // greyed.
    imText2->setText(QString());
    EnableAutoImage(0);
    ChkNorimenHogo->setChecked(w_.NorimenHogo.intHogo == 1);
    EnableNorimenHogo(w_.NorimenHogo.intHogo);
    imTNorimenHogoName->setText(w_.NorimenHogo.strHogoName);
    ChkKobari->setChecked(w_.Noriwaku.intKobari == 1);
    if (auto* b = groups_.value(QStringLiteral("Option7"))->button(w_.Noriwaku.intKobariDanmen))
        b->setChecked(true);
    // Must follow the option above. That handler enables the size box without looking at
    // ChkKobari, and this call greys it again when small beams are off; it also reads which option
    // is selected.
    EnableKobari(w_.Noriwaku.intKobari);
    FillTendonGrid();
    ShowCostFrames();
    // The two notes are hidden only when Type_Han is 1 or less and WakuCalcType is 0.
    LblComment[0]->setVisible(p_.gHanInf.Type_Han > 1 || p_.gHanInf.WakuCalcType != 0);
    LblComment[1]->setVisible(p_.gHanInf.Type_Han > 1 || p_.gHanInf.WakuCalcType != 0);
    FrameKobariGaisan->setVisible(k == 1 || k == 2);
    // Leaves the first page as the only enabled one, matching the current tab.
    ShowWorkFrame(TabPlacement);
    IsFormLoading = false;
}

void Auto_Cal::ShowCostFrames()
{
    // When IsRSI is not 1, the combo and the box keep the state they were built with; controls()
    // reads them all the same.
    FrameRSI->setVisible(w_.IsRSI == 1);
    if (w_.IsRSI == 1) {
        CmbRSI->setCurrentIndex(p_.Auto.AutoRSIInjectionType >= 0 && p_.Auto.AutoRSIInjectionType <= 1
                                    ? p_.Auto.AutoRSIInjectionType
                                    : -1);
        box(QStringLiteral("imNRSIRepeatPourNum"))->setValue(double(p_.Auto.AutoRSIRepeatPourNum));
    }
    // The SSL frame takes the place below the RSI frame, or its place when
    // that is hidden: the layout closes the gap.
    FrameSSL->setVisible(w_.AncKindFlag[2] == 2);
    // Selecting the soil runs the combo's handler, which writes the same index back to the
    // project; -1 is not written. An unknown stored code therefore survives until the user picks a
    // soil.
    if (w_.AncKindFlag[2] == 2)
        CmbSSLDoshitu->setCurrentIndex(p_.Auto.AutoSSLDoshitu >= 0 && p_.Auto.AutoSSLDoshitu <= 2
                                           ? p_.Auto.AutoSSLDoshitu
                                           : -1);
}

void Auto_Cal::ShowPatternCount()
{
    // A count of zero or less, or a host without the function, leaves the label blank.
    const int32_t n = host_.PatternCount ? host_.PatternCount(w_.Suihei, w_.Dansu, w_.Keikaku, p_.gAncInf.intTendonNum)
                                         : 0;
    LblPttern->setText(n > 0 ? QString::number(n) : QString());
}

QString Auto_Cal::patternLabel() const { return LblPttern->text(); }

// --- start and cancel --------------------------------------------------------

AutoCalControls Auto_Cal::controls() const
{
    // Takes a snapshot of the values that are read from the controls at the start of a run.
    // Numbers are passed as text, so an empty box stays distinguishable from a zero.
    AutoCalControls c;
    c.minSizeTicked = ChkMinSize->isChecked();
    c.minSizeText = box(QStringLiteral("imNMinSize"))->text();
    c.autoImageTicked = ChkAutoImage->isChecked();
    c.imageFile = imText2->text();
    c.shiatuTicked = ChkShiatuONOFF->isChecked();
    c.toritukekakuTicked = ChkToritukekaku->isChecked();
    c.toritukekakuText = box(QStringLiteral("imNToritukekaku"))->text();
    c.sslSoilIndex = CmbSSLDoshitu->currentIndex();
    c.rsiTypeIndex = CmbRSI->currentIndex();
    c.rsiRepeatText = box(QStringLiteral("imNRSIRepeatPourNum"))->text();
    c.heiTateAkiRatioText = box(QStringLiteral("imNumhei3_1"))->text();
    c.heiYokoAkiRatioText = box(QStringLiteral("imNumhei4_1"))->text();
    return c;
}

CheckInput Auto_Cal::checkInput(const AutoCalControls& c)
{
    // The result points to w_, to the snapshot and to the project's choices instead of copying
    // them, so it must not be used after c is gone.
    CheckInput in;
    in.work = &w_;
    in.controls = &c;
    // Asked afresh, because the label is only refreshed at certain events.
    in.patternCount =
        host_.PatternCount ? host_.PatternCount(w_.Suihei, w_.Dansu, w_.Keikaku, p_.gAncInf.intTendonNum) : 0;
    in.hanType = host_.HanType ? host_.HanType() : int16_t(p_.gHanInf.Type_Han + 1);
    // Without this function the limits keep the defaults of CheckInput.
    if (host_.InclinationLimits) {
        const auto [low, high] = host_.InclinationLimits();
        in.inclinationLow = low;
        in.inclinationHigh = high;
    }
    in.isDayConstruct = p_.gCondChoice.IsDayConstruct;
    in.choice = &p_.gCondChoice;
    in.siji = p_.gHanInf.Siji;
    in.isSiji = p_.gHanInf.IsSiji;
    // Handed over as a callback: the rows typed in the list reach the working copy when the check
    // calls it, not before.
    in.storeSectionRows = [this] { storeSectionRows(); };
    return in;
}

// Checks first and writes afterwards. On a failure the message is shown, the form stays open and
// WriteBack is not reached. The same snapshot serves the check and the writing, so what was
// checked is what gets stored.
void Auto_Cal::CmdCalc_Click()
{
    const AutoCalControls c = controls();
    if (const std::optional<CheckFailure> f = CheckConditions(checkInput(c))) {
        msg::MsgBox(f->text, f->style, f->title);
        // A negative tab means there is no page to turn to. The page is brought up before the
        // focus moves to a box on it.
        if (f->tab >= 0)
            SSTab1->setCurrentIndex(f->tab);
        if (ui::NumberBox* b = box(f->focus))
            b->setFocus();
        return;
    }
    // Taken before WriteBack changes the record. It stands in when the host supplies no backup and
    // must live until that call returns.
    lumo::typANCINF ownBackup = p_.gAncInf;
    WriteBack(w_, c,
              {&p_.Auto, &p_.gAncInf, host_.AncInfBackup ? host_.AncInfBackup : &ownBackup, &p_.gHanInf,
               p_.gGenbaFrameList.get()});
    // Set only once the conditions are written, as ShowForm reports this flag. The main window is
    // then shown the finished data before the dialog closes.
    calcStarted_ = true;
    p_.AutoResults.AutoRunStarted = true;
    if (host_.ShowPr)
        host_.ShowPr();
    accept();
}

// Nothing has to be undone, because edits live in the working copy; the soil of the SSL frame is
// the exception and stays changed.
void Auto_Cal::CmdCancel_Click() { reject(); }

} // namespace tervan
