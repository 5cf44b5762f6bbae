<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Announcer</name>
    <message>
        <source>up</source>
        <translation>para cima</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>para cima e à direita</translation>
    </message>
    <message>
        <source>right</source>
        <translation>para a direita</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>para baixo e à direita</translation>
    </message>
    <message>
        <source>down</source>
        <translation>para baixo</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>para baixo e à esquerda</translation>
    </message>
    <message>
        <source>left</source>
        <translation>para a esquerda</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>para cima e à esquerda</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>tempo esgotado</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 para cima</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 para baixo</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 para a esquerda</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 para a direita</translation>
    </message>
    <message>
        <source>on her cell</source>
        <translation>na célula dela</translation>
    </message>
    <message>
        <source>1 virus left</source>
        <translation>resta 1 vírus</translation>
    </message>
    <message>
        <source>%1 viruses left</source>
        <translation>restam %1 vírus</translation>
    </message>
    <message>
        <source>nearest virus: %1; %2</source>
        <translation>vírus mais próximo: %1; %2</translation>
    </message>
    <message>
        <source>the link landed on an infected cell</source>
        <translation>o link caiu numa célula infectada</translation>
    </message>
    <message>
        <source>the link landed on a virus</source>
        <translation>o link caiu num vírus</translation>
    </message>
    <message>
        <source>she walked onto an infected cell</source>
        <translation>ela pisou numa célula infectada</translation>
    </message>
    <message>
        <source>she walked onto a virus</source>
        <translation>ela esbarrou num vírus</translation>
    </message>
    <message>
        <source>a virus caught her waiting</source>
        <translation>um vírus a pegou esperando</translation>
    </message>
    <message>
        <source>a virus reached her</source>
        <translation>um vírus a alcançou</translation>
    </message>
    <message>
        <source>1 reconnect left</source>
        <translation>resta 1 reconexão</translation>
    </message>
    <message>
        <source>%1 reconnects left</source>
        <translation>restam %1 reconexões</translation>
    </message>
    <message>
        <source>Tansy</source>
        <translation>Tansy</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>vírus</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>célula infectada</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>No game is running: F2 starts a new game</source>
        <translation>Nenhum jogo em andamento: F2 começa um novo jogo</translation>
    </message>
    <message>
        <source>Can&apos;t move there</source>
        <translation>Não dá para ir para lá</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>Andou %1</translation>
    </message>
    <message>
        <source>Waiting until the site ends</source>
        <translation>Esperando até o fim do site</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Turno passado</translation>
    </message>
    <message>
        <source>Link refused: timed out</source>
        <translation>Link recusado: tempo esgotado</translation>
    </message>
    <message>
        <source>Linked to %1</source>
        <translation>Linkou para %1</translation>
    </message>
    <message>
        <source>Power-ups are not available</source>
        <translation>Os power-ups não estão disponíveis</translation>
    </message>
    <message>
        <source>No command on this key</source>
        <translation>Nenhum comando nesta tecla</translation>
    </message>
    <message>
        <source>A virus died on an infected cell</source>
        <translation>Um vírus morreu numa célula infectada</translation>
    </message>
    <message>
        <source>%1 viruses died on infected cells</source>
        <translation>%1 vírus morreram em células infectadas</translation>
    </message>
    <message>
        <source>Score %L1, up %L2</source>
        <translation>Pontuação %L1, mais %L2</translation>
    </message>
    <message>
        <source>Extra reconnect</source>
        <translation>Reconexão extra</translation>
    </message>
    <message>
        <source>Site %1 hit</source>
        <translation>Site %1 limpo</translation>
    </message>
    <message>
        <source>Tansy died: %1</source>
        <translation>Tansy morreu: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>New site: Tansy at %1</source>
        <translation>Novo site: Tansy em %1</translation>
    </message>
    <message>
        <source>Net lag timed out: no more links on this site</source>
        <translation>Lag de rede com tempo esgotado: sem mais links neste site</translation>
    </message>
    <message>
        <source>Net lag %1</source>
        <translation>Lag de rede %1</translation>
    </message>
    <message>
        <source>Tansy at %1</source>
        <translation>Tansy em %1</translation>
    </message>
    <message>
        <source>top</source>
        <translation>em cima</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>embaixo</translation>
    </message>
    <message>
        <source>at the edge: %1</source>
        <translation>na borda: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no virus</source>
        <translation>nenhum vírus</translation>
    </message>
    <message>
        <source>viruses %1</source>
        <translation>vírus %1</translation>
    </message>
    <message>
        <source>infected cells next to her: %1</source>
        <translation>células infectadas ao lado dela: %1</translation>
    </message>
    <message>
        <source>%1 in column %2</source>
        <translation>%1 na coluna %2</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>%1 in row %2</source>
        <translation>%1 na linha %2</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Coluna %1: %2</translation>
    </message>
    <message>
        <source>Score %L1</source>
        <translation>Pontuação %L1</translation>
    </message>
    <message>
        <source>sites hit %1</source>
        <translation>sites limpos %1</translation>
    </message>
    <message>
        <source>no reconnect left</source>
        <translation>nenhuma reconexão restante</translation>
    </message>
    <message>
        <source>no net lag on Easy</source>
        <translation>sem lag de rede na dificuldade Fácil</translation>
    </message>
    <message>
        <source>net lag %1, %2</source>
        <translation>lag de rede %1, %2</translation>
    </message>
    <message>
        <source>difficulty %1</source>
        <translation>dificuldade %1</translation>
    </message>
    <message>
        <source>in blue</source>
        <translation>em azul</translation>
    </message>
    <message>
        <source>in red: the most viruses a site holds</source>
        <translation>em vermelho: o máximo de vírus que um site comporta</translation>
    </message>
    <message>
        <source>black: timed out</source>
        <translation>preto: tempo esgotado</translation>
    </message>
    <message>
        <source>red band</source>
        <translation>faixa vermelha</translation>
    </message>
    <message>
        <source>yellow band</source>
        <translation>faixa amarela</translation>
    </message>
    <message>
        <source>blue band</source>
        <translation>faixa azul</translation>
    </message>
    <message>
        <source>no lag</source>
        <translation>sem lag</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>linha %1 coluna %2</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>perto %1</translation>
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
        <translation>Link recusado, tempo esgotado</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>Link para %1</translation>
    </message>
    <message>
        <source>No power-ups</source>
        <translation>Sem power-ups</translation>
    </message>
    <message>
        <source>No command</source>
        <translation>Nenhum comando</translation>
    </message>
    <message>
        <source>crash %1</source>
        <translation>colisão %1</translation>
    </message>
    <message>
        <source>virus died</source>
        <translation>vírus morto</translation>
    </message>
    <message>
        <source>%1 viruses died</source>
        <translation>%1 vírus mortos</translation>
    </message>
    <message>
        <source>+%L1</source>
        <translation>+%L1</translation>
    </message>
    <message>
        <source>extra reconnect</source>
        <translation>reconexão extra</translation>
    </message>
    <message>
        <source>site %1 hit</source>
        <translation>site %1 limpo</translation>
    </message>
    <message>
        <source>dead, %1</source>
        <translation>morta, %1</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>fim de jogo</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>novo jogo</translation>
    </message>
    <message>
        <source>new site, %1</source>
        <translation>novo site, %1</translation>
    </message>
    <message>
        <source>lag timed out</source>
        <translation>lag esgotado</translation>
    </message>
    <message>
        <source>lag %1</source>
        <translation>lag %1</translation>
    </message>
    <message>
        <source>%1 viruses crashed at %2</source>
        <translation>%1 vírus colidiram: %2</translation>
    </message>
    <message>
        <source>top edge</source>
        <translation>borda de cima</translation>
    </message>
    <message>
        <source>bottom edge</source>
        <translation>borda de baixo</translation>
    </message>
    <message>
        <source>left edge</source>
        <translation>borda esquerda</translation>
    </message>
    <message>
        <source>right edge</source>
        <translation>borda direita</translation>
    </message>
    <message>
        <source>%1 viruses: %2</source>
        <translation>%1 vírus: %2</translation>
    </message>
    <message>
        <source>no infected cell</source>
        <translation>nenhuma célula infectada</translation>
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
        <translation>borda, %1</translation>
    </message>
    <message>
        <source>Speech terse</source>
        <translation>Fala breve</translation>
    </message>
    <message>
        <source>Speech normal</source>
        <translation>Fala normal</translation>
    </message>
    <message>
        <source>Speech full</source>
        <translation>Fala completa</translation>
    </message>
    <message>
        <source>The keypad plays with Num Lock on; with Num Lock off the screen reader&apos;s desktop layout takes it. F1 has the details</source>
        <translation type="vanished">O teclado numérico controla o jogo com o Num Lock ligado; com o Num Lock desligado, o layout de desktop do leitor de tela o usa. Detalhes no F1</translation>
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

