/*
 * Edits the drilling diameters of one material's tendons, one product and steel kind at a time.
 * Load() resets the registration state, fills the product list and shows the first product; it has
 * to succeed before the dialog is used. onProduct() and onSteelKind() save the sheet for the kind
 * being left, move the current index in the registration state and refill the sheet, and onOK()
 * saves the kind on show. busy_ holds back that save while the sheet is being loaded, and filling_
 * keeps signals raised by the code's own changes from being taken for user choices.
 */
#include "anchor/forms/cdlgs2.h"

#include "anchor/catalog/drilldiameters.h"
#include "anchor/catalog/registrationstate.h"
#include "anchor/catalog/tendonpicklists.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/forms/catalogdialogs.h"
#include "common/vb/vbnum.h"
#include "platform/grid/gridlimits.h"
#include "ui/commoncontrol.h"
#include "ui/fonts.h"
#include "ui/guard.h"
#include "ui/sheetview.h"
#include "ui/twips.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace lumo {

namespace {

// Column 1 is the target mark, 2 the call name, 3 the apparent perimeter, and 4 to 8 the drilling
// types 1 to 5, so a type is its column minus 3.
constexpr int kColumns = 8;

QRect twips(int x, int y, int w, int h)
{
    return QRect(ui::twipsToPixels(x), ui::twipsToPixels(y), ui::twipsToPixels(w), ui::twipsToPixels(h));
}

// Cuts trailing blanks only, so a name made up of padding becomes empty and can be tested with
// isEmpty().
QString rtrim(QString s)
{
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

} // namespace

// Row 1: the drilling type used, one box checked. Rows 2 on: a diameter in
// whole mm, 1 to 999; a 0 empties the cell (the type does not apply).
TV_GRID_LIMITS(drillDiameterGrid, "cdlgS2", "vaSpread1",
               {grid::ColumnLimit::check(4, 8).rows(1, 1),
                grid::ColumnLimit::number(4, 8, 1, 999, 0).rows(2).zeroIsEmpty()});

// The sheet has one row more than there are tendon records: row 1 holds the drilling type choice
// and the tendons start at row 2.
cdlgS2::cdlgS2(QWidget* parent)
    : QDialog(parent)
    , sheet_(kColumns, kTendonRowsPerKind + 1)
{
    setObjectName(QStringLiteral("cdlgS2"));
    setFixedSize(ui::twipsToPixels(10215), ui::twipsToPixels(6990));
    setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), 9));
    auto* label = new QLabel(QStringLiteral("鋼材名"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->move(ui::twipsToPixels(240), ui::twipsToPixels(300));
    cboTendon_ = new QComboBox(this);
    cboTendon_->setObjectName(QStringLiteral("cboTendon"));
    cboTendon_->setGeometry(twips(930, 240, 3855, 300));
    Frame1_ = new QGroupBox(QStringLiteral("鋼材種別"), this);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    Frame1_->setGeometry(twips(210, 720, 9735, 735));
    types_ = new QButtonGroup(this);
    const int lefts[] = {200, 1540, 2880, 4220, 5560, 6900, 8235};
    for (int i = 0; i < 7; ++i) {
        auto* opt = new QRadioButton(QStringLiteral("種別%1").arg(i + 1), Frame1_);
        opt->setObjectName(QStringLiteral("optType(%1)").arg(i));
        opt->setGeometry(twips(lefts[i], 180, 1365, 495));
        // The button's id is the index of the steel kind, which idToggled passes on to
        // onSteelKind().
        types_->addButton(opt, i);
        optType_[size_t(i)] = opt;
    }
    vaSpread1_ = new ui::SheetView(this);
    vaSpread1_->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1_->setGeometry(twips(240, 1620, 9720, 4725));
    sheet_.setHeadingRowCount(1);
    sheet_.setColumnWidth(0, 4.0);
    sheet_.setColumnWidth(1, 2.62);
    sheet_.setColumnWidth(2, 10.0);
    sheet_.setColumnWidth(3, 10.0);
    for (int c = 4; c <= 8; ++c)
        sheet_.setColumnWidth(c, 10.62);
    sheet_.setRowHeight(0, 39.55);
    vaSpread1_->setSheet(&sheet_);
    ui::CommonControl::SetSpreadStyle(*vaSpread1_);

    auto button = [this](const QString& name, const QString& text, const QRect& box) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setFont(ui::font(QStringLiteral("ＭＳ Ｐゴシック"), 9));
        b->setGeometry(box);
        b->setAutoDefault(false);
        return b;
    };
    cmdEntry_ = button(QStringLiteral("cmdEntry"), QStringLiteral("削孔種名設定"), twips(4620, 6510, 1815, 375));
    OKButton_ = button(QStringLiteral("OKButton"), QStringLiteral("OK"), twips(7290, 6510, 1215, 375));
    auto* cancel = button(QStringLiteral("CancelButton"), QStringLiteral("キャンセル"), twips(8730, 6510, 1215, 375));

    connect(cboTendon_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!filling_)
            ui::guard(this, [this, i] { onProduct(i); });
    });
    // A switch toggles two buttons, the old one off and the new one on. Only the one turned on is
    // handled, so the sheet is saved and refilled once.
    connect(types_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on && !filling_)
            ui::guard(this, [this, id] { onSteelKind(id); });
    });
    connect(vaSpread1_, &ui::SheetView::buttonClicked, this,
            [this](int c, int r, int d) { ui::guard(this, [this, c, r, d] { onCheck(c, r, d); }); });
    connect(vaSpread1_, &ui::SheetView::changed, this,
            [this](int c, int r) { ui::guard(this, [this, c, r] { onCell(c, r); }); });
    connect(OKButton_, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { reject(); }); });
    connect(cmdEntry_, &QPushButton::clicked, this,
            [this] { ui::guard(this, [this] { catalogdialogs::ShowDrillTypeNames(this); }); });
}

