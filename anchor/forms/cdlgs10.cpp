/*
 * Edits the name and the seven type names of one user tendon, reading the cached master rows and
 * leaving the writing to steelnames. Load has to run before the dialog is shown: it fills the
 * combo box and listed_ side by side, so that position p of the box means cache row listed_[p - 1]
 * and position 0 a new tendon. A selection copies the row's names into the entry controls. OK
 * decides from the position and the name whether to register, rename or delete, and the owner's
 * list is refilled only after that has succeeded.
 */
#include "anchor/forms/cdlgs10.h"

#include "anchor/catalog/catalogtexts.h"
#include "anchor/catalog/steelnames.h"
#include "anchor/catalog/registrationstate.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/forms/cdlgs1.h"
#include "platform/grid/gridlimits.h"
#include "platform/msg/messagebox.h"
#include "ui/commoncontrol.h"
#include "ui/fonts.h"
#include "ui/guard.h"
#include "ui/sheetview.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace lumo {

namespace {

QRect twips(int x, int y, int w, int h)
{
    return QRect(ui::twipsToPixels(x), ui::twipsToPixels(y), ui::twipsToPixels(w), ui::twipsToPixels(h));
}

// Cuts ASCII blanks only; a full-width space stays, so a name made of those alone does not count
// as empty in onOK.
QString rtrim(QString s)
{
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

// Row count of the grid and size of the array given to RegisterOrChange; onSelect reads usrSTA at
// 0 to kTypes - 1, that is 0 to 6.
constexpr int kTypes = 7;

} // namespace

// The names of the seven types (standards) of a user tendon, as wide as the
// catalogue's type-name field.
TV_GRID_LIMITS(steelTypeNameGrid, "cdlgS10", "sprType",
               {grid::ColumnLimit::text(1, 1, catalog::textBytes(catalog::TextColumn::SteelKindName)).rows(1, kTypes)});

// Only builds the controls: the list and the names stay empty until Load. The dialog and grid
// object names set here are the same pair that the grid limits above are declared under, so change
// them together.
cdlgS10::cdlgS10(cdlgS1* owner)
    : QDialog(owner)
    , owner_(owner)
    , sheet_(1, kTypes)
{
    setObjectName(QStringLiteral("cdlgS10"));
    setWindowTitle(QStringLiteral("テンドン名変更"));
    // Tall enough for all seven types, so no type is emptied unseen.
    setFixedSize(ui::twipsToPixels(4170), ui::twipsToPixels(4305));
    setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), 9));
    auto label = [this](const QString& name, const QString& text, int x, int y) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->move(ui::twipsToPixels(x), ui::twipsToPixels(y));
        l->adjustSize();
    };
    label(QStringLiteral("Label1(0)"), QStringLiteral("鋼材名"), 240, 285);
    cboTendon_ = new QComboBox(this);
    cboTendon_->setObjectName(QStringLiteral("cboTendon"));
    cboTendon_->setGeometry(twips(1110, 240, 2715, 300));
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(twips(240, 710, 3690, 20));
    label(QStringLiteral("Label1(1)"), QStringLiteral("鋼材名"), 240, 1065);
    imTxtTen_ = new QLineEdit(this);
    imTxtTen_->setObjectName(QStringLiteral("imTxtTen"));
    imTxtTen_->setGeometry(twips(1080, 1005, 2715, 315));
    label(QStringLiteral("Label1(2)"), QStringLiteral("鋼材種別"), 240, 1440);
    auto* grid = new ui::SheetView(this);
    grid->setObjectName(QStringLiteral("sprType"));
    grid->setGeometry(twips(1080, 1440, 2955, 2280));
    sheet_.setColumnWidth(0, 4.0);
    sheet_.setColumnWidth(1, 18.37);
    // The column is headed by what its rows hold, so that a refused entry
    // is named by it.
    sheet_.setText(1, 0, QStringLiteral("鋼材種別"));
    for (int r = 1; r <= kTypes; ++r)
        sheet_.setRowHeight(r, 12.0);
    sheet_.setTextLimit(1, grid::SheetModel::All, catalog::textBytes(catalog::TextColumn::SteelKindName));
    grid->setSheet(&sheet_);
    ui::CommonControl::SetSpreadStyle(*grid);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setFont(ui::font(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    ok->setGeometry(twips(1260, 3810, 1215, 375));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    cancel->setFont(ok->font());
    cancel->setGeometry(twips(2580, 3810, 1215, 375));

    // This signal also comes when code changes the list or its index, which is why Load blocks it
    // while refilling.
    connect(cboTendon_, &QComboBox::currentIndexChanged, this,
            [this](int i) { ui::guard(this, [this, i] { onSelect(i); }); });
    connect(ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { reject(); }); });
}

