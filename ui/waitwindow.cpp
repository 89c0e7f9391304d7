/*
 * Shows the progress of long work and collects the user's wish to stop it. ShowWait and
 * setProgress pump the event queue, which lets clicks and keys reach cancel while the work holds
 * the thread. Cancelling sets a flag and emits a signal but closes nothing; the work ends the
 * display through CloseWait.
 */
#include "ui/waitwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

namespace {

// The narrowest the window may be: 320 pixels, or as wide as its caption
// needs in the title bar beside the bar's icon and buttons (about 110
// pixels).
int minimumWidthFor(const QWidget& window)
{
    QFont bold = window.font();
    bold.setBold(true);
    // A caption 250 pixels wide gives 360; one of 200 gives 310, so 320 holds.
    return std::max(320, QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + 110);
}

} // namespace

WaitWindow::WaitWindow(QWidget* owner, const QString& caption) : QDialog(owner)
{
    setObjectName(QStringLiteral("WaitWindow"));
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("lblMessage"));
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("Progress"));
    bar_->setRange(0, 100);
    bar_->setValue(0);
    cancelButton_ = new QPushButton(QStringLiteral("キャンセル"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message_);
    layout->addWidget(bar_);
    layout->addWidget(cancelButton_, 0, Qt::AlignHCenter);
    setMinimumWidth(minimumWidthFor(*this));
    connect(cancelButton_, &QPushButton::clicked, this, &WaitWindow::cancel);
}

void WaitWindow::setCaption(const QString& caption)
{
    setWindowTitle(caption);
    setMinimumWidth(minimumWidthFor(*this));
}

QString WaitWindow::message() const
{
    return message_->text();
}

void WaitWindow::setMessage(const QString& message)
{
    message_->setText(message);
}

int WaitWindow::progress() const
{
    return bar_->value();
}

void WaitWindow::setProgress(int percent)
{
    bar_->setValue(std::clamp(percent, 0, 100));
    // Handlers run inside this call, so isCancelled() may have changed when it returns.
    QApplication::processEvents();
}

void WaitWindow::setCancelVisible(bool visible)
{
    cancelButton_->setVisible(visible);
}

void WaitWindow::ShowWait(QWidget* owner)
{
    // The flags are passed again because setParent without them would make this a plain child
    // widget. Reparenting also hides the window, so show() must come later.
    if (owner && owner != parentWidget())
        setParent(owner, windowFlags());
    cancelled_ = false;
    cancelButton_->setEnabled(true);
    bar_->setValue(0);
    show();
    if (owner)
        move(owner->window()->geometry().center() - rect().center());
    QApplication::processEvents();
}

void WaitWindow::cancel()
{
    // Further requests emit nothing until ShowWait clears the flag.
    if (cancelled_)
        return;
    cancelled_ = true;
    cancelButton_->setEnabled(false);
    emit cancelled();
}

// The window closes when the work ends, not by the user: the title bar's
// close and Escape ask to cancel instead.
void WaitWindow::closeEvent(QCloseEvent* event)
{
    // Spontaneous events come from the window system; the close() in CloseWait is not spontaneous
    // and passes through.
    if (event->spontaneous()) {
        event->ignore();
        if (cancelButton_->isVisible())
            cancel();
        return;
    }
    QDialog::closeEvent(event);
}

void WaitWindow::keyPressEvent(QKeyEvent* event)
{
    // QDialog would reject and hide the window on Escape, so the key is swallowed even when the
    // cancel button is hidden.
    if (event->key() == Qt::Key_Escape) {
        if (cancelButton_->isVisible())
            cancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace ui
