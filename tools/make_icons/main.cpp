// treasure-make-icons ICON FOLDER NAME SIZE...: writes the program's icon into a
// hicolor theme tree, FOLDER/hicolor/SIZExSIZE/apps/NAME.png for each SIZE, so that
// menus and task bars get a picture made for their size instead of scaling one.

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s ICON FOLDER NAME SIZE...\n", argv[0]);
        return 2;
    }
    const QImage icon(QString::fromLocal8Bit(argv[1]));
    if (icon.isNull()) {
        std::fprintf(stderr, "treasure-make-icons: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        char *end = nullptr;
        const long size = std::strtol(argv[i], &end, 10);
        if (*end != '\0' || size < 1 || size > icon.width() || size > icon.height()) {
            std::fprintf(stderr, "treasure-make-icons: size %s is not between 1 and %dx%d\n",
                         argv[i], icon.width(), icon.height());
            return 2;
        }
        const QString theme = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        if (!folder.mkpath(theme)) {
            std::fprintf(stderr, "treasure-make-icons: cannot create %s\n",
                         qPrintable(folder.filePath(theme)));
            return 1;
        }
        // Smooth scaling averages the source pixels of each target pixel, which keeps
        // the crest's thin gold lines visible at 16 px instead of dropping them.
        const int side = static_cast<int>(size);
        const QImage scaled =
            icon.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QString path = folder.filePath(theme + QLatin1Char('/') + name + ".png");
        if (!scaled.save(path, "PNG")) {
            std::fprintf(stderr, "treasure-make-icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
