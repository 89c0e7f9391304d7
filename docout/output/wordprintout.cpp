/*
 * Builds one document per run out of many filled templates. WordStart loads the base document and
 * empties it; setFormName opens a template, and the field, image and table calls edit that copy.
 * The next setFormName, or WordEnd, moves it to the end of the main document through FlushBuffer,
 * which also carries out the breaks and line deletions requested meanwhile. WordEnd then evens out
 * styles and spacing, saves and drops the run. The error state lasts between calls and decides
 * whether WordEnd saves at all.
 */
#include "docout/output/wordprintout.h"

#include "docout/output/documenthost.h"

#include "common/io/atomicfile.h"
#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"
#include "platform/docx/docxdocument.h"
#include "platform/docx/docximage.h"
#include "platform/docx/docxtext.h"
#include "platform/docx/docxxml.h"
#include "platform/docx/templatepacker.h"
#include "platform/msg/messagebox.h"
#include "platform/paths/programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>

namespace scrivo {

namespace {

// The name of a document whose caller gave it none.
const QString kUnnamedDocument = QStringLiteral("TERVAN文書");
// Used with wildcards on, to empty marks such as #値3# that no caller has filled.
const QString kMarkPattern = QStringLiteral("#*#");

// The word processor's "requested member of the collection does not exist".
[[noreturn]] void raiseNoMember()
{
    throw vb::VbError(5941, QStringLiteral("コレクションの要求されたメンバーが存在しません。"));
}

// Millimetres to twips by way of 2.835 points a millimetre, rounded half
// away from zero: mm × 56.7, in whole numbers.
int twips(int32_t mm)
{
    // Counted in tenths of a twip, in 64 bits so that the product cannot overflow. 210 mm gives
    // 119070 and so 11907 twips; 15 mm gives 8505, which rounds up to 851, and -15 mm gives -851.
    const long long tenths = static_cast<long long>(mm) * 567;
    const long long q = (std::llabs(tenths) + 5) / 10;
    return static_cast<int>(tenths < 0 ? -q : q);
}

// The template file a caller's name stands for: ".doc" names (blanks at the
// end trimmed) open the ".docx" of the same stem.
QString templateFile(const QString& path, const QString& name)
{
    QString file = name;
    while (file.endsWith(QLatin1Char(' ')))
        file.chop(1);
    // A name that already ends in .docx does not match and stays as it is.
    if (file.endsWith(QLatin1String(".doc"), Qt::CaseInsensitive))
        file += QLatin1Char('x');
    // Path and name are joined without a separator, so the form path has to end with one.
    QString full = path + file;
    full.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return full;
}

// A word-processor colour value (blue, green, red bytes) as RRGGBB.
QString colourOf(int32_t c)
{
    if (c < 0)
        return QStringLiteral("auto");
    // The lowest byte is red and comes first: 0x0080FF becomes FF8000, and 255 becomes FF0000.
    return QStringLiteral("%1%2%3")
        .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

// Each paragraph of the main story (text boxes are stories of their own).
void forEachStoryParagraph(pugi::xml_node body, const std::function<void(pugi::xml_node)>& visit)
{
    docx::forEach(body, "w:p", visit, "w:txbxContent");
    // Paragraphs in table cells are below w:tbl, which forEach enters; those
    // in text boxes are skipped.
}

} // namespace

// Returns false for a Null or a value with no text form, and callers differ in what follows: a
// field raises the library's error, while a table stops filling. An Empty value is a success with
// empty text.
bool variantText(const QVariant& value, QString& text)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        text.clear(); // Empty
        return true;
    case QMetaType::Nullptr:
        return false; // Null
    case QMetaType::QString:
        text = value.toString();
        return true;
    case QMetaType::Bool:
        text = value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        return true;
    case QMetaType::Float:
        text = vb::CStr(value.toFloat());
        return true;
    case QMetaType::Double:
        text = vb::CStr(value.toDouble());
        return true;
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        text = vb::CStr(int32_t(value.toInt()));
        return true;
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        // 64 bits keep an unsigned value above the int32_t range positive, such as 3000000000.
        text = vb::CStr(int64_t(value.toLongLong()));
        return true;
    case QMetaType::QDate:
        text = value.toDate().toString(QStringLiteral("yyyy/MM/dd"));
        return true;
    default:
        if (!value.canConvert<QString>())
            return false;
        text = value.toString();
        return true;
    }
}

