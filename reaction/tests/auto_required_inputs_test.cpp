// The automatic sizing and the result window of a sized pattern refuse a
// record that lacks an input they need: the sizing silently (no structure,
// the caller's records as they were), the check in front of the automatic
// design and the pattern's result window with the message naming the input.
// Zeros that the settings allow stay accepted.

#include "han_fixture.h"

#include "reaction/entry/resultwindows.h"
#include "reaction/frame/inputcheck.h"
#include "reaction/section/datacontener.h"

#include "common/vb/vbnum.h"
#include "platform/msg/messagebox.h"

#include <functional>

namespace kovo {

using namespace hantest;

namespace {

const QString Title = QStringLiteral("入力条件エラー");

// One missing input: how it is emptied and the text that names it (empty for
// the design force, which only the pattern's result window names, and for a
// zero that is allowed).
struct MissingCase {
    const char* what;
    std::function<void(typHanInf&)> empty;
    QString text;
};

// The message the check in front of the automatic design shows for a record.
QString autoCheckMessage(const typHanInf& r)
{
    msg::ScriptedResponder said;
    const bool refused = mSubHanryoku::CheckAutoInput(r, 1);
    if (said.messages().size() != 1)
        return refused ? QStringLiteral("<refused silently>") : QString();
    EXPECT_EQ(said.messages()[0].title, Title);
    return said.messages()[0].text;
}

// The allowable stresses, each emptied as 0 and as the unset marker.
std::vector<MissingCase> allowableCases()
{
    const std::pair<int, QString> items[] = {
        {1, QStringLiteral("許容応力度σckを入力してください")}, {2, QStringLiteral("許容応力度σcaを入力してください")},
        {3, QStringLiteral("許容応力度τcaを入力してください")}, {5, QStringLiteral("許容応力度τoaを入力してください")},
        {6, QStringLiteral("許容応力度σsaを入力してください")}};
    std::vector<MissingCase> cases;
    for (const auto& [k, text] : items) {
        cases.push_back({"Kyoyou 0", [k](typHanInf& r) { r.Kyoyou[k] = 0; }, text});
        cases.push_back({"Kyoyou unset", [k](typHanInf& r) { r.Kyoyou[k] = vb::UnsetSingle; }, text});
    }
    return cases;
}

void append(std::vector<MissingCase>& to, const std::vector<MissingCase>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

// The settings of a slope frame on an elastic bed designed by allowable
// stresses, sized as the frame tests size one: 2 x 2 spans of 2.0 m.
struct SlopeFrame {
    Library& lib;
    DataContener box;
    typHanAutoN a;

    SlopeFrame(Library& library, const typHanInf& initial) : lib(library)
    {
        lib.rec = initial;
        typHanInf& r = lib.rec;
        r.Type_Han = 0;
        r.WakuCalcType = 1;
        r.Kouzou = 1;
        r.Jiban = 50000;
        r.HariDan = 1.4f;
        setAllowables(r, true);
        a.AnchorPow = 150;
        a.sngAncNukikei = 100;
        for (int d = 1; d <= 2; ++d) {
            a.l[d] = 2.0f;
            a.ln[d] = 2;
            a.la[d] = a.lb[d] = 0.5f;
        }
        auto frame = std::make_shared<CDataGenbaFrame>();
        frame->DanmenCommon->MinKaburi = 40;
        frame->DanmenCommon->SuiheiAki = 25;
        frame->DanmenCommon->StirrupMarume = 25;
        auto s = frame->DanmenList->AddNew();
        s->IsSelect = true;
        s->b = s->h = 400;
        s->d = 330;
        s->HaitiLen = 300;
        s->ShinKaburi = 70;
        s->TekkinRange->IndexMin = 2;
        s->TekkinRange->IndexMax = 6;
        s->StirrupRange->IsSelect = true;
        s->StirrupRange->IndexTekkin = 1;
        s->StirrupRange->num = 2;
        s->StirrupRange->MinLen = 100;
        s->StirrupRange->MaxLen = 300;
        box.GenbaFrameTBL = frame;
    }
};

} // namespace

TEST(AutoRequiredInputs, SlopeFrameSizingRefusesAMissingInput)
{
    std::vector<MissingCase> cases = {
        {"Td 0", [](typHanInf&) {}, {}},
        {"Td unset", [](typHanInf&) {}, {}},
        {"Jiban 0", [](typHanInf& r) { r.Jiban = 0; },
         QStringLiteral("地盤反力係数が入力されていません。\r反力体設定の[作用荷重]より入力して下さい。")},
        {"Jiban unset", [](typHanInf& r) { r.Jiban = vb::UnsetSingle; },
         QStringLiteral("地盤反力係数が入力されていません。\r反力体設定の[作用荷重]より入力して下さい。")},
        {"HariDan 0", [](typHanInf& r) { r.HariDan = 0; },
         QStringLiteral("梁の弾性係数が入力されていません。\r反力体設定の[作用荷重]より入力して下さい。")},
        {"HariDan unset", [](typHanInf& r) { r.HariDan = vb::UnsetSingle; },
         QStringLiteral("梁の弾性係数が入力されていません。\r反力体設定の[作用荷重]より入力して下さい。")},
    };
    append(cases, allowableCases());
    // One library for every case (reading its tables is what takes long);
    // each case starts from the record it was initialised with.
    Library lib;
    const typHanInf initial = lib.rec;
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.what);
        SlopeFrame f(lib, initial);
        c.empty(f.lib.rec);
        if (QByteArray(c.what) == "Td 0")
            f.a.AnchorPow = 0;
        if (QByteArray(c.what) == "Td unset")
            f.a.AnchorPow = vb::UnsetSingle;
        if (!c.text.isEmpty()) {
            EXPECT_EQ(autoCheckMessage(f.lib.rec), c.text);
        }
        msg::ScriptedResponder said;
        f.a.h = 0;
        f.lib.han.ExecCalcAN(f.lib.rec, f.a, f.box);
        EXPECT_FALSE(f.a.HanOK);
        EXPECT_EQ(f.a.h, 0) << "a section was tried";
        EXPECT_TRUE(said.messages().isEmpty());
    }

