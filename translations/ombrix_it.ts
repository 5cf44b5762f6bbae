<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Announcer</name>
    <message>
        <source>up</source>
        <translation>in alto</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>in alto a destra</translation>
    </message>
    <message>
        <source>right</source>
        <translation>a destra</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>in basso a destra</translation>
    </message>
    <message>
        <source>down</source>
        <translation>in basso</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>in basso a sinistra</translation>
    </message>
    <message>
        <source>left</source>
        <translation>a sinistra</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>in alto a sinistra</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>timeout</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 in alto</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 in basso</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 a sinistra</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 a destra</translation>
    </message>
    <message>
        <source>on her cell</source>
        <translation>sulla sua casella</translation>
    </message>
    <message>
        <source>1 virus left</source>
        <translation>resta 1 virus</translation>
    </message>
    <message>
        <source>%1 viruses left</source>
        <translation>restano %1 virus</translation>
    </message>
    <message>
        <source>nearest virus: %1; %2</source>
        <translation>virus più vicino: %1; %2</translation>
    </message>
    <message>
        <source>the link landed on an infected cell</source>
        <translation>il link è finito su una casella infetta</translation>
    </message>
    <message>
        <source>the link landed on a virus</source>
        <translation>il link è finito su un virus</translation>
    </message>
    <message>
        <source>she walked onto an infected cell</source>
        <translation>è finita su una casella infetta</translation>
    </message>
    <message>
        <source>she walked onto a virus</source>
        <translation>è finita addosso a un virus</translation>
    </message>
    <message>
        <source>a virus caught her waiting</source>
        <translation>un virus l&apos;ha presa mentre aspettava</translation>
    </message>
    <message>
        <source>a virus reached her</source>
        <translation>un virus l&apos;ha raggiunta</translation>
    </message>
    <message>
        <source>1 reconnect left</source>
        <translation>resta 1 riconnessione</translation>
    </message>
    <message>
        <source>%1 reconnects left</source>
        <translation>restano %1 riconnessioni</translation>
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
        <translation>casella infetta</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>No game is running: F2 starts a new game</source>
        <translation>Nessuna partita in corso: F2 avvia una nuova partita</translation>
    </message>
    <message>
        <source>Can&apos;t move there</source>
        <translation>Non puoi andare lì</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>Spostata %1</translation>
    </message>
    <message>
        <source>Waiting until the site ends</source>
        <translation>Attesa fino alla fine del sito</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Turno passato</translation>
    </message>
    <message>
        <source>Link refused: timed out</source>
        <translation>Link rifiutato: timeout</translation>
    </message>
    <message>
        <source>Linked to %1</source>
        <translation>Link a %1</translation>
    </message>
    <message>
        <source>Power-ups are not available</source>
        <translation>I power-up non sono disponibili</translation>
    </message>
    <message>
        <source>No command on this key</source>
        <translation>Nessun comando su questo tasto</translation>
    </message>
    <message>
        <source>A virus died on an infected cell</source>
        <translation>Un virus è morto su una casella infetta</translation>
    </message>
    <message>
        <source>%1 viruses died on infected cells</source>
        <translation>%1 virus sono morti su caselle infette</translation>
    </message>
    <message>
        <source>Score %L1, up %L2</source>
        <translation>Punteggio %L1, più %L2</translation>
    </message>
    <message>
        <source>Extra reconnect</source>
        <translation>Riconnessione extra</translation>
    </message>
    <message>
        <source>Site %1 hit</source>
        <translation>Sito %1 ripulito</translation>
    </message>
    <message>
        <source>Tansy died: %1</source>
        <translation>Tansy è morta: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Partita finita</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>New site: Tansy at %1</source>
        <translation>Nuovo sito: Tansy in %1</translation>
    </message>
    <message>
        <source>Net lag timed out: no more links on this site</source>
        <translation>Lag di rete in timeout: niente più link su questo sito</translation>
    </message>
    <message>
        <source>Net lag %1</source>
        <translation>Lag di rete %1</translation>
    </message>
    <message>
        <source>Tansy at %1</source>
        <translation>Tansy in %1</translation>
    </message>
    <message>
        <source>top</source>
        <translation>in alto</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>in basso</translation>
    </message>
    <message>
        <source>at the edge: %1</source>
        <translation>sul bordo: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no virus</source>
        <translation>nessun virus</translation>
    </message>
    <message>
        <source>viruses %1</source>
        <translation>virus %1</translation>
    </message>
    <message>
        <source>infected cells next to her: %1</source>
        <translation>caselle infette accanto a lei: %1</translation>
    </message>
    <message>
        <source>%1 in column %2</source>
        <translation>%1 in colonna %2</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>%1 in row %2</source>
        <translation>%1 in riga %2</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Colonna %1: %2</translation>
    </message>
    <message>
        <source>Score %L1</source>
        <translation>Punteggio %L1</translation>
    </message>
    <message>
        <source>sites hit %1</source>
        <translation>siti ripuliti %1</translation>
    </message>
    <message>
        <source>no reconnect left</source>
        <translation>nessuna riconnessione rimasta</translation>
    </message>
    <message>
        <source>no net lag on Easy</source>
        <translation>niente lag di rete con la difficoltà Facile</translation>
    </message>
    <message>
        <source>net lag %1, %2</source>
        <translation>lag di rete %1, %2</translation>
    </message>
    <message>
        <source>difficulty %1</source>
        <translation>difficoltà %1</translation>
    </message>
    <message>
        <source>in blue</source>
        <translation>in blu</translation>
    </message>
    <message>
        <source>in red: the most viruses a site holds</source>
        <translation>in rosso: il massimo di virus che un sito può contenere</translation>
    </message>
    <message>
        <source>black: timed out</source>
        <translation>nero: timeout</translation>
    </message>
    <message>
        <source>red band</source>
        <translation>fascia rossa</translation>
    </message>
    <message>
        <source>yellow band</source>
        <translation>fascia gialla</translation>
    </message>
    <message>
        <source>blue band</source>
        <translation>fascia blu</translation>
    </message>
    <message>
        <source>no lag</source>
        <translation>nessun lag</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>riga %1 colonna %2</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>vicino %1</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloccata</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Attesa</translation>
    </message>
    <message>
        <source>Link refused, timed out</source>
        <translation>Link rifiutato, timeout</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>Link a %1</translation>
    </message>
    <message>
        <source>No power-ups</source>
        <translation>Niente power-up</translation>
    </message>
    <message>
        <source>No command</source>
        <translation>Nessun comando</translation>
    </message>
    <message>
        <source>crash %1</source>
        <translation>scontro %1</translation>
    </message>
    <message>
        <source>virus died</source>
        <translation>virus morto</translation>
    </message>
    <message>
        <source>%1 viruses died</source>
        <translation>%1 virus morti</translation>
    </message>
    <message>
        <source>+%L1</source>
        <translation>+%L1</translation>
    </message>
    <message>
        <source>extra reconnect</source>
        <translation>riconnessione extra</translation>
    </message>
    <message>
        <source>site %1 hit</source>
        <translation>sito %1 ripulito</translation>
    </message>
    <message>
        <source>dead, %1</source>
        <translation>morta, %1</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>partita finita</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nuova partita</translation>
    </message>
    <message>
        <source>new site, %1</source>
        <translation>nuovo sito, %1</translation>
    </message>
    <message>
        <source>lag timed out</source>
        <translation>lag in timeout</translation>
    </message>
    <message>
        <source>lag %1</source>
        <translation>lag %1</translation>
    </message>
    <message>
        <source>%1 viruses crashed at %2</source>
        <translation>%1 virus si sono scontrati: %2</translation>
    </message>
    <message>
        <source>top edge</source>
        <translation>bordo superiore</translation>
    </message>
    <message>
        <source>bottom edge</source>
        <translation>bordo inferiore</translation>
    </message>
    <message>
        <source>left edge</source>
        <translation>bordo sinistro</translation>
    </message>
    <message>
        <source>right edge</source>
        <translation>bordo destro</translation>
    </message>
    <message>
        <source>%1 viruses: %2</source>
        <translation>%1 virus: %2</translation>
    </message>
    <message>
        <source>no infected cell</source>
        <translation>nessuna casella infetta</translation>
    </message>
    <message>
        <source>%1 infected: %2</source>
        <translation>%1 infette: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>edge, %1</source>
        <translation>bordo, %1</translation>
    </message>
    <message>
        <source>Speech terse</source>
        <translation>Voce breve</translation>
    </message>
    <message>
        <source>Speech normal</source>
        <translation>Voce normale</translation>
    </message>
    <message>
        <source>Speech full</source>
        <translation>Voce completa</translation>
    </message>
    <message>
        <source>The keypad plays with Num Lock on; with Num Lock off the screen reader&apos;s desktop layout takes it. F1 has the details</source>
        <translation type="vanished">Il tastierino numerico comanda il gioco con Bloc Num attivo; con Bloc Num spento lo usa la disposizione desktop dello screen reader. Dettagli con F1</translation>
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
        <translation>Uso: ombrix [--help | --version]