Ombrix é um jogo por turnos jogado com o teclado: guie a ratinha Tansy
pelo site e faça os vírus que a perseguem colidirem uns com os outros.

Sem opções, abre a janela do jogo. O jogo guarda suas opções, as listas
de webmasters e o log de depuração em ${XDG_DATA_HOME:-~/.local/share}/ombrix.

  -h, --help     mostra esta ajuda e sai
  -V, --version  mostra a versão e sai

As opções do próprio Qt, como -platform, também são aceitas.
F1 no jogo abre a ajuda completa; veja também ombrix(6).
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: DISPLAY is not set
</source>
        <translation>ombrix: nenhuma tela onde mostrar o jogo: DISPLAY não está definida
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set
</source>
        <translation>ombrix: nenhuma tela onde mostrar o jogo: nem DISPLAY nem WAYLAND_DISPLAY está definida
</translation>
    </message>
    <message>
        <source>ombrix: cannot open the display %1 to show the game on
</source>
        <translation>ombrix: não foi possível abrir a tela %1 para mostrar o jogo
</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>not a plain file (a folder, a device, a pipe or a socket); it is left alone</source>
        <translation>não é um arquivo comum (uma pasta, um dispositivo, um pipe ou um socket); ele não é alterado</translation>
    </message>
    <message>
        <source>larger than 64 MB, more than any file of the game; it is left alone</source>
        <translation>maior que 64 MB, mais do que qualquer arquivo do jogo; ele não é alterado</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Ombrix is already running from this folder (process %1).  Close it before starting another.</source>
        <translation>O Ombrix já está rodando a partir desta pasta (processo %1).  Feche-o antes de abrir outro.</translation>
    </message>
    <message>
        <source>Ombrix is already running from this folder.  Close it before starting another.</source>
        <translation>O Ombrix já está rodando a partir desta pasta.  Feche-o antes de abrir outro.</translation>
    </message>
