<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ko_KR">
<context>
    <name>board</name>
    <message>
        <source>Copyright ⓒ 2026 누리빛 놀이연구소. GNU GPL v3+</source>
        <translation>Copyright ⓒ 2026 Nuribit Play Lab. GNU GPL v3+</translation>
    </message>
    <message>
        <source>최대점수값</source>
        <translation>Max score</translation>
    </message>
    <message>
        <source>달리는 속도</source>
        <translation>Running speed</translation>
    </message>
    <message>
        <source>점수판 설정</source>
        <translation>Scoreboard Settings</translation>
    </message>
    <message>
        <source>숫자가 작을 수록 빨리 달립니다. [1-1000]</source>
        <translation>The smaller the number, the faster. [1-1000]</translation>
    </message>
    <message>
        <source>최대 점수값</source>
        <translation>Max score</translation>
    </message>
    <message>
        <source>최대 점수값에 따라 각 팀별 점수 길이가 달라집니다</source>
        <translation>The max score sets how long each team&apos;s bar is</translation>
    </message>
    <message>
        <source>설정합니다</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>이 이름으로는 저장할 수 없습니다.
점수판 이름에는 &apos;/&apos;나 &apos;\&apos; 같은 폴더 구분 문자, &apos;..&apos;, 제어 문자를 쓸 수 없습니다.
다시 저장하면서 다른 이름을 넣으세요.</source>
        <translation>The scoreboard cannot be saved under this name.
A scoreboard&apos;s name cannot hold a folder separator such as &apos;/&apos; or &apos;\&apos;, &apos;..&apos;, or a control character.
Save again and type another name.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; 팀의 점수와 아직 더하지 않은 점수를 합하면 너무 커서 저장할 수 없습니다.
저장하지 않았습니다. 전에 저장한 파일은 그대로 있습니다.</source>
        <translation>The score of team &apos;%1&apos; and its pending points together are too large to save.
Nothing was saved; the file saved before is as it was.</translation>
    </message>
    <message>
        <source>점수판을 저장하지 못했습니다: %1
프로그램 폴더에 쓸 수 없거나, 디스크가 가득 찼거나, 쓸 수 없는 이름입니다.
전에 저장한 파일은 그대로 있습니다.

(%2)</source>
        <translation>Could not save the scoreboard: %1
The program&apos;s folder cannot be written, the disk is full, or the name cannot be used.
The file saved before is as it was.

(%2)</translation>
    </message>
    <message>
        <source>다음 팀 이름은 점수판 파일에 그대로 쓸 수 없어서 바꾸어 저장했습니다.

</source>
        <translation>These team names could not be written to the scoreboard file as they are, so they were saved changed:

</translation>
    </message>
    <message>
        <source>저장할 이름을 넣으세요</source>
        <translation>Type a name to save the scoreboard under</translation>
    </message>
    <message>
        <source>데이타 저장</source>
        <translation>Save Scoreboard</translation>
    </message>
    <message>
        <source>저장이 완료되었습니다.</source>
        <translation>The scoreboard has been saved.</translation>
    </message>
    <message>
        <source>웹 브라우저를 시작할 수 없습니다.
브라우저의 주소 창에 %1 을(를) 직접 입력해 주십시오.</source>
        <translation>Could not start the web browser.
Please type %1 into your browser&apos;s address bar.</translation>
    </message>
    <message>
        <source>두 번 누르거나 F4 키를 누르면 점수판 설정 창이 열립니다</source>
        <translation>Double-click or press F4 to open the scoreboard settings</translation>
    </message>
    <message>
        <source>Esc 키를 누르면 바꾸지 않고 닫습니다</source>
        <translation>Esc closes without changing anything</translation>
    </message>
    <message>
        <source>달리는 속도</source>
        <comment>the settings strip, 73 pixels wide</comment>
        <translation>Speed</translation>
    </message>
