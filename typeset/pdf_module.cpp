// The PDF module (talmraz_pdf), loaded by typeset::OpenPdf when the first
// PDF is written. It gives QPainter a paint device whose engine draws with
// cairo onto PDF pages, so that whatever paints with QPainter (the worked
// solution, a graph, a worksheet) paints into the PDF.
//
// Qt's own PDF engine writes each glyph with the first character the font's
// character map gives it: a glyph that only the font's shaping makes (the
// lam-alef of a Naskh face, alternates) gets none and its letters are lost
// when the text is copied, and the others come out as presentation forms.
// Here Pango shapes each run of text again and cairo writes each cluster of
// glyphs with the characters it stands for. Two habits of common readers
// are met as well: a cluster of several right-to-left characters is read
// backwards by some (poppler), so a lam-alef is written as its one
// compatibility character (which Unicode NFKC normalisation turns back into
// lam and alef); and a glyph without advance of its own (the alef of a
// Naskh lam-alef) joins the cluster before it, so that no reader takes it
// for a word of its own.
#include "typeset/pdf_document.h"

#include <QGlyphRun>
#include <QIODevice>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QRawFont>
#include <QTextItem>
#include <QTextLayout>

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

namespace
{

using typeset::PdfPaper;

// Copies the QTransform into cairo's matrix. Qt maps a point to (m11·x + m21·y + dx, m12·x + m22·y
// + dy), and cairo's fields xx, yx, xy, yy, x0, y0 mean the same, so the six values pass straight
// across.
cairo_matrix_t MatrixOf(const QTransform& t)
{
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy());
    return m;
}

// Appends `path` to the current cairo path, in whatever matrix cr has at the time. A cubic curve
// is stored as one CurveToElement (the first control point) followed by two CurveToDataElements
// (the second control point and the end), so all three are read together and the loop skips the
// two data elements it consumed.
void AddPath(cairo_t* cr, const QPainterPath& path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            cairo_move_to(cr, e.x, e.y);
            break;
        case QPainterPath::LineToElement:
            cairo_line_to(cr, e.x, e.y);
            break;
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element& c2 = path.elementAt(i + 1);
            const QPainterPath::Element& end = path.elementAt(i + 2);
            cairo_curve_to(cr, e.x, e.y, c2.x, c2.y, end.x, end.y);
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
}

// The Unicode joining of the letter before a lam: whether it joins the
// lam, so that a lam-alef takes its final form.
bool JoinsToTheLeft(char32_t c)
{
    // Letters outside this block, and a previous character of 0 when the cluster starts the text,
    // count as not joining, so the lam-alef gets its isolated form.
    if (c < 0x0626 || c > 0x064A)
        return false;
    switch (c) {
    // These letters join only the letter before them, never the one after, so a lam following them
    // starts a new shape.
    case 0x0627: // alef
    case 0x0629: // teh marbuta
    case 0x062F: // dal
    case 0x0630: // thal
    case 0x0631: // reh
    case 0x0632: // zain
    case 0x0648: // waw
        return false;
    default:
        return true;
    }
}

// Lam followed by alef, alef with madda, with hamza above or below: the one
// character of its ligature, isolated or final.
char32_t LamAlef(const std::u32string& letters, bool final)
{
    // Gives 0 for anything but exactly two characters starting with lam (0x0644); the caller
    // treats 0 as no ligature.
    if (letters.size() != 2 || letters[0] != 0x0644)
        return 0;
    int form = -1;
    switch (letters[1]) {
    case 0x0622:
        form = 0;
        break;
    case 0x0623:
        form = 1;
        break;
    case 0x0625:
        form = 2;
        break;
    case 0x0627:
        form = 3;
        break;
    default:
        return 0;
    }
    // The four ligatures lie in pairs, isolated then final, from 0xFEF5. For example, lam with
    // plain alef after a joining letter gives form 3, so 0xFEF5 + 6 + 1 = 0xFEFC.
    return static_cast<char32_t>(0xFEF5 + 2 * form + (final ? 1 : 0));
}

