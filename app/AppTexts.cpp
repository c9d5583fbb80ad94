/*
 * Gives the program's user-facing texts. Each App getter passes Localized::lookup three things: a
 * key of the form "App." plus the getter's name, the English text as the fallback, and the
 * caller's language. The language defaults to an empty string and is passed on as it is.
 */
#include "app/App.h"

#include "app/core/Localized.h"

// Each getter looks its text up anew at every use; nothing is cached here.

QString App::ltClose(const QString &language)
{
    // The key repeats the class and getter name, so each text has a key of its own.
    return Localized::lookup("App.ltClose", QStringLiteral("Close"), language);
}

QString App::ltAbout(const QString &language)
{
    // Event_Open appends the program name and an ellipsis to this text for the About menu item.
    return Localized::lookup("App.ltAbout", QStringLiteral("About"), language);
}

QString App::ltDragFiles(const QString &language)
{
    // initFields puts this text in as the only row of the emptied file list.
    return Localized::lookup("App.ltDragFiles", QStringLiteral("Drag files onto this window..."),
                             language);
}

QString App::ltNumFiles(const QString &language)
{
    return Localized::lookup("App.ltNumFiles", QStringLiteral("Number of files read"), language);
}

QString App::ltProcessing(const QString &language)
{
    return Localized::lookup("App.ltProcessing", QStringLiteral("Processing..."), language);
}

QString App::ltFileExists(const QString &language)
{
    return Localized::lookup("App.ltFileExists",
                             QStringLiteral("A file with this name already exists"), language);
}

QString App::ltNotChanged(const QString &language)
{
    return Localized::lookup("App.ltNotChanged", QStringLiteral("Not changed"), language);
}

QString App::ltNotFound(const QString &language)
{
    return Localized::lookup("App.ltNotFound", QStringLiteral("Not found"), language);
}

QString App::ltRenamed(const QString &language)
{
    return Localized::lookup("App.ltRenamed", QStringLiteral("renamed"), language);
}

QString App::ltRenameFin(const QString &language)
{
    return Localized::lookup("App.ltRenameFin", QStringLiteral("Renaming has finished"), language);
}

QString App::ltRenameTo(const QString &language)
{
    return Localized::lookup("App.ltRenameTo", QStringLiteral("to"), language);
}

QString App::ltFile(const QString &language)
{
    return Localized::lookup("App.ltFile", QStringLiteral("file"), language);
}

QString App::ltFiles(const QString &language)
{
    return Localized::lookup("App.ltFiles", QStringLiteral("files"), language);
}

QString App::ltNothingToDo(const QString &language)
{
    return Localized::lookup("App.ltNothingToDo", QStringLiteral("Nothing to process"), language);
}

QString App::ltCancel(const QString &language)
{
    return Localized::lookup("App.ltCancel", QStringLiteral("Cancel"), language);
}

QString App::ltNewVersion(const QString &language)
{
    // Event_Open hands this text, %v marker included, to VersionReply::promptText together with
    // the published version string.
    return Localized::lookup(
        "App.ltNewVersion",
        QStringLiteral("A new version (v%v) is available. Would like to go to the download page?"),
        language);
}
