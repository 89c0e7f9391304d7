// The shape tabs of the conditions form (2 to 6): overhangs of slope frames
// and slabs, lengths or clear spacings of the blocks, the placement method of
// plates and products, and the rules that enable their inputs.

#include "main/forms/auto_cal.h"

#include "main/forms/frmh4.h"
#include "main/forms/notedialogs.h"

#include "ui/flatbutton.h"
#include "ui/guard.h"
#include "ui/numberbox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tervan {

using namespace autodesign;

namespace {

// Builds the shape pages of the conditions form and applies the rules that decide which of their
// inputs are open. Most dimensions are handled as a Pair, a fixed length or a ratio to a spacing,
// whose choice is a code in the working record w_. The build methods create the pairs and connect
// the options; the Set methods then close the pairs of a page and reopen those that the chosen
// method uses, restoring each from its stored code. The pages must be built before the Set methods
// run, because these go through the pairs, check boxes and groups without testing for null.
QGroupBox* groupBox(const QString& name, const QString& caption, QWidget* parent)
{
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    return g;
}

// Loads a picture from the application resources. A name that cannot be loaded gives a null pixmap
// and no error, so a misspelt file shows up as an empty label.
QPixmap svgPicture(const QString& file) { return QPixmap(QStringLiteral(":/images/") + file); }

} // namespace

// The box-out diameter frame of one shape tab; the reference button waits
// for the box-out table of the reaction-structure library.
static QGroupBox* boxOutFrame(int index, QWidget* parent, ui::NumberBox* box, QPushButton*& button)
{
    // The index becomes part of the object names: index 2 gives Frame40_2 and CmdD1_2.
    QGroupBox* f = groupBox(QStringLiteral("Frame40_%1").arg(index), QStringLiteral("アンカー箱抜径"), parent);
    auto* h = new QHBoxLayout(f);
    h->addWidget(new QLabel(QStringLiteral("D<sub>1</sub>"), f));
    // The caller had to create the box before this frame existed, with the page as its parent. It
    // moves here so that it belongs to the frame in which it is shown.
    box->setParent(f);
    h->addWidget(box);
    h->addWidget(new QLabel(QStringLiteral("(mm)"), f));
    // The button goes back through the reference parameter, so the caller's CmdD1 entry is filled
    // by this call.
    button = new QPushButton(QStringLiteral("参考値"), f);
    button->setObjectName(QStringLiteral("CmdD1_%1").arg(index));
    button->setEnabled(false);
    h->addWidget(button);
    h->addStretch(1);
    return f;
}

