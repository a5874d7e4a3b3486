// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "page_texts.h"

#include "http.h"
#include "platform/language.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace remote {

namespace {

// Each exactly as the page writes it, text node, attribute or the script's t('…') (%1 where the page puts
// a value in).
constexpr const char* phonePage[] = {
    // index.html
    QT_TRANSLATE_NOOP("remote::phonePage", "점수판 리모컨"),
    QT_TRANSLATE_NOOP("remote::phonePage", "연결하는 중…"),
    QT_TRANSLATE_NOOP("remote::phonePage", "노트북 화면에 나온 여섯 자리 번호를 넣으세요."),
    QT_TRANSLATE_NOOP("remote::phonePage", "연결 번호"),
    QT_TRANSLATE_NOOP("remote::phonePage", "연결"),
    QT_TRANSLATE_NOOP("remote::phonePage", "오늘 준 점수"),
    QT_TRANSLATE_NOOP("remote::phonePage", "되돌리기"),
    QT_TRANSLATE_NOOP("remote::phonePage", "되살리기"),
    QT_TRANSLATE_NOOP("remote::phonePage", "문제 진행"),
    QT_TRANSLATE_NOOP("remote::phonePage", "타이머"),
    QT_TRANSLATE_NOOP("remote::phonePage", "시작/멈춤"),
    QT_TRANSLATE_NOOP("remote::phonePage", "끄기"),
    QT_TRANSLATE_NOOP("remote::phonePage", "타이머 길이(초)"),
    QT_TRANSLATE_NOOP("remote::phonePage", "초로 정하기"),
    QT_TRANSLATE_NOOP("remote::phonePage", "버저"),
    QT_TRANSLATE_NOOP("remote::phonePage", "버저 열기"),
    QT_TRANSLATE_NOOP("remote::phonePage", "정답"),
    QT_TRANSLATE_NOOP("remote::phonePage", "오답"),
    QT_TRANSLATE_NOOP("remote::phonePage", "휴대폰 버저"),
    QT_TRANSLATE_NOOP("remote::phonePage", "소리 끔"),
    QT_TRANSLATE_NOOP("remote::phonePage", "출발"),
    QT_TRANSLATE_NOOP("remote::phonePage", "승리팀"),
    QT_TRANSLATE_NOOP("remote::phonePage", "저장하기"),
    // app.js
    QT_TRANSLATE_NOOP("remote::phonePage", "노트북에 닿지 않습니다. 같은 와이파이에 있는지 확인하세요."),
    QT_TRANSLATE_NOOP("remote::phonePage", "연결되어 있지 않습니다"),
    QT_TRANSLATE_NOOP("remote::phonePage", "아직 준 점수가 없습니다."),
    QT_TRANSLATE_NOOP("remote::phonePage", "%1초"),
    QT_TRANSLATE_NOOP("remote::phonePage", "%1초 (멈춤)"),
    QT_TRANSLATE_NOOP("remote::phonePage", "시간 종료!"),
    QT_TRANSLATE_NOOP("remote::phonePage", "꺼짐 · %1초"),
    QT_TRANSLATE_NOOP("remote::phonePage", "열림"),
    QT_TRANSLATE_NOOP("remote::phonePage", "%1 팀이 먼저 눌렀습니다"),
    QT_TRANSLATE_NOOP("remote::phonePage", "닫힘"),
    QT_TRANSLATE_NOOP("remote::phonePage", "버저 닫기"),
    QT_TRANSLATE_NOOP("remote::phonePage", "부호 바꾸기"),
    QT_TRANSLATE_NOOP("remote::phonePage", "점수"),
    QT_TRANSLATE_NOOP("remote::phonePage", "줄 점수"),
    QT_TRANSLATE_NOOP("remote::phonePage", "주기"),
    QT_TRANSLATE_NOOP("remote::phonePage", "연결이 끊겼습니다. 다시 잇는 중…"),
    QT_TRANSLATE_NOOP("remote::phonePage", "이 휴대폰의 연결이 끝났습니다. 다시 연결하세요."),
};

// A text found in both lists is a separate entry here, since translations are looked up by
// context.
constexpr const char* audiencePage[] = {
    // audience.html and overlay.html
    QT_TRANSLATE_NOOP("remote::audiencePage", "점수판"),
    QT_TRANSLATE_NOOP("remote::audiencePage", "점수판 (방송용)"),
    QT_TRANSLATE_NOOP("remote::audiencePage", "연결하는 중…"),
    // audience.js
    QT_TRANSLATE_NOOP("remote::audiencePage", "점수판이 아직 열리지 않았습니다"),
    QT_TRANSLATE_NOOP("remote::audiencePage", "최대점수 %1"),
    QT_TRANSLATE_NOOP("remote::audiencePage", "연결이 끊겼습니다 — 다시 연결하는 중"),
};

} // namespace

// The table is built once, on the first call, and lives for the rest of the program. Its span
// refers to the constexpr array, and its length is taken from the array.
const PageTexts& phonePageTexts() {
    static const PageTexts texts{"remote::phonePage", phonePage};
    return texts;
}

const PageTexts& audiencePageTexts() {
    static const PageTexts texts{"remote::audiencePage", audiencePage};
    return texts;
}

// Every source becomes a key, holding what platform::language::translate gives for it under the
// page's context. Each key is the Korean exactly as the page writes it, so the page can look up
// its own text.
QByteArray textsResponse(const PageTexts& texts, const QString& language) {
    QJsonObject table;
    // Only the exact string "ko" gets the empty table "{}". Any other language, including one with
    // no translations, gets one entry per source.
    if (language != QLatin1String("ko"))
        for (const char* source : texts.sources)
            table.insert(QString::fromUtf8(source),
                         platform::language::translate(language, texts.context, source));
    // Content-Language repeats the language asked for, as Latin-1 bytes.
    return http::response(200, "application/json; charset=utf-8",
                          QJsonDocument(table).toJson(QJsonDocument::Compact),
                          {{"Content-Language", language.toLatin1()}});
}

// The script comes from the program's resources. If it cannot be opened, the answer is still 200
// with an empty body, carrying the same security headers and no-store as every response.
QByteArray textsScriptResponse() {
    QFile file(QStringLiteral(":/texts/texts.js"));
    return http::response(200, "text/javascript; charset=utf-8",
                          file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
}

} // namespace remote
