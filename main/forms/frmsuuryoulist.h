#pragma once
// 「数量計算結果」: the quantity documents of the last build (suuryouDocs())
// on four tabs: the summary, the calculation sheet of one anchor type at a
// time, the reference tally, and the list of all types by tendon length.
// From here the tables are copied as text, written as workbooks and opened
// with the desktop's spreadsheet program, and printed or previewed by the
// report output.
//
// The window changes no quantity; it writes only the output marks of the
// documents before a sheet output. It hands back the one-go flag and the list
// header type as the user left them.

#include "main/forms/sectionoutput.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QBoxLayout;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace grid {
class SheetModel;
}

namespace qost {
class clsSuuryouCollect;
}

namespace xlsx {
class Workbook;
}

namespace ui {
class SheetView;
class Tabs;
} // namespace ui

namespace tervan {

// The quantity reports of the report output: kind 5 the sheets (each table
// only when it is marked for output), kind 6 the list by header type. The
// report output installs itself; until then the print and preview buttons
// stay disabled.
class SuuryouReportOutput {
public:
    virtual ~SuuryouReportOutput() = default;
    // Shows the report's preview modally.
    virtual void ShowForm(bool portrait, int16_t kind, int16_t number, int16_t headerType) = 0;
    // Prints the report without showing it.
    virtual void NotShowForm(int16_t kind, int16_t number, int16_t headerType) = 0;
};

class frmSuuryouList : public QDialog {
    Q_OBJECT
public:
    // Installs the report output (not owned; none: printing unavailable) and
    // returns the one installed before.
    static SuuryouReportOutput* setReportOutput(SuuryouReportOutput* output);
    static SuuryouReportOutput* reportOutput();

    // headerType 0 heads the list with the anchor length, 1 with the total
    // length; any other value is taken as 1.
    frmSuuryouList(bool oneGo, int16_t headerType, QWidget* owner = nullptr);
    ~frmSuuryouList() override;

    // Shows the window modally over the program's documents and hands back
    // the one-go flag and the header type as the user left them.
    static void ShowForm(bool& oneGo, int16_t& headerType, QWidget* owner = nullptr);

    bool oneGo() const { return oneGo_; }
    int16_t headerType() const { return headerType_; }
    int currentType() const { return current_; }

    // The save dialog of the workbook commands (tests answer it); by default
    // Qt's file dialog.
    std::function<QString(const FileDialogRequest&)> ChooseFile;

private:
    QWidget* buildSheetTab(int tab, const QString& title);
    QWidget* buildTypeTab();
    QWidget* buildListTab();
    void buildButtons(QBoxLayout* box);

    void load();
    void fillSheet(int grid, const qost::clsSuuryouCollect* sheet);
    void showType(int k);
    void fillList();
    void enableForTab(int tab);

    void onNext(int index);
    void onHeaderType(int index);
    void onCopy();
    void onExcel();
    void onExcelIchiran();
    void onPreview();
    void onPrinter();
    void onPreviewIchiran();
    void onPrinterIchiran();

    // Writes the workbook made by make to a path the user chooses, then opens
    // it; a file that cannot be written is reported with path and reason.
    void exportBook(const QString& defaultName, const std::function<xlsx::Workbook()>& make);
    QString chooseFile(const FileDialogRequest& request);

    ui::Tabs* SSTab_ = nullptr;
    std::array<ui::SheetView*, 4> SprdList_{};
    std::array<std::unique_ptr<grid::SheetModel>, 4> sheets_;
    QLabel* LblAncName_ = nullptr;
    std::array<QPushButton*, 2> CmdNext_{};
    QLineEdit* imTAncNo_ = nullptr;
    std::array<QRadioButton*, 2> OptHeaderType_{};
    QCheckBox* ChkIkkatu_ = nullptr;
    QPushButton* CmdExcel_ = nullptr;
    QPushButton* CmdPreview_ = nullptr;
    QPushButton* CmdPrinter_ = nullptr;
    QPushButton* CmdExcelIchiran_ = nullptr;
    QPushButton* CmdPreviewIchiran_ = nullptr;
    QPushButton* CmdPrinterIchiran_ = nullptr;
    QPushButton* CmdCopy_ = nullptr;
    QPushButton* CancelButton_ = nullptr;

    bool oneGo_ = false;
    int16_t headerType_ = 1;
    int current_ = 1;
    int typeCount_ = 0;
};

} // namespace tervan
