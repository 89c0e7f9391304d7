#pragma once
// The wait window shown over a form while long work runs: a caption, a
// message, a progress bar 0 to 100 and a cancel button. The work calls
// setProgress as it goes (which lets waiting window events through, so the
// cancel button answers) and asks isCancelled() at its checkpoints.

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace ui {

class WaitWindow : public QDialog {
    Q_OBJECT
public:
    explicit WaitWindow(QWidget* owner = nullptr, const QString& caption = QString());

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption);
    QString message() const;
    void setMessage(const QString& message);
    // 0 to 100; values beyond are held at the ends. Processes waiting events.
    int progress() const;
    void setProgress(int percent);
    // Shows the cancel button (the default) or hides it.
    void setCancelVisible(bool visible);

    // Shows the window over owner (centred on it, non-modal) with the
    // cancelled state cleared; CloseWait closes it when the work ends.
    void ShowWait(QWidget* owner = nullptr);
    void CloseWait() { close(); }

    bool isCancelled() const { return cancelled_; }
    // What the cancel button does: sets the cancelled state and tells.
    void cancel();

signals:
    void cancelled();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* message_;
    QProgressBar* bar_;
    QPushButton* cancelButton_;
    bool cancelled_ = false;
};

} // namespace ui
