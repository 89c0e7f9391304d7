#pragma once
// Checks of what a report printed into the spool, for tests of the reports
// and of the layout files:
// - a SetFieldText / SetFieldImage that named no field of its layout,
// - a field left empty that belongs to no group, and a group of fields on
//   one place with no member or more than one member filled,
// - two blocks of a page whose drawn content overlaps,
// - a block that reaches past the paper.
// Each finding is one line of text naming page, layout and item.

#include "platform/report/page.h"
#include "platform/report/reportengine.h"

#include <QStringList>

namespace report {

struct ConformanceOptions {
    // Fields that may stay empty (e.g. a remarks column); matched by name.
    QStringList optionalFields;
    // Overlaps smaller than this (0.01 mm) are touching, not overlapping.
    double tolerance = 10;
};

QStringList checkPages(const QList<Page>& pages, const QList<FieldMiss>& misses,
                       const ConformanceOptions& options = {});
// The pages and misses of the engine's last job.
QStringList checkJob(const ReportEngine& engine, const ConformanceOptions& options = {});

// Reads every "*.jfm" under folder and checks each layout: readable, every
// box inside the paper, field names unique per layout, pictures resolvable.
// One line per finding; empty when all is well.
QStringList checkLayoutFolder(const QString& folder);

} // namespace report
