#pragma once

#include <QString>
#include <filesystem>

namespace treasure {
class TreasureDocument;
}

namespace treasure::ui {

// The edit-data file as the player knows it: the game's own path inside a Wine
// prefix (C:\users\…\Documents\…), never the prefix's drive links; a file named on
// the command line as the system names it.
QString ShownFile(const TreasureDocument &document);
// The picture archive as the player knows it, the same way.
QString ShownArchive(const TreasureDocument &document);
// The Wine prefix the file is in (PrefixCaption); empty text when none.
QString ShownPrefix(const TreasureDocument &document);
// The prefix as a message names it after "Wine prefix:": its launcher and name where
// a launcher keeps it, else its folder alone.
QString PrefixInMessage(const TreasureDocument &document);
// A path or file name set so that a message box never breaks it across lines.
QString Unbroken(const QString &text);
QString UnbrokenPath(const std::filesystem::path &path);

} // namespace treasure::ui
