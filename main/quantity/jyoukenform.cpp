#include "main/quantity/jyoukenform.h"

namespace tervan::quantity {

const JyoukenBoxSpec& JyoukenBoxFormat(JyoukenBox) { static const JyoukenBoxSpec s{"", {}, 0, 0}; return s; }
QString JyoukenBoxText(JyoukenBox, double) { return {}; }
JyoukenControls ControlsFromData(const CDataSuuryouJyouken&) { return {}; }
void DataFromControls(CDataSuuryouJyouken&, const JyoukenControls&, bool, int16_t, int16_t, int16_t) {}
const QStringList& SakukouTypeNames() { static const QStringList n; return n; }
const QStringList& KumitateNames() { static const QStringList n; return n; }
const QStringList& TeityakuNames() { static const QStringList n; return n; }
const QStringList& HanryokuTypeNames() { static const QStringList n; return n; }
const QStringList& InjectionPipeNames() { static const QStringList n; return n; }
void HandBack(CDataSuuryouJyouken&, CDataSuuryouJyouken&, bool, int16_t, int16_t) {}

} // namespace tervan::quantity
