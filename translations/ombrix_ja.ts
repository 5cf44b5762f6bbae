<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>青</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>上へ %1 マス</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>下へ %1 マス</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>左へ %1 マス</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>右へ %1 マス</translation>
    </message>
    <message>
        <source>on her cell</source>
        <translation>彼女と同じマス</translation>
    </message>
    <message>
        <source>1 virus left</source>
        <translation>残りウイルス 1 匹</translation>
    </message>
    <message>
        <source>%1 viruses left</source>
        <translation>残りウイルス %1 匹</translation>
    </message>
    <message>
        <source>nearest virus: %1; %2</source>
        <translation>いちばん近いウイルス：%1。%2</translation>
    </message>
    <message>
        <source>the link landed on an infected cell</source>
        <translation>リンク先が感染マスだった</translation>
    </message>
    <message>
        <source>the link landed on a virus</source>
        <translation>リンク先にウイルスがいた</translation>
    </message>
    <message>
        <source>she walked onto an infected cell</source>
        <translation>感染マスに踏み込んだ</translation>
    </message>
    <message>
        <source>she walked onto a virus</source>
        <translation>ウイルスに突っ込んだ</translation>
    </message>
    <message>
        <source>a virus caught her waiting</source>
        <translation>待機中にウイルスに捕まった</translation>
    </message>
    <message>
        <source>a virus reached her</source>
        <translation>ウイルスに捕まった</translation>
    </message>
    <message>
        <source>1 reconnect left</source>
        <translation>残り再接続 1 回</translation>
    </message>
    <message>
        <source>%1 reconnects left</source>
        <translation>残り再接続 %1 回</translation>
    </message>
    <message>
        <source>Tansy</source>
        <translation>タンジー</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>ウイルス</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>感染マス</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>%1 行 %2 列</translation>
    </message>
    <message>
        <source>No game is running: F2 starts a new game</source>
        <translation>進行中のゲームはありません：F2 で新しいゲームを始められます</translation>
    </message>
    <message>
        <source>Can&apos;t move there</source>
        <translation>そこへは進めません</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>%1へ移動</translation>
    </message>
    <message>
        <source>Waiting until the site ends</source>
        <translation>サイトが終わるまで待機</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一回休み</translation>
    </message>
    <message>
        <source>Link refused: timed out</source>
        <translation>リンク拒否：タイムアウト</translation>
    </message>
    <message>
        <source>Linked to %1</source>
        <translation>%1へリンク</translation>
    </message>
    <message>
        <source>Power-ups are not available</source>
        <translation>パワーアップは使えません</translation>
    </message>
    <message>
        <source>No command on this key</source>
        <translation>このキーにはコマンドがありません</translation>
    </message>
    <message>
        <source>A virus died on an infected cell</source>
        <translation>ウイルス 1 匹が感染マスで死亡</translation>
    </message>
    <message>
        <source>%1 viruses died on infected cells</source>
        <translation>ウイルス %1 匹が感染マスで死亡</translation>
    </message>
    <message>
        <source>Score %L1, up %L2</source>
        <translation>スコア %L1、%L2 点アップ</translation>
    </message>
    <message>
        <source>Extra reconnect</source>
        <translation>追加再接続</translation>
    </message>
    <message>
        <source>Site %1 hit</source>
        <translation>サイト %1 クリア</translation>
    </message>
    <message>
        <source>Tansy died: %1</source>
        <translation>タンジー死亡：%1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>ゲームオーバー</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>New site: Tansy at %1</source>
        <translation>新しいサイト：タンジーは %1</translation>
    </message>
    <message>
        <source>Net lag timed out: no more links on this site</source>
        <translation>ネットラグがタイムアウト：このサイトではもうリンクできません</translation>
    </message>
    <message>
        <source>Net lag %1</source>
        <translation>ネットラグ：%1</translation>
    </message>
    <message>
        <source>Tansy at %1</source>
        <translation>タンジーは %1</translation>
    </message>
    <message>
        <source>top</source>
        <translation>上端</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>下端</translation>
    </message>
    <message>
        <source>at the edge: %1</source>
        <translation>端にいます：%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>no virus</source>
        <translation>ウイルスなし</translation>
    </message>
    <message>
        <source>viruses %1</source>
        <translation>ウイルス：%1</translation>
    </message>
    <message>
        <source>infected cells next to her: %1</source>
        <translation>隣の感染マス：%1</translation>
    </message>
    <message>
        <source>%1 in column %2</source>
        <translation>%2 列に%1</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>%1 行：%2</translation>
    </message>
    <message>
        <source>%1 in row %2</source>
        <translation>%2 行に%1</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>%1 列：%2</translation>
    </message>
    <message>
        <source>Score %L1</source>
        <translation>スコア %L1</translation>
    </message>
    <message>
        <source>sites hit %1</source>
        <translation>クリアしたサイト %1</translation>
    </message>
    <message>
        <source>no reconnect left</source>
        <translation>再接続なし</translation>
    </message>
    <message>
        <source>no net lag on Easy</source>
        <translation>イージーではネットラグなし</translation>
    </message>
    <message>
        <source>net lag %1, %2</source>
        <translation>ネットラグ %1、%2</translation>
    </message>
    <message>
        <source>difficulty %1</source>
        <translation>難易度：%1</translation>
    </message>
    <message>
        <source>in blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>in red: the most viruses a site holds</source>
        <translation>赤：サイトのウイルス数が上限</translation>
    </message>
    <message>
        <source>black: timed out</source>
        <translation>黒：タイムアウト</translation>
    </message>
    <message>
        <source>red band</source>
        <translation>赤の段階</translation>
    </message>
    <message>
        <source>yellow band</source>
        <translation>黄の段階</translation>
    </message>
    <message>
        <source>blue band</source>
        <translation>青の段階</translation>
    </message>
    <message>
        <source>no lag</source>
        <translation>ラグなし</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>%1 行 %2 列</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>近く %1</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>進めない</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>待機</translation>
    </message>
    <message>
        <source>Link refused, timed out</source>
        <translation>リンク拒否、タイムアウト</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>リンク先 %1</translation>
    </message>
    <message>
        <source>No power-ups</source>
        <translation>パワーアップなし</translation>
    </message>
    <message>
        <source>No command</source>
        <translation>コマンドなし</translation>
    </message>
    <message>
        <source>crash %1</source>
        <translation>衝突 %1</translation>
    </message>
    <message>
        <source>virus died</source>
        <translation>ウイルス死亡</translation>
    </message>
    <message>
        <source>%1 viruses died</source>
        <translation>ウイルス %1 匹死亡</translation>
    </message>
    <message>
        <source>+%L1</source>
        <translation>+%L1</translation>
    </message>
    <message>
        <source>extra reconnect</source>
        <translation>追加再接続</translation>
    </message>
    <message>
        <source>site %1 hit</source>
        <translation>サイト %1 クリア</translation>
    </message>
    <message>
        <source>dead, %1</source>
        <translation>死亡、%1</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>ゲームオーバー</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>new site, %1</source>
        <translation>新しいサイト、%1</translation>
    </message>
    <message>
        <source>lag timed out</source>
        <translation>ラグがタイムアウト</translation>
    </message>
    <message>
        <source>lag %1</source>
        <translation>ラグ %1</translation>
    </message>
    <message>
        <source>%1 viruses crashed at %2</source>
        <translation>ウイルス %1 匹が衝突：%2</translation>
    </message>
    <message>
        <source>top edge</source>
        <translation>上端</translation>
    </message>
    <message>
        <source>bottom edge</source>
        <translation>下端</translation>
    </message>
    <message>
        <source>left edge</source>
        <translation>左端</translation>
    </message>
    <message>
        <source>right edge</source>
        <translation>右端</translation>
    </message>
    <message>
        <source>%1 viruses: %2</source>
        <translation>ウイルス %1 匹：%2</translation>
    </message>
    <message>
        <source>no infected cell</source>
        <translation>感染マスなし</translation>
    </message>
    <message>
        <source>%1 infected: %2</source>
        <translation>感染マス %1 個：%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>The keypad plays with Num Lock on; with Num Lock off the screen reader&apos;s desktop layout takes it. F1 has the details</source>
        <translation type="vanished">Num Lock をオンにするとテンキーで遊べます。オフのときはスクリーンリーダーのデスクトップ配列がテンキーを使います。詳しくは F1 で</translation>
    </message>
    <message>
        <source>edge, %1</source>
        <translation>端、%1</translation>
    </message>
    <message>
        <source>Speech terse</source>
        <translation>読み上げ：簡潔</translation>
    </message>
    <message>
        <source>Speech normal</source>
        <translation>読み上げ：標準</translation>
    </message>
    <message>
        <source>Speech full</source>
        <translation>読み上げ：詳細</translation>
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
        <translation>使い方：ombrix [--help | --version]

