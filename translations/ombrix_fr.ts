<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Announcer</name>
    <message>
        <source>up</source>
        <translation>en haut</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>en haut à droite</translation>
    </message>
    <message>
        <source>right</source>
        <translation>à droite</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>en bas à droite</translation>
    </message>
    <message>
        <source>down</source>
        <translation>en bas</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>en bas à gauche</translation>
    </message>
    <message>
        <source>left</source>
        <translation>à gauche</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>en haut à gauche</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>délai dépassé</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 vers le haut</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 vers le bas</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 vers la gauche</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 vers la droite</translation>
    </message>
    <message>
        <source>on her cell</source>
        <translation>sur sa case</translation>
    </message>
    <message>
        <source>1 virus left</source>
        <translation>encore 1 virus</translation>
    </message>
    <message>
        <source>%1 viruses left</source>
        <translation>encore %1 virus</translation>
    </message>
    <message>
        <source>nearest virus: %1; %2</source>
        <translation>virus le plus proche : %1 ; %2</translation>
    </message>
    <message>
        <source>the link landed on an infected cell</source>
        <translation>le lien a abouti sur une case infectée</translation>
    </message>
    <message>
        <source>the link landed on a virus</source>
        <translation>le lien a abouti sur un virus</translation>
    </message>
    <message>
        <source>she walked onto an infected cell</source>
        <translation>elle a marché sur une case infectée</translation>
    </message>
    <message>
        <source>she walked onto a virus</source>
        <translation>elle a foncé sur un virus</translation>
    </message>
    <message>
        <source>a virus caught her waiting</source>
        <translation>un virus l&apos;a attrapée pendant qu&apos;elle attendait</translation>
    </message>
    <message>
        <source>a virus reached her</source>
        <translation>un virus l&apos;a attrapée</translation>
    </message>
    <message>
        <source>1 reconnect left</source>
        <translation>encore 1 reconnexion</translation>
    </message>
    <message>
        <source>%1 reconnects left</source>
        <translation>encore %1 reconnexions</translation>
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
        <translation>case infectée</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>No game is running: F2 starts a new game</source>
        <translation>Aucune partie en cours : F2 lance une nouvelle partie</translation>
    </message>
    <message>
        <source>Can&apos;t move there</source>
        <translation>Impossible d&apos;aller là</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>Déplacée %1</translation>
    </message>
    <message>
        <source>Waiting until the site ends</source>
        <translation>Attente jusqu&apos;à la fin du site</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Tour passé</translation>
    </message>
    <message>
        <source>Link refused: timed out</source>
        <translation>Lien refusé : délai dépassé</translation>
    </message>
    <message>
        <source>Linked to %1</source>
        <translation>Lien : %1</translation>
    </message>
    <message>
        <source>Power-ups are not available</source>
        <translation>Les power-ups ne sont pas disponibles</translation>
    </message>
    <message>
        <source>No command on this key</source>
        <translation>Aucune commande sur cette touche</translation>
    </message>
    <message>
        <source>A virus died on an infected cell</source>
        <translation>Un virus est mort sur une case infectée</translation>
    </message>
    <message>
        <source>%1 viruses died on infected cells</source>
        <translation>%1 virus sont morts sur des cases infectées</translation>
    </message>
    <message>
        <source>Score %L1, up %L2</source>
        <translation>Score %L1, plus %L2</translation>
    </message>
    <message>
        <source>Extra reconnect</source>
        <translation>Reconnexion supplémentaire</translation>
    </message>
    <message>
        <source>Site %1 hit</source>
        <translation>Site %1 nettoyé</translation>
    </message>
    <message>
        <source>Tansy died: %1</source>
        <translation>Tansy est morte : %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>New site: Tansy at %1</source>
        <translation>Nouveau site : Tansy en %1</translation>
    </message>
    <message>
        <source>Net lag timed out: no more links on this site</source>
        <translation>Lag réseau : délai dépassé, plus de liens sur ce site</translation>
    </message>
    <message>
        <source>Net lag %1</source>
        <translation>Lag réseau %1</translation>
    </message>
    <message>
        <source>Tansy at %1</source>
        <translation>Tansy en %1</translation>
    </message>
    <message>
        <source>top</source>
        <translation>en haut</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>en bas</translation>
    </message>
    <message>
        <source>at the edge: %1</source>
        <translation>au bord : %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>no virus</source>
        <translation>aucun virus</translation>
    </message>
    <message>
        <source>viruses %1</source>
        <translation>virus %1</translation>
    </message>
    <message>
        <source>infected cells next to her: %1</source>
        <translation>cases infectées à côté d&apos;elle : %1</translation>
    </message>
    <message>
        <source>%1 in column %2</source>
        <translation>%1 en colonne %2</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>%1 in row %2</source>
        <translation>%1 en ligne %2</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Colonne %1 : %2</translation>
    </message>
    <message>
        <source>Score %L1</source>
        <translation>Score %L1</translation>
    </message>
    <message>
        <source>sites hit %1</source>
        <translation>sites nettoyés %1</translation>
    </message>
    <message>
        <source>no reconnect left</source>
        <translation>plus aucune reconnexion</translation>
    </message>
    <message>
        <source>no net lag on Easy</source>
        <translation>pas de lag réseau en Facile</translation>
    </message>
    <message>
        <source>net lag %1, %2</source>
        <translation>lag réseau %1, %2</translation>
    </message>
    <message>
        <source>difficulty %1</source>
        <translation>difficulté %1</translation>
    </message>
    <message>
        <source>in blue</source>
        <translation>en bleu</translation>
    </message>
    <message>
        <source>in red: the most viruses a site holds</source>
        <translation>en rouge : le maximum de virus qu&apos;un site peut contenir</translation>
    </message>
    <message>
        <source>black: timed out</source>
        <translation>noir : délai dépassé</translation>
    </message>
    <message>
        <source>red band</source>
        <translation>palier rouge</translation>
    </message>
    <message>
        <source>yellow band</source>
        <translation>palier jaune</translation>
    </message>
    <message>
        <source>blue band</source>
        <translation>palier bleu</translation>
    </message>
    <message>
        <source>no lag</source>
        <translation>pas de lag</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>ligne %1 colonne %2</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>proche %1</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloquée</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Attente</translation>
    </message>
    <message>
        <source>Link refused, timed out</source>
        <translation>Lien refusé, délai dépassé</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>Lien vers %1</translation>
    </message>
    <message>
        <source>No power-ups</source>
        <translation>Pas de power-ups</translation>
    </message>
    <message>
        <source>No command</source>
        <translation>Aucune commande</translation>
    </message>
    <message>
        <source>crash %1</source>
        <translation>collision %1</translation>
    </message>
    <message>
        <source>virus died</source>
        <translation>virus mort</translation>
    </message>
    <message>
        <source>%1 viruses died</source>
        <translation>%1 virus morts</translation>
    </message>
    <message>
        <source>+%L1</source>
        <translation>+%L1</translation>
    </message>
    <message>
        <source>extra reconnect</source>
        <translation>reconnexion supplémentaire</translation>
    </message>
    <message>
        <source>site %1 hit</source>
        <translation>site %1 nettoyé</translation>
    </message>
    <message>
        <source>dead, %1</source>
        <translation>morte, %1</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>partie terminée</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nouvelle partie</translation>
    </message>
    <message>
        <source>new site, %1</source>
        <translation>nouveau site, %1</translation>
    </message>
    <message>
        <source>lag timed out</source>
        <translation>délai de lag dépassé</translation>
    </message>
    <message>
        <source>lag %1</source>
        <translation>lag %1</translation>
    </message>
    <message>
        <source>%1 viruses crashed at %2</source>
        <translation>%1 virus se sont percutés : %2</translation>
    </message>
    <message>
        <source>top edge</source>
        <translation>bord du haut</translation>
    </message>
    <message>
        <source>bottom edge</source>
        <translation>bord du bas</translation>
    </message>
    <message>
        <source>left edge</source>
        <translation>bord gauche</translation>
    </message>
    <message>
        <source>right edge</source>
        <translation>bord droit</translation>
    </message>
    <message>
        <source>%1 viruses: %2</source>
        <translation>%1 virus : %2</translation>
    </message>
    <message>
        <source>no infected cell</source>
        <translation>aucune case infectée</translation>
    </message>
    <message>
        <source>%1 infected: %2</source>
        <translation>%1 infectées : %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>edge, %1</source>
        <translation>bord, %1</translation>
    </message>
    <message>
        <source>Speech terse</source>
        <translation>Parole brève</translation>
    </message>
    <message>
        <source>Speech normal</source>
        <translation>Parole normale</translation>
    </message>
    <message>
        <source>Speech full</source>
        <translation>Parole complète</translation>
    </message>
    <message>
        <source>The keypad plays with Num Lock on; with Num Lock off the screen reader&apos;s desktop layout takes it. F1 has the details</source>
        <translation type="vanished">Le pavé numérique commande le jeu quand Verr. Num est activé ; sinon, la disposition bureau du lecteur d&apos;écran s&apos;en sert. Détails avec F1</translation>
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
        <translation>Usage : ombrix [--help | --version]

