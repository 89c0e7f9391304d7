#pragma once
// The program's way into the quantity take-off: the soil-class dialog over
// the anchor cost rows, the quantity conditions from a design, the quantity
// conditions window with what its "計算書作成" needs (cost-file check, cost
// library, tendon catalogue, result window).

#include "anchor/entry/typanc.h"
#include "main/quantity/suuryoujyouken.h"

#include <cstdint>

class QWidget;

namespace tervan::app {

// "土質の設定" over the first rows anchor cost rows of the glue; true when
// "数量計算へ" stored the project's soil classes.
bool ConfirmQtySoilClasses(int16_t rows, QWidget* owner = nullptr);
// The conditions from the design's quantity record and the first rows cost
// rows, through the project's soil classes and choices.
// False, with the user told which cell and the conditions unchanged, when the
// drilling lengths add up to a value the anchor-type grid does not take.
bool TakeQtyConditions(const lumo::typ_Anc& quantity, int16_t rows, quantity::CDataSuuryouJyouken& conditions);
// The quantity conditions window over conditions.
void OpenQtyConditions(quantity::CDataSuuryouJyouken& conditions, QWidget* owner = nullptr);

// The quantity result window over the documents of the last build.
void ShowQtyResults(bool& printSoukatu, int16_t& headerType, QWidget* owner);

// Installs the host of the window's "計算書作成" for the rest of the run.
void InstallQuantityHost();

} // namespace tervan::app
