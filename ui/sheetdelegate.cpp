#include "ui/sheetdelegate.h"

#include "ui/sheettablemodel.h"
#include "ui/sheetview.h"

#include "platform/grid/sheetinput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QValidator>

namespace ui {

SheetDelegate::SheetDelegate(SheetView* view) : QStyledItemDelegate(view), view_(view) {}

namespace {

// Full-width digits, sign and point from an input method become ASCII as
// they are typed, one character for one. Nothing else is held back or
// dropped while typing: what the cell keeps is decided once, when the edit
// ends, by the sheet's check of the cell (acceptInput), which takes the text
// whole, rounds it to the cell's decimals or refuses it naming the cell.
class HalfWidthNumberInput : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = grid::halfWidthNumber(input);
        return Acceptable;
    }
};

} // namespace

void SheetDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const grid::SheetModel* sheet = view_->sheet();
    const grid::SheetCell& cell = sheet->cell(SheetTableModel::col(index), SheetTableModel::row(index));
    if (cell.type != grid::CellType::Check && cell.type != grid::CellType::Button) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);

    if (cell.type == grid::CellType::Check) {
        QStyleOptionButton box;
        box.state = QStyle::State_Enabled;
        if (!view_->isEnabled() || cell.locked)
            box.state &= ~QStyle::State_Enabled;
        box.state |= cell.text == QLatin1String("1") ? QStyle::State_On : QStyle::State_Off;
        const QRect indicator = style->subElementRect(QStyle::SE_CheckBoxIndicator, &box, option.widget);
        box.rect = QStyle::alignedRect(option.direction, (SheetTableModel::alignment(cell) & ~Qt::AlignVertical_Mask)
                                                             | Qt::AlignVCenter,
                                       indicator.size(), option.rect.adjusted(2, 0, -2, 0));
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, option.widget);
        return;
    }
    QStyleOptionButton button;
    button.rect = option.rect.adjusted(1, 1, -1, -1);
    button.text = cell.text;
    button.state = QStyle::State_Raised;
    if (view_->isEnabled() && !cell.locked)
        button.state |= QStyle::State_Enabled;
    if (view_->pressed_ == QPersistentModelIndex(index))
        button.state = (button.state & ~QStyle::State_Raised) | QStyle::State_Sunken;
    button.fontMetrics = option.fontMetrics;
    button.palette = option.palette;
    style->drawControl(QStyle::CE_PushButton, &button, painter, option.widget);
}

QWidget* SheetDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const int col = SheetTableModel::col(index);
    const int row = SheetTableModel::row(index);
    const grid::SheetCell& cell = view_->sheet()->cell(col, row);
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setAlignment(SheetTableModel::alignment(cell));
    if (cell.type == grid::CellType::Number)
        editor->setValidator(new HalfWidthNumberInput(editor));
    view_->editorOpened(col, row, editor);
    return editor;
}

void SheetDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = static_cast<QLineEdit*>(editor);
    // The editor is filled once, when it opens: a later change of the sheet
    // does not overwrite what is being typed.
    if (line->property("filled").toBool())
        return;
    line->setProperty("filled", true);
    line->setText(index.data(Qt::EditRole).toString());
    if (view_->typingStart_)
        line->selectAll();
}

bool SheetDelegate::eventFilter(QObject* object, QEvent* event)
{
    // Qt's delegate ends an edit on Enter later, from the event loop, and lets
    // the key go on: to the dialog, whose default button it presses, and after
    // an edit that was ended meanwhile (commitEdit) its late request finds no
    // editor. Here the edit ends at once and the key stops.
    auto* line = qobject_cast<QLineEdit*>(object);
    if (line && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit commitData(line);
            emit closeEditor(line, QAbstractItemDelegate::SubmitModelCache);
            return true;
        }
        // Escape gives up the edit of this cell, and only that: it must not
        // reach the dialog, whose Cancel would drop everything entered.
        if (key == Qt::Key_Escape) {
            emit closeEditor(line, QAbstractItemDelegate::RevertModelCache);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void SheetDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    grid::SheetModel* sheet = view_->sheet();
    const int col = SheetTableModel::col(index);
    const int row = SheetTableModel::row(index);
    const grid::SheetCell& cell = sheet->cell(col, row);
    if (!cell.editable())
        return;
    const grid::CellInput input = sheet->acceptInput(col, row, static_cast<QLineEdit*>(editor)->text());
    if (!input.accepted) {
        // The cell keeps its text; the view names the refusal once the
        // editor has closed.
        view_->editRefused(input.reason);
        return;
    }
    const QString& text = input.text;
    if (text == cell.text)
        return;
    sheet->setText(col, row, text);
    view_->editAccepted(col, row);
}

} // namespace ui
