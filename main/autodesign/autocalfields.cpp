#include "main/autodesign/autocalfields.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <array>

namespace tervan::autodesign {

namespace {

using Field = std::function<FieldRef(AutoCalWork&)>;

template <class T> Field member(T AutoCalWork::*m)
{
    return [m](AutoCalWork& w) -> FieldRef { return &(w.*m); };
}

template <class R, class T> Field member(R AutoCalWork::*rec, T R::*m)
{
    return [rec, m](AutoCalWork& w) -> FieldRef { return &((w.*rec).*m); };
}

Field element(std::array<double, 3> AutoCalWork::*a, size_t i)
{
    return [a, i](AutoCalWork& w) -> FieldRef { return &(w.*a)[i]; };
}

QString nameOf(const char* name, int index) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index); }

// One box of the table, written as its row reads.
BoxEntry box(QString name, Field field, uint8_t events, EmptyRule rule, QStringList zeros, QString format, double min,
            double max, ShowEmpty show = ShowEmpty::Never)
{
    BoxEntry s;
    s.name = std::move(name);
    s.field = std::move(field);
    s.events = events;
    s.rule = rule;
    s.zeroTexts = std::move(zeros);
    s.format = std::move(format);
    s.minimum = min;
    s.maximum = max;
    s.showEmpty = show;
    return s;
}

const QString F2 = QStringLiteral("0.00");
const QStringList Zero2{QStringLiteral("0.00")};

// The four sides of a beam record: upper, lower, left, right.
template <class R> struct Sides {
    double R::*fix[4];
    double R::*ratio[4];
};

const Sides<typAUTO_NORIWAKU> FrameSides{
    {&typAUTO_NORIWAKU::dblUeFix, &typAUTO_NORIWAKU::dblSitaFix, &typAUTO_NORIWAKU::dblHidariFix,
     &typAUTO_NORIWAKU::dblMigiFix},
    {&typAUTO_NORIWAKU::dblUeRatio, &typAUTO_NORIWAKU::dblSitaRatio, &typAUTO_NORIWAKU::dblHidariRatio,
     &typAUTO_NORIWAKU::dblMigiRatio}};
const Sides<typAUTO_RENZOKU> SlabSides{
    {&typAUTO_RENZOKU::dblUeFix, &typAUTO_RENZOKU::dblSitaFix, &typAUTO_RENZOKU::dblHidariFix,
     &typAUTO_RENZOKU::dblMigiFix},
    {&typAUTO_RENZOKU::dblUeRatio, &typAUTO_RENZOKU::dblSitaRatio, &typAUTO_RENZOKU::dblHidariRatio,
     &typAUTO_RENZOKU::dblMigiRatio}};

// Overhangs of frames and slabs: the fixed value writes 0 for an empty box
// and keeps its text; the multiple writes 0 for an empty box.
template <class R> void addOverhangs(std::vector<BoxEntry>& t, const char* name, R AutoCalWork::*rec, const Sides<R>& s)
{
    for (int i = 0; i < 4; ++i) {
        const QString n = QStringLiteral("%1%2").arg(QLatin1String(name)).arg(i + 1);
        t.push_back(box(n + QStringLiteral("_0"), member(rec, s.fix[i]), OnFocusOut, EmptyRule::z, {}, F2, 0, 9.99));
        t.push_back(box(n + QStringLiteral("_1"), member(rec, s.ratio[i]), OnFocusOut, EmptyRule::R, {}, F2, 0.01, 9.99));
    }
}

// Lengths and clear spacings of the flat and cross blocks.
template <class R> void addBlock(std::vector<BoxEntry>& t, const char* name, R AutoCalWork::*rec)
{
    const auto n = [name](int k) { return QStringLiteral("%1%2").arg(QLatin1String(name)).arg(k); };
    double R::*fixes[] = {&R::dblTateFix, &R::dblYokoFix};
    double R::*ratios[] = {&R::dblTateRatio, &R::dblYokoRatio};
    double R::*akiFixes[] = {&R::dblTateAkiFix, &R::dblYokoAkiFix};
    double R::*akiRatios[] = {&R::dblTateAkiRatio, &R::dblYokoAkiRatio};
    for (int i = 0; i < 2; ++i) {
        t.push_back(box(n(i + 1) + QStringLiteral("_0"), member(rec, fixes[i]), OnFocusOut, EmptyRule::z, Zero2, F2,
                        0, 9.99, ShowEmpty::Zero));
        t.push_back(box(n(i + 1) + QStringLiteral("_1"), member(rec, ratios[i]), OnFocusOut, EmptyRule::R, {}, F2,
                        0.01, 1.0, ShowEmpty::Zero));
    }
    for (int i = 0; i < 2; ++i) {
        t.push_back(box(n(i + 3) + QStringLiteral("_0"), member(rec, akiFixes[i]), OnFocusOut, EmptyRule::Z, {}, F2,
                        0, 9.99));
        t.push_back(box(n(i + 3) + QStringLiteral("_1"), member(rec, akiRatios[i]), OnFocusOut, EmptyRule::R, {}, F2,
                        0.01, 0.99, ShowEmpty::Zero));
    }
}

