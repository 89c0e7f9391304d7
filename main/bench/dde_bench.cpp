// The exchange server as a client meets it: TERVAN13 /DDE started on a copy
// of the delivered program folder (the build's bin/, or $TV_BIN_DIR), driven
// over its local socket from this process. BM_DdeExecuteRoundTrip times one
// EXECUTE and its result (a command that changes nothing outside the cost
// menu); BM_DdePriceRequest one calculation request from its POKE to the
// ADVDATA with the priced lines on the delivered cost files. Each reports the
// median and the 99th percentile in ms; the aims are an execute median under
// 1 ms with its 99th percentile under 5 ms, and a price request under 5 ms.
//   cmake --build build --target main_dde_bench && build/bench/main_dde_bench

#include "platform/ipc/ddeclient.h"

#include "common/text/cp932.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace {

const char* const kBenchRequest =
    "DataVersion 1.00,仮設アンカー,φ12.7,T12.7-4,0,,,,,15,10,5,2.5,300,0,0,0,0,1,1,Tanka.t131,Bugakari.b130,0.5,"
    ",,,,,,,,,,,,,,,,,,,,,0,7,8,0,0,0,0,0,0,0,0,0,0,";

// A copy keeps the file's modification time, as an installed program folder
// does: the cost library keeps the parse of a file only once that time lies
// in the past.
void keepModificationTime(const QFileInfo& source, const QString& target)
{
    QFile f(target);
    if (f.open(QIODevice::ReadWrite))
        f.setFileTime(source.lastModified(), QFileDevice::FileModificationTime);
}

bool copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(it.filePath());
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else if (!QFile::copy(it.filePath(), target))
            return false;
        else
            keepModificationTime(it.fileInfo(), target);
    }
    return true;
}

// One server for the whole run.
struct DdeBenchServer {
    int argc = 1;
    char name[16] = "main_dde_bench";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
    QTemporaryDir dir;
    QProcess server;
    ipc::DdeClient client;
    bool ok = false;

    DdeBenchServer()
    {
        QString bin = qEnvironmentVariable("TV_BIN_DIR");
        if (bin.isEmpty())
            bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
        const QString program = dir.path() + QStringLiteral("/prog");
        const QString runtime = dir.path() + QStringLiteral("/xdg");
        if (!copyFolder(bin, program) || ::mkdir(QFile::encodeName(runtime).constData(), 0700) != 0)
            return;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        server.setProcessEnvironment(env);
        server.start(program + QStringLiteral("/TERVAN13"), {QStringLiteral("/DDE")});
        if (!server.waitForStarted(5000))
            return;
        const QString socket = runtime + QStringLiteral("/tervan13/TervanServer");
        QDeadlineTimer up(30000);
        while (!ok && !up.hasExpired() && server.state() == QProcess::Running) {
            ok = QFileInfo::exists(socket) && client.connectTo(socket, "TervanServer", "TervanTopic");
            if (!ok)
                QThread::msleep(50);
        }
        ok = ok && client.adviseStart("PRICE_RESULT") == ipc::ResultTrue;
    }
    ~DdeBenchServer()
    {
        if (ok)
            client.execute(QByteArray("APPLI_END\0", 10));
        server.waitForFinished(3000);
    }
};

DdeBenchServer& benchServer()
{
    static DdeBenchServer s;
    return s;
}

void reportPercentiles(benchmark::State& state, std::vector<double>& ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

void BM_DdeExecuteRoundTrip(benchmark::State& state)
{
    DdeBenchServer& s = benchServer();
    if (!s.ok) {
        state.SkipWithError("the server did not start");
        return;
    }
    const QByteArray command("FINISH_GAISAN_KOHI\0", 19);
    std::vector<double> ms;
    QElapsedTimer t;
    for (auto _ : state) {
        t.start();
        const auto code = s.client.execute(command);
        const double elapsed = double(t.nsecsElapsed()) / 1e6;
        if (code != ipc::ResultFack) {
            state.SkipWithError("no acknowledgement");
            break;
        }
        ms.push_back(elapsed);
        state.SetIterationTime(elapsed / 1000);
    }
    reportPercentiles(state, ms);
}
BENCHMARK(BM_DdeExecuteRoundTrip)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_DdePriceRequest(benchmark::State& state)
{
    DdeBenchServer& s = benchServer();
    if (!s.ok) {
        state.SkipWithError("the server did not start");
        return;
    }
    QByteArray request = cp932::encode(QString::fromUtf8(kBenchRequest));
    request.append('\0');
    // Steady state: the first request lets the program copy its default cost
    // files into place; the cost library keeps a parsed file only once its
    // modification time is two seconds old, as an installation's files are.
    s.client.poke("GAISAN_KOHI", request, 20000);
    s.client.nextAdvise(20000);
    QThread::msleep(2500);
    s.client.poke("GAISAN_KOHI", request, 20000);
    s.client.nextAdvise(20000);
    std::vector<double> ms;
    QElapsedTimer t;
    for (auto _ : state) {
        t.start();
        const auto code = s.client.poke("GAISAN_KOHI", request, 20000);
        const auto advised = s.client.nextAdvise(20000);
        const double elapsed = double(t.nsecsElapsed()) / 1e6;
        if (code != ipc::ResultFack || !advised) {
            state.SkipWithError("no priced reply");
            break;
        }
        ms.push_back(elapsed);
        state.SetIterationTime(elapsed / 1000);
    }
    reportPercentiles(state, ms);
}
BENCHMARK(BM_DdePriceRequest)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
