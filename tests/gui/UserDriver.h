#pragma once

// Drives the main window the way a user does: files dropped from a file manager, rules typed
// into the rule fields and confirmed with Return, Process pressed on the toolbar. Also takes
// byte-exact pictures of folders on disk, so that a test can tell that no file was lost or
// overwritten, whatever bytes its name holds.

#include "app/App.h"
#include "support/WindowTestHelpers.h"
#include "ui/dialogs/Message.h"
#include "ui/main/FileListBox.h"
#include "ui/main/Toolbar1.h"
#include "ui/main/Window1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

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

// Drops the items on the main window as one drag with a list of file URLs.
inline void drop(const QList<QUrl> &urls)
{
    Window1 *window = theWindow1();
    auto *mime = new QMimeData;
    mime->setUrls(urls);
    const QPointF at(window->width() / 2.0, window->height() / 4.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDropEvent dropped(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &dropped);
    delete mime;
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

// Empties the lists and the rule fields, unchecks the boxes and closes any message.
inline void reset()
{
    setRules(Rules());
    Window1 *window = theWindow1();
    window->TFRemove1()->clear();
    window->TFRemove2()->clear();
    window->TFMove()->clear();
    window->TFAddSeqStart()->clear();
    window->cbIgnoreExt()->setChecked(false);
    theApp()->initFields(QStringLiteral("N"));
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (auto *message = qobject_cast<Message *>(widget); message && !message->isClosed())
            message->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

// Everything in a folder, recursively, by raw byte path relative to the folder: a file's
// contents, "<folder>" for a folder, "-> target" for a symbolic link (never followed).
inline void takePicture(const QByteArray &root, const QByteArray &relative,
                        QMap<QByteArray, QByteArray> *picture)
{
    const QByteArray folder = relative.isEmpty() ? root : root + '/' + relative;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent *item = ::readdir(dir)) {
        const QByteArray name(item->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray path = folder + '/' + name;
        const QByteArray key = relative.isEmpty() ? name : relative + '/' + name;
        struct stat info;
        if (::lstat(path.constData(), &info) != 0)
            continue;
        if (S_ISLNK(info.st_mode)) {
            char target[4096];
            const ssize_t size = ::readlink(path.constData(), target, sizeof target);
            picture->insert(key, "-> " + QByteArray(target, int(std::max<ssize_t>(size, 0))));
        } else if (S_ISDIR(info.st_mode)) {
            picture->insert(key, "<folder>");
            takePicture(root, key, picture);
        } else {
            QByteArray contents;
            const int fd = ::open(path.constData(), O_RDONLY);
            char buffer[4096];
            ssize_t got = 0;
            while (fd >= 0 && (got = ::read(fd, buffer, sizeof buffer)) > 0)
                contents.append(buffer, int(got));
            if (fd >= 0)
                ::close(fd);
            picture->insert(key, contents);
        }
    }
    ::closedir(dir);
}

inline QMap<QByteArray, QByteArray> picture(const QString &folder)
{
    QMap<QByteArray, QByteArray> items;
    takePicture(QFile::encodeName(folder), QByteArray(), &items);
    return items;
}

// The picture as readable lines ("name = contents", bytes outside printable ASCII as \xNN), so
// that a comparison shows the item that differs.
inline QStringList describe(const QMap<QByteArray, QByteArray> &items)
{
    const auto escaped = [](const QByteArray &bytes) {
        QString text;
        for (const char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            text += byte >= 0x20 && byte < 0x7f
                        ? QString(QLatin1Char(c))
                        : QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
        }
        return text;
    };
    QStringList lines;
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        lines.append(escaped(it.key()) + QStringLiteral(" = ") + escaped(it.value()));
    return lines;
}

// The picture after the item at `from` (and everything in it) took the name `to`.
inline QMap<QByteArray, QByteArray> moved(QMap<QByteArray, QByteArray> items,
                                          const QByteArray &from, const QByteArray &to)
{
    QMap<QByteArray, QByteArray> result;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        QByteArray key = it.key();
        if (key == from)
            key = to;
        else if (key.startsWith(from + '/'))
            key = to + key.mid(from.size());
        result.insert(key, it.value());
    }
    return result;
}

// Removes everything in the folder at the raw path, whatever bytes the names hold (the
// temporary folder's own clean-up cannot name what is not valid UTF-8).
inline void emptyFolder(const QByteArray &folder)
{
    const auto remove = [](const char *path, const struct stat *, int, FTW *where) {
        return where->level == 0 ? 0 : ::remove(path);
    };
    ::nftw(folder.constData(), remove, 16, FTW_DEPTH | FTW_PHYS);
}

// Creates a file with contents of its own, from a raw byte path.
inline bool createFile(const QByteArray &path, const QByteArray &contents)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return false;
    const bool written =
        ::write(fd, contents.constData(), size_t(contents.size())) == ssize_t(contents.size());
    return ::close(fd) == 0 && written;
}

} // namespace UserDriver
