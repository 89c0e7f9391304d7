// The installation-range sheet: one landscape page per reaction-structure
// family, the pattern's header, up to ten ranges and their totals.

#include "main/report/preview.h"
#include "main/report/previewjob.h"

#include "platform/report/reportengine.h"

namespace tervan::preview {

namespace {

// Ties a field of the layout to a cell of the range. The name lacks the range number, which
// drawSheet appends, and the cell counts from 0.
struct RowField {
    const char* name;
    int cell;
};

// The row fields of each sheet in the order they are set, with the range's
// cell they print.
const std::vector<RowField>& rowFields(int sheet)
{
    // The tables are built on the first call and live until the program ends, so the returned
    // references stay valid.
    static const std::vector<RowField> frames = {
        {"縦スパン数", 0}, {"上張出長", 1}, {"下張出長", 2}, {"梁幅", 5}, {"部材高", 6}, {"主鉄筋", 7}, {"本数", 8},
        {"スターラップ", 9}, {"間隔", 10}, {"のり面勾配", 12}, {"取付角", 13}, {"アンカー概算工費", 14},
        {"反力体概算工費", 15}, {"維持概算工費", 16}, {"概算工費合計", 17}};
    // Differs from the frames in its lengths: cells 3 and 4 take the place of the overhangs in 1
    // and 2.
    static const std::vector<RowField> blocks = {
        {"縦スパン数", 0}, {"縦長", 3}, {"横幅", 4}, {"梁幅", 5}, {"部材高", 6}, {"主鉄筋", 7}, {"本数", 8},
        {"スターラップ", 9}, {"間隔", 10}, {"のり面勾配", 12}, {"取付角", 13}, {"アンカー概算工費", 14},
        {"反力体概算工費", 15}, {"維持概算工費", 16}, {"概算工費合計", 17}};
    // One product name, cell 11, replaces the section and reinforcement fields.
    static const std::vector<RowField> products = {
        {"縦スパン数", 0}, {"縦長", 3}, {"横幅", 4}, {"規格名", 11}, {"のり面勾配", 12}, {"取付角", 13},
        {"アンカー概算工費", 14}, {"反力体概算工費", 15}, {"維持概算工費", 16}, {"概算工費合計", 17}};
    // As the frames, but without the stirrup cells 9 and 10.
    static const std::vector<RowField> grasp = {
        {"縦スパン数", 0}, {"上張出長", 1}, {"下張出長", 2}, {"梁幅", 5}, {"部材高", 6}, {"主鉄筋", 7}, {"本数", 8},
        {"のり面勾配", 12}, {"取付角", 13}, {"アンカー概算工費", 14}, {"反力体概算工費", 15}, {"維持概算工費", 16},
        {"概算工費合計", 17}};
    switch (sheet) {
    case 1: return frames;
    case 2: return blocks;
    case 3: return products;
    // Sheet 4 comes here; PrintSettiHanni has already turned away numbers outside 1 to 4.
    default: return grasp;
    }
}

// Landscape A4: the paper comes from the sheet's layout file.
void landscapeSetUp(::report::ReportEngine& c)
{
    c.SetPrinter(1);
    c.TopMargin(0);
    c.SetPrinter(3);
}

// Runs one complete job of one page, from beginJob to End.
void drawSheet(::report::ReportEngine& c, const PrintContext& ctx, int sheet, const autodesign::SettiSheetData& d,
               bool ijikanri)
{
    const QString withIji = QStringLiteral("設置範囲%1.jfm").arg(sheet);
    beginJob(c, ctx, withIji);
    landscapeSetUp(c);
    // The job opens with the layout that has the upkeep cost, and this picks the one to draw:
    // sheet 2 without upkeep takes 設置範囲2_1.jfm.
    useForm(c, ctx.formFolder, ijikanri ? withIji : QStringLiteral("設置範囲%1_1.jfm").arg(sheet));

    c.SetFieldText(QStringLiteral("タイトル"), d.title);
    c.SetFieldText(QStringLiteral("アンカー水平間隔"), d.pattern[0]);
    c.SetFieldText(QStringLiteral("縦間隔"), d.pattern[1]);
    c.SetFieldText(QStringLiteral("設計アンカー力"), d.pattern[2]);
    c.SetFieldText(QStringLiteral("アンカー傾角"), d.pattern[3]);
    if (sheet == 3 && d.semiSquare45 != 0)
        c.SetFieldText(QStringLiteral("SemiSquerComment"), QStringLiteral("※反力体は45°傾ける"));
    if (d.limitOn != 0)
        c.SetFieldText(QStringLiteral("取付制限値"),
                       QStringLiteral("アンカー取付角の制限値 ＝　± ") + d.limitText + QStringLiteral("  (°)"));

    const QString iji = QStringLiteral("維持概算工費");
    for (int n = 1; n <= autodesign::kHanReptRanges; ++n) {
        const auto& cells = d.rows[size_t(n)]; // cell k at k + 1
        // The first range without a span count ends the list, so filled ranges must stand together
        // from 1 on.
        if (cells[1].isEmpty())
            break;
        for (const RowField& f : rowFields(sheet)) {
            const QString base = QString::fromUtf8(f.name);
            // The upkeep field is left out together with its total below, in step with the layout
            // chosen above.
            if (base == iji && !ijikanri)
                continue;
            // For range 2 the entry 梁幅 with cell 5 fills the field 梁幅2 from cells[6].
            c.SetFieldText(base + QString::number(n), cells[size_t(f.cell + 1)]);
        }
    }
    // The totals use the suffix 11, one past the ten ranges.
    c.SetFieldText(QStringLiteral("アンカー概算工費11"), d.totals[0]);
    c.SetFieldText(QStringLiteral("反力体概算工費11"), d.totals[1]);
    if (ijikanri)
        c.SetFieldText(QStringLiteral("維持概算工費11"), d.totals[2]);
    c.SetFieldText(QStringLiteral("概算工費合計11"), d.totals[3]);
    c.DrawForm();
    c.NewPage();
    c.End();
}

} // namespace

// Returns the number of pages printed, 1 or 0.
int16_t PrintSettiHanni(::report::ReportEngine& c, const PrintContext& ctx, int16_t sheet,
                        const autodesign::SettiSheetData& data, bool ijikanri)
{
    // A sheet number outside 1..4 opens no job: nothing drawn, no page.
    if (sheet < 1 || sheet > 4)
        return 0;
    drawSheet(c, ctx, sheet, data, ijikanri);
    return 1;
}

} // namespace tervan::preview
