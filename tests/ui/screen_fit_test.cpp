/*
 * Opens the editor on whatever screen the run provides and holds the window to one of two layouts:
 * the whole client area without scroll bars, or a smaller window that scrolls over a client area
 * of unchanged size. The helpers work out which layout is due from the screen's free area and the
 * window frame, and judge visibility in the viewport's coordinates, so the same checks serve each
 * size and scale. One test measures the window, the other moves through it by Tab, by scrolling
 * and by a click.
 */
#include "shown_editor.h"

#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

using namespace treasure;
using namespace treasure::ui;
using namespace treasure::uitest;

// Run once per screen the test registration gives (the offscreen platform's screen
// and QT_SCALE_FACTOR): the window must fit the screen's free area, title bar
// included, and every control must stay within reach.
class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void windowFitsTheScreen();
    void everyControlCanBeReached();
};

namespace {

// Tells which layout to expect from the screen and the frame, not from the window's own size,
// which is what the test checks. With margins of 1, 30, 1 and 1, a free area of 1000x700 leaves
// 998x669 for the client area. One direction too short is enough for false.
bool FitsUnscrolled(const MainWindow &window) {
    const QRect available = window.screen()->availableGeometry();
    // In the order left, top, right, bottom. The window must be shown already, as the frame is
    // known only then.
    const QMargins frame(window.geometry().left() - window.frameGeometry().left(),
                         window.geometry().top() - window.frameGeometry().top(),
                         window.frameGeometry().right() - window.geometry().right(),
                         window.frameGeometry().bottom() - window.geometry().bottom());
    return available.size().shrunkBy(frame).width() >= MainWindow::ClientWidth &&
           available.size().shrunkBy(frame).height() >= MainWindow::ClientHeight;
}

// Within the part of the client area the window shows.
bool InView(QScrollArea &scroll, const QWidget &control) {
    // Relative to the viewport, so the place changes with scrolling and is negative for a control
    // above or left of the view. The whole rectangle must lie inside: a control larger than the
    // viewport never passes.
    const QRect place(control.mapTo(scroll.viewport(), QPoint()), control.size());
    return scroll.viewport()->rect().contains(place);
}

// Scrolls as the user does with the scroll bars, until the whole control shows (a
// table's own ensureWidgetVisible only brings its current cell).
void ScrollTo(QScrollArea &scroll, const QWidget &control) {
    // In the coordinates of the scrolled content, which stay the same wherever the bars stand.
    const QPoint centre = control.mapTo(scroll.widget(), control.rect().center());
    // The margins reach from the centre to both edges. For a width of 100 the centre is 49 and the
    // last pixel 99, 50 away; the margin of 51 covers it.
    scroll.ensureVisible(centre.x(), centre.y(), control.width() / 2 + 1, control.height() / 2 + 1);
}

} // namespace

void ScreenFitTest::windowFitsTheScreen() {
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    MainWindow &window = *editor.window;
    const QRect available = window.screen()->availableGeometry();
    // Put together before the checks, so that a failure on one of the screens tells its numbers.
    const QString where = QStringLiteral("frame %1,%2 %3x%4 on %5x%6 at scale %7")
                              .arg(window.frameGeometry().x())
                              .arg(window.frameGeometry().y())
                              .arg(window.frameGeometry().width())
                              .arg(window.frameGeometry().height())
                              .arg(available.width())
                              .arg(available.height())
                              .arg(window.devicePixelRatio());
    QVERIFY2(available.contains(window.frameGeometry()), qPrintable(where));
    QVERIFY2(window.frameGeometry().top() >= available.top(), qPrintable(where)); // title bar
    // The client area keeps its full size in both layouts: on a small screen it scrolls and does
    // not shrink.
    QCOMPARE(Part<QWidget>(window, "clientArea").size(),
             QSize(MainWindow::ClientWidth, MainWindow::ClientHeight));

    // What the user sees on this screen, to look at.
    QDir().mkpath(QStringLiteral(TREASURE_SCREENSHOT_DIR));
    // Size and scale are in the name so that runs on different screens keep separate pictures. The
    // result of save() is not checked: a picture that cannot be written fails nothing.
    window.grab().save(QStringLiteral(TREASURE_SCREENSHOT_DIR "/window_%1x%2_at_%3.png")
                           .arg(available.width())
                           .arg(available.height())
                           .arg(window.devicePixelRatio()));

    auto &scroll = Part<QScrollArea>(window, "clientScroll");
    if (FitsUnscrolled(window)) {
        QCOMPARE(window.size(), QSize(MainWindow::ClientWidth, MainWindow::ClientHeight));
        QVERIFY(!scroll.horizontalScrollBar()->isVisible());
        QVERIFY(!scroll.verticalScrollBar()->isVisible());
    } else {
        // One direction is enough: a wide but low screen may cut the height alone, and then a
        // single bar may do.
        QVERIFY2(window.width() < MainWindow::ClientWidth ||
                     window.height() < MainWindow::ClientHeight,
                 qPrintable(where));
        QVERIFY(scroll.horizontalScrollBar()->isVisible() ||
                scroll.verticalScrollBar()->isVisible());
    }
}

void ScreenFitTest::everyControlCanBeReached() {
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    MainWindow &window = *editor.window;
    auto &scroll = Part<QScrollArea>(window, "clientScroll");

    // Keyboard: the control that takes the focus is scrolled into view.
    auto &save = Part<QPushButton>(window, "saveButton");
    auto &choose = Part<QWidget>(window, "choosePictureButton");
    choose.setFocus();
    // The focus widget is asked for anew at each step because Tab moves it. The limit of 40 ends
    // the loop if the save button is never reached, and the check after it tells the two endings
    // apart.
    for (int step = 0; step < 40 && !save.hasFocus(); ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(save.hasFocus());
    // Nothing here has called ScrollTo yet, so the window itself must have followed the focus.
    QVERIFY(InView(scroll, save));

    // Mouse: each control can be scrolled to and works there.
    for (const char *name : {"nameEdit", "treasureList", "addButton", "saveButton",
                             "enabledSelector", "choosePictureButton"}) {
        auto &control = Part<QWidget>(window, name);
        ScrollTo(scroll, control);
        QVERIFY2(InView(scroll, control),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7 h %8/%9")
                                .arg(QLatin1String(name))
                                .arg(control.mapTo(scroll.viewport(), QPoint()).x())
                                .arg(control.mapTo(scroll.viewport(), QPoint()).y())
                                .arg(control.width())
                                .arg(control.height())
                                .arg(scroll.viewport()->width())
                                .arg(scroll.viewport()->height())
                                .arg(scroll.horizontalScrollBar()->value())
                                .arg(scroll.horizontalScrollBar()->maximum())));
    }
    // The loop above ended at another control, which may have scrolled the list out of view.
    ScrollTo(scroll, TreasureList(window));
    const QTableView &list = TreasureList(window);
    // The rectangle is in the coordinates of the table's own viewport, so the click must go to
    // that viewport and not to the table.
    const QRect row = list.visualRect(list.model()->index(1, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row.center());
    // The session and the list must agree on the selection; the next line then pins it to record
    // 1, the second row.
    QCOMPARE(window.session().selectedIndex(), editor.currentRecord());
    QCOMPARE(editor.currentRecord(), 1);
}

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
