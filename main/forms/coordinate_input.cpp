#include "main/forms/coordinate_input.h"

#include "main/forms/norimenselect.h"
#include "main/forms/sectioninputtabs.h"
#include "main/section/sectionedit.h"
#include "main/section/sectionmeasure.h"
#include "main/section/slideshape.h"
#include "main/section/sloperanges.h"

#include "platform/msg/messagebox.h"
#include "ui/drawingview.h"
#include "ui/flatbutton.h"
#include "ui/guard.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tervan {

using namespace section;
using namespace section::basDrawAshiba;

namespace {

const QString AppTitle = QStringLiteral("TERVAN");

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
    const std::vector<int32_t> wide(codes.begin(), codes.end());
    SlideDrawLine line;
    for (const SlidePoint& p : GenerateSlideShape(points, wide)) {
        SlideDrawPoint d;
        d.X = p.X;
        d.Y = p.Y;
        d.IsArc = p.IsArc != 0;
        d.CenterX = p.Arc[0];
        d.CenterY = p.Arc[1];
        d.Radius = p.Arc[2];
        d.StartAngle = p.Arc[3];
        d.EndAngle = p.Arc[4];
        line.push_back(d);
    }
    return line;
}

} // namespace

coordinate_INPUT::coordinate_INPUT(prj::ProjectData& project, std::array<int32_t, 11>& colors, SectionWindowHost host,
                                   QWidget* owner)
    : QWidget(owner, Qt::Window), p_(project), colors_(colors), host_(std::move(host))
{
    setObjectName(QStringLiteral("coordinate_INPUT"));
    build();
}

coordinate_INPUT::~coordinate_INPUT() = default;

void coordinate_INPUT::build()
{
    auto* root = new QHBoxLayout(this);

    // Left pane: the flow chart, then the input or the result side.
    auto* left = new QVBoxLayout;
    auto* flow = new QGroupBox(QStringLiteral("フローチャート"), this);
    auto* flowBox = new QVBoxLayout(flow);
    const QString steps[] = {QStringLiteral("座標入力"), QStringLiteral("のり面指定"), QStringLiteral("自動計算 (配置条件)"),
                             QStringLiteral("概算工事費結果一覧")};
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
                returnTo_ = i + 1;
                CloseAutoForm();
            });
        });
    }
    flowBox->addLayout(tools);
    auto* velmo = new ui::FlatButton(QStringLiteral("データ互換"), flow);
    velmo->setObjectName(QStringLiteral("VmFBVelmoFile"));
    velmo->setEnabled(false); // the data exchange comes with its own window
    auto* tisou = new ui::FlatButton(QStringLiteral("地層認識"), flow);
    tisou->setObjectName(QStringLiteral("VmFBTisouNinshiki"));
    auto* more = new QHBoxLayout;
    more->addWidget(velmo);
    more->addWidget(tisou);
    flowBox->addLayout(more);
    left->addWidget(flow);
    connect(save, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdDataSave_Click(); }); });
    connect(tisou, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { Tisou_Ninshiki(); }); });

    sides_ = new QStackedWidget(this);
    auto* input = new QWidget(sides_);
    input->setObjectName(QStringLiteral("Frame9"));
    auto* inputBox = new QVBoxLayout(input);
    inputBox->setContentsMargins(0, 0, 0, 0);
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
    sides_->addWidget(input);

    auto* result = new QGroupBox(QStringLiteral("計算結果"), sides_);
    result->setObjectName(QStringLiteral("Frame3"));
    auto* resultBox = new QVBoxLayout(result);
    resultBox->addWidget(new QLabel(QStringLiteral("自動計算を実行すると、ここに配置パターンが表示されます。"), result));
    resultBox->addStretch();
    auto* toInput = button(QStringLiteral("CmdReplace_1"), QStringLiteral("座標表示"), result);
    resultBox->addWidget(toInput);
    sides_->addWidget(result);
    left->addWidget(sides_, 1);
    root->addLayout(left);

    connect(toResult, &QPushButton::clicked, this, [this] { ShowInputSide(false); });
    connect(toInput, &QPushButton::clicked, this, [this] { ShowInputSide(true); });
    connect(allDelete, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { tabs_->CmdAllDelete_Click(); }); });
    connect(Check2_, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            tabs_->GotoNextRow();
    });

    // Right pane: the drawing and its bottom bar.
    auto* right = new QVBoxLayout;
    vsDraw1_ = new ui::DrawingView(this);
    vsDraw1_->setObjectName(QStringLiteral("vsDraw1"));
    vsDraw1_->setMinimumSize(480, 480);
    right->addWidget(vsDraw1_, 1);
    auto* bar = new QHBoxLayout;
    cursorLabel_ = new QLabel(this);
    cursorLabel_->setObjectName(QStringLiteral("lblCursor"));
    bar->addWidget(cursorLabel_, 1);
    auto* close = button(QStringLiteral("CmdClose"), QStringLiteral("閉じる"), this);
    bar->addWidget(close);
    right->addLayout(bar);
    root->addLayout(right, 1);
    connect(close, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CloseAutoForm(); }); });

    connect(vsDraw1_, &ui::DrawingView::mouseDown, this, &coordinate_INPUT::onMouseDown);
    connect(vsDraw1_, &ui::DrawingView::mouseMove, this, &coordinate_INPUT::onMouseMove);
    connect(vsDraw1_, &ui::DrawingView::mouseUp, this, &coordinate_INPUT::onMouseUp);

    // The buttons of the tabs whose dialogs and outputs come later.
    for (const char* name : {"CmdTanenko", "CmdZahyou", "CmdZahyouWord"})
        if (auto* b = tabs_->findChild<QPushButton*>(QLatin1String(name)))
            b->setEnabled(false);

    drawing_ = std::make_unique<SectionDrawing>(vsDraw1_->surface(), t_, p_.Section.DrawRange, p_.Section.Lines,
                                                p_.RangesWk);
    drawing_->setSlideGenerator(generateForDrawing);
    resize(1180, 760);
}