// Builds the slope-frame page: the span count, the box-out diameter and the four overhangs, with
// the rule for cutting those that leave the slope range.
void Auto_Cal::buildFrameTab()
{
    QFrame* page = FrameWork[TabFrames];
    QGroupBox* Frame39 = groupBox(QStringLiteral("Frame39"), QStringLiteral("横梁"), page);
    auto* h39 = new QHBoxLayout(Frame39);
    h39->addWidget(new QLabel(QStringLiteral("横梁におけるアンカーのスパン数"), Frame39));
    h39->addWidget(makeBox(QStringLiteral("imNSpanNum"), Frame39));
    h39->addWidget(new QLabel(QStringLiteral("(スパン)"), Frame39));
    h39->addStretch(1);
    QGroupBox* Frame4 = boxOutFrame(0, page, makeBox(QStringLiteral("imNumD1_0"), page), CmdD1[0]);
    // Replaces the name Frame40_0 given by boxOutFrame; on this page the frame is found as Frame4.
    Frame4->setObjectName(QStringLiteral("Frame4"));

    QGroupBox* Frame6 = groupBox(QStringLiteral("Frame6"), QStringLiteral("張出し長"), page);
    QGroupBox* Frame10 = groupBox(QStringLiteral("Frame10"), QStringLiteral("縦梁"), Frame6);
    QGroupBox* Frame28 = groupBox(QStringLiteral("Frame28"), QStringLiteral("横梁"), Frame6);
    // The order top, bottom, left, right is shared with the captions below and with the pair
    // numbers. Changing one list alone would tie a choice to the wrong side.
    int16_t* codes[] = {&w_.Noriwaku.intUeType, &w_.Noriwaku.intSitaType, &w_.Noriwaku.intHidariType,
                        &w_.Noriwaku.intMigiType};
    const QString sides[] = {QStringLiteral("上側"), QStringLiteral("下側"), QStringLiteral("左側"), QStringLiteral("右側")};
    auto* v10 = new QGridLayout(Frame10);
    auto* v28 = new QGridLayout(Frame28);
    // The first two pairs belong to the vertical beam and scale with the vertical spacing, the
    // last two to the horizontal beam and the horizontal spacing. For i = 2 this gives OptionKon3
    // and imNum3 for the left side, stored in intHidariType and placed in column 0 of Frame28.
    for (int i = 0; i < 4; ++i) {
        QWidget* parent = i < 2 ? Frame10 : Frame28;
        kon_[size_t(i)] = makePair(QStringLiteral("OptionKon%1").arg(i + 1), QStringLiteral("imNum%1").arg(i + 1),
                                   sides[i], i < 2 ? QStringLiteral("×縦間隔") : QStringLiteral("×水平間隔"),
                                   codes[i], parent);
        (i < 2 ? v10 : v28)->addWidget(kon_[size_t(i)].frame, 0, i % 2);
    }
    ChkMinHaridashi = check(QStringLiteral("ChkMinHaridashi"),
                            QStringLiteral("張出し長がのり面指定範囲からはみ出した場合はカットする"), Frame10, [this] {
                                // The cut flag is an integer in the record, so the check state is
                                // stored as 1 or 0. The minimum length matters once cutting is on,
                                // and its box opens with the check mark.
                                w_.Noriwaku.intHaridashiCut = ChkMinHaridashi->isChecked() ? 1 : 0;
                                CommonControlEnable(box(QStringLiteral("imNMinHaridashi")), ChkMinHaridashi->isChecked());
                            });
    v10->addWidget(ChkMinHaridashi, 1, 0, 1, 2);
    auto* cut = new QHBoxLayout;
    cut->addWidget(new QLabel(QStringLiteral("ただし、カットした張出し長が"), Frame10));
    cut->addWidget(makeBox(QStringLiteral("imNMinHaridashi"), Frame10));
    cut->addWidget(new QLabel(QStringLiteral("(m)　未満となる場合は「配置不可」とする"), Frame10));
    cut->addStretch(1);
    v10->addLayout(cut, 2, 0, 1, 2);
    // Tells the user that clearing the check box does not permit an overhang outside the range:
    // the placement is then rejected as well.
    v10->addWidget(new QLabel(QStringLiteral("※チェックOFF（カットしない）の場合も、はみ出すと「配置不可」になります"), Frame10),
                   3, 0, 1, 2);
    auto* v6 = new QVBoxLayout(Frame6);
    v6->addWidget(Frame10);
    v6->addWidget(Frame28);

    auto* layout = new QGridLayout(page);
    layout->addWidget(Frame39, 0, 0);
    layout->addWidget(Frame4, 0, 1);
    layout->addWidget(Frame6, 1, 0, 1, 2);
    layout->setRowStretch(2, 1);
}

// The two groups of a block tab: lengths (pairs 1, 2) and clear spacings
// (pairs 3, 4), each a row of two frames.
static void blockGroups(QGridLayout* layout, int row, QGroupBox* a, QGroupBox* b)
{
    layout->addWidget(a, row, 0);
    layout->addWidget(b, row, 1);
}

// Works for a record type that has these four fields, which lets two block pages share it although
// their records differ.
template <class R>
static void blockCodes(R& rec, std::array<int16_t*, 4>& codes)
{
    // Lengths come first and clear spacings second. The pages build their pairs in this order, and
    // the method rules rely on it when they open pairs 0 and 1 or pairs 2 and 3.
    codes = {&rec.intTateType, &rec.intYokoType, &rec.intTateAkiType, &rec.intYokoAkiType};
}

