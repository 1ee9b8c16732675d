#include "demo_prefix.h"

#include "demo_pictures.h"
#include "demo_treasures.h"
#include "user_reg.h"

#include <cstring>
#include <fstream>
#include <system_error>

namespace treasure::demo {

namespace fs = std::filesystem;

namespace {

// Below drive_c, where dosdevices/c: leads.
const fs::path DocumentsBelowDriveC = fs::path("users") / "demo" / "Documents";
const fs::path JapaneseInstallBelowDriveC = fs::path("KOEI") / "Nobunaga12PK";
const fs::path ChineseInstallBelowDriveC =
    fs::path("Program Files (x86)") / "KOEI" / "Nobunaga12PK Tc";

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

Status writeFile(const fs::path &path, const void *data, std::size_t size) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec)
        return Error{"cannot create " + path.parent_path().string() + ": " + ec.message()};
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char *>(data), static_cast<std::streamsize>(size));
    out.close();
    if (!out)
        return Error{"cannot write " + path.string() + ": " + std::strerror(errno)};
    return std::nullopt;
}

Status writeDriveLink(const fs::path &prefix) {
    const fs::path link = prefix / "dosdevices" / "c:";
    std::error_code ec;
    fs::create_directories(link.parent_path(), ec);
    if (!ec) {
        fs::remove(link, ec); // a link left by an earlier run, or by Wine
        ec.clear();
        // Relative, as Wine makes it, so the prefix can be moved.
        fs::create_directory_symlink("../drive_c", link, ec);
    }
    if (ec)
        return Error{"cannot link " + link.string() + " to ../drive_c: " + ec.message()};
    return std::nullopt;
}

} // namespace

fs::path DemoEditDataFile(const fs::path &prefix, Edition edition) {
    const char *game = edition == Edition::Japanese ? "Nobunaga12" : "Nobunaga12 Tc";
    return prefix / "drive_c" / DocumentsBelowDriveC / "KOEI" / game / "EDIT" / "SETDATA" /
           "KDATA000.12T";
}

fs::path DemoArchiveFile(const fs::path &prefix, Edition edition) {
    const fs::path &install =
        edition == Edition::Japanese ? JapaneseInstallBelowDriveC : ChineseInstallBelowDriveC;
    return prefix / "drive_c" / install / "Grp" / "KAhou.N12";
}

Status WriteDemoPrefix(const fs::path &prefix) {
    if (auto err = checkNotForeign(prefix))
        return err;
    const std::string userReg = WriteUserReg(
        {
            {"Software\\KOEI\\Nobunaga12PK\\Install", "InstallInfo", JapaneseInstallFolder},
            {"Software\\KOEI\\Nobunaga12PK Tc\\Install", "InstallInfo", ChineseInstallFolder},
            {"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "Personal",
             DemoDocumentsFolder},
        },
        DemoNote);
    if (auto err = writeFile(prefix / "user.reg", userReg.data(), userReg.size()))
        return err;
    if (auto err = writeDriveLink(prefix))
        return err;

    const std::vector<std::uint8_t> archive = WritePictureArchive(DrawDemoPictures());
    for (Edition edition : {Edition::Japanese, Edition::Chinese}) {
        auto editData = BuildDemoEditData(edition);
        if (!editData)
            return editData.error();
        if (auto err =
                writeFile(DemoEditDataFile(prefix, edition), editData->data(), editData->size()))
            return err;
        if (auto err = writeFile(DemoArchiveFile(prefix, edition), archive.data(), archive.size()))
            return err;
    }
    return std::nullopt;
}

} // namespace treasure::demo
