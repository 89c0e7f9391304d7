// The exchange server window on a started program without windows: its
// menus and information labels, and, served in this process, a client that
// prices a request, is refused a foreign cost file, chooses a tendon and
// ends the server from the tendon menu. With TV_SCREENSHOT_DIR set, the
// window after a tendon choice is written there:
//   TV_SCREENSHOT_DIR=docs/screenshots TV_BIN_DIR=build/bin TV_SOURCE_DIR=. build/tests/main_tests --gtest_filter='DdeServerWindow*'

#include "main/tests/appfixture.h"

#include "main/forms/frmddeform.h"
#include "main/glue/gluestate.h"

#include "anchor/forms/anchorformshost.h"

#include "platform/ipc/ddeclient.h"
#include "platform/ipc/runtimefolder.h"
#include "testsupport/drivers.h"

#include "common/text/cp932.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tervan;

namespace {

class DdeServerWindowTest : public apptest::AppFixture {
protected:
    frmDDEForm::Libraries libs()
    {
        auto& a = app::appState();
        return {a.gAnchor.get(), a.gFrmSet.get(), a.gHanryoku.get()};
    }
    QString folder() const { return scratch.path() + QStringLiteral("/run"); }
    bool ended = false;
};

QString labelOf(const QWidget* w, const QString& name) { return testsupport::find<QLabel>(w, name)->text(); }

QString serverTextOf(const QByteArray& data) { return cp932::decode(data); }

const char* const kDdePriceRequest =
    "DataVersion 1.00,仮設アンカー,φ12.7,T12.7-4,0,,,,,15,10,5,2.5,300,0,0,0,0,1,1,Tanka.t131,Bugakari.b130,0.5,"
    ",,,,,,,,,,,,,,,,,,,,,0,7,8,0,0,0,0,0,0,0,0,0,0,";

} // namespace

TEST_F(DdeServerWindowTest, MenusAndInformationLabels)
{
    frmDDEForm w(libs(), [this] { ended = true; });
    EXPECT_EQ(w.Load(false, QString()), 0);
    EXPECT_EQ(w.CommandMode(), 0);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("テンドン規格の選択"));

    w.SetCommandMenu(1);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(labelOf(&w, QStringLiteral("LabelNowTitle")), QStringLiteral("テンドン規格 (選択)"));
    const QStringList captions{"PC鋼より線", "多重PC鋼より線", "炭素繊維より線", "", "", ""};
    for (int i = 0; i < 6; ++i) {
        auto* b = testsupport::find<QPushButton>(&w, QStringLiteral("CmdSelect%1").arg(i));
        EXPECT_EQ(b->text(), captions[i]);
        EXPECT_EQ(b->isVisible(), i < 3);
    }

    auto& anchor = *app::appState().gAnchor;
    struct Case {
        QString text;
        QStringList expected; // sub 0, values 1 .. 6
    };
    const Case cases[] = {
        {QStringLiteral("PC鋼線より線,KTB,T12.7-4,159.6,-9e32,732,624.5,"),
         {"鋼材名：PC鋼線より線", "KTB", "T12.7-4", "159.6 (mm)", "--- (mm)", "732  (kN)", "624.5  (kN)"}},
        {QStringLiteral("CANCELED"), {"鋼材名： ---", "---", "---", "0 (mm)", "0 (mm)", "0  (kN)", "0  (kN)"}},
    };
    for (const Case& c : cases) {
        anchor.SetDDEreturnText(c.text);
        w.SetInformLabels(true);
        EXPECT_EQ(testsupport::find<QGroupBox>(&w, QStringLiteral("LabelInfoMain"))->title(), QStringLiteral("現在の選択内容"));
        EXPECT_EQ(labelOf(&w, QStringLiteral("LabelInfoSub0")), c.expected[0]);
        EXPECT_EQ(labelOf(&w, QStringLiteral("LabelInfoSub3")), QStringLiteral("周長 U"));
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(labelOf(&w, QStringLiteral("LabelInfoValue%1").arg(i)), c.expected[i]) << c.text.toStdString() << i;
    }
    // A material name too long for the line keeps its words whole: it goes
    // onto the next line, and every line fits the label.
    {
        const QString name = QStringLiteral("炭素繊維より線アンカー");
        anchor.SetDDEreturnText(name + QStringLiteral(",CFCC,1x7 12.5,159.6,-9e32,184,156,"));
        w.SetInformLabels(true);
        auto* label = testsupport::find<QLabel>(&w, QStringLiteral("LabelInfoSub0"));
        const QString shown = label->text();
        EXPECT_EQ(QString(shown).remove(QLatin1Char('\n')), QStringLiteral("鋼材名：") + name);
        EXPECT_TRUE(shown.split(QLatin1Char('\n')).contains(name)) << shown.toStdString();
        for (const QString& line : shown.split(QLatin1Char('\n')))
            EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->contentsRect().width()) << line.toStdString();
        EXPECT_FALSE(label->wordWrap());
    }
    EXPECT_FALSE(w.ActiveDialog());
    w.SetCommandEnable(false); // outside the cost menu: nothing
    EXPECT_FALSE(w.ActiveDialog());

    w.SetCommandMenu(3);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(labelOf(&w, QStringLiteral("LabelNowTitle")), QStringLiteral("概算工事費 (設定欄)"));
    EXPECT_EQ(labelOf(&w, QStringLiteral("LabelRemark")), QStringLiteral("※ 単価の編集は TERVAN 本体で行ってください"));
    EXPECT_EQ(testsupport::find<QPushButton>(&w, QStringLiteral("CmdSelect1"))->text(), QStringLiteral("閉じる"));
    EXPECT_TRUE(labelOf(&w, QStringLiteral("LabelInfoValue1")).isEmpty());
    w.SetCommandEnable(false);
    EXPECT_TRUE(w.ActiveDialog());
    EXPECT_FALSE(testsupport::find<QPushButton>(&w, QStringLiteral("CmdSelect0"))->isEnabled());
    w.SetCommandEnable(true);
    EXPECT_FALSE(w.ActiveDialog());
    EXPECT_FALSE(ended);
}

