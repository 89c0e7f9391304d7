// The text columns of the catalogue editors keep to the width of their
// catalogue field: a text one byte too wide is refused when it is typed into
// its cell, when it is pasted there and when it reaches the save (as a name
// read from an older catalogue would), each time named with its column and
// its width, with the cell and the catalogue file left as they were.

#include "anchor/catalog/tendonregistration.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/entry/tendonmaster.h"
#include "anchor/forms/catalogdialogs.h"
#include "anchor/forms/cdlgs1.h"
#include "anchor/forms/cdlgs10.h"
#include "anchor/forms/cdlgs12.h"
#include "anchor/forms/cdlgs20.h"
#include "anchor/tests/anchordata_support.h"
#include "anchor/tests/forms/catalogforms_support.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"
#include "ui/sheetview.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

using namespace lumo;
using lumo::test::AnchorDataTree;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One editor of one text column: the widths are those chosen for the
// catalogue's fields (the files declare none).
struct TextCase {
    const char* name;
    int16_t material;  // the registration dialog's material index
    int width;         // CP932 bytes the field keeps
    const char* grid;  // "" for a column edited in a box only
    int col, row;
    const char* saveNames; // what the save's refusal names
    const char* catalog;   // the file a refused save leaves as it was
    // The editor, up over the registration dialog (null: that dialog
    // itself), and how a too-wide text gets into it besides typing, with
    // what else its save needs.
    std::function<std::unique_ptr<QDialog>(cdlgS1*)> open;
    std::function<void(QDialog*, const QString&)> put;
};

// The plain strand product of material 1, whose grid has every column.
void showPermanent(cdlgS1* dlg)
{
    auto* combo = testsupport::find<QComboBox>(dlg, "cboTendon");
    combo->setCurrentIndex(combo->findText(QStringLiteral("SHS永久アンカー")));
}

std::unique_ptr<QDialog> itself(cdlgS1* dlg)
{
    showPermanent(dlg);
    return nullptr;
}

const TextCase kCases[] = {
    {"CallName", 0, 12, "vaSpread1", 2, 1, "「呼び名（1行目）」", "dbTENDON.mdb", itself,
     [](QDialog* d, const QString& text) {
         auto* s1 = static_cast<cdlgS1*>(d);
         s1->sheet().setText(2, 1, text);
         registration::ApplyCell(s1->sheet(), 2, 1, 0);
     }},
    {"PlateName", 0, 24, "sprName", 1, 1, "「プレート名称（1行目）」", "dbNAME.mdb",
     [](cdlgS1* dlg) {
         showPermanent(dlg);
         return std::unique_ptr<QDialog>(new cdlgS12(dlg, 0));
     },
     [](QDialog* d, const QString& text) { static_cast<cdlgS12*>(d)->sheet().setText(1, 1, text); }},
    {"SteelKindName", 5, 12, "sprType", 1, 1, "「鋼材種別（1行目）」", "dbTMST.mdb",
     [](cdlgS1* dlg) {
         auto box = std::make_unique<cdlgS10>(dlg);
         box->Load();
         return std::unique_ptr<QDialog>(std::move(box));
     },
     [](QDialog* d, const QString& text) {
         testsupport::type(d, "imTxtTen", "自社鋼材");
         static_cast<cdlgS10*>(d)->sheet().setText(1, 1, text);
     }},
    {"ProductName", 5, 40, "", 0, 0, "「鋼材名」", "dbTMST.mdb",
     [](cdlgS1* dlg) {
         auto box = std::make_unique<cdlgS10>(dlg);
         box->Load();
         return std::unique_ptr<QDialog>(std::move(box));
     },
     [](QDialog* d, const QString& text) {
         testsupport::type(d, "imTxtTen", text);
         static_cast<cdlgS10*>(d)->sheet().setText(1, 1, QStringLiteral("S1"));
     }},
    {"DrillTypeHeading", 0, 50, "vaSpread1", 1, 1, "「削孔種1 の1行目」", "dbTMST.mdb",
     [](cdlgS1* dlg) {
         showPermanent(dlg);
         return std::unique_ptr<QDialog>(new cdlgS20(nullptr));
     },
     [](QDialog* d, const QString& text) { static_cast<cdlgS20*>(d)->sheet().setText(1, 1, text); }},
};

