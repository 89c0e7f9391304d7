/*
 * Unpacks the whole package into memory when a ReadBack is constructed, then answers each question
 * from the parsed XML. The constructor fills parts_, and load() parses the workbook, its
 * relationships, the styles, the shared strings if there are any, and then each sheet in workbook
 * order. The accessors search the kept trees on every call; cell() also goes through the shared
 * strings and the style tables. Check ok() first, since after a failed load sheets may be missing
 * and sheet indexes are not range-checked. Attributes the file leaves out come back as defaults
 * such as 0, -1 or empty text.
 */
#pragma once
// Test helper: a written .xlsx opened again as a spreadsheet program reads it,
// from the XML parts of the package (libzip, pugixml): sheet names and states,
// the active tab, cell values with their styles resolved (number format,
// font, alignment, borders), row breaks and the page set-up. Rows and columns
// count from 0, as xlsx::Worksheet counts them.

#include <QString>

#include <pugixml.hpp>
#include <zip.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace xlsxtest {

// Column letters are base 26 without a zero digit, hence the minus 1 in each step. For row 0,
// column 27: c = 28 gives B, then c = 1 gives A in front of it, so the result is AB1.
inline std::string cellRef(int row, int col)
{
    std::string letters;
    for (int c = col + 1; c > 0; c = (c - 1) / 26)
        letters.insert(letters.begin(), char('A' + (c - 1) % 26));
    return letters + std::to_string(row + 1);
}

struct CellRead {
    // False when the sheet has no element for the cell; the other fields then keep their defaults.
    bool present = false;
    bool isNumber = false;
    QString text;      // the text, or the number as the file stores it
    double number = 0;
    QString numberFormat; // "General" for built-in 0
    bool bold = false;
    double fontSize = 0;
    QString hAlign;    // "", "left", "center", "right"
    QString vAlign;
    bool wrap = false;
    QString top, bottom, left, right; // border styles: "", "thin", "dotted"
};

