/*
 * Builds a fixed-size note about registered unit prices, with a small contact sheet under the
 * text. The constructor fills the labels of the sheet and leaves its value column empty. A click
 * in the sheet goes to onContactClicked, which passes the text of the URL row to ShellOpenOrSay if
 * there is one.
 */
#include "ui/dlguragometanka.h"

#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/fonts.h"
#include "ui/guard.h"
#include "ui/sheetview.h"
#include "ui/shellopen.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace ui {

namespace {

const char* const kLines[] = {
    "  単価ファイル（登録単価）の価格は、対応受圧板（※）の概算価格（平均価格）になります。",
    "  実際は、各対応受圧板で価格が設定されており、また、斜面勾配などでも価格が異なります。",
    "  詳細設計の際は、単価ファイルを編集するか、「○単価を指定する」を選択し実際の価格を設定してください。",
    "（単価ファイルの編集はメニュー[概算工事費]-[単価]をクリックし、「ざぶとんわく裏込め工」を選択してください。）",
    "  なお、対応受圧板以外の反力体でも、対応できることがありますので、下記連絡先にお問い合わせ下さい。",
    "  この場合も「○単価を指定する」を選択し、実際の価格を設定してください。",
};

// The order fixes the sheet's rows: entry r - 1 labels row r, so "URL" at position 5 is row 6 and
// must stay in step with UrlRow.
const char* const kContactRows[] = {"製品名", "連絡先", "住所", "TEL", "FAX", "URL", "E-mail"};

} // namespace

DlgUragomeTanka::DlgUragomeTanka(QWidget* owner)
    : QDialog(owner)
    , contact_(1, 7)
{
    setObjectName(QStringLiteral("DlgUragomeTanka"));
    setWindowTitle(QStringLiteral("登録単価について"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), 9));

    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 6; ++i) {
        auto* label = new QLabel(QString::fromUtf8(kLines[i]), this);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        layout->addWidget(label);
    }
    auto* note = new QLabel(QStringLiteral("※対応受圧板 ・・・ "
                                           "RCクロアブロック、PCフレーム、PUC受圧板、KIT受圧板、スーパーメタルフレーム(オクト除く)、FFU受圧板"),
                            this);
    note->setObjectName(QStringLiteral("Label2"));
    ui::setForeColor(*note, ui::rgb(0, 0, 255));
    layout->addSpacing(6);
    layout->addWidget(note);
    layout->addSpacing(6);

    // The supplier's contact: labels in the header column, values in column 1.
    contact_.setHeadingRowCount(0);
    contact_.setColumnWidth(0, 10);
    contact_.setColumnWidth(1, 70);
    for (int r = 1; r <= 7; ++r) {
        contact_.setText(0, r, QString::fromUtf8(kContactRows[r - 1]));
        contact_.setRowHeight(r, 12);
        // Only the value cells need the lock against typing; a click on them is still handled
        // below.
        contact_.setLocked(1, r, true);
    }
    auto* grid = new ui::SheetView(this);
    grid->setObjectName(QStringLiteral("SprdContact"));
    // The grid works on the contact_ member through this pointer, so the sheet must not be a local
    // of the constructor.
    grid->setSheet(&contact_);
    ui::CommonControl::SetSpreadStyle(*grid);
    // Room for all seven rows at the row height set above, plus 8 pixels; a change to the row
    // count or height has to be repeated here.
    grid->setMinimumHeight(grid->heightToPixels(12) * 7 + 8);
    layout->addWidget(grid);
    connect(grid, &ui::SheetView::clicked, this,
            [this](int col, int row) { ui::guard(this, [&] { onContactClicked(col, row); }); });

    auto* ok = new QPushButton(QStringLiteral("閉じる"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { accept(); }); });
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void DlgUragomeTanka::onContactClicked(int col, int row)
{
    // Column 0 passes, so a click on the "URL" label works like one on the value.
    if (row != UrlRow || col < 0)
        return;
    // Read from column 1 whichever column was clicked; blanks alone count as empty, and then
    // nothing is opened.
    const QString url = contact_.text(1, UrlRow).trimmed();
    if (url.isEmpty())
        return;
    ui::ShellOpenOrSay(url);
}

} // namespace ui
