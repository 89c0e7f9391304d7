#pragma once
// The report-form engine: the members the paper reports call to place
// layouts on pages (form by name, field texts and pictures, draw text in a
// field's box, stack layouts at a vertical position, sheet breaks), with the
// pages kept in memory as display lists (the spool).
//
// - A print job runs from Start to End (or AbortDoc). Start clears the spool;
//   with the printer as output device it first asks the installed range hook
//   for the page range, and a cancelled choice raises VbError 1120.
// - A page opens at its first draw (DrawForm, DrawText); NewPage closes the
//   open page, so a NewPage with nothing drawn since adds no blank sheet.
// - FormName selects a layout file in FormPath (read once, then kept); PageNo
//   selects its layout by number (set it after FormName), SetLayoutName by
//   name. Selecting a layout clears the values of its fields, so a field left
//   unset prints empty.
// - TopMargin is in 0.01 mm scaled by FormScale / 100, as the callers stack
//   blocks at intScale / 100 × height; pages are recorded at 100 % (the value
//   divided by FormScale / 100), zooming belongs to whoever shows them.
// - SetFieldText returns 0 when the current layout has the field, -1
//   otherwise (nothing is raised); numbers take the field's format.
// - A missing or damaged layout or picture raises VbError 53 / 321 whose text
//   names the file and the item (field or layout entry).
// - At End, with the printer as output device, the finished pages go to the
//   installed job sink (the printer, a PDF); they stay in the spool until the
//   next Start. AbortDoc drops them.
//
// Misses of SetFieldText / SetFieldImage during a job are kept (misses()) for
// the conformance check.

#include "platform/report/layout.h"
#include "platform/report/page.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>

namespace report {

// The page range of a print job; the hook may change from and to (0 means
// "from the first" / "to the last").
struct PrintRange {
    int minPage = 1;
    int maxPage = 1;
    int fromPage = 1;
    int toPage = 1;
};

// Asks for the page range; false when the user cancelled.
using RangeHook = std::function<bool(PrintRange& range)>;
// Receives the pages of a finished print job.
using JobSink = std::function<void(const QList<Page>& pages)>;

// A SetFieldText or SetFieldImage that named no field of the current layout.
struct FieldMiss {
    QString form;
    int layout = 0;
    QString field;
};

// Output devices (OutDevice): the window of a preview, or the printer.
constexpr int16_t DeviceWindow = 1;
constexpr int16_t DevicePrinter = 2;

// The error a cancelled print dialog raises.
constexpr int ErrPrintCancelled = 1120;

class ReportEngine {
public:
    ReportEngine();
    ~ReportEngine();
    ReportEngine(const ReportEngine&) = delete;
    ReportEngine& operator=(const ReportEngine&) = delete;

    // --- the job --------------------------------------------------------
    void SetPrinter(int16_t value) { setPrinter_ = value; }
    void PrintMode(int16_t value) { printMode_ = value; }
    void Start();
    void NewPage();
    void End();
    void AbortDoc();

    int16_t MinPage() const { return range_.minPage; }
    void MinPage(int16_t v) { range_.minPage = v; }
    int16_t MaxPage() const { return range_.maxPage; }
    void MaxPage(int16_t v) { range_.maxPage = v; }
    int16_t FromPage() const { return range_.fromPage; }
    void FromPage(int16_t v) { range_.fromPage = v; }
    int16_t ToPage() const { return range_.toPage; }
    void ToPage(int16_t v) { range_.toPage = v; }

    // --- layouts and fields ---------------------------------------------
    // The folder of the layout files; "\" may stand for "/".
    QString FormPath() const { return formPath_; }
    void FormPath(const QString& folder);
    QString FormName() const { return formName_; }
    void FormName(const QString& fileName);
    int16_t PageNo() const { return pageNo_; }
    void PageNo(int16_t layoutNo);
    // Selects the layout of that name in the current file.
    void SetLayoutName(const QString& name);

    int16_t SetFieldText(const QString& fieldName, const QVariant& value);
    int16_t SetFieldImage(const QString& fieldName, const QString& picturePath);
    void DrawForm();

    double TopMargin() const { return topMargin_; }
    void TopMargin(double value) { topMargin_ = value; }
    int16_t FormScale() const { return formScale_; }
    void FormScale(int16_t percent);
    int16_t OutDevice() const { return outDevice_; }
    void OutDevice(int16_t device) { outDevice_ = device; }

    // --- drawing into a field's box ---------------------------------------
    // Selects a field of the current layout; its box is then read through
    // FieldSx .. FieldEy (0.01 mm, relative to the layout). Selecting a name
    // the layout lacks leaves an empty box.
    void fieldname(const QString& fieldName);
    QString fieldname() const { return selectedField_; }
    double FieldSx() const { return fieldBox_.left(); }
    double FieldSy() const { return fieldBox_.top(); }
    double FieldEx() const { return fieldBox_.right(); }
    double FieldEy() const { return fieldBox_.bottom(); }
    void FontName(const QString& face) { drawFont_.face = face; }
    QString FontName() const { return drawFont_.face; }
    void FontItalic(int16_t italic) { drawFont_.italic = italic != 0; }
    // In tenths of a point (120 = 12 pt).
    void FontSize(int16_t tenths) { drawFont_.size = tenths / 10.0; }
    // Draws text into the box (sx, sy)-(ex, ey) of the current layout at the
    // current TopMargin, in the font set above; options as the callers pass
    // them (align 2 centres, else left).
    void DrawText(double sx, double sy, double ex, double ey, int16_t o1, int16_t o2, int16_t align,
                  int16_t o4, int16_t o5, int16_t o6, int16_t o7, const QString& text);

    // --- hooks ----------------------------------------------------------
    void setRangeHook(RangeHook hook) { rangeHook_ = std::move(hook); }
    void setJobSink(JobSink sink) { jobSink_ = std::move(sink); }

    // --- the spool --------------------------------------------------------
    const QList<Page>& pages() const { return pages_; }
    bool jobOpen() const { return jobOpen_; }
    const QList<FieldMiss>& misses() const { return misses_; }
    // The paper of the layout file that drew first in the job (A4 before).
    QSizeF paper() const { return paper_; }
    // Drops the loaded layouts, so a changed file is read again.
    void clearLayoutCache();

private:
    const LayoutFile& loadFile(const QString& fileName);
    void selectLayout(const Layout* layout, int index);
    Page& openPage();
    QString resolvePicture(const QString& picturePath, const QString& item) const;
    double top100() const;

    int16_t setPrinter_ = 0;
    int16_t printMode_ = 0;
    PrintRange range_;
    QString formPath_;
    QString formName_;
    int16_t pageNo_ = 1;
    const LayoutFile* file_ = nullptr;
    const Layout* layout_ = nullptr;
    QHash<QString, QString> values_;   // field -> printed text
    QHash<QString, QString> images_;   // field -> resolved picture
    double topMargin_ = 0;
    int16_t formScale_ = 100;
    int16_t outDevice_ = DevicePrinter;
    QString selectedField_;
    QRectF fieldBox_;
    TextStyle drawFont_;
    RangeHook rangeHook_;
    JobSink jobSink_;
    QHash<QString, std::shared_ptr<LayoutFile>> cache_;
    QList<Page> pages_;
    bool pageOpen_ = false;
    bool jobOpen_ = false;
    QSizeF paper_{21000, 29700};
    QList<FieldMiss> misses_;
};

} // namespace report
