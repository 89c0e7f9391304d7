// The criteria tables opened from the forms that take a value from them: the
// anchor setting form's "参考値" buttons and the "..." button of a tendon
// row, and the grout-stress detail dialog's "参考値...". Each is driven
// through the controls: the table opens in picking mode, a value is picked
// and "代入" hands it to the record and the box or cell that shows it.

#include "anchor/catalog/selectionmodel.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/bondreference.h"
#include "anchor/entry/clsanchor.h"
#include "anchor/forms/anchorformshost.h"
#include "anchor/forms/dlgsetsslce.h"
#include "anchor/forms/frmanchor.h"
#include "common/vb/vbformat.h"
#include "criteriaforms_support.h"
#include "platform/msg/messagebox.h"
#include "ui/sheetview.h"
#include "ui/tabs.h"

#include <QComboBox>
#include <QMap>
#include <QPushButton>
#include <QTabBar>

#include <functional>

using namespace lumo;
using namespace testsupport;

namespace {

// Two sets of dialogs are needed here, since the forms under test open the criteria tables
// themselves. The base installs the tables and this fixture adds the anchor forms.
class Pickers : public criteriatest::CriteriaDialogs {
protected:
    // The base goes first, so the criteria are loaded before the anchor forms are installed.
    void SetUp() override
    {
        criteriatest::CriteriaDialogs::SetUp();
        installAnchorForms();
    }
    // Undoes SetUp in reverse order. The state is reset last because picking and the tests change
    // values in it, such as the call mode, that would otherwise reach the next test.
    void TearDown() override
    {
        uninstallAnchorForms();
        criteriatest::CriteriaDialogs::TearDown();
        resetState();
    }

    // The anchor setting form over the record, with the script run on it.
    typANCINF setting(const typANCINF& in, const std::function<void(frmAnchor&)>& script)
    {
        // The form is closed here if the script has left it open, for example after a failed
        // assertion that ended the script early. Without this DataSetting would not return and the
        // test would hang.
        ModalAnswer answer([&](QWidget* dialog) {
            if (auto* form = qobject_cast<frmAnchor*>(dialog))
                script(*form);
            if (dialog->isVisible())
                dialog->close();
        });
        int16_t numType = 1;
        int16_t selType = 0;
        CDataCheck conditions;
        typ_Anc quantity;
        bool ok = false;
        // Blocks until the form has closed; the record it returns is what the tests compare with
        // the picked values.
        const typANCINF out = clsAnchor().DataSetting(in, numType, selType, conditions, quantity, 0, 0, 0, ok);
        EXPECT_TRUE(answer.answered());
        return out;
    }

    // A member, so that it covers the whole test, including tables opened from within another
    // dialog.
    msg::ScriptedResponder boxes;
};

// Returns void because ASSERT_NE leaves the function by a plain return; a failure ends this
// helper, not the script that called it.
void showTab(QWidget* form, int tab)
{
    auto* bar = find<ui::Tabs>(form, QStringLiteral("SSTabAnchor"))->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    bar->setCurrentIndex(tab);
}

QString boxText(const QWidget* root, const QString& name)
{
    return criteriatest::entryText(root, name);
}

QString cellText(const QWidget* dlg, const QString& grid, int col, int row)
{
    auto* view = find<ui::SheetView>(dlg, grid);
    return view && view->sheet() ? view->sheet()->text(col, row) : QString();
}

} // namespace

// Needs no fixture, as the table follows from the tendon's two codes and the association type
// alone.
TEST(BondReference, TheTendonChoosesTheTable)
{
    struct Case {
        int16_t code, method;
        uint8_t assType;
        int16_t table;
    };
    // Method numbers count within their code: method 7 gives table 4 under code 1, but under code
    // 3 it falls back to the association's table. That fallback is 0 for type 0 and 2 for type 1,
    // as the two rows for method 1 show. A result of -1 means that there is no table to offer.
    const Case cases[] = {
        {1, 7, 0, 4},  {1, 11, 0, 5}, {1, 2, 1, 6},  {1, 17, 0, 9}, {1, 18, 0, 10}, {1, 20, 1, 3},
        {2, 3, 0, 1},  {1, 6, 0, -1}, {1, 9, 1, -1}, {1, 19, 0, -1}, {1, 1, 0, 0},  {1, 1, 1, 2},
        {3, 7, 1, 2},
    };
    for (const Case& c : cases) {
        typTENINF t;
        t.intCode = c.code;
        t.intMeCode = c.method;
        // The codes are added to the output because the loop would otherwise not tell which case
        // failed.
        EXPECT_EQ(basAnchor::BondReferenceTable(t, c.assType), c.table) << c.code << "/" << c.method;
    }
}

