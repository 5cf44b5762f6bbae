<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Announcer</name>
    <message>
        <source>up</source>
        <translation>위</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>오른쪽 아래</translation>
    </message>
    <message>
        <source>down</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>시간 초과</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>위로 %1칸</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>아래로 %1칸</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>왼쪽으로 %1칸</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>오른쪽으로 %1칸</translation>
    </message>
    <message>
        <source>on her cell</source>
        <translation>탠지와 같은 칸</translation>
    </message>
    <message>
        <source>1 virus left</source>
        <translation>바이러스 1개 남음</translation>
    </message>
    <message>
        <source>%1 viruses left</source>
        <translation>바이러스 %1개 남음</translation>
    </message>
    <message>
        <source>nearest virus: %1; %2</source>
        <translation>가장 가까운 바이러스: %1; %2</translation>
    </message>
    <message>
        <source>the link landed on an infected cell</source>
        <translation>링크가 감염된 칸에 떨어짐</translation>
    </message>
    <message>
        <source>the link landed on a virus</source>
        <translation>링크가 바이러스 위에 떨어짐</translation>
    </message>
    <message>
        <source>she walked onto an infected cell</source>
        <translation>감염된 칸에 들어감</translation>
    </message>
    <message>
        <source>she walked onto a virus</source>
        <translation>바이러스가 있는 칸에 들어감</translation>
    </message>
    <message>
        <source>a virus caught her waiting</source>
        <translation>기다리다가 바이러스에게 잡힘</translation>
    </message>
    <message>
        <source>a virus reached her</source>
        <translation>바이러스에게 잡힘</translation>
    </message>
    <message>
        <source>1 reconnect left</source>
        <translation>재접속 1번 남음</translation>
    </message>
    <message>
        <source>%1 reconnects left</source>
        <translation>재접속 %1번 남음</translation>
    </message>
    <message>
        <source>Tansy</source>
        <translation>탠지</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>바이러스</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>감염된 칸</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>%1행 %2열</translation>
    </message>
    <message>
        <source>No game is running: F2 starts a new game</source>
        <translation>진행 중인 게임이 없음: F2를 누르면 새 게임 시작</translation>
    </message>
    <message>
        <source>Can&apos;t move there</source>
        <translation>그쪽으로는 갈 수 없음</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>이동: %1</translation>
    </message>
    <message>
        <source>Waiting until the site ends</source>
        <translation>사이트가 끝날 때까지 기다림</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>한 턴 쉼</translation>
    </message>
    <message>
        <source>Link refused: timed out</source>
        <translation>링크 거부: 시간 초과</translation>
    </message>
    <message>
        <source>Linked to %1</source>
        <translation>%1로 링크</translation>
    </message>
    <message>
        <source>Power-ups are not available</source>
        <translation>파워업은 사용할 수 없음</translation>
    </message>
    <message>
        <source>No command on this key</source>
        <translation>이 키에는 명령이 없음</translation>
    </message>
    <message>
        <source>A virus died on an infected cell</source>
        <translation>바이러스 1개가 감염된 칸에서 죽음</translation>
    </message>
    <message>
        <source>%1 viruses died on infected cells</source>
        <translation>바이러스 %1개가 감염된 칸에서 죽음</translation>
    </message>
    <message>
        <source>Score %L1, up %L2</source>
        <translation>점수 %L1, %L2점 증가</translation>
    </message>
    <message>
        <source>Extra reconnect</source>
        <translation>추가 재접속</translation>
    </message>
    <message>
        <source>Site %1 hit</source>
        <translation>사이트 %1 클리어</translation>
    </message>
    <message>
        <source>Tansy died: %1</source>
        <translation>탠지 사망: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>게임 오버</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>새 게임</translation>
    </message>
    <message>
        <source>New site: Tansy at %1</source>
        <translation>새 사이트: 탠지 위치 %1</translation>
    </message>
    <message>
        <source>Net lag timed out: no more links on this site</source>
        <translation>네트워크 지연 시간 초과: 이 사이트에서는 더 이상 링크 불가</translation>
    </message>
    <message>
        <source>Net lag %1</source>
        <translation>네트워크 지연: %1</translation>
    </message>
    <message>
        <source>Tansy at %1</source>
        <translation>탠지 위치 %1</translation>
    </message>
    <message>
        <source>top</source>
        <translation>맨 위</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>맨 아래</translation>
    </message>
    <message>
        <source>at the edge: %1</source>
        <translation>가장자리: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no virus</source>
        <translation>바이러스 없음</translation>
    </message>
    <message>
        <source>viruses %1</source>
        <translation>바이러스: %1</translation>
    </message>
    <message>
        <source>infected cells next to her: %1</source>
        <translation>옆의 감염된 칸: %1</translation>
    </message>
    <message>
        <source>%1 in column %2</source>
        <translation>%2열에 %1</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>%1행: %2</translation>
    </message>
    <message>
        <source>%1 in row %2</source>
        <translation>%2행에 %1</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>%1열: %2</translation>
    </message>
    <message>
        <source>Score %L1</source>
        <translation>점수 %L1</translation>
    </message>
    <message>
        <source>sites hit %1</source>
        <translation>클리어한 사이트 %1</translation>
    </message>
    <message>
        <source>no reconnect left</source>
        <translation>남은 재접속 없음</translation>
    </message>
    <message>
        <source>no net lag on Easy</source>
        <translation>쉬움 난이도에는 네트워크 지연 없음</translation>
    </message>
    <message>
        <source>net lag %1, %2</source>
        <translation>네트워크 지연 %1, %2</translation>
    </message>
    <message>
        <source>difficulty %1</source>
        <translation>난이도 %1</translation>
    </message>
    <message>
        <source>in blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>in red: the most viruses a site holds</source>
        <translation>빨강: 사이트의 바이러스 수가 최대</translation>
    </message>
    <message>
        <source>black: timed out</source>
        <translation>검정: 시간 초과</translation>
    </message>
    <message>
        <source>red band</source>
        <translation>빨강 단계</translation>
    </message>
    <message>
        <source>yellow band</source>
        <translation>노랑 단계</translation>
    </message>
    <message>
        <source>blue band</source>
        <translation>파랑 단계</translation>
    </message>
    <message>
        <source>no lag</source>
        <translation>지연 없음</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>%1행 %2열</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>근처 %1</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>막힘</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>기다림</translation>
    </message>
    <message>
        <source>Link refused, timed out</source>
        <translation>링크 거부, 시간 초과</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>링크 %1</translation>
    </message>
    <message>
        <source>No power-ups</source>
        <translation>파워업 없음</translation>
    </message>
    <message>
        <source>No command</source>
        <translation>명령 없음</translation>
    </message>
    <message>
        <source>crash %1</source>
        <translation>충돌 %1</translation>
    </message>
    <message>
        <source>virus died</source>
        <translation>바이러스 죽음</translation>
    </message>
    <message>
        <source>%1 viruses died</source>
        <translation>바이러스 %1개 죽음</translation>
    </message>
    <message>
        <source>+%L1</source>
        <translation>+%L1</translation>
    </message>
    <message>
        <source>extra reconnect</source>
        <translation>추가 재접속</translation>
    </message>
    <message>
        <source>site %1 hit</source>
        <translation>사이트 %1 클리어</translation>
    </message>
    <message>
        <source>dead, %1</source>
        <translation>사망, %1</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>게임 오버</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>새 게임</translation>
    </message>
    <message>
        <source>new site, %1</source>
        <translation>새 사이트, %1</translation>
    </message>
    <message>
        <source>lag timed out</source>
        <translation>지연 시간 초과</translation>
    </message>
    <message>
        <source>lag %1</source>
        <translation>지연 %1</translation>
    </message>
    <message>
        <source>%1 viruses crashed at %2</source>
        <translation>바이러스 %1개 충돌: %2</translation>
    </message>
    <message>
        <source>top edge</source>
        <translation>맨 위</translation>
    </message>
    <message>
        <source>bottom edge</source>
        <translation>맨 아래</translation>
    </message>
    <message>
        <source>left edge</source>
        <translation>맨 왼쪽</translation>
    </message>
    <message>
        <source>right edge</source>
        <translation>맨 오른쪽</translation>
    </message>
    <message>
        <source>%1 viruses: %2</source>
        <translation>바이러스 %1개: %2</translation>
    </message>
    <message>
        <source>no infected cell</source>
        <translation>감염된 칸 없음</translation>
    </message>
    <message>
        <source>%1 infected: %2</source>
        <translation>감염된 칸 %1개: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>edge, %1</source>
        <translation>가장자리, %1</translation>
    </message>
    <message>
        <source>Speech terse</source>
        <translation>음성: 간단히</translation>
    </message>
    <message>
        <source>Speech normal</source>
        <translation>음성: 보통</translation>
    </message>
    <message>
        <source>Speech full</source>
        <translation>음성: 자세히</translation>
    </message>
    <message>
        <source>With the screen reader&apos;s desktop layout the keypad is the screen reader&apos;s, Num Lock on or off: play on the digit keys above the letters. F1 has the details</source>
        <translation>스크린 리더의 데스크톱 배치에서는 Num Lock을 켜든 끄든 숫자 키패드를 스크린 리더가 씁니다. 글자 키 위의 숫자 키로 플레이하세요. 자세한 내용은 F1을 누르세요</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: ombrix [--help | --version]

