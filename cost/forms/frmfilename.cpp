/*
 * Runs a modal dialog that turns a typed or picked name into a file name with a fixed extension.
 * AskFileName loads the list and folder box, sets the extension and shows the dialog; onOK then
 * checks the text and stores the result, which AskFileName reads back from CloseNo and fileName.
 * PathDisp shows the folder that setFolder stored, so setFolder has to run first. No file is
 * written here: the caller gets only a name.
 */
#include "cost/forms/frmfilename.h"

#include "cost/files/costpaths.h"
#include "cost/forms/formregistry.h"

#include "common/text/cp932check.h"
#include "platform/msg/messagebox.h"
#include "ui/fonts.h"
#include "ui/guard.h"
#include "ui/textbox.h"
#include "ui/twips.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace qost {

namespace {

void place(QWidget& w, int left, int top, int width, int height)
{
    w.setGeometry(ui::twipsToPixels(left), ui::twipsToPixels(top), ui::twipsToPixels(width),
                  ui::twipsToPixels(height));
}

// A name that stays a plain file in the folder: no separator, no "..", no
// control character and no quote.
bool isSafeName(const QString& name)
{
    // Two dots are refused anywhere, not just as a folder step. onOK passes the name with its
    // extension, so a typed "a." becomes "a..b130" and is refused as well.
    if (name.contains(QStringLiteral("..")))
        return false;
    for (QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QLatin1Char('/') || c == QLatin1Char('\\')
            || c == QLatin1Char('"') || c == QLatin1Char('\''))
            return false;
    }
    return isBareFileName(name);
}

} // namespace

frmFileName::frmFileName(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFileName"));
    setWindowTitle(QStringLiteral("ファイル保存"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), 9));
    setFixedSize(ui::twipsToPixels(5400), ui::twipsToPixels(4560));

    auto* pathCaption = new QLabel(QStringLiteral("保存先フォルダ "), this);
    place(*pathCaption, 120, 120, 5100, 255);
    imTPath = new ui::TextBox(this);
    imTPath->setObjectName(QStringLiteral("imTPath"));
    imTPath->setReadOnly(true);
    // The box is read-only and would ignore typing without a word; the filter sees its keys first
    // and can answer them.
    imTPath->installEventFilter(this);
    place(*imTPath, 120, 390, 5100, 315);
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    place(*File1, 120, 780, 5100, 2400);
    auto* nameCaption = new QLabel(QStringLiteral("ファイル名"), this);
    place(*nameCaption, 120, 3300, 1000, 255);
    imText1 = new ui::TextBox(this);
    imText1->setObjectName(QStringLiteral("imText1"));
    place(*imText1, 1140, 3270, 3000, 315);
    imText1->setCodePageField(QStringLiteral("ファイル名"));
    lblExt = new QLabel(this);
    lblExt->setObjectName(QStringLiteral("lblExt"));
    place(*lblExt, 4200, 3300, 1000, 255);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    place(*ok, 2520, 3840, 1215, 375);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    // Keeps Enter from pressing this button merely because it has the focus; OK stays the default.
    cancel->setAutoDefault(false);
    place(*cancel, 3960, 3840, 1215, 375);

    connect(ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onCancel(); }); });
    connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        ui::guard(this, [&] {
            const QString n = item->text();
            // Cuts at the last dot only, because onOK appends ext_ again: "a.b.b130" gives "a.b".
            // The list holds files of every extension, so "x.txt" gives "x" and is saved under the
            // current ext_.
            const qsizetype dot = n.lastIndexOf(QLatin1Char('.'));
            imText1->setText(dot < 0 ? n : n.left(dot));
        });
    });
    connect(File1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        ui::guard(this, [&] {
            const QString n = item->text();
            const qsizetype dot = n.lastIndexOf(QLatin1Char('.'));
            imText1->setText(dot < 0 ? n : n.left(dot));
            onOK();
        });
    });
    // Gives ext_ and its label a value from the start, so that OK never builds a name without an
    // extension; callers may choose another kind afterwards.
    SetFileKind(0);
}

