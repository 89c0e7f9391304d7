#include "main/forms/frmkekka.h"
#include "main/forms/printcommands.h"

#include "main/autodesign/kekkacommands.h"
#include "main/forms/formregistry.h"
#include "main/project/projectdata.h"
#include "platform/grid/gridlimits.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/flatbutton.h"
#include "ui/guard.h"
#include "ui/sheetview.h"
#include "ui/twips.h"
#include "ui/waitcursor.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QStyle>

#include <cmath>

namespace tervan {

using namespace autodesign;

namespace {

// The design size of the window, twips.
constexpr int DesignWidthTwips = 15525;
constexpr int DesignHeightTwips = 8745;
// The heading rows have the same heights in the three grids, so their data
// rows stand side by side (points): the group captions one line, the item
// and unit rows two, as narrow columns wrap them.
constexpr std::array<double, 4> HeadingRowHeights{15, 15, 26, 26};

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// A picture button: the program's icon, the meaning as its tool tip.
QPushButton* pictureButton(const QString& name, const QString& icon, const QString& tip, QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setIcon(QIcon(QStringLiteral(":/images/") + icon));
    b->setIconSize(QSize(24, 24));
    b->setToolTip(tip);
    b->setFixedSize(34, 30);
    return b;
}

ui::FlatButton* flatButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new ui::FlatButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// Makes a grid as wide as its visible columns, with what the view keeps
// around its cells (frame, row header, a vertical scroll bar).
void fitWidth(ui::SheetView& view)
{
    const int around = view.width() - view.viewport()->width();
    view.setFixedWidth(around + view.horizontalHeader()->length());
}

// Widens a designation column of the base list to its longest text, so a
// tendon or structure name is read whole; a column whose texts fit keeps its
// design width. Widths are in characters of the grid font, as the sheet keeps
// them.
void widenToTexts(ui::SheetView& view, grid::SheetModel& sheet, int col)
{
    const QFontMetrics fm = view.fontMetrics();
    const int margin = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1) + 2;
    int needed = 0;
    for (int r = 1; r <= sheet.rowCount(); ++r)
        needed = std::max(needed, fm.horizontalAdvance(sheet.text(col, r)) + margin);
    if (needed <= view.widthToPixels(sheet.columnWidth(col)))
        return;
    const int zero = std::max(1, fm.horizontalAdvance(QLatin1Char('0')));
    sheet.setColumnWidth(col, std::ceil(double(needed - 4) / zero * 10) / 10);
}

} // namespace

frmKekka::frmKekka(prj::ProjectData& project, KekkaHost host, QWidget* owner)
    : QDialog(owner), p_(project), host_(std::move(host)), list_(std::make_unique<KekkaList>())
{
    setObjectName(QStringLiteral("frmKekka"));
    setWindowTitle(QStringLiteral("自動計算結果"));
    // No minimise button; the maximise button makes the window as tall as the
    // screen (the resize rule keeps its width).
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    designWidth_ = ui::twipsToPixels(DesignWidthTwips);
    designHeight_ = ui::twipsToPixels(DesignHeightTwips);
    build();
}

frmKekka::~frmKekka()
{
    // The views let go of the sheets before the list goes.
    for (ui::SheetView* view : {SpreadBaseList, SpreadKekka, SpreadTotal})
        view->setSheet(nullptr);
}

void frmKekka::ShowForm(prj::ProjectData& project, KekkaHost host, QWidget* owner)
{
    frmKekka dlg(project, std::move(host), owner);
    dlg.Form_Load();
    ui::showModal(dlg, formRegistry());
}

// --- the controls -----------------------------------------------------------

