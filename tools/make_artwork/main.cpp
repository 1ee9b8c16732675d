// Writes the window's artwork into the folder given on the command line.

#include "artwork.h"

#include <QDir>
#include <QImage>
#include <cstdio>
#include <tuple>

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    using namespace treasure::artwork;
    // The background as uncompressed pixels, which the window uses without decoding
    // them; the small pieces as PNG.
    const std::tuple<const char *, QImage, const char *> pieces[] = {
        {"background.ppm", DrawBackground(), "PPM"},
        {"icon.png", DrawIcon(), "PNG"},
        {"frame.png", DrawFrame(), "PNG"},
        {"button.png", DrawButton(false), "PNG"},
        {"button_pressed.png", DrawButton(true), "PNG"},
    };
    for (const auto &[name, image, format] : pieces) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        if (!image.save(path, format)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s %dx%d\n", qPrintable(path), image.width(), image.height());
    }
    return 0;
}
