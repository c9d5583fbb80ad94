#pragma once

#include "rename/RenameStep.h"

#include <QFile>
#include <QTest>

// What the rename-step tests share: the English report texts and writing a file's contents.
// (What a folder holds afterwards: support/FolderPicture.h.)
namespace RenameStepFixture {

inline const RenameStep::Texts English{QStringLiteral("renamed"), QStringLiteral("to"),
                                       QStringLiteral("A file with this name already exists"),
                                       QStringLiteral("Not changed"), QStringLiteral("Not found")};

inline void write(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(contents);
}

} // namespace RenameStepFixture
