#pragma once

#include "codec/code_tables.h"
#include "codec/conversions.h"
#include "common/edition.h"

#include <string_view>

namespace treasure {

// A stored name or biography as every view shows it, in GBK: converted from the
// edition's encoding, cut at the first zero byte (the padding of an add) and without
// trailing blanks (the padding of a modify).
ByteString ShownText(CodeTables &tables, Edition edition, std::string_view stored);

} // namespace treasure
