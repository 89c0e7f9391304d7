// frmAnchor: layout, load, tabs, the closing buttons and the explanation
// buttons. The tendon list is in frmanchor_tendons.cpp, the entry fields in
// frmanchor_entries.cpp.

#include "anchor/forms/frmanchor.h"

#include "anchor/catalog/adofunction.h"
#include "anchor/catalog/basselectanc.h"
#include "anchor/criteria/basancini.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/datakeeper.h"
#include "anchor/forms/cdlgresult.h"
#include "anchor/entry/ancinputcheck.h"
#include "anchor/entry/tendonlist.h"
#include "anchor/entry/tendonmaster.h"
#include "anchor/forms/entrykeys.h"
#include "anchor/forms/formregistry.h"
#include "anchor/forms/frmhosokuanchor.h"
#include "platform/msg/messagebox.h"
#include "ui/flatbutton.h"
#include "ui/fonts.h"
#include "ui/guard.h"
#include "ui/sheetview.h"
#include "ui/showform.h"
#include "ui/tabs.h"
#include "ui/textbox.h"
#include "ui/twips.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace lumo {

namespace {

using basAnchor::SettingBox;

// Names of the controls of an array: "opt012(0)".
QString indexed(const char* name, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// Hands back the pointer it was given with its own type, so a control can be created, named and
// stored in a member in one expression without a cast.
template <class W>
W* named(W* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

// The label gets no object name. Called without a parent, it belongs to no widget until a layout
// takes it in.
QLabel* label(const QString& text, QWidget* parent = nullptr)
{
    return new QLabel(text, parent);
}

// Object name first, visible caption second. The box has no parent yet; the layout it is added to
// gives it one.
QGroupBox* frame(const QString& name, const QString& caption)
{
    return named(new QGroupBox(caption), name);
}

// A widget holding one row of controls, left to right.
QWidget* row(std::initializer_list<QWidget*> widgets, bool stretch = true)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    // Without margins a row placed in a grid cell lines up with the plain widgets in the
    // neighbouring cells.
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* x : widgets)
        l->addWidget(x);
    // The stretch takes the spare width, which keeps the controls together at the left.
    if (stretch)
        l->addStretch();
    return w;
}

// n counts from 1, as showHelp() does, while the VmFlatBtn array counts from 0. helpButton(5) is
// therefore stored in VmFlatBtn[4], and its click calls showHelp(5).
ui::FlatButton* helpButton(int n)
{
    auto* b = ui::explanationButton(nullptr, QStringLiteral("VmFlatBtn%1").arg(n));
    b->setFixedSize(ui::twipsToPixels(735), ui::twipsToPixels(300));
    return b;
}

// The fraction of a formula: numerator over a line over denominator.
QWidget* fraction(QLabel* numerator, QLabel* denominator)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    l->addWidget(numerator);
    l->addWidget(line);
    l->addWidget(denominator);
    return w;
}

} // namespace

// The answer comes from okFlag_, which confirm() and RunCalculation() set and onCancel() clears. A
// load that failed also gives false, before anything is shown.
bool frmAnchor::ShowForm()
{
    frmAnchor form;
    if (!form.load())
        return false;
    ui::showModal(form, formRegistry());
    return form.okFlag();
}

// Builds and connects the controls but reads no data; that is left to load(), which has to succeed
// before the form is shown.
frmAnchor::frmAnchor(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAnchor"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Has to come before buildForm(), because the widths of the entry boxes are measured with the
    // font set here.
    setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), 9));
    buildForm();
    // The two allowable-tensile-force frames take turns in one place, one per
    // design standard. Both are as high as the taller, so that choosing the
    // standard never moves the design-condition fields below while the user
    // works in them.
    const int tensileHeight = std::max(fra041[0]->sizeHint().height(), fra041[1]->sizeHint().height());
    for (QGroupBox* f : fra041)
        f->setMinimumHeight(tensileHeight);
    // Needs the finished layout: it connects the control pointers and walks boxes_, both of which
    // buildForm() fills.
    connectControls();
}

frmAnchor::~frmAnchor()
{
    // The list's sheet is a member and goes before the dialog's widgets.
    sprTen2->setSheet(nullptr);
    // Counterpart of OpenConnection() in loadSteps(); the connection belongs to the form from the
    // load until here.
    ADOFunction::CloseConnection(cn_);
}

// Gives the library's record itself, not a copy. Although the method is const, whatever is written
// through the reference changes the kept record at once.
typANCINF& frmAnchor::rec() const
{
    return state().entry.pusrAnc;
}

// Read from the library state on each call, so the entry rules set up in connectControls() follow
// the unit in force when they are asked.
int frmAnchor::unit() const
{
    return state().pintUnit;
}

// Looks at filling_ alone. Code that sets controls from the record raises that flag first;
// otherwise the handlers would take the new control state for a user's choice. loading_ holds
// nothing back here.
template <class F>
void frmAnchor::unlessLoading(F&& f)
{
    if (!filling_)
        ui::guard(this, std::forward<F>(f));
}

// ---------------------------------------------------------------------------
// Layout
// ---------------------------------------------------------------------------

