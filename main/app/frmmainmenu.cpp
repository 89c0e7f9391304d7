/*
 * Builds the main window and carries edits between its boxes and the shared project and
 * application state. User actions reach the project through runCommand, which copies the project,
 * runs the command under the guard and puts the copy back when the guard stops it. ShowGenbaInfo
 * goes the other way, from project to boxes, with filling_ set so that its own writes are not
 * taken for entries. The force box stores while the user types, so forceEditStart_ remembers where
 * an entry began until the box loses focus or is refilled.
 */
#include "main/app/frmmainmenu.h"

#include "main/app/appstate.h"
#include "main/app/recentfiles.h"
#include "main/app/settingsfiles.h"
#include "main/forms/frmhosokudlg.h"
#include "main/project/loadranges.h"
#include "main/project/projectfile.h"
#include "common/text/cp932check.h"
#include "platform/msg/messagebox.h"
#include "ui/flatbutton.h"
#include "ui/fonts.h"
#include "ui/guard.h"
#include "ui/keycodes.h"
#include "ui/numberbox.h"
#include "ui/textbox.h"
#include "ui/twips.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace tervan::app {

namespace {

// A picture button of the main window: an icon over its caption.
QPushButton* pictureButton(const QString& name, const QString& caption, const QString& icon, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setIcon(QIcon(QStringLiteral(":/images/") + icon));
    b->setIconSize(QSize(32, 32));
    b->setMinimumSize(132, 56);
    return b;
}

// The project file keeps the site texts in Shift-JIS (CP932): a character
// without a form there would be saved as "?", so a site text box does not
// take it, and says which field refused what.
void refuseUnsavableCharacters(ui::TextBox* box, int index)
{
    // Works on the whole text, not just the last key, so pasted text is covered too. For an
    // accepted text it returns before touching the box, which leaves cursor and undo history
    // alone.
    const QString bad = cp932::unencodable(box->text());
    if (bad.isEmpty())
        return;
    QString kept = box->text();
    int cursor = int(box->cursorPosition());
    for (qsizetype i = 0; i < bad.size();) {
        // A character outside the basic plane takes two QChars; it is cut out as a pair, since
        // half of one would leave a broken string.
        const qsizetype n = bad.at(i).isHighSurrogate() && i + 1 < bad.size() ? 2 : 1;
        const QString c = bad.mid(i, n);
        i += n;
        for (qsizetype at = kept.indexOf(c); at >= 0; at = kept.indexOf(c)) {
            // Only removals before the cursor move it. With "A", a two-unit character and "B", and
            // the cursor at 4 behind "B", the hit at 1 takes off 2: the text becomes "AB" and the
            // cursor 2, still behind "B".
            if (at < cursor)
                cursor -= int(n);
            kept.remove(at, n);
        }
    }
    // QLineEdit does not emit textEdited for setText, so this does not call siteTextEdited again.
    box->setText(kept);
    box->setCursorPosition(std::max(0, cursor));
    static const char* const fields[] = {"地区名", "測線名", "備考"};
    msg::MsgBox(QStringLiteral("「%1」に入力された文字「%2」は、データファイルの文字コード（Shift-JIS）で表せないため入力できません。")
                    .arg(QString::fromUtf8(fields[index]), bad),
                msg::vbOKOnly | msg::vbExclamation, QLatin1String(ProgramTitle));
}

} // namespace

// The boxes and menus have to exist before the Form_Load part, which fills and refreshes them. The
// timer is only set up here, at one tick a minute; applyAutoSave starts it.
frmMainMenu::frmMainMenu(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMainMenu"));
    setFont(ui::font(QStringLiteral("ＭＳ ゴシック"), 9));
    buildCentral();
    buildFileMenu();
    buildAnchorMenu();
    buildReactionMenu();
    buildCostMenu();
    buildHelpMenu();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(60000);
    connect(Timer1, &QTimer::timeout, this, [this] {
        // Handles input still waiting in the event queue first, so the autosave sees the latest
        // entries.
        QApplication::processEvents();
        runCommand([] { AutoSaveTick(); });
    });

    // Form_Load
    previousView_ = setMainView(this);
    setCaption(QLatin1String(ProgramTitle));
    ShowGenbaInfo();
    // Comes after the boxes are filled: a window that has just opened holds nothing the user has
    // changed.
    prj::project().gDataModified = false;
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    refreshRecentFiles();
    refreshSaveMenu();
}

