#pragma once
// Serializer of the anchor library's method-search conditions CDataCheck in
// the project data file: for each of the five groups (Zairyou, Kata,
// Teityakugu, Kakou, Syoumeisyo) its flag (Boolean), the number of its items
// (Long) and each item (Boolean). Reading hands the items read to the group's
// setter, so a group keeps the items a short list does not reach; a list
// longer than its group stores what fits and then raises vb::VbError 9.

#include "main/project/serzfile.h"

#include "anchor/catalog/selectionmodel.h"

namespace tervan {

namespace prj {

class CDataCheckSerz {
public:
    void Serialize(lumo::CDataCheck& obj, SerzFile& file, float docVersion);
};

} // namespace prj

} // namespace tervan