std::vector<BoxEntry> buildTable()
{
    std::vector<BoxEntry> t;
    BoxEntry pr = box(QStringLiteral("imNPr"), member(&AutoCalWork::Pr), OnFocusOut, EmptyRule::Z,
                     {QStringLiteral("0.0")}, QStringLiteral("###0.0"), 0.1, 9999.9, ShowEmpty::Zero);
    pr.deleteKey = true;
    t.push_back(pr);
    for (int i = 0; i < 3; ++i) {
        BoxEntry a = box(nameOf("imNumber1", i), element(&AutoCalWork::Suihei, size_t(i)), OnFocusOut, EmptyRule::Z,
                        Zero2, F2, 0, 9.99, ShowEmpty::Zero);
        a.countsPatterns = true;
        t.push_back(a);
    }
    for (int i = 0; i < 3; ++i) {
        BoxEntry m = box(nameOf("imNumber2", i), element(&AutoCalWork::Dansu, size_t(i)), OnFocusOut, EmptyRule::Z,
                        {QStringLiteral("0")}, QStringLiteral("#0"), 0, 99, ShowEmpty::Zero);
        m.countsPatterns = true;
        t.push_back(m);
    }
    for (int i = 0; i < 3; ++i) {
        BoxEntry alpha = box(nameOf("imNumber3", i), element(&AutoCalWork::Keikaku, size_t(i)), OnFocusOut,
                            EmptyRule::N, {}, i == 2 ? QStringLiteral("#0") : QStringLiteral("#0.0"), 0, 90,
                            ShowEmpty::UnsetDouble);
        alpha.countsPatterns = true;
        alpha.deleteKey = true;
        t.push_back(alpha);
    }
    t.push_back(box(QStringLiteral("imnTheta"), member(&AutoCalWork::Theta), OnFocusOut, EmptyRule::N, {},
                    QStringLiteral("#0.00"), -90, 90, ShowEmpty::UnsetDouble));
    t.push_back(box(QStringLiteral("imNumber4"), member(&AutoCalWork::TateRatio), OnFocusOut, EmptyRule::Z, Zero2, F2, 0,
                    99.99));
    t.push_back(box(QStringLiteral("imNumber5"), member(&AutoCalWork::TateFix), OnFocusOut, EmptyRule::Z,
                    {QStringLiteral("0"), QStringLiteral("0.00")}, F2, 0, 9.99));
    BoxEntry rounding = box(QStringLiteral("imNumber6"), member(&AutoCalWork::JiyuMarume), OnChange | OnFocusOut,
                           EmptyRule::Z, {}, QStringLiteral("#0.0"), 0, 9.9);
    rounding.focusOutZeroTexts = {QStringLiteral("0.0")};
    t.push_back(rounding);
    t.push_back(box(QStringLiteral("imNumber7"), member(&AutoCalWork::Yotyou), OnChange | OnFocusOut, EmptyRule::R, {},
                    QStringLiteral("#0.0"), 0, 9.9));
    BoxEntry drill = box(QStringLiteral("imNSakukou"), member(&AutoCalWork::Sakukou), OnChange, EmptyRule::Z,
                        {QStringLiteral("0")}, QStringLiteral("##0"), 1, 999, ShowEmpty::Zero);
    drill.deleteKey = true;
    t.push_back(drill);
    BoxEntry td = box(QStringLiteral("imNTdLimt"), member(&AutoCalWork::TdLimit), OnChange, EmptyRule::Z,
                     {QStringLiteral("0.0")}, QStringLiteral("###0.0"), 0.1, 9999.9, ShowEmpty::Zero);
    td.deleteKey = true;
    t.push_back(td);

    // Slope frames.
    t.push_back(box(QStringLiteral("imNSpanNum"), member(&AutoCalWork::Noriwaku, &typAUTO_NORIWAKU::dblSpanNum),
                    OnChange, EmptyRule::R, {}, QStringLiteral("####0"), 0, 99));
    t.push_back(box(QStringLiteral("imNMinHaridashi"),
                    member(&AutoCalWork::Noriwaku, &typAUTO_NORIWAKU::dblMinHaridashi), OnChange, EmptyRule::R, {}, F2,
                    0, 9.99));
    addOverhangs(t, "imNum", &AutoCalWork::Noriwaku, FrameSides);
    // The box-out diameters of the four frame tabs.
    const Field boxOuts[] = {member(&AutoCalWork::Noriwaku, &typAUTO_NORIWAKU::sngAncNukikei),
                             member(&AutoCalWork::Heiban, &typAUTO_HEIBAN::sngAncNukikei),
                             member(&AutoCalWork::Jyuji, &typAUTO_JYUJI::sngAncNukikei),
                             member(&AutoCalWork::Renzoku, &typAUTO_RENZOKU::sngAncNukikei)};
    for (int i = 0; i < 4; ++i)
        t.push_back(box(nameOf("imNumD1", i), boxOuts[i], OnChange, EmptyRule::R, {}, QStringLiteral("##0"), 1, 999,
                        ShowEmpty::Zero));
    addBlock(t, "imNumhei", &AutoCalWork::Heiban);
    addBlock(t, "imNumJyu", &AutoCalWork::Jyuji);
    t.push_back(box(QStringLiteral("imNumJyu5_0"), member(&AutoCalWork::Jyuji, &typAUTO_JYUJI::dblHariHaba), OnChange,
                    EmptyRule::R, {}, QStringLiteral("###0"), 0, 9999));
    t.push_back(box(QStringLiteral("imNumJyu5_1"), member(&AutoCalWork::Jyuji, &typAUTO_JYUJI::dblHariNaga), OnChange,
                    EmptyRule::R, {}, QStringLiteral("###0.00"), 0, 9999.99));

    // Continuous slabs.
    t.push_back(box(QStringLiteral("imNumber8"), member(&AutoCalWork::Renzoku, &typAUTO_RENZOKU::intSpanNum), OnChange,
                    EmptyRule::R, {}, QStringLiteral("#0"), 0, 99));
    t.push_back(box(QStringLiteral("imNumber52"), member(&AutoCalWork::Renzoku, &typAUTO_RENZOKU::dblMinHaridashi),
                    OnChange, EmptyRule::R, {}, F2, 0, 9.99));
    addOverhangs(t, "imNumRen", &AutoCalWork::Renzoku, SlabSides);

    // Products.
    t.push_back(box(QStringLiteral("imNMinSize"), member(&AutoCalWork::Niji, &typAUTO_NIJI::dblMinSize), OnFocusOut,
                    EmptyRule::N, {QStringLiteral("0")}, QStringLiteral("##0.0"), 0, 999.9, ShowEmpty::UnsetDouble));
    double typAUTO_NIJI::*nijiFix[] = {&typAUTO_NIJI::dblTateAkiFix, &typAUTO_NIJI::dblYokoAkiFix};
    double typAUTO_NIJI::*nijiRatio[] = {&typAUTO_NIJI::dblTateAkiRatio, &typAUTO_NIJI::dblYokoAkiRatio};
    for (int i = 0; i < 2; ++i) {
        const QString n = QStringLiteral("imNumNiji%1").arg(i + 1);
        t.push_back(box(n + QStringLiteral("_0"), member(&AutoCalWork::Niji, nijiFix[i]), OnFocusOut, EmptyRule::z,
                        Zero2, F2, 0, 9.99));
        t.push_back(box(n + QStringLiteral("_1"), member(&AutoCalWork::Niji, nijiRatio[i]), OnFocusOut, EmptyRule::R,
                        {}, F2, 0.01, 9.99, ShowEmpty::Zero));
    }

    // Other settings.
    BoxEntry delta = box(QStringLiteral("imNToritukekaku"), {}, 0, EmptyRule::R, {}, QStringLiteral("#0.0"), 0, 90,
                        ShowEmpty::UnsetDouble);
    delta.deleteKey = true;
    t.push_back(delta);
    t.push_back(box(QStringLiteral("imNumber21"), member(&AutoCalWork::Noriwaku, &typAUTO_NORIWAKU::dblKobariKankaku),
                    OnChange, EmptyRule::R, {}, F2, 0, 9.99));
    t.push_back(box(QStringLiteral("imNumber22"), member(&AutoCalWork::Noriwaku, &typAUTO_NORIWAKU::dblKobariSize),
                    OnChange, EmptyRule::R, {}, QStringLiteral("###0"), 0, 9999));
    t.push_back(box(QStringLiteral("imNNorimenHogoTanka"),
                    member(&AutoCalWork::NorimenHogo, &typNORIMEN_HOGO::intHogoTanka), OnChange, EmptyRule::Z,
                    {QStringLiteral("0")}, QStringLiteral("#,##0"), 0, 9999));
    BoxEntry day = box(QStringLiteral("imTNorimenHogoDay"), member(&AutoCalWork::NorimenHogo, &typNORIMEN_HOGO::sngHogoDay),
                      OnChange, EmptyRule::N, {QStringLiteral("0")}, QStringLiteral("##0.0"), 0.1, 999.9,
                      ShowEmpty::UnsetSingle);
    day.clearsOnN = true;
    t.push_back(day);
    t.push_back(box(QStringLiteral("imNRSIRepeatPourNum"), {}, 0, EmptyRule::R, {}, QStringLiteral("0"), 1, 9));
    return t;
}

