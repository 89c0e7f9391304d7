// Every printed formula of the reaction-structure reports follows from the
// numbers printed beside it. Structures are calculated as an engineer enters
// them (the frame calculation and section design with the ticked candidate,
// the limit-state check, the GRASP plate and the ticked product standard as
// their result windows calculate them, the steel waler, bracket and pedestal
// checks over the delivered tables); the paper report is recorded by the report engine, and one table of
// (report, layout, formula as printed, the operation on the printed fields,
// result field) is checked over the recorded pages: the page prints the
// formula, and the operation recomputed from the printed operands gives the
// printed value within the rounding the printed digits allow.

#include "block_fullreport_fixture.h"
#include "grasp_example.h"
#include "report_limitstate_frame.h"
#include "steelreport_support.h"

#include "reaction/frame/hanryokunumeric.h"
#include "reaction/report/prnrtn.h"
#include "reaction/result/graspresultview.h"
#include "reaction/result/nijigrids.h"
#include "reaction/result/nijiselection.h"
#include "reaction/state/modulestate.h"
#include "reaction/steel/bracketcheck.h"
#include "reaction/steel/pedestalcheck.h"
#include "reaction/steel/walercheck.h"
#include "reaction/tables/baskikaku.h"

#include "platform/paths/programfolder.h"
#include "platform/report/reportengine.h"
#include "platform/reportrender/pdfoutput.h"
#include "testsupport/datatree.h"

#include <QDir>
#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace kovo {
namespace {

// ---- printed numbers -------------------------------------------------------

// A number as printed: its value and the unit of its last digit.
struct Printed {
    double value = 0;
    double ulp = 1;
    bool ok = false;
};

Printed readPrinted(QString text)
{
    text.remove(QLatin1Char(' ')).remove(QChar(0x3000)).remove(QLatin1Char(','));
    Printed p;
    p.value = text.toDouble(&p.ok);
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    p.ulp = dot < 0 ? 1 : std::pow(10.0, -double(text.size() - dot - 1));
    return p;
}

// One placed layout of the recorded pages: its field values and everything
// printed inside it (fixed texts and values) in reading order.
struct PlacedLayout {
    QMap<QString, QString> fields;
    QString text;
};

QString squeezed(QString s)
{
    s.remove(QLatin1Char(' ')).remove(QChar(0x3000));
    return s;
}

// The n-th placement (from 1) of layout stem ("A|B": either) in the pages;
// empty fields when the report never placed it.
PlacedLayout placed(const QList<report::Page>& pages, const QString& stem, int n = 1)
{
    PlacedLayout out;
    int seen = 0;
    for (const report::Page& page : pages) {
        for (const report::PageBlock& b : page.blocks) {
            const QStringList stems = stem.split(QLatin1Char('|'));
            if (!stems.contains(b.form.section(QLatin1Char('.'), 0, 0).trimmed()) || ++seen != n)
                continue;
            for (const report::BlockField& f : b.fields)
                if (f.filled)
                    out.fields.insert(f.name, f.value);
            QList<const report::PageItem*> items;
            for (const report::PageItem& it : page.items)
                if (it.kind == report::PageItem::Text && b.extent.contains(it.box.center()))
                    items << &it;
            std::stable_sort(items.begin(), items.end(), [](const report::PageItem* a, const report::PageItem* c) {
                if (std::abs(a->box.top() - c->box.top()) > 1)
                    return a->box.top() < c->box.top();
                return a->box.left() < c->box.left();
            });
            for (const report::PageItem* it : items)
                out.text += it->text;
            out.text = squeezed(out.text);
            return out;
        }
    }
    return out;
}

// ---- the operation ----------------------------------------------------------

// A small evaluator of the table's operations: numbers, {field}, + - * /,
// ^2, sqrt(…), cosd(…) of degrees, pi and parentheses. Field values come
// from a lookup so that the check can try every end of the printed rounding.
class Operation {
public:
    Operation(QString text, std::function<double(const QString&)> field) : s_(std::move(text)), field_(std::move(field)) {}

    double value()
    {
        pos_ = 0;
        const double v = sum();
        if (pos_ != s_.size())
            ok_ = false;
        return v;
    }
    bool ok() const { return ok_; }

private:
    QChar peek()
    {
        while (pos_ < s_.size() && s_[pos_] == QLatin1Char(' '))
            ++pos_;
        return pos_ < s_.size() ? s_[pos_] : QChar();
    }
    double sum()
    {
        double v = product();
        for (QChar c = peek(); c == QLatin1Char('+') || c == QLatin1Char('-'); c = peek()) {
            ++pos_;
            const double r = product();
            v = c == QLatin1Char('+') ? v + r : v - r;
        }
        return v;
    }
    double product()
    {
        double v = power();
        for (QChar c = peek(); c == QLatin1Char('*') || c == QLatin1Char('/'); c = peek()) {
            ++pos_;
            const double r = power();
            v = c == QLatin1Char('*') ? v * r : v / r;
        }
        return v;
    }
    double power()
    {
        double v = atom();
        if (peek() == QLatin1Char('^')) {
            ++pos_;
            v = std::pow(v, atom());
        }
        return v;
    }
    double atom()
    {
        const QChar c = peek();
        if (c == QLatin1Char('(')) {
            ++pos_;
            const double v = sum();
            if (peek() != QLatin1Char(')'))
                ok_ = false;
            ++pos_;
            return v;
        }
        if (c == QLatin1Char('{')) {
            const qsizetype end = s_.indexOf(QLatin1Char('}'), pos_);
            const QString name = s_.mid(pos_ + 1, end - pos_ - 1);
            pos_ = end + 1;
            return field_(name);
        }
        if (s_.mid(pos_, 5) == QStringLiteral("sqrt(")) {
            pos_ += 4;
            return std::sqrt(atom());
        }
        if (s_.mid(pos_, 5) == QStringLiteral("cosd(")) {
            pos_ += 4;
            return std::cos(atom() * 3.1415926535897 / 180);
        }
        if (s_.mid(pos_, 2) == QStringLiteral("pi")) {
            pos_ += 2;
            return 3.1415926535897;
        }
        const qsizetype start = pos_;
        while (pos_ < s_.size() && (s_[pos_].isDigit() || s_[pos_] == QLatin1Char('.')))
            ++pos_;
        bool ok = false;
        const double v = s_.mid(start, pos_ - start).toDouble(&ok);
        ok_ = ok_ && ok;
        return v;
    }

