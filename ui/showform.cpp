/*
 * Keeps open forms in joining order as guarded pointers, which turn null once a form is deleted. A
 * Membership adds its form when built and removes it when destroyed, so showModal covers the whole
 * exec(). closeAll walks the list backwards.
 */
#include "ui/showform.h"

#include <exception>

namespace ui {

void FormRegistry::add(QWidget* form)
{
    if (form && !contains(form))
        forms_.append(form);
}

void FormRegistry::remove(QWidget* form)
{
    forms_.removeIf([form](const QPointer<QWidget>& p) { return p.isNull() || p.data() == form; });
}

QList<QWidget*> FormRegistry::forms() const
{
    // Deleted forms are purged on reading, hence the mutable list; count() relies on this too.
    forms_.removeIf([](const QPointer<QWidget>& p) { return p.isNull(); });
    QList<QWidget*> open;
    for (const QPointer<QWidget>& p : forms_)
        open.append(p.data());
    return open;
}

bool FormRegistry::contains(const QWidget* form) const
{
    for (const QPointer<QWidget>& p : forms_)
        if (!p.isNull() && p.data() == form)
            return true;
    return false;
}

void FormRegistry::closeAll()
{
    // Walks a copy, since closing a form can end its Membership and change forms_.
    const QList<QWidget*> open = forms();
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        QPointer<QWidget> form = *it;
        try {
            if (auto* dialog = qobject_cast<QDialog*>(form.data()))
                dialog->reject();
            else if (form)
                form->close();
        } catch (const std::exception&) {
            // The next form is closed all the same.
        }
        // A form still alive leaves the list even if it refused to close.
        if (form)
            remove(form);
    }
}

FormRegistry::Membership::Membership(FormRegistry& registry, QWidget* form)
    : registry_(registry), form_(form)
{
    registry_.add(form);
}

FormRegistry::Membership::~Membership()
{
    if (form_)
        registry_.remove(form_);
}

int showModal(QDialog& dlg, FormRegistry& reg)
{
    FormRegistry::Membership member(reg, &dlg);
    return dlg.exec();
}

} // namespace ui
