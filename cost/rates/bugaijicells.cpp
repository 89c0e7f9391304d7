/*
 * Builds the table that ties the value cells of the maintenance-work grids to floats inside a
 * typBUGA_IJI. An entry stores no address: it holds a function that finds the float in whichever
 * block it is handed, so the one static table, filled on the first call, serves different blocks.
 */
#include "cost/rates/bugaijicells.h"

namespace qost::rates {

const RateCellMap<typBUGA_IJI>& BugaIjiCells()
{
    static const RateCellMap<typBUGA_IJI> map = [] {
        RateCellMap<typBUGA_IJI> m;
        const QString crew = QStringLiteral("sprHenseiIji");
        for (int c = 1; c <= 5; ++c) {
            const int j = IjiCrewCodes[c - 1];
            // j is captured by value because the loop's variable is gone when the function runs.
            m.push_back({crew, c, 1, [j](typBUGA_IJI& b) {
                             typBUGA_ROW* r = at(b.usrLiftoff.usrRow, 0);
                             return r ? at(r->sglVal, j) : nullptr;
                         }, {}});
            // Column 5 exists in row 1 only, so code 14 gets no cell in row 2.
            if (c <= 4) {
                m.push_back({crew, c, 2, [j](typBUGA_IJI& b) {
                                 typBUGA_ROW* r = at(b.usrFixing.usrRow, 0);
                                 return r ? at(r->sglVal, j) : nullptr;
                             }, {}});
            }
        }
        const QString rates = QStringLiteral("sprBuga");
        for (int c = 2; c <= 5; ++c) {
            // Column 1 holds text, so column 5 reads index 4.
            const int k = c - 1;
            m.push_back({rates, c, 1, [k](typBUGA_IJI& b) { return at(b.usrLiftoff.sglTable, k, 1); }, {}});
            m.push_back({rates, c, 2, [k](typBUGA_IJI& b) { return at(b.usrLiftoff.sglTable, k, 2); }, {}});
            m.push_back({rates, c, 3, [k](typBUGA_IJI& b) { return at(b.usrFixing.sglTable, k, 1); }, {}});
            m.push_back({rates, c, 4, [k](typBUGA_IJI& b) { return at(b.usrFixing.sglTable, k, 2); }, {}});
        }
        const QString zappi = QStringLiteral("sprZappi");
        m.push_back({zappi, 1, 1, [](typBUGA_IJI& b) { return &b.usrLiftoff.usrZappi.sglRitu; }, {}});
        m.push_back({zappi, 1, 2, [](typBUGA_IJI& b) { return &b.usrFixing.usrZappi.sglRitu; }, {}});
        return m;
    }();
    return map;
}

} // namespace qost::rates
