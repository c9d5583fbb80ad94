#include "rename/NameRules.h"

#include "app/core/TextOps.h"
#include "rename/NativeText.h"
#include "rename/RegexReplace.h"
#include "rename/RuleValues.h"

#include <QStringList>

#include <algorithm>

using namespace TextOps;

namespace NameRules {

namespace {

const QString Point = QStringLiteral(".");

struct SplitName {
    QString base;
    QString extension;
    bool hasPoint = false;
};

// The name split at its last point. Without a point, all of it is the extension.
SplitName splitName(const QString &name)
{
    SplitName split;
    const qsizetype point = name.lastIndexOf(u'.');
    split.hasPoint = point >= 0;
    if (!split.hasPoint) {
        split.extension = name;
        return split;
    }
    split.base = name.left(point);
    split.extension = name.mid(point + 1);
    return split;
}

qint64 whole(double x)
{
    return ToWhole(x);
}

// The user's sequence mask as a Format mask: "#" is a digit place, every other character is
// written as itself.
QString formatMask(const QString &userMask)
{
    QString mask;
    mask.reserve(userMask.size() * 2);
    const qsizetype n = userMask.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = userMask.at(i);
        if (c == u'#') {
            mask.append(u'0');
            continue;
        }
        mask.append(u'\\');
        mask.append(c);
        // A character beyond the Basic Multilingual Plane is one character: keep its pair whole.
        if (c.isHighSurrogate() && i + 1 < n && userMask.at(i + 1).isLowSurrogate())
            mask.append(userMask.at(++i));
    }
    return mask;
}

// The regular-expression engine refuses a text holding lone surrogates, so the bytes of a name
// that are not valid UTF-8 go through it as private-use placeholders, one character each: "."
// matches one such byte, and the result gets the bytes back. A name that already holds one of
// the placeholders, or a pattern or replacement that does, stays as it is: the bytes could not be
// told apart from them afterwards.
QString regexReplace(const QString &name, const QString &find, const QString &with, bool all)
{
    QString text = name;
    const bool held = NativeText::holdsBytes(name);
    if (held && (NativeText::holdsPlaceholders(find) || NativeText::holdsPlaceholders(with) ||
                 !NativeText::toPlaceholders(&text)))
        return name;
    QString result;
    if (!RegexReplace::replace(text, find, with, all, &result))
        return name;
    return held ? NativeText::fromPlaceholders(result) : result;
}

} // namespace

QString removeAndMove(const QString &name, RuleValues &values)
{
    const QString fromText = values.removeFrom();
    const QString toText = values.removeTo();
    if (fromText.isEmpty() && toText.isEmpty())
        return name;
    const double from = Val(fromText);
    const double to = Val(toText);
    if (!(to >= from))
        return name;

    // Without a point there is no base to remove from.
    const SplitName split = splitName(name);
    if (!split.hasPoint)
        return name;
    QString base = split.base;

    const QString removed = Mid(base, whole(from), whole(to - from + 1));
    base = Left(base, whole(from - 1)) + Right(base, whole(double(Len(base)) - to));

    if (!values.moveTo().isEmpty() && !removed.isEmpty()) {
        const double length = double(Len(base));
        double move = Val(values.moveTo());
        if (move > length) {
            values.setMoveTo(Str(Len(base) + 1));
            move = Val(values.moveTo());
        }
        base = Left(base, whole(move - 1)) + removed + Right(base, whole(length - move + 1));
    }
    return base + Point + split.extension;
}

QString replace(const QString &name, const RuleValues &values)
{
    const QString find = values.replaceFind();
    if (find.isEmpty())
        return name;
    const QString with = values.replaceWith();
    if (values.useRegex())
        return regexReplace(name, find, with, values.replaceAll());
    if (IndexOf(name, find) < 0)
        return name;
    return values.replaceAll() ? ReplaceAllB(name, find, with) : ReplaceB(name, find, with);
}

