// The controls of the cost conditions form and their events.

#include "cost/conditions/choicelimits.h"
#include "cost/forms/dlgteityaku.h"
#include "cost/forms/costexplanations.h"
#include "cost/forms/frmjouken.h"

#include "platform/paths/programfolder.h"
#include "ui/colors.h"
#include "ui/commoncontrol.h"
#include "ui/flatbutton.h"
#include "ui/fonts.h"
#include "ui/guard.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"
#include "ui/shellopen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qost {

namespace {

ui::FlatButton* explainButton(const QString& name, QWidget* parent)
{
    auto* b = ui::explanationButton(parent, name);
    return b;
}

// The range and format come from the shared limit entry, and the same format serves for editing
// and for display, so the number does not change its look when the box loses focus.
ui::NumberBox* lengthBox(const QString& name, const choicelimits::NumberLimit& limit, QWidget* parent)
{
    auto* box = new ui::NumberBox(parent);
    box->setObjectName(name);
    box->setMinValue(limit.minimum);
    box->setMaxValue(limit.maximum);
    box->setFormat(QLatin1String(limit.format));
    box->setDisplayFormat(QLatin1String(limit.format));
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(60);
    return box;
}

// A frame with two option buttons and an explanation button.
QGroupBox* optionFrame(const QString& caption, const QString& name, const QString& first, const QString& second,
                       std::array<QRadioButton*, 2>& options, QWidget*& explain, const QString& explainName,
                       QWidget* parent)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    auto* g = new QGridLayout(frame);
    // Both buttons have the frame as parent. Qt makes radio buttons with the same parent
    // exclusive, so each frame keeps its own choice independent of the other frames.
    options[0] = new QRadioButton(first, frame);
    options[1] = new QRadioButton(second, frame);
    // mid(5) drops the leading "Frame" and puts "Opt" in its place: "FrameDig" becomes "OptDig_0"
    // and "OptDig_1". A frame name passed in must therefore start with those five letters.
    options[0]->setObjectName(name.mid(5).prepend(QStringLiteral("Opt")) + QStringLiteral("_0"));
    options[1]->setObjectName(name.mid(5).prepend(QStringLiteral("Opt")) + QStringLiteral("_1"));
    // Handed back through the reference so that the caller can connect it; each of the three
    // frames opens a different window.
    explain = explainButton(explainName, frame);
    g->addWidget(options[0], 0, 0);
    g->addWidget(options[1], 1, 0);
    g->addWidget(explain, 0, 1, Qt::AlignRight | Qt::AlignTop);
    g->setColumnStretch(0, 1);
    return frame;
}

} // namespace

