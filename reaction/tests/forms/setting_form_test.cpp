// The settings dialog driven offscreen through its controls: OK, Cancel and
// the onward buttons through the entry class, twin options, the reaction
// coefficient typed by hand, the back-fill page, and screenshots.

#include "reaction/entry/clshanryoku.h"
#include "reaction/forms/frmsetting.h"
#include "reaction/forms/kovoformshost.h"
#include "reaction/section/datacontener.h"
#include "reaction/setting/kindoverview.h"
#include "reaction/setting/settingwork.h"
#include "reaction/state/modulestate.h"

#include "setting_fixture.h"

#include "platform/msg/messagebox.h"
#include "testsupport/cputimer.h"
#include "testsupport/drivers.h"
#include "ui/numberbox.h"
#include "ui/sheettablemodel.h"
#include "ui/sheetview.h"
#include "ui/tabs.h"

#include <QGuiApplication>
#include <QScreen>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

namespace kovo {

namespace {

using testsupport::click;
using testsupport::find;

class SettingForm : public settingtest::SettingDialogTest {};

TEST_F(SettingForm, FlatBlockWithModelAndAllowablesIsConfirmed)
{
    const bool ok = show([](frmSetting* d) {
        click(d, "optHanSyubetu_2");
        click(d, "optKouzou2_0");
        click(d, "optKajuuBuntan2_0");
        click(d, "optSayouKajuu2_3");
        testsupport::typeCell(d, "spdKyoyou", 1, 1, "24");
        testsupport::typeCell(d, "spdKyoyou", 2, 1, "8");
        testsupport::typeCell(d, "spdKyoyou", 6, 1, "180");
        click(d, "cmdButton_0");
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(lib.rec.Type_Han, 2);
    EXPECT_EQ(lib.rec.Han_Title, QStringLiteral("平板ブロック"));
    EXPECT_EQ(lib.rec.Type_w, 3);
    EXPECT_EQ(lib.rec.Kyoyou[1], 24.0f);
    EXPECT_EQ(lib.rec.Kyoyou[6], 180.0f);
    EXPECT_EQ(lib.rec.Shiatsu[1], 24.0f); // sigma_ck for a block
    EXPECT_EQ(lib.han.ReturnFlag(), 0);
    EXPECT_TRUE(responder.messages().isEmpty());
}

TEST_F(SettingForm, TabRunsAlongEachBarRowToItsOwnReferenceButton)
{
    show([](frmSetting* d) {
        // The control Tab moves to: the next one in the chain that takes the
        // focus by Tab.
        auto afterTab = [d](const char* name) {
            QWidget* w = find<QWidget>(d, QString::fromLatin1(name));
            do
                w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus));
            return w->objectName();
        };
        EXPECT_EQ(afterTab("imNTekkin_Es"), QStringLiteral("CmdTekkin_0"));
        EXPECT_EQ(afterTab("CmdTekkin_0"), QStringLiteral("imTStirrup"));
        EXPECT_EQ(afterTab("imNStirrup_fwyk"), QStringLiteral("CmdTekkin_1"));
        click(d, "cmdButton_1");
    });
}

TEST_F(SettingForm, CancelLeavesRecordsListsAndFactorsUntouched)
{
    const typHanInf before = lib.rec;
    auto sizes = container.Uragome->SetSizeList;
    const float gammaC = container.SeinouKeisuu->GammaKeisuu->GammaC(1);
    lib.rec.Kouzou = 1;
    const bool ok = show([](frmSetting* d) {
        click(d, "optHanSyubetu_0");
        testsupport::typeCell(d, "SprdAnzenKeisuu", 1, 1, "1.5");
        d->findChild<ui::Tabs*>(QStringLiteral("SSTab1"))->setCurrentIndex(12);
        click(d, "ChkZabuton");
        click(d, "OptZabutonTanka_1");
        testsupport::typeCell(d, "SprdSet", 3, 2, "50");
        click(d, "cmdButton_1");
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(lib.rec.Type_Han, before.Type_Han);
    EXPECT_EQ(lib.rec.DanmenKeijou(1, 5), before.DanmenKeijou(1, 5));
    EXPECT_EQ(container.Uragome->SetSizeList, sizes);
    EXPECT_EQ(*sizes, CDataUragome::LongList(5, INT32_MIN));
    EXPECT_FALSE(container.Uragome->IsUragome);
    EXPECT_EQ(container.SeinouKeisuu->GammaKeisuu->GammaC(1), gammaC);
    EXPECT_EQ(lib.han.ReturnFlag(), 0);
}

// The default record holds the sprayed material's index alone: the opening
// names it in every caption, and OK hands the name on to the calculation
// dialog and the report.
TEST_F(SettingForm, DefaultSprayedMaterialIsNamedAtTheOpening)
{
    lib.rec.FukitukeZai.clear();
    lib.rec.FukitukeZaiIndex = 0;
    QString sc;
    const bool ok = show([&sc](frmSetting* d) {
        sc = find<QGroupBox>(d, QStringLiteral("FrameSc"))->title();
        click(d, "cmdButton_0");
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(sc, QStringLiteral("モルタルの負担するせん断力 Sc の算出式"));
    EXPECT_EQ(lib.rec.FukitukeZai, QStringLiteral("モルタル"));
}

// Switching the reduction on and typing an angle moves Td' and the GRASP
// first tensioning load with it (130.8 kN by 11 degrees: 128.4 kN, 30 %
// of it 38.5 kN); switching it off brings Td' back to Td.
TEST_F(SettingForm, TdDashAndTtFollowTheReduction)
{
    lib.rec.SekkeiAnchor = 130.8f;
    lib.rec.HoseiAnchor = 0;
    lib.rec.G_TL_X = 30;
    bool ok = show([](frmSetting* d) {
        click(d, "chkHosei");
        testsupport::enter(d, QStringLiteral("imnHosei_0"), QStringLiteral("11"));
        click(d, "cmdButton_0");
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(lib.rec.Hosei, 1);
    EXPECT_FLOAT_EQ(lib.rec.HoseiAnchor, 128.4f);
    EXPECT_FLOAT_EQ(lib.rec.G_TL, 38.5f);
    ok = show([](frmSetting* d) {
        click(d, "chkHosei");
        click(d, "cmdButton_0");
    });
    EXPECT_TRUE(ok);
    EXPECT_FLOAT_EQ(lib.rec.HoseiAnchor, 130.8f);
    EXPECT_FLOAT_EQ(lib.rec.G_TL, 39.2f);
}

TEST_F(SettingForm, OnwardButtonsSetTheReturnFlag)
{
    for (int button : {2, 3}) {
        const bool ok = show([button](frmSetting* d) { click(d, QStringLiteral("cmdButton_%1").arg(button)); });
        EXPECT_TRUE(ok);
        EXPECT_EQ(lib.han.ReturnFlag(), button - 1);
    }
}

TEST_F(SettingForm, OwnBackFillPricesWithFallingSizesAreRefusedUntilMended)
{
    const bool ok = show([this](frmSetting* d) {
        d->findChild<ui::Tabs*>(QStringLiteral("SSTab1"))->setCurrentIndex(12);
        click(d, "ChkZabuton");
        click(d, "OptZabutonTanka_1");
        testsupport::typeCell(d, "SprdSet", 1, 4, "10");
        testsupport::typeCell(d, "SprdSet", 3, 2, "300");
        testsupport::typeCell(d, "SprdSet", 5, 2, "200");
        click(d, "cmdButton_0");
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_TRUE(responder.messages()[0].text.startsWith(QStringLiteral("裏込め工の単価設定の受圧板寸法が間違っています。")));
        EXPECT_EQ(responder.messages()[0].icon(), msg::vbInformation);
        // The last cell typed is taken without leaving it.
        testsupport::typeCell(d, "SprdSet", 5, 2, "400");
        click(d, "cmdButton_0");
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(*container.Uragome->SetSizeList, (CDataUragome::LongList{300, INT32_MIN, 400, INT32_MIN, INT32_MIN}));
    EXPECT_EQ(container.Uragome->SetMortarH, 10);
}

TEST_F(SettingForm, TwinOptionsAndTheOneDirectionRule)
{
    lib.rec.Type_Han = 0;
    show([](frmSetting* d) {
        const auto& w = d->work();
        click(d, "optKouzou1_1");
        EXPECT_TRUE(find<QAbstractButton>(d, "optKouzou2_1")->isChecked());
        EXPECT_EQ(w.Han.Kouzou, 1);
        EXPECT_EQ(w.Han.Buntan, 0);
        auto* tabs = find<ui::Tabs>(d, "SSTab1");
        EXPECT_TRUE(tabs->isTabHidden(3));
        EXPECT_FALSE(tabs->isTabHidden(5));
        EXPECT_FALSE(find<QGroupBox>(d, "fraK")->isVisibleTo(d));
        click(d, "optKouzou2_0");
        EXPECT_TRUE(find<QAbstractButton>(d, "optKouzou1_0")->isChecked());
        EXPECT_FALSE(tabs->isTabHidden(3));
        click(d, "optKajuuBuntan1_1");
        EXPECT_TRUE(find<QAbstractButton>(d, "optKajuuBuntan2_1")->isChecked());
        EXPECT_EQ(w.Han.Type_w, 2);
        EXPECT_TRUE(find<QAbstractButton>(d, "optSayouKajuu2_2")->isChecked());
        EXPECT_FALSE(find<QAbstractButton>(d, "optSayouKajuu1_0")->isEnabled());
        EXPECT_FALSE(find<QWidget>(d, "fraTypeL1_1")->isEnabled());
        click(d, "optKM_1");
        EXPECT_EQ(w.Han.Type_Mmax, 1);
        EXPECT_EQ(w.Han.Type_Smax, 1);
        click(d, "cmdButton_1");
    });
}

TEST_F(SettingForm, KindAndGroupSwitching)
{
    lib.rec.Type_Han = 25;
    show([](frmSetting* d) {
        const auto& w = d->work();
        EXPECT_EQ(w.Han.Type_Han, 0);
        EXPECT_TRUE(find<QAbstractButton>(d, "OptHanType_0")->isChecked());
        click(d, "OptHanType_1");
        EXPECT_EQ(w.Han.Type_Han, 5);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("反力体設定 - GRASP"));
        EXPECT_EQ(find<QGroupBox>(d, "NijiFrame")->title(), QStringLiteral("概要 (GRASP)"));
        click(d, "OptHanType_2");
        EXPECT_EQ(w.Han.Type_Han, 14);
        click(d, "optHanSyubetu_13");
        EXPECT_TRUE(find<QComboBox>(d, "cmbDCR")->isEnabled());
        click(d, "optHanSyubetu_15");
        EXPECT_FALSE(find<QComboBox>(d, "cmbDCR")->isEnabled());
        click(d, "OptHanType_0");
        EXPECT_EQ(w.Han.Type_Han, 0);
        click(d, "cmdButton_1");
    });
}

// The load-share pictures of the two blocks fit their box whole, and each
// caption stands below its figure, not on it.
TEST_F(SettingForm, BlockLoadSharePicturesFitWithTheirCaptionsBelowTheFigure)
{
    const QString dataPath = lib.folder.dataPath;
    show([dataPath](frmSetting* d) {
        for (const char* kind : {"optHanSyubetu_2", "optHanSyubetu_3"}) {
            click(d, kind);
            QApplication::processEvents();
            auto* pic = find<QLabel>(d, "PicBuntan_1");
            const QPixmap shown = pic->pixmap();
            ASSERT_FALSE(shown.isNull()) << kind;
            EXPECT_TRUE(pic->contentsRect().size().expandedTo(shown.size()) == pic->contentsRect().size())
                << kind << ": picture " << shown.width() << "x" << shown.height() << " in a box of "
                << pic->contentsRect().width() << "x" << pic->contentsRect().height();
            QSvgRenderer svg(setting::PictureFile(dataPath, pic->property("pictureName").toString()));
            ASSERT_TRUE(svg.isValid()) << kind;
            const QRectF figure = svg.boundsOnElement(QStringLiteral("figure"));
            const QRectF caption = svg.boundsOnElement(QStringLiteral("caption"));
            ASSERT_FALSE(figure.isEmpty()) << kind;
            ASSERT_FALSE(caption.isEmpty()) << kind;
            EXPECT_GT(caption.top(), figure.bottom() + 1) << kind;
            EXPECT_TRUE(svg.viewBoxF().contains(caption)) << kind;
        }
        click(d, "cmdButton_1");
    });
}

// The window keeps its size whichever kind is chosen (the pages scroll
// inside), and stays within the screen.
TEST_F(SettingForm, TheWindowKeepsItsSizeWhenTheKindChanges)
{
    show([](frmSetting* d) {
        QApplication::processEvents();
        const QSize opened = d->size();
        for (const char* kind : {"OptHanType_1", "OptHanType_2", "optHanSyubetu_13", "OptHanType_0"}) {
            click(d, kind);
            QApplication::processEvents();
            EXPECT_EQ(d->size(), opened) << kind;
        }
        EXPECT_LE(d->frameGeometry().height(), QGuiApplication::primaryScreen()->availableGeometry().height());
        click(d, "cmdButton_1");
    });
}

TEST_F(SettingForm, ReactionCoefficientTypedByHandClearsItsCalculation)
{
    lib.rec.Type_Han = 0;
    lib.rec.Kouzou = 1;
    lib.rec.Jiban = 5;
    lib.rec.J_Av = 1;
    lib.rec.J_Kvo = 2;
    show([](frmSetting* d) {
        const auto& w = d->work();
        EXPECT_EQ(w.Han.J_Av, 1.0f); // showing K keeps them
        testsupport::enter(d, "imnK", "12.5");
        EXPECT_EQ(w.Han.Jiban, 12.5f);
        EXPECT_EQ(w.Han.J_Av, 0.0f);
        EXPECT_EQ(w.Han.J_Kvo, 0.0f);
        testsupport::enter(d, "imnE", "");
        EXPECT_NE(w.Han.HariDan, 0.0f);
        click(d, "cmdButton_1");
    });
}

// K and E are entered scaled: the labels name the unit and its power of ten
// of the library's unit system, as the ground-reaction dialog does, with the
// powers raised as the window's other units (N/mm², kN/m²) are.
TEST_F(SettingForm, GroundCoefficientAndBeamModulusUnitsFollowTheUnitSystem)
{
    for (bool si : {true, false}) {
        SCOPED_TRACE(si);
        lib.han.setSIunit(si);
        show([si](frmSetting* d) {
            EXPECT_EQ(find<QLabel>(d, "lblJibanTani")->text(),
                      si ? QStringLiteral("×10⁴ (kN/m³)") : QStringLiteral("(kgf/cm³)"));
            EXPECT_EQ(find<QLabel>(d, "lblHariDanTani")->text(),
                      si ? QStringLiteral("×10⁷ (kN/m²)") : QStringLiteral("×10⁵ (kgf/cm²)"));
            click(d, "cmdButton_1");
        });
    }
}

// The allowable values take one more decimal in SI units, but σck, a
// strength such as 24 N/mm², keeps one decimal as everywhere else it is shown.
TEST_F(SettingForm, ConcreteStrengthShowsOneDecimalInSIUnits)
{
    for (bool si : {true, false}) {
        SCOPED_TRACE(si);
        lib.han.setSIunit(si);
        show([si](frmSetting* d) {
            testsupport::typeCell(d, "spdKyoyou", 1, 1, si ? "24" : "240");
            testsupport::typeCell(d, "spdKyoyou", 3, 1, si ? "0.45" : "4.5");
            const grid::SheetModel& k = *find<ui::SheetView>(d, "spdKyoyou")->sheet();
            EXPECT_EQ(ui::SheetTableModel::shownText(k.cell(1, 1)), si ? QStringLiteral("24.0") : QStringLiteral("240.00"));
            EXPECT_EQ(ui::SheetTableModel::shownText(k.cell(3, 1)), si ? QStringLiteral("0.450") : QStringLiteral("4.50"));
            click(d, "cmdButton_1");
        });
    }
}

TEST_F(SettingForm, BackFillPageEnabling)
{
    show([](frmSetting* d) {
        find<ui::Tabs>(d, "SSTab1")->setCurrentIndex(12);
        EXPECT_FALSE(find<QWidget>(d, "SprdSet")->isEnabled());
        EXPECT_FALSE(find<QWidget>(d, "imNRitu")->isEnabled());
        EXPECT_FALSE(find<QWidget>(d, "ChkAddPlate")->isEnabled());
        click(d, "ChkZabuton");
        EXPECT_TRUE(find<QWidget>(d, "CmbMortarHIndex")->isEnabled());
        EXPECT_TRUE(find<QWidget>(d, "LblNijiType")->isVisibleTo(d));
        click(d, "OptZabutonTanka_1");
        EXPECT_TRUE(find<QWidget>(d, "SprdSet")->isEnabled());
        EXPECT_FALSE(find<QWidget>(d, "CmbMortarHIndex")->isEnabled());
        click(d, "ChkAddPlate");
        EXPECT_FALSE(find<QWidget>(d, "imNMortarH")->isEnabled());
        click(d, "OptAddType_1");
        EXPECT_TRUE(find<QWidget>(d, "imNMortarH")->isEnabled());
        click(d, "ChkZabuton");
        EXPECT_FALSE(find<QWidget>(d, "imNMortarH")->isEnabled());
        click(d, "cmdButton_1");
    });
}

TEST_F(SettingForm, SafetyFactorGridShowsEveryRowWithoutScrolling)
{
    mSubHanryoku::state().HanInf = lib.rec;
    frmSetting d;
    d.setWork(setting::BeginSetting());
    d.resize(900, 760);
    d.show();
    find<ui::Tabs>(&d, "SSTab1")->setCurrentIndex(8);
    QApplication::processEvents();
    auto* grid = find<QTableView>(&d, "SprdAnzenKeisuu");
    ASSERT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->verticalScrollBar()->maximum(), 0);
}

// A block pasted into the safety factors: the factor cells lie between cells
// that take nothing, so a block that would put a value on one of those is
// refused whole, naming the cell, and changes nothing; a block that fits the
// factor cells (empty or unchanged texts over the others) goes in whole.
TEST_F(SettingForm, ASafetyFactorPasteThatHitsAFixedCellIsRefusedWhole)
{
    mSubHanryoku::state().HanInf = lib.rec;
    frmSetting d;
    d.setWork(setting::BeginSetting());
    d.resize(900, 760);
    d.show();
    find<ui::Tabs>(&d, "SSTab1")->setCurrentIndex(8);
    QApplication::processEvents();
    auto* view = find<ui::SheetView>(&d, "SprdAnzenKeisuu");
    const grid::SheetModel& sheet = *view->sheet();
    const auto texts = [&sheet] {
        QStringList all;
        for (int r = 1; r <= sheet.rowCount(); ++r)
            for (int c = 1; c <= sheet.columnCount(); ++c)
                all << sheet.text(c, r);
        return all;
    };
    const struct {
        const char* what;
        int col, row;
        const char* text;
        const char* refusedCell; // a text the refusal names, empty when taken
    } cases[] = {
        {"two rows down γc: the second lands on a fixed cell", 1, 1, "1.2\n1.3", "終局限界状態"},
        {"γs and its right neighbour", 2, 1, "1.1\t1.2", "部材係数"},
        {"the four γb rows", 4, 1, "1.1\n1.2\n1.3\n1.4", ""},
        {"γc, γs, nothing on the fixed cell, γb", 1, 1, "1.3\t1.05\t\t1.15", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        responder.clear();
        const QStringList before = texts();
        ASSERT_TRUE(testsupport::clickCell(&d, "SprdAnzenKeisuu", c.col, c.row));
        const bool taken = view->pasteText(QString::fromUtf8(c.text));
        if (*c.refusedCell) {
            EXPECT_FALSE(taken);
            EXPECT_EQ(texts(), before) << "nothing of the block is written";
            ASSERT_EQ(responder.messages().size(), 1);
            EXPECT_TRUE(responder.messages()[0].text.contains(QString::fromUtf8(c.refusedCell)))
                << responder.messages()[0].text.toStdString();
            EXPECT_TRUE(responder.messages()[0].text.contains(QStringLiteral("貼り付けは行いませんでした。")));
        } else {
            EXPECT_TRUE(taken);
            EXPECT_TRUE(responder.messages().isEmpty());
            const QStringList lines = QString::fromUtf8(c.text).split(QLatin1Char('\n'));
            for (int r = 0; r < lines.size(); ++r) {
                const QStringList cells = lines[r].split(QLatin1Char('\t'));
                for (int k = 0; k < cells.size(); ++k)
                    if (!cells[k].isEmpty())
                        EXPECT_EQ(sheet.text(c.col + k, c.row + r).toDouble(), cells[k].toDouble());
            }
        }
    }
}

// The crack page's three coefficients (k1, the frame material's quality and
// its shrinkage) stand in one column of boxes, each after the whole of its
// caption; the two captions naming the material are written after the page
// is built.
TEST_F(SettingForm, CrackCoefficientBoxesStandInOneColumnAfterTheirCaptions)
{
    mSubHanryoku::state().HanInf = lib.rec;
    frmSetting d;
    d.setWork(setting::BeginSetting());
    d.resize(1280, 900);
    d.show();
    find<ui::Tabs>(&d, "SSTab1")->setCurrentIndex(9);
    QApplication::processEvents();
    auto* k1 = find<QWidget>(&d, "imNk1");
    ASSERT_TRUE(k1->isVisible());
    const int column = k1->mapTo(&d, QPoint()).x();
    struct Row {
        const char* caption;
        const char* box;
    } const rows[] = {{"LblWaku_1", "imNk2"}, {"LblWaku_2", "imNEcsd"}};
    for (const Row& r : rows) {
        auto* caption = find<QLabel>(&d, r.caption);
        auto* box = find<QWidget>(&d, r.box);
        ASSERT_FALSE(caption->text().isEmpty()) << r.caption;
        EXPECT_EQ(box->mapTo(&d, QPoint()).x(), column) << r.box;
        EXPECT_GE(caption->width(), caption->fontMetrics().horizontalAdvance(caption->text())) << r.caption;
        EXPECT_LE(caption->mapTo(&d, QPoint(caption->width(), 0)).x(), column) << r.caption;
    }
}

TEST_F(SettingForm, OpensQuicklyAndScreenshots)
{
    mSubHanryoku::state().HanInf = lib.rec;
    // The first window of a process also starts the font system, the style
    // and the widgets' shared data; that once-per-program cost is no part of
    // opening this window, so a first one is opened and closed untimed.
    { frmSetting first; }
    testsupport::ThreadCpuTimer t;
    frmSetting d;
    d.setWork(setting::BeginSetting());
    d.resize(900, 760);
    d.show();
    RecordProperty("open_cpu_ms", int(t.elapsedMs())); // for the log: it depends on the machine
    const QString dir = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    auto* tabs = d.findChild<ui::Tabs*>(QStringLiteral("SSTab1"));
    auto shot = [&](const QString& name) {
        QApplication::processEvents();
        d.grab().save(dir + QStringLiteral("/") + name);
    };
    d.optHanSyubetu_Click(0);
    d.OptSyousaType_Click(0);
    shot(QStringLiteral("reaction_setting_page0_frame.png"));
    tabs->setCurrentIndex(1);
    shot(QStringLiteral("reaction_setting_page1.png"));
    tabs->setCurrentIndex(6);
    shot(QStringLiteral("reaction_setting_page6.png"));
    tabs->setCurrentIndex(8);
    shot(QStringLiteral("reaction_setting_page8.png"));
    tabs->setCurrentIndex(12);
    shot(QStringLiteral("reaction_setting_page12.png"));
    d.OptHanType_Click(1);
    d.optHanSyubetu_Click(6);
    shot(QStringLiteral("reaction_setting_page0_product.png"));
}

} // namespace

} // namespace kovo
