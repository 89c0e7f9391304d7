/*
 * Builds the version notices from plain text tables. The base constructor turns one Texts record
 * into labels above, inside and below a group box, then adds the close button and the fixed frame.
 * Each derived notice only supplies its object name and its static texts, and its ShowForm runs a
 * temporary instance modally.
 */
#include "main/forms/dlgmsgboxver.h"

#include "main/forms/dialogframe.h"
#include "main/forms/formregistry.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace tervan {

namespace {

// Numbering restarts at 0 for each prefix, so nine framed lines become lblFramed_0 to lblFramed_8.
// An empty style leaves the label's normal look.
void addLines(QBoxLayout* box, QWidget* parent, const QStringList& lines, const QString& prefix,
              const QString& style = QString())
{
    for (int i = 0; i < lines.size(); ++i) {
        auto* label = new QLabel(lines[i], parent);
        label->setObjectName(prefix + QString::number(i));
        if (!style.isEmpty())
            label->setStyleSheet(style);
        box->addWidget(label);
    }
}

} // namespace

DlgMsgBoxVer::DlgMsgBoxVer(const QString& name, const Texts& texts, QWidget* owner) : QDialog(owner)
{
    setObjectName(name);
    auto* box = new QVBoxLayout(this);
    addLines(box, this, texts.above, QStringLiteral("lblAbove_"));

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* framed = new QVBoxLayout(frame);
    // The framed labels get the group box as parent, not the dialog, to match the layout that
    // holds them.
    addLines(framed, frame, texts.framed, QStringLiteral("lblFramed_"));
    box->addWidget(frame);

    addLines(box, this, texts.below, QStringLiteral("lblBelow_"),
             texts.belowInRed ? QStringLiteral("color: red;") : QString());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton(this));
    buttons->addStretch();
    box->addLayout(buttons);
    // Comes last because the fixed size is set on the dialog's layout, which must exist by then.
    makeFixedDialog(*this, texts.caption);
}

// texts() can be called before the base is constructed because it is static and touches no member.
DlgMsgBoxVer13::DlgMsgBoxVer13(QWidget* owner) : DlgMsgBoxVer(QStringLiteral("DlgMsgBoxVer13"), texts(), owner) {}

const DlgMsgBoxVer::Texts& DlgMsgBoxVer13::texts()
{
    // Built once, on the first call, and then shared by reference. The values are matched by
    // position: caption, above, framed, below, belowInRed.
    static const Texts t = {
        QStringLiteral("旧ファイルを読み込む場合の注意事項"),
        {QStringLiteral("旧ファイルを読み込みました。"), QStringLiteral("「Version 13」では次の内容に変更があります。")},
        {
            QStringLiteral("・ アンカー・反力体の規格、歩掛・単価を平成25年度（平成26年1月時点）のデータに更新"),
            QStringLiteral("・ 概算工事費に積算歩掛による施工日数を算出する機能を追加"),
            QStringLiteral("・ 【くさび型アンカー工法】を追加"),
            QStringLiteral("・ スーパーメタルフレームに【スクエア】【オクトタイプ】を追加"),
            QStringLiteral("・ 「のり枠工の設計・施工指針（改訂版第3版）」平成25年10月に対応"),
            QStringLiteral("・ 二次製品の最小寸法配置（自動計算）で、許容アンカー力を優先する機能を追加"),
            QStringLiteral("・ 二次製品（セミスクエア）に「斜め寸法」を設け、45度傾けた場合はこの値で検討するように変更"),
            QStringLiteral("・ 連続板の型枠数量を「施工延長10m当り」「アンカー1本当り」で、同じ値になるよう算出方法を変更"),
            QStringLiteral("・ 概算工事費にボーリングマシン移設工および足場工（設置・撤去）を追加"),
        },
        {QStringLiteral("※必ずデータを確認してください。")},
        true,
    };
    return t;
}

void DlgMsgBoxVer13::ShowForm(QWidget* owner)
{
    DlgMsgBoxVer13 dlg(owner);
    ui::showModal(dlg, formRegistry());
}

DlgMsgBoxVer1301::DlgMsgBoxVer1301(QWidget* owner)
    : DlgMsgBoxVer(QStringLiteral("DlgMsgBoxVer1301"), texts(), owner)
{
}

const DlgMsgBoxVer::Texts& DlgMsgBoxVer1301::texts()
{
    // The final false keeps the closing line in the normal text colour.
    static const Texts t = {
        QStringLiteral("Version13.00からの変更箇所"),
        {QStringLiteral("「Version 13.01」より、以下の概算工事費を追加しました。")},
        {QStringLiteral("・ ボーリングマシン移設工"), QStringLiteral("・ 足場工（設置・撤去）")},
        {QStringLiteral("トップ画面の [概算工事費設定] をご確認下さい。")},
        false,
    };
    return t;
}

void DlgMsgBoxVer1301::ShowForm(QWidget* owner)
{
    DlgMsgBoxVer1301 dlg(owner);
    ui::showModal(dlg, formRegistry());
}

} // namespace tervan
