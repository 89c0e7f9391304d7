/*
 * Offers six arc shapes as picture buttons, where one click both selects a shape and closes the
 * dialog. ShowForm passes in the present code, which is shown as the checked button, and replaces
 * it if a shape was clicked.
 */
#include "main/forms/enko_type.h"

#include "main/forms/dialogframe.h"
#include "main/forms/formregistry.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace tervan {

Enko_type::Enko_type(int16_t code, QWidget* owner) : QDialog(owner), code_(code)
{
    setObjectName(QStringLiteral("Enko_type"));
    auto* box = new QVBoxLayout(this);
    box->addWidget(new QLabel(QStringLiteral("円弧の形状を選択してください"), this));
    auto* grid = new QGridLayout;
    // Rows top to bottom: 2 and 3, 4 and 5, 1 and 0.
    const int placed[3][2] = {{2, 3}, {4, 5}, {1, 0}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column) {
            // The number drives the object name, the picture and the result: the bottom left
            // button has shape 1 and shows enko_1.svg.
            const int shape = placed[row][column];
            auto* button = new QPushButton(this);
            button->setObjectName(QStringLiteral("CmdType_%1").arg(shape));
            button->setIcon(QIcon(QStringLiteral(":/images/enko_%1.svg").arg(shape)));
            button->setIconSize(QSize(96, 64));
            button->setCheckable(true);
            button->setChecked(shape == code);
            grid->addWidget(button, row, column);
            // shape is captured by value, because the loop variable is gone by the time of the
            // click.
            connect(button, &QPushButton::clicked, this, [this, shape] {
                code_ = int16_t(shape);
                // Kept apart from code_, so that clicking the shape already checked still counts
                // as a choice.
                chosen_ = true;
                accept();
            });
        }
    box->addLayout(grid);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CmdCancel"));
    box->addWidget(cancel, 0, Qt::AlignRight);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    makeFixedDialog(*this, QStringLiteral("円弧のタイプ"));
}

int Enko_type::ShowForm(int16_t& code, QWidget* owner)
{
    Enko_type dlg(code, owner);
    ui::showModal(dlg, formRegistry());
    if (!dlg.chosen_)
        return 0;
    code = dlg.code_;
    return -1;
}

} // namespace tervan
