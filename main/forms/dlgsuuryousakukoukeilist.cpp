/*
 * Offers drilling diameters from two grids and returns the one left in the number box. The upper
 * grid, run by the base class, holds the catalogue rows below a marker row; the lower one shows
 * fixed reference values and has handlers of its own. Cursor moves in either end in showCell,
 * which copies the cell to imNFai. take() reads that box and not the grid, so a typed diameter
 * counts just as a picked one does.
 */
#include "main/forms/dlgsuuryousakukoukeilist.h"

#include "main/forms/dialogframe.h"
#include "main/forms/formregistry.h"
#include "main/quantity/picklists.h"

#include "common/vb/vbnum.h"
#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"

#include <QBoxLayout>
#include <QLabel>

namespace tervan {

namespace {

// Shared by both grids so that their diameter columns line up: the label column of the lower grid
// is 10 + 16 = 26 wide, as much as the label and name columns above it.
constexpr double NameWidth = 16;
constexpr double TypeWidth = 10;
constexpr double LabelWidth = 10;

} // namespace

DlgSuuryouSakukoukeiList::DlgSuuryouSakukoukeiList(quantity::QuantityCatalog& catalog, int16_t mt_code,
                                                   int16_t me_code, int16_t st_code, int16_t selectindex,
                                                   const QString& kouhoumei, const QString& kikaku, QWidget* owner)
    : SuuryouPickDialog(6, owner)
{
    setObjectName(QStringLiteral("DlgSuuryouSakukoukeiList"));
    grid::SheetModel& s = *sheet_;
    s.setText(1, 0, QStringLiteral("呼び名"));
    s.setRowHeight(grid::SheetModel::HeadingRow, 56);
    s.setColumnWidth(0, LabelWidth);
    s.setColumnWidth(1, NameWidth);
    for (int c = 2; c <= 6; ++c)
        s.setColumnWidth(c, TypeWidth);

    auto* LblKouhou = new QLabel(quantity::KouhouLabel(kouhoumei), this);
    LblKouhou->setObjectName(QStringLiteral("LblKouhou"));
    auto* LblKikaku = new QLabel(quantity::KikakuLabel(kikaku), this);
    LblKikaku->setObjectName(QStringLiteral("LblKikaku"));

    // The reference row of the cost standards.
    fai_ = std::make_unique<grid::SheetModel>(5, 1);
    // With no heading row, row 1 is the whole grid and column 0 holds its label.
    fai_->setHeadingRowCount(0);
    fai_->setColumnWidth(0, LabelWidth + NameWidth);
    fai_->setText(0, 1, QStringLiteral("削孔径 (mm)"));
    for (int c = 1; c <= 5; ++c) {
        fai_->setColumnWidth(c, TypeWidth);
        fai_->setText(c, 1, QString::number(quantity::FaiReferenceValues[size_t(c - 1)]));
        fai_->setCellType(c, 1, grid::CellType::Static);
        fai_->setAlignment(c, 1, Qt::AlignRight | Qt::AlignVCenter);
    }
    fai_->setBlockSelectAllowed(false);
    SprdFai = new ui::SheetView(this);
    SprdFai->setObjectName(QStringLiteral("SprdFai"));
    SprdFai->setSheet(fai_.get());
    ui::CommonControl::SetSpreadStyle(*SprdFai);

    imNFai = new ui::NumberBox(this);
    imNFai->setObjectName(QStringLiteral("imNFai"));
    imNFai->setFormat(QStringLiteral("##0.0"));
    imNFai->setDisplayFormat(QStringLiteral("##0.#"));
    imNFai->setMinValue(0);
    imNFai->setMaxValue(999.9);
    imNFai->setFixedWidth(80);

    // The drilling types of the method: headings and the default type.
    const quantity::SakukouHeader header = catalog.SakukouHeaders(mt_code, me_code, st_code);
    // Headings 0 to 4 belong to columns 2 to 6, after the name column. Carriage returns in them
    // are turned into line feeds.
    for (int i = 1; i <= 5; ++i)
        s.setText(i + 1, 0, QString(header.headings[size_t(i - 1)]).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    const std::vector<quantity::SakukouRow> rows = catalog.SakukouRows(mt_code, me_code, st_code);
    // One row more than the catalogue has, for the marker row. The grid therefore has a row 1 even
    // when the catalogue gives none.
    s.setRowCount(int(rows.size()) + 1);
    s.setCellType(grid::SheetModel::All, grid::SheetModel::All, grid::CellType::Static);
    for (int c = 2; c <= 6; ++c)
        s.setAlignment(c, grid::SheetModel::All, Qt::AlignRight | Qt::AlignVCenter);
    // Row 1 marks the default drilling type of the standard; its row label
    // is blank (the tendons are numbered from the row below).
    s.setText(0, 1, QStringLiteral(" "));
    for (int c = 2; c <= 6; ++c)
        s.setBackColor(c, 1, SprdKikaku->headerBackColor());
    // A default column outside 2 to 6 counts as none: 4 is kept, while 7 becomes 0, so no marker
    // is written and the cursor starts in column 1.
    const int defaultColumn = header.defaultColumn >= 2 && header.defaultColumn <= 6 ? header.defaultColumn : 0;
    if (defaultColumn != 0)
        s.setText(defaultColumn, 1, QStringLiteral("1"));
    for (size_t n = 0; n < rows.size(); ++n) {
        // Row 1 is the marker, so entry 0 goes to row 2 and is labelled 1.
        const int r = int(n) + 2;
        s.setText(0, r, QString::number(n + 1));
        s.setText(1, r, rows[n].name);
        for (int i = 0; i < 5; ++i)
            s.setText(i + 2, r, rows[n].diameters[size_t(i)]);
    }
    // The cursor starts on the nominal name's diameter of the default type
    // (on its name when the method has no default type).
    const int startCol = defaultColumn != 0 ? defaultColumn : 1;
    // selectindex counts the nominal names from 1, and the marker row shifts them down by one:
    // index 3 is in row 4. An index of 0 lands on the marker row.
    placeCursor(startCol, selectindex + 1);
    imNFai->clearValue();
    // Fills the box for the starting cell. With an index of 0 no name is chosen yet and the box
    // stays empty.
    if (selectindex != 0)
        showCell(s, startCol, selectindex + 1);

    // The base class listens to SprdKikaku only, so the reference grid needs its own connections.
    connect(SprdFai, &ui::SheetView::leaveCell, this, [this](int col, int row, int newCol, int newRow, bool*) {
        ui::guard(this, [&] {
            if ((newCol != col || newRow != row) && newCol >= 0 && newRow >= 1)
                showCell(*fai_, newCol, newRow);
        });
    });
    // Clicking the cell that already has the cursor is no move, yet it puts the diameter back into
    // the box, for instance after another value was typed.
    connect(SprdFai, &ui::SheetView::clicked, this, [this](int col, int row) {
        ui::guard(this, [&] {
            if (row >= 1 && col >= 1)
                showCell(*fai_, col, row);
        });
    });

    // The column widths add up to 10 + 16 + 5 × 10 = 76. Both grids get the same pixel width,
    // which keeps their columns aligned.
    const int width = SprdKikaku->widthToPixels(LabelWidth + NameWidth + 5 * TypeWidth) + 24;
    SprdKikaku->setFixedSize(width, 300);
    SprdFai->setFixedSize(width, SprdFai->heightToPixels(14) + 8);
    auto* faiRow = new QHBoxLayout;
    faiRow->addWidget(new QLabel(QStringLiteral("削孔径 ："), this));
    faiRow->addWidget(imNFai);
    faiRow->addWidget(new QLabel(QStringLiteral("(mm)"), this));
    faiRow->addStretch();
    auto* box = new QVBoxLayout(this);
    box->addWidget(LblKouhou);
    box->addWidget(LblKikaku);
    box->addWidget(SprdKikaku);
    box->addWidget(new QLabel(QStringLiteral("【参考】"), this));
    box->addWidget(new QLabel(QStringLiteral("積算基準で用いられる主な削孔径"), this));
    box->addWidget(SprdFai);
    box->addLayout(faiRow);
    box->addLayout(buttonRow());
    makeFixedDialog(*this, QStringLiteral("削孔径の参照"));
}

// Runs before the base destructor, which detaches only the other grid. fai_ is destroyed right
// after this body, while its view lives on as a child widget.
DlgSuuryouSakukoukeiList::~DlgSuuryouSakukoukeiList() { SprdFai->setSheet(nullptr); }

// Copies the number in a cell to the box, and empties the box if the cell holds none. The sheet is
// recognised by its address because row 1 is a marker in the upper grid but real diameters in the
// lower one. On the marker row the box keeps what it had.
void DlgSuuryouSakukoukeiList::showCell(const grid::SheetModel& sheet, int col, int row)
{
    // The "1" of the marker row names the default type; it is no diameter.
    if (&sheet == sheet_.get() && row == 1)
        return;
    if (const auto v = sheet.number(col, row))
        imNFai->setValue(*v);
    else
        imNFai->clearValue();
}

void DlgSuuryouSakukoukeiList::cursorMoved(int col, int row) { showCell(*sheet_, col, row); }

// Depends on the text of the box alone and ignores the active row. If TakeFai gives no value, the
// message is shown and the dialog stays open.
bool DlgSuuryouSakukoukeiList::take()
{
    const std::optional<int32_t> fai = quantity::TakeFai(imNFai->text());
    if (!fai) {
        msg::MsgBox(MsgChooseRow, msg::vbInformation);
        return false;
    }
    Fai_ = *fai;
    return true;
}

bool DlgSuuryouSakukoukeiList::ShowForm(quantity::QuantityCatalog& catalog, int16_t mt_code, int16_t me_code,
                                        int16_t st_code, int16_t selectindex, const QString& kouhoumei,
                                        const QString& kikaku, int32_t& Fai, QWidget* owner)
{
    DlgSuuryouSakukoukeiList dlg(catalog, mt_code, me_code, st_code, selectindex, kouhoumei, kikaku, owner);
    ui::showModal(dlg, formRegistry());
    // Fai is overwritten on either outcome, so after a cancel the caller's earlier diameter is
    // replaced by 0.
    Fai = dlg.result_ ? dlg.Fai_ : 0;
    return dlg.result_;
}

} // namespace tervan
