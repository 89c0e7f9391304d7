#include "anchor/calc/calcrecord.h"

namespace lumo::basCal {

int16_t CalTypeOf(int16_t intCode, int16_t intMeCode, int16_t intStaNo)
{
    switch (intCode) {
    case 1:
        switch (intMeCode) {
        case 2: return CalType::Shs;
        case 5: return CalType::Sfl;
        case 6: return CalType::Ktb;
        case 7: return CalType::SslCe;
        case 8: return CalType::Ktbsc;
        case 9: return CalType::SuperMc;
        case 10: return CalType::Ehd;
        case 11: return CalType::Opc;
        case 12: return CalType::Type12;
        case 13: return CalType::Ops;
        case 14: return CalType::Vsl;
        case 15: return CalType::SslM;
        case 16: return CalType::SslP;
        case 17: return CalType::Rsi;
        case 18: return CalType::Kp;
        case 19: return CalType::Kusabi;
        case 20: return CalType::Qsa;
        default: return CalType::Other;
        }
    case 2:
        if (intMeCode == 1)
            return (intStaNo == 2 || intStaNo == 3) ? CalType::Seee : CalType::Common;
        return CalType::Other;
    case 3:
        return intMeCode == 4 ? CalType::Type19 : CalType::Other;
    case 4:
        return intMeCode == 1 ? CalType::Nm : CalType::Other;
    case 5:
        return intMeCode == 1 ? CalType::Mat5 : CalType::Other;
    default:
        return CalType::Other;
    }
}

void SetCalType(typCALINF& rec)
{
    rec.intCalType = CalTypeOf(rec.usrTendon.intCode, rec.usrTendon.intMeCode, rec.usrTendon.intStaNo);
}

bool IsNormalBodyType(int16_t t)
{
    return t != CalType::Ktb && t != CalType::SuperMc && t != CalType::SslM && t != CalType::SslP
        && t != CalType::Kusabi;
}

bool IsNotSslMP(int16_t t)
{
    return t != CalType::SslM && t != CalType::SslP;
}

bool IsNotMultiBody(int16_t t)
{
    return t != CalType::Ktb && t != CalType::SuperMc && t != CalType::Kusabi;
}

bool IsStdLaType(int16_t t)
{
    return t != CalType::Ktb && t != CalType::SslCe && t != CalType::SuperMc && t != CalType::SslM
        && t != CalType::SslP && t != CalType::Kusabi && t != CalType::Qsa;
}

} // namespace lumo::basCal
