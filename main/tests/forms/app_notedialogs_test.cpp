// The note dialogs and 「地盤支持力の再設定」: what each shows, and how each
// one ends.

#include "main/app/program.h"
#include "main/forms/frminputshiji.h"
#include "main/forms/notedialogs.h"
#include "platform/msg/messagebox.h"
#include "ui/numberbox.h"

#include "testsupport/drivers.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace tervan;
using testsupport::click;
using testsupport::ModalAnswer;

namespace {

// Every text the dialog shows: its labels and frame titles.
QString shownText(const QWidget* dlg)
{
    // Both searches go through nested children and include hidden ones. The newline after each
    // text keeps a searched phrase from matching across the end of one label and the start of the
    // next.
    QString all;
    for (const QLabel* l : dlg->findChildren<QLabel*>())
        all += l->text() + QLatin1Char('\n');
    for (const QGroupBox* g : dlg->findChildren<QGroupBox*>())
        all += g->title() + QLatin1Char('\n');
    return all;
}

} // namespace

TEST(NoteDialogs, ShowTheirTextsAndPicturesAndCloseWithTheirButton)
{
    app::InitResources();
    struct Case {
        const char* name;
        const char* caption;
        std::function<void()> show;
        // Phrases that must each occur somewhere in the shown text, not the whole wording. An
        // empty list, as for DlgAncToritukekaku, leaves the caption, pictures and button to be
        // checked.
        std::vector<const char*> texts;
        int pictures;
    };
    const Case cases[] = {
        {"frmHosokuKakudo", "すべり面勾配について", [] { frmHosokuKakudo::ShowForm(); },
         {"【単純平均】は、θの合計をアンカーの本数で割った値です。", "【作図平均】", "多いようです。"}, 0},
        {"DlgSounyuYotyou", "定着地盤の挿入余裕長について", [] { DlgSounyuYotyou::ShowForm(); },
         {"定着地盤線に直行方向", "アンカー打設方向", "グラウンドアンカー設計・施工要領", "平成19年8月　p.61",
          "新・斜面崩壊防止工事の設計と実例", "p.245", "1～3m", "1.0～1.5m"},
         2},
        {"DlgTdLimit", "設計アンカー力の制限について", [] { DlgTdLimit::ShowForm(); },
         {"道路土工 切土工・斜面安定工指針", "p.288", "150～800kN", "p.51", "800kN 以下", "平成22年　災害手帳", "p.387",
          "災害復旧事業における地すべり対策の手引き", "p.77", "300～1,000kN"},
         0},
        {"DlgAncToritukekaku", "反力体とアンカー取付角(δ)について", [] { DlgAncToritukekaku::ShowForm(); }, {}, 2},
        {"DlgPriorityTa", "許容アンカー力を優先するについて", [] { DlgPriorityTa::ShowForm(); },
         {"最小寸法配置", "寸法優先", "「許容アンカー力を優先する」"}, 0},
        {"DlgNoneHaichi", "反力体の配置判定を無視する場合について", [] { DlgNoneHaichi::ShowForm(); },
         {"　アンカー間隔（縦・水平）に対し、反力体寸法（縦・横）が上回ったとしても配置可能とする機能です。",
          "　下図のような配置の場合に有効です。"},
         1},
    };
    for (const Case& c : cases) {
        // The answer has to exist before show() runs, because its checks and the closing click
        // happen while the dialog is up.
        ModalAnswer answer([&c](QWidget* dlg) {
            EXPECT_EQ(dlg->objectName(), QLatin1String(c.name));
            EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8(c.caption));
            const QString shown = shownText(dlg);
            for (const char* t : c.texts)
                EXPECT_TRUE(shown.contains(QString::fromUtf8(t))) << c.name << ": " << t;
            // Only labels holding a pixmap count, so a picture that fails to load lowers the
            // number and fails the case.
            int pictures = 0;
            for (const QLabel* l : dlg->findChildren<QLabel*>())
                if (!l->pixmap().isNull())
                    ++pictures;
            EXPECT_EQ(pictures, c.pictures) << c.name;
            EXPECT_EQ(testsupport::find<QPushButton>(dlg, "cmdOK")->text(), QStringLiteral("閉じる"));
            click(dlg, "cmdOK");
        });
        c.show();
        EXPECT_TRUE(answer.answered()) << c.name;
    }
}

