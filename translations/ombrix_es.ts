<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Announcer</name>
    <message>
        <source>up</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>arriba a la derecha</translation>
    </message>
    <message>
        <source>right</source>
        <translation>a la derecha</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>abajo a la derecha</translation>
    </message>
    <message>
        <source>down</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>abajo a la izquierda</translation>
    </message>
    <message>
        <source>left</source>
        <translation>a la izquierda</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>arriba a la izquierda</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>tiempo agotado</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 arriba</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 abajo</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 a la izquierda</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 a la derecha</translation>
    </message>
    <message>
        <source>on her cell</source>
        <translation>en su casilla</translation>
    </message>
    <message>
        <source>1 virus left</source>
        <translation>queda 1 virus</translation>
    </message>
    <message>
        <source>%1 viruses left</source>
        <translation>quedan %1 virus</translation>
    </message>
    <message>
        <source>nearest virus: %1; %2</source>
        <translation>virus más cercano: %1; %2</translation>
    </message>
    <message>
        <source>the link landed on an infected cell</source>
        <translation>el enlace cayó en una casilla infectada</translation>
    </message>
    <message>
        <source>the link landed on a virus</source>
        <translation>el enlace cayó sobre un virus</translation>
    </message>
    <message>
        <source>she walked onto an infected cell</source>
        <translation>pisó una casilla infectada</translation>
    </message>
    <message>
        <source>she walked onto a virus</source>
        <translation>se topó con un virus</translation>
    </message>
    <message>
        <source>a virus caught her waiting</source>
        <translation>un virus la atrapó mientras esperaba</translation>
    </message>
    <message>
        <source>a virus reached her</source>
        <translation>un virus la alcanzó</translation>
    </message>
    <message>
        <source>1 reconnect left</source>
        <translation>queda 1 reconexión</translation>
    </message>
    <message>
        <source>%1 reconnects left</source>
        <translation>quedan %1 reconexiones</translation>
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
        <translation>casilla infectada</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>No game is running: F2 starts a new game</source>
        <translation>No hay ninguna partida en curso: F2 empieza una nueva</translation>
    </message>
    <message>
        <source>Can&apos;t move there</source>
        <translation>No se puede ir ahí</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>Se movió %1</translation>
    </message>
    <message>
        <source>Waiting until the site ends</source>
        <translation>Esperando hasta que acabe el sitio</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Turno pasado</translation>
    </message>
    <message>
        <source>Link refused: timed out</source>
        <translation>Enlace rechazado: tiempo agotado</translation>
    </message>
    <message>
        <source>Linked to %1</source>
        <translation>Enlace a %1</translation>
    </message>
    <message>
        <source>Power-ups are not available</source>
        <translation>Los potenciadores no están disponibles</translation>
    </message>
    <message>
        <source>No command on this key</source>
        <translation>Ningún comando en esta tecla</translation>
    </message>
    <message>
        <source>A virus died on an infected cell</source>
        <translation>Un virus murió en una casilla infectada</translation>
    </message>
    <message>
        <source>%1 viruses died on infected cells</source>
        <translation>%1 virus murieron en casillas infectadas</translation>
    </message>
    <message>
        <source>Score %L1, up %L2</source>
        <translation>Puntuación %L1, sube %L2</translation>
    </message>
    <message>
        <source>Extra reconnect</source>
        <translation>Reconexión extra</translation>
    </message>
    <message>
        <source>Site %1 hit</source>
        <translation>Sitio %1 superado</translation>
    </message>
    <message>
        <source>Tansy died: %1</source>
        <translation>Tansy murió: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>New site: Tansy at %1</source>
        <translation>Nuevo sitio: Tansy en %1</translation>
    </message>
    <message>
        <source>Net lag timed out: no more links on this site</source>
        <translation>Lag de red agotado: no más enlaces en este sitio</translation>
    </message>
    <message>
        <source>Net lag %1</source>
        <translation>Lag de red %1</translation>
    </message>
    <message>
        <source>Tansy at %1</source>
        <translation>Tansy en %1</translation>
    </message>
    <message>
        <source>top</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>at the edge: %1</source>
        <translation>en el borde: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no virus</source>
        <translation>ningún virus</translation>
    </message>
    <message>
        <source>viruses %1</source>
        <translation>virus %1</translation>
    </message>
    <message>
        <source>infected cells next to her: %1</source>
        <translation>casillas infectadas junto a ella: %1</translation>
    </message>
    <message>
        <source>%1 in column %2</source>
        <translation>%1 en la columna %2</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Fila %1: %2</translation>
    </message>
    <message>
        <source>%1 in row %2</source>
        <translation>%1 en la fila %2</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Columna %1: %2</translation>
    </message>
    <message>
        <source>Score %L1</source>
        <translation>Puntuación %L1</translation>
    </message>
    <message>
        <source>sites hit %1</source>
        <translation>sitios superados %1</translation>
    </message>
    <message>
        <source>no reconnect left</source>
        <translation>no quedan reconexiones</translation>
    </message>
    <message>
        <source>no net lag on Easy</source>
        <translation>sin lag de red en Fácil</translation>
    </message>
    <message>
        <source>net lag %1, %2</source>
        <translation>lag de red %1, %2</translation>
    </message>
    <message>
        <source>difficulty %1</source>
        <translation>dificultad %1</translation>
    </message>
    <message>
        <source>in blue</source>
        <translation>en azul</translation>
    </message>
    <message>
        <source>in red: the most viruses a site holds</source>
        <translation>en rojo: el máximo de virus que cabe en un sitio</translation>
    </message>
    <message>
        <source>black: timed out</source>
        <translation>negro: tiempo agotado</translation>
    </message>
    <message>
        <source>red band</source>
        <translation>franja roja</translation>
    </message>
    <message>
        <source>yellow band</source>
        <translation>franja amarilla</translation>
    </message>
    <message>
        <source>blue band</source>
        <translation>franja azul</translation>
    </message>
    <message>
        <source>no lag</source>
        <translation>sin lag</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>fila %1 columna %2</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>cerca %1</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqueada</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Esperando</translation>
    </message>
    <message>
        <source>Link refused, timed out</source>
        <translation>Enlace rechazado, tiempo agotado</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>Enlace a %1</translation>
    </message>
    <message>
        <source>No power-ups</source>
        <translation>Sin potenciadores</translation>
    </message>
    <message>
        <source>No command</source>
        <translation>Ningún comando</translation>
    </message>
    <message>
        <source>crash %1</source>
        <translation>choque %1</translation>
    </message>
    <message>
        <source>virus died</source>
        <translation>virus muerto</translation>
    </message>
    <message>
        <source>%1 viruses died</source>
        <translation>%1 virus muertos</translation>
    </message>
    <message>
        <source>+%L1</source>
        <translation>+%L1</translation>
    </message>
    <message>
        <source>extra reconnect</source>
        <translation>reconexión extra</translation>
    </message>
    <message>
        <source>site %1 hit</source>
        <translation>sitio %1 superado</translation>
    </message>
    <message>
        <source>dead, %1</source>
        <translation>muerta, %1</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>fin de la partida</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nueva partida</translation>
    </message>
    <message>
        <source>new site, %1</source>
        <translation>nuevo sitio, %1</translation>
    </message>
    <message>
        <source>lag timed out</source>
        <translation>lag agotado</translation>
    </message>
    <message>
        <source>lag %1</source>
        <translation>lag %1</translation>
    </message>
    <message>
        <source>%1 viruses crashed at %2</source>
        <translation>%1 virus chocaron en %2</translation>
    </message>
    <message>
        <source>top edge</source>
        <translation>borde superior</translation>
    </message>
    <message>
        <source>bottom edge</source>
        <translation>borde inferior</translation>
    </message>
    <message>
        <source>left edge</source>
        <translation>borde izquierdo</translation>
    </message>
    <message>
        <source>right edge</source>
        <translation>borde derecho</translation>
    </message>
    <message>
        <source>%1 viruses: %2</source>
        <translation>%1 virus: %2</translation>
    </message>
    <message>
        <source>no infected cell</source>
        <translation>ninguna casilla infectada</translation>
    </message>
    <message>
        <source>%1 infected: %2</source>
        <translation>%1 infectadas: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>edge, %1</source>
        <translation>borde, %1</translation>
    </message>
    <message>
        <source>Speech terse</source>
        <translation>Voz breve</translation>
    </message>
    <message>
        <source>Speech normal</source>
        <translation>Voz normal</translation>
    </message>
    <message>
        <source>Speech full</source>
        <translation>Voz completa</translation>
    </message>
    <message>
        <source>The keypad plays with Num Lock on; with Num Lock off the screen reader&apos;s desktop layout takes it. F1 has the details</source>
        <translation type="vanished">El teclado numérico controla el juego con Bloq Num activado; con Bloq Num desactivado lo usa la distribución de escritorio del lector de pantalla. Detalles en F1</translation>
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

