/*
 * Keeps two views of the same facts in step: the picture and name of each record, and how many
 * records show each picture. The document's signals drive ReadRecord and ReadTable, which feed
 * setTreasure, removeTreasure and clear; these update both maps before they emit, so a slot that
 * asks isUsed or users gets the new state.
 */
#include "ui/picture_usage.h"

#include "document/treasure_document.h"
#include "ui/gbk_qt.h"

namespace treasure::ui {

void PictureUsage::setTreasure(int record, int picture, const QString &name) {
    auto [place, added] = m_treasures.try_emplace(record);
    Treasure &treasure = place->second;
    const int before = added ? -1 : treasure.picture;
    if (!added && before == picture && treasure.name == name)
        return;
    if (before != picture) {
        // A count that reaches zero is erased because isUsed only tests for presence. If record 5,
        // the sole user of picture 3, moves to 7, the entry for 3 goes and 7 gains one.
        if (!added && --m_counts[before] == 0)
            m_counts.erase(before);
        ++m_counts[picture];
    }
    treasure.picture = picture;
    treasure.name = name;
    // A mere change of name skips this and reports the one picture once.
    if (!added && before != picture)
        emit pictureChanged(before);
    emit pictureChanged(picture);
}

void PictureUsage::removeTreasure(int record) {
    const auto found = m_treasures.find(record);
    if (found == m_treasures.end())
        return;
    // Copied first, since erasing invalidates the iterator.
    const int picture = found->second.picture;
    m_treasures.erase(found);
    if (--m_counts[picture] == 0)
        m_counts.erase(picture);
    emit pictureChanged(picture);
}

void PictureUsage::clear() {
    m_treasures.clear();
    m_counts.clear();
    emit cleared();
}

bool PictureUsage::isUsed(int picture) const {
    return m_counts.count(picture) != 0;
}

QStringList PictureUsage::users(int picture) const {
    QStringList names;
    if (!isUsed(picture))
        return names;
    // At most the table's hundred treasures.
    for (const auto &[record, treasure] : m_treasures)
        if (treasure.picture == picture)
            names.append(treasure.name);
    return names;
}

namespace {

void ReadRecord(const TreasureDocument &document, int index, PictureUsage &usage) {
    const TreasureTable &table = document.table();
    if (index < 0 || std::size_t(index) >= table.records.size())
        return;
    if (!table.listed.test(std::size_t(index))) {
        usage.removeTreasure(index);
        return;
    }
    const TreasureRecord &record = table.records[std::size_t(index)];
    usage.setTreasure(index, record.Picture(),
                      StoredToQString(document.tables(), document.edition(), record.Name()));
}

// Clearing first drops records that the newly read table no longer lists.
void ReadTable(const TreasureDocument &document, PictureUsage &usage) {
    usage.clear();
    for (const int index : document.table().usedIndexes())
        ReadRecord(document, index, usage);
}

} // namespace

void TrackPictureUsage(const TreasureDocument &document, PictureUsage &usage) {
    ReadTable(document, usage);
    // With usage as the context object, the connection ends when either object is destroyed, so
    // the captured references are not used afterwards. A second call for the same pair would
    // connect twice.
    QObject::connect(&document, &TreasureDocument::recordChanged, &usage,
                     [&document, &usage](int index) { ReadRecord(document, index, usage); });
    QObject::connect(&document, &TreasureDocument::reloaded, &usage,
                     [&document, &usage] { ReadTable(document, usage); });
}

} // namespace treasure::ui
