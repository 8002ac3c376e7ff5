// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WorkRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Every record is written with this format tag and version. ReadRecord rejects a file whose tag
// differs, and gives a separate message when the version differs.
const QLatin1String kFormat("telvor2-work");
constexpr int kVersion = 1;
// A record is a few kilobytes; anything far larger is not one.
constexpr qint64 kMaxRecordBytes = 1 << 20;

// Each element is widened to qint64 so that 32-bit figures go into JSON as whole numbers.
QJsonArray Ints(const auto& values)
{
    QJsonArray a;
    for (auto v : values)
        a.append(static_cast<qint64>(v));
    return a;
}

// Reading: every field is checked, so a damaged or foreign file is named
// instead of giving wrong figures.
struct Reader {
    // Keeps only the first failure. Later checks still run but cannot overwrite it, so the message
    // names the first bad field in reading order.
    QString error;

    // Always returns false, so a check can end with return Fail(...) and its caller sees the
    // failure.
    bool Fail(const QString& what)
    {
        if (error.isEmpty())
            error = what;
        return false;
    }
    // Accepts only a JSON number that is finite, whole and within [lo, hi]. With analysis checked
    // against 0..4, 2.5 fails the floor test and 5 fails the range; on failure out is left as it
    // was.
    bool Int(const QJsonValue& v, std::int64_t lo, std::int64_t hi, std::int64_t& out, const QString& what)
    {
        if (!v.isDouble())
            return Fail(QCoreApplication::translate("WorkRecord", "λείπει ή δεν είναι αριθμός: %1").arg(what));
        const double d = v.toDouble();
        if (!std::isfinite(d) || d != std::floor(d) || d < double(lo) || d > double(hi))
            return Fail(QCoreApplication::translate("WorkRecord", "μη αποδεκτή τιμή: %1").arg(what));
        // Past the checks d is a whole number inside [lo, hi], so the conversion keeps its value.
        out = static_cast<std::int64_t>(d);
        return true;
    }
    // Needs an array of exactly n elements, each a whole number in the int32 range. toArray gives
    // an empty array for a non-array, hence the isArray test; the first bad element stops the
    // loop, leaving the earlier ones already written to out.
    bool Int32s(const QJsonValue& v, std::size_t n, std::int32_t* out, const QString& what)
    {
        const QJsonArray a = v.toArray();
        if (!v.isArray() || static_cast<std::size_t>(a.size()) != n)
            return Fail(QCoreApplication::translate("WorkRecord", "λείπει ή είναι ελλιπές: %1").arg(what));
        for (std::size_t i = 0; i < n; ++i) {
            std::int64_t x = 0;
            if (!Int(a[static_cast<qsizetype>(i)], std::numeric_limits<std::int32_t>::min(),
                     std::numeric_limits<std::int32_t>::max(), x, what))
                return false;
            out[i] = static_cast<std::int32_t>(x);
        }
        return true;
    }
    // A value the pupil typed or a neighbourhood's part of a store's
    // figure: within the 32-bit range of the figures themselves, so that
    // no page or table turns it into a wrong whole number.
    bool Number(const QJsonValue& v, double& out, const QString& what)
    {
        // Fractions are allowed here; only finiteness and the int32 range are required.
        if (!v.isDouble() || !std::isfinite(v.toDouble()))
            return Fail(QCoreApplication::translate("WorkRecord", "λείπει ή δεν είναι αριθμός: %1").arg(what));
        const double d = v.toDouble();
        if (d < double(std::numeric_limits<std::int32_t>::min())
            || d > double(std::numeric_limits<std::int32_t>::max()))
            return Fail(QCoreApplication::translate("WorkRecord", "μη αποδεκτή τιμή: %1").arg(what));
        out = d;
        return true;
    }
};
} // namespace

// Summed in 64 bits: five values each at the int32 maximum add up to about 1.07e10, beyond what 32
// bits hold.
std::int64_t WorkRecord::TotalInitial() const
{
    std::int64_t t = 0;
    for (auto v : initial)
        t += v;
    return t;
}

