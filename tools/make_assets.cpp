// make_assets: draws the program's pictures (window icons, the title banner and the
// quadratic-formula picture) and writes them as PNG files, so that the files committed in
// assets/ can be re-made exactly instead of being edited by hand. The banner and the formula
// are drawn from outlines, once at their own size and once at twice it (name@2x.png) for
// screens that scale; the banner also for dark backgrounds (banner-dark.png).
//
//   QT_QPA_PLATFORM=offscreen make_assets <output-dir> [--preview <dir>]
//
// --preview also writes enlarged copies over white and grey, for looking at the pictures.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

namespace
{

// A filled outline and its colour; every picture is a list of these, so strokes and text
// are treated alike when laying out and rendering.
struct Shape {
    QPainterPath path;
    QColor colour;
};

using Picture = std::vector<Shape>;

[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "make_assets: %s\n", qPrintable(message));
    std::exit(1);
}

// Turns a centre line into the area a pen of the given width would cover.
QPainterPath strokeOf(const QPainterPath& line, qreal width, Qt::PenCapStyle cap = Qt::FlatCap,
                      Qt::PenJoinStyle join = Qt::MiterJoin)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(join);
    stroker.setMiterLimit(3);
    return stroker.createStroke(line).simplified();
}

QPainterPath polyline(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF& p : points) {
        if (first)
            path.moveTo(p);
        else
            path.lineTo(p);
        first = false;
    }
    return path;
}

// Fonts are asked for without fallback and checked, because a silently substituted font
// would change the pictures from one machine to the next.
QFont arabicFont(const QString& family, qreal pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    if (QFontInfo(font).family() != family)
        fail(QStringLiteral("font \"%1\" is not installed (Debian: fonts-noto-core)").arg(family));
    return font;
}

// Text as an outline with its baseline at y = 0 and its ink starting at x = 0. addText runs
// the text through Qt's shaper, so Arabic letters get their contextual forms and order.
QPainterPath textPath(const QFont& font, const QString& text)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Font outlines use the non-zero rule; under the default odd-even rule the overlaps where
    // joined letters meet would become holes.
    path.setFillRule(Qt::WindingFill);
    return path.translated(-path.boundingRect().left(), 0);
}

QImage render(const Picture& picture, int width, int height, bool antialias,
              const QTransform& transform = QTransform())
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, antialias);
    painter.setTransform(transform);
    for (const Shape& shape : picture)
        painter.fillPath(shape.path, shape.colour);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// ---------------------------------------------------------------------------------------
// Icon

// The 16 standard VGA colours; the 32-pixel icon uses nothing else.
const QRgb vgaPalette[16] = {0xff000000, 0xff0000aa, 0xff00aa00, 0xff00aaaa, 0xffaa0000, 0xffaa00aa,
                             0xffaa5500, 0xffaaaaaa, 0xff555555, 0xff5555ff, 0xff55ff55, 0xff55ffff,
                             0xffff5555, 0xffff55ff, 0xffffff55, 0xffffffff};
const QColor vgaRed(0xaa, 0x00, 0x00);
const QColor vgaGreen(0x00, 0xaa, 0x00);
const QColor vgaBlue(0x00, 0x00, 0xaa);
const QColor vgaPurple(0xaa, 0x00, 0xaa);
const QColor vgaMagenta(0xff, 0x55, 0xff);

