// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The launcher's one window: three buttons start the installers of the
// three scenario packages and open one after another, the fourth leaves.
// Two further operations (the teachers' package, and the second-stage
// installer with the shared files) have no button; the program offers them
// through command-line options.
#include "SetupMedium.h"

#include <QPushButton>
#include <QWidget>
#include <functional>

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(SetupMedium medium, QWidget* parent = nullptr);

    // Where the launcher's messages go; a warning box unless replaced.
    using MessageSink = std::function<void(const QString& text)>;
    void SetMessageSink(MessageSink sink) { m_ShowMessage = std::move(sink); }

    QPushButton* Button1 = nullptr; // first package
    QPushButton* Button2 = nullptr; // second package, usable after Button1
    QPushButton* Button3 = nullptr; // third package, usable after Button2
    QPushButton* Button5 = nullptr; // exit, usable after Button3

    // Set once the operation has run (whether or not its installer was found).
    bool FirstDone() const { return m_First; }
    bool SecondDone() const { return m_Second; }
    bool ThirdDone() const { return m_Third; }
    bool TeachersDone() const { return m_Teachers; }

    const SetupMedium& Medium() const { return m_Medium; }

public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click(); // teachers' package
    void Button5Click();
    void Button6Click(); // second-stage installer and shared files

private:
    void Start(const QString& folder, const QString& program, QStringList& problems);
    void Report(const QStringList& problems);

    SetupMedium m_Medium;
    MessageSink m_ShowMessage;
    bool m_First = false;
    bool m_Second = false;
    bool m_Third = false;
    bool m_Teachers = false;
};