    QString s_;
    std::function<double(const QString&)> field_;
    qsizetype pos_ = 0;
    bool ok_ = true;
};

QStringList fieldsOf(const QString& operation)
{
    QStringList names;
    for (qsizetype at = operation.indexOf(QLatin1Char('{')); at >= 0; at = operation.indexOf(QLatin1Char('{'), at + 1)) {
        const QString name = operation.mid(at + 1, operation.indexOf(QLatin1Char('}'), at) - at - 1);
        if (!names.contains(name))
            names << name;
    }
    return names;
}

// ---- the table --------------------------------------------------------------

enum class Structure { FrameAllowable, FrameGravitational, FlatBlock, FlatBlockCrossing, FlatBlockTwoWays,
                       FlatBlockElastic, CrossBlock, Slab,
                       LimitStateFrame, SteelWaler, Grasp, GraspCorrected, Product, ProductCorrected, SteelBracket, SteelPedestal };

const char* nameOf(Structure k)
{
    switch (k) {
    case Structure::FrameAllowable: return "slope frame (allowable stresses)";
    case Structure::FrameGravitational: return "slope frame (gravitational units)";
    case Structure::FlatBlock: return "flat block";
    case Structure::FlatBlockCrossing: return "flat block (load over both beams less their crossing)";
    case Structure::FlatBlockTwoWays: return "flat block (half the load on each beam)";
    case Structure::FlatBlockElastic: return "flat block on elastic foundation";
    case Structure::CrossBlock: return "cross block";
    case Structure::Slab: return "continuous slab";
    case Structure::LimitStateFrame: return "slope frame (limit states)";
    case Structure::SteelWaler: return "steel waler";
    case Structure::Grasp: return "GRASP pressure plate";
    case Structure::GraspCorrected: return "GRASP pressure plate (corrected anchor force)";
    case Structure::Product: return "secondary product";
    case Structure::ProductCorrected: return "secondary product (corrected anchor force)";
    case Structure::SteelBracket: return "steel brackets";
    case Structure::SteelPedestal: return "steel pedestal";
    }
    return "";
}

struct FormulaCase {
    Structure structure;
    const char* layout;
    const char* printed;   // the formula as the page prints it
    const char* operation; // the same on the printed fields
    const char* result;    // the field that prints its value
    int placement = 1;
};

// Every structure's pages with a formula and the numbers it works on.
const std::vector<FormulaCase>& formulaCases()
{
    static const std::vector<FormulaCase> cases = {
        // Ground bearing: the crossing of the beams is counted once.
        {Structure::FrameAllowable, "N131_4", "A＝l1×b1＋l2×b2−b1×b2＝", "{l1}*{b1}+{l2}*{b2}-{b1_1}*{b2_1}", "A"},
        {Structure::FrameGravitational, "N131_4", "A＝l1×b1＋l2×b2−b1×b2＝", "{l1}*{b1}+{l2}*{b2}-{b1_1}*{b2_1}",
         "A"},
        // Shear carried by the concrete with stirrups, half of τca over the section.
        {Structure::FrameAllowable, "N15y_1", "Sc＝τca×b×j×d／2＝", "{τca}*{b}*{j}*{d}/2", "Sc"},
        {Structure::FrameGravitational, "N15y_1", "Sc＝τca×b×j×d／2＝", "{τca}*{b}*{j}*{d}/2", "Sc"},
        {Structure::FrameAllowable, "N15y_1", "Sc＝τca×b×j×d／2＝", "{τca}*{b}*{j}*{d}/2", "Sc", 2},
        {Structure::FlatBlock, "N15y_1", "Sc＝τca×b×j×d／2＝", "{τca}*{b}*{j}*{d}/2", "Sc"},
        // The anchor force spread over both beams, their crossing counted once.
        {Structure::FlatBlockCrossing, "H142_2", "w＝Td／(lh＋lw−b)", "{Td}/({lh}+{lw}-{b})", "w1"},
        {Structure::FlatBlockTwoWays, "H142_4", "w1＝Td／2／lh", "{Td}/2/{lh}", "w1"},
        {Structure::FlatBlockTwoWays, "H142_4", "w2＝Td／2／lw", "{Td}/2/{lw}", "w2"},
        // Bearing stress under the plate: the loaded area less the box-out.
        {Structure::FlatBlock, "N171_1", "Aa＝u²−πD²／4＝", "{u_2}^2-pi*{D_2}^2/4", "Aa"},
        {Structure::FlatBlock, "N171_1", "A＝b×b＝", "{b_2}*{b_2_1}", "A"},
        {Structure::FlatBlock, "N171_1", "σb＝Td", "{Td}*1000/{Aa}", "σb"},
        {Structure::FlatBlockElastic, "N171_1", "Aa＝u²−πD²／4＝", "{u_2}^2-pi*{D_2}^2/4", "Aa"},
        {Structure::CrossBlock, "N171_1", "Aa＝u²−πD²／4＝", "{u_2}^2-pi*{D_2}^2/4", "Aa"},
        {Structure::Slab, "N171_1", "Aa＝u²−πD²／4＝", "{u_2}^2-pi*{D_2}^2/4", "Aa"},
        // Bond stress, at half where stirrups carry the shear.
        {Structure::FrameAllowable, "N15X_1", "τo＝Smax×10^3／(U×n×j×d)／2", "{Smax}*1000/({U}*{本数}*{j}*{d})/2", "τo"},
        {Structure::FrameGravitational, "N15X_1", "τo＝Smax×10^3／(U×n×j×d)／2", "{Smax}*1000/({U}*{本数}*{j}*{d})/2",
         "τo"},
        {Structure::FlatBlock, "N15X_1", "τo＝Smax×10^3／(U×n×j×d)／2", "{Smax}*1000/({U}*{本数}*{j}*{d})/2", "τo"},
        {Structure::FlatBlockElastic, "N15X_2", "τo＝Smax×10^3／(U×n×j×d)U", "{Smax}*1000/({U}*{本数}*{j}*{d})", "τo"},
        {Structure::CrossBlock, "N15X_1", "τo＝Smax×10^3／(U×n×j×d)／2", "{Smax}*1000/({U}*{本数}*{j}*{d})/2", "τo"},
        {Structure::Slab, "N15X_2", "τo＝Smax×10^3／(U×n×j×d)U", "{Smax}*1000/({U}*{本数}*{j}*{d})", "τo"},
        // Concrete stress of single bars from the steel stress: σc = σs / m.
        {Structure::FlatBlock, "N152_3", "σc＝σs／m＝", "{σs}/{m}", "σc"},
        {Structure::FlatBlockElastic, "N152_3", "σc＝σs／m＝", "{σs}/{m}", "σc"},
        {Structure::CrossBlock, "N152_3", "σc＝σs／m＝", "{σs}/{m}", "σc"},
        {Structure::Slab, "N152_3", "σc＝σs／m＝", "{σs}/{m}", "σc"},
        // Lap length of a limit-state frame: the bar diameter as the check uses it.
        {Structure::LimitStateFrame, "NTugiteSeinou4", "kc＝c／φ＋15At／(sφ)＝", "{cMin}/{phai}+15*{At}/({s}*{phai_1})",
         "kc"},
        {Structure::LimitStateFrame, "NTugiteSeinou6", "d＝α×fyd×φ／(4fbod)＝", "{Alpha_1}*{fyd}*{phai}/(4*{fbod})",
         "ld"},
        // Steel waler: the force of ln + 1 anchors over the whole waler.
        {Structure::SteelWaler, "O131_1|O131_2", "Wxn=Tdx・m/(n+m)・(ln+1)/(", "{Tdx}*{m}/({n}+{m})*({ln}+1)/({ll}+{l}*{ln}+{lr})",
         "Wxn"},
        {Structure::SteelWaler, "O1331_1|O1331_2", "Wxm=Tdx・n/(n+m)・(ln+1)/(",
         "{Tdx}*{n}/({n}+{m})*({ln}+1)/({ll}+{l}*{ln}+{lr})", "Wxm"},
        // GRASP plate: ground bearing, the RC plate as a cantilever of n, the
        // bearing under the base plate and the base plate itself.
        {Structure::Grasp, "G111_1", "d=h-c-0.016=", "{h}-{c}-0.016", "d"},
        {Structure::Grasp, "G12", "A=L²=", "{L}^2", "ARC"},
        {Structure::Grasp, "G12", "q=Td/A=", "{Td}/{ARC}", "q"},
        {Structure::Grasp, "G131", "w=Td/L=", "{Td}/{L}", "w"},
        // The anchor force corrected for the two angles of the anchor.
        {Structure::GraspCorrected, "G111_3", "Td'=Td・cosζ・cosψ=", "{Td}*cosd({ζ})*cosd({φ})", "Tddash"},
        {Structure::ProductCorrected, "Niji'", "Td'=Td・cosζ・cosψ=", "{Td}*cosd({ζ})*cosd({φ})", "Tddash"},
        {Structure::Grasp, "G131", "Mmax=w・n²/2=", "{w}*{n}^2/2", "MmaxRC"},
        {Structure::Grasp, "G131", "Smax=w・n=", "{w}*{n}", "SmaxRC"},
        {Structure::Grasp, "N152_1", "p＝As／(b×d)＝", "{As}/({b}*{d})", "p"},
        {Structure::Grasp, "N152_1", "j＝1−k／3＝", "1-{k}/3", "j"},
        {Structure::Grasp, "N152_3", "σs＝Mmax×10^6／(As×j×d)", "{Mmax}*1000000/({As}*{j}*{d})", "σs"},
        {Structure::Grasp, "N152_3", "σc＝σs／m＝", "{σs}/{m}", "σc"},
        {Structure::Grasp, "N15X_4", "τc＝Smax×10^3／(b×j×d)", "{Smax}*1000/({b}*{j}*{d})", "τc"},
        {Structure::Grasp, "N15X_4", "τo＝Smax×10^3／(U×n×j×d)", "{Smax}*1000/({U}*{本数}*{j}*{d})", "τo"},
        {Structure::Grasp, "G15", "Asp=u²=", "{u}^2", "Asp"},
        {Structure::Grasp, "G15", "Tt=Td×", "{Td}*{％／100}", "Tt"},
        {Structure::Grasp, "G15", "qt=Tt/Asp=", "{Tt}/{Asp}", "qt"},
        {Structure::Grasp, "G15", "wt=Tt/u=", "{Tt}/{u}", "wt"},
        {Structure::Grasp, "G162", "Mmax=wt・j²/2=", "{wt}*{j}^2/2", "Mmaxsp"},
        {Structure::Grasp, "G162", "Smax=wt・j=", "{wt}*{j}", "Smaxsp"},
        {Structure::Grasp, "G162", "σs1=Mmax/Z=", "{Mmaxsp}*1000000/({u}*{t}^2/6)", "σs1"},
        {Structure::Grasp, "G162", "τs1=Smax/(u・t)=", "{Smaxsp}*1000/({u}*{t})", "τs1"},
        // Secondary product: the ground pressure under the chosen standard.
        {Structure::Product, "NijiJiban", "q=Td/A=", "{Td}/{A}", "q"},
        // Brackets: the member forces of the truss, its stresses, and the
        // weld of the lower bracket on both sides.
        {Structure::SteelBracket, "B162RA", "RA=(N1・DB1+N2・DB2)/AB=", "({N1}*{DB1}+{N2}*{DB2})/{AB}", "RA"},
        {Structure::SteelBracket, "B162RA", "RA=(N1・DB1+N2・DB2)/AB=", "({N1}*{DB1}+{N2}*{DB2})/{AB}", "RA", 2},
        {Structure::SteelBracket, "B163Com", "σt=NAB/As=", "{NAB}*1000/{As}", "σ"},
        {Structure::SteelBracket, "B163Com", "λ=l/ix=", "{l}/{ix}", "Hosonagahi"},
        {Structure::SteelBracket, "B163_2", "σc=NAC/As=", "{NAC}*1000/{As}", "σ"},
        {Structure::SteelBracket, "B163_2", "σc=NAC/As=", "{NAC}*1000/{As}", "σ", 2},
        {Structure::SteelBracket, "B151", "Z'=a・L'²/6×2=", "{Nodoatu}*{BC}^2/6*2", "Zdash"},
        {Structure::SteelBracket, "B151", "A'=a・L'×2=", "{Nodoatu}*{BC}*2", "Adash"},
        {Structure::SteelBracket, "B151", "σb=M/Z'=", "{M}*1000/{Zdash}", "Taub"},
        {Structure::SteelBracket, "B151", "τs=S/A'=", "{S}*1000/{Adash}", "Taus"},
        {Structure::SteelBracket, "B151", "τ=√(σb²+τs²)=", "sqrt({Taub}^2+{Taus}^2)", "Tau"},
        {Structure::SteelBracket, "B151", "τa=", "{Ta}*{比率}", "Taua"},
        // Pedestal: two plates of t1 as a beam between A and B, then the
        // bearing plate by the anchor-association method.
        {Structure::SteelPedestal, "KD_1", "Tdx=Td・cosα=", "{Td}*cosd({α})", "Tdx"},
        {Structure::SteelPedestal, "KD_1", "=a+b=", "{a}+{b}", "l"},
        {Structure::SteelPedestal, "KD_2", "Mmax=Tdx・a・b/L=", "{tdx}*1000*{a}*{b}/{l}", "Mmax"},
        {Structure::SteelPedestal, "KD_2", "SA=Tdx・b/L=", "{tdx}*1000*{b}/{l}", "SA"},
        {Structure::SteelPedestal, "KD_2", "SB=Tdx・a/L=", "{tdx}*1000*{a}/{l}", "SB"},
        {Structure::SteelPedestal, "KD_2", "h1≧SA/(2・t1・τsa)=", "{SA}/(2*{t1}*{τsa})", "ans1"},
        {Structure::SteelPedestal, "KD_2", "h2≧SB/(2・t1・τsa)=", "{SB}/(2*{t1}*{τsa})", "ans2"},
        {Structure::SteelPedestal, "KD_2", "h3≧√(6・Mmax/(2・t1・σsa))=", "sqrt(6*{Mmax}/(2*{t1}*{σsa}))", "ans3"},
        {Structure::SteelPedestal, "KD_3_1", "X=(G-Dr)/2=", "({G}-{Dr})/2", "X"},
        {Structure::SteelPedestal, "KD_3_1", "bes=2X+Dr=", "2*{X}+{Dr}", "bes"},
        {Structure::SteelPedestal, "KD_3_1", "lr=π・Dr=", "pi*{Dr}", "lr"},
        {Structure::SteelPedestal, "KD_3_1", "t2=td2/(l・τsa)=", "{td2}*1000/({l_1}*{τsa})", "t2"},
        {Structure::SteelPedestal, "KD_4_1", "Mmax=td2・X/2=", "{td2}*1000*{X}/2", "Mmax"},
        {Structure::SteelPedestal, "KD_4_1", "t2=√(6・Mmax/(be・σsa))=", "sqrt(6*{Mmax}/({beM}*{σsa}))", "t2"},
    };
    return cases;
}

// ---- the structures ---------------------------------------------------------

class ReportFormulas : public ::testing::Test {
protected:
    void SetUp() override
    {
        delivered_ = QDir(testsupport::deliveredFolder()).absolutePath();
        paths::setProgramFolderForTests(delivered_);
    }
    void TearDown() override
    {
        graspOutput_.reset();
        paths::setProgramFolderForTests(QString());
        mSubHanryoku::resetState();
    }

