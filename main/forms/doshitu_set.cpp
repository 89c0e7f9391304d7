/*
 * Lets the user assign a soil class to each listed stratum through a combo box placed in the
 * second column of a grid. The constructor resets the classes of the listed strata in the caller's
 * SectionLines and builds one combo box per row. onOK writes the selected classes back through the
 * same reference, so the SectionLines object must outlive the dialog. ShowForm turns the dialog
 * result into -1 or 0.
 */
#include "main/forms/doshitu_set.h"

#include "main/forms/dialogframe.h"
#include "main/forms/formregistry.h"
#include "main/section/zahyounames.h"

#include "platform/grid/sheetmodel.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "ui/sheetview.h"
#include "ui/showform.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace tervan {

using namespace section;

namespace {

// Limits the listed rows and also sets how many entries onOK writes, so TisouDoshitu must hold at
// least this many.
constexpr int MaxRows = 20;

} // namespace

Doshitu_Set::Doshitu_Set(const QStringList& names, SectionLines& lines, QWidget* owner)
    : QDialog(owner), lines_(lines)
{
    setObjectName(QStringLiteral("Doshitu_Set"));
    // With 25 names the first 20 are listed; with none the grid stays empty and no combo box is
    // made.
    const int count = std::min<int>(int(names.size()), MaxRows);
    sheet_ = std::make_unique<grid::SheetModel>(2, count);
    grid::SheetModel& s = *sheet_;
    s.setText(1, 0, QStringLiteral("Stabilo"));
    s.setText(2, 0, QStringLiteral("TERVAN"));
    s.setCellType(grid::SheetModel::All, grid::SheetModel::All, grid::CellType::Static);
    s.setLocked(1, grid::SheetModel::All, true);
    s.setColumnWidth(1, 16);
    s.setColumnWidth(2, 14);
    s.setColumnHidden(0, true);
    s.setBlockSelectAllowed(false);
    for (int r = 1; r <= count; ++r) {
        // Goes straight into the caller's data, before the user has decided anything.
        lines_.TisouDoshitu[size_t(r - 1)] = 0;
        s.setText(1, r, names[r - 1]);
    }
    if (count > 0)
        s.setActiveCell(2, 1);

    view_ = new ui::SheetView(this);
    view_->setObjectName(QStringLiteral("vaSpread1"));
    view_->setSheet(&s);
    ui::CommonControl::SetSpreadStyle(*view_);
    view_->setMinimumSize(360, 220);
    // Column 2: the soil class from a list, its index the code.
    for (int r = 1; r <= count; ++r) {
        auto* list = new QComboBox(view_);
        list->setObjectName(QStringLiteral("cboDoshitu_%1").arg(r));
        // Codes are added in order from 0, so that the index of an entry equals its soil code;
        // onOK relies on this.
        for (int code = 0; code <= SoilCodeUpper; ++code)
            list->addItem(code == 0 ? QStringLiteral("未設定") : GetDoshituName(int16_t(code)));
        list->setMaxVisibleItems(11);
        list->setCurrentIndex(0);
        // The sheet counts rows and columns from 1, the Qt model from 0: sheet row 1, column 2 is
        // index (0, 1). The view needs its sheet set before this.
        view_->setIndexWidget(view_->model()->index(r - 1, 1), list);
        lists_.push_back(list);
    }

    auto* prompt = new QLabel(QStringLiteral("概算工事費算出の地質を設定してください。"), this);
    auto* later = new QLabel(QStringLiteral("※地質は後で設定することもできます。"), this);
    auto* notice = new QLabel(QStringLiteral("取り込んだデータは、地形座標や地層等のデータのみです。\n"
                                             "必要抑止力 Pr については、自動計算（配置条件）で設定して下さい。"),
                              this);
    notice->setObjectName(QStringLiteral("lblNotice"));
    notice->setStyleSheet(QStringLiteral("color: red; border: 1px solid red; padding: 6px;"));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* box = new QVBoxLayout(this);
    box->addWidget(prompt);
    box->addWidget(view_, 1);
    box->addWidget(later);
    box->addWidget(notice);
    box->addLayout(buttons);
    makeFixedDialog(*this, QStringLiteral("地質設定"));
}

// Defined here because the header only declares SheetModel, and unique_ptr needs the complete type
// to delete it.
Doshitu_Set::~Doshitu_Set() = default;

QComboBox* Doshitu_Set::listOf(int row) const
{
    // Gives null for a row without a combo box, which onOK counts on when it runs past the list.
    return row >= 1 && row <= int(lists_.size()) ? lists_[size_t(row - 1)] : nullptr;
}

void Doshitu_Set::onOK()
{
    for (int r = 1; r <= MaxRows; ++r) {
        const QComboBox* list = listOf(r);
        // Rows without a list, and lists with nothing selected (index -1), are stored as 0. With
        // three strata, entries 0 to 2 take the choices and entries 3 to 19 become 0.
        lines_.TisouDoshitu[size_t(r - 1)] = int16_t(list && list->currentIndex() > 0 ? list->currentIndex() : 0);
    }
    accept();
}

int16_t Doshitu_Set::ShowForm(const QStringList& names, SectionLines& lines, QWidget* owner)
{
    Doshitu_Set dlg(names, lines, owner);
    return ui::showModal(dlg, formRegistry()) == QDialog::Accepted ? -1 : 0;
}

} // namespace tervan
