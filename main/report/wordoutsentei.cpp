// The anchor selection conditions as a document: the header, one template
// per condition group (its "なし" form when nothing of the group is chosen)
// and the list of the chosen tendons.

#include "main/report/wordout.h"

#include "common/vb/vberror.h"

namespace tervan::report {

namespace {

void WriteSenteiJyoukenSheets(scrivo::WordPrintOut& out, const WordOutInputs& in)
{
    out.setFormName(QStringLiteral("選定条件ヘッダー.doc"));
    if (!in.dataCheck || !in.anc)
        vb::raise(vb::ErrNo::ObjectNotSet);
    const lumo::CDataCheck& c = *in.dataCheck;
    const std::pair<int, QList<bool>> groups[] = {
        {1, c.ZairyouType()}, {2, c.KataType()}, {3, c.TeityakuguType()}, {5, c.SyoumeisyoType()}};
    for (const auto& [number, items] : groups) {
        bool any = false;
        for (int i = 1; i <= items.size(); ++i) {
            if (!items[i - 1])
                continue;
            if (!any)
                out.setFormName(QStringLiteral("選定条件%1.doc").arg(number));
            any = true;
            out.SetFieldText(QStringLiteral("#Check%1#").arg(i), QStringLiteral("○"), false);
        }
        if (!any)
            out.setFormName(QStringLiteral("選定条件%1なし.doc").arg(number));
    }
    out.setFormName(QStringLiteral("選定条件一覧.doc"));
    const lumo::typANCINF& a = *in.anc;
    for (int k = 1; k <= a.intTendonNum; ++k) {
        // A count beyond the record's 33 tendons ends the run.
        if (k - 1 >= int(a.usrTENDON.size()))
            vb::raise(vb::ErrNo::SubscriptOutOfRange);
        const lumo::typTENINF& t = a.usrTENDON[size_t(k - 1)];
        if (t.intMeCode == 0)
            break;
        out.SetFieldText(QStringLiteral("#Anc%1#").arg(k),
                         QStringLiteral("・") + t.strAncName + QStringLiteral(" [") + t.strStaName + QLatin1Char(']'),
                         false);
    }
    out.DeleteLastLineAfterFlushCurrentDoc(1);
}

} // namespace

void WriteSenteiJyouken(scrivo::WordPrintOut& out, const WordOutInputs& in)
{
    out.setFormPath(zudoviRudeFolder(in));
    if (out.WordOutErr() == scrivo::VertionErr)
        return;
    WriteSenteiJyoukenSheets(out, in);
    if (in.IsPrintPageNo)
        out.SetPageNo(1, 0);
    out.PageSet(20, 20, 15, 15, 10, 10, 210, 297);
}

} // namespace tervan::report
