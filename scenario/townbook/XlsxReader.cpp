// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "XlsxReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>
#include <QCoreApplication>

#include <zip.h>

#include <cmath>
#include <optional>

namespace {
// The namespace of the r:id attribute on <sheet>. Attributes are matched by this URI rather than
// by prefix, so a workbook that binds it to another prefix is still read.
const QString kRelationshipsNs = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

QString Quoted(const QString& s)
{
    // Wraps a value in Greek quotation marks for messages: A1 becomes «A1».
    return QStringLiteral("«%1»").arg(s);
}

// Reads one .xlsx file, a zip container of XML parts, in a single Run. Run resolves the sheets
// through the workbook and its relationships, loads shared strings and cell styles, then reads
// each sheet's cells. Problems are appended to the caller's list as they are found. m_failed marks
// the part just read as unreadable, and m_stop ends the whole read.
class Reader {
public:
    // The path is kept in the local 8-bit encoding that zip_open takes. problems and limits are
    // held by reference, so both must outlive the Reader.
    Reader(const QString& path, std::vector<XlsxProblem>& problems, const XlsxLimits& limits)
        : m_path(QFile::encodeName(path)), m_problems(problems), m_limits(limits)
    {
    }
    ~Reader()
    {
        if (m_zip)
            zip_discard(m_zip); // opened read-only: nothing to write back
    }
    // Copying is deleted because the destructor discards m_zip; two copies would discard the same
    // handle.
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    std::vector<XlsxSheet> Run()
    {
        std::vector<XlsxSheet> sheets;
        int error = 0;
        // ZIP_CHECKCONS asks libzip to check the container's consistency while opening, so a
        // damaged archive fails here rather than partway through.
        m_zip = zip_open(m_path.constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
        if (!m_zip) {
            Problem({}, {}, NotAZip());
            return sheets;
        }
        // The entry count is checked before any part is inflated, and a container above
        // m_limits.parts is refused as a whole.
        const zip_int64_t entries = zip_get_num_entries(m_zip, 0);
        if (entries > m_limits.parts) {
            Problem({}, {},
                    QCoreApplication::translate("XlsxReader",
                                                "Το βιβλίο εργασίας έχει %1 μέρη μέσα του· ένα βιβλίο αυτού του "
                                                "σεναρίου έχει λίγες δεκάδες. Δεν διαβάστηκε.")
                        .arg(entries));
            return sheets;
        }
        // Only a container without xl/workbook.xml is tested for OpenDocument, so a real workbook
        // never pays for the extra look.
        if (zip_name_locate(m_zip, "xl/workbook.xml", 0) < 0 && IsOpenDocument()) {
            Problem({}, {},
                    QCoreApplication::translate(
                        "XlsxReader",
                        "Το αρχείο είναι υπολογιστικό φύλλο OpenDocument (.ods) με όνομα .xlsx, όχι "
                        "βιβλίο εργασίας .xlsx. Ανοίξτε το στο LibreOffice Calc και αποθηκεύστε το "
                        "με «Αποθήκευση ως», τύπος «Excel 2007-365 (.xlsx)»."));
            return sheets;
        }
        // The workbook and its relationships are both required. When either is missing, Part has
        // already recorded the problem.
        const auto workbook = Part(QStringLiteral("xl/workbook.xml"), true);
        if (!workbook)
            return sheets;
        const auto rels = Part(QStringLiteral("xl/_rels/workbook.xml.rels"), true);
        if (!rels)
            return sheets;

        QHash<QString, QString> targets; // relationship id -> part name
        QString sharedStringsPart;
        QString stylesPart;
        {
            // The relationships are read before the sheet list because each <sheet> names its part
            // only through a relationship id. The shared strings and styles parts are recognised
            // by the end of their Type.
            QXmlStreamReader xml(*rels);
            while (Next(xml, QStringLiteral("xl/_rels/workbook.xml.rels"))) {
                if (xml.isStartElement() && xml.name() == QLatin1String("Relationship")) {
                    const auto a = xml.attributes();
                    const QString target = PartName(a.value(QLatin1String("Target")).toString());
                    targets.insert(a.value(QLatin1String("Id")).toString(), target);
                    if (a.value(QLatin1String("Type")).endsWith(QLatin1String("/sharedStrings")))
                        sharedStringsPart = target;
                    if (a.value(QLatin1String("Type")).endsWith(QLatin1String("/styles")))
                        stylesPart = target;
                }
            }
            // Part cleared m_failed when it started, so here it can only come from Next, meaning
            // an XML error or a DTD in this part.
            if (m_failed)
                return sheets;
        }

        struct SheetRef {
            QString name;
            QString part;
        };
        std::vector<SheetRef> refs;
        {
            QXmlStreamReader xml(*workbook);
            while (Next(xml, QStringLiteral("xl/workbook.xml"))) {
                if (!xml.isStartElement() || xml.name() != QLatin1String("sheet"))
                    continue;
                QString id;
                for (const auto& attr : xml.attributes())
                    if (attr.name() == QLatin1String("id") && attr.namespaceUri() == kRelationshipsNs)
                        id = attr.value().toString();
                const QString name = xml.attributes().value(QLatin1String("name")).toString();
                // The limit is checked before the push, so at most m_limits.sheets sheets are
                // listed. One more ends the read and returns no sheets.
                if (static_cast<int>(refs.size()) >= m_limits.sheets) {
                    Problem(
                        {}, {},
                        QCoreApplication::translate("XlsxReader", "Το βιβλίο εργασίας έχει περισσότερα από %1 φύλλα.")
                            .arg(m_limits.sheets));
                    return sheets;
                }
                // An id missing from the relationships gives an empty part name. The sheet stays
                // in the list and is reported when its cells would be read.
                refs.push_back({name, targets.value(id)});
            }
            if (m_failed)
                return sheets;
        }

        // Shared strings and styles are loaded before any sheet, since cells refer to them by
        // index. A workbook without a sharedStrings relationship gets an empty table, and any
        // string cell in it then reads as #REF!.
        if (!sharedStringsPart.isEmpty()) {
            const auto strings = Part(sharedStringsPart, true);
            if (!strings || !ReadSharedStrings(*strings, sharedStringsPart))
                return sheets;
        }

        // Without styles every cell has the General format.
        if (!stylesPart.isEmpty()) {
            // The styles part is optional. When it is missing, no problem is recorded and cells
            // keep the General format, but a styles part over the size limits still stops the
            // read.
            const auto styles = Part(stylesPart, false);
            if (m_stop)
                return sheets;
            if (styles && !ReadStyles(*styles, stylesPart))
                return sheets;
        }

        for (const SheetRef& ref : refs) {
            XlsxSheet sheet;
            sheet.name = ref.name;
            // A sheet whose part name is empty is reported and left out of the result.
            if (ref.part.isEmpty()) {
                Problem(ref.name, {},
                        QCoreApplication::translate("XlsxReader", "Το φύλλο δεν βρίσκεται μέσα στο αρχείο."));
                continue;
            }
            // The sheet name is passed so a missing or damaged part is reported against that
            // sheet. A sheet whose part could not be read is still returned, without cells. When
            // ReadSheet stops on a problem, the cells read before it are kept.
            const auto data = Part(ref.part, true, ref.name);
            if (m_stop)
                return sheets;
            if (data)
                ReadSheet(*data, ref.part, sheet);
            if (m_stop)
                return sheets;
            sheets.push_back(std::move(sheet));
        }
        return sheets;
    }

private:
    // Why a file that is no zip container cannot be read. A workbook saved
    // with a password is a compound document holding an encrypted package;
    // one without is an old .xls workbook.
    QString NotAZip() const
    {
        // Only the first megabyte is examined. A file that cannot be opened leaves head empty and
        // falls through to the general message.
        QFile f(QFile::decodeName(m_path));
        QByteArray head;
        if (f.open(QIODevice::ReadOnly))
            head = f.read(1024 * 1024);
        static const QByteArray compound("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
        if (head.startsWith(compound)) {
            const QString stream = QStringLiteral("EncryptedPackage");
            // The stream name is searched for as the raw bytes of its UTF-16 form in the host's
            // byte order.
            const QByteArray utf16(reinterpret_cast<const char*>(stream.utf16()), stream.size() * 2);
            if (head.contains(utf16))
                return QCoreApplication::translate(
                    "XlsxReader",
                    "Το βιβλίο εργασίας έχει κωδικό πρόσβασης (password) και είναι κρυπτογραφημένο, "
                    "οπότε δεν διαβάζεται. Ανοίξτε το με τον κωδικό, αφαιρέστε τον κωδικό και "
                    "αποθηκεύστε το ξανά ως .xlsx.");
            return QCoreApplication::translate(
                "XlsxReader",
                "Το αρχείο είναι βιβλίο εργασίας παλιού τύπου (.xls), όχι .xlsx. Ανοίξτε το και "
                "αποθηκεύστε το ως «Excel 2007-365 (.xlsx)».");
        }
        return QCoreApplication::translate("XlsxReader",
                                           "Το αρχείο δεν είναι βιβλίο εργασίας .xlsx: δεν ανοίγει ως αρχείο zip.");
    }

    // An OpenDocument file names its type in its first part, "mimetype".
    bool IsOpenDocument()
    {
        // A missing or unopenable mimetype entry simply means the file is not taken for
        // OpenDocument.
        const zip_int64_t index = zip_name_locate(m_zip, "mimetype", 0);
        if (index < 0)
            return false;
        zip_file_t* file = zip_fopen_index(m_zip, static_cast<zip_uint64_t>(index), 0);
        if (!file)
            return false;
        // At most 127 bytes are read, and the zeroed buffer keeps a terminating byte. The prefix
        // of the OpenDocument media types is enough to decide.
        char buffer[128] = {};
        const zip_int64_t n = zip_fread(file, buffer, sizeof buffer - 1);
        zip_fclose(file);
        return n > 0 && QByteArray(buffer, static_cast<qsizetype>(n)).startsWith("application/vnd.oasis.opendocument");
    }

    void Problem(const QString& sheet, const QString& cell, const QString& message)
    {
        m_problems.push_back({sheet, cell, message});
    }

    // A part's name inside the container from a relationship's target, which
    // is relative to xl/ unless it starts with a slash.
    static QString PartName(const QString& target)
    {
        QString name = target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target;
        return QDir::cleanPath(name);
    }

    // The inflated bytes of one part; nothing, with a problem said, when the
    // part is missing, damaged or larger than the limits allow. A part over a
    // limit stops the whole read (m_stop): nothing more is inflated.
    std::optional<QByteArray> Part(const QString& name, bool required, const QString& sheet = {})
    {
        // m_failed describes only the part being read, so it is cleared first. Callers check it
        // after Part returns and again after parsing the bytes.
        m_failed = false;
        const QByteArray entry = name.toUtf8();
        // ZIP_FL_ENC_GUESS lets libzip guess the encoding of the names stored in the archive when
        // it compares them.
        const zip_int64_t index = zip_name_locate(m_zip, entry.constData(), ZIP_FL_ENC_GUESS);
        if (index < 0) {
            // A missing optional part is silent, but it still sets m_failed, and the caller gets
            // nothing back.
            if (required)
                Problem(sheet, {},
                        QCoreApplication::translate("XlsxReader",
                                                    "Το βιβλίο εργασίας δεν έχει το μέρος %1· δεν είναι αρχείο .xlsx "
                                                    "ή είναι κατεστραμμένο.")
                            .arg(name));
            m_failed = true;
            return std::nullopt;
        }
        zip_file_t* file = zip_fopen_index(m_zip, static_cast<zip_uint64_t>(index), 0);
        if (!file) {
            const int why = zip_error_code_zip(zip_get_error(m_zip));
            // Failures caused by encryption get the password message, said of the workbook as a
            // whole. Any other failure to open is reported as damage to this part.
            if (why == ZIP_ER_NOPASSWD || why == ZIP_ER_WRONGPASSWD || why == ZIP_ER_ENCRNOTSUPP)
                Problem({}, {},
                        QCoreApplication::translate("XlsxReader",
                                                    "Το βιβλίο εργασίας έχει κωδικό πρόσβασης (password) και είναι "
                                                    "κρυπτογραφημένο, οπότε δεν διαβάζεται. Αφαιρέστε τον κωδικό και "
                                                    "αποθηκεύστε το ξανά ως .xlsx."));
            else
                Problem(sheet, {},
                        QCoreApplication::translate("XlsxReader",
                                                    "Το μέρος %1 του βιβλίου εργασίας δεν διαβάζεται· είναι "
                                                    "κατεστραμμένο.")
                            .arg(name));
            m_failed = true;
            return std::nullopt;
        }
        // The size the container claims is not trusted: bytes are counted as
        // they come out of the decompressor, and reading stops at the limit.
        QByteArray data;
        char buffer[64 * 1024];
        const qint64 partRoom = m_limits.partBytes;
        bool damaged = false;
        while (true) {
            const zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
            if (n < 0) {
                damaged = true; // also a checksum that does not match
                break;
            }
            if (n == 0)
                break;
            // m_total counts the bytes of every part read so far, while partRoom applies to this
            // part alone. Both checks come before the append, so a part is refused as soon as the
            // next chunk would pass a limit, and those bytes are never stored.
            m_total += n;
            if (data.size() + n > partRoom || m_total > m_limits.totalBytes) {
                zip_fclose(file);
                // The workbook as a whole: nothing after this is read, and
                // nothing is said about the sheets that were not.
                Problem(
                    {}, {},
                    QCoreApplication::translate("XlsxReader",
                                                "Το βιβλίο εργασίας ξεπερνά τα %1 MB όταν αποσυμπιεστεί· ένα βιβλίο "
                                                "αυτού του σεναρίου είναι λίγα KB. Δεν διαβάστηκε.")
                        .arg(qMin(partRoom, m_limits.totalBytes) / (1024 * 1024)));
                m_failed = true;
                m_stop = true;
                return std::nullopt;
            }
            data.append(buffer, static_cast<qsizetype>(n));
        }
        // zip_fclose can report an error found only at the end of the stream, so a non-zero result
        // also counts as damage.
        if (zip_fclose(file) != 0)
            damaged = true;
        if (damaged) {
            Problem(sheet, {},
                    QCoreApplication::translate("XlsxReader", "Το μέρος %1 του βιβλίου εργασίας είναι κατεστραμμένο.")
                        .arg(name));
            m_failed = true;
            return std::nullopt;
        }
        return data;
    }

    // The next token; false at the end, on an XML error and on a document
    // type declaration, which could declare entities that expand without end
    // or name files outside the workbook.
    bool Next(QXmlStreamReader& xml, const QString& part, const QString& sheet = {})
    {
        // Returns false once the final token is read, so callers never handle the document's end.
        // A DTD, an entity reference or an XML error records a problem and sets m_failed.
        if (xml.atEnd())
            return false;
        xml.readNext();
        if (xml.tokenType() == QXmlStreamReader::DTD || xml.tokenType() == QXmlStreamReader::EntityReference) {
            Problem(sheet, {},
                    QCoreApplication::translate("XlsxReader",
                                                "Το μέρος %1 περιέχει ορισμό τύπου εγγράφου (DTD) ή οντότητες· ένα "
                                                "βιβλίο εργασίας δεν τα χρειάζεται και δεν διαβάζονται.")
                        .arg(part));
            m_failed = true;
            return false;
        }
        if (xml.hasError()) {
            // The line number counts within this part, not within the file as a whole.
            Problem(sheet, {},
                    QCoreApplication::translate("XlsxReader", "Το μέρος %1 δεν είναι σωστό XML (γραμμή %2: %3).")
                        .arg(part)
                        .arg(xml.lineNumber())
                        .arg(xml.errorString()));
            m_failed = true;
            return false;
        }
        return !xml.atEnd();
    }

    bool ReadSharedStrings(const QByteArray& data, const QString& part)
    {
        // Each <si> becomes one entry, and its index is its position in the part. A rich-text item
        // has several <t> runs, whose texts are joined in order.
        QXmlStreamReader xml(data);
        QString current;
        bool inItem = false;
        int phonetic = 0; // inside <rPh>: reading aids, not the cell's text
        while (Next(xml, part)) {
            if (xml.isStartElement()) {
                if (xml.name() == QLatin1String("si")) {
                    inItem = true;
                    current.clear();
                } else if (xml.name() == QLatin1String("rPh")) {
                    ++phonetic;
                } else if (xml.name() == QLatin1String("t") && inItem && phonetic == 0) {
                    current += xml.readElementText(QXmlStreamReader::IncludeChildElements);
                }
            } else if (xml.isEndElement()) {
                if (xml.name() == QLatin1String("si")) {
                    // Checked before the push, so the table never holds more than
                    // m_limits.sharedStrings entries. One more ends the whole read.
                    if (static_cast<int>(m_strings.size()) >= m_limits.sharedStrings) {
                        Problem(
                            {}, {},
                            QCoreApplication::translate("XlsxReader",
                                                        "Το βιβλίο εργασίας έχει περισσότερα από %1 κείμενα· ένα "
                                                        "βιβλίο αυτού του σεναρίου έχει λίγες δεκάδες. Δεν διαβάστηκε.")
                                .arg(m_limits.sharedStrings));
                        m_stop = true;
                        return false;
                    }
                    m_strings.push_back(current);
                    inItem = false;
                } else if (xml.name() == QLatin1String("rPh")) {
                    --phonetic;
                }
            }
        }
        // False when the part had an XML error or a DTD; the problem has already been recorded.
        return !m_failed;
    }

    // The number format of each cell style (cellXfs, in order): the built-in
    // formats by number, the workbook's own from numFmts.
    bool ReadStyles(const QByteArray& data, const QString& part)
    {
        // Custom formats are collected from numFmt elements as they are met, keyed by numFmtId.
        // Each xf is looked up in that map at the moment it is read.
        QHash<int, QString> custom;
        QXmlStreamReader xml(data);
        // xf elements also occur outside cellXfs. Only those inside it are the styles a cell's s
        // attribute points to, and their order gives that index.
        bool inCellXfs = false;
        while (Next(xml, part)) {
            if (xml.isStartElement()) {
                const auto a = xml.attributes();
                if (xml.name() == QLatin1String("numFmt")) {
                    bool ok = false;
                    const int id = a.value(QLatin1String("numFmtId")).toInt(&ok);
                    if (ok)
                        custom.insert(id, a.value(QLatin1String("formatCode")).toString());
                } else if (xml.name() == QLatin1String("cellXfs")) {
                    inCellXfs = true;
                } else if (xml.name() == QLatin1String("xf") && inCellXfs) {
                    if (static_cast<int>(m_styles.size()) >= m_limits.sharedStrings) {
                        Problem(
                            {}, {},
                            QCoreApplication::translate("XlsxReader",
                                                        "Το βιβλίο εργασίας έχει περισσότερες από %1 μορφές κελιών. "
                                                        "Δεν διαβάστηκε.")
                                .arg(m_limits.sharedStrings));
                        m_stop = true;
                        return false;
                    }
                    bool ok = false;
                    const int id = a.value(QLatin1String("numFmtId")).toInt(&ok);
                    // A custom code wins over a built-in one with the same id. An id with neither,
                    // such as 164 without a numFmt, keeps the id as its code and is classed
                    // Unknown. An xf without a numeric numFmtId is General.
                    if (!ok)
                        m_styles.push_back({QStringLiteral("General"), XlsxCell::Format::Plain});
                    else if (custom.contains(id))
                        m_styles.push_back({custom.value(id), ClassifyNumberFormat(custom.value(id))});
                    else if (const QString code = BuiltInFormat(id); !code.isEmpty())
                        m_styles.push_back({code, ClassifyNumberFormat(code)});
                    else
                        m_styles.push_back({QStringLiteral("%1").arg(id), XlsxCell::Format::Unknown});
                }
            } else if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs")) {
                inCellXfs = false;
            }
        }
        return !m_failed;
    }

    // The format codes of the built-in numbers a workbook may use without
    // writing them out; a number with no code of its own is shown as the
    // spreadsheet's locale decides, so it is not known here.
    static QString BuiltInFormat(int id)
    {
        // Ids absent here (5 to 8, 23 to 36, 41 to 44 and any above 49) return an empty string, so
        // their styles are classed Unknown.
        static const QHash<int, QString> codes = {
            {0, QStringLiteral("General")},
            {1, QStringLiteral("0")},
            {2, QStringLiteral("0.00")},
            {3, QStringLiteral("#,##0")},
            {4, QStringLiteral("#,##0.00")},
            {9, QStringLiteral("0%")},
            {10, QStringLiteral("0.00%")},
            {11, QStringLiteral("0.00E+00")},
            {12, QStringLiteral("# ?/?")},
            {13, QStringLiteral("# ?\?/?\?")},
            {14, QStringLiteral("mm-dd-yy")},
            {15, QStringLiteral("d-mmm-yy")},
            {16, QStringLiteral("d-mmm")},
            {17, QStringLiteral("mmm-yy")},
            {18, QStringLiteral("h:mm AM/PM")},
            {19, QStringLiteral("h:mm:ss AM/PM")},
            {20, QStringLiteral("h:mm")},
            {21, QStringLiteral("h:mm:ss")},
            {22, QStringLiteral("m/d/yy h:mm")},
            {37, QStringLiteral("#,##0 ;(#,##0)")},
            {38, QStringLiteral("#,##0 ;[Red](#,##0)")},
            {39, QStringLiteral("#,##0.00;(#,##0.00)")},
            {40, QStringLiteral("#,##0.00;[Red](#,##0.00)")},
            {45, QStringLiteral("mm:ss")},
            {46, QStringLiteral("[h]:mm:ss")},
            {47, QStringLiteral("mmss.0")},
            {48, QStringLiteral("##0.0E+0")},
            {49, QStringLiteral("@")},
        };
        return codes.value(id);
    }

    // "B12" -> (11, 1); nothing for a malformed reference.
    static std::optional<std::pair<int, int>> ParseRef(QStringView ref)
    {
        // Letters form a base-26 number with A = 1, so AA is 1·26 + 1 = 27 and AA3 gives (2, 26).
        // Both parts are capped before they grow, so an overlong reference is refused instead of
        // overflowing.
        qint64 column = 0;
        qint64 row = 0;
        int i = 0;
        for (; i < ref.size() && ref[i].isLetter(); ++i) {
            const char16_t c = ref[i].toUpper().unicode();
            if (c < u'A' || c > u'Z' || column > 100000)
                return std::nullopt;
            column = column * 26 + (c - u'A' + 1);
        }
        const int digits = i;
        for (; i < ref.size() && ref[i].isDigit(); ++i) {
            if (row > 100000000)
                return std::nullopt;
            row = row * 10 + ref[i].digitValue();
        }
        // Refused: no letters, no digits, anything after the digits (as in B12C or $B$12), and row
        // 0.
        if (digits == 0 || i == digits || i != ref.size() || row < 1)
            return std::nullopt;
        return std::make_pair(static_cast<int>(row - 1), static_cast<int>(column - 1));
    }

    void ReadSheet(const QByteArray& data, const QString& part, XlsxSheet& sheet)
    {
        QXmlStreamReader xml(data);
        // row and column carry the position of the previous cell. A <c> without r goes one column
        // to the right, and a <row> without r goes one row down.
        int row = -1;
        int column = -1;
        int filled = 0;
        while (Next(xml, part, sheet.name)) {
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("row")) {
                const auto r = xml.attributes().value(QLatin1String("r"));
                bool ok = false;
                const int n = r.isEmpty() ? row + 2 : r.toInt(&ok);
                // <row r="5"> sets row to 4 and resets column to -1, so an unnumbered first cell
                // lands in column A. An r that is not a positive number is treated as if it were
                // absent.
                row = (r.isEmpty() || ok) && n >= 1 ? n - 1 : row + 1;
                column = -1;
                continue;
            }
            if (xml.name() != QLatin1String("c"))
                continue;
            const auto attrs = xml.attributes();
            const auto ref = attrs.value(QLatin1String("r"));
            if (ref.isEmpty()) {
                ++column;
            } else if (const auto at = ParseRef(ref)) {
                row = at->first;
                column = at->second;
            } else {
                // A reference that ParseRef rejects ends the reading of this sheet, and the cells
                // stored before it are kept.
                Problem(sheet.name, {},
                        QCoreApplication::translate("XlsxReader", "Το φύλλο έχει κελί με άκυρη θέση %1.")
                            .arg(Quoted(ref.toString())));
                return;
            }
            const QString type = attrs.value(QLatin1String("t")).toString();
            // ReadCell consumes the whole <c> element. After an XML error inside it, the sheet
            // keeps only the cells already stored.
            XlsxCell cell = ReadCell(xml, part, sheet.name, type);
            if (m_failed)
                return;
            if (const auto style = attrs.value(QLatin1String("s")); !style.isEmpty()) {
                bool ok = false;
                const int index = style.toInt(&ok);
                // A style index that is not a number or lies outside the table leaves the format
                // the cell was built with.
                if (ok && index >= 0 && index < static_cast<int>(m_styles.size())) {
                    cell.formatCode = m_styles[static_cast<std::size_t>(index)].code;
                    cell.format = m_styles[static_cast<std::size_t>(index)].format;
                }
            }
            // Empty cells are dropped before the limits are checked, so a blank cell far out on
            // the sheet counts against neither.
            if (cell.kind == XlsxCell::Kind::Empty)
                continue;
            if (row >= m_limits.rows || column >= m_limits.columns || row < 0 || column < 0) {
                // The cell is named at its place, with a negative row or column clamped to 0. For
                // the column limit, XlsxCellName(0, columns - 1) gives for example Z1 with 26
                // columns, and chopped(1) drops the row digit, leaving Z.
                Problem(sheet.name, XlsxCellName(qMax(row, 0), qMax(column, 0)),
                        QCoreApplication::translate(
                            "XlsxReader",
                            "Το φύλλο έχει στοιχεία πέρα από τη γραμμή %1 ή τη στήλη %2· τα στοιχεία "
                            "του σεναρίου χωρούν σε λίγες γραμμές. Σβήστε ό,τι περισσεύει.")
                            .arg(m_limits.rows)
                            .arg(XlsxCellName(0, m_limits.columns - 1).chopped(1)));
                return;
            }
            // Only kept cells count. The sheet holds at most m_limits.cellsPerSheet of them, and
            // the next one ends the sheet with those already stored.
            if (++filled > m_limits.cellsPerSheet) {
                Problem(sheet.name, {},
                        QCoreApplication::translate("XlsxReader",
                                                    "Το φύλλο έχει περισσότερα από %1 γεμάτα κελιά· δεν διαβάστηκε "
                                                    "πιο πέρα.")
                            .arg(m_limits.cellsPerSheet));
                return;
            }
            // A second cell at the same place replaces the first.
            sheet.cells[{row, column}] = std::move(cell);
        }
    }

