// The limit entries of the criteria files against the ranges their dialogs
// accept (inclination 0.0 to 90.0 degrees, anchor body and free length 0.1
// to 99.9 m, load-body spacing 0.1 to 5.0 and 1.0 to 10.0 m, an emptied box
// storing 0) and against each other (lower at or below upper): a file that
// holds what no dialog could have stored stops the load with a box naming
// file, section and entry, as a missing entry does, and keeps the values in
// memory; a writer refuses such a pair and writes nothing.

#include "anchordata_support.h"

#include "anchor/criteria/basancini.h"
#include "anchor/entry/anchorstate.h"
#include "platform/msg/messagebox.h"
#include "platform/profile/profile.h"

#include <QFile>

#include <functional>

#include <gtest/gtest.h>

using namespace lumo;
using lumo::test::AnchorDataTree;

namespace {

struct FileCase {
    const char* name;
    const char* file;
    const char* section;
    const char* key;
    const char* value;     // written into the entry
    const char* named;     // the entry the box names
    const char* firstLine; // of the box
    const char* detail;    // a line the box must hold: the range or the other entry
};

class CriteriaLimitFiles : public ::testing::TestWithParam<FileCase> {};

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the load keeps of the limit files, to see that a refused file
// changes none of it.
struct Kept {
    std::array<typM0ls, 2> m0;
    float m2Low, m2Upp, m3Low, m3Upp;
    std::array<float, 2> ktb, superMc;

    static Kept now()
    {
        const CriteriaValues& c = state().criteria;
        return {c.pusrM0.usrVal, c.pusrM2.sngLow, c.pusrM2.sngUpp, c.pusrM3.sngLow, c.pusrM3.sngUpp,
                c.pusrSpanKTB, c.pusrSpanSuperMC};
    }
    bool operator==(const Kept& o) const
    {
        return m0[0].sngLow == o.m0[0].sngLow && m0[0].sngUpp == o.m0[0].sngUpp && m0[1].sngLow == o.m0[1].sngLow
               && m0[1].sngUpp == o.m0[1].sngUpp && m2Low == o.m2Low && m2Upp == o.m2Upp && m3Low == o.m3Low
               && m3Upp == o.m3Upp && ktb == o.ktb && superMc == o.superMc;
    }
};

void PrintTo(const FileCase& c, std::ostream* os)
{
    *os << c.name;
}

const char* const kOutOfRange = "設定ファイルの以下の項目に範囲外の値が設定されています。";

} // namespace

TEST_P(CriteriaLimitFiles, RefusedWithFileSectionAndEntry)
{
    const FileCase& k = GetParam();
    AnchorDataTree tree;
    ASSERT_TRUE(tree.ok());
    {
        msg::ScriptedResponder quiet;
        ASSERT_EQ(basAncIni::LoadAllCriteria(), 0);
    }
    const Kept before = Kept::now();
    const QString path = tree.file(QString::fromUtf8(k.file));
    ASSERT_TRUE(profile::WritePrivateProfileString(QString::fromUtf8(k.section), QString::fromUtf8(k.key),
                                                   QString::fromUtf8(k.value), path));

    msg::ScriptedResponder boxes;
    EXPECT_EQ(basAncIni::LoadAllCriteria(), 1);
    ASSERT_EQ(boxes.messages().size(), 1);
    const msg::Message& m = boxes.messages().first();
    EXPECT_EQ(m.title, QStringLiteral("環境エラー"));
    EXPECT_EQ(m.icon(), msg::vbCritical);
    EXPECT_TRUE(m.text.startsWith(QString::fromUtf8(k.firstLine) + QStringLiteral("\r処理を終了します。")))
        << qPrintable(m.text);
    for (const QString& line : {QStringLiteral("ファイル名　：") + path,
                                QStringLiteral("セクション名：") + QString::fromUtf8(k.section),
                                QStringLiteral("エントリー名：") + QString::fromUtf8(k.named), QString::fromUtf8(k.detail)})
        EXPECT_TRUE(m.text.contains(line)) << qPrintable(line) << "\n" << qPrintable(m.text);
    EXPECT_TRUE(Kept::now() == before) << "a refused file changes no limit in memory";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CriteriaLimitFiles,
    ::testing::Values(
        // The user's file: an upper free length of -5 below the lower 4.
        FileCase{"FreeLengthNegative", "M_3.ini", "アンカー自由長", "上限値", "-5", "上限値", kOutOfRange,
                 "入力範囲　　：0.1 ～ 99.9"},
        FileCase{"FreeLengthBelowLower", "M_3.ini", "アンカー自由長", "上限値", "3", "上限値",
                 "設定ファイルの以下の項目に「下限値」より小さい値が設定されています。", "下限値：4"},
        FileCase{"BodyLengthUnderTheBox", "M_2.ini", "アンカー体定着長", "下限値", "0.05", "下限値", kOutOfRange,
                 "入力範囲　　：0.1 ～ 99.9"},
        FileCase{"BodyLengthOverTheBox", "M_2.ini", "アンカー体定着長", "上限値", "100", "上限値", kOutOfRange,
                 "設定値　　　：100"},
        FileCase{"InclinationOver90", "M_0.ini", "地すべり力", "上限値", "90.5", "上限値", kOutOfRange,
                 "入力範囲　　：0.0 ～ 90.0"},
        FileCase{"InclinationNegative", "M_0.ini", "不足水平力", "下限値", "-1", "下限値", kOutOfRange,
                 "入力範囲　　：0.0 ～ 90.0"},
        FileCase{"InclinationRangeReversed", "M_0.ini", "不足水平力", "下限値", "50", "上限値",
                 "設定ファイルの以下の項目に「下限値」より小さい値が設定されています。", "上限値：45"},
        FileCase{"KtbMaximumUnderTheBox", "KTB.ini", "その他", "耐荷体最大間隔", "0.5", "耐荷体最大間隔", kOutOfRange,
                 "入力範囲　　：1.0 ～ 10.0"},
        FileCase{"KtbMinimumAboveMaximum", "KTB.ini", "その他", "耐荷体最小間隔", "3", "耐荷体最大間隔",
                 "設定ファイルの以下の項目に「耐荷体最小間隔」より小さい値が設定されています。",
                 "耐荷体最小間隔：3"}),
    [](const auto& info) { return std::string(info.param.name); });