// A QPaintEngine that turns each QPainter call straight into cairo drawing on the document's
// context. The painter's state is kept in members by updateState and applied at each draw; the
// feature flags tell QPainter which primitives and transforms it may hand over as they are.
class CairoEngine : public QPaintEngine
{
  public:
    // cr is owned by the Document; the engine only creates and owns its own Pango context on it.
    CairoEngine(cairo_t* cr, qreal resolution, qreal margin)
        : QPaintEngine(PrimitiveTransform | PixmapTransform | PainterPaths | Antialiasing |
                       BrushStroke | ConstantOpacity | AlphaBlend),
          cr_(cr), pango_(pango_cairo_create_context(cr))
    {
        // Pages are in points; the device in pixels of its resolution,
        // from the printable part's corner.
        cairo_matrix_init_scale(&page_, 72 / resolution, 72 / resolution);
        // cairo_matrix_translate applies before the scale, so the shift is given in device pixels.
        // At 300 pixels per inch a 42.52 pt margin is 177.17 pixels, which the 72/300 scale brings
        // back to 42.52 pt on the page.
        cairo_matrix_translate(&page_, margin * resolution / 72, margin * resolution / 72);
        // Hinting is turned off so that Pango's glyph measures are not rounded to whole pixels and
        // scale evenly onto the page.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(pango_, options);
        cairo_font_options_destroy(options);
        // Used by describe() to turn a font's point size into pixels of the device.
        resolution_ = resolution;
    }
    ~CairoEngine() override { g_object_unref(pango_); }

    // Painters may begin and end on the same page any number of times; everything lasting is held
    // in cr_, which outlives them.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Pen, brush, transform, opacity and antialiasing are only recorded here and used at the next
    // draw. The clip, on the other hand, goes into cr_ at once, built with the transform in force
    // now.
    void updateState(const QPaintEngineState& state) override
    {
        const auto dirty = state.state();
        if (dirty & DirtyPen)
            pen_ = state.pen();
        if (dirty & DirtyBrush)
            brush_ = state.brush();
        if (dirty & DirtyTransform)
            transform_ = state.transform();
        if (dirty & DirtyOpacity)
            opacity_ = state.opacity();
        if (dirty & DirtyHints)
            antialias_ = state.renderHints() & QPainter::Antialiasing;
        // Turning clipping off drops every clip cairo holds.
        if (dirty & DirtyClipEnabled && !state.isClipEnabled())
            cairo_reset_clip(cr_);
        if (dirty & (DirtyClipPath | DirtyClipRegion)) {
            QPainterPath clip;
            if (dirty & DirtyClipPath)
                clip = state.clipPath();
            else
                clip.addRegion(state.clipRegion());
            const Qt::ClipOperation op = state.clipOperation();
            // Replacing the clip, or removing it, starts from no clip. Intersecting keeps the
            // current clip so that cairo_clip narrows it.
            if (op != Qt::IntersectClip)
                cairo_reset_clip(cr_);
            if (op != Qt::NoClip) {
                at(transform_);
                cairo_new_path(cr_);
                AddPath(cr_, clip);
                cairo_set_fill_rule(cr_, clip.fillRule() == Qt::OddEvenFill
                                             ? CAIRO_FILL_RULE_EVEN_ODD
                                             : CAIRO_FILL_RULE_WINDING);
                cairo_clip(cr_);
            }
        }
    }

    // The path is filled with the brush and then outlined with the pen; either is skipped when it
    // is NoBrush or NoPen.
    void drawPath(const QPainterPath& path) override
    {
        at(transform_);
        cairo_new_path(cr_);
        AddPath(cr_, path);
        fillAndStroke(path.fillRule(), true);
    }

