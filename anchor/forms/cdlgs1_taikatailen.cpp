/*
 * Edits the minimum and maximum load-body spacing of one of two anchor methods. The constructor
 * picks the method from the current product row, loads its pair and lays a text box over each
 * label. leave() tests one box when its validate signal fires; onOK() tests what is still pending,
 * then the order of the two values, then saves. pair_ holds the last accepted values and the boxes
 * show them as text, so a refused entry can be put back from it.
 */
#include "anchor/forms/cdlgs1_taikatailen.h"

#include "anchor/catalog/methoddetails.h"
#include "anchor/catalog/registrationstate.h"
#include "anchor/criteria/limitranges.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/forms/formregistry.h"
#include "ui/fonts.h"
#include "ui/guard.h"
#include "ui/textbox.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPushButton>

namespace lumo {

namespace {

// The minimum (i 0) or maximum (i 1) spacing box: its item name and range
// as the method's criteria file declares them.
const criteria::LimitEntry& spacingItem(int flag, int i)
{
    using criteria::Limit;
    if (flag == 0)
        return criteria::limitEntry(i == 0 ? Limit::KtbSpacingMin : Limit::KtbSpacingMax);
    return criteria::limitEntry(i == 0 ? Limit::SuperMcSpacingMin : Limit::SuperMcSpacingMax);
}

} // namespace

cdlgS1_TaikataiLen::cdlgS1_TaikataiLen(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("cdlgS1_TaikataiLen"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), 9));

    const AnchorState& s = state();
    const int row = registrationState().intCurTmstRow;
    // The index is tested against the count in use and the vector's real size, so the element is
    // known to exist before its address is taken. Without a known row product stays null and the
    // dialog falls back to flag 0.
    const bool known = row >= 0 && row < s.intTmstRowCount && row < int(s.usrTmstRow.size());
    const typTMSTINF* product = known ? &s.usrTmstRow[size_t(row)].master : nullptr;
    // The whole && chain is the condition of the ?:, so 1 needs a product with both codes
    // matching; intCode 1 with intMeCode 8 gives 0. flag_ must be set before the title, the pair
    // and the limits are chosen by it.
    flag_ = product && product->intCode == 1 && product->intMeCode == 9 ? 1 : 0;
    setWindowTitle(flag_ == 0 ? QStringLiteral("KTB永久アンカー設定") : QStringLiteral("SuperMCアンカー設定"));
    pair_ = methoddetail::SpacingPair(flag_);

    // Each box lies over the blank part of its label, after "＝".
    const QString blank(6, QChar(0x3000));
    const int x = ui::twipsToPixels(300);
    for (int i = 0; i < 2; ++i) {
        const QString item = QString::fromUtf8(spacingItem(flag_, i).item);
        auto* label = new QLabel(item + QChar(0x3000) + QStringLiteral("＝") + blank + QStringLiteral("(m)"), this);
        label->setObjectName(QStringLiteral("Label3(%1)").arg(i));
        const int y = ui::twipsToPixels(300 + 480 * i);
        label->move(x, y);
        label->adjustSize();
        auto* box = new ui::TextBox(this);
        box->setObjectName(i == 0 ? QStringLiteral("imTxtMin") : QStringLiteral("imTxtMax"));
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Measured in the label's own font, so that the box covers exactly the six full-width
        // blanks. The text measured here must stay the same as the start of the label's text.
        const int left = x + label->fontMetrics().horizontalAdvance(item + QChar(0x3000) + QStringLiteral("＝"));
        const int width = label->fontMetrics().horizontalAdvance(blank);
        box->setGeometry(left, y - ui::twipsToPixels(45), width, ui::twipsToPixels(300));
        box->setText(methoddetail::SpacingText(pair_[size_t(i)]));
        // i is captured by value because the handler outlives the loop. cancel is the reverse of
        // leave()'s result: a refused entry sets it to true.
        connect(box, &ui::EntryBox::validate, this, [this, i](bool* cancel) {
            ui::guard(this, [this, i, cancel] { *cancel = !leave(i); });
        });
        boxes_[size_t(i)] = box;
    }
    const QFont buttonFont = ui::font(QStringLiteral("ＭＳ Ｐゴシック"), 9);
    auto button = [&](const QString& name, const QString& text, int left) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setFont(buttonFont);
        b->setGeometry(QRect(ui::twipsToPixels(left), ui::twipsToPixels(1320), ui::twipsToPixels(1215),
                             ui::twipsToPixels(375)));
        b->setAutoDefault(false);
        return b;
    };
    auto* ok = button(QStringLiteral("OKButton"), QStringLiteral("OK"), 1080);
    auto* cancel = button(QStringLiteral("CancelButton"), QStringLiteral("キャンセル"), 2460);
    setFixedSize(ui::twipsToPixels(3960), ui::twipsToPixels(1950));
    connect(ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { reject(); }); });
}

void cdlgS1_TaikataiLen::ShowForm(QWidget* owner)
{
    cdlgS1_TaikataiLen dlg(owner);
    ui::showModal(dlg, formRegistry());
}

bool cdlgS1_TaikataiLen::leave(int i)
{
    ui::TextBox* box = boxes_[size_t(i)];
    float& held = pair_[size_t(i)];
    const criteria::LimitEntry& item = spacingItem(flag_, i);
    const auto value = methoddetail::CheckSpacing(QString::fromUtf8(item.item), box->text(), item.minimum, item.maximum);
    // held refers into pair_, so an accepted value is stored at once. The box is rewritten either
    // way: with the accepted value in its standard format, or with the earlier one after a
    // refusal.
    if (value)
        held = *value;
    box->setText(methoddetail::SpacingText(held));
    return value.has_value();
}

void cdlgS1_TaikataiLen::onOK()
{
    // An entry typed last and not yet left is tested as leaving it would.
    for (int i = 0; i < 2; ++i) {
        ui::TextBox* box = boxes_[size_t(i)];
        // leave() and the constructor both write the box as SpacingText() of the held value, so a
        // differing text means an entry not yet tested. An unchanged box is not tested again.
        if (box->text() != methoddetail::SpacingText(pair_[size_t(i)]) && !leave(i)) {
            box->setFocus();
            return;
        }
    }
    // Compared only after both boxes have passed their own limits. A refusal here leaves pair_ and
    // the boxes as entered and returns to the minimum.
    if (!methoddetail::CheckSpacingOrder(pair_)) {
        boxes_[0]->setFocus();
        return;
    }
    if (methoddetail::SaveSpacing(flag_, pair_) == 0)
        accept();
}

} // namespace lumo