</context>
<context>
    <name>board::said</name>
    <message>
        <source>점수판이 열려 있지 않습니다. 노트북에서 점수판을 여세요.</source>
        <translation>The scoreboard is not open. Open it on the laptop.</translation>
    </message>
    <message>
        <source>경주가 진행 중입니다. 경주가 끝난 뒤에 다시 누르세요.</source>
        <translation>A race is on. Press again once it has ended.</translation>
    </message>
    <message>
        <source>승리팀 축하가 진행 중입니다. 끝난 뒤에 다시 누르세요.</source>
        <translation>The winner is being celebrated. Press again once it has ended.</translation>
    </message>
    <message>
        <source>노트북 화면에 열린 창이 있습니다. 노트북에서 먼저 닫아 주세요.</source>
        <translation>A window is open on the laptop&apos;s screen. Close it on the laptop first.</translation>
    </message>
    <message>
        <source>그런 팀은 없습니다. 화면을 새로 고쳐 보세요.</source>
        <translation>There is no such team. Try refreshing the screen.</translation>
    </message>
    <message>
        <source>점수는 -32768부터 32767까지만 줄 수 있습니다. 아무것도 바꾸지 않았습니다.</source>
        <translation>Points can only be given from -32768 to 32767. Nothing was changed.</translation>
    </message>
    <message>
        <source>줄 점수를 넣으세요. 아무것도 바꾸지 않았습니다.</source>
        <translation>Type the points to give. Nothing was changed.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;은(는) 숫자가 아닙니다. 점수는 12, -5처럼 숫자로 넣으세요. 아무것도 바꾸지 않았습니다.</source>
        <translation>&apos;%1&apos; is not a number. Type points as a number, such as 12 or -5. Nothing was changed.</translation>
    </message>
    <message>
        <source>%1 팀의 더할 점수가 너무 커서 더 줄 수 없습니다. 먼저 경주를 하세요. 아무것도 바꾸지 않았습니다.</source>
        <translation>Team %1&apos;s pending points are too large to give more. Run a race first. Nothing was changed.</translation>
    </message>
    <message>
        <source> 최대점수가 %1(으)로 올라갔습니다.</source>
        <translation> The max score went up to %1.</translation>
    </message>
    <message>
        <source>더할 점수가 없어서 출발하지 않았습니다. 먼저 점수를 주세요.</source>
        <translation>There are no pending points, so the race did not start. Give points first.</translation>
    </message>
    <message>
        <source>출발! 경주가 시작되었습니다.</source>
        <translation>Go! The race has started.</translation>
    </message>
    <message>
        <source>경주가 끝났습니다.</source>
        <translation>The race has ended.</translation>
    </message>
    <message>
        <source>승리팀을 축하합니다.</source>
        <translation>Congratulations to the winner!</translation>
    </message>
    <message>
        <source>이 점수판은 아직 이름이 없습니다. 노트북에서 &apos;저장하기&apos;를 한 번 눌러 이름을 정하면, 그다음부터 휴대폰으로 저장할 수 있습니다.</source>
        <translation>This scoreboard has no name yet. Press Save once on the laptop to name it; after that it can be saved from the phone.</translation>
    </message>
    <message>
        <source>이름을 넣지 않아서 저장하지 않았습니다.</source>
        <translation>No name was typed, so nothing was saved.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; 점수판을 저장했습니다.</source>
        <translation>Saved the scoreboard &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>되살릴 점수가 없습니다.</source>
        <translation>There are no points to give back.</translation>
    </message>
    <message>
        <source>취소할 점수가 없습니다.</source>
        <translation>There are no points to take back.</translation>
    </message>
    <message>
        <source>%1 팀의 더할 점수가 너무 커서 바꿀 수 없습니다. 먼저 경주를 하세요.</source>
        <translation>Team %1&apos;s pending points are too large to change. Run a race first.</translation>
    </message>
    <message>
        <source>%1 %2점</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>되살림: %1 (%2에 준 점수)</source>
        <translation>Given back: %1 (given at %2)</translation>
    </message>
    <message>
        <source>취소: %1 (%2에 준 점수, 이미 경주한 점수라 다음 경주에서 돌아갑니다)</source>
        <translation>Taken back: %1 (given at %2; already raced, so it comes off in the next race)</translation>
    </message>
    <message>
        <source>취소: %1 (%2에 준 점수)</source>
        <translation>Taken back: %1 (given at %2)</translation>
    </message>
    <message>
        <source>%1  %2회  %3  · %4</source>
        <translation>%1  Round %2  %3  · %4</translation>
    </message>
    <message>
        <source> · 취소됨 (다음 경주에서 돌아감)</source>
        <translation> · taken back (comes off in the next race)</translation>
    </message>
    <message>
        <source> · 취소됨</source>
        <translation> · taken back</translation>
    </message>
    <message>
        <source>%1  취소: %2  · %3</source>
        <translation>%1  Taken back: %2  · %3</translation>
    </message>
    <message>
        <source>%1  되살림: %2  · %3</source>
        <translation>%1  Given back: %2  · %3</translation>
    </message>
    <message>
        <source>%1  ── 경주 %2 끝 ──</source>
        <translation>%1  ── End of race %2 ──</translation>
    </message>
    <message>
        <source>경주 중</source>
        <translation>Racing</translation>
    </message>
    <message>
        <source>축하 중</source>
        <translation>Celebrating</translation>
    </message>
    <message>
        <source>노트북에 열린 창이 있습니다</source>
        <translation>A window is open on the laptop</translation>
    </message>
    <message>
        <source>점수판이 닫혔습니다</source>
        <translation>The scoreboard is closed</translation>
    </message>
    <message>
        <source>최대점수 %1</source>
        <translation>Max score %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 팀에 %n점을 더했습니다.</source>
        <translation>
            <numerusform>Added %n point to team %1.</numerusform>
            <numerusform>Added %n points to team %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 팀에서 %n점을 뺐습니다.</source>
        <translation>
            <numerusform>Took %n point from team %1.</numerusform>
            <numerusform>Took %n points from team %1.</numerusform>
        </translation>
    </message>
