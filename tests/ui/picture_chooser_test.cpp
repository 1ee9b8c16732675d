// The picture chooser on its own, over archives built in memory: what it decodes for
// archives of any size, the preview that docks beside the grid, the marks of the
// pictures treasures use, and damaged pictures.
#include "pictures/picture_archive.h"
#include "shown_editor.h"
#include "support/archive_writer.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/picture_chooser.h"
#include "ui/picture_usage.h"
#include "ui/thumbnail_model.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>
#include <optional>

using namespace treasure;
using namespace treasure::ui;
using namespace treasure::uitest;

namespace {

// Pictures of `side` x `side` in picture n's fixture colour; one colour for all when
// `colour` is given.
std::vector<ArchivePicture> SolidPictures(int count, int side, std::optional<QRgb> colour = {}) {
    std::vector<ArchivePicture> pictures;
    pictures.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        pictures.push_back(MakeArchivePicture(
            side, side,
            std::vector<std::uint32_t>(std::size_t(side * side),
                                       colour.value_or(FixtureColour(i)) & 0x00FFFFFFu)));
    return pictures;
}

std::vector<std::uint8_t> ArchiveBytes(const std::vector<ArchivePicture> &pictures) {
    return WritePictureArchive(pictures);
}

// The chooser alone in a window of the editor's client size, as the main window holds
// it, over an archive in memory.
struct ShownChooser {
    explicit ShownChooser(std::vector<std::uint8_t> bytes) {
        const Status loaded = archive.LoadFromBytes(std::move(bytes));
        if (!loaded.ok())
            qFatal("the test's archive does not load: %s", loaded.error().message.c_str());
        window.resize(MainWindow::ClientWidth, MainWindow::ClientHeight);
        chooser = new PictureChooser(&window);
        chooser->setArchive(archive);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the window was not shown");
    }
    explicit ShownChooser(const std::vector<ArchivePicture> &pictures)
        : ShownChooser(ArchiveBytes(pictures)) {}

    const ThumbnailModel &model() const {
        return *qobject_cast<const ThumbnailModel *>(ThumbnailGrid(*chooser).model());
    }
    // Lets the chooser paint what it shows, which decodes it.
    void paint() { QCoreApplication::processEvents(); }

    PictureArchive archive; // outlives the chooser that shows it
    QWidget window;
    PictureChooser *chooser = nullptr;
};

QRect OnScreen(const QWidget &in, const QRect &rect) {
    return QRect(in.mapToGlobal(rect.topLeft()), rect.size());
}

} // namespace

class PictureChooserTest : public QObject {
    Q_OBJECT

private slots:
    void tilesCostWhatIsShown_data();
    void tilesCostWhatIsShown();
    void cacheKeepsItsBound();
    void previewLeavesTheGridUsable_data();
    void previewLeavesTheGridUsable();
    void tilesShowTheirNumbers();
    void usageMarksAndNamesTheTreasures();
    void damagedPictureShowsAnEmptyTile();
    void hideButtonSaysWhatItDoes();
};

void PictureChooserTest::tilesCostWhatIsShown_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("400") << 400;
    QTest::newRow("4 000") << 4000;
    QTest::newRow("40 000") << 40000;
}

// The archive's index is all that is read until tiles are shown; then each tile shown
// is decoded, and nothing else, wherever the grid is.
void PictureChooserTest::tilesCostWhatIsShown() {
    QFETCH(int, count);
    ShownChooser shown(SolidPictures(count, 8));
    PictureChooser &chooser = *shown.chooser;
    const ThumbnailModel &model = shown.model();
    QCOMPARE(chooser.thumbnailCount(), count);
    QCOMPARE(model.decodedCount(), 0);

    // Opening shows the current picture, in the middle of the archive.
    const int current = count / 2;
    chooser.setCurrentPicture(current);
    chooser.open();
    shown.paint();
    QVERIFY(Thumbnail(chooser, current).isShown());
    QVERIFY(Thumbnail(chooser, current).isDecoded());
    QVERIFY(!Thumbnail(chooser, 0).isDecoded());
    QVERIFY2(model.decodedCount() <= 7 * 7, qPrintable(QString::number(model.decodedCount())));

    // End looks at the last picture: in sight, enlarged.
    QTest::keyClick(&chooser, Qt::Key_End);
    shown.paint();
    QCOMPARE(chooser.lookedPicture(), count - 1);
    QVERIFY(Thumbnail(chooser, count - 1).isShown());
    QCOMPARE(Part<PictureBox>(chooser, "previewPicture").image().pixel(5, 5),
             FixtureColour(count - 1));

    // Scrolling back decodes the tiles it passes in sight, not those it skips.
    const qsizetype before = model.decodedCount();
    QScrollBar &bar = *ThumbnailGrid(chooser).verticalScrollBar();
    for (int page = 0; page < 3; ++page) {
        bar.triggerAction(QAbstractSlider::SliderPageStepSub);
        shown.paint();
    }
    QVERIFY(model.decodedCount() > before);
    QVERIFY2(model.decodedCount() <= before + 4 * 7 * 7,
             qPrintable(QString::number(model.decodedCount())));
    QVERIFY(!Thumbnail(chooser, 0).isDecoded());
}