    // Calculates the structure in the library state; false when it found no
    // design to report.
    bool calculate(Structure k)
    {
        graspOutput_.reset();
        auto& st = mSubHanryoku::state();
        const QString data = delivered_ + QStringLiteral("/HanData/");
        switch (k) {
        case Structure::FrameAllowable:
        case Structure::FrameGravitational:
            if (!fullreport::loadCalculatedFrame(k == Structure::FrameAllowable ? 1 : 0))
                return false;
            break;
        case Structure::FlatBlock:
        case Structure::FlatBlockCrossing:
        case Structure::FlatBlockTwoWays:
        case Structure::FlatBlockElastic:
        case Structure::CrossBlock:
        case Structure::Slab: {
            const fullreport::BlockKind b = k == Structure::FlatBlockElastic ? fullreport::BlockKind::FlatBlockElastic
                                            : k == Structure::CrossBlock       ? fullreport::BlockKind::CrossBlock
                                            : k == Structure::Slab             ? fullreport::BlockKind::Slab
                                                                               : fullreport::BlockKind::FlatBlock;
            // The crossing counted once loads the beams more: a lighter
            // anchor keeps a section that passes.
            std::function<void(typHanInf&)> adjust;
            if (k == Structure::FlatBlockCrossing)
                adjust = [](typHanInf& r) {
                    r.Type_w = 1;
                    r.SekkeiAnchor = r.HoseiAnchor = 200;
                };
            if (k == Structure::FlatBlockTwoWays)
                adjust = [](typHanInf& r) { r.Type_w = 3; };
            if (!fullreport::loadCalculatedBlock(b, nullptr, adjust))
                return false;
            break;
        }
        case Structure::LimitStateFrame:
            if (!limitstatetest::calculatedLimitStateFrame(data, true))
                return false;
            break;
        case Structure::SteelWaler:
            if (!calculateWaler())
                return false;
            break;
        case Structure::Grasp:
        case Structure::GraspCorrected:
            if (!calculateGrasp(k == Structure::GraspCorrected))
                return false;
            break;
        case Structure::Product:
        case Structure::ProductCorrected:
            if (!calculateProduct(k == Structure::ProductCorrected))
                return false;
            break;
        case Structure::SteelBracket:
        case Structure::SteelPedestal:
            if (!calculateWaler() || !calculateBrackets() || !calculatePedestal())
                return false;
            st.HaraReportPart = k == Structure::SteelBracket ? 2 : 4;
            break;
        }
        st.DataPath = data;
        return true;
    }

