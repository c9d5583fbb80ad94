// Fuzzes the five name rules with random names and random field texts, in the plain and the
// regular-expression mode. Every rule must return (a runaway pattern is cut off by the engine's
// work limits), a rule whose own field is empty leaves the name alone, and Replace with a pattern
// gives what PCRE2's own substitution gives.

#include "FuzzSupport.h"

#include "app/core/TextOps.h"
#include "rename/NameRules.h"
#include "rename/PlainRuleValues.h"

#include <cmath>
#include <memory>
#include <vector>

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

using namespace TextOps;

namespace {

// PCRE2's own substitution of every match (or the first) by "<$0>", with the rule's compiled
// code, work limits and machine stack: true and the result in *result when it worked.
bool pcre2Substitute(const QString &subject, const QString &pattern, bool all, QString *result)
{
    int error = 0;
    PCRE2_SIZE offset = 0;
    const std::unique_ptr<pcre2_code, void (*)(pcre2_code *)> code(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.utf16()), PCRE2_SIZE(pattern.size()),
                      PCRE2_UTF, &error, &offset, nullptr),
        pcre2_code_free);
    const std::unique_ptr<pcre2_match_context, void (*)(pcre2_match_context *)> context(
        pcre2_match_context_create(nullptr), pcre2_match_context_free);
    const std::unique_ptr<pcre2_jit_stack, void (*)(pcre2_jit_stack *)> stack(
        pcre2_jit_stack_create(32 * 1024, 512 * 1024, nullptr), pcre2_jit_stack_free);
    if (!code || !context || !stack)
        return false;
    pcre2_jit_compile(code.get(), PCRE2_JIT_COMPLETE);
    pcre2_set_match_limit(context.get(), 1000000);
    pcre2_set_depth_limit(context.get(), 10000);
    pcre2_jit_stack_assign(context.get(), nullptr, stack.get());
    static const char16_t replacement[] = u"<$0>";
    std::vector<PCRE2_UCHAR> buffer(size_t(subject.size() + 1) * 10);
    PCRE2_SIZE length = buffer.size();
    const uint32_t options =
        PCRE2_SUBSTITUTE_UNSET_EMPTY | (all ? PCRE2_SUBSTITUTE_GLOBAL : uint32_t(0));
    if (pcre2_substitute(code.get(), reinterpret_cast<PCRE2_SPTR>(subject.utf16()),
                         PCRE2_SIZE(subject.size()), 0, options, nullptr, context.get(),
                         reinterpret_cast<PCRE2_SPTR>(replacement), 4, buffer.data(), &length) < 0)
        return false;
    // The units as they are: fromUtf16() would take a leading U+FEFF or U+FFFE for a byte order
    // mark.
    *result = QString(reinterpret_cast<const QChar *>(buffer.data()), qsizetype(length));
    return true;
}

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
        // Positions are computed in doubles, which are exact only up to 2^53: beyond that the
        // stretch that is moved may differ from the one that leaves the base.
        const bool exact =
            std::fabs(Val(values.from)) < 0x1p51 && std::fabs(Val(values.to)) < 0x1p51;
        if (exact)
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

    // Replace with a pattern finds the matches that PCRE2's own substitution finds, and fails
    // (the name stays) where it fails.
    if (!values.find.isEmpty() && QStringView(name).isValidUtf16()) {
        PlainRuleValues rule = values;
        rule.regex = true;
        rule.with = QStringLiteral("<$0>");
        QString expected;
        if (!pcre2Substitute(name, rule.find, rule.all, &expected))
            expected = name;
        const QString result = NameRules::replace(name, rule);
        if (result != expected) {
            Fuzz::show("name", name);
            Fuzz::show("pattern", rule.find);
            Fuzz::show("rule", result);
            Fuzz::show("PCRE2", expected);
            Fuzz::fail(__FILE__, __LINE__, "Replace with a pattern is PCRE2's substitution");
        }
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
