/*
 * Shows the results of the allowable stress calculation and lets the user pick a bar arrangement
 * before output. The session holds the candidate sheets, the label texts and the current choice.
 * The handlers for the check box, tabs, ticks, bar ratio and bar change all take one path: they
 * hand the input to the session and then call refresh, which rewrites the window from it. Lists
 * and reports go through the output helper, which disables the working frames while it is busy,
 * and during that time the window refuses to close.
 */
#include "reaction/forms/frmres1.h"

#include "common/vb/vbformat.h"
#include "reaction/forms/formregistry.h"
#include "reaction/forms/frmres7.h"
#include "reaction/forms/resultoutput.h"
#include "reaction/handover/hanresfile.h"
#include "reaction/result/paginoexport.h"
#include "reaction/state/modulestate.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "ui/numberbox.h"
#include "platform/grid/gridlimits.h"
#include "ui/sheetview.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStackedWidget>
#include <QTabBar>

namespace kovo {

namespace {

constexpr uint32_t LimitBack = ui::rgb(224, 254, 247);

QLabel* label(const QString& text, QWidget* parent, const QString& name = QString())
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

QLabel* valueLabel(const QString& name, QWidget* parent)
{
    auto* l = label(QString(), parent, name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(70);
    return l;
}

ui::NumberBox* sizeBox(const QString& name, QWidget* parent)
{
    auto* b = new ui::NumberBox(parent);
    b->setObjectName(name);
    b->setFormat(QStringLiteral("####0"));
    b->setReadOnly(true);
    b->setAlignment(Qt::AlignRight);
    b->setFixedWidth(70);
    return b;
}

QPushButton* button(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The position in the array is the output kind: 0 is the plain button with the caption, 1 the
// preview and 2 the Word document. The click handlers pass that index on unchanged, so the order
// must not be altered here alone.
std::array<QPushButton*, 3> makeOutputButtons(const QString& arrayName, const QString& caption, QWidget* parent)
{
    std::array<QPushButton*, 3> b{};
    b[0] = button(arrayName + QStringLiteral("_0"), caption, parent);
    b[1] = button(arrayName + QStringLiteral("_1"), QString(), parent);
    b[1]->setIcon(parent->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    b[1]->setToolTip(caption + QStringLiteral("（プレビュー）"));
    // The document button carries its caption beside the icon: a page icon
    // alone does not say that it writes the report as a Word document.
    b[2] = button(arrayName + QStringLiteral("_2"), QStringLiteral("Word出力"), parent);
    b[2]->setIcon(parent->style()->standardIcon(QStyle::SP_FileIcon));
    b[2]->setToolTip(caption + QStringLiteral("（Word出力）"));
    return b;
}

frmRes1::frmRes1(int16_t calcKind, QWidget* owner) : QDialog(owner), session_(calcKind)
{
    setObjectName(QStringLiteral("frmRes1"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The controls come first because Form_Load fills them, and the session has to exist before
    // either, since the grid views are bound to its sheets while they are built.
    buildControls();
    output_ = new ResultOutput(this, [this](bool busy) { SetFrameEnabled(!busy); });
    Form_Load();
}

frmRes1::~frmRes1()
{
    // The session is a member and is destroyed before the QDialog base deletes the child views.
    // Taking the sheets away first keeps the views from holding pointers to sheets that are gone.
    for (ui::SheetView* g : grids_)
        g->setSheet(nullptr);
}

void frmRes1::ShowForm(int16_t calcKind, QWidget* owner)
{
    frmRes1 dlg(calcKind, owner);
    ui::showModal(dlg, formRegistry());
}

bool frmRes1::isBusy() const
{
    return output_->busy();
}

// The four candidate grids (single and double bars, each direction): a bar
// size is chosen by the tick of its row; every value is shown only.
TV_GRID_LIMITS(res1Grid0, "frmRes1", "grdRes1_0", {grid::ColumnLimit::check(1, 1).rows(1, 12)})
TV_GRID_LIMITS(res1Grid1, "frmRes1", "grdRes1_1", {grid::ColumnLimit::check(1, 1).rows(1, 12)})
TV_GRID_LIMITS(res1Grid2, "frmRes1", "grdRes1_2", {grid::ColumnLimit::check(1, 1).rows(1, 12)})
TV_GRID_LIMITS(res1Grid3, "frmRes1", "grdRes1_3", {grid::ColumnLimit::check(1, 1).rows(1, 12)})

void frmRes1::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    // The window takes its size from its contents, so it shrinks or grows when the bar cover
    // panel, the tabs or the red note are hidden or shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The values, the section sizes and the OUT box.
    auto* fra = new QGroupBox(QStringLiteral("計算結果"), this);
    fra->setObjectName(QStringLiteral("fraRes1"));
    fraRes1_ = fra;
    auto* top = new QGridLayout(fra);
    const char* captions[] = {"設計アンカー力　　　Td ＝", "最大曲げモーメント　Mmax ＝", "最大せん断力　　　　Smax ＝"};
    const char* valueNames[] = {"LblTd", "LblMmax", "LblSmax"};
    const char* unitNames[] = {"lblRES1_2_T", "lblRES1_3_T", "lblRES1_4_T"};
    // These are the addresses of the member pointers, so the loop below sets lblTd_, lblMmax_ and
    // lblSmax_ themselves. The arrays must keep the same order.
    QLabel** values[] = {&lblTd_, &lblMmax_, &lblSmax_};
    for (int i = 0; i < 3; ++i) {
        QLabel* caption = label(QString::fromUtf8(captions[i]), fra);
        // Only this caption changes later; refresh finds it by this name to switch between Td and
        // Td'.
        if (i == 0)
            caption->setObjectName(QStringLiteral("lblTdCaption"));
        top->addWidget(caption, i, 0);
        *values[i] = valueLabel(QString::fromLatin1(valueNames[i]), fra);
        top->addWidget(*values[i], i, 1);
        units_[size_t(i)] = label(QString(), fra, QString::fromLatin1(unitNames[i]));
        top->addWidget(units_[size_t(i)], i, 2);
    }
    const char* sizeCaptions[] = {"梁幅　b  ＝", "梁高　h  ＝", "有効高　d  ＝"};
    // Boxes 0 to 2 are named imnRES1_5 to imnRES1_7. The fourth, imnRES1_8, is made apart below
    // but shares the array, so refresh can fill all four from the session in one loop.
    for (int i = 0; i < 3; ++i) {
        top->addWidget(label(QString::fromUtf8(sizeCaptions[i]), fra), i, 4);
        sizes_[size_t(i)] = sizeBox(QStringLiteral("imnRES1_%1").arg(5 + i), fra);
        top->addWidget(sizes_[size_t(i)], i, 5);
        top->addWidget(label(QStringLiteral("(mm)"), fra, QStringLiteral("lblRES1_%1_T").arg(5 + i)), i, 6);
    }
    // The cover and the bar ratio sit in a container of their own so that Form_Load can show or
    // hide them together.
    fraHuku_ = new QWidget(fra);
    fraHuku_->setObjectName(QStringLiteral("fraHuku"));
    auto* huku = new QGridLayout(fraHuku_);
    huku->setContentsMargins(0, 0, 0, 0);
    huku->addWidget(label(QStringLiteral("鉄筋かぶり　d'  ＝"), fraHuku_), 0, 0);
    sizes_[3] = sizeBox(QStringLiteral("imnRES1_8"), fraHuku_);
    huku->addWidget(sizes_[3], 0, 1);
    huku->addWidget(label(QStringLiteral("(mm)"), fraHuku_), 0, 2);
    huku->addWidget(label(QStringLiteral("鉄筋比 As : As' = 1 : "), fraHuku_), 1, 0);
    imnTekkinhi_ = new ui::NumberBox(fraHuku_);
    imnTekkinhi_->setObjectName(QStringLiteral("imnTekkinhi"));
    imnTekkinhi_->setFormat(QStringLiteral("0.00"));
    // The ratio As : As' is entered as the second figure, from 0.01 to 1.00, so the second bar
    // area never exceeds the first.
    imnTekkinhi_->setMinValue(0.01);
    imnTekkinhi_->setMaxValue(1.00);
    imnTekkinhi_->setAlignment(Qt::AlignRight);
    imnTekkinhi_->setFixedWidth(70);
    huku->addWidget(imnTekkinhi_, 1, 1);
    // The panel spans rows 0 and 1 only, which leaves row 2 of the same columns to the OUT check
    // box.
    top->addWidget(fraHuku_, 0, 8, 2, 3);
    chkOut_ = new QCheckBox(QStringLiteral("OUT 表示する"), fra);
    chkOut_->setObjectName(QStringLiteral("chkRES1_8"));
    chkOut_->setChecked(true);
    top->addWidget(chkOut_, 2, 8);
    // The ground-bearing line as the calculation dialog shows it: the
    // candidates below judge the section only.
    auto* jiban = new QHBoxLayout;
    lblJiban_ = label(QString(), fra, QStringLiteral("LblJibanshiji"));
    lblJibanHantei_ = label(QString(), fra, QStringLiteral("LblJibanshijiHantei"));
    jiban->addWidget(lblJiban_);
    jiban->addSpacing(7);
    jiban->addWidget(lblJibanHantei_);
    jiban->addStretch(1);
    top->addLayout(jiban, 3, 0, 1, 11);
    top->setColumnStretch(3, 1);
    top->setColumnStretch(7, 1);
    layout->addWidget(fra);

    // The beam tabs and the four candidate frames.
    fraGrids_ = new QWidget(this);
    auto* gl = new QVBoxLayout(fraGrids_);
    gl->setContentsMargins(0, 0, 0, 0);
    tabs_ = new QTabBar(fraGrids_);
    tabs_->setObjectName(QStringLiteral("tabRES1_9"));
    gl->addWidget(tabs_);
    // One frame shows at a time; the four are laid over each other.
    stack_ = new QStackedWidget(fraGrids_);
    gl->addWidget(stack_);
    for (int g = 0; g < 4; ++g) {
        auto* f = new QWidget(stack_);
        f->setObjectName(QStringLiteral("fraRes1_9_%1").arg(g));
        auto* fl = new QVBoxLayout(f);
        fl->setContentsMargins(0, 0, 0, 0);
        fl->setSpacing(0);
        auto* view = new ui::SheetView(f);
        view->setObjectName(QStringLiteral("grdRes1_%1").arg(g));
        // The view works directly on the session's sheet. A tick made by the user is therefore
        // found there by onTick, and rows changed by the session need no copying in refresh.
        view->setSheet(&session_.grid(g));
        ui::CommonControl::SetSpreadStyle(*view);
        view->setAutoClipboard(false);
        // Twelve row lines under the two heading rows.
        view->setFixedHeight(335);
        fl->addWidget(view);
        // Limit labels: "必要量/許容量" or "許容量", then the values.
        auto* row = new QHBoxLayout;
        row->setSpacing(1);
        auto* head = label(g < 2 ? QStringLiteral("必要量/許容量") : QStringLiteral("許容量"), f,
                           QStringLiteral("lblRes1_M_%1").arg(g));
        const char* names[] = {"lblRes1_as", "lblRes1_ssa", "lblRes1_ssc", "lblRes1_tca", "lblRes1_toa"};
        row->addWidget(head);
        for (int k = 0; k < 5; ++k) {
            auto* l = label(QString(), f, QStringLiteral("%1_%2").arg(QString::fromLatin1(names[k])).arg(g));
            l->setAlignment(Qt::AlignCenter);
            l->setAutoFillBackground(true);
            ui::setBackColor(*l, LimitBack);
            l->setMinimumWidth(64);
            l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            // The first limit belongs to the 必要量 part of the heading, which only grids 0 and 1
            // have. The label still exists for grids 2 and 3, so refresh can set all five texts
            // without a special case.
            l->setVisible(k != 0 || g < 2);
            limits_[size_t(g)][size_t(k)] = l;
            row->addWidget(l);
        }
        row->addStretch(1);
        fl->addLayout(row);
        frames_[size_t(g)] = f;
        grids_[size_t(g)] = view;
        stack_->addWidget(f);
        // The grid number is captured by value because it is the loop variable; onTick needs it to
        // know which sheet was clicked.
        connect(view, &ui::SheetView::buttonClicked, this,
                [this, g](int col, int r, int) { ui::guard(this, [&] { onTick(g, col, r); }); });
    }
    layout->addWidget(fraGrids_);

    // The bar change, the notes and the outputs.
    auto* lower = new QWidget(this);
    auto* ll = new QVBoxLayout(lower);
    ll->setContentsMargins(0, 0, 0, 0);
    cmdBarChange_ = button(QStringLiteral("cmdRES1_13"), QStringLiteral("鉄筋の変更"), lower);
    auto* barRow = new QHBoxLayout;
    barRow->addWidget(cmdBarChange_);
    auto* notes = new QVBoxLayout;
    notes->addWidget(label(QStringLiteral("※τcの値が緑色の場合はスターラップで補強されていることを表しています。"), lower,
                           QStringLiteral("Label3")));
    notes->addWidget(label(QStringLiteral("※スターラップ間隔の()内の値は計算上の最大値を表示しています。"), lower,
                           QStringLiteral("Label2")));
    barRow->addLayout(notes, 1);
    ll->addLayout(barRow);
    lblFromAutoCalc_ = label(QStringLiteral("※この画面からの報告書出力では、アンカープレートの検討は印刷されません。\n"
                                            "検討する際は、前画面の［反力体設定へ(詳細計算)］より行ってください。"),
                             lower, QStringLiteral("LblFromAutoCalc"));
    ui::setForeColor(*lblFromAutoCalc_, ui::rgb(192, 0, 0));
    ll->addWidget(lblFromAutoCalc_);
    layout->addWidget(lower);

    frameButton_ = new QWidget(this);
    frameButton_->setObjectName(QStringLiteral("FrameButton"));
    auto* buttons = new QHBoxLayout(frameButton_);
    buttons->setContentsMargins(0, 0, 0, 0);
    cmdList_ = makeOutputButtons(QStringLiteral("cmdRES1_16"), QStringLiteral("一覧表出力"), frameButton_);
    cmdReport_ = makeOutputButtons(QStringLiteral("cmdRES1_17"), QStringLiteral("報告書出力"), frameButton_);
    for (auto* row : {&cmdList_, &cmdReport_}) {
        // Counting down puts the Word button at the left and the captioned button at the right,
        // while the array indices keep their meaning.
        for (int i = 2; i >= 0; --i)
            buttons->addWidget((*row)[size_t(i)]);
        buttons->addSpacing(12);
    }
    cmdCost_ = button(QStringLiteral("cmdRES1_18"), QStringLiteral("概算工事費"), frameButton_);
    cmdPagino_ = button(QStringLiteral("CmdPAGINO"), QStringLiteral("PAGINOで作図"), frameButton_);
    buttons->addWidget(cmdCost_);
    buttons->addWidget(cmdPagino_);
    buttons->addStretch(1);
    // fraRes1 and FrameButton are the working frames of the busy state; the
    // button row sits in the lower part beside the close button.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(frameButton_, 1);
    cmdClose_ = button(QStringLiteral("cmdRES1_19"), QStringLiteral("閉じる"), this);
    bottom->addWidget(cmdClose_);
    layout->addLayout(bottom);

    // The clicked signal comes from the user's action and not from setChecked, so setting the box
    // in code does not run the handler.
    connect(chkOut_, &QCheckBox::clicked, this, [this] { ui::guard(this, [this] { chkRES1_8_Click(); }); });
    // The tab bar also sends this signal when refresh adds, removes or selects tabs. The handler
    // tells the two apart by loading_.
    connect(tabs_, &QTabBar::currentChanged, this,
            [this](int i) { ui::guard(this, [this, i] { tabRES1_9_Click(i); }); });
    connect(cmdBarChange_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { cmdRES1_13_Click(); }); });
    connect(imnTekkinhi_, &ui::NumberBox::changed, this, [this] { ui::guard(this, [this] { ChangeTekkinhi(); }); });
    for (int i = 0; i < 3; ++i) {
        connect(cmdList_[size_t(i)], &QPushButton::clicked, this,
                [this, i] { ui::guard(this, [this, i] { cmdRES1_16_Click(i); }); });
        connect(cmdReport_[size_t(i)], &QPushButton::clicked, this,
                [this, i] { ui::guard(this, [this, i] { cmdRES1_17_Click(i); }); });
    }
    connect(cmdCost_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { cmdRES1_18_Click(); }); });
    connect(cmdPagino_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdPAGINO_Click(); }); });
    connect(cmdClose_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { close(); }); });
}

