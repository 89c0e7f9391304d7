/*
 * Edits or copies from four sets of safety factors, one shown at a time in a grid with a comment
 * box. The constructor reads the file into the shared module state and copies that into work_, and
 * from then on the dialog changes work_ alone. Choosing another source carries the grid back into
 * the outgoing set before the new one is shown. OK in edit mode copies work_ to the shared state
 * and writes the file; in reference mode it copies the shown set to the caller's factors. The
 * loading_ flag keeps the dialog's own filling of the grid from being handled as user input.
 */
#include "reaction/forms/dlganzenkeisuu.h"
#include "reaction/setting/storedlimits.h"

#include "reaction/forms/sideframe.h"
#include "reaction/section/seinouanzen.h"
#include "reaction/side/anzengrid.h"
#include "reaction/state/modulestate.h"

#include "platform/grid/gridlimits.h"
#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"
#include "ui/commoncontrol.h"
#include "ui/guard.h"
#include "ui/keycodes.h"
#include "ui/sheetview.h"
#include "ui/textbox.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace kovo {

namespace {

// Why the file could not be written, as far as the system tells.
QString writeFailureReason(const QString& path)
{
    // The tests go from the outside in: a missing folder first, then a file that cannot be opened,
    // and if both are fine the failure must have come while entries were being written.
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        return QStringLiteral("フォルダが見つかりません。");
    QFile f(path);
    // ReadWrite does not truncate, so this trial opening leaves the content of an existing file as
    // it is.
    if (!f.open(QIODevice::ReadWrite))
        return f.errorString();
    return QStringLiteral("書き込めない項目がありました。");
}

} // namespace

// The fifteen factors of a set (side::SetupAnzenSheet): row 1 of the
// material, analysis, load and structure factors, the four member factors of
// the ultimate state and the whole serviceability row (column 3 its γb over
// column 4). A typed 0 empties the cell: the factor is not given.
#define TV_ANZEN_FACTORS(c1, c2, r1, r2)                                                                            \
    grid::ColumnLimit::number(c1, c2, limits::SafetyFactor.minimum, limits::SafetyFactor.maximum,                    \
                              limits::SafetyFactor.decimals)                                                         \
        .rows(r1, r2)                                                                                                \
        .zeroIsEmpty()
// The macro arguments are first and last column, then first and last row: (4, 4, 1, 4) is column
// 4, rows 1 to 4. The five blocks hold 2 + 3 + 4 + 3 + 3 = 15 cells.
TV_GRID_LIMITS(anzenSets, "DlgAnzenKeisuu", "SprdAnzenKeisuu",
               {TV_ANZEN_FACTORS(1, 2, 1, 1), TV_ANZEN_FACTORS(5, 7, 1, 1), TV_ANZEN_FACTORS(4, 4, 1, 4),
                TV_ANZEN_FACTORS(1, 3, 5, 5), TV_ANZEN_FACTORS(5, 7, 5, 5)})
#undef TV_ANZEN_FACTORS

