// The game in the player's language: every shipped translation is complete,
// the windows' labels and buttons hold their translated texts at 1x with the
// default fonts, the message boxes render the rules' messages translated,
// and English stays exactly as it was.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <QLibraryInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTextLayout>
#include <QGlyphRun>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "ui/frmDebugMark.h"
#include "ui/frmCommandList.h"
#include "ui/frmSelect.h"
#include "ui/frmHighScore.h"
#include "ui/frmHelp.h"
#include "ui/frmMsgBox.h"
#include "host/language.h"
#include "host/msgtext.h"
#include "screen/seam.h"
#include "widgets/mapgrid.h"
#include "widgets/uifonts.h"
#include "gamefixture.h"
#include "ui_fixture.h"

namespace {

// The codes come from the file names alone: "ombrix_" is 7 characters and ".ts" is 3, so
// "ombrix_pt_BR.ts" (15 characters) yields mid(7, 5), "pt_BR". A new .ts file in the translations
// folder of OMBRIX_SOURCE_DIR therefore joins the per-language tests with no change here. With
// that variable unset or the folder absent the list is empty.
QStringList ShippedLanguages()
{
    QStringList langs;
    const QStringList files = QDir(qEnvironmentVariable("OMBRIX_SOURCE_DIR") + QStringLiteral("/translations"))
                                  .entryList({QStringLiteral("ombrix_*.ts")}, QDir::Files, QDir::Name);
    for (const QString& f : files) langs << f.mid(7, f.size() - 10);
    return langs;
}

// The caption as the user reads it, so that its width can be measured without the access key
// marks: "Save && &Quit" becomes "Save & Quit".
QString WithoutAccel(QString text)
{
    // The doubled ampersand, a literal one, is parked as a control character first. Removing the
    // single marks before that would delete both halves of the pair.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// The widest line of a text in a widget's font.
int TextWidth(const QWidget* w, const QString& text)
{
    const QFontMetrics fm(w->font());
    int widest = 0;
    // QFontMetrics measures a run of text as one line, so a text with line breaks is split and the
    // longest part counts. A text without breaks is a single part, and an empty one measures 0.
    for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// Every shown label's and button's text that does not fit its widget:
// labels by their contents width, push buttons with the style's margins on
// both sides, option buttons beside their indicator.
QStringList Clipped(const QWidget* top)
{
    QStringList out;
    for (const QLabel* l : top->findChildren<QLabel*>()) {
        // Visibility is asked relative to the top window, so the answer does not depend on whether
        // that window itself is on screen. Wrapping labels are left out because they break a long
        // line instead of cutting it off.
        if (!l->isVisibleTo(top) || l->text().isEmpty() || l->wordWrap()) continue;
        const int need = TextWidth(l, l->text());
        if (need > l->contentsRect().width())
            out << QStringLiteral("%1 \"%2\": %3 > %4").arg(l->objectName(), l->text()).arg(need).arg(l->contentsRect().width());
    }
    // A drop-down list shows each of its entries whole; a key box's list
    // opens wide enough for its names, and the box itself shows the named
    // keys the built-in profiles bind (Enter, Space, Tab).
    for (const QComboBox* c : top->findChildren<QComboBox*>()) {
        if (!c->isVisibleTo(top)) continue;
        // The style is asked for the box's edit field, the part left for text beside the arrow.
        // The option is filled by hand, and the editable flag has to be set because initFrom
        // copies only the general widget state.
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        const int field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).width();
        for (int i = 0; i < c->count(); ++i) {
            const QString item = c->itemText(i);
            const int need = TextWidth(c, item) + (c->isEditable() ? 4 : 0);  // the line edit's margins
            // Every entry of a plain drop-down can become its current text, so each must fit the
            // field. In an editable key box only entries 0, 2 and 4 are held to that; entry 2 is
            // Space, as controlsTraceInEnglish shows.
            const bool shownInBox = !c->isEditable() || i == 0 || i == 2 || i == 4;
            if (shownInBox && need > field)
                out << QStringLiteral("%1 \"%2\": %3 > %4").arg(c->objectName(), item).arg(need).arg(field);
            // The remaining key names only have to fit the opened list, which may be wider than
            // the box, hence the comparison with the view's minimum width and not with the field.
            if (c->isEditable() && need > c->view()->minimumWidth())
                out << QStringLiteral("%1 list \"%2\": %3 > %4").arg(c->objectName(), item).arg(need).arg(c->view()->minimumWidth());
        }
    }
    for (const QAbstractButton* b : top->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(top) || b->text().isEmpty()) continue;
        const QStyle* st = b->style();
        // Room starts as the full button width and loses what the style draws around the text. A
        // radio button gives up its indicator and the gap after it, and any other button its
        // margin and frame.
        int room = b->width();
        if (qobject_cast<const QRadioButton*>(b)) {
            room -= st->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) +
                    st->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
        } else {
            // The button margin is subtracted once because the style metric covers both sides
            // together, while the frame width describes one edge and is doubled.
            room -= st->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                    2 * st->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        }
        const int need = TextWidth(b, WithoutAccel(b->text()));
        if (need > room) out << QStringLiteral("%1 \"%2\": %3 > %4").arg(b->objectName(), b->text()).arg(need).arg(room);
    }
    return out;
}

// The access key of a caption ("&Quit" -> "q"), or an empty text.
QString AccessKey(const QString& caption)
{
    // The loop stops one short of the end, so a trailing ampersand names no key and at(i + 1)
    // stays in range. In "Save && &Quit" the pair at 5 and 6 is skipped as a literal, and the mark
    // at 8 gives "q".
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&')) continue;
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        // Lower case makes "&Quit" and "&quit" count as the same key, just as the keyboard treats
        // them.
        return caption.at(i + 1).toLower();
    }
    return QString();
}

