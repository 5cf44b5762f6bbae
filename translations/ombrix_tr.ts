<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Announcer</name>
    <message>
        <source>up</source>
        <translation>yukarı</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>sağ üst</translation>
    </message>
    <message>
        <source>right</source>
        <translation>sağ</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>sağ alt</translation>
    </message>
    <message>
        <source>down</source>
        <translation>aşağı</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>sol alt</translation>
    </message>
    <message>
        <source>left</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>sol üst</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>mavi</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>sarı</translation>
    </message>
    <message>
        <source>red</source>
        <translation>kırmızı</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>zaman aşımı</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 yukarı</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 aşağı</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 sola</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 sağa</translation>
    </message>
    <message>
        <source>on her cell</source>
        <translation>kendi karesinde</translation>
    </message>
    <message>
        <source>1 virus left</source>
        <translation>1 virüs kaldı</translation>
    </message>
    <message>
        <source>%1 viruses left</source>
        <translation>%1 virüs kaldı</translation>
    </message>
    <message>
        <source>nearest virus: %1; %2</source>
        <translation>en yakın virüs: %1; %2</translation>
    </message>
    <message>
        <source>the link landed on an infected cell</source>
        <translation>link enfekte bir kareye düştü</translation>
    </message>
    <message>
        <source>the link landed on a virus</source>
        <translation>link bir virüsün üstüne düştü</translation>
    </message>
    <message>
        <source>she walked onto an infected cell</source>
        <translation>enfekte bir kareye adım attı</translation>
    </message>
    <message>
        <source>she walked onto a virus</source>
        <translation>bir virüsün üstüne yürüdü</translation>
    </message>
    <message>
        <source>a virus caught her waiting</source>
        <translation>beklerken bir virüse yakalandı</translation>
    </message>
    <message>
        <source>a virus reached her</source>
        <translation>bir virüs ona ulaştı</translation>
    </message>
    <message>
        <source>1 reconnect left</source>
        <translation>1 yeniden bağlanma hakkı kaldı</translation>
    </message>
    <message>
        <source>%1 reconnects left</source>
        <translation>%1 yeniden bağlanma hakkı kaldı</translation>
    </message>
    <message>
        <source>Tansy</source>
        <translation>Tansy</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>virüs</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>enfekte kare</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>satır %1, sütun %2</translation>
    </message>
    <message>
        <source>No game is running: F2 starts a new game</source>
        <translation>Süren oyun yok: F2 yeni oyun başlatır</translation>
    </message>
    <message>
        <source>Can&apos;t move there</source>
        <translation>Oraya gidilemez</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>Adım: %1</translation>
    </message>
    <message>
        <source>Waiting until the site ends</source>
        <translation>Site bitene kadar bekleniyor</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Bir tur durdu</translation>
    </message>
    <message>
        <source>Link refused: timed out</source>
        <translation>Link reddedildi: zaman aşımı</translation>
    </message>
    <message>
        <source>Linked to %1</source>
        <translation>Link ile atlandı: %1</translation>
    </message>
    <message>
        <source>Power-ups are not available</source>
        <translation>Güçlendiriciler kullanılamıyor</translation>
    </message>
    <message>
        <source>No command on this key</source>
        <translation>Bu tuşta komut yok</translation>
    </message>
    <message>
        <source>A virus died on an infected cell</source>
        <translation>Bir virüs enfekte karede öldü</translation>
    </message>
    <message>
        <source>%1 viruses died on infected cells</source>
        <translation>%1 virüs enfekte karelerde öldü</translation>
    </message>
    <message>
        <source>Score %L1, up %L2</source>
        <translation>Puan %L1, artış %L2</translation>
    </message>
    <message>
        <source>Extra reconnect</source>
        <translation>Ek yeniden bağlanma</translation>
    </message>
    <message>
        <source>Site %1 hit</source>
        <translation>%1. site temizlendi</translation>
    </message>
    <message>
        <source>Tansy died: %1</source>
        <translation>Tansy öldü: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Oyun bitti</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Yeni oyun</translation>
    </message>
    <message>
        <source>New site: Tansy at %1</source>
        <translation>Yeni site: Tansy %1 konumunda</translation>
    </message>
    <message>
        <source>Net lag timed out: no more links on this site</source>
        <translation>Ağ gecikmesinde zaman aşımı: bu sitede artık link yok</translation>
    </message>
    <message>
        <source>Net lag %1</source>
        <translation>Ağ gecikmesi %1</translation>
    </message>
    <message>
        <source>Tansy at %1</source>
        <translation>Tansy %1 konumunda</translation>
    </message>
    <message>
        <source>top</source>
        <translation>üst</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>alt</translation>
    </message>
    <message>
        <source>at the edge: %1</source>
        <translation>kenarda: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no virus</source>
        <translation>virüs yok</translation>
    </message>
    <message>
        <source>viruses %1</source>
        <translation>virüsler: %1</translation>
    </message>
    <message>
        <source>infected cells next to her: %1</source>
        <translation>yanındaki enfekte kareler: %1</translation>
    </message>
    <message>
        <source>%1 in column %2</source>
        <translation>%1, sütun %2</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Satır %1: %2</translation>
    </message>
    <message>
        <source>%1 in row %2</source>
        <translation>%1, satır %2</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Sütun %1: %2</translation>
    </message>
    <message>
        <source>Score %L1</source>
        <translation>Puan %L1</translation>
    </message>
    <message>
        <source>sites hit %1</source>
        <translation>temizlenen siteler %1</translation>
    </message>
    <message>
        <source>no reconnect left</source>
        <translation>yeniden bağlanma hakkı kalmadı</translation>
    </message>
    <message>
        <source>no net lag on Easy</source>
        <translation>Kolay seviyede ağ gecikmesi yok</translation>
    </message>
    <message>
        <source>net lag %1, %2</source>
        <translation>ağ gecikmesi %1, %2</translation>
    </message>
    <message>
        <source>difficulty %1</source>
        <translation>zorluk %1</translation>
    </message>
    <message>
        <source>in blue</source>
        <translation>mavi renkte</translation>
    </message>
    <message>
        <source>in red: the most viruses a site holds</source>
        <translation>kırmızı renkte: bir sitedeki en fazla virüs sayısı</translation>
    </message>
    <message>
        <source>black: timed out</source>
        <translation>siyah: zaman aşımı</translation>
    </message>
    <message>
        <source>red band</source>
        <translation>kırmızı seviye</translation>
    </message>
    <message>
        <source>yellow band</source>
        <translation>sarı seviye</translation>
    </message>
    <message>
        <source>blue band</source>
        <translation>mavi seviye</translation>
    </message>
    <message>
        <source>no lag</source>
        <translation>gecikme yok</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>satır %1 sütun %2</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>en yakın %1</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Engellendi</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Bekleniyor</translation>
    </message>
    <message>
        <source>Link refused, timed out</source>
        <translation>Link reddedildi, zaman aşımı</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>Link: %1</translation>
    </message>
    <message>
        <source>No power-ups</source>
        <translation>Güçlendirici yok</translation>
    </message>
    <message>
        <source>No command</source>
        <translation>Komut yok</translation>
    </message>
    <message>
        <source>crash %1</source>
        <translation>çarpışma %1</translation>
    </message>
    <message>
        <source>virus died</source>
        <translation>virüs öldü</translation>
    </message>
    <message>
        <source>%1 viruses died</source>
        <translation>%1 virüs öldü</translation>
    </message>
    <message>
        <source>+%L1</source>
        <translation>+%L1</translation>
    </message>
    <message>
        <source>extra reconnect</source>
        <translation>ek yeniden bağlanma</translation>
    </message>
    <message>
        <source>site %1 hit</source>
        <translation>%1. site temizlendi</translation>
    </message>
    <message>
        <source>dead, %1</source>
        <translation>öldü, %1</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>oyun bitti</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>yeni oyun</translation>
    </message>
    <message>
        <source>new site, %1</source>
        <translation>yeni site, %1</translation>
    </message>
    <message>
        <source>lag timed out</source>
        <translation>gecikme: zaman aşımı</translation>
    </message>
    <message>
        <source>lag %1</source>
        <translation>gecikme %1</translation>
    </message>
    <message>
        <source>%1 viruses crashed at %2</source>
        <translation>%1 virüs çarpıştı: %2</translation>
    </message>
    <message>
        <source>top edge</source>
        <translation>üst kenar</translation>
    </message>
    <message>
        <source>bottom edge</source>
        <translation>alt kenar</translation>
    </message>
    <message>
        <source>left edge</source>
        <translation>sol kenar</translation>
    </message>
    <message>
        <source>right edge</source>
        <translation>sağ kenar</translation>
    </message>
    <message>
        <source>%1 viruses: %2</source>
        <translation>%1 virüs: %2</translation>
    </message>
    <message>
        <source>no infected cell</source>
        <translation>enfekte kare yok</translation>
    </message>
    <message>
        <source>%1 infected: %2</source>
        <translation>%1 enfekte kare: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>edge, %1</source>
        <translation>kenar, %1</translation>
    </message>
    <message>
        <source>Speech terse</source>
        <translation>Kısa konuşma</translation>
    </message>
    <message>
        <source>Speech normal</source>
        <translation>Normal konuşma</translation>
    </message>
    <message>
        <source>Speech full</source>
        <translation>Ayrıntılı konuşma</translation>
    </message>
    <message>
        <source>With the screen reader&apos;s desktop layout the keypad is the screen reader&apos;s, Num Lock on or off: play on the digit keys above the letters. F1 has the details</source>
        <translation>Ekran okuyucunun masaüstü düzeninde sayısal tuş takımı, Num Lock açık olsun kapalı olsun, ekran okuyucuya aittir: harflerin üstündeki rakam tuşlarıyla oyna. Ayrıntılar F1&apos;de</translation>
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

