/*
 * Runs the section window: section lines are entered on the left and drawn on the right, and the
 * patterns found by the automatic calculation are browsed in the same place. Edits go straight
 * into the project record, and ALL_Redraw brings the drawing up to date with them. SetDrawRange
 * has to fill the transform first, because mouse picks, marks and strata recognition convert
 * through it. Calculation, saving and the report data come from host callbacks, which may be
 * unset. The busy flag makes the window refuse to close during a run or a direct print.
 */
#include "common/vb/vbnum.h"
#include "platform/draw/painterreplay.h"
#include "main/forms/frmpreview.h"
#include "main/report/kanipicture.h"
#include "main/report/printstate.h"
#include "main/forms/coordinate_input.h"
#include "main/autodesign/autocalccheck.h"

#include "main/forms/dlgxml.h"
#include "main/exchange/commonxml.h"
#include "main/forms/doshitu_set.h"
#include "main/forms/frmtanenko.h"
#include "main/forms/landform_m.h"
#include "main/forms/norimenselect.h"
#include "main/forms/sectionresultpanel.h"
#include "main/forms/sectioninputtabs.h"
#include "main/section/sectionedit.h"
#include "main/section/sectionmeasure.h"
#include "main/section/slideshape.h"
#include "main/section/stblimport.h"
#include "main/section/sloperanges.h"
#include "main/section/tanenko.h"

#include "platform/msg/messagebox.h"
#include "platform/paths/programfolder.h"
#include "reaction/tables/tableschema.h"
#include "ui/drawingoutput.h"
#include "ui/drawingview.h"
#include "ui/flatbutton.h"
#include "ui/guard.h"
#include "ui/twips.h"
#include "ui/waitcursor.h"
#include "ui/documentsfolder.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QPainter>
#include <QProgressBar>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tervan {

using namespace section;
using namespace section::basDrawAshiba;

namespace {

const QString AppTitle = QStringLiteral("TERVAN");

// Where the exchange dialog opens, right of and below the window's corner.
constexpr int ExchangeOffsetX = 2800; // twips
constexpr int ExchangeOffsetY = 1600;

// CAD files: only DXF is written (the other formats of the exchange are not
// offered).
const QString CadFilter = QStringLiteral("DXF ﾌｧｲﾙ (*.DXF)|*.DXF|");
// Caption and pattern are separated by bars here, which is not Qt's own filter syntax, so the text
// goes through chooseFile and not straight to a QFileDialog.
const QString XmlFilter = QStringLiteral("ヴェルモ共通地形データ(XML形式) (*.xml)|*.xml|");

const QString NoPatternMessage = QStringLiteral("表示するデータがありません。自動計算を行って下さい。");
const QString ReportNotAvailable = QStringLiteral("地形の報告書の出力は、まだ使用できません。");
const QString StblNotAvailable =
    QStringLiteral("安定計算データ（Stabilo形式）のファイル形式に対応していないため、読み込みできません。");

// The object name is more than a label: coordinate_INPUT_EnabledCtrl and EnableDrawArea look their
// buttons up by it with findChild, and so does CmdTanenko_Click. A button renamed here must be
// renamed there as well.
QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// The generated line of a slip surface or an anchorage ground, as the
// drawing takes it.
SlideDrawLine generateForDrawing(const std::vector<typZAHYOU>& points, const std::vector<int16_t>& codes)
{
    // The section stores the shape codes as 16-bit values, while GenerateSlideShape is called with
    // 32-bit ones, so each code is widened into a new vector first.
    const std::vector<int32_t> wide(codes.begin(), codes.end());
    SlideDrawLine line;
    for (const SlidePoint& p : GenerateSlideShape(points, wide)) {
        SlideDrawPoint d;
        d.X = p.X;
        d.Y = p.Y;
        d.IsArc = p.IsArc != 0;
        // The generator returns the arc as a bare array; its order is centre X, centre Y, radius,
        // start angle, end angle. This is the place where the positions get names, so a change of
        // that order has to be followed here.
        d.CenterX = p.Arc[0];
        d.CenterY = p.Arc[1];
        d.Radius = p.Arc[2];
        d.StartAngle = p.Arc[3];
        d.EndAngle = p.Arc[4];
        line.push_back(d);
    }
    return line;
}

// The scaffolding check box's two pictures: a scaffold standing against the
// slope when its outlines are drawn (1), the same crossed out when not (2).
QIcon scaffoldPicture(bool drawn)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(drawn ? QColor(0, 0, 160) : QColor(150, 150, 150), 2));
    for (int x : {5, 12, 19})
        painter.drawLine(x, 3, x, 21);
    for (int y : {7, 14, 21})
        painter.drawLine(3, y, 21, y);
    painter.drawLine(5, 7, 12, 14);
    if (!drawn) {
        painter.setPen(QPen(QColor(200, 0, 0), 2));
        painter.drawLine(3, 3, 21, 21);
    }
    return QIcon(pixmap);
}

} // namespace

// Qt::Window makes this a top-level window although it has an owner, and the owner still deletes
// it as its QObject parent. Only the widgets are made here; the project's data are brought in by
// Form_Load, which Open calls.
coordinate_INPUT::coordinate_INPUT(prj::ProjectData& project, std::array<int32_t, 11>& colors, SectionWindowHost host,
                                   QWidget* owner)
    : QWidget(owner, Qt::Window), p_(project), colors_(colors), host_(std::move(host))
{
    setObjectName(QStringLiteral("coordinate_INPUT"));
    build();
}

// Defaulted here, where SectionDrawing is a complete type, because destroying drawing_ needs its
// full definition.
coordinate_INPUT::~coordinate_INPUT() = default;

