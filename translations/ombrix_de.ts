<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Announcer</name>
    <message>
        <source>up</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>oben rechts</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>unten rechts</translation>
    </message>
    <message>
        <source>down</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>unten links</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>oben links</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 nach oben</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 nach unten</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 nach links</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 nach rechts</translation>
    </message>
    <message>
        <source>on her cell</source>
        <translation>auf ihrem Feld</translation>
    </message>
    <message>
        <source>1 virus left</source>
        <translation>noch 1 Virus</translation>
    </message>
    <message>
        <source>%1 viruses left</source>
        <translation>noch %1 Viren</translation>
    </message>
    <message>
        <source>nearest virus: %1; %2</source>
        <translation>nächster Virus: %1; %2</translation>
    </message>
    <message>
        <source>the link landed on an infected cell</source>
        <translation>der Link endete auf einem infizierten Feld</translation>
    </message>
    <message>
        <source>the link landed on a virus</source>
        <translation>der Link endete auf einem Virus</translation>
    </message>
    <message>
        <source>she walked onto an infected cell</source>
        <translation>sie lief auf ein infiziertes Feld</translation>
    </message>
    <message>
        <source>she walked onto a virus</source>
        <translation>sie lief in einen Virus</translation>
    </message>
    <message>
        <source>a virus caught her waiting</source>
        <translation>ein Virus hat sie beim Abwarten erwischt</translation>
    </message>
    <message>
        <source>a virus reached her</source>
        <translation>ein Virus hat sie erwischt</translation>
    </message>
    <message>
        <source>1 reconnect left</source>
        <translation>noch 1 Reconnect</translation>
    </message>
    <message>
        <source>%1 reconnects left</source>
        <translation>noch %1 Reconnects</translation>
    </message>
    <message>
        <source>Tansy</source>
        <translation>Tansy</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>Virus</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>infiziertes Feld</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>No game is running: F2 starts a new game</source>
        <translation>Kein Spiel läuft: F2 startet ein neues Spiel</translation>
    </message>
    <message>
        <source>Can&apos;t move there</source>
        <translation>Dorthin geht es nicht</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>Schritt nach %1</translation>
    </message>
    <message>
        <source>Waiting until the site ends</source>
        <translation>Abwarten bis zum Ende der Site</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Ausgesetzt</translation>
    </message>
    <message>
        <source>Link refused: timed out</source>
        <translation>Link verweigert: Timeout</translation>
    </message>
    <message>
        <source>Linked to %1</source>
        <translation>Gelinkt nach %1</translation>
    </message>
    <message>
        <source>Power-ups are not available</source>
        <translation>Power-ups sind nicht verfügbar</translation>
    </message>
    <message>
        <source>No command on this key</source>
        <translation>Kein Befehl auf dieser Taste</translation>
    </message>
    <message>
        <source>A virus died on an infected cell</source>
        <translation>Ein Virus ist auf einem infizierten Feld gestorben</translation>
    </message>
    <message>
        <source>%1 viruses died on infected cells</source>
        <translation>%1 Viren sind auf infizierten Feldern gestorben</translation>
    </message>
    <message>
        <source>Score %L1, up %L2</source>
        <translation>Punkte %L1, plus %L2</translation>
    </message>
    <message>
        <source>Extra reconnect</source>
        <translation>Extra-Reconnect</translation>
    </message>
    <message>
        <source>Site %1 hit</source>
        <translation>Site %1 geschafft</translation>
    </message>
    <message>
        <source>Tansy died: %1</source>
        <translation>Tansy ist tot: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>New site: Tansy at %1</source>
        <translation>Neue Site: Tansy auf %1</translation>
    </message>
    <message>
        <source>Net lag timed out: no more links on this site</source>
        <translation>Netzlag im Timeout: keine Links mehr auf dieser Site</translation>
    </message>
    <message>
        <source>Net lag %1</source>
        <translation>Netzlag %1</translation>
    </message>
    <message>
        <source>Tansy at %1</source>
        <translation>Tansy auf %1</translation>
    </message>
    <message>
        <source>top</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>at the edge: %1</source>
        <translation>am Rand: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no virus</source>
        <translation>kein Virus</translation>
    </message>
    <message>
        <source>viruses %1</source>
        <translation>Viren %1</translation>
    </message>
    <message>
        <source>infected cells next to her: %1</source>
        <translation>infizierte Felder neben ihr: %1</translation>
    </message>
    <message>
        <source>%1 in column %2</source>
        <translation>%1 in Spalte %2</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>%1 in row %2</source>
        <translation>%1 in Zeile %2</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Spalte %1: %2</translation>
    </message>
    <message>
        <source>Score %L1</source>
        <translation>Punkte %L1</translation>
    </message>
    <message>
        <source>sites hit %1</source>
        <translation>geschaffte Sites %1</translation>
    </message>
    <message>
        <source>no reconnect left</source>
        <translation>kein Reconnect mehr</translation>
    </message>
    <message>
        <source>no net lag on Easy</source>
        <translation>kein Netzlag auf Leicht</translation>
    </message>
    <message>
        <source>net lag %1, %2</source>
        <translation>Netzlag %1, %2</translation>
    </message>
    <message>
        <source>difficulty %1</source>
        <translation>Schwierigkeit %1</translation>
    </message>
    <message>
        <source>in blue</source>
        <translation>in Blau</translation>
    </message>
    <message>
        <source>in red: the most viruses a site holds</source>
        <translation>in Rot: die meisten Viren, die eine Site fasst</translation>
    </message>
    <message>
        <source>black: timed out</source>
        <translation>Schwarz: Timeout</translation>
    </message>
    <message>
        <source>red band</source>
        <translation>Lag-Stufe Rot</translation>
    </message>
    <message>
        <source>yellow band</source>
        <translation>Lag-Stufe Gelb</translation>
    </message>
    <message>
        <source>blue band</source>
        <translation>Lag-Stufe Blau</translation>
    </message>
    <message>
        <source>no lag</source>
        <translation>kein Lag</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>Zeile %1 Spalte %2</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>nächster %1</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Blockiert</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Abwarten</translation>
    </message>
    <message>
        <source>Link refused, timed out</source>
        <translation>Link verweigert, Timeout</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>Link nach %1</translation>
    </message>
    <message>
        <source>No power-ups</source>
        <translation>Keine Power-ups</translation>
    </message>
    <message>
        <source>No command</source>
        <translation>Kein Befehl</translation>
    </message>
    <message>
        <source>crash %1</source>
        <translation>Crash %1</translation>
    </message>
    <message>
        <source>virus died</source>
        <translation>Virus gestorben</translation>
    </message>
    <message>
        <source>%1 viruses died</source>
        <translation>%1 Viren gestorben</translation>
    </message>
    <message>
        <source>+%L1</source>
        <translation>+%L1</translation>
    </message>
    <message>
        <source>extra reconnect</source>
        <translation>Extra-Reconnect</translation>
    </message>
    <message>
        <source>site %1 hit</source>
        <translation>Site %1 geschafft</translation>
    </message>
    <message>
        <source>dead, %1</source>
        <translation>tot, %1</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>neues Spiel</translation>
    </message>
    <message>
        <source>new site, %1</source>
        <translation>neue Site, %1</translation>
    </message>
    <message>
        <source>lag timed out</source>
        <translation>Lag im Timeout</translation>
    </message>
    <message>
        <source>lag %1</source>
        <translation>Lag %1</translation>
    </message>
    <message>
        <source>%1 viruses crashed at %2</source>
        <translation>%1 Viren sind zusammengekracht: %2</translation>
    </message>
    <message>
        <source>top edge</source>
        <translation>oberer Rand</translation>
    </message>
    <message>
        <source>bottom edge</source>
        <translation>unterer Rand</translation>
    </message>
    <message>
        <source>left edge</source>
        <translation>linker Rand</translation>
    </message>
    <message>
        <source>right edge</source>
        <translation>rechter Rand</translation>
    </message>
    <message>
        <source>%1 viruses: %2</source>
        <translation>%1 Viren: %2</translation>
    </message>
    <message>
        <source>no infected cell</source>
        <translation>kein infiziertes Feld</translation>
    </message>
    <message>
        <source>%1 infected: %2</source>
        <translation>%1 infiziert: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>edge, %1</source>
        <translation>Rand, %1</translation>
    </message>
    <message>
        <source>Speech terse</source>
        <translation>Sprache knapp</translation>
    </message>
    <message>
        <source>Speech normal</source>
        <translation>Sprache normal</translation>
    </message>
    <message>
        <source>Speech full</source>
        <translation>Sprache ausführlich</translation>
    </message>
    <message>
        <source>With the screen reader&apos;s desktop layout the keypad is the screen reader&apos;s, Num Lock on or off: play on the digit keys above the letters. F1 has the details</source>
        <translation>Mit seiner Desktop-Belegung behält der Screenreader den Ziffernblock für sich, ob die Num-Taste eingeschaltet ist oder nicht: Spiele mit den Zifferntasten über den Buchstaben. Näheres unter F1</translation>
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
        <translation>Aufruf: ombrix [--help | --version]

