#pragma once
// The row protocol of document tables: what every row object handed to
// WordPrintOut::MakeTable or SetTable offers. The row classes belong to the
// calling reports; a table's rows come in a list numbered from 1.

#include "common/vb/vblist.h"

#include <QVariant>

#include <cstdint>
#include <memory>

namespace scrivo {

class RowObject {
public:
    virtual ~RowObject() = default;
    // The text of value k of the row (k from 0), as a value that converts
    // to text.
    virtual QVariant Values(int32_t k) = 0;
    // The table column (from 1) value k belongs in (spelled so).
    virtual QVariant Colums(int32_t k) = 0;
};

using RowList = vb::List<std::shared_ptr<RowObject>>;

} // namespace scrivo
