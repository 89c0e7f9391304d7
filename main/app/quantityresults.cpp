// The quantity result window after "計算書作成".

#include "main/app/quantityhost.h"

#include "main/forms/frmsuuryoulist.h"

namespace tervan::app {

void ShowQtyResults(bool& printSoukatu, int16_t& headerType, QWidget* owner)
{
    frmSuuryouList::ShowForm(printSoukatu, headerType, owner);
}

} // namespace tervan::app
