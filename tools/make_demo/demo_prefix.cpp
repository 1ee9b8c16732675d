#include "demo_prefix.h"

#include "demo_pictures.h"
#include "demo_treasures.h"
#include "support/wine_prefix_builder.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>
#include <vector>

namespace treasure::demo {

namespace fs = std::filesystem;

namespace {

// Marks a prefix as ours. A prefix without it may be someone's real Wine prefix,
// whose registry a demo must never overwrite.
constexpr std::string_view DemoNote = "A demo prefix written by treasure-make-demo";

Status CheckNotForeign(const fs::path &prefix) {
    const fs::path reg = prefix / "user.reg";
    std::error_code ec;
    if (!fs::exists(reg, ec))
        return {};
    std::ifstream in(reg, std::ios::binary);
    std::string head(512, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    if (head.find(DemoNote) != std::string::npos)
        return {};
    return Error{prefix.string() + " holds a Wine prefix that is not a demo prefix; "
                                   "choose a new folder",
                 ErrorKind::BadData};
}

std::string InstallFolder(Edition edition) {
    return std::string(edition == Edition::Japanese ? JapaneseInstallFolder : ChineseInstallFolder);
}

Status BuildPrefix(const fs::path &prefix) {
    const WinePrefixBuilder builder(prefix, std::string(DemoDocumentsFolder));
    builder.writeRegistry({{Edition::Japanese, InstallFolder(Edition::Japanese)},
                           {Edition::Chinese, InstallFolder(Edition::Chinese)}},
                          {}, DemoNote);
    const std::vector<std::uint8_t> archive = WritePictureArchive(DrawDemoPictures());
    for (Edition edition : {Edition::Japanese, Edition::Chinese}) {
        auto editData = BuildDemoEditData(edition);
        if (!editData.ok())
            return editData.error();
        builder.writeEditData(edition, *editData);
        builder.writeArchive(InstallFolder(edition), archive);
    }
    return {};
}

std::string FileBytes(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Removes the staging folder however the run ends.
struct StagingFolder {
    StagingFolder() {
        std::random_device random;
        path = fs::temp_directory_path() /
               ("treasure-make-demo-" + std::to_string(random()) + std::to_string(random()));
    }
    ~StagingFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// The demo is built in a staging folder first. A file of it that is in the prefix
// already is left as it is when it holds the same bytes (an earlier run wrote it);
// any other is someone's (treasures the user saved into the demo, a game file copied
// there) and stops the run before anything is written. Only missing files are
// copied in, never over anything.
Status WritePrefix(const fs::path &prefix) {
    const StagingFolder staging;
    if (Status err = BuildPrefix(staging.path); !err.ok())
        return err;
    std::vector<fs::path> files; // relative to the prefix
    for (const auto &entry : fs::recursive_directory_iterator(staging.path))
        if (entry.symlink_status().type() == fs::file_type::regular)
            files.push_back(fs::relative(entry.path(), staging.path));

    for (const fs::path &file : files) {
        const fs::path target = prefix / file;
        std::error_code ec;
        const fs::file_type type = fs::symlink_status(target, ec).type();
        if (type == fs::file_type::not_found)
            continue;
        if (type != fs::file_type::regular || FileBytes(target) != FileBytes(staging.path / file))
            return Error{target.string() + " is there already and was not written by "
                                           "treasure-make-demo; it is left alone, choose a new "
                                           "folder",
                         ErrorKind::BadData};
    }
    const WinePrefixBuilder builder(prefix, std::string(DemoDocumentsFolder)); // drive_c, c:
    for (const fs::path &file : files) {
        const fs::path target = prefix / file;
        if (fs::exists(fs::symlink_status(target)))
            continue; // the same bytes, from an earlier run
        fs::create_directories(target.parent_path());
        fs::copy_file(staging.path / file, target); // fails rather than overwrite
    }
    return {};
}

} // namespace

fs::path DemoEditDataFile(const fs::path &prefix, Edition edition) {
    const char *game = edition == Edition::Japanese ? "Nobunaga12" : "Nobunaga12 Tc";
    return prefix / "drive_c" / "users" / "demo" / "Documents" / "KOEI" / game / "EDIT" /
           "SETDATA" / "KDATA000.12T";
}

fs::path DemoArchiveFile(const fs::path &prefix, Edition edition) {
    const fs::path install = edition == Edition::Japanese
                                 ? fs::path("KOEI") / "Nobunaga12PK"
                                 : fs::path("Program Files (x86)") / "KOEI" / "Nobunaga12PK Tc";
    return prefix / "drive_c" / install / "Grp" / "KAhou.N12";
}

Status WriteDemoPrefix(const fs::path &prefix) {
    if (Status err = CheckNotForeign(prefix); !err.ok())
        return err;
    try {
        return WritePrefix(prefix);
    } catch (const std::exception &e) {
        return Error{e.what(), ErrorKind::BadData};
    }
}

} // namespace treasure::demo
