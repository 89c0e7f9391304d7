#pragma once
// The misc-expense rate box of the rate editors: a text box that takes at
// most two characters while it has the focus (its text trimmed and selected
// on entering), moves on with Up and Down, and is checked when it is left
// after a change: 0 to 99 in the format "0", the item label being the text of
// its base combo (or the fixed label of a box without one). A refused entry
// shows the "入力エラー" message, puts the stored rate back and keeps the
// focus; an accepted one is aligned (" 7 ") and becomes the stored rate.
//
// CheckInputText and SelectAllText are the helpers of the other forms of the
// library that check a typed number in a text box.

#include "ui/textbox.h"

#include <QString>

#include <cstdint>
#include <functional>

class QComboBox;

namespace qost {

namespace basF_BUGA {

// Checks the box's text against minimum .. maximum (CheckInputRange, shown).
// Refused: the box shows stored in format, takes the focus, and cancel is set
// to -1. Accepted: the box's maximum length becomes 5 and its text the
// aligned number (FormatAlign with format, intWidth, decWidth).
void CheckInputText(const QString& itemName, QLineEdit& box, float minimum, float maximum, float stored,
                    const QString& format, int16_t intWidth, int16_t decWidth, int16_t& cancel);
// Trims the box's text and selects its first maximum-length characters.
void SelectAllText(QLineEdit& box);

} // namespace basF_BUGA

class RateBox : public ui::TextBox {
    Q_OBJECT
public:
    // base: the base combo whose text names the item; none: fixedLabel does.
    RateBox(QWidget* parent, const QString& name, QComboBox* base, const QString& fixedLabel = QStringLiteral("工費合計"));

    // The stored rate the box edits (a member of the editor's working copy,
    // looked up again on every use because a load replaces the copy).
    void bindRate(std::function<float&()> rate) { rate_ = std::move(rate); }

    // Shows the rate as a whole percent ("0" format), empty for the undefined
    // value -9E10.
    void showRate(float rate);
    // The rate the box holds: -9E10 when empty, otherwise its number in the
    // "0" format; a text that is no valid rate (never left) gives the stored rate.
    float readRate(float stored) const;

    // Checks the box as leaving it does when its text changed since it took
    // the focus; false (message shown, focus kept) when refused.
    bool commitIfChanged();

    // The item name of the messages.
    QString itemLabel() const;

    // The range the box takes (the misc-expense rate's 0 to 99 unless set).
    void setRange(double minimum, double maximum)
    {
        minimum_ = minimum;
        maximum_ = maximum;
    }

    // How many characters the box takes while it has the focus (2 unless set).
    void setEditLength(int length) { editLength_ = length; }

protected:
    void beginEdit() override;
    bool endEdit() override;

private:
    bool check();

    QComboBox* base_;
    QString fixedLabel_;
    QString editStart_;
    std::function<float&()> rate_;
    int editLength_ = 2;
    double minimum_;
    double maximum_;
};

} // namespace qost
