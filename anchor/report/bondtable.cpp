// The bond stress table of the criteria that belongs to the anchor method of
// a result, drawn at the end of the design-conditions page.

#include "anchor/report/designchapters.h"

#include "anchor/calc/calcrecord.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/report/reporttext.h"
#include "common/vb/vberror.h"
#include "platform/report/reportengine.h"

namespace lumo::basReport {

namespace {

// Form fields are addressed by a stem plus running indexes, so N("VAL", 2) gives "VAL2" and the
// overload below gives N("VAL", 2, 3) as "VAL23". The digits are joined without a separator, so a
// field name stays unambiguous only while each index is below 10.
QString N(const char* stem, int a) { return S(stem) + QString::number(a); }
QString N(const char* stem, int a, int b) { return N(stem, a) + QString::number(b); }

QString source(const QString& s) { return S("出典：") + s; }

} // namespace

// Each drawn case picks its own form and fills that form's fields, and the one DrawForm at the end
// prints it. A new case therefore has to call FormName before setting any field.
void PrintBondTable(report::ReportEngine& c, int16_t calType)
{
    const AnchorState& a = state();
    const CriteriaValues& k = a.criteria;
    const int16_t unit = a.pintUnit;
    // The unit is the first index of most stress tables below, so it is checked before the switch.
    // A bad unit raises error 9, the Basic subscript error, even for a method that draws nothing.
    if (unit != 0 && unit != 1)
        throw vb::VbError(9, S("インデックスが有効範囲にありません。"));
    const size_t u = size_t(unit);
    const QString stress = S("(") + a.report.strUnit[1];

    switch (calType) {
    case CalType::Opc:
        return;
    case CalType::Seee:
        c.FormName(S("SEEE1SI.jfm"));
        c.SetFieldText(S("単位2"), stress);
        // All four rows are written as they stand here; a stress of 0 is not left out as it is in
        // the tables further down.
        for (int r = 0; r < 4; ++r) {
            c.SetFieldText(N("TITLE", r), k.pusrSK4.strGrade[u][size_t(r)]);
            c.SetFieldText(N("VAL", r), k.pusrSK4.sngTauB[u][size_t(r)]);
        }
        c.SetFieldText(S("文献1"), source(k.pusrSK4.strBunken[0]));
        c.SetFieldText(S("文献2"), k.pusrSK4.strBunken[1]);
        break;
    case CalType::SslCe:
    case CalType::Qsa: {
        // Both methods keep their table in the same record type, so only the record and the form
        // differ.
        const typSK03& t = calType == CalType::SslCe ? k.pusrSK03 : k.pusrSK09;
        c.FormName(calType == CalType::SslCe ? S("SSL1SI.jfm") : S("QSATaub.jfm"));
        c.SetFieldText(S("単位2"), stress);
        for (int r = 0; r < 5; ++r) {
            c.SetFieldText(N("TITLE", r), t.strGrade[u][size_t(r)]);
            // A stress of 0 means no value for the grade: the title is still printed but the value
            // field is not set.
            if (t.sngTauB[u][size_t(r)] != 0)
                c.SetFieldText(N("VAL", r), t.sngTauB[u][size_t(r)]);
        }
        c.SetFieldText(S("文献1"), source(t.strBunken[0]));
        c.SetFieldText(S("文献2"), t.strBunken[1]);
        break;
    }
    // The fields run across the form while the array is indexed by sheath kind first. VAL4, for
    // example, takes [u][1][1], because 4 % 3 = 1 and 4 / 3 = 1.
    case CalType::Shs:
        c.FormName(S("SHS付着表.jfm"));
        c.SetFieldText(S("単位"), stress);
        // Columns 0-2: soil, 3-5: rock; each the three sheath kinds.
        for (int col = 0; col < 6; ++col)
            c.SetFieldText(N("VAL", col), k.pusrSK06.sngTauB[u][size_t(col % 3)][size_t(col / 3)]);
        c.SetFieldText(S("参考"), source(k.pusrSK06.strBunken[0]));
        c.SetFieldText(S("参考日付"), k.pusrSK06.strBunken[1]);
        break;
    case CalType::Rsi:
        c.FormName(S("RSI付着表.jfm"));
        // These two values have no unit index and no unit field is set, so the same figures are
        // printed in either unit system. The next case works the same way.
        c.SetFieldText(S("VAL1"), k.pusrSK07.sngTauB[0]);
        c.SetFieldText(S("VAL2"), k.pusrSK07.sngTauB[1]);
        c.SetFieldText(S("文献1"), source(k.pusrSK07.strBunken[0]));
        c.SetFieldText(S("文献2"), k.pusrSK07.strBunken[1]);
        break;
    case CalType::Kp:
        c.FormName(S("KP付着表.jfm"));
        c.SetFieldText(S("VAL1"), k.pusrSK08.sngTauB);
        c.SetFieldText(S("文献1"), source(k.pusrSK08.strBunken[0]));
        c.SetFieldText(S("文献2"), k.pusrSK08.strBunken[1]);
        break;
    // Every method without a case of its own uses the common table of four grades by four columns.
    // VAL23 is grade row 2, column 3.
    default:
        c.FormName(S("共通E-1SI.jfm"));
        c.SetFieldText(S("単位2"), stress);
        for (int r = 0; r < 4; ++r) {
            c.SetFieldText(N("TITLE", r), k.pusrSK00.strGrade[u][size_t(r)]);
            for (int col = 0; col < 4; ++col) {
                const float v = k.pusrSK00.sngTauB[u][size_t(r)][size_t(col)];
                if (v != 0)
                    c.SetFieldText(N("VAL", r, col), v);
            }
        }
        c.SetFieldText(S("参考1"), source(k.pusrSK00.strBunken[0]));
        c.SetFieldText(S("参考2"), k.pusrSK00.strBunken[1]);
        break;
    }
    c.DrawForm();
}

} // namespace lumo::basReport
