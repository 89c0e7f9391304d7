// The error exits of the calculation chapters.

#include "anchor/reportdoc/reportdoc.h"

#include "common/vb/vberror.h"
#include "platform/msg/messagebox.h"

#include <exception>

namespace lumo::basReportDoc {

namespace {

// Builds the message with the error number in brackets before the description: number 9 ends the
// text with "(9)" and then the description.
void showEnvError(int32_t number, const QString& description)
{
    const QString text = QStringLiteral("印刷する環境が整っていないため、処理を続行できません。") + u'\r' +
                         QStringLiteral("再度環境を確認してください。") + u'\r' + u'\r' + QStringLiteral("詳細：") +
                         u'\r' + u'(' + QString::number(number) + u')' + description;
    msg::MsgBox(text, msg::vbExclamation, QStringLiteral("環境エラー"));
}

} // namespace

// Runs one chapter and turns VB errors and standard exceptions into 0; other exceptions pass
// through to the caller. The box appears only when envErrorBox is set. The work may return early
// and still count as done.
int16_t RunChapter(scrivo::WordPrintOut& out, bool envErrorBox, const std::function<void()>& work)
{
    try {
        work();
        return 1;
    } catch (const vb::VbError& e) {
        // A cancel from the wait window ends the chapter silently.
        if (envErrorBox && out.WordOutErr() != scrivo::OutCancel)
            showEnvError(e.number(), e.description());
    } catch (const std::exception& e) {
        // A standard exception has no VB error number, so a fixed 51 is shown with its text.
        if (envErrorBox && out.WordOutErr() != scrivo::OutCancel)
            showEnvError(51, QString::fromLocal8Bit(e.what()));
    }
    return 0;
}

// With joined set, the last line is removed before the text is filled in.
void WriteLine(scrivo::WordPrintOut& out, const QString& text, bool joined)
{
    out.setFormName(QStringLiteral("文.doc"));
    if (joined)
        out.DeleteLastLineOnCurrentDocument();
    out.SetFieldText(QStringLiteral("#文#"), text, false);
}

} // namespace lumo::basReportDoc
