/*
 * Edits the correction factors for transport distance and slope, plus the soil type, for one kind
 * of bearing plate. The constructor copies the record and fills two grid models of the same
 * layout, and their views move the tick when a column is clicked. On OK both grids are read into
 * plain structures and checked together, and the copy is updated only if the check passes.
 * ShowForm then hands the copy back to the caller along with whether it was confirmed.
 */
#include "reaction/forms/frmsettingkoala.h"

#include "reaction/forms/sideframe.h"
#include "reaction/side/koalacheck.h"

#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "platform/grid/gridlimits.h"
#include "ui/sheetview.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace kovo {

namespace {

// Both factor grids: row 1 ticks the column that applies, row 2 holds the
// correction factors.
TV_GRID_LIMITS(koalaUnpan, "frmSettingKoala", "spdUnpan",
               {grid::ColumnLimit::check(1, 3).rows(1, 1), grid::ColumnLimit::number(1, 3, 0.1, 9.9, 1).rows(2, 2)})
TV_GRID_LIMITS(koalaKoubai, "frmSettingKoala", "spdKoubai",
               {grid::ColumnLimit::check(1, 3).rows(1, 1), grid::ColumnLimit::number(1, 3, 0.1, 9.9, 1).rows(2, 2)})

void setupGrid(grid::SheetModel& s, const QStringList& heads, int16_t checked, const vb::Array<float, 1, 3>& factors)
{
    s.setColumnCount(3);
    s.setRowCount(2);
    s.setText(0, 1, QStringLiteral("選択"));
    s.setText(0, 2, QStringLiteral("補正係数"));
    s.setColumnWidth(0, 10);
    for (int c = 1; c <= 3; ++c) {
        // The heading list counts from 0 and the sheet columns from 1, so heads must hold three
        // entries.
        s.setText(c, grid::SheetModel::HeadingRow, heads[c - 1]);
        s.setColumnWidth(c, 16);
        s.setCellType(c, 1, grid::CellType::Check);
        s.setAlignment(c, 1, Qt::AlignCenter);
        // A stored column outside 1 to 3 matches nothing and leaves the row without a tick.
        s.setText(c, 1, c == checked ? QStringLiteral("1") : QString());
        s.setCellType(c, 2, grid::CellType::Number);
        s.setDecimals(c, 2, 1);
        s.setNumberRange(c, 2, 0.1, 9.9);
        s.setAlignment(c, 2, Qt::AlignCenter);
        // One decimal matches the cell's format and hides the float's tail: 0.9f widened to double
        // is about 0.89999998 but is written as "0.9".
        s.setText(c, 2, QString::number(double(factors[c]), 'f', 1));
    }
}

// Turns sheet columns 1 to 3 into array places 0 to 2, the form the input check works on.
side::KoalaGrid gridOf(const grid::SheetModel& s)
{
    side::KoalaGrid g;
    for (int c = 1; c <= 3; ++c) {
        g.ticked[size_t(c - 1)] = s.text(c, 1) == QStringLiteral("1");
        // An empty factor cell is left without a value, so it remains distinct from a typed
        // number.
        if (!s.text(c, 2).trimmed().isEmpty())
            g.factors[size_t(c - 1)] = s.number(c, 2);
    }
    return g;
}

// Exactly one column stays ticked: the one clicked.
void selectColumn(grid::SheetModel& s, int col, int row)
{
    // Row 2 holds the factors, so a click there must not move the tick.
    if (row != 1)
        return;
    // Redrawing is held back so that the moment with no column ticked is not painted.
    s.setRedraw(false);
    for (int c = 1; c <= 3; ++c)
        s.setText(c, 1, QString());
    s.setText(col, 1, QStringLiteral("1"));
    s.setRedraw(true);
}

// Builds a view on a model it does not own. The click handler keeps a reference to that model, so
// the model must stay alive as long as clicks can arrive; here the dialog holds both.
ui::SheetView* gridView(QWidget* parent, const QString& name, grid::SheetModel& s, bool enabled)
{
    auto* v = new ui::SheetView(parent);
    v->setObjectName(name);
    v->setSheet(&s);
    ui::CommonControl::SetSpreadStyle(*v);
    ui::CommonControl::DisableSpreadBlockSelect(*v);
    v->setMinimumSize(420, 90);
    if (!enabled)
        ui::CommonControl::EnableSpread(false, *v);
    // The view is also the context object of the connection, so the handler is dropped when the
    // view is destroyed.
    QObject::connect(v, &ui::SheetView::buttonClicked, v,
                     [v, &s](int col, int row, int) { ui::guard(v, [&] { selectColumn(s, col, row); }); });
    return v;
}

} // namespace