</context>
<context>
    <name>MapAccessible</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, linha %2, coluna %3</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>tempo esgotado</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelha</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarela</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>Net lag</source>
        <translation>Lag de rede</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 band</source>
        <translation>faixa de lag: %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>vírus</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>célula infectada</translation>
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
        <translation>Escolha ou digite uma tecla para linkar para outro servidor aleatório</translation>
    </message>
    <message>
        <source>Down/Left:  </source>
        <translation>Baixo-esquerda:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/left</source>
        <translation>Escolha ou digite uma tecla para mover na diagonal para baixo e à esquerda</translation>
    </message>
    <message>
        <source>Down:  </source>
        <translation>Baixo:  </translation>
    </message>
    <message>
        <source>Select or type a key to move down</source>
        <translation>Escolha ou digite uma tecla para mover para baixo</translation>
    </message>
    <message>
        <source>Down/Right:  </source>
        <translation>Baixo-direita:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/right</source>
        <translation>Escolha ou digite uma tecla para mover na diagonal para baixo e à direita</translation>
    </message>
    <message>
        <source>Left:  </source>
        <translation>Esquerda:  </translation>
    </message>
    <message>
        <source>Select or type a key to move left</source>
        <translation>Escolha ou digite uma tecla para mover para a esquerda</translation>
    </message>
    <message>
        <source>Pause:  </source>
        <translation>Passar:  </translation>
    </message>
    <message>
        <source>Select or type a key to pause for one turn</source>
        <translation>Escolha ou digite uma tecla para passar um turno</translation>
    </message>
    <message>
        <source>Right:  </source>
        <translation>Direita:  </translation>
    </message>
    <message>
        <source>Select or type a key to move right</source>
        <translation>Escolha ou digite uma tecla para mover para a direita</translation>
    </message>
    <message>
        <source>Up/Left:  </source>
        <translation>Cima-esquerda:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/left</source>
        <translation>Escolha ou digite uma tecla para mover na diagonal para cima e à esquerda</translation>
    </message>
    <message>
        <source>Up:  </source>
        <translation>Cima:  </translation>
    </message>
    <message>
        <source>Select or type a key to move up</source>
        <translation>Escolha ou digite uma tecla para mover para cima</translation>
    </message>
    <message>
        <source>Up/Right:  </source>
        <translation>Cima-direita:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/right</source>
        <translation>Escolha ou digite uma tecla para mover na diagonal para cima e à direita</translation>
    </message>
    <message>
        <source>Wait:  </source>
        <translation>Esperar:  </translation>
    </message>
    <message>
        <source>Select or type a key to wait until end of level</source>
        <translation>Escolha ou digite uma tecla para esperar até o fim do site</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Select a saved profile to change your current control settings</source>
        <translation>Escolha um perfil salvo para mudar seus controles atuais</translation>
    </message>
    <message>
        <source>Control Profile:  </source>
        <translation>Perfil de controles:  </translation>
    </message>
    <message>
        <source>Save &amp;Profile</source>
        <translation>Salvar &amp;perfil</translation>
    </message>
    <message>
        <source>Save your current control profile so it can be recalled later</source>
        <translation>Salva seu perfil de controles atual para poder usá-lo depois</translation>
    </message>
    <message>
        <source>&amp;Delete Profile</source>
        <translation>&amp;Excluir perfil</translation>
    </message>
    <message>
        <source>Delete the currently selected user control profile</source>
        <translation>Exclui o perfil de controles do usuário selecionado</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>Set your current profile selection and return to the game</source>
        <translation>Aplica o perfil escolhido e volta ao jogo</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Abort any changes to your control profile and return to game</source>
        <translation>Descarta as mudanças no perfil de controles e volta ao jogo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Help about how to use the control mapping feature</source>
        <translation>Ajuda sobre como mapear as teclas</translation>
    </message>
    <message>
        <source>Number Pad (Default)</source>
        <translation>Teclado numérico (padrão)</translation>
    </message>
    <message>
        <source>Keyboard Left</source>
        <translation>Teclado esquerda</translation>
    </message>
    <message>
        <source>Keyboard Right</source>
        <translation>Teclado direita</translation>
    </message>
    <message>
        <source>Old School (larn)</source>
        <translation>Old School (larn)</translation>
    </message>
    <message>
        <source>(Temporary)</source>
        <translation>(Temporário)</translation>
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
        <translation>Espaço</translation>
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
        <translation>Marcar log de depuração</translation>
    </message>
    <message>
        <source>Type your comment to be placed with a time stamped marker into the debug log:</source>
        <translation>Digite seu comentário; ele será gravado no log de depuração com uma marca de data e hora:</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Data Hora</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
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
        <translation>Ajuda do Ombrix</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help file not found&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; should be in the game&apos;s folder, %2.&lt;/p&gt;&lt;p&gt;Starting the game with its launcher, &lt;tt&gt;ombrix&lt;/tt&gt;, links it there.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Arquivo de ajuda não encontrado&lt;/h2&gt;&lt;p&gt;O arquivo de ajuda &lt;b&gt;%1&lt;/b&gt; deveria estar na pasta do jogo, %2.&lt;/p&gt;&lt;p&gt;Abrir o jogo pelo seu inicializador, &lt;tt&gt;ombrix&lt;/tt&gt;, cria o link para ele lá.&lt;/p&gt;</translation>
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
        <translation>Nome do webmaster</translation>
    </message>
    <message>
        <source>Sites Hit</source>
        <translation>Limpos</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Enter player name</source>
        <translation>Digite o nome do jogador</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Dificuldade:</translation>
    </message>
    <message>
        <source>View the Easy difficulty webmaster list</source>
        <translation>Ver a lista de webmasters da dificuldade Fácil</translation>
    </message>
    <message>
        <source>View the Normal difficulty webmaster list</source>
        <translation>Ver a lista de webmasters da dificuldade Normal</translation>
    </message>
    <message>
        <source>View the Hard difficulty webmaster list</source>
        <translation>Ver a lista de webmasters da dificuldade Difícil</translation>
    </message>
    <message>
        <source>View the Nightmare difficulty webmaster list</source>
        <translation>Ver a lista de webmasters da dificuldade Pesadelo</translation>
    </message>
    <message>
        <source>Score Board:</source>
        <translation>Placar:</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Pessoal</translation>
    </message>
    <message>
        <source>View your personal webmaster lists</source>
        <translation>Ver suas listas pessoais de webmasters</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>De todos os tempos</translation>
    </message>
    <message>
        <source>View the all time higest webmaster lists</source>
        <translation>Ver as listas de todos os tempos com as maiores pontuações</translation>
    </message>
    <message>
        <source>Clear &amp;Current List</source>
        <translation>Limpar lista a&amp;tual</translation>
    </message>
    <message>
        <source>Clear the currently displayed webmaster list</source>
        <translation>Limpa a lista de webmasters exibida</translation>
    </message>
    <message>
        <source>Clear &amp;All Webmaster Lists</source>
        <translation>Limpar t&amp;odas as listas</translation>
    </message>
    <message>
        <source>Clear the webmaster lists for all difficulties</source>
        <translation>Limpa as listas de webmasters de todas as dificuldades</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Concluído</translation>
    </message>
    <message>
        <source>Return to game</source>
        <translation>Voltar ao jogo</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: vazio</translation>
    </message>
    <message>
        <source>%1: %2, sites hit %3, score %4</source>
        <translation>%1: %2, sites limpos %3, pontuação %4</translation>
    </message>
    <message>
        <source>Your name for place %1</source>
        <translation>Seu nome para a posição %1</translation>
    </message>
    <message>
        <source>You made the list: type your name, then press Enter and Done</source>
        <translation>Você entrou na lista: digite seu nome, depois pressione Enter e Concluído</translation>
    </message>
    <message>
        <source>Name in place %1</source>
        <translation>Nome na posição %1</translation>
    </message>
    <message>
        <source>%1 stored in place %2</source>
        <translation>Nome %1 salvo na posição %2</translation>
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
        <translation>Número de sites já limpos</translation>
    </message>
    <message>
        <source>Number of remaining reconnects</source>
        <translation>Número de reconexões restantes</translation>
    </message>
    <message>
        <source>Current game difficulty (right click to advance)</source>
        <translation>Dificuldade atual (clique direito para avançar)</translation>
    </message>
    <message>
        <source>The all time high score for the current difficulty level</source>
        <translation>O recorde de todos os tempos da dificuldade atual</translation>
    </message>
    <message>
        <source>The current game score</source>
        <translation>A pontuação do jogo atual</translation>
    </message>
    <message>
        <source>Number of viruses currently on the game map</source>
        <translation>Número de vírus no mapa agora</translation>
    </message>
    <message>
        <source>Sites Hit:</source>
        <translation>Sites limpos:</translation>
    </message>
    <message>
        <source>Reconnects:</source>
        <translation>Reconexões:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Dificuldade:</translation>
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
        <translation>Lag de rede atual (duração e faixa)</translation>
    </message>
    <message>
        <source>Current net lag duration (in turns)</source>
        <translation>Duração atual do lag de rede (em turnos)</translation>
    </message>
    <message>
        <source>High Score:</source>
        <translation>Recorde:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Pontuação:</translation>
    </message>
    <message>
        <source>Viruses:</source>
        <translation>Vírus:</translation>
    </message>
    <message>
        <source>Current net lag status</source>
        <translation>Faixa atual do lag de rede</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reinicialização</translation>
    </message>
    <message>
        <source>Backup / Restore</source>
        <translation>Backup / Restauração</translation>
    </message>
    <message>
        <source>Anti-Virus Software</source>
        <translation>Antivírus</translation>
    </message>
    <message>
        <source>Software Upgrade</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>Dedicated Line</source>
        <translation>Linha dedicada</translation>
    </message>
    <message>
        <source>%1 power-up status</source>
        <translation>Status do power-up %1</translation>
    </message>
    <message>
        <source>Download Time:</source>
        <translation>Tempo de download:</translation>
    </message>
    <message>
        <source>Remaining power-up download time (in turns)</source>
        <translation>Tempo de download restante do power-up (em turnos)</translation>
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
        <translation>Pesadelo</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Player Login...</source>
        <translation>&amp;Login do jogador...</translation>
    </message>
    <message>
        <source>&amp;Webmaster Lists...</source>
        <translation>Listas de &amp;webmasters...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Som</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Grade</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>&amp;Controles...</translation>
    </message>
    <message>
        <source>D&amp;own Servers</source>
        <translation>Servidores &amp;fora do ar</translation>
    </message>
    <message>
        <source>Safe &amp;Mode</source>
        <translation>&amp;Modo de segurança</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>&amp;Dificuldade</translation>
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
        <translation>&amp;Pesadelo</translation>
    </message>
    <message>
        <source>&amp;Power-Ups</source>
        <translation>&amp;Power-ups</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>&amp;Reinicialização</translation>
    </message>
    <message>
        <source>&amp;Backup/Restore</source>
        <translation>&amp;Backup/Restauração</translation>
    </message>
    <message>
        <source>&amp;Anti-Virus Software</source>
        <translation>&amp;Antivírus</translation>
    </message>
    <message>
        <source>&amp;Software Upgrade</source>
        <translation>At&amp;ualização de software</translation>
    </message>
    <message>
        <source>&amp;Dedicated Line</source>
        <translation>&amp;Linha dedicada</translation>
    </message>
    <message>
        <source>&amp;Power-Up Download</source>
        <translation>&amp;Download de power-up</translation>
    </message>
    <message>
        <source>S&amp;tarting Site</source>
        <translation>S&amp;ite inicial</translation>
    </message>
    <message>
        <source>Map Si&amp;ze</source>
        <translation>&amp;Tamanho do mapa</translation>
    </message>
    <message>
        <source>&amp;Tiny (# x #)</source>
        <translation>&amp;Minúsculo (# x #)</translation>
    </message>
    <message>
        <source>&amp;Small (# x #)</source>
        <translation>&amp;Pequeno (# x #)</translation>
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
        <translation>&amp;Depuração</translation>
    </message>
    <message>
        <source>&amp;Use Debug Log</source>
        <translation>&amp;Usar log de depuração</translation>
    </message>
    <message>
        <source>&amp;Clear Debug Log</source>
        <translation>&amp;Limpar log de depuração</translation>
    </message>
    <message>
        <source>&amp;Mark Debug Log...</source>
        <translation>&amp;Marcar log de depuração...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;Help...          F1</source>
        <translation>&amp;Ajuda...          F1</translation>
    </message>
    <message>
        <source>How to &amp;Play...</source>
        <translation>Como &amp;jogar...</translation>
    </message>
    <message>
        <source>&amp;Scoring...</source>
        <translation>&amp;Pontuação...</translation>
    </message>
    <message>
        <source>&amp;Credits...</source>
        <translation>&amp;Créditos...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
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
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Site Hit</source>
        <translation>Site limpo</translation>
    </message>
    <message>
        <source>Player Died</source>
        <translation>Tansy morreu</translation>
    </message>
    <message>
        <source>Play again?</source>
        <translation>Jogar de novo?</translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation>Pontos de bônus</translation>
    </message>
    <message>
        <source>Extra Reconnect</source>
        <translation>Reconexão extra</translation>
    </message>
    <message>
        <source>AddPoints Error</source>
        <translation>Erro: AddPoints</translation>
    </message>
    <message>
        <source>New Webmaster</source>
        <translation>Novo webmaster</translation>
    </message>
    <message>
        <source>Error: LoadOptions</source>
        <translation>Erro: LoadOptions</translation>
    </message>
    <message>
        <source>Error: DebugOpen</source>
        <translation>Erro: DebugOpen</translation>
    </message>
    <message>
        <source>Error: SaveOptions</source>
        <translation>Erro: SaveOptions</translation>
    </message>
    <message>
        <source>Error: LoadHighScoresError</source>
        <translation>Erro: LoadHighScores</translation>
    </message>
    <message>
        <source>Error: WriteHighScoresError</source>
        <translation>Erro: WriteHighScores</translation>
    </message>
    <message>
        <source>Start New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Quit Ombrix</source>
        <translation>Sair do Ombrix</translation>
    </message>
    <message>
        <source>Change Game Difficulty</source>
        <translation>Mudar dificuldade</translation>
    </message>
    <message>
        <source>Change Starting Site Number</source>
        <translation>Mudar site inicial</translation>
    </message>
    <message>
        <source>Close Log File</source>
        <translation>Fechar log</translation>
    </message>
    <message>
        <source>About Ombrix</source>
        <translation>Sobre o Ombrix</translation>
    </message>
    <message>
        <source>Credits for Ombrix</source>
        <translation>Créditos do Ombrix</translation>
    </message>
    <message>
        <source>Controls Help</source>
        <translation>Ajuda dos controles</translation>
    </message>
    <message>
        <source>No Selection Made</source>
        <translation>Nada selecionado</translation>
    </message>
    <message>
        <source>Invalid Profile Name</source>
        <translation>Nome de perfil inválido</translation>
    </message>
    <message>
        <source>Confirm Profile Replace</source>
        <translation>Substituir perfil?</translation>
    </message>
    <message>
        <source>Delete Control Profile</source>
        <translation>Excluir perfil de controles</translation>
    </message>
    <message>
        <source>Select New Profile</source>
        <translation>Escolher outro perfil</translation>
    </message>
    <message>
        <source>Save current control settings?</source>
        <translation>Salvar os controles atuais?</translation>
    </message>
    <message>
        <source>Clear Current Webmaster List</source>
        <translation>Limpar a lista de webmasters atual</translation>
    </message>
    <message>
        <source>Clear All Webmaster Lists</source>
        <translation>Limpar todas as listas de webmasters</translation>
    </message>
    <message>
        <source>Get ready for your next web search!</source>
        <translation>Prepare-se para a sua próxima busca na web!</translation>
    </message>
    <message>
        <source>Poor little suicidal mouse! Lucky, lucky virus!</source>
        <translation>Pobre ratinha suicida! Que sorte desse vírus!</translation>
    </message>
    <message>
        <source>You have been infected by an ombrix! Attempting to restore soul from backup.</source>
        <translation>Você foi infectada por um ombrix! Tentando restaurar a alma a partir do backup.</translation>
    </message>
    <message>
        <source>Walked right into that one, didn&apos;t you?</source>
        <translation>Você foi direto para essa, hein?</translation>
    </message>
    <message>
        <source>That was a trapped link set up by those nasty viruses!  You are dead!</source>
        <translation>Era um link armado por esses vírus malditos!  Você morreu!</translation>
    </message>
    <message>
        <source>That link lead you right to an infected site!  You are dead!</source>
        <translation>Esse link levou você direto para uma célula infectada!  Você morreu!</translation>
    </message>
    <message>
        <source>Sleeping mice make easy prey for those nasty little viruses!</source>
        <translation>Ratinhas dormindo são presa fácil para esses virusinhos malditos!</translation>
    </message>
    <message>
        <source>You are one dead little mouse!</source>
        <translation>Você é uma ratinha mortinha da silva!</translation>
    </message>
    <message>
        <source>Soul file irretrievable! Game Over!</source>
        <translation>Arquivo da alma irrecuperável! Fim de jogo!</translation>
    </message>
    <message>
        <source>Would you like to play another game?</source>
        <translation>Quer jogar outra partida?</translation>
    </message>
    <message>
        <source>Amazing!  You hit the site without having to link!</source>
        <translation>Incrível!  Você limpou o site sem precisar linkar!</translation>
    </message>
    <message>
        <source>This is unheard of!  You have earned an extra reconnect but you already have the maximum number of reconnects!</source>
        <translation>Nunca se viu isso!  Você ganhou uma reconexão extra, mas já tem o número máximo de reconexões!</translation>
    </message>
    <message>
        <source>Unbelieveable!  You have earned an extra reconnect!</source>
        <translation>Inacreditável!  Você ganhou uma reconexão extra!</translation>
    </message>
    <message>
        <source>Keep going, webmaster!</source>
        <translation>Continue assim, webmaster!</translation>
    </message>
    <message>
        <source>Well done!  A new high score!</source>
        <translation>Muito bem!  Um novo recorde!</translation>
    </message>
    <message>
        <source>You shall be added to the webmaster lists!</source>
        <translation>Você vai entrar nas listas de webmasters!</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, easy difficulty webmaster list?</source>
        <translation>Tem certeza de que quer limpar toda a sua lista pessoal da dificuldade Fácil?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, normal difficulty webmaster list?</source>
        <translation>Tem certeza de que quer limpar toda a sua lista pessoal da dificuldade Normal?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, hard difficulty webmaster list?</source>
        <translation>Tem certeza de que quer limpar toda a sua lista pessoal da dificuldade Difícil?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, nightmare difficulty webmaster list?</source>
        <translation>Tem certeza de que quer limpar toda a sua lista pessoal da dificuldade Pesadelo?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, easy difficulty webmaster list?</source>
        <translation>Tem certeza de que quer limpar toda a lista de todos os tempos da dificuldade Fácil?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, normal difficulty webmaster list?</source>
        <translation>Tem certeza de que quer limpar toda a lista de todos os tempos da dificuldade Normal?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, hard difficulty webmaster list?</source>
        <translation>Tem certeza de que quer limpar toda a lista de todos os tempos da dificuldade Difícil?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, nightmare difficulty webmaster list?</source>
        <translation>Tem certeza de que quer limpar toda a lista de todos os tempos da dificuldade Pesadelo?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear ALL of the webmaster lists?</source>
        <translation>Tem certeza de que quer limpar TODAS as listas de webmasters?</translation>
    </message>
    <message>
        <source>Failed to open high score file</source>
        <translation>Não foi possível abrir o arquivo de recordes</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Estouro de capacidade</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Índice fora do intervalo</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipos incompatíveis</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Erro de E/S do dispositivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Leitura além do fim do arquivo</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erro de acesso ao caminho ou arquivo</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>Failed to open debug log</source>
        <translation>Não foi possível abrir o log de depuração</translation>
    </message>
    <message>
        <source>Please check file I/O accessability</source>
        <translation>Verifique o acesso aos arquivos</translation>
    </message>
    <message>
        <source>Starting a new game will end the game in progress.</source>
        <translation>Começar um novo jogo vai encerrar o jogo em andamento.</translation>
    </message>
    <message>
        <source>Do you want to end the current game?</source>
        <translation>Quer encerrar o jogo atual?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit and loose your game in progress?</source>
        <translation>Tem certeza de que quer sair e perder o jogo em andamento?</translation>
    </message>
    <message>
        <source>Changing the game difficulty to easy will start a new game.</source>
        <translation>Mudar a dificuldade para Fácil vai começar um novo jogo.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to normal will start a new game.</source>
        <translation>Mudar a dificuldade para Normal vai começar um novo jogo.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to hard will start a new game.</source>
        <translation>Mudar a dificuldade para Difícil vai começar um novo jogo.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to nightmare will start a new game.</source>
        <translation>Mudar a dificuldade para Pesadelo vai começar um novo jogo.</translation>
    </message>
    <message>
        <source>Are you sure you want to loose your game in progress?</source>
        <translation>Tem certeza de que quer perder o jogo em andamento?</translation>
    </message>
    <message>
        <source>Would you like to save the existing log file?</source>
        <translation>Quer manter o arquivo de log existente?</translation>
    </message>
    <message>
        <source>Do you want to save your current temporary control profile before selecting a new one?</source>
        <translation>Quer salvar seu perfil de controles temporário antes de escolher outro?</translation>
    </message>
    <message>
        <source>Your current control settings have not been saved as a permant profile and will not be available the next time you launch Ombrix.</source>
        <translation>Seus controles atuais não foram salvos como perfil permanente e não estarão disponíveis na próxima vez que você abrir o Ombrix.</translation>
    </message>
    <message>
        <source>Do you wish to save them now?  (Click &apos;yes&apos; to create a new control profile or &apos;no&apos; to continue playing with your temporary settings.)</source>
        <translation>Quer salvá-los agora?  (Clique em &quot;Sim&quot; para criar um novo perfil de controles ou em &quot;Não&quot; para continuar jogando com os controles temporários.)</translation>
    </message>
    <message>
        <source>Tansy (the mouse character which is you) is controlled entirely by the keyboard.  Included on the controls window is the complete set of commands used to control Tansy and their current settings.  Change the key mappings for those commands by selecting the appropriate command with the mouse and then either pressing the desired key or selecting from the dropdown list to use one of the available special keys.</source>
        <translation>Tansy (a ratinha, que é você) é controlada inteiramente pelo teclado.  A janela de controles mostra todos os comandos usados para controlar Tansy e as teclas atuais de cada um.  Para mudar uma tecla, selecione o comando com o mouse e depois pressione a tecla desejada ou escolha na lista suspensa uma das teclas especiais.</translation>
    </message>
    <message>
        <source>You can select one of the default control profiles from the list in the upper left of the window or you can make your own conrol profile.  Custom profiles can be saved using the &apos;Save Profile&apos; button so that it can be easilly recalled by later games.</source>
        <translation>Você pode escolher um dos perfis de controles padrão na lista no canto superior esquerdo da janela ou criar seu próprio perfil de controles.  Perfis personalizados são salvos com o botão &quot;Salvar perfil&quot;, para que você possa usá-los facilmente em jogos futuros.</translation>
    </message>
    <message>
        <source>Refer to the Ombrix help file for more information about the games commands and how to play Ombrix.</source>
        <translation>Consulte a ajuda do Ombrix para saber mais sobre os comandos do jogo e como jogar.</translation>
    </message>
    <message>
        <source>You have not made any selection.</source>
        <translation>Você não selecionou nada.</translation>
    </message>
    <message>
        <source>Please type your selection or choose a selection from the list.  Click &apos;Cancel&apos; to abort.</source>
        <translation>Digite sua escolha ou escolha uma opção da lista.  Clique em &quot;Cancelar&quot; para desistir.</translation>
    </message>
    <message>
        <source>You cannot use a profile name reserved for the default configurations.</source>
        <translation>Esse nome de perfil é reservado para as configurações padrão.</translation>
    </message>
    <message>
        <source>Please select a different profile name.</source>
        <translation>Escolha outro nome de perfil.</translation>
    </message>
    <message>
        <source>(Click &apos;No&apos; to choose a different profile name to save as)</source>
        <translation>(Clique em &quot;Não&quot; para escolher outro nome para salvar)</translation>
    </message>
    <message>
        <source>Written by: the Ombrix developers</source>
        <translation>Escrito por: os desenvolvedores do Ombrix</translation>
    </message>
    <message>
        <source>The source and the latest version come with the Ombrix project&apos;s source tree.</source>
        <translation>O código-fonte e a versão mais recente vêm com a árvore de fontes do projeto Ombrix.</translation>
    </message>
    <message>
        <source>Thanks to the makers of Qt, eSpeak NG, SoX, LAME and libmpg123,</source>
        <translation>Obrigado aos criadores do Qt, eSpeak NG, SoX, LAME e libmpg123,</translation>
    </message>
    <message>
        <source>and to everyone who plays Tansy&apos;s game.</source>
        <translation>e a todos que jogam o jogo da Tansy.</translation>
    </message>
    <message>
        <source>--Game Development--</source>
        <translation>--Desenvolvimento do jogo--</translation>
    </message>
    <message>
        <source>Design and Programming . . . . . . the Ombrix developers</source>
        <translation>Design e programação . . . . . . os desenvolvedores do Ombrix</translation>
    </message>
    <message>
        <source>Based on . . . . . . the classic terminal chase games by their many authors</source>
        <translation>Baseado em . . . . . . os clássicos jogos de perseguição de terminal e seus muitos autores</translation>
    </message>
    <message>
        <source>Help file . . . . . . the Ombrix developers</source>
        <translation>Arquivo de ajuda . . . . . . os desenvolvedores do Ombrix</translation>
    </message>
    <message>
        <source>Cipher code . . . . . . the Ombrix developers</source>
        <translation>Código de cifra . . . . . . os desenvolvedores do Ombrix</translation>
    </message>
    <message>
        <source>ProgBar object . . . . . . the Ombrix developers, on Qt Widgets</source>
        <translation>Objeto ProgBar . . . . . . os desenvolvedores do Ombrix, sobre Qt Widgets</translation>
    </message>
    <message>
        <source>--Art--</source>
        <translation>--Arte--</translation>
    </message>
    <message>
        <source>Tansy, Dead Tansy &amp; Infected Server . . . . . . the Ombrix developers</source>
        <translation>Tansy, Tansy morta e servidor infectado . . . . . . os desenvolvedores do Ombrix</translation>
    </message>
    <message>
        <source>Virus . . . . . . the Ombrix developers</source>
        <translation>Vírus . . . . . . os desenvolvedores do Ombrix</translation>
    </message>
    <message>
        <source>--Sound--</source>
        <translation>--Som--</translation>
    </message>
    <message>
        <source>Computer Voice . . . . . . eSpeak NG, with effects by SoX, encoded by LAME, played by libmpg123 and Qt</source>
        <translation>Voz do computador . . . . . . eSpeak NG, com efeitos do SoX, codificada pelo LAME, tocada pela libmpg123 e pelo Qt</translation>
    </message>
    <message>
        <source>Congradulations!  You have eluded the viruses and hit site number %1!</source>
        <translation>Parabéns!  Você escapou dos vírus e limpou o site número %1!</translation>
    </message>
    <message numerus="yes">
        <source>Life program re-initialized. You now have %n reconnects remaining. Get ready to try again!</source>
        <translation>
            <numerusform>Programa de vida reinicializado. Você ainda tem %n reconexão. Prepare-se para tentar de novo!</numerusform>
            <numerusform>Programa de vida reinicializado. Você ainda tem %n reconexões. Prepare-se para tentar de novo!</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus %1 points awarded!</source>
        <translation>Bônus: %1 pontos!</translation>
    </message>
    <message numerus="yes">
        <source>Good job!  You hit the site making only %n moves!</source>
        <translation>
            <numerusform>Bom trabalho!  Você limpou o site com apenas %n movimento!</numerusform>
            <numerusform>Bom trabalho!  Você limpou o site com apenas %n movimentos!</numerusform>
        </translation>
    </message>
    <message>
        <source>You get %1 extra points instead!</source>
        <translation>Em vez disso, você ganha %1 pontos extras!</translation>
    </message>
    <message>
        <source>Invalid score event [%1]</source>
        <translation>Evento de pontuação inválido [%1]</translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation>Erro nº %1</translation>
    </message>
    <message>
        <source>Error opening the options file (%1).  Default game option profile will be used.</source>
        <translation>Erro ao abrir o arquivo de opções (%1).  O perfil de opções padrão será usado.</translation>
    </message>
    <message>
        <source>Error (%1): %2</source>
        <translation>Erro (%1): %2</translation>
    </message>
    <message>
        <source>Error saving the options file (%1).  Your settings of this session could not be kept.</source>
        <translation>Erro ao salvar o arquivo de opções (%1).  Não foi possível manter as configurações desta sessão.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message numerus="yes">
        <source>Would you like to abandon your current game and start a new one with %n sites already hit?</source>
        <translation>
            <numerusform>Quer abandonar o jogo atual e começar um novo com %n site já limpo?</numerusform>
            <numerusform>Quer abandonar o jogo atual e começar um novo com %n sites já limpos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite your existing %1 profile?</source>
        <translation>Tem certeza de que quer sobrescrever seu perfil existente %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the &apos;%1&apos; control profile?</source>
        <translation>Tem certeza de que quer excluir o perfil de controles &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>A copy of the damaged file was kept as %1.</source>
        <translation>Uma cópia do arquivo danificado foi guardada como %1.</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be made (%1); it is not replaced until one can be.</source>
        <translation>Não foi possível fazer uma cópia do arquivo danificado (%1); ele não será substituído até que isso seja possível.</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Caminho: %1</translation>
    </message>
    <message>
        <source>Error: DebugWrite</source>
        <translation>Erro: DebugWrite</translation>
    </message>
    <message>
        <source>Writing the debug log failed (%1).  The log stops here and goes on after a line marking the gap once it can be written again.</source>
        <translation>Não foi possível gravar o log de depuração (%1).  O log para aqui e continua depois de uma linha que marca a lacuna assim que puder ser gravado de novo.</translation>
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
        <translation>Digite ou clique na sua escolha</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Save Control Profile As</source>
        <translation>Salvar perfil de controles como</translation>
    </message>
</context>
</TS>
