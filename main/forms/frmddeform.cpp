/*
 * Acts as the program's DDE server window: client requests arrive through DdeTransactions, and
 * this form shows a small menu, opens a library dialog or runs a calculation for them. Load()
 * starts the server and connects the libraries. SetCommandMenu() then chooses the tendon menu
 * (mode 1) or the cost menu (mode 3), and CommandMode_ decides what a click does. A reply is first
 * put into a library's return text or SendingText_, and post() then notifies the client of the
 * item. Endings meet in CommonEnding(), directly or through EndWorkFlag_, which a timer polls.
 */
#include "main/forms/frmddeform.h"

#include "main/dde/ddetext.h"
#include "main/dde/stb3dread.h"
#include "main/forms/frmddetendonselect.h"
#include "main/glue/gluestate.h"
#include "main/project/projectdata.h"

#include "anchor/entry/clsanchor.h"
#include "common/vb/vbnum.h"
#include "cost/engine/devocalc.h"
#include "cost/entry/clsfrmset.h"
#include "ui/guard.h"
#include "ui/messagewrap.h"
#include "ui/twips.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace tervan {

namespace {

// Converts position and size separately, so the form's layout can be written in twips, 1440 to the
// inch.
QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(ui::twipsToPixels(left), ui::twipsToPixels(top), ui::twipsToPixels(width), ui::twipsToPixels(height));
}

// The tendon text's number fields: the leading number, or "---" for the
// "none" marker -9E+32.
QString numberCaption(const QString& field, const QString& unit)
{
    const double v = vb::Val(field);
    if (v == -9e32)
        return QStringLiteral("---") + unit;
    return vb::CStr(v) + unit;
}

// A one-line label given its text, as tall as the text needs: the 255
// twips of the form cut the brackets of "テンドン規格 (選択)", drawn from a
// taller face.
void setLine(QLabel* label, const QString& text)
{
    label->setText(text);
    // Measured at the label's present width, so its geometry must be set first. The height of 1000
    // only gives the text room to be measured.
    const int need =
        label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 1000), int(label->alignment()), text).height();
    label->setFixedHeight(std::max(ui::twipsToPixels(255), need));
}

} // namespace

