// The dispatcher of the main program's documents and the result list of the
// automatic design.

#include "main/report/wordout.h"

#include "main/autodesign/kekkacommands.h"
#include "main/report/anchorlist.h"

#include "anchor/calc/calcrecord.h"
#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/paths/programfolder.h"

#include <QtMath>

namespace tervan::report {

using scrivo::WordPrintOut;

namespace {

// Whether a tendon entry's method has a tendon bond stress: the multi-body
// methods are designed by their load bodies instead.
bool hasBondStress(const lumo::typTENINF& t)
{
    return lumo::basCal::IsNotMultiBody(lumo::basCal::CalTypeOf(t.intCode, t.intMeCode, t.intStaNo));
}

// The one state behind wordOutState and the entry points, built on the first call. It carries what
// the dispatcher does not pass on as arguments, such as the title, the page count and the grid.
WordOutState& mutableState()
{
    static WordOutState s;
    return s;
}

// Gives the root folder with a closing slash whichever form it came in: "C:/app" and "C:/app/"
// both end as "C:/app/". The folder functions append their subfolder directly and rely on it.
QString folderOf(const WordOutInputs& in)
{
    QString f = in.programFolder.isEmpty() ? paths::programFolder() : in.programFolder;
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f;
}

// One field of the open template; the found / not found answer is not used.
void field(WordPrintOut& out, const QString& mark, const QVariant& value)
{
    out.SetFieldText(mark, value, false);
}

// Raises ObjectNotSet for a missing record instead of dereferencing null. Within a writer, that
// error ends up in the dispatcher's catch.
const lumo::typANCINF& ancOf(const WordOutInputs& in)
{
    if (!in.anc)
        vb::raise(vb::ErrNo::ObjectNotSet);
    return *in.anc;
}

// Maps every value other than 1 to 0, so the per-unit arrays are indexed with 0 or 1 whatever the
// caller put in.
int unitIndex(const WordOutInputs& in)
{
    return in.unitSI == 1 ? 1 : 0;
}

// --- the result list --------------------------------------------------------

struct ListFamily {
    QString templ;
    int32_t columns;
    int32_t useFileFlg;
};

// Maintenance cost takes the template without the "0" and adds one column: TypeHan 5 gives
// List_Title_GRASP.doc and 18 columns with it, List_Title_GRASP0.doc and 17 without.
ListFamily familyOf(const WordOutInputs& in)
{
    const bool iji = in.IsIjikanri;
    const QString suffix = iji ? QString() : QStringLiteral("0");
    if (in.TypeHan >= 6)
        return {QStringLiteral("List_Title_Niji%1.doc").arg(suffix), iji ? 17 : 16, 2};
    if (in.TypeHan == 5)
        return {QStringLiteral("List_Title_GRASP%1.doc").arg(suffix), iji ? 18 : 17, 4};
    return {QStringLiteral("List_Title_Genba%1.doc").arg(suffix), iji ? 19 : 18, 1};
}

QString cell(const WordOutInputs& in, int col, int row)
{
    return in.cells ? in.cells->cell(col, row) : QString();
}

bool numeric(const QString& text)
{
    return vb::IsNumeric(text);
}

// The reaction-structure cells of a row (columns 20 to 23, 25, 31). A cell
// that must be a number and is not leaves them empty; the list goes on.
void setStructureCells(clsAnchorList& row, const WordOutInputs& in, int i)
{
    const QString c20 = cell(in, 20, i), c21 = cell(in, 21, i), c22 = cell(in, 22, i), c23 = cell(in, 23, i);
    if (in.TypeHan >= 6) {
        row.SetFieldText(QStringLiteral("#KikakuName#"), cell(in, 25, i));
        return;
    }
    if (in.TypeHan == 5) {
        // With "0" in column 22 no code is built from the sizes; the text of column 31 fills #RC#,
        // and #BP# is not set.
        if (c22 == QLatin1String("0")) {
            row.SetFieldText(QStringLiteral("#RC#"), cell(in, 31, i));
            return;
        }
        // All four are tested before the first conversion, so a row gets both codes or neither.
        if (!numeric(c20) || !numeric(c21) || !numeric(c22) || !numeric(c23))
            return;
        // The cells are scaled to the digits of the codes. With 0.3, 0.05, 300 and 0.5 in columns
        // 20 to 23, a is 30, b 5, c 30 and d 50, which gives RC0530 and BP3050.
        const QString a = vb::Format(vb::CDblText(c22) / 10, QStringLiteral("#0"));
        const QString b = vb::Format(vb::CDblText(c23) * 1000 / 100, QStringLiteral("#0"));
        const QString c = vb::Format(vb::CDblText(c20) * 1000 / 10, QStringLiteral("#0"));
        const QString d = vb::Format(vb::CDblText(c21) * 1000, QStringLiteral("#0"));
        row.SetFieldText(QStringLiteral("#RC#"), QStringLiteral("RC") + formatValue(b, QStringLiteral("00"))
                                                     + formatValue(a, QStringLiteral("00")));
        row.SetFieldText(QStringLiteral("#BP#"), QStringLiteral("BP") + formatValue(c, QStringLiteral("00"))
                                                     + formatValue(d, QStringLiteral("00")));
        return;
    }
    if (!numeric(c20) || !numeric(c21))
        return;
    if (vb::CDblText(c20) == 0 && vb::CDblText(c21) == 0)
        return;
    row.SetFieldText(QStringLiteral("#han_Tate#"), formatValue(c20, QStringLiteral("0.00")));
    row.SetFieldText(QStringLiteral("#han_Yoko#"), formatValue(c21, QStringLiteral("0.00")));
    // The comparison is on text, so only exactly "0" leads to the branches below. There column 31
    // replaces the pair of columns 22 and 23 or, if it is empty, #ba# gets a dash when column 16
    // is a number.
    if (c22 != QLatin1String("0")) {
        row.SetFieldText(QStringLiteral("#han_Atusa#"), formatValue(c22, QStringLiteral("###")) + QStringLiteral("×")
                                                            + formatValue(c23, QStringLiteral("###")));
    } else if (cell(in, 31, i).isEmpty()) {
        row.SetFieldText(QStringLiteral("#ba#"), numeric(cell(in, 16, i)) ? QStringLiteral("-") : QString());
    } else {
        row.SetFieldText(QStringLiteral("#han_Atusa#"), cell(in, 31, i));
    }
}

// Fills one row from grid row i, which counts from 0 while the printed number starts at 1. Two
// columns steer it: an empty 14 blanks the cost and quantity fields, an empty 11 ends the row
// before the structure cells.
void SetKekkaListRow(clsAnchorList& row, const WordOutInputs& in, int i)
{
    row.SetFieldText(QStringLiteral("#番号#"), i + 1);
    row.SetFieldText(QStringLiteral("#DAN#"), cell(in, 2, i));
    row.SetFieldText(QStringLiteral("#SUI#"), cell(in, 3, i));
    row.SetFieldText(QStringLiteral("#kaku#"), cell(in, 4, i));
    row.SetFieldText(QStringLiteral("#Td_SI#"), cell(in, 5, i));
    row.SetFieldText(QStringLiteral("#TERVAN8#"), cell(in, 7, i));
    row.SetFieldText(QStringLiteral("#kettei#"), cell(in, 10, i));
    row.SetFieldText(QStringLiteral("#danmen_jiyuu#"), cell(in, 11, i));
    row.SetFieldText(QStringLiteral("#danmen_teityaku#"), cell(in, 12, i));
    row.SetFieldText(QStringLiteral("#danmen_anchor#"), cell(in, 13, i));
    const QString c14 = cell(in, 14, i);
    row.SetFieldText(QStringLiteral("#an_anchor#"), c14);
    if (!c14.isEmpty()) {
        row.SetFieldText(QStringLiteral("#an_kingaku#"), cell(in, 15, i));
        const QString c16 = cell(in, 16, i);
        // The quantity is printed if column 22 is not "0" or column 17 is empty; otherwise a dash
        // goes to #ba2#. A quantity that is not a number is passed on as it stands.
        if (cell(in, 22, i) != QLatin1String("0") || cell(in, 17, i).isEmpty())
            row.SetFieldText(QStringLiteral("#han_suu#"), numeric(c16) ? formatValue(c16, QStringLiteral("0.00")) : c16);
        else
            row.SetFieldText(QStringLiteral("#ba2#"), QStringLiteral("-"));
        row.SetFieldText(QStringLiteral("#han_kingaku#"), cell(in, 17, i));
        row.SetFieldText(QStringLiteral("#goukei#"), formatValue(cell(in, 18, i), QStringLiteral("#,###,###")));
    } else {
        for (const char* m : {"#an_kingaku#", "#han_suu#", "#han_kingaku#", "#goukei#"})
            row.SetFieldText(QString::fromUtf8(m), QString());
    }
    if (in.IsIjikanri)
        row.SetFieldText(QStringLiteral("#Iji_kingaku#"), c14.isEmpty() ? QString() : cell(in, 26, i));
    if (cell(in, 11, i).isEmpty())
        return;
    setStructureCells(row, in, i);
}

void SetKekkaListTitle(WordPrintOut& out, const WordOutInputs& in)
{
    // The unit of the reaction-structure quantity, as the grid and the paper
    // list give it for the kind.
    const int16_t k = in.HanType;
    field(out, QStringLiteral("#suuryou_tani#"),
          k == 1 || k == 2 ? QStringLiteral("(m)") : k == 5 ? QStringLiteral("(㎡)") : QStringLiteral("(基)"));
    // Kinds 1, 2 and 5 are titled by spacing, 3 and 4 by length. HanType is TypeHan plus 1, so
    // kinds from 6 up, which get no titles here, belong to the GRASP and Niji templates.
    switch (in.HanType) {
    case 1:
    case 2:
    case 5:
        field(out, QStringLiteral("#TateTitle#"), QStringLiteral("縦間隔"));
        field(out, QStringLiteral("#YokoTitle#"), QStringLiteral("横間隔"));
        break;
    case 3:
    case 4:
        field(out, QStringLiteral("#TateTitle#"), QStringLiteral("縦長"));
        field(out, QStringLiteral("#YokoTitle#"), QStringLiteral("横長"));
        break;
    default:
        break;
    }
}

void SetHanryokuTaiName(WordPrintOut& out, const WordOutInputs& in)
{
    field(out, QStringLiteral("#反力体名#"), wordOutState().KekkaListTitle + in.hanSuffix);
}

// Fills the header template, which WriteKekkaList uses on the first page only. Several values that
// may not apply have a second mark for the dash, for example #なし3# in place of #平均角度#.
void WriteKekkaListHeader(WordPrintOut& out, const WordOutInputs& in)
{
    const lumo::typANCINF& a = ancOf(in);
    const int u = unitIndex(in);
    out.setFormName(QStringLiteral("List_Header.doc"));
    field(out, QStringLiteral("#地区名#"), a.strDistName);
    field(out, QStringLiteral("#測線名#"), a.strLineName);
    field(out, QStringLiteral("#備考#"), a.strNote);
    field(out, QStringLiteral("#抑止SI#"), vb::Format(a.sngGRest[size_t(u)], QStringLiteral("###0.0")));
    // A multi-body tendon (KTB, SuperMC, wedge) has no tendon bond stress.
    if (in.ResultCount == 1 && hasBondStress(a.usrTENDON[0]))
        field(out, QStringLiteral("#許容付着SI#"), vb::Format(a.usrTENDON[0].sngStrsAdh[size_t(u)], QStringLiteral("0.00")));
    else
        field(out, QStringLiteral("#なし4#"), QStringLiteral("-"));
    // Both branches put their value in the same mark, so the title has to be set along with it to
    // say which quantity is shown.
    if (a.bytAssType == 0) {
        field(out, QStringLiteral("#τTitle#"), QStringLiteral("アンカー体の周面摩擦抵抗"));
        field(out, QStringLiteral("#摩擦抵抗SI#"), vb::Format(a.usrCond[size_t(u)].sngResFri, QStringLiteral("0.00")));
    } else {
        field(out, QStringLiteral("#τTitle#"), QStringLiteral("定着地盤の許容摩擦応力度"));
        // The allowable friction stress of standard 1, whatever the unit system.
        field(out, QStringLiteral("#摩擦抵抗SI#"), vb::Format(a.usrCond[1].sngStrsFri, QStringLiteral("0.00")));
        field(out, QStringLiteral("#τa#"), QStringLiteral("a"));
    }
    if (in.AutoThetaType == 0)
        field(out, QStringLiteral("#平均角度#"), vb::Format(in.AutoTheta, QStringLiteral("#0.00")));
    else
        field(out, QStringLiteral("#なし3#"), QStringLiteral("-"));
    if (a.bytEffClamp == 1)
        field(out, QStringLiteral("#tanφ#"), vb::Format(a.sngAngFri, QStringLiteral("#0.00000")));
    else
        field(out, QStringLiteral("#なし2#"), QStringLiteral("-"));
    QString effect;
    if (a.bytEffPul == 1)
        effect = a.bytEffClamp == 1 ? QStringLiteral("引き止め効果　+　締め付け効果") : QStringLiteral("引き止め効果");
    else
        effect = QStringLiteral("締め付け効果");
    field(out, QStringLiteral("#アンカー効果#"), effect);
    if (a.bytCalType == 0)
        field(out, QStringLiteral("#計画安全率#"), vb::Format(a.sngPSafetyFac, QStringLiteral("0.00")));
    else
        field(out, QStringLiteral("#なし#"), QStringLiteral("-"));
    field(out, QStringLiteral("#設計安全率#"),
          a.bytAssType == 0 ? vb::Format(a.usrCond[0].sngDSafetyFac, QStringLiteral("#0.0")) : QStringLiteral("-"));
    // AncSyubetu0 describes the first tendon only, so it is printed for a single result; any other
    // count shows a dash.
    field(out, QStringLiteral("#テンドンタイプ#"), in.ResultCount == 1 ? in.AncSyubetu0 : QStringLiteral("-"));
    switch (a.bytTensType) {
    case 0:
        field(out, QStringLiteral("#アンカーランク#"), QStringLiteral("ランクB"));
        break;
    case 1:
        field(out, QStringLiteral("#アンカーランク#"), QStringLiteral("ランクA（常時）"));
        break;
    case 2:
        field(out, QStringLiteral("#アンカーランク#"), QStringLiteral("ランクA（地震時）"));
        break;
    default:
        break;
    }
}

// Runs one output from start to end: name the document, start it, write by mode, end it, record a
// cancel. An exception from a writer does not reach the caller, who learns of a cancel through
// WordOutCancelled.
void WordOutDispatch(int32_t mode, int16_t subFlag, const WordOutInputs& in)
{
    WordOutState& s = mutableState();
    WordPrintOut& out = WordOutObject();
    switch (mode) {
    case 1:
        out.setDocumentName(subFlag != 0 ? QStringLiteral("アンカー選定条件") : QStringLiteral("自動設計結果一覧表"));
        break;
    case 2:
        out.setDocumentName(QStringLiteral("簡易報告書"));
        break;
    case 3:
        out.setDocumentName(QStringLiteral("設置範囲"));
        break;
    default:
        break;
    }
    out.WordStart();
    // Cleared for each run, since the state outlives it and would otherwise still report an
    // earlier cancel.
    s.WordOutCancelled = false;
    const int32_t started = out.WordOutErr();
    if (started != scrivo::VertionErr && started != scrivo::NonExistence) {
        try {
            if (mode == 1 && subFlag != 0) {
                WriteSenteiJyouken(out, in);
            } else if (mode == 1) {
                // Set before the writer, which takes its number of pages from the state; with 0
                // there it would write no table.
                s.KekkaListPageCount = kekkaListPages(in.KekkaCount);
                WriteKekkaList(out, in);
            } else if (mode == 2) {
                WriteKaniHoukoku(out, in);
            } else if (mode == 3) {
                // The kind comes from the state, where OutputSettiHanni put it, as the dispatcher
                // has no argument for it.
                WriteSettiHanni(out, s.SettiHanniKind, in);
            }
        } catch (...) {
            // Whatever failed (a template, a cancel, a value) ends the writing.
            // A failure of our own leaves the output in error too, so that the
            // unfinished document is closed unsaved rather than shown.
            if (out.WordOutErr() == scrivo::NonErr)
                out.setWordOutErr(scrivo::OthersErr);
        }
    }
    // Read before WordEnd, so the answer does not depend on the error value WordEnd leaves behind.
    const bool cancelled = out.WordOutErr() == scrivo::OutCancel;
    out.WordEnd();
    if (cancelled)
        s.WordOutCancelled = true;
}

} // namespace

WordOutState& wordOutState()
{
    return mutableState();
}

// Replaces the contents of the state, including the document object it owns. A reference obtained
// from WordOutObject before this call dangles afterwards; one to the state itself stays valid.
void resetWordOutState()
{
    mutableState() = WordOutState();
}

scrivo::WordPrintOut& WordOutObject()
{
    WordOutState& s = mutableState();
    if (!s.WordOutObject)
        s.WordOutObject = std::make_unique<WordPrintOut>();
    return *s.WordOutObject;
}

QString zudoviRudeFolder(const WordOutInputs& in)
{
    return folderOf(in) + QStringLiteral("ZudoviRude/");
}

QString chapterFolder(const WordOutInputs& in)
{
    return folderOf(in) + QStringLiteral("AnchorData/form/");
}

int32_t kekkaListPages(int32_t n)
{
    if (n <= 10)
        return 1;
    // Adding 24 before dividing by 25 rounds up: 11 and 35 patterns give 2 pages, 36 give 1 + 50 /
    // 25 = 3.
    return 1 + (n - 10 + 24) / 25;
}

// Writes the pages in order, each with the family's title template and a table of its rows, the
// first also with the header. The page count must already be in the state and match KekkaCount,
// because rows beyond the last counted page are not written.
void WriteKekkaList(WordPrintOut& out, const WordOutInputs& in)
{
    out.setFormPath(zudoviRudeFolder(in));
    const ListFamily fam = familyOf(in);
    const int32_t n = in.KekkaCount;
    const int32_t pages = wordOutState().KekkaListPageCount;
    for (int32_t p = 1; p <= pages; ++p) {
        // Page 1 holds rows 1 to 10, page 2 rows 11 to 35, page 3 rows 36 to 60. The end is cut to
        // n, so 12 patterns put two rows on page 2. This split must stay in step with
        // kekkaListPages.
        const int32_t first = p == 1 ? 1 : 25 * p - 39;
        const int32_t last = std::min(p == 1 ? 10 : 25 * p - 15, n);
        if (p == 1)
            WriteKekkaListHeader(out, in);
        out.setFormName(fam.templ);
        SetKekkaListTitle(out, in);
        scrivo::RowList rows;
        for (int32_t j = first; j <= last; ++j) {
            // The row receives the address of the flag, not its value, so in has to outlive the
            // rows.
            auto row = std::make_shared<clsAnchorList>(&in.IsIjikanri);
            row->setUseFileFlg(fam.useFileFlg);
            SetKekkaListRow(*row, in, j - 1);
            rows.append(row);
        }
        // With no patterns, first is 1 and last 0, so the single page gets a table with a row
        // count of 0.
        out.MakeTable(rows, fam.columns, std::max(0, last - first + 1), 6, 0);
        out.SetBorderLineOfRow(5, -3, 6);
        out.SetBorderLineOfTable(-3, 6);
        out.moveToEndOfDocument();
        if (p != pages)
            out.NewPage();
        SetHanryokuTaiName(out, in);
    }
    if (in.IsPrintPageNo)
        out.SetPageNo(1, 0);
    out.PageSet(10, 10, 10, 10, 10, 10, 297, 210);
}

// --- entry points ------------------------------------------------------------

void OutputKekkaList(const QString& title, const WordOutInputs& in)
{
    // Stored first, because the dispatcher hands the writer only in, and SetHanryokuTaiName reads
    // the title from the state.
    mutableState().KekkaListTitle = title;
    WordOutDispatch(1, 0, in);
}

void OutputKaniHoukoku(const GridText& grid, const std::array<QVariant, 8>& values, const WordOutInputs& in)
{
    WordOutState& s = mutableState();
    for (size_t i = 0; i < values.size(); ++i)
        s.KaniHoukokuValues[i] = values[i];
    // The function stays in the state after the output, until the next call or a reset, and what
    // it captures is held that long.
    s.KaniHoukokuGrid = grid;
    WordOutDispatch(2, 0, in);
}

void OutputSettiHanni(int16_t kind, const WordOutInputs& in)
{
    mutableState().SettiHanniKind = kind;
    WordOutDispatch(3, 0, in);
}

void OutputSenteiJyouken(const WordOutInputs& in)
{
    // Shares mode 1 with the result list; the second argument picks the selection conditions, for
    // the document name and the writer alike.
    WordOutDispatch(1, 1, in);
}

} // namespace tervan::report
