#pragma once
// The automatic design over the section window: the two libraries behind the
// engine's interfaces, the layout and the reaction-structure sizing, the
// window's view and the engine itself. A session is made for every run and
// kept for the redisplays of its rows, so the shown pattern's layout and
// installation ranges stay readable until the next run.

#include "main/autodesign/anchordrawmodule.h"
#include "main/autodesign/anchorlayout.h"
#include "main/autodesign/hanryokuauto.h"
#include "main/forms/sectionautoview.h"

#include <memory>

namespace tervan {

namespace prj {
struct ProjectData;
}

namespace app {

struct AppState;

class AutoDesignSession {
public:
    AutoDesignSession(prj::ProjectData& project, AppState& app, coordinate_INPUT& window);

    autodesign::AnchorDrawModule& engine() { return engine_; }
    // The reaction structures of the shown pattern (its installation ranges).
    autodesign::HanryokuAuto& hanryoku() { return hanryoku_; }

private:
    std::unique_ptr<autodesign::AutoAnchorLib> anchor_;
    std::unique_ptr<autodesign::AutoReactionLib> reaction_;
    autodesign::AnchorLayout layout_;
    autodesign::HanryokuAuto hanryoku_;
    SectionAutoView view_;
    autodesign::AnchorDrawModule engine_;
};

} // namespace app

} // namespace tervan
