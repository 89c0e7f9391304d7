#pragma once
// The number entry of the forms: a value (or none, when the box is empty),
// limits, an edit pattern used while the box has the focus and a display
// pattern shown otherwise (VB Format patterns such as "##0.00"; a display
// pattern may have sections, "##0.0;;").
//
// Typing is held to the edit pattern: digits within its whole and decimal
// places, a point only when it has decimals, a minus only when the lowest
// limit is below zero. A key or a paste the pattern does not allow is not
// taken, and a typed number outside the limits is refused when the box is
// left; either way a message names the box by its caption, quotes what was
// given and says the range, and the box shows the value it held before the
// edit again, never a part of what was typed. value() gives what the box
// holds now, including a number typed and not yet left.

#include "ui/entrybox.h"

#include <optional>

namespace ui {

class NumberBox : public EntryBox {
    Q_OBJECT
public:
    explicit NumberBox(QWidget* parent = nullptr);

    std::optional<double> value() const;
    // Shows the value as given (limits are the caller's: see SetNumberBoxValue).
    void setValue(double value);
    void setValue(std::optional<double> value);
    void clearValue() { setValue(std::nullopt); }

    double minValue() const { return min_; }
    double maxValue() const { return max_; }
    void setMinValue(double value);
    void setMaxValue(double value);

    QString format() const { return format_; }
    void setFormat(const QString& pattern);
    QString displayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& pattern);

    // The name a refusal gives the box: the caption set, else the text of the
    // label beside it in its layout (without a trailing "＝" or ":").
    QString caption() const;
    void setCaption(const QString& caption) { caption_ = caption; }

    // The places the edit pattern allows (15 each without a pattern).
    int wholePlaces() const { return wholePlaces_; }
    int decimalPlaces() const { return decimalPlaces_; }

signals:
    // The value changed, by typing or by code.
    void changed();

protected:
    void beginEdit() override;
    bool endEdit() override;
    void resumeEdit() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The typed text as a value within the limits; none when empty, the
    // value before when the text is no number or outside the limits.
    std::optional<double> accepted(const QString& text) const;
    void showValue();
    void updateValidator();
    // Says why the text given is not taken and shows the value before the
    // edit again.
    void refuse(const QString& given);
    QString refusalReason(const QString& given) const;

    std::optional<double> value_;
    std::optional<double> editStart_;
    double min_ = -99999999999.99;
    double max_ = 99999999999.99;
    QString format_;
    QString displayFormat_;
    int wholePlaces_ = 15;
    int decimalPlaces_ = 15;
    bool editing_ = false;
    bool typed_ = false; // text typed since the box took the focus
    QString caption_;
    // While a key is handled: the text the key would have made; the key was
    // not taken when rejected_ is set.
    bool inKey_ = false;
    bool showing_ = false; // the box's own text is being set
    bool rejected_ = false;
    QString keyGiven_;
};

} // namespace ui
