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
#include "testsupport/datatree.h"

#include <QDir>
#include <QMap>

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
                       FlatBlockElastic, CrossBlock, CrossBlockChecked, Slab,
                       LimitStateFrame, SteelWaler, Grasp, GraspCorrected, Product, ProductCorrected, SteelBracket, SteelPedestal };

const char* nameOf(Structure k)
{
    switch (k) {
    case Structure::FrameAllowable: return "slope frame (allowable stresses)";
    case Structure::FrameGravitational: return "slope frame (gravitational units)";
    case Structure::FlatBlock: return "flat block";
    case Structure::FlatBlockCrossing: return "flat block (load over both beams less their crossing)";
    case Structure::FlatBlockTwoWays: return "flat block (half the load on each beam, Td')";
    case Structure::FlatBlockElastic: return "flat block on elastic foundation";
    case Structure::CrossBlock: return "cross block";
    case Structure::CrossBlockChecked: return "cross block (checked off the support, mean shear stress, Td')";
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
        // The shear left to the stirrups and the area they need, the
        // quotient rounded up; the pitch in the page's length unit.
        {Structure::FrameAllowable, "N15y_1", "Sv＝Smax×10^3−Sc＝", "{Smax}*1000-{Sc}", "Sv"},
        {Structure::FrameAllowable, "N15y_1", "asbar＝Sv×s／(σsa×j×d)", "{Sv}*{Sp}/({σsa}*{j}*{d})", "asbar計算"},
        {Structure::FrameGravitational, "N15y_1", "asbar＝Sv×s／(σsa×j×d)", "{Sv}*{Sp}/({σsa}*{j}*{d})",
         "asbar計算"},
        {Structure::FrameAllowable, "N15y_1", "→", "{asbar計算}", "asbar"},
        {Structure::FrameGravitational, "N15y_1", "→", "{asbar計算}", "asbar"},
        // The anchor force spread over both beams, their crossing counted once.
        {Structure::FlatBlockCrossing, "H142_2", "w＝Td／(lh＋lw−b)", "{Td}/({lh}+{lw}-{b})", "w1"},
        {Structure::FlatBlockTwoWays, "H142_4", "w1＝Td'／2／lh", "{Td}/2/{lh}", "w1"},
        {Structure::FlatBlockTwoWays, "H142_4", "w2＝Td'／2／lw", "{Td}/2/{lw}", "w2"},
        {Structure::CrossBlockChecked, "H142_4", "w1＝Td'／2／lh", "{Td}/2/{lh}", "w1"},
        {Structure::CrossBlockChecked, "J121e_2", "Td'＝Td・cosζ・cosψ＝", "{Td}*cosd({ζ})*cosd({φ})", "Tddash"},
        {Structure::FlatBlockTwoWays, "H121_2", "Td'＝Td・cosζ・cosψ＝", "{Td}*cosd({γ})*cosd({φ})", "Td’"},
        // Punching shear under the plate, with the force it is calculated with.
        {Structure::FlatBlock, "H181", "τp＝Td×10^3／(up×d)＝", "{Td_1}*1000/({up_2}*{dcm_2})", "τp"},
        {Structure::FlatBlockTwoWays, "H181", "τp＝Td'×10^3／(up×d)＝", "{Td_1}*1000/({up_2}*{dcm_2})", "τp"},
        {Structure::Slab, "H181", "τp＝Td×10^3／(up×d)＝", "{Td_1}*1000/({up_2}*{dcm_2})", "τp"},
        // The blocks' cantilevers, checked at xm and xs from the support.
        {Structure::CrossBlock, "H1431_1", "Mmax＝w1×l1ａ²／2＝", "{w1}*{l1a}^2/2", "MmaxA"},
        {Structure::CrossBlock, "H1431_1", "Smax＝w1×l1ａ＝", "{w1}*{l1a}", "SmaxA"},
        {Structure::CrossBlockChecked, "H1431_4", "Mmax＝w1×(l1ａ−xm)²／2＝", "{w1}*({l1a}-{xm})^2/2", "MmaxA"},
        {Structure::CrossBlockChecked, "H1431_4", "Smax＝w1×(l1ａ−xs)＝", "{w1}*({l1a}-{xs})", "SmaxA"},
        {Structure::CrossBlockChecked, "H1432_4", "Mmax＝w2×(l2ａ−xm)²／2＝", "{w2}*({l2a}-{xm})^2/2", "MmaxA"},
        {Structure::CrossBlockChecked, "H1432_4", "Smax＝w2×(l2ａ−xs)＝", "{w2}*({l2a}-{xs})", "SmaxA"},
        {Structure::FlatBlock, "H1431_1", "Mmax＝w1×l1ａ²／2＝", "{w1}*{l1a}^2/2", "MmaxA"},
        // The mean shear stress has no lever arm.
        {Structure::CrossBlockChecked, "N15X_1|N15X_2", "τc＝Smax×10^3／(b×d)", "{Smax}*1000/({b}*{d})", "τc"},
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

// The anchor force reduced for the anchor's angles (15° and 10°).
void reduce(typHanInf& r)
{
    r.Hosei = 1;
    r.Hosei_H = 15;
    r.Hosei_V = 10;
    r.HoseiAnchor = mSubHanryoku::CalcHoseiAnchor(r.SekkeiAnchor, r.Hosei_H, r.Hosei_V);
}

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
        case Structure::CrossBlockChecked:
        case Structure::Slab: {
            const fullreport::BlockKind b = k == Structure::FlatBlockElastic ? fullreport::BlockKind::FlatBlockElastic
                                            : k == Structure::CrossBlock || k == Structure::CrossBlockChecked
                                                ? fullreport::BlockKind::CrossBlock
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
                adjust = [](typHanInf& r) {
                    r.Type_w = 3;
                    reduce(r);
                };
            // Moment at half the width, shear at half the width and height
            // from the support, the mean shear stress, half the reduced force
            // on each beam.
            if (k == Structure::CrossBlockChecked)
                adjust = [](typHanInf& r) {
                    r.Type_w = 3;
                    r.Type_MmaxSyousa = 1;
                    r.Type_SmaxSyousa = 2;
                    r.Type_SendanOuryoku = 0;
                    reduce(r);
                };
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

    QList<report::Page> paperPages()
    {
        report::ReportEngine engine;
        engine.OutDevice(report::DeviceWindow);
        PrnRtn::MakeReport(engine, 1);
        return engine.pages();
    }

    QString delivered_;
    std::optional<result::GraspReportScope> graspOutput_;
};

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
    const QString operation = QString::fromUtf8(c.operation);
    const QStringList names = fieldsOf(operation);
    QMap<QString, Printed> operands;
    for (const QString& n : names) {
        const Printed p = readPrinted(page.fields.value(n));
        if (!p.ok)
            return QStringLiteral("no printed operand %1").arg(n);
        operands.insert(n, p);
    }
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    for (int corner = 0; corner < (1 << names.size()); ++corner) {
        Operation op(operation, [&](const QString& n) {
            const Printed& p = operands[n];
            const bool up = corner & (1 << names.indexOf(n));
            return p.value + (up ? 0.5 : -0.5) * p.ulp;
        });
        const double v = op.value();
        if (!op.ok())
            return QStringLiteral("the operation does not read: %1").arg(operation);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // The printed value may round up or down: one unit of its last digit.
    const double slack = result.ulp * (1 + 1e-9);
    if (hi < result.value - slack || lo > result.value + slack)
        return QStringLiteral("%1 prints %2, its printed operands give %3 … %4")
            .arg(QString::fromUtf8(c.result))
            .arg(result.value)
            .arg(lo)
            .arg(hi);
    return {};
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

// ---- the slope frame on supports, every beam scheme ----------------------------

// A frame on supports as an engineer varies it: span counts per direction,
// arms, the coefficient sources, the shear position, the reduced anchor force
// and the unit system.
struct SupportsFrame {
    const char* name;
    int16_t si;
    float n1, n2;
    float arm1a, arm1b, arm2a, arm2b;
    int16_t typeMmax, typeSmax;
    int16_t typeSmaxX; // 0 the given 150 mm, 1 half the width; -1 no position
    bool reduced;
};

const SupportsFrame kSupportsFrames[] = {
    {"one span and two spans", 1, 1, 2, 0.8f, 0.5f, 0.6f, 0.6f, 2, 2, -1, false},
    {"three and four spans, x at half the width, Td'", 1, 3, 4, 0.5f, 0.7f, 1.2f, 0.4f, 0, 0, 1, true},
    {"no span and five spans, x given, gravitational", 0, 0, 5, 0.6f, 0.9f, 0.5f, 0.5f, 1, 1, 0, false},
    {"one span with long arms, Td', gravitational", 0, 1, 3, 1.4f, 1.1f, 0.9f, 1.3f, 2, 2, 1, true},
};

// The printed lines of the section-force page of direction d: the formula as
// printed (after the candidate's name), the operation and its field.
std::vector<FormulaCase> supportLines(int d, int n, bool withX, const PlacedLayout& page, std::vector<QByteArray>& keep)
{
    const QString w = QStringLiteral("w%1").arg(d);
    const QString l = QStringLiteral("l%1").arg(d);
    const QString la = QStringLiteral("l") + page.fields.value(QStringLiteral("LsoeA")).trimmed();
    const QString lb = QStringLiteral("l") + page.fields.value(QStringLiteral("LsoeB")).trimmed();
    const QString W = QStringLiteral("{w%1}").arg(d), L = QStringLiteral("{l%1}").arg(d);
    const QString LA = QStringLiteral("{l%1a}").arg(d), LB = QStringLiteral("{l%1b}").arg(d);
    const QString lessX = withX ? QStringLiteral("−%1×x").arg(w) : QString();
    const QString opLessX = withX ? QStringLiteral("-%1*{x}").arg(W) : QString();
    std::vector<std::array<QString, 3>> lines;
    const QString overhangM = QStringLiteral("MA＝%1×%2²／2＝").arg(w, la);
    lines.push_back({overhangM, W + QStringLiteral("*") + LA + QStringLiteral("^2/2"), QStringLiteral("MmaxA")});
    const QString overhangS = QStringLiteral("＝%1×%2%3＝").arg(w, la, lessX);
    const QString overhangOp = W + QStringLiteral("*") + LA + opLessX;
    if (n == 0) {
        lines.push_back({QStringLiteral("SA") + overhangS, overhangOp, QStringLiteral("SmaxA")});
    } else if (n == 1) {
        lines.push_back({QStringLiteral("MC＝%1／(8%2²)×((%2＋%3)²−%4²)×((%2−%3)²−%4²)＝").arg(w, l, la, lb),
                         QStringLiteral("%1/(8*%2^2)*((%2+%3)^2-%4^2)*((%2-%3)^2-%4^2)").arg(W, L, LA, LB),
                         QStringLiteral("MmaxC")});
        lines.push_back({QStringLiteral("SA＝%1／(2%2)×(%2²＋%3²−%4²)%5＝").arg(w, l, la, lb, lessX),
                         QStringLiteral("%1/(2*%2)*(%2^2+%3^2-%4^2)%5").arg(W, L, LA, LB, opLessX),
                         QStringLiteral("SmaxA")});
        lines.push_back({QStringLiteral("SA'") + overhangS, overhangOp, QStringLiteral("SmaxAdash")});
    } else {
        lines.push_back({QStringLiteral("×%1×%2²＝").arg(w, l), QStringLiteral("{Mnume}/{Mdeno}*%1*%2^2").arg(W, L),
                         QStringLiteral("MmaxC")});
        lines.push_back({QStringLiteral("×%1×%2%3＝").arg(w, l, lessX),
                         QStringLiteral("{Snume}/{Sdeno}*%1*%2%3").arg(W, L, opLessX), QStringLiteral("SmaxC")});
        lines.push_back({QStringLiteral("SA") + overhangS, overhangOp, QStringLiteral("SmaxA")});
    }
    std::vector<FormulaCase> out;
    for (const auto& line : lines) {
        FormulaCase c{Structure::FrameAllowable, nullptr, nullptr, nullptr, nullptr};
        for (const QString& t : line)
            keep.push_back(t.toUtf8());
        const size_t at = keep.size();
        c.printed = keep[at - 3].constData();
        c.operation = keep[at - 2].constData();
        c.result = keep[at - 1].constData();
        out.push_back(c);
    }
    return out;
}

// The design value of the page is the candidate it names, and the mark
// between the candidates agrees with their printed numbers.
QString checkDesignChoice(const PlacedLayout& page, int d, int n, QChar force)
{
    const QString design = page.fields.value(QStringLiteral("%1max%2").arg(force).arg(d)).trimmed();
    if (n == 0) {
        const QString printed = QStringLiteral("%1max＝%1A＝").arg(force);
        if (!page.text.contains(printed))
            return QStringLiteral("the page does not print \"%1\"").arg(printed);
        return page.fields.value(QStringLiteral("%1maxA").arg(force)).trimmed() == design
                   ? QString()
                   : QStringLiteral("%1max %2 is not the overhang's").arg(force).arg(design);
    }
    const bool shear = force == QLatin1Char('S');
    const QString spanField = shear ? (n == 1 ? QStringLiteral("SmaxA") : QStringLiteral("SmaxC")) : QStringLiteral("MmaxC");
    const QString armField = shear ? (n == 1 ? QStringLiteral("SmaxAdash") : QStringLiteral("SmaxA")) : QStringLiteral("MmaxA");
    const QString spanName = shear ? (n == 1 ? QStringLiteral("SA") : QStringLiteral("SC")) : QStringLiteral("MC");
    const QString armName = shear ? (n == 1 ? QStringLiteral("SA'") : QStringLiteral("SA")) : QStringLiteral("MA");
    const double span = readPrinted(page.fields.value(spanField)).value;
    const double arm = readPrinted(page.fields.value(armField)).value;
    const QString mark = page.fields.value(QStringLiteral("%1比較").arg(force)).trimmed();
    const QString taken = page.fields.value(QStringLiteral("%1採用").arg(force)).trimmed();
    if (mark != (span > arm ? QStringLiteral("＞") : QStringLiteral("≦")))
        return QStringLiteral("%1 %2 %3 %4 %5").arg(spanName).arg(span).arg(mark, armName).arg(arm);
    if (taken != (span > arm ? spanName : armName))
        return QStringLiteral("%1max takes %2").arg(force).arg(taken);
    const QString printed = QStringLiteral("%1%2%3∴%4max＝%5＝").arg(spanName, mark, armName).arg(force).arg(taken);
    if (!page.text.contains(printed))
        return QStringLiteral("the page does not print \"%1\": %2").arg(printed, page.text);
    if (readPrinted(page.fields.value(taken == spanName ? spanField : armField)).value != readPrinted(design).value)
        return QStringLiteral("%1max %2 is not %3").arg(force).arg(design, taken);
    return {};
}

TEST_F(ReportFormulas, TheFrameOnSupportsPrintsTheFormulaOfItsBeamScheme)
{
    for (const SupportsFrame& f : kSupportsFrames) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(fullreport::loadCalculatedFrame(f.si, [&](typHanInf& r) {
            const float g = f.si ? 1.0f : 1.0f / 9.80665f;
            r.Kouzou = 0;
            r.SekkeiAnchor = r.HoseiAnchor = 150 * g;
            r.WakuKeijou(1, 1) = f.n1;
            r.WakuKeijou(2, 1) = f.n2;
            r.WakuKeijou(1, 3) = f.arm1a;
            r.WakuKeijou(1, 4) = f.arm1b;
            r.WakuKeijou(2, 3) = f.arm2a;
            r.WakuKeijou(2, 4) = f.arm2b;
            r.Type_Mmax = f.typeMmax;
            r.Type_Smax = f.typeSmax;
            r.Type_SmaxSyousa = f.typeSmaxX < 0 ? 0 : f.typeSmaxX;
            r.SmaxSyousa = f.typeSmaxX == 0 ? 150 : 0;
            if (f.reduced) {
                r.Hosei = 1;
                r.Hosei_H = 15;
                r.Hosei_V = 10;
            }
        }));
        auto& st = mSubHanryoku::state();
        st.DataPath = delivered_ + QStringLiteral("/HanData/");
        const QList<report::Page> pages = paperPages();
        for (int d = 1; d <= 2; ++d) {
            const int n = int(d == 1 ? f.n1 : f.n2);
            const bool withX = st.HanInf.SmaxX[d] != 0;
            const int second = n <= 3 ? n + 1 : 6;
            const QString stem = QStringLiteral("N142_%1%2").arg((d == 1 ? 1 : 3) + (withX ? 1 : 0)).arg(second);
            SCOPED_TRACE(stem.toStdString());
            const PlacedLayout page = placed(pages, stem);
            ASSERT_FALSE(page.fields.isEmpty());
            std::vector<QByteArray> keep;
            keep.reserve(32);
            const QByteArray layout = stem.toUtf8();
            for (FormulaCase c : supportLines(d, n, withX, page, keep)) {
                c.layout = layout.constData();
                EXPECT_EQ(checkFormula(pages, c), QString()) << c.result;
            }
            EXPECT_EQ(checkDesignChoice(page, d, n, QLatin1Char('M')), QString());
            EXPECT_EQ(checkDesignChoice(page, d, n, QLatin1Char('S')), QString());
        }
        // The loads and the reduced force name the force they are calculated
        // with.
        const QString td = f.reduced ? QStringLiteral("Td'") : QStringLiteral("Td");
        const FormulaCase loads[] = {
            {Structure::FrameAllowable, "N141_112|N141_122|N141_132|N141_142", "", "{Td}/({lh}+{lw}-{b})", "w1"},
            {Structure::FrameAllowable, "N141_112|N141_122|N141_132|N141_142", "", "{Td}/({lh}+{lw}-{b})", "w2"},
        };
        const QByteArray w1 = QStringLiteral("w1＝%1／(lh＋lw−b)＝").arg(td).toUtf8();
        const QByteArray w2 = QStringLiteral("w2＝%1／(lh＋lw−b)＝").arg(td).toUtf8();
        FormulaCase c = loads[0];
        c.printed = w1.constData();
        EXPECT_EQ(checkFormula(pages, c), QString());
        c = loads[1];
        c.printed = w2.constData();
        EXPECT_EQ(checkFormula(pages, c), QString());
        if (f.reduced) {
            // The angles are named as the settings window names them.
            const QString text = placed(pages, QStringLiteral("N121e_1|N121e_2|N121e_3|N121e_4")).text;
            EXPECT_TRUE(text.contains(QStringLiteral("横断方向ζ＝")) && text.contains(QStringLiteral("水平方向ψ＝")))
                << text.toStdString();
            const FormulaCase reduced{Structure::FrameAllowable, "N121e_1|N121e_2|N121e_3|N121e_4",
                                      "Td'＝Td・cosζ・cosψ＝", "{Td}*cosd({ζ})*cosd({φ})", "Tddash"};
            EXPECT_EQ(checkFormula(pages, reduced), QString());
        }
    }
}

} // namespace
} // namespace kovo
