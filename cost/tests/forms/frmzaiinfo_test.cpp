// The material-information editor offscreen on a copy of the delivered
// unit-price file: an edit of each cell and list kind survives saving while
// every other value stays (locked rows and list values that name no entry
// included); an invalid file; a failed save-as keeps the form and its edits.
// With TV_SCREENSHOT_DIR set, the form is written there:
//   TV_SCREENSHOT_DIR=docs/screenshots TV_BIN_DIR=build/bin TV_SOURCE_DIR=. build/tests/cost_tests --gtest_filter='FrmZaiInfo.*'

#include "cost/files/pricefile.h"
#include "cost/forms/frmzaiinfo.h"
#include "cost/tests/cost_support.h"
#include "testsupport/drivers.h"
#include "testsupport/gridinput.h"
#include "ui/sheetview.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace qost {
namespace {

const QString kZaiFile = QStringLiteral("Tanka.t131");

class FrmZaiInfo : public costtest::CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        copyDefault(kZaiFile);
        ASSERT_EQ(basF_PRICE::LoadPriceFile(kZaiFile), 0);
        delivered_ = state().priceInfo;
    }

    std::unique_ptr<frmZaiInfo> open(const QString& file)
    {
        auto f = std::make_unique<frmZaiInfo>();
        f->Prepare(file);
        f->show();
        return f;
    }

    static int pageOf(const char* name)
    {
        const auto& p = zaiinfo::pages();
        for (std::size_t i = 0; i < p.size(); ++i)
            if (QString::fromUtf8(p[i].name) == QString::fromUtf8(name))
                return int(i);
        return -1;
    }

    void show(QWidget* f, const char* page)
    {
        testsupport::find<QComboBox>(f, "cboZairyou")->setCurrentIndex(pageOf(page));
    }

    float& comm(PriceInfoRecord& r, int16_t mt, int v)
    {
        return r.ZaiInfo[std::size_t(basF_PRICE::FindZaiInfoIndex(r, mt, 0, 0, 1))].Value[std::size_t(v)];
    }

    PriceInfoRecord delivered_;
};

TEST_F(FrmZaiInfo, EditsOfEveryCellAndListKindSurviveSavingAndNothingElseChanges)
{
    auto f = open(kZaiFile);
    PriceInfoRecord expect = delivered_;

    // A per-standard cell (SHS, second standard, first row) and a
    // material-wide cell (VSL, second row).
    show(f.get(), "SHS永久アンカー");
    ASSERT_TRUE(testsupport::typeCell(f.get(), "sprEach(1)", 4, 1, "1.25"));
    expect.ZaiInfo[std::size_t(basF_PRICE::FindZaiInfoIndex(expect, 2, 1, 1, 0) + 1)].Value[1] = 1.25f;
    show(f.get(), "VSL永久アンカー");
    ASSERT_TRUE(testsupport::typeCell(f.get(), "sprComm(33)", 3, 2, "1.5"));
    comm(expect, 64, 3) = 1.5f;
    // Lists: a grout list and a choice list (index + 1).
    testsupport::find<QComboBox>(f.get(), "cboPour(1)")->setCurrentIndex(2);
    comm(expect, 2, 1) = 3;
    show(f.get(), "SSL-CE型永久アンカー");
    testsupport::find<QComboBox>(f.get(), "cboSSLPacker(4)")->setCurrentIndex(0);
    comm(expect, 5, 2) = 1;
    // The NM specific-gravity grid (column 2, row 2: value 5), its spacer
    // pitch (value 7) and the RSI pouring grid (row 2, column 4: value 14).
    show(f.get(), "NMグラウンドアンカー");
    ASSERT_TRUE(testsupport::typeCell(f.get(), "sprNMGrav", 2, 2, "1.05"));
    comm(expect, 17, 5) = 1.05f;
    ASSERT_TRUE(testsupport::typeCell(f.get(), "sprComm(16)", 3, 2, "2.5"));
    comm(expect, 17, 7) = 2.5f;
    show(f.get(), "RSIグラウンドアンカー(RSI-F-U)");
    ASSERT_TRUE(testsupport::typeCell(f.get(), "SprdPourRSI_FU", 4, 2, "9"));
    comm(expect, 77, 14) = 9;
    ASSERT_TRUE(testsupport::click(f.get(), "CmdSave"));
    EXPECT_EQ(f->result(), QDialog::Accepted);

    ASSERT_EQ(basF_PRICE::LoadPriceFile(kZaiFile), 0);
    const PriceInfoRecord& saved = state().priceInfo;
    EXPECT_EQ(saved.PriceHistory[0], QStringLiteral("2026/03/01 部材情報画面から保存"));
    EXPECT_TRUE(saved.Price == expect.Price);
    EXPECT_TRUE(saved.Stdd == expect.Stdd);
    // Everything else as it was: the locked SuperMC rows, GRASP's concrete
    // kind 4 under a two-entry list, unset values.
    ASSERT_EQ(saved.ZaiInfo.size(), expect.ZaiInfo.size());
    for (std::size_t r = 1; r < saved.ZaiInfo.size(); ++r)
        for (int v = 1; v <= 20; ++v)
            EXPECT_EQ(saved.ZaiInfo[r].Value[std::size_t(v)], expect.ZaiInfo[r].Value[std::size_t(v)])
                << "material " << saved.ZaiInfo[r].MtCode << " row " << r << " value " << v;

    // Reopened, the form shows the saved values.
    auto again = open(kZaiFile);
    EXPECT_EQ(testsupport::find<QComboBox>(again.get(), "cboPour(1)")->currentIndex(), 2);
    EXPECT_EQ(testsupport::find<ui::SheetView>(again.get(), "sprComm(33)")->sheet()->text(3, 2), QStringLiteral("1.5"));
}