    // A polyline stays open and unfilled; the other modes close the outline and fill it with the
    // matching rule.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        if (count < 1)
            return;
        at(transform_);
        cairo_new_path(cr_);
        cairo_move_to(cr_, points[0].x(), points[0].y());
        for (int i = 1; i < count; ++i)
            cairo_line_to(cr_, points[i].x(), points[i].y());
        if (mode != PolylineMode)
            cairo_close_path(cr_);
        fillAndStroke(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill,
                      mode != PolylineMode);
    }

    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override
    {
        drawImage(r, pixmap.toImage(), source, Qt::AutoColor);
    }

    // The pixels are copied into a cairo image surface row by row, because cairo's stride may
    // differ from the QImage's. Premultiplied ARGB32 is the byte layout cairo's ARGB32 expects.
    // `source` is scaled onto `r`, so a source 100 pixels wide drawn into an r 200 wide is scaled
    // by 2, and the clip keeps the image to the source rectangle.
    void drawImage(const QRectF& r, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags) override
    {
        if (image.isNull() || source.isEmpty())
            return;
        // Copied: cairo may read the pixels when the page ends.
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        cairo_surface_t* surface =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, argb.width(), argb.height());
        // cairo requires a flush before its pixel data is written directly, and mark_dirty
        // afterwards.
        cairo_surface_flush(surface);
        unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < argb.height(); ++y)
            std::memcpy(data + y * stride, argb.constScanLine(y), std::size_t(argb.width()) * 4);
        cairo_surface_mark_dirty(surface);
        at(transform_);
        cairo_save(cr_);
        cairo_translate(cr_, r.x(), r.y());
        cairo_scale(cr_, r.width() / source.width(), r.height() / source.height());
        cairo_set_source_surface(cr_, surface, -source.x(), -source.y());
        cairo_rectangle(cr_, 0, 0, source.width(), source.height());
        cairo_clip(cr_);
        cairo_paint_with_alpha(cr_, opacity_);
        cairo_restore(cr_);
        // Only this function's reference is released; the page's pattern keeps its own.
        cairo_surface_destroy(surface);
    }

    // Qt's item is not drawn as Qt shaped it: Pango shapes the text again in the faces Qt chose,
    // and showRun writes each run with its characters, so that copied text matches what is shown.
    // Runs that are only whitespace are skipped.
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QString text = item.text();
        if (text.trimmed().isEmpty())
            return;
        QByteArray utf8;
        PangoAttrList* faces = facesOf(text, item.font(), utf8);
        const bool rightToLeft = item.renderFlags() & QTextItem::RightToLeft;
        at(transform_);
        pango_cairo_update_context(cr_, pango_);
        // The base direction comes from Qt's flags, and the automatic direction is turned off, so
        // that Pango does not guess the direction from the text's first strong letter.
        pango_context_set_base_dir(pango_, rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
        PangoLayout* layout = pango_layout_new(pango_);
        pango_layout_set_auto_dir(layout, false);
        PangoFontDescription* font = describe(item.font());
        pango_layout_set_font_description(layout, font);
        pango_font_description_free(font);
        pango_layout_set_text(layout, utf8.constData(), int(utf8.size()));
        // The layout keeps its own reference to the list and its own copy of the font description,
        // so both are released here.
        pango_layout_set_attributes(layout, faces);
        pango_attr_list_unref(faces);
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        const qreal width = qreal(logical.width) / PANGO_SCALE;
        // Where Qt laid the run out, as wide as Qt measured it.
        const qreal stretch =
            width > 0 && item.width() > 0 && std::abs(item.width() / width - 1) < 0.2
                ? item.width() / width
                : 1;
        cairo_save(cr_);
        // p is where Qt put the run's baseline, and each glyph's y is its offset from that
        // baseline.
        cairo_translate(cr_, p.x(), p.y());
        cairo_scale(cr_, stretch, 1);
        setSource(pen_.color());
        PangoLayoutIter* runs = pango_layout_get_iter(layout);
        do {
            PangoGlyphItem* run = pango_layout_iter_get_run_readonly(runs);
            // At the end of a line the iterator gives no run; continue still reaches the while and
            // moves on to the next run.
            if (!run)
                continue;
            PangoRectangle extents;
            pango_layout_iter_get_run_extents(runs, nullptr, &extents);
            // A run's x is measured from the layout's logical left edge, so the first run starts
            // at 0.
            showRun(utf8, run, qreal(extents.x - logical.x) / PANGO_SCALE);
        } while (pango_layout_iter_next_run(runs));
        pango_layout_iter_free(runs);
        cairo_restore(cr_);
        g_object_unref(layout);
    }

  private:
    // The painter's transform on the page's.
    void at(const QTransform& transform)
    {
        const cairo_matrix_t t = MatrixOf(transform);
        cairo_matrix_t m;
        cairo_matrix_multiply(&m, &t, &page_);
        cairo_set_matrix(cr_, &m);
    }

    void setSource(const QColor& colour)
    {
        // The painter's opacity is folded into the colour's alpha for every fill, stroke and text.
        cairo_set_source_rgba(cr_, colour.redF(), colour.greenF(), colour.blueF(),
                              colour.alphaF() * opacity_);
    }

    void fillAndStroke(Qt::FillRule rule, bool fill)
    {
        cairo_set_antialias(cr_, antialias_ ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
        if (fill && brush_.style() != Qt::NoBrush) {
            cairo_set_fill_rule(cr_, rule == Qt::OddEvenFill ? CAIRO_FILL_RULE_EVEN_ODD
                                                             : CAIRO_FILL_RULE_WINDING);
            setSource(brush_.color());
            // The path is preserved so that the stroke can trace the same outline; it is cleared
            // at the end either way.
            cairo_fill_preserve(cr_);
        }
        if (pen_.style() != Qt::NoPen) {
            stroke();
        }
        cairo_new_path(cr_);
    }

    void stroke()
    {
        cairo_save(cr_);
        qreal width = pen_.widthF();
        // Qt draws a cosmetic pen, or one of width 0, in device pixels whatever the transform.
        // Switching to the page matrix gives that, and the path already built stays where it is,
        // because cairo holds paths in device space.
        if (pen_.isCosmetic() || width <= 0) {
            // In pixels of the device, whatever the transform.
            cairo_set_matrix(cr_, &page_);
            width = std::max<qreal>(width, 1);
        }
        cairo_set_line_width(cr_, width);
        cairo_set_line_cap(cr_, pen_.capStyle() == Qt::RoundCap    ? CAIRO_LINE_CAP_ROUND
                                : pen_.capStyle() == Qt::SquareCap ? CAIRO_LINE_CAP_SQUARE
                                                                   : CAIRO_LINE_CAP_BUTT);
        cairo_set_line_join(cr_, pen_.joinStyle() == Qt::RoundJoin   ? CAIRO_LINE_JOIN_ROUND
                                 : pen_.joinStyle() == Qt::BevelJoin ? CAIRO_LINE_JOIN_BEVEL
                                                                     : CAIRO_LINE_JOIN_MITER);
        cairo_set_miter_limit(cr_, pen_.miterLimit());
        std::vector<double> dashes;
        // Qt's dash lengths are in units of the pen's width, cairo's in user units. A solid pen
        // has no dashes, and a count of 0 turns dashing off.
        for (qreal d : pen_.dashPattern())
            dashes.push_back(d * width);
        cairo_set_dash(cr_, dashes.data(), int(dashes.size()), pen_.dashOffset() * width);
        setSource(pen_.color());
        cairo_stroke_preserve(cr_);
        cairo_restore(cr_);
    }

    // `text` in UTF-8, each character in the face Qt draws it with: the
    // font's own where it has the character, else the first face Qt falls
    // back on that has it.
    PangoAttrList* facesOf(const QString& text, const QFont& font, QByteArray& utf8) const
    {
        // A single unwrapped line laid out by Qt shows which faces it uses, fallback faces
        // included. The font's own face comes first, so it wins wherever it has the character.
        QTextLayout shaped(text, font);
        shaped.beginLayout();
        shaped.createLine();
        shaped.endLayout();
        std::vector<QRawFont> faces{QRawFont::fromFont(font)};
        for (const QGlyphRun& run : shaped.glyphRuns())
            faces.push_back(run.rawFont());
        PangoAttrList* attributes = pango_attr_list_new();
        QString face;
        int from = 0;
        // Pango attribute ranges are in bytes of the UTF-8 text, so each span runs from `from` to
        // the bytes written so far.
        auto close = [&] {
            if (face.isEmpty() || from == utf8.size())
                return;
            const QByteArray family = face.toUtf8();
            PangoAttribute* a = pango_attr_family_new(family.constData());
            a->start_index = guint(from);
            a->end_index = guint(utf8.size());
            pango_attr_list_insert(attributes, a);
        };
        for (const char32_t c : text.toStdU32String()) {
            QString chosen = face;
            // A character that no listed face has keeps the current face; before any face is
            // found, no attribute is added and Pango chooses.
            for (const QRawFont& f : faces) {
                if (f.isValid() && f.supportsCharacter(c)) {
                    chosen = f.familyName();
                    break;
                }
            }
            // For example, "a ب" in a face without Arabic gives that face to bytes 0 to 2 and the
            // fallback face to bytes 2 to 4, since ب takes two bytes.
            if (chosen != face) {
                close();
                face = chosen;
                from = int(utf8.size());
            }
            utf8 += QString::fromStdU32String(std::u32string(1, c)).toUtf8();
        }
        close();
        return attributes;
    }

    PangoFontDescription* describe(const QFont& font) const
    {
        // Pango takes a comma-separated list of families, and the primary family is added when the
        // list lacks it.
        QStringList families = font.families();
        if (!families.contains(font.family()))
            families.append(font.family());
        PangoFontDescription* d = pango_font_description_new();
        pango_font_description_set_family(d, families.join(QLatin1Char(',')).toUtf8().constData());
        // The cairo user space here is device pixels, so a size given in points becomes pixels at
        // the paper's resolution: 12 pt at 300 pixels per inch is 50 pixels.
        const qreal pixels =
            font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * resolution_ / 72;
        pango_font_description_set_absolute_size(d, pixels * PANGO_SCALE);
        pango_font_description_set_weight(d, static_cast<PangoWeight>(font.weight()));
        pango_font_description_set_style(d, font.style() == QFont::StyleItalic ? PANGO_STYLE_ITALIC
                                            : font.style() == QFont::StyleOblique
                                                ? PANGO_STYLE_OBLIQUE
                                                : PANGO_STYLE_NORMAL);
        return d;
    }

    // One run of glyphs in one font and direction, each cluster written
    // with the characters it stands for.
    // `left` of the run from the text's start, on the baseline.
    void showRun(const QByteArray& utf8, PangoGlyphItem* run, qreal left)
    {
        const PangoItem* item = run->item;
        const PangoGlyphString* glyphs = run->glyphs;
        const int n = glyphs->num_glyphs;
        if (n == 0)
            return;
        // An odd bidi embedding level means the run is right to left.
        const bool rightToLeft = item->analysis.level % 2;
        std::vector<cairo_glyph_t> placed(static_cast<std::size_t>(n));
        qreal x = left;
        // Pango's glyph string is in visual order, left to right, so each glyph's pen position is
        // the sum of the advances before it.
        for (int i = 0; i < n; ++i) {
            const PangoGlyphInfo& g = glyphs->glyphs[i];
            placed[std::size_t(i)] = {g.glyph, x + qreal(g.geometry.x_offset) / PANGO_SCALE,
                                      qreal(g.geometry.y_offset) / PANGO_SCALE};
            x += qreal(g.geometry.width) / PANGO_SCALE;
        }
        // Clusters in reading order: their text, and their glyphs.
        struct Cluster {
            int start, end;
            std::vector<int> glyphs;
            int advance;
        };
        std::vector<Cluster> clusters;
        // For a right-to-left run, visual order is the reverse of reading order, so the glyphs are
        // walked from the last. Glyphs sharing a log_clusters byte offset form one cluster.
        for (int k = 0; k < n; ++k) {
            const int i = rightToLeft ? n - 1 - k : k;
            const int start = glyphs->log_clusters[i];
            if (clusters.empty() || clusters.back().start != start)
                clusters.push_back({start, 0, {}, 0});
            clusters.back().glyphs.push_back(i);
            clusters.back().advance += glyphs->glyphs[i].geometry.width;
        }
        // In reading order the starts increase, so each cluster's text ends where the next begins,
        // and the last ends at the item's length.
        for (std::size_t k = 0; k < clusters.size(); ++k)
            clusters[k].end = k + 1 < clusters.size() ? clusters[k + 1].start : item->length;
        std::vector<Cluster> joined;
        for (Cluster& c : clusters) {
            // A cluster with no advance is folded into the one before it in reading order, so its
            // characters are written with the glyph it sits on.
            if (!joined.empty() && c.advance == 0) {
                joined.back().end = c.end;
                joined.back().glyphs.insert(joined.back().glyphs.end(), c.glyphs.begin(),
                                            c.glyphs.end());
            } else {
                joined.push_back(std::move(c));
            }
        }
        // Written from left to right, each cluster's glyphs in the order
        // they stand, so that every reader meets them as they are drawn.
        if (rightToLeft)
            std::reverse(joined.begin(), joined.end());
        // cairo's cluster map lists clusters in glyph order, each as a count of bytes and of
        // glyphs. With no backward flag, right-to-left text is written here cluster by cluster in
        // visual order.
        QByteArray text;
        std::vector<cairo_text_cluster_t> mapping;
        std::vector<cairo_glyph_t> ordered;
        const char* base = utf8.constData() + item->offset;
        for (Cluster& c : joined) {
            QByteArray letters(base + c.start, c.end - c.start);
            if (rightToLeft) {
                const std::u32string chars = QString::fromUtf8(letters).toStdU32String();
                // The previous character is taken from the whole text, not just this item, so a
                // letter in an earlier run still decides between the isolated and final forms.
                const QString before = QString::fromUtf8(utf8.constData(), item->offset + c.start);
                const char32_t previous = before.isEmpty() ? 0 : before.toStdU32String().back();
                if (const char32_t ligature = LamAlef(chars, JoinsToTheLeft(previous)))
                    letters = QString::fromStdU32String(std::u32string(1, ligature)).toUtf8();
            }
            text += letters;
            mapping.push_back({int(letters.size()), int(c.glyphs.size())});
            // Ascending glyph indices are left-to-right visual order within the cluster.
            std::sort(c.glyphs.begin(), c.glyphs.end());
            for (int i : c.glyphs)
                ordered.push_back(placed[std::size_t(i)]);
        }
        PangoFont* font = item->analysis.font;
        // The glyph ids are those of the font Pango shaped this item with, so the same scaled font
        // must draw them.
        cairo_set_scaled_font(cr_, pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)));
        cairo_show_text_glyphs(cr_, text.constData(), int(text.size()), ordered.data(),
                               int(ordered.size()), mapping.data(), int(mapping.size()),
                               cairo_text_cluster_flags_t(0));
    }

    cairo_t* cr_;
    PangoContext* pango_;
    cairo_matrix_t page_;
    qreal resolution_ = 300;
    QPen pen_;
    QBrush brush_;
    QTransform transform_;
    qreal opacity_ = 1;
    bool antialias_ = false;
};