void frmRes1::Form_Load()
{
    // Sets what stays the same while the window is open: the title, the drawing button, which is
    // shown only for Type_Han below 2, and the cover panel, which is shown only when Type_Haikin
    // is 1. Everything that can change with the user's choice belongs in refresh.
    const typHanInf& r = mSubHanryoku::state().HanInf;
    cmdPagino_->setVisible(r.Type_Han < 2);
    setWindowTitle(QStringLiteral("反力体計算結果（許容応力度法）- ") + r.Han_Title);
    fraHuku_->setVisible(r.Type_Haikin == 1);
    // The session must be opened before refresh reads its labels, tabs and grids. Its result
    // decides whether the red note about the report output is shown.
    const bool autoTicked = session_.Open();
    imnTekkinhi_->setValue(1.0);
    lblFromAutoCalc_->setVisible(autoTicked);
    // This is cleared only after the starting ratio 1.0 has been put in the box; ChangeTekkinhi
    // does nothing while the flag is set.
    loading_ = false;
    refresh();
}

// Shows the session: values, tabs, the shown frame, the buttons.
void frmRes1::refresh()
{
    const auto& l = session_.labels();
    // The force shown is the one the frame was calculated with: the reduced
    // Td' when the reduction is on.
    if (auto* caption = findChild<QLabel*>(QStringLiteral("lblTdCaption")))
        caption->setText(mSubHanryoku::state().HanInf.Hosei == 1 ? QStringLiteral("補正後のアンカー力　Td' ＝")
                                                                : QStringLiteral("設計アンカー力　　　Td ＝"));
    lblTd_->setText(l.Td);
    lblMmax_->setText(l.Mmax);
    lblSmax_->setText(l.Smax);
    units_[0]->setText(l.TdUnit);
    units_[1]->setText(l.MUnit);
    units_[2]->setText(l.SUnit);
    // Sizes and limits are written for hidden controls too, so their texts are up to date
    // whichever grid or panel is visible.
    for (int i = 0; i < 4; ++i)
        sizes_[size_t(i)]->setValue(double(l.sizes[size_t(i)]));
    for (int g = 0; g < 4; ++g)
        for (int k = 0; k < 5; ++k)
            limits_[size_t(g)][size_t(k)]->setText(l.limits[size_t(g)][size_t(k)]);
    lblJiban_->setVisible(l.groundShown);
    lblJibanHantei_->setVisible(l.groundShown);
    lblJiban_->setText(l.ground.text);
    lblJibanHantei_->setText(l.ground.verdict.text);
    if (l.ground.verdict.color)
        ui::setForeColor(*lblJibanHantei_, *l.ground.verdict.color);

    // Changing the tab bar below sends currentChanged, which would select a tab in the session and
    // call refresh again from within itself. The old value is put back afterwards instead of
    // false, so a refresh made during loading does not end the loading state.
    const bool wasLoading = loading_;
    loading_ = true;
    // The tabs are rebuilt only when there are not exactly two, so an ordinary refresh leaves the
    // existing pair alone.
    if (session_.tabsShown() && tabs_->count() != 2) {
        while (tabs_->count() > 0)
            tabs_->removeTab(0);
        tabs_->addTab(QStringLiteral("縦梁"));
        tabs_->addTab(QStringLiteral("横梁"));
    } else if (!session_.tabsShown()) {
        while (tabs_->count() > 0)
            tabs_->removeTab(0);
    }
    // The session counts tabs from 1 and the tab bar from 0: session tab 2 is index 1.
    // tabRES1_9_Click adds the 1 back.
    if (session_.tabsShown())
        tabs_->setCurrentIndex(session_.tab() - 1);
    loading_ = wasLoading;
    tabs_->setVisible(session_.tabsShown());
    stack_->setCurrentIndex(session_.shownGrid());

    // The list needs only the output itself to be available, while the report also needs the
    // session's consent. The drawing button depends on the session alone.
    const bool outputs = ResultOutput::available();
    for (int i = 0; i < 3; ++i) {
        cmdList_[size_t(i)]->setEnabled(outputs);
        cmdReport_[size_t(i)]->setEnabled(outputs && session_.outputEnabled());
    }
    cmdPagino_->setEnabled(session_.outputEnabled());
    cmdBarChange_->setEnabled(session_.barChangeEnabled());
}