Ombrix es un juego por turnos que se juega con el teclado: guía a la ratona
Tansy por el sitio y haz que los virus que la persiguen choquen entre sí.

Sin opciones abre la ventana del juego. El juego guarda sus opciones,
las listas de webmasters y el registro de depuración en ${XDG_DATA_HOME:-~/.local/share}/ombrix.

  -h, --help     muestra esta ayuda y sale
  -V, --version  muestra la versión y sale

También se aceptan las opciones propias de Qt, como -platform.
F1 en el juego abre la ayuda completa; véase también ombrix(6).
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: DISPLAY is not set
</source>
        <translation>ombrix: no hay pantalla en la que mostrar el juego: DISPLAY no está definida
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set
</source>
        <translation>ombrix: no hay pantalla en la que mostrar el juego: no están definidas ni DISPLAY ni WAYLAND_DISPLAY
</translation>
    </message>
    <message>
        <source>ombrix: cannot open the display %1 to show the game on
</source>
        <translation>ombrix: no se puede abrir la pantalla %1 para mostrar el juego
</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>not a plain file (a folder, a device, a pipe or a socket); it is left alone</source>
        <translation>no es un archivo normal (una carpeta, un dispositivo, una tubería o un socket); no se toca</translation>
    </message>
    <message>
        <source>larger than 64 MB, more than any file of the game; it is left alone</source>
        <translation>mayor de 64 MB, más que cualquier archivo del juego; no se toca</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Ombrix is already running from this folder (process %1).  Close it before starting another.</source>
        <translation>Ombrix ya se está ejecutando desde esta carpeta (proceso %1).  Ciérralo antes de abrir otro.</translation>
    </message>
    <message>
        <source>Ombrix is already running from this folder.  Close it before starting another.</source>
        <translation>Ombrix ya se está ejecutando desde esta carpeta.  Ciérralo antes de abrir otro.</translation>
    </message>
