// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Strings.h"

#include <map>
#include <QCoreApplication>

namespace {
// Built once, on the first call. Each entry holds the untranslated Greek source text.
// QT_TRANSLATE_NOOP only marks a text for extraction under the "Strings" context and leaves the
// pointer unchanged; translation happens in LoadResString. Some numbers have no entry (107, 132,
// 143). Identical texts such as 108, 123 and 146 share one translation, because translation goes
// by context and text, not by number. Entry 116 is not marked, so it is not extracted for
// translation; it is still passed through translate and normally comes back unchanged.
const std::map<int, const char*>& Table()
{
    static const std::map<int, const char*> table{
        {101, QT_TRANSLATE_NOOP("Strings", "Δημιουργία Χάρτη")},
        {102,
         QT_TRANSLATE_NOOP("Strings",
                           "Επιλέξτε ποιές από τις παρακάτω πληροφορίες θα θέλατε να περιλαμβάνει ο χάρτης")},
        {103, QT_TRANSLATE_NOOP("Strings", "Ανάλυση")},
        {104, QT_TRANSLATE_NOOP("Strings", "Επιλέξτε την παράμετρο με την οποία θα ασχοληθείτε")},
        {105, QT_TRANSLATE_NOOP("Strings", "Πληθυσμός γειτονιάς")},
        {106, QT_TRANSLATE_NOOP("Strings", "Εισόδημα γειτονιάς")},
        {108, QT_TRANSLATE_NOOP("Strings", "Εισόδημα")},
        {109, QT_TRANSLATE_NOOP("Strings", "Κάτοικοι")},
        {110, QT_TRANSLATE_NOOP("Strings", "Ο πληθυσμός της γειτονιάς")},
        {111, QT_TRANSLATE_NOOP("Strings", "είναι")},
        {112, QT_TRANSLATE_NOOP("Strings", "κάτοικοι")},
        {113, QT_TRANSLATE_NOOP("Strings", "Το εισόδημα της γειτονιάς")},
        {114, QT_TRANSLATE_NOOP("Strings", "χιλιάδες δραχμές")},
        {115, QT_TRANSLATE_NOOP("Strings", "Telvor 2ο (Προσφορά - Ζήτηση)")},
        {116, "Version 1.00"},
        {117, QT_TRANSLATE_NOOP("Strings", "Δημιουργία χάρτη")},
        {118, QT_TRANSLATE_NOOP("Strings", "Επεξεργασία χάρτη")},
        {119, QT_TRANSLATE_NOOP("Strings", "Αποτελέσματα")},
        {120, QT_TRANSLATE_NOOP("Strings", "Ανάλυση των αποτελεσμάτων")},
        {121, QT_TRANSLATE_NOOP("Strings", "Βοήθεια")},
        {122, QT_TRANSLATE_NOOP("Strings", "Πληθυσμός")},
        {123, QT_TRANSLATE_NOOP("Strings", "Εισόδημα")},
        {124, QT_TRANSLATE_NOOP("Strings", "Κατηγορία Πολυκαταστήματος")},
        {125, QT_TRANSLATE_NOOP("Strings", "Τιμή Προϊόντος")},
        {126, QT_TRANSLATE_NOOP("Strings", "Εποχικότητα")},
        {127, QT_TRANSLATE_NOOP("Strings", "Επιλέξτε κατηγορία πολυκαταστήματος")},
        // The first letter of 128 is a Latin N, as the text has always been.
        {128, QT_TRANSLATE_NOOP("Strings", "Nέα τιμή του πολυκαταστήματος")},
        {129, QT_TRANSLATE_NOOP("Strings", "Γ")},
        {130, QT_TRANSLATE_NOOP("Strings", "Π")},
        {131, QT_TRANSLATE_NOOP("Strings", "Καταναλωτές")},
        {133, QT_TRANSLATE_NOOP("Strings", "Αποτελέσματα εργασίας")},
        {134, QT_TRANSLATE_NOOP("Strings", "Αδύνατη η μεταφορά των στοιχείων στο Excel")},
        {135, QT_TRANSLATE_NOOP("Strings", "Μεταβολή ζήτησης γειτονιάς")},
        {136, QT_TRANSLATE_NOOP("Strings", "Εξυπηρέτηση")},
        {137, QT_TRANSLATE_NOOP("Strings", "Ποσοστό κάλυψης από το συνολικό πληθυσμό")},
        {138, QT_TRANSLATE_NOOP("Strings", "Πληθυσμιακή κατηγορία γειτονιάς")},
        {139, QT_TRANSLATE_NOOP("Strings", "Εισοδηματική κατηγορία γειτονιάς ")},
        {140, QT_TRANSLATE_NOOP("Strings", "Ποσοστό κάλυψης από το συνολικό εισόδημα")},
        {141, QT_TRANSLATE_NOOP("Strings", "(Δρχ)")},
        {142, QT_TRANSLATE_NOOP("Strings", "Ποσοστά εξυπηρέτησης πολυκαταστημάτων ανά περιοχή")},
        {144, QT_TRANSLATE_NOOP("Strings", "Σημεία πώλησης προϊόντος")},
        {145, QT_TRANSLATE_NOOP("Strings", "Καταναλωτές")},
        {146, QT_TRANSLATE_NOOP("Strings", "Εισόδημα")},
    };
    // A reference to the static map, valid for the rest of the program.
    return table;
}
}

QString LoadResString(int id)
{
    const auto& t = Table();
    const auto it = t.find(id);
    // A missing number gives an empty string without any translation lookup. A found text is
    // translated on every call, so a language applied later shows in later calls. The "Strings"
    // context here must match the one used to mark the texts, or the Greek source is returned
    // unchanged.
    return it == t.end() ? QString() : QCoreApplication::translate("Strings", it->second);
}
