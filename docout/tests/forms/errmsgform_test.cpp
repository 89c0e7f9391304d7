// The error window of a run that cannot start, as the windowed side shows it.

#include "docout/forms/errmsgform.h"
#include "docout/output/wordprintout.h"

#include "platform/paths/programfolder.h"
#include "testsupport/drivers.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

TEST(ErrMsgFormWindow, NamesTheBaseDocumentAndClosesOnOK)
{
    QTemporaryDir empty;
    // An empty folder holds no Scrivo8/Base.docx, which is what makes WordStart fail below.
    paths::setProgramFolderForTests(empty.path());
    scrivo::installDocumentForms();

    QString line1, line2, caption;
    QRect button;
    // The answer has to be in place before WordStart, which does not return while the modal window
    // is open. The window's texts and geometry are copied out here because the form is not
    // reachable after the click closes it.
    testsupport::ModalAnswer answer([&](QWidget* w) {
        auto* form = qobject_cast<scrivo::ErrMsgForm*>(w);
        ASSERT_NE(form, nullptr);
        caption = form->windowTitle();
        line1 = form->line1();
        line2 = form->line2();
        button = testsupport::find<QPushButton>(form, QStringLiteral("Command1"))->geometry();
        testsupport::click(form, QStringLiteral("Command1"));
    });
    scrivo::WordPrintOut out;
    out.WordStart();
    scrivo::uninstallDocumentForms();
    paths::setProgramFolderForTests(QString());

    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(out.WordOutErr(), scrivo::NonExistence);
    EXPECT_EQ(caption, QStringLiteral("Word出力エラーメッセージ"));
    EXPECT_EQ(line1, QStringLiteral("Word出力の基本文書を読み込めませんでした。"));
    EXPECT_EQ(line2, QDir::toNativeSeparators(empty.path() + QStringLiteral("/Scrivo8/Base.docx")));
    // Twips become pixels at 15 to one (1440 per inch at 96 dpi): 2460 / 15 = 164, 1380 / 15 = 92,
    // 1305 / 15 = 87 and 345 / 15 = 23.
    EXPECT_EQ(button, QRect(164, 92, 87, 23)); // 2460, 1380 twips; 1305 × 345
}

TEST(ErrMsgFormWindow, ShowsALongPathShortenedInItsLine)
{
    // The 200 letters make the path wider than the label. The shown text has to fit and still end
    // in the file name, while line2() keeps returning the whole path.
    const QString path = QStringLiteral("/home/利用者/") + QString(200, QLatin1Char('x')) + QStringLiteral("/Scrivo8/Base.docx");
    scrivo::ErrMsgForm form(path);
    auto* label = testsupport::find<QLabel>(&form, QStringLiteral("Label2"));
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    EXPECT_TRUE(label->text().endsWith(QStringLiteral("Base.docx")));
    EXPECT_EQ(form.line2(), path);
    if (const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR"); !folder.isEmpty()) {
        scrivo::ErrMsgForm shown(QStringLiteral("/opt/tervan13/Scrivo8/Base.docx"));
        shown.show();
        QDir().mkpath(folder);
        EXPECT_TRUE(shown.grab().save(folder + QStringLiteral("/ErrMsgForm.png")));
    }
}
