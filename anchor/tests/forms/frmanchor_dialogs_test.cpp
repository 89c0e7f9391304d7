// The anchor setting form with the dialogs it opens over itself, through
// DataSetting as the main program opens it, offscreen on a copy of the
// delivered data: the result form that its activation starts, and the two
// method-choice dialogs behind "CmdAncSelect".

#include "anchor/entry/ancinf.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/clsanchor.h"
#include "anchor/forms/anchorformshost.h"
#include "anchor/forms/cdlgresult.h"
#include "anchor/forms/formregistry.h"
#include "anchor/forms/frmanchor.h"
#include "anchor/forms/usrctrlancselect.h"
#include "anchor/result/resulttable.h"
#include "anchor/tests/anchordata_support.h"
#include "anchor/tests/forms/frmanchor_support.h"
#include "anchor/tests/forms/usrctrlancselect_support.h"
#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"
#include "testsupport/patience.h"
#include "ui/tabs.h"

#include <QApplication>
#include <QPointer>
#include <QTabBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace lumo;
using testsupport::click;
using testsupport::find;

namespace {

// Answers the modal dialogs of one run as each comes to the top; a dialog that
// is on top again after the one over it has closed is answered again. A run
// that hangs (a dialog nobody answers) fails at the hang guard, and every
// library form is closed so that the test goes on.
class ModalScript {
public:
    explicit ModalScript(std::function<void(QWidget*)> answer, int timeoutMs = testsupport::kHangGuardMs)
        : answer_(std::move(answer))
    {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            QWidget* top = QApplication::activeModalWidget();
            if (!top || top == last_)
                return;
            last_ = top;
            answer_(top);
        });
        deadline_.setSingleShot(true);
        deadline_.setInterval(timeoutMs);
        QObject::connect(&deadline_, &QTimer::timeout, [] {
            ADD_FAILURE() << "a modal dialog was left unanswered";
            formRegistry().closeAll();
        });
        poll_.start();
        deadline_.start();
    }

private:
    QTimer poll_;
    QTimer deadline_;
    QPointer<QWidget> last_;
    std::function<void(QWidget*)> answer_;
};

// Clicks the named button of form once the form is the active window, as a
// desktop makes it when it shows or when a window over it closes: what its
// activation queued (a calculation run) comes first.
void clickOnceActive(QWidget* form, const QString& name)
{
    form->activateWindow();
    auto* poll = new QTimer(form);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, form, [form, poll, name] {
        if (!form->isActiveWindow())
            return;
        poll->stop();
        poll->deleteLater();
        QTimer::singleShot(0, form, [form, name] { click(form, name); });
    });
    poll->start();
}

using test::earthRetainingRecord;
using test::FormFixture;

// DataSetting on in with the given selection type; the setting form is left
// to the dialog answers the caller has set up.
typANCINF dataSetting(const typANCINF& in, int16_t selType, bool& ok)
{
    clsAnchor anc;
    int16_t numType = 1;
    CDataCheck conditions;
    typ_Anc quantity;
    return anc.DataSetting(in, numType, selType, conditions, quantity, 0, 0, 0, ok);
}

} // namespace