    // The complete record is sized; so is a rigid frame without the bed's
    // values, and a limit-state frame without allowable stresses, which it
    // does not read.
    SlopeFrame complete(lib, initial);
    EXPECT_EQ(autoCheckMessage(complete.lib.rec), QString());
    complete.lib.han.ExecCalcAN(complete.lib.rec, complete.a, complete.box);
    EXPECT_TRUE(complete.a.HanOK);

    SlopeFrame rigid(lib, initial);
    rigid.lib.rec.Kouzou = 0;
    rigid.lib.rec.Jiban = 0;
    rigid.lib.rec.HariDan = 0;
    EXPECT_EQ(autoCheckMessage(rigid.lib.rec), QString());
    rigid.lib.han.ExecCalcAN(rigid.lib.rec, rigid.a, rigid.box);
    EXPECT_EQ(rigid.a.h, 400);

    SlopeFrame limitState(lib, initial);
    limitState.lib.rec.WakuCalcType = 0;
    for (int k = 1; k <= 6; ++k)
        limitState.lib.rec.Kyoyou[k] = 0;
    EXPECT_EQ(autoCheckMessage(limitState.lib.rec), QString());
}

TEST(AutoRequiredInputs, GraspSizingRefusesAMissingInput)
{
    Library lib;
    const typHanInf initial = lib.rec;
    const auto graspRecord = [&initial] {
        typHanInf r = initial;
        r.Type_Han = 5;
        r.IsSiji = true;
        r.Siji = 200;
        setAllowables(r, true);
        r.G_Jiban = 6000;
        r.G_Ouryokudo[1] = 140;
        r.G_Ouryokudo[2] = 80;
        r.G_TL_X = 30;
        return r;
    };
    const QString bearing = QStringLiteral("地盤の許容支持力を入力してください");
    const QString ground = QStringLiteral("地盤の限界支持力を入力して下さい");
    const QString sigma = QStringLiteral("鋼材の許容応力度σsa1を入力して下さい");
    const QString tau = QStringLiteral("鋼材の許容応力度τsa1を入力して下さい");
    std::vector<MissingCase> cases = {
        {"Siji 0", [](typHanInf& r) { r.Siji = 0; }, bearing},
        {"Siji unset", [](typHanInf& r) { r.Siji = vb::UnsetSingle; }, bearing},
        {"G_Jiban 0", [](typHanInf& r) { r.G_Jiban = 0; }, ground},
        {"G_Jiban unset", [](typHanInf& r) { r.G_Jiban = vb::UnsetSingle; }, ground},
        {"sigma_sa1 0", [](typHanInf& r) { r.G_Ouryokudo[1] = 0; }, sigma},
        {"sigma_sa1 unset", [](typHanInf& r) { r.G_Ouryokudo[1] = vb::UnsetSingle; }, sigma},
        {"tau_sa1 0", [](typHanInf& r) { r.G_Ouryokudo[2] = 0; }, tau},
        {"tau_sa1 unset", [](typHanInf& r) { r.G_Ouryokudo[2] = vb::UnsetSingle; }, tau},
    };
    append(cases, allowableCases());
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.what);
        lib.rec = graspRecord();
        c.empty(lib.rec);
        EXPECT_EQ(autoCheckMessage(lib.rec), c.text);
        const typHanInf before = lib.rec;
        msg::ScriptedResponder said;
        typHanAutoG g;
        g.AnchorPow = 300;
        g.value[1] = g.value[2] = 1.5f;
        lib.han.ExecCalcAG(lib.rec, lib.rec2, g);
        EXPECT_FALSE(g.HanOK);
        EXPECT_FLOAT_EQ(g.HanHaba, 0) << "a plate was searched";
        EXPECT_EQ(lib.rec.G_TekkinNum, before.G_TekkinNum);
        EXPECT_FLOAT_EQ(lib.rec.SekkeiAnchor, before.SekkeiAnchor);
        EXPECT_TRUE(said.messages().isEmpty());
    }
    for (float force : {0.0f, vb::UnsetSingle}) {
        lib.rec = graspRecord();
        typHanAutoG g;
        g.AnchorPow = force;
        g.value[1] = g.value[2] = 1.5f;
        lib.han.ExecCalcAG(lib.rec, lib.rec2, g);
        EXPECT_FALSE(g.HanOK) << force;
    }

    // A first-tensioning percentage of 0 takes the full corrected force; and
    // without the bearing check no allowable bearing is needed.
    lib.rec = graspRecord();
    lib.rec.G_TL_X = 0;
    lib.rec.IsSiji = false;
    lib.rec.Siji = 0;
    EXPECT_EQ(autoCheckMessage(lib.rec), QString());
    typHanAutoG g;
    g.AnchorPow = 300;
    g.value[1] = g.value[2] = 1.5f;
    lib.han.ExecCalcAG(lib.rec, lib.rec2, g);
    EXPECT_TRUE(g.HanOK);
    EXPECT_FLOAT_EQ(lib.rec.G_TL, 300);
}

