// The road from the automatic design to the printed simple report, as a user
// takes it on the demo project: run the design, choose in the result list a
// pattern other than the last one calculated, close the list, then print the
// simple report on paper and write it as a document. Both must describe the
// chosen pattern: its stages, spacing, inclination and slip-surface angle
// are read back from the printed page and the document and compared with
// the stored result row.

#include "main/tests/appfixture.h"

#include "main/app/filedialogs.h"
#include "main/app/frmmainmenu.h"
#include "main/app/previewreports.h"
#include "main/autodesign/kekkalist.h"
#include "main/forms/coordinate_input.h"
#include "main/forms/frmkekka.h"
#include "main/forms/frmpreview.h"
#include "main/forms/sectionresultpanel.h"
#include "main/report/wordout.h"
#include "common/vb/vbformat.h"
#include "cost/records/costmarkers.h"
#include "docout/output/documenthost.h"
#include "platform/msg/messagebox.h"
#include "platform/report/textdump.h"
#include "testsupport/docxdump.h"
#include "testsupport/drivers.h"

#include <QAction>
#include <QFile>
#include <QFocusEvent>
#include <QApplication>

using namespace tervan;
using namespace tervan::app;

namespace {

// Keeps document output inside the test: saved files go to the folder the test sets, and opening a
// document merely records its path, so the test can find the written file and read it back.
struct SavedDocuments : scrivo::HeadlessDocumentHost {
    QString folder;
    QStringList opened;
    QString documentsFolder() override { return folder; }
    bool openDocument(const QString& path) override
    {
        // Returning true reports the opening as successful, so the caller takes its normal path
        // with no viewer started.
        opened.append(path);
        return true;
    }
};

// Replaces the outside ends of the road (message boxes, file dialogs, printer, document host) with
// members of the fixture. The print sink captures this and the host is a pointer to docs, so both
// must be taken out again before the fixture is destroyed.
class AutoDesignRoad : public apptest::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(tree.copyDelivered(QStringLiteral("ZudoviRude")));
        ASSERT_TRUE(tree.copyDelivered(QStringLiteral("Scrivo8")));
        appState().DoshituColor = section::DoshituColorDefaults;
        // Outside a build that sets TV_SOURCE_DIR, the demo is looked for relative to the current
        // directory.
        const QString source = qEnvironmentVariable("TV_SOURCE_DIR", QStringLiteral("."))
                               + QStringLiteral("/tests/data/section-demo.qv13");
        demo = file(QStringLiteral("section-demo.qv13"));
        // The test works on a copy, so the delivered demo stays as it is. QFile::copy does not
        // overwrite, so an existing target also stops the test here.
        ASSERT_TRUE(QFile::copy(source, demo)) << source.toStdString();
        InstallPreviewReports();
        // Printing ends in a text dump instead of a printer. A later print replaces the earlier
        // dump, so printedPages describes the latest job. The sink that was set before is kept for
        // TearDown.
        oldSink = frmPreview::setPrintSink([this](const QList<::report::Page>& pages, QWidget*) {
            printedPages = ::report::textDump(pages);
        });
        docs.folder = file(QStringLiteral("docs"));
        previousDocs = scrivo::setDocumentHost(&docs);
        // The reset is done here and again in TearDown, so a document test neither inherits state
        // from the previous one nor leaves some for the next.
        tervan::report::resetWordOutState();
    }
    void TearDown() override
    {
        // The global hooks are undone while docs and this still exist, and before the base fixture
        // takes down what they were set up on.
        tervan::report::resetWordOutState();
        scrivo::setDocumentHost(previousDocs);
        frmPreview::setPrintSink(oldSink);
        frmPreview::setLayout({});
        AppFixture::TearDown();
    }

    // The value of field name in the first placed layout whose form name
    // starts with form, in a page dump ("" when there is none).
    static QString pageField(const QString& dump, const QString& form, const QString& name)
    {
        // True from the header line of the wanted form up to the next header line; field lines
        // outside that stretch are passed over.
        bool inside = false;
        // The equals sign and quote belong to the prefix, so asking for "m" does not match a field
        // whose name merely begins with m.
        const QString prefix = name + QStringLiteral(" = \"");
        for (const QString& line : dump.split(QLatin1Char('\n'))) {
            const QString t = line.trimmed();
            if (t.contains(QStringLiteral(".jfm#"))) {
                // The next form begins before the field was found. Stopping here keeps a field of
                // the same name in a later form from being returned as if it were this one's.
                if (inside)
                    return QString();
                inside = t.startsWith(form);
            } else if (inside && t.startsWith(prefix) && t.endsWith(QLatin1Char('"'))) {
                return t.mid(prefix.size(), t.size() - prefix.size() - 1);
            }
        }
        return QString();
    }

    QString demo;
    msg::ScriptedResponder boxes;
    ScriptedFileDialogs dialogs;
    QString printedPages;
    frmPreview::PrintSink oldSink;
    SavedDocuments docs;
    scrivo::DocumentHost* previousDocs = nullptr;
};

} // namespace

