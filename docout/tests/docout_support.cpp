/*
 * Builds the surroundings a document run needs inside one temporary folder and turns the saved
 * file into text a test can compare. SetUp points the program folder and the document host at test
 * values, so TearDown has to put both back. packBody wraps and packs a body, and writeTemplate
 * stores the result where setFormName will look for it. endAndDump ends the run and hands the
 * saved path to dumpOf, which checks the file's structure before dumping it.
 */
#include "docout/tests/docout_support.h"

#include "platform/docx/templatepacker.h"
#include "platform/paths/programfolder.h"
#include "testsupport/datatree.h"
#include "testsupport/docxdump.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace doctest {

QByteArray templateSource(const QString& body)
{
    return QStringLiteral("<tv:template xmlns:tv=\"urn:tervan:template\" "
                          "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">%1</tv:template>")
        .arg(body)
        .toUtf8();
}

QByteArray packBody(const QString& body)
{
    QString error;
    const QByteArray bytes = docx::packTemplate(templateSource(body), {}, &error);
    EXPECT_FALSE(bytes.isEmpty()) << error.toStdString();
    return bytes;
}

QVariant TextRow::Values(int32_t k)
{
    if (k == failAt_)
        throw std::runtime_error("row object failed");
    // An index past the end gives an empty text, so a row may be shorter than the columns asked
    // for.
    return k < texts_.size() ? texts_[k] : QString();
}

scrivo::RowList rowsOf(const QList<QStringList>& rows)
{
    scrivo::RowList list;
    for (const QStringList& r : rows)
        list.append(std::make_shared<TextRow>(r));
    return list;
}

void DocOutTest::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    paths::setProgramFolderForTests(testsupport::deliveredFolder());
    QDir().mkpath(templateFolder());
    // The folder is only named here, not created; making it is left to the run when it saves.
    host_.folder = dir_.path() + QStringLiteral("/docs");
    previous_ = scrivo::setDocumentHost(&host_);
    messages_ = new msg::ScriptedResponder;
    out_.setFormPath(templateFolder());
}

void DocOutTest::TearDown()
{
    delete messages_;
    scrivo::setDocumentHost(previous_);
    paths::setProgramFolderForTests(QString());
}

void DocOutTest::writeTemplate(const QString& name, const QString& body)
{
    QFile f(templateFolder() + name + QStringLiteral(".docx"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(packBody(body));
}

QString DocOutTest::writePng(const QString& name, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // The picture's own size follows from this density: 100 × 50 pixels make 72 × 36 points.
    image.setDotsPerMeterX(3937); // 100 dpi
    image.setDotsPerMeterY(3937);
    const QString path = dir_.path() + QLatin1Char('/') + name;
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

QString DocOutTest::dumpOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("(nothing saved)");
    const QByteArray bytes = f.readAll();
    const QStringList problems = testsupport::checkDocx(bytes);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    return testsupport::dumpDocx(bytes);
}

QString DocOutTest::endAndDump()
{
    out_.WordEnd();
    return out_.savedDocument().isEmpty() ? QStringLiteral("(nothing saved)") : dumpOf(out_.savedDocument());
}

} // namespace doctest
