#include "testsupport/textfits.h"

#include "platform/draw/painterreplay.h"
#include "ui/drawingview.h"
#include "ui/sheettablemodel.h"
#include "ui/sheetview.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>

#include <QHash>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QAbstractSpinBox>
#include <QPaintEngine>
#include <QPixmap>

#include <cxxabi.h>
#include <dlfcn.h>
#include <typeinfo>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <optional>

namespace testsupport {
namespace {

// A pixel of rounding either way is not a cut.
constexpr int Slack = 1;

QString describe(const QWidget* w)
{
    const QString name = w->objectName().isEmpty() ? QStringLiteral("(名前なし)") : w->objectName();
    return name + QStringLiteral(" [") + QLatin1String(w->metaObject()->className()) + QStringLiteral("]");
}

QString oneLine(QString text)
{
    text.replace(QLatin1Char('\n'), QStringLiteral("⏎"));
    return text.size() > 60 ? text.left(60) + QStringLiteral("…") : text;
}

bool shownIn(const QWidget* w, const QWidget* window)
{
    return w->isVisibleTo(window) && w->width() > 0 && w->height() > 0;
}

// The room a plain text needs when drawn into `room` with the flags (word
// wrap breaks where the font's line breaking allows).
QSize plainNeed(const QFont& font, const QString& text, int flags, int width)
{
    const QFontMetrics fm(font);
    return fm.boundingRect(QRect(0, 0, std::max(width, 1), INT_MAX / 2), flags, text).size();
}

QSize richNeed(const QFont& font, const QString& html, bool wrap, int width)
{
    QTextDocument doc;
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    doc.setHtml(html);
    if (wrap)
        doc.setTextWidth(width);
    const QSizeF s = doc.size();
    return QSize(int(std::ceil(wrap ? doc.idealWidth() : s.width())), int(std::ceil(s.height())));
}

// Whether a text of the needed size, placed in the room as the flags align
// it, is cut where a person sees it: wider than the room, or its ink (not
// its line box, which the Japanese faces make much taller than the glyphs)
// reaching past the top or the bottom.
bool cutOff(const QFont& font, QString text, int flags, const QSize& need, const QRect& room)
{
    if (need.width() > room.width() + Slack)
        return true;
    if (need.height() <= room.height() + Slack)
        return false;
    const QFontMetrics fm(font);
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QRect ink = fm.tightBoundingRect(text.simplified());
    int top;
    if (flags & Qt::AlignTop)
        top = room.top();
    else if (flags & Qt::AlignBottom)
        top = room.bottom() + 1 - need.height();
    else
        top = room.top() + (room.height() - need.height()) / 2;
    const int inkTop = top + fm.ascent() + ink.top();
    const int inkBottom = top + need.height() - fm.descent() + ink.bottom();
    return inkTop < room.top() - Slack || inkBottom > room.bottom() + Slack;
}

QString sizes(const QSize& need, const QRect& room)
{
    return QStringLiteral("（%1×%2 に %3×%4）").arg(need.width()).arg(need.height()).arg(room.width()).arg(room.height());
}

// Where a label draws its text (for overlaps): the needed size aligned in
// its contents.
QRect labelTextRect(const QLabel* l, const QSize& need)
{
    QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QSize s(std::min(need.width(), cr.width()), std::min(need.height(), cr.height()));
    return QStyle::alignedRect(l->layoutDirection(), QStyle::visualAlignment(l->layoutDirection(), l->alignment()), s, cr);
}

// A paint device that takes a widget's own painting and draws it onto an
// image larger than the widget, at origin, with every clip left out (the
// widget's own clip, the system clip of its frame): what the widget draws
// outside its frame, which the screen cuts off, is seen on the image.
class UnclippedEngine : public QPaintEngine {
public:
    UnclippedEngine(QImage& image, QPointF origin)
        : QPaintEngine(QPaintEngine::AllFeatures), image_(image), origin_(origin)
    {
    }

    bool begin(QPaintDevice*) override
    {
        if (!painter_.isActive())
            painter_.begin(&image_);
        return true;
    }
    bool end() override { return true; }
    void finish()
    {
        if (painter_.isActive())
            painter_.end();
    }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override
    {
        take();
        painter_.drawPixmap(r, pm, sr);
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags flags) override
    {
        take();
        painter_.drawImage(r, image, sr, flags);
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF& s) override
    {
        take();
        painter_.drawTiledPixmap(r, pm, s);
    }
    void drawPath(const QPainterPath& path) override
    {
        take();
        painter_.drawPath(path);
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        take();
        if (mode == PolylineMode) {
            painter_.setBrush(Qt::NoBrush);
            painter_.drawPolyline(points, count);
        } else {
            painter_.drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        }
    }
    void drawLines(const QLineF* lines, int count) override
    {
        take();
        painter_.drawLines(lines, count);
    }
    void drawRects(const QRectF* rects, int count) override
    {
        take();
        painter_.drawRects(rects, count);
    }
    void drawEllipse(const QRectF& r) override
    {
        take();
        painter_.drawEllipse(r);
    }
    void drawPoints(const QPointF* points, int count) override
    {
        take();
        painter_.drawPoints(points, count);
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        take();
        painter_.drawTextItem(p, item);
    }

private:
    // The widget's painter as it is now (its transform includes the
    // redirection to this device), clip left out.
    void take()
    {
        painter_.setTransform(state->transform() * QTransform::fromTranslate(origin_.x(), origin_.y()));
        painter_.setPen(state->pen());
        painter_.setBrush(state->brush());
        painter_.setBrushOrigin(state->brushOrigin());
        painter_.setBackground(state->backgroundBrush());
        painter_.setBackgroundMode(state->backgroundMode());
        painter_.setFont(state->font());
        painter_.setOpacity(state->opacity());
        painter_.setRenderHints(state->renderHints());
        painter_.setCompositionMode(state->compositionMode());
    }

    QImage& image_;
    QPointF origin_;
    QPainter painter_;
};

class UnclippedDevice : public QPaintDevice {
public:
    UnclippedDevice(const QWidget* like, QImage& image, QPointF origin)
        : like_(like), size_(image.size()), engine_(image, origin)
    {
    }
    ~UnclippedDevice() override { engine_.finish(); }
    QPaintEngine* paintEngine() const override { return const_cast<UnclippedEngine*>(&engine_); }
    void finish() { engine_.finish(); }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            return like_->widthMM() * size_.width() / std::max(1, like_->width());
        case PdmHeightMM:
            return like_->heightMM() * size_.height() / std::max(1, like_->height());
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
            return like_->logicalDpiX();
        case PdmDpiY:
            return like_->logicalDpiY();
        case PdmPhysicalDpiX:
            return like_->physicalDpiX();
        case PdmPhysicalDpiY:
            return like_->physicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    const QWidget* like_;
    QSize size_;
    UnclippedEngine engine_;
};

// Whether the widget is painted by a paint event of the program's own (its
// class or one of its bases overrides QWidget::paintEvent outside the
// toolkit): the handler in the widget's virtual table, and the library it
// lies in. The slot is read through the Itanium C++ ABI's pointer to a
// virtual member (1 + the slot's offset in the table), the ABI of every
// compiler this system is built with.
bool paintsItself(const QWidget* w)
{
    struct Peek : QWidget {
        static auto slot() { return &Peek::paintEvent; }
    };
    const auto member = Peek::slot();
    struct Representation {
        std::uintptr_t ptr;
        std::ptrdiff_t adj;
    } rep;
    static_assert(sizeof(member) == sizeof(rep));
    std::memcpy(&rep, &member, sizeof rep);
    if (!(rep.ptr & 1))
        return false;
    const char* object = reinterpret_cast<const char*>(w) + rep.adj;
    void* const* table = *reinterpret_cast<void* const* const*>(object);
    void* handler = table[(rep.ptr - 1) / sizeof(void*)];
    static QHash<void*, bool> own;
    if (auto it = own.constFind(handler); it != own.cend())
        return *it;
    // The toolkit's libraries and its plugins (a platform theme may bring
    // widgets of its own) are the toolkit's; the program and its libraries
    // are ours.
    Dl_info info{};
    const QString library = dladdr(handler, &info) && info.dli_fname ? QString::fromLocal8Bit(info.dli_fname) : QString();
    static const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    const bool toolkit = library.contains(QStringLiteral("libQt"))
                         || (!plugins.isEmpty() && library.startsWith(plugins + QLatin1Char('/')));
    own.insert(handler, !toolkit);
    return !toolkit;
}

// The class of a widget as the object's type names it, namespaces left out.
QString plainClassName(const QWidget* w)
{
    QString name = QString::fromLatin1(typeid(*w).name());
    int status = 0;
    if (char* plain = abi::__cxa_demangle(typeid(*w).name(), nullptr, nullptr, &status)) {
        name = QString::fromLatin1(plain);
        std::free(plain);
    }
    const int angle = name.indexOf(QLatin1Char('<'));
    if (angle >= 0)
        name.truncate(angle);
    const int colons = name.lastIndexOf(QStringLiteral("::"));
    return colons >= 0 ? name.mid(colons + 2) : name;
}

class Checker {
public:
    explicit Checker(const QWidget* window) : window_(window)
    {
        title_ = window->windowTitle().isEmpty() ? describe(window) : window->windowTitle();
    }

