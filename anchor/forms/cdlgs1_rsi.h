#pragma once
// The injection-pipe values of the RSI tendon rows of the steel kind shown in
// the registration dialog: the pipe's inner diameter dt and, when asked for,
// the length of its マンション part. A hidden length keeps its values.

#include "anchor/forms/cdlgs1detailtable.h"

namespace lumo {

class cdlgS1_RSI : public TendonDetailTable {
    Q_OBJECT
public:
    cdlgS1_RSI(QWidget* owner, bool showLength);

    // Shows the table modally; showLength shows the column "ﾏﾝｼｮﾝ長".
    static void ShowForm(QWidget* owner, bool showLength);

private:
    void takeCell(int col, int r) override;
    void takeBack(const typTENDON& from, typTENDON& to) const override;
};

} // namespace lumo
