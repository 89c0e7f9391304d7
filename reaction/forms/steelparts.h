#pragma once
// Small builders the steel windows share: labels, number boxes, buttons,
// pictures of the steel sketches, and the guarded report output that sets
// the steel report scope around a report.

#include <QString>

#include <cstdint>
#include <functional>

class QLabel;
class QPixmap;
class QPushButton;
class QWidget;

namespace ui {
class NumberBox;
}

namespace kovo {

class ResultOutput;

namespace steelparts {

QLabel* label(const QString& text, QWidget* parent, const QString& name = QString());
QPushButton* button(const QString& name, const QString& text, QWidget* parent);
// A number box with its edit pattern, limits and width.
ui::NumberBox* numberBox(const QString& name, const QString& format, double min, double max, QWidget* parent,
                         int width = 70);
// A sketch of the steel windows ("bracket_3" ...), drawn at its own size.
QPixmap picture(const QString& name);
// A label that shows a sketch.
QLabel* pictureLabel(const QString& name, QWidget* parent);
void showPicture(QLabel& label, const QString& name);

// One steel report: HaraReportPart = part and HaraReportMode = 1 for the
// output, HaraReportMode back to 0 on every path out.
void runSteelReport(ResultOutput& output, int index, int16_t reportKind, int16_t part);

// An unset Single shows as an empty box.
void showSingle(ui::NumberBox& box, float value);
// The box's value, or the unset marker when empty.
float boxSingle(const ui::NumberBox& box);

} // namespace steelparts

} // namespace kovo