bool cdlgS10::Load()
{
    // Without the block, clearing and adding items would run onSelect while listed_ does not yet
    // match the box. It holds until Load returns.
    const QSignalBlocker block(cboTendon_);
    cboTendon_->clear();
    cboTendon_->addItem(QStringLiteral("(新規登録)"));
    listed_.clear();
    hasGroup_ = steelnames::GroupRow() >= 0;
    if (!hasGroup_) {
        msg::MsgBox(QStringLiteral("テンドンマスタファイルが破壊されている"), msg::vbOKOnly);
        return false;
    }
    const AnchorState& s = state();
    int selected = 0;
    for (int16_t r : steelnames::ListedTendons()) {
        listed_.push_back(r);
        cboTendon_->addItem(s.usrTmstRow[size_t(r)].master.strMeName);
        // Taken after the push_back, so the size already counts the new-tendon entry in front: the
        // third tendon listed gives position 3 and is found again as listed_[2]. If no row
        // matches, position 0 stays selected.
        if (r == registrationState().intCurTmstRow)
            selected = int(listed_.size());
    }
    cboTendon_->setCurrentIndex(selected);
    // The signal is still blocked, so the entry controls have to be filled by hand.
    onSelect(selected);
    return true;
}

// Position 0, and -1 for a box without selection, have no row behind them and blank all the
// entries. The names are copied out of the cache, so typing does not alter it.
void cdlgS10::onSelect(int position)
{
    const AnchorState& s = state();
    const bool tendon = position >= 1 && position <= int(listed_.size());
    const typTMSTINF* row = tendon ? &s.usrTmstRow[size_t(listed_[size_t(position - 1)])].master : nullptr;
    imTxtTen_->setText(row ? rtrim(row->strMeName) : QString());
    for (int k = 1; k <= kTypes; ++k)
        sheet_.setText(1, k, row ? rtrim(row->usrSTA[size_t(k - 1)].strStaName) : QString());
}

// An entered name registers (row -1) or renames (row 0 or higher); an empty name deletes a listed
// tendon and is refused for a new one. Each early return leaves the dialog open with what was
// typed.
void cdlgS10::onOK()
{
    // Without a group row there is nowhere to register into.
    if (!hasGroup_)
        return;
    const int position = cboTendon_->currentIndex();
    const QString name = imTxtTen_->text();
    const int row = position >= 1 && position <= int(listed_.size()) ? listed_[size_t(position - 1)] : -1;
    if (!rtrim(name).isEmpty() || row < 0) {
        if (rtrim(name).isEmpty()) {
            msg::MsgBox(QStringLiteral("鋼材名が入力されていません。\r鋼材名は必ず入力してください。"),
                        msg::vbExclamation, QStringLiteral("入力エラー"));
            imTxtTen_->setFocus();
            return;
        }
        // The type names go over as typed, empty ones included, and untrimmed like the tendon
        // name; trimming above serves only the test for emptiness.
        std::array<QString, kTypes> types;
        for (int k = 1; k <= kTypes; ++k)
            types[size_t(k - 1)] = sheet_.text(1, k);
        if (!steelnames::RegisterOrChange(row, name, types))
            return;
    } else {
        if (msg::MsgBox(QStringLiteral("削除してよろしいですか。"), msg::vbQuestion | msg::vbOKCancel,
                        QStringLiteral("削除確認")) != msg::vbOK)
            return;
        if (!steelnames::DeleteTendon(row))
            return;
    }
    if (owner_) {
        // Leaves out the new-tendon entry: position 3 passes 2, while positions 0 and 1 both pass
        // 0. It is a variable because FillTendonCombo takes a reference and may set it.
        int16_t index = int16_t(std::max(position - 1, 0));
        owner_->FillTendonCombo(index);
    }
    accept();
}

} // namespace lumo
