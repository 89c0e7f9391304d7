// The window crawl measures a window again in each state its own choices
// bring it to: a caption that only a combo entry or an option button makes
// too long is found, each state is measured once, and the states are kept.

#include "main/tests/forms/windowcrawl.h"

#include "testsupport/textfits.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QRadioButton>

#include <gtest/gtest.h>

using tervan::apptest::WindowCrawl;

namespace {

const QString LongCaption = QStringLiteral("とても長い説明の文字列が入る見出し");

// A window whose caption follows its combo box (entry 1 writes a caption
// too long for it) and its option buttons (the second one does the same
// to another caption).
struct ChoosingWindow {
    QMainWindow main;
    QComboBox* kind = nullptr;
    QLabel* caption = nullptr;
    QLabel* note = nullptr;

    ChoosingWindow()
    {
        ui::installFontAliases();
        main.setObjectName(QStringLiteral("frmChoosing"));
        main.setWindowTitle(QStringLiteral("選択"));
        main.setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), 9));
        main.setFixedSize(400, 200);
        auto* body = new QWidget(&main);
        main.setCentralWidget(body);
        kind = new QComboBox(body);
        kind->setObjectName(QStringLiteral("cboKind"));
        kind->addItems({QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")});
        kind->setGeometry(10, 10, 80, 22);
        caption = new QLabel(QStringLiteral("短い"), body);
        caption->setObjectName(QStringLiteral("lblCaption"));
        caption->setGeometry(100, 12, 60, 16);
        QObject::connect(kind, &QComboBox::activated, caption,
                         [this](int i) { caption->setText(i == 1 ? LongCaption : QStringLiteral("短い")); });
        auto* first = new QRadioButton(QStringLiteral("甲"), body);
        first->setObjectName(QStringLiteral("optKind_0"));
        first->setGeometry(10, 50, 60, 20);
        first->setChecked(true);
        auto* second = new QRadioButton(QStringLiteral("乙"), body);
        second->setObjectName(QStringLiteral("optKind_1"));
        second->setGeometry(80, 50, 60, 20);
        note = new QLabel(QStringLiteral("注"), body);
        note->setObjectName(QStringLiteral("lblNote"));
        note->setGeometry(160, 52, 60, 16);
        QObject::connect(second, &QRadioButton::toggled, note,
                         [this](bool on) { note->setText(on ? LongCaption : QStringLiteral("注")); });
    }
};

TEST(WindowCrawl, MeasuresEachStateTheWindowsChoicesBringItTo)
{
    ChoosingWindow w;
    QStringList findings;
    int visits = 0;
    {
        WindowCrawl crawl(&w.main, [&](QWidget* window) {
            ++visits;
            findings << testsupport::textFitFindings(window);
        });
        crawl.crawlMain();
        // The first meeting, entries 1 and 2 of the combo box, the second
        // option; putting the first entry and option back is a state met
        // before.
        EXPECT_EQ(crawl.measuredStates.size(), 4) << QStringList(crawl.measuredStates.cbegin(), crawl.measuredStates.cend())
                                                         .join(QLatin1Char('\n'))
                                                         .toStdString();
        EXPECT_TRUE(crawl.measuredStates.contains(QStringLiteral("QMainWindow|選択|cboKind=1,optKind_0")));
        EXPECT_TRUE(crawl.measuredStates.contains(QStringLiteral("QMainWindow|選択|cboKind=0,optKind_1")));
    }
    EXPECT_EQ(visits, 4);
    findings.removeDuplicates();
    const QString all = findings.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("lblCaption"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("lblNote"))) << all.toStdString();
    // Each choice was put back.
    EXPECT_EQ(w.kind->currentIndex(), 0);
    EXPECT_EQ(w.caption->text(), QStringLiteral("短い"));
}

// A window that shows a caption too long for its label while a box is
// ticked: the crawl measures it ticked, keeps both states apart, and clears
// the box again.
TEST(WindowCrawl, MeasuresTheStateACheckBoxBringsTheWindowTo)
{
    ui::installFontAliases();
    QMainWindow main;
    main.setObjectName(QStringLiteral("frmTicking"));
    main.setWindowTitle(QStringLiteral("計上"));
    main.setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), 9));
    main.setFixedSize(400, 200);
    auto* body = new QWidget(&main);
    main.setCentralWidget(body);
    auto* box = new QCheckBox(QStringLiteral("計上する"), body);
    box->setObjectName(QStringLiteral("chkKeijo"));
    box->setGeometry(10, 10, 100, 20);
    auto* caption = new QLabel(QStringLiteral("短い"), body);
    caption->setObjectName(QStringLiteral("lblCost"));
    caption->setGeometry(120, 12, 60, 16);
    QObject::connect(box, &QCheckBox::toggled, caption,
                     [caption](bool on) { caption->setText(on ? LongCaption : QStringLiteral("短い")); });
    QStringList findings;
    {
        WindowCrawl crawl(&main, [&](QWidget* window) { findings << testsupport::textFitFindings(window); });
        crawl.crawlMain();
        EXPECT_EQ(crawl.measuredStates,
                  (QSet<QString>{QStringLiteral("QMainWindow|計上|chkKeijo=0"), QStringLiteral("QMainWindow|計上|chkKeijo=1")}));
    }
    const QString all = findings.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("lblCost"))) << all.toStdString();
    EXPECT_FALSE(box->isChecked());
}

} // namespace
