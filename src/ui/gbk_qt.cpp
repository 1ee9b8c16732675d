/*
 * Converts between the editor's byte strings and QString, with UTF-8 as the step between in both
 * directions. Characters that GBK lacks are returned beside the encoded bytes, so the caller can
 * name them.
 */
#include "ui/gbk_qt.h"

#include "codec/conversions.h"
#include "text/gbk_text.h"
#include "text/stored_text.h"

namespace treasure::ui {

QString GbkToQString(std::string_view gbk) {
    // "AB" followed by two zero bytes gives "AB"; without a zero byte the whole view is converted.
    const std::size_t zero = gbk.find('\0');
    if (zero != std::string_view::npos)
        gbk = gbk.substr(0, zero);
    return QString::fromStdString(text::GbkToUtf8(gbk));
}

QString StoredToQString(const CodeTables &tables, Edition edition, std::string_view stored) {
    return QString::fromStdString(text::StoredText::Read(tables, edition, stored).utf8());
}

QStringAsGbk QStringToGbk(const QString &text) {
    // Kept in a variable because the view passed on below points into its buffer.
    const QByteArray utf8 = text.toUtf8();
    text::GbkEncoding encoded = text::Utf8ToGbk(std::string_view(utf8.constData(), utf8.size()));
    QStringAsGbk result{std::move(encoded.gbk), {}};
    for (const std::string &character : encoded.unencodable)
        result.unencodable.append(QString::fromStdString(character));
    return result;
}

} // namespace treasure::ui
