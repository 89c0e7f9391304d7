/*
 * Shows the modal version box with picture, title, version text and notice. ShowForm builds and
 * runs it, and nothing is returned because there is nothing to choose.
 */
#include "main/forms/dlgversion.h"

#include "main/forms/dialogframe.h"
#include "main/forms/formregistry.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace tervan {

namespace {
// These two numbers are the source of the version shown in the dialog; the constructor passes them
// to VersionText.
constexpr int Major = 13;
constexpr int Minor = 4;
} // namespace

QString DlgVersion::VersionText(int major, int minor)
{
    // The minor number is padded with zeros to two digits: 4 gives "04" and 12 stays "12". Two
    // digits is a minimum, so 100 would appear in full.
    return QStringLiteral("Version %1.%2").arg(major).arg(minor, 2, 10, QLatin1Char('0'));
}

DlgVersion::DlgVersion(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("DlgVersion"));
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(QPixmap(QStringLiteral(":/images/version.svg")));
    auto* title = new QLabel(QStringLiteral("TERVAN"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont big = title->font();
    // Sized relative to the label's own font, so the title stays larger than the other texts when
    // the application font changes.
    big.setPointSize(big.pointSize() + 8);
    big.setBold(true);
    title->setFont(big);
    auto* sub = new QLabel(QStringLiteral("グラウンドアンカー工 設計計算システム"), this);
    auto* lblVersion = new QLabel(VersionText(Major, Minor), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    auto* notice = new QLabel(QStringLiteral("計算結果は設計者の責任でご確認ください。\n"
                                             "本プログラムの複製・改変・再配布の条件は、同梱の文書に従います。"),
                              this);
    notice->setObjectName(QStringLiteral("lblNotice"));
    notice->setFrameShape(QFrame::StyledPanel);
    notice->setMargin(6);
    auto* shape = new QFrame(this);
    shape->setObjectName(QStringLiteral("Shape1"));
    // Hidden and added to no layout, so it takes up no room in the dialog.
    shape->hide();
    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);

    auto* texts = new QVBoxLayout;
    texts->addWidget(title);
    texts->addWidget(sub);
    texts->addWidget(lblVersion);
    // Takes up the spare height, which keeps the three texts together at the top beside the
    // picture.
    texts->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addLayout(texts);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    auto* box = new QVBoxLayout(this);
    box->addLayout(top);
    box->addWidget(notice);
    box->addLayout(buttons);
    makeFixedDialog(*this, QStringLiteral("バージョン情報 "));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void DlgVersion::ShowForm(QWidget* owner)
{
    DlgVersion dlg(owner);
    ui::showModal(dlg, formRegistry());
}

} // namespace tervan
