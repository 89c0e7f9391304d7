// The simple report of the shown pattern: page 1 with the site texts, the
// section drawing and the chapters of the anchor report that fit the
// pattern's result kind; then the stage table, 37 stages a page, with the
// totals and the averaging method of the slip gradient on the last page.

#include "main/report/preview.h"
#include "main/report/previewjob.h"

#include "anchor/entry/ancinf.h"
#include "anchor/result/typkekka.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/report/mtextra.h"
#include "platform/report/reportengine.h"

#include <QDir>
#include <QTemporaryDir>

#include <cmath>

namespace tervan::preview {

namespace {

// Both the page loop in stages() and KaniHoukokuPageCount use this number, so the two stay in
// step.
constexpr int StagesPerPage = 37;
constexpr double StageRow = 600;

// Halves to the even neighbour, as CLng rounds.
double roundTo(double x, double unit) { return std::nearbyint(x * unit) / unit; }
// Two decimals: 2.125 gives 2.12 and 2.375 gives 2.38.
double R(double x) { return roundTo(x, 100); }

// The section drawing as a picture file for the page: a private temporary
// folder of the run (never the program folder); the pages refer to the file
// until the program ends.
QString savePicture(const QImage& image)
{
    // Being static, the folder lives until the program ends and is then removed with its files.
    // The serial number gives each run its own file, so a later report does not replace the
    // picture an earlier preview still shows.
    static QTemporaryDir folder;
    static int serial = 0;
    // An empty path, here or after a failed save, makes page1 leave the image field unset; the
    // report itself goes on.
    if (image.isNull() || !folder.isValid())
        return {};
    const QString path = QDir(folder.path()).filePath(QStringLiteral("tikeizu-%1.png").arg(++serial));
    return image.save(path, "PNG") ? path : QString();
}

// State of one report run. It keeps references to the context, the input, the result row and the
// anchor data, so these must outlive it, and in.r and in.anc must not be null. The totals grow
// with each stage row, so an object serves for a single pass: page1, then stages.
class KaniRun {
public:
    KaniRun(::report::ReportEngine& c, const PrintContext& ctx, const KaniInput& in, int16_t scale)
        : c_(c), ctx_(ctx), in_(in), r_(*in.r), a_(*in.anc), s_(scale / 100.0)
    {
    }

    void page1(const QString& picture)
    {
        pageNo(1);
        zudovi(QStringLiteral("簡易報告書1.jfm"));
        set("地区名", a_.strDistName);
        set("測線名", a_.strLineName);
        set("備考", a_.strNote);
        if (!picture.isEmpty())
            c_.SetFieldImage(QStringLiteral("IMAGE"), picture);
        c_.DrawForm();
        // Moves below the area of the first form; the chapters that follow are placed relative to
        // this point.
        add(16500);

        landslide();
        layout();
        // bond() draws its chapter but leaves the margin where it was. Its height, from 2500 to
        // 4500 depending on the form, is added before the next form is drawn.
        const double bondStep = bond();
        anchorForm(QStringLiteral("共通C.jfm"));
        add(bondStep);
        c_.DrawForm();
        add(500);
        // anchorage() leaves its last form selected and filled but not drawn, so the drawing is
        // done here, and skipped for a kind without such a chapter.
        if (anchorage())
            c_.DrawForm();
        c_.NewPage();
    }

    void stages()
    {
        // With 80 stages, page 2 takes stages 1 to 37, page 3 takes 38 to 74 and page 4 the last
        // 6. With exactly 37 the second loop does not run. With none, page 2 still gets its title
        // and the totals.
        const int n = in_.stageCount;
        stagePageHead(2);
        for (int i = 0; i < std::min(n, StagesPerPage); ++i)
            stageRow(i);
        for (int c = 0; StagesPerPage * (c + 1) < n; ++c) {
            c_.NewPage();
            stagePageHead(c + 3);
            for (int i = StagesPerPage * (c + 1); i < std::min(n, StagesPerPage * (c + 2)); ++i)
                stageRow(i);
        }
        // Must come after the last row: it uses the sums gathered by stageRow and the margin that
        // row left behind.
        totals();
        c_.DrawForm();
        c_.NewPage();
    }

private:
    void set(const char* field, const QVariant& value) { c_.SetFieldText(QString::fromUtf8(field), value); }
    // Distances are written for scale 100 and shrink or grow with the layout.
    void add(double k) { advance(c_, k * s_); }
    void zudovi(const QString& name) { useForm(c_, ctx_.formFolder, name); }
    void anchorForm(const QString& name) { useForm(c_, ctx_.anchorForms, name); }
    void ell(const char* field) { mtextra::DrawScriptL(QString::fromUtf8(field), c_, in_.mtExtra, in_.times); }
    // Index into the pairs of values held in both units, so it must be 0 or 1.
    size_t u() const { return size_t(in_.unit); }
    size_t t() const { return size_t(in_.tendon); }

