#pragma once
// The entry points the summary and breakdown windows run their outputs
// through: one fresh print or document object per output, set from the
// window's request. Request is any type with the members PrintAmountCol,
// DevoKind, DevoTableType, CurDan, TotalDan, CurRow, AncAtari and
// ExchangeRate (a float or an optional float), so the windows' own request
// type plugs in as it stands:
//
//   setAmountOutputs({&printCostTable<AmountOutputRequest>,
//                     [](const AmountOutputRequest& r, QWidget*) { return writeCostDocument(r); },
//                     &cancelCostDocument});

#include "cost/engine/coststate.h"
#include "cost/print/printamount.h"
#include "cost/print/printamountdoc.h"

#include "docout/output/wordprintout.h"
#include "platform/report/reportengine.h"

#include <QList>

#include <optional>
#include <type_traits>

namespace qost {

namespace detail {

template <class T>
float rateOf(const T& value)
{
    if constexpr (std::is_arithmetic_v<T>)
        return static_cast<float>(value);
    else
        return value ? static_cast<float>(*value) : 0.0f;
}

template <class Target, class Request>
void setFrom(Target& t, const Request& r)
{
    t.PrintAmountCol(r.PrintAmountCol);
    t.DevoKind = r.DevoKind;
    t.DevoTableType = r.DevoTableType;
    t.CurDan = r.CurDan;
    t.TotalDan = r.TotalDan;
    t.CurRow = r.CurRow;
    t.AncAtari = r.AncAtari;
    t.ExchangeRate = rateOf(r.ExchangeRate);
}

} // namespace detail

// Prints the table into the engine and returns the printed pages, also
// kept as the library's spool; nothing when the output was given up after
// an error message.
template <class Request>
std::optional<QList<::report::Page>> printCostTableInto(const Request& request, ::report::ReportEngine& engine)
{
    clsPrintAmount p;
    detail::setFrom(p, request);
    p.Indicate(engine);
    if (state().printSpool.isEmpty())
        return std::nullopt;
    return state().printSpool;
}

// The same through an engine the library holds.
template <class Request>
std::optional<QList<::report::Page>> printCostTable(const Request& request)
{
    static ::report::ReportEngine held;
    return printCostTableInto(request, held);
}

// Writes the table as a document; true when the user cancelled it.
template <class Request>
bool writeCostDocument(const Request& request)
{
    clsPrintAmountDoc d;
    detail::setFrom(d, request);
    d.Indicate();
    const bool cancelled = d.LBoNormalEndFlg;
    d.LBoNormalEndFlg = false;
    return cancelled;
}

// The wait window's cancel: the running document stops at its next step.
inline void cancelCostDocument()
{
    objWordPrintOut().setWordOutErr(scrivo::OutCancel);
}

} // namespace qost
