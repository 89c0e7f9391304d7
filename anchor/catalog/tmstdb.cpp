#include "anchor/catalog/tmstdb.h"

#include "anchor/catalog/catalogmodule.h"
#include "anchor/catalog/catalogreadcheck.h"
#include "anchor/catalog/catalogtexts.h"
#include "anchor/catalog/catalogrows.h"
#include "anchor/entry/anchorstate.h"
#include "platform/msg/messagebox.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <optional>

namespace lumo::basDB_TMST {

using catalog::col;

namespace {

const catalog::CatalogModule& tmst()
{
    static const catalog::CatalogModule module(QStringLiteral("dbTMST.mdb"), QStringLiteral("TMST"),
                                               {QStringLiteral("MT_CODE"), QStringLiteral("MT_MECODE")},
                                               []() -> CatalogTable& { return state().tmstTable; });
    return module;
}

QVariant v16(int16_t x)
{
    return QVariant(static_cast<int>(x));
}

QVariant v32(int32_t x)
{
    return QVariant(static_cast<int>(x));
}

QString sta(const char* stem, int n, const char* suffix = "")
{
    return col(stem, n) + QString::fromLatin1(suffix);
}

QString typName(int i, int j)
{
    return QStringLiteral("MT_TYPNAME%1%2").arg(i + 1).arg(j + 1);
}

// Copies the current row into rec, Null columns taking their defaults.
void getTmstFields(const db::FieldReader& r, typTMSTINF& rec)
{
    rec.intCode = r.int16(QStringLiteral("MT_CODE"), 0);
    rec.intMeCode = r.int16(QStringLiteral("MT_MECODE"), 0);
    rec.strDltFlg = r.text(QStringLiteral("MT_DLTFLG"), QStringLiteral("0"));
    rec.strIntFlg = r.text(QStringLiteral("MT_INTFLG"), QStringLiteral("0"));
    rec.strMeName = r.text(QStringLiteral("MT_MENAME"), QString());
    rec.intStaNum = r.int16(QStringLiteral("MT_STANUM"), 0);
    for (int n = 1; n <= 7; ++n) {
        typTMSTSTAINF& s = rec.usrSTA[static_cast<size_t>(n - 1)];
        s.strStaName = r.text(sta("MT_STANAME", n), QString());
        s.strStaTitl = r.text(sta("MT_STATITL", n), QString());
        s.strSakuF = r.text(sta("MT_SAKUF", n), QStringLiteral("0"));
        s.intPlateNo = r.int16(sta("MT_PLATENO", n), 0);
        s.intNutNo = r.int16(sta("MT_NUTNO", n), 0);
        s.lngTenLd[0] = r.int32(sta("MT_TENLD", n), 0);
        s.lngTenLd[1] = r.int32(sta("MT_TENLD", n, "SI"), 0);
        s.lngSurLd[0] = r.int32(sta("MT_SURLD", n), 0);
        s.lngSurLd[1] = r.int32(sta("MT_SURLD", n, "SI"), 0);
        s.intTeityakugu = r.int16(sta("MT_TEITYAKUGU", n), -1);
    }
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j)
            rec.strTypName[static_cast<size_t>(i)][static_cast<size_t>(j)] = r.text(typName(i, j), QString());
    rec.strAss = r.text(QStringLiteral("MT_ASS"), QString());
    // Older files have no display number: the product code stands in for it.
    if (r.fieldNames().contains(QStringLiteral("MT_MEDISPNO"), Qt::CaseSensitive))
        rec.intMeDispNo = r.int16(QStringLiteral("MT_MEDISPNO"), 0);
    else
        rec.intMeDispNo = rec.intMeCode;
}

// Copies rec into the pending row. The anchorage-device types and the
// processing index are maintained by the catalogue itself. The display
// number is written where the file has its column (older files have none).
void putTmstFields(db::Recordset& rs, const typTMSTINF& rec)
{
    rs.setField(QStringLiteral("MT_CODE"), v16(rec.intCode));
    rs.setField(QStringLiteral("MT_MECODE"), v16(rec.intMeCode));
    rs.setField(QStringLiteral("MT_DLTFLG"), rec.strDltFlg);
    rs.setField(QStringLiteral("MT_INTFLG"), rec.strIntFlg);
    rs.setField(QStringLiteral("MT_MENAME"), rec.strMeName);
    rs.setField(QStringLiteral("MT_STANUM"), v16(rec.intStaNum));
    for (int n = 1; n <= 7; ++n) {
        const typTMSTSTAINF& s = rec.usrSTA[static_cast<size_t>(n - 1)];
        rs.setField(sta("MT_STANAME", n), s.strStaName);
        rs.setField(sta("MT_STATITL", n), s.strStaTitl);
        rs.setField(sta("MT_SAKUF", n), s.strSakuF);
        rs.setField(sta("MT_PLATENO", n), v16(s.intPlateNo));
        rs.setField(sta("MT_NUTNO", n), v16(s.intNutNo));
        rs.setField(sta("MT_TENLD", n), v32(s.lngTenLd[0]));
        rs.setField(sta("MT_SURLD", n), v32(s.lngSurLd[0]));
        rs.setField(sta("MT_TENLD", n, "SI"), v32(s.lngTenLd[1]));
        rs.setField(sta("MT_SURLD", n, "SI"), v32(s.lngSurLd[1]));
    }
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j)
            rs.setField(typName(i, j), rec.strTypName[static_cast<size_t>(i)][static_cast<size_t>(j)]);
    rs.setField(QStringLiteral("MT_ASS"), rec.strAss);
    if (rs.fieldNames().contains(QStringLiteral("MT_MEDISPNO"), Qt::CaseSensitive))
        rs.setField(QStringLiteral("MT_MEDISPNO"), v16(rec.intMeDispNo));
}

