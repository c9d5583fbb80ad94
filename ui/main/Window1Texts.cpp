/*
 * Supplies Window1's interface texts, one getter per label, each returning the text for the given
 * language. Every getter makes a single Localized::lookup call with a key, an English literal and
 * the language. The getters share no state and need no particular call order.
 */
#include "ui/main/Window1.h"

#include "app/core/Localized.h"

// Each getter looks its text up anew at every use; nothing is cached here.

QString Window1::ltCurrentName(const QString &language)
{
    // The key is "Window1." plus the getter's own name, so a renamed getter must keep its key
    // string in step by hand.
    return Localized::lookup("Window1.ltCurrentName", QStringLiteral("Current name"), language);
}

QString Window1::ltNewName(const QString &language)
{
    return Localized::lookup("Window1.ltNewName", QStringLiteral("New name preview"), language);
}

QString Window1::ltRemoveFrom(const QString &language)
{
    return Localized::lookup("Window1.ltRemoveFrom", QStringLiteral("Remove from"), language);
}

QString Window1::ltRemoveTo(const QString &language)
{
    // The short text "to" reads as the second half of the phrase begun by ltRemoveFrom.
    return Localized::lookup("Window1.ltRemoveTo", QStringLiteral("to"), language);
}

QString Window1::ltReplace(const QString &language)
{
    return Localized::lookup("Window1.ltReplace", QStringLiteral("Replace"), language);
}

QString Window1::ltReplaceWith(const QString &language)
{
    // The text "with" likewise completes the phrase begun by ltReplace.
    return Localized::lookup("Window1.ltReplaceWith", QStringLiteral("with"), language);
}

QString Window1::ltReplaceAll(const QString &language)
{
    return Localized::lookup("Window1.ltReplaceAll", QStringLiteral("Replace all"), language);
}

// Here the key mirrors the method name exactly as spelled, ltRexeg, while the English text reads
// "Use Regex".
QString Window1::ltRexeg(const QString &language)
{
    return Localized::lookup("Window1.ltRexeg", QStringLiteral("Use Regex"), language);
}

QString Window1::ltPrependWith(const QString &language)
{
    return Localized::lookup("Window1.ltPrependWith", QStringLiteral("Prepend with"), language);
}

QString Window1::ltAppendWith(const QString &language)
{
    return Localized::lookup("Window1.ltAppendWith", QStringLiteral("Append with"), language);
}

QString Window1::ltIgnoreExt(const QString &language)
{
    return Localized::lookup("Window1.ltIgnoreExt", QStringLiteral("Ignore extension"), language);
}

QString Window1::ltSeqNum(const QString &language)
{
    return Localized::lookup("Window1.ltSeqNum", QStringLiteral("Sequence numbers"), language);
}

QString Window1::ltSeqStart(const QString &language)
{
    // The start, increment, mask and position getters below carry the sub-labels for the option
    // titled by ltSeqNum.
    return Localized::lookup("Window1.ltSeqStart", QStringLiteral("Start at"), language);
}

QString Window1::ltSeqIncr(const QString &language)
{
    return Localized::lookup("Window1.ltSeqIncr", QStringLiteral("Increment with"), language);
}

QString Window1::ltSeqMask(const QString &language)
{
    return Localized::lookup("Window1.ltSeqMask", QStringLiteral("Mask"), language);
}

QString Window1::ltSeqPos(const QString &language)
{
    return Localized::lookup("Window1.ltSeqPos", QStringLiteral("At position"), language);
}

QString Window1::ltProcess(const QString &language)
{
    return Localized::lookup("Window1.ltProcess", QStringLiteral("Process"), language);
}

QString Window1::ltStartOver(const QString &language)
{
    // The English literal here is "Start over", distinct from the "Process" text of ltProcess.
    return Localized::lookup("Window1.ltStartOver", QStringLiteral("Start over"), language);
}
