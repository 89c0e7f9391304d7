// The quantity result window after "計算書作成".

#include "main/app/quantityhost.h"

namespace tervan::app {

void ShowQtyResults(bool& printSoukatu, int16_t& headerType, QWidget* owner)
{
    // The result window is not part of the program yet: the choices stay.
    (void)printSoukatu, (void)headerType, (void)owner;
}

} // namespace tervan::app
