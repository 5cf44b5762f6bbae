<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>蓝色</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>已超时</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>上 %1 格</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>下 %1 格</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>左 %1 格</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>右 %1 格</translation>
    </message>
    <message>
        <source>on her cell</source>
        <translation>就在她的格子上</translation>
    </message>
    <message>
        <source>1 virus left</source>
        <translation>还剩 1 个病毒</translation>
    </message>
    <message>
        <source>%1 viruses left</source>
        <translation>还剩 %1 个病毒</translation>
    </message>
    <message>
        <source>nearest virus: %1; %2</source>
        <translation>最近的病毒：%1；%2</translation>
    </message>
    <message>
        <source>the link landed on an infected cell</source>
        <translation>链接落在了感染格上</translation>
    </message>
    <message>
        <source>the link landed on a virus</source>
        <translation>链接落在了病毒身上</translation>
    </message>
    <message>
        <source>she walked onto an infected cell</source>
        <translation>她走进了感染格</translation>
    </message>
    <message>
        <source>she walked onto a virus</source>
        <translation>她撞上了病毒</translation>
    </message>
    <message>
        <source>a virus caught her waiting</source>
        <translation>她在等待时被病毒抓住了</translation>
    </message>
    <message>
        <source>a virus reached her</source>
        <translation>病毒抓住了她</translation>
    </message>
    <message>
        <source>1 reconnect left</source>
        <translation>还剩 1 次重连</translation>
    </message>
    <message>
        <source>%1 reconnects left</source>
        <translation>还剩 %1 次重连</translation>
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
        <translation>第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <source>No game is running: F2 starts a new game</source>
        <translation>没有进行中的游戏：按 F2 开始新游戏</translation>
    </message>
    <message>
        <source>Can&apos;t move there</source>
        <translation>那里走不过去</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>向%1移动</translation>
    </message>
    <message>
        <source>Waiting until the site ends</source>
        <translation>等待，直到站点结束</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>暂停一回合</translation>
    </message>
    <message>
        <source>Link refused: timed out</source>
        <translation>链接被拒：已超时</translation>
    </message>
    <message>
        <source>Linked to %1</source>
        <translation>链接到%1</translation>
    </message>
    <message>
        <source>Power-ups are not available</source>
        <translation>道具暂不可用</translation>
    </message>
    <message>
        <source>No command on this key</source>
        <translation>这个键没有指令</translation>
    </message>
    <message>
        <source>A virus died on an infected cell</source>
        <translation>一个病毒死在了感染格上</translation>
    </message>
    <message>
        <source>%1 viruses died on infected cells</source>
        <translation>%1 个病毒死在了感染格上</translation>
    </message>
    <message>
        <source>Score %L1, up %L2</source>
        <translation>得分 %L1，增加 %L2</translation>
    </message>
    <message>
        <source>Extra reconnect</source>
        <translation>额外重连</translation>
    </message>
    <message>
        <source>Site %1 hit</source>
        <translation>站点 %1 清理完毕</translation>
    </message>
    <message>
        <source>Tansy died: %1</source>
        <translation>坦茜死了：%1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>游戏结束</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>New site: Tansy at %1</source>
        <translation>新站点：坦茜位于%1</translation>
    </message>
    <message>
        <source>Net lag timed out: no more links on this site</source>
        <translation>网络延迟超时：本站点不能再链接了</translation>
    </message>
    <message>
        <source>Net lag %1</source>
        <translation>网络延迟：%1</translation>
    </message>
    <message>
        <source>Tansy at %1</source>
        <translation>坦茜位于%1</translation>
    </message>
    <message>
        <source>top</source>
        <translation>顶端</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>底端</translation>
    </message>
    <message>
        <source>at the edge: %1</source>
        <translation>靠边：%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>no virus</source>
        <translation>没有病毒</translation>
    </message>
    <message>
        <source>viruses %1</source>
        <translation>病毒：%1</translation>
    </message>
    <message>
        <source>infected cells next to her: %1</source>
        <translation>她旁边的感染格：%1</translation>
    </message>
    <message>
        <source>%1 in column %2</source>
        <translation>第 %2 列有%1</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>%1 in row %2</source>
        <translation>第 %2 行有%1</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>第 %1 列：%2</translation>
    </message>
    <message>
        <source>Score %L1</source>
        <translation>得分 %L1</translation>
    </message>
    <message>
        <source>sites hit %1</source>
        <translation>已清理站点 %1</translation>
    </message>
    <message>
        <source>no reconnect left</source>
        <translation>没有重连了</translation>
    </message>
    <message>
        <source>no net lag on Easy</source>
        <translation>简单难度下没有网络延迟</translation>
    </message>
    <message>
        <source>net lag %1, %2</source>
        <translation>网络延迟 %1，%2</translation>
    </message>
    <message>
        <source>difficulty %1</source>
        <translation>难度：%1</translation>
    </message>
    <message>
        <source>in blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>in red: the most viruses a site holds</source>
        <translation>红色：站点的病毒数已达上限</translation>
    </message>
    <message>
        <source>black: timed out</source>
        <translation>黑色：已超时</translation>
    </message>
    <message>
        <source>red band</source>
        <translation>红色档位</translation>
    </message>
    <message>
        <source>yellow band</source>
        <translation>黄色档位</translation>
    </message>
    <message>
        <source>blue band</source>
        <translation>蓝色档位</translation>
    </message>
    <message>
        <source>no lag</source>
        <translation>无延迟</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>%1 行 %2 列</translation>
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
        <translation>链接被拒，已超时</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>链接到 %1</translation>
    </message>
    <message>
        <source>No power-ups</source>
        <translation>没有道具</translation>
    </message>
    <message>
        <source>No command</source>
        <translation>没有指令</translation>
    </message>
    <message>
        <source>crash %1</source>
        <translation>相撞 %1</translation>
    </message>
    <message>
        <source>virus died</source>
        <translation>病毒死了</translation>
    </message>
    <message>
        <source>%1 viruses died</source>
        <translation>%1 个病毒死了</translation>
    </message>
    <message>
        <source>+%L1</source>
        <translation>+%L1</translation>
    </message>
    <message>
        <source>extra reconnect</source>
        <translation>额外重连</translation>
    </message>
    <message>
        <source>site %1 hit</source>
        <translation>站点 %1 清理完毕</translation>
    </message>
    <message>
        <source>dead, %1</source>
        <translation>死了，%1</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>游戏结束</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>new site, %1</source>
        <translation>新站点，%1</translation>
    </message>
    <message>
        <source>lag timed out</source>
        <translation>延迟超时</translation>
    </message>
    <message>
        <source>lag %1</source>
        <translation>延迟 %1</translation>
    </message>
    <message>
        <source>%1 viruses crashed at %2</source>
        <translation>%1 个病毒相撞：%2</translation>
    </message>
    <message>
        <source>top edge</source>
        <translation>顶端</translation>
    </message>
    <message>
        <source>bottom edge</source>
        <translation>底端</translation>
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
        <translation>%1 个病毒：%2</translation>
    </message>
    <message>
        <source>no infected cell</source>
        <translation>没有感染格</translation>
    </message>
    <message>
        <source>%1 infected: %2</source>
        <translation>%1 个感染格：%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>edge, %1</source>
        <translation>边缘，%1</translation>
    </message>
    <message>
        <source>Speech terse</source>
        <translation>朗读：简洁</translation>
    </message>
    <message>
        <source>Speech normal</source>
        <translation>朗读：标准</translation>
    </message>
    <message>
        <source>Speech full</source>
        <translation>朗读：详细</translation>
    </message>
    <message>
        <source>With the screen reader&apos;s desktop layout the keypad is the screen reader&apos;s, Num Lock on or off: play on the digit keys above the letters. F1 has the details</source>
        <translation>在屏幕阅读器的台式机布局下，不管 Num Lock 打开还是关闭，小键盘都归屏幕阅读器使用：请用字母键上方的数字键来玩。详见 F1</translation>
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

