/*
 * Lets the user edit the tendon standards of one material, or pick a row of them for the exchange
 * server. The product combo selects a cache row and the steel kind selects one of its seven
 * standards; grid, plate and nut combos and strand boxes are then refilled from it. The selection
 * sits in registrationState(), and the standard on display is saved through putAll before that
 * selection moves. blnLoading_ and filling_ keep handlers quiet while code changes the widgets,
 * and tag_ carries a failure or holds back a save. Load has to run after construction, and its
 * false return means there is no consistent product to show.
 */
#include "anchor/forms/cdlgs1.h"

#include "anchor/catalog/catalogranges.h"
#include "anchor/catalog/catalogtexts.h"
#include "anchor/catalog/tendonpicklists.h"
#include "anchor/catalog/tendonregistration.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/catalog/registrationstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/forms/catalogdialogs.h"
#include "anchor/forms/formregistry.h"
#include "platform/grid/gridlimits.h"
#include "platform/msg/messagebox.h"
#include "ui/commoncontrol.h"
#include "ui/flatbutton.h"
#include "ui/fonts.h"
#include "ui/guard.h"
#include "ui/sheetview.h"
#include "ui/twips.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace lumo {

namespace {

// The width and heading lists in build are indexed up to this count, so a new column needs an
// entry in both.
constexpr int kColumns = 11;

// Positions and sizes in this dialog are given in twips, 1/1440 of an inch, and become pixels
// here.
QRect twips(int x, int y, int w, int h)
{
    return QRect(ui::twipsToPixels(x), ui::twipsToPixels(y), ui::twipsToPixels(w), ui::twipsToPixels(h));
}

// Takes off ordinary blanks at the end and leaves leading and full-width blanks alone. A name of
// nothing but blanks comes back empty, which onProduct reads as an unnamed standard.
QString rtrim(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}

// The pointer leads into the cache vector itself, so it must not be kept across anything that
// resizes that vector. Null means that no valid row is selected, and the callers test for it.
TmstCacheRow* productRow()
{
    AnchorState& s = state();
    // The row count is kept apart from the vector, so the index is held against both before it is
    // used.
    const int r = registrationState().intCurTmstRow;
    if (r < 0 || r >= s.intTmstRowCount || r >= int(s.usrTmstRow.size()))
        return nullptr;
    return &s.usrTmstRow[size_t(r)];
}

// A load of zero stands for no entry and leaves the box empty: 0 gives "", 18700 gives "18700".
QString loadText(int32_t v)
{
    return v == 0 ? QString() : QString::number(v);
}

// A call name goes with the tendon into the catalogue, the project and its
// exchange texts, which are kept in CP932: the first one the code page cannot
// hold, or wider than the catalogue's field (a name read from an older file
// may be), is named with its row, the cell made current, and false given.
bool callNamesStorable(grid::SheetModel& sheet)
{
    for (int r = 1; r <= sheet.rowCount(); ++r) {
        // The name is measured without its trailing blanks, so padding alone cannot make it too
        // wide.
        const QString refusal = catalog::textRefusal(catalog::TextColumn::CallName,
                                                     QStringLiteral("（%1行目）").arg(r), rtrim(sheet.text(2, r)));
        if (refusal.isEmpty())
            continue;
        sheet.setActiveCell(2, r);
        msg::MsgBox(refusal, msg::vbOKOnly | msg::vbExclamation);
        return false;
    }
    return true;
}

} // namespace

namespace {

// Tus and Tys take the range of their catalogue column in the unit system
// the dialog opens in.
bool loadLimits(double& minimum, double& maximum)
{
    // Tus and Tys both come here, so the yield load is bounded by the tensile column too.
    // formatColumns likewise gives columns 4 and 5 one common range.
    const catalog::NumberField& f = catalog::numberField(catalog::tensileLoadColumn(state().pintUnit));
    minimum = f.minimum;
    maximum = f.maximum;
    return true;
}

// A number column of the grid with its catalogue column's range.
grid::ColumnLimit declaredColumn(int first, int last, catalog::NumberColumn column, int decimals)
{
    const catalog::NumberField& f = catalog::numberField(column);
    return grid::ColumnLimit::number(first, last, f.minimum, f.maximum, decimals);
}

} // namespace

// The tendons of one standard: the 対象 box, the call name and the
// catalogue's numbers (the loads in the unit system in force). The plate
// hole C and the head or nut diameter D2 (columns 9 and 10) are decimals.
// Every number column takes its range from its catalogue column.
// As the exchange server's tendon picker the dialog only shows the rows:
// every cell is locked then.
namespace {

// Handed over as a function and not as a value, so the mode need not be known when the grid table
// is built.
bool servesAsPicker()
{
    return state().entry.ddeMode;
}

// Wraps every column block of the table below. A column added without it would not be declared as
// locked in picker mode.
grid::ColumnLimit editing(const grid::ColumnLimit& block)
{
    return block.lockedWhile(servesAsPicker, "while the dialog serves as the tendon picker");
}

} // namespace

