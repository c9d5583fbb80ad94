#pragma once

// Drives the main window the way a user does: files dropped from a file manager, rules typed
// into the rule fields and confirmed with Return, and checks what a rename run leaves behind.
// (The window's reset between tests: WindowTest::resetWindow; what a folder holds on disk:
// FolderPicture.)

#include "app/App.h"
#include "support/DropSimulator.h"
#include "support/WindowTestHelpers.h"
#include "ui/dialogs/Message.h"
#include "ui/main/FileListBox.h"
#include "ui/main/Toolbar1.h"
#include "ui/main/Window1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace UserDriver {

// The URL a file manager hands over for a path given as raw bytes: every byte that is not a
// plain URL character percent-encoded, so that a name that is not valid UTF-8 arrives the way
// Qt decodes it from a real drag.
inline QUrl fileUrl(const QByteArray &rawPath)
{
    return QUrl::fromEncoded("file://" + rawPath.toPercentEncoding("/"));
}

inline QUrl fileUrl(const QString &path)
{
    return QUrl::fromLocalFile(path);
}

// Drops the items on the left list as one drag with a list of file URLs.
inline bool drop(const QList<QUrl> &urls)
{
    return DropSimulator::dropUrls(theWindow1()->FileList()->viewport(), urls);
}

// The rule fields and check boxes a test sets; every other field keeps its starting text.
struct Rules {
    QString prepend;
    QString append;
    QString find;
    QString replaceWith;
    bool regex = false;
    bool replaceAll = false;
};

// Types the rules into the window (without running the preview).
inline void setRules(const Rules &rules)
{
    Window1 *window = theWindow1();
    window->TFPrepend()->setText(rules.prepend);
    window->TFAppend()->setText(rules.append);
    window->TFReplace1()->setText(rules.find);
    window->TFReplace2()->setText(rules.replaceWith);
    window->cbUseRegex()->setChecked(rules.regex);
    window->cbReplaceAll()->setChecked(rules.replaceAll);
}

// Return in a rule field: the preview runs.
inline void pressReturn(QLineEdit *field)
{
    QTest::keyClick(field, Qt::Key_Return);
}

inline bool messageOpen()
{
    return WindowTest::shownMessage() != nullptr;
}

// Records every message dialog as it appears: its text (with " [OK]" after it when the OK
// button shows, if asked to mark it), and whether its label takes the text as plain text.
class MessageWatch : public QObject {
public:
    enum class OkButton { Unmarked, Marked };

    QStringList shown;
    bool allPlain = true;

    explicit MessageWatch(OkButton okButton = OkButton::Unmarked) : m_okButton(okButton)
    {
        qApp->installEventFilter(this);
    }
    ~MessageWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *message = qobject_cast<Message *>(watched)) {
                QString text = message->StaticText1()->text();
                if (m_okButton == OkButton::Marked && message->PushButton1()->isVisibleTo(message))
                    text += QStringLiteral(" [OK]");
                shown.append(text);
                allPlain = allPlain && message->StaticText1()->textFormat() == Qt::PlainText;
            }
        }
        return false;
    }

private:
    OkButton m_okButton;
};

using WindowTest::rows;

// The texts the list's model hands to its view, row by row.
inline QStringList modelRows(const FileListBox *list)
{
    list->syncNow();
    const QAbstractItemModel *model = list->model();
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->data(model->index(row, 0), Qt::DisplayRole).toString());
    return texts;
}

inline bool pointerOver(const FileListBox *list)
{
    const QWidget *viewport = list->viewport();
    return viewport->isVisible() &&
           viewport->rect().contains(viewport->mapFromGlobal(QCursor::pos()));
}

// What every rename run must leave behind: no work going on, the progress note closed, the
// summary in the status line, lists and labels that take their texts as plain text, and the
// application-wide pointer given back.
inline void checkRunEnded(Window1 *window, int renamed)
{
    App *app = theApp();
    QVERIFY(!app->isProcessing);
    QVERIFY(app->cleanList);
    QVERIFY(!messageOpen());
    const QString word =
        app->theFiles.size() == 1 ? QStringLiteral("file") : QStringLiteral("files");
    QCOMPARE(window->ProcInfo()->text(),
             QStringLiteral("Renaming has finished. %1 %2 renamed.").arg(renamed).arg(word));
    QCOMPARE(window->ProcInfo()->textFormat(), Qt::PlainText);
    QCOMPARE(modelRows(window->FileList()), app->theFileNames);
    QCOMPARE(modelRows(window->FileListNew()), QStringList(app->theFiles.size(), QString()));
    if (!pointerOver(window->FileList()) && !pointerOver(window->FileListNew()))
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace UserDriver