// Captions sharing one access key among the given ones.
QStringList SharedKeys(const QStringList& captions)
{
    // Captions are grouped by key, and each group of two or more becomes one entry, so "&Help" and
    // "&High" are reported as "&Help / &High". Captions without a key cannot clash and are
    // dropped. An empty result means no conflict.
    QMap<QString, QStringList> byKey;
    for (const QString& c : captions) {
        const QString key = AccessKey(c);
        if (!key.isEmpty()) byKey[key] << c;
    }
    QStringList shared;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
        if (it.value().size() > 1) shared << it.value().join(QStringLiteral(" / "));
    return shared;
}

// The messages of a .ts file by context, source and comment, each with
// whether it has a finished translation.
QHash<QString, bool> TsMessages(const QString& path)
{
    // Keys have the form "context|source|comment", so the same English text in two contexts, or
    // with two disambiguating comments, stays two messages. A file that cannot be opened or is not
    // well-formed gives an empty hash, which sourcesCovered turns into a failure on either side of
    // its comparison.
    QHash<QString, bool> out;
    QFile ts(path);
    if (!ts.open(QIODevice::ReadOnly)) return out;
    QXmlStreamReader xml(&ts);
    QString context, source, comment;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // The comment element is optional, so both texts are reset at each message. Otherwise
            // a message without a comment would inherit the previous one's and get a wrong key.
            // The context is kept, since its name stands once before all its messages.
            source.clear();
            comment.clear();
        } else if (name == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // A finished translation carries no type attribute, while unfinished, vanished and
            // obsolete ones do. Only the attribute is read: a plural message holds child elements
            // here, on which readElementText would raise an error.
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            // The translation element follows source and comment within a message, so the key is
            // complete by the time it is inserted.
            out.insert(context + QLatin1Char('|') + source + QLatin1Char('|') + comment, finished);
        }
    }
    return xml.hasError() ? QHash<QString, bool>() : out;
}

// Every translated text of a .ts file.
QStringList TsTranslations(const QString& path)
{
    QStringList out;
    QFile ts(path);
    if (!ts.open(QIODevice::ReadOnly)) return out;
    QXmlStreamReader xml(&ts);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() &&
            (xml.name() == QLatin1String("translation") || xml.name() == QLatin1String("numerusform"))) {
            const QString t = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!t.isEmpty()) out << t;
        }
    }
    return out;
}

// The characters of a text that the font, with the fonts the system falls
// back on, draws as a box: the glyphs laid out with index 0 (.notdef).
QString Boxes(const QFont& font, const QString& text)
{
    QString missing;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(line, font);
        layout.beginLayout();
        QTextLine l = layout.createLine();
        if (!l.isValid()) {
            layout.endLayout();
            continue;
        }
        l.setLineWidth(1e6);
        layout.endLayout();
        // Every glyph is a real one (no .notdef), and the fonts laid out
        // hold every letter of the line. Where no font of the system has a
        // script, Qt lays it out in an engine that draws boxes of its own:
        // it claims every character, but it is no font file (it has no
        // character map, and no family name to ask for).
        QList<QRawFont> fonts;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QRawFont raw = run.rawFont();
            const bool bFontFile = raw.isValid() && !raw.fontTable("cmap").isEmpty();
            if (!bFontFile) {
                missing += QStringLiteral("[no font] ");
                continue;
            }
            const QList<quint32> glyphs = run.glyphIndexes();
            if (glyphs.contains(0u)) missing += QStringLiteral("[") + raw.familyName() + QStringLiteral("] ");
            fonts << raw;
        }
        for (const QChar c : line) {
            if (c.isSpace() || c.category() == QChar::Other_Format || c.isMark()) continue;
            const bool held = std::any_of(fonts.cbegin(), fonts.cend(),
                                          [c](const QRawFont& f) { return f.supportsCharacter(c); });
            if (!held) {
                missing += QStringLiteral("[U+%1] ").arg(c.unicode(), 4, 16, QLatin1Char('0'));
                break;
            }
        }
        if (!missing.isEmpty()) return missing + line;
    }
    return missing;
}

// The runs of columns of a widget's picture where its text is drawn, left
// to right, as (first, last) pairs: one run a glyph where glyphs stand
// apart.
QList<QPair<int, int>> InkRuns(QWidget* w)
{
    const QImage img = w->grab().toImage();
    const QRgb back = img.pixel(0, 0);
    QList<QPair<int, int>> runs;
    for (int x = 0; x < img.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < img.height() && !ink; ++y) ink = std::abs(qGray(img.pixel(x, y)) - qGray(back)) >= 60;
        if (!ink) continue;
        if (!runs.isEmpty() && runs.last().second == x - 1) runs.last().second = x;
        else runs.append({x, x});
    }
    return runs;
}

// The first and last columns of a widget's picture where its text is drawn:
// the pixels unlike the top-left corner's (the background). (-1, -1) when
// nothing is drawn.
QPair<int, int> InkColumns(QWidget* w)
{
    const QList<QPair<int, int>> runs = InkRuns(w);
    if (runs.isEmpty()) return {-1, -1};
    return {runs.first().first, runs.last().second};
}

// A translation made for a test: the given (context, source, translation)
// triples as ombrix_<lang>.qm in `folder`, compiled with lrelease. False
// where lrelease is not there.
bool MakeTranslation(const QString& folder, const QString& lang, const QList<QStringList>& messages)
{
    const QString lrelease = qEnvironmentVariable("OMBRIX_LRELEASE");
    if (lrelease.isEmpty() || !QFileInfo(lrelease).isExecutable()) return false;
    const QString tsPath = QDir(folder).filePath(QStringLiteral("ombrix_") + lang + QStringLiteral(".ts"));
    QFile ts(tsPath);
    if (!ts.open(QIODevice::WriteOnly)) return false;
    QXmlStreamWriter xml(&ts);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), lang);
    for (const QStringList& m : messages) {
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), m.at(0));
        xml.writeStartElement(QStringLiteral("message"));
        xml.writeTextElement(QStringLiteral("source"), m.at(1));
        xml.writeTextElement(QStringLiteral("translation"), m.at(2));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    ts.close();
    QProcess run;
    run.start(lrelease, {QStringLiteral("-silent"), tsPath, QStringLiteral("-qm"),
                         QDir(folder).filePath(QStringLiteral("ombrix_") + lang + QStringLiteral(".qm"))});
    return run.waitForFinished(60000) && run.exitCode() == 0;
}

} // namespace

