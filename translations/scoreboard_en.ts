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
<context>
    <name>looks</name>
    <message>
        <source>팀 꾸미기</source>
        <translation>Team looks</translation>
    </message>
    <message>
        <source>팀마다 색과 사진을 고릅니다. 시작하면 고른 팀에 그대로 갑니다.</source>
        <translation>Choose each team&apos;s colour and picture for the board.</translation>
    </message>
    <message>
        <source>F12: 팀 꾸미기 (팀마다 색과 사진)</source>
        <translation>F12: team looks (a colour and a picture for each team)</translation>
    </message>
    <message>
        <source>팀 꾸미기 (색과 사진) ▾</source>
        <translation>Team looks (colours and pictures) ▾</translation>
    </message>
</context>
<context>
    <name>looks::LookWindow</name>
    <message>
        <source>꾸미기 - %1</source>
        <translation>Customize - %1</translation>
    </message>
    <message>
        <source>색</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>다른 색...</source>
        <translation>Other colour...</translation>
    </message>
    <message>
        <source>팀 색 고르기</source>
        <translation>Choose the team&apos;s colour</translation>
    </message>
    <message>
        <source>기본 색</source>
        <translation>Default colour</translation>
    </message>
    <message>
        <source>사진 (네모 안이 쓰입니다. 끌어서 옮기세요)</source>
        <translation>Picture (drag the square to choose)</translation>
    </message>
    <message>
        <source>사진 고르기...</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <source>팀 사진 고르기</source>
        <translation>Choose the team&apos;s picture</translation>
    </message>
    <message>
        <source>그림 (*.png *.jpg *.jpeg *.gif *.bmp)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.gif *.bmp)</translation>
    </message>
    <message>
        <source>붙여넣기</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>사진 빼기</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>클립보드에 그림이 없습니다. 그림을 복사한 뒤 다시 누르세요.</source>
        <translation>There is no picture on the clipboard. Copy a picture, then press again.</translation>
    </message>
</context>
<context>
    <name>looks::Looks</name>
    <message>
        <source>예전 팀 꾸미기 파일을 지우지 못했습니다: %1

(%2)</source>
        <translation>Could not delete the old team looks file: %1

(%2)</translation>
    </message>
    <message>
        <source>점수판은 저장했지만 팀 꾸미기(색과 사진)를 저장하지 못했습니다: %1

(%2)</source>
        <translation>The scoreboard was saved, but its team looks (colours and pictures) could not be: %1

(%2)</translation>
    </message>
</context>
<context>
    <name>looks::SquareChooser</name>
    <message>
        <source>사진 없음</source>
        <translation>No picture</translation>
    </message>
</context>
<context>
    <name>looks::TeamLooksList</name>
    <message>
        <source>꾸미기</source>
        <translation>Customize</translation>
    </message>
</context>
<context>
    <name>looks::palette</name>
    <message>
        <source>남색</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>자주</source>
        <translation>Burgundy</translation>
    </message>
    <message>
        <source>보라</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>초록</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>빨강</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>파랑</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>주황</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>청록</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>분홍</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>하늘</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>연두</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>노랑</source>
        <translation>Yellow</translation>
    </message>
</context>
<context>
    <name>looks::pictures</name>
    <message>
        <source>그림 파일이 아니거나 읽을 수 없는 그림입니다.
PNG, JPEG, GIF, BMP 그림을 고르세요.</source>
        <translation>This is not a picture file, or the picture cannot be read.
Choose a PNG, JPEG, GIF or BMP picture.</translation>
    </message>
    <message>
        <source>그림이 너무 큽니다 (%1 x %2 픽셀).
4000 x 3000 픽셀쯤으로 줄인 그림이나 JPEG 사진을 고르세요.</source>
        <translation>The picture is too large (%1 x %2 pixels).
Choose a picture made smaller, to about 4000 x 3000 pixels, or a JPEG photo.</translation>
    </message>
    <message>
        <source>그림 파일을 열 수 없습니다.

(%1)</source>
        <translation>The picture file cannot be opened.

(%1)</translation>
    </message>
    <message>
        <source>그림 파일이 너무 큽니다 (%1 MB).
더 작은 그림을 고르세요.</source>
        <translation>The picture file is too large (%1 MB).
Choose a smaller picture.</translation>
    </message>
</context>
</TS>
