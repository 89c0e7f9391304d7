#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

TEST(MessageBox, ScriptedResponderRecordsAndAnswers)
{
    msg::ScriptedResponder r;
    r.queue(msg::vbNo);
    EXPECT_EQ(msg::MsgBox(QStringLiteral("保存しますか？"), msg::vbYesNo | msg::vbQuestion, QStringLiteral("確認")), msg::vbNo);
    // Queue empty: the default button answers.
    EXPECT_EQ(msg::MsgBox(QStringLiteral("a\rb"), msg::vbYesNoCancel | msg::vbDefaultButton2), msg::vbNo);
    EXPECT_EQ(msg::MsgBox(QStringLiteral("x"), msg::vbOKCancel), msg::vbOK);
    ASSERT_EQ(r.messages().size(), 3);
    EXPECT_EQ(r.messages()[0].title, QStringLiteral("確認"));
    EXPECT_EQ(r.messages()[0].icon(), msg::vbQuestion);
    EXPECT_EQ(r.messages()[1].displayText(), QStringLiteral("a\nb"));
}
