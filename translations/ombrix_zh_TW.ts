<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Announcer</name>
    <message>
        <source>up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>已逾時</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>上方 %1 格</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>下方 %1 格</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>左方 %1 格</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>右方 %1 格</translation>
    </message>
    <message>
        <source>on her cell</source>
        <translation>就在她所在的格子</translation>
    </message>
    <message>
        <source>1 virus left</source>
        <translation>還剩 1 隻病毒</translation>
    </message>
    <message>
        <source>%1 viruses left</source>
        <translation>還剩 %1 隻病毒</translation>
    </message>
    <message>
        <source>nearest virus: %1; %2</source>
        <translation>最近的病毒：%1；%2</translation>
    </message>
    <message>
        <source>the link landed on an infected cell</source>
        <translation>連結落在感染格上</translation>
    </message>
    <message>
        <source>the link landed on a virus</source>
        <translation>連結落在病毒身上</translation>
    </message>
    <message>
        <source>she walked onto an infected cell</source>
        <translation>她走進了感染格</translation>
    </message>
    <message>
        <source>she walked onto a virus</source>
        <translation>她撞上了病毒</translation>
    </message>
    <message>
        <source>a virus caught her waiting</source>
        <translation>她在等待時被病毒抓到了</translation>
    </message>
    <message>
        <source>a virus reached her</source>
        <translation>病毒抓到了她</translation>
    </message>
    <message>
        <source>1 reconnect left</source>
        <translation>還剩 1 次重新連線</translation>
    </message>
    <message>
        <source>%1 reconnects left</source>
        <translation>還剩 %1 次重新連線</translation>
    </message>
    <message>
        <source>Tansy</source>
        <translation>坦茜</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>病毒</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>感染格</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>第 %1 列，第 %2 行</translation>
    </message>
    <message>
        <source>No game is running: F2 starts a new game</source>
        <translation>目前沒有進行中的遊戲：按 F2 開始新遊戲</translation>
    </message>
    <message>
        <source>Can&apos;t move there</source>
        <translation>那裡走不過去</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>往%1移動</translation>
    </message>
    <message>
        <source>Waiting until the site ends</source>
        <translation>等待，直到網站結束</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>暫停一回合</translation>
    </message>
    <message>
        <source>Link refused: timed out</source>
        <translation>連結遭拒：已逾時</translation>
    </message>
    <message>
        <source>Linked to %1</source>
        <translation>連結到%1</translation>
    </message>
    <message>
        <source>Power-ups are not available</source>
        <translation>道具目前無法使用</translation>
    </message>
    <message>
        <source>No command on this key</source>
        <translation>這個按鍵沒有指令</translation>
    </message>
    <message>
        <source>A virus died on an infected cell</source>
        <translation>一隻病毒死在感染格上</translation>
    </message>
    <message>
        <source>%1 viruses died on infected cells</source>
        <translation>%1 隻病毒死在感染格上</translation>
    </message>
    <message>
        <source>Score %L1, up %L2</source>
        <translation>得分 %L1，增加 %L2</translation>
    </message>
    <message>
        <source>Extra reconnect</source>
        <translation>額外重新連線</translation>
    </message>
    <message>
        <source>Site %1 hit</source>
        <translation>網站 %1 清理完畢</translation>
    </message>
    <message>
        <source>Tansy died: %1</source>
        <translation>坦茜死掉了：%1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>遊戲結束</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新遊戲</translation>
    </message>
    <message>
        <source>New site: Tansy at %1</source>
        <translation>新網站：坦茜在%1</translation>
    </message>
    <message>
        <source>Net lag timed out: no more links on this site</source>
        <translation>網路延遲逾時：這個網站不能再連結了</translation>
    </message>
    <message>
        <source>Net lag %1</source>
        <translation>網路延遲：%1</translation>
    </message>
    <message>
        <source>Tansy at %1</source>
        <translation>坦茜在%1</translation>
    </message>
    <message>
        <source>top</source>
        <translation>最上面</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>最下面</translation>
    </message>
    <message>
        <source>at the edge: %1</source>
        <translation>在邊緣：%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>no virus</source>
        <translation>沒有病毒</translation>
    </message>
    <message>
        <source>viruses %1</source>
        <translation>病毒：%1</translation>
    </message>
    <message>
        <source>infected cells next to her: %1</source>
        <translation>她旁邊的感染格：%1</translation>
    </message>
    <message>
        <source>%1 in column %2</source>
        <translation>第 %2 行有%1</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>第 %1 列：%2</translation>
    </message>
    <message>
        <source>%1 in row %2</source>
        <translation>第 %2 列有%1</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>Score %L1</source>
        <translation>得分 %L1</translation>
    </message>
    <message>
        <source>sites hit %1</source>
        <translation>已清理網站 %1</translation>
    </message>
    <message>
        <source>no reconnect left</source>
        <translation>沒有重新連線了</translation>
    </message>
    <message>
        <source>no net lag on Easy</source>
        <translation>簡單難度沒有網路延遲</translation>
    </message>
    <message>
        <source>net lag %1, %2</source>
        <translation>網路延遲 %1，%2</translation>
    </message>
    <message>
        <source>difficulty %1</source>
        <translation>難度：%1</translation>
    </message>
    <message>
        <source>in blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>in red: the most viruses a site holds</source>
        <translation>紅色：網站的病毒數已達上限</translation>
    </message>
    <message>
        <source>black: timed out</source>
        <translation>黑色：已逾時</translation>
    </message>
    <message>
        <source>red band</source>
        <translation>紅色等級</translation>
    </message>
    <message>
        <source>yellow band</source>
        <translation>黃色等級</translation>
    </message>
    <message>
        <source>blue band</source>
        <translation>藍色等級</translation>
    </message>
    <message>
        <source>no lag</source>
        <translation>沒有延遲</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>%1 列 %2 行</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>最近的 %1</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>走不通</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>Link refused, timed out</source>
        <translation>連結遭拒，已逾時</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>連結到 %1</translation>
    </message>
    <message>
        <source>No power-ups</source>
        <translation>沒有道具</translation>
    </message>
    <message>
        <source>No command</source>
        <translation>沒有指令</translation>
    </message>
    <message>
        <source>crash %1</source>
        <translation>相撞 %1</translation>
    </message>
    <message>
        <source>virus died</source>
        <translation>病毒死掉</translation>
    </message>
    <message>
        <source>%1 viruses died</source>
        <translation>%1 隻病毒死掉</translation>
    </message>
    <message>
        <source>+%L1</source>
        <translation>+%L1</translation>
    </message>
    <message>
        <source>extra reconnect</source>
        <translation>額外重新連線</translation>
    </message>
    <message>
        <source>site %1 hit</source>
        <translation>網站 %1 清理完畢</translation>
    </message>
    <message>
        <source>dead, %1</source>
        <translation>死掉了，%1</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>遊戲結束</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>新遊戲</translation>
    </message>
    <message>
        <source>new site, %1</source>
        <translation>新網站，%1</translation>
    </message>
    <message>
        <source>lag timed out</source>
        <translation>延遲逾時</translation>
    </message>
    <message>
        <source>lag %1</source>
        <translation>延遲 %1</translation>
    </message>
    <message>
        <source>%1 viruses crashed at %2</source>
        <translation>%1 隻病毒相撞：%2</translation>
    </message>
    <message>
        <source>top edge</source>
        <translation>最上面</translation>
    </message>
    <message>
        <source>bottom edge</source>
        <translation>最下面</translation>
    </message>
    <message>
        <source>left edge</source>
        <translation>最左邊</translation>
    </message>
    <message>
        <source>right edge</source>
        <translation>最右邊</translation>
    </message>
    <message>
        <source>%1 viruses: %2</source>
        <translation>%1 隻病毒：%2</translation>
    </message>
    <message>
        <source>no infected cell</source>
        <translation>沒有感染格</translation>
    </message>
    <message>
        <source>%1 infected: %2</source>
        <translation>%1 個感染格：%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>The keypad plays with Num Lock on; with Num Lock off the screen reader&apos;s desktop layout takes it. F1 has the details</source>
        <translation type="vanished">開啟 Num Lock 時用數字鍵盤玩；關閉 Num Lock 時，螢幕報讀軟體的桌面配置會佔用數字鍵盤。詳情請按 F1</translation>
    </message>
    <message>
        <source>edge, %1</source>
        <translation>邊緣，%1</translation>
    </message>
    <message>
        <source>Speech terse</source>
        <translation>語音：精簡</translation>
    </message>
    <message>
        <source>Speech normal</source>
        <translation>語音：一般</translation>
    </message>
    <message>
        <source>Speech full</source>
        <translation>語音：完整</translation>
    </message>
    <message>
        <source>With the screen reader&apos;s desktop layout the keypad is the screen reader&apos;s, Num Lock on or off: play on the digit keys above the letters. F1 has the details</source>
        <translation type="unfinished"></translation>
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
        <translation>用法：ombrix [--help | --version]