    TextFitResult run()
    {
        // The toolkit's own dialogs (choosing a file, a printer, a colour)
        // are measured as every window is: the program shows them, with its
        // folders, names and filters in them.
        checkTitle();
        for (const QWidget* w : window_->findChildren<QWidget*>()) {
            if (!shownIn(w, window_) || w->window() != window_)
                continue;
            if (auto* l = qobject_cast<const QLabel*>(w))
                checkLabel(l);
            else if (auto* b = qobject_cast<const QAbstractButton*>(w))
                checkButton(b);
            else if (auto* g = qobject_cast<const QGroupBox*>(w))
                checkGroup(g);
            else if (auto* t = qobject_cast<const QTabBar*>(w))
                checkTabs(t);
            else if (auto* e = qobject_cast<const QLineEdit*>(w))
                checkLineEdit(e);
            else if (auto* c = qobject_cast<const QComboBox*>(w))
                checkCombo(c);
            else if (auto* pt = qobject_cast<const QPlainTextEdit*>(w))
                checkTextEdit(pt, pt->toPlainText(), pt->isReadOnly(), pt->lineWrapMode() != QPlainTextEdit::NoWrap,
                              pt->document()->documentMargin());
            else if (auto* te = qobject_cast<const QTextEdit*>(w))
                checkTextEdit(te, te->toPlainText(), te->isReadOnly(), te->lineWrapMode() != QTextEdit::NoWrap,
                              te->document()->documentMargin());
            if (auto* s = qobject_cast<const ui::SheetView*>(w))
                checkSheet(s);
            else if (auto* h = qobject_cast<const QHeaderView*>(w)) {
                // A grid's headings are measured with its cells.
                if (!qobject_cast<const ui::SheetView*>(h->parent()))
                    checkHeader(h);
            } else if (auto* v = qobject_cast<const QAbstractItemView*>(w); v && !inComboPopup(v))
                checkItems(v);
            if (auto* v = qobject_cast<const QAbstractItemView*>(w))
                checkCellWidgets(v);
            if (auto* d = qobject_cast<const ui::DrawingView*>(w))
                checkDrawingInPage(d);
            else if (auto* l = qobject_cast<const QLabel*>(w); l && !l->pixmap().isNull())
                checkPictureInLabel(l);
            if (paintsItself(w))
                checkDrawnWidget(w);
            if (auto* s = qobject_cast<const ui::SheetView*>(w))
                collectNumberColumns(s);
            else if ((qobject_cast<const QTableView*>(w) || qobject_cast<const QTreeView*>(w)) && !inComboPopup(w))
                collectViewNumberColumns(qobject_cast<const QAbstractItemView*>(w));
            collectDrawn(w);
            if (mayDrawPicture(w))
                pictures_ << w;
        }
        // A window that draws itself (a note with its own ground and
        // outline) is one of the drawn widgets too.
        if (paintsItself(window_))
            checkDrawnWidget(window_);
        checkOverlaps();
        checkTextOverPictures();
        checkNumberAlignment();
        return {findings_, excusedLines(), drawnChecked_, drawnSkipped_, alignmentViews_};
    }

private:
    void add(const QWidget* w, const QString& what, const QString& text)
    {
        findings_ << QStringLiteral("%1: %2: %3「%4」").arg(title_, describe(w), what, oneLine(text));
    }

    void checkTitle()
    {
        if (window_->windowTitle().isEmpty() || !window_->isWindow())
            return;
        QFont f = window_->font();
        f.setBold(true);
        // The frame's icon and its three buttons take about this much.
        const int buttons = 110;
        if (QFontMetrics(f).horizontalAdvance(window_->windowTitle()) + buttons > window_->width())
            add(window_, QStringLiteral("題名が枠に収まらない"), window_->windowTitle());
    }

    void checkLabel(const QLabel* l)
    {
        if (l->text().isEmpty() || l->pixmap().isNull() == false)
            return;
        const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const bool rich = l->textFormat() == Qt::RichText
                          || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        QSize need;
        if (rich) {
            need = richNeed(l->font(), l->text(), l->wordWrap(), room.width());
        } else {
            const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic;
            need = plainNeed(l->font(), l->text(), flags, room.width());
        }
        if (cutOff(l->font(), rich ? QTextDocumentFragment::fromHtml(l->text()).toPlainText() : l->text(), int(l->alignment()), need, room))
            add(l, QStringLiteral("文字が収まらない") + sizes(need, room), l->text());
    }

    void checkButton(const QAbstractButton* b)
    {
        if (b->text().isEmpty())
            return;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        QStyle::SubElement contents;
        if (qobject_cast<const QCheckBox*>(b))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton*>(b))
            contents = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<const QPushButton*>(b))
            contents = QStyle::SE_PushButtonContents;
        else if (auto* t = qobject_cast<const QToolButton*>(b); t && t->toolButtonStyle() == Qt::ToolButtonTextOnly)
            contents = QStyle::SE_PushButtonContents;
        else
            return;
        QRect room = b->style()->subElementRect(contents, &opt, b);
        if (!opt.icon.isNull() && contents == QStyle::SE_PushButtonContents)
            room.setWidth(room.width() - opt.iconSize.width() - 4);
        const QSize need = plainNeed(b->font(), b->text(), Qt::TextShowMnemonic, room.width());
        if (cutOff(b->font(), b->text(), Qt::AlignVCenter, need, room))
            add(b, QStringLiteral("文字がボタンに収まらない"), b->text());
    }

    void checkGroup(const QGroupBox* g)
    {
        if (g->title().isEmpty())
            return;
        QFont f = g->font();
        const QSize need = plainNeed(f, g->title(), Qt::TextShowMnemonic, INT_MAX / 4);
        // The title starts a few pixels in from the frame and needs as much
        // room on its right.
        if (need.width() + 16 > g->width() + Slack)
            add(g, QStringLiteral("枠の見出しが収まらない"), g->title());
    }

