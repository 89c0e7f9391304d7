/*
 * Asks again for two stored ground bearing capacities as whole numbers and hands the result back
 * through references. The constructor keeps the stored values in qa_ and grasp_ and fills the
 * boxes through fillBox; onOK replaces both members once both boxes hold a value, and ShowForm
 * copies the members to the caller after the modal loop. The second box exists for every kind but
 * is visible only for kind 5, so the code must keep a hidden box from blocking OK.
 */
#include "main/forms/frminputshiji.h"

#include "main/forms/dialogframe.h"
#include "main/forms/formregistry.h"

#include "common/vb/vbformat.h"
#include "platform/msg/messagebox.h"
#include "ui/guard.h"
#include "ui/numberbox.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace tervan {

namespace {

// Used both as the box maximum and as the limit in fillBox; the two must agree, or fillBox would
// offer a shown box a value beyond its range.
constexpr double kMaxBearing = 9999;

// A bearing box: whole kN/m² from 0 to 9999.
ui::NumberBox* bearingBox(const QString& name, QWidget* parent)
{
    auto* box = new ui::NumberBox(parent);
    box->setObjectName(name);
    box->setMinValue(0);
    box->setMaxValue(kMaxBearing);
    box->setFormat(QStringLiteral("###0"));
    box->setDisplayFormat(QStringLiteral("###0"));
    box->setFixedWidth(80);
    return box;
}

// The whole part of a stored value as the box starts with it. A value the box
// does not allow (the unset marker) leaves a shown box empty for the user to
// fill; a hidden box keeps it, so the dialog can always be confirmed and the
// value goes back as it was.
void fillBox(ui::NumberBox* box, float stored, bool shown)
{
    // Rounds down, so 12.7 starts as 12 and 9999.5 as 9999, which still fits. −0.5 becomes −1 and
    // counts as not allowed. NaN and infinity start as 0. A hidden box is rounded too when its
    // value is in range.
    const double whole = std::isfinite(stored) ? std::floor(double(stored)) : 0.0;
    if (whole >= 0 && whole <= kMaxBearing)
        box->setValue(whole);
    else if (shown)
        box->clearValue();
    else
        box->setValue(double(stored));
}

// One bearing row: label, box, unit, and the line about the stored value.
void addRow(QGridLayout* grid, int row, const QString& label, ui::NumberBox* box, float stored, const QString& lineName,
            QWidget* parent)
{
    grid->addWidget(new QLabel(label, parent), row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("kN/m²"), parent), row, 2);
    auto* line = new QLabel(frmInputShiji::StoredValueText(stored), parent);
    line->setObjectName(lineName);
    // The line takes the grid row below the box, so one call uses two rows and a further bearing
    // would start at row + 2. It spans column 3 as well, which the caller stretches to keep label,
    // box and unit together at the left.
    grid->addWidget(line, row + 1, 0, 1, 4);
}

} // namespace

QString frmInputShiji::StoredValueText(float stored)
{
    return QStringLiteral("※ ファイルに保存されている値は 「") + vb::Format(stored, QStringLiteral("0.0"))
           + QStringLiteral(" kN/㎡ 」ですが、上の値に変更します。");
}

frmInputShiji::frmInputShiji(float qa, float graspLimit, int16_t typeHan, QWidget* owner)
    : QDialog(owner), qa_(qa), grasp_(graspLimit)
{
    setObjectName(QStringLiteral("frmInputShiji"));
    const bool grasp = typeHan == 5;

    auto* notice = new QLabel(QStringLiteral("Version 5 以降では地盤の支持力の入力桁が 0～9999 (kN/㎡) となりました。\n"
                                             "小数値を入力する場合は、旧バージョンをお使いください。"),
                              this);
    notice->setObjectName(QStringLiteral("lblNotice"));
    notice->setStyleSheet(QStringLiteral("color: red; border: 1px solid red; padding: 6px;"));

    auto* qaGrid = new QGridLayout;
    imNShiji = bearingBox(QStringLiteral("imNShiji"), this);
    addRow(qaGrid, 0, QStringLiteral("地盤の許容支持力　qa  ＝"), imNShiji, qa, QStringLiteral("lblStored_0"), this);
    qaGrid->setColumnStretch(3, 1);

    FrameGRASP = new QGroupBox(QStringLiteral("GRASP"), this);
    FrameGRASP->setObjectName(QStringLiteral("FrameGRASP"));
    auto* graspGrid = new QGridLayout(FrameGRASP);
    // The box is a child of the group, so hiding the group hides it together with its label and
    // stored-value line.
    imNGRASPShiji = bearingBox(QStringLiteral("imNGRASPShiji"), FrameGRASP);
    addRow(graspGrid, 0, QStringLiteral("地盤の限界支持力　　  ＝"), imNGRASPShiji, graspLimit,
           QStringLiteral("lblStored_1"), FrameGRASP);
    graspGrid->setColumnStretch(3, 1);
    FrameGRASP->setVisible(grasp);

    fillBox(imNShiji, qa, true);
    // Passing the visibility matters: a hidden box left empty would fail the second check in onOK
    // with a message about a field the user cannot see.
    fillBox(imNGRASPShiji, graspLimit, grasp);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);

    auto* box = new QVBoxLayout(this);
    box->addWidget(notice);
    box->addLayout(qaGrid);
    box->addWidget(FrameGRASP);
    box->addLayout(buttons);
    makeFixedDialog(*this, QStringLiteral("地盤支持力の再設定"));
    // No close box: OK is the only way out.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
}

void frmInputShiji::onOK()
{
    const auto qa = imNShiji->value();
    // Tests for an empty box, not for zero: an entered 0 is accepted.
    if (!qa) {
        msg::MsgBox(QStringLiteral("地盤の許容支持力が入力されていません。入力して下さい。"), msg::vbInformation);
        return;
    }
    const auto grasp = imNGRASPShiji->value();
    if (!grasp) {
        msg::MsgBox(QStringLiteral("地盤の限界支持力が入力されていません。入力して下さい。"), msg::vbInformation);
        return;
    }
    // Both members are written only after both checks, so a refused OK leaves the pair as it was
    // and the dialog open.
    qa_ = float(*qa);
    grasp_ = float(*grasp);
    accept();
}

void frmInputShiji::ShowForm(float& qa, float& graspLimit, int16_t typeHan, QWidget* owner)
{
    frmInputShiji dlg(qa, graspLimit, typeHan, owner);
    ui::showModal(dlg, formRegistry());
    // Copied back whatever ended the modal loop; without a confirmed OK the members still hold the
    // stored values, decimals included.
    qa = dlg.qa_;
    graspLimit = dlg.grasp_;
}

} // namespace tervan
