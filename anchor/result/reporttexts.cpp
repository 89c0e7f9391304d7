#include "anchor/result/reporttexts.h"

namespace lumo::basReport {

QString AncRankText(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral("ランクB");
    case 1:
        return QStringLiteral("ランクA(常時)");
    case 2:
        return QStringLiteral("ランクA(地震時)");
    default:
        return QString();
    }
}

QString KoukaText(int clamping, int pulling)
{
    QString text;
    if (clamping == 1)
        text = QStringLiteral("締め付け");
    if (pulling == 1) {
        if (!text.isEmpty())
            text += QStringLiteral("＋");
        text += QStringLiteral("引き止め");
    }
    if (!text.isEmpty())
        text += QStringLiteral("効果");
    return text;
}

} // namespace lumo::basReport
