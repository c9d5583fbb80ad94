#pragma once

#include <QString>

// The localized-text lookup: the text stored for a key in a language, or the English default
// when there is none. Catalogues are id-based Qt translation files (vornalix_<lang>.qm) shipped
// beside the program in translations/. The empty language is the user's language.
namespace Localized {

QString lookup(const char *key, const QString &englishDefault, const QString &language);

// The user's language as a two-letter code ("en", "fr", ...). Tests may set it.
QString userLanguage();
void setUserLanguage(const QString &language); // "" returns to the system's language

// Where the catalogues are looked for; by default the translations folder beside the program.
void setCatalogueFolder(const QString &folder);
QString catalogueFolder();

} // namespace Localized
