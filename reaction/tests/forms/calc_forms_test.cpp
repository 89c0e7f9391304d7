// The calculation dialogs worked through their controls, with recording
// result windows: when the record and the section objects reach the library,
// the locks of the model and design method, the block dialog's one section,
// the GRASP member choice and the product dialog. With TV_SCREENSHOT_DIR set,
// the dialogs are written there:
//   TV_SCREENSHOT_DIR=docs/screenshots TV_BIN_DIR=build/bin TV_SOURCE_DIR=. build/tests/reaction_tests --gtest_filter='CalcForms*'

#include "reaction/entry/resultwindows.h"
#include "reaction/forms/frmcalc6.h"
#include "reaction/forms/frmcalcframe.h"
#include "reaction/forms/frmcalcgrasp.h"
#include "reaction/record/haninfdefaults.h"
#include "reaction/section/datadanmencommon.h"
#include "reaction/section/datastirruprange.h"
#include "reaction/section/datatekkinrange.h"
#include "reaction/state/modulestate.h"

#include "common/vb/vberror.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"
#include "ui/colors.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"
#include "ui/tabs.h"
#include "ui/textbox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace kovo {

namespace {

using testsupport::click;
using testsupport::enter;
using testsupport::find;

void grabTo(QWidget& w, const QString& name)
{
    const QByteArray dir = qgetenv("TV_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    w.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/") + name + QStringLiteral(".png"));
}

// A slope frame designed by allowable stresses with every input the check
// asks for: two spans of 2 m with 0.5 m arms, b 300, h 300, d 230 mm, bars
// placed over 200 mm, a 200 mm plate over a 60 mm box-out.
typHanInf calcRecord(int16_t kind)
{
    typHanInf r;
    typHan2Inf r2;
    hanrec::DataInitHanInf(r, r2);
    r.Type_Han = kind;
    r.WakuCalcType = 1;
    r.Kouzou = 0;
    r.Buntan = 0;
    r.Type_Haikin = 0;
    r.Type_Danmen = 0;
    r.Type_CalcHaitiLen = 0;
    r.Hosei = 0;
    r.IsSiji = false;
    for (int d = 1; d <= 2; ++d) {
        r.WakuKeijou(d, 1) = 2;
        r.WakuKeijou(d, 2) = 2;
        r.WakuKeijou(d, 3) = 0.5f;
        r.WakuKeijou(d, 4) = 0.5f;
        r.WakuKeijou(d, 5) = 5;
        r.DanmenKeijou(d, 1) = 300;
        r.DanmenKeijou(d, 2) = 300;
        r.DanmenKeijou(d, 3) = 230;
        r.HaitiLenKeijyou(d, 1) = 200;
    }
    const float allow[6] = {24, 8, 0.39f, 0.9f, 1.6f, 180};
    for (int i = 1; i <= 6; ++i)
        r.Kyoyou[i] = allow[i - 1];
    r.PPlate = 0;
    r.Shiatsu[1] = 24;
    r.Shiatsu[2] = 200;
    r.Shiatsu[3] = 60;
    r.PAtsusa = 30;
    r.SekkeiAnchor = 200;
    r.HoseiAnchor = 200;
    return r;
}

class CalcForms : public ::testing::Test {
protected:
    void SetUp() override
    {
        mSubHanryoku::resetState();
        mSubHanryoku::ModuleState& st = mSubHanryoku::state();
        st.SIunit = 1;
        st.HanKindNames = hanrec::HanKindNames();
        const char* names[12] = {"D10", "D13", "D16", "D19", "D22", "D25", "D29", "D32", "D35", "D38", "D41", "D51"};
        for (int16_t r = 1; r <= 12; ++r)
            st.Kikaku.KoIkeiTable.row(r).Name = QString::fromLatin1(names[r - 1]);
        st.Kikaku.KozaiSS400Table[1] = {1400, 2100, 140, 210};
        st.Kikaku.KozaiSS400Table[2] = {800, 1200, 80, 120};
        // Bars D10 to D16 with 40 mm cover and 25 mm clear spacing, no stirrups.
        st.CurDanmenCommon = std::make_shared<CDataDanmenCommon>();
        st.CurDanmenCommon->MinKaburi = 40;
        st.CurDanmenCommon->SuiheiAki = 25;
        st.CurDanmenCommon->StirrupMarume = 10;
        st.CurTekkinRange = std::make_shared<CDataTekkinRange>();
        st.CurTekkinRange->IndexMin = 1;
        st.CurTekkinRange->IndexMax = 3;
        st.CurStirrupRange = std::make_shared<CDataStirrupRange>();
        st.CurStirrupRange->IsSelect = false;
        ResultWindows w;
        w.Res1 = [this](int16_t flag) { shown_.push_back({QStringLiteral("Res1"), flag, mSubHanryoku::state().HanInf}); };
        w.ResSeinou = [this](int16_t flag) {
            shown_.push_back({QStringLiteral("ResSeinou"), flag, mSubHanryoku::state().HanInf});
        };
        w.GRRes3 = [this] { shown_.push_back({QStringLiteral("GRRes3"), 0, mSubHanryoku::state().HanInf}); };
        w.ResSec = [this] { shown_.push_back({QStringLiteral("ResSec"), 0, mSubHanryoku::state().HanInf}); };
        setResultWindows(w);
    }
    void TearDown() override { clearResultWindows(); }

    struct Shown {
        QString window;
        int16_t flag;
        typHanInf rec; // the library's record while the window was up
    };
    std::vector<Shown> shown_;
    msg::ScriptedResponder messages_;
};

void sendKey(QWidget* to, Qt::Key k)
{
    for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(t, k, Qt::NoModifier);
        QApplication::sendEvent(to, &key);
    }
}