TEST_F(DdeServerWindowTest, ServesPriceRequestsTheTendonChoiceAndTheEnd)
{
    ASSERT_TRUE(ipc::prepareRuntimeFolder(folder()));
    frmDDEForm w(libs(), [this] { ended = true; });
    ASSERT_EQ(w.Load(true, folder()), 0);
    ASSERT_TRUE(w.registered());

    // A second server finds the first and leaves it serving.
    frmDDEForm second(libs(), [] {});
    EXPECT_EQ(second.Load(true, folder()), 3);

    ipc::DdeClient c;
    ASSERT_TRUE(c.connectTo(w.server()->socketPath(), "TervanServer", "TervanTopic"));
    EXPECT_EQ(c.adviseStart("PRICE_RESULT"), ipc::ResultTrue);
    EXPECT_EQ(c.adviseStart("TENDON_KIKAKU"), ipc::ResultTrue);
    EXPECT_EQ(c.execute(QByteArray("tendon_kikaku\0", 14)), ipc::ResultFack);
    EXPECT_EQ(w.CommandMode(), 1);

    QByteArray request = cp932::encode(QString::fromUtf8(kDdePriceRequest));
    request.append('\0');
    EXPECT_EQ(c.poke("GAISAN_KOHI", request), ipc::ResultFack);
    auto advised = c.nextAdvise();
    ASSERT_TRUE(advised);
    EXPECT_EQ(advised->first, "PRICE_RESULT");
    const QString priced = serverTextOf(advised->second);
    EXPECT_TRUE(priced.contains(QStringLiteral(",材料費,T12.7-4,本,1,"))) << priced.toStdString();
    EXPECT_TRUE(priced.endsWith(QStringLiteral("[EOF],") + QChar(0) + QChar(0))) << priced.toStdString();

    // Cost files are taken only by their listed bare names.
    QString foreign = QString::fromUtf8(kDdePriceRequest);
    foreign.replace(QStringLiteral("Tanka.t131"), QStringLiteral("../DorEred/Tanka.t131"));
    EXPECT_EQ(c.poke("GAISAN_KOHI", cp932::encode(foreign)), ipc::ResultFack);
    advised = c.nextAdvise();
    ASSERT_TRUE(advised);
    EXPECT_EQ(advised->second, QByteArray("-1", 3));

    // The tendon menu's OK advises SERVERCLOSE, then the server ends.
    ASSERT_TRUE(testsupport::click(&w, QStringLiteral("CommandClose")));
    advised = c.nextAdvise();
    ASSERT_TRUE(advised);
    EXPECT_EQ(advised->first, "TENDON_KIKAKU");
    EXPECT_EQ(advised->second, QByteArray("SERVERCLOSE", 12));
    EXPECT_TRUE(c.waitClosed());
    EXPECT_TRUE(ended);
}

