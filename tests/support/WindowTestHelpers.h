#pragma once

#include "app/App.h"
#include "rename/FileEntry.h"
#include "rename/ListGuard.h"
#include "support/DropSimulator.h"
#include "ui/dialogs/Message.h"
#include "ui/main/FileListBox.h"
#include "ui/main/Window1.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

// Helpers for tests that drive the main window the way a user does.
namespace WindowTest {

// The main window and its two lists, for a test class to inherit.
struct WindowFixture {
    Window1 *window = nullptr;
    FileListBox *left = nullptr;
    FileListBox *right = nullptr;

    void takeWindow()
    {
        window = theWindow1();
        left = window->FileList();
        right = window->FileListNew();
    }

    void openWindow()
    {
        takeWindow();
        window->show();
    }
};

inline QStringList rows(const FileListBox *list)
{
    QStringList texts;
    for (int row = 0; row < list->rowCount(); ++row)
        texts.append(list->cell(row, 0));
    return texts;
}

// Creates empty files of these names in the folder and gives their URLs, in the same order.
inline QList<QUrl> makeFiles(const QString &folder, const QStringList &names)
{
    QList<QUrl> urls;
    for (const QString &name : names) {
        const QString path = QDir(folder).filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        urls.append(QUrl::fromLocalFile(path));
    }
    return urls;
}

// A file to list: its name in the folder, the new name a preview gave it, and its contents.
struct ListedFile {
    QString name;
    QString newName;
    QByteArray contents;
};

// Creates the files in the folder and lists them with their new names, the way a drop and a
// preview leave them; the list is then sorted as a drop shows it.
inline void listFiles(const QTemporaryDir &dir, const QList<ListedFile> &files)
{
    App *app = theApp();
    for (const ListedFile &listed : files) {
        QFile file(dir.filePath(listed.name));
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(listed.name));
        file.write(listed.contents);
        app->theFiles.append(FileEntry::make(dir.filePath(listed.name), listed.name));
        app->theFilesNew.append(listed.newName);
    }
    theWindow1()->ShowFileList(QStringLiteral("S"));
}

// Empty files listed under their own names, as a drop leaves them.
inline void listFiles(const QTemporaryDir &dir, const QStringList &names)
{
    QList<ListedFile> files;
    for (const QString &name : names)
        files.append({name, name, QByteArray()});
    listFiles(dir, files);
}

// Drops as another program's drag delivers them (the one simulator every test uses).
using DropSimulator::drag;
using DropSimulator::dropUrls;

// The message dialog while it is shown, else null.
inline Message *shownMessage()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *message = qobject_cast<Message *>(widget);
        if (message && message->isVisible() && !message->isClosed())
            return message;
    }
    return nullptr;
}

// Closes every message dialog that is not closed yet, shown or not.
inline void closeMessages()
{
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (auto *message = qobject_cast<Message *>(widget); message && !message->isClosed())
            message->close();
    }
}

// The window as it starts, for the next test: empty lists, no run in progress, no message, and
// every rule field and check box as designed (the sequence mask "_###", the position "999",
// every other field empty, every box unchecked); a prefix, if given, makes a preview easy to
// tell from the current names.
inline void resetWindow(Window1 *window, const QString &prefix = QString())
{
    closeMessages();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed messages
    App *app = theApp();
    app->isProcessing = false;
    app->initFields(QStringLiteral("A"));
    for (QLineEdit *field : {window->TFRemove1(), window->TFRemove2(), window->TFMove(),
                             window->TFReplace1(), window->TFReplace2(), window->TFAppend(),
                             window->TFAddSeqStart(), window->TFAddSeqIncr()})
        field->clear();
    window->TFPrepend()->setText(prefix);
    window->TFAddSeqMask()->setText(QStringLiteral("_###"));
    window->TFAddSeqPos()->setText(QStringLiteral("999"));
    for (QCheckBox *box : {window->cbIgnoreExt(), window->cbReplaceAll(), window->cbUseRegex()})
        box->setChecked(false);
}

// Counts, while it lives, every moment (each time events run) outside a name preview at which
// theFiles and theFilesNew are not index-parallel. (A preview rebuilds theFilesNew from empty;
// every command that works on the lists waits for it to stop.)
class ParallelWatch {
public:
    ParallelWatch()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (theApp()->guard().work() == ListGuard::Work::Preview)
                return;
            ++m_looks;
            if (theApp()->theFiles.size() != theApp()->theFilesNew.size())
                ++m_faults;
        });
        m_timer.start();
    }
    int faults() const { return m_faults; }
    int looks() const { return m_looks; }

private:
    QTimer m_timer;
    int m_faults = 0;
    int m_looks = 0;
};

} // namespace WindowTest
