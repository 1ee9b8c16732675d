/*
 * Serves the chooser's tiles to a view, decoding thumbnails on demand. Requests for the picture,
 * its tooltip, its accessible text or whether it exists all pass through thumbnail(), which
 * answers from the cache or decodes and stores. The archive sets the number of rows, the usage
 * object supplies the treasure names, and one number holds the mark. Each setter updates this
 * state before it signals, because a connected view may read the new data at once.
 */
#include "ui/thumbnail_model.h"

#include "pictures/picture_archive.h"
#include "ui/picture_image.h"
#include "ui/picture_usage.h"

#include <algorithm>

namespace treasure::ui {

namespace {
// More names than this in one tooltip would run off the screen; the count follows.
constexpr int NamesShown = 8;
} // namespace

// Rows start at `least`, so the empty grid is there before any archive is set.
ThumbnailModel::ThumbnailModel(int least, QSize largest, QObject *parent, qsizetype cacheKiB)
    : QAbstractListModel(parent), m_least(least), m_rows(least), m_largest(largest),
      m_cache(cacheKiB) {}

void ThumbnailModel::setArchive(const PictureArchive *archive, const PictureChanges *changes) {
    beginResetModel();
    m_archive = archive;
    m_changes = changes;
    // With a `least` of 40, an archive of 25 pictures gives 40 rows and one of 60 gives 60.
    m_rows = std::max(m_least, m_archive ? int(m_archive->PictureCount()) : 0);
    // The cache is keyed by number alone, so entries from the previous archive would show up under
    // the new one's numbers.
    m_cache.clear();
    // Compared with the new row count. The reset makes views read everything again, so the lost
    // mark needs no signal of its own.
    if (m_marked >= rowCount())
        m_marked = -1;
    endResetModel();
}

void ThumbnailModel::pictureChanged(int number) {
    if (number < 0 || number >= rowCount())
        return;
    // Dropped before the signal, or a view that repaints at once would get the old pixels back.
    m_cache.remove(number);
    emit dataChanged(index(number), index(number),
                     {Qt::DecorationRole, HasPictureRole, Qt::AccessibleTextRole});
}

void ThumbnailModel::setUsage(const PictureUsage *usage) {
    // Also removes the lambda connection below, as `this` is its context object. Without this the
    // former usage object would go on signalling changes for this model.
    if (m_usage)
        disconnect(m_usage, nullptr, this, nullptr);
    m_usage = usage;
    if (m_usage) {
        connect(m_usage, &PictureUsage::pictureChanged, this, &ThumbnailModel::usageChanged);
        // This signal carries no picture number, so the whole range is announced; leaving out the
        // roles means that any of them may have changed.
        connect(m_usage, &PictureUsage::cleared, this, [this] {
            if (rowCount() > 0)
                emit dataChanged(index(0), index(rowCount() - 1));
        });
    }
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
}

// Numbers without a row are ignored, as a treasure may refer to a picture beyond the grid.
void ThumbnailModel::usageChanged(int picture) {
    if (picture >= 0 && picture < rowCount())
        emit dataChanged(index(picture), index(picture),
                         {UsedRole, UsersRole, Qt::ToolTipRole, Qt::AccessibleTextRole});
}

void ThumbnailModel::setMarked(int number) {
    const int marked = number >= 0 && number < rowCount() ? number : -1;
    if (marked == m_marked)
        return;
    const int before = m_marked;
    m_marked = marked;
    // Moving the mark from 3 to 7 repaints both rows; setting it from none (-1) to 7 repaints row
    // 7 alone.
    for (const int row : {before, marked})
        if (row >= 0)
            emit dataChanged(index(row), index(row), {MarkedRole});
}

QImage ThumbnailModel::thumbnail(int number) const {
    // Rows that merely fill up the grid end here and take no room in the cache.
    if (!m_archive || number < 0 || number >= m_archive->PictureCount())
        return {};
    if (const QImage *cached = m_cache.object(number))
        return *cached;
    // A picture that cannot be decoded is kept as a null image, so that it is not read
    // again at every paint.
    auto *image = new QImage(FittedImage(TreasureImage(*m_archive, number, m_changes), m_largest));
    // Cost is in KiB: 40000 bytes count as 39. A null image has 0 bytes and is raised to 1, so
    // that failed pictures also use up the limit.
    const qsizetype cost = std::max<qsizetype>(1, image->sizeInBytes() / 1024);
    // Copied before insert(), which takes ownership and deletes the image at once if its cost
    // exceeds the whole cache. The copy shares the pixels, so it is cheap.
    const QImage shown = *image;
    m_cache.insert(number, image, cost);
    return shown;
}

int ThumbnailModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : m_rows;
}

QModelIndex ThumbnailModel::index(int row, int column, const QModelIndex &parent) const {
    if (row < 0 || row >= m_rows || column != 0 || parent.isValid())
        return {};
    return createIndex(row, column);
}

QString ThumbnailModel::usersText(int number) const {
    const QStringList users = m_usage ? m_usage->users(number) : QStringList();
    if (users.isEmpty())
        return tr("没有宝物使用");
    // Named as the window names treasures everywhere: 「A」「B」, and how many in all
    // beyond the first few.
    QString names;
    for (const QString &name : users.mid(0, NamesShown))
        names += tr("「%1」").arg(name);
    // Gives the total, not the remainder: nine users show eight names followed by 等9件.
    if (users.size() > NamesShown)
        names += tr("等%1件").arg(users.size());
    return tr("用于 %1").arg(names);
}

QVariant ThumbnailModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int number = index.row();
    switch (role) {
    case Qt::DisplayRole:
        return QString::number(number);
    case Qt::DecorationRole: {
        const QImage image = thumbnail(number);
        return image.isNull() ? QVariant() : QVariant(image);
    }
    case Qt::ToolTipRole: {
        // The design's hint on the first tile; every tile with a picture says who uses it.
        QStringList lines;
        if (number == 0)
            lines.append(tr("双击可确定"));
        // A tile without a picture adds no line, so away from the first tile its tooltip is empty
        // and none appears.
        if (!thumbnail(number).isNull())
            lines.append(tr("图 %1:%2").arg(number).arg(usersText(number)));
        return lines.join(QLatin1Char('\n'));
    }
    case Qt::AccessibleTextRole:
        if (thumbnail(number).isNull())
            return tr("图 %1:没有图片").arg(number);
        return tr("图 %1:%2").arg(number).arg(usersText(number));
    case HasPictureRole:
        return !thumbnail(number).isNull();
    case MarkedRole:
        return number == m_marked;
    case UsedRole:
        return m_usage && m_usage->isUsed(number);
    case UsersRole:
        return m_usage ? m_usage->users(number) : QStringList();
    default:
        return {};
    }
}

Qt::ItemFlags ThumbnailModel::flags(const QModelIndex &index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Empty tiles are enabled as well; HasPictureRole is what tells them apart.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

} // namespace treasure::ui