    void pageNo(int page)
    {
        // Sets the margin back to the top, so this has to come first on a page. The form is drawn
        // even when numbering is off; just its number field is then left unset.
        c_.TopMargin(0);
        zudovi(QStringLiteral("PageNo.jfm"));
        if (ctx_.pageNo)
            set("Page", page);
        c_.DrawForm();
    }

    void landslide()
    {
        // The step is the height of the form drawn here; the variant with the friction angle needs
        // 500 more.
        double step = 2000;
        if (a_.bytEffClamp == 0) {
            anchorForm(QStringLiteral("地すべり1-1.jfm"));
        } else {
            // sngAngFri holds the tangent, so the angle is worked back from it: 0.5 prints as
            // (φ=26.565°).
            anchorForm(QStringLiteral("地すべり1-2.jfm"));
            set("tanφ", a_.sngAngFri);
            set("φ", QStringLiteral("(φ=") +
                         vb::Format(std::atan(double(a_.sngAngFri)) * 180 / 3.14159265358979, QStringLiteral("0.000")) +
                         QStringLiteral("°)"));
            step = 2500;
        }
        set("単位", QStringLiteral("kN/m"));
        set("Pr_SI", a_.sngGRest[u()]);
        set("θ", vb::Format(r_.theta, QStringLiteral("#0.00")));
        c_.DrawForm();
        add(step);
    }

    void layout()
    {
        double step = 2000;
        // Only the form for type 0 has the planned safety factor, and it is 500 higher for it.
        if (a_.bytCalType == 0) {
            anchorForm(QStringLiteral("地すべり2-1.jfm"));
            set("PFs", a_.sngPSafetyFac);
            step = 2500;
        } else {
            anchorForm(QStringLiteral("地すべり2-2.jfm"));
        }
        set("a", r_.Kankaku);
        set("m", r_.Dansuu);
        set("α", r_.Anckeikaku);
        set("効果", r_.strKouka);
        c_.DrawForm();
        add(step);
    }

    // Draws the bond chapter; returns its height.
    double bond()
    {
        const auto& detail = a_.usrTENDONDetail[t()];
        const float adh = a_.usrTENDON[t()].sngStrsAdh[u()];
        double step = 0;
        // Kind 5 has forms of its own, and its friction value is multiplied by the rate RSI_TauR,
        // which is also printed: 0.8 with a rate of 1.5 shows 1.2.
        if (r_.intKekkaType == 5) {
            // Type 0 prints τ together with the safety factor Fs; the other types print τa and no
            // factor.
            if (a_.bytAssType == 0) {
                anchorForm(QStringLiteral("共通B-RSI1.jfm"));
                set("アンカーランク", r_.strKasetuEikyu);
                set("τ", float(a_.usrCond[u()].sngResFri * detail.RSI_TauR));
                set("Fs", a_.usrCond[0].sngDSafetyFac);
                step = 4500;
            } else {
                anchorForm(QStringLiteral("共通B-RSI2.jfm"));
                set("τa", float(a_.usrCond[u()].sngStrsFri * detail.RSI_TauR));
                step = 4000;
            }
            set("テンドンタイプ", r_.strAncSyubetu);
            for (const char* f : {"記号1", "記号2", "記号3"})
                set(f, QStringLiteral("N/mm"));
            set("τb", adh);
            set("τta", detail.RSI_TauTa);
            set("τR", QStringLiteral("[増加率：") + vb::Format(detail.RSI_TauR, QStringLiteral("0.0")) +
                          QStringLiteral("]"));
        } else {
            if (a_.bytAssType == 0) {
                anchorForm(QStringLiteral("共通B-1.jfm"));
                set("アンカーランク", r_.strKasetuEikyu);
                set("τ_SI", a_.usrCond[u()].sngResFri);
                set("Fs", a_.usrCond[0].sngDSafetyFac);
                step = 3000;
            } else {
                anchorForm(QStringLiteral("共通B-2.jfm"));
                set("τa_SI", a_.usrCond[1].sngStrsFri);
                step = 2500;
            }
            // A zero adhesion means there is no value to show, so a dash goes into a separate
            // field.
            if (adh != 0)
                set("τb_SI", adh);
            else
                set("τb_なし", QStringLiteral("-"));
            set("テンドンタイプ", r_.strAncSyubetu);
            set("記号1", QStringLiteral("N/mm"));
            set("記号2", QStringLiteral("N/mm"));
        }
        c_.DrawForm();
        return step;
    }