// Builds a block page with three placement methods, two of which have a row of pairs of their own.
// It also holds the virtual beam width setting, whose formula is shown as a picture.
void Auto_Cal::buildHeibanTab()
{
    QFrame* page = FrameWork[TabHeiban];
    QGroupBox* Frame36 = groupBox(QStringLiteral("Frame36"), QStringLiteral("仮想梁幅の算出方法"), page);
    auto* h36 = new QHBoxLayout(Frame36);
    Picture1[0] = new QLabel(Frame36);
    Picture1[0]->setObjectName(QStringLiteral("Picture1_0"));
    h36->addWidget(Picture1[0]);
    auto* cmd3 = new QPushButton(QStringLiteral("仮想梁幅設定"), Frame36);
    cmd3->setObjectName(QStringLiteral("Command3"));
    connect(cmd3, &QPushButton::clicked, this, [this] {
        ui::guard(this, [this] {
            // The picture is drawn from the record after ShowForm has returned, so the order of
            // these two calls matters.
            frmH4::ShowForm(w_.Heiban.intKasouHari, w_.Heiban.intKasouHariLimit, this);
            ShowKasouHariPicture(0, w_.Heiban.intKasouHari);
        });
    });
    h36->addWidget(cmd3);
    QGroupBox* Frame40 = boxOutFrame(1, page, makeBox(QStringLiteral("imNumD1_1"), page), CmdD1[1]);

    QGroupBox* Frame15 = groupBox(QStringLiteral("Frame15"), QStringLiteral("配置方法"), page);
    auto* g15 = new QGridLayout(Frame15);
    // The method is stored here and not in SetHeiHaitiMode. Calling that function directly changes
    // the controls but leaves intHaitiType as it was.
    QButtonGroup* opt4 = optionGroup(QStringLiteral("Option4"), [this](int i) {
        w_.Heiban.intHaitiType = int16_t(i);
        SetHeiHaitiMode(i);
    });
    const QString methods[] = {QStringLiteral("長さを指定する"), QStringLiteral("空き間隔を指定する"),
                               QStringLiteral("地盤の許容支持力による最小形状")};
    std::array<int16_t*, 4> codes{};
    blockCodes(w_.Heiban, codes);
    const QString captions[] = {QStringLiteral("縦長"), QStringLiteral("横長"), QStringLiteral("縦方向"),
                                QStringLiteral("横方向")};
    // For i = 2 the pair is Optionhei3 with imNumhei3, the vertical clear spacing, and its choice
    // goes to intTateAkiType.
    for (int i = 0; i < 4; ++i)
        hei_[size_t(i)] = makePair(QStringLiteral("Optionhei%1").arg(i + 1), QStringLiteral("imNumhei%1").arg(i + 1),
                                   captions[i], QStringLiteral("×スパン長"), codes[size_t(i)], Frame15);
    // The options and their inputs alternate: method 0 in row 0 with the lengths in row 1, method
    // 1 in row 2 with the clear spacings in row 3. Method 2 in row 4 has no pairs.
    g15->addWidget(option(opt4, QStringLiteral("Option4"), 0, methods[0], Frame15), 0, 0, 1, 2);
    blockGroups(g15, 1, hei_[0].frame, hei_[1].frame);
    g15->addWidget(option(opt4, QStringLiteral("Option4"), 1, methods[1], Frame15), 2, 0, 1, 2);
    blockGroups(g15, 3, hei_[2].frame, hei_[3].frame);
    g15->addWidget(option(opt4, QStringLiteral("Option4"), 2, methods[2], Frame15), 4, 0, 1, 2);
    Label27 = new QLabel(Frame15);
    Label27->setObjectName(QStringLiteral("Label27"));
    g15->addWidget(Label27, 5, 0, 1, 2);
    auto* Label16 = new QLabel(QStringLiteral("10cmピッチの正方形で辺長を可変しますが、アンカー間隔やのり面指定範囲等の条件で、"
                                              "縦または横方向の辺長が限界になった場合は、片方の辺長のみ可変します。"),
                               Frame15);
    Label16->setWordWrap(true);
    g15->addWidget(Label16, 6, 0, 1, 2);

    auto* layout = new QGridLayout(page);
    layout->addWidget(Frame36, 0, 0);
    layout->addWidget(Frame40, 0, 1);
    layout->addWidget(Frame15, 1, 0, 1, 2);
    layout->setRowStretch(2, 1);
}

