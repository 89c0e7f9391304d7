/*
 * Fills a local copy of the shared PaginoData from a designed section and hands it to
 * PaginoOutput. One export reads bars and stirrups from the chosen-section record, the other from
 * a copy of a listed candidate that also becomes the shared report item. Both ask for availability
 * and refuse unsupported designs first, then set each value in a step of its own, so a step that
 * throws leaves its field as it was copied in. The side cover comes after the frame values because
 * it reads the beam width text back.
 */
#include "reaction/result/paginoexport.h"

#include "common/pagino/paginodata.h"
#include "common/vb/vberror.h"
#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"
#include "reaction/pagino/paginooutput.h"
#include "reaction/section/tekkintable.h"
#include "reaction/state/modulestate.h"

#include <exception>
#include <functional>
#include <optional>

namespace kovo::result {

namespace {

using pagino::PaginoData;

mSubHanryoku::ModuleState& st()
{
    return mSubHanryoku::state();
}

// Runs the steps of one export; a failing step is skipped and remembered.
class Steps {
public:
    // VbError is caught ahead of std::exception so that its number and description reach the
    // message. Anything thrown that is neither of the two passes on to the caller.
    void run(const std::function<void()>& step)
    {
        try {
            step();
        } catch (const vb::VbError& e) {
            // A later failure never replaces the first, which may be its cause.
            if (!failure_)
                failure_ = QStringLiteral("エラー番号：") + QString::number(e.number()) + QLatin1Char('\r')
                           + e.description();
        } catch (const std::exception& e) {
            if (!failure_)
                failure_ = QString::fromLocal8Bit(e.what());
        }
    }
    // Shows the first failure, once.
    void report() const
    {
        if (failure_)
            msg::MsgBox(QStringLiteral("作図データの一部を作成できませんでした。") + QLatin1Char('\r') + *failure_,
                        msg::vbExclamation);
    }

private:
    // Empty as long as no step has failed; report() then shows nothing.
    std::optional<QString> failure_;
};

QString str(double v)
{
    return vb::CStr(v);
}

QString str(float v)
{
    return vb::CStr(v);
}

// The governing beam direction: the horizontal beam when only it is designed.
int governing(const typHanInf& r)
{
    // Counts from 1, as DanmenKeijou and HaitiLenKeijyou are indexed; DanmenKekka starts at 0, so
    // its user subtracts 1.
    return r.Buntan == 2 ? 2 : 1;
}

QString spanText(const typHanInf& r, int d)
{
    // A zero first entry gives an empty text instead of "0".
    if (r.WakuKeijou(d, 1) == 0)
        return QString();
    return str(r.Kouzou == 0 ? r.WakuKeijou(d, 2) : r.WakuKeijou(d, 5));
}

// The section, material and hole values both windows write.
void fillFrame(Steps& steps, const typHanInf& r, PaginoData& p)
{
    const int g = governing(r);
    steps.run([&] { p.HorizontalSpan = spanText(r, 2); });
    steps.run([&] { p.VerticalSpan = spanText(r, 1); });
    steps.run([&] { p.BeamWidth = str(r.DanmenKeijou(g, 1)); });
    steps.run([&] { p.BeamHeight = str(r.DanmenKeijou(g, 2)); });
    steps.run([&] { p.EffectiveDepth = str(r.DanmenKeijou(g, 3)); });
    steps.run([&] { p.HoleDiameter = str(r.Shiatsu[3]); });
    // For a Type_Han other than 0 and 1 the material keeps the text copied from the shared data.
    steps.run([&] {
        if (r.Type_Han == 0)
            p.FrameMaterial = QStringLiteral("コンクリート");
        else if (r.Type_Han == 1)
            p.FrameMaterial = QStringLiteral("吹付") + r.FukitukeZai;
    });
    steps.run([&] { p.ConcreteStrength = QStringLiteral("f'ck=") + str(r.Shiatsu[1]) + QStringLiteral("N/mm2"); });
}

void writeSideCover(Steps& steps, PaginoData& p, const double& phiw, const double& W)
{
    steps.run([&] {
        // Reads the text fillFrame wrote, so fillFrame has to run first.
        const double b = vb::Val(p.BeamWidth);
        // What the stirrup legs and the bar width W leave is split over both sides and cut to a
        // whole number: b 300, phiw 13 and W 219 give (300 - 26 - 219) / 2 = 27.5, hence 27.
        p.SideCover = str(float(vb::Int((b - 2 * phiw - W) / 2)));
    });
}

// Draws the local copy and hands it back only after a drawing was made.
bool drawAndKeep(Steps& steps, PaginoData& local, int16_t calcKind)
{
    // Reported before drawing; a failed step does not stop the drawing itself.
    steps.report();
    PaginoOutput out;
    if (!out.Draw(local, calcKind == 1))
        return false;
    // Without shared data there is nothing to update, and the drawing still counts as made.
    if (st().Pagino)
        st().Pagino->CopyFrom(local);
    return true;
}

bool refused(const typHanInf& r)
{
    // Either flag alone refuses. Callers test this before they change any state, so a refused
    // export leaves ReportSeinouItem as it was.
    if (r.Type_Haikin == 1 || r.Type_Danmen == 1) {
        msg::MsgBox(QStringLiteral("「複鉄筋計算」「異形断面」の場合はPAGINOへの作図はできません。"), msg::vbInformation);
        return true;
    }
    return false;
}

} // namespace

bool ExportPaginoAllowable(int16_t calcKind)
{
    PaginoOutput out;
    if (!out.IsAvailable())
        return false;
    const typHanInf& r = st().HanInf;
    if (refused(r))
        return false;
    Steps steps;
    PaginoData local;
    // Starting from the shared data keeps the values of fields that no step below sets.
    if (st().Pagino)
        local.CopyFrom(*st().Pagino);
    // The bars of the designed beam, as the reports take them.
    const typDanmenKekka& k = st().DanmenKekka[size_t(governing(r) - 1)];
    const int g = governing(r);
    fillFrame(steps, r, local);
    steps.run([&] { local.BarName = k.TekkinName; });
    steps.run([&] { local.BarDiameter = vb::CInt(k.Phi); });
    steps.run([&] { local.BarCount = vb::CStr(int32_t(k.TekkinNum)); });
    // Adding the bar diameter turns the gap into a pitch: 80 and a Phi of 19 give 99.
    steps.run([&] { local.BarPitch = str(section::need(st().CurDanmenCommon).SuiheiAki + k.Phi); });
    steps.run([&] { local.HasStirrup = !k.StirrupName.isEmpty(); });
    steps.run([&] {
        if (local.HasStirrup) {
            local.StirrupName = k.StirrupName;
            // The diameter is read from the last two characters of the name: "D13" gives 13.
            local.StirrupDiameter = vb::CInt(vb::Val(k.StirrupName.right(2)));
            local.StirrupPitch = k.StirrupPitch != 0 ? vb::CStr(int32_t(k.StirrupPitch)) : QString();
        } else {
            // Cleared explicitly, because the copied data may still hold the stirrup of an earlier
            // drawing.
            local.StirrupName.clear();
            local.StirrupDiameter = 0;
            local.StirrupPitch.clear();
        }
    });
    // Declared outside the step: if the lookup throws, it stays 0 and the side cover is still
    // worked out.
    double phiw = 0;
    steps.run([&] {
        phiw = local.HasStirrup
                   ? section::CurrentTekkinTable().row(section::need(st().CurStirrupRange).IndexTekkin).Diameter
                   : 0.0;
    });
    double W = 0;
    steps.run([&] {
        // W is either given directly or derived from the beam width: 300 with 50 on each side and
        // a Phi of 19 gives 300 - 100 + 19 = 219.
        if (r.Type_CalcHaitiLen == 0)
            W = r.HaitiLenKeijyou(g, 1);
        else
            W = double(r.DanmenKeijou(g, 1)) - 2.0 * r.HaitiLenKeijyou(g, 2) + k.Phi;
    });
    writeSideCover(steps, local, phiw, W);
    steps.run([&] { local.LapLength = str(k.Ld); });
    return drawAndKeep(steps, local, calcKind);
}

bool ExportPaginoSeinou(int16_t calcKind, int16_t selected)
{
    PaginoOutput out;
    if (!out.IsAvailable())
        return false;
    const typHanInf& r = st().HanInf;
    if (refused(r))
        return false;
    Steps steps;
    auto item = std::make_shared<CResSeinouItem>();
    steps.run([&] {
        item->Copy(section::need(section::need(section::need(st().ResSeinou).ResSeinouList).item(selected)));
    });
    // Set before drawing, so the report item changes even when no drawing is made. If the copy
    // step failed, it is the newly made item.
    st().ReportSeinouItem = item;
    PaginoData local;
    if (st().Pagino)
        local.CopyFrom(*st().Pagino);
    fillFrame(steps, r, local);
    // These lambdas look their objects up inside the step that calls them, so an exception from a
    // lookup is caught there and costs only that step.
    const auto bars = [&]() -> const CResTekkinInf& { return section::need(item->ResTekkinInf); };
    const auto stir = [&]() -> const CResStirrupInf& { return section::need(item->ResStirrupInf); };
    const auto isSelect = [&] { return section::need(st().CurStirrupRange).IsSelect; };
    steps.run([&] { local.BarName = bars().Yobikei(); });
    steps.run([&] { local.BarDiameter = vb::CInt(bars().Phai()); });
    steps.run([&] { local.BarCount = vb::CStr(int32_t(bars().n)); });
    steps.run([&] { local.BarPitch = str(section::need(st().CurDanmenCommon).SuiheiAki + bars().Phai()); });
    steps.run([&] { local.HasStirrup = isSelect(); });
    steps.run([&] {
        if (isSelect()) {
            local.StirrupName = stir().Yobikei;
            local.StirrupDiameter = vb::CInt(stir().Phaiw);
            local.StirrupPitch = str(stir().Placeable() ? stir().s : 0.0f);
        } else {
            local.StirrupName.clear();
            local.StirrupDiameter = 0;
            local.StirrupPitch.clear();
        }
    });
    double phiw = 0;
    steps.run([&] { phiw = isSelect() ? stir().Phaiw : 0.0; });
    double W = 0;
    // The candidate carries its own width, so Type_CalcHaitiLen plays no part here.
    steps.run([&] { W = bars().HaitiLen; });
    writeSideCover(steps, local, phiw, W);
    steps.run([&] {
        const float ld = section::need(item->ResTugite).ld;
        // UnsetSingle marks a length that was never set; it becomes an empty text, not a number.
        local.LapLength = ld == vb::UnsetSingle ? QString() : str(ld);
    });
    return drawAndKeep(steps, local, calcKind);
}

} // namespace kovo::result
