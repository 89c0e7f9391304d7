// The controls of the quantity conditions window and where they stand.

#include "main/forms/frmsuuryoujyouken.h"

#include "main/quantity/jyoukenform.h"

#include "platform/grid/gridlimits.h"
#include "ui/colors.h"
#include "ui/flatbutton.h"
#include "ui/fonts.h"
#include "ui/numberbox.h"
#include "ui/sheetview.h"
#include "ui/twips.h"

#include <algorithm>

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace tervan {

using quantity::JyoukenBox;

namespace {

// Only labels that are given a name can be found by findChild; plain captions and units stay
// unnamed.
QLabel* label(const QString& text, QWidget* parent, const QString& name = QString())
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

QComboBox* dropDown(const QString& name, QWidget* parent, const QStringList& items = {})
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(items);
    // Adding items to an empty combo box selects the first one, so the index is put back to -1 to
    // start without a choice.
    c->setCurrentIndex(-1);
    return c;
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default and could be pressed by Enter while the user is
    // typing in a box, so this is switched off for each of them.
    b->setAutoDefault(false);
    return b;
}

// A borderless method frame: its caption, the input and its unit.
QWidget* methodFrame(const QString& name, QWidget* parent)
{
    auto* f = new QWidget(parent);
    f->setObjectName(name);
    // Starts hidden; showCascade shows the frames that the cascade flags for the chosen material.
    f->hide();
    return f;
}

// The edit pattern of a box: as many whole places as its highest value has,
// the decimals of its display format.
QString editPattern(const quantity::JyoukenBoxDef& box)
{
    // The cast drops the decimals before the digits are counted: a maximum of 999.9 becomes 999
    // and gives three whole places, 9.9 gives one. At least one place is kept, so the repeat count
    // below cannot go negative.
    const int whole = std::max(1, int(QString::number(qint64(box.maximum)).size()));
    const int point = box.format.indexOf(QLatin1Char('.'));
    // Counts what follows the point: "0.00" has size 4 and its point at 1, which leaves 2
    // decimals. With a maximum of 999.9 and the format "0.0" the pattern becomes "##0.0".
    const int decimals = point < 0 ? 0 : int(box.format.size()) - point - 1;
    QString pattern = QString(whole - 1, QLatin1Char('#')) + QLatin1Char('0');
    if (decimals > 0)
        pattern += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return pattern;
}

} // namespace

// Range, formats, caption and object name all come from the definition of the box, so a limit is
// changed there and not in the layout. The parent owns the new box.
ui::NumberBox* frmSuuryouJyouken::numberBox(JyoukenBox b, QWidget* parent)
{
    const quantity::JyoukenBoxDef& format = quantity::JyoukenBoxFormat(b);
    auto* entry = new ui::NumberBox(parent);
    entry->setObjectName(QLatin1String(format.objectName));
    // Typing and display use separate formats: the pattern derived from the maximum while editing,
    // the definition's own format otherwise.
    entry->setFormat(editPattern(format));
    entry->setDisplayFormat(format.format);
    entry->setMinValue(format.minimum);
    entry->setMaxValue(format.maximum);
    entry->setCaption(format.caption);
    entry->setFixedWidth(90);
    entry->setAlignment(Qt::AlignRight);
    // Registers the box under its enum value. Create each box only once: a second call for the
    // same value would replace the pointer while the first widget stays in the window.
    boxes_[size_t(b)] = entry;
    return entry;
}

// The anchor types: name and note (texts of at most 30 and 60 characters,
// which the grid's editor keeps), the count, the reaction-structure
// thickness and the drilling lengths per soil class in metres; the lengths,
// the tendon length and the grout are worked out by the grid.
TV_GRID_LIMITS(quantityAnchorTypes, "frmSuuryouJyouken", "SprdAnchorInf",
               {grid::ColumnLimit::text(1, 1).characters(30), grid::ColumnLimit::number(2, 2, 0, 999, 0),
                grid::ColumnLimit::number(6, 6, 0, 9.9, 1), grid::ColumnLimit::number(8, 12, 0, 999.9, 1),
                grid::ColumnLimit::text(14, 14).characters(60)})