// Builds the page for the second block record. It has the same four pairs as the previous page,
// plus a fifth one for the beam that stays out of sight.
void Auto_Cal::buildJyujiTab()
{
    QFrame* page = FrameWork[TabJyuji];
    QGroupBox* Frame40 = boxOutFrame(2, page, makeBox(QStringLiteral("imNumD1_2"), page), CmdD1[2]);
    QGroupBox* Frame16 = groupBox(QStringLiteral("Frame16"), QStringLiteral("配置方法"), page);
    auto* g16 = new QGridLayout(Frame16);
    // Unlike Option4, this handler needs no store of its own, because SetJyuHaitiMode writes the
    // method to the record.
    QButtonGroup* opt10 = optionGroup(QStringLiteral("Option10"), [this](int i) { SetJyuHaitiMode(i); });
    std::array<int16_t*, 4> codes{};
    blockCodes(w_.Jyuji, codes);
    const QString captions[] = {QStringLiteral("縦長"), QStringLiteral("横長"), QStringLiteral("縦方向"),
                                QStringLiteral("横方向")};
    for (int i = 0; i < 4; ++i)
        jyu_[size_t(i)] = makePair(QStringLiteral("OptionJyu%1").arg(i + 1), QStringLiteral("imNumJyu%1").arg(i + 1),
                                   captions[i], QStringLiteral("×スパン長"), codes[size_t(i)], Frame16);
    g16->addWidget(option(opt10, QStringLiteral("Option10"), 0, QStringLiteral("長さを指定する"), Frame16), 0, 0, 1, 2);
    blockGroups(g16, 1, jyu_[0].frame, jyu_[1].frame);
    g16->addWidget(option(opt10, QStringLiteral("Option10"), 1, QStringLiteral("空き間隔を指定する"), Frame16), 2, 0, 1,
                   2);
    blockGroups(g16, 3, jyu_[2].frame, jyu_[3].frame);
    // The third option is hidden and not added to the grid, but it stays in the group. A stored
    // method 2 therefore still finds a button with that number instead of leaving another method
    // marked.
    QRadioButton* bearing =
        option(opt10, QStringLiteral("Option10"), 2, QStringLiteral("地盤の許容支持力による最小形状"), Frame16);
    bearing->hide();
    // The fixed-beam group: kept hidden; a stored method 2 shows "梁長固定".
    Frame26 = groupBox(QStringLiteral("Frame26"), QString(), Frame16);
    // The pair is made with empty captions because the standard texts do not fit: here button 0
    // fixes the beam width in mm and button 1 the beam length in m. The texts are set right after.
    jyu5_ = makePair(QStringLiteral("OptionJyu5"), QStringLiteral("imNumJyu5"), QString(), QString(),
                     &w_.Jyuji.intHariType, Frame26);
    jyu5_.group->button(0)->setText(QStringLiteral("梁幅固定"));
    jyu5_.group->button(1)->setText(QStringLiteral("梁長固定"));
    jyu5_.labels[0]->setText(QStringLiteral("(mm)"));
    jyu5_.labels[1]->setText(QStringLiteral("(m)"));
    auto* v26 = new QVBoxLayout(Frame26);
    v26->addWidget(jyu5_.frame);
    Frame26->hide();
    g16->addWidget(Frame26, 4, 0, 1, 2);

    Picture2 = new QLabel(page);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setPixmap(svgPicture(QStringLiteral("jyuji_block.svg")));
    auto* layout = new QGridLayout(page);
    layout->addWidget(Frame40, 0, 0);
    layout->addWidget(Frame16, 1, 0);
    // The picture spans both rows of the left column and is aligned to the top, so its height does
    // not shift the frames beside it.
    layout->addWidget(Picture2, 0, 1, 2, 1, Qt::AlignTop);
    layout->setRowStretch(2, 1);
}