    void checkTabs(const QTabBar* t)
    {
        const int hspace = t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t);
        for (int i = 0; i < t->count(); ++i) {
            if (!t->isTabVisible(i) || t->tabText(i).isEmpty())
                continue;
            const QRect r = t->tabRect(i);
            QSize need = plainNeed(t->font(), t->tabText(i), Qt::TextShowMnemonic, INT_MAX / 4);
            if (!t->tabIcon(i).isNull())
                need.rwidth() += t->iconSize().width() + 4;
            const QRect room = r.adjusted(hspace / 4, 1, -hspace / 4, -1);
            if (cutOff(t->font(), t->tabText(i), Qt::AlignVCenter, need, room))
                add(t, QStringLiteral("タブの見出しが収まらない") + sizes(need, room), t->tabText(i));
        }
    }

    // A header section's label: the style's label rect of the section; the
    // header elides a text that needs more than that rect less 4 pixels, and
    // wraps it only when its alignment asks for wrapping.
    void checkHeader(const QHeaderView* h)
    {
        const QAbstractItemModel* m = h->model();
        if (!m)
            return;
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i) || h->sectionSize(i) == 0)
                continue;
            const QString text = m->headerData(i, h->orientation(), Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            const int pos = h->sectionViewportPosition(i);
            QStyleOptionHeader opt;
            opt.initFrom(h);
            opt.rect = h->orientation() == Qt::Horizontal ? QRect(pos, 0, h->sectionSize(i), h->height())
                                                          : QRect(0, pos, h->width(), h->sectionSize(i));
            opt.section = i;
            opt.orientation = h->orientation();
            // The style takes a sort indicator's room from the width only
            // when the state says the header lies horizontally, as the
            // header's own painting says.
            if (h->orientation() == Qt::Horizontal)
                opt.state |= QStyle::State_Horizontal;
            opt.text = text;
            const QVariant align = m->headerData(i, h->orientation(), Qt::TextAlignmentRole);
            opt.textAlignment = align.isValid() ? Qt::Alignment(align.toInt()) : h->defaultAlignment();
            if (h->isSortIndicatorShown() && h->sortIndicatorSection() == i)
                opt.sortIndicator = h->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                                  : QStyleOptionHeader::SortUp;
            const QRect room = h->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, h).adjusted(2, 0, -2, 0);
            const bool wrap = opt.textAlignment & Qt::TextWordWrap;
            const QSize need = plainNeed(h->font(), text, wrap ? int(Qt::TextWordWrap) : 0, room.width());
            if (cutOff(h->font(), text, Qt::AlignVCenter, need, room))
                add(h, QStringLiteral("見出し（%1）が収まらない").arg(i) + sizes(need, room), text);
        }
    }

    void checkSheet(const ui::SheetView* v)
    {
        const grid::SheetModel* sheet = v->sheet();
        if (!sheet)
            return;
        QFont plain = v->font();
        QFont bold = plain;
        bold.setBold(true);
        // Heading cells: drawn word-wrapped one pixel in at top and bottom,
        // two at either side; a joined heading once over its block.
        for (int h = 0; h < sheet->headingRowCount(); ++h) {
            const int row = grid::SheetModel::HeadingRow + h;
            for (int c = 1; c <= sheet->columnCount(); ++c) {
                if (sheet->isColumnHidden(c))
                    continue;
                const grid::CellBlock block = sheet->joinedBlock(c, row).normalized();
                if (!block.isSingleCell() && (block.col1 != c || block.row1 != row))
                    continue;
                QRect r = v->headingRect(c, row);
                if (r.isEmpty())
                    continue;
                for (int k = c + 1; k <= block.col2; ++k)
                    if (const QRect o = v->headingRect(k, row); !o.isEmpty())
                        r = r.united(o);
                for (int k = row + 1; k <= block.row2; ++k)
                    if (const QRect o = v->headingRect(c, k); !o.isEmpty())
                        r = r.united(o);
                const grid::SheetCell& cell = sheet->cell(c, row);
                const QString text = ui::SheetTableModel::shownText(cell);
                if (text.isEmpty())
                    continue;
                const QRect room = r.adjusted(2, 1, -2, -1);
                const QFont& font = cell.bold ? bold : plain;
                if (const QSize need = plainNeed(font, text, Qt::TextWordWrap, room.width());
                    cutOff(font, text, Qt::AlignVCenter, need, room))
                    add(v, QStringLiteral("見出し（列%1）が収まらない").arg(c) + sizes(need, room), text);
            }
        }
        // The header column at the left: each row's header text (its row
        // number when it has none), drawn as a heading is.
        if (const QHeaderView* rows = v->verticalHeader(); rows && rows->isVisibleTo(window_) && rows->width() > 0) {
            for (int r = 1; r <= sheet->rowCount(); ++r) {
                if (sheet->isRowHidden(r) || rows->sectionSize(r - 1) == 0)
                    continue;
                const grid::SheetCell& cell = sheet->cell(0, r);
                QString text = ui::SheetTableModel::shownText(cell);
                if (text.isEmpty())
                    text = QString::number(r);
                const QRect room = QRect(0, 0, rows->width(), rows->sectionSize(r - 1)).adjusted(2, 1, -2, -1);
                const QFont& font = cell.bold ? bold : plain;
                if (const QSize need = plainNeed(font, text, Qt::TextWordWrap, room.width());
                    cutOff(font, text, Qt::AlignVCenter, need, room))
                    add(v, QStringLiteral("行見出し（行%1）が収まらない").arg(r) + sizes(need, room), text);
            }
        }
        const QRect port = v->viewport()->rect();
        checkColumnsWidenedPastEdge(v, port);
        // Data cells: drawn word-wrapped a few pixels in from either side.
        for (int r = 1; r <= sheet->rowCount(); ++r) {
            if (sheet->isRowHidden(r))
                continue;
            for (int c = 1; c <= sheet->columnCount(); ++c) {
                if (sheet->isColumnHidden(c))
                    continue;
                const grid::SheetCell& cell = sheet->cell(c, r);
                if (cell.type == grid::CellType::Check)
                    continue;
                const grid::CellBlock block = sheet->joinedBlock(c, r).normalized();
                if (!block.isSingleCell() && (block.col1 != c || block.row1 != r))
                    continue;
                const QString text = ui::SheetTableModel::shownText(cell);
                if (text.isEmpty())
                    continue;
                QRect rect = v->cellRect(c, r);
                if (rect.isEmpty())
                    continue;
                if (!block.isSingleCell())
                    rect = rect.united(v->cellRect(block.col2, block.row2));
                // A cell the grid's edge cuts, with no scroll bar to bring
                // the rest into view.
                const bool cutRight = !v->horizontalScrollBar()->isVisible() && rect.left() < port.right()
                                      && rect.right() > port.right() + Slack;
                const bool cutBottom = !v->verticalScrollBar()->isVisible() && rect.top() < port.bottom()
                                       && rect.bottom() > port.bottom() + Slack;
                if (cutRight || cutBottom) {
                    add(v, QStringLiteral("セル（列%1 行%2）がグリッドの枠で切れる").arg(c).arg(r), text);
                    continue;
                }
                const int pad = cell.type == grid::CellType::Button ? 6 : 3;
                const QRect room = rect.adjusted(pad, 0, -pad, 0);
                const QFont& font = cell.bold ? bold : plain;
                if (const QSize need = plainNeed(font, text, Qt::TextWordWrap, room.width());
                    cutOff(font, text, Qt::AlignVCenter, need, room))
                    add(v, QStringLiteral("セル（列%1 行%2）が収まらない").arg(c).arg(r) + sizes(need, room), text);
            }
        }
    }

    // A column of buttons (the row's 詳細設定 or 説明) that the form sized
    // to show whole in the grid (the columns' widths as the sheet gives them
    // fit its viewport, beside the vertical scroll bar when one is shown),
    // pushed past the grid's right edge by the columns the texts widened:
    // the buttons a person is to press stand cut at the edge or behind the
    // scroll bar, reached only by scrolling sideways. The first such column
    // is named with its heading.
    void checkColumnsWidenedPastEdge(const ui::SheetView* v, const QRect& port)
    {
        const grid::SheetModel* sheet = v->sheet();
        const QHeaderView* cols = v->horizontalHeader();
        if (!sheet || sheet->columnCount() == 0 || port.width() <= 0)
            return;
        int designed = 0;
        for (int c = 1; c <= sheet->columnCount(); ++c)
            if (!sheet->isColumnHidden(c) && !v->isColumnHidden(c - 1))
                designed += v->widthToPixels(sheet->columnWidth(c) > 0 ? sheet->columnWidth(c) : 9.0);
        const int shown = cols->length();
        if (designed > port.width() + Slack || shown <= port.width() + Slack)
            return;
        for (int c = 1; c <= sheet->columnCount(); ++c) {
            if (sheet->isColumnHidden(c) || v->isColumnHidden(c - 1))
                continue;
            const int right = cols->sectionPosition(c - 1) + cols->sectionSize(c - 1);
            if (right <= port.width() + Slack)
                continue;
            bool buttons = false;
            for (int r = 1; r <= sheet->rowCount() && !buttons; ++r)
                buttons = !sheet->isRowHidden(r) && sheet->cell(c, r).type == grid::CellType::Button;
            if (!buttons)
                continue;
            QString heading;
            for (int h = sheet->headingRowCount() - 1; h >= 0 && heading.isEmpty(); --h)
                heading = ui::SheetTableModel::shownText(sheet->cell(c, grid::SheetModel::HeadingRow + h));
            add(v, QStringLiteral("ボタンの列%1が文字に合わせて広がった列に押されグリッドの枠で切れる").arg(c) + sizes({shown, 0}, port),
                heading);
            return;
        }
    }

    // A line edit (the forms' text and number boxes, read-only or not, the
    // edit field of a spin box or of an editable combo box): its text is
    // drawn in the style's contents rect less the text margins and the
    // edit's own two pixels at either side. A text wider than that (with one
    // pixel for the cursor, as the edit counts it; the font's bearings are
    // not counted) is scrolled, so one end of it is out of sight: cut. An
    // empty box shows its placeholder, elided when too long.
    void checkLineEdit(const QLineEdit* e)
    {
        if (isCellEditor(e)) {
            excuse(QStringLiteral("開いているセルの編集欄（入力中の文字は送られて見える）"));
            return;
        }
        QString text = e->displayText();
        if (text.isEmpty())
            text = e->placeholderText();
        if (text.isEmpty())
            return;
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.rect = e->rect();
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        opt.midLineWidth = 0;
        opt.state |= QStyle::State_Sunken;
        if (e->isReadOnly())
            opt.state |= QStyle::State_ReadOnly;
        const QRect contents =
            e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins());
        const QRect room = contents.adjusted(LineEditMargin, 0, -LineEditMargin, 0);
        const QFontMetrics fm(e->font());
        const QSize need(fm.horizontalAdvance(text) + 1, fm.height());
        // The edit field of a spin box or a combo box is named by its box.
        const QWidget* owner = e;
        if (qobject_cast<const QAbstractSpinBox*>(e->parentWidget()) || qobject_cast<const QComboBox*>(e->parentWidget()))
            owner = e->parentWidget();
        if (cutOff(e->font(), text, Qt::AlignVCenter, need, room))
            add(owner, QStringLiteral("入力欄の文字が収まらない") + sizes(need, room), text);
    }

    // A combo box: its current text in the style's edit field (a drop-down
    // list draws it one pixel in at either side; an editable box has a line
    // edit, measured as one), and every item in the list as the popup shows
    // it. The popup is as wide as the style's list rect of the box; a style
    // that shows the list as a menu widens it to the box's width hint for
    // its widest item, and draws an item's text MenuTextInset pixels in at
    // either side. A list of more items than it shows has a scroll bar.
    void checkCombo(const QComboBox* c)
    {
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        opt.frame = c->hasFrame();
        opt.currentText = c->currentText();
        opt.currentIcon = c->itemIcon(c->currentIndex());
        opt.iconSize = c->iconSize();
        opt.subControls = QStyle::SC_All;
        const QStyle* style = c->style();
        const QFontMetrics fm(c->font());
        if (!c->isEditable() && !opt.currentText.isEmpty()) {
            QRect room = style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
            room.adjust(1, 0, -1, 0);
            if (!opt.currentIcon.isNull())
                room.setLeft(room.left() + opt.iconSize.width() + 4);
            const QSize need = plainNeed(c->font(), opt.currentText, 0, room.width());
            if (cutOff(c->font(), opt.currentText, Qt::AlignVCenter, need, room))
                add(c, QStringLiteral("選択中の文字が収まらない") + sizes(need, room), opt.currentText);
        }
        if (c->count() == 0)
            return;
        const bool menu = style->styleHint(QStyle::SH_ComboBox_Popup, &opt, c);
        int popup = style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxListBoxPopup, c).width();
        if (menu) {
            int widest = 0;
            for (int i = 0; i < c->count(); ++i)
                widest = std::max(widest, fm.horizontalAdvance(c->itemText(i))
                                              + (c->itemIcon(i).isNull() ? 0 : c->iconSize().width() + 4));
            popup = std::max(popup, style->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(widest, 0), c).width());
        }
        const QAbstractItemView* view = c->view();
        int inner = popup - 2 * view->frameWidth();
        if (const QWidget* container = view->parentWidget()) {
            if (auto* f = qobject_cast<const QFrame*>(container))
                inner -= 2 * f->frameWidth();
            if (container->layout()) {
                const QMargins m = container->layout()->contentsMargins();
                inner -= m.left() + m.right();
            }
        }
        if (c->count() > c->maxVisibleItems())
            inner -= style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
        QStyleOptionViewItem item;
        item.initFrom(view);
        item.font = c->font();
        item.decorationSize = c->iconSize();
        for (int i = 0; i < c->count(); ++i) {
            const QString text = c->itemText(i);
            if (text.isEmpty())
                continue;
            int need;
            if (menu) {
                need = fm.horizontalAdvance(text) + 2 * MenuTextInset
                       + (c->itemIcon(i).isNull() ? 0 : c->iconSize().width() + 4);
            } else {
                item.rect = QRect(0, 0, inner, fm.height());
                need = view->itemDelegate()->sizeHint(item, c->model()->index(i, c->modelColumn(), c->rootModelIndex())).width();
            }
            if (need > inner + Slack)
                add(c, QStringLiteral("一覧の項目（%1）が一覧の幅に収まらない（幅 %2 に %3）").arg(i).arg(inner).arg(need), text);
        }
    }

    // A text box that shows one line read-only (a value or a name, not a
    // page of text to scroll through): its text inside the viewport less
    // the document margin, wrapped when the box wraps.
    void checkTextEdit(const QAbstractScrollArea* box, const QString& text, bool readOnly, bool wraps, qreal margin)
    {
        if (!readOnly || text.isEmpty() || text.contains(QLatin1Char('\n')) || text.contains(QChar::ParagraphSeparator))
            return;
        const int m = int(std::ceil(margin));
        const QRect room = box->viewport()->rect().adjusted(m, m, -m, -m);
        const int flags = Qt::AlignLeft | Qt::AlignTop | (wraps ? int(Qt::TextWordWrap) : 0);
        const QSize need = plainNeed(box->font(), text, flags, room.width());
        if (cutOff(box->font(), text, Qt::AlignTop, need, room))
            add(box, QStringLiteral("文字が収まらない") + sizes(need, room), text);
    }

    // The items of a list, a table or a tree (the forms' grids are measured
    // by checkSheet): each shown item's text in the rect the style gives the
    // text inside the item (after its check box and icon), less the text
    // margin the style draws it with; wrapped where the view wraps. A list
    // item is held to the list's width (past it the text is out of sight
    // until scrolled); a cell to its column, and a cell that the view's edge
    // cuts with no scroll bar to reach the rest is cut.
    void checkItems(const QAbstractItemView* v)
    {
        const QAbstractItemModel* m = v->model();
        if (!m)
            return;
        const auto* list = qobject_cast<const QListView*>(v);
        const auto* table = qobject_cast<const QTableView*>(v);
        const auto* tree = qobject_cast<const QTreeView*>(v);
        const bool wrap = (table && table->wordWrap()) || (tree && tree->wordWrap()) || (list && list->wordWrap());
        const QRect port = v->viewport()->rect();
        const bool scrollsRight = v->horizontalScrollBar()->isVisible();
        const bool scrollsDown = v->verticalScrollBar()->isVisible();
        const int textMargin = v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
        int budget = MaxItems;
        QList<QModelIndex> parents{v->rootIndex()};
        while (!parents.isEmpty() && budget > 0) {
            const QModelIndex parent = parents.takeFirst();
            for (int r = 0; r < m->rowCount(parent) && budget > 0; ++r) {
                if ((table && table->isRowHidden(r)) || (tree && tree->isRowHidden(r, parent)))
                    continue;
                for (int c = 0; c < m->columnCount(parent) && budget > 0; ++c) {
                    if ((table && table->isColumnHidden(c)) || (tree && tree->isColumnHidden(c)))
                        continue;
                    if (list && c != list->modelColumn())
                        continue;
                    const QModelIndex index = m->index(r, c, parent);
                    if (tree && c == 0 && m->hasChildren(index) && tree->isExpanded(index))
                        parents << index;
                    const QString text = index.data(Qt::DisplayRole).toString();
                    if (text.isEmpty() || v->indexWidget(index))
                        continue;
                    --budget;
                    QRect rect = v->visualRect(index);
                    if (rect.isEmpty())
                        continue;
                    if (!list && ((!scrollsRight && rect.left() < port.right() && rect.right() > port.right() + Slack)
                                  || (!scrollsDown && rect.top() < port.bottom() && rect.bottom() > port.bottom() + Slack))) {
                        add(v, QStringLiteral("項目（行%1 列%2）が枠で切れる").arg(r).arg(c), text);
                        continue;
                    }
                    if (list)
                        rect.setRight(std::min(rect.right(), port.right()));
                    QStyleOptionViewItem opt;
                    opt.initFrom(v);
                    opt.rect = rect;
                    opt.text = text;
                    const QVariant font = index.data(Qt::FontRole);
                    opt.font = font.isValid() ? font.value<QFont>() : v->font();
                    opt.fontMetrics = QFontMetrics(opt.font);
                    const QVariant align = index.data(Qt::TextAlignmentRole);
                    opt.displayAlignment = align.isValid() ? Qt::Alignment(align.toInt()) : Qt::AlignLeft | Qt::AlignVCenter;
                    opt.features = QStyleOptionViewItem::HasDisplay;
                    if (wrap)
                        opt.features |= QStyleOptionViewItem::WrapText;
                    if (index.data(Qt::CheckStateRole).isValid())
                        opt.features |= QStyleOptionViewItem::HasCheckIndicator;
                    const QVariant deco = index.data(Qt::DecorationRole);
                    if (deco.isValid() && !deco.isNull()) {
                        opt.features |= QStyleOptionViewItem::HasDecoration;
                        opt.decorationSize = v->iconSize().isValid()
                                                 ? v->iconSize()
                                                 : QSize(v->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, v),
                                                         v->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, v));
                    }
                    const QRect room = v->style()
                                           ->subElementRect(QStyle::SE_ItemViewItemText, &opt, v)
                                           .adjusted(textMargin, 0, -textMargin, 0);
                    const int flags = wrap ? int(Qt::TextWordWrap) : 0;
                    const QSize need = plainNeed(opt.font, text, flags, room.width());
                    if (cutOff(opt.font, text, Qt::AlignVCenter, need, room))
                        add(v, QStringLiteral("項目（行%1 列%2）が収まらない").arg(r).arg(c) + sizes(need, room), text);
                }
            }
        }
    }

    // A widget laid over a grid's cell (a button in a row) stays inside it.
    void checkCellWidgets(const QAbstractItemView* v)
    {
        const QWidget* port = v->viewport();
        for (const QObject* o : port->children()) {
            const auto* w = qobject_cast<const QWidget*>(o);
            if (!w || !w->isVisibleTo(window_) || w == v->focusWidget())
                continue;
            if (auto* s = qobject_cast<const ui::SheetView*>(v); s && s->editor() == w)
                continue;
            const QModelIndex index = v->indexAt(w->geometry().center());
            if (!index.isValid())
                continue;
            const QRect cell = v->visualRect(index);
            if (!cell.adjusted(-Slack, -Slack, Slack, Slack).contains(w->geometry()))
                add(w, QStringLiteral("グリッドの列からはみ出す"), describe(v));
        }
    }

    // What a widget draws, for overlaps: a caption (a label, a check box or
    // option button) only where its text (and indicator) is, since the rest
    // of its rect shows the window through; a frame, group box, tab widget or
    // scroll area as a container of what lies wholly inside it; a widget of
    // our own that only holds others (a panel, a user control) is measured
    // by what it holds; any other widget by its rect. Parts of a control
    // (a view's viewport and scroll bars, a spin box's or combo box's edit
    // field) go with the control.
    void collectDrawn(const QWidget* w)
    {
        if (isPartOfControl(w))
            return;
        const bool fills = w->autoFillBackground();
        const auto* frame = qobject_cast<const QFrame*>(w);
        const bool framed = frame && frame->frameShape() != QFrame::NoFrame;
        QRect rect = w->rect();
        bool container = false;
        if (auto* l = qobject_cast<const QLabel*>(w)) {
            if (!fills && !framed) {
                if (!l->pixmap().isNull()) {
                    rect = QStyle::alignedRect(l->layoutDirection(), l->alignment(), l->pixmap().deviceIndependentSize().toSize(),
                                               l->contentsRect());
                } else if (!l->text().isEmpty()) {
                    const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
                    const bool rich = l->textFormat() == Qt::RichText
                                      || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
                    const QSize need =
                        rich ? richNeed(l->font(), l->text(), l->wordWrap(), room.width())
                             : plainNeed(l->font(), l->text(),
                                         int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic,
                                         room.width());
                    rect = labelTextRect(l, need);
                    // One line of plain text with gaps of blanks (a box
                    // set into the caption: "間隔　＝　　　　(m)") shows
                    // only its words.
                    const QStringList words = rich || l->wordWrap() || l->text().contains(QLatin1Char('\n'))
                                                  ? QStringList()
                                                  : wordsOf(l->text());
                    if (words.size() > 1) {
                        const QFontMetrics fm(l->font());
                        QString shown = l->text();
                        shown.remove(QLatin1Char('&'));
                        int from = 0;
                        for (const QString& word : words) {
                            const int at = shown.indexOf(word, from);
                            const int x = rect.left() + fm.horizontalAdvance(shown.left(at));
                            const QRect part(x, rect.top(), fm.horizontalAdvance(word), rect.height());
                            from = at + word.size();
                            addDrawn(w, part, l->text(), false);
                        }
                        return;
                    }
                } else {
                    return;
                }
            }
        } else if (auto* b = qobject_cast<const QAbstractButton*>(w);
                   b && (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) && !fills) {
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            const bool check = qobject_cast<const QCheckBox*>(w);
            const QRect indicator = b->style()->subElementRect(
                check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &opt, b);
            const QRect contents = b->style()->subElementRect(
                check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, b);
            const QSize need = plainNeed(b->font(), b->text(), Qt::TextShowMnemonic, contents.width());
            rect = indicator;
            if (!b->text().isEmpty())
                rect = rect.united(QRect(contents.topLeft(), QSize(std::min(need.width(), contents.width()), contents.height())));
        } else if (qobject_cast<const QGroupBox*>(w) || qobject_cast<const QTabWidget*>(w)
                   || qobject_cast<const QScrollArea*>(w)) {
            container = true;
        } else if (isPlainHolder(w)) {
            if (!fills && !framed)
                return;
            container = true;
        }
        QString text;
        if (auto* l = qobject_cast<const QLabel*>(w))
            text = l->text();
        else if (auto* b = qobject_cast<const QAbstractButton*>(w))
            text = b->text();
        else if (auto* g = qobject_cast<const QGroupBox*>(w))
            text = g->title();
        else if (auto* e = qobject_cast<const QLineEdit*>(w))
            text = e->displayText();
        else if (auto* c = qobject_cast<const QComboBox*>(w))
            text = c->currentText();
        addDrawn(w, rect, text, container);
    }

    // The part of rect (in w) that the window shows: inside each of w's
    // parents.
    void addDrawn(const QWidget* w, const QRect& rect, const QString& text, bool container)
    {
        // A widget paints inside its own rect (a picture larger than its
        // label is cut at the label's edge).
        QRect shown = rect.intersected(w->rect()).translated(w->mapTo(window_, QPoint()));
        for (const QWidget* p = w->parentWidget(); p && p != window_; p = p->parentWidget())
            shown &= QRect(p->mapTo(window_, QPoint()), p->size());
        if (shown.width() <= 0 || shown.height() <= 0)
            return;
        drawn_.append({w, shown, text, container});
    }

    // The words of a caption split at gaps of two or more blanks (or one
    // full-width blank); an accelerator's "&" is not drawn.
    static QStringList wordsOf(QString text)
    {
        text.remove(QLatin1Char('&'));
        static const QRegularExpression gap(QStringLiteral("(?:\u3000| {2,})[ \u3000]*"));
        QStringList words = text.split(gap, Qt::SkipEmptyParts);
        for (QString& word : words)
            word = word.trimmed();
        words.removeAll(QString());
        return words;
    }

    // A widget that draws no content of its own: a plain widget or frame, a
    // stack of pages, or a widget of ours (not one of the toolkit's controls)
    // that holds other widgets.
    static bool isPlainHolder(const QWidget* w)
    {
        const QMetaObject* mo = w->metaObject();
        if (mo == &QWidget::staticMetaObject || mo == &QFrame::staticMetaObject || qobject_cast<const QStackedWidget*>(w))
            return true;
        if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w)
            || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w)
            || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTabBar*>(w))
            return false;
        for (const QObject* o : w->children())
            if (o->isWidgetType())
                return true;
        return false;
    }

    // A widget that is a part of a toolkit control rather than a control.
    static bool isPartOfControl(const QWidget* w)
    {
        const QWidget* p = w->parentWidget();
        if (!p)
            return false;
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p))
            return true;
        if (qobject_cast<const QScrollBar*>(w) || qobject_cast<const QSizeGrip*>(w))
            return true;
        // A table's corner button: the blank square where its headers meet.
        if (qobject_cast<const QTableView*>(p) && qobject_cast<const QAbstractButton*>(w)
            && w->inherits("QTableCornerButton"))
            return true;
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(p); area && area->viewport() == w)
            return true;
        if (isCellEditor(w))
            return true;
        if (qobject_cast<const QTabWidget*>(p) && (qobject_cast<const QTabBar*>(w) || qobject_cast<const QStackedWidget*>(w)))
            return true;
        return false;
    }

    // A line edit that an item view opened on one of its cells.
    static bool isCellEditor(const QWidget* w)
    {
        const QWidget* port = w->parentWidget();
        const auto* view = port ? qobject_cast<const QAbstractItemView*>(port->parentWidget()) : nullptr;
        return view && view->viewport() == port && qobject_cast<const QLineEdit*>(w);
    }

    // The list of a combo box, shown only while it drops down.
    static bool inComboPopup(const QWidget* w)
    {
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<const QComboBox*>(p))
                return true;
        return false;
    }

    // Two widgets of one window drawn over each other: neither inside the
    // other's tree (a label on a button, a control on a tab page), nor one
    // wholly inside a container (a frame or group box around it).
    void checkOverlaps()
    {
        for (qsizetype i = 0; i < drawn_.size(); ++i)
            for (qsizetype k = i + 1; k < drawn_.size(); ++k) {
                const Drawn& a = drawn_[i];
                const Drawn& b = drawn_[k];
                if (a.widget == b.widget || a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget))
                    continue;
                const QRect both = a.rect.intersected(b.rect);
                if (both.width() <= 2 || both.height() <= 2)
                    continue;
                const QRect within = both.adjusted(-Slack, -Slack, Slack, Slack);
                if ((a.container && within.contains(b.rect)) || (b.container && within.contains(a.rect)))
                    continue;
                add(a.widget, QStringLiteral("他の部品と重なる（%1「%2」）").arg(describe(b.widget), oneLine(b.text)),
                    a.text);
            }
    }

    // A widget that may draw a picture or figure of its own under the
    // captions laid on it or beside it: a label showing a picture, a
    // drawing view, or a widget of ours drawn by itself (not one of the
    // toolkit's controls, whose text is measured as text).
    static bool mayDrawPicture(const QWidget* w)
    {
        if (auto* l = qobject_cast<const QLabel*>(w))
            return !l->pixmap().isNull();
        if (qobject_cast<const ui::DrawingView*>(w))
            return true;
        if (w->isWindow() || isPartOfControl(w) || qobject_cast<const QAbstractButton*>(w)
            || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
            || qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
            || qobject_cast<const QTabBar*>(w) || qobject_cast<const QGroupBox*>(w) || qobject_cast<const QTabWidget*>(w)
            || qobject_cast<const QStackedWidget*>(w))
            return false;
        return !isToolkitClass(w);
    }

    // Whether the widget's own class (its dynamic type, Q_OBJECT or not) is
    // the toolkit's rather than ours.
    static bool isToolkitClass(const QWidget* w)
    {
        QString name = QString::fromLatin1(typeid(*w).name());
        int status = 0;
        if (char* plain = abi::__cxa_demangle(typeid(*w).name(), nullptr, nullptr, &status)) {
            name = QString::fromLatin1(plain);
            std::free(plain);
        }
        const int colons = name.lastIndexOf(QStringLiteral("::"));
        if (colons >= 0)
            name = name.mid(colons + 2);
        return name.size() > 1 && name.at(0) == QLatin1Char('Q') && name.at(1).isUpper();
    }

    // What the widget draws itself, without its children, on a transparent
    // ground (its own ground painted where it paints one).
    static QImage ownDrawing(const QWidget* w)
    {
        QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        const_cast<QWidget*>(w)->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return image;
    }

    // The ground of a drawing: its most frequent colour (a picture's white
    // sheet, a widget's face).
    static QRgb groundOf(const QImage& image)
    {
        QHash<QRgb, int> counts;
        const int step = image.width() * image.height() > 40000 ? 3 : 1;
        for (int y = 0; y < image.height(); y += step) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); x += step)
                ++counts[line[x]];
        }
        QRgb ground = 0;
        int most = -1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > most) {
                most = it.value();
                ground = it.key();
            }
        return ground;
    }

    // A pixel a person sees as drawn on the ground: clearly another colour
    // (the faint edge of a smoothed line is not counted).
    static bool isInk(QRgb pixel, QRgb ground)
    {
        if (qAlpha(pixel) < 96)
            return false;
        if (qAlpha(ground) < 96)
            return true;
        return std::max({std::abs(qRed(pixel) - qRed(ground)), std::abs(qGreen(pixel) - qGreen(ground)),
                         std::abs(qBlue(pixel) - qBlue(ground))})
               > 64;
    }

    // Ink pixels of the image inside rect (in the image's coordinates).
    static int inkIn(const QImage& image, QRgb ground, const QRect& rect)
    {
        const QRect r = rect.intersected(image.rect());
        int ink = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = r.left(); x <= r.right(); ++x)
                ink += isInk(line[x], ground);
        }
        return ink;
    }

    // A caption over a picture or figure: the text of a label, check box or
    // option button that shows the window through (no ground of its own)
    // laid over the lines a picture widget draws, whether the caption is a
    // child of the picture (a caption set on a picture box) or lies beside
    // it. The text's ink height is used, not its line box, and a line passing
    // through the gap between two words is not counted.
    void checkTextOverPictures()
    {
        QHash<const QWidget*, std::pair<QImage, QRgb>> drawings;
        for (const QWidget* picture : pictures_) {
            const QRect pictureRect(picture->mapTo(window_, QPoint()), picture->size());
            for (const Drawn& d : drawn_) {
                const QWidget* t = d.widget;
                if (d.container || d.text.isEmpty() || t == picture || t->isAncestorOf(picture)
                    || t->autoFillBackground())
                    continue;
                if (!qobject_cast<const QLabel*>(t) && !qobject_cast<const QCheckBox*>(t)
                    && !qobject_cast<const QRadioButton*>(t))
                    continue;
                if (auto* l = qobject_cast<const QLabel*>(t); l && !l->pixmap().isNull())
                    continue;
                // A caption under the picture (the picture laid over it) is
                // the overlap check's.
                if (!picture->isAncestorOf(t) && !drawnAbove(t, picture))
                    continue;
                QRect text = inkBand(t, d.rect);
                if (!text.intersects(pictureRect))
                    continue;
                auto it = drawings.find(picture);
                if (it == drawings.end()) {
                    const QImage image = ownDrawing(picture);
                    it = drawings.insert(picture, {image, groundOf(image)});
                }
                const QRect inPicture = text.intersected(pictureRect).translated(-pictureRect.topLeft());
                if (inkIn(it->first, it->second, inPicture) >= 3)
                    add(t, QStringLiteral("文字が絵・図の線に重なる（%1）").arg(describe(picture)), d.text);
            }
        }
    }

    // Whether a is drawn above b: a later sibling on the branch where their
    // parents meet.
    static bool drawnAbove(const QWidget* a, const QWidget* b)
    {
        QList<const QWidget*> pathA, pathB;
        for (const QWidget* p = a; p; p = p->parentWidget())
            pathA.prepend(p);
        for (const QWidget* p = b; p; p = p->parentWidget())
            pathB.prepend(p);
        qsizetype i = 0;
        while (i < pathA.size() && i < pathB.size() && pathA[i] == pathB[i])
            ++i;
        if (i == 0 || i >= pathA.size() || i >= pathB.size())
            return false;
        const QObjectList& siblings = pathA[i - 1]->children();
        return siblings.indexOf(const_cast<QWidget*>(pathA[i])) > siblings.indexOf(const_cast<QWidget*>(pathB[i]));
    }

    // The band a one-line caption's glyphs cover within its drawn rect (in
    // the window's coordinates): the Japanese faces' line box is much
    // taller than their ink.
    static QRect inkBand(const QWidget* t, const QRect& rect)
    {
        QString text;
        if (auto* l = qobject_cast<const QLabel*>(t))
            text = l->text();
        else if (auto* b = qobject_cast<const QAbstractButton*>(t))
            text = b->text();
        if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('<')))
            return rect;
        text.remove(QLatin1Char('&'));
        const QFontMetrics fm(t->font());
        const QRect ink = fm.tightBoundingRect(text.simplified());
        const int top = rect.top() + (rect.height() - fm.height()) / 2;
        const int baseline = top + fm.ascent();
        QRect band(rect.left(), baseline + ink.top(), rect.width(), ink.height());
        return band.intersected(rect).isEmpty() ? rect : band.intersected(rect);
    }

    // A drawing view keeps its figure inside its page: a line or text that
    // runs out of the page is cut at the page's edge. The drawing is played
    // again without the page's clip onto a ground larger than the view, and
    // ink found outside the page is a finding.
    void checkDrawingInPage(const ui::DrawingView* view)
    {
        const QRectF page = view->pageRect();
        if (page.width() < 4 || view->surface().ops().empty())
            return;
        constexpr int Margin = 200;
        QImage image(view->size() + QSize(2 * Margin, 2 * Margin), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            draw::replay(view->surface(), painter, page.translated(Margin, Margin));
        }
        const QRect inside = page.translated(Margin, Margin).toAlignedRect().adjusted(-Slack, -Slack, Slack, Slack);
        int outside = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(line[x]) >= 96 && !inside.contains(x, y))
                    ++outside;
        }
        if (outside >= 3)
            add(view, QStringLiteral("図が枠の外まで描かれ、枠で切れる（%1 画素）").arg(outside), QString());
    }

    // A widget of ours that draws itself keeps its lines and texts inside
    // its frame: the screen cuts off whatever it draws outside. Its paint
    // event is played again onto a ground larger than the widget with every
    // clip left out (a scroll area's paint event draws on its viewport,
    // whose rect is the frame), and ink outside the frame is a finding;
    // outside in a direction the view scrolls to (a page larger than its
    // preview, a grid's headings further right) is content out of sight,
    // not cut. A drawing view's frame is its page, which it clips to itself:
    // checkDrawingInPage plays its figure again against the page.
    void checkDrawnWidget(const QWidget* w)
    {
        const QString cls = plainClassName(w);
        if (qobject_cast<const ui::DrawingView*>(w)) {
            drawnChecked_ << cls;
            return;
        }
        const auto* area = qobject_cast<const QAbstractScrollArea*>(w);
        const QWidget* target = area ? area->viewport() : w;
        if (target->width() <= 0 || target->height() <= 0) {
            drawnSkipped_ << cls + QStringLiteral(": 幅か高さがない");
            return;
        }
        bool across = false;
        bool down = false;
        const auto scrolls = [](const QScrollBar* bar) { return bar && bar->maximum() > bar->minimum(); };
        if (auto* h = qobject_cast<const QHeaderView*>(w)) {
            if (auto* view = qobject_cast<const QAbstractScrollArea*>(h->parentWidget())) {
                across = h->orientation() == Qt::Horizontal && scrolls(view->horizontalScrollBar());
                down = h->orientation() == Qt::Vertical && scrolls(view->verticalScrollBar());
            }
        } else if (area) {
            across = scrolls(area->horizontalScrollBar());
            down = scrolls(area->verticalScrollBar());
        }
        constexpr int Margin = 120;
        QImage image(target->size() + QSize(2 * Margin, 2 * Margin), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            UnclippedDevice device(target, image, QPointF(Margin, Margin));
            const_cast<QWidget*>(target)->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
            device.finish();
        }
        const QRect frame = QRect(QPoint(Margin, Margin), target->size()).adjusted(-Slack, -Slack, Slack, Slack);
        int outside = 0;
        for (int y = 0; y < image.height(); ++y) {
            const bool outY = y < frame.top() || y > frame.bottom();
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const bool outX = x < frame.left() || x > frame.right();
                if (qAlpha(line[x]) >= 96 && ((outX && !across) || (outY && !down)))
                    ++outside;
            }
        }
        drawnChecked_ << cls;
        if (outside >= 3)
            add(w, QStringLiteral("描いた線や文字が枠の外まで出て、枠で切れる（%1 画素）").arg(outside), QString());
    }

    // A label's picture larger than the label is cut at its edge: ink of
    // the picture in the part that is not shown.
    void checkPictureInLabel(const QLabel* l)
    {
        if (l->hasScaledContents())
            return;
        const QImage picture = l->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QSize size = l->pixmap().deviceIndependentSize().toSize();
        const QRect room = l->contentsRect();
        if (room.contains(QStyle::alignedRect(l->layoutDirection(), l->alignment(), size, room)))
            return;
        const QRect at = QStyle::alignedRect(l->layoutDirection(), l->alignment(), size, room);
        const QRect shown = room.intersected(at).translated(-at.topLeft());
        const double scale = size.width() > 0 ? double(picture.width()) / size.width() : 1.0;
        const QRect shownPixels(int(shown.left() * scale), int(shown.top() * scale), int(std::ceil(shown.width() * scale)),
                                int(std::ceil(shown.height() * scale)));
        const QRgb ground = groundOf(picture);
        int cut = 0;
        for (int y = 0; y < picture.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                if (!shownPixels.contains(x, y) && isInk(line[x], ground))
                    ++cut;
        }
        if (cut >= 3)
            add(l, QStringLiteral("絵が枠で切れる（%1×%2 に %3×%4）")
                       .arg(size.width()).arg(size.height()).arg(room.width()).arg(room.height()),
                l->objectName());
    }

    // One column's shown texts with the side each stands on: a column of
    // numbers when every text is a number (a dash for none allowed), all
    // on one side; a column of flags (0 and 1 only) is left out. The side,
    // or nothing when the column is no number column.
    static std::optional<Qt::Alignment> numberSide(const QList<std::pair<QString, Qt::Alignment>>& cells)
    {
        static const QRegularExpression number(QStringLiteral(R"(^[-+−]?[\d,]*\d(\.\d+)?%?$)"));
        static const QRegularExpression none(QStringLiteral(R"(^[-－―—ー]*$)"));
        int numbers = 0;
        int flags = 0;
        Qt::Alignment side;
        for (const auto& [raw, align] : cells) {
            const QString text = raw.trimmed();
            if (none.match(text).hasMatch())
                continue;
            if (!number.match(text).hasMatch())
                return std::nullopt;
            if (text == QLatin1String("0") || text == QLatin1String("1"))
                ++flags;
            const Qt::Alignment a = align & Qt::AlignHorizontal_Mask;
            if (numbers > 0 && a != side)
                return std::nullopt;
            side = a;
            ++numbers;
        }
        // A column of 0 and 1 only is a flag (a mark in a row), not an
        // amount.
        if (numbers == 0 || flags == numbers)
            return std::nullopt;
        return side;
    }

    // The columns of a grid that show numbers, with the side they stand on.
    void collectNumberColumns(const ui::SheetView* v)
    {
        const grid::SheetModel* sheet = v->sheet();
        if (!sheet)
            return;
        int found = 0;
        for (int c = 1; c <= sheet->columnCount(); ++c) {
            if (sheet->isColumnHidden(c))
                continue;
            QList<std::pair<QString, Qt::Alignment>> cells;
            for (int r = 1; r <= sheet->rowCount(); ++r) {
                if (sheet->isRowHidden(r))
                    continue;
                const grid::SheetCell& cell = sheet->cell(c, r);
                if (cell.type == grid::CellType::Check || cell.type == grid::CellType::Button)
                    continue;
                cells.append({ui::SheetTableModel::shownText(cell), ui::SheetTableModel::alignment(cell)});
            }
            if (const auto side = numberSide(cells)) {
                numberColumns_.append({v, c, *side,
                                       sheet->headingRowCount() > 0 ? sheet->text(c, grid::SheetModel::HeadingRow) : QString()});
                ++found;
            }
        }
        alignmentViews_ << QStringLiteral("grid|%1|%2").arg(describe(v)).arg(found);
    }

    // The columns of a table or tree of the toolkit (a table widget, the
    // details of a file dialog's folder) that show numbers: the rows at the
    // top of the tree, each text with the alignment its model gives it (the
    // item delegate sets a text without one on the left).
    void collectViewNumberColumns(const QAbstractItemView* v)
    {
        const QAbstractItemModel* m = v ? v->model() : nullptr;
        if (!m)
            return;
        const auto* table = qobject_cast<const QTableView*>(v);
        const auto* tree = qobject_cast<const QTreeView*>(v);
        const QModelIndex root = v->rootIndex();
        const QHeaderView* header = table ? table->horizontalHeader() : tree->header();
        int found = 0;
        for (int c = 0; c < m->columnCount(root); ++c) {
            if ((table && table->isColumnHidden(c)) || (tree && tree->isColumnHidden(c)))
                continue;
            QList<std::pair<QString, Qt::Alignment>> cells;
            for (int r = 0; r < m->rowCount(root) && r < MaxItems; ++r) {
                if ((table && table->isRowHidden(r)) || (tree && tree->isRowHidden(r, root)))
                    continue;
                const QModelIndex index = m->index(r, c, root);
                const QVariant align = index.data(Qt::TextAlignmentRole);
                cells.append({index.data(Qt::DisplayRole).toString(),
                              align.isValid() ? Qt::Alignment(align.toInt()) : Qt::Alignment(Qt::AlignLeft)});
            }
            if (const auto side = numberSide(cells)) {
                numberColumns_.append({v, c + 1, *side,
                                       header && header->model() ? m->headerData(c, Qt::Horizontal).toString() : QString()});
                ++found;
            }
        }
        alignmentViews_ << QStringLiteral("view|%1|%2").arg(describe(v)).arg(found);
    }

    // Number columns of one window stand on one side: a column of numbers
    // set to the left while the window's other number columns (of its
    // grids, tables and trees together) stand right (or the other way
    // round) reads as text. Centred columns (counts, codes in the middle of
    // their cell) are left alone.
    void checkNumberAlignment()
    {
        int left = 0, right = 0;
        for (const NumberColumn& n : numberColumns_) {
            left += (n.side & (Qt::AlignLeft | Qt::AlignJustify)) ? 1 : 0;
            right += (n.side & Qt::AlignRight) ? 1 : 0;
        }
        if (left == 0 || right == 0)
            return;
        const bool leftIsOdd = left <= right;
        for (const NumberColumn& n : numberColumns_) {
            const bool isLeft = n.side & (Qt::AlignLeft | Qt::AlignJustify);
            const bool isRight = n.side & Qt::AlignRight;
            if ((leftIsOdd && isLeft) || (!leftIsOdd && isRight))
                add(n.view,
                    QStringLiteral("数値の列（列%1）が他の数値の列（%2 列）と逆に%3寄せ")
                        .arg(n.col)
                        .arg(leftIsOdd ? right : left)
                        .arg(isLeft ? QStringLiteral("左") : QStringLiteral("右")),
                    n.heading);
        }
    }

    void excuse(const QString& reason) { ++excused_[reason]; }

    QStringList excusedLines() const
    {
        QStringList lines;
        for (auto it = excused_.cbegin(); it != excused_.cend(); ++it)
            lines << QStringLiteral("%1: %2").arg(it.key()).arg(it.value());
        return lines;
    }

    struct Drawn {
        const QWidget* widget;
        QRect rect;
        QString text;
        bool container;
    };

    // QLineEdit draws its text this far inside its contents at either side.
    static constexpr int LineEditMargin = 2;
    // A combo box shown as a menu draws an item's text this far in from
    // either side of its list.
    static constexpr int MenuTextInset = 4;
    // Items measured in one view at most (a long list is measured by its
    // first ones).
    static constexpr int MaxItems = 2000;

    // A column of numbers: its view, its column (counted from 1), the side
    // its numbers stand on and its heading.
    struct NumberColumn {
        const QAbstractItemView* view;
        int col;
        Qt::Alignment side;
        QString heading;
    };

    const QWidget* window_;
    QString title_;
    QStringList findings_;
    QList<Drawn> drawn_;
    QList<const QWidget*> pictures_;
    QList<NumberColumn> numberColumns_;
    QStringList alignmentViews_;
    QStringList drawnChecked_;
    QStringList drawnSkipped_;
    QMap<QString, int> excused_;
};

} // namespace

TextFitResult measureTextFits(const QWidget* window)
{
    return Checker(window).run();
}

QStringList textFitFindings(const QWidget* window)
{
    const TextFitResult result = measureTextFits(window);
    if (qEnvironmentVariableIsSet("TV_TEXTFITS_LOG") && !result.excused.isEmpty())
        std::cerr << "not measured in " << window->windowTitle().toStdString() << ": "
                  << result.excused.join(QStringLiteral("; ")).toStdString() << std::endl;
    return result.findings;
}

} // namespace testsupport