void frmAnchor::buildForm()
{
    SSTabAnchor = named(new ui::Tabs, QStringLiteral("SSTabAnchor"));
    // The order of the three tabs is fixed: enableTabFrames() picks the frames to enable by tab
    // index 0, 1 or 2.
    SSTabAnchor->addTab(buildStandardTab(), QStringLiteral("　適用基準　"));
    SSTabAnchor->addTab(buildFunctionTab(), QStringLiteral("　アンカー機能　"));
    SSTabAnchor->addTab(buildKindTab(), QStringLiteral("　アンカー種別　"));

    auto button = [](const char* name, const QString& caption) {
        auto* b = named(new QPushButton(caption), QLatin1String(name));
        b->setFont(ui::font(QStringLiteral("ＭＳ Ｐゴシック"), 9));
        b->setFixedHeight(ui::twipsToPixels(375));
        // In a dialog Qt makes push buttons auto-default, so Enter in an entry box could press one
        // of them and close the form or start a calculation.
        b->setAutoDefault(false);
        return b;
    };
    cmdJiCal = button("cmdJiCal", QStringLiteral("アンカー工計算へ"));
    cmdHanCal = button("cmdHanCal", QStringLiteral("反力体設定へ"));
    cmdAutoCal = button("cmdAutoCal", QStringLiteral("自動計算へ"));
    cmdCal = button("cmdCal", QStringLiteral("計算"));
    CmdOK = button("CmdOK", QStringLiteral("OK"));
    CmdCancel = button("CmdCancel", QStringLiteral("キャンセル"));

    auto* buttons = new QHBoxLayout;
    // All four are laid out, but loadSteps() shows either the first three or cmdCal alone,
    // depending on the kind of design.
    for (QPushButton* b : {cmdJiCal, cmdHanCal, cmdAutoCal, cmdCal})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(CmdOK);
    buttons->addWidget(CmdCancel);

    auto* main = new QVBoxLayout(this);
    // Ties the dialog's smallest size to what the layout needs, so that larger fonts make the form
    // grow and do not cut off controls.
    main->setSizeConstraint(QLayout::SetMinimumSize);
    main->addWidget(SSTabAnchor);
    main->addLayout(buttons);
    // At least the size of the original dialog; more where the fonts need it.
    SSTabAnchor->setMinimumSize(ui::twipsToPixels(9135) - 22, ui::twipsToPixels(7560) - 60);
}

QWidget* frmAnchor::buildStandardTab()
{
    fra010 = named(new QWidget, QStringLiteral("fra010"));
    auto* l = new QVBoxLayout(fra010);

    fra012 = frame(QStringLiteral("fra012"), QStringLiteral("アンカー適用基準"));
    auto* l012 = new QVBoxLayout(fra012);
    // The index of an option is the value of bytAssType it stands for; loadRecordToForm() uses the
    // stored value directly as the index.
    opt012[0] = named(new QRadioButton(QStringLiteral("グラウンドアンカー設計・施工基準,同解説　（社）地盤工学会")),
                      indexed("opt012", 0));
    opt012[1] = named(new QRadioButton(QStringLiteral("建築地盤アンカー設計施工指針・同解説　（社）日本建築学会")),
                      indexed("opt012", 1));
    l012->addWidget(opt012[0]);
    l012->addWidget(opt012[1]);
    l->addWidget(fra012);

    // Allowable tensile force: the ranks of the ground-anchor standard, or
    // the two stages of the building guideline.
    fra041[0] = frame(indexed("fra041", 0), QStringLiteral("許容引張力の選択"));
    auto* g0 = new QGridLayout(fra041[0]);
    const QString ranks[] = {QStringLiteral("ランクB"), QStringLiteral("ランクA(常時)"), QStringLiteral("ランクA(地震時)")};
    g0->addWidget(label(QStringLiteral("引張荷重(Tus)に対して")), 1, 0);
    g0->addWidget(label(QStringLiteral("降伏荷重(Tys)に対して")), 2, 0);
    // One pass fills one column: the rank option in row 0 and its two labels in rows 1 and 2, next
    // to the captions in column 0. The label names count from 1, so lbl041[0] is named
    // "lbl041(1)".
    for (int i = 0; i < 3; ++i) {
        opt041[i] = named(new QRadioButton(ranks[i]), indexed("opt041", i));
        lbl041[i] = named(label(QString()), indexed("lbl041", i + 1));
        lbl042[i] = named(label(QString()), indexed("lbl042", i + 1));
        g0->addWidget(opt041[i], 0, i + 1);
        g0->addWidget(lbl041[i], 1, i + 1);
        g0->addWidget(lbl042[i], 2, i + 1);
    }
    l->addWidget(fra041[0]);

    fra041[1] = frame(indexed("fra041", 1), QStringLiteral("許容引張力"));
    auto* g1 = new QGridLayout(fra041[1]);
    g1->addWidget(label(QStringLiteral("緊張力導入時")), 0, 0);
    g1->addWidget(label(QStringLiteral("定着完了時")), 1, 0);
    for (int i = 0; i < 4; ++i) {
        lbl043[i] = named(label(QString()), indexed("lbl043", i + 1));
        lbl044[i] = named(label(QString()), indexed("lbl044", i + 1));
        g1->addWidget(lbl043[i], 0, i + 1);
        g1->addWidget(lbl044[i], 1, i + 1);
    }
    // Columns 1 to 4 hold the labels; the empty column 5 takes the spare width and keeps them
    // close to their captions.
    g1->setColumnStretch(5, 1);
    l->addWidget(fra041[1]);

    l->addWidget(buildDesignConditions());
    l->addStretch();
    return fra010;
}

