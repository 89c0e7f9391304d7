/*
 * Shows the hand-over values in a table of captions, symbols, values and units and lets the user
 * confirm or cancel. build() creates the table with default texts and gives the widgets object
 * names; ShowConditions() then finds them by those names, fills in what the core supplies and
 * hides rows that do not apply. The names are therefore the link between the two steps, and
 * build() has to run first. Confirming stores the core's answer in result_, which ShowForm returns
 * to the caller.
 */
#include "anchor/forms/cdlgoppcal.h"

#include "anchor/entry/anchorstate.h"
#include "anchor/forms/formregistry.h"
#include "ui/fonts.h"
#include "ui/guard.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumo {

namespace {

QLabel* label(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// A value box: a framed read-only label on the tooltip background.
QLabel* valueLabel(QWidget* parent, int index)
{
    auto* l = label(parent, QStringLiteral("lblData(%1)").arg(index), QString());
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAutoFillBackground(true);
    // The label paints its background from the Window role, so the tooltip colours are copied into
    // the Window and WindowText roles; auto-fill has to be on for that background to be drawn.
    QPalette p = l->palette();
    p.setColor(QPalette::Window, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::WindowText, p.color(QPalette::ToolTipText));
    l->setPalette(p);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(90);
    return l;
}

} // namespace

cdlgOppCal::cdlgOppCal(const HandoverData& d, int16_t unit, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , data_(d)
    , unit_(unit)
{
    setObjectName(QStringLiteral("cdlgOppCal"));
    setWindowTitle(QStringLiteral("反力体の計算"));
    setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), 9));
    build();
    ShowConditions();
    // Comes last because layout() is null until build() has made it. The constraint ties the
    // window to the layout's size hint, so it closes up around hidden rows and widens for long
    // texts, and the user can't resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void cdlgOppCal::build()
{
    auto* top = new QVBoxLayout(this);
    top->addWidget(label(this, QStringLiteral("LblSetumei"), QStringLiteral("以下の条件で反力体計算をおこないます。")));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    struct Row {
        QString caption, captionName, symbol, symbolName, unit;
        int data, unitIndex;
    };
    // The order here is the order on screen, while data and unitIndex number the lblData and
    // lblUnit widgets. The two differ: the design force is the fourth row but has index 0 in both.
    // The tendon standard has no unit, hence -1, and the units after it run one behind the values,
    // so the plate side is lblData(5) with lblUnit(4).
    const Row rows[] = {
        {QStringLiteral("アンカー施工段数"), QStringLiteral("Label2(1)"), QStringLiteral("m  ＝"), QStringLiteral("Label3"),
         QStringLiteral("(段)"), 1, 1},
        {QStringLiteral("アンカー水平間隔"), QStringLiteral("Label2(2)"), QStringLiteral("a  ＝"), QStringLiteral("Label4"),
         QStringLiteral("(m)"), 2, 2},
        {QStringLiteral("アンカー傾角"), QStringLiteral("Label2(3)"), QStringLiteral("α ＝"), QStringLiteral("Label5"),
         QStringLiteral("(°)"), 3, 3},
        {QStringLiteral("設計アンカー力"), QStringLiteral("Label2(0)"), QStringLiteral("Td ＝"), QStringLiteral("Label6"),
         QStringLiteral("(tf/本)"), 0, 0},
        {QStringLiteral("テンドン規格"), QStringLiteral("Label7(0)"), QString(), QString(), QString(), 4, -1},
        {QStringLiteral("プレート辺長"), QStringLiteral("LblPlate(1)"), QString(), QStringLiteral("LblPlate2(1)"),
         QStringLiteral("(mm)"), 5, 4},
        {QStringLiteral("プレート厚さ"), QStringLiteral("LblPlate(2)"), QString(), QStringLiteral("LblPlate2(2)"),
         QStringLiteral("(mm)"), 6, 5},
        {QStringLiteral("プレートの孔径"), QStringLiteral("LblPlate(3)"), QString(), QStringLiteral("LblPlate2(3)"),
         QStringLiteral("(mm)"), 7, 6},
        {QStringLiteral("アンカーヘッド(ナット)の径"), QStringLiteral("LblPlate(4)"), QString(),
         QStringLiteral("LblPlate2(4)"), QStringLiteral("(mm)"), 8, 7},
    };
    int r = 0;
    for (const Row& row : rows) {
        grid->addWidget(label(this, row.captionName, row.caption), r, 0);
        QLabel* value = valueLabel(this, row.data);
        // Tests the symbol's name, not its text: the plate rows also start with an empty symbol,
        // but they need the label because ShowConditions() fills it later.
        if (row.symbolName.isEmpty()) {
            // The tendon standard spans the symbol, value and unit columns, centred.
            value->setAlignment(Qt::AlignCenter);
            grid->addWidget(value, r, 1, 1, 3);
        } else {
            grid->addWidget(label(this, row.symbolName, row.symbol), r, 1);
            grid->addWidget(value, r, 2);
            grid->addWidget(label(this, QStringLiteral("lblUnit(%1)").arg(row.unitIndex), row.unit), r, 3);
        }
        ++r;
    }
    top->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("代入"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    top->addLayout(buttons);

    // Enter triggers this button, as it is the default one.
    connect(ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    // Closing by the title bar also ends in reject(), so it too leaves result_ at 0.
    connect(cancel, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { reject(); }); });
}

