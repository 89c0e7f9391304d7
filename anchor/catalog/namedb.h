#pragma once
// The plate and nut name database: table NAME of dbNAME.mdb, for every tendon
// product (NM_CODE, NM_MECODE) the names of up to ten bearing-plate kinds and
// ten nut kinds. A standard's MT_PLATENO and MT_NUTNO (0-based) select a name
// here and the matching plate data of a tendon row. Same pattern as
// basDB_TENDON, with two key columns and two direct name lookups.

#include <QString>

#include <array>
#include <cstdint>

namespace lumo {

struct typNAME {
    int16_t NM_CODE = 0;
    int16_t NM_MECODE = 0;
    std::array<QString, 10> NM_PLATE; // element k = NM_PLATE<k+1>
    std::array<QString, 10> NM_NAT;   // element k = NM_NAT<k+1>
};

struct NameKey {
    int16_t code = 0;
    int16_t meCode = 0;
};

namespace basDB_NAME {

bool OpenNameDB();
bool CloseNameDB();
int16_t SelectName(const NameKey& low, const NameKey& high);
int16_t ReadNextName(typNAME& rec);
int16_t PutName(const typNAME& rec);
int16_t DeleteName(const NameKey& key);
void ClearName(typNAME& rec);

// The name of plate (nut) number n of the product: 0 when no row has the key
// (name unchanged), otherwise -1; after an error (a Null name included) the box
// has been shown and the name is unchanged.
int16_t GetPlateName(int16_t code, int16_t meCode, int16_t n, QString& name);
int16_t GetNutName(int16_t code, int16_t meCode, int16_t n, QString& name);

} // namespace basDB_NAME
} // namespace lumo
