// Draws the nine configuration figures and writes them as <Name>.bmp into the
// folder given on the command line. Runs without a display.

#include "tools/figure-generator/BmpWriter.h"
#include "tools/figure-generator/ConfigurationFigures.h"

#include <QDir>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextStream>

namespace
{

// Read straight from the Debian font packages' files, so that the drawing never
// depends on what the desktop's font matching would pick. The outlines are taken
// at a large size, where hinting leaves no trace once they are scaled down.
constexpr auto sansFile = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
constexpr auto monoFile = "/usr/share/fonts/truetype/liberation2/LiberationMono-Bold.ttf";
constexpr qreal outlinePixelSize = 400;

QRawFont loadFont(const QString& path)
{
    return QRawFont(path, outlinePixelSize, QFont::PreferNoHinting);
}

}  // namespace

int main(int argc, char* argv[])
{
    // Drawing needs fonts but never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: figure-generator OUTPUT_FOLDER\n";
        return 2;
    }
    const QDir folder(args.at(1));
    if (!folder.mkpath(".")) {
        err << "cannot create " << folder.path() << "\n";
        return 1;
    }

    const QRawFont sans = loadFont(sansFile);
    const QRawFont mono = loadFont(monoFile);
    if (!sans.isValid() || !mono.isValid()) {
        err << "cannot load " << (sans.isValid() ? monoFile : sansFile) << "\n";
        return 1;
    }

    const ConfigurationFigures figures(sans, mono);
    for (const ConfigurationFigures::Drawing& drawing : figures.drawAll()) {
        const QString path = folder.filePath(drawing.name + ".bmp");
        if (!BmpWriter::write(drawing.image, path)) {
            err << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
