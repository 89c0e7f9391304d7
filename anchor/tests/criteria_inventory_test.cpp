// The inventory of the criteria files: every entry of every delivered
// criteria file is either tried or skipped with its reason. A tried entry
// gets a value no editor could have stored (outside its declared range, or
// an upper value below the lower one) written into a copy of the file, and
// the load must stop with one box naming file, section and entry, leaving
// every criteria value in memory as it was. An entry of a delivered file
// that is neither declared nor skipped fails the inventory, so a new entry
// cannot slip in unchecked.

#include "anchordata_support.h"

#include "anchor/criteria/basancini.h"
#include "anchor/criteria/criteriaentry.h"
#include "anchor/criteria/limitranges.h"
#include "anchor/criteria/storedranges.h"
#include "anchor/entry/anchorstate.h"
#include "platform/msg/messagebox.h"
#include "platform/profile/profile.h"

#include <QDataStream>
#include <QDir>
#include <QFile>

#include <functional>
#include <iostream>
#include <map>

#include <gtest/gtest.h>

using namespace lumo;
using lumo::test::AnchorDataTree;

namespace {

// Entries that hold no value an editor stores, each with why it is not tried.
struct Skip {
    const char* file;    // nullptr: any file
    const char* section; // nullptr: any section
    const char* key;     // nullptr: any key of the section
    const char* reason;
};

const Skip kSkips[] = {
    {nullptr, "参考文献", nullptr, "reference texts: no window edits or writes them; shown as they stand"},
    {nullptr, "参考文献SI", nullptr, "reference texts: no window edits or writes them; shown as they stand"},
    {nullptr, "参考文献1", nullptr, "reference texts: no window edits or writes them; shown as they stand"},
    {nullptr, "参考文献2", nullptr, "reference texts: no window edits or writes them; shown as they stand"},
    {nullptr, "参考文献／地盤工学会", nullptr, "reference texts: no window edits or writes them"},
    {nullptr, "参考文献／日本建築学会", nullptr, "reference texts: no window edits or writes them"},
    {"SK_05.ini", "文献", nullptr, "reference texts: no window edits or writes them"},
    {nullptr, "グラウトの設計基準強度", nullptr, "grade headings: texts shown as they stand, never written"},
    {nullptr, "グラウトの設計基準強度SI", nullptr, "grade headings: texts shown as they stand, never written"},
    {"SK_09.ini", "グラウトの設計基準強度タイトル", nullptr, "grade headings: texts, never edited"},
    {"SK_05.ini", "設計基準強度重力", nullptr, "grade headings: texts, never edited"},
    {"SK_05.ini", "設計基準強度", nullptr, "grade headings: texts, never edited"},
    {nullptr, "種類", nullptr, "tendon kind names: texts shown as they stand, never written"},
    {"M_0.ini", "Iniファイルについての備考", nullptr, "a note for the file's reader; the program reads no entry of it"},
    {"M_1.ini", "その他", "置換", "switch: a text other than する/しない leaves the switch as it was; no range"},
    {"M_2.ini", "その他", "再計算", "switch: a text other than する/しない leaves the switch as it was; no range"},
    {"SK_1.ini", "Ｎ値", nullptr,
     "row headings of the friction table: the leading whole number is shown, no window edits them"},
    {"SK_02.ini", "短期", "倍数", "read as the delivered value: no window edits or writes it, no range is given"},
};

const Skip* skipOf(const QString& file, const QString& section, const QString& key)
{
    for (const Skip& s : kSkips) {
        if ((!s.file || file == QString::fromUtf8(s.file)) && section == QString::fromUtf8(s.section)
            && (!s.key || key == QString::fromUtf8(s.key)))
            return &s;
    }
    return nullptr;
}

// Every criteria value in memory as bytes, to see that a refused file
// changes none of them.
void feed(QDataStream& out, float v) { out << v; }
void feed(QDataStream& out, int16_t v) { out << v; }
void feed(QDataStream& out, const QString& v) { out << v; }
void feed(QDataStream& out, const typSK1s& v);
void feed(QDataStream& out, const typSK1u& v);
void feed(QDataStream& out, const typSK5a& v);
void feed(QDataStream& out, const typM0ls& v);
template <typename T, std::size_t N>
void feed(QDataStream& out, const std::array<T, N>& a)
{
    for (const T& e : a)
        feed(out, e);
}
void feed(QDataStream& out, const typSK1s& v) { feed(out, v.sngLow), feed(out, v.sngUpp); }
void feed(QDataStream& out, const typSK1u& v) { feed(out, v.usrRock), feed(out, v.usrGravel), feed(out, v.usrSand); }
void feed(QDataStream& out, const typSK5a& v) { feed(out, v.sngRate), feed(out, v.strBunken); }
void feed(QDataStream& out, const typM0ls& v) { feed(out, v.sngLow), feed(out, v.sngUpp); }
void feed(QDataStream& out, const typM2l& v)
{
    feed(out, v.sngLow), feed(out, v.sngUpp), feed(out, v.intReCal), feed(out, v.strRef);
}

QByteArray inMemory()
{
    const CriteriaValues& c = state().criteria;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    feed(out, c.pusrSK00.strGrade), feed(out, c.pusrSK00.strKind), feed(out, c.pusrSK00.sngTauB);
    feed(out, c.pusrSK00.strBunken);
    feed(out, c.pusrSK01.strGrade), feed(out, c.pusrSK01.strKind), feed(out, c.pusrSK01.sngTauB);
    feed(out, c.pusrSK01.strBunken);
    feed(out, c.pusrSK02.strKind), feed(out, c.pusrSK02.sngTauB), feed(out, c.pusrSK02.sngMultiple);
    feed(out, c.pusrSK02.strBunken);
    for (const typSK03* r : {&c.pusrSK03, &c.pusrSK09})
        feed(out, r->strGrade), feed(out, r->sngTauB), feed(out, r->sngStrsComp), feed(out, r->strBunken);
    feed(out, c.pusrSK05.strGrade), feed(out, c.pusrSK05.sngTauB), feed(out, c.pusrSK05.strBunken);
    feed(out, c.pusrSK06.sngTauB), feed(out, c.pusrSK06.strBunken);
    feed(out, c.pusrSK07.sngTauB), feed(out, c.pusrSK07.strBunken);
    feed(out, c.pusrSK08.sngTauB), feed(out, c.pusrSK08.strBunken);
    feed(out, c.pusrSK1.intN), feed(out, c.pusrSK1.usrUnit), feed(out, c.pusrSK1.sngCohesion);
    feed(out, c.pusrSK1.strBunken);
    feed(out, c.pusrSK3.sngKasetu), feed(out, c.pusrSK3.sngEikyuJyouji), feed(out, c.pusrSK3.sngEikyuJishin);
    feed(out, c.pusrSK3.strBunken);
    feed(out, c.pusrSK4.strGrade), feed(out, c.pusrSK4.sngTauB), feed(out, c.pusrSK4.strBunken);
    feed(out, c.pusrSK5.usrAss);
    feed(out, c.pusrM0.strRef), feed(out, c.pusrM0.usrVal), feed(out, c.pusrM1.intRe);
    feed(out, c.pusrM2), feed(out, c.pusrM3);
    feed(out, c.pusrSpanKTB), feed(out, c.pusrSpanSuperMC), feed(out, c.psngTauTa);
    return bytes;
}

struct Entry {
    QString section;
    QString key;
    QString value;
};

// The entries of a delivered file in file order (comments and blank lines
// left out).
std::vector<Entry> entriesOf(const QString& path)
{
    std::vector<Entry> entries;
    QString section;
    for (QString line : test::readCp932(path).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            entries.push_back({section, line.left(eq), line.mid(eq + 1)});
    }
    return entries;
}

// The values no editor could have stored, with what the box says of them:
// a value below the range (0 where an emptied cell stores 0 is allowed, so
// the value is negative), one above it, and for a lower/upper entry an upper
// value below the lower one.
struct Bad {
    QString value;
    QString firstLine;
};

QString numbers(int items, float v)
{
    QStringList parts;
    for (int i = 0; i < items; ++i)
        parts << QString::number(double(v));
    return parts.join(QLatin1Char(','));
}

std::vector<Bad> badValues(const criteria::StoredNumber& e)
{
    const QString outside = QStringLiteral("設定ファイルの以下の項目に範囲外の値が設定されています。");
    std::vector<Bad> bad{{numbers(e.items, -e.minimum), outside}, {numbers(e.items, e.maximum * 1.5f), outside}};
    if (e.ordered) {
        const QString pair = QString::number(double(e.maximum)) + QLatin1Char(',') + QString::number(double(e.minimum));
        bad.push_back({pair, QStringLiteral("設定ファイルの以下の項目の上限値が下限値より小さい値です。")});
    }
    return bad;
}

std::vector<Bad> badValues(const criteria::LimitEntry& e)
{
    const QString outside = QStringLiteral("設定ファイルの以下の項目に範囲外の値が設定されています。");
    return {{QString::number(double(-e.maximum)), outside}, {QString::number(double(e.maximum) + 1), outside}};
}

// Loads the criteria as the library does; RSI_Tta.ini has a reader of its
// own outside the load. True when the load stopped (or, for RSI_Tta.ini,
// a box was shown).
bool loadStops(const QString& file, const msg::ScriptedResponder& boxes)
{
    if (file == QStringLiteral("RSI_Tta.ini")) {
        basAncIni::ReadRsiTauTa();
        return !boxes.messages().isEmpty();
    }
    return basAncIni::LoadAllCriteria() == 1;
}

struct Count {
    int tried = 0;
    int skipped = 0;
    std::map<std::string, int> reasons;
};

} // namespace