// Builds both panes once. The order follows what each part needs: the tabs and the result panel
// exist before the connections that use them, and the DrawingView before the SectionDrawing that
// paints on its surface. Widgets get a parent as they are made, so Qt deletes them with the
// window.
void coordinate_INPUT::build()
{
    auto* root = new QHBoxLayout(this);

    // Left pane: the flow chart, then the input or the result side.
    auto* left = new QVBoxLayout;
    auto* flow = new QGroupBox(QStringLiteral("フローチャート"), this);
    auto* flowBox = new QVBoxLayout(flow);
    const QString steps[] = {QStringLiteral("座標入力"), QStringLiteral("のり面指定"), QStringLiteral("自動計算 (配置条件)"),
                             QStringLiteral("概算工事費結果一覧")};
    // The index serves twice: in the object name, VmFBFlow_0 to VmFBFlow_3, and as the argument of
    // VmFBFlow_Click. The captions must therefore stay in the order of the cases in its switch.
    for (int i = 0; i < 4; ++i) {
        auto* b = new ui::FlatButton(steps[i], flow);
        b->setObjectName(QStringLiteral("VmFBFlow_%1").arg(i));
        auto* row = new QHBoxLayout;
        row->addWidget(b);
        if (i == 2)
            row->addWidget(new QLabel(QStringLiteral("<<自動計算開始>>"), flow));
        flowBox->addLayout(row);
        connect(b, &QPushButton::clicked, this, [this, i] { ui::guard(this, [this, i] { VmFBFlow_Click(i); }); });
    }
    auto* tools = new QHBoxLayout;
    auto* save = button(QStringLiteral("CmdDataSave"), QStringLiteral("保存"), flow);
    save->setToolTip(QStringLiteral("データの保存"));
    tools->addWidget(save);
    const std::pair<const char*, const char*> returns[] = {{"Command23", "アンカー設定に戻ります"},
                                                           {"Command24", "反力体設定に戻ります"},
                                                           {"Command25", "概算工事費設定に戻ります"}};
    const QString returnCaptions[] = {QStringLiteral("アンカー"), QStringLiteral("反力体"), QStringLiteral("工事費")};
    for (int i = 0; i < 3; ++i) {
        auto* b = button(QLatin1String(returns[i].first), returnCaptions[i], flow);
        b->setToolTip(QString::fromUtf8(returns[i].second));
        tools->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] {
            ui::guard(this, [this, i] {
                // Gives 1 for Command23, 2 for Command24 and 3 for Command25, while 0 stands for
                // an ordinary close. It has to be set before CloseAutoForm, which reads it, clears
                // it and passes it to host_.Closed.
                returnTo_ = i + 1;
                CloseAutoForm();
            });
        });
    }
    flowBox->addLayout(tools);
    auto* velmo = new ui::FlatButton(QStringLiteral("データ互換"), flow);
    velmo->setObjectName(QStringLiteral("VmFBVelmoFile"));
    auto* tisou = new ui::FlatButton(QStringLiteral("地層認識"), flow);
    tisou->setObjectName(QStringLiteral("VmFBTisouNinshiki"));
    auto* more = new QHBoxLayout;
    more->addWidget(velmo);
    more->addWidget(tisou);
    flowBox->addLayout(more);
    left->addWidget(flow);
    connect(save, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdDataSave_Click(); }); });
    connect(tisou, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { Tisou_Ninshiki(); }); });
    connect(velmo, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { VmFBVelmoFile_Click(); }); });

    sides_ = new QStackedWidget(this);
    auto* input = new QWidget(sides_);
    input->setObjectName(QStringLiteral("Frame9"));
    auto* inputBox = new QVBoxLayout(input);
    inputBox->setContentsMargins(0, 0, 0, 0);
    // The tabs receive this window to call back into while build is still running. Their
    // constructor must not ask for a redraw or a mark, because vsDraw1_ and drawing_ are made
    // further down.
    tabs_ = new SectionInputTabs(p_.Section, p_.RangesWk.NoriIdxWk, colors_, *this, input);
    inputBox->addWidget(tabs_);
    auto* frame99 = new QWidget(input);
    frame99->setObjectName(QStringLiteral("Frame99"));
    auto* f99 = new QHBoxLayout(frame99);
    auto* toResult = button(QStringLiteral("CmdReplace_0"), QStringLiteral("結果表示"), frame99);
    Check2_ = new QCheckBox(QStringLiteral("マウス入力"), frame99);
    Check2_->setObjectName(QStringLiteral("Check2"));
    auto* allDelete = button(QStringLiteral("CmdAllDelete"), QStringLiteral("全削除"), frame99);
    f99->addWidget(toResult);
    f99->addWidget(Check2_);
    f99->addStretch();
    f99->addWidget(allDelete);
    inputBox->addWidget(frame99);
    // Added first, the input side becomes page 0 and the result panel page 1. IsInputSide and
    // ShowInputSide count on these numbers.
    sides_->addWidget(input);

    panel_ = new SectionResultPanel(sides_);
    sides_->addWidget(panel_);
    left->addWidget(sides_, 1);
    root->addLayout(left);

    connect(toResult, &QPushButton::clicked, this, [this] { ShowInputSide(false); });
    connect(panel_, &SectionResultPanel::toInputSide, this, [this] { ShowInputSide(true); });
    connect(panel_, &SectionResultPanel::browse, this, [this](int b) { ui::guard(this, [this, b] { Command20_Click(b); }); });
    connect(panel_, &SectionResultPanel::redraw, this, [this] { ui::guard(this, [this] { RedrawPattern(); }); });
    connect(panel_, &SectionResultPanel::explain, this, [this] {
        ui::guard(this, [this] {
            if (host_.ShowErrorCodes)
                host_.ShowErrorCodes();
        });
    });
    connect(panel_, &SectionResultPanel::print, this, [this](int i) { ui::guard(this, [this, i] { CmdPrint_Click(i); }); });
    connect(panel_, &SectionResultPanel::printWord, this, [this] { ui::guard(this, [this] { CmdPrintWord_Click(); }); });
    connect(allDelete, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { tabs_->CmdAllDelete_Click(); }); });
    // Unlike clicked, toggled is also sent when the box is set in code, so setMouseInput and the
    // setChecked(false) calls in this class keep the hint in step too. Nothing is sent when the
    // state does not change.
    connect(Check2_, &QCheckBox::toggled, this, [this](bool on) {
        ShowMouseHint();
        if (on)
            tabs_->GotoNextRow();
    });

    // Right pane: the drawing and its bottom bar.
    auto* right = new QVBoxLayout;
    // The hint of mouse input, in its frame at the top of the drawing.
    mouseHint_ = new QFrame(this);
    mouseHint_->setObjectName(QStringLiteral("FrameMouseHint"));
    mouseHint_->setFrameShape(QFrame::Box);
    auto* hintBox = new QHBoxLayout(mouseHint_);
    hintBox->setContentsMargins(6, 2, 6, 2);
    auto* hint = new QLabel(QStringLiteral("Shiftキーを押しながらクリックすると一番近い点を取得します"), mouseHint_);
    hint->setObjectName(QStringLiteral("LblMouseHint"));
    hintBox->addWidget(hint);
    mouseHint_->hide();
    right->addWidget(mouseHint_);
    vsDraw1_ = new ui::DrawingView(this);
    vsDraw1_->setObjectName(QStringLiteral("vsDraw1"));
    vsDraw1_->setMinimumSize(480, 480);
    right->addWidget(vsDraw1_, 1);
    buildBottomBar(right);
    root->addLayout(right, 1);

    connect(vsDraw1_, &ui::DrawingView::mouseDown, this, &coordinate_INPUT::onMouseDown);
    connect(vsDraw1_, &ui::DrawingView::mouseMove, this, &coordinate_INPUT::onMouseMove);
    connect(vsDraw1_, &ui::DrawingView::mouseUp, this, &coordinate_INPUT::onMouseUp);

    ViewPopup_ = new QMenu(this);
    ViewPopup_->setObjectName(QStringLiteral("ViewPopup"));
    const std::pair<const char*, const char*> popup[] = {
        {"PictureCopy", "地形図コピー"}, {"PictureWfmFile", "地形図ファイル出力"}, {"PicturePrint", "画面印刷"}};
    for (const auto& [name, caption] : popup) {
        QAction* action = ViewPopup_->addAction(QString::fromUtf8(caption));
        action->setObjectName(QLatin1String(name));
    }
    // QWidget::actions returns the entries in the order they were added, so 0, 1 and 2 are the
    // rows of the table above. A new entry put between them shifts the connections below.
    const QList<QAction*> actions = ViewPopup_->actions();
    connect(actions[0], &QAction::triggered, this, [this] { ui::guard(this, [this] { CmdTikeiCopy_Click(); }); });
    connect(actions[1], &QAction::triggered, this, [this] { ui::guard(this, [this] { PictureWfmFile_Click(); }); });
    connect(actions[2], &QAction::triggered, this, [this] { ui::guard(this, [this] { PicturePrint_Click(); }); });

    // Comes last because it needs the view's surface. The transform t_ handed over here gets its
    // range from SetDrawRange in Form_Load, before the ALL_Redraw there. The slip and anchorage
    // lines are generated through the callback set next.
    drawing_ = std::make_unique<SectionDrawing>(vsDraw1_->surface(), t_, p_.Section.DrawRange, p_.Section.Lines,
                                                p_.RangesWk);
    drawing_->setSlideGenerator(generateForDrawing);
    // Without tracking, Qt sends move events only while a button is held, and mouseMoveEvent could
    // not clear the position label when the pointer passes from the drawing onto the bare window.
    setMouseTracking(true);
    resize(ui::twipsToPixels(MinWindowWidth), ui::twipsToPixels(MinWindowHeight));
}

void coordinate_INPUT::buildBottomBar(QLayout* right)
{
    auto* bar = new QHBoxLayout;
    QuitCalcButton_ = button(QStringLiteral("QuitCalcButton"), QStringLiteral("中断"), this);
    ProgressBar1_ = new QProgressBar(this);
    ProgressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    QuitCalcButton_->hide();
    ProgressBar1_->hide();
    bar->addWidget(QuitCalcButton_);
    bar->addWidget(ProgressBar1_, 1);
    cursorLabel_ = new QLabel(this);
    cursorLabel_->setObjectName(QStringLiteral("Label_ShowXY"));
    cursorLabel_->setMinimumWidth(260);
    bar->addWidget(cursorLabel_, 1);

    auto* copy = button(QStringLiteral("CmdTikeiCopy"), QStringLiteral("コピー"), this);
    copy->setToolTip(QStringLiteral("地形をコピー"));
    bar->addWidget(copy);
    CmdZoom_ = button(QStringLiteral("CmdZoom"), QString(), this);
    CmdZoom_->setToolTip(QStringLiteral("図形の拡大"));
    Command29_ = button(QStringLiteral("Command29"), QString(), this);
    Command29_->setToolTip(QStringLiteral("元のサイズに戻す"));
    setZoomButtonPicture(CmdZoom_, ZoomInPicture, ZoomInCaption);
    setZoomButtonPicture(Command29_, ZoomOutPicture, ZoomOutCaption);
    // The pictures change on focus and on press and release, which the clicked signal does not
    // tell apart, so both buttons are watched through eventFilter.
    CmdZoom_->installEventFilter(this);
    Command29_->installEventFilter(this);
    bar->addWidget(CmdZoom_);
    bar->addWidget(Command29_);
    auto* range = button(QStringLiteral("CmdScaleRange"), QStringLiteral("表示範囲"), this);
    range->setToolTip(QStringLiteral("範囲の変更を行う"));
    bar->addWidget(range);
    ChkDrawAshiba_ = new QCheckBox(this);
    ChkDrawAshiba_->setObjectName(QStringLiteral("ChkDrawAshiba"));
    ChkDrawAshiba_->setToolTip(QStringLiteral("足場の描画を行う"));
    ChkDrawAshiba_->setIcon(scaffoldPicture(false));
    bar->addWidget(ChkDrawAshiba_);
    auto* close = button(QStringLiteral("CmdClose"), QStringLiteral("閉じる"), this);
    bar->addWidget(close);
    // QLayout itself has no addLayout, so the layout passed in must really be a QBoxLayout. The
    // call in build passes its QVBoxLayout.
    static_cast<QBoxLayout*>(right)->addLayout(bar);

    connect(QuitCalcButton_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { QuitCalcButton_Click(); }); });
    connect(copy, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdTikeiCopy_Click(); }); });
    connect(CmdZoom_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdZoom_Click(); }); });
    connect(Command29_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { Command29_Click(); }); });
    connect(range, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdScaleRange_Click(); }); });
    // The clicked signal is used because setChecked does not send it: Form_Load can tick the box
    // without starting RedrawPattern. For the same reason Form_Load has to set the icon itself.
    connect(ChkDrawAshiba_, &QCheckBox::clicked, this, [this] { ui::guard(this, [this] { ChkDrawAshiba_Click(); }); });
    connect(close, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CloseAutoForm(); }); });
}