// Empties a grid cell as a person does: the cell clicked, its editor opened
// (F2), its text selected and taken out with Backspace, Enter.
bool clearCell(const QWidget* root, const QString& name, int col, int row)
{
    auto* grid = find<ui::SheetView>(root, name);
    if (!grid || !testsupport::clickCell(root, name, col, row))
        return false;
    sendKey(grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(grid->editor());
    if (!editor)
        return false;
    editor->selectAll();
    sendKey(editor, Qt::Key_Backspace);
    sendKey(editor, Qt::Key_Return);
    grid->commitEdit();
    return grid->sheet()->text(col, row).isEmpty();
}

float libraryTd()
{
    return mSubHanryoku::state().HanInf.SekkeiAnchor;
}

TEST_F(CalcForms, FrameWritesTheRecordBackOnCalculateOkAndSettings)
{
    mSubHanryoku::state().HanInf = calcRecord(0);
    mSubHanryoku::state().GoToCalc = true;
    {
        frmCalc1 dlg;
        dlg.show();
        EXPECT_FALSE(mSubHanryoku::state().GoToCalc);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("反力体計算 - ") + hanrec::HanKindNames().value(0));
        ASSERT_TRUE(enter(&dlg, QStringLiteral("imnSekkeiAnchor"), QStringLiteral("250")));
        EXPECT_FLOAT_EQ(libraryTd(), 200); // typing alone writes nothing back
        ASSERT_TRUE(click(&dlg, QStringLiteral("cmdButton_0")));
        ASSERT_TRUE(messages_.messages().isEmpty()) << messages_.messages().front().text.toStdString();
        ASSERT_EQ(shown_.size(), 1u);
        EXPECT_EQ(shown_[0].window, QStringLiteral("Res1"));
        EXPECT_EQ(shown_[0].flag, 1);
        EXPECT_FLOAT_EQ(shown_[0].rec.SekkeiAnchor, 250);
        EXPECT_GT(shown_[0].rec.WakuKeijou(1, 5), 0);
        EXPECT_FLOAT_EQ(libraryTd(), 250);

        ASSERT_TRUE(enter(&dlg, QStringLiteral("imnSekkeiAnchor"), QStringLiteral("300")));
        ASSERT_TRUE(click(&dlg, QStringLiteral("cmdButton_0")));
        EXPECT_EQ(shown_.size(), 2u);
        EXPECT_TRUE(dlg.isVisible());

        // Cancel after a calculation: the calculated record stays.
        ASSERT_TRUE(enter(&dlg, QStringLiteral("imnSekkeiAnchor"), QStringLiteral("400")));
        ASSERT_TRUE(click(&dlg, QStringLiteral("cmdButton_2")));
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        EXPECT_FLOAT_EQ(libraryTd(), 300);
    }
    {
        frmCalc1 dlg;
        dlg.show();
        ASSERT_TRUE(enter(&dlg, QStringLiteral("imnSekkeiAnchor"), QStringLiteral("410")));
        ASSERT_TRUE(click(&dlg, QStringLiteral("cmdButton_1")));
        EXPECT_FLOAT_EQ(libraryTd(), 410);
        EXPECT_FALSE(mSubHanryoku::state().GoToCalc);
    }
    {
        frmCalc1 dlg;
        dlg.show();
        ASSERT_TRUE(enter(&dlg, QStringLiteral("imnSekkeiAnchor"), QStringLiteral("420")));
        ASSERT_TRUE(click(&dlg, QStringLiteral("cmdButton_3")));
        EXPECT_FLOAT_EQ(libraryTd(), 420);
        EXPECT_TRUE(mSubHanryoku::state().GoToCalc);
    }
}

TEST_F(CalcForms, MissingInputStopsTheCalculation)
{
    typHanInf r = calcRecord(0);
    r.DanmenKeijou(1, 2) = 0;
    mSubHanryoku::state().HanInf = r;
    frmCalc1 dlg;
    dlg.show();
    ASSERT_TRUE(enter(&dlg, QStringLiteral("imnSekkeiAnchor"), QStringLiteral("250")));
    ASSERT_TRUE(click(&dlg, QStringLiteral("cmdButton_0")));
    ASSERT_EQ(messages_.messages().size(), 1);
    EXPECT_EQ(messages_.messages()[0].text, QStringLiteral("梁高を入力してください"));
    EXPECT_EQ(messages_.messages()[0].title, QStringLiteral("入力条件エラー"));
    EXPECT_TRUE(shown_.empty());
    EXPECT_FLOAT_EQ(libraryTd(), 200);
}

// A failing result window leaves the library's record as the dialog's, not
// half-calculated, and the dialog open.
TEST_F(CalcForms, FailingResultWindowLeavesTheDialogsRecord)
{
    mSubHanryoku::state().HanInf = calcRecord(0);
    ResultWindows w;
    w.Res1 = [](int16_t) {
        mSubHanryoku::state().HanInf.Han_Title = QStringLiteral("changed");
        throw vb::VbError(vb::ErrNo::DivisionByZero);
    };
    setResultWindows(w);
    frmCalc1 dlg;
    dlg.show();
    ASSERT_TRUE(enter(&dlg, QStringLiteral("imnSekkeiAnchor"), QStringLiteral("250")));
    ASSERT_TRUE(click(&dlg, QStringLiteral("cmdButton_0")));
    EXPECT_EQ(messages_.messages().size(), 1);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(mSubHanryoku::state().HanInf.Han_Title, dlg.record().Han_Title);
    EXPECT_FLOAT_EQ(libraryTd(), 250);
    EXPECT_FLOAT_EQ(mSubHanryoku::state().HanInf.WakuKeijou(1, 5), dlg.record().WakuKeijou(1, 5));
}

TEST_F(CalcForms, ModelAndDesignMethodLockTheSectionChoices)
{
    struct Case {
        int16_t kouzou, wakuCalcType, haikin, danmen;
        bool danmenOn, haikinOn, spanRowsHidden;
        QString result;
    };
    const Case cases[] = {
        {0, 1, 1, 1, true, true, false, QStringLiteral("Res1")},
        {1, 1, 1, 1, false, true, true, QStringLiteral("Res1")},
        {0, 0, 1, 1, false, false, false, QStringLiteral("ResSeinou")},
    };
    for (const Case& c : cases) {
        typHanInf r = calcRecord(0);
        r.Kouzou = c.kouzou;
        r.WakuCalcType = c.wakuCalcType;
        r.Type_Haikin = c.haikin;
        r.Type_Danmen = c.danmen;
        mSubHanryoku::state().HanInf = r;
        frmCalc1 dlg;
        dlg.show();
        auto* sheet = find<ui::SheetView>(&dlg, QStringLiteral("spdKeijou_0"))->sheet();
        EXPECT_EQ(find<QComboBox>(&dlg, QStringLiteral("CmbDanmen"))->isEnabled(), c.danmenOn);
        EXPECT_EQ(find<QComboBox>(&dlg, QStringLiteral("CmbHaikin"))->isEnabled(), c.haikinOn);
        EXPECT_EQ(sheet->isRowHidden(1), c.spanRowsHidden);
        EXPECT_EQ(sheet->isRowHidden(2), c.spanRowsHidden);
        if (c.kouzou == 1) {
            EXPECT_EQ(sheet->text(0, 5), QStringLiteral("スパン長  l  (m)"));
        }
        const bool locked = !c.danmenOn;
        EXPECT_EQ(dlg.record().Type_Danmen, locked ? 0 : c.danmen);
        ASSERT_TRUE(click(&dlg, QStringLiteral("cmdButton_1")));
        EXPECT_EQ(mSubHanryoku::state().HanInf.Type_Haikin, c.haikinOn ? c.haikin : 0);
    }
}

