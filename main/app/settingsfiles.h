#pragma once
// The four settings files of the main program in the program folder:
// "Tervanwin.ini" (autosave, nine fixed CP932 lines ending in CR LF),
// "AnchorColor.ini" (display colours of the soil codes), "DadIradur.ini"
// (window sizes) and "PrintSet.ini" (page numbering), the last three profile
// files. Readers never fail: a missing file or an unreadable value leaves the
// value it would replace (the defaults at start); writers replace the file
// atomically and return false when it could not be written, which the
// commands that write settings the user chose report (ReportUnwrittenSettings).

#include "main/app/appstate.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace tervan::app {

// File paths in the program folder.
QString TervanwinIniPath();
QString AncColorIniPath();
QString DadIradurIniPath();
QString PrintSetIniPath();

// --- Tervanwin.ini
// The nine lines, numbers as VB's Print writes a whole number (" 5 ", "-1 ").
QByteArray TervanwinIniBytes(const AutoSaveSettings& s);
// Reads the file into s. A missing file gives the defaults (off, 10 minutes,
// confirmation on). A value line that is missing or does not hold a whole
// number leaves its value; an interval outside 1..60 is taken to the nearest
// end. Returns false when the file is missing.
bool ReadTervanwinIni(AutoSaveSettings& s, const QString& path = TervanwinIniPath());
bool WriteTervanwinIni(const AutoSaveSettings& s, const QString& path = TervanwinIniPath());

// --- AnchorColor.ini, section "ANC_Color", keys "0Color" .. "10Color"
std::array<int32_t, 11> DefaultSoilColors();
// A missing file: the defaults, written to a new file.
void ReadAncColorIni(std::array<int32_t, 11>& colors, const QString& path = AncColorIniPath());
bool WriteAncColorIni(const std::array<int32_t, 11>& colors, const QString& path = AncColorIniPath());

// --- DadIradur.ini: "FormSize" WindowState, Height, Width; "FormSizeKekka" Height
// A missing file: state 2 (maximized), 8895 × 12630 twips, nothing written.
void ReadDadIradurIni(WindowSizes& sizes, const QString& path = DadIradurIniPath());
bool WriteDadIradurIni(const WindowSizes& sizes, const QString& path = DadIradurIniPath());

// --- PrintSet.ini, section "PrintSet", key "PageNo": "True" or "False"
// A missing file: True, written to a new file.
void ReadPrintSetIni(bool& pageNo, const QString& path = PrintSetIniPath());
bool WritePrintSetIni(bool pageNo, const QString& path = PrintSetIniPath());

// Tells the user that the settings files named could not be written (the
// program folder may not be written); nothing when the list is empty.
void ReportUnwrittenSettings(const QStringList& paths);

// "システム本体：Version 13.04から保存".
QString SaveVersionText(int major = ProgramMajor, int minor = ProgramMinor);

} // namespace tervan::app
