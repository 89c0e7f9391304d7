#include "anchor/catalog/idconvertor.h"

#include "common/vb/vberror.h"

namespace lumo {

int16_t IdConvertor::ToOldId(int position) const
{
    if (position < 1 || position > static_cast<int>(entries_.size()))
        vb::raise(vb::ErrNo::SubscriptOutOfRange);
    return entries_[static_cast<size_t>(position - 1)].second;
}

int16_t IdConvertor::RevToOldId(int16_t oldId) const
{
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].second == oldId)
            return static_cast<int16_t>(i + 1);
    }
    return 0;
}

void IdConvertor::AddId(int16_t newId, int16_t oldId)
{
    const QString key = QString::number(newId);
    for (const auto& e : entries_) {
        if (e.first == key)
            throw vb::VbError(457, QStringLiteral("このキーは既にこのコレクションの要素に割り当てられています。"));
    }
    entries_.emplace_back(key, oldId);
}

void LoadMethodNumberTable(IdConvertor& conv)
{
    // (KouhouID, method number) in the order the form adds them. Position 27
    // holds the first user-registered slot; KouhouID 27 has no entry.
    static const int16_t table[][2] = {
        {1, 10},  {2, 8},   {3, 6},   {4, 11},  {5, 13},  {6, 17},  {7, 17},  {8, 2},   {9, 7},   {10, 15},
        {11, 16}, {12, 9},  {13, 14}, {14, 5},  {15, 22}, {16, 22}, {17, 27}, {18, 29}, {19, 31}, {20, 1},
        {21, 22}, {22, 22}, {23, 22}, {24, 25}, {25, 24}, {26, 26}, {31, 32}, {28, 18}, {29, 19}, {30, 20},
    };
    for (const auto& e : table)
        conv.AddId(e[0], e[1]);
}

} // namespace lumo
