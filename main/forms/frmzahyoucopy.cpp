/*
 * Runs a modal dialog that picks the section line whose points are to be copied and returns a pair
 * of line kinds; no point is touched here. The constructor derives the destination from the input
 * tab and shows it read-only, while the source starts equal to it and follows the combo box.
 * ShowForm passes both kinds out only when the copy button has set ok_.
 */
#include "main/forms/frmzahyoucopy.h"

#include "main/forms/dialogframe.h"
#include "main/forms/formregistry.h"
#include "main/section/sectiondata.h"
#include "platform/msg/messagebox.h"
#include "ui/guard.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tervan {

// strataIndex counts from 0 and matters on tab 1 alone: tab 1 with index 2 gives KindFirstStratum
// + 2, the third strata line. It has to stay within KindLastStratum, the last row of the source
// list. Tab 4 and any other number fall back to the first strata line.
int frmZahyouCopy::DestinationKind(int tab, int strataIndex)
{
    switch (tab) {
    case 0: return section::KindGround;
    case 1: return section::KindFirstStratum + strataIndex;
    case 2: return section::KindSlip;
    case 3: return section::KindAnchorage;
    default: return section::KindFirstStratum;
    }
}

QString frmZahyouCopy::LineName(int kind)
{
    switch (kind) {
    case section::KindGround: return QStringLiteral("地表面");
    case section::KindSlip: return QStringLiteral("すべり面");
    case section::KindAnchorage: return QStringLiteral("定着地盤");
    default: return QStringLiteral("地層線 ") + QChar(0x2460 + kind - section::KindFirstStratum);
    }
}

frmZahyouCopy::frmZahyouCopy(int tab, int strataIndex, QWidget* owner)
    : QDialog(owner), destination_(DestinationKind(tab, strataIndex))
{
    setObjectName(QStringLiteral("frmZahyouCopy"));
    // Set by hand because the combo box gets its first row before its signal is connected, so the
    // handler does not run for it.
    source_ = destination_;
    auto* box = new QVBoxLayout(this);
    box->addWidget(new QLabel(QStringLiteral("コピー元"), this));
    CboSource_ = new QComboBox(this);
    CboSource_->setObjectName(QStringLiteral("CboSource"));
    // Rows are used as line kinds without conversion, so this list has to start at kind 0 and run
    // without gaps.
    for (int kind = section::KindGround; kind <= section::KindLastStratum; ++kind)
        CboSource_->addItem(LineName(kind));
    CboSource_->setMaxVisibleItems(12);
    CboSource_->setCurrentIndex(destination_);
    box->addWidget(CboSource_);
    box->addWidget(new QLabel(QStringLiteral("↓"), this), 0, Qt::AlignHCenter);
    box->addWidget(new QLabel(QStringLiteral("コピー先"), this));
    TxtDest_ = new QLineEdit(LineName(destination_), this);
    TxtDest_->setObjectName(QStringLiteral("TxtDest"));
    TxtDest_->setReadOnly(true);
    box->addWidget(TxtDest_);

    auto* frame = new QGroupBox(QStringLiteral("説明"), this);
    auto* notes = new QVBoxLayout(frame);
    auto* text = new QLabel(QStringLiteral("地層線やすべり面の座標をアンカーの定着地盤線の座標にコピーする場合に用いることができます。"),
                            frame);
    text->setWordWrap(true);
    notes->addWidget(text);
    notes->addWidget(new QLabel(QStringLiteral("・すべり面の円弧形状はコピーされません。"), frame));
    notes->addWidget(new QLabel(QStringLiteral("・コピー先に入力済みのデータがあっても上書きされます。"), frame));
    frame->setFixedWidth(360);
    box->addWidget(frame);

    auto* copy = new QPushButton(QStringLiteral("コピー"), this);
    copy->setObjectName(QStringLiteral("CmdCopy"));
    copy->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy);
    buttons->addWidget(cancel);
    box->addLayout(buttons);
    makeFixedDialog(*this, QStringLiteral("座標データコピー"));

    connect(CboSource_, &QComboBox::currentIndexChanged, this, [this](int index) { source_ = index; });
    connect(copy, &QPushButton::clicked, this, [this] {
        ui::guard(this, [this] {
            // An empty text means that no row is current. The dialog stays open, since the index
            // would then be -1, which is no line kind.
            if (CboSource_->currentText().isEmpty()) {
                msg::MsgBox(QStringLiteral("データが入ってないので指定を変更してください。"), msg::vbExclamation);
                return;
            }
            source_ = CboSource_->currentIndex();
            ok_ = true;
            accept();
        });
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int frmZahyouCopy::ShowForm(int16_t& source, int16_t& destination, int16_t tab, int16_t strataIndex, QWidget* owner)
{
    frmZahyouCopy dlg(tab, strataIndex, owner);
    ui::showModal(dlg, formRegistry());
    if (!dlg.ok_)
        return 0;
    source = int16_t(dlg.source_);
    destination = int16_t(dlg.destination_);
    return -1;
}

} // namespace tervan
