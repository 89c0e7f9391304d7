#pragma once
// The shape of the method-wide option dialogs (OPC, SEEE): two options in a
// frame; OK returns the index of the chosen one.

#include <QDialog>

#include <array>
#include <cstdint>

class QRadioButton;

namespace lumo {

class DlgSetOption : public QDialog {
    Q_OBJECT
public:
    // optionName: object name stem of the options ("OpOPC" gives OpOPC(0) and
    // OpOPC(1)).
    DlgSetOption(const QString& formName, const QString& caption, const QString& frame, const QString& optionName,
                 const std::array<QString, 2>& options, QWidget* owner = nullptr);

    void setValue(int16_t value);
    int16_t value() const;

    // Shows the dialog modally; -1 (True) with the chosen index in value when
    // closed by OK, otherwise 0 and value as it was.
    int16_t showForm(int16_t& value);

private:
    std::array<QRadioButton*, 2> options_{};
};

} // namespace lumo
