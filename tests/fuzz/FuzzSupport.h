#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

// Helpers shared by the fuzz targets: texts, counts and numbers drawn from the fuzz input, and
// a check that stops the run (libFuzzer then keeps the input as a crash).
namespace Fuzz {

[[noreturn]] inline void fail(const char *file, int line, const char *what)
{
    std::fprintf(stderr, "\n*** invariant broken at %s:%d: %s\n", file, line, what);
    std::abort();
}

// A text quoted with its UTF-16 units, for the report of a broken invariant.
inline void show(const char *label, const QString &text)
{
    std::fprintf(stderr, "  %s (%lld units): \"", label, static_cast<long long>(text.size()));
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F && u != u'\\' && u != u'"')
            std::fputc(int(u), stderr);
        else
            std::fprintf(stderr, "\\u%04X", unsigned(u));
    }
    std::fprintf(stderr, "\"\n");
}

// Any text: UTF-8 (invalid bytes included) or raw UTF-16 units (lone surrogates included).
inline QString text(FuzzedDataProvider &in, size_t maxBytes = 256)
{
    const bool raw = in.ConsumeBool();
    const std::string bytes = in.ConsumeRandomLengthString(maxBytes);
    if (!raw)
        return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    QString units(qsizetype(bytes.size() / 2), Qt::Uninitialized);
    std::memcpy(units.data(), bytes.data(), size_t(units.size()) * sizeof(char16_t));
    return units;
}

// A count or position: anywhere in the 64-bit range, near the ends of the range, or near the
// text's own length.
inline qint64 count(FuzzedDataProvider &in, qint64 length)
{
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    constexpr qint64 highest = std::numeric_limits<qint64>::max();
    switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0:
        return in.ConsumeIntegral<qint64>();
    case 1: {
        constexpr qint64 edges[] = {lowest, lowest + 1, -2, -1, 0, 1, 2, highest - 1, highest};
        return edges[in.ConsumeIntegralInRange<size_t>(0, std::size(edges) - 1)];
    }
    default:
        return in.ConsumeIntegralInRange<qint64>(-3, length + 3);
    }
}

// A double with any bit pattern: NaN, infinities, subnormals and huge values included.
inline double anyDouble(FuzzedDataProvider &in)
{
    if (in.ConsumeBool())
        return in.ConsumeFloatingPoint<double>();
    const auto bits = in.ConsumeIntegral<quint64>();
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// The text of a number field as a user may fill it: empty, a whole number, a decimal number
// written in full, or any text.
inline QString numberField(FuzzedDataProvider &in)
{
    switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0:
        return QString();
    case 1:
        return QString::number(in.ConsumeIntegralInRange<qint64>(-5, 60));
    case 2:
        return QString::number(in.ConsumeIntegral<qint64>());
    case 3:
        return QString::number(anyDouble(in), 'g', 17);
    default:
        return text(in, 32);
    }
}

} // namespace Fuzz

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            Fuzz::fail(__FILE__, __LINE__, #condition);                                            \
    } while (false)
