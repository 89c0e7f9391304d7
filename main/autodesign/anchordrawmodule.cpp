// The run of the automatic design: counting and walking the ranges, the
// set-up, the loops over the patterns and the end of the run.

#include "main/autodesign/anchordrawmodule.h"

#include "main/autodesign/autocalcconditions.h"
#include "main/autodesign/autoresultstore.h"
#include "main/project/projectdata.h"
#include "main/section/sectionmeasure.h"
#include "reaction/frame/inputcheck.h"

#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

#include <QSet>

#include <cstdint>
#include <limits>

namespace tervan::autodesign {

namespace {

constexpr int32_t kScale = 10000;               // four decimals
constexpr int64_t kWalkEnd = int64_t(9999) * kScale; // values from 9999 on are never visited

bool fitsFixedPoint(double x)
{
    return x == x && x > -200000.0 && x < 200000.0; // |x| × 10 000 within 32 bits
}

// While a run lasts, a message that was already shown in the run is not
// shown again and takes its default answer: the anchor library checks the
// record of every pattern and would tell the same failed check each time.
class OncePerRunMessages : public msg::Responder {
public:
    OncePerRunMessages() : previous_(msg::setResponder(this)) {}
    ~OncePerRunMessages() override { msg::setResponder(previous_); }
    OncePerRunMessages(const OncePerRunMessages&) = delete;
    OncePerRunMessages& operator=(const OncePerRunMessages&) = delete;

