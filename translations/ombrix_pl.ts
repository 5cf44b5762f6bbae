<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Announcer</name>
    <message>
        <source>up</source>
        <translation>w górę</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>w górę w prawo</translation>
    </message>
    <message>
        <source>right</source>
        <translation>w prawo</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>w dół w prawo</translation>
    </message>
    <message>
        <source>down</source>
        <translation>w dół</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>w dół w lewo</translation>
    </message>
    <message>
        <source>left</source>
        <translation>w lewo</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>w górę w lewo</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółty</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>limit czasu</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 w górę</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 w dół</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 w lewo</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 w prawo</translation>
    </message>
    <message>
        <source>on her cell</source>
        <translation>na jej polu</translation>
    </message>
    <message>
        <source>1 virus left</source>
        <translation>został 1 wirus</translation>
    </message>
    <message>
        <source>%1 viruses left</source>
        <translation>zostało wirusów: %1</translation>
    </message>
    <message>
        <source>nearest virus: %1; %2</source>
        <translation>najbliższy wirus: %1; %2</translation>
    </message>
    <message>
        <source>the link landed on an infected cell</source>
        <translation>link wylądował na zainfekowanym polu</translation>
    </message>
    <message>
        <source>the link landed on a virus</source>
        <translation>link wylądował na wirusie</translation>
    </message>
    <message>
        <source>she walked onto an infected cell</source>
        <translation>weszła na zainfekowane pole</translation>
    </message>
    <message>
        <source>she walked onto a virus</source>
        <translation>weszła prosto na wirusa</translation>
    </message>
    <message>
        <source>a virus caught her waiting</source>
        <translation>wirus dopadł ją podczas czekania</translation>
    </message>
    <message>
        <source>a virus reached her</source>
        <translation>wirus ją dopadł</translation>
    </message>
    <message>
        <source>1 reconnect left</source>
        <translation>zostało 1 ponowne połączenie</translation>
    </message>
    <message>
        <source>%1 reconnects left</source>
        <translation>zostało ponownych połączeń: %1</translation>
    </message>
    <message>
        <source>Tansy</source>
        <translation>Tansy</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>wirus</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>zainfekowane pole</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>No game is running: F2 starts a new game</source>
        <translation>Żadna gra nie trwa: F2 zaczyna nową grę</translation>
    </message>
    <message>
        <source>Can&apos;t move there</source>
        <translation>Nie można tam przejść</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>Ruch %1</translation>
    </message>
    <message>
        <source>Waiting until the site ends</source>
        <translation>Czekanie do końca witryny</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Link refused: timed out</source>
        <translation>Link odrzucony: limit czasu</translation>
    </message>
    <message>
        <source>Linked to %1</source>
        <translation>Skok linkiem: %1</translation>
    </message>
    <message>
        <source>Power-ups are not available</source>
        <translation>Wzmocnienia są niedostępne</translation>
    </message>
    <message>
        <source>No command on this key</source>
        <translation>Ten klawisz nie ma polecenia</translation>
    </message>
    <message>
        <source>A virus died on an infected cell</source>
        <translation>Wirus zginął na zainfekowanym polu</translation>
    </message>
    <message>
        <source>%1 viruses died on infected cells</source>
        <translation>Na zainfekowanych polach zginęło wirusów: %1</translation>
    </message>
    <message>
        <source>Score %L1, up %L2</source>
        <translation>Wynik %L1, o %L2 więcej</translation>
    </message>
    <message>
        <source>Extra reconnect</source>
        <translation>Dodatkowe ponowne połączenie</translation>
    </message>
    <message>
        <source>Site %1 hit</source>
        <translation>Witryna %1 zaliczona</translation>
    </message>
    <message>
        <source>Tansy died: %1</source>
        <translation>Tansy nie żyje: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>New site: Tansy at %1</source>
        <translation>Nowa witryna, Tansy: %1</translation>
    </message>
    <message>
        <source>Net lag timed out: no more links on this site</source>
        <translation>Lag sieci przekroczył limit czasu: na tej witrynie nie ma już linków</translation>
    </message>
    <message>
        <source>Net lag %1</source>
        <translation>Lag sieci: %1</translation>
    </message>
    <message>
        <source>Tansy at %1</source>
        <translation>Tansy: %1</translation>
    </message>
    <message>
        <source>top</source>
        <translation>u góry</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>u dołu</translation>
    </message>
    <message>
        <source>at the edge: %1</source>
        <translation>przy krawędzi: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no virus</source>
        <translation>brak wirusów</translation>
    </message>
    <message>
        <source>viruses %1</source>
        <translation>wirusy: %1</translation>
    </message>
    <message>
        <source>infected cells next to her: %1</source>
        <translation>zainfekowane pola obok niej: %1</translation>
    </message>
    <message>
        <source>%1 in column %2</source>
        <translation>%1 w kolumnie %2</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>%1 in row %2</source>
        <translation>%1 w wierszu %2</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Kolumna %1: %2</translation>
    </message>
    <message>
        <source>Score %L1</source>
        <translation>Wynik %L1</translation>
    </message>
    <message>
        <source>sites hit %1</source>
        <translation>zaliczone witryny: %1</translation>
    </message>
    <message>
        <source>no reconnect left</source>
        <translation>brak ponownych połączeń</translation>
    </message>
    <message>
        <source>no net lag on Easy</source>
        <translation>brak lagu sieci na poziomie Łatwym</translation>
    </message>
    <message>
        <source>net lag %1, %2</source>
        <translation>lag sieci %1, %2</translation>
    </message>
    <message>
        <source>difficulty %1</source>
        <translation>poziom trudności: %1</translation>
    </message>
    <message>
        <source>in blue</source>
        <translation>na niebiesko</translation>
    </message>
    <message>
        <source>in red: the most viruses a site holds</source>
        <translation>na czerwono: maksymalna liczba wirusów na witrynie</translation>
    </message>
    <message>
        <source>black: timed out</source>
        <translation>czarny: limit czasu</translation>
    </message>
    <message>
        <source>red band</source>
        <translation>poziom czerwony</translation>
    </message>
    <message>
        <source>yellow band</source>
        <translation>poziom żółty</translation>
    </message>
    <message>
        <source>blue band</source>
        <translation>poziom niebieski</translation>
    </message>
    <message>
        <source>no lag</source>
        <translation>brak lagu</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>wiersz %1 kolumna %2</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>najbliższy %1</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Zablokowana</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Czekanie</translation>
    </message>
    <message>
        <source>Link refused, timed out</source>
        <translation>Link odrzucony, limit czasu</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>Link: %1</translation>
    </message>
    <message>
        <source>No power-ups</source>
        <translation>Brak wzmocnień</translation>
    </message>
    <message>
        <source>No command</source>
        <translation>Brak polecenia</translation>
    </message>
    <message>
        <source>crash %1</source>
        <translation>zderzenie %1</translation>
    </message>
    <message>
        <source>virus died</source>
        <translation>wirus zginął</translation>
    </message>
    <message>
        <source>%1 viruses died</source>
        <translation>zginęło wirusów: %1</translation>
    </message>
    <message>
        <source>+%L1</source>
        <translation>+%L1</translation>
    </message>
    <message>
        <source>extra reconnect</source>
        <translation>dodatkowe ponowne połączenie</translation>
    </message>
    <message>
        <source>site %1 hit</source>
        <translation>witryna %1 zaliczona</translation>
    </message>
    <message>
        <source>dead, %1</source>
        <translation>martwa, %1</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>koniec gry</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nowa gra</translation>
    </message>
    <message>
        <source>new site, %1</source>
        <translation>nowa witryna, %1</translation>
    </message>
    <message>
        <source>lag timed out</source>
        <translation>lag: limit czasu</translation>
    </message>
    <message>
        <source>lag %1</source>
        <translation>lag %1</translation>
    </message>
    <message>
        <source>%1 viruses crashed at %2</source>
        <translation>zderzone wirusy: %1 (%2)</translation>
    </message>
    <message>
        <source>top edge</source>
        <translation>górna krawędź</translation>
    </message>
    <message>
        <source>bottom edge</source>
        <translation>dolna krawędź</translation>
    </message>
    <message>
        <source>left edge</source>
        <translation>lewa krawędź</translation>
    </message>
    <message>
        <source>right edge</source>
        <translation>prawa krawędź</translation>
    </message>
    <message>
        <source>%1 viruses: %2</source>
        <translation>wirusy (%1): %2</translation>
    </message>
    <message>
        <source>no infected cell</source>
        <translation>brak zainfekowanych pól</translation>
    </message>
    <message>
        <source>%1 infected: %2</source>
        <translation>zainfekowane pola (%1): %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The keypad plays with Num Lock on; with Num Lock off the screen reader&apos;s desktop layout takes it. F1 has the details</source>
        <translation type="vanished">Klawiatura numeryczna służy do gry przy włączonym Num Lock; przy wyłączonym przejmuje ją układ desktopowy czytnika ekranu. Szczegóły pod F1</translation>
    </message>
    <message>
        <source>edge, %1</source>
        <translation>krawędź, %1</translation>
    </message>
    <message>
        <source>Speech terse</source>
        <translation>Mowa zwięzła</translation>
    </message>
    <message>
        <source>Speech normal</source>
        <translation>Mowa normalna</translation>
    </message>
    <message>
        <source>Speech full</source>
        <translation>Mowa pełna</translation>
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
        <translation>Usage: ombrix [--help | --version]

