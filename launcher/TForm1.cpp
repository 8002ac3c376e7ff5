// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm1.h"

#include <QMessageBox>
#include <QCoreApplication>

namespace {

// Used both for the window title and for the warning box.
QString Title()
{
    return QCoreApplication::translate("TForm1", "Βοηθός εγκατάστασης");
}

QPushButton* NewButton(QWidget* parent, const QString& caption, int x, int y, int width, bool enabled)
{
    auto* button = new QPushButton(caption, parent);
    // Every button is 25 pixels high. Only the first starts enabled, so the packages open one
    // after another.
    button->setGeometry(x, y, width, 25);
    button->setEnabled(enabled);
    return button;
}

} // namespace

TForm1::TForm1(SetupMedium medium, QWidget* parent) : QWidget(parent), m_Medium(std::move(medium))
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(Title());
    // The window is 292 by 318 with its frame; this is the area inside it.
    setFixedSize(284, 284);
    move(379, 192);

    Button1 = NewButton(this, QCoreApplication::translate("TForm1", "Εγκατάσταση Πρώτου Telvor"), 32, 72, 219, true);
    Button2 =
        NewButton(this, QCoreApplication::translate("TForm1", "Εγακτάσταση δευτέρου telvor"), 32, 112, 217, false);
    Button3 = NewButton(this, QCoreApplication::translate("TForm1", "Εγκατάσταση τρίτου telvor"), 32, 152, 217, false);
    Button5 = NewButton(this, QCoreApplication::translate("TForm1", "Έξοδος"), 72, 224, 129, false);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3->setObjectName(QStringLiteral("Button3"));
    Button5->setObjectName(QStringLiteral("Button5"));
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);

    // The default sink is a modal warning box over this window. SetMessageSink can replace it.
    m_ShowMessage = [this](const QString& text) { QMessageBox::warning(this, Title(), text); };
}

void TForm1::Start(const QString& folder, const QString& program, QStringList& problems)
{
    // An installer that started gives an empty message and adds nothing.
    const QString message = SetupMedium::Message(m_Medium.StartInstaller(folder, program));
    if (!message.isEmpty())
        problems << message;
}

// The window's state is updated before any message is shown, so the next
// button opens whatever became of the installer.
void TForm1::Report(const QStringList& problems)
{
    if (!problems.isEmpty() && m_ShowMessage)
        m_ShowMessage(problems.join(QLatin1Char('\n')));
}

void TForm1::Button1Click()
{
    QStringList problems;
    Start(QStringLiteral("telvor1"), QStringLiteral("setup.exe"), problems);
    // The flag is set and the next button opened even when the installer was not found, so the
    // pupil can always go on.
    m_First = true;
    Button2->setEnabled(true);
    Report(problems);
}

void TForm1::Button2Click()
{
    QStringList problems;
    Start(QStringLiteral("telvor2"), QStringLiteral("Startsetup.bat"), problems);
    Button3->setEnabled(true);
    m_Second = true;
    Report(problems);
}

void TForm1::Button3Click()
{
    // The exit opens before the third installer is tried, so a failure there never keeps the
    // window from closing.
    Button5->setEnabled(true);
    QStringList problems;
    Start(QStringLiteral("telvor3"), QStringLiteral("setup.exe"), problems);
    m_Third = true;
    Report(problems);
}

void TForm1::Button4Click()
{
    QStringList problems;
    Start(QStringLiteral("teachers"), QStringLiteral("setup.exe"), problems);
    m_Teachers = true;
    Report(problems);
}

void TForm1::Button5Click()
{
    close();
}

void TForm1::Button6Click()
{
    QStringList problems;
    Start(QStringLiteral("tv2"), QStringLiteral("inittelvor.exe"), problems);
    // The shared files are copied whether or not inittelvor.exe started.
    const SharedFilesOutcome files = m_Medium.CopySharedFiles();
    problems << files.Problems;
    // Exit opens here only after all four operations. When main queues this at start-up, the three
    // package flags are still false, so the exit stays as it was.
    if (files.Completed && m_First && m_Second && m_Third && m_Teachers)
        Button5->setEnabled(true);
    Report(problems);
}