// There are three outcomes. A file that loads becomes the icon and the text is removed; a file
// that does not load removes the icon and shows the caption; an empty name leaves the button as it
// is. Icon and caption are thus not shown together.
void coordinate_INPUT::setZoomButtonPicture(QPushButton* b, const QString& file, const QString& caption)
{
    // A picture of the program's zoom folder, or the caption when it is missing.
    const QString path = paths::programFolder() + QLatin1Char('/') + ZoomFolder + QLatin1Char('/') + file;
    const QPixmap picture(path);
    if (!file.isEmpty() && !picture.isNull()) {
        b->setIcon(QIcon(picture));
        b->setIconSize(picture.size());
        b->setText(QString());
    } else if (file.isEmpty()) {
        return; // no picture change
    } else {
        b->setIcon(QIcon());
        b->setText(caption);
    }
}

bool coordinate_INPUT::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == CmdZoom_) {
        if (event->type() == QEvent::FocusIn)
            setZoomButtonPicture(CmdZoom_, zoom_.zoomButtonPicture(true), ZoomInCaption);
        else if (event->type() == QEvent::FocusOut)
            setZoomButtonPicture(CmdZoom_, zoom_.zoomButtonPicture(false), ZoomInCaption);
    } else if (watched == Command29_) {
        if (event->type() == QEvent::MouseButtonPress)
            setZoomButtonPicture(Command29_, ZoomOutPressedPicture, ZoomOutCaption);
        else if (event->type() == QEvent::MouseButtonRelease)
            setZoomButtonPicture(Command29_, ZoomOutPicture, ZoomOutCaption);
    }
    // The event is passed on and not swallowed, so the buttons still handle focus and presses
    // themselves and go on sending clicked.
    return QWidget::eventFilter(watched, event);
}

// reshowOnly decides from the three flags whether the window can come back as it was. If it
// cannot, the guard is opened on the project before Form_Load changes its working data, and the
// result list is emptied so that no rows of an earlier run remain beside newly loaded data.
void coordinate_INPUT::Open(bool autoFormOpened, bool anchorSettingsChanged, bool autoDataChanged)
{
    if (!reshowOnly(autoFormOpened, anchorSettingsChanged, autoDataChanged)) {
        guard_.open(p_);
        Form_Load();
        ClearKekkaList();
    } else {
        // Shown again: what the project holds now (other commands may have
        // changed the anchor or reaction record while the window was hidden)
        // is what closing puts back, not what it held when the window last
        // closed.
        guard_.takeBackups(p_);
    }
    // The state codes are 2 for maximised and 1 for minimised, with everything else shown as
    // normal. storeWindowSize writes the same codes.
    if (windowState_ == 2)
        showMaximized();
    else if (windowState_ == 1)
        showMinimized();
    else
        showNormal();
    raise();
}

// The host's array holds state, height and width in that order, the lengths in twips.
// QWidget::resize takes the width first, hence size[2] before size[1]. For a maximised window the
// stored size is not applied, and without the callback the size set in build remains.
void coordinate_INPUT::applyWindowSize()
{
    if (!host_.WindowSize)
        return;
    const std::array<int32_t, 3> size = host_.WindowSize();
    windowState_ = size[0];
    if (windowState_ != 2)
        resize(ui::twipsToPixels(size[2]), ui::twipsToPixels(size[1]));
}

void coordinate_INPUT::storeWindowSize()
{
    if (!host_.StoreWindowSize)
        return;
    // The codes and the order of the three values must match what applyWindowSize reads: state,
    // height, width, with pixels converted to twips.
    const int32_t state = isMaximized() ? 2 : isMinimized() ? 1 : 0;
    host_.StoreWindowSize({state, int32_t(height()) * ui::TwipsPerPixel, int32_t(width()) * ui::TwipsPerPixel});
}

// layoutFor works in twips and can ask for more room than a normal window has. The window is then
// enlarged and the method returns, because the resize brings a new event in which the grids are
// shown or hidden. Taking the larger value for each side means that correcting the height does not
// shrink a width that was already sufficient.
void coordinate_INPUT::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const bool normal = !isMaximized() && !isMinimized() && !isFullScreen();
    const SectionLayout l = layoutFor(width() * ui::TwipsPerPixel, height() * ui::TwipsPerPixel,
                                      sides_->height() * ui::TwipsPerPixel, normal, 0);
    if (normal && (l.width > width() * ui::TwipsPerPixel || l.height > height() * ui::TwipsPerPixel)) {
        resize(std::max(width(), ui::twipsToPixels(l.width)), std::max(height(), ui::twipsToPixels(l.height)));
        return;
    }
    panel_->setGridsVisible(l.resultGridsVisible);
}

void coordinate_INPUT::mouseMoveEvent(QMouseEvent* event)
{
    // Over the window itself, outside its controls, no position is shown.
    cursorLabel_->clear();
    QWidget::mouseMoveEvent(event);
}

// Resets the window to the project's data. The order counts at the end: SetDrawRange must fill t_
// before anything is converted to drawing units, and LoadNorimenWorkData must fill the working
// ranges before ALL_Redraw, since the drawing was given those ranges to work with.
void coordinate_INPUT::Form_Load()
{
    applyWindowSize();
    panel_->setUnit(p_.gUnitSI);
    // The scaffolding outlines are offered only when the project counts
    // scaffolding work; then they are drawn.
    ChkDrawAshiba_->setVisible(p_.gCondChoice.IsAshiba);
    if (p_.gCondChoice.IsAshiba) {
        ChkDrawAshiba_->setChecked(true);
        ChkDrawAshiba_->setIcon(scaffoldPicture(true));
    }
    // The click state, the slope point flags and mouse input start afresh, so that a press or a
    // half-made pick from before the load is not continued on the new section.
    mouse_ = MouseClickState();
    p_.RangesWk.NoriPointSet = {false, false};
    Check2_->setChecked(false);
    ShowInputSide(true);
    SetCaption();
    tabs_->ShowTisouGrid();
    SetDrawRange(p_.Section.DrawRange, t_, vsDraw1_->surface());
    vsDraw1_->fitDrawPage();
    tabs_->setCurrentTab(SectionInputTabs::TabGround);
    tabs_->ShowZahyouGrid();
    LoadNorimenWorkData(p_.Section.Ranges, p_.RangesWk);
    ALL_Redraw();
}

// The panel, the remembered pattern and the store are cleared together, because shownIndex_ is
// used as an index into the store. A value of -1 means that no pattern is shown, and Index_Set
// then has nothing to go back to.
void coordinate_INPUT::ClearKekkaList()
{
    panel_->clearAll();
    shown_ = ShownPattern();
    shownIndex_ = -1;
    p_.AutoResults.clear();
}

void coordinate_INPUT::SetCaption()
{
    setWindowTitle(sectionCaption(host_.FileName ? host_.FileName() : QString()));
}

// Locks the window for the slope dialog or a calculation run when flag is false, and releases it
// when true. busy_ is the opposite of flag and makes CloseAutoForm and closeEvent refuse. Each
// lock needs its matching release, or the window can no longer be closed. The disabled Check2_ is
// also read as a signal: DRAW_Picture_Aria then sends clicks to the slope dialog.
void coordinate_INPUT::coordinate_INPUT_EnabledCtrl(bool flag)
{
    busy_ = !flag;
    for (QWidget* w : {static_cast<QWidget*>(sides_), static_cast<QWidget*>(Check2_)})
        w->setEnabled(flag);
    for (const char* name : {"VmFBFlow_0", "VmFBFlow_1", "VmFBFlow_2", "VmFBFlow_3", "CmdDataSave", "Command23",
                             "Command24", "Command25", "VmFBVelmoFile", "VmFBTisouNinshiki", "CmdClose", "CmdTikeiCopy", "CmdZoom",
                             "Command29", "CmdScaleRange", "ChkDrawAshiba"})
        findChild<QWidget*>(QLatin1String(name))->setEnabled(flag);
    panel_->setLabelsVisible(flag);
    // The mouse picks the range ends while the range dialog is open, so the
    // drawing stays enabled; "マウス入力" tells the pick which mode it is in.
}

