// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WorksheetPage.h"
#include "Language.h"
#include "Translation.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// The program's look: the dark blue of the title bands, its ink, the cards'
// edges, the light yellow of the charts' backdrop and the orange accent.
const QColor kBand(0x1d, 0x3f, 0x6e);
// The lighter blue of the line under each heading.
const QColor kBandLight(0x2c, 0x5a, 0x94);
const QColor kInk(0x22, 0x2b, 0x36);
// The softer ink of notes, tick labels, the chart frames and the footer text.
const QColor kInkSoft(0x5a, 0x67, 0x78);
// The outer frame of every table and the footer's rule.
const QColor kEdge(0xc3, 0xcf, 0xdc);
// The fill of every second body row of a table; a bold total row is never striped.
const QColor kStripe(0xf3, 0xf7, 0xfc);
// The fill behind a table's heading row.
const QColor kHeadFill(0xe3, 0xec, 0xf7);
const QColor kBackdrop(251, 255, 138);
// The five stores in the colours the results screen's charts give them
// (colour-blind safe).
const QColor kStores[5] = {QColor(0, 114, 178), QColor(230, 159, 0), QColor(0, 158, 115), QColor(204, 121, 167),
                           QColor(86, 180, 233)};
// The red of the level tags beside the results table.
const QColor kMark(0xc0, 0x39, 0x2b);

// Page units are points once PaintWorksheets has scaled the painter, so this margin is 40 points
// on each side.
constexpr double kMargin = 40.0;
// The usable width between the margins; the widths of the changes table and of both side-by-side
// tables (282 plus 233) add up to 515.
constexpr double kContent = kWorksheetWidth - 2 * kMargin;

// Drawing helpers over one QPainter; m_fontScale multiplies every point size so that text keeps
// its intended size after the painter's scaling.
class Page {
public:
    Page(QPainter& p, double fontScale) : m_p(p), m_fontScale(fontScale) {}

