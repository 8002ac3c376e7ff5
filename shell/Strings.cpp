// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Strings.h"

#include <map>

namespace {
const std::map<int, QString>& Table()
{
    static const std::map<int, QString> table{
        {101, QStringLiteral("Δημιουργία Χάρτη")},
        {102, QStringLiteral("Επιλέξτε ποιές από τις παρακάτω πληροφορίες θα θέλατε να περιλαμβάνει ο χάρτης")},
        {103, QStringLiteral("Ανάλυση")},
        {104, QStringLiteral("Επιλέξτε την παράμετρο με την οποία θα ασχοληθείτε")},
        {105, QStringLiteral("Πληθυσμός γειτονιάς")},
        {106, QStringLiteral("Εισόδημα γειτονιάς")},
        {108, QStringLiteral("Εισόδημα")},
        {109, QStringLiteral("Κάτοικοι")},
        {110, QStringLiteral("Ο πληθυσμός της γειτονιάς")},
        {111, QStringLiteral("είναι")},
        {112, QStringLiteral("κάτοικοι")},
        {113, QStringLiteral("Το εισόδημα της γειτονιάς")},
        {114, QStringLiteral("χιλιάδες δραχμές")},
        {115, QStringLiteral("Telvor 2ο (Προσφορά - Ζήτηση)")},
        {116, QStringLiteral("Version 1.00")},
        {117, QStringLiteral("Δημιουργία χάρτη")},
        {118, QStringLiteral("Επεξεργασία χάρτη")},
        {119, QStringLiteral("Αποτελέσματα")},
        {120, QStringLiteral("Ανάλυση των αποτελεσμάτων")},
        {121, QStringLiteral("Βοήθεια")},
        {122, QStringLiteral("Πληθυσμός")},
        {123, QStringLiteral("Εισόδημα")},
        {124, QStringLiteral("Κατηγορία Πολυκαταστήματος")},
        {125, QStringLiteral("Τιμή Προϊόντος")},
        {126, QStringLiteral("Εποχικότητα")},
        {127, QStringLiteral("Επιλέξτε κατηγορία πολυκαταστήματος")},
        // The first letter of 128 is a Latin N, as the text has always been.
        {128, QStringLiteral("Nέα τιμή του πολυκαταστήματος")},
        {129, QStringLiteral("Γ")},
        {130, QStringLiteral("Π")},
        {131, QStringLiteral("Καταναλωτές")},
        {133, QStringLiteral("Αποτελέσματα εργασίας")},
        {134, QStringLiteral("Αδύνατη η μεταφορά των στοιχείων στο Excel")},
        {135, QStringLiteral("Μεταβολή ζήτησης γειτονιάς")},
        {136, QStringLiteral("Εξυπηρέτηση")},
        {137, QStringLiteral("Ποσοστό κάλυψης από το συνολικό πληθυσμό")},
        {138, QStringLiteral("Πληθυσμιακή κατηγορία γειτονιάς")},
        {139, QStringLiteral("Εισοδηματική κατηγορία γειτονιάς ")},
        {140, QStringLiteral("Ποσοστό κάλυψης από το συνολικό εισόδημα")},
        {141, QStringLiteral("(Δρχ)")},
        {142, QStringLiteral("Ποσοστά εξυπηρέτησης πολυκαταστημάτων ανά περιοχή")},
        {144, QStringLiteral("Σημεία πώλησης προϊόντος")},
        {145, QStringLiteral("Καταναλωτές")},
        {146, QStringLiteral("Εισόδημα")},
    };
    return table;
}
}

QString LoadResString(int id)
{
    const auto& t = Table();
    const auto it = t.find(id);
    return it == t.end() ? QString() : it->second;
}
