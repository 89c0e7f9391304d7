// The method detail tables of the registration dialog, opened from its
// detail button: edits survive the table's OK, the registration dialog's OK
// and a re-read; Cancel changes nothing; every named row is listed; the
// load-body spacing pair checks its entries and is taken only after its file
// was written.

#include "anchor/catalog/registrationstate.h"
#include "anchor/catalog/tendondb.h"
#include "anchor/catalog/tendonregistration.h"
#include "anchor/criteria/basancini.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/clsanchor.h"
#include "anchor/entry/tendonmaster.h"
#include "anchor/forms/catalogdialogs.h"
#include "anchor/forms/cdlgs1.h"
#include "anchor/forms/cdlgs1_taikatailen.h"
#include "anchor/forms/cdlgs1detailtable.h"
#include "anchor/tests/anchordata_support.h"
#include "anchor/tests/forms/catalogforms_support.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <gtest/gtest.h>

using namespace lumo;
using lumo::test::AnchorDataTree;

namespace {

using catalogtest::readTendon;

// Chooses a product by its displayed name and then its steel kind, as a user would. A failed
// ASSERT leaves only this function, so the caller's work goes on with whatever product was shown
// before.
void showProduct(cdlgS1* dlg, const QString& name, int steelKind)
{
    auto* combo = testsupport::find<QComboBox>(dlg, "cboTendon");
    const int i = combo->findText(name);
    // findText gives -1 for a name the list lacks. Stopping here keeps the combo box from being
    // set to no entry at all.
    ASSERT_GE(i, 0) << name.toStdString();
    combo->setCurrentIndex(i);
    // Kind 0 clicks no option; the check below then expects the dialog to stand at 0 by itself.
    if (steelKind > 0)
        testsupport::click(dlg, QStringLiteral("optType(%1)").arg(steelKind));
    ASSERT_EQ(registrationState().intCurSta, steelKind);
}

// Shared by all cases of the detail tables: SetUp loads the tendon master and the criteria and
// installs the forms, run() opens the registration dialog, and detail() opens a table on top of
// it. Both take the work as a callback, since each dialog holds up its caller until it is closed.
class DetailTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tree.ok());
        // The responder belongs to this object and dies with it, so the former one is kept and put
        // back in TearDown. Otherwise later messages would go to a destroyed object.
        before = msg::setResponder(&responder);
        ASSERT_TRUE(basAnchor::LoadTendonMaster());
        // LoadAllCriteria returns 0 for success, unlike LoadTendonMaster above, which returns
        // true.
        ASSERT_EQ(basAncIni::LoadAllCriteria(), 0);
        catalogdialogs::installCatalogForms();
    }
    void TearDown() override { msg::setResponder(before); }

    // index selects the material, 0 or 1 in these cases. Work runs while the dialog is open, and
    // callers wrap the result in ASSERT_TRUE.
    bool run(int16_t index, const std::function<void(cdlgS1*)>& work)
    {
        return catalogtest::runRegistration(anchor, index, work);
    }

    // Clicks the detail button and runs work on the table that opens.
    static void detail(cdlgS1* dlg, const QString& name, const std::function<void(TendonDetailTable*)>& work)
    {
        // Has to exist before the click on "cmdSub", which returns only after the table has been
        // closed.
        testsupport::ModalAnswer table([&](QWidget* w) {
            EXPECT_EQ(w->objectName(), name);
            auto* t = qobject_cast<TendonDetailTable*>(w);
            ASSERT_NE(t, nullptr);
            work(t);
            // Work may end without pressing a button, or leave early at a failed ASSERT. Rejecting
            // the table here keeps the click below from waiting forever.
            if (t->isVisible())
                t->reject();
        });
        testsupport::click(dlg, "cmdSub");
        EXPECT_TRUE(table.answered());
        // The table was the active window until it closed; the registration dialog is made active
        // again before the caller goes on with it.
        QApplication::setActiveWindow(dlg);
    }

    AnchorDataTree tree;
    msg::ScriptedResponder responder;
    msg::Responder* before = nullptr;
    clsAnchor anchor;
};

