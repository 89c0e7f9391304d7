// The windows of an older file: 「SI単位変換」, which ends only through
// "変換" with a coefficient, and the two notices with their texts.

#include "main/tests/appfixture.h"

#include "main/app/frmmainmenu.h"
#include "main/app/oldfilewindows.h"
#include "main/forms/dlgmsgboxver.h"
#include "main/forms/frmsiconv.h"
#include "main/project/fileversion.h"
#include "main/project/oldfixups.h"
#include "main/project/siconvert.h"
#include "platform/msg/messagebox.h"
#include "ui/numberbox.h"

#include "testsupport/drivers.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace tervan;
using testsupport::click;
using testsupport::ModalAnswer;

namespace {

QString labelText(const QWidget* dlg, const QString& name) { return testsupport::find<QLabel>(dlg, name)->text(); }

// Reads the labels named prefix0 to prefix(count-1) in number order, so comparing the result with
// an expected list checks wording and order together. A count of 0 gives an empty list, and a
// label numbered count or higher goes unnoticed.
QStringList labelTexts(const QWidget* dlg, const QString& prefix, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << labelText(dlg, prefix + QString::number(i));
    return texts;
}

} // namespace

// ShowForm blocks until the dialog ends, so the checks and clicks sit in a ModalAnswer set up
// beforehand, which works the dialog while ShowForm waits. What the failed attempts leave behind
// is read from the responder afterwards.
TEST(SIConvDialog, OnlyConvertWithACoefficientEndsIt)
{
    // Has to be in place before the dialog opens: pressing "変換" without a choice puts up a message
    // box, which is recorded here instead of waiting for a user.
    msg::ScriptedResponder messages;
    ModalAnswer answer([](QWidget* dlg) {
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("SI単位変換"));
        EXPECT_FALSE(dlg->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(labelText(dlg, "Label5_0"), QStringLiteral("「重力単位」→「SI単位」に変換します。"));
        EXPECT_EQ(labelText(dlg, "Label5_1"), QStringLiteral("変換係数を選択して下さい。"));
        EXPECT_EQ(labelText(dlg, "Label11"), QStringLiteral("変換係数　"));
        EXPECT_EQ(testsupport::find<QPushButton>(dlg, "OKButton")->text(), QStringLiteral("変換"));
        auto* list = testsupport::find<QComboBox>(dlg, "cboCoef");
        EXPECT_FALSE(list->isEditable());
        // -1 is Qt's index for no selection. The dialog must start this way for the click without
        // a choice below to reach the error message.
        EXPECT_EQ(list->currentIndex(), -1);
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        // The leading space of the one-digit values is part of the item text and comes back
        // unchanged from ShowForm, as " 9.81" below shows.
        EXPECT_EQ(items, (QStringList{QStringLiteral(" 9.80665"), QStringLiteral(" 9.8066"), QStringLiteral(" 9.807"),
                                      QStringLiteral(" 9.81"), QStringLiteral(" 9.8"), QStringLiteral("10")}));

        // Esc, the window manager's close and "変換" without a choice all
        // leave it open.
        testsupport::pressKey(dlg, "cboCoef", Qt::Key_Escape);
        EXPECT_TRUE(dlg->isVisible());
        dlg->close();
        EXPECT_TRUE(dlg->isVisible());
        click(dlg, "OKButton");
        EXPECT_TRUE(dlg->isVisible());

        // Index 3 is the fourth item, " 9.81", the text ShowForm is expected to return.
        list->setCurrentIndex(3);
        click(dlg, "OKButton");
    });
    EXPECT_EQ(frmSIConv::ShowForm(), QStringLiteral(" 9.81"));
    EXPECT_TRUE(answer.answered());
    // Exactly one message: Esc and close() are refused silently, and only "変換" without a
    // coefficient speaks up. ASSERT stops the test here because the next line takes element 0.
    ASSERT_EQ(messages.messages().size(), 1);
    const msg::Message& m = messages.messages()[0];
    EXPECT_EQ(m.text, QStringLiteral("係数が選択されていません。\r係数を選択してください。"));
    EXPECT_EQ(m.title, QStringLiteral("係数エラー"));
    EXPECT_EQ(m.icon(), msg::vbExclamation);
    EXPECT_EQ(m.buttons(), msg::vbOKOnly);
}

