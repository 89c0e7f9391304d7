/*
 * Shows a cost breakdown table on tabs and sends it to the clipboard, the printer, a preview or a
 * document. The constructor builds the controls with placeholder labels; Form_Load then fixes the
 * column layout and button states and makes the first fill. From then on each tab change refills
 * the one shared sheet and the labels above it. Copying works from that sheet and the selected
 * tab, while the output buttons pack the line position into a request and pass it to the run
 * functions. A busy flag shared with printing and document output holds the window open while it
 * is set.
 */
#include "cost/forms/frmutiwake.h"

#include "cost/forms/amountoutput.h"
#include "cost/output/utiwaketable.h"

#include "platform/grid/gridlimits.h"
#include "platform/msg/messagebox.h"

#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "ui/sheetview.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace qost {

namespace {

// Selects the branch in output(); a value other than Print or Preview is handled there as
// Document.
enum OutputKind { Print = 0, Preview = 1, Document = 2 };

} // namespace

frmUtiwake::frmUtiwake(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmUtiwake"));
    setWindowTitle(QStringLiteral("内訳表"));
    // setWindowFlags replaces the whole set of flags, so the title bar and the close button have
    // to be named here to remain.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    build();
}

// The breakdown table is the estimate's result, shown as text; what is typed
// over it stays on the screen and in the copied table only.
TV_GRID_LIMITS(utiwakeTable, "frmUtiwake", "sprUti1", {grid::ColumnLimit::text(1, 9)})

void frmUtiwake::build()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    FrameButton = new QFrame(this);
    FrameButton->setObjectName(QStringLiteral("FrameButton"));
    root->addWidget(FrameButton);
    auto* v = new QVBoxLayout(FrameButton);

    auto* top = new QHBoxLayout;
    lblHyoudai = new QLabel(QStringLiteral("アンカー工(VSL永久アンカー)"), FrameButton);
    lblHyoudai->setObjectName(QStringLiteral("lblHyoudai"));
    QFont bold = lblHyoudai->font();
    bold.setBold(true);
    lblHyoudai->setFont(bold);
    lblKingaku = new QLabel(QStringLiteral("############"), FrameButton);
    lblKingaku->setObjectName(QStringLiteral("lblKingaku"));
    lblKingaku->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    top->addWidget(lblHyoudai);
    top->addStretch();
    top->addWidget(lblKingaku);
    v->addLayout(top);
    lblAtari = new QLabel(QStringLiteral("(##############################当り)"), FrameButton);
    lblAtari->setObjectName(QStringLiteral("lblAtari"));
    lblAtari->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    v->addWidget(lblAtari);

    TabStrip1 = new QTabBar(FrameButton);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    // The tab index is what fillTab and onCopy pass on as the table to show or copy, so tabs must
    // be added in the order of TabCaption.
    for (int t = 0; t < utiwake::kTabs; ++t)
        TabStrip1->addTab(utiwake::TabCaption(t));
    TabStrip1->setExpanding(false);
    v->addWidget(TabStrip1);

    sprUti1 = new ui::SheetView(FrameButton);
    sprUti1->setObjectName(QStringLiteral("sprUti1"));
    utiwake::SetupSheet(sheet_);
    // The view is given the address of the member sheet, so what LayColumns and Fill later write
    // to sheet_ goes to the sheet on display.
    sprUti1->setSheet(&sheet_);
    ui::CommonControl::SetSpreadStyle(*sprUti1);
    sprUti1->setAutoClipboard(false);
    sprUti1->setMinimumSize(860, 420);
    v->addWidget(sprUti1, 1);

    auto* buttons = new QHBoxLayout;
    Command3 = outputTextButton(QStringLiteral("Command3"), QStringLiteral("コピー"), FrameButton);
    Command5 = outputIconButton(QStringLiteral("Command5"), QStringLiteral("document.svg"), QStringLiteral("工事費 文書出力"),
                          FrameButton);
    Command11 = outputIconButton(QStringLiteral("Command11"), QStringLiteral("preview.svg"),
                           QStringLiteral("工事費 印刷プレビュー"), FrameButton);
    Command1 = outputTextButton(QStringLiteral("Command1"), QStringLiteral("工事費 "), FrameButton);
    cmdConstructDay[0] = outputIconButton(QStringLiteral("cmdConstructDay_0"), QStringLiteral("document.svg"),
                                    QStringLiteral("施工日数 文書出力"), FrameButton);
    cmdConstructDay[1] = outputIconButton(QStringLiteral("cmdConstructDay_1"), QStringLiteral("preview.svg"),
                                    QStringLiteral("施工日数 印刷プレビュー"), FrameButton);
    cmdConstructDay[2] = outputTextButton(QStringLiteral("cmdConstructDay_2"), QStringLiteral("施工日数"), FrameButton);
    Command2 = outputTextButton(QStringLiteral("Command2"), QStringLiteral("閉じる"), FrameButton);
    buttons->addWidget(Command3);
    buttons->addSpacing(24);
    buttons->addWidget(Command5);
    buttons->addWidget(Command11);
    buttons->addWidget(Command1);
    buttons->addSpacing(12);
    for (QPushButton* b : cmdConstructDay)
        buttons->addWidget(b);
    buttons->addStretch();
    Command2->setMinimumWidth(100);
    buttons->addWidget(Command2);
    v->addLayout(buttons);

    // Connected after the tabs were added, because adding the first tab already emits
    // currentChanged. The loaded_ test also holds back tab changes made before Form_Load has laid
    // out the columns.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int) {
        ui::guard(this, [this] {
            if (loaded_)
                fillTab();
        });
    });
    connect(Command3, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onCopy(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { close(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { output(Print, 2); }); });
    connect(Command11, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { output(Preview, 2); }); });
    connect(Command5, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { output(Document, 2); }); });
    // Kinds in the order of the cmdConstructDay buttons: index 0 writes the document, 1 previews,
    // 2 prints. A click on button 0 thus ends in output(Document, 4), where the cost buttons pass
    // table type 2.
    const int kinds[3] = {Document, Preview, Print};
    for (int i = 0; i < 3; ++i) {
        // Copied to a local so that the lambda captures the value; the kinds array is gone once
        // build() returns.
        const int kind = kinds[i];
        connect(cmdConstructDay[size_t(i)], &QPushButton::clicked, this,
                [this, kind] { ui::guard(this, [this, kind] { output(kind, 4); }); });
    }
}

