// Hostile file names and rule texts through the real window and the real rename run: markup,
// control characters, bidirectional overrides, names at the length limit, "~~~", bytes that are
// not UTF-8, dot files, folders, and rules that would leave the folder. Whatever the name, the
// lists and labels show it as plain text, the report line tells what happened, and every file's
// contents end up under exactly one name.

#include "app/App.h"
#include "rename/FileEntry.h"
#include "rename/ListGuard.h"
#include "rename/NativeText.h"
#include "support/FolderPicture.h"
#include "support/TestSupport.h"
#include "support/UserDriver.h"
#include "support/WindowTestHelpers.h"

#include <QElapsedTimer>
#include <QStyledItemDelegate>

#include <memory>

using namespace FolderPicture;
using namespace UserDriver;

Q_DECLARE_METATYPE(UserDriver::Rules)

namespace {

Rules prepend(const QString &text)
{
    Rules rules;
    rules.prepend = text;
    return rules;
}

Rules append(const QString &text)
{
    Rules rules;
    rules.append = text;
    return rules;
}

Rules replace(const QString &find, const QString &with, bool regex = false)
{
    Rules rules;
    rules.find = find;
    rules.replaceWith = with;
    rules.regex = regex;
    return rules;
}

// A name of exactly 255 bytes in UTF-8, the most that ext4 and most other file systems take,
// made mostly of two-byte characters: 130 characters, so a limit counted in characters would
// let longer names through.
QString longestName()
{
    return QStringLiteral("a") + QString(125, QChar(0x00E9)) + QStringLiteral(".txt");
}

QByteArray contentsFor(const QByteArray &relative)
{
    return "contents of " + relative;
}

QByteArray parentOf(const QByteArray &relative)
{
    const qsizetype slash = relative.lastIndexOf('/');
    return slash < 0 ? QByteArray() : relative.left(slash + 1);
}

QByteArray lastPart(const QByteArray &relative)
{
    return relative.mid(relative.lastIndexOf('/') + 1);
}

// The exact bytes of a name as the lists hold it.
QByteArray bytesOf(const QString &name)
{
    QByteArray bytes;
    return NativeText::encode(name, &bytes) ? bytes : QByteArray("<no bytes>");
}

// A byte that is not valid UTF-8, as the lists hold it.
QString held(uchar byte)
{
    return QString(QChar(char16_t(0xDC00 + byte)));
}

} // namespace

class HostileNamesTest : public QObject, private WindowTest::WindowFixture {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;

    QByteArray root() const { return QFile::encodeName(dir->path()); }

