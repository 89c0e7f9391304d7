#pragma once
// What the three catalogue access modules (tendon master, tendons, names) do
// alike (internal). Each works on one table of one catalogue file, keyed by
// whole-number columns, through the state it keeps between its open and its
// close; every database error on the way shows the database error box with
// the module's file name and gives the module's failure value.

#include "anchor/catalog/catalogtable.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <functional>

namespace lumo::catalog {

class CatalogModule {
public:
    using State = CatalogTable& (*)();

    // fileName is the catalogue file below the data folder ("dbNAME.mdb"),
    // keyColumns the table's key in its order; state() reaches the held state.
    CatalogModule(QString fileName, QString table, QStringList keyColumns, State state);

    CatalogTable& table() const { return state_(); }

    // Opens the catalogue for exclusive use (see openCatalog) and closes it.
    bool open() const;
    bool close() const;

    // Runs step on the held state and gives its result; after a VB or
    // database error the box has been shown and the result is onError.
    int16_t guarded(int16_t onError, const std::function<int16_t(CatalogTable&)>& step) const;

    // Selects by key: with equal bounds the row with that key by a seek on
    // the table (1 found, 0 not); otherwise every row whose key columns each
    // lie between the bounds' (a box, not a range in key order), in key
    // order, giving their count and standing on the first row (the last with
    // standOnLast). -1 after an error. The next forward read gives the row
    // the selection stands on.
    int16_t select(const QVariantList& low, const QVariantList& high, bool standOnLast = false) const;

    // The row with the key: read() takes what it needs from it. 0 without a
    // row, -1 otherwise, also after an error (one in read() included).
    int16_t lookup(const QVariantList& key, const std::function<void(const db::Recordset&)>& read) const;

    // Deletes the row with the key when there is one: 0, or 1 after an error.
    int16_t remove(const QVariantList& key) const;

    // Stores a record: setFields copies it into the pending row, a new row
    // when no row has the key, the row with the key otherwise. writeAt seeks
    // the key itself; writeSelected writes where a select of the record's
    // key left the row set (found: that select's result), a failed select
    // failing once more as a write with nothing pending. 0, or 1 after an
    // error, with any pending add or edit cancelled.
    int16_t writeAt(const QVariantList& key, const std::function<void(db::Recordset&)>& setFields) const;
    int16_t writeSelected(int16_t found, const std::function<void(db::Recordset&)>& setFields) const;

private:
    // guarded, with a pending add or edit cancelled before the box.
    int16_t run(int16_t onError, bool cancelPending, const std::function<int16_t(CatalogTable&)>& step) const;
    void seekKey(CatalogTable& t, const QVariantList& key) const;
    int16_t write(const std::function<bool(CatalogTable&)>& position,
                  const std::function<void(db::Recordset&)>& setFields) const;

    QString fileName_;
    QString table_;
    QStringList keyColumns_;
    State state_;
};

} // namespace lumo::catalog