void frmSuuryouJyouken::buildLayout()
{
    // The upper half has the material on the left and the make button above the conditions on the
    // right; the anchor grid and the bottom row go below over the full width. The build functions
    // also set the member pointers, so nothing may use those before this has run.
    auto* top = new QHBoxLayout;
    top->addWidget(buildMaterialFrame());
    auto* right = new QVBoxLayout;
    auto* make = new QPushButton(QIcon(QStringLiteral(":/images/suuryou_make.svg")), QStringLiteral("計算書作成"), this);
    make->setObjectName(QStringLiteral("CmdMakeSuuryouList"));
    make->setIconSize(QSize(40, 40));
    make->setMinimumSize(170, 56);
    make->setAutoDefault(false);
    QFont big = make->font();
    // Scales the font the button already has, so it follows the application's font: 9 points
    // become 11.25.
    big.setPointSizeF(big.pointSizeF() * 1.25);
    big.setBold(true);
    make->setFont(big);
    auto* web = new ui::FlatButton(QStringLiteral("数量計算について"), this);
    web->setObjectName(QStringLiteral("VmFlatBtnSuuryouWeb"));
    auto* webIcon = new QLabel(this);
    webIcon->setObjectName(QStringLiteral("ImgSuuryouWeb"));
    webIcon->setPixmap(QIcon(QStringLiteral(":/images/icon_document.svg")).pixmap(16, 16));
    auto* makeRow = new QHBoxLayout;
    makeRow->addStretch();
    makeRow->addWidget(webIcon, 0, Qt::AlignBottom);
    makeRow->addWidget(web, 0, Qt::AlignBottom);
    makeRow->addWidget(make);
    right->addLayout(makeRow);
    right->addWidget(buildConditionsFrame());
    // Takes the spare height under the conditions, which keeps them directly below the make button
    // when the material frame is taller.
    right->addStretch();
    top->addLayout(right, 1);

    // Passing this makes it the layout of the dialog itself, the one fitGridToWholeRows activates
    // later.
    auto* box = new QVBoxLayout(this);
    box->setSpacing(4);
    box->setContentsMargins(8, 6, 8, 6);
    box->addLayout(top);
    // The only row with a stretch factor, so the quantity frame gets the height gained when the
    // window grows.
    box->addWidget(buildQuantityFrame(), 1);
    box->addWidget(buildBottomRow());
}