// Both documents of a run live and die together. main collects the finished pages; current is the
// open template and is null from a flush until the next template is opened.
struct WordPrintOut::Run {
    docx::Document main;
    std::unique_ptr<docx::Document> current;
    // The search range: the whole open template, or collapsed at its end.
    bool rangeCollapsed = false;
};

WordPrintOut::WordPrintOut() = default;
WordPrintOut::~WordPrintOut() = default;

QString WordPrintOut::baseDocumentPath()
{
    return paths::programFolder() + QStringLiteral("/Scrivo8/Base.docx");
}

bool WordPrintOut::hasTemplate() const
{
    return run_ && run_->current;
}

bool WordPrintOut::WordApp() const
{
    return run_ != nullptr;
}

void WordPrintOut::SetPageNo(int32_t alignNo, int32_t headerFooterNo)
{
    if (!run_)
        return;
    // 0 centres the number, 2 puts it on the right, and any other value on the left.
    const QString jc = alignNo == 0 ? QStringLiteral("center") : alignNo == 2 ? QStringLiteral("right") : QStringLiteral("left");
    run_->main.setPageNumbers(headerFooterNo != 0, jc, QStringLiteral("ＭＳ 明朝"));
}

void WordPrintOut::PageSet(int32_t LoTopMargin, int32_t LoBottomMargin, int32_t LoLeftMargin, int32_t LoRightMargin,
                           int32_t LoHeaderDistance, int32_t LoFooterDistance, int32_t LoPageWidth,
                           int32_t LoPageHeight)
{
    if (!run_)
        return;
    // All lengths arrive in millimetres: a page of 210 × 297 becomes 11907 × 16840 twips. The
    // setup goes to the main document, so it needs a run but no open template.
    docx::PageSetup page;
    page.top = twips(LoTopMargin);
    page.bottom = twips(LoBottomMargin);
    page.left = twips(LoLeftMargin);
    page.right = twips(LoRightMargin);
    page.header = twips(LoHeaderDistance);
    page.footer = twips(LoFooterDistance);
    page.width = twips(LoPageWidth);
    page.height = twips(LoPageHeight);
    run_->main.setPageSetup(page);
}

// Looks in the open template alone, so a table has to be edited before the next setFormName moves
// it to the main document. Without a template it raises ObjectNotSet, and without a table error
// 5941.
docx::Table WordPrintOut::lastTable() const
{
    if (!hasTemplate())
        vb::raise(vb::ErrNo::ObjectNotSet);
    const auto tables = run_->current->tables();
    if (tables.empty())
        raiseNoMember();
    return docx::Table(tables.back());
}

docx::Table WordPrintOut::GetLastTable()
{
    return lastTable();
}

void WordPrintOut::SetBorderLineOfRow(int32_t row, int32_t borderType, int32_t lineWidth)
{
    docx::Table t = lastTable();
    if (!docx::borderElement(borderType))
        vb::raise(vb::ErrNo::InvalidProcedureCall);
    if (!t.row(row))
        raiseNoMember();
    const int n = t.cellCount(row);
    for (int c = 1; c <= n; ++c) {
        // Edges that are not shown are left alone, so a new width does not bring out a line the
        // template leaves off.
        if (t.borderShown(row, c, borderType))
            t.setBorderWidth(row, c, borderType, lineWidth);
    }
}

