#pragma once
// The notices shown while a project file of an older version is read: what
// changed since that version. Each has fixed texts and one button "閉じる".
//
//   DlgMsgBoxVer13     「旧ファイルを読み込む場合の注意事項」, files older than 13.001
//   DlgMsgBoxVer1301   「Version13.00からの変更箇所」, files of 13.001 and 13.002

#include <QDialog>
#include <QStringList>

namespace tervan {

// The shared shape: lines above a framed list, the list, lines below it.
class DlgMsgBoxVer : public QDialog {
    Q_OBJECT
public:
    struct Texts {
        QString caption;
        QStringList above;   // lblAbove_0, lblAbove_1, ...
        QStringList framed;  // lblFramed_0, ... inside Frame1
        QStringList below;   // lblBelow_0, ...
        bool belowInRed = false;
    };

    DlgMsgBoxVer(const QString& name, const Texts& texts, QWidget* owner);
};

class DlgMsgBoxVer13 : public DlgMsgBoxVer {
    Q_OBJECT
public:
    explicit DlgMsgBoxVer13(QWidget* owner = nullptr);
    static const Texts& texts();
    static void ShowForm(QWidget* owner = nullptr);
};

class DlgMsgBoxVer1301 : public DlgMsgBoxVer {
    Q_OBJECT
public:
    explicit DlgMsgBoxVer1301(QWidget* owner = nullptr);
    static const Texts& texts();
    static void ShowForm(QWidget* owner = nullptr);
};

} // namespace tervan