class ReadBack {
public:
    explicit ReadBack(const QString& path)
    {
        int err = 0;
        zip_t* z = zip_open(path.toLocal8Bit().constData(), ZIP_RDONLY, &err);
        // ok_ stays false, which is how callers learn that the file could not be opened.
        if (!z)
            return;
        const zip_int64_t n = zip_get_num_entries(z, 0);
        for (zip_int64_t i = 0; i < n; ++i) {
            zip_stat_t st;
            if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0)
                continue;
            zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
            if (!f)
                continue;
            // st.size is the unpacked size, so the buffer holds the whole part.
            std::string data(size_t(st.size), '\0');
            zip_fread(f, data.data(), st.size);
            zip_fclose(f);
            // Keyed by the full path inside the package, such as xl/workbook.xml, which is the
            // form load() asks for.
            parts_[st.name] = std::move(data);
        }
        zip_close(z);
        // The archive can be closed by now because load() works from the copies in parts_ alone.
        ok_ = load();
    }

    bool ok() const { return ok_; }
    // Looks at the unpacked parts, so it also answers when load() failed.
    bool hasPart(const std::string& name) const { return parts_.count(name) != 0; }

    // Hidden sheets count too.
    int sheetCount() const { return int(sheets_.size()); }
    QString sheetName(int i) const { return QString::fromStdString(sheets_[size_t(i)].name); }
    // "visible", "hidden" or "veryHidden".
    QString sheetState(int i) const { return QString::fromStdString(sheets_[size_t(i)].state); }
    int activeTab() const { return activeTab_; }
    // The index of the sheet named name, or -1.
    int sheetIndex(const QString& name) const
    {
        for (size_t i = 0; i < sheets_.size(); ++i)
            if (sheets_[i].name == name.toStdString())
                return int(i);
        return -1;
    }

    // The node points into a document owned by this object, so it must not be used after the
    // ReadBack is gone.
    pugi::xml_node worksheet(int i) const { return sheets_[size_t(i)].doc->child("worksheet"); }

    CellRead cell(int sheet, int row, int col) const
    {
        CellRead r;
        const std::string ref = cellRef(row, col);
        // find_node goes down through the row elements and stops at the first cell whose reference
        // matches, for example D3 for row 2, column 3.
        const pugi::xml_node c = worksheet(sheet).child("sheetData").find_node([&](pugi::xml_node n) {
            return std::string(n.name()) == "c" && ref == n.attribute("r").value();
        });
        if (!c)
            return r;
        r.present = true;
        const std::string t = c.attribute("t").value();
        // child_value gives an empty string, not null, when there is no v element. A cell that has
        // only a style therefore ends up present, with no text and isNumber false.
        const char* v = c.child_value("v");
        // For type "s" the value is a position in the shared strings, and at() throws if it lies
        // outside the table. An inline string carries its text in the cell itself.
        if (t == "s")
            r.text = shared_.at(size_t(std::stoi(v)));
        else if (t == "inlineStr")
            r.text = QString::fromUtf8(c.child("is").child_value("t"));
        else if (*v) {
            r.isNumber = true;
            r.number = std::stod(v);
            // Kept exactly as stored, so that tests can check the written form as well as the
            // value.
            r.text = QString::fromUtf8(v);
        }
        // A cell without a style attribute uses style 0.
        resolveStyle(c.attribute("s").as_int(0), r);
        return r;
    }

    // Rows above which a manual page break stands (the ids of rowBreaks).
    std::vector<int> rowBreaks(int sheet) const
    {
        // The ids are returned in file order, without sorting or removing repeats. An id is the
        // 1-based row above the break, which equals the 0-based row below it: 33 means a break
        // before row 33.
        std::vector<int> out;
        for (pugi::xml_node b : worksheet(sheet).child("rowBreaks").children("brk"))
            out.push_back(b.attribute("id").as_int());
        return out;
    }
    int paperSize(int sheet) const { return worksheet(sheet).child("pageSetup").attribute("paperSize").as_int(0); }
    // Printed scaled to fit: the pages wide and tall (0: as many as needed),
    // or {-1, -1} when the sheet prints at its own size.
    std::pair<int, int> fitToPages(int sheet) const
    {
        const pugi::xml_node ws = worksheet(sheet);
        // The page counts matter only when this flag is set, so it is tested first. A count
        // missing from pageSetup then means 1, not 0.
        if (!ws.child("sheetPr").child("pageSetUpPr").attribute("fitToPage").as_bool())
            return {-1, -1};
        const pugi::xml_node ps = ws.child("pageSetup");
        return {ps.attribute("fitToWidth").as_int(1), ps.attribute("fitToHeight").as_int(1)};
    }
    QString orientation(int sheet) const
    {
        return QString::fromUtf8(worksheet(sheet).child("pageSetup").attribute("orientation").value());
    }
    double margin(int sheet, const char* side) const
    {
        // -1 marks a missing margin, since 0 is a possible real one.
        return worksheet(sheet).child("pageMargins").attribute(side).as_double(-1);
    }
    bool tabSelected(int sheet) const
    {
        return worksheet(sheet).child("sheetViews").child("sheetView").attribute("tabSelected").as_bool();
    }
    // Width of the 0-based column, or -1 when the file gives none.
    double columnWidth(int sheet, int col) const
    {
        // One col element can cover a run of columns, with min and max counted from 1. Column 1 is
        // therefore looked up as 2 and matches a run of 2 to 2 or 1 to 5.
        for (pugi::xml_node c : worksheet(sheet).child("cols").children("col"))
            if (c.attribute("min").as_int() <= col + 1 && col + 1 <= c.attribute("max").as_int())
                return c.attribute("width").as_double();
        return -1;
    }
    double rowHeight(int sheet, int row) const
    {
        const std::string r = std::to_string(row + 1);
        // A row that is absent and a row without a height both give -1.
        for (pugi::xml_node n : worksheet(sheet).child("sheetData").children("row"))
            if (r == n.attribute("r").value())
                return n.attribute("ht").as_double(-1);
        return -1;
    }

