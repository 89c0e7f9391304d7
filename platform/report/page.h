#pragma once
// A recorded page: what the engine drew on one sheet, as a display list in
// 0.01 mm from the paper's top-left corner at 100 %. Pages replay on any
// painter (reportrender/), go to the printer or PDF, and print as text for
// tests (textdump.h).

#include "platform/report/layout.h"

#include <QList>
#include <QSizeF>
#include <QString>

namespace report {

struct PageItem {
    enum Kind { Text, Line, Frame, Picture };
    Kind kind = Text;
    QRectF box;       // Text, Frame, Picture; a Line's from/to below
    QPointF from;     // Line
    QPointF to;       // Line
    QString text;     // Text: the text; Picture: the resolved file path
    TextStyle style;  // Text
    double width = 0; // Line, Frame: pen width
    LineStyle line = LineStyle::Solid;
    QString fill;     // Frame
};

// One drawn field of a block: its name, group and the text it printed (empty
// when nothing was set).
struct BlockField {
    QString name;
    QString group;
    bool filled = false;
    QString value;
};

// One DrawForm: the layout, where it was placed, and its fields.
struct PageBlock {
    QString form;       // the file name as selected ("PG.jfm")
    int layout = 1;     // PageNo of the layout
    QString layoutName;
    double top = 0;     // 0.01 mm at 100 %
    QRectF extent;      // what it covers on the paper; empty when nothing
    QList<BlockField> fields;
};

// A text drawn straight into a field's box (DrawText).
struct PageDrawnText {
    QString form;
    QString field;
    QString text;
    QString face;
    double top = 0;
};

struct Page {
    QSizeF paper{21000, 29700};
    QList<PageItem> items;
    QList<PageBlock> blocks;
    QList<PageDrawnText> drawnTexts;
};

} // namespace report
