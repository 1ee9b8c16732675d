#include "location/case_fold.h"
#include "location/wine_registry.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

using namespace treasure;

namespace {

const RegistryValue *Probe(const WineRegistry &registry, std::string_view key,
                           std::string_view value) {
    const RegistryValue *found = registry.find(key, value);
    if (found != nullptr) {
        (void)RegistryText(*found);
    }
    return found;
}

bool SameValue(const RegistryValue *a, const RegistryValue *b) {
    return a == nullptr ? b == nullptr : b != nullptr && a->type == b->type && a->data == b->data;
}

// The file the reader of only some keys reads, one per fuzzing process.
std::filesystem::path ScratchFile() {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("fuzz_user_reg." + std::to_string(::getpid()));
    return file;
}

// The reader of only some keys must give what the whole reader gives for them.
void CompareWithKeysOnly(const std::string &text, std::string_view last) {
    {
        std::ofstream out(ScratchFile(), std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    const std::vector<std::string_view> keys = {"Software\\Test", last,
                                                "Software\\KOEI\\Nobunaga12PK\\Install"};
    const std::vector<std::string_view> names = {"A", "", last};
    const auto whole = WineRegistry::Parse(text);
    // Every value of the keys, and only the values named.
    for (const std::vector<std::string_view> &values : {std::vector<std::string_view>(), names}) {
        const auto some = WineRegistry::LoadKeys(ScratchFile(), keys, values);
        if (whole.ok() != some.ok()) {
            std::abort();
        }
        if (!whole.ok()) {
            return;
        }
        for (const std::string_view key : keys) {
            for (const std::string_view name : names) {
                if (!SameValue(whole->find(key, name), some->find(key, name)) ||
                    whole->hasKey(key) != some->hasKey(key)) {
                    std::abort();
                }
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    // The input as a whole file, and behind Wine's header, so that mutations reach the
    // key and value lines without first having to find the header.
    const std::string files[] = {std::string(input),
                                 "WINE REGISTRY Version 2\n" + std::string(input)};
    // The last line, as any name: arbitrary bytes through the UTF-16 conversion and
    // the case folding of the lookup.
    const std::string_view last = input.substr(input.rfind('\n') + 1);
    for (const std::string &file : files) {
        CompareWithKeysOnly(file, last);
        const auto registry = WineRegistry::Parse(file);
        if (!registry.ok()) {
            continue;
        }
        Probe(*registry, "Software\\Test", "A");
        Probe(*registry, "Software\\Test", "");
        Probe(*registry, "Software\\KOEI\\Nobunaga12PK\\Install", "InstallInfo");
        Probe(*registry, "", "");
        Probe(*registry, last, last);
        Probe(*registry, "Software\\Test", last);
    }
    (void)EqualIgnoringCase(input.substr(0, size / 2), input.substr(size / 2));
    return 0;
}
