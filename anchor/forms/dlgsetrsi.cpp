/*
 * Edits the increase rate and the allowable bond of an RSI tendon and shows the skin friction that
 * the rate leads to. ShowForm loads the caller's values through setValues, runs the dialog and
 * copies tauR_ and tauTa_ back. The leave callbacks of the two entries keep these fields current,
 * and refreshResult rebuilds the result labels from them. onReference brings a value from the
 * reference table into the bond entry, and onOK insists that both entries are filled.
 */
#include "anchor/forms/dlgsetrsi.h"

#include "anchor/calc/detailrules.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/forms/detaildialogshape.h"
#include "anchor/forms/detailentrybox.h"
#include "anchor/forms/dlgrsicomment.h"
#include "anchor/forms/dlgrsicomment2.h"
#include "anchor/forms/dlgrsitauta.h"
#include "anchor/forms/formregistry.h"
#include "platform/msg/messagebox.h"
#include "ui/flatbutton.h"
#include "ui/guard.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumo {

namespace {

using basAnchor::DetailEntryRule;

// The rate runs from 1.0 to 2.0, so it can at most double the skin friction and never lower it.
// Both this range and that of the bond exclude 0, which leaves 0 free to mean that no value is
// given.
const DetailEntryRule kRate{QStringLiteral("増加率"), 1.0f, 2.0f, QStringLiteral("0.0")};
const DetailEntryRule kTauTa{QStringLiteral("インジェクションパイプとグラウトの許容付着力"), 0.01f, 9.99f,
                             QStringLiteral("0.00")};

QString fmt(float value, const char* pattern)
{
    return basAnchor::FormatAlign(value, QString::fromLatin1(pattern), 0, 0);
}

} // namespace

RsiResultTexts RsiResultLabels(float tau, float rate, int unit)
{
    RsiResultTexts t;
    t.tau = tau != 0 ? QStringLiteral("＝ ") + fmt(tau, "0.00") + QStringLiteral(" × ") : QStringLiteral("＝   ***   × ");
    t.tau += rate != 0 ? fmt(rate, "0.0") : QStringLiteral(" ***");
    if (tau == 0 || rate == 0)
        t.increased = QStringLiteral("＝");
    else
        t.increased = QStringLiteral("＝ ") + fmt(basCal::RsiIncreasedTau(tau, rate), "0.00") + QStringLiteral("  ")
                      + basAnchor::StressUnitCaption(unit) + QStringLiteral(" ");
    return t;
}

DlgSetRSI::DlgSetRSI(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("DlgSetRSI"));
    shapeDetailDialog(*this, QStringLiteral("RSIグラウンドアンカーの周面摩擦抵抗"));
    auto* layout = new QVBoxLayout(this);

    auto* tauFrame = new QGroupBox(QStringLiteral("周面摩擦抵抗値 τの設定"), this);
    auto* tg = new QGridLayout(tauFrame);
    imTauR = new DetailEntryBox(kRate, tauFrame);
    imTauR->setObjectName(QStringLiteral("imTauR"));
    imTauR->setFixedWidth(70);
    auto* comment2 = ui::explanationButton(tauFrame, QStringLiteral("VmFlatBtn1"));
    auto* rateRow = new QHBoxLayout;
    rateRow->addWidget(new QLabel(QStringLiteral("増加率　 ＝"), tauFrame));
    rateRow->addWidget(imTauR);
    rateRow->addWidget(comment2);
    rateRow->addStretch(1);
    tg->addLayout(rateRow, 0, 0);
    tg->addWidget(new QLabel(QStringLiteral("RSIグラウンドアンカーの周面摩擦抵抗 τ"), tauFrame), 1, 0);
    tg->addWidget(new QLabel(QStringLiteral("  τ ＝ アンカー体周面摩擦抵抗 × 増加率"), tauFrame), 2, 0);
    auto* panel = new QWidget(tauFrame);
    panel->setAutoFillBackground(true);
    panel->setStyleSheet(QStringLiteral("background-color: #FFFFE0;"));
    auto* pl = new QVBoxLayout(panel);
    LblTau = new QLabel(panel);
    LblTau->setObjectName(QStringLiteral("LblTau"));
    LblTauRitu = new QLabel(panel);
    LblTauRitu->setObjectName(QStringLiteral("LblTauRitu"));
    pl->addWidget(LblTau);
    pl->addWidget(LblTauRitu);
    panel->setMinimumWidth(260);
    tg->addWidget(panel, 3, 0);
    layout->addWidget(tauFrame);

    auto* taFrame = new QGroupBox(QStringLiteral("インジェクションパイプとグラウトの許容付着力 τta"), this);
    auto* taRow = new QHBoxLayout(taFrame);
    imTauta = new DetailEntryBox(kTauTa, taFrame);
    imTauta->setObjectName(QStringLiteral("imTauta"));
    imTauta->setFixedWidth(70);
    CmdTauta = new QPushButton(QStringLiteral("参考値"), taFrame);
    CmdTauta->setObjectName(QStringLiteral("CmdTauta"));
    taRow->addWidget(new QLabel(QStringLiteral("τta      ＝"), taFrame));
    taRow->addWidget(imTauta);
    taRow->addWidget(new QLabel(QStringLiteral("(N/mm2)"), taFrame));
    taRow->addWidget(CmdTauta);
    taRow->addStretch(1);
    layout->addWidget(taFrame);

    auto* note = new QLabel(QStringLiteral("※仮設のRSIアンカーを積算する場合には、手動で材料単価等を設定する必要があります。"), this);
    note->setStyleSheet(QStringLiteral("color: #804000;"));
    layout->addWidget(note);
    auto* commentRow = new QHBoxLayout;
    commentRow->addStretch(1);
    commentRow->addWidget(new QLabel(QStringLiteral("設定方法はこちら　⇒"), this));
    auto* comment = new ui::FlatButton(this);
    comment->setObjectName(QStringLiteral("VmFlatBtnComment"));
    comment->setText(QStringLiteral("仮設の場合"));
    commentRow->addWidget(comment);
    layout->addLayout(commentRow);

    const DetailButtons buttons = addDetailButtons(*this, *layout);

    // A rejected rate leaves tauR_ at its last value, and the labels go on showing the result for
    // that one. An accepted blank becomes 0 and appears as asterisks.
    imTauR->setOnLeft([this](const basAnchor::DetailEntryLeave& r) {
        if (r.accepted)
            tauR_ = r.value.value_or(0.0f);
        refreshResult();
    });
    // The bond plays no part in the result labels, so nothing is refreshed here.
    imTauta->setOnLeft([this](const basAnchor::DetailEntryLeave& r) {
        if (r.accepted)
            tauTa_ = r.value.value_or(0.0f);
    });
    connect(CmdTauta, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onReference(); }); });
    connect(comment2, &ui::FlatButton::clicked, this,
            [this] { ui::guard(this, [this] { DlgRSIComment2::ShowForm(this); }); });
    connect(comment, &ui::FlatButton::clicked, this,
            [this] { ui::guard(this, [this] { DlgRSIComment::ShowForm(this); }); });
    connect(buttons.ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
}