// One table: where it opens, the cells typed into its first row, and the
// fields it edits as a text, with their expected text after OK.
struct TableCase {
    int16_t material;
    const char* product;
    int steelKind;
    const char* button;
    const char* table;
    // Pairs of column and text. The row is always 1, the first listed product row.
    std::vector<std::pair<int, const char*>> cells;
    // Turning the edited fields into one text lets a single comparison serve every table, whatever
    // the types of its fields.
    std::function<QString(const typTENDON&)> fields;
    const char* expected;
    // Further steps after the cells are typed, run in the Cancel pass and the OK pass alike. Empty
    // by default, so it is tested before it is called.
    std::function<void(TendonDetailTable*)> extra = {};
};

// Puts all five SSL fields into one text, in the order L2, L3, ds, F, Shiatutai. Whole floats come
// out without decimals, so typing 150, 2100 and 36 gives "150 2100 36 0 0". It also serves below
// to compare fields that a table does not show.
QString ssl(const typTENDON& t)
{
    const typTENDONSSL& s = t.TD_SSL;
    return QStringLiteral("%1 %2 %3 %4 %5").arg(s.TD_SSL_L2).arg(s.TD_SSL_L3).arg(s.TD_SSL_ds).arg(s.TD_SSL_F).arg(s.TD_SSL_Shiatutai);
}

