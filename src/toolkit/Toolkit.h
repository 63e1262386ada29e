#pragma once
// Everything a window needs: include this one header.

#include "toolkit/Application.h"
#include "toolkit/Canvas.h"
#include "toolkit/Chart.h"
#include "toolkit/Control.h"
#include "toolkit/Controls.h"
#include "toolkit/FileLists.h"
#include "toolkit/Form.h"
#include "toolkit/Grid.h"
#include "toolkit/Menu.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Printer.h"
#include "toolkit/RichTextBox.h"
#include "toolkit/Services.h"
#include "toolkit/TextMetrics.h"
#include "toolkit/Toolbar.h"
#include "toolkit/Types.h"
