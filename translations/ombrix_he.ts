<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>Announcer</name>
    <message>
        <source>up</source>
        <translation>למעלה</translation>
    </message>
    <message>
        <source>up-right</source>
        <translation>למעלה ימינה</translation>
    </message>
    <message>
        <source>right</source>
        <translation>ימינה</translation>
    </message>
    <message>
        <source>down-right</source>
        <translation>למטה ימינה</translation>
    </message>
    <message>
        <source>down</source>
        <translation>למטה</translation>
    </message>
    <message>
        <source>down-left</source>
        <translation>למטה שמאלה</translation>
    </message>
    <message>
        <source>left</source>
        <translation>שמאלה</translation>
    </message>
    <message>
        <source>up-left</source>
        <translation>למעלה שמאלה</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>כחול</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>צהוב</translation>
    </message>
    <message>
        <source>red</source>
        <translation>אדום</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>פג הזמן</translation>
    </message>
    <message>
        <source>%1 up</source>
        <translation>%1 למעלה</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 למטה</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 שמאלה</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 ימינה</translation>
    </message>
    <message>
        <source>on her cell</source>
        <translation>במשבצת שלה</translation>
    </message>
    <message>
        <source>1 virus left</source>
        <translation>נותר וירוס אחד</translation>
    </message>
    <message>
        <source>%1 viruses left</source>
        <translation>נותרו %1 וירוסים</translation>
    </message>
    <message>
        <source>nearest virus: %1; %2</source>
        <translation>הווירוס הקרוב ביותר: %1; %2</translation>
    </message>
    <message>
        <source>the link landed on an infected cell</source>
        <translation>הקישור נחת על משבצת נגועה</translation>
    </message>
    <message>
        <source>the link landed on a virus</source>
        <translation>הקישור נחת על וירוס</translation>
    </message>
    <message>
        <source>she walked onto an infected cell</source>
        <translation>היא צעדה אל משבצת נגועה</translation>
    </message>
    <message>
        <source>she walked onto a virus</source>
        <translation>היא צעדה אל וירוס</translation>
    </message>
    <message>
        <source>a virus caught her waiting</source>
        <translation>וירוס תפס אותה בזמן ההמתנה</translation>
    </message>
    <message>
        <source>a virus reached her</source>
        <translation>וירוס הגיע אליה</translation>
    </message>
    <message>
        <source>1 reconnect left</source>
        <translation>נותר חיבור מחדש אחד</translation>
    </message>
    <message>
        <source>%1 reconnects left</source>
        <translation>נותרו %1 חיבורים מחדש</translation>
    </message>
    <message>
        <source>Tansy</source>
        <translation>טנזי</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>וירוס</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>משבצת נגועה</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>שורה %1, עמודה %2</translation>
    </message>
    <message>
        <source>No game is running: F2 starts a new game</source>
        <translation>אין משחק פעיל: F2 מתחיל משחק חדש</translation>
    </message>
    <message>
        <source>Can&apos;t move there</source>
        <translation>אי אפשר לזוז לשם</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>צעדה %1</translation>
    </message>
    <message>
        <source>Waiting until the site ends</source>
        <translation>המתנה עד סוף האתר</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>עצירה לתור אחד</translation>
    </message>
    <message>
        <source>Link refused: timed out</source>
        <translation>הקישור נדחה: פג הזמן</translation>
    </message>
    <message>
        <source>Linked to %1</source>
        <translation>קפיצה בקישור אל %1</translation>
    </message>
    <message>
        <source>Power-ups are not available</source>
        <translation>החיזוקים אינם זמינים</translation>
    </message>
    <message>
        <source>No command on this key</source>
        <translation>אין פקודה במקש הזה</translation>
    </message>
    <message>
        <source>A virus died on an infected cell</source>
        <translation>וירוס מת על משבצת נגועה</translation>
    </message>
    <message>
        <source>%1 viruses died on infected cells</source>
        <translation>%1 וירוסים מתו על משבצות נגועות</translation>
    </message>
    <message>
        <source>Score %L1, up %L2</source>
        <translation>ניקוד %L1, עלייה של %L2</translation>
    </message>
    <message>
        <source>Extra reconnect</source>
        <translation>חיבור מחדש נוסף</translation>
    </message>
    <message>
        <source>Site %1 hit</source>
        <translation>אתר %1 נוקה</translation>
    </message>
    <message>
        <source>Tansy died: %1</source>
        <translation>טנזי מתה: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>המשחק נגמר</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>משחק חדש</translation>
    </message>
    <message>
        <source>New site: Tansy at %1</source>
        <translation>אתר חדש: טנזי ב%1</translation>
    </message>
    <message>
        <source>Net lag timed out: no more links on this site</source>
        <translation>פג הזמן של לאג הרשת: אין עוד קישורים באתר הזה</translation>
    </message>
    <message>
        <source>Net lag %1</source>
        <translation>לאג רשת: %1</translation>
    </message>
    <message>
        <source>Tansy at %1</source>
        <translation>טנזי ב%1</translation>
    </message>
    <message>
        <source>top</source>
        <translation>למעלה</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>למטה</translation>
    </message>
    <message>
        <source>at the edge: %1</source>
        <translation>בקצה: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no virus</source>
        <translation>אין וירוס</translation>
    </message>
    <message>
        <source>viruses %1</source>
        <translation>וירוסים: %1</translation>
    </message>
    <message>
        <source>infected cells next to her: %1</source>
        <translation>משבצות נגועות לידה: %1</translation>
    </message>
    <message>
        <source>%1 in column %2</source>
        <translation>%1 בעמודה %2</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>שורה %1: %2</translation>
    </message>
    <message>
        <source>%1 in row %2</source>
        <translation>%1 בשורה %2</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>עמודה %1: %2</translation>
    </message>
    <message>
        <source>Score %L1</source>
        <translation>ניקוד %L1</translation>
    </message>
    <message>
        <source>sites hit %1</source>
        <translation>אתרים שנוקו: %1</translation>
    </message>
    <message>
        <source>no reconnect left</source>
        <translation>לא נותרו חיבורים מחדש</translation>
    </message>
    <message>
        <source>no net lag on Easy</source>
        <translation>אין לאג רשת ברמה קל</translation>
    </message>
    <message>
        <source>net lag %1, %2</source>
        <translation>לאג רשת %1, %2</translation>
    </message>
    <message>
        <source>difficulty %1</source>
        <translation>רמת קושי %1</translation>
    </message>
    <message>
        <source>in blue</source>
        <translation>בכחול</translation>
    </message>
    <message>
        <source>in red: the most viruses a site holds</source>
        <translation>באדום: מספר הווירוסים המרבי שאתר מכיל</translation>
    </message>
    <message>
        <source>black: timed out</source>
        <translation>שחור: פג הזמן</translation>
    </message>
    <message>
        <source>red band</source>
        <translation>רצועה אדומה</translation>
    </message>
    <message>
        <source>yellow band</source>
        <translation>רצועה צהובה</translation>
    </message>
    <message>
        <source>blue band</source>
        <translation>רצועה כחולה</translation>
    </message>
    <message>
        <source>no lag</source>
        <translation>אין לאג</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>row %1 column %2</source>
        <translation>שורה %1 עמודה %2</translation>
    </message>
    <message>
        <source>near %1</source>
        <translation>הקרוב %1</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>חסום</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>המתנה</translation>
    </message>
    <message>
        <source>Link refused, timed out</source>
        <translation>הקישור נדחה, פג הזמן</translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation>קישור אל %1</translation>
    </message>
    <message>
        <source>No power-ups</source>
        <translation>אין חיזוקים</translation>
    </message>
    <message>
        <source>No command</source>
        <translation>אין פקודה</translation>
    </message>
    <message>
        <source>crash %1</source>
        <translation>התנגשות %1</translation>
    </message>
    <message>
        <source>virus died</source>
        <translation>וירוס מת</translation>
    </message>
    <message>
        <source>%1 viruses died</source>
        <translation>%1 וירוסים מתו</translation>
    </message>
    <message>
        <source>+%L1</source>
        <translation>+%L1</translation>
    </message>
    <message>
        <source>extra reconnect</source>
        <translation>חיבור מחדש נוסף</translation>
    </message>
    <message>
        <source>site %1 hit</source>
        <translation>אתר %1 נוקה</translation>
    </message>
    <message>
        <source>dead, %1</source>
        <translation>מתה, %1</translation>
    </message>
    <message>
        <source>game over</source>
        <translation>המשחק נגמר</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>משחק חדש</translation>
    </message>
    <message>
        <source>new site, %1</source>
        <translation>אתר חדש, %1</translation>
    </message>
    <message>
        <source>lag timed out</source>
        <translation>פג זמן הלאג</translation>
    </message>
    <message>
        <source>lag %1</source>
        <translation>לאג %1</translation>
    </message>
    <message>
        <source>%1 viruses crashed at %2</source>
        <translation>%1 וירוסים התנגשו: %2</translation>
    </message>
    <message>
        <source>top edge</source>
        <translation>הקצה העליון</translation>
    </message>
    <message>
        <source>bottom edge</source>
        <translation>הקצה התחתון</translation>
    </message>
    <message>
        <source>left edge</source>
        <translation>הקצה השמאלי</translation>
    </message>
    <message>
        <source>right edge</source>
        <translation>הקצה הימני</translation>
    </message>
    <message>
        <source>%1 viruses: %2</source>
        <translation>%1 וירוסים: %2</translation>
    </message>
    <message>
        <source>no infected cell</source>
        <translation>אין משבצת נגועה</translation>
    </message>
    <message>
        <source>%1 infected: %2</source>
        <translation>%1 משבצות נגועות: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The keypad plays with Num Lock on; with Num Lock off the screen reader&apos;s desktop layout takes it. F1 has the details</source>
        <translation>לוח המקשים המספרי משחק כש־Num Lock דולק; כשהוא כבוי, פריסת שולחן העבודה של קורא המסך תופסת אותו. פרטים ב־F1</translation>
    </message>
    <message>
        <source>edge, %1</source>
        <translation>קצה, %1</translation>
    </message>
    <message>
        <source>Speech terse</source>
        <translation>דיבור תמציתי</translation>
    </message>
    <message>
        <source>Speech normal</source>
        <translation>דיבור רגיל</translation>
    </message>
    <message>
        <source>Speech full</source>
        <translation>דיבור מלא</translation>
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