Ombrix 是一款用键盘玩的回合制游戏：
操控小老鼠坦茜穿过站点，
让追赶她的病毒互相撞毁。

不带选项时打开游戏窗口。游戏把选项、站长榜和调试日志保存在
${XDG_DATA_HOME:-~/.local/share}/ombrix 中。

  -h, --help     显示本帮助并退出
  -V, --version  显示版本并退出

也接受 Qt 自身的选项，例如 -platform。
在游戏中按 F1 可打开完整帮助；另见 ombrix(6)。
</translation>
    </message>
    <message>
        <source>ombrix: cannot open the display %1 to show the game on
</source>
        <translation>ombrix：无法打开显示环境 %1 来显示游戏
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: DISPLAY is not set
</source>
        <translation>ombrix：没有可显示游戏的显示环境：未设置 DISPLAY
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set
</source>
        <translation>ombrix：没有可显示游戏的显示环境：DISPLAY 和 WAYLAND_DISPLAY 都未设置
</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>not a plain file (a folder, a device, a pipe or a socket); it is left alone</source>
        <translation>不是普通文件（而是文件夹、设备、管道或套接字），保持原样不动</translation>
    </message>
    <message>
        <source>larger than 64 MB, more than any file of the game; it is left alone</source>
        <translation>大于 64 MB，游戏的文件都不会这么大；保持原样不动</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Ombrix is already running from this folder (process %1).  Close it before starting another.</source>
        <translation>Ombrix 已在这个文件夹中运行（进程 %1）。请先关闭它，再启动另一个。</translation>
    </message>
    <message>
        <source>Ombrix is already running from this folder.  Close it before starting another.</source>
        <translation>Ombrix 已在这个文件夹中运行。请先关闭它，再启动另一个。</translation>
    </message>
