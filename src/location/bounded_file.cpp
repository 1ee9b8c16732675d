#include "location/bounded_file.h"

#include "location/utf16.h"

#include <algorithm>
#include <fstream>

namespace treasure {

Result<std::string> ReadBoundedFile(const std::filesystem::path &file, std::uintmax_t maxSize) {
    const std::string shown = PathToUtf8(file);
    // Opening a pipe or a device would wait for a writer, or read forever.
    std::error_code ec;
    const auto type = std::filesystem::status(file, ec).type();
    if (!ec && type != std::filesystem::file_type::regular) {
        return Error{shown + " is not a file", ErrorKind::BadData};
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return Error{"cannot open " + shown, ErrorKind::Io};
    }
    // Grown as the file turns out to be longer: the usual small file costs one small
    // buffer, not one the size of the limit.
    std::string text;
    std::size_t piece = 4 * 1024;
    while (in && text.size() <= maxSize) {
        const std::size_t had = text.size();
        text.resize(had + piece);
        in.read(text.data() + had, static_cast<std::streamsize>(piece));
        text.resize(had + static_cast<std::size_t>(in.gcount()));
        piece = std::min<std::size_t>(piece * 2, 4 * 1024 * 1024);
    }
    if (in.bad()) {
        return Error{"cannot read " + shown, ErrorKind::Io};
    }
    if (text.size() > maxSize) {
        return Error{shown + " is larger than " + std::to_string(maxSize / (1024 * 1024)) + " MiB",
                     ErrorKind::BadData};
    }
    return text;
}

} // namespace treasure
