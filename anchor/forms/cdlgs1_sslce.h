#pragma once
// The SSL-CE and QSA lengths of the tendon rows of the steel kind shown in
// the registration dialog: fixing-fitting bond length L2 (SSL-CE only),
// load-body bond length L3 and sheath diameter ds. QSA keeps its load-body
// bond length in L3 although its heading reads L2.

#include "anchor/forms/cdlgs1detailtable.h"

#include <cstdint>

namespace lumo {

class cdlgS1_SSLCE : public TendonDetailTable {
    Q_OBJECT
public:
    // kind 1 SSL-CE, any other QSA.
    cdlgS1_SSLCE(QWidget* owner, int16_t kind);

    // Shows the table modally over owner.
    static void ShowForm(QWidget* owner, int16_t kind);

private:
    void takeCell(int col, int r) override;
    void takeBack(const typTENDON& from, typTENDON& to) const override;
};

// The table as QSA shows it (kind 2): a class of its own, since its sheath
// diameter keeps other limits than SSL-CE's in the same column.
class cdlgS1_QSA : public cdlgS1_SSLCE {
    Q_OBJECT
public:
    explicit cdlgS1_QSA(QWidget* owner) : cdlgS1_SSLCE(owner, 2) {}
};

} // namespace lumo
