#pragma once
// Between the sections of a site frame type and the data objects of the
// section list that shows and edits them: the main program's conditions form
// and the library's standard-section dialog both go through here.

#include "platform/danmenlist/danmenlistdata.h"
#include "reaction/section/datagenbaframe.h"

namespace kovo::DataConverter {

// A new data object with one row per section of the frame, in list order,
// and the frame's common settings. The frame is not changed.
danmenlist::DanmenListData ToDanmenListData(const CDataGenbaFrame& frame);

// Writes the rows into the sections at the same positions and the common
// settings into the frame's common object; sections after the last row keep
// their values and every object of the frame stays the same object. Every row
// is checked first: a data object with more rows than the frame has sections
// raises "subscript out of range", a value outside the 16-bit members' range
// raises "overflow", and the frame is then left as it was.
void FromDanmenListData(const danmenlist::DanmenListData& data, CDataGenbaFrame& frame);

} // namespace kovo::DataConverter
