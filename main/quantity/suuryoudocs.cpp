/*
 * Holds the one set of quantity documents, created empty on first use.
 */
#include "main/quantity/suuryoudocs.h"

namespace tervan::quantity {

namespace {
SuuryouDocs& holder()
{
    static SuuryouDocs docs;
    return docs;
}
} // namespace

SuuryouDocs& suuryouDocs()
{
    return holder();
}

void resetSuuryouDocs()
{
    holder() = SuuryouDocs{};
}

} // namespace tervan::quantity
