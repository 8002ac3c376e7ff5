// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DisplayModeGuard.h"

#include <charconv>
#include <string_view>

namespace DisplayGuard {
namespace {
// "WIDTHxHEIGHT@RATE/ROTATION", e.g. "1024x768@60/1".
std::string Format(const ScreenMode& m)
{
    return std::to_string(m.width) + "x" + std::to_string(m.height) + "@" + std::to_string(m.rate) + "/"
        + std::to_string(m.rotation);
}

// Reads a whole number from the front of text up to the separator (or to the
// end when sep is 0) and drops both from text.
bool TakeNumber(std::string_view& text, char sep, int& out)
{
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(first, last, out);
    if (ec != std::errc() || end == first)
        return false;
    if (sep == 0) {
        text = {};
        return end == last;
    }
    if (end == last || *end != sep)
        return false;
    text.remove_prefix(static_cast<size_t>(end - first) + 1);
    return true;
}

std::optional<ScreenMode> Parse(std::string_view text)
{
    ScreenMode m;
    if (!TakeNumber(text, 'x', m.width) || !TakeNumber(text, '@', m.height) || !TakeNumber(text, '/', m.rate)
        || !TakeNumber(text, 0, m.rotation))
        return std::nullopt;
    if (m.width <= 0 || m.height <= 0 || m.rate < 0 || m.rotation <= 0)
        return std::nullopt;
    return m;
}
}

std::vector<std::string> Arguments(const Orders& orders)
{
    return {"--display", orders.display,     "--saved", Format(orders.saved),
            "--set",     Format(orders.set), "--fd",    std::to_string(orders.fd)};
}

std::optional<Orders> ParseArguments(const std::vector<std::string>& args)
{
    if (args.size() != 8 || args[0] != "--display" || args[2] != "--saved" || args[4] != "--set" || args[6] != "--fd")
        return std::nullopt;
    Orders orders;
    orders.display = args[1];
    const auto saved = Parse(args[3]);
    const auto set = Parse(args[5]);
    std::string_view fd = args[7];
    if (!saved || !set || !TakeNumber(fd, 0, orders.fd) || orders.fd < 3)
        return std::nullopt;
    orders.saved = *saved;
    orders.set = *set;
    return orders;
}

bool ShouldRestore(const ScreenMode& current, const Orders& orders)
{
    const auto sameShape = [](const ScreenMode& a, const ScreenMode& b) {
        return a.width == b.width && a.height == b.height && a.rotation == b.rotation;
    };
    // The switch never took place (saved and set alike), or the display is
    // no longer in the mode the program set.
    return !sameShape(orders.saved, orders.set) && sameShape(current, orders.set);
}

}
