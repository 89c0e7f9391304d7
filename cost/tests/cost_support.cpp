#include "cost_support.h"

#include <QDir>
#include <QFile>

namespace costtest {

QString binDir()
{
    return QString::fromLocal8Bit(qgetenv("TV_BIN_DIR"));
}

void CostFixture::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    QDir(dir_.path()).mkpath(QStringLiteral("DorEred"));
    cost::resetState();
    cost::state().mainExePath = dir_.path() + QLatin1Char('/');
    pinDate(2026, 3, 1);
    msgs_ = std::make_unique<msg::ScriptedResponder>();
}

void CostFixture::TearDown()
{
    msgs_.reset();
    cost::resetState();
}

QString CostFixture::basePath() const
{
    return dir_.path() + QLatin1Char('/');
}

QString CostFixture::costDir() const
{
    return dir_.path() + QStringLiteral("/DorEred/");
}

void CostFixture::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile f(costDir() + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray CostFixture::readFile(const QString& name) const
{
    QFile f(costDir() + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void CostFixture::copyDefault(const QString& name) const
{
    const QString src = binDir() + QStringLiteral("/DorEred/Default/") + name;
    ASSERT_TRUE(QFile::exists(src)) << src.toStdString();
    QFile::remove(costDir() + name);
    ASSERT_TRUE(QFile::copy(src, costDir() + name));
}

void CostFixture::pinDate(int y, int m, int d)
{
    const QDate date(y, m, d);
    cost::state().today = [date] { return date; };
}

} // namespace costtest
