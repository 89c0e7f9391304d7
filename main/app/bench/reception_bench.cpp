// The quantity conditions window's hand-over reception: a tick of Timer1
// with nothing waiting (aim under 20 us: it runs every 100 ms on the
// user-interface thread), and a sent message taken, its quantity file of
// ten anchor types read and the window refreshed (aim under 100 ms). The
// window works on the delivered catalogues of build/bin/ (or TERVAN13_HOME)
// and a temporary runtime folder.

#include "main/app/bench/deliveredtree.h"
#include "main/forms/frmsuuryoujyouken.h"
#include "main/quantity/suuryoureception.h"

#include "common/text/cp932.h"
#include "platform/ipc/mailslot.h"
#include "platform/msg/messagebox.h"
#include "platform/paths/programfolder.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/stat.h>

namespace {

QApplication& application()
{
    static int argc = 1;
    static char name[] = "reception_bench";
    static char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

using Tick = tervan::quantity::SuuryouReception::Tick;

// A program folder with the delivered data, a runtime folder, and the window.
struct Setup {
    QTemporaryDir dir;
    msg::ScriptedResponder quiet;
    std::unique_ptr<tervan::frmSuuryouJyouken> window;
    QString file;

    Setup()
    {
        application();
        tervan::benchdata::copyData(dir.path());
        paths::setProgramFolderForTests(dir.path());
        const QString runtime = dir.path() + QStringLiteral("/xdg");
        ::mkdir(QFile::encodeName(runtime).constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        window = std::make_unique<tervan::frmSuuryouJyouken>(tervan::quantity::CDataSuuryouJyouken());
        window->Timer1_Timer(); // opens the slot
        QString lists;
        for (int t = 1; t <= 10; ++t)
            lists += QStringLiteral("<SURYOU_LIST><ANCTYPE>T%1</ANCTYPE><ANCNUM>4</ANCNUM><HANRYOKUATUSA>0.3"
                                    "</HANRYOKUATUSA><NENSEIDO_SASHITUDO>1.5</NENSEIDO_SASHITUDO><REKISHITUDO>2"
                                    "</REKISHITUDO><TAMAISHI></TAMAISHI><NANGAN>0</NANGAN><KOUGAN>1</KOUGAN>"
                                    "</SURYOU_LIST>")
                         .arg(t);
        file = dir.path() + QStringLiteral("/qty.xml");
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(cp932::encode(QStringLiteral("<?xml version=\"1.0\" encoding=\"shift_jis\"?>\n<MORVA5><ANCINFO>"
                                             "<YOTYOU>1.5</YOTYOU><ANCTAITYOU>4</ANCTAITYOU><KAJYUU>350</KAJYUU>"
                                             "<SAKUKOUKEI>135</SAKUKOUKEI><KOUZAI>PC鋼より線</KOUZAI><KOUHOU>工法A"
                                             "</KOUHOU><KIKAKU>規格B</KIKAKU><YOBINA>呼び名C</YOBINA></ANCINFO>")
                              + lists + QStringLiteral("</MORVA5>")));
    }
};

void BM_TickWithNothingWaiting(benchmark::State& state)
{
    Setup s;
    for (auto _ : state) {
        if (s.window->Timer1_Timer() != Tick::Nothing)
            state.SkipWithError("a tick did something");
    }
}
BENCHMARK(BM_TickWithNothingWaiting)->Unit(benchmark::kMicrosecond);

void BM_SentMessageToRefreshedWindow(benchmark::State& state)
{
    Setup s;
    const QByteArray m = ipc::EncodeMailslotMessage(QStringLiteral("MORVA5"), s.file);
    const QString name = ipc::MailslotName();
    for (auto _ : state) {
        if (!ipc::clsMailslot::SendData(name, m, int32_t(m.size())) || s.window->Timer1_Timer() != Tick::Received)
            state.SkipWithError("the hand-over was not taken");
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SentMessageToRefreshedWindow)->Unit(benchmark::kMillisecond);

} // namespace
