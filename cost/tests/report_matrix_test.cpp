// Every cost document is laid out cleanly and what it prints holds, on paper
// and as a document: the summary, the breakdown, the calendar-day summary
// and the day breakdown, of a stage and of all stages, for the anchor work,
// a reaction structure and the maintenance, with long names, grades and
// remarks and amounts in the hundreds of millions. The checks need no list
// of what is printed (testsupport/printedformulas.h, testsupport/pagelayout.h).

#include "costdoc_support.h"

#include "cost/print/printamount.h"
#include "cost/print/printamountdoc.h"
#include "cost/engine/coststate.h"

#include "docout/output/documenthost.h"
#include "docout/output/wordprintout.h"
#include "platform/paths/programfolder.h"
#include "platform/report/reportengine.h"
#include "testsupport/datatree.h"
#include "testsupport/reportmatrix.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>

namespace qost::costtest {
namespace {

// Lines of two stages whose texts and numbers fill their columns: long
// names, grades and remarks, large quantities, prices and amounts.
AmountColPtr matrixCostLines()
{
    CostLines lines(2);
    for (int16_t stage = 1; stage <= 2; ++stage) {
        lines.general(stage, 1, QStringLiteral("削孔工（ロータリーパーカッション）"), {3, 2});
        lines.general(stage, 2, QStringLiteral("注入工"), {1});
        lines.general(stage, 3, QStringLiteral("      合\u3000計"), {});
    }
    lines.rollUp(QStringLiteral("全体の削孔"));
    lines.rollUp(QStringLiteral("全体の注入"));
    for (const AmountPtr& a : lines.col->lines()) {
        a->strKikaku = QStringLiteral("φ135mm 粘性土・砂質土");
        a->strBikou = QStringLiteral("機械損料含む");
        a->sglSuryo = 1234.567f;
        a->lngTanka = 987654;
        a->lngKingaku = 1219318340;
        a->sglDay = 12.345f;
        a->sglConstruct = 23.456f;
        a->sglCalendar = 34.567f;
    }
    return lines.col;
}

struct MatrixTable {
    int16_t kind;
    int16_t type;
    int16_t stage; // 0: all stages
    int16_t general;
};

QList<MatrixTable> matrixTables()
{
    QList<MatrixTable> out;
    for (int16_t kind : {1, 3, 7, 28})
        for (int16_t type = 1; type <= 4; ++type)
            for (int16_t stage : {0, 1})
                out << MatrixTable{kind, type, stage, 1};
    return out;
}

// The paper table and the document table of a matrix case take the same
// settings and lines.
template <class Table>
void setUpTable(Table& table, const MatrixTable& t)
{
    table.DevoKind = t.kind;
    table.DevoTableType = t.type;
    table.CurDan = t.stage;
    table.TotalDan = 2;
    table.CurRow = t.general;
    table.AncAtari = QStringLiteral("(1本");
    table.ExchangeRate = 1.4f;
    table.PrintAmountCol(matrixCostLines());
}

enum class CostMatrixCheck { Formulas, Layout };

class CostReportMatrix : public CostDocFixture {
protected:
    void runMatrix(CostMatrixCheck check)
    {
        testsupport::ReportMatrix matrix(check == CostMatrixCheck::Formulas ? testsupport::MatrixCheck::Formulas
                                                                            : testsupport::MatrixCheck::Layout);
        for (const MatrixTable& t : matrixTables()) {
            matrix.beginBranch(
                QStringLiteral("kind %1, table %2, %3").arg(t.kind).arg(t.type).arg(t.stage == 0 ? "all stages" : "stage 1"));
            {
                report::ReportEngine engine;
                clsPrintAmount p;
                setUpTable(p, t);
                p.Indicate(engine);
                matrix.setLayoutFolders({state().mainExePath + QStringLiteral("DorEred/Form/")});
                matrix.addPages(QStringLiteral("cost table"), state().printSpool);
            }
            {
                host_.opened.clear();
                clsPrintAmountDoc d;
                setUpTable(d, t);
                d.Indicate();
                QFile file(host_.opened.isEmpty() ? QString() : host_.opened.last());
                matrix.addDocx(QStringLiteral("cost table"),
                               file.open(QIODevice::ReadOnly) ? std::optional<QByteArray>(file.readAll()) : std::nullopt);
            }
            matrix.endBranch();
        }
        matrix.finish();
    }
};

class PrintedFormulas : public CostReportMatrix {};
class PageLayout : public CostReportMatrix {};

TEST_F(PrintedFormulas, CostTables) { runMatrix(CostMatrixCheck::Formulas); }
TEST_F(PageLayout, CostTables) { runMatrix(CostMatrixCheck::Layout); }

} // namespace
} // namespace qost::costtest