TEST_F(FrmZaiInfo, StandardColumnsComeFromTheFile)
{
    auto f = open(kZaiFile);
    show(f.get(), "SuperMCアンカー");
    const grid::SheetModel& s = *testsupport::find<ui::SheetView>(f.get(), "sprEach(28)")->sheet();
    const int16_t first = basF_PRICE::FindZaiInfoIndex(delivered_, 56, 1, 1, 0);
    int n = 0;
    while (delivered_.ZaiInfo[std::size_t(first + n)].MtCode == 56)
        ++n;
    EXPECT_EQ(s.columnCount(), n + 2);
    EXPECT_EQ(s.text(3, 0), delivered_.Stdd[std::size_t(basF_PRICE::FindStddIndex(delivered_, 56, 1, 1))].StddName);
    EXPECT_TRUE(s.cell(3, 3).locked);
    EXPECT_FALSE(s.cell(3, 1).locked);
    if (!qEnvironmentVariable("TV_SCREENSHOT_DIR").isEmpty()) {
        show(f.get(), "VSL永久アンカー");
        const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
        QDir().mkpath(folder);
        EXPECT_TRUE(f->grab().save(folder + QStringLiteral("/frmZaiInfo.png")));
    }
}

TEST_F(FrmZaiInfo, InvalidFileIsRefusedAndItsPagesAreEmpty)
{
    writeFile(QStringLiteral("Bad.t131"), "\"DorEred BUGAFILE H25_03\"\r\n");
    auto f = open(QStringLiteral("Bad.t131"));
    ASSERT_EQ(msgs_->messages().size(), 1);
    EXPECT_EQ(msgs_->messages()[0].text, QStringLiteral("Bad.t131 無効なファイル"));
    EXPECT_EQ(testsupport::find<QLabel>(f.get(), "lblHistory")->text(), QStringLiteral("無効なファイル"));
    EXPECT_FALSE(testsupport::find<QPushButton>(f.get(), "CmdSave")->isEnabled());
    EXPECT_FALSE(testsupport::find<QPushButton>(f.get(), "CmdReName")->isEnabled());
    EXPECT_EQ(testsupport::find<QComboBox>(f.get(), "cboPour(0)")->currentIndex(), -1);
}

