/*
 * Turns facts about the program, system and memory into the five texts stored with a save.
 * CurrentSaveInfoTexts takes the facts from the installed source, or from CurrentMachineFacts when
 * that source is empty, and hands them to BuildSaveInfoTexts, which only formats. The installed
 * source is the one state kept between calls.
 */
#include "main/project/saveinfo.h"

#include <QFile>
#include <QSysInfo>

#include <limits>

namespace tervan {

namespace prj {

namespace {

// The memory status reports signed 32-bit figures.
int64_t asLong(int64_t v)
{
    constexpr int64_t top = std::numeric_limits<int32_t>::max();
    return v > top ? top : (v < 0 ? 0 : v);
}

QString bytesText(int64_t bytes)
{
    // Both figures use the limited value, so 16694407168 bytes shows as 2147483647 bytes and about
    // 2047 MB.
    const int64_t v = asLong(bytes);
    return QStringLiteral("%1バイト(約%2MB) ").arg(v).arg(v / 1024 / 1024);
}

MachineFactsSource& installedSource()
{
    static MachineFactsSource source;
    return source;
}

// The value in kB of one line of /proc/meminfo ("MemTotal:  16303132 kB").
int64_t meminfoKb(const QByteArray& text, const char* key)
{
    const QByteArray k(key);
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith(k))
            continue;
        // Collapsing the padding makes the number the first part and its unit the second; text
        // that is not a number gives 0.
        const QList<QByteArray> parts = line.mid(k.size()).simplified().split(' ');
        return parts.isEmpty() ? 0 : parts.first().toLongLong();
    }
    return 0;
}

} // namespace

SaveInfoTexts BuildSaveInfoTexts(const MachineFacts& f)
{
    SaveInfoTexts t;
    // The minor version is zero-padded to two digits, so 4 becomes 04.
    t.SaveVersion = QStringLiteral("システム本体：Version %1.%2から保存")
                        .arg(f.programMajor)
                        .arg(f.programMinor, 2, 10, QLatin1Char('0'));
    t.OSVersion = QStringLiteral("OS : ") + f.osVersionText;
    t.MemoryLoad = QStringLiteral("メモリ使用率：%1% ").arg(asLong(f.memoryLoadPercent));
    t.MemoryTotal = QStringLiteral("メモリ容量：") + bytesText(f.totalPhysical);
    t.MemoryFree = QStringLiteral("メモリ空き容量：") + bytesText(f.freePhysical);
    return t;
}

MachineFacts CurrentMachineFacts()
{
    MachineFacts f;
    f.osVersionText = QSysInfo::prettyProductName() + QStringLiteral(" Build: ") + QSysInfo::kernelVersion();
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (meminfo.open(QIODevice::ReadOnly)) {
        const QByteArray text = meminfo.readAll();
        const int64_t total = meminfoKb(text, "MemTotal:") * 1024;
        const int64_t avail = meminfoKb(text, "MemAvailable:") * 1024;
        f.totalPhysical = total;
        f.freePhysical = avail;
        // Whole percent, rounded down: 16000 total with 4000 available gives 75. A total of 0, as
        // when its line is absent, must not be divided by.
        f.memoryLoadPercent = total > 0 ? (total - avail) * 100 / total : 0;
    }
    return f;
}

MachineFactsSource setMachineFactsSource(MachineFactsSource source)
{
    MachineFactsSource before = installedSource();
    installedSource() = std::move(source);
    return before;
}

SaveInfoTexts CurrentSaveInfoTexts()
{
    const MachineFactsSource& source = installedSource();
    return BuildSaveInfoTexts(source ? source() : CurrentMachineFacts());
}

} // namespace prj

} // namespace tervan