// A single-row lookup: read() takes what it needs from the row; 0 without a
// row, -1 otherwise (also after the error box).
int16_t lookup(int16_t code, int16_t meCode, const std::function<void(const db::Recordset&)>& read)
{
    return tmst().lookup({v16(code), v16(meCode)}, read);
}

} // namespace

bool OpenTmstDB()
{
    return tmst().open();
}

bool CloseTmstDB()
{
    return tmst().close();
}

int16_t SelectTmst(int16_t lowCode, int16_t lowMeCode, int16_t highCode, int16_t highMeCode)
{
    return tmst().select({v16(lowCode), v16(lowMeCode)}, {v16(highCode), v16(highMeCode)});
}

int16_t ReadNextTmst(typTMSTINF& rec)
{
    CatalogTable& t = tmst().table();
    // MT_KAKOUKOU has no place in the record but is held to its declaration
    // with the rest of the row; a row the registration added leaves it empty.
    std::optional<int16_t> assembly;
    const int16_t rc = catalog::readNext(t, [&] {
        getTmstFields(t.rows, rec);
        const QString kakoukou = QStringLiteral("MT_KAKOUKOU");
        if (t.rows.fieldNames().contains(kakoukou, Qt::CaseSensitive) && !t.rows.isNull(kakoukou))
            assembly = t.rows.int16(kakoukou);
    });
    if (rc == 0 && !catalog::acceptReadRow(QStringLiteral("dbTMST.mdb"), catalog::tmstReadFault(rec, assembly)))
        return catalog::kRowRefused;
    return rc;
}

int16_t WriteTmst(const typTMSTINF& rec)
{
    // A text wider than its field or a number beyond its range is refused
    // before the row is touched.
    if (catalog::refusedText(catalog::tmstTextRefusal(rec)) || catalog::refusedWrite(catalog::tmstReadFault(rec)))
        return 1;
    const int16_t found = SelectTmst(rec.intCode, rec.intMeCode, rec.intCode, rec.intMeCode);
    return tmst().writeSelected(found, [&](db::Recordset& rs) { putTmstFields(rs, rec); });
}