Ombrix is a turn-based game played with the keyboard: steer Tansy the
mouse across the site and make the viruses that chase her crash into
each other.

Without options it opens the game window. The game keeps its options,
webmaster lists and debug log in ${XDG_DATA_HOME:-~/.local/share}/ombrix.

  -h, --help     show this help and exit
  -V, --version  show the version and exit

Qt&apos;s own options, such as -platform, are accepted too.
F1 in the game opens the full help; see also ombrix(6).
</source>
        <translation>사용법: ombrix [--help | --version]

Ombrix는 키보드로 하는 턴제 게임입니다. 생쥐 탠지를
조종해 사이트를 가로지르고, 탠지를 쫓는 바이러스끼리
서로 충돌하게 만드세요.

옵션 없이 실행하면 게임 창이 열립니다. 게임은 옵션, 웹마스터 명단,
디버그 로그를 ${XDG_DATA_HOME:-~/.local/share}/ombrix에 보관합니다.

  -h, --help     이 도움말을 보여 주고 끝냄
  -V, --version  버전을 보여 주고 끝냄

-platform 같은 Qt 자체 옵션도 받아들입니다.
게임에서 F1을 누르면 전체 도움말이 열립니다. ombrix(6)도 참고하세요.
</translation>
    </message>
    <message>
        <source>ombrix: cannot open the display %1 to show the game on
</source>
        <translation>ombrix: 게임을 보여 줄 디스플레이(%1)를 열 수 없습니다
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: DISPLAY is not set
</source>
        <translation>ombrix: 게임을 보여 줄 디스플레이가 없습니다: DISPLAY가 설정되지 않았습니다
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set
</source>
        <translation>ombrix: 게임을 보여 줄 디스플레이가 없습니다: DISPLAY도 WAYLAND_DISPLAY도 설정되지 않았습니다