// A price request the server cannot read, one without fields or of a version
// it does not know, is answered with the refusal "-1" like an unknown tendon:
// the client waiting on "PRICE_RESULT" is not left without an answer.
TEST_F(DdeServerWindowTest, ARequestWithoutFieldsOrOfAnotherVersionIsRefused)
{
    ASSERT_TRUE(ipc::prepareRuntimeFolder(folder()));
    frmDDEForm w(libs(), [this] { ended = true; });
    ASSERT_EQ(w.Load(true, folder()), 0);
    ipc::DdeClient c;
    ASSERT_TRUE(c.connectTo(w.server()->socketPath(), "TervanServer", "TervanTopic"));
    EXPECT_EQ(c.adviseStart("PRICE_RESULT"), ipc::ResultTrue);
    QString otherVersion = QString::fromUtf8(kDdePriceRequest);
    otherVersion.replace(QStringLiteral("DataVersion 1.00"), QStringLiteral("DataVersion 9.99"));
    for (const QByteArray& request : {QByteArray(), QByteArray("\0", 1), cp932::encode(otherVersion)}) {
        SCOPED_TRACE(request.left(20).toStdString());
        EXPECT_EQ(c.poke("GAISAN_KOHI", request), ipc::ResultFack);
        const auto advised = c.nextAdvise();
        ASSERT_TRUE(advised);
        EXPECT_EQ(advised->first, "PRICE_RESULT");
        EXPECT_EQ(advised->second, QByteArray("-1", 3));
    }
    EXPECT_FALSE(ended);
}

TEST_F(DdeServerWindowTest, TendonChoiceIsAdvisedBeforeThePokeAnswers)
{
    ASSERT_TRUE(ipc::prepareRuntimeFolder(folder()));
    frmDDEForm w(libs(), [this] { ended = true; });
    ASSERT_EQ(w.Load(true, folder()), 0);
    ipc::DdeClient c;
    ASSERT_TRUE(c.connectTo(w.server()->socketPath(), "TervanServer", "t"));
    EXPECT_EQ(c.adviseStart("SET_TENDON"), ipc::ResultTrue);

    testsupport::ModalAnswer answer([](QWidget* dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("frmDDETendonSelect"));
        testsupport::click(dialog, QStringLiteral("OKButton"));
    });
    QByteArray request = cp932::encode(QStringLiteral("PC鋼線より線,SHS永久アンカー,,SHS15.2-3,"));
    request.append('\0');
    EXPECT_EQ(c.poke("SET_TENDON", request), ipc::ResultFack);
    EXPECT_TRUE(answer.answered());
    const auto advised = c.nextAdvise(0);
    ASSERT_TRUE(advised);
    EXPECT_EQ(serverTextOf(advised->second),
              QStringLiteral("PC鋼線より線 , SHS永久アンカー ,  , SHS15.2-3 , 1200 , 143.3 , 783000 , 666000 , 115 , ") +
                  QChar(0));
    EXPECT_TRUE(c.waitClosed());
    EXPECT_TRUE(ended);
}

