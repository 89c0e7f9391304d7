#include "ui/numberbox.h"
#include "ui/textbox.h"
#include "ui/unitbinder.h"

#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"
#include "testsupport/patience.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Three boxes in a row of the tab order: "imnA" (##0.0, 0 to 500, captioned
// "施工延長" by the label before it), "imnB", "txtC" (at most 6 CP932 bytes).
class EntryBoxTest : public ::testing::Test {
protected:
    EntryBoxTest()
    {
        a = new ui::NumberBox(&form);
        a->setObjectName(QStringLiteral("imnA"));
        a->setFormat(QStringLiteral("##0.0"));
        a->setDisplayFormat(QStringLiteral("##0.0 m"));
        a->setMinValue(0);
        a->setMaxValue(500);
        b = new ui::NumberBox(&form);
        b->setObjectName(QStringLiteral("imnB"));
        c = new ui::TextBox(&form);
        c->setObjectName(QStringLiteral("txtC"));
        c->setMaxBytes(6);
        auto* layout = new QVBoxLayout(&form);
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("施工延長　＝"), &form));
        row->addWidget(a);
        row->addWidget(new QLabel(QStringLiteral("(m)"), &form));
        layout->addLayout(row);
        for (QWidget* w : {static_cast<QWidget*>(b), static_cast<QWidget*>(c)})
            layout->addWidget(w);
        form.show();
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form, testsupport::kHangGuardMs));
        QObject::connect(a, &ui::NumberBox::validate, [this](bool* cancel) {
            ++validations;
            *cancel = refuse;
        });
        QObject::connect(a, &ui::NumberBox::lostFocus, [this] { ++lostFocus; });
    }

    QWidget form;
    ui::NumberBox* a;
    ui::NumberBox* b;
    ui::TextBox* c;
    int validations = 0;
    int lostFocus = 0;
    bool refuse = false;
};

TEST_F(EntryBoxTest, NumberBoxShowsDisplayPatternAndEditsWithItsFormat)
{
    b->setFocus();
    a->setValue(12.34);
    EXPECT_EQ(a->text(), QStringLiteral("12.3 m"));
    a->setFocus();
    EXPECT_EQ(a->text(), QStringLiteral("12.3"));
    EXPECT_EQ(a->value(), 12.34);
    a->clearValue();
    EXPECT_EQ(a->value(), std::nullopt);
    EXPECT_EQ(a->text(), QString());
}

// A key the pattern does not allow is not taken; the whole entry is then
// refused with the grids' words, naming the box by its caption, and the box
// shows the value it held (7) again rather than a part of what was typed.
TEST_F(EntryBoxTest, TypingIsHeldToThePatternAndTheLimits)
{
    const QString range = QStringLiteral("0.0～500.0の範囲で入力してください。");
    struct Case {
        const char* typed;
        std::optional<double> value; // after leaving the box (it held 7 before)
        QString text;                // in the box when the message is shown
        QString message;             // empty: none
    };
    const Case cases[] = {
        {"123.4", 123.4, {}, {}},
        {"1234", 7.0, QStringLiteral("7.0"), QStringLiteral("施工延長に「1234」は入力できません。\r") + range},
        {"12.34", 7.0, QStringLiteral("7.0"),
         QStringLiteral("施工延長に「12.34」は入力できません。\r0.0～500.0の範囲で、小数点以下 1 桁までで入力してください。")},
        {"-", 7.0, QStringLiteral("7.0"), QStringLiteral("施工延長に「-」は入力できません。\r") + range},
        {"1e", 7.0, QStringLiteral("7.0"), QStringLiteral("施工延長に「1e」は入力できません。\r") + range},
        {"600", 7.0, QStringLiteral("7.0 m"), QStringLiteral("施工延長に「600」は入力できません。\r") + range},
        {".", 7.0, QStringLiteral("7.0 m"), QStringLiteral("施工延長に「.」は入力できません。\r") + range},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        a->setValue(7.0);
        a->setFocus();
        QString shownWithMessage;
        struct Watch : msg::Responder {
            ui::NumberBox* box;
            QString* shown;
            QStringList texts;
            int answer(const msg::Message& m) override
            {
                if (texts.isEmpty())
                    *shown = box->text();
                texts << m.text;
                return msg::vbOK;
            }
        } watch;
        watch.box = a;
        watch.shown = &shownWithMessage;
        msg::Responder* before = msg::setResponder(&watch);
        ASSERT_TRUE(testsupport::type(&form, "imnA", QString::fromUtf8(k.typed)));
        b->setFocus();
        msg::setResponder(before);
        EXPECT_EQ(a->value(), k.value);
        if (k.message.isEmpty()) {
            EXPECT_TRUE(watch.texts.isEmpty()) << watch.texts.join(u'|').toStdString();
        } else {
            ASSERT_EQ(watch.texts.size(), 1);
            EXPECT_EQ(watch.texts.first(), k.message);
            EXPECT_EQ(shownWithMessage, k.text);
        }
        EXPECT_EQ(a->text(), k.value ? QStringLiteral("%1 m").arg(*k.value, 0, 'f', 1) : QString());
    }
}

