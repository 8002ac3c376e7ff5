// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dataEnv.h"

#include <QCoreApplication>

namespace {
// The SQL texts of the commands, each line as written, joined by CR LF.
QString Lines(std::initializer_list<const char*> lines, const char* ending = "")
{
    // Puts CR LF only between lines, never before the first one, then adds the ending once.
    // Lines({"A", "B"}) gives "A\r\nB", and with ending "\r\n" it gives "A\r\nB\r\n".
    QString text;
    bool first = true;
    for (const char* line : lines) {
        if (!first)
            text += QStringLiteral("\r\n");
        text += QString::fromUtf8(line);
        first = false;
    }
    // Colors and Pososta pass CR LF as their ending, so their SQL text ends with a line break; the
    // others end on their last line.
    return text + QString::fromUtf8(ending);
}

// One command's definition. name is what Command() matches. For a Table kind, source is the table
// name; for Sql it is the query text. rowTable is the text error messages use for a row, and
// keyField names the field that identifies a row; it is empty for Colors.
struct CommandDef {
    const char* name;
    CommandKind kind;
    QString source;
    LockType lock;
    const char* rowTable; // what error messages name a row by
    const char* keyField;
};

// The position of each entry is the index the rs accessors in dataEnv.h use, SuperCategories at 0
// through Pososta at 10. Reordering entries would make those accessors return the wrong recordset.
// The table is built once, on the first call.
const std::array<CommandDef, dataEnv::CommandCount>& Commands()
{
    static const std::array<CommandDef, dataEnv::CommandCount> commands = {{
        {"SuperCategories", CommandKind::Table, QStringLiteral("tbl_SuperCategories"), LockType::Optimistic,
         "tbl_SuperCategories", "Supercode"},
        {"Super", CommandKind::Table, QStringLiteral("tbl_Super"), LockType::Optimistic, "tbl_Super", "code"},
        {"Neighborhood", CommandKind::Table, QStringLiteral("tbl_Neighborhood"), LockType::Optimistic,
         "tbl_Neighborhood", "Code"},
        {"Categ1", CommandKind::Sql,
         Lines({"SELECT tbl_Super.code, tbl_Super.categ1, tbl_SuperCategories.prec1, tbl_SuperCategories.prec2, "
                "tbl_SuperCategories.prec3, tbl_SuperCategories.prec4, tbl_SuperCategories.prec5, "
                "tbl_SuperCategories.prec6, tbl_SuperCategories.prec7",
                "FROM tbl_Super LEFT JOIN tbl_SuperCategories ON (tbl_Super.categ1 = tbl_SuperCategories.categcode) "
                "AND (tbl_Super.code = tbl_SuperCategories.Supercode)",
                "ORDER BY tbl_Super.code"}),
         LockType::Optimistic,
         QT_TRANSLATE_NOOP("dataEnv", "tbl_SuperCategories (πολυκατάστημα στην αρχική του κατηγορία)"), "code"},
        {"Categ2", CommandKind::Sql,
         Lines({"SELECT tbl_Super.code, tbl_Super.categ2, tbl_SuperCategories.categcode, tbl_SuperCategories.prec1, "
                "tbl_SuperCategories.prec2, tbl_SuperCategories.prec3, tbl_SuperCategories.prec4, "
                "tbl_SuperCategories.prec5, tbl_SuperCategories.prec6, tbl_SuperCategories.prec7",
                "FROM tbl_Super LEFT JOIN tbl_SuperCategories ON (tbl_Super.categ2 = tbl_SuperCategories.categcode) "
                "AND (tbl_Super.code = tbl_SuperCategories.Supercode)",
                "ORDER BY tbl_Super.code"}),
         LockType::Optimistic,
         QT_TRANSLATE_NOOP("dataEnv", "tbl_SuperCategories (πολυκατάστημα στην τρέχουσα κατηγορία του)"), "code"},
        {"SpCoord", CommandKind::Sql,
         Lines({"SELECT tbl_SuperCategories.Supercode, tbl_SuperCategories.categcode, tbl_SuperCategories.radial, "
                "tbl_Super.x, tbl_Super.y",
                "FROM tbl_Super LEFT JOIN tbl_SuperCategories ON (tbl_Super.code = tbl_SuperCategories.Supercode) "
                "AND (tbl_Super.categ2 = tbl_SuperCategories.categcode)",
                "ORDER BY tbl_SuperCategories.Supercode"}),
         LockType::Optimistic,
         QT_TRANSLATE_NOOP("dataEnv", "tbl_Super / tbl_SuperCategories (πολυκατάστημα στην τρέχουσα κατηγορία του)"),
         "Supercode"},
        {"Colors", CommandKind::Sql,
         Lines({"SELECT tbl_ColorLimits.l1, tbl_ColorLimits.l2, tbl_Colors.red, tbl_Colors.green, tbl_Colors.blue",
                "FROM tbl_Colors LEFT JOIN tbl_ColorLimits ON tbl_Colors.id = tbl_ColorLimits.colid"},
               "\r\n"),
         LockType::ReadOnly, "tbl_Colors / tbl_ColorLimits", ""},
        {"PlithColor", CommandKind::Sql,
         Lines({"SELECT tbl_ColorLimits.colid, tbl_ColorLimits.l1, tbl_ColorLimits.l2, tbl_Colors.red, "
                "tbl_Colors.green, tbl_Colors.blue",
                "FROM tbl_Colors INNER JOIN tbl_ColorLimits ON tbl_Colors.id = tbl_ColorLimits.colid",
                "ORDER BY tbl_ColorLimits.colid"}),
         LockType::ReadOnly, "tbl_Colors / tbl_ColorLimits", "colid"},
        {"IncColor", CommandKind::Sql,
         Lines({"SELECT tbl_ColorlimIncome.colid, tbl_ColorlimIncome.l1, tbl_ColorlimIncome.l2, "
                "tbl_ColorsIncome.red, tbl_ColorsIncome.green, tbl_ColorsIncome.blue",
                "FROM tbl_ColorsIncome INNER JOIN tbl_ColorlimIncome ON tbl_ColorsIncome.id = "
                "tbl_ColorlimIncome.colid"}),
         LockType::ReadOnly, "tbl_ColorsIncome / tbl_ColorlimIncome", "colid"},
        {"CircColor", CommandKind::Sql,
         Lines({"SELECT tbl_ColorCircleLim.colid, tbl_ColorCircleLim.l1, tbl_ColorCircleLim.l2, "
                "tbl_ColorCircle.red, tbl_ColorCircle.green, tbl_ColorCircle.blue",
                "FROM tbl_ColorCircle INNER JOIN tbl_ColorCircleLim ON tbl_ColorCircle.id = "
                "tbl_ColorCircleLim.colid"}),
         LockType::ReadOnly, "tbl_ColorCircle / tbl_ColorCircleLim", "colid"},
        {"Pososta", CommandKind::Sql,
         Lines({"SELECT tbl_Super.code, tbl_Super.categ2, tbl_SuperCategories.prec1, tbl_SuperCategories.prec2, "
                "tbl_SuperCategories.prec3, tbl_SuperCategories.prec4, tbl_SuperCategories.prec5, "
                "tbl_SuperCategories.prec6, tbl_SuperCategories.prec7",
                "FROM tbl_Super LEFT JOIN tbl_SuperCategories ON (tbl_Super.categ2 = tbl_SuperCategories.categcode) "
                "AND (tbl_Super.code = tbl_SuperCategories.Supercode)",
                "ORDER BY tbl_Super.code;"},
               "\r\n"),
         LockType::ReadOnly,
         QT_TRANSLATE_NOOP("dataEnv", "tbl_SuperCategories (πολυκατάστημα στην τρέχουσα κατηγορία του)"), "code"},
    }};
    return commands;
}

// Returns a reference to one function-local pointer, so SharedDataEnv and ResetSharedDataEnv read
// and write the same slot. It is null before the first SharedDataEnv and after each reset.
dataEnv*& SharedInstance()
{
    static dataEnv* instance = nullptr;
    return instance;
}
}

