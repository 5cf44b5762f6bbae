<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Announcer</name>
    <message>
        <source>up</source>
        <translation>omhoog</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>rechtsboven</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>rechtsonder</translation>
    </message>
    <message>
        <source>down</source>
        <translation>omlaag</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>linksonder</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>linksboven</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>time-out</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 omhoog</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 omlaag</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 links</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 rechts</translation>
    </message>
    <message>
        <source>on her cell</source>
        <translation>op haar vakje</translation>
    </message>
    <message>
        <source>1 virus left</source>
        <translation>nog 1 virus</translation>
    </message>
    <message>
        <source>%1 viruses left</source>
        <translation>nog %1 virussen</translation>
    </message>
    <message>
        <source>nearest virus: %1; %2</source>
        <translation>dichtstbijzijnde virus: %1; %2</translation>
    </message>
    <message>
        <source>the link landed on an infected cell</source>
        <translation>de link kwam uit op een geïnfecteerd vakje</translation>
    </message>
    <message>
        <source>the link landed on a virus</source>
        <translation>de link kwam uit op een virus</translation>
    </message>
    <message>
        <source>she walked onto an infected cell</source>
        <translation>ze liep een geïnfecteerd vakje op</translation>
    </message>
    <message>
        <source>she walked onto a virus</source>
        <translation>ze liep tegen een virus aan</translation>
    </message>
    <message>
        <source>a virus caught her waiting</source>
        <translation>een virus pakte haar terwijl ze wachtte</translation>
    </message>
    <message>
        <source>a virus reached her</source>
        <translation>een virus bereikte haar</translation>
    </message>
    <message>
        <source>1 reconnect left</source>
        <translation>nog 1 reconnect</translation>
    </message>
    <message>
        <source>%1 reconnects left</source>
        <translation>nog %1 reconnects</translation>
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
        <translation>geïnfecteerd vakje</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>rij %1, kolom %2</translation>
    </message>
    <message>
        <source>No game is running: F2 starts a new game</source>
        <translation>Er loopt geen spel: F2 start een nieuw spel</translation>
    </message>
    <message>
        <source>Can&apos;t move there</source>
        <translation>Daar kan ze niet heen</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>Verplaatst: %1</translation>
    </message>
    <message>
        <source>Waiting until the site ends</source>
        <translation>Wachten tot de site voorbij is</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Link refused: timed out</source>
        <translation>Link geweigerd: time-out</translation>
    </message>
    <message>
        <source>Linked to %1</source>
        <translation>Gelinkt naar %1</translation>
    </message>
    <message>
        <source>Power-ups are not available</source>
        <translation>Power-ups zijn niet beschikbaar</translation>
    </message>
    <message>
        <source>No command on this key</source>
        <translation>Geen commando op deze toets</translation>
    </message>
    <message>
        <source>A virus died on an infected cell</source>
        <translation>Een virus stierf op een geïnfecteerd vakje</translation>
    </message>
    <message>
        <source>%1 viruses died on infected cells</source>
        <translation>%1 virussen stierven op geïnfecteerde vakjes</translation>
    </message>
    <message>
        <source>Score %L1, up %L2</source>
        <translation>Score %L1, %L2 erbij</translation>
    </message>
    <message>
        <source>Extra reconnect</source>
        <translation>Extra reconnect</translation>
    </message>
    <message>
        <source>Site %1 hit</source>
        <translation>Site %1 opgeschoond</translation>
    </message>
    <message>
        <source>Tansy died: %1</source>
        <translation>Tansy is dood: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>New site: Tansy at %1</source>
        <translation>Nieuwe site: Tansy op %1</translation>
    </message>
    <message>
        <source>Net lag timed out: no more links on this site</source>
        <translation>Netlag in time-out: geen links meer op deze site</translation>
    </message>
    <message>
        <source>Net lag %1</source>
        <translation>Netlag %1</translation>
    </message>
    <message>
        <source>Tansy at %1</source>
        <translation>Tansy op %1</translation>
    </message>
    <message>
        <source>top</source>
        <translation>boven</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>onder</translation>
    </message>
    <message>
        <source>at the edge: %1</source>
        <translation>aan de rand: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no virus</source>
        <translation>geen virus</translation>
    </message>
    <message>
        <source>viruses %1</source>
        <translation>virussen %1</translation>
    </message>
    <message>
        <source>infected cells next to her: %1</source>
        <translation>geïnfecteerde vakjes naast haar: %1</translation>
    </message>
    <message>
        <source>%1 in column %2</source>
        <translation>%1 in kolom %2</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Rij %1: %2</translation>
    </message>
    <message>
        <source>%1 in row %2</source>
        <translation>%1 in rij %2</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Kolom %1: %2</translation>
    </message>
    <message>
        <source>Score %L1</source>
        <translation>Score %L1</translation>
    </message>
    <message>
        <source>sites hit %1</source>
        <translation>opgeschoonde sites %1</translation>
    </message>
    <message>
        <source>no reconnect left</source>
        <translation>geen reconnect meer</translation>
    </message>
    <message>
        <source>no net lag on Easy</source>
        <translation>geen netlag op Makkelijk</translation>
    </message>
    <message>
        <source>net lag %1, %2</source>
        <translation>netlag %1, %2</translation>
    </message>
    <message>
        <source>difficulty %1</source>
        <translation>niveau %1</translation>
    </message>
    <message>
        <source>in blue</source>
        <translation>in het blauw</translation>
    </message>
    <message>
        <source>in red: the most viruses a site holds</source>
        <translation>in het rood: het hoogste aantal virussen op een site</translation>
    </message>
    <message>
        <source>black: timed out</source>
        <translation>zwart: time-out</translation>
    </message>
    <message>
        <source>red band</source>
        <translation>rode zone</translation>
    </message>
    <message>
        <source>yellow band</source>
        <translation>gele zone</translation>
    </message>
    <message>
        <source>blue band</source>
        <translation>blauwe zone</translation>
    </message>
    <message>
        <source>no lag</source>
        <translation>geen lag</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>rij %1 kolom %2</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>dichtstbij %1</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Geblokkeerd</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Link refused, timed out</source>
        <translation>Link geweigerd, time-out</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>Link naar %1</translation>
    </message>
    <message>
        <source>No power-ups</source>
        <translation>Geen power-ups</translation>
    </message>
    <message>
        <source>No command</source>
        <translation>Geen commando</translation>
    </message>
    <message>
        <source>crash %1</source>
        <translation>botsing %1</translation>
    </message>
    <message>
        <source>virus died</source>
        <translation>virus gestorven</translation>
    </message>
    <message>
        <source>%1 viruses died</source>
        <translation>%1 virussen gestorven</translation>
    </message>
    <message>
        <source>+%L1</source>
        <translation>+%L1</translation>
    </message>
    <message>
        <source>extra reconnect</source>
        <translation>extra reconnect</translation>
    </message>
    <message>
        <source>site %1 hit</source>
        <translation>site %1 opgeschoond</translation>
    </message>
    <message>
        <source>dead, %1</source>
        <translation>dood, %1</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>game over</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nieuw spel</translation>
    </message>
    <message>
        <source>new site, %1</source>
        <translation>nieuwe site, %1</translation>
    </message>
    <message>
        <source>lag timed out</source>
        <translation>lag in time-out</translation>
    </message>
    <message>
        <source>lag %1</source>
        <translation>lag %1</translation>
    </message>
    <message>
        <source>%1 viruses crashed at %2</source>
        <translation>%1 virussen botsten: %2</translation>
    </message>
    <message>
        <source>top edge</source>
        <translation>bovenrand</translation>
    </message>
    <message>
        <source>bottom edge</source>
        <translation>onderrand</translation>
    </message>
    <message>
        <source>left edge</source>
        <translation>linkerrand</translation>
    </message>
    <message>
        <source>right edge</source>
        <translation>rechterrand</translation>
    </message>
    <message>
        <source>%1 viruses: %2</source>
        <translation>virussen: %1; %2</translation>
    </message>
    <message>
        <source>no infected cell</source>
        <translation>geen geïnfecteerd vakje</translation>
    </message>
    <message>
        <source>%1 infected: %2</source>
        <translation>geïnfecteerde vakjes: %1; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>edge, %1</source>
        <translation>rand, %1</translation>
    </message>
    <message>
        <source>Speech terse</source>
        <translation>Spraak beknopt</translation>
    </message>
    <message>
        <source>Speech normal</source>
        <translation>Spraak normaal</translation>
    </message>
    <message>
        <source>Speech full</source>
        <translation>Spraak volledig</translation>
    </message>
    <message>
        <source>With the screen reader&apos;s desktop layout the keypad is the screen reader&apos;s, Num Lock on or off: play on the digit keys above the letters. F1 has the details</source>
        <translation>Met de bureaubladindeling houdt de schermlezer het numerieke toetsenblok voor zichzelf, met Num Lock aan of uit: speel met de cijfertoetsen boven de letters. Meer uitleg onder F1</translation>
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
        <translation>Gebruik: ombrix [--help | --version]