    int answer(const msg::Message& m) override
    {
        if (shown_.contains(m.text))
            return m.defaultAnswer();
        shown_.insert(m.text);
        msg::setResponder(previous_);
        const int answer = msg::MsgBox(m.text, m.style, m.title);
        msg::setResponder(this);
        return answer;
    }

private:
    msg::Responder* previous_;
    QSet<QString> shown_;
};

} // namespace

// --- counting and walking ------------------------------------------------------

RangeWalk::RangeWalk(const std::array<double, 3>& range)
{
    for (double v : range)
        if (!fitsFixedPoint(v))
            return;
    from_ = int32_t(vb::ToCurrency(range[0]));
    to_ = int32_t(vb::ToCurrency(range[1]));
    step_ = int32_t(vb::ToCurrency(range[2]));
    valid_ = step_ > 0;
}

std::vector<double> RangeWalk::values(int limit) const
{
    std::vector<double> out;
    if (!valid_)
        return out;
    int64_t value = from_;
    while (value <= to_ && value < kWalkEnd && int(out.size()) <= limit) {
        out.push_back(double(value) / kScale);
        const int64_t next = value + step_;
        if (next > to_) {
            if (int64_t(to_) + step_ == next)
                value = kWalkEnd; // "to" was this pass: the range is done
            else
                value = int64_t(to_) - step_; // the next pass lands on "to"
        }
        value += step_;
    }
    return out;
}

int32_t AnchorDrawModule::GetPatternCount(const std::array<double, 3>& kankaku, const std::array<double, 3>& dansuu,
                                          const std::array<double, 3>& keikaku, int16_t tendonNum)
{
    const int64_t n = int64_t(RangeWalk(kankaku).count()) * RangeWalk(dansuu).count() * RangeWalk(keikaku).count()
                      * std::max<int16_t>(tendonNum, 0);
    return int32_t(std::min<int64_t>(n, std::numeric_limits<int32_t>::max()));
}

// --- the engine ----------------------------------------------------------------

AnchorDrawModule::AnchorDrawModule(prj::ProjectData& project, AutoAnchorLib& anchor, AutoReactionLib& reaction,
                                   AutoLayoutStep& layout, AutoHanryokuStep& hanryoku,
                                   bas_hensu::DorEredLists& dorEred, const section::StblIn& strata,
                                   AutoDesignView& view)
    : p_(project), cond_(project.Auto), store_(project.AutoResults), anc_(anchor), han_(reaction), layout_(layout),
      hanStep_(hanryoku), dorEred_(dorEred), strata_(strata), view_(view)
{
}

void AnchorDrawModule::reset()
{
    CurKankaku = 0;
    CurDansuu = 0;
    CurKeikaku = 0;
    KekkaIndex = 0;
    Limits = {};
    AncZentyou.fill(0);
    MinFlag.fill(0);
    Layout = {};
    Theta = 0;
    ThetaCaption.clear();
    PatternCode = 0;
    MovieOn = false;
    MovieOpened = false;
    error_ = nullptr;
}

double AnchorDrawModule::GetTateKankaku() const
{
    return cond_.AutoTateType != 0 ? cond_.AutoTateFix : cond_.AutoTateRatio * CurKankaku;
}

float AnchorDrawModule::GetMarumeUnit(double choice) const
{
    if (choice == 0)
        return 0.5f;
    if (choice == 1)
        return 1.0f;
    return vb::CSng(cond_.AutoJiyuMarume);
}

void AnchorDrawModule::ExecAutoCalc()
{
    const int32_t n = GetPatternCount(cond_.AutoSuihei, cond_.AutoDansu, cond_.AutoKeikaku,
                                      p_.gAncInf.intTendonNum);
    if (n < 1 || n > RangeWalk::kMaxRows) {
        store_.CalcStopFlag = -1;
        return;
    }
    // A reaction-structure input that every pattern's sizing needs is asked
    // for before the earlier run's results are cleared: without it every
    // pattern would come out without a structure.
    if (kovo::mSubHanryoku::CheckAutoInput(p_.gHanInf, 1)) {
        store_.CalcStopFlag = -1;
        return;
    }
    OncePerRunMessages once;
    error_ = nullptr;
    try {
        setUpRun(n);
        runPatterns();
    } catch (...) {
        failRun(std::current_exception());
    }
    endRun();
}

// A library error ends the run as a stop does; it is shown once at the end.
void AnchorDrawModule::failRun(std::exception_ptr error)
{
    if (!error_)
        error_ = error;
    store_.CalcStopFlag = -1;
}

void AnchorDrawModule::setUpRun(int32_t rowCount)
{
    MovieOn = cond_.AutoSaveImage;
    MovieOpened = MovieOn && view_.movieOpen(cond_.AutoImageFile);

    store_.CalcStopFlag = 0;
    store_.KekkaPriceFlag = 1;
    store_.AutoKekkaNum = 0;
    dorEred_.DorEredOffset = 0;
    dorEred_.DorEredPatternCount = 0;

    AncZentyou.fill(0);
    MinFlag.fill(0);
    Layout = {};
    ResetHanniAncCount();
    Limits = anc_.AncLimitGet();
    cond_.AutoJiyuMarume = GetMarumeUnit(cond_.AutoJiyuMarumeType);

    const auto slotCount = std::size_t(rowCount) + 1;
    store_.AutoKekka.assign(slotCount, {});
    store_.AutoKekkaCopy.assign(slotCount, {});
    store_.AutoPatternSum.assign(slotCount, {});
    store_.AutoPatternSumCopy.assign(slotCount, {});
    store_.AutoHanniKekka.assign(slotCount, {});
    store_.AutoJiyuutyou.assign(slotCount, {});
    store_.AutoSakukou.assign(slotCount, {});
    for (auto& counts : store_.AutoHanniAncCount)
        counts.fill(0);
    store_.AutoHanSize.fill({});

    view_.setCounterTotal(rowCount);
    view_.setProgressRange(0, rowCount);
    view_.setProgressValue(0);
    view_.setProgressVisible(true);
    // The section does not change during the run: its strata once.
    view_.Tisou_Ninshiki();
}

void AnchorDrawModule::runPatterns()
{
    const std::vector<double> spacings = RangeWalk(cond_.AutoSuihei).values();
    const std::vector<double> stages = RangeWalk(cond_.AutoDansu).values();
    const std::vector<double> inclinations = RangeWalk(cond_.AutoKeikaku).values();
    lumo::typANCINF& anc = p_.gAncInf;
    for (double a : spacings) {
        CurKankaku = a;
        view_.showNumber(ResultBox::Kankaku, a);
        view_.showNumber(ResultBox::TateKankaku, GetTateKankaku());
        anc.bytExtType = 0;
        anc.sngGHInterval = float(a);
        for (double m : stages) {
            CurDansuu = vb::CInt(m);
            view_.showNumber(ResultBox::Dansuu, CurDansuu);
            anc.intGPlateNum = CurDansuu;
            for (double alpha : inclinations) {
                runPattern(alpha);
                if (store_.CalcStopFlag == -1)
                    return;
            }
        }
    }
}

void AnchorDrawModule::runPattern(double keikaku)
{
    PatternCode = 0;
    anc_.setResErrorNumber(0);
    CurKeikaku = keikaku;
    view_.showNumber(ResultBox::Keikaku, keikaku);
    setPatternRecord();
    view_.Draw_TikeiPolygon();
    layOut();

    QString caption = ThetaCaption;
    Theta = GetSuberiTheta(cond_.AutoThetaType, caption);
    ThetaCaption = caption;
    p_.gAncInf.sngGrade = float(Theta);
    std::vector<lumo::TypKekka> rows;
    const int16_t n = CalcPatternAnchor(rows);
    if (n == 0)
        storeRowsWithoutResult();
    else
        storePatternRows(rows, n);

    if (view_.pollStop())
        store_.CalcStopFlag = -1;
    store_.LastHaichiCount = Layout.HaichiCount;
    clearPatternLayout();
    view_.setProgressValue(store_.AutoKekkaNum);
}

// The inclination of the pattern into the anchor record.
void AnchorDrawModule::setPatternRecord()
{
    lumo::typANCINF& anc = p_.gAncInf;
    anc.sngGIncLow = float(CurKeikaku);
    anc.sngGIncUpp = float(CurKeikaku);
    anc.sngGIncInt = 1.0f;
}

// Lays the pattern out from a cleared layout; a layout failure becomes the
// pattern's code and the anchor library's error number.
void AnchorDrawModule::layOut()
{
    Layout = {};
    MinFlag.fill(0);
    const PatternValues pattern{CurDansuu, CurKankaku, CurKeikaku, GetTateKankaku()};
    int16_t errNo = 0;
    const LayoutOutcome outcome = layout_.SetAnchorHaichi(pattern, Layout, errNo);
    if (errNo != 0) {
        PatternCode = errNo;
        anc_.setResErrorNumber(errNo);
    }
    view_.showNumber(ResultBox::Dansuu, CurDansuu, outcome.stageCountShort ? draw::Red : draw::Black);
    const bool rightDown = section::IsRightDown(p_.Section.Lines);
    for (const HeadLabel& label : outcome.labels)
        view_.drawHeadLabel(label.head, label.text, rightDown);
}

// End of a pattern: what the next pattern lays out again.
void AnchorDrawModule::clearPatternLayout()
{
    Layout.HaichiCount = 0;
    Layout.SuberiAngleSum = 0;
    Layout.SuberiCount = 0;
    MinFlag.fill(0);
    Layout.AncHead.fill({});
    Layout.SuberiAngle.fill(0);
    ResetHanniAncCount();
}

void AnchorDrawModule::endRun()
{
    try {
        han_.ExecCalcAEnd(p_.gHanInf);
        anc_.ExecCalcAEnd();
    } catch (...) {
        failRun(std::current_exception());
    }
    view_.setProgressValue(0);
    view_.setProgressVisible(false);
    if (store_.AutoKekkaNum > 0) {
        store_.AutoKekkaCopy = store_.AutoKekka;
        store_.AutoPatternSumCopy = store_.AutoPatternSum;
    }
    dorEred_.DorEredOffset = 0;
    store_.AutoKekkaSaveNum = store_.AutoKekkaNum;
    store_.AutoKekkaIndex = int16_t(store_.AutoKekkaNum - 1);
    // A run that was stopped keeps only the patterns calculated so far: the
    // counter shows the last of them as the current row, as browsing will.
    if (store_.CalcStopFlag == -1) {
        view_.setCounterTotal(store_.AutoKekkaNum);
        view_.setCounterCurrent(store_.AutoKekkaNum);
    }

    if (MovieOn) {
        const QString reason = view_.movieFinish();
        if (!reason.isEmpty())
            view_.showMessage(QStringLiteral("動画ファイルを保存できませんでした。\r\r") + cond_.AutoImageFile
                                  + QStringLiteral("\r") + reason,
                              msg::vbExclamation | msg::vbOKOnly, QString());
    }
    if (error_)
        view_.showError(error_);
}

} // namespace tervan::autodesign