</context>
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
    <name>game</name>
    <message>
        <source>휴대폰</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>운영자 창</source>
        <translation>Operator window</translation>
    </message>
    <message>
        <source>노트북</source>
        <translation>Laptop</translation>
    </message>
    <message>
        <source>타이머 시작</source>
        <translation>Timer started</translation>
    </message>
    <message>
        <source>시간 종료</source>
        <translation>Time&apos;s up</translation>
    </message>
    <message>
        <source>버저</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>미리 눌러 1초 잠김</source>
        <translation>Pressed early: locked for 1 s</translation>
    </message>
    <message>
        <source>정답</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>오답</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>%1 %2초</source>
        <translation>%1 %2 s</translation>
    </message>
    <message>
        <source>%1 (1등)</source>
        <translation>%1 (first)</translation>
    </message>
    <message>
        <source>진행 중인 경기를 따로 보관하지 못하고 있습니다.
프로그램이 갑자기 끝나면 지금부터 준 점수는 남지 않으니, 자주 저장하십시오.

(%1)</source>
        <translation>The game in play cannot be kept aside.
If the program ends suddenly, the points given from now on will be lost, so save often.

(%1)</translation>
    </message>
</context>
<context>
    <name>language_choice</name>
    <message>
        <source>언어를 설정 파일에 적지 못했습니다. 프로그램 폴더에 쓸 수 있는지 확인하세요. 언어는 그대로입니다.</source>
        <translation>Could not write the language to the settings file. Check that the program&apos;s folder can be written to. The language stays as it was.</translation>
    </message>
    <message>
        <source>시스템 언어</source>
        <translation>the system&apos;s language</translation>
    </message>
    <message>
        <source>다음에 프로그램을 시작할 때부터 %1(으)로 보입니다. 점수판과 저장한 파일은 언어와 상관없이 그대로입니다.</source>
        <translation>The program will be in %1 from the next time it starts. Boards and saved files stay the same whatever the language.</translation>
    </message>
    <message>
        <source>시스템 언어 따르기</source>
        <translation>Follow the system&apos;s language</translation>
    </message>
    <message>
        <source>오른쪽 단추: 언어 / Language</source>
        <translation>Right-click: 언어 / Language</translation>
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
<context>
    <name>platform</name>
    <message>
        <source>NUV 점수판</source>
        <translation>NUV Scoreboard</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>예</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>아니요</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>quiz::BuzzerQr</name>
    <message>
        <source>%1 팀 버저</source>
        <translation>Buzzer for %1</translation>
    </message>
    <message>
        <source>%1 팀 버저: 휴대폰으로 찍으세요</source>
        <translation>Buzzer for %1: scan it with a phone</translation>
    </message>
    <message>
        <source>주소 복사</source>
        <translation>Copy address</translation>
    </message>
</context>
<context>
    <name>quiz::BuzzerServer</name>
    <message>
        <source>버저</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>이 버저 주소는 쓸 수 없습니다. 진행자에게 새 QR 코드를 받으세요.</source>
        <translation>This buzzer address cannot be used. Ask the host for a new QR code.</translation>
    </message>
    <message>
        <source>요청이 너무 큽니다. 아무것도 바꾸지 않았습니다.</source>
        <translation>The request is too large. Nothing was changed.</translation>
    </message>
    <message>
        <source>요청을 읽을 수 없습니다. 아무것도 바꾸지 않았습니다.</source>
        <translation>The request could not be read. Nothing was changed.</translation>
    </message>
    <message>
        <source>요청이 너무 많습니다. 잠시 뒤에 다시 누르세요.</source>
        <translation>Too many requests. Wait a moment and press again.</translation>
    </message>
    <message>
        <source>주소가 맞지 않습니다. 진행자가 보여 준 QR 코드로 여세요.</source>
        <translation>Wrong address. Open the QR code the host showed.</translation>
    </message>
    <message>
        <source>팀 그림은 보기만 할 수 있습니다. 아무것도 바꾸지 않았습니다.</source>
        <translation>A team&apos;s picture can only be viewed. Nothing was changed.</translation>
    </message>
    <message>
        <source>버저 화면은 버저를 누르는 것 말고는 아무것도 할 수 없습니다. 아무것도 바꾸지 않았습니다.</source>
        <translation>The buzzer page can do nothing but buzz. Nothing was changed.</translation>
    </message>
    <message>
        <source>버저 화면만 이 주소에 연결할 수 있습니다.</source>
        <translation>Only the buzzer page can connect to this address.</translation>
    </message>
    <message>
        <source>이 버저 화면에서 연 연결이 아닙니다.</source>
        <translation>This connection was not opened by this buzzer page.</translation>
    </message>
    <message>
        <source>버저는 화면의 버튼으로만 누를 수 있습니다. 아무것도 바꾸지 않았습니다.</source>
        <translation>The buzzer can only be pressed with the page&apos;s button. Nothing was changed.</translation>
    </message>
    <message>
        <source>이 버저 화면에서 누른 것이 아닙니다. 아무것도 바꾸지 않았습니다.</source>
        <translation>This press did not come from this buzzer page. Nothing was changed.</translation>
    </message>
    <message>
        <source>지금은 버저를 받지 않습니다.</source>
        <translation>The buzzers are not taking presses now.</translation>
    </message>
