// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The display guard's command line and its rule for when to put the saved
// mode back after the program has gone.
#include "DisplayModeGuard.h"

#include <gtest/gtest.h>

using DisplayGuard::Orders;
using DisplayGuard::ScreenMode;

namespace {
// Orders switching from 1024x768 at 60 with rotation bit 1 to 800x600 with rate 0; each test
// starts from these.
Orders Switch1024To800()
{
    Orders o;
    o.display = ":0";
    o.saved = {1024, 768, 60, 1};
    o.set = {800, 600, 0, 1};
    return o;
}
}

TEST(DisplayGuard, OrdersSurviveTheCommandLine)
{
    Orders rotated = Switch1024To800();
    rotated.display = "localhost:10.0";
    rotated.saved = {768, 1024, 75, 2 | 16}; // rotated left and reflected
    rotated.set = {800, 600, 0, 2 | 16};
    rotated.fd = 7;
    // Each Orders goes through Arguments and back through ParseArguments, and every field must
    // survive, including a remote display name, combined rotation bits 2|16 and descriptor 7.
    for (const Orders& o : {Switch1024To800(), rotated}) {
        const auto back = DisplayGuard::ParseArguments(DisplayGuard::Arguments(o));
        ASSERT_TRUE(back.has_value()) << o.display;
        EXPECT_EQ(back->display, o.display);
        EXPECT_EQ(back->saved, o.saved);
        EXPECT_EQ(back->set, o.set);
        EXPECT_EQ(back->fd, o.fd);
    }
}

TEST(DisplayGuard, MalformedCommandLinesAreRefused)
{
    const std::vector<std::string> good = DisplayGuard::Arguments(Switch1024To800());
    const struct {
        size_t index;
        std::string value;
    } spoilt[] = {
        {3, "1024x768"}, // no rate or rotation
        {3, "1024x768@60"}, // no rotation
        {3, "1024x768@60/1x"}, // trailing text
        {3, "x768@60/1"}, // no width
        {5, "-800x600@0/1"}, // negative width
        {5, "800x0@0/1"}, // no height
        {5, "800x600@0/0"}, // no rotation bit
        {7, "2"}, // the link on a standard descriptor
        {7, "three"},
        {6, "--pid"}, // unknown option
    };
    // Each case copies the good list and spoils one entry, so only one fault is present at a time;
    // index 3 takes saved-mode text, 5 set-mode text, 7 the descriptor.
    for (const auto& s : spoilt) {
        std::vector<std::string> args = good;
        args[s.index] = s.value;
        EXPECT_FALSE(DisplayGuard::ParseArguments(args).has_value()) << s.value;
    }
    // One argument too many is refused, as is an empty list.
    std::vector<std::string> longer = good;
    longer.push_back("--extra");
    EXPECT_FALSE(DisplayGuard::ParseArguments(longer).has_value());
    EXPECT_FALSE(DisplayGuard::ParseArguments({}).has_value());
}

// Restore is expected only while the screen has the set size and rotation; the rate is ignored, so
// 800x600 at 75 still restores, while the saved size, another size or another rotation do not.
TEST(DisplayGuard, RestoresOnlyTheModeTheProgramLeftBehind)
{
    const struct {
        const char* what;
        Orders orders;
        ScreenMode current;
        bool restore;
    } cases[] = {
        {"still in the program's mode", Switch1024To800(), {800, 600, 60, 1}, true},
        {"the program's size at another rate", Switch1024To800(), {800, 600, 75, 1}, true},
        {"already back", Switch1024To800(), {1024, 768, 60, 1}, false},
        {"a size the user chose since", Switch1024To800(), {640, 480, 60, 1}, false},
        {"the program's size, rotated by the user", Switch1024To800(), {800, 600, 60, 2}, false},
        {"no switch to undo",
         [] {
             // Saved equal to set means no switch happened, so even a screen matching it must not
             // trigger a restore.
             Orders o = Switch1024To800();
             o.saved = o.set;
             return o;
         }(),
         {800, 600, 60, 1},
         false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DisplayGuard::ShouldRestore(c.current, c.orders), c.restore) << c.what;
}
