// Writing a Workbook as .xlsx through libxlsxwriter. The file is written
// under a temporary name in the target folder and renamed over the target
// only when it is complete, so a failed save never leaves half a workbook
// and never destroys the file that was there.

#include "platform/xlsx/workbook.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>
#include <zip.h>

#include <charconv>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace xlsx {
namespace {

// Excel keeps at most this many manual page breaks per sheet.
constexpr size_t MaxPageBreaks = 1023;

// None, like a value outside the enum, ends in the library's style for no border.
uint8_t lineStyle(Line l)
{
    switch (l) {
    case Line::Thin: return LXW_BORDER_THIN;
    case Line::Dotted: return LXW_BORDER_DOTTED;
    case Line::None: break;
    }
    return LXW_BORDER_NONE;
}

// One libxlsxwriter format per distinct CellFormat.
class FormatCache {
public:
    explicit FormatCache(lxw_workbook* wb) : wb_(wb) {}

    // Returns the library format for f, making it on first use. The formats belong to the
    // workbook, so the pointers are good only until it is closed, and the cache must not be used
    // after that.
    lxw_format* get(const CellFormat& f)
    {
        const QString key = keyOf(f);
        const auto it = made_.find(key);
        if (it != made_.end())
            return it->second;
        lxw_format* x = workbook_add_format(wb_);
        // Fields left at their defaults are not passed on, so the library's own defaults apply to
        // them.
        if (!f.fontName.isEmpty())
            format_set_font_name(x, f.fontName.toUtf8().constData());
        if (f.fontSize > 0)
            format_set_font_size(x, f.fontSize);
        if (f.bold)
            format_set_bold(x);
        switch (f.hAlign) {
        case HAlign::Left: format_set_align(x, LXW_ALIGN_LEFT); break;
        case HAlign::Center: format_set_align(x, LXW_ALIGN_CENTER); break;
        case HAlign::Right: format_set_align(x, LXW_ALIGN_RIGHT); break;
        case HAlign::General: break;
        }
        switch (f.vAlign) {
        case VAlign::Center: format_set_align(x, LXW_ALIGN_VERTICAL_CENTER); break;
        case VAlign::Top: format_set_align(x, LXW_ALIGN_VERTICAL_TOP); break;
        case VAlign::Bottom: break;
        }
        if (f.wrap)
            format_set_text_wrap(x);
        if (!f.numberFormat.isEmpty())
            format_set_num_format(x, f.numberFormat.toUtf8().constData());
        format_set_top(x, lineStyle(f.top));
        format_set_bottom(x, lineStyle(f.bottom));
        format_set_left(x, lineStyle(f.left));
        format_set_right(x, lineStyle(f.right));
        made_.emplace(key, x);
        return x;
    }

private:
    // Joins the fields into one text that serves as the map key. The four border digits need no
    // separator because each is a single character. Bold Arial at 10 points with a thin top line
    // gives "Arial|10|1|0|0|0||1000". A new field in CellFormat must be added here too, or formats
    // that differ only in it would share one entry.
    static QString keyOf(const CellFormat& f)
    {
        return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8%9%10%11")
            .arg(f.fontName)
            .arg(f.fontSize)
            .arg(int(f.bold))
            .arg(int(f.hAlign))
            .arg(int(f.vAlign))
            .arg(int(f.wrap))
            .arg(f.numberFormat)
            .arg(int(f.top))
            .arg(int(f.bottom))
            .arg(int(f.left))
            .arg(int(f.right));
    }

