/*
 * Builds the button row shared by the calculation dialogs and carries out its closing buttons.
 * Clicks reach the dialog as an index through a guarded callback; the dialog passes closing ones
 * to closeCalcDialog with its working record.
 */
#include "reaction/forms/calcbuttons.h"

#include "reaction/state/modulestate.h"

#include "ui/guard.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

#include <array>

namespace kovo {

QHBoxLayout* calcButtonRow(QWidget* owner, const QString& settingsCaption, std::function<void(int)> onButton)
{
    const std::array<QString, 4> captions{QStringLiteral("計算"), QStringLiteral("OK"), QStringLiteral("キャンセル"),
                                          settingsCaption};
    std::array<QPushButton*, 4> b{};
    for (int i = 0; i < 4; ++i) {
        b[size_t(i)] = new QPushButton(captions[size_t(i)], owner);
        b[size_t(i)]->setObjectName(QStringLiteral("cmdButton_%1").arg(i));
        // Buttons in a QDialog are auto-default otherwise, and Enter in a field could press one.
        b[size_t(i)]->setAutoDefault(false);
        // The lambda holds its own copy of onButton; the connection ends with owner.
        QObject::connect(b[size_t(i)], &QPushButton::clicked, owner,
                         [owner, onButton, i] { ui::guard(owner, [onButton, i] { onButton(i); }); });
    }
    auto* row = new QHBoxLayout;
    row->addWidget(b[3]);
    row->addStretch();
    row->addWidget(b[0]);
    row->addWidget(b[1]);
    row->addWidget(b[2]);
    return row;
}

void closeCalcDialog(QDialog& dlg, int index, const typHanInf& rec)
{
    // Index 0 would also reject, so "計算" must not be sent here.
    if (index != 1 && index != 3) {
        dlg.reject();
        return;
    }
    mSubHanryoku::ModuleState& st = mSubHanryoku::state();
    st.HanInf = rec;
    if (index == 3)
        st.GoToCalc = true;
    dlg.accept();
}

} // namespace kovo