QGroupBox* frmAnchor::buildDesignConditions()
{
    fra013 = frame(QStringLiteral("fra013"), QStringLiteral("設計条件"));
    auto* l = new QVBoxLayout(fra013);

    // Makes a right-aligned box for about chars digits: with chars 4 it is at most six digits plus
    // 8 pixels wide. The entry in boxes_ matters most, since connectControls() walks that map to
    // attach the validation and key rules; a box left out of it would get neither.
    auto textBox = [this](SettingBox b, const QString& name, int chars) {
        auto* t = named(new ui::TextBox, name);
        t->setMaximumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * (chars + 2) + 8);
        t->setAlignment(Qt::AlignRight);
        boxes_[b] = t;
        return t;
    };
    auto* low = textBox(SettingBox::IncLow, indexed("imTxt025", 0), 4);
    auto* upp = textBox(SettingBox::IncUpp, indexed("imTxt025", 1), 4);
    auto* step = textBox(SettingBox::IncInt, indexed("imTxt025", 2), 4);
    VmFlatBtn[4] = helpButton(5);
    l->addWidget(row({label(QStringLiteral("アンカー傾角")), label(QStringLiteral("α ＝")), low,
                      label(QStringLiteral("～")), upp, label(QStringLiteral("(°)  ピッチ")), step,
                      label(QStringLiteral("(°) ")), label(QStringLiteral("(水平より下向を正）")), VmFlatBtn[4]}));

    // Required horizontal force: always the SI value, per metre or per anchor.
    optDodome[0] = named(new QRadioButton(QStringLiteral("kN/m")), indexed("optDodome", 0));
    optDodome[1] = named(new QRadioButton(QStringLiteral("kN/本")), indexed("optDodome", 1));
    // Makes the two units exclude each other whatever widget becomes their parent; row() puts them
    // into a widget of its own further down.
    auto* unitGroup = new QButtonGroup(fra013);
    unitGroup->addButton(optDodome[0]);
    unitGroup->addButton(optDodome[1]);
    imNumDodome[0] = textBox(SettingBox::HorForce, indexed("imNumDodome", 0), 7);
    imNumDodome[1] = textBox(SettingBox::HorInterval, indexed("imNumDodome", 1), 7);
    lblDodome[0] = named(label(QStringLiteral("単位")), indexed("lblDodome", 0));
    lblDodome[1] = named(label(QStringLiteral("必要水平力")), indexed("lblDodome", 1));
    lblDodome[2] = named(label(QStringLiteral("Po ＝")), indexed("lblDodome", 2));
    lblDodome[3] = named(label(QStringLiteral("(kN/m)")), indexed("lblDodome", 3));
    lblDodome[4] = named(label(QStringLiteral("水平間隔")), indexed("lblDodome", 4));
    lblDodome[5] = named(label(QStringLiteral("a  ＝")), indexed("lblDodome", 5));
    lblDodome[6] = named(label(QStringLiteral("(m)")), indexed("lblDodome", 6));
    auto* forces = new QGridLayout;
    forces->addWidget(lblDodome[1], 0, 0);
    forces->addWidget(lblDodome[2], 0, 1);
    forces->addWidget(imNumDodome[0], 0, 2);
    forces->addWidget(lblDodome[3], 0, 3);
    forces->addWidget(row({lblDodome[0], optDodome[0], optDodome[1]}), 0, 4);
    forces->addWidget(lblDodome[4], 1, 0);
    forces->addWidget(lblDodome[5], 1, 1);
    forces->addWidget(imNumDodome[1], 1, 2);
    forces->addWidget(lblDodome[6], 1, 3);
    forces->setColumnStretch(5, 1);
    l->addLayout(forces);
    // The force first, then its unit, then the spacing: the order they read.
    setTabOrder(imNumDodome[0], optDodome[0]);
    setTabOrder(optDodome[0], optDodome[1]);
    setTabOrder(optDodome[1], imNumDodome[1]);

    // The two diameter options become children of this frame, so they form an exclusive pair of
    // their own and do not affect the other options of the design conditions.
    auto* drill = frame(QStringLiteral("fraSakukou"), QStringLiteral("削孔径"));
    auto* dl = new QHBoxLayout(drill);
    OptSakukou[0] = named(new QRadioButton(QStringLiteral("各アンカー鋼材の登録値")), indexed("OptSakukou", 0));
    OptSakukou[1] = named(new QRadioButton(QStringLiteral("固定値")), indexed("OptSakukou", 1));
    auto* sakukou = textBox(SettingBox::Sakukou, QStringLiteral("imTSakukou"), 3);
    LblSakukou = named(label(QStringLiteral("(mm)")), QStringLiteral("LblSakukou"));
    CmdFai = named(new QPushButton(QStringLiteral("参考値")), QStringLiteral("CmdFai"));
    CmdFai->setAutoDefault(false);
    // The list type is spelled out because the elements are pointers to different classes, from
    // which a plain braced list could not deduce a common type.
    for (QWidget* w : std::initializer_list<QWidget*>{OptSakukou[0], OptSakukou[1], sakukou, LblSakukou, CmdFai})
        dl->addWidget(w);
    dl->addStretch();
    l->addWidget(drill);
    return fra013;
}