    lxw_workbook* wb_;
    std::map<QString, lxw_format*> made_;
};

// For the two file creation errors the cause is taken from errno, so this has to be called before
// another call can overwrite it. Other errors use the library's own description.
QString libraryReason(lxw_error err)
{
    if (err == LXW_ERROR_CREATING_XLSX_FILE || err == LXW_ERROR_CREATING_TMPFILE)
        return QStringLiteral("ファイルを作成できません。(%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
    return QStringLiteral("ブックを書き出せません。(%1)").arg(QString::fromUtf8(lxw_strerror(err)));
}

// Fills the open libxlsxwriter workbook; an empty text when all went in.
QString fill(lxw_workbook* wb, const Workbook& book)
{
    FormatCache formats(wb);
    // Holds the library's sheets in the same order as the book's, so one index serves both in the
    // steps after the loop.
    std::vector<lxw_worksheet*> made;
    for (int i = 0; i < book.count(); ++i) {
        const Worksheet& s = book.sheet(i);
        const QByteArray name = s.name().toUtf8();
        if (workbook_validate_sheet_name(wb, name.constData()) != LXW_NO_ERROR)
            return QStringLiteral("シート名「%1」は使えません。").arg(s.name());
        lxw_worksheet* ws = workbook_add_worksheet(wb, name.constData());
        if (!ws)
            return QStringLiteral("シート「%1」を作成できません。").arg(s.name());
        made.push_back(ws);

        // First and last column are the same, so each entry sets the width of a single column.
        for (const auto& [col, width] : s.columnWidths())
            worksheet_set_column(ws, lxw_col_t(col), lxw_col_t(col), width, nullptr);
        for (const auto& [row, height] : s.rowHeights())
            worksheet_set_row(ws, lxw_row_t(row), height, nullptr);
        // The map is ordered by row and then column, so the cells go in from top to bottom and
        // left to right.
        for (const auto& [at, c] : s.cells()) {
            const auto row = lxw_row_t(at.first);
            const auto col = lxw_col_t(at.second);
            lxw_format* f = formats.get(c.format);
            lxw_error err = LXW_NO_ERROR;
            switch (c.kind) {
            case Cell::Kind::Text:
                err = worksheet_write_string(ws, row, col, c.text.toUtf8().constData(), f);
                break;
            case Cell::Kind::Number:
                err = worksheet_write_number(ws, row, col, c.number, f);
                break;
            case Cell::Kind::Blank:
                err = worksheet_write_blank(ws, row, col, f);
                break;
            }
            // The first cell that is refused ends the filling, and with it the save. The message
            // counts from 1 as a spreadsheet user does: the cell at row 0, column 2 is reported as
            // row 1, column 3.
            if (err != LXW_NO_ERROR)
                return QStringLiteral("シート「%1」の%2行%3列に書き込めません。(%4)")
                    .arg(s.name())
                    .arg(at.first + 1)
                    .arg(at.second + 1)
                    .arg(QString::fromUtf8(lxw_strerror(err)));
        }

        if (s.pageBreaks().size() > MaxPageBreaks)
            return QStringLiteral("シート「%1」の改ページが多すぎます。").arg(s.name());
        if (!s.pageBreaks().empty()) {
            // The library expects a list closed by 0, so a copy is made to append it. No 0 can
            // stand earlier and cut the list short, because addPageBreakBefore ignores rows below
            // 1. A value of 20 breaks after the twentieth row, which is above row 20 counted from
            // 0.
            std::vector<lxw_row_t> breaks(s.pageBreaks().begin(), s.pageBreaks().end());
            breaks.push_back(0); // the list ends with 0
            worksheet_set_h_pagebreaks(ws, breaks.data());
        }
        const Margins& m = s.margins();
        worksheet_set_margins(ws, m.left, m.right, m.top, m.bottom);
        // With 0 nothing is set, and the choice of paper stays with the printer.
        if (s.paper() > 0)
            worksheet_set_paper(ws, uint8_t(s.paper()));
        if (s.landscape())
            worksheet_set_landscape(ws);
        else
            worksheet_set_portrait(ws);
        // One page wide; the 0 leaves the number of pages down open.
        if (s.fitToWidth())
            worksheet_fit_to_pages(ws, 1, 0);
    }

    // Hide first, then activate: hiding resets the active sheet when it hits it.
    for (int i = 0; i < book.count(); ++i)
        if (book.sheet(i).hidden())
            worksheet_hide(made[size_t(i)]);
    // The index is used unchecked here. It relies on check() having run first in save(), which
    // refuses a book without sheets, an index out of range and a hidden active sheet.
    worksheet_activate(made[size_t(book.activeSheet())]);
    return {};
}

// The cell values of one worksheet's XML with every number in its shortest
// form that reads back as the same double: libxlsxwriter writes 16
// significant digits, which turns 0.07 into 0.07000000000000001.
QByteArray shortestNumbers(const QByteArray& xml)
{
    QByteArray out;
    out.reserve(xml.size());
    // Marks the start of the part not yet copied. Each round copies up to and including the
    // opening tag, then the value, and moves to the closing tag, which goes out with the next
    // round or with the tail.
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = xml.indexOf("<v>", from);
        const qsizetype close = open < 0 ? -1 : xml.indexOf("</v>", open + 3);
        if (close < 0)
            break;
        const QByteArray text = xml.mid(open + 3, close - open - 3);
        out += xml.mid(from, open + 3 - from);
        char* end = nullptr;
        // Reading the 16-digit text gives back the stored double, and to_chars then finds the
        // shortest text for it: 0.07000000000000001 is read as the double nearest 0.07 and comes
        // out as 0.07.
        const double value = std::strtod(text.constData(), &end);
        // The shortest form of a double takes at most 24 characters, as in
        // -2.2250738585072014e-308, so the buffer has room to spare.
        char buffer[32];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
        // Only a whole number text is rewritten; anything else stays.
        if (!text.isEmpty() && end == text.constData() + text.size() && r.ec == std::errc())
            out.append(buffer, r.ptr - buffer);
        else
            out += text;
        from = close;
    }
    // Copies what follows the last value, starting with its closing tag. When there is no value at
    // all, this is the whole input unchanged.
    out += xml.mid(from);
    return out;
}

// Rewrites the numbers of every worksheet of the written file in place; an
// empty text when done.
QString tidyNumbers(const QByteArray& fileName)
{
    int err = 0;
    zip_t* z = zip_open(fileName.constData(), 0, &err);
    if (!z)
        return QStringLiteral("ブックを開き直せません。(%1)").arg(err);
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* name = zip_get_name(z, zip_uint64_t(i), 0);
        // The prefix is 19 characters long. It matches the sheet parts but not the relationship
        // files, which lie in a subfolder of xl/worksheets.
        if (!name || std::strncmp(name, "xl/worksheets/sheet", 19) != 0)
            continue;
        zip_stat_t st;
        // The size from the entry's record is needed for the buffer below, so the entry is opened
        // only when that record can be read.
        zip_file_t* f = zip_stat_index(z, zip_uint64_t(i), 0, &st) == 0 ? zip_fopen_index(z, zip_uint64_t(i), 0) : nullptr;
        if (!f) {
            // Discarding closes the archive and drops the replacements queued so far, so the file
            // on disk stays as it was. The other error exits in this loop do the same.
            zip_discard(z);
            return QStringLiteral("ブックを読み直せません。");
        }
        QByteArray xml(qsizetype(st.size), Qt::Uninitialized);
        const zip_int64_t got = zip_fread(f, xml.data(), st.size);
        zip_fclose(f);
        // A short read counts as a failure; otherwise the uninitialised rest of the buffer would
        // end up in the sheet.
        if (got != zip_int64_t(st.size)) {
            zip_discard(z);
            return QStringLiteral("ブックを読み直せません。");
        }
        const QByteArray tidy = shortestNumbers(xml);
        if (tidy == xml)
            continue;
        // The archive reads the new data only in zip_close, long after this round's byte arrays
        // are gone, so it needs a copy of its own. The copy must come from malloc because libzip
        // releases it with free.
        void* copy = std::malloc(size_t(tidy.size()));
        if (!copy) {
            zip_discard(z);
            return QStringLiteral("メモリが足りません。");
        }
        std::memcpy(copy, tidy.constData(), size_t(tidy.size()));
        // The final 1 hands the copy over to the source. Until this call succeeds the copy is
        // still ours, hence the explicit free on failure.
        zip_source_t* src = zip_source_buffer(z, copy, zip_uint64_t(tidy.size()), 1);
        if (!src) {
            std::free(copy);
            zip_discard(z);
            return QStringLiteral("ブックを書き直せません。");
        }
        // On success the archive owns the source. On failure it is still ours, and freeing it
        // frees the copy as well, so the copy must not be freed a second time.
        if (zip_file_replace(z, zip_uint64_t(i), src, 0) < 0) {
            zip_source_free(src);
            zip_discard(z);
            return QStringLiteral("ブックを書き直せません。");
        }
    }
    // The replacements are actually written here. When closing fails the archive stays allocated,
    // so its error text is read first and the archive discarded afterwards.
    if (zip_close(z) != 0) {
        const QString why = QString::fromUtf8(zip_strerror(z));
        zip_discard(z);
        return QStringLiteral("ブックを書き直せません。(%1)").arg(why);
    }
    return {};
}

