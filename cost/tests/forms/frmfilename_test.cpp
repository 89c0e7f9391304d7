// The save-as name window: the extension of the kind, refused names, the
// question before an existing file is replaced, and a click in the list.

#include "../cost_support.h"

#include "cost/forms/frmfilename.h"

#include "testsupport/drivers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace qost {

namespace {

class FileNameForm : public costtest::CostFixture {
protected:
    // The window on the cost data folder, kind 0 or 1, after typing name and OK.
    std::unique_ptr<frmFileName> okWith(const QString& name, uint8_t kind = 0)
    {
        auto dlg = std::make_unique<frmFileName>();
        dlg->setFolder(costDir());
        dlg->PathDisp();
        dlg->SetFileKind(kind);
        if (!name.isEmpty())
            testsupport::type(dlg.get(), QStringLiteral("imText1"), name);
        testsupport::click(dlg.get(), QStringLiteral("cmdOK"));
        return dlg;
    }
};

} // namespace

TEST_F(FileNameForm, NamesAFileOfItsKind)
{
    EXPECT_EQ(okWith(QStringLiteral("A"), 1)->fileName, QStringLiteral("A.t131"));
    auto dlg = okWith(QStringLiteral("Rates 2026"), 0);
    EXPECT_EQ(dlg->CloseNo, 1);
    EXPECT_EQ(dlg->fileName, QStringLiteral("Rates 2026.b130"));
    EXPECT_EQ(testsupport::find<QLabel>(dlg.get(), QStringLiteral("lblExt"))->text(), QStringLiteral(".b130"));
    EXPECT_TRUE(msgs_->messages().isEmpty());
}

TEST_F(FileNameForm, RefusesEmptyAndUnsafeNames)
{
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"", "ファイル名を入力してください"},
        {"a/b", "ファイル名に使用できない文字"},
        {"..\\x", "ファイル名に使用できない文字"},
        {"..", "ファイル名に使用できない文字"},
        {"x\"y", "ファイル名に使用できない文字"},
        {"x'y", "ファイル名に使用できない文字"},
        {"a\tb", "ファイル名に使用できない文字"},
    };
    for (const auto& c : cases) {
        msgs_->clear();
        auto dlg = std::make_unique<frmFileName>();
        dlg->setFolder(costDir());
        dlg->SetFileKind(0);
        testsupport::find<QLineEdit>(dlg.get(), QStringLiteral("imText1"))->setText(QString::fromUtf8(c.name));
        testsupport::click(dlg.get(), QStringLiteral("cmdOK"));
        EXPECT_EQ(dlg->CloseNo, 0) << c.name;
        EXPECT_TRUE(dlg->fileName.isEmpty()) << c.name;
        ASSERT_EQ(msgs_->messages().size(), 1) << c.name;
        EXPECT_TRUE(msgs_->messages()[0].text.startsWith(QString::fromUtf8(c.message))) << c.name;
    }
}

TEST_F(FileNameForm, AsksBeforeReplacingAnExistingFile)
{
    writeFile(QStringLiteral("A.b130"), "x");
    msgs_->queue(msg::vbCancel);
    auto kept = okWith(QStringLiteral("A"));
    EXPECT_EQ(kept->CloseNo, 0);
    ASSERT_EQ(msgs_->messages().size(), 1);
    EXPECT_EQ(msgs_->messages()[0].text, QStringLiteral("A.b130に上書きしますか？"));
    EXPECT_EQ(msgs_->messages()[0].buttons(), msg::vbOKCancel);

    msgs_->clear();
    msgs_->queue(msg::vbOK);
    EXPECT_EQ(okWith(QStringLiteral("A"))->fileName, QStringLiteral("A.b130"));
    // The comparison is exact: another letter case is a new name.
    msgs_->clear();
    EXPECT_EQ(okWith(QStringLiteral("a"))->CloseNo, 1);
    EXPECT_TRUE(msgs_->messages().isEmpty());
}

