// The message table: every id a rule can name has its English text, the
// English renders as the debug log and the English box show it, and every
// id renders, with its values, in every shipped language from a finished
// translation.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include "host/language.h"
#include "host/msgtext.h"
#include "platform/textfields.h"
#include "screen/messages.h"

namespace {

QString SourceDir()
{
    return qEnvironmentVariable("OMBRIX_SOURCE_DIR");
}

QStringList ShippedLanguages()
{
    QStringList langs;
    const QStringList files = QDir(SourceDir() + QStringLiteral("/translations"))
                                  .entryList({QStringLiteral("ombrix_*.ts")}, QDir::Files, QDir::Name);
    for (const QString& f : files) langs << f.mid(7, f.size() - 10);
    return langs;
}

// The values a line is rendered with here: a text for each of %1, %2, ...
// its English holds, told apart by their markers, and the count when it
// has "%n".
QList<MsgArg> SampleArgs(const MsgRow& row, int nCount)
{
    static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
    const QString source = QString::fromUtf8(row.source);
    int texts = 0;
    for (auto it = placeholder.globalMatch(source); it.hasNext();) texts = std::max(texts, it.next().captured(1).toInt());
    QList<MsgArg> args;
    for (int k = 1; k <= texts; ++k) args << QStringLiteral("<v%1>").arg(k);
    if (MsgHasCount(row)) args << MsgArg::Counted(nCount);
    return args;
}

// The counts a line with "%n" is tried with: the plural forms of every
// shipped language (Russian's one, few and many; 21 is one again).
const QList<int> kCounts{1, 2, 5, 21};

QString IdName(MsgId id, const MsgRow* row)
{
    return QStringLiteral("MsgId %1").arg(int(id)) +
           (row ? QStringLiteral(" \"%1\"").arg(QString::fromUtf8(row->source)) : QString());
}

// The finished translations of a .ts file, as "context|source": a
// translation that is there, not marked unfinished, with every plural form
// written.
QSet<QString> FinishedTranslations(const QString& path)
{
    QSet<QString> out;
    QFile ts(path);
    if (!ts.open(QIODevice::ReadOnly)) return out;
    QXmlStreamReader xml(&ts);
    QString context, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const bool unfinished = !xml.attributes().value(QLatin1String("type")).isEmpty();
            // The text of the translation, or of each of its plural forms.
            QString text;
            bool bForms = false;
            bool bFormsWritten = true;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("translation")) break;
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    bForms = true;
                    if (xml.readElementText().isEmpty()) bFormsWritten = false;
                } else if (xml.isCharacters()) {
                    text += xml.text();
                }
            }
            const bool bWritten = bForms ? bFormsWritten : !text.isEmpty();
            if (!unfinished && bWritten) out.insert(context + QLatin1Char('|') + source);
        }
    }
    return xml.hasError() ? QSet<QString>() : out;
}

} // namespace

