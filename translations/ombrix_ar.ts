<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Announcer</name>
    <message>
        <source>up</source>
        <translation>الأعلى</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>أعلى اليمين</translation>
    </message>
    <message>
        <source>right</source>
        <translation>اليمين</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>أسفل اليمين</translation>
    </message>
    <message>
        <source>down</source>
        <translation>الأسفل</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>أسفل اليسار</translation>
    </message>
    <message>
        <source>left</source>
        <translation>اليسار</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>أعلى اليسار</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>انتهت المهلة</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 للأعلى</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 للأسفل</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 لليسار</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 لليمين</translation>
    </message>
    <message>
        <source>on her cell</source>
        <translation>في خانتها</translation>
    </message>
    <message>
        <source>1 virus left</source>
        <translation>بقي فيروس واحد</translation>
    </message>
    <message>
        <source>%1 viruses left</source>
        <translation>الفيروسات المتبقية: %1</translation>
    </message>
    <message>
        <source>nearest virus: %1; %2</source>
        <translation>أقرب فيروس: %1؛ %2</translation>
    </message>
    <message>
        <source>the link landed on an infected cell</source>
        <translation>أوصلها الرابط إلى خانة مصابة</translation>
    </message>
    <message>
        <source>the link landed on a virus</source>
        <translation>أوصلها الرابط إلى فيروس</translation>
    </message>
    <message>
        <source>she walked onto an infected cell</source>
        <translation>خطت إلى خانة مصابة</translation>
    </message>
    <message>
        <source>she walked onto a virus</source>
        <translation>خطت إلى فيروس</translation>
    </message>
    <message>
        <source>a virus caught her waiting</source>
        <translation>أمسك بها فيروس وهي تنتظر</translation>
    </message>
    <message>
        <source>a virus reached her</source>
        <translation>وصل إليها فيروس</translation>
    </message>
    <message>
        <source>1 reconnect left</source>
        <translation>بقيت إعادة اتصال واحدة</translation>
    </message>
    <message>
        <source>%1 reconnects left</source>
        <translation>إعادات الاتصال المتبقية: %1</translation>
    </message>
    <message>
        <source>Tansy</source>
        <translation>تانسي</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>فيروس</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>خانة مصابة</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>الصف %1، العمود %2</translation>
    </message>
    <message>
        <source>No game is running: F2 starts a new game</source>
        <translation>لا توجد لعبة جارية: F2 تبدأ لعبة جديدة</translation>
    </message>
    <message>
        <source>Can&apos;t move there</source>
        <translation>لا يمكن التحرك إلى هناك</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>خطوة نحو %1</translation>
    </message>
    <message>
        <source>Waiting until the site ends</source>
        <translation>انتظار حتى نهاية الموقع</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>توقّف لدور واحد</translation>
    </message>
    <message>
        <source>Link refused: timed out</source>
        <translation>رُفض الرابط: انتهت المهلة</translation>
    </message>
    <message>
        <source>Linked to %1</source>
        <translation>انتقال عبر رابط إلى %1</translation>
    </message>
    <message>
        <source>Power-ups are not available</source>
        <translation>القدرات الإضافية غير متاحة</translation>
    </message>
    <message>
        <source>No command on this key</source>
        <translation>لا أمر على هذا المفتاح</translation>
    </message>
    <message>
        <source>A virus died on an infected cell</source>
        <translation>مات فيروس على خانة مصابة</translation>
    </message>
    <message>
        <source>%1 viruses died on infected cells</source>
        <translation>فيروسات ماتت على خانات مصابة: %1</translation>
    </message>
    <message>
        <source>Score %L1, up %L2</source>
        <translation>النتيجة %L1، بزيادة %L2</translation>
    </message>
    <message>
        <source>Extra reconnect</source>
        <translation>إعادة اتصال إضافية</translation>
    </message>
    <message>
        <source>Site %1 hit</source>
        <translation>طُهّر الموقع %1</translation>
    </message>
    <message>
        <source>Tansy died: %1</source>
        <translation>ماتت تانسي: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>انتهت اللعبة</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>لعبة جديدة</translation>
    </message>
    <message>
        <source>New site: Tansy at %1</source>
        <translation>موقع جديد: تانسي في %1</translation>
    </message>
    <message>
        <source>Net lag timed out: no more links on this site</source>
        <translation>انتهت مهلة تأخر الشبكة: لا مزيد من الروابط في هذا الموقع</translation>
    </message>
    <message>
        <source>Net lag %1</source>
        <translation>تأخر الشبكة: %1</translation>
    </message>
    <message>
        <source>Tansy at %1</source>
        <translation>تانسي في %1</translation>
    </message>
    <message>
        <source>top</source>
        <translation>الأعلى</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>الأسفل</translation>
    </message>
    <message>
        <source>at the edge: %1</source>
        <translation>عند الحافة: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no virus</source>
        <translation>لا فيروس</translation>
    </message>
    <message>
        <source>viruses %1</source>
        <translation>الفيروسات: %1</translation>
    </message>
    <message>
        <source>infected cells next to her: %1</source>
        <translation>خانات مصابة بجوارها: %1</translation>
    </message>
    <message>
        <source>%1 in column %2</source>
        <translation>%1 في العمود %2</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>الصف %1: %2</translation>
    </message>
    <message>
        <source>%1 in row %2</source>
        <translation>%1 في الصف %2</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>العمود %1: %2</translation>
    </message>
    <message>
        <source>Score %L1</source>
        <translation>النتيجة %L1</translation>
    </message>
    <message>
        <source>sites hit %1</source>
        <translation>المواقع المطهّرة %1</translation>
    </message>
    <message>
        <source>no reconnect left</source>
        <translation>لم تبقَ أي إعادة اتصال</translation>
    </message>
    <message>
        <source>no net lag on Easy</source>
        <translation>لا تأخر للشبكة في المستوى السهل</translation>
    </message>
    <message>
        <source>net lag %1, %2</source>
        <translation>تأخر الشبكة %1، %2</translation>
    </message>
    <message>
        <source>difficulty %1</source>
        <translation>الصعوبة: %1</translation>
    </message>
    <message>
        <source>in blue</source>
        <translation>باللون الأزرق</translation>
    </message>
    <message>
        <source>in red: the most viruses a site holds</source>
        <translation>باللون الأحمر: أقصى عدد من الفيروسات يتسع له الموقع</translation>
    </message>
    <message>
        <source>black: timed out</source>
        <translation>أسود: انتهت المهلة</translation>
    </message>
    <message>
        <source>red band</source>
        <translation>النطاق الأحمر</translation>
    </message>
    <message>
        <source>yellow band</source>
        <translation>النطاق الأصفر</translation>
    </message>
    <message>
        <source>blue band</source>
        <translation>النطاق الأزرق</translation>
    </message>
    <message>
        <source>no lag</source>
        <translation>لا تأخر</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1؛ %2</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>الصف %1 العمود %2</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>الأقرب %1</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>مسدود</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>انتظار</translation>
    </message>
    <message>
        <source>Link refused, timed out</source>
        <translation>رُفض الرابط، انتهت المهلة</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>رابط إلى %1</translation>
    </message>
    <message>
        <source>No power-ups</source>
        <translation>لا قدرات إضافية</translation>
    </message>
    <message>
        <source>No command</source>
        <translation>لا أمر</translation>
    </message>
    <message>
        <source>crash %1</source>
        <translation>اصطدام %1</translation>
    </message>
    <message>
        <source>virus died</source>
        <translation>مات فيروس</translation>
    </message>
    <message>
        <source>%1 viruses died</source>
        <translation>فيروسات ماتت: %1</translation>
    </message>
    <message>
        <source>+%L1</source>
        <translation>+%L1</translation>
    </message>
    <message>
        <source>extra reconnect</source>
        <translation>إعادة اتصال إضافية</translation>
    </message>
    <message>
        <source>site %1 hit</source>
        <translation>طُهّر الموقع %1</translation>
    </message>
    <message>
        <source>dead, %1</source>
        <translation>ماتت، %1</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>انتهت اللعبة</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>لعبة جديدة</translation>
    </message>
    <message>
        <source>new site, %1</source>
        <translation>موقع جديد، %1</translation>
    </message>
    <message>
        <source>lag timed out</source>
        <translation>انتهت مهلة التأخر</translation>
    </message>
    <message>
        <source>lag %1</source>
        <translation>التأخر %1</translation>
    </message>
    <message>
        <source>%1 viruses crashed at %2</source>
        <translation>فيروسات اصطدمت: %1، عند %2</translation>
    </message>
    <message>
        <source>top edge</source>
        <translation>الحافة العليا</translation>
    </message>
    <message>
        <source>bottom edge</source>
        <translation>الحافة السفلى</translation>
    </message>
    <message>
        <source>left edge</source>
        <translation>الحافة اليسرى</translation>
    </message>
    <message>
        <source>right edge</source>
        <translation>الحافة اليمنى</translation>
    </message>
    <message>
        <source>%1 viruses: %2</source>
        <translation>الفيروسات (%1): %2</translation>
    </message>
    <message>
        <source>no infected cell</source>
        <translation>لا خانة مصابة</translation>
    </message>
    <message>
        <source>%1 infected: %2</source>
        <translation>الخانات المصابة (%1): %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>The keypad plays with Num Lock on; with Num Lock off the screen reader&apos;s desktop layout takes it. F1 has the details</source>
        <translation>تعمل لوحة الأرقام للعب حين يكون Num Lock مفعّلًا؛ وحين يكون معطّلًا يأخذها تخطيط سطح المكتب في قارئ الشاشة. التفاصيل في F1</translation>
    </message>
    <message>
        <source>edge, %1</source>
        <translation>الحافة، %1</translation>
    </message>
    <message>
        <source>Speech terse</source>
        <translation>نطق موجز</translation>
    </message>
    <message>
        <source>Speech normal</source>
        <translation>نطق عادي</translation>
    </message>
    <message>
        <source>Speech full</source>
        <translation>نطق مفصّل</translation>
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