TEST_F(CalcForms, SingleBarsHideTheCompressionRow)
{
    typHanInf r = calcRecord(0);
    r.Type_Haikin = 1;
    r.DanmenKeijou(1, 4) = 50;
    r.DanmenKeijou(2, 4) = 50;
    mSubHanryoku::state().HanInf = r;
    frmCalc1 dlg;
    dlg.show();
    auto* grid = find<ui::SheetView>(&dlg, QStringLiteral("spdKeijou_1"));
    auto* combo = find<QComboBox>(&dlg, QStringLiteral("CmbHaikin"));
    EXPECT_FALSE(grid->sheet()->isRowHidden(5));
    EXPECT_EQ(dlg.lastRow(), 5);
    EXPECT_EQ(grid->sheet()->text(1, 5), QStringLiteral("50"));
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    EXPECT_TRUE(grid->sheet()->isRowHidden(5));
    EXPECT_EQ(dlg.lastRow(), 4);
    EXPECT_EQ(dlg.record().Type_Haikin, 0);
    // Rows 6 and 7 carry Ix and beta and are never shown.
    EXPECT_TRUE(grid->sheet()->isRowHidden(6));
    EXPECT_TRUE(grid->sheet()->isRowHidden(7));
    // The same section with only the horizontal beams shows direction 2.
    EXPECT_TRUE(grid->sheet()->isColumnHidden(2));
}

TEST_F(CalcForms, TabChangeHandsTheSectionObjectsToTheLibrary)
{
    mSubHanryoku::state().HanInf = calcRecord(0);
    auto common = std::make_shared<CDataDanmenCommon>();
    common->MinKaburi = 40;
    mSubHanryoku::state().CurDanmenCommon = common;
    frmCalc1 dlg;
    dlg.show();
    ASSERT_TRUE(enter(&dlg, QStringLiteral("imNKaburi"), QStringLiteral("55")));
    EXPECT_FLOAT_EQ(common->MinKaburi, 40); // the dialog works on its own copy
    find<ui::Tabs>(&dlg, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    EXPECT_FLOAT_EQ(common->MinKaburi, 55);
    EXPECT_FLOAT_EQ(libraryTd(), 200); // the record itself stays until a button
}

TEST_F(CalcForms, FlatBlockCalculatesOneSectionAndChecksPunching)
{
    typHanInf r = calcRecord(2);
    r.Type_Danmen = 1;
    r.DanmenKeijou(2, 2) = 500;
    r.DanmenKeijou(2, 3) = 450;
    mSubHanryoku::state().HanInf = r;
    frmCalc2 dlg;
    dlg.show();
    EXPECT_EQ(dlg.record().Type_Danmen, 0);
    auto* section = find<ui::SheetView>(&dlg, QStringLiteral("spdKeijou_1"))->sheet();
    EXPECT_TRUE(section->isColumnHidden(2));
    EXPECT_TRUE(section->isRowHidden(4));
    EXPECT_TRUE(section->cell(1, 1).locked);
    EXPECT_GT(dlg.record().DanmenKeijou(1, 1), 0); // the virtual beam width

    auto* tabs = find<ui::Tabs>(&dlg, QStringLiteral("SSTab1"));
    ASSERT_EQ(tabs->count(), 4);
    tabs->setCurrentIndex(3);
    EXPECT_EQ(find<QLabel>(&dlg, QStringLiteral("Label8"))->text(), QStringLiteral("OK"));
    EXPECT_GT(dlg.record().O_up, 0);
    EXPECT_EQ(find<ui::NumberBox>(&dlg, QStringLiteral("imNumber2_1"))->value(), 230);
    grabTo(dlg, QStringLiteral("frmCalc2"));

    ASSERT_TRUE(click(&dlg, QStringLiteral("cmdButton_0")));
    ASSERT_TRUE(messages_.messages().isEmpty()) << messages_.messages().front().text.toStdString();
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].flag, 0);
    for (int i = 1; i <= 6; ++i)
        EXPECT_FLOAT_EQ(shown_[0].rec.DanmenKeijou(2, i), shown_[0].rec.DanmenKeijou(1, i)) << i;
}

