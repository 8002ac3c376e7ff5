// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The input dialogs' number parsing on arbitrary text, in a Greek and an
// English number format. Besides crashes and sanitizer reports it checks
// that the two parsers agree: a number is finite; a whole number is given
// exactly when the text is a number whose rounding (halves to even) fits
// 32 bits, and it is that rounding; otherwise there is a refusal to show.
#include "InputDialog.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <limits>

namespace {
void Require(bool condition, const char* what, const QString& text, const QLocale& locale)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz_number: %s for \"%s\" in %s\n", what, qPrintable(text), qPrintable(locale.name()));
    std::abort();
}

void CheckText(const QString& text, const QLocale& locale)
{
    const std::optional<double> number = ParseTypedNumber(text, locale);
    if (number)
        Require(std::isfinite(*number), "a number that is not finite", text, locale);

    const WholeNumber whole = ParseWholeNumber(text, locale);
    Require(whole.value.has_value() == whole.refusal.isEmpty(), "a whole number and a refusal at once (or neither)",
            text, locale);
    if (!number) {
        Require(!whole.value, "a whole number from text that is no number", text, locale);
        return;
    }
    const double rounded = std::nearbyint(*number);
    const bool fits =
        rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max();
    Require(whole.value.has_value() == fits, "a whole number refused or accepted against its size", text, locale);
    if (fits)
        Require(static_cast<double>(*whole.value) == rounded, "a whole number that is not the rounding", text, locale);
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QLocale greek(QLocale::Greek, QLocale::Greece);
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    const auto* chars = reinterpret_cast<const char*>(data);
    // The bytes as UTF-8 (what a pupil types), and as UTF-16 so that every
    // character, other scripts' digits and signs included, can be reached.
    const QString utf8 = QString::fromUtf8(chars, static_cast<qsizetype>(size));
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    const QString utf16 = QString::fromStdU16String(units);
    for (const QLocale* locale : {&greek, &english}) {
        CheckText(utf8, *locale);
        CheckText(utf16, *locale);
    }
    return 0;
}
