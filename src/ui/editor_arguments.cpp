#include "ui/editor_arguments.h"

#include "document/path_qt.h"
#include "ui/ui_language.h"

#include <QCommandLineParser>
#include <QFile>

namespace treasure::ui {

namespace {

// Stands in for a word whose bytes the text cannot hold, followed by the word's
// index: the parser sees a path it can pass on, and the path comes from the bytes.
const QString NativeMark = QStringLiteral("\uF8FFargv:");

// A word the text holds exactly comes back as it is; else a mark naming its index
// (after "--option=", which the parser must still see).
QString Parsable(const QString &word, const std::string &bytes, qsizetype index) {
    const QByteArray given = QByteArray::fromStdString(bytes);
    // Encoding the text back must give the same bytes. Where decoding replaced a byte it could not
    // read, the two differ and the word needs a mark.
    if (QFile::encodeName(word) == given)
        return word;
    const qsizetype equals = given.indexOf('=');
    QString option;
    // Only a long option with its value attached keeps its front part; in "--prefix DIR" the
    // folder is a word of its own and is replaced whole.
    if (given.startsWith("--") && equals > 0)
        option = QString::fromLatin1(given.left(equals + 1));
    // If word 2 is "--prefix=" and an undecodable folder name, the parser gets "--prefix=", the
    // mark and "2", and so still recognises the option.
    return option + NativeMark + QString::number(index);
}

// Pairs the words given to the parser with their original bytes. The byte strings are held by
// reference, so the vector passed in must outlive this object.
class PathWords {
public:
    PathWords(const QStringList &arguments, const std::vector<std::string> &native)
        : m_native(native) {
        m_parsable = arguments;
        // Words and bytes are matched by position alone. With no native words, or a different
        // number of them, the plain text stays and paths come from it.
        if (native.size() != static_cast<std::size_t>(arguments.size()))
            return;
        for (qsizetype i = 0; i < arguments.size(); ++i)
            m_parsable[i] = Parsable(arguments[i], native[static_cast<std::size_t>(i)], i);
    }

    const QStringList &parsable() const { return m_parsable; }

    // The path a parsed value names: the bytes of its word when it stands for one.
    std::filesystem::path path(const QString &value) const {
        if (!value.startsWith(NativeMark))
            return PathFromQString(value);
        // The digits after the mark are the index that Parsable() wrote, counted with the
        // program's name as 0.
        const std::size_t index = value.mid(NativeMark.size()).toULongLong();
        std::string bytes = m_native.at(index);
        const std::size_t equals = bytes.find('=');
        // The mark stood for the value only, but the stored word still has its option in front.
        // For "--prefix=DIR" the '=' is at 8, so 9 bytes go and "DIR" is left.
        if (bytes.rfind("--", 0) == 0 && equals != std::string::npos)
            bytes.erase(0, equals + 1);
#ifdef _WIN32
        // A path built from a plain std::string would be read in the system's code page on
        // Windows; char8_t text is read as UTF-8.
        return std::filesystem::path(std::u8string(bytes.begin(), bytes.end()));
#else
        return std::filesystem::path(bytes);
#endif
    }

private:
    QStringList m_parsable;
    const std::vector<std::string> &m_native;
};

} // namespace

EditorArguments ParseEditorArguments(const QStringList &arguments,
                                     const std::vector<std::string> &native) {
    const PathWords words(arguments, native);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Edits the treasure table of the game's edit-data file KDATA000.12T."));
    parser.addHelpOption();
    const QCommandLineOption editionOption(
        QStringLiteral("edition"),
        QStringLiteral("The game's edition: ja (Japanese) or zh (Chinese); else a dialog asks."),
        QStringLiteral("ja|zh"));
    QCommandLineOption prefixOption(
        QStringLiteral("prefix"),
        QStringLiteral("Look for the game in this Wine prefix only, instead of searching "
                       "WINEPREFIX, ~/.wine, Steam, Bottles, Lutris, Heroic, PlayOnLinux "
                       "and CrossOver."),
        QStringLiteral("DIR"));
    QCommandLineOption chooseOption(
        QStringLiteral("choose-prefix"),
        QStringLiteral("Of several Wine prefixes that hold the game, ask which one to open, "
                       "even when one was chosen before; the new choice is remembered."));
    const QCommandLineOption languageOption(
        QStringLiteral("language"),
        QStringLiteral("The window's language: zh_CN (Simplified Chinese), zh_TW (Traditional "
                       "Chinese), ja (Japanese) or en (English); else the one chosen before, "
                       "else the system's. The choice is remembered."),
        QStringLiteral("zh_CN|zh_TW|ja|en"));
#ifdef _WIN32
    // On Windows the game is found through the registry: there is no Wine prefix to
    // search for or choose. The options are still read: a Wine prefix named all the
    // same (a copy of one) is read as a folder.
    prefixOption.setFlags(QCommandLineOption::HiddenFromHelp);
    chooseOption.setFlags(QCommandLineOption::HiddenFromHelp);
#endif
    parser.addOption(editionOption);
    parser.addOption(languageOption);
    parser.addOption(prefixOption);
    parser.addOption(chooseOption);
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
    if (!parser.parse(words.parsable())) {
        result.error = parser.errorText();
        return result;
    }
    result.help = parser.isSet(QStringLiteral("help"));
    if (parser.isSet(editionOption)) {
        const QString edition = parser.value(editionOption);
        result.edition = ParseEdition(edition.toStdString());
        if (!result.edition)
            result.error = QStringLiteral("--edition takes ja (the Japanese edition) or zh (the "
                                          "Chinese edition), not \"%1\"")
                               .arg(edition);
    }
    if (parser.isSet(languageOption)) {
        result.language = parser.value(languageOption);
        if (!IsUiLanguage(result.language))
            result.error = QStringLiteral("--language takes zh_CN, zh_TW, ja or en, not \"%1\"")
                               .arg(result.language);
    }
    if (parser.isSet(prefixOption))
        result.prefix = words.path(parser.value(prefixOption));
    result.choosePrefix = parser.isSet(chooseOption);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 2)
        result.error = QStringLiteral("unexpected argument \"%1\"").arg(files.at(2));
    if (!files.isEmpty())
        result.editData = words.path(files.at(0));
    if (files.size() > 1)
        result.archive = words.path(files.at(1));
    return result;
}

} // namespace treasure::ui
