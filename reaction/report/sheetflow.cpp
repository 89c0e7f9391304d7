#include "reaction/report/sheetflow.h"

#include "reaction/report/formlookup.h"

#include "common/vb/vberror.h"
#include "platform/report/layout.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace kovo {

namespace {

// As the paper replay places layouts: a sheet's first layout at 800, the
// first sheet of the job ignoring a position given to its first layout.
constexpr double SheetTop = 800;
constexpr double JobTop = 700;

struct LayoutBox {
    QRectF extent; // empty: the layout draws nothing
    double paperHeight = 29700;
};

class LayoutBoxes {
public:
    explicit LayoutBoxes(const QString& folder) : folder_(folder) {}
    // The box of layout countText of stem; throws the reader's error.
    const LayoutBox& box(const QString& stem, const QString& countText)
    {
        const QString key = stem + QLatin1Char('#') + countText.trimmed();
        auto found = boxes_.constFind(key);
        if (found != boxes_.constEnd())
            return *found;
        const ::report::LayoutFile file = ::report::readLayoutFile(layoutPath(folder_, stem));
        const int n = countText.trimmed().isEmpty() ? 1 : countText.trimmed().toInt();
        LayoutBox b;
        b.paperHeight = file.paper.height();
        if (const ::report::Layout* l = file.byIndex(n))
            b.extent = l->extent();
        return *boxes_.insert(key, b);
    }

private:
    QString folder_;
    QHash<QString, LayoutBox> boxes_;
};

// One sheet of the paper as the replay draws it.
struct Sheet {
    int firstPlace = -1;   // the placement whose layout opened the sheet
    int lastDraw = -1;     // the last operation that drew on it
    double top = 0, bottom = 0;
    double paperHeight = 29700;
    bool drawn = false;
};

// A placement and where its layout lands: its top, and the lowest point the
// sheet's content reaches once it is drawn.
struct Placed {
    int op = -1;
    double top = 0;
    double contentTop = 0; // where its own content begins; top when it draws nothing
    double reach = 0;
};

struct Simulation {
    QList<Sheet> sheets;
    QHash<int, double> placeTop; // placement → where its layout is drawn
    QHash<int, QRectF> extent;   // placement → its layout's box, empty when not drawn

    // The placements between two operations, in order.
    QList<Placed> placedOn(int from, int to) const
    {
        QList<Placed> out;
        double reach = 0;
        for (int i = std::max(from, 0); i < to; ++i) {
            if (!placeTop.contains(i))
                continue;
            const double top = placeTop.value(i);
            const QRectF e = extent.value(i);
            Placed p{i, top, e.isEmpty() ? top : top + e.top(), reach};
            if (!e.isEmpty())
                reach = std::max(reach, top + e.bottom());
            p.reach = reach;
            out << p;
        }
        return out;
    }
};

// Where a sheet may part: before a layout that its report set at a fixed
// place on the sheet, below a blank taller than this, the layouts above it
// move without it.
constexpr double BlankThatParts = 3000;

// What moves up alone holds more than a heading: a heading and two lines.
constexpr double SmallestPart = 1500;

// The number of leading layouts of a sheet up to the first one placed below
// such a blank; 0 when there is none, or when those layouts hold no more
// than a heading (it would stand alone at the foot of the sheet).
int leadingPart(const QList<Placed>& placed)
{
    for (int n = 1; n < placed.size(); ++n)
        if (placed[n - 1].reach > 0 && placed[n].contentTop - placed[n - 1].reach > BlankThatParts)
            return placed[n - 1].reach - placed[0].contentTop >= SmallestPart ? n : 0;
    return 0;
}

// Runs the script as PrnRtn::Replay runs it, recording where each layout
// lands and which sheet it opens or joins.
Simulation simulate(const ReportScript& script, LayoutBoxes& boxes)
{
    Simulation sim;
    int counted = 0;
    double margin = JobTop;
    bool open = false;
    int place = -1;
    const QList<ScriptOp>& ops = script.ops();
    auto draw = [&](int at, const QRectF& extent, double paperHeight) {
        if (!open) {
            Sheet s;
            s.firstPlace = place;
            s.paperHeight = paperHeight;
            sim.sheets.append(s);
            open = true;
        }
        Sheet& s = sim.sheets.last();
        s.lastDraw = at;
        if (extent.isEmpty())
            return;
        const double top = margin + extent.top(), bottom = margin + extent.bottom();
        s.top = s.drawn ? std::min(s.top, top) : top;
        s.bottom = s.drawn ? std::max(s.bottom, bottom) : bottom;
        s.drawn = true;
    };
    for (int i = 0; i < ops.size(); ++i) {
        const ScriptOp& op = ops[i];
        switch (op.kind) {
        case ScriptOp::Place:
            if (!op.continued) {
                if (counted > 0)
                    open = false;
                ++counted;
                margin = SheetTop;
            }
            if (op.top != 0 && !(counted == 1 && !op.continued))
                margin = op.top;
            place = i;
            sim.placeTop.insert(i, margin);
            sim.extent.insert(i, QRectF());
            break;
        case ScriptOp::EndPage:
        case ScriptOp::ScriptL:
            if (place >= 0) {
                const LayoutBox& b = boxes.box(ops[place].stem, ops[place].countText);
                draw(i, op.kind == ScriptOp::EndPage ? b.extent : QRectF(), b.paperHeight);
                if (op.kind == ScriptOp::EndPage)
                    sim.extent.insert(place, b.extent);
            }
            break;
        case ScriptOp::NewSheet:
            margin = SheetTop;
            open = false;
            break;
        default:
            break;
        }
    }
    return sim;
}

bool drawsOrFills(ScriptOp::Kind k)
{
    return k == ScriptOp::Place || k == ScriptOp::Fill || k == ScriptOp::Picture || k == ScriptOp::ScriptL ||
           k == ScriptOp::TextBox;
}

SheetJoin joinOf(const QList<ScriptOp>& ops, int place)
{
    SheetJoin j{ops[place].stem, ops[place].countText.trimmed(), 0};
    for (int i = 0; i < place; ++i)
        if (ops[i].kind == ScriptOp::Place && ops[i].stem == j.stem && ops[i].countText.trimmed() == j.countText)
            ++j.occurrence;
    return j;
}

} // namespace