// Differs from coordinate_INPUT_EnabledCtrl in two ways: the drawing is disabled as well, so it
// takes no clicks, and the flow chart buttons are not touched.
void coordinate_INPUT::EnableDrawArea(bool enabled)
{
    sides_->setEnabled(enabled);
    vsDraw1_->setEnabled(enabled);
    for (const char* name : {"CmdTikeiCopy", "CmdZoom", "Command29", "CmdScaleRange", "ChkDrawAshiba", "CmdClose"})
        findChild<QWidget*>(QLatin1String(name))->setEnabled(enabled);
}

// The argument says whether the work is done, so Busy_Set(false) starts the lock and
// Busy_Set(true) ends it. While it lasts, busy_ also turns away closing and a second report.
void coordinate_INPUT::Busy_Set(bool done)
{
    busy_ = !done;
    EnableDrawArea(done);
}

bool coordinate_INPUT::IsInputSide() const
{
    return sides_->currentIndex() == 0;
}

void coordinate_INPUT::ShowInputSide(bool flag)
{
    sides_->setCurrentIndex(flag ? 0 : 1);
    ShowMouseHint();
}

void coordinate_INPUT::ShowMouseHint()
{
    // The hint frame is made later in build than the check box whose signal leads here, hence the
    // test. The hint shows only when mouse input is on and the input side is in front, so both of
    // these changes call this method.
    if (mouseHint_)
        mouseHint_->setVisible(Check2_->isChecked() && IsInputSide());
}

DrawUnits coordinate_INPUT::units() const
{
    // Put together on each call and not kept, because a new display range or an import changes t_
    // through SetDrawRange.
    return DrawUnits{t_.DrawXMin, t_.DrawYMin, t_.DrawScale};
}

bool coordinate_INPUT::Tisou_Check()
{
    return strata_.Tisou_Check(p_.Section.Lines, t_.DrawYMin, units(), stbl_, *this);
}

// Carries out one step of the flow chart: 0 coordinates, 1 slope ranges, 2 the calculation, 3 the
// result list. What a step needs is checked first, and a failed check ends the method before the
// step starts. Steps 1 to 3 call on one another's data, so the checks grow from the ground line to
// the strata and then to the ranges.
void coordinate_INPUT::VmFBFlow_Click(int index)
{
    const SectionLines& lines = p_.Section.Lines;
    // Steps 1 to 3 need the ground points in order. The result list is excused when the panel
    // already counts patterns: with a total of 12, step 3 goes on without the check, with a total
    // of 0 it is checked like the others.
    if (index >= 1 && !(index == 3 && panel_->counterTotal() != 0)) {
        const FlowCheck order = checkGroundOrder(lines);
        if (!order.ok) {
            msg::MsgBox(order.message, msg::vbOKOnly | msg::vbInformation, AppTitle);
            tabs_->setCurrentTab(order.tab);
            return;
        }
    }
    switch (index) {
    case 0:
        tabs_->setCurrentTab(SectionInputTabs::TabGround);
        ShowInputSide(true);
        ALL_Redraw();
        return;
    case 1: {
        if (!Tisou_Check())
            return;
        const FlowCheck check = checkStepRanges(lines);
        if (!check.ok) {
            msg::MsgBox(check.message, msg::vbOKOnly | msg::vbInformation, AppTitle);
            tabs_->setCurrentTab(check.tab);
            return;
        }
        ShowInputSide(true);
        tabs_->setCurrentTab(SectionInputTabs::TabGround);
        // Mouse input has to be off before the dialog opens. DRAW_Picture_Aria hands a click to
        // PickEndPoint and then, if this box were still checked, would go on to SetMousePoint and
        // also write the picked place into the section's lines.
        Check2_->setChecked(false);
        coordinate_INPUT_EnabledCtrl(false);
        NorimenSelectHooks hooks;
        hooks.ALL_Redraw = [this] { ALL_Redraw(); };
        hooks.Norimen_Line = [this](int n, bool select) { return drawing_->Norimen_Line(int16_t(n), select); };
        // Called with true, this hook releases the window and clears norimen_, so that later
        // clicks are no longer sent to the dialog. The pointer must be cleared before the redraw
        // and before a further click arrives.
        hooks.coordinate_INPUT_EnabledCtrl = [this](bool flag) {
            coordinate_INPUT_EnabledCtrl(flag);
            if (flag) {
                norimen_ = nullptr;
                ALL_Redraw();
            }
        };
        norimen_ = new Norimen_Select(lines, p_.Section.Ranges, p_.RangesWk, hooks, this);
        // The window's own lock and norimen_ stay in force after this case returns, and the clicks
        // that follow reach the dialog through DRAW_Picture_Aria.
        norimen_->ShowForm(0, 0, KindGround);
        return;
    }
    case 2: {
        if (!Tisou_Check())
            return;
        const FlowCheck check = checkStepConditions(HasNorimenRange(p_.RangesWk));
        if (!check.ok) {
            msg::MsgBox(check.message, msg::vbOKOnly | msg::vbInformation, AppTitle);
            return;
        }
        Tisou_Check();
        // Incomplete maintenance settings would price every pattern without
        // its maintenance and leave the totals empty: said before the
        // conditions are entered, as the other missing conditions are.
        if (const std::optional<autodesign::CheckFailure> f = autodesign::CheckMaintenanceSettings(p_.gCondChoice)) {
            msg::MsgBox(f->text, f->style, f->title);
            return;
        }
        // A missing callback is treated like conditions that were not accepted: no run is started
        // and the pattern of the last run, if there is one, is shown again.
        if (!host_.ShowConditions || !host_.ShowConditions()) {
            RedrawPattern();
            return;
        }
        guard_.runStarted();
        {
            // The wait cursor lasts to the end of this block only, so it is gone before the result
            // list opens.
            const ui::WaitCursor wait;
            ShowAutoRanges();
            ShowInputSide(false);
            // Lets the switch to the result side and the new ranges be painted before the
            // calculation takes over this thread.
            QCoreApplication::processEvents();
            coordinate_INPUT_EnabledCtrl(false);
            if (host_.ExecAutoCalc)
                host_.ExecAutoCalc();
            coordinate_INPUT_EnabledCtrl(true);
        }
        // A non-zero flag means the run was stopped, for instance by QuitCalcButton_Click, which
        // sets -1. The result list is not opened then.
        if (p_.AutoResults.CalcStopFlag != 0)
            return;
        // Raised for the nested call alone. In step 3 it makes hasRows true even if the run saved
        // no row, so a finished run with AutoKekkaSaveNum of 0 is not reported as a missing
        // calculation. It is lowered again so that a later click on the step is judged by the
        // saved rows.
        p_.AutoResults.KekkaAfterCalc = 1;
        VmFBFlow_Click(3);
        p_.AutoResults.KekkaAfterCalc = 0;
        return;
    }
    case 3: {
        // Patterns on the panel prove that the earlier steps were passed, so the checks are made
        // only when its total is 0.
        if (panel_->counterTotal() == 0) {
            const bool strataOk = Tisou_Check();
            const bool hasRows = p_.AutoResults.AutoKekkaSaveNum > 0 || p_.AutoResults.KekkaAfterCalc != 0;
            const FlowCheck check = checkStepResultList(lines, strataOk, HasNorimenRange(p_.RangesWk), hasRows);
            if (!check.ok) {
                msg::MsgBox(check.message, msg::vbOKOnly | msg::vbInformation, AppTitle);
                return;
            }
        }
        {
            const ui::WaitCursor wait;
            p_.AutoResults.restoreRunOrder();
        }
        ShowInputSide(false);
        if (host_.ShowResultList)
            host_.ShowResultList();
        return;
    }
    default:
        return;
    }
}

// The guard holds the copies that closing puts back into the project. They are taken anew after
// the save, so that a later close returns to the state at this point and not to an older one. The
// caption is set again because saving may have given the project another file name.
void coordinate_INPUT::CmdDataSave_Click()
{
    guard_.restoreForSave(p_);
    if (host_.SaveAs)
        host_.SaveAs();
    SetCaption();
    guard_.takeBackups(p_);
}

void coordinate_INPUT::CloseAutoForm()
{
    // A document output or a print still works on the window.
    if (closing_ || busy_)
        return;
    // Set until the clean-up is over, so that a second close request arriving in between returns
    // at once.
    closing_ = true;
    hide();
    p_.AutoFormOpened = true;
    guard_.close(p_);
    // Takes the view back to its original size, so that a zoom left on does not meet the user at
    // the next showing.
    Command29_Click();
    storeWindowSize();
    // The target is copied and cleared, and closing_ lowered, before the host is told. The
    // callback can then open the window again, and the next ordinary close reports 0 and not the
    // old target.
    const int returnTo = returnTo_;
    returnTo_ = 0;
    closing_ = false;
    if (host_.Closed)
        host_.Closed(returnTo);
}