TEST_F(DetailTables, EachTableSurvivesOKAndReReadCancelChangesNothing)
{
    const std::vector<TableCase> cases{
        {0, "SSL永久アンカー(CE型)", 0, "SSL設定...", "cdlgS1_SSLCE", {{2, "150"}, {3, "2100"}, {4, "36"}}, ssl,
         "150 2100 36 0 0"},
        // QSA keeps its bond length in L3; the hidden L2 comes back as it was.
        {0, "QSA型永久アンカー", 0, "QSA設定...", "cdlgS1_SSLCE", {{3, "1800"}, {4, "12.5"}},
         [](const typTENDON& t) { return QStringLiteral("%1 %2").arg(t.TD_SSL.TD_SSL_L3).arg(t.TD_SSL.TD_SSL_ds); },
         "1800 12.5",
         [](TendonDetailTable* t) { EXPECT_TRUE(t->sheet().isColumnHidden(2)); }},
        {0, "RSIグラウンドアンカー", 0, "ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ設定...", "cdlgS1_RSI", {{2, "20.5"}, {3, "300"}},
         [](const typTENDON& t) { return QStringLiteral("%1 %2").arg(t.TD_RSI.TD_RSI_dt).arg(t.TD_RSI.TD_RSI_Mansyon); },
         "20.5 300"},
        // The bearing-body length is kept in m and shown in mm.
        {0, "SSL永久アンカー(M型)", 0, "SSL設定...", "cdlgS1_SSLMP", {{2, "12.34"}, {3, "1200"}},
         [](const typTENDON& t) { return QStringLiteral("%1 %2").arg(t.TD_SSL.TD_SSL_F).arg(t.TD_SSL.TD_SSL_Shiatutai); },
         "12.34 1.2"},
        // The first four rows take whole millimetres up to 9999.
        {0, "くさび型アンカー", 0, "先端固定長設定...", "cdlgS1_Kusabi", {{2, "4500"}},
         [](const typTENDON& t) { return QString::number(t.TD_Kusabi_SentanLen); }, "4500"},
        // Both body types are written, also the one shown only briefly.
        {1, "SEEEグラウンドアンカー", 2, "アンカー体最低長設定", "cdlgS1_SEEE", {{2, "100"}, {4, "250"}},
         [](const typTENDON& t) {
             // Columns 2, 3 and 4 are TD_MAN, TD_FIX and TD_RNG. In "100 700 250 / 2000" the 100
             // and 250 are typed, the 700 is the stored value of the untouched column 3, and the
             // 2000 belongs to the second body type.
             return QStringLiteral("%1 %2 %3 / %4").arg(t.TD_BODY[0].TD_MAN).arg(t.TD_BODY[0].TD_FIX)
                 .arg(t.TD_BODY[0].TD_RNG).arg(t.TD_BODY[1].TD_FIX);
         },
         "100 700 250 / 2000",
         [](TendonDetailTable* t) {
             EXPECT_EQ(t->sheet().text(5, 1), QStringLiteral("1050"));
             auto* tabs = testsupport::find<QTabBar>(t, "tabsSoil");
             // Switching the tab changes which body type the same sheet shows, so the 2000 typed
             // next goes to TD_BODY[1].
             tabs->setCurrentIndex(1);
             testsupport::typeCell(t, "vaSpread1", 3, 1, "2000");
             tabs->setCurrentIndex(0);
             // The 100 typed before the switch has to be back in the sheet, which shows that
             // changing tabs keeps the entries of the tab being left.
             EXPECT_EQ(t->sheet().text(2, 1), QStringLiteral("100"));
         }},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.table);
        // Declared outside the callback, because it is compared with the re-read row after the
        // registration dialog has closed.
        typTENDON stored;
        ASSERT_TRUE(run(c.material, [&](cdlgS1* dlg) {
            showProduct(dlg, QString::fromUtf8(c.product), c.steelKind);
            EXPECT_EQ(testsupport::find<QPushButton>(dlg, "cmdSub")->text(), QString::fromUtf8(c.button));
            // A copy, not a reference: a reference would follow the edits and the comparison after
            // Cancel would prove nothing.
            const typTENDON before = registrationState().usrTendonRow[0];
            // The same edits run twice, once ended by Cancel and once by OK, so the button is the
            // only difference between the two passes.
            auto edit = [&](TendonDetailTable* t) {
                // The tables do not agree on the name of their grid, so "vaSpread1" is looked for
                // first and "SprdList" is used when it is missing.
                for (const auto& [col, text] : c.cells)
                    testsupport::typeCell(t, t->findChild<QWidget*>(QStringLiteral("vaSpread1"))
                                                 ? "vaSpread1" : "SprdList", col, 1, QString::fromUtf8(text));
                if (c.extra)
                    c.extra(t);
            };
            detail(dlg, QString::fromUtf8(c.table), [&](TendonDetailTable* t) {
                edit(t);
                testsupport::click(t, "CancelButton");
            });
            EXPECT_EQ(c.fields(registrationState().usrTendonRow[0]), c.fields(before));
            detail(dlg, QString::fromUtf8(c.table), [&](TendonDetailTable* t) {
                edit(t);
                testsupport::click(t, "OKButton");
            });
            // Taken between the two OKs: the table has passed its values to the buffer, and the
            // registration dialog has not yet saved them.
            stored = registrationState().usrTendonRow[0];
            testsupport::click(dlg, "OKButton");
            EXPECT_FALSE(dlg->isVisible());
        }));
        // A refused cell would put up a message, so an empty list shows that all typed values were
        // within their ranges.
        EXPECT_TRUE(responder.messages().isEmpty());
        EXPECT_EQ(c.fields(readTendon(stored.TD_CODE, stored.TD_MECODE, int16_t(c.steelKind), 0)),
                  QString::fromUtf8(c.expected));
        // Everything else of the row came back as it was.
        const typTENDON back = readTendon(stored.TD_CODE, stored.TD_MECODE, int16_t(c.steelKind), 0);
        // Compares all SSL fields, also for tables that edit none or only some of them. This is
        // how the L2 hidden in the QSA table is seen to survive.
        EXPECT_EQ(ssl(back), ssl(stored));
        EXPECT_EQ(back.TD_NAME, stored.TD_NAME);
    }
}