Ombrix はキーボードで遊ぶターン制のゲームです。
ネズミのタンジーを操ってサイトを進み、
彼女を追いかけるウイルス同士をぶつけ合わせます。

オプションなしで起動するとゲームのウィンドウを開きます。ゲームはオプション、
ウェブマスターリスト、デバッグログを ${XDG_DATA_HOME:-~/.local/share}/ombrix に保存します。

  -h, --help     このヘルプを表示して終了する
  -V, --version  バージョンを表示して終了する

-platform など、Qt 自身のオプションも使えます。
ゲーム中に F1 を押すと詳しいヘルプが開きます。ombrix(6) も参照してください。
</translation>
    </message>
    <message>
        <source>ombrix: cannot open the display %1 to show the game on
</source>
        <translation>ombrix：ゲームを表示するディスプレイ %1 を開けません
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: DISPLAY is not set
</source>
        <translation>ombrix：ゲームを表示するディスプレイがありません：DISPLAY が設定されていません
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set
</source>
        <translation>ombrix：ゲームを表示するディスプレイがありません：DISPLAY も WAYLAND_DISPLAY も設定されていません
</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>not a plain file (a folder, a device, a pipe or a socket); it is left alone</source>
        <translation>通常のファイルではない（フォルダー、デバイス、パイプ、ソケットのいずれか）ため、そのままにしておきます</translation>
    </message>
    <message>
        <source>larger than 64 MB, more than any file of the game; it is left alone</source>
        <translation>64 MB を超えていて、ゲームのどのファイルよりも大きいため、そのままにしておきます</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Ombrix is already running from this folder (process %1).  Close it before starting another.</source>
        <translation>このフォルダーではすでに Ombrix が動いています（プロセス %1）。別のものを起動する前に、そちらを閉じてください。</translation>
    </message>
    <message>
        <source>Ombrix is already running from this folder.  Close it before starting another.</source>
        <translation>このフォルダーではすでに Ombrix が動いています。別のものを起動する前に、そちらを閉じてください。</translation>
    </message>
