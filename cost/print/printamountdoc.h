#pragma once
// clsPrintAmountDoc: the cost tables as a document. One object per output:
// the caller sets the properties and the cost lines, calls Indicate, then
// reads LBoNormalEndFlg (true when the user cancelled). The document is
// built by the library's one WordPrintOut from the templates of
// DorEred/Form/, each table's rows handed over at once as row objects.

#include "cost/engine/amount.h"

#include <QString>

#include <cstdint>

namespace scrivo {
class WordPrintOut;
}

namespace qost {

class DocRow;

// The cost library's document output object, created on first use and kept
// while the library is loaded; the wait windows' cancel sets its WordOutErr
// to 2. It lets pending events run at every template it opens.
scrivo::WordPrintOut& objWordPrintOut();

class clsPrintAmountDoc {
public:
    int16_t DevoKind = 0;
    int16_t DevoTableType = 0;  // 1 summary, 2 breakdown, 3 calendar-day summary, 4 day breakdown
    QString HyoDai;
    QString SubHyoDai;          // stored only
    QString Atari;
    int16_t CurDan = 0;         // 0: all stages
    int16_t TotalDan = 0;
    QString AncAtari;
    int16_t CurRow = 0;
    float ExchangeRate = 0;
    bool LBoNormalEndFlg = false;

    void Indicate();
    // The bottom rule of the last table appended to the output document.
    void UnderLine(scrivo::WordPrintOut& ctlJvrpt);
    // The title block of a summary; Flag has no effect.
    void GiveTitle(scrivo::WordPrintOut& ctlJvrpt, uint8_t Flag = 0);

    void PrintAmountCol(const AmountColPtr& col) { col_ = col; }

    // Stores the cells of one cost line in a row object.
    static void FillRow(DocRow& row, const clsAmount& line, int16_t tableType);

    // The lines of a page, over which an item's table starts a new page.
    static constexpr int kPageLines = 42;

private:
    void WriteSummaryTable(scrivo::WordPrintOut& w);
    void WriteBreakdown(scrivo::WordPrintOut& w, const QString& pageTitle);
    void WriteTitleBlock(scrivo::WordPrintOut& w, const QString& pageTitle);
    void WriteHeadingFields(scrivo::WordPrintOut& w);
    void WriteRowsTable(scrivo::WordPrintOut& w, int16_t code);
    clsAmount line(int16_t stage, int16_t general, int16_t item, int16_t cls, bool fromEnd = false) const;

    AmountColPtr col_;
    int16_t itemCount_ = 0;
};

} // namespace qost
