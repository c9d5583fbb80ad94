/*
 * Checks that every localized text getter of the application, the main window and the rename
 * reasons reads its own catalogue key and falls back to its English default, that the catalogues
 * are found beside the program, and that a whole rename run reports in the user's language. The
 * texts table drives the data-driven getters test: getters_data adds one row per entry, and
 * getters looks that entry up by index. cleanup clears the user language after each test so that
 * one test's language never changes what an empty language argument returns in the next.
 */
#include "app/App.h"
#include "app/core/Localized.h"
#include "rename/ReasonTexts.h"
#include "support/FolderPicture.h"
#include "support/TestSupport.h"
#include "support/UserDriver.h"
#include "support/WindowTestHelpers.h"
#include "ui/main/Window1.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <iterator>

namespace {

using Getter = QString (*)(const QString &);

// One table row: a getter that takes a language code, the catalogue key it must read, and the
// English text it must return when no catalogue covers the language.
struct Text {
    Getter getter;
    const char *key;
    const char *english;
};

// The getters of the application, the main window and the rename engine's reasons, with the key
// and the English default that each must use.
const Text texts[] = {
    {&App::ltClose, "App.ltClose", "Close"},
    {&App::ltAbout, "App.ltAbout", "About"},
    {&App::ltDragFiles, "App.ltDragFiles", "Drag files onto this window..."},
    {&App::ltNumFiles, "App.ltNumFiles", "Number of files read"},
    {&App::ltProcessing, "App.ltProcessing", "Processing..."},
    {&App::ltFileExists, "App.ltFileExists", "A file with this name already exists"},
    {&App::ltNotChanged, "App.ltNotChanged", "Not changed"},
    {&App::ltNotFound, "App.ltNotFound", "Not found"},
    {&App::ltRenamed, "App.ltRenamed", "renamed"},
    {&App::ltRenameFin, "App.ltRenameFin", "Renaming has finished"},
    {&App::ltRenameTo, "App.ltRenameTo", "to"},
    {&App::ltFile, "App.ltFile", "file"},
    {&App::ltFiles, "App.ltFiles", "files"},
    {&App::ltNothingToDo, "App.ltNothingToDo", "Nothing to process"},
    {&App::ltCancel, "App.ltCancel", "Cancel"},
    {&App::ltNewVersion, "App.ltNewVersion",
     "A new version (v%v) is available. Would like to go to the download page?"},
    {&Window1::ltCurrentName, "Window1.ltCurrentName", "Current name"},
    {&Window1::ltNewName, "Window1.ltNewName", "New name preview"},
    {&Window1::ltRemoveFrom, "Window1.ltRemoveFrom", "Remove from"},
    {&Window1::ltRemoveTo, "Window1.ltRemoveTo", "to"},
    {&Window1::ltReplace, "Window1.ltReplace", "Replace"},
    {&Window1::ltReplaceWith, "Window1.ltReplaceWith", "with"},
    {&Window1::ltReplaceAll, "Window1.ltReplaceAll", "Replace all"},
    {&Window1::ltRexeg, "Window1.ltRexeg", "Use Regex"},
    {&Window1::ltPrependWith, "Window1.ltPrependWith", "Prepend with"},
    {&Window1::ltAppendWith, "Window1.ltAppendWith", "Append with"},
    {&Window1::ltIgnoreExt, "Window1.ltIgnoreExt", "Ignore extension"},
    {&Window1::ltSeqNum, "Window1.ltSeqNum", "Sequence numbers"},
    {&Window1::ltSeqStart, "Window1.ltSeqStart", "Start at"},
    {&Window1::ltSeqIncr, "Window1.ltSeqIncr", "Increment with"},
    {&Window1::ltSeqMask, "Window1.ltSeqMask", "Mask"},
    {&Window1::ltSeqPos, "Window1.ltSeqPos", "At position"},
    {&Window1::ltProcess, "Window1.ltProcess", "Process"},
    {&Window1::ltStartOver, "Window1.ltStartOver", "Start over"},
    {&ReasonTexts::ltNameEmpty, "App.ltNameEmpty", "The name is empty"},
    {&ReasonTexts::ltNotAName, "App.ltNotAName", "\"%1\" is not a file name"},
    {&ReasonTexts::ltNameSlash, "App.ltNameSlash", "A file name cannot hold \"/\""},
    {&ReasonTexts::ltNameNul, "App.ltNameNul", "A file name cannot hold the NUL character"},
    {&ReasonTexts::ltNameEncoding, "App.ltNameEncoding",
     "The name cannot be written in the file system's encoding"},
    {&ReasonTexts::ltNotRenamed, "App.ltNotRenamed", "Not renamed"},
    {&ReasonTexts::ltLeftAs, "App.ltLeftAs", "the file is left as %1"},
};

} // namespace

class LocalizedTextsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Localized::setUserLanguage({}); }

    // The program finds its shipped catalogues without being told where they are.
    void cataloguesBesideTheProgram()
    {
        // The folder is derived from the running binary's directory, so the catalogues must sit in
        // a translations folder beside the test executable. The French "Annuler" proves that one
        // was really read.
        QCOMPARE(Localized::catalogueFolder(),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/translations"));
        QCOMPARE(App::ltCancel(QStringLiteral("fr")), QStringLiteral("Annuler"));
    }

    // Each getter asks for its own key and falls back to its English default.
    void getters_data()
    {
        QTest::addColumn<int>("index");
        // Each row carries only an index into texts and is named by its key, so a failure names
        // the text.
        for (int i = 0; i < int(std::size(texts)); ++i)
            QTest::newRow(texts[i].key) << i;
    }
    void getters()
    {
        QFETCH(int, index);
        const Text &text = texts[index];
        const QString english = QString::fromUtf8(text.english);
        // A code that no catalogue covers, and "en" itself, must both give the English default.
        QCOMPARE(text.getter(QStringLiteral("xx")), english);
        QCOMPARE(text.getter(QStringLiteral("en")), english);
        Localized::setUserLanguage(QStringLiteral("en"));
        // An empty language argument means the user's language, which is set to English here.
        QCOMPARE(text.getter({}), english);

        // The leading control character keeps this sentinel from matching any real translation. If
        // lookup returns it, the key is absent from that catalogue and QCOMPARE_NE fails for that
        // language.
        const QString missing = QStringLiteral("\u0001missing");
        for (const char *language : {"fr", "de", "it", "es", "nl"}) {
            const QString stored = Localized::lookup(text.key, missing, language);
            QCOMPARE_NE(stored, missing);
            // The getter must return exactly the catalogue text, both when given the language and
            // when it takes the user's setting. The user language stays at "nl" until cleanup.
            QCOMPARE(text.getter(QString::fromLatin1(language)), stored);
            Localized::setUserLanguage(QString::fromLatin1(language));
            QCOMPARE(text.getter({}), stored);
        }
    }
    // A user whose language is French drops two files and the root folder, makes one new name
    // hold "/" and processes: the report's reason and the other outcome read in French, the
    // drop's refusal is the same text as in every language, and the refused file keeps its name.
    void runInTheUsersLanguage()
    {
        Localized::setUserLanguage(QStringLiteral("fr"));
        Window1 *window = theWindow1();
        window->show();
        WindowTest::resetWindow(window);
        QTemporaryDir dir;
        QList<QUrl> items = WindowTest::makeFiles(dir.path(), {"a.txt", "b.txt"});
        // The root folder is refused on drop, and its message is expected in English even though
        // the user's language is French.
        items.append(QUrl::fromLocalFile(QStringLiteral("/")));
        UserDriver::MessageWatch watch;
        QVERIFY(UserDriver::drop(items));
        QCOMPARE(watch.shown, QStringList{QStringLiteral(
                                  "Some files are not accepted because of a / in the name.")});
        WindowTest::closeMessages();

        // The rules replace "a" with "a/", so a.txt gets the preview name "a/.txt" while b.txt,
        // which holds no "a", stays as it is.
        UserDriver::setRules({{}, {}, QStringLiteral("a"), QStringLiteral("a/")});
        UserDriver::pressReturn(window->TFReplace2());
        QCOMPARE(theApp()->theFilesNew, (QStringList{"a/.txt", "b.txt"}));
        // Processing refuses "a/.txt" for its slash and leaves b.txt unchanged, so nothing is
        // renamed.
        theApp()->processBatch();

        // The French reason puts non-breaking spaces inside the guillemets, so the expected text
        // spells them out as escapes.
        const QStringList report{
            QStringLiteral("--> Un nom de fichier ne peut pas contenir \u00AB\u00A0/\u00A0\u00BB "
                           ": 'a.txt'"),
            QStringLiteral("--> Non modifi\u00E9 : 'b.txt'")};
        QCOMPARE(UserDriver::modelRows(window->FileList()), report);
        QCOMPARE(window->ProcInfo()->text(),
                 QStringLiteral("Renommage termin\u00E9. 0 fichiers renomm\u00E9(s)."));
        const FolderPicture::Picture untouched{{"a.txt", ""}, {"b.txt", ""}};
        // The folder still holds both files under their old names, with empty contents, so the
        // refused rename touched nothing.
        QCOMPARE(FolderPicture::picture(dir.path()), untouched);
        WindowTest::resetWindow(window);
    }
};

VNX_GUI_TEST_MAIN(LocalizedTextsTest)
#include "test_localizedtexts.moc"