frmDDEForm::frmDDEForm(Libraries libs, std::function<void()> ending, int32_t ownerWindow)
    : libs_(libs), ending_(std::move(ending)), ownerWindow_(ownerWindow)
{
    setObjectName(QStringLiteral("frmDDEForm"));
    // Naming only the title hint leaves out the close button, so the user ends the form through
    // its own buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("テンドン規格の選択"));
    setFixedWidth(ui::twipsToPixels(5010 - 90));

    TimerEndCall = new QTimer(this);
    TimerEndCall->setInterval(1000);
    connect(TimerEndCall, &QTimer::timeout, this, [this] { ui::guard(this, [this] { TimerEndCall_Timer(); }); });

    LabelNowTitle = new QLabel(this);
    LabelNowTitle->setObjectName(QStringLiteral("LabelNowTitle"));
    LabelNowTitle->setGeometry(twipsRect(240, 120, 4575, 255));
    for (int i = 0; i < 6; ++i) {
        CmdSelect[i] = new QPushButton(this);
        CmdSelect[i]->setObjectName(QStringLiteral("CmdSelect%1").arg(i));
        // Rows are 480 twips apart. The last button starts at 480 + 480 * 5 = 2880 and ends at
        // 3255, level with the bottom of the info box (540 + 2715).
        CmdSelect[i]->setGeometry(twipsRect(180, 480 + 480 * i, 1995, 375));
        connect(CmdSelect[i], &QPushButton::clicked, this, [this, i] { ui::guard(this, [this, i] { CmdSelect_Click(i); }); });
    }
    LabelInfoMain = new QGroupBox(this);
    LabelInfoMain->setObjectName(QStringLiteral("LabelInfoMain"));
    LabelInfoMain->setGeometry(twipsRect(2280, 540, 2535, 2715));
    for (int i = 0; i < 9; ++i) {
        LabelInfoSub[i] = new QLabel(LabelInfoMain);
        LabelInfoSub[i]->setObjectName(QStringLiteral("LabelInfoSub%1").arg(i));
        LabelInfoValue[i] = new QLabel(LabelInfoMain);
        LabelInfoValue[i]->setObjectName(QStringLiteral("LabelInfoValue%1").arg(i));
        LabelInfoValue[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (i == 0) {
            // A long material name goes onto a second line; the lines
            // below start 90 twips lower than the designed 720 to make room.
            LabelInfoSub[i]->setGeometry(twipsRect(120, 255, 2355, 540));
            LabelInfoValue[i]->setGeometry(twipsRect(1080, 120, 1395, 195));
        } else {
            // The last row, i = 8, starts at 810 + 240 * 7 = 2490 and ends at 2685, just inside
            // the box's height of 2715.
            LabelInfoSub[i]->setGeometry(twipsRect(120, 810 + 240 * (i - 1), 1110, 195));
            LabelInfoValue[i]->setGeometry(twipsRect(1200, 810 + 240 * (i - 1), 1275, 195));
        }
    }
    LabelRemark = new QLabel(this);
    LabelRemark->setObjectName(QStringLiteral("LabelRemark"));
    LabelRemark->setGeometry(twipsRect(180, 3360, 4575, 255));
    CommandClose = new QPushButton(QStringLiteral("OK"), this);
    CommandClose->setObjectName(QStringLiteral("CommandClose"));
    CommandClose->setGeometry(twipsRect(2160, 3660, 1215, 375));
    CommandCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    CommandCancel->setGeometry(twipsRect(3540, 3660, 1215, 375));
    connect(CommandClose, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CommandClose_Click(true); }); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { CommandClose_Click(false); }); });

    // Each reply slot is a getter and setter on the library's own return text, so the transactions
    // and this form work on the same string and no second copy can go stale.
    transactions_ = std::make_unique<dde::DdeTransactions>(
        *this,
        dde::ReplySlot{[this] { return libs_.anchor->GetDDEreturnText(); },
                       [this](const QString& t) { libs_.anchor->SetDDEreturnText(t); }},
        dde::ReplySlot{[this] { return libs_.frmSet->GetDDEreturnText(); },
                       [this](const QString& t) { libs_.frmSet->SetDDEreturnText(t); }});
}

// The server holds a reference to *transactions_, so it is stopped while both still exist. The
// quit setting is put back only if Load() changed it.
frmDDEForm::~frmDDEForm()
{
    if (server_)
        server_->stop();
    if (quitOnLastWindowClosed_)
        QGuiApplication::setQuitOnLastWindowClosed(*quitOnLastWindowClosed_);
}

// Prepares the form without showing it. The return value is the server's start result, or 0 when
// serve is false.
int16_t frmDDEForm::Load(bool serve, const QString& folder)
{
    CommandMode_ = 0;
    activeDialog_ = false;
    SetInformLabels(false);
    SetCommandMenu(0);
    int16_t result = 0;
    if (serve) {
        // The server lives hidden for the whole run and ends only through
        // CommonEnding: a dialog it showed for a client (the cost conditions,
        // the tendon standards) is no last window whose closing ends the
        // program under the client.
        quitOnLastWindowClosed_ = QGuiApplication::quitOnLastWindowClosed();
        QGuiApplication::setQuitOnLastWindowClosed(false);
        server_ = std::make_unique<ipc::DdeServer>(QString::fromLatin1(dde::kService), *transactions_);
        result = server_->start(folder);
        // Only this result ends the load early, before the libraries are switched or the timer
        // runs. Other start results are returned at the end, after the remaining setup.
        if (result == ipc::DdeServer::AlreadyRunning) {
            server_.reset();
            return result;
        }
    }
    // Only a server that clients can reach switches the libraries.
    libs_.anchor->SetDDEanchor(registered());
    libs_.frmSet->SetDDEesty(registered());
    auto& choice = prj::project().gCondChoice;
    libs_.frmSet->DataInit(choice, true);
    libs_.frmSet->SetCondChoice(choice);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().width() / 10, screen->geometry().height() / 10);
    TimerEndCall->start();
    return result;
}

