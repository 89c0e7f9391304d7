#include "main/project/sectionserializers.h"

#include "reaction/section/sectiontypes.h"

#include "common/vb/vberror.h"

#include <memory>
#include <type_traits>

namespace tervan {

namespace prj {

using vb::need;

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

// A list of data objects: a Long count, then each object through its
// serializer. Reading empties the list and appends new objects in the order
// read.
template <class List, class Serz>
void serializeItems(List& list, SerzFile& file, float docVersion, Serz& serz, int minItemBytes)
{
    using Item = std::remove_cvref_t<decltype(*list.item(1))>;
    if (file.isLoad()) {
        int32_t n = 0;
        file.value(n);
        file.checkCount(n, minItemBytes);
        list.Clear();
        for (int32_t i = 0; i < n; ++i) {
            auto item = std::make_shared<Item>();
            serz.Serialize(*item, file, docVersion);
            list.Add(item);
        }
    } else {
        int32_t n = list.Count();
        file.value(n);
        for (int i = 1; i <= n; ++i)
            serz.Serialize(need(list.item(int16_t(i))), file, docVersion);
    }
}

} // namespace

void SerzDataTekkinRange::Serialize(kovo::CDataTekkinRange& obj, SerzFile& file, float)
{
    file("IndexMin", obj.IndexMin);
    file("IndexMax", obj.IndexMax);
    file("MaxNum", obj.MaxNum);
}

void SerzDataStirrupRange::Serialize(kovo::CDataStirrupRange& obj, SerzFile& file, float)
{
    file("IsSelect", obj.IsSelect);
    file("IndexTekkin", obj.IndexTekkin);
    file("num", obj.num);
    file("MinLen", obj.MinLen);
    file("MaxLen", obj.MaxLen);
}

void SerzDataDanmenCommon::Serialize(kovo::CDataDanmenCommon& obj, SerzFile& file, float)
{
    file("StirrupMarume", obj.StirrupMarume);
    file("SuiheiAki", obj.SuiheiAki);
    file("MinKaburi", obj.MinKaburi);
}

void SerzDataDanmen::Serialize(kovo::CDataDanmen& obj, SerzFile& file, float docVersion)
{
    file("IsSelect", obj.IsSelect);
    file("h", obj.h);
    file("b", obj.b);
    file("d", obj.d);
    file("HaitiLen", obj.HaitiLen);
    file("ShinKaburi", obj.ShinKaburi);
    tekkin_.Serialize(need(obj.TekkinRange), file, docVersion);
    stirrup_.Serialize(need(obj.StirrupRange), file, docVersion);
}

void SerzDataDanmenList::Serialize(kovo::CDataDanmenList& obj, SerzFile& file, float docVersion)
{
    file("CheckValueType", obj.CheckValueType);
    serializeItems(obj, file, docVersion, danmen_, kDanmenBytes);
}

void SerzDataGenbaFrame::Serialize(kovo::CDataGenbaFrame& obj, SerzFile& file, float docVersion)
{
    list_.Serialize(need(obj.DanmenList), file, docVersion);
    common_.Serialize(need(obj.DanmenCommon), file, docVersion);
}

void SerzDataGenbaFrameList::Serialize(kovo::CDataGenbaFrameList& obj, SerzFile& file, float docVersion)
{
    serializeItems(obj, file, docVersion, frame_, kGenbaFrameMinBytes);
}

void SerzDataGammaKeisuu::Serialize(kovo::CDataGammaKeisuu& obj, SerzFile& file, float)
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

void SerzDataSeinouKeisuu::Serialize(kovo::CDataSeinouKeisuu& obj, SerzFile& file, float docVersion)
{
    file("fck", obj.fck);
    file("Ec", obj.Ec);
    file("Tekkin", obj.Tekkin);
    file("fyk", obj.fyk);
    file("Es", obj.Es);
    file("Stirrup", obj.Stirrup);
    file("fwyk", obj.fwyk);
    file("k1", obj.k1);
    file("k2", obj.k2);
    file("Ecsd", obj.Ecsd);
    file("TypeWa", obj.TypeWa);
    file("k4", obj.k4);
    file("Sigmaa", obj.Sigmaa);
    gamma_.Serialize(need(obj.GammaKeisuu), file, docVersion);
}

void SerzDataUragome::Serialize(kovo::CDataUragome& obj, SerzFile& file, float docVersion)
{
    file("IsUragome", obj.IsUragome);
    file("TankaType", obj.TankaType);
    file("RegMortarHIndex", obj.RegMortarHIndex);
    file("SetMortarH", obj.SetMortarH);
    serializeList(obj.SetSizeList, file);
    serializeList(obj.SetPriceList, file);
    // Files before version 13 have no day list; the object keeps its own.
    // (The program writes the current form; the tests also write older ones.)
    if ((file.isLoad() ? docVersion : file.version()) >= 13.0f)
        serializeList(obj.SetDayList, file);
    file("Ritu", obj.Ritu);
    file("IsAddPlate", obj.IsAddPlate);
    file("MortarHType", obj.MortarHType);
    file("MortarH", obj.MortarH);
}

} // namespace prj

} // namespace tervan
