/*
 * Builds the cost lines the print tests feed to the tables and supplies the fixture with its form
 * files. Children are added before their parent, and general() registers a start index before its
 * first line because that index comes from the current count.
 */
#include "costprint_support.h"

namespace qost::costtest {

AmountPtr costLine(int16_t stage, int16_t general, int16_t item, int16_t cls, const QString& name)
{
    auto a = std::make_shared<clsAmount>();
    a->intStepCode = stage;
    a->intGeneralCode = general;
    a->intItemCode = item;
    a->intClassCode = cls;
    // A zero code marks the level: item 2 with class 0 is an item line, item 0 a general line.
    // Parents get their child count afterwards.
    a->intItemNum = 0;
    a->strName = name;
    a->strTani = QStringLiteral("m");
    a->sglSuryo = 1.5f;
    a->lngTanka = 1000;
    a->lngKingaku = 1500;
    a->sglDay = 0.5f;
    a->sglConstruct = 0.75f;
    a->sglCalendar = 1.0f;
    return a;
}

CostLines::CostLines(int16_t stages)
    : col(std::make_shared<clsAmountCol>())
{
    col->RedimStartIndex(stages);
}

AmountPtr CostLines::general(int16_t stage, int16_t code, const QString& name, std::initializer_list<int> classes)
{
    // The explicit vector selects the other overload; passing the list on would call this one
    // again.
    return general(stage, code, name, std::vector<int>(classes));
}

AmountPtr CostLines::general(int16_t stage, int16_t code, const QString& name, const std::vector<int>& classes)
{
    // Start indexes count from 1. One item with one class line adds three lines, so the next
    // general starts at 4.
    col->AddStartIndex(stage, code, static_cast<int16_t>(col->count() + 1));
    int16_t item = 0;
    for (int m : classes) {
        ++item;
        // A count of 0 adds no class lines but still gives an item line.
        for (int c = 1; c <= m; ++c)
            col->Add(costLine(stage, code, item, static_cast<int16_t>(c),
                              QStringLiteral("%1-%2-%3").arg(code).arg(item).arg(c)));
        AmountPtr it = costLine(stage, code, item, 0, QStringLiteral("工種%1-%2").arg(code).arg(item));
        it->intItemNum = static_cast<int16_t>(m);
        col->Add(it);
    }
    AmountPtr g = costLine(stage, code, 0, 0, name);
    g->intItemNum = item;
    col->Add(g);
    return g;
}

AmountPtr CostLines::rollUp(const QString& name)
{
    AmountPtr a = costLine(0, ++rollUps_, 0, 0, name);
    col->Add(a);
    return a;
}

void CostPrintFixture::SetUp()
{
    CostFixture::SetUp();
    ASSERT_TRUE(tree_.copyDelivered(QStringLiteral("DorEred/Form")));
}

} // namespace qost::costtest