Ombrix to turowa gra obsługiwana klawiaturą: prowadź myszkę Tansy
przez witrynę i spraw, by ścigające ją wirusy zderzały się
ze sobą.

Uruchomiona bez opcji otwiera okno gry. Gra trzyma swoje opcje,
listy webmasterów i dziennik debugowania w ${XDG_DATA_HOME:-~/.local/share}/ombrix.

  -h, --help     pokaż tę pomoc i zakończ
  -V, --version  pokaż wersję i zakończ

Przyjmowane są też opcje samego Qt, np. -platform.
F1 w grze otwiera pełną pomoc; zob. też ombrix(6).
</translation>
    </message>
    <message>
        <source>ombrix: cannot open the display %1 to show the game on
</source>
        <translation>ombrix: nie można otworzyć ekranu %1, by pokazać na nim grę
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: DISPLAY is not set
</source>
        <translation>ombrix: brak ekranu, na którym można pokazać grę: zmienna DISPLAY nie jest ustawiona
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set
</source>
        <translation>ombrix: brak ekranu, na którym można pokazać grę: nie jest ustawiona ani zmienna DISPLAY, ani WAYLAND_DISPLAY
</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>not a plain file (a folder, a device, a pipe or a socket); it is left alone</source>
        <translation>to nie zwykły plik (lecz folder, urządzenie, potok lub gniazdo); zostaje nietknięty</translation>
    </message>
    <message>
        <source>larger than 64 MB, more than any file of the game; it is left alone</source>
        <translation>większy niż 64 MB, czyli od każdego pliku gry; zostaje nietknięty</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Ombrix is already running from this folder (process %1).  Close it before starting another.</source>
        <translation>Ombrix już działa w tym folderze (proces %1).  Zamknij go, zanim uruchomisz kolejny.</translation>
    </message>
    <message>
        <source>Ombrix is already running from this folder.  Close it before starting another.</source>
        <translation>Ombrix już działa w tym folderze.  Zamknij go, zanim uruchomisz kolejny.</translation>
    </message>