// The design lives on a 32-unit grid. Strokes are 2 units wide with their centre lines on
// whole units, so that at 32 pixels, drawn without anti-aliasing, straight edges fall on
// pixel boundaries and the picture stays crisp.
Picture iconDesign()
{
    const qreal w = 2;
    Picture picture;
    // Summation sign, upper left.
    picture.push_back(
        {strokeOf(polyline({{11, 6}, {11, 3}, {2, 3}, {7, 8.5}, {2, 14}, {11, 14}, {11, 11}}), w),
         vgaRed});
    // Plus sign, upper middle.
    QPainterPath plus = polyline({{13, 8}, {21, 8}});
    plus.addPath(polyline({{17, 4}, {17, 12}}));
    picture.push_back({strokeOf(plus, w), vgaBlue});
    // Radical sign, lower left: short tick, steep fall, long rise, then its bar.
    picture.push_back(
        {strokeOf(polyline({{1, 24}, {3, 23}, {6, 29}, {10, 19}, {13, 19}}), w), vgaGreen});
    // Minus sign, lower middle, under the plus sign.
    picture.push_back({strokeOf(polyline({{13, 24}, {21, 24}}), w), vgaPurple});
    // Integral-like stroke with a crossbar, at the right, the full height of the icon.
    QPainterPath integral;
    integral.moveTo(30.5, 4);
    integral.cubicTo(30, 1.5, 27, 1, 27, 5);
    integral.lineTo(27, 27);
    integral.cubicTo(27, 31, 24, 30.5, 23.5, 28);
    QPainterPath crossbar = polyline({{23, 16}, {31, 16}});
    QPainterPath sign = strokeOf(integral, w);
    sign = sign.united(strokeOf(crossbar, w));
    picture.push_back({sign, vgaMagenta});
    return picture;
}

QImage makeIcon(int size)
{
    const qreal scale = size / 32.0;
    QImage image = render(iconDesign(), size, size, size > 32, QTransform::fromScale(scale, scale));
    if (size > 32)
        return image;
    // Store the small icon with an explicit palette, after checking that drawing without
    // anti-aliasing really produced only palette colours and full transparency.
    QList<QRgb> table(std::begin(vgaPalette), std::end(vgaPalette));
    table.append(qRgba(0, 0, 0, 0));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) != 0 && !table.contains(pixel))
                fail(QStringLiteral("icon pixel %1,%2 is not a VGA colour").arg(x).arg(y));
            if (qAlpha(pixel) == 0)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    return image.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
}

// ---------------------------------------------------------------------------------------
// Banner

// The banner's colours: the shadow and the outline meet the window's background, so on a
// dark one they are light blues instead of dark ones.
struct BannerColours {
    QColor shadow, outline, top, middle, bottom;
};
const BannerColours lightBanner{QColor(0x0b, 0x2a, 0x6e), QColor(0x1c, 0x4a, 0x9c),
                                QColor(0xe4, 0xf5, 0xff), QColor(0xa8, 0xdc, 0xff),
                                QColor(0x72, 0xbe, 0xf4)};
const BannerColours darkBanner{QColor(0x63, 0xa8, 0xe6), QColor(0x8c, 0xca, 0xf7),
                               QColor(0xff, 0xff, 0xff), QColor(0xdc, 0xf1, 0xff),
                               QColor(0xb0, 0xdf, 0xff)};