frmMainMenu::~frmMainMenu() { setMainView(previousView_); }

void frmMainMenu::buildCentral()
{
    auto* central = new QWidget(this);
    auto* box = new QVBoxLayout(central);

    auto* fraGenba = new QGroupBox(QStringLiteral("共通情報"), central);
    fraGenba->setObjectName(QStringLiteral("fraGenba"));
    auto* genbaGrid = new QGridLayout(fraGenba);
    const char* labels[] = {"地区名", "測線名", "備　考"};
    // The row number is also the index handed to siteTextEdited, so labels, boxes, the fields
    // listed there and the names in refuseUnsavableCharacters must keep one order.
    for (int i = 0; i < 3; ++i) {
        auto* lbl = new QLabel(QString::fromUtf8(labels[i]), fraGenba);
        lbl->setObjectName(QStringLiteral("lblGenba_%1").arg(i));
        auto* txt = new ui::TextBox(fraGenba);
        txt->setObjectName(QStringLiteral("imTxtGenba_%1").arg(i));
        txt->setMinimumWidth(360);
        genbaGrid->addWidget(lbl, i, 0);
        genbaGrid->addWidget(txt, i, 1);
        imTxtGenba[size_t(i)] = txt;
        connect(txt, &QLineEdit::textEdited, this, [this, i] { runCommand([this, i] { siteTextEdited(i); }); });
    }
    auto* image1 = new QLabel(fraGenba);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(QPixmap(QStringLiteral(":/images/image1.svg")));
    genbaGrid->addWidget(image1, 0, 2, 3, 1, Qt::AlignCenter);
    box->addWidget(fraGenba);

    auto* fraAnchor = new QGroupBox(QStringLiteral(" のり面アンカー工"), central);
    fraAnchor->setObjectName(QStringLiteral("fraAnchor_0"));
    auto* anchorBox = new QVBoxLayout(fraAnchor);

    auto* fraCommon = new QGroupBox(QStringLiteral("基本条件の設定"), fraAnchor);
    fraCommon->setObjectName(QStringLiteral("fraCommon"));
    auto* commonBox = new QVBoxLayout(fraCommon);
    auto* forceRow = new QHBoxLayout;
    auto* lblAnchor0 = new QLabel(QStringLiteral("必要抑止力  Pr ＝"), fraCommon);
    lblAnchor0->setObjectName(QStringLiteral("lblAnchor_0"));
    imNumAnchor = new ui::NumberBox(fraCommon);
    imNumAnchor->setObjectName(QStringLiteral("imNumAnchor"));
    imNumAnchor->setMinValue(prj::RequiredForceMinimum);
    imNumAnchor->setMaxValue(prj::RequiredForceMaximum);
    imNumAnchor->setFormat(prj::RequiredForceFormat);
    imNumAnchor->setDisplayFormat(prj::RequiredForceFormat);
    imNumAnchor->setFixedWidth(90);
    auto* lblAnchor2 = new QLabel(QStringLiteral("(kN/m)"), fraCommon);
    lblAnchor2->setObjectName(QStringLiteral("lblAnchor_2"));
    auto* note = ui::explanationButton(fraCommon, QStringLiteral("VmFlatBtn2"));
    forceRow->addWidget(lblAnchor0);
    forceRow->addWidget(imNumAnchor);
    forceRow->addWidget(lblAnchor2);
    forceRow->addWidget(note);
    forceRow->addStretch();
    commonBox->addLayout(forceRow);
    auto* settingsRow = new QHBoxLayout;
    // The reaction-structure settings come with their dialog; until it is in,
    // its button stays disabled.
    settingsRow->addWidget(pictureButton(QStringLiteral("cmdCommon_0"), QStringLiteral("アンカー設定"), QStringLiteral("btn_anchor.svg"), fraCommon));
    settingsRow->addWidget(pictureButton(QStringLiteral("cmdCommon_1"), QStringLiteral("反力体設定"), QStringLiteral("btn_reaction.svg"), fraCommon));
    settingsRow->addWidget(pictureButton(QStringLiteral("cmdCommon_2"), QStringLiteral("概算工事費設定"), QStringLiteral("btn_cost.svg"), fraCommon));
    commonBox->addLayout(settingsRow);
    anchorBox->addWidget(fraCommon);

    auto* frame2 = new QGroupBox(QStringLiteral("計算"), fraAnchor);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* calcRow = new QHBoxLayout(frame2);
    calcRow->addWidget(pictureButton(QStringLiteral("cmdAnchor_2"), QStringLiteral("アンカー工計算"), QStringLiteral("btn_anchorcalc.svg"), frame2));
    calcRow->addWidget(pictureButton(QStringLiteral("cmdAnchor_3"), QStringLiteral("反力体計算"), QStringLiteral("btn_reactioncalc.svg"), frame2));
    calcRow->addWidget(pictureButton(QStringLiteral("cmdAnchor_0"), QStringLiteral("自動計算"), QStringLiteral("btn_auto.svg"), frame2));
    anchorBox->addWidget(frame2);

    auto* lower = new QHBoxLayout;
    auto* quantity = pictureButton(QStringLiteral("cmdSuuryouList"), QStringLiteral("数量計算\n(アンカー工)"), QStringLiteral("btn_quantity.svg"), central);
    lower->addWidget(quantity);
    auto* fraDodome = new QGroupBox(QStringLiteral("土留めアンカー工"), central);
    fraDodome->setObjectName(QStringLiteral("fraDodome"));
    auto* dodomeRow = new QHBoxLayout(fraDodome);
    dodomeRow->addWidget(pictureButton(QStringLiteral("cmdDodome_0"), QStringLiteral("土留めアンカー工計算"), QStringLiteral("btn_dodome.svg"), fraDodome));
    dodomeRow->addWidget(pictureButton(QStringLiteral("cmdDodome_1"), QStringLiteral("鋼製腹起こし工計算"), QStringLiteral("btn_waler.svg"), fraDodome));
    lower->addWidget(fraDodome, 1);

    box->addWidget(fraAnchor);
    box->addLayout(lower);
    setCentralWidget(central);

    // The buttons are found again by object name. A name that differs from the one given above
    // yields null, and the connection then fails with no more than a runtime warning. The number
    // in the name is the index passed to the handler; cmdAnchor has 0, 2 and 3 but no 1.
    connect(findChild<QPushButton*>(QStringLiteral("cmdCommon_0")), &QPushButton::clicked, this,
            [this] { runCommand([this] { cmdCommon_Click(0); }); });
    connect(findChild<QPushButton*>(QStringLiteral("cmdCommon_1")), &QPushButton::clicked, this,
            [this] { runCommand([this] { cmdCommon_Click(1); }); });
    connect(findChild<QPushButton*>(QStringLiteral("cmdCommon_2")), &QPushButton::clicked, this,
            [this] { runCommand([this] { cmdCommon_Click(2); }); });
    connect(findChild<QPushButton*>(QStringLiteral("cmdAnchor_0")), &QPushButton::clicked, this,
            [this] { runCommand([this] { cmdAnchor_Click(0); }); });
    connect(findChild<QPushButton*>(QStringLiteral("cmdAnchor_2")), &QPushButton::clicked, this,
            [this] { runCommand([this] { cmdAnchor_Click(2); }); });
    connect(findChild<QPushButton*>(QStringLiteral("cmdAnchor_3")), &QPushButton::clicked, this,
            [this] { runCommand([this] { cmdAnchor_Click(3); }); });
    connect(quantity, &QPushButton::clicked, this, [this] { runCommand([this] { OpenfrmSuuryouJyouken(); }); });
    connect(findChild<QPushButton*>(QStringLiteral("cmdDodome_0")), &QPushButton::clicked, this,
            [this] { runCommand([this] { cmdDodome_Click(0); }); });
    connect(findChild<QPushButton*>(QStringLiteral("cmdDodome_1")), &QPushButton::clicked, this,
            [this] { runCommand([this] { cmdDodome_Click(1); }); });

    // Values set by ShowGenbaInfo and ShowConvertedPr are not entries. Without the test, refilling
    // the box after a stopped command could start another command from inside runCommand.
    connect(imNumAnchor, &ui::NumberBox::changed, this, [this] {
        if (!filling_)
            runCommand([this] { forceEdited(); });
    });
    // Stores the final value first and only then forgets the start, so that the last comparison is
    // still made against it. The next entry begins from the value stored now.
    connect(imNumAnchor, &ui::EntryBox::lostFocus, this, [this] {
        runCommand([this] { forceEdited(); });
        forceEditStart_.reset();
    });
    connect(imNumAnchor, &ui::EntryBox::keyDown, this, [this](int keyCode, int) {
        if (keyCode != ui::KeyDelete)
            return;
        // Delete empties the whole box instead of one character. Running forceEdited again for the
        // same value is harmless, as it compares with the start of the entry.
        imNumAnchor->clearValue();
        runCommand([this] { forceEdited(); });
    });
    connect(note, &QPushButton::clicked, this, [this, note] {
        runCommand([this, note] {
            // mapTo gives the button's place inside the window; adding the window's own position
            // makes it a screen position, which is converted to twips before the offsets are
            // added. The vertical value goes first.
            frmHosokuDlg::ShowForm(ui::pixelsToTwips(y() + note->mapTo(this, QPoint()).y()) + 3300,
                                   ui::pixelsToTwips(x() + note->mapTo(this, QPoint()).x()) + 300, this);
        });
    });
}