Ombrix لعبة أدوار تُلعب بلوحة المفاتيح: قودي الفأرة تانسي
عبر الموقع واجعلي الفيروسات التي تطاردها يصطدم بعضها
ببعض.

تفتح اللعبة نافذتها عند تشغيلها بلا خيارات. تحفظ اللعبة خياراتها
وقوائم مشرفي المواقع وسجل التنقيح في ${XDG_DATA_HOME:-~/.local/share}/ombrix.

  -h, --help     عرض هذه المساعدة ثم الخروج
  -V, --version  عرض الإصدار ثم الخروج

تُقبل أيضًا خيارات Qt الخاصة، مثل -platform.
يفتح F1 داخل اللعبة المساعدة الكاملة؛ انظر أيضًا ombrix(6).
</translation>
    </message>
    <message>
        <source>ombrix: cannot open the display %1 to show the game on
</source>
        <translation>ombrix: تعذّر فتح الشاشة %1 لعرض اللعبة عليها
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: DISPLAY is not set
</source>
        <translation>ombrix: لا شاشة لعرض اللعبة عليها: المتغير DISPLAY غير مضبوط
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set
</source>
        <translation>ombrix: لا شاشة لعرض اللعبة عليها: لم يُضبط DISPLAY ولا WAYLAND_DISPLAY
</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>not a plain file (a folder, a device, a pipe or a socket); it is left alone</source>
        <translation>ليس ملفًا عاديًا (بل مجلد أو جهاز أو أنبوب أو مقبس)؛ ويُترك كما هو</translation>
    </message>
    <message>
        <source>larger than 64 MB, more than any file of the game; it is left alone</source>
        <translation>أكبر من 64 MB، أي أكبر من أي ملف من ملفات اللعبة؛ ويُترك كما هو</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Ombrix is already running from this folder (process %1).  Close it before starting another.</source>
        <translation>لعبة Ombrix تعمل بالفعل من هذا المجلد (العملية %1).  أغلقيها قبل تشغيل نسخة أخرى.</translation>
    </message>
    <message>
        <source>Ombrix is already running from this folder.  Close it before starting another.</source>
        <translation>لعبة Ombrix تعمل بالفعل من هذا المجلد.  أغلقيها قبل تشغيل نسخة أخرى.</translation>
    </message>
