/*
 * Keeps the single "special/any" file type in a function-local holder, made on first registration
 * and handed out read-only afterwards.
 */
#include "app/AnyFileType.h"

#include <memory>

namespace {
std::unique_ptr<FileType> &anyFileTypeHolder()
{
    static std::unique_ptr<FileType> type;
    return type;
}
} // namespace

QString AnyFileTypeName()
{
    return QStringLiteral("special/any");
}

const FileType *AnyFileType()
{
    return anyFileTypeHolder().get();
}

void RegisterAnyFileType()
{
    auto &type = anyFileTypeHolder();
    // Repeat calls keep the first instance, so pointers already returned by AnyFileType stay
    // valid.
    if (type)
        return;
    type = std::make_unique<FileType>();
    type->name = AnyFileTypeName();
    type->extensions = QString();
    type->macType = QStringLiteral("????");
    type->macCreator = QString();
    type->mimeType = QString();
    type->imported = true;
    type->conformsTo = QString();
}

void RegisterFileTypes()
{
    RegisterAnyFileType();
}
