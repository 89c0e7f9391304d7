#pragma once
// The slope-range dialog's fixture: a small section, the stored ranges, the
// window calls the dialog makes, and helpers to open it and pick points.
// Used by the dialog's tests and its picture.

#include "main/forms/norimenselect.h"
#include "platform/msg/messagebox.h"
#include "testsupport/drivers.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <memory>

#include <gtest/gtest.h>

namespace tervan::sectiontest {

using namespace tervan;
using namespace tervan::section;
using namespace testsupport;

// Ground points 1..4: 1-2-3 bends (chord 11.00 m, along the ground 11.50 m),
// 3-4 is a straight 6.00 m at 36.9°.
class NorimenSelectFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        lines = std::make_unique<SectionLines>();
        const typZAHYOU ground[] = {{0, 10}, {4, 9}, {8.8, 3.4}, {13.6, -0.2}};
        for (int i = 0; i < 4; ++i)
            lines->Zahyou(i, KindGround) = ground[i];
        lines->ZahyouCount[KindGround] = 4;
    }

    void TearDown() override
    {
        if (dlg)
            delete dlg.data();
    }

    Norimen_Select* open()
    {
        NorimenSelectHooks hooks;
        hooks.ALL_Redraw = [this] { calls << QStringLiteral("ALL_Redraw"); };
        hooks.Norimen_Line = [this](int16_t n, bool select) {
            calls << QStringLiteral("Norimen_Line(%1,%2)").arg(n).arg(int(select));
            return SlopeRangeLength(*lines, wk, n);
        };
        hooks.coordinate_INPUT_EnabledCtrl = [this](bool on) { calls << QStringLiteral("EnabledCtrl(%1)").arg(int(on)); };
        hooks.Refresh = [this] { calls << QStringLiteral("Refresh"); };
        dlg = new Norimen_Select(*lines, stored, wk, hooks);
        dlg->ShowForm(1500, 1200, KindGround);
        QApplication::processEvents();
        calls.clear();
        return dlg;
    }

    QString cell(int col, int row) const
    {
        return find<ui::SheetView>(dlg, QStringLiteral("vaSpread1"))->sheet()->text(col, row);
    }

    // A pick on the drawing as the section window hands it over.
    void pick(double x, double y) { dlg->PickEndPoint(x, y, false, 0.5, false); }

    void selectRange(int n) { find<QComboBox>(dlg, QStringLiteral("CmbNorimen"))->setCurrentIndex(n); }

    QStringList texts() const
    {
        QStringList t;
        for (const msg::Message& m : responder.messages())
            t << m.text;
        return t;
    }

    std::unique_ptr<SectionLines> lines;
    SlopeRanges stored;
    SlopeRangesWork wk;
    QStringList calls;
    QPointer<Norimen_Select> dlg;
    msg::ScriptedResponder responder;
};

} // namespace tervan::sectiontest