void frmDDEForm::setHeightToBottomOf(const QWidget* w)
{
    // QRect::bottom() is top + height - 1, hence the + 1: a widget at 100 with height 20 gives 119
    // + 1 = 120, plus the margin.
    setFixedHeight(w->geometry().bottom() + 1 + ui::twipsToPixels(120));
}

// Resets the captions and buttons first, so nothing of the former menu remains, then builds the
// one for mode. Mode 0 is the idle state: it sets only the height and does not raise the window.
void frmDDEForm::SetCommandMenu(int16_t mode)
{
    LabelNowTitle->clear();
    LabelRemark->clear();
    for (QPushButton* b : CmdSelect) {
        b->setText(QString());
        b->hide();
    }
    CommandClose->show();
    CommandCancel->show();
    const auto showButton = [this](int i, const QString& text) {
        CmdSelect[i]->setText(text);
        CmdSelect[i]->show();
    };
    const auto remarkBelow = [this](int i) {
        LabelRemark->move(LabelRemark->x(), CmdSelect[i]->geometry().bottom() + 1 + ui::twipsToPixels(120));
    };
    if (mode == 1) {
        setLine(LabelNowTitle, QStringLiteral("テンドン規格 (選択)"));
        showButton(0, QStringLiteral("PC鋼より線"));
        showButton(1, QStringLiteral("多重PC鋼より線"));
        showButton(2, QStringLiteral("炭素繊維より線"));
        remarkBelow(5);
        setHeightToBottomOf(CommandClose);
        // When the tendon menu is requested again while already open, the details of the current
        // choice stay visible.
        if (CommandMode_ != 1)
            SetInformLabels(false);
        show();
    } else if (mode == 3) {
        // This branch does not show the window again. The remark goes below button 1, at about
        // 1335 + 120 = 1455 twips, and the window ends near 1830, so the OK and cancel buttons at
        // 3660 lie outside it.
        hide();
        setLine(LabelNowTitle, QStringLiteral("概算工事費 (設定欄)"));
        setLine(LabelRemark, QStringLiteral("※ 単価の編集は TERVAN 本体で行ってください"));
        showButton(0, QStringLiteral("概算工事費設定"));
        showButton(1, QStringLiteral("閉じる"));
        remarkBelow(1);
        setHeightToBottomOf(LabelRemark);
        SetInformLabels(false);
    } else if (mode == 0) {
        setHeightToBottomOf(CommandClose);
    }
    if (mode != 0)
        BringToForeground();
    // Set last, because the mode 1 branch above compares with the mode being left.
    CommandMode_ = mode;
}

// Applies to the cost menu only. Disabling its settings button also marks a dialog as active, and
// enabling it clears that mark.
void frmDDEForm::SetCommandEnable(bool on)
{
    if (CommandMode_ != 3)
        return;
    CmdSelect[0]->setEnabled(on);
    activeDialog_ = !on;
}