// Each row runs the dialog once with a different kind. Of the three kinds used, only 5 shows the
// GRASP frame.
TEST(InputShiji, ShowsTheWholePartsAndHandsBackWhatWasConfirmed)
{
    struct Case {
        float qa, grasp;
        int16_t kind;
        bool graspShown;
        float qaOut, graspOut;
    };
    // A hidden GRASP box still hands back the whole part of its value, or
    // the value itself when the box could not hold it (the unset marker).
    const Case cases[] = {
        {150.5f, 80.25f, 0, false, 150.0f, 80.0f},
        {150.5f, -1e38f, 3, false, 150.0f, -1e38f},
        {150.0f, 80.75f, 5, true, 150.0f, 80.0f},
    };
    for (const Case& c : cases) {
        msg::ScriptedResponder messages;
        // ShowForm writes its results into these variables, so they are copies and the row keeps
        // the input values for the checks inside the dialog.
        float qa = c.qa, grasp = c.grasp;
        ModalAnswer answer([&c](QWidget* dlg) {
            EXPECT_EQ(dlg->windowTitle(), QStringLiteral("地盤支持力の再設定"));
            EXPECT_FALSE(dlg->windowFlags() & Qt::WindowCloseButtonHint);
            EXPECT_EQ(testsupport::find<QWidget>(dlg, "FrameGRASP")->isVisibleTo(dlg), c.graspShown);
            // The box holds the value rounded down, 150 for 150.5, while the label beside it still
            // quotes the stored 150.5.
            EXPECT_EQ(testsupport::find<ui::NumberBox>(dlg, "imNShiji")->value(), std::floor(double(c.qa)));
            EXPECT_EQ(testsupport::find<QLabel>(dlg, "lblStored_0")->text(),
                      frmInputShiji::StoredValueText(c.qa));
            // reject() is virtual, so calling it through QDialog reaches the dialog's own
            // handling. Only the click on cmdOK afterwards ends it.
            static_cast<QDialog*>(dlg)->reject(); // Esc: stays open
            EXPECT_TRUE(dlg->isVisible());
            click(dlg, "cmdOK");
        });
        frmInputShiji::ShowForm(qa, grasp, c.kind);
        EXPECT_TRUE(answer.answered());
        // Exact comparison works here: the results are whole numbers that a float holds exactly,
        // or the marker -1e38 passed through unchanged.
        EXPECT_EQ(qa, c.qaOut);
        EXPECT_EQ(grasp, c.graspOut);
        // In the second row the GRASP value is unset but its frame is hidden, and confirming still
        // brings no message.
        EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().value(0).text.toStdString();
    }
    EXPECT_EQ(frmInputShiji::StoredValueText(150.5f),
              QStringLiteral("※ ファイルに保存されている値は 「150.5 kN/㎡ 」ですが、上の値に変更します。"));
}

// OK is pressed three times and refused twice. Both boxes are empty at the first press, yet only
// the allowable bearing value is reported. The limit bearing value is reported at the second
// press, once 160 has been typed. The third press hands back 160 and 300.
TEST(InputShiji, AnEmptyBoxKeepsTheDialogOpen)
{
    msg::ScriptedResponder messages;
    float qa = 150.5f, grasp = -1e38f; // a GRASP plate without its limit bearing
    ModalAnswer answer([](QWidget* dlg) {
        testsupport::find<ui::NumberBox>(dlg, "imNShiji")->clearValue();
        click(dlg, "cmdOK");
        EXPECT_TRUE(dlg->isVisible());
        testsupport::type(dlg, "imNShiji", "160");
        // The unset marker -1e38 appears as an empty box, not as a number.
        EXPECT_EQ(testsupport::find<ui::NumberBox>(dlg, "imNGRASPShiji")->value(), std::nullopt);
        click(dlg, "cmdOK");
        EXPECT_TRUE(dlg->isVisible());
        testsupport::type(dlg, "imNGRASPShiji", "300");
        click(dlg, "cmdOK");
    });
    frmInputShiji::ShowForm(qa, grasp, 5);
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(qa, 160.0f);
    EXPECT_EQ(grasp, 300.0f);
    // A fatal check, since the lines below index both messages.
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("地盤の許容支持力が入力されていません。入力して下さい。"));
    EXPECT_EQ(messages.messages()[1].text, QStringLiteral("地盤の限界支持力が入力されていません。入力して下さい。"));
}
