#pragma once

#include <QString>

// The localized-text lookup: the text stored for a key in a language, or the English default
// when there is none. Catalogues are id-based Qt translation files (vornalix_<lang>.qm, one per
// two-letter language code) shipped beside the program in translations/. English has no
// catalogue. A catalogue is loaded on first use and kept; every call looks its key up again.
namespace Localized {

// The text for key in language ("fr", also "fr_FR" or "fr-CA"), or englishDefault when the
// language has no catalogue, the catalogue has no text for the key, or the text is empty. The
// empty language is the user's language.
QString lookup(const char *key, const QString &englishDefault, const QString &language);

// The user's language as a two-letter code ("en", "fr", ...): the one set by setUserLanguage,
// else the first of the system's user-interface languages that the program speaks (English or
// one with a catalogue), else the first of them, else "en". Tests may set it.
QString userLanguage();
void setUserLanguage(const QString &language); // "" returns to the system's language

// Where the catalogues are looked for; by default the translations folder beside the program.
void setCatalogueFolder(const QString &folder);
QString catalogueFolder();

} // namespace Localized
