/*
 * Draws a frame once into the surface of a drawing view and offers that surface for saving and
 * printing. The constructor does the drawing and records its success, so ShowForm can decide
 * whether to open the window at all. Saving and printing replay the same surface and never go back
 * to the frame data, which is needed only during construction.
 */
#include "reaction/forms/frmpaginoview.h"

#include "platform/draw/painterreplay.h"
#include "platform/msg/messagebox.h"
#include "reaction/pagino/framedrawing.h"
#include "reaction/forms/formregistry.h"
#include "ui/drawingoutput.h"
#include "ui/drawingview.h"
#include "ui/guard.h"
#include "ui/documentsfolder.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>

namespace kovo {

namespace {

// Pictures are square, as the drawing is.
const QSize PictureSize(1200, 1200);

QPushButton* button(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default unless told otherwise, and the Enter key could
    // then start a save or a print.
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmPaginoView::frmPaginoView(const pagino::PaginoData& data, bool fromCalculation, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPaginoView"));
    setWindowTitle(fromCalculation ? QStringLiteral("PAGINO作図") : QStringLiteral("PAGINO作図（自動計算結果）"));
    auto* layout = new QVBoxLayout(this);
    view_ = new ui::DrawingView(this);
    view_->setObjectName(QStringLiteral("vsDraw"));
    view_->setMinimumSize(700, 490);
    layout->addWidget(view_, 1);
    auto* row = new QHBoxLayout;
    auto* png = button(QStringLiteral("CmdSavePng"), QStringLiteral("PNG保存"), this);
    auto* svg = button(QStringLiteral("CmdSaveSvg"), QStringLiteral("SVG保存"), this);
    auto* print = button(QStringLiteral("CmdPrint"), QStringLiteral("印刷"), this);
    auto* close = button(QStringLiteral("CmdClose"), QStringLiteral("閉じる"), this);
    row->addWidget(png);
    row->addWidget(svg);
    row->addWidget(print);
    row->addStretch(1);
    row->addWidget(close);
    layout->addLayout(row);
    connect(png, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdSave_Click(false); }); });
    connect(svg, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdSave_Click(true); }); });
    connect(print, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CmdPrint_Click(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    resize(820, 640);

    // Drawing before the window is shown lets the caller learn of a failure through drawn(). The
    // reason text stays local.
    QString reason;
    drawn_ = DrawPaginoFrame(data, view_->surface(), &reason);
}

bool frmPaginoView::ShowForm(const pagino::PaginoData& data, bool fromCalculation, QWidget* owner)
{
    frmPaginoView dlg(data, fromCalculation, owner);
    // A frame that could not be drawn opens no window; the caller just gets false.
    if (!dlg.drawn())
        return false;
    ui::showModal(dlg, formRegistry());
    return true;
}

bool frmPaginoView::SaveAs(const QString& path)
{
    // The ending of the path alone picks the format, in either case of letters: "frame.SVG" is
    // written as SVG, while "frame.png" and a bare "frame" become PNG.
    const bool svg = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    const bool ok = svg ? draw::saveSvg(view_->surface(), path, PictureSize)
                        : draw::savePng(view_->surface(), path, PictureSize);
    if (!ok)
        msg::MsgBox(QStringLiteral("作図ファイルを保存できませんでした。\r") + path, msg::vbExclamation);
    return ok;
}

void frmPaginoView::CmdSave_Click(bool svg)
{
    QFileDialog dlg(this, svg ? QStringLiteral("SVG保存") : QStringLiteral("PNG保存"));
    dlg.setObjectName(QStringLiteral("dlgSave"));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setNameFilter(svg ? QStringLiteral("SVG (*.svg)") : QStringLiteral("PNG (*.png)"));
    // A name typed without an ending gets this one, so "frame" becomes "frame.svg" and SaveAs
    // recognises the format. An ending the user types is kept and decides instead of the button
    // pressed.
    dlg.setDefaultSuffix(svg ? QStringLiteral("svg") : QStringLiteral("png"));
    ui::StartFileDialogIn(dlg, QString(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    SaveAs(dlg.selectedFiles().first());
}

void frmPaginoView::CmdPrint_Click()
{
    // The dialog is tied to this printer and puts the user's choices into it, so the same object
    // must go on to printDrawing. Cancelling returns without a message.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // The drawing is what the window shows: its caption names it.
    if (!ui::ExecReportPrintDialog(dialog, windowTitle()))
        return;
    if (!ui::printDrawing(view_->surface(), printer))
        msg::MsgBox(QStringLiteral("印刷できませんでした。"), msg::vbExclamation);
}

} // namespace kovo
