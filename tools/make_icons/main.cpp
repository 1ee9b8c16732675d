// treasure-make-icons ICON FOLDER NAME SIZE...: writes the program's icon into a
// hicolor theme tree, FOLDER/hicolor/SIZExSIZE/apps/NAME.png for each SIZE, so that
// menus and task bars get a picture made for their size instead of scaling one. The
// same sizes go into FOLDER/NAME.ico, the icon a Windows program carries.

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void AppendLittleEndian(QByteArray &bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// An icon file whose pictures are PNG streams, as Windows reads them since Vista:
// the header, one directory entry per picture, then the pictures.
QByteArray IconFile(const QList<QByteArray> &pngs, const QList<int> &sides) {
    constexpr int HeaderSize = 6;
    constexpr int EntrySize = 16;
    QByteArray bytes;
    AppendLittleEndian(bytes, 0, 2); // reserved
    AppendLittleEndian(bytes, 1, 2); // an icon, not a cursor
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(pngs.size()), 2);
    std::uint32_t offset = HeaderSize + EntrySize * static_cast<std::uint32_t>(pngs.size());
    for (qsizetype i = 0; i < pngs.size(); ++i) {
        const int side = sides[i] >= 256 ? 0 : sides[i]; // 0 stands for 256
        AppendLittleEndian(bytes, static_cast<std::uint32_t>(side), 1);
        AppendLittleEndian(bytes, static_cast<std::uint32_t>(side), 1);
        AppendLittleEndian(bytes, 0, 1);  // no palette
        AppendLittleEndian(bytes, 0, 1);  // reserved
        AppendLittleEndian(bytes, 1, 2);  // colour planes
        AppendLittleEndian(bytes, 32, 2); // bits per pixel
        AppendLittleEndian(bytes, static_cast<std::uint32_t>(pngs[i].size()), 4);
        AppendLittleEndian(bytes, offset, 4);
        offset += static_cast<std::uint32_t>(pngs[i].size());
    }
    for (const QByteArray &png : pngs)
        bytes.append(png);
    return bytes;
}

} // namespace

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
    QList<QByteArray> pngs;
    QList<int> sides;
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
        if (side <= 256) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            scaled.save(&buffer, "PNG");
            pngs.append(png);
            sides.append(side);
        }
    }
    QFile ico(folder.filePath(name + ".ico"));
    if (!ico.open(QIODevice::WriteOnly) || ico.write(IconFile(pngs, sides)) < 0) {
        std::fprintf(stderr, "treasure-make-icons: cannot write %s\n", qPrintable(ico.fileName()));
        return 1;
    }
    return 0;
}
