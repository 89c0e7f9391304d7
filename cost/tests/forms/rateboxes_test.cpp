// The entry boxes of the rate editors keep to the one declaration the
// labour-rate file's reader holds a file to: every declared box of the paged
// editors and of the maintenance editor refuses an entry just below its
// declared range, naming that range, and keeps the stored value.

#include "bugaeditors_support.h"

#include "cost/forms/frmbugaa2.h"
#include "cost/forms/frmbugaa3.h"
#include "cost/forms/frmbugaa5.h"
#include "cost/forms/frmbugaarsi.h"
#include "cost/forms/frmbugaiji.h"
#include "cost/rates/ratelimits.h"

#include "platform/grid/sheetinput.h"

#include <cmath>
#include <functional>
#include <memory>

namespace qost {

using namespace bugaeditors;

namespace {

class RateBoxes : public EditorFixture {};

std::unique_ptr<frmBugaFrame> editorNamed(const QString& editor)
{
    if (editor == QLatin1String("frmBugaA2"))
        return std::make_unique<frmBugaA2>();
    if (editor == QLatin1String("frmBugaA3"))
        return std::make_unique<frmBugaA3>();
    if (editor == QLatin1String("frmBugaA5"))
        return std::make_unique<frmBugaA5>();
    if (editor == QLatin1String("frmBugaARSI"))
        return std::make_unique<frmBugaARSI>();
    if (editor == QLatin1String("frmBugaIji"))
        return std::make_unique<frmBugaIji>();
    return nullptr;
}

} // namespace

TEST_F(RateBoxes, EveryDeclaredBoxRefusesAnEntryBelowItsDeclaredRange)
{
    int tried = 0;
    for (const rates::RateBoxLimit& b : rates::AllRateBoxLimits()) {
        const QString editor = QString::fromLatin1(b.editor);
        const QString name = QString::fromLatin1(b.box);
        std::unique_ptr<frmBugaFrame> form = editorNamed(editor);
        // The realigned boxes take any number; the scaffolding's day box is
        // a number box that keeps to its range by itself.
        if (!form || b.anyNumber || name == QLatin1String("imTAshibaDay"))
            continue;
        ++tried;
        msgs_->clear();
        form->loadForm(kRateFile);
        form->show();
        if (auto* paged = dynamic_cast<frmBugaPaged*>(form.get()))
            showPageOf(*paged, name);
        const QString before = boxText(*form, b.box);
        const double step = std::pow(10.0, -b.decimals);
        const QString entry = grid::numberText(b.minimum - step, b.decimals);
        ASSERT_TRUE(testsupport::enter(form.get(), name, entry)) << b.editor << "." << b.box;
        const QString range = QStringLiteral("入力範囲：%1 ～ %2")
                                  .arg(grid::numberText(b.minimum, b.decimals), grid::numberText(b.maximum, b.decimals));
        ASSERT_EQ(messageTexts().size(), 1) << b.editor << "." << b.box << " " << entry.toStdString();
        EXPECT_TRUE(messageTexts()[0].endsWith(range))
            << b.editor << "." << b.box << ": " << messageTexts()[0].toStdString();
        // The stored value back in the box (in the box's format).
        EXPECT_DOUBLE_EQ(boxText(*form, b.box).trimmed().toDouble(), before.trimmed().toDouble())
            << b.editor << "." << b.box << ": " << boxText(*form, b.box).toStdString();
    }
    // A2 8, A3 10, A5 7, ARSI 2 (the realigned ones apart), Iji 1.
    EXPECT_EQ(tried, 28);
}

} // namespace qost