void cdlgOppCal::ShowConditions()
{
    const OppCalConditions c = basHandover::ShowConditions(data_, unit_);
    // A name that is not found is passed over silently, so a widget renamed in build() must be
    // renamed here as well, or its text would just stay as built.
    auto set = [this](const QString& name, const QString& text) {
        if (auto* l = findChild<QLabel*>(name))
            l->setText(text);
    };
    // An explicitly hidden child stays hidden when the dialog is shown later, so this works
    // although it runs in the constructor.
    auto hide = [this](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (auto* w = findChild<QWidget*>(QString::fromLatin1(n)))
                w->setVisible(false);
    };
    // Texts the core leaves empty keep the ones the dialog was built with.
    if (!c.caption.isEmpty())
        setWindowTitle(c.caption);
    if (!c.explanation.isEmpty())
        set(QStringLiteral("LblSetumei"), c.explanation);
    if (!c.tdUnit.isEmpty())
        set(QStringLiteral("lblUnit(0)"), c.tdUnit);
    // The value boxes are built blank, so an entry the core leaves empty shows as an empty box.
    for (int i = 0; i < 9; ++i)
        if (!c.lblData[static_cast<std::size_t>(i)].isEmpty())
            set(QStringLiteral("lblData(%1)").arg(i), c.lblData[static_cast<std::size_t>(i)]);
    // The symbols count from 0 but their labels from 1: symbols[0] goes to LblPlate2(1), the plate
    // side, and symbols[3] to LblPlate2(4), the anchor head.
    for (int i = 0; i < 4; ++i)
        if (!c.symbols[static_cast<std::size_t>(i)].isEmpty())
            set(QStringLiteral("LblPlate2(%1)").arg(i + 1), c.symbols[static_cast<std::size_t>(i)]);
    // A row disappears only when its caption, symbol, value and unit are all hidden, so each list
    // names the four widgets of its row.
    if (!c.stageRowVisible)
        hide({"Label2(1)", "Label3", "lblData(1)", "lblUnit(1)"});
    if (!c.spacingRowVisible)
        hide({"Label2(2)", "Label4", "lblData(2)", "lblUnit(2)"});
}

void cdlgOppCal::onOK()
{
    // A hand-over file that could not be written is shown by the core and
    // gives 0: the result form then stays open and reports no hand-over.
    result_ = basHandover::ConfirmWithoutDialog(data_);
    // Closes the dialog whatever the core answered. The accepted state therefore says only that
    // the button was pressed; the outcome is in result_.
    accept();
}

int16_t cdlgOppCal::ShowForm(const HandoverData& d, QWidget* owner)
{
    // The unit switch is read once, here, and affects only what is displayed: onOK passes data_ on
    // without it.
    cdlgOppCal dlg(d, state().pintUnit, owner);
    ui::showModal(dlg, formRegistry());
    // This result() hides QDialog::result() and returns result_. Called through a QDialog pointer
    // it would give the dialog code instead.
    return dlg.result();
}

} // namespace lumo
