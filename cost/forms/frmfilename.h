#pragma once
// 「ファイル保存」: names a labour-rate (kind 0, ".b130") or unit-price file
// (any other kind, ".t131") for "名前を付けて保存". The folder box shows the
// cost data folder, the list its files; a click on a file takes its name
// without extension, a double click also presses OK. OK refuses an empty name
// and a name that is not a bare file name (a separator, "..", a control
// character or a quote), and asks before an existing file is replaced. The
// folder cannot be changed (the editors list only the files of the cost data
// folder): typing a folder into its box is answered with a message.

#include <QDialog>
#include <QString>

#include <cstdint>

class QLabel;
class QListWidget;

namespace ui {
class TextBox;
}

namespace qost {

class frmFileName : public QDialog {
    Q_OBJECT
public:
    explicit frmFileName(QWidget* owner = nullptr);

    // The folder of the file list (File1.Path).
    void setFolder(const QString& folder);
    // The folder box shows the list's folder.
    void PathDisp();
    // 0 labour rate (".b130"), otherwise unit price (".t131").
    void SetFileKind(uint8_t kind);

    // 1 after OK, 0 after cancel (or the close box).
    uint8_t CloseNo = 0;
    // The chosen name with its extension.
    QString fileName;

    // The callers' protocol in one: the cost data folder, the kind, shown
    // modally. True with name set (bare, with extension) after OK.
    static bool AskFileName(QWidget* owner, uint8_t kind, QString& name);

protected:
    // The folder box is a display: typing or pasting into it says so.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onOK();
    void onCancel();

    QString folder_;
    QString ext_;
    ui::TextBox* imTPath;
    QListWidget* File1;
    ui::TextBox* imText1;
    QLabel* lblExt;
};

} // namespace qost