Ombrix הוא משחק תורות שמשחקים במקלדת: מובילים את העכברה טנזי
ברחבי האתר וגורמים לווירוסים שרודפים אחריה להתנגש
זה בזה.

בלי אפשרויות נפתח חלון המשחק. המשחק שומר את האפשרויות שלו,
את רשימות מנהלי האתרים ואת יומן ניפוי הבאגים ב־${XDG_DATA_HOME:-~/.local/share}/ombrix.

  -h, --help     הצגת העזרה הזאת ויציאה
  -V, --version  הצגת הגרסה ויציאה

גם האפשרויות של Qt עצמו, כמו -platform, מתקבלות.
F1 במשחק פותח את העזרה המלאה; ראו גם ombrix(6).
</translation>
    </message>
    <message>
        <source>ombrix: cannot open the display %1 to show the game on
</source>
        <translation>ombrix: לא ניתן לפתוח את התצוגה %1 כדי להציג בה את המשחק
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: DISPLAY is not set
</source>
        <translation>ombrix: אין תצוגה להציג בה את המשחק: DISPLAY אינו מוגדר
</translation>
    </message>
    <message>
        <source>ombrix: no display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set
</source>
        <translation>ombrix: אין תצוגה להציג בה את המשחק: לא DISPLAY ולא WAYLAND_DISPLAY מוגדרים
</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>not a plain file (a folder, a device, a pipe or a socket); it is left alone</source>
        <translation>לא קובץ רגיל (תיקייה, התקן, צינור או שקע); הוא נשאר כמות שהוא</translation>
    </message>
    <message>
        <source>larger than 64 MB, more than any file of the game; it is left alone</source>
        <translation>גדול מ־64 MB, יותר מכל קובץ של המשחק; הוא נשאר כמות שהוא</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Ombrix is already running from this folder (process %1).  Close it before starting another.</source>
        <translation>המשחק Ombrix כבר פועל מהתיקייה הזאת (תהליך %1).  יש לסגור אותו לפני הפעלת עותק נוסף.</translation>
    </message>
    <message>
        <source>Ombrix is already running from this folder.  Close it before starting another.</source>
        <translation>המשחק Ombrix כבר פועל מהתיקייה הזאת.  יש לסגור אותו לפני הפעלת עותק נוסף.</translation>
    </message>
