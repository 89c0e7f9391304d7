/*
 * Lets the user choose for each of ten soil classes whether it is shown, taking and keeping the
 * choices as Flags. SetDisp loads them into the lists and cells, each list writes its text into
 * its cell, and onOK reads the cells back into flags_. SetDisp has to run before ShowForm, because
 * it gives the cells their first text. Cancelling leaves flags_ as SetDisp set it.
 */
#include "cost/forms/frmgeochoice.h"

#include "cost/forms/formregistry.h"

#include "ui/commoncontrol.h"
#include "ui/fonts.h"
#include "ui/guard.h"
#include "ui/sheetview.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace qost {

namespace {

// The order is the numbering: entry r - 1 names sheet row r and flag r, so 粘性土 is row 2 and
// flags_[2].
const char* const kSoils[10] = {"削孔なし", "粘性土", "砂質土", "崩積土", "礫質土",
                                "砂礫",     "玉石",   "軟岩",   "中硬岩", "硬岩"};

} // namespace

frmGeoChoice::frmGeoChoice(QWidget* owner) : QDialog(owner), sheet_(1, 10)
{
    setObjectName(QStringLiteral("frmGeoChoice"));
    setWindowTitle(QStringLiteral("土質表示選択"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ui::font(QStringLiteral("ＭＳ Ｐゴシック"), 9));

    SprdGeo = new ui::SheetView(this);
    SprdGeo->setObjectName(QStringLiteral("SprdGeo"));
    SprdGeo->setSheet(&sheet_);
    ui::CommonControl::SetSpreadStyle(*SprdGeo);
    sheet_.setText(0, 0, QStringLiteral("土質"));
    sheet_.setText(1, 0, QStringLiteral("列表示"));
    sheet_.setColumnWidth(0, 10);
    sheet_.setColumnWidth(1, 10);
    for (int r = 1; r <= 10; ++r) {
        sheet_.setText(0, r, QString::fromUtf8(kSoils[r - 1]));
        // The choice is made in the list laid over the cell, which writes
        // its text there; the cell itself takes no typing or pasting.
        sheet_.setLocked(1, r, true);
        auto* combo = new QComboBox(SprdGeo);
        combo->setObjectName(QStringLiteral("CmbDisp_%1").arg(r));
        combo->addItems({QStringLiteral("する"), QStringLiteral("しない")});
        // The view's model counts from 0 without the headings, so sheet cell (1, r) is model row r
        // - 1, column 0.
        SprdGeo->setIndexWidget(SprdGeo->model()->index(r - 1, 0), combo);
        shows_[std::size_t(r - 1)] = combo;
        // Connected after addItems, so filling the list writes nothing to the cell.
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this, r, combo] { sheet_.setText(1, r, combo->currentText()); });
    }
    SprdGeo->setFixedSize(200, 290);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* v = new QVBoxLayout(this);
    v->addWidget(SprdGeo);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    v->addLayout(buttons);
    v->setSizeConstraint(QLayout::SetFixedSize);
}

frmGeoChoice::~frmGeoChoice()
{
    // sheet_ is a member and is destroyed before the base class deletes the child widgets; the
    // view must let go of it first.
    SprdGeo->setSheet(nullptr);
}

void frmGeoChoice::SetDisp(const Flags& flags)
{
    flags_ = flags;
    for (int r = 1; r <= 10; ++r) {
        QComboBox* combo = shows_[std::size_t(r - 1)];
        combo->setCurrentIndex(flags_[std::size_t(r)] ? 0 : 1);
        // Written directly as well, since setCurrentIndex sends no signal when the index stays the
        // same: a new list already stands at 0, する.
        sheet_.setText(1, r, combo->currentText());
    }
}

void frmGeoChoice::ShowForm()
{
    // The size has to be settled first, as the centring below uses the frame's size.
    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
    ui::showModal(*this, formRegistry());
}

void frmGeoChoice::onOK()
{
    // Only the exact text する counts as shown. Element 0 is not touched and keeps what SetDisp
    // passed.
    for (int r = 1; r <= 10; ++r)
        flags_[std::size_t(r)] = sheet_.text(1, r) == QStringLiteral("する");
    accept();
}

} // namespace qost
