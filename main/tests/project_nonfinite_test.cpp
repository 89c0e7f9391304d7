// A project file never holds NaN or infinity; one found in a file is damage:
// the loader refuses the file with its damage message and the project stays
// as it was.

#include "main/project/projectfile.h"

#include "projectfixtures.h"

#include "platform/msg/messagebox.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace tervan {

using namespace prj;

namespace {

template <class T> QByteArray bytesOfNonfinite(T v)
{
    QByteArray b(int(sizeof(T)), '\0');
    std::memcpy(b.data(), &v, sizeof(T));
    return b;
}

} // namespace

TEST(ProjectFileNonFinite, ANonFiniteNumberRefusesTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    prjtest::PinnedFacts pinned;

    // Marker values at the places under test: the required restraining force
    // (a Single of the slope anchor record), a section point (a Double) and
    // the lower inclination of the earth-retaining record.
    ProjectData source;
    prjtest::fillFullProject(source);
    source.gAncInf.sngGRest[1] = 1234.5f;
    source.Section.Lines.Zahyou(7, 2).X = 777.125;
    source.gDodomeAncInf.sngIncLow = 12.75f;
    const QByteArray good = ProjectFileBytes(source);

    struct Case {
        const char* what;
        QByteArray marker;
        QByteArray damage;
    };
    const Case cases[] = {
        {"NaN restraining force", bytesOfNonfinite(1234.5f), bytesOfNonfinite(std::numeric_limits<float>::quiet_NaN())},
        {"infinite restraining force", bytesOfNonfinite(1234.5f), bytesOfNonfinite(std::numeric_limits<float>::infinity())},
        {"NaN section point", bytesOfNonfinite(777.125), bytesOfNonfinite(std::numeric_limits<double>::quiet_NaN())},
        {"infinite inclination", bytesOfNonfinite(12.75f), bytesOfNonfinite(-std::numeric_limits<float>::infinity())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype at = good.indexOf(c.marker);
        ASSERT_GE(at, 0);
        ASSERT_EQ(good.indexOf(c.marker, at + 1), -1) << "the marker must be unique";
        QByteArray bad = good;
        bad.replace(at, c.marker.size(), c.damage);
        const QString file = dir.filePath(QStringLiteral("bad.qv13"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bad);
        f.close();

        ProjectData p;
        prjtest::makeNewProject(p);
        const QByteArray before = ProjectFileBytes(p);
        msg::ScriptedResponder boxes;
        EXPECT_EQ(Load_AncFile(file, p), 0);
        ASSERT_EQ(boxes.messages().size(), 1);
        EXPECT_TRUE(boxes.messages()[0].text.startsWith(
            QStringLiteral("データファイルが壊れているか途中で切れているため、読み込めませんでした。")));
        EXPECT_EQ(ProjectFileBytes(p), before);
    }
}

} // namespace tervan
