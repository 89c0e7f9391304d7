#pragma once
// The colour chooser the forms open: the platform's colour dialog, with the
// sixteen custom colours white, opening at the colour it is to change. Tests
// install a ScriptedColorChooser that answers from a queue, counts the calls
// and keeps the colours it was opened at.

#include <QList>

#include <cstdint>
#include <optional>

class QWidget;

namespace tervan {

class ColorChooser {
public:
    virtual ~ColorChooser() = default;
    // The chosen colour (0xBBGGRR), the chooser opening at current; none
    // when the user cancelled.
    virtual std::optional<uint32_t> choose(QWidget* owner, uint32_t current) = 0;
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
    std::optional<uint32_t> choose(QWidget*, uint32_t current) override
    {
        ++calls;
        openedAt.append(current);
        return answers_.isEmpty() ? std::nullopt : answers_.takeFirst();
    }

    int calls = 0;
    QList<uint32_t> openedAt;

private:
    QList<std::optional<uint32_t>> answers_;
    ColorChooser* previous_ = nullptr;
};

} // namespace tervan
