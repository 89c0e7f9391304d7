#pragma once
// The bearing values of the SSL-M and SSL-P tendon rows of the steel kind
// shown in the registration dialog: bearing area (cm2) and bearing-body
// length, kept in m and shown in mm (SSL-M: the length before expansion).

#include "anchor/forms/cdlgs1detailtable.h"

#include <cstdint>

class QLabel;

namespace lumo {

class cdlgS1_SSLMP : public TendonDetailTable {
    Q_OBJECT
public:
    // type 0 SSL-M, any other SSL-P.
    cdlgS1_SSLMP(QWidget* owner, int16_t type);

    // Shows the table modally; true when it was closed with OK.
    static bool ShowForm(QWidget* owner, int16_t type);

private:
    void takeCell(int col, int r) override;
    void takeBack(const typTENDON& from, typTENDON& to) const override;

    QLabel* LblComment_ = nullptr;
};

} // namespace lumo
