// The result list of the automatic design on landscape pages: the conditions
// header and ten rows on page 1, 25 rows on every further page, the form
// family chosen by the reaction structure.

#include "main/report/preview.h"
#include "main/report/previewjob.h"

#include "anchor/calc/calcrecord.h"
#include "anchor/entry/ancinf.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/report/reportengine.h"

#include <cmath>

namespace tervan::preview {

namespace {

// Whether a tendon entry's method has a tendon bond stress: the multi-body
// methods are designed by their load bodies instead.
bool hasBondStress(const lumo::typTENINF& t)
{
    return lumo::basCal::IsNotMultiBody(lumo::basCal::CalTypeOf(t.intCode, t.intMeCode, t.intStaNo));
}

// Height at a scale of 100; page() multiplies it by the scale factor, so a scale of 80 puts the
// title at 6960.
constexpr double HeaderHeight = 8700;
constexpr double RowHeight = 520;

struct Family {
    QString title;
    QString row;
    QString endLine;
    // False for the GRASP title, which page() draws as it stands without filling the unit and
    // column titles.
    bool titleFields = true;
};

// Builds the form names from the structure type. Without ijikanri a "0" goes before the extension,
// so type 3 gives List_Title_Genba0.jfm; the end line has no such variant.
Family family(int16_t typeHan, bool ijikanri)
{
    const QString o = ijikanri ? QString() : QStringLiteral("0");
    if (typeHan <= 4)
        return {QStringLiteral("List_Title_Genba%1.jfm").arg(o), QStringLiteral("List_Row_Genba%1.jfm").arg(o),
                QStringLiteral("List_EndLine_Genba.jfm"), true};
    if (typeHan == 5)
        return {QStringLiteral("List_Title_GRASP%1.jfm").arg(o), QStringLiteral("List_Row_GRASP%1.jfm").arg(o),
                QStringLiteral("List_EndLine_Niji.jfm"), false};
    // Types 6 and up land here, and they share their end line with GRASP.
    return {QStringLiteral("List_Title_Niji%1.jfm").arg(o), QStringLiteral("List_Row_Niji%1.jfm").arg(o),
            QStringLiteral("List_EndLine_Niji.jfm"), true};
}

QString setField(::report::ReportEngine& c, const char* name, const QVariant& value)
{
    c.SetFieldText(QString::fromUtf8(name), value);
    return {};
}

// Format(v, "0.00") of a numeric text; other texts as they stand.
QString formatIfNumber(const QString& text, const QString& pattern)
{
    return vb::IsNumeric(text) ? vb::Format(vb::CDblText(text), pattern) : text;
}

// The number of a text as VB's implicit conversion reads it (0 for a text
// that is no number).
double number(const QString& text) { return vb::IsNumeric(text) ? vb::CDblText(text) : 0.0; }

// Two digits of a GRASP size: rounded to a whole number, padded to two.
QString twoDigits(double v) { return vb::Format(vb::Val(vb::Format(v, QStringLiteral("#0"))), QStringLiteral("00")); }

// Draws the list one page at a time. It keeps references to the engine, the context and the input,
// so all three must outlive it; the form family and the scale are fixed at construction.
class ListRun {
public:
    // The scale is a percentage: 80 becomes the factor 0.8 that every height in page() is
    // multiplied by.
    ListRun(::report::ReportEngine& c, const PrintContext& ctx, const KekkaListInput& in, int16_t scale)
        : c_(c), ctx_(ctx), in_(in), s_(scale / 100.0), f_(family(in.typeHan, in.ijikanri))
    {
    }