Ombrix is een spel in beurten dat je met het toetsenbord speelt: loods het
muisje Tansy over de site en laat de virussen die haar achternazitten
tegen elkaar botsen.

Zonder opties opent het het spelvenster. Het spel bewaart zijn opties,
webmasterlijsten en debuglog in ${XDG_DATA_HOME:-~/.local/share}/ombrix.

  -h, --help     toon deze hulp en stop
  -V, --version  toon de versie en stop

Qt&apos;s eigen opties, zoals -platform, worden ook geaccepteerd.
F1 in het spel opent de volledige help; zie ook ombrix(6).
</translation>
    </message>
    <message>
        <source>ombrix: cannot open the display %1 to show the game on
</source>
        <translation>ombrix: kan het beeldscherm %1 niet openen om het spel op te tonen
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: DISPLAY is not set
</source>
        <translation>ombrix: geen beeldscherm om het spel op te tonen: DISPLAY is niet ingesteld
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set
</source>
        <translation>ombrix: geen beeldscherm om het spel op te tonen: DISPLAY noch WAYLAND_DISPLAY is ingesteld
</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>not a plain file (a folder, a device, a pipe or a socket); it is left alone</source>
        <translation>geen gewoon bestand (een map, een apparaat, een pipe of een socket); het blijft ongemoeid</translation>
    </message>
    <message>
        <source>larger than 64 MB, more than any file of the game; it is left alone</source>
        <translation>groter dan 64 MB, meer dan welk bestand van het spel ook; het blijft ongemoeid</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Ombrix is already running from this folder (process %1).  Close it before starting another.</source>
        <translation>Ombrix draait al vanuit deze map (proces %1).  Sluit het voordat je het nog eens start.</translation>
    </message>
    <message>
        <source>Ombrix is already running from this folder.  Close it before starting another.</source>
        <translation>Ombrix draait al vanuit deze map.  Sluit het voordat je het nog eens start.</translation>
    </message>
