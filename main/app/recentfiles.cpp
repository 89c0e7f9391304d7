#include "main/app/recentfiles.h"

#include <QSettings>

namespace tervan::app {

namespace {

QString& testStoreFile()
{
    static QString file;
    return file;
}

const QString group = QStringLiteral("Recent Files");

QString keyOf(int n) { return QStringLiteral("RecentFile") + QString::number(n); }

// The stored values in the order of their numbers (the store itself lists
// keys alphabetically, which would put RecentFile10 second).
QStringList storedValues(QSettings& s)
{
    QStringList values;
    s.beginGroup(group);
    for (int n = 1; n <= 10; ++n)
        if (s.contains(keyOf(n)))
            values.append(s.value(keyOf(n)).toString());
    s.endGroup();
    return values;
}

QString firstValue(QSettings& s) { return s.value(group + QLatin1Char('/') + keyOf(1)).toString(); }

} // namespace

RecentMenu& recentMenu()
{
    static RecentMenu menu;
    return menu;
}

std::unique_ptr<QSettings> recentStore()
{
    if (!testStoreFile().isEmpty())
        return std::make_unique<QSettings>(testStoreFile(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QStringLiteral("TERVAN"), QStringLiteral("TERVAN"));
}

void setRecentStoreFileForTests(const QString& iniPath) { testStoreFile() = iniPath; }

bool IsInRecentMenu(const QString& path)
{
    const RecentMenu& menu = recentMenu();
    for (int i = 1; i <= 10; ++i)
        if (menu[size_t(i)].caption == path)
            return true;
    return false;
}

void PushRecentFile(const QString& path)
{
    auto s = recentStore();
    s->beginGroup(group);
    for (int n = 9; n >= 1; --n) {
        const QString v = s->value(keyOf(n)).toString();
        if (!v.isEmpty())
            s->setValue(keyOf(n + 1), v);
    }
    s->setValue(keyOf(1), path);
    s->endGroup();
    s->sync();
}

void ShowRecentFiles()
{
    auto s = recentStore();
    if (firstValue(*s).isEmpty())
        return;
    const QStringList values = storedValues(*s);
    RecentMenu& menu = recentMenu();
    for (int i = 0; i < values.size() && i < 10; ++i) {
        menu[0].visible = true;
        menu[size_t(i + 1)] = {values[i], true};
    }
}

void AddRecentFile(const QString& path)
{
    // The list is read again first: another copy of the program may have
    // added or removed files since this menu was filled, and a path it added
    // must keep its place rather than be listed twice.
    bool known = false;
    {
        auto s = recentStore();
        known = storedValues(*s).contains(path);
    }
    if (!known)
        PushRecentFile(path);
    ShowRecentFiles();
}

void ClearRecentFiles()
{
    auto s = recentStore();
    if (firstValue(*s).isEmpty())
        return;
    const qsizetype count = storedValues(*s).size();
    RecentMenu& menu = recentMenu();
    for (qsizetype i = 0; i < count && i < 10; ++i) {
        menu[0].visible = false;
        menu[size_t(i + 1)] = {QString(), false};
    }
    s->remove(group);
    s->sync();
}

} // namespace tervan::app
