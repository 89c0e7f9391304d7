/*
 * Edits the waler calculation settings on working copies of the two records held in the shared
 * module state. The constructor builds and connects the controls first, then loads the records
 * into them; from then on the controls write their members as they change. Because loading sets
 * off the same handlers, Form_Load works from an untouched snapshot. Calculate checks the input,
 * publishes the copies to the shared state and opens the result window, while OK publishes and
 * closes. Cancel publishes nothing itself, but does not take back what an earlier Calculate
 * stored.
 */
#include "reaction/forms/frmcalc5.h"

#include "reaction/forms/explanations.h"
#include "reaction/forms/formregistry.h"
#include "reaction/forms/frmkhres1.h"
#include "reaction/forms/steelparts.h"
#include "reaction/state/modulestate.h"
#include "reaction/steel/walerinput.h"

#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"
#include "ui/commoncontrol.h"
#include "ui/formunits.h"
#include "ui/guard.h"
#include "ui/numberbox.h"
#include "ui/picgray.h"
#include "ui/showform.h"
#include "ui/flatbutton.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace kovo {

using mSubHanryoku::state;
using namespace steelparts;

namespace {

constexpr float kUnset = vb::UnsetSingle;

// Turns a box's optional value into a record member: an empty box becomes the unset marker,
// anything else is narrowed to float.
float single(std::optional<double> v)
{
    return v ? float(*v) : kUnset;
}

} // namespace

