#pragma once
// The settings dialog as the entry class opens it, for the tests that drive
// it: the library's forms installed, a library in SI units whose default
// record checks the ground bearing, and show(act), which runs ShowfrmSetting
// with act driving the open dialog.

#include "reaction/forms/frmsetting.h"
#include "reaction/forms/kovoformshost.h"
#include "reaction/section/datacontener.h"

#include "../han_fixture.h"

#include "platform/msg/messagebox.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace kovo::settingtest {

class SettingDialogTest : public ::testing::Test {
protected:
    SettingDialogTest()
    {
        installLibraryForms();
        lib.rec.Siji = 200; // the default record checks the ground bearing
    }
    ~SettingDialogTest() override { uninstallLibraryForms(); }

    // Runs ShowfrmSetting with act driving the open dialog; a dialog that act
    // leaves open, or one that never opens, fails the test.
    bool show(const std::function<void(frmSetting*)>& act)
    {
        QTimer::singleShot(0, [act] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dlg = qobject_cast<frmSetting*>(w); dlg && dlg->isVisible()) {
                    act(dlg);
                    if (dlg->isVisible()) {
                        ADD_FAILURE() << "the settings dialog stayed open";
                        dlg->reject();
                    }
                    return;
                }
            ADD_FAILURE() << "the settings dialog did not open";
        });
        return lib.han.ShowfrmSetting(lib.rec, lib.rec2, container);
    }

    hantest::Library lib{true};
    DataContener container;
    msg::ScriptedResponder responder;
};

} // namespace kovo::settingtest
