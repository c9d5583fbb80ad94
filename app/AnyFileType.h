#pragma once

#include <QString>

// A file type the main window accepts in drops. The program has one, "special/any": any file or
// folder.
struct FileType {
    QString name;
    QString extensions;
    QString macType;
    QString macCreator;
    QString mimeType;
    bool imported = false;
    QString conformsTo;
};

// "special/any", also before RegisterAnyFileType has run.
QString AnyFileTypeName();
// The file type made by RegisterAnyFileType; nullptr before.
const FileType *AnyFileType();
// Makes and registers "special/any"; a type is registered at most once.
void RegisterAnyFileType();
void RegisterFileTypes();
