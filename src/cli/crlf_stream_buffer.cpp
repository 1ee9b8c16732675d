/*
 * Single characters and blocks both end up in xsputn, which forwards them unbuffered to the target
 * and remembers a trailing CR for the next call.
 */
#include "cli/crlf_stream_buffer.h"

namespace treasure::cli {

CrlfStreamBuffer::int_type CrlfStreamBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
}

std::streamsize CrlfStreamBuffer::xsputn(const char *text, std::streamsize count) {
    // Runs without a lone LF pass as they are; a CR goes before each lone LF.
    std::streamsize start = 0;
    for (std::streamsize i = 0; i < count; ++i) {
        const bool afterCr = i > 0 ? text[i - 1] == '\r' : m_afterCr;
        if (text[i] != '\n' || afterCr)
            continue;
        if (m_target->sputn(text + start, i - start) != i - start ||
            traits_type::eq_int_type(m_target->sputc('\r'), traits_type::eof()))
            return start;
        // The LF itself opens the next run: "a\nb" goes out as "a", CR, "\nb".
        start = i;
    }
    if (m_target->sputn(text + start, count - start) != count - start)
        return start;
    // A CR LF split over two writes thus gets no second CR; an empty write leaves the flag alone.
    if (count > 0)
        m_afterCr = text[count - 1] == '\r';
    return count;
}

int CrlfStreamBuffer::sync() {
    return m_target->pubsync();
}

} // namespace treasure::cli
