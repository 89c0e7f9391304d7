#pragma once
// Distinct values for the members of a labour-rate record that a test numbers
// to prove which cell shows which member: each value lies within the range
// and decimals of the cell that shows the member, so that the file written
// with them is still read. Members take the values of their range in steps of
// the cell's decimals, each a value no other member has while the range has
// one left (0 left out: it stands for a cell never filled in); the second set
// starts half the range further on and never repeats the value a cell shows,
// so that every cell is retyped with a value of its own.

#include "cost/files/bugafile.h"
#include "cost/files/bugarecord.h"
#include "cost/rates/ratelimits.h"

#include <QString>

#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace qost::costtest {

// values(set)[i]: the value of members[i]; set 0 to write, set 1 to retype.
// A member whose cell has no declared range gets base + i as before.
inline std::vector<float> inRangeValues(typBUGA& rec, const std::vector<float*>& members, int set)
{
    const std::vector<float> shown = set == 0 ? std::vector<float>() : inRangeValues(rec, members, 0);
    std::map<const float*, const grid::ColumnLimit*> limits;
    for (const rates::StoredRateCell& c : rates::StoredRateCells(rec))
        if (c.limit)
            limits[c.member] = c.limit;
    std::map<std::tuple<double, double, int>, long> next; // per range: the next step to try
    std::set<float> used;
    std::vector<float> out;
    out.reserve(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        const auto it = limits.find(members[i]);
        if (it == limits.end()) {
            out.push_back((set == 0 ? 0.25f : 0.5f) + float(i));
            continue;
        }
        const grid::ColumnLimit& l = *it->second;
        const double step = std::pow(10.0, -l.decimals);
        long count = std::lround((l.maximum - l.minimum) / step) + 1;
        long first = 0;
        if (l.minimum == 0 && count > 1) { // 0 is read as a cell never filled in
            first = 1;
            --count;
        }
        // The first value of the range not given to another member yet (nor
        // shown in this member's cell), taken in turn per range; once the
        // range has none left, values repeat.
        long& n = next.try_emplace({l.minimum, l.maximum, l.decimals}, set * (count / 2)).first->second;
        float value = 0;
        for (long tries = 0; tries < count; ++tries) {
            const long k = first + n % count;
            ++n;
            value = QString::number(l.minimum + double(k) * step, 'f', l.decimals).toFloat();
            if (!used.count(value) && (shown.empty() || value != shown[i]))
                break;
        }
        used.insert(value);
        out.push_back(value);
    }
    return out;
}

// The labour-rate file holding the record, with the current header and no
// history.
inline QByteArray rateFileBytes(const typBUGA& record)
{
    return basF_BUGA::WriteBugaBytes(QString::fromLatin1(basF_BUGA::kHeader), {}, record);
}

// The editor's message for a refused file: the file name and "無効なファイル",
// then the reason on a line of its own.
inline QStringList refusalLines(const QString& message)
{
    return message.split(QLatin1Char('\r'));
}

// The index-th of count values from minimum on in steps of the decimals,
// wrapped after count: a value of its own for each position of a table whose
// cells take minimum and the count - 1 values above it.
inline float nthRate(long index, double minimum, int decimals, long count)
{
    const double step = std::pow(10.0, -decimals);
    return QString::number(minimum + double(index % count) * step, 'f', decimals).toFloat();
}

} // namespace qost::costtest