    // Every text of the worksheet uses DejaVu Sans; only its size and weight vary.
    QFont Font(double points, bool bold = false) const
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSizeF(points * m_fontScale);
        f.setBold(bold);
        return f;
    }

    // Font and pen are set on every call, so no earlier call's font or colour carries over.
    void Text(const QRectF& r, const QString& s, double points, bool bold = false,
              int align = Qt::AlignLeft | Qt::AlignVCenter, const QColor& colour = kInk)
    {
        m_p.setFont(Font(points, bold));
        m_p.setPen(colour);
        m_p.drawText(r, align, s);
    }

    // A text that must fit its width: the type gets smaller down to 6
    // points, and is cut with an ellipsis only below that.
    void FittedText(const QRectF& r, const QString& s, double points, bool bold, int align, const QColor& colour = kInk)
    {
        // Shrinks in half-point steps while the text is wider than the box less 2 points of slack.
        // A 7.5-point text tries 7.0, 6.5 and 6.0, and the loop stops at 6.0.
        double size = points;
        while (size > 6.0 && Width(s, size, bold) > r.width() - 2)
            size -= 0.5;
        QString shown = s;
        // The text is measured again at the final size; it is elided only when even 6 points is
        // too wide.
        if (Width(s, size, bold) > r.width() - 2) {
            // Metrics are taken on the painter's device, so the measured width matches what
            // drawText produces there.
            const QFontMetricsF m(Font(size, bold), m_p.device());
            shown = m.elidedText(s, Qt::ElideRight, r.width() - 2);
        }
        Text(r, shown, size, bold, align, colour);
    }

    // The advance of s at the given size, scaled like Text, on the painter's device.
    double Width(const QString& s, double points, bool bold) const
    {
        const QFontMetricsF m(Font(points, bold), m_p.device());
        return m.horizontalAdvance(s);
    }

    // A heading across the full content width, underlined 1 point below its 16-point text box.
    void Heading(double y, const QString& s)
    {
        Text(QRectF(kMargin, y, kContent, 16), s, 11, true, Qt::AlignLeft | Qt::AlignVCenter, kBand);
        m_p.setPen(QPen(kBandLight, 1.0));
        m_p.drawLine(QPointF(kMargin, y + 17), QPointF(kMargin + kContent, y + 17));
    }
    // A heading confined to r and fitted to it, so a long heading in a narrow column shrinks
    // instead of spilling into its neighbour.
    void Heading(const QRectF& r, const QString& s)
    {
        FittedText(QRectF(r.left(), r.top(), r.width(), 16), s, 11, true, Qt::AlignLeft | Qt::AlignVCenter, kBand);
        m_p.setPen(QPen(kBandLight, 1.0));
        m_p.drawLine(QPointF(r.left(), r.top() + 17), QPointF(r.right(), r.top() + 17));
    }

    // A table: a heading row on the light blue of the program's tables,
    // striped rows, and a bold last row under a line when total is set.
    // Columns: widths and whether each is right aligned.
    void Table(double x, double y, const QList<double>& widths, const QList<bool>& right, const QStringList& headings,
               const QList<QStringList>& rows, double rowHeight, double points, bool total)
    {
        // The table's width is the sum of its column widths.
        double width = 0;
        for (double w : widths)
            width += w;
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(kHeadFill);
        // The heading's fill is drawn before its text so the text stays on top.
        m_p.drawRect(QRectF(x, y, width, rowHeight));
        Row(x, y, widths, right, headings, rowHeight, points, true);
        for (int i = 0; i < rows.size(); ++i) {
            // Row i sits below the heading row, hence i + 1 row heights down.
            const double top = y + rowHeight * (i + 1);
            const bool last = total && i == rows.size() - 1;
            // Stripes go on the second, fourth and later body rows; the total row gets a dark rule
            // instead.
            if (i % 2 == 1 && !last) {
                m_p.setPen(Qt::NoPen);
                m_p.setBrush(kStripe);
                m_p.drawRect(QRectF(x, top, width, rowHeight));
            }
            if (last) {
                m_p.setPen(QPen(kBand, 1.0));
                m_p.drawLine(QPointF(x, top), QPointF(x + width, top));
            }
            Row(x, top, widths, right, rows[i], rowHeight, points, last);
        }
        // The rules and the frame are drawn last, over the fills, with the brush cleared so the
        // frame does not paint over the cells.
        m_p.setBrush(Qt::NoBrush);
        m_p.setPen(QPen(kBand, 1.0));
        m_p.drawLine(QPointF(x, y + rowHeight), QPointF(x + width, y + rowHeight));
        m_p.setPen(QPen(kEdge, 0.75));
        m_p.drawRect(QRectF(x, y, width, rowHeight * (rows.size() + 1)));
    }

    // Cells are inset 3 points on each side. Only as many cells are drawn as there are both widths
    // and cells, and right needs an entry for each drawn column.
    void Row(double x, double y, const QList<double>& widths, const QList<bool>& right, const QStringList& cells,
             double h, double points, bool bold)
    {
        for (int c = 0; c < widths.size() && c < cells.size(); ++c) {
            const QRectF cell(x + 3, y, widths[c] - 6, h);
            FittedText(cell, cells[c], points, bold, (right[c] ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            x += widths[c];
        }
    }

    // A bar chart of five stores on the light yellow backdrop, with a value
    // axis from lo to hi, its ticks, the stores' labels and each bar's value.
    void Chart(const QRectF& r, const QString& title, const std::array<std::int32_t, 5>& values, double lo, double hi,
               double step, const QString& valueTitle)
    {
        // The title takes the top 14 points; the framed box starts 16 points down.
        Text(QRectF(r.left(), r.top(), r.width(), 14), title, 9.5, true, Qt::AlignLeft | Qt::AlignVCenter, kBand);
        const QRectF box(r.left(), r.top() + 16, r.width(), r.height() - 16);
        // Drop shadow and frame, as the results screen's charts have.
        m_p.setPen(Qt::NoPen);
        // A translucent black copy offset by 2 points gives the shadow.
        m_p.setBrush(QColor(0, 0, 0, 40));
        m_p.drawRect(box.translated(2, 2));
        m_p.setBrush(kBackdrop);
        m_p.setPen(QPen(kInkSoft, 0.75));
        m_p.drawRect(box);

        // Room for tick labels: the wider of the two end values at 7 points, plus 6.
        const double labelWidth = std::max(Width(Whole(hi), 7, false), Width(Whole(lo), 7, false)) + 6;
        // Insets: 14 plus the label room on the left, 10 on the right, 14 at the top, and 36 at
        // the bottom for the store labels and the caption.
        const QRectF plot(box.left() + 14 + labelWidth, box.top() + 14, box.width() - 24 - labelWidth,
                          box.height() - 50);
        // Maps lo to the plot's bottom and hi to its top. With lo 0 and hi 1000, a value of 250
        // lies a quarter of the height up. It divides by hi - lo, which PaintWorksheet keeps above
        // zero.
        auto yOf = [&](double v) { return plot.bottom() - (v - lo) / (hi - lo) * plot.height(); };

        // Value axis: its title written upwards, its ticks and grid lines.
        m_p.save();
        // The axis title is drawn in a frame rotated a quarter turn about a point left of the
        // plot's middle, so it reads upwards.
        m_p.translate(box.left() + 8, plot.center().y());
        m_p.rotate(-90);
        Text(QRectF(-plot.height() / 2, -6, plot.height(), 12), valueTitle, 7, false, Qt::AlignCenter, kInkSoft);
        m_p.restore();
        // The half-step slack keeps the top tick when repeated additions of step land slightly
        // above hi. With lo 0, hi 1000 and step 200, ticks are drawn at 0, 200, ..., 1000.
        for (double v = lo; v <= hi + step / 2; v += step) {
            const double y = yOf(v);
            // The zero line is drawn darker than the other grid lines.
            m_p.setPen(QPen(QColor(0, 0, 0, v == 0 ? 140 : 45), 0.5));
            m_p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
            Text(QRectF(plot.left() - labelWidth - 3, y - 5, labelWidth, 10), Whole(v), 7, false,
                 Qt::AlignRight | Qt::AlignVCenter, kInkSoft);
        }
        m_p.setPen(QPen(kInk, 0.75));
        m_p.drawLine(plot.bottomLeft(), plot.topLeft());

        // Each store gets a fifth of the plot; its bar fills the middle 60 % of that slot.
        const double slot = plot.width() / 5;
        for (int s = 0; s < 5; ++s) {
            const double v = values[std::size_t(s)];
            const double x = plot.left() + slot * s + slot * 0.2;
            // Bars grow from zero, clamped into the range so the baseline stays inside the plot.
            const double y0 = yOf(std::clamp(0.0, lo, hi));
            const double y1 = yOf(v);
            // The smaller y becomes the top, so a negative value hangs below the baseline.
            const QRectF rect(x, std::min(y0, y1), slot * 0.6, std::abs(y1 - y0));
            m_p.setPen(QPen(kStores[s].darker(140), 0.5));
            m_p.setBrush(kStores[s]);
            m_p.drawRect(rect);
            // The value sits above a bar of zero or more and below a negative one, centred across
            // the whole slot.
            Text(QRectF(x - slot * 0.2, (v >= 0 ? rect.top() - 11 : rect.bottom() + 1), slot, 10),
                 QString::number(values[std::size_t(s)]), 6.5, false, Qt::AlignCenter, kInk);
            Text(QRectF(plot.left() + slot * s, plot.bottom() + 3, slot, 11),
                 QCoreApplication::translate("WorksheetPage", "Π%1").arg(s + 1), 8, true, Qt::AlignCenter, kInk);
        }
        m_p.setBrush(Qt::NoBrush);
        Text(QRectF(plot.left(), plot.bottom() + 16, plot.width(), 11),
             QCoreApplication::translate("WorksheetPage", "Σημεία πώλησης προϊόντος"), 7, false, Qt::AlignCenter,
             kInkSoft);
    }

    // Rounds to the nearest whole number before converting, so tick values carrying floating-point
    // error print as whole numbers.
    static QString Whole(double v) { return QString::number(static_cast<long long>(std::nearbyint(v))); }

    QPainter& m_p;
    double m_fontScale;
};

// A value with up to 15 significant digits in the language's way of writing
// numbers (in Greek a decimal comma), no separator between thousands, as the
// list of changes on the screen shows them.
QString Value(double v)
{
    // Uses the interface language's locale without thousands separators; 'g' with 15 drops
    // trailing zeros, so 2.5 shows as "2,5" in Greek.
    QLocale locale = LocaleOf(UiLanguage());
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(v, 'g', 15);
}

// A step of 1, 2 or 5 times a power of ten that splits the range into about
// five parts.
double NiceStep(double range)
{
    // An empty or negative range gets a step of 1.
    if (range <= 0)
        return 1;
    // For range 1000: rough 200, power 100, and the m = 2 case gives 200. For range 1300: rough
    // 260, which exceeds 200, so the step is 500.
    const double rough = range / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (rough <= m * power)
            return std::max(1.0, m * power);
    return std::max(1.0, 10 * power);
}

} // namespace

