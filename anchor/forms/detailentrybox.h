#pragma once
// A number entry of the method detail dialogs: a text box tested by the
// detail entry rule when it is left (message, the value held before shown again
// and focus kept on a refusal; rewritten in its pattern otherwise). Keys and pastes are held to
// the same rule: one it refuses is tested at once as leaving would test it. A dialog's OK first commits
// every entry whose text was not tested yet, as leaving it for the OK button
// would, so a value typed last is never taken untested.

#include "anchor/entry/detailentry.h"
#include "ui/textbox.h"

#include <functional>
#include <optional>

namespace lumo {

class DetailEntryBox : public ui::TextBox {
    Q_OBJECT
public:
    DetailEntryBox(const basAnchor::DetailEntryRule& rule, QWidget* parent = nullptr);

    const basAnchor::DetailEntryRule& rule() const { return rule_; }

    // Shows the value in the pattern (blank for 0 unless zeroShown), as tested.
    void showValue(float value, bool zeroShown = false);
    // Shows a text as tested (blank, or a text already in the pattern).
    void showText(const QString& text);

    // The number the box shows; none when it is blank.
    std::optional<float> number() const;
    bool isBlank() const { return text().trimmed().isEmpty(); }

    // Tests a text typed since the last test; false (the box showing its
    // value before and focused) when it is refused.
    bool commit();

    // Runs after every test of the box with the test's result.
    void setOnLeft(std::function<void(const basAnchor::DetailEntryLeave&)> onLeft) { onLeft_ = std::move(onLeft); }

private:
    bool test(const QString& entered);

    basAnchor::DetailEntryRule rule_;
    QString tested_;
    std::function<void(const basAnchor::DetailEntryLeave&)> onLeft_;
};

} // namespace lumo
