#include "reaction/report/prnrtndoc.h"

#include "reaction/report/formlookup.h"
#include "reaction/report/prnrtn.h"
#include "reaction/report/sheetflow.h"
#include "reaction/report/walk.h"
#include "reaction/state/modulestate.h"

#include "common/vb/vberror.h"
#include "docout/output/wordprintout.h"
#include "platform/msg/messagebox.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QDir>

#include <memory>

namespace kovo::PrnRtnDoc {

namespace {

const QString LibraryTitle = QStringLiteral("Kovo13");

// A template that could not be opened (missing or damaged): the text names
// the file.
class TemplateNotOpened : public vb::VbError {
public:
    using vb::VbError::VbError;
};

std::unique_ptr<scrivo::WordPrintOut>& holder()
{
    static std::unique_ptr<scrivo::WordPrintOut> out;
    return out;
}

// A document takes pixel pictures: an SVG is drawn into a PNG of its size
// in millimetres at 200 dpi (its own size when none is given), kept in a
// private temporary folder for the rest of the program run.
QString documentPicture(const QString& path, double heightMm, double widthMm)
{
    if (!path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return path;
    static QTemporaryDir folder;
    if (!folder.isValid())
        return {};
    QSvgRenderer svg(path);
    if (!svg.isValid())
        return {};
    QSize size = svg.defaultSize();
    if (heightMm > 0 && widthMm > 0)
        size = QSize(int(widthMm / 25.4 * 200), int(heightMm / 25.4 * 200));
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(7874);
    image.setDotsPerMeterY(7874);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    static int serial = 0;
    const QString png = folder.filePath(QStringLiteral("picture%1.png").arg(++serial));
    return image.save(png, "PNG") ? png : QString();
}

void fill(scrivo::WordPrintOut& out, const QString& field, const QString& text, DocMode mode)
{
    if (mode == DocMode::Exact || mode == DocMode::Both)
        out.SetFieldText(QLatin1Char('#') + field + QLatin1Char('#'), text, false);
    if (mode == DocMode::All || mode == DocMode::Both)
        out.SetFieldText(QLatin1Char('#') + field + QStringLiteral("_*#"), text, true);
}

// The kind of report a document holds, the first part of its file name: the
// title its first page prints, or the fixed title of the GRASP and steel
// templates.
QString reportDocumentName(const ReportScript& script)
{
    for (const ScriptOp& op : script.ops())
        if (op.kind == ScriptOp::Fill && op.field == QStringLiteral("タイトル") && !op.text.trimmed().isEmpty())
            return op.text.trimmed();
    const auto& s = mSubHanryoku::state();
    if (s.HaraReportMode != 0)
        return QStringLiteral("鋼製腹起こしの設計計算書");
    ReportFamily family;
    if (familyOfTypeHan(s.HanInf.Type_Han, family) && family == ReportFamily::Grasp)
        return QStringLiteral("ＧＲＡＳＰ受圧板の設計計算書");
    return QStringLiteral("反力構造物の設計計算書");
}

// The document breaks its pages where paper begins a new sheet: the paper
// script of the same report says which pages continue a sheet. A paper walk
// that fails leaves the document's breaks as they are.
void followPaperSheets(ReportScript& document)
{
    try {
        ReportScript paper = BuildReport(Route::Paper);
        followSheets(document, flowSheets(paper, mSubHanryoku::state().Report.LayoutFolder));
    } catch (const std::exception&) {
    }
}

} // namespace

scrivo::WordPrintOut& output()
{
    if (!holder()) {
        holder() = std::make_unique<scrivo::WordPrintOut>();
        // Every template opened lets the wait window's cancel through.
        holder()->setYieldHook([] { QCoreApplication::processEvents(); });
    }
    return *holder();
}

void Replay(const ReportScript& script, scrivo::WordPrintOut& out)
{
    const QString folder = out.FormPath();
    for (const ScriptOp& op : script.ops()) {
        if (out.WordOutErr() == 2)
            throw vb::VbError(scrivo::kWordOutError, QStringLiteral("出力が取り消されました。"));
        switch (op.kind) {
        case ScriptOp::Place:
            try {
                out.setFormName(op.stem + QStringLiteral(".docx"));
            } catch (const vb::VbError& e) {
                if (out.FormName().isEmpty()) // not opened: name the file
                    throw TemplateNotOpened(e.number(), QDir::toNativeSeparators(templatePath(folder, op.stem)));
                throw;
            }
            break;
        case ScriptOp::Fill:
            fill(out, op.field, op.text, op.mode);
            break;
        case ScriptOp::Picture: {
            const QString path = documentPicture(picturePath(folder, op.text), op.height, op.width);
            if (!path.isEmpty())
                out.SetFieldImage(QLatin1Char('#') + op.field + QLatin1Char('#'), path, op.height, op.width);
            break;
        }
        case ScriptOp::ScriptL:
            fill(out, op.field, QStringLiteral("ℓ"), DocMode::Both);
            break;
        case ScriptOp::TextBox:
            out.SelectionFindforTextBox(op.field, op.text);
            break;
        case ScriptOp::EndPage:
            break; // the template is flushed when the next one is named
        case ScriptOp::NewSheet:
            out.NewPage();
            break;
        case ScriptOp::DeleteLines:
            out.DeleteLastLineAfterFlushCurrentDoc(op.count);
            break;
        case ScriptOp::PageNumbers:
            out.SetPageNo(op.count, op.extra);
            break;
        }
    }
}

void WordOutByType(scrivo::WordPrintOut& out)
{
    auto& s = mSubHanryoku::state();
    int32_t number = 0;
    QString description;
    bool notOpened = false;
    try {
        ReportScript script = BuildReport(Route::Document);
        followPaperSheets(script);
        // Named before any page goes in: "<report kind>_<project>_<date>.docx".
        out.setDocumentName(reportDocumentName(script));
        Replay(script, out);
        if (out.WordOutErr() == 0) {
            out.PageSet(20, 20, 15, 15, 10, 10, 210, 297);
            return;
        }
        number = out.WordOutErr();
    } catch (const TemplateNotOpened& e) {
        notOpened = true;
        number = e.number();
        description = e.description();
    } catch (const vb::VbError& e) {
        number = e.number();
        description = e.description();
    } catch (const std::exception& e) {
        number = 5; // invalid procedure call: an error that is not a run-time one
        description = QString::fromLocal8Bit(e.what());
    }
    if (out.WordOutErr() == 2) {
        s.Report.WordCancelled = true;
        return;
    }
    if (!notOpened) {
        // A failure inside the content: nothing is saved or opened, and the
        // user is told why.
        out.setWordOutErr(99);
        msg::MsgBox(QStringLiteral("文書の作成中にエラーが発生したため、文書を作成できませんでした。") + u'\r'
                        + QStringLiteral("エラー番号：") + QString::number(number) + u'\r' + description,
                    msg::vbCritical, LibraryTitle);
    } else {
        QString text = QStringLiteral("Word出力に必要なファイルがありません。") + u'\r' + u'\n'
                       + QStringLiteral("アプリケーションの再インストールを行ってください。");
        if (!description.isEmpty())
            text += QStringLiteral("\r\n") + description;
        msg::MsgBox(text, msg::vbCritical, LibraryTitle);
        out.setWordOutErr(1);
    }
    s.Report.WordCancelled = false;
}

void WordOut(int16_t reportKind)
{
    PrnRtn::PrepareOutput(reportKind);
    auto& s = mSubHanryoku::state();
    s.Report.WordCancelled = false;
    scrivo::WordPrintOut& out = output();
    out.WordStart();
    if (out.WordOutErr() != 4 && out.WordOutErr() != 3) {
        out.setFormPath(s.Report.LayoutFolder);
        WordOutByType(out);
    }
    QCoreApplication::processEvents();
    out.WordEnd();
}

} // namespace kovo::PrnRtnDoc
