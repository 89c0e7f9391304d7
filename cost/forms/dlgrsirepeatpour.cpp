/*
 * Shows a fixed help window on injection-hole types and on how many injections suit which ground.
 * The constructor stacks headings, a framed text block and a table from injectionTable into the
 * panel of ExplanationDialog, from top to bottom in the order of the calls. Nothing is entered or
 * returned; ShowForm builds the window and runs it modally.
 */
#include "cost/forms/dlgrsirepeatpour.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace qost {

namespace {

// One table cell as a bordered label: headings are centred on a tint, other cells left-aligned on
// white.
QLabel* cell(const QString& text, bool heading, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(heading ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #808080; padding: 1px 6px; background: %1; }")
                         .arg(heading ? QStringLiteral("#e0fef7") : QStringLiteral("#ffffff")));
    return l;
}

QWidget* injectionTable()
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("SprdRepeat"));
    auto* g = new QGridLayout(w);
    // With no spacing or margins the label borders meet and form the table's lines.
    g->setSpacing(0);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(cell(QStringLiteral("地盤形状"), true, w), 0, 0, 1, 2);
    g->addWidget(cell(QStringLiteral("計画注入回数"), true, w), 0, 2);
    // This cell spans rows 1 and 2, one for each soil type beside it.
    g->addWidget(cell(QStringLiteral("沖積層"), false, w), 1, 0, 2, 1);
    g->addWidget(cell(QStringLiteral("粘性土"), false, w), 1, 1);
    g->addWidget(cell(QStringLiteral("砂質土"), false, w), 2, 1);
    g->addWidget(cell(QStringLiteral("1 以上　（標準1回）"), false, w), 1, 2);
    g->addWidget(cell(QStringLiteral("1 以上　（標準1回）"), false, w), 2, 2);
    const char* rows[][2] = {{"風化の著しい岩盤", "1 以上　（標準1回）"},
                             {"亀裂の発達した岩", "2 以上"},
                             {"逸材の著しい埋土", "2 以上"}};
    // Row 0 is the heading and rows 1 and 2 are taken above, so the remaining grounds start at 3.
    int r = 3;
    for (const auto& row : rows) {
        g->addWidget(cell(QString::fromUtf8(row[0]), false, w), r, 0, 1, 2);
        g->addWidget(cell(QString::fromUtf8(row[1]), false, w), r, 2);
        ++r;
    }
    return w;
}

} // namespace

DlgRSIRepeatPour::DlgRSIRepeatPour(QWidget* owner)
    : ExplanationDialog(QStringLiteral("DlgRSIRepeatPour"), QStringLiteral("注入工の設定について"), owner)
{
    addLine(QStringLiteral("◆ 注入孔タイプ"), true);
    auto* types = new QFrame;
    types->setFrameShape(QFrame::Box);
    types->setStyleSheet(QStringLiteral("QFrame { background: #ffffff; }"));
    auto* v = new QVBoxLayout(types);
    v->addWidget(new QLabel(QStringLiteral("Aタイプ ： グラウトの逸脱防止のみを目的とする場合、100cm間隔を使用する。"), types));
    v->addWidget(new QLabel(QStringLiteral("Bタイプ ： 引抜き抵抗力の増加を目的とする場合、50cm間隔を使用する。"), types));
    addWidget(types);
    addGap();
    addLine(QStringLiteral("◆ 注入回数の選定例"), true);
    // The table is created without a parent; addWidget places it under the panel, which then owns
    // it.
    addWidget(injectionTable());
}

void DlgRSIRepeatPour::ShowForm(QWidget* owner)
{
    DlgRSIRepeatPour dlg(owner);
    dlg.execCentredOnScreen();
}

} // namespace qost