</context>
<context>
    <name>quiz::PhoneBuzzers</name>
    <message>
        <source>버저가 닫혀 있습니다</source>
        <translation>The buzzers are closed</translation>
    </message>
    <message>
        <source>이번 문제는 답할 수 없습니다</source>
        <translation>You cannot answer this question</translation>
    </message>
    <message>
        <source>지금 누르세요!</source>
        <translation>Buzz now!</translation>
    </message>
    <message>
        <source>먼저 눌렀습니다! 답하세요</source>
        <translation>You were first! Answer now</translation>
    </message>
    <message>
        <source>%1ms 늦었습니다</source>
        <translation>%1 ms too late</translation>
    </message>
    <message>
        <source>다른 팀이 먼저 눌렀습니다</source>
        <translation>Another team was first</translation>
    </message>
    <message>
        <source>아직 버저가 열리지 않았습니다</source>
        <translation>The buzzers are not open yet</translation>
    </message>
    <message>
        <source>너무 일찍 눌렀습니다: 1초 동안 잠깁니다</source>
        <translation>Too early: locked for 1 second</translation>
    </message>
    <message>
        <source>지금은 누를 수 없습니다</source>
        <translation>You cannot buzz now</translation>
    </message>
    <message>
        <source>이 팀은 지금 경기에 없습니다</source>
        <translation>This team is not in the game now</translation>
    </message>
</context>
<context>
    <name>quiz::Quiz</name>
    <message>
        <source>타이머를 멈췄습니다.</source>
        <translation>Timer paused.</translation>
    </message>
    <message>
        <source>타이머가 다시 갑니다.</source>
        <translation>Timer running again.</translation>
    </message>
    <message>
        <source>타이머 %1초를 시작했습니다.</source>
        <translation>Timer of %1 seconds started.</translation>
    </message>
    <message>
        <source>타이머를 껐습니다.</source>
        <translation>Timer off.</translation>
    </message>
    <message>
        <source>시간 종료!</source>
        <translation>Time&apos;s up!</translation>
    </message>
    <message>
        <source>버저를 열었습니다.</source>
        <translation>Buzzers open.</translation>
    </message>
    <message>
        <source>버저가 이미 열려 있습니다.</source>
        <translation>The buzzers are open already.</translation>
    </message>
    <message>
        <source>버저를 누를 수 있는 팀이 없습니다.</source>
        <translation>No team may buzz.</translation>
    </message>
    <message>
        <source>버저를 닫았습니다.</source>
        <translation>Buzzers closed.</translation>
    </message>
    <message>
        <source>%1 팀이 먼저 눌렀습니다!</source>
        <translation>%1 buzzed first!</translation>
    </message>
    <message>
        <source>%1 팀이 미리 눌러 1초 동안 잠깁니다.</source>
        <translation>%1 buzzed too early and is locked out for 1 second.</translation>
    </message>
    <message>
        <source>먼저 누른 팀이 없습니다.</source>
        <translation>No team has buzzed first.</translation>
    </message>
    <message>
        <source>%1 팀 정답!</source>
        <translation>%1: right answer!</translation>
    </message>
    <message>
        <source>%1 팀 오답: 다른 팀이 누를 수 있습니다.</source>
        <translation>%1: wrong answer. The other teams may buzz.</translation>
    </message>
    <message>
        <source>%1 팀 오답: 누를 수 있는 팀이 더 없습니다.</source>
        <translation>%1: wrong answer. No team is left to buzz.</translation>
    </message>
    <message>
        <source>Ctrl, Alt과 함께 누르는 키는 버저로 쓸 수 없습니다.</source>
        <translation>A key pressed with Ctrl or Alt cannot be a buzzer.</translation>
    </message>
    <message>
        <source>이 키는 프로그램이 쓰는 키라 버저로 쓸 수 없습니다.</source>
        <translation>The program uses this key: it cannot be a buzzer.</translation>
    </message>
