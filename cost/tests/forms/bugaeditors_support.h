#pragma once
// Shared steps of the tests of the NM, SSL and QSA, RSI and anchor
// association rate editors: a fixture on a copy of the delivered labour-rate
// file, the file as the library reads it, and the check that every cell of a
// cell map shows its member and stores into it.

#include "../cost_support.h"
#include "../rate_values.h"

#include "cost/engine/basmath.h"
#include "cost/files/bugafile.h"
#include "cost/forms/frmbugaframe.h"
#include "cost/forms/frmbugapaged.h"
#include "cost/rates/ratecellmap.h"

#include "testsupport/drivers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QStringList>

#include <functional>

namespace qost::bugaeditors {

inline const QString kRateFile = QStringLiteral("Bugakari.b130");

class EditorFixture : public costtest::CostFixture {
protected:
    void SetUp() override
    {
        CostFixture::SetUp();
        copyDefault(kRateFile);
    }

    // The file as the library reads it.
    typBUGA record(const QString& name = kRateFile)
    {
        EXPECT_EQ(basF_BUGA::LoadBugaFile(name), 0) << name.toStdString();
        return state().bugaData;
    }
    // Writes the record as the rate file.
    void writeRecord(const typBUGA& rec, const QString& name = kRateFile)
    {
        state().bugaData = rec;
        ASSERT_EQ(basF_BUGA::SaveBugaFile(name, QStringLiteral("test")), 0);
    }
    QStringList messageTexts() const
    {
        QStringList r;
        for (const auto& m : msgs_->messages())
            r << m.text;
        return r;
    }
};

inline QString cellOf(const frmBugaFrame& form, const QString& grid, int col, int row)
{
    const grid::SheetModel* s = form.sheetNamed(grid);
    EXPECT_NE(s, nullptr) << grid.toStdString();
    return s ? s->text(col, row) : QString();
}

inline QString boxText(const QWidget& form, const char* name)
{
    auto* box = testsupport::find<QLineEdit>(&form, QString::fromUtf8(name));
    return box ? box->text() : QString();
}

// Selects the page that holds the named control.
inline void showPageOf(frmBugaPaged& form, const QString& name)
{
    for (int tab = 0; tab < form.tabs()->count(); ++tab) {
        form.selectTab(tab);
        if (testsupport::find<QWidget>(&form, name)->isVisible())
            return;
    }
}

inline QComboBox* comboOf(const QWidget& form, const char* name)
{
    return testsupport::find<QComboBox>(&form, QString::fromUtf8(name));
}

// The values written into the members of the map (shown) and typed over
// them (typed), one of its own for each member and within its cell's range.
struct MemberValues {
    std::vector<float> shown, typed;
};
template <class Block>
MemberValues valuesFor(typBUGA& rec, Block& (*blockOf)(typBUGA&), const rates::RateCellMap<Block>& map)
{
    std::vector<float*> members;
    for (const auto& c : map)
        members.push_back(c.member(blockOf(rec)));
    return {costtest::inRangeValues(rec, members, 0), costtest::inRangeValues(rec, members, 1)};
}

// Gives every member of the map its value of values, writes nothing, and
// returns the record.
template <class Block>
typBUGA numberMembers(typBUGA rec, Block& (*blockOf)(typBUGA&), const rates::RateCellMap<Block>& map,
                      const std::vector<float>& values)
{
    for (std::size_t i = 0; i < map.size(); ++i) {
        float* m = map[i].member(blockOf(rec));
        EXPECT_NE(m, nullptr) << map[i].grid.toStdString() << " " << map[i].col << "," << map[i].row;
        if (m)
            *m = values[i];
    }
    return rec;
}

// Every cell of the map shows shown[its position]; then each gets
// typed[its position] typed into the sheet.
template <class Block>
void expectShownAndRetype(const frmBugaFrame& form, const rates::RateCellMap<Block>& map, const float* shown,
                          const float* typed)
{
    for (std::size_t i = 0; i < map.size(); ++i) {
        const rates::RateCell<Block>& c = map[i];
        grid::SheetModel* s = form.sheetNamed(c.grid);
        ASSERT_NE(s, nullptr) << c.grid.toStdString();
        EXPECT_EQ(s->text(c.col, c.row), basMath::SglToText(shown[i]))
            << c.grid.toStdString() << " " << c.col << "," << c.row;
        s->setText(c.col, c.row, basMath::SglToText(typed[i]));
    }
}

// No two cells of the map show the same member.
template <class Block>
bool distinctMembers(const rates::RateCellMap<Block>& map, Block& block)
{
    std::vector<float*> seen;
    for (const auto& c : map) {
        float* m = c.member(block);
        if (std::find(seen.begin(), seen.end(), m) != seen.end())
            return false;
        seen.push_back(m);
    }
    return true;
}

} // namespace qost::bugaeditors
