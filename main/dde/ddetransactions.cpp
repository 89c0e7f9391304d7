#include "main/dde/ddetransactions.h"

#include "main/dde/ddetext.h"

namespace tervan::dde {

DdeTransactions::DdeTransactions(DdeServerWindow& window, ReplySlot anchorText, ReplySlot costText)
    : window_(window), anchorText_(std::move(anchorText)), costText_(std::move(costText))
{
}

namespace {

// Every transaction runs inside this guard: whatever the work behind it
// raises ends that transaction as not processed, and the server goes on
// serving its clients (a failure never ends the program and its open work).
template <class Work> uint16_t guarded(Work work)
{
    try {
        return work();
    } catch (const std::exception&) {
        return ipc::ResultNull;
    }
}

} // namespace

uint16_t DdeTransactions::execute(const QByteArray& data)
{
    return guarded([&] { return executeCommand(data); });
}

uint16_t DdeTransactions::poke(const QByteArray& item, const QByteArray& data)
{
    return guarded([&] { return pokeItem(item, data); });
}

uint16_t DdeTransactions::executeCommand(const QByteArray& data)
{
    // Tried in this order, by prefix: a text that begins with TENDON_KIKAKU
    // or GAISAN_KOHI and goes on counts as that command.
    const QString command = textOfData(data).toUpper();
    auto is = [&](const char* name) { return command.startsWith(QLatin1String(name)); };
    if (is("TENDON_KIKAKU")) {
        if (!window_.ActiveDialog())
            window_.SetCommandMenu(1);
    } else if (is("DDE_KOZO_PRINT")) {
    } else if (is("GAISAN_KOHI")) {
        if (!window_.ActiveDialog())
            window_.SetCommandMenu(3);
    } else if (is("JUNBI_GAISAN_KOHI")) {
        window_.CmdSelect_Option_Gaisan();
    } else if (is("CALC_GAISAN_KOHI")) {
        window_.SetCommandEnable(false);
    } else if (is("FINISH_GAISAN_KOHI")) {
        window_.SetCommandEnable(true);
    } else if (is("FOREGROUND")) {
        window_.BringToForeground();
    } else if (is("APPLI_END")) {
        window_.AppliEnd();
    } else if (is("SET_TENDON")) {
    } else {
        return ipc::ResultNull;
    }
    return ipc::ResultFack;
}

uint16_t DdeTransactions::pokeItem(const QByteArray& item, const QByteArray& data)
{
    const QString text = textOfData(data);
    if (item == kItemGaisanKohi)
        window_.CmdSelect_Execute_Gaisan(text);
    else if (item == kItemKozoPrint || item == kItemKozoWord || item == kItemGaisanPrint)
        window_.RunPrintRequest(text);
    else if (item == kItemSetTendon)
        window_.SetTendon(text);
    else
        return ipc::ResultNull;
    return ipc::ResultFack;
}

std::optional<QByteArray> DdeTransactions::takeSlot(ReplySlot& slot)
{
    // The first link served takes the text; the slot is then empty, so a
    // second link on the same item receives no data.
    const QString text = slot.get();
    if (text.isEmpty())
        return std::nullopt;
    slot.set(QString());
    return replyData(text);
}

std::optional<QByteArray> DdeTransactions::adviseData(const QByteArray& item)
{
    try {
        return adviseReply(item);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<QByteArray> DdeTransactions::adviseReply(const QByteArray& item)
{
    if (item == kItemTendonKikaku)
        return takeSlot(anchorText_);
    if (item == kItemGaisanKohi || item == kItemPriceResult)
        return takeSlot(costText_);
    if (item == kItemSetTendon)
        return replyData(window_.SendingText()); // also when empty: one zero byte
    return std::nullopt;
}

} // namespace tervan::dde