std::int64_t WorkRecord::TotalFinal() const
{
    std::int64_t t = 0;
    for (auto v : final)
        t += v;
    return t;
}

// Indices 0 to 4 are the ones ReadRecord accepts; any other number gets a generic title carrying
// the number.
QString AnalysisName(int analysis)
{
    switch (analysis) {
    case 0:
        return QCoreApplication::translate("WorkRecord", "Πληθυσμός");
    case 1:
        return QCoreApplication::translate("WorkRecord", "Εισόδημα");
    case 2:
        return QCoreApplication::translate("WorkRecord", "Κατηγορία Πολυκαταστήματος");
    case 3:
        return QCoreApplication::translate("WorkRecord", "Τιμή Προϊόντος");
    case 4:
        return QCoreApplication::translate("WorkRecord", "Εποχικότητα");
    default:
        return QCoreApplication::translate("WorkRecord", "Ανάλυση %1").arg(analysis);
    }
}

// The category analysis also names what service was measured by: answer 1 is income, any other
// answer is consumers.
QString AnalysisTitle(const WorkRecord& r)
{
    if (r.analysis == 2)
        return QCoreApplication::translate("WorkRecord", "%1 (Υπολογισμός εξυπηρέτησης σύμφωνα με: %2)")
            .arg(AnalysisName(2),
                 r.answer == 1 ? QCoreApplication::translate("WorkRecord", "Εισόδημα")
                               : QCoreApplication::translate("WorkRecord", "Καταναλωτές"));
    return AnalysisName(r.analysis);
}

// Used in record file names and to group records of one kind. Category records split by answer,
// and every analysis other than 0 to 3 maps to season.
QString AnalysisKey(const WorkRecord& r)
{
    switch (r.analysis) {
    case 0:
        return QStringLiteral("population");
    case 1:
        return QStringLiteral("income");
    case 2:
        return r.answer == 1 ? QStringLiteral("category-income") : QStringLiteral("category-consumers");
    case 3:
        return QStringLiteral("price");
    default:
        return QStringLiteral("season");
    }
}

// The six keys AnalysisKey can produce, in this fixed order.
QStringList AnalysisKeys()
{
    return {QStringLiteral("population"),      QStringLiteral("income"), QStringLiteral("category-consumers"),
            QStringLiteral("category-income"), QStringLiteral("price"),  QStringLiteral("season")};
}

// Any key not matched above, unknown ones included, gets the season title.
QString AnalysisKeyTitle(const QString& key)
{
    if (key == QLatin1String("population"))
        return QCoreApplication::translate("WorkRecord", "Πληθυσμός");
    if (key == QLatin1String("income"))
        return QCoreApplication::translate("WorkRecord", "Εισόδημα");
    if (key == QLatin1String("category-consumers"))
        return QCoreApplication::translate("WorkRecord", "Κατηγορία - καταναλωτές");
    if (key == QLatin1String("category-income"))
        return QCoreApplication::translate("WorkRecord", "Κατηγορία - εισόδημα");
    if (key == QLatin1String("price"))
        return QCoreApplication::translate("WorkRecord", "Τιμή Προϊόντος");
    return QCoreApplication::translate("WorkRecord", "Εποχικότητα");
}

// The user's generic writable data location, with a fixed subfolder.
QString WorkFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1String("/telvor2/work");
}

// The passwd entry's name when present and non-empty, else the USER environment variable, which
// may itself be empty.
QString LoginName()
{
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name && *pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

// The first comma-separated field of the passwd comment, trimmed. When that is empty or there is
// no entry, the login name is used instead.
QString DesktopUserName()
{
    // The comment field holds "Full Name,Room,Work phone,Home phone,Other".
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_gecos) {
        const QString full = QString::fromLocal8Bit(pw->pw_gecos).section(QLatin1Char(','), 0, 0).trimmed();
        if (!full.isEmpty())
            return full;
    }
    return LoginName();
}

