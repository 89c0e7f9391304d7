/*
 * Supplies the steel windows with named widgets, rendered sketches, a conversion between number
 * boxes and Single values with an unset marker, and a report call that switches the module state
 * for its duration. The widgets get object names so a window can look them up later. The report
 * scope lives in the shared module state, which the report call must leave switched off.
 */
#include "reaction/forms/steelparts.h"

#include "reaction/forms/resultoutput.h"
#include "reaction/state/modulestate.h"

#include "common/vb/vbnum.h"
#include "ui/formunits.h"
#include "ui/numberbox.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSvgRenderer>

namespace kovo::steelparts {

QLabel* label(const QString& text, QWidget* parent, const QString& name)
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

QPushButton* button(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // them.
    b->setAutoDefault(false);
    return b;
}

ui::NumberBox* numberBox(const QString& name, const QString& format, double min, double max, QWidget* parent,
                         int width)
{
    auto* b = new ui::NumberBox(parent);
    b->setObjectName(name);
    b->setFormat(format);
    b->setMinValue(min);
    b->setMaxValue(max);
    b->setAlignment(Qt::AlignRight);
    b->setFixedWidth(width);
    return b;
}

QPixmap picture(const QString& name)
{
    QSvgRenderer svg(QStringLiteral(":/kovo/steel/%1.svg").arg(name));
    // An unreadable sketch gives a blank white 40 x 40 square instead of a null pixmap.
    const QSize size = svg.isValid() ? svg.defaultSize() : QSize(40, 40);
    QPixmap pm(size);
    pm.fill(Qt::white);
    if (svg.isValid()) {
        // The inner block ends the painter before the pixmap is returned.
        QPainter p(&pm);
        svg.render(&p);
    }
    return pm;
}

QLabel* pictureLabel(const QString& name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

void showPicture(QLabel& label, const QString& name)
{
    label.setPixmap(picture(name));
    label.setProperty("picture", name);
}

void runSteelReport(ResultOutput& output, int index, int16_t reportKind, int16_t part)
{
    mSubHanryoku::ModuleState& st = mSubHanryoku::state();
    // Declared before run, so its destructor clears the mode after a normal return and while an
    // exception unwinds. HaraReportPart keeps its last value.
    struct ModeScope {
        ~ModeScope() { mSubHanryoku::state().HaraReportMode = 0; }
    } scope;
    output.run(index, reportKind, [&st, part] {
        st.HaraReportPart = part;
        st.HaraReportMode = 1;
    });
}

void showSingle(ui::NumberBox& box, float value)
{
    if (value == vb::UnsetSingle)
        box.clearValue();
    else
        ui::SetNumberBoxValue(box, std::optional<double>(value));
}

// Reverses showSingle: an empty box becomes vb::UnsetSingle, and a filled one is narrowed from
// double to float.
float boxSingle(const ui::NumberBox& box)
{
    const auto v = box.value();
    return v ? float(*v) : vb::UnsetSingle;
}

} // namespace kovo::steelparts
