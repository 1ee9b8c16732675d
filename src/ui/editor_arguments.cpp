#include "ui/editor_arguments.h"

#include <QCommandLineParser>

namespace treasure::ui {

namespace {

std::filesystem::path LocalPath(const QString &text) {
    return std::filesystem::path(text.toStdU16String());
}

} // namespace

EditorArguments ParseEditorArguments(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Edits the treasure table of the game's edit-data file KDATA000.12T."));
    parser.addHelpOption();
    const QCommandLineOption editionOption(
        QStringLiteral("edition"),
        QStringLiteral("The game's edition: ja (Japanese) or zh (Chinese); else a dialog asks."),
        QStringLiteral("ja|zh"));
    const QCommandLineOption prefixOption(
        QStringLiteral("prefix"),
        QStringLiteral("Look for the game in this Wine prefix only, instead of searching "
                       "WINEPREFIX, ~/.wine, Steam, Bottles, Lutris, Heroic, PlayOnLinux "
                       "and CrossOver."),
        QStringLiteral("DIR"));
    parser.addOption(editionOption);
    parser.addOption(prefixOption);
    parser.addPositionalArgument(
        QStringLiteral("EDITDATA"),
        QStringLiteral("An edit-data file to open instead of the game's own."),
        QStringLiteral("[EDITDATA"));
    parser.addPositionalArgument(
        QStringLiteral("ARCHIVE"),
        QStringLiteral("The picture archive (Grp\\KAhou.N12) to show with it; else the "
                       "game's, when it is found."),
        QStringLiteral("[ARCHIVE]]"));

    EditorArguments result;
    result.helpText = parser.helpText();
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
    result.help = parser.isSet(QStringLiteral("help"));
    if (parser.isSet(editionOption)) {
        const QString edition = parser.value(editionOption);
        if (edition == QLatin1String("ja"))
            result.edition = Edition::Japanese;
        else if (edition == QLatin1String("zh"))
            result.edition = Edition::Chinese;
        else
            result.error = QStringLiteral("--edition takes ja (the Japanese edition) or zh (the "
                                          "Chinese edition), not \"%1\"")
                               .arg(edition);
    }
    if (parser.isSet(prefixOption))
        result.prefix = LocalPath(parser.value(prefixOption));
    const QStringList files = parser.positionalArguments();
    if (files.size() > 2)
        result.error = QStringLiteral("unexpected argument \"%1\"").arg(files.at(2));
    if (!files.isEmpty())
        result.editData = LocalPath(files.at(0));
    if (files.size() > 1)
        result.archive = LocalPath(files.at(1));
    return result;
}

} // namespace treasure::ui
