#include "anchor/catalog/catalogtexts.h"

#include "anchor/catalog/namedb.h"
#include "anchor/catalog/tendondb.h"
#include "anchor/catalog/tmstdb.h"
#include "common/text/cp932check.h"
#include "platform/msg/messagebox.h"

namespace lumo::catalog {

const std::vector<TextField>& textFields()
{
    // The catalogue files declare their text columns without a width, so
    // each width is chosen here from what shows the text: wide enough for
    // every delivered text, no wider than the control that shows it whole.
    static const std::vector<TextField> fields{
        {TextColumn::CallName, "TENDON", "TD_NAME", "呼び名", 12,
         "the name column of the registration grid shows 13 half-width characters without widening (6 full-width "
         "ones in 12 bytes); the longest delivered name has 10"},
        {TextColumn::PlateName, "NAME", "NM_PLATE", "プレート名称", 24,
         "the name column of the plate and nut name dialog is 24.5 characters wide; the longest delivered name "
         "has 14 bytes"},
        {TextColumn::NutName, "NAME", "NM_NAT", "ナット名称", 24, "as the plate names; the longest delivered has 16"},
        {TextColumn::ProductName, "TMST", "MT_MENAME", "鋼材名", 40,
         "the product list of the registration dialog shows about 40 half-width characters; the longest delivered "
         "name has 27 bytes"},
        {TextColumn::SteelKindName, "TMST", "MT_STANAME/MT_STATITL", "鋼材種別", 12,
         "a user tendon without type names is given the first 12 bytes of its name as its type name and title"},
        {TextColumn::DrillTypeHeading, "TMST", "MT_TYPNAME", "削孔種名", 50,
         "a short heading line of the drilling-diameter grid"},
        {TextColumn::SourceNote, "TMST", "MT_ASS", "出典", 255,
         "no window shows or enters the note: 255, the most a text field of a catalogue file holds; the longest "
         "delivered note has 39 bytes"},
    };
    return fields;
}

const TextField& textField(TextColumn column)
{
    for (const TextField& f : textFields())
        if (f.column == column)
            return f;
    return textFields().front();
}

int textBytes(TextColumn column)
{
    return textField(column).maxBytes;
}

QString textRefusal(TextColumn column, const QString& where, const QString& text)
{
    const TextField& f = textField(column);
    return cp932::fieldRefusal(QString::fromUtf8(f.caption) + where, text, f.maxBytes);
}

namespace {

QString rowWhere(int n)
{
    return QStringLiteral("（%1行目）").arg(n);
}

} // namespace

QString tendonTextRefusal(const typTENDON& row)
{
    return textRefusal(TextColumn::CallName, rowWhere(row.TD_NUM + 1), row.TD_NAME);
}

QString nameTextRefusal(const typNAME& row)
{
    for (int n = 1; n <= 10; ++n) {
        QString r = textRefusal(TextColumn::PlateName, rowWhere(n), row.NM_PLATE[size_t(n - 1)]);
        if (r.isEmpty())
            r = textRefusal(TextColumn::NutName, rowWhere(n), row.NM_NAT[size_t(n - 1)]);
        if (!r.isEmpty())
            return r;
    }
    return {};
}

QString tmstTextRefusal(const typTMSTINF& row)
{
    QString r = textRefusal(TextColumn::ProductName, QString(), row.strMeName);
    for (int k = 1; k <= 7 && r.isEmpty(); ++k) {
        const typTMSTSTAINF& s = row.usrSTA[size_t(k - 1)];
        r = textRefusal(TextColumn::SteelKindName, rowWhere(k), s.strStaName);
        if (r.isEmpty())
            r = textRefusal(TextColumn::SteelKindName, QStringLiteral("の表題（%1行目）").arg(k), s.strStaTitl);
    }
    for (int i = 1; i <= 5 && r.isEmpty(); ++i)
        for (int j = 1; j <= 4 && r.isEmpty(); ++j)
            r = textRefusal(TextColumn::DrillTypeHeading, QStringLiteral("（削孔種%1 の%2行目）").arg(i).arg(j),
                            row.strTypName[size_t(i - 1)][size_t(j - 1)]);
    return r;
}

bool refusedText(const QString& refusal)
{
    if (refusal.isEmpty())
        return false;
    msg::MsgBox(refusal, msg::vbOKOnly | msg::vbExclamation);
    return true;
}

} // namespace lumo::catalog