// Lays everything on one grid of seven columns: inputs with a pick button use columns 0 to 3,
// those on the right 4 to 6, and the four lists run over 1 to 4. A change of one width shifts the
// others in the same column.
QWidget* frmSuuryouJyouken::buildMaterialFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("アンカー材料"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* g = new QGridLayout(frame);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    g->setContentsMargins(8, 4, 8, 4);
    // A fixed-pitch font, so the characters of the entries in the two lists that get it stand in
    // columns from row to row.
    const QFont mono = ui::font(QStringLiteral("ＭＳ ゴシック"), 9);

    CmbKouzai = dropDown(QStringLiteral("CmbKouzai"), frame);
    CmbKouhouName = dropDown(QStringLiteral("CmbKouhouName"), frame);
    CmbKikaku = dropDown(QStringLiteral("CmbKikaku"), frame);
    CmbKikaku->setFont(mono);
    CmbYobina = dropDown(QStringLiteral("CmbYobina"), frame);
    CmbYobina->setFont(mono);
    for (QComboBox* c : {CmbKouzai, CmbKouhouName, CmbKikaku, CmbYobina})
        c->setMinimumWidth(230);

    ChkBousyoku = new QCheckBox(QStringLiteral("防食"), frame);
    ChkBousyoku->setObjectName(QStringLiteral("ChkBousyoku"));
    ShapeBousyoku = new QFrame(frame);
    ShapeBousyoku->setObjectName(QStringLiteral("ShapeBousyoku"));
    auto* shapeBox = new QHBoxLayout(ShapeBousyoku);
    shapeBox->setContentsMargins(4, 1, 4, 1);
    // Empty until showCascade writes the cascade's text into it; the minimum width keeps the frame
    // from shrinking to nothing meanwhile.
    LblBousyoku = label(QString(), ShapeBousyoku, QStringLiteral("LblBousyoku"));
    LblBousyoku->setAlignment(Qt::AlignCenter);
    LblBousyoku->setMinimumWidth(64);
    shapeBox->addWidget(LblBousyoku);
    auto* bousyoku = new QVBoxLayout;
    bousyoku->setSpacing(1);
    bousyoku->addWidget(ChkBousyoku);
    bousyoku->addWidget(ShapeBousyoku);

    // The running row number is shared by the lists, the inputs and the method slot, so a new line
    // only needs its own increment.
    int r = 0;
    g->addWidget(label(QStringLiteral("鋼材種別"), frame), r, 0);
    g->addWidget(CmbKouzai, r, 1, 1, 4);
    // Spans rows 0 and 1 in columns 5 and 6, beside the first two lists, which end at column 4.
    g->addLayout(bousyoku, r, 5, 2, 2);
    ++r;
    g->addWidget(label(QStringLiteral("工法名"), frame), r, 0);
    g->addWidget(CmbKouhouName, r, 1, 1, 4);
    ++r;
    g->addWidget(label(QStringLiteral("規格名"), frame), r, 0);
    g->addWidget(CmbKikaku, r, 1, 1, 4);
    ++r;
    g->addWidget(label(QStringLiteral("呼び名"), frame), r, 0);
    g->addWidget(CmbYobina, r, 1, 1, 4);
    ++r;

    // The three buttons must exist before the rows are made: row takes a null pointer to mean that
    // the input has no pick list.
    CmdFai = button(QStringLiteral("CmdFai"), QStringLiteral("参考値"), frame);
    CmdYotyou = button(QStringLiteral("CmdYotyou"), QStringLiteral("参考値"), frame);
    CmdSankou = button(QStringLiteral("CmdSankou"), QStringLiteral("参考値"), frame);
    // Left column: load, diameter, allowance, plate edge; right: body length
    // and plate thickness.
    const auto row = [&](int at, int col, const QString& caption, JyoukenBox b, QPushButton* pick,
                         const QString& unit) -> std::array<QLabel*, 2> {
        QLabel* cap = label(caption, frame);
        g->addWidget(cap, at, col);
        g->addWidget(numberBox(b, frame), at, col + 1);
        QLabel* u = label(unit, frame);
        // The unit closes up when there is no button: from column 0 with a button it stands in
        // column 3, from column 4 without one in column 6.
        if (pick) {
            g->addWidget(pick, at, col + 2);
            g->addWidget(u, at, col + 3);
        } else {
            g->addWidget(u, at, col + 2);
        }
        // Only the plate rows keep the two labels, since SetPlateEnabled greys them together with
        // their boxes.
        return {cap, u};
    };
    row(r, 0, QStringLiteral("設計荷重"), JyoukenBox::Td, nullptr, QStringLiteral("(kN)"));
    row(r, 4, QStringLiteral("アンカー体長"), JyoukenBox::La, nullptr, QStringLiteral("(m)"));
    ++r;
    // The left and the right input share one row number, so r moves on only after both are placed.
    row(r, 0, QStringLiteral("削孔径"), JyoukenBox::Sakukoukei, CmdFai, QStringLiteral("(mm)"));
    LblPlateThick = row(r, 4, QStringLiteral("プレート厚さ"), JyoukenBox::PlateThick, nullptr, QStringLiteral("(mm)"));
    ++r;
    row(r, 0, QStringLiteral("緊張余長"), JyoukenBox::Yotyou, CmdYotyou, QStringLiteral("(m)"));
    ++r;
    LblPlateH = row(r, 0, QStringLiteral("プレート辺長"), JyoukenBox::PlateH, CmdSankou, QStringLiteral("(mm)"));
    LblPlateH[0]->setObjectName(QStringLiteral("LblPlateH_0"));
    LblPlateH[1]->setObjectName(QStringLiteral("LblPlateH_1"));
    LblPlateThick[0]->setObjectName(QStringLiteral("LblPlateThick_0"));
    LblPlateThick[1]->setObjectName(QStringLiteral("LblPlateThick_1"));
    ++r;
    g->addWidget(buildMethodFrames(frame), r, 0, 1, 7);
    // The empty row below the method slot takes the spare height, so the rows above stay close
    // together.
    g->setRowStretch(r + 1, 1);
    return frame;
}

