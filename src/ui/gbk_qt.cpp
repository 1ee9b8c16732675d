#include "ui/gbk_qt.h"

#include "codec/conversions.h"
#include "text/gbk_text.h"
#include "text/stored_text.h"

namespace treasure::ui {

QString GbkToQString(std::string_view gbk) {
    const std::size_t zero = gbk.find('\0');
    if (zero != std::string_view::npos)
        gbk = gbk.substr(0, zero);
    return QString::fromStdString(text::GbkToUtf8(gbk));
}

QString StoredToQString(CodeTables &tables, Edition edition, std::string_view stored) {
    return QString::fromStdString(text::StoredText::Read(tables, edition, stored).utf8());
}

QStringAsGbk QStringToGbk(const QString &text) {
    const QByteArray utf8 = text.toUtf8();
    text::GbkEncoding encoded = text::Utf8ToGbk(std::string_view(utf8.constData(), utf8.size()));
    QStringAsGbk result{std::move(encoded.gbk), {}};
    for (const std::string &character : encoded.unencodable)
        result.unencodable.append(QString::fromStdString(character));
    return result;
}

std::size_t StoredLength(CodeTables &tables, Edition edition, const QString &text) {
    const QStringAsGbk converted = QStringToGbk(TrimBlanks(text));
    return GbkToStored(tables, edition, converted.gbk).size();
}

QString TrimBlanks(const QString &text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

} // namespace treasure::ui
