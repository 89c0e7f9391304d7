/*
 * Decides from the kind, the structure model and the product selectors what the settings dialog
 * shows and accepts. Apart from RememberKindOfGroup and ApplyLoadPages, which change the array
 * passed to them, the functions only compute a result from their arguments. VisiblePages builds
 * the full page set and leaves the load pages to ApplyLoadPages, so a model change alone gives the
 * same pages as a full rebuild.
 */
#include "reaction/setting/settingrules.h"

#include "reaction/section/sectiontypes.h"

namespace kovo::setting {

int16_t GetKindGroup(int16_t kind)
{
    if (kind >= 0 && kind <= 4)
        return 0;
    // Kinds 17 and 19 belong to group 1 although their neighbours 16, 18 and 20 are in group 2.
    if ((kind >= 5 && kind <= 10) || kind == 17 || kind == 19)
        return 1;
    // Negative kinds end up here too, so the result is a valid index for LastKinds whatever the
    // kind.
    return 2;
}

int16_t GroupStartKind(int16_t group)
{
    static constexpr int16_t starts[3] = {0, 5, 14};
    return group >= 0 && group <= 2 ? starts[group] : 0;
}

int16_t OpeningKind(int16_t kind)
{
    return kind < 0 || kind >= KindCount ? int16_t(0) : kind;
}

LastKinds NewLastKinds()
{
    return {NoKind, NoKind, NoKind};
}

void RememberKindOfGroup(LastKinds& last, int16_t kind)
{
    // The chosen kind goes in first so that the loop fills only the other groups. From a new list,
    // kind 12 gives {0, 5, 12}; choosing kind 7 next gives {0, 7, 12}.
    last[std::size_t(GetKindGroup(kind))] = kind;
    for (int16_t g = 0; g < 3; ++g)
        if (last[std::size_t(g)] == NoKind)
            last[std::size_t(g)] = GroupStartKind(g);
}

void ApplyLoadPages(PageSet& pages, int16_t kind, int16_t kouzou)
{
    const bool castInPlace = kind >= 0 && kind <= 4;
    // A model other than 0 has page 5 as its single load page. Each branch writes all three pages,
    // so nothing of the previous model stays visible.
    if (kouzou != 0) {
        pages[3] = pages[4] = false;
        pages[5] = castInPlace;
        return;
    }
    pages[5] = false;
    pages[3] = kind == 0 || kind == 1 || kind == 4;
    pages[4] = kind == 2 || kind == 3;
}

PageSet VisiblePages(int16_t kind, int16_t kouzou, int16_t wakuCalcType)
{
    PageSet p{};
    p[0] = p[10] = p[12] = true;
    switch (kind) {
    case 0:
    case 1:
        p[1] = p[6] = true;
        // For the slope frames, page 7 and the pair 8 and 9 exclude each other.
        if (wakuCalcType == 0)
            p[8] = p[9] = true;
        else
            p[7] = true;
        break;
    case 2:
    case 3:
        p[2] = p[6] = p[7] = true;
        break;
    case 4:
        p[1] = p[6] = p[7] = true;
        break;
    case 5:
        p[7] = p[11] = true;
        break;
    default:
        break;
    }
    // Products keep pages 3 to 5 hidden, as the set starts out all false. Kind 0 with model 0 and
    // calculation type 0 shows 0, 1, 3, 6, 8, 9, 10 and 12.
    if (kind >= 0 && kind <= 4)
        ApplyLoadPages(p, kind, kouzou);
    return p;
}

int ModelFrameOf(int16_t kind)
{
    if (kind == 0 || kind == 1 || kind == 4)
        return 0;
    if (kind == 2 || kind == 3)
        return 1;
    return -1;
}

QString ModelFrameCaption(int16_t kind)
{
    switch (kind) {
    case 0:
    case 1:
        return QStringLiteral("枠を梁のモデルとして検討");
    // Kind 4 shares this caption with kind 2 but sits in frame 0, while kind 2 sits in frame 1, so
    // the frame and caption are chosen separately.
    case 2:
    case 4:
        return QStringLiteral("板の中に仮想梁を想定するモデルとして検討");
    case 3:
        return QStringLiteral("十字ブロックを梁のモデルとして検討");
    default:
        return {};
    }
}

bool FormulaFrameVisible(int16_t kind, int16_t kouzou)
{
    return kouzou == 0 && kind != 2 && kind != 3;
}

bool MmaxCorrectionVisible(int16_t kouzou)
{
    return kouzou == 1;
}

bool MmaxPositionVisible(int16_t kind, int16_t kouzou)
{
    return kouzou != 1 && (kind == 2 || kind == 3);
}

bool IsUragomeTankaProduct(const typHanInf& rec)
{
    switch (rec.Type_Han) {
    case 6:
    case 7:
    case 11:
    case 17:
    case 18:
        return true;
    case 12:
        // GetUragomeProductIndex gives -1 for the same type 3, and the two must stay in agreement.
        return rec.Type_KTB != 3;
    default:
        return false;
    }
}

int16_t GetUragomeProductIndex(const typHanInf& rec)
{
    switch (rec.Type_Han) {
    case 6:
        return rec.Type_PC[0];
    case 7:
        return rec.Type_PUC[0];
    case 11:
        // The selector of kind 11 counts the square plate as 0 and the cross as 1, so it is
        // translated to 2 and 0. Kinds 6, 7, 12 and 18 already count in the order of the plate
        // shapes.
        return rec.Type_FFU == 0 ? int16_t(2) : int16_t(0);
    case 12:
        return rec.Type_KTB == 3 ? int16_t(-1) : rec.Type_KTB;
    case 17:
        // Kind 17 has just cross and square, so its selector 1 becomes shape 2.
        return rec.Type_RCC != 0 ? int16_t(2) : int16_t(0);
    case 18:
        return rec.Type_KIT;
    default:
        return -1;
    }
}

bool CheckUragomeSizeOrder(const CDataUragome& uragome)
{
    if (!uragome.SetSizeList)
        return true;
    // Starts below any real size, so that a first size of 0 passes.
    int32_t last = -1;
    for (int32_t size : *uragome.SetSizeList) {
        // An empty class leaves the last size standing: 300, empty, 200 is refused because 200 is
        // compared with 300.
        if (size == section::UnsetLong)
            continue;
        if (size < last)
            return false;
        last = size;
    }
    return true;
}

QString MmaxCoefficientText(int col, int row)
{
    static const char* const table[6][4] = {
        {"Km", "-1/8", "-1/10", "-1/9"},
        {"Ks", "5/8", "3/5", "3/5"},
        {"Km", "-1/10", "-1/10", "-1/10"},
        {"Ks", "3/5", "3/5", "3/5"},
        {"Km", "-1/8", "-1/10", "-3/28"},
        {"Ks", "5/8", "3/5", "17/28"},
    };
    // Both arguments count from 1, and column 1 holds the row label; column 4 of row 5 gives
    // "-3/28".
    if (col < 1 || col > 4 || row < 1 || row > 6)
        return {};
    return QString::fromUtf8(table[row - 1][col - 1]);
}

} // namespace kovo::setting
