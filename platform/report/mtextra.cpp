/*
 * Puts the letter l into a report field, either as the field's own text or drawn over the field's
 * box in a chosen face.
 */
#include "platform/report/mtextra.h"

#include "platform/report/reportengine.h"

namespace mtextra {

int16_t DrawScriptL(const QString& fieldName, report::ReportEngine& c, int16_t mtFlag, int16_t timesFlag)
{
    QString text = QStringLiteral("l");
    if (mtFlag == 1) {
        c.FontItalic(0);
        c.FontName(QStringLiteral("MT Extra"));
        // A blank fills the field without a visible letter, and it also tells the test below that
        // the l still has to be drawn.
        text = QStringLiteral(" ");
    } else if (timesFlag == 1) {
        c.FontItalic(1);
        c.FontName(QStringLiteral("Times New Roman"));
        text = QStringLiteral(" ");
    }
    const int16_t set = c.SetFieldText(fieldName, text);
    if (text == QLatin1String(" ") && set == 0) {
        c.fieldname(fieldName);
        // A box taller than 300 (3 mm) gets 12 pt and a lower one 8 pt; exactly 300 gets 8 pt.
        c.FontSize(c.FieldEy() - c.FieldSy() > 300 ? 120 : 80);
        c.DrawText(c.FieldSx(), c.FieldSy(), c.FieldEx(), c.FieldEy(), 0, 0, 2, 0, 0, 0, 0, QStringLiteral("l"));
    }
    c.FontName(QStringLiteral("ＭＳ 明朝"));
    return 0;
}

} // namespace mtextra