TEST_F(DdeServerWindowTest, TendonStandardChosenFromTheMenuIsAdvised)
{
    lumo::installLibraryForms();
    ASSERT_TRUE(ipc::prepareRuntimeFolder(folder()));
    frmDDEForm w(libs(), [this] { ended = true; });
    ASSERT_EQ(w.Load(true, folder()), 0);
    ipc::DdeClient c;
    ASSERT_TRUE(c.connectTo(w.server()->socketPath(), "TervanServer", "TervanTopic"));
    EXPECT_EQ(c.adviseStart("TENDON_KIKAKU"), ipc::ResultTrue);
    EXPECT_EQ(c.execute("TENDON_KIKAKU"), ipc::ResultFack);

    // "PC鋼より線": the anchor library's picker, its first row, OK.
    {
        testsupport::ModalAnswer pick([](QWidget* dialog) {
            EXPECT_EQ(dialog->objectName(), QStringLiteral("cdlgS1"));
            testsupport::clickCell(dialog, QStringLiteral("vaSpread1"), 2, 1);
            testsupport::click(dialog, QStringLiteral("OKButton"));
        });
        ASSERT_TRUE(testsupport::click(&w, QStringLiteral("CmdSelect0")));
        EXPECT_TRUE(pick.answered());
    }
    const auto advised = c.nextAdvise();
    ASSERT_TRUE(advised);
    EXPECT_EQ(advised->first, "TENDON_KIKAKU");
    const QString text = serverTextOf(advised->second);
    EXPECT_TRUE(text.endsWith(QStringLiteral(",") + QChar(0))) << text.toStdString();
    const QString material = text.section(QLatin1Char(','), 0, 0);
    EXPECT_FALSE(material.isEmpty());
    // The labels show the choice; the library's text was taken by the advise.
    EXPECT_TRUE(app::appState().gAnchor->GetDDEreturnText().isEmpty());
    EXPECT_EQ(labelOf(&w, QStringLiteral("LabelInfoSub0")).remove(QLatin1Char('\n')), QStringLiteral("鋼材名：") + material);
    EXPECT_FALSE(w.ActiveDialog());
    EXPECT_FALSE(ended);
    if (const QString shots = qEnvironmentVariable("TV_SCREENSHOT_DIR"); !shots.isEmpty()) {
        QDir().mkpath(shots);
        EXPECT_TRUE(w.grab().save(shots + QStringLiteral("/frmDDEForm.png")));
    }
    lumo::uninstallAnchorForms();
}

TEST_F(DdeServerWindowTest, CostMenuConditionsAndPrintRequestsEndTheServer)
{
    ASSERT_TRUE(ipc::prepareRuntimeFolder(folder()));
    frmDDEForm w(libs(), [this] { ended = true; });
    ASSERT_EQ(w.Load(true, folder()), 0);
    ipc::DdeClient c;
    ASSERT_TRUE(c.connectTo(w.server()->socketPath(), "TervanServer", "TervanTopic"));
    EXPECT_EQ(c.adviseStart("GAISAN_KOHI"), ipc::ResultTrue);
    EXPECT_EQ(c.adviseStart("PRICE_RESULT"), ipc::ResultTrue);
    EXPECT_EQ(c.execute("GAISAN_KOHI"), ipc::ResultFack);
    EXPECT_EQ(w.CommandMode(), 3);
    EXPECT_FALSE(w.isVisible());

    // The conditions dialog (here without a window, so not confirmed): the
    // reply reaches the GAISAN_KOHI link only.
    EXPECT_EQ(c.execute("JUNBI_GAISAN_KOHI"), ipc::ResultFack);
    auto advised = c.nextAdvise();
    ASSERT_TRUE(advised);
    EXPECT_EQ(advised->first, "GAISAN_KOHI");
    EXPECT_EQ(advised->second, QByteArray("SERVERCANCEL,-,-,-,-", 21));
    EXPECT_FALSE(c.nextAdvise(50));

    // A print request is estimated, its summary shown (headless here), the
    // records reset, and the end timer then ends the server.
    QByteArray request = cp932::encode(QString::fromUtf8(kDdePriceRequest));
    request.append('\0');
    EXPECT_EQ(c.poke("DDE_KOZO_WORD", request), ipc::ResultFack);
    EXPECT_TRUE(w.EndWorkFlag());
    EXPECT_EQ(glue::state().Gaisan.gCondAnc[1].sglFrameThick, 0.0f);
    EXPECT_FALSE(c.nextAdvise(50)); // nothing is advised for a print request
    EXPECT_TRUE(c.waitClosed());
    EXPECT_TRUE(ended);
}

