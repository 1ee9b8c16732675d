#include "ui/prefix_choice.h"

#include <QSettings>
#include <QString>

namespace treasure::ui {

namespace {

QString SettingsKey(Edition edition) {
    return edition == Edition::Japanese ? QStringLiteral("location/prefix-ja")
                                        : QStringLiteral("location/prefix-zh");
}

// The same folder, however it was written (a link, a trailing separator).
bool SameFolder(const std::filesystem::path &a, const std::filesystem::path &b) {
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

} // namespace

std::optional<std::filesystem::path> ChoosePrefix(const std::vector<FoundPrefix> &holding,
                                                  Edition edition, QSettings &settings,
                                                  const AskForPrefix &ask) {
    if (holding.empty())
        return std::nullopt;
    if (holding.size() == 1)
        return holding.front().prefix;

    const QString remembered = settings.value(SettingsKey(edition)).toString();
    if (!remembered.isEmpty()) {
        const std::filesystem::path folder(remembered.toStdU16String());
        for (const FoundPrefix &found : holding)
            if (SameFolder(found.prefix, folder))
                return found.prefix;
    }
    const std::optional<std::size_t> picked = ask(holding);
    if (!picked || *picked >= holding.size())
        return std::nullopt;
    const std::filesystem::path &chosen = holding[*picked].prefix;
    settings.setValue(SettingsKey(edition), QString::fromStdU16String(chosen.u16string()));
    settings.sync();
    return chosen;
}

} // namespace treasure::ui