// Always empties the panel first and refills it only in mode 1, so CommandMode_ must already be 1
// when a choice is to be shown.
void frmDDEForm::SetInformLabels(bool on)
{
    LabelInfoMain->setTitle(QString());
    LabelInfoMain->hide();
    for (int i = 0; i < 9; ++i) {
        LabelInfoSub[i]->clear();
        LabelInfoSub[i]->hide();
        LabelInfoValue[i]->clear();
        LabelInfoValue[i]->hide();
    }
    if (!on || CommandMode_ != 1)
        return;
    LabelInfoMain->setTitle(QStringLiteral("現在の選択内容"));
    LabelInfoMain->show();
    QString rest = libs_.anchor->GetDDEreturnText();
    // Fields end at the next comma; with none left a text field is "---" and
    // a number field 0.
    const auto field = [&rest](bool& found) {
        const qsizetype p = rest.indexOf(QLatin1Char(','));
        found = p >= 0;
        if (!found)
            return QString();
        const QString f = rest.left(p);
        rest = rest.mid(p + 1);
        return f;
    };
    bool found = false;
    QString f = field(found);
    // A name too long for the line goes whole onto the next line (the label
    // left to itself would part it anywhere, even inside a word).
    const QString name = found ? f : QStringLiteral(" ---");
    const QFontMetrics fm(LabelInfoSub[0]->font());
    const int room = LabelInfoSub[0]->contentsRect().width();
    const QString oneLine = QStringLiteral("鋼材名：") + name;
    LabelInfoSub[0]->setText(fm.horizontalAdvance(oneLine) <= room
                                 ? oneLine
                                 : QStringLiteral("鋼材名：\n") + ui::wrapMessageText(name.trimmed(), fm, room));
    const QString captions[] = {QStringLiteral("鋼材種別"), QStringLiteral("規格名"), QStringLiteral("周長 U"),
                                QStringLiteral("削孔径 da"), QStringLiteral("引張荷重 Tus"),
                                QStringLiteral("降伏荷重 Tys")};
    for (int line = 1; line <= 6; ++line) {
        LabelInfoSub[line]->setText(captions[line - 1]);
        QString value;
        if (line <= 2) {
            f = field(found);
            value = found ? f : QStringLiteral("---");
        } else if (line <= 5) {
            f = field(found);
            value = numberCaption(found ? f : QStringLiteral("0"),
                                  line <= 4 ? QStringLiteral(" (mm)") : QStringLiteral("  (kN)"));
        } else {
            // The last value needs no comma after it: it is taken from whatever remains, of which
            // numberCaption uses the leading number.
            value = numberCaption(rest, QStringLiteral("  (kN)"));
        }
        LabelInfoValue[line]->setText(value);
    }
    for (int i = 0; i < 9; ++i) {
        LabelInfoSub[i]->show();
        LabelInfoValue[i]->show();
    }
    LabelInfoValue[0]->hide();
}

// Sends only the item's name, so the reply text has to be in place before this call. Without a
// server it does nothing.
void frmDDEForm::post(const char* item)
{
    if (server_)
        server_->postAdvise(QByteArray(item));
}

void frmDDEForm::CmdSelect_Click(int index)
{
    // SetCommandMenu() empties the captions of buttons the current menu does not use, so an empty
    // caption means there is no command.
    if (CmdSelect[index]->text().isEmpty())
        return;
    if (CommandMode_ == 1) {
        activeDialog_ = true;
        // The third button is the carbon-fibre strands: menu index 3.
        libs_.anchor->mnuSKikaku(int16_t(index == 2 ? 3 : index));
        activeDialog_ = false;
        // With an empty reply neither the panel nor the client is updated, and the menu stays
        // open.
        if (libs_.anchor->GetDDEreturnText().isEmpty())
            return;
        SetInformLabels(true);
        post(dde::kItemTendonKikaku);
    } else if (CommandMode_ == 3) {
        if (index == 0)
            CmdSelect_Option_Gaisan();
        else if (index == 1)
            CommonEnding();
    }
}

void frmDDEForm::CmdSelect_Option_Gaisan()
{
    // Cleared first, so that a "DIALOGOK" found afterwards comes from this showing of the dialog
    // and not from an earlier one.
    libs_.frmSet->SetDDEreturnText(QString());
    activeDialog_ = true;
    auto& choice = prj::project().gCondChoice;
    libs_.frmSet->DataInit(choice, false);
    libs_.frmSet->SetCondChoice(choice);
    libs_.frmSet->SetCondAnclist(std::vector<qost::typCOND_ANCLIST>(2), std::vector<qost::typCOND_ANCLIST>(2));
    libs_.frmSet->Jouken_Show();
    choice = libs_.frmSet->GetCondChoice();
    QString reply;
    // Both replies have five comma-separated fields, so a client can split them alike. The two
    // file names go in through one arg() call, so a "%4" inside the first name is not taken for a
    // placeholder.
    if (libs_.frmSet->GetDDEreturnText() == QLatin1String("DIALOGOK"))
        reply = QStringLiteral("DIALOGRETURN,%1,%2,%3,%4")
                    .arg(choice.bytDigTypeANC)
                    .arg(choice.bytAssembleType)
                    .arg(choice.strFileNameT, choice.strFileNameB);
    else
        reply = QStringLiteral("SERVERCANCEL,-,-,-,-");
    libs_.frmSet->SetDDEreturnText(reply);
    post(dde::kItemGaisanKohi);
    activeDialog_ = false;
}

