#pragma once
// The window's pictures and icon, drawn by the program itself.

#include <QIcon>
#include <QPixmap>

namespace velkish {

QPixmap title_banner();  // 617 x 80
QPixmap side_picture();  // 168 x 175
QIcon program_icon();    // 32 x 32, five colours (a 16-colour icon)

}  // namespace velkish
