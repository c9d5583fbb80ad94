/*
 * Checks that localized texts are looked up by key, language and English default against the
 * translation catalogues built next to the test binary. The tests point Localized at a catalogue
 * folder and set a user language, and cleanup() puts both back after each test. Lookups with an
 * explicit language are checked for every key, for region and case variants and for bad input; an
 * empty language falls back to the user language. One test builds a partial catalogue with
 * lrelease to see how missing and empty translations fall back to the default.
 */
#include "app/core/Localized.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One row of the key table: the catalogue key and the English text the program passes as the
// default.
struct Text {
    const char *key;
    const char *english;
};

// Every localized text of the program with its English default.
const Text texts[] = {
    {"App.ltClose", "Close"},
    {"App.ltAbout", "About"},
    {"App.ltDragFiles", "Drag files onto this window..."},
    {"App.ltNumFiles", "Number of files read"},
    {"App.ltProcessing", "Processing..."},
    {"App.ltFileExists", "A file with this name already exists"},
    {"App.ltNotChanged", "Not changed"},
    {"App.ltNotFound", "Not found"},
    {"App.ltRenamed", "renamed"},
    {"App.ltRenameFin", "Renaming has finished"},
    {"App.ltRenameTo", "to"},
    {"App.ltFile", "file"},
    {"App.ltFiles", "files"},
    {"App.ltNothingToDo", "Nothing to process"},
    {"App.ltCancel", "Cancel"},
    {"App.ltNewVersion",
     "A new version (v%v) is available. Would like to go to the download page?"},
    {"App.ltNameEmpty", "The name is empty"},
    {"App.ltNotAName", "\"%1\" is not a file name"},
    {"App.ltNameSlash", "A file name cannot hold \"/\""},
    {"App.ltNameNul", "A file name cannot hold the NUL character"},
    {"App.ltNameEncoding", "The name cannot be written in the file system's encoding"},
    {"App.ltNotRenamed", "Not renamed"},
    {"App.ltLeftAs", "the file is left as %1"},
    {"Window1.ltCurrentName", "Current name"},
    {"Window1.ltNewName", "New name preview"},
    {"Window1.ltRemoveFrom", "Remove from"},
    {"Window1.ltRemoveTo", "to"},
    {"Window1.ltReplace", "Replace"},
    {"Window1.ltReplaceWith", "with"},
    {"Window1.ltReplaceAll", "Replace all"},
    {"Window1.ltRexeg", "Use Regex"},
    {"Window1.ltPrependWith", "Prepend with"},
    {"Window1.ltAppendWith", "Append with"},
    {"Window1.ltIgnoreExt", "Ignore extension"},
    {"Window1.ltSeqNum", "Sequence numbers"},
    {"Window1.ltSeqStart", "Start at"},
    {"Window1.ltSeqIncr", "Increment with"},
    {"Window1.ltSeqMask", "Mask"},
    {"Window1.ltSeqPos", "At position"},
    {"Window1.ltProcess", "Process"},
    {"Window1.ltStartOver", "Start over"},
};

// Languages that must have a built catalogue; English is left out because its lookups are expected
// to give the default text back.
const char *const translated[] = {"fr", "de", "it", "es", "nl"};

QString shippedFolder()
{
    // Catalogues are looked for in a translations folder beside the test executable, where
    // initTestCase requires the build to have put them.
    return QCoreApplication::applicationDirPath() + "/translations";
}

} // namespace

class LocalizedTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Fails early and names the file when a catalogue was not built, so the per-key rows below
        // don't each fail for that one reason.
        Localized::setCatalogueFolder(shippedFolder());
        QCOMPARE(Localized::catalogueFolder(), shippedFolder());
        for (const char *language : translated) {
            const QString file = shippedFolder() + "/vornalix_" + language + ".qm";
            QVERIFY2(QFileInfo::exists(file), qPrintable(file + " was not built"));
        }
    }

    void cleanup()
    {
        // Resets the user language to the system's and the folder to the shipped one, undoing what
        // emptyLanguageIsTheUsers and partialCatalogue change even when they fail midway.
        Localized::setUserLanguage({});
        Localized::setCatalogueFolder(shippedFolder());
    }

    void everyKey_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("language");
        // Each key is tried with English, the five translated languages and a code that has no
        // catalogue; English and "xx" must both give the default back unchanged. With 41 keys this
        // gives 41 × 7 = 287 rows.
        const char *const languages[] = {"en", "fr", "de", "it", "es", "nl", "xx"};
        for (const Text &text : texts) {
            for (const char *language : languages) {
                // Rows are named after key and language, such as "App.ltCancel fr".
                QTest::addRow("%s %s", text.key, language)
                    << QByteArray(text.key) << QString::fromUtf8(text.english)
                    << QString::fromLatin1(language);
            }
        }
    }
    void everyKey()
    {
        QFETCH(QByteArray, key);
        QFETCH(QString, english);
        QFETCH(QString, language);
        const QString text = Localized::lookup(key.constData(), english, language);
        if (language == QLatin1String("en") || language == QLatin1String("xx")) {
            QCOMPARE(text, english);
            return;
        }
        // A stand-in default shows whether the catalogue has a text of its own for the key
        // (some, such as Italian "file", are the same word as in English).
        const QString missing = QStringLiteral("\u0001missing");
        QCOMPARE_NE(Localized::lookup(key.constData(), missing, language), missing);
        QVERIFY(!text.isEmpty());
        // A translation must not be empty and must have no leading or trailing whitespace.
        QCOMPARE(text.trimmed(), text);
        if (key == "App.ltNewVersion") {
            // %v must appear once and straight after a "v", as in the English "(v%v)".
            QCOMPARE(text.count(QLatin1String("%v")), 1);
            QVERIFY(text.contains(QLatin1String("v%v")));
        }
        // A name goes where the English text has its "%1", once.
        QCOMPARE(text.count(QLatin1String("%1")), english.count(QLatin1String("%1")));
    }

    void knownTranslations_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fr cancel") << QByteArray("App.ltCancel") << "fr"
                                   << "Annuler";
        QTest::newRow("de regex") << QByteArray("Window1.ltRexeg") << "de"
                                  << "Regulärer Ausdruck";
        QTest::newRow("it close") << QByteArray("App.ltClose") << "it"
                                  << "Chiudi";
        QTest::newRow("es start over") << QByteArray("Window1.ltStartOver") << "es"
                                       << "Empezar de nuevo";
        QTest::newRow("nl rename to") << QByteArray("App.ltRenameTo") << "nl"
                                      << "naar";
        QTest::newRow("de new version")
            << QByteArray("App.ltNewVersion") << "de"
            << "Eine neue Version (v%v) ist verfügbar. Möchten Sie die Download-Seite öffnen?";
        // Region and case variants reduce to the bare language: fr_FR, de-CH and NL find the
        // French, German and Dutch catalogues.
        QTest::newRow("region fr_FR") << QByteArray("App.ltFiles") << "fr_FR"
                                      << "fichiers";
        QTest::newRow("region de-CH") << QByteArray("App.ltFiles") << "de-CH"
                                      << "Dateien";
        QTest::newRow("capitals NL") << QByteArray("App.ltFiles") << "NL"
                                     << "bestanden";
        // A key that no catalogue has gives the default.
        QTest::newRow("unknown key") << QByteArray("App.ltNoSuchText") << "fr"
                                     << "Default";
        // A language that holds path characters gives the default and reaches no catalogue file
        // through it.
        QTest::newRow("no path in a language") << QByteArray("App.ltFiles") << "../fr"
                                               << "Default";
        // en_GB reduces to English, which gives the default.
        QTest::newRow("English region") << QByteArray("App.ltFiles") << "en_GB"
                                        << "Default";
    }
    void knownTranslations()
    {
        QFETCH(QByteArray, key);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        // "Default" is passed as the English text, so a row that expects it shows that no
        // translation was found.
        QCOMPARE(Localized::lookup(key.constData(), QStringLiteral("Default"), language), expected);
    }

    void emptyLanguageIsTheUsers()
    {
        Localized::setUserLanguage(QStringLiteral("de"));
        QCOMPARE(Localized::userLanguage(), QStringLiteral("de"));
        // An empty language argument uses the user language set just above.
        QCOMPARE(Localized::lookup("App.ltCancel", QStringLiteral("Cancel"), {}),
                 QStringLiteral("Abbrechen"));
        // Explicit languages still win over the user's.
        QCOMPARE(Localized::lookup("App.ltCancel", QStringLiteral("Cancel"), "es"),
                 QStringLiteral("Cancelar"));

        // With English as the user language, lookups give the defaults.
        Localized::setUserLanguage(QStringLiteral("en"));
        QCOMPARE(Localized::lookup("App.ltCancel", QStringLiteral("Cancel"), {}),
                 QStringLiteral("Cancel"));

        // setUserLanguage keeps only the language part, so nl_BE is stored as nl.
        Localized::setUserLanguage(QStringLiteral("nl_BE"));
        QCOMPARE(Localized::userLanguage(), QStringLiteral("nl"));
        QCOMPARE(Localized::lookup("App.ltCancel", QStringLiteral("Cancel"), {}),
                 QStringLiteral("Annuleren"));

        // Back to the system's language: a two-letter code, used for the empty language.
        Localized::setUserLanguage({});
        const QString system = Localized::userLanguage();
        // The system language is reported as a two-letter code, and an empty argument must give
        // the same as that code passed explicitly.
        QCOMPARE(system.size(), 2);
        QCOMPARE(Localized::lookup("App.ltCancel", QStringLiteral("Cancel"), {}),
                 Localized::lookup("App.ltCancel", QStringLiteral("Cancel"), system));
    }

    // A catalogue that has texts for some keys only gives those texts and the English defaults
    // for the rest; an empty translation counts as none.
    void partialCatalogue()
    {
        // lrelease is looked for among Qt's installed binaries; without it the test is skipped
        // rather than failed.
        const QString lrelease =
            QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
        if (!QFileInfo(lrelease).isExecutable())
            QSKIP("lrelease is not installed");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The file name follows the pattern of the shipped catalogues, so setting this folder
        // makes this file the French catalogue.
        QFile ts(folder.filePath(QStringLiteral("vornalix_fr.ts")));
        QVERIFY(ts.open(QIODevice::WriteOnly));
        // An id-based source with two messages: App.ltCancel with a text of its own and
        // App.ltClose with an empty translation. App.ltFiles is absent.
        ts.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="App.ltCancel">
        <source>Cancel</source>
        <translation>Laisser tomber</translation>
    </message>
    <message id="App.ltClose">
        <source>Close</source>
        <translation></translation>
    </message>
</context>
</TS>
)");
        ts.close();
        QProcess process;
        // -idbased compiles by the id attributes, which are the keys that lookup uses, and -qm
        // writes the output beside the source.
        process.start(lrelease,
                      {QStringLiteral("-idbased"), QStringLiteral("-silent"), ts.fileName(),
                       QStringLiteral("-qm"), folder.filePath(QStringLiteral("vornalix_fr.qm"))});
        // The test fails if lrelease does not end within QProcess's default wait or exits with an
        // error.
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), 0);

        Localized::setCatalogueFolder(folder.path());
        QCOMPARE(Localized::catalogueFolder(), folder.path());
        QCOMPARE(Localized::lookup("App.ltCancel", QStringLiteral("Cancel"), "fr"),
                 QStringLiteral("Laisser tomber"));
        // The empty translation counts as none and gives the default back.
        QCOMPARE(Localized::lookup("App.ltClose", QStringLiteral("Close"), "fr"),
                 QStringLiteral("Close"));
        // A key absent from this catalogue gives the default, although the shipped French
        // catalogue has it.
        QCOMPARE(Localized::lookup("App.ltFiles", QStringLiteral("files"), "fr"),
                 QStringLiteral("files"));
        // This folder has no German catalogue.
        QCOMPARE(Localized::lookup("App.ltCancel", QStringLiteral("Cancel"), "de"),
                 QStringLiteral("Cancel"));

        // Back in the shipped folder the full catalogues apply again.
        Localized::setCatalogueFolder(shippedFolder());
        // The folder change takes effect on the next lookup, so the shipped French text comes
        // back.
        QCOMPARE(Localized::lookup("App.ltCancel", QStringLiteral("Cancel"), "fr"),
                 QStringLiteral("Annuler"));
    }
};

QTEST_GUILESS_MAIN(LocalizedTest)
#include "test_localized.moc"
