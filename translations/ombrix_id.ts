<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Announcer</name>
    <message>
        <source>up</source>
        <translation>atas</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>kanan atas</translation>
    </message>
    <message>
        <source>right</source>
        <translation>kanan</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>kanan bawah</translation>
    </message>
    <message>
        <source>down</source>
        <translation>bawah</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>kiri bawah</translation>
    </message>
    <message>
        <source>left</source>
        <translation>kiri</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>kiri atas</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>biru</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>kuning</translation>
    </message>
    <message>
        <source>red</source>
        <translation>merah</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>waktu habis</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 ke atas</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 ke bawah</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 ke kiri</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 ke kanan</translation>
    </message>
    <message>
        <source>on her cell</source>
        <translation>di petaknya</translation>
    </message>
    <message>
        <source>1 virus left</source>
        <translation>1 virus tersisa</translation>
    </message>
    <message>
        <source>%1 viruses left</source>
        <translation>%1 virus tersisa</translation>
    </message>
    <message>
        <source>nearest virus: %1; %2</source>
        <translation>virus terdekat: %1; %2</translation>
    </message>
    <message>
        <source>the link landed on an infected cell</source>
        <translation>tautan mendarat di petak terinfeksi</translation>
    </message>
    <message>
        <source>the link landed on a virus</source>
        <translation>tautan mendarat di virus</translation>
    </message>
    <message>
        <source>she walked onto an infected cell</source>
        <translation>dia melangkah ke petak terinfeksi</translation>
    </message>
    <message>
        <source>she walked onto a virus</source>
        <translation>dia melangkah ke virus</translation>
    </message>
    <message>
        <source>a virus caught her waiting</source>
        <translation>virus menangkapnya saat menunggu</translation>
    </message>
    <message>
        <source>a virus reached her</source>
        <translation>virus menangkapnya</translation>
    </message>
    <message>
        <source>1 reconnect left</source>
        <translation>1 sambung ulang tersisa</translation>
    </message>
    <message>
        <source>%1 reconnects left</source>
        <translation>%1 sambung ulang tersisa</translation>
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
        <translation>petak terinfeksi</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>baris %1, kolom %2</translation>
    </message>
    <message>
        <source>No game is running: F2 starts a new game</source>
        <translation>Tidak ada permainan berjalan: F2 memulai permainan baru</translation>
    </message>
    <message>
        <source>Can&apos;t move there</source>
        <translation>Tidak bisa melangkah ke sana</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>Melangkah ke %1</translation>
    </message>
    <message>
        <source>Waiting until the site ends</source>
        <translation>Menunggu sampai situs berakhir</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Link refused: timed out</source>
        <translation>Tautan ditolak: waktu habis</translation>
    </message>
    <message>
        <source>Linked to %1</source>
        <translation>Bertaut ke %1</translation>
    </message>
    <message>
        <source>Power-ups are not available</source>
        <translation>Power-up tidak tersedia</translation>
    </message>
    <message>
        <source>No command on this key</source>
        <translation>Tidak ada perintah pada tombol ini</translation>
    </message>
    <message>
        <source>A virus died on an infected cell</source>
        <translation>Satu virus mati di petak terinfeksi</translation>
    </message>
    <message>
        <source>%1 viruses died on infected cells</source>
        <translation>%1 virus mati di petak terinfeksi</translation>
    </message>
    <message>
        <source>Score %L1, up %L2</source>
        <translation>Skor %L1, naik %L2</translation>
    </message>
    <message>
        <source>Extra reconnect</source>
        <translation>Sambung ulang tambahan</translation>
    </message>
    <message>
        <source>Site %1 hit</source>
        <translation>Situs %1 dibersihkan</translation>
    </message>
    <message>
        <source>Tansy died: %1</source>
        <translation>Tansy mati: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Permainan berakhir</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Permainan baru</translation>
    </message>
    <message>
        <source>New site: Tansy at %1</source>
        <translation>Situs baru: Tansy di %1</translation>
    </message>
    <message>
        <source>Net lag timed out: no more links on this site</source>
        <translation>Lag jaringan habis: tidak ada tautan lagi di situs ini</translation>
    </message>
    <message>
        <source>Net lag %1</source>
        <translation>Lag jaringan %1</translation>
    </message>
    <message>
        <source>Tansy at %1</source>
        <translation>Tansy di %1</translation>
    </message>
    <message>
        <source>top</source>
        <translation>atas</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>bawah</translation>
    </message>
    <message>
        <source>at the edge: %1</source>
        <translation>di tepi: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no virus</source>
        <translation>tidak ada virus</translation>
    </message>
    <message>
        <source>viruses %1</source>
        <translation>virus %1</translation>
    </message>
    <message>
        <source>infected cells next to her: %1</source>
        <translation>petak terinfeksi di sebelahnya: %1</translation>
    </message>
    <message>
        <source>%1 in column %2</source>
        <translation>%1 di kolom %2</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Baris %1: %2</translation>
    </message>
    <message>
        <source>%1 in row %2</source>
        <translation>%1 di baris %2</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Kolom %1: %2</translation>
    </message>
    <message>
        <source>Score %L1</source>
        <translation>Skor %L1</translation>
    </message>
    <message>
        <source>sites hit %1</source>
        <translation>situs bersih %1</translation>
    </message>
    <message>
        <source>no reconnect left</source>
        <translation>tidak ada sambung ulang tersisa</translation>
    </message>
    <message>
        <source>no net lag on Easy</source>
        <translation>tidak ada lag jaringan di Mudah</translation>
    </message>
    <message>
        <source>net lag %1, %2</source>
        <translation>lag jaringan %1, %2</translation>
    </message>
    <message>
        <source>difficulty %1</source>
        <translation>tingkat kesulitan %1</translation>
    </message>
    <message>
        <source>in blue</source>
        <translation>berwarna biru</translation>
    </message>
    <message>
        <source>in red: the most viruses a site holds</source>
        <translation>berwarna merah: jumlah virus terbanyak yang dimuat satu situs</translation>
    </message>
    <message>
        <source>black: timed out</source>
        <translation>hitam: waktu habis</translation>
    </message>
    <message>
        <source>red band</source>
        <translation>tingkat merah</translation>
    </message>
    <message>
        <source>yellow band</source>
        <translation>tingkat kuning</translation>
    </message>
    <message>
        <source>blue band</source>
        <translation>tingkat biru</translation>
    </message>
    <message>
        <source>no lag</source>
        <translation>tanpa lag</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>baris %1 kolom %2</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>terdekat %1</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Terhalang</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Menunggu</translation>
    </message>
    <message>
        <source>Link refused, timed out</source>
        <translation>Tautan ditolak, waktu habis</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>Bertaut ke %1</translation>
    </message>
    <message>
        <source>No power-ups</source>
        <translation>Tidak ada power-up</translation>
    </message>
    <message>
        <source>No command</source>
        <translation>Tidak ada perintah</translation>
    </message>
    <message>
        <source>crash %1</source>
        <translation>tabrakan %1</translation>
    </message>
    <message>
        <source>virus died</source>
        <translation>virus mati</translation>
    </message>
    <message>
        <source>%1 viruses died</source>
        <translation>%1 virus mati</translation>
    </message>
    <message>
        <source>+%L1</source>
        <translation>+%L1</translation>
    </message>
    <message>
        <source>extra reconnect</source>
        <translation>sambung ulang tambahan</translation>
    </message>
    <message>
        <source>site %1 hit</source>
        <translation>situs %1 bersih</translation>
    </message>
    <message>
        <source>dead, %1</source>
        <translation>mati, %1</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>permainan berakhir</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>permainan baru</translation>
    </message>
    <message>
        <source>new site, %1</source>
        <translation>situs baru, %1</translation>
    </message>
    <message>
        <source>lag timed out</source>
        <translation>lag habis</translation>
    </message>
    <message>
        <source>lag %1</source>
        <translation>lag %1</translation>
    </message>
    <message>
        <source>%1 viruses crashed at %2</source>
        <translation>%1 virus bertabrakan: %2</translation>
    </message>
    <message>
        <source>top edge</source>
        <translation>tepi atas</translation>
    </message>
    <message>
        <source>bottom edge</source>
        <translation>tepi bawah</translation>
    </message>
    <message>
        <source>left edge</source>
        <translation>tepi kiri</translation>
    </message>
    <message>
        <source>right edge</source>
        <translation>tepi kanan</translation>
    </message>
    <message>
        <source>%1 viruses: %2</source>
        <translation>%1 virus: %2</translation>
    </message>
    <message>
        <source>no infected cell</source>
        <translation>tidak ada petak terinfeksi</translation>
    </message>
    <message>
        <source>%1 infected: %2</source>
        <translation>%1 petak terinfeksi: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The keypad plays with Num Lock on; with Num Lock off the screen reader&apos;s desktop layout takes it. F1 has the details</source>
        <translation type="vanished">Keypad mengendalikan permainan saat Num Lock menyala; bila mati, keypad dipakai tata letak desktop pembaca layar. Detailnya di F1</translation>
    </message>
    <message>
        <source>edge, %1</source>
        <translation>tepi, %1</translation>
    </message>
    <message>
        <source>Speech terse</source>
        <translation>Ucapan ringkas</translation>
    </message>
    <message>
        <source>Speech normal</source>
        <translation>Ucapan normal</translation>
    </message>
    <message>
        <source>Speech full</source>
        <translation>Ucapan lengkap</translation>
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
        <translation>Penggunaan: ombrix [--help | --version]