// Builds the page for the continuous beams. It joins the virtual beam width setting with four
// overhangs and a cutting rule like those of the slope-frame page, but works on the Renzoku
// record.
void Auto_Cal::buildRenzokuTab()
{
    QFrame* page = FrameWork[TabRenzoku];
    QGroupBox* Frame40 = boxOutFrame(3, page, makeBox(QStringLiteral("imNumD1_3"), page), CmdD1[3]);
    QGroupBox* Frame37 = groupBox(QStringLiteral("Frame37"), QStringLiteral("仮想梁幅の算出方法"), page);
    auto* h37 = new QHBoxLayout(Frame37);
    // Index 1 is this page's picture and index 0 the one on the Heiban page; the same numbers are
    // passed to ShowKasouHariPicture.
    Picture1[1] = new QLabel(Frame37);
    Picture1[1]->setObjectName(QStringLiteral("Picture1_1"));
    h37->addWidget(Picture1[1]);
    auto* cmd4 = new QPushButton(QStringLiteral("仮想梁幅設定"), Frame37);
    cmd4->setObjectName(QStringLiteral("Command4"));
    connect(cmd4, &QPushButton::clicked, this, [this] {
        ui::guard(this, [this] {
            frmH4::ShowForm(w_.Renzoku.intKasouHari, w_.Renzoku.intKasouHariLimit, this);
            ShowKasouHariPicture(1, w_.Renzoku.intKasouHari);
        });
    });
    h37->addWidget(cmd4);
    QGroupBox* Frame5 = groupBox(QStringLiteral("Frame5_1"), QStringLiteral("横スパン数"), page);
    auto* h5 = new QHBoxLayout(Frame5);
    h5->addWidget(new QLabel(QStringLiteral("横梁におけるアンカーのスパン数"), Frame5));
    h5->addWidget(makeBox(QStringLiteral("imNumber8"), Frame5));
    h5->addWidget(new QLabel(QStringLiteral("(スパン)"), Frame5));

    QGroupBox* Frame29 = groupBox(QStringLiteral("Frame29"), QStringLiteral("張出し長"), page);
    QGroupBox* Frame33 = groupBox(QStringLiteral("Frame33"), QStringLiteral("縦梁"), Frame29);
    QGroupBox* Frame30 = groupBox(QStringLiteral("Frame30"), QStringLiteral("横梁"), Frame29);
    // Top, bottom, left and right, in step with the captions below.
    int16_t* codes[] = {&w_.Renzoku.intUeType, &w_.Renzoku.intSitaType, &w_.Renzoku.intHidariType,
                        &w_.Renzoku.intMigiType};
    const QString sides[] = {QStringLiteral("上側"), QStringLiteral("下側"), QStringLiteral("左側"), QStringLiteral("右側")};
    auto* g33 = new QGridLayout(Frame33);
    auto* g30 = new QGridLayout(Frame30);
    // Pairs 0 and 1 go to the vertical beam and pairs 2 and 3 to the horizontal one, in columns 0
    // and 1. Both directions carry the same ratio caption here. For i = 3 the pair is OptionRen4
    // with imNumRen4, the right side, in column 1 of Frame30.
    for (int i = 0; i < 4; ++i) {
        ren_[size_t(i)] = makePair(QStringLiteral("OptionRen%1").arg(i + 1), QStringLiteral("imNumRen%1").arg(i + 1),
                                   sides[i], QStringLiteral("×スパン長"), codes[i], i < 2 ? Frame33 : Frame30);
        (i < 2 ? g33 : g30)->addWidget(ren_[size_t(i)].frame, 0, i % 2);
    }
    Check4 = check(QStringLiteral("Check4"), QStringLiteral("張出し長がのり面指定範囲からはみ出した場合はカットする"), Frame33,
                   [this] {
                       // Stored as 1 or 0 like the flag of the slope-frame page; the minimum
                       // length in imNumber52 is open while the box is checked.
                       w_.Renzoku.intHaridashiCut = Check4->isChecked() ? 1 : 0;
                       CommonControlEnable(box(QStringLiteral("imNumber52")), Check4->isChecked());
                   });
    g33->addWidget(Check4, 1, 0, 1, 2);
    auto* cut = new QHBoxLayout;
    cut->addWidget(new QLabel(QStringLiteral("ただし、カットした張出し長が"), Frame33));
    cut->addWidget(makeBox(QStringLiteral("imNumber52"), Frame33));
    cut->addWidget(new QLabel(QStringLiteral("(m)　未満となる場合は「配置不可」とする"), Frame33));
    cut->addStretch(1);
    g33->addLayout(cut, 2, 0, 1, 2);
    g33->addWidget(new QLabel(QStringLiteral("※チェックOFF（カットしない）の場合も、はみ出すと「配置不可」になります"), Frame33),
                   3, 0, 1, 2);
    auto* v29 = new QVBoxLayout(Frame29);
    v29->addWidget(Frame33);
    v29->addWidget(Frame30);

    auto* layout = new QGridLayout(page);
    layout->addWidget(Frame37, 0, 0);
    layout->addWidget(Frame40, 0, 1);
    layout->addWidget(Frame5, 1, 0, 1, 2);
    layout->addWidget(Frame29, 2, 0, 1, 2);
    layout->setRowStretch(3, 1);
}