TEST_F(Pickers, TheReferenceButtonsFillTheFrictionAndSafetyFactorBoxes)
{
    // Design standard 0 shows the skin friction τ and the safety factor.
    QString frictionText, factorText;
    const typANCINF out = setting(DefaultAncInf(), [&](frmAnchor& form) {
        showTab(&form, 2);
        // A second answer inside the running script: it has to exist before cmdEx(0) is clicked,
        // because that click returns only after the table has closed.
        ModalAnswer friction([&](QWidget* dlg) {
            EXPECT_EQ(dlg->objectName(), "cdlgS31");
            EXPECT_EQ(find<QPushButton>(dlg, "OKButton")->text(), "代入");
            clickCell(dlg, "sprValue", 6, 13); // sand, third N value, upper
            // Read before OK, while the table is still open, for comparison with the form's own
            // box afterwards.
            frictionText = boxText(dlg, "imTxtValue");
            click(dlg, "OKButton");
        });
        click(&form, "cmdEx(0)");
        EXPECT_TRUE(friction.answered());
        EXPECT_EQ(boxText(&form, "imTxt051"), frictionText);

        ModalAnswer factor([&](QWidget* dlg) {
            EXPECT_EQ(dlg->objectName(), "cdlgS33");
            // Column 4, row 2 is the factor sngEikyuJyouji, which the record is checked against
            // below.
            clickCell(dlg, "sprValue", 4, 2); // rank A, normal
            click(dlg, "OKButton");
        });
        click(&form, "cmdEx(2)");
        EXPECT_TRUE(factor.answered());
        factorText = boxText(&form, "imTxt053");
        click(&form, "CmdOK");
    });
    const int u = state().pintUnit;
    EXPECT_FALSE(frictionText.trimmed().isEmpty());
    // Friction is stored under the current unit, while the safety factor below has no unit and is
    // found in usrCond[0].
    EXPECT_FLOAT_EQ(out.usrCond[size_t(u)].sngResFri, basAnchor::ValSng(frictionText));
    const float fs = state().criteria.pusrSK3.sngEikyuJyouji;
    EXPECT_FLOAT_EQ(out.usrCond[0].sngDSafetyFac, fs);
    EXPECT_EQ(factorText, basAnchor::FormatAlign(fs, QStringLiteral("0.0"), 2, 2));
}

TEST_F(Pickers, TheGuidelineButtonFillsTheAllowableFrictionBox)
{
    const typANCINF out = setting(DefaultAncInf(), [&](frmAnchor& form) {
        // The option comes before the button because the guideline works with the allowable
        // friction, which has its own box, imTxt052, and its own button.
        click(&form, "opt012(1)"); // the building guideline: τa instead of τ
        showTab(&form, 2);
        ModalAnswer guideline([&](QWidget* dlg) {
            EXPECT_EQ(dlg->objectName(), "cdlgS32");
            type(dlg, "imTxtValue", "2.5");
            click(dlg, "OKButton");
        });
        click(&form, "cmdEx(1)");
        EXPECT_TRUE(guideline.answered());
        // Three characters are compared because the number of decimals shown may differ with the
        // unit.
        EXPECT_EQ(boxText(&form, "imTxt052").trimmed().left(3), "2.5");
        click(&form, "CmdOK");
    });
    EXPECT_FLOAT_EQ(out.usrCond[size_t(state().pintUnit)].sngStrsFri, 2.5f);
}

