/*
 * Builds the ordered list of ScriptOp entries that a report replay later turns into pages or a
 * document. Each method of ReportScript fills one entry and appends it to ops_, so the order of
 * calls is the order of output and a page's fills must follow its place(). Numbers are checked by
 * isUnsetValue and formatted here, with unit_ choosing between the gravitational and the SI
 * format, so the entries carry finished text. Unit captions come from a fixed table keyed by the
 * gravitational label.
 */
#include "reaction/report/reportscript.h"

#include "reaction/report/formlookup.h"

#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"

#include <QHash>

namespace kovo {

// The factor puts the limit just above the Single marker, at about −9.99999E+37, so rounding in
// the widening cannot hide it; anything lower, the Double marker included, also counts. The
// Integer marker must match exactly: −32768 is unset, −32767 is a number.
bool isUnsetValue(double value)
{
    // −1E+38 arrives widened from Single; −1E+308 is the Double marker.
    return value <= double(vb::UnsetSingle) * 0.999999 || value == double(vb::UnsetInteger);
}

namespace {

// Brackets are kept apart from the units, so one prefix and suffix serve both unit systems. The
// strings are read as UTF-8.
struct LabelText {
    const char* prefix;
    const char* grav;
    const char* si;
    const char* suffix;
};

// Keys must match character for character, full-width signs included. The trailing 1 in "kgf／cm1"
// exists only in the key: it prints the same "kgf/cm" as "kgf／cm" but selects kN/m instead of
// N/mm.
const QHash<QString, LabelText>& labelTable()
{
    static const QHash<QString, LabelText> table = {
        {QStringLiteral("tf／本"), {"", "tf/本", "kN/本", ""}},
        {QStringLiteral("tf／m"), {"", "tf/m", "kN/m", ""}},
        {QStringLiteral("kgf／cm"), {"", "kgf/cm", "N/mm", ""}},
        {QStringLiteral("kgf／cm1"), {"", "kgf/cm", "kN/m", ""}},
        {QStringLiteral("（kgf／cm1"), {"(", "kgf/cm", "kN/m", ""}},
        {QStringLiteral("tf・m"), {"", "tf･m", "kN･m", ""}},
        {QStringLiteral("tf"), {"", "tf", "kN", ""}},
        {QStringLiteral("tf／ヶ所"), {"", "tf/ヶ所", "kN/ヶ所", ""}},
        {QStringLiteral("cm"), {"", "cm", "mm", ""}},
        {QStringLiteral("kgf"), {"", "kgf", "N", ""}},
        {QStringLiteral("kgf・cm"), {"", "kgf･cm", "N･mm", ""}},
        {QStringLiteral("（tf／本"), {"(", "tf/本", "kN/本", ""}},
        {QStringLiteral("（tf／m"), {"(", "tf/m", "kN/m", ""}},
        {QStringLiteral("（kgf／cm"), {"(", "kgf/cm", "N/mm", ""}},
        {QStringLiteral("（tf・m"), {"(", "tf･m", "kN･m", ""}},
        {QStringLiteral("（tf"), {"(", "tf", "kN", ""}},
        {QStringLiteral("（tf／ヶ所"), {"(", "tf/ヶ所", "kN/ヶ所", ""}},
        {QStringLiteral("（cm"), {"(", "cm", "mm", ""}},
        {QStringLiteral("cm／m"), {"(", "cm", "m", ""}},
        {QStringLiteral("（kgf"), {"(", "kgf", "N", ""}},
        {QStringLiteral("（kgf・cm"), {"(", "kgf･cm", "N･mm", ""}},
        {QStringLiteral("（tf／本）"), {"(", "tf/本", "kN/本", ")"}},
        {QStringLiteral("（tf／m）"), {"(", "tf/m", "kN/m", ")"}},
        {QStringLiteral("（kgf／cm）"), {"(", "kgf/cm", "N/mm", ")"}},
        {QStringLiteral("（tf・m）"), {"(", "tf･m", "kN･m", ")"}},
        {QStringLiteral("（tf）"), {"(", "tf", "kN", ")"}},
        {QStringLiteral("（tf／ヶ所）"), {"(", "tf/ヶ所", "kN/ヶ所", ")"}},
        {QStringLiteral("（cm）"), {"(", "cm", "mm", ")"}},
        {QStringLiteral("（kgf）"), {"(", "kgf", "N", ")"}},
        {QStringLiteral("（kgf・cm）"), {"(", "kgf･cm", "N･mm", ")"}},
        {QStringLiteral("kg／m）"), {"", "kg/m)", "kg/m)", ""}},
    };
    return table;
}

} // namespace

QString unitLabelText(const QString& label, int16_t unitSystem)
{
    const auto it = labelTable().constFind(label);
    if (it == labelTable().constEnd())
        return {};
    const LabelText& t = it.value();
    // "（tf／m）" gives "(tf/m)" for unit system 1 and "(kN/m)" for 2; any value other than 1 takes
    // the SI text.
    return QString::fromUtf8(t.prefix) + QString::fromUtf8(unitSystem == 1 ? t.grav : t.si)
        + QString::fromUtf8(t.suffix);
}

void ReportScript::place(const QString& stem, const QString& countText, bool continued, int32_t top)
{
    ScriptOp op;
    op.kind = ScriptOp::Place;
    op.stem = formStem(stem);
    op.countText = countText;
    op.continued = continued;
    op.top = top;
    ops_.append(op);
}

void ReportScript::endPage(bool continued)
{
    ScriptOp op;
    op.kind = ScriptOp::EndPage;
    op.continued = continued;
    ops_.append(op);
}

void ReportScript::newSheet()
{
    ScriptOp op;
    op.kind = ScriptOp::NewSheet;
    ops_.append(op);
}

void ReportScript::deleteLastLines(int32_t times)
{
    ScriptOp op;
    op.kind = ScriptOp::DeleteLines;
    op.count = times;
    ops_.append(op);
}

void ReportScript::pageNumbers(int32_t align, int32_t headerFooter)
{
    ScriptOp op;
    op.kind = ScriptOp::PageNumbers;
    // PageNumbers has no alignment field of its own: it travels in count, which DeleteLines uses
    // for its repetitions.
    op.count = align;
    op.extra = headerFooter;
    ops_.append(op);
}

void ReportScript::text(const QString& field, const QString& text, DocMode mode)
{
    ScriptOp op;
    op.kind = ScriptOp::Fill;
    op.field = field;
    op.text = text;
    op.mode = mode;
    ops_.append(op);
}

void ReportScript::textOnly(const QString& field, const QString& text)
{
    ScriptOp op;
    op.kind = ScriptOp::Fill;
    op.field = field;
    op.text = text;
    // Stops the paper replay from going on to name_1, name_2 and so on; text() leaves this at its
    // default of true.
    op.copies = false;
    ops_.append(op);
}

void ReportScript::value(const QString& field, double value, const QString& format, DocMode mode)
{
    // Nothing is appended for an unset marker, not even an empty fill.
    if (isUnsetValue(value))
        return;
    text(field, vb::Format(value, format), mode);
}

void ReportScript::valueUnit(const QString& field, double value, const QString& gravFormat,
                             const QString& siFormat, DocMode mode)
{
    // The parameter value hides the method of the same name, hence this->.
    this->value(field, value, unit_ == 1 ? gravFormat : siFormat, mode);
}

void ReportScript::unitLabel(const QString& label, DocMode mode)
{
    // The label doubles as the field name. A label that is not in the table still appends a fill,
    // with empty text.
    text(label, unitLabelText(label, unit_), mode);
}

void ReportScript::scriptL(const QString& field)
{
    ScriptOp op;
    op.kind = ScriptOp::ScriptL;
    op.field = field;
    ops_.append(op);
}

void ReportScript::picture(const QString& field, const QString& pictureName, double heightMm, double widthMm)
{
    ScriptOp op;
    op.kind = ScriptOp::Picture;
    op.field = field;
    op.text = pictureName;
    op.height = heightMm;
    op.width = widthMm;
    ops_.append(op);
}

void ReportScript::textBox(const QString& field, const QString& text)
{
    ScriptOp op;
    op.kind = ScriptOp::TextBox;
    op.field = field;
    op.text = text;
    ops_.append(op);
}

// Gives an empty string for an unset marker, so passing the result to text() appends an empty fill
// where valueUnit() would append none.
QString ReportScript::fmtUnit(double value, const QString& gravFormat, const QString& siFormat) const
{
    if (isUnsetValue(value))
        return {};
    return vb::Format(value, unit_ == 1 ? gravFormat : siFormat);
}

} // namespace kovo