void frmMainMenu::setCaption(const QString& caption) { setWindowTitle(caption); }

void frmMainMenu::ShowGenbaInfo()
{
    const prj::ProjectData& p = prj::project();
    filling_ = true;
    imTxtGenba[0]->setText(p.gAncInf.strDistName);
    imTxtGenba[1]->setText(p.gAncInf.strLineName);
    imTxtGenba[2]->setText(p.gAncInf.strNote);
    // The force is kept in two elements, chosen by the unit setting: 0 takes the first, any other
    // value the second. forceEdited must choose the same way, or an entry would land in the
    // element not shown.
    const float pr = p.gAncInf.sngGRest[size_t(p.gUnitSI == 0 ? 0 : 1)];
    forceEditStart_.reset();
    // A stored 0 is shown as an empty box, so after a refill a typed zero and no entry look alike;
    // the flag below is cleared to match.
    if (pr != 0)
        imNumAnchor->setValue(double(pr));
    else
        imNumAnchor->clearValue();
    appState().RequiredForceShowsZero = false;
    filling_ = false;
}

void frmMainMenu::ShowConvertedPr(float pr)
{
    // Changes the box only, not the project. Limits and formats are set before the value, so that
    // it arrives under the new range, and they stay afterwards because ShowGenbaInfo sets none.
    // Unlike there, a force of 0 is shown as a number and flagged as such.
    filling_ = true;
    imNumAnchor->setMaxValue(9999);
    imNumAnchor->setMinValue(0);
    imNumAnchor->setFormat(QStringLiteral("###0.0"));
    imNumAnchor->setDisplayFormat(QStringLiteral("###0.0"));
    imNumAnchor->setValue(double(pr));
    appState().RequiredForceShowsZero = pr == 0;
    forceEditStart_.reset();
    filling_ = false;
}

