// Qt's own texts in Japanese, and message lines broken where a Japanese
// reader expects them.

#include "ui/messageboxresponder.h"
#include "ui/messagewrap.h"
#include "ui/translations.h"

#include "testsupport/drivers.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

TEST(QtTranslations, StandardButtonsAndFileDialogsSpeakJapanese)
{
    QObject owner; // the translator leaves with it, so other tests see Qt's English
    ASSERT_TRUE(ui::installQtTranslations(&owner)) << "qtbase_ja.qm is missing (package qt6-translations-l10n)";
    QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
    EXPECT_EQ(box.button(QDialogButtonBox::Save)->text(), QStringLiteral("保存"));

    QFileDialog save;
    save.setOption(QFileDialog::DontUseNativeDialog);
    save.setAcceptMode(QFileDialog::AcceptSave);
    EXPECT_EQ(save.windowTitle(), QStringLiteral("名前を付けて保存"));
    EXPECT_EQ(save.labelText(QFileDialog::FileName), QStringLiteral("ファイル名(&N):"));
    // The type column names a folder in Japanese as well.
    EXPECT_EQ(QFileIconProvider().type(QFileInfo(QDir::tempPath())), QStringLiteral("フォルダ"));
}

// Every caption of Qt's print dialog (labels, buttons, group titles, tab
// captions) is Japanese: a word of two or more Latin letters is English left
// over, except the names of paper sizes and file types that are spelled so in
// Japanese too.
TEST(QtTranslations, PrintDialogSpeaksJapanese)
{
    QObject owner;
    ASSERT_TRUE(ui::installQtTranslations(&owner));
    QPrinter printer;
    QPrintDialog dialog(&printer);
    const QRegularExpression english(QStringLiteral("[A-Za-z]{2,}"));
    const QStringList allowed = {QStringLiteral("PDF"), QStringLiteral("mm")};
    QStringList left;
    const auto check = [&](const QString& where, QString text) {
        text.remove(QLatin1Char('&'));
        for (const QString& word : allowed)
            text.remove(word);
        if (text.contains(english))
            left << where + QStringLiteral(": ") + text;
    };
    for (const QLabel* l : dialog.findChildren<QLabel*>())
        check(QStringLiteral("label"), l->text());
    for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
        check(QStringLiteral("button"), b->text());
    for (const QGroupBox* g : dialog.findChildren<QGroupBox*>())
        check(QStringLiteral("group"), g->title());
    for (const QTabWidget* t : dialog.findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i)
            check(QStringLiteral("tab"), t->tabText(i));
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char('\n')).toStdString();
    // The printer properties' tab, which opens only with a printer.
    EXPECT_EQ(QCoreApplication::translate("QPrintPropertiesWidget", "Advanced"), QStringLiteral("詳細設定"));
}

TEST(MessageWrap, LinesBreakAtPunctuationAndNeverInsideAWord)
{
    const QFontMetrics fm(QApplication::font());
    const int em = fm.horizontalAdvance(QStringLiteral("あ"));
    struct Case {
        const char* text;
        int widthInChars;
        const char* expected;
    };
    const Case cases[] = {
        // Fits: left alone.
        {"処理を終了します。", 20, "処理を終了します。"},
        // After the comma, not between た and め.
        {"ファイルが開けなかったため、処理を終了します。", 14, "ファイルが開けなかったため、\n処理を終了します。"},
        // A run of kana ends before a word.
        {"設定ファイルに以下の項目が設定されていません", 14, "設定ファイルに以下の項目が\n設定されていません"},
        // Never before a small kana or the prolonged-sound mark.
        {"アイウエオカキクッケ", 8, "アイウエオカキ\nクッケ"},
        {"コンピューター", 4, "コン\nピュー\nター"},
        // A katakana word stays whole when a break outside it fits.
        {"KTB・荷重分散型永久アンカー", 12, "KTB・荷重分散型永久\nアンカー"},
        // A path breaks after a folder's separator, never inside a folder's
        // name, and no character of it is lost.
        {"/tmp/施工現場データ/北陸地方整備局管内/のり面アンカー工設計業務/DorEred/Tanka.t131", 16,
         "/tmp/施工現場データ/\n北陸地方整備局管内/\nのり面アンカー工設計業務/\nDorEred/Tanka.t131"},
        // Every line is wrapped on its own.
        {"短い行\n計算条件が変更されたため、再計算が必要です。", 14,
         "短い行\n計算条件が変更されたため、\n再計算が必要です。"},
    };
    for (const Case& c : cases) {
        // Half a character more, so that rounding decides nothing.
        const int width = c.widthInChars * em + em / 2;
        const QString wrapped = ui::wrapMessageText(QString::fromUtf8(c.text), fm, width);
        EXPECT_EQ(wrapped, QString::fromUtf8(c.expected)) << c.text;
        EXPECT_LE(ui::widestLine(wrapped, fm), width) << c.text;
    }
}

TEST(MessageWrap, ANumberIsNeverBrokenAtItsDecimalPoint)
{
    const QFontMetrics fm(QApplication::font());
    const int em = fm.horizontalAdvance(QStringLiteral("あ"));
    const QString text = QStringLiteral("規格「KP12.7-1」の値「12.5」は 0.001～9.999（小数点以下 3 桁まで）、"
                                        "1,234.5 の範囲にありません。");
    const QRegularExpression splitNumber(QStringLiteral("[0-9][.,]\n[0-9]"));
    for (int chars = 4; chars <= 40; ++chars) {
        const QString wrapped = ui::wrapMessageText(text, fm, chars * em + em / 2);
        EXPECT_FALSE(wrapped.contains(splitNumber)) << chars << ": " << wrapped.toStdString();
        EXPECT_EQ(QString(wrapped).remove(QLatin1Char('\n')), text) << chars;
    }
}

TEST(MessageWrap, TheBoxShowsTheBrokenLinesWithoutBreakingThemAgain)
{
    ui::MessageBoxResponder responder;
    msg::Responder* previous = msg::setResponder(&responder);
    const QString line = QStringLiteral("指定された断面の計算結果が保存されていないため、この断面の反力体の計算を行うことができません。"
                                        "先に断面の計算を行い、結果を保存してから、もう一度実行してください。");
    QString shown;
    int labelWidth = 0;
    int widest = 0;
    testsupport::ModalAnswer answer([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        shown = box->text();
        labelWidth = label->width();
        widest = ui::widestLine(shown, label->fontMetrics());
        box->defaultButton()->click();
    });
    msg::MsgBox(line, msg::vbOKOnly);
    msg::setResponder(previous);
    EXPECT_GT(shown.count(QLatin1Char('\n')), 0);
    EXPECT_EQ(QString(shown).remove(QLatin1Char('\n')), line);
    for (const QString& l : shown.split(QLatin1Char('\n')))
        EXPECT_TRUE(l.endsWith(QStringLiteral("、")) || l.endsWith(QStringLiteral("。"))) << l.toStdString();
    EXPECT_GE(labelWidth, widest);
}

} // namespace
