#pragma once

#include <QByteArray>
#include <QString>

// The record of a rename that goes through a temporary name (a file system that folds letter
// case sees the old and the new spelling as one entry, so the item has to leave its name before
// it can take the new one). The record is written to disk before the first step and removed
// after the last, so that a program killed between the steps leaves the record behind, and the
// next start (or the next rename run) can finish the rename or undo it: the item then bears its
// new or its old name, never the temporary one for good.
//
// Each record is a file of its own in the journal folder, locked while its rename runs, so that
// another running copy of the program never takes over a step that is still under way.
class RenameJournal {
public:
    struct Step {
        QByteArray folder; // the folder's path in the file system's encoding, ending with "/"
        quint64 folderDevice = 0;
        quint64 folderInode = 0;
        quint64 device = 0; // the item being renamed
        quint64 inode = 0;
        QByteArray temporary; // the item's name between the steps
        QByteArray from;      // its old name
        QByteArray to;        // its new name
    };

    // The folder that holds the records (created when the first record is written); empty
    // when there is none, and a rename that needs a record is then refused.
    static void setFolder(const QString &folder);
    static QString folder();

    // Finishes, or where the new name cannot be taken undoes, every rename whose record a
    // killed program left in the journal folder, and removes its record. A record stays when
    // its folder cannot be reached now (a medium that is not mounted): a later start tries again.
    // The number of items that were moved off a temporary name.
    static int recover();

    RenameJournal() = default;
    ~RenameJournal();
    RenameJournal(const RenameJournal &) = delete;
    RenameJournal &operator=(const RenameJournal &) = delete;

    // Writes the step's record and waits until it is on disk. 0, or the error code when the
    // record cannot be written (nothing is left behind then).
    int begin(const Step &step);
    // Removes the record: the rename is done, or was undone.
    void finish();

    static QByteArray encode(const Step &step);
    static bool decode(const QByteArray &text, Step *step);

private:
    void close();

    int m_fd = -1;
    QByteArray m_path;
};
