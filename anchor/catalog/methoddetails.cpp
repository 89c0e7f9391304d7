#include "anchor/catalog/methoddetails.h"

#include "anchor/catalog/registrationstate.h"
#include "anchor/criteria/basancini.h"
#include "anchor/entry/anchorhelpers.h"
#include "anchor/entry/anchorstate.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

namespace lumo::methoddetail {

std::vector<int> NamedRows()
{
    std::vector<int> rows;
    const auto& buffer = registrationState().usrTendonRow;
    for (int i = 0; i < kTendonRowsPerKind; ++i) {
        QString name = buffer[size_t(i)].TD_NAME;
        while (name.endsWith(QLatin1Char(' ')))
            name.chop(1);
        if (!name.isEmpty())
            rows.push_back(i);
    }
    return rows;
}

std::array<float, 2> SpacingPair(uint8_t flag)
{
    const CriteriaValues& c = state().criteria;
    return flag == 0 ? c.pusrSpanKTB : c.pusrSpanSuperMC;
}

QString SpacingText(float value)
{
    return basAnchor::FormatAlign(value, QStringLiteral("0.0"), 2, 1);
}

std::optional<float> CheckSpacing(const QString& item, const QString& text, float lowest, float highest)
{
    QString message;
    if (basAnchor::CheckInputRange(item, text, lowest, highest, 1, QStringLiteral("0.0"), message) != 0)
        return std::nullopt;
    // The held value is what the box shows: the entry in one decimal.
    return basAnchor::ValSng(vb::Format(basAnchor::ValSng(text), QStringLiteral("0.0")));
}

bool CheckSpacingOrder(const std::array<float, 2>& pair)
{
    if (pair[0] <= pair[1])
        return true;
    msg::MsgBox(QStringLiteral("耐荷体間隔の指定に誤りがあります。\r最小間隔≦最大間隔の値を指定してください。"),
                msg::vbExclamation, QStringLiteral("入力エラー"));
    return false;
}

int16_t SaveSpacing(uint8_t flag, const std::array<float, 2>& pair)
{
    if (basAncIni::WriteTaikataiSpacing(pair, flag) != 0)
        return 1;
    CriteriaValues& c = state().criteria;
    (flag == 0 ? c.pusrSpanKTB : c.pusrSpanSuperMC) = pair;
    return 0;
}

} // namespace lumo::methoddetail
