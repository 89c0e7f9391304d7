// The selection conditions on one portrait page: the ticked items of the
// material, type, anchorage-device and certificate groups of the method
// search, and the chosen tendons. Every block is a named layout of one file.

#include "main/report/preview.h"
#include "main/report/previewjob.h"

#include "anchor/catalog/selectionmodel.h"
#include "anchor/entry/ancinf.h"
#include "platform/report/reportengine.h"

namespace tervan::preview {

namespace {

const QString SenteiForm = QStringLiteral("選定条件.jfm");

// Draws one group: its numbered layout with a mark per ticked item, or the
// "なし" layout when none is ticked.
void group(::report::ReportEngine& c, const QString& number, const QList<bool>& items)
{
    bool any = false;
    for (int i = 1; i <= items.size(); ++i) {
        if (!items[i - 1])
            continue;
        if (!any)
            c.SetLayoutName(number);
        any = true;
        c.SetFieldText(QStringLiteral("Check%1").arg(i), QStringLiteral("○"));
    }
    if (!any)
        c.SetLayoutName(number + QStringLiteral("なし"));
    c.DrawForm();
}

int16_t sheet(::report::ReportEngine& c, const lumo::CDataCheck& check, const lumo::typANCINF& anc)
{
    c.TopMargin(0);
    c.SetLayoutName(QStringLiteral("ヘッダー"));
    c.DrawForm();
    advance(c, 4000);
    const struct {
        const char* number;
        QList<bool> items;
        double step;
    } groups[] = {{"1", check.ZairyouType(), 3000},
                  {"2", check.KataType(), 3600},
                  {"3", check.TeityakuguType(), 3000},
                  {"5", check.SyoumeisyoType(), 2500}};
    for (const auto& g : groups) {
        group(c, QString::fromUtf8(g.number), g.items);
        advance(c, g.step);
    }
    // Up to 17 tendons fit the short list; the long one carries the rest of
    // the record (at most 33).
    const int n = anc.intTendonNum;
    c.SetLayoutName(n <= 17 ? QStringLiteral("一覧17") : QStringLiteral("一覧30"));
    for (int i = 1; i <= n && i <= int(anc.usrTENDON.size()); ++i) {
        const lumo::typTENINF& t = anc.usrTENDON[size_t(i - 1)];
        if (t.intMeCode == 0)
            break;
        c.SetFieldText(QStringLiteral("Anc%1").arg(i),
                       QStringLiteral("・") + t.strAncName + QStringLiteral(" [") + t.strStaName + QStringLiteral("]"));
    }
    c.DrawForm();
    c.NewPage();
    return 1;
}

} // namespace

int16_t PrintSenteiJyouken(::report::ReportEngine& c, const PrintContext& ctx, const lumo::CDataCheck& check,
                           const lumo::typANCINF& anc)
{
    beginJob(c, ctx, SenteiForm);
    const int16_t p = sheet(c, check, anc);
    c.MaxPage(p);
    const int16_t result = c.MaxPage();
    c.End();
    return result;
}

} // namespace tervan::preview
