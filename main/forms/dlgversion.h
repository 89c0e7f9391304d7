#pragma once
// 「バージョン情報」: the program's picture and "Version 13.04".

#include <QDialog>

namespace tervan {

class DlgVersion : public QDialog {
    Q_OBJECT
public:
    explicit DlgVersion(QWidget* owner = nullptr);
    // "Version " + major + "." + minor with two digits.
    static QString VersionText(int major, int minor);
    static void ShowForm(QWidget* owner = nullptr);
};

} // namespace tervan
