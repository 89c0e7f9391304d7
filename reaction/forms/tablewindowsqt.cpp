// The windows of the standard and product tables, installed into the
// library's core at start-up.

#include "reaction/entry/tablewindows.h"
#include "reaction/forms/frmhakonuki.h"
#include "reaction/inputview/hakonukireference.h"
#include "reaction/forms/frmkozai.h"
#include "reaction/forms/frmkyoyo.h"
#include "reaction/forms/frmniji.h"
#include "reaction/forms/frmnijigrasp2.h"
#include "reaction/forms/kovoformshost.h"

#include "reaction/tables/tableschema.h"

#include "platform/grid/gridlimits.h"

#include <QApplication>

namespace kovo {

// What the grid "spd1" of every product editor takes: 呼び名, the sizes 縦,
// 横, 斜め and 厚さ in cm, 受圧面積 A (m2) 0.001-99.999 with three decimals,
// 許容ｱﾝｶｰ力 Ta (kN) 0.1-99999.9 with one, 単体質量 W (t) 0.001-9.999 with
// three, and 厚さ a whole number 0-999. The rest has no range of its own in
// the product tables, whose formats come with each table file; ours keep
// them in the program (the table's schema, which the library's readers hold
// the files to as well), so these are our choices:
// - 呼び名: kept whole in the grid's own sheet file, no fixed width;
// - 縦 and 横: whole numbers 1-999 (a size of 0 describes no plate); the
//   D&S and anchor-panel editors accept 0 there, as their OK sets it;
// - 斜め (semi-square types only): whole numbers 0-999, as 厚さ.
// Opened for viewing, an editor locks every cell.
#define TV_PRODUCT_TABLE_LIMITS(id, owner, table)                                                                \
    TV_GRID_LIMITS(id, owner, "spd1", basKikaku::EditorLimits(basKikaku::TableId::table))
TV_PRODUCT_TABLE_LIMITS(productPC, "frmNijiPC", NijiPC)
TV_PRODUCT_TABLE_LIMITS(productPUC, "frmNijiPUC", NijiPUC)
TV_PRODUCT_TABLE_LIMITS(productFIT, "frmNijiFIT", NijiFIT)
TV_PRODUCT_TABLE_LIMITS(productFFU, "frmNijiFFU", NijiFFU)
TV_PRODUCT_TABLE_LIMITS(productKTB, "frmNijiKTB", NijiKTB)
TV_PRODUCT_TABLE_LIMITS(productACR, "frmNijiACR", NijiACR)
TV_PRODUCT_TABLE_LIMITS(productGET, "frmNijiGET", NijiGET)
TV_PRODUCT_TABLE_LIMITS(productKAL, "frmNijiKoala", NijiKAL)
TV_PRODUCT_TABLE_LIMITS(productRCC, "frmNijiRCC", NijiRCC)
TV_PRODUCT_TABLE_LIMITS(productKIT, "frmNijiKIT", NijiKIT)
TV_PRODUCT_TABLE_LIMITS(productDSC, "frmNijiDSC", NijiDSC)
TV_PRODUCT_TABLE_LIMITS(productAPL, "frmNijiAPL", NijiAPL)

namespace {

QWidget* owner() { return QApplication::activeWindow(); }

// Each table is shown in the window of its own name (frmNijiPUC, frmKozai2,
// ...), so the window a user meets is the one its table and help name.
template <class Form>
void showNijiForm(bool editMode, int16_t& subType)
{
    Form form(owner());
    form.ShowForm(editMode, subType);
}

template <class Form>
void showKozaiForm()
{
    Form form(owner());
    form.ShowForm();
}

class QtTableWindows final : public TableWindows {
public:
    void ShowNiji(int16_t kind, bool editMode, int16_t& subType) override
    {
        if (!basKikaku::NijiFormOfKind(kind))
            return;
        switch (kind) {
        case 6: return showNijiForm<frmNijiPC>(editMode, subType);
        case 7: return showNijiForm<frmNijiPUC>(editMode, subType);
        case 8: return showNijiForm<frmNijiFIT>(editMode, subType);
        case 11: return showNijiForm<frmNijiFFU>(editMode, subType);
        case 12: return showNijiForm<frmNijiKTB>(editMode, subType);
        case 14: return showNijiForm<frmNijiACR>(editMode, subType);
        case 15: return showNijiForm<frmNijiGET>(editMode, subType);
        case 16: return showNijiForm<frmNijiKoala>(editMode, subType);
        case 17: return showNijiForm<frmNijiRCC>(editMode, subType);
        case 18: return showNijiForm<frmNijiKIT>(editMode, subType);
        case 19: return showNijiForm<frmNijiDSC>(editMode, subType);
        case 20: return showNijiForm<frmNijiAPL>(editMode, subType);
        default: {
            frmNiji form(kind, owner());
            form.ShowForm(editMode, subType);
        }
        }
    }
    void ShowGrasp(bool editMode) override
    {
        frmNijiGRASP2 form(owner());
        form.ShowForm(editMode);
    }
    void ShowKozai(int16_t index) override
    {
        switch (index == 0 ? 1 : index + 1) {
        case 1: return showKozaiForm<frmKozai1>();
        case 2: return showKozaiForm<frmKozai2>();
        case 3: return showKozaiForm<frmKozai3>();
        case 4: return showKozaiForm<frmKozai4>();
        case 5: return showKozaiForm<frmKozai5>();
        default: {
            frmKozai form(int16_t(index + 1), owner());
            form.ShowForm();
        }
        }
    }
    int16_t ShowKyoyoKo(bool editMode, float& sa, float& ta) override
    {
        frmKyoyoKo form(owner());
        return form.ShowForm(editMode ? 1 : 0, sa, ta);
    }
    int16_t ShowKyoyoJi(bool editMode, double& qa) override
    {
        frmKyoyoJi form(owner());
        return form.ShowForm(editMode ? 1 : 0, qa);
    }
    void ShowKyoyoCon(bool editMode, int16_t typeHan, const ConKyoyoReceiver& receiver) override
    {
        frmKyoyoCon form(owner());
        form.ShowForm(editMode ? 1 : 0, typeHan, receiver);
    }
    int16_t ShowHakonuki(float& D1, bool isChange) override
    {
        frmHakonuki form(owner());
        return form.ShowForm(D1, isChange);
    }
};

void installTableWindows()
{
    setTableWindows(std::make_shared<QtTableWindows>());
    // The bearing-stress page's "参考値": the box-out table for reference.
    inputview::setHakonukiReference([](double& d1) {
        frmHakonuki form(QApplication::activeWindow());
        float value = static_cast<float>(d1);
        bool isChange = false;
        if (form.ShowForm(value, isChange) != -1)
            return false;
        d1 = value;
        return true;
    });
}

void uninstallTableWindows()
{
    setTableWindows(nullptr);
    inputview::setHakonukiReference({});
}

const FormsRegistrar registrar(&installTableWindows, &uninstallTableWindows);

} // namespace

} // namespace kovo