TEST(FrmAnchorActivation, TheCloseActionDecidesWhetherTheCalculationRunsAgain)
{
    struct Case {
        uint8_t closed1;          // as the main program leaves it
        const char* resultButton; // how the result form is left (nullptr: it must not open)
        int resultForms;
        uint8_t closeCode;        // of the setting form
        uint8_t closed1After;
    };
    const Case cases[] = {
        // Back from the quantity take-off: the result form opens again, and
        // "閉じる" there returns to the settings, which the user confirms.
        {3, "cmdEnd", 1, 1, 2},
        {1, "cmdEnd", 1, 1, 2},
        // To the quantity take-off once more: the setting form closes with the
        // calculation's code and does not start another run.
        {3, "CmdAncSuuryouList", 1, 3, 3},
        // Anything else only shows the settings.
        {0, nullptr, 0, 1, 0},
        {2, nullptr, 0, 1, 2},
        {4, nullptr, 0, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Closed1 " << int(c.closed1));
        FormFixture f;
        ASSERT_TRUE(f.tree.ok());
        state().entry.Closed1 = c.closed1;

        int resultForms = 0;
        bool settingFormStayed = false;
        ModalScript script([&](QWidget* top) {
            if (auto* result = qobject_cast<cdlgResult*>(top)) {
                ++resultForms;
                if (c.resultButton) {
                    testsupport::clickCell(result, QStringLiteral("sprRes"), ResultTable::ColMark, 1);
                    click(result, QString::fromLatin1(c.resultButton));
                } else {
                    click(result, QStringLiteral("cmdEnd"));
                }
                return;
            }
            auto* form = qobject_cast<frmAnchor*>(top);
            ASSERT_NE(form, nullptr);
            if (c.resultForms > resultForms)
                return; // the run is still to come
            settingFormStayed = resultForms > 0;
            // A run starts from the form's activation, queued behind it: once
            // the form is active, a click queued after that run would come
            // after its result form has shown, so a run that should not come
            // is seen before the form closes.
            clickOnceActive(form, QStringLiteral("CmdOK"));
        });

        bool ok = false;
        dataSetting(earthRetainingRecord(), 0, ok);

        for (const auto& m : f.boxes.messages())
            ADD_FAILURE() << m.text.toStdString();
        EXPECT_EQ(resultForms, c.resultForms);
        EXPECT_EQ(settingFormStayed, c.resultForms > 0 && c.closeCode == 1);
        EXPECT_TRUE(ok);
        EXPECT_EQ(state().entry.frmAnchorClose_Flag, c.closeCode);
        EXPECT_EQ(state().entry.Closed1, c.closed1After);
    }
}

TEST(FrmAnchorMethodChoice, TheChosenStandardsBecomeTheTendonsOfTheRecord)
{
    struct Case {
        int16_t selType;                // 0 search by conditions, 1 all methods
        QStringList clicks;             // on the choice dialog, before its list
        int row;                        // row ticked in the dialog's list (0: none)
        const char* close;              // how the dialog is left
        int tendons;
    };
    const Case cases[] = {
        // The search: fixing-head type 1 finds method 30, whose second row is QSA.
        {0, {"ChkTeityakuguType(0)", "CmdBackNext(1)"}, 2, "CmdOK", 1},
        {1, {}, 1, "CmdOK", 1},
        {0, {"ChkTeityakuguType(0)", "CmdBackNext(1)"}, 2, "CmdCancel", 0},
        {1, {}, 1, "CmdCancel", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.selType << " " << c.close);
        FormFixture f;
        ASSERT_TRUE(f.tree.ok());
        QString choiceDialog;
        QList<std::pair<int, QString>> chosen;
        QString listedStandard;
        bool answered = false;
        testsupport::ModalAnswer setting([&](QWidget* top) {
            auto* form = qobject_cast<frmAnchor*>(top);
            ASSERT_NE(form, nullptr);
            testsupport::ModalAnswer choice([&](QWidget* dlg) {
                choiceDialog = dlg->objectName();
                for (const QString& name : c.clicks)
                    click(dlg, name);
                testsupport::clickCell(dlg, QStringLiteral("SprdAncSelect"), UserCtrlAncSelect::ColCheck, c.row);
                click(dlg, QString::fromLatin1(c.close));
            });
            // The choice button is on the third tab.
            find<ui::Tabs>(form, QStringLiteral("SSTabAnchor"))->findChild<QTabBar*>()->setCurrentIndex(2);
            click(form, QStringLiteral("CmdAncSelect"));
            answered = choice.answered();
            chosen = test::ticked(form->methodList());
            if (form->tendonSheet().rowCount() > 0)
                listedStandard = form->tendonSheet().text(2, 1);
            click(form, QStringLiteral("CmdOK"));
        });
        bool ok = false;
        const typANCINF out = dataSetting(DefaultAncInf(), c.selType, ok);
        EXPECT_TRUE(answered);
        EXPECT_EQ(choiceDialog, c.selType == 0 ? "frmSelectAnchorList" : "frmAllAnchorList");
        EXPECT_TRUE(ok);
        EXPECT_EQ(out.intTendonNum, c.tendons);
        EXPECT_EQ(chosen.size(), c.tendons);
        if (c.tendons == 1) {
            EXPECT_EQ(listedStandard, chosen[0].second);
        }
        if (c.selType == 0 && c.tendons == 1) {
            EXPECT_EQ(chosen[0], (std::pair<int, QString>{30, QStringLiteral("QSA")}));
            EXPECT_EQ(out.usrTENDON[0].intCode, 1);
            EXPECT_EQ(out.usrTENDON[0].intMeCode, 20);
            // The search conditions go to the library with the confirmed form.
            EXPECT_EQ(state().entry.dataCheck.TeityakuguType(), (QList<bool>{true, false, false}));
        }
        for (const auto& m : f.boxes.messages())
            ADD_FAILURE() << m.text.toStdString();
    }
}

// A method choice confirmed with the tendons already chosen keeps the bond
// stress the project gave each of them (SEEE F-UA, τb 0.78 N/mm2).
TEST(FrmAnchorMethodChoice, AConfirmedChoiceKeepsTheBondStressOfTheTendonsKept)
{
    FormFixture f;
    ASSERT_TRUE(f.tree.ok());
    typANCINF in = DefaultAncInf();
    in.intTendonNum = 1;
    typTENINF& t = in.usrTENDON[0];
    t.intCode = 2;
    t.intMeCode = 1;
    t.intStaNo = 3;
    t.strAncName = QStringLiteral("SEEEグラウンドアンカー");
    t.strStaName = QStringLiteral("F-UA型");
    t.sngStrsAdh = {8.0f, 0.78f};
    state().pintUnit = 1; // SI: the list shows N/mm2
    QString shownBefore, shownAfter;
    int rowsAfter = 0;
    testsupport::ModalAnswer setting([&](QWidget* top) {
        auto* form = qobject_cast<frmAnchor*>(top);
        ASSERT_NE(form, nullptr);
        shownBefore = form->tendonSheet().text(3, 1);
        testsupport::ModalAnswer choice([&](QWidget* dlg) { click(dlg, QStringLiteral("CmdOK")); });
        find<ui::Tabs>(form, QStringLiteral("SSTabAnchor"))->findChild<QTabBar*>()->setCurrentIndex(2);
        click(form, QStringLiteral("CmdAncSelect"));
        rowsAfter = form->tendonSheet().rowCount();
        if (rowsAfter > 0)
            shownAfter = form->tendonSheet().text(3, 1);
        click(form, QStringLiteral("CmdOK"));
    });
    bool ok = false;
    const typANCINF out = dataSetting(in, 1, ok);
    EXPECT_EQ(shownBefore, QStringLiteral("0.78"));
    ASSERT_EQ(rowsAfter, 1);
    EXPECT_EQ(shownAfter, QStringLiteral("0.78"));
    ASSERT_EQ(out.intTendonNum, 1);
    EXPECT_EQ(out.usrTENDON[0].intStaNo, 3);
    EXPECT_FLOAT_EQ(out.usrTENDON[0].sngStrsAdh[1], 0.78f);
    EXPECT_FLOAT_EQ(out.usrTENDON[0].sngStrsAdh[0], 8.0f);
    for (const auto& m : f.boxes.messages())
        ADD_FAILURE() << m.text.toStdString();
}

// A converted older project holds an entry for both standards of 仮設アンカー,
// which the list shows as one row, then SEEE F-UA: the F-UA row shows and
// keeps F-UA's own bond stress, before and after a confirmed choice, and a
// value typed into it before the choice stays with F-UA.
TEST(FrmAnchorMethodChoice, OlderRecordWithEveryStandardOfAnIntegratedMethodKeepsEachRowOnItsTendon)
{
    FormFixture f;
    ASSERT_TRUE(f.tree.ok());
    typANCINF in = DefaultAncInf();
    auto add = [&in](int code, int meCode, int sta, const char* method, const char* standard, float tau) {
        typTENINF& t = in.usrTENDON[static_cast<std::size_t>(in.intTendonNum++)];
        t.intCode = static_cast<int16_t>(code);
        t.intMeCode = static_cast<int16_t>(meCode);
        t.intStaNo = static_cast<int16_t>(sta);
        t.strAncName = QString::fromUtf8(method);
        t.strStaName = QString::fromUtf8(standard);
        t.sngStrsAdh = {tau * 10, tau};
    };
    add(1, 1, 0, "仮設アンカー", "φ12.7", 0.70f);
    add(1, 1, 1, "仮設アンカー", "φ15.2", 0.78f);
    add(2, 1, 3, "SEEEグラウンドアンカー", "F-UA型", 0.88f);
    state().pintUnit = 1;

    struct Run {
        QString typed; // typed into the F-UA row before the choice, or nothing
        QString expected;
    };
    for (const Run& run : {Run{QString(), QStringLiteral("0.88")}, Run{QStringLiteral("0.95"), QStringLiteral("0.95")}}) {
        SCOPED_TRACE(run.typed.toStdString());
        QStringList before, after;
        testsupport::ModalAnswer setting([&](QWidget* top) {
            auto* form = qobject_cast<frmAnchor*>(top);
            ASSERT_NE(form, nullptr);
            const grid::SheetModel& sheet = form->tendonSheet();
            for (int r = 1; r <= sheet.rowCount(); ++r)
                before << sheet.text(1, r) + QLatin1Char('/') + sheet.text(3, r);
            find<ui::Tabs>(form, QStringLiteral("SSTabAnchor"))->findChild<QTabBar*>()->setCurrentIndex(2);
            if (!run.typed.isEmpty())
                EXPECT_TRUE(testsupport::typeCell(form, QStringLiteral("sprTen2"), 3, 2, run.typed));
            testsupport::ModalAnswer choice([&](QWidget* dlg) { click(dlg, QStringLiteral("CmdOK")); });
            click(form, QStringLiteral("CmdAncSelect"));
            for (int r = 1; r <= sheet.rowCount(); ++r)
                after << sheet.text(1, r) + QLatin1Char('/') + sheet.text(3, r);
            click(form, QStringLiteral("CmdOK"));
        });
        bool ok = false;
        const typANCINF out = dataSetting(in, 1, ok);
        EXPECT_EQ(before, (QStringList{QStringLiteral("仮設アンカー/0.70"), QStringLiteral("SEEEグラウンドアンカー/0.88")}));
        EXPECT_EQ(after, (QStringList{QStringLiteral("仮設アンカー/0.70"),
                                      QStringLiteral("SEEEグラウンドアンカー/") + run.expected}));
        ASSERT_EQ(out.intTendonNum, 2);
        EXPECT_EQ(out.usrTENDON[1].strStaName.trimmed(), QStringLiteral("F-UA型"));
        EXPECT_FLOAT_EQ(out.usrTENDON[1].sngStrsAdh[1], run.expected.toFloat());
        EXPECT_FLOAT_EQ(out.usrTENDON[0].sngStrsAdh[1], 0.70f);
        for (const auto& m : f.boxes.messages())
            ADD_FAILURE() << m.text.toStdString();
    }
}

// Tendons out of master order (F-UA before F-TA, a later material first) are
// all listed, each with its own bond stress, and go back in list order; a
// tendon of a method the master lacks is named once and left out.
TEST(FrmAnchorMethodChoice, TendonsOutOfMasterOrderAreAllListedAndAnUnknownOneIsNamedOnce)
{
    FormFixture f;
    ASSERT_TRUE(f.tree.ok());
    typANCINF in = DefaultAncInf();
    auto add = [&in](int code, int meCode, int sta, float tau) {
        typTENINF& t = in.usrTENDON[static_cast<std::size_t>(in.intTendonNum++)];
        t.intCode = static_cast<int16_t>(code);
        t.intMeCode = static_cast<int16_t>(meCode);
        t.intStaNo = static_cast<int16_t>(sta);
        t.sngStrsAdh = {tau * 10, tau};
    };
    add(2, 1, 3, 0.88f); // SEEE F-UA
    add(2, 1, 2, 0.82f); // SEEE F-TA
    add(1, 1, 0, 0.70f); // 仮設アンカー
    add(1, 99, 0, 0.50f);
    in.usrTENDON[3].strAncName = QStringLiteral("旧工法");
    state().pintUnit = 1;
    QStringList shown;
    testsupport::ModalAnswer setting([&](QWidget* top) {
        auto* form = qobject_cast<frmAnchor*>(top);
        ASSERT_NE(form, nullptr);
        const grid::SheetModel& sheet = form->tendonSheet();
        for (int r = 1; r <= sheet.rowCount(); ++r)
            shown << sheet.text(2, r).section(QStringLiteral("、"), 0, 0) + QLatin1Char('/') + sheet.text(3, r);
        click(form, QStringLiteral("CmdOK"));
    });
    bool ok = false;
    const typANCINF out = dataSetting(in, 1, ok);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("φ12.7/0.70"), QStringLiteral("F-TA型/0.82"),
                                  QStringLiteral("F-UA型/0.88")}));
    ASSERT_EQ(out.intTendonNum, 3);
    EXPECT_EQ(out.usrTENDON[1].intStaNo, 2);
    EXPECT_FLOAT_EQ(out.usrTENDON[2].sngStrsAdh[1], 0.88f);
    ASSERT_EQ(f.boxes.messages().size(), 1);
    EXPECT_TRUE(f.boxes.messages()[0].text.contains(QStringLiteral("4番目のテンドン：旧工法　規格1")))
        << f.boxes.messages()[0].text.toStdString();
}