</context>
<context>
    <name>MapAccessible</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, שורה %2, עמודה %3</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>מפה</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>עמודה %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>שורה %1</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>פג הזמן</translation>
    </message>
    <message>
        <source>red</source>
        <translation>אדום</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>צהוב</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>כחול</translation>
    </message>
    <message>
        <source>Net lag</source>
        <translation>לאג רשת</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 band</source>
        <translation>רצועה: %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>ריקה</translation>
    </message>
    <message>
        <source>virus</source>
        <translation>וירוס</translation>
    </message>
    <message>
        <source>infected cell</source>
        <translation>משבצת נגועה</translation>
    </message>
    <message>
        <source>dead Tansy</source>
        <translation>טנזי מתה</translation>
    </message>
    <message>
        <source>Tansy</source>
        <translation>טנזי</translation>
    </message>
</context>
<context>
    <name>frmCommandList</name>
    <message>
        <source>Number Pad (Default)</source>
        <translation>לוח מקשים מספרי (ברירת מחדל)</translation>
    </message>
    <message>
        <source>Keyboard Left</source>
        <translation>מקלדת שמאל</translation>
    </message>
    <message>
        <source>Keyboard Right</source>
        <translation>מקלדת ימין</translation>
    </message>
    <message>
        <source>Old School (larn)</source>
        <translation>אסכולה ישנה (larn)</translation>
    </message>
    <message>
        <source>(Temporary)</source>
        <translation>(זמני)</translation>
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
        <translation>רווח</translation>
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
        <translation>קישור:  </translation>
    </message>
    <message>
        <source>Select or type a key to randomly link to another server</source>
        <translation>בחירה או הקשה של מקש לקפיצה בקישור אל שרת אחר אקראי</translation>
    </message>
    <message>
        <source>Down/Left:  </source>
        <translation>למטה שמאלה:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/left</source>
        <translation>בחירה או הקשה של מקש לצעד באלכסון למטה שמאלה</translation>
    </message>
    <message>
        <source>Down:  </source>
        <translation>למטה:  </translation>
    </message>
    <message>
        <source>Select or type a key to move down</source>
        <translation>בחירה או הקשה של מקש לצעד למטה</translation>
    </message>
    <message>
        <source>Down/Right:  </source>
        <translation>למטה ימינה:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally down/right</source>
        <translation>בחירה או הקשה של מקש לצעד באלכסון למטה ימינה</translation>
    </message>
    <message>
        <source>Left:  </source>
        <translation>שמאלה:  </translation>
    </message>
    <message>
        <source>Select or type a key to move left</source>
        <translation>בחירה או הקשה של מקש לצעד שמאלה</translation>
    </message>
    <message>
        <source>Pause:  </source>
        <translation>עצירה:  </translation>
    </message>
    <message>
        <source>Select or type a key to pause for one turn</source>
        <translation>בחירה או הקשה של מקש לעצירה לתור אחד</translation>
    </message>
    <message>
        <source>Right:  </source>
        <translation>ימינה:  </translation>
    </message>
    <message>
        <source>Select or type a key to move right</source>
        <translation>בחירה או הקשה של מקש לצעד ימינה</translation>
    </message>
    <message>
        <source>Up/Left:  </source>
        <translation>למעלה שמאלה:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/left</source>
        <translation>בחירה או הקשה של מקש לצעד באלכסון למעלה שמאלה</translation>
    </message>
    <message>
        <source>Up:  </source>
        <translation>למעלה:  </translation>
    </message>
    <message>
        <source>Select or type a key to move up</source>
        <translation>בחירה או הקשה של מקש לצעד למעלה</translation>
    </message>
    <message>
        <source>Up/Right:  </source>
        <translation>למעלה ימינה:  </translation>
    </message>
    <message>
        <source>Select or type a key to move diagonally up/right</source>
        <translation>בחירה או הקשה של מקש לצעד באלכסון למעלה ימינה</translation>
    </message>
    <message>
        <source>Wait:  </source>
        <translation>המתנה:  </translation>
    </message>
    <message>
        <source>Select or type a key to wait until end of level</source>
        <translation>בחירה או הקשה של מקש להמתנה עד סוף האתר</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>שליטה</translation>
    </message>
    <message>
        <source>Select a saved profile to change your current control settings</source>
        <translation>בחירת פרופיל שמור כדי לשנות את הגדרות השליטה הנוכחיות</translation>
    </message>
    <message>
        <source>Control Profile:  </source>
        <translation>פרופיל שליטה:  </translation>
    </message>
    <message>
        <source>Save &amp;Profile</source>
        <translation>&amp;שמירת פרופיל</translation>
    </message>
    <message>
        <source>Save your current control profile so it can be recalled later</source>
        <translation>שמירת פרופיל השליטה הנוכחי כדי לטעון אותו שוב בהמשך</translation>
    </message>
    <message>
        <source>&amp;Delete Profile</source>
        <translation>&amp;מחיקת פרופיל</translation>
    </message>
    <message>
        <source>Delete the currently selected user control profile</source>
        <translation>מחיקת פרופיל השליטה האישי שנבחר</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;קביעה</translation>
    </message>
    <message>
        <source>Set your current profile selection and return to the game</source>
        <translation>קביעת הפרופיל שנבחר וחזרה למשחק</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Abort any changes to your control profile and return to game</source>
        <translation>ביטול כל השינויים בפרופיל השליטה וחזרה למשחק</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>Help about how to use the control mapping feature</source>
        <translation>עזרה על שיוך מקשים לפקודות</translation>
    </message>