// The flat block's beam width comes from the plate width (b = u + d here): a
// plate width typed on the bearing tab is judged at once with its own beam
// width, as the calculation judges it. With u 300 and the old b 430 the tab
// would show 8.54.
TEST_F(CalcForms, FlatBlockBearingTabJudgesATypedPlateWithItsBeamWidth)
{
    typHanInf r = calcRecord(2);
    r.Type_Harihaba = 0;
    r.Hosei = 1; // Td reduced for the anchor's angles: the stress is worked from Td'
    mSubHanryoku::state().HanInf = r;
    frmCalc2 dlg;
    dlg.show();
    find<ui::Tabs>(&dlg, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    EXPECT_EQ(find<QLabel>(&dlg, QStringLiteral("LblSigmabFormula"))->text(), QStringLiteral("σb  ＝ Td' / Aa ＝"));
    auto* sigmaba1 = find<QLabel>(&dlg, QStringLiteral("LblSigmaba_0"));
    EXPECT_EQ(sigmaba1->text(), QStringLiteral("11.96")); // u 200, b 430
    ASSERT_TRUE(enter(&dlg, QStringLiteral("imNu"), QStringLiteral("300")));
    EXPECT_EQ(sigmaba1->text(), QStringLiteral("9.86")); // u 300, b 530
    ASSERT_TRUE(click(&dlg, QStringLiteral("cmdButton_0")));
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_FLOAT_EQ(shown_[0].rec.Shiatsu[4], 530);
    EXPECT_FLOAT_EQ(shown_[0].rec.S_Sba1, 9.86f);
    EXPECT_EQ(sigmaba1->text(), QStringLiteral("9.86"));
}

// Plate width and box-out diameter left empty: the calculation names the
// first one missing, as it names the other inputs, and runs only once both
// are given.
TEST_F(CalcForms, MissingBearingPlateInputStopsTheCalculation)
{
    typHanInf r = calcRecord(2);
    r.Shiatsu[2] = 0;
    r.Shiatsu[3] = 0;
    r.PHaba = 0;
    r.PIsCalc = false;
    mSubHanryoku::state().HanInf = r;
    frmCalc2 dlg;
    dlg.show();
    const struct {
        const char* box;   // typed on the bearing tab before the press
        const char* value;
        const char* message;
    } steps[] = {
        {nullptr, nullptr, "プレート幅を入力してください"},
        {"imNu", "200", "アンカー箱抜径を入力してください"},
        {"imND1", "60", nullptr},
    };
    qsizetype said = 0;
    for (const auto& s : steps) {
        if (s.box) {
            find<ui::Tabs>(&dlg, QStringLiteral("SSTab1"))->setCurrentIndex(1);
            ASSERT_TRUE(enter(&dlg, QString::fromLatin1(s.box), QString::fromLatin1(s.value)));
        }
        ASSERT_TRUE(click(&dlg, QStringLiteral("cmdButton_0")));
        if (!s.message) {
            EXPECT_EQ(messages_.messages().size(), said);
            continue;
        }
        ASSERT_EQ(messages_.messages().size(), ++said) << s.message;
        EXPECT_EQ(messages_.messages().back().text, QString::fromUtf8(s.message));
        EXPECT_EQ(messages_.messages().back().title, QStringLiteral("入力条件エラー"));
        EXPECT_TRUE(shown_.empty());
    }
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_GT(shown_[0].rec.S_AA, 0);
    EXPECT_GT(shown_[0].rec.S_Sb, 0);
}

// A plate narrower than 100 mm, or a box-out as wide as the plate, leaves
// the plate no effective area: the calculation says which size is wrong
// instead of showing an empty bearing check.
TEST_F(CalcForms, BearingPlateWithoutEffectiveAreaStopsTheCalculation)
{
    typHanInf r = calcRecord(2);
    r.PIsCalc = false;
    mSubHanryoku::state().HanInf = r;
    frmCalc2 dlg;
    dlg.show();
    const struct {
        const char* box;
        const char* value;
        const char* message;
    } steps[] = {
        {"imNu", "80", "プレート幅は100mm以上を入力してください"},
        {"imNu", "200", nullptr},
        {"imND1", "200", "アンカー箱抜径はプレート幅より小さい値を入力してください"},
        {"imND1", "250", "アンカー箱抜径はプレート幅より小さい値を入力してください"},
        {"imND1", "60", nullptr},
    };
    qsizetype said = 0;
    size_t runs = 0;
    for (const auto& s : steps) {
        find<ui::Tabs>(&dlg, QStringLiteral("SSTab1"))->setCurrentIndex(1);
        ASSERT_TRUE(enter(&dlg, QString::fromLatin1(s.box), QString::fromLatin1(s.value)));
        ASSERT_TRUE(click(&dlg, QStringLiteral("cmdButton_0")));
        if (!s.message) {
            EXPECT_EQ(messages_.messages().size(), said) << s.box << " " << s.value;
            EXPECT_EQ(shown_.size(), ++runs);
            continue;
        }
        ASSERT_EQ(messages_.messages().size(), ++said) << s.message;
        EXPECT_EQ(messages_.messages().back().text, QString::fromUtf8(s.message));
        EXPECT_EQ(messages_.messages().back().title, QStringLiteral("入力条件エラー"));
        EXPECT_EQ(shown_.size(), runs);
    }
    ASSERT_EQ(shown_.size(), 2u);
    EXPECT_GT(shown_.back().rec.S_AA, 0);
}

TEST_F(CalcForms, CrossBlockAndSlabFollowTheirModel)
{
    typHanInf r = calcRecord(3);
    r.Kouzou = 1;
    r.Type_Danmen = 1;
    r.Jiban = 50000;
    r.HariDan = 25000;
    mSubHanryoku::state().HanInf = r;
    {
        frmCalc3 dlg;
        dlg.show();
        EXPECT_EQ(find<QComboBox>(&dlg, QStringLiteral("CmbDanmen"))->currentIndex(), 0);
        EXPECT_FALSE(find<QComboBox>(&dlg, QStringLiteral("CmbDanmen"))->isEnabled());
        auto* shape = find<ui::SheetView>(&dlg, QStringLiteral("spdKeijou_0"))->sheet();
        EXPECT_TRUE(shape->isRowHidden(1));
        EXPECT_EQ(shape->text(0, 3), QStringLiteral("アーム長（片側）  la (m)"));
    }
    r.Type_Han = 4;
    mSubHanryoku::state().HanInf = r;
    {
        frmCalc4 dlg;
        dlg.show();
        auto* shape = find<ui::SheetView>(&dlg, QStringLiteral("spdKeijou_0"));
        EXPECT_TRUE(shape->sheet()->isRowHidden(1));
        ASSERT_TRUE(testsupport::typeCell(&dlg, QStringLiteral("spdKeijou_0"), 1, 3, QStringLiteral("1.2")));
        EXPECT_FLOAT_EQ(dlg.record().WakuKeijou(1, 5), 1.7f); // la + lb
        const float beta = dlg.record().DanmenKeijou(1, 6);
        ASSERT_TRUE(testsupport::typeCell(&dlg, QStringLiteral("spdKeijou_1"), 1, 2, QStringLiteral("400")));
        EXPECT_NE(dlg.record().DanmenKeijou(1, 6), beta); // Ix and beta follow the section
    }
}

// ---- GRASP and products

typHanInf graspRecord()
{
    typHanInf r = calcRecord(5);
    r.G_Jiban = 200;
    r.G_Ouryokudo[1] = 140;
    r.G_Ouryokudo[2] = 80;
    return r;
}

void addBedPlates()
{
    auto& list = mSubHanryoku::state().Products.KabuShikiitaList;
    typKabuShikiita a;
    a.Name = QStringLiteral("KB-100");
    a.Side = 100;
    list.append(a);
    a.Name = QStringLiteral("KB-150");
    a.Side = 150;
    list.append(a);
}

TEST_F(CalcForms, GraspFirstOpeningAndItsChecks)
{
    addBedPlates();
    typHanInf r = graspRecord();
    r.Kyoyou[6] = 0;
    mSubHanryoku::state().HanInf = r;
    frmCalcGRASP dlg;
    dlg.show();
    grabTo(dlg, QStringLiteral("frmCalcGRASP"));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("反力体計算 - GRASP"));
    EXPECT_EQ(find<ui::TextBox>(&dlg, QStringLiteral("imTextRCName"))->text(), QStringLiteral("RC-1030"));
    EXPECT_EQ(find<ui::TextBox>(&dlg, QStringLiteral("imTextBPName"))->text(), QStringLiteral("BP4016"));
    EXPECT_EQ(find<QLabel>(&dlg, QStringLiteral("LblBP"))->text(), QStringLiteral("《 寸法 ： 400 × 400 × 16  (mm) 》"));
    auto* count = find<QComboBox>(&dlg, QStringLiteral("ComboBPHonsuu"));
    // A range of a single count offers nothing to choose: it is taken.
    ASSERT_EQ(count->count(), 1);
    EXPECT_EQ(count->currentText(), QStringLiteral("4"));
    EXPECT_EQ(dlg.record().G_TekkinNum, QStringLiteral("4"));

    ASSERT_TRUE(click(&dlg, QStringLiteral("cmdButton_0")));
    mSubHanryoku::state().HanInf.Kyoyou[6] = 180; // the check reads the library's record

    auto* rc = find<QComboBox>(&dlg, QStringLiteral("ComboRC_B"));
    auto* bp = find<QComboBox>(&dlg, QStringLiteral("ComboBP_B"));
    const struct {
        const char* rcSide;
        const char* bpSide; // nullptr: the side kept by the pressure plate
        const char* pick;   // nullptr: no count picked
        const char* shown;  // "" none selected
    } steps[] = {
        {"1500", nullptr, nullptr, "8"}, // 400 kept: 8 only, taken
        {"1500", "500", "6", "6"},      // 6 and 8
        {"1500", "600", nullptr, "6"},  // 6 still in the range
        {"1500", "700", nullptr, "6"},  // 6 only
        {"2000", nullptr, nullptr, ""}, // 700 kept: 8 and 10, 6 not among them
    };
    for (const auto& st : steps) {
        rc->setCurrentIndex(rc->findText(QString::fromUtf8(st.rcSide)));
        if (st.bpSide)
            bp->setCurrentIndex(bp->findText(QString::fromUtf8(st.bpSide)));
        if (st.pick)
            count->setCurrentIndex(count->findText(QString::fromUtf8(st.pick)));
        EXPECT_EQ(count->currentText(), QString::fromUtf8(st.shown)) << st.rcSide << " " << (st.bpSide ? st.bpSide : "");
    }
    ASSERT_TRUE(click(&dlg, QStringLiteral("cmdButton_0"))); // no count chosen

    // A pressure plate on which the base plate chosen no longer fits.
    rc->setCurrentIndex(rc->findText(QStringLiteral("1000")));
    EXPECT_EQ(bp->currentIndex(), -1);
    EXPECT_EQ(find<ui::TextBox>(&dlg, QStringLiteral("imTextBPName"))->text(), QString());
    EXPECT_EQ(find<QLabel>(&dlg, QStringLiteral("LblBP"))->text(), QString());
    ASSERT_TRUE(click(&dlg, QStringLiteral("cmdButton_0")));

    QStringList texts;
    for (const msg::Message& m : messages_.messages())
        texts << m.text;
    EXPECT_EQ(texts, (QStringList{QStringLiteral("鉄筋の許容応力度が入力されていません。入力し直してください。"),
                                  QStringLiteral("主鉄筋本数が選択されていません。"),
                                  QStringLiteral("鋼製支圧板の辺長が選択されていません。")}));
    EXPECT_TRUE(shown_.empty());
}

