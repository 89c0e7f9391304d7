#pragma once
// Sorting sheet rows by key columns, as the grid sorts: each key compares the
// texts of one column; a later key decides only where the earlier ones tie,
// and rows equal in every key keep their order.
//
// Two numbers compare as numbers ("9" before "10"), two texts by their
// characters; a number comes before a text. An empty cell comes after every
// other cell whichever the order, so rows that lack a value sink to the end.

#include <QString>

#include <functional>
#include <vector>

namespace grid {

enum class SortOrder { Ascending, Descending };

struct SortKey {
    int column = 1;
    SortOrder order = SortOrder::Ascending;
};

// Compares two cell texts under one key: < 0 when a goes first, > 0 when b
// does, 0 when the key does not tell them apart.
int compareForSort(const QString& a, const QString& b, SortOrder order);

// The new order of rows 1..rowCount: element i is the row that moves to
// position i + 1. cellText(column, row) gives the key cells.
std::vector<int> sortedRowOrder(int rowCount, const std::vector<SortKey>& keys,
                                const std::function<QString(int column, int row)>& cellText);

} // namespace grid