Ombrix klavyeyle oynanan sıra tabanlı bir oyundur: fare Tansy&apos;yi
site boyunca yönlendir ve onu kovalayan virüsleri birbirine
çarptır.

Seçeneksiz çalıştırıldığında oyun penceresini açar. Oyun seçeneklerini,
webmaster listelerini ve hata ayıklama günlüğünü ${XDG_DATA_HOME:-~/.local/share}/ombrix içinde tutar.

  -h, --help     bu yardımı göster ve çık
  -V, --version  sürümü göster ve çık

-platform gibi Qt&apos;nin kendi seçenekleri de kabul edilir.
Oyunda F1 tam yardımı açar; ayrıca bkz. ombrix(6).
</translation>
    </message>
    <message>
        <source>ombrix: cannot open the display %1 to show the game on
</source>
        <translation>ombrix: oyunu göstermek için %1 ekranı açılamıyor
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: DISPLAY is not set
</source>
        <translation>ombrix: oyunu gösterecek ekran yok: DISPLAY ayarlanmamış
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set
</source>
        <translation>ombrix: oyunu gösterecek ekran yok: ne DISPLAY ne de WAYLAND_DISPLAY ayarlanmış
</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>not a plain file (a folder, a device, a pipe or a socket); it is left alone</source>
        <translation>düz bir dosya değil (bir klasör, aygıt, boru ya da soket); olduğu gibi bırakılır</translation>
    </message>
    <message>
        <source>larger than 64 MB, more than any file of the game; it is left alone</source>
        <translation>64 MB&apos;tan büyük, oyunun her dosyasından büyük; olduğu gibi bırakılır</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Ombrix is already running from this folder (process %1).  Close it before starting another.</source>
        <translation>Ombrix bu klasörden zaten çalışıyor (süreç %1).  Yenisini başlatmadan önce onu kapat.</translation>
    </message>
    <message>
        <source>Ombrix is already running from this folder.  Close it before starting another.</source>
        <translation>Ombrix bu klasörden zaten çalışıyor.  Yenisini başlatmadan önce onu kapat.</translation>
    </message>