// The model keeps what it decoded within its bound, the pictures asked for last, and
// gives a dropped picture again as it was; a picture larger than a tile is fitted.
void PictureChooserTest::cacheKeepsItsBound() {
    std::vector<ArchivePicture> pictures = SolidPictures(100, 32); // 4 KiB each
    pictures[50] = MakeArchivePicture(150, 120, std::vector<std::uint32_t>(150 * 120, 0x00FF00));
    PictureArchive archive;
    QVERIFY(archive.LoadFromBytes(ArchiveBytes(pictures)).ok());
    ThumbnailModel model(39, QSize(100, 100), nullptr, 10 * 4);
    model.setArchive(&archive);
    QCOMPARE(model.rowCount(), 100);

    for (int i = 0; i < 100; ++i) {
        if (i == 50)
            continue;
        QCOMPARE(model.thumbnail(i).pixel(1, 1), FixtureColour(i));
        QVERIFY2(model.decodedCount() <= 10, qPrintable(QString::number(i)));
    }
    QVERIFY(model.isDecoded(99));
    QVERIFY(!model.isDecoded(0));
    QCOMPARE(model.thumbnail(0).pixel(1, 1), FixtureColour(0));
    QCOMPARE(model.thumbnail(50).size(), QSize(100, 80));
    // Rows past the archive's pictures, up to the design's grid, show nothing.
    ThumbnailModel few(39, QSize(100, 100));
    PictureArchive three;
    QVERIFY(three.LoadFromBytes(ArchiveBytes(SolidPictures(3, 8))).ok());
    few.setArchive(&three);
    QCOMPARE(few.rowCount(), 39);
    QVERIFY(few.thumbnail(3).isNull());
    QVERIFY(!few.index(38).data(ThumbnailModel::HasPictureRole).toBool());
}

void PictureChooserTest::previewLeavesTheGridUsable_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("looked");
    QTest::addColumn<bool>("above"); // the preview docks above the grid, else below it
    QTest::newRow("design grid, top row") << 40 << 1 << false;
    QTest::newRow("design grid, middle row") << 40 << 18 << false;
    QTest::newRow("design grid, bottom row") << 40 << 33 << true;
    QTest::newRow("scrolling grid, lowest row in sight") << 72 << 30 << true;
    QTest::newRow("scrolled to the end, last picture") << 400 << 399 << true;
}