    // Reads one <c> element to its end.
    XlsxCell ReadCell(QXmlStreamReader& xml, const QString& part, const QString& sheet, const QString& type)
    {
        XlsxCell cell;
        QString value;
        QString inlineText;
        bool hasValue = false;
        bool hasFormula = false;
        QString formula;
        // depth starts at 1 for the <c> itself. readElementText consumes its element's end tag, so
        // the depth it added is taken back at once, and the loop ends at </c>.
        int depth = 1;
        while (depth > 0 && Next(xml, part, sheet)) {
            if (xml.isStartElement()) {
                ++depth;
                if (xml.name() == QLatin1String("v")) {
                    value = xml.readElementText();
                    hasValue = true;
                    --depth;
                } else if (xml.name() == QLatin1String("f")) {
                    hasFormula = true;
                    formula = xml.readElementText();
                    --depth;
                } else if (xml.name() == QLatin1String("t")) {
                    // The inline text joins every <t> found anywhere inside the cell, so the runs
                    // of rich inline text are gathered in order.
                    inlineText += xml.readElementText();
                    --depth;
                }
            } else if (xml.isEndElement()) {
                --depth;
            }
        }
        if (m_failed)
            return cell;
        // A formula wins over any cached value: the cell's text is the formula itself, and its
        // computed result is not kept.
        if (hasFormula) {
            cell.kind = XlsxCell::Kind::Formula;
            cell.text = formula;
            return cell;
        }
        // The value is an index into the shared strings. A non-number or an index outside the
        // table gives an Error cell reading #REF!, for example index 5 when the workbook has 5
        // strings.
        if (type == QLatin1String("s")) {
            bool ok = false;
            const int index = value.trimmed().toInt(&ok);
            if (!ok || index < 0 || index >= static_cast<int>(m_strings.size())) {
                cell.kind = XlsxCell::Kind::Error;
                cell.text = QStringLiteral("#REF!");
                return cell;
            }
            cell.text = m_strings[static_cast<std::size_t>(index)];
        } else if (type == QLatin1String("inlineStr")) {
            cell.text = inlineText;
        } else if (type == QLatin1String("str") || type == QLatin1String("d")) {
            // Both types keep the raw text of <v>.
            cell.text = value;
        } else if (type == QLatin1String("b")) {
            cell.kind = XlsxCell::Kind::Boolean;
            // Only exactly 1, after trimming, is TRUE. 0, any other value and a missing <v> are
            // all FALSE.
            cell.text = value.trimmed() == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            return cell;
        } else if (type == QLatin1String("e")) {
            cell.kind = XlsxCell::Kind::Error;
            cell.text = value;
            return cell;
        } else {
            if (!hasValue || value.trimmed().isEmpty())
                return cell;
            bool ok = false;
            const double d = value.trimmed().toDouble(&ok);
            if (ok && std::isfinite(d)) {
                cell.kind = XlsxCell::Kind::Number;
                cell.number = d;
            } else {
                cell.kind = XlsxCell::Kind::Error;
                cell.text = value;
            }
            return cell;
        }
        // Text made only of spaces counts as empty, so a cell holding a blank string is not
        // returned.
        if (cell.text.trimmed().isEmpty())
            return XlsxCell{};
        cell.kind = XlsxCell::Kind::Text;
        return cell;
    }

