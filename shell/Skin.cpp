// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Skin.h"
#include "AppPath.h"
#include "ImageFile.h"
#include "Button.h"
#include "HandCursor.h"

#include <QFile>
#include <QLabel>
#include <QPalette>
#include <QCoreApplication>

namespace {
// The resources of one face, plus the colour handed to the button's setMaskColor.
struct FaceData {
    const char* face; // resource of the normal face
    const char* down; // resource of the pressed face
    const char* mask; // resource of the mask
    OleColor maskColor;
};

// Maps each Face to its three resources and mask colour. Close, Help and Info each have their own
// mask file. Command faces share one mask, and so do dialog faces. Choice and answer faces share
// the choice mask.
FaceData DataOf(Face f)
{
    switch (f) {
    case Face::Close:
        return {":/faces/close.png", ":/faces/close_down.png", ":/faces/close_mask.png", 16711680};
    case Face::Help:
        return {":/faces/help.png", ":/faces/help_down.png", ":/faces/help_mask.png", 255};
    case Face::Info:
        return {":/faces/info.png", ":/faces/info_down.png", ":/faces/info_mask.png", 0};
    case Face::Analyse:
        return {":/faces/cmd_analyse.png", ":/faces/cmd_analyse_down.png", ":/faces/command_mask.png", 255};
    case Face::CreateMap:
        return {":/faces/cmd_createmap.png", ":/faces/cmd_createmap_down.png", ":/faces/command_mask.png", 255};
    case Face::Back:
        return {":/faces/cmd_back.png", ":/faces/cmd_back_down.png", ":/faces/command_mask.png", 255};
    case Face::ChoicePopulation:
        return {":/faces/choice_population.png", ":/faces/choice_population_down.png", ":/faces/choice_mask.png", 255};
    case Face::ChoiceIncome:
        return {":/faces/choice_income.png", ":/faces/choice_income_down.png", ":/faces/choice_mask.png", 255};
    case Face::ChoiceCategory:
        return {":/faces/choice_category.png", ":/faces/choice_category_down.png", ":/faces/choice_mask.png", 255};
    case Face::ChoicePrice:
        return {":/faces/choice_price.png", ":/faces/choice_price_down.png", ":/faces/choice_mask.png", 255};
    case Face::ChoiceSeason:
        return {":/faces/choice_season.png", ":/faces/choice_season_down.png", ":/faces/choice_mask.png", 255};
    case Face::AnswerPopulation:
        return {":/faces/answer_population.png", ":/faces/answer_population_down.png", ":/faces/choice_mask.png", 255};
    case Face::AnswerIncome:
        return {":/faces/answer_income.png", ":/faces/answer_income_down.png", ":/faces/choice_mask.png", 255};
    case Face::DialogFirstPrice:
        return {":/faces/dlg_firstprice.png", ":/faces/dlg_firstprice_down.png", ":/faces/dialog_mask.png", 255};
    case Face::DialogOK:
        return {":/faces/dlg_ok.png", ":/faces/dlg_ok_down.png", ":/faces/dialog_mask.png", 255};
    case Face::DialogCancel:
        return {":/faces/dlg_cancel.png", ":/faces/dlg_cancel_down.png", ":/faces/dialog_mask.png", 255};
    case Face::Worksheet:
        return {":/faces/dlg_worksheet.png", ":/faces/dlg_worksheet_down.png", ":/faces/dialog_mask.png", 255};
    case Face::MyWork:
        return {":/faces/dlg_mywork.png", ":/faces/dlg_mywork_down.png", ":/faces/dialog_mask.png", 255};
    case Face::Print:
        return {":/faces/dlg_print.png", ":/faces/dlg_print_down.png", ":/faces/dialog_mask.png", 255};
    case Face::SavePdf:
        return {":/faces/dlg_savepdf.png", ":/faces/dlg_savepdf_down.png", ":/faces/dialog_mask.png", 255};
    }
    // Reached only for a value outside the listed enumerators. The button then gets empty resource
    // paths and mask colour 0.
    return {"", "", "", 0};
}

// The caption a face's picture carries, for screen readers.
QString NameOf(Face f)
{
    // Captions go through the "Skin" translation context, so a translation file can give them in
    // the program's language.
    switch (f) {
    case Face::Close:
        return QCoreApplication::translate("Skin", "Κλείσιμο");
    case Face::Help:
        return QCoreApplication::translate("Skin", "Βοήθεια");
    case Face::Info:
        return QCoreApplication::translate("Skin", "Πληροφορίες");
    case Face::Analyse:
        return QCoreApplication::translate("Skin", "Ανάλυση");
    case Face::CreateMap:
        return QCoreApplication::translate("Skin", "Δημιουργία χάρτη");
    case Face::Back:
        return QCoreApplication::translate("Skin", "Επιστροφή");
    case Face::ChoicePopulation:
        return QCoreApplication::translate("Skin", "Πληθυσμός");
    case Face::ChoiceIncome:
        return QCoreApplication::translate("Skin", "Εισόδημα");
    case Face::ChoiceCategory:
        return QCoreApplication::translate("Skin", "Κατηγορία Πολυκαταστήματος");
    case Face::ChoicePrice:
        return QCoreApplication::translate("Skin", "Τιμή Προϊόντος");
    case Face::ChoiceSeason:
        return QCoreApplication::translate("Skin", "Εποχικότητα");
    case Face::AnswerPopulation:
        return QCoreApplication::translate("Skin", "Καταναλωτές");
    case Face::AnswerIncome:
        return QCoreApplication::translate("Skin", "Εισόδημα");
    case Face::DialogFirstPrice:
        return QCoreApplication::translate("Skin", "Αρχική Τιμή");
    case Face::DialogOK:
        return QCoreApplication::translate("Skin", "Καταχώρηση");
    case Face::DialogCancel:
        return QCoreApplication::translate("Skin", "Ακύρωση");
    case Face::Worksheet:
        return QCoreApplication::translate("Skin", "Εκτύπωση / PDF");
    case Face::MyWork:
        return QCoreApplication::translate("Skin", "Οι εργασίες μου");
    case Face::Print:
        return QCoreApplication::translate("Skin", "Εκτύπωση");
    case Face::SavePdf:
        return QCoreApplication::translate("Skin", "Αποθήκευση PDF");
    }
    // An unlisted value gives the button an empty accessible name.
    return {};
}

// Reads the resource as PNG. A null image, from a missing or unreadable file, becomes std::nullopt
// instead of an empty picture.
PictureProp Resource(const QString& path)
{
    QImage img = ReadImageAs(path, "png");
    if (img.isNull())
        return std::nullopt;
    return img;
}
}