void WordPrintOut::SetBorderLineOfTable(int32_t borderType, int32_t lineWidth)
{
    docx::Table t = lastTable();
    if (!docx::borderElement(borderType))
        vb::raise(vb::ErrNo::InvalidProcedureCall);
    t.setTableBorder(borderType, lineWidth);
}

void WordPrintOut::SetBorderLineOfMainTable(int32_t borderType, int32_t lineWidth)
{
    if (!run_)
        vb::raise(vb::ErrNo::ObjectNotSet);
    // Searches the main document, so this reaches the last table already flushed, not one in the
    // open template.
    const auto tables = run_->main.tables();
    if (tables.empty())
        raiseNoMember();
    if (!docx::borderElement(borderType))
        vb::raise(vb::ErrNo::InvalidProcedureCall);
    docx::Table(tables.back()).setTableBorder(borderType, lineWidth);
}

void WordPrintOut::DeleteRow(int32_t row)
{
    if (!lastTable().deleteRow(row))
        raiseNoMember();
}

void WordPrintOut::InsertRow(int32_t row, int32_t rowCount)
{
    docx::Table t = lastTable();
    if (rowCount < 1)
        vb::raise(vb::ErrNo::InvalidProcedureCall);
    if (!t.insertRowsAbove(row, rowCount))
        raiseNoMember();
}

// Fills the template's last table downwards from startRowIndex, which has to exist before any row
// is added. Item i + 1 + dataIndexOffset supplies table row startRowIndex + i, and its value k
// goes to column k + 1; Colums is asked just to confirm that it gives a whole number.
void WordPrintOut::MakeTable(const RowList& tableData, int32_t colCount, int32_t rowCount, int32_t startRowIndex,
                             int32_t dataIndexOffset)
{
    try {
        docx::Table t = lastTable();
        if (!t.row(startRowIndex))
            return;
        // The existing row counts as one of the rows, so one fewer is added. They go in above it,
        // which leaves it as the last: start 2 with 25 rows fills rows 2 to 26.
        if (rowCount > 1)
            t.insertRowsAbove(startRowIndex, rowCount - 1);
        for (int32_t i = 0; i < rowCount; ++i) {
            for (int32_t k = 0; k < colCount; ++k) {
                RowObject& item = vb::need(tableData[i + 1 + dataIndexOffset]);
                QString s;
                if (!variantText(item.Values(k), s))
                    return;
                bool whole = false;
                item.Colums(k).toInt(&whole);
                if (!whole)
                    return;
                pugi::xml_node tc = t.cell(startRowIndex + i, k + 1);
                if (!tc)
                    return;
                docx::Table::appendToCell(tc, s);
            }
        }
    } catch (...) {
        // A missing item, a row object that fails or a missing cell ends the
        // table where it stands; what was written stays.
    }
}

// Fills a table already in the main document, numbered from 1, and unlike MakeTable adds no rows
// and takes the column from Colums. Bad input ends the filling quietly, and cells written before
// it keep their text.
void WordPrintOut::SetTable(const RowList& CoData, int32_t LoTableNo, int32_t LoMaxIndex, int32_t LoRow,
                            int32_t LoStartRow, int32_t LoMaxRubiIndex)
{
    if (LoMaxRubiIndex < 0 || !run_)
        return;
    try {
        const auto tables = run_->main.tables();
        if (LoTableNo < 1 || std::size_t(LoTableNo) > tables.size())
            return;
        docx::Table t(tables[std::size_t(LoTableNo - 1)]);
        for (int32_t i = 1; i <= LoRow; ++i) {
            const int32_t r = LoStartRow + i - 1;
            // Both ends are included: LoMaxIndex 3 with LoMaxRubiIndex 1 takes values 4 and 5, and
            // LoMaxRubiIndex 0 still takes one value.
            for (int32_t j = LoMaxIndex + 1; j <= LoMaxIndex + 1 + LoMaxRubiIndex; ++j) {
                RowObject& item = vb::need(CoData[i]);
                QString v;
                if (!variantText(item.Values(j), v))
                    return;
                bool whole = false;
                const int col = item.Colums(j).toInt(&whole);
                if (!whole)
                    return;
                // Skipped before the cell is looked up, so an empty value for a cell that does not
                // exist does not end the filling.
                if (v.isEmpty())
                    continue;
                pugi::xml_node tc = t.cell(r, col);
                if (!tc)
                    return;
                docx::Table::appendToCell(tc, v, true);
            }
        }
    } catch (...) {
    }
}

