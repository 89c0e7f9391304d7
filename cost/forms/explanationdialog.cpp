/*
 * Common base for read-only help windows: a framed panel filled from top to bottom above a close
 * button. A derived constructor adds its content with addLine, addWidget and addGap, and one of
 * the exec methods then sizes, places and runs the window modally. The content has to be complete
 * before that, because the position is worked out from the final size.
 */
#include "cost/forms/explanationdialog.h"

#include "cost/forms/formregistry.h"

#include "ui/fonts.h"
#include "ui/twips.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace qost {

ExplanationDialog::ExplanationDialog(const QString& name, const QString& caption, QWidget* owner) : QDialog(owner)
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setFont(ui::font(QStringLiteral("ＭＳ Ｐゴシック"), 9));

    panel_ = new QFrame(this);
    panel_->setObjectName(QStringLiteral("Frame1"));
    panel_->setFrameShape(QFrame::Box);
    panel_->setAutoFillBackground(true);
    lines_ = new QVBoxLayout(panel_);
    lines_->setContentsMargins(10, 8, 10, 8);
    lines_->setSpacing(2);

    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("CmdClose"));
    close->setDefault(true);
    close->setMinimumWidth(ui::twipsToPixels(1215));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(panel_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    outer->addLayout(buttons);
    // The window always takes the size its content asks for and cannot be resized by the user.
    outer->setSizeConstraint(QLayout::SetFixedSize);
}

QLabel* ExplanationDialog::addLine(const QString& text, bool bold)
{
    auto* l = new QLabel(text, panel_);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    lines_->addWidget(l);
    return l;
}

// Takes ownership: the widget becomes a child of the panel and is deleted with it.
void ExplanationDialog::addWidget(QWidget* widget)
{
    widget->setParent(panel_);
    lines_->addWidget(widget);
}

void ExplanationDialog::addGap(int pixels)
{
    lines_->addSpacing(pixels);
}

void ExplanationDialog::keepOnScreen()
{
    // Falls back to the primary screen; with no screen at all the window stays where it is.
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect avail = screen->availableGeometry();
    QRect r = frameGeometry();
    // Right and bottom come first so that left and top win when the window is larger than the
    // screen. With 1920 pixels available from 0, a window 2000 wide is first moved to left -80,
    // then back to 0, so its top left corner stays visible.
    if (r.right() > avail.right())
        r.moveRight(avail.right());
    if (r.bottom() > avail.bottom())
        r.moveBottom(avail.bottom());
    if (r.left() < avail.left())
        r.moveLeft(avail.left());
    if (r.top() < avail.top())
        r.moveTop(avail.top());
    move(r.topLeft());
}

// The position is in twips, with the top before the left, the reverse of the order move takes.
void ExplanationDialog::execAt(int topTwips, int leftTwips)
{
    // Without this the geometry used below would not yet reflect the added content.
    adjustSize();
    move(ui::twipsToPixels(leftTwips), ui::twipsToPixels(topTwips));
    keepOnScreen();
    ui::showModal(*this, formRegistry());
}

void ExplanationDialog::execCentredOnScreen()
{
    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
    keepOnScreen();
    ui::showModal(*this, formRegistry());
}

void ExplanationDialog::execCentredOnOwner()
{
    adjustSize();
    // Centres on the owner's top-level window, even if the owner is a control inside it. With no
    // owner the window is only kept on the screen.
    if (QWidget* owner = parentWidget()) {
        QRect r = frameGeometry();
        r.moveCenter(owner->window()->frameGeometry().center());
        move(r.topLeft());
    }
    keepOnScreen();
    ui::showModal(*this, formRegistry());
}

} // namespace qost
