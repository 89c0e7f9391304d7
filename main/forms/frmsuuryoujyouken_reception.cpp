// The quantity conditions window's Timer1: every 100 ms while the window is
// loaded, a hand-over of the terrain product, when one waits, is read into
// the working copy, shown, and the window comes to the front.

#include "main/forms/frmsuuryoujyouken.h"

#include "ui/guard.h"

#include <QPlainTextEdit>
#include <QTimer>

namespace tervan {

void frmSuuryouJyouken::startReception()
{
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { ui::guard(this, [this] { Timer1_Timer(); }); });
    connect(this, &QDialog::finished, this, [this] { Form_Unload(); });
    Timer1->start();
}

quantity::SuuryouReception::Tick frmSuuryouJyouken::Timer1_Timer()
{
    quantity::SuuryouReceptionWindow window;
    window.setMessage = [this](const QString& text) { txtMessage->setPlainText(text); };
    window.SetFormFromData = [this] {
        SetFormFromData();
        grid_.ShowAnchorTypeCount();
        SetKouhouFrames();
    };
    window.ForceSetForegroundWindow = [this] { ForceSetForegroundWindow(); };
    return reception_.Timer1_Timer(form_.EditJyouken, window);
}

void frmSuuryouJyouken::ForceSetForegroundWindow()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void frmSuuryouJyouken::Form_Unload()
{
    // The slot goes with the window: a later opening creates it anew.
    Timer1->stop();
    reception_.Release();
}

} // namespace tervan
