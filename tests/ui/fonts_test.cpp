#include "ui/ui_fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace treasure;

// The window's font leaves out the desktop's family where that is one of the generic
// names of fontconfig's aliases ("Sans Serif" where no desktop theme names a face):
// Qt passes over such a name in a list of families, so the text must look exactly as
// with the name left in.
class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void genericDesktopFamilyChangesNothingShown();
};

namespace {

QImage Drawn(const QFont &font, const QString &text) {
    QImage image(320, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    return image;
}

} // namespace

void FontsTest::genericDesktopFamilyChangesNothingShown() {
    const QString desktop = QGuiApplication::font().family();
    if (desktop != QStringLiteral("Sans Serif"))
        QSKIP("the desktop names a face of its own");
    const QFont shown = ui::UiFont();
    QVERIFY(!shown.families().contains(desktop));
    QFont asked = shown;
    asked.setFamilies(QStringList{desktop} + shown.families());
    for (const QString &text :
         {QStringLiteral("No.1 增加新宝物 0/15"), QStringLiteral("筛选宝物…")})
        QCOMPARE(Drawn(shown, text), Drawn(asked, text));
}

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