</context>
<context>
    <name>quiz::QuizDeskPart</name>
    <message>
        <source>타이머: %1초 남음</source>
        <translation>Timer: %1 s left</translation>
    </message>
    <message>
        <source>타이머: %1초에서 멈춤</source>
        <translation>Timer: paused at %1 s</translation>
    </message>
    <message>
        <source>타이머: 시간 종료!</source>
        <translation>Timer: time&apos;s up!</translation>
    </message>
    <message>
        <source>타이머: 꺼짐</source>
        <translation>Timer: off</translation>
    </message>
    <message>
        <source>버저: 열림</source>
        <translation>Buzzers: open</translation>
    </message>
    <message>
        <source>버저: 먼저 누른 팀이 답합니다</source>
        <translation>Buzzers: the first team answers</translation>
    </message>
    <message>
        <source>버저: 닫힘</source>
        <translation>Buzzers: closed</translation>
    </message>
    <message>
        <source>%1팀</source>
        <translation>Team %1</translation>
    </message>
    <message>
        <source>초</source>
        <translation> s</translation>
    </message>
    <message>
        <source>타이머 길이: 1초에서 600초까지</source>
        <translation>Timer length: 1 to 600 seconds</translation>
    </message>
    <message>
        <source>타이머 길이 %1초</source>
        <translation>Timer length %1 seconds</translation>
    </message>
    <message>
        <source>시작/멈춤 (F7)</source>
        <translation>Start/Pause (F7)</translation>
    </message>
    <message>
        <source>끄기 (Shift+F7)</source>
        <translation>Stop (Shift+F7)</translation>
    </message>
    <message>
        <source>소리 끔</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>버저 열기 (F9)</source>
        <translation>Open buzzers (F9)</translation>
    </message>
    <message>
        <source>정답</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>오답</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>타이머를 켜면 버저도 열기</source>
        <translation>Timer opens the buzzers</translation>
    </message>
    <message>
        <source>열기 전에 누른 팀은 1초 잠금</source>
        <translation>Lock early presses 1 s</translation>
    </message>
    <message>
        <source>휴대폰 버저</source>
        <translation>Phone buzzers</translation>
    </message>
    <message>
        <source>새 주소</source>
        <translation>New links</translation>
    </message>
    <message>
        <source>팀마다 새 주소를 만듭니다: 예전 주소의 버저는 바로 끊깁니다.</source>
        <translation>Makes a new link for each team: a buzzer on an old link is cut off at once.</translation>
    </message>
    <message>
        <source>휴대폰 버저를 켤 수 없습니다: 네트워크 포트를 열지 못했습니다.</source>
        <translation>The phone buzzers cannot be turned on: the network port could not be opened.</translation>
    </message>
    <message>
        <source>팀별 버저 (키, 휴대폰 QR) ▾</source>
        <translation>Team buzzers (keys, QR) ▾</translation>
    </message>
    <message>
        <source>휴대폰 %1대 · %2ms</source>
        <translation>Phones: %1 · %2 ms</translation>
    </message>
    <message>
        <source>버저 닫기 (F9)</source>
        <translation>Close buzzers (F9)</translation>
    </message>
    <message>
        <source>✗ %1 (오답, 이번 문제는 잠김)</source>
        <translation>✗ %1 (wrong, locked out of this question)</translation>
    </message>
    <message>
        <source>키를 누르세요 (Esc: 취소)</source>
        <translation>Press a key (Esc: cancel)</translation>
    </message>
    <message>
        <source>키 없음</source>
        <translation>No key</translation>
    </message>
    <message>
        <source>키 지정</source>
        <translation>Set key</translation>
    </message>
    <message>
        <source>%1: 버저 키를 정했습니다.</source>
        <translation>%1: buzzer key set.</translation>
    </message>
</context>
<context>
    <name>quiz::TimerFace</name>
    <message>
        <source>시간 종료!</source>
        <translation>Time&apos;s up!</translation>
    </message>
    <message>
        <source>멈춤</source>
        <translation>Paused</translation>
    </message>
</context>
<context>
    <name>quiz::buzzerPage</name>
    <message>
        <source>%1 버저</source>
        <translation>Buzzer for %1</translation>
    </message>
    <message>
        <source>연결하는 중…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>이 버저 주소는 더 쓸 수 없습니다. 진행자에게 새 QR 코드를 받으세요.</source>
        <translation>This buzzer address no longer works. Ask the host for a new QR code.</translation>
    </message>
    <message>
        <source>버저를 보내지 못했습니다 — 연결을 확인하세요</source>
        <translation>The buzz did not get through — check the connection</translation>
    </message>
    <message>
        <source>연결이 끊겼습니다 — 다시 연결하는 중</source>
        <translation>Connection lost — reconnecting</translation>
    </message>
</context>
<context>
    <name>quiz::phone</name>
    <message>
        <source>타이머 길이는 1초에서 600초까지입니다.</source>
        <translation>The timer can be 1 to 600 seconds long.</translation>
    </message>
    <message>
        <source>타이머 길이: %1초</source>
        <translation>Timer length: %1 s</translation>
    </message>
    <message>
        <source>소리를 껐습니다.</source>
        <translation>Sound off.</translation>
    </message>
    <message>
        <source>소리를 켰습니다.</source>
        <translation>Sound on.</translation>
    </message>
    <message>
        <source>휴대폰 버저를 켤 수 없습니다: 네트워크 포트를 열지 못했습니다.</source>
        <translation>Cannot turn the phone buzzers on: no network port could be opened.</translation>
    </message>
    <message>
        <source>휴대폰 버저를 켰습니다. 팀마다 QR 코드는 운영자 창에 있습니다.</source>
        <translation>Phone buzzers on. Each team&apos;s QR code is in the operator window.</translation>
    </message>
    <message>
        <source>휴대폰 버저를 껐습니다.</source>
        <translation>Phone buzzers off.</translation>
    </message>
    <message>
        <source>그런 요청은 없습니다. 아무것도 바꾸지 않았습니다.</source>
        <translation>No such request. Nothing was changed.</translation>
    </message>
