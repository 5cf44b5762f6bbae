<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Announcer</name>
    <message>
        <source>up</source>
        <translation>вверх</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>вверх-вправо</translation>
    </message>
    <message>
        <source>right</source>
        <translation>вправо</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>вниз-вправо</translation>
    </message>
    <message>
        <source>down</source>
        <translation>вниз</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>вниз-влево</translation>
    </message>
    <message>
        <source>left</source>
        <translation>влево</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>вверх-влево</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синяя</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтая</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красная</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>тайм-аут</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 вверх</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 вниз</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 влево</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 вправо</translation>
    </message>
    <message>
        <source>on her cell</source>
        <translation>на её клетке</translation>
    </message>
    <message>
        <source>1 virus left</source>
        <translation>остался 1 вирус</translation>
    </message>
    <message>
        <source>%1 viruses left</source>
        <translation>осталось вирусов: %1</translation>
    </message>
    <message>
        <source>nearest virus: %1; %2</source>
        <translation>ближайший вирус: %1; %2</translation>
    </message>
    <message>
        <source>the link landed on an infected cell</source>
        <translation>переход закончился на заражённой клетке</translation>
    </message>
    <message>
        <source>the link landed on a virus</source>
        <translation>переход закончился на вирусе</translation>
    </message>
    <message>
        <source>she walked onto an infected cell</source>
        <translation>она наступила на заражённую клетку</translation>
    </message>
    <message>
        <source>she walked onto a virus</source>
        <translation>она наткнулась на вирус</translation>
    </message>
    <message>
        <source>a virus caught her waiting</source>
        <translation>вирус поймал её, пока она пережидала</translation>
    </message>
    <message>
        <source>a virus reached her</source>
        <translation>вирус догнал её</translation>
    </message>
    <message>
        <source>1 reconnect left</source>
        <translation>осталось 1 переподключение</translation>
    </message>
    <message>
        <source>%1 reconnects left</source>
        <translation>осталось переподключений: %1</translation>
    </message>
    <message>
        <source>Tansy</source>
        <translation>Тэнси</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>вирус</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>заражённая клетка</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>строка %1, столбец %2</translation>
    </message>
    <message>
        <source>No game is running: F2 starts a new game</source>
        <translation>Игра не идёт: F2 начинает новую игру</translation>
    </message>
    <message>
        <source>Can&apos;t move there</source>
        <translation>Туда нельзя</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>Шаг %1</translation>
    </message>
    <message>
        <source>Waiting until the site ends</source>
        <translation>Пережидаем до конца сайта</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Ход пропущен</translation>
    </message>
    <message>
        <source>Link refused: timed out</source>
        <translation>Переход отклонён: тайм-аут</translation>
    </message>
    <message>
        <source>Linked to %1</source>
        <translation>Переход: %1</translation>
    </message>
    <message>
        <source>Power-ups are not available</source>
        <translation>Усиления недоступны</translation>
    </message>
    <message>
        <source>No command on this key</source>
        <translation>На этой клавише нет команды</translation>
    </message>
    <message>
        <source>A virus died on an infected cell</source>
        <translation>Вирус погиб на заражённой клетке</translation>
    </message>
    <message>
        <source>%1 viruses died on infected cells</source>
        <translation>Вирусов погибло на заражённых клетках: %1</translation>
    </message>
    <message>
        <source>Score %L1, up %L2</source>
        <translation>Очки %L1, плюс %L2</translation>
    </message>
    <message>
        <source>Extra reconnect</source>
        <translation>Дополнительное переподключение</translation>
    </message>
    <message>
        <source>Site %1 hit</source>
        <translation>Сайт %1 зачищен</translation>
    </message>
    <message>
        <source>Tansy died: %1</source>
        <translation>Тэнси погибла: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Игра окончена</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>New site: Tansy at %1</source>
        <translation>Новый сайт: Тэнси — %1</translation>
    </message>
    <message>
        <source>Net lag timed out: no more links on this site</source>
        <translation>Сетевая задержка: тайм-аут, переходов на этом сайте больше нет</translation>
    </message>
    <message>
        <source>Net lag %1</source>
        <translation>Сетевая задержка: %1</translation>
    </message>
    <message>
        <source>Tansy at %1</source>
        <translation>Тэнси — %1</translation>
    </message>
    <message>
        <source>top</source>
        <translation>сверху</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>снизу</translation>
    </message>
    <message>
        <source>at the edge: %1</source>
        <translation>у края: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no virus</source>
        <translation>вирусов нет</translation>
    </message>
    <message>
        <source>viruses %1</source>
        <translation>вирусы: %1</translation>
    </message>
    <message>
        <source>infected cells next to her: %1</source>
        <translation>заражённые клетки рядом с ней: %1</translation>
    </message>
    <message>
        <source>%1 in column %2</source>
        <translation>%1 в столбце %2</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>%1 in row %2</source>
        <translation>%1 в строке %2</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Столбец %1: %2</translation>
    </message>
    <message>
        <source>Score %L1</source>
        <translation>Очки %L1</translation>
    </message>
    <message>
        <source>sites hit %1</source>
        <translation>зачищенные сайты: %1</translation>
    </message>
    <message>
        <source>no reconnect left</source>
        <translation>переподключений не осталось</translation>
    </message>
    <message>
        <source>no net lag on Easy</source>
        <translation>на уровне «Лёгкий» сетевой задержки нет</translation>
    </message>
    <message>
        <source>net lag %1, %2</source>
        <translation>сетевая задержка %1, %2</translation>
    </message>
    <message>
        <source>difficulty %1</source>
        <translation>сложность: %1</translation>
    </message>
    <message>
        <source>in blue</source>
        <translation>синим цветом</translation>
    </message>
    <message>
        <source>in red: the most viruses a site holds</source>
        <translation>красным цветом: больше вирусов на сайте не бывает</translation>
    </message>
    <message>
        <source>black: timed out</source>
        <translation>чёрная: тайм-аут</translation>
    </message>
    <message>
        <source>red band</source>
        <translation>красная зона</translation>
    </message>
    <message>
        <source>yellow band</source>
        <translation>жёлтая зона</translation>
    </message>
    <message>
        <source>blue band</source>
        <translation>синяя зона</translation>
    </message>
    <message>
        <source>no lag</source>
        <translation>задержки нет</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>строка %1 столбец %2</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>ближайший %1</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Нельзя</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Пережидаем</translation>
    </message>
    <message>
        <source>Link refused, timed out</source>
        <translation>Переход отклонён, тайм-аут</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>Переход: %1</translation>
    </message>
    <message>
        <source>No power-ups</source>
        <translation>Усилений нет</translation>
    </message>
    <message>
        <source>No command</source>
        <translation>Нет команды</translation>
    </message>
    <message>
        <source>crash %1</source>
        <translation>столкновение %1</translation>
    </message>
    <message>
        <source>virus died</source>
        <translation>вирус погиб</translation>
    </message>
    <message>
        <source>%1 viruses died</source>
        <translation>погибло вирусов: %1</translation>
    </message>
    <message>
        <source>+%L1</source>
        <translation>+%L1</translation>
    </message>
    <message>
        <source>extra reconnect</source>
        <translation>дополнительное переподключение</translation>
    </message>
    <message>
        <source>site %1 hit</source>
        <translation>сайт %1 зачищен</translation>
    </message>
    <message>
        <source>dead, %1</source>
        <translation>погибла, %1</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>игра окончена</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>новая игра</translation>
    </message>
    <message>
        <source>new site, %1</source>
        <translation>новый сайт, %1</translation>
    </message>
    <message>
        <source>lag timed out</source>
        <translation>задержка: тайм-аут</translation>
    </message>
    <message>
        <source>lag %1</source>
        <translation>задержка: %1</translation>
    </message>
    <message>
        <source>%1 viruses crashed at %2</source>
        <translation>Столкнулось вирусов: %1, место: %2</translation>
    </message>
    <message>
        <source>top edge</source>
        <translation>верхний край</translation>
    </message>
    <message>
        <source>bottom edge</source>
        <translation>нижний край</translation>
    </message>
    <message>
        <source>left edge</source>
        <translation>левый край</translation>
    </message>
    <message>
        <source>right edge</source>
        <translation>правый край</translation>
    </message>
    <message>
        <source>%1 viruses: %2</source>
        <translation>вирусов: %1; %2</translation>
    </message>
    <message>
        <source>no infected cell</source>
        <translation>заражённых клеток нет</translation>
    </message>
    <message>
        <source>%1 infected: %2</source>
        <translation>заражённых клеток: %1; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>edge, %1</source>
        <translation>край, %1</translation>
    </message>
    <message>
        <source>Speech terse</source>
        <translation>Речь: кратко</translation>
    </message>
    <message>
        <source>Speech normal</source>
        <translation>Речь: обычно</translation>
    </message>
    <message>
        <source>Speech full</source>
        <translation>Речь: подробно</translation>
    </message>
    <message>
        <source>The keypad plays with Num Lock on; with Num Lock off the screen reader&apos;s desktop layout takes it. F1 has the details</source>
        <translation type="vanished">Цифровой блок управляет игрой при включённом Num Lock; при выключенном его занимает настольная раскладка экранного диктора. Подробности по F1</translation>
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
        <translation>Использование: ombrix [--help | --version]

