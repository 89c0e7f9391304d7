/*
 * Builds the small option dialogs and the contact table in code. The three option dialogs share
 * chooseOption, which maps two radio buttons to 0 and 1 and reports a cancel as -1; each ShowForm
 * writes its caller's value back only for a result of 0 or more. The contact dialog owns a sheet
 * model, fills it from the product kind before the view receives it, and locks the product
 * columns, so nothing flows back from it.
 */
#include "reaction/forms/frmsettingoptions.h"

#include "reaction/forms/sideframe.h"
#include "reaction/record/haninfdefaults.h"

#include "platform/grid/sheetmodel.h"
#include "ui/commoncontrol.h"
#include "ui/sheetview.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace kovo {

namespace {

// Shows the two options with option `selected` chosen; the chosen option
// after OK, or -1 after Cancel.
int chooseOption(const QString& caption, const QString& optionName, const QString& with, const QString& without,
                 int selected, QWidget* owner)
{
    // The dialog lives on the stack and owns its widgets as children, so the choice has to be read
    // from the group before this function returns.
    QDialog dlg(owner);
    dlg.setObjectName(QStringLiteral("frmSetting"));
    auto* frame = new QGroupBox(QStringLiteral("積算項目"), &dlg);
    auto* fl = new QVBoxLayout(frame);
    auto* group = new QButtonGroup(&dlg);
    const QString texts[2] = {with, without};
    for (int i = 0; i < 2; ++i) {
        auto* opt = new QRadioButton(texts[i], frame);
        opt->setObjectName(QStringLiteral("%1_%2").arg(optionName).arg(i));
        // The explicit id ties each button to its index, so checkedId() later gives 0 for the
        // first text and 1 for the second.
        group->addButton(opt, i);
        fl->addWidget(opt);
    }
    // A stored value other than 0 or 1 has no button, so the dialog then opens with neither option
    // chosen.
    if (auto* b = group->button(selected))
        b->setChecked(true);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dlg);
    ok->setObjectName(QStringLiteral("OKButton"));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), &dlg);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    QObject::connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dlg, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* box = new QVBoxLayout(&dlg);
    box->addWidget(frame);
    box->addLayout(buttons);
    sideui::fixedDialog(dlg, caption);
    // Closing the window by its title bar also ends as a rejection and so counts as Cancel.
    if (sideui::showModal(dlg) != QDialog::Accepted)
        return -1;
    // With nothing chosen checkedId() is -1, which becomes 1: a stored 5 that is confirmed without
    // a click comes back as 1, the "without" option.
    return group->checkedId() == 0 ? 0 : 1;
}

const QString kJointWith = QStringLiteral("ジョイント工(目地工)有り");
const QString kJointWithout = QStringLiteral("ジョイント工(目地工)なし");

} // namespace

bool frmSettingPUC::ShowForm(int16_t& kept, int16_t& joint, QWidget* owner)
{
    (void)kept;
    const int r = chooseOption(QStringLiteral("詳細設定(PUC受圧板) "), QStringLiteral("OptJoint"), kJointWith,
                               kJointWithout, joint, owner);
    if (r < 0)
        return false;
    joint = int16_t(r);
    return true;
}

bool frmSettingPC::ShowForm(int16_t& joint, QWidget* owner)
{
    const int r = chooseOption(QStringLiteral("詳細設定(PCフレーム) "), QStringLiteral("OptJoint"), kJointWith,
                               kJointWithout, joint, owner);
    if (r < 0)
        return false;
    joint = int16_t(r);
    return true;
}

// The flag runs opposite to the option index: true selects option 0 and false option 1, and the
// result is turned back with r == 0.
bool frmSettingAPL::ShowForm(bool& sheetLaid, QWidget* owner)
{
    // Half-width brackets, as in the captions of the other product dialogs.
    const int r = chooseOption(QStringLiteral("詳細設定(アンカーパネル)"), QStringLiteral("OptTousuiSheetType"),
                               QStringLiteral("透水シート敷設工あり"), QStringLiteral("透水シート敷設工なし"),
                               sheetLaid ? 0 : 1, owner);
    if (r < 0)
        return false;
    sheetLaid = r == 0;
    return true;
}

