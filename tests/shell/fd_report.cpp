// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for a program the toolbar starts: writes the numbers of the
// descriptors it was started with, in order and space-separated, to the
// file named by TELVOR2_FD_REPORT (written beside it, then renamed, so a
// reader never sees half of it).
#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main()
{
    const char* out = std::getenv("TELVOR2_FD_REPORT");
    if (!out)
        return 2;
    DIR* d = opendir("/proc/self/fd");
    if (!d)
        return 3;
    std::vector<int> fds;
    while (const dirent* e = readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        const int fd = std::atoi(e->d_name);
        if (fd != dirfd(d))
            fds.push_back(fd);
    }
    closedir(d);
    std::sort(fds.begin(), fds.end());
    const std::string part = std::string(out) + ".part";
    FILE* f = std::fopen(part.c_str(), "w");
    if (!f)
        return 4;
    for (std::size_t i = 0; i < fds.size(); ++i)
        std::fprintf(f, i ? " %d" : "%d", fds[i]);
    std::fputc('\n', f);
    std::fclose(f);
    return std::rename(part.c_str(), out) == 0 ? 0 : 5;
}
