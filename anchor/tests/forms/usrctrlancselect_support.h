#pragma once
// Helpers of the method choice form tests: small method lists and the open
// method database of a temporary data tree.

#include "../anchordata_support.h"

#include "anchor/catalog/selectionmodel.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>

#include <memory>

namespace lumo::test {

// One method of a test list: number, name, permanent flag and standards as
// (material kind, name).
struct MethodRow {
    int16_t ancNo;
    QString name;
    bool eikyuu;
    QList<std::pair<int16_t, QString>> standards;
};

CSelectAncList makeList(const QList<MethodRow>& methods);

// The (method number, standard name) of every ticked standard, in list order.
QList<std::pair<int, QString>> ticked(const CSelectAncList& list);

// The AncNo of every method of the list, in order.
QList<int> methodNumbers(const CSelectAncList& list);

// A temporary data tree with the method database open for shared use.
class MethodDbFixture {
public:
    MethodDbFixture();
    ~MethodDbFixture();

    AnchorDataTree tree;
    db::Database cn;
    QString path() const { return tree.catalog(QStringLiteral("dbAncKensaku.mdb")); }
    // The (KouhouID, TypeItemID) rows of a mark table, sorted.
    QList<std::pair<int, int>> marks(const QString& table = QStringLiteral("CheckMarkTBL"));
};

} // namespace lumo::test
