#include "main/autodesign/anchorlayout.h"

#include "main/section/planegeometry.h"
#include "main/section/sectionmeasure.h"
#include "main/section/stblin.h"

#include "common/numeric/commonevent.h"
#include "common/vb/vbdigits.h"
#include "common/vb/vbnum.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tervan {

namespace autodesign {

using section::SegRec;
using section::SlopeRanges;
using section::typZAHYOU;

namespace {

// Lengths of the layout are kept as "0.000" prints them.
double round3(double v)
{
    return vb::RoundByDigits(v, 3);
}

bool greaterTolerant(double a, double b)
{
    return CommonEvent::CompareByOperator(a, QStringLiteral(">"), b);
}

// A size given either as a fixed length (rule 0) or as a factor of the
// vertical spacing (any other rule).
double fixedOrLinked(int16_t rule, double fixed, double factor, double s)
{
    return rule != 0 ? factor * s : fixed;
}

bool fromUpperMethod(int16_t method)
{
    return method == SlopeRanges::MethodUpperMetres || method == SlopeRanges::MethodUpperMultiple;
}

// Slope frames and continuous slabs keep the overhangs of their vertical
// beams free: both for a centred layout, otherwise the one at the far end.
template <class Rules> double overhangMargin(const Rules& r, int16_t method, double s)
{
    const float upper = static_cast<float>(fixedOrLinked(r.intUeType, r.dblUeFix, r.dblUeRatio, s));
    const float lower = static_cast<float>(fixedOrLinked(r.intSitaType, r.dblSitaFix, r.dblSitaRatio, s));
    double margin;
    if (method == SlopeRanges::MethodCentred)
        margin = upper + lower;
    else if (fromUpperMethod(method))
        margin = lower;
    else
        margin = upper;
    if (r.intHaridashiCut != 0)
        margin = std::min(margin, r.dblMinHaridashi);
    return margin;
}

// Half the vertical size of a block by its placement rule.
template <class Rules> double blockHalfSize(const Rules& r, double s, double offset)
{
    switch (r.intHaitiType) {
    case 0: // the lengths are given
        return fixedOrLinked(r.intTateType, r.dblTateFix, r.dblTateRatio, s) / 2;
    case 1: // the clear gaps are given
        return (s - fixedOrLinked(r.intTateAkiType, r.dblTateAkiFix, r.dblTateAkiRatio, s)) / 2;
    case 2: // the smallest shape the bearing capacity allows
        return std::min(vb::RoundByDigits(s / 2, 2), offset);
    default:
        return 0;
    }
}

} // namespace

double MirrorAngle(double angle)
{
    return std::nearbyint(180 - angle); // the default rounding mode takes halves to even
}

bool IsOdd(int16_t n)
{
    return n % 2 != 0;
}

AnchorLayout::AnchorLayout(const section::SectionLines& lines, const section::SlopeRanges& ranges,
                           const section::StblIn& shapes, bool slopeFlag, const AutoCalcConditions& conditions,
                           int16_t hanType)
    : lines_(lines), ranges_(ranges), shapes_(shapes), slopeFlag_(slopeFlag), cond_(conditions), hanType_(hanType)
{
}

LayoutOutcome AnchorLayout::SetAnchorHaichi(const PatternValues& pattern, LayoutState& state, int16_t& errNo)
{
    // Every row of the pattern meets the same anchorage pieces.
    const std::vector<section::SlidePoint> anchorage = anchoragePieces();
    struct Scope {
        const std::vector<section::SlidePoint>*& slot;
        ~Scope() { slot = nullptr; }
    } scope{patternAnchorage_};
    patternAnchorage_ = &anchorage;

    const double s = pattern.TateKankaku;
    int16_t remaining = pattern.Dansuu;
    for (int i = 0; i < SlopeRanges::UsedRanges; ++i) {
        const int upper = ranges_.NoriIdx(0, i);
        const int lower = ranges_.NoriIdx(1, i);
        if (upper <= 0 || lower <= 0)
            continue;
        if (!rangeOnGround(i)) {
            errNo = 4; // its anchors would miss the section
            continue;
        }
        double beta = vb::RoundByDigits(section::RadToDeg(section::GetAngle(groundPoint(lower), groundPoint(upper))), 1);
        if (beta > 90)
            beta = 180 - beta;
        state.NoriAngle[size_t(i)] = beta;
        state.ToritukeAngle[size_t(i)] = 90 - (pattern.Keikaku + beta);

        const int16_t method = ranges_.NoriHaitiType[size_t(i)];
        double offset = 0;
        if (method == SlopeRanges::MethodUpperMetres || method == SlopeRanges::MethodLowerMetres)
            offset = ranges_.NoriPich(i, method);
        else if (method == SlopeRanges::MethodUpperMultiple || method == SlopeRanges::MethodLowerMultiple)
            offset = s * ranges_.NoriPich(i, method);
        const double margin = GetHanryokuMargin(i, offset, s);

        if (ranges_.NoriLineType[size_t(i)] == 1)
            remaining = HaichiRenzokusen(pattern, remaining, offset, margin, i, state, errNo);
        else
            remaining = HaichiTansen(pattern, remaining, offset, margin, i, state, errNo);
    }

    // Head numbers from the highest head down; the stored rows keep their order.
    std::vector<typZAHYOU> heads(state.AncHead.begin(), state.AncHead.begin() + state.HaichiCount);
    for (size_t p = 0; p < heads.size(); ++p)
        for (size_t q = p + 1; q < heads.size(); ++q)
            if (!(heads[p].Y > heads[q].Y))
                std::swap(heads[p], heads[q]);
    LayoutOutcome out;
    out.labels.reserve(heads.size());
    for (size_t p = 0; p < heads.size(); ++p)
        out.labels.push_back({heads[p], QLatin1Char(' ') + QString::number(p + 1)});

    if (remaining != 0)
        errNo = 3;
    out.stageCountShort = pattern.Dansuu != state.HaichiCount;
    return out;
}

int16_t AnchorLayout::fitRows(const PatternValues& pattern, int16_t remaining, double usable, double offset,
                              double margin, int range, bool offsetToUpper, LayoutState& state, int16_t& errNo) const
{
    const size_t r = size_t(range);
    const double s = pattern.TateKankaku;

    // Rows the usable length holds; one row is offered even when it holds none.
    int n = 1;
    if (s > 0) {
        const double q = (usable - offset - margin) / s;
        // More rows than the state holds are never taken, so a larger
        // quotient need not be rounded.
        const double whole = q >= kRowSlots ? kRowSlots : CommonEvent::RoundDownDigits(vb::CSng(q), 0);
        if (whole > 0)
            n = static_cast<int>(whole) + 1;
    }
    const int16_t most = ranges_.NoriMaxAnc[r];
    if (most != SlopeRanges::NoLimit && most < n)
        n = most;

    if (remaining > 0 && cond_.AutoToritukeLimit && cond_.AutoToritukekaku != vb::UnsetDouble
        && greaterTolerant(std::fabs(state.ToritukeAngle[r]), cond_.AutoToritukekaku))
        errNo = 7;

    // The rows never run past the state's arrays.
    const int room = kRowSlots - state.HaichiCount;
    const int k = std::max(0, std::min({n, int(remaining), room}));

    typHanniHaichi& h = state.HanniHaichi[r];
    const double rest = usable - (k - 1) * s;
    if (ranges_.NoriHaitiType[r] == SlopeRanges::MethodCentred) {
        h.UetanLen = round3(rest / 2);
        h.ShitatanLen = round3(rest - h.UetanLen);
    } else if (offsetToUpper) {
        h.UetanLen = round3(offset);
        h.ShitatanLen = round3(rest - offset);
    } else {
        h.ShitatanLen = round3(offset);
        h.UetanLen = round3(rest - offset);
    }
    h.HaichiLen = usable;
    if (usable > 0 && k > 0)
        state.HanniAncCount[r] = int16_t(k);
    return int16_t(k);
}

int16_t AnchorLayout::HaichiTansen(const PatternValues& pattern, int16_t remaining, double offset, double margin,
                                   int range, LayoutState& state, int16_t& errNo) const
{
    const int upperNo = ranges_.NoriIdx(0, range);
    const int lowerNo = ranges_.NoriIdx(1, range);
    const typZAHYOU upper = groundPoint(upperNo);
    const typZAHYOU lower = groundPoint(lowerNo);
    const double exUpper = excludedUpper(range);
    const double exLower = excludedLower(range);
    const double usable = GetNorimenLength(upperNo, lowerNo, range) - exUpper - exLower;
    const int16_t k = fitRows(pattern, remaining, usable, offset, margin, range, offsetToUpperEnd(range, true), state,
                              errNo);

    // The usable chord runs from the lower end's exclusion to the upper end's.
    const typZAHYOU a = section::GetPointOnLine({lower.X, lower.Y, upper.X, upper.Y}, exLower);
    const typZAHYOU b = section::GetPointOnLine({upper.X, upper.Y, lower.X, lower.Y}, exUpper);
    const double angle = slopeFlag_ ? MirrorAngle(pattern.Keikaku) : pattern.Keikaku;
    const double start = state.HanniHaichi[size_t(range)].ShitatanLen;
    for (int j = 0; j < k; ++j) {
        const typZAHYOU head = section::GetPointOnLine({a.X, a.Y, b.X, b.Y}, start + j * pattern.TateKankaku);
        SetAnchorLine(head.X, head.Y, angle, pattern.Keikaku, state, errNo);
    }
    return int16_t(remaining - k);
}

int16_t AnchorLayout::HaichiRenzokusen(const PatternValues& pattern, int16_t remaining, double offset,
                                       double margin, int range, LayoutState& state, int16_t& errNo) const
{
    const int upperNo = ranges_.NoriIdx(0, range);
    const int lowerNo = ranges_.NoriIdx(1, range);
    const double exLower = excludedLower(range);
    const double usable = GetNorimenLength(upperNo, lowerNo, range) - excludedUpper(range) - exLower;
    const int16_t k = fitRows(pattern, remaining, usable, offset, margin, range, offsetToUpperEnd(range, false),
                              state, errNo);

    // The ground line from the lower end point to the upper one, its start
    // moved past the lower exclusion.
    std::vector<typZAHYOU> line;
    const int step = upperNo >= lowerNo ? 1 : -1;
    for (int no = lowerNo;; no += step) {
        line.push_back(groundPoint(no));
        if (no == upperNo)
            break;
    }
    size_t first = 0;
    double cut = exLower;
    for (; first + 1 < line.size(); ++first) {
        const double len = section::GetLength3(line[first], line[first + 1]);
        if (cut > len) {
            cut -= len;
            continue;
        }
        const typZAHYOU& p = line[first];
        const typZAHYOU& q = line[first + 1];
        line[first] = section::GetPointOnLine({p.X, p.Y, q.X, q.Y}, cut);
        break;
    }

    // Each row at the running offset along its piece; an offset past the
    // piece's end carries over onto the next piece.
    const double s = pattern.TateKankaku;
    const double angle = slopeFlag_ ? MirrorAngle(pattern.Keikaku) : pattern.Keikaku;
    double c = state.HanniHaichi[size_t(range)].ShitatanLen;
    int placed = 0;
    for (size_t q = first; q + 1 < line.size() && placed < k; ++q) {
        const typZAHYOU& a = line[q];
        const typZAHYOU& b = line[q + 1];
        const double len = section::GetLength3(a, b);
        for (int j = 0; placed < k; ++j) {
            const double d = round3(c + j * s);
            if (greaterTolerant(d, len)) {
                c = round3(d - len);
                break;
            }
            const typZAHYOU head = section::GetPointOnLine({a.X, a.Y, b.X, b.Y}, d);
            SetAnchorLine(head.X, head.Y, angle, pattern.Keikaku, state, errNo);
            ++placed;
        }
    }
    if (placed < k)
        errNo = 3; // rows left over past the range's upper end
    return int16_t(remaining - k);
}

double AnchorLayout::GetNorimenLength(int point1, int point2, int range) const
{
    if (ranges_.NoriLineType[size_t(range)] != 1)
        return section::GetLength3(groundPoint(point1), groundPoint(point2));
    const int step = point2 >= point1 ? 1 : -1;
    double sum = 0;
    for (int no = point1; no != point2; no += step)
        sum += section::GetLength3(groundPoint(no), groundPoint(no + step));
    return sum;
}

double AnchorLayout::GetHanryokuMargin(int range, double offset, double tateKankaku) const
{
    const int16_t method = ranges_.NoriHaitiType[size_t(range)];
    const bool centred = method == SlopeRanges::MethodCentred;
    const double s = tateKankaku;
    switch (hanType_) {
    case 1:
    case 2:
        return overhangMargin(cond_.AutoNoriwaku, method, s);
    case 5:
        return overhangMargin(cond_.AutoRenzoku, method, s);
    case 3: {
        const double h = blockHalfSize(cond_.AutoHeiban, s, offset);
        return centred ? 2 * h : h;
    }
    case 4: {
        const double h = blockHalfSize(cond_.AutoJyuji, s, offset);
        return centred ? 2 * h : h;
    }
    default: {
        const typAUTO_NIJI& r = cond_.AutoNiji;
        if (r.bolNoneHaichi)
            return 0;
        double t = s;
        if (r.intHaitiType == 2)
            t = s - fixedOrLinked(r.intTateAkiType, r.dblTateAkiFix, r.dblTateAkiRatio, s);
        return centred ? t : std::min(vb::RoundByDigits(t / 2, 2), offset);
    }
    }
}

bool AnchorLayout::offsetToUpperEnd(int range, bool byHeight) const
{
    const bool fromUpper = fromUpperMethod(ranges_.NoriHaitiType[size_t(range)]);
    if (!byHeight)
        return fromUpper;
    // A straight range gives the offset to the physically higher or lower end
    // even when its end points were entered the other way round; on equal
    // heights the labels decide.
    const bool lowerIsHigher = groundPoint(ranges_.NoriIdx(1, range)).Y > groundPoint(ranges_.NoriIdx(0, range)).Y;
    return fromUpper != lowerIsHigher;
}

double AnchorLayout::excludedUpper(int range) const
{
    return ranges_.NoriJyogaiFlg[size_t(range)] != 0 ? ranges_.NoriJyogaiLen(0, range) : 0;
}

double AnchorLayout::excludedLower(int range) const
{
    return ranges_.NoriJyogaiFlg[size_t(range)] != 0 ? ranges_.NoriJyogaiLen(1, range) : 0;
}

typZAHYOU AnchorLayout::groundPoint(int number) const
{
    return lines_.Zahyou(number - 1, section::KindGround);
}

bool AnchorLayout::rangeOnGround(int range) const
{
    const int count = lines_.ZahyouCount[section::KindGround];
    for (int end = 0; end < 2; ++end) {
        const int no = ranges_.NoriIdx(end, range);
        if (no < 1 || no > count || no > section::PointCount)
            return false;
    }
    return true;
}

} // namespace autodesign

} // namespace tervan
