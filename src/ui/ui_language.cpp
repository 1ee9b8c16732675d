/*
 * Picks the code of the language the window speaks and loads the translators for it into the
 * application. The code ChooseUiLanguage returns changes nothing on screen until it is passed to
 * InstallUiLanguage. Function-local statics hold the window's translator, Qt's translator and the
 * current code; InstallUiLanguage sets all of them and CurrentUiLanguage reads the code back.
 */
#include "ui/ui_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <memory>

namespace treasure::ui {

namespace {

const QString LanguageKey = QStringLiteral("language");

// The translators loaded last, kept so that another choice replaces them.
std::unique_ptr<QTranslator> &OwnTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator> &QtTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// Set on the first call, not at program start, so the header's string is normally built before it
// is copied here.
QString &Installed() {
    static QString code = ui_language::SimplifiedChinese;
    return code;
}

// Takes the translator out of the application before deleting it, so that Qt is not left with a
// pointer to a dead object. An empty pointer is left alone.
void Remove(std::unique_ptr<QTranslator> &translator) {
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

} // namespace

bool IsUiLanguage(const QString &code) {
    return code == ui_language::SimplifiedChinese || code == ui_language::TraditionalChinese ||
           code == ui_language::Japanese || code == ui_language::English;
}

QString UiLanguageForLocale(const QLocale &locale) {
    switch (locale.language()) {
    case QLocale::Chinese:
        // The script is asked before the territory: a locale of traditional script gets zh_TW
        // wherever it is.
        if (locale.script() == QLocale::TraditionalChineseScript)
            return ui_language::TraditionalChinese;
        if (locale.script() == QLocale::SimplifiedChineseScript)
            return ui_language::SimplifiedChinese;
        // No script named: the territory tells which one its readers use.
        switch (locale.territory()) {
        case QLocale::Taiwan:
        case QLocale::HongKong:
        case QLocale::Macau:
            return ui_language::TraditionalChinese;
        default:
            return ui_language::SimplifiedChinese;
        }
    case QLocale::Japanese:
        return ui_language::Japanese;
    case QLocale::English:
        return ui_language::English;
    default:
        return ui_language::SimplifiedChinese;
    }
}

QString UiLanguageForSystem(const QStringList &displayLanguages) {
    for (const QString &name : displayLanguages) {
        // UiLanguageForLocale turns an unknown language into zh_CN, so without the check below a
        // first entry "fr" would end the search. With "fr", "ja", "en" the result is ja.
        const QLocale locale(name);
        // A language the window does not speak gives way to the next one preferred.
        if (locale.language() == QLocale::Chinese || locale.language() == QLocale::Japanese ||
            locale.language() == QLocale::English)
            return UiLanguageForLocale(locale);
    }
    return ui_language::SimplifiedChinese;
}

QString ChooseUiLanguage(const QString &commandLine, QSettings &settings,
                         const QStringList &displayLanguages) {
    // An empty or unknown code falls through to the settings without an error and is not
    // remembered.
    if (IsUiLanguage(commandLine)) {
        RememberUiLanguage(settings, commandLine);
        return commandLine;
    }
    // A missing key reads as an empty string, which the check below refuses like any unknown code.
    const QString remembered = settings.value(LanguageKey).toString();
    if (IsUiLanguage(remembered))
        return remembered;
    return UiLanguageForSystem(displayLanguages);
}

void RememberUiLanguage(QSettings &settings, const QString &code) {
    if (IsUiLanguage(code))
        settings.setValue(LanguageKey, code);
}

QString CurrentUiLanguage() {
    return Installed();
}

QStringList UiLanguages() {
    return {ui_language::SimplifiedChinese, ui_language::TraditionalChinese, ui_language::Japanese,
            ui_language::English};
}

// A code that matches none of the comparisons gets the Simplified Chinese name.
QString UiLanguageName(const QString &code) {
    if (code == ui_language::TraditionalChinese)
        return QStringLiteral("繁體中文");
    if (code == ui_language::Japanese)
        return QStringLiteral("日本語");
    if (code == ui_language::English)
        return QStringLiteral("English");
    return QStringLiteral("简体中文");
}

bool InstallUiLanguage(const QString &code) {
    Remove(OwnTranslator());
    Remove(QtTranslator());
    if (!IsUiLanguage(code))
        return false;

    // Qt's own words (the context menus of text fields, say) are a nicety: when the
    // system has no translation of them they stay in English.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_%1").arg(code),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The application keeps the bare pointer, which stays valid when ownership moves to the
        // static on the next line.
        QCoreApplication::installTranslator(qt.get());
        QtTranslator() = std::move(qt);
    }
    Installed() = code;
    if (code == ui_language::SimplifiedChinese)
        return true; // the window's own texts

    auto own = std::make_unique<QTranslator>();
    if (!own->load(QStringLiteral(":/i18n/treasure_editor_%1.qm").arg(code))) {
        Installed() = ui_language::SimplifiedChinese; // what the window then speaks
        return false;
    }
    // Installed after Qt's translator, because Qt searches the translator installed last first:
    // the window's own texts win where both have one.
    QCoreApplication::installTranslator(own.get());
    OwnTranslator() = std::move(own);
    return true;
}

} // namespace treasure::ui