// Three frames hold a single number box and come from inputFrame; the other three hold a list or
// radio buttons and are written out. All are created at once and only shown or hidden later, so
// their inputs exist whatever the material is.
QWidget* frmSuuryouJyouken::buildMethodFrames(QWidget* parent)
{
    // The method slot: the frames stand one below the other, so two shown
    // at once (extension kits and restraint length) are both reachable.
    auto* slot = new QWidget(parent);
    slot->setObjectName(QStringLiteral("MethodSlot"));
    auto* v = new QVBoxLayout(slot);
    v->setContentsMargins(0, 4, 0, 0);
    v->setSpacing(2);
    // Also appends the frame to the slot, so the order of the calls is the order on screen.
    const auto inputFrame = [&](const QString& name, const QString& caption, JyoukenBox b, const QString& unit) {
        QWidget* f = methodFrame(name, slot);
        auto* h = new QHBoxLayout(f);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(label(caption, f));
        h->addWidget(numberBox(b, f));
        h->addWidget(label(unit, f));
        h->addStretch();
        v->addWidget(f);
        return f;
    };
    FrameSSL = inputFrame(QStringLiteral("FrameSSL"), QStringLiteral("エキステンションキット"), JyoukenBox::Extenshion,
                          QStringLiteral("(本)"));
    FrameSSLMP = inputFrame(QStringLiteral("FrameSSLMP"), QStringLiteral("芯抜き閉塞長"), JyoukenBox::Heisokutyou,
                            QStringLiteral("(m)"));
    FrameKusabi = inputFrame(QStringLiteral("FrameKusabi"), QStringLiteral("アンカー体拘束具長"),
                             JyoukenBox::KusabiKousokugu, QStringLiteral("(m)"));

    FrameRSI = methodFrame(QStringLiteral("FrameRSI"), slot);
    {
        auto* h = new QHBoxLayout(FrameRSI);
        h->setContentsMargins(0, 0, 0, 0);
        // The entries go in as the function returns them, so the combo index is the position in
        // that list; reordering the list changes what an index means.
        CmbInjectionPipe = dropDown(QStringLiteral("CmbInjectionPipe"), FrameRSI, quantity::InjectionPipeNames());
        h->addWidget(label(QStringLiteral("注入孔タイプ"), FrameRSI));
        h->addWidget(CmbInjectionPipe);
        h->addStretch();
        v->addWidget(FrameRSI);
    }
    FrameKTB = methodFrame(QStringLiteral("FrameKTB"), slot);
    {
        auto* h = new QHBoxLayout(FrameKTB);
        h->setContentsMargins(0, 0, 0, 0);
        CmbHanryokuType = dropDown(QStringLiteral("CmbHanryokuType"), FrameKTB, quantity::HanryokuTypeNames());
        h->addWidget(label(QStringLiteral("反力体種別"), FrameKTB));
        h->addWidget(CmbHanryokuType);
        h->addStretch();
        v->addWidget(FrameKTB);
    }
    FrameSEEE = methodFrame(QStringLiteral("FrameSEEE"), slot);
    {
        auto* h = new QHBoxLayout(FrameSEEE);
        h->setContentsMargins(0, 0, 0, 0);
        OptSEEE[0] = new QRadioButton(QStringLiteral("標準タイプ"), FrameSEEE);
        OptSEEE[0]->setObjectName(QStringLiteral("OptSEEE_0"));
        OptSEEE[1] = new QRadioButton(QStringLiteral("長尺タイプ"), FrameSEEE);
        OptSEEE[1]->setObjectName(QStringLiteral("OptSEEE_1"));
        // The group makes the two radio buttons exclude each other and gives them the ids 0 and 1,
        // equal to their places in OptSEEE. Neither is checked here.
        auto* group = new QButtonGroup(FrameSEEE);
        group->addButton(OptSEEE[0], 0);
        group->addButton(OptSEEE[1], 1);
        h->addWidget(label(QStringLiteral("定着体の設定( F-TA型、F-UA型 )"), FrameSEEE));
        h->addWidget(OptSEEE[0]);
        h->addWidget(OptSEEE[1]);
        h->addStretch();
        v->addWidget(FrameSEEE);
    }
    // The slot keeps the room of two frames, so the window does not jump.
    slot->setMinimumHeight(2 * 24);
    // Keeps the visible frames at the top of the slot when fewer are shown than it has room for.
    v->addStretch();
    return slot;
}

