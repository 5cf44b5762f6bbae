<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>Announcer</name>
    <message>
        <source>up</source>
        <translation>ऊपर</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>ऊपर-दाएँ</translation>
    </message>
    <message>
        <source>right</source>
        <translation>दाएँ</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>नीचे-दाएँ</translation>
    </message>
    <message>
        <source>down</source>
        <translation>नीचे</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>नीचे-बाएँ</translation>
    </message>
    <message>
        <source>left</source>
        <translation>बाएँ</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>ऊपर-बाएँ</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>नीला</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>पीला</translation>
    </message>
    <message>
        <source>red</source>
        <translation>लाल</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>टाइम आउट</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 ऊपर</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 नीचे</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 बाएँ</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 दाएँ</translation>
    </message>
    <message>
        <source>on her cell</source>
        <translation>उसी के खाने पर</translation>
    </message>
    <message>
        <source>1 virus left</source>
        <translation>1 वायरस बचा</translation>
    </message>
    <message>
        <source>%1 viruses left</source>
        <translation>%1 वायरस बचे</translation>
    </message>
    <message>
        <source>nearest virus: %1; %2</source>
        <translation>सबसे नज़दीकी वायरस: %1; %2</translation>
    </message>
    <message>
        <source>the link landed on an infected cell</source>
        <translation>लिंक संक्रमित खाने पर जा उतरा</translation>
    </message>
    <message>
        <source>the link landed on a virus</source>
        <translation>लिंक एक वायरस पर जा उतरा</translation>
    </message>
    <message>
        <source>she walked onto an infected cell</source>
        <translation>वह संक्रमित खाने पर चली गई</translation>
    </message>
    <message>
        <source>she walked onto a virus</source>
        <translation>वह एक वायरस पर चली गई</translation>
    </message>
    <message>
        <source>a virus caught her waiting</source>
        <translation>इंतज़ार करते हुए एक वायरस ने उसे पकड़ लिया</translation>
    </message>
    <message>
        <source>a virus reached her</source>
        <translation>एक वायरस उस तक पहुँच गया</translation>
    </message>
    <message>
        <source>1 reconnect left</source>
        <translation>1 रीकनेक्ट बचा</translation>
    </message>
    <message>
        <source>%1 reconnects left</source>
        <translation>%1 रीकनेक्ट बचे</translation>
    </message>
    <message>
        <source>Tansy</source>
        <translation>टैंसी</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>वायरस</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>संक्रमित खाना</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>पंक्ति %1, कॉलम %2</translation>
    </message>
    <message>
        <source>No game is running: F2 starts a new game</source>
        <translation>कोई गेम नहीं चल रहा: F2 से नया गेम शुरू होता है</translation>
    </message>
    <message>
        <source>Can&apos;t move there</source>
        <translation>वहाँ नहीं जा सकती</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>%1 गई</translation>
    </message>
    <message>
        <source>Waiting until the site ends</source>
        <translation>साइट खत्म होने तक इंतज़ार</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>एक बारी रुकी</translation>
    </message>
    <message>
        <source>Link refused: timed out</source>
        <translation>लिंक नहीं हुआ: टाइम आउट</translation>
    </message>
    <message>
        <source>Linked to %1</source>
        <translation>%1 पर लिंक किया</translation>
    </message>
    <message>
        <source>Power-ups are not available</source>
        <translation>पावर-अप उपलब्ध नहीं हैं</translation>
    </message>
    <message>
        <source>No command on this key</source>
        <translation>इस कुंजी पर कोई कमांड नहीं</translation>
    </message>
    <message>
        <source>A virus died on an infected cell</source>
        <translation>एक वायरस संक्रमित खाने पर मर गया</translation>
    </message>
    <message>
        <source>%1 viruses died on infected cells</source>
        <translation>%1 वायरस संक्रमित खानों पर मर गए</translation>
    </message>
    <message>
        <source>Score %L1, up %L2</source>
        <translation>स्कोर %L1, %L2 बढ़ा</translation>
    </message>
    <message>
        <source>Extra reconnect</source>
        <translation>अतिरिक्त रीकनेक्ट</translation>
    </message>
    <message>
        <source>Site %1 hit</source>
        <translation>साइट %1 साफ़</translation>
    </message>
    <message>
        <source>Tansy died: %1</source>
        <translation>टैंसी मर गई: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>गेम ओवर</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>नया गेम</translation>
    </message>
    <message>
        <source>New site: Tansy at %1</source>
        <translation>नई साइट: टैंसी %1 पर</translation>
    </message>
    <message>
        <source>Net lag timed out: no more links on this site</source>
        <translation>नेट लैग टाइम आउट: इस साइट पर अब और लिंक नहीं</translation>
    </message>
    <message>
        <source>Net lag %1</source>
        <translation>नेट लैग %1</translation>
    </message>
    <message>
        <source>Tansy at %1</source>
        <translation>टैंसी %1 पर</translation>
    </message>
    <message>
        <source>top</source>
        <translation>ऊपर</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>नीचे</translation>
    </message>
    <message>
        <source>at the edge: %1</source>
        <translation>किनारे पर: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no virus</source>
        <translation>कोई वायरस नहीं</translation>
    </message>
    <message>
        <source>viruses %1</source>
        <translation>वायरस %1</translation>
    </message>
    <message>
        <source>infected cells next to her: %1</source>
        <translation>उसके बगल में संक्रमित खाने: %1</translation>
    </message>
    <message>
        <source>%1 in column %2</source>
        <translation>कॉलम %2 में %1</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>पंक्ति %1: %2</translation>
    </message>
    <message>
        <source>%1 in row %2</source>
        <translation>पंक्ति %2 में %1</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>कॉलम %1: %2</translation>
    </message>
    <message>
        <source>Score %L1</source>
        <translation>स्कोर %L1</translation>
    </message>
    <message>
        <source>sites hit %1</source>
        <translation>साफ़ साइटें %1</translation>
    </message>
    <message>
        <source>no reconnect left</source>
        <translation>कोई रीकनेक्ट नहीं बचा</translation>
    </message>
    <message>
        <source>no net lag on Easy</source>
        <translation>आसान पर नेट लैग नहीं</translation>
    </message>
    <message>
        <source>net lag %1, %2</source>
        <translation>नेट लैग %1, %2</translation>
    </message>
    <message>
        <source>difficulty %1</source>
        <translation>कठिनाई %1</translation>
    </message>
    <message>
        <source>in blue</source>
        <translation>नीले में</translation>
    </message>
    <message>
        <source>in red: the most viruses a site holds</source>
        <translation>लाल में: साइट पर सबसे ज़्यादा वायरस</translation>
    </message>
    <message>
        <source>black: timed out</source>
        <translation>काला: टाइम आउट</translation>
    </message>
    <message>
        <source>red band</source>
        <translation>लाल स्तर</translation>
    </message>
    <message>
        <source>yellow band</source>
        <translation>पीला स्तर</translation>
    </message>
    <message>
        <source>blue band</source>
        <translation>नीला स्तर</translation>
    </message>
    <message>
        <source>no lag</source>
        <translation>कोई लैग नहीं</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>पंक्ति %1 कॉलम %2</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>नज़दीकी %1</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>रास्ता बंद</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>इंतज़ार</translation>
    </message>
    <message>
        <source>Link refused, timed out</source>
        <translation>लिंक नहीं हुआ, टाइम आउट</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>%1 पर लिंक</translation>
    </message>
    <message>
        <source>No power-ups</source>
        <translation>पावर-अप नहीं</translation>
    </message>
    <message>
        <source>No command</source>
        <translation>कोई कमांड नहीं</translation>
    </message>
    <message>
        <source>crash %1</source>
        <translation>टक्कर %1</translation>
    </message>
    <message>
        <source>virus died</source>
        <translation>वायरस मरा</translation>
    </message>
    <message>
        <source>%1 viruses died</source>
        <translation>%1 वायरस मरे</translation>
    </message>
    <message>
        <source>+%L1</source>
        <translation>+%L1</translation>
    </message>
    <message>
        <source>extra reconnect</source>
        <translation>अतिरिक्त रीकनेक्ट</translation>
    </message>
    <message>
        <source>site %1 hit</source>
        <translation>साइट %1 साफ़</translation>
    </message>
    <message>
        <source>dead, %1</source>
        <translation>मर गई, %1</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>गेम ओवर</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>नया गेम</translation>
    </message>
    <message>
        <source>new site, %1</source>
        <translation>नई साइट, %1</translation>
    </message>
    <message>
        <source>lag timed out</source>
        <translation>लैग टाइम आउट</translation>
    </message>
    <message>
        <source>lag %1</source>
        <translation>लैग %1</translation>
    </message>
    <message>
        <source>%1 viruses crashed at %2</source>
        <translation>%1 वायरस आपस में टकराए, जगह: %2</translation>
    </message>
    <message>
        <source>top edge</source>
        <translation>ऊपरी किनारा</translation>
    </message>
    <message>
        <source>bottom edge</source>
        <translation>निचला किनारा</translation>
    </message>
    <message>
        <source>left edge</source>
        <translation>बायाँ किनारा</translation>
    </message>
    <message>
        <source>right edge</source>
        <translation>दायाँ किनारा</translation>
    </message>
    <message>
        <source>%1 viruses: %2</source>
        <translation>%1 वायरस: %2</translation>
    </message>
    <message>
        <source>no infected cell</source>
        <translation>कोई संक्रमित खाना नहीं</translation>
    </message>
    <message>
        <source>%1 infected: %2</source>
        <translation>संक्रमित खाने: %1; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>edge, %1</source>
        <translation>किनारा, %1</translation>
    </message>
    <message>
        <source>Speech terse</source>
        <translation>वाणी: संक्षिप्त</translation>
    </message>
    <message>
        <source>Speech normal</source>
        <translation>वाणी: सामान्य</translation>
    </message>
    <message>
        <source>Speech full</source>
        <translation>वाणी: पूर्ण</translation>
    </message>
    <message>
        <source>With the screen reader&apos;s desktop layout the keypad is the screen reader&apos;s, Num Lock on or off: play on the digit keys above the letters. F1 has the details</source>
        <translation>स्क्रीन रीडर के डेस्कटॉप लेआउट में न्यूमेरिक कीपैड स्क्रीन रीडर के पास रहता है, Num Lock चालू हो या बंद: अक्षरों के ऊपर वाली अंक कुंजियों से खेलें। ब्योरा F1 में है</translation>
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
        <translation>उपयोग: ombrix [--help | --version]