TEST(VersionNotices, TextsAndTheCloseButton)
{
    struct Case {
        std::function<void()> show;
        const DlgMsgBoxVer::Texts& texts;
        const char* caption;
        // Written out by hand, unlike the counts for above and below, which come from the lists
        // themselves. A framed line added or dropped in the texts therefore fails the comparison
        // until this number is changed too.
        int framed;
    };
    const Case cases[] = {
        {[] { DlgMsgBoxVer13::ShowForm(); }, DlgMsgBoxVer13::texts(), "旧ファイルを読み込む場合の注意事項", 9},
        {[] { DlgMsgBoxVer1301::ShowForm(); }, DlgMsgBoxVer1301::texts(), "Version13.00からの変更箇所", 2},
    };
    for (const Case& c : cases) {
        // Capturing c by reference is sound because the callback runs inside c.show(), within the
        // same pass of the loop.
        ModalAnswer answer([&c](QWidget* dlg) {
            EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8(c.caption));
            EXPECT_EQ(labelTexts(dlg, "lblAbove_", int(c.texts.above.size())), c.texts.above);
            EXPECT_EQ(labelTexts(dlg, "lblFramed_", c.framed), c.texts.framed);
            EXPECT_EQ(labelTexts(dlg, "lblBelow_", int(c.texts.below.size())), c.texts.below);
            // The framed lines have to be children of the group box, not merely be drawn over it;
            // the first label stands for the rest.
            EXPECT_EQ(testsupport::find<QLabel>(dlg, "lblFramed_0")->parentWidget()->objectName(),
                      QStringLiteral("Frame1"));
            auto* close = testsupport::find<QPushButton>(dlg, "cmdOK");
            EXPECT_EQ(close->text(), QStringLiteral("閉じる"));
            click(dlg, "cmdOK");
        });
        c.show();
        EXPECT_TRUE(answer.answered()) << c.caption;
    }

    // The texts as they stand, first and last of each list.
    const DlgMsgBoxVer::Texts& v13 = DlgMsgBoxVer13::texts();
    EXPECT_EQ(v13.above, (QStringList{QStringLiteral("旧ファイルを読み込みました。"),
                                      QStringLiteral("「Version 13」では次の内容に変更があります。")}));
    // Of the nine framed lines only the first and last are spelled out here; the loop above has
    // already matched the labels with the whole list.
    EXPECT_EQ(v13.framed.first(),
              QStringLiteral("・ アンカー・反力体の規格、歩掛・単価を平成25年度（平成26年1月時点）のデータに更新"));
    EXPECT_EQ(v13.framed.last(), QStringLiteral("・ 概算工事費にボーリングマシン移設工および足場工（設置・撤去）を追加"));
    EXPECT_EQ(v13.below, QStringList{QStringLiteral("※必ずデータを確認してください。")});
    EXPECT_TRUE(v13.belowInRed);
    const DlgMsgBoxVer::Texts& v1301 = DlgMsgBoxVer1301::texts();
    EXPECT_EQ(v1301.above, QStringList{QStringLiteral("「Version 13.01」より、以下の概算工事費を追加しました。")});
    EXPECT_EQ(v1301.framed,
              (QStringList{QStringLiteral("・ ボーリングマシン移設工"), QStringLiteral("・ 足場工（設置・撤去）")}));
    EXPECT_EQ(v1301.below, QStringList{QStringLiteral("トップ画面の [概算工事費設定] をご確認下さい。")});
}

// The two window hooks belong to prj and outlive a test, so they are taken out again before the
// base fixture is torn down. Otherwise a later test that opens an old file could meet a modal
// window nobody answers.
class OldFileWindows : public apptest::AppFixture {
protected:
    void TearDown() override
    {
        prj::setSIConversionUi(nullptr);
        prj::setVersionNoticeUi(nullptr);
        AppFixture::TearDown();
    }
};

// Follows one force from the project through the conversion into the main window. The window is
// built before the conversion, so the value in its box shows that an open window is brought up to
// date.
TEST_F(OldFileWindows, TheProgramAsksConvertsAndShowsTheSIForce)
{
    app::frmMainMenu w;
    app::InstallOldFileWindows();
    prj::ProjectData& p = prj::project();
    p.gUnitSI = 0;
    p.gPintUnit = 0;
    // The list is read back from subscript 1, so 25.5 is its first value and becomes the 255
    // checked below.
    p.gAncInf.sngGRest = {25.5f, 0};
    app::HandUnitToLibraries(p);

    ModalAnswer answer([](QWidget* dlg) {
        EXPECT_EQ(dlg->objectName(), QStringLiteral("frmSIConv"));
        // Index 5 is "10", which gives 25.5 x 10 = 255. Both numbers are exact in a float, so the
        // checks can use EXPECT_EQ without a tolerance.
        testsupport::find<QComboBox>(dlg, "cboCoef")->setCurrentIndex(5);
        click(dlg, "OKButton");
    });
    prj::ShowSIConversion(p);
    EXPECT_TRUE(answer.answered());
    EXPECT_TRUE(p.gDataModified);
    EXPECT_EQ(p.gAncInf.sngGRest[1], 255.0f);
    EXPECT_TRUE(app::appState().gHanryoku->SIunit());
    auto* box = testsupport::find<ui::NumberBox>(&w, "imNumAnchor");
    EXPECT_EQ(box->value(), 255.0);
    EXPECT_EQ(box->maxValue(), 9999.0);

    ModalAnswer notice([](QWidget* dlg) {
        EXPECT_EQ(dlg->objectName(), QStringLiteral("DlgMsgBoxVer1301"));
        click(dlg, "cmdOK");
    });
    // 13.002 lies between the two notices: the expected window is the one for 13.01, not the one
    // for 13.
    prj::ShowVersionNotice(prj::headerOf(QStringLiteral("13.002")));
    EXPECT_TRUE(notice.answered());
}