void frmMainMenu::siteTextEdited(int index)
{
    prj::ProjectData& p = prj::project();
    p.gDataModified = true;
    appState().AutoDataChanged = true;
    refuseUnsavableCharacters(imTxtGenba[size_t(index)], index);
    // Read again after the refusal, so the project receives the text as the box now holds it,
    // without the characters taken out.
    const QString text = imTxtGenba[size_t(index)]->text();
    QString* fields[] = {&p.gAncInf.strDistName, &p.gAncInf.strLineName, &p.gAncInf.strNote};
    *fields[index] = text;
    // Must follow the assignment above, so that it works on the new text.
    prj::ShareSiteTexts(p);
}

void frmMainMenu::forceEdited()
{
    prj::ProjectData& p = prj::project();
    const auto v = imNumAnchor->value();
    // An empty box is stored as 0, the same as a typed zero. Only RequiredForceShowsZero tells
    // them apart, and it is set before the early return so that it is right even when the force is
    // unchanged.
    const float stored = v ? float(*v) : 0.0f;
    appState().RequiredForceShowsZero = v && *v == 0;
    float& slot = p.gAncInf.sngGRest[size_t(p.gUnitSI == 0 ? 0 : 1)];
    if (slot == stored && v)
        return;
    // The box stores every keystroke; an entry the box refuses ends on the
    // value it began with and so changes neither the project nor the
    // automatic design's results.
    if (!forceEditStart_)
        forceEditStart_ = ForceEditStart{slot, p.gDataModified, appState().AutoDataChanged};
    slot = stored;
    // Say the force was 100 and nothing was modified. Typing 1 stores 1 and sets both flags;
    // typing on to 10 and 100 ends with stored equal to the start, so both flags fall back to
    // false. Had the project been modified before, it would stay so.
    const bool changed = stored != forceEditStart_->force;
    p.gDataModified = changed || forceEditStart_->modified;
    appState().AutoDataChanged = changed || forceEditStart_->autoDataChanged;
}