void coordinate_INPUT::closeEvent(QCloseEvent* event)
{
    // The close box is refused while the window is busy.
    if (busy_) {
        event->ignore();
        return;
    }
    // The event is refused here too, because CloseAutoForm hides the window itself. The object
    // stays alive with its grids and results for the next Open.
    event->ignore();
    ui::guard(this, [this] { CloseAutoForm(); });
}

// --- the drawing

void coordinate_INPUT::refresh()
{
    vsDraw1_->update();
}

// Line kind, fall direction and colours are handed to the drawing before each full redraw, since a
// change of tab, an edited ground line or a new colour may have altered them. The drawing goes to
// the surface first, and refresh then only asks Qt to repaint the view.
void coordinate_INPUT::ALL_Redraw()
{
    drawing_->setCurrentLineKind(int16_t(tabs_->GetCurrentLineKind()));
    drawing_->setRightDown(IsRightDown(p_.Section.Lines));
    drawing_->setDoshituColor(colors_);
    drawing_->ALL_Redraw();
    refresh();
}

void coordinate_INPUT::DrawZahyouLine(int kind, int32_t color)
{
    drawing_->DrawZahyouLine(draw::Colour(color), int16_t(kind));
    refresh();
}

// Paints over what is already on the surface and does not remove earlier marks. A caller that
// wants a single mark calls ALL_Redraw first, as DRAW_Picture_Aria does.
void coordinate_INPUT::MarkPoint(double x, double y)
{
    draw::DrawSurface& s = vsDraw1_->surface();
    s.setPenColor(draw::Colour(255));
    s.setPenWidth(12);
    s.setPenStyle(0);
    s.setBrushStyle(1);
    DrawCircle(s, t_, x, y, 20, t_.DrawScale);
    refresh();
}

void coordinate_INPUT::DrawSuberimenCurve(int32_t color)
{
    drawing_->DrawSuberimenCurve(draw::Colour(color));
    refresh();
}

void coordinate_INPUT::DrawTeityakuCurve(int32_t color)
{
    drawing_->DrawTeityakuCurve(draw::Colour(color));
    refresh();
}

int coordinate_INPUT::Tisou_Ninshiki()
{
    return strata_.Tisou_Ninshiki(p_.Section.Lines, t_.DrawYMin, units(), stbl_, *this);
}

void coordinate_INPUT::InitListRows()
{
    p_.Section.Ranges.initListRows();
}

void coordinate_INPUT::InitAutoCalcData()
{
    // The prj:: qualifier is needed, because inside the class the plain name finds this member
    // first. The same holds for ResetRealArray below.
    prj::InitAutoCalcData(p_);
}

void coordinate_INPUT::ResetRealArray()
{
    prj::ResetRealArray(p_);
}

bool coordinate_INPUT::WriteAncColorIni(const std::array<int32_t, 11>& colors)
{
    // Without a callback there is nothing to write, and this counts as success.
    return host_.WriteColors ? host_.WriteColors(colors) : true;
}

void coordinate_INPUT::setMouseInput(bool on)
{
    Check2_->setChecked(on);
}

void coordinate_INPUT::showInputTab(int tab)
{
    ShowInputSide(true);
    tabs_->setCurrentTab(tab);
}

void coordinate_INPUT::drawStrataPolygons(int count)
{
    std::vector<StrataPolygon> polygons;
    // The count is limited to the outlines at hand: asked for 5 with 3 texts stored, the loop
    // makes 3 polygons.
    const int n = std::min<int>(count, int(stbl_.PolygonText.size()));
    for (int i = 0; i < n; ++i) {
        StrataPolygon polygon;
        polygon.Outline = stbl_.PolygonText[size_t(i)];
        // The number stands where the stratum is widest, clear of its lines.
        if (i < int(stbl_.StrataPolygons.size())) {
            polygon.LabelX = stbl_.StrataPolygons[size_t(i)].textAt.x;
            polygon.LabelY = stbl_.StrataPolygons[size_t(i)].textAt.y;
        } else {
            // Used when fewer strata records than outlines exist. The label then takes the stored
            // inner point, or 0 for a coordinate that is missing there as well.
            polygon.LabelX = i < int(stbl_.PolygonInnerX.size()) ? stbl_.PolygonInnerX[size_t(i)] : 0;
            polygon.LabelY = i < int(stbl_.PolygonInnerY.size()) ? stbl_.PolygonInnerY[size_t(i)] : 0;
        }
        polygons.push_back(polygon);
    }
    drawing_->setStrata(std::move(polygons));
    drawing_->setDoshituColor(colors_);
    drawing_->setRightDown(IsRightDown(p_.Section.Lines));
    drawing_->Draw_TikeiPolygon();
    refresh();
}

// --- the mouse

void coordinate_INPUT::onMouseDown(int, int, float x, float y)
{
    mouse_.down(x, y);
}

void coordinate_INPUT::onMouseMove(int, int, float x, float y)
{
    cursorLabel_->setText(CursorLabelText(FromDrawX(t_, x), FromDrawY(t_, y)));
    mouse_.move(x, y, zoom_.ZoomCount);
}

// mouseUp decides from the button, the keys, the tab and the recorded press what the click means,
// and the code here carries out its answer. Zooming comes before the nearest-point pick and that
// before the plain pick, so one release leads to at most one of the three.
void coordinate_INPUT::onMouseUp(int button, int shift, float x, float y)
{
    ui::guard(this, [&] {
        MouseUpInput in;
        in.button = button;
        in.shift = shift;
        in.tab = tabs_->currentTab();
        in.zoomPending = zoom_.ZoomPending;
        in.inputSide = IsInputSide();
        in.mouseInput = Check2_->isChecked();
        const MouseUpResult r = mouseUp(in, mouse_);
        // While a zoom is pending the pointer keeps its zoom shape; Zoom sets the next pointer
        // itself.
        if (r.release && !zoom_.ZoomPending)
            vsDraw1_->setMousePointer(PointerDefault);
        if (r.popupMenu)
            ViewPopup_->popup(QCursor::pos());
        if (r.zoom) {
            Zoom(x, y);
        } else if (r.nearestPick) {
            double px = FromDrawX(t_, x);
            double py = FromDrawY(t_, y);
            // Moves px and py onto the nearest stored point. They are turned back into drawing
            // units because DRAW_Picture_Aria, called with typed false, converts from those, and
            // its rounding to the millimetre takes out small errors of the way there and back.
            GetNearestPointAll(p_.Section.Lines, int16_t(tabs_->GetCurrentLineKind()), px, py);
            DRAW_Picture_Aria(float(ToDrawX(t_, px)), float(ToDrawY(t_, py)), false);
        } else if (r.pick) {
            DRAW_Picture_Aria(x, y, false);
        }
    });
}

// One point can lead to three actions, told apart by Check2_. Enabled and unchecked, it selects
// the stored point at that place; disabled while the slope dialog is open, it passes the point to
// the dialog; checked on the input side, it enters the point into the current line. With typed
// true, x and y are already section coordinates; otherwise they are drawing units, converted and
// rounded here.
void coordinate_INPUT::DRAW_Picture_Aria(float x, float y, bool typed)
{
    const SectionLines& lines = p_.Section.Lines;
    int16_t kind = int16_t(tabs_->GetCurrentLineKind());
    const double px = typed ? x : roundToMillimetre(FromDrawX(t_, x));
    const double py = typed ? y : roundToMillimetre(FromDrawY(t_, y));
    // A hundred drawing units expressed in section units. At a DrawScale of 400 this is 0.25, at
    // 200 it is 0.5, so the reach of a pick stays equal on the drawing page.
    const double tolerance = 100 / t_.DrawScale;

    if (Check2_->isEnabled() && !Check2_->isChecked()) {
        // Redrawn before the search, so the mark of the previous selection disappears even when
        // the new click hits no point.
        ALL_Redraw();
        const int16_t i = findSelectedPoint(lines, kind, px, py);
        if (i >= 0) {
            MarkPoint(lines.Zahyou(i, kind).X, lines.Zahyou(i, kind).Y);
            // Line kinds from 3 upwards share grid 3, hence the minimum. Grid rows count from 1,
            // so the point with index 0 is in row 1.
            tabs_->setActive(std::min<int>(kind, 3), 1, i + 1, false);
        }
    } else if (!Check2_->isEnabled() && norimen_) {
        kind = KindGround;
        norimen_->PickEndPoint(px, py, typed, tolerance, IsRightDown(lines));
    }
    if (!IsInputSide())
        return;
    if (Check2_->isChecked())
        SetMousePoint(px, py, kind);
}

