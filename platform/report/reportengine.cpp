/*
 * Builds report pages in memory: callers select a layout, set field values, and draw it as a block
 * at the current vertical position. Selection goes through selectLayout, which empties the pending
 * values, so values are set after it and before DrawForm, which uses them up. DrawForm and
 * DrawText both append to the sheet that openPage supplies, which opens one if needed. Positions
 * are kept relative to the layout and shifted by top100 when drawn. The collected pages reach the
 * job sink only in End, for an open printer job.
 */
#include "platform/report/reportengine.h"

#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "platform/report/picturepath.h"

#include <QFileInfo>

namespace report {
namespace {

QString slashes(QString path)
{
    path.replace(u'\\', u'/');
    return path;
}

// A value as the field prints it: texts as they stand, numbers in the
// field's format (CStr's form without one).
QString fieldText(const QVariant& value, const QString& format)
{
    switch (value.typeId()) {
    // A float is formatted as a float: widened to double, 0.1f would become 0.10000000149 and
    // could show digits the value was never meant to have.
    case QMetaType::Float:
        return vb::Format(value.toFloat(), format);
    case QMetaType::Double:
        return vb::Format(value.toDouble(), format);
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UChar:
    case QMetaType::SChar:
        return vb::Format(static_cast<int32_t>(value.toInt()), format);
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return vb::Format(static_cast<int64_t>(value.toLongLong()), format);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return value.toString();
    }
}

PageItem textItem(const QRectF& box, const QString& text, const TextStyle& style)
{
    PageItem it;
    it.kind = PageItem::Text;
    it.box = box;
    it.text = text;
    it.style = style;
    return it;
}

} // namespace

ReportEngine::ReportEngine() = default;
ReportEngine::~ReportEngine() = default;

void ReportEngine::Start()
{
    pages_.clear();
    misses_.clear();
    pageOpen_ = false;
    jobOpen_ = true;
    if (outDevice_ == DevicePrinter && rangeHook_) {
        // The hook edits a copy, and only its from and to pages are taken back, so changes to the
        // allowed minimum and maximum are dropped. A cancelled choice closes the job before the
        // throw, and a later End then sends nothing.
        PrintRange r = range_;
        if (!rangeHook_(r)) {
            jobOpen_ = false;
            throw vb::VbError(ErrPrintCancelled, QStringLiteral("印刷が取り消されました。"));
        }
        range_.fromPage = r.fromPage;
        range_.toPage = r.toPage;
    }
}

void ReportEngine::NewPage()
{
    pageOpen_ = false;
}

void ReportEngine::End()
{
    pageOpen_ = false;
    // The state is remembered and the job closed before the sink runs, so a second End does not
    // send the same pages twice.
    const bool wasOpen = jobOpen_;
    jobOpen_ = false;
    if (wasOpen && outDevice_ == DevicePrinter && jobSink_ && !pages_.isEmpty())
        jobSink_(pages_);
}

void ReportEngine::AbortDoc()
{
    pages_.clear();
    pageOpen_ = false;
    jobOpen_ = false;
}

void ReportEngine::FormPath(const QString& folder)
{
    formPath_ = slashes(folder);
    if (!formPath_.isEmpty() && !formPath_.endsWith(u'/'))
        formPath_ += u'/';
}

void ReportEngine::FormName(const QString& fileName)
{
    // Loading comes first, so if it throws, the previous form and layout stay selected.
    const LayoutFile& file = loadFile(fileName);
    formName_ = fileName;
    file_ = &file;
    selectLayout(file.byIndex(1), 1);
}

void ReportEngine::PageNo(int16_t layoutNo)
{
    pageNo_ = layoutNo;
    // Without a file the number is only stored, and FormName later resets it to 1.
    if (!file_)
        return;
    const Layout* l = file_->byIndex(layoutNo);
    if (!l)
        throw vb::VbError(ErrLayoutDamaged, QStringLiteral("帳票ファイル「%1」にレイアウト %2 がありません。")
                                                .arg(file_->path)
                                                .arg(layoutNo));
    selectLayout(l, layoutNo);
}

void ReportEngine::SetLayoutName(const QString& name)
{
    if (!file_)
        throw vb::VbError(ErrLayoutMissing, QStringLiteral("帳票ファイルが選ばれていません。"));
    for (int i = 0; i < file_->layouts.size(); ++i)
        if (file_->layouts[i].name == name) {
            pageNo_ = static_cast<int16_t>(i + 1);
            selectLayout(&file_->layouts[i], i + 1);
            return;
        }
    throw vb::VbError(ErrLayoutDamaged,
                      QStringLiteral("帳票ファイル「%1」にレイアウト「%2」がありません。").arg(file_->path, name));
}

void ReportEngine::selectLayout(const Layout* layout, int index)
{
    // This runs even when the same layout is chosen again, so reselecting also discards values,
    // pictures and the selected field's box.
    layout_ = layout;
    pageNo_ = static_cast<int16_t>(index);
    values_.clear();
    images_.clear();
    selectedField_.clear();
    fieldBox_ = QRectF();
}

const LayoutFile& ReportEngine::loadFile(const QString& fileName)
{
    const QString path = formPath_ + slashes(fileName);
    // The cache key is the full path, so the same file name under another FormPath is read
    // separately. Entries are shared pointers, so the reference returned here stays valid when the
    // hash grows.
    auto it = cache_.constFind(path);
    if (it != cache_.constEnd())
        return **it;
    auto file = std::make_shared<LayoutFile>(readLayoutFile(path));
    cache_.insert(path, file);
    return *file;
}

void ReportEngine::clearLayoutCache()
{
    // file_ and layout_ point into cached objects and must be dropped before the cache goes. A
    // form has to be selected again before the next DrawForm.
    file_ = nullptr;
    layout_ = nullptr;
    cache_.clear();
}

int16_t ReportEngine::SetFieldText(const QString& fieldName, const QVariant& value)
{
    const LayoutField* f = layout_ ? layout_->field(fieldName) : nullptr;
    if (!f) {
        // A miss is recorded rather than raised, and the list grows until the next Start.
        misses_.append({formName_, pageNo_, fieldName});
        return -1;
    }
    values_.insert(fieldName, fieldText(value, f->format));
    return 0;
}

int16_t ReportEngine::SetFieldImage(const QString& fieldName, const QString& picturePath)
{
    const LayoutField* f = layout_ ? layout_->field(fieldName) : nullptr;
    if (!f) {
        misses_.append({formName_, pageNo_, fieldName});
        return -1;
    }
    // The file is looked up and checked here, so a bad picture raises now and not in DrawForm.
    images_.insert(fieldName, resolvePicture(picturePath, QStringLiteral("%1 の %2").arg(formName_, fieldName)));
    return 0;
}

QString ReportEngine::resolvePicture(const QString& picturePath, const QString& item) const
{
    const QString file = resolvePicturePath(formPath_, picturePath);
    if (file.isEmpty())
        throw vb::VbError(ErrLayoutMissing,
                          QStringLiteral("画像ファイル「%1」が見つかりません。項目：%2").arg(picturePath, item));
    if (!looksLikePicture(file))
        throw vb::VbError(ErrLayoutDamaged,
                          QStringLiteral("画像ファイル「%1」が壊れています。項目：%2").arg(file, item));
    return file;
}

double ReportEngine::top100() const
{
    // With TopMargin 500 and FormScale 50 the position is 500 * 100 / 50 = 1000. The FormScale
    // setter refuses zero and negative values, which keeps this division valid.
    return topMargin_ * 100.0 / formScale_;
}

void ReportEngine::FormScale(int16_t percent)
{
    if (percent <= 0)
        vb::raise(vb::ErrNo::InvalidProcedureCall);
    formScale_ = percent;
}

Page& ReportEngine::openPage()
{
    // A new sheet takes the paper of the selected file; with none selected it takes the last known
    // size. The returned reference points into pages_, so it must not be kept across a call that
    // may add a page.
    if (!pageOpen_ || pages_.isEmpty()) {
        Page p;
        p.paper = file_ ? file_->paper : paper_;
        paper_ = p.paper;
        pages_.append(p);
        pageOpen_ = true;
    }
    return pages_.last();
}

void ReportEngine::DrawForm()
{
    if (!layout_)
        throw vb::VbError(ErrLayoutMissing, QStringLiteral("帳票ファイルが選ばれていません。"));
    const Layout& l = *layout_;
    const double top = top100();
    const QPointF off(0, top);

    // Pictures first: a missing one stops the block before anything is drawn.
    QList<QString> pictures;
    for (int i = 0; i < l.pictures.size(); ++i)
        pictures.append(resolvePicture(l.pictures[i].file,
                                       QStringLiteral("%1 のレイアウト %2 の図 %3").arg(formName_).arg(pageNo_).arg(i + 1)));

    Page& page = openPage();
    // Items are recorded back to front: frames with their fill, lines, pictures, fixed texts, then
    // field contents, so that a fill does not cover what is printed on it.
    for (const LayoutFrame& f : l.frames) {
        PageItem it;
        it.kind = PageItem::Frame;
        it.box = f.box.translated(off);
        it.width = f.width;
        it.line = f.style;
        it.fill = f.fill;
        page.items.append(it);
    }
    for (const LayoutLine& ln : l.lines) {
        PageItem it;
        it.kind = PageItem::Line;
        it.from = ln.from + off;
        it.to = ln.to + off;
        it.box = QRectF(it.from, it.to).normalized();
        it.width = ln.width;
        it.line = ln.style;
        page.items.append(it);
    }
    for (int i = 0; i < l.pictures.size(); ++i) {
        PageItem it;
        it.kind = PageItem::Picture;
        it.box = l.pictures[i].box.translated(off);
        it.text = pictures[i];
        page.items.append(it);
    }
    for (const LayoutText& t : l.texts)
        page.items.append(textItem(t.box.translated(off), t.text, t.style));

    PageBlock block;
    block.form = formName_;
    block.layout = pageNo_;
    block.layoutName = l.name;
    block.top = top;
    const QRectF extent = l.extent();
    if (!extent.isNull())
        block.extent = extent.translated(off);
    for (const LayoutField& f : l.fields) {
        BlockField bf;
        bf.name = f.name;
        bf.group = f.group;
        if (f.image) {
            const QString file = images_.value(f.name);
            bf.filled = !file.isEmpty();
            bf.value = QFileInfo(file).fileName();
            if (bf.filled) {
                PageItem it;
                it.kind = PageItem::Picture;
                it.box = f.box.translated(off);
                it.text = file;
                page.items.append(it);
            }
        } else {
            auto v = values_.constFind(f.name);
            // filled separates a field set to an empty text from one that was not set; both leave
            // no item on the page.
            bf.filled = v != values_.constEnd();
            if (bf.filled) {
                bf.value = *v;
                if (!v->isEmpty())
                    page.items.append(textItem(f.box.translated(off), *v, f.style));
            }
        }
        block.fields.append(bf);
    }
    page.blocks.append(block);

    // Drawn values go with the block: a field the next block leaves unset
    // prints empty.
    values_.clear();
    images_.clear();
}

void ReportEngine::fieldname(const QString& fieldName)
{
    selectedField_ = fieldName;
    const LayoutField* f = layout_ ? layout_->field(fieldName) : nullptr;
    fieldBox_ = f ? f->box : QRectF();
}

void ReportEngine::DrawText(double sx, double sy, double ex, double ey, int16_t, int16_t, int16_t align, int16_t,
                            int16_t, int16_t, int16_t, const QString& text)
{
    const double top = top100();
    Page& page = openPage();
    TextStyle style = drawFont_;
    style.align = align == 2 ? HAlign::Center : HAlign::Left;
    style.valign = VAlign::Middle;
    style.overflow = Overflow::Clip;
    // The box arrives relative to the layout, so the same top as in DrawForm is added; TopMargin
    // and FormScale must be unchanged since the block was drawn for the two to line up.
    page.items.append(textItem(QRectF(QPointF(sx, sy + top), QPointF(ex, ey + top)), text, style));
    page.drawnTexts.append({formName_, selectedField_, text, style.face, top});
}

} // namespace report