</context>
<context>
    <name>MapAccessible</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, rij %2, kolom %3</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Kaart</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolom %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>time-out</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>Net lag</source>
        <translation>Netlag</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 band</source>
        <translation>zone %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>virus</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>geïnfecteerd vakje</translation>
    </message>
    <message>
        <source>dead Tansy</source>
        <translation>dode Tansy</translation>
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
        <translation>Kies of druk een toets om willekeurig naar een andere server te linken</translation>
    </message>
    <message>
        <source>Down/Left:  </source>
        <translation>Linksonder:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/left</source>
        <translation>Kies of druk een toets om schuin naar linksonder te gaan</translation>
    </message>
    <message>
        <source>Down:  </source>
        <translation>Omlaag:  </translation>
    </message>
    <message>
        <source>Select or type a key to move down</source>
        <translation>Kies of druk een toets om omlaag te gaan</translation>
    </message>
    <message>
        <source>Down/Right:  </source>
        <translation>Rechtsonder:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/right</source>
        <translation>Kies of druk een toets om schuin naar rechtsonder te gaan</translation>
    </message>
    <message>
        <source>Left:  </source>
        <translation>Links:  </translation>
    </message>
    <message>
        <source>Select or type a key to move left</source>
        <translation>Kies of druk een toets om naar links te gaan</translation>
    </message>
    <message>
        <source>Pause:  </source>
        <translation>Pauze:  </translation>
    </message>
    <message>
        <source>Select or type a key to pause for one turn</source>
        <translation>Kies of druk een toets om één beurt te pauzeren</translation>
    </message>
    <message>
        <source>Right:  </source>
        <translation>Rechts:  </translation>
    </message>
    <message>
        <source>Select or type a key to move right</source>
        <translation>Kies of druk een toets om naar rechts te gaan</translation>
    </message>
    <message>
        <source>Up/Left:  </source>
        <translation>Linksboven:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/left</source>
        <translation>Kies of druk een toets om schuin naar linksboven te gaan</translation>
    </message>
    <message>
        <source>Up:  </source>
        <translation>Omhoog:  </translation>
    </message>
    <message>
        <source>Select or type a key to move up</source>
        <translation>Kies of druk een toets om omhoog te gaan</translation>
    </message>
    <message>
        <source>Up/Right:  </source>
        <translation>Rechtsboven:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/right</source>
        <translation>Kies of druk een toets om schuin naar rechtsboven te gaan</translation>
    </message>
    <message>
        <source>Wait:  </source>
        <translation>Wachten:  </translation>
    </message>
    <message>
        <source>Select or type a key to wait until end of level</source>
        <translation>Kies of druk een toets om te wachten tot de site voorbij is</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Besturing</translation>
    </message>
    <message>
        <source>Select a saved profile to change your current control settings</source>
        <translation>Kies een opgeslagen profiel om je huidige besturing te wijzigen</translation>
    </message>
    <message>
        <source>Control Profile:  </source>
        <translation>Besturingsprofiel:  </translation>
    </message>
    <message>
        <source>Save &amp;Profile</source>
        <translation>Profiel &amp;opslaan</translation>
    </message>
    <message>
        <source>Save your current control profile so it can be recalled later</source>
        <translation>Sla je huidige besturingsprofiel op om het later terug te halen</translation>
    </message>
    <message>
        <source>&amp;Delete Profile</source>
        <translation>Profiel &amp;verwijderen</translation>
    </message>
    <message>
        <source>Delete the currently selected user control profile</source>
        <translation>Verwijder het gekozen eigen besturingsprofiel</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Toepassen</translation>
    </message>
    <message>
        <source>Set your current profile selection and return to the game</source>
        <translation>Pas het gekozen profiel toe en ga terug naar het spel</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Abort any changes to your control profile and return to game</source>
        <translation>Gooi alle wijzigingen aan je besturingsprofiel weg en ga terug naar het spel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Help about how to use the control mapping feature</source>
        <translation>Hulp bij het instellen van de toetsen</translation>
    </message>
    <message>
        <source>Number Pad (Default)</source>
        <translation>Numeriek blok (standaard)</translation>
    </message>
    <message>
        <source>Keyboard Left</source>
        <translation>Toetsenbord links</translation>
    </message>
    <message>
        <source>Keyboard Right</source>
        <translation>Toetsenbord rechts</translation>
    </message>
    <message>
        <source>Old School (larn)</source>
        <translation>Old School (larn)</translation>
    </message>
    <message>
        <source>(Temporary)</source>
        <translation>(Tijdelijk)</translation>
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
        <translation>Spatie</translation>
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
        <translation>Debuglog markeren</translation>
    </message>
    <message>
        <source>Type your comment to be placed with a time stamped marker into the debug log:</source>
        <translation>Typ je opmerking; die komt met een markering en tijdstempel in de debuglog:</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Datum Tijd</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Ombrix Help</source>
        <translation>Ombrix-help</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help file not found&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; should be in the game&apos;s folder, %2.&lt;/p&gt;&lt;p&gt;Starting the game with its launcher, &lt;tt&gt;ombrix&lt;/tt&gt;, links it there.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Helpbestand niet gevonden&lt;/h2&gt;&lt;p&gt;Het helpbestand &lt;b&gt;%1&lt;/b&gt; hoort in de map van het spel te staan, %2.&lt;/p&gt;&lt;p&gt;Als je het spel start met zijn starter, &lt;tt&gt;ombrix&lt;/tt&gt;, wordt het daar gelinkt.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>frmHighScore</name>
    <message>
        <source>Webmaster Lists</source>
        <translation>Webmasterlijsten</translation>
    </message>
    <message>
        <source>Webmaster Name</source>
        <translation>Naam webmaster</translation>
    </message>
    <message>
        <source>Sites Hit</source>
        <translation>Sites</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Enter player name</source>
        <translation>Voer de naam van de speler in</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Niveau:</translation>
    </message>
    <message>
        <source>View the Easy difficulty webmaster list</source>
        <translation>Bekijk de webmasterlijst van niveau Makkelijk</translation>
    </message>
    <message>
        <source>View the Normal difficulty webmaster list</source>
        <translation>Bekijk de webmasterlijst van niveau Normaal</translation>
    </message>
    <message>
        <source>View the Hard difficulty webmaster list</source>
        <translation>Bekijk de webmasterlijst van niveau Moeilijk</translation>
    </message>
    <message>
        <source>View the Nightmare difficulty webmaster list</source>
        <translation>Bekijk de webmasterlijst van niveau Moordend</translation>
    </message>
    <message>
        <source>Score Board:</source>
        <translation>Scorebord:</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Persoonlijk</translation>
    </message>
    <message>
        <source>View your personal webmaster lists</source>
        <translation>Bekijk je persoonlijke webmasterlijsten</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Aller tijden</translation>
    </message>
    <message>
        <source>View the all time higest webmaster lists</source>
        <translation>Bekijk de webmasterlijsten met de hoogste scores aller tijden</translation>
    </message>
    <message>
        <source>Clear &amp;Current List</source>
        <translation>&amp;Huidige lijst wissen</translation>
    </message>
    <message>
        <source>Clear the currently displayed webmaster list</source>
        <translation>Wis de webmasterlijst die nu getoond wordt</translation>
    </message>
    <message>
        <source>Clear &amp;All Webmaster Lists</source>
        <translation>&amp;Alle webmasterlijsten wissen</translation>
    </message>
    <message>
        <source>Clear the webmaster lists for all difficulties</source>
        <translation>Wis de webmasterlijsten van alle niveaus</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Klaar</translation>
    </message>
    <message>
        <source>Return to game</source>
        <translation>Terug naar het spel</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: leeg</translation>
    </message>
    <message>
        <source>%1: %2, sites hit %3, score %4</source>
        <translation>%1: %2, opgeschoonde sites %3, score %4</translation>
    </message>
    <message>
        <source>Your name for place %1</source>
        <translation>Je naam voor plaats %1</translation>
    </message>
    <message>
        <source>You made the list: type your name, then press Enter and Done</source>
        <translation>Je staat op de lijst: typ je naam en druk dan op Enter en Klaar</translation>
    </message>
    <message>
        <source>Name in place %1</source>
        <translation>Naam op plaats %1</translation>
    </message>
    <message>
        <source>%1 stored in place %2</source>
        <translation>%1 opgeslagen op plaats %2</translation>
    </message>
    <message>
        <source>Stored without a name in place %1</source>
        <translation>Zonder naam opgeslagen op plaats %1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Number of sites already hit</source>
        <translation>Aantal al opgeschoonde sites</translation>
    </message>
    <message>
        <source>Number of remaining reconnects</source>
        <translation>Aantal resterende reconnects</translation>
    </message>
    <message>
        <source>Current game difficulty (right click to advance)</source>
        <translation>Huidig niveau (rechtsklik voor het volgende)</translation>
    </message>
    <message>
        <source>The all time high score for the current difficulty level</source>
        <translation>De highscore aller tijden voor het huidige niveau</translation>
    </message>
    <message>
        <source>The current game score</source>
        <translation>De score van het huidige spel</translation>
    </message>
    <message>
        <source>Number of viruses currently on the game map</source>
        <translation>Aantal virussen dat nu op de kaart staat</translation>
    </message>
    <message>
        <source>Sites Hit:</source>
        <translation>Opgeschoond:</translation>
    </message>
    <message>
        <source>Reconnects:</source>
        <translation>Reconnects:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Niveau:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Net Lag:</source>
        <translation>Netlag:</translation>
    </message>
    <message>
        <source>Current net lag value (duration and status)</source>
        <translation>Huidige netlag (duur en status)</translation>
    </message>
    <message>
        <source>Current net lag duration (in turns)</source>
        <translation>Huidige duur van de netlag (in beurten)</translation>
    </message>
    <message>
        <source>High Score:</source>
        <translation>Highscore:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>Viruses:</source>
        <translation>Virussen:</translation>
    </message>
    <message>
        <source>Current net lag status</source>
        <translation>Huidige status van de netlag</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Herstart</translation>
    </message>
    <message>
        <source>Backup / Restore</source>
        <translation>Back-up / herstel</translation>
    </message>
    <message>
        <source>Anti-Virus Software</source>
        <translation>Antivirussoftware</translation>
    </message>
    <message>
        <source>Software Upgrade</source>
        <translation>Software-upgrade</translation>
    </message>
    <message>
        <source>Dedicated Line</source>
        <translation>Huurlijn</translation>
    </message>
    <message>
        <source>%1 power-up status</source>
        <translation>Status van power-up %1</translation>
    </message>
    <message>
        <source>Download Time:</source>
        <translation>Downloadtijd:</translation>
    </message>
    <message>
        <source>Remaining power-up download time (in turns)</source>
        <translation>Resterende downloadtijd van de power-up (in beurten)</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>Nightmare</source>
        <translation>Moordend</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Player Login...</source>
        <translation>&amp;Spelerslogin...</translation>
    </message>
    <message>
        <source>&amp;Webmaster Lists...</source>
        <translation>&amp;Webmasterlijsten...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Geluid</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>&amp;Besturing...</translation>
    </message>
    <message>
        <source>D&amp;own Servers</source>
        <translation>&amp;Uitgevallen servers</translation>
    </message>
    <message>
        <source>Safe &amp;Mode</source>
        <translation>&amp;Veilige modus</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>&amp;Niveau</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Makkelijk</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normaal</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>Moei&amp;lijk</translation>
    </message>
    <message>
        <source>Night&amp;mare</source>
        <translation>Moor&amp;dend</translation>
    </message>
    <message>
        <source>&amp;Power-Ups</source>
        <translation>&amp;Power-ups</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>&amp;Herstart</translation>
    </message>
    <message>
        <source>&amp;Backup/Restore</source>
        <translation>&amp;Back-up/herstel</translation>
    </message>
    <message>
        <source>&amp;Anti-Virus Software</source>
        <translation>&amp;Antivirussoftware</translation>
    </message>
    <message>
        <source>&amp;Software Upgrade</source>
        <translation>&amp;Software-upgrade</translation>
    </message>
    <message>
        <source>&amp;Dedicated Line</source>
        <translation>H&amp;uurlijn</translation>
    </message>
    <message>
        <source>&amp;Power-Up Download</source>
        <translation>&amp;Power-up-download</translation>
    </message>
    <message>
        <source>S&amp;tarting Site</source>
        <translation>S&amp;tartsite</translation>
    </message>
    <message>
        <source>Map Si&amp;ze</source>
        <translation>&amp;Kaartgrootte</translation>
    </message>
    <message>
        <source>&amp;Tiny (# x #)</source>
        <translation>&amp;Piepklein (# x #)</translation>
    </message>
    <message>
        <source>&amp;Small (# x #)</source>
        <translation>&amp;Klein (# x #)</translation>
    </message>
    <message>
        <source>&amp;Normal (24 x 14)</source>
        <translation>&amp;Normaal (24 x 14)</translation>
    </message>
    <message>
        <source>&amp;Large (# x #)</source>
        <translation>&amp;Groot (# x #)</translation>
    </message>
    <message>
        <source>&amp;Huge (# x #)</source>
        <translation>&amp;Enorm (# x #)</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;Debug</translation>
    </message>
    <message>
        <source>&amp;Use Debug Log</source>
        <translation>Debuglog &amp;gebruiken</translation>
    </message>
    <message>
        <source>&amp;Clear Debug Log</source>
        <translation>Debuglog &amp;wissen</translation>
    </message>
    <message>
        <source>&amp;Mark Debug Log...</source>
        <translation>Debuglog &amp;markeren...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Help...          F1</source>
        <translation>&amp;Help...          F1</translation>
    </message>
    <message>
        <source>How to &amp;Play...</source>
        <translation>&amp;Speluitleg...</translation>
    </message>
    <message>
        <source>&amp;Scoring...</source>
        <translation>&amp;Puntentelling...</translation>
    </message>
    <message>
        <source>&amp;Credits...</source>
        <translation>&amp;Makers...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Over Ombrix...</translation>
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
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>Site Hit</source>
        <translation>Site opgeschoond</translation>
    </message>
    <message>
        <source>Player Died</source>
        <translation>Speler dood</translation>
    </message>
    <message>
        <source>Play again?</source>
        <translation>Nog een keer?</translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation>Bonuspunten</translation>
    </message>
    <message>
        <source>Extra Reconnect</source>
        <translation>Extra reconnect</translation>
    </message>
    <message>
        <source>AddPoints Error</source>
        <translation>Fout: AddPoints</translation>
    </message>
    <message>
        <source>New Webmaster</source>
        <translation>Nieuwe webmaster</translation>
    </message>
    <message>
        <source>Error: LoadOptions</source>
        <translation>Fout: LoadOptions</translation>
    </message>
    <message>
        <source>Error: DebugOpen</source>
        <translation>Fout: DebugOpen</translation>
    </message>
    <message>
        <source>Error: SaveOptions</source>
        <translation>Fout: SaveOptions</translation>
    </message>
    <message>
        <source>Error: LoadHighScoresError</source>
        <translation>Fout: LoadHighScores</translation>
    </message>
    <message>
        <source>Error: WriteHighScoresError</source>
        <translation>Fout: WriteHighScores</translation>
    </message>
    <message>
        <source>Start New Game</source>
        <translation>Nieuw spel starten</translation>
    </message>
    <message>
        <source>Quit Ombrix</source>
        <translation>Ombrix afsluiten</translation>
    </message>
    <message>
        <source>Change Game Difficulty</source>
        <translation>Niveau wijzigen</translation>
    </message>
    <message>
        <source>Change Starting Site Number</source>
        <translation>Startsite wijzigen</translation>
    </message>
    <message>
        <source>Close Log File</source>
        <translation>Logbestand sluiten</translation>
    </message>
    <message>
        <source>About Ombrix</source>
        <translation>Over Ombrix</translation>
    </message>
    <message>
        <source>Credits for Ombrix</source>
        <translation>Makers van Ombrix</translation>
    </message>
    <message>
        <source>Controls Help</source>
        <translation>Hulp bij de besturing</translation>
    </message>
    <message>
        <source>No Selection Made</source>
        <translation>Niets gekozen</translation>
    </message>
    <message>
        <source>Invalid Profile Name</source>
        <translation>Ongeldige profielnaam</translation>
    </message>
    <message>
        <source>Confirm Profile Replace</source>
        <translation>Profiel vervangen?</translation>
    </message>
    <message>
        <source>Delete Control Profile</source>
        <translation>Besturingsprofiel verwijderen</translation>
    </message>
    <message>
        <source>Select New Profile</source>
        <translation>Nieuw profiel kiezen</translation>
    </message>
    <message>
        <source>Save current control settings?</source>
        <translation>Huidige besturing opslaan?</translation>
    </message>
    <message>
        <source>Clear Current Webmaster List</source>
        <translation>Huidige webmasterlijst wissen</translation>
    </message>
    <message>
        <source>Clear All Webmaster Lists</source>
        <translation>Alle webmasterlijsten wissen</translation>
    </message>
    <message>
        <source>Get ready for your next web search!</source>
        <translation>Maak je klaar voor je volgende zoektocht op het web!</translation>
    </message>
    <message>
        <source>Poor little suicidal mouse! Lucky, lucky virus!</source>
        <translation>Arm klein suïcidaal muisje! Geluksvogel van een virus!</translation>
    </message>
    <message>
        <source>You have been infected by an ombrix! Attempting to restore soul from backup.</source>
        <translation>Je bent besmet door een ombrix! We proberen je ziel terug te zetten uit de back-up.</translation>
    </message>
    <message>
        <source>Walked right into that one, didn&apos;t you?</source>
        <translation>Daar liep je recht in, hè?</translation>
    </message>
    <message>
        <source>That was a trapped link set up by those nasty viruses!  You are dead!</source>
        <translation>Die link was een val van die gemene virussen!  Je bent dood!</translation>
    </message>
    <message>
        <source>That link lead you right to an infected site!  You are dead!</source>
        <translation>Die link bracht je recht naar een geïnfecteerde plek!  Je bent dood!</translation>
    </message>
    <message>
        <source>Sleeping mice make easy prey for those nasty little viruses!</source>
        <translation>Slapende muizen zijn een makkelijke prooi voor die gemene kleine virussen!</translation>
    </message>
    <message>
        <source>You are one dead little mouse!</source>
        <translation>Jij bent een hartstikke dood muisje!</translation>
    </message>
    <message>
        <source>Soul file irretrievable! Game Over!</source>
        <translation>Zielbestand onherstelbaar! Game over!</translation>
    </message>
    <message>
        <source>Would you like to play another game?</source>
        <translation>Wil je nog een spel spelen?</translation>
    </message>
    <message>
        <source>Amazing!  You hit the site without having to link!</source>
        <translation>Geweldig!  Je hebt de site opgeschoond zonder één link!</translation>
    </message>
    <message>
        <source>This is unheard of!  You have earned an extra reconnect but you already have the maximum number of reconnects!</source>
        <translation>Ongehoord!  Je hebt een extra reconnect verdiend, maar je hebt al het maximale aantal reconnects!</translation>
    </message>
    <message>
        <source>Unbelieveable!  You have earned an extra reconnect!</source>
        <translation>Ongelooflijk!  Je hebt een extra reconnect verdiend!</translation>
    </message>
    <message>
        <source>Keep going, webmaster!</source>
        <translation>Ga zo door, webmaster!</translation>
    </message>
    <message>
        <source>Well done!  A new high score!</source>
        <translation>Goed gedaan!  Een nieuwe highscore!</translation>
    </message>
    <message>
        <source>You shall be added to the webmaster lists!</source>
        <translation>Je komt op de webmasterlijsten!</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, easy difficulty webmaster list?</source>
        <translation>Weet je zeker dat je je hele persoonlijke webmasterlijst van niveau Makkelijk wilt wissen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, normal difficulty webmaster list?</source>
        <translation>Weet je zeker dat je je hele persoonlijke webmasterlijst van niveau Normaal wilt wissen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, hard difficulty webmaster list?</source>
        <translation>Weet je zeker dat je je hele persoonlijke webmasterlijst van niveau Moeilijk wilt wissen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, nightmare difficulty webmaster list?</source>
        <translation>Weet je zeker dat je je hele persoonlijke webmasterlijst van niveau Moordend wilt wissen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, easy difficulty webmaster list?</source>
        <translation>Weet je zeker dat je de hele webmasterlijst aller tijden van niveau Makkelijk wilt wissen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, normal difficulty webmaster list?</source>
        <translation>Weet je zeker dat je de hele webmasterlijst aller tijden van niveau Normaal wilt wissen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, hard difficulty webmaster list?</source>
        <translation>Weet je zeker dat je de hele webmasterlijst aller tijden van niveau Moeilijk wilt wissen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, nightmare difficulty webmaster list?</source>
        <translation>Weet je zeker dat je de hele webmasterlijst aller tijden van niveau Moordend wilt wissen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear ALL of the webmaster lists?</source>
        <translation>Weet je zeker dat je ALLE webmasterlijsten wilt wissen?</translation>
    </message>
    <message>
        <source>Failed to open high score file</source>
        <translation>Het highscorebestand kon niet worden geopend</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overloop</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index buiten bereik</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Type komt niet overeen</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>I/O-fout van apparaat</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Invoer voorbij het einde van het bestand</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Toegangsfout pad/bestand</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>onbekende fout</translation>
    </message>
    <message>
        <source>Failed to open debug log</source>
        <translation>De debuglog kon niet worden geopend</translation>
    </message>
    <message>
        <source>Please check file I/O accessability</source>
        <translation>Controleer of bestanden gelezen en geschreven kunnen worden</translation>
    </message>
    <message>
        <source>Starting a new game will end the game in progress.</source>
        <translation>Een nieuw spel starten beëindigt het lopende spel.</translation>
    </message>
    <message>
        <source>Do you want to end the current game?</source>
        <translation>Wil je het huidige spel beëindigen?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit and loose your game in progress?</source>
        <translation>Weet je zeker dat je wilt afsluiten en je lopende spel wilt verliezen?</translation>
    </message>
    <message>
        <source>Changing the game difficulty to easy will start a new game.</source>
        <translation>Als je het niveau op Makkelijk zet, begint er een nieuw spel.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to normal will start a new game.</source>
        <translation>Als je het niveau op Normaal zet, begint er een nieuw spel.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to hard will start a new game.</source>
        <translation>Als je het niveau op Moeilijk zet, begint er een nieuw spel.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to nightmare will start a new game.</source>
        <translation>Als je het niveau op Moordend zet, begint er een nieuw spel.</translation>
    </message>
    <message>
        <source>Are you sure you want to loose your game in progress?</source>
        <translation>Weet je zeker dat je je lopende spel wilt verliezen?</translation>
    </message>
    <message>
        <source>Would you like to save the existing log file?</source>
        <translation>Wil je het bestaande logbestand bewaren?</translation>
    </message>
    <message>
        <source>Do you want to save your current temporary control profile before selecting a new one?</source>
        <translation>Wil je je huidige tijdelijke besturingsprofiel opslaan voordat je een nieuw kiest?</translation>
    </message>
    <message>
        <source>Your current control settings have not been saved as a permant profile and will not be available the next time you launch Ombrix.</source>
        <translation>Je huidige besturing is niet als vast profiel opgeslagen en is er niet meer als je Ombrix de volgende keer start.</translation>
    </message>
    <message>
        <source>Do you wish to save them now?  (Click &apos;yes&apos; to create a new control profile or &apos;no&apos; to continue playing with your temporary settings.)</source>
        <translation>Wil je die nu opslaan?  (Klik op &apos;Ja&apos; om een nieuw besturingsprofiel te maken of op &apos;Nee&apos; om verder te spelen met je tijdelijke toetsen.)</translation>
    </message>
    <message>
        <source>Tansy (the mouse character which is you) is controlled entirely by the keyboard.  Included on the controls window is the complete set of commands used to control Tansy and their current settings.  Change the key mappings for those commands by selecting the appropriate command with the mouse and then either pressing the desired key or selecting from the dropdown list to use one of the available special keys.</source>
        <translation>Tansy (het muisje, dat ben jij) bestuur je helemaal met het toetsenbord.  In het besturingsvenster staan alle commando&apos;s waarmee je Tansy bestuurt, met hun huidige toetsen.  Om de toets van een commando te wijzigen, klik je het commando aan met de muis en druk je daarna op de gewenste toets, of kies je een van de speciale toetsen uit de lijst.</translation>
    </message>
    <message>
        <source>You can select one of the default control profiles from the list in the upper left of the window or you can make your own conrol profile.  Custom profiles can be saved using the &apos;Save Profile&apos; button so that it can be easilly recalled by later games.</source>
        <translation>Je kunt linksboven in het venster een van de standaardprofielen kiezen of een eigen besturingsprofiel maken.  Eigen profielen sla je op met de knop &apos;Profiel opslaan&apos;, zodat je ze in latere spellen makkelijk terughaalt.</translation>
    </message>
    <message>
        <source>Refer to the Ombrix help file for more information about the games commands and how to play Ombrix.</source>
        <translation>In de Ombrix-help lees je meer over de commando&apos;s van het spel en hoe je Ombrix speelt.</translation>
    </message>
    <message>
        <source>You have not made any selection.</source>
        <translation>Je hebt niets gekozen.</translation>
    </message>
    <message>
        <source>Please type your selection or choose a selection from the list.  Click &apos;Cancel&apos; to abort.</source>
        <translation>Typ je keuze of kies iets uit de lijst.  Klik op &apos;Annuleren&apos; om te stoppen.</translation>
    </message>
    <message>
        <source>You cannot use a profile name reserved for the default configurations.</source>
        <translation>Je kunt geen profielnaam gebruiken die voor de standaardprofielen gereserveerd is.</translation>
    </message>
    <message>
        <source>Please select a different profile name.</source>
        <translation>Kies een andere profielnaam.</translation>
    </message>
    <message>
        <source>(Click &apos;No&apos; to choose a different profile name to save as)</source>
        <translation>(Klik op &apos;Nee&apos; om onder een andere profielnaam op te slaan)</translation>
    </message>
    <message>
        <source>Written by: the Ombrix developers</source>
        <translation>Geschreven door: de Ombrix-ontwikkelaars</translation>
    </message>
    <message>
        <source>The source and the latest version come with the Ombrix project&apos;s source tree.</source>
        <translation>De broncode en de nieuwste versie zitten in de broncodeboom van het Ombrix-project.</translation>
    </message>
    <message>
        <source>Thanks to the makers of Qt, eSpeak NG, SoX, LAME and libmpg123,</source>
        <translation>Met dank aan de makers van Qt, eSpeak NG, SoX, LAME en libmpg123,</translation>
    </message>
    <message>
        <source>and to everyone who plays Tansy&apos;s game.</source>
        <translation>en aan iedereen die het spel van Tansy speelt.</translation>
    </message>
    <message>
        <source>--Game Development--</source>
        <translation>--Spelontwikkeling--</translation>
    </message>
    <message>
        <source>Design and Programming . . . . . . the Ombrix developers</source>
        <translation>Ontwerp en programmering . . . . . . de Ombrix-ontwikkelaars</translation>
    </message>
    <message>
        <source>Based on . . . . . . the classic terminal chase games by their many authors</source>
        <translation>Gebaseerd op . . . . . . de klassieke achtervolgingsspellen voor de terminal, van hun vele makers</translation>
    </message>
    <message>
        <source>Help file . . . . . . the Ombrix developers</source>
        <translation>Helpbestand . . . . . . de Ombrix-ontwikkelaars</translation>
    </message>
    <message>
        <source>Cipher code . . . . . . the Ombrix developers</source>
        <translation>Versleutelingscode . . . . . . de Ombrix-ontwikkelaars</translation>
    </message>
    <message>
        <source>ProgBar object . . . . . . the Ombrix developers, on Qt Widgets</source>
        <translation>ProgBar-object . . . . . . de Ombrix-ontwikkelaars, op Qt Widgets</translation>
    </message>
    <message>
        <source>--Art--</source>
        <translation>--Vormgeving--</translation>
    </message>
    <message>
        <source>Tansy, Dead Tansy &amp; Infected Server . . . . . . the Ombrix developers</source>
        <translation>Tansy, dode Tansy &amp; geïnfecteerde server . . . . . . de Ombrix-ontwikkelaars</translation>
    </message>
    <message>
        <source>Virus . . . . . . the Ombrix developers</source>
        <translation>Virus . . . . . . de Ombrix-ontwikkelaars</translation>
    </message>
    <message>
        <source>--Sound--</source>
        <translation>--Geluid--</translation>
    </message>
    <message>
        <source>Computer Voice . . . . . . eSpeak NG, with effects by SoX, encoded by LAME, played by libmpg123 and Qt</source>
        <translation>Computerstem . . . . . . eSpeak NG, met effecten van SoX, gecodeerd door LAME, afgespeeld door libmpg123 en Qt</translation>
    </message>
    <message>
        <source>Congradulations!  You have eluded the viruses and hit site number %1!</source>
        <translation>Gefeliciteerd!  Je bent de virussen ontglipt en hebt site nummer %1 opgeschoond!</translation>
    </message>
    <message numerus="yes">
        <source>Life program re-initialized. You now have %n reconnects remaining. Get ready to try again!</source>
        <translation>
            <numerusform>Levensprogramma opnieuw gestart. Je hebt nog %n reconnect. Maak je klaar voor een nieuwe poging!</numerusform>
            <numerusform>Levensprogramma opnieuw gestart. Je hebt nog %n reconnects. Maak je klaar voor een nieuwe poging!</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus %1 points awarded!</source>
        <translation>%1 bonuspunten gekregen!</translation>
    </message>
    <message numerus="yes">
        <source>Good job!  You hit the site making only %n moves!</source>
        <translation>
            <numerusform>Goed zo!  Je hebt de site opgeschoond in maar %n zet!</numerusform>
            <numerusform>Goed zo!  Je hebt de site opgeschoond in maar %n zetten!</numerusform>
        </translation>
    </message>
    <message>
        <source>You get %1 extra points instead!</source>
        <translation>Je krijgt in plaats daarvan %1 extra punten!</translation>
    </message>
    <message>
        <source>Invalid score event [%1]</source>
        <translation>Ongeldige score-gebeurtenis [%1]</translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation>Fout #%1</translation>
    </message>
    <message>
        <source>Error opening the options file (%1).  Default game option profile will be used.</source>
        <translation>Fout bij het openen van het optiebestand (%1).  De standaardopties van het spel worden gebruikt.</translation>
    </message>
    <message>
        <source>Error (%1): %2</source>
        <translation>Fout (%1): %2</translation>
    </message>
    <message>
        <source>Error saving the options file (%1).  Your settings of this session could not be kept.</source>
        <translation>Fout bij het opslaan van het optiebestand (%1).  Je instellingen van deze sessie konden niet bewaard worden.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fout: %1</translation>
    </message>
    <message numerus="yes">
        <source>Would you like to abandon your current game and start a new one with %n sites already hit?</source>
        <translation>
            <numerusform>Wil je het huidige spel opgeven en een nieuw spel beginnen met %n site al opgeschoond?</numerusform>
            <numerusform>Wil je het huidige spel opgeven en een nieuw spel beginnen met %n sites al opgeschoond?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite your existing %1 profile?</source>
        <translation>Weet je zeker dat je je bestaande profiel %1 wilt overschrijven?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the &apos;%1&apos; control profile?</source>
        <translation>Weet je zeker dat je het besturingsprofiel &apos;%1&apos; wilt verwijderen?</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>A copy of the damaged file was kept as %1.</source>
        <translation>Een kopie van het beschadigde bestand is bewaard als %1.</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be made (%1); it is not replaced until one can be.</source>
        <translation>Er kon geen kopie van het beschadigde bestand worden gemaakt (%1); het wordt pas vervangen als dat wel lukt.</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Pad: %1</translation>
    </message>
    <message>
        <source>Error: DebugWrite</source>
        <translation>Fout: DebugWrite</translation>
    </message>
    <message>
        <source>Writing the debug log failed (%1).  The log stops here and goes on after a line marking the gap once it can be written again.</source>
        <translation>De debuglog kon niet worden geschreven (%1).  De log stopt hier en gaat verder na een regel die het gat markeert, zodra er weer in geschreven kan worden.</translation>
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
        <translation>Typ je keuze of klik erop</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Save Control Profile As</source>
        <translation>Besturingsprofiel opslaan als</translation>
    </message>
</context>
</TS>
