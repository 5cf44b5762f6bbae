<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Announcer</name>
    <message>
        <source>up</source>
        <translation>nahoru</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>vpravo nahoru</translation>
    </message>
    <message>
        <source>right</source>
        <translation>vpravo</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>vpravo dolů</translation>
    </message>
    <message>
        <source>down</source>
        <translation>dolů</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>vlevo dolů</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vlevo</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>vlevo nahoru</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>modré</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>žluté</translation>
    </message>
    <message>
        <source>red</source>
        <translation>červené</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>timeout</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 nahoru</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 dolů</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 vlevo</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 vpravo</translation>
    </message>
    <message>
        <source>on her cell</source>
        <translation>na jejím políčku</translation>
    </message>
    <message>
        <source>1 virus left</source>
        <translation>zbývá 1 virus</translation>
    </message>
    <message>
        <source>%1 viruses left</source>
        <translation>zbývající viry: %1</translation>
    </message>
    <message>
        <source>nearest virus: %1; %2</source>
        <translation>nejbližší virus: %1; %2</translation>
    </message>
    <message>
        <source>the link landed on an infected cell</source>
        <translation>skok skončil na zamořeném políčku</translation>
    </message>
    <message>
        <source>the link landed on a virus</source>
        <translation>skok skončil na viru</translation>
    </message>
    <message>
        <source>she walked onto an infected cell</source>
        <translation>vstoupila na zamořené políčko</translation>
    </message>
    <message>
        <source>she walked onto a virus</source>
        <translation>vstoupila na virus</translation>
    </message>
    <message>
        <source>a virus caught her waiting</source>
        <translation>virus ji chytil při čekání</translation>
    </message>
    <message>
        <source>a virus reached her</source>
        <translation>virus ji dostihl</translation>
    </message>
    <message>
        <source>1 reconnect left</source>
        <translation>zbývá 1 reconnect</translation>
    </message>
    <message>
        <source>%1 reconnects left</source>
        <translation>zbývající reconnecty: %1</translation>
    </message>
    <message>
        <source>Tansy</source>
        <translation>Tansy</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>virus</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>zamořené políčko</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>řádek %1, sloupec %2</translation>
    </message>
    <message>
        <source>No game is running: F2 starts a new game</source>
        <translation>Neběží žádná hra: F2 spustí novou</translation>
    </message>
    <message>
        <source>Can&apos;t move there</source>
        <translation>Tam se nedostane</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>Krok %1</translation>
    </message>
    <message>
        <source>Waiting until the site ends</source>
        <translation>Čekání do konce webu</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Link refused: timed out</source>
        <translation>Skok odmítnut: timeout</translation>
    </message>
    <message>
        <source>Linked to %1</source>
        <translation>Skok na %1</translation>
    </message>
    <message>
        <source>Power-ups are not available</source>
        <translation>Vylepšení nejsou k dispozici</translation>
    </message>
    <message>
        <source>No command on this key</source>
        <translation>Tato klávesa nemá žádný příkaz</translation>
    </message>
    <message>
        <source>A virus died on an infected cell</source>
        <translation>Virus zahynul na zamořeném políčku</translation>
    </message>
    <message>
        <source>%1 viruses died on infected cells</source>
        <translation>Viry zahynulé na zamořených políčcích: %1</translation>
    </message>
    <message>
        <source>Score %L1, up %L2</source>
        <translation>Skóre %L1, plus %L2</translation>
    </message>
    <message>
        <source>Extra reconnect</source>
        <translation>Reconnect navíc</translation>
    </message>
    <message>
        <source>Site %1 hit</source>
        <translation>Web %1 vyčištěn</translation>
    </message>
    <message>
        <source>Tansy died: %1</source>
        <translation>Tansy zahynula: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Konec hry</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>New site: Tansy at %1</source>
        <translation>Nový web: Tansy na %1</translation>
    </message>
    <message>
        <source>Net lag timed out: no more links on this site</source>
        <translation>Lag sítě v timeoutu: na tomto webu už žádné skoky</translation>
    </message>
    <message>
        <source>Net lag %1</source>
        <translation>Lag %1</translation>
    </message>
    <message>
        <source>Tansy at %1</source>
        <translation>Tansy na %1</translation>
    </message>
    <message>
        <source>top</source>
        <translation>nahoře</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>dole</translation>
    </message>
    <message>
        <source>at the edge: %1</source>
        <translation>u okraje: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no virus</source>
        <translation>žádný virus</translation>
    </message>
    <message>
        <source>viruses %1</source>
        <translation>viry %1</translation>
    </message>
    <message>
        <source>infected cells next to her: %1</source>
        <translation>zamořená políčka vedle ní: %1</translation>
    </message>
    <message>
        <source>%1 in column %2</source>
        <translation>%1 ve sloupci %2</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Řádek %1: %2</translation>
    </message>
    <message>
        <source>%1 in row %2</source>
        <translation>%1 v řádku %2</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Sloupec %1: %2</translation>
    </message>
    <message>
        <source>Score %L1</source>
        <translation>Skóre %L1</translation>
    </message>
    <message>
        <source>sites hit %1</source>
        <translation>vyčištěné weby %1</translation>
    </message>
    <message>
        <source>no reconnect left</source>
        <translation>žádný reconnect nezbývá</translation>
    </message>
    <message>
        <source>no net lag on Easy</source>
        <translation>na lehké obtížnosti bez lagu</translation>
    </message>
    <message>
        <source>net lag %1, %2</source>
        <translation>lag %1, %2</translation>
    </message>
    <message>
        <source>difficulty %1</source>
        <translation>obtížnost %1</translation>
    </message>
    <message>
        <source>in blue</source>
        <translation>v modrém</translation>
    </message>
    <message>
        <source>in red: the most viruses a site holds</source>
        <translation>v červeném: nejvíc virů, kolik web pojme</translation>
    </message>
    <message>
        <source>black: timed out</source>
        <translation>černé: timeout</translation>
    </message>
    <message>
        <source>red band</source>
        <translation>červené pásmo</translation>
    </message>
    <message>
        <source>yellow band</source>
        <translation>žluté pásmo</translation>
    </message>
    <message>
        <source>blue band</source>
        <translation>modré pásmo</translation>
    </message>
    <message>
        <source>no lag</source>
        <translation>bez lagu</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>řádek %1 sloupec %2</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>nejbližší %1</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Nejde to</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Čekání</translation>
    </message>
    <message>
        <source>Link refused, timed out</source>
        <translation>Skok odmítnut, timeout</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>Skok na %1</translation>
    </message>
    <message>
        <source>No power-ups</source>
        <translation>Žádná vylepšení</translation>
    </message>
    <message>
        <source>No command</source>
        <translation>Žádný příkaz</translation>
    </message>
    <message>
        <source>crash %1</source>
        <translation>srážka %1</translation>
    </message>
    <message>
        <source>virus died</source>
        <translation>virus zahynul</translation>
    </message>
    <message>
        <source>%1 viruses died</source>
        <translation>zahynulé viry: %1</translation>
    </message>
    <message>
        <source>+%L1</source>
        <translation>+%L1</translation>
    </message>
    <message>
        <source>extra reconnect</source>
        <translation>reconnect navíc</translation>
    </message>
    <message>
        <source>site %1 hit</source>
        <translation>web %1 vyčištěn</translation>
    </message>
    <message>
        <source>dead, %1</source>
        <translation>zahynula, %1</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>konec hry</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nová hra</translation>
    </message>
    <message>
        <source>new site, %1</source>
        <translation>nový web, %1</translation>
    </message>
    <message>
        <source>lag timed out</source>
        <translation>lag v timeoutu</translation>
    </message>
    <message>
        <source>lag %1</source>
        <translation>lag: %1</translation>
    </message>
    <message>
        <source>%1 viruses crashed at %2</source>
        <translation>Srazily se viry: %1; místo srážky: %2</translation>
    </message>
    <message>
        <source>top edge</source>
        <translation>horní okraj</translation>
    </message>
    <message>
        <source>bottom edge</source>
        <translation>dolní okraj</translation>
    </message>
    <message>
        <source>left edge</source>
        <translation>levý okraj</translation>
    </message>
    <message>
        <source>right edge</source>
        <translation>pravý okraj</translation>
    </message>
    <message>
        <source>%1 viruses: %2</source>
        <translation>viry: %1; %2</translation>
    </message>
    <message>
        <source>no infected cell</source>
        <translation>žádné zamořené políčko</translation>
    </message>
    <message>
        <source>%1 infected: %2</source>
        <translation>zamořená políčka: %1; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The keypad plays with Num Lock on; with Num Lock off the screen reader&apos;s desktop layout takes it. F1 has the details</source>
        <translation type="vanished">Numerický blok ovládá hru se zapnutým Num Lock; s vypnutým ho přebírá desktopové rozložení čtečky obrazovky. Podrobnosti pod F1</translation>
    </message>
    <message>
        <source>edge, %1</source>
        <translation>okraj, %1</translation>
    </message>
    <message>
        <source>Speech terse</source>
        <translation>Řeč stručná</translation>
    </message>
    <message>
        <source>Speech normal</source>
        <translation>Řeč normální</translation>
    </message>
    <message>
        <source>Speech full</source>
        <translation>Řeč úplná</translation>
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
        <translation>Použití: ombrix [--help | --version]