</context>
<context>
    <name>MapAccessible</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, satır %2, sütun %3</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Harita</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>sütun %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>satır %1</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>zaman aşımı</translation>
    </message>
    <message>
        <source>red</source>
        <translation>kırmızı</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>sarı</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>mavi</translation>
    </message>
    <message>
        <source>Net lag</source>
        <translation>Ağ gecikmesi</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 band</source>
        <translation>seviye: %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>virüs</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>enfekte kare</translation>
    </message>
    <message>
        <source>dead Tansy</source>
        <translation>ölü Tansy</translation>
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
        <translation>Sayısal Tuş Takımı (Varsayılan)</translation>
    </message>
    <message>
        <source>Keyboard Left</source>
        <translation>Klavye Sol</translation>
    </message>
    <message>
        <source>Keyboard Right</source>
        <translation>Klavye Sağ</translation>
    </message>
    <message>
        <source>Old School (larn)</source>
        <translation>Eski Usul (larn)</translation>
    </message>
    <message>
        <source>(Temporary)</source>
        <translation>(Geçici)</translation>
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
        <translation>Boşluk</translation>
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
        <translation>Başka bir rastgele sunucuya link ile atlamak için bir tuş seç ya da bas</translation>
    </message>
    <message>
        <source>Down/Left:  </source>
        <translation>Sol alt:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/left</source>
        <translation>Çapraz sol alta gitmek için bir tuş seç ya da bas</translation>
    </message>
    <message>
        <source>Down:  </source>
        <translation>Aşağı:  </translation>
    </message>
    <message>
        <source>Select or type a key to move down</source>
        <translation>Aşağı gitmek için bir tuş seç ya da bas</translation>
    </message>
    <message>
        <source>Down/Right:  </source>
        <translation>Sağ alt:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/right</source>
        <translation>Çapraz sağ alta gitmek için bir tuş seç ya da bas</translation>
    </message>
    <message>
        <source>Left:  </source>
        <translation>Sol:  </translation>
    </message>
    <message>
        <source>Select or type a key to move left</source>
        <translation>Sola gitmek için bir tuş seç ya da bas</translation>
    </message>
    <message>
        <source>Pause:  </source>
        <translation>Dur:  </translation>
    </message>
    <message>
        <source>Select or type a key to pause for one turn</source>
        <translation>Bir tur durmak için bir tuş seç ya da bas</translation>
    </message>
    <message>
        <source>Right:  </source>
        <translation>Sağ:  </translation>
    </message>
    <message>
        <source>Select or type a key to move right</source>
        <translation>Sağa gitmek için bir tuş seç ya da bas</translation>
    </message>
    <message>
        <source>Up/Left:  </source>
        <translation>Sol üst:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/left</source>
        <translation>Çapraz sol üste gitmek için bir tuş seç ya da bas</translation>
    </message>
    <message>
        <source>Up:  </source>
        <translation>Yukarı:  </translation>
    </message>
    <message>
        <source>Select or type a key to move up</source>
        <translation>Yukarı gitmek için bir tuş seç ya da bas</translation>
    </message>
    <message>
        <source>Up/Right:  </source>
        <translation>Sağ üst:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/right</source>
        <translation>Çapraz sağ üste gitmek için bir tuş seç ya da bas</translation>
    </message>
    <message>
        <source>Wait:  </source>
        <translation>Bekle:  </translation>
    </message>
    <message>
        <source>Select or type a key to wait until end of level</source>
        <translation>Site bitene kadar beklemek için bir tuş seç ya da bas</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Kontroller</translation>
    </message>
    <message>
        <source>Select a saved profile to change your current control settings</source>
        <translation>Geçerli kontrol ayarlarını değiştirmek için kayıtlı bir profil seç</translation>
    </message>
    <message>
        <source>Control Profile:  </source>
        <translation>Kontrol profili:  </translation>
    </message>
    <message>
        <source>Save &amp;Profile</source>
        <translation>&amp;Profili Kaydet</translation>
    </message>
    <message>
        <source>Save your current control profile so it can be recalled later</source>
        <translation>Geçerli kontrol profilini daha sonra geri çağırmak üzere kaydet</translation>
    </message>
    <message>
        <source>&amp;Delete Profile</source>
        <translation>Profili &amp;Sil</translation>
    </message>
    <message>
        <source>Delete the currently selected user control profile</source>
        <translation>Seçili kullanıcı kontrol profilini sil</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Uygula</translation>
    </message>
    <message>
        <source>Set your current profile selection and return to the game</source>
        <translation>Seçtiğin profili uygula ve oyuna dön</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>İpt&amp;al</translation>
    </message>
    <message>
        <source>Abort any changes to your control profile and return to game</source>
        <translation>Kontrol profilindeki tüm değişikliklerden vazgeç ve oyuna dön</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Help about how to use the control mapping feature</source>
        <translation>Tuş atama özelliğinin nasıl kullanılacağına dair yardım</translation>
    </message>
