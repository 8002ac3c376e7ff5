// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The bottom toolbar of the main, map and analysis screens: an 800-pixel
// strip with five picture buttons - general help, back to the main screen,
// two slots that start programs of the teacher's choice, and exit. The
// slots keep their programs in the per-user settings (application
// "telvor2", section "Programs", keys "2Prg" and "3Prg"); a slot is chosen
// on its first use, or again with Shift and Ctrl held while pressing it.
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class BarControl : public QWidget {
    Q_OBJECT
public:
    // Placed at the bottom of an 800 by 600 screen: (0, 549), 800 by 51.
    explicit BarControl(QWidget* parent = nullptr);
    // The toolbar's picture (a compiled-in one), which the start reads ahead.
    static QString PictureFile() { return QStringLiteral(":/toolbar/bar.png"); }

    // Asks for a slot's program and stores it under "<i>Prg"; true when one
    // was chosen and stored, false when the choice was cancelled or failed.
    bool GetShellProg(short i);

    // The stored program of a slot; empty when none is stored.
    static QString StoredProgram(int slot);

    // The filter the program chooser is given.
    static const QString ProgramFilter;

    // The ways out of the program, replaceable for tests. The chooser gets
    // the filter ("description|pattern") and returns the chosen file or
    // nothing when cancelled; the starter starts a program with its
    // arguments (never through a shell) and says whether it started.
    using Chooser = std::function<std::optional<QString>(QWidget* parent, const QString& filter)>;
    using Starter = std::function<bool(const QString& program, const QStringList& arguments)>;
    static void SetProgramChooser(Chooser chooser);
    static void SetProcessStarter(Starter starter);

    // The picture area of button i (0 to 4), and the picture it shows now
    // (the pressed look, or a null image when released).
    QWidget* imgBtn(int i) const;
    const QImage& ButtonPicture(int i) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    class PictureArea;
    void imgBtn_MouseDown(int i, Qt::KeyboardModifiers modifiers);
    void imgBtn_MouseUp(int i);
    void imgBtn_Click(int i);
    void StartSlotProgram(int i);

    QImage m_picture;
    std::array<PictureArea*, 5> m_imgBtn{};
    QWidget* m_frame = nullptr;
};