QWidget* frmAnchor::buildFunctionTab()
{
    fra030 = named(new QWidget, QStringLiteral("fra030"));
    auto* l = new QVBoxLayout(fra030);
    l->addWidget(buildFormulaFrame());
    l->addWidget(buildFunctionFrame());
    // Keeps both frames at the top of the page when the tab is higher than they are.
    l->addStretch();
    return fra030;
}

QGroupBox* frmAnchor::buildFormulaFrame()
{
    fra031 = frame(QStringLiteral("fra031"), QStringLiteral("計算式の選択"));
    auto* g = new QGridLayout(fra031);
    // lbl030 holds numerator and denominator in pairs. Formula 0 subtracts the cosβ part of the
    // anchor force from the sliding force in the denominator; formula 1 adds it to the resistance
    // in the numerator and leaves the denominator alone.
    lbl030[0] = label(QStringLiteral("[すべりに抵抗する力]＋[必要アンカー力]・sinβ・tanφ"));
    lbl030[1] = label(QStringLiteral("　　[すべろうとする力]－[必要アンカー力]・cosβ"));
    lbl030[2] = label(QStringLiteral("[すべりに抵抗する力]＋[必要アンカー力]・[sinβ・tanφ＋cosβ]"));
    // Eleven full-width spaces (U+3000) push the short denominator towards the middle of the long
    // line above it.
    lbl030[3] = label(QString(11, QChar(0x3000)) + QStringLiteral("[すべろうとする力]"));
    for (int i = 0; i < 4; ++i)
        lbl030[i]->setObjectName(indexed("lbl030", i));
    // With i = 0 the option goes to row 1 with labels 0 and 1 as its fraction, with i = 1 to row 3
    // with labels 2 and 3. The index is also the value kept in bytCalType.
    for (int i = 0; i < 2; ++i) {
        opt031[i] = named(new QRadioButton(QStringLiteral("PFs ＝")), indexed("opt031", i));
        g->addWidget(opt031[i], i * 2 + 1, 0);
        g->addWidget(fraction(lbl030[i * 2], lbl030[i * 2 + 1]), i * 2 + 1, 1);
    }
    VmFlatBtn[3] = helpButton(4);
    g->addWidget(VmFlatBtn[3], 0, 2, Qt::AlignRight);
    g->addWidget(label(QStringLiteral("PFs：計画安全率")), 5, 1);
    g->addWidget(label(QStringLiteral("β ：アンカーとすべり面のなす角度")), 6, 1);
    g->addWidget(label(QStringLiteral("φ ：内部摩擦角")), 7, 1);

    lbl031 = named(label(QStringLiteral("計画安全率  PFs ＝")), QStringLiteral("lbl031"));
    auto* pfs = named(new ui::TextBox, QStringLiteral("imTxt031"));
    pfs->setMaximumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 6 + 8);
    pfs->setAlignment(Qt::AlignRight);
    // This box is made without the helper of the design conditions, so it has to be entered in
    // boxes_ here to be filled and validated like the others.
    boxes_[SettingBox::PSafetyFac] = pfs;
    VmFlatBtn[1] = helpButton(2);
    g->addWidget(row({lbl031, pfs, VmFlatBtn[1]}), 8, 1);
    g->setColumnStretch(1, 1);
    return fra031;
}

QGroupBox* frmAnchor::buildFunctionFrame()
{
    fra032 = frame(QStringLiteral("fra032"), QStringLiteral("アンカー機能の選定"));
    auto* l = new QVBoxLayout(fra032);
    // Check boxes, not options, because an anchor can have both effects at once. Index 0 goes with
    // bytEffPul and index 1 with bytEffClamp.
    chkEff[0] = named(new QCheckBox(QStringLiteral("引き止め効果")), indexed("chkEff", 0));
    chkEff[1] = named(new QCheckBox(QStringLiteral("締め付け効果")), indexed("chkEff", 1));
    VmFlatBtn[2] = helpButton(3);
    l->addWidget(row({chkEff[0], chkEff[1], VmFlatBtn[2]}));

    fra033 = named(new QWidget, QStringLiteral("fra033"));
    auto* g = new QGridLayout(fra033);
    opt032[0] = named(new QRadioButton(QStringLiteral("tanφ ＝")), indexed("opt032", 0));
    opt032[1] = named(new QRadioButton(QStringLiteral("φ ＝")), indexed("opt032", 1));
    // In the order of opt032: option 0 goes with the tanφ box and option 1 with the φ box.
    const SettingBox kinds[] = {SettingBox::TanPhi, SettingBox::Phi};
    for (int i = 0; i < 2; ++i) {
        auto* t = named(new ui::TextBox, indexed("imTxt032", i));
        t->setMaximumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 9 + 8);
        t->setAlignment(Qt::AlignRight);
        boxes_[kinds[i]] = t;
        g->addWidget(opt032[i], i, 0);
        g->addWidget(t, i, 1);
    }
    // Placed in row 1 only: φ is an angle in degrees, while tanφ above it has no unit.
    g->addWidget(label(QStringLiteral("(°)")), 1, 2);
    g->setColumnStretch(3, 1);
    l->addWidget(fra033);
    return fra032;
}

