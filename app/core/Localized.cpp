#include "app/core/Localized.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QMutex>
#include <QTranslator>

#include <map>
#include <memory>

namespace Localized {

namespace {

// The catalogues loaded so far, by language; a language without a catalogue is remembered as
// null so that its file is looked for once only.
struct State {
    QMutex mutex;
    QString folder;         // empty: beside the program
    QString userLanguage;   // set by setUserLanguage; empty: the system's
    QString systemLanguage; // worked out on first use
    std::map<QString, std::unique_ptr<QTranslator>> catalogues;
};

State &state()
{
    static State s;
    return s;
}

// "fr", "fr_FR", "fr-CA" and "FR" all give "fr"; anything that is not a language code gives "".
QString languageCode(const QString &language)
{
    QString code = language.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    code = code.toLower();
    if (code.size() < 2 || code.size() > 3)
        return {};
    for (const QChar c : code) {
        if (c < QLatin1Char('a') || c > QLatin1Char('z'))
            return {};
    }
    return code;
}

// Before the application object exists the program's folder is unknown; nothing found then is
// remembered.
bool folderKnownLocked(const State &s)
{
    return !s.folder.isEmpty() || QCoreApplication::instance();
}

QString folderLocked(const State &s)
{
    if (!s.folder.isEmpty())
        return s.folder;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

// The catalogue of a language code, loaded on first use; null when there is none.
const QTranslator *catalogueLocked(State &s, const QString &code)
{
    if (code.isEmpty() || code == QLatin1String("en") || !folderKnownLocked(s))
        return nullptr;
    auto found = s.catalogues.find(code);
    if (found == s.catalogues.end()) {
        auto translator = std::make_unique<QTranslator>();
        const QString file =
            folderLocked(s) + QStringLiteral("/vornalix_") + code + QStringLiteral(".qm");
        if (!QFileInfo::exists(file) || !translator->load(file))
            translator.reset();
        found = s.catalogues.emplace(code, std::move(translator)).first;
    }
    return found->second.get();
}

// The first of the system's user-interface languages that the program speaks (English or one
// with a catalogue); else the first of them; "en" when the system names none.
QString systemLanguageLocked(State &s)
{
    if (!s.systemLanguage.isEmpty())
        return s.systemLanguage;
    QString first;
    for (const QString &language : QLocale::system().uiLanguages()) {
        const QString code = languageCode(language);
        if (code.isEmpty())
            continue;
        if (first.isEmpty())
            first = code;
        if (code == QLatin1String("en") || catalogueLocked(s, code)) {
            first = code;
            break;
        }
    }
    first = first.isEmpty() ? QStringLiteral("en") : first;
    if (folderKnownLocked(s))
        s.systemLanguage = first;
    return first;
}

QString userLanguageLocked(State &s)
{
    return s.userLanguage.isEmpty() ? systemLanguageLocked(s) : s.userLanguage;
}

} // namespace

QString lookup(const char *key, const QString &englishDefault, const QString &language)
{
    State &s = state();
    const QMutexLocker locker(&s.mutex);
    const QString code = language.isEmpty() ? userLanguageLocked(s) : languageCode(language);
    const QTranslator *catalogue = catalogueLocked(s, code);
    if (!catalogue)
        return englishDefault;
    const QString text = catalogue->translate(nullptr, key);
    return text.isEmpty() ? englishDefault : text;
}

QString userLanguage()
{
    State &s = state();
    const QMutexLocker locker(&s.mutex);
    return userLanguageLocked(s);
}

void setUserLanguage(const QString &language)
{
    State &s = state();
    const QMutexLocker locker(&s.mutex);
    // Something that is not a language code speaks no catalogue's language: English.
    const QString code = languageCode(language);
    s.userLanguage = language.isEmpty() || !code.isEmpty() ? code : QStringLiteral("en");
}

void setCatalogueFolder(const QString &folder)
{
    State &s = state();
    const QMutexLocker locker(&s.mutex);
    if (folder == s.folder)
        return;
    s.folder = folder;
    s.catalogues.clear();
    s.systemLanguage.clear();
}

QString catalogueFolder()
{
    State &s = state();
    const QMutexLocker locker(&s.mutex);
    return folderLocked(s);
}

} // namespace Localized
