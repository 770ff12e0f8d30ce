// What start-up is measured against: a Qt Widgets program showing one window
// the size of the input window (12000 x 6840 twips at 15 twips a pixel) with
// a label in it, and nothing else.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Hello"));
    window.setWindowTitle(QStringLiteral("Hello"));
    window.resize(800, 456);
    window.show();
    return QApplication::exec();
}
