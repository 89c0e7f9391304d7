/*
 * Builds a fresh library window on every ShowWait, with its title and message, and passes its
 * cancelled signal on as OnCancelButtonClicked; CloseWait does nothing when no window has been
 * created yet.
 */
#include "reaction/forms/waitwindow.h"

#include "ui/waitwindow.h"

namespace kovo {

WaitWindow::WaitWindow(QObject* parent) : QObject(parent) {}

WaitWindow::~WaitWindow() = default;

void WaitWindow::ShowWait(QWidget* owner)
{
    window_ = std::make_unique<ui::WaitWindow>(owner, QStringLiteral("報告書出力"));
    window_->setObjectName(QStringLiteral("WaitWindow"));
    window_->setMessage(QStringLiteral("報告書を作成しています。しばらくお待ちください。"));
    connect(window_.get(), &ui::WaitWindow::cancelled, this, &WaitWindow::OnCancelButtonClicked);
    window_->ShowWait(owner);
}

void WaitWindow::CloseWait()
{
    if (window_)
        window_->CloseWait();
}

} // namespace kovo