</context>
<context>
    <name>MapAccessible</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1、%2 行 %3 列</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>マップ</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>%1 列</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>%1 行</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Net lag</source>
        <translation>ネットラグ</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 band</source>
        <translation>%1の段階</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>ウイルス</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>感染マス</translation>
    </message>
    <message>
        <source>dead Tansy</source>
        <translation>倒れたタンジー</translation>
    </message>
    <message>
        <source>Tansy</source>
        <translation>タンジー</translation>
    </message>
</context>
<context>
    <name>frmCommandList</name>
    <message>
        <source>Number Pad (Default)</source>
        <translation>テンキー（標準）</translation>
    </message>
    <message>
        <source>Keyboard Left</source>
        <translation>キーボード左側</translation>
    </message>
    <message>
        <source>Keyboard Right</source>
        <translation>キーボード右側</translation>
    </message>
    <message>
        <source>Old School (larn)</source>
        <translation>オールドスクール (larn)</translation>
    </message>
    <message>
        <source>(Temporary)</source>
        <translation>（一時）</translation>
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
        <translation>リンク：  </translation>
    </message>
    <message>
        <source>Select or type a key to randomly link to another server</source>
        <translation>ランダムに別のサーバーへリンクするキーを選ぶか押してください</translation>
    </message>
    <message>
        <source>Down/Left:  </source>
        <translation>左下：  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/left</source>
        <translation>左下へ斜めに移動するキーを選ぶか押してください</translation>
    </message>
    <message>
        <source>Down:  </source>
        <translation>下：  </translation>
    </message>
    <message>
        <source>Select or type a key to move down</source>
        <translation>下へ移動するキーを選ぶか押してください</translation>
    </message>
    <message>
        <source>Down/Right:  </source>
        <translation>右下：  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/right</source>
        <translation>右下へ斜めに移動するキーを選ぶか押してください</translation>
    </message>
    <message>
        <source>Left:  </source>
        <translation>左：  </translation>
    </message>
    <message>
        <source>Select or type a key to move left</source>
        <translation>左へ移動するキーを選ぶか押してください</translation>
    </message>
    <message>
        <source>Pause:  </source>
        <translation>一回休み：  </translation>
    </message>
    <message>
        <source>Select or type a key to pause for one turn</source>
        <translation>1 ターン休むキーを選ぶか押してください</translation>
    </message>
    <message>
        <source>Right:  </source>
        <translation>右：  </translation>
    </message>
    <message>
        <source>Select or type a key to move right</source>
        <translation>右へ移動するキーを選ぶか押してください</translation>
    </message>
    <message>
        <source>Up/Left:  </source>
        <translation>左上：  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/left</source>
        <translation>左上へ斜めに移動するキーを選ぶか押してください</translation>
    </message>
    <message>
        <source>Up:  </source>
        <translation>上：  </translation>
    </message>
    <message>
        <source>Select or type a key to move up</source>
        <translation>上へ移動するキーを選ぶか押してください</translation>
    </message>
    <message>
        <source>Up/Right:  </source>
        <translation>右上：  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/right</source>
        <translation>右上へ斜めに移動するキーを選ぶか押してください</translation>
    </message>
    <message>
        <source>Wait:  </source>
        <translation>待機：  </translation>
    </message>
    <message>
        <source>Select or type a key to wait until end of level</source>
        <translation>サイトが終わるまで待機するキーを選ぶか押してください</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>操作設定</translation>
    </message>
    <message>
        <source>Select a saved profile to change your current control settings</source>
        <translation>保存済みのプロファイルを選んで、今の操作設定を切り替えます</translation>
    </message>
    <message>
        <source>Control Profile:  </source>
        <translation>操作プロファイル：  </translation>
    </message>
    <message>
        <source>Save &amp;Profile</source>
        <translation>プロファイルを保存(&amp;P)</translation>
    </message>
    <message>
        <source>Save your current control profile so it can be recalled later</source>
        <translation>今の操作プロファイルを保存して、あとで呼び出せるようにします</translation>
    </message>
    <message>
        <source>&amp;Delete Profile</source>
        <translation>プロファイルを削除(&amp;D)</translation>
    </message>
    <message>
        <source>Delete the currently selected user control profile</source>
        <translation>選択中の自作の操作プロファイルを削除します</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>適用(&amp;S)</translation>
    </message>
    <message>
        <source>Set your current profile selection and return to the game</source>
        <translation>選んだプロファイルを適用してゲームに戻ります</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Abort any changes to your control profile and return to game</source>
        <translation>操作プロファイルへの変更をすべて取り消してゲームに戻ります</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Help about how to use the control mapping feature</source>
        <translation>キー割り当ての使い方のヘルプ</translation>
    </message>
