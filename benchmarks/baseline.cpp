// The floor for start-up time and memory: the least a Qt Widgets program
// does to show one window of the main menu's client size (433 x 342 px)
// with one Arabic label, right to left. Nothing built on Qt Widgets shows
// a window sooner or holds less.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QWidget window;
    window.resize(433, 342);
    QLabel label(QStringLiteral("تلمراز"), &window);
    label.setGeometry(0, 0, 433, 342);
    label.setAlignment(Qt::AlignCenter);
    window.show();
    return QApplication::exec();
}