// Replaces the mark wherever it matches in the open template. Returns 0 when at least one place
// was replaced and -1 when none was; a cancelled run, a value without text or no open template
// raises instead.
int32_t WordPrintOut::replaceField(const QString& mark, const QVariant& value, bool wildcard, const QString* colour)
{
    // Checked before the state is reset below; otherwise the first field written after a cancel
    // would wipe the cancel out.
    if (wordOutErr_ == OutCancel)
        raiseWordOutError();
    wordOutErr_ = NonErr;
    QString text;
    if (!variantText(value, text) || !hasTemplate())
        raiseWordOutError();
    // ClearConversion has closed this template to further filling, so the mark counts as not found
    // until another template is opened.
    if (run_->rangeCollapsed)
        return -1;
    const docx::TextPattern pattern(mark, wildcard);
    std::optional<QString> c;
    if (colour)
        c = *colour;
    const int n = docx::replaceAll(run_->current->body(), pattern, text, c);
    return n > 0 ? 0 : -1;
}

int32_t WordPrintOut::SetFieldText2(const QString& StFieldname, const QVariant& StText, bool BoWildCard, int32_t aColor)
{
    // A negative colour becomes "auto" rather than an error.
    const QString colour = colourOf(aColor);
    return replaceField(StFieldname, StText, BoWildCard, &colour);
}

int32_t WordPrintOut::SetFieldText(const QString& StFieldname, const QVariant& StText, bool BoWildCard)
{
    return replaceField(StFieldname, StText, BoWildCard, nullptr);
}

// Puts a picture in place of the first match in the first paragraph that has the mark, then stops;
// later marks of the same name stay. The checks here answer -1 instead of raising, and the error
// state is left untouched, unlike for text fields.
int32_t WordPrintOut::SetFieldImage(const QString& StFildname, const QString& StImageFilename, double DoHeight,
                                    double DoWidth)
{
    if (!hasTemplate() || run_->rangeCollapsed || StFildname.isEmpty())
        return -1;
    QFile file(StImageFilename);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The file is read and recognised as an image before the template is touched, so a bad picture
    // leaves the mark in place.
    const QByteArray bytes = file.readAll();
    docx::ImageInfo info;
    if (!docx::readImageInfo(bytes, info))
        return -1;

    docx::Document& doc = *run_->current;
    const docx::TextPattern pattern(StFildname, false);
    for (pugi::xml_node p : docx::paragraphsOf(doc.body())) {
        docx::ParagraphText pt(p);
        const auto found = pattern.matches(pt.text());
        if (found.isEmpty())
            continue;
        // Added once a match is known, so a template without the mark does not gain an unused
        // picture.
        const QString id = doc.addImage(bytes);
        // Both sizes must be positive to count. A width of 50 with a height of 0 falls back to the
        // picture's own size in both directions.
        const bool sized = DoHeight > 0 && DoWidth > 0;
        const long long cx = sized ? docx::mmToEmu(DoWidth) : info.widthEmu();
        const long long cy = sized ? docx::mmToEmu(DoHeight) : info.heightEmu();
        const int drawing = doc.nextDrawingId();
        const QString name = QFileInfo(StImageFilename).fileName();
        pt.replaceWithRun(found.front().first, found.front().second, [&](pugi::xml_node parent) {
            return docx::appendPictureRun(parent, id, cx, cy, drawing, name);
        });
        pt.tidy();
        run_->rangeCollapsed = false;
        return 0;
    }
    return -1;
}