</context>
<context>
    <name>MapAccessible</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1، الصف %2، العمود %3</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>الخريطة</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>العمود %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>الصف %1</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>انتهت المهلة</translation>
    </message>
    <message>
        <source>red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Net lag</source>
        <translation>تأخر الشبكة</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1 band</source>
        <translation>النطاق: %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>فارغة</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>فيروس</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>خانة مصابة</translation>
    </message>
    <message>
        <source>dead Tansy</source>
        <translation>تانسي ميتة</translation>
    </message>
    <message>
        <source>Tansy</source>
        <translation>تانسي</translation>
    </message>
</context>
<context>
    <name>frmCommandList</name>
    <message>
        <source>Number Pad (Default)</source>
        <translation>لوحة الأرقام (افتراضي)</translation>
    </message>
    <message>
        <source>Keyboard Left</source>
        <translation>لوحة المفاتيح يسارًا</translation>
    </message>
    <message>
        <source>Keyboard Right</source>
        <translation>لوحة المفاتيح يمينًا</translation>
    </message>
    <message>
        <source>Old School (larn)</source>
        <translation>المدرسة القديمة (larn)</translation>
    </message>
    <message>
        <source>(Temporary)</source>
        <translation>(مؤقت)</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>إدخال</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>حذف للخلف</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>مسافة</translation>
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
        <translation>رابط:  </translation>
    </message>
    <message>
        <source>Select or type a key to randomly link to another server</source>
        <translation>اختيار مفتاح أو كتابته للانتقال عبر رابط إلى خادم آخر عشوائي</translation>
    </message>
    <message>
        <source>Down/Left:  </source>
        <translation>أسفل اليسار:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/left</source>
        <translation>اختيار مفتاح أو كتابته للتحرك قطريًا إلى أسفل اليسار</translation>
    </message>
    <message>
        <source>Down:  </source>
        <translation>الأسفل:  </translation>
    </message>
    <message>
        <source>Select or type a key to move down</source>
        <translation>اختيار مفتاح أو كتابته للتحرك إلى الأسفل</translation>
    </message>
    <message>
        <source>Down/Right:  </source>
        <translation>أسفل اليمين:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/right</source>
        <translation>اختيار مفتاح أو كتابته للتحرك قطريًا إلى أسفل اليمين</translation>
    </message>
    <message>
        <source>Left:  </source>
        <translation>اليسار:  </translation>
    </message>
    <message>
        <source>Select or type a key to move left</source>
        <translation>اختيار مفتاح أو كتابته للتحرك إلى اليسار</translation>
    </message>
    <message>
        <source>Pause:  </source>
        <translation>توقّف:  </translation>
    </message>
    <message>
        <source>Select or type a key to pause for one turn</source>
        <translation>اختيار مفتاح أو كتابته للتوقف لدور واحد</translation>
    </message>
    <message>
        <source>Right:  </source>
        <translation>اليمين:  </translation>
    </message>
    <message>
        <source>Select or type a key to move right</source>
        <translation>اختيار مفتاح أو كتابته للتحرك إلى اليمين</translation>
    </message>
    <message>
        <source>Up/Left:  </source>
        <translation>أعلى اليسار:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/left</source>
        <translation>اختيار مفتاح أو كتابته للتحرك قطريًا إلى أعلى اليسار</translation>
    </message>
    <message>
        <source>Up:  </source>
        <translation>الأعلى:  </translation>
    </message>
    <message>
        <source>Select or type a key to move up</source>
        <translation>اختيار مفتاح أو كتابته للتحرك إلى الأعلى</translation>
    </message>
    <message>
        <source>Up/Right:  </source>
        <translation>أعلى اليمين:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/right</source>
        <translation>اختيار مفتاح أو كتابته للتحرك قطريًا إلى أعلى اليمين</translation>
    </message>
    <message>
        <source>Wait:  </source>
        <translation>انتظار:  </translation>
    </message>
    <message>
        <source>Select or type a key to wait until end of level</source>
        <translation>اختيار مفتاح أو كتابته للانتظار حتى نهاية الموقع</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>التحكم</translation>
    </message>
    <message>
        <source>Select a saved profile to change your current control settings</source>
        <translation>اختيار ملف محفوظ لتغيير إعدادات التحكم الحالية</translation>
    </message>
    <message>
        <source>Control Profile:  </source>
        <translation>ملف التحكم:  </translation>
    </message>
    <message>
        <source>Save &amp;Profile</source>
        <translation>حفظ ملف التحكم(&amp;P)</translation>
    </message>
    <message>
        <source>Save your current control profile so it can be recalled later</source>
        <translation>حفظ ملف التحكم الحالي لاستعادته لاحقًا</translation>
    </message>
    <message>
        <source>&amp;Delete Profile</source>
        <translation>حذف ملف التحكم(&amp;D)</translation>
    </message>
    <message>
        <source>Delete the currently selected user control profile</source>
        <translation>حذف ملف التحكم المحدد من ملفات المستخدم</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>تعيين(&amp;S)</translation>
    </message>
    <message>
        <source>Set your current profile selection and return to the game</source>
        <translation>اعتماد الملف المختار والعودة إلى اللعبة</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إلغاء(&amp;C)</translation>
    </message>
    <message>
        <source>Abort any changes to your control profile and return to game</source>
        <translation>التراجع عن كل تغيير في ملف التحكم والعودة إلى اللعبة</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>مساعدة(&amp;H)</translation>
    </message>
    <message>
        <source>Help about how to use the control mapping feature</source>
        <translation>مساعدة حول طريقة تعيين المفاتيح للأوامر</translation>
    </message>
