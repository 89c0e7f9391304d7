/*
 * Describes the form's value boxes as one table and moves values between a box and the working
 * copy. buildTable gives each entry its text pattern, limits, events and empty rule, and usually
 * an accessor to a field; autoCalBoxes builds the table once and shares it. On the way in,
 * applyBox filters the event, formats the value to decide whether the box counts as empty, then
 * stores the value or what the empty rule demands. On the way out, loadedValue turns a stored
 * empty marker back into no value. The accessors take the working copy as an argument, so the same
 * table serves any AutoCalWork.
 */
#include "main/autodesign/autocalfields.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <array>

namespace tervan::autodesign {

namespace {

using Field = std::function<FieldRef(AutoCalWork&)>;

// The accessor keeps only the member pointer and finds the address anew for each working copy. The
// returned pointer is valid only as long as that copy lives.
template <class T> Field member(T AutoCalWork::*m)
{
    return [m](AutoCalWork& w) -> FieldRef { return &(w.*m); };
}

// Two-step form for a field inside a record of the working copy, such as Noriwaku and then
// dblSpanNum.
template <class R, class T> Field member(R AutoCalWork::*rec, T R::*m)
{
    return [rec, m](AutoCalWork& w) -> FieldRef { return &((w.*rec).*m); };
}

// The index is not checked, so it must be 0 to 2: from, to or step.
Field element(std::array<double, 3> AutoCalWork::*a, size_t i)
{
    return [a, i](AutoCalWork& w) -> FieldRef { return &(w.*a)[i]; };
}

// Builds the name of one box of a numbered group: "imNumber1" with 0 gives "imNumber1_0".
QString nameOf(const char* name, int index) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index); }

