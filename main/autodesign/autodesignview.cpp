#include "main/autodesign/autodesignview.h"

namespace tervan::autodesign {

// The sheets of the headless view have the shape of the section window's: a
// per-row sheet of three columns under one heading row, a summary sheet of
// three columns and two rows without heading.
AutoDesignView::AutoDesignView()
    : kekkaSheet_(std::make_unique<grid::SheetModel>(3, 10)),
      summarySheet_(std::make_unique<grid::SheetModel>(3, 2))
{
    summarySheet_->setHeadingRowCount(0);
}

AutoDesignView::~AutoDesignView() = default;

} // namespace tervan::autodesign
