// Files of 6.03 and 9.02 laid out byte by byte as those versions wrote them,
// opened from the File menu, and the windows that show what they hold: the
// product sub-types and the PUC table of the settings dialog, the design
// anchor force Td of the calculation dialog after the SI conversion.
//
// With TV_DEMO_DIR set the files are also left there, to open in the program:
//   TV_DEMO_DIR=/tmp/old build/tests/main_tests --gtest_filter='OldRecordWindows.*'

#include "main/tests/forms/libraryforms_fixture.h"
#include "main/tests/oldfilebytes.h"

#include "main/app/filedialogs.h"
#include "main/app/frmmainmenu.h"
#include "main/app/program.h"
#include "cost/forms/costformshost.h"
#include "reaction/forms/frmniji.h"
#include "reaction/forms/kovoformshost.h"
#include "platform/msg/messagebox.h"
#include "ui/numberbox.h"

#include "testsupport/drivers.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>

using namespace tervan;
using namespace tervan::app;

namespace {

// Each test lays out a file, opens it through the menu and then works the dialogs. The message
// responder and the scripted file dialogs are members, so they are in place before a test builds
// its main window.
class OldRecordWindows : public apptest::LibraryFormsFixture {
protected:
    // Writes the file and opens it through ファイル → 開く.
    bool open(frmMainMenu& main, const QString& version, const oldbytes::FileValues& v)
    {
        // The version goes into the file name, as in 旧6.03.qv13, so files of different versions
        // can lie side by side in the demo directory.
        const QString path = file(QStringLiteral("旧%1.qv13").arg(version));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(oldbytes::oldFileBytes(version, v));
        // Closed before the menu action runs, so that the buffered bytes are on disk when the
        // program reads the file.
        f.close();
        const QString demoDir = qEnvironmentVariable("TV_DEMO_DIR");
        // The copy is a by-product and its result is not checked. QFile::copy does not overwrite,
        // so a file left there by an earlier run stays as it was.
        if (!demoDir.isEmpty())
            QFile::copy(path, demoDir + QLatin1Char('/') + QFileInfo(path).fileName());
        // Queued before the trigger, because the menu action asks for the path while it runs.
        dialogs.queue(path);
        auto* a = main.findChild<QAction*>(QStringLiteral("mnuFileX_1"));
        if (!a)
            return false;
        a->trigger();
        // True only if the program took the file over as its project; a missing action or an
        // unwritable file has already returned false.
        return appState().gProjectPath == path;
    }

    static int comboIndex(const QWidget* form, const char* name)
    {
        return testsupport::find<QComboBox>(form, QLatin1String(name))->currentIndex();
    }

    msg::ScriptedResponder boxes;
    ScriptedFileDialogs dialogs;
};

oldbytes::Values slopeRecord(QList<double> pr)
{
    return oldbytes::Values()
        .set(QStringLiteral("sngGRest"), std::move(pr))
        .set(QStringLiteral("intTendonNum"), {1})
        .set(QStringLiteral("usrTENDON[0].intCode"), {1})
        .set(QStringLiteral("usrTENDON[0].intMeCode"), {1});
}

} // namespace