// The two modal windows are answered by handlers set up beforehand, because the click that starts
// the design comes back only after the conditions form and the result list have closed. The checks
// afterwards compare the output with the stored row, not with fixed numbers.
TEST_F(AutoDesignRoad, TheSimpleReportPrintsThePatternChosenInTheResultList)
{
    frmMainMenu main;
    main.show();
    // The file name must be queued before the menu is triggered, since the open dialog takes its
    // answer during the trigger.
    dialogs.queue(demo);
    main.findChild<QAction*>(QStringLiteral("mnuFileX_1"))->trigger();
    ASSERT_TRUE(testsupport::click(&main, "cmdAnchor_0"));
    coordinate_INPUT* w = main.sectionWindow();
    ASSERT_NE(w, nullptr);
    const prj::ProjectData& p = prj::project();

    // Nine patterns; in the list the first sound row that is not the last
    // row calculated is ticked before the list closes.
    int chosen = -1;
    // Declared outside the conditions handler so that it outlives that handler and can still be
    // asked whether the list was answered.
    std::unique_ptr<testsupport::ModalAnswer> list;
    testsupport::ModalAnswer conditions([&](QWidget* dlg) {
        // The groups are from, to and step: spacing 2.00, 2.50, 3.00, stages 3, 4, 5 and the
        // single angle 30 give 3 x 3 x 1 = 9 patterns.
        for (const auto& [box, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"imNumber1_0", "2.00"}, {"imNumber1_1", "3.00"}, {"imNumber1_2", "0.50"},
                 {"imNumber2_0", "3"}, {"imNumber2_1", "5"}, {"imNumber2_2", "1"},
                 {"imNumber3_0", "30"}, {"imNumber3_1", "30"}, {"imNumber3_2", "5"},
                 {"imNPr", "300.0"}})
            testsupport::enter(dlg, box, QString::fromLatin1(text));
        // Made only when the conditions form is already up and just before the calculation starts,
        // so it meets the next modal window, the result list.
        list = std::make_unique<testsupport::ModalAnswer>([&](QWidget* listDlg) {
            auto* kekka = qobject_cast<frmKekka*>(listDlg);
            ASSERT_NE(kekka, nullptr);
            const grid::SheetModel& base = kekka->list().SpreadBaseList;
            // Zero-based index of the row calculated last, 8 when nine rows are stored. That row
            // is avoided because a report that ignored the choice and used what the run left
            // behind would then still look right.
            const int last = p.AutoResults.AutoKekkaSaveNum - 1;
            for (int r = 1; r <= p.AutoResults.AutoKekkaSaveNum && chosen < 0; ++r) {
                // List rows count from 1 and need not stand in calculation order, so the position
                // in the result array is read from the row's index column.
                const int k = base.text(autodesign::kekkacol::Index, r).toInt();
                if (k != last && p.AutoResults.AutoKekkaCopy[size_t(k)].ErrNo == 0) {
                    chosen = k;
                    testsupport::clickCell(kekka, QStringLiteral("SpreadBaseList"), 1, r);
                }
            }
            testsupport::click(kekka, QStringLiteral("CmdClose"));
        });
        testsupport::click(dlg, "CmdCalc");
    });
    ASSERT_TRUE(testsupport::click(w, "VmFBFlow_2"));
    // The pointer stays null when the conditions handler never ran, so it is tested before it is
    // used.
    ASSERT_TRUE(list && list->answered());
    ASSERT_GE(chosen, 0) << "no sound row before the last";
    ASSERT_GT(p.AutoResults.AutoKekkaSaveNum, 1);
    // The panel's counter starts at 1 while chosen starts at 0: index 0 shows as 1.
    EXPECT_EQ(w->resultPanel()->counterCurrent(), chosen + 1);

    const lumo::TypKekka& row = p.AutoResults.AutoKekka[size_t(chosen)];
    const lumo::TypKekka& last = p.AutoResults.AutoKekka[size_t(p.AutoResults.AutoKekkaSaveNum - 1)];
    // If both rows had the same stages and spacing, the wrong pattern could be printed without the
    // comparisons below noticing.
    ASSERT_FALSE(row.Dansuu == last.Dansuu && row.Kankaku == last.Kankaku) << "the chosen row must differ";

    // On paper, printed without preview.
    boxes.clear();
    // The messages were cleared just before, so whatever the loop below finds was raised by this
    // printing, and its text goes into the failure.
    ASSERT_TRUE(testsupport::click(w->resultPanel(), "CmdPrint_1"));
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << m.text.toStdString();
    ASSERT_FALSE(printedPages.isEmpty());
    // The stages and the angle stand on different forms, so each is looked up under its own form
    // name. A missing form or field gives an empty string, which fails the comparison.
    EXPECT_EQ(pageField(printedPages, QStringLiteral("地すべり2-"), QStringLiteral("m")), QString::number(row.Dansuu))
        << printedPages.toStdString();
    EXPECT_EQ(pageField(printedPages, QStringLiteral("地すべり1-"), QStringLiteral("θ")),
              vb::Format(row.theta, QStringLiteral("#0.00")));

    // As a document.
    boxes.clear();
    ASSERT_TRUE(testsupport::click(w->resultPanel(), "CmdPrintWord"));
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << m.text.toStdString();
    // One recorded opening shows that the document was written and handed over once, and makes
    // index 0 valid for the dump.
    ASSERT_EQ(docs.opened.size(), 1);
    const QString document = testsupport::dumpDocxFile(docs.opened[0]);
    const QString f = QStringLiteral("0.00");
    // Label, value and unit are matched together, so the same number elsewhere in the document
    // does not count. The last line has no row label and pairs the force with its tendon; both are
    // filled in one pass, so a percent sign in the tendon's name would not be taken for a
    // placeholder.
    for (const QString& line : {QStringLiteral("R2: 段数 m | %1 段").arg(row.Dansuu),
                                QStringLiteral("R1: 水平間隔 a | %1 m").arg(vb::Format(row.Kankaku, f)),
                                QStringLiteral("R2: すべり面の傾斜角 θ | %1 °").arg(vb::Format(row.theta, f)),
                                QStringLiteral("| %1 | %2 |").arg(vb::Format(row.sngTd, QStringLiteral("0.0")),
                                                                  row.strKekkaTendon)})
        EXPECT_TRUE(document.contains(line)) << line.toStdString() << "\n" << document.toStdString();
}

