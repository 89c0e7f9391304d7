/*
 * Shows three explanation windows with fixed text. Each constructor passes its name and title to
 * ExplanationDialog and then adds lines and gaps in reading order, so the order of the calls is
 * the layout. Each static ShowForm makes its dialog a local, runs it through execCentredOnOwner
 * and returns nothing to the caller.
 */
#include "cost/forms/ijikanriexplanations.h"

#include "ui/fonts.h"

#include <QLabel>

namespace qost {

namespace {

// Sets the font of a single label. Only the first line of two of the windows goes through here;
// their other lines keep the font addLine gave them.
void gothic(QLabel* l)
{
    l->setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), 9));
}

} // namespace

DlgIjikanriSuuryo::DlgIjikanriSuuryo(QWidget* owner)
    : ExplanationDialog(QStringLiteral("DlgIjikanriSuuryo"), QStringLiteral("維持管理工の数量計算について"), owner)
{
    addLine(QStringLiteral("リフトオフ試験工および再緊張定着工の数量(本)は、以下のように算出します。"));
    addGap();
    addLine(QStringLiteral("数量 (本) ＝ アンカー1本(※) × 実施率 (%) ÷ 100 (%) × 実施回数"));
    addLine(QStringLiteral("(※)自動計算の場合は、10m当りのアンカー本数"));
    addGap();
    addLine(QStringLiteral("設定方法を\"本数\"にした場合、実施率(%)は以下のように算出します。"));
    // Worked example: 100 m at 2.5 m spacing in 2 rows makes 80 anchors, so 20 carried out are
    // 25%; 100 would be 125% and count as 100%.
    addLine(QStringLiteral("実施率 (%) ＝ 施工延長当りの実施本数 ÷ 全体本数 × 100 (%)"));
    addLine(QStringLiteral("全体本数 ＝ 施工延長 ÷ 水平間隔 × 施工段数"));
    addLine(QStringLiteral("(実施率 (%) ＞ 100% の場合は100% にします)"));
}

void DlgIjikanriSuuryo::ShowForm(QWidget* owner)
{
    DlgIjikanriSuuryo dlg(owner);
    dlg.execCentredOnOwner();
}

DlgIjikanribugakari::DlgIjikanribugakari(QWidget* owner)
    : ExplanationDialog(QStringLiteral("DlgIjikanribugakari"), QStringLiteral("維持管理工の歩掛について"), owner)
{
    gothic(addLine(QStringLiteral("くさびナットの歩掛（施工日数）については、\"クサビ\"、\"ナット\"の")));
    addLine(QStringLiteral("いづれの歩掛に準拠するかを選択して下さい。"));
    addLine(QStringLiteral("歩掛の詳細については、［維持管理について］ボタンをクリックして下さい。"));
}

void DlgIjikanribugakari::ShowForm(QWidget* owner)
{
    DlgIjikanribugakari dlg(owner);
    dlg.execCentredOnOwner();
}

DlgKintyoujigu::DlgKintyoujigu(QWidget* owner)
    : ExplanationDialog(QStringLiteral("DlgKintyoujigu"), QStringLiteral("緊張治具の計上について"), owner)
{
    gothic(addLine(QStringLiteral("再緊張余長が短い等の理由から、特殊ジャッキや緊張用治具を")));
    addLine(QStringLiteral("使用する場合、別途計上することが出来ます。"));
    addGap();
    addLine(QStringLiteral("また、計上する定着具を指定することも出来ます。"));
}

void DlgKintyoujigu::ShowForm(QWidget* owner)
{
    DlgKintyoujigu dlg(owner);
    dlg.execCentredOnOwner();
}

} // namespace qost
