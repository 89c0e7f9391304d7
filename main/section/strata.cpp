/*
 * Builds the strata, redraws the section around them and decides whether the flow may go on. The
 * check always recognises afresh, so it judges the current lines and never an earlier result, and
 * each refusal for too many strata or a missing soil class opens the tab where it can be mended.
 */
#include "main/section/strata.h"

#include "platform/msg/messagebox.h"

#include <algorithm>

namespace tervan {

namespace section {

int16_t StrataRecognition::Tisou_Ninshiki(const SectionLines& lines, double bottom, const DrawUnits& units,
                                          StblIn& stbl, StrataView& view)
{
    view.clearDrawing();
    int16_t count = 0;
    if (lines.ZahyouCount[KindGround] <= 1) {
        view.drawAxisGrid();
        msg::MsgBox(QStringLiteral("地表線が入力されていません。"), msg::vbInformation);
        view.showInputTab(TabGround);
    } else {
        view.setMouseInput(false);
        count = stbl.MakeTisouPolygons(lines, bottom, units);
        // Only the stored and drawn number is capped. The full count is returned, so that 21
        // strata draw as 20 but still fail the check.
        TisouCount = static_cast<int16_t>(std::min<int>(count, MaxStrata));
        view.drawStrataPolygons(TisouCount);
    }
    view.showSuberimen(255);
    view.showTeityaku(0);
    view.drawAxisGrid();
    view.drawNorimenRanges();
    return count;
}

bool StrataRecognition::Tisou_Check(const SectionLines& lines, double bottom, const DrawUnits& units, StblIn& stbl,
                                    StrataView& view)
{
    const int n = Tisou_Ninshiki(lines, bottom, units, stbl, view);
    // A missing ground line has already been reported by the recognition, so no second message
    // follows.
    if (n == 0)
        return false;
    if (n > MaxStrata) {
        msg::MsgBox(QString::number(n) + QStringLiteral(" 層の地層が作成されました。") + QString::number(MaxStrata) +
                        QStringLiteral("層以下になるよう地層線を変更してください。"),
                    msg::vbInformation);
        view.showInputTab(TabStrataLines);
        return false;
    }
    // Runs after the limit check, so the index stays below MaxStrata.
    for (int i = 0; i < n; ++i) {
        if (lines.TisouDoshitu[i] == 0) {
            msg::MsgBox(QStringLiteral("未設定の地質があります。地質の設定を行ってください。"), msg::vbInformation);
            view.showInputTab(TabSoil);
            return false;
        }
    }
    return true;
}

} // namespace section

} // namespace tervan