// Picks a list entry with the mouse: the list drops down and the entry is
// clicked, as a person does.
void pickWithMouse(QComboBox& combo, const QString& text)
{
    const int i = combo.findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    combo.showPopup();
    QAbstractItemView* view = combo.view();
    ASSERT_TRUE(view->isVisible());
    const QRect item = view->visualRect(view->model()->index(i, combo.modelColumn()));
    QWidget* port = view->viewport();
    // The middle of the entry's shown part (a narrow list shows its start).
    const QPointF at = item.intersected(port->rect()).center();
    const QPointF global = port->mapToGlobal(at);
    // The open list takes no release until a double-click time has passed.
    QElapsedTimer since;
    since.start();
    while (since.elapsed() < QApplication::doubleClickInterval() + 50)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    QMouseEvent move(QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(port, &move);
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, at, global, Qt::LeftButton, t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(port, &e);
    }
    QApplication::processEvents();
}

// A bar count picked with the mouse stands through the next click on the
// dialog and reaches the calculation.
TEST_F(CalcForms, GraspBarCountPickedWithTheMouseIsCalculated)
{
    addBedPlates();
    mSubHanryoku::state().HanInf = graspRecord();
    frmCalcGRASP dlg;
    dlg.show();
    auto* count = find<QComboBox>(&dlg, QStringLiteral("ComboBPHonsuu"));
    pickWithMouse(*count, QStringLiteral("4"));
    EXPECT_EQ(count->currentText(), QStringLiteral("4"));
    ASSERT_TRUE(click(&dlg, QStringLiteral("optG2_11_1")));
    EXPECT_EQ(count->currentText(), QStringLiteral("4"));
    pickWithMouse(*find<QComboBox>(&dlg, QStringLiteral("ComboBP_t")), QStringLiteral("22"));
    EXPECT_EQ(count->currentText(), QStringLiteral("4"));
    ASSERT_TRUE(enter(&dlg, QStringLiteral("imNTt"), QStringLiteral("80")));
    EXPECT_EQ(count->currentText(), QStringLiteral("4"));
    EXPECT_EQ(dlg.record().G_TekkinNum, QStringLiteral("4"));
    ASSERT_TRUE(click(&dlg, QStringLiteral("cmdButton_0")));
    ASSERT_TRUE(messages_.messages().isEmpty()) << messages_.messages().front().text.toStdString();
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(mSubHanryoku::state().Kikaku.GraspSelection.BarCount, 4);
}