Ombrix adalah permainan berbasis giliran yang dimainkan dengan keyboard: arahkan
Tansy si tikus melintasi situs dan buat virus-virus yang mengejarnya saling
bertabrakan.

Tanpa opsi, perintah ini membuka jendela permainan. Permainan menyimpan opsi,
daftar webmaster, dan log debug di ${XDG_DATA_HOME:-~/.local/share}/ombrix.

  -h, --help     tampilkan bantuan ini lalu keluar
  -V, --version  tampilkan versi lalu keluar

Opsi Qt sendiri, seperti -platform, juga diterima.
F1 di dalam permainan membuka bantuan lengkap; lihat juga ombrix(6).
</translation>
    </message>
    <message>
        <source>ombrix: cannot open the display %1 to show the game on
</source>
        <translation>ombrix: tidak dapat membuka tampilan %1 untuk menampilkan permainan
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: DISPLAY is not set
</source>
        <translation>ombrix: tidak ada tampilan untuk menampilkan permainan: DISPLAY tidak diatur
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set
</source>
        <translation>ombrix: tidak ada tampilan untuk menampilkan permainan: DISPLAY maupun WAYLAND_DISPLAY tidak diatur
</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>not a plain file (a folder, a device, a pipe or a socket); it is left alone</source>
        <translation>bukan berkas biasa (melainkan folder, perangkat, pipe, atau socket); berkas itu dibiarkan</translation>
    </message>
    <message>
        <source>larger than 64 MB, more than any file of the game; it is left alone</source>
        <translation>lebih besar dari 64 MB, melebihi berkas mana pun milik permainan; berkas itu dibiarkan</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Ombrix is already running from this folder (process %1).  Close it before starting another.</source>
        <translation>Ombrix sudah berjalan dari folder ini (proses %1).  Tutup dulu sebelum menjalankan yang lain.</translation>
    </message>
    <message>
        <source>Ombrix is already running from this folder.  Close it before starting another.</source>
        <translation>Ombrix sudah berjalan dari folder ini.  Tutup dulu sebelum menjalankan yang lain.</translation>
    </message>
