// Fuzzes the five name rules with random names and random field texts, in the plain and the
// regular-expression mode. Every rule must return (a runaway pattern is cut off by the engine's
// work limits), and a rule whose own field is empty leaves the name alone.

#include "FuzzSupport.h"

#include "app/core/TextOps.h"
#include "rename/NameRules.h"
#include "rename/PlainRuleValues.h"

using namespace TextOps;

namespace {

// Base and extension as the rules see them: the name split at its last point.
QString extensionOf(const QString &name)
{
    return name.mid(name.lastIndexOf(u'.') + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    PlainRuleValues values;
    values.from = Fuzz::numberField(in);
    values.to = Fuzz::numberField(in);
    values.move = Fuzz::numberField(in);
    values.find = Fuzz::text(in, 96);
    values.with = Fuzz::text(in, 64);
    values.prependWith = Fuzz::text(in, 32);
    values.appendWith = Fuzz::text(in, 32);
    values.start = Fuzz::numberField(in);
    values.increment = Fuzz::numberField(in);
    values.mask = in.ConsumeBool() ? QStringLiteral("_###") : Fuzz::text(in, 32);
    values.position = in.ConsumeBool() ? QStringLiteral("999") : Fuzz::numberField(in);
    values.all = in.ConsumeBool();
    values.regex = in.ConsumeBool();
    values.ignoreExt = in.ConsumeBool();
    const qint64 lastIndex =
        in.ConsumeBool() ? in.ConsumeIntegral<qint64>() : in.ConsumeIntegralInRange<qint64>(-1, 20);
    const QString name = Fuzz::text(in, 512);
    const QString extension = extensionOf(name);
    const bool hasPoint = name.contains(u'.');

    // Fields left empty: every rule leaves the name alone and no number is counted.
    {
        PlainRuleValues empty;
        double running = -1;
        FUZZ_CHECK(NameRules::applyAll(name, empty, running, lastIndex) == name);
        FUZZ_CHECK(running == -1);
    }

    // Remove and Move: only characters of the base move or go, the extension stays.
    {
        PlainRuleValues rule = values;
        const QString result = NameRules::removeAndMove(name, rule);
        if ((values.from.isEmpty() && values.to.isEmpty()) || !hasPoint) {
            FUZZ_CHECK(result == name);
            FUZZ_CHECK(rule.move == values.move);
        }
        FUZZ_CHECK(Len(result) <= Len(name));
        if (hasPoint)
            FUZZ_CHECK(result.endsWith(u'.' + extension));
    }

    // Replace: returns promptly whatever the pattern; an empty find changes nothing.
    {
        const QString result = NameRules::replace(name, values);
        if (values.find.isEmpty())
            FUZZ_CHECK(result == name);
    }

    if (values.prependWith.isEmpty())
        FUZZ_CHECK(NameRules::prepend(name, values) == name);
    if (values.appendWith.isEmpty())
        FUZZ_CHECK(NameRules::append(name, values) == name);

    // Sequence: several files in a row, so that huge or odd increments pile up.
    {
        double running = -1;
        const bool works = !values.start.isEmpty() && Val(values.start) >= 0;
        for (int file = 0; file < 3; ++file) {
            const double before = running;
            const QString result = NameRules::sequence(name, values, running, lastIndex);
            if (!works) {
                FUZZ_CHECK(result == name);
                FUZZ_CHECK(running == before);
            } else {
                // The number goes into the base: the extension stays the last piece.
                FUZZ_CHECK(result.endsWith(u'.' + extension));
            }
        }
    }

    // All five in their order, twice, as two files of one preview.
    double running = -1;
    PlainRuleValues rules = values;
    const QString first = NameRules::applyAll(name, rules, running, lastIndex);
    NameRules::applyAll(first, rules, running, lastIndex);
    return 0;
}
