#include "main/quantity/suuryoureception.h"

#include "main/exchange/suuryouxml.h"

#include "platform/ipc/mailslot.h"
#include "platform/msg/messagebox.h"

#include <QFileInfo>

namespace tervan::quantity {

bool HandOverFileUsable(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // A pipe or a device would keep the window waiting: regular files only.
    return info.exists() && info.isFile() && info.size() <= HandOverMaxBytes;
}

SuuryouReception::SuuryouReception(QString folder) : folder_(std::move(folder)) {}

SuuryouReception::~SuuryouReception() = default;

void SuuryouReception::Release()
{
    QuantityMailslot.reset();
    isSlotOpen_ = false;
}

SuuryouReception::Tick SuuryouReception::Timer1_Timer(CDataSuuryouJyouken& edit, const SuuryouReceptionWindow& window)
{
    // A message box of an earlier tick is still open: its tick is not over.
    if (inTick_)
        return Tick::Nothing;
    inTick_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{inTick_};

    if (!isSlotOpen_) {
        QuantityMailslot = std::make_unique<ipc::clsMailslot>(folder_);
        isSlotOpen_ = QuantityMailslot->SlotOpen(ipc::MailslotName());
        if (window.setMessage)
            window.setMessage(isSlotOpen_ ? QString() : MsgMailslotUnavailable);
        if (!isSlotOpen_)
            return Tick::Refused;
    }

    QByteArray data;
    int32_t size = -1;
    // Nothing waits, or the read failed (size untouched): nothing to decode.
    if (QuantityMailslot->ReadData(data, size) < 0 || size < 0)
        return Tick::Nothing;
    QString path;
    // A message that does not decode is not from the terrain product.
    if (!ipc::DecodeMailslotMessage(data, path))
        return Tick::Nothing;

    if (!HandOverFileUsable(path)) {
        msg::MsgBox(MsgHandOverFailed, msg::vbInformation);
        return Tick::Failed;
    }
    exchange::ReadSuuryouXML(path, edit);
    if (window.SetFormFromData)
        window.SetFormFromData();
    if (window.ForceSetForegroundWindow)
        window.ForceSetForegroundWindow();
    return Tick::Received;
}

} // namespace tervan::quantity