void frmKekka::build()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 6, 8, 6);
    root->setSpacing(4);
    root->addWidget(buildTopLine());

    Frame = new QFrame(this);
    Frame->setObjectName(QStringLiteral("Frame"));
    static_cast<QFrame*>(Frame)->setFrameShape(QFrame::StyledPanel);
    auto* frameBox = new QVBoxLayout(Frame);
    frameBox->setContentsMargins(6, 6, 6, 6);
    frameBox->addWidget(buildGrids(), 1);
    frameBox->addWidget(buildOutputButtons());
    root->addWidget(Frame, 1);

    // Below the frame: the ways on, the close button and the notes.
    auto* bottom = new QHBoxLayout;
    auto* notes = new QVBoxLayout;
    const QString bikou[] = {QStringLiteral("※ここでの金額は、概算数量と参考価格による概算工事費です。"),
                             QStringLiteral("必要な場合は、メーカー等に確認することをお勧めします。")};
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(bikou[i], this);
        l->setObjectName(QStringLiteral("LblBikou_%1").arg(i));
        ui::setForeColor(*l, ui::rgb(255, 0, 0));
        notes->addWidget(l);
    }
    bottom->addLayout(notes);
    bottom->addStretch();
    CmdSettingAnchor = button(QStringLiteral("CmdSettingAnchor"), QStringLiteral("アンカー設定へ（詳細計算）"), this);
    CmdAncSuuryouList = button(QStringLiteral("CmdAncSuuryouList"), QStringLiteral("数量計算（アンカー工）"), this);
    CmdClose = button(QStringLiteral("CmdClose"), QStringLiteral("閉じる"), this);
    for (QPushButton* b : {CmdSettingAnchor, CmdAncSuuryouList, CmdClose}) {
        b->setMinimumHeight(30);
        bottom->addWidget(b);
    }
    CmdClose->setMinimumWidth(100);
    CmdAncSuuryouList->setEnabled(bool(host_.AncSuuryouList));
    root->addLayout(bottom);

    auto slot = [this](QPushButton* b, void (frmKekka::*command)()) {
        connect(b, &QPushButton::clicked, this, [this, command] { ui::guard(this, [this, command] { (this->*command)(); }); });
    };
    slot(CmdSort, &frmKekka::CmdSort_Click);
    slot(CmdCopy, &frmKekka::CmdCopy_Click);
    slot(CmdClose, &frmKekka::CmdClose_Click);
    slot(CmdHanryokutai, &frmKekka::CmdHanryokutai_Click);
    for (int j = 0; j < 3; ++j)
        connect(CmdGaisan[size_t(j)], &QPushButton::clicked, this,
                [this, j] { ui::guard(this, [this, j] { CmdGaisan_Click(j); }); });
    slot(CmdSettingAnchor, &frmKekka::CmdSettingAnchor_Click);
    for (int j = 0; j < 3; ++j)
        connect(CmdAnchorReport[size_t(j)], &QPushButton::clicked, this,
                [this, j] { ui::guard(this, [this, j] { CmdAnchorReport_Click(j); }); });
    slot(CmdAncSuuryouList, &frmKekka::CmdAncSuuryouList_Click);
    slot(VmFlatBtn1, &frmKekka::VmFlatBtn1_Click);
    slot(VmFlatBtn2, &frmKekka::VmFlatBtn2_Click);
    slot(VmFlatBtnIjikanri, &frmKekka::VmFlatBtnIjikanri_Click);
    // The paper reports: the cost list (landscape) and the selection conditions.
    const auto paper = [this](QPushButton* b, std::function<void()> command) {
        connect(b, &QPushButton::clicked, this, [this, command] { ui::guard(this, command); });
    };
    paper(CmdIchiranPreview, [this] { PrintKekkaListPaper(this, *list_, true); });
    paper(CmdIchiranPrinter, [this] { PrintKekkaListPaper(this, *list_, false); });
    paper(CmdAncJyouken[1], [this] { PrintSenteiJyoukenPaper(this, true); });
    paper(CmdAncJyouken[2], [this] { PrintSenteiJyoukenPaper(this, false); });
    slot(CmdIchiranWord, &frmKekka::CmdIchiranWord_Click);
    slot(CmdAncJyouken[0], &frmKekka::CmdAncJyouken0_Click);
    connectGrids();
    // The explanation buttons follow their columns when a column is resized.
    connect(SpreadBaseList->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { placeExplanationButtons(); });

    setFixedWidth(designWidth_);
    setMinimumHeight(designHeight_);
    resize(designWidth_, designHeight_);
}

