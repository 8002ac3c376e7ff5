// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BarControl.h"
#include "HandCursor.h"
#include "Accessible.h"
#include "AppPath.h"
#include "ImageFile.h"
#include "StartOptions.h"
#include "Form.h"
#include "RunTimeError.h"
#include "ScreenFlow.h"
#include "mdlGeneral.h"
#include "mdlMAIN.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include "MsgBox.h"
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <fcntl.h>
#include <unistd.h>

namespace {

// imgBtn(0) to imgBtn(4): help, main screen, slot 2, slot 3, exit.
// What each picture does, for screen readers.
const char* const kNames[5] = {
    QT_TRANSLATE_NOOP("BarControl", "Βοήθεια για το πρόγραμμα"), QT_TRANSLATE_NOOP("BarControl", "Αρχική οθόνη"),
    QT_TRANSLATE_NOOP("BarControl", "Πρόγραμμα 2"), QT_TRANSLATE_NOOP("BarControl", "Πρόγραμμα 3"),
    QT_TRANSLATE_NOOP("BarControl", "Έξοδος από το πρόγραμμα")};

const QRect kAreas[5] = {
    QRect(19, 11, 101, 39),  QRect(200, 10, 95, 44), QRect(386, 10, 52, 41),
    QRect(569, 10, 103, 41), QRect(739, 11, 53, 35),
};

QString SlotKey(int slot)
{
    return QStringLiteral("Programs/") + QString::number(slot) + QStringLiteral("Prg");
}

// "description|pattern|..." as the file dialog takes it: one
// "description (patterns)" per pair.
QString DialogFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        entries << (parts[i].contains(QLatin1Char('('))
                        ? parts[i]
                        : parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    // Programs on this system seldom end in .exe: the chooser also offers
    // every file, so a teacher can pick one without typing its path.
    entries << QCoreApplication::translate("BarControl", "Όλα τα αρχεία (*)");
    return entries.join(QStringLiteral(";;"));
}

BarControl::Chooser& ChooserHook()
{
    static BarControl::Chooser chooser = [](QWidget* parent, const QString& filter) -> std::optional<QString> {
        // On the heap and watched, like the message boxes: a window that
        // goes away under the open dialog takes it along instead of freeing
        // it twice.
        QPointer<QFileDialog> dialog = new QFileDialog(parent, QCoreApplication::translate("BarControl", "Άνοιγμα"),
                                                       QString(), DialogFilter(filter));
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        const bool chosen = dialog->exec() == QDialog::Accepted;
        if (!dialog)
            return std::nullopt;
        const QStringList files = dialog->selectedFiles();
        delete dialog.data();
        if (!chosen || files.isEmpty() || files.first().isEmpty())
            return std::nullopt;
        return files.first();
    };
    return chooser;
}

// Marks every descriptor above standard error close-on-exec, ours and any
// the program was started with, so that a program it starts gets nothing
// else: no lock, socket or database of this process.
void CloseOnExecAboveStandardError()
{
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    // Kernels before 5.11 know no CLOSE_RANGE_CLOEXEC.
    const QStringList open =
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : open)
        if (const int fd = name.toInt(); fd > 2)
            ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
}

BarControl::Starter& StarterHook()
{
    static BarControl::Starter starter = [](const QString& program, const QStringList& arguments) {
        CloseOnExecAboveStandardError();
        return QProcess::startDetached(program, arguments);
    };
    return starter;
}

// The per-user settings store of the program.
const QString kSettingsApp = QStringLiteral("telvor2");

// Label1: the thin frame one pixel inside the control's edge, over the
// strip and the button pictures alike.
class FrameLabel : public QWidget {
public:
    explicit FrameLabel(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("Label1"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(QColor(0x10, 0x10, 0x10), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(0, 0, width() - 1, height() - 1));
    }
};

} // namespace

// One picture area over a button face: shows its picture (empty while
// released) and reports presses, releases and completed clicks.
class BarControl::PictureArea : public QWidget {
public:
    PictureArea(BarControl& bar, int index) : QWidget(&bar), m_bar(bar), m_index(index) {}
    QImage picture;

    void SetPicture(const QImage& image)
    {
        picture = image;
        update();
    }
    // The press that re-chose a slot's program ends without a click.
    void CancelClick() { m_armed = false; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (picture.isNull())
            return;
        QPainter p(this);
        DrawPicture(p, QPointF(0, 0), picture, SharpVariantOf(picture));
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        m_armed = true;
        RunGuarded([&] { m_bar.imgBtn_MouseDown(m_index, e->modifiers()); });
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const bool click = m_armed && rect().contains(e->position().toPoint());
        m_armed = false;
        QPointer<BarControl> bar(&m_bar);
        RunGuarded([&] {
            m_bar.imgBtn_MouseUp(m_index);
            if (click && bar)
                m_bar.imgBtn_Click(m_index);
        });
    }
    void mouseDoubleClickEvent(QMouseEvent*) override
    {
        // The second press of a double click: no pressed look and no
        // second action.
        m_armed = false;
    }
    // From the keyboard (reached with Tab only): Enter pressed, or Space
    // released, acts as a click, with the pressed picture while Space is held.
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            e->accept();
            RunGuarded([this] { m_bar.imgBtn_Click(m_index); });
            return;
        }
        if (e->key() == Qt::Key_Space) {
            e->accept();
            if (!e->isAutoRepeat())
                SetPicture(g_BarPictures[size_t(m_index)]);
            return;
        }
        QWidget::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
            e->accept();
            QPointer<BarControl> bar(&m_bar);
            RunGuarded([&] {
                m_bar.imgBtn_MouseUp(m_index);
                if (bar)
                    m_bar.imgBtn_Click(m_index);
            });
            return;
        }
        QWidget::keyReleaseEvent(e);
    }

