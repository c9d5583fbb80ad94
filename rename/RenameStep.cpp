#include "rename/RenameStep.h"

#include "app/core/TextOps.h"
#include "rename/FileEntry.h"
#include "rename/FileOps.h"

namespace RenameStep {

namespace {

const QString Marker = QStringLiteral("--> ");

QString quoted(const QString &text)
{
    return QStringLiteral(" : '") + text + QLatin1Char('\'');
}

Result make(Outcome outcome, const QString &line, const QString &nameAfter = QString())
{
    return {outcome, line, nameAfter};
}

} // namespace

bool listedFileExists(const QString &path)
{
    if (path.contains(QChar::ReplacementCharacter))
        return false;
    return FileOps::exists(path);
}

Result apply(const QString &entry, const QString &newName, const Texts &texts)
{
    const FileEntry file = FileEntry::parse(entry);
    const QString folder = file.folder();

    // Only the entry's own file is ever addressed: its path must end with its folder's
    // separator and its name, so that folder + name is that file and nothing else.
    const bool ownFile = !file.name.isEmpty() && file.path.endsWith(QLatin1Char('/') + file.name);
    if (!ownFile || !listedFileExists(folder + file.name))
        return make(Outcome::NotFound, Marker + texts.notFound + quoted(file.name));

    if (TextOps::Compare(file.name, newName, true) == 0)
        return make(Outcome::NotChanged, Marker + texts.notChanged + quoted(file.name));

    // A new name that cannot be one file name in this folder ("/" in it, ".", "..", too long)
    // is refused with its reason; the empty name meets the folder itself below.
    const QString target = TextOps::ReplaceAll(newName, QStringLiteral(":"), QStringLiteral("-"));
    if (!newName.isEmpty()) {
        const QString problem = FileOps::plainNameProblem(target);
        if (!problem.isEmpty())
            return make(Outcome::Refused, Marker + problem + quoted(file.name));
    }

    // An item of the new name that is not the file itself: a dangling symbolic link counts too,
    // since a rename onto it would take its place.
    if (FileOps::occupied(folder + newName) && !TextOps::Equals(file.name, newName))
        return make(Outcome::FileExists, Marker + texts.fileExists + quoted(newName));

    const FileOps::RenameResult renamed = FileOps::renameInFolder(folder, file.name, target);
    if (renamed.ok) {
        const QString after = renamed.nameAfter.isEmpty() ? target : renamed.nameAfter;
        return make(Outcome::Renamed,
                    Marker + texts.renamed + QStringLiteral(" : '") + file.name +
                        QStringLiteral("' ") + texts.renameTo + QStringLiteral(" '") + after +
                        QLatin1Char('\''),
                    after);
    }

    // The new name was taken after all: by the name with "-" in place of ":", by a name that
    // differs only in letter case, or by an item that appeared since the test above.
    if (FileOps::occupied(folder + target) && TextOps::Compare(file.name, target, true) != 0 &&
        FileOps::exists(folder + file.name))
        return make(Outcome::FileExists, Marker + texts.fileExists + quoted(newName));

    const QString reason = renamed.error.isEmpty() ? QStringLiteral("Not renamed") : renamed.error;
    return make(Outcome::Refused, Marker + reason + quoted(file.name));
}

} // namespace RenameStep