// Called once, from the constructor. It creates the widgets behind the raw pointer members, and
// Qt's parent chain owns them, so nothing here is deleted by hand. The values set are only
// starting states; setData overwrites them from the record. All connections are made at the end,
// when every control they use exists.
void frmJouken::buildControls()
{
    setObjectName(QStringLiteral("frmJouken"));
    setWindowTitle(QStringLiteral("概算工事費設定"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ui::font(QStringLiteral("ＭＳ Ｐゴシック"), 9));

    // Filled by optionFrame through its reference parameter and used again in the connections at
    // the end.
    QWidget* digExplain = nullptr;
    QWidget* kumiExplain = nullptr;
    QWidget* teiExplain = nullptr;
    auto* frameDig = optionFrame(QStringLiteral("削孔方式　　　　　　"), QStringLiteral("FrameDig"), QStringLiteral("単管"),
                                 QStringLiteral("二重管"), OptDig, digExplain, QStringLiteral("VmFlatBtnDig"), this);
    auto* frameKumi = optionFrame(QStringLiteral("組立加工方式　　　　　　"), QStringLiteral("FrameKumitate"),
                                  QStringLiteral("現場組立加工"), QStringLiteral("工場組立加工"), OptKumitate,
                                  kumiExplain, QStringLiteral("VmFlatBtnKumitate"), this);
    auto* frameTei = optionFrame(QStringLiteral("定着方式            "), QStringLiteral("FrameTeityaku"),
                                 QStringLiteral("標準タイプ　　　 [ くさびを使用 ]"),
                                 QStringLiteral("荷重調整タイプ [ くさびナットを使用 ]"), OptTeityaku, teiExplain,
                                 QStringLiteral("VmFlatBtnTeityaku"), this);
    // Only a starting state: setData checks the button that matches the record, and digType_ is
    // not touched here.
    OptDig[0]->setChecked(true);

    FrameFile = new QGroupBox(QStringLiteral("歩掛・単価ファイル"), this);
    FrameFile->setObjectName(QStringLiteral("FrameFile"));
    auto* fg = new QVBoxLayout(FrameFile);
    const char* fileCaptions[2] = {"単価・材料情報ファイル", "歩掛ファイル"};
    // Runs backwards on purpose of layout: the labour rates (1) stand above the unit prices (0),
    // while the indexes stay those that loadFiles and onOK use.
    for (int i : {1, 0}) {
        fg->addWidget(new QLabel(QString::fromUtf8(fileCaptions[i]), FrameFile));
        CmbFile[std::size_t(i)] = new QComboBox(FrameFile);
        CmbFile[std::size_t(i)]->setObjectName(QStringLiteral("CmbFile_%1").arg(i));
        CmbFile[std::size_t(i)]->setMinimumWidth(260);
        fg->addWidget(CmbFile[std::size_t(i)]);
        LblFileErr[std::size_t(i)] = new QLabel(FrameFile);
        LblFileErr[std::size_t(i)]->setObjectName(QStringLiteral("LblFileErr_%1").arg(i));
        ui::setForeColor(*LblFileErr[std::size_t(i)], ui::rgb(255, 0, 0));
        // Hidden until loadFiles finds that the record's file is not in the list.
        LblFileErr[std::size_t(i)]->setVisible(false);
        fg->addWidget(LblFileErr[std::size_t(i)]);
    }

    FrameDay = new QGroupBox(QStringLiteral("施工日数"), this);
    FrameDay->setObjectName(QStringLiteral("FrameDay"));
    auto* dg = new QHBoxLayout(FrameDay);
    ChkDay = new QCheckBox(QStringLiteral("施工日数を算出する"), FrameDay);
    ChkDay->setObjectName(QStringLiteral("ChkDay"));
    CmdDay = new QPushButton(QStringLiteral("暦日換算率の設定"), FrameDay);
    CmdDay->setObjectName(QStringLiteral("CmdDay"));
    // Qt makes push buttons in a dialog auto-default, so one with the focus would take the Enter
    // key as its own. Switching this off leaves Enter to the OK button.
    CmdDay->setAutoDefault(false);
    dg->addWidget(ChkDay);
    dg->addStretch();
    dg->addWidget(CmdDay);

    FrameIjikanri = new QGroupBox(QStringLiteral("維持管理工　　　　　　"), this);
    FrameIjikanri->setObjectName(QStringLiteral("FrameIjikanri"));
    auto* ig = new QGridLayout(FrameIjikanri);
    ChkIjikanri = new QCheckBox(QStringLiteral("維持管理コストを考慮する"), FrameIjikanri);
    ChkIjikanri->setObjectName(QStringLiteral("ChkIjikanri"));
    CmdIjikanri = new QPushButton(QStringLiteral("維持管理コストの設定"), FrameIjikanri);
    CmdIjikanri->setObjectName(QStringLiteral("CmdIjikanri"));
    CmdIjikanri->setAutoDefault(false);
    // Kept as a local because only the connection below needs it; the frame owns it.
    auto* info = new QPushButton(QStringLiteral("維持管理について"), FrameIjikanri);
    info->setObjectName(QStringLiteral("CmdIjikanriInfo"));
    info->setAutoDefault(false);
    ig->addWidget(ChkIjikanri, 0, 0);
    ig->addWidget(CmdIjikanri, 0, 1);
    ig->addWidget(info, 1, 1);
    ig->setColumnStretch(0, 1);

    FrameIsetu = new QGroupBox(QStringLiteral("移設・足場工"), this);
    FrameIsetu->setObjectName(QStringLiteral("FrameIsetu"));
    auto* sg = new QGridLayout(FrameIsetu);
    ChkIsetu = new QCheckBox(QStringLiteral("ボーリングマシン移設（上下移動）を計上する"), FrameIsetu);
    ChkIsetu->setObjectName(QStringLiteral("ChkIsetu"));
    auto* isetuExplain = explainButton(QStringLiteral("VmFlatBtnIsetu"), FrameIsetu);
    LblIsetu[0] = new QLabel(QStringLiteral("施工延長"), FrameIsetu);
    imNIsetuEntyou = lengthBox(QStringLiteral("imNIsetuEntyou"), choicelimits::IsetuEntyou, FrameIsetu);
    LblIsetu[1] = new QLabel(QStringLiteral("(m)毎に実施する"), FrameIsetu);
    ChkAshiba = new QCheckBox(QStringLiteral("足場工（設置・撤去）を計上する"), FrameIsetu);
    ChkAshiba->setObjectName(QStringLiteral("ChkAshiba"));
    auto* ashibaExplain = explainButton(QStringLiteral("VmFlatBtnAshiba"), FrameIsetu);
    LblAshiba[0] = new QLabel(QStringLiteral("足場の幅"), FrameIsetu);
    imNAshibaHaba = lengthBox(QStringLiteral("imNAshibaHaba"), choicelimits::AshibaHaba, FrameIsetu);
    LblAshiba[1] = new QLabel(QStringLiteral("(m)"), FrameIsetu);
    LblAshiba[2] = new QLabel(QStringLiteral("アンカーとの比高"), FrameIsetu);
    imNAshibaHikou = lengthBox(QStringLiteral("imNAshibaHikou"), choicelimits::AshibaHikou, FrameIsetu);
    LblAshiba[3] = new QLabel(QStringLiteral("(m)"), FrameIsetu);
    // The check boxes span columns 0 to 3 and leave column 4 to the explanation buttons. The
    // inputs start at column 1, so they stand indented under the check box they belong to.
    sg->addWidget(ChkIsetu, 0, 0, 1, 4);
    sg->addWidget(isetuExplain, 0, 4, Qt::AlignRight);
    sg->addWidget(LblIsetu[0], 1, 1);
    sg->addWidget(imNIsetuEntyou, 1, 2);
    sg->addWidget(LblIsetu[1], 1, 3);
    sg->addWidget(ChkAshiba, 2, 0, 1, 4);
    sg->addWidget(ashibaExplain, 2, 4, Qt::AlignRight);
    sg->addWidget(LblAshiba[0], 3, 1);
    sg->addWidget(imNAshibaHaba, 3, 2);
    sg->addWidget(LblAshiba[1], 3, 3);
    sg->addWidget(LblAshiba[2], 4, 1);
    sg->addWidget(imNAshibaHikou, 4, 2);
    sg->addWidget(LblAshiba[3], 4, 3);
    // Column 0 holds nothing but the spanning check boxes, so this width is the indent of the
    // input rows.
    sg->setColumnMinimumWidth(0, 16);
    // The spare width goes to the unit texts' column, which keeps each number box next to its
    // caption.
    sg->setColumnStretch(3, 1);

    // The toggle buttons and the grid share one container, so the reduced mode hides both with a
    // single call.
    listArea_ = new QWidget(this);
    auto* lv = new QVBoxLayout(listArea_);
    lv->setContentsMargins(0, 0, 0, 0);
    auto* toggles = new QHBoxLayout;
    // The order is fixed by AncListKind: the click handler casts the button index to it, and
    // showList highlights the button whose index equals the kind.
    const char* listCaptions[2] = {"のり面アンカー工", "土留めアンカー工"};
    for (int i = 0; i < 2; ++i) {
        CmdList[std::size_t(i)] = new QPushButton(QString::fromUtf8(listCaptions[i]), listArea_);
        CmdList[std::size_t(i)]->setObjectName(QStringLiteral("CmdList_%1").arg(i));
        CmdList[std::size_t(i)]->setAutoDefault(false);
        CmdList[std::size_t(i)]->setMinimumWidth(130);
        toggles->addWidget(CmdList[std::size_t(i)]);
    }
    toggles->addStretch();
    lv->addLayout(toggles);
    SprdAnc = new ui::SheetView(listArea_);
    SprdAnc->setObjectName(QStringLiteral("SprdAnc"));
    // The view uses the form's own sheet by pointer; the destructor detaches it before the sheet
    // goes away.
    SprdAnc->setSheet(&sheet_);
    const char* headers[6] = {"工法名", "規格名", "組立加工方式", "定着方式", "リフトオフ", "再緊張"};
    const double widths[6] = {24, 15, 14, 14, 11, 11};
    // Sheet columns count from 1 and the arrays from 0, and row 0 is the header row: c = 4 takes
    // headers[3], "定着方式", the column writeDeviceColumn fills. Changing the order here means
    // changing the column numbers in showList, writeDeviceColumn and deriveHeads too.
    for (int c = 1; c <= 6; ++c) {
        sheet_.setText(c, 0, QString::fromUtf8(headers[c - 1]));
        sheet_.setColumnWidth(c, widths[c - 1]);
    }
    // Column 0 is the row header, which carries no text of its own here, so it is kept narrow.
    sheet_.setColumnWidth(0, 3);
    SprdAnc->setFixedHeight(160);
    lv->addWidget(SprdAnc);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("キャンセル"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setAutoDefault(false);

    auto* left = new QVBoxLayout;
    left->addWidget(frameDig);
    left->addWidget(frameKumi);
    left->addWidget(frameTei);
    left->addWidget(FrameFile);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(FrameDay);
    right->addWidget(FrameIjikanri);
    right->addWidget(FrameIsetu);
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(listArea_);
    v->addLayout(buttons);
    // The window takes the size its visible contents need and cannot be resized by hand. When
    // setData hides the frames and the list for the reduced mode, the window shrinks to fit.
    v->setSizeConstraint(QLayout::SetFixedSize);

    // --- events
    const auto slot = [this](auto f) { return [this, f] { ui::guard(this, f); }; };
    // The handlers listen to clicked, which only a user action raises, so the setChecked calls in
    // setData do not start them. The index is captured by value because the loop variable is gone
    // by the time a click arrives.
    for (int i = 0; i < 2; ++i) {
        // Storing the choice is enough, as no column of the grid depends on the drilling method.
        connect(OptDig[std::size_t(i)], &QRadioButton::clicked, this, slot([this, i] { digType_ = uint8_t(i); }));
        connect(OptKumitate[std::size_t(i)], &QRadioButton::clicked, this, slot([this, i] {
                    assembleType_ = uint8_t(i);
                    // The assembly text in column 3 is written only by showList, so the list on
                    // display is filled again.
                    showList(shown_);
                }));
        connect(OptTeityaku[std::size_t(i)], &QRadioButton::clicked, this, slot([this, i] {
                    teityaku_ = int16_t(i);
                    // The anchoring method affects only the device and head columns, so the rest
                    // of the grid stays untouched.
                    writeDeviceColumn();
                    deriveHeads();
                }));
        connect(CmdList[std::size_t(i)], &QPushButton::clicked, this,
                slot([this, i] { showList(jouken::AncListKind(i)); }));
    }
    // The warning names a file the list lacks: once the user picks a listed
    // file it no longer applies.
    for (int i = 0; i < 2; ++i)
        connect(CmbFile[std::size_t(i)], &QComboBox::activated, this, [this, i](int index) {
            // activated comes only from the user, not from the filling in loadFiles, so this
            // cannot hide a warning that loadFiles has just shown.
            if (index >= 0)
                LblFileErr[std::size_t(i)]->setVisible(false);
        });
    connect(ChkDay, &QCheckBox::clicked, this, slot([this] { CmdDay->setEnabled(ChkDay->isChecked()); }));
    connect(CmdDay, &QPushButton::clicked, this, slot([this] { openRateWindow(); }));
    connect(ChkIjikanri, &QCheckBox::clicked, this, slot([this] {
                edited_.IsIjikanri = ChkIjikanri->isChecked();
                CmdIjikanri->setEnabled(edited_.IsIjikanri);
            }));
    connect(CmdIjikanri, &QPushButton::clicked, this, slot([this] { openMaintenance(); }));
    connect(info, &QPushButton::clicked, this, slot([] {
                // Our own page on the maintenance rates, the one the result list opens.
                ui::ShellOpenOrSay(QDir::cleanPath(paths::programFolder() + QStringLiteral("/Manual/ijikanri.html")));
            }));
    // The box and its captions follow the check box; setData calls the same method after loading,
    // so both routes give the same state.
    connect(ChkIsetu, &QCheckBox::clicked, this, slot([this] { enableIsetu(); }));
    connect(ChkAshiba, &QCheckBox::clicked, this, slot([this] { enableAshiba(); }));
    for (ui::NumberBox* box : {imNIsetuEntyou, imNAshibaHaba, imNAshibaHikou}) {
        // The box pointer is captured by value, since the loop variable does not outlive the loop.
        // The second argument of the signal is not used.
        connect(box, &ui::NumberBox::keyDown, this, [this, box](int keyCode, int) {
            ui::guard(this, [box, keyCode] { ui::CommonEvent::ClearNumberOnDelete(*box, int16_t(keyCode)); });
        });
    }
    // optionFrame hands the button back as a plain QWidget, so it is cast to the class that has
    // the clicked signal. The cast holds because explainButton creates a FlatButton, which is a
    // QPushButton.
    connect(static_cast<QPushButton*>(digExplain), &QPushButton::clicked, this,
            slot([this, digExplain] { openExplanationAt(digExplain, true); }));
    // The flag picks the window: true for the drilling methods, false for the assembly methods.
    // Both open next to the button that was pressed, which is why the button is passed along.
    connect(static_cast<QPushButton*>(kumiExplain), &QPushButton::clicked, this,
            slot([this, kumiExplain] { openExplanationAt(kumiExplain, false); }));
    connect(static_cast<QPushButton*>(teiExplain), &QPushButton::clicked, this, slot([this] { DlgTeityaku::ShowForm(this); }));
    connect(isetuExplain, &QPushButton::clicked, this, slot([this] { DlgIsetu::ShowForm(this); }));
    connect(ashibaExplain, &QPushButton::clicked, this, slot([this] { DlgAshibaHaba::ShowForm(this); }));
    // Goes through onOK rather than straight to accept, so a refused record or cost file keeps the
    // window open.
    connect(OKButton, &QPushButton::clicked, this, slot([this] { onOK(); }));
    // Leaves result_ at 0, so ShowForm copies nothing back.
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace qost
