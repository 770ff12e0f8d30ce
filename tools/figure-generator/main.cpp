// Draws the nine configuration figures and writes them as <Name>.bmp into the
// folder given on the command line. Runs without a display.

#include "BmpWriter.h"
#include "ConfigurationFigures.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTextStream>

#include <optional>

namespace {

// Loaded from the Debian font packages by path, so that the drawing never
// depends on what the desktop's font matching would pick.
constexpr auto sansFile = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
constexpr auto monoFile = "/usr/share/fonts/truetype/liberation2/LiberationMono-Bold.ttf";

std::optional<QFont> loadFont(const QString &path)
{
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0)
        return std::nullopt;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        return std::nullopt;
    QFont font(families.first());
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace

int main(int argc, char *argv[])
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

    std::optional<QFont> sans = loadFont(sansFile);
    std::optional<QFont> mono = loadFont(monoFile);
    if (!sans || !mono) {
        err << "cannot load " << (sans ? monoFile : sansFile) << "\n";
        return 1;
    }
    mono->setBold(true);

    const ConfigurationFigures figures(*sans, *mono);
    for (const ConfigurationFigures::Drawing &drawing : figures.drawAll()) {
        const QString path = folder.filePath(drawing.name + ".bmp");
        if (!BmpWriter::write(drawing.image, path)) {
            err << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
