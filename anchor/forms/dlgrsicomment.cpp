/*
 * Shows a modal window with a fixed rich text on where the rates and unit prices of RSI anchors
 * are changed for temporary use.
 */
#include "anchor/forms/dlgrsicomment.h"

#include "anchor/forms/explanationpanel.h"
#include "anchor/forms/formregistry.h"

#include <QDialog>

namespace lumo {

void DlgRSIComment::ShowForm(QWidget* owner)
{
    // The dialog lives on the stack for the length of the modal run, and no result is handed back
    // to the caller.
    QDialog dlg(owner);
    const QString html = QStringLiteral(
        "<p>　RSIグラウンドアンカーの積算では、永久と仮設で［緊張・定着頭部処理工の歩掛］および［インジェクションパイプの単価］が異なります。<br>"
        "下記の手順で適宜修正して下さい。<br>"
        "　なお、初期設定は<span style=\"color:#0000FF; text-decoration: underline;\">永久の条件で登録</span>しております。</p>"
        "<p><b>●［緊張・定着頭部処理工の歩掛］の設定</b><br>"
        "メニュー［概算工事費］-［歩掛］-［RSIグラウンドアンカー工］を選択<br>"
        "『歩掛設定-アンカー工（RSIグラウンドアンカー工）』画面の<br>"
        "［緊張・定着頭部処理工］タブで変更</p>"
        "<p><b>●［インジェクションパイプの単価］の設定</b><br>"
        "メニュー［概算工事費］-［単価］を選択<br>"
        "『単価設定』画面の<br>"
        "［RSIグラウンドアンカー RSI-F-U］<br>"
        "［RSIグラウンドアンカー RSI-KS］　項目を選択して変更</p>"
        "<p style=\"color:#804000;\">※参考として仮設の価格は、取り扱い説明書（概算工事費編）に<br>"
        "記載されています。<br>"
        "メニュー[ヘルプ]-[概算工事費説明書の表示]から閲覧できます。</p>");
    // Fills the still empty dialog with its name, caption and text, so it has to run before the
    // dialog is shown.
    buildExplanationWindow(dlg, QStringLiteral("DlgRSIComment"),
                           QStringLiteral("RSIグラウンドアンカーの積算についての注意事項"), html);
    ui::showModal(dlg, formRegistry());
}

} // namespace lumo