    // Fills the anchorage-length chapter of the result kind; false for a kind
    // that has none (nothing more is drawn then).
    bool anchorage()
    {
        // The result kind picks the forms. Kinds with two forms draw the first, move down 1000 and
        // fill the second; in each case the last form is left for the caller to draw.
        const int k = r_.intKekkaType;
        switch (k) {
        case 0:
            anchorForm(QStringLiteral("KTB1-2.jfm"));
            ell("エル");
            ell("エル_2");
            set("単位", QStringLiteral("Td (kN/本)"));
            set("傾角", r_.Anckeikaku);
            set("Td_SI", r_.sngTd);
            set("規格", r_.strKekkaTendon);
            set("n", r_.intTaikataiNum);
            set("dA", r_.sakukoukei);
            set("la", r_.Tei_la);
            set("La", r_.Kettei_La);
            set("lab", lumo::LoadBodySpacing(r_));
            return true;
        case 1:
        case 2:
        case 7:
        case 8:
            anchorForm(QStringLiteral("共通C-21.jfm"));
            ell("エル_2");
            set("周長", k == 1 ? QStringLiteral("周長") : QStringLiteral("見かけ周長"));
            // The subscript names the length printed as lsa in the second form: kind 7 takes it
            // from sngL2, the other kinds here from Tei_lsa.
            if (k == 7)
                set("LsaSoeji2", QStringLiteral("L2"));
            if (k == 8)
                set("LsaSoeji2", QStringLiteral("L2+L3"));
            if (k == 1 || k == 2) {
                ell("エル_1");
                set("LsaSoeji", QStringLiteral("sa"));
            }
            // The heading form must be drawn before the next one is selected.
            c_.DrawForm();
            add(1000);
            anchorForm(QStringLiteral("共通C-22.jfm"));
            set("傾角", r_.Anckeikaku);
            set("Td_SI", r_.sngTd);
            set("規格", r_.strKekkaTendon);
            // A diameter of 0 prints as a dash through its own field; kind 5 below leaves the
            // field unset instead.
            if (r_.mikakekei != 0)
                set("ds", vb::Format(r_.mikakekei, QStringLiteral("##0.0")));
            else
                set("ds_なし", QStringLiteral("-"));
            set("dA", r_.sakukoukei);
            set("lsa", vb::Format(k == 7 ? r_.sngL2 : r_.Tei_lsa, QStringLiteral("0.00")));
            set("la", vb::Format(r_.Tei_la, QStringLiteral("0.00")));
            set("La", r_.Kettei_La);
            return true;
        case 3:
        case 4:
        case 6:
            // Three kinds share these forms and differ in one quantity: kind 3 prints sngShiatutai
            // as LM1 to three decimals, kind 4 the same member as Lp to one, and kind 6 prints
            // Tei_la as la.
            anchorForm(QStringLiteral("共通C-41.jfm"));
            set("支圧体長", k == 3 ? QStringLiteral("LM1") : k == 4 ? QStringLiteral("Lp") : QStringLiteral("la"));
            c_.DrawForm();
            add(1000);
            anchorForm(QStringLiteral("共通C-42.jfm"));
            set("傾角", r_.Anckeikaku);
            set("Td", r_.sngTd);
            set("規格", r_.strKekkaTendon);
            set("dA", r_.sakukoukei);
            set("hr", r_.snghr);
            set("Shiatu", k == 3   ? vb::Format(r_.sngShiatutai, QStringLiteral("0.000"))
                          : k == 4 ? vb::Format(r_.sngShiatutai, QStringLiteral("0.0"))
                                   : vb::Format(r_.Tei_la, QStringLiteral("0.0")));
            set("La", r_.Kettei_La);
            return true;
        case 5:
            anchorForm(QStringLiteral("共通C-RSI1.jfm"));
            ell("エル_1");
            ell("エル_2");
            ell("エル_3");
            c_.DrawForm();
            anchorForm(QStringLiteral("共通C-RSI2.jfm"));
            add(1000);
            set("傾角", r_.Anckeikaku);
            set("Td", r_.sngTd);
            set("規格", r_.strKekkaTendon);
            if (r_.mikakekei != 0)
                set("ds", vb::Format(r_.mikakekei, QStringLiteral("##0.0")));
            set("dA", r_.sakukoukei);
            set("lsa", r_.Tei_lsa);
            set("lsaDash", r_.Tei_lsaDash);
            set("la", r_.Tei_la);
            set("La", r_.Kettei_La);
            return true;
        default:
            return false;
        }
    }