TEST_F(CalcForms, GraspChoiceIsCalculatedAndOfferedAgain)
{
    addBedPlates();
    mSubHanryoku::state().HanInf = graspRecord();
    {
        frmCalcGRASP dlg;
        dlg.show();
        find<QComboBox>(&dlg, QStringLiteral("ComboRC_B"))->setCurrentText(QStringLiteral("1500"));
        find<QComboBox>(&dlg, QStringLiteral("ComboRC_t"))->setCurrentText(QStringLiteral("400"));
        find<QComboBox>(&dlg, QStringLiteral("ComboBP_B"))->setCurrentText(QStringLiteral("600"));
        find<QComboBox>(&dlg, QStringLiteral("ComboBP_t"))->setCurrentText(QStringLiteral("22"));
        find<QComboBox>(&dlg, QStringLiteral("ComboBPHonsuu"))->setCurrentText(QStringLiteral("8"));
        ASSERT_TRUE(click(&dlg, QStringLiteral("optG2_11_1")));
        ASSERT_TRUE(enter(&dlg, QStringLiteral("imNTt"), QStringLiteral("80")));
        EXPECT_FLOAT_EQ(dlg.record().G_TL, 160);
        ASSERT_TRUE(click(&dlg, QStringLiteral("cmdButton_0")));
        ASSERT_TRUE(messages_.messages().isEmpty()) << messages_.messages().front().text.toStdString();
        ASSERT_EQ(shown_.size(), 1u);
        const typGraspSelection& sel = mSubHanryoku::state().Kikaku.GraspSelection;
        EXPECT_EQ(sel.RCName, QStringLiteral("RC-1540"));
        EXPECT_FLOAT_EQ(sel.RCSide, 1500);
        EXPECT_EQ(sel.BPName, QStringLiteral("BP6022"));
        EXPECT_FLOAT_EQ(sel.BPThickness, 22);
        EXPECT_EQ(sel.BedName, QStringLiteral("KB-150"));
        EXPECT_EQ(sel.BarCount, 8);
        ASSERT_TRUE(click(&dlg, QStringLiteral("cmdButton_1")));
    }
    const typHanInf& lib = mSubHanryoku::state().HanInf;
    EXPECT_EQ(lib.G_BP_B, QStringLiteral("600"));
    EXPECT_EQ(lib.G_TekkinNum, QStringLiteral("8"));
    {
        frmCalcGRASP dlg;
        dlg.show();
        EXPECT_EQ(find<QComboBox>(&dlg, QStringLiteral("ComboRC_B"))->currentText(), QStringLiteral("1500"));
        EXPECT_EQ(find<QComboBox>(&dlg, QStringLiteral("ComboBP_B"))->currentText(), QStringLiteral("600"));
        EXPECT_EQ(find<QComboBox>(&dlg, QStringLiteral("ComboBPHonsuu"))->currentText(), QStringLiteral("8"));
        EXPECT_EQ(find<ui::TextBox>(&dlg, QStringLiteral("imTextRCName"))->text(), QStringLiteral("RC-1540"));
    }
    // A stored side the lists do not offer keeps the default choice.
    mSubHanryoku::state().HanInf.G_BP_B = QStringLiteral("900");
    frmCalcGRASP dlg;
    dlg.show();
    EXPECT_EQ(find<QComboBox>(&dlg, QStringLiteral("ComboBP_B"))->currentText(), QStringLiteral("400"));
}

// Tt is a share of Td', the force the plate carries: at the opening, for a
// new percentage and for a new Td alike. 130.8 kN reduced by 11 degrees is
// 128.4 kN; 30 % of it 38.5 kN (of Td it would be 39.2).
TEST_F(CalcForms, GraspTtIsAShareOfTdDash)
{
    typHanInf r = graspRecord();
    r.Hosei = 1;
    r.Hosei_H = 11;
    r.Hosei_V = 0;
    r.SekkeiAnchor = 130.8f;
    r.HoseiAnchor = 0;
    r.G_TL_X = 30;
    r.G_TL = 39.2f; // left by the design force
    mSubHanryoku::state().HanInf = r;
    frmCalcGRASP dlg;
    dlg.show();
    EXPECT_FLOAT_EQ(dlg.record().HoseiAnchor, 128.4f);
    EXPECT_FLOAT_EQ(dlg.record().G_TL, 38.5f);
    EXPECT_EQ(find<ui::NumberBox>(&dlg, QStringLiteral("imnG1_6"))->value(), std::optional<double>(38.5));
    // The share's caption names the force it is taken from.
    EXPECT_EQ(find<QLabel>(&dlg, QStringLiteral("lblTtForce"))->text(), QStringLiteral("設計アンカー力 Td' の"));
    // Td' and Tt are shown values: read-only, out of the Tab order and drawn
    // grey without a frame, unlike the entry boxes beside them.
    for (const char* name : {"ImnHoseiAnchor", "imnG1_6"}) {
        const auto* box = find<ui::NumberBox>(&dlg, QString::fromLatin1(name));
        EXPECT_TRUE(box->isReadOnly()) << name;
        EXPECT_EQ(box->focusPolicy(), Qt::NoFocus) << name;
        EXPECT_FALSE(box->hasFrame()) << name;
        EXPECT_EQ(ui::backColor(*box), ui::toQColor(ui::ButtonFace, box->palette())) << name;
    }
    const auto* entry = find<ui::NumberBox>(&dlg, QStringLiteral("imNTt"));
    EXPECT_NE(ui::backColor(*entry), ui::toQColor(ui::ButtonFace, entry->palette()));
    ASSERT_TRUE(enter(&dlg, QStringLiteral("imNTt"), QStringLiteral("60")));
    EXPECT_FLOAT_EQ(dlg.record().G_TL, 77.0f); // 0.6 x 128.4 = 77.04
    ASSERT_TRUE(enter(&dlg, QStringLiteral("imnSekkeiAnchor"), QStringLiteral("300")));
    EXPECT_FLOAT_EQ(dlg.record().HoseiAnchor, 294.5f);
    EXPECT_FLOAT_EQ(dlg.record().G_TL, 176.7f);
}

