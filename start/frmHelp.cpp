// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmHelp.h"
#include "Skin.h"
#include "ImageFile.h"
#include "AppPath.h"
#include "Button.h"
#include "ProgramScreen.h"
#include "Strings.h"
#include "mdlGeneral.h"

#include <algorithm>
#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QUrl>
#include <QCoreApplication>

namespace {

// The close icon of the title bands: the artwork's faces when they are
// built in, otherwise a plain red square with a white cross of the same
// size, so the viewer can always be closed.
QImage CloseFace(bool down)
{
    const QImage art =
        ReadImageAs(down ? QStringLiteral(":/faces/close_down.png") : QStringLiteral(":/faces/close.png"), "png");
    if (!art.isNull())
        return art;
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(down ? QColor(0x8b, 0x10, 0x10) : QColor(0xd0, 0x20, 0x20));
    for (int i = 4; i < 12; ++i) {
        img.setPixel(i, i, qRgb(255, 255, 255));
        img.setPixel(15 - i, i, qRgb(255, 255, 255));
    }
    return img;
}

PropertyBag CloseButtonProperties()
{
    QImage mask = ReadImageAs(QStringLiteral(":/faces/close_mask.png"), "png");
    if (mask.isNull()) {
        mask = QImage(16, 16, QImage::Format_RGB32);
        mask.fill(Qt::red); // no pixel of the mask colour: the whole square
    }
    PropertyBag bag{{QStringLiteral("maskcolor"), OleColors::Blue},
                    {QStringLiteral("maskpicture"), mask},
                    {QStringLiteral("picture"), CloseFace(false)},
                    {QStringLiteral("picturedown"), CloseFace(true)}};
    // The hand, its hot spot at the fingertip.
    const QImage hand = ReadImageAs(QStringLiteral(":/cursors/hand.png"), "png");
    if (!hand.isNull()) {
        bag.WriteProperty(QStringLiteral("mouseicon"), QVariant::fromValue(QCursor(QPixmap::fromImage(hand), 5, 0)));
        bag.WriteProperty(QStringLiteral("mousepointer"), 99);
    }
    return bag;
}

// The window the viewer opens over: the active one, or else the screen
// loaded last that is on view.
QWidget* OpenerWindow(const QWidget* self)
{
    QWidget* active = QApplication::activeWindow();
    if (active && active != self && active->isVisible())
        return active;
    const auto& forms = Forms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        if (!(*it)->IsLoaded())
            continue;
        QWidget* w = (*it)->Window();
        if (w != self && w->isVisible())
            return w;
    }
    return nullptr;
}

} // namespace