QWidget* frmAnchor::buildKindTab()
{
    fra050 = named(new QWidget, QStringLiteral("fra050"));
    auto* l = new QVBoxLayout(fra050);

    // The position in this list is the selection type kept in intSelectType: 0 searches, 1 picks
    // several methods, 2 has the method already decided.
    const QString ways[] = {QStringLiteral("アンカー工法を検索する"), QStringLiteral("複数の工法を任意に選定する"),
                            QStringLiteral("採用工法が決まっている")};
    auto* choice = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        OptSelectAncType[i] = named(new QRadioButton(ways[i]), indexed("OptSelectAncType", i));
        choice->addWidget(OptSelectAncType[i], i, 0);
    }
    VmFlatBtn[0] = helpButton(1);
    choice->addWidget(VmFlatBtn[0], 0, 1);
    CmdAncSelect = named(new QPushButton(QStringLiteral("アンカー工法選択")), QStringLiteral("CmdAncSelect"));
    CmdAncSelect->setAutoDefault(false);
    choice->addWidget(CmdAncSelect, 2, 1);
    choice->setColumnStretch(2, 1);
    l->addLayout(choice);

    sprTen2 = named(new ui::SheetView, QStringLiteral("sprTen2"));
    // The stretch factor gives the list the spare height of the page; the options above and the
    // ground conditions below keep theirs.
    l->addWidget(sprTen2, 1);

    // Ground conditions: tau (ground-anchor standard) or tau_a (building
    // guideline), the design safety factor, the rounding unit.
    const QString captions[] = {QStringLiteral("アンカー体周面摩擦抵抗     τ ＝"),
                                QStringLiteral("定着地盤の許容摩擦応力度  τa ＝"),
                                QStringLiteral("設計安全率                 Fs ＝")};
    // Runs parallel to captions and names: one index ties together the caption, the box, the unit
    // label and the reference button of a line. The button later passes the same index to
    // onCriteriaReference(), so the arrays can only be reordered together.
    const SettingBox kinds[] = {SettingBox::ResFri, SettingBox::StrsFri, SettingBox::DSafetyFac};
    const char* names[] = {"imTxt051", "imTxt052", "imTxt053"};
    auto* g = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        lbl051[i] = named(label(captions[i]), indexed("lbl051", i));
        auto* t = named(new ui::TextBox, QLatin1String(names[i]));
        t->setMaximumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 7 + 8);
        t->setAlignment(Qt::AlignRight);
        boxes_[kinds[i]] = t;
        lbl052[i] = named(label(QString()), indexed("lbl052", i));
        cmdEx[i] = named(new QPushButton(QStringLiteral("参考値")), indexed("cmdEx", i));
        cmdEx[i]->setAutoDefault(false);
        g->addWidget(lbl051[i], i, 0);
        g->addWidget(t, i, 1);
        g->addWidget(lbl052[i], i, 2);
        g->addWidget(cmdEx[i], i, 3);
    }
    // Stands outside the loop because it has no reference button and its unit is a fixed text.
    auto* rnd = named(new ui::TextBox, QStringLiteral("imTxt054"));
    rnd->setMaximumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 7 + 8);
    rnd->setAlignment(Qt::AlignRight);
    boxes_[SettingBox::RndUnit] = rnd;
    g->addWidget(label(QStringLiteral("アンカー体長の丸め単位")), 3, 0);
    g->addWidget(rnd, 3, 1);
    g->addWidget(label(QStringLiteral("(m)")), 3, 2);
    g->setColumnStretch(4, 1);
    l->addLayout(g);
    return fra050;
}

// ---------------------------------------------------------------------------
// Load
// ---------------------------------------------------------------------------

bool frmAnchor::load()
{
    // Whatever stops the load (an unreadable tendon master or criteria file,
    // a database error) ends in the library's fatal error, and the form is
    // not shown.
    bool loaded = false;
    // Both results count: the guard tells whether the steps ran through, and loaded tells whether
    // they ended in success. loadSteps() can also return false without an exception, when the
    // tendon master or the criteria cannot be read.
    if (ui::guard(this, [this, &loaded] { loaded = loadSteps(); }) && loaded)
        return true;
    basAnchor::FatalError();
    return false;
}

