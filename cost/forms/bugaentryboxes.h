#pragma once
// Entry boxes of the rate editors besides the misc-expense rate box:
//
// - OutputBox, a daily output or rate with its own range and format
//   ("移設能率" 0.001 to 1, "0.000"): on entering it takes five characters and
//   selects its text, on leaving after a change it is checked with
//   CheckInputText (a refused entry shows the "入力エラー" message, gets the
//   stored value back and keeps the focus; an accepted one is aligned and
//   becomes the stored value).
// - AlignBox, a box that is only realigned on leaving (FormatAlign with its
//   format: a number rounded to it, a text that is no number emptied).
//
// Both give the undefined value -9E10 for an empty box, and a text that
// never passed their check (typed and not left) keeps the stored value, so no
// save fails on a box.

#include "ui/textbox.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace qost {

struct OutputFormat {
    QString itemName;
    float minimum = 0;
    float maximum = 0;
    QString format;
    int16_t intWidth = 1;
    int16_t decWidth = 0;
};

// The format of an output box as the rate declarations give it: item name,
// range, and the format "0.000" with one integer place and the declared
// decimals. Raises std::out_of_range for a box with none declared.
OutputFormat DeclaredOutput(const QString& editor, const QString& box);

class OutputBox : public ui::TextBox {
    Q_OBJECT
public:
    OutputBox(QWidget* parent, const QString& name, const OutputFormat& format);

    // The stored value the box edits (looked up again on every use: a load
    // replaces the working copy).
    void bindValue(std::function<float&()> value) { value_ = std::move(value); }

    // The value through FormatAlign and back (rounded to the format's
    // decimals), empty for -9E10 or a value whose whole part does not fit.
    void showValue(float value);
    // The value the box holds: -9E10 when empty; a text the check refuses
    // gives stored.
    float readValue(float stored) const;

protected:
    void beginEdit() override;
    bool endEdit() override;

private:
    bool check();

    OutputFormat format_;
    QString editStart_;
    std::function<float&()> value_;
};

class AlignBox : public ui::TextBox {
    Q_OBJECT
public:
    AlignBox(QWidget* parent, const QString& name, const QString& format, int16_t intWidth, int16_t decWidth);

    // FormatAlign of the value itself (empty for -9E10).
    void showValue(float value);
    // The value through FormatAlign and back, as a plain number (a rate of
    // 12.6 shows 13), empty for -9E10.
    void showNumber(float value);
    // -9E10 for an empty box (or one that aligns to nothing), otherwise its
    // aligned number.
    float readValue() const;

private:
    QString aligned() const;

    QString format_;
    int16_t intWidth_;
    int16_t decWidth_;
};

} // namespace qost
