/*
 * Shows one of two fixed guideline passages under a drawing, chosen by a combo box. The combo
 * entries are added in the order of the literature table, so the combo index is also the table
 * index. A change of the selection runs CmbBunken_Click, which replaces the passage and the two
 * source lines together. The constructor ends by selecting and filling the second entry, so the
 * dialog is complete before ShowForm centres and runs it.
 */
#include "reaction/forms/frmstirrup.h"

#include "reaction/forms/ctrlpictures.h"

#include "ui/guard.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace kovo {

namespace {

// The members point to string literals, which live as long as the program; the text is UTF-8 and
// is converted with fromUtf8 wherever it is shown.
struct Literature {
    const char* name;
    const char* excerpt;
    const char* reference;
    const char* page;
};

// The passages as the two guidelines word them, with where they stand.
const Literature literature[2] = {
    {"(社)日本道路協会",
     "計算上せん断補強鉄筋を配置する必要がある場合、せん断補強鉄筋の間隔は、はりの有効高の1/2以下かつ300mm以下とする。",
     "参考文献：道路橋示方書・同解説 Ⅳ下部構造編", "平成24年3月 P198"},
    {"(一社)全国特定法面保護協会",
     "吹付枠工にグラウンドアンカー工を併用する場合は、スターラップを配置することを原則とする。"
     "スターラップの間隔は、有効高さ程度以下とし、最小間隔は施工性・充填性を考慮して250mm程度とするのがよい。",
     "参考文献：のり枠工の設計・施工指針 (改訂版第3版)", "平成25年10月 P60"},
};

} // namespace

frmStirrup::frmStirrup(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmStirrup"));
    setWindowTitle(QStringLiteral("スターラップについて"));
    // This replaces the whole set of window flags, so only the title bar and close button named
    // here are requested, with a fixed-size border on Windows.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    CmbBunken = new QComboBox(this);
    CmbBunken->setObjectName(QStringLiteral("CmbBunken"));
    CmbBunken->setEditable(false);
    // Adding the first item already makes index 0 current. The signal is connected further down,
    // so the labels, which don't exist yet, are not touched at this point.
    for (const Literature& l : literature)
        CmbBunken->addItem(QString::fromUtf8(l.name));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(353, 200);
    showCtrlPicture(*Picture1, QStringLiteral("stirrup_beam"));

    // The passage, shown as text in a frame of the excerpt's size.
    PicArea = new QLabel(this);
    PicArea->setObjectName(QStringLiteral("PicArea"));
    PicArea->setFixedSize(353, 133);
    PicArea->setWordWrap(true);
    PicArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PicArea->setFrameShape(QFrame::Box);
    PicArea->setMargin(8);
    PicArea->setStyleSheet(QStringLiteral("background: white;"));

    auto* box = new QVBoxLayout(this);
    box->addWidget(CmbBunken, 0, Qt::AlignLeft);
    box->addWidget(Picture1, 0, Qt::AlignHCenter);
    box->addWidget(PicArea, 0, Qt::AlignHCenter);
    for (int i = 0; i < 2; ++i) {
        LblBunken[i] = new QLabel(this);
        LblBunken[i]->setObjectName(QStringLiteral("LblBunken_%1").arg(i));
        LblBunken[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->addWidget(LblBunken[i]);
    }
    OKButton = new QPushButton(QStringLiteral("閉じる"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addStretch();
    box->addLayout(buttons);

    connect(CmbBunken, &QComboBox::currentIndexChanged, this, [this](int) { ui::guard(this, [this] { CmbBunken_Click(); }); });
    connect(OKButton, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { accept(); }); });

    // Opens on the slope-frame guideline.
    CmbBunken->setCurrentIndex(1);
    // Fills the labels directly, so the first display does not depend on the index change having
    // sent its signal.
    CmbBunken_Click();
    setFixedSize(385, 479);
}

void frmStirrup::CmbBunken_Click()
{
    const int p = CmbBunken->currentIndex();
    // The index is -1 when nothing is selected; the check keeps the access within the two table
    // entries.
    if (p < 0 || p > 1)
        return;
    const Literature& l = literature[p];
    PicArea->setText(QString::fromUtf8(l.excerpt));
    LblBunken[0]->setText(QString::fromUtf8(l.reference));
    LblBunken[1]->setText(QString::fromUtf8(l.page));
}

void frmStirrup::ShowForm(QWidget* owner)
{
    // The constructor has fixed the size at 385 x 479, so rect().center() is (192, 239) before the
    // dialog is shown, and subtracting it gives the top left corner.
    frmStirrup dlg(owner);
    // Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dlg.move(screen->availableGeometry().center() - dlg.rect().center());
    dlg.exec();
}

} // namespace kovo
