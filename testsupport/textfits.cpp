#include "testsupport/textfits.h"

#include "ui/sheettablemodel.h"
#include "ui/sheetview.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolButton>

#include <climits>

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

class Checker {
public:
    explicit Checker(const QWidget* window) : window_(window)
    {
        title_ = window->windowTitle().isEmpty() ? describe(window) : window->windowTitle();
    }

    QStringList run()
    {
        checkTitle();
        for (const QWidget* w : window_->findChildren<QWidget*>()) {
            if (!shownIn(w, window_))
                continue;
            if (auto* l = qobject_cast<const QLabel*>(w))
                checkLabel(l);
            else if (auto* b = qobject_cast<const QAbstractButton*>(w))
                checkButton(b);
            else if (auto* g = qobject_cast<const QGroupBox*>(w))
                checkGroup(g);
            else if (auto* t = qobject_cast<const QTabBar*>(w))
                checkTabs(t);
            if (auto* s = qobject_cast<const ui::SheetView*>(w))
                checkSheet(s);
            else if (auto* h = qobject_cast<const QHeaderView*>(w); h && !qobject_cast<const ui::SheetView*>(h->parent()))
                checkHeader(h);
            if (auto* v = qobject_cast<const QAbstractItemView*>(w))
                checkCellWidgets(v);
        }
        checkOverlaps();
        return findings_;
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
        texts_.append({l, labelTextRect(l, need).translated(l->mapTo(window_, QPoint())), l->text()});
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
        // A check box or option button draws its text left in its contents;
        // the rest of a wide one is empty.
        QRect drawn = b->rect();
        if (contents != QStyle::SE_PushButtonContents)
            drawn = QRect(room.topLeft(), QSize(std::min(need.width(), room.width()), room.height()));
        texts_.append({b, drawn.translated(b->mapTo(window_, QPoint())), b->text()});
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

    void checkHeader(const QHeaderView* h)
    {
        const QAbstractItemModel* m = h->model();
        if (!m)
            return;
        const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i) || h->sectionSize(i) == 0)
                continue;
            const QString text = m->headerData(i, h->orientation(), Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            const QRect room = h->orientation() == Qt::Horizontal
                                   ? QRect(0, 0, h->sectionSize(i) - 2 * margin, h->height() - 2)
                                   : QRect(0, 0, h->width() - 2 * margin, h->sectionSize(i) - 2);
            const QSize need = plainNeed(h->font(), text, Qt::TextWordWrap, room.width());
            if (cutOff(h->font(), text, Qt::AlignVCenter, need, room))
                add(h, QStringLiteral("見出しが収まらない"), text);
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
        const QRect port = v->viewport()->rect();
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

    // Two captions of one window drawn over each other (not one inside the
    // other's tree, as a label on a button).
    void checkOverlaps()
    {
        for (qsizetype i = 0; i < texts_.size(); ++i)
            for (qsizetype k = i + 1; k < texts_.size(); ++k) {
                const Text& a = texts_[i];
                const Text& b = texts_[k];
                if (a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget))
                    continue;
                const QRect both = a.rect.intersected(b.rect);
                if (both.width() > 2 && both.height() > 2)
                    add(a.widget, QStringLiteral("他の文字と重なる（%1「%2」）").arg(describe(b.widget), oneLine(b.text)),
                        a.text);
            }
    }

    struct Text {
        const QWidget* widget;
        QRect rect;
        QString text;
    };

    const QWidget* window_;
    QString title_;
    QStringList findings_;
    QList<Text> texts_;
};

} // namespace

QStringList textFitFindings(const QWidget* window)
{
    return Checker(window).run();
}

} // namespace testsupport
