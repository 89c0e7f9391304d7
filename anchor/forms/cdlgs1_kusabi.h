#pragma once
// The tip fixing length of the KUSABI tendon rows of the steel kind shown in
// the registration dialog.

#include "anchor/forms/cdlgs1detailtable.h"

namespace lumo {

class cdlgS1_Kusabi : public TendonDetailTable {
    Q_OBJECT
public:
    explicit cdlgS1_Kusabi(QWidget* owner);

    static void ShowForm(QWidget* owner);

private:
    void takeCell(int col, int r) override;
    void takeBack(const typTENDON& from, typTENDON& to) const override;
};

} // namespace lumo
