/*
 * Keeps one TableWindows object behind a shared pointer and sends the table requests of the entry
 * class to it. The pointer starts on a do-nothing implementation, and a null install is swapped
 * for a new one, so tableWindows() can dereference it unchecked. ShowNijiKikakuForm maps a product
 * kind to its call and picks the record field the window may change.
 */
#include "reaction/entry/tablewindows.h"

#include <utility>

namespace kovo {

namespace {

// Nothing opens; nothing is confirmed.
class HeadlessTableWindows final : public TableWindows {
public:
    void ShowNiji(int16_t, bool, int16_t&) override {}
    void ShowGrasp(bool) override {}
    void ShowKozai(int16_t) override {}
    int16_t ShowKyoyoKo(bool, float&, float&) override { return 0; }
    int16_t ShowKyoyoJi(bool, double&) override { return 0; }
    void ShowKyoyoCon(bool, int16_t, const ConKyoyoReceiver&) override {}
    int16_t ShowHakonuki(float&, bool) override { return 0; }
};

std::shared_ptr<TableWindows>& installed()
{
    static std::shared_ptr<TableWindows> w = std::make_shared<HeadlessTableWindows>();
    return w;
}

} // namespace

TableWindows& tableWindows() { return *installed(); }

std::shared_ptr<TableWindows> setTableWindows(std::shared_ptr<TableWindows> windows)
{
    // The former windows leave with the return value; references taken from tableWindows() last
    // only while someone owns them.
    return std::exchange(installed(), windows ? std::move(windows) : std::make_shared<HeadlessTableWindows>());
}

bool tableWindowsInstalled()
{
    // Tested by type, because a null install creates another headless object.
    return !dynamic_cast<const HeadlessTableWindows*>(installed().get());
}

namespace mSubHanryoku {

void ShowNijiKikakuForm(int16_t kind, bool editMode, typHanInf& rec)
{
    TableWindows& w = tableWindows();
    // Stands in for the sub-type of kinds 15 and 20, which use no record field.
    int16_t none = 0;
    switch (kind) {
    case 5: w.ShowGrasp(editMode); break;
    case 6: w.ShowNiji(kind, editMode, rec.Type_PC[0]); break;
    case 7: w.ShowNiji(kind, editMode, rec.Type_PUC[0]); break;
    case 8: w.ShowNiji(kind, editMode, rec.Type_FIT); break;
    case 11: w.ShowNiji(kind, editMode, rec.Type_FFU); break;
    case 12: w.ShowNiji(kind, editMode, rec.Type_KTB); break;
    case 14: w.ShowNiji(kind, editMode, rec.Type_ACR); break;
    case 16: w.ShowNiji(kind, editMode, rec.Type_KAL[0]); break;
    case 17: w.ShowNiji(kind, editMode, rec.Type_RCC); break;
    case 18: w.ShowNiji(kind, editMode, rec.Type_KIT); break;
    case 19: w.ShowNiji(kind, editMode, rec.Type_DSC); break;
    case 15:
    case 20: w.ShowNiji(kind, editMode, none); break;
    default: break;
    }
}

} // namespace mSubHanryoku

} // namespace kovo