bool isZeroText(const BoxEntry& s, const QString& text, BoxEvent event)
{
    if (text.isEmpty())
        return true;
    if (s.rule == EmptyRule::R)
        return false;
    return s.zeroTexts.contains(text) || (event == OnFocusOut && s.focusOutZeroTexts.contains(text));
}

void store(const FieldRef& f, double value)
{
    if (auto d = std::get_if<double*>(&f))
        **d = value;
    else if (auto s = std::get_if<float*>(&f))
        **s = vb::CSng(value);
    else if (auto i = std::get_if<int16_t*>(&f))
        **i = vb::CInt(value);
}

void storeUnset(const FieldRef& f)
{
    if (auto d = std::get_if<double*>(&f))
        **d = vb::UnsetDouble;
    else if (auto s = std::get_if<float*>(&f))
        **s = vb::UnsetSingle;
}

} // namespace

const std::vector<BoxEntry>& autoCalBoxes()
{
    static const std::vector<BoxEntry> table = buildTable();
    return table;
}

const BoxEntry* findBox(const QString& name)
{
    for (const BoxEntry& s : autoCalBoxes())
        if (s.name == name)
            return &s;
    return nullptr;
}

BoxWrite applyBox(const BoxEntry& entry, AutoCalWork& w, std::optional<double> value, BoxEvent event)
{
    if (!(entry.events & event) || !entry.field)
        return {};
    const FieldRef f = entry.field(w);
    // The text the box shows for its value, in its own pattern.
    const QString text = value ? vb::Format(*value, entry.format) : QString();
    if (!isZeroText(entry, text, event)) {
        store(f, *value);
        return {true, false};
    }
    switch (entry.rule) {
    case EmptyRule::Z:
        store(f, 0);
        return {true, true};
    case EmptyRule::z:
    case EmptyRule::R:
        store(f, 0);
        return {true, false};
    case EmptyRule::N:
        storeUnset(f);
        return {true, entry.clearsOnN};
    }
    return {};
}

std::optional<double> fieldValue(const FieldRef& f)
{
    if (auto d = std::get_if<double*>(&f))
        return **d;
    if (auto s = std::get_if<float*>(&f))
        return double(**s);
    if (auto i = std::get_if<int16_t*>(&f))
        return double(**i);
    return std::nullopt;
}

std::optional<double> loadedValue(const BoxEntry& entry, AutoCalWork& w)
{
    if (!entry.field)
        return std::nullopt;
    const std::optional<double> held = fieldValue(entry.field(w));
    if (!held)
        return std::nullopt;
    const double v = *held;
    switch (entry.showEmpty) {
    case ShowEmpty::Zero:
        if (v == 0)
            return std::nullopt;
        break;
    case ShowEmpty::UnsetDouble:
        if (v == vb::UnsetDouble)
            return std::nullopt;
        break;
    case ShowEmpty::UnsetSingle:
        if (float(v) == vb::UnsetSingle)
            return std::nullopt;
        break;
    case ShowEmpty::Never:
        break;
    }
    return v;
}

} // namespace tervan::autodesign
