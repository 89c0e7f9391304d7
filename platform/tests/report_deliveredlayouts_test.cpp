// Every delivered report layout reads, fits its paper and block height, and
// finds its pictures.

#include "platform/report/conformance.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

TEST(DeliveredLayouts, EveryLayoutUnderTheFormFolderReadsAndFindsItsPictures)
{
    const QString folder = qEnvironmentVariable("TV_SOURCE_DIR") + QStringLiteral("/data/AnchorData/form");
    if (!QDir(folder).exists())
        GTEST_SKIP() << "no delivered layouts in " << folder.toStdString();
    const QStringList found = report::checkLayoutFolder(folder);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    EXPECT_FALSE(QDir(folder).entryList({QStringLiteral("*.jfm")}).isEmpty());
}

} // namespace