</context>
<context>
    <name>frmDebugMark</name>
    <message>
        <source>Mark Debug Log</source>
        <translation>סימון ביומן ניפוי הבאגים</translation>
    </message>
    <message>
        <source>Type your comment to be placed with a time stamped marker into the debug log:</source>
        <translation>הערה שתירשם ביומן ניפוי הבאגים לצד סימון עם חותמת זמן:</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>תאריך ושעה</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Ombrix Help</source>
        <translation>עזרה ל־Ombrix</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help file not found&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; should be in the game&apos;s folder, %2.&lt;/p&gt;&lt;p&gt;Starting the game with its launcher, &lt;tt&gt;ombrix&lt;/tt&gt;, links it there.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;קובץ העזרה לא נמצא&lt;/h2&gt;&lt;p&gt;קובץ העזרה &lt;b&gt;%1&lt;/b&gt; אמור להיות בתיקיית המשחק, %2.&lt;/p&gt;&lt;p&gt;הפעלת המשחק דרך המפעיל שלו, &lt;tt&gt;ombrix&lt;/tt&gt;, מקשרת אותו לשם.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>frmHighScore</name>
    <message>
        <source>Webmaster Lists</source>
        <translation>רשימות מנהלי האתרים</translation>
    </message>
    <message>
        <source>Webmaster Name</source>
        <translation>שם מנהל האתר</translation>
    </message>
    <message>
        <source>Sites Hit</source>
        <translation>אתרים</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>ניקוד</translation>
    </message>
    <message>
        <source>Enter player name</source>
        <translation>הזנת שם</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>רמת קושי:</translation>
    </message>
    <message>
        <source>View the Easy difficulty webmaster list</source>
        <translation>הצגת רשימת מנהלי האתרים של רמת הקושי קל</translation>
    </message>
    <message>
        <source>View the Normal difficulty webmaster list</source>
        <translation>הצגת רשימת מנהלי האתרים של רמת הקושי רגיל</translation>
    </message>
    <message>
        <source>View the Hard difficulty webmaster list</source>
        <translation>הצגת רשימת מנהלי האתרים של רמת הקושי קשה</translation>
    </message>
    <message>
        <source>View the Nightmare difficulty webmaster list</source>
        <translation>הצגת רשימת מנהלי האתרים של רמת הקושי סיוט</translation>
    </message>
    <message>
        <source>Score Board:</source>
        <translation>לוח תוצאות:</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>אישית</translation>
    </message>
    <message>
        <source>View your personal webmaster lists</source>
        <translation>הצגת רשימות מנהלי האתרים האישיות שלך</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>כל הזמנים</translation>
    </message>
    <message>
        <source>View the all time higest webmaster lists</source>
        <translation>הצגת רשימות מנהלי האתרים עם התוצאות הגבוהות בכל הזמנים</translation>
    </message>
    <message>
        <source>Clear &amp;Current List</source>
        <translation>ניקוי הרשימה ה&amp;נוכחית</translation>
    </message>
    <message>
        <source>Clear the currently displayed webmaster list</source>
        <translation>ניקוי רשימת מנהלי האתרים המוצגת</translation>
    </message>
    <message>
        <source>Clear &amp;All Webmaster Lists</source>
        <translation>ניקוי &amp;כל רשימות מנהלי האתרים</translation>
    </message>
    <message>
        <source>Clear the webmaster lists for all difficulties</source>
        <translation>ניקוי רשימות מנהלי האתרים של כל רמות הקושי</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;סיום</translation>
    </message>
    <message>
        <source>Return to game</source>
        <translation>חזרה למשחק</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: ריק</translation>
    </message>
    <message>
        <source>%1: %2, sites hit %3, score %4</source>
        <translation>%1: %2, אתרים שנוקו %3, ניקוד %4</translation>
    </message>
    <message>
        <source>Your name for place %1</source>
        <translation>השם שלך למקום %1</translation>
    </message>
    <message>
        <source>You made the list: type your name, then press Enter and Done</source>
        <translation>נכנסת לרשימה: יש להקליד שם, ואז ללחוץ Enter ו״סיום״</translation>
    </message>
    <message>
        <source>Name in place %1</source>
        <translation>השם במקום %1</translation>
    </message>
    <message>
        <source>%1 stored in place %2</source>
        <translation>השם %1 נשמר במקום %2</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Easy</source>
        <translation>קל</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>רגיל</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>קשה</translation>
    </message>
    <message>
        <source>Nightmare</source>
        <translation>סיוט</translation>
    </message>
    <message>
        <source>Number of sites already hit</source>
        <translation>מספר האתרים שכבר נוקו</translation>
    </message>
    <message>
        <source>Number of remaining reconnects</source>
        <translation>מספר החיבורים מחדש שנותרו</translation>
    </message>
    <message>
        <source>Current game difficulty (right click to advance)</source>
        <translation>רמת הקושי של המשחק הנוכחי (לחיצה ימנית עוברת לבאה)</translation>
    </message>
    <message>
        <source>The all time high score for the current difficulty level</source>
        <translation>הניקוד הגבוה בכל הזמנים ברמת הקושי הנוכחית</translation>
    </message>
    <message>
        <source>The current game score</source>
        <translation>הניקוד במשחק הנוכחי</translation>
    </message>
    <message>
        <source>Number of viruses currently on the game map</source>
        <translation>מספר הווירוסים שנמצאים כרגע על המפה</translation>
    </message>
    <message>
        <source>Sites Hit:</source>
        <translation>אתרים שנוקו:</translation>
    </message>
    <message>
        <source>Reconnects:</source>
        <translation>חיבורים מחדש:</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>רמת קושי:</translation>
    </message>
    <message>
        <source>Net Lag:</source>
        <translation>לאג רשת:</translation>
    </message>
    <message>
        <source>Current net lag value (duration and status)</source>
        <translation>ערך לאג הרשת הנוכחי (משך ומצב)</translation>
    </message>
    <message>
        <source>Current net lag duration (in turns)</source>
        <translation>משך לאג הרשת הנוכחי (בתורות)</translation>
    </message>
    <message>
        <source>High Score:</source>
        <translation>שיא:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>ניקוד:</translation>
    </message>
    <message>
        <source>Viruses:</source>
        <translation>וירוסים:</translation>
    </message>
    <message>
        <source>Current net lag status</source>
        <translation>מצב לאג הרשת הנוכחי</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>אתחול</translation>
    </message>
    <message>
        <source>Backup / Restore</source>
        <translation>גיבוי / שחזור</translation>
    </message>
    <message>
        <source>Anti-Virus Software</source>
        <translation>תוכנת אנטי־וירוס</translation>
    </message>
    <message>
        <source>Software Upgrade</source>
        <translation>שדרוג תוכנה</translation>
    </message>
    <message>
        <source>Dedicated Line</source>
        <translation>קו ייעודי</translation>
    </message>
    <message>
        <source>%1 power-up status</source>
        <translation>מצב החיזוק %1</translation>
    </message>
    <message>
        <source>Download Time:</source>
        <translation>זמן הורדה:</translation>
    </message>
    <message>
        <source>Remaining power-up download time (in turns)</source>
        <translation>זמן ההורדה שנותר לחיזוק (בתורות)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;משחק</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>משחק &amp;חדש</translation>
    </message>
    <message>
        <source>&amp;Player Login...</source>
        <translation>&amp;כניסת שחקן...</translation>
    </message>
    <message>
        <source>&amp;Webmaster Lists...</source>
        <translation>&amp;רשימות מנהלי האתרים...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;אפשרויות</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;צלילים</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;קווי רשת</translation>
    </message>
    <message>
        <source>&amp;Controls...</source>
        <translation>&amp;שליטה...</translation>
    </message>
    <message>
        <source>D&amp;own Servers</source>
        <translation>שרתים &amp;מושבתים</translation>
    </message>
    <message>
        <source>Safe &amp;Mode</source>
        <translation>מצב &amp;בטוח</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>&amp;רמת קושי</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;קל</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;רגיל</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>ק&amp;שה</translation>
    </message>
    <message>
        <source>Night&amp;mare</source>
        <translation>&amp;סיוט</translation>
    </message>
    <message>
        <source>&amp;Power-Ups</source>
        <translation>&amp;חיזוקים</translation>
    </message>
    <message>
        <source>&amp;Reboot</source>
        <translation>&amp;אתחול</translation>
    </message>
    <message>
        <source>&amp;Backup/Restore</source>
        <translation>&amp;גיבוי/שחזור</translation>
    </message>
    <message>
        <source>&amp;Anti-Virus Software</source>
        <translation>&amp;תוכנת אנטי־וירוס</translation>
    </message>
    <message>
        <source>&amp;Software Upgrade</source>
        <translation>&amp;שדרוג תוכנה</translation>
    </message>
    <message>
        <source>&amp;Dedicated Line</source>
        <translation>&amp;קו ייעודי</translation>
    </message>
    <message>
        <source>&amp;Power-Up Download</source>
        <translation>&amp;הורדת חיזוק</translation>
    </message>
    <message>
        <source>S&amp;tarting Site</source>
        <translation>&amp;אתר התחלה</translation>
    </message>
    <message>
        <source>Map Si&amp;ze</source>
        <translation>&amp;גודל מפה</translation>
    </message>
    <message>
        <source>&amp;Tiny (# x #)</source>
        <translation>&amp;זעיר (# x #)</translation>
    </message>
    <message>
        <source>&amp;Small (# x #)</source>
        <translation>&amp;קטן (# x #)</translation>
    </message>
    <message>
        <source>&amp;Normal (24 x 14)</source>
        <translation>&amp;רגיל (&#x200e;24 x 14)</translation>
    </message>
    <message>
        <source>&amp;Large (# x #)</source>
        <translation>&amp;גדול (# x #)</translation>
    </message>
    <message>
        <source>&amp;Huge (# x #)</source>
        <translation>&amp;ענק (# x #)</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;ניפוי באגים</translation>
    </message>
    <message>
        <source>&amp;Use Debug Log</source>
        <translation>&amp;שימוש ביומן ניפוי הבאגים</translation>
    </message>
    <message>
        <source>&amp;Clear Debug Log</source>
        <translation>&amp;ניקוי יומן ניפוי הבאגים</translation>
    </message>
    <message>
        <source>&amp;Mark Debug Log...</source>
        <translation>&amp;סימון ביומן ניפוי הבאגים...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>&amp;Help...          F1</source>
        <translation>&amp;עזרה...          F1</translation>
    </message>
    <message>
        <source>How to &amp;Play...</source>
        <translation>&amp;הוראות משחק...</translation>
    </message>
    <message>
        <source>&amp;Scoring...</source>
        <translation>&amp;ניקוד...</translation>
    </message>
    <message>
        <source>&amp;Credits...</source>
        <translation>&amp;תודות...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;אודות Ombrix...</translation>
    </message>
</context>
<context>
    <name>frmMsgBox</name>
    <message>
        <source>Site Hit</source>
        <translation>האתר נוקה</translation>
    </message>
    <message>
        <source>Player Died</source>
        <translation>טנזי מתה</translation>
    </message>
    <message>
        <source>Play again?</source>
        <translation>עוד סיבוב?</translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation>נקודות בונוס</translation>
    </message>
    <message>
        <source>Extra Reconnect</source>
        <translation>חיבור מחדש נוסף</translation>
    </message>
    <message>
        <source>AddPoints Error</source>
        <translation>שגיאה: AddPoints</translation>
    </message>
    <message>
        <source>New Webmaster</source>
        <translation>מנהלת אתר חדשה</translation>
    </message>
    <message>
        <source>Error: LoadOptions</source>
        <translation>שגיאה: LoadOptions</translation>
    </message>
    <message>
        <source>Error: DebugOpen</source>
        <translation>שגיאה: DebugOpen</translation>
    </message>
    <message>
        <source>Error: SaveOptions</source>
        <translation>שגיאה: SaveOptions</translation>
    </message>
    <message>
        <source>Error: LoadHighScoresError</source>
        <translation>שגיאה: LoadHighScores</translation>
    </message>
    <message>
        <source>Error: WriteHighScoresError</source>
        <translation>שגיאה: WriteHighScores</translation>
    </message>
    <message>
        <source>Start New Game</source>
        <translation>התחלת משחק חדש</translation>
    </message>
    <message>
        <source>Quit Ombrix</source>
        <translation>יציאה מ־Ombrix</translation>
    </message>
    <message>
        <source>Change Game Difficulty</source>
        <translation>שינוי רמת הקושי</translation>
    </message>
    <message>
        <source>Change Starting Site Number</source>
        <translation>שינוי מספר אתר ההתחלה</translation>
    </message>
    <message>
        <source>Close Log File</source>
        <translation>סגירת קובץ היומן</translation>
    </message>
    <message>
        <source>About Ombrix</source>
        <translation>אודות Ombrix</translation>
    </message>
    <message>
        <source>Credits for Ombrix</source>
        <translation>תודות ל־Ombrix</translation>
    </message>
    <message>
        <source>Controls Help</source>
        <translation>עזרה לשליטה</translation>
    </message>
    <message>
        <source>No Selection Made</source>
        <translation>לא נבחר דבר</translation>
    </message>
    <message>
        <source>Invalid Profile Name</source>
        <translation>שם פרופיל לא תקין</translation>
    </message>
    <message>
        <source>Confirm Profile Replace</source>
        <translation>אישור החלפת פרופיל</translation>
    </message>
    <message>
        <source>Delete Control Profile</source>
        <translation>מחיקת פרופיל שליטה</translation>
    </message>
    <message>
        <source>Select New Profile</source>
        <translation>בחירת פרופיל חדש</translation>
    </message>
    <message>
        <source>Save current control settings?</source>
        <translation>לשמור את הגדרות השליטה הנוכחיות?</translation>
    </message>
    <message>
        <source>Clear Current Webmaster List</source>
        <translation>ניקוי רשימת מנהלי האתרים הנוכחית</translation>
    </message>
    <message>
        <source>Clear All Webmaster Lists</source>
        <translation>ניקוי כל רשימות מנהלי האתרים</translation>
    </message>
    <message>
        <source>Get ready for your next web search!</source>
        <translation>מתכוננים לחיפוש הבא ברשת!</translation>
    </message>
    <message>
        <source>Poor little suicidal mouse! Lucky, lucky virus!</source>
        <translation>עכברונת אובדנית מסכנה! איזה וירוס בר־מזל, בר־מזל!</translation>
    </message>
    <message>
        <source>You have been infected by an ombrix! Attempting to restore soul from backup.</source>
        <translation>נדבקת באומבריקס! מנסים לשחזר את הנשמה מהגיבוי.</translation>
    </message>
    <message>
        <source>Walked right into that one, didn&apos;t you?</source>
        <translation>נכנסת לזה ישר, נכון?</translation>
    </message>
    <message>
        <source>That was a trapped link set up by those nasty viruses!  You are dead!</source>
        <translation>זה היה קישור ממולכד שהטמינו הווירוסים המרושעים!  טנזי מתה!</translation>
    </message>
    <message>
        <source>That link lead you right to an infected site!  You are dead!</source>
        <translation>הקישור הזה הוביל אותך ישר למשבצת נגועה!  טנזי מתה!</translation>
    </message>
    <message>
        <source>Sleeping mice make easy prey for those nasty little viruses!</source>
        <translation>עכברות רדומות הן טרף קל לווירוסים הקטנים והמרושעים!</translation>
    </message>
    <message>
        <source>You are one dead little mouse!</source>
        <translation>עכברה קטנה ומתה לגמרי!</translation>
    </message>
    <message>
        <source>Soul file irretrievable! Game Over!</source>
        <translation>אי אפשר לשחזר את קובץ הנשמה! המשחק נגמר!</translation>
    </message>
    <message>
        <source>Would you like to play another game?</source>
        <translation>לשחק משחק נוסף?</translation>
    </message>
    <message>
        <source>Amazing!  You hit the site without having to link!</source>
        <translation>מדהים!  ניקית את האתר בלי לקפוץ בקישור אפילו פעם אחת!</translation>
    </message>
    <message>
        <source>This is unheard of!  You have earned an extra reconnect but you already have the maximum number of reconnects!</source>
        <translation>דבר כזה עוד לא נשמע!  הרווחת חיבור מחדש נוסף, אבל כבר יש לך המספר המרבי של חיבורים מחדש!</translation>
    </message>
    <message>
        <source>Unbelieveable!  You have earned an extra reconnect!</source>
        <translation>לא ייאמן!  הרווחת חיבור מחדש נוסף!</translation>
    </message>
    <message>
        <source>Keep going, webmaster!</source>
        <translation>ככה ממשיכים, מנהלת האתר!</translation>
    </message>
    <message>
        <source>Well done!  A new high score!</source>
        <translation>כל הכבוד!  שיא חדש!</translation>
    </message>
    <message>
        <source>You shall be added to the webmaster lists!</source>
        <translation>השם שלך ייכנס לרשימות מנהלי האתרים!</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, easy difficulty webmaster list?</source>
        <translation>לנקות את כל רשימת מנהלי האתרים האישית שלך ברמת הקושי קל?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, normal difficulty webmaster list?</source>
        <translation>לנקות את כל רשימת מנהלי האתרים האישית שלך ברמת הקושי רגיל?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, hard difficulty webmaster list?</source>
        <translation>לנקות את כל רשימת מנהלי האתרים האישית שלך ברמת הקושי קשה?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of your personal, nightmare difficulty webmaster list?</source>
        <translation>לנקות את כל רשימת מנהלי האתרים האישית שלך ברמת הקושי סיוט?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, easy difficulty webmaster list?</source>
        <translation>לנקות את כל רשימת מנהלי האתרים של כל הזמנים ברמת הקושי קל?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, normal difficulty webmaster list?</source>
        <translation>לנקות את כל רשימת מנהלי האתרים של כל הזמנים ברמת הקושי רגיל?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, hard difficulty webmaster list?</source>
        <translation>לנקות את כל רשימת מנהלי האתרים של כל הזמנים ברמת הקושי קשה?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear all of the all-time, nightmare difficulty webmaster list?</source>
        <translation>לנקות את כל רשימת מנהלי האתרים של כל הזמנים ברמת הקושי סיוט?</translation>
    </message>
    <message>
        <source>Are you sure that you want to clear ALL of the webmaster lists?</source>
        <translation>לנקות את כל רשימות מנהלי האתרים, בלי יוצא מן הכלל?</translation>
    </message>
    <message>
        <source>Failed to open high score file</source>
        <translation>פתיחת קובץ השיאים נכשלה</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>גלישה</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>אינדקס מחוץ לטווח</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>אי־התאמה בסוג</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>הקובץ לא נמצא</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>שגיאת קלט/פלט בהתקן</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>הדיסק מלא</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>קריאה מעבר לסוף הקובץ</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>שגיאת גישה לנתיב/לקובץ</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>שגיאה לא ידועה</translation>
    </message>
    <message>
        <source>Failed to open debug log</source>
        <translation>פתיחת יומן ניפוי הבאגים נכשלה</translation>
    </message>
    <message>
        <source>Please check file I/O accessability</source>
        <translation>יש לבדוק את הרשאות הגישה לקבצים</translation>
    </message>
    <message>
        <source>Starting a new game will end the game in progress.</source>
        <translation>התחלת משחק חדש תסיים את המשחק הנוכחי.</translation>
    </message>
    <message>
        <source>Do you want to end the current game?</source>
        <translation>לסיים את המשחק הנוכחי?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit and loose your game in progress?</source>
        <translation>לצאת ולאבד את המשחק הנוכחי?</translation>
    </message>
    <message>
        <source>Changing the game difficulty to easy will start a new game.</source>
        <translation>שינוי רמת הקושי לקל יתחיל משחק חדש.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to normal will start a new game.</source>
        <translation>שינוי רמת הקושי לרגיל יתחיל משחק חדש.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to hard will start a new game.</source>
        <translation>שינוי רמת הקושי לקשה יתחיל משחק חדש.</translation>
    </message>
    <message>
        <source>Changing the game difficulty to nightmare will start a new game.</source>
        <translation>שינוי רמת הקושי לסיוט יתחיל משחק חדש.</translation>
    </message>
    <message>
        <source>Are you sure you want to loose your game in progress?</source>
        <translation>לאבד את המשחק הנוכחי?</translation>
    </message>
    <message>
        <source>Would you like to save the existing log file?</source>
        <translation>לשמור את קובץ היומן הקיים?</translation>
    </message>
    <message>
        <source>Do you want to save your current temporary control profile before selecting a new one?</source>
        <translation>לשמור את פרופיל השליטה הזמני הנוכחי לפני בחירת פרופיל חדש?</translation>
    </message>
    <message>
        <source>Your current control settings have not been saved as a permant profile and will not be available the next time you launch Ombrix.</source>
        <translation>הגדרות השליטה הנוכחיות לא נשמרו כפרופיל קבוע, ולא יהיו זמינות בפעם הבאה שיופעל Ombrix.</translation>
    </message>
    <message>
        <source>Do you wish to save them now?  (Click &apos;yes&apos; to create a new control profile or &apos;no&apos; to continue playing with your temporary settings.)</source>
        <translation>לשמור אותן עכשיו?  (״כן״ יוצר פרופיל שליטה חדש, ״לא״ ממשיך לשחק עם ההגדרות הזמניות.)</translation>
    </message>
    <message>
        <source>Tansy (the mouse character which is you) is controlled entirely by the keyboard.  Included on the controls window is the complete set of commands used to control Tansy and their current settings.  Change the key mappings for those commands by selecting the appropriate command with the mouse and then either pressing the desired key or selecting from the dropdown list to use one of the available special keys.</source>
        <translation>טנזי (דמות העכברה, כלומר – אתם) נשלטת כולה מהמקלדת.  בחלון השליטה מופיעה כל מערכת הפקודות שמפעילות את טנזי, עם המקשים שמוגדרים להן כעת.  כדי לשנות את המקש של פקודה, בוחרים בעכבר את הפקודה המתאימה ואז לוחצים על המקש הרצוי, או בוחרים מהרשימה הנפתחת אחד מהמקשים המיוחדים הזמינים.</translation>
    </message>
    <message>
        <source>You can select one of the default control profiles from the list in the upper left of the window or you can make your own conrol profile.  Custom profiles can be saved using the &apos;Save Profile&apos; button so that it can be easilly recalled by later games.</source>
        <translation>אפשר לבחור אחד מפרופילי השליטה המובנים מהרשימה בפינה הימנית העליונה של החלון, או ליצור פרופיל שליטה משלכם.  פרופילים אישיים נשמרים בכפתור ״שמירת פרופיל״, כך שקל לטעון אותם במשחקים הבאים.</translation>
    </message>
    <message>
        <source>Refer to the Ombrix help file for more information about the games commands and how to play Ombrix.</source>
        <translation>מידע נוסף על פקודות המשחק ועל אופן המשחק ב־Ombrix נמצא בקובץ העזרה של Ombrix.</translation>
    </message>
    <message>
        <source>You have not made any selection.</source>
        <translation>לא נבחר דבר.</translation>
    </message>
    <message>
        <source>Please type your selection or choose a selection from the list.  Click &apos;Cancel&apos; to abort.</source>
        <translation>יש להקליד בחירה או לבחור מהרשימה.  ״ביטול״ מבטל את הפעולה.</translation>
    </message>
    <message>
        <source>You cannot use a profile name reserved for the default configurations.</source>
        <translation>אי אפשר להשתמש בשם פרופיל ששמור לתצורות המובנות.</translation>
    </message>
    <message>
        <source>Please select a different profile name.</source>
        <translation>יש לבחור שם פרופיל אחר.</translation>
    </message>
    <message>
        <source>(Click &apos;No&apos; to choose a different profile name to save as)</source>
        <translation>(״לא״ מאפשר לבחור שם אחר לשמירה)</translation>
    </message>
    <message>
        <source>Written by: the Ombrix developers</source>
        <translation>נכתב בידי: מפתחי Ombrix</translation>
    </message>
    <message>
        <source>The source and the latest version come with the Ombrix project&apos;s source tree.</source>
        <translation>קוד המקור והגרסה העדכנית מגיעים עם עץ המקור של פרויקט Ombrix.</translation>
    </message>
    <message>
        <source>Thanks to the makers of Qt, eSpeak NG, SoX, LAME and libmpg123,</source>
        <translation>תודה ליוצרי Qt,‏ eSpeak NG,‏ SoX,‏ LAME ו־libmpg123,</translation>
    </message>
    <message>
        <source>and to everyone who plays Tansy&apos;s game.</source>
        <translation>ולכל מי שמשחק במשחק של טנזי.</translation>
    </message>
    <message>
        <source>--Game Development--</source>
        <translation>--פיתוח המשחק--</translation>
    </message>
    <message>
        <source>Design and Programming . . . . . . the Ombrix developers</source>
        <translation>עיצוב ותכנות . . . . . . מפתחי Ombrix</translation>
    </message>
    <message>
        <source>Based on . . . . . . the classic terminal chase games by their many authors</source>
        <translation>מבוסס על . . . . . . משחקי המרדף הקלאסיים למסוף, מאת כותביהם הרבים</translation>
    </message>
    <message>
        <source>Help file . . . . . . the Ombrix developers</source>
        <translation>קובץ העזרה . . . . . . מפתחי Ombrix</translation>
    </message>
    <message>
        <source>Cipher code . . . . . . the Ombrix developers</source>
        <translation>קוד ההצפנה . . . . . . מפתחי Ombrix</translation>
    </message>
    <message>
        <source>ProgBar object . . . . . . the Ombrix developers, on Qt Widgets</source>
        <translation>רכיב ProgBar . . . . . . מפתחי Ombrix, על גבי Qt Widgets</translation>
    </message>
    <message>
        <source>--Art--</source>
        <translation>--גרפיקה--</translation>
    </message>
    <message>
        <source>Tansy, Dead Tansy &amp; Infected Server . . . . . . the Ombrix developers</source>
        <translation>טנזי, טנזי המתה והשרת הנגוע . . . . . . מפתחי Ombrix</translation>
    </message>
    <message>
        <source>Virus . . . . . . the Ombrix developers</source>
        <translation>וירוס . . . . . . מפתחי Ombrix</translation>
    </message>
    <message>
        <source>--Sound--</source>
        <translation>--צליל--</translation>
    </message>
    <message>
        <source>Computer Voice . . . . . . eSpeak NG, with effects by SoX, encoded by LAME, played by libmpg123 and Qt</source>
        <translation>קול המחשב . . . . . . eSpeak NG, עם אפקטים של SoX, קידוד של LAME, והשמעה של libmpg123 ו־Qt</translation>
    </message>
    <message>
        <source>Congradulations!  You have eluded the viruses and hit site number %1!</source>
        <translation>ברכות!  חמקת מהווירוסים וניקית את אתר מספר %1!</translation>
    </message>
    <message numerus="yes">
        <source>Life program re-initialized. You now have %n reconnects remaining. Get ready to try again!</source>
        <translation>
            <numerusform>תוכנית החיים אותחלה מחדש. נותר לך עוד %n חיבור מחדש. מתכוננים לנסות שוב!</numerusform>
            <numerusform>תוכנית החיים אותחלה מחדש. נותרו לך עוד %n חיבורים מחדש. מתכוננים לנסות שוב!</numerusform>
        </translation>
    </message>
    <message>
        <source>Bonus %1 points awarded!</source>
        <translation>בונוס: %1 נקודות!</translation>
    </message>
    <message numerus="yes">
        <source>Good job!  You hit the site making only %n moves!</source>
        <translation>
            <numerusform>עבודה טובה!  ניקית את האתר ב־%n צעד בלבד!</numerusform>
            <numerusform>עבודה טובה!  ניקית את האתר ב־%n צעדים בלבד!</numerusform>
        </translation>
    </message>
    <message>
        <source>You get %1 extra points instead!</source>
        <translation>במקום זאת קיבלת %1 נקודות נוספות!</translation>
    </message>
    <message>
        <source>Invalid score event [%1]</source>
        <translation>אירוע ניקוד לא תקין [%1]</translation>
    </message>
    <message>
        <source>Error #%1</source>
        <translation>שגיאה מס׳ %1</translation>
    </message>
    <message>
        <source>Error opening the options file (%1).  Default game option profile will be used.</source>
        <translation>שגיאה בפתיחת קובץ האפשרויות (%1).  ייעשה שימוש בפרופיל אפשרויות המשחק שבברירת המחדל.</translation>
    </message>
    <message>
        <source>Error (%1): %2</source>
        <translation>שגיאה (%1): %2</translation>
    </message>
    <message>
        <source>Error saving the options file (%1).  Your settings of this session could not be kept.</source>
        <translation>שגיאה בשמירת קובץ האפשרויות (%1).  לא ניתן היה לשמור את ההגדרות של הפעלה זו.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>שגיאה: %1</translation>
    </message>
    <message numerus="yes">
        <source>Would you like to abandon your current game and start a new one with %n sites already hit?</source>
        <translation>
            <numerusform>לנטוש את המשחק הנוכחי ולהתחיל משחק חדש עם %n אתר שכבר נוקה?</numerusform>
            <numerusform>לנטוש את המשחק הנוכחי ולהתחיל משחק חדש עם %n אתרים שכבר נוקו?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to overwrite your existing %1 profile?</source>
        <translation>להחליף את הפרופיל הקיים %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the &apos;%1&apos; control profile?</source>
        <translation>למחוק את פרופיל השליטה ״%1״?</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>גרסה %1</translation>
    </message>
    <message>
        <source>A copy of the damaged file was kept as %1.</source>
        <translation>עותק של הקובץ הפגום נשמר בשם %1.</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be made (%1); it is not replaced until one can be.</source>
        <translation>לא ניתן היה ליצור עותק של הקובץ הפגום (%1); הוא לא יוחלף עד שיהיה אפשר.</translation>
    </message>
    <message>
        <source>Path: %1</source>
        <translation>נתיב: %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;כן</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;לא</translation>
    </message>
    <message>
        <source>Error: DebugWrite</source>
        <translation>שגיאה: DebugWrite</translation>
    </message>
    <message>
        <source>Writing the debug log failed (%1).  The log stops here and goes on after a line marking the gap once it can be written again.</source>
        <translation>הכתיבה ליומן ניפוי הבאגים נכשלה (%1).  היומן נעצר כאן, וימשיך אחרי שורה שמסמנת את הפער כשאפשר יהיה לכתוב בו שוב.</translation>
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
        <translation>יש להקליד או ללחוץ על הבחירה</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Save Control Profile As</source>
        <translation>שמירת פרופיל שליטה בשם</translation>
    </message>
</context>
</TS>
