#include "ui/prefix_choice.h"

#include "session/remembered_prefixes.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>

namespace treasure::ui {

namespace {

QString SettingsKey(Edition edition) {
    return edition == Edition::Japanese ? QStringLiteral("location/prefix-ja")
                                        : QStringLiteral("location/prefix-zh");
}

// The choice lives in a file beside the editor's settings, which the command-line
// tool reads too (RememberedPrefixes::DefaultFile is the same place).
RememberedPrefixes ChoiceFile(const QSettings &settings) {
    const QString folder = QFileInfo(settings.fileName()).absolutePath();
    return RememberedPrefixes(std::filesystem::path(QFile::encodeName(folder).toStdString()) /
                              RememberedPrefixes::FileName);
}

// The same folder, however it was written (a link, a trailing separator).
bool SameFolder(const std::filesystem::path &a, const std::filesystem::path &b) {
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

} // namespace

std::optional<FoundPrefix> ChoosePrefix(const std::vector<FoundPrefix> &holding, Edition edition,
                                        QSettings &settings, const AskForPrefix &ask,
                                        EarlierChoice earlier) {
    if (holding.empty())
        return std::nullopt;
    if (holding.size() == 1)
        return holding.front();

    const RememberedPrefixes choices = ChoiceFile(settings);
    std::optional<std::filesystem::path> remembered = choices.get(edition);
    // A choice made before the file existed.
    const QString older = settings.value(SettingsKey(edition)).toString();
    if (!remembered && !older.isEmpty())
        remembered = std::filesystem::path(QFile::encodeName(older).toStdString());
    if (remembered && earlier == EarlierChoice::Keep) {
        for (const FoundPrefix &found : holding)
            if (SameFolder(found.prefix, *remembered))
                return found;
    }
    const std::optional<std::size_t> picked = ask(holding);
    if (!picked || *picked >= holding.size())
        return std::nullopt;
    const FoundPrefix &chosen = holding[*picked];
    // Not remembering it only means asking again next time.
    (void)choices.set(edition, chosen.prefix);
    return chosen;
}

} // namespace treasure::ui
