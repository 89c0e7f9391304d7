/*
 * Runs the two-page method search: page one holds the condition groups and the grid of methods
 * found, page two the control in which tendons are ticked. ShowForm() copies the caller's list,
 * kind and conditions, searches once, loads the widgets and writes the copies back only after OK.
 * A click on a condition goes through storeItems() into cond_, then search() refills list_, and
 * the grid and the OK button follow from that. Both pages work on the same list_. Slots that run
 * the form's own code do so inside ui::guard, where an error rethrown by search() arrives.
 */
#include "anchor/forms/frmselectanchorlist.h"

#include "anchor/catalog/basselectanc.h"
#include "anchor/forms/ancselectdata.h"
#include "anchor/forms/dlganckensaku.h"
#include "anchor/forms/formregistry.h"
#include "anchor/forms/frmanckaisetudlg.h"
#include "anchor/forms/frmhosokuancselect3.h"
#include "anchor/forms/frmhosokuancselect125.h"
#include "anchor/forms/usrctrlancselect.h"
#include "ui/flatbutton.h"
#include "ui/commoncontrol.h"
#include "ui/fonts.h"
#include "ui/guard.h"
#include "ui/sheetview.h"
#include "ui/showform.h"
#include "ui/shellopen.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>

namespace lumo {

namespace {

constexpr double kRowHeight = 11.5;

// One item box of a condition group: caption and place in its frame (twips).
struct ItemBox {
    const char* caption;
    double left;
    double top;
};

} // namespace

// Only the widgets are made here; the data come in with ShowForm(), which is why the grid starts
// with no rows.
frmSelectAnchorList::frmSelectAnchorList(QWidget* parent) : QDialog(parent), kouhouSheet_(2, 0)
{
    setObjectName(QStringLiteral("frmSelectAnchorList"));
    build();
}

// --- building the form --------------------------------------------------------

void frmSelectAnchorList::build()
{
    setWindowTitle(QStringLiteral("アンカー工法検索"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFont(ui::font(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    setFixedSize(ui::twipsToPixels(8145), ui::twipsToPixels(8220));

    frameJyouken_ = new QFrame(this);
    frameJyouken_->setObjectName(QStringLiteral("FrameJyouken"));
    placeTwips(frameJyouken_, 60, 30, 8055, 7635);

    auto* frame1 = new QGroupBox(QStringLiteral("引張材の条件"), frameJyouken_);
    frame1->setObjectName(QStringLiteral("Frame1"));
    placeTwips(frame1, 120, 210, 7755, 3795);
    frame1_ = frame1;
    buildGroups(frame1);

    auto* cmdTable = new QPushButton(QStringLiteral("検索条件一覧表"), frame1);
    cmdTable->setObjectName(QStringLiteral("CmdJyoukenTable"));
    placeTwips(cmdTable, 3510, 3120, 1605, 375);
    connect(cmdTable, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onJyoukenTable(); }); });

    // The character, its speech balloon and the help link.
    destPicture_ = new QLabel(frame1);
    destPicture_->setObjectName(QStringLiteral("DestPictureBox"));
    placeTwips(destPicture_, 6150, 1860, 1260, 1440);
    destPicture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    destPicture2_ = new QWidget(frame1);
    destPicture2_->setObjectName(QStringLiteral("DestPictureBox2"));
    placeTwips(destPicture2_, 3840, 2340, 2160, 630);
    // Made before label3 so that it lies beneath it; siblings stack in the order they are created.
    balloon_ = new QLabel(destPicture2_);
    balloon_->setGeometry(0, 0, destPicture2_->width(), destPicture2_->height());
    auto* label3 = new QLabel(QStringLiteral("アンカーについて勉強をしよう！！"), destPicture2_);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setGeometry(ui::twipsToPixels(90), 0, ui::twipsToPixels(1950), ui::twipsToPixels(510));
    label3->setAlignment(Qt::AlignCenter);

    lblHpAddress_ = new QLabel(QStringLiteral("アンカーの勉強へ"), frame1);
    lblHpAddress_->setObjectName(QStringLiteral("LblHpAddress"));
    // As wide and as high as its text needs, centred where it was above the
    // underline.
    placeTwips(lblHpAddress_, 6090, 3285, 1500, 285);
    lblHpAddress_->setStyleSheet(QStringLiteral("color: #0000ff; background: transparent;"));
    // A QLabel has no clicked signal, so eventFilter() gives it hover and click.
    lblHpAddress_->installEventFilter(this);
    lineHpAddress_ = new QFrame(frame1);
    lineHpAddress_->setObjectName(QStringLiteral("LineHpAddress"));
    lineHpAddress_->setGeometry(ui::twipsToPixels(6060), ui::twipsToPixels(3510), ui::twipsToPixels(7500 - 6060), 1);
    lineHpAddress_->setStyleSheet(QStringLiteral("background: #0000ff;"));

    // The methods found.
    kouhouSheet_.setText(1, 0, QStringLiteral("鋼材名"));
    kouhouSheet_.setText(2, 0, QStringLiteral("工法名"));
    kouhouSheet_.setColumnWidth(1, 16.0);
    kouhouSheet_.setColumnWidth(2, 41.13);
    kouhouSheet_.setRowHeight(0, 15.68);
    sprdKouhou_ = new ui::SheetView(frameJyouken_);
    sprdKouhou_->setObjectName(QStringLiteral("SprdKouhou"));
    sprdKouhou_->setSheet(&kouhouSheet_);
    placeTwips(sprdKouhou_, 120, 4140, 7755, 3075);

    auto* label2 = new QLabel(QStringLiteral("※　アンカー規格の決定は[次へ]ボタンを押すと選択できます。"), frameJyouken_);
    label2->setObjectName(QStringLiteral("Label2"));
    placeTwips(label2, 150, 7320, 7500, 255);

    // A child of the dialog rather than of frameJyouken_, because it has to be visible while that
    // frame is hidden.
    ancSelect_ = new UserCtrlAncSelect(this);
    ancSelect_->hide();
    connect(ancSelect_, &UserCtrlAncSelect::ClickCheckMark, this, [this] { ui::guard(this, [this] { updateOK(); }); });
    connect(ancSelect_, &UserCtrlAncSelect::ClickKaisetuButton, this,
            [this] { ui::guard(this, [this] { onKaisetuButton(); }); });

    const QString backNext[2] = {QStringLiteral("<< 戻る"), QStringLiteral("次へ >>")};
    for (int i = 0; i < 2; ++i) {
        backNext_[i] = new QPushButton(backNext[i], this);
        backNext_[i]->setObjectName(QStringLiteral("CmdBackNext(%1)").arg(i));
        placeTwips(backNext_[i], i == 0 ? 150 : 1680, 7710, 1425, 405);
        connect(backNext_[i], &QPushButton::clicked, this, [this, i] { ui::guard(this, [this, i] { showPage(i == 0 ? 1 : 2); }); });
    }
    backNext_[0]->setEnabled(false);

    cmdOK_ = new QPushButton(QStringLiteral("決定"), this);
    cmdOK_->setObjectName(QStringLiteral("CmdOK"));
    placeTwips(cmdOK_, 5100, 7740, 1215, 375);
    connect(cmdOK_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    auto* cmdCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    placeTwips(cmdCancel, 6510, 7740, 1215, 375);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(backNext_[1], cmdOK_);
    setTabOrder(cmdOK_, cmdCancel);
}

// Builds the condition groups from one table. The order of the items is binding: a box's place in
// Group::items is its index in the matching flag list of cond_, both in formLoad() and in
// storeItems(). In kata_, for instance, index 2 is 圧縮力(荷重分散型). Inserting or reordering items
// therefore changes what existing flags mean.
void frmSelectAnchorList::buildGroups(QWidget* frame1)
{
    struct GroupLayout {
        Group* group;
        const char* frameName;
        const char* caption;
        const char* itemName;
        const char* switchName;
        const char* switchCaption;
        double left, top, width, height;
        QList<ItemBox> items;
        QList<ItemBox> labels;
        const char* button; // explanation button, or none
    };
    const QList<GroupLayout> layouts = {
        {&zairyou_, "Frame3", "引張材の構成", "ChkZairyouType", "ChkZairyou", "引張材での検討する", 240, 300, 2475, 1935,
         {{"合成樹脂被覆", 360, 600}, {"シース材主体", 360, 900}, {"連続繊維補強材", 150, 1260}},
         {{"PC鋼材", 150, 330}}, "VmFlatBtn1"},
        {&kata_, "Frame2", "応力の伝達方式\u3000", "ChkKataType", "ChkKata", "伝達方式での検討する", 2820, 300, 3045, 1935,
         {{"引張力", 360, 600}, {"圧縮力", 360, 900}, {"圧縮力(荷重分散型)", 360, 1200}, {"拡孔支圧型", 150, 1560}},
         {{"摩擦型", 150, 330}}, "VmFlatBtn2"},
        {&teityakugu_, "Frame4", "定着機構", "ChkTeityakuguType", "ChkTeityakugu", "定着機構", 5940, 300, 1635, 1455,
         {{"くさび", 150, 360}, {"ナット", 150, 690}, {"くさびナット", 150, 1020}}, {}, "VmFlatBtn3"},
        {&syoumeisyo_, "Frame6", "評定・審査機関\u3000", "ChkSyoumeisyoType", "ChkSyoumeisyo", "評定・審査機関", 240, 2370,
         3135, 1125, {{"(財)砂防・地すべり技術センター", 150, 360}, {"(財)土木研究センター", 150, 720}}, {}, "VmFlatBtn5"},
        // The processing conditions are not shown; their items keep the
        // values loaded from the conditions and still take part.
        {&kakou_, "Frame5", "加工条件\u3000", "ChkKakouType", "ChkKakou", "加工条件", 3480, 2370, 1635, 705,
         {{"現場加工", 150, 300}, {"工場加工", 150, 540}}, {}, nullptr},
    };
    for (const GroupLayout& g : layouts) {
        auto* frame = new QGroupBox(QString::fromUtf8(g.caption), frame1);
        frame->setObjectName(QString::fromUtf8(g.frameName));
        placeTwips(frame, g.left, g.top, g.width, g.height);
        for (const ItemBox& l : g.labels) {
            auto* label = new QLabel(QString::fromUtf8(l.caption), frame);
            placeTwips(label, l.left, l.top, g.width - l.left - 60, 240);
        }
        for (qsizetype k = 0; k < g.items.size(); ++k) {
            const ItemBox& item = g.items[k];
            auto* box = new QCheckBox(QString::fromUtf8(item.caption), frame);
            box->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromUtf8(g.itemName)).arg(k));
            placeTwips(box, item.left, item.top, g.width - item.left - 60, 270);
            connect(box, &QCheckBox::clicked, this, [this] { ui::guard(this, [this] { onItemClicked(); }); });
            g.group->items << box;
        }
        // The switch stays hidden and holds the state that formLoad() sets and
        // applyGroupSwitches() reads; the material group's switch is not consulted, as that group
        // is always on.
        g.group->on = new QCheckBox(QString::fromUtf8(g.switchCaption), frame);
        g.group->on->setObjectName(QString::fromUtf8(g.switchName));
        g.group->on->hide();
        connect(g.group->on, &QCheckBox::clicked, this, [this] { ui::guard(this, [this] { onSwitchClicked(); }); });
        if (!g.button) {
            frame->hide();
            continue;
        }
        // Parented to frame1 so that it can lie over the group frame's border; made after the
        // frame, it stacks above it. For Frame3 it runs from 240 + 2475 - 690 = 2025 to 2595, 120
        // short of the frame's right edge.
        auto* button = ui::explanationButton(frame1, QString::fromUtf8(g.button));
        // On the frame's top line at its right, just inside the frame: over
        // its line, clear of its title and of its first row.
        placeTwips(button, g.left + g.width - 690, g.top + 15, 570, 285);
        // A copy for the lambda, since g refers to a table that is gone when the button is
        // clicked.
        const QString name = QString::fromUtf8(g.button);
        connect(button, &QPushButton::clicked, this, [this, name] {
            ui::guard(this, [this, name] {
                // The last branch serves VmFlatBtn5; a further button needs a branch of its own
                // before it.
                if (name == QLatin1String("VmFlatBtn1"))
                    frmHosokuAncSelect1(this).ShowForm();
                else if (name == QLatin1String("VmFlatBtn2"))
                    frmHosokuAncSelect2(this).ShowForm();
                else if (name == QLatin1String("VmFlatBtn3"))
                    frmHosokuAncSelect3(this).ShowForm();
                else
                    frmHosokuAncSelect5(this).ShowForm();
            });
        });
    }
}

void frmSelectAnchorList::loadPictures()
{
    // drawCharacter() picks by position: 0 at rest, 1 under the pointer, 2 the balloon.
    const QString names[3] = {QStringLiteral("chara_rest.png"), QStringLiteral("chara_hover.png"),
                              QStringLiteral("balloon.png")};
    for (int i = 0; i < 3; ++i)
        pictures_[i] = QPixmap(ancSelectFolder() + names[i]); // null when missing: nothing is drawn
    linkCursor_ = ancSelectLinkCursor();
}

// --- ShowForm and load ------------------------------------------------------

int16_t frmSelectAnchorList::ShowForm(db::Database& cn, CSelectAncList& list, int16_t& kind,
                                      CDataCheck& conditions, const IdConvertor& conv)
{
    // 0 stands until onOK() sets -1, so any other way of closing counts as cancelled and leaves
    // the caller's objects as they were.
    result_ = 0;
    cn_ = &cn;
    list_.InitData();
    list_.Copy(list);
    kind_ = kind;
    cond_ = CDataCheck();
    cond_.Copy(conditions);
    // Searching comes before formLoad(), which fills the grid and sets the OK button from list_.
    // If it throws, the dialog does not open and nothing has been written back to the caller.
    basSelectAnc::SearchMethods(cn, list_, cond_);
    // The search fills list_ anew, so the marks can only be set after it.
    basSelectAnc::MarkSelectedTendons(list_, conv);
    formLoad();
    ui::showModal(*this, formRegistry());
    if (result_ == -1) {
        list.InitData();
        list.Copy(list_);
        kind = kind_;
        conditions.Copy(cond_);
    }
    return result_;
}

void frmSelectAnchorList::formLoad()
{
    ui::CommonControl::SetSpreadStyle(*sprdKouhou_);
    loadPictures();
    drawCharacter(false);

    // While this is set, onItemClicked() and onSwitchClicked() return at once, so a half-loaded
    // form can neither overwrite cond_ nor start a search.
    loading_ = true;
    showPage(1);
    kata_.on->setChecked(cond_.Kata());
    teityakugu_.on->setChecked(cond_.Teityakugu());
    kakou_.on->setChecked(cond_.Kakou());
    syoumeisyo_.on->setChecked(cond_.Syoumeisyo());
    const QList<std::pair<Group*, QList<bool>>> items = {{&zairyou_, cond_.ZairyouType()},
                                                         {&kata_, cond_.KataType()},
                                                         {&teityakugu_, cond_.TeityakuguType()},
                                                         {&kakou_, cond_.KakouType()},
                                                         {&syoumeisyo_, cond_.SyoumeisyoType()}};
    for (const auto& [group, flags] : items) {
        // A flag list shorter than the group leaves the remaining boxes unticked.
        for (qsizetype k = 0; k < group->items.size(); ++k)
            group->items[k]->setChecked(k < flags.size() && flags[k]);
    }
    loading_ = false;

    // Needs the switches loaded above: it reads their state back into cond_ and enables the boxes
    // to match. No search follows, as ShowForm() has already made it.
    applyGroupSwitches();
    fillMethodGrid();
    updateOK();
}

// --- conditions and search ------------------------------------------------------

void frmSelectAnchorList::applyGroupSwitches()
{
    // The material group always takes part.
    cond_.setZairyou(true);
    for (QCheckBox* box : zairyou_.items)
        box->setEnabled(true);
    // A group that is off has its boxes disabled but keeps their ticks, so storeItems() still
    // stores them and they count again once the group is on.
    const auto apply = [](Group& group, auto setter) {
        const bool on = group.on->isChecked();
        setter(on);
        for (QCheckBox* box : group.items)
            box->setEnabled(on);
    };
    apply(kata_, [this](bool on) { cond_.setKata(on); });
    apply(teityakugu_, [this](bool on) { cond_.setTeityakugu(on); });
    apply(kakou_, [this](bool on) { cond_.setKakou(on); });
    apply(syoumeisyo_, [this](bool on) { cond_.setSyoumeisyo(on); });
    updateOK();
}

// Builds each flag list in box order, the reverse of the loading in formLoad(), and takes hidden
// and disabled boxes too.
void frmSelectAnchorList::storeItems()
{
    const auto flags = [](const Group& group) {
        QList<bool> out;
        for (const QCheckBox* box : group.items)
            out << box->isChecked();
        return out;
    };
    cond_.setZairyouType(flags(zairyou_));
    cond_.setKataType(flags(kata_));
    cond_.setTeityakuguType(flags(teityakugu_));
    cond_.setKakouType(flags(kakou_));
    cond_.setSyoumeisyoType(flags(syoumeisyo_));
}

void frmSelectAnchorList::search()
{
    try {
        basSelectAnc::SearchMethods(*cn_, list_, cond_);
    } catch (...) {
        // The list was emptied before the failure: the grid and the OK
        // button show that before the error is reported.
        fillMethodGrid();
        updateOK();
        throw;
    }
    fillMethodGrid();
    updateOK();
}

void frmSelectAnchorList::onItemClicked()
{
    if (loading_)
        return;
    storeItems();
    search();
}

void frmSelectAnchorList::onSwitchClicked()
{
    if (loading_)
        return;
    // The switches go into cond_ first, because onItemClicked() ends in a search that uses them.
    applyGroupSwitches();
    onItemClicked();
}

// Shows one row for each method in list_, with the material kind named only where it changes.
// Kinds 1, 1, 2 give names in rows 1 and 3. A method without standards gets no name and does not
// end a run, so 1, none, 1 names only row 1.
void frmSelectAnchorList::fillMethodGrid()
{
    kouhouSheet_.setRedraw(false);
    kouhouSheet_.setRowCount(list_.Count());
    int lastKind = 0;
    for (int16_t i = 1; i <= list_.Count(); ++i) {
        const auto& method = list_.item(i);
        kouhouSheet_.setRowHeight(i, kRowHeight);
        for (int col : {1, 2}) {
            // A row may still hold text from an earlier search, and column 1 is written below only
            // where the kind changes, so both cells are cleared.
            kouhouSheet_.setText(col, i, QString());
            kouhouSheet_.setCellType(col, i, grid::CellType::Static);
            kouhouSheet_.setAlignment(col, i, Qt::AlignLeft | Qt::AlignVCenter);
        }
        const auto& standards = *method->PCTypeList();
        // The first standard speaks for the whole method; the count is checked first because an
        // empty list has no item 1.
        if (standards.Count() > 0 && standards.item(1)->KouhouTypeNo != lastKind) {
            lastKind = standards.item(1)->KouhouTypeNo;
            kouhouSheet_.setText(1, i, basSelectAnc::GetMaterialKindName(lastKind));
        }
        kouhouSheet_.setText(2, i, method->AncName);
    }
    kouhouSheet_.setRedraw(true);
}

void frmSelectAnchorList::updateOK()
{
    // Has to run after whatever can change the ticks in list_: a search, a click in ancSelect_, a
    // change of page.
    cmdOK_->setEnabled(list_.CheckCNT() > 0);
}

// --- pages and buttons ------------------------------------------------------

void frmSelectAnchorList::showPage(int page)
{
    // Page two gets list_ by address, so that ticks made there are seen by updateOK() and onOK().
    // It is handed over at each visit, after the searches page one may have made. Any value but 2
    // shows page one.
    if (page == 2) {
        ancSelect_->setAncSlectList(&list_);
        ancSelect_->setAncSelectType(kind_);
        ancSelect_->setCtrlSizeHeight(7100);
        placeTwips(ancSelect_, 90, -30, 7850, 7605);
        frameJyouken_->hide();
        ancSelect_->show();
    } else {
        placeTwips(frameJyouken_, 60, 30, 8055, 7635);
        frameJyouken_->show();
        ancSelect_->hide();
    }
    backNext_[0]->setEnabled(page == 2);
    backNext_[1]->setEnabled(page == 1);
    updateOK();
}

void frmSelectAnchorList::onOK()
{
    // When the check fails the dialog stays open and result_ stays 0.
    if (!UserCtrlAncSelect::CheckTendonCount(list_))
        return;
    result_ = -1;
    // Brings cond_ up to date before accept() ends the dialog, since ShowForm() then copies it to
    // the caller.
    storeItems();
    accept();
}

void frmSelectAnchorList::onJyoukenTable()
{
    DlgAncKensaku dlg(this);
    // Only a true result leads to a new search; it uses the conditions in cond_ as they are.
    if (dlg.ShowForm(*cn_))
        search();
}

void frmSelectAnchorList::onKaisetuButton()
{
    frmAncKaisetuDlg dlg(this);
    // ClickAncKata() serves as the 1-based position of the method in list_, ClickAncNo() as the
    // method number.
    dlg.ShowForm(ancSelect_->ClickAncNo(), list_.item(ancSelect_->ClickAncKata())->AncName);
}

// --- character and help link ------------------------------------------------------

void frmSelectAnchorList::drawCharacter(bool hover)
{
    destPicture_->setPixmap(pictures_[hover ? 1 : 0]);
    if (hover) {
        balloon_->setPixmap(pictures_[2]);
        destPicture2_->show();
    } else {
        destPicture2_->hide();
    }
    lineHpAddress_->setVisible(hover);
    // The cursor is set on the dialog and so holds for child widgets without one of their own;
    // when no link cursor was loaded, the normal one stays.
    if (hover && linkCursor_)
        setCursor(*linkCursor_);
    else
        unsetCursor();
}

QString frmSelectAnchorList::StudyPageAddress()
{
    // The setting goes before the built-in page; the default applies only when the key is absent,
    // so an empty value stored there is returned as it is.
    return QSettings()
        .value(QStringLiteral("AnchorSearch/StudyPage"), ancSelectFolder() + QStringLiteral("study.html"))
        .toString();
}

void frmSelectAnchorList::openStudyPage()
{
    ui::ShellOpenOrSay(StudyPageAddress());
    drawCharacter(false);
}

bool frmSelectAnchorList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblHpAddress_) {
        switch (event->type()) {
        case QEvent::Enter:
            drawCharacter(true);
            break;
        case QEvent::Leave:
            drawCharacter(false);
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                ui::guard(this, [this] { openStudyPage(); });
            break;
        default:
            break;
        }
    }
    // The events are only observed: they go on to the label, which still handles them itself.
    return QDialog::eventFilter(watched, event);
}

} // namespace lumo
