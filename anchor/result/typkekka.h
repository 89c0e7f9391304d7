#pragma once
// One result row of the anchor calculation as the main program fetches it
// (clsAnchor::MVkekka): the automatic design keeps one per pattern and tendon.
// Public record of the anchor library.

#include <QString>

#include <cstdint>

namespace lumo {

struct TypKekka {
    int16_t Dansuu = 0;       // anchor stages
    float Kankaku = 0;        // horizontal spacing, m
    float Anckeikaku = 0;     // inclination, degrees
    float AncRyoku = 0;       // design anchor force, two decimals
    QString Syubetu;          // standard title
    QString Tendon;           // tendon name
    float Tei_lsa = 0;        // tendon bond length lsa, m
    float Tei_la = 0;         // anchor body length la, m
    float Kettei_La = 0;      // decided anchor body length La, m
    int16_t QSAL2Hantei = 0;  // QSA: 1 when the required bond length exceeds the product's
    float sngL2 = 0;          // QSA: product bond length, m
    int16_t Kensuu = 0;
    double mikakekei = 0;     // apparent perimeter of the tendon, mm
    double sakukoukei = 0;    // drilling diameter, mm
    QString strKouzaiSyubetu; // material name
    QString strAncSyubetu;    // anchor kind text
    int16_t intKekkaType = 0; // result type 0-8
    QString strKasetuEikyu;   // anchor rank text
    QString strKouka;         // anchor effect text
    float sngTd = 0;          // Td as calculated
    QString strKekkaTendon;   // tendon name cut to 9 bytes, or "規格なし"
    int16_t intTaikataiNum = 0; // load-bearing bodies TD_N
    float snghr = 0;          // added length, m
    float sngShiatutai = 0;   // SSL bearing body length
    float Tei_lsaDash = 0;    // RSI pipe bond length, m
    double AshibaArea = 0;    // scaffolding area, written by the main program
    int16_t ErrNo = 0;        // error code, written by the main program
    double theta = 0;         // slip surface angle, degrees
};

// The load-body spacing lab = La / n of a KTB or SuperMC row (result type 0),
// from its decided La and its load bodies, rounded up to 0.01 m as the
// calculation rounds it; 0 without load bodies. The row keeps no lsa for
// these methods.
float LoadBodySpacing(const TypKekka& k);

} // namespace lumo