// build has to run before Form_Load, which sets values on the controls and relies on their
// handlers being connected.
frmCalc5::frmCalc5(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCalc5"));
    setWindowTitle(QStringLiteral("鋼製腹起こし計算設定"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    build();
    ui::guard(this, [this] { Form_Load(); });
}

// The answer is true once Calculate has passed its check or OK was pressed, so it stays true if
// the user calculates and then cancels.
bool frmCalc5::ShowForm(QWidget* owner)
{
    frmCalc5 dlg(owner);
    ui::showModal(dlg, formRegistry());
    return dlg.result_;
}

// Connects a box to its record member and to the Delete key. reacts is asked at each event, not at
// connection time, so one box can be live under one load model and ignored under the other; an
// empty reacts means the box is live at all times. The handlers capture store and reacts by value
// because they outlive this call.
void frmCalc5::bindBox(ui::NumberBox* box, const std::function<void(std::optional<double>)>& store,
                       const std::function<bool()>& reacts)
{
    connect(box, &ui::NumberBox::changed, this, [this, box, store, reacts] {
        ui::guard(this, [&] {
            if (!reacts || reacts())
                store(box->value());
        });
    });
    connect(box, &ui::EntryBox::keyDown, this, [this, box, reacts](int key, int) {
        ui::guard(this, [&] {
            if (!reacts || reacts())
                ui::CommonEvent::ClearNumberOnDelete(*box, int16_t(key));
        });
    });
}

void frmCalc5::build()
{
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto* upper = new QHBoxLayout;
    root->addLayout(upper);

    // Load model.
    auto* fraSayou = new QGroupBox(QStringLiteral("作用荷重の選択"), this);
    fraSayou->setObjectName(QStringLiteral("fraSayou"));
    auto* sl = new QGridLayout(fraSayou);
    auto* kaisetu = ui::explanationButton(fraSayou, QStringLiteral("VmFBKajyuu"));
    sl->addWidget(kaisetu, 0, 1, Qt::AlignRight);
    const char* models[] = {"等分布荷重", "集中荷重"};
    const char* notes[] = {"矢板、擁壁等に腹起こしとして設置する場合", "杭の腹起こしとして設置する場合"};
    auto* groupSayou = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        optKH4[size_t(i)] = new QRadioButton(QString::fromUtf8(models[i]), fraSayou);
        optKH4[size_t(i)]->setObjectName(QStringLiteral("optKH4_%1").arg(i));
        groupSayou->addButton(optKH4[size_t(i)], i);
        // Row 0 holds the explanation button and each model takes three rows: button, sketch and
        // note fill rows 1 to 3 for model 0 and rows 4 to 6 for model 1.
        sl->addWidget(optKH4[size_t(i)], 1 + 3 * i, 0, 1, 2);
        PicSayou[size_t(i)] = new QToolButton(fraSayou);
        PicSayou[size_t(i)]->setObjectName(QStringLiteral("PicSayou_%1").arg(i));
        PicSayou[size_t(i)]->setAutoRaise(true);
        PicSayou[size_t(i)]->setIconSize(QSize(200, 160));
        sl->addWidget(PicSayou[size_t(i)], 2 + 3 * i, 0, 1, 2);
        sl->addWidget(label(QString::fromUtf8(notes[i]), fraSayou), 3 + 3 * i, 0, 1, 2);
        connect(PicSayou[size_t(i)], &QToolButton::clicked, this, [this, i] {
            ui::guard(this, [&] {
                // Checking the radio button is enough here: the toggle handler below then switches
                // the model. A click on the sketch of the current model does nothing.
                if (rec_.KH_Sayou != i)
                    optKH4[size_t(i)]->setChecked(true);
            });
        });
    }
    // Never seen by the user; it only keeps the pixmap that greySketches passes on when it redraws
    // the sketches.
    picSrc = label(QString(), fraSayou, QStringLiteral("picSrc"));
    picSrc->setPixmap(ui::GreySource());
    picSrc->hide();
    connect(groupSayou, &QButtonGroup::idClicked, this, [this](int i) { ui::guard(this, [&] { optKH4_Click(i); }); });
    // Catches changes made by code, such as a click on a sketch, which idClicked does not report.
    // The comparison with KH_Sayou skips a model that is already current, so Form_Load, whose
    // record already holds the stored model, has to refresh the dependent controls itself.
    connect(groupSayou, &QButtonGroup::idToggled, this, [this](int i, bool on) {
        if (on && rec_.KH_Sayou != i)
            ui::guard(this, [&] { optKH4_Click(i); });
    });
    connect(kaisetu, &QPushButton::clicked, this, [this] {
        ui::guard(this, [this] {
            frmHosokuKajyuu dlg(this);
            dlg.exec();
        });
    });
    upper->addWidget(fraSayou);

    // Design conditions.
    auto* right = new QVBoxLayout;
    upper->addLayout(right);
    auto* fraJyouken = new QGroupBox(QStringLiteral("設計条件"), this);
    auto* jl = new QGridLayout(fraJyouken);
    jl->addWidget(label(QStringLiteral("設計アンカー力 Td ＝"), fraJyouken), 0, 0);
    imnTd = numberBox(QStringLiteral("imnTd"), QStringLiteral("###0.0"), 0.1, 9999.9, fraJyouken);
    jl->addWidget(imnTd, 0, 1);
    jl->addWidget(label(QStringLiteral("(kN/本)"), fraJyouken), 0, 2);
    auto* fraKouzai = new QGroupBox(QStringLiteral("腹起こし鋼材"), fraJyouken);
    auto* kl = new QHBoxLayout(fraKouzai);
    kl->addWidget(label(QStringLiteral("鋼材種別"), fraKouzai));
    CmbKouzaiType = new QComboBox(fraKouzai);
    CmbKouzaiType->setObjectName(QStringLiteral("CmbKouzaiType"));
    CmbKouzaiType->addItems({QStringLiteral("SS400"), QStringLiteral("SS490")});
    kl->addWidget(CmbKouzaiType);
    kl->addWidget(label(QStringLiteral("(腹起こし工計算のみ)"), fraKouzai));
    jl->addWidget(fraKouzai, 1, 0, 1, 3);
    auto* fraKyoyou = new QGroupBox(QStringLiteral("許容応力度"), fraJyouken);
    auto* yl = new QHBoxLayout(fraKyoyou);
    auto* groupKyoyou = new QButtonGroup(this);
    const char* terms[] = {"長期", "短期"};
    for (int i = 0; i < 2; ++i) {
        optKH3[size_t(i)] = new QRadioButton(QString::fromUtf8(terms[i]), fraKyoyou);
        optKH3[size_t(i)]->setObjectName(QStringLiteral("optKH3_%1").arg(i));
        groupKyoyou->addButton(optKH3[size_t(i)], i);
        yl->addWidget(optKH3[size_t(i)]);
    }
    jl->addWidget(fraKyoyou, 2, 0, 1, 3);
    auto* fraSentaku = new QGroupBox(QStringLiteral("使用鋼材の選択"), fraJyouken);
    auto* el = new QGridLayout(fraSentaku);
    auto* groupKouzai = new QButtonGroup(this);
    const char* kinds[] = {"Ｈ形鋼", "溝形鋼"};
    for (int i = 0; i < 2; ++i) {
        optKH1[size_t(i)] = new QRadioButton(QString::fromUtf8(kinds[i]), fraSentaku);
        optKH1[size_t(i)]->setObjectName(QStringLiteral("optKH1_%1").arg(i));
        groupKouzai->addButton(optKH1[size_t(i)], i);
        el->addWidget(optKH1[size_t(i)], 0, i);
    }
    auto* sabi = label(QStringLiteral("腐食しろ"), fraSentaku, QStringLiteral("lblSabishiro"));
    el->addWidget(sabi, 1, 0);
    imnKH2_5 = numberBox(QStringLiteral("imnKH2_5"), QStringLiteral("0.0"), 0, 4.9, fraSentaku);
    el->addWidget(imnKH2_5, 1, 1);
    auto* sabiUnit = label(QStringLiteral("(mm)"), fraSentaku, QStringLiteral("lblSabishiroUnit"));
    el->addWidget(sabiUnit, 1, 2);
    sabiLabels_ = {sabi, sabiUnit};
    jl->addWidget(fraSentaku, 3, 0, 1, 3);
    right->addWidget(fraJyouken);
    // Qt reports index -1 when nothing is selected; it is stored as 0, the first steel type.
    connect(CmbKouzaiType, &QComboBox::currentIndexChanged, this,
            [this](int i) { rec_.KH_KouzaiType = int16_t(std::max(0, i)); });
    // A switch between the options raises this signal twice, once for the button going off and
    // once for the one going on; only the latter carries the new value.
    connect(groupKyoyou, &QButtonGroup::idToggled, this, [this](int i, bool on) {
        if (on)
            rec_.KH_Kyoyou = int16_t(i);
    });
    connect(groupKouzai, &QButtonGroup::idToggled, this, [this](int i, bool on) {
        if (on)
            ui::guard(this, [&] { optKH1_Click(i); });
    });

    // Shape and sizes.
    auto* fraKeijyou = new QGroupBox(QStringLiteral("形状寸法"), this);
    auto* gl = new QGridLayout(fraKeijyou);
    // One line of the size table. box and lbl point at the dialog's own members, so the loop below
    // fills those members as it lays out the row; lbl is null where the caption never needs
    // changing later.
    struct Row {
        const char* caption;
        ui::NumberBox** box;
        const char* name;
        const char* format;
        double min, max;
        const char* unit;
        QLabel** lbl;
    };
    const Row rows[] = {
        {"スパン数", &imnKH_ln, "imnKH_ln", "#0", 1, 99, "", &lblLn_},
        {"スパン長", &imnKH_L, "imnKH_L", "0.00", 0.01, 9.99, "(m)", nullptr},
        {"左張出し長", &imnKH_ll, "imnKH_ll", "#0.00", 0, 10, "(m)", &lblLl_},
        {"右張出し長", &imnKH_lr, "imnKH_lr", "#0.00", 0, 10, "(m)", &lblLr_},
        {"アンカー傾角", &imnKH_alpha, "imnKH_alpha", "#0.0", 0, 90, "(°)", nullptr},
        {"ブラケット間隔", &imnKH_lB, "imnKH_lB", "#0.00", 0, 10, "(m)", nullptr},
    };
    int r = 0;
    for (const Row& row : rows) {
        auto* cap = label(QString::fromUtf8(row.caption), fraKeijyou);
        if (row.lbl)
            *row.lbl = cap;
        gl->addWidget(cap, r, 0);
        *row.box = numberBox(QString::fromLatin1(row.name), QString::fromLatin1(row.format), row.min, row.max,
                             fraKeijyou);
        gl->addWidget(*row.box, r, 1);
        gl->addWidget(label(QString::fromUtf8(row.unit), fraKeijyou), r, 2);
        ++r;
    }
    // These labels exist only after the loop has stored them through the lbl pointers.
    lblLn_->setObjectName(QStringLiteral("lblKH_ln"));
    lblLl_->setObjectName(QStringLiteral("lblKH_ll"));
    lblLr_->setObjectName(QStringLiteral("lblKH_lr"));
    auto* fraNm = new QGroupBox(QStringLiteral("作用点の偏心距離 n、m の設定"), fraKeijyou);
    auto* nl = new QGridLayout(fraNm);
    auto* groupNm = new QButtonGroup(this);
    const char* nm[] = {"自動算出", "直接入力"};
    for (int i = 0; i < 2; ++i) {
        OptnmCalcType[size_t(i)] = new QRadioButton(QString::fromUtf8(nm[i]), fraNm);
        OptnmCalcType[size_t(i)]->setObjectName(QStringLiteral("OptnmCalcType_%1").arg(i));
        groupNm->addButton(OptnmCalcType[size_t(i)], i);
    }
    nl->addWidget(OptnmCalcType[0], 0, 0, 1, 3);
    auto* d3Cap = label(QStringLiteral("d3 ＝"), fraNm);
    nl->addWidget(d3Cap, 1, 0);
    imnKH_d3 = numberBox(QStringLiteral("imnKH_d3"), QStringLiteral("###0"), 1, 9999, fraNm);
    nl->addWidget(imnKH_d3, 1, 1);
    auto* d3Unit = label(QStringLiteral("(mm)"), fraNm);
    nl->addWidget(d3Unit, 1, 2);
    d3Labels_ = {d3Cap, d3Unit};
    nl->addWidget(OptnmCalcType[1], 2, 0, 1, 3);
    auto* nCap = label(QStringLiteral("n ＝"), fraNm);
    imnKH4_14 = numberBox(QStringLiteral("imnKH4_14"), QStringLiteral("###0"), 1, 9999, fraNm);
    auto* nUnit = label(QStringLiteral("(mm)"), fraNm);
    auto* mCap = label(QStringLiteral("m ＝"), fraNm);
    imnKH4_15 = numberBox(QStringLiteral("imnKH4_15"), QStringLiteral("###0"), 1, 9999, fraNm);
    auto* mUnit = label(QStringLiteral("(mm)"), fraNm);
    nl->addWidget(nCap, 3, 0);
    nl->addWidget(imnKH4_14, 3, 1);
    nl->addWidget(nUnit, 3, 2);
    nl->addWidget(mCap, 4, 0);
    nl->addWidget(imnKH4_15, 4, 1);
    nl->addWidget(mUnit, 4, 2);
    nmLabels_ = {nCap, nUnit, mCap, mUnit};
    PicHara = pictureLabel(QStringLiteral("PicHara"), fraNm);
    nl->addWidget(PicHara, 0, 3, 5, 1);
    // r has counted the rows above and is 6 here, so the group stands beside all six size rows. A
    // row added to the table stretches it as well.
    gl->addWidget(fraNm, 0, 3, r, 1);
    right->addWidget(fraKeijyou);
    connect(groupNm, &QButtonGroup::idToggled, this, [this](int i, bool on) {
        if (on)
            ui::guard(this, [&] { OptnmCalcType_Click(i); });
    });

    // Every box writes its member; an empty box the unset marker.
    bindBox(imnTd, [this](auto v) { rec_.KH_Td = single(v); });
    bindBox(imnKH2_5, [this](auto v) { rec_.KH_Sabishiro = single(v); });
    // The span count is a 16-bit integer with an unset marker of its own, so it cannot go through
    // single.
    bindBox(imnKH_ln, [this](auto v) { rec_.KH_ln = v ? int16_t(*v) : vb::UnsetInteger; });
    // Under the concentrated load, the right-hand length and bracket spacing on show are derived
    // values, so an edit of the span length or the left length has to work them out and show them
    // again.
    bindBox(imnKH_L, [this](auto v) {
        rec_.KH_l = single(v);
        SetLoadCaseInputs();
    });
    bindBox(imnKH_ll, [this](auto v) {
        rec_.KH_ll = single(v);
        SetLoadCaseInputs();
    });
    // Under the concentrated load, the two boxes below display figures from rec2_. Without this
    // condition, showing them would raise changed and overwrite the user's own uniform-load values
    // in rec_.
    const auto uniform = [this] { return rec_.KH_Sayou == 0; };
    bindBox(imnKH_lr, [this](auto v) { rec_.KH_lr = single(v); }, uniform);
    bindBox(imnKH_lB, [this](auto v) { rec_.KH_LB = single(v); }, uniform);
    bindBox(imnKH_alpha, [this](auto v) { rec_.KH_alfa = single(v); });
    // d3 empties on Delete like every other box.
    bindBox(imnKH_d3, [this](auto v) { rec_.KH_d3 = single(v); });
    bindBox(imnKH4_14, [this](auto v) { rec_.KH_n = single(v); });
    bindBox(imnKH4_15, [this](auto v) { rec_.KH_m = single(v); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const char* captions[] = {"計算", "OK", "キャンセル"};
    // The loop index is the button number that cmdButton_Click switches on, so the captions must
    // keep this order.
    for (int i = 0; i < 3; ++i) {
        auto* b = button(QStringLiteral("cmdButton_%1").arg(i), QString::fromUtf8(captions[i]), this);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { ui::guard(this, [&] { cmdButton_Click(i); }); });
    }
    root->addLayout(buttons);
}

// Copies the shared records and fills the controls from them. Setting a control can run its
// handler, which writes to rec_, so the values are read from a snapshot and several members are
// put back after their control has been set.
void frmCalc5::Form_Load()
{
    mSubHanryoku::ModuleState& st = state();
    rec_ = st.HanInf;
    rec2_ = st.Han2Inf;
    result_ = false;
    rec_.Han_Title = st.HanKindNames.value(rec_.Type_Han);
    st.GoToCalc = false;

    const typHanInf start = rec_;
    optKH4[size_t(start.KH_Sayou != 0)]->setChecked(true);
    rec_.KH_Sayou = start.KH_Sayou;
    // Needed because checking the stored model's button normally skips optKH4_Click, as rec_
    // already holds that model; the sketches would otherwise stay without icons.
    greySketches();
    optKH3[size_t(start.KH_Kyoyou != 0)]->setChecked(true);
    // Keeps the index within the two entries, while the next line restores the stored number. A
    // stored 5, for example, selects entry 1, the handler writes 1, and 5 is then put back.
    CmbKouzaiType->setCurrentIndex(std::clamp<int>(start.KH_KouzaiType, 0, 1));
    rec_.KH_KouzaiType = start.KH_KouzaiType;
    optKH1[size_t(start.KH_Kouzai != 0)]->setChecked(true);
    // Called directly so that the corrosion box and the section picture are set whether or not
    // setChecked raised a toggle. It stores 0 or 1, hence the restore that follows.
    optKH1_Click(start.KH_Kouzai != 0);
    rec_.KH_Kouzai = start.KH_Kouzai;

    showSingle(*imnTd, start.KH_Td);
    showSingle(*imnKH2_5, start.KH_Sabishiro);
    showSingle(*imnKH_alpha, start.KH_alfa);
    if (start.KH_ln == vb::UnsetInteger)
        imnKH_ln->clearValue();
    else
        imnKH_ln->setValue(double(start.KH_ln));
    // Each value set here can run SetLoadCaseInputs through the box's handler. That works halfway
    // through the loop because rec_ was copied whole, so the length not yet shown is already in
    // the record.
    for (auto [box, v] : {std::pair{imnKH_L, start.KH_l}, std::pair{imnKH_ll, start.KH_ll}}) {
        if (v == kUnset)
            box->clearValue();
        else
            box->setValue(double(v));
    }
    // Under the concentrated load these boxes show derived figures instead, which the
    // SetLoadCaseInputs call below fills in.
    if (start.KH_Sayou == 0) {
        showSingle(*imnKH_lr, start.KH_lr);
        showSingle(*imnKH_lB, start.KH_LB);
    }
    SetLoadCaseInputs();
    OptnmCalcType[size_t(start.KH_nmCalcType != 0)]->setChecked(true);
    // Same pattern as for the section type: apply the enabling directly, then restore the stored
    // number over the 0 or 1 that the handler wrote.
    OptnmCalcType_Click(start.KH_nmCalcType != 0);
    rec_.KH_nmCalcType = start.KH_nmCalcType;
    showSingle(*imnKH_d3, start.KH_d3);
    showSingle(*imnKH4_14, start.KH_n);
    showSingle(*imnKH4_15, start.KH_m);
    // What the boxes clamped stays; what no box shows comes back as it was.
    rec_.KH_lr = start.KH_lr;
    rec_.KH_LB = start.KH_LB;
}

void frmCalc5::greySketches()
{
    for (int i = 0; i < 2; ++i) {
        const QPixmap pm = picture(QStringLiteral("waler_load_%1").arg(i));
        // The flag is true for the sketch of the current model only, so KH_Sayou must be up to
        // date before this runs.
        const QPixmap shown = ui::SetPicGray(pm, picSrc->pixmap(), i == rec_.KH_Sayou);
        PicSayou[size_t(i)]->setIcon(QIcon(shown));
        PicSayou[size_t(i)]->setProperty("plain", i == rec_.KH_Sayou);
    }
}

// Brings the size boxes into line with the load model in rec_.KH_Sayou, which callers must set
// first. Suppose the right-hand length is 1.50 under the uniform load. Switching to the
// concentrated load puts rec2_.KH_S_lr in the box, and the uniform condition in bindBox drops the
// resulting change, so the display does not overwrite the 1.50 in rec_.KH_lr. Switching back shows
// the value from rec_ again.
void frmCalc5::SetLoadCaseInputs()
{
    const bool uniform = rec_.KH_Sayou == 0;
    // The derived figures must be refreshed before the else branch below displays them.
    if (!uniform)
        steel::SetLoadCaseValues(rec_, rec2_);
    for (ui::NumberBox* box : {imnKH_lr, imnKH_lB}) {
        // Read-only rather than disabled, so the derived figures are still shown as normal text;
        // dropping the frame and the focus makes the boxes look and behave like labels.
        box->setReadOnly(!uniform);
        box->setFrame(uniform);
        box->setFocusPolicy(uniform ? Qt::StrongFocus : Qt::NoFocus);
        box->setStyleSheet(uniform ? QString() : QStringLiteral("QLineEdit{background:palette(button);}"));
    }
    if (uniform) {
        showSingle(*imnKH_lr, rec_.KH_lr);
        showSingle(*imnKH_lB, rec_.KH_LB);
    } else {
        showSingle(*imnKH_lr, rec2_.KH_S_lr);
        showSingle(*imnKH_lB, rec2_.KH_S_LB);
    }
    // The same two boxes mean overhang lengths under the uniform load and side spacings under the
    // concentrated one, so the captions change with the model.
    lblLl_->setText(uniform ? QStringLiteral("左張出し長") : QStringLiteral("左間隔長"));
    lblLr_->setText(uniform ? QStringLiteral("右張出し長") : QStringLiteral("右間隔長"));
    imnKH_ln->setEnabled(uniform);
    lblLn_->setEnabled(uniform);
}

// The model is stored first because both calls after it read KH_Sayou.
void frmCalc5::optKH4_Click(int index)
{
    rec_.KH_Sayou = int16_t(index);
    SetLoadCaseInputs();
    greySketches();
}

void frmCalc5::optKH1_Click(int index)
{
    rec_.KH_Kouzai = int16_t(index);
    // EnableControl is given Visual Basic style truth values, -1 for on and 0 for off. Only the H
    // section, index 0, takes a corrosion allowance.
    const int16_t flag = index == 0 ? -1 : 0;
    ui::CommonControl::EnableControl(flag, *imnKH2_5);
    for (QWidget* w : sabiLabels_)
        w->setEnabled(index == 0);
    // The picture names count from 1, so index 0 loads waler_ecc_1 and index 1 loads waler_ecc_2.
    showPicture(*PicHara, QStringLiteral("waler_ecc_%1").arg(index + 1));
}

// Leaves exactly one way of giving the eccentricity open: d3 for the automatic calculation, or n
// and m for direct entry. The members behind the closed boxes are not changed here.
void frmCalc5::OptnmCalcType_Click(int index)
{
    rec_.KH_nmCalcType = int16_t(index);
    ui::CommonControl::EnableControl(index == 0 ? -1 : 0, *imnKH_d3);
    for (QWidget* w : d3Labels_)
        w->setEnabled(index == 0);
    ui::CommonControl::EnableControl(index == 1 ? -1 : 0, *imnKH4_14);
    ui::CommonControl::EnableControl(index == 1 ? -1 : 0, *imnKH4_15);
    for (QWidget* w : nmLabels_)
        w->setEnabled(index == 1);
}

// Tells the user about the first obstacle and returns false only for an input error. A KH_Honsuu
// of 1 brings a warning but still passes; it is reset to 0 in the working record, so the value
// Calculate then publishes is 0.
bool frmCalc5::CheckInput()
{
    const QString title = QStringLiteral("入力条件エラー");
    const QString error = steel::WalerInputError(rec_);
    if (!error.isEmpty()) {
        msg::MsgBox(error, msg::vbOKOnly | msg::vbExclamation, title);
        return false;
    }
    if (rec_.KH_Honsuu == 1) {
        msg::MsgBox(steel::SingleMemberWarning(), msg::vbOKOnly | msg::vbExclamation, title);
        rec_.KH_Honsuu = 0;
    }
    return true;
}

void frmCalc5::cmdButton_Click(int index)
{
    mSubHanryoku::ModuleState& st = state();
    switch (index) {
    case 0:
        if (!CheckInput())
            return;
        result_ = true;
        // The result window is handed only its owner, so the records must be in the shared state
        // before it opens. They are read back afterwards; otherwise a later OK would write the
        // older copies over anything changed there.
        st.HanInf = rec_;
        st.Han2Inf = rec2_;
        frmKHRes1::ShowForm(this);
        rec_ = st.HanInf;
        rec2_ = st.Han2Inf;
        break;
    case 1:
        // OK does not run CheckInput, so a box left empty reaches the shared state as its unset
        // marker.
        result_ = true;
        st.HanInf = rec_;
        st.Han2Inf = rec2_;
        accept();
        break;
    default:
        reject();
        break;
    }
}

} // namespace kovo
