#pragma once
// 「PAGINO作図」: the frame drawing of the result windows, with saving as PNG
// or SVG and printing. Opened modally by the frame-drawing output.

#include "common/pagino/paginodata.h"

#include <QDialog>

class QPushButton;

namespace ui {
class DrawingView;
}

namespace kovo {

class frmPaginoView : public QDialog {
    Q_OBJECT
public:
    explicit frmPaginoView(const pagino::PaginoData& data, bool fromCalculation, QWidget* owner = nullptr);

    // Shows the drawing modally; true when it could be drawn.
    static bool ShowForm(const pagino::PaginoData& data, bool fromCalculation, QWidget* owner = nullptr);

    ui::DrawingView& view() const { return *view_; }
    bool drawn() const { return drawn_; }

    // Writes the drawing; false (after the message) when the file cannot be
    // written.
    bool SaveAs(const QString& path);

private:
    void CmdSave_Click(bool svg);
    void CmdPrint_Click();

    ui::DrawingView* view_ = nullptr;
    bool drawn_ = false;
};

} // namespace kovo