bool cdlgS2::Load()
{
    // The material index is the dialog's input, so it is carried over the reset; the rest of the
    // registration state starts from its defaults.
    const int16_t materialIndex = registrationState().intCurZairyou;
    registrationState() = RegistrationState{};
    registrationState().intCurZairyou = materialIndex;
    // Nothing has been shown yet, so the first onProduct() must not save the still unfilled sheet.
    busy_ = true;
    const int m = basS1::MaterialRow();
    if (m < 0) {
        tag_ = QStringLiteral("ERR");
        return false;
    }
    setWindowTitle(QStringLiteral("削孔径－") + state().usrTmstRow[size_t(m)].master.strMeName);
    const QStringList names = basS1::ListTendonProducts();
    const bool any = !names.isEmpty();
    // Adding the first item to an empty combo box already changes its current index. With filling_
    // set that signal is ignored, and onProduct(0) is called directly below once the controls are
    // ready.
    filling_ = true;
    cboTendon_->addItems(any ? names : QStringList{basS1::Unregistered()});
    cboTendon_->setCurrentIndex(0);
    filling_ = false;
    // Without products the list shows only the placeholder, and all that could change or save data
    // is disabled; Cancel still works.
    for (QWidget* w : std::initializer_list<QWidget*>{Frame1_, vaSpread1_, cmdEntry_, OKButton_})
        w->setEnabled(any);
    if (any)
        onProduct(0);
    // onProduct() returns nothing, so a failed read is recognised by the tag it leaves.
    if (tag_ == QStringLiteral("ERR"))
        return false;
    sheet_.setText(1, 0, QStringLiteral("対象"));
    sheet_.setText(2, 0, QStringLiteral("呼び名"));
    sheet_.setText(3, 0, QStringLiteral("見かけの周長\rU (mm)"));
    sheet_.setText(0, 1, QStringLiteral(" "));
    for (int r = 1; r <= sheet_.rowCount(); ++r)
        sheet_.setLocked(1, r, true);
    busy_ = false;
    return true;
}

