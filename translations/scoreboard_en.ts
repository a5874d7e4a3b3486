<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ko_KR">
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
</TS>
