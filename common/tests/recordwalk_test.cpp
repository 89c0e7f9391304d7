// The record walk: one member list writes and reads a record, members that
// appeared in a later file version are skipped in older files, and a record
// cut short is refused with the target and the read position untouched.

#include "common/io/recordwalk.h"
#include "common/vb/vberror.h"

#include <gtest/gtest.h>

namespace {

struct Entry {
    int16_t code = 0;
    float value = 0;
    bool operator==(const Entry&) const = default;
};

struct Sample {
    int16_t id = 0;
    QString name;
    Entry entry;
    std::array<int16_t, 2> pair{};
    double added = -1; // appears in version 2
    bool flag = false;
    bool operator==(const Sample&) const = default;
};

template <class S, class V> void members(vbio::RecordTag<Entry>, S& s, V&& v)
{
    v("code", s.code);
    v("value", s.value);
}

template <class S, class V> void members(vbio::RecordTag<Sample>, S& s, V&& v)
{
    v("id", s.id);
    v("name", s.name);
    v("entry", s.entry);
    v("pair", s.pair);
    v("added", s.added, vbio::Since{2.0f});
    v("flag", s.flag);
}

Sample filled()
{
    return {7, QStringLiteral("地区①"), {3, 1.5f}, {-2, 9}, 12.25, true};
}

// The file form of filled(), with or without the member of version 2.
QByteArray formOf(bool withAdded)
{
    vbio::BinaryWriter w;
    w.writeInt16(7);
    w.writeStr(QStringLiteral("地区①"));
    w.writeInt16(3);
    w.writeSingle(1.5f);
    w.writeInt16(-2);
    w.writeInt16(9);
    if (withAdded)
        w.writeDouble(12.25);
    w.writeBool(true);
    return w.take();
}

} // namespace

TEST(RecordWalk, WritesTheMembersInListOrder)
{
    vbio::BinaryWriter w;
    w.writeInt16(0x55); // what the file holds before the record stays
    vbio::writeRecord(w, filled());
    EXPECT_EQ(w.bytes(), QByteArray::fromHex("5500") + formOf(true));
}

TEST(RecordWalk, ReadsWholeRecordsOfEachVersionAndRefusesCutOnes)
{
    Sample olderFile = filled();
    olderFile.added = -1; // the initial value
    const QByteArray current = formOf(true);
    const QByteArray older = formOf(false);

    struct Case {
        const char* what;
        QByteArray form;
        float version;
        int error; // 0: read
        Sample expected;
    };
    const Case cases[] = {
        {"current file", current, vbio::kEveryVersion, 0, filled()},
        {"file of the version the member appeared in", current, 2.0f, 0, filled()},
        {"file before the member appeared", older, 1.5f, 0, olderFile},
        {"older file read as a current one", older, vbio::kEveryVersion, 62, {}},
        {"cut inside the text", current.left(5), vbio::kEveryVersion, 62, {}},
        {"cut inside the nested record", current.left(13), vbio::kEveryVersion, 62, {}},
        {"last byte missing", current.left(current.size() - 1), vbio::kEveryVersion, 62, {}},
        {"nothing", QByteArray(), vbio::kEveryVersion, 62, {}},
    };
    for (const Case& c : cases) {
        // The record starts after two bytes of something else.
        vbio::BinaryReader r(QByteArray(2, 'x') + c.form);
        r.seek(2);
        Sample target;
        target.name = QStringLiteral("元のまま");
        const Sample before = target;
        int error = 0;
        try {
            vbio::readRecord(r, target, c.version);
        } catch (const vb::VbError& e) {
            error = e.number();
        }
        EXPECT_EQ(error, c.error) << c.what;
        if (c.error == 0) {
            EXPECT_EQ(target, c.expected) << c.what;
            EXPECT_TRUE(r.atEnd()) << c.what;
        } else {
            EXPECT_EQ(target, before) << c.what;
            EXPECT_EQ(r.position(), 2) << c.what;
        }
    }
}
