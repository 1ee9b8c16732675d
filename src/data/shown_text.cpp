/*
 * Converts first, then cuts, then trims: blanks in front of the zero byte become trailing only
 * after the cut.
 */
#include "data/shown_text.h"

namespace treasure {

ByteString ShownText(CodeTables &tables, Edition edition, std::string_view stored) {
    ByteString gbk = StoredToGbk(tables, edition, stored);
    if (const auto zero = gbk.find('\0'); zero != ByteString::npos)
        gbk.resize(zero);
    while (!gbk.empty() && gbk.back() == ' ')
        gbk.pop_back();
    return gbk;
}

} // namespace treasure