Ombrix je tahová hra ovládaná klávesnicí: proveď myšku Tansy webem
a přiměj viry, které ji pronásledují, aby do sebe narazily.

Bez přepínačů otevře okno hry. Hra si ukládá možnosti, žebříčky
webmasterů a ladicí protokol do ${XDG_DATA_HOME:-~/.local/share}/ombrix.

  -h, --help     zobrazí tuto nápovědu a skončí
  -V, --version  zobrazí verzi a skončí

Přijímá i vlastní přepínače Qt, například -platform.
F1 ve hře otevře úplnou nápovědu; viz též ombrix(6).
</translation>
    </message>
    <message>
        <source>ombrix: cannot open the display %1 to show the game on
</source>
        <translation>ombrix: nelze otevřít displej %1, na kterém by se hra zobrazila
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: DISPLAY is not set
</source>
        <translation>ombrix: není displej, na kterém by se hra zobrazila: proměnná DISPLAY není nastavená
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set
</source>
        <translation>ombrix: není displej, na kterém by se hra zobrazila: není nastavená proměnná DISPLAY ani WAYLAND_DISPLAY
</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>not a plain file (a folder, a device, a pipe or a socket); it is left alone</source>
        <translation>není obyčejný soubor (složka, zařízení, roura nebo soket); zůstane netknutý</translation>
    </message>
    <message>
        <source>larger than 64 MB, more than any file of the game; it is left alone</source>
        <translation>větší než 64 MB, víc než jakýkoli soubor hry; zůstane netknutý</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Ombrix is already running from this folder (process %1).  Close it before starting another.</source>
        <translation>Ombrix už z této složky běží (proces %1).  Než spustíš další, zavři ho.</translation>
    </message>
    <message>
        <source>Ombrix is already running from this folder.  Close it before starting another.</source>
        <translation>Ombrix už z této složky běží.  Než spustíš další, zavři ho.</translation>
    </message>
