#pragma once

#include "codec/code_tables.h"
#include "common/edition.h"

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

namespace treasure::ui {

// The only place where the window's QStrings meet the editor's GBK byte strings.

// GBK up to its first zero byte, as a QString: a text box never shows the zero bytes
// that pad a field.
QString GbkToQString(std::string_view gbk);

// A stored field (the edition's encoding) as the editor shows it, without its padding:
// the game's own characters, those GBK lacks too (text::StoredText).
QString StoredToQString(const CodeTables &tables, Edition edition, std::string_view stored);

struct QStringAsGbk {
    std::string gbk;
    QStringList unencodable; // characters GBK lacks, once each
};
QStringAsGbk QStringToGbk(const QString &text);

} // namespace treasure::ui