bool frmAnchor::loadSteps()
{
    // The sheet has to be set up before loadRecordToForm() fills it with the record's tendons.
    prepareTendonList();
    // The form works on its own copy of the search conditions. confirm() copies it back, so
    // cancelling leaves the stored conditions as they were.
    dataCheck_.Copy(state().entry.dataCheck);

    ADOFunction::OpenConnection(cn_, catalogPath(QStringLiteral("dbAncKensaku.mdb")));
    // Starts from an empty converter, so that a repeated load() keeps nothing of the earlier
    // table.
    conv_ = IdConvertor();
    LoadMethodNumberTable(conv_);
    basSelectAnc::RebuildMethodList(cn_);

    // Stands for "not confirmed" until confirm() or RunCalculation() writes another code, so a
    // load that stops further down leaves 0 for the main program.
    state().entry.frmAnchorClose_Flag = 0;
    // Always a fresh cache and fresh criteria: the registration dialogs may
    // have changed them since the last opening.
    if (!basAnchor::LoadTendonMaster() || !basAncIni::ReadAllAncIni())
        return false;
    // Has to follow the reading of the tendon master, because the record's tendons are matched
    // against it.
    loadRecordToForm();

    SSTabAnchor->setCurrentIndex(0);
    // Called directly because onTabClicked() does nothing while the tab index stays the same,
    // which is the case when the form opens on its first tab.
    enableTabFrames(0);

    // Any value other than 0 counts as earth-retaining. This decides which calculation buttons
    // appear, and whether the horizontal force and spacing are filled in.
    const bool earthRetaining = rec().bytExtType != 0;
    cmdJiCal->setVisible(!earthRetaining);
    cmdHanCal->setVisible(!earthRetaining);
    cmdAutoCal->setVisible(!earthRetaining);
    cmdCal->setVisible(earthRetaining);
    if (earthRetaining) {
        // Earth-retaining design leaves only option 1, the free choice of several methods; the
        // search and the single decided method cannot be clicked.
        OptSelectAncType[0]->setEnabled(false);
        OptSelectAncType[2]->setEnabled(false);
        setWindowTitle(QStringLiteral("土留めアンカー工計算条件"));
        setBoxText(SettingBox::HorForce, basAnchor::SettingBoxText(SettingBox::HorForce, rec(), unit()));
        setBoxText(SettingBox::HorInterval, basAnchor::SettingBoxText(SettingBox::HorInterval, rec(), unit()));
        // Only a stored 1 selects kN/本. Every other value, for example 2, falls back to index 0,
        // kN/m, so the array index stays in range.
        const int horUnit = rec().usrHor[0].bytHorUnit == 1 ? 1 : 0;
        // With the flag raised the toggled signal does not reach the handler. The direct call
        // below then runs it exactly once, even where the option was already checked and no signal
        // would come.
        filling_ = true;
        optDodome[static_cast<std::size_t>(horUnit)]->setChecked(true);
        filling_ = false;
        onDodomeUnitClicked(horUnit);
    } else {
        setWindowTitle(QStringLiteral("アンカー設定"));
    }

    // The stored selection type: its option, and for a type other than the
    // search its method list.
    loading_ = true;
    ClearSelection();
    const int type = state().entry.intSelectType;
    // The type is used as an array index, so a stored value outside 0 to 2 is passed over: no
    // option is checked and the list stays as ClearSelection() left it.
    if (type >= 0 && type <= 2) {
        // setChecked() does not emit clicked, the signal these options are connected to. That is
        // why the handler is called by hand for types 1 and 2.
        OptSelectAncType[static_cast<std::size_t>(type)]->setChecked(true);
        if (type != 0)
            onSelectTypeClicked(type);
    }
    loading_ = false;
    return true;
}

bool frmAnchor::loadRecordToForm()
{
    // Stays raised during the whole fill. Setting an option emits toggled, and the handlers would
    // otherwise act on a form that is only partly filled.
    filling_ = true;
    typANCINF& r = rec();
    // Tendons the tendon master cannot list are named once; the list and the
    // record keep the others, each row with its own entry.
    const std::vector<int> unmatched = basAnchor::MergeRecordTendons(r);
    const QString notice = unmatched.empty() ? QString() : basAnchor::UnmatchedTendonsMessage(r, unmatched);
    basAnchor::RebuildChosenTendonList();
    basAnchor::FillTendonList(tendonSheet_, r, 0, unit());
    if (!notice.isEmpty())
        msg::MsgBox(notice, msg::vbOKOnly | msg::vbExclamation);

    ShowDesignConditions(r.bytExtType);
    // The array has two options, so a stored value of 2 or more checks neither and is not used as
    // an index.
    if (r.bytAssType <= 1)
        opt012[r.bytAssType]->setChecked(true);
    // Called directly, here and for the formula and the clamp effect below, because the click
    // handlers are held back while filling_ is set.
    ShowStandardDependent(r.bytAssType);
    if (r.bytCalType <= 1)
        opt031[r.bytCalType]->setChecked(true);
    ShowPFsEntry(r.bytCalType);
    chkEff[0]->setChecked(r.bytEffPul == 1);
    chkEff[1]->setChecked(r.bytEffClamp == 1);
    ShowClampEntry(r.bytEffClamp);
    // An angle of 0 counts as not entered: the two friction boxes are then left alone and do not
    // show a zero.
    if (r.sngAngFri != 0) {
        setBoxText(SettingBox::TanPhi, basAnchor::SettingBoxText(SettingBox::TanPhi, r, unit()));
        setBoxText(SettingBox::Phi, basAnchor::SettingBoxText(SettingBox::Phi, r, unit()));
    }
    RefreshTensileFactorLabels();
    ApplyUnitToForm();
    filling_ = false;
    return true;
}

// ---------------------------------------------------------------------------
// Tabs
// ---------------------------------------------------------------------------

void frmAnchor::onTabClicked(int previousTab)
{
    // previousTab is the tab that was open before the click. A click on the tab already open gives
    // the same index, and the frames stay as they are.
    if (SSTabAnchor->currentIndex() == previousTab)
        return;
    enableTabFrames(SSTabAnchor->currentIndex());
}