class TestMessages : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { UnloadTranslations(); }

    // Every id has one row, with its English text; the table holds no row
    // for an id that does not exist.
    void everyIdHasEnglish()
    {
        QStringList problems;
        QSet<int> seen;
        for (const MsgRow& row : MsgTable()) {
            if (int(row.id) >= int(MsgId::Count)) problems << QStringLiteral("a row for no id: ") + row.source;
            else if (seen.contains(int(row.id))) problems << QStringLiteral("two rows for ") + IdName(row.id, &row);
            seen.insert(int(row.id));
        }
        for (int i = 0; i < int(MsgId::Count); ++i) {
            const MsgId id = MsgId(i);
            const MsgRow* row = FindMsgRow(id);
            if (!row || !row->source || !*row->source) {
                problems << IdName(id, nullptr) + QStringLiteral(" has no English text");
                continue;
            }
            if (row->id != id) problems << IdName(id, row) + QStringLiteral(" found under another id");
            if (EnglishMsgLine(id, SampleArgs(*row, 2)).isEmpty())
                problems << IdName(id, row) + QStringLiteral(" renders empty");
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The English of a message, as the debug log writes it and the English
    // box shows it: its lines with their values, blank lines, the line ends
    // the rule asked for, the indent of a line.
    void english_data()
    {
        QTest::addColumn<Message>("message");
        QTest::addColumn<QString>("english");
        QTest::newRow("a count")
            << Message(MsgId::DeathVirusReached).Line(MsgId::ReconnectsLeft, {MsgArg::Counted(0)})
            << QStringLiteral("You have been infected by an ombrix! Attempting to restore soul from backup.\n"
                              "Life program re-initialized. You now have 0 reconnects remaining. Get ready to try "
                              "again!");
        QTest::newRow("a blank line and a fixed value")
            << Message(MsgId::OptionsOpenFailed, {QStringLiteral("ombrix.opt")})
                   .Paragraph(MsgId::ErrorNumbered, {QStringLiteral("61"), MsgId::FileErrorDiskFull})
            << QStringLiteral("Error opening the options file (ombrix.opt).  Default game option profile will be "
                              "used.\n\nError (61): Disk full");
        QTest::newRow("carriage returns")
            << Message(MsgId::TempProfileNotSaved).Paragraph(MsgId::SaveThemNow).WithCarriageReturns()
            << QStringLiteral("Your current control settings have not been saved as a permant profile and will not "
                              "be available the next time you launch Ombrix.\r\rDo you wish to save them now?  "
                              "(Click 'yes' to create a new control profile or 'no' to continue playing with your "
                              "temporary settings.)");
        QTest::newRow("indented lines")
            << Message(MsgId::AboutThanksMakers).Line(MsgId::AboutThanksPlayers)
            << QStringLiteral("        Thanks to the makers of Qt, eSpeak NG, SoX, LAME and libmpg123,\n"
                              "        and to everyone who plays Tansy's game.");
        QTest::newRow("values that hold placeholders stay")
            << Message(MsgId::ErrorNumbered, {QStringLiteral("%2"), QStringLiteral("%1 %n")})
            << QStringLiteral("Error (%2): %1 %n");
        QTest::newRow("the game's name") << Message(MsgId::GameName).Line(MsgId::Version, {QStringLiteral("1.14")})
                                         << QStringLiteral("Ombrix\nVersion 1.14");
    }
    void english()
    {
        QFETCH(Message, message);
        QFETCH(QString, english);
        QCOMPARE(EnglishText(message), english);
        // The English box shows the same lines, each ended by a line feed.
        QString shown = english;
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QCOMPARE(TranslatedMsgText(message), shown);
    }

    // A file error's description is the fixed text of its number, the
    // description the debug log writes.
    void fileErrorDescriptions()
    {
        const FileError errors[] = {FileError::Overflow(),     FileError::SubscriptOutOfRange(),
                                    FileError::TypeMismatch(), FileError::FileNotFound(),
                                    FileError::DeviceIO(),     FileError::DiskFull(),
                                    FileError::InputPastEnd(), FileError::PathFileAccess()};
        for (const FileError& err : errors) {
            QVERIFY2(FileErrorDescription(err) != MsgId::UnknownError, qPrintable(err.szDescription));
            QCOMPARE(EnglishMsgLine(FileErrorDescription(err)), err.szDescription);
        }
        QCOMPARE(FileErrorDescription(FileError{}), MsgId::UnknownError);
    }

    // Every id, titles and lines, renders with its values in every shipped
    // language from a finished translation in its .ts and the built .qm;
    // the values all show and no placeholder is left. English renders every
    // id exactly as the table's English, and a name stays a name.
    void everyIdInEveryLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("English") << QString();
        const QStringList langs = ShippedLanguages();
        QVERIFY(!langs.isEmpty());
        for (const QString& l : langs) QTest::newRow(qPrintable(l)) << l;
    }
    void everyIdInEveryLanguage()
    {
        QFETCH(QString, lang);
        QSet<QString> finished;
        QTranslator qm;
        if (!lang.isEmpty()) {
            finished = FinishedTranslations(SourceDir() + QStringLiteral("/translations/ombrix_") + lang +
                                            QStringLiteral(".ts"));
            QVERIFY(!finished.isEmpty());
            QCOMPARE(LoadGameTranslation(qm, QLocale(lang)), lang);
            LoadTranslations(QLocale(lang));
            QCOMPARE(UiLanguage(), lang);
        }
        QStringList problems;
        for (int i = 0; i < int(MsgId::Count); ++i) {
            const MsgId id = MsgId(i);
            const MsgRow* row = FindMsgRow(id);
            if (!row) {
                problems << IdName(id, nullptr) + QStringLiteral(" has no English text");
                continue;
            }
            const QList<int> counts = MsgHasCount(*row) ? kCounts : QList<int>{-1};
            for (int n : counts) {
                const QList<MsgArg> args = SampleArgs(*row, n);
                const QString shown = TranslatedMsgLine(id, args);
                if (lang.isEmpty() || MsgIsName(*row)) {
                    if (shown != EnglishMsgLine(id, args))
                        problems << IdName(id, row) + QStringLiteral(" shows \"%1\"").arg(shown);
                    continue;
                }
                const QString where = lang + QStringLiteral(": ") + IdName(id, row);
                if (!finished.contains(QString::fromUtf8(row->context) + QLatin1Char('|') +
                                       QString::fromUtf8(row->source))) {
                    problems << where + QStringLiteral(" has no finished translation in the .ts");
                    break;
                }
                if (qm.translate(row->context, row->source, nullptr, n).isEmpty()) {
                    problems << where + QStringLiteral(" has no translation in the .qm");
                    break;
                }
                for (const MsgArg& a : args) {
                    // A language may say one and two in words in their own
                    // plural forms ("jedno", Arabic's dual); 5 and 21 fall in
                    // forms that must show the number in every language.
                    if (a.ArgKind() == MsgArg::Kind::Count && a.Count() <= 2) continue;
                    const QString value =
                        a.ArgKind() == MsgArg::Kind::Count ? QString::number(a.Count()) : a.Text();
                    if (!shown.contains(value))
                        problems << where + QStringLiteral(" drops %1: \"%2\"").arg(value, shown);
                }
                static const QRegularExpression left(QStringLiteral("%[1-9n]"));
                if (shown.contains(left)) problems << where + QStringLiteral(" keeps a placeholder: \"%1\"").arg(shown);
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestMessages)
#include "test_messages.moc"
