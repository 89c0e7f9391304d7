/*
 * Builds and runs the four limit dialogs; one class with a body switch serves the two length
 * dialogs. Each constructor loads a working copy from the shared criteria state, lays out labels,
 * notes and boxes at fixed twip positions, and gives addBox the address of the copy's field behind
 * each box. ShowForm keeps the dialog on the stack and runs it modally, so entries that were not
 * saved vanish with it. OK compares the limits where there is a pair of them, then passes the
 * copy, the write function and the shared record to SaveCriteria, whose result decides whether the
 * dialog closes.
 */
#include "anchor/forms/cdlgm1.h"

#include "anchor/criteria/basancini.h"
#include "anchor/criteria/limitentries.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/forms/cellpicture.h"
#include "anchor/forms/criteriadialog.h"
#include "anchor/forms/formregistry.h"
#include "platform/msg/messagebox.h"
#include "ui/textbox.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace lumo {

namespace {

// The label belongs to its parent, which deletes it. The height is fixed at 255, and references()
// relies on that for its line spacing.
QLabel* label(QWidget* parent, const QString& text, int left, int top, int width = 3000, const QString& name = {})
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    placeTwips(*l, left, top, width, 255);
    return l;
}

// The white box of the guideline note.
QLabel* note(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* l = new QLabel(text, parent);
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("background: white; border: 1px solid black; padding: 2px;"));
    l->setWordWrap(true);
    placeTwips(*l, left, top, width, height);
    return l;
}

// Two right-aligned lines. The second sits 255 lower, exactly one label height, so they touch
// without overlapping: for top 1620 they cover 1620 to 1875 and 1875 to 2130.
void references(QWidget* parent, const std::array<QString, 2>& ref, int top, int width)
{
    auto* l0 = label(parent, QStringLiteral("参考文献：") + ref[0], 120, top, width, QStringLiteral("lblBunken(0)"));
    auto* l1 = label(parent, ref[1], 120, top + 255, width, QStringLiteral("lblBunken(1)"));
    l0->setAlignment(Qt::AlignRight);
    l1->setAlignment(Qt::AlignRight);
}

void showOrderError(const QString& message)
{
    msg::MsgBox(message, msg::vbOKOnly | msg::vbExclamation, QStringLiteral("入力エラー"));
}

// Joining the group makes the buttons exclusive. The caller passes on from the stored value; if
// that value fits neither button, both start unchecked, and OK then leaves the stored value as it
// is.
QRadioButton* option(QWidget* parent, QButtonGroup& group, const QString& name, const QString& text, int left,
                     int top, bool on)
{
    auto* o = new QRadioButton(text, parent);
    o->setObjectName(name);
    o->setChecked(on);
    placeTwips(*o, left, top, 1200, 285);
    group.addButton(o);
    return o;
}

} // namespace

cdlgM1::cdlgM1(QWidget* owner) : EntryBoxDialog(owner)
{
    // The setup call takes the dialog's width and height, here 6600 by 3300; the positions below
    // are chosen to fit inside them and have to move together with them.
    setUpCriteriaDialog(*this, QStringLiteral("cdlgM1"), QStringLiteral("アンカー傾角の制限"), 6600, 3300);
    // The cell size comes from this dialog's font, as every criteria dialog sets it.
    CellPicture metrics(this);
    // The picture serves only to measure. It is a local object that ends with the constructor, so
    // it has no part in the dialog the user sees.
    metrics.hide();
    basDraw::SetCellMetrics(metrics, 60);
    // Has to come before the boxes are made, since they take both their first text and their field
    // addresses from copy_.
    copy_ = state().criteria.pusrM0;
    const QString rows[2] = {QStringLiteral("のり面アンカー工の場合"), QStringLiteral("土留めアンカー工の場合")};
    for (int i = 0; i < 2; ++i) {
        const int top = 240 + 420 * i;
        // A reference, not a copy: the addresses given to addBox must point into copy_, which
        // lives as long as the dialog, and not to a local that ends with the loop pass.
        typM0ls& v = copy_.usrVal[size_t(i)];
        label(this, rows[i], 240, top, 2400);
        label(this, QStringLiteral("α"), 2640, top, 300);
        // The index in the box name is the row, 0 for slope anchors and 1 for earth-retaining
        // anchors. onOK finds the box by this name. Rows are 420 apart, so the labels stand at 240
        // and 660 and the boxes 30 higher.
        addBox(QStringLiteral("imTxtMin(%1)").arg(i), criteria::InclinationRule(false), &v.sngLow,
               criteria::InclinationText(v.sngLow), 2940, top - 30);
        label(this, QStringLiteral("～"), 3780, top, 300);
        addBox(QStringLiteral("imTxtMax(%1)").arg(i), criteria::InclinationRule(true), &v.sngUpp,
               criteria::InclinationText(v.sngUpp), 4140, top - 30);
        label(this, QStringLiteral("（°）"), 4980, top, 600);
    }
    note(this, QStringLiteral("アンカー傾角(α)は、水平面より －5°～ ＋5°の範囲内は避ける。"), 240, 1140, 6120, 360);
    references(this, copy_.strRef, 1620, 6240);
    addButtons(3600, 2640);
}