TEST_F(DetailTables, EveryNamedRowIsListedAfterAnErasedName)
{
    ASSERT_TRUE(run(0, [&](cdlgS1* dlg) {
        showProduct(dlg, QStringLiteral("SSL永久アンカー(CE型)"), 0);
        // A reference to the live buffer, so the checks after OK see the values the table wrote.
        const auto& buffer = registrationState().usrTendonRow;
        const int named = registrationState().intTendonRowCount;
        // With three names or more, one can be erased and the first and last listed rows are still
        // different ones.
        ASSERT_GE(named, 3);
        const QString last = buffer[size_t(named - 1)].TD_NAME;
        // Erase the first call name as the grid's change event does.
        dlg->sheet().setText(2, 1, QString());
        // setText changes only the sheet. This call carries the empty name into the buffer, from
        // which the detail table takes its rows.
        registration::ApplyCell(dlg->sheet(), 2, 1, 0);
        detail(dlg, QStringLiteral("cdlgS1_SSLCE"), [&](TendonDetailTable* t) {
            // With five names, for example, four rows are left: row 1 shows buffer[1] and row 4
            // shows buffer[4]. Table rows and buffer rows are therefore one apart here.
            ASSERT_EQ(t->sheet().rowCount(), named - 1);
            EXPECT_EQ(t->sheet().text(1, 1), buffer[1].TD_NAME);
            EXPECT_EQ(t->sheet().text(1, named - 1), last);
            // Row 1 of the table edits the second buffer row.
            testsupport::typeCell(t, "vaSpread1", 3, 1, "2222");
            testsupport::click(t, "OKButton");
        });
        EXPECT_EQ(buffer[1].TD_SSL.TD_SSL_L3, 2222);
        // The erased row must stay untouched. A table that wrote back by its own row number would
        // have put 2222 here.
        EXPECT_EQ(buffer[0].TD_SSL.TD_SSL_L3, 0);
    }));
}

