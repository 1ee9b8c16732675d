/*
 * Picks the window's language and swaps the application's translators to match. The choice falls
 * from a valid command-line code through the remembered setting to the system locale, so
 * ChooseUiLanguage returns a code that InstallUiLanguage recognises. The translators live in two
 * function-local statics; an install removes both first, so even a failed one drops the former
 * language.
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

void Remove(std::unique_ptr<QTranslator> &translator) {
    if (translator) {
        // Called before the reset, because removeTranslator needs a live object.
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

} // namespace

bool IsUiLanguage(const QString &code) {
    return code == UiLanguage::SimplifiedChinese || code == UiLanguage::TraditionalChinese ||
           code == UiLanguage::Japanese || code == UiLanguage::English;
}

QString UiLanguageForLocale(const QLocale &locale) {
    switch (locale.language()) {
    case QLocale::Chinese:
        // Script outranks territory: a traditional-script locale set to mainland China still gives
        // zh_TW.
        if (locale.script() == QLocale::TraditionalChineseScript)
            return UiLanguage::TraditionalChinese;
        if (locale.script() == QLocale::SimplifiedChineseScript)
            return UiLanguage::SimplifiedChinese;
        // No script named: the territory tells which one its readers use.
        switch (locale.territory()) {
        case QLocale::Taiwan:
        case QLocale::HongKong:
        case QLocale::Macau:
            return UiLanguage::TraditionalChinese;
        default:
            return UiLanguage::SimplifiedChinese;
        }
    case QLocale::Japanese:
        return UiLanguage::Japanese;
    case QLocale::English:
        return UiLanguage::English;
    default:
        return UiLanguage::SimplifiedChinese;
    }
}

QString ChooseUiLanguage(const QString &commandLine, QSettings &settings, const QLocale &system) {
    if (IsUiLanguage(commandLine)) {
        settings.setValue(LanguageKey, commandLine);
        return commandLine;
    }
    // A missing key reads as an empty string, which is no known code and so falls through to the
    // locale, as an unknown stored value does.
    const QString remembered = settings.value(LanguageKey).toString();
    if (IsUiLanguage(remembered))
        return remembered;
    return UiLanguageForLocale(system);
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
        // The application keeps only the pointer, so ownership moves to the static to outlive this
        // call.
        QCoreApplication::installTranslator(qt.get());
        QtTranslator() = std::move(qt);
    }
    if (code == UiLanguage::SimplifiedChinese)
        return true; // the window's own texts

    // Installed after Qt's translator, so its texts are looked up first.
    auto own = std::make_unique<QTranslator>();
    if (!own->load(QStringLiteral(":/i18n/treasure_editor_%1.qm").arg(code)))
        return false;
    QCoreApplication::installTranslator(own.get());
    OwnTranslator() = std::move(own);
    return true;
}

} // namespace treasure::ui