</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>not a plain file (a folder, a device, a pipe or a socket); it is left alone</source>
        <translation>일반 파일이 아니므로(폴더, 장치, 파이프 또는 소켓) 그대로 둡니다</translation>
    </message>
    <message>
        <source>larger than 64 MB, more than any file of the game; it is left alone</source>
        <translation>64 MB를 넘어 게임의 어떤 파일보다도 크므로 그대로 둡니다</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Ombrix is already running from this folder (process %1).  Close it before starting another.</source>
        <translation>이 폴더에서 Ombrix가 이미 실행 중입니다(프로세스 %1). 다른 것을 시작하기 전에 먼저 닫으세요.</translation>
    </message>
    <message>
        <source>Ombrix is already running from this folder.  Close it before starting another.</source>
        <translation>이 폴더에서 Ombrix가 이미 실행 중입니다. 다른 것을 시작하기 전에 먼저 닫으세요.</translation>
    </message>
</context>
<context>
    <name>MapAccessible</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, %2행 %3열</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>맵</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>%1열</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>%1행</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>시간 초과</translation>
    </message>
    <message>
        <source>red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Net lag</source>
        <translation>네트워크 지연</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 band</source>
        <translation>%1 단계</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>빈 칸</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>바이러스</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>감염된 칸</translation>
    </message>
    <message>
        <source>dead Tansy</source>
        <translation>쓰러진 탠지</translation>
    </message>
    <message>
        <source>Tansy</source>
        <translation>탠지</translation>
    </message>
</context>
<context>
    <name>frmCommandList</name>
    <message>
        <source>Number Pad (Default)</source>
        <translation>숫자 키패드(기본)</translation>
    </message>
    <message>
        <source>Keyboard Left</source>
        <translation>키보드 왼쪽</translation>
    </message>
    <message>
        <source>Keyboard Right</source>
        <translation>키보드 오른쪽</translation>
    </message>
    <message>
        <source>Old School (larn)</source>
        <translation>올드스쿨 (larn)</translation>
    </message>
    <message>
        <source>(Temporary)</source>
        <translation>(임시)</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Link:  </source>
        <translation>링크:  </translation>
    </message>
    <message>
        <source>Select or type a key to randomly link to another server</source>
        <translation>다른 서버로 무작위 링크할 키를 고르거나 누르세요</translation>
    </message>
    <message>
        <source>Down/Left:  </source>
        <translation>왼쪽 아래:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/left</source>
        <translation>왼쪽 아래 대각선으로 이동할 키를 고르거나 누르세요</translation>
    </message>
    <message>
        <source>Down:  </source>
        <translation>아래:  </translation>
    </message>
    <message>
        <source>Select or type a key to move down</source>
        <translation>아래로 이동할 키를 고르거나 누르세요</translation>
    </message>
    <message>
        <source>Down/Right:  </source>
        <translation>오른쪽 아래:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/right</source>
        <translation>오른쪽 아래 대각선으로 이동할 키를 고르거나 누르세요</translation>
    </message>
    <message>
        <source>Left:  </source>
        <translation>왼쪽:  </translation>
    </message>
    <message>
        <source>Select or type a key to move left</source>
        <translation>왼쪽으로 이동할 키를 고르거나 누르세요</translation>
    </message>
    <message>
        <source>Pause:  </source>
        <translation>쉬기:  </translation>
    </message>
    <message>
        <source>Select or type a key to pause for one turn</source>
        <translation>한 턴 쉴 키를 고르거나 누르세요</translation>
    </message>
    <message>
        <source>Right:  </source>
        <translation>오른쪽:  </translation>
    </message>
    <message>
        <source>Select or type a key to move right</source>
        <translation>오른쪽으로 이동할 키를 고르거나 누르세요</translation>
    </message>
    <message>
        <source>Up/Left:  </source>
        <translation>왼쪽 위:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/left</source>
        <translation>왼쪽 위 대각선으로 이동할 키를 고르거나 누르세요</translation>
    </message>
    <message>
        <source>Up:  </source>
        <translation>위:  </translation>
    </message>
    <message>
        <source>Select or type a key to move up</source>
        <translation>위로 이동할 키를 고르거나 누르세요</translation>
    </message>
    <message>
        <source>Up/Right:  </source>
        <translation>오른쪽 위:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/right</source>
        <translation>오른쪽 위 대각선으로 이동할 키를 고르거나 누르세요</translation>
    </message>
    <message>
        <source>Wait:  </source>
        <translation>기다리기:  </translation>
    </message>
    <message>
        <source>Select or type a key to wait until end of level</source>
        <translation>사이트가 끝날 때까지 기다릴 키를 고르거나 누르세요</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>조작 설정</translation>
    </message>
    <message>
        <source>Select a saved profile to change your current control settings</source>
        <translation>저장된 프로필을 골라 현재 조작 설정을 바꿉니다</translation>
    </message>
    <message>
        <source>Control Profile:  </source>
        <translation>조작 프로필:  </translation>
    </message>
    <message>
        <source>Save &amp;Profile</source>
        <translation>프로필 저장(&amp;P)</translation>
    </message>
    <message>
        <source>Save your current control profile so it can be recalled later</source>
        <translation>현재 조작 프로필을 저장해 나중에 다시 불러올 수 있게 합니다</translation>
    </message>
    <message>
        <source>&amp;Delete Profile</source>
        <translation>프로필 삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Delete the currently selected user control profile</source>
        <translation>지금 선택한 사용자 조작 프로필을 삭제합니다</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>적용(&amp;S)</translation>
    </message>
    <message>
        <source>Set your current profile selection and return to the game</source>
        <translation>선택한 프로필을 적용하고 게임으로 돌아갑니다</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Abort any changes to your control profile and return to game</source>
        <translation>조작 프로필의 모든 변경을 버리고 게임으로 돌아갑니다</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Help about how to use the control mapping feature</source>
        <translation>키 설정 기능 사용법 도움말</translation>
    </message>