Ombrix कीबोर्ड से खेला जाने वाला बारी-आधारित गेम है: चुहिया टैंसी को
साइट के पार ले चलिए और उसका पीछा करने वाले वायरसों को आपस में
टकरा दीजिए।

बिना विकल्पों के यह गेम की विंडो खोलता है। गेम अपने विकल्प, वेबमास्टर
सूचियाँ और डीबग लॉग ${XDG_DATA_HOME:-~/.local/share}/ombrix में रखता है।

  -h, --help     यह सहायता दिखाकर बाहर निकलें
  -V, --version  संस्करण दिखाकर बाहर निकलें

Qt के अपने विकल्प, जैसे -platform, भी स्वीकार किए जाते हैं।
गेम में F1 पूरी सहायता खोलता है; ombrix(6) भी देखें।
</translation>
    </message>
    <message>
        <source>ombrix: cannot open the display %1 to show the game on
</source>
        <translation>ombrix: गेम दिखाने के लिए डिस्प्ले %1 नहीं खुल सकता
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: DISPLAY is not set
</source>
        <translation>ombrix: गेम दिखाने के लिए कोई डिस्प्ले नहीं: DISPLAY सेट नहीं है
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set
</source>
        <translation>ombrix: गेम दिखाने के लिए कोई डिस्प्ले नहीं: न DISPLAY सेट है, न WAYLAND_DISPLAY
</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>not a plain file (a folder, a device, a pipe or a socket); it is left alone</source>
        <translation>सामान्य फ़ाइल नहीं है (फ़ोल्डर, डिवाइस, पाइप या सॉकेट); उसे छुआ नहीं जाता</translation>
    </message>
    <message>
        <source>larger than 64 MB, more than any file of the game; it is left alone</source>
        <translation>64 MB से बड़ी, गेम की किसी भी फ़ाइल से ज़्यादा; उसे छुआ नहीं जाता</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Ombrix is already running from this folder (process %1).  Close it before starting another.</source>
        <translation>Ombrix इस फ़ोल्डर से पहले से चल रहा है (प्रोसेस %1)।  दूसरा शुरू करने से पहले उसे बंद करें।</translation>
    </message>
    <message>
        <source>Ombrix is already running from this folder.  Close it before starting another.</source>
        <translation>Ombrix इस फ़ोल्डर से पहले से चल रहा है।  दूसरा शुरू करने से पहले उसे बंद करें।</translation>
    </message>
