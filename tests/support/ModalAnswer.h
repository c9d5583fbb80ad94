#pragma once

#include <QList>
#include <QString>
#include <QTimer>

// Answers the program's modal message dialogs as a user would, for as long as it lives:
//
//     ModalAnswer answer(ModalAnswer::Ok);
//     theApp()->Event_Open(); // returns once the prompt it shows has been answered
//     QCOMPARE(answer.seen().size(), 1);
//
// A modal dialog runs an event loop of its own and the code that shows it waits until it has
// closed, so the answer comes from a timer that looks for the dialog while events run. Each
// dialog found is noted as it was shown and answered at once. Dialogs shown without waiting
// (Message::Show) are left alone.
class ModalAnswer {
public:
    enum Answer {
        Ok,            // the OK button
        Cancel,        // the second button
        CloseByCaller, // the program closes the dialog (QWidget::close)
        TitleBarClose, // the close button of the title bar (the window system asks it to close)
    };

    // What a dialog showed when it was answered.
    struct Seen {
        QString text;
        bool okVisible = false;
        bool cancelVisible = false;
        bool cancelEnabled = false;
    };

    explicit ModalAnswer(Answer answer);

    const QList<Seen> &seen() const { return m_seen; }

private:
    void lookForDialog();

    Answer m_answer;
    QList<Seen> m_seen;
    QTimer m_timer;
};