    void page(int page)
    {
        c_.TopMargin(0);
        pageNo(page);
        // Row numbers count from 1. Page 1 gives last 10 and a first of -14, page 2 gives 11 to
        // 35, page 3 gives 36 to 60. KekkaListPageCount must follow the same split.
        int last = 25 * (page - 1) + 11;
        int first = last - 25;
        last -= 1;
        double position = 0;
        // Negative on page 1 alone, since page 2 already starts at 11. The conditions header takes
        // the space of the missing rows, and the title moves down below it.
        if (first < 0) {
            header();
            first = 1;
            position = vb::CInt(s_ * HeaderHeight);
        }
        // Cuts the last page to the rows that exist: 37 results print rows 36 and 37 on page 3.
        // With no results the loop is skipped, and the title and end line are still drawn.
        last = std::min(last, in_.kekkaCount);
        useForm(c_, ctx_.formFolder, f_.title);
        c_.TopMargin(position);
        if (f_.titleFields)
            title();
        else
            c_.DrawForm();
        useForm(c_, ctx_.formFolder, f_.row);
        for (int i = first; i <= last; ++i) {
            // The step comes before the row because the title line takes the first row height. At
            // a scale of 100 the first row of page 1 lies at 9220 and the tenth at 13900.
            c_.TopMargin(position + s_ * RowHeight);
            // Going on from a whole number sets the row grid. At a scale of 93 the step is 483.6,
            // so the rows of page 2 count on from 484, then 968.
            position = std::round(c_.TopMargin());
            row(i - 1);
        }
        // The margin is not moved on after the last row, so this form is drawn with that row's top
        // margin.
        useForm(c_, ctx_.formFolder, f_.endLine);
        c_.DrawForm();
        c_.NewPage();
    }

private:
    // Without a cell source every cell reads as empty; row() then prints the number and leaves the
    // costs and the size blank.
    QString cell(int col, int index) const { return in_.cells ? in_.cells->cell(col, index) : QString(); }

    void pageNo(int page)
    {
        useForm(c_, ctx_.formFolder, QStringLiteral("ページ.jfm"));
        // The list is landscape: its number is centred on the wider paper.
        c_.SetLayoutName(QStringLiteral("横"));
        // With page numbers switched off the form is still drawn, just without a number in its
        // field.
        if (ctx_.pageNo)
            c_.SetFieldText(QStringLiteral("ページ"), page);
        c_.DrawForm();
    }

    // Sets the quantity unit and the two size column titles by hanType. Types outside 1 to 5 keep
    // the unit (基) and set no column titles.
    void title()
    {
        const int16_t k = in_.hanType;
        QString unit = QStringLiteral("(基)");
        QString tate, yoko;
        if (k == 1 || k == 2) {
            unit = QStringLiteral("(m)");
            tate = QStringLiteral("縦間隔");
            yoko = QStringLiteral("横間隔");
        } else if (k == 3 || k == 4) {
            tate = QStringLiteral("縦長");
            yoko = QStringLiteral("横長");
        } else if (k == 5) {
            unit = QStringLiteral("(㎡)");
            tate = QStringLiteral("縦間隔");
            yoko = QStringLiteral("横間隔");
        }
        c_.SetFieldText(QStringLiteral("suuryou_tani"), unit);
        if (!tate.isEmpty()) {
            c_.SetFieldText(QStringLiteral("TateTitle"), tate);
            c_.SetFieldText(QStringLiteral("YokoTitle"), yoko);
        }
        c_.DrawForm();
    }