</context>
<context>
    <name>frmDebugMark</name>
    <message>
        <source>Mark Debug Log</source>
        <translation>デバッグログに印を付ける</translation>
    </message>
    <message>
        <source>Type your comment to be placed with a time stamped marker into the debug log:</source>
        <translation>タイムスタンプ付きの印と一緒にデバッグログに書き込むコメントを入力してください：</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>日付 時刻</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>OK(&amp;O)</translation>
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
        <translation>Ombrix ヘルプ</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help file not found&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; should be in the game&apos;s folder, %2.&lt;/p&gt;&lt;p&gt;Starting the game with its launcher, &lt;tt&gt;ombrix&lt;/tt&gt;, links it there.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;ヘルプファイルが見つかりません&lt;/h2&gt;&lt;p&gt;ヘルプファイル &lt;b&gt;%1&lt;/b&gt; はゲームのフォルダー %2 にあるはずです。&lt;/p&gt;&lt;p&gt;ゲームを起動用コマンド &lt;tt&gt;ombrix&lt;/tt&gt; で起動すると、そこにリンクされます。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>frmHighScore</name>
    <message>
        <source>Webmaster Lists</source>
        <translation>ウェブマスターリスト</translation>
    </message>
    <message>
        <source>Webmaster Name</source>
        <translation>ウェブマスター名</translation>
    </message>
    <message>
        <source>Sites Hit</source>
        <translation>クリア数</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>Enter player name</source>
        <translation>プレイヤー名を入力</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>難易度：</translation>
    </message>
    <message>
        <source>View the Easy difficulty webmaster list</source>
        <translation>イージーのウェブマスターリストを表示します</translation>
    </message>
    <message>
        <source>View the Normal difficulty webmaster list</source>
        <translation>ノーマルのウェブマスターリストを表示します</translation>
    </message>
    <message>
        <source>View the Hard difficulty webmaster list</source>
        <translation>ハードのウェブマスターリストを表示します</translation>
    </message>
    <message>
        <source>View the Nightmare difficulty webmaster list</source>
        <translation>ナイトメアのウェブマスターリストを表示します</translation>
    </message>
    <message>
        <source>Score Board:</source>
        <translation>スコアボード：</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>個人</translation>
    </message>
    <message>
        <source>View your personal webmaster lists</source>
        <translation>あなたの個人ウェブマスターリストを表示します</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>歴代</translation>
    </message>
    <message>
        <source>View the all time higest webmaster lists</source>
        <translation>歴代最高のウェブマスターリストを表示します</translation>
    </message>
    <message>
        <source>Clear &amp;Current List</source>
        <translation>表示中のリストを消去(&amp;C)</translation>
    </message>
    <message>
        <source>Clear the currently displayed webmaster list</source>
        <translation>表示中のウェブマスターリストを消去します</translation>
    </message>
    <message>
        <source>Clear &amp;All Webmaster Lists</source>
        <translation>すべてのウェブマスターリストを消去(&amp;A)</translation>
    </message>
    <message>
        <source>Clear the webmaster lists for all difficulties</source>
        <translation>すべての難易度のウェブマスターリストを消去します</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>完了(&amp;D)</translation>
    </message>
    <message>
        <source>Return to game</source>
        <translation>ゲームに戻ります</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1：空き</translation>
    </message>
    <message>
        <source>%1: %2, sites hit %3, score %4</source>
        <translation>%1：%2、クリアしたサイト %3、スコア %4</translation>
    </message>
    <message>
        <source>Your name for place %1</source>
        <translation>%1 位のあなたの名前</translation>
    </message>
    <message>
        <source>You made the list: type your name, then press Enter and Done</source>
        <translation>ランクインしました：名前を入力して Enter を押し、「完了」を押してください</translation>
    </message>
    <message>
        <source>Name in place %1</source>
        <translation>%1 位の名前</translation>
    </message>
    <message>
        <source>%1 stored in place %2</source>
        <translation>%1 を %2 位に登録しました</translation>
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
        <translation>イージー</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>ノーマル</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>ハード</translation>
    </message>
    <message>
        <source>Nightmare</source>
        <translation>ナイトメア</translation>
    </message>
    <message>
        <source>Number of sites already hit</source>
        <translation>クリアしたサイトの数</translation>
    </message>
    <message>
        <source>Number of remaining reconnects</source>
        <translation>残りの再接続の回数</translation>
    </message>
    <message>
        <source>Current game difficulty (right click to advance)</source>
        <translation>現在の難易度（右クリックで次へ切り替え）</translation>
    </message>
    <message>
        <source>The all time high score for the current difficulty level</source>
        <translation>現在の難易度の歴代ハイスコア</translation>
    </message>
    <message>
        <source>The current game score</source>
        <translation>このゲームのスコア</translation>
    </message>
    <message>
        <source>Number of viruses currently on the game map</source>
        <translation>マップ上にいるウイルスの数</translation>
    </message>
    <message>
        <source>Sites Hit:</source>
        <translation>クリア数：</translation>
    </message>
    <message>
        <source>Reconnects:</source>
        <translation>再接続：</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>難易度：</translation>
    </message>
    <message>
        <source>Net Lag:</source>
        <translation>ラグ：</translation>
    </message>
    <message>
        <source>Current net lag value (duration and status)</source>
        <translation>現在のネットラグ（長さと段階）</translation>
    </message>
    <message>
        <source>Current net lag duration (in turns)</source>
        <translation>現在のネットラグの長さ（ターン数）</translation>
    </message>
    <message>
        <source>High Score:</source>
        <translation>ハイスコア：</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>スコア：</translation>
    </message>
    <message>
        <source>Viruses:</source>
        <translation>ウイルス：</translation>
    </message>
    <message>
        <source>Current net lag status</source>
        <translation>現在のネットラグの段階</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Backup / Restore</source>
        <translation>バックアップ / 復元</translation>
    </message>
    <message>
        <source>Anti-Virus Software</source>
        <translation>ウイルス対策ソフト</translation>
    </message>
    <message>
        <source>Software Upgrade</source>
        <translation>ソフトウェアアップグレード</translation>
    </message>
    <message>
        <source>Dedicated Line</source>
        <translation>専用線</translation>
    </message>
    <message>
        <source>%1 power-up status</source>
        <translation>パワーアップ「%1」の状態</translation>
    </message>
    <message>
        <source>Download Time:</source>
        <translation>ダウンロード時間：</translation>
    </message>
    <message>
        <source>Remaining power-up download time (in turns)</source>
        <translation>パワーアップのダウンロードの残り時間（ターン数）</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Player Login...</source>
        <translation>プレイヤーログイン(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Webmaster Lists...</source>
        <translation>ウェブマスターリスト(&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>サウンド(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>グリッド(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>操作設定(&amp;C)...</translation>
    </message>
    <message>
        <source>D&amp;own Servers</source>
        <translation>ダウンしたサーバー(&amp;O)</translation>
    </message>
    <message>
        <source>Safe &amp;Mode</source>
        <translation>セーフモード(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>難易度(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>イージー(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>ノーマル(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>ハード(&amp;H)</translation>
    </message>
    <message>
        <source>Night&amp;mare</source>
        <translation>ナイトメア(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Power-Ups</source>
        <translation>パワーアップ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>再起動(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Backup/Restore</source>
        <translation>バックアップ/復元(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Anti-Virus Software</source>
        <translation>ウイルス対策ソフト(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Software Upgrade</source>
        <translation>ソフトウェアアップグレード(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Dedicated Line</source>
        <translation>専用線(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Power-Up Download</source>
        <translation>パワーアップのダウンロード(&amp;P)</translation>
    </message>
    <message>
        <source>S&amp;tarting Site</source>
        <translation>開始サイト(&amp;T)</translation>
    </message>
    <message>
        <source>Map Si&amp;ze</source>
        <translation>マップサイズ(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Tiny (# x #)</source>
        <translation>極小(&amp;T) (# x #)</translation>
    </message>
    <message>
        <source>&amp;Small (# x #)</source>
        <translation>小(&amp;S) (# x #)</translation>
    </message>
    <message>
        <source>&amp;Normal (24 x 14)</source>
        <translation>標準(&amp;N) (24 x 14)</translation>
    </message>
    <message>
        <source>&amp;Large (# x #)</source>
        <translation>大(&amp;L) (# x #)</translation>
    </message>
    <message>
        <source>&amp;Huge (# x #)</source>
        <translation>特大(&amp;H) (# x #)</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>デバッグ(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Use Debug Log</source>
        <translation>デバッグログを使う(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Clear Debug Log</source>
        <translation>デバッグログを消去(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Mark Debug Log...</source>
        <translation>デバッグログに印を付ける(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Help...          F1</source>
        <translation>ヘルプ(&amp;H)...          F1</translation>
    </message>
    <message>
        <source>How to &amp;Play...</source>
        <translation>遊び方(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Scoring...</source>
        <translation>スコアの計算(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Credits...</source>
        <translation>クレジット(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ombrix について(&amp;A)...</translation>
    </message>
</context>
<context>
    <name>frmMsgBox</name>
    <message>
        <source>Site Hit</source>
        <translation>サイトクリア</translation>
    </message>
    <message>
        <source>Player Died</source>
        <translation>プレイヤー死亡</translation>
    </message>
    <message>
        <source>Play again?</source>
        <translation>もう一度遊びますか？</translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation>ボーナス得点</translation>
    </message>
    <message>
        <source>Extra Reconnect</source>
        <translation>追加再接続</translation>
    </message>
    <message>
        <source>AddPoints Error</source>
        <translation>エラー：AddPoints</translation>
    </message>
    <message>
        <source>New Webmaster</source>
        <translation>新しいウェブマスター</translation>
    </message>
    <message>
        <source>Error: LoadOptions</source>
        <translation>エラー：LoadOptions</translation>
    </message>
    <message>
        <source>Error: DebugOpen</source>
        <translation>エラー：DebugOpen</translation>
    </message>
    <message>
        <source>Error: SaveOptions</source>
        <translation>エラー：SaveOptions</translation>
    </message>
    <message>
        <source>Error: LoadHighScoresError</source>
        <translation>エラー：LoadHighScores</translation>
    </message>
    <message>
        <source>Error: WriteHighScoresError</source>
        <translation>エラー：WriteHighScores</translation>
    </message>
    <message>
        <source>Start New Game</source>
        <translation>新しいゲームを始める</translation>
    </message>
    <message>
        <source>Quit Ombrix</source>
        <translation>Ombrix を終了</translation>
    </message>
    <message>
        <source>Change Game Difficulty</source>
        <translation>難易度の変更</translation>
    </message>
    <message>
        <source>Change Starting Site Number</source>
        <translation>開始サイトの変更</translation>
    </message>
    <message>
        <source>Close Log File</source>
        <translation>ログファイルを閉じる</translation>
    </message>
    <message>
        <source>About Ombrix</source>
        <translation>Ombrix について</translation>
    </message>
    <message>
        <source>Credits for Ombrix</source>
        <translation>Ombrix のクレジット</translation>
    </message>
    <message>
        <source>Controls Help</source>
        <translation>操作設定のヘルプ</translation>
    </message>
    <message>
        <source>No Selection Made</source>
        <translation>何も選ばれていません</translation>
    </message>
    <message>
        <source>Invalid Profile Name</source>
        <translation>プロファイル名が無効です</translation>
    </message>
    <message>
        <source>Confirm Profile Replace</source>
        <translation>プロファイルの上書きの確認</translation>
    </message>
    <message>
        <source>Delete Control Profile</source>
        <translation>操作プロファイルの削除</translation>
    </message>
    <message>
        <source>Select New Profile</source>
        <translation>新しいプロファイルの選択</translation>
    </message>
    <message>
        <source>Save current control settings?</source>
        <translation>今の操作設定を保存しますか？</translation>
    </message>
    <message>
        <source>Clear Current Webmaster List</source>
        <translation>表示中のウェブマスターリストの消去</translation>
    </message>
    <message>
        <source>Clear All Webmaster Lists</source>
        <translation>すべてのウェブマスターリストの消去</translation>
    </message>
    <message>
        <source>Get ready for your next web search!</source>
        <translation>次のウェブ検索に備えよう！</translation>
    </message>
    <message>
        <source>Poor little suicidal mouse! Lucky, lucky virus!</source>
        <translation>自分から死にに行くなんて、かわいそうな子ネズミ！ウイルスはラッキー、ラッキー！</translation>
    </message>
    <message>
        <source>You have been infected by an ombrix! Attempting to restore soul from backup.</source>
        <translation>ombrix に感染してしまった！バックアップから魂の復元を試みています。</translation>
    </message>
    <message>
        <source>Walked right into that one, didn&apos;t you?</source>
        <translation>自分から飛び込んじゃったね？</translation>
    </message>
    <message>
        <source>That was a trapped link set up by those nasty viruses!  You are dead!</source>
        <translation>意地悪なウイルスたちが仕掛けた罠のリンクだった！あなたは死にました！</translation>
    </message>
    <message>
        <source>That link lead you right to an infected site!  You are dead!</source>
        <translation>そのリンクの先は感染マスだった！あなたは死にました！</translation>
    </message>
    <message>
        <source>Sleeping mice make easy prey for those nasty little viruses!</source>
        <translation>居眠りするネズミは、意地悪な小さいウイルスたちの格好の餌食！</translation>
    </message>
    <message>
        <source>You are one dead little mouse!</source>
        <translation>完全にお陀仏の子ネズミだね！</translation>
    </message>
    <message>
        <source>Soul file irretrievable! Game Over!</source>
        <translation>魂ファイルは復元できません！ゲームオーバー！</translation>
    </message>
    <message>
        <source>Would you like to play another game?</source>
        <translation>もう一度ゲームを遊びますか？</translation>
    </message>
    <message>
        <source>Amazing!  You hit the site without having to link!</source>
        <translation>すごい！一度もリンクせずにサイトをクリアしました！</translation>
    </message>
    <message>
        <source>This is unheard of!  You have earned an extra reconnect but you already have the maximum number of reconnects!</source>
        <translation>前代未聞！追加再接続を獲得しましたが、再接続はもう最大数です！</translation>
    </message>
    <message>
        <source>Unbelieveable!  You have earned an extra reconnect!</source>
        <translation>信じられない！追加再接続を獲得しました！</translation>
    </message>
    <message>
        <source>Keep going, webmaster!</source>
        <translation>その調子だよ、ウェブマスター！</translation>
    </message>
    <message>
        <source>Well done!  A new high score!</source>
        <translation>お見事！ハイスコア更新！</translation>
    </message>
    <message>
        <source>You shall be added to the webmaster lists!</source>
        <translation>ウェブマスターリストに載ります！</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, easy difficulty webmaster list?</source>
        <translation>イージーの個人ウェブマスターリストを全部消去してもよろしいですか？</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, normal difficulty webmaster list?</source>
        <translation>ノーマルの個人ウェブマスターリストを全部消去してもよろしいですか？</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, hard difficulty webmaster list?</source>
        <translation>ハードの個人ウェブマスターリストを全部消去してもよろしいですか？</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, nightmare difficulty webmaster list?</source>
        <translation>ナイトメアの個人ウェブマスターリストを全部消去してもよろしいですか？</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, easy difficulty webmaster list?</source>
        <translation>イージーの歴代ウェブマスターリストを全部消去してもよろしいですか？</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, normal difficulty webmaster list?</source>
        <translation>ノーマルの歴代ウェブマスターリストを全部消去してもよろしいですか？</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, hard difficulty webmaster list?</source>
        <translation>ハードの歴代ウェブマスターリストを全部消去してもよろしいですか？</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, nightmare difficulty webmaster list?</source>
        <translation>ナイトメアの歴代ウェブマスターリストを全部消去してもよろしいですか？</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear ALL of the webmaster lists?</source>
        <translation>ウェブマスターリストを「すべて」消去してもよろしいですか？</translation>
    </message>
    <message>
        <source>Failed to open high score file</source>
        <translation>ハイスコアファイルを開けませんでした</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>オーバーフロー</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>インデックスが範囲外です</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>型が一致しません</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>デバイス I/O エラー</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>ファイルの終わりを越えて読み込もうとしました</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>パス/ファイルのアクセスエラー</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Failed to open debug log</source>
        <translation>デバッグログを開けませんでした</translation>
    </message>
    <message>
        <source>Please check file I/O accessability</source>
        <translation>ファイルの入出力ができるか確認してください</translation>
    </message>
    <message>
        <source>Starting a new game will end the game in progress.</source>
        <translation>新しいゲームを始めると、進行中のゲームは終わります。</translation>
    </message>
    <message>
        <source>Do you want to end the current game?</source>
        <translation>今のゲームを終わりにしますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to quit and loose your game in progress?</source>
        <translation>終了して、進行中のゲームを失ってもよろしいですか？</translation>
    </message>
    <message>
        <source>Changing the game difficulty to easy will start a new game.</source>
        <translation>難易度をイージーに変えると、新しいゲームが始まります。</translation>
    </message>
    <message>
        <source>Changing the game difficulty to normal will start a new game.</source>
        <translation>難易度をノーマルに変えると、新しいゲームが始まります。</translation>
    </message>
    <message>
        <source>Changing the game difficulty to hard will start a new game.</source>
        <translation>難易度をハードに変えると、新しいゲームが始まります。</translation>
    </message>
    <message>
        <source>Changing the game difficulty to nightmare will start a new game.</source>
        <translation>難易度をナイトメアに変えると、新しいゲームが始まります。</translation>
    </message>
    <message>
        <source>Are you sure you want to loose your game in progress?</source>
        <translation>進行中のゲームを失ってもよろしいですか？</translation>
    </message>
    <message>
        <source>Would you like to save the existing log file?</source>
        <translation>今あるログファイルを残しますか？</translation>
    </message>
    <message>
        <source>Do you want to save your current temporary control profile before selecting a new one?</source>
        <translation>新しいプロファイルを選ぶ前に、今の一時的な操作プロファイルを保存しますか？</translation>
    </message>
    <message>
        <source>Your current control settings have not been saved as a permant profile and will not be available the next time you launch Ombrix.</source>
        <translation>今の操作設定は固定のプロファイルとして保存されていないので、次に Ombrix を起動したときには使えません。</translation>
    </message>
    <message>
        <source>Do you wish to save them now?  (Click &apos;yes&apos; to create a new control profile or &apos;no&apos; to continue playing with your temporary settings.)</source>
        <translation>今すぐ保存しますか？（新しい操作プロファイルを作るなら「はい」、一時的な設定のまま遊び続けるなら「いいえ」をクリックしてください。）</translation>
    </message>
    <message>
        <source>Tansy (the mouse character which is you) is controlled entirely by the keyboard.  Included on the controls window is the complete set of commands used to control Tansy and their current settings.  Change the key mappings for those commands by selecting the appropriate command with the mouse and then either pressing the desired key or selecting from the dropdown list to use one of the available special keys.</source>
        <translation>タンジー（あなたが演じるネズミのキャラクター）はすべてキーボードで操作します。操作設定のウィンドウには、タンジーを操作するためのコマンドすべてと、今の割り当てが並んでいます。コマンドのキーを変えるには、マウスでそのコマンドを選び、使いたいキーを押すか、ドロップダウンリストから使える特殊キーを選んでください。</translation>
    </message>
    <message>
        <source>You can select one of the default control profiles from the list in the upper left of the window or you can make your own conrol profile.  Custom profiles can be saved using the &apos;Save Profile&apos; button so that it can be easilly recalled by later games.</source>
        <translation>ウィンドウ左上のリストから標準の操作プロファイルを選ぶことも、自分だけの操作プロファイルを作ることもできます。自作のプロファイルは「プロファイルを保存」ボタンで保存でき、次からのゲームで簡単に呼び出せます。</translation>
    </message>
    <message>
        <source>Refer to the Ombrix help file for more information about the games commands and how to play Ombrix.</source>
        <translation>ゲームのコマンドや Ombrix の遊び方について詳しくは、Ombrix のヘルプファイルを見てください。</translation>
    </message>
    <message>
        <source>You have not made any selection.</source>
        <translation>何も選ばれていません。</translation>
    </message>
    <message>
        <source>Please type your selection or choose a selection from the list.  Click &apos;Cancel&apos; to abort.</source>
        <translation>入力するか、リストから選んでください。やめるには「取消」をクリックしてください。</translation>
    </message>
    <message>
        <source>You cannot use a profile name reserved for the default configurations.</source>
        <translation>標準の設定用に予約されたプロファイル名は使えません。</translation>
    </message>
    <message>
        <source>Please select a different profile name.</source>
        <translation>別のプロファイル名を選んでください。</translation>
    </message>
    <message>
        <source>(Click &apos;No&apos; to choose a different profile name to save as)</source>
        <translation>（別の名前で保存するには「いいえ」をクリックしてください）</translation>
    </message>
    <message>
        <source>Written by: the Ombrix developers</source>
        <translation>作者：Ombrix の開発者たち</translation>
    </message>
    <message>
        <source>The source and the latest version come with the Ombrix project&apos;s source tree.</source>
        <translation>ソースと最新版は Ombrix プロジェクトのソースツリーに含まれています。</translation>
    </message>
    <message>
        <source>Thanks to the makers of Qt, eSpeak NG, SoX, LAME and libmpg123,</source>
        <translation>Qt、eSpeak NG、SoX、LAME、libmpg123 の作者の皆さん、</translation>
    </message>
    <message>
        <source>and to everyone who plays Tansy&apos;s game.</source>
        <translation>そしてタンジーのゲームを遊んでくれるすべての人に感謝します。</translation>
    </message>
    <message>
        <source>--Game Development--</source>
        <translation>--ゲーム開発--</translation>
    </message>
    <message>
        <source>Design and Programming . . . . . . the Ombrix developers</source>
        <translation>設計とプログラミング . . . . . . Ombrix の開発者たち</translation>
    </message>
    <message>
        <source>Based on . . . . . . the classic terminal chase games by their many authors</source>
        <translation>原案 . . . . . . 大勢の作者による古典的な端末の追いかけっこゲーム</translation>
    </message>
    <message>
        <source>Help file . . . . . . the Ombrix developers</source>
        <translation>ヘルプファイル . . . . . . Ombrix の開発者たち</translation>
    </message>
    <message>
        <source>Cipher code . . . . . . the Ombrix developers</source>
        <translation>暗号化コード . . . . . . Ombrix の開発者たち</translation>
    </message>
    <message>
        <source>ProgBar object . . . . . . the Ombrix developers, on Qt Widgets</source>
        <translation>ProgBar オブジェクト . . . . . . Ombrix の開発者たち（Qt Widgets 上で作成）</translation>
    </message>
    <message>
        <source>--Art--</source>
        <translation>--グラフィック--</translation>
    </message>
    <message>
        <source>Tansy, Dead Tansy &amp; Infected Server . . . . . . the Ombrix developers</source>
        <translation>タンジー、倒れたタンジー、感染したサーバー . . . . . . Ombrix の開発者たち</translation>
    </message>
    <message>
        <source>Virus . . . . . . the Ombrix developers</source>
        <translation>ウイルス . . . . . . Ombrix の開発者たち</translation>
    </message>
    <message>
        <source>--Sound--</source>
        <translation>--サウンド--</translation>
    </message>
    <message>
        <source>Computer Voice . . . . . . eSpeak NG, with effects by SoX, encoded by LAME, played by libmpg123 and Qt</source>
        <translation>コンピューターの声 . . . . . . eSpeak NG（効果は SoX、エンコードは LAME、再生は libmpg123 と Qt）</translation>
    </message>
    <message>
        <source>Congradulations!  You have eluded the viruses and hit site number %1!</source>
        <translation>おめでとう！ウイルスから逃げ切って、サイト %1 番をクリアしました！</translation>
    </message>
    <message numerus="yes">
        <source>Life program re-initialized. You now have %n reconnects remaining. Get ready to try again!</source>
        <translation>
            <numerusform>生命プログラムを再初期化しました。再接続はあと %n 回です。もう一度挑戦する準備をしよう！</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus %1 points awarded!</source>
        <translation>ボーナス %1 点獲得！</translation>
    </message>
    <message numerus="yes">
        <source>Good job!  You hit the site making only %n moves!</source>
        <translation>
            <numerusform>よくやった！わずか %n 手でサイトをクリアしました！</numerusform>
        </translation>
    </message>
    <message>
        <source>You get %1 extra points instead!</source>
        <translation>代わりに %1 点のボーナスを獲得！</translation>
    </message>
    <message>
        <source>Invalid score event [%1]</source>
        <translation>無効な得点イベント [%1]</translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation>エラー #%1</translation>
    </message>
    <message>
        <source>Error opening the options file (%1).  Default game option profile will be used.</source>
        <translation>オプションファイルを開くときにエラーが起きました（%1）。標準のゲームオプションを使います。</translation>
    </message>
    <message>
        <source>Error (%1): %2</source>
        <translation>エラー（%1）：%2</translation>
    </message>
    <message>
        <source>Error saving the options file (%1).  Your settings of this session could not be kept.</source>
        <translation>オプションファイルの保存中にエラーが起きました（%1）。今回の設定は保存できませんでした。</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー：%1</translation>
    </message>
    <message numerus="yes">
        <source>Would you like to abandon your current game and start a new one with %n sites already hit?</source>
        <translation>
            <numerusform>今のゲームをやめて、%n サイトをクリアした状態から新しいゲームを始めますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite your existing %1 profile?</source>
        <translation>既存のプロファイル「%1」を上書きしてもよろしいですか？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the &apos;%1&apos; control profile?</source>
        <translation>操作プロファイル「%1」を削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>A copy of the damaged file was kept as %1.</source>
        <translation>壊れたファイルのコピーを %1 として残しました。</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be made (%1); it is not replaced until one can be.</source>
        <translation>壊れたファイルのコピーを作れませんでした（%1）。コピーが作れるまで、このファイルは置き換えられません。</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>パス：%1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>Error: DebugWrite</source>
        <translation>エラー：DebugWrite</translation>
    </message>
    <message>
        <source>Writing the debug log failed (%1).  The log stops here and goes on after a line marking the gap once it can be written again.</source>
        <translation>デバッグログの書き込みに失敗しました（%1）。ログはここで途切れ、再び書き込めるようになったら、途切れた箇所を示す行を入れてから続きを記録します。</translation>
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
        <translation>入力するか、クリックして選んでください</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Save Control Profile As</source>
        <translation>名前を付けて操作プロファイルを保存</translation>
    </message>
</context>
</TS>
