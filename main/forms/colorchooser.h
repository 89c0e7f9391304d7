#pragma once
// The colour chooser the forms open: the platform's colour dialog, with the
// sixteen custom colours white and nothing preselected. Tests install a
// ScriptedColorChooser that answers from a queue and counts the calls.

#include <QList>

#include <cstdint>
#include <optional>

class QWidget;

namespace tervan {

class ColorChooser {
public:
    virtual ~ColorChooser() = default;
    // The chosen colour (0xBBGGRR); none when the user cancelled.
    virtual std::optional<uint32_t> choose(QWidget* owner) = 0;
};

// The chooser in use (the colour dialog unless one was installed).
ColorChooser& colorChooser();
// Installs a chooser (not owned); nullptr restores the colour dialog.
// Returns the one installed before.
ColorChooser* setColorChooser(ColorChooser* chooser);

// Answers from a queue (an empty queue: cancelled). Installs itself for its
// lifetime.
class ScriptedColorChooser : public ColorChooser {
public:
    ScriptedColorChooser() { previous_ = setColorChooser(this); }
    ~ScriptedColorChooser() override { setColorChooser(previous_); }
    ScriptedColorChooser(const ScriptedColorChooser&) = delete;
    ScriptedColorChooser& operator=(const ScriptedColorChooser&) = delete;

    void queue(std::optional<uint32_t> answer) { answers_.append(answer); }
    std::optional<uint32_t> choose(QWidget*) override
    {
        ++calls;
        return answers_.isEmpty() ? std::nullopt : answers_.takeFirst();
    }

    int calls = 0;

private:
    QList<std::optional<uint32_t>> answers_;
    ColorChooser* previous_ = nullptr;
};

} // namespace tervan
