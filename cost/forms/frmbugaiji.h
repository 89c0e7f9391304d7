#pragma once
// 「日本アンカー協会　維持管理編」: the rates of the maintenance work (lift-off
// test, re-tensioning and anchoring) of a labour-rate file, on the rate editor
// frame. The cells and their members are rates::BugaIjiCells().

#include "cost/forms/frmbugaframe.h"

#include "cost/files/bugarecord.h"
#include "platform/grid/sheetmodel.h"

namespace qost {

class frmBugaIji : public frmBugaFrame {
    Q_OBJECT
public:
    explicit frmBugaIji(QWidget* owner = nullptr);

    const typBUGA_IJI& work() const { return usrBugaWork; }

protected:
    void takeBlock() override;
    void putBlock() override;
    void showBlock() override;
    void readBlock() override;
    void clearBlock() override;

private:
    typBUGA_IJI usrBugaWork;
    grid::SheetModel crew_{5, 2};
    grid::SheetModel rates_{5, 4};
    grid::SheetModel zappi_{1, 2};
    RateBox* imtZappi = nullptr;
};

} // namespace qost
