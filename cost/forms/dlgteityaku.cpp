/*
 * Shows a fixed help window that compares anchor methods by the way the anchor head is fixed.
 * methodTable turns the rows of kMethods into a grid of labels under a three-row heading, and the
 * constructor sets it between lines of explanation in the panel of ExplanationDialog. ShowForm
 * builds the window, runs it modally and returns nothing.
 */
#include "cost/forms/dlgteityaku.h"

#include <QGridLayout>
#include <QLabel>

namespace qost {

namespace {

// One table line, with UTF-8 text. An empty string means the method does not offer that device;
// other text is shown as it stands.
struct MethodRow {
    const char* name;
    const char* kusabi;    // under "くさび"
    const char* kusabiNut; // under "くさびナット"
    const char* nut;       // under "ナット"
    bool bothTypes;        // offers the standard and the load-adjusting type
};

// Listed in display order. Where both types fall under one device, its mark names the two types
// instead of a circle, and bothTypes is still true.
const MethodRow kMethods[] = {
    {"EHD永久アンカー", "○", "○", "", true},
    {"KPアンカー", "○", "○", "", true},
    {"KTB・引張型SCアンカー", "", "標準・調整", "", true},
    {"KTB・荷重分散型永久アンカー", "", "標準・調整", "", true},
    {"OPSアンカー", "", "○", "", false},
    {"QSA型永久アンカー", "○", "", "", false},
    {"RSIグラウンドアンカー　RSI-F-U", "", "", "○", false},
    {"RSIグラウンドアンカー　RSI-KS", "○", "", "", false},
    {"SHS永久アンカー", "○", "○", "", true},
    {"SSL-CE型永久アンカー", "○", "", "", false},
    {"SSL-M型永久アンカー", "○", "", "", false},
    {"SSL-P型永久アンカー", "○", "", "", false},
    {"SuperMCアンカー", "○", "○", "", true},
    {"VSL永久アンカー", "○", "○", "", true},
    {"スーパーフロテックアンカー", "○", "○", "", true},
    {"くさび型アンカー", "標準・調整", "", "", true},
    {"SEEEグラウンドアンカー F-TA型", "", "", "○", false},
    {"SEEEグラウンドアンカー F-UA型", "", "", "○", false},
    {"NMグラウンドアンカー", "", "", "○", false},
    {"仮設-残置式[KJS・KTB・SHS]", "○", "", "", false},
    {"SEEEグラウンドアンカー F型", "", "", "○", false},
    {"SEEEグラウンドアンカー F-U型", "", "", "○", false},
};

QLabel* cell(const QString& text, const char* back, Qt::Alignment align, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #808080; padding: 1px 4px; background: %1; }")
                         .arg(QLatin1String(back)));
    return l;
}

QWidget* methodTable()
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("TableTeityaku"));
    auto* g = new QGridLayout(w);
    g->setSpacing(0);
    g->setContentsMargins(0, 0, 0, 0);
    const char* head = "#e0fef7";
    // The heading fills rows 0 to 2. The method name spans all three and the common title spans
    // the three device columns. The nut heading spans rows 1 and 2 because, unlike the wedge and
    // the wedge nut, it has no type above it.
    g->addWidget(cell(QStringLiteral("工法名"), head, Qt::AlignCenter, w), 0, 0, 3, 1);
    g->addWidget(cell(QStringLiteral("アンカー頭部の定着方式"), head, Qt::AlignCenter, w), 0, 1, 1, 3);
    g->addWidget(cell(QStringLiteral("標準タイプ"), head, Qt::AlignCenter, w), 1, 1);
    g->addWidget(cell(QStringLiteral("荷重調整タイプ"), head, Qt::AlignCenter, w), 1, 2);
    g->addWidget(cell(QStringLiteral("くさび"), head, Qt::AlignCenter, w), 2, 1);
    g->addWidget(cell(QStringLiteral("くさびナット"), head, Qt::AlignCenter, w), 2, 2);
    g->addWidget(cell(QStringLiteral("ナット"), head, Qt::AlignCenter, w), 1, 3, 2, 1);
    // The first row below the three-row heading.
    int r = 3;
    for (const MethodRow& m : kMethods) {
        g->addWidget(cell(QString::fromUtf8(m.name), "#ffffff", Qt::AlignLeft, w), r, 0);
        // Same order as the heading columns 1 to 3, so mark c goes into column c + 1.
        const char* marks[] = {m.kusabi, m.kusabiNut, m.nut};
        for (int c = 0; c < 3; ++c) {
            const bool marked = *marks[c] != '\0';
            // RGB(255, 255, 176) marks the devices of methods with both types.
            const char* back = marked && m.bothTypes ? "#ffffb0" : "#ffffff";
            g->addWidget(cell(QString::fromUtf8(marks[c]), back, Qt::AlignCenter, w), r, c + 1);
        }
        ++r;
    }
    g->setColumnMinimumWidth(1, 90);
    g->setColumnMinimumWidth(2, 100);
    g->setColumnMinimumWidth(3, 60);
    return w;
}

} // namespace

DlgTeityaku::DlgTeityaku(QWidget* owner)
    : ExplanationDialog(QStringLiteral("DlgTeityaku"), QStringLiteral("定着方式について"), owner)
{
    addLine(QStringLiteral(" アンカー工法（メーカー）の中には、”くさび”と”くさびナット”の2種類の定着方式があります。"));
    addLine(QStringLiteral("（下表の黄色塗りの工法参照）"));
    addLine(QStringLiteral("　この工法の場合、「○標準タイプ」と「○荷重調整タイプ」で、アンカー頭部の定着具やキャップ"));
    addLine(QStringLiteral("の価格および防錆油使用量などが切り替わります。"));
    addLine(QStringLiteral("単価および材料情報の詳細については、取り扱い説明書（概算工事費編）の「3.単価」および"));
    addLine(QStringLiteral("「4.材料情報」を参照して下さい。"));
    addLine(QStringLiteral("（トップ画面メニュー[ヘルプ]-[取り扱い説明書（概算工事費編）の表示]をクリックして下さい）"));
    addGap();
    // addWidget gives the parentless table to the panel, which deletes it with the window.
    addWidget(methodTable());
    addGap();
    addLine(QStringLiteral("※KTBアンカーでは、くさびナットに標準タイプと荷重調整タイプがあります。"));
    addLine(QStringLiteral("※くさび型アンカーでは、くさびに標準タイプと荷重調整タイプがあります。"));
}

void DlgTeityaku::ShowForm(QWidget* owner)
{
    DlgTeityaku dlg(owner);
    dlg.execCentredOnScreen();
}

} // namespace qost