Ombrix 是用鍵盤玩的回合制遊戲：
操控小老鼠坦茜穿越網站，
讓追著她跑的病毒互相撞毀。

不加選項時會開啟遊戲視窗。遊戲會把選項、站長榜和偵錯記錄存放在
${XDG_DATA_HOME:-~/.local/share}/ombrix 中。

  -h, --help     顯示這份說明後結束
  -V, --version  顯示版本後結束

也接受 Qt 本身的選項，例如 -platform。
在遊戲中按 F1 可開啟完整說明；另請參閱 ombrix(6)。
</translation>
    </message>
    <message>
        <source>ombrix: cannot open the display %1 to show the game on
</source>
        <translation>ombrix：無法開啟顯示環境 %1 來顯示遊戲
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: DISPLAY is not set
</source>
        <translation>ombrix：沒有可顯示遊戲的顯示環境：未設定 DISPLAY
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set
</source>
        <translation>ombrix：沒有可顯示遊戲的顯示環境：DISPLAY 和 WAYLAND_DISPLAY 都未設定
</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>not a plain file (a folder, a device, a pipe or a socket); it is left alone</source>
        <translation>不是一般檔案（而是資料夾、裝置、管道或通訊端），保持原樣不動</translation>
    </message>
    <message>
        <source>larger than 64 MB, more than any file of the game; it is left alone</source>
        <translation>大於 64 MB，遊戲的檔案都不會這麼大；保持原樣不動</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Ombrix is already running from this folder (process %1).  Close it before starting another.</source>
        <translation>Ombrix 已經在這個資料夾中執行（處理程序 %1）。請先關閉它，再啟動另一個。</translation>
    </message>
    <message>
        <source>Ombrix is already running from this folder.  Close it before starting another.</source>
        <translation>Ombrix 已經在這個資料夾中執行。請先關閉它，再啟動另一個。</translation>
    </message>
