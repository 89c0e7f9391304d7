#pragma once
// The quantity conditions window's reception of the terrain product's
// hand-overs, one tick of its 100 ms timer at a time: the slot is opened
// (again on every tick while another receiver holds it), at most one waiting
// message is taken, its second text names a quantity file, and that file is
// read into the window's working copy, which the window then shows and
// brings to the front. A hand-over changes only the working copy.

#include "main/quantity/suuryoujyouken.h"

#include <QString>

#include <functional>
#include <memory>

namespace ipc {
class clsMailslot;
}

namespace tervan::quantity {

// Largest quantity file a hand-over reads; a larger one, a folder, a pipe
// or a device is answered as a missing file.
inline constexpr qint64 HandOverMaxBytes = 16 * 1024 * 1024;

inline const QString MsgMailslotUnavailable = QStringLiteral("[MORVA5からの受信不可]");
inline const QString MsgHandOverFailed = QStringLiteral("MORVA5からのデータ転送に失敗しました。") + QChar(13)
                                         + QStringLiteral("もう一度、MORVA5からデータ転送を行うか、TERVANを再起動してからデータ転送を行ってください。");

// What the window does for the reception.
struct SuuryouReceptionWindow {
    std::function<void(const QString&)> setMessage; // txtMessage
    std::function<void()> SetFormFromData;
    std::function<void()> ForceSetForegroundWindow;
};

// True when path names a regular file of at most HandOverMaxBytes.
bool HandOverFileUsable(const QString& path);

class SuuryouReception {
public:
    enum class Tick { Nothing, Refused, Failed, Received };

    // folder: where the slot's socket lives; empty: the runtime folder.
    explicit SuuryouReception(QString folder = {});
    ~SuuryouReception();

    // One tick of Timer1 on the working copy.
    Tick Timer1_Timer(CDataSuuryouJyouken& edit, const SuuryouReceptionWindow& window);

    bool IsSlotOpen() const { return isSlotOpen_; }
    // Closes the slot (the window unloads).
    void Release();

private:
    QString folder_;
    std::unique_ptr<ipc::clsMailslot> QuantityMailslot;
    bool isSlotOpen_ = false;
    bool inTick_ = false;
};

} // namespace tervan::quantity
