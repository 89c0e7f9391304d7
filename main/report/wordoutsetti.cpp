// The installation-range sheet as a document: the sheet's texts, as the
// range window gathered them, into the template of the sheet kind.

#include "main/report/wordout.h"

#include "main/autodesign/hanrept.h"

#include "common/vb/vberror.h"

#include <vector>

namespace tervan::report {

namespace {

// Positions (1..18) of a range's texts and the stems of their fields.
const char* const kStems[19] = {"",           "#縦スパン数",   "#上張出長",     "#下張出長", "#縦長",
                                "#横幅",      "#梁幅",         "#部材高",       "#主鉄筋",   "#本数",
                                "#スターラップ", "#間隔",      "#規格名",       "#のり面勾配", "#取付角",
                                "#アンカー概算工費", "#反力体概算工費", "#維持概算工費", "#概算工費合計"};

// The numbers index kStems and the columns of a sheet row alike. The four cost columns are left
// out because writeSheet adds them for every kind; the default serves kind 4, the only other kind
// let through.
std::vector<int> rangeFields(int16_t kind)
{
    switch (kind) {
    case 1:
        return {1, 2, 3, 6, 7, 8, 9, 10, 11, 13, 14};
    case 2:
        return {1, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14};
    case 3:
        return {1, 4, 5, 12, 13, 14};
    default:
        return {1, 2, 3, 6, 7, 8, 9, 13, 14};
    }
}

void writeSheet(scrivo::WordPrintOut& out, int16_t kind, const WordOutInputs& in)
{
    if (!in.sheet)
        vb::raise(vb::ErrNo::ObjectNotSet);
    const autodesign::SettiSheetData& d = *in.sheet;
    const bool iji = in.IsIjikanri;
    // The form has two variants per kind: kind 2 opens 設置範囲2.doc with maintenance costs and
    // 設置範囲2_1.doc without.
    out.setFormName(QStringLiteral("設置範囲%1%2.doc").arg(kind).arg(iji ? QString() : QStringLiteral("_1")));
    auto field = [&out](const QString& mark, const QString& value) { out.SetFieldText(mark, value, false); };
    field(QStringLiteral("#タイトル#"), d.title);
    field(QStringLiteral("#アンカー水平間隔#"), d.pattern[0]);
    field(QStringLiteral("#縦間隔#"), d.pattern[1]);
    field(QStringLiteral("#設計アンカー力#"), d.pattern[2]);
    field(QStringLiteral("#アンカー傾角#"), d.pattern[3]);
    if (kind == 3 && d.semiSquare45 != 0)
        field(QStringLiteral("#SemiSquerComment#"), QStringLiteral("※反力体は45°傾ける"));
    if (d.limitOn != 0)
        field(QStringLiteral("#取付制限値#"),
              QStringLiteral("アンカー取付角の制限値 =　± ") + d.limitText + QStringLiteral("  (°)"));
    std::vector<int> positions = rangeFields(kind);
    // Position 17 is the maintenance cost, taken only along with the form variant that includes
    // it.
    for (int pos : {15, 16, 17, 18}) {
        if (pos != 17 || iji)
            positions.push_back(pos);
    }
    // Rows count from 1, as do the marks: position 4 of row 3 fills #縦長3#. The first row with an
    // empty span count ends the list, so rows after a gap are not printed.
    for (int i = 1; i <= 10; ++i) {
        const auto& row = d.rows[size_t(i)];
        if (row[1].isEmpty())
            break;
        for (int pos : positions)
            field(QString::fromUtf8(kStems[pos]) + QString::number(i) + QLatin1Char('#'), row[size_t(pos)]);
    }
    // The totals reuse the cost stems with the number 11, one past the ten possible rows.
    field(QStringLiteral("#アンカー概算工費11#"), d.totals[0]);
    field(QStringLiteral("#反力体概算工費11#"), d.totals[1]);
    if (iji)
        field(QStringLiteral("#維持概算工費11#"), d.totals[2]);
    field(QStringLiteral("#概算工費合計11#"), d.totals[3]);
}

} // namespace

void WriteSettiHanni(scrivo::WordPrintOut& out, int16_t kind, const WordOutInputs& in)
{
    out.setFormPath(zudoviRudeFolder(in));
    // Another kind writes no sheet, yet the closing call below still runs.
    if (kind >= 1 && kind <= 4)
        writeSheet(out, kind, in);
    out.DeleteLastLineAfterFlushCurrentDoc(1);
}

} // namespace tervan::report
