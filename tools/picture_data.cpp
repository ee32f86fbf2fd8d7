// Build step: turns one of the program's PNG pictures into the raw pixels
// the program embeds. Decoding a PNG at start costs the image plugins' scan
// and libpng's pages; the raw pixels, compressed by the resource compiler,
// cost neither. Format: width and height as 32-bit little-endian integers,
// then the rows of ARGB32 pixels, top to bottom.
//
// Usage: picture_data IN.png OUT
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace
{

void PutLittleEndian(QByteArray& out, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((value >> shift) & 0xff));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: picture_data IN.png OUT\n");
        return 2;
    }
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[1]), "png").convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "picture_data: cannot read %s\n", argv[1]);
        return 1;
    }
    QByteArray out;
    PutLittleEndian(out, static_cast<quint32>(image.width()));
    PutLittleEndian(out, static_cast<quint32>(image.height()));
    for (int y = 0; y < image.height(); ++y)
        out.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        std::fprintf(stderr, "picture_data: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
