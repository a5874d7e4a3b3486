// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

// The Korean of the pages the program serves, read from the pages themselves, for the tests that keep it in
// step with the program's list of their texts (remote/page_texts.h): a Korean text a page shows that the
// list has not would stay Korean in every other language, and a text of the list that no page shows is
// a translation nobody reads.
#include <QFile>
#include <QJsonObject>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QTest>

namespace testing {

inline bool hasHangul(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'가' && c <= u'힣'; });
}

struct PageText {
    QString text;
    QString where;       // the file, and the tag or the line
    bool marked = false; // the page translates it: data-t on its element, or the script's t('…')
};

// Every Korean text of an HTML file: the text of an element, and the value of an attribute. Text that
// follows a closing tag or sits beside other elements belongs to no element of its own, and is unmarked.
inline QList<PageText> koreanOfHtml(const QString& file, QString html) {
    static const QRegularExpression comment(QStringLiteral("<!--.*?-->"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression dataT(QStringLiteral(R"(\bdata-t\b)"));
    html.remove(comment);
    static const QRegularExpression tag(QStringLiteral(R"(<(/?)([A-Za-z][\w-]*)([^>]*)>([^<]*))"));
    static const QRegularExpression attribute(QStringLiteral("([\\w-]+)\\s*=\\s*\"([^\"]*)\""));
    QList<PageText> found;
    for (auto m = tag.globalMatch(html); m.hasNext();) {
        const QRegularExpressionMatch t = m.next();
        const bool closing = !t.captured(1).isEmpty();
        const QString attributes = t.captured(3);
        const bool marked = !closing && attributes.contains(dataT);
        for (auto a = attribute.globalMatch(attributes); a.hasNext();) {
            const QRegularExpressionMatch value = a.next();
            if (hasHangul(value.captured(2)))
                found.append({value.captured(2),
                              QStringLiteral("%1 <%2 %3>").arg(file, t.captured(2), value.captured(1)),
                              marked});
        }
        const QString text = t.captured(4).trimmed();
        if (hasHangul(text))
            found.append({text, QStringLiteral("%1 <%2%3>").arg(file, t.captured(1), t.captured(2)), marked});
    }
    return found;
}

// Every Korean string of a script: marked when it is the first argument of t(). A template with ${…} in
// it is never in the table, so it is unmarked whatever it stands in.
inline QList<PageText> koreanOfScript(const QString& file, const QString& script) {
    static const QRegularExpression literal(
        QStringLiteral("'(?:[^'\\\\\\n]|\\\\.)*'|\"(?:[^\"\\\\\\n]|\\\\.)*\"|`(?:[^`\\\\]|\\\\.)*`"));
    static const QRegularExpression translated(QStringLiteral(R"(\bt\(\s*$)"));
    QList<PageText> found;
    const QStringList lines = script.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (lines[n].trimmed().startsWith(u"//"))
            continue;
        for (auto m = literal.globalMatch(lines[n]); m.hasNext();) {
            const QRegularExpressionMatch l = m.next();
            QString text = l.captured().mid(1, l.capturedLength() - 2);
            if (!hasHangul(text))
                continue;
            const bool marked =
                !text.contains(u"${") && translated.match(lines[n].left(l.capturedStart())).hasMatch();
            text.replace(QStringLiteral("\\'"), QStringLiteral("'"))
                .replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
            found.append({text, file + u':' + QString::number(n + 1), marked});
        }
    }
    return found;
}

// The Korean of a page's files, from the program's resources (":/remote/index.html", ...).
inline QList<PageText> koreanOfPage(const QStringList& files) {
    QList<PageText> found;
    for (const QString& name : files) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            return {{QString(), name + QStringLiteral(" cannot be read"), false}};
        const QString text = QString::fromUtf8(file.readAll());
        found += name.endsWith(u".js") ? koreanOfScript(name, text) : koreanOfHtml(name, text);
    }
    return found;
}

// Fails unless every Korean text of the page is marked for translation and in the table the program
// sends it (its keys), and every text of the table is shown by the page. `table` is the page's table in
// a language other than Korean, which holds every text of the list; `alsoShown` are texts the server
// writes into the page itself.
inline void verifyPageInStepWithTable(const QStringList& files, const QJsonObject& table,
                                      const QStringList& alsoShown = {}) {
    QVERIFY2(!table.isEmpty(), "the page's table in another language than Korean");
    QSet<QString> shown(alsoShown.cbegin(), alsoShown.cend());
    for (const PageText& text : koreanOfPage(files)) {
        QVERIFY2(!text.text.isEmpty(), qPrintable(text.where));
        QVERIFY2(text.marked,
                 qPrintable(QStringLiteral("%1 %2: not marked for translation").arg(text.where, text.text)));
        QVERIFY2(table.contains(text.text),
                 qPrintable(QStringLiteral("%1 %2: not in the program's list of the page's texts")
                                .arg(text.where, text.text)));
        shown.insert(text.text);
    }
    for (auto it = table.begin(); it != table.end(); ++it)
        QVERIFY2(shown.contains(it.key()),
                 qPrintable(QStringLiteral("%1: in the list, but no page shows it").arg(it.key())));
}

} // namespace testing