QWidget* frmKekka::buildTopLine()
{
    auto* top = new QWidget(this);
    auto* line = new QHBoxLayout(top);
    line->setContentsMargins(0, 0, 0, 0);
    LblPr = new QLabel(top);
    LblPr->setObjectName(QStringLiteral("LblPr"));
    LblPr->setMinimumWidth(200);
    line->addWidget(LblPr);

    FrameTdLimit = new QWidget(top);
    FrameTdLimit->setObjectName(QStringLiteral("FrameTdLimit"));
    auto* tdBox = new QHBoxLayout(FrameTdLimit);
    tdBox->setContentsMargins(0, 0, 0, 0);
    LblTdLimit = new QLabel(FrameTdLimit);
    LblTdLimit->setObjectName(QStringLiteral("LblTdLimit"));
    LblTdLimit->setAlignment(Qt::AlignCenter);
    LblTdLimit->setAutoFillBackground(true);
    LblTdLimit->setMinimumWidth(170);
    LblTdLimit->setFrameShape(QFrame::Box);
    ui::setBackColor(*LblTdLimit, ui::rgb(204, 236, 255));
    ui::setForeColor(*LblTdLimit, ui::rgb(0, 0, 255));
    tdBox->addWidget(LblTdLimit);
    line->addWidget(FrameTdLimit);
    line->addStretch();

    // The two "解説" buttons stand above the columns whose error texts they
    // explain, out of the line's layout (placeExplanationButtons).
    VmFlatBtn1 = ui::explanationButton(top, QStringLiteral("VmFlatBtn1"));
    VmFlatBtn1->setToolTip(QStringLiteral("アンカーのエラーメッセージについて"));
    VmFlatBtn2 = ui::explanationButton(top, QStringLiteral("VmFlatBtn2"));
    VmFlatBtn2->setToolTip(QStringLiteral("反力体のエラーメッセージについて"));
    top->setMinimumHeight(VmFlatBtn1->sizeHint().height());

    LblFrameName = new QLineEdit(top);
    LblFrameName->setObjectName(QStringLiteral("LblFrameName"));
    LblFrameName->setReadOnly(true);
    LblFrameName->setMinimumWidth(260);
    line->addWidget(LblFrameName);
    CmdSort = button(QStringLiteral("CmdSort"), QStringLiteral("並べ替え"), top);
    line->addWidget(CmdSort);
    return top;
}

// The result list is the program's own; the user only ticks the chosen row
// in the check column of the base list.
TV_GRID_LIMITS(kekkaBaseList, "frmKekka", "SpreadBaseList", {grid::ColumnLimit::check(1, 1)})