Ombrix est un jeu au tour par tour qui se joue au clavier : guidez la souris
Tansy à travers le site et faites se percuter les virus qui la poursuivent.

Sans option, il ouvre la fenêtre du jeu. Le jeu garde ses options, les
listes des webmasters et le journal de débogage dans ${XDG_DATA_HOME:-~/.local/share}/ombrix.

  -h, --help     afficher cette aide et quitter
  -V, --version  afficher la version et quitter

Les options propres à Qt, comme -platform, sont aussi acceptées.
F1 dans le jeu ouvre l&apos;aide complète ; voir aussi ombrix(6).
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: DISPLAY is not set
</source>
        <translation>ombrix : aucun affichage où montrer le jeu : DISPLAY n’est pas définie
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set
</source>
        <translation>ombrix : aucun affichage où montrer le jeu : ni DISPLAY ni WAYLAND_DISPLAY n’est définie
</translation>
    </message>
    <message>
        <source>ombrix: cannot open the display %1 to show the game on
</source>
        <translation>ombrix : impossible d’ouvrir l’affichage %1 pour montrer le jeu
</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>not a plain file (a folder, a device, a pipe or a socket); it is left alone</source>
        <translation>pas un fichier ordinaire (un dossier, un périphérique, un tube ou une socket) ; il est laissé tel quel</translation>
    </message>
    <message>
        <source>larger than 64 MB, more than any file of the game; it is left alone</source>
        <translation>plus de 64 Mo, plus que tout fichier du jeu ; il est laissé tel quel</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Ombrix is already running from this folder (process %1).  Close it before starting another.</source>
        <translation>Ombrix tourne déjà depuis ce dossier (processus %1).  Fermez-le avant d&apos;en lancer un autre.</translation>
    </message>
    <message>
        <source>Ombrix is already running from this folder.  Close it before starting another.</source>
        <translation>Ombrix tourne déjà depuis ce dossier.  Fermez-le avant d&apos;en lancer un autre.</translation>
    </message>