// Columns 0 to 2 hold caption, input and unit or explanation button. The machine move and the
// scaffold each take two rows, the check box above and its amount below.
QWidget* frmSuuryouJyouken::buildConditionsFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("施工条件"), this);
    frame->setObjectName(QStringLiteral("Frame2"));
    auto* g = new QGridLayout(frame);
    g->setVerticalSpacing(3);
    g->setContentsMargins(8, 4, 8, 4);
    CmbSakukouType = dropDown(QStringLiteral("CmbSakukouType"), frame, quantity::SakukouTypeNames());
    CmbKumitate = dropDown(QStringLiteral("CmbKumitate"), frame, quantity::KumitateNames());
    CmbTeityaku = dropDown(QStringLiteral("CmbTeityaku"), frame, quantity::TeityakuNames());
    for (QComboBox* c : {CmbSakukouType, CmbKumitate, CmbTeityaku})
        c->setMinimumWidth(150);
    g->addWidget(label(QStringLiteral("削孔方式"), frame), 0, 0);
    g->addWidget(CmbSakukouType, 0, 1, 1, 2);
    g->addWidget(label(QStringLiteral("組立加工"), frame), 1, 0);
    g->addWidget(CmbKumitate, 1, 1, 1, 2);
    g->addWidget(label(QStringLiteral("定着方式"), frame), 2, 0);
    g->addWidget(CmbTeityaku, 2, 1, 1, 2);
    g->addWidget(label(QStringLiteral("ロス率"), frame), 3, 0);
    g->addWidget(numberBox(JyoukenBox::Loss, frame), 3, 1);
    auto* loss = ui::explanationButton(frame, QStringLiteral("VmFBtnLoss"));
    g->addWidget(loss, 3, 2, Qt::AlignLeft);

    ChkIsetu = new QCheckBox(QStringLiteral("ボーリングマシン移設"), frame);
    ChkIsetu->setObjectName(QStringLiteral("ChkIsetu"));
    auto* isetu = ui::explanationButton(frame, QStringLiteral("VmFBtnIsetu"));
    // Kept as a member, like LblAshiba, so that the unit can still be reached once the frame is
    // built; the plain captions are not.
    LblIsetu = label(QStringLiteral("(回/式)"), frame, QStringLiteral("LblIsetu"));
    g->addWidget(ChkIsetu, 4, 0, 1, 2);
    g->addWidget(isetu, 4, 2, Qt::AlignLeft);
    g->addWidget(numberBox(JyoukenBox::Isetu, frame), 5, 1);
    g->addWidget(LblIsetu, 5, 2);
    ChkAshiba = new QCheckBox(QStringLiteral("足場工"), frame);
    ChkAshiba->setObjectName(QStringLiteral("ChkAshiba"));
    LblAshiba = label(QStringLiteral("(空m3/式)"), frame, QStringLiteral("LblAshiba"));
    g->addWidget(ChkAshiba, 6, 0, 1, 2);
    g->addWidget(numberBox(JyoukenBox::Ashiba, frame), 7, 1);
    g->addWidget(LblAshiba, 7, 2);
    // Column 3 is empty and takes the spare width, which keeps the inputs next to their captions.
    g->setColumnStretch(3, 1);
    return frame;
}