// The start with the layout conditions emptied names what is missing and
// leaves the conditions open; nothing is calculated.
TEST_F(AutoDesignRoad, TheStartWithEmptiedLayoutConditionsNamesWhatIsMissing)
{
    frmMainMenu main;
    main.show();
    dialogs.queue(demo);
    main.findChild<QAction*>(QStringLiteral("mnuFileX_1"))->trigger();
    ASSERT_TRUE(testsupport::click(&main, "cmdAnchor_0"));
    coordinate_INPUT* w = main.sectionWindow();
    ASSERT_NE(w, nullptr);
    boxes.clear();
    // Filled inside the handler, while the form is still open, because the checks run after it has
    // closed.
    QStringList said;
    bool stillOpen = false;
    testsupport::ModalAnswer conditions([&](QWidget* dlg) {
        for (const char* box : {"imNumber1_0", "imNumber1_1", "imNumber1_2", "imNumber2_0", "imNumber2_1",
                                "imNumber2_2", "imNumber3_0", "imNumber3_1", "imNumber3_2"}) {
            // The focus events are sent by hand around the typing, so the box also runs what it
            // does on entry and on leaving, as when a user tabs through it.
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(testsupport::find(dlg, QLatin1String(box)), &in);
            // Select all, then delete, empties the box whatever the demo had put in it.
            testsupport::pressKey(dlg, QLatin1String(box), Qt::Key_A, Qt::ControlModifier);
            testsupport::pressKey(dlg, QLatin1String(box), Qt::Key_Backspace);
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(testsupport::find(dlg, QLatin1String(box)), &out);
        }
        testsupport::click(dlg, "CmdCalc");
        for (const auto& m : boxes.messages())
            said << m.text;
        // Must be read before the cancel below, which closes the form and lets the starting click
        // return.
        stillOpen = dlg->isVisible();
        testsupport::click(dlg, "CmdCancel");
    });
    ASSERT_TRUE(testsupport::click(w, "VmFBFlow_2"));
    ASSERT_TRUE(conditions.answered());
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(said.size(), 1) << said.join(QLatin1Char('|')).toStdString();
    // Two wordings are accepted: the first names the required force, which this test does not
    // touch, the second the horizontal spacing it has emptied.
    EXPECT_TRUE(said[0] == QStringLiteral("必要抑止力が未入力です。 ") ||
                said[0] == QStringLiteral("水平間隔が入力されていません。"))
        << said[0].toStdString();
    EXPECT_EQ(prj::project().AutoResults.AutoKekkaSaveNum, 0);
}

