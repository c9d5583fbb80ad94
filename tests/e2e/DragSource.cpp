// A second X client for the end-to-end test: a small window that starts a drag of the files
// named on its command line as soon as the left mouse button goes down on it, the way a file
// manager does. The test moves the pointer (XTest) from here onto the program and lets go.
//
// Usage: vornalix_dragsource FILE...
//        vornalix_dragsource --paths-from LIST   (one path per line: more files than a command
//                                                 line can hold)
// The paths are taken as bytes, so names that are not UTF-8 reach the drop target unchanged.
// Prints "ready" once the window is on screen, "action ACTION" (copy, move, link or none) each
// time the target under the pointer answers with another action, and "dropped ACTION" when the
// drag has ended. It then stays up: on X11 the target may fetch the data only after
// the drag has ended, so the test ends this program itself.

#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

// text/uri-list (RFC 2483): one file: URL per line, every byte outside the unreserved set
// percent-encoded.
QByteArray uriList(const QList<QByteArray> &paths)
{
    QByteArray list;
    for (const QByteArray &path : paths)
        list += "file://" + path.toPercentEncoding("/") + "\r\n";
    return list;
}

// The paths named on the command line, or listed in the file that --paths-from names.
QList<QByteArray> paths(int argc, char **argv)
{
    QList<QByteArray> found;
    if (argc == 3 && QByteArray(argv[1]) == "--paths-from") {
        QFile list(QFile::decodeName(argv[2]));
        if (list.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : list.readAll().split('\n')) {
                if (!line.isEmpty())
                    found.append(line);
            }
        }
        return found;
    }
    for (int i = 1; i < argc; ++i)
        found.append(QByteArray(argv[i]));
    return found;
}

const char *actionName(Qt::DropAction action)
{
    switch (action) {
    case Qt::CopyAction:
        return "copy";
    case Qt::MoveAction:
        return "move";
    case Qt::LinkAction:
        return "link";
    default:
        return "none";
    }
}

void say(const char *text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QList<QByteArray> files = paths(argc, argv);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: vornalix_dragsource FILE... | --paths-from LIST\n");
        return 2;
    }
    const QByteArray uris = uriList(files);

    // The window never takes the keyboard focus from the program under test.
    QPushButton source(QStringLiteral("Drag me"));
    source.setWindowTitle(QStringLiteral("Vornalix drag source"));
    source.setWindowFlags(Qt::Window | Qt::WindowDoesNotAcceptFocus);
    source.setAttribute(Qt::WA_ShowWithoutActivating);
    source.setGeometry(1000, 100, 200, 100);

    QObject::connect(&source, &QPushButton::pressed, &source, [&source, &uris] {
        // Made with new: X11 hands the data over after exec() has returned.
        auto *drag = new QDrag(&source);
        auto *mime = new QMimeData;
        mime->setData(QStringLiteral("text/uri-list"), uris);
        drag->setMimeData(mime);
        // The target's answers to the pointer's positions: the test lets go only once the
        // target has taken the drag.
        QObject::connect(drag, &QDrag::actionChanged, drag, [](Qt::DropAction action) {
            std::printf("action %s\n", actionName(action));
            std::fflush(stdout);
        });
        const Qt::DropAction action =
            drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
        std::printf("dropped %s\n", actionName(action));
        std::fflush(stdout);
    });

    source.show();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &source, [&source, &poll] {
        if (source.windowHandle() && source.windowHandle()->isExposed()) {
            poll.stop();
            say("ready");
        }
    });
    poll.start(20);
    return QApplication::exec();
}
