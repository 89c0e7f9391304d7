#pragma once
// The report selection of one result row of an automatic-design pattern, as
// the entry class prepares it for the report of that row: the free length of
// every stage and the output mode of the report-selection dialog.

#include <cstdint>
#include <vector>

namespace lumo::basAnchor {

// Copies the free lengths of Jiyuutyou from index 0 up to the first 0 into
// the library's free-length list (positions 0 to 100) and returns their
// number, which becomes the stage count of the report. A list without a
// terminating 0, or with more than 101 values before it, raises the subscript
// error (9) and leaves the library's list and stage count as they were.
int16_t CopyFreeLengthList(const std::vector<double>& Jiyuutyou);

// The output flag of the dialog and the library's output mode for a caller's
// OutFlg: 2 gives 1 and leaves the mode; 1 gives 0 with mode 0 (preview); 0
// gives 0 with mode 1 (print). Other values are passed on unchanged.
int16_t MapReportOutFlag(int16_t OutFlg, int16_t& outputMode);

} // namespace lumo::basAnchor
