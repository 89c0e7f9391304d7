#pragma once
// Pages of a report to a PDF file, one PDF page per recorded page on the
// recorded paper, written to a temporary name and renamed into place.

#include "platform/report/page.h"

#include <QList>
#include <QString>

namespace reportrender {

// False (and the file untouched) when it cannot be written; errorText (when
// given) then holds the system's description of the failure.
bool writePdf(const QList<::report::Page>& pages, const QString& filePath, const QString& title = {},
              QString* errorText = nullptr);

} // namespace reportrender
