#pragma once

#include "location/prefix_discovery.h"
#include "support/fake_home.h"
#include "support/scoped_environment.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <vector>

namespace treasure::testing {

// A home folder of its own for each test, with HOME leading to it and WINEPREFIX
// taken away, as on a machine where the player never set it. Removed afterwards, the
// folders a test took the permissions from included.
class HomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = std::filesystem::temp_directory_path() /
                 ("treasure-home-" + std::to_string(std::random_device{}()));
        m_home.emplace(m_root / "home");
        m_env.set("HOME", m_home->root().string()).set("WINEPREFIX", "");
    }
    void TearDown() override {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::permissions(m_root, fs::perms::owner_all, fs::perm_options::add, ec);
        for (auto it = fs::recursive_directory_iterator(m_root, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_directory(ec) && !it->is_symlink(ec)) {
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
            }
        }
        fs::remove_all(m_root, ec);
    }

    // A prefix in `folder` holding `edition` by its install key.
    WinePrefixBuilder installed(const std::filesystem::path &folder,
                                Edition edition = Edition::Japanese) const {
        WinePrefixBuilder prefix = m_home->prefix(folder);
        prefix.writeRegistry({{edition, "C:\\Game"}});
        return prefix;
    }

    // The folders of the prefixes a search found, in its order.
    static std::vector<std::filesystem::path> Folders(const PrefixSearch &search) {
        std::vector<std::filesystem::path> folders;
        for (const FoundPrefix &found : search.prefixes) {
            folders.push_back(found.prefix);
        }
        return folders;
    }

    std::filesystem::path m_root;
    std::optional<FakeHome> m_home;

private:
    ScopedEnvironment m_env;
};

} // namespace treasure::testing
