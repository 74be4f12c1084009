#include <QApplication>

#include "window/form1.hpp"
#include "window/pictures.hpp"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velkish Translator"));
    QApplication::setWindowIcon(velkish::program_icon());
    velkish::Form1 form;
    form.show();
    return QApplication::exec();
}
