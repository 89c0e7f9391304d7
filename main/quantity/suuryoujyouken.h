#pragma once
// The quantity take-off conditions of a project: anchor material, loads and
// lengths, drilling and plate, construction conditions, options of particular
// anchor methods, output options of the result window, and the anchor types.
//
// Unset values are their markers: -1 for a choice or code, -32768 for a
// count, -1E+38 for a Single, -1E+308 for a Double.
//
// Copying the object (copy constructor or assignment) gives an independent
// copy with its own anchor-type list and items. Copy() does what the
// conditions form's working copy needs: takes every field and appends copies
// of the source's types to this object's list.
//
// File form (written always in the current layout; members() below): fields
// 1..14 (KouzaiIndex .. KumitateType), TeityakuMethodType, LossRitu, Isetu,
// Ashiba, SEEEKousoku, SSLExtention, SSLHeisoutyou, HanryokuType,
// RSITyuunyuuType, PrintSoukatu, IsIsetu, IsAshiba, SyousaiInfo, InputType,
// InputAddString, IchiranHeaderType, KusabiKousokugutyou, then the
// anchor-type list. The four name texts kouzai .. Yobina are not stored. A
// new object with an empty InputAddString and no type takes 116 bytes.

#include "common/io/recordwalk.h"
#include "common/vb/vbnum.h"
#include "main/quantity/anctyou.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace tervan {

namespace quantity {

// The file version of the current project file layout.
inline constexpr float CurrentFileVersion = 13.03f;

class CDataSuuryouJyouken {
public:
    CDataSuuryouJyouken() { InitData(); }
    CDataSuuryouJyouken(const CDataSuuryouJyouken& other);
    CDataSuuryouJyouken& operator=(const CDataSuuryouJyouken& other);
    CDataSuuryouJyouken(CDataSuuryouJyouken&&) noexcept = default;
    CDataSuuryouJyouken& operator=(CDataSuuryouJyouken&&) noexcept = default;

    // Every field to its initial value; a new, empty anchor-type list (the
    // previous list object is let go, not emptied).
    void InitData();
    // Takes every field of src (the name texts too) and appends a copy of each
    // of src's anchor types to this object's list.
    void Copy(const CDataSuuryouJyouken& src);

    // Totals over the anchor types ("set" = not exactly -1E+308).
    double TotalGrout() const;              // Σ Grout × AncHonsuu; unset when no type has a grout
    double TotalSakukouTyou() const;        // Σ drilling length × AncHonsuu; unset when none
    double TotalSakukouTyouDoshitu(int16_t k) const; // the same for soil class k (1..5)
    double TotalAncHonsuu() const;          // Σ AncHonsuu; 0 without types

    void write(vbio::BinaryWriter& w) const;
    // Reads the record of a file of the given version: TeityakuMethodType only
    // from 12 on (else -1), KusabiKousokugutyou only from 13.002 on (else unset).
    // Raises vb::VbError InputPastEndOfFile (62) when the data end early, with
    // the object and the read position as they were.
    void read(vbio::BinaryReader& r, float fileVersion = CurrentFileVersion);

    // Equal fields (name texts included) and equal anchor types.
    bool operator==(const CDataSuuryouJyouken& other) const;

    int16_t KouzaiIndex = -1;       // tendon material code
    int16_t KouhouIndex = -1;       // method code
    int16_t KikakuIndex = -1;       // standard code
    int16_t YobinaIndex = -1;       // designation code
    float Td = vb::UnsetSingle;     // design load (kN)
    double yotyou = vb::UnsetDouble; // tension allowance (m)
    double La = vb::UnsetDouble;    // anchor body length (m)
    double Fai = vb::UnsetDouble;   // drilling diameter (mm)
    double PlateHaba = vb::UnsetDouble;  // bearing plate side (mm)
    double PlateAtusa = vb::UnsetDouble; // bearing plate thickness (mm)
    int16_t Sakukoutype = -1;       // 0 単管, 1 二重管
    bool IsBousyoku = true;
    int16_t BousyokuType = -1;      // -1 none, 0 簡易防食, 1 二重防食
    int16_t KumitateType = -1;      // 0 現場組立加工, 1 工場組立加工
    int16_t TeityakuMethodType = -1; // 0 標準タイプ, 1 荷重調整タイプ
    float LossRitu = 2.2f;          // grout loss rate K
    float Isetu = vb::UnsetSingle;  // boring-machine relocations (回/式)
    float Ashiba = vb::UnsetSingle; // scaffolding (空m3/式)
    std::shared_ptr<CDataAncTyouList> AnctyouList;
    int16_t SEEEKousoku = 0;        // 0 標準タイプ, 1 長尺タイプ
    int16_t SSLExtention = vb::UnsetInteger; // extension kits (本)
    int16_t HanryokuType = -1;      // 0 PCフレーム, 1 スーパーメタルフレーム, 2 other
    int16_t RSITyuunyuuType = 1;    // 0 A (100cm), 1 B (50cm)
    double SSLHeisoutyou = vb::UnsetDouble; // m
    bool PrintSoukatu = true;
    bool IsIsetu = true;
    bool IsAshiba = true;
    bool SyousaiInfo = false;
    int16_t InputType = 1;          // 0 anchor length, 1 total length
    QString InputAddString = QStringLiteral(" タイプ");
    int16_t IchiranHeaderType = 1;
    double KusabiKousokugutyou = vb::UnsetDouble; // m
    QString kouzai;                 // names from the terrain product's file (not stored)
    QString kouhou;
    QString kikaku;
    QString Yobina;
};

template <class S, class V> void members(vbio::RecordTag<CDataSuuryouJyouken>, S& s, V&& v)
{
    v("KouzaiIndex", s.KouzaiIndex);
    v("KouhouIndex", s.KouhouIndex);
    v("KikakuIndex", s.KikakuIndex);
    v("YobinaIndex", s.YobinaIndex);
    v("Td", s.Td);
    v("yotyou", s.yotyou);
    v("La", s.La);
    v("Fai", s.Fai);
    v("PlateHaba", s.PlateHaba);
    v("PlateAtusa", s.PlateAtusa);
    v("Sakukoutype", s.Sakukoutype);
    v("IsBousyoku", s.IsBousyoku);
    v("BousyokuType", s.BousyokuType);
    v("KumitateType", s.KumitateType);
    v("TeityakuMethodType", s.TeityakuMethodType, vbio::Since{12.0f});
    v("LossRitu", s.LossRitu);
    v("Isetu", s.Isetu);
    v("Ashiba", s.Ashiba);
    v("SEEEKousoku", s.SEEEKousoku);
    v("SSLExtention", s.SSLExtention);
    v("SSLHeisoutyou", s.SSLHeisoutyou);
    v("HanryokuType", s.HanryokuType);
    v("RSITyuunyuuType", s.RSITyuunyuuType);
    v("PrintSoukatu", s.PrintSoukatu);
    v("IsIsetu", s.IsIsetu);
    v("IsAshiba", s.IsAshiba);
    v("SyousaiInfo", s.SyousaiInfo);
    v("InputType", s.InputType);
    v("InputAddString", s.InputAddString);
    v("IchiranHeaderType", s.IchiranHeaderType);
    v("KusabiKousokugutyou", s.KusabiKousokugutyou, vbio::Since{13.002f});
    v("AnctyouList", *s.AnctyouList);
}

} // namespace quantity

} // namespace tervan
