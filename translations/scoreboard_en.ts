<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ko_KR">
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
</TS>
