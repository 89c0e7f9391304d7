#pragma once
// What the tests of the criteria dialogs share: the delivered criteria
// loaded into the library state, the windowed dialogs installed behind the
// entry class, and small drivers for the dialogs' controls.

#include "anchor/criteria/basancini.h"
#include "anchor/entry/anchorstate.h"
#include "anchor/forms/criteriaformsinstall.h"
#include "anchor/tests/anchordata_support.h"
#include "testsupport/drivers.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace criteriatest {

// A copy of the delivered data with every criteria file loaded and the
// dialogs installed.
class CriteriaDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tree.ok());
        ASSERT_TRUE(lumo::basAncIni::ReadAllAncIni());
        lumo::installCriteriaForms();
    }
    void TearDown() override { lumo::uninstallCriteriaForms(); }

    // Puts a folder where the file lies, so that no key can be written.
    void blockFile(const QString& name)
    {
        QFile::remove(tree.file(name));
        ASSERT_TRUE(QDir().mkpath(tree.file(name)));
    }
    QByteArray bytes(const QString& name) const
    {
        QFile f(tree.file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    lumo::test::AnchorDataTree tree;
};

inline QString entryText(const QWidget* root, const QString& name)
{
    auto* edit = testsupport::find<QLineEdit>(root, name);
    return edit ? edit->text() : QStringLiteral("<missing>");
}

} // namespace criteriatest