// These declarations and the cell formats set in formatColumns describe the same columns, so a
// changed range or number of decimals has to be changed in both. Columns 4 and 5 start from the SI
// fields but name loadLimits as the source of their range, because that depends on the unit
// system.
TV_GRID_LIMITS(tendonStandardGrid, "cdlgS1", "vaSpread1",
               {editing(grid::ColumnLimit::check(1, 1)),
                editing(grid::ColumnLimit::text(2, 2, catalog::textBytes(catalog::TextColumn::CallName))),
                editing(declaredColumn(3, 3, catalog::NumberColumn::Perimeter, 2)),
                editing(declaredColumn(4, 4, catalog::NumberColumn::TensileLoadSI, 0)
                            .rangeFrom(loadLimits, "Tus by the unit system")),
                editing(declaredColumn(5, 5, catalog::NumberColumn::YieldLoadSI, 0)
                            .rangeFrom(loadLimits, "Tys by the unit system")
                            .lockedInSomeStates()), // by the material
                editing(declaredColumn(6, 6, catalog::NumberColumn::ExtraLength, 0)),
                editing(declaredColumn(7, 7, catalog::NumberColumn::PlateSide, 0)),
                editing(declaredColumn(8, 8, catalog::NumberColumn::PlateThickness, 0)),
                editing(declaredColumn(9, 9, catalog::NumberColumn::PlateHole, 2)),
                editing(declaredColumn(10, 10, catalog::NumberColumn::NutDiameter, 2)),
                editing(declaredColumn(11, 11, catalog::NumberColumn::BodyCount, 0))});

// Builds the widgets without any product in them; the data arrives with Load. The sheet has a
// fixed number of rows, so rows beyond the tendons of a standard stay empty.
cdlgS1::cdlgS1(QWidget* parent)
    : QDialog(parent)
    , sheet_(kColumns, kTendonRowsPerKind)
{
    setObjectName(QStringLiteral("cdlgS1"));
    build();
}

cdlgS1::~cdlgS1() = default;

