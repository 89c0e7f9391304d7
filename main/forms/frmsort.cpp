/*
 * Lets the user choose three ranked sort keys and a direction for each. The constructor copies the
 * caller's arrays and builds one row per rank, select() puts a key and direction into a row, and
 * the OK handler reads the rows back into the copies. ShowForm passes those copies on only when OK
 * set ok_, so a cancelled dialog changes nothing. Ranks run from 1 to 3 throughout, and entry 0 of
 * each array is carried along unused.
 */
#include "main/forms/frmsort.h"

#include "main/forms/dialogframe.h"
#include "main/forms/formregistry.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace tervan {

// An entry's position depends on the flags, so the code, not the index, identifies a key. Code 18
// sits at index 10 of 12 entries with both flags off, and at index 13 of 16 with both on.
QList<SortKeyItem> frmSort::KeyList(bool dayConstruct, bool maintenance)
{
    QList<SortKeyItem> list = {{2, "段数"}, {3, "間隔"}, {4, "アンカー傾角"}, {5, "設計アンカー力"}, {6, "アンカー種別"},
                               {7, "テンドン規格"}, {14, "アンカー長（10m当り）"}, {15, "アンカー金額（10m当り）"}};
    if (dayConstruct)
        list.append({28, "アンカー施工日数（10m当り）"});
    list.append({16, "反力体数量（10m当り）"});
    list.append({17, "反力体金額（10m当り）"});
    if (dayConstruct)
        list.append({29, "反力体施工日数（10m当り）"});
    if (maintenance)
        list.append({26, "維持管理金額（10m当り）"});
    list.append({18, "合計（金額）"});
    if (dayConstruct)
        list.append({30, "合計（施工日数）"});
    // Code 99 is added whatever the flags, because select() falls back to it.
    list.append({99, "なし"});
    return list;
}

frmSort::frmSort(const std::array<int16_t, 4>& keys, const std::array<int16_t, 4>& orders, bool dayConstruct,
                 bool maintenance, QWidget* owner)
    : QDialog(owner), keys_(keys), orders_(orders)
{
    setObjectName(QStringLiteral("frmSort"));
    const QList<SortKeyItem> list = KeyList(dayConstruct, maintenance);
    const char* titles[] = {"", "最優先されるキー", "２番目に優先されるキー", "３番目に優先されるキー"};
    auto* box = new QVBoxLayout(this);
    for (int n = 1; n <= 3; ++n) {
        auto* frame = new QGroupBox(QString::fromUtf8(titles[n]), this);
        auto* combo = new QComboBox(frame);
        combo->setObjectName(QStringLiteral("Combo1_%1").arg(n));
        for (const SortKeyItem& item : list)
            combo->addItem(QString::fromUtf8(item.caption), int(item.code));
        combo->setMaxVisibleItems(int(list.size()));
        // As wide as its longest key as the box draws it (the box's own
        // measure of its items leaves the ink of the full-width brackets
        // of "アンカー施工日数（10m当り）" out).
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = std::max(widest, combo->fontMetrics().boundingRect(QRect(0, 0, 4000, 400), 0, combo->itemText(i)).width() + 1);
        // The style decides how much of the box is left for text, so the width is found by trial:
        // start at the size hint and add a pixel until the edit field less 2 reaches widest. With
        // widest 180, a field of 181 is still too narrow (179) and one of 182 ends the loop.
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.rect = QRect(QPoint(), combo->sizeHint());
        // The box grows until the field its text is drawn in holds it.
        while (combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo).width() - 2
               < widest)
            opt.rect.setWidth(opt.rect.width() + 1);
        combo->setMinimumWidth(opt.rect.width());
        auto* up = new QRadioButton(QStringLiteral("昇順"), frame);
        up->setObjectName(QStringLiteral("Option%1_0").arg(n));
        auto* down = new QRadioButton(QStringLiteral("降順"), frame);
        down->setObjectName(QStringLiteral("Option%1_1").arg(n));
        auto* group = new QButtonGroup(frame);
        group->addButton(up, 0);
        group->addButton(down, 1);
        auto* row = new QHBoxLayout(frame);
        row->addWidget(combo, 1);
        row->addWidget(up);
        row->addWidget(down);
        box->addWidget(frame);
        // Both arrays must hold this row's widgets before select() runs, since it finds them there
        // by rank.
        Combo1[size_t(n)] = combo;
        Option[size_t(n)] = {up, down};
        select(n, keys[size_t(n)], orders[size_t(n)]);
    }
    auto* def = new QPushButton(QStringLiteral("初期値に戻す"), this);
    def->setObjectName(QStringLiteral("CmdDefault"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("CmdOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(def);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    box->addLayout(buttons);
    makeFixedDialog(*this, QStringLiteral("計算結果の並べ替え"));

    // Resets the controls only: total cost, then design anchor force, then anchor type, all
    // ascending. keys_ and orders_ keep their values until OK, so cancelling still discards the
    // reset. These three codes are in the list under either flag.
    connect(def, &QPushButton::clicked, this, [this] {
        select(1, 18, 0);
        select(2, 5, 0);
        select(3, 6, 0);
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        for (int n = 1; n <= 3; ++n) {
            keys_[size_t(n)] = int16_t(Combo1[size_t(n)]->currentData().toInt());
            orders_[size_t(n)] = Option[size_t(n)][1]->isChecked() ? 1 : 0;
        }
        ok_ = true;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Any order other than 1 counts as ascending. A stored key 28 with dayConstruct off is not found
// and shows as 99, and pressing OK then stores 99 in its place.
void frmSort::select(int n, int16_t code, int16_t order)
{
    QComboBox* combo = Combo1[size_t(n)];
    int index = combo->findData(int(code));
    if (index < 0)
        index = combo->findData(99); // a key not offered now: none
    combo->setCurrentIndex(index);
    Option[size_t(n)][order == 1 ? 1 : 0]->setChecked(true);
}

int frmSort::ShowForm(std::array<int16_t, 4>& keys, std::array<int16_t, 4>& orders, bool dayConstruct, bool maintenance,
                      QWidget* owner)
{
    frmSort dlg(keys, orders, dayConstruct, maintenance, owner);
    ui::showModal(dlg, formRegistry());
    if (!dlg.ok_)
        return 0;
    keys = dlg.keys_;
    orders = dlg.orders_;
    return -1;
}

} // namespace tervan
