#pragma once
// The cost summary of one result row of the automatic design (the result
// list's "アンカー工", "反力体工" and "維持管理工"): the cost library's kept
// dialog settings for a summary from the automatic design (all stages, the
// read-only drilling-length list, the run's RSI settings), then the summary
// of kind j of result row k through one output object.

namespace tervan::prj {
struct ProjectData;
}

namespace tervan::autodesign {

// j: 0 anchor work, 1 reaction structure, 2 maintenance.
void showResultRowCost(const prj::ProjectData& p, int k, int j);

} // namespace tervan::autodesign