</context>
<context>
    <name>MapAccessible</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>délai dépassé</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>Net lag</source>
        <translation>Lag réseau</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 band</source>
        <translation>palier de lag : %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>virus</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>case infectée</translation>
    </message>
    <message>
        <source>dead Tansy</source>
        <translation>Tansy morte</translation>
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
        <translation>Lien :  </translation>
    </message>
    <message>
        <source>Select or type a key to randomly link to another server</source>
        <translation>Choisissez ou tapez une touche pour sauter par lien vers un autre serveur au hasard</translation>
    </message>
    <message>
        <source>Down/Left:  </source>
        <translation>Bas-gauche :  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/left</source>
        <translation>Choisissez ou tapez une touche pour aller en diagonale en bas à gauche</translation>
    </message>
    <message>
        <source>Down:  </source>
        <translation>Bas :  </translation>
    </message>
    <message>
        <source>Select or type a key to move down</source>
        <translation>Choisissez ou tapez une touche pour aller en bas</translation>
    </message>
    <message>
        <source>Down/Right:  </source>
        <translation>Bas-droite :  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/right</source>
        <translation>Choisissez ou tapez une touche pour aller en diagonale en bas à droite</translation>
    </message>
    <message>
        <source>Left:  </source>
        <translation>Gauche :  </translation>
    </message>
    <message>
        <source>Select or type a key to move left</source>
        <translation>Choisissez ou tapez une touche pour aller à gauche</translation>
    </message>
    <message>
        <source>Pause:  </source>
        <translation>Passer :  </translation>
    </message>
    <message>
        <source>Select or type a key to pause for one turn</source>
        <translation>Choisissez ou tapez une touche pour passer un tour</translation>
    </message>
    <message>
        <source>Right:  </source>
        <translation>Droite :  </translation>
    </message>
    <message>
        <source>Select or type a key to move right</source>
        <translation>Choisissez ou tapez une touche pour aller à droite</translation>
    </message>
    <message>
        <source>Up/Left:  </source>
        <translation>Haut-gauche :  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/left</source>
        <translation>Choisissez ou tapez une touche pour aller en diagonale en haut à gauche</translation>
    </message>
    <message>
        <source>Up:  </source>
        <translation>Haut :  </translation>
    </message>
    <message>
        <source>Select or type a key to move up</source>
        <translation>Choisissez ou tapez une touche pour aller en haut</translation>
    </message>
    <message>
        <source>Up/Right:  </source>
        <translation>Haut-droite :  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/right</source>
        <translation>Choisissez ou tapez une touche pour aller en diagonale en haut à droite</translation>
    </message>
    <message>
        <source>Wait:  </source>
        <translation>Attendre :  </translation>
    </message>
    <message>
        <source>Select or type a key to wait until end of level</source>
        <translation>Choisissez ou tapez une touche pour attendre la fin du site</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Select a saved profile to change your current control settings</source>
        <translation>Choisissez un profil enregistré pour changer vos commandes actuelles</translation>
    </message>
    <message>
        <source>Control Profile:  </source>
        <translation>Profil de commandes :  </translation>
    </message>
    <message>
        <source>Save &amp;Profile</source>
        <translation>Enregistrer le &amp;profil</translation>
    </message>
    <message>
        <source>Save your current control profile so it can be recalled later</source>
        <translation>Enregistrer votre profil de commandes actuel pour le retrouver plus tard</translation>
    </message>
    <message>
        <source>&amp;Delete Profile</source>
        <translation>&amp;Supprimer le profil</translation>
    </message>
    <message>
        <source>Delete the currently selected user control profile</source>
        <translation>Supprimer le profil de commandes personnel sélectionné</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Valider</translation>
    </message>
    <message>
        <source>Set your current profile selection and return to the game</source>
        <translation>Valider le profil choisi et revenir au jeu</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Abort any changes to your control profile and return to game</source>
        <translation>Abandonner les modifications du profil de commandes et revenir au jeu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Help about how to use the control mapping feature</source>
        <translation>Aide sur l&apos;attribution des touches</translation>
    </message>
    <message>
        <source>Number Pad (Default)</source>
        <translation>Pavé numérique (par défaut)</translation>
    </message>
    <message>
        <source>Keyboard Left</source>
        <translation>Clavier gauche</translation>
    </message>
    <message>
        <source>Keyboard Right</source>
        <translation>Clavier droite</translation>
    </message>
    <message>
        <source>Old School (larn)</source>
        <translation>Old School (larn)</translation>
    </message>
    <message>
        <source>(Temporary)</source>
        <translation>(Temporaire)</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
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
        <translation>Marquer le journal de débogage</translation>
    </message>
    <message>
        <source>Type your comment to be placed with a time stamped marker into the debug log:</source>
        <translation>Tapez votre commentaire ; il sera placé avec un repère horodaté dans le journal de débogage :</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Date Heure</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Ombrix Help</source>
        <translation>Aide d&apos;Ombrix</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help file not found&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; should be in the game&apos;s folder, %2.&lt;/p&gt;&lt;p&gt;Starting the game with its launcher, &lt;tt&gt;ombrix&lt;/tt&gt;, links it there.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Fichier d&apos;aide introuvable&lt;/h2&gt;&lt;p&gt;Le fichier d&apos;aide &lt;b&gt;%1&lt;/b&gt; devrait se trouver dans le dossier du jeu, %2.&lt;/p&gt;&lt;p&gt;Lancer le jeu avec son lanceur, &lt;tt&gt;ombrix&lt;/tt&gt;, l&apos;y relie.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>frmHighScore</name>
    <message>
        <source>Webmaster Lists</source>
        <translation>Listes des webmasters</translation>
    </message>
    <message>
        <source>Webmaster Name</source>
        <translation>Nom du webmaster</translation>
    </message>
    <message>
        <source>Sites Hit</source>
        <translation>Nettoyés</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Enter player name</source>
        <translation>Entrez le nom du joueur</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Difficulté :</translation>
    </message>
    <message>
        <source>View the Easy difficulty webmaster list</source>
        <translation>Voir la liste des webmasters en difficulté Facile</translation>
    </message>
    <message>
        <source>View the Normal difficulty webmaster list</source>
        <translation>Voir la liste des webmasters en difficulté Normal</translation>
    </message>
    <message>
        <source>View the Hard difficulty webmaster list</source>
        <translation>Voir la liste des webmasters en difficulté Difficile</translation>
    </message>
    <message>
        <source>View the Nightmare difficulty webmaster list</source>
        <translation>Voir la liste des webmasters en difficulté Cauchemar</translation>
    </message>
    <message>
        <source>Score Board:</source>
        <translation>Classement :</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personnelle</translation>
    </message>
    <message>
        <source>View your personal webmaster lists</source>
        <translation>Voir vos listes personnelles des webmasters</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>De tous les temps</translation>
    </message>
    <message>
        <source>View the all time higest webmaster lists</source>
        <translation>Voir les meilleurs scores de tous les temps</translation>
    </message>
    <message>
        <source>Clear &amp;Current List</source>
        <translation>Vider la liste &amp;affichée</translation>
    </message>
    <message>
        <source>Clear the currently displayed webmaster list</source>
        <translation>Vider la liste des webmasters affichée</translation>
    </message>
    <message>
        <source>Clear &amp;All Webmaster Lists</source>
        <translation>Vider to&amp;utes les listes</translation>
    </message>
    <message>
        <source>Clear the webmaster lists for all difficulties</source>
        <translation>Vider les listes des webmasters de toutes les difficultés</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Return to game</source>
        <translation>Revenir au jeu</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1 : vide</translation>
    </message>
    <message>
        <source>%1: %2, sites hit %3, score %4</source>
        <translation>%1 : %2, sites nettoyés %3, score %4</translation>
    </message>
    <message>
        <source>Your name for place %1</source>
        <translation>Votre nom pour la place %1</translation>
    </message>
    <message>
        <source>You made the list: type your name, then press Enter and Done</source>
        <translation>Vous entrez dans la liste : tapez votre nom, puis appuyez sur Entrée et Terminé</translation>
    </message>
    <message>
        <source>Name in place %1</source>
        <translation>Nom à la place %1</translation>
    </message>
    <message>
        <source>%1 stored in place %2</source>
        <translation>Nom %1 enregistré à la place %2</translation>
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
        <translation>Nombre de sites déjà nettoyés</translation>
    </message>
    <message>
        <source>Number of remaining reconnects</source>
        <translation>Nombre de reconnexions restantes</translation>
    </message>
    <message>
        <source>Current game difficulty (right click to advance)</source>
        <translation>Difficulté actuelle (clic droit pour passer à la suivante)</translation>
    </message>
    <message>
        <source>The all time high score for the current difficulty level</source>
        <translation>Le meilleur score de tous les temps pour la difficulté actuelle</translation>
    </message>
    <message>
        <source>The current game score</source>
        <translation>Le score de la partie en cours</translation>
    </message>
    <message>
        <source>Number of viruses currently on the game map</source>
        <translation>Nombre de virus actuellement sur la carte</translation>
    </message>
    <message>
        <source>Sites Hit:</source>
        <translation>Nettoyés :</translation>
    </message>
    <message>
        <source>Reconnects:</source>
        <translation>Connexions :</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Difficulté :</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Net Lag:</source>
        <translation>Lag :</translation>
    </message>
    <message>
        <source>Current net lag value (duration and status)</source>
        <translation>Lag réseau actuel (durée et palier)</translation>
    </message>
    <message>
        <source>Current net lag duration (in turns)</source>
        <translation>Durée actuelle du lag réseau (en tours)</translation>
    </message>
    <message>
        <source>High Score:</source>
        <translation>Record :</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score :</translation>
    </message>
    <message>
        <source>Viruses:</source>
        <translation>Virus :</translation>
    </message>
    <message>
        <source>Current net lag status</source>
        <translation>Palier actuel du lag réseau</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Redémarrage</translation>
    </message>
    <message>
        <source>Backup / Restore</source>
        <translation>Sauvegarde / Restauration</translation>
    </message>
    <message>
        <source>Anti-Virus Software</source>
        <translation>Logiciel antivirus</translation>
    </message>
    <message>
        <source>Software Upgrade</source>
        <translation>Mise à niveau logicielle</translation>
    </message>
    <message>
        <source>Dedicated Line</source>
        <translation>Ligne dédiée</translation>
    </message>
    <message>
        <source>%1 power-up status</source>
        <translation>État du power-up %1</translation>
    </message>
    <message>
        <source>Download Time:</source>
        <translation>Téléchargement :</translation>
    </message>
    <message>
        <source>Remaining power-up download time (in turns)</source>
        <translation>Temps de téléchargement restant du power-up (en tours)</translation>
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
        <translation>Cauchemar</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Player Login...</source>
        <translation>&amp;Connexion du joueur...</translation>
    </message>
    <message>
        <source>&amp;Webmaster Lists...</source>
        <translation>&amp;Listes des webmasters...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>&amp;Commandes...</translation>
    </message>
    <message>
        <source>D&amp;own Servers</source>
        <translation>Serveurs en &amp;panne</translation>
    </message>
    <message>
        <source>Safe &amp;Mode</source>
        <translation>&amp;Mode sans échec</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>&amp;Difficulté</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>Night&amp;mare</source>
        <translation>C&amp;auchemar</translation>
    </message>
    <message>
        <source>&amp;Power-Ups</source>
        <translation>Po&amp;wer-ups</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>&amp;Redémarrage</translation>
    </message>
    <message>
        <source>&amp;Backup/Restore</source>
        <translation>&amp;Sauvegarde/Restauration</translation>
    </message>
    <message>
        <source>&amp;Anti-Virus Software</source>
        <translation>Logiciel &amp;antivirus</translation>
    </message>
    <message>
        <source>&amp;Software Upgrade</source>
        <translation>&amp;Mise à niveau logicielle</translation>
    </message>
    <message>
        <source>&amp;Dedicated Line</source>
        <translation>&amp;Ligne dédiée</translation>
    </message>
    <message>
        <source>&amp;Power-Up Download</source>
        <translation>&amp;Téléchargement de power-up</translation>
    </message>
    <message>
        <source>S&amp;tarting Site</source>
        <translation>S&amp;ite de départ</translation>
    </message>
    <message>
        <source>Map Si&amp;ze</source>
        <translation>&amp;Taille de la carte</translation>
    </message>
    <message>
        <source>&amp;Tiny (# x #)</source>
        <translation>&amp;Minuscule (# x #)</translation>
    </message>
    <message>
        <source>&amp;Small (# x #)</source>
        <translation>&amp;Petite (# x #)</translation>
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
        <translation>&amp;Énorme (# x #)</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;Débogage</translation>
    </message>
    <message>
        <source>&amp;Use Debug Log</source>
        <translation>&amp;Utiliser le journal de débogage</translation>
    </message>
    <message>
        <source>&amp;Clear Debug Log</source>
        <translation>&amp;Vider le journal de débogage</translation>
    </message>
    <message>
        <source>&amp;Mark Debug Log...</source>
        <translation>&amp;Marquer le journal de débogage...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Help...          F1</source>
        <translation>&amp;Aide...          F1</translation>
    </message>
    <message>
        <source>How to &amp;Play...</source>
        <translation>Comment &amp;jouer...</translation>
    </message>
    <message>
        <source>&amp;Scoring...</source>
        <translation>&amp;Calcul du score...</translation>
    </message>
    <message>
        <source>&amp;Credits...</source>
        <translation>C&amp;rédits...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Site Hit</source>
        <translation>Site nettoyé</translation>
    </message>
    <message>
        <source>Player Died</source>
        <translation>Joueuse morte</translation>
    </message>
    <message>
        <source>Play again?</source>
        <translation>Rejouer ?</translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation>Points bonus</translation>
    </message>
    <message>
        <source>Extra Reconnect</source>
        <translation>Reconnexion supplémentaire</translation>
    </message>
    <message>
        <source>AddPoints Error</source>
        <translation>Erreur : AddPoints</translation>
    </message>
    <message>
        <source>New Webmaster</source>
        <translation>Nouveau webmaster</translation>
    </message>
    <message>
        <source>Error: LoadOptions</source>
        <translation>Erreur : LoadOptions</translation>
    </message>
    <message>
        <source>Error: DebugOpen</source>
        <translation>Erreur : DebugOpen</translation>
    </message>
    <message>
        <source>Error: SaveOptions</source>
        <translation>Erreur : SaveOptions</translation>
    </message>
    <message>
        <source>Error: LoadHighScoresError</source>
        <translation>Erreur : LoadHighScores</translation>
    </message>
    <message>
        <source>Error: WriteHighScoresError</source>
        <translation>Erreur : WriteHighScores</translation>
    </message>
    <message>
        <source>Start New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Quit Ombrix</source>
        <translation>Quitter Ombrix</translation>
    </message>
    <message>
        <source>Change Game Difficulty</source>
        <translation>Changer la difficulté</translation>
    </message>
    <message>
        <source>Change Starting Site Number</source>
        <translation>Changer le site de départ</translation>
    </message>
    <message>
        <source>Close Log File</source>
        <translation>Fermer le journal</translation>
    </message>
    <message>
        <source>About Ombrix</source>
        <translation>À propos d&apos;Ombrix</translation>
    </message>
    <message>
        <source>Credits for Ombrix</source>
        <translation>Crédits d&apos;Ombrix</translation>
    </message>
    <message>
        <source>Controls Help</source>
        <translation>Aide des commandes</translation>
    </message>
    <message>
        <source>No Selection Made</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <source>Invalid Profile Name</source>
        <translation>Nom de profil invalide</translation>
    </message>
    <message>
        <source>Confirm Profile Replace</source>
        <translation>Remplacer le profil ?</translation>
    </message>
    <message>
        <source>Delete Control Profile</source>
        <translation>Supprimer le profil de commandes</translation>
    </message>
    <message>
        <source>Select New Profile</source>
        <translation>Choisir un autre profil</translation>
    </message>
    <message>
        <source>Save current control settings?</source>
        <translation>Enregistrer les commandes ?</translation>
    </message>
    <message>
        <source>Clear Current Webmaster List</source>
        <translation>Vider la liste des webmasters affichée</translation>
    </message>
    <message>
        <source>Clear All Webmaster Lists</source>
        <translation>Vider toutes les listes des webmasters</translation>
    </message>
    <message>
        <source>Get ready for your next web search!</source>
        <translation>Préparez-vous pour votre prochaine recherche sur le Web !</translation>
    </message>
    <message>
        <source>Poor little suicidal mouse! Lucky, lucky virus!</source>
        <translation>Pauvre petite souris suicidaire ! Quelle chance pour ce virus !</translation>
    </message>
    <message>
        <source>You have been infected by an ombrix! Attempting to restore soul from backup.</source>
        <translation>Vous avez été infectée par un ombrix ! Tentative de restauration de l&apos;âme depuis la sauvegarde.</translation>
    </message>
    <message>
        <source>Walked right into that one, didn&apos;t you?</source>
        <translation>Vous avez foncé droit dedans, hein ?</translation>
    </message>
    <message>
        <source>That was a trapped link set up by those nasty viruses!  You are dead!</source>
        <translation>C&apos;était un lien piégé tendu par ces sales virus !  Vous êtes morte !</translation>
    </message>
    <message>
        <source>That link lead you right to an infected site!  You are dead!</source>
        <translation>Ce lien vous a menée droit sur une case infectée !  Vous êtes morte !</translation>
    </message>
    <message>
        <source>Sleeping mice make easy prey for those nasty little viruses!</source>
        <translation>Les souris qui dorment sont des proies faciles pour ces sales petits virus !</translation>
    </message>
    <message>
        <source>You are one dead little mouse!</source>
        <translation>Vous êtes une petite souris bien morte !</translation>
    </message>
    <message>
        <source>Soul file irretrievable! Game Over!</source>
        <translation>Fichier d&apos;âme irrécupérable ! Partie terminée !</translation>
    </message>
    <message>
        <source>Would you like to play another game?</source>
        <translation>Voulez-vous faire une autre partie ?</translation>
    </message>
    <message>
        <source>Amazing!  You hit the site without having to link!</source>
        <translation>Incroyable !  Vous avez nettoyé le site sans jamais utiliser de lien !</translation>
    </message>
    <message>
        <source>This is unheard of!  You have earned an extra reconnect but you already have the maximum number of reconnects!</source>
        <translation>Du jamais vu !  Vous avez gagné une reconnexion supplémentaire, mais vous avez déjà le maximum de reconnexions !</translation>
    </message>
    <message>
        <source>Unbelieveable!  You have earned an extra reconnect!</source>
        <translation>Inouï !  Vous avez gagné une reconnexion supplémentaire !</translation>
    </message>
    <message>
        <source>Keep going, webmaster!</source>
        <translation>Continuez comme ça, webmaster !</translation>
    </message>
    <message>
        <source>Well done!  A new high score!</source>
        <translation>Bravo !  Un nouveau meilleur score !</translation>
    </message>
    <message>
        <source>You shall be added to the webmaster lists!</source>
        <translation>Vous allez entrer dans les listes des webmasters !</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, easy difficulty webmaster list?</source>
        <translation>Voulez-vous vraiment vider entièrement votre liste personnelle en difficulté Facile ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, normal difficulty webmaster list?</source>
        <translation>Voulez-vous vraiment vider entièrement votre liste personnelle en difficulté Normal ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, hard difficulty webmaster list?</source>
        <translation>Voulez-vous vraiment vider entièrement votre liste personnelle en difficulté Difficile ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, nightmare difficulty webmaster list?</source>
        <translation>Voulez-vous vraiment vider entièrement votre liste personnelle en difficulté Cauchemar ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, easy difficulty webmaster list?</source>
        <translation>Voulez-vous vraiment vider entièrement la liste de tous les temps en difficulté Facile ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, normal difficulty webmaster list?</source>
        <translation>Voulez-vous vraiment vider entièrement la liste de tous les temps en difficulté Normal ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, hard difficulty webmaster list?</source>
        <translation>Voulez-vous vraiment vider entièrement la liste de tous les temps en difficulté Difficile ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, nightmare difficulty webmaster list?</source>
        <translation>Voulez-vous vraiment vider entièrement la liste de tous les temps en difficulté Cauchemar ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear ALL of the webmaster lists?</source>
        <translation>Voulez-vous vraiment vider TOUTES les listes des webmasters ?</translation>
    </message>
    <message>
        <source>Failed to open high score file</source>
        <translation>Impossible d&apos;ouvrir le fichier des meilleurs scores</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice hors limites</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Type incompatible</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Erreur d&apos;entrée/sortie du périphérique</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>Failed to open debug log</source>
        <translation>Impossible d&apos;ouvrir le journal de débogage</translation>
    </message>
    <message>
        <source>Please check file I/O accessability</source>
        <translation>Vérifiez l&apos;accès aux fichiers</translation>
    </message>
    <message>
        <source>Starting a new game will end the game in progress.</source>
        <translation>Commencer une nouvelle partie mettra fin à la partie en cours.</translation>
    </message>
    <message>
        <source>Do you want to end the current game?</source>
        <translation>Voulez-vous terminer la partie en cours ?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit and loose your game in progress?</source>
        <translation>Voulez-vous vraiment quitter et perdre la partie en cours ?</translation>
    </message>
    <message>
        <source>Changing the game difficulty to easy will start a new game.</source>
        <translation>Passer en difficulté Facile lancera une nouvelle partie.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to normal will start a new game.</source>
        <translation>Passer en difficulté Normal lancera une nouvelle partie.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to hard will start a new game.</source>
        <translation>Passer en difficulté Difficile lancera une nouvelle partie.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to nightmare will start a new game.</source>
        <translation>Passer en difficulté Cauchemar lancera une nouvelle partie.</translation>
    </message>
    <message>
        <source>Are you sure you want to loose your game in progress?</source>
        <translation>Voulez-vous vraiment perdre la partie en cours ?</translation>
    </message>
    <message>
        <source>Would you like to save the existing log file?</source>
        <translation>Voulez-vous garder le journal existant ?</translation>
    </message>
    <message>
        <source>Do you want to save your current temporary control profile before selecting a new one?</source>
        <translation>Voulez-vous enregistrer votre profil de commandes temporaire avant d&apos;en choisir un autre ?</translation>
    </message>
    <message>
        <source>Your current control settings have not been saved as a permant profile and will not be available the next time you launch Ombrix.</source>
        <translation>Vos commandes actuelles n&apos;ont pas été enregistrées comme profil permanent et ne seront plus disponibles au prochain lancement d&apos;Ombrix.</translation>
    </message>
    <message>
        <source>Do you wish to save them now?  (Click &apos;yes&apos; to create a new control profile or &apos;no&apos; to continue playing with your temporary settings.)</source>
        <translation>Voulez-vous les enregistrer maintenant ?  (Cliquez sur « Oui » pour créer un nouveau profil de commandes ou sur « Non » pour continuer à jouer avec vos commandes temporaires.)</translation>
    </message>
    <message>
        <source>Tansy (the mouse character which is you) is controlled entirely by the keyboard.  Included on the controls window is the complete set of commands used to control Tansy and their current settings.  Change the key mappings for those commands by selecting the appropriate command with the mouse and then either pressing the desired key or selecting from the dropdown list to use one of the available special keys.</source>
        <translation>Tansy (la souris, c&apos;est vous) se dirige entièrement au clavier.  La fenêtre des commandes présente toutes les commandes qui servent à diriger Tansy, avec leurs touches actuelles.  Pour changer une touche, cliquez sur la commande avec la souris, puis appuyez sur la touche voulue ou choisissez l&apos;une des touches spéciales dans la liste déroulante.</translation>
    </message>
    <message>
        <source>You can select one of the default control profiles from the list in the upper left of the window or you can make your own conrol profile.  Custom profiles can be saved using the &apos;Save Profile&apos; button so that it can be easilly recalled by later games.</source>
        <translation>Vous pouvez choisir l&apos;un des profils de commandes par défaut dans la liste en haut à gauche de la fenêtre, ou créer votre propre profil.  Les profils personnels s&apos;enregistrent avec le bouton « Enregistrer le profil », pour les retrouver facilement dans les parties suivantes.</translation>
    </message>
    <message>
        <source>Refer to the Ombrix help file for more information about the games commands and how to play Ombrix.</source>
        <translation>Consultez l&apos;aide d&apos;Ombrix pour en savoir plus sur les commandes du jeu et sur la façon de jouer.</translation>
    </message>
    <message>
        <source>You have not made any selection.</source>
        <translation>Vous n&apos;avez rien sélectionné.</translation>
    </message>
    <message>
        <source>Please type your selection or choose a selection from the list.  Click &apos;Cancel&apos; to abort.</source>
        <translation>Tapez votre choix ou choisissez-le dans la liste.  Cliquez sur « Annuler » pour abandonner.</translation>
    </message>
    <message>
        <source>You cannot use a profile name reserved for the default configurations.</source>
        <translation>Ce nom de profil est réservé aux configurations par défaut.</translation>
    </message>
    <message>
        <source>Please select a different profile name.</source>
        <translation>Choisissez un autre nom de profil.</translation>
    </message>
    <message>
        <source>(Click &apos;No&apos; to choose a different profile name to save as)</source>
        <translation>(Cliquez sur « Non » pour choisir un autre nom d&apos;enregistrement)</translation>
    </message>
    <message>
        <source>Written by: the Ombrix developers</source>
        <translation>Écrit par : les développeurs d&apos;Ombrix</translation>
    </message>
    <message>
        <source>The source and the latest version come with the Ombrix project&apos;s source tree.</source>
        <translation>Le code source et la dernière version accompagnent l&apos;arborescence source du projet Ombrix.</translation>
    </message>
    <message>
        <source>Thanks to the makers of Qt, eSpeak NG, SoX, LAME and libmpg123,</source>
        <translation>Merci aux créateurs de Qt, eSpeak NG, SoX, LAME et libmpg123,</translation>
    </message>
    <message>
        <source>and to everyone who plays Tansy&apos;s game.</source>
        <translation>et à tous ceux qui jouent au jeu de Tansy.</translation>
    </message>
    <message>
        <source>--Game Development--</source>
        <translation>--Développement du jeu--</translation>
    </message>
    <message>
        <source>Design and Programming . . . . . . the Ombrix developers</source>
        <translation>Conception et programmation . . . . . . les développeurs d&apos;Ombrix</translation>
    </message>
    <message>
        <source>Based on . . . . . . the classic terminal chase games by their many authors</source>
        <translation>D&apos;après . . . . . . les jeux de poursuite classiques sur terminal et leurs nombreux auteurs</translation>
    </message>
    <message>
        <source>Help file . . . . . . the Ombrix developers</source>
        <translation>Fichier d&apos;aide . . . . . . les développeurs d&apos;Ombrix</translation>
    </message>
    <message>
        <source>Cipher code . . . . . . the Ombrix developers</source>
        <translation>Code de chiffrement . . . . . . les développeurs d&apos;Ombrix</translation>
    </message>
    <message>
        <source>ProgBar object . . . . . . the Ombrix developers, on Qt Widgets</source>
        <translation>Objet ProgBar . . . . . . les développeurs d&apos;Ombrix, sur Qt Widgets</translation>
    </message>
    <message>
        <source>--Art--</source>
        <translation>--Graphismes--</translation>
    </message>
    <message>
        <source>Tansy, Dead Tansy &amp; Infected Server . . . . . . the Ombrix developers</source>
        <translation>Tansy, Tansy morte et serveur infecté . . . . . . les développeurs d&apos;Ombrix</translation>
    </message>
    <message>
        <source>Virus . . . . . . the Ombrix developers</source>
        <translation>Virus . . . . . . les développeurs d&apos;Ombrix</translation>
    </message>
    <message>
        <source>--Sound--</source>
        <translation>--Son--</translation>
    </message>
    <message>
        <source>Computer Voice . . . . . . eSpeak NG, with effects by SoX, encoded by LAME, played by libmpg123 and Qt</source>
        <translation>Voix de l&apos;ordinateur . . . . . . eSpeak NG, effets par SoX, encodage par LAME, lecture par libmpg123 et Qt</translation>
    </message>
    <message>
        <source>Congradulations!  You have eluded the viruses and hit site number %1!</source>
        <translation>Félicitations !  Vous avez échappé aux virus et nettoyé le site numéro %1 !</translation>
    </message>
    <message numerus="yes">
        <source>Life program re-initialized. You now have %n reconnects remaining. Get ready to try again!</source>
        <translation>
            <numerusform>Programme de vie réinitialisé. Il vous reste %n reconnexion. Préparez-vous à réessayer !</numerusform>
            <numerusform>Programme de vie réinitialisé. Il vous reste %n reconnexions. Préparez-vous à réessayer !</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus %1 points awarded!</source>
        <translation>Bonus : %1 points !</translation>
    </message>
    <message numerus="yes">
        <source>Good job!  You hit the site making only %n moves!</source>
        <translation>
            <numerusform>Beau travail !  Vous avez nettoyé le site en seulement %n déplacement !</numerusform>
            <numerusform>Beau travail !  Vous avez nettoyé le site en seulement %n déplacements !</numerusform>
        </translation>
    </message>
    <message>
        <source>You get %1 extra points instead!</source>
        <translation>Vous gagnez %1 points supplémentaires à la place !</translation>
    </message>
    <message>
        <source>Invalid score event [%1]</source>
        <translation>Événement de score invalide [%1]</translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation>Erreur n° %1</translation>
    </message>
    <message>
        <source>Error opening the options file (%1).  Default game option profile will be used.</source>
        <translation>Erreur à l&apos;ouverture du fichier d&apos;options (%1).  Le profil d&apos;options par défaut sera utilisé.</translation>
    </message>
    <message>
        <source>Error (%1): %2</source>
        <translation>Erreur (%1) : %2</translation>
    </message>
    <message>
        <source>Error saving the options file (%1).  Your settings of this session could not be kept.</source>
        <translation>Erreur à l&apos;enregistrement du fichier d&apos;options (%1).  Les réglages de cette session n&apos;ont pas pu être conservés.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message numerus="yes">
        <source>Would you like to abandon your current game and start a new one with %n sites already hit?</source>
        <translation>
            <numerusform>Voulez-vous abandonner la partie en cours et en commencer une nouvelle avec %n site déjà nettoyé ?</numerusform>
            <numerusform>Voulez-vous abandonner la partie en cours et en commencer une nouvelle avec %n sites déjà nettoyés ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite your existing %1 profile?</source>
        <translation>Voulez-vous vraiment écraser votre profil existant %1 ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the &apos;%1&apos; control profile?</source>
        <translation>Voulez-vous vraiment supprimer le profil de commandes « %1 » ?</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>A copy of the damaged file was kept as %1.</source>
        <translation>Une copie du fichier endommagé a été conservée sous le nom %1.</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be made (%1); it is not replaced until one can be.</source>
        <translation>Impossible de faire une copie du fichier endommagé (%1) ; il ne sera pas remplacé tant qu’une copie n’aura pas pu être faite.</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Chemin : %1</translation>
    </message>
    <message>
        <source>Error: DebugWrite</source>
        <translation>Erreur : DebugWrite</translation>
    </message>
    <message>
        <source>Writing the debug log failed (%1).  The log stops here and goes on after a line marking the gap once it can be written again.</source>
        <translation>Impossible d’écrire dans le journal de débogage (%1).  Le journal s’arrête ici et reprendra après une ligne marquant le trou dès qu’il pourra de nouveau être écrit.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>frmSelect</name>
    <message>
        <source>Type or click on your selection</source>
        <translation>Tapez ou cliquez sur votre choix</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Save Control Profile As</source>
        <translation>Enregistrer le profil de commandes sous</translation>
    </message>
</context>
</TS>
