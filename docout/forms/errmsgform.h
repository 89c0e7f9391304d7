#pragma once
// ErrMsgForm: the window a document output shows when its run cannot start
// because the base document cannot be read. Two lines (what failed, and the
// path of the base document) and an "OK" button that closes it; the window
// stays on top of the others.

#include <QDialog>

class QLabel;

namespace scrivo {

class ErrMsgForm : public QDialog {
    Q_OBJECT
public:
    explicit ErrMsgForm(const QString& path, QWidget* parent = nullptr);

    QString line1() const;
    QString line2() const;

private:
    QLabel* label1_;
    QLabel* label2_;
};

// Installs the windowed side of the library (ErrMsgForm and the desktop's
// default application for finished documents). Called by the program after
// the QApplication exists; calling it again changes nothing.
void installDocumentForms();
// The headless default again.
void uninstallDocumentForms();

} // namespace scrivo
