// TERVAN13: the main program.

#include "main/app/commandline.h"
#include "main/app/frmmainmenu.h"
#include "main/app/program.h"
#include "platform/msg/messagebox.h"
#include "ui/fonts.h"
#include "ui/messageboxresponder.h"
#include "ui/translations.h"

#include <QApplication>

// Prepares the Qt application, message boxes and font aliases, passes the argument text to
// StartProgram, and runs the event loop only if a main or server window came back; otherwise the
// start's exit code ends the process.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TERVAN13"));
    ui::installQtTranslations();
    msg::setDefaultTitle(QStringLiteral("TERVAN"));
    ui::installMessageBoxResponder();
    ui::installFontAliases();

    // The result owns the main window through a smart pointer, so it has to stay in scope until
    // exec() returns.
    tervan::app::StartResult started = tervan::app::StartProgram(tervan::app::ArgumentText(QApplication::arguments()));
    if (!started.window && !started.serverWindow)
        return started.exitCode;
    return QApplication::exec();
}