    // A waler as the steel window checks it: Td 300 kN at 20°, three spans of
    // 2.5 m with 1.0 and 0.5 m overhangs, brackets 2.0 m apart, n and m from
    // d3, SS400 long-term, over the delivered section tables; the first
    // passing section is the ticked one.
    bool calculateWaler()
    {
        mSubHanryoku::resetState();
        auto& st = mSubHanryoku::state();
        st.SIunit = 1;
        if (!basKikaku::LoadAllTables(st.Kikaku, delivered_ + QStringLiteral("/HanData")).isEmpty())
            return false;
        typHanInf& r = st.HanInf;
        r.KH_Td = 300;
        r.KH_alfa = 20;
        r.KH_Sayou = 0;
        r.KH_ln = 3;
        r.KH_l = 2.5f;
        r.KH_ll = 1.0f;
        r.KH_lr = 0.5f;
        r.KH_LB = 2.0f;
        r.KH_nmCalcType = 0;
        r.KH_d3 = 150;
        r.KH_Kouzai = 0;
        r.KH_KouzaiType = 0;
        r.KH_Kyoyou = 0;
        r.KH_Sabishiro = 0;
        steel::SetWalerAllowables();
        if (steel::RunWalerCheck(false) < 1)
            return false;
        st.Steel.KHResSel = st.Steel.KHResRows.front();
        st.HaraReportMode = 1;
        st.HaraReportPart = 0;
        return true;
    }