QWidget* frmSuuryouJyouken::buildQuantityFrame()
{
    // The caption leaves room for the note button on the frame's top edge.
    auto* frame = new QGroupBox(QStringLiteral("アンカー数量") + QString(3, QChar(0x3000)) + QString(9, QLatin1Char(' ')),
                                this);
    frame->setObjectName(QStringLiteral("Frame3"));
    auto* v = new QVBoxLayout(frame);
    v->setSpacing(3);
    v->setContentsMargins(8, 2, 8, 6);

    auto* head = new QHBoxLayout;
    auto* note = ui::explanationButton(frame, QStringLiteral("VmFBtnSuuryou"));
    head->addWidget(note);
    head->addStretch();
    auto* total = new QFrame(frame);
    total->setObjectName(QStringLiteral("ShapeSouHonsuu"));
    // A child widget does not paint its own background by default, so without this the back colour
    // set next would not show.
    total->setAutoFillBackground(true);
    ui::setBackColor(*total, ui::rgb(255, 255, 221));
    total->setFrameShape(QFrame::Box);
    auto* t = new QHBoxLayout(total);
    t->setContentsMargins(6, 2, 6, 2);
    t->addWidget(label(QStringLiteral("アンカー総本数 ："), total));
    LblSouHonsuu = label(QString(), total, QStringLiteral("LblSouHonsuu"));
    // Room for the number, which showGridLabels fills in; right alignment keeps it next to its
    // unit as digits are added.
    LblSouHonsuu->setMinimumWidth(50);
    LblSouHonsuu->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->addWidget(LblSouHonsuu);
    t->addWidget(label(QStringLiteral("(本/式)"), total));
    head->addWidget(total);
    // Stands in no layout and stays hidden, yet showGridLabels writes to it, so it has to exist.
    LblAncCount = label(QString(), frame, QStringLiteral("LblAncCount"));
    LblAncCount->hide();
    v->addLayout(head);

    SprdAnchorInf = new ui::SheetView(frame);
    SprdAnchorInf->setObjectName(QStringLiteral("SprdAnchorInf"));
    // Takes the free height of the frame until fitGridToWholeRows gives the grid a fixed height.
    v->addWidget(SprdAnchorInf, 1);

    auto* buttons = new QHBoxLayout;
    // The object names of these buttons are the keys by which connectGrid finds them; the captions
    // can change freely.
    buttons->addWidget(button(QStringLiteral("CmbSetAncName"), QStringLiteral("呼び名一括入力"), frame));
    buttons->addSpacing(12);
    buttons->addWidget(label(QStringLiteral("アンカー長"), frame, QStringLiteral("Label4")));
    buttons->addWidget(button(QStringLiteral("CmdSort_0"), QStringLiteral("昇順"), frame));
    buttons->addWidget(button(QStringLiteral("CmdSort_1"), QStringLiteral("降順"), frame));
    buttons->addSpacing(12);
    buttons->addWidget(button(QStringLiteral("Command6"), QStringLiteral("統合"), frame));
    buttons->addStretch();
    buttons->addWidget(button(QStringLiteral("CmdUpDown_0"), QStringLiteral("↑"), frame));
    buttons->addWidget(button(QStringLiteral("CmdUpDown_1"), QStringLiteral("↓"), frame));
    buttons->addSpacing(12);
    buttons->addWidget(button(QStringLiteral("CmdNew"), QStringLiteral("追加"), frame));
    buttons->addWidget(button(QStringLiteral("CmdAdd"), QStringLiteral("挿入"), frame));
    buttons->addWidget(button(QStringLiteral("CmdDelete"), QStringLiteral("削除"), frame));
    v->addLayout(buttons);
    // What the grid leaves below its last whole row goes under the buttons.
    v->addStretch(0);

    // Belongs to the dialog rather than to the frame and is in no layout; showPopupAt opens it
    // where the mouse was pressed.
    PopupSousa = new QMenu(QStringLiteral("ポップアップ"), this);
    PopupSousa->setObjectName(QStringLiteral("PopupSousa"));
    const auto item = [&](const QString& name, const QString& caption) {
        QAction* a = PopupSousa->addAction(caption);
        a->setObjectName(name);
        return a;
    };
    PopupKetugou = item(QStringLiteral("PopupKetugou"), QStringLiteral("アンカー長を統合"));
    PopupUP = item(QStringLiteral("PopupUP"), QStringLiteral("↑  上へ"));
    PopupDOWN = item(QStringLiteral("PopupDOWN"), QStringLiteral("↓  下へ"));
    // The separator is kept so that preparePopup can hide it with the row commands; the merge
    // entry above it is not shown together with them.
    Popupbar = PopupSousa->addSeparator();
    Popupbar->setObjectName(QStringLiteral("Popupbar"));
    PopupAdd = item(QStringLiteral("PopupAdd"), QStringLiteral("追加"));
    PopupInsert = item(QStringLiteral("PopupInsert"), QStringLiteral("挿入"));
    PopupDelete = item(QStringLiteral("PopupDelete"), QStringLiteral("削除"));
    return frame;
}

