<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Announcer</name>
    <message>
        <source>up</source>
        <translation>вгору</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>вгору-праворуч</translation>
    </message>
    <message>
        <source>right</source>
        <translation>праворуч</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>вниз-праворуч</translation>
    </message>
    <message>
        <source>down</source>
        <translation>вниз</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>вниз-ліворуч</translation>
    </message>
    <message>
        <source>left</source>
        <translation>ліворуч</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>вгору-ліворуч</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синя</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жовта</translation>
    </message>
    <message>
        <source>red</source>
        <translation>червона</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>тайм-аут</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 вгору</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 вниз</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 ліворуч</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 праворуч</translation>
    </message>
    <message>
        <source>on her cell</source>
        <translation>на її клітинці</translation>
    </message>
    <message>
        <source>1 virus left</source>
        <translation>залишився 1 вірус</translation>
    </message>
    <message>
        <source>%1 viruses left</source>
        <translation>залишилося вірусів: %1</translation>
    </message>
    <message>
        <source>nearest virus: %1; %2</source>
        <translation>найближчий вірус: %1; %2</translation>
    </message>
    <message>
        <source>the link landed on an infected cell</source>
        <translation>перехід привів на заражену клітинку</translation>
    </message>
    <message>
        <source>the link landed on a virus</source>
        <translation>перехід привів просто на вірус</translation>
    </message>
    <message>
        <source>she walked onto an infected cell</source>
        <translation>вона ступила на заражену клітинку</translation>
    </message>
    <message>
        <source>she walked onto a virus</source>
        <translation>вона ступила на вірус</translation>
    </message>
    <message>
        <source>a virus caught her waiting</source>
        <translation>вірус спіймав її, поки вона чекала</translation>
    </message>
    <message>
        <source>a virus reached her</source>
        <translation>вірус дістався до неї</translation>
    </message>
    <message>
        <source>1 reconnect left</source>
        <translation>залишився 1 реконект</translation>
    </message>
    <message>
        <source>%1 reconnects left</source>
        <translation>реконектів залишилося: %1</translation>
    </message>
    <message>
        <source>Tansy</source>
        <translation>Тенсі</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>вірус</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>заражена клітинка</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>рядок %1, стовпець %2</translation>
    </message>
    <message>
        <source>No game is running: F2 starts a new game</source>
        <translation>Гру не запущено: F2 починає нову гру</translation>
    </message>
    <message>
        <source>Can&apos;t move there</source>
        <translation>Туди не можна</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>Крок %1</translation>
    </message>
    <message>
        <source>Waiting until the site ends</source>
        <translation>Очікування до кінця сайту</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Хід пропущено</translation>
    </message>
    <message>
        <source>Link refused: timed out</source>
        <translation>Перехід відхилено: тайм-аут</translation>
    </message>
    <message>
        <source>Linked to %1</source>
        <translation>Перехід на %1</translation>
    </message>
    <message>
        <source>Power-ups are not available</source>
        <translation>Підсилення недоступні</translation>
    </message>
    <message>
        <source>No command on this key</source>
        <translation>На цій клавіші немає команди</translation>
    </message>
    <message>
        <source>A virus died on an infected cell</source>
        <translation>Вірус загинув на зараженій клітинці</translation>
    </message>
    <message>
        <source>%1 viruses died on infected cells</source>
        <translation>Вірусів загинуло на заражених клітинках: %1</translation>
    </message>
    <message>
        <source>Score %L1, up %L2</source>
        <translation>Очки: %L1, плюс %L2</translation>
    </message>
    <message>
        <source>Extra reconnect</source>
        <translation>Додатковий реконект</translation>
    </message>
    <message>
        <source>Site %1 hit</source>
        <translation>Сайт %1 зачищено</translation>
    </message>
    <message>
        <source>Tansy died: %1</source>
        <translation>Тенсі загинула: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Гру завершено</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>New site: Tansy at %1</source>
        <translation>Новий сайт: Тенсі на %1</translation>
    </message>
    <message>
        <source>Net lag timed out: no more links on this site</source>
        <translation>Тайм-аут лагу: на цьому сайті переходів більше немає</translation>
    </message>
    <message>
        <source>Net lag %1</source>
        <translation>Лаг %1</translation>
    </message>
    <message>
        <source>Tansy at %1</source>
        <translation>Тенсі на %1</translation>
    </message>
    <message>
        <source>top</source>
        <translation>вгорі</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>внизу</translation>
    </message>
    <message>
        <source>at the edge: %1</source>
        <translation>біля краю: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no virus</source>
        <translation>немає вірусу</translation>
    </message>
    <message>
        <source>viruses %1</source>
        <translation>віруси %1</translation>
    </message>
    <message>
        <source>infected cells next to her: %1</source>
        <translation>заражені клітинки поруч із нею: %1</translation>
    </message>
    <message>
        <source>%1 in column %2</source>
        <translation>%1 у стовпці %2</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Рядок %1: %2</translation>
    </message>
    <message>
        <source>%1 in row %2</source>
        <translation>%1 у рядку %2</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Стовпець %1: %2</translation>
    </message>
    <message>
        <source>Score %L1</source>
        <translation>Очки: %L1</translation>
    </message>
    <message>
        <source>sites hit %1</source>
        <translation>зачищено сайтів: %1</translation>
    </message>
    <message>
        <source>no reconnect left</source>
        <translation>реконектів не залишилося</translation>
    </message>
    <message>
        <source>no net lag on Easy</source>
        <translation>на легкій складності лагу немає</translation>
    </message>
    <message>
        <source>net lag %1, %2</source>
        <translation>лаг %1, %2</translation>
    </message>
    <message>
        <source>difficulty %1</source>
        <translation>складність: %1</translation>
    </message>
    <message>
        <source>in blue</source>
        <translation>у синій зоні</translation>
    </message>
    <message>
        <source>in red: the most viruses a site holds</source>
        <translation>червоним: найбільше вірусів, що вміщує сайт</translation>
    </message>
    <message>
        <source>black: timed out</source>
        <translation>чорна: тайм-аут</translation>
    </message>
    <message>
        <source>red band</source>
        <translation>червона зона</translation>
    </message>
    <message>
        <source>yellow band</source>
        <translation>жовта зона</translation>
    </message>
    <message>
        <source>blue band</source>
        <translation>синя зона</translation>
    </message>
    <message>
        <source>no lag</source>
        <translation>без лагу</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>рядок %1 стовпець %2</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>найближчий %1</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Не пройти</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Очікування</translation>
    </message>
    <message>
        <source>Link refused, timed out</source>
        <translation>Перехід відхилено, тайм-аут</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>Перехід на %1</translation>
    </message>
    <message>
        <source>No power-ups</source>
        <translation>Підсилень немає</translation>
    </message>
    <message>
        <source>No command</source>
        <translation>Немає команди</translation>
    </message>
    <message>
        <source>crash %1</source>
        <translation>зіткнення %1</translation>
    </message>
    <message>
        <source>virus died</source>
        <translation>вірус загинув</translation>
    </message>
    <message>
        <source>%1 viruses died</source>
        <translation>вірусів загинуло: %1</translation>
    </message>
    <message>
        <source>+%L1</source>
        <translation>+%L1</translation>
    </message>
    <message>
        <source>extra reconnect</source>
        <translation>додатковий реконект</translation>
    </message>
    <message>
        <source>site %1 hit</source>
        <translation>сайт %1 зачищено</translation>
    </message>
    <message>
        <source>dead, %1</source>
        <translation>загинула, %1</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>гру завершено</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>нова гра</translation>
    </message>
    <message>
        <source>new site, %1</source>
        <translation>новий сайт, %1</translation>
    </message>
    <message>
        <source>lag timed out</source>
        <translation>тайм-аут лагу</translation>
    </message>
    <message>
        <source>lag %1</source>
        <translation>лаг: %1</translation>
    </message>
    <message>
        <source>%1 viruses crashed at %2</source>
        <translation>Вірусів зіткнулося: %1; місце зіткнення: %2</translation>
    </message>
    <message>
        <source>top edge</source>
        <translation>верхній край</translation>
    </message>
    <message>
        <source>bottom edge</source>
        <translation>нижній край</translation>
    </message>
    <message>
        <source>left edge</source>
        <translation>лівий край</translation>
    </message>
    <message>
        <source>right edge</source>
        <translation>правий край</translation>
    </message>
    <message>
        <source>%1 viruses: %2</source>
        <translation>вірусів: %1; %2</translation>
    </message>
    <message>
        <source>no infected cell</source>
        <translation>заражених клітинок немає</translation>
    </message>
    <message>
        <source>%1 infected: %2</source>
        <translation>заражених клітинок: %1; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The keypad plays with Num Lock on; with Num Lock off the screen reader&apos;s desktop layout takes it. F1 has the details</source>
        <translation type="vanished">Цифровий блок працює в грі, коли Num Lock увімкнено; коли вимкнено, його забирає настільна розкладка екранного диктора. Докладніше — F1</translation>
    </message>
    <message>
        <source>edge, %1</source>
        <translation>край, %1</translation>
    </message>
    <message>
        <source>Speech terse</source>
        <translation>Мовлення стисле</translation>
    </message>
    <message>
        <source>Speech normal</source>
        <translation>Мовлення звичайне</translation>
    </message>
    <message>
        <source>Speech full</source>
        <translation>Мовлення повне</translation>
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
        <translation>Використання: ombrix [--help | --version]

