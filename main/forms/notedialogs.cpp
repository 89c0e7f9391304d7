/*
 * Fills the bodies of the explanatory dialogs for the automatic-design conditions. Each builder
 * names the dialog, installs a vertical layout, adds text, quoted passages or pictures from top to
 * bottom, and last hands dialog, layout and title to finishNoteDialog. The header passes the
 * builders to NoteDialog as template arguments, so they must keep the one signature. Widgets are
 * created with a parent, which deletes them; nothing here frees them.
 */
#include "main/forms/notedialogs.h"

#include "main/forms/dialogframe.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <initializer_list>

namespace tervan {

namespace {

// With the width fixed, the height follows from the number of wrapped lines. The callers here keep
// the default 520, so stacked passages line up. QLabel guesses the format, so text containing tags
// would be shown as rich text.
QLabel* text(const QString& t, QWidget* parent, int width = 520)
{
    auto* l = new QLabel(t, parent);
    l->setWordWrap(true);
    l->setFixedWidth(width);
    return l;
}

// Paragraphs of text, one below the other.
void addParagraphs(QVBoxLayout* box, QDialog* dlg, std::initializer_list<QString> paragraphs)
{
    for (const QString& p : paragraphs)
        box->addWidget(text(p, dlg));
}

// A picture from the program's images with its title above it.
QWidget* picture(const QString& name, const QString& image, const QString& title, QWidget* parent)
{
    auto* frame = new QGroupBox(title, parent);
    auto* box = new QVBoxLayout(frame);
    auto* pic = new QLabel(frame);
    // The name goes on the label, not the frame, so a search by name finds the widget holding the
    // pixmap. It need be unique only within one dialog: two builders both use Picture1_0.
    pic->setObjectName(name);
    // sounyu_perp.svg becomes :/images/sounyu_perp.svg. A name missing from the resources, or an
    // absent SVG image plugin, gives a null pixmap and an empty frame without an error.
    pic->setPixmap(QPixmap(QStringLiteral(":/images/") + image));
    pic->setAlignment(Qt::AlignCenter);
    box->addWidget(pic);
    return frame;
}

// A passage of a design guideline in a frame titled with the guideline, its
// date and page.
QGroupBox* passage(const QString& title, const QString& body, QWidget* parent)
{
    auto* frame = new QGroupBox(title, parent);
    auto* box = new QVBoxLayout(frame);
    box->addWidget(text(body, frame));
    return frame;
}

} // namespace

namespace notes {

// Simple and drawn average of the slip-surface angle.
void hosokuKakudo(QDialog* dlg)
{
    dlg->setObjectName(QStringLiteral("frmHosokuKakudo"));
    // Constructing the layout on the dialog installs it. A widget takes one layout only, so a
    // builder must run once, on a dialog that has none yet.
    auto* box = new QVBoxLayout(dlg);
    // Commas separate paragraphs; adjacent literals within one QStringLiteral join without a
    // break. The drawn average uses just the lowest and topmost crossings, so the rows between
    // them affect only the simple average.
    addParagraphs(box, dlg,
                  {QStringLiteral("【単純平均】は、θの合計をアンカーの本数で割った値です。"),
                   QStringLiteral("【作図平均】は、最下段アンカーとすべり面との交点から、最上段アンカーとすべり面の交点を"
                                  "結んだ線の角度をすべり面角度として算出します。"),
                   QStringLiteral("旧来、図面からの拾い出しにより角度を求めていた経緯から、【作図平均】で行う場合が"
                                  "多いようです。")});
    finishNoteDialog(*dlg, box, QStringLiteral("すべり面勾配について"));
}

// How the allowance below the slip surface is measured, and what the
// guidelines say about its length.
void sounyuYotyou(QDialog* dlg)
{
    dlg->setObjectName(QStringLiteral("DlgSounyuYotyou"));
    auto* box = new QVBoxLayout(dlg);
    // Created without a parent; addLayout below hands it to the outer layout, while the picture
    // frames already belong to the dialog.
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(picture(QStringLiteral("Picture1_0"), QStringLiteral("sounyu_perp.svg"),
                                QStringLiteral("定着地盤線に直行方向"), dlg));
    pictures->addWidget(picture(QStringLiteral("Picture1_1"), QStringLiteral("sounyu_along.svg"),
                                QStringLiteral("アンカー打設方向"), dlg));
    box->addLayout(pictures);
    box->addWidget(passage(QStringLiteral("「グラウンドアンカー設計・施工要領」 高速道路会社　平成19年8月　p.61"),
                           QStringLiteral("斜面安定を目的とするアンカーでは、すべり面とアンカー体との間に余裕長を設ける。"
                                          "余裕長はボーリング調査の結果とすべり面位置の確からしさから定め、"
                                          "一般に 1～3m 程度とすることが多い。"),
                           dlg));
    box->addWidget(passage(QStringLiteral("「新・斜面崩壊防止工事の設計と実例」　平成19年9月　p.245"),
                           QStringLiteral("アンカー体は、すべり面から 1.0～1.5m 程度以上深い位置に定着するのが一般的である。"),
                           dlg));
    finishNoteDialog(*dlg, box, QStringLiteral("定着地盤の挿入余裕長について"));
}

// The range of design anchor forces the guidelines recommend.
void tdLimit(QDialog* dlg)
{
    dlg->setObjectName(QStringLiteral("DlgTdLimit"));
    auto* box = new QVBoxLayout(dlg);
    // These figures are display text. This builder checks no force against them, so editing them
    // changes the note and no calculation.
    box->addWidget(passage(QStringLiteral("「道路土工 切土工・斜面安定工指針」　平成21年6月　p.288"),
                           QStringLiteral("アンカー1本当りの設計アンカー力は過大にならないようにし、"
                                          "一般には 150～800kN 程度とすることが多い。"),
                           dlg));
    box->addWidget(passage(QStringLiteral("「グラウンドアンカー設計・施工要領」 高速道路会社　平成19年8月　p.51"),
                           QStringLiteral("アンカーはクリープ等による緊張力の低下に対して再緊張などの維持管理が必要となる。"
                                          "調査されたアンカーの約7割が 800kN 以下であることから、"
                                          "設計アンカー力は 800kN 以下とするのが望ましい。"),
                           dlg));
    box->addWidget(passage(QStringLiteral("「平成22年　災害手帳」　平成22年5月　p.387"),
                           QStringLiteral("アンカー1本当りの設計荷重は、定着地盤の周面摩擦抵抗と地表面の支持力から定め、"
                                          "一般に 300～1,000kN 程度である。"),
                           dlg));
    box->addWidget(passage(QStringLiteral("「災害復旧事業における地すべり対策の手引き」　平成18年5月　p.77"),
                           QStringLiteral("アンカー1本当りの設計荷重は、定着地盤の周面摩擦抵抗と地表面の支持力を考慮して定め、"
                                          "一般に 300～1,000kN 程度とする。"),
                           dlg));
    finishNoteDialog(*dlg, box, QStringLiteral("設計アンカー力の制限について"));
}

// The angle between the reaction structure and the anchor, in two pictures.
void ancToritukekaku(QDialog* dlg)
{
    dlg->setObjectName(QStringLiteral("DlgAncToritukekaku"));
    auto* box = new QVBoxLayout(dlg);
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(picture(QStringLiteral("Picture1_0"), QStringLiteral("toritukekaku_1.svg"), QString(), dlg));
    pictures->addWidget(picture(QStringLiteral("Picture1_1"), QStringLiteral("toritukekaku_2.svg"), QString(), dlg));
    box->addLayout(pictures);
    finishNoteDialog(*dlg, box, QStringLiteral("反力体とアンカー取付角(δ)について"));
}

// The order in which the minimum-size placement tries the reaction
// structures.
void priorityTa(QDialog* dlg)
{
    dlg->setObjectName(QStringLiteral("DlgPriorityTa"));
    auto* box = new QVBoxLayout(dlg);
    // The text describes a sort on two keys that the tick box swaps. With A at 1.5 m and 400 kN
    // and B at 2.0 m and 300 kN, size first tries A then B; force first tries B then A.
    addParagraphs(box, dlg,
                  {QStringLiteral("　最小寸法配置では、反力体を縦・横の寸法が小さいものから順に、次に許容アンカー力が"
                                  "小さいものの順に計算します（寸法優先）。"),
                   QStringLiteral("　「許容アンカー力を優先する」にチェックを付けると、許容アンカー力が小さいものから順に、"
                                  "次に寸法が小さいものの順に計算します。"),
                   QStringLiteral("　寸法優先では地盤の支持力に合った寸法が選ばれますが、許容アンカー力に大きな余裕が"
                                  "残ることがあります。許容アンカー力優先ではその逆になります。")});
    finishNoteDialog(*dlg, box, QStringLiteral("許容アンカー力を優先するについて"));
}

// Placing reaction structures that are larger than the anchor spacing.
void noneHaichi(QDialog* dlg)
{
    dlg->setObjectName(QStringLiteral("DlgNoneHaichi"));
    auto* box = new QVBoxLayout(dlg);
    addParagraphs(box, dlg,
                  {QStringLiteral("　アンカー間隔（縦・水平）に対し、反力体寸法（縦・横）が上回ったとしても"
                                  "配置可能とする機能です。"),
                   QStringLiteral("　下図のような配置の場合に有効です。")});
    // Added after the paragraphs because the second one refers to the figure below.
    box->addWidget(picture(QStringLiteral("Picture1"), QStringLiteral("nonehaichi.svg"), QString(), dlg));
    finishNoteDialog(*dlg, box, QStringLiteral("反力体の配置判定を無視する場合について"));
}

} // namespace notes

} // namespace tervan
