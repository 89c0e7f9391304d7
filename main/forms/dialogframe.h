#pragma once
// The frame every small dialog of the main program shares: a fixed-size
// dialog without minimise and maximise buttons, not in the taskbar.

#include <QDialog>

class QPushButton;
class QVBoxLayout;

namespace tervan {

void makeFixedDialog(QDialog& dlg, const QString& caption);

// The single button "閉じる" of a note dialog (object name cmdOK); it closes
// the dialog.
QPushButton* closeButton(QDialog* dlg);

// Ends a note dialog laid out in box: its close button at the bottom right,
// then the fixed frame with the caption.
void finishNoteDialog(QDialog& dlg, QVBoxLayout* box, const QString& caption);

// Shows a note dialog modally, as one of the program's forms.
void showNoteDialog(QDialog& dlg);

// The shape every note dialog shares: LayOut fills the dialog with its note
// (and ends with finishNoteDialog); ShowForm shows one modally.
template <void (*LayOut)(QDialog*)>
class NoteDialog : public QDialog {
public:
    explicit NoteDialog(QWidget* owner = nullptr) : QDialog(owner) { LayOut(this); }

    static void ShowForm(QWidget* owner = nullptr)
    {
        NoteDialog dlg(owner);
        showNoteDialog(dlg);
    }
};

} // namespace tervan
