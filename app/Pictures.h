#pragma once

#include <QIcon>

// The program's pictures, each made of three PNG files shipped beside the program in pictures/
// (name.png, name@2x.png, name@3x.png for the scale factors 1, 2 and 3). Each getter loads its
// set on first use and keeps it; a null icon means the files could not be loaded, and the next
// call tries again.
QIcon build1();
QIcon reload();
QIcon Plimbo();
QIcon buymesomething();
QIcon icon23_128();
QIcon icon23_64();
