// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The scenario a pupil works on when the program is installed: a private
// copy, in the user's own data folder, of the shipped scenario (or of the
// one a teacher set for the machine). The source is only ever read, so one
// installed scenario serves every user of a machine and no two users share
// a file.
#include <QString>

// $XDG_DATA_HOME/telvor2, by default ~/.local/share/telvor2.
QString UserScenarioFolder();

// Makes sure folder/data2000.mdb is a copy of source as source is now and
// returns its path. The copy is made when it is missing, and made again
// when source's content differs from what the last copy was made from (a
// teacher's new town reaches every pupil; the pupil's own changes to the old
// one are then dropped). What a copy was made from is kept beside it in
// data2000.mdb.source. The copy is written to a temporary file and renamed
// into place, so it is never half-written. With source gone, an existing
// copy is used as it is.
// Throws RunTimeError with a Greek message naming the folder when the copy
// cannot be made, and FileNotFound when there is neither source nor copy.
QString EnsureWorkingCopy(const QString& source, const QString& folder);
