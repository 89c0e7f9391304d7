#pragma once
// "登録単価について": the note on the registered back-fill unit prices, shown
// from the back-fill pages of the cost library's unit-price editor and of
// the reaction-structure settings dialog. It says that the prices
// of the unit-price file are average prices of the supported pressure plates
// and how to enter actual prices, and holds a contact sheet of the back-fill
// product's supplier. A click in the "URL" row opens the address of its first
// cell; the delivered sheet leaves every contact cell empty.

#include "platform/grid/sheetmodel.h"

#include <QDialog>

namespace ui {

class DlgUragomeTanka : public QDialog {
    Q_OBJECT
public:
    explicit DlgUragomeTanka(QWidget* owner = nullptr);

    // Rows of the contact sheet, from 1.
    static constexpr int UrlRow = 6;

private:
    void onContactClicked(int col, int row);

    grid::SheetModel contact_;
};

} // namespace ui