// Runs after each refill of the sheet and sets up row 1 as the choice row and the rows below as
// diameters. The texts in columns 2 and 3 of row 1 form one prompt pointing at the check boxes.
void cdlgS2::formatRows()
{
    sheet_.setText(2, 1, QStringLiteral("使用する削"));
    sheet_.setText(3, 1, QStringLiteral("孔径を選択→"));
    for (int c = 1; c <= 3; ++c)
        sheet_.setLocked(c, 1, true);
    for (int c = 4; c <= 8; ++c)
        sheet_.setCellType(c, 1, grid::CellType::Check);
    for (int r = 2; r <= sheet_.rowCount(); ++r) {
        // The call name is shown here, not edited: only the diameters and
        // the drilling type are stored from this dialog.
        sheet_.setCellType(2, r, grid::CellType::Static);
        sheet_.setCellType(3, r, grid::CellType::Static);
        sheet_.setAlignment(3, r, Qt::AlignRight | Qt::AlignVCenter);
        // A diameter is a whole number of mm from 1 to 999, or nothing when
        // the drilling type does not apply (0 entered empties the cell). The
        // cells check what is typed and pasted themselves, so a refused entry
        // leaves every cell as it was and names the cell.
        for (int c = 4; c <= 8; ++c) {
            sheet_.setCellType(c, r, grid::CellType::Number);
            sheet_.setDecimals(c, r, 0);
            // The range starts at 0, not 1, so that a 0 can be typed at all; onCell() then empties
            // the cell.
            sheet_.setNumberRange(c, r, 0, 999);
            sheet_.setAlignment(c, r, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

// Rewrites the headings without refilling the sheet, so diameters entered but not yet saved stay
// in it.
void cdlgS2::RefreshHeaders()
{
    basS1::SetDrillTypeHeaders(sheet_);
}

int cdlgS2::restoredChoice() const
{
    // Until the user has checked a drilling type, a choice found invalid is
    // put back to the one the standard was loaded with.
    if (lastChecked_ != 0)
        return lastChecked_;
    return drilling::StoredSakuChoice();
}

// Saves the kind being left before a switch. A failure is reported as fatal and closes a visible
// dialog; false tells the caller to stop before it moves an index, so the registration state still
// names the kind on the sheet.
bool cdlgS2::saveOrFail()
{
    if (drilling::SaveSaku(sheet_, restoredChoice()) == 0)
        return true;
    basAnchor::FatalError();
    if (isVisible())
        reject();
    return false;
}

void cdlgS2::onProduct(int index)
{
    // A combo box reports -1 when nothing is selected, and the placeholder has no product behind
    // it.
    if (index < 0 || cboTendon_->itemText(index) == basS1::Unregistered())
        return;
    RegistrationState& reg = registrationState();
    // Must come before intCurTmstRow changes below: SaveSaku() is given the sheet and a choice but
    // no product or kind.
    if (!busy_ && !saveOrFail())
        return;
    if (index >= int(reg.intCboTendonRow.size()))
        return;
    busy_ = true;
    // intCboTendonRow runs parallel to the combo box: the entry at the item's index is that
    // product's row in usrTmstRow.
    reg.intCurTmstRow = reg.intCboTendonRow[size_t(index)];
    const typTMSTINF& product = state().usrTmstRow[size_t(reg.intCurTmstRow)].master;
    int shown = 0;
    filling_ = true;
    // A blank name means that the product has no such steel kind, and its button is hidden.
    // Checking button 0 raises no onSteelKind() while filling_ is set, so intCurSta is set to 0 by
    // hand after the loop.
    for (int n = 0; n < 7; ++n) {
        const QString name = rtrim(product.usrSTA[size_t(n)].strStaName);
        optType_[size_t(n)]->setVisible(!name.isEmpty());
        if (!name.isEmpty()) {
            optType_[size_t(n)]->setText(name);
            ++shown;
            if (n == 0)
                optType_[0]->setChecked(true);
        }
    }
    filling_ = false;
    reg.intCurSta = 0;
    // With a single kind there is nothing to choose, so its button is hidden, unless intCode is 9:
    // one name with intCode 3 hides it, with intCode 9 it stays.
    if (product.intCode != 9 && shown <= 1)
        optType_[0]->hide();
    // The tag tells Load() of the failure; a dialog already open closes instead. busy_ stays true
    // on this path, so a later switch does not save a sheet that could not be read.
    if (basS1::FillTendonSpread(2, sheet_) < 0) {
        tag_ = QStringLiteral("ERR");
        if (isVisible())
            reject();
        return;
    }
    formatRows();
    basS1::SetDrillTypeHeaders(sheet_);
    busy_ = false;
}

// Same order as onProduct(): save the old kind, move the index, refill. While busy_ is set only
// the index and the cell formats change.
void cdlgS2::onSteelKind(int i)
{
    if (!busy_ && !saveOrFail())
        return;
    registrationState().intCurSta = int16_t(i);
    if (!busy_ && basS1::FillTendonSpread(2, sheet_) < 0) {
        tag_ = QStringLiteral("ERR");
        if (isVisible())
            reject();
        return;
    }
    formatRows();
    for (int r = 1; r <= sheet_.rowCount(); ++r)
        sheet_.setLocked(1, r, true);
}

// Makes the five check boxes of row 1 exclude one another. Checking column 6 stores type 3 and
// clears the other checked box. Unchecking a box is ignored here, so lastChecked_ keeps the last
// type checked for restoredChoice().
void cdlgS2::onCheck(int col, int row, int down)
{
    if (row != 1 || down != 1 || col < 4 || col > 8)
        return;
    lastChecked_ = col - 3;
    for (int c = 4; c <= 8; ++c) {
        if (c == col)
            continue;
        const QString t = sheet_.text(c, 1);
        // A checked cell holds the text 1. At most one other box can be checked, as each new check
        // clears the one before, so the search stops at the first.
        if (vb::IsNumeric(t) && vb::Val(t) == 1) {
            sheet_.setText(c, 1, QString());
            break;
        }
    }
}

// A diameter of 0 means no diameter: the cell is emptied.
void cdlgS2::onCell(int col, int row)
{
    // Row 1 is left out because its cells are check boxes, not diameters.
    if (col < 4 || col > 8 || row < 2)
        return;
    const QString t = sheet_.text(col, row).trimmed();
    // Should setText() raise the change signal again, the second pass finds an empty cell and
    // ends.
    if (!t.isEmpty() && vb::IsNumeric(t) && basAnchor::ValInt(t) == 0)
        sheet_.setText(col, row, QString());
}

// Calls SaveSaku() itself instead of saveOrFail(), whose failure path would close the dialog and
// lose the entries.
void cdlgS2::onOK()
{
    if (drilling::SaveSaku(sheet_, restoredChoice()) == 0)
        accept();
}

} // namespace lumo