TEST_F(Pickers, TheTendonRowsDotsButtonPicksItsBondStress)
{
    // A negative start value makes the later check for a value above 0 fail if the table was not
    // opened.
    float picked = -1;
    QString cell;
    const typANCINF out = setting(DefaultAncInf(), [&](frmAnchor& form) {
        showTab(&form, 2);
        click(&form, "OptSelectAncType(1)");
        CSelectAncList& list = form.methodList();
        // Both lists count from 1. The loops tick one tendon type, "SC型" of method 2, and clear
        // every other, so the sheet is left with exactly one row to click in.
        for (int i = 1; i <= list.Count(); ++i) {
            const auto& pcs = list.item(i)->PCTypeList();
            for (int j = 1; j <= pcs->Count(); ++j)
                pcs->item(j)->IsCheck = list.item(i)->AncNo == 2 && pcs->item(j)->PCName == QStringLiteral("SC型");
        }
        // The ticks take effect in the tendon sheet with this call, so it has to come before the
        // row count is checked.
        form.ApplyMethodSelection(list);
        // A failure here leaves the script, and the helper then closes the form.
        ASSERT_EQ(form.tendonSheet().rowCount(), 1);

        ModalAnswer table([&](QWidget* dlg) {
            EXPECT_EQ(dlg->objectName(), "cdlgS30");
            // A tendon of no method table of its own: the design standard's page.
            EXPECT_EQ(find<QComboBox>(dlg, "cboAss")->currentIndex(), 0);
            clickCell(dlg, "spr0", 4, 2); // temporary PC, second grade
            // The value is taken from the entry box, not from the criteria record, so it carries
            // the rounding that the user sees.
            picked = basAnchor::ValSng(boxText(dlg, "imTxtValue"));
            click(dlg, "OKButton");
        });
        // Column 4 of the row is the "..." button, and the bond stress it fills stands in column
        // 3.
        clickCell(&form, "sprTen2", 4, 1);
        EXPECT_TRUE(table.answered());
        // Read while the form is still open, since its sheet is gone after CmdOK.
        cell = form.tendonSheet().text(3, 1);
        click(&form, "CmdOK");
    });
    const int u = state().pintUnit;
    EXPECT_GT(picked, 0);
    EXPECT_FLOAT_EQ(out.usrTENDON[0].sngStrsAdh[size_t(u)], picked);
    // The cell shows one decimal in unit 0 and two otherwise.
    EXPECT_EQ(cell, vb::Format(picked, u == 0 ? QStringLiteral("0.0") : QStringLiteral("0.00")));
}

TEST_F(Pickers, TheGroutStressDetailTakesThePickedSigmaca)
{
    // The second index is the table column less 2: column 3 shows the 7.2 in [1][1] and column 6
    // the zero in [1][4]. A zero means no value, so picking it empties the entry.
    state().criteria.pusrSK03.sngStrsComp[1][1] = 7.2f;
    state().criteria.pusrSK03.sngStrsComp[1][4] = 0;
    struct Case {
        int col;
        QString shown; // the entry after the pick
        float sigmaca; // after OK
    };
    const Case cases[] = {{3, QStringLiteral("7.2"), 7.2f}, {6, QString(), 4.0f}};
    for (const Case& c : cases) {
        // Cleared for each round, so the "代入" caption checked below shows that the button switches
        // to picking mode by itself.
        state().pintCallMode = 0;
        float sigmaca = 4.0f;
        ModalAnswer detail([&c](QWidget* dlg) {
            // The table is opened from the detail dialog, so its answer is nested in the other's
            // script and must be ready before cmdEx is clicked.
            ModalAnswer table([&c](QWidget* t) {
                EXPECT_EQ(find<QComboBox>(t, "cboKouhou")->currentIndex(), 1);
                EXPECT_EQ(find<QPushButton>(t, "OKButton")->text(), "代入");
                clickCell(t, "spr3", c.col, 3);
                click(t, "OKButton");
            });
            click(dlg, "cmdEx");
            EXPECT_TRUE(table.answered());
            EXPECT_EQ(boxText(dlg, "imTxtSigmaca").trimmed(), c.shown);
            if (c.shown.isEmpty())
                type(dlg, "imTxtSigmaca", "4"); // an empty entry is refused by OK
            click(dlg, "CmdOK");
        });
        // -1 is the result for OK. The column is added to the output to tell the two rounds apart.
        EXPECT_EQ(DlgSetSSLCE::ShowForm(nullptr, sigmaca, 1), -1) << c.col;
        EXPECT_FLOAT_EQ(sigmaca, c.sigmaca);
    }
}
