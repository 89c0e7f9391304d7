/*
 * Lets the user change bar size and bar count for the tension side (side 0) and the compression
 * side (side 1). The constructor fills the controls from the four values passed in, and the
 * handlers copy user changes straight into index_ and count_, so these two arrays, not the
 * controls, hold the result. ShowForm runs the dialog modally, reads the arrays back and reports
 * whether OK closed it.
 */
#include "reaction/forms/frmres7.h"

#include "reaction/forms/sideframe.h"
#include "reaction/frame/framehelpers.h"
#include "reaction/side/frametypes.h"
#include "reaction/state/modulestate.h"

#include "ui/guard.h"
#include "ui/numberbox.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace kovo {

frmRes7::frmRes7(int16_t tIndex, int32_t tCount, int16_t cIndex, int32_t cCount, QWidget* owner)
    : QDialog(owner), index_{tIndex, cIndex}, count_{tCount, cCount}
{
    setObjectName(QStringLiteral("frmRes7"));
    // Empty parts are dropped, so a combo position counts only named sizes; the conversions
    // between position and bar index rely on that numbering.
    const QStringList names = mSubHanryoku::GetTekkinNameList().split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    const bool doubleBars = mSubHanryoku::state().HanInf.Type_Haikin != 0;

    // The grid spd1: a heading row, the bar size and the bar count.
    auto* spd1 = new QFrame(this);
    spd1->setObjectName(QStringLiteral("spd1"));
    spd1->setFrameShape(QFrame::Box);
    auto* g = new QGridLayout(spd1);
    const auto heading = [spd1](const QString& t) {
        auto* l = new QLabel(t, spd1);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("background-color: rgb(224, 254, 247); padding: 2px;"));
        return l;
    };
    g->addWidget(heading(QStringLiteral("呼び径")), 1, 0);
    g->addWidget(heading(QStringLiteral("鉄筋本数")), 2, 0);
    const char* sides[2] = {"引張側", "圧縮側"};
    for (int s = 0; s < 2; ++s) {
        QLabel* head = heading(QString::fromUtf8(sides[s]));
        auto* combo = new QComboBox(spd1);
        combo->setObjectName(QStringLiteral("cmbSize_%1").arg(s));
        combo->addItems(names);
        // Setting the position in code does not emit activated, so an untouched combo leaves
        // index_ exactly as the caller passed it.
        combo->setCurrentIndex(side::PositionOfBarIndex(index_[size_t(s)], int(names.size())));
        auto* num = new ui::NumberBox(spd1);
        num->setObjectName(QStringLiteral("imnCount_%1").arg(s));
        num->setFormat(QStringLiteral("#0"));
        num->setMinValue(0);
        num->setMaxValue(99);
        num->setAlignment(Qt::AlignCenter);
        // The value is set before the changed handler is connected, so filling the box does not
        // write to count_.
        num->setValue(double(count_[size_t(s)]));
        g->addWidget(head, 0, s + 1);
        g->addWidget(combo, 1, s + 1);
        g->addWidget(num, 2, s + 1);
        size_[size_t(s)] = combo;
        num_[size_t(s)] = num;
        connect(combo, &QComboBox::activated, this, [this, s](int pos) {
            ui::guard(this, [this, s, pos] { index_[size_t(s)] = side::BarIndexOfPosition(pos); });
        });
        connect(num, &ui::NumberBox::changed, this, [this, s] {
            ui::guard(this, [this, s] {
                // A box without a value leaves count_ at its last number: starting from 12,
                // clearing the box still gives 12, not 0.
                if (const auto v = num_[size_t(s)]->value())
                    count_[size_t(s)] = int32_t(*v);
            });
        });
        // With single reinforcement the second column is built but hidden, so index_[1] and
        // count_[1] go back to the caller unchanged.
        if (s == 1 && !doubleBars) {
            head->hide();
            combo->hide();
            num->hide();
        }
    }
    auto* note = new QLabel(QStringLiteral("本数に０を設定すると本数を自動で算出します"), this);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdButton_0"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("cmdButton_1"));
    connect(ok, &QPushButton::clicked, this, [this] {
        ui::guard(this, [this] {
            // Only this handler sets ok_; Cancel, Escape and the close box end in reject and leave
            // it false.
            ok_ = true;
            accept();
        });
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* box = new QVBoxLayout(this);
    box->addWidget(spd1);
    box->addWidget(note);
    box->addLayout(buttons);
    sideui::fixedDialog(*this, QStringLiteral("鉄筋の変更"));
}

bool frmRes7::ShowForm(int16_t& tIndex, int32_t& tCount, int16_t& cIndex, int32_t& cCount, QWidget* owner)
{
    frmRes7 dlg(tIndex, tCount, cIndex, cCount, owner);
    sideui::showModal(dlg);
    // The arrays follow the controls while the dialog is open, so edits made before a Cancel
    // arrive here too: a count changed from 3 to 5 returns 5 together with false.
    tIndex = dlg.index(0);
    tCount = dlg.count(0);
    cIndex = dlg.index(1);
    cCount = dlg.count(1);
    return dlg.confirmed();
}

} // namespace kovo