void frmDDEForm::CmdSelect_Execute_Gaisan(const QString& request)
{
    qost::clsDevoCalc estimator;
    QString text = request;
    const dde::STB3DRead::Context ctx{*libs_.anchor, *libs_.frmSet, libs_.hanryoku,
                                      [this](const QByteArray& item) { post(item.constData()); }};
    // A request that is not accepted gets no price reply from here.
    if (!dde::STB3DRead::CalcRequest(text, estimator, ctx))
        return;
    const qost::AmountColPtr lines = estimator.GetDorEredAmtCol();
    const int32_t sum = glue::state().Gaisan.gDevoResultAnc.lngSumAnc;
    // Without line items the reply still carries the sum: 1200 gives "1200,(No Information)[EOF],"
    // followed by a null character.
    libs_.frmSet->SetDDEreturnText(lines ? dde::STB3DRead::PriceReply(*lines, sum)
                                         : vb::CStr(sum) + QStringLiteral(",(No Information)[EOF],") + QChar(0));
    post(dde::kItemPriceResult);
}

void frmDDEForm::RunPrintRequest(const QString& request)
{
    hide();
    QString text = request;
    const dde::STB3DRead::Context ctx{*libs_.anchor, *libs_.frmSet, libs_.hanryoku,
                                      [this](const QByteArray& item) { post(item.constData()); }};
    dde::STB3DRead::RunPrintRequest(text, ctx);
    // Only asks for the end; the next timer tick, at most about a second later, carries it out, so
    // this call can return first.
    EndWorkFlag_ = true;
}

void frmDDEForm::SetTendon(const QString& request)
{
    hide();
    // The dialog runs its own event loop, in which a tick could otherwise end the program while
    // the user is still choosing.
    TimerEndCall->stop();
    SendingText_ = request;
    {
        frmDDETendonSelect dialog(request, frmDDETendonSelect::defaultCatalogFolder());
        // The client's window (from the command line) owns the dialog where
        // the window system lets another program's window be named.
        if (ownerWindow_ != 0 && QGuiApplication::platformName() == QLatin1String("xcb")) {
            // Forces the native window to be created; until then windowHandle() may be null.
            dialog.winId();
            // Going through quint32 keeps a negative int32_t from being sign-extended into a wrong
            // 64-bit id. If no window is found, the dialog opens without an owner.
            if (QWindow* owner = QWindow::fromWinId(WId(quint32(ownerWindow_))))
                dialog.windowHandle()->setTransientParent(owner);
        }
        dialog.exec();
        SendingText_ = dialog.reply();
    }
    post(dde::kItemSetTendon);
    CommonEnding();
}

void frmDDEForm::BringToForeground()
{
    raise();
    activateWindow();
}

void frmDDEForm::AppliEnd()
{
    EndWorkFlag_ = true;
    CommonEnding();
}

// In tendon mode the client is told how the menu was closed. This overwrites the reply text of the
// last choice, which CmdSelect_Click has already announced. In other modes the form just ends.
void frmDDEForm::CommandClose_Click(bool ok)
{
    if (CommandMode_ == 1) {
        libs_.anchor->SetDDEreturnText(ok ? QStringLiteral("SERVERCLOSE") : QStringLiteral("SERVERCANCEL"));
        post(dde::kItemTendonKikaku);
    }
    CommonEnding();
}

void frmDDEForm::TimerEndCall_Timer()
{
    if (EndWorkFlag_)
        CommonEnding();
}

// Several paths can ask for the end, even one after another; ended_ lets only the first through,
// so ending_ is called at most once.
void frmDDEForm::CommonEnding()
{
    if (ended_)
        return;
    ended_ = true;
    TimerEndCall->stop();
    hide();
    // The answer of the transaction that asked for the end is written first;
    // then the server stops and the program ends.
    QTimer::singleShot(0, this, [this] {
        // The destructor calls stop() again on the same server, so stop() has to tolerate a second
        // call.
        if (server_)
            server_->stop();
        if (ending_)
            ending_();
    });
}

} // namespace tervan
