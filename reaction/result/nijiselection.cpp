/*
 * Keeps at most one standard ticked in the grid and passes the ticked one on to the report and the
 * cost library. NijiSession::Open fills the sheet and replays the automatic choice through Tick,
 * the same path a user's tick takes. The free functions take the ticked column and row, find the
 * table row through NijiSelectedTableRow and copy its figures out.
 */
#include "reaction/result/nijiselection.h"

#include "common/numeric/commonevent.h"

namespace kovo::result {

void NijiSession::Open(const typHanInf& rec, const KikakuTables& tables, const QString& autoName)
{
    // Forgets the old tick before the refill; otherwise the first Tick would blank a cell of the
    // new grid at the old position.
    flag_ = 0;
    col_ = 0;
    row_ = 0;
    fill_ = FillNijiGrid(sheet_, rec, tables, autoName);
    // If several names match, each Tick clears the one before, so the last listed stays ticked.
    for (const QPoint& p : fill_.autoTicks) {
        sheet_.setText(p.x(), p.y(), QStringLiteral("1"));
        Tick(p.x(), p.y(), 1);
    }
}

void NijiSession::Tick(int col, int row, int state)
{
    if (row > fill_.productRows || row < 1) {
        // Below the standards: undone, the selection stays.
        sheet_.setText(col, row, QString());
        return;
    }
    if (state == 1) {
        // Only a different cell is cleared; ticking the same box again must not wipe its own mark.
        if (flag_ == 1 && (col_ != col || row_ != row))
            sheet_.setText(col_, row_, QString());
        flag_ = 1;
        col_ = col;
        row_ = row;
    } else {
        // The position is kept, but flag_ 0 says that nothing is selected.
        flag_ = 0;
    }
}

void SelectNijiValues(const typHanInf& rec, const KikakuTables& tables, int col, int row, bool sheetFlag,
                      typSelectNijiValues& v)
{
    v.NijiSenteishoFlag = sheetFlag;
    const int16_t kind = rec.Type_Han;
    // For these kinds only the sheet flag is written; the other fields of v keep their earlier
    // values.
    if (kind == 9 || kind == 10 || kind == 13 || kind < 6 || kind > 20)
        return;
    const NijiRow t = NijiTableRow(kind, tables, NijiSelectedTableRow(rec, col, row));
    v.strSecName2 = t.Name;
    v.strSecName1 = kind == 20 ? QString() : NijiSubTypeListText(kind, rec);
    v.dblSecTa = t.Ta;
    v.dblSecArea = t.A;
    v.dblSecW = t.W;
    v.dblSecThick = t.c5;
    v.dblSecDim = {t.c2, t.c3};
}

float NijiGroundPressure(const typHanInf& rec, double area, int16_t unitFlag)
{
    // An area of 0 gives pressure 0 in place of a division by zero.
    const double q = area == 0 ? 0.0 : double(rec.HoseiAnchor) / area;
    // The digits argument is 0 for SI and 1 for gravitational units.
    return CommonEvent::RoundUpDigits(float(q), int16_t(1 - unitFlag));
}

void FillNijiGaisanCond(const typHanInf& rec, const KikakuTables& tables, int col, int row, int16_t unitFlag,
                        typGaisanCond& c)
{
    const int16_t kind = rec.Type_Han;
    c.bytSI = uint8_t(unitFlag);
    c.intNo = kind;
    c.sglColNum = 1.0f;
    c.intSpanNum = 0;
    c.sglSpanL1 = c.sglSpanL2 = 0;
    c.sglTopHari1 = c.sglTopHari2 = 0;
    c.sglBtmHari1 = c.sglBtmHari2 = 0;
    c.sglWidth = 0;
    c.sglAncNum = 1.0f;
    c.sglTd = rec.SekkeiAnchor;
    if (kind == 13) {
        // The ductile frame has no estimate kind of its own: 14 is the type
        // without one (13 is the super metal frame's).
        c.intNo = 14;
        return;
    }
    if (kind == 9 || kind == 10 || kind < 6 || kind > 20)
        return;

    const NijiRow t = NijiTableRow(kind, tables, NijiSelectedTableRow(rec, col, row));
    const int g = col / 2;
    c.intStdd2 = int16_t(row);
    // The table sizes are divided by 100: 120 becomes 1.2.
    c.sglVert = float(t.c2 / 100);
    c.sglHorz = float(t.c3 / 100);
    c.sngPlateW = float(t.W);
    // Kinds 6 and 7 leave sglHeight as it was; kind 8 sets it in its own case.
    if (kind > 8)
        c.sglHeight = float(t.c5 / 100);
    switch (kind) {
    case 6:
        c.intStdd1 = int16_t(g + 3 * rec.Type_PC[0]);
        c.intJointDevo = rec.Type_PC[1];
        break;
    case 7:
        // Three groups times three sub-types make nine numbers per variant: group 3 of sub-type 2
        // is 9, and the next variant starts at 10.
        c.intStdd1 = int16_t(g + 3 * rec.Type_PUC[0] + 9 * rec.Type_PUC[1]);
        c.intJointDevo = rec.Type_PUC[2];
        break;
    case 8:
        c.sglHeight = float(t.c5 / 100);
        c.intStdd1 = int16_t(2 * rec.Type_FIT + g);
        break;
    case 11: c.intNo = 11; c.intStdd1 = int16_t(rec.Type_FFU + 1); break;
    // From here on the estimate number is one above the kind, since 12 is the number
    // FillGraspGaisanCond uses.
    case 12: c.intNo = 13; c.intStdd1 = int16_t(rec.Type_KTB + 1); break;
    case 14: c.intNo = 15; c.intStdd1 = int16_t(rec.Type_ACR + 1); break;
    case 15: c.intNo = 16; c.intStdd1 = int16_t(rec.Type_GET + 1); break;
    case 16:
        c.intNo = 17;
        // Sub-types give 1 to 3; a non-zero second setting moves them to 4 to 6.
        c.intStdd1 = int16_t(rec.Type_KAL[0] + 1 + (rec.Type_KAL[1] != 0 ? 3 : 0));
        c.sngKoalaUnpan = rec.sngKoalaUnpan[rec.intKoalaUnpanCheck];
        c.sngKoalaKoubai = rec.sngKoalaKoubai[rec.intKoalaKoubaiCheck];
        c.intKoalaDoshitu = rec.intKoalaDoshitu;
        // Sizes of 120 and 100 give 12000 / 10000 = 1.2.
        c.sngKoalaKimenMenseki = float(t.c2 * t.c3 / 10000);
        break;
    case 17: c.intNo = 18; c.intStdd1 = int16_t(rec.Type_RCC + 1); break;
    case 18: c.intNo = 19; c.intStdd1 = int16_t(rec.Type_KIT + 1); break;
    case 19: c.intNo = 20; c.intStdd1 = int16_t(rec.Type_DSC + 1); break;
    case 20:
        c.intNo = 21;
        c.intStdd1 = 1;
        c.sngSheetMenseki = float(t.A);
        c.IsAPLSheetDevo = rec.IsAPLSheetDevo;
        break;
    default: break;
    }
}

} // namespace kovo::result