// The signals are connected at the very end, so nothing that is set up before them can reach a
// handler.
void cdlgS1::build()
{
    setFixedSize(ui::twipsToPixels(10950), ui::twipsToPixels(7545));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), 9));
    const QFont buttonFont = ui::font(QStringLiteral("ＭＳ Ｐゴシック"), 9);

    auto label = [this](const QString& name, const QString& text, int x, int y) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->move(ui::twipsToPixels(x), ui::twipsToPixels(y));
        l->adjustSize();
        return l;
    };
    auto button = [&](const QString& name, const QString& text, const QRect& box) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setFont(buttonFont);
        b->setGeometry(box);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter typed in a
        // strand box would then press one of them.
        b->setAutoDefault(false);
        return b;
    };

    label(QStringLiteral("Label1"), QStringLiteral("鋼材名"), 150, 240);
    cboTendon_ = new QComboBox(this);
    cboTendon_->setObjectName(QStringLiteral("cboTendon"));
    cboTendon_->setGeometry(twips(840, 165, 3735, 300));
    cmdEntry_ = button(QStringLiteral("cmdEntry"), QStringLiteral("鋼材名の設定..."), twips(4680, 150, 1575, 375));
    cmdSub_ = button(QStringLiteral("cmdSub"), QStringLiteral("ｱﾝｶｰ体最低長(&L)..."), twips(8760, 150, 1950, 375));

    Frame1_ = new QGroupBox(QStringLiteral("鋼材種別"), this);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    Frame1_->setGeometry(twips(150, 600, 10575, 735));
    types_ = new QButtonGroup(this);
    // The group id of an option is the index of its standard in usrSTA, and onSteelKind stores
    // that id as intCurSta. The last option starts at 180 + 1425 * 6 = 8730 twips and ends at
    // 10095, inside the frame's 10575.
    for (int i = 0; i < 7; ++i) {
        auto* opt = new QRadioButton(QStringLiteral("種別%1").arg(i + 1), Frame1_);
        opt->setObjectName(QStringLiteral("optType(%1)").arg(i));
        opt->setGeometry(twips(180 + 1425 * i, 195, 1365, 495));
        types_->addButton(opt, i);
        optType_[size_t(i)] = opt;
    }

    picPC_ = new QWidget(this);
    picPC_->setObjectName(QStringLiteral("picPC"));
    picPC_->setGeometry(twips(3690, 1440, 7065, 375));
    // The strip is laid out in character columns of the dialog's own font, so setFont has to come
    // first. With a digit 6 pixels wide, "Tus =" at column 21 starts at pixel 126 and its box at
    // column 27 starts at pixel 162.
    const int cell = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    auto stripLabel = [&](const QString& text, int column) {
        auto* l = new QLabel(text, picPC_);
        l->move(cell * column, ui::twipsToPixels(60));
        l->adjustSize();
        return l;
    };
    stripCaption_ = stripLabel(QStringLiteral("PC鋼より線 1本あたり"), 0);
    stripLabel(QStringLiteral("Tus ="), 21);
    stripLabel(QStringLiteral("Tys ="), 42);
    stripUnits_[0] = stripLabel(QStringLiteral("(kgf)"), 35);
    stripUnits_[1] = stripLabel(QStringLiteral("(kgf)"), 56);
    auto strandBox = [&](const QString& name, int column) {
        auto* box = new QLineEdit(picPC_);
        box->setObjectName(name);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setGeometry(cell * column, 0, ui::twipsToPixels(735), ui::twipsToPixels(285));
        // Sends the focus events of the box through eventFilter, where the entry is checked when
        // the user leaves it.
        box->installEventFilter(this);
        return box;
    };
    imTxtTenLD_ = strandBox(QStringLiteral("imTxtTenLD"), 27);
    imTxtSurLD_ = strandBox(QStringLiteral("imTxtSurLD"), 48);

    vaSpread1_ = new ui::SheetView(this);
    vaSpread1_->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1_->setGeometry(twips(240, 1800, 10485, 4305));
    // The captions go into row 0, so tendon rows count from 1 throughout.
    sheet_.setHeadingRowCount(1);
    const std::array<double, kColumns> widths{2.62, 11.87, 10, 8.62, 8.62, 6.37, 7.5, 7.5, 7.5, 9, 6};
    // The grid's character unit is narrower than the one the widths were
    // designed in: a quarter more keeps six-digit loads and the two-line
    // headings whole.
    for (int c = 1; c <= kColumns; ++c)
        sheet_.setColumnWidth(c, 1.25 * widths[size_t(c - 1)]);
    sheet_.setRowHeight(0, 36);
    const QStringList headers{QStringLiteral("対象"),
                              QStringLiteral("呼び名"),
                              QStringLiteral("見かけの周長\rU (mm)"),
                              QStringLiteral("引張荷重\rTus (kgf)"),
                              QStringLiteral("降伏荷重\rTys (kgf)"),
                              QStringLiteral("余長\r(mm)"),
                              QStringLiteral("ﾌﾟﾚｰﾄ辺長\ru (mm)"),
                              QStringLiteral("ﾌﾟﾚｰﾄ厚さ\rt (mm)"),
                              QStringLiteral("ﾌﾟﾚｰﾄ孔径\rC (mm)"),
                              QStringLiteral("ﾍｯﾄﾞ・ﾅｯﾄ径\rD2(mm)"),
                              QStringLiteral("耐荷体\rN(個)")};
    for (int c = 1; c <= kColumns; ++c)
        sheet_.setText(c, 0, headers[c - 1]);
    for (int r = 1; r <= sheet_.rowCount(); ++r)
        sheet_.setRowHeight(r, 10.9);
    formatColumns();
    vaSpread1_->setSheet(&sheet_);
    ui::CommonControl::SetSpreadStyle(*vaSpread1_);

    label(QStringLiteral("Label2(0)"), QStringLiteral("プレート種別："), 270, 6360);
    cboPlate_ = new QComboBox(this);
    cboPlate_->setObjectName(QStringLiteral("cboPlate"));
    cboPlate_->setGeometry(twips(1590, 6315, 3165, 300));
    cmdPlateInf_ = button(QStringLiteral("cmdPlateInf"), QStringLiteral("..."), twips(4800, 6300, 435, 315));
    label(QStringLiteral("Label2(1)"), QStringLiteral("ナット　種別："), 270, 6780);
    cboNut_ = new QComboBox(this);
    cboNut_->setObjectName(QStringLiteral("cboNut"));
    cboNut_->setGeometry(twips(1590, 6735, 3165, 300));
    cmdNutInf_ = button(QStringLiteral("cmdNutInf"), QStringLiteral("..."), twips(4800, 6720, 435, 315));
    VmFlatBtn_ = ui::explanationButton(this, QStringLiteral("VmFlatBtn"));
    VmFlatBtn_->setGeometry(twips(5340, 6300, 585, 315));
    label(QStringLiteral("Label3(0)"), QStringLiteral("※プレート寸法（u,t,C）、ヘッド・ナット径（D2）は、"), 6060, 6330);
    label(QStringLiteral("Label3(1)"), QStringLiteral("現場打ち反力体で使用します。"), 6240, 6630);
    OKButton_ = button(QStringLiteral("OKButton"), QStringLiteral("OK"), twips(8220, 7050, 1215, 375));
    CancelButton_ = button(QStringLiteral("CancelButton"), QStringLiteral("キャンセル"), twips(9540, 7050, 1215, 375));

    // The combo sends this signal for changes made by code as well, so filling_ is tested before
    // the handler runs.
    connect(cboTendon_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!filling_)
            ui::guard(this, [this, i] { onProduct(i); });
    });
    // A change of option toggles two buttons, the old one off and the new one on. Taking just the
    // "on" signal gives one save and one refill per change.
    connect(types_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on && !filling_)
            ui::guard(this, [this, id] { onSteelKind(id); });
    });
    connect(cboPlate_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!filling_)
            ui::guard(this, [this, i] { onPlate(i); });
    });
    connect(cboNut_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!filling_)
            ui::guard(this, [this, i] { onNut(i); });
    });
    // Typed values and clicks on a check box arrive as two different signals, and both end in
    // onCell.
    connect(vaSpread1_, &ui::SheetView::changed, this,
            [this](int c, int r) { ui::guard(this, [this, c, r] { onCell(c, r); }); });
    connect(vaSpread1_, &ui::SheetView::buttonClicked, this, [this](int c, int r, int) {
        ui::guard(this, [this, c, r] { onCell(c, r); });
    });
    connect(OKButton_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    connect(CancelButton_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onCancel(); }); });
    connect(cmdEntry_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onEntry(); }); });
    // 0 stands for plates and 1 for nuts, the same numbers that FillPlateNutCombos passes on.
    connect(cmdPlateInf_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onPlateNames(0); }); });
    connect(cmdNutInf_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onPlateNames(1); }); });
    connect(cmdSub_, &QPushButton::clicked, this,
            [this] { ui::guard(this, [this] { catalogdialogs::ShowMethodDetail(this, intDetailKind_); }); });
    connect(VmFlatBtn_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { showComment(); }); });
}

