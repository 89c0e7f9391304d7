#pragma once
// The frame the rate editors share: the file combo "ファイル選択" over the
// valid labour-rate files, the history line "履歴", the buttons "上書き保存",
// "名前を付けて保存" and "キャンセル", loading a file into the library's
// labour-rate record, the file question when another file is chosen, saving
// and saving under a new name, and closing (the close box is "キャンセル").
//
// An editor derives from the frame, builds its pages on body() in its
// constructor (grids through addGrid, misc-expense settings through
// addBaseCombo and addRateBox) and supplies its block: takeBlock and putBlock
// copy between the library's record and its working copy, showBlock and
// readBlock move the working copy into the controls and back, clearBlock
// empties them for an invalid file. loadForm runs the loading; ShowForm
// loads and shows the editor modally.
//
// Nothing is saved, and nothing asked, while no file is loaded (a file that
// cannot be opened, or an invalid one).

#include "cost/rates/ratecellmap.h"

#include <QDialog>
#include <QSet>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace grid {
class SheetModel;
}
namespace ui {
class SheetView;
}

namespace qost {

class RateBox;

class frmBugaFrame : public QDialog {
    Q_OBJECT
public:
    ~frmBugaFrame() override;

    // Loads the file (a bare name in the cost data folder) into the editor.
    void loadForm(const QString& fileName);
    // loadForm, then shows the editor modally; returns when it has closed.
    void ShowForm(const QString& fileName);

    QString fileName() const { return strFileName; }
    // -1 an invalid file, 1 otherwise.
    int16_t fileState() const { return intFileState; }
    // A file was loaded and its block is in the working copy.
    bool blockLoaded() const { return loaded_; }

    // The grid of the editor by object name; nullptr when it has none.
    grid::SheetModel* sheetNamed(const QString& name) const;

    // The seven entries of every base combo, in list order (bytBase 1 .. 7).
    static const QStringList& BaseNames();

protected:
    struct FrameSetup {
        QString name;          // object name of the form
        QString caption;
        QString historySource; // the source of the history line of a save
        int width = 10500;     // client size in twips
        int height = 7230;
        bool centreOnScreen = false;
        QString saveName = QStringLiteral("Command1");
        QString saveAsName = QStringLiteral("Command4");
        QString cancelName = QStringLiteral("Command2");
        QString saveAsCaption = QStringLiteral("名前を付けて保存");
        // Closing by the close box asks the file question (Yes saves).
        bool askOnClose = false;
    };
    frmBugaFrame(const FrameSetup& setup, QWidget* owner);

    // The editor's class name, as the rate declarations name it.
    const QString& editorName() const { return setup_.name; }

    // The area for the editor's pages, between the file line and the history
    // line, as wide as the form.
    QWidget* body() const { return body_; }

    // --- the editor's block
    virtual void takeBlock() = 0;  // the record's block into the working copy
    virtual void putBlock() = 0;   // the working copy into the record's block
    virtual void showBlock() = 0;  // the working copy into the grids and boxes
    virtual void readBlock() = 0;  // the grids and boxes into the working copy
    virtual void clearBlock() = 0; // empties the grids and boxes
    // The editor's own resets after a file was loaded, before showBlock.
    virtual void resetAfterLoad() {}
    // The last step of the loading (showing the first page).
    virtual void afterLoad() {}

    // --- controls for the editors
    // A grid on parent with the common look, named name, showing sheet (owned
    // by the editor). Its open edit is ended before the frame reads.
    ui::SheetView* addGrid(QWidget* parent, const QString& name, grid::SheetModel& sheet);
    rates::SheetLookup sheetLookup() const;
    // A base combo with the seven entries.
    QComboBox* addBaseCombo(QWidget* parent, const QString& name);
    // A rate box, checked on leaving with the base combo's text as its item
    // (none: fixedLabel).
    RateBox* addRateBox(QWidget* parent, const QString& name, QComboBox* base,
                        const QString& fixedLabel = QStringLiteral("工費合計"));
    // Shows bytBase (entry bytBase - 1; 0 or out of range selects nothing) and
    // reads it back (the entry + 1; nothing selected 0).
    static void ShowBase(QComboBox& combo, uint8_t base);
    static uint8_t ReadBase(const QComboBox& combo);

    // --- the frame's steps, for editors that depart from it
    // Loads strFileName: notOpened 1 when it cannot be opened.
    void LoadBugaBlock(uint8_t& notOpened);
    // putBlock and writes the whole record: 0 written, 1 not written (the
    // writer has told why).
    uint8_t SaveBugaBlock();
    // The history line, the save buttons and showBlock; for an invalid file
    // clearBlock and the "無効なファイル" message.
    void ShowBugaBlock();
    // Ends open edits and checks the rate box being edited; false when that
    // box refused its text (its message shown). Then readBlock.
    bool ReadBugaBlock();
    void setSaveEnabled(bool on);
    // The file combo's choice (cboData_Click).
    virtual void fileChosen();

    QString strFileName;
    int16_t intFileState = 1;
    uint8_t bytCboReady = 0;
    uint8_t bytUnloadFlag = 0;
    bool loaded_ = false;
    // Why the file last loaded was refused (empty when it was taken).
    QString invalidReason_;

    QComboBox* cboData = nullptr;
    QLabel* lblHistory = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdSaveAs = nullptr;
    QPushButton* cmdCancel = nullptr;

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void onSave();
    void onSaveAs();
    void onCancel();
    void selectCurrentFile();
    // The question on closing by the close box (askOnClose).
    void askOnClosing();

    FrameSetup setup_;
    QWidget* body_ = nullptr;
    std::vector<std::pair<QString, ui::SheetView*>> grids_;
    std::vector<RateBox*> rateBoxes_;
    QSet<QObject*> fitted_;
};

} // namespace qost