TEST_F(FrmZaiInfo, FailedSaveAsKeepsTheFormAndItsEdits)
{
    QDir(costDir()).mkpath(QStringLiteral("Blocked.t131"));
    auto f = open(kZaiFile);
    show(f.get(), "SHS永久アンカー");
    ASSERT_TRUE(testsupport::typeCell(f.get(), "sprEach(1)", 3, 1, "2.5"));
    testsupport::ModalAnswer answer([](QWidget* dlg) {
        testsupport::type(dlg, "imText1", "Blocked");
        testsupport::click(dlg, "cmdOK");
    });
    ASSERT_TRUE(testsupport::click(f.get(), "CmdReName"));
    EXPECT_TRUE(answer.answered());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->fileName(), kZaiFile);
    EXPECT_EQ(testsupport::find<ui::SheetView>(f.get(), "sprEach(1)")->sheet()->text(3, 1), QStringLiteral("2.50"));
    ASSERT_FALSE(msgs_->messages().isEmpty());
    // The form's file still takes a save.
    ASSERT_TRUE(testsupport::click(f.get(), "CmdSave"));
    ASSERT_EQ(basF_PRICE::LoadPriceFile(kZaiFile), 0);
    EXPECT_FLOAT_EQ(state().priceInfo.ZaiInfo[std::size_t(basF_PRICE::FindZaiInfoIndex(2, 1, 1, 0))].Value[1], 2.5f);
}

} // namespace
} // namespace qost

namespace qost {

// Every material page through the grid check with its confirm: after the
// hostile inputs a value within each column's limits goes into the cell
// tried, "上書き保存" is pressed, and the saved file, read again, holds each
// value as its cell showed it.
TEST_F(FrmZaiInfo, EveryMaterialGridSavesWhatItsCellsShowed)
{
    const auto stored = [](QWidget*, const QString& grid, int col, int row) -> std::optional<double> {
        if (basF_PRICE::LoadPriceFile(kZaiFile) != 0)
            return std::nullopt;
        const PriceInfoRecord& p = state().priceInfo;
        const auto value = [&](int index, int v) -> std::optional<double> {
            if (index <= 0 || std::size_t(index) >= p.ZaiInfo.size() || v < 1 || v > 20)
                return std::nullopt;
            return p.ZaiInfo[std::size_t(index)].Value[std::size_t(v)];
        };
        for (const zaiinfo::Page& page : zaiinfo::pages()) {
            for (const zaiinfo::Slot& slot : page.materials) {
                const zaiinfo::SlotRows rows = zaiinfo::slotRows(p, slot);
                const QString n = QString::number(slot.slot);
                if (grid == QStringLiteral("sprComm(%1)").arg(n) && row >= 1 && row <= int(slot.comm.size()))
                    return value(rows.comm, slot.comm[std::size_t(row - 1)].value);
                if (grid == QStringLiteral("sprEach(%1)").arg(n))
                    return value(rows.firstEach + col - 3, row);
                if (grid == QLatin1String("sprNMGrav") && slot.special == zaiinfo::Special::NM)
                    return value(rows.comm, zaiinfo::nmGravValue(col, row));
                if ((grid == QLatin1String("SprdPourRSI_FU") && slot.special == zaiinfo::Special::RsiFU)
                    || (grid == QLatin1String("SprdPourRSI_KS") && slot.special == zaiinfo::Special::RsiKS))
                    return value(rows.comm, zaiinfo::rsiPourValue(col, row));
            }
        }
        return std::nullopt;
    };
    testsupport::setGridConfirm(QStringLiteral("frmZaiInfo"), {QStringLiteral("CmdSave"), stored});
    auto f = open(kZaiFile);
    msg::ScriptedResponder boxes;
    const testsupport::GridCheckResult r = testsupport::checkGridInput(f.get(), boxes);
    testsupport::setGridConfirm(QStringLiteral("frmZaiInfo"), {});
    EXPECT_TRUE(r.findings.isEmpty()) << r.report();
    EXPECT_EQ(r.gridsChecked, 31) << r.report();
}

} // namespace qost
