// The yardstick of the start-up benchmark: a Qt program that shows one empty window of the size
// of the programs' login window, and nothing else.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    window.setFixedSize(400, 300);
    window.show();
    return QApplication::exec();
}
