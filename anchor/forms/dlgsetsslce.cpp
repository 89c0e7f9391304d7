/*
 * Asks for one stress value, typed or picked from a reference window. setValues loads the value
 * and the kind, the entry's leave callback and onReference update sigmaca_, and onOK lets the
 * dialog close only with a filled entry. ShowForm runs these steps and copies sigmaca_ to the
 * caller only after OK.
 */
#include "anchor/forms/dlgsetsslce.h"

#include "anchor/forms/detaildialogshape.h"
#include "anchor/forms/detailentrybox.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/forms/formregistry.h"
#include "anchor/forms/frmsslsigmaca.h"
#include "platform/msg/messagebox.h"
#include "ui/guard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumo {

namespace {

const basAnchor::DetailEntryRule kSigmaca{QStringLiteral("許容圧縮応力度"), 0.1f, 999.9f, QStringLiteral("0.0")};

} // namespace

DlgSetSSLCE::DlgSetSSLCE(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("DlgSetSSLCE"));
    shapeDetailDialog(*this, QStringLiteral("詳細設定"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("グラウトの許容圧縮応力度 σca　="), this));
    imTxtSigmaca = new DetailEntryBox(kSigmaca, this);
    imTxtSigmaca->setObjectName(QStringLiteral("imTxtSigmaca"));
    imTxtSigmaca->setFixedWidth(90);
    row->addWidget(imTxtSigmaca);
    row->addWidget(new QLabel(QStringLiteral("(N/mm2)"), this));
    cmdEx = new QPushButton(QStringLiteral("参考値..."), this);
    cmdEx->setObjectName(QStringLiteral("cmdEx"));
    // Push buttons in a dialog are auto-default, so without this Enter could open the reference
    // window.
    cmdEx->setAutoDefault(false);
    row->addWidget(cmdEx);
    layout->addLayout(row);
    const DetailButtons buttons = addDetailButtons(*this, *layout);

    // A leave without a value, as for a blank entry, keeps the last number in sigmaca_; onOK tests
    // the box itself for blank.
    imTxtSigmaca->setOnLeft([this](const basAnchor::DetailEntryLeave& r) {
        if (r.value)
            sigmaca_ = *r.value;
    });
    connect(buttons.ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    connect(cmdEx, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onReference(); }); });
}

void DlgSetSSLCE::setValues(float sigmaca, int16_t kind)
{
    sigmaca_ = sigmaca;
    kind_ = kind;
    // kind selects the title here and is kept in kind_ because onReference passes it to the
    // reference window.
    setWindowTitle(kind == 0 ? QStringLiteral("詳細設定-（QSA型アンカー）") : QStringLiteral("詳細設定-（SSL-CE型アンカー）"));
    imTxtSigmaca->showValue(sigmaca);
    fixDetailDialogSize(*this);
}

// The grout's compressive stresses of the method in picking mode: a picked
// σca is taken at once, a picked empty cell (0) empties the entry.
void DlgSetSSLCE::onReference()
{
    // The mode has to be set before the window opens.
    state().pintCallMode = 1;
    float picked = 0;
    if (frmSSLSigmaca::ShowForm(picked, kind_, this) == 0)
        return;
    // sigmaca_ is set together with the entry, so the picked value counts even if the box is never
    // entered. In the empty case sigmaca_ keeps its old number, but the blank entry stops onOK
    // until a value is given.
    if (picked != 0) {
        imTxtSigmaca->showValue(picked);
        sigmaca_ = picked;
    } else {
        imTxtSigmaca->showText(QString());
    }
}

void DlgSetSSLCE::onOK()
{
    // A refused entry keeps the dialog open, and the blank test runs only after the commit has
    // passed.
    if (!imTxtSigmaca->commit())
        return;
    if (imTxtSigmaca->isBlank()) {
        msg::MsgBox(QStringLiteral("値が入力されていません。"), msg::vbInformation);
        imTxtSigmaca->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
}

int16_t DlgSetSSLCE::ShowForm(QWidget* owner, float& sigmaca, int16_t kind)
{
    DlgSetSSLCE dlg(owner);
    dlg.setValues(sigmaca, kind);
    if (ui::showModal(dlg, formRegistry()) != QDialog::Accepted)
        return 0;
    sigmaca = dlg.sigmaca();
    return -1;
}

} // namespace lumo
