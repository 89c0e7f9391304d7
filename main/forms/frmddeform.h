#pragma once
// The window of the exchange server. In the exchange start mode the program
// shows no main window: this window is made, hidden, and its load starts the
// server and switches the anchor and cost libraries into their exchange mode.
// It shows, when a client asks, a small menu to choose a tendon standard (or,
// hidden, the approximate-cost menu), opens the libraries' dialogs for the
// client and advises their results, prices a calculation request, runs the
// tendon choice and ends the program when the client or the user is done.

#include "main/dde/ddetransactions.h"

#include "platform/ipc/ddeserver.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

namespace lumo {
class clsAnchor;
}
namespace qost {
class clsFrmSet;
}
namespace kovo {
class clsHanryoku;
}

namespace tervan {

class frmDDEForm : public QWidget, public dde::DdeServerWindow {
    Q_OBJECT
public:
    struct Libraries {
        lumo::clsAnchor* anchor = nullptr;
        qost::clsFrmSet* frmSet = nullptr;
        kovo::clsHanryoku* hanryoku = nullptr;
    };
    // ending runs when the server ends the program (the window has stopped
    // the server by then); ownerWindow is the client's window from the
    // command line (0 none).
    frmDDEForm(Libraries libs, std::function<void()> ending, int32_t ownerWindow = 0);
    ~frmDDEForm() override;

    // The load: the server started in the runtime folder (serve false leaves
    // it stopped, as outside the exchange mode) and the libraries switched.
    // Returns the server's start result (0, 1 or 3).
    int16_t Load(bool serve, const QString& folder);

    // DdeServerWindow
    bool ActiveDialog() const override { return activeDialog_; }
    QString SendingText() const override { return SendingText_; }
    void SetCommandMenu(int16_t mode) override;
    void SetCommandEnable(bool on) override;
    void CmdSelect_Option_Gaisan() override;
    void CmdSelect_Execute_Gaisan(const QString& request) override;
    void RunPrintRequest(const QString& request) override;
    void SetTendon(const QString& request) override;
    void BringToForeground() override;
    void AppliEnd() override;

    void SetInformLabels(bool on);
    void CommonEnding();

    int16_t CommandMode() const { return CommandMode_; }
    bool EndWorkFlag() const { return EndWorkFlag_; }
    bool registered() const { return server_ && server_->listening(); }
    ipc::DdeServer* server() const { return server_.get(); }

private:
    void CmdSelect_Click(int index);
    void CommandClose_Click(bool ok);
    void TimerEndCall_Timer();
    void post(const char* item);
    void setHeightToBottomOf(const QWidget* w);

    Libraries libs_;
    std::function<void()> ending_;
    int32_t ownerWindow_ = 0;
    int16_t CommandMode_ = 0;
    bool activeDialog_ = false;
    QString SendingText_;
    bool EndWorkFlag_ = false;
    bool ended_ = false;
    // Whether the program quit when its last window closed before this
    // window took that over (put back when the window goes).
    std::optional<bool> quitOnLastWindowClosed_;

    std::unique_ptr<dde::DdeTransactions> transactions_;
    std::unique_ptr<ipc::DdeServer> server_;

    QTimer* TimerEndCall = nullptr;
    QLabel* LabelNowTitle = nullptr;
    std::array<QPushButton*, 6> CmdSelect{};
    QGroupBox* LabelInfoMain = nullptr;
    std::array<QLabel*, 9> LabelInfoSub{};
    std::array<QLabel*, 9> LabelInfoValue{};
    QLabel* LabelRemark = nullptr;
    QPushButton* CommandClose = nullptr;
    QPushButton* CommandCancel = nullptr;
};

} // namespace tervan