// Builds the recordset for command i into m_rs[i], each on this instance's own connection.
// rowTable is translated here in the "dataEnv" context, while QT_TRANSLATE_NOOP in the table only
// marks the texts. The messages therefore follow the translation installed when the instance is
// built.
dataEnv::dataEnv()
{
    const auto& commands = Commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const CommandDef& c = commands[i];
        m_rs[i] = std::make_unique<Recordset>(m_cnn, QString::fromLatin1(c.name), c.kind, c.source, c.lock,
                                              QCoreApplication::translate("dataEnv", c.rowTable),
                                              QString::fromLatin1(c.keyField));
    }
}

// Every recordset is closed before the connection it was built on.
dataEnv::~dataEnv()
{
    for (auto& rs : m_rs)
        rs->Close();
    m_cnn.Close();
}

// A linear search over the eleven names that compares whole names without regard to case, so
// "super" finds Super and not SuperCategories. The pointer is not owned by the caller and lasts as
// long as this instance.
Recordset* dataEnv::Command(const QString& name)
{
    for (auto& rs : m_rs)
        if (rs->Name().compare(name, Qt::CaseInsensitive) == 0)
            return rs.get();
    return nullptr;
}

// The instance is created lazily on the first call. The post routine is registered only when an
// application object already exists; otherwise the instance stays until ResetSharedDataEnv is
// called. A further registration after a reset is harmless, because resetting an empty slot
// deletes a null pointer.
dataEnv& SharedDataEnv()
{
    dataEnv*& instance = SharedInstance();
    if (!instance) {
        instance = new dataEnv();
        // Closed while the application object ends, before the SQL driver
        // goes away.
        if (QCoreApplication::instance())
            qAddPostRoutine(&ResetSharedDataEnv);
    }
    return *instance;
}

// Nulling the slot after the delete makes the next SharedDataEnv build a fresh instance, and a
// call with no instance does nothing.
void ResetSharedDataEnv()
{
    dataEnv*& instance = SharedInstance();
    delete instance;
    instance = nullptr;
}
