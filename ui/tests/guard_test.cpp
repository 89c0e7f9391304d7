/*
 * Checks that ui::guard turns what a slot throws into a single critical message box and a false
 * result, and that a slot that ends normally gives true and no box. A test sets the slot of a
 * GuardedForm, clicks its button and then reads ran. The ScriptedResponder of each case collects
 * the messages, so it is declared before the click that may cause one.
 */
#include "ui/guard.h"

#include "common/vb/vberror.h"
#include "platform/db/database.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

namespace {

// A form whose button runs slot inside the guard, as every form's slots do.
class GuardedForm {
public:
    explicit GuardedForm(const QString& title)
    {
        form.setWindowTitle(title);
        auto* button = new QPushButton(QStringLiteral("OK"), &form);
        button->setObjectName(QStringLiteral("CmdOK"));
        (new QVBoxLayout(&form))->addWidget(button);
        // Capturing this means slot is read at the click, so a test may assign it after the form
        // is built.
        QObject::connect(button, &QPushButton::clicked, &form, [this] { ran = ui::guard(&form, slot); });
    }

    QWidget form;
    std::function<void()> slot;
    // What guard returned at the last click.
    bool ran = false;
};

TEST(Guard, ShowsTheErrorOfASlotAndReturnsToTheCaller)
{
    struct Case {
        const char* what;
        std::function<void()> slot;
        QString text;
        // The form's own title, except for the database error, which brings its own.
        QString title;
    };
    const QString form = QStringLiteral("計算条件");
    const Case cases[] = {
        {"VB run-time error", [] { vb::raise(vb::ErrNo::Overflow); },
         QStringLiteral("実行時エラー '6':\r\rオーバーフローしました。"), form},
        {"database error",
         [] { throw db::DbError(db::DbErrNo::NoCurrentRecord, QStringLiteral("カレント レコードがありません。")); },
         QStringLiteral("ＤＢに異常が発生しました。\r\rエラー番号：3021\rエラー内容：カレント レコードがありません。"),
         QStringLiteral("ＤＢエラー")},
        {"out of memory", [] { throw std::bad_alloc(); },
         QStringLiteral("実行時エラー '7':\r\rメモリが不足しています。"), form},
        {"other exception", [] { throw std::runtime_error("bad state"); },
         QStringLiteral("内部エラーが発生しました。\r\rbad state"), form},
        {"not an exception class", [] { throw 42; }, QStringLiteral("内部エラーが発生しました。"), form},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        msg::ScriptedResponder messages;
        GuardedForm f(form);
        f.slot = c.slot;
        // Starts as true, so the false expected below can only come from guard returning to the
        // lambda; a click that never arrived would leave it true.
        f.ran = true;
        testsupport::click(&f.form, QStringLiteral("CmdOK"));
        EXPECT_FALSE(f.ran);
        // An assertion that stops here, because first() needs a list that isn't empty.
        ASSERT_EQ(messages.messages().size(), 1);
        const msg::Message& m = messages.messages().first();
        EXPECT_EQ(m.text, c.text);
        EXPECT_EQ(m.title, c.title);
        EXPECT_EQ(m.style, msg::vbCritical | msg::vbOKOnly);
    }
}

TEST(Guard, ASlotThatEndsShowsNothing)
{
    msg::ScriptedResponder messages;
    GuardedForm f(QStringLiteral("計算条件"));
    int runs = 0;
    f.slot = [&runs] { ++runs; };
    testsupport::click(&f.form, QStringLiteral("CmdOK"));
    EXPECT_TRUE(f.ran);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST(Guard, AnUntitledFormTakesTheDefaultTitle)
{
    msg::ScriptedResponder messages;
    const QString before = msg::defaultTitle();
    msg::setDefaultTitle(QStringLiteral("TERVAN13"));
    // No form at all: guard is called directly and has no window title to take.
    EXPECT_FALSE(ui::guard(nullptr, [] { vb::raise(vb::ErrNo::DivisionByZero); }));
    // The braces matter: with round ones this line would declare a function.
    GuardedForm f{QString()};
    f.slot = [] { vb::raise(vb::ErrNo::SubscriptOutOfRange); };
    testsupport::click(&f.form, QStringLiteral("CmdOK"));
    // Put back before the checks, since a failing ASSERT_EQ leaves the test at once and later
    // tests would see the changed title.
    msg::setDefaultTitle(before);
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages()[0].title, QStringLiteral("TERVAN13"));
    EXPECT_EQ(messages.messages()[1].title, QStringLiteral("TERVAN13"));
}

} // namespace
