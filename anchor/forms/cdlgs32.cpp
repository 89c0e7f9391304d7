/*
 * Draws the guideline's tables as fixed text and lines on a cell surface and sets one entry box
 * among them. The constructor picks the unit's slot of the anchor record, draws the page and fills
 * the box from that slot. Leaving the box and pressing "代入" run the same check, so an entry is
 * stored only once it is accepted. ShowForm reads the box's text back while the dialog object
 * still exists; cancelling leaves the record as it was.
 */
#include "anchor/forms/cdlgs32.h"

#include "anchor/criteria/criteriaentry.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/forms/cellpicture.h"
#include "anchor/forms/criteriadialog.h"
#include "anchor/forms/formregistry.h"
#include "common/vb/vbformat.h"
#include "ui/guard.h"
#include "ui/textbox.h"

#include <QPushButton>

namespace lumo {

namespace {

const QString Item = QStringLiteral("許容摩擦応力度");

// Row and column may be fractions: 3.5 puts a text halfway between cell rows 3 and 4.
void print(CellSurface& s, float col, float row, const QString& text)
{
    basDraw::PrintCellText(s, col, row, text, NoColor, NoColor, NoColor);
}

// A table of the guideline: widths and heights in bytes and lines, a thick
// outer frame, and the texts row by row.
void table(CellSurface& s, float col, float row, std::initializer_list<int16_t> widths,
           std::initializer_list<int16_t> heights, std::initializer_list<std::initializer_list<QString>> rows,
           bool thickFrame)
{
    // The two size lists fix the table. The texts must stay within it, as the loops below count on
    // without a check; fewer are fine, as in the first table with two heights but one row of
    // texts.
    CellTable t;
    basDraw::InitCellTable(int16_t(widths.size()), int16_t(heights.size()), t);
    int i = 1;
    // Columns and rows count from 1: of {12, 20, 16, 16}, intColWidth[1] becomes 12 and
    // intColWidth[4] becomes 16.
    for (int16_t w : widths)
        t.intColWidth[size_t(i++)] = w;
    int j = 1;
    for (int16_t h : heights)
        t.intRowHeight[size_t(j++)] = h;
    if (thickFrame)
        t.attr(1, 0, 1) = 3;
    j = 1;
    for (const auto& texts : rows) {
        i = 1;
        for (const QString& text : texts)
            t.cell(i++, j) = text;
        ++j;
    }
    basDraw::DrawCellTable(s, col, row, t);
}

} // namespace

cdlgS32::cdlgS32(QWidget* owner) : QDialog(owner)
{
    setUpCriteriaDialog(*this, QStringLiteral("cdlgS32"), QStringLiteral("定着地盤の許容摩擦応力度"), 8535, 5715);
    // Any unit other than 1 becomes 0, so unit_ is 0 or 1 wherever it indexes usrCond.
    unit_ = state().pintUnit == 1 ? 1 : 0;
    picArea = new CellPicture(this);
    picArea->setObjectName(QStringLiteral("picArea"));
    placeTwips(*picArea, 300, 210, 8175, 4935);
    imTxtValue = new ui::TextBox(picArea);
    imTxtValue->setObjectName(QStringLiteral("imTxtValue"));
    imTxtValue->setAlignment(Qt::AlignRight);
    placeTwips(*imTxtValue, 0, 0, 765, 285);
    auto* ok = criteriaButton(*this, QStringLiteral("OKButton"), QStringLiteral("代入"), 5670, 5250);
    auto* cancel = criteriaButton(*this, QStringLiteral("CancelButton"), QStringLiteral("キャンセル"), 7020, 5250);

    // All positions from here on are in cells, so the metrics come before the drawing and before
    // the box is moved.
    basDraw::SetCellMetrics(*picArea, 60);
    drawGuideline();
    print(*picArea, 4, 18.2f, QStringLiteral("τa ＝"));
    print(*picArea, 20, 18.2f, criteria::StressUnitPrint(unit_));
    const criteria::EntryRule rule = criteria::StressEntryRule(Item, unit_, 2);
    // Rounded with the rule's own pattern, so that the value a refused entry falls back to is the
    // one the box shows.
    lastValid_ = vb::RoundByFormat(state().entry.pusrAnc.usrCond[size_t(unit_)].sngStrsFri, rule.pattern);
    imTxtValue->setText(criteria::EntryText(rule, lastValid_));
    CellPlacedControl box(*imTxtValue);
    // The box was created at 0, 0; column 11 puts it between "τa ＝" at column 4 and the unit at
    // column 20.
    basDraw::MoveToCell(*picArea, box, 11, 18, 0);
    imTxtValue->setFocus();

    connect(imTxtValue, &ui::EntryBox::validate, this,
            [this](bool* cancelLeave) { ui::guard(this, [&] { *cancelLeave = !leaveBox(); }); });
    connect(ok, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onOK(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { reject(); }); });
}