</context>
<context>
    <name>MapAccessible</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, řádek %2, sloupec %3</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>sloupec %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>řádek %1</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>timeout</translation>
    </message>
    <message>
        <source>red</source>
        <translation>červené</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>žluté</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>modré</translation>
    </message>
    <message>
        <source>Net lag</source>
        <translation>Lag sítě</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 band</source>
        <translation>%1 pásmo</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdné</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>virus</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>zamořené políčko</translation>
    </message>
    <message>
        <source>dead Tansy</source>
        <translation>mrtvá Tansy</translation>
    </message>
    <message>
        <source>Tansy</source>
        <translation>Tansy</translation>
    </message>
</context>
<context>
    <name>frmCommandList</name>
    <message>
        <source>Link:  </source>
        <translation>Skok:  </translation>
    </message>
    <message>
        <source>Select or type a key to randomly link to another server</source>
        <translation>Vyber nebo stiskni klávesu pro náhodný skok na jiný server</translation>
    </message>
    <message>
        <source>Down/Left:  </source>
        <translation>Vlevo dolů:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/left</source>
        <translation>Vyber nebo stiskni klávesu pro krok šikmo vlevo dolů</translation>
    </message>
    <message>
        <source>Down:  </source>
        <translation>Dolů:  </translation>
    </message>
    <message>
        <source>Select or type a key to move down</source>
        <translation>Vyber nebo stiskni klávesu pro krok dolů</translation>
    </message>
    <message>
        <source>Down/Right:  </source>
        <translation>Vpravo dolů:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/right</source>
        <translation>Vyber nebo stiskni klávesu pro krok šikmo vpravo dolů</translation>
    </message>
    <message>
        <source>Left:  </source>
        <translation>Vlevo:  </translation>
    </message>
    <message>
        <source>Select or type a key to move left</source>
        <translation>Vyber nebo stiskni klávesu pro krok vlevo</translation>
    </message>
    <message>
        <source>Pause:  </source>
        <translation>Pauza:  </translation>
    </message>
    <message>
        <source>Select or type a key to pause for one turn</source>
        <translation>Vyber nebo stiskni klávesu pro vynechání jednoho tahu</translation>
    </message>
    <message>
        <source>Right:  </source>
        <translation>Vpravo:  </translation>
    </message>
    <message>
        <source>Select or type a key to move right</source>
        <translation>Vyber nebo stiskni klávesu pro krok vpravo</translation>
    </message>
    <message>
        <source>Up/Left:  </source>
        <translation>Vlevo nahoru:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/left</source>
        <translation>Vyber nebo stiskni klávesu pro krok šikmo vlevo nahoru</translation>
    </message>
    <message>
        <source>Up:  </source>
        <translation>Nahoru:  </translation>
    </message>
    <message>
        <source>Select or type a key to move up</source>
        <translation>Vyber nebo stiskni klávesu pro krok nahoru</translation>
    </message>
    <message>
        <source>Up/Right:  </source>
        <translation>Vpravo nahoru:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/right</source>
        <translation>Vyber nebo stiskni klávesu pro krok šikmo vpravo nahoru</translation>
    </message>
    <message>
        <source>Wait:  </source>
        <translation>Čekat:  </translation>
    </message>
    <message>
        <source>Select or type a key to wait until end of level</source>
        <translation>Vyber nebo stiskni klávesu pro čekání do konce webu</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Ovládání</translation>
    </message>
    <message>
        <source>Select a saved profile to change your current control settings</source>
        <translation>Vyber uložený profil a změň tak současné ovládání</translation>
    </message>
    <message>
        <source>Control Profile:  </source>
        <translation>Profil ovládání:  </translation>
    </message>
    <message>
        <source>Save &amp;Profile</source>
        <translation>Uložit &amp;profil</translation>
    </message>
    <message>
        <source>Save your current control profile so it can be recalled later</source>
        <translation>Uložit současný profil ovládání, abys ho mohla později znovu použít</translation>
    </message>
    <message>
        <source>&amp;Delete Profile</source>
        <translation>&amp;Smazat profil</translation>
    </message>
    <message>
        <source>Delete the currently selected user control profile</source>
        <translation>Smazat vybraný vlastní profil ovládání</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>Po&amp;užít</translation>
    </message>
    <message>
        <source>Set your current profile selection and return to the game</source>
        <translation>Použít vybraný profil a vrátit se do hry</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>Abort any changes to your control profile and return to game</source>
        <translation>Zahodit všechny změny profilu ovládání a vrátit se do hry</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>Help about how to use the control mapping feature</source>
        <translation>Nápověda k přiřazování kláves</translation>
    </message>
    <message>
        <source>Number Pad (Default)</source>
        <translation>Numerický blok (výchozí)</translation>
    </message>
    <message>
        <source>Keyboard Left</source>
        <translation>Klávesnice vlevo</translation>
    </message>
    <message>
        <source>Keyboard Right</source>
        <translation>Klávesnice vpravo</translation>
    </message>
    <message>
        <source>Old School (larn)</source>
        <translation>Old School (larn)</translation>
    </message>
    <message>
        <source>(Temporary)</source>
        <translation>(Dočasný)</translation>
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
        <translation>Mezerník</translation>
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
        <translation>Značka v ladicím protokolu</translation>
    </message>
    <message>
        <source>Type your comment to be placed with a time stamped marker into the debug log:</source>
        <translation>Napiš komentář, který se zapíše do ladicího protokolu se značkou a časem:</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Datum Čas</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Ombrix Help</source>
        <translation>Nápověda Ombrix</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help file not found&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; should be in the game&apos;s folder, %2.&lt;/p&gt;&lt;p&gt;Starting the game with its launcher, &lt;tt&gt;ombrix&lt;/tt&gt;, links it there.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Soubor nápovědy nenalezen&lt;/h2&gt;&lt;p&gt;Soubor nápovědy &lt;b&gt;%1&lt;/b&gt; má být ve složce hry, %2.&lt;/p&gt;&lt;p&gt;Když hru spustíš jejím spouštěčem &lt;tt&gt;ombrix&lt;/tt&gt;, odkáže ho tam.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>frmHighScore</name>
    <message>
        <source>Webmaster Lists</source>
        <translation>Žebříčky webmasterů</translation>
    </message>
    <message>
        <source>Webmaster Name</source>
        <translation>Jméno webmastera</translation>
    </message>
    <message>
        <source>Sites Hit</source>
        <translation>Weby</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Enter player name</source>
        <translation>Zadej jméno hráče</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Obtížnost:</translation>
    </message>
    <message>
        <source>View the Easy difficulty webmaster list</source>
        <translation>Zobrazit žebříček webmasterů lehké obtížnosti</translation>
    </message>
    <message>
        <source>View the Normal difficulty webmaster list</source>
        <translation>Zobrazit žebříček webmasterů normální obtížnosti</translation>
    </message>
    <message>
        <source>View the Hard difficulty webmaster list</source>
        <translation>Zobrazit žebříček webmasterů těžké obtížnosti</translation>
    </message>
    <message>
        <source>View the Nightmare difficulty webmaster list</source>
        <translation>Zobrazit žebříček webmasterů děsivé obtížnosti</translation>
    </message>
    <message>
        <source>Score Board:</source>
        <translation>Tabulka:</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Osobní</translation>
    </message>
    <message>
        <source>View your personal webmaster lists</source>
        <translation>Zobrazit tvé osobní žebříčky webmasterů</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Všech dob</translation>
    </message>
    <message>
        <source>View the all time higest webmaster lists</source>
        <translation>Zobrazit nejlepší žebříčky webmasterů všech dob</translation>
    </message>
    <message>
        <source>Clear &amp;Current List</source>
        <translation>Vymazat &amp;tento žebříček</translation>
    </message>
    <message>
        <source>Clear the currently displayed webmaster list</source>
        <translation>Vymazat právě zobrazený žebříček webmasterů</translation>
    </message>
    <message>
        <source>Clear &amp;All Webmaster Lists</source>
        <translation>Vymazat &amp;všechny žebříčky</translation>
    </message>
    <message>
        <source>Clear the webmaster lists for all difficulties</source>
        <translation>Vymazat žebříčky webmasterů všech obtížností</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Hotovo</translation>
    </message>
    <message>
        <source>Return to game</source>
        <translation>Zpět do hry</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: prázdné</translation>
    </message>
    <message>
        <source>%1: %2, sites hit %3, score %4</source>
        <translation>%1: %2, vyčištěné weby %3, skóre %4</translation>
    </message>
    <message>
        <source>Your name for place %1</source>
        <translation>Tvé jméno pro %1. místo</translation>
    </message>
    <message>
        <source>You made the list: type your name, then press Enter and Done</source>
        <translation>Dostala ses do žebříčku: napiš své jméno, pak stiskni Enter a Hotovo</translation>
    </message>
    <message>
        <source>Name in place %1</source>
        <translation>Jméno na %1. místě</translation>
    </message>
    <message>
        <source>%1 stored in place %2</source>
        <translation>%1: uloženo na %2. místě</translation>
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
        <translation>Počet už vyčištěných webů</translation>
    </message>
    <message>
        <source>Number of remaining reconnects</source>
        <translation>Počet zbývajících reconnectů</translation>
    </message>
    <message>
        <source>Current game difficulty (right click to advance)</source>
        <translation>Současná obtížnost hry (pravým kliknutím přejdeš na další)</translation>
    </message>
    <message>
        <source>The all time high score for the current difficulty level</source>
        <translation>Rekord všech dob pro současnou obtížnost</translation>
    </message>
    <message>
        <source>The current game score</source>
        <translation>Skóre současné hry</translation>
    </message>
    <message>
        <source>Number of viruses currently on the game map</source>
        <translation>Počet virů, které jsou teď na mapě</translation>
    </message>
    <message>
        <source>Sites Hit:</source>
        <translation>Vyčištěno:</translation>
    </message>
    <message>
        <source>Reconnects:</source>
        <translation>Reconnecty:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Obtížnost:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Net Lag:</source>
        <translation>Lag:</translation>
    </message>
    <message>
        <source>Current net lag value (duration and status)</source>
        <translation>Současný lag sítě (trvání a stav)</translation>
    </message>
    <message>
        <source>Current net lag duration (in turns)</source>
        <translation>Současné trvání lagu sítě (v tazích)</translation>
    </message>
    <message>
        <source>High Score:</source>
        <translation>Rekord:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Skóre:</translation>
    </message>
    <message>
        <source>Viruses:</source>
        <translation>Viry:</translation>
    </message>
    <message>
        <source>Current net lag status</source>
        <translation>Současný stav lagu sítě</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Backup / Restore</source>
        <translation>Záloha / obnova</translation>
    </message>
    <message>
        <source>Anti-Virus Software</source>
        <translation>Antivirus</translation>
    </message>
    <message>
        <source>Software Upgrade</source>
        <translation>Upgrade softwaru</translation>
    </message>
    <message>
        <source>Dedicated Line</source>
        <translation>Vyhrazená linka</translation>
    </message>
    <message>
        <source>%1 power-up status</source>
        <translation>Stav vylepšení %1</translation>
    </message>
    <message>
        <source>Download Time:</source>
        <translation>Stahování:</translation>
    </message>
    <message>
        <source>Remaining power-up download time (in turns)</source>
        <translation>Zbývající doba stahování vylepšení (v tazích)</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Lehká</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Těžká</translation>
    </message>
    <message>
        <source>Nightmare</source>
        <translation>Děsivá</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Hra</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>&amp;Player Login...</source>
        <translation>&amp;Přihlášení hráče...</translation>
    </message>
    <message>
        <source>&amp;Webmaster Lists...</source>
        <translation>Žebříčky &amp;webmasterů...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Možnosti</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Zvuk</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Mřížka</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>&amp;Ovládání...</translation>
    </message>
    <message>
        <source>D&amp;own Servers</source>
        <translation>&amp;Spadlé servery</translation>
    </message>
    <message>
        <source>Safe &amp;Mode</source>
        <translation>No&amp;uzový režim</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>O&amp;btížnost</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Lehká</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normální</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Těžká</translation>
    </message>
    <message>
        <source>Night&amp;mare</source>
        <translation>&amp;Děsivá</translation>
    </message>
    <message>
        <source>&amp;Power-Ups</source>
        <translation>&amp;Vylepšení</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>&amp;Restart</translation>
    </message>
    <message>
        <source>&amp;Backup/Restore</source>
        <translation>&amp;Záloha/obnova</translation>
    </message>
    <message>
        <source>&amp;Anti-Virus Software</source>
        <translation>&amp;Antivirus</translation>
    </message>
    <message>
        <source>&amp;Software Upgrade</source>
        <translation>&amp;Upgrade softwaru</translation>
    </message>
    <message>
        <source>&amp;Dedicated Line</source>
        <translation>V&amp;yhrazená linka</translation>
    </message>
    <message>
        <source>&amp;Power-Up Download</source>
        <translation>&amp;Stahování vylepšení</translation>
    </message>
    <message>
        <source>S&amp;tarting Site</source>
        <translation>&amp;Počáteční web</translation>
    </message>
    <message>
        <source>Map Si&amp;ze</source>
        <translation>Ve&amp;likost mapy</translation>
    </message>
    <message>
        <source>&amp;Tiny (# x #)</source>
        <translation>&amp;Drobná (# x #)</translation>
    </message>
    <message>
        <source>&amp;Small (# x #)</source>
        <translation>&amp;Malá (# x #)</translation>
    </message>
    <message>
        <source>&amp;Normal (24 x 14)</source>
        <translation>&amp;Normální (24 x 14)</translation>
    </message>
    <message>
        <source>&amp;Large (# x #)</source>
        <translation>&amp;Velká (# x #)</translation>
    </message>
    <message>
        <source>&amp;Huge (# x #)</source>
        <translation>&amp;Obří (# x #)</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;Ladění</translation>
    </message>
    <message>
        <source>&amp;Use Debug Log</source>
        <translation>&amp;Vést ladicí protokol</translation>
    </message>
    <message>
        <source>&amp;Clear Debug Log</source>
        <translation>V&amp;ymazat ladicí protokol</translation>
    </message>
    <message>
        <source>&amp;Mark Debug Log...</source>
        <translation>&amp;Značka v ladicím protokolu...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;Help...          F1</source>
        <translation>&amp;Nápověda...          F1</translation>
    </message>
    <message>
        <source>How to &amp;Play...</source>
        <translation>&amp;Jak hrát...</translation>
    </message>
    <message>
        <source>&amp;Scoring...</source>
        <translation>&amp;Bodování...</translation>
    </message>
    <message>
        <source>&amp;Credits...</source>
        <translation>&amp;Autoři...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O hře Ombrix...</translation>
    </message>
</context>
<context>
    <name>frmMsgBox</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>Site Hit</source>
        <translation>Web vyčištěn</translation>
    </message>
    <message>
        <source>Player Died</source>
        <translation>Tansy zahynula</translation>
    </message>
    <message>
        <source>Play again?</source>
        <translation>Hrát znovu?</translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation>Bonusové body</translation>
    </message>
    <message>
        <source>Extra Reconnect</source>
        <translation>Reconnect navíc</translation>
    </message>
    <message>
        <source>AddPoints Error</source>
        <translation>Chyba: AddPoints</translation>
    </message>
    <message>
        <source>New Webmaster</source>
        <translation>Nový webmaster</translation>
    </message>
    <message>
        <source>Error: LoadOptions</source>
        <translation>Chyba: LoadOptions</translation>
    </message>
    <message>
        <source>Error: DebugOpen</source>
        <translation>Chyba: DebugOpen</translation>
    </message>
    <message>
        <source>Error: SaveOptions</source>
        <translation>Chyba: SaveOptions</translation>
    </message>
    <message>
        <source>Error: LoadHighScoresError</source>
        <translation>Chyba: LoadHighScores</translation>
    </message>
    <message>
        <source>Error: WriteHighScoresError</source>
        <translation>Chyba: WriteHighScores</translation>
    </message>
    <message>
        <source>Start New Game</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Quit Ombrix</source>
        <translation>Ukončit Ombrix</translation>
    </message>
    <message>
        <source>Change Game Difficulty</source>
        <translation>Změna obtížnosti</translation>
    </message>
    <message>
        <source>Change Starting Site Number</source>
        <translation>Změna počátečního webu</translation>
    </message>
    <message>
        <source>Close Log File</source>
        <translation>Zavřít soubor protokolu</translation>
    </message>
    <message>
        <source>About Ombrix</source>
        <translation>O hře Ombrix</translation>
    </message>
    <message>
        <source>Credits for Ombrix</source>
        <translation>Autoři hry Ombrix</translation>
    </message>
    <message>
        <source>Controls Help</source>
        <translation>Nápověda k ovládání</translation>
    </message>
    <message>
        <source>No Selection Made</source>
        <translation>Nic nevybráno</translation>
    </message>
    <message>
        <source>Invalid Profile Name</source>
        <translation>Neplatný název profilu</translation>
    </message>
    <message>
        <source>Confirm Profile Replace</source>
        <translation>Potvrzení nahrazení profilu</translation>
    </message>
    <message>
        <source>Delete Control Profile</source>
        <translation>Smazat profil ovládání</translation>
    </message>
    <message>
        <source>Select New Profile</source>
        <translation>Výběr nového profilu</translation>
    </message>
    <message>
        <source>Save current control settings?</source>
        <translation>Uložit současné ovládání?</translation>
    </message>
    <message>
        <source>Clear Current Webmaster List</source>
        <translation>Vymazat tento žebříček webmasterů</translation>
    </message>
    <message>
        <source>Clear All Webmaster Lists</source>
        <translation>Vymazat všechny žebříčky webmasterů</translation>
    </message>
    <message>
        <source>Get ready for your next web search!</source>
        <translation>Připrav se na další hledání na webu!</translation>
    </message>
    <message>
        <source>Poor little suicidal mouse! Lucky, lucky virus!</source>
        <translation>Ubohá malá sebevražedná myška! Šťastný, přešťastný virus!</translation>
    </message>
    <message>
        <source>You have been infected by an ombrix! Attempting to restore soul from backup.</source>
        <translation>Nakazil tě ombrix! Zkoušíme obnovit duši ze zálohy.</translation>
    </message>
    <message>
        <source>Walked right into that one, didn&apos;t you?</source>
        <translation>Tam jsi vlezla sama, co?</translation>
    </message>
    <message>
        <source>That was a trapped link set up by those nasty viruses!  You are dead!</source>
        <translation>Ten skok byl past, kterou ti nastražily ty odporné viry!  Jsi mrtvá!</translation>
    </message>
    <message>
        <source>That link lead you right to an infected site!  You are dead!</source>
        <translation>Ten skok tě zavedl rovnou na zamořené místo!  Jsi mrtvá!</translation>
    </message>
    <message>
        <source>Sleeping mice make easy prey for those nasty little viruses!</source>
        <translation>Spící myšky jsou pro ty odporné malé viry snadnou kořistí!</translation>
    </message>
    <message>
        <source>You are one dead little mouse!</source>
        <translation>Jsi pěkně mrtvá malá myška!</translation>
    </message>
    <message>
        <source>Soul file irretrievable! Game Over!</source>
        <translation>Soubor duše nelze obnovit! Konec hry!</translation>
    </message>
    <message>
        <source>Would you like to play another game?</source>
        <translation>Dáš si další hru?</translation>
    </message>
    <message>
        <source>Amazing!  You hit the site without having to link!</source>
        <translation>Úžasné!  Vyčistila jsi web bez jediného skoku!</translation>
    </message>
    <message>
        <source>This is unheard of!  You have earned an extra reconnect but you already have the maximum number of reconnects!</source>
        <translation>To tu ještě nebylo!  Získala jsi reconnect navíc, ale už máš největší možný počet reconnectů!</translation>
    </message>
    <message>
        <source>Unbelieveable!  You have earned an extra reconnect!</source>
        <translation>Neuvěřitelné!  Získala jsi reconnect navíc!</translation>
    </message>
    <message>
        <source>Keep going, webmaster!</source>
        <translation>Jen tak dál, webmastere!</translation>
    </message>
    <message>
        <source>Well done!  A new high score!</source>
        <translation>Skvělé!  Nový rekord!</translation>
    </message>
    <message>
        <source>You shall be added to the webmaster lists!</source>
        <translation>Zapíšeš se do žebříčků webmasterů!</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, easy difficulty webmaster list?</source>
        <translation>Opravdu chceš vymazat celý svůj osobní žebříček webmasterů lehké obtížnosti?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, normal difficulty webmaster list?</source>
        <translation>Opravdu chceš vymazat celý svůj osobní žebříček webmasterů normální obtížnosti?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, hard difficulty webmaster list?</source>
        <translation>Opravdu chceš vymazat celý svůj osobní žebříček webmasterů těžké obtížnosti?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, nightmare difficulty webmaster list?</source>
        <translation>Opravdu chceš vymazat celý svůj osobní žebříček webmasterů děsivé obtížnosti?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, easy difficulty webmaster list?</source>
        <translation>Opravdu chceš vymazat celý žebříček webmasterů všech dob lehké obtížnosti?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, normal difficulty webmaster list?</source>
        <translation>Opravdu chceš vymazat celý žebříček webmasterů všech dob normální obtížnosti?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, hard difficulty webmaster list?</source>
        <translation>Opravdu chceš vymazat celý žebříček webmasterů všech dob těžké obtížnosti?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, nightmare difficulty webmaster list?</source>
        <translation>Opravdu chceš vymazat celý žebříček webmasterů všech dob děsivé obtížnosti?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear ALL of the webmaster lists?</source>
        <translation>Opravdu chceš vymazat VŠECHNY žebříčky webmasterů?</translation>
    </message>
    <message>
        <source>Failed to open high score file</source>
        <translation>Soubor rekordů se nepodařilo otevřít</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Přetečení</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index mimo rozsah</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Neshoda typů</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Soubor nenalezen</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Vstupně-výstupní chyba zařízení</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk je plný</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Čtení za koncem souboru</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Chyba přístupu k cestě nebo souboru</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>neznámá chyba</translation>
    </message>
    <message>
        <source>Failed to open debug log</source>
        <translation>Ladicí protokol se nepodařilo otevřít</translation>
    </message>
    <message>
        <source>Please check file I/O accessability</source>
        <translation>Zkontroluj, zda lze soubory číst a zapisovat</translation>
    </message>
    <message>
        <source>Starting a new game will end the game in progress.</source>
        <translation>Nová hra ukončí rozehranou hru.</translation>
    </message>
    <message>
        <source>Do you want to end the current game?</source>
        <translation>Chceš ukončit současnou hru?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit and loose your game in progress?</source>
        <translation>Opravdu chceš skončit a přijít o rozehranou hru?</translation>
    </message>
    <message>
        <source>Changing the game difficulty to easy will start a new game.</source>
        <translation>Přepnutí na lehkou obtížnost spustí novou hru.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to normal will start a new game.</source>
        <translation>Přepnutí na normální obtížnost spustí novou hru.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to hard will start a new game.</source>
        <translation>Přepnutí na těžkou obtížnost spustí novou hru.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to nightmare will start a new game.</source>
        <translation>Přepnutí na děsivou obtížnost spustí novou hru.</translation>
    </message>
    <message>
        <source>Are you sure you want to loose your game in progress?</source>
        <translation>Opravdu chceš přijít o rozehranou hru?</translation>
    </message>
    <message>
        <source>Would you like to save the existing log file?</source>
        <translation>Chceš stávající soubor protokolu uložit?</translation>
    </message>
    <message>
        <source>Do you want to save your current temporary control profile before selecting a new one?</source>
        <translation>Chceš před výběrem nového profilu uložit současný dočasný profil ovládání?</translation>
    </message>
    <message>
        <source>Your current control settings have not been saved as a permant profile and will not be available the next time you launch Ombrix.</source>
        <translation>Současné ovládání není uložené jako trvalý profil a při příštím spuštění Ombrixu nebude k dispozici.</translation>
    </message>
    <message>
        <source>Do you wish to save them now?  (Click &apos;yes&apos; to create a new control profile or &apos;no&apos; to continue playing with your temporary settings.)</source>
        <translation>Chceš ho teď uložit?  (Klikni na „Ano“ a vytvoř nový profil ovládání, nebo na „Ne“ a hraj dál s dočasnými klávesami.)</translation>
    </message>
    <message>
        <source>Tansy (the mouse character which is you) is controlled entirely by the keyboard.  Included on the controls window is the complete set of commands used to control Tansy and their current settings.  Change the key mappings for those commands by selecting the appropriate command with the mouse and then either pressing the desired key or selecting from the dropdown list to use one of the available special keys.</source>
        <translation>Tansy (myška, kterou jsi ty) se ovládá jen klávesnicí.  Okno Ovládání obsahuje všechny příkazy, kterými Tansy ovládáš, i jejich současné klávesy.  Klávesu příkazu změníš tak, že příkaz vybereš myší a pak stiskneš požadovanou klávesu, nebo vybereš některou ze zvláštních kláves z rozbalovacího seznamu.</translation>
    </message>
    <message>
        <source>You can select one of the default control profiles from the list in the upper left of the window or you can make your own conrol profile.  Custom profiles can be saved using the &apos;Save Profile&apos; button so that it can be easilly recalled by later games.</source>
        <translation>V seznamu vlevo nahoře v okně si můžeš vybrat jeden z výchozích profilů ovládání, nebo si vytvořit vlastní profil ovládání.  Vlastní profily ulož tlačítkem „Uložit profil“, abys je v dalších hrách snadno znovu použila.</translation>
    </message>
    <message>
        <source>Refer to the Ombrix help file for more information about the games commands and how to play Ombrix.</source>
        <translation>Víc o příkazech hry a o tom, jak Ombrix hrát, najdeš v nápovědě Ombrix.</translation>
    </message>
    <message>
        <source>You have not made any selection.</source>
        <translation>Nic jsi nevybrala.</translation>
    </message>
    <message>
        <source>Please type your selection or choose a selection from the list.  Click &apos;Cancel&apos; to abort.</source>
        <translation>Napiš svou volbu nebo ji vyber ze seznamu.  Kliknutím na „Zrušit“ akci zrušíš.</translation>
    </message>
    <message>
        <source>You cannot use a profile name reserved for the default configurations.</source>
        <translation>Název vyhrazený pro výchozí profily nelze použít.</translation>
    </message>
    <message>
        <source>Please select a different profile name.</source>
        <translation>Vyber prosím jiný název profilu.</translation>
    </message>
    <message>
        <source>(Click &apos;No&apos; to choose a different profile name to save as)</source>
        <translation>(Klikni na „Ne“ a ulož profil pod jiným názvem)</translation>
    </message>
    <message>
        <source>Written by: the Ombrix developers</source>
        <translation>Napsali: vývojáři Ombrixu</translation>
    </message>
    <message>
        <source>The source and the latest version come with the Ombrix project&apos;s source tree.</source>
        <translation>Zdrojový kód a nejnovější verze jsou ve stromu zdrojů projektu Ombrix.</translation>
    </message>
    <message>
        <source>Thanks to the makers of Qt, eSpeak NG, SoX, LAME and libmpg123,</source>
        <translation>Díky tvůrcům Qt, eSpeak NG, SoX, LAME a libmpg123</translation>
    </message>
    <message>
        <source>and to everyone who plays Tansy&apos;s game.</source>
        <translation>a všem, kdo hrají hru s Tansy.</translation>
    </message>
    <message>
        <source>--Game Development--</source>
        <translation>--Vývoj hry--</translation>
    </message>
    <message>
        <source>Design and Programming . . . . . . the Ombrix developers</source>
        <translation>Návrh a programování . . . . . . vývojáři Ombrixu</translation>
    </message>
    <message>
        <source>Based on . . . . . . the classic terminal chase games by their many authors</source>
        <translation>Podle . . . . . . klasických terminálových honiček a jejich mnoha autorů</translation>
    </message>
    <message>
        <source>Help file . . . . . . the Ombrix developers</source>
        <translation>Soubor nápovědy . . . . . . vývojáři Ombrixu</translation>
    </message>
    <message>
        <source>Cipher code . . . . . . the Ombrix developers</source>
        <translation>Šifrovací kód . . . . . . vývojáři Ombrixu</translation>
    </message>
    <message>
        <source>ProgBar object . . . . . . the Ombrix developers, on Qt Widgets</source>
        <translation>Objekt ProgBar . . . . . . vývojáři Ombrixu, nad Qt Widgets</translation>
    </message>
    <message>
        <source>--Art--</source>
        <translation>--Grafika--</translation>
    </message>
    <message>
        <source>Tansy, Dead Tansy &amp; Infected Server . . . . . . the Ombrix developers</source>
        <translation>Tansy, mrtvá Tansy a zamořený server . . . . . . vývojáři Ombrixu</translation>
    </message>
    <message>
        <source>Virus . . . . . . the Ombrix developers</source>
        <translation>Virus . . . . . . vývojáři Ombrixu</translation>
    </message>
    <message>
        <source>--Sound--</source>
        <translation>--Zvuk--</translation>
    </message>
    <message>
        <source>Computer Voice . . . . . . eSpeak NG, with effects by SoX, encoded by LAME, played by libmpg123 and Qt</source>
        <translation>Počítačový hlas . . . . . . eSpeak NG, efekty SoX, kódování LAME, přehrávání libmpg123 a Qt</translation>
    </message>
    <message>
        <source>Congradulations!  You have eluded the viruses and hit site number %1!</source>
        <translation>Gratulujeme!  Unikla jsi virům a vyčistila web číslo %1!</translation>
    </message>
    <message numerus="yes">
        <source>Life program re-initialized. You now have %n reconnects remaining. Get ready to try again!</source>
        <translation>
            <numerusform>Program života znovu spuštěn. Zbývá ti %n reconnect. Připrav se na další pokus!</numerusform>
            <numerusform>Program života znovu spuštěn. Zbývají ti %n reconnecty. Připrav se na další pokus!</numerusform>
            <numerusform>Program života znovu spuštěn. Zbývá ti %n reconnectů. Připrav se na další pokus!</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus %1 points awarded!</source>
        <translation>Bonusové body: %1!</translation>
    </message>
    <message numerus="yes">
        <source>Good job!  You hit the site making only %n moves!</source>
        <translation>
            <numerusform>Výborně!  Vyčistila jsi web jen za %n krok!</numerusform>
            <numerusform>Výborně!  Vyčistila jsi web jen za %n kroky!</numerusform>
            <numerusform>Výborně!  Vyčistila jsi web jen za %n kroků!</numerusform>
        </translation>
    </message>
    <message>
        <source>You get %1 extra points instead!</source>
        <translation>Místo toho dostáváš body navíc: %1!</translation>
    </message>
    <message>
        <source>Invalid score event [%1]</source>
        <translation>Neplatná bodovací událost [%1]</translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation>Chyba č. %1</translation>
    </message>
    <message>
        <source>Error opening the options file (%1).  Default game option profile will be used.</source>
        <translation>Chyba při otevírání souboru možností (%1).  Použijí se výchozí možnosti hry.</translation>
    </message>
    <message>
        <source>Error (%1): %2</source>
        <translation>Chyba (%1): %2</translation>
    </message>
    <message>
        <source>Error saving the options file (%1).  Your settings of this session could not be kept.</source>
        <translation>Chyba při ukládání souboru možností (%1).  Nastavení z této relace se nepodařilo zachovat.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Chyba: %1</translation>
    </message>
    <message numerus="yes">
        <source>Would you like to abandon your current game and start a new one with %n sites already hit?</source>
        <translation>
            <numerusform>Chceš opustit rozehranou hru a začít novou, ve které je už vyčištěn %n web?</numerusform>
            <numerusform>Chceš opustit rozehranou hru a začít novou, ve které jsou už vyčištěny %n weby?</numerusform>
            <numerusform>Chceš opustit rozehranou hru a začít novou, ve které je už vyčištěno %n webů?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite your existing %1 profile?</source>
        <translation>Opravdu chceš přepsat svůj stávající profil %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the &apos;%1&apos; control profile?</source>
        <translation>Opravdu chceš smazat profil ovládání „%1“?</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>A copy of the damaged file was kept as %1.</source>
        <translation>Kopie poškozeného souboru zůstala jako %1.</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be made (%1); it is not replaced until one can be.</source>
        <translation>Kopii poškozeného souboru se nepodařilo vytvořit (%1); dokud to nepůjde, nebude nahrazen.</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Cesta: %1</translation>
    </message>
    <message>
        <source>Error: DebugWrite</source>
        <translation>Chyba: DebugWrite</translation>
    </message>
    <message>
        <source>Writing the debug log failed (%1).  The log stops here and goes on after a line marking the gap once it can be written again.</source>
        <translation>Ladicí protokol se nepodařilo zapsat (%1).  Protokol se tu zastaví a bude pokračovat za řádkem, který mezeru označí, jakmile do něj půjde znovu zapisovat.</translation>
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
        <translation>Napiš svou volbu nebo na ni klikni</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>Save Control Profile As</source>
        <translation>Uložit profil ovládání jako</translation>
    </message>
</context>
</TS>