// Tt goes with the Td it was taken from: emptying Td empties Tt instead of
// leaving the last one standing; a percentage outside 1 to 100 is refused
// naming the item as the frame does. 257.4 x 25 % = 64.35 -> 64.4.
TEST_F(CalcForms, GraspTtGoesWithItsTdAndThePercentageIsNamed)
{
    typHanInf r = graspRecord();
    r.SekkeiAnchor = 130.8f;
    r.G_TL_X = 30;
    r.G_TL = 0;
    mSubHanryoku::state().HanInf = r;
    frmCalcGRASP dlg;
    dlg.show();
    EXPECT_FLOAT_EQ(dlg.record().G_TL, 39.2f);
    const auto* tt = find<ui::NumberBox>(&dlg, QStringLiteral("imnG1_6"));
    ASSERT_TRUE(testsupport::clearBox(&dlg, QStringLiteral("imnSekkeiAnchor")));
    EXPECT_EQ(dlg.record().G_TL, 0.0f);
    EXPECT_EQ(tt->value(), std::nullopt);
    EXPECT_TRUE(tt->text().trimmed().isEmpty());
    ASSERT_TRUE(enter(&dlg, QStringLiteral("imnSekkeiAnchor"), QStringLiteral("257.4")));
    ASSERT_TRUE(enter(&dlg, QStringLiteral("imNTt"), QStringLiteral("25")));
    EXPECT_FLOAT_EQ(dlg.record().G_TL, 64.4f);
    EXPECT_EQ(tt->value(), std::optional<double>(64.4));
    ASSERT_TRUE(testsupport::clearBox(&dlg, QStringLiteral("imNTt")));
    EXPECT_EQ(dlg.record().G_TL, 0.0f);
    EXPECT_EQ(tt->value(), std::nullopt);

    messages_.clear();
    enter(&dlg, QStringLiteral("imNTt"), QStringLiteral("150"));
    ASSERT_FALSE(messages_.messages().isEmpty());
    const QString refusal = messages_.messages().front().text;
    EXPECT_TRUE(refusal.contains(QStringLiteral("１次緊張定着荷重 Tt（設計アンカー力に対する割合）"))) << refusal.toStdString();
    EXPECT_FALSE(refusal.startsWith(QStringLiteral("設計アンカー力の"))) << refusal.toStdString();
}

// A record handed over from the anchor result carries Td alone (Td' 0): the
// frame dialog opens with Td' = Td, so the bearing tab shows sigma-b with its
// verdict, and the calculation works with that force.
TEST_F(CalcForms, FrameTakesTdDashFromAHandedOverTd)
{
    typHanInf r = calcRecord(1);
    r.SekkeiAnchor = 150.5f;
    r.HoseiAnchor = 0;
    mSubHanryoku::state().HanInf = r;
    frmCalc1 dlg;
    dlg.show();
    EXPECT_FLOAT_EQ(dlg.record().HoseiAnchor, 150.5f);
    find<ui::Tabs>(&dlg, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    EXPECT_FLOAT_EQ(dlg.record().HoseiAnchor, 150.5f);
    EXPECT_FALSE(find<QLabel>(&dlg, QStringLiteral("LblSigmab_0"))->text().isEmpty());
    EXPECT_EQ(find<QLabel>(&dlg, QStringLiteral("LblHantei"))->text(), QStringLiteral("OK"));
    ASSERT_TRUE(click(&dlg, QStringLiteral("cmdButton_0")));
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_FLOAT_EQ(shown_[0].rec.HoseiAnchor, 150.5f);
    EXPECT_GT(shown_[0].rec.S_Sb, 0);
}

// Every calculation dialog, each required input emptied in its control in
// turn: "計算" names it, opens no result window and leaves the library's
// record as it was.
TEST_F(CalcForms, EveryDialogRefusesAnEmptyRequiredInput)
{
    addBedPlates();
    const auto emptyBox = [](const char* box) {
        return [box](QDialog& d) { return testsupport::clearBox(&d, QString::fromLatin1(box)); };
    };
    const auto emptyCell = [](int col, int row) {
        return [col, row](QDialog& d) { return clearCell(&d, QStringLiteral("spdKeijou_1"), col, row); };
    };
    const QString td = QStringLiteral("設計アンカー力を入力してください");
    const QString height = QStringLiteral("梁高を入力してください");
    const QString depth = QStringLiteral("有効高を入力してください");
    struct Case {
        int16_t kind;
        std::function<bool(QDialog&)> empty;
        QString message;
    };
    const Case cases[] = {
        {0, emptyBox("imnSekkeiAnchor"), td},
        {0, emptyCell(1, 2), height},
        {1, emptyBox("imnSekkeiAnchor"), td},
        {2, emptyBox("imnSekkeiAnchor"), td},
        {2, emptyCell(1, 3), depth},
        {3, emptyBox("imnSekkeiAnchor"), td},
        {3, emptyCell(1, 2), height},
        {4, emptyBox("imnSekkeiAnchor"), td},
        {4, emptyCell(1, 2), height},
        {5, emptyBox("imnSekkeiAnchor"), td},
        {5, emptyBox("imNTt"), QStringLiteral("1次緊張定着荷重の設計アンカー力に対する割合を入力して下さい")},
        {6, emptyBox("imnSekkeiAnchor"), td},
        {7, emptyBox("imnSekkeiAnchor"), td},
        {20, emptyBox("imnSekkeiAnchor"), td},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SCOPED_TRACE(c.message.toStdString());
        typHanInf r = c.kind == 5 ? graspRecord() : calcRecord(c.kind);
        r.Type_PC[0] = 0;
        r.Type_PUC[0] = 1;
        r.G_TL_X = 30;
        mSubHanryoku::state().HanInf = r;
        std::unique_ptr<QDialog> dlg;
        switch (c.kind) {
        case 0: case 1: dlg = std::make_unique<frmCalc1>(); break;
        case 2: dlg = std::make_unique<frmCalc2>(); break;
        case 3: dlg = std::make_unique<frmCalc3>(); break;
        case 4: dlg = std::make_unique<frmCalc4>(); break;
        case 5: dlg = std::make_unique<frmCalcGRASP>(); break;
        default: dlg = std::make_unique<frmCalc6>(); break;
        }
        dlg->show();
        if (c.kind == 5) // a bar count chosen, so only the emptied input is missing
            find<QComboBox>(dlg.get(), QStringLiteral("ComboBPHonsuu"))->setCurrentIndex(0);
        // Complete, the dialog calculates: the fixture is sound.
        ASSERT_TRUE(click(dlg.get(), QStringLiteral("cmdButton_0")));
        ASSERT_TRUE(messages_.messages().isEmpty()) << messages_.messages().front().text.toStdString();
        ASSERT_EQ(shown_.size(), 1u);
        shown_.clear();
        const typHanInf before = mSubHanryoku::state().HanInf;

        ASSERT_TRUE(c.empty(*dlg));
        ASSERT_TRUE(click(dlg.get(), QStringLiteral("cmdButton_0")));
        ASSERT_EQ(messages_.messages().size(), 1);
        EXPECT_EQ(messages_.messages()[0].text, c.message);
        EXPECT_EQ(messages_.messages()[0].title, QStringLiteral("入力条件エラー"));
        EXPECT_TRUE(shown_.empty());
        EXPECT_TRUE(dlg->isVisible());
        const typHanInf& after = mSubHanryoku::state().HanInf;
        EXPECT_FLOAT_EQ(after.SekkeiAnchor, before.SekkeiAnchor);
        EXPECT_EQ(after.G_TL_X, before.G_TL_X);
        EXPECT_FLOAT_EQ(after.DanmenKeijou(1, 2), before.DanmenKeijou(1, 2));
        EXPECT_FLOAT_EQ(after.DanmenKeijou(1, 3), before.DanmenKeijou(1, 3));
        messages_.clear();
    }
}

// The close beam and the KKE plate have no standards: 計算 says so instead
// of opening an empty result table.
TEST_F(CalcForms, ProductWithoutStandardsSaysSoInsteadOfAnEmptyTable)
{
    for (const int16_t kind : {int16_t(9), int16_t(10)}) {
        SCOPED_TRACE(kind);
        typHanInf r = calcRecord(kind);
        mSubHanryoku::state().HanInf = r;
        mSubHanryoku::state().HanKindNames = hanrec::HanKindNames();
        frmCalc6 dlg;
        dlg.show();
        ASSERT_TRUE(click(&dlg, QStringLiteral("cmdButton_0")));
        ASSERT_EQ(messages_.messages().size(), 1);
        EXPECT_EQ(messages_.messages()[0].text,
                  hanrec::HanKindNames().value(kind) +
                      QStringLiteral("は製品の規格が登録されていないため、計算できません。\r"
                                     "反力体設定の[反力体の選択]で他の反力体を選択して下さい。"));
        EXPECT_TRUE(shown_.empty());
        messages_.clear();
    }
}

TEST_F(CalcForms, ProductDialogNeedsNoAllowableStresses)
{
    typHanInf r = calcRecord(6);
    r.Kyoyou[1] = 0;
    mSubHanryoku::state().HanInf = r;
    frmCalc6 dlg;
    dlg.show();
    grabTo(dlg, QStringLiteral("frmCalc6"));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("反力体計算 - PCフレーム"));
    EXPECT_FALSE(find<ui::NumberBox>(&dlg, QStringLiteral("imnG1_6"))->isVisible());
    EXPECT_FALSE(find<QWidget>(&dlg, QStringLiteral("fraHosei"))->isVisible());
    ASSERT_TRUE(enter(&dlg, QStringLiteral("imnSekkeiAnchor"), QStringLiteral("150")));
    ASSERT_TRUE(click(&dlg, QStringLiteral("cmdButton_0")));
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].window, QStringLiteral("ResSec"));
    EXPECT_FLOAT_EQ(shown_[0].rec.SekkeiAnchor, 150);
    ASSERT_TRUE(click(&dlg, QStringLiteral("cmdButton_3")));
    EXPECT_TRUE(mSubHanryoku::state().GoToCalc);
}

