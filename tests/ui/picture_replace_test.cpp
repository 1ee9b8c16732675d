// Replacing a treasure's picture in the window: from the chooser's preview, through
// the file picked and the two pictures seen side by side, as a step that undo takes
// back, saved into the archive with the table and there when the editor opens again;
// a picture written out and read back in changes nothing; an image that cannot be
// read changes nothing and says why.
#include "pictures/picture_archive.h"
#include "shown_editor.h"
#include "ui/picture_box.h"
#include "ui/picture_chooser.h"
#include "ui/replace_picture_dialog.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace treasure;
using namespace treasure::ui;
using namespace treasure::uitest;
namespace fs = std::filesystem;

namespace {

constexpr QRgb NewColour = 0xFF3366CC;

// An image file as a painting program leaves it: `size`, one colour, written by Qt.
fs::path WriteImage(const QTemporaryDir &dir, const char *name, QSize size, QRgb colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = dir.filePath(QLatin1String(name));
    if (!image.save(path))
        qFatal("the test's image was not written");
    return fs::path(path.toStdU16String());
}

QSize PictureSize(int number) {
    const ArchivePicture picture = FixturePicture(number);
    return QSize(picture.displayWidth, picture.displayHeight);
}

// What the archive on the disk shows of picture `number`, at pixel (5, 5).
QRgb OnDisk(const TestPrefix &prefix, int number) {
    PictureArchive archive;
    if (!archive.Open(prefix.archiveFile()).ok())
        return 0;
    const Result<DecodedPicture> picture = archive.DecodePicture(number);
    return picture.ok() ? picture->pixels[std::size_t(5 * picture->width + 5)] : 0;
}

// Opens the chooser with the mouse and looks at picture `number`: its preview shows,
// with the buttons that replace it and write it out.
void LookAt(ShownEditor &editor, int number) {
    QTest::mouseClick(&Part<QWidget>(*editor.window, "choosePictureButton"), Qt::LeftButton);
    Thumbnail(*editor.window, number).reveal();
    Thumbnail(*editor.window, number).click();
}

} // namespace

class PictureReplaceTest : public QObject {
    Q_OBJECT

private slots:
    void replaceUndoRedoSaveAndOpenAgain();
    void aPictureWrittenOutAndReadBackChangesNothing();
    void anImageThatCannotBeReadChangesNothing();
    void theDialogShowsBothPicturesAndTheFitChosen();
    void theKeysReachTheButtons();
};

void PictureReplaceTest::replaceUndoRedoSaveAndOpenAgain() {
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    QVERIFY(editor.window);
    QTemporaryDir images;
    // Treasure 0 shows picture 3; an image of another size is fitted.
    editor.clickRow(0);
    const int number = editor.session->draft().picture;
    const QRgb before = FixtureColour(number);
    QCOMPARE(PictureView(*editor.window).image().pixel(5, 5), before);
    editor.messages.fileAnswer = WriteImage(images, "new.png", QSize(200, 200), NewColour);

    LookAt(editor, number);
    QTest::mouseClick(&Part<QPushButton>(*editor.window, "replacePictureButton"), Qt::LeftButton);
    QCOMPARE(editor.messages.fileQuestions.size(), 1);
    QCOMPARE(editor.messages.replacements.size(), 1);
    QCOMPARE(editor.messages.replacements[0].number, number);
    QCOMPARE(editor.messages.replacements[0].image.width, 200);
    // The treasure's picture, its tile and the preview show the new pixels; the window
    // says that something is unsaved.
    QCOMPARE(PictureView(*editor.window).image().pixel(5, 5), NewColour);
    QCOMPARE(Thumbnail(*editor.window, number).image().pixel(5, 5), NewColour);
    QCOMPARE(Part<PictureBox>(*editor.window, "previewPicture").image().pixel(10, 10), NewColour);
    QVERIFY(editor.window->isWindowModified());

    // Ctrl+Z takes it back, Ctrl+Y puts it in again.
    editor.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(PictureView(*editor.window).image().pixel(5, 5), before);
    QCOMPARE(Thumbnail(*editor.window, number).image().pixel(5, 5), before);
    QVERIFY(!editor.window->isWindowModified());
    editor.key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(PictureView(*editor.window).image().pixel(5, 5), NewColour);

    // Closing asks, and names the pictures.
    editor.messages.answer = RecordingMessages::Answer::Cancel;
    QVERIFY(!editor.window->close());
    QCOMPARE(editor.messages.questions, 1);
    QVERIFY2(editor.messages.asked.last().text.contains(QStringLiteral("图片")),
             qPrintable(editor.messages.asked.last().text));

    // Ctrl+S writes the archive with the table; the rest of the archive is as it was.
    QCOMPARE(OnDisk(editor.prefix, number), before);
    editor.key(Qt::Key_S, Qt::ControlModifier);
    QVERIFY2(editor.messages.shownTexts().last().startsWith(QStringLiteral("保存完成!!")),
             qPrintable(editor.messages.shownTexts().join(u'|')));
    QVERIFY(!editor.window->isWindowModified());
    QCOMPARE(OnDisk(editor.prefix, number), NewColour);
    QCOMPARE(OnDisk(editor.prefix, number + 1), FixtureColour(number + 1));
    QVERIFY(fs::exists(fs::path(editor.prefix.archiveFile()) += ".bak"));

    // Opened again, the editor shows the new picture.
    RecordingMessages again;
    Launch reopened = StartEditor(editor.prefix, again);
    QVERIFY(reopened.window);
    QCOMPARE(Thumbnail(*reopened.window, number).image().pixel(5, 5), NewColour);
}