Ombrix ist ein rundenbasiertes Spiel für die Tastatur: Steuere die Maus
Tansy über die Site und lass die Viren, die sie jagen, ineinander
crashen.

Ohne Optionen öffnet es das Spielfenster. Das Spiel legt seine Optionen,
Webmaster-Listen und das Debug-Protokoll in ${XDG_DATA_HOME:-~/.local/share}/ombrix ab.

  -h, --help     diese Hilfe zeigen und beenden
  -V, --version  die Version zeigen und beenden

Qts eigene Optionen wie -platform werden ebenfalls angenommen.
F1 im Spiel öffnet die vollständige Hilfe; siehe auch ombrix(6).
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: DISPLAY is not set
</source>
        <translation>ombrix: keine Anzeige, auf der das Spiel erscheinen kann: DISPLAY ist nicht gesetzt
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set
</source>
        <translation>ombrix: keine Anzeige, auf der das Spiel erscheinen kann: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt
</translation>
    </message>
    <message>
        <source>ombrix: cannot open the display %1 to show the game on
</source>
        <translation>ombrix: die Anzeige %1 kann für das Spiel nicht geöffnet werden
</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>not a plain file (a folder, a device, a pipe or a socket); it is left alone</source>
        <translation>keine gewöhnliche Datei (ein Ordner, ein Gerät, eine Pipe oder ein Socket); sie bleibt unangetastet</translation>
    </message>
    <message>
        <source>larger than 64 MB, more than any file of the game; it is left alone</source>
        <translation>größer als 64 MB, mehr als jede Datei des Spiels; sie bleibt unangetastet</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Ombrix is already running from this folder (process %1).  Close it before starting another.</source>
        <translation>Ombrix läuft bereits in diesem Ordner (Prozess %1).  Beende es, bevor du ein weiteres startest.</translation>
    </message>
    <message>
        <source>Ombrix is already running from this folder.  Close it before starting another.</source>
        <translation>Ombrix läuft bereits in diesem Ordner.  Beende es, bevor du ein weiteres startest.</translation>
    </message>