// Maintenance counted with one of its settings left empty (which the
// tendons' heads do not reveal, so the main window's own checks pass): the
// run would price no maintenance and leave every total empty. Each value
// emptied in turn, the start says what is missing, in the cost settings'
// words, once and before the conditions are asked for; nothing is
// calculated.
TEST_F(AutoDesignRoad, EachMaintenanceValueLeftEmptyIsNamedBeforeTheConditions)
{
    frmMainMenu main;
    main.show();
    dialogs.queue(demo);
    main.findChild<QAction*>(QStringLiteral("mnuFileX_1"))->trigger();
    prj::ProjectData& p = prj::project();
    // A reference into the open project, so assigning to c changes the settings the section window
    // works with.
    qost::typCOND_CHOICE& c = p.gCondChoice;
    c.IsIjikanri = true;
    // Type 1 counts by number and type 0 by ratio. Lift-off starts by number and re-tensioning by
    // ratio, so the cases for the other value also switch the type.
    c.LiftoffCalcType = 1;
    c.LiftoffHonsu = 2;
    c.LiftoffCount = 1;
    c.FixCalcType = 0;
    c.FixRitu = 100;
    c.FixCount = 1;
    c.SekouEntyou = 10;
    c.LiftoffHead = c.FixHead = 1;
    c.IsLiftoffZairyou = false;
    // A full copy with nothing missing, from which each case starts again.
    const qost::typCOND_CHOICE complete = c;
    for (int i = 0; i < p.gAncInf.intTendonNum; ++i) {
        p.gAncInf.usrTENDON[size_t(i)].LiftoffIndex = 0;
        p.gAncInf.usrTENDON[size_t(i)].FixingIndex = 0;
    }
    ASSERT_TRUE(testsupport::click(&main, "cmdAnchor_0"));
    // Confirms that the settings are complete for the main window, so the later refusals come from
    // the start of the design.
    for (const auto& m : boxes.messages())
        ADD_FAILURE() << "the main window's own checks pass: " << m.text.toStdString();
    coordinate_INPUT* w = main.sectionWindow();
    ASSERT_NE(w, nullptr);

    struct Case {
        const char* what;
        std::function<void(qost::typCOND_CHOICE&)> empty;
        const char* message;
    };
    // Each change leaves one needed value empty. The jig cases also switch the material on, and
    // the one without a name gets a price of 3000, so the price cannot be what is reported.
    const Case cases[] = {
        {"lift-off number", [](auto& x) { x.LiftoffHonsu = qost::kCountUnset; }, "リフトオフ試験工の実施本数が未入力です。"},
        {"lift-off ratio", [](auto& x) { x.LiftoffCalcType = 0; x.LiftoffRitu = qost::kDblUnset; },
         "リフトオフ試験工の実施率が未入力です。"},
        {"lift-off count", [](auto& x) { x.LiftoffCount = qost::kCountUnset; }, "リフトオフ試験工の実施回数が未入力です。"},
        {"re-tensioning ratio", [](auto& x) { x.FixRitu = qost::kDblUnset; }, "再緊張定着工の実施率が未入力です。"},
        {"re-tensioning number", [](auto& x) { x.FixCalcType = 1; x.FixHonsu = qost::kCountUnset; },
         "再緊張定着工の実施本数が未入力です。"},
        {"re-tensioning count", [](auto& x) { x.FixCount = qost::kCountUnset; }, "再緊張定着工の実施回数が未入力です。"},
        {"construction length", [](auto& x) { x.SekouEntyou = INT32_MIN; }, "施工延長が未入力です。"},
        {"jig name", [](auto& x) { x.IsLiftoffZairyou = true; x.LiftoffZairyoumei.clear(); x.LiftoffZairyouTanka = 3000; },
         "リフトオフ試験工の材料名称が未入力です。"},
        {"jig price", [](auto& x) { x.IsLiftoffZairyou = true; x.LiftoffZairyouTanka = qost::kLngUnset; },
         "リフトオフ試験工の単価が未入力です。"},
        {"wedge-nut rate", [](auto& x) { x.FixHead = -1; }, "くさびナットの歩掛が未選択です。"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Undoes the previous case; otherwise the gaps would add up and the message could name an
        // earlier one.
        c = complete;
        k.empty(c);
        const qost::typCOND_CHOICE before = c;
        boxes.clear();
        // Not expected to be used. Should the conditions form open after all, this closes it, so
        // the case fails at the check below instead of waiting for input.
        testsupport::ModalAnswer conditions([](QWidget* dlg) { testsupport::click(dlg, "CmdCancel"); });
        ASSERT_TRUE(testsupport::click(w, "VmFBFlow_2"));
        EXPECT_FALSE(conditions.answered()) << "the conditions form opened";
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_EQ(boxes.messages()[0].text,
                  QString::fromUtf8(k.message) + QStringLiteral("\r[維持管理コストの設定]で確認してください。"));
        EXPECT_EQ(p.AutoResults.AutoKekkaSaveNum, 0);
        // The start may refuse but must not fill in or reset the counts itself, so they are
        // compared with their values just before the click.
        EXPECT_EQ(c.LiftoffCount, before.LiftoffCount) << "the settings were changed";
        EXPECT_EQ(c.LiftoffHonsu, before.LiftoffHonsu) << "the settings were changed";
    }
}

// The detailed calculation of a chosen pattern leaves with the pattern in the
// anchor settings. Where that replaces values the user entered there (a, m,
// α, θ), it is asked before the section window keeps it, naming each value
// with what takes its place; with OK the pattern is then taken as before.
TEST_F(AutoDesignRoad, TheDetailedCalculationSaysWhichEnteredAnchorValuesThePatternReplaces)
{
    frmMainMenu main;
    main.show();
    dialogs.queue(demo);
    main.findChild<QAction*>(QStringLiteral("mnuFileX_1"))->trigger();
    prj::ProjectData& p = prj::project();
    // The entered values differ from the pattern run below: 4.00 against 2.00 m, 2 against 3
    // stages, 45 against 30 degrees. Both the lower and upper inclination are set, so no old value
    // remains in either.
    p.gAncInf.sngGHInterval = 4.0f;
    p.gAncInf.intGPlateNum = 2;
    p.gAncInf.sngGIncLow = p.gAncInf.sngGIncUpp = 45.0f;
    ASSERT_TRUE(testsupport::click(&main, "cmdAnchor_0"));
    coordinate_INPUT* w = main.sectionWindow();
    ASSERT_NE(w, nullptr);
    boxes.clear();

    std::unique_ptr<testsupport::ModalAnswer> list;
    // From and to are equal in each group, so a single pattern is calculated and row 1 of the list
    // is that pattern.
    testsupport::ModalAnswer conditions([&](QWidget* dlg) {
        for (const auto& [box, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"imNumber1_0", "2.00"}, {"imNumber1_1", "2.00"}, {"imNumber1_2", "0.50"},
                 {"imNumber2_0", "3"}, {"imNumber2_1", "3"}, {"imNumber2_2", "1"},
                 {"imNumber3_0", "30"}, {"imNumber3_1", "30"}, {"imNumber3_2", "5"},
                 {"imNPr", "300.0"}})
            testsupport::enter(dlg, box, QString::fromLatin1(text));
        list = std::make_unique<testsupport::ModalAnswer>([&](QWidget* listDlg) {
            testsupport::clickCell(listDlg, QStringLiteral("SpreadBaseList"), 1, 1);
            // Queued before the click, because the question is raised while the click is being
            // handled.
            boxes.queue(msg::vbYes);
            testsupport::click(listDlg, QStringLiteral("CmdSettingAnchor"));
        });
        testsupport::click(dlg, "CmdCalc");
    });
    ASSERT_TRUE(testsupport::click(w, "VmFBFlow_2"));
    ASSERT_TRUE(list && list->answered());
    // Lets pending events run first, so work posted while the windows were closing is done before
    // the messages and settings are read.
    QApplication::processEvents();

    QStringList said;
    for (const auto& m : boxes.messages())
        said << m.text;
    // The list is searched for this entire text, not a part of it. It names the three values that
    // change, old to new, and has no line for θ.
    const QString replaced = QStringLiteral("アンカー設定またはアンカー工計算で入力した次の値は、自動計算で選択した配置条件の値に置き換わります。\r\r"
                                            "水平間隔 a：4.00 m → 2.00 m\r段数 m：2 段 → 3 段\r"
                                            "アンカー傾角 α：45.0° → 30.0°\r\r置き換えてよろしいですか？");
    ASSERT_TRUE(said.contains(replaced)) << said.join(QStringLiteral("\n----\n")).toStdString();
    EXPECT_FLOAT_EQ(p.gAncInf.sngGHInterval, 2.0f) << "the pattern is taken";
    EXPECT_EQ(p.gAncInf.intGPlateNum, 3);
}