</context>
<context>
    <name>MapAccessible</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, baris %2, kolom %3</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Peta</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolom %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>baris %1</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>waktu habis</translation>
    </message>
    <message>
        <source>red</source>
        <translation>merah</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>kuning</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>biru</translation>
    </message>
    <message>
        <source>Net lag</source>
        <translation>Lag jaringan</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 band</source>
        <translation>tingkat %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>kosong</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>virus</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>petak terinfeksi</translation>
    </message>
    <message>
        <source>dead Tansy</source>
        <translation>Tansy mati</translation>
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
        <translation>Keypad Angka (Bawaan)</translation>
    </message>
    <message>
        <source>Keyboard Left</source>
        <translation>Keyboard Kiri</translation>
    </message>
    <message>
        <source>Keyboard Right</source>
        <translation>Keyboard Kanan</translation>
    </message>
    <message>
        <source>Old School (larn)</source>
        <translation>Gaya Lama (larn)</translation>
    </message>
    <message>
        <source>(Temporary)</source>
        <translation>(Sementara)</translation>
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
        <translation>Space</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Link:  </source>
        <translation>Tautan:  </translation>
    </message>
    <message>
        <source>Select or type a key to randomly link to another server</source>
        <translation>Pilih atau ketik tombol untuk bertaut secara acak ke server lain</translation>
    </message>
    <message>
        <source>Down/Left:  </source>
        <translation>Kiri Bawah:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/left</source>
        <translation>Pilih atau ketik tombol untuk melangkah miring ke kiri bawah</translation>
    </message>
    <message>
        <source>Down:  </source>
        <translation>Bawah:  </translation>
    </message>
    <message>
        <source>Select or type a key to move down</source>
        <translation>Pilih atau ketik tombol untuk melangkah ke bawah</translation>
    </message>
    <message>
        <source>Down/Right:  </source>
        <translation>Kanan Bawah:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/right</source>
        <translation>Pilih atau ketik tombol untuk melangkah miring ke kanan bawah</translation>
    </message>
    <message>
        <source>Left:  </source>
        <translation>Kiri:  </translation>
    </message>
    <message>
        <source>Select or type a key to move left</source>
        <translation>Pilih atau ketik tombol untuk melangkah ke kiri</translation>
    </message>
    <message>
        <source>Pause:  </source>
        <translation>Jeda:  </translation>
    </message>
    <message>
        <source>Select or type a key to pause for one turn</source>
        <translation>Pilih atau ketik tombol untuk jeda selama satu giliran</translation>
    </message>
    <message>
        <source>Right:  </source>
        <translation>Kanan:  </translation>
    </message>
    <message>
        <source>Select or type a key to move right</source>
        <translation>Pilih atau ketik tombol untuk melangkah ke kanan</translation>
    </message>
    <message>
        <source>Up/Left:  </source>
        <translation>Kiri Atas:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/left</source>
        <translation>Pilih atau ketik tombol untuk melangkah miring ke kiri atas</translation>
    </message>
    <message>
        <source>Up:  </source>
        <translation>Atas:  </translation>
    </message>
    <message>
        <source>Select or type a key to move up</source>
        <translation>Pilih atau ketik tombol untuk melangkah ke atas</translation>
    </message>
    <message>
        <source>Up/Right:  </source>
        <translation>Kanan Atas:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/right</source>
        <translation>Pilih atau ketik tombol untuk melangkah miring ke kanan atas</translation>
    </message>
    <message>
        <source>Wait:  </source>
        <translation>Tunggu:  </translation>
    </message>
    <message>
        <source>Select or type a key to wait until end of level</source>
        <translation>Pilih atau ketik tombol untuk menunggu sampai situs berakhir</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Kontrol</translation>
    </message>
    <message>
        <source>Select a saved profile to change your current control settings</source>
        <translation>Pilih profil tersimpan untuk mengubah pengaturan kontrolmu saat ini</translation>
    </message>
    <message>
        <source>Control Profile:  </source>
        <translation>Profil Kontrol:  </translation>
    </message>
    <message>
        <source>Save &amp;Profile</source>
        <translation>Simpan &amp;Profil</translation>
    </message>
    <message>
        <source>Save your current control profile so it can be recalled later</source>
        <translation>Simpan profil kontrolmu saat ini agar bisa dipakai lagi nanti</translation>
    </message>
    <message>
        <source>&amp;Delete Profile</source>
        <translation>&amp;Hapus Profil</translation>
    </message>
    <message>
        <source>Delete the currently selected user control profile</source>
        <translation>Hapus profil kontrol buatanmu yang sedang dipilih</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Terapkan</translation>
    </message>
    <message>
        <source>Set your current profile selection and return to the game</source>
        <translation>Terapkan pilihan profilmu lalu kembali ke permainan</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
    <message>
        <source>Abort any changes to your control profile and return to game</source>
        <translation>Batalkan semua perubahan pada profil kontrolmu lalu kembali ke permainan</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>B&amp;antuan</translation>
    </message>
    <message>
        <source>Help about how to use the control mapping feature</source>
        <translation>Bantuan tentang cara memakai fitur pemetaan kontrol</translation>
    </message>
