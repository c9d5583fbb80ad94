#include "app/core/Localized.h"

// Stub: filled in by the translations work.
namespace Localized {
QString lookup(const char *key, const QString &englishDefault, const QString &language)
{
    Q_UNUSED(key);
    Q_UNUSED(language);
    return englishDefault;
}
QString userLanguage() { return QStringLiteral("en"); }
void setUserLanguage(const QString &language) { Q_UNUSED(language); }
void setCatalogueFolder(const QString &folder) { Q_UNUSED(folder); }
QString catalogueFolder() { return {}; }
} // namespace Localized
