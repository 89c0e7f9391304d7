#include "common/io/atomicfile.h"

#include "testsupport/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray atomicFileContent(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

} // namespace

// A write that cannot be stored whole (the file-size limit stands for a full
// disk) reports failure and leaves the previous file as it was and nothing
// beside it, whether the new content fits Qt's write buffer or not.
TEST(AtomicFile, AFailedWriteReportsFailureAndKeepsThePreviousFile)
{
    for (const qsizetype size : {qsizetype(100), qsizetype(64 * 1024)}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.ini"));
        const QByteArray previous("[old]\r\nkey=1\r\n");
        ASSERT_TRUE(vbio::writeFileAtomically(path, previous));
        const QByteArray next(size, 'x');

        // Through the one writer and through a QSaveFile finished by hand.
        EXPECT_EQ(testsupport::runWithFileSizeLimit(16, [&] { return vbio::writeFileAtomically(path, next); }), 1)
            << size;
        EXPECT_EQ(testsupport::runWithFileSizeLimit(16,
                                                    [&] {
                                                        QSaveFile f(path);
                                                        return f.open(QIODevice::WriteOnly)
                                                               && f.write(next) == next.size()
                                                               && vbio::commitSaveFile(f);
                                                    }),
                  1)
            << size;
        EXPECT_EQ(atomicFileContent(path), previous) << size;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("settings.ini")})
            << size;

        // Without the limit the same write goes through.
        QString why;
        EXPECT_TRUE(vbio::writeFileAtomically(path, next, &why)) << why.toStdString();
        EXPECT_EQ(atomicFileContent(path), next);
    }
}
