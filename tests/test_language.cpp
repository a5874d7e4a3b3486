// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
// Which language the program speaks: the locale's rule, a browser's Accept-Language, the operator's choice
// kept beside the boards, and a reply spoken in another language than the program's.
#include "platform/language.h"
#include "platform/program.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Runs the Korean source text through whatever translation is active in the "language_choice"
// context. The tests use the result to tell which language is being spoken at that moment: with
// Korean active the text comes back unchanged.
QString systemLanguageText() {
    return QCoreApplication::translate("language_choice", "시스템 언어");
}
} // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function. It puts Korean back as the program's language and drops the
    // test's program folder, so a language or temporary folder set in one test cannot leak into
    // the next.
    void cleanup() {
        platform::language::use(QStringLiteral("ko"));
        platform::setProgramFolderForTesting({});
    }

    // The first entry that has a translation wins, and entries without one are skipped. For {"fr",
    // "en-GB", "ko"}, "fr" is skipped and "en-GB" gives "en", even though Korean comes later. An
    // empty list or "C" gives "ko", but a list naming only untranslated languages gives "en".
    void theLocalesRule_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing said") << QStringList() << "ko";
        QTest::newRow("C and POSIX") << QStringList{"C"} << "ko";
        QTest::newRow("Korean") << QStringList{"ko-KR", "ko-Kore-KR", "ko"} << "ko";
        QTest::newRow("English") << QStringList{"en-US", "en-Latn-US", "en"} << "en";
        QTest::newRow("British, with an underscore") << QStringList{"en_GB"} << "en";
        QTest::newRow("no translation: English") << QStringList{"de-DE", "de"} << "en";
        QTest::newRow("a later Korean wins over none") << QStringList{"de-DE", "ko-KR"} << "ko";
        QTest::newRow("the first that has one") << QStringList{"fr", "en-GB", "ko"} << "en";
    }
    void theLocalesRule() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, expected);
        QCOMPARE(platform::language::forLocale(uiLanguages), expected);
    }

    // Entries are ranked by their q weight, not by their position. In "en;q=0.5, ko", the "ko"
    // carries the implied weight 1, which beats 0.5, so "ko" wins. A weight of zero refuses a
    // language. An empty header, "*" and garbage give "ko", while a header naming only
    // untranslated languages gives "en".
    void aBrowsersAcceptLanguage_data() {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << ""
                              << "ko";
        QTest::newRow("English phone") << "en-US,en;q=0.9"
                                       << "en";
        QTest::newRow("Korean phone that reads English") << "ko-KR,ko;q=0.9,en-US;q=0.8"
                                                         << "ko";
        QTest::newRow("by weight, not order") << "en;q=0.5, ko"
                                              << "ko";
        QTest::newRow("refused") << "en;q=0"
                                 << "ko";
        QTest::newRow("anything") << "*"
                                  << "ko";
        QTest::newRow("no translation") << "de-CH, de;q=0.9"
                                        << "en";
        QTest::newRow("garbage") << ";;q=x,,;"
                                 << "ko";
    }
    void aBrowsersAcceptLanguage() {
        QFETCH(QString, header);
        QFETCH(QString, expected);
        QCOMPARE(platform::language::forAcceptLanguage(header), expected);
    }

    // The list of languages starts with Korean, and each language's name is given in that language
    // itself.
    void theLanguagesAndTheirNames() {
        const QStringList languages = platform::language::available();
        QCOMPARE(languages.first(), QStringLiteral("ko"));
        QVERIFY(languages.contains(QStringLiteral("en")));
        QCOMPARE(platform::language::nativeName(QStringLiteral("ko")), QStringLiteral("한국어"));
        QCOMPARE(platform::language::nativeName(QStringLiteral("en")), QStringLiteral("English"));
    }

    // The choice is written to scoreboard.ini inside the folder set for the program. From then on
    // both chosen() and atStart() return it. Choosing an empty string goes back to the system's
    // language.
    void theOperatorsChoiceIsKeptBesideTheBoards() {
        QTemporaryDir folder;
        platform::setProgramFolderForTesting(folder.path());
        QCOMPARE(platform::language::chosen(), QString());
        QVERIFY(platform::language::choose(QStringLiteral("en")));
        QCOMPARE(platform::language::chosen(), QStringLiteral("en"));
        QCOMPARE(platform::language::atStart(), QStringLiteral("en"));
        QVERIFY(QFile::exists(folder.filePath("scoreboard.ini")));
        QVERIFY(platform::language::choose(QString())); // back to the system's
        QCOMPARE(platform::language::chosen(), QString());

        // A language the program has no translation for, written by hand, is no choice.
        QFile ini(folder.filePath("scoreboard.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[General]\nlanguage=xx\n");
        ini.close();
        QCOMPARE(platform::language::chosen(), QString());
    }

    // The program folder is set below a plain file, so no folder can be made there. choose() must
    // then return false rather than claim success.
    void aChoiceThatCannotBeWrittenSaysSo() {
        QTemporaryDir root;
        QFile file(root.filePath("a-file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        platform::setProgramFolderForTesting(root.filePath("a-file/below"));
        QVERIFY(!platform::language::choose(QStringLiteral("en")));
    }

    // Each Speaking switches the translation for its own scope only, and nesting works like a
    // stack: when the inner scope ends, the outer language speaks again. By contrast, use()
    // changes the language for the whole program.
    void aReplySpeaksItsOwnLanguage() {
        const QString korean = QStringLiteral("시스템 언어");
        QCOMPARE(systemLanguageText(), korean);
        {
            const platform::language::Speaking english(QStringLiteral("en"));
            QCOMPARE(systemLanguageText(), QStringLiteral("the system's language"));
            {
                const platform::language::Speaking inner(QStringLiteral("ko"));
                QCOMPARE(systemLanguageText(), korean);
            }
            QCOMPARE(systemLanguageText(), QStringLiteral("the system's language"));
        }
        QCOMPARE(systemLanguageText(), korean);

        platform::language::use(QStringLiteral("en"));
        QCOMPARE(platform::language::current(), QStringLiteral("en"));
        QCOMPARE(systemLanguageText(), QStringLiteral("the system's language"));
        {
            const platform::language::Speaking phone(QStringLiteral("ko"));
            QCOMPARE(systemLanguageText(), korean);
        }
        // A language without a translation speaks Korean, the program's own.
        platform::language::use(QStringLiteral("xx"));
        QCOMPARE(platform::language::current(), QStringLiteral("ko"));
        QCOMPARE(systemLanguageText(), korean);
        // The translate() call with a language named outright ignores the current language. Here
        // it still gives English while the program speaks Korean.
        QCOMPARE(platform::language::translate(QStringLiteral("en"), "language_choice", "시스템 언어"),
                 QStringLiteral("the system's language"));
    }
};

// The test runs without a GUI application.
QTEST_GUILESS_MAIN(LanguageTest)
#include "test_language.moc"