// The sub-types in the record are compared directly with combo box indices: the leading 2 of
// Type_PUC must show as index 2 of cmbPUC_0, and again as block 2 of the table.
TEST_F(OldRecordWindows, A603FileShowsItsSubTypesAndItsPUCTable)
{
    oldbytes::FileValues v;
    v.anc = slopeRecord({12.5, 122.6});
    v.han.set(QStringLiteral("Type_Han"), {7})
        .set(QStringLiteral("Type_PC"), {1, 1})
        .set(QStringLiteral("Type_PUC"), {2, 1, 1})
        .set(QStringLiteral("Type_FIT"), {1})
        .set(QStringLiteral("Type_KTB"), {2})
        .set(QStringLiteral("Siji"), {150})
        .set(QStringLiteral("SekkeiAnchor"), {250});
    frmMainMenu main;
    ASSERT_TRUE(open(main, QStringLiteral("6.03"), v));

    // Set as the last step of the inner callback. An ASSERT there returns from the callback alone,
    // so this flag tells the test body that the table's checks ran to their end.
    bool tableShown = false;
    testsupport::ModalAnswer settings([&](QWidget* form) {
        EXPECT_EQ(comboIndex(form, "cmbPUC_0"), 2);
        EXPECT_EQ(comboIndex(form, "cmbPC"), 1);
        EXPECT_EQ(comboIndex(form, "cmbFIT"), 1);
        EXPECT_EQ(comboIndex(form, "cmbKTB"), 2);
        // Made inside the outer callback and before the click: the table opens modally over the
        // settings dialog, and the click returns only when the table has closed.
        testsupport::ModalAnswer table([&](QWidget* t) {
            auto* niji = qobject_cast<kovo::frmNiji*>(t);
            ASSERT_NE(niji, nullptr);
            EXPECT_EQ(t->objectName(), QStringLiteral("frmNijiPUC"));
            EXPECT_EQ(niji->block(), 2) << "the sub-type's block";
            EXPECT_TRUE(testsupport::find<QRadioButton>(t, "opt1(2)")->isChecked());
            const grid::SheetModel& sheet = niji->sheet();
            int filled = 0;
            // Rows count from 1, and text() takes the column first. Hidden rows are left out, so
            // filled counts only what a user sees.
            for (int row = 1; row <= sheet.rowCount(); ++row)
                if (!sheet.isRowHidden(row) && !sheet.text(1, row).isEmpty())
                    ++filled;
            EXPECT_GT(filled, 0) << "rows of the sub-type";
            tableShown = true;
            t->close();
        });
        testsupport::click(form, "CmdKikaku");
        EXPECT_TRUE(table.answered());
        testsupport::click(form, "cmdButton_1");
    });
    testsupport::click(&main, "cmdCommon_1");
    EXPECT_TRUE(settings.answered());
    EXPECT_TRUE(tableShown);
}

// Td is SekkeiAnchor: 25.5 times about 9.807 is 250.08, kept to one decimal as 250.1. Siji and
// KH_Td hold 30, which would give about 294.2, so a mix-up of the fields would show.
TEST_F(OldRecordWindows, A902GravityFileShowsTdInSI)
{
    oldbytes::FileValues v;
    v.unitSI = 0;
    v.anc = slopeRecord({12.5, 0});
    v.han.set(QStringLiteral("Type_Han"), {6})
        .set(QStringLiteral("Siji"), {30})
        .set(QStringLiteral("SekkeiAnchor"), {25.5})
        .set(QStringLiteral("KH_Td"), {30})
        .set(QStringLiteral("IsAPLSheetDevo"), {1});
    frmMainMenu main;
    // The question comes up while the file is being opened, so the answer must be queued before
    // open().
    boxes.queue(msg::vbYes); // convert to SI units
    ASSERT_TRUE(open(main, QStringLiteral("9.02"), v));
    EXPECT_EQ(prj::project().gUnitSI, 1);
    // Starts the responder afresh, so the answers queued next belong to the calculation dialog
    // alone.
    boxes.clear();
    for (int i = 0; i < 4; ++i)
        boxes.queue(msg::vbNo); // go on without the estimate if a cost file is missing

    testsupport::ModalAnswer calc([](QWidget* form) {
        const std::optional<double> td = testsupport::find<ui::NumberBox>(form, "imnSekkeiAnchor")->value();
        ASSERT_TRUE(td.has_value()) << "Td shown";
        // The record holds a float, and a float near 250 can be off by about 0.000008, so an exact
        // comparison with the double 250.1 would fail.
        EXPECT_NEAR(*td, 250.1, 1e-4);
        testsupport::click(form, "cmdButton_1");
    });
    testsupport::click(&main, "cmdAnchor_3");
    EXPECT_TRUE(calc.answered());
    // Read after the dialog has closed through cmdButton_1: accepting it without an edit must
    // leave the converted Td as it was.
    EXPECT_FLOAT_EQ(prj::project().gHanInf.SekkeiAnchor, 250.1f);
}