TEST(CriteriaInventory, EveryEntryIsRefusedOutsideItsDeclarationOrSkippedWithAReason)
{
    AnchorDataTree tree;
    ASSERT_TRUE(tree.ok());
    const QStringList files = QDir(tree.dataPath()).entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 20) << "the delivered criteria files";

    std::map<QString, Count> counts;
    for (const QString& file : files) {
        const QString path = tree.file(file);
        const QByteArray delivered = [&] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        Count& count = counts[file];
        for (const Entry& entry : entriesOf(path)) {
            std::vector<Bad> bad;
            if (const criteria::StoredNumber* e = criteria::storedNumber(path, entry.section, entry.key))
                bad = badValues(*e);
            for (const criteria::LimitEntry& l : criteria::limitEntries())
                if (file == QString::fromUtf8(l.file) && entry.section == QString::fromUtf8(l.section)
                    && entry.key == QString::fromUtf8(l.key))
                    bad = badValues(l);
            if (bad.empty()) {
                const Skip* skip = skipOf(file, entry.section, entry.key);
                if (!skip) {
                    ADD_FAILURE() << qPrintable(file) << " [" << qPrintable(entry.section) << "] "
                                  << qPrintable(entry.key) << ": neither declared nor skipped with a reason";
                    continue;
                }
                ++count.skipped;
                ++count.reasons[skip->reason];
                continue;
            }
            ++count.tried;
            for (const Bad& b : bad) {
                SCOPED_TRACE(qPrintable(file + QStringLiteral(" [") + entry.section + QStringLiteral("] ") + entry.key
                                        + QLatin1Char('=') + b.value));
                {
                    msg::ScriptedResponder quiet;
                    ASSERT_TRUE(tree.ok());
                    ASSERT_EQ(basAncIni::LoadAllCriteria(), 0);
                    basAncIni::ReadRsiTauTa();
                    ASSERT_TRUE(quiet.messages().isEmpty()) << qPrintable(quiet.messages().first().text);
                }
                const QByteArray before = inMemory();
                ASSERT_TRUE(profile::WritePrivateProfileString(entry.section, entry.key, b.value, path));
                msg::ScriptedResponder boxes;
                EXPECT_TRUE(loadStops(file, boxes));
                ASSERT_EQ(boxes.messages().size(), 1);
                const msg::Message& m = boxes.messages().first();
                EXPECT_EQ(m.title, QStringLiteral("環境エラー"));
                EXPECT_TRUE(m.text.startsWith(b.firstLine)) << qPrintable(m.text);
                for (const QString& line : {QStringLiteral("ファイル名　：") + path,
                                            QStringLiteral("セクション名：") + entry.section,
                                            QStringLiteral("エントリー名：") + entry.key})
                    EXPECT_TRUE(m.text.contains(line)) << qPrintable(line) << "\n" << qPrintable(m.text);
                EXPECT_TRUE(inMemory() == before) << "a refused file changes nothing in memory";
                // Back to the delivered file for the next entry.
                QFile f(path);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                ASSERT_EQ(f.write(delivered), delivered.size());
            }
        }
    }
    int tried = 0, skipped = 0;
    for (const auto& [file, c] : counts) {
        std::cout << qPrintable(file) << ": tried " << c.tried << ", skipped " << c.skipped << "\n";
        for (const auto& [reason, n] : c.reasons)
            std::cout << "    skipped " << n << ": " << reason << "\n";
        tried += c.tried;
        skipped += c.skipped;
    }
    std::cout << "criteria files: " << counts.size() << ", entries tried " << tried << ", skipped " << skipped << "\n";
    EXPECT_GT(tried, 0);
}

