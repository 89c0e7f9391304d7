#pragma once
// The block side every anchor-work rate editor shares: its working copy of
// one block of the library's labour-rate record, copied from the record on
// loading and back before a save, and the block's cell map, which moves the
// working copy into the grids and back. An editor derives from
// BugaEditor<frame, block> (frame: frmBugaFrame or frmBugaPaged), names its
// block and cell map, and moves its own boxes and combos in showBoxes and
// readBoxes, which follow the cells.

#include "cost/engine/coststate.h"
#include "cost/files/bugarecord.h"
#include "cost/rates/ratecellmap.h"

#include <QApplication>
#include <QString>

#include <utility>

namespace qost {

template <class Frame, class Block>
class BugaEditor : public Frame {
public:
    const Block& work() const { return usrBugaWork; }

protected:
    using CellMap = const rates::RateCellMap<Block>& (*)();

    // block: the editor's block of the record; cells: its cell map; the rest
    // goes to the frame.
    template <class... FrameArgs>
    BugaEditor(Block typBUGA::*block, CellMap cells, FrameArgs&&... frame)
        : Frame(std::forward<FrameArgs>(frame)...), block_(block), cells_(cells)
    {
    }

    void takeBlock() override { usrBugaWork = state().bugaData.*block_; }
    void putBlock() override { state().bugaData.*block_ = usrBugaWork; }
    void showBlock() override
    {
        rates::ShowCells(cells_(), usrBugaWork, this->sheetLookup());
        showBoxes();
    }
    void readBlock() override
    {
        rates::ReadCells(cells_(), usrBugaWork, this->sheetLookup());
        readBoxes();
    }

    // The working copy into the editor's boxes and combos, and back.
    virtual void showBoxes() = 0;
    virtual void readBoxes() = 0;

    Block usrBugaWork;

private:
    Block typBUGA::*block_;
    CellMap cells_;
};

// The window an editor registers (EditorRegistrar): the editor on the file,
// shown modally over the active window.
template <class Editor>
void ShowEditor(const QString& fileName)
{
    Editor dlg(QApplication::activeWindow());
    dlg.ShowForm(fileName);
}

} // namespace qost
