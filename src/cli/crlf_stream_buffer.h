#pragma once

#include <streambuf>

namespace treasure::cli {

// Passes what is written on to another stream buffer with every line ending in CR LF
// exactly once: a lone LF gets its CR, a CR LF (a CSV record's end) stays as it is.
// treasure-cli's standard output and error on Windows go through one each, in binary
// mode, so that the lines end as Windows programs end them and never "\r\r\n", which
// a text-mode stream makes of a CR LF.
class CrlfStreamBuffer : public std::streambuf {
public:
    explicit CrlfStreamBuffer(std::streambuf *target) : m_target(target) {}

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char *text, std::streamsize count) override;
    int sync() override;

private:
    std::streambuf *m_target;
    bool m_afterCr = false; // the last character passed on was a CR
};

} // namespace treasure::cli