void coordinate_INPUT::Open(bool autoFormOpened, bool anchorSettingsChanged, bool autoDataChanged)
{
    if (!reshowOnly(autoFormOpened, anchorSettingsChanged, autoDataChanged)) {
        guard_.open(p_);
        Form_Load();
        ClearKekkaList();
    }
    show();
    raise();
}

void coordinate_INPUT::Form_Load()
{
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

void coordinate_INPUT::ClearKekkaList()
{
    p_.AutoResults.clear();
}

void coordinate_INPUT::SetCaption()
{
    setWindowTitle(sectionCaption(host_.FileName ? host_.FileName() : QString()));
}

void coordinate_INPUT::coordinate_INPUT_EnabledCtrl(bool flag)
{
    busy_ = !flag;
    for (QWidget* w : {static_cast<QWidget*>(sides_), static_cast<QWidget*>(Check2_)})
        w->setEnabled(flag);
    for (const char* name : {"VmFBFlow_0", "VmFBFlow_1", "VmFBFlow_2", "VmFBFlow_3", "CmdDataSave", "Command23",
                             "Command24", "Command25", "VmFBTisouNinshiki", "CmdClose"})
        findChild<QWidget*>(QLatin1String(name))->setEnabled(flag);
    // The mouse picks the range ends while the range dialog is open, so the
    // drawing stays enabled; "マウス入力" tells the pick which mode it is in.
}

bool coordinate_INPUT::IsInputSide() const
{
    return sides_->currentIndex() == 0;
}

void coordinate_INPUT::ShowInputSide(bool flag)
{
    sides_->setCurrentIndex(flag ? 0 : 1);
}

DrawUnits coordinate_INPUT::units() const
{
    return DrawUnits{t_.DrawXMin, t_.DrawYMin, t_.DrawScale};
}

bool coordinate_INPUT::Tisou_Check()
{
    return strata_.Tisou_Check(p_.Section.Lines, t_.DrawYMin, units(), stbl_, *this);
}

void coordinate_INPUT::VmFBFlow_Click(int index)
{
    const SectionLines& lines = p_.Section.Lines;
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
        Check2_->setChecked(false);
        coordinate_INPUT_EnabledCtrl(false);
        NorimenSelectHooks hooks;
        hooks.ALL_Redraw = [this] { ALL_Redraw(); };
        hooks.Norimen_Line = [this](int n, bool select) { return drawing_->Norimen_Line(int16_t(n), select); };
        hooks.coordinate_INPUT_EnabledCtrl = [this](bool flag) {
            coordinate_INPUT_EnabledCtrl(flag);
            if (flag) {
                norimen_ = nullptr;
                ALL_Redraw();
            }
        };
        norimen_ = new Norimen_Select(lines, p_.Section.Ranges, p_.RangesWk, hooks, this);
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
        if (!host_.ShowConditions || !host_.ShowConditions()) {
            ALL_Redraw();
            return;
        }
        guard_.runStarted();
        ShowInputSide(false);
        coordinate_INPUT_EnabledCtrl(false);
        if (host_.ExecAutoCalc)
            host_.ExecAutoCalc();
        coordinate_INPUT_EnabledCtrl(true);
        if (host_.ShowResultList)
            host_.ShowResultList();
        return;
    }
    case 3: {
        const bool strataOk = Tisou_Check();
        const FlowCheck check = checkStepResultList(lines, strataOk, HasNorimenRange(p_.RangesWk));
        if (!check.ok) {
            msg::MsgBox(check.message, msg::vbOKOnly | msg::vbInformation, AppTitle);
            return;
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
    if (closing_)
        return;
    closing_ = true;
    hide();
    p_.AutoFormOpened = true;
    guard_.close(p_);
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
    event->ignore();
    ui::guard(this, [this] { CloseAutoForm(); });
}

// --- the drawing

void coordinate_INPUT::refresh()
{
    vsDraw1_->update();
}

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
    prj::InitAutoCalcData(p_);
}

void coordinate_INPUT::ResetRealArray()
{
    prj::ResetRealArray(p_);
}

bool coordinate_INPUT::WriteAncColorIni(const std::array<int32_t, 11>& colors)
{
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
    const int n = std::min<int>(count, int(stbl_.PolygonText.size()));
    for (int i = 0; i < n; ++i) {
        StrataPolygon polygon;
        polygon.Outline = stbl_.PolygonText[size_t(i)];
        polygon.LabelX = i < int(stbl_.PolygonInnerX.size()) ? stbl_.PolygonInnerX[size_t(i)] : 0;
        polygon.LabelY = i < int(stbl_.PolygonInnerY.size()) ? stbl_.PolygonInnerY[size_t(i)] : 0;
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
    cursorLabel_->setText(QStringLiteral("X=%1  Y=%2")
                              .arg(FromDrawX(t_, x), 0, 'f', 3)
                              .arg(FromDrawY(t_, y), 0, 'f', 3));
    mouse_.move(x, y, 0);
}

void coordinate_INPUT::onMouseUp(int button, int shift, float x, float y)
{
    ui::guard(this, [&] {
        MouseUpInput in;
        in.button = button;
        in.shift = shift;
        in.tab = tabs_->currentTab();
        in.inputSide = IsInputSide();
        in.mouseInput = Check2_->isChecked();
        const MouseUpResult r = mouseUp(in, mouse_);
        if (r.nearestPick) {
            double px = FromDrawX(t_, x);
            double py = FromDrawY(t_, y);
            GetNearestPointAll(p_.Section.Lines, int16_t(tabs_->GetCurrentLineKind()), px, py);
            DRAW_Picture_Aria(float(ToDrawX(t_, px)), float(ToDrawY(t_, py)), false);
        } else if (r.pick) {
            DRAW_Picture_Aria(x, y, false);
        }
    });
}

void coordinate_INPUT::DRAW_Picture_Aria(float x, float y, bool typed)
{
    const SectionLines& lines = p_.Section.Lines;
    int16_t kind = int16_t(tabs_->GetCurrentLineKind());
    const double px = typed ? x : roundToMillimetre(FromDrawX(t_, x));
    const double py = typed ? y : roundToMillimetre(FromDrawY(t_, y));
    const double tolerance = 100 / t_.DrawScale;

    if (Check2_->isEnabled() && !Check2_->isChecked()) {
        ALL_Redraw();
        const int16_t i = findSelectedPoint(lines, kind, px, py);
        if (i >= 0) {
            MarkPoint(lines.Zahyou(i, kind).X, lines.Zahyou(i, kind).Y);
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
    SectionLines& lines = p_.Section.Lines;
    const int g = std::min<int>(kind, 3);
    const int row = tabs_->activeRow(g);
    int k = row;
    if (lines.ZahyouCount[size_t(kind)] < row) {
        k = lines.ZahyouCount[size_t(kind)] + 1;
        if (k > PointCount) {
            msg::MsgBox(LineFullMessage(), msg::vbOKOnly | msg::vbExclamation, AppTitle);
            return;
        }
        lines.ZahyouCount[size_t(kind)] = int16_t(k);
        if (kind == KindSlip)
            lines.SuberimenKeijyou[size_t(k - 1)] = 0;
        else if (kind == KindAnchorage)
            lines.TeityakuKeijyou[size_t(k - 1)] = 0;
    }
    lines.Zahyou(k - 1, kind) = typZAHYOU{x, y};
    p_.gDataModified = true;
    tabs_->ShowZahyouGrid();
    tabs_->setActive(g, 1, k + 1, false);
    ALL_Redraw();
    CheckDuplicatePoint(lines, kind);
}

} // namespace tervan