// Every declared entry is one a delivered file holds, so the declaration
// cannot name an entry that no reader reads.
TEST(CriteriaInventory, EveryDeclaredEntryIsInADeliveredFile)
{
    AnchorDataTree tree;
    for (const criteria::StoredNumber& e : criteria::storedNumbers()) {
        const QString path = tree.file(QString::fromUtf8(e.file));
        bool found = false;
        for (const Entry& entry : entriesOf(path))
            found = found
                    || (entry.section == QString::fromUtf8(e.section) && entry.key == QString::fromUtf8(e.key)
                        && entry.value.split(QLatin1Char(',')).size() == e.items);
        EXPECT_TRUE(found) << e.file << " [" << e.section << "] " << e.key;
    }
}

// The writers refuse what their readers would refuse, before writing
// anything of the entry.
TEST(CriteriaInventory, WritersRefuseWhatTheReadersRefuse)
{
    AnchorDataTree tree;
    {
        msg::ScriptedResponder quiet;
        ASSERT_EQ(basAncIni::LoadAllCriteria(), 0);
    }
    const CriteriaValues c = state().criteria;
    typSK1 sk1 = c.pusrSK1;
    sk1.usrUnit[1].usrRock[0] = {2.5f, 1.5f};
    typSK3 sk3 = c.pusrSK3;
    sk3.sngKasetu = 0.5f;
    typSK09 sk09 = c.pusrSK09;
    sk09.sngStrsComp[1][2] = 12;
    typSK00 sk00 = c.pusrSK00;
    sk00.sngTauB[0][1][0] = 120;
    typSK5 sk5 = c.pusrSK5;
    sk5.usrAss[1].sngRate[0][1] = 1.2f;
    const struct {
        const char* file;
        const char* entry;
        std::function<int16_t()> write;
    } cases[] = {
        {"SK_1.ini", "セクション名：岩盤SI\rエントリー名：硬岩", [&] { return basAncIni::WriteSK1(sk1); }},
        {"SK_3.ini", "セクション名：安全率\rエントリー名：仮設", [&] { return basAncIni::WriteSK3(sk3); }},
        {"SK_09.ini", "セクション名：許容圧縮応力度\rエントリー名：σca3", [&] { return basAncIni::WriteSK09(sk09); }},
        {"SK_00.ini", "セクション名：仮設\rエントリー名：PC", [&] { return basAncIni::WriteSK00(sk00); }},
        {"SK_5.ini", "セクション名：日本建築学会\rエントリー名：緊張力導入時", [&] { return basAncIni::WriteSK5(sk5); }},
    };
    for (const auto& k : cases) {
        const QString path = tree.file(QString::fromUtf8(k.file));
        const QString before = test::readCp932(path);
        msg::ScriptedResponder boxes;
        EXPECT_EQ(k.write(), 1) << k.file;
        ASSERT_EQ(boxes.messages().size(), 1) << k.file;
        EXPECT_TRUE(boxes.messages()[0].text.startsWith(
            QStringLiteral("設定ファイルの以下の項目に書き込めない値です。何も書き込みません。")));
        EXPECT_TRUE(boxes.messages()[0].text.contains(QString::fromUtf8(k.entry))) << qPrintable(boxes.messages()[0].text);
        EXPECT_EQ(test::readCp932(path), before) << k.file;
    }
}