void WordPrintOut::SelectionFindforTextBox(const QString& StFieldname, const QString& StText)
{
    if (!run_)
        vb::raise(vb::ErrNo::ObjectNotSet);
    // Falls back to the main document between templates, so boxes already flushed can still be
    // changed.
    docx::Document& doc = run_->current ? *run_->current : run_->main;
    docx::forEach(doc.body(), "w:txbxContent", [&](pugi::xml_node box) {
        // The whole text of the box is replaced, not just the mark, and this happens in each box
        // that contains it. An empty field name is contained in every text and so matches every
        // box.
        if (docx::textBoxText(box).contains(StFieldname))
            docx::setTextBoxText(box, StText);
    });
}

void WordPrintOut::NewPage()
{
    // Only a request: FlushBuffer writes the break behind the template it appends. Several calls
    // before that flush still give one break.
    pageBreakPending_ = true;
}

void WordPrintOut::NewPage_SectionNextPage()
{
    // Waits for the flush like a page break, but WordEnd does not cancel it, so a request made
    // after the last template still adds a section break.
    sectionBreakPending_ = true;
}

// Any earlier run is dropped first, and the new one is stored only after its base document has
// loaded and been emptied. After a failed start there is therefore no run, and WordApp() answers
// false.
void WordPrintOut::WordStart()
{
    if (yield_)
        yield_();
    run_.reset();
    auto run = std::make_unique<Run>();
    const QString base = baseDocumentPath();
    if (!run->main.loadFile(base)) {
        documentHost().showStartError(QDir::toNativeSeparators(base));
        wordOutErr_ = NonExistence;
        return;
    }
    // The main document starts empty: the first template goes at its top.
    for (pugi::xml_node block : run->main.blocks())
        run->main.body().remove_child(block);
    run_ = std::move(run);
    // A cancel set before or during the start survives it, and the next text field then raises.
    if (wordOutErr_ != OutCancel)
        wordOutErr_ = NonErr;
}

void WordPrintOut::endRun()
{
    run_.reset();
}

// Returns false when nothing was written. A document that was saved but could not be opened still
// counts as saved.
bool WordPrintOut::saveDocument()
{
    DocumentHost& host = documentHost();
    const QString folder = host.documentsFolder();
    // What the document is, then the project it belongs to.
    QString stem = documentStem_.isEmpty() ? kUnnamedDocument : documentStem_;
    if (const QString project = documentProjectName().trimmed(); !project.isEmpty())
        stem += QLatin1Char('_') + project;
    // Done after the project name is joined on, so a project called A/B also ends up as A_B in the
    // file name.
    for (QChar bad : QStringLiteral("/\\:*?\"<>|"))
        stem.replace(bad, QLatin1Char('_'));
    const QString date = host.today().toString(QStringLiteral("yyyyMMdd"));
    QString path;
    // Counts up until a name is free: the first document of a day has no number, the next one of
    // the same name gets _2, so the earlier file is kept.
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? QStringLiteral("%1_%2.docx").arg(stem, date)
                                    : QStringLiteral("%1_%2_%3.docx").arg(stem, date).arg(n);
        path = QDir(folder).filePath(name);
        if (!QFileInfo::exists(path))
            break;
    }
    QString why;
    const QByteArray bytes = run_->main.save();
    bool ok = !bytes.isEmpty() && QDir().mkpath(folder);
    if (ok)
        ok = vbio::writeFileAtomically(path, bytes, &why);
    else if (why.isEmpty())
        why = QStringLiteral("フォルダを作成できません。");
    if (!ok) {
        msg::MsgBox(QStringLiteral("文書を保存できませんでした。\r%1\r%2").arg(QDir::toNativeSeparators(path), why),
                    msg::vbExclamation); // the program's own title
        return false;
    }
    // Set once the file is written. WordEnd emptied it beforehand, so savedDocument() stays empty
    // after a failed save.
    saved_ = path;
    // Without an application for .docx the document is still saved; the user
    // is told where.
    if (!host.openDocument(path))
        msg::MsgBox(QStringLiteral("文書を保存しましたが、開くことができませんでした。\r"
                                   "Word文書（.docx）を開くアプリケーションが登録されていません。\r"
                                   "保存先：%1")
                        .arg(QDir::toNativeSeparators(path)),
                    msg::vbExclamation); // the program's own title
    return true;
}

