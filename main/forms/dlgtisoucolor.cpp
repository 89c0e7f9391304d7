/*
 * Lets the user edit a set of soil colours on clickable swatches. The dialog works on its own
 * copy, colors_, which the swatch clicks and the 初期値に戻す button change and showSwatch paints.
 * Clicks arrive through eventFilter, because the swatches are plain labels. ShowForm copies the
 * colours back to the caller and passes them to the writer after OK; any other way out discards
 * them.
 */
#include "main/forms/dlgtisoucolor.h"

#include "main/forms/colorchooser.h"
#include "main/forms/dialogframe.h"
#include "main/forms/formregistry.h"
#include "main/section/sectiondata.h"
#include "ui/colors.h"
#include "ui/guard.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace tervan {

namespace {

// Indexed by soil code, 0 to 10. The loops below run up to SoilCodeUpper, so a new code needs an
// entry here and a larger swatch_ and Colors.
const char* const Captions[] = {"：未設定", "：削孔なし", "：粘性土", "：砂質土", "：崩積土", "：礫質土",
                                "：砂礫",   "：玉石",     "：軟岩",   "：中硬岩", "：硬岩"};

} // namespace

DlgTisouColor::DlgTisouColor(const Colors& colors, QWidget* owner) : QDialog(owner), colors_(colors)
{
    setObjectName(QStringLiteral("DlgTisouColor"));
    auto* box = new QVBoxLayout(this);
    auto* note = new QLabel(QStringLiteral("色の部分をクリックすると色の変更ができます。"), this);
    box->addWidget(note);
    auto* frame = new QGroupBox(QStringLiteral("配色"), this);
    auto* grid = new QGridLayout(frame);
    for (int code = 0; code <= section::SoilCodeUpper; ++code) {
        // Codes 0..4 on the left, 5..10 on the right.
        const int column = code < 5 ? 0 : 2;
        // Code 7, for example, lands in row 2 of the right half: swatch in column 2, caption in
        // column 3.
        const int row = code < 5 ? code : code - 5;
        auto* swatch = new QLabel(frame);
        swatch->setObjectName(QStringLiteral("PicColor_%1").arg(code));
        swatch->setFixedSize(36, 20);
        swatch->setFrameShape(QFrame::Box);
        swatch->setAutoFillBackground(true);
        swatch->setCursor(Qt::PointingHandCursor);
        // QLabel has no clicked signal, so the dialog watches the label's mouse events itself.
        swatch->installEventFilter(this);
        swatch_[size_t(code)] = swatch;
        grid->addWidget(swatch, row, column);
        grid->addWidget(new QLabel(QString::fromUtf8(Captions[code]), frame), row, column + 1);
        // Needs swatch_[code], so it follows the assignment above.
        showSwatch(code);
    }
    grid->setColumnMinimumWidth(1, 90);
    box->addWidget(frame);

    auto* defaults = new QPushButton(QStringLiteral("初期値に戻す"), this);
    defaults->setObjectName(QStringLiteral("CmdDefault"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("CmdOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(defaults);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    box->addLayout(buttons);
    makeFixedDialog(*this, QStringLiteral("地層の配色"));

    connect(defaults, &QPushButton::clicked, this, [this] {
        // Changes the working copy alone; a cancel after this still leaves the caller's colours as
        // they were.
        colors_ = section::DoshituColorDefaults;
        for (int code = 0; code <= section::SoilCodeUpper; ++code)
            showSwatch(code);
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        ok_ = true;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void DlgTisouColor::showSwatch(int code)
{
    ui::setBackColor(*swatch_[size_t(code)], uint32_t(colors_[size_t(code)]));
}

bool DlgTisouColor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int code = 0; code <= section::SoilCodeUpper; ++code)
            if (watched == swatch_[size_t(code)]) {
                ui::guard(this, [&] {
                    // The chooser starts from the present colour. An empty result means nothing
                    // was chosen, and the swatch stays as it is.
                    if (const std::optional<uint32_t> color = colorChooser().choose(this, uint32_t(colors_[size_t(code)]))) {
                        colors_[size_t(code)] = int32_t(*color);
                        showSwatch(code);
                    }
                });
                // The click is used up here even when no colour was chosen; other events go on to
                // QDialog.
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

int DlgTisouColor::ShowForm(Colors& colors, const Writer& write, QWidget* owner)
{
    DlgTisouColor dlg(colors, owner);
    ui::showModal(dlg, formRegistry());
    if (!dlg.ok_)
        return 0;
    colors = dlg.colors_;
    // The writer may be empty, and calling an empty std::function would throw. The -1 below
    // reports that OK was pressed and does not depend on what the writer returns.
    if (write)
        write(colors);
    return -1;
}

} // namespace tervan