QWidget* frmKekka::buildGrids()
{
    auto* area = new QWidget(this);
    auto* grids = new QHBoxLayout(area);
    grids->setContentsMargins(0, 0, 0, 0);
    grids->setSpacing(2);
    auto make = [area](const char* name, grid::SheetModel& sheet) {
        auto* v = new ui::SheetView(area);
        v->setObjectName(QLatin1String(name));
        ui::CommonControl::SetSpreadStyle(*v);
        ui::CommonControl::DisableSpreadBlockSelect(*v);
        v->setAutoClipboard(false);
        // The active cell stands in the chosen row: drawn as the row is.
        v->setSelectionColors(kKekkaHighlight, kKekkaBlack);
        v->setSheet(&sheet);
        return v;
    };
    SpreadBaseList = make("SpreadBaseList", list_->SpreadBaseList);
    SpreadKekka = make("SpreadKekka", list_->SpreadKekka);
    SpreadTotal = make("SpreadTotal", list_->SpreadTotal);
    // One vertical scroll bar, at the right of the totals; the middle grid
    // scrolls sideways under its own bar, which is why it is that much taller.
    SpreadBaseList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SpreadKekka->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SpreadBaseList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SpreadTotal->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SpreadKekka->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SpreadTotal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* left = new QVBoxLayout;
    left->addWidget(SpreadBaseList, 1);
    left->addSpacing(SpreadKekka->horizontalScrollBar()->sizeHint().height());
    grids->addLayout(left);
    grids->addWidget(SpreadKekka, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(SpreadTotal, 1);
    CmdCopy = button(QStringLiteral("CmdCopy"), QStringLiteral("コピー"), area);
    CmdCopy->setFixedHeight(SpreadKekka->horizontalScrollBar()->sizeHint().height() + 4);
    right->addWidget(CmdCopy);
    grids->addLayout(right);
    return area;
}

QWidget* frmKekka::buildOutputButtons()
{
    auto* area = new QWidget(Frame);
    auto* rows = new QHBoxLayout(area);
    rows->setContentsMargins(0, 4, 0, 0);

    auto* left = new QGridLayout;
    left->setHorizontalSpacing(4);
    // The selection-condition sheets: document, preview, printer.
    CmdAncJyouken[0] = pictureButton(QStringLiteral("CmdAncJyouken_0"), QStringLiteral("icon_document.svg"),
                                     QStringLiteral("アンカー選定条件（文書）"), area);
    CmdAncJyouken[1] = pictureButton(QStringLiteral("CmdAncJyouken_1"), QStringLiteral("icon_preview.svg"),
                                     QStringLiteral("アンカー選定条件（プレビュー）"), area);
    CmdAncJyouken[2] = button(QStringLiteral("CmdAncJyouken_2"), QStringLiteral("アンカー選定条件"), area);
    CmdIchiranWord = pictureButton(QStringLiteral("CmdIchiranWord"), QStringLiteral("icon_document.svg"),
                                   QStringLiteral("工事費一覧表（文書）"), area);
    CmdIchiranPreview = pictureButton(QStringLiteral("CmdIchiranPreview"), QStringLiteral("icon_preview.svg"),
                                      QStringLiteral("工事費一覧表（プレビュー）"), area);
    CmdIchiranPrinter = button(QStringLiteral("CmdIchiranPrinter"), QStringLiteral("工事費一覧表"), area);
    auto* upper = new QHBoxLayout;
    for (QPushButton* b : {CmdAncJyouken[0], CmdAncJyouken[1], CmdAncJyouken[2]})
        upper->addWidget(b);
    upper->addSpacing(16);
    for (QPushButton* b : {CmdIchiranWord, CmdIchiranPreview, CmdIchiranPrinter})
        upper->addWidget(b);
    upper->addStretch();
    left->addLayout(upper, 0, 0);
    // The anchor report of the chosen row: printer, preview, document.
    CmdHanryokutai = button(QStringLiteral("CmdHanryokutai"), QStringLiteral("反力体範囲別計算"), area);
    CmdAnchorReport[0] = button(QStringLiteral("CmdAnchorReport_0"), QStringLiteral("アンカー報告書"), area);
    CmdAnchorReport[1] = pictureButton(QStringLiteral("CmdAnchorReport_1"), QStringLiteral("icon_preview.svg"),
                                       QStringLiteral("アンカー報告書（プレビュー）"), area);
    CmdAnchorReport[2] = pictureButton(QStringLiteral("CmdAnchorReport_2"), QStringLiteral("icon_document.svg"),
                                       QStringLiteral("アンカー報告書（文書）"), area);
    auto* lower = new QHBoxLayout;
    lower->addWidget(CmdHanryokutai);
    lower->addSpacing(16);
    for (QPushButton* b : CmdAnchorReport)
        lower->addWidget(b);
    lower->addStretch();
    left->addLayout(lower, 1, 0);
    rows->addLayout(left, 1);

    FrameDevo = new QFrame(area);
    FrameDevo->setObjectName(QStringLiteral("FrameDevo"));
    static_cast<QFrame*>(FrameDevo)->setFrameShape(QFrame::StyledPanel);
    auto* devo = new QVBoxLayout(FrameDevo);
    devo->setContentsMargins(6, 2, 6, 4);
    auto* label5 = new QLabel(QStringLiteral("　概算工事費（延長１０．０m当り） 総括表"), FrameDevo);
    label5->setObjectName(QStringLiteral("Label5"));
    devo->addWidget(label5);
    auto* devoButtons = new QHBoxLayout;
    const QString gaisan[] = {QStringLiteral("アンカー工"), QStringLiteral("反力体工"), QStringLiteral("維持管理工")};
    for (int j = 0; j < 3; ++j) {
        CmdGaisan[size_t(j)] = button(QStringLiteral("CmdGaisan_%1").arg(j), gaisan[j], FrameDevo);
        devoButtons->addWidget(CmdGaisan[size_t(j)]);
    }
    VmFlatBtnIjikanri = flatButton(QStringLiteral("VmFlatBtnIjikanri"), QStringLiteral("維持管理について"), FrameDevo);
    devoButtons->addWidget(VmFlatBtnIjikanri);
    devo->addLayout(devoButtons);
    rows->addWidget(FrameDevo);

    // The anchor report prints, previews and writes its document where the
    // program gives the way.
    CmdAnchorReport[0]->setEnabled(bool(host_.AnchorReport));
    CmdAnchorReport[1]->setEnabled(bool(host_.AnchorReport));
    CmdAnchorReport[2]->setEnabled(bool(host_.AnchorReport));
    // The documents go where the program gives their inputs.
    for (QPushButton* b : {CmdIchiranWord, CmdAncJyouken[0]})
        b->setEnabled(bool(host_.DocumentInputs));
    return area;
}

void frmKekka::connectGrids()
{
    // A tick in column 1 of the base list chooses the row: the check-box
    // event first, then the click, as the rules expect them.
    // A newly chosen row is shown on the section at once, with the run's cost
    // list left as it is.
    connect(SpreadBaseList, &ui::SheetView::buttonClicked, this, [this](int col, int row, int down) {
        ui::guard(this, [&] {
            const int before = list_->SelectedRow;
            list_->CheckChanged(col, row, down != 0);
            list_->CellClicked(col, row);
            if (list_->SelectedRow != before && list_->SelectedRow > 0) {
                list_->SelectListRow(list_->SelectedRow);
                const SkipDorEredScope skip(p_.AutoResults);
                showOnSection(list_->ResultIndexOf(list_->SelectedRow));
            }
        });
    });
    // The three grids keep the same top row.
    const std::array<ui::SheetView*, 3> views{SpreadBaseList, SpreadKekka, SpreadTotal};
    for (ui::SheetView* from : views) {
        connect(from->verticalScrollBar(), &QScrollBar::valueChanged, this, [views](int top) {
            for (ui::SheetView* to : views) {
                if (to->verticalScrollBar()->value() != top)
                    to->verticalScrollBar()->setValue(top);
            }
        });
    }
}

// --- loading ----------------------------------------------------------------

void frmKekka::Form_Load()
{
    // The remembered height; a smaller one is raised to the design height.
    const int32_t remembered = host_.KekkaFormHeight ? *host_.KekkaFormHeight : 0;
    resize(designWidth_, std::max(designHeight_, ui::twipsToPixels(remembered)));
    {
        const ui::WaitCursor wait;
        showTopLine();
    }
    const ui::WaitCursor wait;
    LoadKekkaList(*list_, p_, [this](int k) { showOnSection(k); });
    {
        // The grids take the heading heights and hidden columns together, laid
        // out once rather than once per change (each is a grid of every row).
        const autodesign::RedrawOff off(*list_);
        for (grid::SheetModel* s : {&list_->SpreadBaseList, &list_->SpreadKekka, &list_->SpreadTotal}) {
            for (int h = 0; h < kekkacol::HeadingRows; ++h)
                s->setRowHeight(grid::SheetModel::HeadingRow + h, HeadingRowHeights[size_t(h)]);
        }
        // One row number column, at the left of the base list.
        list_->SpreadKekka.setColumnHidden(0, true);
        list_->SpreadTotal.setColumnHidden(0, true);
    }
    for (int col : {kekkacol::Tendon, kekkacol::HanKikaku})
        widenToTexts(*SpreadBaseList, list_->SpreadBaseList, col);
    fitGrids();
    if (list_->SelectedRow > 0) {
        // Scrolls to the row only: the grids keep their sideways position,
        // so the middle grid opens with its first column (and its joined
        // headings) whole at the left edge.
        for (ui::SheetView* v : {SpreadBaseList, SpreadKekka, SpreadTotal}) {
            const int across = v->horizontalScrollBar()->value();
            v->scrollTo(v->model()->index(list_->SelectedRow - 1, 0), QAbstractItemView::PositionAtTop);
            v->horizontalScrollBar()->setValue(across);
        }
    }
    showWholeHeadingAtLeft(*SpreadKekka);
}

void frmKekka::showWholeHeadingAtLeft(ui::SheetView& view)
{
    // The grid scrolled to its active cell may show the first joined heading
    // in part: it scrolls back until that heading's first column stands at
    // the left edge.
    const grid::SheetModel* sheet = view.sheet();
    QHeaderView* head = view.horizontalHeader();
    QScrollBar* bar = view.horizontalScrollBar();
    const int first = head->logicalIndexAt(0);
    if (!sheet || first < 0)
        return;
    const int start = sheet->joinedBlock(first + 1, grid::SheetModel::HeadingRow).normalized().col1 - 1;
    while (bar->value() > bar->minimum() && head->sectionViewportPosition(start) < 0)
        bar->setValue(bar->value() - 1);
}

void frmKekka::fitGrids()
{
    // The base list and the totals are as wide as their columns; the middle
    // grid takes the rest and scrolls sideways.
    fitWidth(*SpreadBaseList);
    fitWidth(*SpreadTotal);
}

void frmKekka::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fitGrids();
    placeExplanationButtons();
    // Once the grids have their final width and have scrolled to their
    // active cells.
    QTimer::singleShot(0, this, [this] { showWholeHeadingAtLeft(*SpreadKekka); });
}