void ClearTmst(typTMSTINF& rec)
{
    rec.intCode = 0;
    rec.intMeCode = 0;
    rec.strDltFlg = QStringLiteral("0");
    rec.strIntFlg = QStringLiteral("0");
    rec.strMeName.clear();
    rec.intStaNum = 0;
    for (typTMSTSTAINF& s : rec.usrSTA) {
        s.strStaName.clear();
        s.strStaTitl.clear();
        s.strSakuF = QStringLiteral("0");
        s.intPlateNo = 0;
        s.intNutNo = 0;
        s.lngTenLd = {0, 0};
        s.lngSurLd = {0, 0};
    }
    for (auto& row : rec.strTypName)
        for (QString& name : row)
            name.clear();
    rec.strAss.clear();
}

int16_t GetPlateNo(int16_t code, int16_t meCode, int16_t staIndex, int16_t& plateNo, QString& meName,
                   QString& staName)
{
    return lookup(code, meCode, [&](const db::Recordset& r) {
        plateNo = r.int16(col("MT_PLATENO", staIndex + 1));
        staName = r.text(col("MT_STANAME", staIndex + 1));
        meName = r.text(QStringLiteral("MT_MENAME"));
    });
}

int16_t GetNutNo(int16_t code, int16_t meCode, int16_t staIndex, int16_t& nutNo, QString& meName,
                 QString& staName)
{
    return lookup(code, meCode, [&](const db::Recordset& r) {
        nutNo = r.int16(col("MT_NUTNO", staIndex + 1));
        staName = r.text(col("MT_STANAME", staIndex + 1));
        meName = r.text(QStringLiteral("MT_MENAME"));
    });
}

int16_t GetTeityakugu(int16_t code, int16_t meCode, int16_t staIndex, int16_t& teityakugu)
{
    return lookup(code, meCode, [&](const db::Recordset& r) {
        teityakugu = r.int16(col("MT_TEITYAKUGU", staIndex + 1));
    });
}

int16_t GetKakoukou(int16_t code, int16_t meCode, int16_t /*staIndex*/, int16_t& kakoukou)
{
    return lookup(code, meCode, [&](const db::Recordset& r) {
        kakoukou = r.int16(QStringLiteral("MT_KAKOUKOU"));
    });
}

// For a catalogue database the user works on, the lines that say where the
// delivered copy is and how to put it back; empty for any other file.
QString DeliveredCopyNote(const QString& fileName)
{
    // The user's working copies of the delivered catalogue databases: a
    // damaged one is put right by copying the delivered file over it.
    static const QStringList delivered = {QStringLiteral("dbTMST.mdb"), QStringLiteral("dbTENDON.mdb"),
                                          QStringLiteral("dbNAME.mdb"), QStringLiteral("dbAncKensaku.mdb")};
    const QString name = QFileInfo(fileName).fileName();
    if (!delivered.contains(name, Qt::CaseInsensitive) || state().DataPath.isEmpty())
        return QString();
    const QString CR = QStringLiteral("\r");
    const QString working = QDir::toNativeSeparators(QDir::cleanPath(state().DataPath + state().DatabaseFolder));
    const QString defaults = QDir::toNativeSeparators(QDir::cleanPath(state().DataPath + QStringLiteral("Default")));
    return CR + CR + QStringLiteral("プログラムに付属の %1 は次のフォルダにあります。").arg(name) + CR
           + QStringLiteral("  ") + defaults + CR
           + QStringLiteral("これを次のフォルダの %1 に上書きコピーすると、初期設定の内容に戻ります（登録した内容は失われます）。").arg(name)
           + CR + QStringLiteral("  ") + working;
}

void ShowDBError(const QString& fileName, int32_t errNumber, const QString& errText)
{
    const QChar CR = QLatin1Char('\r');
    msg::MsgBox(QStringLiteral("ＤＢに異常が発生しました。") + CR + CR + QStringLiteral("ファイル名：") + fileName + CR
                    + QStringLiteral("エラー番号：") + QString::number(errNumber) + CR
                    + QStringLiteral("エラー内容：") + errText + DeliveredCopyNote(fileName),
                msg::vbCritical | msg::vbOKOnly, QStringLiteral("ＤＢエラー"));
}


} // namespace lumo::basDB_TMST