// One box of the table, written as its row reads.
BoxEntry box(QString name, Field field, uint8_t events, EmptyRule rule, QStringList zeros, QString format, double min,
            double max, ShowEmpty show = ShowEmpty::Never)
{
    // Members without a parameter here, such as deleteKey, countsPatterns, clearsOnN and
    // focusOutZeroTexts, keep their initial state. Set them before push_back, because the table
    // stores its own copy.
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

BoxEntry captioned(BoxEntry e, QString caption)
{
    e.caption = std::move(caption);
    return e;
}

// The three boxes of a range row: first, last and step.
QString rangeCaption(const QString& row, int i)
{
    // The index must be 0 to 2 and follows the from, to, step order of the range arrays.
    static const QString parts[] = {QStringLiteral("（開始）"), QStringLiteral("（終了）"), QStringLiteral("のピッチ")};
    return row + parts[i];
}

// Zero2 holds what F2 makes of 0. isZeroText compares formatted texts, so a change of this pattern
// needs the same change in Zero2, or a zero is no longer recognised.
const QString F2 = QStringLiteral("0.00");
const QStringList Zero2{QStringLiteral("0.00")};

// The four sides of a beam record: upper, lower, left, right.
template <class R> struct Sides {
    // Entry i of both arrays belongs to the same side. The order must match the side captions in
    // addOverhangs, which also numbers the boxes by it.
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
template <class R>
void addOverhangs(std::vector<BoxEntry>& t, const char* name, R AutoCalWork::*rec, const Sides<R>& s,
                  const QString& shape)
{
    static const QString sides[] = {QStringLiteral("縦梁 上側"), QStringLiteral("縦梁 下側"),
                                    QStringLiteral("横梁 左側"), QStringLiteral("横梁 右側")};
    for (int i = 0; i < 4; ++i) {
        // Box numbers start at 1 while the arrays start at 0: "imNum" with i = 0 gives imNum1_0
        // for the fixed length and imNum1_1 for the multiple.
        const QString n = QStringLiteral("%1%2").arg(QLatin1String(name)).arg(i + 1);
        const QString c = shape + QStringLiteral(" 張出し長 ") + sides[i];
        t.push_back(captioned(box(n + QStringLiteral("_0"), member(rec, s.fix[i]), OnFocusOut, EmptyRule::z, {}, F2, 0,
                                  9.99),
                              c + QStringLiteral("（固定値）")));
        t.push_back(captioned(box(n + QStringLiteral("_1"), member(rec, s.ratio[i]), OnFocusOut, EmptyRule::R, {}, F2,
                                  0.01, 9.99),
                              c + QStringLiteral("（スパン長に連動）")));
    }
}

// Lengths and clear spacings of the flat and cross blocks.
template <class R> void addBlock(std::vector<BoxEntry>& t, const char* name, R AutoCalWork::*rec, const QString& shape)
{
    // Indexes 0 and 1 are the lengths, 2 and 3 the clear spacings. The box number is the index
    // plus 1, so the second loop below adds 3 to its own counter for the name and 2 for the
    // caption.
    static const QString rows[] = {QStringLiteral("縦長"), QStringLiteral("横長"), QStringLiteral("縦方向の空き間隔"),
                                   QStringLiteral("横方向の空き間隔")};
    const auto fixCaption = [&shape](int k) { return shape + QLatin1Char(' ') + rows[k] + QStringLiteral("（固定値）"); };
    const auto ratioCaption = [&shape](int k) {
        return shape + QLatin1Char(' ') + rows[k] + QStringLiteral("（スパン長に連動）");
    };
    const auto n = [name](int k) { return QStringLiteral("%1%2").arg(QLatin1String(name)).arg(k); };
    double R::*fixes[] = {&R::dblTateFix, &R::dblYokoFix};
    double R::*ratios[] = {&R::dblTateRatio, &R::dblYokoRatio};
    double R::*akiFixes[] = {&R::dblTateAkiFix, &R::dblYokoAkiFix};
    double R::*akiRatios[] = {&R::dblTateAkiRatio, &R::dblYokoAkiRatio};
    for (int i = 0; i < 2; ++i) {
        t.push_back(captioned(box(n(i + 1) + QStringLiteral("_0"), member(rec, fixes[i]), OnFocusOut, EmptyRule::z,
                                  Zero2, F2, 0, 9.99, ShowEmpty::Zero),
                              fixCaption(i)));
        // The upper limit of 1.0 lets a proportional length reach one full span, while the
        // spacings below stop at 0.99 and so stay shorter than the span.
        t.push_back(captioned(box(n(i + 1) + QStringLiteral("_1"), member(rec, ratios[i]), OnFocusOut, EmptyRule::R, {},
                                  F2, 0.01, 1.0, ShowEmpty::Zero),
                              ratioCaption(i)));
    }
    for (int i = 0; i < 2; ++i) {
        // Rule Z also sets the second result flag of applyBox for an empty box; rule z, used for
        // the fixed lengths above, stores the same 0 without it.
        t.push_back(captioned(box(n(i + 3) + QStringLiteral("_0"), member(rec, akiFixes[i]), OnFocusOut, EmptyRule::Z,
                                  {}, F2, 0, 9.99),
                              fixCaption(i + 2)));
        t.push_back(captioned(box(n(i + 3) + QStringLiteral("_1"), member(rec, akiRatios[i]), OnFocusOut, EmptyRule::R,
                                  {}, F2, 0.01, 0.99, ShowEmpty::Zero),
                              ratioCaption(i + 2)));
    }
}

std::vector<BoxEntry> buildTable()
{
    std::vector<BoxEntry> t;
    // This entry must stay first and the nine range boxes must follow it directly, because their
    // captions are assigned by position further down.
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
        // 0° is a real inclination, so no zero text is listed and an empty box is stored as the
        // unset marker instead of 0. The step, index 2, is shown in whole degrees.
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
    // This box writes on both events, but "0.0" counts as empty only on leaving it. While 0.5 is
    // being typed, the value passes through 0: on change this stores 0 without the second result
    // flag, whereas the same 0 at focus-out sets it.
    BoxEntry rounding = box(QStringLiteral("imNumber6"), member(&AutoCalWork::JiyuMarume), OnChange | OnFocusOut,
                           EmptyRule::Z, {}, QStringLiteral("#0.0"), 0, 9.9);
    rounding.focusOutZeroTexts = {QStringLiteral("0.0")};
    t.push_back(rounding);
    t.push_back(box(QStringLiteral("imNumber7"), member(&AutoCalWork::Yotyou), OnChange | OnFocusOut, EmptyRule::R, {},
                    QStringLiteral("#0.0"), 0, 9.9));
    // Only OnChange is listed, so applyBox ignores the focus-out of this box.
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
    addOverhangs(t, "imNum", &AutoCalWork::Noriwaku, FrameSides, QStringLiteral("のり枠"));
    // The box-out diameters of the four frame tabs.
    const Field boxOuts[] = {member(&AutoCalWork::Noriwaku, &typAUTO_NORIWAKU::sngAncNukikei),
                             member(&AutoCalWork::Heiban, &typAUTO_HEIBAN::sngAncNukikei),
                             member(&AutoCalWork::Jyuji, &typAUTO_JYUJI::sngAncNukikei),
                             member(&AutoCalWork::Renzoku, &typAUTO_RENZOKU::sngAncNukikei)};
    // The index ties the box name to boxOuts, and the captions of imNumD1_0 to imNumD1_3 below
    // assume the same order: slope frame, flat block, cross block, continuous slab.
    for (int i = 0; i < 4; ++i)
        t.push_back(box(nameOf("imNumD1", i), boxOuts[i], OnChange, EmptyRule::R, {}, QStringLiteral("##0"), 1, 999,
                        ShowEmpty::Zero));
    addBlock(t, "imNumhei", &AutoCalWork::Heiban, QStringLiteral("平板"));
    addBlock(t, "imNumJyu", &AutoCalWork::Jyuji, QStringLiteral("十字"));
    // addBlock uses the numbers 1 to 4, so the beam boxes take 5. Here the suffixes mean width
    // (_0) and length (_1), not fixed value and multiple.
    t.push_back(box(QStringLiteral("imNumJyu5_0"), member(&AutoCalWork::Jyuji, &typAUTO_JYUJI::dblHariHaba), OnChange,
                    EmptyRule::R, {}, QStringLiteral("###0"), 0, 9999));
    t.push_back(box(QStringLiteral("imNumJyu5_1"), member(&AutoCalWork::Jyuji, &typAUTO_JYUJI::dblHariNaga), OnChange,
                    EmptyRule::R, {}, QStringLiteral("###0.00"), 0, 9999.99));

    // Continuous slabs.
    t.push_back(box(QStringLiteral("imNumber8"), member(&AutoCalWork::Renzoku, &typAUTO_RENZOKU::intSpanNum), OnChange,
                    EmptyRule::R, {}, QStringLiteral("#0"), 0, 99));
    t.push_back(box(QStringLiteral("imNumber52"), member(&AutoCalWork::Renzoku, &typAUTO_RENZOKU::dblMinHaridashi),
                    OnChange, EmptyRule::R, {}, F2, 0, 9.99));
    addOverhangs(t, "imNumRen", &AutoCalWork::Renzoku, SlabSides, QStringLiteral("連続"));

    // Products.
    t.push_back(box(QStringLiteral("imNMinSize"), member(&AutoCalWork::Niji, &typAUTO_NIJI::dblMinSize), OnFocusOut,
                    EmptyRule::N, {QStringLiteral("0")}, QStringLiteral("##0.0"), 0, 999.9, ShowEmpty::UnsetDouble));
    // Both arrays run vertical, then horizontal, giving imNumNiji1 and imNumNiji2. Their captions
    // come from the list of single boxes below.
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
    // This entry has no field and no events, so applyBox writes nothing and loadedValue returns
    // nothing for it. The table only supplies its pattern, limits and caption. The same holds for
    // imNRSIRepeatPourNum below.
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
    // Makes applyBox set its second result flag when rule N stores the unset marker; the other N
    // boxes leave it false.
    day.clearsOnN = true;
    t.push_back(day);
    t.push_back(box(QStringLiteral("imNRSIRepeatPourNum"), {}, 0, EmptyRule::R, {}, QStringLiteral("0"), 1, 9));

    // The captions of the single boxes and rows, as their labels and frames read.
    const QString rows[] = {QStringLiteral("水平間隔 a"), QStringLiteral("施工段数 m"), QStringLiteral("アンカー傾角 α")};
    // Position 0 is imNPr and the ranges fill 1 to 9: r = 1 and i = 2 give 1 + 3 + 2 = 6, which is
    // imNumber2_2, the step of the stages. An entry inserted before them would shift the captions
    // onto the wrong boxes.
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 3; ++i)
            t[size_t(1 + 3 * r + i)].caption = rangeCaption(rows[r], i);
    const std::pair<const char*, QString> singles[] = {
        {"imNPr", QStringLiteral("必要抑止力 Pr")},
        {"imnTheta", QStringLiteral("すべり面勾配 θ（固定値）")},
        {"imNumber4", QStringLiteral("縦方向配置条件 縦間隔（× 水平間隔）")},
        {"imNumber5", QStringLiteral("縦方向配置条件 固定長")},
        {"imNumber6", QStringLiteral("自由長の丸め（任意）")},
        {"imNumber7", QStringLiteral("定着地盤の挿入余裕長（任意）")},
        {"imNSakukou", QStringLiteral("削孔径（固定値）")},
        {"imNTdLimt", QStringLiteral("設計アンカー力の制限 Td")},
        {"imNSpanNum", QStringLiteral("のり枠 横梁におけるアンカーのスパン数")},
        {"imNMinHaridashi", QStringLiteral("のり枠 カットした張出し長の下限")},
        {"imNumD1_0", QStringLiteral("のり枠 アンカー箱抜径 D1")},
        {"imNumD1_1", QStringLiteral("平板 アンカー箱抜径 D1")},
        {"imNumD1_2", QStringLiteral("十字 アンカー箱抜径 D1")},
        {"imNumD1_3", QStringLiteral("連続 アンカー箱抜径 D1")},
        {"imNumJyu5_0", QStringLiteral("十字 梁幅固定")},
        {"imNumJyu5_1", QStringLiteral("十字 梁長固定")},
        {"imNumber8", QStringLiteral("連続 横梁におけるアンカーのスパン数")},
        {"imNumber52", QStringLiteral("連続 カットした張出し長の下限")},
        {"imNMinSize", QStringLiteral("二次製品 除外する最小寸法")},
        {"imNumNiji1_0", QStringLiteral("二次製品 縦方向の空き間隔（固定値）")},
        {"imNumNiji1_1", QStringLiteral("二次製品 縦方向の空き間隔（スパン長に連動）")},
        {"imNumNiji2_0", QStringLiteral("二次製品 横方向の空き間隔（固定値）")},
        {"imNumNiji2_1", QStringLiteral("二次製品 横方向の空き間隔（スパン長に連動）")},
        {"imNToritukekaku", QStringLiteral("取付角の制限 δ")},
        {"imNumber21", QStringLiteral("小梁工 梁間隔")},
        {"imNumber22", QStringLiteral("小梁の断面形状 梁幅 ＝ 梁高")},
        {"imNNorimenHogoTanka", QStringLiteral("のり面保護工 単価")},
        {"imTNorimenHogoDay", QStringLiteral("のり面保護工 施工量")},
        {"imNRSIRepeatPourNum", QStringLiteral("RSIグラウンドアンカー 注入回数")},
    };
    // Captions are matched by name, so the order of the list is free. A name that fits no entry is
    // passed over silently, so rename a box in both places.
    for (const auto& [name, caption] : singles)
        for (BoxEntry& e : t)
            if (e.name == QLatin1String(name))
                e.caption = caption;
    return t;
}

// Decides on the formatted text, not the number: 0.004 in a "0.00" box with Zero2 reads "0.00" and
// counts as empty. Rule R leaves before the lists are consulted, so a typed 0 is an ordinary value
// there and any zero texts given for such a box have no effect.
bool isZeroText(const BoxEntry& s, const QString& text, BoxEvent event)
{
    if (text.isEmpty())
        return true;
    if (s.rule == EmptyRule::R)
        return false;
    return s.zeroTexts.contains(text) || (event == OnFocusOut && s.focusOutZeroTexts.contains(text));
}

// Converts to the type the field holds, so the table can describe double, float and int16_t
// members alike.
void store(const FieldRef& f, double value)
{
    if (auto d = std::get_if<double*>(&f))
        **d = value;
    else if (auto s = std::get_if<float*>(&f))
        **s = vb::CSng(value);
    else if (auto i = std::get_if<int16_t*>(&f))
        **i = vb::CInt(value);
}

// There is no unset marker for int16_t, and such a field would stay unchanged. Use rule N only for
// double and float fields.
void storeUnset(const FieldRef& f)
{
    if (auto d = std::get_if<double*>(&f))
        **d = vb::UnsetDouble;
    else if (auto s = std::get_if<float*>(&f))
        **s = vb::UnsetSingle;
}

} // namespace

