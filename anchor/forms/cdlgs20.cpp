#include "anchor/forms/cdlgs20.h"

#include "anchor/catalog/catalogtexts.h"

#include "anchor/catalog/drilldiameters.h"
#include "anchor/catalog/registrationstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/forms/cdlgs2.h"
#include "common/text/cp932check.h"
#include "platform/grid/gridlimits.h"
#include "platform/msg/messagebox.h"
#include "ui/commoncontrol.h"
#include "ui/fonts.h"
#include "ui/gridfit.h"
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

// One heading line of a drilling type, in CP932 bytes, as the catalogue
// declares its field.
int lineBytes()
{
    return catalog::textBytes(catalog::TextColumn::DrillTypeHeading);
}

// The field a message names: the drilling type and the line of its heading.
QString cellField(int k, int l)
{
    return QStringLiteral("削孔種%1 の%2行目").arg(k).arg(l);
}

} // namespace

// Four heading lines for each of the five drilling types.
TV_GRID_LIMITS(drillTypeNameGrid, "cdlgS20", "vaSpread1",
               {grid::ColumnLimit::text(1, 5, lineBytes()).rows(1, 4)});

cdlgS20::cdlgS20(cdlgS2* owner)
    : QDialog(owner)
    , owner_(owner)
    , sheet_(5, 4)
{
    setObjectName(QStringLiteral("cdlgS20"));
    setWindowTitle(QStringLiteral("削孔種名設定"));
    setFixedSize(ui::twipsToPixels(6585), ui::twipsToPixels(1965));
    setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), 9));
    auto* grid = new ui::SheetView(this);
    grid->setObjectName(QStringLiteral("vaSpread1"));
    grid->setGeometry(twips(240, 120, 6090, 1140));
    sheet_.setHeadingRowCount(1);
    sheet_.setColumnWidth(0, 0);
    sheet_.setColumnHidden(0, true);
    const AnchorState& s = state();
    const int row = registrationState().intCurTmstRow;
    const bool hasRow = row >= 0 && row < s.intTmstRowCount;
    for (int k = 1; k <= 5; ++k) {
        sheet_.setColumnWidth(k, 10.0);
        sheet_.setText(k, 0, QString::number(k));
        for (int l = 1; l <= 4; ++l) {
            QString line = hasRow ? s.usrTmstRow[size_t(row)].master.strTypName[size_t(k - 1)][size_t(l - 1)] : QString();
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
            sheet_.setText(k, l, line);
            sheet_.setTextLimit(k, l, lineBytes());
        }
    }
    grid->setSheet(&sheet_);
    ui::CommonControl::SetSpreadStyle(*grid);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setFont(ui::font(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    ok->setGeometry(twips(3600, 1440, 1215, 375));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    cancel->setFont(ok->font());
    cancel->setGeometry(twips(5040, 1440, 1215, 375));
    connect(ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { reject(); }); });
    // All four lines of every name in view: the grid grows to its rows and
    // the buttons and the dialog move down by as much.
    const int needed = ui::cellsSize(*grid).height();
    if (const int extra = needed - grid->height(); extra > 0) {
        grid->resize(grid->width(), needed);
        for (QWidget* b : {static_cast<QWidget*>(ok), static_cast<QWidget*>(cancel)})
            b->move(b->x(), b->y() + extra);
        setFixedSize(width(), height() + extra);
    }
}

void cdlgS20::onOK()
{
    std::array<std::array<QString, 4>, 5> names;
    for (int k = 1; k <= 5; ++k)
        for (int l = 1; l <= 4; ++l)
            names[size_t(k - 1)][size_t(l - 1)] = sheet_.text(k, l);
    // Nothing is written while one line cannot be kept as typed: the dialog
    // stays open on that cell.
    for (int k = 1; k <= 5; ++k) {
        for (int l = 1; l <= 4; ++l) {
            QString line = names[size_t(k - 1)][size_t(l - 1)];
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
            const QString refusal = cp932::fieldRefusal(cellField(k, l), line, lineBytes());
            if (refusal.isEmpty())
                continue;
            sheet_.setActiveCell(k, l);
            msg::MsgBox(refusal, msg::vbOKOnly | msg::vbExclamation);
            return;
        }
    }
    if (!drilling::SaveDrillTypeNames(names))
        return;
    if (owner_)
        owner_->RefreshHeaders();
    accept();
}

} // namespace lumo