// Every position is a literal cell, so a changed table width or height must be followed in the
// lines and texts laid over that table.
void cdlgS32::drawGuideline()
{
    CellSurface& s = *picArea;
    print(s, 0, 1, QStringLiteral("引抜試験による場合"));
    print(s, 62, 1, QStringLiteral("(kN/㎡)"));
    // The body is one row three lines high (rows 3 to 5), left empty here because its cells span
    // different numbers of soil types.
    table(s, 2, 2, {12, 20, 16, 16}, {1, 3},
          {{QStringLiteral("定着地盤種類"), QStringLiteral("長期･仮設時(2年以上)"), QStringLiteral("　　短　　期　　"),
            QStringLiteral("仮設時 (2年未満)")}},
          true);
    // The upper line stops after the soil column, so sand and clay share the 800 limit; the lower
    // one also crosses the long-term column and gives rock its own 1200. The short-term columns
    // stay undivided.
    basDraw::DrawCellLine(s, 0, 1.5f, 4, 13.5f, 4, NoColor, NoColor, 0, -1);
    basDraw::DrawCellLine(s, 0, 1.5f, 5, 34.5f, 5, NoColor, NoColor, 0, -1);
    print(s, 2, 3, QStringLiteral("砂質土、砂礫"));
    print(s, 2, 4, QStringLiteral("粘性土"));
    print(s, 2, 5, QStringLiteral("岩"));
    print(s, 16, 3.5f, QStringLiteral("τu/3かつ 800以下"));
    print(s, 16, 5, QStringLiteral("τu/3かつ1200以下"));
    print(s, 36, 3.5f, QStringLiteral("長期に対する値の"));
    print(s, 36, 4.5f, basDraw::AlignTextB(1, QStringLiteral("2倍"), 16));
    print(s, 53, 3.5f, QStringLiteral("長期に対する値の"));
    print(s, 53, 4.5f, basDraw::AlignTextB(1, QStringLiteral("1.5倍"), 16));
    print(s, 2, 6.2f, QStringLiteral("(注) τuは引抜試験によって求めた定着地盤の極限摩擦応力度を表す。"));
    print(s, 0, 8, QStringLiteral("引抜試験を省略する場合"));
    print(s, 80, 8, QStringLiteral("(kN/㎡)"));
    table(s, 2, 9, {33, 25, 25}, {1, 2},
          {{basDraw::AlignTextB(1, QStringLiteral("定着地盤種類"), 33),
            basDraw::AlignTextB(1, QStringLiteral("仮設時 (2年以上)"), 25),
            basDraw::AlignTextB(1, QStringLiteral("仮設時 (2年未満)"), 25)}},
          true);
    // Laid into the empty body of the table above: that one starts at row 9 with a heading one
    // line high, so its two body lines are rows 10 and 11. It keeps the outer thick frame by
    // asking for none itself.
    table(s, 2, 10, {12, 20, 25, 25}, {1, 1},
          {{QStringLiteral("砂質土、砂礫"), QStringLiteral("Ｎ≧20"), QStringLiteral("6Ｎかつ300以下"),
            QStringLiteral("9Ｎかつ450以下")},
           {QStringLiteral("粘性土"), QStringLiteral("Ｎ≧7またはｑu≧200"), QStringLiteral("6Ｎまたはｑu/6かつ300以下"),
            QStringLiteral("9Ｎまたはｑu/4かつ450以下")}},
          false);
    print(s, 2, 12.2f, QStringLiteral("(注) 特殊土および岩を除く。"));
    print(s, 2, 13.2f, QStringLiteral("　　 Ｎは定着地盤の標準貫入試験打撃回数(Ｎ値)の平均値"));
    print(s, 2, 14.2f, QStringLiteral("　　 ｑaは一軸圧縮強さ(kN/㎡)の平均値"));
    print(s, 0, 16, QStringLiteral("参考文献："));
    print(s, 10, 16, QStringLiteral("建築地盤アンカー設計施工指針・同解説 P.94　(2001年1月20日版 日本建築学会)"));
}

// Value and text of the result are taken over whether or not the entry was accepted; a refusal
// also brings the focus back.
bool cdlgS32::leaveBox()
{
    const criteria::EntryLeave r =
        criteria::LeaveEntry(criteria::StressEntryRule(Item, unit_, 2), imTxtValue->text(), lastValid_);
    lastValid_ = r.value;
    imTxtValue->setText(r.text);
    if (!r.accepted)
        imTxtValue->setFocus();
    return r.accepted;
}

void cdlgS32::onOK()
{
    if (!leaveBox())
        return;
    // Read after leaveBox has rewritten the box, so the number stored is the one shown. Only the
    // current unit's slot is written here.
    state().entry.pusrAnc.usrCond[size_t(unit_)].sngStrsFri = basAnchor::ValSng(imTxtValue->text());
    picked_ = true;
    accept();
}

// boxText may be null and is left untouched unless "代入" was pressed.
bool cdlgS32::ShowForm(QWidget* owner, QString* boxText)
{
    cdlgS32 dlg(owner);
    ui::showModal(dlg, formRegistry());
    if (dlg.picked_ && boxText)
        *boxText = dlg.imTxtValue->text();
    return dlg.picked_;
}

} // namespace lumo
