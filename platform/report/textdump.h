#pragma once
// The recorded pages as text: per page, each placed layout with its position
// and the values of its fields, and the texts drawn into field boxes. Tests
// compare it; it reads like this:
//
//   page 1
//     PG.jfm#1 top 0
//       PG = "1"
//     共通C-22.jfm#1 top 1000
//       La = "12.50"
//       lsa = ""
//     DrawText エル_1 "l" MT Extra top 1000

#include "platform/report/page.h"

#include <QList>
#include <QString>

namespace report {

QString textDump(const Page& page, int pageNumber = 1);
QString textDump(const QList<Page>& pages);

} // namespace report
