/*
 * Checks how DdeTransactions answers execute, poke and advise calls, with no real window or
 * connection behind it. A recording window turns each request made of it into a short text, so a
 * test sends a command or data and compares the returned code and the recorded calls. Advise data
 * comes from two fixture strings, which the transactions read and empty through a pair of lambdas
 * each, or from the window's sending text, which they only read. Each test, and each row of the
 * command table, starts from a fresh fixture.
 */
#include "main/dde/ddetext.h"
#include "main/dde/ddetransactions.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Records what the transactions ask of the server window.
class RecordingDdeWindow : public tervan::dde::DdeServerWindow {
public:
    // Set before a command runs: while true, TENDON_KIKAKU and GAISAN_KOHI are still acknowledged
    // but open no menu, whereas JUNBI_GAISAN_KOHI acts all the same.
    bool active = false;
    QString sending;
    QStringList calls;
    bool ActiveDialog() const override { return active; }
    QString SendingText() const override { return sending; }
    void SetCommandMenu(int16_t mode) override { calls << QStringLiteral("menu %1").arg(mode); }
    void SetCommandEnable(bool on) override { calls << QStringLiteral("enable %1").arg(on); }
    void CmdSelect_Option_Gaisan() override { calls << QStringLiteral("option"); }
    void CmdSelect_Execute_Gaisan(const QString& r) override { calls << QStringLiteral("price ") + r; }
    void RunPrintRequest(const QString& r) override { calls << QStringLiteral("print ") + r; }
    void SetTendon(const QString& r) override { calls << QStringLiteral("tendon ") + r; }
    void BringToForeground() override { calls << QStringLiteral("foreground"); }
    void AppliEnd() override { calls << QStringLiteral("end"); }
};

struct DdeTransactionsFixture {
    // The window and the strings must stay declared above tx, which is built from them. The
    // lambdas hold this fixture's address, so it must not be copied or moved.
    RecordingDdeWindow window;
    QString anchorText, costText;
    tervan::dde::DdeTransactions tx{window,
                                    {[this] { return anchorText; }, [this](const QString& t) { anchorText = t; }},
                                    {[this] { return costText; }, [this](const QString& t) { costText = t; }}};
};

} // namespace

TEST(DdeTransactions, CommandsMatchByPrefixInOrder)
{
    struct Case {
        QByteArray text;
        bool active;
        uint16_t code;
        QString call; // empty: nothing asked of the window
    };
    // A command matches at the start of the text and in either case: "TENDON_KIKAKUXYZ" is taken,
    // " TENDON_KIKAKU" with its leading space is not. JUNBI_GAISAN_KOHI merely contains
    // GAISAN_KOHI and so never reaches menu 3. DDE_KOZO_PRINT and SET_TENDON are acknowledged
    // without a call; their work comes with the poke. Length 14 is thirteen letters and the zero.
    const Case cases[] = {
        {"TENDON_KIKAKU", false, 0x8000, "menu 1"},
        {"tendon_kikaku", false, 0x8000, "menu 1"},
        {QByteArray("TENDON_KIKAKU\0", 14), false, 0x8000, "menu 1"},
        {"TENDON_KIKAKUXYZ", false, 0x8000, "menu 1"},
        {"TENDON_KIKAKU", true, 0x8000, ""},
        {"GAISAN_KOHI", false, 0x8000, "menu 3"},
        {"GAISAN_KOHI_MORE", false, 0x8000, "menu 3"},
        {"GAISAN_KOHI", true, 0x8000, ""},
        {"JUNBI_GAISAN_KOHI", true, 0x8000, "option"},
        {"CALC_GAISAN_KOHI", false, 0x8000, "enable 0"},
        {"FINISH_GAISAN_KOHI", false, 0x8000, "enable 1"},
        {"Foreground", false, 0x8000, "foreground"},
        {"APPLI_END", false, 0x8000, "end"},
        {"DDE_KOZO_PRINT", false, 0x8000, ""},
        {"SET_TENDON", false, 0x8000, ""},
        {"DDE_KOZO_WORD", false, 0, ""},
        {"DDE_GAISAN_PRINT", false, 0, ""},
        {" TENDON_KIKAKU", false, 0, ""},
        {"", false, 0, ""},
    };
    for (const Case& c : cases) {
        DdeTransactionsFixture fx;
        fx.window.active = c.active;
        EXPECT_EQ(fx.tx.execute(c.text), c.code) << c.text.toStdString();
        EXPECT_EQ(fx.window.calls, c.call.isEmpty() ? QStringList() : QStringList{c.call}) << c.text.toStdString();
    }
}