// The folder is fixed (the editors list only the cost data folder): a
// folder typed, deleted or pasted into its box is answered with a message,
// and the box keeps the folder the file goes to.
TEST_F(FileNameForm, TypingIntoTheFolderBoxSaysTheFolderIsFixed)
{
    frmFileName dlg;
    dlg.setFolder(costDir());
    dlg.PathDisp();
    dlg.show();
    auto* box = testsupport::find<QLineEdit>(&dlg, QStringLiteral("imTPath"));
    const QString shown = box->text();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* text;
        bool said;
    } keys[] = {
        {Qt::Key_Slash, Qt::NoModifier, "/", true},
        {Qt::Key_Backspace, Qt::NoModifier, "", true},
        {Qt::Key_V, Qt::ControlModifier, "", true},
        {Qt::Key_Left, Qt::NoModifier, "", false},
        {Qt::Key_C, Qt::ControlModifier, "", false},
    };
    for (const auto& k : keys) {
        msgs_->clear();
        QKeyEvent press(QEvent::KeyPress, k.key, k.mods, QString::fromLatin1(k.text));
        QApplication::sendEvent(box, &press);
        if (k.said) {
            ASSERT_EQ(msgs_->messages().size(), 1) << k.key;
            EXPECT_EQ(msgs_->messages()[0].text,
                      QStringLiteral("保存先フォルダは変更できません。\rファイルは表示されているフォルダに保存されます。"));
        } else {
            EXPECT_TRUE(msgs_->messages().isEmpty()) << k.key;
        }
        EXPECT_EQ(box->text(), shown);
    }
}

TEST_F(FileNameForm, AListedFileGivesItsNameWithoutExtension)
{
    writeFile(QStringLiteral("Old.b130"), "x");
    frmFileName dlg;
    dlg.setFolder(costDir());
    auto* list = testsupport::find<QListWidget>(&dlg, QStringLiteral("File1"));
    ASSERT_EQ(list->count(), 1);
    emit list->itemClicked(list->item(0));
    EXPECT_EQ(testsupport::find<QLineEdit>(&dlg, QStringLiteral("imText1"))->text(), QStringLiteral("Old"));
}

// The name goes into CP932 files: a character they lack is refused as it is
// typed, and again at OK for a name that got in another way, the character
// named, instead of being saved as "?" and not found again.
TEST_F(FileNameForm, RefusesCharactersTheCodePageLacks)
{
    const auto message = [](const char* c) {
        return QStringLiteral("「ファイル名」に入力された文字「%1」は、データファイルの文字コード（Shift-JIS）で表せないため入力できません。")
            .arg(QString::fromUtf8(c));
    };
    const struct {
        const char* typed;
        const char* kept; // the box after typing
        const char* bad;
    } typed[] = {
        {"単価😀", "単価", "😀"},
        {"♥単価Ⅻ", "単価", "♥Ⅻ"},
        {"単価①～", "単価①～", nullptr},
    };
    for (const auto& c : typed) {
        SCOPED_TRACE(c.typed);
        msgs_->clear();
        frmFileName dlg;
        dlg.setFolder(costDir());
        dlg.SetFileKind(1);
        testsupport::type(&dlg, QStringLiteral("imText1"), QString::fromUtf8(c.typed));
        EXPECT_EQ(testsupport::find<QLineEdit>(&dlg, QStringLiteral("imText1"))->text(), QString::fromUtf8(c.kept));
        if (c.bad) {
            ASSERT_EQ(msgs_->messages().size(), 1);
            EXPECT_EQ(msgs_->messages()[0].text, message(c.bad));
        } else {
            EXPECT_TRUE(msgs_->messages().isEmpty());
        }
    }

    msgs_->clear();
    frmFileName dlg;
    dlg.setFolder(costDir());
    dlg.SetFileKind(1);
    testsupport::find<QLineEdit>(&dlg, QStringLiteral("imText1"))->setText(QStringLiteral("単価😀"));
    testsupport::click(&dlg, QStringLiteral("cmdOK"));
    EXPECT_EQ(dlg.CloseNo, 0);
    EXPECT_TRUE(dlg.fileName.isEmpty());
    ASSERT_EQ(msgs_->messages().size(), 1);
    EXPECT_EQ(msgs_->messages()[0].text, message("😀"));
    EXPECT_EQ(okWith(QStringLiteral("単価①"), 1)->fileName, QStringLiteral("単価①.t131"));
}

} // namespace qost
