#pragma once
// What the reaction-structure library asks of the cost library's output
// object. The main program creates the cost library's object, which implements
// this interface, and hands it to clsHanryoku.clsGaisan; the library calls it
// only through these three members.
//
// A member that fails throws (vb::VbError with the failure's number and text,
// or any std::exception); the library reports the failure itself.

#include <cstdint>

namespace kovo {

namespace mSubHanryoku {

class GaisanOutput {
public:
    virtual ~GaisanOutput() = default;

    // Reads "~HanRes.tmp" from the program folder and shows the cost summary
    // of that structure; returns when the summary is closed.
    virtual void Soukatsu_Show_fromHan() = 0;
    // Shows the back-fill unit prices of the given index (-1: the kind has no
    // back-fill product).
    virtual void TankaUragome_Show_fromHan(int16_t& index) = 0;
    // Shows the back-fill construction rates of the given index.
    virtual void SekouryouUragome_Show_fromHan(int16_t& index) = 0;
};

} // namespace mSubHanryoku

} // namespace kovo
