// The start for the terrain product: "/MORVA5" reads "tmpQX5.XML" of the
// program folder into the quantity take-off conditions and opens their
// window; without the file the window opens on the conditions of the new
// project, and a broken file says why in a box before the window opens.

#include "main/tests/appfixture.h"

#include "main/app/frmmainmenu.h"
#include "main/app/program.h"
#include "main/project/projectdata.h"
#include "main/quantity/suuryoujyouken.h"

#include "common/text/cp932.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"
#include "testsupport/patience.h"

#include <QApplication>
#include <QFile>

using namespace tervan;
using namespace tervan::app;

namespace {

class Morva5Start : public apptest::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        InitResources();
    }

    void writeQuantityFile(const QByteArray& bytes)
    {
        QFile f(F() + QStringLiteral("/tmpQX5.XML"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // Starts with "/MORVA5" and answers the quantity window with Cancel;
    // the anchor-type names the project's conditions held while it showed.
    QStringList startAndCancel(bool& opened)
    {
        resetAppState();
        QStringList names;
        opened = false;
        testsupport::ModalAnswer answer([&](QWidget* form) {
            opened = form->objectName() == QStringLiteral("frmSuuryouJyouken");
            const auto& list = *prj::project().gSuuryouJyouken.AnctyouList;
            for (int16_t i = 1; i <= list.count(); ++i)
                names << list.item(i)->AncName;
            testsupport::click(form, "CmdCancel");
        });
        StartResult started = StartProgram(QStringLiteral("/MORVA5"), false);
        EXPECT_TRUE(started.window);
        testsupport::waitUntil([&] { return answer.answered(); });
        started.window->hide();
        return names;
    }
};

} // namespace

TEST_F(Morva5Start, TheQuantityWindowOpensWithTheTypesOfTheFile)
{
    QString body = QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><MORVA5><ANCINFO><YOTYOU>1.5</YOTYOU>"
                                  "<ANCTAITYOU>4</ANCTAITYOU><KAJYUU>350</KAJYUU><SAKUKOUKEI>135</SAKUKOUKEI>"
                                  "<KOUZAI/><KOUHOU/><KIKAKU/><YOBINA/></ANCINFO>");
    for (const char* name : {"A-1", "A-2", "法肩"})
        body += QStringLiteral("<SURYOU_LIST><ANCTYPE>%1</ANCTYPE><ANCNUM>4</ANCNUM><HANRYOKUATUSA>0.3</HANRYOKUATUSA>"
                               "<NENSEIDO_SASHITUDO>2</NENSEIDO_SASHITUDO><REKISHITUDO/><TAMAISHI/><NANGAN>3</NANGAN>"
                               "<KOUGAN/></SURYOU_LIST>")
                    .arg(QString::fromUtf8(name));
    writeQuantityFile(cp932::encode(body + QStringLiteral("</MORVA5>")));
    msg::ScriptedResponder boxes;
    bool opened = false;
    EXPECT_EQ(startAndCancel(opened), (QStringList{"A-1", "A-2", "法肩"}));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(boxes.messages().isEmpty());
    EXPECT_EQ(prj::project().gSuuryouJyouken.Td, 350.0f);
}

TEST_F(Morva5Start, WithoutTheFileOrWithABrokenOneTheWindowOpensOnTheNewConditions)
{
    msg::ScriptedResponder boxes;
    bool opened = false;
    EXPECT_EQ(startAndCancel(opened), QStringList());
    EXPECT_TRUE(opened);
    EXPECT_TRUE(boxes.messages().isEmpty()) << "a missing file is silent";

    writeQuantityFile("<?xml version=\"1.0\"?><MORVA5><ANCINFO>");
    EXPECT_EQ(startAndCancel(opened), QStringList());
    EXPECT_TRUE(opened);
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(boxes.messages()[0].text.contains(QStringLiteral("tmpQX5.XML")));
    EXPECT_TRUE(boxes.messages()[0].text.contains(QStringLiteral("XMLの書式が正しくありません")));
}