</context>
<context>
    <name>frmDebugMark</name>
    <message>
        <source>Mark Debug Log</source>
        <translation>디버그 로그에 표시하기</translation>
    </message>
    <message>
        <source>Type your comment to be placed with a time stamped marker into the debug log:</source>
        <translation>시간 표시와 함께 디버그 로그에 남길 메모를 입력하세요:</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>날짜 시간</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Ombrix Help</source>
        <translation>Ombrix 도움말</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help file not found&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; should be in the game&apos;s folder, %2.&lt;/p&gt;&lt;p&gt;Starting the game with its launcher, &lt;tt&gt;ombrix&lt;/tt&gt;, links it there.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;도움말 파일을 찾을 수 없음&lt;/h2&gt;&lt;p&gt;도움말 파일 &lt;b&gt;%1&lt;/b&gt;은(는) 게임 폴더 %2에 있어야 합니다.&lt;/p&gt;&lt;p&gt;게임을 실행기 &lt;tt&gt;ombrix&lt;/tt&gt;로 시작하면 그곳에 링크됩니다.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>frmHighScore</name>
    <message>
        <source>Webmaster Lists</source>
        <translation>웹마스터 명단</translation>
    </message>
    <message>
        <source>Webmaster Name</source>
        <translation>웹마스터 이름</translation>
    </message>
    <message>
        <source>Sites Hit</source>
        <translation>클리어</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>점수</translation>
    </message>
    <message>
        <source>Enter player name</source>
        <translation>플레이어 이름 입력</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>난이도:</translation>
    </message>
    <message>
        <source>View the Easy difficulty webmaster list</source>
        <translation>쉬움 난이도의 웹마스터 명단 보기</translation>
    </message>
    <message>
        <source>View the Normal difficulty webmaster list</source>
        <translation>보통 난이도의 웹마스터 명단 보기</translation>
    </message>
    <message>
        <source>View the Hard difficulty webmaster list</source>
        <translation>어려움 난이도의 웹마스터 명단 보기</translation>
    </message>
    <message>
        <source>View the Nightmare difficulty webmaster list</source>
        <translation>악몽 난이도의 웹마스터 명단 보기</translation>
    </message>
    <message>
        <source>Score Board:</source>
        <translation>순위표:</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>개인</translation>
    </message>
    <message>
        <source>View your personal webmaster lists</source>
        <translation>내 개인 웹마스터 명단 보기</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>역대</translation>
    </message>
    <message>
        <source>View the all time higest webmaster lists</source>
        <translation>역대 최고 점수의 웹마스터 명단 보기</translation>
    </message>
    <message>
        <source>Clear &amp;Current List</source>
        <translation>현재 명단 지우기(&amp;C)</translation>
    </message>
    <message>
        <source>Clear the currently displayed webmaster list</source>
        <translation>지금 보이는 웹마스터 명단을 지웁니다</translation>
    </message>
    <message>
        <source>Clear &amp;All Webmaster Lists</source>
        <translation>모든 웹마스터 명단 지우기(&amp;A)</translation>
    </message>
    <message>
        <source>Clear the webmaster lists for all difficulties</source>
        <translation>모든 난이도의 웹마스터 명단을 지웁니다</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>완료(&amp;D)</translation>
    </message>
    <message>
        <source>Return to game</source>
        <translation>게임으로 돌아가기</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: 비어 있음</translation>
    </message>
    <message>
        <source>%1: %2, sites hit %3, score %4</source>
        <translation>%1: %2, 클리어한 사이트 %3, 점수 %4</translation>
    </message>
    <message>
        <source>Your name for place %1</source>
        <translation>%1위에 올릴 이름</translation>
    </message>
    <message>
        <source>You made the list: type your name, then press Enter and Done</source>
        <translation>명단에 올랐어요: 이름을 입력한 뒤 Enter를 누르고 완료를 누르세요</translation>
    </message>
    <message>
        <source>Name in place %1</source>
        <translation>%1위의 이름</translation>
    </message>
    <message>
        <source>%1 stored in place %2</source>
        <translation>%1, %2위에 저장됨</translation>
    </message>
    <message>
        <source>Stored without a name in place %1</source>
        <translation>이름 없이 %1위에 저장됨</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Easy</source>
        <translation>쉬움</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>어려움</translation>
    </message>
    <message>
        <source>Nightmare</source>
        <translation>악몽</translation>
    </message>
    <message>
        <source>Number of sites already hit</source>
        <translation>지금까지 클리어한 사이트 수</translation>
    </message>
    <message>
        <source>Number of remaining reconnects</source>
        <translation>남은 재접속 횟수</translation>
    </message>
    <message>
        <source>Current game difficulty (right click to advance)</source>
        <translation>현재 게임 난이도(오른쪽 클릭으로 다음 난이도)</translation>
    </message>
    <message>
        <source>The all time high score for the current difficulty level</source>
        <translation>현재 난이도의 역대 최고 점수</translation>
    </message>
    <message>
        <source>The current game score</source>
        <translation>현재 게임 점수</translation>
    </message>
    <message>
        <source>Number of viruses currently on the game map</source>
        <translation>지금 맵에 있는 바이러스 수</translation>
    </message>
    <message>
        <source>Sites Hit:</source>
        <translation>클리어:</translation>
    </message>
    <message>
        <source>Reconnects:</source>
        <translation>재접속:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>난이도:</translation>
    </message>
    <message>
        <source>Net Lag:</source>
        <translation>지연:</translation>
    </message>
    <message>
        <source>Current net lag value (duration and status)</source>
        <translation>현재 네트워크 지연(길이와 단계)</translation>
    </message>
    <message>
        <source>Current net lag duration (in turns)</source>
        <translation>현재 네트워크 지연 길이(턴 수)</translation>
    </message>
    <message>
        <source>High Score:</source>
        <translation>최고 점수:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>점수:</translation>
    </message>
    <message>
        <source>Viruses:</source>
        <translation>바이러스:</translation>
    </message>
    <message>
        <source>Current net lag status</source>
        <translation>현재 네트워크 지연 단계</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>재부팅</translation>
    </message>
    <message>
        <source>Backup / Restore</source>
        <translation>백업 / 복원</translation>
    </message>
    <message>
        <source>Anti-Virus Software</source>
        <translation>백신 프로그램</translation>
    </message>
    <message>
        <source>Software Upgrade</source>
        <translation>소프트웨어 업그레이드</translation>
    </message>
    <message>
        <source>Dedicated Line</source>
        <translation>전용선</translation>
    </message>
    <message>
        <source>%1 power-up status</source>
        <translation>파워업 &apos;%1&apos; 상태</translation>
    </message>
    <message>
        <source>Download Time:</source>
        <translation>다운로드 시간:</translation>
    </message>
    <message>
        <source>Remaining power-up download time (in turns)</source>
        <translation>파워업 다운로드 남은 시간(턴 수)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>게임(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>새 게임(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Player Login...</source>
        <translation>플레이어 로그인(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Webmaster Lists...</source>
        <translation>웹마스터 명단(&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>옵션(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>소리(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>격자(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>조작 설정(&amp;C)...</translation>
    </message>
    <message>
        <source>D&amp;own Servers</source>
        <translation>다운된 서버(&amp;O)</translation>
    </message>
    <message>
        <source>Safe &amp;Mode</source>
        <translation>안전 모드(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>난이도(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>쉬움(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>보통(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>어려움(&amp;H)</translation>
    </message>
    <message>
        <source>Night&amp;mare</source>
        <translation>악몽(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Power-Ups</source>
        <translation>파워업(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>재부팅(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Backup/Restore</source>
        <translation>백업/복원(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Anti-Virus Software</source>
        <translation>백신 프로그램(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Software Upgrade</source>
        <translation>소프트웨어 업그레이드(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Dedicated Line</source>
        <translation>전용선(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Power-Up Download</source>
        <translation>파워업 다운로드(&amp;P)</translation>
    </message>
    <message>
        <source>S&amp;tarting Site</source>
        <translation>시작 사이트(&amp;T)</translation>
    </message>
    <message>
        <source>Map Si&amp;ze</source>
        <translation>맵 크기(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Tiny (# x #)</source>
        <translation>아주 작음(&amp;T) (# x #)</translation>
    </message>
    <message>
        <source>&amp;Small (# x #)</source>
        <translation>작음(&amp;S) (# x #)</translation>
    </message>
    <message>
        <source>&amp;Normal (24 x 14)</source>
        <translation>보통(&amp;N) (24 x 14)</translation>
    </message>
    <message>
        <source>&amp;Large (# x #)</source>
        <translation>큼(&amp;L) (# x #)</translation>
    </message>
    <message>
        <source>&amp;Huge (# x #)</source>
        <translation>아주 큼(&amp;H) (# x #)</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>디버그(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Use Debug Log</source>
        <translation>디버그 로그 사용(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Clear Debug Log</source>
        <translation>디버그 로그 지우기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Mark Debug Log...</source>
        <translation>디버그 로그에 표시하기(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Help...          F1</source>
        <translation>도움말(&amp;H)...          F1</translation>
    </message>
    <message>
        <source>How to &amp;Play...</source>
        <translation>게임 방법(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Scoring...</source>
        <translation>점수 계산(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Credits...</source>
        <translation>만든 사람들(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ombrix 정보(&amp;A)...</translation>
    </message>
</context>
<context>
    <name>frmMsgBox</name>
    <message>
        <source>Site Hit</source>
        <translation>사이트 클리어</translation>
    </message>
    <message>
        <source>Player Died</source>
        <translation>플레이어 사망</translation>
    </message>
    <message>
        <source>Play again?</source>
        <translation>다시 할까요?</translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation>보너스 점수</translation>
    </message>
    <message>
        <source>Extra Reconnect</source>
        <translation>추가 재접속</translation>
    </message>
    <message>
        <source>AddPoints Error</source>
        <translation>오류: AddPoints</translation>
    </message>
    <message>
        <source>New Webmaster</source>
        <translation>새 웹마스터</translation>
    </message>
    <message>
        <source>Error: LoadOptions</source>
        <translation>오류: LoadOptions</translation>
    </message>
    <message>
        <source>Error: DebugOpen</source>
        <translation>오류: DebugOpen</translation>
    </message>
    <message>
        <source>Error: SaveOptions</source>
        <translation>오류: SaveOptions</translation>
    </message>
    <message>
        <source>Error: LoadHighScoresError</source>
        <translation>오류: LoadHighScores</translation>
    </message>
    <message>
        <source>Error: WriteHighScoresError</source>
        <translation>오류: WriteHighScores</translation>
    </message>
    <message>
        <source>Start New Game</source>
        <translation>새 게임 시작</translation>
    </message>
    <message>
        <source>Quit Ombrix</source>
        <translation>Ombrix 끝내기</translation>
    </message>
    <message>
        <source>Change Game Difficulty</source>
        <translation>게임 난이도 바꾸기</translation>
    </message>
    <message>
        <source>Change Starting Site Number</source>
        <translation>시작 사이트 바꾸기</translation>
    </message>
    <message>
        <source>Close Log File</source>
        <translation>로그 파일 닫기</translation>
    </message>
    <message>
        <source>About Ombrix</source>
        <translation>Ombrix 정보</translation>
    </message>
    <message>
        <source>Credits for Ombrix</source>
        <translation>Ombrix를 만든 사람들</translation>
    </message>
    <message>
        <source>Controls Help</source>
        <translation>조작 설정 도움말</translation>
    </message>
    <message>
        <source>No Selection Made</source>
        <translation>선택하지 않음</translation>
    </message>
    <message>
        <source>Invalid Profile Name</source>
        <translation>잘못된 프로필 이름</translation>
    </message>
    <message>
        <source>Confirm Profile Replace</source>
        <translation>프로필 덮어쓰기 확인</translation>
    </message>
    <message>
        <source>Delete Control Profile</source>
        <translation>조작 프로필 삭제</translation>
    </message>
    <message>
        <source>Select New Profile</source>
        <translation>새 프로필 선택</translation>
    </message>
    <message>
        <source>Save current control settings?</source>
        <translation>현재 조작 설정을 저장할까요?</translation>
    </message>
    <message>
        <source>Clear Current Webmaster List</source>
        <translation>현재 웹마스터 명단 지우기</translation>
    </message>
    <message>
        <source>Clear All Webmaster Lists</source>
        <translation>모든 웹마스터 명단 지우기</translation>
    </message>
    <message>
        <source>Get ready for your next web search!</source>
        <translation>다음 웹 검색을 준비하세요!</translation>
    </message>
    <message>
        <source>Poor little suicidal mouse! Lucky, lucky virus!</source>
        <translation>제 발로 죽으러 간 불쌍한 꼬마 생쥐! 바이러스는 운도 좋지!</translation>
    </message>
    <message>
        <source>You have been infected by an ombrix! Attempting to restore soul from backup.</source>
        <translation>ombrix에 감염됐어요! 백업에서 영혼을 복원하는 중이에요.</translation>
    </message>
    <message>
        <source>Walked right into that one, didn&apos;t you?</source>
        <translation>제 발로 걸어 들어갔네요, 그렇죠?</translation>
    </message>
    <message>
        <source>That was a trapped link set up by those nasty viruses!  You are dead!</source>
        <translation>고약한 바이러스들이 쳐 놓은 함정 링크였어요! 죽고 말았어요!</translation>
    </message>
    <message>
        <source>That link lead you right to an infected site!  You are dead!</source>
        <translation>그 링크는 곧장 감염된 칸으로 이어져 있었어요! 죽고 말았어요!</translation>
    </message>
    <message>
        <source>Sleeping mice make easy prey for those nasty little viruses!</source>
        <translation>졸고 있는 생쥐는 고약한 꼬마 바이러스들의 손쉬운 먹잇감이죠!</translation>
    </message>
    <message>
        <source>You are one dead little mouse!</source>
        <translation>완전히 죽어 버린 꼬마 생쥐가 됐네요!</translation>
    </message>
    <message>
        <source>Soul file irretrievable! Game Over!</source>
        <translation>영혼 파일을 되살릴 수 없어요! 게임 오버!</translation>
    </message>
    <message>
        <source>Would you like to play another game?</source>
        <translation>한 게임 더 할까요?</translation>
    </message>
    <message>
        <source>Amazing!  You hit the site without having to link!</source>
        <translation>놀라워요! 링크 한 번 없이 사이트를 클리어했어요!</translation>
    </message>
    <message>
        <source>This is unheard of!  You have earned an extra reconnect but you already have the maximum number of reconnects!</source>
        <translation>전대미문! 추가 재접속을 얻었지만 재접속이 이미 최대예요!</translation>
    </message>
    <message>
        <source>Unbelieveable!  You have earned an extra reconnect!</source>
        <translation>믿을 수 없어요! 추가 재접속을 얻었어요!</translation>
    </message>
    <message>
        <source>Keep going, webmaster!</source>
        <translation>계속 달려요, 웹마스터!</translation>
    </message>
    <message>
        <source>Well done!  A new high score!</source>
        <translation>잘했어요! 새 최고 점수예요!</translation>
    </message>
    <message>
        <source>You shall be added to the webmaster lists!</source>
        <translation>웹마스터 명단에 오르게 됩니다!</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, easy difficulty webmaster list?</source>
        <translation>쉬움 난이도의 개인 웹마스터 명단을 모두 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, normal difficulty webmaster list?</source>
        <translation>보통 난이도의 개인 웹마스터 명단을 모두 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, hard difficulty webmaster list?</source>
        <translation>어려움 난이도의 개인 웹마스터 명단을 모두 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, nightmare difficulty webmaster list?</source>
        <translation>악몽 난이도의 개인 웹마스터 명단을 모두 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, easy difficulty webmaster list?</source>
        <translation>쉬움 난이도의 역대 웹마스터 명단을 모두 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, normal difficulty webmaster list?</source>
        <translation>보통 난이도의 역대 웹마스터 명단을 모두 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, hard difficulty webmaster list?</source>
        <translation>어려움 난이도의 역대 웹마스터 명단을 모두 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, nightmare difficulty webmaster list?</source>
        <translation>악몽 난이도의 역대 웹마스터 명단을 모두 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear ALL of the webmaster lists?</source>
        <translation>웹마스터 명단을 정말 &quot;전부&quot; 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to open high score file</source>
        <translation>최고 점수 파일을 열지 못했습니다</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>오버플로</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>첨자가 범위를 벗어남</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>형식이 일치하지 않음</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>파일을 찾을 수 없음</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>장치 입출력 오류</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>디스크가 가득 참</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>파일 끝을 넘어서 읽음</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>경로/파일 접근 오류</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>Failed to open debug log</source>
        <translation>디버그 로그를 열지 못했습니다</translation>
    </message>
    <message>
        <source>Please check file I/O accessability</source>
        <translation>파일 입출력에 접근할 수 있는지 확인하세요</translation>
    </message>
    <message>
        <source>Starting a new game will end the game in progress.</source>
        <translation>새 게임을 시작하면 진행 중인 게임이 끝납니다.</translation>
    </message>
    <message>
        <source>Do you want to end the current game?</source>
        <translation>현재 게임을 끝내시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit and loose your game in progress?</source>
        <translation>정말 끝내고 진행 중인 게임을 잃으시겠습니까?</translation>
    </message>
    <message>
        <source>Changing the game difficulty to easy will start a new game.</source>
        <translation>게임 난이도를 쉬움으로 바꾸면 새 게임이 시작됩니다.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to normal will start a new game.</source>
        <translation>게임 난이도를 보통으로 바꾸면 새 게임이 시작됩니다.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to hard will start a new game.</source>
        <translation>게임 난이도를 어려움으로 바꾸면 새 게임이 시작됩니다.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to nightmare will start a new game.</source>
        <translation>게임 난이도를 악몽으로 바꾸면 새 게임이 시작됩니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to loose your game in progress?</source>
        <translation>정말 진행 중인 게임을 잃으시겠습니까?</translation>
    </message>
    <message>
        <source>Would you like to save the existing log file?</source>
        <translation>기존 로그 파일을 남겨 둘까요?</translation>
    </message>
    <message>
        <source>Do you want to save your current temporary control profile before selecting a new one?</source>
        <translation>새 프로필을 고르기 전에 현재 임시 조작 프로필을 저장할까요?</translation>
    </message>
    <message>
        <source>Your current control settings have not been saved as a permant profile and will not be available the next time you launch Ombrix.</source>
        <translation>현재 조작 설정은 영구 프로필로 저장되지 않아서 다음에 Ombrix를 실행할 때는 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Do you wish to save them now?  (Click &apos;yes&apos; to create a new control profile or &apos;no&apos; to continue playing with your temporary settings.)</source>
        <translation>지금 저장할까요? (새 조작 프로필을 만들려면 &apos;예&apos;를, 임시 설정으로 계속 플레이하려면 &apos;아니요&apos;를 클릭하세요.)</translation>
    </message>
    <message>
        <source>Tansy (the mouse character which is you) is controlled entirely by the keyboard.  Included on the controls window is the complete set of commands used to control Tansy and their current settings.  Change the key mappings for those commands by selecting the appropriate command with the mouse and then either pressing the desired key or selecting from the dropdown list to use one of the available special keys.</source>
        <translation>탠지(여러분이 맡은 생쥐 캐릭터)는 키보드로만 조종합니다. 조작 설정 창에는 탠지를 조종하는 모든 명령과 지금 설정된 키가 나와 있습니다. 명령의 키를 바꾸려면 마우스로 해당 명령을 고른 다음, 원하는 키를 누르거나 드롭다운 목록에서 사용할 수 있는 특수 키 중 하나를 고르세요.</translation>
    </message>
    <message>
        <source>You can select one of the default control profiles from the list in the upper left of the window or you can make your own conrol profile.  Custom profiles can be saved using the &apos;Save Profile&apos; button so that it can be easilly recalled by later games.</source>
        <translation>창 왼쪽 위의 목록에서 기본 조작 프로필 중 하나를 고르거나, 나만의 조작 프로필을 만들 수 있습니다. 직접 만든 프로필은 &apos;프로필 저장&apos; 버튼으로 저장해 두면 다음 게임에서 쉽게 불러올 수 있습니다.</translation>
    </message>
    <message>
        <source>Refer to the Ombrix help file for more information about the games commands and how to play Ombrix.</source>
        <translation>게임 명령과 Ombrix 게임 방법에 대한 자세한 내용은 Ombrix 도움말 파일을 참고하세요.</translation>
    </message>
    <message>
        <source>You have not made any selection.</source>
        <translation>아무것도 선택하지 않았습니다.</translation>
    </message>
    <message>
        <source>Please type your selection or choose a selection from the list.  Click &apos;Cancel&apos; to abort.</source>
        <translation>입력하거나 목록에서 고르세요. 그만두려면 &apos;취소&apos;를 클릭하세요.</translation>
    </message>
    <message>
        <source>You cannot use a profile name reserved for the default configurations.</source>
        <translation>기본 설정용으로 예약된 프로필 이름은 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Please select a different profile name.</source>
        <translation>다른 프로필 이름을 고르세요.</translation>
    </message>
    <message>
        <source>(Click &apos;No&apos; to choose a different profile name to save as)</source>
        <translation>(다른 이름으로 저장하려면 &apos;아니요&apos;를 클릭하세요)</translation>
    </message>
    <message>
        <source>Written by: the Ombrix developers</source>
        <translation>만든 이: Ombrix 개발자들</translation>
    </message>
    <message>
        <source>The source and the latest version come with the Ombrix project&apos;s source tree.</source>
        <translation>소스와 최신 버전은 Ombrix 프로젝트의 소스 트리에 들어 있습니다.</translation>
    </message>
    <message>
        <source>Thanks to the makers of Qt, eSpeak NG, SoX, LAME and libmpg123,</source>
        <translation>Qt, eSpeak NG, SoX, LAME, libmpg123을 만든 분들,</translation>
    </message>
    <message>
        <source>and to everyone who plays Tansy&apos;s game.</source>
        <translation>그리고 탠지의 게임을 즐기는 모든 분께 감사드립니다.</translation>
    </message>
    <message>
        <source>--Game Development--</source>
        <translation>--게임 개발--</translation>
    </message>
    <message>
        <source>Design and Programming . . . . . . the Ombrix developers</source>
        <translation>디자인과 프로그래밍 . . . . . . Ombrix 개발자들</translation>
    </message>
    <message>
        <source>Based on . . . . . . the classic terminal chase games by their many authors</source>
        <translation>원작 . . . . . . 수많은 작가가 만든 고전 터미널 추격 게임</translation>
    </message>
    <message>
        <source>Help file . . . . . . the Ombrix developers</source>
        <translation>도움말 파일 . . . . . . Ombrix 개발자들</translation>
    </message>
    <message>
        <source>Cipher code . . . . . . the Ombrix developers</source>
        <translation>암호화 코드 . . . . . . Ombrix 개발자들</translation>
    </message>
    <message>
        <source>ProgBar object . . . . . . the Ombrix developers, on Qt Widgets</source>
        <translation>ProgBar 객체 . . . . . . Ombrix 개발자들, Qt Widgets 기반</translation>
    </message>
    <message>
        <source>--Art--</source>
        <translation>--그래픽--</translation>
    </message>
    <message>
        <source>Tansy, Dead Tansy &amp; Infected Server . . . . . . the Ombrix developers</source>
        <translation>탠지, 쓰러진 탠지, 감염된 서버 . . . . . . Ombrix 개발자들</translation>
    </message>
    <message>
        <source>Virus . . . . . . the Ombrix developers</source>
        <translation>바이러스 . . . . . . Ombrix 개발자들</translation>
    </message>
    <message>
        <source>--Sound--</source>
        <translation>--사운드--</translation>
    </message>
    <message>
        <source>Computer Voice . . . . . . eSpeak NG, with effects by SoX, encoded by LAME, played by libmpg123 and Qt</source>
        <translation>컴퓨터 음성 . . . . . . eSpeak NG, 효과는 SoX, 인코딩은 LAME, 재생은 libmpg123과 Qt</translation>
    </message>
    <message>
        <source>Congradulations!  You have eluded the viruses and hit site number %1!</source>
        <translation>축하해요! 바이러스를 따돌리고 %1번 사이트를 클리어했어요!</translation>
    </message>
    <message numerus="yes">
        <source>Life program re-initialized. You now have %n reconnects remaining. Get ready to try again!</source>
        <translation>
            <numerusform>생명 프로그램을 다시 초기화했어요. 재접속이 %n번 남았어요. 다시 도전할 준비를 하세요!</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus %1 points awarded!</source>
        <translation>보너스 %1점 획득!</translation>
    </message>
    <message numerus="yes">
        <source>Good job!  You hit the site making only %n moves!</source>
        <translation>
            <numerusform>잘했어요! 단 %n번 이동만으로 사이트를 클리어했어요!</numerusform>
        </translation>
    </message>
    <message>
        <source>You get %1 extra points instead!</source>
        <translation>대신 추가 점수 %1점을 받아요!</translation>
    </message>
    <message>
        <source>Invalid score event [%1]</source>
        <translation>잘못된 점수 이벤트 [%1]</translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation>오류 #%1</translation>
    </message>
    <message>
        <source>Error opening the options file (%1).  Default game option profile will be used.</source>
        <translation>옵션 파일을 여는 중 오류가 났습니다(%1). 기본 게임 옵션을 사용합니다.</translation>
    </message>
    <message>
        <source>Error (%1): %2</source>
        <translation>오류(%1): %2</translation>
    </message>
    <message>
        <source>Error saving the options file (%1).  Your settings of this session could not be kept.</source>
        <translation>옵션 파일을 저장하는 중 오류가 났습니다(%1). 이번 세션의 설정을 보관하지 못했습니다.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>오류: %1</translation>
    </message>
    <message numerus="yes">
        <source>Would you like to abandon your current game and start a new one with %n sites already hit?</source>
        <translation>
            <numerusform>현재 게임을 포기하고 사이트 %n개를 클리어한 상태로 새 게임을 시작할까요?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite your existing %1 profile?</source>
        <translation>기존 프로필 &apos;%1&apos;을(를) 정말 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the &apos;%1&apos; control profile?</source>
        <translation>조작 프로필 &apos;%1&apos;을(를) 정말 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>A copy of the damaged file was kept as %1.</source>
        <translation>손상된 파일의 사본을 %1(으)로 보관했습니다.</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be made (%1); it is not replaced until one can be.</source>
        <translation>손상된 파일의 사본을 만들 수 없었습니다(%1). 사본을 만들 수 있을 때까지 이 파일은 바뀌지 않습니다.</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>경로: %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>Error: DebugWrite</source>
        <translation>오류: DebugWrite</translation>
    </message>
    <message>
        <source>Writing the debug log failed (%1).  The log stops here and goes on after a line marking the gap once it can be written again.</source>
        <translation>디버그 로그를 쓰지 못했습니다(%1). 로그는 여기서 끊기며, 다시 쓸 수 있게 되면 끊긴 곳을 표시하는 줄을 넣은 뒤 이어서 기록합니다.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>frmSelect</name>
    <message>
        <source>Type or click on your selection</source>
        <translation>입력하거나 클릭해서 고르세요</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Save Control Profile As</source>
        <translation>조작 프로필을 다른 이름으로 저장</translation>
    </message>
</context>
</TS>