// Has to run before the dialog is shown. The fields are stored first because refreshResult reads
// them and not the entry boxes.
void DlgSetRSI::setValues(float tau, int unit, float tauR, float tauTa)
{
    tau_ = tau;
    unit_ = unit;
    tauR_ = tauR;
    tauTa_ = tauTa;
    imTauR->showValue(tauR);
    imTauta->showValue(tauTa);
    refreshResult();
    fixDetailDialogSize(*this);
}

void DlgSetRSI::refreshResult()
{
    const RsiResultTexts t = RsiResultLabels(tau_, tauR_, unit_);
    LblTau->setText(t.tau);
    LblTauRitu->setText(t.increased);
}

// Opens the reference table on top of this dialog. When it is closed without a value, the entry is
// not touched at all.
void DlgSetRSI::onReference()
{
    float taken = 0;
    if (DlgRSITauTa::ShowForm(this, taken) == 0)
        return;
    // A zero is not written into the box; its present text stays and is merely tested again. Other
    // values are written with two decimals, the format of the entry itself.
    if (taken != 0)
        imTauta->setText(fmt(taken, "0.00"));
    // The value taken goes through the entry's test, as if typed.
    imTauta->commit();
}

// Works in two passes. Both entries are first committed, stopping at the first that fails, and
// only then are they checked for blanks, with the rate ahead of the bond in either pass. The
// dialog is accepted only when both hold a value.
void DlgSetRSI::onOK()
{
    for (DetailEntryBox* box : {imTauR, imTauta}) {
        if (!box->commit())
            return;
    }
    for (DetailEntryBox* box : {imTauR, imTauta}) {
        if (box->isBlank()) {
            // The message is built from the label in the entry's rule, so it names the box that is
            // empty, and the focus then moves to that box.
            msg::MsgBox(box->rule().label + QStringLiteral("が入力されていません。"), msg::vbInformation);
            box->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    accept();
}

int16_t DlgSetRSI::ShowForm(QWidget* owner, float tau, int unit, float& tauR, float& tauTa)
{
    DlgSetRSI dlg(owner);
    dlg.setValues(tau, unit, tauR, tauTa);
    const bool ok = ui::showModal(dlg, formRegistry()) == QDialog::Accepted;
    // The values are copied back after a cancel as well. If the rate was changed from 1.5 to 1.8
    // and the entry left, a cancel still puts 1.8 into tauR and only the returned 0 tells the
    // caller that it was not confirmed.
    tauR = dlg.tauR();
    tauTa = dlg.tauTa();
    return ok ? -1 : 0;
}

} // namespace lumo
