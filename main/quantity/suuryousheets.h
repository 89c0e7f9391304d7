#pragma once
// The four quantity documents, built from the working conditions, the texts
// the conditions window shows and the cost library's material list (one
// group per anchor type, the materials of one anchor). Used by the builder;
// each document has a file of its own.

#include "main/quantity/suuryoudocs.h"
#include "main/quantity/suuryoujyouken.h"
#include "main/quantity/suuryousnapshot.h"

#include <QString>

namespace tervan::quantity {

// What every sheet reads, the window's texts taken once.
struct SheetContext {
    SheetContext(const SuuryouSnapshot& s, CDataSuuryouJyouken& edit, const clsSuuryouList& materials,
                 bool printSoukatu);

    CDataSuuryouJyouken& edit;
    const clsSuuryouList& materials;
    bool printSoukatu;

    QString sakukouType; // drilling method as the list shows it
    QString kouzai;      // steel kind
    QString kumitate;    // assembly
    QString yobina;      // nominal name
    QString bousyoku;    // corrosion-protection caption
    float tdBox;         // the design-load box read as a Single
    QString fai;         // drilling diameter in its shortest form ("90")

    // "<kouzai> , 設計荷重(...) , [<bousyoku> , ]<kumitate> , 削孔長(...)"
    QString tendonWorkKikaku(int16_t sakukouClass) const;
    // "<drilling method> , φ<fai> , <soil class name>" of soil class 1..5.
    QString drillingKikaku(int soilClass) const;
};

// Appends lines to one sheet and writes quantities as the sheets show them.
class SheetLines {
public:
    explicit SheetLines(clsSuuryouCollect& sheet) : sheet_(sheet) {}

    clsSuuryouItem& add();
    void blank() { add(); }
    // A line with its texts; the quantity written to Suryou and then, read
    // back, in the given decimals ("－" for a value of kOwnNoValue).
    clsSuuryouItem& line(const QString& koumoku, const QString& kikaku, const QString& tani, float quantity,
                         int places, const QString& bikou = QString());
    // The anchor material set line: no quantity, "－".
    void materialSet(const QString& yobina);
    // A copy of a cost-library line.
    clsSuuryouItem& copy(const clsSuuryouItem& from);

private:
    clsSuuryouCollect& sheet_;
};

// Quantity text of a Single: "－" for kOwnNoValue, else in `places` decimals.
QString QuantityText(float value, int places);
// A material quantity from the cost library that is used (not -9E10, not -1).
inline bool IsMaterialQuantity(float q)
{
    return q != kLineUnset && q != kLineNotUsed;
}
// The machine-move share: moves / total × count as a Single, kOwnNoValue when
// there is no anchor at all or no move count.
float MoveShare(float moves, double totalAnchors, double count);

void MakeSoukatu(clsSuuryouCollect& out, const SheetContext& c);
// Also stores the grout volume of every type that gets a sheet in c.edit.
void MakeAncTyouList(clsSuuryouList& out, const SheetContext& c);
void MakeSyuukei(clsSuuryouCollect& out, const SheetContext& c);
void MakeTendonTyouList(clsSuuryouList& out, const SheetContext& c);

} // namespace tervan::quantity
