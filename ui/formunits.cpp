/*
 * Switches the controls of a form to the other unit system, and holds helpers for filling and
 * enabling inputs. SetFormUnitCaptions walks the child widgets and picks the conversion by object
 * name and class: number boxes take format and limits from their Tag, labels get new unit texts,
 * and grids get other decimals. tagFormat is the link between a Tag and the format that
 * SetNumberBoxValue later rounds to.
 */
#include "ui/formunits.h"

#include "ui/numberbox.h"
#include "ui/showform.h"
#include "ui/colors.h"

#include "common/vb/vberror.h"
#include "common/vb/vbformat.h"
#include "common/vb/vbnum.h"
#include "platform/grid/sheetmodel.h"
#include "platform/msg/messagebox.h"
#include "ui/sheetview.h"

#include <QLabel>
#include <QWidget>

#include <cmath>

namespace ui {
namespace {

// A control without the property gives an empty string, which the callers take as "leave this as
// it is".
QString tagOf(const QObject& control)
{
    return control.property("Tag").toString();
}

void convertNumberBox(NumberBox& box)
{
    const QString tag = tagOf(box);
    if (tag.isEmpty())
        return;
    const TagFormat f = tagFormat(tag);
    box.setFormat(f.format);
    box.setDisplayFormat(f.displayFormat);
    box.setMinValue(0);
    box.setMaxValue(f.maxValue);
}

void convertLabel(QLabel& label)
{
    QString caption = label.text();
    // Each call replaces one occurrence at most. "(kgf)" includes the closing bracket, so it does
    // not catch "(kgf・cm)", which has its own line; "(tf" is left open, so "(tf・m)" becomes
    // "(kN・m)".
    caption = ReplaceFirst(caption, QStringLiteral("(kgf/cm"), QStringLiteral(" ( N/mm"));
    caption = ReplaceFirst(caption, QStringLiteral("(kgf)"), QStringLiteral("(N)"));
    caption = ReplaceFirst(caption, QStringLiteral("(tf"), QStringLiteral("(kN"));
    caption = ReplaceFirst(caption, QStringLiteral("(kgf・cm)"), QStringLiteral("(N・mm)"));
    label.setText(caption);
    const QString tag = tagOf(label);
    // A Tag replaces the whole caption, including the units exchanged above.
    if (!tag.isEmpty())
        label.setText(tag);
}

void convertGrid(SheetView& view)
{
    grid::SheetModel* sheet = view.sheet();
    if (!sheet)
        return;
    const QString name = view.objectName();
    constexpr int All = grid::SheetModel::All;
    if (name == QLatin1String("spdKyoyou")) {
        // Adds one decimal to what row 1 has now, so the result depends on the number of calls: 1
        // becomes 2, and a second call would make it 3. The other branches set fixed values.
        for (int c = 1; c <= sheet->columnCount(); ++c)
            sheet->setDecimals(c, 1, sheet->cell(c, 1).decimals + 1);
    } else if (name == QLatin1String("spdGrasp")) {
        sheet->setDecimals(1, All, 1);
    } else if (name == QLatin1String("spdShiatsu") || name == QLatin1String("spdShiatsuS")
               || name == QLatin1String("spdShiatsuD")) {
        sheet->setDecimals(1, 1, 1);
    } else if (name == QLatin1String("spdKeijou") || name == QLatin1String("spdKeijouS")
               || name == QLatin1String("spdKeijouH")) {
        // Grids of these names are told apart by their Index property; only Index 1 is changed, in
        // row 6.
        if (view.property("Index").toInt() == 1 && view.property("Index").isValid())
            sheet->setDecimals(All, 6, 2);
    }
}

void convertResultGrid(const QWidget& form, SheetView& view)
{
    grid::SheetModel* sheet = view.sheet();
    if (!sheet)
        return;
    constexpr int All = grid::SheetModel::All;
    // Form and grid name must both match, so a grid of the same name on another form keeps its
    // decimals.
    if (form.objectName() == QLatin1String("frmKHRes1") && view.objectName() == QLatin1String("grdKHRes1")) {
        for (int c : {14, 16, 17})
            sheet->setDecimals(c, All, 2);
    } else if (form.objectName() == QLatin1String("frmBR2") && view.objectName() == QLatin1String("grdBRRes1")) {
        for (int c : {4, 6, 7, 11, 15})
            sheet->setDecimals(c, All, 1);
    }
}

} // namespace

TagFormat tagFormat(const QString& tag)
{
    // The first character is the number of integer digits, the second the number of decimals. "52"
    // gives k 5 and m 2: format "####0.00" and a maximum of 100000 - 0.01. "3" gives "##0" and
    // 1000 - 1 = 999.
    const int k = int(vb::Val(tag.left(1)));
    const int m = tag.size() > 1 ? int(vb::Val(tag.mid(1, 1))) : 0;
    TagFormat f;
    f.format = QString(std::max(k - 1, 0), QLatin1Char('#')) + QLatin1Char('0');
    if (m != 0)
        f.format += QLatin1Char('.') + QString(m, QLatin1Char('0'));
    f.displayFormat = f.format + QStringLiteral(";;");
    // Computed in single precision, so the limit for "52" is the float nearest to 99999.99,
    // slightly above it.
    const float high = float(std::pow(10.0f, float(k))) - float(std::pow(10.0f, float(-m)));
    f.maxValue = double(high);
    return f;
}

void SetNumberBoxValue(NumberBox& box, std::optional<double> value)
{
    if (!value)
        return;
    double v = *value;
    if (v < box.minValue())
        v = box.minValue();
    if (v > box.maxValue())
        v = box.maxValue();
    // Rounds by way of the box's own format after the limits are applied, so the value held has no
    // more decimals than the format: 12.6 with "##0" is stored as 13.
    box.setValue(vb::CDblText(vb::Format(v, box.format())));
}

// Null, invalid and empty text leave the box untouched. Other text is converted by CDblText; a
// value of another type that has no number form raises a type mismatch.
void SetNumberBoxValue(NumberBox& box, const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return;
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text.isEmpty())
            return;
        SetNumberBoxValue(box, std::optional<double>(vb::CDblText(text)));
        return;
    }
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (!ok)
        throw vb::VbError(vb::ErrNo::TypeMismatch);
    SetNumberBoxValue(box, std::optional<double>(v));
}

