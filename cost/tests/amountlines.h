#pragma once
// Cost lines for the summary and breakdown tests, built as the estimators
// write them: per stage and general group its class lines, item lines and
// the general line (bottom-up), the groups' start positions recorded, and
// the all-stage roll-up lines at the end (general 1 carrying the last stage).

#include "cost/engine/amount.h"

#include <QString>

#include <memory>
#include <vector>

namespace qost::costtest {

struct Line {
    QString name;
    QString unit;
    float qty = 1;
    int32_t tanka = 1000;
    int32_t kingaku = 1000;
    float day = 0.5f;
    float construct = 1.5f;
    float calendar = 2.25f;
    QString bikou;
    std::vector<Line> children; // item lines of a general line, class lines of an item
};

class AmountLines {
public:
    explicit AmountLines(int stages) : col_(std::make_shared<clsAmountCol>())
    {
        col_->RedimStartIndex(int16_t(stages));
    }

    // General line g of stage s (stage 0: a roll-up line, added last).
    AmountLines& general(int s, int g, const Line& line)
    {
        if (s > 0)
            col_->AddStartIndex(int16_t(s), int16_t(g), int16_t(col_->count() + 1));
        for (size_t i = 0; i < line.children.size(); ++i) {
            const Line& item = line.children[i];
            for (size_t c = 0; c < item.children.size(); ++c)
                add(s, g, int(i + 1), int(c + 1), item.children[c], 0);
            add(s, g, int(i + 1), 0, item, int(item.children.size()));
        }
        add(s, g, 0, 0, line, int(line.children.size()));
        return *this;
    }
    // The roll-up lines 1..n of all stages; general 1 carries the stage count.
    AmountLines& rollup(int stages, const std::vector<Line>& lines)
    {
        for (size_t g = 0; g < lines.size(); ++g) {
            AmountPtr a = add(0, int(g + 1), 0, 0, lines[g], 0);
            if (g == 0)
                a->intItemNum = int16_t(stages);
        }
        return *this;
    }
    AmountColPtr col() const { return col_; }

private:
    AmountPtr add(int s, int g, int i, int c, const Line& l, int itemNum)
    {
        auto a = std::make_shared<clsAmount>();
        a->intStepCode = int16_t(s);
        a->intGeneralCode = int16_t(g);
        a->intItemCode = int16_t(i);
        a->intClassCode = int16_t(c);
        a->intItemNum = int16_t(itemNum);
        a->strName = l.name;
        a->strTani = l.unit;
        a->sglSuryo = l.qty;
        a->lngTanka = l.tanka;
        a->lngKingaku = l.kingaku;
        a->sglDay = l.day;
        a->sglConstruct = l.construct;
        a->sglCalendar = l.calendar;
        a->strBikou = l.bikou;
        col_->Add(a);
        return a;
    }

    AmountColPtr col_;
};

} // namespace qost::costtest
