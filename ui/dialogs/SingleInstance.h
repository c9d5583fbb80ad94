#pragma once

#include <QCloseEvent>
#include <QDialog>
#include <QPointer>

#include <type_traits>

// A window of which at most one is open at a time: the main window, the About window and the
// message dialog. Each is deleted when it closes, which happens a moment later (deleteLater), or
// later still when the window defers it; a closed window no longer counts as the open one, and
// the next use builds a fresh one (see openInstance below).
template <class Base> class SingleInstance : public Base {
public:
    explicit SingleInstance(QWidget *parent = nullptr) : Base(parent)
    {
        this->setAttribute(Qt::WA_DeleteOnClose);
        // A dialog closed by done() (its buttons, Escape, QDialog::close) reports finished; its
        // close event does not reach closeEvent then.
        if constexpr (std::is_base_of_v<QDialog, Base>)
            QObject::connect(this, &QDialog::finished, this, [this] { m_closed = true; });
    }

    // True once the window has been closed (it is then only waiting to be deleted).
    bool isClosed() const { return m_closed; }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        Base::closeEvent(event);
        if (event->isAccepted())
            m_closed = true;
    }

private:
    bool m_closed = false;
};

// The window held in current while it is open; otherwise a new one, which open() receives before
// it is returned (to fill it, show it, ...). The new window belongs to owner, when one is given.
template <class Window, class Open>
Window *openInstance(QPointer<Window> &current, QWidget *owner, Open open)
{
    if (!current || current->isClosed()) {
        current = new Window(owner);
        open(current.data());
    }
    return current;
}
