/*
 * Runs the limit-state result window: it builds the controls around the session's grid, shows the
 * session's values and passes clicks on to the session. The constructor builds the controls before
 * it opens the session, so that refresh() has labels and buttons to fill. A tick or a bar change
 * goes to the session first and then through refresh(), which copies the labels and enable states
 * back; the window keeps no results of its own. Report and list output share one ResultOutput,
 * whose busy state greys the result frame and keeps the window from closing.
 */
#include "reaction/forms/frmresseinou.h"

#include "reaction/forms/formregistry.h"
#include "reaction/forms/frmres1.h"
#include "reaction/forms/frmres7.h"
#include "reaction/forms/resultoutput.h"
#include "reaction/handover/hanresfile.h"
#include "reaction/result/paginoexport.h"
#include "reaction/state/modulestate.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "platform/grid/gridlimits.h"
#include "ui/sheetview.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace kovo {

namespace {

QLabel* label(const QString& text, QWidget* parent, const QString& name = QString())
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

QPushButton* button(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // QDialog makes its push buttons auto-default, so without this Enter could press one of them.
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmResSeinou::frmResSeinou(int16_t calcKind, QWidget* owner) : QDialog(owner), session_(calcKind)
{
    setObjectName(QStringLiteral("frmResSeinou"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
    // ResultOutput reports "busy" while SetWaitState() takes "done", hence the negation: busy =
    // true arrives as done = false and greys the frame.
    output_ = new ResultOutput(this, [this](bool busy) { SetWaitState(!busy); });
    setWindowTitle(QStringLiteral("反力体計算結果（限界状態設計法）- ") + mSubHanryoku::state().HanInf.Han_Title);
    const bool autoTicked = session_.Open();
    lblFromAutoCalc_->setVisible(autoTicked);
    refresh();
}

frmResSeinou::~frmResSeinou()
{
    // session_ is destroyed right after this body, but the child widgets go later, in the base
    // class destructor. Without the reset the view would still point at the grid of a session that
    // is gone.
    sprdRes_->setSheet(nullptr);
}

void frmResSeinou::ShowForm(int16_t calcKind, QWidget* owner)
{
    frmResSeinou dlg(calcKind, owner);
    ui::showModal(dlg, formRegistry());
}

bool frmResSeinou::isBusy() const
{
    return output_->busy();
}

// A bar size is chosen by the tick of its row (rows 1-12; row 13 holds the
// judgement conditions); every value is shown only.
TV_GRID_LIMITS(seinouResults, "frmResSeinou", "SprdRes", {grid::ColumnLimit::check(1, 1).rows(1, 12)})

void frmResSeinou::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* fra = new QGroupBox(QStringLiteral("計算結果"), this);
    fra->setObjectName(QStringLiteral("fraRes"));
    fraRes_ = fra;
    auto* fl = new QVBoxLayout(fra);

    // Two columns of values with their captions and units (always SI).
    auto* values = new QGridLayout;
    struct Row {
        const char* name;
        const char* caption;
        const char* unit;
    };
    // The order is that of values_ and of texts[] in refresh(): index i must be the same quantity
    // in all three. A row added or moved here needs the same change there, and the 8 in the loops
    // and the array size must follow.
    const Row rows[] = {{"LblTd", "設計アンカー力　　Td ＝", "(kN/本)"},
                        {"Lblb", "梁幅　　　　　　　b ＝", "(mm)"},
                        {"Lblh", "梁高　　　　　　　h ＝", "(mm)"},
                        {"Lbld", "有効高　　　　　　d ＝", "(mm)"},
                        {"LblSyukyokuMd", "(終局限界)　設計曲げモーメント　Md ＝", "(kN･m)"},
                        {"LblSyukyokuVd", "　　　　　　設計せん断力　　　Vd ＝", "(kN)"},
                        {"LblShiyouMd", "(使用限界)　設計曲げモーメント　Md ＝", "(kN･m)"},
                        {"LblShiyouVd", "　　　　　　設計せん断力　　　Vd ＝", "(kN)"}};
    // The first four rows fill grid columns 0-2 and the last four columns 4-6: i = 5 gives col 4
    // and r 1. Column 3 stays empty and takes the spare width.
    for (int i = 0; i < 8; ++i) {
        const int col = i < 4 ? 0 : 4;
        const int r = i % 4;
        values->addWidget(label(QString::fromUtf8(rows[i].caption), fra), r, col);
        auto* v = label(QString(), fra, QString::fromLatin1(rows[i].name));
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setMinimumWidth(70);
        values->addWidget(v, r, col + 1);
        values->addWidget(label(QString::fromUtf8(rows[i].unit), fra), r, col + 2);
        values_[size_t(i)] = v;
    }
    values->setColumnStretch(3, 1);
    fl->addLayout(values);

    sprdRes_ = new ui::SheetView(fra);
    sprdRes_->setObjectName(QStringLiteral("SprdRes"));
    // The view works on the session's own grid, so refresh() has to deal with labels and buttons
    // only.
    sprdRes_->setSheet(&session_.grid());
    ui::CommonControl::SetSpreadStyle(*sprdRes_);
    sprdRes_->setAutoClipboard(false);
    sprdRes_->setMinimumSize(820, 400);
    fl->addWidget(sprdRes_, 1);

    auto* barRow = new QHBoxLayout;
    cmdTekkinChange_ = button(QStringLiteral("CmdTekkinChange"), QStringLiteral("鉄筋の変更"), fra);
    barRow->addWidget(cmdTekkinChange_);
    auto* notes = new QVBoxLayout;
    notes->addWidget(label(QStringLiteral("※ 主鉄筋が最小かぶりを確保できない場合は、本数が0と表示されます。"), fra,
                           QStringLiteral("Label2_0")));
    notes->addWidget(label(QStringLiteral("※ スターラップが最小かぶりを確保できない場合は、「配置不可」と表示されます。"), fra,
                           QStringLiteral("Label2_1")));
    barRow->addLayout(notes, 1);
    fl->addLayout(barRow);
    lblFromAutoCalc_ = label(QStringLiteral("※ この画面からの報告書出力では、アンカープレートの検討は印刷されません。\n"
                                            "検討する際は、前画面の［反力体設定へ（詳細計算）］より行ってください。"),
                             fra, QStringLiteral("LblFromAutoCalc"));
    ui::setForeColor(*lblFromAutoCalc_, ui::rgb(192, 0, 0));
    fl->addWidget(lblFromAutoCalc_);

    auto* frameButton = new QWidget(fra);
    frameButton->setObjectName(QStringLiteral("FrameButton"));
    auto* buttons = new QHBoxLayout(frameButton);
    buttons->setContentsMargins(0, 0, 0, 0);
    cmdReportList_ = makeOutputButtons(QStringLiteral("cmdReportList"), QStringLiteral("一覧表出力"), frameButton);
    cmdReport_ = makeOutputButtons(QStringLiteral("cmdReport"), QStringLiteral("報告書出力"), frameButton);
    for (auto* row : {&cmdReportList_, &cmdReport_}) {
        // The buttons are added from index 2 down to 0, so index 2 stands first in the row. The
        // index that reaches the click handlers is not affected.
        for (int i = 2; i >= 0; --i)
            buttons->addWidget((*row)[size_t(i)]);
        buttons->addSpacing(12);
    }
    cmdGaisan_ = button(QStringLiteral("cmdGaisan"), QStringLiteral("概算工事費"), frameButton);
    cmdPagino_ = button(QStringLiteral("CmdPAGINO"), QStringLiteral("PAGINOで作図"), frameButton);
    buttons->addWidget(cmdGaisan_);
    buttons->addWidget(cmdPagino_);
    buttons->addStretch(1);
    fl->addWidget(frameButton);
    layout->addWidget(fra, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    // Its parent is the dialog and not fraRes_, so it can still be clicked while output runs and
    // the frame is grey; closeEvent() then turns the request down.
    closeButton_ = button(QStringLiteral("CloseButton"), QStringLiteral("閉じる"), this);
    bottom->addWidget(closeButton_);
    layout->addLayout(bottom);

    connect(sprdRes_, &ui::SheetView::buttonClicked, this,
            [this](int col, int row, int) { ui::guard(this, [&] { onTick(col, row); }); });
    connect(cmdTekkinChange_, &QPushButton::clicked, this,
            [this] { ui::guard(this, [this] { CmdTekkinChange_Click(); }); });
    for (int i = 0; i < 3; ++i) {
        connect(cmdReport_[size_t(i)], &QPushButton::clicked, this,
                [this, i] { ui::guard(this, [this, i] { cmdReport_Click(i); }); });
        connect(cmdReportList_[size_t(i)], &QPushButton::clicked, this,
                [this, i] { ui::guard(this, [this, i] { cmdReportList_Click(i); }); });
    }
    connect(cmdGaisan_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { cmdGaisan_Click(); }); });
    connect(cmdPagino_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdPAGINO_Click(); }); });
    connect(closeButton_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { close(); }); });
}

