/*
 * Asks how much of the steel calculation a report should cover, through a small modal dialog with
 * two options. One base class builds the controls, the two subclasses only pass in names and
 * captions, and their static ShowForm makes a fresh dialog for each call. The kind argument
 * carries data both ways: the constructor reads it as the output mode, then run overwrites it with
 * the chosen option. A caller that still needs the mode must keep its own copy.
 */
#include "reaction/forms/frmbr4.h"

#include "reaction/forms/formregistry.h"
#include "reaction/state/modulestate.h"

#include "ui/guard.h"
#include "ui/showform.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace kovo {

SteelReportChoice::SteelReportChoice(const QString& name, const QString& option0, const QString& option1,
                                     const QString& goName, const QString& cancelName, int16_t kind,
                                     QWidget* owner)
    : QDialog(owner)
{
    setObjectName(name);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto* fra = new QGroupBox(this);
    auto* fl = new QVBoxLayout(fra);
    auto* group = new QButtonGroup(this);
    // Object names come out as optBR4_0 and optBR4_1 for frmBR4; a different name gives the optBR5
    // prefix.
    const QString optionName = name == QLatin1String("frmBR4") ? QStringLiteral("optBR4") : QStringLiteral("optBR5");
    const QString captions[] = {option0, option1};
    for (int i = 0; i < 2; ++i) {
        options_[size_t(i)] = new QRadioButton(captions[i], fra);
        options_[size_t(i)]->setObjectName(QStringLiteral("%1_%2").arg(optionName).arg(i));
        group->addButton(options_[size_t(i)], i);
        fl->addWidget(options_[size_t(i)]);
    }
    // idClicked reports user clicks only, so this preset does not pass through the handler below;
    // it has to agree with the starting choice_ of 0.
    options_[0]->setChecked(true);
    root->addWidget(fra);
    auto* bl = new QHBoxLayout;
    bl->addStretch();
    go_ = new QPushButton(this);
    go_->setObjectName(goName);
    go_->setAutoDefault(false);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(cancelName);
    cancel->setAutoDefault(false);
    bl->addWidget(go_);
    bl->addWidget(cancel);
    root->addLayout(bl);

    const int16_t outputIndex = mSubHanryoku::state().HaraOutputIndex;
    go_->setText(outputIndex == 0 ? QStringLiteral("印刷") : kind == 2 ? QStringLiteral("作成") : QStringLiteral("プレビュー"));
    setWindowTitle(kind == 2 ? QStringLiteral("報告書(Microsoft Word)の出力") : QStringLiteral("報告書の出力"));

    connect(group, &QButtonGroup::idClicked, this, [this](int i) { choice_ = int16_t(i); });
    connect(go_, &QPushButton::clicked, this, [this] {
        ui::guard(this, [this] {
            goOn_ = true;
            accept();
        });
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        ui::guard(this, [this] {
            goOn_ = false;
            reject();
        });
    });
}

// The close box returns false like Cancel, because goOn_ is cleared before the window is shown.
// kind is overwritten in either case, so its value counts only after true. Resetting choice_ does
// not touch the radio buttons; the two agree because ShowForm runs a newly built dialog.
bool SteelReportChoice::run(int16_t& kind)
{
    choice_ = 0;
    goOn_ = false;
    ui::showModal(*this, formRegistry());
    kind = choice_;
    return goOn_;
}

frmBR4::frmBR4(int16_t kind, QWidget* owner)
    : SteelReportChoice(QStringLiteral("frmBR4"), QStringLiteral("鋼製腹起こし　＋　ブラケット"),
                        QStringLiteral("ブラケットのみ"), QStringLiteral("cmdBR4_40"), QStringLiteral("cmdBR4_41"),
                        kind, owner)
{
}

bool frmBR4::ShowForm(int16_t& kind, QWidget* owner)
{
    frmBR4 dlg(kind, owner);
    return dlg.run(kind);
}

frmBR5::frmBR5(int16_t kind, QWidget* owner)
    : SteelReportChoice(QStringLiteral("frmBR5"), QStringLiteral("鋼製腹起こし　＋　ブラケット　＋　鋼製台座"),
                        QStringLiteral("鋼製台座のみ"), QStringLiteral("cmdBR5_43"), QStringLiteral("cmdBR5_44"),
                        kind, owner)
{
}

bool frmBR5::ShowForm(int16_t& kind, QWidget* owner)
{
    frmBR5 dlg(kind, owner);
    return dlg.run(kind);
}

} // namespace kovo