void WordPrintOut::WordEnd()
{
    saved_.clear();
    // A break requested after the last template would leave an empty page at the end, so it is
    // dropped before the flush.
    pageBreakPending_ = false;
    try {
        FlushBuffer();
    } catch (...) {
        endRun();
        return;
    }
    // Any error or cancel still standing discards the run unsaved and resets the state, so a
    // caller who wants the reason has to read WordOutErr before calling WordEnd. A failed save
    // further down, in contrast, leaves OthersErr to be read afterwards.
    if (wordOutErr_ != NonErr) {
        endRun();
        wordOutErr_ = NonErr;
        return;
    }
    if (!run_)
        return;
    docx::Document& main = run_->main;
    if (finalMarkCleanup_)
        docx::replaceAll(main.body(), docx::TextPattern(kMarkPattern, true), QString());

    // Headings free of list numbering, updated automatically, on "標準".
    QString normal = QStringLiteral("Normal");
    // Styles refer to each other by id, which can differ from the shown name, so the id is looked
    // up; "Normal" serves when no style has that name.
    for (pugi::xml_node s : main.styles().children("w:style")) {
        if (docx::attr(s.child("w:name"), "w:val") == QStringLiteral("標準"))
            normal = docx::attr(s, "w:styleId");
    }
    for (pugi::xml_node s : main.styles().children("w:style")) {
        const QString name = docx::attr(s.child("w:name"), "w:val");
        // The prefix is four characters with its blank, so a length of 5 leaves room for one
        // digit: "見出し 1" to "見出し 9" pass, and "見出し 10" does not.
        if (name.size() != 5 || !name.startsWith(QStringLiteral("見出し ")) || name[4] < QLatin1Char('1')
            || name[4] > QLatin1Char('9'))
            continue;
        // A style without w:pPr gives an empty node here, on which the removal does nothing.
        s.child("w:pPr").remove_child("w:numPr");
        docx::ensureChild(s, "w:autoRedefine", docx::kStyleOrder);
        docx::setAttr(docx::ensureChild(s, "w:basedOn", docx::kStyleOrder), "w:val", normal);
        docx::setAttr(docx::ensureChild(s, "w:next", docx::kStyleOrder), "w:val", normal);
    }
    // The whole text: at least 12 pt a line, no space before or after, no
    // line grid.
    forEachStoryParagraph(main.body(), [](pugi::xml_node p) {
        pugi::xml_node ppr = docx::ensureFirst(p, "w:pPr");
        docx::setAttr(docx::ensureChild(ppr, "w:snapToGrid", docx::kPPrOrder), "w:val", QStringLiteral("0"));
        pugi::xml_node sp = docx::ensureChild(ppr, "w:spacing", docx::kPPrOrder);
        // The Lines attributes take precedence over the plain distances in the file format, so
        // both kinds have to be zero.
        for (const char* a : {"w:before", "w:beforeLines", "w:after", "w:afterLines"})
            docx::setAttr(sp, a, QStringLiteral("0"));
        // Twentieths of a point: 240 is 12 pt. With atLeast, a line holding a picture or larger
        // type can still grow.
        docx::setAttr(sp, "w:line", QStringLiteral("240"));
        docx::setAttr(sp, "w:lineRule", QStringLiteral("atLeast"));
    });
    if (!saveDocument())
        wordOutErr_ = OthersErr;
    endRun();
}

void WordPrintOut::DeleteLastLineOnMainDocument()
{
    if (run_)
        run_->main.removeEmptyLastParagraph();
}