    // A GRASP plate as its result window calculates and prints it: the
    // usual design under Td 300 kN, the RC plate 1000 × 300 and the base
    // plate 400 × 25 with eight D16; the report values live in the record
    // for the output only. Corrected, the anchor stands at 10° and 5° to the
    // plate's normal.
    bool calculateGrasp(bool corrected)
    {
        mSubHanryoku::resetState();
        auto& st = mSubHanryoku::state();
        st.SIunit = 1;
        grasptest::setGraspExample(st, true);
        typHanInf& r = st.HanInf;
        r.Type_Han = 5;
        r.Han_Title = hanrec::HanKindNames().value(5);
        r.SekkeiAnchor = r.HoseiAnchor = 300;
        if (corrected) {
            r.Hosei = 1;
            r.Hosei_H = 10;
            r.Hosei_V = 5;
            r.HoseiAnchor = mSubHanryoku::CalcHoseiAnchor(r.SekkeiAnchor, r.Hosei_H, r.Hosei_V);
        }
        r.IsSiji = true;
        r.G_Type_Saku = 1;
        typGraspSelection& sel = st.Kikaku.GraspSelection;
        sel.RCName = result::GraspRCName(sel);
        sel.BPName = result::GraspBPName(sel);
        if (!result::CalcGraspSelection(sel))
            return false;
        graspOutput_.emplace(st);
        result::WriteGraspReportValues(st, true);
        return true;
    }

    // A PC frame of the delivered product table ticked in its result window
    // under Td 300 kN on ground of qa 300 kN/m², with the selection sheet;
    // corrected, at 10° and 5° as the GRASP plate.
    bool calculateProduct(bool corrected)
    {
        mSubHanryoku::resetState();
        auto& st = mSubHanryoku::state();
        st.SIunit = 1;
        if (!basKikaku::LoadAllTables(st.Kikaku, delivered_ + QStringLiteral("/HanData")).isEmpty())
            return false;
        typHanInf& r = st.HanInf;
        r.Type_Han = 6;
        r.Han_Title = hanrec::HanKindNames().value(6);
        r.SekkeiAnchor = r.HoseiAnchor = 300;
        if (corrected) {
            r.Hosei = 1;
            r.Hosei_H = 10;
            r.Hosei_V = 5;
            r.HoseiAnchor = mSubHanryoku::CalcHoseiAnchor(r.SekkeiAnchor, r.Hosei_H, r.Hosei_V);
        }
        r.IsSiji = true;
        r.Siji = 300;
        result::NijiSession session;
        session.Open(r, st.Kikaku, QStringLiteral("PC-C205-500"));
        if (!session.selected())
            return false;
        const int col = session.selectedColumn();
        const int row = session.selectedRow();
        result::SelectNijiValues(r, st.Kikaku, col, row, true, st.SelectNijiValues);
        const result::NijiRow t = result::NijiTableRow(r.Type_Han, st.Kikaku, result::NijiSelectedTableRow(r, col, row));
        r.q = result::NijiGroundPressure(r, t.A, st.SIunit);
        return true;
    }

