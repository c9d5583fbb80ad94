/*
 * Each getter keeps one function-local static PictureSet of its name and returns its picture;
 * loading, keeping and retrying after a failed load all happen inside PictureSet.
 */
#include "app/Pictures.h"

#include "app/PictureSet.h"

QIcon build1()
{
    // Built once, on the first call; later calls reuse the same set and its kept picture.
    static PictureSet set(QStringLiteral("build1"));
    return set.picture();
}

QIcon reload()
{
    static PictureSet set(QStringLiteral("reload"));
    return set.picture();
}

QIcon Plimbo()
{
    static PictureSet set(QStringLiteral("Plimbo"));
    return set.picture();
}

QIcon buymesomething()
{
    static PictureSet set(QStringLiteral("buymesomething"));
    return set.picture();
}

QIcon icon23_128()
{
    static PictureSet set(QStringLiteral("icon23_128"));
    return set.picture();
}

QIcon icon23_64()
{
    static PictureSet set(QStringLiteral("icon23_64"));
    return set.picture();
}
