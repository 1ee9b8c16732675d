#pragma once

#include "common/edition.h"
#include "common/result.h"

#include <string>
#include <string_view>

namespace treasure::demo {

// UTF-8 text in the encoding the edition's game stores: Shift-JIS (code page 932)
// for the Japanese edition, Big5 (code page 950) for the Chinese one. A character
// the code page lacks is an error, never a silent substitute: demo data that the
// game could not hold would show nothing true about the editor.
Result<std::string> EncodeForEdition(Edition edition, std::string_view utf8);

} // namespace treasure::demo
