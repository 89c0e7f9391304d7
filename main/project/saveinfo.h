#pragma once
// The five informational texts at the head of a project data file: which
// program version saved it, on what system, and the memory state at the time.
// Nothing reads them back for any purpose; they only tell a support engineer
// where a file came from.
//
// The machine facts come from a replaceable source, so a test can pin the
// texts and compare whole files byte for byte.

#include "common/io/recordwalk.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace tervan {

namespace prj {

struct SaveInfoTexts {
    QString SaveVersion;
    QString OSVersion;
    QString MemoryLoad;
    QString MemoryTotal;
    QString MemoryFree;

    bool operator==(const SaveInfoTexts&) const = default;
};

template <class S, class V> void members(vbio::RecordTag<SaveInfoTexts>, S& t, V&& v)
{
    v("SaveVersion", t.SaveVersion);
    v("OSVersion", t.OSVersion);
    v("MemoryLoad", t.MemoryLoad);
    v("MemoryTotal", t.MemoryTotal);
    v("MemoryFree", t.MemoryFree);
}

// The facts the texts are made of. Memory figures are in bytes; they are
// written as signed 32-bit numbers, so larger figures show as 2147483647.
struct MachineFacts {
    int programMajor = 13;
    int programMinor = 4;
    QString osVersionText;  // the operating system's version text
    int64_t memoryLoadPercent = 0;
    int64_t totalPhysical = 0;
    int64_t freePhysical = 0;
};

// "システム本体：Version 13.04から保存", "OS : ...", "メモリ使用率：n% ",
// "メモリ容量：nバイト(約mMB) ", "メモリ空き容量：nバイト(約mMB) ".
SaveInfoTexts BuildSaveInfoTexts(const MachineFacts& facts);

// The facts of the running system: this program's version, the operating
// system's name and kernel, and the memory figures of /proc/meminfo.
MachineFacts CurrentMachineFacts();

// The source the writer asks when it builds the texts of a new save.
using MachineFactsSource = std::function<MachineFacts()>;

// Replaces the source (an empty function restores CurrentMachineFacts) and
// returns the one installed before.
MachineFactsSource setMachineFactsSource(MachineFactsSource source);

// The texts of a save made now, from the installed source.
SaveInfoTexts CurrentSaveInfoTexts();

} // namespace prj

} // namespace tervan
