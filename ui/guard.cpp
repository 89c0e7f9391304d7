/*
 * Runs a form's slot and turns whatever it throws into one critical message box. The handlers sort
 * the exception by type and pass it to one of three box builders; the caller learns from the
 * result only whether the slot ran to its end.
 */
#include "ui/guard.h"

#include "common/vb/vberror.h"
#include "platform/db/database.h"
#include "platform/msg/messagebox.h"

#include <exception>
#include <new>

namespace ui {
namespace {

void showDbError(const db::DbError& e)
{
    const QChar CR = QLatin1Char('\r');
    msg::MsgBox(QStringLiteral("ＤＢに異常が発生しました。") + CR + CR + QStringLiteral("エラー番号：")
                    + QString::number(e.number()) + CR + QStringLiteral("エラー内容：") + e.description(),
                msg::vbCritical | msg::vbOKOnly, QStringLiteral("ＤＢエラー"));
}

void showRunTimeError(const vb::VbError& e, const QString& title)
{
    // The description goes in last, so a "%1" inside it is not taken for a placeholder.
    msg::MsgBox(QStringLiteral("実行時エラー '%1':\r\r%2").arg(e.number()).arg(e.description()),
                msg::vbCritical | msg::vbOKOnly, title);
}

void showOtherError(const QString& text, const QString& title)
{
    msg::MsgBox(QStringLiteral("内部エラーが発生しました。") + (text.isEmpty() ? QString() : QStringLiteral("\r\r") + text),
                msg::vbCritical | msg::vbOKOnly, title);
}

} // namespace

bool guard(QWidget* widget, const std::function<void()>& slot)
{
    // An empty title lets the message service put the system's default title.
    const QString title = widget ? widget->window()->windowTitle() : QString();
    try {
        slot();
        return true;
    } catch (const db::DbError& e) {
        showDbError(e);
    } catch (const vb::VbError& e) {
        showRunTimeError(e, title);
    } catch (const std::bad_alloc&) {
        // Must stay ahead of the std::exception handler: that is the base of bad_alloc and would
        // show it as an internal error.
        showRunTimeError(vb::VbError(vb::ErrNo::OutOfMemory), title);
    } catch (const std::exception& e) {
        showOtherError(QString::fromLocal8Bit(e.what()), title);
    } catch (...) {
        showOtherError(QString(), title);
    }
    return false;
}

} // namespace ui