</context>
<context>
    <name>MapAccessible</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, पंक्ति %2, कॉलम %3</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>मैप</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>कॉलम %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>पंक्ति %1</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>टाइम आउट</translation>
    </message>
    <message>
        <source>red</source>
        <translation>लाल</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>पीला</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>नीला</translation>
    </message>
    <message>
        <source>Net lag</source>
        <translation>नेट लैग</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 band</source>
        <translation>%1 स्तर</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>खाली</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>वायरस</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>संक्रमित खाना</translation>
    </message>
    <message>
        <source>dead Tansy</source>
        <translation>मृत टैंसी</translation>
    </message>
    <message>
        <source>Tansy</source>
        <translation>टैंसी</translation>
    </message>
</context>
<context>
    <name>frmCommandList</name>
    <message>
        <source>Link:  </source>
        <translation>लिंक:  </translation>
    </message>
    <message>
        <source>Select or type a key to randomly link to another server</source>
        <translation>किसी दूसरे सर्वर पर बेतरतीब लिंक करने के लिए कुंजी चुनें या दबाएँ</translation>
    </message>
    <message>
        <source>Down/Left:  </source>
        <translation>नीचे-बाएँ:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/left</source>
        <translation>तिरछे नीचे-बाएँ जाने के लिए कुंजी चुनें या दबाएँ</translation>
    </message>
    <message>
        <source>Down:  </source>
        <translation>नीचे:  </translation>
    </message>
    <message>
        <source>Select or type a key to move down</source>
        <translation>नीचे जाने के लिए कुंजी चुनें या दबाएँ</translation>
    </message>
    <message>
        <source>Down/Right:  </source>
        <translation>नीचे-दाएँ:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/right</source>
        <translation>तिरछे नीचे-दाएँ जाने के लिए कुंजी चुनें या दबाएँ</translation>
    </message>
    <message>
        <source>Left:  </source>
        <translation>बाएँ:  </translation>
    </message>
    <message>
        <source>Select or type a key to move left</source>
        <translation>बाएँ जाने के लिए कुंजी चुनें या दबाएँ</translation>
    </message>
    <message>
        <source>Pause:  </source>
        <translation>पॉज़:  </translation>
    </message>
    <message>
        <source>Select or type a key to pause for one turn</source>
        <translation>एक बारी रुकने के लिए कुंजी चुनें या दबाएँ</translation>
    </message>
    <message>
        <source>Right:  </source>
        <translation>दाएँ:  </translation>
    </message>
    <message>
        <source>Select or type a key to move right</source>
        <translation>दाएँ जाने के लिए कुंजी चुनें या दबाएँ</translation>
    </message>
    <message>
        <source>Up/Left:  </source>
        <translation>ऊपर-बाएँ:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/left</source>
        <translation>तिरछे ऊपर-बाएँ जाने के लिए कुंजी चुनें या दबाएँ</translation>
    </message>
    <message>
        <source>Up:  </source>
        <translation>ऊपर:  </translation>
    </message>
    <message>
        <source>Select or type a key to move up</source>
        <translation>ऊपर जाने के लिए कुंजी चुनें या दबाएँ</translation>
    </message>
    <message>
        <source>Up/Right:  </source>
        <translation>ऊपर-दाएँ:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/right</source>
        <translation>तिरछे ऊपर-दाएँ जाने के लिए कुंजी चुनें या दबाएँ</translation>
    </message>
    <message>
        <source>Wait:  </source>
        <translation>इंतज़ार:  </translation>
    </message>
    <message>
        <source>Select or type a key to wait until end of level</source>
        <translation>साइट खत्म होने तक इंतज़ार करने के लिए कुंजी चुनें या दबाएँ</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>कंट्रोल्स</translation>
    </message>
    <message>
        <source>Select a saved profile to change your current control settings</source>
        <translation>अपनी मौजूदा कंट्रोल सेटिंग बदलने के लिए कोई सहेजी हुई प्रोफ़ाइल चुनें</translation>
    </message>
    <message>
        <source>Control Profile:  </source>
        <translation>कंट्रोल प्रोफ़ाइल:  </translation>
    </message>
    <message>
        <source>Save &amp;Profile</source>
        <translation>प्रोफ़ाइल सहेजें(&amp;P)</translation>
    </message>
    <message>
        <source>Save your current control profile so it can be recalled later</source>
        <translation>अपनी मौजूदा कंट्रोल प्रोफ़ाइल सहेजें ताकि बाद में उसे फिर से लाया जा सके</translation>
    </message>
    <message>
        <source>&amp;Delete Profile</source>
        <translation>प्रोफ़ाइल हटाएँ(&amp;D)</translation>
    </message>
    <message>
        <source>Delete the currently selected user control profile</source>
        <translation>इस समय चुनी हुई अपनी कंट्रोल प्रोफ़ाइल हटाएँ</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>लागू करें(&amp;S)</translation>
    </message>
    <message>
        <source>Set your current profile selection and return to the game</source>
        <translation>चुनी हुई प्रोफ़ाइल लागू करें और गेम पर लौटें</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>रद्द करें(&amp;C)</translation>
    </message>
    <message>
        <source>Abort any changes to your control profile and return to game</source>
        <translation>कंट्रोल प्रोफ़ाइल में किए सारे बदलाव छोड़ें और गेम पर लौटें</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>सहायता(&amp;H)</translation>
    </message>
    <message>
        <source>Help about how to use the control mapping feature</source>
        <translation>कुंजियाँ तय करने की सुविधा के इस्तेमाल पर सहायता</translation>
    </message>
    <message>
        <source>Number Pad (Default)</source>
        <translation>नंबर पैड (डिफ़ॉल्ट)</translation>
    </message>
    <message>
        <source>Keyboard Left</source>
        <translation>कीबोर्ड बायाँ</translation>
    </message>
    <message>
        <source>Keyboard Right</source>
        <translation>कीबोर्ड दायाँ</translation>
    </message>
    <message>
        <source>Old School (larn)</source>
        <translation>ओल्ड स्कूल (larn)</translation>
    </message>
    <message>
        <source>(Temporary)</source>
        <translation>(अस्थायी)</translation>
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
</context>
<context>
    <name>frmDebugMark</name>
    <message>
        <source>Mark Debug Log</source>
        <translation>डीबग लॉग में निशान लगाएँ</translation>
    </message>
    <message>
        <source>Type your comment to be placed with a time stamped marker into the debug log:</source>
        <translation>वह टिप्पणी लिखें जो समय-मुहर वाले निशान के साथ डीबग लॉग में जाएगी:</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>तारीख समय</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>ठीक है(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>रद्द करें(&amp;C)</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Ombrix Help</source>
        <translation>Ombrix सहायता</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help file not found&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; should be in the game&apos;s folder, %2.&lt;/p&gt;&lt;p&gt;Starting the game with its launcher, &lt;tt&gt;ombrix&lt;/tt&gt;, links it there.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;सहायता फ़ाइल नहीं मिली&lt;/h2&gt;&lt;p&gt;सहायता फ़ाइल &lt;b&gt;%1&lt;/b&gt; गेम के फ़ोल्डर %2 में होनी चाहिए।&lt;/p&gt;&lt;p&gt;गेम को उसके लॉन्चर &lt;tt&gt;ombrix&lt;/tt&gt; से शुरू करने पर वह वहाँ लिंक हो जाती है।&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>frmHighScore</name>
    <message>
        <source>Webmaster Lists</source>
        <translation>वेबमास्टर सूचियाँ</translation>
    </message>
    <message>
        <source>Webmaster Name</source>
        <translation>वेबमास्टर का नाम</translation>
    </message>
    <message>
        <source>Sites Hit</source>
        <translation>साफ़ साइटें</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>स्कोर</translation>
    </message>
    <message>
        <source>Enter player name</source>
        <translation>खिलाड़ी का नाम लिखें</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>कठिनाई:</translation>
    </message>
    <message>
        <source>View the Easy difficulty webmaster list</source>
        <translation>आसान कठिनाई की वेबमास्टर सूची देखें</translation>
    </message>
    <message>
        <source>View the Normal difficulty webmaster list</source>
        <translation>सामान्य कठिनाई की वेबमास्टर सूची देखें</translation>
    </message>
    <message>
        <source>View the Hard difficulty webmaster list</source>
        <translation>कठिन कठिनाई की वेबमास्टर सूची देखें</translation>
    </message>
    <message>
        <source>View the Nightmare difficulty webmaster list</source>
        <translation>भयानक कठिनाई की वेबमास्टर सूची देखें</translation>
    </message>
    <message>
        <source>Score Board:</source>
        <translation>स्कोर बोर्ड:</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>निजी</translation>
    </message>
    <message>
        <source>View your personal webmaster lists</source>
        <translation>अपनी निजी वेबमास्टर सूचियाँ देखें</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>सर्वकालिक</translation>
    </message>
    <message>
        <source>View the all time higest webmaster lists</source>
        <translation>अब तक के सबसे ऊँचे स्कोर वाली सर्वकालिक वेबमास्टर सूचियाँ देखें</translation>
    </message>
    <message>
        <source>Clear &amp;Current List</source>
        <translation>मौजूदा सूची मिटाएँ(&amp;C)</translation>
    </message>
    <message>
        <source>Clear the currently displayed webmaster list</source>
        <translation>अभी दिख रही वेबमास्टर सूची मिटाएँ</translation>
    </message>
    <message>
        <source>Clear &amp;All Webmaster Lists</source>
        <translation>सभी वेबमास्टर सूचियाँ मिटाएँ(&amp;A)</translation>
    </message>
    <message>
        <source>Clear the webmaster lists for all difficulties</source>
        <translation>सभी कठिनाइयों की वेबमास्टर सूचियाँ मिटाएँ</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>हो गया(&amp;D)</translation>
    </message>
    <message>
        <source>Return to game</source>
        <translation>गेम पर लौटें</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: खाली</translation>
    </message>
    <message>
        <source>%1: %2, sites hit %3, score %4</source>
        <translation>%1: %2, साफ़ साइटें %3, स्कोर %4</translation>
    </message>
    <message>
        <source>Your name for place %1</source>
        <translation>स्थान %1 के लिए आपका नाम</translation>
    </message>
    <message>
        <source>You made the list: type your name, then press Enter and Done</source>
        <translation>सूची में आपकी जगह बन गई: अपना नाम लिखें, फिर Enter दबाएँ और &apos;हो गया&apos;</translation>
    </message>
    <message>
        <source>Name in place %1</source>
        <translation>स्थान %1 पर नाम</translation>
    </message>
    <message>
        <source>%1 stored in place %2</source>
        <translation>%1 स्थान %2 पर सहेजा गया</translation>
    </message>
    <message>
        <source>Stored without a name in place %1</source>
        <translation>स्थान %1 पर बिना नाम के सहेजा गया</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Number of sites already hit</source>
        <translation>अब तक साफ़ की गई साइटों की संख्या</translation>
    </message>
    <message>
        <source>Number of remaining reconnects</source>
        <translation>बचे हुए रीकनेक्ट की संख्या</translation>
    </message>
    <message>
        <source>Current game difficulty (right click to advance)</source>
        <translation>गेम की मौजूदा कठिनाई (अगली के लिए राइट-क्लिक करें)</translation>
    </message>
    <message>
        <source>The all time high score for the current difficulty level</source>
        <translation>मौजूदा कठिनाई का सर्वकालिक हाई स्कोर</translation>
    </message>
    <message>
        <source>The current game score</source>
        <translation>मौजूदा गेम का स्कोर</translation>
    </message>
    <message>
        <source>Number of viruses currently on the game map</source>
        <translation>इस समय मैप पर मौजूद वायरसों की संख्या</translation>
    </message>
    <message>
        <source>Sites Hit:</source>
        <translation>साफ़ साइटें:</translation>
    </message>
    <message>
        <source>Reconnects:</source>
        <translation>रीकनेक्ट:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>कठिनाई:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Net Lag:</source>
        <translation>नेट लैग:</translation>
    </message>
    <message>
        <source>Current net lag value (duration and status)</source>
        <translation>मौजूदा नेट लैग (अवधि और स्थिति)</translation>
    </message>
    <message>
        <source>Current net lag duration (in turns)</source>
        <translation>मौजूदा नेट लैग की अवधि (बारियों में)</translation>
    </message>
    <message>
        <source>High Score:</source>
        <translation>हाई स्कोर:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>स्कोर:</translation>
    </message>
    <message>
        <source>Viruses:</source>
        <translation>वायरस:</translation>
    </message>
    <message>
        <source>Current net lag status</source>
        <translation>मौजूदा नेट लैग की स्थिति</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>रीबूट</translation>
    </message>
    <message>
        <source>Backup / Restore</source>
        <translation>बैकअप / रीस्टोर</translation>
    </message>
    <message>
        <source>Anti-Virus Software</source>
        <translation>एंटीवायरस सॉफ़्टवेयर</translation>
    </message>
    <message>
        <source>Software Upgrade</source>
        <translation>सॉफ़्टवेयर अपग्रेड</translation>
    </message>
    <message>
        <source>Dedicated Line</source>
        <translation>डेडिकेटेड लाइन</translation>
    </message>
    <message>
        <source>%1 power-up status</source>
        <translation>%1 पावर-अप की स्थिति</translation>
    </message>
    <message>
        <source>Download Time:</source>
        <translation>डाउनलोड समय:</translation>
    </message>
    <message>
        <source>Remaining power-up download time (in turns)</source>
        <translation>पावर-अप डाउनलोड का बचा हुआ समय (बारियों में)</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>आसान</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>कठिन</translation>
    </message>
    <message>
        <source>Nightmare</source>
        <translation>भयानक</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>गेम(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>नया गेम(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Player Login...</source>
        <translation>खिलाड़ी लॉगिन(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Webmaster Lists...</source>
        <translation>वेबमास्टर सूचियाँ(&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>बाहर निकलें(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>विकल्प(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>साउंड(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>ग्रिड(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>कंट्रोल्स(&amp;C)...</translation>
    </message>
    <message>
        <source>D&amp;own Servers</source>
        <translation>डाउन सर्वर(&amp;O)</translation>
    </message>
    <message>
        <source>Safe &amp;Mode</source>
        <translation>सेफ़ मोड(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>कठिनाई(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>आसान(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>सामान्य(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>कठिन(&amp;H)</translation>
    </message>
    <message>
        <source>Night&amp;mare</source>
        <translation>भयानक(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Power-Ups</source>
        <translation>पावर-अप(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>रीबूट(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Backup/Restore</source>
        <translation>बैकअप/रीस्टोर(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Anti-Virus Software</source>
        <translation>एंटीवायरस सॉफ़्टवेयर(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Software Upgrade</source>
        <translation>सॉफ़्टवेयर अपग्रेड(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Dedicated Line</source>
        <translation>डेडिकेटेड लाइन(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Power-Up Download</source>
        <translation>पावर-अप डाउनलोड(&amp;P)</translation>
    </message>
    <message>
        <source>S&amp;tarting Site</source>
        <translation>शुरुआती साइट(&amp;T)</translation>
    </message>
    <message>
        <source>Map Si&amp;ze</source>
        <translation>मैप का आकार(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Tiny (# x #)</source>
        <translation>नन्हा(&amp;T) (# x #)</translation>
    </message>
    <message>
        <source>&amp;Small (# x #)</source>
        <translation>छोटा(&amp;S) (# x #)</translation>
    </message>
    <message>
        <source>&amp;Normal (24 x 14)</source>
        <translation>सामान्य(&amp;N) (24 x 14)</translation>
    </message>
    <message>
        <source>&amp;Large (# x #)</source>
        <translation>बड़ा(&amp;L) (# x #)</translation>
    </message>
    <message>
        <source>&amp;Huge (# x #)</source>
        <translation>विशाल(&amp;H) (# x #)</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>डीबग(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Use Debug Log</source>
        <translation>डीबग लॉग चालू रखें(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Clear Debug Log</source>
        <translation>डीबग लॉग मिटाएँ(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Mark Debug Log...</source>
        <translation>डीबग लॉग में निशान लगाएँ(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>सहायता(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Help...          F1</source>
        <translation>सहायता(&amp;H)...          F1</translation>
    </message>
    <message>
        <source>How to &amp;Play...</source>
        <translation>कैसे खेलें(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Scoring...</source>
        <translation>स्कोरिंग(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Credits...</source>
        <translation>क्रेडिट्स(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ombrix के बारे में(&amp;A)...</translation>
    </message>
</context>
<context>
    <name>frmMsgBox</name>
    <message>
        <source>&amp;Ok</source>
        <translation>ठीक है(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>रद्द करें(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>हाँ(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>नहीं(&amp;N)</translation>
    </message>
    <message>
        <source>Site Hit</source>
        <translation>साइट साफ़</translation>
    </message>
    <message>
        <source>Player Died</source>
        <translation>खिलाड़ी की मौत</translation>
    </message>
    <message>
        <source>Play again?</source>
        <translation>फिर से खेलें?</translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation>बोनस पॉइंट</translation>
    </message>
    <message>
        <source>Extra Reconnect</source>
        <translation>अतिरिक्त रीकनेक्ट</translation>
    </message>
    <message>
        <source>AddPoints Error</source>
        <translation>त्रुटि: AddPoints</translation>
    </message>
    <message>
        <source>New Webmaster</source>
        <translation>नया वेबमास्टर</translation>
    </message>
    <message>
        <source>Error: LoadOptions</source>
        <translation>त्रुटि: LoadOptions</translation>
    </message>
    <message>
        <source>Error: DebugOpen</source>
        <translation>त्रुटि: DebugOpen</translation>
    </message>
    <message>
        <source>Error: SaveOptions</source>
        <translation>त्रुटि: SaveOptions</translation>
    </message>
    <message>
        <source>Error: LoadHighScoresError</source>
        <translation>त्रुटि: LoadHighScores</translation>
    </message>
    <message>
        <source>Error: WriteHighScoresError</source>
        <translation>त्रुटि: WriteHighScores</translation>
    </message>
    <message>
        <source>Start New Game</source>
        <translation>नया गेम शुरू करें</translation>
    </message>
    <message>
        <source>Quit Ombrix</source>
        <translation>Ombrix से बाहर निकलें</translation>
    </message>
    <message>
        <source>Change Game Difficulty</source>
        <translation>गेम की कठिनाई बदलें</translation>
    </message>
    <message>
        <source>Change Starting Site Number</source>
        <translation>शुरुआती साइट का नंबर बदलें</translation>
    </message>
    <message>
        <source>Close Log File</source>
        <translation>लॉग फ़ाइल बंद करें</translation>
    </message>
    <message>
        <source>About Ombrix</source>
        <translation>Ombrix के बारे में</translation>
    </message>
    <message>
        <source>Credits for Ombrix</source>
        <translation>Ombrix के क्रेडिट्स</translation>
    </message>
    <message>
        <source>Controls Help</source>
        <translation>कंट्रोल्स सहायता</translation>
    </message>
    <message>
        <source>No Selection Made</source>
        <translation>कुछ नहीं चुना गया</translation>
    </message>
    <message>
        <source>Invalid Profile Name</source>
        <translation>अमान्य प्रोफ़ाइल नाम</translation>
    </message>
    <message>
        <source>Confirm Profile Replace</source>
        <translation>प्रोफ़ाइल बदलने की पुष्टि करें</translation>
    </message>
    <message>
        <source>Delete Control Profile</source>
        <translation>कंट्रोल प्रोफ़ाइल हटाएँ</translation>
    </message>
    <message>
        <source>Select New Profile</source>
        <translation>नई प्रोफ़ाइल चुनें</translation>
    </message>
    <message>
        <source>Save current control settings?</source>
        <translation>मौजूदा कंट्रोल सेटिंग सहेजें?</translation>
    </message>
    <message>
        <source>Clear Current Webmaster List</source>
        <translation>मौजूदा वेबमास्टर सूची मिटाएँ</translation>
    </message>
    <message>
        <source>Clear All Webmaster Lists</source>
        <translation>सभी वेबमास्टर सूचियाँ मिटाएँ</translation>
    </message>
    <message>
        <source>Get ready for your next web search!</source>
        <translation>अपनी अगली वेब सर्च के लिए तैयार हो जाइए!</translation>
    </message>
    <message>
        <source>Poor little suicidal mouse! Lucky, lucky virus!</source>
        <translation>बेचारी नन्ही आत्मघाती चुहिया! किस्मतवाला, बड़ा ही किस्मतवाला वायरस!</translation>
    </message>
    <message>
        <source>You have been infected by an ombrix! Attempting to restore soul from backup.</source>
        <translation>आप एक ऑम्ब्रिक्स से संक्रमित हो गई हैं! बैकअप से आत्मा को रीस्टोर करने की कोशिश की जा रही है।</translation>
    </message>
    <message>
        <source>Walked right into that one, didn&apos;t you?</source>
        <translation>सीधे उसी में जा घुसीं, है ना?</translation>
    </message>
    <message>
        <source>That was a trapped link set up by those nasty viruses!  You are dead!</source>
        <translation>वह उन दुष्ट वायरसों का बिछाया हुआ जाल वाला लिंक था!  आप मर चुकी हैं!</translation>
    </message>
    <message>
        <source>That link lead you right to an infected site!  You are dead!</source>
        <translation>वह लिंक आपको सीधे एक संक्रमित साइट पर ले गया!  आप मर चुकी हैं!</translation>
    </message>
    <message>
        <source>Sleeping mice make easy prey for those nasty little viruses!</source>
        <translation>सोती हुई चुहियाँ उन दुष्ट नन्हे वायरसों का आसान शिकार बनती हैं!</translation>
    </message>
    <message>
        <source>You are one dead little mouse!</source>
        <translation>आप तो एक मरी हुई नन्ही चुहिया हैं!</translation>
    </message>
    <message>
        <source>Soul file irretrievable! Game Over!</source>
        <translation>आत्मा की फ़ाइल वापस नहीं मिल सकती! गेम ओवर!</translation>
    </message>
    <message>
        <source>Would you like to play another game?</source>
        <translation>एक और गेम हो जाए?</translation>
    </message>
    <message>
        <source>Amazing!  You hit the site without having to link!</source>
        <translation>कमाल है!  आपने बिना लिंक किए साइट साफ़ कर दी!</translation>
    </message>
    <message>
        <source>This is unheard of!  You have earned an extra reconnect but you already have the maximum number of reconnects!</source>
        <translation>ऐसा तो कभी सुना ही नहीं!  आपने एक अतिरिक्त रीकनेक्ट कमाया, पर आपके पास पहले से ही ज़्यादा से ज़्यादा रीकनेक्ट हैं!</translation>
    </message>
    <message>
        <source>Unbelieveable!  You have earned an extra reconnect!</source>
        <translation>अविश्वसनीय!  आपने एक अतिरिक्त रीकनेक्ट कमा लिया!</translation>
    </message>
    <message>
        <source>Keep going, webmaster!</source>
        <translation>लगे रहिए, वेबमास्टर!</translation>
    </message>
    <message>
        <source>Well done!  A new high score!</source>
        <translation>शाबाश!  नया हाई स्कोर!</translation>
    </message>
    <message>
        <source>You shall be added to the webmaster lists!</source>
        <translation>आपका नाम वेबमास्टर सूचियों में जुड़ेगा!</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, easy difficulty webmaster list?</source>
        <translation>क्या सचमुच आसान कठिनाई की आपकी पूरी निजी वेबमास्टर सूची मिटा दी जाए?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, normal difficulty webmaster list?</source>
        <translation>क्या सचमुच सामान्य कठिनाई की आपकी पूरी निजी वेबमास्टर सूची मिटा दी जाए?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, hard difficulty webmaster list?</source>
        <translation>क्या सचमुच कठिन कठिनाई की आपकी पूरी निजी वेबमास्टर सूची मिटा दी जाए?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, nightmare difficulty webmaster list?</source>
        <translation>क्या सचमुच भयानक कठिनाई की आपकी पूरी निजी वेबमास्टर सूची मिटा दी जाए?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, easy difficulty webmaster list?</source>
        <translation>क्या सचमुच आसान कठिनाई की पूरी सर्वकालिक वेबमास्टर सूची मिटा दी जाए?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, normal difficulty webmaster list?</source>
        <translation>क्या सचमुच सामान्य कठिनाई की पूरी सर्वकालिक वेबमास्टर सूची मिटा दी जाए?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, hard difficulty webmaster list?</source>
        <translation>क्या सचमुच कठिन कठिनाई की पूरी सर्वकालिक वेबमास्टर सूची मिटा दी जाए?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, nightmare difficulty webmaster list?</source>
        <translation>क्या सचमुच भयानक कठिनाई की पूरी सर्वकालिक वेबमास्टर सूची मिटा दी जाए?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear ALL of the webmaster lists?</source>
        <translation>क्या सचमुच सारी की सारी वेबमास्टर सूचियाँ मिटा दी जाएँ?</translation>
    </message>
    <message>
        <source>Failed to open high score file</source>
        <translation>हाई स्कोर फ़ाइल नहीं खुल सकी</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>ओवरफ़्लो</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>सबस्क्रिप्ट सीमा से बाहर</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>टाइप मेल नहीं खाता</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>फ़ाइल नहीं मिली</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>डिवाइस I/O त्रुटि</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>डिस्क भर गई है</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>फ़ाइल के अंत के बाद इनपुट</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>पाथ/फ़ाइल एक्सेस त्रुटि</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>अज्ञात त्रुटि</translation>
    </message>
    <message>
        <source>Failed to open debug log</source>
        <translation>डीबग लॉग नहीं खुल सका</translation>
    </message>
    <message>
        <source>Please check file I/O accessability</source>
        <translation>कृपया जाँचें कि फ़ाइलें पढ़ी और लिखी जा सकती हैं</translation>
    </message>
    <message>
        <source>Starting a new game will end the game in progress.</source>
        <translation>नया गेम शुरू करने से चल रहा गेम खत्म हो जाएगा।</translation>
    </message>
    <message>
        <source>Do you want to end the current game?</source>
        <translation>क्या मौजूदा गेम खत्म करें?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit and loose your game in progress?</source>
        <translation>क्या सचमुच बाहर निकलकर चल रहा गेम गँवाना है?</translation>
    </message>
    <message>
        <source>Changing the game difficulty to easy will start a new game.</source>
        <translation>कठिनाई आसान करने से नया गेम शुरू होगा।</translation>
    </message>
    <message>
        <source>Changing the game difficulty to normal will start a new game.</source>
        <translation>कठिनाई सामान्य करने से नया गेम शुरू होगा।</translation>
    </message>
    <message>
        <source>Changing the game difficulty to hard will start a new game.</source>
        <translation>कठिनाई कठिन करने से नया गेम शुरू होगा।</translation>
    </message>
    <message>
        <source>Changing the game difficulty to nightmare will start a new game.</source>
        <translation>कठिनाई भयानक करने से नया गेम शुरू होगा।</translation>
    </message>
    <message>
        <source>Are you sure you want to loose your game in progress?</source>
        <translation>क्या सचमुच चल रहा गेम गँवाना है?</translation>
    </message>
    <message>
        <source>Would you like to save the existing log file?</source>
        <translation>क्या मौजूदा लॉग फ़ाइल सहेजनी है?</translation>
    </message>
    <message>
        <source>Do you want to save your current temporary control profile before selecting a new one?</source>
        <translation>नई प्रोफ़ाइल चुनने से पहले क्या अपनी मौजूदा अस्थायी कंट्रोल प्रोफ़ाइल सहेजनी है?</translation>
    </message>
    <message>
        <source>Your current control settings have not been saved as a permant profile and will not be available the next time you launch Ombrix.</source>
        <translation>आपकी मौजूदा कंट्रोल सेटिंग स्थायी प्रोफ़ाइल के रूप में सहेजी नहीं गई है और अगली बार Ombrix शुरू करने पर उपलब्ध नहीं होगी।</translation>
    </message>
    <message>
        <source>Do you wish to save them now?  (Click &apos;yes&apos; to create a new control profile or &apos;no&apos; to continue playing with your temporary settings.)</source>
        <translation>क्या इसे अभी सहेजना है?  (नई कंट्रोल प्रोफ़ाइल बनाने के लिए &apos;हाँ&apos; पर क्लिक करें, या अस्थायी सेटिंग के साथ खेलते रहने के लिए &apos;नहीं&apos; पर।)</translation>
    </message>
    <message>
        <source>Tansy (the mouse character which is you) is controlled entirely by the keyboard.  Included on the controls window is the complete set of commands used to control Tansy and their current settings.  Change the key mappings for those commands by selecting the appropriate command with the mouse and then either pressing the desired key or selecting from the dropdown list to use one of the available special keys.</source>
        <translation>टैंसी (वह चुहिया, जो आप खुद हैं) पूरी तरह कीबोर्ड से चलती है।  कंट्रोल्स विंडो में टैंसी को चलाने की सभी कमांड और उनकी मौजूदा कुंजियाँ दी गई हैं।  किसी कमांड की कुंजी बदलने के लिए माउस से वह कमांड चुनें और फिर मनचाही कुंजी दबाएँ, या ड्रॉपडाउन सूची से कोई खास कुंजी चुनें।</translation>
    </message>
    <message>
        <source>You can select one of the default control profiles from the list in the upper left of the window or you can make your own conrol profile.  Custom profiles can be saved using the &apos;Save Profile&apos; button so that it can be easilly recalled by later games.</source>
        <translation>आप विंडो के ऊपरी बाएँ कोने की सूची से कोई डिफ़ॉल्ट कंट्रोल प्रोफ़ाइल चुन सकती हैं या अपनी खुद की कंट्रोल प्रोफ़ाइल बना सकती हैं।  अपनी प्रोफ़ाइल &apos;प्रोफ़ाइल सहेजें&apos; बटन से सहेजें, ताकि अगले गेम में उसे आसानी से फिर लाया जा सके।</translation>
    </message>
    <message>
        <source>Refer to the Ombrix help file for more information about the games commands and how to play Ombrix.</source>
        <translation>गेम की कमांड और Ombrix खेलने के तरीके के बारे में ज़्यादा जानकारी Ombrix सहायता में मिलेगी।</translation>
    </message>
    <message>
        <source>You have not made any selection.</source>
        <translation>आपने कुछ नहीं चुना है।</translation>
    </message>
    <message>
        <source>Please type your selection or choose a selection from the list.  Click &apos;Cancel&apos; to abort.</source>
        <translation>कृपया अपना चुनाव लिखें या सूची से कुछ चुनें।  छोड़ने के लिए &apos;रद्द करें&apos; पर क्लिक करें।</translation>
    </message>
    <message>
        <source>You cannot use a profile name reserved for the default configurations.</source>
        <translation>डिफ़ॉल्ट प्रोफ़ाइलों के लिए आरक्षित नाम इस्तेमाल नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Please select a different profile name.</source>
        <translation>कृपया कोई दूसरा प्रोफ़ाइल नाम चुनें।</translation>
    </message>
    <message>
        <source>(Click &apos;No&apos; to choose a different profile name to save as)</source>
        <translation>(किसी दूसरे प्रोफ़ाइल नाम से सहेजने के लिए &apos;नहीं&apos; पर क्लिक करें)</translation>
    </message>
    <message>
        <source>Written by: the Ombrix developers</source>
        <translation>लेखक: Ombrix डेवलपर</translation>
    </message>
    <message>
        <source>The source and the latest version come with the Ombrix project&apos;s source tree.</source>
        <translation>सोर्स कोड और नवीनतम संस्करण Ombrix प्रोजेक्ट के सोर्स ट्री के साथ आते हैं।</translation>
    </message>
    <message>
        <source>Thanks to the makers of Qt, eSpeak NG, SoX, LAME and libmpg123,</source>
        <translation>Qt, eSpeak NG, SoX, LAME और libmpg123 के निर्माताओं का धन्यवाद,</translation>
    </message>
    <message>
        <source>and to everyone who plays Tansy&apos;s game.</source>
        <translation>और टैंसी का गेम खेलने वाले हर किसी का।</translation>
    </message>
    <message>
        <source>--Game Development--</source>
        <translation>--गेम डेवलपमेंट--</translation>
    </message>
    <message>
        <source>Design and Programming . . . . . . the Ombrix developers</source>
        <translation>डिज़ाइन और प्रोग्रामिंग . . . . . . Ombrix डेवलपर</translation>
    </message>
    <message>
        <source>Based on . . . . . . the classic terminal chase games by their many authors</source>
        <translation>आधार . . . . . . अनेक लेखकों के बनाए टर्मिनल के क्लासिक पीछा करने वाले गेम</translation>
    </message>
    <message>
        <source>Help file . . . . . . the Ombrix developers</source>
        <translation>सहायता फ़ाइल . . . . . . Ombrix डेवलपर</translation>
    </message>
    <message>
        <source>Cipher code . . . . . . the Ombrix developers</source>
        <translation>सिफ़र कोड . . . . . . Ombrix डेवलपर</translation>
    </message>
    <message>
        <source>ProgBar object . . . . . . the Ombrix developers, on Qt Widgets</source>
        <translation>ProgBar ऑब्जेक्ट . . . . . . Ombrix डेवलपर, Qt Widgets पर</translation>
    </message>
    <message>
        <source>--Art--</source>
        <translation>--कला--</translation>
    </message>
    <message>
        <source>Tansy, Dead Tansy &amp; Infected Server . . . . . . the Ombrix developers</source>
        <translation>टैंसी, मृत टैंसी और संक्रमित सर्वर . . . . . . Ombrix डेवलपर</translation>
    </message>
    <message>
        <source>Virus . . . . . . the Ombrix developers</source>
        <translation>वायरस . . . . . . Ombrix डेवलपर</translation>
    </message>
    <message>
        <source>--Sound--</source>
        <translation>--साउंड--</translation>
    </message>
    <message>
        <source>Computer Voice . . . . . . eSpeak NG, with effects by SoX, encoded by LAME, played by libmpg123 and Qt</source>
        <translation>कंप्यूटर की आवाज़ . . . . . . eSpeak NG, SoX के इफ़ेक्ट, LAME से एन्कोड, libmpg123 और Qt से प्ले</translation>
    </message>
    <message>
        <source>Congradulations!  You have eluded the viruses and hit site number %1!</source>
        <translation>बधाई हो!  आपने वायरसों को चकमा देकर साइट नंबर %1 साफ़ कर दी!</translation>
    </message>
    <message numerus="yes">
        <source>Life program re-initialized. You now have %n reconnects remaining. Get ready to try again!</source>
        <translation>
            <numerusform>लाइफ़ प्रोग्राम फिर से शुरू। अब आपके पास %n रीकनेक्ट बचा है। फिर से कोशिश के लिए तैयार हो जाइए!</numerusform>
            <numerusform>लाइफ़ प्रोग्राम फिर से शुरू। अब आपके पास %n रीकनेक्ट बचे हैं। फिर से कोशिश के लिए तैयार हो जाइए!</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus %1 points awarded!</source>
        <translation>%1 बोनस पॉइंट मिले!</translation>
    </message>
    <message numerus="yes">
        <source>Good job!  You hit the site making only %n moves!</source>
        <translation>
            <numerusform>बढ़िया!  आपने सिर्फ़ %n चाल में साइट साफ़ कर दी!</numerusform>
            <numerusform>बढ़िया!  आपने सिर्फ़ %n चालों में साइट साफ़ कर दी!</numerusform>
        </translation>
    </message>
    <message>
        <source>You get %1 extra points instead!</source>
        <translation>इसके बदले आपको %1 अतिरिक्त पॉइंट मिलते हैं!</translation>
    </message>
    <message>
        <source>Invalid score event [%1]</source>
        <translation>अमान्य स्कोर इवेंट [%1]</translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation>त्रुटि #%1</translation>
    </message>
    <message>
        <source>Error opening the options file (%1).  Default game option profile will be used.</source>
        <translation>विकल्प फ़ाइल खोलने में त्रुटि (%1)।  गेम के डिफ़ॉल्ट विकल्प इस्तेमाल होंगे।</translation>
    </message>
    <message>
        <source>Error (%1): %2</source>
        <translation>त्रुटि (%1): %2</translation>
    </message>
    <message>
        <source>Error saving the options file (%1).  Your settings of this session could not be kept.</source>
        <translation>विकल्प फ़ाइल सहेजने में त्रुटि (%1)।  इस सत्र की आपकी सेटिंग रखी नहीं जा सकी।</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>त्रुटि: %1</translation>
    </message>
    <message numerus="yes">
        <source>Would you like to abandon your current game and start a new one with %n sites already hit?</source>
        <translation>
            <numerusform>क्या मौजूदा गेम छोड़कर ऐसा नया गेम शुरू करें जिसमें %n साइट पहले से साफ़ हो?</numerusform>
            <numerusform>क्या मौजूदा गेम छोड़कर ऐसा नया गेम शुरू करें जिसमें %n साइटें पहले से साफ़ हों?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite your existing %1 profile?</source>
        <translation>क्या सचमुच आपकी मौजूदा प्रोफ़ाइल %1 ओवरराइट कर दी जाए?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the &apos;%1&apos; control profile?</source>
        <translation>क्या सचमुच &apos;%1&apos; कंट्रोल प्रोफ़ाइल हटा दी जाए?</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>संस्करण %1</translation>
    </message>
    <message>
        <source>A copy of the damaged file was kept as %1.</source>
        <translation>खराब फ़ाइल की एक कॉपी %1 के नाम से रखी गई है।</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be made (%1); it is not replaced until one can be.</source>
        <translation>खराब फ़ाइल की कॉपी नहीं बन सकी (%1); जब तक कॉपी नहीं बनती, उसे बदला नहीं जाएगा।</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>पाथ: %1</translation>
    </message>
    <message>
        <source>Error: DebugWrite</source>
        <translation>त्रुटि: DebugWrite</translation>
    </message>
    <message>
        <source>Writing the debug log failed (%1).  The log stops here and goes on after a line marking the gap once it can be written again.</source>
        <translation>डीबग लॉग नहीं लिखा जा सका (%1)।  लॉग यहीं रुकता है और जब वह फिर से लिखा जा सकेगा, तो इस अंतराल को चिह्नित करने वाली एक पंक्ति के बाद आगे चलेगा।</translation>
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
        <translation>अपना चुनाव लिखें या उस पर क्लिक करें</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>ठीक है(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>रद्द करें(&amp;C)</translation>
    </message>
    <message>
        <source>Save Control Profile As</source>
        <translation>कंट्रोल प्रोफ़ाइल इस नाम से सहेजें</translation>
    </message>
</context>
</TS>