class CatalogTexts : public ::testing::TestWithParam<TextCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tree.ok());
        before = msg::setResponder(&boxes);
        ASSERT_TRUE(basAnchor::LoadTendonMaster());
        catalogdialogs::installCatalogForms();
    }
    void TearDown() override { msg::setResponder(before); }

    // One refusal was shown that names the width; cleared for the next.
    void expectRefusal(const QString& how, const QString& names, int width)
    {
        ASSERT_EQ(boxes.messages().size(), 1) << qPrintable(how);
        const QString text = boxes.messages()[0].text;
        EXPECT_TRUE(text.contains(QStringLiteral("半角で %1 文字").arg(width))) << qPrintable(how + ": " + text);
        EXPECT_TRUE(text.contains(names)) << qPrintable(how + ": " + text);
        boxes.clear();
    }

    AnchorDataTree tree;
    msg::ScriptedResponder boxes;
    msg::Responder* before = nullptr;
    clsAnchor anchor;
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace

TEST_P(CatalogTexts, TooWideIsRefusedTypedPastedAndSaved)
{
    const TextCase& k = GetParam();
    const QString wide(k.width + 1, QLatin1Char('x'));
    const QString wideKanji(k.width / 2 + 1, QChar(u'字'));
    const QString fits(k.width / 2, QChar(u'字'));
    ASSERT_TRUE(catalogtest::runRegistration(anchor, k.material, [&](cdlgS1* dlg) {
        std::unique_ptr<QDialog> own = k.open(dlg);
        QDialog* editor = own ? own.get() : dlg;
        editor->show();
        boxes.clear();
        if (*k.grid) {
            auto* view = testsupport::find<ui::SheetView>(editor, QString::fromLatin1(k.grid));
            grid::SheetModel& sheet = *view->sheet();
            const QString kept = sheet.text(k.col, k.row);
            const QString row = QStringLiteral("%1行").arg(k.row);

            testsupport::typeCell(editor, QString::fromLatin1(k.grid), k.col, k.row, wide);
            expectRefusal(QStringLiteral("typed"), row, k.width);
            EXPECT_EQ(sheet.text(k.col, k.row), kept);

            sheet.setActiveCell(k.col, k.row);
            QApplication::clipboard()->setText(wideKanji);
            testsupport::pressKey(editor, QString::fromLatin1(k.grid), Qt::Key_V, Qt::ControlModifier);
            expectRefusal(QStringLiteral("pasted"), row, k.width);
            EXPECT_EQ(sheet.text(k.col, k.row), kept);

            // The full width is taken.
            QApplication::clipboard()->setText(fits);
            testsupport::pressKey(editor, QString::fromLatin1(k.grid), Qt::Key_V, Qt::ControlModifier);
            EXPECT_TRUE(boxes.messages().isEmpty());
            EXPECT_EQ(sheet.text(k.col, k.row), fits);
        }

        // A text that reached the editor otherwise is refused by the save,
        // which writes nothing and keeps the editor open with it.
        const QByteArray file = bytesOf(tree.catalog(QString::fromLatin1(k.catalog)));
        k.put(editor, wideKanji);
        boxes.clear();
        testsupport::click(editor, "OKButton");
        expectRefusal(QStringLiteral("saved"), QString::fromUtf8(k.saveNames), k.width);
        EXPECT_TRUE(editor->isVisible());
        if (*k.grid)
            EXPECT_EQ(testsupport::find<ui::SheetView>(editor, QString::fromLatin1(k.grid))->sheet()->text(k.col, k.row),
                      wideKanji);
        EXPECT_EQ(bytesOf(tree.catalog(QString::fromLatin1(k.catalog))), file);
        if (own)
            own->reject();
    }));
}

INSTANTIATE_TEST_SUITE_P(Columns, CatalogTexts, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The call name's width is the one the registration grid shows: the longest
// name leaves the column as wide as it was built.
TEST_F(CatalogTexts, TheWidestCallNameKeepsItsColumn)
{
    ASSERT_TRUE(catalogtest::runRegistration(anchor, 0, [&](cdlgS1* dlg) {
        showPermanent(dlg);
        auto* view = testsupport::find<ui::SheetView>(dlg, QStringLiteral("vaSpread1"));
        const int width = view->columnWidth(1);
        for (const QString& name : {QString(12, QLatin1Char('W')), QString(6, QChar(u'鋼'))}) {
            testsupport::typeCell(dlg, QStringLiteral("vaSpread1"), 2, 1, name);
            EXPECT_EQ(dlg->sheet().text(2, 1), name);
            EXPECT_EQ(view->columnWidth(1), width) << qPrintable(name);
        }
        EXPECT_TRUE(boxes.messages().isEmpty());
    }));
}
