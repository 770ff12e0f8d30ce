// What start-up is measured against: a Qt Widgets program showing one window
// the size of the input window (12000 x 6840 twips at 15 twips a pixel) with
// a label in it, and nothing else. With --text-box, one empty text box too:
// the least window that, as the input window does, lays text out while it is
// made, so before it is mapped, where the label lays its text out when drawn.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Hello"));
    window.setWindowTitle(QStringLiteral("Hello"));
    window.resize(800, 456);
    if (QApplication::arguments().contains(QStringLiteral("--text-box")))
        new QLineEdit(&window);
    window.show();
    return QApplication::exec();
}
