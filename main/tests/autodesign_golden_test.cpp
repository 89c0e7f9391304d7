// The result rows of two full runs of the automatic design (the demo section
// and a heavier one, 500 patterns each, priced) compared field by field with
// the rows kept in tests/data/. The kept rows were made by the engine before
// it was tuned for speed; any change to a value, a text or a row's order
// shows here as the row and field that differ.
//
// To write the files again from the current code (only when a result is
// meant to change): TV_WRITE_GOLDEN=1 build/tests/main_tests --gtest_filter='AutoDesignGolden.*'

#include "main/tests/appfixture.h"

#include "main/app/bench/autodesigncase.h"

#include <QFile>

#include <string>
#include <vector>

using namespace tervan;

namespace {

class AutoDesignGolden : public apptest::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        const QString root = qEnvironmentVariable("TV_SOURCE_DIR", QStringLiteral("."));
        ASSERT_EQ(prj::Load_AncFile(root + QStringLiteral("/tests/data/section-demo.qv13"), prj::project()), -1);
        autodesigncase::setConditions(prj::project());
    }

    // Runs and prices every pattern, then compares the rows with the kept
    // file (or writes it).
    void compare(const char* name)
    {
        prj::ProjectData& p = prj::project();
        app::AppState& s = app::appState();
        s.gHanryoku->setHanData(p.gHanInf);
        autodesigncase::Run run(p, *s.gAnchor, *s.gHanryoku);
        ASSERT_TRUE(run.run());
        autodesign::PriceResultRows();
        const std::vector<autodesigncase::dump::Row> rows = autodesigncase::rowDump(p.AutoResults);
        ASSERT_EQ(rows.size(), size_t(autodesigncase::kPatterns));

        const QString path = qEnvironmentVariable("TV_SOURCE_DIR", QStringLiteral(".")) + QStringLiteral("/tests/data/")
                             + QLatin1String(name);
        if (qEnvironmentVariableIsSet("TV_WRITE_GOLDEN")) {
            std::string text = autodesigncase::joinTabs(rows.front().names) + '\n';
            for (const auto& r : rows)
                text += autodesigncase::joinTabs(r.values) + '\n';
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(out.write(text.data(), qint64(text.size())), qint64(text.size()));
            return;
        }

        QFile in(path);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
        const QList<QByteArray> lines = in.readAll().split('\n');
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[0].toStdString(), autodesigncase::joinTabs(rows.front().names));
        int differences = 0;
        for (size_t k = 0; k < rows.size() && differences < 20; ++k) {
            ASSERT_LT(k + 1, size_t(lines.size())) << "the kept file has fewer rows";
            const QList<QByteArray> kept = lines[qsizetype(k + 1)].split('\t');
            const autodesigncase::dump::Row& r = rows[k];
            ASSERT_EQ(size_t(kept.size()), r.values.size()) << "row " << k;
            for (size_t f = 0; f < r.values.size(); ++f) {
                if (kept[qsizetype(f)].toStdString() == r.values[f])
                    continue;
                ADD_FAILURE() << "row " << k << " " << r.names[f] << ": kept " << kept[qsizetype(f)].toStdString()
                              << ", now " << r.values[f];
                ++differences;
            }
        }
    }
};

} // namespace

TEST_F(AutoDesignGolden, DemoRowsAreTheKeptOnes)
{
    compare("autodesign-demo-rows.txt");
}

TEST_F(AutoDesignGolden, HeavierSectionRowsAreTheKeptOnes)
{
    autodesigncase::makeHeavier(prj::project());
    compare("autodesign-heavier-rows.txt");
}