// Returns false with tag_ set to "ERR" when the material has no row or its first product cannot be
// loaded. Later steps rely on earlier ones: the material code decides which widgets stay, and the
// picker's locks go over a grid that is already filled.
bool cdlgS1::Load()
{
    AnchorState& s = state();
    // Anything but 1 counts as 0, because the value is used as an index into the two-element load
    // arrays.
    intUnit_ = s.pintUnit == 1 ? 1 : 0;
    const int16_t materialIndex = registrationState().intCurZairyou;
    // The shared selection starts afresh, so that rows and numbers from an earlier opening are not
    // taken for current ones. The material index is this dialog's input and is carried over the
    // reset.
    registrationState() = RegistrationState{};
    registrationState().intCurZairyou = materialIndex;
    // Has to be set before the combo is filled: onProduct would otherwise try to save a standard
    // that was never loaded.
    blnLoading_ = true;
    const int m = basS1::MaterialRow();
    if (m < 0) {
        tag_ = QStringLiteral("ERR");
        return false;
    }
    const typTMSTINF& material = s.usrTmstRow[size_t(m)].master;
    setWindowTitle(QStringLiteral("テンドン規格－") + material.strMeName);
    intZaiCode_ = material.intCode;
    int16_t first = 0;
    FillTendonCombo(first);
    if (tag_ == QStringLiteral("ERR"))
        return false;
    cmdEntry_->setVisible(intZaiCode_ == 9);
    setUnit(intUnit_);
    // Strand loads belong to material code 1 alone, the one for which setUnit fills these boxes.
    if (intZaiCode_ != 1) {
        imTxtTenLD_->hide();
        imTxtSurLD_->hide();
    }
    if (intZaiCode_ == 4 || intZaiCode_ == 5) {
        for (int r = 1; r <= sheet_.rowCount(); ++r) {
            sheet_.setBackColor(5, r, 0xE0E0E0);
            sheet_.setLocked(5, r, true);
        }
    }
    blnLoading_ = false;
    // Comes last because it disables and hides widgets that the steps above have just shown or
    // filled.
    if (s.entry.ddeMode)
        applyPicker();
    return true;
}

// Refills the product combo and loads the product at index, which is set to 0 when it lies outside
// the list. Without products the combo holds a single placeholder and the editing widgets are
// switched off, while the entry button and Cancel stay usable.
void cdlgS1::FillTendonCombo(int16_t& index)
{
    // While tag_ is "NoWrite", onProduct skips its save even when blnLoading_ is off. At the end
    // the tag is emptied again, unless it was "ERR" before or the product just failed: "" goes to
    // "NoWrite" and back to "", while "ERR" stays "ERR".
    const QString before = tag_;
    tag_ = QStringLiteral("NoWrite");
    const QStringList names = basS1::ListTendonProducts();
    const bool any = !names.isEmpty();
    {
        filling_ = true;
        cboTendon_->clear();
        // onProduct recognises this placeholder text and returns without touching the selection.
        cboTendon_->addItems(any ? names : QStringList{basS1::Unregistered()});
        filling_ = false;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Frame1_, vaSpread1_, cboNut_, cmdNutInf_, cboPlate_,
                                                       cmdPlateInf_, OKButton_})
        w->setEnabled(any);
    for (QRadioButton* opt : optType_)
        opt->setEnabled(any);
    if (!any) {
        index = 0;
        cmdSub_->hide();
    }
    if (index < 0 || index >= cboTendon_->count())
        index = 0;
    {
        filling_ = true;
        cboTendon_->setCurrentIndex(index);
        filling_ = false;
    }
    // Called by hand because filling_ has just held back the combo's own signal.
    onProduct(index);
    if (tag_ != QStringLiteral("ERR"))
        tag_ = before == QStringLiteral("ERR") ? before : QString();
}

// Asks whether an option is visible relative to its frame, since isVisible would be false for all
// of them until the dialog is on screen.
int cdlgS1::steelKindCount() const
{
    int n = 0;
    for (QRadioButton* opt : optType_)
        n += opt->isVisibleTo(Frame1_) ? 1 : 0;
    return n;
}