// Only the frames of the current tab take input, so that a key that moves
// the focus never lands in a page the user does not see.
void frmAnchor::enableTabFrames(int tab)
{
    // Everything goes off first, then the current tab's frames come on. A frame disabled by its
    // own call stays disabled when its parent is enabled, so each inner frame named here must also
    // appear in the list of its tab below.
    for (QWidget* w : std::initializer_list<QWidget*>{fra010, fra012, fra013, fra030, fra031, fra032, fra033,
                                                     fra041[0], fra041[1], fra050})
        w->setEnabled(false);
    switch (tab) {
    case 0:
        for (QWidget* w : std::initializer_list<QWidget*>{fra010, fra012, fra013, fra041[0], fra041[1]})
            w->setEnabled(true);
        break;
    case 1:
        for (QWidget* w : std::initializer_list<QWidget*>{fra030, fra031, fra032, fra033})
            w->setEnabled(true);
        break;
    case 2:
        fra050->setEnabled(true);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Closing
// ---------------------------------------------------------------------------

// The confirming buttons: OK (code 1) closes after the building-guideline
// test; the jump buttons (codes 2 to 4) also need the full input check.
bool frmAnchor::confirm(uint8_t closeCode, bool fullCheck)
{
    // Both tests come before anything is written, so a refused confirmation leaves the form open
    // with the close code and the stored search conditions unchanged. CheckAncData() reports a
    // passed check with 0.
    if (!basAnchor::CheckBuildingGuideline(rec()))
        return false;
    if (fullCheck && basAnchor::CheckAncData(rec()) != 0)
        return false;
    EntryState& e = state().entry;
    e.frmAnchorClose_Flag = closeCode;
    okFlag_ = true;
    basAnchor::ApplyAnchorageHeads(rec(), e.TeityakuMethod, e.LiftoffHead, e.FixHead);
    // Takes over the working copy made in loadSteps(); from here on the changed search conditions
    // are the library's.
    e.dataCheck.Copy(dataCheck_);
    accept();
    return true;
}

void frmAnchor::onCal()
{
    // RunCalculation() does the input check but not this guideline test, so it has to be done
    // before the call.
    if (!basAnchor::CheckBuildingGuideline(rec()))
        return;
    // A run started by the button begins anew, without the free lengths and the position settings
    // of an earlier one. onActivated() calls RunCalculation() directly and so keeps them.
    DataKeeperForAncDll().ClearFreeLength();
    EntryState& e = state().entry;
    e.OppCalClose_Flag = 0;
    e.PosCheckNo = 0;
    e.PosSortKey = 0;
    RunCalculation();
}

void frmAnchor::RunCalculation()
{
    if (basAnchor::CheckAncData(rec()) != 0)
        return;
    EntryState& e = state().entry;
    // The same code as the jump to the reaction body, written before the result form opens. If the
    // user comes back to the settings and cancels, onCancel() resets both the code and okFlag_.
    e.frmAnchorClose_Flag = 3;
    okFlag_ = true;
    basAnchor::ApplyAnchorageHeads(rec(), e.TeityakuMethod, e.LiftoffHead, e.FixHead);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool shown = false;
    try {
        shown = RunResultForm(this);
    } catch (...) {
        // Override cursors are stacked, so each one set needs its own restore. Without this the
        // wait cursor would stay after an exception, which is then passed on to the guard around
        // the handler.
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    // Nothing calculated, or back to the settings: the form stays.
    if (!shown)
        return;
    // OppCalClose_Flag 1 closes the form whatever Closed1 holds. Otherwise Closed1 decides: 0, 1,
    // 3 and 4 close it, while 2 and values from 5 up keep it open for further changes.
    if (e.OppCalClose_Flag == 1 || e.Closed1 < 2 || e.Closed1 == 3 || e.Closed1 == 4)
        accept();
}

void frmAnchor::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The event comes both when the window gains and when it loses the activation; the second test
    // lets only the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        ui::guard(this, [this] { onActivated(); });
}

// The close action goes back to 2 at once, so that the next activation (the
// form becoming active again when the result form has closed) does not start
// another run. The run itself waits until the activation has been handled:
// the result form is modal and must not open inside the window system's
// activation.
void frmAnchor::onActivated()
{
    EntryState& e = state().entry;
    if (!isVisible() || (e.Closed1 != 1 && e.Closed1 != 3))
        return;
    e.Closed1 = 2;
    // With the form as context object, the pending call is dropped if the form is destroyed first.
    QTimer::singleShot(0, this, [this] {
        ui::guard(this, [this] {
            // Tested again because the form can have been closed between the activation and this
            // delayed call.
            if (isVisible())
                RunCalculation();
        });
    });
}

// dataCheck_ is not copied back, so changed search conditions are lost with the form. The record
// was edited in place and is not restored here.
void frmAnchor::onCancel()
{
    state().entry.frmAnchorClose_Flag = 0;
    okFlag_ = false;
    reject();
}

// The number is the one in the button's name, counted from 1; any other number opens nothing.
void frmAnchor::showHelp(int button)
{
    switch (button) {
    case 1: frmHosokuAncSelect::ShowForm(this); break;
    case 2: frmHosokuPFsDlg::ShowForm(this); break;
    case 3: frmHosokuKouka::ShowForm(this); break;
    case 4: frmHosokuPFs::ShowForm(this); break;
    case 5: frmHosokuDodomeAlpha::ShowForm(this); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------
// Signals
// ---------------------------------------------------------------------------

void frmAnchor::connectControls()
{
    // Wraps a handler so that its exceptions end in the guard and do not pass through Qt's event
    // loop. The handler is copied into the connection because it outlives this function.
    auto slot = [this](auto f) { return [this, f] { ui::guard(this, f); }; };
    connect(CmdOK, &QPushButton::clicked, this, slot([this] { confirm(1, false); }));
    connect(cmdJiCal, &QPushButton::clicked, this, slot([this] { confirm(2, true); }));
    connect(cmdHanCal, &QPushButton::clicked, this, slot([this] { confirm(3, true); }));
    connect(cmdAutoCal, &QPushButton::clicked, this, slot([this] { confirm(4, true); }));
    connect(CmdCancel, &QPushButton::clicked, this, slot([this] { onCancel(); }));
    connect(cmdCal, &QPushButton::clicked, this, slot([this] { onCal(); }));
    connect(SSTabAnchor, &ui::Tabs::tabClicked, this,
            [this](int previous) { ui::guard(this, [this, previous] { onTabClicked(previous); }); });
    for (int i = 0; i < 5; ++i)
        connect(VmFlatBtn[i], &QPushButton::clicked, this, slot([this, i] { showHelp(i + 1); }));

    // toggled is emitted by the option going off as well as by the one coming on. Passing on only
    // the latter runs one handler for each change of choice.
    auto onToggle = [this](QAbstractButton* b, auto handler) {
        connect(b, &QAbstractButton::toggled, this, [this, handler](bool on) {
            if (on)
                unlessLoading(handler);
        });
    };
    for (int i = 0; i < 2; ++i) {
        onToggle(opt012[i], [this, i] { onStandardClicked(i); });
        onToggle(opt031[i], [this, i] { onFormulaClicked(i); });
        onToggle(opt032[i], [this, i] { onFrictionKindClicked(i); });
        onToggle(OptSakukou[i], [this, i] { onSakukouTypeClicked(i); });
        onToggle(optDodome[i], [this, i] { onDodomeUnitClicked(i); });
        // Connected without onToggle, because clearing an effect has to reach the handler just as
        // setting it does.
        connect(chkEff[i], &QCheckBox::clicked, this, [this, i] { unlessLoading([this, i] { onEffectClicked(i); }); });
    }
    for (int i = 0; i < 3; ++i) {
        onToggle(opt041[i], [this, i] { onTensileClicked(i); });
        // clicked also comes when the chosen option is clicked again, so the user can repeat a
        // selection type; toggled would stay silent then.
        connect(OptSelectAncType[i], &QRadioButton::clicked, this,
                [this, i] { unlessLoading([this, i] { onSelectTypeClicked(i); }); });
    }
    // A QLabel has no clicked signal, so the formula labels are watched through eventFilter().
    for (int i = 0; i < 4; ++i) {
        lbl030[i]->installEventFilter(this);
    }
    for (auto& [kind, w] : boxes_) {
        // A plain copy for the lambdas below, which cannot portably capture a name from a
        // structured binding before C++20.
        const SettingBox k = kind;
        // The map holds plain QLineEdit pointers, but the validate signal belongs to ui::TextBox.
        // A box of another class gives null and is passed over.
        auto* t = qobject_cast<ui::TextBox*>(w);
        if (!t)
            continue;
        connect(t, &ui::TextBox::validate, this,
                [this, k](bool* cancel) { ui::guard(this, [this, k, cancel] { onBoxValidate(k, cancel); }); });
        // Keys and pastes are held to the box's rule; one it refuses is
        // tested at once as leaving the box with that text would be.
        holdEntryKeys(
            *t,
            [this, k] {
                // Asked anew each time and not stored once, because the allowed range and pattern
                // can depend on the unit.
                const basAnchor::BoxRule r = basAnchor::SettingBoxRule(k, unit());
                return EntryKeyRule{r.min, r.max, r.pattern};
            },
            [this, k](const QString& given) {
                // The null cancel pointer says that no change of focus is waiting to be stopped.
                // The refused text is handed over separately because the box itself need not
                // contain it.
                ui::guard(this, [this, k, &given] { onBoxValidate(k, nullptr, given); });
            });
        if (k == SettingBox::HorForce || k == SettingBox::HorInterval)
            t->installEventFilter(this);
        // textEdited comes only from the user's editing, not from setText(), so filling these
        // boxes from code does not count as a change.
        if (k == SettingBox::HorForce || k == SettingBox::HorInterval)
            connect(t, &QLineEdit::textEdited, this, [this, k] { unlessLoading([this, k] { onHorizontalChanged(k); }); });
    }
    connect(CmdFai, &QPushButton::clicked, this, slot([this] { onReferenceDiameter(); }));
    for (int i = 0; i < 3; ++i)
        connect(cmdEx[size_t(i)], &QPushButton::clicked, this, slot([this, i] { onCriteriaReference(i); }));
    connect(CmdAncSelect, &QPushButton::clicked, this, slot([this] { onAncSelect(); }));
    connect(sprTen2, &ui::SheetView::changed, this,
            [this](int c, int r) { ui::guard(this, [this, c, r] { onTendonChanged(c, r); }); });
    // The handler can write to cancel to keep the cursor in the cell. This works, as does
    // capturing by reference, because the guard runs the handler before it returns.
    connect(sprTen2, &ui::SheetView::leaveCell, this, [this](int c, int r, int nc, int nr, bool* cancel) {
        ui::guard(this, [&] { onTendonLeaveCell(c, r, nc, nr, cancel); });
    });
    connect(sprTen2, &ui::SheetView::buttonClicked, this,
            [this](int c, int r, int down) { ui::guard(this, [this, c, r, down] { onTendonButton(c, r, down); }); });
}

} // namespace lumo