// What the dialogs can store is read without a word: the ends of each range,
// and 0 where an emptied box stores it.
TEST(CriteriaLimitFiles, WhatTheDialogsStoreIsRead)
{
    AnchorDataTree tree;
    const struct {
        const char* file;
        const char* section;
        const char* key;
        const char* value;
    } edits[] = {{"M_3.ini", "アンカー自由長", "下限値", "0"},   {"M_3.ini", "アンカー自由長", "上限値", "0"},
                 {"M_2.ini", "アンカー体定着長", "上限値", "99.9"}, {"M_2.ini", "アンカー体定着長", "下限値", "0.1"},
                 {"M_0.ini", "地すべり力", "上限値", "90"},        {"M_0.ini", "地すべり力", "下限値", "90"},
                 {"KTB.ini", "その他", "耐荷体最大間隔", "10"},    {"KTB.ini", "その他", "耐荷体最小間隔", "5"}};
    for (const auto& e : edits)
        ASSERT_TRUE(profile::WritePrivateProfileString(QString::fromUtf8(e.section), QString::fromUtf8(e.key),
                                                       QString::fromUtf8(e.value), tree.file(QString::fromUtf8(e.file))));
    msg::ScriptedResponder boxes;
    EXPECT_EQ(basAncIni::LoadAllCriteria(), 0);
    EXPECT_TRUE(boxes.messages().isEmpty());
    const CriteriaValues& c = state().criteria;
    EXPECT_FLOAT_EQ(c.pusrM3.sngUpp, 0.0f);
    EXPECT_FLOAT_EQ(c.pusrM2.sngUpp, 99.9f);
    EXPECT_FLOAT_EQ(c.pusrM0.usrVal[0].sngLow, 90.0f);
    EXPECT_FLOAT_EQ(c.pusrSpanKTB[0], 5.0f);
}

// A writer handed a pair no dialog lets through writes nothing and names the
// entry.
TEST(CriteriaLimitFiles, WritersRefuseWhatTheDialogsRefuse)
{
    AnchorDataTree tree;
    {
        msg::ScriptedResponder quiet;
        ASSERT_EQ(basAncIni::LoadAllCriteria(), 0);
    }
    const CriteriaValues c = state().criteria;
    struct Case {
        const char* file;
        const char* entry; // "セクション名：…" line and "エントリー名：…" line
        std::function<int16_t()> write;
    };
    typM2l m3 = c.pusrM3;
    m3.sngUpp = -5;
    typM2l m2 = c.pusrM2;
    m2.sngLow = 12;
    typM0l m0 = c.pusrM0;
    m0.usrVal[1].sngUpp = 95;
    const Case cases[] = {
        {"M_3.ini", "セクション名：アンカー自由長\rエントリー名：上限値", [&] { return basAncIni::WriteM3(m3); }},
        {"M_2.ini", "セクション名：アンカー体定着長\rエントリー名：上限値", [&] { return basAncIni::WriteM2(m2); }},
        {"M_0.ini", "セクション名：不足水平力\rエントリー名：上限値", [&] { return basAncIni::WriteM0(m0); }},
        {"SUPERMC.ini", "セクション名：その他\rエントリー名：耐荷体最大間隔",
         [&] { return basAncIni::WriteTaikataiSpacing({3.0f, 2.0f}, 1); }},
    };
    for (const Case& k : cases) {
        const QString path = tree.file(QString::fromUtf8(k.file));
        const QByteArray before = bytesOf(path);
        msg::ScriptedResponder boxes;
        EXPECT_EQ(k.write(), 1) << k.file;
        ASSERT_EQ(boxes.messages().size(), 1) << k.file;
        EXPECT_TRUE(boxes.messages()[0].text.contains(QString::fromUtf8(k.entry))) << qPrintable(boxes.messages()[0].text);
        EXPECT_EQ(bytesOf(path), before) << k.file;
    }
}
