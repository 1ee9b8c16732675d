#include "ui/editor_launch.h"

#include "common/path_text.h"
#include "location/game_location.h"
#include "ui/edition_caption.h"
#include "ui/main_window.h"
#include "ui/start_sequence.h"
#include "ui/treasure_document.h"
#include "ui/user_messages.h"

#include <QCoreApplication>

#ifndef _WIN32
#include "location/prefix_discovery.h"
#include "location/wine_location.h"
#endif

namespace treasure::ui {

namespace {

namespace fs = std::filesystem;

QString FromPath(const fs::path &path) {
    return QString::fromStdString(PathText(path));
}

// Where the game is on this machine; nothing when it cannot be found, after saying
// why unless `quiet`, or when the user chose no prefix (then `cancelled` is set).
// `found` is the Wine prefix it is in, when there is one.
std::unique_ptr<GameLocation> FindGame(const EditorArguments &arguments, Edition edition,
                                       UserMessages &messages, QSettings &settings,
                                       const AskForPrefix &ask, bool quiet, bool &cancelled,
                                       FoundPrefix &found) {
    cancelled = false;
    found = {};
#ifdef _WIN32
    (void)edition, (void)settings, (void)ask, (void)quiet;
    if (arguments.prefix) {
        messages.show(UserMessages::Icon::Critical,
                      QCoreApplication::translate(
                          "treasure::ui::EditorLaunch",
                          "--prefix 只用于 Wine 前缀;在 Windows 上游戏由注册表找到。"));
        return nullptr;
    }
    return CreatePlatformLocation();
#else
    if (arguments.prefix) {
        found.prefix = *arguments.prefix;
        return std::make_unique<WineLocation>(*arguments.prefix);
    }
    const PrefixSearch search = FindGamePrefixes(SearchHome::FromEnvironment());
    const std::vector<FoundPrefix> holding = search.holding(edition);
    if (holding.empty()) {
        if (!quiet) {
            QString places;
            for (const std::string &place : search.placesForMessage())
                places += QStringLiteral("  ") + QString::fromStdString(place) + u'\n';
            messages.show(UserMessages::Icon::Critical,
                          QCoreApplication::translate(
                              "treasure::ui::EditorLaunch",
                              "找不到游戏:没有一个 Wine 前缀装有%1(安装注册表项或 "
                              "KDATA000.12T)。查找过:\n%2\n可以用 --prefix DIR 指定前缀,"
                              "或者直接打开文件:treasure-editor --edition ja|zh "
                              "KDATA000.12T [KAhou.N12]")
                              .arg(EditionCaption(edition), places));
        }
        return nullptr;
    }
    std::optional<FoundPrefix> prefix =
        ChoosePrefix(holding, edition, settings, ask,
                     arguments.choosePrefix ? EarlierChoice::AskAgain : EarlierChoice::Keep);
    if (!prefix) {
        cancelled = true;
        return nullptr;
    }
    found = std::move(*prefix);
    return std::make_unique<WineLocation>(found.prefix);
#endif
}

} // namespace

Launch::Launch() = default;
Launch::Launch(Launch &&) noexcept = default;
Launch &Launch::operator=(Launch &&other) noexcept {
    window.reset(); // before the document it shows
    document = std::move(other.document);
    window = std::move(other.window);
    exitCode = other.exitCode;
    return *this;
}
Launch::~Launch() {
    window.reset(); // before the document it shows
}

// The document first, then the window that shows it.
Launch::Launch(std::unique_ptr<TreasureDocument> opened, int code)
    : document(std::move(opened)), exitCode(code) {
    if (document)
        window = std::make_unique<MainWindow>(*document);
}

Launch LaunchEditor(const EditorArguments &arguments, UserMessages &messages, QSettings &settings,
                    const std::vector<fs::path> &tableFolders, const LaunchQuestions &questions) {
    const std::optional<Edition> chosen =
        arguments.edition ? arguments.edition : questions.edition();
    // Closing the dialog without a choice ends the program: there is nothing to edit.
    if (!chosen)
        return {};
    const Edition edition = *chosen;

    StartSequence start(messages, tableFolders);
    bool cancelled = false;
    FoundPrefix found;
    if (!arguments.editData) {
        const std::unique_ptr<GameLocation> location = FindGame(
            arguments, edition, messages, settings, questions.prefix, false, cancelled, found);
        // Closing the choice of prefix ends the program as closing the edition dialog does.
        if (!location)
            return {nullptr, cancelled ? 0 : 1};
        std::unique_ptr<TreasureDocument> document =
            start.run(edition, LocateGame(*location, edition),
                      StartSequence::MissingArchive::StartError, std::move(found));
        const int exitCode = document ? 0 : 1;
        return {std::move(document), exitCode};
    }

    // A file named on the command line must be there: saving would otherwise make a
    // new file of a mistyped name.
    const fs::path &file = *arguments.editData;
    std::error_code ec;
    if (const fs::file_status status = fs::status(file, ec);
        status.type() != fs::file_type::regular) {
        // Each case says what the user can do about it.
        QString why;
        if (status.type() == fs::file_type::not_found)
            why = QCoreApplication::translate("treasure::ui::EditorLaunch",
                                              "不存在。\n请检查路径:这里给出的文件不会被新建。");
        else if (ec)
            why = QCoreApplication::translate("treasure::ui::EditorLaunch",
                                              "无法读取(%1)。\n请给自己读取它及其上层文件夹的权限,"
                                              "或把游戏的EDIT文件夹复制到可读的地方,再打开副本。")
                      .arg(QString::fromStdString(ec.message()));
        else
            why = QCoreApplication::translate(
                "treasure::ui::EditorLaunch",
                "不是文件(是文件夹、管道或设备)。\n请给出游戏的KDATA000.12T。");
        messages.show(UserMessages::Icon::Critical,
                      QCoreApplication::translate("treasure::ui::EditorLaunch",
                                                  "无法读取编辑数据文件:\n\"%1\" %2")
                          .arg(FromPath(file), why));
        return {nullptr, 1};
    }
    GamePaths paths;
    if (arguments.archive) {
        paths.archiveFile = *arguments.archive;
        paths.archivePath = PathText(*arguments.archive);
    } else if (const std::unique_ptr<GameLocation> location =
                   FindGame(arguments, edition, messages, settings, questions.prefix, true,
                            cancelled, found)) {
        paths = LocateGame(*location, edition);
    }
    paths.editDataFile = file;
    paths.EditDataPath = PathText(file);
    // The user named the file: no archive beside it only means no pictures.
    std::unique_ptr<TreasureDocument> document =
        start.run(edition, std::move(paths), StartSequence::MissingArchive::NoPictures);
    const int exitCode = document ? 0 : 1;
    return {std::move(document), exitCode};
}

} // namespace treasure::ui
