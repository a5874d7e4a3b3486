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
