// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's run-time error: an error number and a description, the way
// the screens and the top-level handler report failures to the pupil.
#include <QString>
#include <exception>
#include <functional>
#include <string>

namespace ErrNo {
constexpr int SubscriptOutOfRange = 9;
constexpr int Overflow = 6;
constexpr int DivisionByZero = 11;
constexpr int TypeMismatch = 13;
constexpr int FileNotFound = 53;
constexpr int PathNotFound = 76;
constexpr int TooManyFiles = 67;
constexpr int InvalidPicture = 481;
constexpr int InvalidProcedureCall = 5;
constexpr int DatabaseError = 3000; // any failure reported by the database engine
}

class RunTimeError : public std::exception {
public:
    RunTimeError(int number, QString description);

    int Number() const { return m_number; }
    const QString& Description() const { return m_description; }
    // "number description", the form the toolbar and video handlers show.
    QString Message() const;
    const char* what() const noexcept override { return m_what.c_str(); }

    static RunTimeError Overflow();
    static RunTimeError DivisionByZero();
    static RunTimeError FileNotFound(const QString& path);
    static RunTimeError InvalidPicture(const QString& path);
    // Any other failure of the run time (out of memory, ...), its own
    // wording kept in parentheses for whoever mends it.
    static RunTimeError Unexpected(const std::exception& e);

private:
    int m_number;
    QString m_description;
    std::string m_what;
};

// Qt calls our code (an event handler, a slot) from its own frames, which
// are built without exception cleanup: an error unwinding through them
// leaks what they hold and leaves their state half-done. Every place where
// Qt enters our code therefore runs its handler through RunGuarded, which
// stops a RunTimeError (or any other std::exception) right there and hands
// it to the program's fatal error handler. Without a handler (the unit
// tests, which check what throws) the error goes on as before.
using FatalErrorHandler = void (*)(const RunTimeError&);
void SetFatalErrorHandler(FatalErrorHandler handler);
void RunGuarded(const std::function<void()>& handler);

// Hands e to the fatal error handler as soon as the event loop runs again:
// for an error met while a window paints, where no message may open.
void RaiseWhenIdle(const RunTimeError& e);

// A slot without arguments for QObject::connect that runs `f` through
// RunGuarded (the signal's own arguments are dropped, as for any slot that
// takes none).
template <class F> auto GuardedSlot(F f)
{
    return [f = std::move(f)] { RunGuarded(f); };
}