void frmKekka::placeExplanationButtons()
{
    // VmFlatBtn1 over the tendon column (the anchor errors are shown there),
    // VmFlatBtn2 over the reaction-structure designation column, in the line
    // above the grids. The two columns stand side by side (the columns
    // between them are hidden): the first button keeps to the right end of
    // its column, the second to the left end of its own, so that they never
    // cover each other.
    const std::pair<QPushButton*, int> buttons[] = {{VmFlatBtn1, kekkacol::Tendon}, {VmFlatBtn2, kekkacol::HanKikaku}};
    constexpr int Gap = 2;
    for (const auto& [b, col] : buttons) {
        const QRect cell = SpreadBaseList->headingRect(col, 0);
        QWidget* line = b->parentWidget();
        b->setVisible(!cell.isEmpty());
        if (cell.isEmpty())
            continue;
        const QPoint at = SpreadBaseList->horizontalHeader()->viewport()->mapTo(this, cell.topLeft());
        const int left = line->mapFrom(this, at).x();
        const int x = b == VmFlatBtn1 ? left + cell.width() - b->width() - Gap : left + Gap;
        b->move(std::max(0, x), std::max(0, (line->height() - b->height()) / 2));
        b->raise();
    }
}

void frmKekka::showTopLine()
{
    const KekkaTopLine t = KekkaTopLine::of(p_);
    LblPr->setText(t.LblPr);
    LblFrameName->setText(t.LblFrameName);
    FrameTdLimit->setVisible(t.FrameTdLimitVisible);
    LblTdLimit->setText(t.LblTdLimit);
    for (QPushButton* b : CmdAncJyouken)
        b->setVisible(t.AncJyoukenVisible);
    CmdGaisan[2]->setEnabled(t.GaisanIjiEnabled);
}