void cdlgM1::onOK()
{
    const QString subjects[2] = {QStringLiteral("アンカー傾角(のり面アンカー工)の制限"),
                                 QStringLiteral("アンカー傾角(土留めアンカー工)の制限")};
    // Both rows are checked before anything is saved. The first row with a message stops the loop,
    // so the user sees one error at a time and the shared criteria stay untouched.
    for (int i = 0; i < 2; ++i) {
        // The comparison uses the text now in the boxes. The names must match those given in the
        // constructor, because the result of findChild is used without a test for null.
        const QString low = findChild<ui::TextBox*>(QStringLiteral("imTxtMin(%1)").arg(i))->text();
        const QString upp = findChild<ui::TextBox*>(QStringLiteral("imTxtMax(%1)").arg(i))->text();
        const QString wrong = criteria::LimitOrderMessage(subjects[i], low, upp);
        if (!wrong.isEmpty()) {
            showOrderError(wrong);
            return;
        }
    }
    // The member function to call, the edited copy and the record it replaces belong together; M0
    // is both the source in the constructor and the target here.
    if (criteria::SaveCriteria(&basAncIni::WriteM0, copy_, state().criteria.pusrM0))
        accept();
}

void cdlgM1::ShowForm(QWidget* owner)
{
    cdlgM1 dlg(owner);
    ui::showModal(dlg, formRegistry());
}

cdlgM2::cdlgM2(QWidget* owner) : EntryBoxDialog(owner)
{
    setUpCriteriaDialog(*this, QStringLiteral("cdlgM2"), QStringLiteral("必要アンカー力の計算上の制限"), 6600, 4350);
    CellPicture metrics(this);
    metrics.hide();
    basDraw::SetCellMetrics(metrics, 60);
    // This dialog edits the M1 record, although its class number is 2: the numbers of the records
    // run one behind those of the classes, as pusrM0 belongs to cdlgM1.
    copy_ = state().criteria.pusrM1;
    label(this, QStringLiteral("必要アンカー力(Po)の算出式"), 240, 120, 4000);
    label(this, QStringLiteral("Po ＝ Pr ／ {(PFs)・cos(α＋θ)＋sin(α＋θ)・tanφ}"), 480, 480, 5800);
    label(this, QStringLiteral("Po ＝ Pr ／ {cos(α＋θ)＋sin(α＋θ)・tanφ}"), 480, 840, 5800);
    label(this, QStringLiteral("Pr    ：必要抑止力"), 480, 1200, 5800);
    label(this, QStringLiteral("PFs   ：計画安全率"), 480, 1455, 5800);
    label(this, QStringLiteral("α＋θ：アンカーとすべり面のなす角度"), 480, 1710, 5800);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    placeTwips(*frame, 240, 2040, 6120, 900);
    label(frame, QStringLiteral("上記において Po＜Pr となった場合、"), 120, 120, 5000);
    label(frame, QStringLiteral("Po＝Pr と"), 120, 480, 1200);
    auto* group = new QButtonGroup(this);
    // Value 0 keeps a calculated Po that is below Pr, value 1 replaces it by Pr. The index of the
    // button is the value stored in intRe.
    optReplace[0] = option(frame, *group, QStringLiteral("optReplace(0)"), QStringLiteral("しない"), 1440, 450,
                           copy_.intRe == 0);
    optReplace[1] = option(frame, *group, QStringLiteral("optReplace(1)"), QStringLiteral("する"), 2760, 450,
                           copy_.intRe == 1);
    auto* red = note(this, QStringLiteral("この機能に関する明確な基準(出典)はございません。TERVANの独自機能です。"), 240, 3000,
                     6120, 690); // two lines: the note wraps in the dialog's width
    // A new style sheet replaces the one note() set as a whole. That is why the border and padding
    // are given again and the white background is not carried over.
    red->setStyleSheet(QStringLiteral("color: red; border: 1px solid red; padding: 2px;"));
    addButtons(3600, 3750);
}

void cdlgM2::onOK()
{
    // The radio buttons have no field address in copy_, so their choice is carried over here, just
    // before saving. With neither checked, intRe keeps the value it was loaded with.
    if (optReplace[0]->isChecked())
        copy_.intRe = 0;
    else if (optReplace[1]->isChecked())
        copy_.intRe = 1;
    if (criteria::SaveCriteria(&basAncIni::WriteM1, copy_, state().criteria.pusrM1))
        accept();
}

void cdlgM2::ShowForm(QWidget* owner)
{
    cdlgM2 dlg(owner);
    ui::showModal(dlg, formRegistry());
}