// Cuts the grid to a height that shows no partial row. With a header of 24, a frame width of 1, no
// scroll bar and rows of 20, the fixed part is 26; a height of 200 then holds 8 rows and becomes
// 186, and the other 14 go under the buttons.
void frmSuuryouJyouken::fitGridToWholeRows()
{
    // An empty grid has no row to measure, so the default height of a row stands in.
    const int rowHeight = SprdAnchorInf->verticalHeader()->count() > 0
                              ? SprdAnchorInf->verticalHeader()->sectionSize(0)
                              : SprdAnchorInf->verticalHeader()->defaultSectionSize();
    // A row height of 0 would divide by zero below, and without a layout there is no height to
    // fit.
    if (rowHeight <= 0 || !layout())
        return;
    // Applies pending layout changes first; otherwise height() could still be the one from before
    // the window was laid out.
    layout()->activate();
    QScrollBar* across = SprdAnchorInf->horizontalScrollBar();
    // Asks by policy and range whether the bar takes room: with the as-needed policy it does only
    // when there is something to scroll.
    const bool acrossShown = SprdAnchorInf->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn
                             || (SprdAnchorInf->horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded
                                 && across->maximum() > across->minimum());
    const int chrome = SprdAnchorInf->horizontalHeader()->height() + 2 * SprdAnchorInf->frameWidth()
                       + (acrossShown ? across->sizeHint().height() : 0);
    // Shows at least one row even if the height left is smaller: 30 less 26 gives 0 rows, which
    // becomes 1.
    const int rows = std::max(1, (SprdAnchorInf->height() - chrome) / rowHeight);
    // Fitting again with the same fixed part gives the same height: 186 less 26 is again 8 rows.
    // The grid no longer grows with the window after this.
    SprdAnchorInf->setFixedHeight(chrome + rows * rowHeight);
}

// The fit waits for the first showing, when the window has its size. Qt can send this event again,
// which the repeatable fit allows.
void frmSuuryouJyouken::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fitGridToWholeRows();
}

QWidget* frmSuuryouJyouken::buildBottomRow()
{
    auto* w = new QWidget(this);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(button(QStringLiteral("CmdAllClear"), QStringLiteral("全削除"), w));
    // The reception's status: kept hidden, as the user has nothing to do.
    txtMessage = new QPlainTextEdit(w);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setReadOnly(true);
    txtMessage->setFrameShape(QFrame::NoFrame);
    txtMessage->setMaximumHeight(24);
    txtMessage->hide();
    h->addWidget(txtMessage);
    // Pushes OK and cancel to the right edge, away from the button that clears everything.
    h->addStretch();
    auto* ok = button(QStringLiteral("CmdOK"), QStringLiteral("OK"), w);
    ok->setMinimumWidth(90);
    auto* cancel = button(QStringLiteral("CmdCancel"), QStringLiteral("キャンセル"), w);
    cancel->setMinimumWidth(90);
    h->addWidget(ok);
    h->addWidget(cancel);
    return w;
}

} // namespace tervan