// Draws one record as a portrait page in point units, top to bottom: title band, identity lines,
// changes table, results and breakdown tables side by side, two charts and a footer at fixed
// positions.
void PaintWorksheet(QPainter& painter, const WorkRecord& r, double fontScale)
{
    Page page(painter, fontScale);
    QPainter& p = painter;
    // The painter's state is saved here and restored at the end, so the caller's transform and pen
    // survive each page.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The title band.
    const QRectF band(kMargin, 36, kContent, 30);
    QPainterPath bandPath;
    bandPath.addRoundedRect(band, 5, 5);
    p.fillPath(bandPath, kBand);
    page.Text(band.adjusted(12, 0, -12, 0), QCoreApplication::translate("WorksheetPage", "Φύλλο εργασίας"), 15, true,
              Qt::AlignLeft | Qt::AlignVCenter, Qt::white);
    // A second text in the same band, right aligned, so both share one line.
    page.Text(band.adjusted(12, 0, -12, 0),
              QCoreApplication::translate("WorksheetPage", "Telvor 2ο (Προσφορά - Ζήτηση)"), 9, false,
              Qt::AlignRight | Qt::AlignVCenter, Qt::white);

    // Who, what and when.
    double y = 76;
    page.Text(QRectF(kMargin, y, 60, 16), QCoreApplication::translate("WorksheetPage", "Ανάλυση:"), 10, true);
    page.FittedText(QRectF(kMargin + 60, y, kContent - 60, 16), AnalysisTitle(r), 10, false,
                    Qt::AlignLeft | Qt::AlignVCenter);
    y += 18;
    page.Text(QRectF(kMargin, y, 60, 16), QCoreApplication::translate("WorksheetPage", "Όνομα:"), 10, true);
    page.FittedText(QRectF(kMargin + 60, y, 270, 16), r.pupil, 10, false, Qt::AlignLeft | Qt::AlignVCenter);
    page.Text(QRectF(kMargin + 335, y, 80, 16), QCoreApplication::translate("WorksheetPage", "Ημερομηνία:"), 10, true);
    // The saved time is shown as day/month/year and hours:minutes.
    page.Text(QRectF(kMargin + 415, y, kContent - 415, 16), r.saved.toString(QStringLiteral("dd/MM/yyyy HH:mm")), 10,
              false, Qt::AlignRight | Qt::AlignVCenter);

    // The pupil's changes, in order.
    y = 122;
    const int count = static_cast<int>(r.changes.size());
    page.Heading(y, QCoreApplication::translate("WorksheetPage", "Οι αλλαγές μου (%1)").arg(count));
    y += 24;
    // Only the last kWorksheetChanges changes fit. With 30 changes and a limit of 20, first is 10
    // and the rows shown are numbers 11 to 30.
    const int first = std::max(0, count - kWorksheetChanges);
    if (count == 0) {
        page.Text(QRectF(kMargin, y, kContent, 16),
                  QCoreApplication::translate("WorksheetPage", "Δεν έγινε καμία αλλαγή σε αυτή την ανάλυση."), 9, false,
                  Qt::AlignLeft | Qt::AlignVCenter, kInkSoft);
    } else {
        QList<QStringList> rows;
        for (int i = first; i < count; ++i) {
            const Experiment& e = r.changes[std::size_t(i)];
            // The number counts from the start of the full list, not from the first row shown.
            QStringList cells{QString::number(i + 1), e.change, Value(e.from), Value(e.to)};
            // One cell per entry of served; the heading names five stores, and Row ignores any
            // cells beyond the ten columns.
            for (std::int32_t v : e.served)
                cells << QString::number(v);
            cells << QString::number(e.total);
            rows << cells;
        }
        page.Table(
            kMargin, y, {24, 143, 52, 52, 40, 40, 40, 40, 40, 44},
            {true, false, true, true, true, true, true, true, true, true},
            {QCoreApplication::translate("WorksheetPage", "Α/Α"),
             QCoreApplication::translate("WorksheetPage", "Αλλαγή"),
             QCoreApplication::translate("WorksheetPage", "Από"), QCoreApplication::translate("WorksheetPage", "Σε"),
             QCoreApplication::translate("WorksheetPage", "Π1"), QCoreApplication::translate("WorksheetPage", "Π2"),
             QCoreApplication::translate("WorksheetPage", "Π3"), QCoreApplication::translate("WorksheetPage", "Π4"),
             QCoreApplication::translate("WorksheetPage", "Π5"),
             QCoreApplication::translate("WorksheetPage", "Σύνολο")},
            rows, 13, 7.5, false);
        // The note goes 2 points under the table: 13 points for each body row and for the heading.
        if (first > 0)
            page.Text(QRectF(kMargin, y + 13 * (rows.size() + 1) + 2, kContent, 12),
                      QCoreApplication::translate(
                          "WorksheetPage", "Οι πρώτες %1 αλλαγές δεν χωρούν στη σελίδα· εδώ είναι οι τελευταίες %2.")
                          .arg(first)
                          .arg(rows.size()),
                      7.5, false, Qt::AlignLeft | Qt::AlignVCenter, kInkSoft);
    }

    // The results table and the breakdown of one store, side by side, under
    // the changes however many there are.
    if (count == 0)
        y += 18;
    else
        y += 13 * (count - first + 1) + (first > 0 ? 14 : 0);
    // The cursor has already passed the changes block: 18 for the empty message, or 13 per shown
    // row plus the heading, plus 14 for the note. With 5 changes that is 78. This adds the gap
    // before the next headings.
    y += 18;
    const QString unit = r.CountsIncome() ? QCoreApplication::translate("WorksheetPage", "Εισόδημα")
                                          : QCoreApplication::translate("WorksheetPage", "Καταναλωτές");
    // The left column is 262 points wide; the breakdown starts 282 points in, leaving a 20-point
    // gap.
    page.Heading(QRectF(kMargin, y, 262, 16),
                 QCoreApplication::translate("WorksheetPage", "Αποτελέσματα (%1)").arg(unit.toLower()));
    // The stored store number is clamped to 1..5 before it picks a row of terms and figures.
    const int s = std::clamp(r.store, 1, 5);
    page.Heading(QRectF(kMargin + 282, y, kContent - 282, 16),
                 QCoreApplication::translate("WorksheetPage", "Ανάλυση ανά γειτονιά: Π%1").arg(s));
    y += 24;
    {
        QList<QStringList> rows;
        for (int i = 0; i < 5; ++i) {
            // 64-bit values keep the differences and totals of 32-bit figures from overflowing.
            const std::int64_t I = r.initial[std::size_t(i)];
            const std::int64_t F = r.final[std::size_t(i)];
            rows << QStringList{QCoreApplication::translate("WorksheetPage", "Π%1").arg(i + 1), QString::number(I),
                                QString::number(F), QString::number(F - I)};
        }
        rows << QStringList{QCoreApplication::translate("WorksheetPage", "Σύνολο"), QString::number(r.TotalInitial()),
                            QString::number(r.TotalFinal()), QString::number(r.TotalFinal() - r.TotalInitial())};
        // The four columns total 236 points, so the tags at 240 fall just right of the table.
        page.Table(kMargin, y, {54, 60, 60, 62}, {false, true, true, true},
                   {QCoreApplication::translate("WorksheetPage", "Π"),
                    QCoreApplication::translate("WorksheetPage", "Αρχική"),
                    QCoreApplication::translate("WorksheetPage", "Τελική"),
                    QCoreApplication::translate("WorksheetPage", "Μεταβολή")},
                   rows, 16, 9, true);
        // The level marks of the results screen: a store that serves more
        // than the level of its category.
        if (r.ShowsLevels()) {
            bool any = false;
            for (int i = 0; i < 5; ++i) {
                const std::int32_t c = r.categories[std::size_t(i)];
                // A tag is drawn only for categories 1 to 3 and only when the final figure is
                // strictly above that category's level; equal to the level gets no tag.
                if (c < 1 || c > 3 || r.final[std::size_t(i)] <= r.levels[std::size_t(c)])
                    continue;
                any = true;
                // Aligned with store i's row: rows are 16 points and the heading takes the first,
                // and the +2 centres the 12-point tag.
                const QRectF tag(kMargin + 240, y + 16 * (i + 1) + 2, 30, 12);
                p.setPen(Qt::NoPen);
                p.setBrush(kMark);
                p.drawRoundedRect(tag, 2, 2);
                page.Text(tag, QString::number(r.levels[std::size_t(c)]), 7, true, Qt::AlignCenter, Qt::white);
            }
            // The note goes under the 7 rows of the table: heading, five stores and total.
            if (any)
                page.Text(
                    QRectF(kMargin, y + 16 * 7 + 2, 270, 12),
                    QCoreApplication::translate("WorksheetPage", "Με κόκκινο: πάνω από το όριο της κατηγορίας του."), 7,
                    false, Qt::AlignLeft | Qt::AlignVCenter, kInkSoft);
        }
    }
    {
        QList<QStringList> rows;
        QStringList notServed;
        const auto& terms = r.terms[std::size_t(s - 1)];
        for (int n = 1; n <= 7; ++n) {
            const WorkTerm& t = terms[std::size_t(n - 1)];
            // Unserved neighbourhoods get no row; they are named together in a line under the
            // table.
            if (!t.served) {
                notServed << QCoreApplication::translate("WorksheetPage", "Γ%1").arg(n);
                continue;
            }
            // Parts are rounded before subtracting, so each change equals the difference of the
            // shown figures. The total row uses the store's own figures, so the rounded rows need
            // not add up to it exactly.
            const double b = std::nearbyint(t.before);
            const double a = std::nearbyint(t.after);
            rows << QStringList{QCoreApplication::translate("WorksheetPage", "Γ%1").arg(n), Page::Whole(b),
                                Page::Whole(a), Page::Whole(a - b)};
        }
        const std::int64_t I = r.initial[std::size_t(s - 1)];
        const std::int64_t F = r.final[std::size_t(s - 1)];
        rows << QStringList{QCoreApplication::translate("WorksheetPage", "Σύνολο"), QString::number(I),
                            QString::number(F), QString::number(F - I)};
        page.Table(kMargin + 282, y, {61, 56, 56, 60}, {false, true, true, true},
                   {QCoreApplication::translate("WorksheetPage", "Γειτονιά"),
                    QCoreApplication::translate("WorksheetPage", "Αρχική"),
                    QCoreApplication::translate("WorksheetPage", "Τελική"),
                    QCoreApplication::translate("WorksheetPage", "Μεταβολή")},
                   rows, 13, 8, true);
        // When all seven neighbourhoods are unserved, a single sentence replaces the list.
        if (!notServed.isEmpty())
            page.Text(QRectF(kMargin + 282, y + 13 * (rows.size() + 1) + 2, kContent - 282, 12),
                      notServed.size() == 7
                          ? QCoreApplication::translate("WorksheetPage", "Δεν εξυπηρετεί καμία γειτονιά.")
                          : QCoreApplication::translate("WorksheetPage", "Δεν εξυπηρετεί: %1.")
                                .arg(notServed.join(QStringLiteral(", "))),
                      7.5, false, Qt::AlignLeft | Qt::AlignVCenter, kInkSoft);
    }

    // Both charts of the results screen, on one value axis.
    y += 13 * 9 + 24;
    // The charts start 141 points below the tables' top: nine 13-point rows plus 24, which also
    // clears the notes under either table.
    page.Heading(y, QCoreApplication::translate("WorksheetPage", "Γραφήματα"));
    y += 24;
    // Both bounds start at 0, so the axis always includes zero and the bars have a baseline to
    // grow from.
    double lo = 0;
    double hi = 0;
    for (int i = 0; i < 5; ++i)
        for (double v : {double(r.initial[std::size_t(i)]), double(r.final[std::size_t(i)])}) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    // The bounds are widened to multiples of the step. For figures up to 1730: step 500, and hi
    // becomes 2000.
    const double step = NiceStep(hi - lo);
    lo = std::floor(lo / step) * step;
    hi = std::ceil(hi / step) * step;
    // When every figure is zero, hi becomes lo + step, which keeps yOf from dividing by zero.
    if (hi <= lo)
        hi = lo + step;
    // Two charts share the content width, with a 16-point gap between them.
    const double chartWidth = (kContent - 16) / 2;
    // At most 300 points tall, and ending by 740 so the charts stay above the footer.
    const double chartHeight = std::min(300.0, 740 - y);
    page.Chart(QRectF(kMargin, y, chartWidth, chartHeight),
               QCoreApplication::translate("WorksheetPage", "Αρχική Κατάσταση"), r.initial, lo, hi, step, unit);
    page.Chart(QRectF(kMargin + chartWidth + 16, y, chartWidth, chartHeight),
               QCoreApplication::translate("WorksheetPage", "Τελική Κατάσταση"), r.final, lo, hi, step, unit);

    // Footer.
    p.setPen(QPen(kEdge, 0.75));
    // The footer sits at a fixed height, whatever the content above it.
    p.drawLine(QPointF(kMargin, 790), QPointF(kMargin + kContent, 790));
    page.Text(QRectF(kMargin, 794, kContent, 14), ProgramNameAndVersion(), 8, false, Qt::AlignLeft | Qt::AlignVCenter,
              kInkSoft);
    // The login is right aligned in the same strip as the program's name, and left out when it is
    // empty.
    if (!r.login.isEmpty())
        page.Text(QRectF(kMargin, 794, kContent, 14),
                  QCoreApplication::translate("WorksheetPage", "Χρήστης: %1").arg(r.login), 8, false,
                  Qt::AlignRight | Qt::AlignVCenter, kInkSoft);
    p.restore();
}