    // Angle brackets under the waler as the bracket window checks them: half
    // the anchor force on each row, AB 300 and BC 250 mm, the weld on both
    // sides; the first listed equal-leg angle is ticked for both rows.
    bool calculateBrackets()
    {
        auto& st = mSubHanryoku::state();
        typHanInf& r = st.HanInf;
        steelreporttest::setAngleBrackets(r);
        steel::PublishBracketInputs(r);
        struct Section {
            double A = 0, B = 0, t = 0, As = 0, weight = 0, ix = 0, iy = 0;
        };
        std::optional<Section> first;
        const steel::BracketResults& br = st.Steel.Bracket;
        steel::FillAngleRows(0, false, [&](int, int) {
            if (!first)
                first = Section{br.BRres_L1[0], br.BRres_L2[0], br.BRres_L3[0], br.BRres_As[0],
                                br.BRres_UnitWeight[0], br.BRres_ix[0], br.BRres_iy[0]};
        });
        if (!first)
            return false;
        for (int k = 0; k <= 1; ++k)
            steel::CalcBracket(k, first->A, first->B, first->t, first->As, first->weight, first->ix, first->iy);
        steel::RunWeldCheck();
        return steel::AngleSectionPasses();
    }

    // The pedestal between the waler members: two 12 mm plates, the load
    // point 150 mm from A, the heights taken as required in 10 mm steps; the
    // bearing plate 200 mm wide by the anchor-association method under a nut
    // of 60 mm.
    bool calculatePedestal()
    {
        auto& st = mSubHanryoku::state();
        typHanInf& r = st.HanInf;
        const float span = st.Steel.KHResSel.KHres_n + st.Steel.KHResSel.KHres_m;
        r.KD_t1 = 12;
        r.KD_a = 150;
        r.KD_b = span - r.KD_a;
        r.KD_Dr = 60;
        r.KD_G = 120;
        r.KD_D = 45;
        r.KD_u = 200;
        r.KD_t2 = 25;
        r.KD_uDash = 150;
        r.KD_CalcType = 0;
        if (!steel::CalcDaiza(r))
            return false;
        const steel::PedestalResults& kd = st.Steel.Pedestal;
        r.KD_h1 = std::ceil(kd.KDres_h1Req / 10) * 10;
        r.KD_h2 = std::ceil(kd.KDres_h2Req / 10) * 10;
        r.KD_h3 = std::ceil(kd.KDres_h3Req / 10) * 10;
        // The plate as thick as the larger of the punching and the bending
        // check asks, in 5 mm steps.
        steel::CalcPlate(r);
        r.KD_t2 = std::ceil(std::max(kd.KDres_t2S, kd.KDres_t2M) / 5) * 5;
        steel::CalcPlate(r);
        QString unmet;
        return steel::CheckInputData(r) == 0 && steel::CheckJouken(r, unmet);
    }

    // The paper report of the structure calculated last; with
    // TV_REPORT_PAGES_DIR set its PDF is kept there under name.
    QList<report::Page> paperPages(const char* name = nullptr)
    {
        report::ReportEngine engine;
        engine.OutDevice(report::DeviceWindow);
        PrnRtn::MakeReport(engine, 1);
        const QString keep = qEnvironmentVariable("TV_REPORT_PAGES_DIR");
        if (name && !keep.isEmpty())
            reportrender::writePdf(engine.pages(),
                                   keep + QLatin1Char('/') + QString::fromUtf8(name) + QStringLiteral(".pdf"));
        return engine.pages();
    }

