/*
 * Puts a window on the screen when a run cannot start, and links document output to the desktop.
 * installDocumentForms registers one shared WindowedHost; WordPrintOut then reaches it through
 * documentHost(). It replaces the error report and the opening of documents, while the folder and
 * the date still come from the headless base class.
 */
#include "docout/forms/errmsgform.h"

#include "docout/output/documenthost.h"

#include "ui/guard.h"
#include "ui/shellopen.h"
#include "ui/twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace scrivo {

namespace {

int px(double twips)
{
    return ui::twipsToPixels(twips);
}

class WindowedHost : public HeadlessDocumentHost {
public:
    void showStartError(const QString& path) override
    {
        // exec returns once the window is closed, so WordStart waits here before it reports its
        // failure.
        ErrMsgForm form(path);
        form.exec();
    }
    bool openDocument(const QString& path) override { return ui::ShellOpenFile(path); }
};

WindowedHost& windowed()
{
    // A static outlives each installation, and a repeated install passes the same address.
    static WindowedHost host;
    return host;
}

} // namespace

ErrMsgForm::ErrMsgForm(const QString& path, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ErrMsgForm"));
    setWindowTitle(QStringLiteral("Word出力エラーメッセージ"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setFixedSize(px(6195), px(1890));

    // A margin of 240 twips on both sides leaves 5715 of 6195.
    const int width = px(6195 - 2 * 240);
    label1_ = new QLabel(QStringLiteral("Word出力の基本文書を読み込めませんでした。"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(px(240), px(330), width, px(300));
    // The path in full when it fits, else shortened in the middle; the
    // tooltip always holds it whole.
    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setGeometry(px(240), px(660), width, px(300));
    label2_->setText(label2_->fontMetrics().elidedText(path, Qt::ElideMiddle, width));
    label2_->setToolTip(path);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(px(2460), px(1380), px(1305), px(345));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { accept(); }); });
}

QString ErrMsgForm::line1() const
{
    return label1_->text();
}

QString ErrMsgForm::line2() const
{
    // The label's own text may be shortened, so the whole path is read from the tooltip.
    return label2_->toolTip();
}

void installDocumentForms()
{
    setDocumentHost(&windowed());
}

void uninstallDocumentForms()
{
    setDocumentHost(nullptr);
}

} // namespace scrivo