// The paint device QPainter sees: the printable area of the current page, in pixels at the paper's
// resolution. It always hands out its single engine, so every painter on it draws into the same
// cairo context.
class Page : public QPaintDevice
{
  public:
    Page(cairo_t* cr, const PdfPaper& paper)
        : paper_(paper), engine_(cr, paper.resolution, paper.margin)
    {
    }

    // engine_ is mutable so that this const override can hand out a non-const engine.
    QPaintEngine* paintEngine() const override { return &engine_; }

  protected:
    int metric(PaintDeviceMetric metric) const override
    {
        const qreal width = paper_.width - 2 * paper_.margin;
        const qreal height = paper_.height - 2 * paper_.margin;
        switch (metric) {
        case PdmWidth:
            // For A4 with 15 mm margins at 300 pixels per inch this is 510.24 pt, or 2125 pixels
            // after truncation; the height works out to 3153.
            return int(width * paper_.resolution / 72);
        case PdmHeight:
            return int(height * paper_.resolution / 72);
        case PdmWidthMM:
            return int(width * 25.4 / 72);
        case PdmHeightMM:
            return int(height * 25.4 / 72);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return paper_.resolution;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

  private:
    PdfPaper paper_;
    mutable CairoEngine engine_;
};

// cairo's stream callback. A short write is reported as a write error, which cairo keeps as the
// surface's status for finish() to read.
cairo_status_t Write(void* closure, const unsigned char* data, unsigned int length)
{
    auto* out = static_cast<QIODevice*>(closure);
    return out->write(reinterpret_cast<const char*>(data), length) == qint64(length)
               ? CAIRO_STATUS_SUCCESS
               : CAIRO_STATUS_WRITE_ERROR;
}

// Owns the cairo PDF surface and context, which are written to the caller's device, and the Page
// painted on them. Members are built in declaration order, so cr_ exists before page_ is made from
// it.
class Document : public typeset::PdfDocument
{
  public:
    Document(QIODevice* out, const PdfPaper& paper)
        : out_(out),
          surface_(cairo_pdf_surface_create_for_stream(&Write, out, paper.width, paper.height)),
          cr_(cairo_create(surface_)), page_(cr_, paper)
    {
        // The title and creator are set before anything is drawn, as document metadata.
        cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE,
                                       paper.title.toUtf8().constData());
        cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR,
                                       paper.creator.toUtf8().constData());
    }
    ~Document() override
    {
        // The cairo objects are released here, before page_ and its Pango context, which are
        // members, are destroyed.
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }

    QPaintDevice* device() override { return &page_; }
    // Emits the current page; further drawing goes onto a new one.
    void newPage() override { cairo_show_page(cr_); }
    bool finish(QString* error) override
    {
        // Finishing flushes the rest of the PDF through Write. When a write failed, the device's
        // own error string says why.
        cairo_surface_finish(surface_);
        const cairo_status_t status = cairo_surface_status(surface_);
        if (status == CAIRO_STATUS_SUCCESS)
            return true;
        if (error)
            *error = status == CAIRO_STATUS_WRITE_ERROR
                         ? out_->errorString()
                         : QString::fromUtf8(cairo_status_to_string(status));
        return false;
    }

  private:
    QIODevice* out_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
    Page page_;
};

} // namespace

// Exported with C linkage so that the loader can find it by its plain name. The caller owns the
// returned document. A missing or unwritable device gives null, and the paper is copied into the
// document's page.
extern "C" Q_DECL_EXPORT typeset::PdfDocument* talmraz_open_pdf(QIODevice* out,
                                                                const typeset::PdfPaper* paper)
{
    if (!out || !out->isWritable())
        return nullptr;
    return new Document(out, *paper);
}