void frmFileName::setFolder(const QString& folder)
{
    folder_ = folder;
    // addItems appends, so a second call would mix two folders without this. The list is read once
    // per call and does not follow later changes on disk.
    File1->clear();
    File1->addItems(QDir(folder).entryList(QDir::Files, QDir::Name));
}

void frmFileName::PathDisp()
{
    imTPath->setText(QDir::toNativeSeparators(folder_));
}

void frmFileName::SetFileKind(uint8_t kind)
{
    ext_ = kind == 0 ? QStringLiteral(".b130") : QStringLiteral(".t131");
    lblExt->setText(ext_);
}

namespace {

// A key that would change the text: a printable character, a deletion or a
// paste.
bool isEditingKey(const QKeyEvent& k)
{
    // Ctrl+V and Ctrl+X have to be matched as key sequences, since the test for printable text
    // below leaves out keys pressed with Ctrl.
    if (k.matches(QKeySequence::Paste) || k.matches(QKeySequence::Cut))
        return true;
    if (k.key() == Qt::Key_Backspace || k.key() == Qt::Key_Delete)
        return true;
    const QString text = k.text();
    // Arrow keys carry no text, and Ctrl or Alt combinations are left out, so moving and copying
    // in the box still work. Shift is not excluded: a capital letter counts as editing.
    return !text.isEmpty() && text.at(0).isPrint() && !(k.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

bool frmFileName::eventFilter(QObject* watched, QEvent* event)
{
    // The cast relies on the type test before it. Returning true below consumes the key;
    // everything else goes on to the base class.
    if (watched == imTPath && event->type() == QEvent::KeyPress && isEditingKey(*static_cast<QKeyEvent*>(event))) {
        // The editors list and open only the files of this folder: a file
        // saved elsewhere could not be chosen again.
        ui::guard(this, [] {
            msg::MsgBox(QStringLiteral("保存先フォルダは変更できません。\rファイルは表示されているフォルダに保存されます。"),
                        msg::vbOKOnly | msg::vbInformation);
        });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmFileName::onOK()
{
    const QString name = imText1->text();
    if (name.isEmpty()) {
        msg::MsgBox(QStringLiteral("ファイル名を入力してください"), msg::vbOKCancel);
        return;
    }
    // The name is kept in the CP932 files that refer to it: a character
    // without a form there would come back as "?" and the file not be found.
    const QString bad = cp932::unencodable(name);
    if (!bad.isEmpty()) {
        msg::MsgBox(cp932::unencodableMessage(QStringLiteral("ファイル名"), bad), msg::vbOKOnly | msg::vbExclamation);
        return;
    }
    // From here on the full name is used, since the list entries and the result both carry the
    // extension: "rate" with kind 0 is looked up as "rate.b130".
    const QString full = name + ext_;
    if (!isSafeName(full)) {
        msg::MsgBox(QStringLiteral("ファイル名に使用できない文字（\\ / \" ' や制御文字、\"..\"）が含まれています。"),
                    msg::vbOKOnly | msg::vbExclamation);
        return;
    }
    // Looks in the loaded list, not on disk. Any answer but OK returns to the open dialog with the
    // typed name still in place.
    for (int i = 0; i < File1->count(); ++i) {
        if (File1->item(i)->text() == full) {
            if (msg::MsgBox(full + QStringLiteral("に上書きしますか？"), msg::vbOKCancel) != msg::vbOK)
                return;
            break;
        }
    }
    // Both results are set before closing, as AskFileName takes the name only when CloseNo is 1.
    CloseNo = 1;
    fileName = full;
    accept();
}

void frmFileName::onCancel()
{
    CloseNo = 0;
    reject();
}

bool frmFileName::AskFileName(QWidget* owner, uint8_t kind, QString& name)
{
    frmFileName dlg(owner);
    dlg.setFolder(costFolder());
    dlg.PathDisp();
    dlg.SetFileKind(kind);
    ui::showModal(dlg, formRegistry());
    // The close box leaves CloseNo at its initial 0, so it counts as a cancel; name is then left
    // as the caller passed it.
    if (dlg.CloseNo != 1)
        return false;
    name = dlg.fileName;
    return true;
}

} // namespace qost
