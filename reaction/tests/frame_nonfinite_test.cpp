// A reaction-structure record holding a value that is not a finite number
// (only ever from a damaged source) fails every input check first.

#include "frame_support.h"

#include "reaction/frame/inputcheck.h"

#include "platform/msg/messagebox.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace kovo {

using namespace frametest;
using namespace mSubHanryoku;

// Puts one NaN or infinity into an otherwise finite record and runs four input checks on it, each
// of which must return true for refusal. The message boxes raised must all carry one text, opening
// with the damaged item's name or, for an unnamed member, a general one.
TEST(InputCheckNonFinite, EveryCheckRefusesIt)
{
    // NaN compares false with any number, so a range test such as x <= 0 would not catch it.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const QString again = QStringLiteral("に数値として扱えない値が入っています。\r入力し直してください。");
    struct Case {
        const char* what;
        std::function<void(typHanInf&)> damage;
        QString message;
    };
    const Case cases[] = {
        {"design force", [&](typHanInf& r) { r.SekkeiAnchor = nan; }, QStringLiteral("設計アンカー力") + again},
        {"allowable stress", [&](typHanInf& r) { r.Kyoyou[2] = inf; }, QStringLiteral("許容応力度") + again},
        {"frame shape", [&](typHanInf& r) { r.WakuKeijou(2, 2) = -inf; }, QStringLiteral("枠形状") + again},
        {"a member the dialogs do not name", [&](typHanInf& r) { r.Mmax[1] = nan; },
         QStringLiteral("反力体の入力条件") + again},
    };
    for (const Case& c : cases) {
        typHanInf r = record(0, 3, 2.0f, 0.5f, 0.5f, 3, 2.0f, 0.5f, 0.5f);
        r.SekkeiAnchor = 300;
        // Must follow the line above, or the 300 would overwrite the NaN of the first case.
        c.damage(r);
        msg::ScriptedResponder boxes;
        // Kinds 0-4 need the section settings only after the first checks.
        EXPECT_TRUE(CheckHanInput(r, nullptr, nullptr, nullptr)) << c.what;
        EXPECT_TRUE(CheckNijiInput(r, 1)) << c.what;
        EXPECT_TRUE(CheckNijiInput(r, 0)) << c.what;
        EXPECT_TRUE(IsHanInputMissing(r)) << c.what;
        // Four refusals leave two boxes, so not every call shows one. A wrong count ends the test
        // here, because the loop below would pass on an empty list.
        ASSERT_EQ(boxes.messages().size(), 2) << c.what;
        for (const msg::Message& m : boxes.messages()) {
            EXPECT_EQ(m.text, c.message) << c.what;
            EXPECT_EQ(m.title, QStringLiteral("入力条件エラー")) << c.what;
        }
    }
}

} // namespace kovo