QString HelpPageNotFoundHtml(const QString& page, const QString& folder)
{
    return QCoreApplication::translate(
               "frmHelp",
               "<html><body style=\"font-family: 'DejaVu Sans', sans-serif; margin: 24px;\">"
               "<h2 style=\"color: #8b1a1a;\">Η σελίδα δεν βρέθηκε</h2>"
               "<p style=\"font-size: 11pt;\">Η σελίδα βοήθειας «<b>%1</b>» δεν υπάρχει στον φάκελο της "
               "βοήθειας του προγράμματος:</p>"
               "<p style=\"font-size: 10pt; color: #404040;\">%2</p>"
               "<p style=\"font-size: 11pt;\">Η εγκατάσταση του προγράμματος μπορεί να είναι ελλιπής. "
               "Κλείστε αυτό το παράθυρο με το κουμπί κλεισίματος πάνω δεξιά.</p>"
               "</body></html>")
        .arg(page.toHtmlEscaped(), folder.toHtmlEscaped());
}

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setOpenExternalLinks(true);
    // A text cursor the arrow keys move, line by line: what a screen reader
    // follows to read the page. Without it the keys only scroll, unheard.
    setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
    // A screen reader names the page by its title, also after a link.
    connect(this, &QTextBrowser::sourceChanged, this, [this] { setAccessibleName(documentTitle()); });
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    QVariant resource = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::HtmlResource || resource.typeId() != QMetaType::QByteArray)
        return resource;
    // Worked on byte for byte (Latin-1 maps each byte to one character), so
    // the page's own encoding is kept whatever it is.
    QString page = QString::fromLatin1(resource.toByteArray());
    static const QRegularExpression span(QStringLiteral("((?:col|row)span\\s*=\\s*[\"']?\\s*)(\\d+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    qsizetype from = 0;
    QRegularExpressionMatch m;
    while ((m = span.match(page, from)).hasMatch()) {
        const QString digits = m.captured(2);
        bool ok = false;
        const int value = digits.toInt(&ok);
        if (!ok || value > kMaxCellSpan) {
            const QString limited = QString::number(kMaxCellSpan);
            page.replace(m.capturedStart(2), digits.size(), limited);
            from = m.capturedStart(2) + limited.size();
        } else {
            from = m.capturedEnd(2);
        }
    }
    return page.toLatin1();
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    if (!name.isLocalFile()) {
        QTextBrowser::doSetSource(name, type);
        return;
    }
    const QString resolved = ResolvePath(name.toLocalFile());
    m_requested = resolved;
    const QFileInfo info(resolved);
    m_missing = !info.isFile();
    if (m_missing) {
        // The browser itself would only warn and show an empty page.
        setHtml(HelpPageNotFoundHtml(info.fileName(), info.absolutePath()));
        return;
    }
    QUrl url = QUrl::fromLocalFile(resolved);
    url.setFragment(name.fragment());
    QTextBrowser::doSetSource(url, type);
}

void frmHelp::Form_Load()
{
    FormWindow* w = Window();
    // 1-2. The background, and the window at exactly its size.
    SetPicture(QStringLiteral("\\Image\\frmhelp.bmp"));
    w->setFixedSize(Picture().size());

    // 3. The caption.
    lblCaption = new QLabel(LoadResString(121), w);
    SetTitle(lblCaption->text());
    QFont captionFont = lblCaption->font();
    captionFont.setBold(true);
    captionFont.setPointSizeF(10);
    lblCaption->setFont(captionFont);
    SetPlainColours(lblCaption, Qt::white);
    lblCaption->setGeometry(26, 3, 400, 18);

    wbHelp = new HelpBrowser(w);
    wbHelp->setGeometry(14, 28, 572, 438);

    btnClose = new Button(w);
    btnClose->ReadProperties(CloseButtonProperties());
    btnClose->move(569, 5);
    btnClose->setFocusPolicy(Qt::StrongFocus);
    btnClose->setClickOnKeys(true);
    btnClose->setAccessibleName(QCoreApplication::translate("frmHelp", "Κλείσιμο"));
    QObject::connect(btnClose, &Button::Click, [this] { Unload(); });
    // Escape closes the viewer, as it closes every window opened over a screen.
    CloseOnEscape();

    // Centred on the window that opened it, and wholly on the screen: centred
    // on a small window near an edge (a chooser) it would hang over the edge
    // with its close button out of the pupil's reach, and it is modal.
    const QRect frame(QPoint(), w->size());
    if (QWidget* opener = OpenerWindow(w)) {
        w->move(opener->geometry().center() - frame.center());
    } else {
        w->move(ProgramScreenRect().center() - frame.center());
    }
    const QRect area = ProgramScreenRect();
    w->move(std::clamp(w->x(), area.left(), std::max(area.left(), area.right() + 1 - w->width())),
            std::clamp(w->y(), area.top(), std::max(area.top(), area.bottom() + 1 - w->height())));

    // 4. The page.
    wbHelp->setSource(QUrl::fromLocalFile(AppFileInLanguage(QStringLiteral("Help\\") + FileName)));
    if (wbHelp->documentTitle().isEmpty())
        wbHelp->setAccessibleName(lblCaption->text());
    wbHelp->setFocus();
}
