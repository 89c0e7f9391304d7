#include "proccheck/vigilocheck.h"

#include "common/text/cp932.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace vigilo {

namespace {

QString nameFromLine(QByteArray line)
{
    const qsizetype zero = line.indexOf('\0');
    if (zero >= 0)
        line.truncate(zero);
    const QString name = cp932::decode(line);
    // CP932 maps nothing to U+FFFD, so one in the result marks bytes the
    // conversion could not take: such a line names nothing.
    if (name.contains(QChar::ReplacementCharacter))
        return QString();
    return name;
}

QString readComm(const QString& procDir)
{
    QFile comm(procDir + QStringLiteral("/comm"));
    if (!comm.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = comm.readAll();
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    return QFile::decodeName(bytes);
}

// The executable's file name of one process: from the exe link, or from its
// command name when the link cannot be read (another user's process, a kernel
// thread).
QString processName(const QString& procDir)
{
    std::error_code ec;
    const std::filesystem::path target =
        std::filesystem::read_symlink(QFile::encodeName(procDir + QStringLiteral("/exe")).toStdString(), ec);
    if (!ec && !target.empty()) {
        QString name = QFile::decodeName(QByteArray::fromStdString(target.filename().native()));
        // An executable replaced or removed while running is shown so.
        const QLatin1String deleted(" (deleted)");
        if (name.endsWith(deleted))
            name.chop(deleted.size());
        if (!name.isEmpty())
            return name;
    }
    return readComm(procDir);
}

void writeResult(const QString& path, const char* text)
{
    // A result that cannot be written is not reported: the caller finds no
    // file.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(text);
    file.write("\r\n");
    file.close();
}

} // namespace

QStringList parseList(const QByteArray& bytes)
{
    QStringList names;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0)
            end = bytes.size();
        else if (end > start && bytes[end - 1] == '\r')
            --end;
        names.append(nameFromLine(bytes.mid(start, end - start)));
        start = next;
    }
    return names;
}

std::optional<QStringList> processNames()
{
    const QDir proc(QStringLiteral("/proc"));
    if (!proc.exists())
        return std::nullopt;
    std::vector<qulonglong> pids;
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        const qulonglong pid = entry.toULongLong(&isPid);
        if (isPid)
            pids.push_back(pid);
    }
    if (pids.empty())
        return std::nullopt;
    std::sort(pids.begin(), pids.end());
    QStringList names;
    for (qulonglong pid : pids) {
        // A process that ended since the listing leaves no name: skip it.
        const QString name = processName(QStringLiteral("/proc/%1").arg(pid));
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

bool anyListedRunning(const QStringList& list, const QStringList& processes)
{
    for (const QString& process : processes) {
        if (list.count(process) > 0)
            return true;
    }
    return false;
}

QString toolFolder()
{
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty())
        return QString();
    QString folder = QFile::decodeName(QByteArray::fromStdString(exe.parent_path().native()));
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

int run()
{
    const QString folder = toolFolder();
    const QString okPath = folder + QStringLiteral("OK.txt");
    const QString ngPath = folder + QStringLiteral("NG.txt");
    QFile::remove(okPath);
    QFile::remove(ngPath);

    QStringList list;
    QFile listFile(folder + QStringLiteral("Vigilo.txt"));
    if (listFile.open(QIODevice::ReadOnly))
        list = parseList(listFile.readAll());

    const std::optional<QStringList> processes = processNames();
    if (!processes) {
        // Without a process list there is no answer: no result file is left.
        std::fputs("致命的なエラー: プロセスの一覧を取得できませんでした。\n", stdout);
        std::fflush(stdout);
        return 1;
    }

    if (anyListedRunning(list, *processes))
        writeResult(ngPath, "NG");
    else
        writeResult(okPath, "OK");
    return 0;
}

} // namespace vigilo