// The path is shown absolute and with native separators, so the message names the same file
// whatever the caller passed.
QString CannotWrite(const QString& path)
{
    return QCoreApplication::translate(
               "WorkRecord",
               "Δεν ήταν δυνατή η εγγραφή του αρχείου %1: ο φάκελος λείπει ή δεν δέχεται αρχεία, "
               "ή ο δίσκος είναι γεμάτος.")
        .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

QString ProgramNameAndVersion()
{
    return QCoreApplication::translate("WorkRecord", "Telvor 2ο (Προσφορά - Ζήτηση) · Version 1.00");
}

namespace {

// The layout ReadRecord expects; any key renamed here must be renamed there too, or saved records
// stop reading back.
QByteArray ToJson(const WorkRecord& r)
{
    QJsonObject o;
    o[QStringLiteral("format")] = kFormat;
    o[QStringLiteral("version")] = kVersion;
    o[QStringLiteral("analysis")] = r.analysis;
    o[QStringLiteral("answer")] = r.answer;
    o[QStringLiteral("seasonOption")] = r.seasonOption;
    o[QStringLiteral("pupil")] = r.pupil;
    o[QStringLiteral("login")] = r.login;
    // With milliseconds: the records of one second still sort in order.
    o[QStringLiteral("saved")] = r.saved.toString(Qt::ISODateWithMs);
    QJsonArray changes;
    for (const Experiment& e : r.changes) {
        QJsonObject c;
        c[QStringLiteral("change")] = e.change;
        c[QStringLiteral("from")] = e.from;
        c[QStringLiteral("to")] = e.to;
        c[QStringLiteral("served")] = Ints(e.served);
        c[QStringLiteral("total")] = static_cast<qint64>(e.total);
        changes.append(c);
    }
    o[QStringLiteral("changes")] = changes;
    o[QStringLiteral("initial")] = Ints(r.initial);
    o[QStringLiteral("final")] = Ints(r.final);
    o[QStringLiteral("categories")] = Ints(r.categories);
    o[QStringLiteral("levels")] = Ints(r.levels);
    o[QStringLiteral("store")] = r.store;
    QJsonArray terms;
    for (const auto& store : r.terms) {
        QJsonArray row;
        for (const WorkTerm& t : store) {
            // Each store's row has one entry per neighbourhood: null when not served, else
            // [before, after]. ReadRecord marks a term served only when its entry is not null.
            if (t.served)
                row.append(QJsonArray{t.before, t.after});
            else
                row.append(QJsonValue::Null);
        }
        terms.append(row);
    }
    o[QStringLiteral("terms")] = terms;

    // Indented output keeps the record readable in a text editor; ReadRecord does not depend on
    // the layout.
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

std::optional<QString> MakeFolder(const QString& folder)
{
    // mkpath also succeeds when the folder already exists, so this fails only when the folder
    // cannot be made.
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("WorkRecord", "Δεν ήταν δυνατό να φτιαχτεί ο φάκελος %1.")
            .arg(QDir::toNativeSeparators(folder));
    return std::nullopt;
}

// Gives the complete file at temp the name path unless path exists. A hard
// link never replaces a file; where the file system has none, the name is
// taken first with an exclusive create and the file renamed over it.
// 0 on success, else errno (EEXIST when the name is taken).
int LinkNew(const QString& temp, const QString& path)
{
    const QByteArray from = QFile::encodeName(temp);
    const QByteArray to = QFile::encodeName(path);
    // link fails with EEXIST when path already exists, so an existing record is never overwritten.
    if (::link(from.constData(), to.constData()) == 0)
        return 0;
    const int linkError = errno;
    // Only errors meaning the file system has no hard links fall through to the exclusive create;
    // EEXIST and any other error are returned as they are.
    if (linkError != EPERM && linkError != EOPNOTSUPP && linkError != ENOSYS)
        return linkError;
    // O_EXCL claims the name only if nobody has it; when it exists, errno is EEXIST and the caller
    // tries the next name.
    const int fd = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    ::close(fd);
    // rename replaces the empty placeholder just made. If it fails, the placeholder is removed so
    // the name is not left held by an empty file.
    if (::rename(from.constData(), to.constData()) != 0) {
        const int renameError = errno;
        ::unlink(to.constData());
        return renameError;
    }
    return 0;
}

} // namespace

// Returns the path the record got, or an error text. Two records of one kind saved within the same
// second share a stem, hence the numbered names below.
NewRecord SaveNewRecord(const WorkRecord& r, const QString& folder)
{
    const QDir dir(folder);
    const QString stem = AnalysisKey(r) + QLatin1Char('-') + r.saved.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString first = dir.filePath(stem + QStringLiteral(".json"));
    if (std::optional<QString> error = MakeFolder(folder))
        return {{}, *error};
    // Written in full under a temporary name (not *.json, so never listed),
    // then given its own name.
    QTemporaryFile temp(dir.filePath(QStringLiteral(".record-XXXXXX.tmp")));
    const QByteArray bytes = ToJson(r);
    if (!temp.open())
        return {{}, CannotWrite(first)};
    // A temporary file is private; the record gets the permissions any new
    // file of the pupil gets, so that a teacher the folder is shared with
    // can still gather it.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // The bytes are flushed and synced before the file gets its name, so a record that appears
    // under a .json name is already complete on disk.
    if (::fchmod(temp.handle(), 0666 & ~mask) != 0 || temp.write(bytes) != bytes.size() || !temp.flush()
        || ::fsync(temp.handle()) != 0)
        return {{}, CannotWrite(first)};
    // Tries stem.json, then stem-2.json up to stem-1000.json. With stem.json and stem-2.json
    // taken, the record becomes stem-3.json; an error other than EEXIST ends the search at once.
    for (int n = 1; n <= 1000; ++n) {
        const QString path = n == 1 ? first : dir.filePath(QStringLiteral("%1-%2.json").arg(stem).arg(n));
        // After a successful link the temporary name still exists; QTemporaryFile removes it when
        // it goes out of scope, leaving the record under path.
        const int error = LinkNew(temp.fileName(), path);
        if (error == 0)
            return {path, {}};
        if (error != EEXIST)
            return {{}, CannotWrite(path)};
    }
    return {{}, CannotWrite(first)};
}

// Replaces whatever is at path. QSaveFile writes to a temporary file and replaces path only on
// commit, so a failed write leaves the old file as it was.
std::optional<QString> SaveRecordAt(const WorkRecord& r, const QString& path)
{
    if (std::optional<QString> error = MakeFolder(QFileInfo(path).absolutePath()))
        return error;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return CannotWrite(path);
    const QByteArray bytes = ToJson(r);
    if (f.write(bytes) != bytes.size() || !f.commit())
        return CannotWrite(path);
    return std::nullopt;
}

namespace {

// Names the kind of non-regular file in the message, so the reader learns why a file that exists
// was not read.
QString NotARegularFile(mode_t mode)
{
    QString kind;
    if (S_ISDIR(mode))
        kind = QCoreApplication::translate("WorkRecord", "φάκελος");
    else if (S_ISFIFO(mode))
        kind = QCoreApplication::translate("WorkRecord", "σωλήνας");
    else if (S_ISCHR(mode) || S_ISBLK(mode))
        kind = QCoreApplication::translate("WorkRecord", "συσκευή");
    else if (S_ISSOCK(mode))
        kind = QCoreApplication::translate("WorkRecord", "υποδοχή");
    else
        kind = QCoreApplication::translate("WorkRecord", "ειδικό αρχείο");
    return QCoreApplication::translate("WorkRecord", "δεν είναι κανονικό αρχείο αλλά %1· δεν διαβάζεται").arg(kind);
}

QString Unreadable()
{
    return QCoreApplication::translate("WorkRecord", "δεν διαβάζεται (δεν υπάρχει ή δεν επιτρέπεται η ανάγνωσή του)");
}

QString TooLarge()
{
    return QCoreApplication::translate("WorkRecord", "δεν είναι εργασία του προγράμματος (πολύ μεγάλο αρχείο)");
}

// The bytes of a record's file, or why there are none. Whatever the name
// leads to, only a regular file is read: a pipe would block the reader and
// a device such as /dev/zero never ends, and both report a size of 0. The
// type is looked at before opening (so no device is opened at all) and
// again on the open descriptor (the name may have changed in between); the
// open does not wait for a pipe's writer; the size limit counts the bytes
// actually read.
std::variant<QByteArray, QString> ReadBytes(const QByteArray& name)
{
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return Unreadable();
    if (!S_ISREG(st.st_mode))
        return NotARegularFile(st.st_mode);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Unreadable();
    // Closes the descriptor on every return below, including the early ones.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &st) != 0)
        return Unreadable();
    if (!S_ISREG(st.st_mode))
        return NotARegularFile(st.st_mode);
    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A read interrupted by a signal is retried rather than reported as unreadable.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Unreadable();
        if (n == 0)
            return bytes;
        bytes.append(buffer, n);
        // Checked after each chunk, so at most one buffer beyond the limit is ever held. A file
        // one byte over 1 MiB (1048577 bytes) is refused.
        if (bytes.size() > kMaxRecordBytes)
            return TooLarge();
    }
}

} // namespace

// Checks in order: the bytes, the JSON syntax, an object at the top, the format tag, the version,
// then every field. A syntax error reports the character offset where parsing stopped.
std::variant<WorkRecord, QString> ReadRecord(const QString& path)
{
    auto read = ReadBytes(QFile::encodeName(path));
    if (const QString* why = std::get_if<QString>(&read))
        return *why;
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(std::get<QByteArray>(read), &parse);
    if (doc.isNull())
        return QCoreApplication::translate("WorkRecord", "είναι κατεστραμμένο (λάθος στον χαρακτήρα %1 του αρχείου)")
            .arg(parse.offset);
    if (!doc.isObject())
        return QCoreApplication::translate("WorkRecord", "δεν είναι εργασία του προγράμματος");
    const QJsonObject o = doc.object();
    if (o.value(QStringLiteral("format")).toString() != kFormat)
        return QCoreApplication::translate("WorkRecord", "δεν είναι εργασία του προγράμματος");
    // toInt(-1) turns a missing or non-integer version into -1, which never matches.
    if (o.value(QStringLiteral("version")).toInt(-1) != kVersion)
        return QCoreApplication::translate("WorkRecord", "είναι εργασία άλλης έκδοσης του προγράμματος");

    Reader rd;
    WorkRecord r;
    std::int64_t x = 0;
    // Accepted ranges: analysis 0 to 4, answer 0 or 1, season option 0 to 2, store 1 to 5.
    if (rd.Int(o.value(QStringLiteral("analysis")), 0, 4, x, QCoreApplication::translate("WorkRecord", "ανάλυση")))
        r.analysis = int(x);
    if (rd.Int(o.value(QStringLiteral("answer")), 0, 1, x, QCoreApplication::translate("WorkRecord", "απάντηση")))
        r.answer = int(x);
    if (rd.Int(o.value(QStringLiteral("seasonOption")), 0, 2, x,
               QCoreApplication::translate("WorkRecord", "επιλογή εποχικότητας")))
        r.seasonOption = int(x);
    if (rd.Int(o.value(QStringLiteral("store")), 1, 5, x, QCoreApplication::translate("WorkRecord", "πολυκατάστημα")))
        r.store = int(x);
    // Pupil and login are not checked; a missing one reads as an empty string.
    r.pupil = o.value(QStringLiteral("pupil")).toString();
    r.login = o.value(QStringLiteral("login")).toString();
    // The saved time must parse to a valid date and time, or the record is rejected.
    r.saved = QDateTime::fromString(o.value(QStringLiteral("saved")).toString(), Qt::ISODate);
    if (!r.saved.isValid())
        rd.Fail(QCoreApplication::translate("WorkRecord", "λείπει η ημερομηνία"));
    rd.Int32s(o.value(QStringLiteral("initial")), 5, r.initial.data(),
              QCoreApplication::translate("WorkRecord", "αρχικές τιμές"));
    rd.Int32s(o.value(QStringLiteral("final")), 5, r.final.data(),
              QCoreApplication::translate("WorkRecord", "τελικές τιμές"));
    rd.Int32s(o.value(QStringLiteral("categories")), 5, r.categories.data(),
              QCoreApplication::translate("WorkRecord", "κατηγορίες"));
    rd.Int32s(o.value(QStringLiteral("levels")), 4, r.levels.data(), QCoreApplication::translate("WorkRecord", "όρια"));

    // A non-array is reported here and then gives an empty array below, so the loop does nothing.
    const QJsonValue changes = o.value(QStringLiteral("changes"));
    if (!changes.isArray())
        rd.Fail(QCoreApplication::translate("WorkRecord", "λείπουν οι αλλαγές"));
    for (const QJsonValue& v : changes.toArray()) {
        const QJsonObject c = v.toObject();
        Experiment e;
        // An entry that is not an object or lacks a text change ends the loop, since its other
        // fields cannot be trusted.
        if (!v.isObject() || !c.value(QStringLiteral("change")).isString()) {
            rd.Fail(QCoreApplication::translate("WorkRecord", "κατεστραμμένη αλλαγή"));
            break;
        }
        e.change = c.value(QStringLiteral("change")).toString();
        rd.Number(c.value(QStringLiteral("from")), e.from, QCoreApplication::translate("WorkRecord", "αλλαγή"));
        rd.Number(c.value(QStringLiteral("to")), e.to, QCoreApplication::translate("WorkRecord", "αλλαγή"));
        rd.Int32s(c.value(QStringLiteral("served")), 5, e.served.data(),
                  QCoreApplication::translate("WorkRecord", "αλλαγή"));
        std::int32_t total = 0;
        // The total is wrapped in a one-element array so that Int32s applies the same whole-number
        // int32 check as the served figures.
        rd.Int32s(QJsonArray{c.value(QStringLiteral("total"))}, 1, &total,
                  QCoreApplication::translate("WorkRecord", "αλλαγή"));
        e.total = total;
        r.changes.push_back(e);
    }

    const QJsonArray terms = o.value(QStringLiteral("terms")).toArray();
    // Five store rows of seven neighbourhoods each are required; a row of the wrong length stops
    // the scan.
    if (terms.size() != 5)
        rd.Fail(QCoreApplication::translate("WorkRecord", "λείπει η ανάλυση ανά γειτονιά"));
    for (qsizetype s = 0; s < 5 && s < terms.size(); ++s) {
        const QJsonArray row = terms[s].toArray();
        if (row.size() != 7) {
            rd.Fail(QCoreApplication::translate("WorkRecord", "λείπει η ανάλυση ανά γειτονιά"));
            break;
        }
        for (qsizetype n = 0; n < 7; ++n) {
            // A null entry leaves that term as WorkRecord holds it by default, not served.
            if (row[n].isNull())
                continue;
            const QJsonArray pair = row[n].toArray();
            WorkTerm& t = r.terms[std::size_t(s)][std::size_t(n)];
            // The term is marked served even when its pair is malformed, but the recorded failure
            // then rejects the whole record.
            t.served = true;
            if (pair.size() != 2)
                rd.Fail(QCoreApplication::translate("WorkRecord", "κατεστραμμένη ανάλυση ανά γειτονιά"));
            else {
                rd.Number(pair[0], t.before, QCoreApplication::translate("WorkRecord", "ανάλυση ανά γειτονιά"));
                rd.Number(pair[1], t.after, QCoreApplication::translate("WorkRecord", "ανάλυση ανά γειτονιά"));
            }
        }
    }
    // Any failure recorded above discards the partly filled record and returns only the first
    // error.
    if (!rd.error.isEmpty())
        return QCoreApplication::translate("WorkRecord", "είναι κατεστραμμένο (%1)").arg(rd.error);
    return r;
}

namespace {

// A file name as the teacher can find it: its UTF-8 as it is, every byte
// that is not part of a valid UTF-8 character as \xNN.
QString ShownName(const QByteArray& name)
{
    // Reads the lead byte to get the sequence length, and keeps the sequence only if it decodes
    // and re-encodes to the same bytes. Otherwise the lead byte is shown as \xNN and the scan
    // moves on by one byte, so the bytes 66 FF show as f\xFF.
    QString shown;
    for (qsizetype i = 0; i < name.size();) {
        const auto lead = static_cast<unsigned char>(name[i]);
        const qsizetype length = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
        if (length > 0) {
            const QByteArray character = name.mid(i, length);
            const QString decoded = QString::fromUtf8(character);
            // The size test catches a sequence cut off at the end of the name, where mid returns
            // fewer bytes than the lead byte asks for.
            if (character.size() == length && decoded.toUtf8() == character) {
                shown += decoded;
                i += length;
                continue;
            }
        }
        shown += QStringLiteral("\\x") + QStringLiteral("%1").arg(lead, 2, 16, QLatin1Char('0')).toUpper();
        ++i;
    }
    return shown;
}

} // namespace

std::vector<KeptRecord> ReadRecords(const QString& folder)
{
    // The folder is listed by bytes: a name that is not UTF-8 cannot be
    // carried in a QString and would otherwise vanish from the list.
    std::vector<KeptRecord> found;
    const QByteArray where = QFile::encodeName(folder);
    DIR* dir = ::opendir(where.constData());
    // A folder that cannot be opened gives an empty list, the same as an empty folder.
    if (!dir)
        return found;
    std::vector<QByteArray> names;
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        // The suffix is matched without regard to case, so a .JSON file is listed too, while the
        // .tmp files SaveNewRecord writes are not.
        if (name.toLower().endsWith(".json"))
            names.push_back(name);
    }
    ::closedir(dir);
    // Sorted by raw bytes, so the list order does not depend on the order readdir returns.
    std::sort(names.begin(), names.end());
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    for (const QByteArray& name : names) {
        const QString decoded = QFile::decodeName(name);
        // A name that does not survive decoding and encoding again is still listed, under its
        // shown form and with an error, instead of being dropped.
        if (QFile::encodeName(decoded) != name) {
            found.push_back({prefix + ShownName(name), std::nullopt,
                             QCoreApplication::translate("WorkRecord",
                                                         "το όνομα του αρχείου δεν είναι έγκυρο κείμενο UTF-8· "
                                                         "δεν διαβάζεται (μετονομάστε το)")});
            continue;
        }
        const QString path = prefix + decoded;
        // A file that fails to read is kept with its reason, and the listing goes on with the next
        // file.
        auto read = ReadRecord(path);
        if (auto* r = std::get_if<WorkRecord>(&read))
            found.push_back({path, std::move(*r), {}});
        else
            found.push_back({path, std::nullopt, std::get<QString>(read)});
    }
    return found;
}

// Orders by saved time; ties go to the shorter path, then by text. stem-2.json (11 characters)
// thus comes before stem-10.json (12), though plain text order would put stem-10 first.
bool KeptEarlier(const WorkRecord& a, const QString& pathA, const WorkRecord& b, const QString& pathB)
{
    if (a.saved != b.saved)
        return a.saved < b.saved;
    return std::pair(pathA.size(), pathA) < std::pair(pathB.size(), pathB);
}

std::optional<WorkRecord> LatestRecordOfKind(const WorkRecord& r, const QString& folder)
{
    // Reads the whole folder; files that failed to read are skipped, and only records with the
    // same analysis key as r are compared.
    std::optional<KeptRecord> latest;
    for (KeptRecord& k : ReadRecords(folder))
        if (k.record && AnalysisKey(*k.record) == AnalysisKey(r)
            && (!latest || KeptEarlier(*latest->record, latest->path, *k.record, k.path)))
            latest = std::move(k);
    // Empty when no readable record of that kind exists; otherwise the one that KeptEarlier puts
    // last.
    return latest ? latest->record : std::nullopt;
}