</context>
<context>
    <name>MapAccessible</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, fila %2, columna %3</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>tiempo agotado</translation>
    </message>
    <message>
        <source>red</source>
        <translation>roja</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarilla</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>Net lag</source>
        <translation>Lag de red</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 band</source>
        <translation>franja de lag: %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>virus</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>casilla infectada</translation>
    </message>
    <message>
        <source>dead Tansy</source>
        <translation>Tansy muerta</translation>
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
        <translation>Enlace:  </translation>
    </message>
    <message>
        <source>Select or type a key to randomly link to another server</source>
        <translation>Elige o pulsa una tecla para enlazar a otro servidor al azar</translation>
    </message>
    <message>
        <source>Down/Left:  </source>
        <translation>Abajo-izquierda:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/left</source>
        <translation>Elige o pulsa una tecla para moverte en diagonal abajo a la izquierda</translation>
    </message>
    <message>
        <source>Down:  </source>
        <translation>Abajo:  </translation>
    </message>
    <message>
        <source>Select or type a key to move down</source>
        <translation>Elige o pulsa una tecla para moverte hacia abajo</translation>
    </message>
    <message>
        <source>Down/Right:  </source>
        <translation>Abajo-derecha:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/right</source>
        <translation>Elige o pulsa una tecla para moverte en diagonal abajo a la derecha</translation>
    </message>
    <message>
        <source>Left:  </source>
        <translation>Izquierda:  </translation>
    </message>
    <message>
        <source>Select or type a key to move left</source>
        <translation>Elige o pulsa una tecla para moverte a la izquierda</translation>
    </message>
    <message>
        <source>Pause:  </source>
        <translation>Pasar:  </translation>
    </message>
    <message>
        <source>Select or type a key to pause for one turn</source>
        <translation>Elige o pulsa una tecla para pasar un turno</translation>
    </message>
    <message>
        <source>Right:  </source>
        <translation>Derecha:  </translation>
    </message>
    <message>
        <source>Select or type a key to move right</source>
        <translation>Elige o pulsa una tecla para moverte a la derecha</translation>
    </message>
    <message>
        <source>Up/Left:  </source>
        <translation>Arriba-izquierda:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/left</source>
        <translation>Elige o pulsa una tecla para moverte en diagonal arriba a la izquierda</translation>
    </message>
    <message>
        <source>Up:  </source>
        <translation>Arriba:  </translation>
    </message>
    <message>
        <source>Select or type a key to move up</source>
        <translation>Elige o pulsa una tecla para moverte hacia arriba</translation>
    </message>
    <message>
        <source>Up/Right:  </source>
        <translation>Arriba-derecha:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/right</source>
        <translation>Elige o pulsa una tecla para moverte en diagonal arriba a la derecha</translation>
    </message>
    <message>
        <source>Wait:  </source>
        <translation>Esperar:  </translation>
    </message>
    <message>
        <source>Select or type a key to wait until end of level</source>
        <translation>Elige o pulsa una tecla para esperar hasta el final del sitio</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Select a saved profile to change your current control settings</source>
        <translation>Elige un perfil guardado para cambiar tus controles actuales</translation>
    </message>
    <message>
        <source>Control Profile:  </source>
        <translation>Perfil de controles:  </translation>
    </message>
    <message>
        <source>Save &amp;Profile</source>
        <translation>Guardar &amp;perfil</translation>
    </message>
    <message>
        <source>Save your current control profile so it can be recalled later</source>
        <translation>Guarda tu perfil de controles actual para poder recuperarlo más tarde</translation>
    </message>
    <message>
        <source>&amp;Delete Profile</source>
        <translation>&amp;Borrar perfil</translation>
    </message>
    <message>
        <source>Delete the currently selected user control profile</source>
        <translation>Borra el perfil de controles propio seleccionado</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>Set your current profile selection and return to the game</source>
        <translation>Aplica el perfil elegido y vuelve al juego</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Abort any changes to your control profile and return to game</source>
        <translation>Descarta los cambios del perfil de controles y vuelve al juego</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Help about how to use the control mapping feature</source>
        <translation>Ayuda sobre cómo asignar las teclas</translation>
    </message>
    <message>
        <source>Number Pad (Default)</source>
        <translation>Teclado numérico (predeterminado)</translation>
    </message>
    <message>
        <source>Keyboard Left</source>
        <translation>Teclado izquierda</translation>
    </message>
    <message>
        <source>Keyboard Right</source>
        <translation>Teclado derecha</translation>
    </message>
    <message>
        <source>Old School (larn)</source>
        <translation>Old School (larn)</translation>
    </message>
    <message>
        <source>(Temporary)</source>
        <translation>(Temporal)</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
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
        <translation>Marcar registro de depuración</translation>
    </message>
    <message>
        <source>Type your comment to be placed with a time stamped marker into the debug log:</source>
        <translation>Escribe tu comentario; se añadirá al registro de depuración con una marca de fecha y hora:</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Fecha Hora</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Ombrix Help</source>
        <translation>Ayuda de Ombrix</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help file not found&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; should be in the game&apos;s folder, %2.&lt;/p&gt;&lt;p&gt;Starting the game with its launcher, &lt;tt&gt;ombrix&lt;/tt&gt;, links it there.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;No se encuentra el archivo de ayuda&lt;/h2&gt;&lt;p&gt;El archivo de ayuda &lt;b&gt;%1&lt;/b&gt; debería estar en la carpeta del juego, %2.&lt;/p&gt;&lt;p&gt;Si abres el juego con su lanzador, &lt;tt&gt;ombrix&lt;/tt&gt;, se enlaza allí.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>frmHighScore</name>
    <message>
        <source>Webmaster Lists</source>
        <translation>Listas de webmasters</translation>
    </message>
    <message>
        <source>Webmaster Name</source>
        <translation>Nombre del webmaster</translation>
    </message>
    <message>
        <source>Sites Hit</source>
        <translation>Sitios</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Enter player name</source>
        <translation>Escribe el nombre del jugador</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Dificultad:</translation>
    </message>
    <message>
        <source>View the Easy difficulty webmaster list</source>
        <translation>Ver la lista de webmasters de dificultad Fácil</translation>
    </message>
    <message>
        <source>View the Normal difficulty webmaster list</source>
        <translation>Ver la lista de webmasters de dificultad Normal</translation>
    </message>
    <message>
        <source>View the Hard difficulty webmaster list</source>
        <translation>Ver la lista de webmasters de dificultad Difícil</translation>
    </message>
    <message>
        <source>View the Nightmare difficulty webmaster list</source>
        <translation>Ver la lista de webmasters de dificultad Pesadilla</translation>
    </message>
    <message>
        <source>Score Board:</source>
        <translation>Clasificación:</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>View your personal webmaster lists</source>
        <translation>Ver tus listas personales de webmasters</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Histórica</translation>
    </message>
    <message>
        <source>View the all time higest webmaster lists</source>
        <translation>Ver las listas históricas con las puntuaciones más altas</translation>
    </message>
    <message>
        <source>Clear &amp;Current List</source>
        <translation>Vaciar lista a&amp;ctual</translation>
    </message>
    <message>
        <source>Clear the currently displayed webmaster list</source>
        <translation>Vacía la lista de webmasters que se muestra</translation>
    </message>
    <message>
        <source>Clear &amp;All Webmaster Lists</source>
        <translation>Vaciar &amp;todas las listas</translation>
    </message>
    <message>
        <source>Clear the webmaster lists for all difficulties</source>
        <translation>Vacía las listas de webmasters de todas las dificultades</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Hecho</translation>
    </message>
    <message>
        <source>Return to game</source>
        <translation>Volver al juego</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: vacío</translation>
    </message>
    <message>
        <source>%1: %2, sites hit %3, score %4</source>
        <translation>%1: %2, sitios superados %3, puntuación %4</translation>
    </message>
    <message>
        <source>Your name for place %1</source>
        <translation>Tu nombre para el puesto %1</translation>
    </message>
    <message>
        <source>You made the list: type your name, then press Enter and Done</source>
        <translation>Has entrado en la lista: escribe tu nombre, pulsa Intro y luego Hecho</translation>
    </message>
    <message>
        <source>Name in place %1</source>
        <translation>Nombre en el puesto %1</translation>
    </message>
    <message>
        <source>%1 stored in place %2</source>
        <translation>Nombre %1 guardado en el puesto %2</translation>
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
        <translation>Número de sitios ya superados</translation>
    </message>
    <message>
        <source>Number of remaining reconnects</source>
        <translation>Número de reconexiones que te quedan</translation>
    </message>
    <message>
        <source>Current game difficulty (right click to advance)</source>
        <translation>Dificultad actual (clic derecho para avanzar)</translation>
    </message>
    <message>
        <source>The all time high score for the current difficulty level</source>
        <translation>El récord histórico de la dificultad actual</translation>
    </message>
    <message>
        <source>The current game score</source>
        <translation>La puntuación de la partida actual</translation>
    </message>
    <message>
        <source>Number of viruses currently on the game map</source>
        <translation>Número de virus que hay ahora en el mapa</translation>
    </message>
    <message>
        <source>Sites Hit:</source>
        <translation>Superados:</translation>
    </message>
    <message>
        <source>Reconnects:</source>
        <translation>Reconexiones:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Dificultad:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Net Lag:</source>
        <translation>Lag:</translation>
    </message>
    <message>
        <source>Current net lag value (duration and status)</source>
        <translation>Lag de red actual (duración y franja)</translation>
    </message>
    <message>
        <source>Current net lag duration (in turns)</source>
        <translation>Duración actual del lag de red (en turnos)</translation>
    </message>
    <message>
        <source>High Score:</source>
        <translation>Récord:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puntuación:</translation>
    </message>
    <message>
        <source>Viruses:</source>
        <translation>Virus:</translation>
    </message>
    <message>
        <source>Current net lag status</source>
        <translation>Franja actual del lag de red</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reinicio</translation>
    </message>
    <message>
        <source>Backup / Restore</source>
        <translation>Copia / Restauración</translation>
    </message>
    <message>
        <source>Anti-Virus Software</source>
        <translation>Software antivirus</translation>
    </message>
    <message>
        <source>Software Upgrade</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Dedicated Line</source>
        <translation>Línea dedicada</translation>
    </message>
    <message>
        <source>%1 power-up status</source>
        <translation>Estado del potenciador %1</translation>
    </message>
    <message>
        <source>Download Time:</source>
        <translation>Descarga:</translation>
    </message>
    <message>
        <source>Remaining power-up download time (in turns)</source>
        <translation>Tiempo de descarga restante del potenciador (en turnos)</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Nightmare</source>
        <translation>Pesadilla</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Player Login...</source>
        <translation>&amp;Inicio de sesión...</translation>
    </message>
    <message>
        <source>&amp;Webmaster Lists...</source>
        <translation>&amp;Listas de webmasters...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Cuadrícula</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>C&amp;ontroles...</translation>
    </message>
    <message>
        <source>D&amp;own Servers</source>
        <translation>Servidores ca&amp;ídos</translation>
    </message>
    <message>
        <source>Safe &amp;Mode</source>
        <translation>&amp;Modo seguro</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>&amp;Dificultad</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>D&amp;ifícil</translation>
    </message>
    <message>
        <source>Night&amp;mare</source>
        <translation>&amp;Pesadilla</translation>
    </message>
    <message>
        <source>&amp;Power-Ups</source>
        <translation>&amp;Potenciadores</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>&amp;Reinicio</translation>
    </message>
    <message>
        <source>&amp;Backup/Restore</source>
        <translation>&amp;Copia/Restauración</translation>
    </message>
    <message>
        <source>&amp;Anti-Virus Software</source>
        <translation>Software &amp;antivirus</translation>
    </message>
    <message>
        <source>&amp;Software Upgrade</source>
        <translation>Act&amp;ualización de software</translation>
    </message>
    <message>
        <source>&amp;Dedicated Line</source>
        <translation>&amp;Línea dedicada</translation>
    </message>
    <message>
        <source>&amp;Power-Up Download</source>
        <translation>&amp;Descarga de potenciadores</translation>
    </message>
    <message>
        <source>S&amp;tarting Site</source>
        <translation>Sitio i&amp;nicial</translation>
    </message>
    <message>
        <source>Map Si&amp;ze</source>
        <translation>&amp;Tamaño del mapa</translation>
    </message>
    <message>
        <source>&amp;Tiny (# x #)</source>
        <translation>&amp;Diminuto (# x #)</translation>
    </message>
    <message>
        <source>&amp;Small (# x #)</source>
        <translation>&amp;Pequeño (# x #)</translation>
    </message>
    <message>
        <source>&amp;Normal (24 x 14)</source>
        <translation>&amp;Normal (24 x 14)</translation>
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
        <translation>&amp;Depuración</translation>
    </message>
    <message>
        <source>&amp;Use Debug Log</source>
        <translation>&amp;Usar registro de depuración</translation>
    </message>
    <message>
        <source>&amp;Clear Debug Log</source>
        <translation>&amp;Vaciar registro de depuración</translation>
    </message>
    <message>
        <source>&amp;Mark Debug Log...</source>
        <translation>&amp;Marcar registro de depuración...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Help...          F1</source>
        <translation>&amp;Ayuda...          F1</translation>
    </message>
    <message>
        <source>How to &amp;Play...</source>
        <translation>Cómo &amp;jugar...</translation>
    </message>
    <message>
        <source>&amp;Scoring...</source>
        <translation>&amp;Puntuación...</translation>
    </message>
    <message>
        <source>&amp;Credits...</source>
        <translation>&amp;Créditos...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Acerca &amp;de...</translation>
    </message>
</context>
<context>
    <name>frmMsgBox</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Site Hit</source>
        <translation>Sitio superado</translation>
    </message>
    <message>
        <source>Player Died</source>
        <translation>Jugadora muerta</translation>
    </message>
    <message>
        <source>Play again?</source>
        <translation>¿Otra vez?</translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation>Puntos extra</translation>
    </message>
    <message>
        <source>Extra Reconnect</source>
        <translation>Reconexión extra</translation>
    </message>
    <message>
        <source>AddPoints Error</source>
        <translation>Error: AddPoints</translation>
    </message>
    <message>
        <source>New Webmaster</source>
        <translation>Nuevo webmaster</translation>
    </message>
    <message>
        <source>Error: LoadOptions</source>
        <translation>Error: LoadOptions</translation>
    </message>
    <message>
        <source>Error: DebugOpen</source>
        <translation>Error: DebugOpen</translation>
    </message>
    <message>
        <source>Error: SaveOptions</source>
        <translation>Error: SaveOptions</translation>
    </message>
    <message>
        <source>Error: LoadHighScoresError</source>
        <translation>Error: LoadHighScores</translation>
    </message>
    <message>
        <source>Error: WriteHighScoresError</source>
        <translation>Error: WriteHighScores</translation>
    </message>
    <message>
        <source>Start New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Quit Ombrix</source>
        <translation>Salir de Ombrix</translation>
    </message>
    <message>
        <source>Change Game Difficulty</source>
        <translation>Cambiar dificultad</translation>
    </message>
    <message>
        <source>Change Starting Site Number</source>
        <translation>Cambiar sitio inicial</translation>
    </message>
    <message>
        <source>Close Log File</source>
        <translation>Cerrar registro</translation>
    </message>
    <message>
        <source>About Ombrix</source>
        <translation>Acerca de Ombrix</translation>
    </message>
    <message>
        <source>Credits for Ombrix</source>
        <translation>Créditos de Ombrix</translation>
    </message>
    <message>
        <source>Controls Help</source>
        <translation>Ayuda de controles</translation>
    </message>
    <message>
        <source>No Selection Made</source>
        <translation>Nada seleccionado</translation>
    </message>
    <message>
        <source>Invalid Profile Name</source>
        <translation>Nombre de perfil no válido</translation>
    </message>
    <message>
        <source>Confirm Profile Replace</source>
        <translation>¿Reemplazar perfil?</translation>
    </message>
    <message>
        <source>Delete Control Profile</source>
        <translation>Borrar perfil de controles</translation>
    </message>
    <message>
        <source>Select New Profile</source>
        <translation>Elegir otro perfil</translation>
    </message>
    <message>
        <source>Save current control settings?</source>
        <translation>¿Guardar los controles actuales?</translation>
    </message>
    <message>
        <source>Clear Current Webmaster List</source>
        <translation>Vaciar la lista actual de webmasters</translation>
    </message>
    <message>
        <source>Clear All Webmaster Lists</source>
        <translation>Vaciar todas las listas de webmasters</translation>
    </message>
    <message>
        <source>Get ready for your next web search!</source>
        <translation>¡Prepárate para tu próxima búsqueda en la web!</translation>
    </message>
    <message>
        <source>Poor little suicidal mouse! Lucky, lucky virus!</source>
        <translation>¡Pobre ratoncita suicida! ¡Qué suerte ha tenido el virus!</translation>
    </message>
    <message>
        <source>You have been infected by an ombrix! Attempting to restore soul from backup.</source>
        <translation>¡Te ha infectado un ombrix! Intentando restaurar el alma desde la copia de seguridad.</translation>
    </message>
    <message>
        <source>Walked right into that one, didn&apos;t you?</source>
        <translation>Te has metido tú solita, ¿eh?</translation>
    </message>
    <message>
        <source>That was a trapped link set up by those nasty viruses!  You are dead!</source>
        <translation>¡Era un enlace trampa preparado por esos virus asquerosos!  ¡Estás muerta!</translation>
    </message>
    <message>
        <source>That link lead you right to an infected site!  You are dead!</source>
        <translation>¡Ese enlace te ha llevado directa a una casilla infectada!  ¡Estás muerta!</translation>
    </message>
    <message>
        <source>Sleeping mice make easy prey for those nasty little viruses!</source>
        <translation>¡Los ratones dormidos son presa fácil para esos viruscillos asquerosos!</translation>
    </message>
    <message>
        <source>You are one dead little mouse!</source>
        <translation>¡Eres una ratoncita muerta y bien muerta!</translation>
    </message>
    <message>
        <source>Soul file irretrievable! Game Over!</source>
        <translation>¡Archivo del alma irrecuperable! ¡Fin de la partida!</translation>
    </message>
    <message>
        <source>Would you like to play another game?</source>
        <translation>¿Quieres jugar otra partida?</translation>
    </message>
    <message>
        <source>Amazing!  You hit the site without having to link!</source>
        <translation>¡Increíble!  ¡Has superado el sitio sin usar ni un enlace!</translation>
    </message>
    <message>
        <source>This is unheard of!  You have earned an extra reconnect but you already have the maximum number of reconnects!</source>
        <translation>¡Nunca visto!  Te has ganado una reconexión extra, ¡pero ya tienes el máximo de reconexiones!</translation>
    </message>
    <message>
        <source>Unbelieveable!  You have earned an extra reconnect!</source>
        <translation>¡Alucinante!  ¡Te has ganado una reconexión extra!</translation>
    </message>
    <message>
        <source>Keep going, webmaster!</source>
        <translation>¡Sigue así, webmaster!</translation>
    </message>
    <message>
        <source>Well done!  A new high score!</source>
        <translation>¡Bien hecho!  ¡Un nuevo récord!</translation>
    </message>
    <message>
        <source>You shall be added to the webmaster lists!</source>
        <translation>¡Entrarás en las listas de webmasters!</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, easy difficulty webmaster list?</source>
        <translation>¿Seguro que quieres vaciar del todo tu lista personal de dificultad Fácil?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, normal difficulty webmaster list?</source>
        <translation>¿Seguro que quieres vaciar del todo tu lista personal de dificultad Normal?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, hard difficulty webmaster list?</source>
        <translation>¿Seguro que quieres vaciar del todo tu lista personal de dificultad Difícil?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, nightmare difficulty webmaster list?</source>
        <translation>¿Seguro que quieres vaciar del todo tu lista personal de dificultad Pesadilla?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, easy difficulty webmaster list?</source>
        <translation>¿Seguro que quieres vaciar del todo la lista histórica de dificultad Fácil?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, normal difficulty webmaster list?</source>
        <translation>¿Seguro que quieres vaciar del todo la lista histórica de dificultad Normal?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, hard difficulty webmaster list?</source>
        <translation>¿Seguro que quieres vaciar del todo la lista histórica de dificultad Difícil?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, nightmare difficulty webmaster list?</source>
        <translation>¿Seguro que quieres vaciar del todo la lista histórica de dificultad Pesadilla?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear ALL of the webmaster lists?</source>
        <translation>¿Seguro que quieres vaciar TODAS las listas de webmasters?</translation>
    </message>
    <message>
        <source>Failed to open high score file</source>
        <translation>No se pudo abrir el archivo de récords</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subíndice fuera del intervalo</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>No coinciden los tipos</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encuentra el archivo</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Error de E/S del dispositivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Error de acceso a la ruta o al archivo</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>Failed to open debug log</source>
        <translation>No se pudo abrir el registro de depuración</translation>
    </message>
    <message>
        <source>Please check file I/O accessability</source>
        <translation>Comprueba el acceso a los archivos</translation>
    </message>
    <message>
        <source>Starting a new game will end the game in progress.</source>
        <translation>Empezar una partida nueva terminará la partida en curso.</translation>
    </message>
    <message>
        <source>Do you want to end the current game?</source>
        <translation>¿Quieres terminar la partida actual?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit and loose your game in progress?</source>
        <translation>¿Seguro que quieres salir y perder la partida en curso?</translation>
    </message>
    <message>
        <source>Changing the game difficulty to easy will start a new game.</source>
        <translation>Cambiar la dificultad a Fácil empezará una partida nueva.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to normal will start a new game.</source>
        <translation>Cambiar la dificultad a Normal empezará una partida nueva.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to hard will start a new game.</source>
        <translation>Cambiar la dificultad a Difícil empezará una partida nueva.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to nightmare will start a new game.</source>
        <translation>Cambiar la dificultad a Pesadilla empezará una partida nueva.</translation>
    </message>
    <message>
        <source>Are you sure you want to loose your game in progress?</source>
        <translation>¿Seguro que quieres perder la partida en curso?</translation>
    </message>
    <message>
        <source>Would you like to save the existing log file?</source>
        <translation>¿Quieres conservar el archivo de registro existente?</translation>
    </message>
    <message>
        <source>Do you want to save your current temporary control profile before selecting a new one?</source>
        <translation>¿Quieres guardar tu perfil de controles temporal antes de elegir otro?</translation>
    </message>
    <message>
        <source>Your current control settings have not been saved as a permant profile and will not be available the next time you launch Ombrix.</source>
        <translation>Tus controles actuales no se han guardado como perfil permanente y no estarán disponibles la próxima vez que abras Ombrix.</translation>
    </message>
    <message>
        <source>Do you wish to save them now?  (Click &apos;yes&apos; to create a new control profile or &apos;no&apos; to continue playing with your temporary settings.)</source>
        <translation>¿Quieres guardarlos ahora?  (Pulsa «Sí» para crear un perfil de controles nuevo o «No» para seguir jugando con tus controles temporales.)</translation>
    </message>
    <message>
        <source>Tansy (the mouse character which is you) is controlled entirely by the keyboard.  Included on the controls window is the complete set of commands used to control Tansy and their current settings.  Change the key mappings for those commands by selecting the appropriate command with the mouse and then either pressing the desired key or selecting from the dropdown list to use one of the available special keys.</source>
        <translation>A Tansy (la ratona, que eres tú) se la controla por completo con el teclado.  En la ventana de controles están todos los comandos para controlar a Tansy y sus teclas actuales.  Para cambiar una tecla, elige el comando con el ratón y después pulsa la tecla que quieras o elige en la lista desplegable una de las teclas especiales.</translation>
    </message>
    <message>
        <source>You can select one of the default control profiles from the list in the upper left of the window or you can make your own conrol profile.  Custom profiles can be saved using the &apos;Save Profile&apos; button so that it can be easilly recalled by later games.</source>
        <translation>Puedes elegir uno de los perfiles de controles predeterminados en la lista de arriba a la izquierda o crear tu propio perfil de controles.  Los perfiles propios se guardan con el botón «Guardar perfil», para recuperarlos fácilmente en partidas posteriores.</translation>
    </message>
    <message>
        <source>Refer to the Ombrix help file for more information about the games commands and how to play Ombrix.</source>
        <translation>Consulta la ayuda de Ombrix para saber más sobre los comandos del juego y cómo se juega.</translation>
    </message>
    <message>
        <source>You have not made any selection.</source>
        <translation>No has seleccionado nada.</translation>
    </message>
    <message>
        <source>Please type your selection or choose a selection from the list.  Click &apos;Cancel&apos; to abort.</source>
        <translation>Escribe tu elección o elígela de la lista.  Pulsa «Cancelar» para abandonar.</translation>
    </message>
    <message>
        <source>You cannot use a profile name reserved for the default configurations.</source>
        <translation>Ese nombre de perfil está reservado para las configuraciones predeterminadas.</translation>
    </message>
    <message>
        <source>Please select a different profile name.</source>
        <translation>Elige otro nombre de perfil.</translation>
    </message>
    <message>
        <source>(Click &apos;No&apos; to choose a different profile name to save as)</source>
        <translation>(Pulsa «No» para elegir otro nombre con el que guardar)</translation>
    </message>
    <message>
        <source>Written by: the Ombrix developers</source>
        <translation>Escrito por: los desarrolladores de Ombrix</translation>
    </message>
    <message>
        <source>The source and the latest version come with the Ombrix project&apos;s source tree.</source>
        <translation>El código fuente y la última versión vienen con el árbol de fuentes del proyecto Ombrix.</translation>
    </message>
    <message>
        <source>Thanks to the makers of Qt, eSpeak NG, SoX, LAME and libmpg123,</source>
        <translation>Gracias a los creadores de Qt, eSpeak NG, SoX, LAME y libmpg123,</translation>
    </message>
    <message>
        <source>and to everyone who plays Tansy&apos;s game.</source>
        <translation>y a todos los que juegan al juego de Tansy.</translation>
    </message>
    <message>
        <source>--Game Development--</source>
        <translation>--Desarrollo del juego--</translation>
    </message>
    <message>
        <source>Design and Programming . . . . . . the Ombrix developers</source>
        <translation>Diseño y programación . . . . . . los desarrolladores de Ombrix</translation>
    </message>
    <message>
        <source>Based on . . . . . . the classic terminal chase games by their many authors</source>
        <translation>Basado en . . . . . . los clásicos juegos de persecución para terminal y sus muchos autores</translation>
    </message>
    <message>
        <source>Help file . . . . . . the Ombrix developers</source>
        <translation>Archivo de ayuda . . . . . . los desarrolladores de Ombrix</translation>
    </message>
    <message>
        <source>Cipher code . . . . . . the Ombrix developers</source>
        <translation>Código de cifrado . . . . . . los desarrolladores de Ombrix</translation>
    </message>
    <message>
        <source>ProgBar object . . . . . . the Ombrix developers, on Qt Widgets</source>
        <translation>Objeto ProgBar . . . . . . los desarrolladores de Ombrix, sobre Qt Widgets</translation>
    </message>
    <message>
        <source>--Art--</source>
        <translation>--Arte--</translation>
    </message>
    <message>
        <source>Tansy, Dead Tansy &amp; Infected Server . . . . . . the Ombrix developers</source>
        <translation>Tansy, Tansy muerta y servidor infectado . . . . . . los desarrolladores de Ombrix</translation>
    </message>
    <message>
        <source>Virus . . . . . . the Ombrix developers</source>
        <translation>Virus . . . . . . los desarrolladores de Ombrix</translation>
    </message>
    <message>
        <source>--Sound--</source>
        <translation>--Sonido--</translation>
    </message>
    <message>
        <source>Computer Voice . . . . . . eSpeak NG, with effects by SoX, encoded by LAME, played by libmpg123 and Qt</source>
        <translation>Voz del ordenador . . . . . . eSpeak NG, con efectos de SoX, codificada con LAME, reproducida con libmpg123 y Qt</translation>
    </message>
    <message>
        <source>Congradulations!  You have eluded the viruses and hit site number %1!</source>
        <translation>¡Enhorabuena!  ¡Has esquivado a los virus y has superado el sitio número %1!</translation>
    </message>
    <message numerus="yes">
        <source>Life program re-initialized. You now have %n reconnects remaining. Get ready to try again!</source>
        <translation>
            <numerusform>Programa vital reiniciado. Te queda %n reconexión. ¡Prepárate para intentarlo de nuevo!</numerusform>
            <numerusform>Programa vital reiniciado. Te quedan %n reconexiones. ¡Prepárate para intentarlo de nuevo!</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus %1 points awarded!</source>
        <translation>¡Bonus: %1 puntos!</translation>
    </message>
    <message numerus="yes">
        <source>Good job!  You hit the site making only %n moves!</source>
        <translation>
            <numerusform>¡Buen trabajo!  ¡Has superado el sitio con solo %n movimiento!</numerusform>
            <numerusform>¡Buen trabajo!  ¡Has superado el sitio con solo %n movimientos!</numerusform>
        </translation>
    </message>
    <message>
        <source>You get %1 extra points instead!</source>
        <translation>¡A cambio te llevas %1 puntos extra!</translation>
    </message>
    <message>
        <source>Invalid score event [%1]</source>
        <translation>Evento de puntuación no válido [%1]</translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation>Error n.º %1</translation>
    </message>
    <message>
        <source>Error opening the options file (%1).  Default game option profile will be used.</source>
        <translation>Error al abrir el archivo de opciones (%1).  Se usará el perfil de opciones predeterminado.</translation>
    </message>
    <message>
        <source>Error (%1): %2</source>
        <translation>Error (%1): %2</translation>
    </message>
    <message>
        <source>Error saving the options file (%1).  Your settings of this session could not be kept.</source>
        <translation>Error al guardar el archivo de opciones (%1).  No se han podido conservar los ajustes de esta sesión.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message numerus="yes">
        <source>Would you like to abandon your current game and start a new one with %n sites already hit?</source>
        <translation>
            <numerusform>¿Quieres abandonar la partida actual y empezar una nueva con %n sitio ya superado?</numerusform>
            <numerusform>¿Quieres abandonar la partida actual y empezar una nueva con %n sitios ya superados?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite your existing %1 profile?</source>
        <translation>¿Seguro que quieres sobrescribir tu perfil existente %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the &apos;%1&apos; control profile?</source>
        <translation>¿Seguro que quieres borrar el perfil de controles «%1»?</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>A copy of the damaged file was kept as %1.</source>
        <translation>Se ha guardado una copia del archivo dañado como %1.</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be made (%1); it is not replaced until one can be.</source>
        <translation>No se pudo hacer una copia del archivo dañado (%1); no se reemplazará hasta que se pueda hacer.</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Ruta: %1</translation>
    </message>
    <message>
        <source>Error: DebugWrite</source>
        <translation>Error: DebugWrite</translation>
    </message>
    <message>
        <source>Writing the debug log failed (%1).  The log stops here and goes on after a line marking the gap once it can be written again.</source>
        <translation>No se pudo escribir en el registro de depuración (%1).  El registro se detiene aquí y continúa tras una línea que marca el hueco en cuanto se pueda volver a escribir.</translation>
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
        <translation>Escribe o haz clic en tu elección</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Save Control Profile As</source>
        <translation>Guardar perfil de controles como</translation>
    </message>
</context>
</TS>