</context>
<context>
    <name>record</name>
    <message>
        <source>시각</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>회차</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>내용</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>팀 번호</source>
        <translation>Team no.</translation>
    </message>
    <message>
        <source>팀 이름</source>
        <translation>Team name</translation>
    </message>
    <message>
        <source>점수</source>
        <comment>the table&apos;s column</comment>
        <translation>Points</translation>
    </message>
    <message>
        <source>보낸 곳</source>
        <translation>Sent from</translation>
    </message>
    <message>
        <source>비고</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>점수</source>
        <comment>an award&apos;s line</comment>
        <translation>Points</translation>
    </message>
    <message>
        <source>취소됨</source>
        <translation>taken back</translation>
    </message>
    <message>
        <source>%1에 준 점수, 경주한 뒤에 취소: 다음 경주에서 빠짐</source>
        <translation>points given at %1, taken back after a race: left out of the next race</translation>
    </message>
    <message>
        <source>%1에 준 점수</source>
        <translation>points given at %1</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Taken back</translation>
    </message>
    <message>
        <source>되살림</source>
        <translation>Given back</translation>
    </message>
    <message>
        <source>경주 %1 결과</source>
        <translation>Race %1 result</translation>
    </message>
    <message>
        <source>%1위</source>
        <translation>Place %1</translation>
    </message>
    <message>
        <source>%1을(를) 쓰지 못했습니다. 경기는 그대로 계속됩니다. (%2)</source>
        <translation>Could not write %1. The game goes on. (%2)</translation>
    </message>
    <message>
        <source>오늘의 기록 표(%1)</source>
        <translation>tonight&apos;s record table (%1)</translation>
    </message>
    <message>
        <source>경주 사진(%1)</source>
        <translation>the race picture (%1)</translation>
    </message>
</context>
<context>
    <name>remote::Audience</name>
    <message>
        <source>관객 화면을 켤 수 없습니다. 네트워크 포트를 열지 못했습니다.</source>
        <translation>Cannot turn the audience view on. No network port could be opened.</translation>
    </message>
</context>
<context>
    <name>remote::AudienceControls</name>
    <message>
        <source>관객 화면</source>
        <translation>Audience view</translation>
    </message>
    <message>
        <source>방송용 주소</source>
        <translation>Stream overlay address</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>새 주소</source>
        <translation>New address</translation>
    </message>
    <message>
        <source>새 주소를 만듭니다. 전에 알려 준 주소로는 더 볼 수 없습니다.</source>
        <translation>Makes a new address. The address given out before stops working.</translation>
    </message>
    <message numerus="yes">
        <source>보는 사람 %n명</source>
        <translation>
            <numerusform>%n viewer</numerusform>
            <numerusform>%n viewers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>remote::AudiencePoster</name>
    <message>
        <source>점수판을 휴대폰으로 보세요</source>
        <translation>Watch the scoreboard on your phone</translation>
    </message>
    <message>
        <source>휴대폰 카메라로 QR 코드를 찍으세요.</source>
        <translation>Scan the QR code with your phone&apos;s camera.</translation>
    </message>
</context>
<context>
    <name>remote::AudienceServer</name>
    <message>
        <source>그런 주소는 없습니다. 진행자가 보여 준 주소나 QR 코드로 다시 여세요.</source>
        <translation>No such address. Open the address or QR code the host showed again.</translation>
    </message>
    <message>
        <source>요청이 너무 큽니다.</source>
        <translation>The request is too large.</translation>
    </message>
    <message>
        <source>요청을 읽을 수 없습니다.</source>
        <translation>The request could not be read.</translation>
    </message>
    <message>
        <source>요청이 너무 많습니다. 잠시 뒤에 다시 여세요.</source>
        <translation>Too many requests. Wait a moment and open it again.</translation>
    </message>
    <message>
        <source>보는 사람이 너무 많습니다. 잠시 뒤에 다시 여세요.</source>
        <translation>Too many people are watching. Wait a moment and open it again.</translation>
    </message>
    <message>
        <source>주소가 맞지 않습니다. 진행자가 보여 준 주소로 여세요.</source>
        <translation>Wrong address. Open the address the host showed.</translation>
    </message>
    <message>
        <source>관객 화면은 보기만 할 수 있습니다. 아무것도 바꾸지 않았습니다.</source>
        <translation>The audience view is for watching only. Nothing was changed.</translation>
    </message>
</context>
<context>
    <name>remote::BoardLink</name>
    <message>
        <source>그런 요청은 없습니다. 아무것도 바꾸지 않았습니다.</source>
        <translation>No such request. Nothing was changed.</translation>
    </message>
</context>
<context>
    <name>remote::PairingPanel</name>
    <message>
        <source>휴대폰 리모컨 연결</source>
        <translation>Connect a phone remote</translation>
    </message>
    <message>
        <source>휴대폰 카메라로 QR 코드를 찍으세요.</source>
        <translation>Scan the QR code with the phone&apos;s camera.</translation>
    </message>
    <message>
        <source>또는 휴대폰 브라우저의 주소 창에 이 주소를 넣고</source>
        <translation>Or type this address into the phone&apos;s browser</translation>
    </message>
    <message>
        <source>이 여섯 자리 번호를 넣으세요.</source>
        <translation>and enter this six-digit code.</translation>
    </message>
    <message>
        <source>이 노트북이 네트워크에 연결되어 있지 않습니다. 휴대폰과 같은 와이파이에 연결하세요.</source>
        <translation>This laptop is not on a network. Connect it to the same Wi-Fi as the phone.</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>이 창은 %1분 %2초 뒤에 닫히고, 그 뒤에는 연결할 수 없습니다.</source>
        <translation>This closes in %1:%2, and then no phone can connect.</translation>
    </message>