</context>
<context>
    <name>frmDebugMark</name>
    <message>
        <source>Mark Debug Log</source>
        <translation>Tandai Log Debug</translation>
    </message>
    <message>
        <source>Type your comment to be placed with a time stamped marker into the debug log:</source>
        <translation>Ketik komentarmu untuk dicatat bersama penanda waktu di log debug:</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>Tanggal Waktu</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Ombrix Help</source>
        <translation>Bantuan Ombrix</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help file not found&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; should be in the game&apos;s folder, %2.&lt;/p&gt;&lt;p&gt;Starting the game with its launcher, &lt;tt&gt;ombrix&lt;/tt&gt;, links it there.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Berkas bantuan tidak ditemukan&lt;/h2&gt;&lt;p&gt;Berkas bantuan &lt;b&gt;%1&lt;/b&gt; seharusnya ada di folder permainan, %2.&lt;/p&gt;&lt;p&gt;Menjalankan permainan lewat peluncurnya, &lt;tt&gt;ombrix&lt;/tt&gt;, akan menautkannya di sana.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>frmHighScore</name>
    <message>
        <source>Webmaster Lists</source>
        <translation>Daftar Webmaster</translation>
    </message>
    <message>
        <source>Webmaster Name</source>
        <translation>Nama Webmaster</translation>
    </message>
    <message>
        <source>Sites Hit</source>
        <translation>Situs</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Skor</translation>
    </message>
    <message>
        <source>Enter player name</source>
        <translation>Masukkan nama pemain</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Kesulitan:</translation>
    </message>
    <message>
        <source>View the Easy difficulty webmaster list</source>
        <translation>Lihat daftar webmaster tingkat kesulitan Mudah</translation>
    </message>
    <message>
        <source>View the Normal difficulty webmaster list</source>
        <translation>Lihat daftar webmaster tingkat kesulitan Normal</translation>
    </message>
    <message>
        <source>View the Hard difficulty webmaster list</source>
        <translation>Lihat daftar webmaster tingkat kesulitan Sulit</translation>
    </message>
    <message>
        <source>View the Nightmare difficulty webmaster list</source>
        <translation>Lihat daftar webmaster tingkat kesulitan Mengerikan</translation>
    </message>
    <message>
        <source>Score Board:</source>
        <translation>Papan Skor:</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Pribadi</translation>
    </message>
    <message>
        <source>View your personal webmaster lists</source>
        <translation>Lihat daftar webmaster pribadimu</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Sepanjang Masa</translation>
    </message>
    <message>
        <source>View the all time higest webmaster lists</source>
        <translation>Lihat daftar webmaster tertinggi sepanjang masa</translation>
    </message>
    <message>
        <source>Clear &amp;Current List</source>
        <translation>Kosongkan Daftar &amp;Ini</translation>
    </message>
    <message>
        <source>Clear the currently displayed webmaster list</source>
        <translation>Kosongkan daftar webmaster yang sedang ditampilkan</translation>
    </message>
    <message>
        <source>Clear &amp;All Webmaster Lists</source>
        <translation>Kosongkan &amp;Semua Daftar Webmaster</translation>
    </message>
    <message>
        <source>Clear the webmaster lists for all difficulties</source>
        <translation>Kosongkan daftar webmaster untuk semua tingkat kesulitan</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>Se&amp;lesai</translation>
    </message>
    <message>
        <source>Return to game</source>
        <translation>Kembali ke permainan</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: kosong</translation>
    </message>
    <message>
        <source>%1: %2, sites hit %3, score %4</source>
        <translation>%1: %2, situs bersih %3, skor %4</translation>
    </message>
    <message>
        <source>Your name for place %1</source>
        <translation>Namamu untuk peringkat %1</translation>
    </message>
    <message>
        <source>You made the list: type your name, then press Enter and Done</source>
        <translation>Kamu masuk daftar: ketik namamu, lalu tekan Enter dan Selesai</translation>
    </message>
    <message>
        <source>Name in place %1</source>
        <translation>Nama di peringkat %1</translation>
    </message>
    <message>
        <source>%1 stored in place %2</source>
        <translation>%1 disimpan di peringkat %2</translation>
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
        <translation>Mudah</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Sulit</translation>
    </message>
    <message>
        <source>Nightmare</source>
        <translation>Mengerikan</translation>
    </message>
    <message>
        <source>Number of sites already hit</source>
        <translation>Jumlah situs yang sudah dibersihkan</translation>
    </message>
    <message>
        <source>Number of remaining reconnects</source>
        <translation>Jumlah sambung ulang yang tersisa</translation>
    </message>
    <message>
        <source>Current game difficulty (right click to advance)</source>
        <translation>Tingkat kesulitan permainan saat ini (klik kanan untuk menaikkan)</translation>
    </message>
    <message>
        <source>The all time high score for the current difficulty level</source>
        <translation>Skor tertinggi sepanjang masa untuk tingkat kesulitan saat ini</translation>
    </message>
    <message>
        <source>The current game score</source>
        <translation>Skor permainan saat ini</translation>
    </message>
    <message>
        <source>Number of viruses currently on the game map</source>
        <translation>Jumlah virus yang sedang ada di peta</translation>
    </message>
    <message>
        <source>Sites Hit:</source>
        <translation>Situs Bersih:</translation>
    </message>
    <message>
        <source>Reconnects:</source>
        <translation>Nyawa:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Kesulitan:</translation>
    </message>
    <message>
        <source>Net Lag:</source>
        <translation>Lag:</translation>
    </message>
    <message>
        <source>Current net lag value (duration and status)</source>
        <translation>Nilai lag jaringan saat ini (durasi dan status)</translation>
    </message>
    <message>
        <source>Current net lag duration (in turns)</source>
        <translation>Durasi lag jaringan saat ini (dalam giliran)</translation>
    </message>
    <message>
        <source>High Score:</source>
        <translation>Rekor:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Skor:</translation>
    </message>
    <message>
        <source>Viruses:</source>
        <translation>Virus:</translation>
    </message>
    <message>
        <source>Current net lag status</source>
        <translation>Status lag jaringan saat ini</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>But Ulang</translation>
    </message>
    <message>
        <source>Backup / Restore</source>
        <translation>Cadangkan / Pulihkan</translation>
    </message>
    <message>
        <source>Anti-Virus Software</source>
        <translation>Perangkat Lunak Antivirus</translation>
    </message>
    <message>
        <source>Software Upgrade</source>
        <translation>Peningkatan Perangkat Lunak</translation>
    </message>
    <message>
        <source>Dedicated Line</source>
        <translation>Jalur Khusus</translation>
    </message>
    <message>
        <source>%1 power-up status</source>
        <translation>Status power-up %1</translation>
    </message>
    <message>
        <source>Download Time:</source>
        <translation>Waktu Unduh:</translation>
    </message>
    <message>
        <source>Remaining power-up download time (in turns)</source>
        <translation>Sisa waktu unduhan power-up (dalam giliran)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Permainan</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>Permainan &amp;Baru</translation>
    </message>
    <message>
        <source>&amp;Player Login...</source>
        <translation>&amp;Login Pemain...</translation>
    </message>
    <message>
        <source>&amp;Webmaster Lists...</source>
        <translation>Daftar &amp;Webmaster...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Keluar</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opsi</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Suara</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Kisi</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>K&amp;ontrol...</translation>
    </message>
    <message>
        <source>D&amp;own Servers</source>
        <translation>Server &amp;Mati</translation>
    </message>
    <message>
        <source>Safe &amp;Mode</source>
        <translation>Mode &amp;Aman</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>&amp;Tingkat Kesulitan</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Mudah</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Sulit</translation>
    </message>
    <message>
        <source>Night&amp;mare</source>
        <translation>Menge&amp;rikan</translation>
    </message>
    <message>
        <source>&amp;Power-Ups</source>
        <translation>&amp;Power-up</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>&amp;But Ulang</translation>
    </message>
    <message>
        <source>&amp;Backup/Restore</source>
        <translation>&amp;Cadangkan/Pulihkan</translation>
    </message>
    <message>
        <source>&amp;Anti-Virus Software</source>
        <translation>Perangkat Lunak &amp;Antivirus</translation>
    </message>
    <message>
        <source>&amp;Software Upgrade</source>
        <translation>&amp;Peningkatan Perangkat Lunak</translation>
    </message>
    <message>
        <source>&amp;Dedicated Line</source>
        <translation>&amp;Jalur Khusus</translation>
    </message>
    <message>
        <source>&amp;Power-Up Download</source>
        <translation>&amp;Unduhan Power-up</translation>
    </message>
    <message>
        <source>S&amp;tarting Site</source>
        <translation>Situs A&amp;wal</translation>
    </message>
    <message>
        <source>Map Si&amp;ze</source>
        <translation>&amp;Ukuran Peta</translation>
    </message>
    <message>
        <source>&amp;Tiny (# x #)</source>
        <translation>&amp;Mungil (# x #)</translation>
    </message>
    <message>
        <source>&amp;Small (# x #)</source>
        <translation>&amp;Kecil (# x #)</translation>
    </message>
    <message>
        <source>&amp;Normal (24 x 14)</source>
        <translation>&amp;Normal (24 x 14)</translation>
    </message>
    <message>
        <source>&amp;Large (# x #)</source>
        <translation>&amp;Besar (# x #)</translation>
    </message>
    <message>
        <source>&amp;Huge (# x #)</source>
        <translation>&amp;Raksasa (# x #)</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;Debug</translation>
    </message>
    <message>
        <source>&amp;Use Debug Log</source>
        <translation>&amp;Gunakan Log Debug</translation>
    </message>
    <message>
        <source>&amp;Clear Debug Log</source>
        <translation>&amp;Kosongkan Log Debug</translation>
    </message>
    <message>
        <source>&amp;Mark Debug Log...</source>
        <translation>&amp;Tandai Log Debug...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Bantuan</translation>
    </message>
    <message>
        <source>&amp;Help...          F1</source>
        <translation>&amp;Bantuan...          F1</translation>
    </message>
    <message>
        <source>How to &amp;Play...</source>
        <translation>&amp;Cara Bermain...</translation>
    </message>
    <message>
        <source>&amp;Scoring...</source>
        <translation>&amp;Penilaian...</translation>
    </message>
    <message>
        <source>&amp;Credits...</source>
        <translation>&amp;Kredit...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Tentang...</translation>
    </message>
</context>
<context>
    <name>frmMsgBox</name>
    <message>
        <source>Site Hit</source>
        <translation>Situs Dibersihkan</translation>
    </message>
    <message>
        <source>Player Died</source>
        <translation>Pemain Mati</translation>
    </message>
    <message>
        <source>Play again?</source>
        <translation>Main lagi?</translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation>Poin Bonus</translation>
    </message>
    <message>
        <source>Extra Reconnect</source>
        <translation>Sambung Ulang Tambahan</translation>
    </message>
    <message>
        <source>AddPoints Error</source>
        <translation>Kesalahan AddPoints</translation>
    </message>
    <message>
        <source>New Webmaster</source>
        <translation>Webmaster Baru</translation>
    </message>
    <message>
        <source>Error: LoadOptions</source>
        <translation>Kesalahan: LoadOptions</translation>
    </message>
    <message>
        <source>Error: DebugOpen</source>
        <translation>Kesalahan: DebugOpen</translation>
    </message>
    <message>
        <source>Error: SaveOptions</source>
        <translation>Kesalahan: SaveOptions</translation>
    </message>
    <message>
        <source>Error: LoadHighScoresError</source>
        <translation>Kesalahan: LoadHighScoresError</translation>
    </message>
    <message>
        <source>Error: WriteHighScoresError</source>
        <translation>Kesalahan: WriteHighScoresError</translation>
    </message>
    <message>
        <source>Start New Game</source>
        <translation>Mulai Permainan Baru</translation>
    </message>
    <message>
        <source>Quit Ombrix</source>
        <translation>Keluar dari Ombrix</translation>
    </message>
    <message>
        <source>Change Game Difficulty</source>
        <translation>Ubah Tingkat Kesulitan</translation>
    </message>
    <message>
        <source>Change Starting Site Number</source>
        <translation>Ubah Nomor Situs Awal</translation>
    </message>
    <message>
        <source>Close Log File</source>
        <translation>Tutup Berkas Log</translation>
    </message>
    <message>
        <source>About Ombrix</source>
        <translation>Tentang Ombrix</translation>
    </message>
    <message>
        <source>Credits for Ombrix</source>
        <translation>Kredit untuk Ombrix</translation>
    </message>
    <message>
        <source>Controls Help</source>
        <translation>Bantuan Kontrol</translation>
    </message>
    <message>
        <source>No Selection Made</source>
        <translation>Belum Ada Pilihan</translation>
    </message>
    <message>
        <source>Invalid Profile Name</source>
        <translation>Nama Profil Tidak Sah</translation>
    </message>
    <message>
        <source>Confirm Profile Replace</source>
        <translation>Konfirmasi Penggantian Profil</translation>
    </message>
    <message>
        <source>Delete Control Profile</source>
        <translation>Hapus Profil Kontrol</translation>
    </message>
    <message>
        <source>Select New Profile</source>
        <translation>Pilih Profil Baru</translation>
    </message>
    <message>
        <source>Save current control settings?</source>
        <translation>Simpan pengaturan kontrol saat ini?</translation>
    </message>
    <message>
        <source>Clear Current Webmaster List</source>
        <translation>Kosongkan Daftar Webmaster Ini</translation>
    </message>
    <message>
        <source>Clear All Webmaster Lists</source>
        <translation>Kosongkan Semua Daftar Webmaster</translation>
    </message>
    <message>
        <source>Get ready for your next web search!</source>
        <translation>Bersiaplah untuk penjelajahan web berikutnya!</translation>
    </message>
    <message>
        <source>Poor little suicidal mouse! Lucky, lucky virus!</source>
        <translation>Kasihan tikus kecil yang nekat bunuh diri! Untung sekali virus itu!</translation>
    </message>
    <message>
        <source>You have been infected by an ombrix! Attempting to restore soul from backup.</source>
        <translation>Kamu terinfeksi ombrix! Mencoba memulihkan jiwa dari cadangan.</translation>
    </message>
    <message>
        <source>Walked right into that one, didn&apos;t you?</source>
        <translation>Kamu sendiri yang masuk perangkap itu, ya?</translation>
    </message>
    <message>
        <source>That was a trapped link set up by those nasty viruses!  You are dead!</source>
        <translation>Itu tautan jebakan yang dipasang virus-virus jahat itu!  Kamu mati!</translation>
    </message>
    <message>
        <source>That link lead you right to an infected site!  You are dead!</source>
        <translation>Tautan itu membawamu langsung ke situs yang terinfeksi!  Kamu mati!</translation>
    </message>
    <message>
        <source>Sleeping mice make easy prey for those nasty little viruses!</source>
        <translation>Tikus yang tidur jadi mangsa empuk bagi virus-virus kecil yang jahat itu!</translation>
    </message>
    <message>
        <source>You are one dead little mouse!</source>
        <translation>Tamatlah riwayatmu, tikus kecil!</translation>
    </message>
    <message>
        <source>Soul file irretrievable! Game Over!</source>
        <translation>Berkas jiwa tidak bisa dipulihkan! Permainan berakhir!</translation>
    </message>
    <message>
        <source>Would you like to play another game?</source>
        <translation>Mau main lagi?</translation>
    </message>
    <message>
        <source>Amazing!  You hit the site without having to link!</source>
        <translation>Luar biasa!  Kamu membersihkan situs tanpa perlu bertaut!</translation>
    </message>
    <message>
        <source>This is unheard of!  You have earned an extra reconnect but you already have the maximum number of reconnects!</source>
        <translation>Belum pernah terjadi!  Kamu mendapat sambung ulang tambahan, tetapi jumlah sambung ulangmu sudah maksimal!</translation>
    </message>
    <message>
        <source>Unbelieveable!  You have earned an extra reconnect!</source>
        <translation>Sulit dipercaya!  Kamu mendapat sambung ulang tambahan!</translation>
    </message>
    <message>
        <source>Keep going, webmaster!</source>
        <translation>Terus maju, webmaster!</translation>
    </message>
    <message>
        <source>Well done!  A new high score!</source>
        <translation>Hebat!  Skor tertinggi baru!</translation>
    </message>
    <message>
        <source>You shall be added to the webmaster lists!</source>
        <translation>Kamu akan dicatat di daftar webmaster!</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, easy difficulty webmaster list?</source>
        <translation>Yakin ingin mengosongkan seluruh daftar webmaster pribadimu untuk tingkat kesulitan Mudah?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, normal difficulty webmaster list?</source>
        <translation>Yakin ingin mengosongkan seluruh daftar webmaster pribadimu untuk tingkat kesulitan Normal?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, hard difficulty webmaster list?</source>
        <translation>Yakin ingin mengosongkan seluruh daftar webmaster pribadimu untuk tingkat kesulitan Sulit?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, nightmare difficulty webmaster list?</source>
        <translation>Yakin ingin mengosongkan seluruh daftar webmaster pribadimu untuk tingkat kesulitan Mengerikan?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, easy difficulty webmaster list?</source>
        <translation>Yakin ingin mengosongkan seluruh daftar webmaster sepanjang masa untuk tingkat kesulitan Mudah?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, normal difficulty webmaster list?</source>
        <translation>Yakin ingin mengosongkan seluruh daftar webmaster sepanjang masa untuk tingkat kesulitan Normal?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, hard difficulty webmaster list?</source>
        <translation>Yakin ingin mengosongkan seluruh daftar webmaster sepanjang masa untuk tingkat kesulitan Sulit?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, nightmare difficulty webmaster list?</source>
        <translation>Yakin ingin mengosongkan seluruh daftar webmaster sepanjang masa untuk tingkat kesulitan Mengerikan?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear ALL of the webmaster lists?</source>
        <translation>Yakin ingin mengosongkan SEMUA daftar webmaster?</translation>
    </message>
    <message>
        <source>Failed to open high score file</source>
        <translation>Gagal membuka berkas skor tertinggi</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Luapan</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subskrip di luar jangkauan</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipe tidak cocok</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Berkas tidak ditemukan</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Kesalahan I/O perangkat</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk penuh</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Membaca melewati akhir berkas</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Kesalahan akses jalur/berkas</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>kesalahan tak dikenal</translation>
    </message>
    <message>
        <source>Failed to open debug log</source>
        <translation>Gagal membuka log debug</translation>
    </message>
    <message>
        <source>Please check file I/O accessability</source>
        <translation>Periksa akses baca-tulis berkas</translation>
    </message>
    <message>
        <source>Starting a new game will end the game in progress.</source>
        <translation>Memulai permainan baru akan mengakhiri permainan yang sedang berjalan.</translation>
    </message>
    <message>
        <source>Do you want to end the current game?</source>
        <translation>Mau mengakhiri permainan saat ini?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit and loose your game in progress?</source>
        <translation>Yakin ingin keluar dan kehilangan permainan yang sedang berjalan?</translation>
    </message>
    <message>
        <source>Changing the game difficulty to easy will start a new game.</source>
        <translation>Mengubah tingkat kesulitan ke Mudah akan memulai permainan baru.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to normal will start a new game.</source>
        <translation>Mengubah tingkat kesulitan ke Normal akan memulai permainan baru.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to hard will start a new game.</source>
        <translation>Mengubah tingkat kesulitan ke Sulit akan memulai permainan baru.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to nightmare will start a new game.</source>
        <translation>Mengubah tingkat kesulitan ke Mengerikan akan memulai permainan baru.</translation>
    </message>
    <message>
        <source>Are you sure you want to loose your game in progress?</source>
        <translation>Yakin ingin kehilangan permainan yang sedang berjalan?</translation>
    </message>
    <message>
        <source>Would you like to save the existing log file?</source>
        <translation>Mau menyimpan berkas log yang ada?</translation>
    </message>
    <message>
        <source>Do you want to save your current temporary control profile before selecting a new one?</source>
        <translation>Mau menyimpan profil kontrol sementaramu sebelum memilih yang baru?</translation>
    </message>
    <message>
        <source>Your current control settings have not been saved as a permant profile and will not be available the next time you launch Ombrix.</source>
        <translation>Pengaturan kontrolmu saat ini belum disimpan sebagai profil tetap dan tidak akan tersedia saat kamu menjalankan Ombrix lagi.</translation>
    </message>
    <message>
        <source>Do you wish to save them now?  (Click &apos;yes&apos; to create a new control profile or &apos;no&apos; to continue playing with your temporary settings.)</source>
        <translation>Mau menyimpannya sekarang?  (Klik &apos;Ya&apos; untuk membuat profil kontrol baru atau &apos;Tidak&apos; untuk terus bermain dengan pengaturan sementaramu.)</translation>
    </message>
    <message>
        <source>Tansy (the mouse character which is you) is controlled entirely by the keyboard.  Included on the controls window is the complete set of commands used to control Tansy and their current settings.  Change the key mappings for those commands by selecting the appropriate command with the mouse and then either pressing the desired key or selecting from the dropdown list to use one of the available special keys.</source>
        <translation>Tansy (tokoh tikus betina yang kamu mainkan) dikendalikan sepenuhnya dengan keyboard.  Jendela kontrol memuat seluruh perintah untuk mengendalikan Tansy beserta pengaturannya saat ini.  Ubah tombol untuk perintah-perintah itu dengan memilih perintah yang sesuai memakai mouse, lalu tekan tombol yang diinginkan atau pilih dari daftar tarik-turun untuk memakai salah satu tombol khusus yang tersedia.</translation>
    </message>
    <message>
        <source>You can select one of the default control profiles from the list in the upper left of the window or you can make your own conrol profile.  Custom profiles can be saved using the &apos;Save Profile&apos; button so that it can be easilly recalled by later games.</source>
        <translation>Kamu bisa memilih salah satu profil kontrol bawaan dari daftar di kiri atas jendela atau membuat profil kontrolmu sendiri.  Profil buatanmu bisa disimpan dengan tombol &apos;Simpan Profil&apos; agar mudah dipakai lagi di permainan berikutnya.</translation>
    </message>
    <message>
        <source>Refer to the Ombrix help file for more information about the games commands and how to play Ombrix.</source>
        <translation>Baca berkas bantuan Ombrix untuk keterangan lebih lanjut tentang perintah permainan dan cara memainkan Ombrix.</translation>
    </message>
    <message>
        <source>You have not made any selection.</source>
        <translation>Kamu belum memilih apa pun.</translation>
    </message>
    <message>
        <source>Please type your selection or choose a selection from the list.  Click &apos;Cancel&apos; to abort.</source>
        <translation>Ketik pilihanmu atau pilih dari daftar.  Klik &apos;Batal&apos; untuk membatalkan.</translation>
    </message>
    <message>
        <source>You cannot use a profile name reserved for the default configurations.</source>
        <translation>Kamu tidak bisa memakai nama profil yang dicadangkan untuk konfigurasi bawaan.</translation>
    </message>
    <message>
        <source>Please select a different profile name.</source>
        <translation>Pilih nama profil yang lain.</translation>
    </message>
    <message>
        <source>(Click &apos;No&apos; to choose a different profile name to save as)</source>
        <translation>(Klik &apos;Tidak&apos; untuk memilih nama profil lain untuk disimpan)</translation>
    </message>
    <message>
        <source>Written by: the Ombrix developers</source>
        <translation>Ditulis oleh: para pengembang Ombrix</translation>
    </message>
    <message>
        <source>The source and the latest version come with the Ombrix project&apos;s source tree.</source>
        <translation>Kode sumber dan versi terbaru ada di pohon sumber proyek Ombrix.</translation>
    </message>
    <message>
        <source>Thanks to the makers of Qt, eSpeak NG, SoX, LAME and libmpg123,</source>
        <translation>Terima kasih kepada para pembuat Qt, eSpeak NG, SoX, LAME, dan libmpg123,</translation>
    </message>
    <message>
        <source>and to everyone who plays Tansy&apos;s game.</source>
        <translation>dan kepada semua yang memainkan permainan Tansy.</translation>
    </message>
    <message>
        <source>--Game Development--</source>
        <translation>--Pengembangan Permainan--</translation>
    </message>
    <message>
        <source>Design and Programming . . . . . . the Ombrix developers</source>
        <translation>Desain dan Pemrograman . . . . . . para pengembang Ombrix</translation>
    </message>
    <message>
        <source>Based on . . . . . . the classic terminal chase games by their many authors</source>
        <translation>Berdasarkan . . . . . . permainan kejar-kejaran klasik di terminal karya banyak pembuatnya</translation>
    </message>
    <message>
        <source>Help file . . . . . . the Ombrix developers</source>
        <translation>Berkas bantuan . . . . . . para pengembang Ombrix</translation>
    </message>
    <message>
        <source>Cipher code . . . . . . the Ombrix developers</source>
        <translation>Kode sandi . . . . . . para pengembang Ombrix</translation>
    </message>
    <message>
        <source>ProgBar object . . . . . . the Ombrix developers, on Qt Widgets</source>
        <translation>Objek ProgBar . . . . . . para pengembang Ombrix, di atas Qt Widgets</translation>
    </message>
    <message>
        <source>--Art--</source>
        <translation>--Gambar--</translation>
    </message>
    <message>
        <source>Tansy, Dead Tansy &amp; Infected Server . . . . . . the Ombrix developers</source>
        <translation>Tansy, Tansy Mati &amp; Server Terinfeksi . . . . . . para pengembang Ombrix</translation>
    </message>
    <message>
        <source>Virus . . . . . . the Ombrix developers</source>
        <translation>Virus . . . . . . para pengembang Ombrix</translation>
    </message>
    <message>
        <source>--Sound--</source>
        <translation>--Suara--</translation>
    </message>
    <message>
        <source>Computer Voice . . . . . . eSpeak NG, with effects by SoX, encoded by LAME, played by libmpg123 and Qt</source>
        <translation>Suara Komputer . . . . . . eSpeak NG, dengan efek dari SoX, dienkode oleh LAME, diputar oleh libmpg123 dan Qt</translation>
    </message>
    <message>
        <source>Congradulations!  You have eluded the viruses and hit site number %1!</source>
        <translation>Selamat!  Kamu berhasil lolos dari virus dan membersihkan situs nomor %1!</translation>
    </message>
    <message numerus="yes">
        <source>Life program re-initialized. You now have %n reconnects remaining. Get ready to try again!</source>
        <translation>
            <numerusform>Program kehidupan diinisialisasi ulang. Sisa sambung ulangmu sekarang %n. Bersiaplah mencoba lagi!</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus %1 points awarded!</source>
        <translation>Bonus %1 poin diberikan!</translation>
    </message>
    <message numerus="yes">
        <source>Good job!  You hit the site making only %n moves!</source>
        <translation>
            <numerusform>Kerja bagus!  Kamu membersihkan situs hanya dengan %n langkah!</numerusform>
        </translation>
    </message>
    <message>
        <source>You get %1 extra points instead!</source>
        <translation>Sebagai gantinya kamu mendapat %1 poin tambahan!</translation>
    </message>
    <message>
        <source>Invalid score event [%1]</source>
        <translation>Peristiwa skor tidak sah [%1]</translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation>Kesalahan #%1</translation>
    </message>
    <message>
        <source>Error opening the options file (%1).  Default game option profile will be used.</source>
        <translation>Gagal membuka berkas opsi (%1).  Profil opsi permainan bawaan akan dipakai.</translation>
    </message>
    <message>
        <source>Error (%1): %2</source>
        <translation>Kesalahan (%1): %2</translation>
    </message>
    <message>
        <source>Error saving the options file (%1).  Your settings of this session could not be kept.</source>
        <translation>Gagal menyimpan berkas opsi (%1).  Pengaturanmu di sesi ini tidak dapat disimpan.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Kesalahan: %1</translation>
    </message>
    <message numerus="yes">
        <source>Would you like to abandon your current game and start a new one with %n sites already hit?</source>
        <translation>
            <numerusform>Mau meninggalkan permainan saat ini dan memulai yang baru dengan %n situs yang sudah dibersihkan?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite your existing %1 profile?</source>
        <translation>Yakin ingin menimpa profil %1 yang ada?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the &apos;%1&apos; control profile?</source>
        <translation>Yakin ingin menghapus profil kontrol &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versi %1</translation>
    </message>
    <message>
        <source>A copy of the damaged file was kept as %1.</source>
        <translation>Salinan berkas yang rusak disimpan sebagai %1.</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be made (%1); it is not replaced until one can be.</source>
        <translation>Salinan berkas yang rusak tidak dapat dibuat (%1); berkas itu tidak diganti sampai salinan bisa dibuat.</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>Jalur: %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ya</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Tidak</translation>
    </message>
    <message>
        <source>Error: DebugWrite</source>
        <translation>Kesalahan: DebugWrite</translation>
    </message>
    <message>
        <source>Writing the debug log failed (%1).  The log stops here and goes on after a line marking the gap once it can be written again.</source>
        <translation>Penulisan log debug gagal (%1).  Log berhenti di sini, lalu berlanjut setelah sebuah baris penanda celah begitu bisa ditulis lagi.</translation>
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
        <translation>Ketik atau klik pilihanmu</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
    <message>
        <source>Save Control Profile As</source>
        <translation>Simpan Profil Kontrol Sebagai</translation>
    </message>
</context>
</TS>
