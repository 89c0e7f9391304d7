#pragma once
// The anchor criteria files: INI files (CP932) with Japanese sections and keys,
// read into the criteria values of the library state when the library loads
// its catalogue, and written back key by key by the criteria dialogs.
//
// Files of the data path (DataPath + name) must exist: a missing file, section
// or key, an empty value, or a number that is not a number stops the load with
// a box titled "環境エラー". The files of the outside methods (SK_05 to SK_09)
// and M_0.ini lie in MainEXEPath + "AnchorData/" and are created from built-in
// defaults when missing; RSI_Tta.ini (data path) likewise, but it is read only
// when the RSI dialog opens.
//
// Reader results: 0 read, 1 failed (its box has been shown). Writer results:
// 0 every key written, 1 a write failed (its file-error box has been shown).
// Writers of files with built-in defaults write quietly when they create a
// missing file during the load, and report like the others when a dialog
// saves.

#include "anchor/criteria/criteriarecords.h"

#include <QString>

#include <array>
#include <cstdint>

namespace lumo {

// One entry request of the entry reader.
struct typIniEntry {
    QString strFile;
    QString strSection;
    QString strEntry;
    std::array<QString, 21> strItem;
    int16_t intCount = 0;
};

namespace basAncIni {

// Re-reads every criteria file of the load order into the library state; true
// when all were read.
bool ReadAllAncIni();
// 0 every file read, 1 stopped at a failing reader.
int16_t LoadAllCriteria();

// Reads and splits one entry (items separated by ","); 0 read, 1 failed after
// the missing-entry box or the file-error box.
int16_t GetIniEntry(typIniEntry& entry);
// The file-error box for a Windows error number and a path; returns 0.
int16_t ShowIniFileError(uint32_t errNumber, const QString& path);
// The entry's text, "" when it is missing; no box.
QString GetProfileText(const QString& path, const QString& section, const QString& key);

// Grout and bond criteria of the design standards (data path).
int16_t ReadSK00(typSK00& rec);
int16_t ReadSK01(typSK01& rec);
int16_t ReadSK02(typSK02& rec);
int16_t ReadSK03(typSK03& rec);
int16_t WriteSK00(const typSK00& rec);
int16_t WriteSK01(const typSK01& rec);
int16_t WriteSK02(const typSK02& rec);
int16_t WriteSK03(const typSK03& rec);

// Outside methods (MainEXEPath + "AnchorData/", built-in defaults). A missing
// file gives the defaults and is written with them; a numeric entry missing
// from an existing file takes its default and is written back, silently; a
// numeric entry that is not a number fails the read (box shown).
int16_t ReadSK05(typSK05& rec);
int16_t ReadSK06(typSK06& rec);
int16_t ReadSK07(typSK07& rec);
int16_t ReadSK08(typSK08& rec);
int16_t ReadSK09(typSK09& rec);
void WriteSK05(const typSK05& rec);
// The writers of the criteria dialogs: 0 every key written, 1 a key could
// not be written (its file-error box has been shown; later keys are not
// written). Creating a missing file while reading stays silent.
int16_t WriteSK06(const typSK06& rec);
int16_t WriteSK07(const typSK07& rec);
int16_t WriteSK08(const typSK08& rec);
int16_t WriteSK09(const typSK09& rec);
// The built-in defaults of those files.
typSK05 DefaultSK05();
typSK06 DefaultSK06();
typSK07 DefaultSK07();
typSK08 DefaultSK08();
typSK09 DefaultSK09();

// Friction, safety factors, SEEE anchorage bodies, tensile-force factors.
int16_t ReadSK1(typSK1& rec);
int16_t ReadSK3(typSK3& rec);
int16_t ReadSK4(typSK4& rec);
int16_t ReadSK5(typSK5& rec);
int16_t WriteSK1(const typSK1& rec);
int16_t WriteSK3(const typSK3& rec);
int16_t WriteSK4(const typSK4& rec);
int16_t WriteSK5(const typSK5& rec);

// Limits and method files.
int16_t ReadM0(typM0l& rec);  // built-in defaults, healed like SK_05 to SK_09
// 0 written, 1 a key could not be written (file-error box shown); creating
// the missing file while reading stays silent.
int16_t WriteM0(const typM0l& rec);
typM0l DefaultM0();
int16_t ReadM1(typM1l& rec);
int16_t WriteM1(const typM1l& rec);
int16_t ReadM2(typM2l& rec);
int16_t WriteM2(const typM2l& rec);
int16_t ReadM3(typM2l& rec);
int16_t WriteM3(const typM2l& rec);
// flag 0 KTB.ini, any other SUPERMC.ini: minimum, maximum load-body spacing.
int16_t ReadTaikataiSpacing(std::array<float, 2>& pair, uint8_t flag);
int16_t WriteTaikataiSpacing(const std::array<float, 2>& pair, uint8_t flag);

// RSI pipe-grout bond table psngTauTa (entries 1 and 2) of the library state.
void ReadRsiTauTa();
void WriteRsiTauTa();
void SetRsiTauTaDefaults();

} // namespace basAncIni
} // namespace lumo
