// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The help viewer: a modal window showing one HTML page of the program's
// Help folder. The caller sets FileName (the page's name, no folder) and
// shows the screen modally; it opens centred on the caller's window.
#include "Form.h"

#include <QPointer>
#include <QTextBrowser>

class Button;
class QLabel;

// A browser for the local help pages. Page names are matched without regard
// to letter case, and a page that does not exist shows a page-not-found
// notice of our own instead of an empty view.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);
    // The local page asked for last, and whether it was missing.
    const QString& RequestedPage() const { return m_requested; }
    bool PageMissing() const { return m_missing; }

    // Reads a page or a picture; a page's table cells are limited to
    // kMaxCellSpan columns and rows, since a damaged page asking for tens
    // of thousands would take the layout minutes and freeze the program.
    QVariant loadResource(int type, const QUrl& name) override;
    static constexpr int kMaxCellSpan = 100;

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    QString m_requested;
    bool m_missing = false;
};

// The notice shown for a help page that does not exist.
QString HelpPageNotFoundHtml(const QString& page, const QString& folder);

class frmHelp : public Form {
public:
    frmHelp() : Form(QStringLiteral("frmHelp")) {}

    // The page inside the help folder, set by the caller before showing.
    QString FileName;

    // The controls while the screen is loaded.
    QPointer<QLabel> lblCaption;
    QPointer<HelpBrowser> wbHelp;
    QPointer<Button> btnClose;

protected:
    void Form_Load() override;
};