// Copies the session's labels and enable states into the controls; call it after anything that
// changes the session. The list needs only an available output, the single report needs
// buttonsEnabled() as well: with on = false and outputs = true the list buttons work while the
// report, bar change and drawing buttons are grey.
void frmResSeinou::refresh()
{
    const auto& l = session_.labels();
    const QString* texts[] = {&l.Td, &l.b, &l.h, &l.d, &l.SyukyokuMd, &l.SyukyokuVd, &l.ShiyouMd, &l.ShiyouVd};
    for (int i = 0; i < 8; ++i)
        values_[size_t(i)]->setText(*texts[i]);
    const bool on = session_.buttonsEnabled();
    const bool outputs = ResultOutput::available();
    cmdTekkinChange_->setEnabled(on);
    cmdPagino_->setEnabled(on);
    for (int i = 0; i < 3; ++i) {
        cmdReport_[size_t(i)]->setEnabled(on && outputs);
        cmdReportList_[size_t(i)]->setEnabled(outputs);
    }
}

void frmResSeinou::SetWaitState(bool done)
{
    // Disabling the frame disables its children without changing their own states, so a button
    // that refresh() turned off is still off when the frame comes back.
    fraRes_->setEnabled(done);
}

void frmResSeinou::closeEvent(QCloseEvent* event)
{
    // A running output calls back into this window and its session, so the window must stay until
    // the output has ended.
    if (isBusy()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frmResSeinou::reject()
{
    // Escape reaches reject() without a close event, so the busy check is needed here too.
    if (!isBusy())
        QDialog::reject();
}

void frmResSeinou::onTick(int col, int row)
{
    if (col != 1)
        return;
    // The new state is read from the cell, not from the click: the text "1" means ticked, and any
    // other text, an empty one included, counts as 0.
    const int state = session_.grid().text(1, row) == QLatin1String("1") ? 1 : 0;
    session_.SelectRow(col, row, state);
    refresh();
}

void frmResSeinou::CmdTekkinChange_Click()
{
    int16_t index = session_.selectedIndex();
    int32_t count = session_.selectedCount();
    int16_t cIndex = 0;
    int32_t cCount = 0;
    // The dialog starts from the session's present index and count. When it returns false nothing
    // has been applied and the labels stay as they are.
    if (!frmRes7::ShowForm(index, count, cIndex, cCount, this))
        return;
    session_.ApplyBarChange(index, int16_t(count));
    refresh();
}

void frmResSeinou::cmdReport_Click(int index)
{
    // The second argument tells the outputs apart: 1 for the report here, 2 for the list below.
    // The preparation is handed over as a function that captures this window.
    output_->run(index, 1, [this] { session_.PrepareReport(); });
}

void frmResSeinou::cmdReportList_Click(int index)
{
    output_->run(index, 2, [this] { session_.PrepareList(); });
}

void frmResSeinou::cmdGaisan_Click()
{
    // ShowGaisanSoukatsu() takes no arguments, so the session has to fill in the conditions before
    // the call.
    session_.FillGaisanCond();
    mSubHanryoku::ShowGaisanSoukatsu();
}

void frmResSeinou::CmdPAGINO_Click()
{
    result::ExportPaginoSeinou(session_.calcKind(), session_.selected());
}

} // namespace kovo
