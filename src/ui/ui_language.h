#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QSettings;

namespace treasure::ui {

// The languages the window speaks. Simplified Chinese is the window's own: its texts
// are written in it, so it needs no translation loaded.
namespace ui_language {
inline const QString SimplifiedChinese = QStringLiteral("zh_CN");
inline const QString TraditionalChinese = QStringLiteral("zh_TW");
inline const QString Japanese = QStringLiteral("ja");
inline const QString English = QStringLiteral("en");
} // namespace ui_language

// True for one of the codes above.
bool IsUiLanguage(const QString &code);

// The language for a system locale: traditional script Chinese (Taiwan, Hong Kong,
// Macau or zh_Hant) reads zh_TW, Japanese ja, English en; every other locale keeps
// the window's own Simplified Chinese, as players of other languages read the game
// in one of these editions anyway.
QString UiLanguageForLocale(const QLocale &locale);

// The language for the system's display languages, most preferred first (as
// QLocale::uiLanguages gives them: the Windows display language, not the region's
// formats; on Linux LANGUAGE and LC_MESSAGES): the first the window speaks, else its
// own Simplified Chinese.
QString UiLanguageForSystem(const QStringList &displayLanguages);

// The language to show: the command line's when given, else the one remembered in
// `settings`, else the system's. A language given on the command line is remembered.
QString ChooseUiLanguage(const QString &commandLine, QSettings &settings,
                         const QStringList &displayLanguages = QLocale::system().uiLanguages());

// Remembers a language chosen in the window, as one given on the command line is.
void RememberUiLanguage(QSettings &settings, const QString &code);

// The language installed last (Simplified Chinese before any).
QString CurrentUiLanguage();

// A language's name in its own words ("日本語", "English"), as a choice among them is
// shown in whatever language the window speaks.
QString UiLanguageName(const QString &code);

// The languages in the order a choice lists them.
QStringList UiLanguages();

// Loads the window's translation for `code` into the application (zh_CN needs none),
// with Qt's own for its standard texts when the system has it, replacing those loaded
// before. False when the window's translation for `code` is missing.
bool InstallUiLanguage(const QString &code);

} // namespace treasure::ui
