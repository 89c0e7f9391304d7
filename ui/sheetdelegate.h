#pragma once
// Draws and edits the cells of a SheetView by their type: check cells as a
// check box, button cells as a push button, edit and number cells through a
// line edit. What is typed stays in the editor as typed (number cells turn
// full-width digits into ASCII) and goes whole to the sheet's check of the
// cell when the edit ends, the same check a paste goes through.

#include <QStyledItemDelegate>

namespace ui {

class SheetView;

class SheetDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit SheetDelegate(SheetView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    // Enter ends the edit at once and goes no further.
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    SheetView* view_;
};

} // namespace ui
