#include "anchor/forms/cdlgsort.h"

#include "anchor/entry/anchorstate.h"
#include "anchor/entry/entrystate.h"
#include "anchor/result/resultchoice.h"
#include "ui/fonts.h"
#include "ui/guard.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace lumo {

namespace {

// The width a title bar needs to show the whole caption: the caption in the
// bold face title bars use, and room for the frame's icon and its buttons.
int captionRoom(const QWidget& w)
{
    QFont bold = w.font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(w.windowTitle()) + 120;
}

} // namespace

cdlgSort::cdlgSort(std::function<void()> rebuild, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , rebuild_(std::move(rebuild))
{
    setObjectName(QStringLiteral("cdlgSort"));
    setWindowTitle(QStringLiteral("計算結果の並べ替え"));
    setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), 9));

    auto* top = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* options = new QVBoxLayout(frame);
    // Neither option is chosen for a sort mode other than 0 and 1.
    auto* group = new QButtonGroup(this);
    group->setExclusive(false);
    const int16_t mode = state().entry.PosSortKey;
    const QString captions[] = {QStringLiteral("アンカー傾角優先"), QStringLiteral("アンカー種別優先")};
    for (int i = 0; i < 2; ++i) {
        auto* opt = new QRadioButton(captions[i], frame);
        opt->setObjectName(QStringLiteral("optType(%1)").arg(i));
        opt->setAutoExclusive(false);
        opt->setChecked(mode == i);
        group->addButton(opt, i);
        options->addWidget(opt);
    }
    // One option at a time once the user chooses.
    connect(group, &QButtonGroup::idClicked, this, [group](int id) {
        for (QAbstractButton* b : group->buttons())
            b->setChecked(group->id(b) == id);
    });
    top->addWidget(frame);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    // The two short options alone make the dialog narrower than its caption,
    // which the title bar then cuts; the dialog keeps the caption's width.
    top->addItem(new QSpacerItem(captionRoom(*this), 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { reject(); }); });
}

void cdlgSort::onOK()
{
    int16_t chosen = -1;
    for (int i = 0; i < 2 && chosen < 0; ++i)
        if (findChild<QRadioButton*>(QStringLiteral("optType(%1)").arg(i))->isChecked())
            chosen = static_cast<int16_t>(i);
    basResultForm::ChooseSortMode(chosen, rebuild_);
    accept();
}

} // namespace lumo