Ombrix — пошаговая игра с управлением с клавиатуры: ведите мышку Тэнси
по сайту и заставляйте гоняющиеся за ней вирусы сталкиваться друг с другом.

Без параметров открывает окно игры. Свои параметры, списки вебмастеров
и журнал отладки игра хранит в ${XDG_DATA_HOME:-~/.local/share}/ombrix.

  -h, --help     показать эту справку и выйти
  -V, --version  показать версию и выйти

Принимаются и собственные параметры Qt, например -platform.
F1 в игре открывает полную справку; см. также ombrix(6).
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: DISPLAY is not set
</source>
        <translation>ombrix: нет экрана, на котором показать игру: DISPLAY не задана
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set
</source>
        <translation>ombrix: нет экрана, на котором показать игру: не заданы ни DISPLAY, ни WAYLAND_DISPLAY
</translation>
    </message>
    <message>
        <source>ombrix: cannot open the display %1 to show the game on
</source>
        <translation>ombrix: не удаётся открыть экран %1, чтобы показать игру
</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>not a plain file (a folder, a device, a pipe or a socket); it is left alone</source>
        <translation>не обычный файл (папка, устройство, канал или сокет); он остаётся как есть</translation>
    </message>
    <message>
        <source>larger than 64 MB, more than any file of the game; it is left alone</source>
        <translation>больше 64 МБ, больше любого файла игры; он остаётся как есть</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Ombrix is already running from this folder (process %1).  Close it before starting another.</source>
        <translation>Ombrix уже запущен из этой папки (процесс %1).  Закройте его, прежде чем запускать ещё один.</translation>
    </message>
    <message>
        <source>Ombrix is already running from this folder.  Close it before starting another.</source>
        <translation>Ombrix уже запущен из этой папки.  Закройте его, прежде чем запускать ещё один.</translation>
    </message>
