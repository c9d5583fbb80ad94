/*
 * Each function is one call to Localized::lookup with a fixed key and default text, passing the
 * language through unchanged; nothing is kept between calls.
 */
#include "rename/ReasonTexts.h"

#include "app/core/Localized.h"

namespace ReasonTexts {

QString ltNameEmpty(const QString &language)
{
    return Localized::lookup("App.ltNameEmpty", QStringLiteral("The name is empty"), language);
}

QString ltNotAName(const QString &language)
{
    // The %1 comes back unfilled: with the name a/b filled in, it reads "a/b" is not a file name,
    // in quotes.
    return Localized::lookup("App.ltNotAName", QStringLiteral("\"%1\" is not a file name"),
                             language);
}

QString ltNameSlash(const QString &language)
{
    return Localized::lookup("App.ltNameSlash", QStringLiteral("A file name cannot hold \"/\""),
                             language);
}

QString ltNameNul(const QString &language)
{
    return Localized::lookup("App.ltNameNul",
                             QStringLiteral("A file name cannot hold the NUL character"), language);
}

QString ltNameEncoding(const QString &language)
{
    return Localized::lookup(
        "App.ltNameEncoding",
        QStringLiteral("The name cannot be written in the file system's encoding"), language);
}

QString ltNotRenamed(const QString &language)
{
    return Localized::lookup("App.ltNotRenamed", QStringLiteral("Not renamed"), language);
}

QString ltLeftAs(const QString &language)
{
    // Here too the %1 comes back unfilled, as it stands in the looked-up text.
    return Localized::lookup("App.ltLeftAs", QStringLiteral("the file is left as %1"), language);
}

} // namespace ReasonTexts
