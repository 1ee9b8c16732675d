// Writes the window's artwork into the folder given on the command line.

#include "artwork.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>
#include <tuple>

namespace {

// A binary PAM (Netpbm's form of four bytes a pixel): the window takes its pixels as
// they are stored, with no decoding. RGB_ALPHA for a piece with transparency; BGRX,
// Qt's RGB32 as a little-endian machine holds it (the screen's own form), for one the
// window uses where it lies, without even a conversion.
bool SavePam(const QImage &image, const QString &path, const char *type) {
    const bool screenForm = qstrcmp(type, "BGRX") == 0;
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray header = QStringLiteral("P7\nWIDTH %1\nHEIGHT %2\nDEPTH 4\nMAXVAL 255\n"
                                             "TUPLTYPE %3\nENDHDR\n")
                                  .arg(pixels.width())
                                  .arg(pixels.height())
                                  .arg(QLatin1StringView(type))
                                  .toLatin1();
    bool written = file.write(header) == header.size();
    QByteArray row(4 * qsizetype(pixels.width()), '\0');
    for (int y = 0; written && y < pixels.height(); ++y) {
        const uchar *rgba = pixels.constScanLine(y);
        for (qsizetype i = 0; i < row.size(); i += 4) {
            row[i] = char(rgba[i + (screenForm ? 2 : 0)]);
            row[i + 1] = char(rgba[i + 1]);
            row[i + 2] = char(rgba[i + (screenForm ? 0 : 2)]);
            row[i + 3] = char(screenForm ? 0xff : rgba[i + 3]);
        }
        written = file.write(row) == row.size();
    }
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
    // them (PPM, PAM where a piece has transparency or is used as it lies); the icon
    // also as PNG, from which the packaging scales the installed icons.
    const QImage icon = DrawIcon();
    const std::tuple<const char *, QImage, const char *> pieces[] = {
        {"background.pam", DrawBackground(), "BGRX"},
        {"icon.pam", icon, "RGB_ALPHA"},
        {"icon.png", icon, "PNG"},
        {"frame.ppm", DrawFrame(), "PPM"},
        {"button.ppm", DrawButton(false), "PPM"},
        {"button_pressed.ppm", DrawButton(true), "PPM"},
    };
    for (const auto &[name, image, format] : pieces) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        const bool pam = qstrcmp(format, "BGRX") == 0 || qstrcmp(format, "RGB_ALPHA") == 0;
        const bool saved = pam ? SavePam(image, path, format) : image.save(path, format);
        if (!saved) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s %dx%d\n", qPrintable(path), image.width(), image.height());
    }
    return 0;
}