cdlgM3::cdlgM3(QWidget* owner, bool body) : EntryBoxDialog(owner), body_(body)
{
    // The title doubles as the subject of the order message in onOK, so it is stored before the
    // setup call uses it.
    title_ = body ? QStringLiteral("アンカー体長の制限") : QStringLiteral("アンカー自由長の制限");
    setUpCriteriaDialog(*this, body ? QStringLiteral("cdlgM3") : QStringLiteral("cdlgM4"), title_, 6600,
                        body ? 4950 : 5400);
    CellPicture metrics(this);
    metrics.hide();
    basDraw::SetCellMetrics(metrics, 60);
    // One record type serves both dialogs. The choice of M2 or M3 made here must agree with the
    // one in onOK, or one dialog would overwrite the limits of the other.
    copy_ = body ? state().criteria.pusrM2 : state().criteria.pusrM3;
    label(this, QStringLiteral("下限値："), 360, 240, 900);
    addBox(QStringLiteral("imTxtMin"), criteria::LengthRule(body_, false), &copy_.sngLow,
           criteria::LengthText(copy_.sngLow), 1260, 210);
    label(this, QStringLiteral("(m)"), 2100, 240, 600);
    label(this, QStringLiteral("上限値："), 360, 600, 900);
    addBox(QStringLiteral("imTxtMax"), criteria::LengthRule(body_, true), &copy_.sngUpp,
           criteria::LengthText(copy_.sngUpp), 1260, 570);
    label(this, QStringLiteral("(m)"), 2100, 600, 600);
    // The part below the limits is placed relative to top. For the body length the note starts at
    // 1020, the references at 1440, the frame at 2040, the red note at 3600 and the buttons at
    // 4350, within a height of 4950. For the free length the note takes 1020 to 3720, the
    // references start at 3780 and the buttons at 4440, within 5400.
    int top = 1020;
    if (body) {
        note(this, QStringLiteral("アンカー体長(La)は、3m以上、10m以下を標準とする。"), 240, top, 6120, 360);
        references(this, copy_.strRef, top + 420, 6240);
        auto* frame = new QGroupBox(this);
        frame->setObjectName(QStringLiteral("fraReCal"));
        placeTwips(*frame, 240, top + 1020, 6120, 1500);
        label(frame, QStringLiteral("計算値が lsa≧la となった場合、lsa＜la になるまで"), 120, 120, 5800);
        label(frame, QStringLiteral("テンドン規格を"), 120, 480, 1500);
        auto* group = new QButtonGroup(this);
        // Created for the body length only; in the free length dialog both pointers stay null.
        optReCal[0] = option(frame, *group, QStringLiteral("optReCal(0)"), QStringLiteral("上げない"), 1680, 450,
                             copy_.intReCal == 0);
        optReCal[1] = option(frame, *group, QStringLiteral("optReCal(1)"), QStringLiteral("上げる"), 3000, 450,
                             copy_.intReCal == 1);
        label(frame, QStringLiteral("lsa：グラウトとテンドンの付着から求まるテンドン拘束長"), 120, 840, 5800);
        label(frame, QStringLiteral("la ：グラウトと定着地盤の摩擦から求まるアンカー体長"), 120, 1095, 5800);
        auto* red = note(this, QStringLiteral("この機能に関する明確な基準(出典)はございません。TERVANの独自機能です。"), 240,
                         top + 2580, 6120, 690); // two lines: the note wraps in the dialog's width
        red->setStyleSheet(QStringLiteral("color: red; border: 1px solid red; padding: 2px;"));
        addButtons(3600, top + 3330);
    } else {
        note(this,
             QStringLiteral("下限値 ：アンカー自由長は、原則、最小長さを4mとし、土被り厚さ、構造系全体の安定等を考慮して決定する。\n"
                            "（参考） ：アンカー長が長くなると、施工において孔曲がりが大きくなったり孔壁の劣化が発生し、"
                            "不確実な位置でのアンカー体の造成や周面摩擦抵抗の減少が起こりやすくなる。特に斜めに打設する"
                            "アンカーの場合にその影響が大きい。さらにグラウト注入の確実性やテンドン加工における防食の精度にも"
                            "問題を生じやすくなり、孔曲がりの影響を受け摩擦損失量が大きくなる傾向がある。アンカー長が30mを"
                            "超える場合は、十分な検討が必要である。"),
             240, top, 6120, 2700);
        references(this, copy_.strRef, top + 2760, 6240);
        addButtons(3600, top + 3420);
    }
}

void cdlgM3::onOK()
{
    const QString wrong = criteria::LimitOrderMessage(title_, findChild<ui::TextBox*>(QStringLiteral("imTxtMin"))->text(),
                                                      findChild<ui::TextBox*>(QStringLiteral("imTxtMax"))->text());
    if (!wrong.isEmpty()) {
        showOrderError(wrong);
        return;
    }
    // The body_ test also guards the radio pointers, which are null in the free length dialog.
    if (body_) {
        if (optReCal[0]->isChecked())
            copy_.intReCal = 0;
        else if (optReCal[1]->isChecked())
            copy_.intReCal = 1;
        if (criteria::SaveCriteria(&basAncIni::WriteM2, copy_, state().criteria.pusrM2))
            accept();
    } else if (criteria::SaveCriteria(&basAncIni::WriteM3, copy_, state().criteria.pusrM3)) {
        accept();
    }
}

void cdlgM3::ShowForm(QWidget* owner, bool body)
{
    cdlgM3 dlg(owner, body);
    ui::showModal(dlg, formRegistry());
}

} // namespace lumo