void coordinate_INPUT::SetMousePoint(double x, double y, int16_t kind)
{
    if (tabs_->currentTab() == SectionInputTabs::TabSoil)
        return;
    // A click in the margin around the drawn range (left of the section, on
    // the axis labels) is no point of the section.
    const double tolerance = 0.0005;
    if (x < t_.DrawXMin - tolerance || x > t_.DrawXMax + tolerance || y < t_.DrawYMin - tolerance
        || y > t_.DrawYMax + tolerance) {
        msg::MsgBox(QStringLiteral("断面の表示範囲の外の点は入力できません。\r（X %1 ～ %2 m，Y %3 ～ %4 m）")
                        .arg(t_.DrawXMin, 0, 'f', 3)
                        .arg(t_.DrawXMax, 0, 'f', 3)
                        .arg(t_.DrawYMin, 0, 'f', 3)
                        .arg(t_.DrawYMax, 0, 'f', 3),
                    msg::vbOKOnly | msg::vbExclamation, AppTitle);
        return;
    }
    SectionLines& lines = p_.Section.Lines;
    const int g = std::min<int>(kind, 3);
    const int row = tabs_->activeRow(g);
    // k is the number of the point to write, counted from 1. An active row within the line
    // overwrites its point. A row beyond the end is pulled back to the first free place, so that
    // no gap arises: with 4 points and row 9 active, the new point becomes number 5.
    int k = row;
    if (lines.ZahyouCount[size_t(kind)] < row) {
        k = lines.ZahyouCount[size_t(kind)] + 1;
        // Tested before the count is raised, so a full line keeps both its points and its count.
        if (k > PointCount) {
            msg::MsgBox(LineFullMessage(), msg::vbOKOnly | msg::vbExclamation, AppTitle);
            return;
        }
        lines.ZahyouCount[size_t(kind)] = int16_t(k);
        // An appended slip or anchorage point starts with shape code 0, so that no code left in
        // that place from an earlier line applies to it. A point that is overwritten keeps its
        // code.
        if (kind == KindSlip)
            lines.SuberimenKeijyou[size_t(k - 1)] = 0;
        else if (kind == KindAnchorage)
            lines.TeityakuKeijyou[size_t(k - 1)] = 0;
    }
    lines.Zahyou(k - 1, kind) = typZAHYOU{x, y};
    p_.gDataModified = true;
    tabs_->ShowZahyouGrid();
    // The next row becomes active, so a series of clicks enters successive points. With k as 5 the
    // active row is 6, which the next click finds just beyond the line.
    tabs_->setActive(g, 1, k + 1, false);
    ALL_Redraw();
    CheckDuplicatePoint(lines, kind);
}

// --- the single slip circle

void coordinate_INPUT::CmdTanenko_Click()
{
    // The window's side of the circle: the slip-surface grid shows the line
    // as the data hold it, the drawing is redrawn, a failed search is marked.
    class View : public TanenkoView {
    public:
        View(coordinate_INPUT& w, const QPoint& pos) : w_(w), pos_(pos) {}
        void clearSlipGrid() override { w_.tabs_->ShowZahyouGrid(); }
        void fillSlipGrid(const std::vector<typZAHYOU>&) override { w_.tabs_->ShowZahyouGrid(); }
        void redraw() override { w_.ALL_Redraw(); }
        void drawFailedCircle(double cx, double cy, double r) override
        {
            draw::DrawSurface& s = w_.vsDraw1_->surface();
            s.setPenColor(draw::Colour(255));
            s.setBrushColor(draw::Colour(255));
            s.setPenWidth(1);
            s.setPenStyle(0);
            s.setBrushStyle(0);
            // The centre dot has a fixed size in drawing units. The radius further down comes in
            // section units and is therefore multiplied by DrawScale.
            DrawCircle(s, w_.t_, cx, cy, 10, w_.t_.DrawScale);
            s.setPenWidth(12);
            s.setBrushStyle(1);
            DrawCircle(s, w_.t_, cx, cy, r * w_.t_.DrawScale, w_.t_.DrawScale);
            w_.refresh();
        }
        bool chooseArc(const std::vector<double>& xs, const std::vector<double>& ys, int16_t& row) override
        {
            return frmTanenkoList::ShowForm(pos_, xs, ys, row, &w_) != 0;
        }

    private:
        coordinate_INPUT& w_;
        QPoint pos_;
    };

    // Both dialogs open beside the button.
    QPoint pos;
    // The position is the lower left corner of the button in screen coordinates. If the button is
    // not found, pos stays at the origin.
    if (auto* b = tabs_->findChild<QPushButton*>(QStringLiteral("CmdTanenko")))
        pos = b->mapToGlobal(QPoint(0, b->height()));
    TanenkoArray& circle = p_.Section.TanenkoData;
    // The dialog works on these copies, so the stored circle is unchanged when ShowForm returns 0.
    double x = circle[0], y = circle[1], r = circle[2];
    if (frmTanenko::ShowForm(pos, x, y, r, this) == 0)
        return;
    View view(*this, pos);
    // ApplyTanenko gets the section's lines and the stored circle to work on and reports through
    // view, which lives only for this call.
    ApplyTanenko(x, y, r, p_.Section.Lines, circle, view);
    p_.gDataModified = true;
}

// --- the result panel

void coordinate_INPUT::Index_Set(int& index)
{
    // index is both input and output. After a pattern that could not be shown it comes back as the
    // row the panel returned to: with row 4 shown and row 5 refused, the caller gets 4.
    autodesign::AutoResultStore& r = p_.AutoResults;
    // Only rows of the last run are shown (no row before a run).
    if (index < 0 || index >= int(r.AutoKekkaCopy.size()) || index >= r.AutoKekkaSaveNum)
        return;
    // Kept before the attempt, because a successful showPatternAt moves shownIndex_. The first
    // attempt reports a refusal in a box; the return to the old pattern runs quietly, so the user
    // does not get a second one.
    const int before = shownIndex_;
    if (showPatternAt(index, false))
        return;
    // The pattern cannot be shown (a product table it needs was refused, and
    // the box said which): the panel goes back to the pattern shown before,
    // so that heading, counter, rows and drawing always belong to one
    // pattern. Without one to go back to, the refused pattern's rows stay
    // empty under its heading.
    if (before >= 0 && before != index && before < r.AutoKekkaSaveNum && showPatternAt(before, true)) {
        index = before;
        return;
    }
    // The block starts at 1, 1, which spares row 0 and column 0 of both sheets.
    for (grid::SheetModel* sheet : {&panel_->kekkaList(), &panel_->summary()})
        sheet->clearBlock(grid::CellBlock{1, 1, sheet->columnCount(), sheet->rowCount()});
    shownIndex_ = -1;
}

bool coordinate_INPUT::showPatternAt(int index, bool quiet)
{
    // Returns false when the library refused a stored value. By then the current index, the labels
    // and the counter already belong to the new row, while shown_ and shownIndex_ still name the
    // old one. Index_Set uses that difference to go back, so this method should be called through
    // it.
    autodesign::AutoResultStore& r = p_.AutoResults;
    // The shown row is the current one for everything that follows: the
    // browse buttons step from it and the simple report prints it, also when
    // the result list chose it.
    r.AutoKekkaIndex = int16_t(index);
    panel_->showRowLabels(r.AutoKekkaCopy[size_t(index)]);
    // The counter counts from 1: index 0 of 12 rows is shown as 1 of 12. A counter of 0 is what
    // patternShown takes as nothing shown.
    panel_->setCounter(index + 1, r.AutoKekkaSaveNum);
    const lumo::TypKekka& before = r.AutoKekkaCopy[size_t(index)];
    float kankaku = before.Kankaku;
    int16_t dansuu = before.Dansuu;
    float keikaku = before.Anckeikaku;
    if (host_.ShowPattern) {
        try {
            host_.ShowPattern(index, kankaku, dansuu, keikaku);
        } catch (const kovo::basKikaku::StoredValueError& e) {
            // A table file the reaction-structure library refused is named
            // with its row, column and range in the library's own words.
            if (!quiet)
                msg::MsgBox(e.text(), msg::vbCritical | msg::vbOKOnly, windowTitle());
            return false;
        }
    }
    // The callback runs code that may change the store, and the reference taken above could then
    // point at a row that has moved. The index is therefore tested again and the row fetched anew
    // before its values are shown.
    if (index < 0 || index >= int(r.AutoKekkaCopy.size()))
        return true;
    const lumo::TypKekka& row = r.AutoKekkaCopy[size_t(index)];
    panel_->showRowValues(row.Kankaku, row.Dansuu, row.Anckeikaku);
    // The shown row is found again by its stored values, not by the boxes'
    // rounded texts.
    shown_ = ShownPattern{row.Kankaku, row.Dansuu, row.Anckeikaku, row.Syubetu};
    shownIndex_ = index;
    return true;
}

void coordinate_INPUT::Command20_Click(int button)
{
    autodesign::AutoResultStore& r = p_.AutoResults;
    // Before a run there are no rows to step through, so the browse buttons do nothing.
    if (!r.AutoRunStarted)
        return;
    const ui::WaitCursor wait;
    int index = browsePattern(button, r.AutoKekkaIndex, r.AutoKekkaSaveNum);
    Index_Set(index);
}

