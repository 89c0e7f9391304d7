#pragma once
// clsFrmSet: the conditions facade of the cost library, without its windows.
// It keeps one cost choice record and the two anchor lists of the conditions
// form, answers whether the chosen cost files are usable, and holds the
// library-wide DDE switch and DDE return text. The members that open the
// conditions form and the cost-file editors come with those windows.
//
// Anchor lists are arrays (0 To n): n anchors in slots 0 .. n - 1 and a spare
// slot n, so a list without anchors has one element.

#include "cost/records/condrecords.h"

#include <vector>

namespace qost {

class clsFrmSet {
public:
    // Fills choice with the default cost choices; the kept record is not touched.
    void DataInit(typCOND_CHOICE& choice, bool STB_3DFlag) const;

    void SetCondChoice(const typCOND_CHOICE& choice) { choice_ = choice; }
    typCOND_CHOICE GetCondChoice() const { return choice_; }

    // Replaces both kept lists by copies. An empty array raises "subscript out
    // of range" (the lists are then kept as far as they were copied).
    void SetCondAnclist(const std::vector<typCOND_ANCLIST>& slope, const std::vector<typCOND_ANCLIST>& retaining);
    // Entry index of the kept lists; an index outside raises "subscript out of range".
    typCOND_ANCLIST GetCondAnclist(int16_t index) const;
    typCOND_ANCLIST GetCondAncdodomelist(int16_t index) const;

    // 1 when the kept labour-rate (unit-price) file name is among the valid
    // files of the cost data folder, compared in lower case; else 0.
    uint8_t BugaFileListExist() const;
    uint8_t MTFileListExist() const;

    // The library-wide DDE switch and DDE return text.
    void SetDDEesty(bool ddeswitch) const;
    // Stores the text without leading and trailing blanks.
    void SetDDEreturnText(const QString& text) const;
    QString GetDDEreturnText() const;

private:
    typCOND_CHOICE choice_;
    std::vector<typCOND_ANCLIST> slope_ = std::vector<typCOND_ANCLIST>(1);
    std::vector<typCOND_ANCLIST> retaining_ = std::vector<typCOND_ANCLIST>(1);
};

} // namespace qost
