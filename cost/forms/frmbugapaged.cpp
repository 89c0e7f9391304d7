#include "cost/forms/frmbugapaged.h"

#include "cost/forms/bugaentryboxes.h"
#include "cost/forms/ratebox.h"
#include "cost/forms/rategrids.h"

#include "platform/grid/sheetmodel.h"
#include "ui/guard.h"
#include "ui/sheetview.h"
#include "ui/tabs.h"

#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

namespace qost {

using namespace rategrids;

const QStringList& SoilNames()
{
    static const QStringList s = {QStringLiteral("粘性土"), QStringLiteral("砂質土"), QStringLiteral("崩積土"),
                                  QStringLiteral("礫質土"), QStringLiteral("砂礫"),   QStringLiteral("玉石"),
                                  QStringLiteral("軟岩"),   QStringLiteral("中硬岩"), QStringLiteral("硬岩")};
    return s;
}

const QStringList& DiameterNames()
{
    static const QStringList d = {QStringLiteral("φ90"),  QStringLiteral("φ115"), QStringLiteral("φ135"),
                                  QStringLiteral("φ146"), QStringLiteral("φ165"), QStringLiteral("φ999")};
    return d;
}

void SetRowHeaders(grid::SheetModel& sheet, const QStringList& texts)
{
    for (int r = 1; r <= int(texts.size()); ++r)
        sheet.setText(0, r, texts[r - 1]);
}

void SetUpToolWearGrid(grid::SheetModel& sheet, const QStringList& labels, const QStringList& units)
{
    sheet.setText(0, 0, QStringLiteral("名称"));
    sheet.setText(1, 0, QStringLiteral("単位"));
    for (int n = 2; n <= sheet.columnCount(); ++n)
        sheet.setText(n, 0, SoilNames()[n - 2]);
    SetRowHeaders(sheet, labels);
    fixedTextColumn(sheet, 1, units, false);
    numberCells(sheet, 2, 1, sheet.columnCount(), sheet.rowCount(), 3, 0.0, 1.0);
    sheet.setColumnWidth(0, 27);
    sheet.setColumnWidth(grid::SheetModel::All, 6);
    sheet.setColumnWidth(1, 4);
}

QString LoadClassHeader(const QString& load, const QString& tf, const QString& bound)
{
    return load + QLatin1Char('\n') + tf + QLatin1Char('\n') + bound;
}

frmBugaPaged::frmBugaPaged(const FrameSetup& setup, QWidget* owner, const QString& tabsName)
    : frmBugaFrame(setup, owner)
{
    tabs_ = new ui::Tabs(body());
    tabs_->setObjectName(tabsName);
    tabs_->setGeometry(body()->rect().adjusted(4, 0, -4, -4));
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int i) { ui::guard(this, [this, i] { onTab(i); }); });
}

QWidget* frmBugaPaged::addPage(const QString& name, const QString& caption, const QStringList& focusOrder)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    focusOrder_.push_back(focusOrder);
    // A caption of two lines makes the tab bar as high as both lines need.
    tabs_->addTab(page, caption);
    return page;
}

void frmBugaPaged::selectTab(int index)
{
    tabs_->setCurrentIndex(index);
}

void frmBugaPaged::onTab(int index)
{
    if (moveFocusOnTab && index >= 0 && std::size_t(index) < focusOrder_.size()) {
        for (const QString& name : focusOrder_[std::size_t(index)]) {
            if (auto* w = tabs_->widget(index)->findChild<QWidget*>(name))
                w->setFocus(Qt::TabFocusReason);
        }
    }
    pageShown(index);
}

frmBugaPaged::ZappiLine frmBugaPaged::addZappiLine(QWidget* page, const QString& heading, const QString& comboName,
                                                   const QString& boxName, int left, int top,
                                                   const QString& fixedBase, bool hiddenCombo,
                                                   const QString& itemLabel)
{
    ZappiLine line;
    caption(page, heading, left, top, 5400);
    int x = left + 240;
    const int y = top + 300;
    if (!comboName.isEmpty()) {
        line.combo = addBaseCombo(page, comboName);
        if (hiddenCombo)
            line.combo->hide();
        else
            place(*line.combo, x, y - 30, zappiComboWidth, 330);
    }
    // No box: the editor places a box of its own beside the combo.
    if (boxName.isEmpty())
        return line;
    if (!fixedBase.isEmpty()) {
        caption(page, fixedBase, x, y, 2400);
        x += 2400;
    } else if (line.combo && !hiddenCombo) {
        x += zappiComboWidth + 60;
        caption(page, QStringLiteral("の"), x, y, 300);
        x += 300;
    }
    QString label = itemLabel.isEmpty() ? fixedBase : itemLabel;
    if (label.endsWith(QStringLiteral("の")))
        label.chop(1);
    label = label.trimmed();
    while (label.endsWith(QChar(0x3000)))
        label.chop(1);
    line.box = addRateBox(page, boxName, line.combo, label.isEmpty() ? QStringLiteral("工費合計") : label);
    place(*line.box, x, y - 30, 600, 330);
    caption(page, QStringLiteral("(%)"), x + 660, y, 500);
    return line;
}

ui::SheetView* frmBugaPaged::addFittedGrid(QWidget* page, const QString& name, grid::SheetModel& sheet, int left,
                                           int top, int maxWidth, int maxHeight)
{
    ui::SheetView* view = addGrid(page, name, sheet);
    place(*view, left, top, maxWidth, maxHeight);
    return view;
}

OutputBox* frmBugaPaged::addOutputBox(QWidget* page, const QString& name, const OutputFormat& format)
{
    return new OutputBox(page, name, format);
}

} // namespace qost