    // Fills the conditions block of page 1. An optional value has two fields, one for the number
    // and a なし field for the dash, and one of the two is set. The anchor record must be present,
    // and the unit must be a valid index into its per-unit arrays.
    void header()
    {
        const lumo::typANCINF& a = *in_.anc;
        const int u = in_.unit;
        useForm(c_, ctx_.formFolder, QStringLiteral("List_Header.jfm"));
        setField(c_, "地区名", a.strDistName);
        setField(c_, "測線名", a.strLineName);
        setField(c_, "備考", a.strNote);
        // The values with the digits they are given with, as the document
        // prints them (a bond stress of 0 reads 0.00, a friction of 1 reads 1.00).
        setField(c_, "抑止SI", vb::Format(a.sngGRest[size_t(u)], QStringLiteral("###0.0")));
        // A single tendon of a multi-body method (KTB, SuperMC, wedge) has no
        // tendon bond stress; it reads "-" as in the anchor reports.
        if (in_.resultCount == 1 && hasBondStress(a.usrTENDON[0]))
            setField(c_, "許容付着ＳＩ", vb::Format(a.usrTENDON[0].sngStrsAdh[size_t(u)], QStringLiteral("0.00")));
        else
            setField(c_, "なし４", QStringLiteral("-"));
        if (a.bytAssType != 0) {
            setField(c_, "τTitle", QStringLiteral("定着地盤の許容摩擦応力度"));
            setField(c_, "τa", QStringLiteral("a"));
            setField(c_, "摩擦抵抗ＳＩ", vb::Format(a.usrCond[1].sngStrsFri, QStringLiteral("0.00")));
        } else {
            setField(c_, "τTitle", QStringLiteral("アンカー体の周面摩擦抵抗"));
            setField(c_, "摩擦抵抗ＳＩ", vb::Format(a.usrCond[size_t(u)].sngResFri, QStringLiteral("0.00")));
        }
        if (in_.thetaType == 0)
            setField(c_, "平均角度", vb::Format(in_.theta, QStringLiteral("#0.00")));
        else
            setField(c_, "なし３", QStringLiteral("-"));
        if (a.bytEffClamp == 1)
            setField(c_, "tanφ", vb::Format(a.sngAngFri, QStringLiteral("#0.00000")));
        else
            setField(c_, "なし２", QStringLiteral("-"));
        QString effect = QStringLiteral("締め付け効果");
        // The clamping flag matters here only when the pull flag is 1: both flags at 1 give the
        // joined text, and a pull flag other than 1 keeps the clamping text set above.
        if (a.bytEffPul == 1)
            effect = a.bytEffClamp == 1 ? QStringLiteral("引き止め効果　+　締め付け効果") : QStringLiteral("引き止め効果");
        setField(c_, "アンカー効果", effect);
        if (a.bytCalType == 0)
            setField(c_, "計画安全率", vb::Format(a.sngPSafetyFac, QStringLiteral("0.00")));
        else
            setField(c_, "なし", QStringLiteral("-"));
        if (a.bytAssType == 0)
            setField(c_, "設計安全率", vb::Format(a.usrCond[0].sngDSafetyFac, QStringLiteral("#0.0")));
        else
            setField(c_, "なし5", QStringLiteral("-"));
        // A single tendon type can be named only when there is one result; several results print a
        // dash.
        setField(c_, "テンドンタイプ", in_.resultCount == 1 ? in_.ancSyubetu0 : QStringLiteral("-"));
        static const char* const ranks[] = {"ランクB", "ランクA（常時）", "ランクA（地震時）"};
        // The table has three names, for 0 to 2. A larger value sets no rank, which keeps the
        // index inside the table.
        if (a.bytTensType <= 2)
            setField(c_, "アンカーランク", QString::fromUtf8(ranks[a.bytTensType]));
        setField(c_, "反力体名", in_.hanName);
        c_.DrawForm();
    }

    // Prints one result from its numbered cells. The index counts from 0, and the printed number
    // is one higher.
    void row(int index)
    {
        const auto c = [&](int k) { return cell(k, index); };
        setField(c_, "番号", index + 1);
        setField(c_, "DAN", c(2));
        setField(c_, "SUI", c(3));
        setField(c_, "kaku", c(4));
        setField(c_, "Td_SI", c(5));
        setField(c_, "TERVAN8", c(7));
        setField(c_, "kettei", c(10));
        setField(c_, "danmen_jiyuu", c(11));
        setField(c_, "danmen_teityaku", c(12));
        setField(c_, "danmen_anchor", c(13));
        setField(c_, "an_anchor", c(14));
        // An empty cell 14 means the result has no anchor, and its cost fields are then written as
        // empty texts.
        const bool anchored = !c(14).isEmpty();
        if (anchored) {
            setField(c_, "an_kingaku", c(15));
            // The comparison is by text, so an empty cell 22 also counts as different from "0".
            // The dash appears only when cell 22 is exactly "0" and cell 17 has a cost.
            if (c(22) != QLatin1String("0") || c(17).isEmpty()) {
                setField(c_, "han_suu", formatIfNumber(c(16), QStringLiteral("0.00")));
            } else {
                setField(c_, "ba2", QStringLiteral("-"));
                setField(c_, "han_suu", QString());
            }
            setField(c_, "han_kingaku", c(17));
            setField(c_, "goukei", formatIfNumber(c(18), QStringLiteral("#,###,###")));
        } else {
            for (const char* f : {"an_kingaku", "han_suu", "han_kingaku", "goukei"})
                setField(c_, f, QString());
        }
        if (in_.ijikanri)
            setField(c_, "Iji_kingaku", anchored ? c(26) : QString());
        if (!c(11).isEmpty())
            size(c);
        c_.DrawForm();
    }

