#pragma once
// The default contents of a new reaction-structure record and the names of the
// 21 structure kinds (Type_Han 0-20).

#include "reaction/record/haninf.h"

#include <QStringList>

namespace kovo {

namespace hanrec {

// The kind names, indexed by Type_Han 0-20 ("現場打コンクリート枠" ... "アンカーパネル").
const QStringList& HanKindNames();

// The sprayed materials of the settings list, indexed by FukitukeZaiIndex:
// "モルタル", "コンクリート".
const QStringList& FukitukeZaiNames();

// A record that holds the sprayed material's index but not its name (a new
// record, or one saved before the name was taken at the settings' opening)
// gets the name of the list item, as choosing the item gives it. A name that
// stands, and an index outside the list, are left alone.
void NameFukitukeZai(typHanInf& rec);

// Clears the record (numbers 0, texts and Variants empty), then sets the
// working defaults: the model and load rules, the kind 1 with its title, the
// kind-16 factors, the steel-waler, bracket and pedestal values; the supplement
// gets its defaults too.
void DataInitHanInf(typHanInf& rec, typHan2Inf& rec2);

// KH_S_lr and KH_S_LB unset, Grasp_dType 0, Grasp_c 88.0.
void DataInitHan2Inf(typHan2Inf& rec2);

// The kind-16 defaults: Type_KAL 0 and 0, the option flags 1, the factor sets
// 1.0/1.2/1.4 and 1.0/1.2/1.5, the soil choice 0.
void DataInitKoaraFrame(typHanInf& rec);

} // namespace hanrec

} // namespace kovo