</context>
<context>
    <name>MapAccessible</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Net lag</source>
        <translation>Netzlag</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 band</source>
        <translation>Lag-Stufe %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>Virus</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>infiziertes Feld</translation>
    </message>
    <message>
        <source>dead Tansy</source>
        <translation>tote Tansy</translation>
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
        <translation>Link:  </translation>
    </message>
    <message>
        <source>Select or type a key to randomly link to another server</source>
        <translation>Taste wählen oder drücken, um per Link zu einem zufälligen anderen Server zu springen</translation>
    </message>
    <message>
        <source>Down/Left:  </source>
        <translation>Unten links:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/left</source>
        <translation>Taste wählen oder drücken, um diagonal nach unten links zu gehen</translation>
    </message>
    <message>
        <source>Down:  </source>
        <translation>Unten:  </translation>
    </message>
    <message>
        <source>Select or type a key to move down</source>
        <translation>Taste wählen oder drücken, um nach unten zu gehen</translation>
    </message>
    <message>
        <source>Down/Right:  </source>
        <translation>Unten rechts:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/right</source>
        <translation>Taste wählen oder drücken, um diagonal nach unten rechts zu gehen</translation>
    </message>
    <message>
        <source>Left:  </source>
        <translation>Links:  </translation>
    </message>
    <message>
        <source>Select or type a key to move left</source>
        <translation>Taste wählen oder drücken, um nach links zu gehen</translation>
    </message>
    <message>
        <source>Pause:  </source>
        <translation>Aussetzen:  </translation>
    </message>
    <message>
        <source>Select or type a key to pause for one turn</source>
        <translation>Taste wählen oder drücken, um einen Zug auszusetzen</translation>
    </message>
    <message>
        <source>Right:  </source>
        <translation>Rechts:  </translation>
    </message>
    <message>
        <source>Select or type a key to move right</source>
        <translation>Taste wählen oder drücken, um nach rechts zu gehen</translation>
    </message>
    <message>
        <source>Up/Left:  </source>
        <translation>Oben links:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/left</source>
        <translation>Taste wählen oder drücken, um diagonal nach oben links zu gehen</translation>
    </message>
    <message>
        <source>Up:  </source>
        <translation>Oben:  </translation>
    </message>
    <message>
        <source>Select or type a key to move up</source>
        <translation>Taste wählen oder drücken, um nach oben zu gehen</translation>
    </message>
    <message>
        <source>Up/Right:  </source>
        <translation>Oben rechts:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/right</source>
        <translation>Taste wählen oder drücken, um diagonal nach oben rechts zu gehen</translation>
    </message>
    <message>
        <source>Wait:  </source>
        <translation>Abwarten:  </translation>
    </message>
    <message>
        <source>Select or type a key to wait until end of level</source>
        <translation>Taste wählen oder drücken, um das Ende der Site abzuwarten</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Select a saved profile to change your current control settings</source>
        <translation>Ein gespeichertes Profil wählen, um deine aktuelle Steuerung zu ändern</translation>
    </message>
    <message>
        <source>Control Profile:  </source>
        <translation>Steuerungsprofil:  </translation>
    </message>
    <message>
        <source>Save &amp;Profile</source>
        <translation>&amp;Profil speichern</translation>
    </message>
    <message>
        <source>Save your current control profile so it can be recalled later</source>
        <translation>Dein aktuelles Steuerungsprofil speichern, damit du es später wieder laden kannst</translation>
    </message>
    <message>
        <source>&amp;Delete Profile</source>
        <translation>Profil &amp;löschen</translation>
    </message>
    <message>
        <source>Delete the currently selected user control profile</source>
        <translation>Das gewählte eigene Steuerungsprofil löschen</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>Über&amp;nehmen</translation>
    </message>
    <message>
        <source>Set your current profile selection and return to the game</source>
        <translation>Die Profilauswahl übernehmen und zum Spiel zurückkehren</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Abort any changes to your control profile and return to game</source>
        <translation>Alle Änderungen am Steuerungsprofil verwerfen und zum Spiel zurückkehren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help about how to use the control mapping feature</source>
        <translation>Hilfe zur Tastenbelegung</translation>
    </message>
    <message>
        <source>Number Pad (Default)</source>
        <translation>Ziffernblock (Standard)</translation>
    </message>
    <message>
        <source>Keyboard Left</source>
        <translation>Tastatur links</translation>
    </message>
    <message>
        <source>Keyboard Right</source>
        <translation>Tastatur rechts</translation>
    </message>
    <message>
        <source>Old School (larn)</source>
        <translation>Old School (larn)</translation>
    </message>
    <message>
        <source>(Temporary)</source>
        <translation>(Temporär)</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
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
        <translation>Debug-Protokoll markieren</translation>
    </message>
    <message>
        <source>Type your comment to be placed with a time stamped marker into the debug log:</source>
        <translation>Gib deinen Kommentar ein; er kommt mit einer Zeitmarke ins Debug-Protokoll:</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Datum Uhrzeit</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Ombrix Help</source>
        <translation>Ombrix-Hilfe</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help file not found&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; should be in the game&apos;s folder, %2.&lt;/p&gt;&lt;p&gt;Starting the game with its launcher, &lt;tt&gt;ombrix&lt;/tt&gt;, links it there.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Hilfedatei nicht gefunden&lt;/h2&gt;&lt;p&gt;Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; sollte im Ordner des Spiels liegen, %2.&lt;/p&gt;&lt;p&gt;Wenn du das Spiel mit seinem Starter &lt;tt&gt;ombrix&lt;/tt&gt; startest, wird sie dort verlinkt.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>frmHighScore</name>
    <message>
        <source>Webmaster Lists</source>
        <translation>Webmaster-Listen</translation>
    </message>
    <message>
        <source>Webmaster Name</source>
        <translation>Webmaster-Name</translation>
    </message>
    <message>
        <source>Sites Hit</source>
        <translation>Geschafft</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Enter player name</source>
        <translation>Spielernamen eingeben</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Schwierigkeit:</translation>
    </message>
    <message>
        <source>View the Easy difficulty webmaster list</source>
        <translation>Die Webmaster-Liste für Leicht anzeigen</translation>
    </message>
    <message>
        <source>View the Normal difficulty webmaster list</source>
        <translation>Die Webmaster-Liste für Normal anzeigen</translation>
    </message>
    <message>
        <source>View the Hard difficulty webmaster list</source>
        <translation>Die Webmaster-Liste für Schwer anzeigen</translation>
    </message>
    <message>
        <source>View the Nightmare difficulty webmaster list</source>
        <translation>Die Webmaster-Liste für Albtraum anzeigen</translation>
    </message>
    <message>
        <source>Score Board:</source>
        <translation>Bestenliste:</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Persönlich</translation>
    </message>
    <message>
        <source>View your personal webmaster lists</source>
        <translation>Deine persönlichen Webmaster-Listen anzeigen</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Aller Zeiten</translation>
    </message>
    <message>
        <source>View the all time higest webmaster lists</source>
        <translation>Die Webmaster-Listen aller Zeiten mit den höchsten Punkten anzeigen</translation>
    </message>
    <message>
        <source>Clear &amp;Current List</source>
        <translation>Aktuelle Liste &amp;leeren</translation>
    </message>
    <message>
        <source>Clear the currently displayed webmaster list</source>
        <translation>Die angezeigte Webmaster-Liste leeren</translation>
    </message>
    <message>
        <source>Clear &amp;All Webmaster Lists</source>
        <translation>&amp;Alle Webmaster-Listen leeren</translation>
    </message>
    <message>
        <source>Clear the webmaster lists for all difficulties</source>
        <translation>Die Webmaster-Listen aller Schwierigkeiten leeren</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Return to game</source>
        <translation>Zurück zum Spiel</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: leer</translation>
    </message>
    <message>
        <source>%1: %2, sites hit %3, score %4</source>
        <translation>%1: %2, geschaffte Sites %3, Punkte %4</translation>
    </message>
    <message>
        <source>Your name for place %1</source>
        <translation>Dein Name für Platz %1</translation>
    </message>
    <message>
        <source>You made the list: type your name, then press Enter and Done</source>
        <translation>Du bist in der Liste: Gib deinen Namen ein, drücke dann Eingabe und Fertig</translation>
    </message>
    <message>
        <source>Name in place %1</source>
        <translation>Name auf Platz %1</translation>
    </message>
    <message>
        <source>%1 stored in place %2</source>
        <translation>%1 auf Platz %2 gespeichert</translation>
    </message>
    <message>
        <source>Stored without a name in place %1</source>
        <translation>Ohne Namen auf Platz %1 gespeichert</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Number of sites already hit</source>
        <translation>Anzahl der schon geschafften Sites</translation>
    </message>
    <message>
        <source>Number of remaining reconnects</source>
        <translation>Anzahl der verbleibenden Reconnects</translation>
    </message>
    <message>
        <source>Current game difficulty (right click to advance)</source>
        <translation>Aktuelle Schwierigkeit (Rechtsklick schaltet weiter)</translation>
    </message>
    <message>
        <source>The all time high score for the current difficulty level</source>
        <translation>Der Highscore aller Zeiten für die aktuelle Schwierigkeit</translation>
    </message>
    <message>
        <source>The current game score</source>
        <translation>Die Punkte im laufenden Spiel</translation>
    </message>
    <message>
        <source>Number of viruses currently on the game map</source>
        <translation>Anzahl der Viren auf der Karte</translation>
    </message>
    <message>
        <source>Sites Hit:</source>
        <translation>Geschafft:</translation>
    </message>
    <message>
        <source>Reconnects:</source>
        <translation>Reconnects:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Schwierigkeit:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Net Lag:</source>
        <translation>Netzlag:</translation>
    </message>
    <message>
        <source>Current net lag value (duration and status)</source>
        <translation>Aktuelles Netzlag (Dauer und Stufe)</translation>
    </message>
    <message>
        <source>Current net lag duration (in turns)</source>
        <translation>Aktuelle Dauer des Netzlags (in Zügen)</translation>
    </message>
    <message>
        <source>High Score:</source>
        <translation>Highscore:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Viruses:</source>
        <translation>Viren:</translation>
    </message>
    <message>
        <source>Current net lag status</source>
        <translation>Aktuelle Netzlag-Stufe</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Backup / Restore</source>
        <translation>Sicherung / Wiederherstellung</translation>
    </message>
    <message>
        <source>Anti-Virus Software</source>
        <translation>Antivirensoftware</translation>
    </message>
    <message>
        <source>Software Upgrade</source>
        <translation>Software-Upgrade</translation>
    </message>
    <message>
        <source>Dedicated Line</source>
        <translation>Standleitung</translation>
    </message>
    <message>
        <source>%1 power-up status</source>
        <translation>Status des Power-ups %1</translation>
    </message>
    <message>
        <source>Download Time:</source>
        <translation>Download-Zeit:</translation>
    </message>
    <message>
        <source>Remaining power-up download time (in turns)</source>
        <translation>Verbleibende Download-Zeit des Power-ups (in Zügen)</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Nightmare</source>
        <translation>Albtraum</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Player Login...</source>
        <translation>Spieler-&amp;Login...</translation>
    </message>
    <message>
        <source>&amp;Webmaster Lists...</source>
        <translation>&amp;Webmaster-Listen...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sound</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Gitter</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>S&amp;teuerung...</translation>
    </message>
    <message>
        <source>D&amp;own Servers</source>
        <translation>&amp;Ausgefallene Server</translation>
    </message>
    <message>
        <source>Safe &amp;Mode</source>
        <translation>Abgesicherter &amp;Modus</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>Sch&amp;wierigkeit</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>Sch&amp;wer</translation>
    </message>
    <message>
        <source>Night&amp;mare</source>
        <translation>Alb&amp;traum</translation>
    </message>
    <message>
        <source>&amp;Power-Ups</source>
        <translation>&amp;Power-ups</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>&amp;Neustart</translation>
    </message>
    <message>
        <source>&amp;Backup/Restore</source>
        <translation>&amp;Sicherung/Wiederherstellung</translation>
    </message>
    <message>
        <source>&amp;Anti-Virus Software</source>
        <translation>&amp;Antivirensoftware</translation>
    </message>
    <message>
        <source>&amp;Software Upgrade</source>
        <translation>Software-&amp;Upgrade</translation>
    </message>
    <message>
        <source>&amp;Dedicated Line</source>
        <translation>Stand&amp;leitung</translation>
    </message>
    <message>
        <source>&amp;Power-Up Download</source>
        <translation>&amp;Power-up-Download</translation>
    </message>
    <message>
        <source>S&amp;tarting Site</source>
        <translation>Start-S&amp;ite</translation>
    </message>
    <message>
        <source>Map Si&amp;ze</source>
        <translation>&amp;Kartengröße</translation>
    </message>
    <message>
        <source>&amp;Tiny (# x #)</source>
        <translation>&amp;Winzig (# x #)</translation>
    </message>
    <message>
        <source>&amp;Small (# x #)</source>
        <translation>&amp;Klein (# x #)</translation>
    </message>
    <message>
        <source>&amp;Normal (24 x 14)</source>
        <translation>&amp;Normal (24 x 14)</translation>
    </message>
    <message>
        <source>&amp;Large (# x #)</source>
        <translation>&amp;Groß (# x #)</translation>
    </message>
    <message>
        <source>&amp;Huge (# x #)</source>
        <translation>&amp;Riesig (# x #)</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;Debug</translation>
    </message>
    <message>
        <source>&amp;Use Debug Log</source>
        <translation>Debug-Protokoll &amp;verwenden</translation>
    </message>
    <message>
        <source>&amp;Clear Debug Log</source>
        <translation>Debug-Protokoll &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Mark Debug Log...</source>
        <translation>Debug-Protokoll &amp;markieren...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help...          F1</source>
        <translation>&amp;Hilfe...          F1</translation>
    </message>
    <message>
        <source>How to &amp;Play...</source>
        <translation>Spiel&amp;anleitung...</translation>
    </message>
    <message>
        <source>&amp;Scoring...</source>
        <translation>&amp;Punktewertung...</translation>
    </message>
    <message>
        <source>&amp;Credits...</source>
        <translation>&amp;Mitwirkende...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber Ombrix...</translation>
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
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Site Hit</source>
        <translation>Site geschafft</translation>
    </message>
    <message>
        <source>Player Died</source>
        <translation>Spieler gestorben</translation>
    </message>
    <message>
        <source>Play again?</source>
        <translation>Noch einmal?</translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation>Bonuspunkte</translation>
    </message>
    <message>
        <source>Extra Reconnect</source>
        <translation>Extra-Reconnect</translation>
    </message>
    <message>
        <source>AddPoints Error</source>
        <translation>Fehler: AddPoints</translation>
    </message>
    <message>
        <source>New Webmaster</source>
        <translation>Neuer Webmaster</translation>
    </message>
    <message>
        <source>Error: LoadOptions</source>
        <translation>Fehler: LoadOptions</translation>
    </message>
    <message>
        <source>Error: DebugOpen</source>
        <translation>Fehler: DebugOpen</translation>
    </message>
    <message>
        <source>Error: SaveOptions</source>
        <translation>Fehler: SaveOptions</translation>
    </message>
    <message>
        <source>Error: LoadHighScoresError</source>
        <translation>Fehler: LoadHighScores</translation>
    </message>
    <message>
        <source>Error: WriteHighScoresError</source>
        <translation>Fehler: WriteHighScores</translation>
    </message>
    <message>
        <source>Start New Game</source>
        <translation>Neues Spiel starten</translation>
    </message>
    <message>
        <source>Quit Ombrix</source>
        <translation>Ombrix beenden</translation>
    </message>
    <message>
        <source>Change Game Difficulty</source>
        <translation>Schwierigkeit ändern</translation>
    </message>
    <message>
        <source>Change Starting Site Number</source>
        <translation>Start-Site ändern</translation>
    </message>
    <message>
        <source>Close Log File</source>
        <translation>Protokolldatei schließen</translation>
    </message>
    <message>
        <source>About Ombrix</source>
        <translation>Über Ombrix</translation>
    </message>
    <message>
        <source>Credits for Ombrix</source>
        <translation>Mitwirkende an Ombrix</translation>
    </message>
    <message>
        <source>Controls Help</source>
        <translation>Hilfe zur Steuerung</translation>
    </message>
    <message>
        <source>No Selection Made</source>
        <translation>Nichts ausgewählt</translation>
    </message>
    <message>
        <source>Invalid Profile Name</source>
        <translation>Ungültiger Profilname</translation>
    </message>
    <message>
        <source>Confirm Profile Replace</source>
        <translation>Profil ersetzen?</translation>
    </message>
    <message>
        <source>Delete Control Profile</source>
        <translation>Steuerungsprofil löschen</translation>
    </message>
    <message>
        <source>Select New Profile</source>
        <translation>Neues Profil wählen</translation>
    </message>
    <message>
        <source>Save current control settings?</source>
        <translation>Aktuelle Steuerung speichern?</translation>
    </message>
    <message>
        <source>Clear Current Webmaster List</source>
        <translation>Aktuelle Webmaster-Liste leeren</translation>
    </message>
    <message>
        <source>Clear All Webmaster Lists</source>
        <translation>Alle Webmaster-Listen leeren</translation>
    </message>
    <message>
        <source>Get ready for your next web search!</source>
        <translation>Mach dich bereit für deine nächste Websuche!</translation>
    </message>
    <message>
        <source>Poor little suicidal mouse! Lucky, lucky virus!</source>
        <translation>Arme kleine Selbstmordmaus! Glück gehabt, Virus!</translation>
    </message>
    <message>
        <source>You have been infected by an ombrix! Attempting to restore soul from backup.</source>
        <translation>Du wurdest von einem Ombrix infiziert! Seele wird aus der Sicherung wiederhergestellt.</translation>
    </message>
    <message>
        <source>Walked right into that one, didn&apos;t you?</source>
        <translation>Da bist du direkt reingelaufen, was?</translation>
    </message>
    <message>
        <source>That was a trapped link set up by those nasty viruses!  You are dead!</source>
        <translation>Das war ein Fallen-Link, den dir die fiesen Viren gestellt haben!  Du bist tot!</translation>
    </message>
    <message>
        <source>That link lead you right to an infected site!  You are dead!</source>
        <translation>Dieser Link hat dich direkt auf ein infiziertes Feld geführt!  Du bist tot!</translation>
    </message>
    <message>
        <source>Sleeping mice make easy prey for those nasty little viruses!</source>
        <translation>Schlafende Mäuse sind leichte Beute für die fiesen kleinen Viren!</translation>
    </message>
    <message>
        <source>You are one dead little mouse!</source>
        <translation>Du bist eine mausetote kleine Maus!</translation>
    </message>
    <message>
        <source>Soul file irretrievable! Game Over!</source>
        <translation>Seelendatei nicht wiederherstellbar! Spiel vorbei!</translation>
    </message>
    <message>
        <source>Would you like to play another game?</source>
        <translation>Möchtest du noch ein Spiel spielen?</translation>
    </message>
    <message>
        <source>Amazing!  You hit the site without having to link!</source>
        <translation>Unglaublich!  Du hast die Site geschafft, ohne ein einziges Mal zu linken!</translation>
    </message>
    <message>
        <source>This is unheard of!  You have earned an extra reconnect but you already have the maximum number of reconnects!</source>
        <translation>Das gab es noch nie!  Du hast einen Extra-Reconnect verdient, hast aber schon die Höchstzahl an Reconnects!</translation>
    </message>
    <message>
        <source>Unbelieveable!  You have earned an extra reconnect!</source>
        <translation>Wahnsinn!  Du hast einen Extra-Reconnect verdient!</translation>
    </message>
    <message>
        <source>Keep going, webmaster!</source>
        <translation>Weiter so, Webmaster!</translation>
    </message>
    <message>
        <source>Well done!  A new high score!</source>
        <translation>Gut gemacht!  Ein neuer Highscore!</translation>
    </message>
    <message>
        <source>You shall be added to the webmaster lists!</source>
        <translation>Du kommst auf die Webmaster-Listen!</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, easy difficulty webmaster list?</source>
        <translation>Willst du deine persönliche Webmaster-Liste für Leicht wirklich ganz leeren?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, normal difficulty webmaster list?</source>
        <translation>Willst du deine persönliche Webmaster-Liste für Normal wirklich ganz leeren?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, hard difficulty webmaster list?</source>
        <translation>Willst du deine persönliche Webmaster-Liste für Schwer wirklich ganz leeren?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, nightmare difficulty webmaster list?</source>
        <translation>Willst du deine persönliche Webmaster-Liste für Albtraum wirklich ganz leeren?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, easy difficulty webmaster list?</source>
        <translation>Willst du die Webmaster-Liste aller Zeiten für Leicht wirklich ganz leeren?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, normal difficulty webmaster list?</source>
        <translation>Willst du die Webmaster-Liste aller Zeiten für Normal wirklich ganz leeren?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, hard difficulty webmaster list?</source>
        <translation>Willst du die Webmaster-Liste aller Zeiten für Schwer wirklich ganz leeren?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, nightmare difficulty webmaster list?</source>
        <translation>Willst du die Webmaster-Liste aller Zeiten für Albtraum wirklich ganz leeren?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear ALL of the webmaster lists?</source>
        <translation>Willst du wirklich ALLE Webmaster-Listen leeren?</translation>
    </message>
    <message>
        <source>Failed to open high score file</source>
        <translation>Die Highscore-Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>E/A-Fehler des Geräts</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Einlesen hinter Dateiende</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>Failed to open debug log</source>
        <translation>Das Debug-Protokoll konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Please check file I/O accessability</source>
        <translation>Bitte prüfe den Dateizugriff</translation>
    </message>
    <message>
        <source>Starting a new game will end the game in progress.</source>
        <translation>Ein neues Spiel beendet das laufende Spiel.</translation>
    </message>
    <message>
        <source>Do you want to end the current game?</source>
        <translation>Willst du das aktuelle Spiel beenden?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit and loose your game in progress?</source>
        <translation>Willst du wirklich beenden und dein laufendes Spiel verlieren?</translation>
    </message>
    <message>
        <source>Changing the game difficulty to easy will start a new game.</source>
        <translation>Wenn du die Schwierigkeit auf Leicht stellst, beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to normal will start a new game.</source>
        <translation>Wenn du die Schwierigkeit auf Normal stellst, beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to hard will start a new game.</source>
        <translation>Wenn du die Schwierigkeit auf Schwer stellst, beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to nightmare will start a new game.</source>
        <translation>Wenn du die Schwierigkeit auf Albtraum stellst, beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <source>Are you sure you want to loose your game in progress?</source>
        <translation>Willst du dein laufendes Spiel wirklich verlieren?</translation>
    </message>
    <message>
        <source>Would you like to save the existing log file?</source>
        <translation>Möchtest du die bisherige Protokolldatei behalten?</translation>
    </message>
    <message>
        <source>Do you want to save your current temporary control profile before selecting a new one?</source>
        <translation>Möchtest du dein temporäres Steuerungsprofil speichern, bevor du ein neues wählst?</translation>
    </message>
    <message>
        <source>Your current control settings have not been saved as a permant profile and will not be available the next time you launch Ombrix.</source>
        <translation>Deine aktuelle Steuerung ist nicht als festes Profil gespeichert und steht beim nächsten Start von Ombrix nicht mehr zur Verfügung.</translation>
    </message>
    <message>
        <source>Do you wish to save them now?  (Click &apos;yes&apos; to create a new control profile or &apos;no&apos; to continue playing with your temporary settings.)</source>
        <translation>Möchtest du sie jetzt speichern?  (Klicke auf „Ja“, um ein neues Steuerungsprofil anzulegen, oder auf „Nein“, um mit der temporären Steuerung weiterzuspielen.)</translation>
    </message>
    <message>
        <source>Tansy (the mouse character which is you) is controlled entirely by the keyboard.  Included on the controls window is the complete set of commands used to control Tansy and their current settings.  Change the key mappings for those commands by selecting the appropriate command with the mouse and then either pressing the desired key or selecting from the dropdown list to use one of the available special keys.</source>
        <translation>Tansy (die Maus, die du bist) wird ganz mit der Tastatur gesteuert.  Im Steuerungsfenster stehen alle Befehle, mit denen du Tansy steuerst, und ihre aktuellen Tasten.  Um eine Taste zu ändern, klicke den Befehl mit der Maus an und drücke dann die gewünschte Taste oder wähle aus der Liste eine der Sondertasten.</translation>
    </message>
    <message>
        <source>You can select one of the default control profiles from the list in the upper left of the window or you can make your own conrol profile.  Custom profiles can be saved using the &apos;Save Profile&apos; button so that it can be easilly recalled by later games.</source>
        <translation>Du kannst oben links im Fenster eines der Standard-Steuerungsprofile wählen oder dir ein eigenes Steuerungsprofil anlegen.  Eigene Profile speicherst du mit der Schaltfläche „Profil speichern“, damit du sie in späteren Spielen leicht wieder laden kannst.</translation>
    </message>
    <message>
        <source>Refer to the Ombrix help file for more information about the games commands and how to play Ombrix.</source>
        <translation>Mehr über die Befehle des Spiels und darüber, wie man Ombrix spielt, steht in der Ombrix-Hilfe.</translation>
    </message>
    <message>
        <source>You have not made any selection.</source>
        <translation>Du hast nichts ausgewählt.</translation>
    </message>
    <message>
        <source>Please type your selection or choose a selection from the list.  Click &apos;Cancel&apos; to abort.</source>
        <translation>Bitte gib deine Auswahl ein oder wähle sie aus der Liste.  Klicke auf „Abbrechen“, um abzubrechen.</translation>
    </message>
    <message>
        <source>You cannot use a profile name reserved for the default configurations.</source>
        <translation>Dieser Profilname ist für die Standardprofile reserviert.</translation>
    </message>
    <message>
        <source>Please select a different profile name.</source>
        <translation>Bitte wähle einen anderen Profilnamen.</translation>
    </message>
    <message>
        <source>(Click &apos;No&apos; to choose a different profile name to save as)</source>
        <translation>(Klicke auf „Nein“, um einen anderen Namen zum Speichern zu wählen)</translation>
    </message>
    <message>
        <source>Written by: the Ombrix developers</source>
        <translation>Geschrieben von: den Ombrix-Entwicklern</translation>
    </message>
    <message>
        <source>The source and the latest version come with the Ombrix project&apos;s source tree.</source>
        <translation>Der Quellcode und die neueste Version liegen dem Quellbaum des Ombrix-Projekts bei.</translation>
    </message>
    <message>
        <source>Thanks to the makers of Qt, eSpeak NG, SoX, LAME and libmpg123,</source>
        <translation>Dank an die Macher von Qt, eSpeak NG, SoX, LAME und libmpg123</translation>
    </message>
    <message>
        <source>and to everyone who plays Tansy&apos;s game.</source>
        <translation>und an alle, die Tansys Spiel spielen.</translation>
    </message>
    <message>
        <source>--Game Development--</source>
        <translation>--Spielentwicklung--</translation>
    </message>
    <message>
        <source>Design and Programming . . . . . . the Ombrix developers</source>
        <translation>Design und Programmierung . . . . . . die Ombrix-Entwickler</translation>
    </message>
    <message>
        <source>Based on . . . . . . the classic terminal chase games by their many authors</source>
        <translation>Nach einer Idee aus . . . . . . den klassischen Terminal-Verfolgungsspielen und ihren vielen Autoren</translation>
    </message>
    <message>
        <source>Help file . . . . . . the Ombrix developers</source>
        <translation>Hilfedatei . . . . . . die Ombrix-Entwickler</translation>
    </message>
    <message>
        <source>Cipher code . . . . . . the Ombrix developers</source>
        <translation>Verschlüsselungscode . . . . . . die Ombrix-Entwickler</translation>
    </message>
    <message>
        <source>ProgBar object . . . . . . the Ombrix developers, on Qt Widgets</source>
        <translation>ProgBar-Objekt . . . . . . die Ombrix-Entwickler, auf Qt Widgets</translation>
    </message>
    <message>
        <source>--Art--</source>
        <translation>--Grafik--</translation>
    </message>
    <message>
        <source>Tansy, Dead Tansy &amp; Infected Server . . . . . . the Ombrix developers</source>
        <translation>Tansy, tote Tansy &amp; infizierter Server . . . . . . die Ombrix-Entwickler</translation>
    </message>
    <message>
        <source>Virus . . . . . . the Ombrix developers</source>
        <translation>Virus . . . . . . die Ombrix-Entwickler</translation>
    </message>
    <message>
        <source>--Sound--</source>
        <translation>--Sound--</translation>
    </message>
    <message>
        <source>Computer Voice . . . . . . eSpeak NG, with effects by SoX, encoded by LAME, played by libmpg123 and Qt</source>
        <translation>Computerstimme . . . . . . eSpeak NG, mit Effekten von SoX, kodiert von LAME, abgespielt von libmpg123 und Qt</translation>
    </message>
    <message>
        <source>Congradulations!  You have eluded the viruses and hit site number %1!</source>
        <translation>Glückwunsch!  Du bist den Viren entkommen und hast Site Nummer %1 geschafft!</translation>
    </message>
    <message numerus="yes">
        <source>Life program re-initialized. You now have %n reconnects remaining. Get ready to try again!</source>
        <translation>
            <numerusform>Lebensprogramm neu initialisiert. Du hast noch %n Reconnect. Mach dich bereit für den nächsten Versuch!</numerusform>
            <numerusform>Lebensprogramm neu initialisiert. Du hast noch %n Reconnects. Mach dich bereit für den nächsten Versuch!</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus %1 points awarded!</source>
        <translation>Bonus: %1 Punkte!</translation>
    </message>
    <message numerus="yes">
        <source>Good job!  You hit the site making only %n moves!</source>
        <translation>
            <numerusform>Gute Arbeit!  Du hast die Site mit nur %n Schritt geschafft!</numerusform>
            <numerusform>Gute Arbeit!  Du hast die Site mit nur %n Schritten geschafft!</numerusform>
        </translation>
    </message>
    <message>
        <source>You get %1 extra points instead!</source>
        <translation>Dafür bekommst du %1 Extrapunkte!</translation>
    </message>
    <message>
        <source>Invalid score event [%1]</source>
        <translation>Ungültiges Punkteereignis [%1]</translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation>Fehler Nr. %1</translation>
    </message>
    <message>
        <source>Error opening the options file (%1).  Default game option profile will be used.</source>
        <translation>Fehler beim Öffnen der Optionsdatei (%1).  Das Standard-Optionsprofil wird verwendet.</translation>
    </message>
    <message>
        <source>Error (%1): %2</source>
        <translation>Fehler (%1): %2</translation>
    </message>
    <message>
        <source>Error saving the options file (%1).  Your settings of this session could not be kept.</source>
        <translation>Fehler beim Speichern der Optionsdatei (%1).  Deine Einstellungen dieser Sitzung konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message numerus="yes">
        <source>Would you like to abandon your current game and start a new one with %n sites already hit?</source>
        <translation>
            <numerusform>Möchtest du dein aktuelles Spiel aufgeben und ein neues mit %n geschafften Site beginnen?</numerusform>
            <numerusform>Möchtest du dein aktuelles Spiel aufgeben und ein neues mit %n geschafften Sites beginnen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite your existing %1 profile?</source>
        <translation>Willst du dein vorhandenes Profil %1 wirklich überschreiben?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the &apos;%1&apos; control profile?</source>
        <translation>Willst du das Steuerungsprofil „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>A copy of the damaged file was kept as %1.</source>
        <translation>Eine Kopie der beschädigten Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be made (%1); it is not replaced until one can be.</source>
        <translation>Von der beschädigten Datei konnte keine Kopie angelegt werden (%1); sie wird erst ersetzt, wenn das gelingt.</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Pfad: %1</translation>
    </message>
    <message>
        <source>Error: DebugWrite</source>
        <translation>Fehler: DebugWrite</translation>
    </message>
    <message>
        <source>Writing the debug log failed (%1).  The log stops here and goes on after a line marking the gap once it can be written again.</source>
        <translation>Das Debug-Protokoll konnte nicht geschrieben werden (%1).  Das Protokoll hält hier an und geht nach einer Zeile, die die Lücke markiert, weiter, sobald es wieder geschrieben werden kann.</translation>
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
        <translation>Eingeben oder aus der Liste wählen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Save Control Profile As</source>
        <translation>Steuerungsprofil speichern unter</translation>
    </message>
</context>
</TS>
