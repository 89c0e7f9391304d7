/*
 * Turns a .docx into plain text that tests can compare, and checks that its parts can be read. The
 * dump walks the body in order and prints a line for each paragraph, table row and section, while
 * header and footer text is gathered on the side and added at the end. Text from body, tables,
 * boxes, headers and footers goes through the same run reader, which keeps the state of a field
 * between runs.
 */
#include "testsupport/docxdump.h"

#include "platform/docx/docxdocument.h"
#include "platform/docx/docxpackage.h"
#include "platform/docx/docxxml.h"

#include <QFile>

#include <cstring>

namespace testsupport {

namespace {

using docx::attr;
using docx::isNamed;

// A size in points to two decimals, without trailing zeros.
QString number(double v)
{
    // Two decimals are always written first, so the zeros stripped can only be decimals: 12.50
    // gives 12.5, and 100.00 stops at "100." and then loses the point.
    QString s = QString::number(v, 'f', 2);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

// Holds the state of one dump: headers_ and sectionNo_ only grow, so each document needs a new
// Dumper.
class Dumper {
public:
    explicit Dumper(const docx::Document& d)
        : doc_(d)
    {
    }

    // A field usually spans several runs, so its state lives in members. Runs holding begin, the
    // code PAGE, separate, the text 3 and end give {PAGE}: the code is shown and the stored result
    // 3 is dropped.
    QString runText(pugi::xml_node r)
    {
        QString s;
        pugi::xml_node rpr = r.child("w:rPr");
        for (pugi::xml_node c : r.children()) {
            const char* n = c.name();
            if (std::strcmp(n, "w:fldChar") == 0) {
                const QString kind = attr(c, "w:fldCharType");
                if (kind == QLatin1String("begin")) {
                    inField_ = true;
                    fieldResult_ = false;
                    instr_.clear();
                } else if (kind == QLatin1String("separate")) {
                    fieldResult_ = true;
                    s += QLatin1Char('{') + instr_.trimmed() + QLatin1Char('}');
                } else if (kind == QLatin1String("end")) {
                    // A field without a separate mark has not been printed yet, so its code is
                    // written here.
                    if (!fieldResult_)
                        s += QLatin1Char('{') + instr_.trimmed() + QLatin1Char('}');
                    inField_ = fieldResult_ = false;
                }
            } else if (std::strcmp(n, "w:instrText") == 0) {
                instr_ += docx::nodeText(c);
            } else if (inField_) {
                // The code text is tested before this line because it also lies inside the field;
                // everything else in there is skipped.
                continue;
            } else if (std::strcmp(n, "w:t") == 0) {
                s += docx::nodeText(c);
            } else if (std::strcmp(n, "w:tab") == 0) {
                s += QStringLiteral("⟨tab⟩");
            } else if (std::strcmp(n, "w:br") == 0 || std::strcmp(n, "w:cr") == 0) {
                s += attr(c, "w:type") == QLatin1String("page") ? QStringLiteral("⟨page⟩") : QStringLiteral("⟨br⟩");
            } else if (std::strcmp(n, "w:drawing") == 0) {
                s += drawing(c);
            }
        }
        // Leaving here keeps a coloured or raised run without text from printing empty brackets.
        if (s.isEmpty())
            return s;
        // The raised mark goes inside the colour: a red superscript 2 gives [FF0000 ^(2)].
        if (attr(rpr.child("w:vertAlign"), "w:val") == QLatin1String("superscript"))
            s = QStringLiteral("^(%1)").arg(s);
        if (pugi::xml_node color = rpr.child("w:color"))
            s = QStringLiteral("[%1 %2]").arg(attr(color, "w:val"), s);
        return s;
    }

    QString drawing(pugi::xml_node d)
    {
        pugi::xml_node inl = d.first_child();
        pugi::xml_node ext = inl.child("wp:extent");
        // The extent is stored in EMU, 12700 to the point: 1270000 is printed as 100.
        const QString size = QStringLiteral("%1x%2pt")
                                 .arg(number(ext.attribute("cx").as_llong() / 12700.0))
                                 .arg(number(ext.attribute("cy").as_llong() / 12700.0));
        QString out;
        docx::forEach(d, "a:blip", [&](pugi::xml_node blip) {
            QString target = doc_.relationshipTarget(attr(blip, "r:embed"));
            // Drops the five characters of the prefix, so word/media/image1.png is shown as
            // media/image1.png.
            if (target.startsWith(QLatin1String("word/")))
                target = target.mid(5);
            out += QStringLiteral("⟨pic %1 %2⟩").arg(target.isEmpty() ? QStringLiteral("(missing)") : target, size);
        });
        // Box text would break the line being built, so the box is only queued; paragraph() is
        // what empties the queue.
        docx::forEach(d, "w:txbxContent", [&](pugi::xml_node box) {
            out += QStringLiteral("⟨box⟩");
            boxes_.push_back(box);
        });
        return out;
    }

    QString paragraph(pugi::xml_node p, const QString& indent)
    {
        QString text;
        // A field left open in one paragraph must not swallow the text of the next.
        inField_ = fieldResult_ = false;
        docx::forEach(p, "w:r", [&](pugi::xml_node r) { text += runText(r); }, "w:pPr");
        QString line = indent + QStringLiteral("P");
        const QString style = attr(p.child("w:pPr").child("w:pStyle"), "w:val");
        if (!style.isEmpty())
            line += QLatin1Char('[') + style + QLatin1Char(']');
        if (!text.isEmpty())
            line += QLatin1Char(' ') + text;
        QString out = line + QLatin1Char('\n');
        // The queue is taken over before the loop because the recursive call may queue boxes of
        // its own, which would change the list being walked. A box within a box gets the prefix
        // twice.
        std::vector<pugi::xml_node> boxes;
        boxes.swap(boxes_);
        for (pugi::xml_node box : boxes) {
            for (pugi::xml_node bp : box.children("w:p"))
                out += paragraph(bp, indent + QStringLiteral("  box: "));
        }
        // Section properties inside a paragraph close the section that ends with it, so the SECT
        // line follows the paragraph.
        if (pugi::xml_node s = p.child("w:pPr").child("w:sectPr"))
            out += indent + section(s) + QLatin1Char('\n');
        return out;
    }

    QString table(pugi::xml_node t, const QString& indent)
    {
        QString out = indent + QStringLiteral("T\n");
        int r = 0;
        for (pugi::xml_node tr : t.children("w:tr")) {
            QStringList cells;
            for (pugi::xml_node tc : tr.children("w:tc")) {
                QStringList paras;
                // Reads the paragraphs directly in the cell and joins them with a mark instead of
                // a line break, which keeps a table row on one line.
                for (pugi::xml_node p : tc.children("w:p")) {
                    QString text;
                    inField_ = fieldResult_ = false;
                    docx::forEach(p, "w:r", [&](pugi::xml_node run) { text += runText(run); }, "w:pPr");
                    paras.append(text);
                }
                cells.append(paras.join(QStringLiteral("⏎")));
            }
            // The cell text is filled in last, so a percent sign followed by a digit in it is not
            // taken for a place marker.
            out += indent + QStringLiteral("  R%1: %2\n").arg(++r).arg(cells.join(QStringLiteral(" | ")));
        }
        return out;
    }

    QString section(pugi::xml_node s)
    {
        QString type = attr(s.child("w:type"), "w:val");
        // WordprocessingML takes a section without a type as nextPage, so both forms dump alike.
        if (type.isEmpty())
            type = QStringLiteral("nextPage");
        pugi::xml_node sz = s.child("w:pgSz");
        pugi::xml_node mar = s.child("w:pgMar");
        // Page size and margins are printed as stored, not converted to points as picture sizes
        // are.
        QString line = QStringLiteral("SECT %1 pg %2x%3").arg(type, attr(sz, "w:w"), attr(sz, "w:h"));
        if (attr(sz, "w:orient") == QLatin1String("landscape"))
            line += QStringLiteral(" landscape");
        line += QStringLiteral(" mar");
        for (const char* a : {"w:top", "w:bottom", "w:left", "w:right", "w:header", "w:footer", "w:gutter"})
            line += QLatin1Char(' ') + attr(mar, a);
        // Counts sections without headers too, so the number on a HEADER or FOOTER line matches
        // the position of its SECT line.
        ++sectionNo_;
        for (pugi::xml_node ref : s.children()) {
            const bool header = isNamed(ref, "w:headerReference");
            if (!header && !isNamed(ref, "w:footerReference"))
                continue;
            pugi::xml_document part;
            const QByteArray bytes = doc_.relatedPart(attr(ref, "r:id"));
            QString body;
            // A reference to an absent or unparsable part stays visible in the dump instead of
            // ending it.
            if (bytes.isEmpty() || !docx::parseXml(bytes, part)) {
                body = QStringLiteral("(missing)\n");
            } else {
                for (pugi::xml_node p : part.document_element().children("w:p")) {
                    QString text;
                    inField_ = fieldResult_ = false;
                    docx::forEach(p, "w:r", [&](pugi::xml_node r) { text += runText(r); }, "w:pPr");
                    const QString jc = attr(p.child("w:pPr").child("w:jc"), "w:val");
                    const QString font = attr(p.child("w:pPr").child("w:rPr").child("w:rFonts"), "w:eastAsia");
                    body += QStringLiteral("P[%1 %2] %3").arg(jc, font, text);
                }
            }
            // Type and body are filled in by one call, so markers within the type are not replaced
            // by the body.
            headers_ += QStringLiteral("%1 %2 %3: %4\n")
                            .arg(header ? QStringLiteral("HEADER") : QStringLiteral("FOOTER"))
                            .arg(sectionNo_)
                            .arg(attr(ref, "w:type"), body);
        }
        return line;
    }

    QString dump()
    {
        QString out;
        for (pugi::xml_node c : doc_.body().children()) {
            if (isNamed(c, "w:p"))
                out += paragraph(c, QString());
            else if (isNamed(c, "w:tbl"))
                out += table(c, QString());
            else if (isNamed(c, "w:sectPr"))
                out += section(c) + QLatin1Char('\n');
        }
        // The headers are complete only after the loop, since section() adds to them as it meets
        // each section.
        return out + headers_;
    }

private:
    // Only a reference is kept, so the document must outlive the Dumper.
    const docx::Document& doc_;
    std::vector<pugi::xml_node> boxes_;
    QString headers_;
    QString instr_;
    bool inField_ = false;
    bool fieldResult_ = false;
    int sectionNo_ = 0;
};

} // namespace

// A load error is returned as the dump itself, so a failed comparison shows the reason.
QString dumpDocx(const QByteArray& zipBytes)
{
    docx::Document doc;
    QString error;
    if (!doc.load(zipBytes, &error))
        return QStringLiteral("unreadable: ") + error;
    return Dumper(doc).dump();
}

QString dumpDocxFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("unreadable: ") + f.errorString();
    return dumpDocx(f.readAll());
}

// An empty list means that no problem was found. An unreadable archive ends the check at once;
// otherwise the package's own findings come first, followed by one line for each part that does
// not parse.
QStringList checkDocx(const QByteArray& zipBytes)
{
    docx::Package pkg;
    QString error;
    if (!pkg.read(zipBytes, &error))
        return {QStringLiteral("archive: ") + error};
    QStringList problems = pkg.verify();
    for (const QString& name : pkg.partNames()) {
        // Only XML parts and relationship files are parsed; pictures and other binary parts are
        // passed over.
        if (!name.endsWith(QLatin1String(".xml")) && !name.endsWith(QLatin1String(".rels")))
            continue;
        pugi::xml_document d;
        if (!docx::parseXml(pkg.part(name), d, &error))
            problems.append(name + QStringLiteral(": ") + error);
    }
    return problems;
}

} // namespace testsupport