// Builds a button from a face's data. The mask colour and mask picture are set, then the normal
// and pressed pictures, then the place, cursor, keyboard handling and accessible name. Only the
// two face paths go through ResourceInLanguage.
Button* NewButton(QWidget* parent, Face face, QPoint pos, bool handCursor)
{
    const FaceData d = DataOf(face);
    auto* b = new Button(parent);
    b->setMaskColor(d.maskColor);
    // The faces carry the caption in the program's language; the mask, the
    // button's shape, is one for every language.
    b->setMaskPicture(Resource(QString::fromLatin1(d.mask)));
    b->setPicture(Resource(ResourceInLanguage(QString::fromLatin1(d.face))));
    b->setPictureDown(Resource(ResourceInLanguage(QString::fromLatin1(d.down))));
    b->move(pos);
    // Tracking lets the button receive mouse moves even while no mouse button is held.
    b->setMouseTracking(true);
    if (handCursor)
        b->setCursor(HandCursor());
    // StrongFocus lets both Tab and a click give the button the keyboard, so setClickOnKeys has
    // key presses to act on.
    b->setFocusPolicy(Qt::StrongFocus);
    b->setClickOnKeys(true);
    b->setAccessibleName(NameOf(face));
    return b;
}

// The family is asked for by name. Where it is not installed, Qt's font matching picks another
// family at the given size and weight.
QFont skin::Font(double points, bool bold)
{
    // Fractional sizes such as 9.75 are kept, because setPointSizeF takes a double.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// An invalid colour leaves that palette role as the widget had it. Auto-fill follows the
// background argument. With a valid background, Qt fills the widget's area with the Window colour.
// Without one, nothing is filled, and what lies beneath shows through.
void SetPlainColours(QWidget* w, const QColor& text, const QColor& background)
{
    QPalette pal = w->palette();
    if (text.isValid())
        pal.setColor(QPalette::WindowText, text);
    if (background.isValid())
        pal.setColor(QPalette::Window, background);
    w->setPalette(pal);
    w->setAutoFillBackground(background.isValid());
}

// A one-line caption 18 pixels high, at the given place and width, in bold 9.75-point white text.
// Only the weight and size change, so the family stays the one the label inherits from its parent.
QLabel* NewCaption(QWidget* parent, int width, QPoint pos)
{
    auto* l = new QLabel(parent);
    l->setGeometry(pos.x(), pos.y(), width, 18);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(9.75);
    l->setFont(f);
    SetPlainColours(l, Qt::white);
    // Clearing the attribute makes the label take mouse events itself instead of passing them to
    // the widget beneath it.
    l->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    return l;
}
