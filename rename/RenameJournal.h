#pragma once

#include <QByteArray>
#include <QString>

// The record of a rename that goes through a temporary name (a file system that folds letter
// case finds the new spelling taken by the item itself, so the item has to leave its name before
// it can take the new one). The record is written before the first step and emptied after the
// last, so that a program killed between the steps leaves the record behind, and the next start
// (or the next rename run) can finish the rename or undo it: the item then bears its new or its
// old name, never the temporary one for good.
//
// The records are files in the journal folder, one for each RenameJournal (the rename run keeps
// one for each folder it works in), each holding the record of the step under way. A file is
// locked under a staging name before it gets its record name and stays locked while the program
// uses it, so that no other copy of the program ever takes over a step that is still under way.
// Recovery acts only on a whole record, moves only an item that bears exactly the temporary name
// the program makes for the record's new name and mark, and only to a spelling of that name.
class RenameJournal {
public:
    struct Step {
        QByteArray folder; // the folder's path in the file system's encoding, ending with "/"
        QByteArray from;   // the item's old name
        QByteArray to;     // its new name (the old one in other letter case)
        QByteArray mark;   // eight lower-case hex digits, naming the temporary name
        QByteArray temporary() const { return temporaryName(to, mark); }
    };

    // The name of an item on its way to `to`: the new name followed by " (renaming <mark>)", so
    // that a user who meets it knows the file, cut short where the whole would be too long for a
    // name (never in the middle of a UTF-8 sequence).
    static QByteArray temporaryName(const QByteArray &to, const QByteArray &mark);
    // A fresh random mark.
    static QByteArray newMark();
    // Whether two names differ only in letter case: the only renames that take a temporary name.
    static bool caseOnly(const QByteArray &from, const QByteArray &to);

    // The folder that holds the records (created when the first record is written); empty
    // when there is none.
    static void setFolder(const QString &folder);
    static QString folder();

    // Finishes, or where the new name cannot be taken undoes, every rename whose record a
    // killed program left in the journal folder, and removes its record. A record stays while
    // its folder cannot be reached or holds none of its three names (a medium that is not
    // mounted): a later start tries again. Items in the journal folder that are not regular
    // files are left alone. The number of items that were moved off a temporary name.
    static int recover();

    RenameJournal() = default;
    ~RenameJournal();
    RenameJournal(const RenameJournal &) = delete;
    RenameJournal &operator=(const RenameJournal &) = delete;

    // Writes the step's record before the step's first rename. The first step makes the record
    // file, which stays locked for the steps that follow, each writing its record in place of
    // the last. 0, or the error code when the record cannot be written (nothing is left behind
    // then).
    int begin(const Step &step);
    // The rename is done, or was undone: the record is emptied.
    void finish();
    // The rename could be neither finished nor undone: the record stays for the next start,
    // and the next step writes a record file of its own.
    void keep();
    // Removes the record file (its record emptied or kept by then).
    void close();

    static QByteArray encode(const Step &step);
    // False unless the text is one whole record (up to its end line) of a case-only rename whose
    // folder and names reach exactly the recorded items (no NUL byte, no "/" in a name).
    static bool decode(const QByteArray &text, Step *step);

private:
    int makeFile();

    int m_fd = -1;
    QByteArray m_path;
    bool m_written = false; // the record file holds a record
};
