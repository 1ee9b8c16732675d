// Writes the window's artwork as PNG files into the folder given on the command line.

#include "artwork.h"

#include <QDir>
#include <QImage>
#include <cstdio>
#include <utility>

// Returns 2 for wrong usage, 1 when the folder or a file cannot be written, and 0 on success.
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
    // Building this array draws all five pieces, so nothing is saved until the last one is
    // finished.
    const std::pair<const char *, QImage> pieces[] = {
        {"background.png", DrawBackground()},
        {"icon.png", DrawIcon()},
        {"frame.png", DrawFrame()},
        {"button.png", DrawButton(false)},
        {"button_pressed.png", DrawButton(true)},
    };
    // Files are written in array order and the first failure ends the run, leaving those already
    // saved in the folder.
    for (const auto &[name, image] : pieces) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s %dx%d\n", qPrintable(path), image.width(), image.height());
    }
    return 0;
}
