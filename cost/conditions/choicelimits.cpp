/*
 * Collects the numbers a user has entered in one cost-choices record and pairs each with its
 * on-screen caption and its limit. Nothing is compared with the limits here: the caller receives
 * value and limit side by side and does the judging. Each field brings its own test for "entered",
 * because the markers differ by type and a 0 is an entry in some fields and a blank in others.
 */
#include "cost/conditions/choicelimits.h"

#include "cost/records/costmarkers.h"

#include <climits>

namespace qost::choicelimits {

std::vector<ChoiceNumber> EnteredNumbers(const typCOND_CHOICE& c)
{
    const QString cost = QStringLiteral("概算工事費設定 ");
    const QString days = QStringLiteral("暦日換算率の設定 ");
    const QString upkeep = QStringLiteral("維持管理コストの設定 ");
    std::vector<ChoiceNumber> out;
    auto add = [&out](const QString& item, double value, const NumberLimit& limit, bool entered) {
        if (entered)
            out.push_back({item, value, limit});
    };
    add(cost + QStringLiteral("施工延長"), c.IsetuEntyou, IsetuEntyou, c.IsetuEntyou != kDblUnset);
    add(cost + QStringLiteral("足場の幅"), c.AshibaHaba, AshibaHaba, c.AshibaHaba != kDblUnset);
    add(cost + QStringLiteral("アンカーとの比高"), c.AshibaHikou, AshibaHikou, c.AshibaHikou != kDblUnset);
    add(days + QStringLiteral("稼動日"), c.WorkDay, MonthDays, c.WorkDay != 0);
    add(days + QStringLiteral("暦日"), c.CalendarDay, MonthDays, c.CalendarDay != 0);
    // A rate of 0 lies below the minimum of 0.001, so passing it on would present a blank rate as
    // one out of range.
    add(days + QStringLiteral("暦日換算率"), c.ExchangeRate, ExchangeRate,
        c.ExchangeRate != kRateUnset && c.ExchangeRate != 0.0f);
    // 実施回数 is left out: files of 12.001 to 13.002 hold counts above the
    // grid's 9 there, and a value of such a file is carried into every later
    // save.
    const struct {
        QString work;
        double ritu;
        int16_t honsu;
    } works[] = {{QStringLiteral("リフトオフ試験工"), c.LiftoffRitu, c.LiftoffHonsu},
                 {QStringLiteral("再緊張定着工"), c.FixRitu, c.FixHonsu}};
    for (const auto& w : works) {
        // Here 0 is a real entry within the limits 0 to 100 and 0 to 999, so only the markers are
        // left out.
        add(upkeep + w.work + QStringLiteral(" 実施率"), w.ritu, Ritu, w.ritu != kDblUnset);
        add(upkeep + w.work + QStringLiteral(" 実施本数"), w.honsu, Honsu, w.honsu != kCountUnset);
    }
    add(upkeep + QStringLiteral("施工延長"), c.SekouEntyou, SekouEntyou, c.SekouEntyou != INT32_MIN);
    add(upkeep + QStringLiteral("緊張治具の単価"), c.LiftoffZairyouTanka, ZairyouTanka,
        c.LiftoffZairyouTanka != kLngUnset);
    return out;
}

} // namespace qost::choicelimits