class TestUiTranslations : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test row, also a failed one. The rows with an empty language load nothing
    // and rely on this to find the game back in English.
    void cleanup() { UnloadTranslations(); }

    // Every source text of every shipped language has its translation, and
    // the message table holds nothing the .ts files lack.
    void complete_data()
    {
        QTest::addColumn<QString>("lang");
        for (const QString& l : ShippedLanguages()) QTest::newRow(qPrintable(l)) << l;
    }
    void complete()
    {
        QFETCH(QString, lang);
        QFile ts(qEnvironmentVariable("OMBRIX_SOURCE_DIR") + QStringLiteral("/translations/ombrix_") + lang +
                 QStringLiteral(".ts"));
        QVERIFY(ts.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&ts);
        int messages = 0;
        QStringList unfinished;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) continue;
            if (xml.name() == QLatin1String("message")) ++messages;
            if (xml.name() == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                if (!type.isEmpty()) unfinished << type;
            }
        }
        QVERIFY(!xml.hasError());
        QVERIFY(messages > 0);
        QCOMPARE(unfinished, QStringList());

        QTranslator tr;
        QCOMPARE(LoadGameTranslation(tr, QLocale(lang)), lang);
        for (int id = 0; id < int(MsgId::Count); ++id) {
            const MsgRow* row = FindMsgRow(MsgId(id));
            QVERIFY(row);
            if (MsgIsName(*row)) continue;
            QVERIFY2(!tr.translate(row->context, row->source, nullptr, MsgHasCount(*row) ? 2 : -1).isEmpty(),
                     row->source);
        }
    }

    // A shipped language is its files: besides its .ts, its help page and
    // glossary, and its own lines in the desktop entry and the AppStream
    // metadata, every translated key and paragraph the English has.
    void languageFiles_data()
    {
        QTest::addColumn<QString>("lang");
        for (const QString& l : ShippedLanguages()) QTest::newRow(qPrintable(l)) << l;
    }
    void languageFiles()
    {
        QFETCH(QString, lang);
        const QString src = qEnvironmentVariable("OMBRIX_SOURCE_DIR");
        QVERIFY(QFileInfo(src + QStringLiteral("/assets/help/ombrixhelp.") + lang + QStringLiteral(".html")).isFile());
        QVERIFY(QFileInfo(src + QStringLiteral("/translations/glossary_") + lang + QStringLiteral(".md")).isFile());

        QFile desktop(src + QStringLiteral("/assets/io.github.ombrix.Ombrix.desktop"));
        QVERIFY(desktop.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(desktop.readAll()).split(QLatin1Char('\n'));
        for (const char* key : {"GenericName", "Comment", "Keywords"}) {
            const QString prefix = QLatin1String(key) + QLatin1Char('[') + lang + QStringLiteral("]=");
            const bool found = std::any_of(lines.cbegin(), lines.cend(), [&prefix](const QString& l) {
                return l.startsWith(prefix) && l.size() > prefix.size();
            });
            QVERIFY2(found, qPrintable(prefix));
        }

        // In the metadata each English summary, paragraph and list item is
        // followed by its translations.
        QFile meta(src + QStringLiteral("/assets/io.github.ombrix.Ombrix.metainfo.xml.in"));
        QVERIFY(meta.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&meta);
        QMap<QString, int> english, translated;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) continue;
            const QString name = xml.name().toString();
            if (name != QLatin1String("summary") && name != QLatin1String("p") && name != QLatin1String("li")) continue;
            const QString l = xml.attributes().value(QLatin1String("xml:lang")).toString();
            if (l.isEmpty()) ++english[name];
            else if (l == lang && !xml.readElementText().trimmed().isEmpty()) ++translated[name];
        }
        QVERIFY(!xml.hasError());
        QVERIFY(!english.isEmpty());
        QCOMPARE(translated, english);
    }

    // The sources hold no text the shipped .ts files lack: lupdate run over
    // them afresh finds every message already there and translated, in
    // every language (a new tr() nobody ran lupdate for fails here).
    void sourcesCovered()
    {
        const QString lupdate = qEnvironmentVariable("OMBRIX_LUPDATE");
        // The tool's path comes from the environment, and a machine without it skips this test
        // instead of failing it.
        if (lupdate.isEmpty() || !QFileInfo(lupdate).isExecutable()) QSKIP("lupdate is not available");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString fresh = dir.filePath(QStringLiteral("fresh.ts"));
        QProcess run;
        // The fresh .ts file goes to a temporary folder that is removed with dir, so the shipped
        // files are not touched. Source locations are left out, as the comparison does not use
        // them.
        run.start(lupdate, {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-silent"),
                            qEnvironmentVariable("OMBRIX_SOURCE_DIR") + QStringLiteral("/src"), QStringLiteral("-ts"),
                            fresh});
        // This fails both when the tool does not finish within a minute and when it could not be
        // started.
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitCode(), 0);
        const QHash<QString, bool> sources = TsMessages(fresh);
        // An empty result would make the loop below find nothing missing in any language, so it
        // has to fail here.
        QVERIFY(!sources.isEmpty());
        const QStringList langs = ShippedLanguages();
        QVERIFY(!langs.isEmpty());
        for (const QString& lang : langs) {
            const QHash<QString, bool> shipped = TsMessages(qEnvironmentVariable("OMBRIX_SOURCE_DIR") +
                                                            QStringLiteral("/translations/ombrix_") + lang +
                                                            QStringLiteral(".ts"));
            QStringList missing;
            // Only the keys of the fresh file matter, since its own translations are all still
            // open. A message the shipped file lacks and one it holds unfinished both read as
            // false and are listed.
            for (auto it = sources.cbegin(); it != sources.cend(); ++it)
                if (!shipped.value(it.key(), false)) missing << it.key();
            // QHash iterates in no fixed order; sorting keeps the failure text the same from run
            // to run.
            missing.sort();
            QVERIFY2(missing.isEmpty(), qPrintable(lang + QStringLiteral(": ") + missing.join(QStringLiteral("; "))));
        }
    }

    // The language follows the desktop: the locale's own name, then its
    // language alone; English and languages the game does not ship load
    // nothing.
    void languageChoice_data()
    {
        // The expected code is that of the shipped file, not of the locale: de_AT falls back to
        // "de", but pt_PT gives an empty text, since a translation for Brazil is not one for "pt".
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German of Germany") << "de_DE" << "de";
        QTest::newRow("German of Austria") << "de_AT" << "de";
        QTest::newRow("Brazilian Portuguese") << "pt_BR" << "pt_BR";
        QTest::newRow("Portuguese of Portugal") << "pt_PT" << "";
        QTest::newRow("Russian") << "ru_RU" << "ru";
        QTest::newRow("English") << "en_US" << "";
        QTest::newRow("C") << "C" << "";
        QTest::newRow("unknown") << "xx_XX" << "";
    }
    void languageChoice()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        // The choice is checked twice, first as FindLanguage's answer and then as the state
        // LoadTranslations leaves in UiLanguage.
        QCOMPARE(FindLanguage(QLocale(locale)), expected);
        LoadTranslations(QLocale(locale));
        QCOMPARE(UiLanguage(), expected);
        // The Quit caption serves as a probe: it must stay "&Quit" exactly when no language was
        // expected. A shipped translation that kept this caption unchanged would fail here.
        QCOMPARE(QCoreApplication::translate("frmMain", "&Quit") == QLatin1String("&Quit"), expected.isEmpty());
        // Qt's own texts (the standard buttons) come in the same language.
        const bool qtTranslated = QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                                    QStringLiteral("/qtbase_") + expected + QStringLiteral(".qm"));
        // Qt's catalogues are installed apart from the game's, so the translated Cancel is
        // demanded only where the matching qtbase file exists. Without a language it must be
        // English in any case.
        if (!expected.isEmpty() && qtTranslated)
            QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));
        if (expected.isEmpty()) QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    // The boxes render the rules' messages translated line by line, putting
    // counts and texts into the translated texts; a name put in stays.
    void messages_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<Message>("message");
        QTest::addColumn<QString>("shown");
        const Message death = Message(MsgId::DeathWalkedIntoVirus).Line(MsgId::ReconnectsLeft, {MsgArg::Counted(1)});
        QTest::newRow("English unchanged")
            << "" << death
            << QStringLiteral("Poor little suicidal mouse! Lucky, lucky virus!\nLife program re-initialized. You now "
                              "have 1 reconnects remaining. Get ready to try again!");
        QTest::newRow("death, one reconnect")
            << "de" << death
            << QStringLiteral("Arme kleine Selbstmordmaus! Glück gehabt, Virus!\nLebensprogramm neu initialisiert. Du "
                              "hast noch 1 Reconnect. Mach dich bereit für den nächsten Versuch!");
        QTest::newRow("Russian plural of few")
            << "ru" << Message(MsgId::AbandonForStartSite, {MsgArg::Counted(3)})
            << QStringLiteral("Бросить текущую игру и начать новую, в которой уже зачищено 3 сайта?");
        QTest::newRow("Russian plural of many")
            << "ru"
            << Message(MsgId::FewMovesBonus, {MsgArg::Counted(5)}).Line(MsgId::BonusAwarded, {QStringLiteral("1,500")})
            << QStringLiteral("Отличная работа!  Вы зачистили сайт всего за 5 шагов!\nБонусные очки: 1,500!");
        QTest::newRow("file error, its description translated")
            << "fr"
            << Message(MsgId::OptionsOpenFailed, {QStringLiteral("ombrix.opt")})
                   .Paragraph(MsgId::ErrorNumbered, {QStringLiteral("53"), MsgId::FileErrorNotFound})
            << QStringLiteral("Erreur à l'ouverture du fichier d'options (ombrix.opt).  Le profil d'options par défaut "
                              "sera utilisé.\n\nErreur (53) : Fichier introuvable");
        QTest::newRow("a profile name put in stays")
            << "es" << Message(MsgId::DeleteProfile, {QStringLiteral("Keyboard Left")})
            << QStringLiteral("¿Seguro que quieres borrar el perfil de controles «Keyboard Left»?");
        QTest::newRow("a profile named like a fixed text stays")
            << "de" << Message(MsgId::DeleteProfile, {QStringLiteral("Disk full")})
            << QStringLiteral("Willst du das Steuerungsprofil „Disk full“ wirklich löschen?");
        QTest::newRow("About's indented thanks")
            << "it"
            << Message(MsgId::Version, {QStringLiteral("1.14")}).Paragraph(MsgId::AboutThanksPlayers)
            << QStringLiteral("Versione 1.14\n\n        e a chiunque giochi al gioco di Tansy.");
        QTest::newRow("carriage returns end lines as line feeds")
            << "pt_BR" << Message(MsgId::ExtraReconnect).Line(MsgId::KeepGoing).WithCarriageReturns()
            << QStringLiteral("Inacreditável!  Você ganhou uma reconexão extra!\nContinue assim, webmaster!");
    }
    void messages()
    {
        QFETCH(QString, lang);
        QFETCH(Message, message);
        QFETCH(QString, shown);
        if (!lang.isEmpty()) {
            LoadTranslations(QLocale(lang));
            QCOMPARE(UiLanguage(), lang);
        }
        QCOMPARE(TranslatedMsgText(message), shown);
    }

    // F1 opens the help of the game's language where the folder has it:
    // the full name, then the language alone, else the English one.
    void helpInLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("files");  // besides ombrixhelp.html
        QTest::addColumn<QString>("opened");
        const QString en = QStringLiteral("ombrixhelp.html");
        QTest::newRow("English") << "" << QStringList{"ombrixhelp.de.html"} << en;
        QTest::newRow("German") << "de" << QStringList{"ombrixhelp.de.html", "ombrixhelp.fr.html"}
                                << "ombrixhelp.de.html";
        // Both Portuguese files are present, so this row proves that the full name wins; the next
        // one removes it and expects the fallback to "pt".
        QTest::newRow("Brazilian") << "pt_BR" << QStringList{"ombrixhelp.pt.html", "ombrixhelp.pt_BR.html"}
                                   << "ombrixhelp.pt_BR.html";
        QTest::newRow("Portuguese for Brazil") << "pt_BR" << QStringList{"ombrixhelp.pt.html"} << "ombrixhelp.pt.html";
        QTest::newRow("not translated") << "ru" << QStringList{"ombrixhelp.de.html"} << en;
    }
    void helpInLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, files);
        QFETCH(QString, opened);
        if (!lang.isEmpty()) LoadTranslations(QLocale(lang));
        QCOMPARE(UiLanguage(), lang);
        // The main window is built after the language is loaded, so it starts out in that
        // language. The help files are then written under the fixture's own path.
        UiFixture f;
        files << QStringLiteral("ombrixhelp.html");
        for (const QString& name : std::as_const(files)) {
            QFile file(f.Path(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Each page contains just its own file name, so the text comparison at the end proves
            // that this file was really read, beyond what the browser reports as its source.
            file.write("<html><body><p>" + name.toUtf8() + "</p></body></html>");
        }
        QTest::keyClick(f.window, Qt::Key_F1);
        frmHelp* help = f.window->HelpWindow();
        QVERIFY(help);
        QTRY_VERIFY(help->isVisible());
        QCOMPARE(help->Browser()->source().fileName(), opened);
        QCOMPARE(help->Browser()->toPlainText().trimmed(), opened);
        help->close();
    }

    // Chinese is shipped in its two written forms: Taiwan, Hong Kong, Macao
    // and the traditional script take zh_TW, every other Chinese zh_CN;
    // F1's help follows the form loaded.
    void chineseForms_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Taiwan") << "zh_TW" << "zh_TW";
        QTest::newRow("Hong Kong") << "zh_HK" << "zh_TW";
        QTest::newRow("Macao") << "zh_MO" << "zh_TW";
        QTest::newRow("traditional script") << "zh_Hant" << "zh_TW";
        QTest::newRow("China") << "zh_CN" << "zh_CN";
        QTest::newRow("Singapore") << "zh_SG" << "zh_CN";
        QTest::newRow("simplified script") << "zh_Hans" << "zh_CN";
        QTest::newRow("Chinese alone") << "zh" << "zh_CN";
        QTest::newRow("Japanese is not Chinese") << "ja_JP" << "";
    }
    void chineseForms()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const char* lang : {"zh_CN", "zh_TW"}) {
            QFile qm(dir.filePath(QStringLiteral("ombrix_%1.qm").arg(QLatin1String(lang))));
            QVERIFY(qm.open(QIODevice::WriteOnly));
        }
        QCOMPARE(FindLanguage(QLocale(locale), {dir.path()}), expected);

        const QString old = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        for (const char* lang : {"zh_CN", "zh_TW"}) {
            QFile html(dir.filePath(QStringLiteral("ombrixhelp.%1.html").arg(QLatin1String(lang))));
            QVERIFY(html.open(QIODevice::WriteOnly));
        }
        const QString help = HelpFileFor(expected);
        QDir::setCurrent(old);
        QCOMPARE(help, expected.isEmpty() ? QStringLiteral("ombrixhelp.html")
                                          : QStringLiteral("ombrixhelp.%1.html").arg(expected));
    }

    // Every script the game's languages are written in draws with real
    // glyphs in the windows' fonts, regular and bold, with the fonts the
    // package names: every text of every shipped translation, and a line
    // of each script of the languages coming.
    void realGlyphs_data()
    {
        QTest::addColumn<QStringList>("texts");
        for (const QString& l : ShippedLanguages())
            QTest::newRow(qPrintable(l)) << TsTranslations(qEnvironmentVariable("OMBRIX_SOURCE_DIR") +
                                                           QStringLiteral("/translations/ombrix_") + l +
                                                           QStringLiteral(".ts"));
        QTest::newRow("Simplified Chinese") << QStringList{QStringLiteral("网站管理员名单：病毒、重新连接、难度")};
        QTest::newRow("Traditional Chinese") << QStringList{QStringLiteral("網站管理員名單：病毒、重新連線、難度")};
        QTest::newRow("Japanese") << QStringList{QStringLiteral("ウェブマスターの一覧：ウイルス、再接続、難易度")};
        QTest::newRow("Korean") << QStringList{QStringLiteral("웹마스터 목록: 바이러스, 재접속, 난이도")};
        QTest::newRow("Arabic") << QStringList{QStringLiteral("قوائم مديري المواقع: الفيروسات، إعادة الاتصال، الصعوبة ١٢٣")};
        QTest::newRow("Hebrew") << QStringList{QStringLiteral("רשימות מנהלי האתרים: וירוסים, התחברויות מחדש, רמת קושי")};
        QTest::newRow("Hindi") << QStringList{QStringLiteral("वेबमास्टर सूचियाँ: वायरस, पुनः कनेक्ट, कठिनाई")};
        QTest::newRow("Ukrainian") << QStringList{QStringLiteral("Списки вебмайстрів: віруси, перепідключення, складність ґ є ї")};
        QTest::newRow("Vietnamese") << QStringList{QStringLiteral("Danh sách quản trị web: vi-rút, kết nối lại, độ khó ắ ễ ự")};
        QTest::newRow("Turkish, Polish, Czech") << QStringList{QStringLiteral("ğış İŞ ąęłńóśźż ĄĘŁ čďěňřšťůž ČŘŽ")};
    }
    void realGlyphs()
    {
        QFETCH(QStringList, texts);
        QVERIFY(!texts.isEmpty());
        QStringList boxes;
        for (const bool bold : {false, true}) {
            const QFont font = UiFont(bold);
            for (const QString& t : std::as_const(texts)) {
                const QString b = Boxes(font, t);
                if (!b.isEmpty()) boxes << b;
            }
        }
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(QLatin1Char('\n'))));
    }

    // Under a language written right to left the windows are mirrored: the
    // status strip's controls across its width, the message box's text and
    // buttons, the lists window's panels, the help; the map is not.
    void rightToLeft_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("score");
        QTest::newRow("Arabic") << "ar" << QStringLiteral("النتيجة:");
        QTest::newRow("Hebrew") << "he" << QStringLiteral("ניקוד:");
    }
    void rightToLeft()
    {
        QFETCH(QString, lang);
        QFETCH(QString, score);
        QTemporaryDir qm;
        QVERIFY(qm.isValid());
        if (!MakeTranslation(qm.path(), lang, {{"frmMain", "Score:", score}}))
            QSKIP("lrelease is not available");

        QRect englishScore, englishYes, englishNo;
        int englishStrip = 0;
        int englishValueGap = 0;  // from the score value's label's left edge to its digits
        QImage englishMap;
        {
            UiFixture english;
            englishScore = english.Label(QStringLiteral("lblScoreT"))->geometry();
            englishValueGap = InkColumns(english.Label(QStringLiteral("lblScore"))).first;
            englishStrip = english.Find<QWidget>(QStringLiteral("pctInfoBar"))->width();
            englishMap = english.window->Grid()->grab().toImage();
            frmMsgBox box(english.window, 11976, QStringLiteral("Play again?"), MsgButtons::YesNo, QStringLiteral("Play"));
            englishYes = box.findChild<QPushButton*>(QStringLiteral("cmdYes"))->geometry();
            englishNo = box.findChild<QPushButton*>(QStringLiteral("cmdNo"))->geometry();
        }

        LoadTranslations(QLocale(lang), {qm.path()});
        QCOMPARE(UiLanguage(), lang);
        QVERIFY(QGuiApplication::isRightToLeft());
        UiFixture f;
        QLabel* scoreT = f.Label(QStringLiteral("lblScoreT"));
        QCOMPARE(scoreT->text(), score);
        // The strip: each control at its English place seen in a mirror.
        QCOMPARE(f.Find<QWidget>(QStringLiteral("pctInfoBar"))->width(), englishStrip);
        QCOMPARE(scoreT->geometry(), QRect(englishStrip - englishScore.x() - englishScore.width(), englishScore.y(),
                                           englishScore.width(), englishScore.height()));
        // A number has no direction of its own: the value stands beside
        // its caption all the same, at the right of its label, as far from
        // that edge as it is from the left one in English.
        {
            QLabel* value = f.Label(QStringLiteral("lblScore"));
            const auto ink = InkColumns(value);
            QVERIFY(ink.first >= 0);
            QVERIFY2(qAbs(value->width() - 1 - ink.second - englishValueGap) <= 2,
                     qPrintable(QStringLiteral("digits at %1..%2 of %3").arg(ink.first).arg(ink.second).arg(value->width())));
        }
        // The map: left to right, row 1 column 1 at the top left, drawn
        // pixel for pixel as in English.
        MapGrid* grid = f.window->Grid();
        QCOMPARE(grid->layoutDirection(), Qt::LeftToRight);
        QVERIFY(grid->CellRect(0, 0).left() < grid->CellRect(23, 0).left());
        QCOMPARE(grid->grab().toImage(), englishMap);

        // The message box: Yes on the right, No on its left.
        {
            frmMsgBox box(f.window, 11976, QStringLiteral("Play again?"), MsgButtons::YesNo, QStringLiteral("Play"));
            const int w = box.width();
            const QRect yes = box.findChild<QPushButton*>(QStringLiteral("cmdYes"))->geometry();
            const QRect no = box.findChild<QPushButton*>(QStringLiteral("cmdNo"))->geometry();
            QCOMPARE(yes, QRect(w - englishYes.x() - englishYes.width(), englishYes.y(), englishYes.width(),
                                englishYes.height()));
            QCOMPARE(no, QRect(w - englishNo.x() - englishNo.width(), englishNo.y(), englishNo.width(),
                               englishNo.height()));
        }
        // A message that begins in Latin letters (the About box) reads
        // from the right all the same: its first line, "Ombrix", ends at
        // the label's right edge.
        {
            frmMsgBox box(f.window, 11976, QStringLiteral("Ombrix\n") + score + QLatin1Char(' ') + score + QLatin1Char(' ') + score,
                          MsgButtons::Ok, QStringLiteral("Ombrix"));
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            QLabel* mesg = box.findChild<QLabel*>(QStringLiteral("lblMesg"));
            const int lineHeight = QFontMetrics(mesg->font()).height();
            const QImage drawn = mesg->grab().toImage().copy(0, 0, mesg->width(), lineHeight);
            const QRgb back = drawn.pixel(0, 0);
            int last = -1;
            for (int x = 0; x < drawn.width(); ++x)
                for (int y = 0; y < drawn.height(); ++y)
                    if (std::abs(qGray(drawn.pixel(x, y)) - qGray(back)) >= 60) last = x;
            QVERIFY2(last >= mesg->width() - 3, qPrintable(QStringLiteral("\"Ombrix\" ends at %1 of %2").arg(last).arg(mesg->width())));
            box.close();
        }
        // The lists window: the panels and buttons on the left, the rows on
        // the right.
        {
            frmHighScore lists(f.window);
            lists.show();
            QVERIFY(QTest::qWaitForWindowExposed(&lists));
            const QWidget* panel = lists.findChild<QWidget*>(QStringLiteral("pctOptions_0"));
            const QWidget* row = lists.findChild<QWidget*>(QStringLiteral("pctSlot_1"));
            QVERIFY(panel->geometry().right() < row->geometry().left());
            // A row's score stands at the row's far edge, now its left.
            QLabel* rowScore = lists.findChild<QLabel*>(QStringLiteral("lblScore_1"));
            const auto ink = InkColumns(rowScore);
            QVERIFY(ink.first >= 0);
            QVERIFY2(ink.first < rowScore->width() - 1 - ink.second,
                     qPrintable(QStringLiteral("score at %1..%2 of %3").arg(ink.first).arg(ink.second).arg(rowScore->width())));
            // A place reads from the right too: its number, then the
            // colon, on the number's left.
            QLabel* place = lists.findChild<QLabel*>(QStringLiteral("lblSlotNum_1"));
            const auto runs = InkRuns(place);
            QCOMPARE(runs.size(), 2);
            const int colonWidth = runs.first().second - runs.first().first;
            const int digitWidth = runs.last().second - runs.last().first;
            QVERIFY2(colonWidth < digitWidth, qPrintable(QStringLiteral("left %1 px wide, right %2 px wide")
                                                             .arg(colonWidth + 1).arg(digitWidth + 1)));
            lists.close();
        }
        // The Controls window: the keypad's boxes at their keypad places,
        // Up/Left on the left, each caption read before (right of) its box.
        {
            frmCommandList controls;
            controls.show();
            QVERIFY(QTest::qWaitForWindowExposed(&controls));
            const auto at = [&controls](const char* name) {
                return controls.findChild<QWidget*>(QLatin1String(name))->geometry();
            };
            QVERIFY(at("cmbKey_7").right() < at("cmbKey_8").left());
            QVERIFY(at("cmbKey_8").right() < at("cmbKey_9").left());
            QVERIFY(at("cmbKey_1").right() < at("cmbKey_3").left());
            QVERIFY(at("lblKey_7").left() > at("cmbKey_7").right());
            controls.close();
        }
        // The help reads from the right: a page that says dir="rtl", and
        // one that says nothing.
        for (const QByteArray& open : {QByteArray("<html dir=\"rtl\"><body>"), QByteArray("<html><body>")}) {
            {
                QFile html(f.Path(QStringLiteral("ombrixhelp.") + lang + QStringLiteral(".html")));
                QVERIFY(html.open(QIODevice::WriteOnly));
                html.write(open + "<h2>" + score.toUtf8() + "</h2><p>" + score.toUtf8() +
                           " 1</p><ul><li>1</li></ul></body></html>");
            }
            QApplication::setActiveWindow(f.window);
            QTRY_VERIFY(f.window->isActiveWindow());
            QTest::keyClick(f.window, Qt::Key_F1);
            frmHelp* help = f.window->HelpWindow();
            QVERIFY(help);
            QTRY_VERIFY(help->isVisible());
            QTextBrowser* browser = help->Browser();
            for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next()) {
                QCOMPARE(b.textDirection(), Qt::RightToLeft);
                // Each line starts at the right.
                QTextCursor start(b);
                QVERIFY2(browser->cursorRect(start).x() > browser->viewport()->width() / 2, qPrintable(b.text()));
            }
            help->close();
        }
    }

    // The Controls window shows the key names, captions and built-in
    // profile names translated, while the trace and the profiles keep them
    // in English.
    void controlsTraceInEnglish()
    {
        // Logging is switched on before the dialog exists so that the lines written while it fills
        // its boxes are captured too.
        GameFixture fx;
        fx.EnableLog();
        LoadTranslations(QLocale(QStringLiteral("de")));
        QCOMPARE(UiLanguage(), QStringLiteral("de"));
        {
            frmCommandList dlg;
            dlg.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dlg));
            QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("lblKey_8"))->text(), QStringLiteral("Oben:  "));
            auto* profiles = dlg.findChild<QComboBox*>(QStringLiteral("cmbProfile"));
            QCOMPARE(profiles->currentText(), QStringLiteral("Ziffernblock (Standard)"));
            auto* up = dlg.findChild<QComboBox*>(QStringLiteral("cmbKey_8"));
            QCOMPARE(up->itemText(2), QStringLiteral("Leertaste"));
            // Space from Up's list: Up now shows the translated name.
            up->showPopup();
            up->view()->setCurrentIndex(up->view()->model()->index(2, 0));
            QTest::keyClick(up->view(), Qt::Key_Return);
            QCOMPARE(up->currentText(), QStringLiteral("Leertaste"));
            // The answer is queued before OK is pressed, because that click raises the question
            // about saving the control settings, seen in the trace below.
            fx.view.answers = {kAnswerNo};  // not kept as a named profile
            QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        }
        // The inner block has ended, so the dialog is already destroyed when the trace is read.
        const QStringList lines = fx.LogLines();
        QVERIFY(lines.contains("{{ frmCommandList.SetCmbKey }} (variables) Up:  =8"));
        QVERIFY(lines.contains("{{ frmCommandList.cmbProfile_Click }} (variables) "
                               "gopOpts(gnOpt).szProfile=Number Pad (Default)"));
        // The screen showed "Leertaste", but the trace must say Space with list index 2: the index
        // identifies the key and the translated caption is not passed on.
        QVERIFY(lines.contains("{{ frmCommandList.cmbKey_Click }} (input) Index=8 (variables) "
                               "Key=Space(ListIndex=2)"));
        QVERIFY(lines.contains("{{ ShowMsg }} (input) szTitle=Save current control settings? nButtons=4 "
                               "szSound=powerup2.mp3"));
        // The edited keys are played as the temporary profile, Up on Space.
        QCOMPARE(CurOpts().nProfile, int16_t(0));
        QCOMPARE(CurOpts().szProfile, QStringLiteral("(Temporary)"));
        // 32 is the code of Space. The edit lands in slot 0, the temporary profile, while slot 1
        // keeps the built-in profile under its English name.
        QCOMPARE(CurOpts().cpProfiles[0].nMoveUp, int16_t(32));
        QCOMPARE(CurOpts().cpProfiles[1].szName, QStringLiteral("Number Pad (Default)"));
    }

    // The Mark Debug Log window speaks the player's language; the record it
    // writes is the log's, in English, with the comment as typed.
    void markRecordInEnglish()
    {
        GameFixture fx;
        fx.EnableLog();
        LoadTranslations(QLocale(QStringLiteral("de")));
        QCOMPARE(UiLanguage(), QStringLiteral("de"));
        {
            frmDebugMark dlg;
            QCOMPARE(dlg.windowTitle(), QCoreApplication::translate("frmDebugMark", "Mark Debug Log"));
            QVERIFY(dlg.windowTitle() != QStringLiteral("Mark Debug Log"));
            dlg.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dlg));
            dlg.findChild<QPlainTextEdit*>(QStringLiteral("txtComment"))->setPlainText(QStringLiteral("Notiz"));
            QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
        }
        const QStringList lines = fx.LogLines();
        const auto record = std::find_if(lines.cbegin(), lines.cend(), [](const QString& l) {
            return l.startsWith(QStringLiteral("{{ Mark Debug Log }}"));
        });
        QVERIFY2(record != lines.cend(), qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY(lines.join(QLatin1Char('\n')).contains(QStringLiteral("Notiz")));
    }

    // In every language each menu, the menu bar and each window's buttons
    // give every shown item an access key of its own.
    void accessKeys_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("en") << QString();
        for (const QString& l : ShippedLanguages()) QTest::newRow(qPrintable(l)) << l;
    }
    void accessKeys()
    {
        QFETCH(QString, lang);
        if (!lang.isEmpty()) LoadTranslations(QLocale(lang));
        QCOMPARE(UiLanguage(), lang);
        UiFixture f;
        QStringList shared;
        QList<QList<QAction*>> groups{f.window->menuBar()->actions()};
        for (QMenu* menu : f.window->menuBar()->findChildren<QMenu*>()) groups << menu->actions();
        for (const QList<QAction*>& group : std::as_const(groups)) {
            QStringList captions;
            for (const QAction* a : group)
                if (a->isVisible() && !a->isSeparator()) captions << a->text();
            shared << SharedKeys(captions);
        }
        auto buttons = [&shared](QWidget* w) {
            QStringList captions;
            for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
                if (b->isVisibleTo(w)) captions << b->text();
            shared << SharedKeys(captions);
        };
        frmCommandList controls(f.window);
        buttons(&controls);
        frmHighScore lists(f.window);
        buttons(&lists);
        frmDebugMark mark(f.window);
        buttons(&mark);
        frmSelect select(f.window);
        buttons(&select);
        for (MsgButtons set : {MsgButtons::OkCancel, MsgButtons::YesNo}) {
            frmMsgBox box(f.window, 11976, MsgId::QuitLosesGame, set, MsgId::TitleQuit);
            buttons(&box);
        }
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
    }

    // Every window's labels and buttons hold their texts in every language,
    // and the status strip keeps the English font size.
    void layoutFits_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("en") << QString();
        for (const QString& l : ShippedLanguages()) QTest::newRow(qPrintable(l)) << l;
    }
    void layoutFits()
    {
        QFETCH(QString, lang);
        qreal englishStrip = 0;
        {
            UiFixture english;
            englishStrip = english.Label(QStringLiteral("lblScoreT"))->font().pointSizeF();
        }
        if (!lang.isEmpty()) {
            LoadTranslations(QLocale(lang));
            QCOMPARE(UiLanguage(), lang);
        }
        UiFixture f;
        QStringList clipped;
        // The main window's strip, with each difficulty name in lblDiff.
        QCOMPARE(f.Label(QStringLiteral("lblScoreT"))->font().pointSizeF(), englishStrip);
        clipped << Clipped(f.window);
        QLabel* diff = f.Label(QStringLiteral("lblDiff"));
        for (int16_t d = kDiffEasy; d <= kDiffNightmare; ++d) {
            const QString name = ShownDiffName(DiffName(d));
            if (TextWidth(diff, name) > diff->contentsRect().width()) clipped << QStringLiteral("lblDiff ") + name;
        }

        auto check = [&clipped](QWidget* w) {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            clipped << Clipped(w);
            w->close();
        };
        frmCommandList controls(f.window);
        check(&controls);
        frmHighScore lists(f.window);
        check(&lists);
        frmDebugMark mark(f.window);
        check(&mark);
        frmSelect select(f.window);
        check(&select);
        for (MsgButtons buttons : {MsgButtons::Ok, MsgButtons::OkCancel, MsgButtons::YesNo}) {
            frmMsgBox box(f.window, 11976, MsgId::PlayAnother, buttons, MsgId::TitlePlayAgain);
            check(&box);
        }
        // The shipped help page, at the help window's own size, reads
        // without scrolling across.
        {
            const QString page = lang.isEmpty() ? QStringLiteral("ombrixhelp.html")
                                                : QStringLiteral("ombrixhelp.%1.html").arg(lang);
            QVERIFY(QFile::copy(qEnvironmentVariable("OMBRIX_SOURCE_DIR") + QStringLiteral("/assets/help/") + page,
                                f.Path(page)));
            frmHelp help(f.window);
            help.ShowDefaultTopic();
            help.show();
            QVERIFY(QTest::qWaitForWindowExposed(&help));
            QCOMPARE(help.Browser()->source().fileName(), page);
            if (help.Browser()->horizontalScrollBar()->isVisible())
                clipped << page + QStringLiteral(": scrolls across by %1 px")
                                      .arg(help.Browser()->horizontalScrollBar()->maximum());
            help.close();
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }
};

// The macro supplies main with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestUiTranslations)
#include "test_ui_translations.moc"