</context>
<context>
    <name>MapAccessible</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, строка %2, столбец %3</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>столбец %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>тайм-аут</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красная</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтая</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синяя</translation>
    </message>
    <message>
        <source>Net lag</source>
        <translation>Сетевая задержка</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 band</source>
        <translation>зона задержки: %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>вирус</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>заражённая клетка</translation>
    </message>
    <message>
        <source>dead Tansy</source>
        <translation>мёртвая Тэнси</translation>
    </message>
    <message>
        <source>Tansy</source>
        <translation>Тэнси</translation>
    </message>
</context>
<context>
    <name>frmCommandList</name>
    <message>
        <source>Link:  </source>
        <translation>Переход:  </translation>
    </message>
    <message>
        <source>Select or type a key to randomly link to another server</source>
        <translation>Выберите или нажмите клавишу для перехода на случайный другой сервер</translation>
    </message>
    <message>
        <source>Down/Left:  </source>
        <translation>Вниз-влево:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/left</source>
        <translation>Выберите или нажмите клавишу для шага по диагонали вниз-влево</translation>
    </message>
    <message>
        <source>Down:  </source>
        <translation>Вниз:  </translation>
    </message>
    <message>
        <source>Select or type a key to move down</source>
        <translation>Выберите или нажмите клавишу для шага вниз</translation>
    </message>
    <message>
        <source>Down/Right:  </source>
        <translation>Вниз-вправо:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/right</source>
        <translation>Выберите или нажмите клавишу для шага по диагонали вниз-вправо</translation>
    </message>
    <message>
        <source>Left:  </source>
        <translation>Влево:  </translation>
    </message>
    <message>
        <source>Select or type a key to move left</source>
        <translation>Выберите или нажмите клавишу для шага влево</translation>
    </message>
    <message>
        <source>Pause:  </source>
        <translation>Пропуск:  </translation>
    </message>
    <message>
        <source>Select or type a key to pause for one turn</source>
        <translation>Выберите или нажмите клавишу, чтобы пропустить ход</translation>
    </message>
    <message>
        <source>Right:  </source>
        <translation>Вправо:  </translation>
    </message>
    <message>
        <source>Select or type a key to move right</source>
        <translation>Выберите или нажмите клавишу для шага вправо</translation>
    </message>
    <message>
        <source>Up/Left:  </source>
        <translation>Вверх-влево:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/left</source>
        <translation>Выберите или нажмите клавишу для шага по диагонали вверх-влево</translation>
    </message>
    <message>
        <source>Up:  </source>
        <translation>Вверх:  </translation>
    </message>
    <message>
        <source>Select or type a key to move up</source>
        <translation>Выберите или нажмите клавишу для шага вверх</translation>
    </message>
    <message>
        <source>Up/Right:  </source>
        <translation>Вверх-вправо:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/right</source>
        <translation>Выберите или нажмите клавишу для шага по диагонали вверх-вправо</translation>
    </message>
    <message>
        <source>Wait:  </source>
        <translation>Переждать:  </translation>
    </message>
    <message>
        <source>Select or type a key to wait until end of level</source>
        <translation>Выберите или нажмите клавишу, чтобы переждать до конца сайта</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Select a saved profile to change your current control settings</source>
        <translation>Выберите сохранённый профиль, чтобы сменить текущее управление</translation>
    </message>
    <message>
        <source>Control Profile:  </source>
        <translation>Профиль управления:  </translation>
    </message>
    <message>
        <source>Save &amp;Profile</source>
        <translation>Сохранить &amp;профиль</translation>
    </message>
    <message>
        <source>Save your current control profile so it can be recalled later</source>
        <translation>Сохранить текущий профиль управления, чтобы загрузить его позже</translation>
    </message>
    <message>
        <source>&amp;Delete Profile</source>
        <translation>&amp;Удалить профиль</translation>
    </message>
    <message>
        <source>Delete the currently selected user control profile</source>
        <translation>Удалить выбранный пользовательский профиль управления</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>Прим&amp;енить</translation>
    </message>
    <message>
        <source>Set your current profile selection and return to the game</source>
        <translation>Применить выбранный профиль и вернуться в игру</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Abort any changes to your control profile and return to game</source>
        <translation>Отменить изменения профиля управления и вернуться в игру</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Help about how to use the control mapping feature</source>
        <translation>Справка о назначении клавиш</translation>
    </message>
    <message>
        <source>Number Pad (Default)</source>
        <translation>Цифровой блок (по умолчанию)</translation>
    </message>
    <message>
        <source>Keyboard Left</source>
        <translation>Клавиатура слева</translation>
    </message>
    <message>
        <source>Keyboard Right</source>
        <translation>Клавиатура справа</translation>
    </message>
    <message>
        <source>Old School (larn)</source>
        <translation>Old School (larn)</translation>
    </message>
    <message>
        <source>(Temporary)</source>
        <translation>(Временный)</translation>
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
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
</context>
<context>
    <name>frmDebugMark</name>
    <message>
        <source>Mark Debug Log</source>
        <translation>Отметка в журнале отладки</translation>
    </message>
    <message>
        <source>Type your comment to be placed with a time stamped marker into the debug log:</source>
        <translation>Введите комментарий; он попадёт в журнал отладки вместе с отметкой времени:</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Дата Время</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>О&amp;К</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Ombrix Help</source>
        <translation>Справка Ombrix</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help file not found&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; should be in the game&apos;s folder, %2.&lt;/p&gt;&lt;p&gt;Starting the game with its launcher, &lt;tt&gt;ombrix&lt;/tt&gt;, links it there.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Файл справки не найден&lt;/h2&gt;&lt;p&gt;Файл справки &lt;b&gt;%1&lt;/b&gt; должен лежать в папке игры, %2.&lt;/p&gt;&lt;p&gt;Если запускать игру через её загрузчик &lt;tt&gt;ombrix&lt;/tt&gt;, он ставит туда ссылку на него.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>frmHighScore</name>
    <message>
        <source>Webmaster Lists</source>
        <translation>Списки вебмастеров</translation>
    </message>
    <message>
        <source>Webmaster Name</source>
        <translation>Имя вебмастера</translation>
    </message>
    <message>
        <source>Sites Hit</source>
        <translation>Зачистки</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Enter player name</source>
        <translation>Введите имя игрока</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Сложность:</translation>
    </message>
    <message>
        <source>View the Easy difficulty webmaster list</source>
        <translation>Показать список вебмастеров для уровня «Лёгкий»</translation>
    </message>
    <message>
        <source>View the Normal difficulty webmaster list</source>
        <translation>Показать список вебмастеров для уровня «Обычный»</translation>
    </message>
    <message>
        <source>View the Hard difficulty webmaster list</source>
        <translation>Показать список вебмастеров для уровня «Сложный»</translation>
    </message>
    <message>
        <source>View the Nightmare difficulty webmaster list</source>
        <translation>Показать список вебмастеров для уровня «Жуткий»</translation>
    </message>
    <message>
        <source>Score Board:</source>
        <translation>Таблица:</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Личный</translation>
    </message>
    <message>
        <source>View your personal webmaster lists</source>
        <translation>Показать ваши личные списки вебмастеров</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>За всё время</translation>
    </message>
    <message>
        <source>View the all time higest webmaster lists</source>
        <translation>Показать списки лучших результатов за всё время</translation>
    </message>
    <message>
        <source>Clear &amp;Current List</source>
        <translation>Очистить &amp;текущий</translation>
    </message>
    <message>
        <source>Clear the currently displayed webmaster list</source>
        <translation>Очистить показанный список вебмастеров</translation>
    </message>
    <message>
        <source>Clear &amp;All Webmaster Lists</source>
        <translation>Очистить &amp;все списки</translation>
    </message>
    <message>
        <source>Clear the webmaster lists for all difficulties</source>
        <translation>Очистить списки вебмастеров для всех уровней сложности</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Готово</translation>
    </message>
    <message>
        <source>Return to game</source>
        <translation>Вернуться в игру</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: пусто</translation>
    </message>
    <message>
        <source>%1: %2, sites hit %3, score %4</source>
        <translation>%1: %2, зачищенные сайты: %3, очки: %4</translation>
    </message>
    <message>
        <source>Your name for place %1</source>
        <translation>Ваше имя для места %1</translation>
    </message>
    <message>
        <source>You made the list: type your name, then press Enter and Done</source>
        <translation>Вы попали в список: введите своё имя, затем нажмите Enter и «Готово»</translation>
    </message>
    <message>
        <source>Name in place %1</source>
        <translation>Имя на месте %1</translation>
    </message>
    <message>
        <source>%1 stored in place %2</source>
        <translation>Имя %1 сохранено на месте %2</translation>
    </message>
    <message>
        <source>Stored without a name in place %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Number of sites already hit</source>
        <translation>Число уже зачищенных сайтов</translation>
    </message>
    <message>
        <source>Number of remaining reconnects</source>
        <translation>Число оставшихся переподключений</translation>
    </message>
    <message>
        <source>Current game difficulty (right click to advance)</source>
        <translation>Текущая сложность (правый щелчок — следующая)</translation>
    </message>
    <message>
        <source>The all time high score for the current difficulty level</source>
        <translation>Рекорд за всё время для текущей сложности</translation>
    </message>
    <message>
        <source>The current game score</source>
        <translation>Очки текущей игры</translation>
    </message>
    <message>
        <source>Number of viruses currently on the game map</source>
        <translation>Число вирусов на карте сейчас</translation>
    </message>
    <message>
        <source>Sites Hit:</source>
        <translation>Зачищено:</translation>
    </message>
    <message>
        <source>Reconnects:</source>
        <translation>Реконнекты:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Сложность:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Net Lag:</source>
        <translation>Лаг:</translation>
    </message>
    <message>
        <source>Current net lag value (duration and status)</source>
        <translation>Текущая сетевая задержка (длительность и зона)</translation>
    </message>
    <message>
        <source>Current net lag duration (in turns)</source>
        <translation>Текущая длительность сетевой задержки (в ходах)</translation>
    </message>
    <message>
        <source>High Score:</source>
        <translation>Рекорд:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Очки:</translation>
    </message>
    <message>
        <source>Viruses:</source>
        <translation>Вирусы:</translation>
    </message>
    <message>
        <source>Current net lag status</source>
        <translation>Текущая зона сетевой задержки</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Перезагрузка</translation>
    </message>
    <message>
        <source>Backup / Restore</source>
        <translation>Резервная копия / восстановление</translation>
    </message>
    <message>
        <source>Anti-Virus Software</source>
        <translation>Антивирус</translation>
    </message>
    <message>
        <source>Software Upgrade</source>
        <translation>Обновление ПО</translation>
    </message>
    <message>
        <source>Dedicated Line</source>
        <translation>Выделенная линия</translation>
    </message>
    <message>
        <source>%1 power-up status</source>
        <translation>Состояние усиления «%1»</translation>
    </message>
    <message>
        <source>Download Time:</source>
        <translation>Загрузка:</translation>
    </message>
    <message>
        <source>Remaining power-up download time (in turns)</source>
        <translation>Оставшееся время загрузки усиления (в ходах)</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Лёгкий</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Сложный</translation>
    </message>
    <message>
        <source>Nightmare</source>
        <translation>Жуткий</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Player Login...</source>
        <translation>&amp;Вход игрока...</translation>
    </message>
    <message>
        <source>&amp;Webmaster Lists...</source>
        <translation>&amp;Списки вебмастеров...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Сетка</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>&amp;Управление...</translation>
    </message>
    <message>
        <source>D&amp;own Servers</source>
        <translation>Упавшие с&amp;ерверы</translation>
    </message>
    <message>
        <source>Safe &amp;Mode</source>
        <translation>&amp;Безопасный режим</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>С&amp;ложность</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Лёгкий</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Обычный</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Сложный</translation>
    </message>
    <message>
        <source>Night&amp;mare</source>
        <translation>&amp;Жуткий</translation>
    </message>
    <message>
        <source>&amp;Power-Ups</source>
        <translation>Ус&amp;иления</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>&amp;Перезагрузка</translation>
    </message>
    <message>
        <source>&amp;Backup/Restore</source>
        <translation>&amp;Резервная копия/восстановление</translation>
    </message>
    <message>
        <source>&amp;Anti-Virus Software</source>
        <translation>&amp;Антивирус</translation>
    </message>
    <message>
        <source>&amp;Software Upgrade</source>
        <translation>&amp;Обновление ПО</translation>
    </message>
    <message>
        <source>&amp;Dedicated Line</source>
        <translation>&amp;Выделенная линия</translation>
    </message>
    <message>
        <source>&amp;Power-Up Download</source>
        <translation>&amp;Загрузка усиления</translation>
    </message>
    <message>
        <source>S&amp;tarting Site</source>
        <translation>&amp;Начальный сайт</translation>
    </message>
    <message>
        <source>Map Si&amp;ze</source>
        <translation>&amp;Размер карты</translation>
    </message>
    <message>
        <source>&amp;Tiny (# x #)</source>
        <translation>&amp;Крошечный (# x #)</translation>
    </message>
    <message>
        <source>&amp;Small (# x #)</source>
        <translation>&amp;Маленький (# x #)</translation>
    </message>
    <message>
        <source>&amp;Normal (24 x 14)</source>
        <translation>&amp;Обычный (24 x 14)</translation>
    </message>
    <message>
        <source>&amp;Large (# x #)</source>
        <translation>&amp;Большой (# x #)</translation>
    </message>
    <message>
        <source>&amp;Huge (# x #)</source>
        <translation>О&amp;громный (# x #)</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;Отладка</translation>
    </message>
    <message>
        <source>&amp;Use Debug Log</source>
        <translation>&amp;Вести журнал отладки</translation>
    </message>
    <message>
        <source>&amp;Clear Debug Log</source>
        <translation>&amp;Очистить журнал отладки</translation>
    </message>
    <message>
        <source>&amp;Mark Debug Log...</source>
        <translation>Отм&amp;етка в журнале отладки...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Help...          F1</source>
        <translation>&amp;Справка...          F1</translation>
    </message>
    <message>
        <source>How to &amp;Play...</source>
        <translation>&amp;Как играть...</translation>
    </message>
    <message>
        <source>&amp;Scoring...</source>
        <translation>&amp;Подсчёт очков...</translation>
    </message>
    <message>
        <source>&amp;Credits...</source>
        <translation>&amp;Авторы...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
</context>
<context>
    <name>frmMsgBox</name>
    <message>
        <source>&amp;Ok</source>
        <translation>О&amp;К</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Site Hit</source>
        <translation>Сайт зачищен</translation>
    </message>
    <message>
        <source>Player Died</source>
        <translation>Тэнси погибла</translation>
    </message>
    <message>
        <source>Play again?</source>
        <translation>Ещё раз?</translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation>Бонусные очки</translation>
    </message>
    <message>
        <source>Extra Reconnect</source>
        <translation>Дополнительное переподключение</translation>
    </message>
    <message>
        <source>AddPoints Error</source>
        <translation>Ошибка: AddPoints</translation>
    </message>
    <message>
        <source>New Webmaster</source>
        <translation>Новый вебмастер</translation>
    </message>
    <message>
        <source>Error: LoadOptions</source>
        <translation>Ошибка: LoadOptions</translation>
    </message>
    <message>
        <source>Error: DebugOpen</source>
        <translation>Ошибка: DebugOpen</translation>
    </message>
    <message>
        <source>Error: SaveOptions</source>
        <translation>Ошибка: SaveOptions</translation>
    </message>
    <message>
        <source>Error: LoadHighScoresError</source>
        <translation>Ошибка: LoadHighScores</translation>
    </message>
    <message>
        <source>Error: WriteHighScoresError</source>
        <translation>Ошибка: WriteHighScores</translation>
    </message>
    <message>
        <source>Start New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Quit Ombrix</source>
        <translation>Выход из Ombrix</translation>
    </message>
    <message>
        <source>Change Game Difficulty</source>
        <translation>Смена сложности</translation>
    </message>
    <message>
        <source>Change Starting Site Number</source>
        <translation>Смена начального сайта</translation>
    </message>
    <message>
        <source>Close Log File</source>
        <translation>Закрытие журнала</translation>
    </message>
    <message>
        <source>About Ombrix</source>
        <translation>Об Ombrix</translation>
    </message>
    <message>
        <source>Credits for Ombrix</source>
        <translation>Авторы Ombrix</translation>
    </message>
    <message>
        <source>Controls Help</source>
        <translation>Справка по управлению</translation>
    </message>
    <message>
        <source>No Selection Made</source>
        <translation>Ничего не выбрано</translation>
    </message>
    <message>
        <source>Invalid Profile Name</source>
        <translation>Недопустимое имя профиля</translation>
    </message>
    <message>
        <source>Confirm Profile Replace</source>
        <translation>Заменить профиль?</translation>
    </message>
    <message>
        <source>Delete Control Profile</source>
        <translation>Удаление профиля управления</translation>
    </message>
    <message>
        <source>Select New Profile</source>
        <translation>Выбор нового профиля</translation>
    </message>
    <message>
        <source>Save current control settings?</source>
        <translation>Сохранить текущее управление?</translation>
    </message>
    <message>
        <source>Clear Current Webmaster List</source>
        <translation>Очистка текущего списка вебмастеров</translation>
    </message>
    <message>
        <source>Clear All Webmaster Lists</source>
        <translation>Очистка всех списков вебмастеров</translation>
    </message>
    <message>
        <source>Get ready for your next web search!</source>
        <translation>Готовьтесь к следующему веб-поиску!</translation>
    </message>
    <message>
        <source>Poor little suicidal mouse! Lucky, lucky virus!</source>
        <translation>Бедная мышка-самоубийца! Вот повезло вирусу!</translation>
    </message>
    <message>
        <source>You have been infected by an ombrix! Attempting to restore soul from backup.</source>
        <translation>Вас заразил омбрикс! Пытаемся восстановить душу из резервной копии.</translation>
    </message>
    <message>
        <source>Walked right into that one, didn&apos;t you?</source>
        <translation>Сами прямо туда и шагнули, да?</translation>
    </message>
    <message>
        <source>That was a trapped link set up by those nasty viruses!  You are dead!</source>
        <translation>Это был переход-ловушка, подстроенный мерзкими вирусами!  Вы погибли!</translation>
    </message>
    <message>
        <source>That link lead you right to an infected site!  You are dead!</source>
        <translation>Этот переход привёл вас прямо на заражённую клетку!  Вы погибли!</translation>
    </message>
    <message>
        <source>Sleeping mice make easy prey for those nasty little viruses!</source>
        <translation>Спящая мышка — лёгкая добыча для мерзких маленьких вирусов!</translation>
    </message>
    <message>
        <source>You are one dead little mouse!</source>
        <translation>Вы — мёртвая-премёртвая мышка!</translation>
    </message>
    <message>
        <source>Soul file irretrievable! Game Over!</source>
        <translation>Файл души не восстановить! Игра окончена!</translation>
    </message>
    <message>
        <source>Would you like to play another game?</source>
        <translation>Сыграть ещё раз?</translation>
    </message>
    <message>
        <source>Amazing!  You hit the site without having to link!</source>
        <translation>Потрясающе!  Вы зачистили сайт, ни разу не перейдя по ссылке!</translation>
    </message>
    <message>
        <source>This is unheard of!  You have earned an extra reconnect but you already have the maximum number of reconnects!</source>
        <translation>Неслыханно!  Вы заработали дополнительное переподключение, но у вас уже максимум переподключений!</translation>
    </message>
    <message>
        <source>Unbelieveable!  You have earned an extra reconnect!</source>
        <translation>Невероятно!  Вы заработали дополнительное переподключение!</translation>
    </message>
    <message>
        <source>Keep going, webmaster!</source>
        <translation>Так держать, вебмастер!</translation>
    </message>
    <message>
        <source>Well done!  A new high score!</source>
        <translation>Отлично!  Новый рекорд!</translation>
    </message>
    <message>
        <source>You shall be added to the webmaster lists!</source>
        <translation>Вы попадёте в списки вебмастеров!</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, easy difficulty webmaster list?</source>
        <translation>Вы точно хотите полностью очистить свой личный список для уровня «Лёгкий»?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, normal difficulty webmaster list?</source>
        <translation>Вы точно хотите полностью очистить свой личный список для уровня «Обычный»?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, hard difficulty webmaster list?</source>
        <translation>Вы точно хотите полностью очистить свой личный список для уровня «Сложный»?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, nightmare difficulty webmaster list?</source>
        <translation>Вы точно хотите полностью очистить свой личный список для уровня «Жуткий»?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, easy difficulty webmaster list?</source>
        <translation>Вы точно хотите полностью очистить список за всё время для уровня «Лёгкий»?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, normal difficulty webmaster list?</source>
        <translation>Вы точно хотите полностью очистить список за всё время для уровня «Обычный»?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, hard difficulty webmaster list?</source>
        <translation>Вы точно хотите полностью очистить список за всё время для уровня «Сложный»?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, nightmare difficulty webmaster list?</source>
        <translation>Вы точно хотите полностью очистить список за всё время для уровня «Жуткий»?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear ALL of the webmaster lists?</source>
        <translation>Вы точно хотите очистить ВСЕ списки вебмастеров?</translation>
    </message>
    <message>
        <source>Failed to open high score file</source>
        <translation>Не удалось открыть файл рекордов</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Переполнение</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Индекс вне допустимого диапазона</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Несоответствие типов</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Ошибка ввода-вывода устройства</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Чтение за концом файла</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Ошибка доступа к пути или файлу</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>Failed to open debug log</source>
        <translation>Не удалось открыть журнал отладки</translation>
    </message>
    <message>
        <source>Please check file I/O accessability</source>
        <translation>Проверьте доступ к файлам</translation>
    </message>
    <message>
        <source>Starting a new game will end the game in progress.</source>
        <translation>Новая игра завершит текущую.</translation>
    </message>
    <message>
        <source>Do you want to end the current game?</source>
        <translation>Завершить текущую игру?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit and loose your game in progress?</source>
        <translation>Вы точно хотите выйти и потерять текущую игру?</translation>
    </message>
    <message>
        <source>Changing the game difficulty to easy will start a new game.</source>
        <translation>При переходе на уровень «Лёгкий» начнётся новая игра.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to normal will start a new game.</source>
        <translation>При переходе на уровень «Обычный» начнётся новая игра.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to hard will start a new game.</source>
        <translation>При переходе на уровень «Сложный» начнётся новая игра.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to nightmare will start a new game.</source>
        <translation>При переходе на уровень «Жуткий» начнётся новая игра.</translation>
    </message>
    <message>
        <source>Are you sure you want to loose your game in progress?</source>
        <translation>Вы точно хотите потерять текущую игру?</translation>
    </message>
    <message>
        <source>Would you like to save the existing log file?</source>
        <translation>Сохранить существующий файл журнала?</translation>
    </message>
    <message>
        <source>Do you want to save your current temporary control profile before selecting a new one?</source>
        <translation>Сохранить временный профиль управления, прежде чем выбрать новый?</translation>
    </message>
    <message>
        <source>Your current control settings have not been saved as a permant profile and will not be available the next time you launch Ombrix.</source>
        <translation>Текущее управление не сохранено как постоянный профиль и пропадёт при следующем запуске Ombrix.</translation>
    </message>
    <message>
        <source>Do you wish to save them now?  (Click &apos;yes&apos; to create a new control profile or &apos;no&apos; to continue playing with your temporary settings.)</source>
        <translation>Сохранить его сейчас?  («Да» — создать новый профиль управления, «Нет» — продолжить игру с временным управлением.)</translation>
    </message>
    <message>
        <source>Tansy (the mouse character which is you) is controlled entirely by the keyboard.  Included on the controls window is the complete set of commands used to control Tansy and their current settings.  Change the key mappings for those commands by selecting the appropriate command with the mouse and then either pressing the desired key or selecting from the dropdown list to use one of the available special keys.</source>
        <translation>Тэнси (мышка, то есть вы) управляется только с клавиатуры.  В окне управления собраны все команды для управления Тэнси и их текущие клавиши.  Чтобы сменить клавишу, выберите команду мышью, а затем нажмите нужную клавишу или выберите в раскрывающемся списке одну из особых клавиш.</translation>
    </message>
    <message>
        <source>You can select one of the default control profiles from the list in the upper left of the window or you can make your own conrol profile.  Custom profiles can be saved using the &apos;Save Profile&apos; button so that it can be easilly recalled by later games.</source>
        <translation>В списке в левом верхнем углу окна можно выбрать один из стандартных профилей управления или создать свой.  Свои профили сохраняются кнопкой «Сохранить профиль», чтобы их было легко загрузить в следующих играх.</translation>
    </message>
    <message>
        <source>Refer to the Ombrix help file for more information about the games commands and how to play Ombrix.</source>
        <translation>Подробнее о командах и правилах игры — в справке Ombrix.</translation>
    </message>
    <message>
        <source>You have not made any selection.</source>
        <translation>Вы ничего не выбрали.</translation>
    </message>
    <message>
        <source>Please type your selection or choose a selection from the list.  Click &apos;Cancel&apos; to abort.</source>
        <translation>Введите значение или выберите его из списка.  Нажмите «Отмена», чтобы отказаться.</translation>
    </message>
    <message>
        <source>You cannot use a profile name reserved for the default configurations.</source>
        <translation>Это имя профиля зарезервировано для стандартных настроек.</translation>
    </message>
    <message>
        <source>Please select a different profile name.</source>
        <translation>Выберите другое имя профиля.</translation>
    </message>
    <message>
        <source>(Click &apos;No&apos; to choose a different profile name to save as)</source>
        <translation>(«Нет» — выбрать другое имя для сохранения)</translation>
    </message>
    <message>
        <source>Written by: the Ombrix developers</source>
        <translation>Авторы: разработчики Ombrix</translation>
    </message>
    <message>
        <source>The source and the latest version come with the Ombrix project&apos;s source tree.</source>
        <translation>Исходный код и последняя версия прилагаются к дереву исходников проекта Ombrix.</translation>
    </message>
    <message>
        <source>Thanks to the makers of Qt, eSpeak NG, SoX, LAME and libmpg123,</source>
        <translation>Спасибо создателям Qt, eSpeak NG, SoX, LAME и libmpg123,</translation>
    </message>
    <message>
        <source>and to everyone who plays Tansy&apos;s game.</source>
        <translation>а также всем, кто играет в игру Тэнси.</translation>
    </message>
    <message>
        <source>--Game Development--</source>
        <translation>--Разработка игры--</translation>
    </message>
    <message>
        <source>Design and Programming . . . . . . the Ombrix developers</source>
        <translation>Дизайн и программирование . . . . . . разработчики Ombrix</translation>
    </message>
    <message>
        <source>Based on . . . . . . the classic terminal chase games by their many authors</source>
        <translation>По мотивам . . . . . . классических терминальных игр-догонялок и их многочисленных авторов</translation>
    </message>
    <message>
        <source>Help file . . . . . . the Ombrix developers</source>
        <translation>Файл справки . . . . . . разработчики Ombrix</translation>
    </message>
    <message>
        <source>Cipher code . . . . . . the Ombrix developers</source>
        <translation>Код шифра . . . . . . разработчики Ombrix</translation>
    </message>
    <message>
        <source>ProgBar object . . . . . . the Ombrix developers, on Qt Widgets</source>
        <translation>Объект ProgBar . . . . . . разработчики Ombrix, на Qt Widgets</translation>
    </message>
    <message>
        <source>--Art--</source>
        <translation>--Графика--</translation>
    </message>
    <message>
        <source>Tansy, Dead Tansy &amp; Infected Server . . . . . . the Ombrix developers</source>
        <translation>Тэнси, мёртвая Тэнси и заражённый сервер . . . . . . разработчики Ombrix</translation>
    </message>
    <message>
        <source>Virus . . . . . . the Ombrix developers</source>
        <translation>Вирус . . . . . . разработчики Ombrix</translation>
    </message>
    <message>
        <source>--Sound--</source>
        <translation>--Звук--</translation>
    </message>
    <message>
        <source>Computer Voice . . . . . . eSpeak NG, with effects by SoX, encoded by LAME, played by libmpg123 and Qt</source>
        <translation>Голос компьютера . . . . . . eSpeak NG, эффекты SoX, кодирование LAME, воспроизведение libmpg123 и Qt</translation>
    </message>
    <message>
        <source>Congradulations!  You have eluded the viruses and hit site number %1!</source>
        <translation>Поздравляем!  Вы ускользнули от вирусов и зачистили сайт номер %1!</translation>
    </message>
    <message numerus="yes">
        <source>Life program re-initialized. You now have %n reconnects remaining. Get ready to try again!</source>
        <translation>
            <numerusform>Программа жизни перезапущена. У вас осталось %n переподключение. Готовьтесь попробовать снова!</numerusform>
            <numerusform>Программа жизни перезапущена. У вас осталось %n переподключения. Готовьтесь попробовать снова!</numerusform>
            <numerusform>Программа жизни перезапущена. У вас осталось %n переподключений. Готовьтесь попробовать снова!</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus %1 points awarded!</source>
        <translation>Бонусные очки: %1!</translation>
    </message>
    <message numerus="yes">
        <source>Good job!  You hit the site making only %n moves!</source>
        <translation>
            <numerusform>Отличная работа!  Вы зачистили сайт всего за %n шаг!</numerusform>
            <numerusform>Отличная работа!  Вы зачистили сайт всего за %n шага!</numerusform>
            <numerusform>Отличная работа!  Вы зачистили сайт всего за %n шагов!</numerusform>
        </translation>
    </message>
    <message>
        <source>You get %1 extra points instead!</source>
        <translation>Вместо него вы получаете дополнительные очки: %1!</translation>
    </message>
    <message>
        <source>Invalid score event [%1]</source>
        <translation>Недопустимое событие очков [%1]</translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation>Ошибка № %1</translation>
    </message>
    <message>
        <source>Error opening the options file (%1).  Default game option profile will be used.</source>
        <translation>Ошибка при открытии файла параметров (%1).  Будет использован профиль параметров по умолчанию.</translation>
    </message>
    <message>
        <source>Error (%1): %2</source>
        <translation>Ошибка (%1): %2</translation>
    </message>
    <message>
        <source>Error saving the options file (%1).  Your settings of this session could not be kept.</source>
        <translation>Ошибка при сохранении файла параметров (%1).  Настройки этого сеанса не удалось сохранить.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message numerus="yes">
        <source>Would you like to abandon your current game and start a new one with %n sites already hit?</source>
        <translation>
            <numerusform>Бросить текущую игру и начать новую, в которой уже зачищен %n сайт?</numerusform>
            <numerusform>Бросить текущую игру и начать новую, в которой уже зачищено %n сайта?</numerusform>
            <numerusform>Бросить текущую игру и начать новую, в которой уже зачищено %n сайтов?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite your existing %1 profile?</source>
        <translation>Вы точно хотите перезаписать существующий профиль %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the &apos;%1&apos; control profile?</source>
        <translation>Вы точно хотите удалить профиль управления «%1»?</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>A copy of the damaged file was kept as %1.</source>
        <translation>Копия повреждённого файла сохранена как %1.</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be made (%1); it is not replaced until one can be.</source>
        <translation>Не удалось сохранить копию повреждённого файла (%1); он не будет заменён, пока копию не удастся сохранить.</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Путь: %1</translation>
    </message>
    <message>
        <source>Error: DebugWrite</source>
        <translation>Ошибка: DebugWrite</translation>
    </message>
    <message>
        <source>Writing the debug log failed (%1).  The log stops here and goes on after a line marking the gap once it can be written again.</source>
        <translation>Не удалось записать журнал отладки (%1).  Журнал останавливается здесь и продолжится после строки, отмечающей пропуск, как только его снова можно будет записать.</translation>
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
        <translation>Введите или выберите значение</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>О&amp;К</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Save Control Profile As</source>
        <translation>Сохранить профиль управления как</translation>
    </message>
</context>
</TS>