</context>
<context>
    <name>frmDebugMark</name>
    <message>
        <source>Mark Debug Log</source>
        <translation>وضع علامة في سجل التنقيح</translation>
    </message>
    <message>
        <source>Type your comment to be placed with a time stamped marker into the debug log:</source>
        <translation>اكتبي تعليقك ليُوضع مع علامة مؤرخة بالوقت في سجل التنقيح:</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>التاريخ والوقت</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>موافق(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إلغاء(&amp;C)</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Ombrix Help</source>
        <translation>مساعدة Ombrix</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help file not found&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; should be in the game&apos;s folder, %2.&lt;/p&gt;&lt;p&gt;Starting the game with its launcher, &lt;tt&gt;ombrix&lt;/tt&gt;, links it there.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;لم يُعثر على ملف المساعدة&lt;/h2&gt;&lt;p&gt;يجب أن يكون ملف المساعدة &lt;b&gt;%1&lt;/b&gt; في مجلد اللعبة، %2.&lt;/p&gt;&lt;p&gt;تشغيل اللعبة بمشغّلها، &lt;tt&gt;ombrix&lt;/tt&gt;، يضع له رابطًا هناك.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>frmHighScore</name>
    <message>
        <source>Webmaster Lists</source>
        <translation>قوائم مشرفي المواقع</translation>
    </message>
    <message>
        <source>Webmaster Name</source>
        <translation>اسم مشرف الموقع</translation>
    </message>
    <message>
        <source>Sites Hit</source>
        <translation>المواقع</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>Enter player name</source>
        <translation>إدخال اسم اللاعب</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>الصعوبة:</translation>
    </message>
    <message>
        <source>View the Easy difficulty webmaster list</source>
        <translation>عرض قائمة مشرفي المواقع للمستوى السهل</translation>
    </message>
    <message>
        <source>View the Normal difficulty webmaster list</source>
        <translation>عرض قائمة مشرفي المواقع للمستوى العادي</translation>
    </message>
    <message>
        <source>View the Hard difficulty webmaster list</source>
        <translation>عرض قائمة مشرفي المواقع للمستوى الصعب</translation>
    </message>
    <message>
        <source>View the Nightmare difficulty webmaster list</source>
        <translation>عرض قائمة مشرفي المواقع للمستوى الكابوسي</translation>
    </message>
    <message>
        <source>Score Board:</source>
        <translation>لوحة النتائج:</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>شخصية</translation>
    </message>
    <message>
        <source>View your personal webmaster lists</source>
        <translation>عرض قوائمك الشخصية لمشرفي المواقع</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>كل الأوقات</translation>
    </message>
    <message>
        <source>View the all time higest webmaster lists</source>
        <translation>عرض قوائم مشرفي المواقع بأعلى النتائج على مر الأوقات</translation>
    </message>
    <message>
        <source>Clear &amp;Current List</source>
        <translation>مسح القائمة الحالية(&amp;C)</translation>
    </message>
    <message>
        <source>Clear the currently displayed webmaster list</source>
        <translation>مسح قائمة مشرفي المواقع المعروضة</translation>
    </message>
    <message>
        <source>Clear &amp;All Webmaster Lists</source>
        <translation>مسح كل قوائم مشرفي المواقع(&amp;A)</translation>
    </message>
    <message>
        <source>Clear the webmaster lists for all difficulties</source>
        <translation>مسح قوائم مشرفي المواقع لكل مستويات الصعوبة</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>تم(&amp;D)</translation>
    </message>
    <message>
        <source>Return to game</source>
        <translation>العودة إلى اللعبة</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: فارغ</translation>
    </message>
    <message>
        <source>%1: %2, sites hit %3, score %4</source>
        <translation>%1: %2، المواقع المطهّرة %3، النتيجة %4</translation>
    </message>
    <message>
        <source>Your name for place %1</source>
        <translation>اسمك للمركز %1</translation>
    </message>
    <message>
        <source>You made the list: type your name, then press Enter and Done</source>
        <translation>دخلتِ القائمة: اكتبي اسمك ثم اضغطي Enter و«تم»</translation>
    </message>
    <message>
        <source>Name in place %1</source>
        <translation>الاسم في المركز %1</translation>
    </message>
    <message>
        <source>%1 stored in place %2</source>
        <translation>حُفظ %1 في المركز %2</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Easy</source>
        <translation>سهل</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>صعب</translation>
    </message>
    <message>
        <source>Nightmare</source>
        <translation>كابوسي</translation>
    </message>
    <message>
        <source>Number of sites already hit</source>
        <translation>عدد المواقع المطهّرة حتى الآن</translation>
    </message>
    <message>
        <source>Number of remaining reconnects</source>
        <translation>عدد إعادات الاتصال المتبقية</translation>
    </message>
    <message>
        <source>Current game difficulty (right click to advance)</source>
        <translation>مستوى صعوبة اللعبة الحالي (النقر بالزر الأيمن ينتقل إلى التالي)</translation>
    </message>
    <message>
        <source>The all time high score for the current difficulty level</source>
        <translation>أعلى نتيجة على مر الأوقات في مستوى الصعوبة الحالي</translation>
    </message>
    <message>
        <source>The current game score</source>
        <translation>نتيجة اللعبة الحالية</translation>
    </message>
    <message>
        <source>Number of viruses currently on the game map</source>
        <translation>عدد الفيروسات الموجودة الآن على الخريطة</translation>
    </message>
    <message>
        <source>Sites Hit:</source>
        <translation>المواقع المطهّرة:</translation>
    </message>
    <message>
        <source>Reconnects:</source>
        <translation>إعادات الاتصال:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>الصعوبة:</translation>
    </message>
    <message>
        <source>Net Lag:</source>
        <translation>التأخر:</translation>
    </message>
    <message>
        <source>Current net lag value (duration and status)</source>
        <translation>قيمة تأخر الشبكة الحالية (المدة والحالة)</translation>
    </message>
    <message>
        <source>Current net lag duration (in turns)</source>
        <translation>مدة تأخر الشبكة الحالية (بالأدوار)</translation>
    </message>
    <message>
        <source>High Score:</source>
        <translation>أعلى نتيجة:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>النتيجة:</translation>
    </message>
    <message>
        <source>Viruses:</source>
        <translation>الفيروسات:</translation>
    </message>
    <message>
        <source>Current net lag status</source>
        <translation>حالة تأخر الشبكة الحالية</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>Backup / Restore</source>
        <translation>نسخ احتياطي / استعادة</translation>
    </message>
    <message>
        <source>Anti-Virus Software</source>
        <translation>مضاد الفيروسات</translation>
    </message>
    <message>
        <source>Software Upgrade</source>
        <translation>ترقية البرمجيات</translation>
    </message>
    <message>
        <source>Dedicated Line</source>
        <translation>خط مخصص</translation>
    </message>
    <message>
        <source>%1 power-up status</source>
        <translation>حالة القدرة الإضافية %1</translation>
    </message>
    <message>
        <source>Download Time:</source>
        <translation>وقت التنزيل:</translation>
    </message>
    <message>
        <source>Remaining power-up download time (in turns)</source>
        <translation>الوقت المتبقي لتنزيل القدرة الإضافية (بالأدوار)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>لعبة(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>لعبة جديدة(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Player Login...</source>
        <translation>دخول اللاعب(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Webmaster Lists...</source>
        <translation>قوائم مشرفي المواقع(&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>خروج(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>خيارات(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>صوت(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>شبكة الخانات(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>تحكم(&amp;C)...</translation>
    </message>
    <message>
        <source>D&amp;own Servers</source>
        <translation>خوادم معطلة(&amp;O)</translation>
    </message>
    <message>
        <source>Safe &amp;Mode</source>
        <translation>وضع آمن(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>مستوى الصعوبة(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>سهل(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>عادي(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>صعب(&amp;H)</translation>
    </message>
    <message>
        <source>Night&amp;mare</source>
        <translation>كابوسي(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Power-Ups</source>
        <translation>قدرات إضافية(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>إعادة التشغيل(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Backup/Restore</source>
        <translation>نسخ احتياطي/استعادة(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Anti-Virus Software</source>
        <translation>مضاد الفيروسات(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Software Upgrade</source>
        <translation>ترقية البرمجيات(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Dedicated Line</source>
        <translation>خط مخصص(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Power-Up Download</source>
        <translation>تنزيل القدرات(&amp;P)</translation>
    </message>
    <message>
        <source>S&amp;tarting Site</source>
        <translation>موقع البداية(&amp;T)</translation>
    </message>
    <message>
        <source>Map Si&amp;ze</source>
        <translation>حجم الخريطة(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Tiny (# x #)</source>
        <translation>ضئيل(&amp;T) (# x #)</translation>
    </message>
    <message>
        <source>&amp;Small (# x #)</source>
        <translation>صغير(&amp;S) (# x #)</translation>
    </message>
    <message>
        <source>&amp;Normal (24 x 14)</source>
        <translation>عادي(&amp;N) (24 x 14)</translation>
    </message>
    <message>
        <source>&amp;Large (# x #)</source>
        <translation>كبير(&amp;L) (# x #)</translation>
    </message>
    <message>
        <source>&amp;Huge (# x #)</source>
        <translation>ضخم(&amp;H) (# x #)</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>تنقيح(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Use Debug Log</source>
        <translation>استخدام سجل التنقيح(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Clear Debug Log</source>
        <translation>مسح سجل التنقيح(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Mark Debug Log...</source>
        <translation>وضع علامة في سجل التنقيح(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>مساعدة(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Help...          F1</source>
        <translation>مساعدة(&amp;H)...          F1</translation>
    </message>
    <message>
        <source>How to &amp;Play...</source>
        <translation>طريقة اللعب(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Scoring...</source>
        <translation>احتساب النقاط(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Credits...</source>
        <translation>شكر وتقدير(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>حول Ombrix(&amp;A)...</translation>
    </message>
</context>
<context>
    <name>frmMsgBox</name>
    <message>
        <source>Site Hit</source>
        <translation>تطهير موقع</translation>
    </message>
    <message>
        <source>Player Died</source>
        <translation>ماتت اللاعبة</translation>
    </message>
    <message>
        <source>Play again?</source>
        <translation>جولة أخرى؟</translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation>نقاط إضافية</translation>
    </message>
    <message>
        <source>Extra Reconnect</source>
        <translation>إعادة اتصال إضافية</translation>
    </message>
    <message>
        <source>AddPoints Error</source>
        <translation>خطأ: AddPoints</translation>
    </message>
    <message>
        <source>New Webmaster</source>
        <translation>مشرفة موقع جديدة</translation>
    </message>
    <message>
        <source>Error: LoadOptions</source>
        <translation>خطأ: LoadOptions</translation>
    </message>
    <message>
        <source>Error: DebugOpen</source>
        <translation>خطأ: DebugOpen</translation>
    </message>
    <message>
        <source>Error: SaveOptions</source>
        <translation>خطأ: SaveOptions</translation>
    </message>
    <message>
        <source>Error: LoadHighScoresError</source>
        <translation>خطأ: LoadHighScores</translation>
    </message>
    <message>
        <source>Error: WriteHighScoresError</source>
        <translation>خطأ: WriteHighScores</translation>
    </message>
    <message>
        <source>Start New Game</source>
        <translation>بدء لعبة جديدة</translation>
    </message>
    <message>
        <source>Quit Ombrix</source>
        <translation>الخروج من Ombrix</translation>
    </message>
    <message>
        <source>Change Game Difficulty</source>
        <translation>تغيير مستوى الصعوبة</translation>
    </message>
    <message>
        <source>Change Starting Site Number</source>
        <translation>تغيير رقم موقع البداية</translation>
    </message>
    <message>
        <source>Close Log File</source>
        <translation>إغلاق ملف السجل</translation>
    </message>
    <message>
        <source>About Ombrix</source>
        <translation>حول Ombrix</translation>
    </message>
    <message>
        <source>Credits for Ombrix</source>
        <translation>شكر وتقدير لـ Ombrix</translation>
    </message>
    <message>
        <source>Controls Help</source>
        <translation>مساعدة التحكم</translation>
    </message>
    <message>
        <source>No Selection Made</source>
        <translation>لم يُختر شيء</translation>
    </message>
    <message>
        <source>Invalid Profile Name</source>
        <translation>اسم ملف التحكم غير صالح</translation>
    </message>
    <message>
        <source>Confirm Profile Replace</source>
        <translation>تأكيد استبدال ملف التحكم</translation>
    </message>
    <message>
        <source>Delete Control Profile</source>
        <translation>حذف ملف التحكم</translation>
    </message>
    <message>
        <source>Select New Profile</source>
        <translation>اختيار ملف تحكم جديد</translation>
    </message>
    <message>
        <source>Save current control settings?</source>
        <translation>حفظ إعدادات التحكم الحالية؟</translation>
    </message>
    <message>
        <source>Clear Current Webmaster List</source>
        <translation>مسح قائمة مشرفي المواقع الحالية</translation>
    </message>
    <message>
        <source>Clear All Webmaster Lists</source>
        <translation>مسح كل قوائم مشرفي المواقع</translation>
    </message>
    <message>
        <source>Get ready for your next web search!</source>
        <translation>استعدّي لبحثك التالي على الويب!</translation>
    </message>
    <message>
        <source>Poor little suicidal mouse! Lucky, lucky virus!</source>
        <translation>يا لكِ من فأرة صغيرة انتحارية مسكينة! يا له من فيروس محظوظ!</translation>
    </message>
    <message>
        <source>You have been infected by an ombrix! Attempting to restore soul from backup.</source>
        <translation>لقد أصابكِ أومبريكس! جارٍ محاولة استعادة الروح من النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>Walked right into that one, didn&apos;t you?</source>
        <translation>مشيتِ إليه بقدميكِ، أليس كذلك؟</translation>
    </message>
    <message>
        <source>That was a trapped link set up by those nasty viruses!  You are dead!</source>
        <translation>كان ذلك رابطًا مفخخًا نصبته لكِ تلك الفيروسات الخبيثة!  لقد متِّ!</translation>
    </message>
    <message>
        <source>That link lead you right to an infected site!  You are dead!</source>
        <translation>قادكِ ذلك الرابط مباشرة إلى خانة مصابة!  لقد متِّ!</translation>
    </message>
    <message>
        <source>Sleeping mice make easy prey for those nasty little viruses!</source>
        <translation>الفئران النائمة فريسة سهلة لتلك الفيروسات الصغيرة الخبيثة!</translation>
    </message>
    <message>
        <source>You are one dead little mouse!</source>
        <translation>أنتِ فأرة صغيرة ميتة تمامًا!</translation>
    </message>
    <message>
        <source>Soul file irretrievable! Game Over!</source>
        <translation>تعذّرت استعادة ملف الروح! انتهت اللعبة!</translation>
    </message>
    <message>
        <source>Would you like to play another game?</source>
        <translation>هل تودّين لعب جولة أخرى؟</translation>
    </message>
    <message>
        <source>Amazing!  You hit the site without having to link!</source>
        <translation>مذهل!  طهّرتِ الموقع دون أن تحتاجي إلى أي رابط!</translation>
    </message>
    <message>
        <source>This is unheard of!  You have earned an extra reconnect but you already have the maximum number of reconnects!</source>
        <translation>هذا لم يُسمع به من قبل!  استحققتِ إعادة اتصال إضافية لكنكِ تملكين الحد الأقصى من إعادات الاتصال!</translation>
    </message>
    <message>
        <source>Unbelieveable!  You have earned an extra reconnect!</source>
        <translation>لا يُصدَّق!  استحققتِ إعادة اتصال إضافية!</translation>
    </message>
    <message>
        <source>Keep going, webmaster!</source>
        <translation>واصلي يا مشرفة الموقع!</translation>
    </message>
    <message>
        <source>Well done!  A new high score!</source>
        <translation>أحسنتِ!  نتيجة قياسية جديدة!</translation>
    </message>
    <message>
        <source>You shall be added to the webmaster lists!</source>
        <translation>ستُضافين إلى قوائم مشرفي المواقع!</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, easy difficulty webmaster list?</source>
        <translation>هل أنتِ متأكدة من مسح قائمتك الشخصية لمشرفي المواقع في المستوى السهل بالكامل؟</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, normal difficulty webmaster list?</source>
        <translation>هل أنتِ متأكدة من مسح قائمتك الشخصية لمشرفي المواقع في المستوى العادي بالكامل؟</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, hard difficulty webmaster list?</source>
        <translation>هل أنتِ متأكدة من مسح قائمتك الشخصية لمشرفي المواقع في المستوى الصعب بالكامل؟</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, nightmare difficulty webmaster list?</source>
        <translation>هل أنتِ متأكدة من مسح قائمتك الشخصية لمشرفي المواقع في المستوى الكابوسي بالكامل؟</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, easy difficulty webmaster list?</source>
        <translation>هل أنتِ متأكدة من مسح قائمة كل الأوقات لمشرفي المواقع في المستوى السهل بالكامل؟</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, normal difficulty webmaster list?</source>
        <translation>هل أنتِ متأكدة من مسح قائمة كل الأوقات لمشرفي المواقع في المستوى العادي بالكامل؟</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, hard difficulty webmaster list?</source>
        <translation>هل أنتِ متأكدة من مسح قائمة كل الأوقات لمشرفي المواقع في المستوى الصعب بالكامل؟</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, nightmare difficulty webmaster list?</source>
        <translation>هل أنتِ متأكدة من مسح قائمة كل الأوقات لمشرفي المواقع في المستوى الكابوسي بالكامل؟</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear ALL of the webmaster lists?</source>
        <translation>هل أنتِ متأكدة من مسح كل قوائم مشرفي المواقع دون استثناء؟</translation>
    </message>
    <message>
        <source>Failed to open high score file</source>
        <translation>تعذّر فتح ملف النتائج</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>تجاوز السعة</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>الفهرس خارج النطاق</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>عدم تطابق النوع</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>خطأ إدخال/إخراج في الجهاز</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>قراءة بعد نهاية الملف</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>خطأ في الوصول إلى المسار/الملف</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>Failed to open debug log</source>
        <translation>تعذّر فتح سجل التنقيح</translation>
    </message>
    <message>
        <source>Please check file I/O accessability</source>
        <translation>يُرجى التحقق من إمكانية الوصول إلى الملفات للقراءة والكتابة</translation>
    </message>
    <message>
        <source>Starting a new game will end the game in progress.</source>
        <translation>بدء لعبة جديدة سيُنهي اللعبة الجارية.</translation>
    </message>
    <message>
        <source>Do you want to end the current game?</source>
        <translation>هل تريدين إنهاء اللعبة الحالية؟</translation>
    </message>
    <message>
        <source>Are you sure you want to quit and loose your game in progress?</source>
        <translation>هل أنتِ متأكدة من الخروج وخسارة اللعبة الجارية؟</translation>
    </message>
    <message>
        <source>Changing the game difficulty to easy will start a new game.</source>
        <translation>تغيير مستوى الصعوبة إلى سهل سيبدأ لعبة جديدة.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to normal will start a new game.</source>
        <translation>تغيير مستوى الصعوبة إلى عادي سيبدأ لعبة جديدة.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to hard will start a new game.</source>
        <translation>تغيير مستوى الصعوبة إلى صعب سيبدأ لعبة جديدة.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to nightmare will start a new game.</source>
        <translation>تغيير مستوى الصعوبة إلى كابوسي سيبدأ لعبة جديدة.</translation>
    </message>
    <message>
        <source>Are you sure you want to loose your game in progress?</source>
        <translation>هل أنتِ متأكدة من خسارة اللعبة الجارية؟</translation>
    </message>
    <message>
        <source>Would you like to save the existing log file?</source>
        <translation>هل تودّين الاحتفاظ بملف السجل الحالي؟</translation>
    </message>
    <message>
        <source>Do you want to save your current temporary control profile before selecting a new one?</source>
        <translation>هل تريدين حفظ ملف التحكم المؤقت الحالي قبل اختيار ملف جديد؟</translation>
    </message>
    <message>
        <source>Your current control settings have not been saved as a permant profile and will not be available the next time you launch Ombrix.</source>
        <translation>لم تُحفظ إعدادات التحكم الحالية في ملف دائم، ولن تكون متاحة في المرة القادمة التي تشغّلين فيها Ombrix.</translation>
    </message>
    <message>
        <source>Do you wish to save them now?  (Click &apos;yes&apos; to create a new control profile or &apos;no&apos; to continue playing with your temporary settings.)</source>
        <translation>هل تريدين حفظها الآن؟  (انقري «نعم» لإنشاء ملف تحكم جديد أو «لا» لمواصلة اللعب بإعداداتك المؤقتة.)</translation>
    </message>
    <message>
        <source>Tansy (the mouse character which is you) is controlled entirely by the keyboard.  Included on the controls window is the complete set of commands used to control Tansy and their current settings.  Change the key mappings for those commands by selecting the appropriate command with the mouse and then either pressing the desired key or selecting from the dropdown list to use one of the available special keys.</source>
        <translation>تانسي (شخصية الفأرة التي هي أنتِ) تُقاد بلوحة المفاتيح وحدها.  تضم نافذة التحكم المجموعة الكاملة من الأوامر المستخدمة لقيادة تانسي ومفاتيحها الحالية.  لتغيير مفتاح أمرٍ ما، اختاري الأمر بالفأرة ثم اضغطي المفتاح المطلوب، أو اختاري من القائمة المنسدلة أحد المفاتيح الخاصة المتاحة.</translation>
    </message>
    <message>
        <source>You can select one of the default control profiles from the list in the upper left of the window or you can make your own conrol profile.  Custom profiles can be saved using the &apos;Save Profile&apos; button so that it can be easilly recalled by later games.</source>
        <translation>يمكنك اختيار أحد ملفات التحكم الافتراضية من القائمة في أعلى يمين النافذة، أو إنشاء ملف تحكم خاص بك.  يمكن حفظ الملفات الخاصة بزر «حفظ ملف التحكم» لاستعادتها بسهولة في ألعاب لاحقة.</translation>
    </message>
    <message>
        <source>Refer to the Ombrix help file for more information about the games commands and how to play Ombrix.</source>
        <translation>راجعي ملف مساعدة Ombrix لمزيد من المعلومات عن أوامر اللعبة وطريقة لعب Ombrix.</translation>
    </message>
    <message>
        <source>You have not made any selection.</source>
        <translation>لم تختاري شيئًا.</translation>
    </message>
    <message>
        <source>Please type your selection or choose a selection from the list.  Click &apos;Cancel&apos; to abort.</source>
        <translation>يُرجى كتابة اختيارك أو اختياره من القائمة.  انقري «إلغاء» للتراجع.</translation>
    </message>
    <message>
        <source>You cannot use a profile name reserved for the default configurations.</source>
        <translation>لا يمكن استخدام اسم ملف تحكم محجوز للإعدادات الافتراضية.</translation>
    </message>
    <message>
        <source>Please select a different profile name.</source>
        <translation>يُرجى اختيار اسم آخر لملف التحكم.</translation>
    </message>
    <message>
        <source>(Click &apos;No&apos; to choose a different profile name to save as)</source>
        <translation>(انقري «لا» لاختيار اسم آخر للحفظ به)</translation>
    </message>
    <message>
        <source>Written by: the Ombrix developers</source>
        <translation>كتابة: مطوّرو Ombrix</translation>
    </message>
    <message>
        <source>The source and the latest version come with the Ombrix project&apos;s source tree.</source>
        <translation>تأتي الشيفرة المصدرية وأحدث إصدار مع شجرة مصادر مشروع Ombrix.</translation>
    </message>
    <message>
        <source>Thanks to the makers of Qt, eSpeak NG, SoX, LAME and libmpg123,</source>
        <translation>شكرًا لصانعي Qt وeSpeak NG وSoX وLAME وlibmpg123،</translation>
    </message>
    <message>
        <source>and to everyone who plays Tansy&apos;s game.</source>
        <translation>ولكل من يلعب لعبة تانسي.</translation>
    </message>
    <message>
        <source>--Game Development--</source>
        <translation>--تطوير اللعبة--</translation>
    </message>
    <message>
        <source>Design and Programming . . . . . . the Ombrix developers</source>
        <translation>التصميم والبرمجة . . . . . . مطوّرو Ombrix</translation>
    </message>
    <message>
        <source>Based on . . . . . . the classic terminal chase games by their many authors</source>
        <translation>مستوحاة من . . . . . . ألعاب المطاردة الكلاسيكية في الطرفية ومؤلفيها الكثيرين</translation>
    </message>
    <message>
        <source>Help file . . . . . . the Ombrix developers</source>
        <translation>ملف المساعدة . . . . . . مطوّرو Ombrix</translation>
    </message>
    <message>
        <source>Cipher code . . . . . . the Ombrix developers</source>
        <translation>شيفرة التعمية . . . . . . مطوّرو Ombrix</translation>
    </message>
    <message>
        <source>ProgBar object . . . . . . the Ombrix developers, on Qt Widgets</source>
        <translation>كائن ProgBar . . . . . . مطوّرو Ombrix، على Qt Widgets</translation>
    </message>
    <message>
        <source>--Art--</source>
        <translation>--الرسوم--</translation>
    </message>
    <message>
        <source>Tansy, Dead Tansy &amp; Infected Server . . . . . . the Ombrix developers</source>
        <translation>تانسي وتانسي الميتة والخادم المصاب . . . . . . مطوّرو Ombrix</translation>
    </message>
    <message>
        <source>Virus . . . . . . the Ombrix developers</source>
        <translation>الفيروس . . . . . . مطوّرو Ombrix</translation>
    </message>
    <message>
        <source>--Sound--</source>
        <translation>--الصوت--</translation>
    </message>
    <message>
        <source>Computer Voice . . . . . . eSpeak NG, with effects by SoX, encoded by LAME, played by libmpg123 and Qt</source>
        <translation>صوت الحاسوب . . . . . . eSpeak NG، بمؤثرات من SoX، وترميز LAME، وتشغيل libmpg123 وQt</translation>
    </message>
    <message>
        <source>Congradulations!  You have eluded the viruses and hit site number %1!</source>
        <translation>تهانينا!  أفلتِّ من الفيروسات وطهّرتِ الموقع رقم %1!</translation>
    </message>
    <message numerus="yes">
        <source>Life program re-initialized. You now have %n reconnects remaining. Get ready to try again!</source>
        <translation>
            <numerusform>أُعيدت تهيئة برنامج الحياة. لم تبقَ لديكِ أي إعادة اتصال. استعدّي للمحاولة من جديد!</numerusform>
            <numerusform>أُعيدت تهيئة برنامج الحياة. بقيت لديكِ إعادة اتصال واحدة (%n). استعدّي للمحاولة من جديد!</numerusform>
            <numerusform>أُعيدت تهيئة برنامج الحياة. بقيت لديكِ إعادتا اتصال (%n). استعدّي للمحاولة من جديد!</numerusform>
            <numerusform>أُعيدت تهيئة برنامج الحياة. بقيت لديكِ %n إعادات اتصال. استعدّي للمحاولة من جديد!</numerusform>
            <numerusform>أُعيدت تهيئة برنامج الحياة. بقيت لديكِ %n إعادة اتصال. استعدّي للمحاولة من جديد!</numerusform>
            <numerusform>أُعيدت تهيئة برنامج الحياة. بقيت لديكِ %n إعادة اتصال. استعدّي للمحاولة من جديد!</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus %1 points awarded!</source>
        <translation>مُنحتِ نقاطًا إضافية: %1!</translation>
    </message>
    <message numerus="yes">
        <source>Good job!  You hit the site making only %n moves!</source>
        <translation>
            <numerusform>عمل رائع!  طهّرتِ الموقع دون أي حركة!</numerusform>
            <numerusform>عمل رائع!  طهّرتِ الموقع بحركة واحدة (%n) فقط!</numerusform>
            <numerusform>عمل رائع!  طهّرتِ الموقع بحركتين (%n) فقط!</numerusform>
            <numerusform>عمل رائع!  طهّرتِ الموقع بـ%n حركات فقط!</numerusform>
            <numerusform>عمل رائع!  طهّرتِ الموقع بـ%n حركة فقط!</numerusform>
            <numerusform>عمل رائع!  طهّرتِ الموقع بـ%n حركة فقط!</numerusform>
        </translation>
    </message>
    <message>
        <source>You get %1 extra points instead!</source>
        <translation>ستحصلين بدلًا من ذلك على نقاط إضافية: %1!</translation>
    </message>
    <message>
        <source>Invalid score event [%1]</source>
        <translation>حدث نتيجة غير صالح [%1]</translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation>الخطأ رقم %1</translation>
    </message>
    <message>
        <source>Error opening the options file (%1).  Default game option profile will be used.</source>
        <translation>خطأ في فتح ملف الخيارات (%1).  ستُستخدم خيارات اللعبة الافتراضية.</translation>
    </message>
    <message>
        <source>Error (%1): %2</source>
        <translation>خطأ (%1): %2</translation>
    </message>
    <message>
        <source>Error saving the options file (%1).  Your settings of this session could not be kept.</source>
        <translation>خطأ في حفظ ملف الخيارات (%1).  تعذّر الاحتفاظ بإعدادات هذه الجلسة.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>خطأ: %1</translation>
    </message>
    <message numerus="yes">
        <source>Would you like to abandon your current game and start a new one with %n sites already hit?</source>
        <translation>
            <numerusform>هل تودّين التخلي عن لعبتك الحالية وبدء لعبة جديدة دون أي موقع مطهّر؟</numerusform>
            <numerusform>هل تودّين التخلي عن لعبتك الحالية وبدء لعبة جديدة بموقع واحد (%n) مطهّر مسبقًا؟</numerusform>
            <numerusform>هل تودّين التخلي عن لعبتك الحالية وبدء لعبة جديدة بموقعين (%n) مطهّرين مسبقًا؟</numerusform>
            <numerusform>هل تودّين التخلي عن لعبتك الحالية وبدء لعبة جديدة بـ%n مواقع مطهّرة مسبقًا؟</numerusform>
            <numerusform>هل تودّين التخلي عن لعبتك الحالية وبدء لعبة جديدة بـ%n موقعًا مطهّرًا مسبقًا؟</numerusform>
            <numerusform>هل تودّين التخلي عن لعبتك الحالية وبدء لعبة جديدة بـ%n موقع مطهّر مسبقًا؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite your existing %1 profile?</source>
        <translation>هل أنتِ متأكدة من استبدال ملف التحكم الحالي «%1»؟</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the &apos;%1&apos; control profile?</source>
        <translation>هل أنتِ متأكدة من حذف ملف التحكم «%1»؟</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>A copy of the damaged file was kept as %1.</source>
        <translation>احتُفظ بنسخة من الملف التالف باسم %1.</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be made (%1); it is not replaced until one can be.</source>
        <translation>تعذّر عمل نسخة من الملف التالف (%1)؛ لن يُستبدل حتى يمكن ذلك.</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>المسار: %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>موافق(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إلغاء(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>نعم(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>لا(&amp;N)</translation>
    </message>
    <message>
        <source>Error: DebugWrite</source>
        <translation>خطأ: DebugWrite</translation>
    </message>
    <message>
        <source>Writing the debug log failed (%1).  The log stops here and goes on after a line marking the gap once it can be written again.</source>
        <translation>تعذّرت الكتابة في سجل التنقيح (%1).  يتوقف السجل هنا، ثم يُستأنف بعد سطر يعلّم الفجوة حين تصبح الكتابة فيه ممكنة من جديد.</translation>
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
        <translation>اكتبي اختيارك أو انقري عليه</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>موافق(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إلغاء(&amp;C)</translation>
    </message>
    <message>
        <source>Save Control Profile As</source>
        <translation>حفظ ملف التحكم باسم</translation>
    </message>
</context>
</TS>
