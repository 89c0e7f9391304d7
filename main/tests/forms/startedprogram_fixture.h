#pragma once
// The program started as a user starts it, on the test's program folder with
// the document template and the section layouts, its documents landing in
// the test's own home folder; the windows its start-up installed are taken
// down again afterwards.

#include "main/tests/appfixture.h"
#include "main/tests/forms/startwindows.h"

#include "main/app/program.h"
#include "main/report/wordout.h"

#include <QFile>

namespace tervan::apptest {

class StartedProgramFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The document template and the section's document layouts, which
        // the plain fixture leaves out.
        ASSERT_TRUE(tree.copyDelivered(QStringLiteral("Scrivo8")));
        ASSERT_TRUE(tree.copyDelivered(QStringLiteral("ZudoviRude")));
        home_ = qgetenv("HOME");
        configHome_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(scratch.path()));
        qunsetenv("XDG_CONFIG_HOME");
    }
    void TearDown() override
    {
        started_.window.reset();
        uninstallStartWindows();
        tervan::report::resetWordOutState();
        qputenv("HOME", home_);
        if (!configHome_.isNull())
            qputenv("XDG_CONFIG_HOME", configHome_);
        AppFixture::TearDown();
    }

    app::StartResult started_;

private:
    QByteArray home_;
    QByteArray configHome_;
};

} // namespace tervan::apptest
