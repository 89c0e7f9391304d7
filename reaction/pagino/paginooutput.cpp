/*
 * Lays the frame out on a recording surface, refuses it with a message if that fails, and
 * otherwise passes the finished recording to the installed viewer.
 */
#include "reaction/pagino/paginooutput.h"

#include "platform/msg/messagebox.h"
#include "reaction/pagino/framedrawing.h"

#include <utility>

namespace kovo {

namespace {
PaginoViewer& viewer()
{
    // Built on first use, whichever caller comes first.
    static PaginoViewer v;
    return v;
}
} // namespace

PaginoViewer setPaginoViewer(PaginoViewer v)
{
    return std::exchange(viewer(), std::move(v));
}

bool PaginoOutput::Draw(pagino::PaginoData& data, bool fromCalculation)
{
    draw::RecordingSurface drawing;
    QString reason;
    if (!DrawPaginoFrame(data, drawing, &reason)) {
        msg::MsgBox(reason, msg::vbExclamation);
        return false;
    }
    if (!viewer())
        return true;
    return viewer()(drawing, data, fromCalculation);
}

} // namespace kovo
