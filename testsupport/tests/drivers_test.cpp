/*
 * Tries the drivers that find, type into and click a form's controls by object name, on a small
 * form built afresh for each test. The tests read the widgets directly afterwards, so a driver's
 * own return value is not the only evidence. They also cover controls that cannot be worked, and a
 * modal dialog answered while the click that opened it is still running.
 */
#include "testsupport/drivers.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// The form needs its layout before the first call, since layout() is used without a check. The
// form owns the control, so the returned pointer is valid only as long as the form.
template <class T>
T* addControl(QWidget& form, const char* name)
{
    auto* control = new T(&form);
    control->setObjectName(QString::fromLatin1(name));
    form.layout()->addWidget(control);
    return control;
}

// A small form built in code as the program's forms are.
struct Form {
    QWidget form;
    QLineEdit* name;
    QSpinBox* count;
    QComboBox* kind;
    QPlainTextEdit* note;
    QLabel* label;
    QPushButton* ok;
    QPushButton* locked;

    Form()
    {
        form.setObjectName(QStringLiteral("frmTest"));
        new QFormLayout(&form);
        name = addControl<QLineEdit>(form, "TxtName");
        // A starting text shows that typing replaces: appending would leave "old" in front of the
        // new text.
        name->setText(QStringLiteral("old"));
        count = addControl<QSpinBox>(form, "SpnCount");
        // A QSpinBox stops at 99 by default, so the 125 typed by the first test would not fit
        // without this range.
        count->setRange(0, 500);
        count->setValue(7);
        kind = addControl<QComboBox>(form, "CboKind");
        // The list has no items, so a text can be entered only while the box is editable.
        kind->setEditable(true);
        note = addControl<QPlainTextEdit>(form, "TxtNote");
        label = addControl<QLabel>(form, "LblUnit");
        ok = addControl<QPushButton>(form, "CmdOK");
        locked = addControl<QPushButton>(form, "CmdLocked");
        locked->setEnabled(false);
    }
};

TEST(Drivers, TypeReplacesTheTextOfEachKindOfEntry)
{
    Form f;
    struct Case { const char* control; QString text; std::function<QString()> shown; };
    const Case cases[] = {
        {"TxtName", QStringLiteral("法面A-1"), [&] { return f.name->text(); }},
        {"SpnCount", QStringLiteral("125"), [&] { return QString::number(f.count->value()); }},
        {"CboKind", QStringLiteral("吹付枠"), [&] { return f.kind->currentText(); }},
        {"TxtNote", QStringLiteral("備考 note"), [&] { return f.note->toPlainText(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_TRUE(testsupport::type(&f.form, QString::fromLatin1(c.control), c.text));
        EXPECT_EQ(c.shown(), c.text);
    }
}

TEST(Drivers, ClickPressesTheNamedButton)
{
    Form f;
    int clicks = 0;
    QObject::connect(f.ok, &QPushButton::clicked, [&clicks] { ++clicks; });
    EXPECT_TRUE(testsupport::click(&f.form, QStringLiteral("CmdOK")));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(testsupport::find<QPushButton>(&f.form, QStringLiteral("CmdOK")), f.ok);
}

TEST(Drivers, AControlThatCannotBeWorkedIsAFailure)
{
    Form f;
    // EXPECT_NONFATAL_FAILURE passes only when the statement yields exactly one non-fatal failure
    // containing the given text, so a driver that stayed silent or reported twice would fail here.
    EXPECT_NONFATAL_FAILURE(testsupport::click(&f.form, QStringLiteral("CmdMissing")), "no control CmdMissing");
    EXPECT_NONFATAL_FAILURE(testsupport::click(&f.form, QStringLiteral("CmdLocked")), "CmdLocked is disabled");
    EXPECT_NONFATAL_FAILURE(testsupport::click(&f.form, QStringLiteral("TxtName")), "it is a QLineEdit");
    EXPECT_NONFATAL_FAILURE(testsupport::type(&f.form, QStringLiteral("LblUnit"), QStringLiteral("m")),
                            "cannot type into LblUnit");
    EXPECT_EQ(f.label->text(), QString());
}

TEST(Drivers, ModalAnswerWorksTheDialogThatOpens)
{
    Form f;
    QString entered;
    // Neither Rejected (0) nor Accepted (1), so a dialog that never ran cannot pass for one that
    // was answered.
    int result = -1;
    QObject::connect(f.ok, &QPushButton::clicked, [&] {
        QDialog dialog(&f.form);
        dialog.setObjectName(QStringLiteral("cdlgInput"));
        new QFormLayout(&dialog);
        auto* value = addControl<QLineEdit>(dialog, "TxtValue");
        auto* accept = addControl<QPushButton>(dialog, "CmdOK");
        QObject::connect(accept, &QPushButton::clicked, &dialog, &QDialog::accept);
        // exec() blocks inside the click until the dialog is closed, so the answer has to work
        // from within this nested event loop.
        result = dialog.exec();
        entered = value->text();
    });

    // Must exist before the click below, which does not return while the dialog is open. Its
    // lookups start at the dialog, so CmdOK here is the dialog's button and not the form's button
    // of the same name.
    testsupport::ModalAnswer answer([](QWidget* dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("cdlgInput"));
        testsupport::type(dialog, QStringLiteral("TxtValue"), QStringLiteral("2.5"));
        testsupport::click(dialog, QStringLiteral("CmdOK"));
    });
    EXPECT_FALSE(answer.answered());
    testsupport::click(&f.form, QStringLiteral("CmdOK"));
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(entered, QStringLiteral("2.5"));
}

} // namespace