    QString delivered_;
    std::optional<result::GraspReportScope> graspOutput_;
};

// The least and greatest value of an operation on the printed fields over
// every end of every operand's rounding; an error text instead when an
// operand is not printed or the operation does not read.
struct OperationRange {
    double lo = 0, hi = 0;
    QString error;
};

OperationRange operationRange(const PlacedLayout& page, const QString& operation)
{
    OperationRange out;
    const QStringList names = fieldsOf(operation);
    QMap<QString, Printed> operands;
    for (const QString& n : names) {
        const Printed p = readPrinted(page.fields.value(n));
        if (!p.ok) {
            out.error = QStringLiteral("no printed operand %1").arg(n);
            return out;
        }
        operands.insert(n, p);
    }
    out.lo = std::numeric_limits<double>::infinity();
    out.hi = -out.lo;
    for (int corner = 0; corner < (1 << names.size()); ++corner) {
        Operation op(operation, [&](const QString& n) {
            const Printed& p = operands[n];
            const bool up = corner & (1 << names.indexOf(n));
            return p.value + (up ? 0.5 : -0.5) * p.ulp;
        });
        const double v = op.value();
        if (!op.ok()) {
            out.error = QStringLiteral("the operation does not read: %1").arg(operation);
            return out;
        }
        out.lo = std::min(out.lo, v);
        out.hi = std::max(out.hi, v);
    }
    return out;
}

// Checks one case over the recorded pages; an empty text when it holds.
QString checkFormula(const QList<report::Page>& pages, const FormulaCase& c)
{
    const PlacedLayout page = placed(pages, QString::fromUtf8(c.layout), c.placement);
    if (page.fields.isEmpty()) {
        QStringList stems;
        for (const report::Page& p : pages)
            for (const report::PageBlock& b : p.blocks)
                stems << b.form;
        return QStringLiteral("the report placed no %1 (%2)").arg(QString::fromUtf8(c.layout), stems.join(u' '));
    }
    const QString printed = squeezed(QString::fromUtf8(c.printed));
    if (!page.text.contains(printed))
        return QStringLiteral("the page does not print \"%1\": %2").arg(printed, page.text);
    const Printed result = readPrinted(page.fields.value(QString::fromUtf8(c.result)));
    if (!result.ok)
        return QStringLiteral("no printed value in %1").arg(QString::fromUtf8(c.result));

    // Every end of every operand's rounding: the operation's least and
    // greatest value.
    const OperationRange range = operationRange(page, QString::fromUtf8(c.operation));
    if (!range.error.isEmpty())
        return range.error;
    // The printed value may round up or down: one unit of its last digit.
    const double slack = result.ulp * (1 + 1e-9);
    if (range.hi < result.value - slack || range.lo > result.value + slack)
        return QStringLiteral("%1 prints %2, its printed operands give %3 … %4")
            .arg(QString::fromUtf8(c.result))
            .arg(result.value)
            .arg(range.lo)
            .arg(range.hi);
    return {};
}

// ---- lines as read ----------------------------------------------------------

// A line read on the page from a marker on. Without an operation the marker
// ends in "=" and the worked numbers that follow, up to the next "=", must
// give the value printed after it (an operand printed without its power of
// ten fails). With an operation on the printed fields, the value printed
// after the next "=" must be what the operation gives (a value printed on
// the wrong line fails). The formula table above sees neither: it takes its
// operands and result from the fields, wherever they stand.
struct LineCase {
    Structure structure;
    const char* layout;
    const char* marker;
    const char* operation = "";
};

const std::vector<LineCase>& lineCases()
{
    static const std::vector<LineCase> cases = {
        // Anchor plate: half the anchor force on the plate, the moment over
        // the box-out.
        {Structure::FlatBlock, "N191_1", "Px＝Td／2＝"},
        {Structure::FlatBlock, "N191_1", "M＝D1×Px／4＝"},
        // Steel waler: the span line and the overhang line of the shear of
        // both members, and the stress checks with the powers of ten of the
        // units.
        {Structure::SteelWaler, "O1323_1", "支間部Sx1=", "{分子}*{Wxn}*{l}/{分母}"},
        {Structure::SteelWaler, "O1323_1", "Sx2=Wxn・", "{Wxn}*{la}"},
        {Structure::SteelWaler, "O13313_1", "支間部Sx1=", "{分子}*{Wxm}*{l}/{分母}"},
        {Structure::SteelWaler, "O13313_1", "Sx2=Wxm・", "{Wxm}*{la}"},
        {Structure::SteelWaler, "O141", "/Zx="},
        {Structure::SteelWaler, "O141", "/Aweb="},
        {Structure::SteelWaler, "O142_1", "/Zy="},
        {Structure::SteelWaler, "O142_1", "τx=Sxmax×10^3/Aweb="},
        {Structure::SteelWaler, "O142_1", "τy=Symax×10^3/Afra="},
    };
    return cases;
}

qsizetype nextEquals(const QString& text, qsizetype from)
{
    const qsizetype half = text.indexOf(QLatin1Char('='), from);
    const qsizetype full = text.indexOf(QChar(0xFF1D), from);
    if (half < 0 || full < 0)
        return std::max(half, full);
    return std::min(half, full);
}

// The number printed at position at, as printed.
Printed numberAt(const QString& text, qsizetype at)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9][0-9,]*(\\.[0-9]+)?"));
    const QRegularExpressionMatch m = number.match(text.mid(at));
    return m.hasMatch() ? readPrinted(m.captured(0)) : Printed{};
}

QString checkLine(const QList<report::Page>& pages, const LineCase& c)
{
    const PlacedLayout page = placed(pages, QString::fromUtf8(c.layout));
    const QString marker = squeezed(QString::fromUtf8(c.marker));
    const qsizetype at = page.text.indexOf(marker);
    if (at < 0)
        return QStringLiteral("the page does not print \"%1\": %2").arg(marker, page.text);
    const qsizetype from = at + marker.size();
    const qsizetype eq = nextEquals(page.text, from);
    if (eq < 0)
        return QStringLiteral("no value after \"%1\"").arg(marker);
    const Printed value = numberAt(page.text, eq + 1);
    if (!value.ok)
        return QStringLiteral("no number after \"%1\": %2").arg(marker, page.text.mid(from));
    const double slack = value.ulp * (1 + 1e-9);
    const QString operation = QString::fromUtf8(c.operation);
    if (!operation.isEmpty()) {
        const OperationRange range = operationRange(page, operation);
        if (!range.error.isEmpty())
            return range.error;
        if (range.hi < value.value - slack || range.lo > value.value + slack)
            return QStringLiteral("\"%1\" prints %2, the line's formula gives %3 … %4")
                .arg(marker)
                .arg(value.value)
                .arg(range.lo)
                .arg(range.hi);
        return {};
    }
    // The worked numbers as printed; their own rounding is far below the
    // factor a missing power of ten makes.
    QString worked = page.text.mid(from, eq - from);
    worked.replace(QChar(0x00D7), QLatin1Char('*')).replace(QChar(0x30FB), QLatin1Char('*'));
    worked.replace(QChar(0xFF0F), QLatin1Char('/')).replace(QChar(0xFF0B), QLatin1Char('+'));
    worked.replace(QChar(0x2212), QLatin1Char('-')).replace(QChar(0xFF0D), QLatin1Char('-'));
    worked.remove(QLatin1Char(','));
    Operation op(worked, [](const QString&) { return std::nan(""); });
    const double v = op.value();
    if (!op.ok())
        return QStringLiteral("the worked numbers do not read: %1").arg(worked);
    if (std::abs(v - value.value) > slack + 2e-3 * std::abs(value.value))
        return QStringLiteral("%1%2 = %3, the page prints %4").arg(marker, worked).arg(v).arg(value.value);
    return {};
}

