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

#include <QApplication>

namespace kovo {

namespace {

QWidget* owner() { return QApplication::activeWindow(); }

class QtTableWindows final : public TableWindows {
public:
    void ShowNiji(int16_t kind, bool editMode, int16_t& subType) override
    {
        if (!basKikaku::NijiFormOfKind(kind))
            return;
        frmNiji form(kind, owner());
        form.ShowForm(editMode, subType);
    }
    void ShowGrasp(bool editMode) override
    {
        frmNijiGRASP2 form(owner());
        form.ShowForm(editMode);
    }
    void ShowKozai(int16_t index) override
    {
        frmKozai form(index == 0 ? int16_t(1) : int16_t(index + 1), owner());
        form.ShowForm();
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