// The sheath diameter cell takes the range of its method: whole mm up to 999
// for SSL-CE, tenths up to 99.9 for QSA.
TEST_F(DetailTables, TheSheathDiameterTakesTheRangeOfItsMethod)
{
    // Each pair holds a value the method takes and one above its limit. 100 would be fine for
    // SSL-CE and is refused only for QSA.
    const struct {
        const char* product;
        const char* accepted;
        const char* refused;
    } cases[] = {
        {"SSL永久アンカー(CE型)", "999", "1000"},
        {"QSA型永久アンカー", "12.5", "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product);
        ASSERT_TRUE(run(0, [&](cdlgS1* dlg) {
            showProduct(dlg, QString::fromUtf8(c.product), 0);
            detail(dlg, QStringLiteral("cdlgS1_SSLCE"), [&](TendonDetailTable* t) {
                testsupport::typeCell(t, "vaSpread1", 4, 1, QString::fromUtf8(c.accepted));
                EXPECT_EQ(t->sheet().text(4, 1), QString::fromUtf8(c.accepted));
                testsupport::typeCell(t, "vaSpread1", 4, 1, QString::fromUtf8(c.refused));
                // The refused text is dropped and the cell returns to the last accepted value:
                // after 999 and then 1000 it reads 999.
                EXPECT_EQ(t->sheet().text(4, 1), QString::fromUtf8(c.accepted));
                testsupport::click(t, "OKButton");
            });
            // Checks the registration buffer only, since the dialog itself is not confirmed in
            // this case.
            EXPECT_FLOAT_EQ(registrationState().usrTendonRow[0].TD_SSL.TD_SSL_ds,
                            QString::fromUtf8(c.accepted).toFloat());
        }));
    }
}

TEST_F(DetailTables, SleeveLengthOnlyWithTheFirstSteelKind)
{
    ASSERT_TRUE(run(1, [&](cdlgS1* dlg) {
        // The same product with steel kind 2 offers "アンカー体最低長設定" on this button, so the kind has
        // to be set before the caption is checked.
        showProduct(dlg, QStringLiteral("SEEEグラウンドアンカー"), 1);
        EXPECT_EQ(testsupport::find<QPushButton>(dlg, "cmdSub")->text(), QStringLiteral("マンション長設定"));
        detail(dlg, QStringLiteral("cdlgS1_SEEE"), [&](TendonDetailTable* t) {
            EXPECT_EQ(t->windowTitle(), QStringLiteral("詳細情報-マンション長"));
            // The sleeve length does not depend on the body type, so there is nothing to switch:
            // the tabs are gone and columns 3 to 5 are hidden, which leaves column 2 for the
            // length.
            EXPECT_FALSE(testsupport::find<QTabBar>(t, "tabsSoil")->isVisible());
            for (int c = 3; c <= 5; ++c)
                EXPECT_TRUE(t->sheet().isColumnHidden(c));
        });
    }));
}

// The spacing dialog of the KTB product, standing alone over the cache.
class SpacingDialog : public DetailTables {
protected:
    void SetUp() override
    {
        // The base comes first, because the rows searched below are there only after the tendon
        // master has been loaded.
        DetailTables::SetUp();
        const AnchorState& s = state();
        // Looks the product up by its code pair 1 and 6 instead of a fixed row number. The dialogs
        // of this suite are created without the registration dialog, so the current row has to be
        // set by hand.
        for (int r = 0; r < s.intTmstRowCount; ++r)
            if (s.usrTmstRow[size_t(r)].master.intCode == 1 && s.usrTmstRow[size_t(r)].master.intMeCode == 6)
                registrationState().intCurTmstRow = int16_t(r);
        ASSERT_GT(registrationState().intCurTmstRow, 0);
    }

    // Types into a box and leaves it with Tab.
    static void enter(QWidget* dlg, const char* box, const QString& text)
    {
        auto* b = testsupport::find<QLineEdit>(dlg, box);
        // The entry is checked when the box is left, so it must hold the focus first.
        // processEvents lets the focus change take effect before anything is typed.
        b->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        // Typing an empty text would press no key and leave the old value standing, so the box is
        // cleared directly.
        if (text.isEmpty())
            b->clear();
        else
            testsupport::type(dlg, box, text);
        testsupport::pressKey(dlg, box, Qt::Key_Tab);
        QApplication::processEvents();
    }
};

TEST_F(SpacingDialog, EntriesAreCheckedAndRounded)
{
    cdlgS1_TaikataiLen dlg;
    dlg.show();
    // A box can report hasFocus() only in the active window, and the refused entries below rely on
    // that.
    dlg.activateWindow();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("KTB永久アンカー設定"));
    const std::array<float, 2> held = dlg.pair();
    struct Entry {
        const char* box;
        const char* text;
        const char* shown;     // empty: the held value is shown again
        const char* message;   // empty: accepted
    };
    // The entries run in this order on one dialog, so each starts from what the former left. The
    // minimum takes 0.1 to 5.0, which refuses 0.05; the maximum takes 1.0 to 10.0, which refuses
    // 10.5.
    const Entry entries[] = {
        {"imTxtMin", "1.26", " 1.3", ""},
        {"imTxtMin", "0.05", "", "耐荷体最小間隔に範囲外の数値が入力されました。\r入力範囲：0.1 ～ 5.0"},
        {"imTxtMax", "10.5", "", "耐荷体最大間隔に範囲外の数値が入力されました。\r入力範囲：1.0 ～ 10.0"},
        {"imTxtMax", "x", "", "耐荷体最大間隔に数値以外の文字が入力されました。\r数値を入力してください。"},
        {"imTxtMax", "", " 0.0", ""},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.text);
        responder.clear();
        // Wrapped in QByteArray to compare the characters; == between two const char pointers
        // would compare addresses.
        const int i = QByteArray(e.box) == "imTxtMin" ? 0 : 1;
        // The value held before this entry, which a refusal must leave in place.
        const float before = dlg.pair()[size_t(i)];
        enter(&dlg, e.box, QString::fromUtf8(e.text));
        auto* box = testsupport::find<QLineEdit>(&dlg, e.box);
        if (*e.message) {
            ASSERT_EQ(responder.messages().size(), 1);
            EXPECT_EQ(responder.messages()[0].text, QString::fromUtf8(e.message));
            EXPECT_EQ(responder.messages()[0].title, QStringLiteral("入力エラー"));
            EXPECT_FLOAT_EQ(dlg.pair()[size_t(i)], before);
            // Tab has moved on, yet a refused entry brings the focus back to its box so that it
            // can be corrected.
            EXPECT_TRUE(box->hasFocus());
        } else {
            EXPECT_TRUE(responder.messages().isEmpty());
            EXPECT_EQ(box->text(), QString::fromUtf8(e.shown));
        }
    }
    // The rounding reaches the held value and not just the display: 1.26 is kept as 1.3.
    EXPECT_FLOAT_EQ(dlg.pair()[0], 1.3f);
    // An emptied box counts as 0.0. It is accepted although a typed number has to be at least 1.0.
    EXPECT_FLOAT_EQ(dlg.pair()[1], 0.0f);
    // Nothing reached the library before OK.
    EXPECT_EQ(state().criteria.pusrSpanKTB, held);
}