int coordinate_INPUT::FindShownPattern()
{
    const autodesign::AutoResultStore& r = p_.AutoResults;
    // Without results the answer is 0, which ShowMatchingPattern turns away by its own test of the
    // number of saved rows.
    if (r.AutoKekkaNum <= 0)
        return 0;
    // The loop stops before the last element, so a search without a match ends on that element's
    // index and not on a special value. The exact comparison of floats works because shown_ was
    // copied from a stored row and not read from the rounded text boxes.
    const int upper = int(r.AutoKekkaCopy.size()) - 1;
    int i = 0;
    for (; i < upper; ++i) {
        const lumo::TypKekka& row = r.AutoKekkaCopy[size_t(i)];
        if (row.Kankaku == shown_.Kankaku && row.Dansuu == shown_.Dansuu && row.Anckeikaku == shown_.Anckeikaku
            && row.Syubetu == shown_.Syubetu)
            break;
        QCoreApplication::processEvents();
    }
    // An index equal to the number of saved rows lies just past them and is moved back by one:
    // with a copy of 5 elements, 4 saved rows and no match, i ends at 4 and the result is 3.
    return i == r.AutoKekkaSaveNum ? r.AutoKekkaSaveNum - 1 : i;
}

void coordinate_INPUT::ShowMatchingPattern()
{
    autodesign::AutoResultStore& r = p_.AutoResults;
    // The pattern is looked up by its values and not by shownIndex_, because the rows can be
    // rearranged in the meantime and the same pattern may then stand at another index.
    const int index = FindShownPattern();
    if (r.AutoKekkaSaveNum == 0 || index > r.AutoKekkaSaveNum)
        return;
    r.AutoKekkaIndex = int16_t(index);
    int shown = index;
    Index_Set(shown);
}

void coordinate_INPUT::RedrawPattern()
{
    // Before a run this does nothing, so callers such as the scaffolding box and the CAD export
    // need not ask first.
    if (!p_.AutoResults.AutoRunStarted)
        return;
    const ui::WaitCursor wait;
    ShowMatchingPattern();
}

void coordinate_INPUT::ShowAutoRanges()
{
    const autodesign::AutoCalcConditions& a = p_.Auto;
    // With AutoTateType of 0 the limits are the ratio times AutoSuihei: a ratio of 1.5 with limits
    // 2 and 3 gives 3 and 4.5. With any other type both limits are the same fixed value.
    auto tate = [&a](int i) { return a.AutoTateType != 0 ? a.AutoTateFix : a.AutoTateRatio * a.AutoSuihei[size_t(i)]; };
    panel_->setRange(0, a.AutoSuihei[0], a.AutoSuihei[1]);
    panel_->setRange(1, tate(0), tate(1));
    panel_->setRange(2, a.AutoDansu[0], a.AutoDansu[1]);
    panel_->setRange(3, a.AutoKeikaku[0], a.AutoKeikaku[1]);
}

void coordinate_INPUT::ShowPatternLengths(double tate, double taityou)
{
    panel_->showLengths(tate, taityou);
}

// Exchanges the position label for the progress bar and the stop button. Since busy_ follows
// along, the window refuses to close for as long as the bar is visible.
void coordinate_INPUT::SetProgressBarVisible(bool visible)
{
    busy_ = visible;
    ProgressBar1_->setVisible(visible);
    QuitCalcButton_->setVisible(visible);
    QuitCalcButton_->setEnabled(visible);
    cursorLabel_->setVisible(!visible);
}

void coordinate_INPUT::SetProgress(int value, int maximum)
{
    // The maximum has to come first: QProgressBar ignores a value outside its range, so a value
    // above the old maximum would be lost.
    ProgressBar1_->setMaximum(maximum);
    ProgressBar1_->setValue(value);
}

void coordinate_INPUT::QuitCalcButton_Click()
{
    // Only a flag is set here; the window learns of the stop when the calculation returns and
    // VmFBFlow_Click reads it. The second button, No, is the default, so pressing Enter by
    // accident lets the run go on.
    if (msg::MsgBox(MsgStopRun, msg::vbYesNo | msg::vbDefaultButton2 | msg::vbQuestion, AppTitle) == msg::vbYes)
        p_.AutoResults.CalcStopFlag = -1;
}

// --- the bottom bar

void coordinate_INPUT::CmdScaleRange_Click()
{
    if (landform_M::ShowForm(p_.Section.DrawRange, this) == 0)
        return;
    SetDrawRange(p_.Section.DrawRange, t_, vsDraw1_->surface());
    ALL_Redraw();
    // The full redraw starts from the section, so on the result side the pattern has to be shown
    // again at the new scale.
    if (!IsInputSide())
        ShowMatchingPattern();
}

void coordinate_INPUT::CmdZoom_Click()
{
    if (!zoom_.CmdZoom_Click())
        return;
    // Mouse input is switched off because the next click on the drawing chooses where to zoom and
    // is not meant as a new point. onMouseUp then passes that click to Zoom.
    Check2_->setChecked(false);
    vsDraw1_->setMouseIcon(paths::programFolder() + QLatin1Char('/') + ZoomFolder + QLatin1Char('/') + ZoomCursorFile,
                           QPoint(ZoomCursorHotX, ZoomCursorHotY));
    vsDraw1_->setMousePointer(PointerCustom);
}

void coordinate_INPUT::Zoom(float x, float y)
{
    const ZoomView v = zoom_.ZoomAt(x, y, vsDraw1_->width(), vsDraw1_->height());
    vsDraw1_->setZoom(v.Zoom);
    vsDraw1_->setScroll(v.ScrollLeft, v.ScrollTop);
    vsDraw1_->setMousePointer(v.MousePointer);
}

// CloseAutoForm calls this on each close, so it also has to work when nothing is zoomed.
void coordinate_INPUT::Command29_Click()
{
    const ZoomView v = zoom_.Command29_Click();
    vsDraw1_->setMousePointer(v.MousePointer);
    vsDraw1_->setZoom(v.Zoom);
    vsDraw1_->setScroll(v.ScrollLeft, v.ScrollTop);
}

QSize coordinate_INPUT::pictureSize() const
{
    // The picture is square, with the side of the drawing page. A side below 1 would become 0 in
    // the conversion and give an empty picture, hence the lower limit of one pixel.
    const int side = std::max(1, int(vsDraw1_->pageSide()));
    return {side, side};
}

void coordinate_INPUT::CmdTikeiCopy_Click()
{
    ui::copyDrawingToClipboard(vsDraw1_->surface(), pictureSize());
    msg::MsgBox(QStringLiteral("地形をクリップボードにコピーしました。"), msg::vbOKOnly | msg::vbInformation, AppTitle);
}

void coordinate_INPUT::ChkDrawAshiba_Click()
{
    ChkDrawAshiba_->setIcon(scaffoldPicture(ChkDrawAshiba_->isChecked()));
    RedrawPattern();
}

bool coordinate_INPUT::DrawAshibaOn() const
{
    return ChkDrawAshiba_->isChecked();
}

// --- the drawing's pop-up menu

QString coordinate_INPUT::chooseFile(const FileDialogRequest& request)
{
    // A chooser supplied by the host takes the place of the file dialog. The callers take an empty
    // path as cancelled and do nothing further.
    return host_.ChooseFile ? host_.ChooseFile(request) : showFileDialog(request, this);
}

void coordinate_INPUT::PictureWfmFile_Click()
{
    const QString path = chooseFile({true, QString(), FigureFileName, FigureFileFilter, QStringLiteral("wfm")});
    if (path.isEmpty())
        return;
    QString reason;
    if (!SaveFigureFile(vsDraw1_->surface(), path, pictureSize(), &reason))
        msg::MsgBox(QStringLiteral("地形図ファイルを保存できませんでした。\r") + path + QStringLiteral("\r") + reason,
                    msg::vbOKOnly | msg::vbExclamation, AppTitle);
}

void coordinate_INPUT::PicturePrint_Click()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    ui::ProposePdfInDocuments(dialog, windowTitle());
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintDrawing(printer);
}

bool coordinate_INPUT::PrintDrawing(QPrinter& printer)
{
    if (ui::printDrawing(vsDraw1_->surface(), printer))
        return true;
    msg::MsgBox(QStringLiteral("印刷できませんでした。"), msg::vbOKOnly | msg::vbExclamation, AppTitle);
    return false;
}

// --- the simple report of the shown pattern

bool coordinate_INPUT::patternShown()
{
    if (panel_->counterCurrent() != 0)
        return true;
    msg::MsgBox(NoPatternMessage, msg::vbOKOnly | msg::vbInformation, AppTitle);
    return false;
}

