#include "main/app/autodesignsession.h"

#include "main/app/appstate.h"
#include "main/forms/coordinate_input.h"
#include "main/glue/gluestate.h"
#include "main/project/projectdata.h"
#include "main/section/sectionmeasure.h"

#include "anchor/entry/clsanchor.h"
#include "reaction/entry/clshanryoku.h"

namespace tervan::app {

AutoDesignSession::AutoDesignSession(prj::ProjectData& p, AppState& app, coordinate_INPUT& window)
    : anchor_(autodesign::wrapAnchorLib(*app.gAnchor)),
      reaction_(autodesign::wrapReactionLib(*app.gHanryoku)),
      // The slope direction as the window draws the ranges; the section and
      // the kind do not change while the window runs the design.
      layout_(p.Section.Lines, p.Section.Ranges, window.strataShapes(), section::IsRightDown(p.Section.Lines), p.Auto,
              app.gHanryoku->HanType()),
      hanryoku_(p, p.Auto, *anchor_, *reaction_),
      view_(window),
      engine_(p, *anchor_, *reaction_, layout_, hanryoku_, glue::state().DorEred, window.strataShapes(), view_)
{
}

} // namespace tervan::app
