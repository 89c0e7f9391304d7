#pragma once
// The library's wait window for long outputs: shown over the result window
// while a document is written, it reports a press of its cancel button as
// OnCancelButtonClicked. ShowWait returns at once; the window stays up until
// CloseWait. One object serves one output.

#include <QObject>

#include <memory>

class QWidget;

namespace ui {
class WaitWindow;
}

namespace kovo {

class WaitWindow : public QObject {
    Q_OBJECT
public:
    explicit WaitWindow(QObject* parent = nullptr);
    ~WaitWindow() override;

    void ShowWait(QWidget* owner);
    void CloseWait();
    // The window itself (tests press its cancel button).
    ui::WaitWindow* window() const { return window_.get(); }

signals:
    void OnCancelButtonClicked();

private:
    std::unique_ptr<ui::WaitWindow> window_;
};

} // namespace kovo
