// The program started on damaged delivered data: a working catalogue
// database that no longer opens, and a criteria file cut short. Each is said
// once at the start, naming the file and the copy as delivered to put it
// right; no calculation window opens on a catalogue that did not open.

#include "main/tests/forms/startedprogram_fixture.h"

#include "main/app/frmmainmenu.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"

#include <QDir>
#include <QAction>
#include <QFile>
#include <QFileInfo>

using namespace tervan;

namespace {

class DamagedData : public apptest::StartedProgramFixture {
protected:
    // The folder as the messages write it.
    QString shown(const QString& relative) const { return QDir::toNativeSeparators(F() + relative); }
    msg::ScriptedResponder boxes;
};

} // namespace

TEST_F(DamagedData, ADamagedTendonCatalogueIsNamedOnceWithItsCopyAndNoCalculationOpens)
{
    // The file keeps its header; the pages after it are overwritten.
    QFile db(F() + QStringLiteral("/AnchorData/AncDB01/dbTENDON.mdb"));
    ASSERT_TRUE(db.open(QIODevice::ReadWrite));
    ASSERT_TRUE(db.seek(100));
    db.write(QByteArray(8192, '\xA5'));
    db.close();

    started_ = app::StartProgram(QString(), false);
    ASSERT_TRUE(started_.window) << "the other catalogues still open";
    ASSERT_EQ(boxes.messages().size(), 1) << boxes.messages().size();
    const QString said = boxes.messages()[0].text;
    for (const QString& part : {QStringLiteral("dbTENDON.mdb"), shown(QStringLiteral("/AnchorData/Default")),
                                shown(QStringLiteral("/AnchorData/AncDB01"))})
        EXPECT_TRUE(said.contains(part)) << part.toStdString() << "\n" << said.toStdString();

    // The anchor-work calculation says it again and opens nothing.
    boxes.clear();
    testsupport::ModalAnswer window([](QWidget* w) { w->close(); });
    ASSERT_TRUE(testsupport::click(started_.window.get(), "cmdAnchor_2"));
    EXPECT_FALSE(window.answered()) << "a calculation window opened";
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text, said);
}

TEST_F(DamagedData, ACriteriaFileCutShortNamesItsDeliveredCopy)
{
    ASSERT_TRUE(QFile::exists(F() + QStringLiteral("/AnchorData/Default/SK_00.ini"))) << "no copy delivered";
    ASSERT_TRUE(QFile::resize(F() + QStringLiteral("/AnchorData/SK_00.ini"), 40));

    started_ = app::StartProgram(QString(), false);
    EXPECT_FALSE(started_.window);
    ASSERT_EQ(boxes.messages().size(), 1);
    const QString said = boxes.messages()[0].text;
    for (const QString& part : {QStringLiteral("SK_00.ini"), shown(QStringLiteral("/AnchorData/Default"))})
        EXPECT_TRUE(said.contains(part)) << part.toStdString() << "\n" << said.toStdString();
}

// A working catalogue emptied to 0 bytes (a crash while copying, a full
// disk) is as damaged as one overwritten: the start says it in the same box,
// naming the file and the copy to restore it from, and the empty file is
// never written into. Without the tendon standards the program does not
// start; without the tendons it starts, and the tendon standards say it again
// and open no window.
TEST_F(DamagedData, AnEmptyCatalogueIsSaidAsDamagedAndStaysAsItIs)
{
    const struct {
        const char* file;
        bool starts;
    } cases[] = {{"dbTMST.mdb", false}, {"dbTENDON.mdb", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = F() + QStringLiteral("/AnchorData/AncDB01/") + QLatin1String(c.file);
        ASSERT_TRUE(QFile::resize(path, 0));
        boxes.clear();

        started_ = app::StartProgram(QString(), false);
        EXPECT_EQ(bool(started_.window), c.starts);
        ASSERT_EQ(boxes.messages().size(), 1);
        const msg::Message said = boxes.messages()[0];
        EXPECT_EQ(said.title, QStringLiteral("ＤＢエラー"));
        for (const QString& part : {QString::fromLatin1(c.file), shown(QStringLiteral("/AnchorData/Default"))})
            EXPECT_TRUE(said.text.contains(part)) << part.toStdString() << "\n" << said.text.toStdString();
        EXPECT_EQ(QFileInfo(path).size(), 0);

        if (started_.window) {
            boxes.clear();
            testsupport::ModalAnswer window([](QWidget* w) { w->close(); });
            auto* item = started_.window->findChild<QAction*>(QStringLiteral("mnuAKikakuX_0"));
            ASSERT_TRUE(item);
            item->trigger();
            EXPECT_FALSE(window.answered()) << "a tendon standard window opened";
            ASSERT_EQ(boxes.messages().size(), 1);
            EXPECT_EQ(boxes.messages()[0].title, QStringLiteral("ＤＢエラー"));
            EXPECT_TRUE(boxes.messages()[0].text.contains(QStringLiteral("dbTENDON.mdb")));
            EXPECT_EQ(QFileInfo(path).size(), 0);
        }
        started_.window.reset();
        apptest::uninstallStartWindows();
        // The next case starts on whole catalogues again.
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QFile::copy(F() + QStringLiteral("/AnchorData/Default/") + QLatin1String(c.file), path));
    }
}
