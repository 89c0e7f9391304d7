#pragma once
// The number pattern of every quantity of the limit-state calculation of frame
// beams. The check rounds its stored values through these patterns, and the
// result window and reports print with them, so what is printed is what was
// computed. Stateless; one shared instance.

#include <QString>
#include <cstdint>

class ProjectFormat {
public:
    static const ProjectFormat& instance();

    QString WakuDanmen() const { return QStringLiteral("##0"); }
    QString Gamma() const { return QStringLiteral("0.00"); }
    QString Kajyuu() const { return QStringLiteral("0.00"); }
    QString DanMenseki() const { return QStringLiteral("###0.0"); }
    QString fck() const { return QStringLiteral("#0"); }
    QString Ec() const { return QStringLiteral("#0.0"); }
    QString Es() const { return QStringLiteral("##0"); }
    QString Honsuu() const { return QStringLiteral("#0"); }
    QString Phai() const { return QStringLiteral("#0"); }
    QString fyk() const { return QStringLiteral("##0"); }
    QString fwyk() const { return QStringLiteral("##0"); }
    QString s() const { return QStringLiteral("##0"); }
    QString fyd() const { return QStringLiteral("##0"); }
    QString Alpha() const { return QStringLiteral("0.00"); }
    QString Ecu() const { return QStringLiteral("0.0000"); }
    QString fcd() const { return QStringLiteral("#0.00"); }
    QString p() const { return QStringLiteral("0.00000"); }
    QString beta() const { return QStringLiteral("0.0"); }
    QString Betad() const { return QStringLiteral("0.00"); }
    QString Betap() const { return QStringLiteral("0.00"); }
    QString k1Calc() const { return QStringLiteral("0.00"); }
    QString k2Calc() const { return QStringLiteral("0.0"); }
    QString Mud() const { return QStringLiteral("###0.00"); }
    QString fvcd() const { return QStringLiteral("0.00"); }
    QString Vcd() const { return QStringLiteral("###0.00"); }
    QString Vsd() const { return QStringLiteral("###0.00"); }
    QString Vyd() const { return QStringLiteral("###0.00"); }
    QString fwyd() const { return QStringLiteral("##0"); }
    QString Z() const { return QStringLiteral("##0.0"); }
    QString Vwcd() const { return QStringLiteral("###0.00"); }
    QString fwcd() const { return QStringLiteral("0.00"); }
    QString wa() const { return QStringLiteral("0.000"); }
    QString nDash() const { return QStringLiteral("#0.00"); }
    QString K() const { return QStringLiteral("0.000"); }
    QString j() const { return QStringLiteral("0.000"); }
    QString Sigmase() const { return QStringLiteral("##0.00"); }
    QString k1() const { return QStringLiteral("0.00"); }
    QString k2() const { return QStringLiteral("0.00"); }
    QString w() const { return QStringLiteral("0.000"); }
    QString Ecsd() const { return QStringLiteral("##0"); }
    QString Sigmaa() const { return QStringLiteral("##0"); }
    QString Sigmawpd() const { return QStringLiteral("##0.00"); }
    QString fbod() const { return QStringLiteral("0.000"); }
    QString kc() const { return QStringLiteral("0.000"); }

    // Number of characters after the first "." of the pattern (0 when none).
    static int16_t GetDecimalPoint(const QString& strFormat);
};