// Works in a fixed order: check and save the product being left, move the shared row, set up the
// steel kinds and columns, then fill the grid and the combos. If the save is refused or fails, the
// shared row still names the old product.
void cdlgS1::onProduct(int index)
{
    if (index < 0 || cboTendon_->itemText(index) == basS1::Unregistered())
        return;
    RegistrationState& reg = registrationState();
    if (!blnLoading_ && tag_.isEmpty()) {
        if (intZaiCode_ != 9) {
            // Choosing the product already on display needs neither a save nor a refill.
            if (index == intPrevTendon_)
                return;
            if (!registration::AllNamed(sheet_)) {
                msg::MsgBox(QStringLiteral("呼び名を入力してください。"), msg::vbInformation);
                // The combo has already moved when this runs, so it is put back to the product
                // still on display. filling_ keeps that step from calling this method again.
                filling_ = true;
                cboTendon_->setCurrentIndex(intPrevTendon_);
                filling_ = false;
                return;
            }
            if (!callNamesStorable(sheet_)) {
                filling_ = true;
                cboTendon_->setCurrentIndex(intPrevTendon_);
                filling_ = false;
                return;
            }
        }
        // putAll is told neither the product nor the steel kind, so it has to run before
        // intCurTmstRow and intCurSta change below. Otherwise the old grid could be saved under
        // the new selection.
        if (putAll() != 0) {
            basAnchor::FatalError();
            closeAfterFailure();
            return;
        }
    }
    // The combo position is not a cache row: intCboTendonRow translates it, and a position beyond
    // that map has no row to load.
    if (index >= int(reg.intCboTendonRow.size()))
        return;
    intPrevTendon_ = index;
    // Load comes here with the flag already set and needs it set afterwards, so the former value
    // is restored in place of a plain false.
    const bool wasLoading = blnLoading_;
    blnLoading_ = true;
    reg.intCurTmstRow = reg.intCboTendonRow[size_t(index)];
    const TmstCacheRow* product = productRow();
    if (!product)
        return;

    // Steel kinds: one option per named standard.
    int named = 0;
    for (int i = 0; i < 7; ++i) {
        const QString name = rtrim(product->master.usrSTA[size_t(i)].strStaName);
        QRadioButton* opt = optType_[size_t(i)];
        opt->setVisible(!name.isEmpty());
        if (!name.isEmpty()) {
            opt->setText(name);
            ++named;
            if (i == 0)
                opt->setChecked(true); // runs the steel-kind handler while loading
        }
    }
    // Set here as well, because an option that was already checked sends no toggle and would leave
    // the index of the former product.
    reg.intCurSta = 0;
    // With a single standard there is nothing to choose, so its option is hidden. onOK reads the
    // hidden first option as a sign to leave the steel kind out of the picker's answer.
    if (product->master.intCode != 9 && named <= 1)
        optType_[0]->hide();

    // The strip and the columns below depend on intDetailKind_, so it has to be settled for the
    // new product first.
    setDetailKind();
    const int rowsBefore = sheet_.rowCount();
    if (product->master.intCode == 1) {
        showStrip(intDetailKind_ < 3);
        // With intMeCode 6 the detail kind is 1: the strip and column 11 show and U is hidden.
        // With 9 it is 4: column 11 shows, the strip and U do not. A code without a detail kind
        // gives 0: strip and U show, column 11 does not.
        const bool hideU = intDetailKind_ == 1 || intDetailKind_ >= 3;
        sheet_.setColumnHidden(3, hideU);
        sheet_.setColumnHidden(11, !(intDetailKind_ == 1 || intDetailKind_ == 4));
        // A hidden U column is turned into grey static text. The other branch undoes this, as the
        // product shown before may have left the cells that way.
        for (int r = 1; r <= rowsBefore; ++r) {
            if (hideU) {
                sheet_.setCellType(3, r, grid::CellType::Static);
                sheet_.setAlignment(3, r, Qt::AlignRight | Qt::AlignVCenter);
                sheet_.setBackColor(3, r, 0xC0C0C0);
            } else {
                sheet_.setCellType(3, r, grid::CellType::Number);
                sheet_.setDecimals(3, r, 2);
                const catalog::NumberField& u = catalog::numberField(catalog::NumberColumn::Perimeter);
                sheet_.setNumberRange(3, r, u.minimum, u.maximum);
                sheet_.setBackColor(3, r, grid::DefaultColor);
            }
        }
    } else {
        showStrip(false);
        sheet_.setColumnHidden(11, true);
    }

    if (basS1::FillTendonSpread(1, sheet_) >= 0) {
        // Has to follow the column hiding above, because it formats column 3 by whether that
        // column is hidden.
        formatColumns();
        // Takes the plate and nut numbers from the standard. The combos filled next replace them
        // with the numbers of their selected entries, so this cannot come after them.
        takeStandard();
        if (registration::GetName() >= 0) {
            FillPlateNutCombos(2);
            blnLoading_ = wasLoading;
            return;
        }
    }
    tag_ = QStringLiteral("ERR");
    // A failure after the dialog is up leaves no consistent product: the
    // dialog closes as a failed steel-kind change does.
    if (!wasLoading && isVisible())
        closeAfterFailure();
}

// While a product is loading this just records the index, since onProduct fills the grid itself.
// For a user's choice it saves the old kind, moves intCurSta, refills the grid and then brings the
// two combos into line with the new standard.
void cdlgS1::onSteelKind(int i)
{
    RegistrationState& reg = registrationState();
    if (!blnLoading_) {
        // A name that cannot be stored keeps the steel kind on display.
        if (!callNamesStorable(sheet_)) {
            filling_ = true;
            // intCurSta still holds the former kind at this point, so checking that option takes
            // the user's click back.
            optType_[size_t(std::clamp<int>(reg.intCurSta, 0, 6))]->setChecked(true);
            filling_ = false;
            return;
        }
        if (putAll() != 0) {
            basAnchor::FatalError();
            closeAfterFailure();
            return;
        }
    }
    reg.intCurSta = int16_t(i);
    if (blnLoading_)
        return;
    if (basS1::FillTendonSpread(1, sheet_) < 0) {
        tag_ = QStringLiteral("ERR");
        closeAfterFailure();
        return;
    }
    formatColumns();
    takeStandard();
    // Finds the combo entry for the new standard's number and writes its dimensions into the
    // refilled grid. With a map of {0, 3, 5} and current number 5 it selects entry 2; a number not
    // in the map falls to entry 0.
    auto reselect = [this](QComboBox* combo, const std::vector<int16_t>& map, int16_t& current, bool plate) {
        int p = 0;
        for (size_t k = 0; k < map.size(); ++k)
            if (map[k] == current) {
                p = int(k);
                break;
            }
        // The map may be longer than the combo's list. A position the combo does not have becomes
        // the first entry with number 0.
        if (p >= combo->count()) {
            current = 0;
            p = 0;
        }
        const int sel = combo->currentIndex();
        // The combo already stands on the right entry, but the grid has new rows, so the
        // dimensions still have to be shown.
        if (sel >= 0 && sel < int(map.size()) && map[size_t(sel)] == current && sel == p) {
            if (plate)
                registration::ShowPlate(sheet_, current);
            else
                registration::ShowNut(sheet_, current);
            return;
        }
        filling_ = true;
        combo->setCurrentIndex(p);
        filling_ = false;
        if (plate)
            onPlate(p);
        else
            onNut(p);
    };
    reselect(cboPlate_, reg.intCboPlateNo, reg.intCurPlateNo, true);
    reselect(cboNut_, reg.intCboNutNo, reg.intCurNutNo, false);
    // For product code 2 the detail button depends on the steel kind, so it is worked out again.
    setDetailKind();
}