private:
    BarControl& m_bar;
    int m_index;
    bool m_armed = false;
};

const QString BarControl::ProgramFilter = QStringLiteral("Applications (*.exe)|*.exe");

void BarControl::SetProgramChooser(Chooser chooser)
{
    ChooserHook() = std::move(chooser);
}
void BarControl::SetProcessStarter(Starter starter)
{
    StarterHook() = std::move(starter);
}

BarControl::BarControl(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BarControl1"));
    setGeometry(0, 549, 800, 51);
    // The strip with all five buttons released, built in with the artwork.
    m_picture = ReadImageAs(ResourceInLanguage(PictureFile()), "png");
    const QCursor cursor = HandCursor();
    for (int i = 0; i < 5; ++i) {
        m_imgBtn[i] = new PictureArea(*this, i);
        m_imgBtn[i]->setObjectName(QStringLiteral("imgBtn%1").arg(i));
        m_imgBtn[i]->setGeometry(kAreas[i]);
        m_imgBtn[i]->setCursor(cursor);
        m_imgBtn[i]->setFocusPolicy(Qt::TabFocus);
        Accessible::SetPressAction(m_imgBtn[i], [this, i] { imgBtn_Click(i); });
        m_imgBtn[i]->setAccessibleName(QCoreApplication::translate("BarControl", kNames[i]));
    }
    m_frame = new FrameLabel(this);
    m_frame->setGeometry(1, 1, width() - 2, height() - 2);
    m_frame->raise();
}

void BarControl::resizeEvent(QResizeEvent*)
{
    if (m_frame)
        m_frame->setGeometry(1, 1, width() - 2, height() - 2);
}

QWidget* BarControl::imgBtn(int i) const
{
    return m_imgBtn.at(size_t(i));
}

const QImage& BarControl::ButtonPicture(int i) const
{
    return m_imgBtn.at(size_t(i))->picture;
}

void BarControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_picture.isNull())
        p.fillRect(rect(), QColor(0x1f, 0x46, 0x78));
    else
        DrawPicture(p, QPointF(0, 0), m_picture, SharpVariantOf(m_picture));
}

QString BarControl::StoredProgram(int slot)
{
    const QSettings settings(kSettingsApp, kSettingsApp);
    return settings.value(SlotKey(slot)).toString();
}

bool BarControl::GetShellProg(short i)
{
    // Cancelling, like any failure, stores nothing.
    try {
        const std::optional<QString> chosen = ChooserHook()(window(), ProgramFilter);
        if (!chosen || chosen->isEmpty())
            return false;
        QSettings settings(kSettingsApp, kSettingsApp);
        settings.setValue(SlotKey(i), *chosen);
        settings.sync();
        return settings.status() == QSettings::NoError;
    } catch (...) {
        return false;
    }
}

void BarControl::imgBtn_MouseDown(int i, Qt::KeyboardModifiers modifiers)
{
    m_imgBtn[size_t(i)]->SetPicture(g_BarPictures[size_t(i)]);
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    if (shift && ctrl && !alt) {
        // Choose the slot's program anew; the press ends here.
        imgBtn_MouseUp(i);
        m_imgBtn[size_t(i)]->CancelClick();
        GetShellProg(short(i));
    }
}

void BarControl::imgBtn_MouseUp(int i)
{
    m_imgBtn[size_t(i)]->SetPicture(QImage());
}

void BarControl::imgBtn_Click(int i)
{
    QPointer<QWidget> parent(window());
    try {
        switch (i) {
        case 0:
            Flow().HelpRequested(QStringLiteral("2oTelvor.htm"));
            break;
        case 1:
            UnloadAllButMain();
            Flow().HomeRequested();
            break;
        case 2:
        case 3:
            StartSlotProgram(i);
            break;
        case 4:
            UnloadAllForms();
            break;
        default:
            break;
        }
    } catch (const RunTimeError& e) {
        MsgBox(parent, QMessageBox::Critical, e.Message());
    } catch (const std::exception& e) {
        MsgBox(parent, QMessageBox::Critical, RunTimeError::Unexpected(e).Message());
    }
}

void BarControl::StartSlotProgram(int i)
{
    QString program = StoredProgram(i);
    if (program.isEmpty()) {
        imgBtn_MouseUp(i);
        if (!GetShellProg(short(i)))
            return;
        program = StoredProgram(i);
    }
    // Slot 3 passes this program's own arguments on, each as it came, but
    // for the options this program takes for itself.
    QStringList arguments;
    if (i == 3)
        arguments = ArgumentsToPassOn(QCoreApplication::arguments());

    // The stored path is the program itself, spaces and all; a program that
    // is gone or cannot be run starts nothing, and the path stays stored.
    const QFileInfo info(program);
    if (!info.exists())
        throw RunTimeError::FileNotFound(program);
    if (!info.isFile() || !info.isExecutable())
        throw RunTimeError(
            ErrNo::InvalidProcedureCall,
            QCoreApplication::translate("BarControl", "Το «%1» δεν είναι πρόγραμμα που μπορεί να ξεκινήσει (%2).")
                .arg(QFileInfo(program).fileName(), program));
    if (!StarterHook()(program, arguments))
        throw RunTimeError(ErrNo::InvalidProcedureCall,
                           QCoreApplication::translate("BarControl", "Το πρόγραμμα «%1» δεν μπόρεσε να ξεκινήσει (%2).")
                               .arg(QFileInfo(program).fileName(), program));
}
