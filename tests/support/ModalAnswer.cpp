/*
 * Answers modal Message dialogs from a timer that keeps firing inside their own event loops: every
 * 10 ms lookForDialog scans the top-level widgets, takes the first visible, modal, not yet closed
 * Message, records it in m_seen and answers it as m_answer says.
 */
#include "support/ModalAnswer.h"

#include "ui/dialogs/Message.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

ModalAnswer::ModalAnswer(Answer answer) : m_answer(answer)
{
    m_timer.setInterval(10);
    // With m_timer as the context object, the connection ends with the timer, so no timeout
    // reaches a destroyed ModalAnswer.
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { lookForDialog(); });
    m_timer.start();
}

void ModalAnswer::lookForDialog()
{
    Message *dialog = nullptr;
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        auto *message = qobject_cast<Message *>(widget);
        if (message && message->isVisible() && message->isModal() && !message->isClosed()) {
            dialog = message;
            break;
        }
    }
    if (!dialog)
        return;
    // Recorded before answering, so the text and button states are the ones shown.
    m_seen.append({dialog->StaticText1()->text(), dialog->PushButton1()->isVisible(),
                   dialog->PushButton2()->isVisible(), dialog->PushButton2()->isEnabled()});
    switch (m_answer) {
    case Ok:
        dialog->PushButton1()->click();
        break;
    case Cancel:
        dialog->PushButton2()->click();
        break;
    case CloseByCaller:
        dialog->close();
        break;
    case TitleBarClose:
        dialog->windowHandle()->close();
        break;
    }
}
