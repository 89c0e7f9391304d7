#pragma once
// What the quantity conditions window shows at the moment "計算書作成" is
// pressed, as plain values: the texts of its number boxes, the list indexes
// and the texts of the selected entries, the tick boxes, the catalogue codes
// and method-frame flags of the material cascade, and the anchor-type grid as
// cell texts. The input checks and the sheets builder read this instead of
// the controls, so both run without a window.

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace tervan::quantity {

// Columns of the anchor-type grid (1-based, as the grid numbers them).
enum SuuryouGridColumn : int {
    GridColName = 1,     // anchor-type name
    GridColCount = 2,    // number of anchors
    GridColTendon = 3,   // tendon length (computed)
    GridColAnchor = 4,   // anchor length (computed)
    GridColFree = 5,     // free length (computed)
    GridColThick = 6,    // thickness of the reaction structure
    GridColDrill = 7,    // drilling length (sum of the soil columns)
    GridColSoil1 = 8,    // soil classes 1..5 in columns 8..12
    GridColGrout = 13,   // grout volume per anchor (computed)
    GridColBikou = 14,   // remark
    GridColumnCount = 14
};

// One grid row as the texts its cells show; element 0 is not used.
struct SuuryouGridRow {
    std::array<QString, GridColumnCount + 1> cells;

    const QString& cell(int col) const { return cells[static_cast<size_t>(col)]; }
    QString& cell(int col) { return cells[static_cast<size_t>(col)]; }
};

struct SuuryouSnapshot {
    // Number boxes: their texts, empty when nothing is entered.
    QString imNTd;              // design load (kN)
    QString imNYotyou;          // tension allowance (m)
    QString imNLa;              // anchor body length (m)
    QString imNSakukoukei;      // drilling diameter (mm)
    QString imNPlateH;          // plate side (mm)
    QString imNPlateThick;      // plate thickness (mm)
    QString imNLoss;            // loss rate K
    QString imNIsetu;           // boring-machine relocations
    QString imNAshiba;          // scaffolding
    QString imNExtenshion;      // extension kits
    QString imNHeisokutyou;     // plug length (m)
    QString imNKusabiKousokugu; // restraint length (m)

    // Drop-down lists: list index of the selection, -1 for none.
    int16_t CmbYobina = -1;
    int16_t CmbSakukouType = -1;  // 0 単管, 1 二重管
    int16_t CmbKumitate = -1;     // 0 現場組立加工, 1 工場組立加工
    int16_t CmbTeityaku = -1;     // 0 標準タイプ, 1 荷重調整タイプ
    int16_t CmbHanryokuType = -1; // 0 PCフレーム, 1 スーパーメタルフレーム, 2 その他の反力体

    // Texts of the selected entries, as the lists show them.
    QString CmbKouzaiText;
    QString CmbSakukouTypeText;
    QString CmbKumitateText;
    QString CmbYobinaText;
    QString LblBousyokuCaption; // "簡易防食", "二重防食" or empty

    bool ChkIsetu = false;
    bool ChkAshiba = false;

    // Catalogue codes of the cascade (-1 none).
    int16_t CurKouzaiIndex = -1;
    int16_t CurKouhouIndex = -1;
    int16_t CurKikakuIndex = -1;
    int16_t CurYobinaIndex = -1;

    // Method frames shown.
    bool IsSSLFrame = false;
    bool IsSSLMPFrame = false;
    bool IsKTBFrame = false;
    bool IsKusabiFrame = false;

    // The anchor-type grid, row 1 first.
    std::vector<SuuryouGridRow> rows;
};

// The bearing plate is asked for unless the KTB frame is shown with a PC or
// super-metal frame chosen as the reaction structure.
bool IsPlateEnabled(const SuuryouSnapshot& s);

} // namespace tervan::quantity