    void stagePageHead(int page)
    {
        pageNo(page);
        zudovi(QStringLiteral("簡易報告書2タイトル.jfm"));
        c_.DrawForm();
        // The row frame is selected but not drawn: stageRow draws it once per stage, so no other
        // form may be selected between the rows.
        zudovi(QStringLiteral("簡易報告書2枠.jfm"));
    }

    // A stage beyond the end of a list counts as 0, so lists shorter than stageCount are accepted.
    static double at(const std::vector<double>& v, int i) { return i < int(v.size()) ? v[size_t(i)] : 0.0; }

    void stageRow(int i)
    {
        // The move comes before the drawing, so the first row lies one row height below the page
        // head.
        add(StageRow);
        const double free = at(in_.freeLength, i);
        const double length = at(in_.anchorLength, i);
        set("dansu", i + 1);
        set("jiyuutyou", R(free));
        set("teityakutyou", in_.anchorageText);
        set("Anc_tyou", R(length));
        set("suberi_koubai", R(at(in_.gradient, i)));
        // The sums take the unrounded values and are rounded once at the end. Three stages of
        // 5.004 m print as 5 each but total 15.01. The anchorage length is the same for every
        // stage; its text is printed and its number is summed.
        totalFree_ += free;
        totalAnchorage_ += in_.anchorage;
        totalLength_ += length;
        c_.DrawForm();
    }

    // Selects and fills the totals form below the last row; stages() draws it. The anchorage total
    // is rounded to one decimal, the other two lengths to two.
    void totals()
    {
        c_.TopMargin(c_.TopMargin() + 2540 + StageRow * s_);
        zudovi(QStringLiteral("簡易報告書2合計.jfm"));
        set("jiyuutyou_kei", R(totalFree_));
        set("teityakutyou_kei", roundTo(totalAnchorage_, 10));
        set("Anc_tyou_kei", R(totalLength_));
        // The average gradient of the summary grid to two decimals, as the
        // document prints it ("0.00" when the grid shows none).
        set("suberi_koubai_kei", in_.averageGradient.isEmpty()
                                     ? QStringLiteral("0.00")
                                     : vb::Format(vb::CDblText(in_.averageGradient), QStringLiteral("####0.00")));
        set("koubai_moji", in_.averageMethod);
        // Two averaging methods get an explanatory note and its ※ sign; with another text, such as
        // 角度固定, both fields stay unset.
        if (in_.averageMethod == QStringLiteral("作図平均")) {
            set("setumei", QStringLiteral("※作図平均:最下段と最上段のアンカーと、すべり面との交点を結んだ直線の勾配 "));
            set("※", QStringLiteral("※"));
        } else if (in_.averageMethod == QStringLiteral("単純平均")) {
            set("setumei", QStringLiteral("※各段のすべり面勾配の総和を段数で除した角度"));
            set("※", QStringLiteral("※"));
        }
    }

    ::report::ReportEngine& c_;
    const PrintContext& ctx_;
    const KaniInput& in_;
    const lumo::TypKekka& r_;
    const lumo::typANCINF& a_;
    double s_;
    double totalFree_ = 0;
    double totalAnchorage_ = 0;
    double totalLength_ = 0;
};

} // namespace

int16_t KaniHoukokuPageCount(int stageCount)
{
    // Rounds up, with at least one table page because stages() draws one even without stages: 0
    // and 37 stages give 2 pages in all, 38 give 3 and 80 give 4.
    const int tablePages = std::max(1, (stageCount + StagesPerPage - 1) / StagesPerPage);
    return int16_t(1 + tablePages);
}

int16_t PrintKaniHoukoku(::report::ReportEngine& c, const PrintContext& ctx, const KaniInput& in, int16_t scale)
{
    beginJob(c, ctx, QStringLiteral("簡易報告書1.jfm"), scale);
    // The file has to exist before page1 refers to it.
    const QString picture = savePicture(in.picture);
    KaniRun run(c, ctx, in, scale);
    // page1 ends with NewPage, and stages() relies on that: it starts drawing page 2 without
    // opening a page itself.
    run.page1(picture);
    run.stages();
    c.End();
    // Counts the pages the engine recorded rather than using KaniHoukokuPageCount.
    return int16_t(c.pages().size());
}

} // namespace tervan::preview