TEST(DdeTransactions, PokesGoToTheirItemsOnly)
{
    DdeTransactionsFixture fx;
    const QByteArray request = tervan::dde::replyData(QStringLiteral("DataVersion 1.00,ＰＣ鋼より線,"));
    EXPECT_EQ(fx.tx.poke("GAISAN_KOHI", request), 0x8000);
    for (const char* item : {"DDE_KOZO_PRINT", "DDE_KOZO_WORD", "DDE_GAISAN_PRINT"})
        EXPECT_EQ(fx.tx.poke(item, "r,"), 0x8000);
    EXPECT_EQ(fx.tx.poke("SET_TENDON", "a,b,c,d,"), 0x8000);
    // Item names are compared exactly, unlike commands: "set_tendon" is refused. TENDON_KIKAKU and
    // PRICE_RESULT are refused too, though advise knows both, and none of the four leaves a
    // recorded call.
    for (const char* item : {"PRICE_RESULT", "TENDON_KIKAKU", "set_tendon", "OTHER"})
        EXPECT_EQ(fx.tx.poke(item, "x"), 0) << item;
    // The data is taken whole, its final zero included.
    EXPECT_EQ(fx.window.calls,
              (QStringList{QStringLiteral("price DataVersion 1.00,ＰＣ鋼より線,") + QChar(0), "print r,", "print r,",
                           "print r,", "tendon a,b,c,d,"}));
}

TEST(DdeTransactions, AdviseTakesTheReplyOnceAndSetTendonAlwaysAnswers)
{
    DdeTransactionsFixture fx;
    // Nothing waiting: no data, except SET_TENDON's single zero byte.
    EXPECT_FALSE(fx.tx.adviseData("TENDON_KIKAKU"));
    EXPECT_FALSE(fx.tx.adviseData("PRICE_RESULT"));
    EXPECT_EQ(fx.tx.adviseData("SET_TENDON"), QByteArray(1, '\0'));
    EXPECT_FALSE(fx.tx.adviseData("OTHER"));

    fx.anchorText = QStringLiteral("PC鋼より線,");
    const auto first = fx.tx.adviseData("TENDON_KIKAKU");
    ASSERT_TRUE(first);
    // n CP932 bytes and one zero: 2 + 2 * 4 + 1 + 1.
    EXPECT_EQ(first->size(), 12);
    EXPECT_EQ(first->back(), '\0');
    EXPECT_TRUE(fx.anchorText.isEmpty());
    EXPECT_FALSE(fx.tx.adviseData("TENDON_KIKAKU")); // the second link gets nothing

    // Both items draw on the same cost text, and each read empties it, hence the refill in every
    // pass.
    for (const char* item : {"GAISAN_KOHI", "PRICE_RESULT"}) {
        fx.costText = QStringLiteral("-1");
        EXPECT_EQ(fx.tx.adviseData(item), QByteArray("-1", 3)) << item;
        EXPECT_TRUE(fx.costText.isEmpty());
    }
    fx.window.sending = QStringLiteral("x , ");
    // Four characters and the zero make 5 bytes; the trailing space is not trimmed.
    EXPECT_EQ(fx.tx.adviseData("SET_TENDON"), QByteArray("x , ", 5));
    EXPECT_EQ(fx.window.sending, QStringLiteral("x , ")); // kept
}