QList<SheetJoin> flowSheets(ReportScript& paper, const QString& folder)
{
    LayoutBoxes boxes(folder);
    Simulation sim;
    try {
        sim = simulate(paper, boxes);
    } catch (const vb::VbError&) {
        return {};
    }
    QList<ScriptOp>& ops = paper.ops();
    QList<SheetJoin> joins;
    QSet<int> dropped;
    double bottom = 0; // of the sheet being filled
    for (int k = 0; k < sim.sheets.size(); ++k) {
        const Sheet& s = sim.sheets[k];
        const int end = k + 1 < sim.sheets.size() ? sim.sheets[k + 1].firstPlace : int(ops.size());
        const double room = s.paperHeight - SheetFootRoom;
        // The first sheet (title and summary) stands alone; a sheet the
        // report continues itself keeps its place.
        const bool movable = k > 1 && s.firstPlace >= 0 && !ops[s.firstPlace].continued && s.drawn;
        const QList<Placed> placed = sim.placedOn(s.firstPlace, end);
        int lead = int(placed.size()); // the layouts that move up
        if (movable && bottom + SheetJoinGap + (s.bottom - s.top) > room)
            lead = leadingPart(placed);
        if (!movable || lead == 0 || bottom + SheetJoinGap + (placed[lead - 1].reach - s.top) > room) {
            bottom = s.drawn ? s.bottom : SheetTop;
            continue;
        }
        joins << joinOf(ops, s.firstPlace);
        for (int i = sim.sheets[k - 1].lastDraw + 1; i < s.firstPlace; ++i)
            if (ops[i].kind == ScriptOp::NewSheet)
                dropped.insert(i);
        // Every layout that moves keeps its distance to the others.
        const double shift = bottom + SheetJoinGap - s.top;
        for (int n = 0; n < lead; ++n) {
            ScriptOp& op = ops[placed[n].op];
            op.continued = true;
            op.top = int32_t(std::lround(placed[n].top + shift));
        }
        bottom = placed[lead - 1].reach + shift;
        if (lead == placed.size())
            continue;
        // The rest, below a blank it was placed after, begins the next sheet:
        // its content where the sheet's own content began.
        const double back = SheetTop + (s.top - placed[0].top) - placed[lead].contentTop;
        for (int n = lead; n < placed.size(); ++n) {
            ScriptOp& op = ops[placed[n].op];
            op.continued = n > lead;
            // A top of 0 would mean the sheet's own top position.
            const auto top = int32_t(std::lround(placed[n].top + back));
            op.top = top == 0 ? 1 : top;
        }
        bottom = s.bottom + back;
    }
    if (!dropped.isEmpty()) {
        QList<ScriptOp> kept;
        for (int i = 0; i < ops.size(); ++i)
            if (!dropped.contains(i))
                kept.append(ops[i]);
        ops = kept;
    }
    return joins;
}

void followSheets(ReportScript& document, const QList<SheetJoin>& joins)
{
    QList<ScriptOp>& ops = document.ops();
    QSet<int> dropped;
    for (const SheetJoin& j : joins) {
        int seen = 0;
        for (int i = 0; i < ops.size(); ++i) {
            if (ops[i].kind != ScriptOp::Place || ops[i].stem != j.stem || ops[i].countText.trimmed() != j.countText)
                continue;
            if (seen++ != j.occurrence)
                continue;
            for (int b = i - 1; b >= 0 && !drawsOrFills(ops[b].kind); --b)
                if (ops[b].kind == ScriptOp::NewSheet)
                    dropped.insert(b);
            break;
        }
    }
    if (dropped.isEmpty())
        return;
    QList<ScriptOp> kept;
    for (int i = 0; i < ops.size(); ++i)
        if (!dropped.contains(i))
            kept.append(ops[i]);
    ops = kept;
}

} // namespace kovo
