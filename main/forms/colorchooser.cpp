/*
 * Hands out the colour chooser in use: a replacement when one has been installed, otherwise one
 * backed by the dialog and built on first use. Colours pass to and from callers as plain integers
 * and are turned into QColor around the dialog call.
 */
#include "main/forms/colorchooser.h"

#include "ui/colors.h"

#include <QColorDialog>
#include <QPalette>
#include <QWidget>

#include <utility>

namespace tervan {

namespace {

class DialogColorChooser : public ColorChooser {
public:
    std::optional<uint32_t> choose(QWidget* owner, uint32_t current) override
    {
        // Custom colours defined in one showing are not kept for the next.
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            QColorDialog::setCustomColor(i, Qt::white);
        const QColor color = QColorDialog::getColor(ui::toQColor(current, owner ? owner->palette() : QPalette()), owner);
        // Cancelling gives an invalid QColor; the separate test keeps it apart from black, whose
        // value is 0.
        if (!color.isValid())
            return std::nullopt;
        return ui::fromQColor(color);
    }
};

ColorChooser*& installed()
{
    static ColorChooser* chooser = nullptr;
    return chooser;
}

} // namespace

ColorChooser& colorChooser()
{
    static DialogColorChooser dialog;
    return installed() ? *installed() : dialog;
}

ColorChooser* setColorChooser(ColorChooser* chooser)
{
    return std::exchange(installed(), chooser);
}

} // namespace tervan