TEST_F(SpacingDialog, OKWritesTheFileThenTheValues)
{
    const std::array<float, 2> held = state().criteria.pusrSpanKTB;
    cdlgS1_TaikataiLen dlg;
    dlg.show();
    dlg.activateWindow();
    // The minimum above the maximum is refused.
    testsupport::type(&dlg, "imTxtMin", "3.0");
    // 3.0 and 2.0 each lie within the range of their own box, so it is the comparison of the two
    // that refuses them.
    testsupport::type(&dlg, "imTxtMax", "2.0");
    testsupport::click(&dlg, "OKButton");
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("耐荷体間隔の指定に誤りがあります。\r最小間隔≦最大間隔の値を指定してください。"));
    EXPECT_EQ(state().criteria.pusrSpanKTB, held);

    // A file that cannot be written: its box, the dialog stays with its
    // entries, the values stay.
    responder.clear();
    // With 3.0 in both boxes the pair is valid, so this time OK gets as far as writing the file.
    testsupport::type(&dlg, "imTxtMax", "3.0");
    const QString file = tree.file(QStringLiteral("KTB.ini"));
    ASSERT_TRUE(QFile::rename(file, file + QStringLiteral(".away")));
    // A directory under the file's name makes opening it for writing fail, whatever rights the
    // test runs with.
    ASSERT_TRUE(QDir().mkdir(file));
    testsupport::click(&dlg, "OKButton");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(responder.messages().isEmpty());
    // The values in memory are still the old ones: they may change only after the file is written,
    // or the two would disagree.
    EXPECT_EQ(state().criteria.pusrSpanKTB, held);
    EXPECT_EQ(testsupport::find<QLineEdit>(&dlg, "imTxtMin")->text(), QStringLiteral(" 3.0"));
    // The directory has to go first, because QFile::rename does not replace something that already
    // has the target name.
    ASSERT_TRUE(QDir().rmdir(file));
    ASSERT_TRUE(QFile::rename(file + QStringLiteral(".away"), file));

    // Equal minimum and maximum are accepted and read back equal.
    testsupport::click(&dlg, "OKButton");
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(state().criteria.pusrSpanKTB, (std::array<float, 2>{3.0f, 3.0f}));
    // Starts at zero, so the 3.0 in both places can only come from the file.
    std::array<float, 2> read{};
    ASSERT_EQ(basAncIni::ReadTaikataiSpacing(read, 0), 0);
    EXPECT_EQ(read, state().criteria.pusrSpanKTB);
}

TEST_F(SpacingDialog, CancelChangesNothing)
{
    const std::array<float, 2> held = state().criteria.pusrSpanKTB;
    // The contents are read before the dialog opens and compared byte for byte at the end, so a
    // rewrite that changed only the formatting would be noticed too.
    const QByteArray file = [&] {
        QFile f(tree.file(QStringLiteral("KTB.ini")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    cdlgS1_TaikataiLen dlg;
    dlg.show();
    // The typed minimum makes sure there is something for Cancel to throw away.
    testsupport::type(&dlg, "imTxtMin", "2.5");
    testsupport::click(&dlg, "CancelButton");
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(state().criteria.pusrSpanKTB, held);
    QFile f(tree.file(QStringLiteral("KTB.ini")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), file);
}

TEST_F(DetailTables, Screenshot)
{
    ASSERT_TRUE(run(0, [&](cdlgS1* dlg) {
        showProduct(dlg, QStringLiteral("SSL永久アンカー(M型)"), 0);
        detail(dlg, QStringLiteral("cdlgS1_SSLMP"), [&](TendonDetailTable* t) {
            // Rendering the table is checked on every run, even when no picture is to be kept.
            const QImage shot = t->grab().toImage();
            EXPECT_FALSE(shot.isNull());
            const QString dir = qEnvironmentVariable("TV_SCREENSHOT_DIR");
            // Without the environment variable the directory is empty and nothing is written to
            // disk. The table is left open here, and detail() closes it.
            if (!dir.isEmpty()) {
                EXPECT_TRUE(shot.save(dir + QStringLiteral("/cdlgS1_SSLMP.png")));
            }
        });
    }));
}

} // namespace