// A save from a dialog writes a file whole or not at all: a value refused
// in a later entry keeps the earlier entries of the file as they were.
TEST(CriteriaInventory, ARefusedSaveWritesNothingOfTheFile)
{
    AnchorDataTree tree;
    {
        msg::ScriptedResponder quiet;
        ASSERT_EQ(basAncIni::LoadAllCriteria(), 0);
    }
    typSK1 kept = state().criteria.pusrSK1;
    typSK1 copy = kept;
    copy.usrUnit[0].usrRock[0] = {14, 24};   // written first, within its range
    copy.usrUnit[1].usrSand[4] = {0.5f, 0.3f}; // written last, upper below lower
    const QString path = tree.file(QStringLiteral("SK_1.ini"));
    const QString before = test::readCp932(path);
    msg::ScriptedResponder boxes;
    EXPECT_FALSE(criteria::SaveCriteria(&basAncIni::WriteSK1, copy, kept));
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(boxes.messages()[0].text.contains(QStringLiteral("セクション名：砂SI\rエントリー名：N5")))
        << qPrintable(boxes.messages()[0].text);
    EXPECT_EQ(test::readCp932(path), before);
    EXPECT_FLOAT_EQ(kept.usrUnit[0].usrRock[0].sngLow, state().criteria.pusrSK1.usrUnit[0].usrRock[0].sngLow);

    // What passes the check is written as before.
    copy.usrUnit[1].usrSand[4] = {0.3f, 0.5f};
    EXPECT_TRUE(criteria::SaveCriteria(&basAncIni::WriteSK1, copy, kept));
    EXPECT_TRUE(test::readCp932(path).contains(QStringLiteral("硬岩=14,24")));
}
