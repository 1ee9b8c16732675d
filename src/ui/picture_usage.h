#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <map>
#include <unordered_map>

namespace treasure {
class TreasureDocument;
struct TreasureTable;
} // namespace treasure

namespace treasure::ui {

// Which treasures show each picture, so that the chooser can say so and a player can
// find a picture no treasure uses. It is told one treasure at a time: a treasure that
// changes costs the picture it leaves and the one it takes, whatever the size of the
// archive. Qt Core only, no widgets.
class PictureUsage : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Treasure `record` shows picture `picture`; `name` is the treasure's name as the
    // list shows it.
    void setTreasure(int record, int picture, const QString &name);
    // Treasure `record` is not listed (removed, or an add undone): it shows nothing.
    void removeTreasure(int record);
    // No treasure at all.
    void clear();

    bool isUsed(int picture) const;
    // The names of the treasures that show `picture`, in record order.
    QStringList users(int picture) const;

signals:
    // What is known about `picture`'s users has changed.
    void pictureChanged(int picture);
    // Every picture may have changed (a cleared usage).
    void cleared();

private:
    struct Treasure {
        int picture = -1;
        QString name;
    };

    std::map<int, Treasure> m_treasures;   // by record
    std::unordered_map<int, int> m_counts; // picture -> treasures that show it
};

// Keeps `usage` to the listed treasures of `document`'s table: read now, then record
// by record as the document reports changes, and whole when the table is read anew.
void TrackPictureUsage(const TreasureDocument &document, PictureUsage &usage);

} // namespace treasure::ui