Ombrix — покрокова гра, у яку грають на клавіатурі: веди мишку Тенсі
сайтом і змушуй віруси, що женуться за нею, зіштовхуватися один
з одним.

Без параметрів відкриває вікно гри. Гра зберігає свої параметри,
списки вебмайстрів і журнал налагодження в ${XDG_DATA_HOME:-~/.local/share}/ombrix.

  -h, --help     показати цю довідку й вийти
  -V, --version  показати версію й вийти

Власні параметри Qt, як-от -platform, теж приймаються.
F1 у грі відкриває повну довідку; див. також ombrix(6).
</translation>
    </message>
    <message>
        <source>ombrix: cannot open the display %1 to show the game on
</source>
        <translation>ombrix: не вдається відкрити дисплей %1, щоб показати гру
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: DISPLAY is not set
</source>
        <translation>ombrix: немає дисплея, щоб показати гру: змінну DISPLAY не задано
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set
</source>
        <translation>ombrix: немає дисплея, щоб показати гру: не задано ні DISPLAY, ні WAYLAND_DISPLAY
</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>not a plain file (a folder, a device, a pipe or a socket); it is left alone</source>
        <translation>не звичайний файл (тека, пристрій, канал або сокет); його залишено як є</translation>
    </message>
    <message>
        <source>larger than 64 MB, more than any file of the game; it is left alone</source>
        <translation>більший за 64 МБ, більше, ніж будь-який файл гри; його залишено як є</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Ombrix is already running from this folder (process %1).  Close it before starting another.</source>
        <translation>Ombrix уже запущено з цієї теки (процес %1).  Закрий його, перш ніж запускати ще один.</translation>
    </message>
    <message>
        <source>Ombrix is already running from this folder.  Close it before starting another.</source>
        <translation>Ombrix уже запущено з цієї теки.  Закрий його, перш ніж запускати ще один.</translation>
    </message>
