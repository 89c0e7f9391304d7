#pragma once
// What the exchange server answers to each transaction of a client: the
// commands sent by execute, the data poked on an item and the reply of each
// advise link. The socket layer (platform/ipc) only frames; the work behind
// the commands is the server window's, reached through DdeServerWindow, and
// the replies of the anchor and cost libraries are read from and cleared in
// their DDE text slots.

#include "platform/ipc/ddeserver.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace tervan::dde {

// Item and service names.
inline constexpr char kService[] = "TervanServer";
inline constexpr char kTopic[] = "TervanTopic";
inline constexpr char kItemTendonKikaku[] = "TENDON_KIKAKU";
inline constexpr char kItemGaisanKohi[] = "GAISAN_KOHI";
inline constexpr char kItemPriceResult[] = "PRICE_RESULT";
inline constexpr char kItemKozoPrint[] = "DDE_KOZO_PRINT";
inline constexpr char kItemKozoWord[] = "DDE_KOZO_WORD";
inline constexpr char kItemGaisanPrint[] = "DDE_GAISAN_PRINT";
inline constexpr char kItemSetTendon[] = "SET_TENDON";

// The members of the server window that the transactions use.
class DdeServerWindow {
public:
    virtual ~DdeServerWindow() = default;
    virtual bool ActiveDialog() const = 0;
    virtual QString SendingText() const = 0;
    virtual void SetCommandMenu(int16_t mode) = 0;
    virtual void SetCommandEnable(bool on) = 0;
    virtual void CmdSelect_Option_Gaisan() = 0;
    virtual void CmdSelect_Execute_Gaisan(const QString& request) = 0;
    // Hidden, the print request calculated and its summary window shown until
    // closed; then the end flag is set.
    virtual void RunPrintRequest(const QString& request) = 0;
    virtual void SetTendon(const QString& request) = 0;
    virtual void BringToForeground() = 0;
    // The end flag set and every form unloaded.
    virtual void AppliEnd() = 0;
};

// One library's DDE reply text.
struct ReplySlot {
    std::function<QString()> get;
    std::function<void(const QString&)> set;
};

class DdeTransactions : public ipc::DdeHandler {
public:
    DdeTransactions(DdeServerWindow& window, ReplySlot anchorText, ReplySlot costText);

    uint16_t execute(const QByteArray& data) override;
    uint16_t poke(const QByteArray& item, const QByteArray& data) override;
    std::optional<QByteArray> adviseData(const QByteArray& item) override;

private:
    uint16_t executeCommand(const QByteArray& data);
    uint16_t pokeItem(const QByteArray& item, const QByteArray& data);
    std::optional<QByteArray> adviseReply(const QByteArray& item);
    std::optional<QByteArray> takeSlot(ReplySlot& slot);

    DdeServerWindow& window_;
    ReplySlot anchorText_;
    ReplySlot costText_;
};

} // namespace tervan::dde
