#include "ui/document_captions.h"

#include "document/path_qt.h"
#include "document/treasure_document.h"
#include "ui/prefix_caption.h"

namespace treasure::ui {

QString ShownFile(const TreasureDocument &document) {
    const GamePaths &paths = document.paths();
    if (!paths.EditDataPath.empty())
        return QString::fromStdString(paths.EditDataPath);
    return PathToQString(paths.editDataFile);
}

QString ShownArchive(const TreasureDocument &document) {
    const GamePaths &paths = document.paths();
    if (!paths.archivePath.empty())
        return QString::fromStdString(paths.archivePath);
    return PathToQString(paths.archiveFile);
}

QString ShownPrefix(const TreasureDocument &document) {
    const FoundPrefix &prefix = document.game().located.prefix;
    return prefix.prefix.empty() ? QString() : PrefixCaption(prefix);
}

QString PrefixInMessage(const TreasureDocument &document) {
    const FoundPrefix &prefix = document.game().located.prefix;
    if (prefix.prefix.empty())
        return QString();
    // "Wine 前缀:Wine /home/…" says Wine twice: a plain prefix is its folder alone.
    return prefix.launcher.empty() ? PathToQString(prefix.prefix) : PrefixCaption(prefix);
}

QString Unbroken(const QString &text) {
    // A word joiner between every two characters: a path is one word, wherever the
    // line breaking rules would see a place to break (after "C:", at a blank).
    QString joined;
    joined.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > 0 && !text[i].isLowSurrogate())
            joined += QChar(0x2060);
        joined += text[i];
    }
    return joined;
}

QString UnbrokenPath(const std::filesystem::path &path) {
    return Unbroken(PathToQString(path));
}

} // namespace treasure::ui