</context>
<context>
    <name>MapAccessible</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1，第 %2 列，第 %3 行</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地圖</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>已逾時</translation>
    </message>
    <message>
        <source>red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Net lag</source>
        <translation>網路延遲</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1 band</source>
        <translation>%1等級</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空的</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>病毒</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>感染格</translation>
    </message>
    <message>
        <source>dead Tansy</source>
        <translation>死掉的坦茜</translation>
    </message>
    <message>
        <source>Tansy</source>
        <translation>坦茜</translation>
    </message>
</context>
<context>
    <name>frmCommandList</name>
    <message>
        <source>Number Pad (Default)</source>
        <translation>數字鍵盤（預設）</translation>
    </message>
    <message>
        <source>Keyboard Left</source>
        <translation>鍵盤左側</translation>
    </message>
    <message>
        <source>Keyboard Right</source>
        <translation>鍵盤右側</translation>
    </message>
    <message>
        <source>Old School (larn)</source>
        <translation>懷舊風 (larn)</translation>
    </message>
    <message>
        <source>(Temporary)</source>
        <translation>（暫時）</translation>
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
        <translation>連結：  </translation>
    </message>
    <message>
        <source>Select or type a key to randomly link to another server</source>
        <translation>選取或按下一個按鍵，用來隨機連結到另一台伺服器</translation>
    </message>
    <message>
        <source>Down/Left:  </source>
        <translation>左下：  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/left</source>
        <translation>選取或按下一個按鍵，用來往左下斜走</translation>
    </message>
    <message>
        <source>Down:  </source>
        <translation>下：  </translation>
    </message>
    <message>
        <source>Select or type a key to move down</source>
        <translation>選取或按下一個按鍵，用來往下走</translation>
    </message>
    <message>
        <source>Down/Right:  </source>
        <translation>右下：  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/right</source>
        <translation>選取或按下一個按鍵，用來往右下斜走</translation>
    </message>
    <message>
        <source>Left:  </source>
        <translation>左：  </translation>
    </message>
    <message>
        <source>Select or type a key to move left</source>
        <translation>選取或按下一個按鍵，用來往左走</translation>
    </message>
    <message>
        <source>Pause:  </source>
        <translation>暫停：  </translation>
    </message>
    <message>
        <source>Select or type a key to pause for one turn</source>
        <translation>選取或按下一個按鍵，用來暫停一回合</translation>
    </message>
    <message>
        <source>Right:  </source>
        <translation>右：  </translation>
    </message>
    <message>
        <source>Select or type a key to move right</source>
        <translation>選取或按下一個按鍵，用來往右走</translation>
    </message>
    <message>
        <source>Up/Left:  </source>
        <translation>左上：  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/left</source>
        <translation>選取或按下一個按鍵，用來往左上斜走</translation>
    </message>
    <message>
        <source>Up:  </source>
        <translation>上：  </translation>
    </message>
    <message>
        <source>Select or type a key to move up</source>
        <translation>選取或按下一個按鍵，用來往上走</translation>
    </message>
    <message>
        <source>Up/Right:  </source>
        <translation>右上：  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/right</source>
        <translation>選取或按下一個按鍵，用來往右上斜走</translation>
    </message>
    <message>
        <source>Wait:  </source>
        <translation>等待：  </translation>
    </message>
    <message>
        <source>Select or type a key to wait until end of level</source>
        <translation>選取或按下一個按鍵，用來一直等到網站結束</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>操控設定</translation>
    </message>
    <message>
        <source>Select a saved profile to change your current control settings</source>
        <translation>選取一個已儲存的設定檔，換掉目前的操控設定</translation>
    </message>
    <message>
        <source>Control Profile:  </source>
        <translation>操控設定檔：  </translation>
    </message>
    <message>
        <source>Save &amp;Profile</source>
        <translation>儲存設定檔(&amp;P)</translation>
    </message>
    <message>
        <source>Save your current control profile so it can be recalled later</source>
        <translation>儲存目前的操控設定檔，之後可以再叫出來用</translation>
    </message>
    <message>
        <source>&amp;Delete Profile</source>
        <translation>刪除設定檔(&amp;D)</translation>
    </message>
    <message>
        <source>Delete the currently selected user control profile</source>
        <translation>刪除目前選取的自訂操控設定檔</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>套用(&amp;S)</translation>
    </message>
    <message>
        <source>Set your current profile selection and return to the game</source>
        <translation>套用選取的設定檔並回到遊戲</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Abort any changes to your control profile and return to game</source>
        <translation>放棄對操控設定檔的所有變更並回到遊戲</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Help about how to use the control mapping feature</source>
        <translation>如何設定按鍵的說明</translation>
    </message>