void coordinate_INPUT::CmdPrint_Click(int index)
{
    if (busy_ || !patternShown())
        return;
    // The report's data travel through this shared state and not as arguments of the form calls,
    // so it must be complete before either of them. It is emptied first so that no field of an
    // earlier report stays behind.
    preview::PrintState& st = preview::printState();
    st.KaniHoukoku = {};
    // The host gets the panel's counter, which counts from 1, and not the index into the store. A
    // missing callback and one that returns false are answered with the same message.
    if (!host_.KaniReport || !host_.KaniReport(panel_->counterCurrent(), st.KaniRow, st.KaniHoukoku)) {
        msg::MsgBox(ReportNotAvailable, msg::vbOKOnly | msg::vbInformation, AppTitle);
        return;
    }
    preview::KaniInput& in = st.KaniHoukoku;
    // When the box is not found, the two anchorage fields keep what the host filled in. Otherwise
    // the text is taken as it stands and its number is read with Val.
    if (const auto* body = panel_->findChild<QLineEdit*>(QStringLiteral("imNumber9"))) {
        in.anchorageText = body->text();
        in.anchorage = vb::Val(body->text());
    }
    in.averageGradient = panel_->summary().text(3, 1);
    in.averageMethod = panel_->summary().text(3, 2);
    // The section drawing over the section's own extent, in the report's frame.
    in.picture = report::KaniSectionPicture(vsDraw1_->surface(), t_, p_.Section.DrawRange, p_.Section.Lines,
                                            report::KaniPaperFrame);
    // Index 0 opens the preview and leaves the window usable; the other indices print at once.
    if (index == 0) {
        frmPreview::ShowForm(-1, preview::KindKaniHoukoku, 0, 0, this);
        return;
    }
    // The direct print locks the window until it has ended.
    Busy_Set(false);
    // The destructor releases the window on every way out of this method, also when the print
    // throws. Without it busy_ would stay set and the window could not be closed.
    struct Release {
        coordinate_INPUT* window;
        ~Release() { window->Busy_Set(true); }
    } release{this};
    frmPreview::NotShowForm(preview::KindKaniHoukoku, 0, 0, this);
}

void coordinate_INPUT::CmdZahyou_Click()
{
    frmPreview::ShowForm(-1, preview::KindZahyou, 0, 0, this);
}


// --- data exchange

void coordinate_INPUT::VmFBVelmoFile_Click()
{
    // The dialog is placed in twips, so the pixel corner of the window frame is converted before
    // the twip offsets are added.
    const QPoint corner = frameGeometry().topLeft();
    const int16_t choice = DlgXML::ShowForm(int32_t(ui::pixelsToTwips(corner.x())) + ExchangeOffsetX,
                                            int32_t(ui::pixelsToTwips(corner.y())) + ExchangeOffsetY, this);
    // Of the dialog's answers, 0 reads a common XML file, 1 writes one, 2 reads Stabilo data and 3
    // writes DXF. Other values change nothing.
    switch (choice) {
    case 0:
    case 1: {
        if (choice == 1) {
            const QString path = chooseFile(
                {true, QStringLiteral("名前を付けてファイルを保存"), QString(), XmlFilter, QStringLiteral("xml")});
            if (!path.isEmpty())
                WriteCommonXml(path);
            return;
        }
        Check2_->setChecked(false);
        const QString path =
            chooseFile({false, QStringLiteral("ファイルを開く"), QString(), XmlFilter, QStringLiteral("xml")});
        if (!path.isEmpty())
            ReadCommonXml(path);
        return;
    }
    case 2:
        StblFile_Read();
        return;
    case 3:
        CadFile_Write();
        return;
    default:
        return;
    }
}

void coordinate_INPUT::ReadCommonXml(const QString& path)
{
    static exchange::ConectXmlReader fileReader;
    CommonXmlReader& reader = host_.CommonXml ? *host_.CommonXml : fileReader;
    const lumo::typANCINF& anc = p_.gAncInf;
    QString reason;
    // The file is read into an object of its own, and the section is cleared only after that has
    // succeeded. A failed read shows its reason and leaves the project as it was.
    std::optional<CommonXmlContent> read = ReadCommonXmlCopy(
        reader, path, StartingContent(p_.Section.DrawRange, anc.strDistName, anc.strLineName, anc.strNote),
        reason);
    if (!read) {
        msg::MsgBox(reason, msg::vbOKOnly | msg::vbExclamation, AppTitle);
        return;
    }
    // Clearing must come before the assignments; done later it would wipe out what was just read.
    tabs_->ClearAllData();
    p_.Section.Lines = read->Lines;
    p_.Section.DrawRange = read->DrawRange;
    // The site texts of the file stay when the window closes; the rest of
    // the anchor record is put back from the copy as before, so a pattern
    // shown before the file was read does not replace the values the user
    // entered.
    for (lumo::typANCINF* anc : {&p_.gAncInf, &guard_.AncInfBackup}) {
        anc->strDistName = read->DistName;
        anc->strLineName = read->LineName;
        anc->strNote = read->Note;
    }
    p_.gDataModified = true;
    tabs_->ShowZahyouGrid();
    tabs_->ShowTisouGrid();
    // The range came with the file, so the transform is renewed before the redraw converts the new
    // lines.
    SetDrawRange(p_.Section.DrawRange, t_, vsDraw1_->surface());
    ALL_Redraw();
    if (host_.ShowGenbaInfo)
        host_.ShowGenbaInfo();
}

void coordinate_INPUT::WriteCommonXml(const QString& path)
{
    // The strata polygons as the lines make them now; without a ground line
    // there are none.
    const int16_t built = stbl_.MakeTisouPolygons(p_.Section.Lines, t_.DrawYMin, units());
    exchange::CommonXmlSource source;
    // Given as a pointer to the project's own lines, so source must not be used beyond this call.
    source.lines = &p_.Section.Lines;
    source.range = p_.Section.DrawRange;
    source.distName = p_.gAncInf.strDistName;
    source.lineName = p_.gAncInf.strLineName;
    source.note = p_.gAncInf.strNote;
    // With no polygon built the list stays empty, and the file is still written with the lines,
    // the range and the site texts.
    if (built > 0)
        source.polygons = exchange::PolygonOutlines(stbl_.StrataPolygons);
    source.colors = colors_;
    QString reason;
    if (!exchange::WriteCommonXML(path, source, reason))
        msg::MsgBox(QStringLiteral("共通地形データを保存できませんでした。\r") + path + QStringLiteral("\r") + reason,
                    msg::vbOKOnly | msg::vbExclamation, AppTitle);
}

void coordinate_INPUT::StblFile_Read()
{
    if (!host_.ReadStblFile) {
        msg::MsgBox(StblNotAvailable, msg::vbOKOnly | msg::vbInformation, AppTitle);
        return;
    }
    // The import is read into buffers first. When the callback returns 0, the method ends before
    // EraseSectionData and the present section stays.
    StblIn buffers;
    if (host_.ReadStblFile(buffers) == 0)
        return;
    tabs_->EraseSectionData();
    // Both the working range ends and the stored ones are handed to the import. The returned names
    // are kept for the soil dialog below.
    const QStringList names =
        ImportStblSection(buffers, p_.Section, RangeEndsRef{p_.RangesWk.NoriIdxWk, p_.Section.Ranges.NoriIdx});
    p_.gDataModified = true;
    tabs_->setCurrentTab(SectionInputTabs::TabGround);
    tabs_->ShowZahyouGrid();
    SetDrawRange(p_.Section.DrawRange, t_, vsDraw1_->surface());
    ALL_Redraw();
    tabs_->GotoNextRow();
    // The former soil settings do not fit the imported strata, so they are cleared before the
    // dialog offers the names from the file. If it returns 0, the strata grid is not filled again.
    tabs_->ClearTisouDoshitu();
    if (Doshitu_Set::ShowForm(names, p_.Section.Lines, this) != 0)
        tabs_->ShowTisouGrid();
}

void coordinate_INPUT::CadFile_Write()
{
    // The project's name is proposed, as the project's own saves do; the
    // dialog asks before it replaces a file.
    const QString project = host_.FileName ? QFileInfo(host_.FileName()).completeBaseName() : QString();
    const QString path = chooseFile({true, QString(), project, CadFilter, QStringLiteral("DXF")});
    if (path.isEmpty())
        return;
    // The export calls back through these two steps, so strata recognition and the pattern redraw
    // happen when the writer needs them, while the window's own state stays in this class.
    CadExportSteps steps;
    steps.Tisou_Ninshiki = [this] { Tisou_Ninshiki(); };
    steps.RedrawPattern = [this] { RedrawPattern(); };
    // The section:: qualifier is needed here: the plain name would find this member function and
    // not the writer.
    const CadWriteResult r = section::CadFile_Write(path, p_.Section, t_, stbl_, cadExport_, steps);
    if (!r.ok) {
        msg::MsgBox(QStringLiteral("CADファイルを保存できませんでした。\r") + path + QStringLiteral("\r") + r.reason,
                    msg::vbOKOnly | msg::vbExclamation, AppTitle);
        return;
    }
    // The file is not opened here: the user is told where it went.
    msg::MsgBox(QStringLiteral("CADファイルを保存しました。\r") + QDir::toNativeSeparators(path),
                msg::vbOKOnly | msg::vbInformation, AppTitle);
}

} // namespace tervan
