#include "location/case_fold.h"
#include "location/wine_registry.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace treasure;

namespace {

void Probe(const WineRegistry &registry, std::string_view key, std::string_view value) {
    if (const RegistryValue *found = registry.Find(key, value)) {
        (void)RegistryText(*found);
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
