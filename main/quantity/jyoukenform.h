#pragma once
// The quantity conditions window's controls as values, and the two
// directions between them and the conditions: number boxes as texts (empty
// for a value not entered, which goes back as its marker -1E+38, -1E+308 or
// -32768, never 0), list positions, check boxes and the anchorage-body
// option. The catalogue lists are MaterialCascade's, the grid AncTypeGrid's.

#include "main/quantity/suuryoujyouken.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace tervan::quantity {

// The twelve number boxes of the window.
enum class JyoukenBox {
    Td,              // imNTd (kN)
    Yotyou,          // imNYotyou (m)
    La,              // imNLa (m)
    Sakukoukei,      // imNSakukoukei (mm)
    PlateH,          // imNPlateH (mm)
    PlateThick,      // imNPlateThick (mm)
    Loss,            // imNLoss
    Isetu,           // imNIsetu (回/式)
    Ashiba,          // imNAshiba (空m3/式)
    Extenshion,      // imNExtenshion (本)
    Heisokutyou,     // imNHeisokutyou (m)
    KusabiKousokugu, // imNKusabiKousokugu (m)
};
inline constexpr int JyoukenBoxCount = 12;

// A box's object name, display format, range and the caption that names it
// (the label or check box beside it).
struct JyoukenBoxDef {
    const char* objectName;
    QString format;
    double minimum;
    double maximum;
    QString caption;
};
const JyoukenBoxDef& JyoukenBoxFormat(JyoukenBox box);

// Everything of the window but the catalogue lists and the grid.
struct JyoukenControls {
    std::array<QString, JyoukenBoxCount> boxes; // by JyoukenBox
    int16_t sakukouType = -1;   // CmbSakukouType position
    int16_t kumitate = -1;      // CmbKumitate
    int16_t teityaku = -1;      // CmbTeityaku
    int16_t hanryoku = -1;      // CmbHanryokuType
    int16_t injectionPipe = -1; // CmbInjectionPipe
    int16_t seee = 0;           // OptSEEE: the selected index
    bool bousyoku = false;      // ChkBousyoku
    bool isetu = false;         // ChkIsetu
    bool ashiba = false;        // ChkAshiba

    QString& box(JyoukenBox b) { return boxes[size_t(b)]; }
    const QString& box(JyoukenBox b) const { return boxes[size_t(b)]; }
};

// The box text of a value in the box's format, empty for its marker.
QString JyoukenBoxText(JyoukenBox box, double value);

// The conditions into the controls.
JyoukenControls ControlsFromData(const CDataSuuryouJyouken& q);
// The controls back into the conditions. HanryokuType is taken only while
// the KTB frame shows; BousyokuType comes from the current catalogue codes.
void DataFromControls(CDataSuuryouJyouken& q, const JyoukenControls& c, bool isKTBFrame, int16_t curKouzai,
                      int16_t curKouhou, int16_t curKikaku);

// The three fixed lists of the construction conditions and the two of the
// method frames.
const QStringList& SakukouTypeNames(); // "単管", "二重管"
const QStringList& KumitateNames();    // "現場組立加工", "工場組立加工"
const QStringList& TeityakuNames();    // "標準タイプ", "荷重調整タイプ"
const QStringList& HanryokuTypeNames(); // "PCフレーム", "スーパーメタルフレーム", "その他の反力体"
const QStringList& InjectionPipeNames(); // "Aタイプ（100cm)", "Bタイプ（50cm)"

inline const QString MsgAllClear = QStringLiteral("数量計算の条件を全て削除しますか？");

// The acceptance at close: when accepted, the copy takes the two output
// choices and replaces the caller's conditions; otherwise nothing changes.
void HandBack(CDataSuuryouJyouken& caller, CDataSuuryouJyouken& edit, bool accepted, int16_t printSoukatuChoice,
              int16_t headerTypeChoice);

} // namespace tervan::quantity