</context>
<context>
    <name>remote::PhoneParts</name>
    <message>
        <source>그런 요청은 없습니다. 아무것도 바꾸지 않았습니다.</source>
        <translation>No such request. Nothing was changed.</translation>
    </message>
</context>
<context>
    <name>remote::Remote</name>
    <message>
        <source>오른쪽 단추로 누르거나 F3 키를 누르면 휴대폰 리모컨 연결 창이 열립니다</source>
        <translation>Right-click here or press F3 to connect a phone remote</translation>
    </message>
    <message>
        <source>휴대폰 리모컨을 켤 수 없습니다. 네트워크 포트를 열지 못했습니다.</source>
        <translation>Cannot turn the phone remote on. No network port could be opened.</translation>
    </message>
</context>
<context>
    <name>remote::Server</name>
    <message>
        <source>이 휴대폰은 연결되어 있지 않습니다. 노트북에서 휴대폰 연결 창을 열고 다시 연결하세요.</source>
        <translation>This phone is not connected. Open the phone pairing panel on the laptop and connect again.</translation>
    </message>
    <message>
        <source>QR 코드의 연결 정보가 %1번 맞지 않아서 이 기기로는 더 연결할 수 없습니다. 노트북에서 휴대폰 연결 창을 다시 열고 QR 코드를 다시 찍으세요.</source>
        <translation>The QR code&apos;s pairing details were wrong %1 times, so this device cannot connect any more. Open the phone pairing panel on the laptop again and scan the QR code again.</translation>
    </message>
    <message>
        <source>번호가 %1번 틀려서 이 기기로는 더 연결할 수 없습니다. 노트북에서 휴대폰 연결 창을 다시 열고 새 번호를 넣으세요.</source>
        <translation>The code was wrong %1 times, so this device cannot connect any more. Open the phone pairing panel on the laptop again and enter the new code.</translation>
    </message>
    <message>
        <source>그런 주소는 없습니다.</source>
        <translation>No such address.</translation>
    </message>
    <message>
        <source>요청이 너무 큽니다. 아무것도 바꾸지 않았습니다.</source>
        <translation>The request is too large. Nothing was changed.</translation>
    </message>
    <message>
        <source>요청을 읽을 수 없습니다. 아무것도 바꾸지 않았습니다.</source>
        <translation>The request could not be read. Nothing was changed.</translation>
    </message>
    <message>
        <source>요청이 너무 많습니다. 잠시 뒤에 다시 하세요.</source>
        <translation>Too many requests. Wait a moment and try again.</translation>
    </message>
    <message>
        <source>주소가 맞지 않습니다. 노트북 화면에 나온 주소로 여세요.</source>
        <translation>Wrong address. Open the address shown on the laptop.</translation>
    </message>
    <message>
        <source>이 페이지에서 보낸 요청이 아닙니다. 아무것도 바꾸지 않았습니다.</source>
        <translation>This request did not come from this page. Nothing was changed.</translation>
    </message>
    <message>
        <source>연결 번호를 넣으세요.</source>
        <translation>Enter the pairing code.</translation>
    </message>
    <message>
        <source>연결되었습니다.</source>
        <translation>Connected.</translation>
    </message>
    <message>
        <source>틀린 연결 시도가 모두 %1번이어서 연결 창을 닫았습니다. 노트북에서 휴대폰 연결 창을 다시 여세요.</source>
        <translation>There were %1 wrong tries in all, so pairing has closed. Open the phone pairing panel on the laptop again.</translation>
    </message>
    <message>
        <source>QR 코드의 연결 정보가 맞지 않습니다. 노트북 화면의 QR 코드를 다시 찍으세요. %1번 더 틀리면 이 기기로는 연결할 수 없습니다.</source>
        <translation>The QR code&apos;s pairing details are wrong. Scan the QR code on the laptop again. Wrong tries left before this device is shut out: %1.</translation>
    </message>
    <message>
        <source>번호가 맞지 않습니다. %1번 더 틀리면 이 기기로는 연결할 수 없습니다.</source>
        <translation>Wrong code. Wrong tries left before this device is shut out: %1.</translation>
    </message>
    <message>
        <source>지금은 연결할 수 없습니다. 노트북에서 휴대폰 연결 창을 열고 다시 하세요.</source>
        <translation>Pairing is not open now. Open the phone pairing panel on the laptop and try again.</translation>
    </message>
</context>
<context>
    <name>remote::audiencePage</name>
    <message>
        <source>점수판</source>
        <translation>Scoreboard</translation>
    </message>
    <message>
        <source>점수판 (방송용)</source>
        <translation>Scoreboard (stream overlay)</translation>
    </message>
    <message>
        <source>연결하는 중…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>점수판이 아직 열리지 않았습니다</source>
        <translation>The scoreboard is not open yet</translation>
    </message>
    <message>
        <source>최대점수 %1</source>
        <translation>Max score %1</translation>
    </message>
    <message>
        <source>연결이 끊겼습니다 — 다시 연결하는 중</source>
        <translation>Connection lost — reconnecting</translation>
    </message>