void SetFormUnitCaptions(QWidget& form)
{
    // The search includes nested children. The tests below are independent of each other, and a
    // grid goes through convertResultGrid whatever its prefix.
    for (QWidget* control : form.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (name.startsWith(QLatin1String("imn"), Qt::CaseInsensitive)) {
            if (auto* box = qobject_cast<NumberBox*>(control))
                convertNumberBox(*box);
        }
        if (name.startsWith(QLatin1String("lbl"), Qt::CaseInsensitive)
            || name.startsWith(QLatin1String("label"), Qt::CaseInsensitive)) {
            if (auto* label = qobject_cast<QLabel*>(control))
                convertLabel(*label);
        }
        if (auto* view = qobject_cast<SheetView*>(control)) {
            if (name.startsWith(QLatin1String("spd"), Qt::CaseInsensitive))
                convertGrid(*view);
            convertResultGrid(form, *view);
        }
    }
}

QString ReplaceFirst(const QString& text, const QString& find, const QString& replacement)
{
    // An empty search text would be found at position 0 and put the replacement in front, so it
    // counts as not found.
    const qsizetype at = find.isEmpty() ? -1 : text.indexOf(find, 0, Qt::CaseSensitive);
    if (at < 0)
        return text;
    return text.left(at) + replacement + text.mid(at + find.size());
}

// On a mismatch the user is told here; the caller only has to act on false.
bool CheckUnitSystem(int16_t tableUnit, int unitSwitch)
{
    if (tableUnit == unitSwitch)
        return true;
    msg::MsgBox(QStringLiteral("代入する数値の単位系が違います。"), msg::vbOKOnly, QStringLiteral("TERVANwin"));
    return false;
}

void EnableInput(QWidget& control, int16_t flag)
{
    // Any value but 0 enables, so VB's True (-1) works as well as 1.
    control.setEnabled(flag != 0);
    setBackColor(control, flag != 0 ? WindowBackground : ButtonFace);
}

void UnloadAllForms(FormRegistry& registry)
{
    registry.closeAll();
}

} // namespace ui