// Derives intDetailKind_ from the product's codes and the steel kind, and with it the caption and
// visibility of cmdSub_. The number also steers the strip, the hidden columns and the dialog that
// cmdSub_ opens, so a new case here has to be checked against the comparisons in onProduct and
// setUnit.
void cdlgS1::setDetailKind()
{
    const TmstCacheRow* product = productRow();
    // Without a product the code is 0, which matches no case and leaves the button hidden.
    const int code = product ? product->master.intCode : 0;
    const int me = product ? product->master.intMeCode : 0;
    const int sta = registrationState().intCurSta;
    QString text;
    intDetailKind_ = 0;
    if (code == 1) {
        switch (me) {
        case 6: intDetailKind_ = 1; text = QStringLiteral("KTB設定..."); break;
        case 7: intDetailKind_ = 3; text = QStringLiteral("SSL設定..."); break;
        case 9: intDetailKind_ = 4; text = QStringLiteral("SuperMC設定..."); break;
        case 15: intDetailKind_ = 5; text = QStringLiteral("SSL設定..."); break;
        case 16: intDetailKind_ = 6; text = QStringLiteral("SSL設定..."); break;
        case 17: intDetailKind_ = 7; text = QStringLiteral("ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ設定..."); break;
        case 19: intDetailKind_ = 8; text = QStringLiteral("先端固定長設定..."); break;
        case 20: intDetailKind_ = 9; text = QStringLiteral("QSA設定..."); break;
        default: break;
        }
    } else if (code == 2 && me == 1 && sta >= 1 && sta <= 3) {
        // The first standard, index 0, has no detail dialog. Index 1 gets the mansion length
        // caption, and 2 and 3 get the one for the minimum anchor body length.
        intDetailKind_ = 2;
        text = sta == 1 ? QStringLiteral("マンション長設定") : QStringLiteral("アンカー体最低長設定");
    }
    if (intDetailKind_ != 0)
        cmdSub_->setText(text);
    cmdSub_->setVisible(intDetailKind_ != 0);
}

// Reads intDetailKind_ for the caption, so setDetailKind has to run first: kind 1 states its loads
// per pair of strands, the others per strand.
void cdlgS1::showStrip(bool on)
{
    picPC_->setVisible(on);
    stripCaption_->setText(intDetailKind_ == 1 ? QStringLiteral("PC鋼より線 1対あたり")
                                               : QStringLiteral("PC鋼より線 1本あたり"));
    stripCaption_->adjustSize();
}

// Copies the plate and nut numbers and the strand loads of the selected standard into working
// fields. Edits to the strand loads stay in those fields until putAll hands them over. setUnit at
// the end puts the new loads on display.
void cdlgS1::takeStandard()
{
    RegistrationState& reg = registrationState();
    const TmstCacheRow* product = productRow();
    if (!product)
        return;
    const typTMSTSTAINF& sta = product->master.usrSTA[size_t(std::clamp<int>(reg.intCurSta, 0, 6))];
    reg.intCurPlateNo = sta.intPlateNo;
    reg.intCurNutNo = sta.intNutNo;
    lngStrandTus_ = sta.lngTenLd;
    lngStrandTys_ = sta.lngSurLd;
    setUnit(intUnit_);
}

// Has to run again after each refill of the grid. The result depends on the unit, the material,
// whether column 3 is hidden and the picker mode, so these must be up to date beforehand.
void cdlgS1::formatColumns()
{
    // Number cells: whole numbers where the catalogue keeps whole numbers.
    auto numbers = [this](int col, int decimals, double lo, double hi) {
        sheet_.setCellType(col, grid::SheetModel::All, grid::CellType::Number);
        sheet_.setDecimals(col, grid::SheetModel::All, decimals);
        sheet_.setNumberRange(col, grid::SheetModel::All, lo, hi);
    };
    auto declaredNumbers = [&numbers](int col, int decimals, catalog::NumberColumn column) {
        const catalog::NumberField& f = catalog::numberField(column);
        numbers(col, decimals, f.minimum, f.maximum);
    };
    const double largest = registration::LargestLoad(intUnit_);
    // The call name keeps to the width of its catalogue field.
    sheet_.setTextLimit(2, grid::SheetModel::All, catalog::textBytes(catalog::TextColumn::CallName));
    // 対象 is a box on every row, also on the rows no tendon fills yet.
    sheet_.setCellType(1, grid::SheetModel::All, grid::CellType::Check);
    sheet_.setAlignment(1, grid::SheetModel::All, Qt::AlignCenter);
    // The apparent perimeter U is a number of mm with two decimals; it is
    // static text while its column is hidden.
    if (sheet_.isColumnHidden(3))
        sheet_.setCellType(3, grid::SheetModel::All, grid::CellType::Static);
    else
        declaredNumbers(3, 2, catalog::NumberColumn::Perimeter);
    const double smallest = catalog::numberField(catalog::tensileLoadColumn(intUnit_)).minimum;
    numbers(4, 0, smallest, largest);
    numbers(5, 0, smallest, largest);
    declaredNumbers(6, 0, catalog::NumberColumn::ExtraLength);
    declaredNumbers(7, 0, catalog::NumberColumn::PlateSide);
    declaredNumbers(8, 0, catalog::NumberColumn::PlateThickness);
    declaredNumbers(9, 2, catalog::NumberColumn::PlateHole);
    declaredNumbers(10, 2, catalog::NumberColumn::NutDiameter);
    declaredNumbers(11, 0, catalog::NumberColumn::BodyCount);
    if (intZaiCode_ == 4 || intZaiCode_ == 5) {
        // These materials have no yield load of their own.
        sheet_.setBackColor(5, grid::SheetModel::All, 0xE0E0E0);
        sheet_.setLocked(5, grid::SheetModel::All, true);
    }
    // As the tendon picker the grid only shows: the rows another product or
    // steel kind brings are locked like those the picker opened with, so
    // nothing typed can reach the catalogue when that choice is saved.
    if (state().entry.ddeMode)
        lockEveryCell();
}

