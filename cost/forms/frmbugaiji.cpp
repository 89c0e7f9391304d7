/*
 * Edits the maintenance-work rates of a labour-rate file through three grids and one separate rate
 * box. The constructor lays out the controls. After that the values pass through the working
 * record usrBugaWork: takeBlock and putBlock copy between it and the shared state, while showBlock
 * and readBlock move them between it and the controls. putBlock never looks at the grids, so what
 * was typed there has to go through readBlock first. Grid coordinates are given as column, then
 * row, with row 0 and column 0 holding the headers.
 */
#include "cost/forms/frmbugaiji.h"

#include "cost/engine/coststate.h"
#include "cost/files/bugacopy.h"
#include "cost/forms/costformshost.h"
#include "cost/forms/ratebox.h"
#include "cost/forms/rategrids.h"
#include "cost/rates/ratelimits.h"
#include "cost/rates/bugaijicells.h"
#include "cost/rates/ratehelpers.h"

#include "platform/grid/gridlimits.h"
#include "ui/sheetview.h"

#include <QApplication>
#include <QLabel>

namespace qost {

using namespace rategrids;

namespace {

// Constructed during static initialisation, so the editor is registered before any form is opened.
// The dialog is a local object that lives only as long as the ShowForm call, and its owner is null
// when no window of the application is active.
const EditorRegistrar registrar(CostEditor::BugaIji, [](const QString& fileName) {
    frmBugaIji dlg(QApplication::activeWindow());
    dlg.ShowForm(fileName);
});

// Joins the parts into a three-line column header, such as "400kN", "(40tf)" and "未満" below one
// another. The arguments are decoded as UTF-8, which the Japanese bound needs.
QString loadClass(const char* load, const char* tf, const char* bound)
{
    return QString::fromUtf8(load) + QLatin1Char('\n') + QString::fromUtf8(tf) + QLatin1Char('\n')
           + QString::fromUtf8(bound);
}

} // namespace

// 編成人員 (persons per day; 技術員 only for リフトオフ試験工), 維持管理工歩掛 in
// days per anchor and the misc-expense rates in whole percent.
TV_GRID_LIMITS(bugaIjiCrew, "frmBugaIji", "sprHenseiIji", rates::RateGridColumns("frmBugaIji", "sprHenseiIji"))
TV_GRID_LIMITS(bugaIjiRates, "frmBugaIji", "sprBuga", rates::RateGridColumns("frmBugaIji", "sprBuga"))
TV_GRID_LIMITS(bugaIjiZappi, "frmBugaIji", "sprZappi", rates::RateGridColumns("frmBugaIji", "sprZappi"))

frmBugaIji::frmBugaIji(QWidget* owner)
    : frmBugaFrame({QStringLiteral("frmBugaIji"), QStringLiteral("日本アンカー協会　維持管理編"),
                    QStringLiteral("日本ｱﾝｶｰ協会 維持管理編"), 8700, 7560, true},
                   owner)
{
    using grid::SheetModel;
    QWidget* page = body();
    caption(page, QStringLiteral("[維持管理工]"), 120, 60);

    caption(page, QStringLiteral("●編成人員"), 240, 360);
    caption(page, QStringLiteral("(人/日)"), 7200, 360, 1200)->setAlignment(Qt::AlignRight);
    const QStringList crewHeads = {QStringLiteral("世話役"), QStringLiteral("特殊作業員"), QStringLiteral("普通作業員"),
                                   QStringLiteral("技師B"), QStringLiteral("技術員")};
    for (int c = 1; c <= 5; ++c)
        crew_.setText(c, 0, crewHeads[c - 1]);
    crew_.setText(0, 1, QStringLiteral("リフトオフ試験工"));
    crew_.setText(0, 2, QStringLiteral("再緊張定着工"));
    // Column 5, row 2 is 技術員 for 再緊張定着工, a combination without a rate. The cell is made static,
    // locked and grey together, so it neither takes input nor looks as if it did.
    crew_.setCellType(5, 2, grid::CellType::Static);
    crew_.setLocked(5, 2, true);
    crew_.setBackColor(5, 2, GreyCellColor);
    crew_.setColumnWidth(0, 18);
    crew_.setColumnWidth(SheetModel::All, 10);
    auto* crewView = addGrid(page, QStringLiteral("sprHenseiIji"), crew_);
    place(*crewView, 240, 630, 8160, 1150);

    caption(page, QStringLiteral("●維持管理工歩掛"), 240, 1900);
    caption(page, QStringLiteral("(日/本)"), 7200, 1900, 1200)->setAlignment(Qt::AlignRight);
    constexpr int h1 = SheetModel::HeadingRow;
    constexpr int h2 = SheetModel::HeadingRow + 1;
    rates_.setHeadingRowCount(2);
    // 定着方式 spans both heading rows, while 設計荷重 covers columns 2 to 5 of the upper row only and
    // leaves the lower one for the load classes.
    heading(rates_, 1, h1, 1, h2, QStringLiteral("定着方式"));
    heading(rates_, 2, h1, 5, h1, QStringLiteral("設計荷重"));
    // The first three classes are open upper bounds, so a load of exactly 1300kN belongs to column
    // 4, not column 3.
    rates_.setText(2, h2, loadClass("400kN", "(40tf)", "未満"));
    rates_.setText(3, h2, loadClass("1300kN", "(130tf)", "未満"));
    rates_.setText(4, h2, loadClass("2000kN", "(200tf)", "未満"));
    rates_.setText(5, h2, loadClass("2000kN", "(200tf)", "以上"));
    // Tall enough for the three lines that loadClass produces.
    rates_.setRowHeight(h2, 42);
    // One name over the two anchoring kinds of each work, joined over its
    // two rows (the second row's header is left blank rather than numbered).
    rates_.setText(0, 1, QStringLiteral("リフトオフ試験工"));
    rates_.setText(0, 2, QStringLiteral(" "));
    rates_.setText(0, 3, QStringLiteral("再緊張定着工"));
    rates_.setText(0, 4, QStringLiteral(" "));
    rates_.joinCells({0, 1, 0, 2});
    rates_.joinCells({0, 3, 0, 4});
    // The kinds alternate so that each joined work name covers one クサビ row and one ナット row: rows 1
    // and 2, then rows 3 and 4.
    fixedTextColumn(rates_, 1, {QStringLiteral("クサビ"), QStringLiteral("ナット"), QStringLiteral("クサビ"),
                                QStringLiteral("ナット")});
    // Column 1 holds fixed text, so the first cell to type in is in column 2.
    rates_.setActiveCell(2, 1);
    rates_.setColumnWidth(0, 18);
    rates_.setColumnWidth(SheetModel::All, 10);
    auto* ratesView = addGrid(page, QStringLiteral("sprBuga"), rates_);
    place(*ratesView, 240, 2170, 8160, 2550);

    caption(page, QStringLiteral("●維持管理工諸雑費率"), 240, 4830);
    caption(page, QStringLiteral("(%)"), 4200, 4830, 600);
    zappi_.setText(1, 0, QStringLiteral("諸雑費率"));
    zappi_.setText(0, 1, QStringLiteral("リフトオフ試験工 （労務費）"));
    zappi_.setText(0, 2, QStringLiteral("再緊張定着工 （労務費）"));
    zappi_.setColumnWidth(0, 28);
    zappi_.setColumnWidth(1, 10);
    auto* zappiView = addGrid(page, QStringLiteral("sprZappi"), zappi_);
    place(*zappiView, 240, 5100, 4500, 1150);
    for (grid::SheetModel* s : {&crew_, &rates_, &zappi_})
        s->setText(0, 0, QStringLiteral("工種"));

    caption(page, QStringLiteral("●諸雑費"), 5100, 4830);
    caption(page, QStringLiteral("工費合計　の"), 5220, 5160, 1300);
    // No combo is passed because the base of this rate is fixed; the caption 工費合計 to its left
    // states it.
    imtZappi = addRateBox(page, QStringLiteral("imtZappi"), nullptr);
    place(*imtZappi, 6540, 5100, 600, 330);
    // Returns a reference to the field itself, looked up at each call, so the box works on the
    // current content of usrBugaWork and not on a copy from construction time.
    imtZappi->bindRate([this]() -> float& { return usrBugaWork.usrZappiIji.sglRitu; });
    caption(page, QStringLiteral("(%)"), 7200, 5160, 600);
}

void frmBugaIji::takeBlock()
{
    basF_BUGA::CopyBugaIji(usrBugaWork, state().bugaData.BugaIji);
}

void frmBugaIji::putBlock()
{
    basF_BUGA::CopyBugaIji(state().bugaData.BugaIji, usrBugaWork);
}

void frmBugaIji::showBlock()
{
    // The cell table covers the grids only; the single rate box has to be shown separately, and
    // readBlock mirrors this split.
    rates::ShowCells(rates::BugaIjiCells(), usrBugaWork, sheetLookup());
    imtZappi->showRate(usrBugaWork.usrZappiIji.sglRitu);
}

void frmBugaIji::readBlock()
{
    rates::ReadCells(rates::BugaIjiCells(), usrBugaWork, sheetLookup());
    // The stored rate is passed in and then replaced by whatever readRate returns.
    usrBugaWork.usrZappiIji.sglRitu = imtZappi->readRate(usrBugaWork.usrZappiIji.sglRitu);
}

// Empties the controls only. usrBugaWork keeps its values until readBlock or takeBlock next
// changes it.
void frmBugaIji::clearBlock()
{
    basF_BUGA::ClearSpreadCells(crew_, 1, 1);
    basF_BUGA::ClearSpreadCells(zappi_, 1, 1);
    // The anchoring kinds of column 1 keep their texts.
    basF_BUGA::ClearSpreadCells(rates_, 2, 1);
    imtZappi->setText(QString());
}

} // namespace qost