    // Creates a file with contents of its own, or a folder holding one, at a raw relative path;
    // the folders above it are made as needed.
    void createItem(const QByteArray &relative, bool folder)
    {
        const QByteArray parent = parentOf(relative);
        if (!parent.isEmpty())
            QVERIFY(::mkdir((root() + '/' + parent).constData(), 0755) == 0 || errno == EEXIST);
        const QByteArray path = root() + '/' + relative;
        if (folder) {
            QVERIFY(::mkdir(path.constData(), 0755) == 0);
            QVERIFY(createFile(path + "/inside.txt", contentsFor(relative + "/inside.txt")));
        } else {
            QVERIFY2(createFile(path, contentsFor(relative)), relative.constData());
        }
    }

private Q_SLOTS:
    void initTestCase() { openWindow(); }

    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        WindowTest::resetWindow(window);
    }

    void cleanup()
    {
        WindowTest::resetWindow(window);
        emptyFolder(root());
    }

    void oneHostileItem_data()
    {
        QTest::addColumn<QByteArray>("item"); // raw path below the temporary folder
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QByteArrayList>("decoys"); // unlisted files ("x/": folders) left alone
        QTest::addColumn<Rules>("rules");
        QTest::addColumn<QString>("preview");   // the new name the preview computes
        QTest::addColumn<QString>("renamedTo"); // the name on disk afterwards; "" = kept
        QTest::addColumn<QString>("line");      // the report line; {name} = listed name

        const QString renamed = QStringLiteral("--> renamed : '{name}' to '%1'");
        const auto row = [&](const char *tag, const QByteArray &item, const Rules &rules,
                             const QString &newName) {
            QTest::newRow(tag) << item << false << QByteArrayList() << rules << newName << newName
                               << renamed.arg(newName);
        };

        row("markup", "<b>bold.txt", prepend("x"), "x<b>bold.txt");
        row("markup in the rule", "<img src=x>.txt", append("<br>"), "<img src=x><br>.txt");
        row("entity", "&amp;.txt", replace("&amp;", "&lt;"), "&lt;.txt");
        row("line feed", "a\nb.txt", prepend("x"), "xa\nb.txt");
        row("tab", "a\tb.txt", replace("\t", "<tab>"), "a<tab>b.txt");
        row("control character", "\x01x.txt", replace("^\\x01", "", true), "x.txt");
        row("right-to-left override", QStringLiteral("\u202Etxt.exe").toUtf8(), prepend("x"),
            QStringLiteral("x\u202Etxt.exe"));
        row("255 bytes", longestName().toUtf8(), replace("a", "b"),
            QStringLiteral("b") + longestName().mid(1));
        row("tildes in name and folder", "x~~~y/a~~~b.txt", prepend("p"), "pa~~~b.txt");
        row("tildes beside the separator", "a~~~/~~~b", prepend("p"), "p~~~b");
        row("tildes only", "~~~~", prepend("p"), "p~~~~");
        row("backslash", "a\\b.txt", prepend("x"), "xa\\b.txt");
        row("dot file", ".profile", prepend("x"), "x.profile");
        row("dot file, append", ".profile", append("_old"), "_old.profile");
        row("no extension", "README", append("X"), "X.README");

        QTest::newRow("folder") << QByteArray("photos") << true << QByteArrayList()
                                << prepend("2024 ") << "2024 photos"
                                << "2024 photos" << renamed.arg("2024 photos");
        QTest::newRow("folder with tildes")
            << QByteArray("x~~~y") << true << QByteArrayList() << prepend("p") << "px~~~y"
            << "px~~~y" << renamed.arg("px~~~y");

        // Refused with the reason: the name stays, and so does the file.
        QTest::newRow("255 bytes made too long")
            << longestName().toUtf8() << false << QByteArrayList() << prepend("x")
            << QStringLiteral("x") + longestName() << QString()
            << QStringLiteral("--> File name too long : '{name}'");
        QTest::newRow("rule appends a slash")
            << QByteArray("a.txt") << false << QByteArrayList{"a/"} << append("/x") << "a/x.txt"
            << QString() << QStringLiteral("--> A file name cannot hold \"/\" : '{name}'");
        QTest::newRow("rule makes the parent folder")
            << QByteArray("a.txt") << false << QByteArrayList() << replace("^.*$", "..", true)
            << ".." << QString()
            << QStringLiteral("--> A file with this name already exists : '..'");

        // Names that are not UTF-8 keep their bytes from the drop to the rename; the report
        // shows such a byte as U+FFFD. The names beside them that differ only in those bytes,
        // or bear U+FFFD in their place, are never touched.
        const QByteArrayList notUtf8Decoys{QStringLiteral("\uFFFD\uFFFD.txt").toUtf8(),
                                           "\xfe\xff.txt", "%FF%FE.txt", "xx.txt"};
        const QString badName = held(0xFF) + held(0xFE) + ".txt";
        QTest::newRow("not UTF-8")
            << QByteArray("\xff\xfe.txt") << false << notUtf8Decoys << prepend("x") << "x" + badName
            << "x" + badName << QStringLiteral("--> renamed : '{name}' to 'x\uFFFD\uFFFD.txt'");
        QTest::newRow("not UTF-8, pattern swaps the bytes")
            << QByteArray("\xff\xfe.txt") << false << QByteArrayList{"x.txt"}
            << replace("^(.)(.)", "$2$1", true) << held(0xFE) + held(0xFF) + ".txt"
            << held(0xFE) + held(0xFF) + ".txt"
            << QStringLiteral("--> renamed : '{name}' to '\uFFFD\uFFFD.txt'");
        QTest::newRow("latin-1") << QByteArray("caf\xe9.txt") << false
                                 << QByteArrayList{"caf\xc3\xa9.txt"} << prepend("X_")
                                 << "X_caf" + held(0xE9) + ".txt"
                                 << "X_caf" + held(0xE9) + ".txt"
                                 << QStringLiteral("--> renamed : '{name}' to 'X_caf\uFFFD.txt'");
        QTest::newRow("shift-jis folder")
            << QByteArray("\x83\x65\x83\x58\x83\x67") << true << QByteArrayList() << append("_2")
            << "_2." + held(0x83) + "e" + held(0x83) + "X" + held(0x83) + "g"
            << "_2." + held(0x83) + "e" + held(0x83) + "X" + held(0x83) + "g"
            << QStringLiteral("--> renamed : '{name}' to '_2.\uFFFDe\uFFFDX\uFFFDg'");
    }

    void oneHostileItem()
    {
        QFETCH(QByteArray, item);
        QFETCH(bool, folder);
        QFETCH(QByteArrayList, decoys);
        QFETCH(Rules, rules);
        QFETCH(QString, preview);
        QFETCH(QString, renamedTo);
        QFETCH(QString, line);

        createItem(item, folder);
        for (const QByteArray &decoy : decoys) {
            if (decoy.endsWith('/')) // a folder the new name might reach into
                QVERIFY(::mkdir((root() + '/' + decoy).constData(), 0755) == 0);
            else
                QVERIFY(createFile(root() + '/' + decoy, contentsFor(decoy)));
        }
        QVERIFY(createFile(root() + "/bystander.txt", "bystander"));
        const auto before = picture(dir->path());
        MessageWatch watch;

        // The user drops the item, types the rules and presses Return.
        drop({fileUrl(root() + '/' + item)});
        App *app = theApp();
        QCOMPARE(app->theFiles.size(), 1);
        const QString listed = FileEntry::parse(app->theFiles.at(0)).name;
        QCOMPARE(modelRows(left), QStringList{listed});
        QCOMPARE(modelRows(right), QStringList{listed});
        QCOMPARE(listed, NativeText::decode(lastPart(item)));

        setRules(rules);
        pressReturn(window->TFPrepend());
        QCOMPARE(app->theFilesNew, QStringList{preview});
        const QString shownRight = preview.isEmpty() ? listed : preview;
        QCOMPARE(rows(right), QStringList{shownRight});
        QCOMPARE(modelRows(right), QStringList{shownRight});
        QCOMPARE(modelRows(left), QStringList{listed});

        window->Toolbar11()->tbProcess()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!app->isProcessing, 30000);

        const QString report =
            QString(line).replace(QStringLiteral("{name}"), NativeText::display(listed));
        QCOMPARE(app->theFileNames, QStringList{report});
        QCOMPARE(rows(left), QStringList{report});
        QCOMPARE(watch.shown, QStringList{QStringLiteral("Processing...")});
        QVERIFY(watch.allPlain);
        checkRunEnded(window, renamedTo.isEmpty() ? 0 : 1);

        const auto expected =
            renamedTo.isEmpty() ? before : moved(before, item, parentOf(item) + bytesOf(renamedTo));
        QCOMPARE(describe(picture(dir->path())), describe(expected));
    }

    // The same items dropped together in one batch, Prepend "x" for all: each gets its own
    // outcome at its own index, and the run goes on past the ones it cannot rename.
    void allHostileItemsAtOnce()
    {
        const QList<QPair<QByteArray, bool>> items{
            {"<b>bold.txt", false},
            {"&amp;.txt", false},
            {"a\nb.txt", false},
            {"a\tb.txt", false},
            {"\x01x.txt", false},
            {QStringLiteral("\u202Etxt.exe").toUtf8(), false},
            {longestName().toUtf8(), false},
            {"x~~~y/a~~~b.txt", false},
            {"\xff\xfe.txt", false},
            {".profile", false},
            {"README", false},
            {"photos", true},
        };
        QList<QUrl> urls;
        for (const auto &[item, folder] : items) {
            createItem(item, folder);
            urls.append(fileUrl(root() + '/' + item));
        }
        QVERIFY(createFile(root() + '/' + QStringLiteral("\uFFFD\uFFFD.txt").toUtf8(), "decoy"));
        const auto before = picture(dir->path());

        drop(urls);
        window->TFPrepend()->setText(QStringLiteral("x"));
        pressReturn(window->TFPrepend());
        App *app = theApp();
        QCOMPARE(app->theFiles.size(), items.size());
        QCOMPARE(app->theFilesNew.size(), items.size());

        window->Toolbar11()->tbProcess()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!app->isProcessing, 30000);

        auto expected = before;
        int renamed = 0;
        QStringList expectedReport;
        for (const QString &entry : std::as_const(app->theFiles)) {
            const QString name = FileEntry::parse(entry).name;
            const QString shown = NativeText::display(name);
            const QByteArray path = bytesOf(FileEntry::parse(entry).path);
            const QByteArray item = path.mid(root().size() + 1);
            if (name == longestName()) {
                expectedReport.append(QStringLiteral("--> File name too long : '%1'").arg(shown));
            } else {
                expectedReport.append(QStringLiteral("--> renamed : '%1' to 'x%1'").arg(shown));
                expected = moved(expected, item, parentOf(item) + "x" + lastPart(item));
                ++renamed;
            }
        }
        QCOMPARE(app->theFileNames, expectedReport);
        QCOMPARE(rows(left), expectedReport);
        checkRunEnded(window, renamed);
        QCOMPARE(describe(picture(dir->path())), describe(expected));
    }

    // A file manager's drag onto the list: the URL's percent-encoded bytes that are not UTF-8
    // reach the disk unchanged, the lists show them as U+FFFD, and the run renames that file
    // and none of the names beside it.
    void bytesNotUtf8DroppedOnTheList()
    {
        const QByteArray bad = "bad\xff\xfename.txt";
        QVERIFY(createFile(root() + '/' + bad, "bad bytes"));
        QVERIFY(createFile(root() + "/bad" + QStringLiteral("\uFFFD\uFFFD").toUtf8() + "name.txt",
                           "replacement characters"));
        QVERIFY(createFile(root() + "/bad\xfe\xffname.txt", "swapped bytes"));
        const auto before = picture(dir->path());
        const QUrl url =
            QUrl::fromEncoded("file://" + root().toPercentEncoding("/") + "/bad%FF%FEname.txt");

        QVERIFY(drop({url}));
        App *app = theApp();
        const QString name = "bad" + held(0xFF) + held(0xFE) + "name.txt";
        QCOMPARE(app->theFiles.size(), 1);
        QCOMPARE(FileEntry::parse(app->theFiles.at(0)).name, name);
        const QString shown = QStringLiteral("bad\uFFFD\uFFFDname.txt");
        const auto *delegate = qobject_cast<QStyledItemDelegate *>(left->itemDelegate());
        QVERIFY(delegate);
        QCOMPARE(delegate->displayText(modelRows(left).value(0), QLocale()), shown);

        QTest::keyClicks(window->TFPrepend(), QStringLiteral("X_"));
        pressReturn(window->TFPrepend());
        QCOMPARE(app->theFilesNew, QStringList{"X_" + name});
        QCOMPARE(delegate->displayText(modelRows(right).value(0), QLocale()), "X_" + shown);

        window->Toolbar11()->tbProcess()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!app->isProcessing, 30000);
        QCOMPARE(app->theFileNames,
                 QStringList{"--> renamed : '" + shown + "' to 'X_" + shown + "'"});
        checkRunEnded(window, 1);
        QCOMPARE(describe(picture(dir->path())), describe(moved(before, bad, "X_" + bad)));
    }

    // A pattern that backtracks without end, over a long list: the preview still ends, leaves
    // every name it cannot match as it was, and the run reports those files as not changed.
    void runawayPatternOverLongList()
    {
        QList<QUrl> urls;
        QStringList names;
        for (int i = 0; i < 1000; ++i) {
            const QString name = QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaa!%1.txt")
                                     .arg(i, 4, 10, QLatin1Char('0'));
            QVERIFY(createFile(QFile::encodeName(dir->filePath(name)), name.toUtf8()));
            urls.append(fileUrl(dir->filePath(name)));
            names.append(name);
        }
        // One name the pattern matches at once, to show that the pattern is at work.
        QVERIFY(createFile(QFile::encodeName(dir->filePath("zz.aaa")), "matched"));
        urls.append(fileUrl(dir->filePath("zz.aaa")));
        const auto before = picture(dir->path());
        drop(urls);
        App *app = theApp();
        QCOMPARE(app->theFiles.size(), 1001);

        window->cbUseRegex()->setChecked(true);
        window->TFReplace2()->setText(QStringLiteral("b"));
        window->TFReplace1()->setText(QStringLiteral("(a+)+$"));
        QElapsedTimer clock;
        clock.start();
        pressReturn(window->TFReplace1());
        QTRY_COMPARE_WITH_TIMEOUT(app->guard().work(), ListGuard::Work::Idle, 60000);
        QVERIFY2(clock.elapsed() < 60000, "the preview hangs");
        QCOMPARE(app->theFilesNew, names + QStringList{"zz.b"});
        QCOMPARE(rows(right), names + QStringList{"zz.b"});

        window->Toolbar11()->tbProcess()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!app->isProcessing, 120000);
        QStringList report;
        for (const QString &name : std::as_const(names))
            report.append(QStringLiteral("--> Not changed : '%1'").arg(name));
        report.append(QStringLiteral("--> renamed : 'zz.aaa' to 'zz.b'"));
        QCOMPARE(app->theFileNames, report);
        checkRunEnded(window, 1);
        QCOMPARE(describe(picture(dir->path())), describe(moved(before, "zz.aaa", "zz.b")));
    }
};

VNX_GUI_TEST_MAIN(HostileNamesTest)
#include "test_hostile_names.moc"