DlgAnzenKeisuu::DlgAnzenKeisuu(bool isEdit, const QString& wakuzai, CDataGammaKeisuu* gamma, QWidget* owner)
    : QDialog(owner), isEdit_(isEdit), wakuzai_(wakuzai), gamma_(gamma), sheet_(std::make_unique<grid::SheetModel>())
{
    setObjectName(QStringLiteral("DlgAnzenKeisuu"));
    // A reference into the shared state, so the read below refreshes the state itself and not a
    // local copy.
    auto& set = mSubHanryoku::state().SectionDesign.AnzenSet;
    QString refusal;
    // A failed read is reported but does not stop the dialog, which goes on with whatever the
    // shared sets then hold.
    if (!basIniFile::ReadSeinouAnzen(set, mSubHanryoku::state().MainEXEPath, &refusal))
        msg::MsgBox(refusal, msg::vbOKOnly | msg::vbExclamation, QStringLiteral("安全係数"));
    // The working copy is what makes Cancel work: edits stay here until onOK assigns them back.
    work_ = set;

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("出典"), this));
    CmbSyutten = new QComboBox(this);
    CmbSyutten->setObjectName(QStringLiteral("CmbSyutten"));
    CmbSyutten->addItems({QStringLiteral("(一社）全国特定法面保護協会"), QStringLiteral("ユーザ定義1"),
                          QStringLiteral("ユーザ定義2"), QStringLiteral("ユーザ定義3")});
    top->addWidget(CmbSyutten, 1);
    top->addWidget(new QLabel(QStringLiteral("コメント"), this));
    imTComment = new ui::TextBox(this);
    imTComment->setObjectName(QStringLiteral("imTComment"));
    top->addWidget(imTComment, 2);

    SprdAnzenKeisuu = new ui::SheetView(this);
    SprdAnzenKeisuu->setObjectName(QStringLiteral("SprdAnzenKeisuu"));
    side::SetupAnzenSheet(*sheet_, wakuzai_);
    SprdAnzenKeisuu->setSheet(sheet_.get());
    ui::CommonControl::SetSpreadStyle(*SprdAnzenKeisuu);
    SprdAnzenKeisuu->setMinimumSize(820, 240);
    connect(SprdAnzenKeisuu, &ui::SheetView::changed, this,
            [this](int col, int row) { ui::guard(this, [&] { onCellChanged(col, row); }); });
    connect(SprdAnzenKeisuu, &ui::SheetView::keyDown, this,
            [this](int keyCode, int) { ui::guard(this, [&] { onKeyDown(keyCode); }); });

    auto* ok = new QPushButton(isEdit_ ? QStringLiteral("OK") : QStringLiteral("一括代入"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* box = new QVBoxLayout(this);
    box->addLayout(top);
    box->addWidget(SprdAnzenKeisuu);
    box->addLayout(buttons);
    sideui::fixedDialog(*this, QStringLiteral("安全係数"));

    // The order matters: takeSet must run while shown_ still names the outgoing set. Going from
    // index 0 to 2, the grid is stored in work_[0], then shown_ becomes 2 and work_[2] is
    // displayed. With shown_ changed first, the old figures would overwrite the new set.
    connect(CmbSyutten, &QComboBox::currentIndexChanged, this, [this](int index) {
        ui::guard(this, [this, index] {
            if (loading_ || index < 0)
                return;
            takeSet(shown_);
            shown_ = index;
            applyLock();
            showSet(shown_);
        });
    });
    CmbSyutten->setCurrentIndex(0);
    applyLock();
    showSet(0);
    // Cleared last, so that signals raised while the constructor selects and fills the first set
    // are ignored by the handlers above.
    loading_ = false;
}

// Defined here because the header only forward-declares SheetModel, and unique_ptr needs the
// complete type to delete it.
DlgAnzenKeisuu::~DlgAnzenKeisuu() = default;

void DlgAnzenKeisuu::showSet(int index)
{
    // The former value is put back instead of false: during construction loading_ is already true
    // and must remain so after this call.
    const bool was = loading_;
    loading_ = true;
    side::ShowAnzenSet(*sheet_, work_[size_t(index)], wakuzai_);
    imTComment->setText(work_[size_t(index)].Comment);
    loading_ = was;
}

void DlgAnzenKeisuu::takeSet(int index)
{
    // Stores the grid and the comment together; whatever reads work_ for the shown set after user
    // edits must call this first.
    side::TakeAnzenSet(*sheet_, work_[size_t(index)]);
    work_[size_t(index)].Comment = imTComment->text();
}

void DlgAnzenKeisuu::applyLock()
{
    // Edit mode needs no lock. Otherwise every cell from column 1 and row 1 on is locked, so the
    // takeSet done on a change of source finds no typed changes.
    if (isEdit_)
        return;
    for (int c = 1; c <= sheet_->columnCount(); ++c)
        for (int r = 1; r <= sheet_->rowCount(); ++r)
            sheet_->setLocked(c, r, true);
    imTComment->setReadOnly(true);
    imTComment->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 238);"));
}

void DlgAnzenKeisuu::onCellChanged(int col, int row)
{
    // A zero factor is not a factor: it is stored as unset.
    if (loading_ || !side::IsAnzenFactorCell(col, row))
        return;
    // An empty cell has no number and fails this test, so clearing the text here does not start
    // another round if the change is signalled again.
    if (const auto v = sheet_->number(col, row); v && *v == 0)
        sheet_->setText(col, row, QString());
}

void DlgAnzenKeisuu::onKeyDown(int keyCode)
{
    if (keyCode != ui::KeyDelete || !isEdit_)
        return;
    // The cell to clear is looked up from the active one and may be none, in which case the key
    // does nothing.
    if (const auto cell = side::AnzenDeleteCell(sheet_->activeColumn(), sheet_->activeRow()))
        sheet_->setText(cell->first, cell->second, QString());
}

void DlgAnzenKeisuu::onOK()
{
    if (isEdit_) {
        // The set on screen is not yet in work_; the other sets were stored when the user switched
        // away from them.
        takeSet(shown_);
        const QString mainPath = mSubHanryoku::state().MainEXEPath;
        auto& set = mSubHanryoku::state().SectionDesign.AnzenSet;
        // Kept because the shared state is assigned before the write; on failure it goes back, so
        // the state does not hold factors that the file lacks.
        const section::AnzenSetArray before = set;
        set = work_;
        if (!basIniFile::WriteSeinouAnzen(set, mainPath)) {
            // Nothing is lost: the sets stay in the dialog for another try.
            set = before;
            const QString path = basIniFile::SeinouAnzenPath(mainPath);
            msg::MsgBox(QStringLiteral("安全係数のファイルを保存できませんでした。\r%1\r%2")
                            .arg(QDir::toNativeSeparators(path), writeFailureReason(path)),
                        msg::vbExclamation);
            // Leaves before accept(), so the dialog stays open and result_ stays false.
            return;
        }
    } else if (gamma_) {
        // Without a target nothing is copied, yet the dialog still closes with a true result.
        side::CopyAnzenSet(work_[size_t(shown_)], *gamma_);
    }
    result_ = true;
    accept();
}

bool DlgAnzenKeisuu::ShowForm(bool isEdit, const QString& wakuzai, CDataGammaKeisuu* gamma, QWidget* owner)
{
    DlgAnzenKeisuu dlg(isEdit, wakuzai, gamma, owner);
    sideui::showModal(dlg);
    // This is the class's own result(), which returns result_ and hides the int QDialog::result().
    return dlg.result();
}

} // namespace kovo
