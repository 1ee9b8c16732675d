#pragma once

#include <string>
#include <string_view>

namespace treasure {

// Windows compares registry key and value names and file names without regard to
// case. FoldCase maps a UTF-16 name to a form in which names that differ only in case
// are equal, one code point at a time (no length-changing folds such as ß -> ss, which
// Windows does not make either): through the Windows API on Windows, elsewhere through
// ICU's simple case folding, generated into a table at build time
// (location/case_fold_table.h). Characters without case stay as they are.
std::u16string FoldCase(std::u16string_view text);

// Whether two UTF-8 texts are equal apart from case, as Windows would compare them.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// Whether two texts are equal apart from the case of the ASCII letters in them, as
// Steam compares its keys. Any other byte compares as it is.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b);

} // namespace treasure