</context>
<context>
    <name>MapAccessible</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, рядок %2, стовпець %3</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Мапа</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>стовпець %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>рядок %1</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>тайм-аут</translation>
    </message>
    <message>
        <source>red</source>
        <translation>червона</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жовта</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синя</translation>
    </message>
    <message>
        <source>Net lag</source>
        <translation>Лаг мережі</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 band</source>
        <translation>%1 зона</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>вірус</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>заражена клітинка</translation>
    </message>
    <message>
        <source>dead Tansy</source>
        <translation>мертва Тенсі</translation>
    </message>
    <message>
        <source>Tansy</source>
        <translation>Тенсі</translation>
    </message>
</context>
<context>
    <name>frmCommandList</name>
    <message>
        <source>Link:  </source>
        <translation>Перехід:  </translation>
    </message>
    <message>
        <source>Select or type a key to randomly link to another server</source>
        <translation>Вибери або натисни клавішу для випадкового переходу на інший сервер</translation>
    </message>
    <message>
        <source>Down/Left:  </source>
        <translation>Вниз-ліворуч:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/left</source>
        <translation>Вибери або натисни клавішу для кроку по діагоналі вниз-ліворуч</translation>
    </message>
    <message>
        <source>Down:  </source>
        <translation>Вниз:  </translation>
    </message>
    <message>
        <source>Select or type a key to move down</source>
        <translation>Вибери або натисни клавішу для кроку вниз</translation>
    </message>
    <message>
        <source>Down/Right:  </source>
        <translation>Вниз-праворуч:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/right</source>
        <translation>Вибери або натисни клавішу для кроку по діагоналі вниз-праворуч</translation>
    </message>
    <message>
        <source>Left:  </source>
        <translation>Ліворуч:  </translation>
    </message>
    <message>
        <source>Select or type a key to move left</source>
        <translation>Вибери або натисни клавішу для кроку ліворуч</translation>
    </message>
    <message>
        <source>Pause:  </source>
        <translation>Пропуск:  </translation>
    </message>
    <message>
        <source>Select or type a key to pause for one turn</source>
        <translation>Вибери або натисни клавішу, щоб пропустити один хід</translation>
    </message>
    <message>
        <source>Right:  </source>
        <translation>Праворуч:  </translation>
    </message>
    <message>
        <source>Select or type a key to move right</source>
        <translation>Вибери або натисни клавішу для кроку праворуч</translation>
    </message>
    <message>
        <source>Up/Left:  </source>
        <translation>Вгору-ліворуч:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/left</source>
        <translation>Вибери або натисни клавішу для кроку по діагоналі вгору-ліворуч</translation>
    </message>
    <message>
        <source>Up:  </source>
        <translation>Вгору:  </translation>
    </message>
    <message>
        <source>Select or type a key to move up</source>
        <translation>Вибери або натисни клавішу для кроку вгору</translation>
    </message>
    <message>
        <source>Up/Right:  </source>
        <translation>Вгору-праворуч:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/right</source>
        <translation>Вибери або натисни клавішу для кроку по діагоналі вгору-праворуч</translation>
    </message>
    <message>
        <source>Wait:  </source>
        <translation>Чекати:  </translation>
    </message>
    <message>
        <source>Select or type a key to wait until end of level</source>
        <translation>Вибери або натисни клавішу, щоб чекати до кінця сайту</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Керування</translation>
    </message>
    <message>
        <source>Select a saved profile to change your current control settings</source>
        <translation>Вибери збережений профіль, щоб змінити поточне керування</translation>
    </message>
    <message>
        <source>Control Profile:  </source>
        <translation>Профіль керування:  </translation>
    </message>
    <message>
        <source>Save &amp;Profile</source>
        <translation>Зберегти &amp;профіль</translation>
    </message>
    <message>
        <source>Save your current control profile so it can be recalled later</source>
        <translation>Зберегти поточний профіль керування, щоб потім до нього повернутися</translation>
    </message>
    <message>
        <source>&amp;Delete Profile</source>
        <translation>&amp;Видалити профіль</translation>
    </message>
    <message>
        <source>Delete the currently selected user control profile</source>
        <translation>Видалити вибраний власний профіль керування</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Застосувати</translation>
    </message>
    <message>
        <source>Set your current profile selection and return to the game</source>
        <translation>Застосувати вибраний профіль і повернутися до гри</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Abort any changes to your control profile and return to game</source>
        <translation>Скасувати всі зміни профілю керування й повернутися до гри</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Help about how to use the control mapping feature</source>
        <translation>Довідка про те, як призначати клавіші</translation>
    </message>
    <message>
        <source>Number Pad (Default)</source>
        <translation>Цифровий блок (типовий)</translation>
    </message>
    <message>
        <source>Keyboard Left</source>
        <translation>Клавіатура ліворуч</translation>
    </message>
    <message>
        <source>Keyboard Right</source>
        <translation>Клавіатура праворуч</translation>
    </message>
    <message>
        <source>Old School (larn)</source>
        <translation>Old School (larn)</translation>
    </message>
    <message>
        <source>(Temporary)</source>
        <translation>(Тимчасовий)</translation>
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
        <translation>Пробіл</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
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
        <translation>Позначка в журналі налагодження</translation>
    </message>
    <message>
        <source>Type your comment to be placed with a time stamped marker into the debug log:</source>
        <translation>Введи коментар, який буде записано в журнал налагодження разом із позначкою часу:</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Дата Час</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Гаразд</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Ombrix Help</source>
        <translation>Довідка Ombrix</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help file not found&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; should be in the game&apos;s folder, %2.&lt;/p&gt;&lt;p&gt;Starting the game with its launcher, &lt;tt&gt;ombrix&lt;/tt&gt;, links it there.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Файл довідки не знайдено&lt;/h2&gt;&lt;p&gt;Файл довідки &lt;b&gt;%1&lt;/b&gt; має лежати в теці гри, %2.&lt;/p&gt;&lt;p&gt;Якщо запускати гру її запускачем, &lt;tt&gt;ombrix&lt;/tt&gt;, він з’явиться там як посилання.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>frmHighScore</name>
    <message>
        <source>Webmaster Lists</source>
        <translation>Списки вебмайстрів</translation>
    </message>
    <message>
        <source>Webmaster Name</source>
        <translation>Ім’я вебмайстра</translation>
    </message>
    <message>
        <source>Sites Hit</source>
        <translation>Сайти</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Enter player name</source>
        <translation>Введи ім’я гравця</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Складність:</translation>
    </message>
    <message>
        <source>View the Easy difficulty webmaster list</source>
        <translation>Показати список вебмайстрів легкої складності</translation>
    </message>
    <message>
        <source>View the Normal difficulty webmaster list</source>
        <translation>Показати список вебмайстрів звичайної складності</translation>
    </message>
    <message>
        <source>View the Hard difficulty webmaster list</source>
        <translation>Показати список вебмайстрів важкої складності</translation>
    </message>
    <message>
        <source>View the Nightmare difficulty webmaster list</source>
        <translation>Показати список вебмайстрів жахливої складності</translation>
    </message>
    <message>
        <source>Score Board:</source>
        <translation>Таблиця:</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Особистий</translation>
    </message>
    <message>
        <source>View your personal webmaster lists</source>
        <translation>Показати твої особисті списки вебмайстрів</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>За весь час</translation>
    </message>
    <message>
        <source>View the all time higest webmaster lists</source>
        <translation>Показати найкращі списки вебмайстрів за весь час</translation>
    </message>
    <message>
        <source>Clear &amp;Current List</source>
        <translation>Очистити &amp;поточний список</translation>
    </message>
    <message>
        <source>Clear the currently displayed webmaster list</source>
        <translation>Очистити список вебмайстрів, який зараз показано</translation>
    </message>
    <message>
        <source>Clear &amp;All Webmaster Lists</source>
        <translation>Очистити &amp;всі списки вебмайстрів</translation>
    </message>
    <message>
        <source>Clear the webmaster lists for all difficulties</source>
        <translation>Очистити списки вебмайстрів усіх рівнів складності</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Готово</translation>
    </message>
    <message>
        <source>Return to game</source>
        <translation>Повернутися до гри</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: порожньо</translation>
    </message>
    <message>
        <source>%1: %2, sites hit %3, score %4</source>
        <translation>%1: %2, зачищено сайтів %3, очки %4</translation>
    </message>
    <message>
        <source>Your name for place %1</source>
        <translation>Твоє ім’я для місця %1</translation>
    </message>
    <message>
        <source>You made the list: type your name, then press Enter and Done</source>
        <translation>Ти потрапила до списку: введи ім’я, потім натисни Enter і «Готово»</translation>
    </message>
    <message>
        <source>Name in place %1</source>
        <translation>Ім’я на місці %1</translation>
    </message>
    <message>
        <source>%1 stored in place %2</source>
        <translation>%1: збережено на місці %2</translation>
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
        <translation>Скільки сайтів уже зачищено</translation>
    </message>
    <message>
        <source>Number of remaining reconnects</source>
        <translation>Скільки реконектів залишилося</translation>
    </message>
    <message>
        <source>Current game difficulty (right click to advance)</source>
        <translation>Поточна складність гри (клацни правою кнопкою, щоб перейти до наступної)</translation>
    </message>
    <message>
        <source>The all time high score for the current difficulty level</source>
        <translation>Рекорд за весь час для поточної складності</translation>
    </message>
    <message>
        <source>The current game score</source>
        <translation>Очки поточної гри</translation>
    </message>
    <message>
        <source>Number of viruses currently on the game map</source>
        <translation>Скільки вірусів зараз на мапі</translation>
    </message>
    <message>
        <source>Sites Hit:</source>
        <translation>Зачищено:</translation>
    </message>
    <message>
        <source>Reconnects:</source>
        <translation>Реконекти:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Складність:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Звичайна</translation>
    </message>
    <message>
        <source>Net Lag:</source>
        <translation>Лаг:</translation>
    </message>
    <message>
        <source>Current net lag value (duration and status)</source>
        <translation>Поточний лаг мережі (тривалість і стан)</translation>
    </message>
    <message>
        <source>Current net lag duration (in turns)</source>
        <translation>Поточна тривалість лагу мережі (у ходах)</translation>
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
        <translation>Віруси:</translation>
    </message>
    <message>
        <source>Current net lag status</source>
        <translation>Поточний стан лагу мережі</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Перезавантаження</translation>
    </message>
    <message>
        <source>Backup / Restore</source>
        <translation>Резервна копія / відновлення</translation>
    </message>
    <message>
        <source>Anti-Virus Software</source>
        <translation>Антивірус</translation>
    </message>
    <message>
        <source>Software Upgrade</source>
        <translation>Оновлення програм</translation>
    </message>
    <message>
        <source>Dedicated Line</source>
        <translation>Виділена лінія</translation>
    </message>
    <message>
        <source>%1 power-up status</source>
        <translation>Стан підсилення «%1»</translation>
    </message>
    <message>
        <source>Download Time:</source>
        <translation>Завантаження:</translation>
    </message>
    <message>
        <source>Remaining power-up download time (in turns)</source>
        <translation>Скільки ще завантажуватиметься підсилення (у ходах)</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Легка</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Важка</translation>
    </message>
    <message>
        <source>Nightmare</source>
        <translation>Жахлива</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Гра</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Нова гра</translation>
    </message>
    <message>
        <source>&amp;Player Login...</source>
        <translation>Вхід &amp;гравця...</translation>
    </message>
    <message>
        <source>&amp;Webmaster Lists...</source>
        <translation>&amp;Списки вебмайстрів...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметри</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Сітка</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>&amp;Керування...</translation>
    </message>
    <message>
        <source>D&amp;own Servers</source>
        <translation>&amp;Впалі сервери</translation>
    </message>
    <message>
        <source>Safe &amp;Mode</source>
        <translation>&amp;Безпечний режим</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>Скла&amp;дність</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Легка</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Звичайна</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Важка</translation>
    </message>
    <message>
        <source>Night&amp;mare</source>
        <translation>&amp;Жахлива</translation>
    </message>
    <message>
        <source>&amp;Power-Ups</source>
        <translation>&amp;Підсилення</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>&amp;Перезавантаження</translation>
    </message>
    <message>
        <source>&amp;Backup/Restore</source>
        <translation>&amp;Резервна копія/відновлення</translation>
    </message>
    <message>
        <source>&amp;Anti-Virus Software</source>
        <translation>&amp;Антивірус</translation>
    </message>
    <message>
        <source>&amp;Software Upgrade</source>
        <translation>&amp;Оновлення програм</translation>
    </message>
    <message>
        <source>&amp;Dedicated Line</source>
        <translation>&amp;Виділена лінія</translation>
    </message>
    <message>
        <source>&amp;Power-Up Download</source>
        <translation>&amp;Завантаження підсилення</translation>
    </message>
    <message>
        <source>S&amp;tarting Site</source>
        <translation>П&amp;очатковий сайт</translation>
    </message>
    <message>
        <source>Map Si&amp;ze</source>
        <translation>&amp;Розмір мапи</translation>
    </message>
    <message>
        <source>&amp;Tiny (# x #)</source>
        <translation>&amp;Крихітна (# x #)</translation>
    </message>
    <message>
        <source>&amp;Small (# x #)</source>
        <translation>&amp;Мала (# x #)</translation>
    </message>
    <message>
        <source>&amp;Normal (24 x 14)</source>
        <translation>&amp;Звичайна (24 x 14)</translation>
    </message>
    <message>
        <source>&amp;Large (# x #)</source>
        <translation>&amp;Велика (# x #)</translation>
    </message>
    <message>
        <source>&amp;Huge (# x #)</source>
        <translation>В&amp;еличезна (# x #)</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;Налагодження</translation>
    </message>
    <message>
        <source>&amp;Use Debug Log</source>
        <translation>&amp;Вести журнал налагодження</translation>
    </message>
    <message>
        <source>&amp;Clear Debug Log</source>
        <translation>&amp;Очистити журнал налагодження</translation>
    </message>
    <message>
        <source>&amp;Mark Debug Log...</source>
        <translation>&amp;Позначка в журналі налагодження...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;Help...          F1</source>
        <translation>&amp;Довідка...          F1</translation>
    </message>
    <message>
        <source>How to &amp;Play...</source>
        <translation>&amp;Як грати...</translation>
    </message>
    <message>
        <source>&amp;Scoring...</source>
        <translation>&amp;Підрахунок очок...</translation>
    </message>
    <message>
        <source>&amp;Credits...</source>
        <translation>&amp;Автори...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>П&amp;ро Ombrix...</translation>
    </message>
</context>
<context>
    <name>frmMsgBox</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Гаразд</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Так</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ні</translation>
    </message>
    <message>
        <source>Site Hit</source>
        <translation>Сайт зачищено</translation>
    </message>
    <message>
        <source>Player Died</source>
        <translation>Тенсі загинула</translation>
    </message>
    <message>
        <source>Play again?</source>
        <translation>Зіграти ще?</translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation>Бонусні очки</translation>
    </message>
    <message>
        <source>Extra Reconnect</source>
        <translation>Додатковий реконект</translation>
    </message>
    <message>
        <source>AddPoints Error</source>
        <translation>Помилка: AddPoints</translation>
    </message>
    <message>
        <source>New Webmaster</source>
        <translation>Новий вебмайстер</translation>
    </message>
    <message>
        <source>Error: LoadOptions</source>
        <translation>Помилка: LoadOptions</translation>
    </message>
    <message>
        <source>Error: DebugOpen</source>
        <translation>Помилка: DebugOpen</translation>
    </message>
    <message>
        <source>Error: SaveOptions</source>
        <translation>Помилка: SaveOptions</translation>
    </message>
    <message>
        <source>Error: LoadHighScoresError</source>
        <translation>Помилка: LoadHighScores</translation>
    </message>
    <message>
        <source>Error: WriteHighScoresError</source>
        <translation>Помилка: WriteHighScores</translation>
    </message>
    <message>
        <source>Start New Game</source>
        <translation>Почати нову гру</translation>
    </message>
    <message>
        <source>Quit Ombrix</source>
        <translation>Вийти з Ombrix</translation>
    </message>
    <message>
        <source>Change Game Difficulty</source>
        <translation>Змінити складність гри</translation>
    </message>
    <message>
        <source>Change Starting Site Number</source>
        <translation>Змінити номер початкового сайту</translation>
    </message>
    <message>
        <source>Close Log File</source>
        <translation>Закрити файл журналу</translation>
    </message>
    <message>
        <source>About Ombrix</source>
        <translation>Про Ombrix</translation>
    </message>
    <message>
        <source>Credits for Ombrix</source>
        <translation>Автори Ombrix</translation>
    </message>
    <message>
        <source>Controls Help</source>
        <translation>Довідка з керування</translation>
    </message>
    <message>
        <source>No Selection Made</source>
        <translation>Нічого не вибрано</translation>
    </message>
    <message>
        <source>Invalid Profile Name</source>
        <translation>Неприпустима назва профілю</translation>
    </message>
    <message>
        <source>Confirm Profile Replace</source>
        <translation>Підтвердь заміну профілю</translation>
    </message>
    <message>
        <source>Delete Control Profile</source>
        <translation>Видалити профіль керування</translation>
    </message>
    <message>
        <source>Select New Profile</source>
        <translation>Вибір нового профілю</translation>
    </message>
    <message>
        <source>Save current control settings?</source>
        <translation>Зберегти поточне керування?</translation>
    </message>
    <message>
        <source>Clear Current Webmaster List</source>
        <translation>Очистити поточний список вебмайстрів</translation>
    </message>
    <message>
        <source>Clear All Webmaster Lists</source>
        <translation>Очистити всі списки вебмайстрів</translation>
    </message>
    <message>
        <source>Get ready for your next web search!</source>
        <translation>Готуйся до наступного вебпошуку!</translation>
    </message>
    <message>
        <source>Poor little suicidal mouse! Lucky, lucky virus!</source>
        <translation>Бідолашна маленька мишка-самогубця! Щасливий-прещасливий вірус!</translation>
    </message>
    <message>
        <source>You have been infected by an ombrix! Attempting to restore soul from backup.</source>
        <translation>Тебе заразив омбрікс! Пробуємо відновити душу з резервної копії.</translation>
    </message>
    <message>
        <source>Walked right into that one, didn&apos;t you?</source>
        <translation>Сама ж туди й ускочила, еге ж?</translation>
    </message>
    <message>
        <source>That was a trapped link set up by those nasty viruses!  You are dead!</source>
        <translation>Цей перехід був пасткою, яку влаштували мерзенні віруси!  Ти мертва!</translation>
    </message>
    <message>
        <source>That link lead you right to an infected site!  You are dead!</source>
        <translation>Цей перехід привів тебе просто на заражене місце!  Ти мертва!</translation>
    </message>
    <message>
        <source>Sleeping mice make easy prey for those nasty little viruses!</source>
        <translation>Сонні мишки — легка здобич для мерзенних маленьких вірусів!</translation>
    </message>
    <message>
        <source>You are one dead little mouse!</source>
        <translation>Ти — мертвісінька маленька мишка!</translation>
    </message>
    <message>
        <source>Soul file irretrievable! Game Over!</source>
        <translation>Файл душі не відновити! Гру завершено!</translation>
    </message>
    <message>
        <source>Would you like to play another game?</source>
        <translation>Зіграєш ще одну гру?</translation>
    </message>
    <message>
        <source>Amazing!  You hit the site without having to link!</source>
        <translation>Неймовірно!  Ти зачистила сайт без жодного переходу!</translation>
    </message>
    <message>
        <source>This is unheard of!  You have earned an extra reconnect but you already have the maximum number of reconnects!</source>
        <translation>Нечувано!  Ти заробила додатковий реконект, але в тебе вже найбільша можлива кількість реконектів!</translation>
    </message>
    <message>
        <source>Unbelieveable!  You have earned an extra reconnect!</source>
        <translation>Неймовірно!  Ти заробила додатковий реконект!</translation>
    </message>
    <message>
        <source>Keep going, webmaster!</source>
        <translation>Так тримати, вебмайстре!</translation>
    </message>
    <message>
        <source>Well done!  A new high score!</source>
        <translation>Чудово!  Новий рекорд!</translation>
    </message>
    <message>
        <source>You shall be added to the webmaster lists!</source>
        <translation>Тебе буде внесено до списків вебмайстрів!</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, easy difficulty webmaster list?</source>
        <translation>Справді очистити весь твій особистий список вебмайстрів легкої складності?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, normal difficulty webmaster list?</source>
        <translation>Справді очистити весь твій особистий список вебмайстрів звичайної складності?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, hard difficulty webmaster list?</source>
        <translation>Справді очистити весь твій особистий список вебмайстрів важкої складності?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, nightmare difficulty webmaster list?</source>
        <translation>Справді очистити весь твій особистий список вебмайстрів жахливої складності?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, easy difficulty webmaster list?</source>
        <translation>Справді очистити весь список вебмайстрів легкої складності за весь час?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, normal difficulty webmaster list?</source>
        <translation>Справді очистити весь список вебмайстрів звичайної складності за весь час?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, hard difficulty webmaster list?</source>
        <translation>Справді очистити весь список вебмайстрів важкої складності за весь час?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, nightmare difficulty webmaster list?</source>
        <translation>Справді очистити весь список вебмайстрів жахливої складності за весь час?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear ALL of the webmaster lists?</source>
        <translation>Справді очистити ВСІ списки вебмайстрів?</translation>
    </message>
    <message>
        <source>Failed to open high score file</source>
        <translation>Не вдалося відкрити файл рекордів</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Переповнення</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Індекс поза межами</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Невідповідність типів</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не знайдено</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Помилка вводу-виводу пристрою</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заповнено</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Читання за кінцем файлу</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Помилка доступу до шляху чи файлу</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>невідома помилка</translation>
    </message>
    <message>
        <source>Failed to open debug log</source>
        <translation>Не вдалося відкрити журнал налагодження</translation>
    </message>
    <message>
        <source>Please check file I/O accessability</source>
        <translation>Перевір, чи можна читати й записувати файли</translation>
    </message>
    <message>
        <source>Starting a new game will end the game in progress.</source>
        <translation>Нова гра завершить поточну.</translation>
    </message>
    <message>
        <source>Do you want to end the current game?</source>
        <translation>Завершити поточну гру?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit and loose your game in progress?</source>
        <translation>Справді вийти й утратити поточну гру?</translation>
    </message>
    <message>
        <source>Changing the game difficulty to easy will start a new game.</source>
        <translation>Перехід на легку складність почне нову гру.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to normal will start a new game.</source>
        <translation>Перехід на звичайну складність почне нову гру.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to hard will start a new game.</source>
        <translation>Перехід на важку складність почне нову гру.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to nightmare will start a new game.</source>
        <translation>Перехід на жахливу складність почне нову гру.</translation>
    </message>
    <message>
        <source>Are you sure you want to loose your game in progress?</source>
        <translation>Справді втратити поточну гру?</translation>
    </message>
    <message>
        <source>Would you like to save the existing log file?</source>
        <translation>Зберегти наявний файл журналу?</translation>
    </message>
    <message>
        <source>Do you want to save your current temporary control profile before selecting a new one?</source>
        <translation>Зберегти поточний тимчасовий профіль керування, перш ніж вибрати новий?</translation>
    </message>
    <message>
        <source>Your current control settings have not been saved as a permant profile and will not be available the next time you launch Ombrix.</source>
        <translation>Поточне керування не збережено як постійний профіль, тож наступного разу, коли запустиш Ombrix, його не буде.</translation>
    </message>
    <message>
        <source>Do you wish to save them now?  (Click &apos;yes&apos; to create a new control profile or &apos;no&apos; to continue playing with your temporary settings.)</source>
        <translation>Зберегти його зараз?  (Натисни «Так», щоб створити новий профіль керування, або «Ні», щоб грати далі з тимчасовими клавішами.)</translation>
    </message>
    <message>
        <source>Tansy (the mouse character which is you) is controlled entirely by the keyboard.  Included on the controls window is the complete set of commands used to control Tansy and their current settings.  Change the key mappings for those commands by selecting the appropriate command with the mouse and then either pressing the desired key or selecting from the dropdown list to use one of the available special keys.</source>
        <translation>Тенсі (мишка, якою граєш ти) керується тільки з клавіатури.  У вікні «Керування» є всі команди для керування Тенсі та їхні поточні клавіші.  Щоб змінити клавішу команди, вибери команду мишею, а потім натисни потрібну клавішу або вибери одну зі спеціальних клавіш у розкривному списку.</translation>
    </message>
    <message>
        <source>You can select one of the default control profiles from the list in the upper left of the window or you can make your own conrol profile.  Custom profiles can be saved using the &apos;Save Profile&apos; button so that it can be easilly recalled by later games.</source>
        <translation>Можна вибрати один із типових профілів керування в списку вгорі ліворуч або створити власний профіль керування.  Власні профілі зберігаються кнопкою «Зберегти профіль», щоб у наступних іграх їх легко було повернути.</translation>
    </message>
    <message>
        <source>Refer to the Ombrix help file for more information about the games commands and how to play Ombrix.</source>
        <translation>Більше про команди гри й про те, як грати в Ombrix, — у довідці Ombrix.</translation>
    </message>
    <message>
        <source>You have not made any selection.</source>
        <translation>Ти нічого не вибрала.</translation>
    </message>
    <message>
        <source>Please type your selection or choose a selection from the list.  Click &apos;Cancel&apos; to abort.</source>
        <translation>Введи свій вибір або вибери зі списку.  Натисни «Скасувати», щоб відмовитися.</translation>
    </message>
    <message>
        <source>You cannot use a profile name reserved for the default configurations.</source>
        <translation>Не можна використати назву, зарезервовану для типових профілів.</translation>
    </message>
    <message>
        <source>Please select a different profile name.</source>
        <translation>Вибери іншу назву профілю.</translation>
    </message>
    <message>
        <source>(Click &apos;No&apos; to choose a different profile name to save as)</source>
        <translation>(Натисни «Ні», щоб зберегти під іншою назвою)</translation>
    </message>
    <message>
        <source>Written by: the Ombrix developers</source>
        <translation>Автори: розробники Ombrix</translation>
    </message>
    <message>
        <source>The source and the latest version come with the Ombrix project&apos;s source tree.</source>
        <translation>Початковий код і найновіша версія — у дереві коду проєкту Ombrix.</translation>
    </message>
    <message>
        <source>Thanks to the makers of Qt, eSpeak NG, SoX, LAME and libmpg123,</source>
        <translation>Дякуємо творцям Qt, eSpeak NG, SoX, LAME і libmpg123</translation>
    </message>
    <message>
        <source>and to everyone who plays Tansy&apos;s game.</source>
        <translation>та всім, хто грає в гру Тенсі.</translation>
    </message>
    <message>
        <source>--Game Development--</source>
        <translation>--Розробка гри--</translation>
    </message>
    <message>
        <source>Design and Programming . . . . . . the Ombrix developers</source>
        <translation>Дизайн і програмування . . . . . . розробники Ombrix</translation>
    </message>
    <message>
        <source>Based on . . . . . . the classic terminal chase games by their many authors</source>
        <translation>За мотивами . . . . . . класичних термінальних ігор-переслідувань та їхніх численних авторів</translation>
    </message>
    <message>
        <source>Help file . . . . . . the Ombrix developers</source>
        <translation>Файл довідки . . . . . . розробники Ombrix</translation>
    </message>
    <message>
        <source>Cipher code . . . . . . the Ombrix developers</source>
        <translation>Код шифрування . . . . . . розробники Ombrix</translation>
    </message>
    <message>
        <source>ProgBar object . . . . . . the Ombrix developers, on Qt Widgets</source>
        <translation>Об’єкт ProgBar . . . . . . розробники Ombrix, на Qt Widgets</translation>
    </message>
    <message>
        <source>--Art--</source>
        <translation>--Графіка--</translation>
    </message>
    <message>
        <source>Tansy, Dead Tansy &amp; Infected Server . . . . . . the Ombrix developers</source>
        <translation>Тенсі, мертва Тенсі та заражений сервер . . . . . . розробники Ombrix</translation>
    </message>
    <message>
        <source>Virus . . . . . . the Ombrix developers</source>
        <translation>Вірус . . . . . . розробники Ombrix</translation>
    </message>
    <message>
        <source>--Sound--</source>
        <translation>--Звук--</translation>
    </message>
    <message>
        <source>Computer Voice . . . . . . eSpeak NG, with effects by SoX, encoded by LAME, played by libmpg123 and Qt</source>
        <translation>Комп’ютерний голос . . . . . . eSpeak NG, ефекти SoX, кодування LAME, відтворення libmpg123 і Qt</translation>
    </message>
    <message>
        <source>Congradulations!  You have eluded the viruses and hit site number %1!</source>
        <translation>Вітаємо!  Ти вислизнула від вірусів і зачистила сайт номер %1!</translation>
    </message>
    <message numerus="yes">
        <source>Life program re-initialized. You now have %n reconnects remaining. Get ready to try again!</source>
        <translation>
            <numerusform>Програму життя перезапущено. У тебе залишився %n реконект. Готуйся до нової спроби!</numerusform>
            <numerusform>Програму життя перезапущено. У тебе залишилося %n реконекти. Готуйся до нової спроби!</numerusform>
            <numerusform>Програму життя перезапущено. У тебе залишилося %n реконектів. Готуйся до нової спроби!</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus %1 points awarded!</source>
        <translation>Нараховано бонусних очок: %1!</translation>
    </message>
    <message numerus="yes">
        <source>Good job!  You hit the site making only %n moves!</source>
        <translation>
            <numerusform>Чудова робота!  Ти зачистила сайт лише за %n крок!</numerusform>
            <numerusform>Чудова робота!  Ти зачистила сайт лише за %n кроки!</numerusform>
            <numerusform>Чудова робота!  Ти зачистила сайт лише за %n кроків!</numerusform>
        </translation>
    </message>
    <message>
        <source>You get %1 extra points instead!</source>
        <translation>Натомість отримуєш додаткові очки: %1!</translation>
    </message>
    <message>
        <source>Invalid score event [%1]</source>
        <translation>Неприпустима подія рахунку [%1]</translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation>Помилка №%1</translation>
    </message>
    <message>
        <source>Error opening the options file (%1).  Default game option profile will be used.</source>
        <translation>Помилка відкриття файлу параметрів (%1).  Буде використано типові параметри гри.</translation>
    </message>
    <message>
        <source>Error (%1): %2</source>
        <translation>Помилка (%1): %2</translation>
    </message>
    <message>
        <source>Error saving the options file (%1).  Your settings of this session could not be kept.</source>
        <translation>Помилка збереження файлу параметрів (%1).  Налаштування цього сеансу не вдалося зберегти.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Помилка: %1</translation>
    </message>
    <message numerus="yes">
        <source>Would you like to abandon your current game and start a new one with %n sites already hit?</source>
        <translation>
            <numerusform>Покинути поточну гру й почати нову, у якій уже зачищено %n сайт?</numerusform>
            <numerusform>Покинути поточну гру й почати нову, у якій уже зачищено %n сайти?</numerusform>
            <numerusform>Покинути поточну гру й почати нову, у якій уже зачищено %n сайтів?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite your existing %1 profile?</source>
        <translation>Справді перезаписати наявний профіль %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the &apos;%1&apos; control profile?</source>
        <translation>Справді видалити профіль керування «%1»?</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>A copy of the damaged file was kept as %1.</source>
        <translation>Копію пошкодженого файлу збережено як %1.</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be made (%1); it is not replaced until one can be.</source>
        <translation>Не вдалося створити копію пошкодженого файлу (%1); його не буде замінено, доки копію не вдасться створити.</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Шлях: %1</translation>
    </message>
    <message>
        <source>Error: DebugWrite</source>
        <translation>Помилка: DebugWrite</translation>
    </message>
    <message>
        <source>Writing the debug log failed (%1).  The log stops here and goes on after a line marking the gap once it can be written again.</source>
        <translation>Не вдалося записати журнал налагодження (%1).  Журнал зупиняється тут і продовжиться після рядка, що позначає пропуск, щойно його знову можна буде записувати.</translation>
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
        <translation>Введи свій вибір або клацни на ньому</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Гаразд</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Save Control Profile As</source>
        <translation>Зберегти профіль керування як</translation>
    </message>
</context>
</TS>