</context>
<context>
    <name>frmDebugMark</name>
    <message>
        <source>Mark Debug Log</source>
        <translation>標記偵錯記錄</translation>
    </message>
    <message>
        <source>Type your comment to be placed with a time stamped marker into the debug log:</source>
        <translation>輸入你的註解，它會連同時間標記一起寫入偵錯記錄：</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>日期 時間</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>確定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Ombrix Help</source>
        <translation>Ombrix 說明</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help file not found&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; should be in the game&apos;s folder, %2.&lt;/p&gt;&lt;p&gt;Starting the game with its launcher, &lt;tt&gt;ombrix&lt;/tt&gt;, links it there.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;找不到說明檔&lt;/h2&gt;&lt;p&gt;說明檔 &lt;b&gt;%1&lt;/b&gt; 應該放在遊戲的資料夾 %2 中。&lt;/p&gt;&lt;p&gt;用遊戲的啟動器 &lt;tt&gt;ombrix&lt;/tt&gt; 啟動遊戲，就會把它連結到那裡。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>frmHighScore</name>
    <message>
        <source>Webmaster Lists</source>
        <translation>站長榜</translation>
    </message>
    <message>
        <source>Webmaster Name</source>
        <translation>站長名稱</translation>
    </message>
    <message>
        <source>Sites Hit</source>
        <translation>已清理網站</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Enter player name</source>
        <translation>輸入玩家名稱</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>難度：</translation>
    </message>
    <message>
        <source>View the Easy difficulty webmaster list</source>
        <translation>檢視「簡單」難度的站長榜</translation>
    </message>
    <message>
        <source>View the Normal difficulty webmaster list</source>
        <translation>檢視「普通」難度的站長榜</translation>
    </message>
    <message>
        <source>View the Hard difficulty webmaster list</source>
        <translation>檢視「困難」難度的站長榜</translation>
    </message>
    <message>
        <source>View the Nightmare difficulty webmaster list</source>
        <translation>檢視「惡夢」難度的站長榜</translation>
    </message>
    <message>
        <source>Score Board:</source>
        <translation>排行榜：</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>個人</translation>
    </message>
    <message>
        <source>View your personal webmaster lists</source>
        <translation>檢視你的個人站長榜</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>歷代</translation>
    </message>
    <message>
        <source>View the all time higest webmaster lists</source>
        <translation>檢視歷代最高分的站長榜</translation>
    </message>
    <message>
        <source>Clear &amp;Current List</source>
        <translation>清除目前榜單(&amp;C)</translation>
    </message>
    <message>
        <source>Clear the currently displayed webmaster list</source>
        <translation>清除目前顯示的站長榜</translation>
    </message>
    <message>
        <source>Clear &amp;All Webmaster Lists</source>
        <translation>清除所有站長榜(&amp;A)</translation>
    </message>
    <message>
        <source>Clear the webmaster lists for all difficulties</source>
        <translation>清除所有難度的站長榜</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>完成(&amp;D)</translation>
    </message>
    <message>
        <source>Return to game</source>
        <translation>回到遊戲</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1：空白</translation>
    </message>
    <message>
        <source>%1: %2, sites hit %3, score %4</source>
        <translation>%1：%2，已清理網站 %3，得分 %4</translation>
    </message>
    <message>
        <source>Your name for place %1</source>
        <translation>第 %1 名的名稱</translation>
    </message>
    <message>
        <source>You made the list: type your name, then press Enter and Done</source>
        <translation>你上榜了：輸入你的名稱，然後按 Enter 再按「完成」</translation>
    </message>
    <message>
        <source>Name in place %1</source>
        <translation>第 %1 名的名稱</translation>
    </message>
    <message>
        <source>%1 stored in place %2</source>
        <translation>%1 已記入第 %2 名</translation>
    </message>
    <message>
        <source>Stored without a name in place %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Easy</source>
        <translation>簡單</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>困難</translation>
    </message>
    <message>
        <source>Nightmare</source>
        <translation>惡夢</translation>
    </message>
    <message>
        <source>Number of sites already hit</source>
        <translation>已清理的網站數</translation>
    </message>
    <message>
        <source>Number of remaining reconnects</source>
        <translation>剩下的重新連線次數</translation>
    </message>
    <message>
        <source>Current game difficulty (right click to advance)</source>
        <translation>目前的遊戲難度（按右鍵切換到下一個）</translation>
    </message>
    <message>
        <source>The all time high score for the current difficulty level</source>
        <translation>目前難度的歷代最高分</translation>
    </message>
    <message>
        <source>The current game score</source>
        <translation>這局遊戲的得分</translation>
    </message>
    <message>
        <source>Number of viruses currently on the game map</source>
        <translation>地圖上目前的病毒數</translation>
    </message>
    <message>
        <source>Sites Hit:</source>
        <translation>已清理網站：</translation>
    </message>
    <message>
        <source>Reconnects:</source>
        <translation>重新連線：</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>難度：</translation>
    </message>
    <message>
        <source>Net Lag:</source>
        <translation>延遲：</translation>
    </message>
    <message>
        <source>Current net lag value (duration and status)</source>
        <translation>目前的網路延遲（時間長短與等級）</translation>
    </message>
    <message>
        <source>Current net lag duration (in turns)</source>
        <translation>目前網路延遲的長度（回合數）</translation>
    </message>
    <message>
        <source>High Score:</source>
        <translation>最高分：</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>得分：</translation>
    </message>
    <message>
        <source>Viruses:</source>
        <translation>病毒：</translation>
    </message>
    <message>
        <source>Current net lag status</source>
        <translation>目前的網路延遲等級</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重新開機</translation>
    </message>
    <message>
        <source>Backup / Restore</source>
        <translation>備份 / 還原</translation>
    </message>
    <message>
        <source>Anti-Virus Software</source>
        <translation>防毒軟體</translation>
    </message>
    <message>
        <source>Software Upgrade</source>
        <translation>軟體升級</translation>
    </message>
    <message>
        <source>Dedicated Line</source>
        <translation>專線</translation>
    </message>
    <message>
        <source>%1 power-up status</source>
        <translation>道具「%1」的狀態</translation>
    </message>
    <message>
        <source>Download Time:</source>
        <translation>下載時間：</translation>
    </message>
    <message>
        <source>Remaining power-up download time (in turns)</source>
        <translation>道具剩下的下載時間（回合數）</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>遊戲(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新遊戲(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Player Login...</source>
        <translation>玩家登入(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Webmaster Lists...</source>
        <translation>站長榜(&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>結束(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>選項(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>音效(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>格線(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>操控設定(&amp;C)...</translation>
    </message>
    <message>
        <source>D&amp;own Servers</source>
        <translation>當機的伺服器(&amp;O)</translation>
    </message>
    <message>
        <source>Safe &amp;Mode</source>
        <translation>安全模式(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>難度(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>簡單(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>普通(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>困難(&amp;H)</translation>
    </message>
    <message>
        <source>Night&amp;mare</source>
        <translation>惡夢(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Power-Ups</source>
        <translation>道具(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>重新開機(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Backup/Restore</source>
        <translation>備份/還原(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Anti-Virus Software</source>
        <translation>防毒軟體(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Software Upgrade</source>
        <translation>軟體升級(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Dedicated Line</source>
        <translation>專線(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Power-Up Download</source>
        <translation>道具下載(&amp;P)</translation>
    </message>
    <message>
        <source>S&amp;tarting Site</source>
        <translation>起始網站(&amp;T)</translation>
    </message>
    <message>
        <source>Map Si&amp;ze</source>
        <translation>地圖大小(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Tiny (# x #)</source>
        <translation>迷你(&amp;T) (# x #)</translation>
    </message>
    <message>
        <source>&amp;Small (# x #)</source>
        <translation>小(&amp;S) (# x #)</translation>
    </message>
    <message>
        <source>&amp;Normal (24 x 14)</source>
        <translation>普通(&amp;N) (24 x 14)</translation>
    </message>
    <message>
        <source>&amp;Large (# x #)</source>
        <translation>大(&amp;L) (# x #)</translation>
    </message>
    <message>
        <source>&amp;Huge (# x #)</source>
        <translation>超大(&amp;H) (# x #)</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>偵錯(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Use Debug Log</source>
        <translation>使用偵錯記錄(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Clear Debug Log</source>
        <translation>清除偵錯記錄(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Mark Debug Log...</source>
        <translation>標記偵錯記錄(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Help...          F1</source>
        <translation>說明(&amp;H)...          F1</translation>
    </message>
    <message>
        <source>How to &amp;Play...</source>
        <translation>遊戲玩法(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Scoring...</source>
        <translation>計分方式(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Credits...</source>
        <translation>製作群(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>關於 Ombrix(&amp;A)...</translation>
    </message>
</context>
<context>
    <name>frmMsgBox</name>
    <message>
        <source>Site Hit</source>
        <translation>網站清理完畢</translation>
    </message>
    <message>
        <source>Player Died</source>
        <translation>玩家陣亡</translation>
    </message>
    <message>
        <source>Play again?</source>
        <translation>再玩一局？</translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation>獎勵分數</translation>
    </message>
    <message>
        <source>Extra Reconnect</source>
        <translation>額外重新連線</translation>
    </message>
    <message>
        <source>AddPoints Error</source>
        <translation>錯誤：AddPoints</translation>
    </message>
    <message>
        <source>New Webmaster</source>
        <translation>新站長</translation>
    </message>
    <message>
        <source>Error: LoadOptions</source>
        <translation>錯誤：LoadOptions</translation>
    </message>
    <message>
        <source>Error: DebugOpen</source>
        <translation>錯誤：DebugOpen</translation>
    </message>
    <message>
        <source>Error: SaveOptions</source>
        <translation>錯誤：SaveOptions</translation>
    </message>
    <message>
        <source>Error: LoadHighScoresError</source>
        <translation>錯誤：LoadHighScores</translation>
    </message>
    <message>
        <source>Error: WriteHighScoresError</source>
        <translation>錯誤：WriteHighScores</translation>
    </message>
    <message>
        <source>Start New Game</source>
        <translation>開始新遊戲</translation>
    </message>
    <message>
        <source>Quit Ombrix</source>
        <translation>結束 Ombrix</translation>
    </message>
    <message>
        <source>Change Game Difficulty</source>
        <translation>變更遊戲難度</translation>
    </message>
    <message>
        <source>Change Starting Site Number</source>
        <translation>變更起始網站</translation>
    </message>
    <message>
        <source>Close Log File</source>
        <translation>關閉記錄檔</translation>
    </message>
    <message>
        <source>About Ombrix</source>
        <translation>關於 Ombrix</translation>
    </message>
    <message>
        <source>Credits for Ombrix</source>
        <translation>Ombrix 製作群</translation>
    </message>
    <message>
        <source>Controls Help</source>
        <translation>操控設定說明</translation>
    </message>
    <message>
        <source>No Selection Made</source>
        <translation>沒有選取任何項目</translation>
    </message>
    <message>
        <source>Invalid Profile Name</source>
        <translation>設定檔名稱無效</translation>
    </message>
    <message>
        <source>Confirm Profile Replace</source>
        <translation>確認取代設定檔</translation>
    </message>
    <message>
        <source>Delete Control Profile</source>
        <translation>刪除操控設定檔</translation>
    </message>
    <message>
        <source>Select New Profile</source>
        <translation>選取新的設定檔</translation>
    </message>
    <message>
        <source>Save current control settings?</source>
        <translation>要儲存目前的操控設定嗎？</translation>
    </message>
    <message>
        <source>Clear Current Webmaster List</source>
        <translation>清除目前的站長榜</translation>
    </message>
    <message>
        <source>Clear All Webmaster Lists</source>
        <translation>清除所有站長榜</translation>
    </message>
    <message>
        <source>Get ready for your next web search!</source>
        <translation>準備好迎接下一次網路搜尋吧！</translation>
    </message>
    <message>
        <source>Poor little suicidal mouse! Lucky, lucky virus!</source>
        <translation>可憐的小老鼠，自己跑去送死！這隻病毒運氣真好，好到不行！</translation>
    </message>
    <message>
        <source>You have been infected by an ombrix! Attempting to restore soul from backup.</source>
        <translation>你被 ombrix 感染了！正在嘗試從備份還原靈魂……</translation>
    </message>
    <message>
        <source>Walked right into that one, didn&apos;t you?</source>
        <translation>自己一頭撞上去了，對吧？</translation>
    </message>
    <message>
        <source>That was a trapped link set up by those nasty viruses!  You are dead!</source>
        <translation>那是可惡的病毒們設下的陷阱連結！你死掉了！</translation>
    </message>
    <message>
        <source>That link lead you right to an infected site!  You are dead!</source>
        <translation>這個連結直接把你送進了感染格！你死掉了！</translation>
    </message>
    <message>
        <source>Sleeping mice make easy prey for those nasty little viruses!</source>
        <translation>打瞌睡的老鼠，正好成了那些可惡小病毒的囊中物！</translation>
    </message>
    <message>
        <source>You are one dead little mouse!</source>
        <translation>你已經是一隻死翹翹的小老鼠了！</translation>
    </message>
    <message>
        <source>Soul file irretrievable! Game Over!</source>
        <translation>靈魂檔案無法救回！遊戲結束！</translation>
    </message>
    <message>
        <source>Would you like to play another game?</source>
        <translation>要再玩一局嗎？</translation>
    </message>
    <message>
        <source>Amazing!  You hit the site without having to link!</source>
        <translation>太神啦！你一次連結都沒用就清理了這個網站！</translation>
    </message>
    <message>
        <source>This is unheard of!  You have earned an extra reconnect but you already have the maximum number of reconnects!</source>
        <translation>前所未聞！你贏得一次額外重新連線，可是你的重新連線次數已經滿了！</translation>
    </message>
    <message>
        <source>Unbelieveable!  You have earned an extra reconnect!</source>
        <translation>難以置信！你贏得一次額外重新連線！</translation>
    </message>
    <message>
        <source>Keep going, webmaster!</source>
        <translation>繼續加油，站長！</translation>
    </message>
    <message>
        <source>Well done!  A new high score!</source>
        <translation>做得好！新的最高分！</translation>
    </message>
    <message>
        <source>You shall be added to the webmaster lists!</source>
        <translation>你將登上站長榜！</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, easy difficulty webmaster list?</source>
        <translation>確定要清除你「簡單」難度的整份個人站長榜嗎？</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, normal difficulty webmaster list?</source>
        <translation>確定要清除你「普通」難度的整份個人站長榜嗎？</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, hard difficulty webmaster list?</source>
        <translation>確定要清除你「困難」難度的整份個人站長榜嗎？</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, nightmare difficulty webmaster list?</source>
        <translation>確定要清除你「惡夢」難度的整份個人站長榜嗎？</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, easy difficulty webmaster list?</source>
        <translation>確定要清除「簡單」難度的整份歷代站長榜嗎？</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, normal difficulty webmaster list?</source>
        <translation>確定要清除「普通」難度的整份歷代站長榜嗎？</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, hard difficulty webmaster list?</source>
        <translation>確定要清除「困難」難度的整份歷代站長榜嗎？</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, nightmare difficulty webmaster list?</source>
        <translation>確定要清除「惡夢」難度的整份歷代站長榜嗎？</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear ALL of the webmaster lists?</source>
        <translation>確定要清除「所有」站長榜嗎？</translation>
    </message>
    <message>
        <source>Failed to open high score file</source>
        <translation>無法開啟最高分檔案</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>溢位</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>索引超出範圍</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>型別不符</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>找不到檔案</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>裝置 I/O 錯誤</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>讀取超過檔案結尾</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>路徑/檔案存取錯誤</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>不明的錯誤</translation>
    </message>
    <message>
        <source>Failed to open debug log</source>
        <translation>無法開啟偵錯記錄</translation>
    </message>
    <message>
        <source>Please check file I/O accessability</source>
        <translation>請檢查檔案 I/O 是否可以存取</translation>
    </message>
    <message>
        <source>Starting a new game will end the game in progress.</source>
        <translation>開始新遊戲會結束進行中的遊戲。</translation>
    </message>
    <message>
        <source>Do you want to end the current game?</source>
        <translation>要結束目前的遊戲嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to quit and loose your game in progress?</source>
        <translation>確定要結束並放棄進行中的遊戲嗎？</translation>
    </message>
    <message>
        <source>Changing the game difficulty to easy will start a new game.</source>
        <translation>把遊戲難度改成「簡單」會開始一局新遊戲。</translation>
    </message>
    <message>
        <source>Changing the game difficulty to normal will start a new game.</source>
        <translation>把遊戲難度改成「普通」會開始一局新遊戲。</translation>
    </message>
    <message>
        <source>Changing the game difficulty to hard will start a new game.</source>
        <translation>把遊戲難度改成「困難」會開始一局新遊戲。</translation>
    </message>
    <message>
        <source>Changing the game difficulty to nightmare will start a new game.</source>
        <translation>把遊戲難度改成「惡夢」會開始一局新遊戲。</translation>
    </message>
    <message>
        <source>Are you sure you want to loose your game in progress?</source>
        <translation>確定要放棄進行中的遊戲嗎？</translation>
    </message>
    <message>
        <source>Would you like to save the existing log file?</source>
        <translation>要保留現有的記錄檔嗎？</translation>
    </message>
    <message>
        <source>Do you want to save your current temporary control profile before selecting a new one?</source>
        <translation>選取新的設定檔之前，要先儲存目前的暫時操控設定檔嗎？</translation>
    </message>
    <message>
        <source>Your current control settings have not been saved as a permant profile and will not be available the next time you launch Ombrix.</source>
        <translation>你目前的操控設定還沒有儲存成永久的設定檔，下次啟動 Ombrix 時就不能用了。</translation>
    </message>
    <message>
        <source>Do you wish to save them now?  (Click &apos;yes&apos; to create a new control profile or &apos;no&apos; to continue playing with your temporary settings.)</source>
        <translation>現在要儲存嗎？（按「是」建立新的操控設定檔，按「否」則繼續用暫時的設定玩。）</translation>
    </message>
    <message>
        <source>Tansy (the mouse character which is you) is controlled entirely by the keyboard.  Included on the controls window is the complete set of commands used to control Tansy and their current settings.  Change the key mappings for those commands by selecting the appropriate command with the mouse and then either pressing the desired key or selecting from the dropdown list to use one of the available special keys.</source>
        <translation>坦茜（也就是你扮演的小老鼠）完全用鍵盤操控。操控設定視窗列出了操控坦茜的所有指令和目前的按鍵。要變更某個指令的按鍵，請先用滑鼠選取該指令，再按下想要的按鍵，或從下拉式清單中選一個可用的特殊按鍵。</translation>
    </message>
    <message>
        <source>You can select one of the default control profiles from the list in the upper left of the window or you can make your own conrol profile.  Custom profiles can be saved using the &apos;Save Profile&apos; button so that it can be easilly recalled by later games.</source>
        <translation>你可以從視窗左上角的清單中選取一個預設的操控設定檔，也可以自己做一個操控設定檔。自訂的設定檔可以用「儲存設定檔」按鈕儲存，之後的遊戲就能輕鬆叫出來。</translation>
    </message>
    <message>
        <source>Refer to the Ombrix help file for more information about the games commands and how to play Ombrix.</source>
        <translation>想進一步了解遊戲指令和 Ombrix 的玩法，請參閱 Ombrix 說明檔。</translation>
    </message>
    <message>
        <source>You have not made any selection.</source>
        <translation>你沒有選取任何項目。</translation>
    </message>
    <message>
        <source>Please type your selection or choose a selection from the list.  Click &apos;Cancel&apos; to abort.</source>
        <translation>請輸入你的選擇，或從清單中選取一項。按「取消」可放棄。</translation>
    </message>
    <message>
        <source>You cannot use a profile name reserved for the default configurations.</source>
        <translation>不能使用保留給預設設定的設定檔名稱。</translation>
    </message>
    <message>
        <source>Please select a different profile name.</source>
        <translation>請另選一個設定檔名稱。</translation>
    </message>
    <message>
        <source>(Click &apos;No&apos; to choose a different profile name to save as)</source>
        <translation>（按「否」可另選一個名稱來儲存）</translation>
    </message>
    <message>
        <source>Written by: the Ombrix developers</source>
        <translation>作者：Ombrix 開發團隊</translation>
    </message>
    <message>
        <source>The source and the latest version come with the Ombrix project&apos;s source tree.</source>
        <translation>原始碼和最新版本都附在 Ombrix 專案的原始碼樹中。</translation>
    </message>
    <message>
        <source>Thanks to the makers of Qt, eSpeak NG, SoX, LAME and libmpg123,</source>
        <translation>感謝 Qt、eSpeak NG、SoX、LAME 和 libmpg123 的作者，</translation>
    </message>
    <message>
        <source>and to everyone who plays Tansy&apos;s game.</source>
        <translation>也感謝每一位玩坦茜這款遊戲的玩家。</translation>
    </message>
    <message>
        <source>--Game Development--</source>
        <translation>--遊戲開發--</translation>
    </message>
    <message>
        <source>Design and Programming . . . . . . the Ombrix developers</source>
        <translation>設計與程式設計 . . . . . . Ombrix 開發團隊</translation>
    </message>
    <message>
        <source>Based on . . . . . . the classic terminal chase games by their many authors</source>
        <translation>靈感來源 . . . . . . 眾多作者的經典終端機追逐遊戲</translation>
    </message>
    <message>
        <source>Help file . . . . . . the Ombrix developers</source>
        <translation>說明檔 . . . . . . Ombrix 開發團隊</translation>
    </message>
    <message>
        <source>Cipher code . . . . . . the Ombrix developers</source>
        <translation>加密程式碼 . . . . . . Ombrix 開發團隊</translation>
    </message>
    <message>
        <source>ProgBar object . . . . . . the Ombrix developers, on Qt Widgets</source>
        <translation>ProgBar 物件 . . . . . . Ombrix 開發團隊，以 Qt Widgets 製作</translation>
    </message>
    <message>
        <source>--Art--</source>
        <translation>--美術--</translation>
    </message>
    <message>
        <source>Tansy, Dead Tansy &amp; Infected Server . . . . . . the Ombrix developers</source>
        <translation>坦茜、死掉的坦茜和受感染的伺服器 . . . . . . Ombrix 開發團隊</translation>
    </message>
    <message>
        <source>Virus . . . . . . the Ombrix developers</source>
        <translation>病毒 . . . . . . Ombrix 開發團隊</translation>
    </message>
    <message>
        <source>--Sound--</source>
        <translation>--音效--</translation>
    </message>
    <message>
        <source>Computer Voice . . . . . . eSpeak NG, with effects by SoX, encoded by LAME, played by libmpg123 and Qt</source>
        <translation>電腦語音 . . . . . . eSpeak NG，音效由 SoX 製作，LAME 編碼，libmpg123 和 Qt 播放</translation>
    </message>
    <message>
        <source>Congradulations!  You have eluded the viruses and hit site number %1!</source>
        <translation>恭喜！你甩開了病毒，清理了第 %1 號網站！</translation>
    </message>
    <message numerus="yes">
        <source>Life program re-initialized. You now have %n reconnects remaining. Get ready to try again!</source>
        <translation>
            <numerusform>生命程式已重新初始化。你還剩 %n 次重新連線。準備好再試一次！</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus %1 points awarded!</source>
        <translation>獎勵 %1 分！</translation>
    </message>
    <message numerus="yes">
        <source>Good job!  You hit the site making only %n moves!</source>
        <translation>
            <numerusform>好樣的！你只走了 %n 步就清理了這個網站！</numerusform>
        </translation>
    </message>
    <message>
        <source>You get %1 extra points instead!</source>
        <translation>改為獎勵你 %1 分！</translation>
    </message>
    <message>
        <source>Invalid score event [%1]</source>
        <translation>無效的計分事件 [%1]</translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation>錯誤 #%1</translation>
    </message>
    <message>
        <source>Error opening the options file (%1).  Default game option profile will be used.</source>
        <translation>開啟選項檔時發生錯誤（%1）。將使用預設的遊戲選項。</translation>
    </message>
    <message>
        <source>Error (%1): %2</source>
        <translation>錯誤（%1）：%2</translation>
    </message>
    <message>
        <source>Error saving the options file (%1).  Your settings of this session could not be kept.</source>
        <translation>儲存選項檔時發生錯誤（%1）。這次的設定沒能保留下來。</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>錯誤：%1</translation>
    </message>
    <message numerus="yes">
        <source>Would you like to abandon your current game and start a new one with %n sites already hit?</source>
        <translation>
            <numerusform>要放棄目前的遊戲，以已清理 %n 個網站的狀態開始新遊戲嗎？</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite your existing %1 profile?</source>
        <translation>確定要覆寫你現有的設定檔「%1」嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the &apos;%1&apos; control profile?</source>
        <translation>確定要刪除操控設定檔「%1」嗎？</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>A copy of the damaged file was kept as %1.</source>
        <translation>已將損毀檔案的副本保留為 %1。</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be made (%1); it is not replaced until one can be.</source>
        <translation>無法替損毀的檔案製作副本（%1）；在能製作副本之前，不會取代這個檔案。</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>路徑：%1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>確定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>Error: DebugWrite</source>
        <translation>錯誤：DebugWrite</translation>
    </message>
    <message>
        <source>Writing the debug log failed (%1).  The log stops here and goes on after a line marking the gap once it can be written again.</source>
        <translation>寫入偵錯記錄失敗（%1）。記錄在此中斷，等到可以再次寫入時，會先寫入一行標出中斷之處，再繼續記錄。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>frmSelect</name>
    <message>
        <source>Type or click on your selection</source>
        <translation>輸入或按一下你的選擇</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>確定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Save Control Profile As</source>
        <translation>另存操控設定檔</translation>
    </message>
</context>
</TS>
