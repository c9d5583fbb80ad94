#include "rename/ListedItems.h"

#include "rename/FileEntry.h"

void ListedItems::record(const QString &entry)
{
    record(entry, FileEntry::parse(entry));
}

void ListedItems::record(const QString &entry, const FileEntry &file)
{
    const QString folder = file.folder();
    ListedItem listed;
    if (!folder.isEmpty() && m_folder.hold(folder)) {
        m_folder.exists(file.name, &listed.item);
        listed.folder = m_folder.identity();
        listed.found = listed.item != FileIdentity();
    }
    m_items.insert(entry, listed);
}

void ListedItems::endOfList()
{
    m_folder.release();
}

void ListedItems::clear()
{
    m_folder.release();
    m_items = QHash<QString, ListedItem>();
}

void ListedItems::takeOver(ListedItems &other)
{
    other.m_folder.release();
    if (m_items.isEmpty()) {
        m_items.swap(other.m_items);
        return;
    }
    for (auto note = other.m_items.cbegin(); note != other.m_items.cend(); ++note)
        m_items.insert(note.key(), note.value());
    other.m_items = QHash<QString, ListedItem>();
}

const ListedItem *ListedItems::find(const QString &entry) const
{
    const auto found = m_items.constFind(entry);
    return found == m_items.constEnd() ? nullptr : &*found;
}
