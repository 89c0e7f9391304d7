/*
 * Shows five modal help windows of fixed text, two of them with a drawing. Each constructor stacks
 * its lines, gaps and widgets from top to bottom, so the order of the calls is the order on the
 * screen. Each ShowForm builds its dialog on the stack, runs it and discards it on return, so
 * nothing is kept between two openings and nothing is handed back to the caller.
 */
#include "cost/forms/costexplanations.h"

#include "cost/forms/costpictures.h"

#include <QGridLayout>
#include <QLabel>

namespace qost {

namespace {

// Lines whose second part stands in a column of its own.
QWidget* twoColumns(const std::initializer_list<std::pair<const char*, const char*>>& rows)
{
    // Has no parent yet; the labels and the grid belong to it and go with it, so the caller only
    // has to place this one widget.
    auto* w = new QWidget;
    auto* grid = new QGridLayout(w);
    grid->setContentsMargins(16, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    int r = 0;
    for (const auto& [left, right] : rows) {
        grid->addWidget(new QLabel(QString::fromUtf8(left), w), r, 0);
        grid->addWidget(new QLabel(QString::fromUtf8(right), w), r, 1);
        ++r;
    }
    // The empty third column takes all spare width, which keeps the two text columns close
    // together at the left.
    grid->setColumnStretch(2, 1);
    return w;
}

} // namespace

DlgSakukouType::DlgSakukouType(QWidget* owner)
    : ExplanationDialog(QStringLiteral("DlgSakukouType"), QStringLiteral("削孔方式について"), owner)
{
    addLine(QStringLiteral("単管削孔の場合以下の土質が含まれる時は、自動的に二重管となります。"));
    // The second parts begin with a full-width colon; a column of their own lines these up
    // although the names before them differ in length.
    addWidget(twoColumns({{"国土交通省、SSLアンカー、QSAアンカー、RSIアンカー", "：軟岩、中硬岩、硬岩"},
                          {"NMアンカー", "：玉石、軟岩、中硬岩、硬岩"}}));
    addGap();
    addLine(QStringLiteral("なお、アンカー工の積算歩掛は国土交通省積算基準で行いますが、SSL永久アンカー、"));
    addLine(QStringLiteral("QSA型永久アンカー、RSIグラウンドアンカーおよびNMグラウンドアンカーは各協会の"));
    addLine(QStringLiteral("歩掛で積算します。"));
}

// The vertical position comes first, then the horizontal one. Both are ints, so swapped arguments
// would compile unnoticed.
void DlgSakukouType::ShowForm(QWidget* owner, int Ftop, int FLeft)
{
    DlgSakukouType dlg(owner);
    dlg.execAt(Ftop, FLeft);
}

DlgKumitateType::DlgKumitateType(QWidget* owner)
    : ExplanationDialog(QStringLiteral("DlgKumitateType"), QStringLiteral("組立加工方式について"), owner)
{
    addLine(QStringLiteral("アンカーの組立・加工を現場で行うか、工場で行うかを選択します。"));
    addLine(QStringLiteral("（工法名に「現場のみ」「工場のみ」と表示される工法は、選択によって切り替わりません。）"));
    addGap();
    addLine(QStringLiteral("工場組立加工の場合、現場組立加工に比べ作業人工は減りますが、"));
    addLine(QStringLiteral("その分の工場組立加工費がアンカー材料費に加算されます。"));
    addGap();
    addLine(QStringLiteral("「工場のみ」の工法は、アンカー材料の価格に工場組立加工費が含まれてい"));
    addLine(QStringLiteral("るため、工場組立加工費は加算されません。"));
}

void DlgKumitateType::ShowForm(QWidget* owner, int Ftop, int FLeft)
{
    DlgKumitateType dlg(owner);
    dlg.execAt(Ftop, FLeft);
}

// Worked example of the two formulas shown: 3 stages, a spacing of 2 m and a length of 40 m give
// 4/3 × 2/40 = 0.067 moves per anchor, and 4/3 × 10/40 = 0.333 moves per 10 m.
DlgIsetu::DlgIsetu(QWidget* owner)
    : ExplanationDialog(QStringLiteral("DlgIsetu"), QStringLiteral("ボーリングマシン移設について"), owner)
{
    addLine(QStringLiteral("ボーリングマシンの上下移動の回数を算出します。"));
    addLine(QStringLiteral("横移動は、削孔歩掛に含まれるため考慮しません。（国交省積算基準参照）"));
    addLine(QStringLiteral("移動回数は、アンカー段数に＋1回（施工基面に戻す作業）を考慮し、以下のように算出します。"));
    addGap();
    addLine(QStringLiteral("【アンカー工計算の場合（1本当り）】"));
    addLine(QStringLiteral("数量（回） ＝ (段数+1)÷段数 × 水平間隔÷実施延長"));
    addGap();
    addLine(QStringLiteral("【自動計算の場合（施工延長10m当り）】"));
    addLine(QStringLiteral("数量（回） ＝ (段数+1)÷段数 × 10m÷実施延長"));
    addGap();
    // The drawing shows the same count as the text: three stages and four moves, the last one back
    // to the base.
    addWidget(costPicture(QStringLiteral("Picture1"), CostPicture::MachineMoves));
}

void DlgIsetu::ShowForm(QWidget* owner)
{
    DlgIsetu dlg(owner);
    dlg.execCentredOnOwner();
}

DlgAshibaHaba::DlgAshibaHaba(QWidget* owner)
    : ExplanationDialog(QStringLiteral("DlgAshibaHaba"), QStringLiteral("足場工について"), owner)
{
    addLine(QStringLiteral("　自動計算時の配置断面から足場面積を計算し、"));
    addLine(QStringLiteral("足場工数量(空m3)を算出します。"));
    addLine(QStringLiteral("(アンカー工計算の足場面積は手入力になります)"));
    addGap();
    addLine(QStringLiteral("　国土交通省積算基準では、作業面の足場幅は"));
    addLine(QStringLiteral("4.5(m)を標準としております。"));
    addGap();
    addWidget(costPicture(QStringLiteral("Picture1"), CostPicture::ScaffoldSize));
}

void DlgAshibaHaba::ShowForm(QWidget* owner)
{
    DlgAshibaHaba dlg(owner);
    dlg.execCentredOnOwner();
}

// Worked example of the rule shown: 12 m2 for a whole section of 3 stages is 4 m2 per stage, and
// at a spacing of 2.5 m this gives a quantity of 10.
DlgAshibaArea::DlgAshibaArea(QWidget* owner)
    : ExplanationDialog(QStringLiteral("DlgAshibaArea"), QStringLiteral("足場工数量について"), owner)
{
    addLine(QStringLiteral("　足場工数量(空m3)は、「１段(１本)当り足場面積(m2)」×「水平間隔(m)」で"));
    addLine(QStringLiteral("算出します。"));
    addLine(QStringLiteral("　足場面積を「全段(１断面)当り」とした場合は、段数で除算した平均値が"));
    addLine(QStringLiteral("「１段(１本)当り足場面積(m2)」に代入されます。"));
}

void DlgAshibaArea::ShowForm(QWidget* owner)
{
    DlgAshibaArea dlg(owner);
    dlg.execCentredOnOwner();
}

} // namespace qost