TEST(AutoRequiredInputs, ProductSelectionRefusesAMissingInput)
{
    const QString bearing = QStringLiteral("地盤の許容支持力を入力してください");
    const auto noShape = [](typHanInf& r) {
        return (r.Han_Title.trimmed().isEmpty() ? QStringLiteral("反力体") : r.Han_Title.trimmed())
               + QStringLiteral("の形状が選択されていません。\r反力体設定の[反力体の選択]より選択して下さい。");
    };
    const std::vector<MissingCase> cases = {
        {"Siji 0", [](typHanInf& r) { r.Siji = 0; }, bearing},
        {"Siji unset", [](typHanInf& r) { r.Siji = vb::UnsetSingle; }, bearing},
        {"sub-type unset", [](typHanInf& r) { r.Type_PC[0] = vb::UnsetInteger; }, QStringLiteral("shape")},
        {"sub-type outside the list", [](typHanInf& r) { r.Type_PC[0] = 3; }, QStringLiteral("shape")},
    };
    Library lib;
    const typHanInf initial = lib.rec;
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.what);
        lib.rec = initial;
        lib.rec.Type_Han = 6;
        lib.rec.IsSiji = true;
        lib.rec.Siji = 500;
        c.empty(lib.rec);
        EXPECT_EQ(autoCheckMessage(lib.rec), c.text == QStringLiteral("shape") ? noShape(lib.rec) : c.text);
        const typHanInf before = lib.rec;
        msg::ScriptedResponder said;
        typHanAuto2 a;
        a.Condition = 1;
        a.AnchorPow = 200;
        a.l[1] = a.l[2] = 3.0f;
        a.Koteichi[1] = a.Koteichi[2] = true;
        a.ErrIndex = 55;
        lib.han.ExecCalcA2(lib.rec, a);
        EXPECT_FALSE(a.HanOK);
        EXPECT_TRUE(a.HanYobina.isEmpty());
        EXPECT_FLOAT_EQ(a.AnchorPow, 200);
        EXPECT_FLOAT_EQ(lib.rec.SekkeiAnchor, before.SekkeiAnchor);
        EXPECT_TRUE(said.messages().isEmpty());
    }
    for (float force : {0.0f, vb::UnsetSingle}) {
        lib.rec = initial;
        lib.rec.Type_Han = 6;
        lib.rec.Siji = 500;
        typHanAuto2 a;
        a.Condition = 1;
        a.AnchorPow = force;
        a.l[1] = a.l[2] = 3.0f;
        a.Koteichi[1] = a.Koteichi[2] = true;
        lib.han.ExecCalcA2(lib.rec, a);
        EXPECT_FALSE(a.HanOK) << force;
        EXPECT_TRUE(a.HanYobina.isEmpty()) << force;
    }

    // Sub-type 0 is the list's first entry, and without the bearing check
    // the allowable bearing may stay 0: the product is chosen.
    lib.rec = initial;
    lib.rec.Type_Han = 6;
    lib.rec.Type_PC[0] = 0;
    lib.rec.IsSiji = false;
    lib.rec.Siji = 0;
    EXPECT_EQ(autoCheckMessage(lib.rec), QString());
    typHanAuto2 a;
    a.Condition = 1;
    a.AnchorPow = 200;
    a.l[1] = a.l[2] = 3.0f;
    a.Koteichi[1] = a.Koteichi[2] = true;
    lib.han.ExecCalcA2(lib.rec, a);
    EXPECT_TRUE(a.HanOK);
}

