#include "artwork.h"
#include "ui/artwork.h"

#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QTest>

using namespace treasure;

// The window's artwork is read from the uncompressed pixels the program holds: what
// it shows must be what tools/make_artwork draws, pixel for pixel (a reader that took
// the channels in another order, or a row at the wrong stride, shows otherwise).
class ArtworkTest : public QObject {
    Q_OBJECT

private slots:
    void piecesShowWhatIsDrawn_data();
    void piecesShowWhatIsDrawn();
    void backgroundShowsWhatIsDrawn();
    void installedIconIsTheWindowIcon();
};

void ArtworkTest::piecesShowWhatIsDrawn_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QImage>("drawn");
    QTest::newRow("icon, with transparency") << "icon.pam" << artwork::DrawIcon();
    QTest::newRow("frame") << "frame.ppm" << artwork::DrawFrame();
    QTest::newRow("button") << "button.ppm" << artwork::DrawButton(false);
    QTest::newRow("button held down") << "button_pressed.ppm" << artwork::DrawButton(true);
}

void ArtworkTest::piecesShowWhatIsDrawn() {
    QFETCH(QString, name);
    QFETCH(QImage, drawn);
    const QImage shown = ui::Artwork(name.toLatin1().constData()).toImage();
    QCOMPARE(shown.size(), drawn.size());
    QCOMPARE(shown, QPixmap::fromImage(drawn).toImage());
    QVERIFY(ui::Artwork("missing.ppm").isNull());
}

void ArtworkTest::backgroundShowsWhatIsDrawn() {
    const QImage background = ui::BackgroundArtwork();
    QCOMPARE(background, artwork::DrawBackground().convertToFormat(QImage::Format_RGB32));
    // Used where the program holds it, in the screen's form: not a copy.
    const QResource stored(QStringLiteral(":/artwork/background.pam"));
    const uchar *pixels = background.constBits();
    QVERIFY(pixels > stored.data() && pixels < stored.data() + stored.size());
}

// The icon the desktop shows for the installed program (scaled from icon.png by the
// packaging) is the picture on the window.
void ArtworkTest::installedIconIsTheWindowIcon() {
    const QImage installed(QStringLiteral(TREASURE_ICON_SOURCE));
    QVERIFY(!installed.isNull());
    QCOMPARE(QPixmap::fromImage(installed).toImage(), ui::Artwork("icon.pam").toImage());
}

QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