QString prepend(const QString &name, const RuleValues &values)
{
    const QString text = values.prependText();
    return text.isEmpty() ? name : text + name;
}

QString append(const QString &name, const RuleValues &values)
{
    const QString text = values.appendText();
    if (text.isEmpty())
        return name;
    if (values.ignoreExtension())
        return name + text;
    const SplitName split = splitName(name);
    return split.base + text + Point + split.extension;
}

QString sequence(const QString &name, const RuleValues &values, double &running, qint64 lastIndex)
{
    SequenceFields fields;
    return sequence(name, values, running, lastIndex, fields);
}

QString sequence(const QString &name, const RuleValues &values, double &running, qint64 lastIndex,
                 SequenceFields &fields)
{
    const QString startText = values.seqStart();
    if (startText.isEmpty())
        return name;
    const QString incrementText = values.seqIncrement();
    const QString userMask = values.seqMask();
    const QString positionText = values.seqPosition();
    if (!fields.parsed || fields.lastIndex != lastIndex || fields.startText != startText ||
        fields.incrementText != incrementText || fields.userMask != userMask ||
        fields.positionText != positionText) {
        fields.parsed = true;
        fields.startText = startText;
        fields.incrementText = incrementText;
        fields.userMask = userMask;
        fields.positionText = positionText;
        fields.lastIndex = lastIndex;
        fields.start = Val(startText);
        fields.increment = Val(incrementText);
        if (!userMask.isEmpty()) {
            fields.mask = formatMask(userMask);
        } else {
            const qint64 places = lastIndex > 3 ? lastIndex : 3;
            fields.mask = QStringLiteral("\\_") + Left(QStringLiteral("0000000000"), places);
        }
        double position = Val(positionText);
        if (position <= 0)
            position = 999;
        fields.position = whole(position);
    }
    if (!(fields.start >= 0))
        return name;

    running = running < 0 ? fields.start : fields.increment + running;
    const QString number = Format(running, fields.mask);

    // The usual case, a base of single-unit characters, is put together in one piece.
    const qsizetype point = name.lastIndexOf(u'.');
    const QStringView plainBase = point >= 0 ? QStringView(name).first(point) : QStringView();
    const bool singleUnits =
        std::none_of(plainBase.cbegin(), plainBase.cend(), [](QChar c) { return c.isSurrogate(); });
    if (singleUnits && fields.position >= 1) {
        const QStringView extension =
            point >= 0 ? QStringView(name).sliced(point + 1) : QStringView(name);
        const qsizetype cut = fields.position > plainBase.size()
                                  ? plainBase.size()
                                  : static_cast<qsizetype>(fields.position - 1);
        QString result;
        result.reserve(name.size() + number.size() + 1);
        result.append(plainBase.first(cut)).append(number).append(plainBase.sliced(cut));
        result.append(u'.').append(extension);
        return result;
    }

    SplitName split = splitName(name);
    QString &base = split.base;
    const qint64 length = Len(base);
    const qint64 p = fields.position;

    if (length < p)
        base = base + number;
    else if (p == 1)
        base = number + base;
    else // here 0 <= p <= length
        base = Mid(base, 1, p - 1) + number + Right(base, length - p + 1);
    return base + Point + split.extension;
}

QString applyAll(const QString &name, RuleValues &values, double &running, qint64 lastIndex)
{
    SequenceFields fields;
    return applyAll(name, values, running, lastIndex, fields);
}

QString applyAll(const QString &name, RuleValues &values, double &running, qint64 lastIndex,
                 SequenceFields &fields)
{
    QString result = removeAndMove(name, values);
    result = replace(result, values);
    result = prepend(result, values);
    result = append(result, values);
    result = sequence(result, values, running, lastIndex, fields);
    // Bytes of the name that are not UTF-8 and that the rules have brought together into a
    // valid sequence show as the character that the file will bear. A name that the rules
    // leave alone stays exactly as it is.
    return result == name ? result : NativeText::canonical(result);
}

} // namespace NameRules
