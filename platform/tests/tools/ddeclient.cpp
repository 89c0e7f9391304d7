// tervan-ddeclient: drives the exchange server by hand (tests only, not
// installed). Each argument, or each line read from standard input when
// there is none, is one step:
//   exec TEXT          execute a command
//   poke ITEM TEXT     poke a text on an item
//   advise ITEM        start an advise link;  unadvise ITEM  stop it
//   request ITEM       a synchronous request (always no data)
//   wait [MS]          print the advise data that arrives within MS (1000)
//   raw HEX            send raw bytes
// Texts are sent as CP932 with a final zero byte, as the clients do; advise
// data is printed as "ITEM: text" in UTF-8.
// Options: --socket PATH (default: the user's runtime folder), --topic NAME.
//
//   mailslot-send PATH  sends PATH (made absolute) as the terrain product does, to the
//                       quantity window's slot in the runtime folder, and ends

#include "platform/ipc/ddeclient.h"
#include "platform/ipc/mailslot.h"
#include "platform/ipc/runtimefolder.h"

#include "common/text/cp932.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace {

QByteArray wireText(const QString& text)
{
    QByteArray b = cp932::encode(text);
    b.append('\0');
    return b;
}

void printAdvise(const std::pair<QByteArray, QByteArray>& a)
{
    QByteArray data = a.second;
    if (data.endsWith('\0'))
        data.chop(1);
    QString text = cp932::decode(data);
    text.replace(QChar(0), QStringLiteral("\\0"));
    std::printf("%s: %s\n", a.first.constData(), text.toUtf8().constData());
    std::fflush(stdout);
}

void printCode(const char* what, std::optional<uint16_t> code)
{
    if (code)
        std::printf("%s -> 0x%04x\n", what, unsigned(*code));
    else
        std::printf("%s -> no answer\n", what);
    std::fflush(stdout);
}

// Runs one step; false ends the run.
bool step(ipc::DdeClient& c, const QString& line)
{
    const QString verb = line.section(QLatin1Char(' '), 0, 0);
    const QString rest = line.section(QLatin1Char(' '), 1);
    if (verb == QLatin1String("exec")) {
        printCode("exec", c.execute(wireText(rest), 600000));
    } else if (verb == QLatin1String("poke")) {
        const QString item = rest.section(QLatin1Char(' '), 0, 0);
        printCode("poke", c.poke(item.toLatin1(), wireText(rest.section(QLatin1Char(' '), 1)), 600000));
    } else if (verb == QLatin1String("advise")) {
        printCode("advise", c.adviseStart(rest.toLatin1()));
    } else if (verb == QLatin1String("unadvise")) {
        printCode("unadvise", c.adviseStop(rest.toLatin1()));
    } else if (verb == QLatin1String("request")) {
        printCode("request", c.request(rest.toLatin1()));
    } else if (verb == QLatin1String("wait")) {
        const int ms = rest.isEmpty() ? 1000 : rest.toInt();
        while (auto a = c.nextAdvise(ms))
            printAdvise(*a);
    } else if (verb == QLatin1String("raw")) {
        c.sendRaw(QByteArray::fromHex(rest.toLatin1()));
    } else if (verb == QLatin1String("quit")) {
        return false;
    } else if (!verb.isEmpty()) {
        std::fprintf(stderr, "unknown step: %s\n", qPrintable(line));
    }
    // Advise data that arrived with the answer is shown at once.
    while (auto a = c.nextAdvise(0))
        printAdvise(*a);
    return c.isConnected();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args.first() == QLatin1String("mailslot-send")) {
        const QString name = ipc::MailslotName();
        const QByteArray message = ipc::EncodeMailslotMessage(QStringLiteral("MORVA5"), QFileInfo(args.at(1)).absoluteFilePath());
        if (!ipc::clsMailslot::SendData(name, message, int32_t(message.size()))) {
            std::fprintf(stderr, "cannot send to %s\n", qPrintable(ipc::MailslotPath(name)));
            return 1;
        }
        return 0;
    }
    QString socket;
    QByteArray topic = "TervanTopic";
    while (args.size() >= 2 && args.first().startsWith(QLatin1String("--"))) {
        const QString option = args.takeFirst();
        const QString value = args.takeFirst();
        if (option == QLatin1String("--socket"))
            socket = value;
        else if (option == QLatin1String("--topic"))
            topic = value.toLatin1();
    }
    if (socket.isEmpty()) {
        QString error;
        const QString folder = ipc::runtimeFolder(&error);
        if (folder.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
        socket = folder + QStringLiteral("/TervanServer");
    }
    ipc::DdeClient c;
    if (!c.connectTo(socket, "TervanServer", topic)) {
        std::fprintf(stderr, "cannot connect to %s\n", qPrintable(socket));
        return 1;
    }
    if (!args.isEmpty()) {
        for (const QString& a : args)
            if (!step(c, a))
                break;
    } else {
        QTextStream in(stdin);
        QString line;
        while (in.readLineInto(&line))
            if (!step(c, line.trimmed()))
                break;
    }
    c.disconnectFromServer();
    return 0;
}