</context>
<context>
    <name>remote::phonePage</name>
    <message>
        <source>점수판 리모컨</source>
        <translation>Scoreboard remote</translation>
    </message>
    <message>
        <source>연결하는 중…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>노트북 화면에 나온 여섯 자리 번호를 넣으세요.</source>
        <translation>Enter the six-digit code shown on the laptop.</translation>
    </message>
    <message>
        <source>연결 번호</source>
        <translation>Pairing code</translation>
    </message>
    <message>
        <source>연결</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>오늘 준 점수</source>
        <translation>Points given tonight</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>되살리기</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>문제 진행</source>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>타이머</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>시작/멈춤</source>
        <translation>Start/Pause</translation>
    </message>
    <message>
        <source>끄기</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>타이머 길이(초)</source>
        <translation>Timer length (seconds)</translation>
    </message>
    <message>
        <source>초로 정하기</source>
        <translation>Set seconds</translation>
    </message>
    <message>
        <source>버저</source>
        <translation>Buzzers</translation>
    </message>
    <message>
        <source>버저 열기</source>
        <translation>Open buzzers</translation>
    </message>
    <message>
        <source>정답</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>오답</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>휴대폰 버저</source>
        <translation>Phone buzzers</translation>
    </message>
    <message>
        <source>소리 끔</source>
        <translation>Sound off</translation>
    </message>
    <message>
        <source>출발</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>승리팀</source>
        <translation>Winner</translation>
    </message>
    <message>
        <source>저장하기</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>노트북에 닿지 않습니다. 같은 와이파이에 있는지 확인하세요.</source>
        <translation>Cannot reach the laptop. Check that the phone is on the same Wi-Fi.</translation>
    </message>
    <message>
        <source>연결되어 있지 않습니다</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>아직 준 점수가 없습니다.</source>
        <translation>No points given yet.</translation>
    </message>
    <message>
        <source>%1초</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1초 (멈춤)</source>
        <translation>%1 s (paused)</translation>
    </message>
    <message>
        <source>시간 종료!</source>
        <translation>Time&apos;s up!</translation>
    </message>
    <message>
        <source>꺼짐 · %1초</source>
        <translation>Off · %1 s</translation>
    </message>
    <message>
        <source>열림</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>%1 팀이 먼저 눌렀습니다</source>
        <translation>%1 buzzed first</translation>
    </message>
    <message>
        <source>닫힘</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>버저 닫기</source>
        <translation>Close buzzers</translation>
    </message>
    <message>
        <source>부호 바꾸기</source>
        <translation>Change sign</translation>
    </message>
    <message>
        <source>점수</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>줄 점수</source>
        <translation>Points to give</translation>
    </message>
    <message>
        <source>주기</source>
        <translation>Give</translation>
    </message>
    <message>
        <source>연결이 끊겼습니다. 다시 잇는 중…</source>
        <translation>Connection lost. Reconnecting…</translation>
    </message>
    <message>
        <source>이 휴대폰의 연결이 끝났습니다. 다시 연결하세요.</source>
        <translation>This phone is no longer connected. Connect it again.</translation>
    </message>
</context>
<context>
    <name>setup</name>
    <message>
        <source>저장하지 않은 경기가 있습니다.
이어서 하시겠습니까?</source>
        <translation>There is a game that was not saved.
Do you want to continue it?</translation>
    </message>
    <message>
        <source>믿음</source>
        <translation>Faith</translation>
    </message>
    <message>
        <source>소망</source>
        <translation>Hope</translation>
    </message>
    <message>
        <source>사랑</source>
        <translation>Love</translation>
    </message>
    <message>
        <source>은혜</source>
        <translation>Grace</translation>
    </message>
    <message>
        <source>말씀</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>온유</source>
        <translation>Kindness</translation>
    </message>
    <message>
        <source>지혜</source>
        <translation>Wisdom</translation>
    </message>
    <message>
        <source>진리</source>
        <translation>Truth</translation>
    </message>
    <message>
        <source>화평</source>
        <translation>Harmony</translation>
    </message>
    <message>
        <source>평안</source>
        <translation>Peace</translation>
    </message>
    <message>
        <source>시작</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>불러오기</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>팀설정</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>누리빛 놀이연구소</source>
        <translation>Nuribit Play Lab</translation>
    </message>
    <message>
        <source>www.example.org   전화 000-0000-0000   팩스 000-0000-0001</source>
        <translation>www.example.org   Tel 000-0000-0000   Fax 000-0000-0001</translation>
    </message>
    <message>
        <source>점수판 파일을 지우지 못했습니다: %1

(%2)</source>
        <translation>Could not delete the scoreboard file: %1

(%2)</translation>
    </message>
    <message>
        <source>지울 점수판 파일이 이미 없습니다: %1</source>
        <translation>The scoreboard file to delete is already gone: %1</translation>
    </message>
</context>
</TS>
