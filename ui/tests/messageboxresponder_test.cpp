/*
 * Checks the real message box that ui::MessageBoxResponder shows for msg::MsgBox: its text, title,
 * icon, captions and default button, and the VB answer that each click gives. The fixture installs
 * its own responder for the length of a test. Since MsgBox blocks until the box is answered,
 * answerWhenShown has to be called before each MsgBox; it leaves its findings in seen_, which the
 * test reads once MsgBox has returned.
 */
#include "ui/messageboxresponder.h"

#include "testsupport/drivers.h"

#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// What the box looked like when it was answered.
struct Seen {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList captions;
    QString defaultCaption;
};

// Has the same short name as the class it tests, so that class is written with its ui:: prefix
// here.
class MessageBoxResponder : public ::testing::Test {
protected:
    void SetUp() override { previous_ = msg::setResponder(&responder_); }
    // Puts the earlier responder back before responder_ is destroyed with the fixture, so no
    // pointer to it stays installed.
    void TearDown() override { msg::setResponder(previous_); }

    // Once the box is up, records it in seen_ and clicks the button that pick chooses
    // (the default button when pick is empty).
    void answerWhenShown(std::function<QAbstractButton*(QMessageBox*)> pick = {})
    {
        // Cleared, so a box that never shows can't pass with the findings of the case before.
        seen_ = Seen{};
        // Kept in a member because the box opens only after this function has returned. pick is
        // copied into the lambda for the same reason.
        answer_ = std::make_unique<testsupport::ModalAnswer>([this, pick](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            if (!box) {
                ADD_FAILURE() << "not a message box: " << dialog->metaObject()->className();
                // Closes the unexpected dialog, so that the call waiting on it can return.
                dialog->close();
                return;
            }
            seen_.text = box->text();
            seen_.title = box->windowTitle();
            seen_.icon = box->icon();
            for (QAbstractButton* b : box->buttons())
                seen_.captions << b->text();
            if (box->defaultButton())
                seen_.defaultCaption = box->defaultButton()->text();
            (pick ? pick(box) : box->defaultButton())->click();
        });
    }

    ui::MessageBoxResponder responder_;
    msg::Responder* previous_ = nullptr;
    Seen seen_;
    std::unique_ptr<testsupport::ModalAnswer> answer_;
};

TEST_F(MessageBoxResponder, ShowsTheStyleAndAnswersTheDefaultButton)
{
    // For example, vbYesNoCancel with vbDefaultButton3 shows three buttons and makes the third the
    // default, so clicking the default answers vbCancel.
    struct Case { int style; int answer; const char* defaultCaption; QMessageBox::Icon icon; int buttons; };
    const Case cases[] = {
        {msg::vbOKOnly | msg::vbCritical, msg::vbOK, "OK", QMessageBox::Critical, 1},
        {msg::vbOKCancel | msg::vbExclamation | msg::vbDefaultButton2, msg::vbCancel, "キャンセル", QMessageBox::Warning, 2},
        {msg::vbYesNo | msg::vbQuestion, msg::vbYes, "はい(&Y)", QMessageBox::Question, 2},
        {msg::vbYesNoCancel | msg::vbInformation | msg::vbDefaultButton3, msg::vbCancel, "キャンセル", QMessageBox::Information, 3},
        {msg::vbAbortRetryIgnore | msg::vbDefaultButton2, msg::vbRetry, "再試行(&R)", QMessageBox::NoIcon, 3},
        {msg::vbRetryCancel, msg::vbRetry, "再試行(&R)", QMessageBox::NoIcon, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        answerWhenShown();
        EXPECT_EQ(msg::MsgBox(QStringLiteral("設定ファイルに以下の項目が設定されていません。\r処理を終了します。"), c.style,
                              QStringLiteral("環境エラー")),
                  c.answer);
        // The \r of the VB text has become \n in the box.
        EXPECT_EQ(seen_.text, QStringLiteral("設定ファイルに以下の項目が設定されていません。\n処理を終了します。"));
        EXPECT_EQ(seen_.title, QStringLiteral("環境エラー"));
        EXPECT_EQ(seen_.icon, c.icon);
        EXPECT_EQ(seen_.captions.size(), c.buttons);
        EXPECT_EQ(seen_.defaultCaption, QString::fromUtf8(c.defaultCaption));
    }
}

TEST_F(MessageBoxResponder, AnswersTheButtonClickedAndCancelOnEscape)
{
    // The object name is vb plus the VB answer number; vbNo is 7.
    answerWhenShown([](QMessageBox* box) { return box->findChild<QPushButton*>(QStringLiteral("vb7")); });
    EXPECT_EQ(msg::MsgBox(QStringLiteral("終了します。よろしいですか？"), msg::vbYesNo | msg::vbQuestion), msg::vbNo);
    EXPECT_EQ(seen_.captions, (QStringList{QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)")}));

    // Clicks the button that the Escape key stands for in a QMessageBox, rather than sending the
    // key.
    answerWhenShown([](QMessageBox* box) { return box->escapeButton(); });
    EXPECT_EQ(msg::MsgBox(QStringLiteral("a"), msg::vbYesNoCancel), msg::vbCancel);
}

TEST(MessageBoxResponderInstall, InstallsItselfAsTheResponder)
{
    // Emptied first, so a responder found afterwards can only come from the install call.
    msg::Responder* before = msg::setResponder(nullptr);
    ui::installMessageBoxResponder();
    // One call both puts the old responder back and hands over the installed one. If none was
    // installed the cast below gives null and the test fails.
    msg::Responder* installed = msg::setResponder(before);
    EXPECT_NE(dynamic_cast<ui::MessageBoxResponder*>(installed), nullptr);
}

} // namespace
