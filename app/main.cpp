// The program block. Until the shell stands, the program shows an empty main window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarox (QJ)"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tarox (QJ)"));
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