// Paints one A4 page per record on device. It returns false when painting cannot begin, and
// otherwise the result of ending the painter.
bool PaintWorksheets(QPagedPaintDevice& device, const std::vector<WorkRecord>& records)
{
    // Zero margins put the layout's origin at the paper's corner; kMargin provides the visible
    // margins.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter p;
    if (!p.begin(&device))
        return false;
    // One unit of the page is one point; fonts are given in points of the
    // device, so they are scaled back by the same factor.
    const double scaleX = device.logicalDpiX() / 72.0;
    const double scaleY = device.logicalDpiY() / 72.0;
    p.scale(scaleX, scaleY);
    for (std::size_t i = 0; i < records.size(); ++i) {
        // A new page is started before every record except the first, so no blank page trails the
        // last one.
        if (i > 0)
            device.newPage();
        PaintWorksheet(p, records[i], 1.0 / scaleY);
    }
    return p.end();
}

// Checks the target, opens it through OutputFile, paints the PDF into it and commits it. It
// returns nothing on success, or the first error met.
std::optional<QString> WriteWorksheetPdf(const QString& path, const std::vector<WorkRecord>& records,
                                         Overwrite overwrite)
{
    // A message about the existing target is returned before any file is opened.
    if (const std::optional<QString> taken = TargetTaken(path, overwrite))
        return taken;
    OutputFile file(path, overwrite);
    if (!file.Open())
        return file.Error();
    {
        // The writer lives in this block only, so it is destroyed before the file is committed.
        QPdfWriter pdf(&file.Device());
        pdf.setCreator(ProgramNameAndVersion());
        pdf.setTitle(QCoreApplication::translate("WorksheetPage", "Φύλλο εργασίας"));
        // At 300 dpi the logical dpi that PaintWorksheets reads gives the scale shown there.
        pdf.setResolution(300);
        // The failure message names the file by its absolute path, with the platform's separators.
        if (!PaintWorksheets(pdf, records))
            return QCoreApplication::translate("WorksheetPage", "Δεν ήταν δυνατή η δημιουργία του αρχείου PDF %1.")
                .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    }
    // Only after painting has ended does Commit run; its error, if any, is returned.
    if (!file.Commit())
        return file.Error();
    return std::nullopt;
}
