<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ko_KR">
<context>
    <name>desk::Desk</name>
    <message>
        <source>운영자 창</source>
        <translation>Operator window</translation>
    </message>
    <message>
        <source>오늘 준 점수 (새것부터)</source>
        <translation>Points given tonight (newest first)</translation>
    </message>
    <message>
        <source>출발 (F5)</source>
        <translation>Start (F5)</translation>
    </message>
    <message>
        <source>승리팀 (F6)</source>
        <translation>Winner (F6)</translation>
    </message>
    <message>
        <source>저장하기 (Ctrl+S)</source>
        <translation>Save (Ctrl+S)</translation>
    </message>
    <message>
        <source>되돌리기 (Ctrl+Z)</source>
        <translation>Undo (Ctrl+Z)</translation>
    </message>
    <message>
        <source>되살리기 (Ctrl+Y)</source>
        <translation>Redo (Ctrl+Y)</translation>
    </message>
    <message>
        <source>팀</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>점수</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>더할 점수</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>줄 점수</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>주기</source>
        <translation>Give</translation>
    </message>
</context>
</TS>