// Builds the product page. Its stored method has three values but just two radio buttons: the
// third value is button 0 together with the check box for clear spacing.
void Auto_Cal::buildProductsTab()
{
    QFrame* page = FrameWork[TabProducts];
    QGroupBox* Frame27 = groupBox(QStringLiteral("Frame27"), QStringLiteral("配置方法"), page);
    auto* g27 = new QGridLayout(Frame27);
    QButtonGroup* opt9 = optionGroup(QStringLiteral("Option9"), [this](int i) { SetNijiHaitiMode(i); });
    // The button numbers are the stored method values and do not follow the order on screen: the
    // smallest size is 1 and stands first, the largest size is 0 and stands below.
    g27->addWidget(option(opt9, QStringLiteral("Option9"), 1, QStringLiteral("最小寸法 （地盤支持力による最小形状）"), Frame27),
                   0, 0, 1, 3);
    Label31 = new QLabel(Frame27);
    Label31->setObjectName(QStringLiteral("Label31"));
    g27->addWidget(Label31, 0, 3);

    FrameMinOption = new QFrame(Frame27);
    FrameMinOption->setObjectName(QStringLiteral("FrameMinOption"));
    auto* gm = new QGridLayout(FrameMinOption);
    ChkPriorityTa = check(QStringLiteral("ChkPriorityTa"), QStringLiteral("許容アンカー力を優先する"), FrameMinOption,
                          [this] { w_.Niji.bolPriorityTa = ChkPriorityTa->isChecked(); });
    gm->addWidget(ChkPriorityTa, 0, 0, 1, 3);
    gm->addWidget(noteButton(QStringLiteral("VmFlatBtnPriorityTa"), FrameMinOption, [this] { DlgPriorityTa::ShowForm(this); }),
                  0, 3);
    ChkNoneHaichi = check(QStringLiteral("ChkNoneHaichi"), QStringLiteral("反力体の配置判定を無視する"), FrameMinOption,
                          [this] { w_.Niji.bolNoneHaichi = ChkNoneHaichi->isChecked(); });
    gm->addWidget(ChkNoneHaichi, 1, 0, 1, 3);
    gm->addWidget(noteButton(QStringLiteral("VmFlatBtnNoneHaichi"), FrameMinOption, [this] { DlgNoneHaichi::ShowForm(this); }),
                  1, 3);
    // The caption is provisional; ShowSemiPicture replaces it according to the product and the 45
    // degree setting. While the form is loading the handler returns early, so filling in the check
    // box neither overwrites the record nor opens the size input.
    ChkMinSize = check(QStringLiteral("ChkMinSize"), minSizeCaption(false, false), FrameMinOption, [this] {
        if (IsFormLoading)
            return;
        w_.Niji.bolMinSize = ChkMinSize->isChecked();
        EnableMinSize(w_.Niji.bolMinSize);
    });
    gm->addWidget(ChkMinSize, 2, 0);
    gm->addWidget(makeBox(QStringLiteral("imNMinSize"), FrameMinOption), 2, 1);
    LblMinSize = new QLabel(QStringLiteral("(cm) 以下は除外する"), FrameMinOption);
    LblMinSize->setObjectName(QStringLiteral("LblMinSize"));
    gm->addWidget(LblMinSize, 2, 2);
    CmdNijiList = new QPushButton(QStringLiteral("規格一覧"), FrameMinOption);
    CmdNijiList->setObjectName(QStringLiteral("CmdNijiList"));
    CmdNijiList->setEnabled(false); // the product tables of the reaction-structure library
    gm->addWidget(CmdNijiList, 2, 3);
    g27->addWidget(FrameMinOption, 1, 0, 1, 4);

    g27->addWidget(option(opt9, QStringLiteral("Option9"), 0, QStringLiteral("最大寸法 （配置可能な最大形状）"), Frame27), 2,
                   0, 1, 3);
    // Checking the box asks for method 2 and clearing it for method 0. It cannot be clicked under
    // method 1, because SetNijiHaitiMode disables it there.
    ChkAkikankaku = check(QStringLiteral("ChkAkikankaku"), QStringLiteral("空き間隔を指定（最小間隔）する"), Frame27,
                          [this] { SetNijiHaitiMode(ChkAkikankaku->isChecked() ? 2 : 0); });
    g27->addWidget(ChkAkikankaku, 3, 0, 1, 3);
    int16_t* codes[] = {&w_.Niji.intTateAkiType, &w_.Niji.intYokoAkiType};
    const QString captions[] = {QStringLiteral("縦方向"), QStringLiteral("横方向")};
    // Two pairs for the clear spacings, each two grid columns wide: i = 0 starts in column 0 and i
    // = 1 in column 2.
    for (int i = 0; i < 2; ++i) {
        niji_[size_t(i)] = makePair(QStringLiteral("OptionNiji%1").arg(i + 1), QStringLiteral("imNumNiji%1").arg(i + 1),
                                    captions[i], QStringLiteral("×スパン長"), codes[i], Frame27);
        g27->addWidget(niji_[size_t(i)].frame, 4, i * 2, 1, 2);
    }
    ChkSemiSquer45do = check(QStringLiteral("ChkSemiSquer45do"), QStringLiteral("反力体を 45°傾ける （セミスクエアのみ）"),
                             page, [this] {
                                 // The record must be written before ShowSemiPicture runs, since
                                 // the caption made there reads the flag from the record and not
                                 // from the check box.
                                 w_.Niji.bolSemiSquer45do = ChkSemiSquer45do->isChecked();
                                 ShowSemiPicture();
                             });
    PicSemi = new QLabel(page);
    PicSemi->setObjectName(QStringLiteral("PicSemi"));

    auto* layout = new QGridLayout(page);
    layout->addWidget(Frame27, 0, 0, 1, 2);
    layout->addWidget(ChkSemiSquer45do, 1, 0, Qt::AlignTop);
    layout->addWidget(PicSemi, 1, 1);
    layout->setRowStretch(2, 1);
}