// A whole-number box refuses a decimal point, also with no digit after it
// ("3."), saying that a whole number is needed, not only the range.
TEST_F(EntryBoxTest, AWholeNumberBoxSaysAWholeNumberIsNeeded)
{
    a->setFormat(QStringLiteral("##0"));
    a->setDisplayFormat(QStringLiteral("##0"));
    for (const char* typed : {"3.", "12."}) {
        SCOPED_TRACE(typed);
        a->setValue(7.0);
        a->setFocus();
        msg::ScriptedResponder boxes;
        ASSERT_TRUE(testsupport::type(&form, "imnA", QString::fromUtf8(typed)));
        b->setFocus();
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("施工延長に「%1」は入力できません。\r0～500の範囲の整数で入力してください。")
                                                 .arg(QString::fromUtf8(typed)));
        EXPECT_EQ(a->value(), 7.0);
    }
}

// A paste the pattern does not allow is refused whole, with the same words.
TEST_F(EntryBoxTest, APasteBeyondThePatternIsRefusedNamingTheBox)
{
    msg::ScriptedResponder responder;
    a->setValue(4.5);
    a->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("99999999"));
    a->selectAll();
    QTest::keySequence(a, QKeySequence::Paste);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().first().text,
              QStringLiteral("施工延長に「99999999」は入力できません。\r0.0～500.0の範囲で入力してください。"));
    b->setFocus();
    EXPECT_EQ(a->value(), 4.5);
}

// A box placed in a grid layout takes the label to its left as its name; a
// caption set overrides it.
TEST(NumberBoxCaption, ComesFromTheLabelBesideItOrIsSet)
{
    QWidget form;
    auto* grid = new QGridLayout(&form);
    auto* box = new ui::NumberBox(&form);
    grid->addWidget(new QLabel(QStringLiteral("必要抑止力　    Pr  ＝"), &form), 0, 0);
    grid->addWidget(box, 0, 1);
    EXPECT_EQ(box->caption(), QStringLiteral("必要抑止力 Pr"));
    box->setCaption(QStringLiteral("足場工"));
    EXPECT_EQ(box->caption(), QStringLiteral("足場工"));

    // Both ends of a range "Ｘ座標： [ ] ～ [ ] (m)" are named by the range's
    // label, never by the "～" that joins them.
    auto* lower = new ui::NumberBox(&form);
    auto* upper = new ui::NumberBox(&form);
    grid->addWidget(new QLabel(QStringLiteral("Ｘ座標："), &form), 1, 0);
    grid->addWidget(lower, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("～"), &form), 1, 2);
    grid->addWidget(upper, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("(m)"), &form), 1, 4);
    EXPECT_EQ(lower->caption(), QStringLiteral("Ｘ座標"));
    EXPECT_EQ(upper->caption(), QStringLiteral("Ｘ座標"));
}

TEST_F(EntryBoxTest, ValidateComesWhenLeftAfterAChangeAndMayKeepTheFocus)
{
    a->setValue(1.0);
    a->setFocus();
    b->setFocus(); // no change
    EXPECT_EQ(validations, 0);
    EXPECT_EQ(lostFocus, 1);

    refuse = true;
    a->setFocus();
    testsupport::type(&form, "imnA", "2");
    b->setFocus();
    EXPECT_EQ(validations, 1);
    EXPECT_TRUE(a->hasFocus());
    EXPECT_EQ(lostFocus, 1);

    refuse = false;
    b->setFocus();
    EXPECT_EQ(validations, 2);
    EXPECT_EQ(lostFocus, 2);
    EXPECT_EQ(a->value(), 2.0);
}