void WordPrintOut::DeleteLastLineAfterFlushCurrentDoc(int32_t deleteTimes)
{
    // Requests add up until the next flush, so 2 followed by -1 deletes one line. The sum is
    // formed in 64 bits so that an overflow can be raised before anything is stored.
    const int64_t sum = int64_t(pendingLastLineDeletes_) + deleteTimes;
    if (sum > std::numeric_limits<int32_t>::max() || sum < std::numeric_limits<int32_t>::min())
        vb::raise(vb::ErrNo::Overflow);
    pendingLastLineDeletes_ = int32_t(sum);
}

void WordPrintOut::DeleteLastLineOnCurrentDocument()
{
    if (hasTemplate())
        run_->current->removeEmptyLastParagraph();
}

void WordPrintOut::ClearConversion()
{
    if (!hasTemplate())
        return;
    // Empties the marks left in the open template and then closes it to filling: text and image
    // fields answer -1 until setFormName opens another.
    docx::replaceAll(run_->current->body(), docx::TextPattern(kMarkPattern, true), QString());
    run_->rangeCollapsed = true;
}

void WordPrintOut::moveToEndOfDocument()
{
}

int32_t WordPrintOut::mainTableCount() const
{
    return run_ ? int32_t(run_->main.tables().size()) : 0;
}

// Moves the filled template to the main document and opens the next one. The file is read afresh
// each time, so the same name can be given again to get an unfilled copy.
void WordPrintOut::setFormName(const QString& name)
{
    if (yield_)
        yield_();
    const QString full = templateFile(formPath_, name);
    auto fresh = std::make_unique<docx::Document>();
    // A template that is missing, or whose archive or XML is damaged, fails
    // before anything is flushed: the open template stays open.
    if (!run_ || !QFileInfo(full).isFile() || !fresh->loadFile(full)) {
        formName_.clear();
        wordOutErr_ = OpenErr;
        raiseWordOutError();
    }
    formName_ = name;
    try {
        FlushBuffer();
    } catch (...) {
        formName_.clear();
        wordOutErr_ = OpenErr;
        raiseWordOutError();
    }
    // FlushBuffer works on the open template, so the new one may take its place only after the
    // flush.
    run_->current = std::move(fresh);
    run_->rangeCollapsed = false;
}

QString WordPrintOut::FormName() const
{
    return formName_;
}

QString WordPrintOut::FormPath() const
{
    return formPath_;
}

void WordPrintOut::setFormPath(const QString& path)
{
    formPath_ = path;
}

void WordPrintOut::setWordOutErr(int32_t value)
{
    wordOutErr_ = value;
}

int32_t WordPrintOut::WordOutErr() const
{
    return wordOutErr_;
}

void WordPrintOut::FlushBuffer()
{
    // With nothing to append, the requested breaks and deletions are kept for a later flush.
    if (!hasTemplate())
        return;
    docx::Document& main = run_->main;
    main.appendBodyOf(*run_->current);
    // Deletions come before the breaks, so they act on the end of the template just appended and
    // not on what a break adds. A negative count skips the loop and is set to 0 below.
    for (; pendingLastLineDeletes_ > 0; --pendingLastLineDeletes_)
        main.removeEmptyLastParagraph();
    pendingLastLineDeletes_ = 0;
    run_->current.reset();
    if (pageBreakPending_) {
        main.appendPageBreak();
        pageBreakPending_ = false;
    }
    if (sectionBreakPending_) {
        main.appendSectionBreak();
        sectionBreakPending_ = false;
    }
}

void WordPrintOut::setYieldHook(std::function<void()> hook)
{
    // Called at the start of WordStart and setFormName, before either changes anything.
    yield_ = std::move(hook);
}

void WordPrintOut::setDocumentName(const QString& stem)
{
    documentStem_ = stem;
}

QString WordPrintOut::savedDocument() const
{
    return saved_;
}

} // namespace scrivo
