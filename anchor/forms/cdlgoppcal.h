#pragma once
// cdlgOppCal: the confirmation of a hand-over. It shows the values of the
// marked result that go to the reaction-structure (or steel waling)
// calculation; "代入" writes the hand-over file and the drawing-data texts,
// "キャンセル" leaves everything as it was.

#include "anchor/result/handover.h"

#include <QDialog>

#include <cstdint>

class QLabel;

namespace lumo {

class cdlgOppCal : public QDialog {
    Q_OBJECT
public:
    // The dialog on the hand-over values d, with the force in the unit of the
    // unit switch.
    cdlgOppCal(const HandoverData& d, int16_t unit, QWidget* owner = nullptr);

    // -1 when "代入" wrote the hand-over, 0 otherwise.
    int16_t result() const { return result_; }

    // Shows the dialog modally and returns its result.
    static int16_t ShowForm(const HandoverData& d, QWidget* owner);

private:
    void build();
    void ShowConditions();
    void onOK();

    HandoverData data_;
    int16_t unit_;
    int16_t result_ = 0;
};

} // namespace lumo
