#include "main/project/sectionserializers.h"

#include "reaction/section/sectiontypes.h"

#include "common/vb/vberror.h"

#include <memory>

namespace prj {

using section::need;

namespace {

// Bytes of the smallest members of the lists, used to bound a count read.
constexpr int kDanmenBytes = 38;
constexpr int kGenbaFrameMinBytes = 6 + 12; // empty section list + common settings

// Writes a list's entry count as a 16-bit Integer; a list beyond 32 767
// entries cannot be stored.
int16_t integerCount(std::size_t n)
{
    if (n > 32767)
        vb::raise(vb::ErrNo::Overflow);
    return static_cast<int16_t>(n);
}

// One list of the back-fill settings: an Integer count, then each entry.
// Reading empties the object's own list and refills that same list.
template <class T>
void serializeList(std::shared_ptr<std::vector<T>>& list, SerzFile& file)
{
    if (!list)
        list = std::make_shared<std::vector<T>>();
    if (file.isLoad()) {
        int16_t n = 0;
        file.value(n);
        file.checkCount(n, 4);
        list->clear();
        list->reserve(std::size_t(n));
        for (int16_t i = 0; i < n; ++i) {
            T v{};
            file.value(v);
            list->push_back(v);
        }
    } else {
        int16_t n = integerCount(list->size());
        file.value(n);
        for (T& v : *list)
            file.value(v);
    }
}

} // namespace

void SerzDataTekkinRange::Serialize(CDataTekkinRange& obj, SerzFile& file, float)
{
    file.value(obj.IndexMin);
    file.value(obj.IndexMax);
    file.value(obj.MaxNum);
}

void SerzDataStirrupRange::Serialize(CDataStirrupRange& obj, SerzFile& file, float)
{
    file.value(obj.IsSelect);
    file.value(obj.IndexTekkin);
    file.value(obj.num);
    file.value(obj.MinLen);
    file.value(obj.MaxLen);
}

void SerzDataDanmenCommon::Serialize(CDataDanmenCommon& obj, SerzFile& file, float)
{
    file.value(obj.StirrupMarume);
    file.value(obj.SuiheiAki);
    file.value(obj.MinKaburi);
}

void SerzDataDanmen::Serialize(CDataDanmen& obj, SerzFile& file, float docVersion)
{
    file.value(obj.IsSelect);
    file.value(obj.h);
    file.value(obj.b);
    file.value(obj.d);
    file.value(obj.HaitiLen);
    file.value(obj.ShinKaburi);
    tekkin_.Serialize(need(obj.TekkinRange), file, docVersion);
    stirrup_.Serialize(need(obj.StirrupRange), file, docVersion);
}

void SerzDataDanmenList::Serialize(CDataDanmenList& obj, SerzFile& file, float docVersion)
{
    file.value(obj.CheckValueType);
    if (file.isLoad()) {
        int32_t n = 0;
        file.value(n);
        file.checkCount(n, kDanmenBytes);
        obj.Clear();
        for (int32_t i = 0; i < n; ++i) {
            auto item = std::make_shared<CDataDanmen>();
            danmen_.Serialize(*item, file, docVersion);
            obj.Add(item);
        }
    } else {
        int32_t n = obj.Count();
        file.value(n);
        for (int i = 1; i <= n; ++i)
            danmen_.Serialize(need(obj.item(int16_t(i))), file, docVersion);
    }
}

void SerzDataGenbaFrame::Serialize(CDataGenbaFrame& obj, SerzFile& file, float docVersion)
{
    list_.Serialize(need(obj.DanmenList), file, docVersion);
    common_.Serialize(need(obj.DanmenCommon), file, docVersion);
}

void SerzDataGenbaFrameList::Serialize(CDataGenbaFrameList& obj, SerzFile& file, float docVersion)
{
    if (file.isLoad()) {
        int32_t n = 0;
        file.value(n);
        file.checkCount(n, kGenbaFrameMinBytes);
        obj.Clear();
        for (int32_t i = 0; i < n; ++i) {
            auto item = std::make_shared<CDataGenbaFrame>();
            frame_.Serialize(*item, file, docVersion);
            obj.Add(item);
        }
    } else {
        int32_t n = obj.Count();
        file.value(n);
        for (int i = 1; i <= n; ++i)
            frame_.Serialize(need(obj.item(int16_t(i))), file, docVersion);
    }
}

void SerzDataGammaKeisuu::Serialize(CDataGammaKeisuu& obj, SerzFile& file, float)
{
    for (int16_t k = 1; k <= 2; ++k) {
        file.prop([&] { return obj.GammaS(k); }, [&](float v) { obj.setGammaS(k, v); });
        file.prop([&] { return obj.GammaC(k); }, [&](float v) { obj.setGammaC(k, v); });
        file.prop([&] { return obj.Gammaf(k); }, [&](float v) { obj.setGammaf(k, v); });
        file.prop([&] { return obj.Gammaa(k); }, [&](float v) { obj.setGammaa(k, v); });
        file.prop([&] { return obj.Gammai(k); }, [&](float v) { obj.setGammai(k, v); });
    }
    for (int16_t k = 1; k <= 5; ++k)
        file.prop([&] { return obj.Gammab(k); }, [&](float v) { obj.setGammab(k, v); });
}

void SerzDataSeinouKeisuu::Serialize(CDataSeinouKeisuu& obj, SerzFile& file, float docVersion)
{
    file.value(obj.fck);
    file.value(obj.Ec);
    file.value(obj.Tekkin);
    file.value(obj.fyk);
    file.value(obj.Es);
    file.value(obj.Stirrup);
    file.value(obj.fwyk);
    file.value(obj.k1);
    file.value(obj.k2);
    file.value(obj.Ecsd);
    file.value(obj.TypeWa);
    file.value(obj.k4);
    file.value(obj.Sigmaa);
    gamma_.Serialize(need(obj.GammaKeisuu), file, docVersion);
}

void SerzDataUragome::Serialize(CDataUragome& obj, SerzFile& file, float docVersion)
{
    file.value(obj.IsUragome);
    file.value(obj.TankaType);
    file.value(obj.RegMortarHIndex);
    file.value(obj.SetMortarH);
    serializeList(obj.SetSizeList, file);
    serializeList(obj.SetPriceList, file);
    // Files before version 13 have no day list; the object keeps its own.
    if (!file.isLoad() || docVersion >= 13.0f)
        serializeList(obj.SetDayList, file);
    file.value(obj.Ritu);
    file.value(obj.IsAddPlate);
    file.value(obj.MortarHType);
    file.value(obj.MortarH);
}

} // namespace prj
