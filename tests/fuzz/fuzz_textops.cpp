// Fuzzes the text operations with any texts, counts and numbers, huge and negative ones
// included. Besides running clean under the sanitizers, the operations must agree with each
// other: the pieces that Left, Right, Mid and Split cut put the text together again, a found
// position holds the find text, and the numbers stay finite.

#include "FuzzSupport.h"

#include "app/core/TextOps.h"

#include <algorithm>
#include <cmath>

using namespace TextOps;

namespace {

qint64 clamp(qint64 n, qint64 length)
{
    return std::clamp<qint64>(n, 0, length);
}

void checkCutting(const QString &t, qint64 length, qint64 n, qint64 start)
{
    // Left and Right take min(n, length) characters, none for n <= 0.
    FUZZ_CHECK(Len(Left(t, n)) == clamp(n, length));
    FUZZ_CHECK(Len(Right(t, n)) == clamp(n, length));

    // Any cut point inside the text: the two sides make the text again.
    const qint64 cut = length == 0 ? 0 : qint64(quint64(n) % quint64(length + 1));
    FUZZ_CHECK(Left(t, cut) + Right(t, length - cut) == t);

    const QString mid = Mid(t, start, n);
    FUZZ_CHECK(Len(mid) <= std::max<qint64>(n, 0) && Len(mid) <= length);
    qint64 before = 0;
    qint64 through = 0;
    // For a count of 0 or more (a count below 0 gives no characters at all).
    if (n >= 0 && !__builtin_sub_overflow(start, 1, &before) &&
        !__builtin_add_overflow(before, n, &through)) {
        if (Left(t, before) + mid != Left(t, through)) {
            Fuzz::show("t", t);
            std::fprintf(stderr, "  start %lld, n %lld\n", static_cast<long long>(start),
                         static_cast<long long>(n));
            Fuzz::show("Mid", mid);
            Fuzz::fail(__FILE__, __LINE__,
                       "Left(t, start - 1) + Mid(t, start, n) is Left(t, start + n - 1)");
        }
    }
    if (start >= 1)
        FUZZ_CHECK(Left(t, start - 1) + Mid(t, start) == t);
    else
        FUZZ_CHECK(Mid(t, start) == t);
}

void checkSearching(const QString &t, qint64 length, const QString &find,
                    const QString &replacement, qint64 start)
{
    const qint64 at = InStr(start, t, find);
    FUZZ_CHECK(at >= 0 && at <= length);
    if (at > 0) {
        FUZZ_CHECK(at >= start);
        FUZZ_CHECK(Equals(Mid(t, at, Len(find)), find));
    }
    const qint64 index = IndexOf(t, find);
    FUZZ_CHECK(index >= -1 && index < std::max<qint64>(length, 1));
    FUZZ_CHECK(InStr(1, t, find) == index + 1);
    if (find.isEmpty())
        FUZZ_CHECK(index == -1 && at == 0);

    // Replacing the first occurrence (letter case ignored) changes just the found characters.
    const QString once = Replace(t, find, replacement);
    if (index < 0) {
        FUZZ_CHECK(once == t && ReplaceAll(t, find, replacement) == t);
    } else if (once != Left(t, index) + replacement + Mid(t, index + 1 + Len(find))) {
        Fuzz::show("t", t);
        Fuzz::show("find", find);
        Fuzz::show("replacement", replacement);
        Fuzz::show("Replace", once);
        Fuzz::fail(__FILE__, __LINE__, "Replace changes the occurrence that IndexOf finds");
    }

    // Exact pieces: Split and Join make the text again; replacing every occurrence is joining
    // the pieces with the replacement.
    const QStringList pieces = Split(t, find);
    if (find.isEmpty()) {
        FUZZ_CHECK(pieces == QStringList{t});
        FUZZ_CHECK(ReplaceAllB(t, find, replacement) == t);
    } else {
        FUZZ_CHECK(Join(pieces, find) == t);
        FUZZ_CHECK(ReplaceAllB(t, find, replacement) == Join(pieces, replacement));
        FUZZ_CHECK(ReplaceB(t, find, find) == t);
        if (pieces.size() > 1)
            FUZZ_CHECK(ReplaceB(t, find, replacement) ==
                       pieces.first() + replacement + Join(pieces.mid(1), find));
        else
            FUZZ_CHECK(ReplaceB(t, find, replacement) == t);
    }
}

void checkNumbers(FuzzedDataProvider &in, const QString &t, const QString &mask)
{
    FUZZ_CHECK(std::isfinite(Val(t)));
    const qint64 whole = in.ConsumeIntegral<qint64>();
    FUZZ_CHECK(Val(Str(whole)) == double(whole));

    const double x = Fuzz::anyDouble(in);
    const qint64 cut = ToWhole(x);
    if (std::isnan(x))
        FUZZ_CHECK(cut == 0);
    else if (std::fabs(x) < 9223372036854775808.0)
        FUZZ_CHECK(double(cut) == std::trunc(x));

    Format(x, mask);
    Format(Val(t), mask);
    // Through digit places only, a whole number reads back as itself.
    const int places = in.ConsumeIntegralInRange(1, 20);
    const double small =
        double(in.ConsumeIntegralInRange<qint64>(-999999999999999, 999999999999999));
    FUZZ_CHECK(Val(Format(small, QString(places, u'0'))) == small);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const QString t = Fuzz::text(in, 512);
    const QString find = Fuzz::text(in, 16);
    const QString replacement = Fuzz::text(in, 16);
    const QString mask = Fuzz::text(in, 32);
    const qint64 length = Len(t);
    FUZZ_CHECK(length >= 0 && length <= t.size());

    const qint64 n = Fuzz::count(in, length);
    const qint64 start = Fuzz::count(in, length);
    checkCutting(t, length, n, start);
    checkSearching(t, length, find, replacement, start);
    checkNumbers(in, t, mask);

    FUZZ_CHECK(Compare(t, find, true) == -Compare(find, t, true));
    FUZZ_CHECK(Compare(t, find, false) == -Compare(find, t, false));
    FUZZ_CHECK(Equals(t, find) == Equals(find, t));
    FUZZ_CHECK(Compare(t, t, true) == 0 && Equals(t, t));
    if (!t.isEmpty())
        FUZZ_CHECK(Chr(Asc(t)) == Left(t, 1));
    FUZZ_CHECK(Len(Chr(in.ConsumeIntegral<uint>())) <= 1);
    Trim(t);
    Lowercase(t);
    return 0;
}
