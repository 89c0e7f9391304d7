/*
 * Shows the section table of one frame type at a time while holding the data of all five. The
 * constructor copies the stored list to work_ and converts its items to frames_, one per combo box
 * index; switching types saves the table into frames_ before loading the next. OK converts frames_
 * back to work_, checks it, and then replaces the stored list and saves the database, undoing the
 * former if the latter fails. Item numbers and combo box positions differ in order, so each access
 * goes through itemOfListIndex or HanTypeToListIndex.
 */
#include "reaction/forms/dlgwakudanmen.h"

#include "reaction/forms/sideframe.h"
#include "reaction/frame/framehelpers.h"
#include "reaction/products/productdb.h"
#include "reaction/section/dataconverter.h"
#include "reaction/side/frametypes.h"
#include "reaction/state/modulestate.h"

#include "platform/msg/messagebox.h"
#include "ui/danmenlistview.h"
#include "ui/guard.h"
#include "ui/sheetview.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>

namespace kovo {

namespace {

// Item of the site frame-type list (1-5) of a list index (0-4).
int16_t itemOfListIndex(int index)
{
    // The mapping swaps two positions, so the same function serves in both directions: list index
    // 2 maps to 3 and thus item 4, list index 3 to item 3.
    return int16_t(side::HanTypeToListIndex(int16_t(index)) + 1);
}

std::shared_ptr<CDataGenbaFrameList> storedList()
{
    // A reference to the shared pointer, so a list created here on first use becomes the module's
    // own and later calls return the same object.
    auto& list = mSubHanryoku::state().GenbaFrameList;
    if (!list)
        list = std::make_shared<CDataGenbaFrameList>();
    return list;
}

} // namespace

DlgWakuDanmen::DlgWakuDanmen(int16_t kind, bool isEdit, bool isSingleSelect, bool hasKaisetu, QWidget* owner)
    : QDialog(owner), kind_(kind), isEdit_(isEdit), single_(isSingleSelect)
{
    setObjectName(QStringLiteral("DlgWakuDanmen"));
    work_ = std::make_shared<CDataGenbaFrameList>();
    // Edits go to this copy, so Cancel leaves the stored list untouched.
    work_->Copy(*storedList());

    CmbFrameType = new QComboBox(this);
    CmbFrameType->setObjectName(QStringLiteral("CmbFrameType"));
    for (int i = 0; i < 5; ++i)
        CmbFrameType->addItem(side::FrameTypeListText(i));
    UCtrlDanmenTable = new ui::UCtrlDanmenList(this);
    UCtrlDanmenTable->setObjectName(QStringLiteral("UCtrlDanmenTable"));
    UCtrlDanmenTable->setHasKaisetu(hasKaisetu);
    UCtrlDanmenTable->setIsEdit(isEdit);
    UCtrlDanmenTable->setIsSingleSelect(isSingleSelect);
    UCtrlDanmenTable->setHaitiLenType(nullptr);
    UCtrlDanmenTable->SetTekkinNameList(mSubHanryoku::GetTekkinNameList());
    UCtrlDanmenTable->setMinimumSize(900, 420);

    // One data object per list index: items 1, 2, 4, 3, 5.
    for (int p = 0; p < 5; ++p) {
        const int16_t item = itemOfListIndex(p);
        // A list with fewer than five items still gives five entries, the absent ones empty, so
        // frames_ can be indexed by any combo box position.
        frames_.push_back(item <= work_->Count() ? DataConverter::ToDanmenListData(*work_->item(item))
                                                 : danmenlist::DanmenListData{});
    }

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(OKButton, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* top = new QHBoxLayout;
    top->addWidget(CmbFrameType);
    top->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(cancel);
    auto* box = new QVBoxLayout(this);
    box->addLayout(top);
    box->addWidget(UCtrlDanmenTable, 1);
    box->addLayout(buttons);
    sideui::fixedDialog(*this, QStringLiteral("標準断面"));

    // A row counts as chosen once the user clicks it or moves onto it.
    connect(UCtrlDanmenTable->grid(), &ui::SheetView::clicked, this, [this](int, int row) {
        if (row >= 1)
            chosen_ = true;
    });
    connect(UCtrlDanmenTable->grid(), &ui::SheetView::leaveCell, this, [this](int, int, int, int newRow, bool*) {
        if (newRow >= 1)
            chosen_ = true;
    });
    // The row's number chooses its section as a click on one of its cells
    // does: the cursor moves onto that row, in the column it stood in.
    QHeaderView* numbers = UCtrlDanmenTable->grid()->verticalHeader();
    numbers->setSectionsClickable(true);
    connect(numbers, &QHeaderView::sectionPressed, this, [this](int section) {
        ui::guard(this, [this, section] {
            grid::SheetModel* sheet = UCtrlDanmenTable->grid()->sheet();
            // Header sections count from 0 and sheet rows from 1: section 2 is row 3, and the last
            // valid section is rowCount() - 1.
            if (!sheet || section < 0 || section >= sheet->rowCount())
                return;
            sheet->setActiveCell(sheet->activeColumn(), section + 1);
            // Set directly, because pressing a row number is not a click on a cell.
            chosen_ = true;
        });
    });
    // Index, combo box and table are brought into step before the change handler is connected;
    // otherwise the handler would call keepShown while the table holds no frame type's data yet.
    listIndex_ = side::HanTypeToListIndex(kind_);
    CmbFrameType->setCurrentIndex(listIndex_);
    ShowFrameType();
    connect(CmbFrameType, &QComboBox::currentIndexChanged, this, [this](int index) {
        ui::guard(this, [this, index] {
            if (index < 0 || index == listIndex_)
                return;
            // Must come before listIndex_ changes, since keepShown writes to the entry that
            // listIndex_ names.
            keepShown();
            listIndex_ = index;
            ShowFrameType();
        });
    });
    if (isEdit_) {
        OKButton->setText(QStringLiteral("OK"));
        CmbFrameType->setEnabled(true);
    } else {
        OKButton->setText(isSingleSelect ? QStringLiteral("代入") : QStringLiteral("一括代入"));
        // In the assign modes the frame type stays the one given by the caller.
        CmbFrameType->setEnabled(false);
    }
}

void DlgWakuDanmen::ShowFrameType()
{
    // The first three list positions are the beam kinds.
    UCtrlDanmenTable->setIsBeamKind(listIndex_ < 3);
    UCtrlDanmenTable->setData(frames_[size_t(listIndex_)]);
    UCtrlDanmenTable->Redisplay();
    // A choice belongs to the table it was made in. It is reset after Redisplay, so cursor moves
    // during the refill do not count as a choice.
    chosen_ = false;
}

void DlgWakuDanmen::keepShown()
{
    // Edits of the frame type shown so far stay with its data object.
    frames_[size_t(listIndex_)] = UCtrlDanmenTable->data();
}

void DlgWakuDanmen::onOK()
{
    // The table on screen is newer than its entry in frames_, so it is fetched before the entries
    // are converted.
    keepShown();
    // A chosen section is needed before anything is stored.
    if (single_ && !chosen_) {
        msg::MsgBox(QStringLiteral("代入する断面を選択してください。"), msg::vbInformation);
        return;
    }
    for (int p = 0; p < 5; ++p) {
        const int16_t item = itemOfListIndex(p);
        // Types without an item in work_ are skipped, so nothing is stored for them.
        if (item <= work_->Count())
            DataConverter::FromDanmenListData(frames_[size_t(p)], *work_->item(item));
    }
    // Checks every type and not just the one shown, stopping at the first bad one. It runs before
    // the stored list is touched, so a refusal changes nothing outside the dialog.
    for (int16_t item = 1; item <= work_->Count() && item <= 5; ++item) {
        if (!work_->item(item)->CheckItemData(-1)) {
            // Item 4, for example, becomes type 3 and so list index 2.
            const int index = side::HanTypeToListIndex(int16_t(item - 1));
            CmbFrameType->setCurrentIndex(index);
            // A real change of index has normally been carried out by the combo box handler
            // already, which leaves nothing to do here; this covers the case where it has not.
            if (listIndex_ != index) {
                listIndex_ = index;
                ShowFrameType();
            }
            msg::MsgBox(side::FrameTypeListText(index)
                            + QStringLiteral("に未入力の値もしくは、間違った値があります。確認してください。"),
                        msg::vbInformation);
            return;
        }
    }
    // Store in the library and the database together: when the database
    // cannot be written the library's list goes back as it was.
    auto stored = storedList();
    // Taken before the Copy below, as it is the one record of the former content.
    const auto before = stored->GetClone();
    stored->Copy(*work_);
    if (!basKikaku::SaveGenbaFrames()) {
        stored->Copy(*before);
        return;
    }
    const int16_t k = itemOfListIndex(listIndex_);
    if (k <= work_->Count()) {
        const auto frame = work_->item(k);
        const int row = UCtrlDanmenTable->chosenRow();
        // A row outside the list leaves danmen_ null, while the common settings are still handed
        // over.
        if (row >= 1 && row <= frame->DanmenList->Count())
            danmen_ = frame->DanmenList->item(int16_t(row));
        common_ = frame->DanmenCommon;
    }
    ok_ = true;
    accept();
}

bool DlgWakuDanmen::ShowForm(int16_t kind, bool isEdit, bool isSingleSelect, bool hasKaisetu,
                             std::shared_ptr<CDataDanmen>& danmen, std::shared_ptr<CDataDanmenCommon>& common,
                             QWidget* owner)
{
    DlgWakuDanmen dlg(kind, isEdit, isSingleSelect, hasKaisetu, owner);
    sideui::showModal(dlg);
    if (dlg.ok_) {
        // A null means that nothing was picked up, and the caller's own object is then kept even
        // though the result is true.
        if (dlg.danmen_)
            danmen = dlg.danmen_;
        if (dlg.common_)
            common = dlg.common_;
    }
    return dlg.ok_;
}

} // namespace kovo
