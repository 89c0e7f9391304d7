#pragma once
// 「地層の配色」: the display colour of each soil class. A click on a swatch
// opens the colour chooser; "初期値に戻す" puts the built-in colours on the
// swatches; OK takes the swatches and writes them to the colour file.

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class QLabel;

namespace tervan {

class DlgTisouColor : public QDialog {
    Q_OBJECT
public:
    using Colors = std::array<int32_t, 11>;
    using Writer = std::function<bool(const Colors&)>;

    explicit DlgTisouColor(const Colors& colors, QWidget* owner = nullptr);

    // -1 after OK: colors replaced and handed to write; 0 otherwise.
    static int ShowForm(Colors& colors, const Writer& write, QWidget* owner = nullptr);

    const Colors& swatchColors() const { return colors_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSwatch(int code);

    std::array<QLabel*, 11> swatch_{};
    Colors colors_;
    bool ok_ = false;
};

} // namespace tervan