// The server window is hidden in the cost menu: a dialog it shows for the
// client (here any dialog) closing there must not end the program as its
// last window, only CommonEnding does. Run inside the application's own
// event loop, where a last window closing would end it.
TEST_F(DdeServerWindowTest, ADialogClosingUnderTheHiddenServerLeavesTheProgramRunning)
{
    ASSERT_TRUE(ipc::prepareRuntimeFolder(folder()));
    const bool quitBefore = QGuiApplication::quitOnLastWindowClosed();
    {
        frmDDEForm w(libs(), [this] { ended = true; });
        ASSERT_EQ(w.Load(true, folder()), 0);
        ipc::DdeClient c;
        ASSERT_TRUE(c.connectTo(w.server()->socketPath(), "TervanServer", "TervanTopic"));
        EXPECT_EQ(c.execute("TENDON_KIKAKU"), ipc::ResultFack);
        EXPECT_EQ(c.execute("GAISAN_KOHI"), ipc::ResultFack);
        ASSERT_FALSE(w.isVisible());

        QTimer::singleShot(0, [] {
            QDialog dialog;
            dialog.show();
            QApplication::processEvents();
            dialog.close();
            QTimer::singleShot(300, [] { QCoreApplication::exit(7); });
        });
        EXPECT_EQ(QCoreApplication::exec(), 7) << "the program ended when the dialog closed";
        EXPECT_FALSE(ended);
        EXPECT_TRUE(w.server()->listening());
    }
    EXPECT_EQ(QGuiApplication::quitOnLastWindowClosed(), quitBefore);
}

// A request the program could not price as asked is refused with "-1", not
// answered with a list of unset amounts: a unit-price or labour-rate file
// its editor refuses, or a value no window takes for its item.
TEST_F(DdeServerWindowTest, ARefusedCostFileOrAValueOutsideItsWindowIsRefused)
{
    const QString dorEred = F() + QStringLiteral("/DorEred/");
    auto halve = [&](const QString& from, const QString& to) {
        QFile in(dorEred + from);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        QFile out(dorEred + to);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes.left(bytes.size() / 2));
    };
    halve(QStringLiteral("Tanka.t131"), QStringLiteral("Half.t131"));
    halve(QStringLiteral("Bugakari.b130"), QStringLiteral("Half.b130"));

    ASSERT_TRUE(ipc::prepareRuntimeFolder(folder()));
    frmDDEForm w(libs(), [this] { ended = true; });
    ASSERT_EQ(w.Load(true, folder()), 0);
    ipc::DdeClient c;
    ASSERT_TRUE(c.connectTo(w.server()->socketPath(), "TervanServer", "TervanTopic"));
    EXPECT_EQ(c.adviseStart("PRICE_RESULT"), ipc::ResultTrue);
    struct Case {
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {"Tanka.t131", "Half.t131"},  {"Bugakari.b130", "Half.b130"},
        {",2.5,300,", ",2.5,1e30,"},  {",2.5,300,", ",2.5,0,"},        {",2.5,300,", ",2.5,-300,"},
        {",15,10,5,", ",15,-10,5,"},  {",15,10,5,", ",15,10,-5,"},     {",0,0,1,1,Tanka", ",0,0,1,255,Tanka"},
        {",0.5,,,", ",-0.5,,,"},      {",0,7,8,0,", ",0,7,99999,0,"},
    };
    for (const Case& k : cases) {
        QString request = QString::fromUtf8(kDdePriceRequest);
        ASSERT_TRUE(request.contains(QString::fromUtf8(k.from))) << k.from;
        request.replace(QString::fromUtf8(k.from), QString::fromUtf8(k.to));
        EXPECT_EQ(c.poke("GAISAN_KOHI", cp932::encode(request)), ipc::ResultFack) << k.to;
        const auto advised = c.nextAdvise();
        ASSERT_TRUE(advised) << k.to;
        EXPECT_EQ(advised->first, "PRICE_RESULT");
        EXPECT_EQ(advised->second, QByteArray("-1", 3)) << k.to << ": " << serverTextOf(advised->second).toStdString();
    }
    // The request as the documentation gives it is priced.
    EXPECT_EQ(c.poke("GAISAN_KOHI", cp932::encode(QString::fromUtf8(kDdePriceRequest))), ipc::ResultFack);
    const auto advised = c.nextAdvise();
    ASSERT_TRUE(advised);
    EXPECT_TRUE(serverTextOf(advised->second).contains(QStringLiteral(",材料費,T12.7-4,本,1,")));
}
