#pragma once
// The forms of a library that are open. Every form of a library joins its
// library's registry while it is open (a modal dialog through showModal, a
// window that stays open through a Membership), so that the library can close
// all of them at once: after a fatal error, or when the program ends while
// one of them is up.
//
//     frmAnchor dlg(owner);
//     if (ui::showModal(dlg, lumo::formRegistry()) == QDialog::Accepted) ...

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace ui {

class FormRegistry {
public:
    FormRegistry() = default;
    FormRegistry(const FormRegistry&) = delete;
    FormRegistry& operator=(const FormRegistry&) = delete;

    // A form joins (again: no effect) and leaves; a deleted form leaves by
    // itself.
    void add(QWidget* form);
    void remove(QWidget* form);
    // The open forms, the one that joined first first.
    QList<QWidget*> forms() const;
    int count() const { return int(forms().size()); }
    bool contains(const QWidget* form) const;

    // Closes every open form, the one that joined last (the innermost modal
    // dialog) first: a dialog is rejected, which ends its exec(); any other
    // window is closed. A form that fails to close does not stop the others.
    void closeAll();

    // Joins the form for the membership's lifetime.
    class Membership {
    public:
        Membership(FormRegistry& registry, QWidget* form);
        ~Membership();
        Membership(const Membership&) = delete;
        Membership& operator=(const Membership&) = delete;

    private:
        FormRegistry& registry_;
        QPointer<QWidget> form_;
    };

private:
    mutable QList<QPointer<QWidget>> forms_;
};

// Runs dlg modally with exec() while it is a member of reg; returns exec()'s
// result (QDialog::Accepted or Rejected, or what done() was given).
int showModal(QDialog& dlg, FormRegistry& reg);

} // namespace ui
