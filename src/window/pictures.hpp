#pragma once
// The window's pictures, drawn by the program itself, and its icon, the PNG
// built into the program as a resource.

#include <QIcon>
#include <QPixmap>

namespace velkish {

QPixmap title_banner();  // 617 x 80
QPixmap side_picture();  // 168 x 175
QIcon program_icon();    // 32 x 32, five colours (a 16-colour icon)

}  // namespace velkish
