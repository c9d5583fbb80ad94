#pragma once

#include "rename/RenameStep.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTest>

// What the rename-step tests share: the English report texts, writing a file's contents and
// reading back what a folder holds.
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

// Every item of the folder (symbolic links by their own name) with its contents; a link whose
// target is gone shows as "->" and its target.
inline QMap<QString, QByteArray> contents(const QString &folder)
{
    QMap<QString, QByteArray> found;
    const QDir dir(folder);
    const auto entries =
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &info : entries) {
        if (info.isSymLink() && !info.exists()) {
            found.insert(info.fileName(), "->" + info.symLinkTarget().toUtf8());
            continue;
        }
        QFile file(info.absoluteFilePath());
        found.insert(info.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : "<dir>");
    }
    return found;
}

} // namespace RenameStepFixture
