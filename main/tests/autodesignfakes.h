/*
 * Lets the engine run a whole design without real calculations, drawing or dialogs. Each fake
 * returns values that a test can preset in public fields and keeps a record of the calls it
 * received, so a test sets the fields, runs the engine and then reads the records and the
 * project's result store. The defaults fit together: one tendon, one pattern and lengths within
 * the limits give a row without an error. The fakes keep their state between calls, so a fixture
 * is best used for one scenario.
 */
#pragma once
// Fakes for the automatic design engine's tests: the two libraries, the
// layout and the reaction-structure sizing, and a view that records what the
// engine shows. EngineFixture ties them to a project.

#include "main/autodesign/anchordrawmodule.h"
#include "main/autodesign/autodesignview.h"
#include "main/autodesign/autoresultstore.h"
#include "main/autodesign/enginetypes.h"
#include "main/project/projectdata.h"

#include "common/vb/vberror.h"
#include "reaction/record/hanauto.h"

#include <functional>
#include <vector>

namespace tervan::autodesign::testing {

// One call of the anchor calculation: the pattern the record held.
struct AnchorCall {
    float a = 0;
    int16_t m = 0;
    float alpha = 0;
    float theta = 0;
};

// Plays the anchor library with presettable rows, errors and limits. The error number and the last
// rows live here between calls, as the engine reads them through separate methods after ExecCalcA.
class FakeAnchorLib : public AutoAnchorLib {
public:
    lumo::AncLimit limits;
    // The rows of one calculation; by default one row per chosen tendon.
    std::function<std::vector<lumo::TypKekka>(const lumo::typANCINF&)> rowsFor;
    std::function<bool(int call)> checkPasses = [](int) { return true; };
    std::function<void(int call)> beforeCalc; // may throw a library error
    int16_t errorAfterCalc = 0;               // ResErrorNumber the calculation leaves
    bool clearsErrorOnCalc = false;           // the library's calculation starts from 0
    std::vector<AnchorCall> calls;
    int endCalls = 0;
    int joyCalls = 0;

    // The default rows pass these limits: La 5.0 is under 10 and la 2.0 under 3. The lower limit 3
    // also leaves the default free length of 5.5 unchanged.
    FakeAnchorLib()
    {
        limits.pusrM2.sngUpp = 10;
        limits.pusrM3.sngLow = 3;
        limits.pusrM3.sngUpp = 30;
        limits.pusrKUSABI.sngUpp = 3;
    }

    lumo::AncLimit AncLimitGet() override { return limits; }
    int16_t ResErrorNumber() const override { return err_; }
    void setResErrorNumber(int16_t v) override { err_ = v; }
    // The call is recorded first, so it is counted even if beforeCalc throws or the check fails. A
    // failed check returns before the error number and the rows are touched, which leaves the
    // results of the previous pattern readable.
    bool ExecCalcA(const lumo::typANCINF& anc, int16_t&, int16_t&, lumo::CDataCheck&) override
    {
        const int call = int(calls.size());
        calls.push_back({anc.sngGHInterval, anc.intGPlateNum, anc.sngGIncUpp, anc.sngGrade});
        if (beforeCalc)
            beforeCalc(call);
        if (!checkPasses(call))
            return false; // the previous rows stay
        if (clearsErrorOnCalc)
            err_ = 0;
        rows_ = rowsFor ? rowsFor(anc) : defaultRows(anc);
        // Set after the clearing above, so a test can use both switches and still find this error
        // once the calculation is done. With 0 the number that was there before stays.
        if (errorAfterCalc != 0)
            err_ = errorAfterCalc;
        return true;
    }
    int16_t ResultCount() const override { return int16_t(rows_.size()); }
    // Fills from index 0 and does not resize. The caller must size the vector by ResultCount
    // first, because at() throws when it is too short.
    void MVkekka(std::vector<lumo::TypKekka>& rows) override
    {
        for (std::size_t i = 0; i < rows_.size(); ++i)
            rows.at(i) = rows_[i];
    }
    // Counts from 1, unlike MVkekka, so the vector needs one element more than there are rows;
    // three rows fill 1 to 3 and leave 0 alone.
    void Joy(std::vector<lumo::typ_Anc>& rows) override
    {
        ++joyCalls;
        for (std::size_t i = 1; i <= rows_.size(); ++i)
            rows.at(i).Int_StepNumAnc = int16_t(calls.size()); // marks the pattern
    }
    void ExecCalcAEnd() override { ++endCalls; }