void frmMainMenu::runCommand(const std::function<void()>& command)
{
    // Taken before the command runs, as the command may change the project at any point. The flags
    // are read separately and written into the copy, so the restored project has them whatever
    // clone() does with them. AutoDataChanged lives outside the project and is put back on its
    // own.
    prj::ProjectData before = prj::project().clone();
    const bool modified = prj::project().gDataModified;
    const bool formOpened = prj::project().AutoFormOpened;
    const bool autoDataChanged = appState().AutoDataChanged;
    if (!ui::guard(this, command)) {
        before.gDataModified = modified;
        before.AutoFormOpened = formOpened;
        appState().AutoDataChanged = autoDataChanged;
        prj::project() = std::move(before);
        // The boxes still show what the stopped command or entry left in them; refilling brings
        // them back in line with the restored project.
        ShowGenbaInfo();
    }
    // Done after success and failure alike, since a command may have changed the recent list or
    // the file's read-only state before it was stopped.
    refreshRecentFiles();
    refreshSaveMenu();
}

void frmMainMenu::refreshRecentFiles()
{
    const RecentMenu& menu = recentMenu();
    for (size_t i = 0; i < mnuRecentFile.size(); ++i) {
        if (!mnuRecentFile[i])
            continue;
        // Item 0 keeps the text it was built with; only its visibility follows the menu.
        if (i > 0)
            mnuRecentFile[i]->setText(menu[i].caption);
        mnuRecentFile[i]->setVisible(menu[i].visible);
    }
}

void frmMainMenu::refreshSaveMenu()
{
    if (saveAction_)
        saveAction_->setEnabled(!prj::projectFileFlags().IsReadOnlyFile);
}

void frmMainMenu::applyAutoSave()
{
    if (appState().AutoSave.AutoSaveOn == 1)
        Timer1->start();
    else
        Timer1->stop();
}

void frmMainMenu::closeEvent(QCloseEvent* event)
{
    // Settings are written before any question, so they are kept even if the user then decides to
    // stay. A file that cannot be written is reported but does not hold up the exit.
    AppState& a = appState();
    QStringList unwritten;
    if (!WriteTervanwinIni(a.AutoSave))
        unwritten << TervanwinIniPath();
    if (!WriteDadIradurIni(a.Sizes))
        unwritten << DadIradurIniPath();
    ReportUnwrittenSettings(unwritten);
    // Starts as false because the guard may stop SaveBeforeExit before it answers; the window then
    // stays open and the project is not lost.
    bool mayClose = false;
    runCommand([&mayClose] { mayClose = SaveBeforeExit(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    // The second button, No, is the default, so pressing Enter by accident keeps the program open.
    if (msg::MsgBox(QStringLiteral("終了します。よろしいですか？"), msg::vbYesNo | msg::vbExclamation | msg::vbDefaultButton2,
                    QLatin1String(ProgramTitle))
        != msg::vbYes) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace tervan::app
