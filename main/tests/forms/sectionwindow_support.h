/*
 * Runs a coordinate_INPUT window on a bare project, without the main menu: SetUp hands it host
 * callbacks that log to one list or answer from fixture fields. Helpers write lines and result
 * rows straight into the project, past the grids, and read the window back through its widgets'
 * text. A test sets the project and the answers first, then drives the window and compares the
 * log.
 */
#pragma once
// The section window's fixture: a project, the window's colours, and helpers
// that set lines, strata and the rows of a finished run. Used by the window's
// tests and its pictures.

#include "main/forms/coordinate_input.h"
#include "main/forms/norimenselect.h"
#include "main/forms/sectioninputtabs.h"
#include "platform/msg/messagebox.h"
#include "platform/paths/programfolder.h"
#include "reaction/tables/tableschema.h"
#include "ui/drawingview.h"
#include "ui/twips.h"
#include "testsupport/drivers.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tervan::sectiontest {

using namespace tervan;
using namespace tervan::section;

struct SectionWindowFixture : ::testing::Test {
    prj::ProjectData p;
    std::array<int32_t, 11> colors = DoshituColorDefaults;
    // Host calls in the order they came; tests compare the whole list, so clear it before the step
    // of interest.
    QStringList calls;
    // Answer of the conditions form: true lets the window go on to the engine.
    bool startRun = false;
    // The pattern whose product table the reaction-structure library
    // refuses (-1 none).
    int refusedPattern = -1;
    // Handed out by WindowSize and overwritten by StoreWindowSize; index 2 is the width in twips.
    std::array<int32_t, 3> size{0, 9000, 13000};
    msg::ScriptedResponder boxes;
    // Declared last so that it is destroyed first, while the project and the fields its callbacks
    // use still exist.
    std::unique_ptr<coordinate_INPUT> w;

    void SetUp() override
    {
        SectionWindowHost host;
        host.ShowConditions = [this] {
            calls << "conditions";
            return startRun;
        };
        host.ExecAutoCalc = [this] { calls << "engine"; };
        host.ShowResultList = [this] { calls << "results"; };
        host.SaveAs = [this] { calls << "save"; };
        host.Closed = [this](int returnTo) { calls << QStringLiteral("closed %1").arg(returnTo); };
        host.FileName = [] { return QStringLiteral("斜面.qv13"); };
        host.ShowPattern = [this](int& index, float&, int16_t&, float&) {
            // Logged before the refusal is thrown, so a refused pattern still shows in the list.
            calls << QStringLiteral("pattern %1").arg(index);
            if (index == refusedPattern)
                throw kovo::basKikaku::StoredValueError(QStringLiteral("HanData/NijiPC.dat を読み込めませんでした。"));
            w->ShowPatternLengths(2.5, 4.0);
        };
        host.WindowSize = [this] { return size; };
        host.StoreWindowSize = [this](const std::array<int32_t, 3>& s) { size = s; };
        w = std::make_unique<coordinate_INPUT>(p, colors, host);
    }

    void setLine(int kind, std::vector<typZAHYOU> points)
    {
        // Points of an earlier, longer line stay stored beyond the new count.
        p.Section.Lines.ZahyouCount[size_t(kind)] = int16_t(points.size());
        for (size_t i = 0; i < points.size(); ++i)
            p.Section.Lines.Zahyou(int(i), kind) = points[i];
    }

    // A ground line over one strata line, both strata with a soil class.
    void strata()
    {
        setLine(KindGround, {{0, 30}, {40, 30}, {100, 10}});
        setLine(KindFirstStratum, {{0, 15}, {100, 5}});
        p.Section.Lines.TisouDoshitu[0] = 2;
        p.Section.Lines.TisouDoshitu[1] = 8;
    }

    // The rows of a finished run, in run order.
    void results(const std::vector<lumo::TypKekka>& rows)
    {
        autodesign::AutoResultStore& r = p.AutoResults;
        r.AutoKekkaCopy = rows;
        // One blank row follows the real ones, while the counts leave it out: three rows give a
        // vector of four and counts of 3.
        r.AutoKekkaCopy.emplace_back();
        r.AutoKekka = r.AutoKekkaCopy;
        r.AutoKekkaNum = r.AutoKekkaSaveNum = int16_t(rows.size());
        r.AutoRunStarted = true;
    }

    static lumo::TypKekka row(float kankaku, int16_t dansuu, float keikaku, const char* kind, int16_t err = 0)
    {
        lumo::TypKekka k;
        k.Kankaku = kankaku;
        k.Dansuu = dansuu;
        k.Anckeikaku = keikaku;
        k.Syubetu = QString::fromUtf8(kind);
        // Derived from the step count, so 3 gives "T-3".
        k.Tendon = QStringLiteral("T-%1").arg(dansuu);
        k.AncRyoku = 250.5f;
        k.ErrNo = err;
        return k;
    }

    QString text(const char* name) const
    {
        auto* widget = w->findChild<QWidget*>(QLatin1String(name));
        if (auto* box = qobject_cast<QLineEdit*>(widget))
            return box->text();
        if (auto* label = qobject_cast<QLabel*>(widget))
            return label->text();
        // Not an empty string, so a misspelt name can't pass a check that a box is empty.
        return QStringLiteral("?");
    }

    // A click on the drawing at a section point.
    void clickAt(double x, double y)
    {
        // Read afresh for each click, since the transform follows the drawn range.
        const DrawTransform& t = w->transform();
        w->DRAW_Picture_Aria(float(basDrawAshiba::ToDrawX(t, x)), float(basDrawAshiba::ToDrawY(t, y)), false);
    }
};

} // namespace tervan::sectiontest