void cdlgS1::lockEveryCell()
{
    for (int r = 1; r <= sheet_.rowCount(); ++r)
        for (int c = 1; c <= sheet_.columnCount(); ++c)
            sheet_.setLocked(c, r, true);
}

// Shows the loads in the given unit without converting anything: the strand arrays hold a value of
// their own for each unit. Material code 1 also has its boxes and unit labels refreshed.
void cdlgS1::setUnit(int unit)
{
    intUnit_ = unit == 1 ? 1 : 0;
    const int length = intUnit_ == 1 ? 7 : 6;
    if (intZaiCode_ == 1) {
        if (intDetailKind_ != 1 && intDetailKind_ != 3 && intDetailKind_ != 4) {
            // The limit goes before the text, because QLineEdit cuts a text to the limit in force:
            // under the old limit of 6, "1234567" would become "123456".
            imTxtTenLD_->setMaxLength(length);
            imTxtSurLD_->setMaxLength(length);
            imTxtTenLD_->setText(loadText(lngStrandTus_[size_t(intUnit_)]));
            imTxtSurLD_->setText(loadText(lngStrandTys_[size_t(intUnit_)]));
        }
        for (QLabel* l : stripUnits_) {
            l->setText(registration::UnitText(intUnit_));
            l->adjustSize();
        }
    }
    registration::ShowLoads(sheet_, intUnit_);
}

// Mode 0 refills the plates, 1 the nuts and 2 both.
void cdlgS1::FillPlateNutCombos(int mode)
{
    RegistrationState& reg = registrationState();
    auto fill = [this, &reg](QComboBox* combo, int which) {
        int selected = 0;
        const QStringList items = basS1::ListPlateNutNames(which, selected);
        // Clearing and refilling would send index changes of their own, and the -1 of an empty
        // combo would set the current number to 0. The handler is therefore held back and called
        // once with the final entry.
        filling_ = true;
        combo->clear();
        combo->addItems(items);
        combo->setCurrentIndex(selected);
        filling_ = false;
        if (which == 0)
            onPlate(selected);
        else
            onNut(selected);
        (void)reg;
    };
    if (mode == 0 || mode == 2)
        fill(cboPlate_, 0);
    if (mode == 1 || mode == 2)
        fill(cboNut_, 1);
}

// Turns the combo position into a plate number, stores it where putAll will pick it up and shows
// its dimensions in the grid. No selection, or a position beyond the map, gives number 0.
void cdlgS1::onPlate(int index)
{
    RegistrationState& reg = registrationState();
    reg.intCurPlateNo = index >= 0 && index < int(reg.intCboPlateNo.size()) ? reg.intCboPlateNo[size_t(index)] : 0;
    registration::ShowPlate(sheet_, reg.intCurPlateNo);
}

// Works as onPlate does, with the map and number of the nuts.
void cdlgS1::onNut(int index)
{
    RegistrationState& reg = registrationState();
    reg.intCurNutNo = index >= 0 && index < int(reg.intCboNutNo.size()) ? reg.intCboNutNo[size_t(index)] : 0;
    registration::ShowNut(sheet_, reg.intCurNutNo);
}

// Changes that arrive while a product is loading or a combo is being filled are dropped. The unit
// goes along because loads are typed in the unit on display.
void cdlgS1::onCell(int col, int row)
{
    if (blnLoading_ || filling_)
        return;
    registration::ApplyCell(sheet_, col, row, intUnit_);
}

// Hands over the strand loads of both units together with the chosen plate and nut; 0 means
// success. Callers have to check the call names beforehand, as nothing here does.
int16_t cdlgS1::putAll()
{
    const RegistrationState& reg = registrationState();
    return registration::SaveSteelKind(reg.intCurPlateNo, reg.intCurNutNo, {lngStrandTus_, lngStrandTys_});
}

// A refused entry is replaced by the last accepted value and the box takes the focus back; the
// false result tells OK and Cancel to stop. An accepted one goes into the slot of the current unit
// and leaves the other unit's value as it was.
bool cdlgS1::validateStrand(QLineEdit* box)
{
    const bool tus = box == imTxtTenLD_;
    std::array<int32_t, 2>& stored = tus ? lngStrandTus_ : lngStrandTys_;
    const auto value = registration::CheckStrandLoad(tus ? QStringLiteral("引張荷重") : QStringLiteral("降伏荷重"),
                                                     box->text(), intUnit_);
    if (!value) {
        // setText also clears the modified mark, so the next OK does not check the restored value
        // again.
        box->setText(loadText(stored[size_t(intUnit_)]));
        box->setFocus();
        box->selectAll();
        return false;
    }
    stored[size_t(intUnit_)] = *value;
    // An entry left blank stays blank; any other is rewritten in plain digits, which drops
    // surrounding blanks.
    box->setText(box->text().trimmed().isEmpty() ? QString() : QString::number(*value));
    box->setModified(false);
    return true;
}

