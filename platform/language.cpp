// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "language.h"

#include "program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMutex>
#include <QSettings>
#include <QTranslator>

#include <map>
#include <memory>

namespace platform::language {

namespace {

constexpr QLatin1String korean("ko");

// Where the build puts the compiled translations: a resource of the program, scoreboard_<language>.qm.
QString translationFile(const QString& language) {
    return QStringLiteral(":/i18n/scoreboard_%1.qm").arg(language);
}

bool hasTranslation(const QString& language) {
    return language != korean && QFileInfo::exists(translationFile(language));
}

// The primary subtag of a language tag, lowercase: "en-US" and "en_US" are "en".
QString primary(const QString& tag) {
    const QString trimmed = tag.trimmed();
    qsizetype end = 0;
    while (end < trimmed.size() && trimmed[end] != QLatin1Char('-') && trimmed[end] != QLatin1Char('_'))
        ++end;
    // Only letters make a language (a header may carry anything): anything else names none.
    QString language = trimmed.left(end).toLower();
    for (const QChar c : language)
        if (c < QLatin1Char('a') || c > QLatin1Char('z'))
            return {};
    return language;
}

QString settingsFile() {
    return programFile(QStringLiteral("scoreboard.ini"));
}
constexpr QLatin1String settingKey("language");

// The program's language. Threads beside the windows (the audience view's server, the writers of files)
// translate too, while a test may switch it: read and written under a lock, and read as a copy.
QMutex& languageGuard() {
    static QMutex guard;
    return guard;
}
QString& programLanguage() {
    static QString language = korean;
    return language;
}
QString currentLanguage() {
    const QMutexLocker locked(&languageGuard());
    return programLanguage();
}
void setCurrentLanguage(const QString& language) {
    const QMutexLocker locked(&languageGuard());
    programLanguage() = language;
}

// What this thread speaks now: a Speaking's language while one lives, else the program's.
const QString*& speaking() {
    // A plain pointer: nothing of it to destroy when a thread ends.
    thread_local const QString* language = nullptr;
    return language;
}

// The one translator the application holds: it answers in the language spoken at the moment, so that
// switching needs no installing (which would send every window a language-change event).
class Switchboard final : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        const QString* spoken = speaking();
        const QString language = spoken ? *spoken : currentLanguage();
        if (const QTranslator* translation = translator(language))
            return translation->translate(context, source, disambiguation, n);
        return {};
    }
    bool isEmpty() const override { return false; }
};

void installSwitchboard() {
    static QMutex guard;
    static Switchboard* switchboard = nullptr;
    const QMutexLocker locked(&guard);
    if (switchboard || !QCoreApplication::instance())
        return;
    switchboard = new Switchboard(QCoreApplication::instance());
    QCoreApplication::installTranslator(switchboard);
}

} // namespace

QStringList available() {
    // The translations are found, not listed: a language added to the build needs no change here.
    QStringList languages{QString(korean)};
    const QStringList compiled = QDir(QStringLiteral(":/i18n"))
                                     .entryList({QStringLiteral("scoreboard_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : compiled)
        languages << file.mid(11, file.size() - 11 - 3); // "scoreboard_" .. ".qm"
    return languages;
}

QString nativeName(const QString& language) {
    if (language == korean)
        return QStringLiteral("한국어");
    // Qt names plain English after its American variant.
    if (language == QLatin1String("en"))
        return QStringLiteral("English");
    const QLocale locale(language);
    QString name = locale.nativeLanguageName();
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name.isEmpty() ? language : name;
}

QString forLocale(const QStringList& uiLanguages) {
    if (uiLanguages.isEmpty() || uiLanguages.first() == QLatin1String("C") ||
        uiLanguages.first() == QLatin1String("POSIX"))
        return korean;
    for (const QString& tag : uiLanguages) {
        QString language = primary(tag);
        if (language == korean || hasTranslation(language))
            return language;
    }
    return QStringLiteral("en");
}

QString forAcceptLanguage(const QString& header) {
    // "en-US,en;q=0.9,ko;q=0.8": the languages by their weight, the first listed first among equals.
    struct Weighted {
        QString tag;
        double weight;
    };
    QList<Weighted> asked;
    for (const QString& part : header.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList fields = part.split(QLatin1Char(';'));
        const QString tag = fields.first().trimmed();
        if (tag.isEmpty() || tag == QLatin1String("*"))
            continue;
        double weight = 1.0;
        for (qsizetype i = 1; i < fields.size(); ++i) {
            const QString field = fields[i].trimmed();
            if (field.startsWith(QLatin1String("q="))) {
                bool ok = false;
                const double q = field.mid(2).toDouble(&ok);
                weight = ok ? q : 0.0;
            }
        }
        if (weight > 0.0)
            asked.append({tag, weight});
    }
    std::stable_sort(asked.begin(), asked.end(),
                     [](const Weighted& a, const Weighted& b) { return a.weight > b.weight; });
    QStringList tags;
    for (const Weighted& w : asked)
        tags << w.tag;
    return forLocale(tags);
}

QString chosen() {
    const QSettings settings(settingsFile(), QSettings::IniFormat);
    const QString language = settings.value(settingKey).toString();
    return available().contains(language) ? language : QString();
}

bool choose(const QString& language) {
    QSettings settings(settingsFile(), QSettings::IniFormat);
    if (language.isEmpty())
        settings.remove(settingKey);
    else
        settings.setValue(settingKey, language);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString atStart() {
    const QString operators = chosen();
    return operators.isEmpty() ? forLocale(QLocale::system().uiLanguages()) : operators;
}

QString current() {
    return currentLanguage();
}

void use(const QString& language) {
    const QString spoken = translator(language) ? language : QString(korean);
    setCurrentLanguage(spoken);
    if (spoken != korean)
        installSwitchboard();
}

const QTranslator* translator(const QString& language) {
    static std::map<QString, std::unique_ptr<QTranslator>> loaded;
    // The audience view answers from a thread of its own: the first use of a language may come from there.
    static QMutex guard;
    if (language == korean)
        return nullptr;
    // Every translated text asks: a language loaded already is found without looking at the resources.
    const QMutexLocker locked(&guard);
    auto found = loaded.find(language);
    if (found == loaded.end()) {
        if (!hasTranslation(language))
            return nullptr;
        auto translation = std::make_unique<QTranslator>();
        if (!translation->load(translationFile(language)))
            return nullptr;
        found = loaded.emplace(language, std::move(translation)).first;
    }
    return found->second.get();
}

QString translate(const QString& language, const char* context, const char* source) {
    if (const QTranslator* translation = translator(language)) {
        QString text = translation->translate(context, source);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}

QString variantOf(const QString& path) {
    const QString language = currentLanguage();
    if (language == korean)
        return path;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (dot <= slash)
        return path;
    const QString variant = path.left(dot) + QLatin1Char('_') + language + path.mid(dot);
    return QFileInfo::exists(variant) ? variant : path;
}

Speaking::Speaking(const QString& language)
    : language_(translator(language) ? language : QString(korean)), outer_(speaking()) {
    installSwitchboard();
    speaking() = &language_;
}

Speaking::~Speaking() {
    speaking() = outer_;
}

} // namespace platform::language