</context>
<context>
    <name>MapAccessible</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, wiersz %2, kolumna %3</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolumna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>limit czasu</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółty</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>Net lag</source>
        <translation>Lag sieci</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 band</source>
        <translation>poziom: %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>wirus</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>zainfekowane pole</translation>
    </message>
    <message>
        <source>dead Tansy</source>
        <translation>martwa Tansy</translation>
    </message>
    <message>
        <source>Tansy</source>
        <translation>Tansy</translation>
    </message>
</context>
<context>
    <name>frmCommandList</name>
    <message>
        <source>Number Pad (Default)</source>
        <translation>Klawiatura numeryczna (domyślny)</translation>
    </message>
    <message>
        <source>Keyboard Left</source>
        <translation>Klawiatura po lewej</translation>
    </message>
    <message>
        <source>Keyboard Right</source>
        <translation>Klawiatura po prawej</translation>
    </message>
    <message>
        <source>Old School (larn)</source>
        <translation>Stara szkoła (larn)</translation>
    </message>
    <message>
        <source>(Temporary)</source>
        <translation>(Tymczasowy)</translation>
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
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Link:  </source>
        <translation>Link:  </translation>
    </message>
    <message>
        <source>Select or type a key to randomly link to another server</source>
        <translation>Wybierz lub naciśnij klawisz skoku linkiem na losowy inny serwer</translation>
    </message>
    <message>
        <source>Down/Left:  </source>
        <translation>W dół w lewo:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/left</source>
        <translation>Wybierz lub naciśnij klawisz ruchu po skosie w dół w lewo</translation>
    </message>
    <message>
        <source>Down:  </source>
        <translation>W dół:  </translation>
    </message>
    <message>
        <source>Select or type a key to move down</source>
        <translation>Wybierz lub naciśnij klawisz ruchu w dół</translation>
    </message>
    <message>
        <source>Down/Right:  </source>
        <translation>W dół w prawo:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/right</source>
        <translation>Wybierz lub naciśnij klawisz ruchu po skosie w dół w prawo</translation>
    </message>
    <message>
        <source>Left:  </source>
        <translation>W lewo:  </translation>
    </message>
    <message>
        <source>Select or type a key to move left</source>
        <translation>Wybierz lub naciśnij klawisz ruchu w lewo</translation>
    </message>
    <message>
        <source>Pause:  </source>
        <translation>Pauza:  </translation>
    </message>
    <message>
        <source>Select or type a key to pause for one turn</source>
        <translation>Wybierz lub naciśnij klawisz pauzy na jedną turę</translation>
    </message>
    <message>
        <source>Right:  </source>
        <translation>W prawo:  </translation>
    </message>
    <message>
        <source>Select or type a key to move right</source>
        <translation>Wybierz lub naciśnij klawisz ruchu w prawo</translation>
    </message>
    <message>
        <source>Up/Left:  </source>
        <translation>W górę w lewo:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/left</source>
        <translation>Wybierz lub naciśnij klawisz ruchu po skosie w górę w lewo</translation>
    </message>
    <message>
        <source>Up:  </source>
        <translation>W górę:  </translation>
    </message>
    <message>
        <source>Select or type a key to move up</source>
        <translation>Wybierz lub naciśnij klawisz ruchu w górę</translation>
    </message>
    <message>
        <source>Up/Right:  </source>
        <translation>W górę w prawo:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/right</source>
        <translation>Wybierz lub naciśnij klawisz ruchu po skosie w górę w prawo</translation>
    </message>
    <message>
        <source>Wait:  </source>
        <translation>Czekanie:  </translation>
    </message>
    <message>
        <source>Select or type a key to wait until end of level</source>
        <translation>Wybierz lub naciśnij klawisz czekania do końca witryny</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Select a saved profile to change your current control settings</source>
        <translation>Wybierz zapisany profil, aby zmienić bieżące ustawienia sterowania</translation>
    </message>
    <message>
        <source>Control Profile:  </source>
        <translation>Profil sterowania:  </translation>
    </message>
    <message>
        <source>Save &amp;Profile</source>
        <translation>&amp;Zapisz profil</translation>
    </message>
    <message>
        <source>Save your current control profile so it can be recalled later</source>
        <translation>Zapisz bieżący profil sterowania, aby móc go później przywołać</translation>
    </message>
    <message>
        <source>&amp;Delete Profile</source>
        <translation>&amp;Usuń profil</translation>
    </message>
    <message>
        <source>Delete the currently selected user control profile</source>
        <translation>Usuń zaznaczony profil sterowania użytkownika</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>Za&amp;stosuj</translation>
    </message>
    <message>
        <source>Set your current profile selection and return to the game</source>
        <translation>Zastosuj wybrany profil i wróć do gry</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Abort any changes to your control profile and return to game</source>
        <translation>Porzuć wszystkie zmiany w profilu sterowania i wróć do gry</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>Help about how to use the control mapping feature</source>
        <translation>Pomoc do przypisywania klawiszy poleceniom</translation>
    </message>