TEST_F(ReportFormulas, EveryLineReadOnThePageHolds)
{
    std::vector<Structure> structures;
    for (const LineCase& c : lineCases())
        if (std::find(structures.begin(), structures.end(), c.structure) == structures.end())
            structures.push_back(c.structure);
    for (Structure k : structures) {
        SCOPED_TRACE(nameOf(k));
        ASSERT_TRUE(calculate(k));
        const QList<report::Page> pages = paperPages(nameOf(k));
        for (const LineCase& c : lineCases()) {
            if (c.structure == k)
                EXPECT_EQ(checkLine(pages, c), QString()) << c.layout << " " << c.marker;
        }
    }
}

// ---- section headings ------------------------------------------------------

// The section headings of the recorded pages in order: every printed line
// that starts with a section number ("4.", "4.1", "１．４", "１．６．１")
// followed by its title. Each as its numbers and its text.
QList<std::pair<QList<int>, QString>> headings(const QList<report::Page>& pages)
{
    static const QRegularExpression heading(
        QStringLiteral("^([1-9][0-9]?)\\.(?:([0-9]+)(?:\\.([0-9]+))?)?\\.?(?=[^0-9.,=+\\-×/)）])"));
    QList<std::pair<QList<int>, QString>> out;
    for (const report::Page& page : pages) {
        QList<const report::PageItem*> items;
        for (const report::PageItem& it : page.items)
            if (it.kind == report::PageItem::Text)
                items << &it;
        std::stable_sort(items.begin(), items.end(), [](const report::PageItem* a, const report::PageItem* c) {
            if (std::abs(a->box.top() - c->box.top()) > 1)
                return a->box.top() < c->box.top();
            return a->box.left() < c->box.left();
        });
        for (qsizetype i = 0; i < items.size();) {
            QString line;
            const double top = items[i]->box.top();
            for (; i < items.size() && std::abs(items[i]->box.top() - top) <= 1; ++i)
                line += items[i]->text;
            line = squeezed(line);
            for (QChar& ch : line) {
                if (ch.unicode() >= 0xFF10 && ch.unicode() <= 0xFF19)
                    ch = QChar(u'0' + (ch.unicode() - 0xFF10));
                else if (ch == QChar(0xFF0E))
                    ch = QLatin1Char('.');
            }
            const QRegularExpressionMatch m = heading.match(line);
            if (!m.hasMatch())
                continue;
            QList<int> numbers;
            for (int g = 1; g <= 3 && !m.captured(g).isEmpty(); ++g)
                numbers << m.captured(g).toInt();
            out.append({numbers, line});
        }
    }
    return out;
}

// The headings of a whole report number on: each after the one before it,
// none repeated, whatever chapters the report strings together.
TEST_F(ReportFormulas, SectionHeadingsNumberInSequence)
{
    struct Case {
        Structure structure;
        int16_t haraPart; // the steel parts printed; -1 for the structure's own
        const char* firstHeadings;
    } const cases[] = {
        {Structure::Grasp, -1, "1.1 1.2 1.3 1.4 1.5 1.6 1.6.1 1.6.2 1.7"},
        {Structure::SteelBracket, 3, "1 2 3 4 4.1 4.2 4.3 4.4 4.5 4.6 4.7 4.8 5 5.1 5.2 5.3 6 6.1 6.2 6.3 6.4 7"},
        {Structure::SteelBracket, 2, "1 1.1 1.2 1.3 2 2.1 2.2 2.3 2.4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.structure));
        ASSERT_TRUE(calculate(c.structure));
        if (c.haraPart >= 0)
            mSubHanryoku::state().HaraReportPart = c.haraPart;
        const auto found = headings(paperPages(c.haraPart == 2 ? nullptr : nameOf(c.structure)));
        QStringList numbers, lines;
        for (const auto& [n, line] : found) {
            QStringList parts;
            for (int x : n)
                parts << QString::number(x);
            numbers << parts.join(u'.');
            lines << line;
        }
        EXPECT_TRUE(numbers.join(u' ').startsWith(QString::fromUtf8(c.firstHeadings))) << lines.join(u'\n').toStdString();
        for (qsizetype i = 1; i < found.size(); ++i)
            EXPECT_LT(found[i - 1].first, found[i].first) << lines[i - 1].toStdString() << " / " << lines[i].toStdString();
    }
}

TEST_F(ReportFormulas, EveryPrintedFormulaFollowsFromItsPrintedNumbers)
{
    std::vector<Structure> structures;
    for (const FormulaCase& c : formulaCases())
        if (std::find(structures.begin(), structures.end(), c.structure) == structures.end())
            structures.push_back(c.structure);
    for (Structure k : structures) {
        SCOPED_TRACE(nameOf(k));
        ASSERT_TRUE(calculate(k));
        const QList<report::Page> pages = paperPages();
        for (const FormulaCase& c : formulaCases()) {
            if (c.structure != k)
                continue;
            EXPECT_EQ(checkFormula(pages, c), QString()) << c.layout << " " << c.result;
        }
    }
}

} // namespace
} // namespace kovo
