/*
 * Builds an editor session step by step and wraps it in a document. Code tables come first, then
 * the paths, the picture archive, the data file and its table, each step using what the earlier
 * ones stored in the session. Incomplete code tables or an unreadable table show a message and
 * return null, and the half-built session is destroyed with its unique_ptr. An archive that does
 * not open is recorded in the session and the run goes on.
 */
#include "ui/start_sequence.h"

#include "codec/code_table_folders.h"
#include "location/game_location.h"
#include "pictures/archive_source.h"
#include "ui/editor_session.h"
#include "ui/treasure_document.h"
#include "ui/user_messages.h"

#include <QCoreApplication>
#include <filesystem>
#include <system_error>
#include <utility>

namespace treasure::ui {

namespace {

QString FromStd(const std::string &text) {
    return QString::fromStdString(text);
}

// A file that does not exist yet is an empty table, but a folder that does not exist
// means the game is not where the editor looks: the save could never succeed, and
// the user should learn that now rather than after editing.
Status LoadTable(EditorSession &state) {
    // Gives the path failures below one form and one kind, for example: "D:/x/data.bin" cannot be
    // read: its folder does not exist.
    const auto unreadable = [](const std::string &path, const std::string &reason) {
        std::string message = "\"";
        message += path;
        message += "\" cannot be read: ";
        message += reason;
        return Error{std::move(message), ErrorKind::NotFound};
    };
    const std::filesystem::path &file = state.paths.editDataFile;
    // There is no path to print in this case, so the message names the text form in EditDataPath
    // instead.
    if (file.empty())
        return unreadable(state.paths.EditDataPath, "the documents folder is not known");
    // The error_code overload reports failure without throwing. It follows symbolic links, so a
    // link to a directory passes the test below.
    std::error_code ec;
    const auto folder = std::filesystem::status(file.parent_path(), ec);
    if (folder.type() != std::filesystem::file_type::directory) {
        const bool missing = folder.type() == std::filesystem::file_type::not_found;
        // A missing folder can set ec too, so `missing` is tested first to keep the plain wording.
        // The system's own message appears when the status query failed for another reason, such
        // as denied access. A regular file in the folder's place leaves ec clear and reads as a
        // folder that does not exist.
        return unreadable(PathText(file), missing || !ec ? "its folder does not exist"
                                                         : "its folder: " + ec.message());
    }
    // Needs state.tables and state.file already set; run() fills both before calling.
    return state.file->LoadTreasureTable(*state.tables, state.edition, state.table);
}

} // namespace

StartSequence::StartSequence(UserMessages &messages,
                             std::vector<std::filesystem::path> tableFolders)
    : m_messages(messages), m_tableFolders(std::move(tableFolders)) {}

std::unique_ptr<TreasureDocument> StartSequence::run(Edition edition, GameLocation &location) {
    return run(edition, LocateGame(location, edition));
}

std::unique_ptr<TreasureDocument> StartSequence::run(Edition edition, GamePaths paths,
                                                     MissingArchive missing,
                                                     FoundPrefix winePrefix) {
    auto session = std::make_unique<EditorSession>(edition);

    // Editing with a missing or short table would turn names into garbage.
    LoadedCodeTables tables = LoadCodeTables(edition, m_tableFolders);
    if (!tables.report.complete()) {
        m_messages.show(UserMessages::Icon::Critical,
                        QCoreApplication::translate("treasure::ui::StartSequence",
                                                    "码表文件缺失或不完整,无法继续:\n") +
                            FromStd(tables.report.describeProblems()));
        return nullptr;
    }
    session->tables = std::move(tables.tables);

    // The parameter is moved from here, so the steps below read the paths through the session.
    session->paths = std::move(paths);
    session->winePrefix = std::move(winePrefix);

    // Without its pictures the editor still lists, edits and saves; the window says
    // the pictures are missing.
    Status archive = session->paths.archiveFile.empty()
                         ? Status(Error{"no install folder in the registry (" +
                                            std::string(PathsFor(edition).registryKey) + ")",
                                        ErrorKind::NotFound})
                         : session->archive.Open(session->paths.archiveFile);
    if (!archive.ok()) {
        // With no archive path, the session keeps this general reason, while the registry key
        // appears in the message box alone. Otherwise both carry the error from Open().
        session->archiveProblem = session->paths.archiveFile.empty()
                                      ? std::string("no picture archive was named or found")
                                      : archive.error().message;
        // Even after this critical message the run continues and can still return a document. With
        // NoPictures the reason stays in archiveProblem and no box appears.
        if (missing == MissingArchive::StartError)
            m_messages.show(UserMessages::Icon::Critical,
                            QCoreApplication::translate(
                                "treasure::ui::StartSequence",
                                "打开CG文件错误!!请确认你是否是在革新游戏目录下运行!!\n") +
                                FromStd(archive.error().message));
    }

    // Must precede LoadTable(), which dereferences the file. An empty path may pass through here
    // because LoadTable() turns it down before using the file.
    session->file.emplace(session->paths.editDataFile);
    if (const Status failed = LoadTable(*session); !failed.ok()) {
        m_messages.show(
            UserMessages::Icon::Critical,
            QCoreApplication::translate("treasure::ui::StartSequence", "无法读取编辑数据文件:\n") +
                FromStd(failed.error().message));
        return nullptr;
    }
    // The document's constructor copies the session's table as the saved state, so the table has
    // to be loaded by now. The session pointer is null after the move.
    auto document = std::make_unique<TreasureDocument>(std::move(session), m_messages);
    // Starts watching the file and may show a warning about a suspicious one before the caller
    // receives the document.
    document->tableLoaded();
    return document;
}

} // namespace treasure::ui