QImage makeBanner(int scale, const BannerColours& colours)
{
    const int width = 250, height = 75;
    const qreal margin = 3, outline = 3;
    // The shadow falls to the lower left.
    const qreal shadowDx = -1.5, shadowDy = 2.5;
    const QString title = QStringLiteral("تلمراز");

    QPainterPath text = textPath(arabicFont(QStringLiteral("Noto Kufi Arabic"), 200, true), title);
    // Fit the ink (not the font's line box) into the picture, leaving room for the outline
    // and the shadow.
    const QRectF ink = text.boundingRect();
    const qreal roomW = width - 2 * margin - outline + shadowDx;
    const qreal roomH = height - 2 * margin - outline - shadowDy;
    const qreal fit = std::min(roomW / ink.width(), roomH / ink.height());
    const qreal x = (width - shadowDx - ink.width() * fit) / 2;
    const qreal y = (height - shadowDy - ink.height() * fit) / 2;
    QTransform place;
    place.translate(x, y);
    place.scale(fit, fit);
    place.translate(-ink.left(), -ink.top());
    // Merged into one outline so that the overlaps between joined letters get no outline.
    text = place.map(text).simplified();
    const QRectF placed = text.boundingRect();

    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    // Offset shadow of the outlined letters, so the lettering seems to stand out.
    painter.fillPath(strokeOf(text, outline, Qt::RoundCap, Qt::RoundJoin)
                         .united(text)
                         .translated(shadowDx, shadowDy),
                     colours.shadow);
    // Outline around the letters.
    painter.fillPath(strokeOf(text, outline, Qt::RoundCap, Qt::RoundJoin), colours.outline);
    // Light-blue fill, lighter at the top.
    QLinearGradient fill(0, placed.top(), 0, placed.bottom());
    fill.setColorAt(0, colours.top);
    fill.setColorAt(0.5, colours.middle);
    fill.setColorAt(1, colours.bottom);
    painter.fillPath(text, fill);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// ---------------------------------------------------------------------------------------
// Quadratic formula

const QColor ink(Qt::black);
const QColor darkRed(192, 0, 0);

// Lays out the formula for one font size, right to left, with the fraction bar on y = 0.
// Everything is placed by its ink bounds, so the spacing does not depend on side bearings.
class FormulaLayout
{
  public:
    explicit FormulaLayout(qreal em)
        : em_(em), font_(arabicFont(QStringLiteral("Noto Naskh Arabic"), em, false)),
          small_(arabicFont(QStringLiteral("Noto Naskh Arabic"), em * 0.7, false)),
          rule_(std::max(1.0, std::round(em * 0.06)))
    {
    }

    Picture build()
    {
        Picture numerator = buildNumerator();
        Picture denominator = buildDenominator();

        // Numerator above the bar, denominator below it, both centred on the bar.
        const qreal gap = em_ * 0.14;
        QRectF num = bounds(numerator);
        QRectF den = bounds(denominator);
        // Whole-pixel shifts keep the rules inside on the pixel grid.
        shift(numerator, 0, std::floor(-rule_ / 2 - gap - num.bottom()));
        const qreal centre = num.center().x();
        shift(denominator, std::round(centre - den.center().x()),
              std::ceil(rule_ / 2 + gap - den.top()));
        num = bounds(numerator);
        den = bounds(denominator);

        const qreal overhang = em_ * 0.12;
        const qreal barLeft = std::min(num.left(), den.left()) - overhang;
        const qreal barRight = std::max(num.right(), den.right()) + overhang;

        Picture picture = numerator;
        picture.insert(picture.end(), denominator.begin(), denominator.end());
        picture.push_back({rect(barLeft, barRight, 0), ink});

        // «س =» to the right of the fraction, read first.
        qreal x = barRight + em_ * 0.3;
        const qreal eqLength = em_ * 0.48;
        QPainterPath equals = rect(x, x + eqLength, -em_ * 0.1);
        equals.addPath(rect(x, x + eqLength, em_ * 0.1));
        picture.push_back({equals, ink});
        x += eqLength + em_ * 0.22;
        const QPainterPath unknown = textPath(font_, QStringLiteral("س"));
        picture.push_back({unknown.translated(x, axisHeight()), ink});
        return picture;
    }

    static QRectF bounds(const Picture& picture)
    {
        QRectF box;
        for (const Shape& shape : picture)
            box = box.united(shape.path.boundingRect());
        return box;
    }

    static void shift(Picture& picture, qreal dx, qreal dy)
    {
        for (Shape& shape : picture)
            shape.path.translate(dx, dy);
    }

  private:
    // Height above the baseline at which operators sit: the middle of the letter bodies.
    qreal axisHeight() const { return std::round(em_ * 0.25); }

    // A horizontal rule of the formula's line thickness, centred on y; its edges are put on
    // whole pixels so that it is drawn sharp.
    QPainterPath rect(qreal left, qreal right, qreal y) const
    {
        QPainterPath path;
        path.addRect(QRectF(left, std::round(y - rule_ / 2), right - left, rule_));
        return path;
    }

    // Places a piece with its ink's right edge at x_ (baseline y = 0) and moves x_ to its left
    // edge, so pieces are added in reading order and run leftwards.
    void put(Picture& picture, const QPainterPath& path, const QColor& colour, qreal gapBefore)
    {
        x_ -= gapBefore;
        const QRectF box = path.boundingRect();
        // Whole-pixel moves, so that drawn rules keep their sharp edges.
        const qreal dx = std::round(x_ - box.right());
        picture.push_back({path.translated(dx, 0), colour});
        x_ = dx + box.left();
    }

    QPainterPath minus() const { return rect(0, std::round(em_ * 0.42), -axisHeight()); }

    QPainterPath plusMinus() const
    {
        // Whole-pixel sizes, with the upright centred exactly, so that all edges are sharp.
        const qreal arm = std::round(em_ * 0.2);
        const qreal width = 2 * arm + std::fmod(rule_, 2);
        const qreal cy = -axisHeight() - std::round(em_ * 0.07);
        QPainterPath path = rect(0, width, cy);
        path.addRect(QRectF((width - rule_) / 2, std::round(cy - arm), rule_, 2 * arm));
        path.addPath(rect(0, width, cy + arm + std::round(em_ * 0.07)));
        // The upright crosses the bar; under the default odd-even rule the crossing would be
        // a hole.
        path.setFillRule(Qt::WindingFill);
        return path.simplified();
    }

    Picture buildNumerator()
    {
        Picture picture;
        x_ = 0;
        // −ب ± √(ب٢ − ٤أج), in reading order.
        put(picture, minus(), ink, 0);
        put(picture, textPath(font_, QStringLiteral("ب")), ink, em_ * 0.06);
        put(picture, plusMinus(), darkRed, em_ * 0.2);

        // The radicand is laid out first; the (mirrored) radical sign is then drawn around it.
        const qreal hookWidth = em_ * 0.5;
        const qreal radicandRight = x_ - em_ * 0.2 - hookWidth - em_ * 0.08;
        x_ = radicandRight;
        Picture radicand;
        put(radicand, textPath(font_, QStringLiteral("ب")), ink, 0);
        // The exponent goes at the upper left of ب: after it in right-to-left reading.
        const QRectF ba = radicand.back().path.boundingRect();
        QPainterPath two = textPath(small_, QStringLiteral("٢"));
        const QRectF twoBox = two.boundingRect();
        radicand.push_back({two.translated(ba.left() - twoBox.right() + em_ * 0.02,
                                           ba.top() - em_ * 0.02 - twoBox.bottom()),
                            darkRed});
        x_ = bounds(radicand).left();
        put(radicand, minus(), ink, em_ * 0.2);
        put(radicand, textPath(font_, QStringLiteral("٤")), darkRed, em_ * 0.2);
        put(radicand, textPath(font_, QStringLiteral("أج")), ink, em_ * 0.1);

        const QRectF inside = bounds(radicand);
        const qreal top = inside.top() - em_ * 0.12;
        const qreal bottom = std::max(inside.bottom(), em_ * 0.1);
        const qreal left = inside.left() - em_ * 0.08;
        const qreal right = radicandRight + em_ * 0.08;
        // Mirrored for right-to-left writing: the hook is at the right, where reading starts,
        // and the bar runs leftwards over the radicand.
        const QPointF vertex(right + hookWidth * 0.45, bottom);
        const QPointF tickTop(right + hookWidth * 0.7, top + (bottom - top) * 0.52);
        const QPointF tickEnd(right + hookWidth, tickTop.y() + em_ * 0.06);
        // As in typeset radicals, the short falling stroke is the heavy one.
        QPainterPath sign = strokeOf(polyline({tickEnd, tickTop}), rule_, Qt::SquareCap);
        sign = sign.united(strokeOf(polyline({tickTop, vertex}), rule_ * 1.5, Qt::FlatCap));
        sign = sign.united(strokeOf(polyline({vertex, {right, top}, {left, top}}), rule_,
                                    Qt::FlatCap, Qt::MiterJoin));
        picture.insert(picture.end(), radicand.begin(), radicand.end());
        picture.push_back({sign, ink});
        return picture;
    }

    Picture buildDenominator()
    {
        Picture picture;
        x_ = 0;
        // ٢أ: the ٢ is read first, so it stands at the right.
        put(picture, textPath(font_, QStringLiteral("٢")), darkRed, 0);
        put(picture, textPath(font_, QStringLiteral("أ")), ink, em_ * 0.08);
        return picture;
    }

    qreal em_;
    QFont font_;
    QFont small_;
    qreal rule_;
    qreal x_ = 0;
};

QImage makeFormula(int scale)
{
    const int width = 252, height = 77;
    const qreal margin = 2;
    // The largest whole font size whose layout fits; whole sizes keep the rules' thickness
    // a whole number of pixels.
    for (int em = 40; em >= 8; --em) {
        Picture picture = FormulaLayout(em).build();
        const QRectF box = FormulaLayout::bounds(picture);
        if (box.width() > width - 2 * margin || box.height() > height - 2 * margin)
            continue;
        // Whole-pixel offsets keep the fraction bar on the pixel grid.
        const qreal dx = std::round((width - box.width()) / 2 - box.left());
        const qreal dy = std::round((height - box.height()) / 2 - box.top());
        FormulaLayout::shift(picture, dx, dy);
        return render(picture, width * scale, height * scale, true,
                      QTransform::fromScale(scale, scale));
    }
    fail(QStringLiteral("the formula does not fit"));
}

// ---------------------------------------------------------------------------------------

void save(const QImage& image, const QString& dir, const QString& name)
{
    const QString path = QDir(dir).filePath(name);
    if (!image.save(path, "PNG"))
        fail(QStringLiteral("cannot write %1").arg(path));
}

// Enlarged copies over white and over grey, to check edges, colours and transparency.
void savePreview(const QImage& image, const QString& dir, const QString& name)
{
    const int factor = image.width() <= 64 ? 8 : 4;
    const QImage big =
        image.convertToFormat(QImage::Format_ARGB32)
            .scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QString stem = name.chopped(4);
    for (const auto& [suffix, background] :
         {std::pair{"white", QColor(Qt::white)}, std::pair{"grey", QColor(0x80, 0x80, 0x80)}}) {
        QImage canvas(big.size(), QImage::Format_ARGB32);
        canvas.fill(background);
        QPainter painter(&canvas);
        painter.drawImage(0, 0, big);
        painter.end();
        save(canvas, dir, QStringLiteral("%1-%2.png").arg(stem, QLatin1String(suffix)));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString outDir, previewDir;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--preview") && i + 1 < args.size())
            previewDir = args[++i];
        else if (outDir.isEmpty() && !args[i].startsWith(QLatin1Char('-')))
            outDir = args[i];
        else
            fail(QStringLiteral("usage: make_assets <output-dir> [--preview <dir>]"));
    }
    if (outDir.isEmpty())
        fail(QStringLiteral("usage: make_assets <output-dir> [--preview <dir>]"));
    for (const QString& dir : {outDir, previewDir})
        if (!dir.isEmpty() && !QDir().mkpath(dir))
            fail(QStringLiteral("cannot create %1").arg(dir));

    std::vector<std::pair<QString, QImage>> images;
    for (int size : {32, 48, 64, 128, 256})
        images.emplace_back(QStringLiteral("icon-%1.png").arg(size), makeIcon(size));
    for (int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png");
        images.emplace_back(QStringLiteral("banner") + suffix, makeBanner(scale, lightBanner));
        images.emplace_back(QStringLiteral("banner-dark") + suffix, makeBanner(scale, darkBanner));
        images.emplace_back(QStringLiteral("formula") + suffix, makeFormula(scale));
    }

    for (const auto& [name, image] : images) {
        save(image, outDir, name);
        if (!previewDir.isEmpty())
            savePreview(image, previewDir, name);
    }
    return 0;
}
