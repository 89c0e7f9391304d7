#pragma once
// The standard-size and product tables of the reaction-structure library, as
// the calculations, result forms and reports read them: deformed bars, steel
// sections, the allowable stresses of structural steel and one table per
// secondary product, each a fixed array indexed from 1 (one element per file
// row). All numbers are doubles. The tables start empty (numbers 0, texts
// empty, marks false).

#include "common/vb/vbarray.h"
#include "reaction/section/tekkintable.h"

#include <QString>

#include <cstdint>

namespace kovo {

// One H-section of "KoH.dat": the mark and columns 2-14 (nominal height and
// side, H, B, t1, t2, r in mm, A cm2, W kg/m, Ix, Iy cm4, Zx, Zy cm3).
struct typKoH {
    bool IsUse = false;
    vb::Array<double, 2, 14> Value;
};

// One channel of "KoMizo.dat": the mark and columns 2-13 (H, B, t1, t2, r1,
// r2 in mm, A cm2, W kg/m, Ix, Iy cm4, Zx, Zy cm3).
struct typKoMizo {
    bool IsUse = false;
    vb::Array<double, 2, 13> Value;
};

// One angle of "KoTohen.dat" or "KoHuto.dat": the mark and columns 2-12
// (A, B, t in mm, area cm2, W kg/m, Ix, Iy cm4, ix, iy cm, Zx, Zy cm3).
struct typKoAngle {
    bool IsUse = false;
    vb::Array<double, 2, 12> Value;
};

// One product of a product table (every product table but ACR).
struct typNijiProduct {
    QString Name;       // standard name (column 1)
    double Tate = 0;    // standard section: vertical size, cm
    double Yoko = 0;    // horizontal size, cm
    double Naname = 0;  // diagonal size (semi-square types), cm
    double Atsusa = 0;  // thickness, cm
    double A = 0;       // pressure-receiving area, m2
    double Ta = 0;      // allowable anchor force, kN per anchor
    double W = 0;       // mass of one unit, t
};

// One product of the ACR table: as typNijiProduct with a spare number that no
// file column fills.
struct typNijiACR {
    QString Name;
    double Tate = 0;
    double Yoko = 0;
    double Naname = 0;
    double Atsusa = 0;
    double Spare = 0;
    double A = 0;
    double Ta = 0;
    double W = 0;
};

// One row of a steel allowable-stress table (row 1 sigma_sa, row 2 tau_sa):
// long- and short-term values in kgf/cm2 and in N/mm2.
struct typKozaiKyoyo {
    double GravChouki = 0;
    double GravTanki = 0;
    double SIChouki = 0;
    double SITanki = 0;
};

// The GRASP member choice of the current calculation.
struct typGraspSelection {
    QString RCName;
    float RCSide = 0;
    float RCThickness = 0;
    QString BPName;
    float BPSide = 0;
    float BPThickness = 0;
    QString BedName;
    float BedSide = 0;
    int16_t BarCount = 0;
};

struct KikakuTables {
    // Deformed bars, rows 1-12 in ascending size; the row number is the
    // bar-size index of the section classes.
    section::TekkinTable KoIkeiTable;
    vb::Array<typKoH, 1, 99> KoHTable;
    int16_t KoHCount = 0;
    vb::Array<typKoMizo, 1, 99> KoMizoTable;
    int16_t KoMizoCount = 0;
    vb::Array<typKoAngle, 1, 40> KoTohenTable;
    vb::Array<typKoAngle, 1, 13> KoHutoTable;

    vb::Array<typNijiProduct, 1, 54> NijiPCTable;
    vb::Array<typNijiProduct, 1, 54> NijiPUCTable;
    vb::Array<typNijiProduct, 1, 18> NijiFITTable;
    vb::Array<typNijiProduct, 1, 46> NijiFFUTable;
    vb::Array<typNijiProduct, 1, 67> NijiKTBTable;
    vb::Array<typNijiACR, 1, 26> NijiACRTable;
    vb::Array<typNijiProduct, 1, 4> NijiGETTable;
    vb::Array<typNijiProduct, 1, 18> NijiKALTable;
    vb::Array<typNijiProduct, 1, 30> NijiRCCTable;
    vb::Array<typNijiProduct, 1, 72> NijiKITTable;
    vb::Array<typNijiProduct, 1, 23> NijiDSCTable;
    vb::Array<typNijiProduct, 1, 27> NijiAPLTable;
    // The ductile frame (kind 13) keeps a table that no file fills.
    vb::Array<typNijiProduct, 1, 15> NijiDCRTable;

    vb::Array<typKozaiKyoyo, 1, 2> KozaiSS400Table;
    vb::Array<typKozaiKyoyo, 1, 2> KozaiSS490Table;

    typGraspSelection GraspSelection;
};

} // namespace kovo