// The model has one data column and seven rows, counted from 1; column 0 carries the row headings,
// hence the r + 1 for a zero-based index.
frmSettingContact::frmSettingContact(int16_t typeHan, QWidget* owner)
    : QDialog(owner), sheet_(std::make_unique<grid::SheetModel>(1, 7))
{
    setObjectName(QStringLiteral("frmSettingContact"));
    auto* view = new ui::SheetView(this);
    view->setObjectName(QStringLiteral("SprdContact"));
    const char* heads[7] = {"製品名", "連絡先", "住所", "TEL", "FAX", "URL", "E-mail"};
    for (int r = 0; r < 7; ++r)
        sheet_->setText(0, r + 1, QString::fromUtf8(heads[r]));
    sheet_->setColumnWidth(0, 10);
    FillTable(typeHan);
    view->setSheet(sheet_.get());
    ui::CommonControl::SetSpreadStyle(*view);
    view->setMinimumSize(560, 200);
    auto* box = new QVBoxLayout(this);
    box->addWidget(view);
    auto* h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(sideui::closeButton(*this));
    box->addLayout(h);
    sideui::fixedDialog(*this, QStringLiteral("連絡先"));
}

// Defined here because the header only forward-declares SheetModel, and the unique_ptr needs the
// complete type to delete it.
frmSettingContact::~frmSettingContact() = default;

// Kinds outside the listed cases, such as 9, 10 and 13 in the middle of the range, have no
// supplier.
int frmSettingContact::SupplierCount(int16_t typeHan)
{
    switch (typeHan) {
    case 5: case 6: case 7: case 8: case 11: case 12:
    case 14: case 15: case 16: case 17: case 18: case 19:
        return 1;
    case 20:
        return 2;
    default:
        return 0;
    }
}

void frmSettingContact::FillTable(int16_t typeHan)
{
    constexpr double width = 50; // the designed width of the single column
    const int n = SupplierCount(typeHan);
    // At least one column remains even for a kind without a supplier, so that column 1 can be
    // written below.
    sheet_->setColumnCount(std::max(n, 1));
    // The range check keeps at() within the list; a kind outside it gets an empty product name.
    const QString product = typeHan >= 0 && typeHan < hanrec::HanKindNames().size()
                                ? hanrec::HanKindNames().at(typeHan)
                                : QString();
    if (n == 0) {
        // No supplier: the one column stays empty and, like every contact
        // cell, is shown and never edited.
        sheet_->setColumnWidth(1, width);
        SetColumn(1, QString());
        return;
    }
    if (n == 1) {
        sheet_->setColumnWidth(1, width);
        SetColumn(1, product);
        return;
    }
    // Two suppliers share the width of one: the first column gets floor(50 / 2) = 25, the second
    // 50 - 25 - 0.2 = 24.8.
    const double first = std::floor(width / 2);
    sheet_->setColumnWidth(1, first);
    sheet_->setColumnWidth(2, width - first - 0.2);
    SetColumn(1, product);
    SetColumn(2, product);
    // Both columns carry the same product name, so their first row is joined into one cell above
    // the two suppliers.
    sheet_->joinCells({1, 1, 2, 1});
}

void frmSettingContact::SetColumn(int col, const QString& product)
{
    // Only the product name is delivered; the supplier rows stay empty.
    sheet_->setText(col, 1, product);
    for (int r = 1; r <= 7; ++r) {
        sheet_->setCellType(col, r, grid::CellType::Static);
        sheet_->setLocked(col, r, true);
    }
}

void frmSettingContact::ShowForm(int16_t typeHan, QWidget* owner)
{
    frmSettingContact dlg(typeHan, owner);
    sideui::showModal(dlg);
}

} // namespace kovo
