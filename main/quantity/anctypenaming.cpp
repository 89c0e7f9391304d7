#include "main/quantity/anctypenaming.h"

namespace tervan::quantity {

QString AncNameBasisLabel(int16_t) { return {}; }
QString GeneratedAncName(double, const QString&, const QString&) { return {}; }
int SetAncNames(AncTypeGrid&, int16_t, const QString&, const QString&) { return 0; }
bool CmbSetAncName(AncTypeGrid&, CDataSuuryouJyouken&, int16_t&, const QString&, const AncNameDialog&) { return false; }

} // namespace tervan::quantity