    // Static, so a test can take these rows inside rowsFor and change just the fields it needs. A
    // negative tendon count is raised to 0 first, since the cast to size_t would turn it into a
    // huge size.
    static std::vector<lumo::TypKekka> defaultRows(const lumo::typANCINF& anc)
    {
        std::vector<lumo::TypKekka> rows(std::size_t(std::max<int16_t>(anc.intTendonNum, 0)));
        for (std::size_t t = 0; t < rows.size(); ++t) {
            lumo::TypKekka& r = rows[t];
            r.Dansuu = anc.intGPlateNum;
            r.Kankaku = anc.sngGHInterval;
            r.Anckeikaku = anc.sngGIncUpp;
            r.theta = anc.sngGrade;
            r.Syubetu = QStringLiteral("種別%1").arg(t + 1);
            r.Tendon = QStringLiteral("T%1").arg(t + 1);
            r.Kettei_La = 5.0f;
            r.Tei_la = 2.0f;
            r.AncRyoku = 300;
            r.sakukoukei = 135;
        }
        return rows;
    }

private:
    int16_t err_ = 0;
    std::vector<lumo::TypKekka> rows_;
};

// Only the structure kind matters here. The calculations hand their input back unchanged, as the
// sizing itself is replaced by FakeHanryokuStep.
class FakeReactionLib : public AutoReactionLib {
public:
    int16_t kind = 1;
    int endCalls = 0;
    int16_t HanType() const override { return kind; }
    void setHanData(const kovo::typHanInf&) override {}
    kovo::typHanAutoN ExecCalcAN(kovo::typHanInf&, kovo::typHanAutoN& in, kovo::DataContener&) override { return in; }
    kovo::typHanAutoH ExecCalcAH(kovo::typHanInf&, kovo::typHanAutoH& in, kovo::DataContener&) override { return in; }
    kovo::typHanAutoJ ExecCalcAJ(kovo::typHanInf&, kovo::typHanAutoJ& in, kovo::DataContener&) override { return in; }
    kovo::typHanAutoR ExecCalcAR(kovo::typHanInf&, kovo::typHanAutoR& in, kovo::DataContener&) override { return in; }
    kovo::typHanAutoG ExecCalcAG(kovo::typHanInf&, kovo::typHan2Inf&, kovo::typHanAutoG& in) override { return in; }
    kovo::typHanAuto2 ExecCalcA2(kovo::typHanInf&, kovo::typHanAuto2& in) override { return in; }
    void ExecCalcAEnd(kovo::typHanInf&) override { ++endCalls; }
};

// Lays m anchor rows straight down from heads on the ground, one per
// configured head (fewer when fewer heads are given).
class FakeLayout : public AutoLayoutStep {
public:
    std::vector<section::typZAHYOU> heads = {{10, 100}, {20, 95}, {30, 90}, {40, 85}, {50, 80}};
    std::vector<double> distances;       // head to anchorage point; 5.0 when not given
    std::vector<section::typZAHYOU> slipPoints;
    std::vector<double> slipAngles = {20};
    int16_t errNo = 0;
    int maxRows = 100;
    std::vector<PatternValues> calls;

    // Places as many rows as the smallest of the stages asked for, the heads given and maxRows.
    // Four stages on three heads give 3 placed rows and a short stage count.
    LayoutOutcome SetAnchorHaichi(const PatternValues& p, LayoutState& s, int16_t& err) override
    {
        calls.push_back(p);
        const int n = std::min<int>({p.Dansuu, int(heads.size()), maxRows});
        s.HaichiCount = int16_t(n);
        s.AncDirection = AnchorDrawModule::DegToRad(-90); // straight down
        for (int i = 0; i < n; ++i) {
            s.AncHead[std::size_t(i)] = heads[std::size_t(i)];
            s.AncHeadDraw[std::size_t(i)] = heads[std::size_t(i)];
            s.AncJiyuutyou[std::size_t(i)] = std::size_t(i) < distances.size() ? distances[std::size_t(i)] : 5.0;
        }
        s.SuberiCount = int16_t(slipPoints.size());
        for (std::size_t k = 0; k < slipPoints.size(); ++k)
            s.SuberiPoint[k] = slipPoints[k];
        for (std::size_t k = 0; k < slipAngles.size(); ++k) {
            s.SuberiAngle[k] = slipAngles[k];
            // Adds to the sum and never resets it, so the state passed in has to start from 0 or
            // the angles of an earlier pattern are counted again.
            s.SuberiAngleSum += slipAngles[k];
        }
        s.HanniAncCount[0] = int16_t(n);
        // The caller's code is overwritten only by a real error, so a code already present
        // survives a layout without one.
        if (errNo != 0)
            err = errNo;
        LayoutOutcome out;
        out.stageCountShort = n < p.Dansuu;
        return out;
    }
};

class FakeHanryokuStep : public AutoHanryokuStep {
public:
    std::function<int16_t(const HanryokuAutoInput&)> result = [](const HanryokuAutoInput&) { return int16_t(0); };
    std::vector<HanryokuAutoInput> calls;
    SettiHanniArray records{};
    HanSizeArray sizes{};

