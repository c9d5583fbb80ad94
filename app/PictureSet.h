#pragma once

#include <QIcon>
#include <QString>

// One picture made of three PNG files in the pictures folder: name.png, name@2x.png and
// name@3x.png for the display scale factors 1, 2 and 3. The picture is built on first use and
// kept; when none of the files could be read the set keeps nothing, and the next call tries again.
// A set of which only some files could be read keeps those; the toolkit scales the nearest one.
class PictureSet {
public:
    explicit PictureSet(QString name);

    // The kept picture, or a freshly loaded one; a null icon when no file could be read.
    QIcon picture();

    const QString &name() const { return m_name; }

    // The folder the files are read from: the "pictures" folder beside the program unless
    // setFolder() named another one (an empty name goes back to the default).
    static QString folder();
    static void setFolder(const QString &folder);

    // How many image files of the sets of this name have been read so far in this run.
    static int fileReads(const QString &name);

private:
    QIcon load() const;

    QString m_name;
    QIcon m_picture;
};
