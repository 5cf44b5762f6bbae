#include "host/msgtext.h"

#include <QCoreApplication>

namespace {

QString TranslatedFixed(MsgId id)
{
    return TranslatedMsgLine(id);
}

} // namespace

QString TranslatedMsgLine(MsgId id, const QList<MsgArg>& args)
{
    const MsgRow* row = FindMsgRow(id);
    if (!row) return QString();
    if (MsgIsName(*row)) return FillMsgLine(*row, QString::fromUtf8(row->source), args, &TranslatedFixed);
    // A count picks the plural form and stands in its "%n".
    int n = -1;
    for (const MsgArg& a : args)
        if (a.ArgKind() == MsgArg::Kind::Count) n = a.Count();
    return FillMsgLine(*row, QCoreApplication::translate(row->context, row->source, nullptr, n), args,
                       &TranslatedFixed);
}

QString TranslatedMsgText(const Message& msg)
{
    QString text;
    const QList<MsgPart>& parts = msg.Parts();
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) text += QLatin1Char('\n');
        if (parts[i].bBlankBefore) text += QLatin1Char('\n');
        text += TranslatedMsgLine(parts[i].id, parts[i].args);
    }
    return text;
}

QString TranslatedMsgTitle(MsgId title)
{
    return TranslatedMsgLine(title);
}