Ombrix è un gioco a turni che si gioca con la tastiera: guida la topolina Tansy
attraverso il sito e fai scontrare tra loro i virus che le danno la caccia.

Senza opzioni apre la finestra del gioco. Il gioco tiene le sue opzioni,
le liste dei webmaster e il registro di debug in ${XDG_DATA_HOME:-~/.local/share}/ombrix.

  -h, --help     mostra questo aiuto ed esce
  -V, --version  mostra la versione ed esce

Sono accettate anche le opzioni di Qt, come -platform.
F1 nel gioco apre l&apos;aiuto completo; vedi anche ombrix(6).
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: DISPLAY is not set
</source>
        <translation>ombrix: nessuno schermo su cui mostrare il gioco: DISPLAY non è impostata
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set
</source>
        <translation>ombrix: nessuno schermo su cui mostrare il gioco: né DISPLAY né WAYLAND_DISPLAY sono impostate
</translation>
    </message>
    <message>
        <source>ombrix: cannot open the display %1 to show the game on
</source>
        <translation>ombrix: impossibile aprire lo schermo %1 per mostrare il gioco
</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>not a plain file (a folder, a device, a pipe or a socket); it is left alone</source>
        <translation>non è un file normale (una cartella, un dispositivo, una pipe o un socket); non viene toccato</translation>
    </message>
    <message>
        <source>larger than 64 MB, more than any file of the game; it is left alone</source>
        <translation>più grande di 64 MB, più di qualsiasi file del gioco; non viene toccato</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Ombrix is already running from this folder (process %1).  Close it before starting another.</source>
        <translation>Ombrix è già in esecuzione da questa cartella (processo %1).  Chiudilo prima di avviarne un altro.</translation>
    </message>
    <message>
        <source>Ombrix is already running from this folder.  Close it before starting another.</source>
        <translation>Ombrix è già in esecuzione da questa cartella.  Chiudilo prima di avviarne un altro.</translation>
    </message>