// Looking at a picture docks the preview at the edge away from it; the grid keeps the
// rest of the panel. The tile stays where it was under the pointer (so the
// double-click that chooses it lands on it), no tile lies under the preview, and every
// tile can still be scrolled into sight.
void PictureChooserTest::previewLeavesTheGridUsable() {
    QFETCH(int, count);
    QFETCH(int, looked);
    QFETCH(bool, above);
    ShownChooser shown(FixturePictures(count));
    PictureChooser &chooser = *shown.chooser;
    QSignalSpy chosen(&chooser, &PictureChooser::pictureChosen);
    chooser.open();
    const ShownThumbnail tile = Thumbnail(chooser, looked);
    tile.reveal();
    shown.paint();
    const QListView &grid = ThumbnailGrid(chooser);
    const QRect room = grid.geometry();
    const QRect before = OnScreen(chooser, tile.rect());

    tile.click();
    const auto &preview = Part<QWidget>(chooser, "picturePreview");
    QVERIFY(preview.isVisible());
    QCOMPARE(OnScreen(chooser, tile.rect()), before);
    QVERIFY(!preview.geometry().intersects(grid.geometry()));
    QVERIFY(chooser.contentsRect().contains(preview.geometry()));
    QVERIFY(room.contains(grid.geometry()));
    QVERIFY(above ? preview.geometry().bottom() < grid.geometry().top()
                  : preview.geometry().top() > grid.geometry().bottom());
    QVERIFY(!preview.geometry().intersects(Part<QPushButton>(chooser, "hideButton").geometry()));

    for (const int end : {0, count - 1}) {
        Thumbnail(chooser, end).reveal();
        shown.paint();
        QVERIFY2(Thumbnail(chooser, end).isShown(), qPrintable(QString::number(end)));
    }
    tile.reveal();
    tile.doubleClick();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen[0][0].toInt(), looked);

    // Put away, the preview gives the grid its room back; the tiles stay in place.
    chooser.open();
    tile.reveal();
    tile.click();
    const QRect shownAt = OnScreen(chooser, tile.rect());
    QTest::mouseClick(&Part<PictureBox>(chooser, "previewPicture"), Qt::LeftButton);
    QVERIFY(!preview.isVisible());
    QCOMPARE(grid.geometry(), room);
    QCOMPARE(OnScreen(chooser, tile.rect()), shownAt);
    QCOMPARE(chooser.lookedPicture(), looked);
}

// Each tile shows its number over the picture: tiles of equal pictures differ where
// their numbers are, bottom left, and nowhere else.
void PictureChooserTest::tilesShowTheirNumbers() {
    ShownChooser shown(SolidPictures(40, 64, qRgb(200, 180, 120)));
    shown.chooser->open();
    shown.paint();
    const QImage three = Thumbnail(*shown.chooser, 3).grab();
    const QImage eight = Thumbnail(*shown.chooser, 8).grab();
    QCOMPARE(three.size(), eight.size());
    QRect differ;
    for (int y = 0; y < three.height(); ++y)
        for (int x = 0; x < three.width(); ++x)
            if (three.pixel(x, y) != eight.pixel(x, y))
                differ |= QRect(x, y, 1, 1);
    QVERIFY(!differ.isEmpty());
    QVERIFY2(differ.right() < three.width() / 2 && differ.top() > three.height() / 2,
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(differ.x())
                            .arg(differ.y())
                            .arg(differ.width())
                            .arg(differ.height())));
    const QString spoken = shown.model().index(8).data(Qt::AccessibleTextRole).toString();
    QVERIFY2(spoken.contains(QLatin1String("8")), qPrintable(spoken));
}