private:
    struct Sheet {
        std::string name;
        std::string state;
        // Held by pointer because an xml_document cannot be copied, and so that it stays in place
        // while sheets_ grows.
        std::shared_ptr<pugi::xml_document> doc;
    };

    // False both for a part the package lacks and for one that is not well-formed XML. load_buffer
    // copies the data, so parts_ is left unchanged.
    bool parse(const std::string& part, pugi::xml_document& doc) const
    {
        const auto it = parts_.find(part);
        return it != parts_.end() && doc.load_buffer(it->second.data(), it->second.size());
    }

    // Follows each sheet from its name to its r:id, then through the relationship with that Id to
    // the target part. One sheet that cannot be resolved or parsed fails the whole load, though
    // the sheets read before it stay in sheets_.
    bool load()
    {
        pugi::xml_document wb, rels, ss;
        if (!parse("xl/workbook.xml", wb) || !parse("xl/_rels/workbook.xml.rels", rels) || !parse("xl/styles.xml", styles_))
            return false;
        // This part is optional, because a book may have no shared text. Every si is pushed, even
        // an empty one, since cells refer to them by position.
        if (parse("xl/sharedStrings.xml", ss))
            for (pugi::xml_node si : ss.child("sst").children("si")) {
                QString text;
                // An entry holds either one plain t or several formatted runs; the runs are joined
                // and their formatting dropped.
                if (si.child("t"))
                    text = QString::fromUtf8(si.child_value("t"));
                for (pugi::xml_node run : si.children("r"))
                    text += QString::fromUtf8(run.child_value("t"));
                shared_.push_back(text);
            }
        activeTab_ = wb.child("workbook").child("bookViews").child("workbookView").attribute("activeTab").as_int(0);
        for (pugi::xml_node s : wb.child("workbook").child("sheets").children("sheet")) {
            Sheet sheet;
            sheet.name = s.attribute("name").value();
            // A missing state attribute means the sheet is visible.
            sheet.state = s.attribute("state") ? s.attribute("state").value() : "visible";
            const std::string rid = s.attribute("r:id").value();
            const pugi::xml_node rel = rels.child("Relationships").find_child_by_attribute("Relationship", "Id", rid.c_str());
            sheet.doc = std::make_shared<pugi::xml_document>();
            // Targets are taken as relative to the xl folder: worksheets/sheet1.xml becomes
            // xl/worksheets/sheet1.xml.
            if (!rel || !parse("xl/" + std::string(rel.attribute("Target").value()), *sheet.doc))
                return false;
            sheets_.push_back(std::move(sheet));
        }
        return true;
    }

    // Turns a cell's style number into plain values. The number is a position in cellXfs, whose
    // entry in turn points to a number format by id and to a font and a border by position.
    void resolveStyle(int s, CellRead& r) const
    {
        const pugi::xml_node sheetStyles = styles_.child("styleSheet");
        pugi::xml_node xf = sheetStyles.child("cellXfs").first_child();
        for (int i = 0; i < s && xf; ++i)
            xf = xf.next_sibling();
        // A style number past the end of the table leaves the defaults in r.
        if (!xf)
            return;
        // Built-in formats have no code in the file. An id found in numFmts gives its code, 0, 1
        // and 2 are named here, and another built-in id shows as its number, so 10 reads as "10".
        const int numFmt = xf.attribute("numFmtId").as_int();
        r.numberFormat = numFmt == 0 ? QStringLiteral("General") : QString::number(numFmt);
        for (pugi::xml_node f : sheetStyles.child("numFmts").children("numFmt"))
            if (f.attribute("numFmtId").as_int() == numFmt)
                r.numberFormat = QString::fromUtf8(f.attribute("formatCode").value());
        if (numFmt == 1)
            r.numberFormat = QStringLiteral("0");
        if (numFmt == 2)
            r.numberFormat = QStringLiteral("0.00");
        const pugi::xml_node font = nth(sheetStyles.child("fonts"), xf.attribute("fontId").as_int());
        // The presence of the b element alone counts as bold.
        r.bold = bool(font.child("b"));
        r.fontSize = font.child("sz").attribute("val").as_double();
        const pugi::xml_node al = xf.child("alignment");
        r.hAlign = QString::fromUtf8(al.attribute("horizontal").value());
        r.vAlign = QString::fromUtf8(al.attribute("vertical").value());
        r.wrap = al.attribute("wrapText").as_bool();
        const pugi::xml_node border = nth(sheetStyles.child("borders"), xf.attribute("borderId").as_int());
        r.top = QString::fromUtf8(border.child("top").attribute("style").value());
        r.bottom = QString::fromUtf8(border.child("bottom").attribute("style").value());
        r.left = QString::fromUtf8(border.child("left").attribute("style").value());
        r.right = QString::fromUtf8(border.child("right").attribute("style").value());
    }

    // Past the end this returns a null node. pugixml answers queries on such a node with empty
    // values, so resolveStyle can read on without a check.
    static pugi::xml_node nth(pugi::xml_node parent, int i)
    {
        pugi::xml_node n = parent.first_child();
        for (int k = 0; k < i && n; ++k)
            n = n.next_sibling();
        return n;
    }

    std::map<std::string, std::string> parts_;
    std::vector<Sheet> sheets_;
    std::vector<QString> shared_;
    // Kept as a member because resolveStyle searches it for each cell that is read.
    pugi::xml_document styles_;
    int activeTab_ = 0;
    bool ok_ = false;
};

} // namespace xlsxtest