// Watches the two strand boxes: gaining the focus selects the text, losing it checks the entry.
// The check is skipped when the box or the dialog is no longer shown, as the focus also leaves on
// closing. Events go on to QDialog in every case, so the boxes still handle them.
bool cdlgS1::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && (box == imTxtTenLD_ || box == imTxtSurLD_)) {
        if (event->type() == QEvent::FocusIn) {
            box->setText(box->text().trimmed());
            box->selectAll();
        } else if (event->type() == QEvent::FocusOut && box->isVisible() && !isHidden()) {
            ui::guard(this, [this, box] { validateStrand(box); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Ends in one of two ways: it saves the standard, or in picker mode it puts the answer for the
// active row into ddeText and saves nothing. The call names are checked in both.
void cdlgS1::onOK()
{
    if (intZaiCode_ != 9 && !registration::AllNamed(sheet_)) {
        msg::MsgBox(QStringLiteral("呼び名を入力してください。"), msg::vbInformation);
        return;
    }
    if (!callNamesStorable(sheet_))
        return;
    EntryState& e = state().entry;
    if (!e.ddeMode) {
        // A box that was accepted on losing the focus is no longer marked as modified, so just
        // entries not yet checked are looked at here.
        for (QLineEdit* box : {imTxtTenLD_, imTxtSurLD_})
            if (box->isModified() && !validateStrand(box))
                return;
        // A failed save keeps the dialog open with what the user entered.
        if (putAll() != 0)
            return;
        accept();
        return;
    }
    // No active row means nothing was picked. The dialog still closes with accept, so the outcome
    // has to be read from ddeText and not from the dialog result.
    const int a = sheet_.activeRow();
    if (a <= 0) {
        e.ddeText = QStringLiteral("CANCELED");
        accept();
        return;
    }
    const TmstCacheRow* product = productRow();
    registration::PickerChoice choice;
    choice.product = cboTendon_->currentText();
    // The first option is visible when the product offers a choice of standards; otherwise the
    // steel kind stays empty in the answer.
    choice.steelKind = optType_[0]->isVisibleTo(Frame1_) && types_->checkedButton()
                           ? types_->checkedButton()->text()
                           : QString();
    choice.callName = sheet_.text(2, a);
    choice.perimeter = sheet_.text(3, a);
    // The perimeter text is read even from a hidden column, so the flag goes along to tell the two
    // cases apart.
    choice.perimeterHidden = sheet_.isColumnHidden(3);
    choice.tus = sheet_.text(4, a);
    choice.tys = sheet_.text(5, a);
    choice.sakuF = product ? product->master.usrSTA[size_t(std::clamp<int>(registrationState().intCurSta, 0, 6))].strSakuF
                           : QString();
    choice.row = a;
    const auto answer = registration::PickerAnswer(choice);
    if (!answer) {
        msg::MsgBox(QStringLiteral("今選択したアンカーは登録できませんでした。"), msg::vbOKOnly);
        e.ddeText = QStringLiteral("CANCELED");
    } else {
        e.ddeText = *answer;
    }
    accept();
}

// Boxes that are disabled are passed over, so the picker, which disables both, can be cancelled at
// once.
void cdlgS1::onCancel()
{
    // A strand box left with an invalid entry keeps the focus: Cancel waits.
    for (QLineEdit* box : {imTxtTenLD_, imTxtSurLD_})
        if ((box->hasFocus() || box->isModified()) && box->isEnabled() && !validateStrand(box))
            return;
    // The waiting side reads ddeText, so a cancelled choice is reported there as well as by the
    // dialog result.
    if (state().entry.ddeMode)
        state().entry.ddeText = QStringLiteral("CANCELED");
    reject();
}

void cdlgS1::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
}

// Switches off what could change the catalogue but leaves the product combo and the steel kinds
// usable, so the user can still browse. Rows brought in later are locked by formatColumns.
void cdlgS1::applyPicker()
{
    picPC_->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{cboPlate_, cmdPlateInf_, cboNut_, cmdNutInf_, cmdSub_, cmdEntry_,
                                                       imTxtTenLD_, imTxtSurLD_})
        w->setEnabled(false);
    lockEveryCell();
    vaSpread1_->setLockBackColor(0xC0FFFF);
    // An answer from an earlier use must not be taken for this one.
    state().entry.ddeText.clear();
    sheet_.setColumnHidden(1, true);
    sheet_.setBlockSelectAllowed(false);
}

// Before the dialog is on screen there is nothing to close; Load then reports the failure through
// tag_ and its return value.
void cdlgS1::closeAfterFailure()
{
    if (isVisible())
        reject();
}

void cdlgS1::onEntry()
{
    catalogdialogs::ShowSteelNames(this);
}

void cdlgS1::onPlateNames(int which)
{
    // Put into the shared state before the names dialog opens, so that it is in place for whatever
    // runs there.
    state().pintCallMode = int16_t(which);
    catalogdialogs::ShowPlateNutNames(this, which);
}

void cdlgS1::showComment()
{
    catalogdialogs::ShowPlateNutComment(this);
}

} // namespace lumo