// DevoKind and IsDayConstruct must be set before this runs, since the layout decided here is kept
// in dayLayout_ and used again by onCopy.
void frmUtiwake::Form_Load()
{
    dayLayout_ = utiwake::DayLayout(DevoKind, IsDayConstruct);
    utiwake::LayColumns(sheet_, dayLayout_);
    for (QPushButton* b : cmdConstructDay)
        b->setVisible(dayLayout_);
    // An output that has not been supplied tests false and its buttons are greyed out: indicate
    // governs both printing and preview, document the two document buttons.
    const bool canPrint = bool(amountOutputs().indicate);
    const bool canWrite = bool(amountOutputs().document);
    for (QPushButton* b : {Command1, Command11, cmdConstructDay[1], cmdConstructDay[2]})
        b->setEnabled(canPrint);
    for (QPushButton* b : {Command5, cmdConstructDay[0]})
        b->setEnabled(canWrite);
    loaded_ = true;
    // A row past the line count of the current curDan_ is not filled: with a count of 3, row 4
    // leaves the placeholder labels standing.
    if (lines_ && curRow_ <= lines_->GeneCount(curDan_))
        fillTab();
    adjustSize();
    // The size is frozen last, because hidden day buttons take no room in the layout and the
    // filled labels can change the width it asks for.
    setFixedSize(sizeHint());
}

// Refills sheet and labels for the selected tab. When Fill returns false the labels keep their
// former text.
void frmUtiwake::fillTab()
{
    if (!lines_)
        return;
    utiwake::Labels labels;
    if (!utiwake::Fill(sheet_, *lines_, curDan_, curRow_, TabStrip1->currentIndex(), IsDayConstruct, labels))
        return;
    lblHyoudai->setText(labels.hyoudai);
    // An empty amount leaves the one already shown, so the label can carry over from the tab
    // filled before.
    if (!labels.kingaku.isEmpty())
        lblKingaku->setText(labels.kingaku);
    lblAtari->setText(labels.atari);
}

void frmUtiwake::onCopy()
{
    // Cleared before anything is checked, so with no lines or an empty text the clipboard ends up
    // empty and no message appears.
    QApplication::clipboard()->clear();
    if (!lines_)
        return;
    const QString text = utiwake::CopyText(sheet_, *lines_, lblHyoudai->text(), TabStrip1->currentIndex(),
                                           lblAtari->text(), dayLayout_);
    if (text.isEmpty())
        return;
    QApplication::clipboard()->setText(text);
    msg::MsgBox(QStringLiteral("クリップボードにコピーしました。"), msg::vbInformation);
}

AmountOutputRequest frmUtiwake::request(int16_t tableType) const
{
    // The selected tab is not handed over: every output is the breakdown of
    // the general line.
    AmountOutputRequest r;
    r.PrintAmountCol = lines_;
    r.CurRow = curRow_;
    r.DevoKind = DevoKind;
    r.DevoTableType = tableType;
    r.CurDan = curDan_;
    r.TotalDan = totalDan_;
    return r;
}

void frmUtiwake::output(int kind, int16_t tableType)
{
    const AmountOutputRequest r = request(tableType);
    if (kind == Print) {
        // The scope object lives to the end of this branch, so runPrint runs entirely within it.
        const OutputBusy scope(nullptr, busy_);
        runPrint(r, this);
    } else if (kind == Preview) {
        runPreview(r, this);
    } else {
        runDocument(r, this, FrameButton, busy_);
    }
}

// The close button on the form calls close(), which also arrives here, so it is refused like the
// title bar's while busy_ is set.
void frmUtiwake::closeEvent(QCloseEvent* event)
{
    if (busy_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace qost