frmSettingKoala::frmSettingKoala(const typHanInf& rec, QWidget* owner)
    : QDialog(owner), rec_(rec), unpan_(std::make_unique<grid::SheetModel>()),
      koubai_(std::make_unique<grid::SheetModel>())
{
    setObjectName(QStringLiteral("frmSettingKoala"));
    // The factors can be edited only for type 1. For other types both grids are shown disabled,
    // while the soil choice below stays open.
    const bool editable = rec_.Type_KAL[0] == 1;
    setupGrid(*unpan_, {QStringLiteral("20m未満"), QStringLiteral("20m以上40m未満"), QStringLiteral("40m以上")},
              rec_.intKoalaUnpanCheck, rec_.sngKoalaUnpan);
    setupGrid(*koubai_, {QStringLiteral("1 ： 1より緩い"), QStringLiteral("1 ： 1～0.8"), QStringLiteral("1 ： 0.8～")},
              rec_.intKoalaKoubaiCheck, rec_.sngKoalaKoubai);

    auto* box = new QVBoxLayout(this);
    box->addWidget(sideui::text(
        QStringLiteral("クロス[組立型]は、受圧板設置の施工能力を横持ち運搬距離と斜面の勾配で補正します。"), this));
    auto* fu = new QGroupBox(QStringLiteral("横持ち運搬距離の補正係数　（クロス[組立型]）"), this);
    spdUnpan = gridView(fu, QStringLiteral("spdUnpan"), *unpan_, editable);
    (new QVBoxLayout(fu))->addWidget(spdUnpan);
    auto* fk = new QGroupBox(QStringLiteral("勾配による補正係数　（クロス[組立型]）"), this);
    spdKoubai = gridView(fk, QStringLiteral("spdKoubai"), *koubai_, editable);
    (new QVBoxLayout(fk))->addWidget(spdKoubai);
    box->addWidget(fu);
    box->addWidget(fk);

    auto* fd = new QGroupBox(QStringLiteral("受圧板設置面の土質"), this);
    auto* fdl = new QVBoxLayout(fd);
    auto* group = new QButtonGroup(this);
    const char* soils[2] = {"礫質土、砂および砂質土、粘性土", "軟岩Ⅰ・Ⅱ"};
    for (int i = 0; i < 2; ++i) {
        OptDoshitu[size_t(i)] = new QRadioButton(QString::fromUtf8(soils[i]), fd);
        OptDoshitu[size_t(i)]->setObjectName(QStringLiteral("OptDoshitu_%1").arg(i));
        group->addButton(OptDoshitu[size_t(i)], i);
        fdl->addWidget(OptDoshitu[size_t(i)]);
    }
    // Any stored value other than 0 selects the second soil, so one button is on from the start.
    OptDoshitu[rec_.intKoalaDoshitu == 0 ? 0 : 1]->setChecked(true);
    box->addWidget(fd);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    box->addLayout(buttons);
    sideui::fixedDialog(*this, QStringLiteral("詳細設定(コアラ受圧板)"));
}

frmSettingKoala::~frmSettingKoala() = default;

// Reads both grids before anything is written, so a refused input leaves the record copy as it was
// and the dialog open.
void frmSettingKoala::onOK()
{
    // The grids are checked and read even when they are disabled: they then
    // hold the record's values.
    const side::KoalaGrid u = gridOf(*unpan_);
    const side::KoalaGrid k = gridOf(*koubai_);
    // A code of 0 means the input is accepted; any other code selects the message to show.
    if (const int16_t code = side::CheckKoalaInput(u, k)) {
        msg::MsgBox(side::KoalaMessage(code), msg::vbInformation);
        return;
    }
    rec_.intKoalaUnpanCheck = side::CheckedColumn(u);
    rec_.intKoalaKoubaiCheck = side::CheckedColumn(k);
    // The record's arrays count from 1 and the grid's from 0. The dereferences need all six
    // factors to be present, so this loop must stay after the check.
    for (int i = 1; i <= 3; ++i) {
        rec_.sngKoalaUnpan[i] = side::KoalaFactor(*u.factors[size_t(i - 1)]);
        rec_.sngKoalaKoubai[i] = side::KoalaFactor(*k.factors[size_t(i - 1)]);
    }
    rec_.intKoalaDoshitu = OptDoshitu[0]->isChecked() ? 0 : 1;
    // Set just before accepting, so that ShowForm can tell a confirmed dialog from a cancelled
    // one.
    ok_ = true;
    accept();
}

// The record is assigned back on either outcome. Since rec_ changes only in onOK after a passed
// check, a cancelled dialog gives the caller its own values again.
bool frmSettingKoala::ShowForm(typHanInf& rec, QWidget* owner)
{
    frmSettingKoala dlg(rec, owner);
    sideui::showModal(dlg);
    rec = dlg.record();
    return dlg.confirmed();
}

} // namespace kovo