// The output helper calls this through the callback given in the constructor, off when it becomes
// busy and on again afterwards. The close button lies outside both frames, so closeEvent and
// reject have to hold the window open themselves.
void frmRes1::SetFrameEnabled(bool on)
{
    fraRes1_->setEnabled(on);
    frameButton_->setEnabled(on);
}

void frmRes1::closeEvent(QCloseEvent* event)
{
    // A document being written keeps the window open.
    if (isBusy()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Escape reaches a QDialog through reject without a close event, so the busy check is needed here
// as well as in closeEvent.
void frmRes1::reject()
{
    if (!isBusy())
        QDialog::reject();
}

void frmRes1::chkRES1_8_Click()
{
    session_.setShowFailures(chkOut_->isChecked());
    refresh();
}

void frmRes1::tabRES1_9_Click(int index)
{
    // An emptied tab bar reports index -1, which is no tab of the session.
    if (loading_ || index < 0)
        return;
    session_.SelectTab(int16_t(index + 1));
    refresh();
}

void frmRes1::onTick(int g, int col, int row)
{
    // Ticks exist only in column 1; clicks reported for other columns change nothing.
    if (col != 1)
        return;
    // The state is read back from the sheet, where "1" stands for a ticked row and anything else
    // counts as not ticked. Both cases go to the session, which settles the selection before
    // refresh shows it.
    const int state = session_.grid(g).text(1, row) == QLatin1String("1") ? 1 : 0;
    session_.SelectCandidateRow(g, col, row, state);
    refresh();
}

void frmRes1::cmdRES1_13_Click()
{
    const auto& R = session_.barChangeCandidate();
    // The dialog works on local copies of the two bar indices and counts, so cancelling it leaves
    // the session as it was. Only a confirmed change is applied, with the counts narrowed back to
    // 16 bits.
    int16_t tIndex = R.TekkinIndex;
    int16_t cIndex = R.TekkinIndex2;
    int32_t tCount = R.n;
    int32_t cCount = R.nComp;
    if (!frmRes7::ShowForm(tIndex, tCount, cIndex, cCount, this))
        return;
    session_.ApplyBarChange(tIndex, int16_t(tCount), cIndex, int16_t(cCount));
    refresh();
}

void frmRes1::ChangeTekkinhi()
{
    if (loading_)
        return;
    // An emptied box has no value; the session then keeps the ratio it had until a number is
    // entered.
    const auto v = imnTekkinhi_->value();
    if (!v)
        return;
    session_.ChangeTekkinhi(*v);
    refresh();
}

void frmRes1::cmdRES1_16_Click(int index)
{
    // The second argument tells the outputs apart, 2 for the list and 1 for the report. The list
    // also hands over a step that copies its rows from the session; the report needs none.
    output_->run(index, 2, [this] { session_.CopyListRows(); });
}

void frmRes1::cmdRES1_17_Click(int index)
{
    output_->run(index, 1, nullptr);
}

void frmRes1::cmdRES1_18_Click()
{
    // The cost summary is opened without arguments, so the conditions of the current choice have
    // to be filled in before it.
    session_.FillGaisanCond();
    mSubHanryoku::ShowGaisanSoukatsu();
}

void frmRes1::CmdPAGINO_Click()
{
    result::ExportPaginoAllowable(session_.calcKind());
}

} // namespace kovo
