#include "platform/report/enverror.h"

#include "platform/msg/messagebox.h"
#include "platform/report/reportengine.h"

namespace report {

void ShowEnvError(int32_t number, const QString& description, ReportEngine& c)
{
    const QString text = QStringLiteral("印刷する環境が整っていないため、処理を続行できません。") + u'\r' +
                         QStringLiteral("再度環境を確認してください。") + u'\r' + u'\r' + QStringLiteral("詳細：") +
                         u'\r' + u'(' + QString::number(number) + u')' + description;
    msg::MsgBox(text, msg::vbExclamation, QStringLiteral("環境エラー"));
    try {
        c.AbortDoc();
    } catch (...) {
        // Abandoning a job that is already gone changes nothing.
    }
}

void ShowEnvError(const vb::VbError& error, ReportEngine& c)
{
    ShowEnvError(error.number(), error.description(), c);
}

} // namespace report
