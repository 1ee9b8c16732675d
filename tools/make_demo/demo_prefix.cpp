#include "demo_prefix.h"

#include "demo_pictures.h"
#include "demo_treasures.h"
#include "support/wine_prefix_builder.h"

#include <exception>
#include <fstream>
#include <system_error>

namespace treasure::demo {

namespace fs = std::filesystem;

namespace {

// Marks a prefix as ours. A prefix without it may be someone's real Wine prefix,
// whose registry a demo must never overwrite.
constexpr std::string_view DemoNote = "A demo prefix written by treasure-make-demo";

Status checkNotForeign(const fs::path &prefix) {
    const fs::path reg = prefix / "user.reg";
    std::error_code ec;
    if (!fs::exists(reg, ec))
        return std::nullopt;
    std::ifstream in(reg, std::ios::binary);
    std::string head(512, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    if (head.find(DemoNote) != std::string::npos)
        return std::nullopt;
    return Error{prefix.string() + " holds a Wine prefix that is not a demo prefix; "
                                   "choose a new folder"};
}

std::string installFolder(Edition edition) {
    return std::string(edition == Edition::Japanese ? JapaneseInstallFolder : ChineseInstallFolder);
}

Status writePrefix(const fs::path &prefix) {
    const WinePrefixBuilder builder(prefix, std::string(DemoDocumentsFolder));
    builder.writeRegistry({{Edition::Japanese, installFolder(Edition::Japanese)},
                           {Edition::Chinese, installFolder(Edition::Chinese)}},
                          {}, DemoNote);
    const std::vector<std::uint8_t> archive = WritePictureArchive(DrawDemoPictures());
    for (Edition edition : {Edition::Japanese, Edition::Chinese}) {
        auto editData = BuildDemoEditData(edition);
        if (!editData)
            return editData.error();
        builder.writeEditData(edition, *editData);
        builder.writeArchive(installFolder(edition), archive);
    }
    return std::nullopt;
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
    if (auto err = checkNotForeign(prefix))
        return err;
    try {
        return writePrefix(prefix);
    } catch (const std::exception &e) {
        return Error{e.what()};
    }
}

} // namespace treasure::demo
