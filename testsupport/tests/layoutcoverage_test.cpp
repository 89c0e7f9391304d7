// The count of printed layouts, on a small program folder of its own: forms
// are matched to the delivered files as the engine finds them, and the sets
// of several test processes add up.

#include "testsupport/layoutcoverage.h"

#include "platform/report/page.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testsupport {
namespace {

class LayoutCoverage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        previous_ = qgetenv("TV_BIN_DIR");
        // Two folders hold a title layout, in different case.
        for (const char* file : {"HanData/form/B151.jfm", "HanData/form/Title.jfm", "DorEred/Form/TITLE.jfm",
                                 "ZudoviRude/List_Header.jfm", "ZudoviRude/List_Row.jfm", "Manual/B151.pdf"})
            ASSERT_TRUE(put(QStringLiteral("bin/") + QLatin1String(file)));
        qputenv("TV_BIN_DIR", QFile::encodeName(path("bin")));
    }
    void TearDown() override { qputenv("TV_BIN_DIR", previous_); }

    QString path(const char* relative) const { return dir_.filePath(QLatin1String(relative)); }
    bool put(const QString& relative)
    {
        const QString file = dir_.filePath(relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        return f.open(QIODevice::WriteOnly) && f.write("{}") == 2;
    }

    static QList<::report::Page> drawn(const QString& form)
    {
        ::report::Page page;
        page.blocks.append(::report::PageBlock{});
        page.blocks.last().form = form;
        return {page};
    }

    QTemporaryDir dir_;
    QByteArray previous_;
};

TEST_F(LayoutCoverage, NamesTheDeliveredLayoutsByTheirPathInTheProgramFolder)
{
    EXPECT_EQ(deliveredLayouts(), QStringList({"DorEred/Form/TITLE.jfm", "HanData/form/B151.jfm", "HanData/form/Title.jfm",
                                               "ZudoviRude/List_Header.jfm", "ZudoviRude/List_Row.jfm"}));
}

TEST_F(LayoutCoverage, MatchesEachFormToTheLayoutOfItsFolder)
{
    struct Case {
        const char* what;
        QString folder;
        QString form;
        QStringList added;
    };
    const Case cases[] = {
        {"another case", path("bin/HanData/form/"), "b151.JFM", {"HanData/form/B151.jfm"}},
        {"a copy of the tree, backslashes, no final separator", path("copy/HanData/form").replace(u'/', u'\\'),
         "Title.jfm", {"HanData/form/Title.jfm"}},
        {"the same name in another folder", path("bin/DorEred/Form"), "title.jfm", {"DorEred/Form/TITLE.jfm"}},
        {"a path out of the folder", path("bin/HanData/form/"), "..\\..\\ZudoviRude\\List_Header.jfm",
         {"ZudoviRude/List_Header.jfm"}},
        {"a layout of another folder", path("bin/HanData/form/"), "List_Row.jfm", {}},
        {"no delivered layout", path("bin/HanData/form/"), "Test.jfm", {}},
    };
    for (const Case& c : cases) {
        const QStringList before = printedLayouts();
        notePrintedLayouts(drawn(c.form), c.folder);
        QStringList added = printedLayouts();
        for (const QString& layout : before)
            added.removeOne(layout);
        EXPECT_EQ(added, c.added) << c.what;
    }
}

TEST_F(LayoutCoverage, AddsUpTheSetsOfSeveralProcesses)
{
    notePrintedLayouts(drawn(QStringLiteral("B151.jfm")), path("bin/HanData/form"));
    ASSERT_TRUE(savePrintedLayouts());
    // Each test case saves a file of its own beside the program folder.
    const QString own = path("layout-coverage/testsupport_tests.LayoutCoverage.AddsUpTheSetsOfSeveralProcesses.txt");
    ASSERT_TRUE(QFile::exists(own));
    // Another process printed a title and a layout no longer delivered.
    QFile other(path("layout-coverage/reaction_tests.PrintedFormulas.SlopeFrame.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("HanData/form/Title.jfm\nHanData/form/Gone.jfm\n");
    other.close();

    // Run in one process with the other cases, this one has noted more.
    QStringList all = printedLayouts() << "HanData/form/Title.jfm" << "HanData/form/Gone.jfm";
    all.removeDuplicates();
    all.sort();
    EXPECT_EQ(savedPrintedLayouts(), all);
    EXPECT_EQ(layoutCoverageSummary(), QStringLiteral("layouts printed: %1 of 5").arg(all.size() - 1));
}

} // namespace
} // namespace testsupport
