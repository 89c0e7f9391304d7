/*
 * Fills a dialog supplied by the caller with a rich text panel and a close button; showing it is
 * left to the caller.
 */
#include "anchor/forms/explanationpanel.h"

#include "anchor/forms/detaildialogshape.h"
#include "ui/guard.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumo {

void buildExplanationWindow(QDialog& dlg, const QString& formName, const QString& caption, const QString& html)
{
    dlg.setObjectName(formName);
    shapeDetailDialog(dlg, caption);
    auto* layout = new QVBoxLayout(&dlg);
    auto* panel = new QLabel(html, &dlg);
    panel->setObjectName(QStringLiteral("lblText"));
    panel->setTextFormat(Qt::RichText);
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    panel->setStyleSheet(QStringLiteral("background-color: white; padding: 8px;"));
    layout->addWidget(panel);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("閉じる"), &dlg);
    close->setObjectName(QStringLiteral("CmdClose"));
    row->addWidget(close);
    layout->addLayout(row);
    // Closing accepts the dialog. The captured reference holds because dlg is also the
    // connection's context, so the connection ends with it.
    QObject::connect(close, &QPushButton::clicked, &dlg, [&dlg] { ui::guard(&dlg, [&dlg] { dlg.accept(); }); });
    // The size is fixed last, once panel and button are in the layout.
    fixDetailDialogSize(dlg);
}

} // namespace lumo
