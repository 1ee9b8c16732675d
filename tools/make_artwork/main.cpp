// Writes the window's artwork into the folder given on the command line.

#include "artwork.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>
#include <tuple>

namespace {

// A binary PAM (Netpbm's form with transparency): the window takes its pixels as they
// are stored, as Qt takes those of a PPM, with no decoding.
bool SavePam(const QImage &image, const QString &path) {
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray header = QStringLiteral("P7\nWIDTH %1\nHEIGHT %2\nDEPTH 4\nMAXVAL 255\n"
                                             "TUPLTYPE RGB_ALPHA\nENDHDR\n")
                                  .arg(pixels.width())
                                  .arg(pixels.height())
                                  .toLatin1();
    bool written = file.write(header) == header.size();
    const qint64 rowBytes = 4 * qint64(pixels.width());
    for (int y = 0; written && y < pixels.height(); ++y)
        written = file.write(reinterpret_cast<const char *>(pixels.constScanLine(y)), rowBytes) ==
                  rowBytes;
    return written && file.flush();
}

} // namespace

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
    // What the window shows as uncompressed pixels, which it uses without decoding
    // them (PPM, PAM where a piece has transparency); the icon also as PNG, from which
    // the packaging scales the installed icons.
    const QImage icon = DrawIcon();
    const std::tuple<const char *, QImage, const char *> pieces[] = {
        {"background.ppm", DrawBackground(), "PPM"},
        {"icon.pam", icon, "PAM"},
        {"icon.png", icon, "PNG"},
        {"frame.ppm", DrawFrame(), "PPM"},
        {"button.ppm", DrawButton(false), "PPM"},
        {"button_pressed.ppm", DrawButton(true), "PPM"},
    };
    for (const auto &[name, image, format] : pieces) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        const bool saved =
            qstrcmp(format, "PAM") == 0 ? SavePam(image, path) : image.save(path, format);
        if (!saved) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s %dx%d\n", qPrintable(path), image.width(), image.height());
    }
    return 0;
}