// Td' is computed, never typed: in both dialogs its box shows a value on the
// dialog's face (no frame, no white field, no focus).
TEST_F(CalcForms, TheCorrectedForceLooksReadOnly)
{
    addBedPlates();
    for (int16_t kind : {int16_t(6), int16_t(5)}) {
        typHanInf r = kind == 5 ? graspRecord() : calcRecord(kind);
        r.Hosei = 1;
        r.Hosei_H = 10;
        r.SekkeiAnchor = 150;
        mSubHanryoku::state().HanInf = r;
        std::unique_ptr<QDialog> dlg;
        if (kind == 5)
            dlg = std::make_unique<frmCalcGRASP>();
        else
            dlg = std::make_unique<frmCalc6>();
        dlg->show();
        auto* box = find<ui::NumberBox>(dlg.get(), QStringLiteral("ImnHoseiAnchor"));
        ASSERT_NE(box, nullptr) << kind;
        ASSERT_TRUE(box->isVisible()) << kind;
        EXPECT_TRUE(box->isReadOnly()) << kind;
        EXPECT_FALSE(box->hasFrame()) << kind;
        EXPECT_EQ(box->focusPolicy(), Qt::NoFocus) << kind;
        EXPECT_EQ(box->palette().color(QPalette::Base), dlg->palette().color(QPalette::Button)) << kind;
    }
}

TEST_F(CalcForms, TheDialogKeepsItsSizeWhenThePlatePanelShowsOrHides)
{
    mSubHanryoku::state().HanInf = calcRecord(0);
    frmCalc1 dlg;
    dlg.show();
    find<ui::Tabs>(&dlg, QStringLiteral("SSTab1"))->setCurrentIndex(2);
    QApplication::processEvents();
    auto* tick = find<QCheckBox>(&dlg, QStringLiteral("ChkCalcPlate"));
    auto* ok = find<QPushButton>(&dlg, QStringLiteral("cmdButton_1"));
    ASSERT_TRUE(tick && ok);
    const QSize size = dlg.size();
    const QPoint okAt = ok->mapTo(&dlg, QPoint(0, 0));
    for (int k = 0; k < 2; ++k) {
        tick->click();
        QApplication::processEvents();
        EXPECT_EQ(dlg.size(), size) << "after click " << k;
        EXPECT_EQ(ok->mapTo(&dlg, QPoint(0, 0)), okAt) << "after click " << k;
    }
}

TEST_F(CalcForms, FrameScreenshot)
{
    mSubHanryoku::state().HanInf = calcRecord(0);
    frmCalc1 dlg;
    dlg.show();
    grabTo(dlg, QStringLiteral("frmCalc1"));
    EXPECT_EQ(find<ui::SheetView>(&dlg, QStringLiteral("spdKeijou_0"))->sheet()->text(1, 5), QStringLiteral("5"));
}

} // namespace

} // namespace kovo