</context>
<context>
    <name>MapAccessible</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1，第 %2 行，第 %3 列</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地图</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>已超时</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Net lag</source>
        <translation>网络延迟</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1 band</source>
        <translation>%1档位</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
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
        <translation>死去的坦茜</translation>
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
        <translation>数字小键盘（默认）</translation>
    </message>
    <message>
        <source>Keyboard Left</source>
        <translation>键盘左侧</translation>
    </message>
    <message>
        <source>Keyboard Right</source>
        <translation>键盘右侧</translation>
    </message>
    <message>
        <source>Old School (larn)</source>
        <translation>老派风格 (larn)</translation>
    </message>
    <message>
        <source>(Temporary)</source>
        <translation>（临时）</translation>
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
        <translation>链接：  </translation>
    </message>
    <message>
        <source>Select or type a key to randomly link to another server</source>
        <translation>选择或按下一个键，用来随机链接到另一台服务器</translation>
    </message>
    <message>
        <source>Down/Left:  </source>
        <translation>左下：  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/left</source>
        <translation>选择或按下一个键，用来向左下斜走</translation>
    </message>
    <message>
        <source>Down:  </source>
        <translation>下：  </translation>
    </message>
    <message>
        <source>Select or type a key to move down</source>
        <translation>选择或按下一个键，用来向下走</translation>
    </message>
    <message>
        <source>Down/Right:  </source>
        <translation>右下：  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/right</source>
        <translation>选择或按下一个键，用来向右下斜走</translation>
    </message>
    <message>
        <source>Left:  </source>
        <translation>左：  </translation>
    </message>
    <message>
        <source>Select or type a key to move left</source>
        <translation>选择或按下一个键，用来向左走</translation>
    </message>
    <message>
        <source>Pause:  </source>
        <translation>暂停：  </translation>
    </message>
    <message>
        <source>Select or type a key to pause for one turn</source>
        <translation>选择或按下一个键，用来暂停一回合</translation>
    </message>
    <message>
        <source>Right:  </source>
        <translation>右：  </translation>
    </message>
    <message>
        <source>Select or type a key to move right</source>
        <translation>选择或按下一个键，用来向右走</translation>
    </message>
    <message>
        <source>Up/Left:  </source>
        <translation>左上：  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/left</source>
        <translation>选择或按下一个键，用来向左上斜走</translation>
    </message>
    <message>
        <source>Up:  </source>
        <translation>上：  </translation>
    </message>
    <message>
        <source>Select or type a key to move up</source>
        <translation>选择或按下一个键，用来向上走</translation>
    </message>
    <message>
        <source>Up/Right:  </source>
        <translation>右上：  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/right</source>
        <translation>选择或按下一个键，用来向右上斜走</translation>
    </message>
    <message>
        <source>Wait:  </source>
        <translation>等待：  </translation>
    </message>
    <message>
        <source>Select or type a key to wait until end of level</source>
        <translation>选择或按下一个键，用来一直等到站点结束</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>操控</translation>
    </message>
    <message>
        <source>Select a saved profile to change your current control settings</source>
        <translation>选择一个已保存的方案，替换当前的操控设置</translation>
    </message>
    <message>
        <source>Control Profile:  </source>
        <translation>操控方案：  </translation>
    </message>
    <message>
        <source>Save &amp;Profile</source>
        <translation>保存方案(&amp;P)</translation>
    </message>
    <message>
        <source>Save your current control profile so it can be recalled later</source>
        <translation>保存当前的操控方案，以后可以再调出来用</translation>
    </message>
    <message>
        <source>&amp;Delete Profile</source>
        <translation>删除方案(&amp;D)</translation>
    </message>
    <message>
        <source>Delete the currently selected user control profile</source>
        <translation>删除当前选中的自定义操控方案</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>应用(&amp;S)</translation>
    </message>
    <message>
        <source>Set your current profile selection and return to the game</source>
        <translation>应用所选的方案并返回游戏</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Abort any changes to your control profile and return to game</source>
        <translation>放弃对操控方案的所有更改并返回游戏</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Help about how to use the control mapping feature</source>
        <translation>关于如何设置按键的帮助</translation>
    </message>
