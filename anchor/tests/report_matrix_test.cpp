// Every printed formula of the anchor calculation report follows from the
// numbers printed beside it, and every page is laid out cleanly, for each
// anchor method family with its bond and anchor body formulas: the common
// method by the geotechnical formula, and by the architectural formula with
// a short body and with a long one (friction beyond three metres reduced),
// KTB, SuperMC, SEEE, SSL-CE, QSA, SSL-M, KUSABI, RSI and the free-length
// tendon, in both unit systems. Each is calculated, printed on paper
// (the report engine's pages, with the result list) and as a document (the
// .docx read back); the checks need no list of formulas.

#include "fullreport_support.h"
#include "reportdoc_support.h"

#include "anchor/calc/calcstate.h"
#include "testsupport/reportmatrix.h"

#include <QFile>

#include <functional>
#include <memory>
#include <optional>

using namespace lumo;
using namespace lumo::reporttest;

namespace {

struct AnchorBranch {
    const char* name;
    TendonChoice tendon;
    std::function<void(typANCINF&)> design; // before the calculation
    float freeLen = 4.5f;
};

// The ground by the architectural formula: a firm ground gives a short body,
// a weak one a body past three times the bore (the long-body formula).
void anchorMatrixArchitectural(typANCINF& a, float friction)
{
    a.bytAssType = 1;
    a.usrCond[0].sngStrsFri = friction * 10;
    a.usrCond[1].sngStrsFri = friction;
}

const QList<AnchorBranch>& anchorMatrixBranches()
{
    static const QList<AnchorBranch> branches = {
        {"common method, geotechnical formula", {1, 1, 0}, nullptr},
        {"common method, architectural formula, short body", {1, 1, 0},
         [](typANCINF& a) { anchorMatrixArchitectural(a, 0.8f); }},
        {"common method, architectural formula, long body", {1, 1, 0},
         [](typANCINF& a) { anchorMatrixArchitectural(a, 0.05f); }},
        {"KTB", {1, 6, 0}, nullptr},
        {"KTB, architectural formula, long body", {1, 6, 0}, [](typANCINF& a) { anchorMatrixArchitectural(a, 0.05f); }},
        {"SuperMC", {1, 9, 0}, nullptr},
        {"SEEE", {2, 1, 2}, nullptr},
        {"SSL-CE", {1, 7, 0}, nullptr},
        {"QSA", {1, 20, 0}, nullptr},
        {"SSL-M", {1, 15, 0}, nullptr},
        {"KUSABI", {1, 19, 0}, nullptr},
        {"RSI", {1, 17, 0}, nullptr},
        {"free-length tendon", {1, 10, 0}, nullptr, 5.0f},
    };
    return branches;
}

enum class AnchorMatrixCheck { Formulas, Layout };

class AnchorReportMatrix : public AnchorDocChapters {
protected:
    void runMatrix(AnchorMatrixCheck check)
    {
        testsupport::ReportMatrix matrix(check == AnchorMatrixCheck::Formulas ? testsupport::MatrixCheck::Formulas
                                                                              : testsupport::MatrixCheck::Layout);
        for (int16_t unit : {0, 1}) {
            for (const AnchorBranch& b : anchorMatrixBranches()) {
                matrix.beginBranch(
                    QStringLiteral("%1, %2").arg(QLatin1String(b.name), unit == 0 ? "gravitational" : "SI"));
                ReportFixture f(unit);
                if (!f.ok()) {
                    matrix.addFinding(QStringLiteral("no fixture"));
                    matrix.endBranch();
                    continue;
                }
                if (b.design)
                    b.design(f.anc);
                if (calculate(f, {b.tendon}) <= 0) {
                    matrix.addFinding(QStringLiteral("no result"));
                    matrix.endBranch();
                    continue;
                }
                state().calc.usrCalInf[0].sngFreeLen = b.freeLen;
                printWholeReport();
                matrix.setLayoutFolders({state().DataPath + QStringLiteral("form/")});
                matrix.addPages(QStringLiteral("anchor report"), f.printReport());
                matrix.addPages(QStringLiteral("anchor result list"), f.printList());
                report();
                const auto& out = rd::docState().objWordOut;
                QFile file(out ? out->savedDocument() : QString());
                matrix.addDocx(QStringLiteral("anchor report"),
                               file.open(QIODevice::ReadOnly) ? std::optional<QByteArray>(file.readAll()) : std::nullopt);
                matrix.endBranch();
            }
        }
        matrix.finish();
    }
};

class PrintedFormulas : public AnchorReportMatrix {};
class PageLayout : public AnchorReportMatrix {};

TEST_F(PrintedFormulas, AnchorMethodFamilies) { runMatrix(AnchorMatrixCheck::Formulas); }
TEST_F(PageLayout, AnchorMethodFamilies) { runMatrix(AnchorMatrixCheck::Layout); }

} // namespace