void frmKekka::showOnSection(int k)
{
    if (host_.IndexSet)
        host_.IndexSet(k);
}

// --- size and closing -------------------------------------------------------

void frmKekka::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !(windowState() & Qt::WindowMaximized))
        return;
    // Maximised: as tall as the screen allows, at its top, in the normal
    // state and with the design width.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect avail = s ? s->availableGeometry() : QRect(0, 0, designWidth_, designHeight_);
    setWindowState(windowState() & ~Qt::WindowMaximized);
    const int frame = frameGeometry().height() - geometry().height();
    resize(designWidth_, std::max(designHeight_, avail.height() - frame));
    move(x(), avail.top());
}

void frmKekka::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (width() != designWidth_ || height() < designHeight_)
        resize(designWidth_, std::max(height(), designHeight_));
    placeExplanationButtons();
}

void frmKekka::rememberHeight()
{
    if (host_.KekkaFormHeight)
        *host_.KekkaFormHeight = int32_t(std::lround(ui::pixelsToTwips(height())));
}

void frmKekka::closeEvent(QCloseEvent* event)
{
    rememberHeight();
    if (list_->IsBusy) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frmKekka::reject()
{
    // Escape and the close box go through the same guard.
    rememberHeight();
    if (list_->IsBusy)
        return;
    QDialog::reject();
}

} // namespace tervan