    QByteArray m_path;
    zip_t* m_zip = nullptr;
    std::vector<XlsxProblem>& m_problems;
    const XlsxLimits& m_limits;
    // Indexed by the position of each <si> in the shared strings part.
    std::vector<QString> m_strings;
    struct Style {
        QString code;
        XlsxCell::Format format;
    };
    std::vector<Style> m_styles; // the number format of each cell style
    // Inflated bytes over all parts read so far, checked against m_limits.totalBytes.
    qint64 m_total = 0;
    bool m_failed = false; // this part could not be read
    bool m_stop = false; // nothing more is read
};
}

const XlsxCell& XlsxSheet::At(int row, int column) const
{
    // A cell that was never stored reads as one shared empty cell, so At never adds to the map.
    static const XlsxCell empty;
    const auto it = cells.find({row, column});
    return it == cells.end() ? empty : it->second;
}

int XlsxSheet::LastRow() const
{
    // -1 for a sheet with no filled cell; otherwise the highest zero-based row index among filled
    // cells, whatever their column.
    int last = -1;
    for (const auto& [at, cell] : cells)
        if (cell.kind != XlsxCell::Kind::Empty)
            last = qMax(last, at.first);
    return last;
}

XlsxCell::Format ClassifyNumberFormat(const QString& code)
{
    using Format = XlsxCell::Format;
    const QString trimmed = code.trimmed();
    // Blank, General in any case, and @ show a number as it is, and are settled before any
    // scanning.
    if (trimmed.isEmpty() || trimmed.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0
        || trimmed == QLatin1String("@"))
        return Format::Plain;
    bool date = false;
    bool percent = false;
    bool unknown = false;
    bool lastWasDigit = false; // the character before was 0, # or ?
    const auto n = trimmed.size();
    // The code is scanned once, skipping quoted text, escaped or fill characters and bracketed
    // parts. A date letter anywhere wins over everything else, then anything unknown, then a
    // percent sign. So 0.00% is Percent, #,##0 and [Red]0 are Plain, #,##0, is Unknown, and
    // mm-dd-yy and [h]:mm:ss are Date.
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = trimmed[i];
        const bool digit = c == u'0' || c == u'#' || c == u'?';
        if (c == u'"') { // quoted text
            while (++i < n && trimmed[i] != u'"') {}
        } else if (c == u'\\' || c == u'_' || c == u'*') { // one literal, a space or a fill character
            ++i;
        } else if (c == u'[') { // colour, condition, currency and locale; [h] [m] [s] are elapsed time
            const qsizetype end = trimmed.indexOf(u']', i);
            if (end < 0) {
                unknown = true;
                break;
            }
            const QString inside = trimmed.mid(i + 1, end - i - 1).toLower();
            // Brackets holding one repeated letter h, m or s, such as [hh] or [mm], mean elapsed
            // time. Anything else in brackets is skipped.
            if (!inside.isEmpty() && (inside.count(inside[0]) == inside.size())
                && (inside[0] == u'h' || inside[0] == u'm' || inside[0] == u's'))
                date = true;
            i = end;
        } else if (c == u'%') {
            percent = true;
        } else if (c == u'/') { // a fraction, unless the date letters say otherwise
            unknown = true;
        } else if (c == u',' && lastWasDigit
                   && !(i + 1 < n && (trimmed[i + 1] == u'0' || trimmed[i + 1] == u'#' || trimmed[i + 1] == u'?'))) {
            unknown = true; // a comma after the digits divides by a thousand
        } else if ((c == u'E' || c == u'e') && i + 1 < n && (trimmed[i + 1] == u'+' || trimmed[i + 1] == u'-')) {
            ++i; // scientific notation shows the same number
        } else if (trimmed.mid(i, 7).compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) {
            i += 6;
        } else if (trimmed.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0
                   || trimmed.mid(i, 3).compare(QLatin1String("A/P"), Qt::CaseInsensitive) == 0) {
            date = true;
            // The character after A is / only in A/P. So AM/PM moves four characters and A/P two,
            // and the loop's ++i takes the last one.
            i += trimmed[i + 1] == u'/' ? 2 : 4;
        } else if (c.isLetter()) {
            const QChar l = c.toLower();
            // Any other letter outside quotes, such as a stray x, makes the format Unknown. Spaces
            // and punctuation not matched above are ignored.
            if (l == u'y' || l == u'm' || l == u'd' || l == u'h' || l == u's' || l == u'e' || l == u'g' || l == u'b'
                || l == u'n' || l == u'q' || l == u'w')
                date = true;
            else
                unknown = true;
        }
        lastWasDigit = digit;
    }
    if (date)
        return Format::Date;
    if (unknown)
        return Format::Unknown;
    return percent ? Format::Percent : Format::Plain;
}

QString XlsxCellName(int row, int column)
{
    QString letters;
    // Bijective base 26: column 0 is A, 25 is Z, 26 is AA and 27 is AB, and row 0 becomes 1. For
    // column 27, c = 28 gives B, then c = 1 gives A.
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row + 1);
}

std::vector<XlsxSheet> ReadXlsx(const QString& path, std::vector<XlsxProblem>& problems, const XlsxLimits& limits)
{
    // A missing path or a folder is reported here by name, before libzip is asked to open it.
    if (!QFileInfo(path).isFile()) {
        problems.push_back({{}, {}, QCoreApplication::translate("XlsxReader", "Το αρχείο %1 δεν υπάρχει.").arg(path)});
        return {};
    }
    // The Reader is a temporary, so its destructor closes the container as soon as Run returns.
    return Reader(path, problems, limits).Run();
}
