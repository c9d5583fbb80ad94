#include "rename/RenameStep.h"

#include "app/core/TextOps.h"
#include "rename/FileEntry.h"
#include "rename/FileIdentity.h"
#include "rename/FileOps.h"
#include "rename/NativeText.h"
#include "rename/OpenFolder.h"
#include "rename/ReasonTexts.h"

#include <cerrno>

namespace RenameStep {

namespace {

const QString Marker = QStringLiteral("--> ");

// A name in a report line: the line is display text, so a byte that is not valid UTF-8 shows
// as U+FFFD there.
QString quoted(const QString &text)
{
    return QStringLiteral(" : '") + NativeText::display(text) + QLatin1Char('\'');
}

Result make(Outcome outcome, const QString &line, const QString &nameAfter = QString())
{
    return {outcome, line, nameAfter};
}

// The item tests of one entry, in its folder held open when that could be done; a name that is
// not one plain name in the folder (empty, or holding "/") is looked up by its whole path. The
// entry's own name is converted to its bytes once, for every test and the rename.
class FolderItems {
public:
    FolderItems(const QString &folder, OpenFolder &held, const QString &name)
        : m_folder(folder), m_held(held), m_name(name), m_open(held.hold(folder)),
          m_inFolder(inFolder(name)),
          m_encoded(m_inFolder && FileOps::nativeName(name, &m_nameBytes))
    {}
    // Whether the entry's own item exists.
    bool exists() const
    {
        FileIdentity own;
        return m_inFolder ? m_encoded && m_held.existsNative(m_nameBytes, &own)
                          : FileOps::exists(m_folder + m_name);
    }
    // Whether the entry's own item exists in the folder it was listed in.
    bool existsIn(const FileIdentity &listedFolder) const
    {
        FileIdentity own;
        return m_inFolder && m_encoded && m_held.identity() == listedFolder &&
               m_held.existsNative(m_nameBytes, &own);
    }
    bool occupied(const QString &name) const
    {
        return inFolder(name) ? m_held.occupied(name) : FileOps::occupied(m_folder + name);
    }
    // Renames the entry's item to newName, whose bytes are `to` (a plain name).
    FileOps::RenameResult rename(const QString &newName, const QByteArray &to,
                                 bool sameItemAllowed) const
    {
        if (!m_open)
            return FileOps::renameInFolder(m_folder, m_name, newName);
        if (!m_inFolder || !m_encoded)
            return m_held.rename(m_name, newName); // gives the reason
        const QString problem = FileOps::plainNameProblem(m_name, m_nameBytes);
        if (!problem.isEmpty())
            return FileOps::RenameResult{false, problem, QString(), 0};
        return m_held.renameNative(m_nameBytes, to, newName, sameItemAllowed);
    }

private:
    bool inFolder(const QString &name) const
    {
        return m_open && !name.isEmpty() && !name.contains(u'/');
    }

    const QString &m_folder;
    OpenFolder &m_held;
    const QString &m_name;
    bool m_open;
    bool m_inFolder;
    QByteArray m_nameBytes;
    bool m_encoded;
};

} // namespace

bool listedFileExists(const QString &path)
{
    return FileOps::exists(path);
}

bool listedFileExists(const FileEntry &entry, OpenFolder &folder)
{
    const QString path = entry.folder();
    if (path.isEmpty())
        return listedFileExists(entry.path);
    return FolderItems(path, folder, entry.name).exists();
}

Result apply(const QString &entry, const QString &newName, const Texts &texts)
{
    OpenFolder folder;
    return apply(entry, newName, texts, folder);
}

Result apply(const QString &entry, const QString &newName, const Texts &texts, OpenFolder &held,
             const FileIdentity *listedFolder)
{
    const FileEntry file = FileEntry::parse(entry);
    const QString folder = file.folder();

    // Only the entry's own file is ever addressed: its path must end with its folder's
    // separator and its name, so that folder + name is that file and nothing else.
    const qsizetype nameAt = file.path.size() - file.name.size();
    const bool ownFile = !file.name.isEmpty() && nameAt > 0 && file.path.endsWith(file.name) &&
                         file.path.at(nameAt - 1) == u'/';
    if (!ownFile)
        return make(Outcome::NotFound, Marker + texts.notFound + quoted(file.name));
    // A folder put in the place of the listed one (swapped for a symbolic link to another) holds
    // none of the user's files. In the listed folder, the item of the entry's name is the file,
    // also when it was replaced since (an editor that saves a new copy over the old one).
    const FolderItems items(folder, held, file.name);
    if (listedFolder ? !items.existsIn(*listedFolder) : !items.exists())
        return make(Outcome::NotFound, Marker + texts.notFound + quoted(file.name));

    if (TextOps::Compare(file.name, newName, true) == 0)
        return make(Outcome::NotChanged, Marker + texts.notChanged + quoted(file.name));
    // The empty name, "." and ".." address the folder itself or the one above it, which exist:
    // nothing is renamed.
    if (newName.isEmpty() || newName == QLatin1String(".") || newName == QLatin1String(".."))
        return make(Outcome::FileExists, Marker + texts.fileExists + quoted(newName));

    // A new name that cannot be one file name in this folder ("/" in it, too long) is refused
    // with its reason.
    const bool colon = newName.contains(u':');
    const QString target =
        colon ? TextOps::ReplaceAll(newName, QStringLiteral(":"), QStringLiteral("-")) : newName;
    QByteArray to;
    const QString problem = FileOps::plainName(target, &to);
    if (!problem.isEmpty())
        return make(Outcome::Refused, Marker + problem + quoted(file.name));

    // An item of the new name that is not the file itself: a dangling symbolic link counts too,
    // since a rename onto it would take its place. Where the new name is the name the file gets,
    // the rename itself finds it taken (it never replaces anything), and the name is looked at
    // only then.
    const bool sameName = TextOps::Equals(file.name, newName);
    const auto taken = [&] { return !sameName && items.occupied(newName); };
    if (colon && taken())
        return make(Outcome::FileExists, Marker + texts.fileExists + quoted(newName));

    const FileOps::RenameResult renamed = items.rename(target, to, colon || sameName);
    if (renamed.ok) {
        const QString after = renamed.nameAfter.isEmpty() ? target : renamed.nameAfter;
        const QString shownName = NativeText::display(file.name);
        const QString shownAfter = NativeText::display(after);
        QString line;
        line.reserve(Marker.size() + texts.renamed.size() + shownName.size() +
                     texts.renameTo.size() + shownAfter.size() + 9);
        line.append(Marker).append(texts.renamed).append(QLatin1String(" : '")).append(shownName);
        line.append(QLatin1String("' ")).append(texts.renameTo).append(QLatin1String(" '"));
        line.append(shownAfter).append(u'\'');
        return make(Outcome::Renamed, line, after);
    }

    if (!colon && taken())
        return make(Outcome::FileExists, Marker + texts.fileExists + quoted(newName));
    // The new name was taken after all: by the name with "-" in place of ":", by a name that
    // differs only in letter case (another file, or another hard link of this one), or by an
    // item that appeared since the test above. A case-only rename that failed for another
    // reason finds only the file itself under the new spelling: that reason is reported.
    if (renamed.code == EEXIST && items.occupied(target) &&
        TextOps::Compare(file.name, target, true) != 0 && items.exists())
        return make(Outcome::FileExists, Marker + texts.fileExists + quoted(newName));

    const QString reason = renamed.error.isEmpty() ? ReasonTexts::ltNotRenamed() : renamed.error;
    return make(Outcome::Refused, Marker + reason + quoted(file.name));
}

} // namespace RenameStep