TEST_F(EntryBoxTest, UpAndDownMoveToThePreviousAndNextControl)
{
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Down);
    EXPECT_TRUE(b->hasFocus());
    QTest::keyClick(b, Qt::Key_Down);
    EXPECT_TRUE(c->hasFocus());
    QTest::keyClick(c, Qt::Key_Up);
    EXPECT_TRUE(b->hasFocus());
}

TEST_F(EntryBoxTest, TextBoxRefusesTypingPastItsBytes)
{
    c->setFocus();
    testsupport::type(&form, "txtC", "ab");
    testsupport::type(&form, "txtC", QStringLiteral("アンカー")); // 8 bytes
    EXPECT_EQ(c->text(), QStringLiteral("ab"));
    c->clear();
    testsupport::type(&form, "txtC", QStringLiteral("アン"));
    QTest::keyClicks(c, "12x");
    EXPECT_EQ(c->text(), QStringLiteral("アン12"));
}

// A box that names its field says why a paste or a key past its width is not
// taken, and keeps what it held.
TEST_F(EntryBoxTest, ANamedTextBoxRefusesALongPasteNamingItsWidth)
{
    msg::ScriptedResponder responder;
    c->setCodePageField(QStringLiteral("名称"));
    c->setText(QStringLiteral("ab"));
    c->setFocus();
    c->end(false);
    QApplication::clipboard()->setText(QString(1000, QChar(u'字')));
    QTest::keySequence(c, QKeySequence::Paste);
    EXPECT_EQ(c->text(), QStringLiteral("ab"));
    const QString tooLong = QStringLiteral("「名称」が長すぎます。全角で 3 文字、半角で 6 文字まで入力できます。");
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().first().text, tooLong);
    QTest::keyClicks(c, "cdef");
    EXPECT_EQ(c->text(), QStringLiteral("abcdef"));
    EXPECT_EQ(responder.messages().size(), 1);
    QTest::keyClicks(c, "g");
    EXPECT_EQ(c->text(), QStringLiteral("abcdef"));
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages().last().text, tooLong);
}

TEST(UnitBinder, LoadsAndStoresTheElementOfTheUnitSystem)
{
    QLabel label, unit;
    ui::NumberBox box;
    float sngTd[2] = {12.5f, 122.6f};
    double dblA[2] = {1.25, 12.26};
    const ui::UnitBinder::Units tf{QStringLiteral("##0.00"), 0, 999.99, QStringLiteral("tf")};
    const ui::UnitBinder::Units kN{QStringLiteral("###0.0"), 0, 9999.9, QStringLiteral("kN")};
    for (int unitSwitch : {0, 1}) {
        SCOPED_TRACE(unitSwitch);
        ui::UnitBinder f(&label, &box, &unit);
        f.bind(sngTd, tf, kN);
        f.setUnit(unitSwitch);
        f.load();
        EXPECT_EQ(unit.text(), unitSwitch ? QStringLiteral("kN") : QStringLiteral("tf"));
        EXPECT_EQ(box.format(), unitSwitch ? kN.format : tf.format);
        EXPECT_EQ(box.maxValue(), unitSwitch ? 9999.9 : 999.99);
        EXPECT_EQ(box.value(), double(sngTd[unitSwitch]));
        box.setValue(3.5);
        EXPECT_TRUE(f.store());
        EXPECT_EQ(sngTd[unitSwitch], 3.5f);
        EXPECT_EQ(sngTd[1 - unitSwitch], unitSwitch ? 3.5f : 122.6f); // the other stays

        ui::UnitBinder d(nullptr, &box, nullptr);
        d.bind(dblA, tf, kN);
        d.setUnit(unitSwitch);
        d.load();
        EXPECT_EQ(box.value(), dblA[unitSwitch]);
        box.clearValue();
        EXPECT_FALSE(d.store()); // an empty box leaves the member
        EXPECT_EQ(dblA[unitSwitch], unitSwitch ? 12.26 : 1.25);
    }
}

} // namespace
