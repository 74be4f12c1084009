#include <QApplication>
#include <cstring>
#include <string>

#include "window/form1.hpp"
#include "window/readme.hpp"

// `--in-data-folder`, as the desktop entry starts the program: run in the
// program's own folder under the user's data folder, not wherever the menu
// starts programs, and where that folder cannot be used write no readme.txt
// at all. Without it the program runs in the current directory.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::string unusable;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--in-data-folder") == 0) unusable = velkish::enter_data_folder();
    QApplication::setApplicationName(QStringLiteral("Velkish Translator"));
    velkish::Form1 form(velkish::Desktop::system(), unusable);
    form.show();
    return QApplication::exec();
}
