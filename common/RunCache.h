// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Results worked out once and reused for the rest of the run, keyed by what
// they are made from: the shapes of the compiled-in masks, the map's
// outlined names and figures. At most maxEntries are kept, the least
// recently used going first; a dropped one is made again when next asked
// for.
//
// A cache is meant to be made once and never destroyed:
//
//     static auto& shapes = *new RunCache<Key, QRegion>(256);
//
// so that nothing in it (a pixmap, a region) is destroyed by the static
// destructors at process exit, after the application object has gone.
#include <QCache>
#include <utility>

template <class Key, class T> class RunCache {
public:
    explicit RunCache(qsizetype maxEntries) : m_entries(maxEntries) {}
    RunCache(const RunCache&) = delete;
    RunCache& operator=(const RunCache&) = delete;

    // The value kept for key, or make() (called only then), which is kept.
    template <class Make> T Get(const Key& key, Make&& make)
    {
        if (const T* known = m_entries.object(key))
            return *known;
        T made = std::forward<Make>(make)();
        m_entries.insert(key, new T(made), 1);
        return made;
    }

private:
    QCache<Key, T> m_entries;
};
