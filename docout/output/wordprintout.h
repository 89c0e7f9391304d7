#pragma once
// WordPrintOut: one document output run. WordStart reads the base document
// (styles "標準" and "見出し 1" … "見出し 9", A4) as the main document;
// FormName opens templates (.docx; callers keep their ".doc" names) one
// after another, each flushed onto the end of the main document when the
// next is named; fields (marks between two "#" signs), pictures, text boxes
// and tables are filled in the open template; WordEnd saves the main
// document under a unique name in the user's documents folder and opens it
// with the desktop's default application. Nothing drives a word processor
// and nothing goes through the clipboard.
//
// Members stand in the order of the original interface; the two handles
// the original handed out (the application and the main document) are
// replaced by what callers did with them: moveToEndOfDocument() and
// mainTableCount().

#include "docout/output/rowobject.h"
#include "docout/output/wordouterr.h"

#include "platform/docx/docxtable.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>

namespace docx {
class Document;
}

namespace scrivo {

class WordPrintOut {
public:
    WordPrintOut();
    ~WordPrintOut();
    WordPrintOut(const WordPrintOut&) = delete;
    WordPrintOut& operator=(const WordPrintOut&) = delete;

    // 1. Whether a run holds its main document (between WordStart and WordEnd).
    bool WordApp() const;
    // 2. Page numbers (a PAGE field, "ＭＳ 明朝") in the header (headerFooterNo
    // 0) or footer of the first section; alignNo 0 centre, 1 left, 2 right,
    // anything else left. Failures are silent.
    void SetPageNo(int32_t alignNo, int32_t headerFooterNo);
    // 3. Margins, header and footer distances and paper of every section, in
    // millimetres (× 2.835 points). Failures are silent.
    void PageSet(int32_t LoTopMargin, int32_t LoBottomMargin, int32_t LoLeftMargin, int32_t LoRightMargin,
                 int32_t LoHeaderDistance, int32_t LoFooterDistance, int32_t LoPageWidth, int32_t LoPageHeight);
    // 4. The last table of the open template; raises when there is none.
    docx::Table GetLastTable();
    // 5. The line width of the borders of type borderType of row's cells of
    // the last table, where such a border shows. Errors reach the caller.
    void SetBorderLineOfRow(int32_t row, int32_t borderType, int32_t lineWidth = 6);
    // 6. That border of the last table: a single line of lineWidth.
    void SetBorderLineOfTable(int32_t borderType, int32_t lineWidth = 6);
    // The same for the last table of the main document (the templates
    // appended so far); raises when it holds none.
    void SetBorderLineOfMainTable(int32_t borderType, int32_t lineWidth = 6);
    // 7, 8.
    void DeleteRow(int32_t row);
    void InsertRow(int32_t row, int32_t rowCount);
    // 9. Fills rowCount rows of colCount values from row startRowIndex of the
    // last table, from items dataIndexOffset + 1 on; copies of the pattern
    // row (startRowIndex) are inserted above it. A failure ends it silently.
    void MakeTable(const RowList& tableData, int32_t colCount, int32_t rowCount, int32_t startRowIndex,
                   int32_t dataIndexOffset = 0);
    // 10. The ruby values (indexes above LoMaxIndex) as superscripts into
    // table LoTableNo of the main document. A failure ends it silently.
    void SetTable(const RowList& CoData, int32_t LoTableNo, int32_t LoMaxIndex, int32_t LoRow, int32_t LoStartRow,
                  int32_t LoMaxRubiIndex);
    // 11, 12. Replaces every occurrence of the mark in the open template;
    // 0 when replaced, -1 when not found. Raises kWordOutError after a
    // cancel (WordOutErr 2) and for a text that does not convert (Null).
    int32_t SetFieldText2(const QString& StFieldname, const QVariant& StText, bool BoWildCard, int32_t aColor);
    int32_t SetFieldText(const QString& StFieldname, const QVariant& StText, bool BoWildCard);
    // 13. The picture in place of the first occurrence of the mark; sizes in
    // mm (both above 0, else the picture's own size). 0, or -1 when the mark
    // or the picture is missing (then nothing changes).
    int32_t SetFieldImage(const QString& StFildname, const QString& StImageFilename, double DoHeight = 0,
                          double DoWidth = 0);
    // 14. Every text box holding StFieldname gets StText as its whole text.
    void SelectionFindforTextBox(const QString& StFieldname, const QString& StText);
    // 15, 16. Queue a page break / next-page section break for the next flush.
    void NewPage();
    void NewPage_SectionNextPage();
    // 17, 18.
    void WordStart();
    void WordEnd();
    // 19-21.
    void DeleteLastLineOnMainDocument();
    void DeleteLastLineAfterFlushCurrentDoc(int32_t deleteTimes = 1);
    void DeleteLastLineOnCurrentDocument();
    // 22. Removes every mark left in the open template, then collapses the
    // search range to the template's end (later fields there are not found).
    void ClearConversion();
    // 23-26, in place of the handles: moving to the end of the document
    // (every append goes there already) and counting its tables.
    void moveToEndOfDocument();
    int32_t mainTableCount() const;
    // 27, 28.
    void setFormName(const QString& name);
    QString FormName() const;
    // 29, 30.
    QString FormPath() const;
    void setFormPath(const QString& path);
    // 31, 32.
    void setWordOutErr(int32_t value);
    int32_t WordOutErr() const;
    // 33.
    void FlushBuffer();

    // Runs at every FormName (and WordStart): the caller lets its wait
    // window's events run there, so a cancel can set WordOutErr to 2.
    void setYieldHook(std::function<void()> hook);
    // The stem of the saved document's name (the date and ".docx" follow).
    void setDocumentName(const QString& stem);
    // The document the last WordEnd saved; empty when it saved none.
    QString savedDocument() const;

    // Tests: false keeps the marks no fill replaced in the saved document
    // (WordEnd removes them otherwise), so a test can list them.
    void setFinalMarkCleanup(bool on) { finalMarkCleanup_ = on; }

    // Where WordStart reads the base document from.
    static QString baseDocumentPath();

private:
    bool hasTemplate() const;
    docx::Table lastTable() const;
    int32_t replaceField(const QString& mark, const QVariant& text, bool wildcard, const QString* colour);
    void endRun();
    bool saveDocument();

    struct Run;
    std::unique_ptr<Run> run_;
    QString formName_;
    QString formPath_;
    int32_t wordOutErr_ = NonErr;
    bool pageBreakPending_ = false;
    bool sectionBreakPending_ = false;
    int32_t pendingLastLineDeletes_ = 0;
    std::function<void()> yield_;
    QString documentStem_;
    QString saved_;
    bool finalMarkCleanup_ = true;
};

// A value as VB's CStr writes it; false for Null (and values that do not
// convert).
bool variantText(const QVariant& value, QString& text);

} // namespace scrivo