</context>
<context>
    <name>frmDebugMark</name>
    <message>
        <source>Mark Debug Log</source>
        <translation>Znacznik w dzienniku debugowania</translation>
    </message>
    <message>
        <source>Type your comment to be placed with a time stamped marker into the debug log:</source>
        <translation>Wpisz komentarz, który trafi do dziennika debugowania razem ze znacznikiem czasu:</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Ombrix Help</source>
        <translation>Pomoc Ombrix</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help file not found&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; should be in the game&apos;s folder, %2.&lt;/p&gt;&lt;p&gt;Starting the game with its launcher, &lt;tt&gt;ombrix&lt;/tt&gt;, links it there.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Nie znaleziono pliku pomocy&lt;/h2&gt;&lt;p&gt;Plik pomocy &lt;b&gt;%1&lt;/b&gt; powinien być w folderze gry, %2.&lt;/p&gt;&lt;p&gt;Uruchomienie gry jej programem startowym, &lt;tt&gt;ombrix&lt;/tt&gt;, tworzy tam do niego dowiązanie.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>frmHighScore</name>
    <message>
        <source>Webmaster Lists</source>
        <translation>Listy webmasterów</translation>
    </message>
    <message>
        <source>Webmaster Name</source>
        <translation>Imię webmastera</translation>
    </message>
    <message>
        <source>Sites Hit</source>
        <translation>Zaliczone</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Enter player name</source>
        <translation>Wpisz imię gracza</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Poziom trudności:</translation>
    </message>
    <message>
        <source>View the Easy difficulty webmaster list</source>
        <translation>Pokaż listę webmasterów poziomu Łatwego</translation>
    </message>
    <message>
        <source>View the Normal difficulty webmaster list</source>
        <translation>Pokaż listę webmasterów poziomu Normalnego</translation>
    </message>
    <message>
        <source>View the Hard difficulty webmaster list</source>
        <translation>Pokaż listę webmasterów poziomu Trudnego</translation>
    </message>
    <message>
        <source>View the Nightmare difficulty webmaster list</source>
        <translation>Pokaż listę webmasterów poziomu Koszmarnego</translation>
    </message>
    <message>
        <source>Score Board:</source>
        <translation>Tablica wyników:</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Osobista</translation>
    </message>
    <message>
        <source>View your personal webmaster lists</source>
        <translation>Pokaż swoje osobiste listy webmasterów</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Wszech czasów</translation>
    </message>
    <message>
        <source>View the all time higest webmaster lists</source>
        <translation>Pokaż listy webmasterów z najwyższymi wynikami wszech czasów</translation>
    </message>
    <message>
        <source>Clear &amp;Current List</source>
        <translation>Wyczyść &amp;bieżącą listę</translation>
    </message>
    <message>
        <source>Clear the currently displayed webmaster list</source>
        <translation>Wyczyść wyświetlaną listę webmasterów</translation>
    </message>
    <message>
        <source>Clear &amp;All Webmaster Lists</source>
        <translation>Wyczyść &amp;wszystkie listy webmasterów</translation>
    </message>
    <message>
        <source>Clear the webmaster lists for all difficulties</source>
        <translation>Wyczyść listy webmasterów wszystkich poziomów trudności</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Gotowe</translation>
    </message>
    <message>
        <source>Return to game</source>
        <translation>Wróć do gry</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: puste</translation>
    </message>
    <message>
        <source>%1: %2, sites hit %3, score %4</source>
        <translation>%1: %2, zaliczone witryny %3, wynik %4</translation>
    </message>
    <message>
        <source>Your name for place %1</source>
        <translation>Twoje imię na miejscu %1</translation>
    </message>
    <message>
        <source>You made the list: type your name, then press Enter and Done</source>
        <translation>Trafiłaś na listę: wpisz imię, potem naciśnij Enter i Gotowe</translation>
    </message>
    <message>
        <source>Name in place %1</source>
        <translation>Imię na miejscu %1</translation>
    </message>
    <message>
        <source>%1 stored in place %2</source>
        <translation>Zapisano %1 na miejscu %2</translation>
    </message>
    <message>
        <source>Stored without a name in place %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Easy</source>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Trudny</translation>
    </message>
    <message>
        <source>Nightmare</source>
        <translation>Koszmarny</translation>
    </message>
    <message>
        <source>Number of sites already hit</source>
        <translation>Liczba już zaliczonych witryn</translation>
    </message>
    <message>
        <source>Number of remaining reconnects</source>
        <translation>Liczba pozostałych ponownych połączeń</translation>
    </message>
    <message>
        <source>Current game difficulty (right click to advance)</source>
        <translation>Bieżący poziom trudności (prawy przycisk przełącza na następny)</translation>
    </message>
    <message>
        <source>The all time high score for the current difficulty level</source>
        <translation>Rekord wszech czasów na bieżącym poziomie trudności</translation>
    </message>
    <message>
        <source>The current game score</source>
        <translation>Wynik bieżącej gry</translation>
    </message>
    <message>
        <source>Number of viruses currently on the game map</source>
        <translation>Liczba wirusów, które są teraz na mapie</translation>
    </message>
    <message>
        <source>Sites Hit:</source>
        <translation>Zaliczone:</translation>
    </message>
    <message>
        <source>Reconnects:</source>
        <translation>Połączenia:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Poziom:</translation>
    </message>
    <message>
        <source>Net Lag:</source>
        <translation>Lag:</translation>
    </message>
    <message>
        <source>Current net lag value (duration and status)</source>
        <translation>Bieżący lag sieci (czas trwania i stan)</translation>
    </message>
    <message>
        <source>Current net lag duration (in turns)</source>
        <translation>Bieżący czas trwania lagu sieci (w turach)</translation>
    </message>
    <message>
        <source>High Score:</source>
        <translation>Rekord:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>Viruses:</source>
        <translation>Wirusy:</translation>
    </message>
    <message>
        <source>Current net lag status</source>
        <translation>Bieżący stan lagu sieci</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Backup / Restore</source>
        <translation>Kopia zapasowa / Przywracanie</translation>
    </message>
    <message>
        <source>Anti-Virus Software</source>
        <translation>Program antywirusowy</translation>
    </message>
    <message>
        <source>Software Upgrade</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>Dedicated Line</source>
        <translation>Łącze dedykowane</translation>
    </message>
    <message>
        <source>%1 power-up status</source>
        <translation>Stan wzmocnienia %1</translation>
    </message>
    <message>
        <source>Download Time:</source>
        <translation>Czas pobierania:</translation>
    </message>
    <message>
        <source>Remaining power-up download time (in turns)</source>
        <translation>Pozostały czas pobierania wzmocnienia (w turach)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Player Login...</source>
        <translation>&amp;Logowanie gracza...</translation>
    </message>
    <message>
        <source>&amp;Webmaster Lists...</source>
        <translation>Listy &amp;webmasterów...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Dźwięk</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Siatka</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>S&amp;terowanie...</translation>
    </message>
    <message>
        <source>D&amp;own Servers</source>
        <translation>&amp;Awarie serwerów</translation>
    </message>
    <message>
        <source>Safe &amp;Mode</source>
        <translation>Tryb a&amp;waryjny</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>&amp;Poziom trudności</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>Ł&amp;atwy</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normalny</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Trudny</translation>
    </message>
    <message>
        <source>Night&amp;mare</source>
        <translation>&amp;Koszmarny</translation>
    </message>
    <message>
        <source>&amp;Power-Ups</source>
        <translation>W&amp;zmocnienia</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>&amp;Restart</translation>
    </message>
    <message>
        <source>&amp;Backup/Restore</source>
        <translation>&amp;Kopia zapasowa/Przywracanie</translation>
    </message>
    <message>
        <source>&amp;Anti-Virus Software</source>
        <translation>Program &amp;antywirusowy</translation>
    </message>
    <message>
        <source>&amp;Software Upgrade</source>
        <translation>Ak&amp;tualizacja oprogramowania</translation>
    </message>
    <message>
        <source>&amp;Dedicated Line</source>
        <translation>Łącze &amp;dedykowane</translation>
    </message>
    <message>
        <source>&amp;Power-Up Download</source>
        <translation>&amp;Pobieranie wzmocnienia</translation>
    </message>
    <message>
        <source>S&amp;tarting Site</source>
        <translation>Witryna sta&amp;rtowa</translation>
    </message>
    <message>
        <source>Map Si&amp;ze</source>
        <translation>Rozmiar &amp;mapy</translation>
    </message>
    <message>
        <source>&amp;Tiny (# x #)</source>
        <translation>&amp;Malutka (# x #)</translation>
    </message>
    <message>
        <source>&amp;Small (# x #)</source>
        <translation>Mał&amp;a (# x #)</translation>
    </message>
    <message>
        <source>&amp;Normal (24 x 14)</source>
        <translation>&amp;Normalna (24 x 14)</translation>
    </message>
    <message>
        <source>&amp;Large (# x #)</source>
        <translation>&amp;Duża (# x #)</translation>
    </message>
    <message>
        <source>&amp;Huge (# x #)</source>
        <translation>&amp;Ogromna (# x #)</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;Debugowanie</translation>
    </message>
    <message>
        <source>&amp;Use Debug Log</source>
        <translation>&amp;Używaj dziennika debugowania</translation>
    </message>
    <message>
        <source>&amp;Clear Debug Log</source>
        <translation>&amp;Wyczyść dziennik debugowania</translation>
    </message>
    <message>
        <source>&amp;Mark Debug Log...</source>
        <translation>&amp;Oznacz dziennik debugowania...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;Help...          F1</source>
        <translation>&amp;Pomoc...          F1</translation>
    </message>
    <message>
        <source>How to &amp;Play...</source>
        <translation>&amp;Jak grać...</translation>
    </message>
    <message>
        <source>&amp;Scoring...</source>
        <translation>Pu&amp;nktacja...</translation>
    </message>
    <message>
        <source>&amp;Credits...</source>
        <translation>&amp;Twórcy...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O Ombrix...</translation>
    </message>
</context>
<context>
    <name>frmMsgBox</name>
    <message>
        <source>Site Hit</source>
        <translation>Witryna zaliczona</translation>
    </message>
    <message>
        <source>Player Died</source>
        <translation>Tansy nie żyje</translation>
    </message>
    <message>
        <source>Play again?</source>
        <translation>Jeszcze raz?</translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation>Punkty bonusowe</translation>
    </message>
    <message>
        <source>Extra Reconnect</source>
        <translation>Dodatkowe ponowne połączenie</translation>
    </message>
    <message>
        <source>AddPoints Error</source>
        <translation>Błąd: AddPoints</translation>
    </message>
    <message>
        <source>New Webmaster</source>
        <translation>Nowa webmasterka</translation>
    </message>
    <message>
        <source>Error: LoadOptions</source>
        <translation>Błąd: LoadOptions</translation>
    </message>
    <message>
        <source>Error: DebugOpen</source>
        <translation>Błąd: DebugOpen</translation>
    </message>
    <message>
        <source>Error: SaveOptions</source>
        <translation>Błąd: SaveOptions</translation>
    </message>
    <message>
        <source>Error: LoadHighScoresError</source>
        <translation>Błąd: LoadHighScores</translation>
    </message>
    <message>
        <source>Error: WriteHighScoresError</source>
        <translation>Błąd: WriteHighScores</translation>
    </message>
    <message>
        <source>Start New Game</source>
        <translation>Rozpoczęcie nowej gry</translation>
    </message>
    <message>
        <source>Quit Ombrix</source>
        <translation>Zakończ Ombrix</translation>
    </message>
    <message>
        <source>Change Game Difficulty</source>
        <translation>Zmiana poziomu trudności</translation>
    </message>
    <message>
        <source>Change Starting Site Number</source>
        <translation>Zmiana numeru witryny startowej</translation>
    </message>
    <message>
        <source>Close Log File</source>
        <translation>Zamknięcie pliku dziennika</translation>
    </message>
    <message>
        <source>About Ombrix</source>
        <translation>O Ombrix</translation>
    </message>
    <message>
        <source>Credits for Ombrix</source>
        <translation>Twórcy Ombrix</translation>
    </message>
    <message>
        <source>Controls Help</source>
        <translation>Pomoc do sterowania</translation>
    </message>
    <message>
        <source>No Selection Made</source>
        <translation>Nic nie wybrano</translation>
    </message>
    <message>
        <source>Invalid Profile Name</source>
        <translation>Nieprawidłowa nazwa profilu</translation>
    </message>
    <message>
        <source>Confirm Profile Replace</source>
        <translation>Zastąpić profil?</translation>
    </message>
    <message>
        <source>Delete Control Profile</source>
        <translation>Usuwanie profilu sterowania</translation>
    </message>
    <message>
        <source>Select New Profile</source>
        <translation>Wybór nowego profilu</translation>
    </message>
    <message>
        <source>Save current control settings?</source>
        <translation>Zapisać bieżące ustawienia sterowania?</translation>
    </message>
    <message>
        <source>Clear Current Webmaster List</source>
        <translation>Wyczyść bieżącą listę webmasterów</translation>
    </message>
    <message>
        <source>Clear All Webmaster Lists</source>
        <translation>Wyczyść wszystkie listy webmasterów</translation>
    </message>
    <message>
        <source>Get ready for your next web search!</source>
        <translation>Przygotuj się na kolejne surfowanie po sieci!</translation>
    </message>
    <message>
        <source>Poor little suicidal mouse! Lucky, lucky virus!</source>
        <translation>Biedna mała myszka samobójczyni! Szczęściarz z tego wirusa, oj szczęściarz!</translation>
    </message>
    <message>
        <source>You have been infected by an ombrix! Attempting to restore soul from backup.</source>
        <translation>Zostałaś zainfekowana przez ombrix! Próba przywrócenia duszy z kopii zapasowej.</translation>
    </message>
    <message>
        <source>Walked right into that one, didn&apos;t you?</source>
        <translation>Sama się w to wpakowałaś, co?</translation>
    </message>
    <message>
        <source>That was a trapped link set up by those nasty viruses!  You are dead!</source>
        <translation>To był link-pułapka zastawiony przez te wredne wirusy!  Nie żyjesz!</translation>
    </message>
    <message>
        <source>That link lead you right to an infected site!  You are dead!</source>
        <translation>Ten link zaprowadził cię prosto na zainfekowane pole!  Nie żyjesz!</translation>
    </message>
    <message>
        <source>Sleeping mice make easy prey for those nasty little viruses!</source>
        <translation>Śpiące myszki to łatwy łup dla tych wrednych małych wirusów!</translation>
    </message>
    <message>
        <source>You are one dead little mouse!</source>
        <translation>Jesteś martwą myszką, i to na amen!</translation>
    </message>
    <message>
        <source>Soul file irretrievable! Game Over!</source>
        <translation>Nie da się odzyskać pliku duszy! Koniec gry!</translation>
    </message>
    <message>
        <source>Would you like to play another game?</source>
        <translation>Chcesz zagrać jeszcze raz?</translation>
    </message>
    <message>
        <source>Amazing!  You hit the site without having to link!</source>
        <translation>Niesamowite!  Zaliczyłaś witrynę bez ani jednego linku!</translation>
    </message>
    <message>
        <source>This is unheard of!  You have earned an extra reconnect but you already have the maximum number of reconnects!</source>
        <translation>Coś niesłychanego!  Zdobyłaś dodatkowe ponowne połączenie, ale masz już maksymalną liczbę ponownych połączeń!</translation>
    </message>
    <message>
        <source>Unbelieveable!  You have earned an extra reconnect!</source>
        <translation>Nie do wiary!  Zdobyłaś dodatkowe ponowne połączenie!</translation>
    </message>
    <message>
        <source>Keep going, webmaster!</source>
        <translation>Tak trzymaj, webmasterko!</translation>
    </message>
    <message>
        <source>Well done!  A new high score!</source>
        <translation>Brawo!  Nowy rekord!</translation>
    </message>
    <message>
        <source>You shall be added to the webmaster lists!</source>
        <translation>Trafisz na listy webmasterów!</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, easy difficulty webmaster list?</source>
        <translation>Czy na pewno chcesz całkowicie wyczyścić swoją osobistą listę webmasterów poziomu Łatwego?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, normal difficulty webmaster list?</source>
        <translation>Czy na pewno chcesz całkowicie wyczyścić swoją osobistą listę webmasterów poziomu Normalnego?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, hard difficulty webmaster list?</source>
        <translation>Czy na pewno chcesz całkowicie wyczyścić swoją osobistą listę webmasterów poziomu Trudnego?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, nightmare difficulty webmaster list?</source>
        <translation>Czy na pewno chcesz całkowicie wyczyścić swoją osobistą listę webmasterów poziomu Koszmarnego?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, easy difficulty webmaster list?</source>
        <translation>Czy na pewno chcesz całkowicie wyczyścić listę webmasterów wszech czasów poziomu Łatwego?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, normal difficulty webmaster list?</source>
        <translation>Czy na pewno chcesz całkowicie wyczyścić listę webmasterów wszech czasów poziomu Normalnego?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, hard difficulty webmaster list?</source>
        <translation>Czy na pewno chcesz całkowicie wyczyścić listę webmasterów wszech czasów poziomu Trudnego?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, nightmare difficulty webmaster list?</source>
        <translation>Czy na pewno chcesz całkowicie wyczyścić listę webmasterów wszech czasów poziomu Koszmarnego?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear ALL of the webmaster lists?</source>
        <translation>Czy na pewno chcesz wyczyścić WSZYSTKIE listy webmasterów?</translation>
    </message>
    <message>
        <source>Failed to open high score file</source>
        <translation>Nie udało się otworzyć pliku rekordów</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Przepełnienie</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indeks poza zakresem</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Niezgodność typów</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Błąd wejścia/wyjścia urządzenia</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Dysk pełny</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Odczyt poza końcem pliku</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Błąd dostępu do ścieżki/pliku</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>Failed to open debug log</source>
        <translation>Nie udało się otworzyć dziennika debugowania</translation>
    </message>
    <message>
        <source>Please check file I/O accessability</source>
        <translation>Sprawdź, czy pliki są dostępne do odczytu i zapisu</translation>
    </message>
    <message>
        <source>Starting a new game will end the game in progress.</source>
        <translation>Rozpoczęcie nowej gry zakończy trwającą grę.</translation>
    </message>
    <message>
        <source>Do you want to end the current game?</source>
        <translation>Czy chcesz zakończyć bieżącą grę?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit and loose your game in progress?</source>
        <translation>Czy na pewno chcesz wyjść i stracić trwającą grę?</translation>
    </message>
    <message>
        <source>Changing the game difficulty to easy will start a new game.</source>
        <translation>Zmiana poziomu trudności na Łatwy rozpocznie nową grę.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to normal will start a new game.</source>
        <translation>Zmiana poziomu trudności na Normalny rozpocznie nową grę.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to hard will start a new game.</source>
        <translation>Zmiana poziomu trudności na Trudny rozpocznie nową grę.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to nightmare will start a new game.</source>
        <translation>Zmiana poziomu trudności na Koszmarny rozpocznie nową grę.</translation>
    </message>
    <message>
        <source>Are you sure you want to loose your game in progress?</source>
        <translation>Czy na pewno chcesz stracić trwającą grę?</translation>
    </message>
    <message>
        <source>Would you like to save the existing log file?</source>
        <translation>Czy chcesz zachować istniejący plik dziennika?</translation>
    </message>
    <message>
        <source>Do you want to save your current temporary control profile before selecting a new one?</source>
        <translation>Czy chcesz zapisać bieżący tymczasowy profil sterowania, zanim wybierzesz nowy?</translation>
    </message>
    <message>
        <source>Your current control settings have not been saved as a permant profile and will not be available the next time you launch Ombrix.</source>
        <translation>Bieżące ustawienia sterowania nie zostały zapisane jako stały profil i nie będą dostępne przy następnym uruchomieniu Ombrix.</translation>
    </message>
    <message>
        <source>Do you wish to save them now?  (Click &apos;yes&apos; to create a new control profile or &apos;no&apos; to continue playing with your temporary settings.)</source>
        <translation>Czy chcesz je teraz zapisać?  (Kliknij „Tak”, aby utworzyć nowy profil sterowania, albo „Nie”, aby dalej grać z tymczasowymi ustawieniami.)</translation>
    </message>
    <message>
        <source>Tansy (the mouse character which is you) is controlled entirely by the keyboard.  Included on the controls window is the complete set of commands used to control Tansy and their current settings.  Change the key mappings for those commands by selecting the appropriate command with the mouse and then either pressing the desired key or selecting from the dropdown list to use one of the available special keys.</source>
        <translation>Tansy (myszka, czyli ty) jest sterowana wyłącznie klawiaturą.  W oknie sterowania jest pełny zestaw poleceń, którymi steruje się Tansy, z ich bieżącymi klawiszami.  Aby zmienić klawisz polecenia, zaznacz myszą to polecenie, a potem naciśnij wybrany klawisz albo wybierz z listy rozwijanej jeden z dostępnych klawiszy specjalnych.</translation>
    </message>
    <message>
        <source>You can select one of the default control profiles from the list in the upper left of the window or you can make your own conrol profile.  Custom profiles can be saved using the &apos;Save Profile&apos; button so that it can be easilly recalled by later games.</source>
        <translation>Możesz wybrać jeden z domyślnych profili sterowania z listy w lewym górnym rogu okna albo utworzyć własny profil sterowania.  Własne profile można zapisać przyciskiem „Zapisz profil”, by łatwo przywołać je w kolejnych grach.</translation>
    </message>
    <message>
        <source>Refer to the Ombrix help file for more information about the games commands and how to play Ombrix.</source>
        <translation>Więcej o poleceniach gry i o tym, jak grać w Ombrix, znajdziesz w pliku pomocy Ombrix.</translation>
    </message>
    <message>
        <source>You have not made any selection.</source>
        <translation>Nic nie zostało wybrane.</translation>
    </message>
    <message>
        <source>Please type your selection or choose a selection from the list.  Click &apos;Cancel&apos; to abort.</source>
        <translation>Wpisz swój wybór albo wybierz pozycję z listy.  Kliknij „Anuluj”, aby zrezygnować.</translation>
    </message>
    <message>
        <source>You cannot use a profile name reserved for the default configurations.</source>
        <translation>Nie możesz użyć nazwy profilu zarezerwowanej dla konfiguracji domyślnych.</translation>
    </message>
    <message>
        <source>Please select a different profile name.</source>
        <translation>Wybierz inną nazwę profilu.</translation>
    </message>
    <message>
        <source>(Click &apos;No&apos; to choose a different profile name to save as)</source>
        <translation>(Kliknij „Nie”, aby wybrać inną nazwę profilu do zapisu)</translation>
    </message>
    <message>
        <source>Written by: the Ombrix developers</source>
        <translation>Autorzy: twórcy Ombrix</translation>
    </message>
    <message>
        <source>The source and the latest version come with the Ombrix project&apos;s source tree.</source>
        <translation>Kod źródłowy i najnowsza wersja są dołączone do drzewa źródeł projektu Ombrix.</translation>
    </message>
    <message>
        <source>Thanks to the makers of Qt, eSpeak NG, SoX, LAME and libmpg123,</source>
        <translation>Podziękowania dla twórców Qt, eSpeak NG, SoX, LAME i libmpg123</translation>
    </message>
    <message>
        <source>and to everyone who plays Tansy&apos;s game.</source>
        <translation>oraz dla wszystkich, którzy grają w grę Tansy.</translation>
    </message>
    <message>
        <source>--Game Development--</source>
        <translation>--Tworzenie gry--</translation>
    </message>
    <message>
        <source>Design and Programming . . . . . . the Ombrix developers</source>
        <translation>Projekt i programowanie . . . . . . twórcy Ombrix</translation>
    </message>
    <message>
        <source>Based on . . . . . . the classic terminal chase games by their many authors</source>
        <translation>Na podstawie . . . . . . klasycznych terminalowych gier w pościg i ich licznych autorów</translation>
    </message>
    <message>
        <source>Help file . . . . . . the Ombrix developers</source>
        <translation>Plik pomocy . . . . . . twórcy Ombrix</translation>
    </message>
    <message>
        <source>Cipher code . . . . . . the Ombrix developers</source>
        <translation>Kod szyfrujący . . . . . . twórcy Ombrix</translation>
    </message>
    <message>
        <source>ProgBar object . . . . . . the Ombrix developers, on Qt Widgets</source>
        <translation>Obiekt ProgBar . . . . . . twórcy Ombrix, na Qt Widgets</translation>
    </message>
    <message>
        <source>--Art--</source>
        <translation>--Grafika--</translation>
    </message>
    <message>
        <source>Tansy, Dead Tansy &amp; Infected Server . . . . . . the Ombrix developers</source>
        <translation>Tansy, martwa Tansy i zainfekowany serwer . . . . . . twórcy Ombrix</translation>
    </message>
    <message>
        <source>Virus . . . . . . the Ombrix developers</source>
        <translation>Wirus . . . . . . twórcy Ombrix</translation>
    </message>
    <message>
        <source>--Sound--</source>
        <translation>--Dźwięk--</translation>
    </message>
    <message>
        <source>Computer Voice . . . . . . eSpeak NG, with effects by SoX, encoded by LAME, played by libmpg123 and Qt</source>
        <translation>Głos komputera . . . . . . eSpeak NG, efekty SoX, kodowanie LAME, odtwarzanie libmpg123 i Qt</translation>
    </message>
    <message>
        <source>Congradulations!  You have eluded the viruses and hit site number %1!</source>
        <translation>Gratulacje!  Uciekłaś wirusom i zaliczyłaś witrynę numer %1!</translation>
    </message>
    <message numerus="yes">
        <source>Life program re-initialized. You now have %n reconnects remaining. Get ready to try again!</source>
        <translation>
            <numerusform>Program życia zainicjowany ponownie. Zostało ci jeszcze %n ponowne połączenie. Przygotuj się do kolejnej próby!</numerusform>
            <numerusform>Program życia zainicjowany ponownie. Zostały ci jeszcze %n ponowne połączenia. Przygotuj się do kolejnej próby!</numerusform>
            <numerusform>Program życia zainicjowany ponownie. Zostało ci jeszcze %n ponownych połączeń. Przygotuj się do kolejnej próby!</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus %1 points awarded!</source>
        <translation>Premia punktowa: %1!</translation>
    </message>
    <message numerus="yes">
        <source>Good job!  You hit the site making only %n moves!</source>
        <translation>
            <numerusform>Dobra robota!  Zaliczyłaś witrynę, wykonując tylko %n ruch!</numerusform>
            <numerusform>Dobra robota!  Zaliczyłaś witrynę, wykonując tylko %n ruchy!</numerusform>
            <numerusform>Dobra robota!  Zaliczyłaś witrynę, wykonując tylko %n ruchów!</numerusform>
        </translation>
    </message>
    <message>
        <source>You get %1 extra points instead!</source>
        <translation>W zamian dostajesz dodatkowe punkty: %1!</translation>
    </message>
    <message>
        <source>Invalid score event [%1]</source>
        <translation>Nieprawidłowe zdarzenie punktacji [%1]</translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation>Błąd nr %1</translation>
    </message>
    <message>
        <source>Error opening the options file (%1).  Default game option profile will be used.</source>
        <translation>Błąd otwarcia pliku opcji (%1).  Zostanie użyty domyślny profil opcji gry.</translation>
    </message>
    <message>
        <source>Error (%1): %2</source>
        <translation>Błąd (%1): %2</translation>
    </message>
    <message>
        <source>Error saving the options file (%1).  Your settings of this session could not be kept.</source>
        <translation>Błąd zapisu pliku opcji (%1).  Nie udało się zachować ustawień z tej sesji.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message numerus="yes">
        <source>Would you like to abandon your current game and start a new one with %n sites already hit?</source>
        <translation>
            <numerusform>Czy chcesz porzucić bieżącą grę i zacząć nową z %n zaliczoną już witryną?</numerusform>
            <numerusform>Czy chcesz porzucić bieżącą grę i zacząć nową z %n zaliczonymi już witrynami?</numerusform>
            <numerusform>Czy chcesz porzucić bieżącą grę i zacząć nową z %n zaliczonymi już witrynami?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite your existing %1 profile?</source>
        <translation>Czy na pewno chcesz nadpisać istniejący profil %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the &apos;%1&apos; control profile?</source>
        <translation>Czy na pewno chcesz usunąć profil sterowania „%1”?</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>A copy of the damaged file was kept as %1.</source>
        <translation>Kopię uszkodzonego pliku zachowano jako %1.</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be made (%1); it is not replaced until one can be.</source>
        <translation>Nie udało się zrobić kopii uszkodzonego pliku (%1); nie zostanie on zastąpiony, dopóki kopia nie będzie możliwa.</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Ścieżka: %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Error: DebugWrite</source>
        <translation>Błąd: DebugWrite</translation>
    </message>
    <message>
        <source>Writing the debug log failed (%1).  The log stops here and goes on after a line marking the gap once it can be written again.</source>
        <translation>Zapis dziennika debugowania nie powiódł się (%1).  Dziennik zatrzymuje się tutaj i ruszy dalej po wierszu oznaczającym lukę, gdy znów będzie można do niego pisać.</translation>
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
        <translation>Wpisz swój wybór lub go kliknij</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Save Control Profile As</source>
        <translation>Zapisz profil sterowania jako</translation>
    </message>
</context>
</TS>