</context>
<context>
    <name>MapAccessible</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, riga %2, colonna %3</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>timeout</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rossa</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gialla</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>Net lag</source>
        <translation>Lag di rete</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 band</source>
        <translation>fascia di lag: %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>virus</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>casella infetta</translation>
    </message>
    <message>
        <source>dead Tansy</source>
        <translation>Tansy morta</translation>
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
        <translation>Scegli o premi un tasto per linkare a un altro server a caso</translation>
    </message>
    <message>
        <source>Down/Left:  </source>
        <translation>Giù-sinistra:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/left</source>
        <translation>Scegli o premi un tasto per muoverti in diagonale in basso a sinistra</translation>
    </message>
    <message>
        <source>Down:  </source>
        <translation>Giù:  </translation>
    </message>
    <message>
        <source>Select or type a key to move down</source>
        <translation>Scegli o premi un tasto per muoverti in basso</translation>
    </message>
    <message>
        <source>Down/Right:  </source>
        <translation>Giù-destra:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/right</source>
        <translation>Scegli o premi un tasto per muoverti in diagonale in basso a destra</translation>
    </message>
    <message>
        <source>Left:  </source>
        <translation>Sinistra:  </translation>
    </message>
    <message>
        <source>Select or type a key to move left</source>
        <translation>Scegli o premi un tasto per muoverti a sinistra</translation>
    </message>
    <message>
        <source>Pause:  </source>
        <translation>Passa:  </translation>
    </message>
    <message>
        <source>Select or type a key to pause for one turn</source>
        <translation>Scegli o premi un tasto per passare un turno</translation>
    </message>
    <message>
        <source>Right:  </source>
        <translation>Destra:  </translation>
    </message>
    <message>
        <source>Select or type a key to move right</source>
        <translation>Scegli o premi un tasto per muoverti a destra</translation>
    </message>
    <message>
        <source>Up/Left:  </source>
        <translation>Su-sinistra:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/left</source>
        <translation>Scegli o premi un tasto per muoverti in diagonale in alto a sinistra</translation>
    </message>
    <message>
        <source>Up:  </source>
        <translation>Su:  </translation>
    </message>
    <message>
        <source>Select or type a key to move up</source>
        <translation>Scegli o premi un tasto per muoverti in alto</translation>
    </message>
    <message>
        <source>Up/Right:  </source>
        <translation>Su-destra:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/right</source>
        <translation>Scegli o premi un tasto per muoverti in diagonale in alto a destra</translation>
    </message>
    <message>
        <source>Wait:  </source>
        <translation>Aspetta:  </translation>
    </message>
    <message>
        <source>Select or type a key to wait until end of level</source>
        <translation>Scegli o premi un tasto per aspettare la fine del sito</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Select a saved profile to change your current control settings</source>
        <translation>Scegli un profilo salvato per cambiare i comandi attuali</translation>
    </message>
    <message>
        <source>Control Profile:  </source>
        <translation>Profilo dei comandi:  </translation>
    </message>
    <message>
        <source>Save &amp;Profile</source>
        <translation>Salva &amp;profilo</translation>
    </message>
    <message>
        <source>Save your current control profile so it can be recalled later</source>
        <translation>Salva il profilo dei comandi attuale per poterlo richiamare più tardi</translation>
    </message>
    <message>
        <source>&amp;Delete Profile</source>
        <translation>&amp;Elimina profilo</translation>
    </message>
    <message>
        <source>Delete the currently selected user control profile</source>
        <translation>Elimina il profilo dei comandi personale selezionato</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Applica</translation>
    </message>
    <message>
        <source>Set your current profile selection and return to the game</source>
        <translation>Applica il profilo scelto e torna al gioco</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>Abort any changes to your control profile and return to game</source>
        <translation>Annulla le modifiche al profilo dei comandi e torna al gioco</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>Help about how to use the control mapping feature</source>
        <translation>Aiuto su come assegnare i tasti</translation>
    </message>
    <message>
        <source>Number Pad (Default)</source>
        <translation>Tastierino numerico (predefinito)</translation>
    </message>
    <message>
        <source>Keyboard Left</source>
        <translation>Tastiera sinistra</translation>
    </message>
    <message>
        <source>Keyboard Right</source>
        <translation>Tastiera destra</translation>
    </message>
    <message>
        <source>Old School (larn)</source>
        <translation>Old School (larn)</translation>
    </message>
    <message>
        <source>(Temporary)</source>
        <translation>(Temporaneo)</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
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
        <translation>Marca registro di debug</translation>
    </message>
    <message>
        <source>Type your comment to be placed with a time stamped marker into the debug log:</source>
        <translation>Scrivi il tuo commento; verrà inserito nel registro di debug con un segno di data e ora:</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Data Ora</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnulla</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Ombrix Help</source>
        <translation>Guida di Ombrix</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help file not found&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; should be in the game&apos;s folder, %2.&lt;/p&gt;&lt;p&gt;Starting the game with its launcher, &lt;tt&gt;ombrix&lt;/tt&gt;, links it there.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;File di aiuto non trovato&lt;/h2&gt;&lt;p&gt;Il file di aiuto &lt;b&gt;%1&lt;/b&gt; dovrebbe trovarsi nella cartella del gioco, %2.&lt;/p&gt;&lt;p&gt;Avviando il gioco con il suo lanciatore, &lt;tt&gt;ombrix&lt;/tt&gt;, viene collegato lì.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>frmHighScore</name>
    <message>
        <source>Webmaster Lists</source>
        <translation>Liste dei webmaster</translation>
    </message>
    <message>
        <source>Webmaster Name</source>
        <translation>Nome del webmaster</translation>
    </message>
    <message>
        <source>Sites Hit</source>
        <translation>Ripuliti</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Enter player name</source>
        <translation>Inserisci il nome del giocatore</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Difficoltà:</translation>
    </message>
    <message>
        <source>View the Easy difficulty webmaster list</source>
        <translation>Mostra la lista dei webmaster della difficoltà Facile</translation>
    </message>
    <message>
        <source>View the Normal difficulty webmaster list</source>
        <translation>Mostra la lista dei webmaster della difficoltà Normale</translation>
    </message>
    <message>
        <source>View the Hard difficulty webmaster list</source>
        <translation>Mostra la lista dei webmaster della difficoltà Difficile</translation>
    </message>
    <message>
        <source>View the Nightmare difficulty webmaster list</source>
        <translation>Mostra la lista dei webmaster della difficoltà Incubo</translation>
    </message>
    <message>
        <source>Score Board:</source>
        <translation>Classifica:</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personale</translation>
    </message>
    <message>
        <source>View your personal webmaster lists</source>
        <translation>Mostra le tue liste personali dei webmaster</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Di sempre</translation>
    </message>
    <message>
        <source>View the all time higest webmaster lists</source>
        <translation>Mostra le liste di sempre con i punteggi più alti</translation>
    </message>
    <message>
        <source>Clear &amp;Current List</source>
        <translation>Svuota lista a&amp;ttuale</translation>
    </message>
    <message>
        <source>Clear the currently displayed webmaster list</source>
        <translation>Svuota la lista dei webmaster mostrata</translation>
    </message>
    <message>
        <source>Clear &amp;All Webmaster Lists</source>
        <translation>Svuota t&amp;utte le liste</translation>
    </message>
    <message>
        <source>Clear the webmaster lists for all difficulties</source>
        <translation>Svuota le liste dei webmaster di tutte le difficoltà</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fatto</translation>
    </message>
    <message>
        <source>Return to game</source>
        <translation>Torna al gioco</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: vuoto</translation>
    </message>
    <message>
        <source>%1: %2, sites hit %3, score %4</source>
        <translation>%1: %2, siti ripuliti %3, punteggio %4</translation>
    </message>
    <message>
        <source>Your name for place %1</source>
        <translation>Il tuo nome per il posto %1</translation>
    </message>
    <message>
        <source>You made the list: type your name, then press Enter and Done</source>
        <translation>Sei nella lista: scrivi il tuo nome, poi premi Invio e Fatto</translation>
    </message>
    <message>
        <source>Name in place %1</source>
        <translation>Nome al posto %1</translation>
    </message>
    <message>
        <source>%1 stored in place %2</source>
        <translation>Nome %1 salvato al posto %2</translation>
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
        <translation>Numero di siti già ripuliti</translation>
    </message>
    <message>
        <source>Number of remaining reconnects</source>
        <translation>Numero di riconnessioni rimaste</translation>
    </message>
    <message>
        <source>Current game difficulty (right click to advance)</source>
        <translation>Difficoltà attuale (clic destro per cambiarla)</translation>
    </message>
    <message>
        <source>The all time high score for the current difficulty level</source>
        <translation>Il record di sempre per la difficoltà attuale</translation>
    </message>
    <message>
        <source>The current game score</source>
        <translation>Il punteggio della partita in corso</translation>
    </message>
    <message>
        <source>Number of viruses currently on the game map</source>
        <translation>Numero di virus ora sulla mappa</translation>
    </message>
    <message>
        <source>Sites Hit:</source>
        <translation>Siti ripuliti:</translation>
    </message>
    <message>
        <source>Reconnects:</source>
        <translation>Riconnessioni:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Difficoltà:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Net Lag:</source>
        <translation>Lag:</translation>
    </message>
    <message>
        <source>Current net lag value (duration and status)</source>
        <translation>Lag di rete attuale (durata e fascia)</translation>
    </message>
    <message>
        <source>Current net lag duration (in turns)</source>
        <translation>Durata attuale del lag di rete (in turni)</translation>
    </message>
    <message>
        <source>High Score:</source>
        <translation>Record:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punteggio:</translation>
    </message>
    <message>
        <source>Viruses:</source>
        <translation>Virus:</translation>
    </message>
    <message>
        <source>Current net lag status</source>
        <translation>Fascia attuale del lag di rete</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Riavvio</translation>
    </message>
    <message>
        <source>Backup / Restore</source>
        <translation>Backup / Ripristino</translation>
    </message>
    <message>
        <source>Anti-Virus Software</source>
        <translation>Software antivirus</translation>
    </message>
    <message>
        <source>Software Upgrade</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>Dedicated Line</source>
        <translation>Linea dedicata</translation>
    </message>
    <message>
        <source>%1 power-up status</source>
        <translation>Stato del power-up %1</translation>
    </message>
    <message>
        <source>Download Time:</source>
        <translation>Tempo di download:</translation>
    </message>
    <message>
        <source>Remaining power-up download time (in turns)</source>
        <translation>Tempo di download rimasto del power-up (in turni)</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Nightmare</source>
        <translation>Incubo</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Player Login...</source>
        <translation>&amp;Login giocatore...</translation>
    </message>
    <message>
        <source>&amp;Webmaster Lists...</source>
        <translation>Liste dei &amp;webmaster...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Suono</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Griglia</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>&amp;Comandi...</translation>
    </message>
    <message>
        <source>D&amp;own Servers</source>
        <translation>Server f&amp;uori uso</translation>
    </message>
    <message>
        <source>Safe &amp;Mode</source>
        <translation>&amp;Modalità provvisoria</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>&amp;Difficoltà</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>D&amp;ifficile</translation>
    </message>
    <message>
        <source>Night&amp;mare</source>
        <translation>In&amp;cubo</translation>
    </message>
    <message>
        <source>&amp;Power-Ups</source>
        <translation>&amp;Power-up</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>&amp;Riavvio</translation>
    </message>
    <message>
        <source>&amp;Backup/Restore</source>
        <translation>&amp;Backup/Ripristino</translation>
    </message>
    <message>
        <source>&amp;Anti-Virus Software</source>
        <translation>Software &amp;antivirus</translation>
    </message>
    <message>
        <source>&amp;Software Upgrade</source>
        <translation>Aggiornamento &amp;software</translation>
    </message>
    <message>
        <source>&amp;Dedicated Line</source>
        <translation>&amp;Linea dedicata</translation>
    </message>
    <message>
        <source>&amp;Power-Up Download</source>
        <translation>&amp;Download power-up</translation>
    </message>
    <message>
        <source>S&amp;tarting Site</source>
        <translation>Sito &amp;iniziale</translation>
    </message>
    <message>
        <source>Map Si&amp;ze</source>
        <translation>Dimensione m&amp;appa</translation>
    </message>
    <message>
        <source>&amp;Tiny (# x #)</source>
        <translation>&amp;Minuscola (# x #)</translation>
    </message>
    <message>
        <source>&amp;Small (# x #)</source>
        <translation>&amp;Piccola (# x #)</translation>
    </message>
    <message>
        <source>&amp;Normal (24 x 14)</source>
        <translation>&amp;Normale (24 x 14)</translation>
    </message>
    <message>
        <source>&amp;Large (# x #)</source>
        <translation>&amp;Grande (# x #)</translation>
    </message>
    <message>
        <source>&amp;Huge (# x #)</source>
        <translation>&amp;Enorme (# x #)</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;Debug</translation>
    </message>
    <message>
        <source>&amp;Use Debug Log</source>
        <translation>&amp;Usa registro di debug</translation>
    </message>
    <message>
        <source>&amp;Clear Debug Log</source>
        <translation>&amp;Svuota registro di debug</translation>
    </message>
    <message>
        <source>&amp;Mark Debug Log...</source>
        <translation>&amp;Marca registro di debug...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Help...          F1</source>
        <translation>&amp;Aiuto...          F1</translation>
    </message>
    <message>
        <source>How to &amp;Play...</source>
        <translation>Come si &amp;gioca...</translation>
    </message>
    <message>
        <source>&amp;Scoring...</source>
        <translation>&amp;Punteggio...</translation>
    </message>
    <message>
        <source>&amp;Credits...</source>
        <translation>&amp;Riconoscimenti...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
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
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Site Hit</source>
        <translation>Sito ripulito</translation>
    </message>
    <message>
        <source>Player Died</source>
        <translation>Tansy è morta</translation>
    </message>
    <message>
        <source>Play again?</source>
        <translation>Ancora?</translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation>Punti bonus</translation>
    </message>
    <message>
        <source>Extra Reconnect</source>
        <translation>Riconnessione extra</translation>
    </message>
    <message>
        <source>AddPoints Error</source>
        <translation>Errore: AddPoints</translation>
    </message>
    <message>
        <source>New Webmaster</source>
        <translation>Nuovo webmaster</translation>
    </message>
    <message>
        <source>Error: LoadOptions</source>
        <translation>Errore: LoadOptions</translation>
    </message>
    <message>
        <source>Error: DebugOpen</source>
        <translation>Errore: DebugOpen</translation>
    </message>
    <message>
        <source>Error: SaveOptions</source>
        <translation>Errore: SaveOptions</translation>
    </message>
    <message>
        <source>Error: LoadHighScoresError</source>
        <translation>Errore: LoadHighScores</translation>
    </message>
    <message>
        <source>Error: WriteHighScoresError</source>
        <translation>Errore: WriteHighScores</translation>
    </message>
    <message>
        <source>Start New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Quit Ombrix</source>
        <translation>Esci da Ombrix</translation>
    </message>
    <message>
        <source>Change Game Difficulty</source>
        <translation>Cambia difficoltà</translation>
    </message>
    <message>
        <source>Change Starting Site Number</source>
        <translation>Cambia sito iniziale</translation>
    </message>
    <message>
        <source>Close Log File</source>
        <translation>Chiudi registro</translation>
    </message>
    <message>
        <source>About Ombrix</source>
        <translation>Informazioni su Ombrix</translation>
    </message>
    <message>
        <source>Credits for Ombrix</source>
        <translation>Riconoscimenti di Ombrix</translation>
    </message>
    <message>
        <source>Controls Help</source>
        <translation>Aiuto sui comandi</translation>
    </message>
    <message>
        <source>No Selection Made</source>
        <translation>Nessuna selezione</translation>
    </message>
    <message>
        <source>Invalid Profile Name</source>
        <translation>Nome di profilo non valido</translation>
    </message>
    <message>
        <source>Confirm Profile Replace</source>
        <translation>Sostituire il profilo?</translation>
    </message>
    <message>
        <source>Delete Control Profile</source>
        <translation>Elimina profilo dei comandi</translation>
    </message>
    <message>
        <source>Select New Profile</source>
        <translation>Scegli un altro profilo</translation>
    </message>
    <message>
        <source>Save current control settings?</source>
        <translation>Salvare i comandi attuali?</translation>
    </message>
    <message>
        <source>Clear Current Webmaster List</source>
        <translation>Svuota la lista dei webmaster attuale</translation>
    </message>
    <message>
        <source>Clear All Webmaster Lists</source>
        <translation>Svuota tutte le liste dei webmaster</translation>
    </message>
    <message>
        <source>Get ready for your next web search!</source>
        <translation>Preparati per la tua prossima ricerca sul web!</translation>
    </message>
    <message>
        <source>Poor little suicidal mouse! Lucky, lucky virus!</source>
        <translation>Povera topolina suicida! Che fortuna per quel virus!</translation>
    </message>
    <message>
        <source>You have been infected by an ombrix! Attempting to restore soul from backup.</source>
        <translation>Sei stata infettata da un ombrix! Tentativo di ripristinare l&apos;anima dal backup.</translation>
    </message>
    <message>
        <source>Walked right into that one, didn&apos;t you?</source>
        <translation>Ci sei finita dentro da sola, eh?</translation>
    </message>
    <message>
        <source>That was a trapped link set up by those nasty viruses!  You are dead!</source>
        <translation>Era un link trappola teso da quei virus maledetti!  Sei morta!</translation>
    </message>
    <message>
        <source>That link lead you right to an infected site!  You are dead!</source>
        <translation>Quel link ti ha portato dritto su una casella infetta!  Sei morta!</translation>
    </message>
    <message>
        <source>Sleeping mice make easy prey for those nasty little viruses!</source>
        <translation>Le topoline che dormono sono prede facili per quei piccoli virus maledetti!</translation>
    </message>
    <message>
        <source>You are one dead little mouse!</source>
        <translation>Sei una topolina morta stecchita!</translation>
    </message>
    <message>
        <source>Soul file irretrievable! Game Over!</source>
        <translation>File dell&apos;anima irrecuperabile! Partita finita!</translation>
    </message>
    <message>
        <source>Would you like to play another game?</source>
        <translation>Vuoi fare un&apos;altra partita?</translation>
    </message>
    <message>
        <source>Amazing!  You hit the site without having to link!</source>
        <translation>Incredibile!  Hai ripulito il sito senza mai linkare!</translation>
    </message>
    <message>
        <source>This is unheard of!  You have earned an extra reconnect but you already have the maximum number of reconnects!</source>
        <translation>Mai vista una cosa del genere!  Ti sei guadagnata una riconnessione extra, ma hai già il massimo di riconnessioni!</translation>
    </message>
    <message>
        <source>Unbelieveable!  You have earned an extra reconnect!</source>
        <translation>Pazzesco!  Ti sei guadagnata una riconnessione extra!</translation>
    </message>
    <message>
        <source>Keep going, webmaster!</source>
        <translation>Continua così, webmaster!</translation>
    </message>
    <message>
        <source>Well done!  A new high score!</source>
        <translation>Ben fatto!  Un nuovo record!</translation>
    </message>
    <message>
        <source>You shall be added to the webmaster lists!</source>
        <translation>Entrerai nelle liste dei webmaster!</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, easy difficulty webmaster list?</source>
        <translation>Vuoi davvero svuotare del tutto la tua lista personale della difficoltà Facile?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, normal difficulty webmaster list?</source>
        <translation>Vuoi davvero svuotare del tutto la tua lista personale della difficoltà Normale?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, hard difficulty webmaster list?</source>
        <translation>Vuoi davvero svuotare del tutto la tua lista personale della difficoltà Difficile?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, nightmare difficulty webmaster list?</source>
        <translation>Vuoi davvero svuotare del tutto la tua lista personale della difficoltà Incubo?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, easy difficulty webmaster list?</source>
        <translation>Vuoi davvero svuotare del tutto la lista di sempre della difficoltà Facile?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, normal difficulty webmaster list?</source>
        <translation>Vuoi davvero svuotare del tutto la lista di sempre della difficoltà Normale?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, hard difficulty webmaster list?</source>
        <translation>Vuoi davvero svuotare del tutto la lista di sempre della difficoltà Difficile?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, nightmare difficulty webmaster list?</source>
        <translation>Vuoi davvero svuotare del tutto la lista di sempre della difficoltà Incubo?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear ALL of the webmaster lists?</source>
        <translation>Vuoi davvero svuotare TUTTE le liste dei webmaster?</translation>
    </message>
    <message>
        <source>Failed to open high score file</source>
        <translation>Impossibile aprire il file dei record</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice non compreso nell&apos;intervallo</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipo non corrispondente</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Errore di I/O del dispositivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Input oltre la fine del file</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Errore di accesso al percorso o al file</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>Failed to open debug log</source>
        <translation>Impossibile aprire il registro di debug</translation>
    </message>
    <message>
        <source>Please check file I/O accessability</source>
        <translation>Controlla l&apos;accesso ai file</translation>
    </message>
    <message>
        <source>Starting a new game will end the game in progress.</source>
        <translation>Iniziare una nuova partita chiuderà quella in corso.</translation>
    </message>
    <message>
        <source>Do you want to end the current game?</source>
        <translation>Vuoi chiudere la partita attuale?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit and loose your game in progress?</source>
        <translation>Vuoi davvero uscire e perdere la partita in corso?</translation>
    </message>
    <message>
        <source>Changing the game difficulty to easy will start a new game.</source>
        <translation>Passare alla difficoltà Facile farà iniziare una nuova partita.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to normal will start a new game.</source>
        <translation>Passare alla difficoltà Normale farà iniziare una nuova partita.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to hard will start a new game.</source>
        <translation>Passare alla difficoltà Difficile farà iniziare una nuova partita.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to nightmare will start a new game.</source>
        <translation>Passare alla difficoltà Incubo farà iniziare una nuova partita.</translation>
    </message>
    <message>
        <source>Are you sure you want to loose your game in progress?</source>
        <translation>Vuoi davvero perdere la partita in corso?</translation>
    </message>
    <message>
        <source>Would you like to save the existing log file?</source>
        <translation>Vuoi conservare il file di registro esistente?</translation>
    </message>
    <message>
        <source>Do you want to save your current temporary control profile before selecting a new one?</source>
        <translation>Vuoi salvare il profilo dei comandi temporaneo prima di sceglierne uno nuovo?</translation>
    </message>
    <message>
        <source>Your current control settings have not been saved as a permant profile and will not be available the next time you launch Ombrix.</source>
        <translation>I comandi attuali non sono stati salvati come profilo permanente e non saranno disponibili al prossimo avvio di Ombrix.</translation>
    </message>
    <message>
        <source>Do you wish to save them now?  (Click &apos;yes&apos; to create a new control profile or &apos;no&apos; to continue playing with your temporary settings.)</source>
        <translation>Vuoi salvarli adesso?  (Fai clic su «Sì» per creare un nuovo profilo dei comandi o su «No» per continuare a giocare con i comandi temporanei.)</translation>
    </message>
    <message>
        <source>Tansy (the mouse character which is you) is controlled entirely by the keyboard.  Included on the controls window is the complete set of commands used to control Tansy and their current settings.  Change the key mappings for those commands by selecting the appropriate command with the mouse and then either pressing the desired key or selecting from the dropdown list to use one of the available special keys.</source>
        <translation>Tansy (la topolina, cioè tu) si controlla interamente con la tastiera.  Nella finestra dei comandi trovi tutti i comandi per guidare Tansy con i tasti attuali.  Per cambiare un tasto, seleziona il comando con il mouse e poi premi il tasto desiderato oppure scegli dall&apos;elenco a discesa uno dei tasti speciali.</translation>
    </message>
    <message>
        <source>You can select one of the default control profiles from the list in the upper left of the window or you can make your own conrol profile.  Custom profiles can be saved using the &apos;Save Profile&apos; button so that it can be easilly recalled by later games.</source>
        <translation>Puoi scegliere uno dei profili dei comandi predefiniti dall&apos;elenco in alto a sinistra oppure crearne uno tuo.  I profili personali si salvano con il pulsante «Salva profilo», così potrai richiamarli facilmente nelle partite successive.</translation>
    </message>
    <message>
        <source>Refer to the Ombrix help file for more information about the games commands and how to play Ombrix.</source>
        <translation>Consulta l&apos;aiuto di Ombrix per saperne di più sui comandi del gioco e su come si gioca.</translation>
    </message>
    <message>
        <source>You have not made any selection.</source>
        <translation>Non hai selezionato nulla.</translation>
    </message>
    <message>
        <source>Please type your selection or choose a selection from the list.  Click &apos;Cancel&apos; to abort.</source>
        <translation>Scrivi la tua scelta o sceglila dall&apos;elenco.  Fai clic su «Annulla» per rinunciare.</translation>
    </message>
    <message>
        <source>You cannot use a profile name reserved for the default configurations.</source>
        <translation>Questo nome di profilo è riservato alle configurazioni predefinite.</translation>
    </message>
    <message>
        <source>Please select a different profile name.</source>
        <translation>Scegli un altro nome di profilo.</translation>
    </message>
    <message>
        <source>(Click &apos;No&apos; to choose a different profile name to save as)</source>
        <translation>(Fai clic su «No» per scegliere un altro nome con cui salvare)</translation>
    </message>
    <message>
        <source>Written by: the Ombrix developers</source>
        <translation>Scritto da: gli sviluppatori di Ombrix</translation>
    </message>
    <message>
        <source>The source and the latest version come with the Ombrix project&apos;s source tree.</source>
        <translation>Il sorgente e l&apos;ultima versione sono nell&apos;albero dei sorgenti del progetto Ombrix.</translation>
    </message>
    <message>
        <source>Thanks to the makers of Qt, eSpeak NG, SoX, LAME and libmpg123,</source>
        <translation>Grazie ai creatori di Qt, eSpeak NG, SoX, LAME e libmpg123,</translation>
    </message>
    <message>
        <source>and to everyone who plays Tansy&apos;s game.</source>
        <translation>e a chiunque giochi al gioco di Tansy.</translation>
    </message>
    <message>
        <source>--Game Development--</source>
        <translation>--Sviluppo del gioco--</translation>
    </message>
    <message>
        <source>Design and Programming . . . . . . the Ombrix developers</source>
        <translation>Design e programmazione . . . . . . gli sviluppatori di Ombrix</translation>
    </message>
    <message>
        <source>Based on . . . . . . the classic terminal chase games by their many authors</source>
        <translation>Basato su . . . . . . i classici giochi di inseguimento da terminale e i loro tanti autori</translation>
    </message>
    <message>
        <source>Help file . . . . . . the Ombrix developers</source>
        <translation>File di aiuto . . . . . . gli sviluppatori di Ombrix</translation>
    </message>
    <message>
        <source>Cipher code . . . . . . the Ombrix developers</source>
        <translation>Codice di cifratura . . . . . . gli sviluppatori di Ombrix</translation>
    </message>
    <message>
        <source>ProgBar object . . . . . . the Ombrix developers, on Qt Widgets</source>
        <translation>Oggetto ProgBar . . . . . . gli sviluppatori di Ombrix, su Qt Widgets</translation>
    </message>
    <message>
        <source>--Art--</source>
        <translation>--Grafica--</translation>
    </message>
    <message>
        <source>Tansy, Dead Tansy &amp; Infected Server . . . . . . the Ombrix developers</source>
        <translation>Tansy, Tansy morta e server infetto . . . . . . gli sviluppatori di Ombrix</translation>
    </message>
    <message>
        <source>Virus . . . . . . the Ombrix developers</source>
        <translation>Virus . . . . . . gli sviluppatori di Ombrix</translation>
    </message>
    <message>
        <source>--Sound--</source>
        <translation>--Suono--</translation>
    </message>
    <message>
        <source>Computer Voice . . . . . . eSpeak NG, with effects by SoX, encoded by LAME, played by libmpg123 and Qt</source>
        <translation>Voce del computer . . . . . . eSpeak NG, con effetti di SoX, codificata con LAME, riprodotta da libmpg123 e Qt</translation>
    </message>
    <message>
        <source>Congradulations!  You have eluded the viruses and hit site number %1!</source>
        <translation>Congratulazioni!  Sei sfuggita ai virus e hai ripulito il sito numero %1!</translation>
    </message>
    <message numerus="yes">
        <source>Life program re-initialized. You now have %n reconnects remaining. Get ready to try again!</source>
        <translation>
            <numerusform>Programma vitale reinizializzato. Ti resta %n riconnessione. Preparati a riprovare!</numerusform>
            <numerusform>Programma vitale reinizializzato. Ti restano %n riconnessioni. Preparati a riprovare!</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus %1 points awarded!</source>
        <translation>Bonus: %1 punti!</translation>
    </message>
    <message numerus="yes">
        <source>Good job!  You hit the site making only %n moves!</source>
        <translation>
            <numerusform>Ottimo lavoro!  Hai ripulito il sito con solo %n mossa!</numerusform>
            <numerusform>Ottimo lavoro!  Hai ripulito il sito con solo %n mosse!</numerusform>
        </translation>
    </message>
    <message>
        <source>You get %1 extra points instead!</source>
        <translation>In cambio ricevi %1 punti extra!</translation>
    </message>
    <message>
        <source>Invalid score event [%1]</source>
        <translation>Evento di punteggio non valido [%1]</translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation>Errore n. %1</translation>
    </message>
    <message>
        <source>Error opening the options file (%1).  Default game option profile will be used.</source>
        <translation>Errore nell&apos;apertura del file delle opzioni (%1).  Verrà usato il profilo di opzioni predefinito.</translation>
    </message>
    <message>
        <source>Error (%1): %2</source>
        <translation>Errore (%1): %2</translation>
    </message>
    <message>
        <source>Error saving the options file (%1).  Your settings of this session could not be kept.</source>
        <translation>Errore nel salvataggio del file delle opzioni (%1).  Non è stato possibile conservare le impostazioni di questa sessione.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message numerus="yes">
        <source>Would you like to abandon your current game and start a new one with %n sites already hit?</source>
        <translation>
            <numerusform>Vuoi abbandonare la partita attuale e iniziarne una nuova con %n sito già ripulito?</numerusform>
            <numerusform>Vuoi abbandonare la partita attuale e iniziarne una nuova con %n siti già ripuliti?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite your existing %1 profile?</source>
        <translation>Vuoi davvero sovrascrivere il tuo profilo esistente %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the &apos;%1&apos; control profile?</source>
        <translation>Vuoi davvero eliminare il profilo dei comandi «%1»?</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>A copy of the damaged file was kept as %1.</source>
        <translation>Una copia del file danneggiato è stata conservata come %1.</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be made (%1); it is not replaced until one can be.</source>
        <translation>Non è stato possibile fare una copia del file danneggiato (%1); non verrà sostituito finché non sarà possibile farla.</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Percorso: %1</translation>
    </message>
    <message>
        <source>Error: DebugWrite</source>
        <translation>Errore: DebugWrite</translation>
    </message>
    <message>
        <source>Writing the debug log failed (%1).  The log stops here and goes on after a line marking the gap once it can be written again.</source>
        <translation>Impossibile scrivere nel registro di debug (%1).  Il registro si ferma qui e riprende dopo una riga che segna il vuoto appena potrà essere scritto di nuovo.</translation>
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
        <translation>Scrivi o fai clic sulla tua scelta</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>Save Control Profile As</source>
        <translation>Salva profilo dei comandi come</translation>
    </message>
</context>
</TS>
