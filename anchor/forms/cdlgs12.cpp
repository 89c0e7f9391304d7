/*
 * Lets the user edit one of two sets of ten names, plates or nuts, in a one-column grid. The
 * constructor copies the set chosen by which_ from the current name record into the grid, so the
 * dialog can be shown without a separate load step. OK collects the ten cells, hands them to
 * registration::SavePlateNutNames and, once that reports 0, has the owner refill the list of the
 * same kind. Cancel drops the copies.
 */
#include "anchor/forms/cdlgs12.h"

#include "anchor/catalog/catalogtexts.h"
#include "anchor/catalog/tendonregistration.h"
#include "anchor/catalog/registrationstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/forms/cdlgs1.h"
#include "platform/grid/gridlimits.h"
#include "ui/commoncontrol.h"
#include "ui/fonts.h"
#include "ui/guard.h"
#include "ui/sheetview.h"
#include "ui/twips.h"

#include <QPushButton>

namespace lumo {

namespace {

QRect twips(int x, int y, int w, int h)
{
    return QRect(ui::twipsToPixels(x), ui::twipsToPixels(y), ui::twipsToPixels(w), ui::twipsToPixels(h));
}

} // namespace

// Ten plate (or nut) names, as wide as the catalogue's name fields.
TV_GRID_LIMITS(plateNutNameGrid, "cdlgS12", "sprName",
               {grid::ColumnLimit::text(1, 1, catalog::textBytes(catalog::TextColumn::PlateName)).rows(1, 10)});

// Any which other than 1 is taken as 0, so the later choices between plates and nuts need to test
// one value only.
cdlgS12::cdlgS12(cdlgS1* owner, int which)
    : QDialog(owner)
    , owner_(owner)
    , which_(which == 1 ? 1 : 0)
    , sheet_(1, 10)
{
    setObjectName(QStringLiteral("cdlgS12"));
    setFixedSize(ui::twipsToPixels(3885), ui::twipsToPixels(3720));
    setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), 9));
    auto* grid = new ui::SheetView(this);
    grid->setObjectName(QStringLiteral("sprName"));
    grid->setGeometry(twips(180, 180, 3465, 2880));
    sheet_.setHeadingRowCount(1);
    sheet_.setColumnWidth(1, 24.5);
    for (int r = 1; r <= 10; ++r)
        sheet_.setRowHeight(r, 11.0);
    const typNAME& rec = registrationState().usrNameRec;
    // Bound by reference to the shared record and only read; name n stands at index n - 1.
    const std::array<QString, 10>& names = which_ == 0 ? rec.NM_PLATE : rec.NM_NAT;
    setWindowTitle(which_ == 0 ? QStringLiteral("プレート名称変更") : QStringLiteral("ナット名称変更"));
    sheet_.setText(1, 0, which_ == 0 ? QStringLiteral("プレート名称") : QStringLiteral("ナット名称"));
    for (int n = 1; n <= 10; ++n) {
        // A copy, so that cutting the trailing blanks for display does not touch the record.
        QString name = names[size_t(n - 1)];
        while (name.endsWith(QLatin1Char(' ')))
            name.chop(1);
        sheet_.setText(1, n, name);
    }
    // The limit follows the set being edited, since plate and nut names are separate catalogue
    // columns.
    sheet_.setTextLimit(1, grid::SheetModel::All,
                        catalog::textBytes(which_ == 0 ? catalog::TextColumn::PlateName : catalog::TextColumn::NutName));
    grid->setSheet(&sheet_);
    ui::CommonControl::SetSpreadStyle(*grid);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setGeometry(twips(1350, 3210, 1095, 375));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    cancel->setGeometry(twips(2550, 3210, 1095, 375));
    connect(ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { reject(); }); });
}

// The cells are passed as typed, and an empty cell becomes an empty name.
void cdlgS12::onOK()
{
    std::array<QString, 10> names;
    for (int n = 1; n <= 10; ++n)
        names[size_t(n - 1)] = sheet_.text(1, n);
    // Anything but 0 is a failure: the dialog stays open and the owner's lists are not refilled.
    if (registration::SavePlateNutNames(which_, names) != 0)
        return;
    // which_ has the same meaning as the mode of FillPlateNutCombos, 0 plate and 1 nut, so the
    // other list is left alone.
    if (owner_)
        owner_->FillPlateNutCombos(which_);
    accept();
}

} // namespace lumo