// The usage told to the chooser shows as a mark on the tiles of pictures in use, their
// tooltips and the preview name the treasures, and a change of one treasure's
// picture repaints the two tiles it concerns, no others.
void PictureChooserTest::usageMarksAndNamesTheTreasures() {
    ShownChooser shown(SolidPictures(40, 64, qRgb(200, 180, 120)));
    PictureChooser &chooser = *shown.chooser;
    chooser.open();
    shown.paint();
    const QImage unused = Thumbnail(chooser, 5).grab();
    PictureUsage &usage = chooser.usage();
    usage.setTreasure(7, 5, QStringLiteral("火牛角"));
    usage.setTreasure(2, 5, QStringLiteral("茶入"));
    usage.setTreasure(3, 9, QStringLiteral("名刀"));
    shown.paint();

    QVERIFY(Thumbnail(chooser, 5).isUsed());
    QVERIFY(!Thumbnail(chooser, 6).isUsed());
    const QString tip = Thumbnail(chooser, 5).toolTip();
    QVERIFY2(tip.contains(QStringLiteral("「茶入」「火牛角」")), qPrintable(tip)); // record order
    QVERIFY2(Thumbnail(chooser, 6).toolTip().contains(QStringLiteral("没有宝物使用")),
             qPrintable(Thumbnail(chooser, 6).toolTip()));
    // The mark lies top right, clear of the number.
    const QImage used = Thumbnail(chooser, 5).grab();
    QRect differ;
    for (int y = 0; y < used.height(); ++y)
        for (int x = 0; x < used.width(); ++x)
            if (used.pixel(x, y) != unused.pixel(x, y))
                differ |= QRect(x, y, 1, 1);
    QVERIFY(!differ.isEmpty());
    QVERIFY(differ.left() > used.width() / 2 && differ.bottom() < used.height() / 2);

    Thumbnail(chooser, 5).click();
    const QString users = Part<QLabel>(chooser, "previewUsers").text();
    QVERIFY2(users.contains(QStringLiteral("「茶入」")) &&
                 users.contains(QStringLiteral("「火牛角」")),
             qPrintable(users));

    // One treasure moves from picture 5 to picture 6: those two tiles change.
    QSignalSpy changed(&shown.model(), &QAbstractItemModel::dataChanged);
    usage.setTreasure(7, 6, QStringLiteral("火牛角"));
    QList<int> rows;
    for (const QList<QVariant> &signal : changed) {
        const auto first = signal[0].value<QModelIndex>();
        const auto last = signal[1].value<QModelIndex>();
        for (int row = first.row(); row <= last.row(); ++row)
            rows.append(row);
    }
    std::sort(rows.begin(), rows.end());
    QCOMPARE(rows, (QList<int>{5, 6}));
    QVERIFY(Thumbnail(chooser, 5).isUsed()); // still 茶入's
    QVERIFY(Thumbnail(chooser, 6).isUsed());
    QVERIFY(!Thumbnail(chooser, 5).toolTip().contains(QStringLiteral("火牛角")));
    // The same again changes nothing.
    changed.clear();
    usage.setTreasure(7, 6, QStringLiteral("火牛角"));
    QCOMPARE(changed.size(), 0);

    usage.removeTreasure(2);
    QVERIFY(!Thumbnail(chooser, 5).isUsed());
    usage.clear();
    QVERIFY(!Thumbnail(chooser, 6).isUsed());
    QVERIFY(!Thumbnail(chooser, 9).isUsed());
}

// A picture the archive cannot decode shows an empty tile that cannot be chosen; the
// pictures around it show and choose as usual.
void PictureChooserTest::damagedPictureShowsAnEmptyTile() {
    std::vector<std::uint8_t> bytes = ArchiveBytes(FixturePictures(12));
    PictureArchive probe;
    QVERIFY(probe.LoadFromBytes(bytes).ok());
    const auto header = std::size_t(probe.PictureOffset(4));
    for (std::size_t i = 0; i < 4; ++i) // a display width of 0x7F7F7F7F
        bytes[header + 4 + i] = 0x7F;
    ShownChooser shown(std::move(bytes));
    PictureChooser &chooser = *shown.chooser;
    QSignalSpy chosen(&chooser, &PictureChooser::pictureChosen);
    chooser.open();
    shown.paint();
    QVERIFY(!Thumbnail(chooser, 4).hasImage());
    QVERIFY(Thumbnail(chooser, 4).isDecoded()); // tried once, not at every paint
    Thumbnail(chooser, 4).doubleClick();
    QTest::keyClick(&chooser, Qt::Key_Return);
    QCOMPARE(chosen.size(), 0);
    QVERIFY(!Part<QWidget>(chooser, "picturePreview").isVisible());
    QCOMPARE(Thumbnail(chooser, 5).image().pixel(5, 5), FixtureColour(5));
    Thumbnail(chooser, 5).doubleClick();
    QCOMPARE(chosen.size(), 1);
}

// The design's one-character caption stays; a screen reader and the tooltip say what
// the button does, in both places the button takes.
void PictureChooserTest::hideButtonSaysWhatItDoes() {
    for (const int count : {40, 72}) {
        ShownChooser shown(FixturePictures(count));
        auto &hide = Part<QPushButton>(*shown.chooser, "hideButton");
        QCOMPARE(hide.text(), QStringLiteral("隐"));
        QCOMPARE(hide.accessibleName(), QStringLiteral("关闭图片选择"));
        QVERIFY(hide.toolTip().contains(QStringLiteral("Esc")));
        QVERIFY(!ThumbnailGrid(*shown.chooser).accessibleName().isEmpty());
        shown.chooser->open();
        QTest::mouseClick(&hide, Qt::LeftButton);
        QVERIFY(!shown.chooser->isVisible());
    }
}

QTEST_MAIN(PictureChooserTest)
#include "picture_chooser_test.moc"