    // Each size is 200 by 200 mm, so a default run adds 0.2 m to the head distance of 5.0 and
    // rounds the free length up to 5.5.
    FakeHanryokuStep()
    {
        records[0].NijiName = QStringLiteral("のり枠");
        records[0].HanH = 300;
        for (HanSize& s : sizes)
            s = {200, 200};
    }
    // Leaves the double argument as it was and does not touch the records. A result function that
    // returns a failure therefore still leaves the preset record and sizes in place.
    int16_t CalcHanryokuAuto(const HanryokuAutoInput& in, double&) override
    {
        calls.push_back(in);
        return result(in);
    }
    SettiHanniArray& SettiHanni() override { return records; }
    HanSizeArray& HanSizeList() override { return sizes; }
    // The preset record is gone after this, and CalcHanryokuAuto does not fill it again. A test
    // that needs records after a clear has to set them itself, for instance in its result
    // function.
    void ClearRecords() override { records = {}; }
};

struct DrawnLine {
    section::typZAHYOU p;
    section::typZAHYOU q;
    draw::Colour pen = 0;
};

class RecordingView : public AutoDesignView {
public:
    std::vector<int> progress;
    std::vector<bool> progressShown;
    int polls = 0;
    int stopAtPoll = 0;  // 1-based poll that answers "stop"; 0 never
    int captures = 0;
    int finishes = 0;
    bool openResult = true;
    QString finishReason;
    QStringList opened;
    QStringList messages;
    int errors = 0;
    QString errorText;
    int recognitions = 0;
    int counterTotal = -1;
    int counterCurrent = -1;
    std::vector<DrawnLine> lines;
    std::vector<std::pair<ResultBox, double>> numbers;
    std::vector<draw::Colour> bodyColours;

    void setProgressVisible(bool v) override { progressShown.push_back(v); }
    void setProgressValue(int v) override { progress.push_back(v); }
    // The counter is raised before it is compared, so the first poll is 1 and a stopAtPoll of 0
    // never matches. With 3 the answers are no, no, stop, and a fourth poll says no again.
    bool pollStop() override { return ++polls == stopAtPoll; }
    void showNumber(ResultBox box, double v, draw::Colour c) override
    {
        numbers.emplace_back(box, v);
        if (box == ResultBox::BodyLength)
            bodyColours.push_back(c);
    }
    void setCounterTotal(int n) override { counterTotal = n; }
    void setCounterCurrent(int n) override { counterCurrent = n; }
    int Tisou_Ninshiki() override { return ++recognitions; }
    void drawLine(const section::typZAHYOU& p, const section::typZAHYOU& q, draw::Colour c) override
    {
        lines.push_back({p, q, c});
    }
    bool movieOpen(const QString& path) override
    {
        opened << path;
        return openResult;
    }
    void movieCapture() override { ++captures; }
    QString movieFinish() override
    {
        ++finishes;
        return finishReason;
    }
    void showMessage(const QString& text, int, const QString&) override { messages << text; }
    // The exception has to be thrown again to learn its type. Another type than VbError is counted
    // too but leaves errorText as it was, so an empty text with a count of 1 points to such an
    // error.
    void showError(std::exception_ptr e) override
    {
        ++errors;
        try {
            std::rethrow_exception(e);
        } catch (const vb::VbError& v) {
            errorText = v.description();
        } catch (...) {
        }
    }
    // Searches from the end, so the latest value shown in the box wins. A box that was never
    // written also gives -1, the same as a shown -1.
    double lastNumber(ResultBox box) const
    {
        for (auto it = numbers.rbegin(); it != numbers.rend(); ++it)
            if (it->first == box)
                return it->second;
        return -1;
    }
};

// A project with one chosen tendon (unless set otherwise), the conditions of
// a single pattern, and the engine over the fakes.
struct EngineFixture {
    prj::ProjectData p;
    FakeAnchorLib anc;
    FakeReactionLib han;
    FakeLayout layout;
    FakeHanryokuStep hanStep;
    bas_hensu::DorEredLists dorEred;
    section::StblIn strata;
    RecordingView view;
    // Declared last because it is built from the members above and members are constructed in
    // order of declaration. It is also destroyed first, while they still exist.
    AnchorDrawModule engine{p, anc, han, layout, hanStep, dorEred, strata, view};

    // Back-fill is switched off so that the head offset is the plate height alone, and the slip
    // angle is the given 25 degrees, which needs no slip line in the section.
    EngineFixture()
    {
        p.gAncInf.intTendonNum = 1;
        setRanges({3, 3, 1}, {3, 3, 1}, {30, 30, 5});
        p.Auto.AutoThetaType = 0;
        p.Auto.AutoTheta = 25;
        p.Auto.AutoJiyuMarumeType = 0;
        p.gUragome->IsUragome = false;
    }
    void setRanges(std::array<double, 3> a, std::array<double, 3> m, std::array<double, 3> alpha)
    {
        p.Auto.AutoSuihei = a;
        p.Auto.AutoDansu = m;
        p.Auto.AutoKeikaku = alpha;
    }
    AutoResultStore& store() { return p.AutoResults; }
};

} // namespace tervan::autodesign::testing