// The result window of a sized pattern: a missing input is named and no
// window opens; the complete pattern opens its window.
TEST(AutoRequiredInputs, SizedPatternWindowRefusesAMissingInput)
{
    Library lib;
    int shown = 0;
    ResultWindows w;
    w.ResSec = [&shown] { ++shown; };
    w.GRRes3 = [&shown] { ++shown; };
    setResultWindows(w);
    typHanInf product = lib.rec;
    product.Type_Han = 7; // PUC
    product.Siji = 500;
    product.SekkeiAnchor = 200;

    struct Case {
        const char* what;
        std::function<void(typHanInf&)> empty;
        QString text;
    };
    const Case cases[] = {
        {"Td 0", [](typHanInf& r) { r.SekkeiAnchor = 0; }, QStringLiteral("設計アンカー力を入力してください")},
        {"Td unset", [](typHanInf& r) { r.SekkeiAnchor = vb::UnsetSingle; },
         QStringLiteral("設計アンカー力を入力してください")},
        {"Siji 0", [](typHanInf& r) { r.Siji = 0; }, QStringLiteral("地盤の許容支持力を入力してください")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        typHanInf r = product;
        c.empty(r);
        msg::ScriptedResponder said;
        DataContener box;
        lib.han.ExecCalcFromAuto(r, QString(), box, nullptr);
        ASSERT_EQ(said.messages().size(), 1);
        EXPECT_EQ(said.messages()[0].text, c.text);
        EXPECT_EQ(said.messages()[0].title, Title);
        EXPECT_EQ(shown, 0);
    }
    msg::ScriptedResponder said;
    DataContener box;
    lib.han.ExecCalcFromAuto(product, QString(), box, nullptr);
    EXPECT_TRUE(said.messages().isEmpty());
    EXPECT_EQ(shown, 1);
    clearResultWindows();
}

} // namespace kovo
