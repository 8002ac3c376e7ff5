// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RunTimeError.h"

#include <QTimer>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

// m_what is built once here so that what() can hand out a pointer that lives as long as the error;
// Message() reads m_number and m_description, which are declared before m_what and so are already
// set.
RunTimeError::RunTimeError(int number, QString description)
    : m_number(number), m_description(std::move(description)), m_what(Message().toStdString())
{
}

QString RunTimeError::Message() const
{
    // Number 6 with description D gives "6 D", the same text what() returns.
    return QString::number(m_number) + QLatin1Char(' ') + m_description;
}

RunTimeError RunTimeError::Overflow()
{
    return {ErrNo::Overflow,
            QCoreApplication::translate("RunTimeError", "Ο αριθμός βγήκε πολύ μεγάλος για τον υπολογισμό.")};
}

RunTimeError RunTimeError::DivisionByZero()
{
    return {ErrNo::DivisionByZero,
            QCoreApplication::translate("RunTimeError", "Ο υπολογισμός θα διαιρούσε με το μηδέν.")};
}

RunTimeError RunTimeError::FileNotFound(const QString& path)
{
    // The name for the pupil, the whole path for whoever mends it.
    return {ErrNo::FileNotFound,
            QCoreApplication::translate("RunTimeError", "Λείπει το αρχείο «%1» (%2).")
                .arg(QFileInfo(path).fileName(), path)};
}

// Its number is always 5, and the what() text is read in the local 8-bit encoding.
RunTimeError RunTimeError::Unexpected(const std::exception& e)
{
    return {ErrNo::InvalidProcedureCall,
            QCoreApplication::translate("RunTimeError", "Παρουσιάστηκε ένα απρόβλεπτο σφάλμα στο πρόγραμμα (%1).")
                .arg(QString::fromLocal8Bit(e.what()))};
}

RunTimeError RunTimeError::InvalidPicture(const QString& path)
{
    // A picture that could not be read because the program has no
    // descriptor left is intact: the error says what is short.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    // The file is opened again only to learn why reading it failed: an open that succeeds is
    // closed at once and the picture counts as damaged (481); EMFILE (this process's limit) or
    // ENFILE (the system's) gives error 67 instead; any other failure, a missing file among them,
    // also ends as 481.
    if (fd >= 0)
        ::close(fd);
    else if (errno == EMFILE || errno == ENFILE)
        return {ErrNo::TooManyFiles,
                QCoreApplication::translate("RunTimeError",
                                            "Η εικόνα «%1» δεν μπορεί να διαβαστεί, γιατί είναι ανοιχτά πάρα πολλά "
                                            "αρχεία (%2). Κλείστε το πρόγραμμα και ανοίξτε το ξανά.")
                    .arg(QFileInfo(path).fileName(), path)};
    return {
        ErrNo::InvalidPicture,
        QCoreApplication::translate("RunTimeError", "Η εικόνα «%1» είναι χαλασμένη και δεν μπορεί να εμφανιστεί (%2).")
            .arg(QFileInfo(path).fileName(), path)};
}

namespace {
// Null until SetFatalErrorHandler is called; a later call replaces the earlier handler for the
// whole process.
FatalErrorHandler g_fatalErrorHandler = nullptr;
}

void SetFatalErrorHandler(FatalErrorHandler handler)
{
    g_fatalErrorHandler = handler;
}

void RunGuarded(const std::function<void()>& handler)
{
    if (!g_fatalErrorHandler) {
        handler();
        return;
    }
    // A RunTimeError reaches the handler with its own number; anything else derived from
    // std::exception is wrapped by Unexpected, and an exception of any other type is not caught
    // here.
    try {
        handler();
    } catch (const RunTimeError& e) {
        g_fatalErrorHandler(e);
    } catch (const std::exception& e) {
        g_fatalErrorHandler(RunTimeError::Unexpected(e));
    }
}

void RaiseWhenIdle(const RunTimeError& e)
{
    // e is captured by copy because the caller's object may be gone when the timer fires; throwing
    // it inside RunGuarded sends it to the same handler as an error from any guarded slot.
    QTimer::singleShot(0, [e] { RunGuarded([&] { throw e; }); });
}
