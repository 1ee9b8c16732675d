#pragma once

#include <QAbstractListModel>
#include <QCache>
#include <QImage>
#include <QSize>

namespace treasure {
class PictureArchive;
class PictureChanges;
} // namespace treasure

namespace treasure::ui {

class PictureUsage;

// The chooser's tiles: one row per picture of the archive, and at least the design's
// grid of `least` rows, whose pictures beyond the archive stay empty. A picture is
// decoded only when a tile asks for it (when it is painted, looked at or chosen) and
// kept in a cache of bounded size, so that an archive of any size costs its index at
// start and what is shown after. The row is the picture's number.
class ThumbnailModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        // True when the tile shows a picture (one the archive holds and can decode).
        HasPictureRole = Qt::UserRole + 1,
        // True for the tile of the treasure's current picture.
        MarkedRole,
        // True when a treasure shows the picture.
        UsedRole,
        // The names of the treasures that show the picture (a QStringList).
        UsersRole,
    };

    // At most this many kibibytes of decoded thumbnails are kept: a few screens of
    // the largest pictures.
    static constexpr qsizetype DefaultCacheKiB = 8 * 1024;

    // Thumbnails are at most `largest`, larger pictures scaled down to fit.
    ThumbnailModel(int least, QSize largest, QObject *parent = nullptr,
                   qsizetype cacheKiB = DefaultCacheKiB);

    // The archive whose pictures the tiles show, as `changes` (when given) replaced
    // them; both must outlive the model, or be replaced first. Nothing is decoded here.
    void setArchive(const PictureArchive *archive, const PictureChanges *changes = nullptr);
    // Picture `number` shows other pixels: its tile is decoded anew when next shown.
    void pictureChanged(int number);
    // Which treasures show each picture; it must outlive the model, or be replaced
    // first. None: every picture reads as unused.
    void setUsage(const PictureUsage *usage);

    // Marks picture `number`'s tile; a number without one marks none.
    void setMarked(int number);
    int marked() const { return m_marked; }

    // The thumbnail of picture `number`, decoded now unless the cache holds it; a null
    // image where there is no picture to show.
    QImage thumbnail(int number) const;
    // What the tile says of the treasures that show picture `number` (their names, or
    // that none does).
    QString usersText(int number) const;
    // The cache holds picture `number`'s tile: it was decoded and not dropped since.
    bool isDecoded(int number) const { return m_cache.contains(number); }
    qsizetype decodedCount() const { return m_cache.count(); }

    int rowCount(const QModelIndex &parent = {}) const override;
    // Without asking rowCount() and columnCount() again: the view's layout asks for
    // every tile's index.
    QModelIndex index(int row, int column = 0, const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    void usageChanged(int picture);

    int m_least;
    int m_rows = 0;
    QSize m_largest;
    const PictureArchive *m_archive = nullptr;
    const PictureChanges *m_changes = nullptr;
    const PictureUsage *m_usage = nullptr;
    int m_marked = -1;
    mutable QCache<int, QImage> m_cache;
};

} // namespace treasure::ui
