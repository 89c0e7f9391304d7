#pragma once
// The GRASP pressure-plate report (basGra) and the secondary-product report
// (basSec): one walk per paper procedure, serving paper and document alike.
// Neither report has a list form; neither driver reads the report kind.

#include "reaction/report/walk.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace kovo::basGra {

// What the GRASP report reads besides the report values.
struct GraspContext {
    bool SenteishoFlag = false; // the selection sheet first
    bool PrintPageNo = false;   // document page numbers
};
GraspContext context();

// Registered for Type_Han 5. Works on its own copy of the values: the
// section check is run with single bars, one common section and the plate
// side as its width.
void PrintGraspReport(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintGraspReport(const ReportValues& v, Route route, int16_t unit, ReportScript& s, const GraspContext& c);
// The two selection-sheet pages (paper) or the fixed template (document).
void PrintSenteisho(const ReportValues& v, Route route, int16_t unit, ReportScript& s);

} // namespace kovo::basGra

namespace kovo::basSec {

// What the product report reads besides the report values.
struct SecContext {
    bool SenteishoFlag = false; // the product pages first
    int16_t TypeKTB = 0;        // sub-type of the KTB frame: its second picture
    bool PrintPageNo = false;
};
SecContext context();

// One product's pages: layout / template stem and, per page, its picture
// fields ("field=picture" pairs; the KTB page 2 picture is chosen by type).
struct ProductPages {
    int16_t typeHan = 0;
    const char* code = "";
    QList<QStringList> pages; // one entry per page: "field=BMP\Report\X.bmp"
};
// The product pages of Type_Han 6-20 (stored option); nullptr otherwise.
const ProductPages* productPages(int16_t typeHan);
// The KTB second picture for Type_KTB; empty for 4 or more (no picture).
QString ktbPicture(int16_t typeKTB);

// Registered for Type_Han 6-20.
void PrintSecReport(const ReportValues& v, Route route, int16_t unit, ReportScript& s);
void PrintSecReport(const ReportValues& v, Route route, int16_t unit, ReportScript& s, const SecContext& c);
void PrintProductPages(const ReportValues& v, Route route, int16_t unit, ReportScript& s, const SecContext& c);
// The member of the PrintProduct family of one product.
void PrintProduct(const ProductPages& p, Route route, ReportScript& s, const SecContext& c);
void PrintNijiCheck(const ReportValues& v, Route route, int16_t unit, ReportScript& s);

} // namespace kovo::basSec