// --- rules of the pairs and methods -----------------------------------------

void Auto_Cal::EnableFixedOrSpan(bool isFixed, ui::NumberBox* fixedBox, ui::NumberBox* ratioBox)
{
    // The two boxes get opposite states, so a pair in use has exactly one open input.
    CommonControlEnable(fixedBox, isFixed);
    CommonControlEnable(ratioBox, !isFixed);
}

// Shows a stored code in a pair and opens the matching box: button 0 stands for the fixed length,
// the other for the ratio. It does not write the code back to the record.
void Auto_Cal::SetPair(Pair& p, int16_t code)
{
    // A code without a button, as a damaged or foreign value would be, leaves the present
    // selection alone.
    if (QAbstractButton* b = p.group->button(code)) {
        // The group's signals are held back while the button is set, so showing a stored value is
        // not taken for a choice by the user.
        const QSignalBlocker quiet(p.group);
        b->setChecked(true);
    }
    // The state is read from the button and not from the code. The open box thus agrees with what
    // is shown even when the code matched no button.
    EnableFixedOrSpan(p.group->button(0)->isChecked(), p.fixed, p.ratio);
}

// Closes the four pairs and reopens the two that belong to the method: the lengths for 0, the
// clear spacings for 1. Method 2 finds its own size, so nothing is reopened, and an unknown value
// has the same effect.
void Auto_Cal::SetHeiHaitiMode(int method)
{
    for (Pair& p : hei_) {
        p.frame->setEnabled(false);
        CommonControlEnable(p.fixed, false);
        CommonControlEnable(p.ratio, false);
    }
    // Enabling the frame does not reopen boxes that were disabled one by one above. SetPair does
    // that from the stored code, so the earlier choice between fixed length and ratio comes back.
    const auto on = [this](Pair& p) {
        p.frame->setEnabled(true);
        SetPair(p, *p.code);
    };
    if (method == 0) {
        on(hei_[0]);
        on(hei_[1]);
    } else if (method == 1) {
        on(hei_[2]);
        on(hei_[3]);
    }
}

