// Built as part of the model layer by the layering check, which expects this build to fail: the
// model lies beneath the widget kit and must not find its headers.
#include "widgets/iconbutton.h"