// Rules that must hold before any file is touched; an empty text means they do. The order matters:
// the range of the active index is tested before that sheet is asked whether it is hidden, since
// sheet() throws on an index out of range.
QString check(const Workbook& book)
{
    if (book.count() == 0)
        return QStringLiteral("シートがありません。");
    if (book.activeSheet() < 0 || book.activeSheet() >= book.count() || book.sheet(book.activeSheet()).hidden())
        return QStringLiteral("最初に表示するシートが表示されていません。");
    return {};
}

} // namespace

// Checks the book and the target, fills a temporary file, closes it, tidies its numbers and
// renames it over the target. Each failure returns before the rename, so the target is untouched,
// and the destructor of the temporary file object removes what was written.
bool Workbook::save(const QString& path, QString* reason) const
{
    auto fail = [&](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (const QString why = check(*this); !why.isEmpty())
        return fail(why);
    const QFileInfo target(path);
    if (path.isEmpty() || target.fileName().isEmpty())
        return fail(QStringLiteral("ファイル名がありません。"));
    if (target.isDir())
        return fail(QStringLiteral("同じ名前のフォルダーがあります。"));
    const QDir folder = target.absoluteDir();
    if (!folder.exists())
        return fail(QStringLiteral("保存先のフォルダーがありません。"));

    // Reserves a unique name beside the target; libxlsxwriter writes over it.
    QTemporaryFile temp(folder.filePath(QStringLiteral(".%1.XXXXXX.tmp").arg(target.fileName())));
    // Opening is what creates the file and settles its unique name, and it also shows whether the
    // folder can be written to.
    if (!temp.open())
        return fail(QStringLiteral("保存先のフォルダーに書き込めません。(%1)").arg(temp.errorString()));
    // Closing releases the handle but keeps the file and its name. The object has to live until
    // the end of the function, because its destruction deletes the file.
    temp.close();
    // A workbook is an ordinary document: readable by others as a new file
    // is, or with the permissions of the file it replaces.
    temp.setPermissions(target.exists() ? QFile::permissions(target.absoluteFilePath())
                                        : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    const QByteArray tempName = QFile::encodeName(temp.fileName());

    // With all options zero the library keeps the cells in memory and writes the file when the
    // workbook is closed.
    lxw_workbook_options options{};
    lxw_workbook* wb = workbook_new_opt(tempName.constData(), &options);
    if (!wb)
        return fail(QStringLiteral("ブックを作成できません。"));
    const QString why = fill(wb, *this);
    // The workbook is closed even when filling failed, as this is what frees it. The reason from
    // filling is then reported ahead of the closing error, since it names the sheet or cell at
    // fault.
    const lxw_error err = workbook_close(wb); // frees wb in every case
    if (!why.isEmpty())
        return fail(why);
    if (err != LXW_NO_ERROR)
        return fail(libraryReason(err));
    // The archive exists only once the workbook is closed, so the numbers cannot be tidied
    // earlier; doing it before the rename keeps a failure here away from the target.
    if (const QString tidy = tidyNumbers(tempName); !tidy.isEmpty())
        return fail(tidy);

    // Both names are in the same folder and so normally on one file system, where a POSIX rename
    // replaces an existing file in a single step.
    if (std::rename(tempName.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        return fail(QStringLiteral("ファイルを置き換えられません。(%1)").arg(QString::fromLocal8Bit(std::strerror(errno))));
    // The temporary name is gone; the object's clean-up finds nothing to remove.
    return true;
}

} // namespace xlsx
