#pragma once
// Runs a script once on the first modal window of the given object name, from
// a poll of the event loop, so a test can work a window that a command opens
// modally (nested modal windows each get their own WhenModal).

#include <QApplication>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace tervan::apptest {

class WhenModal {
public:
    WhenModal(const char* name, std::function<void(QWidget*)> script)
        : name_(QLatin1String(name)), script_(std::move(script))
    {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (done_ || !w || w->objectName() != name_ || !w->isVisible())
                return;
            done_ = true;
            poll_.stop();
            script_(w);
        });
        poll_.start();
    }
    bool done() const { return done_; }

private:
    QString name_;
    std::function<void(QWidget*)> script_;
    QTimer poll_;
    bool done_ = false;
};

} // namespace tervan::apptest
