/*
 * One code path both loads and saves: the five groups go through serializeGroup, which takes a
 * group's getters and setters as callables and asks the SerzFile for the direction. The order of
 * the five calls is the file layout, so moving a group or adding one in between makes existing
 * files read wrongly.
 */
#include "main/project/datacheckserz.h"

namespace tervan {

namespace prj {

namespace {

// One group: its flag, its item count and its items.
template <class GetFlag, class SetFlag, class GetItems, class SetItems>
void serializeGroup(SerzFile& file, GetFlag getFlag, SetFlag setFlag, GetItems getItems, SetItems setItems)
{
    file.prop(getFlag, setFlag);
    if (file.isLoad()) {
        int32_t k = 0;
        file.value(k);
        // k comes straight from the file, so it has to pass checkCount before it sizes the list.
        file.checkCount(k, 2);
        QList<bool> items;
        items.reserve(k);
        for (int32_t i = 0; i < k; ++i) {
            bool v = false;
            file.value(v);
            items.append(v);
        }
        // The items are handed over only after the last one was read, so an exception midway
        // leaves the group's old items in place, although its flag is already set.
        setItems(items);
    } else {
        const QList<bool> items = getItems();
        int32_t k = int32_t(items.size());
        file.value(k);
        for (bool v : items)
            file.value(v);
    }
}

} // namespace

void CDataCheckSerz::Serialize(lumo::CDataCheck& obj, SerzFile& file, float)
{
    serializeGroup(
        file, [&] { return obj.Zairyou(); }, [&](bool v) { obj.setZairyou(v); },
        [&] { return obj.ZairyouType(); }, [&](const QList<bool>& l) { obj.setZairyouType(l); });
    serializeGroup(
        file, [&] { return obj.Kata(); }, [&](bool v) { obj.setKata(v); },
        [&] { return obj.KataType(); }, [&](const QList<bool>& l) { obj.setKataType(l); });
    serializeGroup(
        file, [&] { return obj.Teityakugu(); }, [&](bool v) { obj.setTeityakugu(v); },
        [&] { return obj.TeityakuguType(); }, [&](const QList<bool>& l) { obj.setTeityakuguType(l); });
    serializeGroup(
        file, [&] { return obj.Kakou(); }, [&](bool v) { obj.setKakou(v); },
        [&] { return obj.KakouType(); }, [&](const QList<bool>& l) { obj.setKakouType(l); });
    serializeGroup(
        file, [&] { return obj.Syoumeisyo(); }, [&](bool v) { obj.setSyoumeisyo(v); },
        [&] { return obj.SyoumeisyoType(); }, [&](const QList<bool>& l) { obj.setSyoumeisyoType(l); });
}

} // namespace prj

} // namespace tervan