    // Writes the size of the reaction structure in the way its family shows it: a product name
    // from type 6 up, lengths and thickness up to type 4, and RC and BP codes for GRASP. The
    // parameter is a template because row() passes its own cell lambda.
    template <class Cell>
    void size(const Cell& c)
    {
        const int16_t t = in_.typeHan;
        if (t >= 6) {
            setField(c_, "KikakuName", c(25));
        } else if (t <= 4) {
            // Texts that are no number count as 0 here, so a row without either length gets no
            // size fields at all.
            if (number(c(20)) == 0 && number(c(21)) == 0)
                return;
            setField(c_, "han_Tate", formatIfNumber(c(20), QStringLiteral("0.00")));
            setField(c_, "han_Yoko", formatIfNumber(c(21), QStringLiteral("0.00")));
            if (c(22) != QLatin1String("0")) {
                setField(c_, "han_Atusa", formatIfNumber(c(22), QStringLiteral("###")));
                setField(c_, "ba", QStringLiteral("×"));
                setField(c_, "Haba", formatIfNumber(c(23), QStringLiteral("###")));
            } else if (!c(31).isEmpty()) {
                setField(c_, "han_suu_2", c(31));
            } else {
                // The dash stands in for a missing thickness only when cell 16 holds a number;
                // otherwise the field is emptied.
                setField(c_, "ba", vb::IsNumeric(c(16)) ? QStringLiteral("-") : QString());
            }
        } else { // GRASP
            if (c(22) != QLatin1String("0")) {
                // Cells 23 and 22 are scaled to two digits each: 0.5 and 300 give 05 and 30, so
                // RC0530.
                setField(c_, "RC", QStringLiteral("RC") + twoDigits(number(c(23)) * 1000 / 100) +
                                       twoDigits(number(c(22)) / 10));
                // Cells 20 and 21 are scaled in the same way: 0.5 and 0.022 give 50 and 22, so
                // BP5022. A part above 99 keeps all its digits.
                setField(c_, "BP", QStringLiteral("BP") + twoDigits(number(c(20)) * 1000 / 10) +
                                       twoDigits(number(c(21)) * 1000));
            } else {
                setField(c_, "RC", c(31));
            }
        }
    }

    ::report::ReportEngine& c_;
    const PrintContext& ctx_;
    const KekkaListInput& in_;
    double s_;
    Family f_;
};

} // namespace

int16_t KekkaListPageCount(int kekkaCount)
{
    // An empty list still takes one page, for the header and the title.
    if (kekkaCount <= 10)
        return 1;
    // Rounds the rows after the first ten up to full pages of 25: 35 results give 2 pages and 36
    // give 3.
    return int16_t(1 + (kekkaCount - 10 + 24) / 25);
}

int16_t PrintKekkaList(::report::ReportEngine& c, const PrintContext& ctx, const KekkaListInput& in, int16_t scale)
{
    // The job is opened with this title form for every family; page() then loads the forms it
    // needs.
    beginJob(c, ctx, QStringLiteral("List_Title_Niji.jfm"), scale);
    c.SetPrinter(1);
    c.SetPrinter(3);
    const int16_t n = KekkaListPageCount(in.kekkaCount);
    ListRun run(c, ctx, in, scale);
    for (int page = 1; page <= n; ++page)
        run.page(page);
    c.End();
    return n;
}

} // namespace tervan::preview