// The table is built on the first call and never changes afterwards, so references and pointers to
// its entries stay valid. Building it reads the constants of this file, so it must not be called
// before they are initialised.
const std::vector<BoxEntry>& autoCalBoxes()
{
    static const std::vector<BoxEntry> table = buildTable();
    return table;
}

// Returns null for a name that is not in the table. The comparison is exact, including upper and
// lower case.
const BoxEntry* findBox(const QString& name)
{
    for (const BoxEntry& s : autoCalBoxes())
        if (s.name == name)
            return &s;
    return nullptr;
}

BoxWrite applyBox(const BoxEntry& entry, AutoCalWork& w, std::optional<double> value, BoxEvent event)
{
    // The event must be one the entry lists, and the entry must have a field; otherwise the
    // working copy is left untouched.
    if (!(entry.events & event) || !entry.field)
        return {};
    const FieldRef f = entry.field(w);
    // The text the box shows for its value, in its own pattern.
    const QString text = value ? vb::Format(*value, entry.format) : QString();
    // No value gives an empty text, which always counts as zero, so the value is dereferenced only
    // when there is one.
    if (!isZeroText(entry, text, event)) {
        // Stores the value as given, not as shown: 1.234 in a "0.00" box stays 1.234. The pattern
        // only serves the test for empty.
        store(f, *value);
        return {true, false};
    }
    switch (entry.rule) {
    case EmptyRule::Z:
        store(f, 0);
        return {true, true};
    // Both rules store 0 here, but they get here differently. With Zero2, 0.004 under rule z is
    // replaced by 0; under rule R it counts as a value and is stored unchanged, and only an empty
    // box arrives here.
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

// Reads the field whatever its type, widening float and int16_t to double without loss.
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

// The counterpart of applyBox when the form is filled: no value means the box is to be shown
// empty. The working copy is not const because the accessors return writable pointers, but nothing
// is written.
std::optional<double> loadedValue(const BoxEntry& entry, AutoCalWork& w)
{
    if (!entry.field)
        return std::nullopt;
    const std::optional<double> held = fieldValue(entry.field(w));
    if (!held)
        return std::nullopt;
    const double v = *held;
    switch (entry.showEmpty) {
    // Each entry's marker must fit its empty rule: where an empty box is stored as 0, a stored 0
    // reads back as empty, and where it is stored as unset, 0 remains a value to show.
    case ShowEmpty::Zero:
        if (v == 0)
            return std::nullopt;
        break;
    case ShowEmpty::UnsetDouble:
        if (v == vb::UnsetDouble)
            return std::nullopt;
        break;
    case ShowEmpty::UnsetSingle:
        // The value was widened from a float, so it is narrowed back and compared with the float
        // marker; the double marker is a separate constant.
        if (float(v) == vb::UnsetSingle)
            return std::nullopt;
        break;
    // The stored number is always returned, so a 0 appears as 0 even if it came from an empty box.
    case ShowEmpty::Never:
        break;
    }
    return v;
}

} // namespace tervan::autodesign