</context>
<context>
    <name>frmDebugMark</name>
    <message>
        <source>Mark Debug Log</source>
        <translation>标记调试日志</translation>
    </message>
    <message>
        <source>Type your comment to be placed with a time stamped marker into the debug log:</source>
        <translation>输入你的备注，它会连同时间标记一起写入调试日志：</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>日期 时间</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>确定(&amp;O)</translation>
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
        <translation>Ombrix 帮助</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help file not found&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; should be in the game&apos;s folder, %2.&lt;/p&gt;&lt;p&gt;Starting the game with its launcher, &lt;tt&gt;ombrix&lt;/tt&gt;, links it there.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;找不到帮助文件&lt;/h2&gt;&lt;p&gt;帮助文件 &lt;b&gt;%1&lt;/b&gt; 应当位于游戏文件夹 %2 中。&lt;/p&gt;&lt;p&gt;用游戏的启动器 &lt;tt&gt;ombrix&lt;/tt&gt; 启动游戏，就会把它链接到那里。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>frmHighScore</name>
    <message>
        <source>Webmaster Lists</source>
        <translation>站长榜</translation>
    </message>
    <message>
        <source>Webmaster Name</source>
        <translation>站长名字</translation>
    </message>
    <message>
        <source>Sites Hit</source>
        <translation>已清理站点</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Enter player name</source>
        <translation>输入玩家名字</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>难度：</translation>
    </message>
    <message>
        <source>View the Easy difficulty webmaster list</source>
        <translation>查看“简单”难度的站长榜</translation>
    </message>
    <message>
        <source>View the Normal difficulty webmaster list</source>
        <translation>查看“普通”难度的站长榜</translation>
    </message>
    <message>
        <source>View the Hard difficulty webmaster list</source>
        <translation>查看“困难”难度的站长榜</translation>
    </message>
    <message>
        <source>View the Nightmare difficulty webmaster list</source>
        <translation>查看“噩梦”难度的站长榜</translation>
    </message>
    <message>
        <source>Score Board:</source>
        <translation>榜单：</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>个人</translation>
    </message>
    <message>
        <source>View your personal webmaster lists</source>
        <translation>查看你的个人站长榜</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>View the all time higest webmaster lists</source>
        <translation>查看历史最高分的站长榜</translation>
    </message>
    <message>
        <source>Clear &amp;Current List</source>
        <translation>清空当前榜单(&amp;C)</translation>
    </message>
    <message>
        <source>Clear the currently displayed webmaster list</source>
        <translation>清空当前显示的站长榜</translation>
    </message>
    <message>
        <source>Clear &amp;All Webmaster Lists</source>
        <translation>清空所有站长榜(&amp;A)</translation>
    </message>
    <message>
        <source>Clear the webmaster lists for all difficulties</source>
        <translation>清空所有难度的站长榜</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>完成(&amp;D)</translation>
    </message>
    <message>
        <source>Return to game</source>
        <translation>返回游戏</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1：空</translation>
    </message>
    <message>
        <source>%1: %2, sites hit %3, score %4</source>
        <translation>%1：%2，已清理站点 %3，得分 %4</translation>
    </message>
    <message>
        <source>Your name for place %1</source>
        <translation>第 %1 名的名字</translation>
    </message>
    <message>
        <source>You made the list: type your name, then press Enter and Done</source>
        <translation>你上榜了：输入你的名字，然后按 Enter 并点击“完成”</translation>
    </message>
    <message>
        <source>Name in place %1</source>
        <translation>第 %1 名的名字</translation>
    </message>
    <message>
        <source>%1 stored in place %2</source>
        <translation>%1 已记入第 %2 名</translation>
    </message>
    <message>
        <source>Stored without a name in place %1</source>
        <translation>未填名字，已记入第 %1 名</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Easy</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>困难</translation>
    </message>
    <message>
        <source>Nightmare</source>
        <translation>噩梦</translation>
    </message>
    <message>
        <source>Number of sites already hit</source>
        <translation>已清理的站点数</translation>
    </message>
    <message>
        <source>Number of remaining reconnects</source>
        <translation>剩余的重连次数</translation>
    </message>
    <message>
        <source>Current game difficulty (right click to advance)</source>
        <translation>当前游戏难度（右键单击切换到下一个）</translation>
    </message>
    <message>
        <source>The all time high score for the current difficulty level</source>
        <translation>当前难度的历史最高分</translation>
    </message>
    <message>
        <source>The current game score</source>
        <translation>本局游戏的得分</translation>
    </message>
    <message>
        <source>Number of viruses currently on the game map</source>
        <translation>地图上现有的病毒数</translation>
    </message>
    <message>
        <source>Sites Hit:</source>
        <translation>已清理站点：</translation>
    </message>
    <message>
        <source>Reconnects:</source>
        <translation>重连：</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>难度：</translation>
    </message>
    <message>
        <source>Net Lag:</source>
        <translation>延迟：</translation>
    </message>
    <message>
        <source>Current net lag value (duration and status)</source>
        <translation>当前网络延迟（时长和档位）</translation>
    </message>
    <message>
        <source>Current net lag duration (in turns)</source>
        <translation>当前网络延迟的时长（回合数）</translation>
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
        <translation>当前网络延迟档位</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Backup / Restore</source>
        <translation>备份 / 恢复</translation>
    </message>
    <message>
        <source>Anti-Virus Software</source>
        <translation>杀毒软件</translation>
    </message>
    <message>
        <source>Software Upgrade</source>
        <translation>软件升级</translation>
    </message>
    <message>
        <source>Dedicated Line</source>
        <translation>专线</translation>
    </message>
    <message>
        <source>%1 power-up status</source>
        <translation>道具“%1”的状态</translation>
    </message>
    <message>
        <source>Download Time:</source>
        <translation>下载时间：</translation>
    </message>
    <message>
        <source>Remaining power-up download time (in turns)</source>
        <translation>道具剩余的下载时间（回合数）</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Player Login...</source>
        <translation>玩家登录(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Webmaster Lists...</source>
        <translation>站长榜(&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>声音(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>网格(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>操控(&amp;C)...</translation>
    </message>
    <message>
        <source>D&amp;own Servers</source>
        <translation>宕机服务器(&amp;O)</translation>
    </message>
    <message>
        <source>Safe &amp;Mode</source>
        <translation>安全模式(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>难度(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>简单(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>普通(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>困难(&amp;H)</translation>
    </message>
    <message>
        <source>Night&amp;mare</source>
        <translation>噩梦(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Power-Ups</source>
        <translation>道具(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>重启(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Backup/Restore</source>
        <translation>备份/恢复(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Anti-Virus Software</source>
        <translation>杀毒软件(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Software Upgrade</source>
        <translation>软件升级(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Dedicated Line</source>
        <translation>专线(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Power-Up Download</source>
        <translation>道具下载(&amp;P)</translation>
    </message>
    <message>
        <source>S&amp;tarting Site</source>
        <translation>起始站点(&amp;T)</translation>
    </message>
    <message>
        <source>Map Si&amp;ze</source>
        <translation>地图大小(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Tiny (# x #)</source>
        <translation>极小(&amp;T) (# x #)</translation>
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
        <translation>极大(&amp;H) (# x #)</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>调试(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Use Debug Log</source>
        <translation>使用调试日志(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Clear Debug Log</source>
        <translation>清空调试日志(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Mark Debug Log...</source>
        <translation>标记调试日志(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Help...          F1</source>
        <translation>帮助(&amp;H)...          F1</translation>
    </message>
    <message>
        <source>How to &amp;Play...</source>
        <translation>玩法(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Scoring...</source>
        <translation>计分规则(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Credits...</source>
        <translation>制作人员(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于 Ombrix(&amp;A)...</translation>
    </message>
</context>
<context>
    <name>frmMsgBox</name>
    <message>
        <source>Site Hit</source>
        <translation>站点清理完毕</translation>
    </message>
    <message>
        <source>Player Died</source>
        <translation>玩家阵亡</translation>
    </message>
    <message>
        <source>Play again?</source>
        <translation>再玩一局？</translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation>奖励分</translation>
    </message>
    <message>
        <source>Extra Reconnect</source>
        <translation>额外重连</translation>
    </message>
    <message>
        <source>AddPoints Error</source>
        <translation>错误：AddPoints</translation>
    </message>
    <message>
        <source>New Webmaster</source>
        <translation>新站长</translation>
    </message>
    <message>
        <source>Error: LoadOptions</source>
        <translation>错误：LoadOptions</translation>
    </message>
    <message>
        <source>Error: DebugOpen</source>
        <translation>错误：DebugOpen</translation>
    </message>
    <message>
        <source>Error: SaveOptions</source>
        <translation>错误：SaveOptions</translation>
    </message>
    <message>
        <source>Error: LoadHighScoresError</source>
        <translation>错误：LoadHighScores</translation>
    </message>
    <message>
        <source>Error: WriteHighScoresError</source>
        <translation>错误：WriteHighScores</translation>
    </message>
    <message>
        <source>Start New Game</source>
        <translation>开始新游戏</translation>
    </message>
    <message>
        <source>Quit Ombrix</source>
        <translation>退出 Ombrix</translation>
    </message>
    <message>
        <source>Change Game Difficulty</source>
        <translation>更改游戏难度</translation>
    </message>
    <message>
        <source>Change Starting Site Number</source>
        <translation>更改起始站点</translation>
    </message>
    <message>
        <source>Close Log File</source>
        <translation>关闭日志文件</translation>
    </message>
    <message>
        <source>About Ombrix</source>
        <translation>关于 Ombrix</translation>
    </message>
    <message>
        <source>Credits for Ombrix</source>
        <translation>Ombrix 制作人员</translation>
    </message>
    <message>
        <source>Controls Help</source>
        <translation>操控帮助</translation>
    </message>
    <message>
        <source>No Selection Made</source>
        <translation>未做选择</translation>
    </message>
    <message>
        <source>Invalid Profile Name</source>
        <translation>方案名称无效</translation>
    </message>
    <message>
        <source>Confirm Profile Replace</source>
        <translation>确认替换方案</translation>
    </message>
    <message>
        <source>Delete Control Profile</source>
        <translation>删除操控方案</translation>
    </message>
    <message>
        <source>Select New Profile</source>
        <translation>选择新方案</translation>
    </message>
    <message>
        <source>Save current control settings?</source>
        <translation>保存当前操控设置？</translation>
    </message>
    <message>
        <source>Clear Current Webmaster List</source>
        <translation>清空当前站长榜</translation>
    </message>
    <message>
        <source>Clear All Webmaster Lists</source>
        <translation>清空所有站长榜</translation>
    </message>
    <message>
        <source>Get ready for your next web search!</source>
        <translation>准备好迎接下一次网络搜索吧！</translation>
    </message>
    <message>
        <source>Poor little suicidal mouse! Lucky, lucky virus!</source>
        <translation>可怜的小老鼠，自己往死路上撞！这病毒真是走了大运！</translation>
    </message>
    <message>
        <source>You have been infected by an ombrix! Attempting to restore soul from backup.</source>
        <translation>你被 ombrix 感染了！正在尝试从备份恢复灵魂……</translation>
    </message>
    <message>
        <source>Walked right into that one, didn&apos;t you?</source>
        <translation>自己一头撞上去了吧？</translation>
    </message>
    <message>
        <source>That was a trapped link set up by those nasty viruses!  You are dead!</source>
        <translation>那是可恶的病毒们设下的陷阱链接！你死了！</translation>
    </message>
    <message>
        <source>That link lead you right to an infected site!  You are dead!</source>
        <translation>这个链接把你直接送进了感染格！你死了！</translation>
    </message>
    <message>
        <source>Sleeping mice make easy prey for those nasty little viruses!</source>
        <translation>打瞌睡的老鼠，正好成了那些可恶小病毒的盘中餐！</translation>
    </message>
    <message>
        <source>You are one dead little mouse!</source>
        <translation>你已经是一只死翘翘的小老鼠了！</translation>
    </message>
    <message>
        <source>Soul file irretrievable! Game Over!</source>
        <translation>灵魂文件无法恢复！游戏结束！</translation>
    </message>
    <message>
        <source>Would you like to play another game?</source>
        <translation>想再玩一局吗？</translation>
    </message>
    <message>
        <source>Amazing!  You hit the site without having to link!</source>
        <translation>太神了！你一次链接都没用就清理了这个站点！</translation>
    </message>
    <message>
        <source>This is unheard of!  You have earned an extra reconnect but you already have the maximum number of reconnects!</source>
        <translation>前所未有！你赢得了一次额外重连，可你的重连次数已经满了！</translation>
    </message>
    <message>
        <source>Unbelieveable!  You have earned an extra reconnect!</source>
        <translation>难以置信！你赢得了一次额外重连！</translation>
    </message>
    <message>
        <source>Keep going, webmaster!</source>
        <translation>继续加油，站长！</translation>
    </message>
    <message>
        <source>Well done!  A new high score!</source>
        <translation>干得好！新的最高分！</translation>
    </message>
    <message>
        <source>You shall be added to the webmaster lists!</source>
        <translation>你将被载入站长榜！</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, easy difficulty webmaster list?</source>
        <translation>确定要清空你“简单”难度的整个个人站长榜吗？</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, normal difficulty webmaster list?</source>
        <translation>确定要清空你“普通”难度的整个个人站长榜吗？</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, hard difficulty webmaster list?</source>
        <translation>确定要清空你“困难”难度的整个个人站长榜吗？</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, nightmare difficulty webmaster list?</source>
        <translation>确定要清空你“噩梦”难度的整个个人站长榜吗？</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, easy difficulty webmaster list?</source>
        <translation>确定要清空“简单”难度的整个历史站长榜吗？</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, normal difficulty webmaster list?</source>
        <translation>确定要清空“普通”难度的整个历史站长榜吗？</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, hard difficulty webmaster list?</source>
        <translation>确定要清空“困难”难度的整个历史站长榜吗？</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, nightmare difficulty webmaster list?</source>
        <translation>确定要清空“噩梦”难度的整个历史站长榜吗？</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear ALL of the webmaster lists?</source>
        <translation>确定要清空所有的站长榜吗？</translation>
    </message>
    <message>
        <source>Failed to open high score file</source>
        <translation>无法打开最高分文件</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>溢出</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>下标越界</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>类型不匹配</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>设备 I/O 错误</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>读取超出文件末尾</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>路径/文件访问错误</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Failed to open debug log</source>
        <translation>无法打开调试日志</translation>
    </message>
    <message>
        <source>Please check file I/O accessability</source>
        <translation>请检查文件 I/O 是否可以访问</translation>
    </message>
    <message>
        <source>Starting a new game will end the game in progress.</source>
        <translation>开始新游戏会结束正在进行的游戏。</translation>
    </message>
    <message>
        <source>Do you want to end the current game?</source>
        <translation>要结束当前游戏吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to quit and loose your game in progress?</source>
        <translation>确定要退出并放弃正在进行的游戏吗？</translation>
    </message>
    <message>
        <source>Changing the game difficulty to easy will start a new game.</source>
        <translation>把游戏难度改为“简单”会开始一局新游戏。</translation>
    </message>
    <message>
        <source>Changing the game difficulty to normal will start a new game.</source>
        <translation>把游戏难度改为“普通”会开始一局新游戏。</translation>
    </message>
    <message>
        <source>Changing the game difficulty to hard will start a new game.</source>
        <translation>把游戏难度改为“困难”会开始一局新游戏。</translation>
    </message>
    <message>
        <source>Changing the game difficulty to nightmare will start a new game.</source>
        <translation>把游戏难度改为“噩梦”会开始一局新游戏。</translation>
    </message>
    <message>
        <source>Are you sure you want to loose your game in progress?</source>
        <translation>确定要放弃正在进行的游戏吗？</translation>
    </message>
    <message>
        <source>Would you like to save the existing log file?</source>
        <translation>要保留现有的日志文件吗？</translation>
    </message>
    <message>
        <source>Do you want to save your current temporary control profile before selecting a new one?</source>
        <translation>在选择新方案之前，要保存当前的临时操控方案吗？</translation>
    </message>
    <message>
        <source>Your current control settings have not been saved as a permant profile and will not be available the next time you launch Ombrix.</source>
        <translation>你当前的操控设置还没有保存为永久方案，下次启动 Ombrix 时将无法使用。</translation>
    </message>
    <message>
        <source>Do you wish to save them now?  (Click &apos;yes&apos; to create a new control profile or &apos;no&apos; to continue playing with your temporary settings.)</source>
        <translation>现在要保存吗？（点击“是”新建一个操控方案，点击“否”则继续使用临时设置游戏。）</translation>
    </message>
    <message>
        <source>Tansy (the mouse character which is you) is controlled entirely by the keyboard.  Included on the controls window is the complete set of commands used to control Tansy and their current settings.  Change the key mappings for those commands by selecting the appropriate command with the mouse and then either pressing the desired key or selecting from the dropdown list to use one of the available special keys.</source>
        <translation>坦茜（也就是你扮演的小老鼠）完全由键盘操控。操控窗口列出了操控坦茜的全部指令及其当前按键。要更改某个指令的按键，先用鼠标选中该指令，然后按下想要的键，或者从下拉列表中选择一个可用的特殊键。</translation>
    </message>
    <message>
        <source>You can select one of the default control profiles from the list in the upper left of the window or you can make your own conrol profile.  Custom profiles can be saved using the &apos;Save Profile&apos; button so that it can be easilly recalled by later games.</source>
        <translation>你可以从窗口左上角的列表中选择一个默认操控方案，也可以自己制作操控方案。自定义方案可以用“保存方案”按钮保存，以后的游戏中就能轻松调出来。</translation>
    </message>
    <message>
        <source>Refer to the Ombrix help file for more information about the games commands and how to play Ombrix.</source>
        <translation>关于游戏指令和 Ombrix 玩法的更多信息，请参阅 Ombrix 帮助文件。</translation>
    </message>
    <message>
        <source>You have not made any selection.</source>
        <translation>你没有做任何选择。</translation>
    </message>
    <message>
        <source>Please type your selection or choose a selection from the list.  Click &apos;Cancel&apos; to abort.</source>
        <translation>请输入你的选择，或从列表中选择一项。点击“取消”可放弃。</translation>
    </message>
    <message>
        <source>You cannot use a profile name reserved for the default configurations.</source>
        <translation>不能使用为默认配置保留的方案名称。</translation>
    </message>
    <message>
        <source>Please select a different profile name.</source>
        <translation>请另选一个方案名称。</translation>
    </message>
    <message>
        <source>(Click &apos;No&apos; to choose a different profile name to save as)</source>
        <translation>（点击“否”可另选一个名称来保存）</translation>
    </message>
    <message>
        <source>Written by: the Ombrix developers</source>
        <translation>编写：Ombrix 开发者</translation>
    </message>
    <message>
        <source>The source and the latest version come with the Ombrix project&apos;s source tree.</source>
        <translation>源代码和最新版本随附于 Ombrix 项目的源代码树中。</translation>
    </message>
    <message>
        <source>Thanks to the makers of Qt, eSpeak NG, SoX, LAME and libmpg123,</source>
        <translation>感谢 Qt、eSpeak NG、SoX、LAME 和 libmpg123 的作者，</translation>
    </message>
    <message>
        <source>and to everyone who plays Tansy&apos;s game.</source>
        <translation>也感谢每一位玩坦茜这款游戏的玩家。</translation>
    </message>
    <message>
        <source>--Game Development--</source>
        <translation>--游戏开发--</translation>
    </message>
    <message>
        <source>Design and Programming . . . . . . the Ombrix developers</source>
        <translation>设计与编程 . . . . . . Ombrix 开发者</translation>
    </message>
    <message>
        <source>Based on . . . . . . the classic terminal chase games by their many authors</source>
        <translation>灵感来源 . . . . . . 众多作者的经典终端追逐游戏</translation>
    </message>
    <message>
        <source>Help file . . . . . . the Ombrix developers</source>
        <translation>帮助文件 . . . . . . Ombrix 开发者</translation>
    </message>
    <message>
        <source>Cipher code . . . . . . the Ombrix developers</source>
        <translation>加密代码 . . . . . . Ombrix 开发者</translation>
    </message>
    <message>
        <source>ProgBar object . . . . . . the Ombrix developers, on Qt Widgets</source>
        <translation>ProgBar 对象 . . . . . . Ombrix 开发者，基于 Qt Widgets</translation>
    </message>
    <message>
        <source>--Art--</source>
        <translation>--美术--</translation>
    </message>
    <message>
        <source>Tansy, Dead Tansy &amp; Infected Server . . . . . . the Ombrix developers</source>
        <translation>坦茜、死去的坦茜和被感染的服务器 . . . . . . Ombrix 开发者</translation>
    </message>
    <message>
        <source>Virus . . . . . . the Ombrix developers</source>
        <translation>病毒 . . . . . . Ombrix 开发者</translation>
    </message>
    <message>
        <source>--Sound--</source>
        <translation>--声音--</translation>
    </message>
    <message>
        <source>Computer Voice . . . . . . eSpeak NG, with effects by SoX, encoded by LAME, played by libmpg123 and Qt</source>
        <translation>电脑语音 . . . . . . eSpeak NG，音效由 SoX 制作，由 LAME 编码，由 libmpg123 和 Qt 播放</translation>
    </message>
    <message>
        <source>Congradulations!  You have eluded the viruses and hit site number %1!</source>
        <translation>恭喜！你甩掉了病毒，清理了第 %1 号站点！</translation>
    </message>
    <message numerus="yes">
        <source>Life program re-initialized. You now have %n reconnects remaining. Get ready to try again!</source>
        <translation>
            <numerusform>生命程序已重新初始化。你还剩 %n 次重连。准备好再试一次！</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus %1 points awarded!</source>
        <translation>奖励 %1 分！</translation>
    </message>
    <message numerus="yes">
        <source>Good job!  You hit the site making only %n moves!</source>
        <translation>
            <numerusform>干得漂亮！你只走了 %n 步就清理了这个站点！</numerusform>
        </translation>
    </message>
    <message>
        <source>You get %1 extra points instead!</source>
        <translation>改为奖励你 %1 分！</translation>
    </message>
    <message>
        <source>Invalid score event [%1]</source>
        <translation>无效的计分事件 [%1]</translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation>错误 #%1</translation>
    </message>
    <message>
        <source>Error opening the options file (%1).  Default game option profile will be used.</source>
        <translation>打开选项文件时出错（%1）。将使用默认的游戏选项。</translation>
    </message>
    <message>
        <source>Error (%1): %2</source>
        <translation>错误（%1）：%2</translation>
    </message>
    <message>
        <source>Error saving the options file (%1).  Your settings of this session could not be kept.</source>
        <translation>保存选项文件时出错（%1）。本次的设置未能保存。</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message numerus="yes">
        <source>Would you like to abandon your current game and start a new one with %n sites already hit?</source>
        <translation>
            <numerusform>要放弃当前游戏，以已清理 %n 个站点的状态开始新游戏吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite your existing %1 profile?</source>
        <translation>确定要覆盖你现有的方案“%1”吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the &apos;%1&apos; control profile?</source>
        <translation>确定要删除操控方案“%1”吗？</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>A copy of the damaged file was kept as %1.</source>
        <translation>损坏文件的副本已保存为 %1。</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be made (%1); it is not replaced until one can be.</source>
        <translation>无法为损坏的文件制作副本（%1）；在能制作副本之前，它不会被替换。</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>路径：%1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>确定(&amp;O)</translation>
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
        <translation>错误：DebugWrite</translation>
    </message>
    <message>
        <source>Writing the debug log failed (%1).  The log stops here and goes on after a line marking the gap once it can be written again.</source>
        <translation>写入调试日志失败（%1）。日志在此中断，等到可以再次写入时，会先写一行标出中断之处，再继续记录。</translation>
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
        <translation>输入或点击你的选择</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Save Control Profile As</source>
        <translation>将操控方案另存为</translation>
    </message>
</context>
</TS>