// Stores the method, opens its pairs and marks its button, so it serves both a click and a value
// set by code.
void Auto_Cal::SetJyuHaitiMode(int method)
{
    w_.Jyuji.intHaitiType = int16_t(method);
    // The fifth pair is included, so leaving method 2 closes the beam inputs as well.
    for (Pair* p : {&jyu_[0], &jyu_[1], &jyu_[2], &jyu_[3], &jyu5_}) {
        p->frame->setEnabled(false);
        CommonControlEnable(p->fixed, false);
        CommonControlEnable(p->ratio, false);
    }
    const auto on = [this](Pair& p) {
        p.frame->setEnabled(true);
        SetPair(p, *p.code);
    };
    if (method == 0) {
        on(jyu_[0]);
        on(jyu_[1]);
    } else if (method == 1) {
        on(jyu_[2]);
        on(jyu_[3]);
    } else if (method == 2) {
        // Only a stored record can hold it: the beam length is fixed.
        jyu5_.frame->setEnabled(true);
        // The record is changed here, not just the display: whatever beam type was stored, method
        // 2 sets it to 1, and SetPair shows that same value.
        w_.Jyuji.intHariType = 1;
        SetPair(jyu5_, 1);
    }
    // Brings the radio button into line when the method did not come from a click. The group is
    // silenced so that this cannot start the handler and enter the function again; a method
    // without a button is passed over.
    if (QAbstractButton* b = groups_.value(QStringLiteral("Option10"))->button(method)) {
        const QSignalBlocker quiet(b->group());
        b->setChecked(true);
    }
}

// Turns a radio button or check box choice into the stored method and opens the inputs that go
// with it. It leaves the radio buttons themselves as they are.
void Auto_Cal::SetNijiHaitiMode(int method)
{
    // The radio button for the largest size sends 0 whether or not clear spacings are asked for.
    // With the check box set, 0 becomes 2, which is stored and opens both pairs; 1 and 2 pass
    // through unchanged.
    int m = method;
    if (method == 0 && ChkAkikankaku->isChecked())
        m = 2;
    w_.Niji.intHaitiType = int16_t(m);
    const bool on = m == 2;
    // The boxes are closed first, and under method 2 SetPair reopens one in each pair according to
    // its stored code.
    for (Pair& p : niji_) {
        p.frame->setEnabled(on);
        CommonControlEnable(p.fixed, false);
        CommonControlEnable(p.ratio, false);
        if (on)
            SetPair(p, *p.code);
    }
    // Method 1 disables this check box but keeps its mark, so going back to the largest size gives
    // method 2 again if it was set. The three options below work the other way round and are open
    // under method 1 alone.
    ChkAkikankaku->setEnabled(method != 1);
    ChkPriorityTa->setEnabled(method == 1);
    ChkMinSize->setEnabled(method == 1);
    ChkNoneHaichi->setEnabled(method == 1);
    // The size input needs two conditions: the smallest-size method and the stored exclusion flag.
    // With the flag set but method 0 or 2 chosen it stays closed, and the flag is kept.
    EnableMinSize(m == 1 && w_.Niji.bolMinSize);
}

// Switches the size box and its label without touching bolMinSize, which lets SetNijiHaitiMode
// close the input and still keep the user's setting.
void Auto_Cal::EnableMinSize(bool enabled)
{
    CommonControlEnable(box(QStringLiteral("imNMinSize")), enabled);
    LblMinSize->setEnabled(enabled);
}

// The parameter box is the picture index and hides the member function of that name inside this
// method.
void Auto_Cal::ShowKasouHariPicture(int box, int formula)
{
    // Formulas 0 to 7 have a picture: 3 loads h4_3.svg. Other values clear the label, so that no
    // picture from an earlier formula remains.
    if (formula >= 0 && formula <= 7)
        Picture1[size_t(box)]->setPixmap(svgPicture(QStringLiteral("h4_%1.svg").arg(formula)));
    else
        Picture1[size_t(box)]->clear();
}

// Updates the picture and the exclusion caption together. The picture follows the check box and
// the caption follows the record, so both must hold the same value when this is called.
void Auto_Cal::ShowSemiPicture()
{
    PicSemi->setPixmap(svgPicture(ChkSemiSquer45do->isChecked() ? QStringLiteral("semi_2.svg") : QStringLiteral("semi_1.svg")));
    ChkMinSize->setText(minSizeCaption(isSemiSquare(p_.gHanInf), w_.Niji.bolSemiSquer45do));
}

} // namespace tervan