void PictureReplaceTest::aPictureWrittenOutAndReadBackChangesNothing() {
    ShownEditor editor(Edition::Chinese, SampleTreasures(Edition::Chinese));
    QVERIFY(editor.window);
    QTemporaryDir files;
    const fs::path png = fs::path(files.filePath(QStringLiteral("0007.png")).toStdU16String());
    editor.messages.fileAnswer = png;
    LookAt(editor, 7);
    QTest::mouseClick(&Part<QPushButton>(*editor.window, "exportPictureButton"), Qt::LeftButton);
    QCOMPARE(editor.messages.fileQuestions.size(), 1);
    QCOMPARE(editor.messages.fileQuestions[0].suggested, QStringLiteral("0007.png"));
    const QImage written(files.filePath(QStringLiteral("0007.png")));
    QCOMPARE(written.size(), PictureSize(7));
    QCOMPARE(written.pixel(5, 5), FixtureColour(7));
    QCOMPARE(written.pixel(5, 0), qRgb(0, 0, 0)); // upright: the black row on top

    // Read back in place of the same picture, it is no change at all.
    QTest::mouseClick(&Part<QPushButton>(*editor.window, "replacePictureButton"), Qt::LeftButton);
    QCOMPARE(editor.messages.replacements.size(), 1);
    QVERIFY(!editor.window->isWindowModified());
    QVERIFY(!editor.document->canUndo());
}

void PictureReplaceTest::anImageThatCannotBeReadChangesNothing() {
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    QVERIFY(editor.window);
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("broken.png"));
    {
        QFile broken(path);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("\x89PNG\r\n\x1a\n not really");
    }
    for (const fs::path &file :
         {fs::path(path.toStdU16String()),
          fs::path(files.filePath(QStringLiteral("missing.png")).toStdU16String())}) {
        editor.messages.fileAnswer = file;
        LookAt(editor, 2);
        QTest::mouseClick(&Part<QPushButton>(*editor.window, "replacePictureButton"),
                          Qt::LeftButton);
        QCOMPARE(editor.messages.replacements.size(), 0);
        QCOMPARE(editor.messages.shown.last().icon, RecordingMessages::Icon::Critical);
        QVERIFY2(editor.messages.shownTexts().last().contains(QStringLiteral("图像文件")),
                 qPrintable(editor.messages.shownTexts().last()));
        QVERIFY(!editor.window->isWindowModified());
        QCOMPARE(Thumbnail(*editor.window, 2).image().pixel(5, 5), FixtureColour(2));
    }
}

// The dialog on its own, through its keys: an image of another size shows fitted,
// then cropped; Enter replaces with the fit chosen, Esc keeps the picture. An image of
// the picture's size offers no choice.
void PictureReplaceTest::theDialogShowsBothPicturesAndTheFitChosen() {
    DecodedPicture shown{40, 20, std::vector<std::uint32_t>(800, 0xFF808080)};
    // A wide image: fitted it leaves the background above and below, cropped it fills.
    RgbaImage wide{80, 20, std::vector<std::uint32_t>(1600, 0xFFFF0000)};
    for (const bool accept : {true, false}) {
        ReplacePictureDialog dialog({5, shown, wide}, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(Part<PictureBox>(dialog, "oldPicture").image().pixel(0, 0), 0xFF808080u);
        QCOMPARE(dialog.fit(), ImageFit::Fit);
        QCOMPARE(dialog.newPicture().pixel(0, 0), 0xFF808080u); // the margin, the background
        auto &crop = Part<QRadioButton>(dialog, "cropChoice");
        crop.setFocus();
        QTest::keyClick(&crop, Qt::Key_Space);
        QCOMPARE(dialog.fit(), ImageFit::Crop);
        QCOMPARE(dialog.newPicture().pixel(0, 0), 0xFFFF0000u);
        QTest::keyClick(&dialog, accept ? Qt::Key_Return : Qt::Key_Escape);
        QCOMPARE(dialog.result(), accept ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }
    RgbaImage same{40, 20, std::vector<std::uint32_t>(800, 0xFF00FF00)};
    ReplacePictureDialog dialog({5, shown, same}, nullptr);
    QVERIFY(!dialog.findChild<QRadioButton *>());
    QCOMPARE(dialog.newPicture().pixel(39, 19), 0xFF00FF00u);
}

// Without a mouse: the chooser opens from its button, an arrow looks at a picture, Tab
// reaches the preview's buttons and Space presses them.
void PictureReplaceTest::theKeysReachTheButtons() {
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    QVERIFY(editor.window);
    auto &open = Part<QWidget>(*editor.window, "choosePictureButton");
    open.setFocus();
    QTest::keyClick(&open, Qt::Key_Space);
    PictureChooser &chooser = Chooser(*editor.window);
    QVERIFY(chooser.isVisible());
    QTest::keyClick(&chooser, Qt::Key_Right);
    QVERIFY(Part<QWidget>(chooser, "picturePreview").isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("replacePictureButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("exportPictureButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(editor.messages.fileQuestions.size(), 1);
    QCOMPARE(editor.messages.fileQuestions[0].kind, FileQuestion::Kind::Save);
}

QTEST_MAIN(PictureReplaceTest)
#include "picture_replace_test.moc"