</context>
<context>
    <name>frmDebugMark</name>
    <message>
        <source>Mark Debug Log</source>
        <translation>Hata Ayıklama Günlüğüne Not Düş</translation>
    </message>
    <message>
        <source>Type your comment to be placed with a time stamped marker into the debug log:</source>
        <translation>Hata ayıklama günlüğüne zaman damgalı bir işaretle birlikte yazılacak notunu gir:</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Tarih Saat</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>İpt&amp;al</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Ombrix Help</source>
        <translation>Ombrix Yardımı</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help file not found&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; should be in the game&apos;s folder, %2.&lt;/p&gt;&lt;p&gt;Starting the game with its launcher, &lt;tt&gt;ombrix&lt;/tt&gt;, links it there.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Yardım dosyası bulunamadı&lt;/h2&gt;&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; yardım dosyası oyunun klasöründe, %2 içinde olmalı.&lt;/p&gt;&lt;p&gt;Oyunu başlatıcısı &lt;tt&gt;ombrix&lt;/tt&gt; ile başlatmak onu oraya bağlar.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>frmHighScore</name>
    <message>
        <source>Webmaster Lists</source>
        <translation>Webmaster Listeleri</translation>
    </message>
    <message>
        <source>Webmaster Name</source>
        <translation>Webmaster Adı</translation>
    </message>
    <message>
        <source>Sites Hit</source>
        <translation>Siteler</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puan</translation>
    </message>
    <message>
        <source>Enter player name</source>
        <translation>Oyuncu adını gir</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Zorluk:</translation>
    </message>
    <message>
        <source>View the Easy difficulty webmaster list</source>
        <translation>Kolay seviyenin webmaster listesini göster</translation>
    </message>
    <message>
        <source>View the Normal difficulty webmaster list</source>
        <translation>Normal seviyenin webmaster listesini göster</translation>
    </message>
    <message>
        <source>View the Hard difficulty webmaster list</source>
        <translation>Zor seviyenin webmaster listesini göster</translation>
    </message>
    <message>
        <source>View the Nightmare difficulty webmaster list</source>
        <translation>Kâbus seviyesinin webmaster listesini göster</translation>
    </message>
    <message>
        <source>Score Board:</source>
        <translation>Skor Tablosu:</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Kişisel</translation>
    </message>
    <message>
        <source>View your personal webmaster lists</source>
        <translation>Kişisel webmaster listelerini göster</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Tüm Zamanlar</translation>
    </message>
    <message>
        <source>View the all time higest webmaster lists</source>
        <translation>Tüm zamanların en yüksek webmaster listelerini göster</translation>
    </message>
    <message>
        <source>Clear &amp;Current List</source>
        <translation>&amp;Geçerli Listeyi Temizle</translation>
    </message>
    <message>
        <source>Clear the currently displayed webmaster list</source>
        <translation>Gösterilen webmaster listesini temizle</translation>
    </message>
    <message>
        <source>Clear &amp;All Webmaster Lists</source>
        <translation>&amp;Tüm Webmaster Listelerini Temizle</translation>
    </message>
    <message>
        <source>Clear the webmaster lists for all difficulties</source>
        <translation>Tüm zorlukların webmaster listelerini temizle</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Bitti</translation>
    </message>
    <message>
        <source>Return to game</source>
        <translation>Oyuna dön</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: boş</translation>
    </message>
    <message>
        <source>%1: %2, sites hit %3, score %4</source>
        <translation>%1: %2, temizlenen siteler %3, puan %4</translation>
    </message>
    <message>
        <source>Your name for place %1</source>
        <translation>%1. sıra için adın</translation>
    </message>
    <message>
        <source>You made the list: type your name, then press Enter and Done</source>
        <translation>Listeye girdin: adını yaz, sonra Enter&apos;a ve Bitti&apos;ye bas</translation>
    </message>
    <message>
        <source>Name in place %1</source>
        <translation>%1. sıradaki ad</translation>
    </message>
    <message>
        <source>%1 stored in place %2</source>
        <translation>%1, %2. sıraya kaydedildi</translation>
    </message>
    <message>
        <source>Stored without a name in place %1</source>
        <translation>Adsız olarak %1. sıraya kaydedildi</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Easy</source>
        <translation>Kolay</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Zor</translation>
    </message>
    <message>
        <source>Nightmare</source>
        <translation>Kâbus</translation>
    </message>
    <message>
        <source>Number of sites already hit</source>
        <translation>Şimdiye kadar temizlenen site sayısı</translation>
    </message>
    <message>
        <source>Number of remaining reconnects</source>
        <translation>Kalan yeniden bağlanma hakkı sayısı</translation>
    </message>
    <message>
        <source>Current game difficulty (right click to advance)</source>
        <translation>Oyunun geçerli zorluğu (sağ tık bir sonrakine geçer)</translation>
    </message>
    <message>
        <source>The all time high score for the current difficulty level</source>
        <translation>Geçerli zorluk seviyesinin tüm zamanlar rekoru</translation>
    </message>
    <message>
        <source>The current game score</source>
        <translation>Bu oyunun puanı</translation>
    </message>
    <message>
        <source>Number of viruses currently on the game map</source>
        <translation>Şu an haritadaki virüs sayısı</translation>
    </message>
    <message>
        <source>Sites Hit:</source>
        <translation>Siteler:</translation>
    </message>
    <message>
        <source>Reconnects:</source>
        <translation>Bağlanma:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Zorluk:</translation>
    </message>
    <message>
        <source>Net Lag:</source>
        <translation>Lag:</translation>
    </message>
    <message>
        <source>Current net lag value (duration and status)</source>
        <translation>Geçerli ağ gecikmesi değeri (süre ve durum)</translation>
    </message>
    <message>
        <source>Current net lag duration (in turns)</source>
        <translation>Geçerli ağ gecikmesi süresi (tur olarak)</translation>
    </message>
    <message>
        <source>High Score:</source>
        <translation>Rekor:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puan:</translation>
    </message>
    <message>
        <source>Viruses:</source>
        <translation>Virüsler:</translation>
    </message>
    <message>
        <source>Current net lag status</source>
        <translation>Geçerli ağ gecikmesi durumu</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Yeniden Başlatma</translation>
    </message>
    <message>
        <source>Backup / Restore</source>
        <translation>Yedekleme / Geri Yükleme</translation>
    </message>
    <message>
        <source>Anti-Virus Software</source>
        <translation>Antivirüs Yazılımı</translation>
    </message>
    <message>
        <source>Software Upgrade</source>
        <translation>Yazılım Yükseltme</translation>
    </message>
    <message>
        <source>Dedicated Line</source>
        <translation>Özel Hat</translation>
    </message>
    <message>
        <source>%1 power-up status</source>
        <translation>%1 güçlendiricisinin durumu</translation>
    </message>
    <message>
        <source>Download Time:</source>
        <translation>İndirme Süresi:</translation>
    </message>
    <message>
        <source>Remaining power-up download time (in turns)</source>
        <translation>Güçlendiricinin kalan indirme süresi (tur olarak)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Oyun</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Yeni Oyun</translation>
    </message>
    <message>
        <source>&amp;Player Login...</source>
        <translation>Oyuncu &amp;Girişi...</translation>
    </message>
    <message>
        <source>&amp;Webmaster Lists...</source>
        <translation>&amp;Webmaster Listeleri...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Seçenekler</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ses</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>Izg&amp;ara</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>&amp;Kontroller...</translation>
    </message>
    <message>
        <source>D&amp;own Servers</source>
        <translation>Çökmüş S&amp;unucular</translation>
    </message>
    <message>
        <source>Safe &amp;Mode</source>
        <translation>Güvenli &amp;Mod</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>&amp;Zorluk</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Kolay</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Zor</translation>
    </message>
    <message>
        <source>Night&amp;mare</source>
        <translation>Kâ&amp;bus</translation>
    </message>
    <message>
        <source>&amp;Power-Ups</source>
        <translation>&amp;Güçlendiriciler</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>&amp;Yeniden Başlatma</translation>
    </message>
    <message>
        <source>&amp;Backup/Restore</source>
        <translation>Y&amp;edekleme/Geri Yükleme</translation>
    </message>
    <message>
        <source>&amp;Anti-Virus Software</source>
        <translation>&amp;Antivirüs Yazılımı</translation>
    </message>
    <message>
        <source>&amp;Software Upgrade</source>
        <translation>Yazılım Yü&amp;kseltme</translation>
    </message>
    <message>
        <source>&amp;Dedicated Line</source>
        <translation>Özel &amp;Hat</translation>
    </message>
    <message>
        <source>&amp;Power-Up Download</source>
        <translation>Güçlendirici İn&amp;dirme</translation>
    </message>
    <message>
        <source>S&amp;tarting Site</source>
        <translation>&amp;Başlangıç Sitesi</translation>
    </message>
    <message>
        <source>Map Si&amp;ze</source>
        <translation>&amp;Harita Boyutu</translation>
    </message>
    <message>
        <source>&amp;Tiny (# x #)</source>
        <translation>&amp;Minik (# x #)</translation>
    </message>
    <message>
        <source>&amp;Small (# x #)</source>
        <translation>&amp;Küçük (# x #)</translation>
    </message>
    <message>
        <source>&amp;Normal (24 x 14)</source>
        <translation>&amp;Normal (24 x 14)</translation>
    </message>
    <message>
        <source>&amp;Large (# x #)</source>
        <translation>&amp;Büyük (# x #)</translation>
    </message>
    <message>
        <source>&amp;Huge (# x #)</source>
        <translation>&amp;Dev (# x #)</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;Hata Ayıklama</translation>
    </message>
    <message>
        <source>&amp;Use Debug Log</source>
        <translation>Hata Ayıklama Günlüğünü &amp;Kullan</translation>
    </message>
    <message>
        <source>&amp;Clear Debug Log</source>
        <translation>Hata Ayıklama Günlüğünü &amp;Temizle</translation>
    </message>
    <message>
        <source>&amp;Mark Debug Log...</source>
        <translation>Hata Ayıklama Günlüğüne &amp;Not Düş...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Help...          F1</source>
        <translation>&amp;Yardım...          F1</translation>
    </message>
    <message>
        <source>How to &amp;Play...</source>
        <translation>&amp;Nasıl Oynanır...</translation>
    </message>
    <message>
        <source>&amp;Scoring...</source>
        <translation>&amp;Puanlama...</translation>
    </message>
    <message>
        <source>&amp;Credits...</source>
        <translation>&amp;Emeği Geçenler...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ombrix &amp;Hakkında...</translation>
    </message>
</context>
<context>
    <name>frmMsgBox</name>
    <message>
        <source>Site Hit</source>
        <translation>Site Temizlendi</translation>
    </message>
    <message>
        <source>Player Died</source>
        <translation>Oyuncu Öldü</translation>
    </message>
    <message>
        <source>Play again?</source>
        <translation>Tekrar oynansın mı?</translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation>Bonus Puan</translation>
    </message>
    <message>
        <source>Extra Reconnect</source>
        <translation>Ek Yeniden Bağlanma</translation>
    </message>
    <message>
        <source>AddPoints Error</source>
        <translation>Hata: AddPoints</translation>
    </message>
    <message>
        <source>New Webmaster</source>
        <translation>Yeni Webmaster</translation>
    </message>
    <message>
        <source>Error: LoadOptions</source>
        <translation>Hata: LoadOptions</translation>
    </message>
    <message>
        <source>Error: DebugOpen</source>
        <translation>Hata: DebugOpen</translation>
    </message>
    <message>
        <source>Error: SaveOptions</source>
        <translation>Hata: SaveOptions</translation>
    </message>
    <message>
        <source>Error: LoadHighScoresError</source>
        <translation>Hata: LoadHighScores</translation>
    </message>
    <message>
        <source>Error: WriteHighScoresError</source>
        <translation>Hata: WriteHighScores</translation>
    </message>
    <message>
        <source>Start New Game</source>
        <translation>Yeni Oyun Başlat</translation>
    </message>
    <message>
        <source>Quit Ombrix</source>
        <translation>Ombrix&apos;ten Çık</translation>
    </message>
    <message>
        <source>Change Game Difficulty</source>
        <translation>Oyun Zorluğunu Değiştir</translation>
    </message>
    <message>
        <source>Change Starting Site Number</source>
        <translation>Başlangıç Sitesi Numarasını Değiştir</translation>
    </message>
    <message>
        <source>Close Log File</source>
        <translation>Günlük Dosyasını Kapat</translation>
    </message>
    <message>
        <source>About Ombrix</source>
        <translation>Ombrix Hakkında</translation>
    </message>
    <message>
        <source>Credits for Ombrix</source>
        <translation>Ombrix&apos;in Emeği Geçenleri</translation>
    </message>
    <message>
        <source>Controls Help</source>
        <translation>Kontroller Yardımı</translation>
    </message>
    <message>
        <source>No Selection Made</source>
        <translation>Seçim Yapılmadı</translation>
    </message>
    <message>
        <source>Invalid Profile Name</source>
        <translation>Geçersiz Profil Adı</translation>
    </message>
    <message>
        <source>Confirm Profile Replace</source>
        <translation>Profil Değiştirmeyi Onayla</translation>
    </message>
    <message>
        <source>Delete Control Profile</source>
        <translation>Kontrol Profilini Sil</translation>
    </message>
    <message>
        <source>Select New Profile</source>
        <translation>Yeni Profil Seç</translation>
    </message>
    <message>
        <source>Save current control settings?</source>
        <translation>Geçerli kontrol ayarları kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Clear Current Webmaster List</source>
        <translation>Geçerli Webmaster Listesini Temizle</translation>
    </message>
    <message>
        <source>Clear All Webmaster Lists</source>
        <translation>Tüm Webmaster Listelerini Temizle</translation>
    </message>
    <message>
        <source>Get ready for your next web search!</source>
        <translation>Bir sonraki web aramana hazır ol!</translation>
    </message>
    <message>
        <source>Poor little suicidal mouse! Lucky, lucky virus!</source>
        <translation>Zavallı küçük intiharcı fare! Şanslı mı şanslı virüs!</translation>
    </message>
    <message>
        <source>You have been infected by an ombrix! Attempting to restore soul from backup.</source>
        <translation>Bir ombrix seni enfekte etti! Ruh yedekten geri yüklenmeye çalışılıyor.</translation>
    </message>
    <message>
        <source>Walked right into that one, didn&apos;t you?</source>
        <translation>Resmen kendi ayağınla gittin, değil mi?</translation>
    </message>
    <message>
        <source>That was a trapped link set up by those nasty viruses!  You are dead!</source>
        <translation>O, sinsi virüslerin kurduğu tuzaklı bir linkti!  Öldün!</translation>
    </message>
    <message>
        <source>That link lead you right to an infected site!  You are dead!</source>
        <translation>O link seni doğruca enfekte bir kareye götürdü!  Öldün!</translation>
    </message>
    <message>
        <source>Sleeping mice make easy prey for those nasty little viruses!</source>
        <translation>Uyuyan fareler, o sinsi küçük virüsler için kolay avdır!</translation>
    </message>
    <message>
        <source>You are one dead little mouse!</source>
        <translation>Tam anlamıyla ölü bir minik faresin!</translation>
    </message>
    <message>
        <source>Soul file irretrievable! Game Over!</source>
        <translation>Ruh dosyası kurtarılamıyor! Oyun Bitti!</translation>
    </message>
    <message>
        <source>Would you like to play another game?</source>
        <translation>Bir oyun daha oynamak ister misin?</translation>
    </message>
    <message>
        <source>Amazing!  You hit the site without having to link!</source>
        <translation>İnanılmaz!  Siteyi hiç link kullanmadan temizledin!</translation>
    </message>
    <message>
        <source>This is unheard of!  You have earned an extra reconnect but you already have the maximum number of reconnects!</source>
        <translation>Böylesi görülmedi!  Ek bir yeniden bağlanma hakkı kazandın ama zaten en fazla sayıda hakkın var!</translation>
    </message>
    <message>
        <source>Unbelieveable!  You have earned an extra reconnect!</source>
        <translation>İnanılır gibi değil!  Ek bir yeniden bağlanma hakkı kazandın!</translation>
    </message>
    <message>
        <source>Keep going, webmaster!</source>
        <translation>Böyle devam, webmaster!</translation>
    </message>
    <message>
        <source>Well done!  A new high score!</source>
        <translation>Aferin!  Yeni bir rekor!</translation>
    </message>
    <message>
        <source>You shall be added to the webmaster lists!</source>
        <translation>Webmaster listelerine ekleneceksin!</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, easy difficulty webmaster list?</source>
        <translation>Kolay seviyedeki kişisel webmaster listeni tamamen temizlemek istediğine emin misin?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, normal difficulty webmaster list?</source>
        <translation>Normal seviyedeki kişisel webmaster listeni tamamen temizlemek istediğine emin misin?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, hard difficulty webmaster list?</source>
        <translation>Zor seviyedeki kişisel webmaster listeni tamamen temizlemek istediğine emin misin?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, nightmare difficulty webmaster list?</source>
        <translation>Kâbus seviyesindeki kişisel webmaster listeni tamamen temizlemek istediğine emin misin?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, easy difficulty webmaster list?</source>
        <translation>Kolay seviyedeki tüm zamanlar webmaster listesini tamamen temizlemek istediğine emin misin?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, normal difficulty webmaster list?</source>
        <translation>Normal seviyedeki tüm zamanlar webmaster listesini tamamen temizlemek istediğine emin misin?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, hard difficulty webmaster list?</source>
        <translation>Zor seviyedeki tüm zamanlar webmaster listesini tamamen temizlemek istediğine emin misin?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, nightmare difficulty webmaster list?</source>
        <translation>Kâbus seviyesindeki tüm zamanlar webmaster listesini tamamen temizlemek istediğine emin misin?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear ALL of the webmaster lists?</source>
        <translation>TÜM webmaster listelerini temizlemek istediğine emin misin?</translation>
    </message>
    <message>
        <source>Failed to open high score file</source>
        <translation>Rekor dosyası açılamadı</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Taşma</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Alt simge aralık dışında</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tür uyuşmazlığı</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Dosya bulunamadı</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Aygıt G/Ç hatası</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk dolu</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Dosya sonundan sonra okuma</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Yol/Dosya erişim hatası</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>bilinmeyen hata</translation>
    </message>
    <message>
        <source>Failed to open debug log</source>
        <translation>Hata ayıklama günlüğü açılamadı</translation>
    </message>
    <message>
        <source>Please check file I/O accessability</source>
        <translation>Lütfen dosya okuma/yazma erişimini denetle</translation>
    </message>
    <message>
        <source>Starting a new game will end the game in progress.</source>
        <translation>Yeni bir oyun başlatmak süren oyunu bitirecek.</translation>
    </message>
    <message>
        <source>Do you want to end the current game?</source>
        <translation>Geçerli oyunu bitirmek istiyor musun?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit and loose your game in progress?</source>
        <translation>Çıkıp süren oyununu kaybetmek istediğine emin misin?</translation>
    </message>
    <message>
        <source>Changing the game difficulty to easy will start a new game.</source>
        <translation>Zorluğu Kolay&apos;a çevirmek yeni bir oyun başlatır.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to normal will start a new game.</source>
        <translation>Zorluğu Normal&apos;e çevirmek yeni bir oyun başlatır.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to hard will start a new game.</source>
        <translation>Zorluğu Zor&apos;a çevirmek yeni bir oyun başlatır.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to nightmare will start a new game.</source>
        <translation>Zorluğu Kâbus&apos;a çevirmek yeni bir oyun başlatır.</translation>
    </message>
    <message>
        <source>Are you sure you want to loose your game in progress?</source>
        <translation>Süren oyununu kaybetmek istediğine emin misin?</translation>
    </message>
    <message>
        <source>Would you like to save the existing log file?</source>
        <translation>Mevcut günlük dosyasını saklamak ister misin?</translation>
    </message>
    <message>
        <source>Do you want to save your current temporary control profile before selecting a new one?</source>
        <translation>Yeni bir profil seçmeden önce geçerli geçici kontrol profilini kaydetmek ister misin?</translation>
    </message>
    <message>
        <source>Your current control settings have not been saved as a permant profile and will not be available the next time you launch Ombrix.</source>
        <translation>Geçerli kontrol ayarların kalıcı bir profil olarak kaydedilmedi ve Ombrix&apos;i bir sonraki açışında kullanılamayacak.</translation>
    </message>
    <message>
        <source>Do you wish to save them now?  (Click &apos;yes&apos; to create a new control profile or &apos;no&apos; to continue playing with your temporary settings.)</source>
        <translation>Şimdi kaydetmek ister misin?  (Yeni bir kontrol profili oluşturmak için &apos;Evet&apos;e, geçici ayarlarla oynamaya devam etmek için &apos;Hayır&apos;a tıkla.)</translation>
    </message>
    <message>
        <source>Tansy (the mouse character which is you) is controlled entirely by the keyboard.  Included on the controls window is the complete set of commands used to control Tansy and their current settings.  Change the key mappings for those commands by selecting the appropriate command with the mouse and then either pressing the desired key or selecting from the dropdown list to use one of the available special keys.</source>
        <translation>Tansy (yani sen olan fare karakteri) tamamen klavyeyle yönetilir.  Kontroller penceresinde Tansy&apos;yi yönetmekte kullanılan komutların tamamı ve geçerli tuşları yer alır.  Bu komutların tuşlarını değiştirmek için ilgili komutu fareyle seç, sonra istediğin tuşa bas ya da kullanılabilir özel tuşlardan birini açılır listeden seç.</translation>
    </message>
    <message>
        <source>You can select one of the default control profiles from the list in the upper left of the window or you can make your own conrol profile.  Custom profiles can be saved using the &apos;Save Profile&apos; button so that it can be easilly recalled by later games.</source>
        <translation>Pencerenin sol üstündeki listeden varsayılan kontrol profillerinden birini seçebilir ya da kendi kontrol profilini oluşturabilirsin.  Özel profiller &apos;Profili Kaydet&apos; düğmesiyle kaydedilebilir, böylece sonraki oyunlarda kolayca geri çağrılır.</translation>
    </message>
    <message>
        <source>Refer to the Ombrix help file for more information about the games commands and how to play Ombrix.</source>
        <translation>Oyunun komutları ve Ombrix&apos;in nasıl oynandığı hakkında daha fazla bilgi için Ombrix yardım dosyasına bak.</translation>
    </message>
    <message>
        <source>You have not made any selection.</source>
        <translation>Hiçbir seçim yapmadın.</translation>
    </message>
    <message>
        <source>Please type your selection or choose a selection from the list.  Click &apos;Cancel&apos; to abort.</source>
        <translation>Lütfen seçimini yaz ya da listeden bir seçim yap.  Vazgeçmek için &apos;İptal&apos;e tıkla.</translation>
    </message>
    <message>
        <source>You cannot use a profile name reserved for the default configurations.</source>
        <translation>Varsayılan yapılandırmalara ayrılmış bir profil adını kullanamazsın.</translation>
    </message>
    <message>
        <source>Please select a different profile name.</source>
        <translation>Lütfen farklı bir profil adı seç.</translation>
    </message>
    <message>
        <source>(Click &apos;No&apos; to choose a different profile name to save as)</source>
        <translation>(Kaydetmek için başka bir profil adı seçmek istersen &apos;Hayır&apos;a tıkla)</translation>
    </message>
    <message>
        <source>Written by: the Ombrix developers</source>
        <translation>Yazan: Ombrix geliştiricileri</translation>
    </message>
    <message>
        <source>The source and the latest version come with the Ombrix project&apos;s source tree.</source>
        <translation>Kaynak kodu ve en son sürüm, Ombrix projesinin kaynak ağacıyla birlikte gelir.</translation>
    </message>
    <message>
        <source>Thanks to the makers of Qt, eSpeak NG, SoX, LAME and libmpg123,</source>
        <translation>Qt, eSpeak NG, SoX, LAME ve libmpg123&apos;ün yapımcılarına</translation>
    </message>
    <message>
        <source>and to everyone who plays Tansy&apos;s game.</source>
        <translation>ve Tansy&apos;nin oyununu oynayan herkese teşekkürler.</translation>
    </message>
    <message>
        <source>--Game Development--</source>
        <translation>--Oyun Geliştirme--</translation>
    </message>
    <message>
        <source>Design and Programming . . . . . . the Ombrix developers</source>
        <translation>Tasarım ve Programlama . . . . . . Ombrix geliştiricileri</translation>
    </message>
    <message>
        <source>Based on . . . . . . the classic terminal chase games by their many authors</source>
        <translation>Esin kaynağı . . . . . . pek çok yazarın klasik terminal kovalamaca oyunları</translation>
    </message>
    <message>
        <source>Help file . . . . . . the Ombrix developers</source>
        <translation>Yardım dosyası . . . . . . Ombrix geliştiricileri</translation>
    </message>
    <message>
        <source>Cipher code . . . . . . the Ombrix developers</source>
        <translation>Şifreleme kodu . . . . . . Ombrix geliştiricileri</translation>
    </message>
    <message>
        <source>ProgBar object . . . . . . the Ombrix developers, on Qt Widgets</source>
        <translation>ProgBar nesnesi . . . . . . Ombrix geliştiricileri, Qt Widgets üzerinde</translation>
    </message>
    <message>
        <source>--Art--</source>
        <translation>--Grafik--</translation>
    </message>
    <message>
        <source>Tansy, Dead Tansy &amp; Infected Server . . . . . . the Ombrix developers</source>
        <translation>Tansy, Ölü Tansy ve Enfekte Sunucu . . . . . . Ombrix geliştiricileri</translation>
    </message>
    <message>
        <source>Virus . . . . . . the Ombrix developers</source>
        <translation>Virüs . . . . . . Ombrix geliştiricileri</translation>
    </message>
    <message>
        <source>--Sound--</source>
        <translation>--Ses--</translation>
    </message>
    <message>
        <source>Computer Voice . . . . . . eSpeak NG, with effects by SoX, encoded by LAME, played by libmpg123 and Qt</source>
        <translation>Bilgisayar Sesi . . . . . . eSpeak NG; efektler SoX, kodlama LAME, çalma libmpg123 ve Qt</translation>
    </message>
    <message>
        <source>Congradulations!  You have eluded the viruses and hit site number %1!</source>
        <translation>Tebrikler!  Virüslerden kurtuldun ve %1 numaralı siteyi temizledin!</translation>
    </message>
    <message numerus="yes">
        <source>Life program re-initialized. You now have %n reconnects remaining. Get ready to try again!</source>
        <translation>
            <numerusform>Yaşam programı yeniden başlatıldı. Şimdi %n yeniden bağlanma hakkın kaldı. Yeniden denemeye hazır ol!</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus %1 points awarded!</source>
        <translation>%1 bonus puan kazandın!</translation>
    </message>
    <message numerus="yes">
        <source>Good job!  You hit the site making only %n moves!</source>
        <translation>
            <numerusform>Harika iş!  Siteyi yalnızca %n adımda temizledin!</numerusform>
        </translation>
    </message>
    <message>
        <source>You get %1 extra points instead!</source>
        <translation>Bunun yerine %1 ek puan alıyorsun!</translation>
    </message>
    <message>
        <source>Invalid score event [%1]</source>
        <translation>Geçersiz puan olayı [%1]</translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation>Hata #%1</translation>
    </message>
    <message>
        <source>Error opening the options file (%1).  Default game option profile will be used.</source>
        <translation>Seçenekler dosyası açılırken hata oluştu (%1).  Varsayılan oyun seçenekleri kullanılacak.</translation>
    </message>
    <message>
        <source>Error (%1): %2</source>
        <translation>Hata (%1): %2</translation>
    </message>
    <message>
        <source>Error saving the options file (%1).  Your settings of this session could not be kept.</source>
        <translation>Seçenekler dosyası kaydedilirken hata oluştu (%1).  Bu oturumdaki ayarların saklanamadı.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Hata: %1</translation>
    </message>
    <message numerus="yes">
        <source>Would you like to abandon your current game and start a new one with %n sites already hit?</source>
        <translation>
            <numerusform>Geçerli oyunundan vazgeçip %n site temizlenmiş olarak yeni bir oyun başlatmak ister misin?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite your existing %1 profile?</source>
        <translation>Mevcut %1 profilinin üzerine yazmak istediğine emin misin?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the &apos;%1&apos; control profile?</source>
        <translation>&apos;%1&apos; kontrol profilini silmek istediğine emin misin?</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>A copy of the damaged file was kept as %1.</source>
        <translation>Hasarlı dosyanın bir kopyası %1 olarak saklandı.</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be made (%1); it is not replaced until one can be.</source>
        <translation>Hasarlı dosyanın kopyası alınamadı (%1); kopya alınabilene kadar dosya değiştirilmeyecek.</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Yol: %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>İpt&amp;al</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>Error: DebugWrite</source>
        <translation>Hata: DebugWrite</translation>
    </message>
    <message>
        <source>Writing the debug log failed (%1).  The log stops here and goes on after a line marking the gap once it can be written again.</source>
        <translation>Hata ayıklama günlüğüne yazılamadı (%1).  Günlük burada durur; yeniden yazılabildiğinde boşluğu işaretleyen bir satırdan sonra devam eder.</translation>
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
        <translation>Seçimini yaz ya da üstüne tıkla</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>İpt&amp;al</translation>
    </message>
    <message>
        <source>Save Control Profile As</source>
        <translation>Kontrol Profilini Farklı Kaydet</translation>
    </message>
</context>
</TS>
