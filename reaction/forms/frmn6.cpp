/*
 * Works out a ground reaction coefficient from a loaded area, a deformation modulus and a factor
 * α. The static ShowForm copies the caller's numbers into a dialog, runs it modally and copies the
 * dialog's values back. Inside, v_ holds the working values: leaving an input box stores its
 * number there, and Recalculate then derives the results and refreshes the read-only boxes. The
 * table of α values is a fixed aid for choosing the factor and feeds nothing into the calculation.
 */
#include "reaction/forms/frmn6.h"

#include "reaction/forms/sideframe.h"

#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace kovo {

namespace {

// Read-only boxes also refuse focus, so tabbing and clicking stay with the inputs. The format and
// the maximum are given separately and must agree: "##0.0000" goes with 999.9999.
ui::NumberBox* numberBox(QWidget* parent, const QString& name, const QString& format, double max, bool readOnly)
{
    auto* b = new ui::NumberBox(parent);
    b->setObjectName(name);
    b->setFormat(format);
    b->setMinValue(0);
    b->setMaxValue(max);
    b->setFixedWidth(100);
    if (readOnly) {
        b->setReadOnly(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    return b;
}

void fillKeisuuTable(grid::SheetModel& s)
{
    s.setColumnCount(3);
    s.setRowCount(4);
    s.setHeadingRowCount(2);
    const int h1 = grid::SheetModel::HeadingRow;
    const int h2 = h1 + 1;
    s.setText(1, h1, QStringLiteral("変形係数 Eo の推定方法"));
    // The first heading spans both heading rows, while the α heading spans columns 2 and 3 above
    // its two cases, so the texts must stay in the top left cell of each join.
    s.joinCells({1, h1, 1, h2});
    s.setText(2, h1, QStringLiteral("地盤反力係数の推定に用いる係数α"));
    s.joinCells({2, h1, 3, h1});
    s.setText(2, h2, QStringLiteral("常時"));
    s.setText(3, h2, QStringLiteral("地震時"));
    const char* rows[4][3] = {
        {"直径0.3mの剛体円板による平板載荷試験の繰返し曲線から求めた変形係数の1/2", "1", "2"},
        {"孔内水平載荷試験で測定した変形係数", "4", "8"},
        {"供試体の一軸圧縮試験又は三軸圧縮試験から求めた変形係数", "4", "8"},
        {"標準貫入試験のN値によりEo=2800Nで推定した変形係数", "1", "2"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            // The array counts from 0 and the sheet's data cells from 1, so rows[0][0] goes to
            // column 1, row 1. Column 0 is the title column, which is hidden below.
            s.setText(c + 1, r + 1, QString::fromUtf8(rows[r][c]));
            s.setCellType(c + 1, r + 1, grid::CellType::Static);
            s.setLocked(c + 1, r + 1, true);
            s.setAlignment(c + 1, r + 1, c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        }
    s.setColumnWidth(0, 0);
    s.setColumnHidden(0, true);
    s.setColumnWidth(1, 76);
    s.setColumnWidth(2, 16);
    s.setColumnWidth(3, 16);
}

} // namespace

frmN6::frmN6(const side::GroundCoefValues& in, QWidget* owner) : QDialog(owner), v_(in)
{
    setObjectName(QStringLiteral("frmN6"));
    auto* inputs = new QGroupBox(QStringLiteral("入力値"), this);
    auto* ig = new QGridLayout(inputs);
    imnAv = numberBox(inputs, QStringLiteral("imnAv"), QStringLiteral("###0.00"), 9999.99, false);
    imnEo = numberBox(inputs, QStringLiteral("imnEo"), QStringLiteral("######0"), 9999999, false);
    imnAlfa = numberBox(inputs, QStringLiteral("imnAlfa"), QStringLiteral("#0.0"), 99.9, false);
    const auto row = [](QGridLayout* g, int r, const QString& label, QWidget* box, const QString& unit) {
        g->addWidget(new QLabel(label), r, 0);
        g->addWidget(box, r, 1);
        g->addWidget(new QLabel(unit), r, 2);
    };
    row(ig, 0, QStringLiteral("鉛直方向の載荷面積　Av"), imnAv, QStringLiteral("(m2)"));
    row(ig, 1, QStringLiteral("地盤の変形係数　Eo"), imnEo, QStringLiteral("(kN/m2)"));
    row(ig, 2, QStringLiteral("係数　α"), imnAlfa, QString());

    auto* results = new QGroupBox(QStringLiteral("地盤反力係数"), this);
    auto* rg = new QGridLayout(results);
    imnBv = numberBox(results, QStringLiteral("imnBv"), QStringLiteral("##0.0000"), 999.9999, true);
    imnKvo = numberBox(results, QStringLiteral("imnKvo"), QStringLiteral("#####0.00"), 999999.99, true);
    imnK = numberBox(results, QStringLiteral("imnK"), QStringLiteral("#####0.0"), 999999.9, true);
    row(rg, 0, QStringLiteral("換算載荷幅　Bv = √Av"), imnBv, QStringLiteral("(m)"));
    row(rg, 1, QStringLiteral("Kvo = 1/0.3・α・Eo"), imnKvo, QStringLiteral("×10⁴ (kN/m3)"));
    row(rg, 2, QStringLiteral("K = Kvo・(Bv/0.3)^(-3/4)"), imnK, QStringLiteral("×10⁴ (kN/m3)"));

    auto* table = new ui::SheetView(this);
    table->setObjectName(QStringLiteral("SprdKeisuu"));
    // The dialog owns this sheet and deletes it in its destructor; the view is merely given the
    // pointer.
    keisuu_ = new grid::SheetModel;
    fillKeisuuTable(*keisuu_);
    table->setSheet(keisuu_);
    ui::CommonControl::SetSpreadStyle(*table);
    table->setMinimumSize(760, 170);
    auto* source = new QLabel(
        QStringLiteral("参考文献：道路橋示方書・同解説 Ⅳ下部構造編 P285 平成24年3月（日本道路協会）"), this);

    auto* ok = new QPushButton(QStringLiteral("代入"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onAssign(); }); });
    // Cancel goes straight to reject() and never passes through onAssign, so ok_ is not set on
    // this path.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* top = new QHBoxLayout;
    top->addWidget(inputs);
    top->addWidget(results);
    auto* box = new QVBoxLayout(this);
    box->addLayout(top);
    box->addWidget(table);
    box->addWidget(source);
    box->addLayout(buttons);
    sideui::fixedDialog(*this, QStringLiteral("地盤反力係数の算出"));

    // A zero counts as not given: its box stays empty and does not show 0.
    if (v_.Av != 0)
        imnAv->setValue(v_.Av);
    if (v_.Eo != 0)
        imnEo->setValue(v_.Eo);
    if (v_.Alfa != 0)
        imnAlfa->setValue(v_.Alfa);
    // Fills the result boxes for the values just loaded, before the user has left any box. The
    // focus handlers are connected afterwards, once v_ and the boxes agree.
    Recalculate();

    // A box left with a number takes it (Av only when not negative); anything
    // else leaves the stored value and the results as they are.
    connect(imnAv, &ui::NumberBox::lostFocus, this, [this] {
        // The work waits until focus leaves the box, so half-typed numbers are not calculated. The
        // value is stored in v_ first, since Recalculate works on v_ and reads the boxes again.
        ui::guard(this, [this] {
            if (const auto v = imnAv->value(); v && *v >= 0) {
                v_.Av = *v;
                Recalculate();
            }
        });
    });
    connect(imnEo, &ui::NumberBox::lostFocus, this, [this] {
        ui::guard(this, [this] {
            if (const auto v = imnEo->value()) {
                v_.Eo = *v;
                Recalculate();
            }
        });
    });
    connect(imnAlfa, &ui::NumberBox::lostFocus, this, [this] {
        ui::guard(this, [this] {
            if (const auto v = imnAlfa->value()) {
                v_.Alfa = *v;
                Recalculate();
            }
        });
    });
}

frmN6::~frmN6()
{
    delete keisuu_;
}

// Passes the three inputs as they stand in the boxes, where an empty one arrives without a value,
// and shows what v_ holds afterwards. By the formulas on the labels, Av 9, α 1 and Eo 28000 give
// Bv 3, Kvo 9.33 and K 9.33 × 10^(-3/4), about 1.66, the last two in units of 10⁴.
void frmN6::Recalculate()
{
    side::Recalculate(v_, imnAv->value(), imnEo->value(), imnAlfa->value());
    imnBv->setValue(v_.Bv);
    imnKvo->setValue(v_.Kvo);
    imnK->setValue(v_.K);
}

void frmN6::onAssign()
{
    // K is tested on taking over and not while typing, so intermediate results may be out of
    // range. A refusal keeps the dialog open with its inputs.
    if (!side::GroundCoefInRange(v_.K)) {
        msg::MsgBox(side::GroundCoefRangeMessage(), msg::vbInformation);
        return;
    }
    ok_ = true;
    accept();
}

bool frmN6::ShowForm(double& Av, double& Bv, double& Eo, double& Alfa, double& Kvo, double& K, QWidget* owner)
{
    // K is not copied in, because it is a pure result that the dialog works out on opening. All
    // six arguments are written back after Cancel too, so the caller must use the return value to
    // tell whether the numbers were confirmed.
    side::GroundCoefValues in;
    in.Av = Av;
    in.Bv = Bv;
    in.Eo = Eo;
    in.Alfa = Alfa;
    in.Kvo = Kvo;
    frmN6 dlg(in, owner);
    sideui::showModal(dlg);
    const side::GroundCoefValues& v = dlg.values();
    Av = v.Av;
    Bv = v.Bv;
    Eo = v.Eo;
    Alfa = v.Alfa;
    Kvo = v.Kvo;
    K = v.K;
    return dlg.confirmed();
}

} // namespace kovo
